/*
 * Drives the compact backup and its restore against a real test company: the archive's text,
 * names, scratch files and locks, the round trip, and the refusals. The fixture reads an archive
 * back as clear text and also packs handwritten text into an archive, so a test can check what is
 * written and feed the restore what no backup would produce. Tests of refusals take a snapshot of
 * every row first and compare it afterwards, which shows that nothing changed. MessageScript
 * collects the messages a call gives, so their number and words can be checked too.
 */
#include "support/CompanyFixture.h"
#include "support/EveryRow.h"
#include "support/MessageScript.h"

#include "clsCompactArchive.h"
#include "clsCompactBackup.h"
#include "clsDataManager.h"
#include "db/dbCatalog.h"
#include "db/dbConnection.h"
#include "db/dbKeyProvider.h"
#include "dvError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <QLockFile>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

using namespace Qt::StringLiterals;

// A fixed day keeps the default archive name at 31_12.zip whenever the tests run.
const QDate kBackupDay(2026, 12, 31);

// The schema: every table and index with its statement; on a server, every table with its
// columns (type, size, required, default) and its key and indexes as the catalog reads them.
QStringList schemaOf(dbConnection& db)
{
    QStringList entries;
    // The server has no sqlite_master, so its schema is put together from the catalog. Both forms
    // serve only for comparing one database with itself before and after a restore, not a file
    // with a server.
    if (db.storage() == dbStorage::Server) {
        for (const QString& table : db.catalog().tables()) {
            for (const dbCatalog::Column& c : db.catalog().columns(table))
                entries << u"column %1.%2 %3 %4 %5 %6"_s.arg(table, c.name)
                               .arg(int(c.type))
                               .arg(c.size)
                               .arg(c.required)
                               .arg(c.defaultValue);
            for (const dbCatalog::Index& i : db.catalog().indexes(table))
                entries << u"index %1.%2 (%3) %4 %5 %6"_s.arg(table, i.name, i.columns.join(u','))
                               .arg(i.unique)
                               .arg(i.primaryKey)
                               .arg(i.where);
        }
        return entries;
    }
    // Sorted by name, so that tables dropped and made again in another order still compare equal.
    // SQLite's automatic indexes have a null statement, which fromUtf8 turns into an empty text.
    sqlite3_stmt* stmt = db.prepare(u"SELECT type, name, sql FROM sqlite_master ORDER BY name"_s);
    while (sqlite3_step(stmt) == SQLITE_ROW)
        entries << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))) + u' ' +
                       QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1))) + u' ' +
                       QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 2)));
    sqlite3_finalize(stmt);
    return entries;
}

class CompactBackup : public CompanyTest
{
protected:
    // The key the installation keeps for this data directory; archives made by the backup itself
    // open with it, so the tests need no key of their own.
    QByteArray password() const { return dbKeyProvider::keyText(dataDirectory()); }

    QByteArray textOf(const QString& archive) const
    {
        // The archive is delivered in pieces of any size, so they are joined before anything is
        // searched; a tag may be split between two of them.
        QByteArray text;
        clsCompactArchive::Read(archive, password(), [&text](const char* data, qsizetype size) { text.append(data, size); });
        return text;
    }

    // An archive of the text under the installation's key (or another), as the restore reads it.
    QString archiveOf(const QByteArray& text, const QByteArray& key = QByteArray()) const
    {
        // Every call writes the same Comp.bak, so an archive has to be restored before the next is
        // made. An empty key stands for the installation's own.
        const QString file = programFile(u"Comp.bak"_s);
        bool given = false;
        clsCompactArchive::Write(file, key.isEmpty() ? password() : key, [&](QByteArray& piece) {
            // The whole text goes out on the first call and an empty piece on the next, which
            // tells the writer that there is no more.
            piece = given ? QByteArray() : text;
            given = true;
            return false;
        });
        return file;
    }

    // A table with a column of every kind and, unless told otherwise, the older program's
    // Level, which a backup leaves out.
    void createKinds(bool withLevel = true)
    {
        const auto column = [](const QString& name, dbJetType type, int size = 50) {
            dbColumnDef c;
            c.name = name;
            c.type = type;
            c.size = size;
            return c;
        };
        const std::vector<dbColumnDef> columns = {
            column(u"Code"_s, dbJetType::Long),     column(u"Name"_s, dbJetType::Text, 20),
            column(u"Memo1"_s, dbJetType::Memo),    column(u"Day"_s, dbJetType::Date),
            column(u"Amount"_s, dbJetType::Double), column(u"Flag"_s, dbJetType::YesNo),
            column(u"Level"_s, dbJetType::Integer), column(u"Small"_s, dbJetType::Byte),
        };
        // Filtering keeps the order of the columns, on which the INSERT statements without a field
        // list depend: eight values with Level, seven without.
        std::vector<dbColumnDef> kept;
        for (const dbColumnDef& c : columns)
            if (withLevel || c.name != u"Level"_s)
                kept.push_back(c);
        db().catalog().createTable(u"Kinds"_s, kept);
    }
};

// Checks the exact bytes of the format. Values are separated by \x03 and texts stand between \x02
// marks, with quotation marks and apostrophes doubled; dates are month first between # signs.
TEST_F(CompactBackup, WritesEveryTableAsTaggedBlocksIntoTheDaysEncryptedArchive)
{
    createKinds();
    dbColumnDef kept;
    kept.name = u"A"_s;
    kept.type = dbJetType::Long;
    db().catalog().createTable(u"MSysKept"_s, {kept});
    // The 3 goes into Level. It must be missing from the expected row below, just as Level is
    // missing from its field names.
    db().execute(u"INSERT INTO Kinds VALUES (1, ?, ?, #04/01/2007#, -1500.5, True, 3, 7)"_s,
                 {u"Say \"hi\" it's"_s, u"line 1\r\nline 2"_s});
    db().execute(u"INSERT INTO Kinds (Code) VALUES (2)"_s);
    // Sets Null explicitly, because the insert of the code alone may have filled the other fields
    // with defaults. The expected row shows how each kind writes Null: texts and memos as an empty
    // pair of marks, the date as NULL, the number as 0, Yes/No as False and the byte as nothing at
    // all.
    db().executeShared(u"UPDATE Kinds SET Name = NULL, Memo1 = NULL, Amount = NULL, Flag = NULL, Small = NULL "
                       "WHERE Code = 2"_s);

    ASSERT_TRUE(clsCompactBackup::ExportDataInCompact(QString(), kBackupDay));
    const QString archive = QDir(companyFolder()).filePath(u"31_12.zip"_s);
    ASSERT_TRUE(QFileInfo::exists(archive));
    EXPECT_EQ(QFileInfo(archive).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup), 0);
    // The clear text never lies beside it.
    EXPECT_FALSE(QFileInfo::exists(QDir(companyFolder()).filePath(u"Comp.bak"_s)));

    const QByteArray text = textOf(archive);
    // The literals are split after some \x03 marks because a hex escape takes in every hex digit
    // that follows: "\x037" would be one character, not the separator and a 7. The same holds
    // before the F of False.
    EXPECT_TRUE(text.contains("<EXPORT_TABLE>\r\n"
                              "<EXP_TABLE_NAME>Kinds</EXP_TABLE_NAME>\r\n"
                              "<EXP_FIELD_NAMES>Code,Name,Memo1,Day,Amount,Flag,Small</EXP_FIELD_NAMES>\r\n"
                              "<EXP_FIELD_DATA>1\x03\x02Say \"\"hi\"\" it''s\x02\x03\x02line 1\r\nline 2\x02\x03"
                              "#04/01/2007#\x03-1500.5\x03True\x03" "7</EXP_FIELD_DATA>\r\n"
                              "<EXP_FIELD_DATA>2\x03\x02\x02\x03\x02\x02\x03NULL\x03" "0\x03" "False\x03</EXP_FIELD_DATA>\r\n"
                              "</EXPORT_TABLE>\r\n"))
        << text.left(2000).toStdString();
    // A table without rows: its opening lines and its end.
    EXPECT_TRUE(text.contains("<EXP_TABLE_NAME>Trans1</EXP_TABLE_NAME>\r\n<EXP_FIELD_NAMES>VchCode,"));
    // The first closing tag of the field names after Trans1 must be the very one followed at once
    // by the end of the table. Were there a row between them, the longer search would match
    // further on, or not at all, and the two positions would differ.
    const qsizetype trans1 = text.indexOf("<EXP_TABLE_NAME>Trans1</EXP_TABLE_NAME>");
    EXPECT_EQ(text.indexOf("</EXP_FIELD_NAMES>\r\n</EXPORT_TABLE>\r\n", trans1),
              text.indexOf("</EXP_FIELD_NAMES>", trans1));
    EXPECT_TRUE(text.contains("<EXP_TABLE_NAME>USER_MASTER</EXP_TABLE_NAME>"));
    // MSysKept was created above like any other table, so its absence shows that the backup passes
    // it over rather than that it was not there.
    EXPECT_FALSE(text.contains("MSysKept"));
    EXPECT_TRUE(text.startsWith("<EXPORT_TABLE>\r\n<EXP_TABLE_NAME>"));
    EXPECT_TRUE(text.endsWith("</EXPORT_TABLE>\r\n"));
}

TEST_F(CompactBackup, ScratchFilesOfKilledBackupsAreRemovedAndALiveOnesKept)
{
    const QDir folder(companyFolder());
    // Returns whether the file was really written, so the test cannot pass merely because a
    // scratch file was never there.
    const auto make = [&](const QString& name) {
        QFile file(folder.filePath(name));
        return file.open(QIODevice::WriteOnly) && file.write("half an archive") > 0;
    };
    // Another copy (this process stands in for it) is writing the archive of the 29th.
    QLockFile writing(folder.filePath(u"29_12.zip.lock"_s));
    // The lock is held until the test ends. It protects only the scratch file of its own archive:
    // the one of the 30th has no lock and goes, although the backup being taken is that of the
    // 31st.
    ASSERT_TRUE(writing.tryLock(0));
    for (const QString& name : {u"31_12.zip.a1B2c3"_s, u"30_12.zip.Zz9yY8"_s, u"29_12.zip.q1w2e3"_s})
        ASSERT_TRUE(make(name));

    ASSERT_TRUE(clsCompactBackup::ExportDataInCompact(QString(), kBackupDay));
    EXPECT_FALSE(folder.exists(u"31_12.zip.a1B2c3"_s));
    EXPECT_FALSE(folder.exists(u"30_12.zip.Zz9yY8"_s));
    EXPECT_TRUE(folder.exists(u"29_12.zip.q1w2e3"_s));
    EXPECT_TRUE(folder.exists(u"31_12.zip"_s));
    EXPECT_FALSE(folder.exists(u"31_12.zip.lock"_s));
}

// Names are day_month with two digits each and no year, so 5 March 2007 gives 05_03. A name passed
// in replaces the day and still gets the .zip ending.
TEST_F(CompactBackup, ArchiveNames)
{
    EXPECT_EQ(clsCompactBackup::DayArchiveName(QDate(2026, 12, 31)), u"31_12"_s);
    EXPECT_EQ(clsCompactBackup::DayArchiveName(QDate(2007, 3, 5)), u"05_03"_s);
    EXPECT_EQ(clsCompactBackup::ArchiveFile(companyFile(), QString(), QDate(2007, 3, 5)),
              QDir(companyFolder()).filePath(u"05_03.zip"_s));
    EXPECT_EQ(clsCompactBackup::ArchiveFile(companyFile(), u"restore"_s, kBackupDay), QDir(companyFolder()).filePath(u"restore.zip"_s));
    EXPECT_EQ(clsCompactBackup::RestoreFile(), programFile(u"Comp.bak"_s));

    // The same day of another year updates that archive.
    ASSERT_TRUE(clsCompactBackup::ExportDataInCompact(QString(), QDate(2025, 12, 31)));
    db().execute(u"INSERT INTO VchMaster (Code, Name) VALUES (901, 'Later')"_s);
    ASSERT_TRUE(clsCompactBackup::ExportDataInCompact(QString(), kBackupDay));
    EXPECT_EQ(QDir(companyFolder()).entryList({u"*.zip"_s}, QDir::Files), QStringList{u"31_12.zip"_s});
    // One file alone would not show which backup it holds; the row added between the two runs
    // proves that the second one replaced the first.
    EXPECT_TRUE(textOf(QDir(companyFolder()).filePath(u"31_12.zip"_s)).contains("\x02Later\x02"));
}

TEST_F(CompactBackup, ARoundTripGivesIdenticalRows)
{
    // Without Level, because a backup leaves that column out and its values could not come back
    // identical.
    createKinds(false);
    // The values use the format's own marks against it: the separator characters, \x01, complete
    // closing and opening tags, and a lone "<". If the writer did not escape them, the reader
    // would split the row or end the table early. The later rows add other scripts, a lone line
    // feed, very large and very small numbers, and a Null byte, which must not return as the 0 of
    // this row.
    db().execute(u"INSERT INTO Kinds VALUES (1, ?, ?, ?, 0.1, False, 0)"_s,
                 {u"\x02 a \x03 b \x01 c"_s, u"</EXP_FIELD_DATA></EXPORT_TABLE><EXPORT_TABLE><EXP_TABLE_NAME> <\x01<"_s,
                  QDateTime(QDate(2007, 6, 15), QTime(13, 45, 10))});
    db().execute(u"INSERT INTO Kinds VALUES (2, ?, ?, #12/31/2099#, 1e+20, True, 255)"_s,
                 {u"₹ नमस्ते \"'"_s, u"x\ny"_s});
    db().execute(u"INSERT INTO Kinds VALUES (3, '', '', Null, -0.000123456789012345, True, Null)"_s);
    db().execute(u"UPDATE Master SET D1 = 2.5, I1 = -7, Alias = 'A<EXP' WHERE Code = 56"_s);
    db().execute(u"INSERT INTO Login (Code, UserID, S1, DT1) VALUES (1, 1, 'Owner', ?)"_s,
                 {QDateTime(QDate(2026, 4, 1), QTime(9, 5, 0))});
    // Taken after all the test data is in, since this is the state the restore has to bring back.
    const QStringList before = EveryRow(db());
    const QStringList schema = schemaOf(db());

    ASSERT_TRUE(clsCompactBackup::ExportDataInCompact(u"round"_s, kBackupDay));
    // One row deleted, one changed and one added, so the restore has to put back, overwrite and
    // remove. The check that follows makes sure the snapshot notices such changes; otherwise the
    // comparison at the end would prove nothing.
    db().execute(u"DELETE FROM Kinds WHERE Code = 2"_s);
    db().execute(u"UPDATE Master SET Name = 'Changed' WHERE Code = 56"_s);
    db().execute(u"INSERT INTO VchMaster (Code, Name) VALUES (902, 'Added')"_s);
    ASSERT_NE(EveryRow(db()), before);

    MessageScript script;
    ASSERT_TRUE(clsCompactBackup::RestoreDataFromCompact(QDir(companyFolder()).filePath(u"round.zip"_s)))
        << script.texts().join('|').toStdString();
    EXPECT_TRUE(script.texts().isEmpty()) << script.texts().join('|').toStdString();
    const QStringList after = EveryRow(db());
    EXPECT_TRUE(after == before) << RowsDifference(before, after);
    EXPECT_EQ(schemaOf(db()), schema);
    if (db().storage() == dbStorage::File)
        EXPECT_EQ(db().scalar(u"PRAGMA integrity_check"_s).toString(), u"ok"_s);
}

// The rows come back with their codes 1 to 3 written explicitly, which need not move the table's
// own counter. The next insert has to get 4; a counter still at its start would offer 1, a code
// already taken.
TEST_F(CompactBackup, ARestoredTableNumbersItsNextRowAfterTheHighestNumberRestored)
{
    const auto make = [this] {
        dbColumnDef code;
        code.name = u"Code"_s;
        code.type = dbJetType::Counter;
        dbColumnDef name;
        name.name = u"Name"_s;
        name.type = dbJetType::Text;
        name.size = 20;
        db().catalog().createTable(u"Numbered"_s, {code, name});
    };
    make();
    for (const char* name : {"first", "second", "third"})
        db().execute(u"INSERT INTO Numbered (Name) VALUES (?)"_s, {QString::fromLatin1(name)});
    ASSERT_TRUE(clsCompactBackup::ExportDataInCompact(u"numbered"_s, kBackupDay));
    // The table made again counts from its start.
    db().catalog().dropTable(u"Numbered"_s);
    make();

    MessageScript script;
    ASSERT_TRUE(clsCompactBackup::RestoreDataFromCompact(QDir(companyFolder()).filePath(u"numbered.zip"_s)))
        << script.texts().join('|').toStdString();
    EXPECT_EQ(count(u"SELECT Max(Code) FROM Numbered"_s), 3);
    db().execute(u"INSERT INTO Numbered (Name) VALUES ('fourth')"_s);
    EXPECT_EQ(count(u"SELECT Code FROM Numbered WHERE Name = 'fourth'"_s), 4);
    EXPECT_EQ(count(u"SELECT Count(*) FROM Numbered"_s), 4);
}

TEST_F(CompactBackup, AnAlteredArchiveAnotherKeysOrNoArchiveAtAllIsRefusedAndChangesNothing)
{
    ASSERT_TRUE(clsCompactBackup::ExportDataInCompact(u"good"_s, kBackupDay));
    QFile good(QDir(companyFolder()).filePath(u"good.zip"_s));
    ASSERT_TRUE(good.open(QIODevice::ReadOnly));
    const QByteArray bytes = good.readAll();
    // Written after the backup, so a restore that went through in spite of the damage would remove
    // this row and show in the comparison.
    db().execute(u"INSERT INTO VchMaster (Code, Name) VALUES (903, 'Since the backup')"_s);
    const QStringList before = EveryRow(db());

    // The archive is made by a function, not in advance, because all the cases write the same file
    // and each would overwrite the one before.
    struct Case
    {
        const char* name;
        std::function<QString()> make;
        const char* says;
    };
    const QString file = programFile(u"Comp.bak"_s);
    const auto writeBytes = [file](const QByteArray& content) {
        QFile out(file);
        out.open(QIODevice::WriteOnly | QIODevice::Truncate);
        out.write(content);
        return file;
    };
    const Case cases[] = {
        {"altered", [&] {
             QByteArray altered = bytes;
             // Flips the lowest bit of the middle byte. The length stays the same, so only a check
             // of the content can notice it.
             altered[altered.size() / 2] = char(altered[altered.size() / 2] ^ 0x01);
             return writeBytes(altered);
         }, "altered"},
        {"another key", [&] { return archiveOf(textOf(good.fileName()), QByteArray(64, 'a')); }, "another installation's key"},
        {"clear text", [&] { return writeBytes(textOf(good.fileName())); }, "no compact backup archive"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString archive = c.make();
        MessageScript script;
        EXPECT_FALSE(clsCompactBackup::RestoreDataFromCompact(archive));
        // Exactly one message: it names the archive, gives the reason and ends by saying that
        // nothing was changed.
        ASSERT_EQ(script.texts().size(), 1);
        EXPECT_TRUE(script.texts()[0].startsWith(u"The compact backup "_s + archive + u" cannot be restored: "_s))
            << script.texts()[0].toStdString();
        EXPECT_TRUE(script.texts()[0].contains(QString::fromLatin1(c.says))) << script.texts()[0].toStdString();
        EXPECT_TRUE(script.texts()[0].endsWith(u"Nothing was changed."_s));
        EXPECT_EQ(EveryRow(db()), before);
    }

    MessageScript script;
    EXPECT_FALSE(clsCompactBackup::RestoreDataFromCompact(programFile(u"Missing.bak"_s)));
    EXPECT_EQ(script.texts(), QStringList{u"Specified File Not Found\r\n"_s + programFolder() + u"/"_s});
    // An empty path is refused without a word, so the count stays at the one message of the
    // missing file above.
    EXPECT_FALSE(clsCompactBackup::RestoreDataFromCompact(QString()));
    EXPECT_EQ(script.texts().size(), 1);
}

TEST_F(CompactBackup, TheWholeArchiveIsCheckedBeforeAnyTableIsEmptied)
{
    createKinds();
    db().execute(u"INSERT INTO Kinds (Code, Name) VALUES (1, 'kept')"_s);
    // The snapshot includes the Kinds row "kept", which a case that got as far as replacing that
    // table would lose.
    const QStringList before = EveryRow(db());
    // The first block alone would empty ENTRY_CONFIG.
    const QByteArray emptiesFirst = "<EXPORT_TABLE>\r\n<EXP_TABLE_NAME>ENTRY_CONFIG</EXP_TABLE_NAME>\r\n"
                                    "<EXP_FIELD_NAMES>CONFIG_TYPE</EXP_FIELD_NAMES>\r\n</EXPORT_TABLE>\r\n";
    // Builds a complete block with a single row, so that each case below is well formed apart from
    // the one thing it tests.
    const auto block = [](const char* table, const char* fields, const QByteArray& row) {
        return "<EXPORT_TABLE>\r\n<EXP_TABLE_NAME>"_ba + table + "</EXP_TABLE_NAME>\r\n<EXP_FIELD_NAMES>" + fields +
               "</EXP_FIELD_NAMES>\r\n<EXP_FIELD_DATA>" + row + "</EXP_FIELD_DATA>\r\n</EXPORT_TABLE>\r\n";
    };
    struct Case
    {
        QByteArray text;
        const char* says;
    };
    // Each text breaks one rule, and the words expected show which. The values sit just past their
    // limits: 30 February for a date, 21 characters for a field of 20, 256 for a byte that ends at
    // 255. A number between text marks is refused even though 12 would convert. Table names are
    // compared without regard to case, so VCHMASTER repeats VchMaster. The last case has a row
    // after its table was closed.
    const Case cases[] = {
        {block("NoSuchTable", "Code", "1"), "names the table NoSuchTable, which this company does not have"},
        {block("VchMaster", "Code,Colour", "1\x03\x02red\x02"), "names the field Colour, which the table VchMaster does not have"},
        {block("Kinds", "Code,Day", "2\x03#02/30/2007#"), "the value of Day, \"#02/30/2007#\", is no date"},
        {block("Kinds", "Code,Day", "2\x03#02/03/2x07#"), "the value of Day, \"#02/03/2x07#\", is no date"},
        {block("Kinds", "Code,Name", "2\x03\x02" "123456789012345678901\x02"), "the value of Name is longer than the field's 20 characters"},
        {block("Kinds", "Code,Flag", "2\x03Maybe"), "is not Yes or No"},
        {block("Kinds", "Code,Small", "2\x03" "256"), "is out of the field's range"},
        {block("Kinds", "Code,Amount", "2\x03\x02" "12\x02"), "the value of Amount, \"12\", is no number"},
        {block("Kinds", "Code,Name", "2\x03\x02x\x02\x03" "3"), "has more values than its 2 fields"},
        {block("Kinds", "Code,Name", "2"), "has 1 values for its 2 fields"},
        {block("Kinds", "Code,Code", "2\x03" "3"), "names the field Code of the table Kinds twice"},
        {"<EXPORT_TABLE>\r\n<EXP_TABLE_NAME>Kinds</EXP_TABLE_NAME>\r\n<EXP_FIELD_NAMES>Code</EXP_FIELD_NAMES>\r\n", "ends inside the block"},
        {"stray text", "holds text outside its tags"},
        {block("Kinds", "Code", "1") + block("VchMaster", "Code", "1") + block("VCHMASTER", "Code", "2"), "holds the table VchMaster twice"},
        {block("VchMaster", "Code,Name", "1\x03\x02" "A\x02") + "<EXP_FIELD_DATA>2\x03\x02" "B\x02</EXP_FIELD_DATA>", "row out of place"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        MessageScript script;
        // The valid block always comes first. A restore that worked while still reading would have
        // emptied ENTRY_CONFIG before it met the fault, and the row comparison would show it.
        EXPECT_FALSE(clsCompactBackup::RestoreDataFromCompact(archiveOf(emptiesFirst + c.text)));
        ASSERT_EQ(script.texts().size(), 1);
        EXPECT_TRUE(script.texts()[0].contains(QString::fromUtf8(c.says))) << script.texts()[0].toStdString();
        EXPECT_EQ(EveryRow(db()), before);
    }
}

TEST_F(CompactBackup, ARowTheDatabaseRefusesUndoesEveryTableReplacedBeforeIt)
{
    const QStringList before = EveryRow(db());
    const QStringList schema = schemaOf(db());
    // The text keeps every rule of the format; only the database's key finds that code 1 occurs
    // twice in Master. Two tables to be emptied stand before it, so they have to be brought back
    // as well as Master's own rows.
    const QByteArray text = "<EXPORT_TABLE>\r\n<EXP_TABLE_NAME>ENTRY_CONFIG</EXP_TABLE_NAME>\r\n"
                            "<EXP_FIELD_NAMES>CONFIG_TYPE</EXP_FIELD_NAMES>\r\n</EXPORT_TABLE>\r\n"
                            "<EXPORT_TABLE>\r\n<EXP_TABLE_NAME>VchMaster</EXP_TABLE_NAME>\r\n"
                            "<EXP_FIELD_NAMES>Code</EXP_FIELD_NAMES>\r\n</EXPORT_TABLE>\r\n"
                            "<EXPORT_TABLE>\r\n<EXP_TABLE_NAME>Master</EXP_TABLE_NAME>\r\n"
                            "<EXP_FIELD_NAMES>Code,Name</EXP_FIELD_NAMES>\r\n"
                            "<EXP_FIELD_DATA>1\x03\x02One\x02</EXP_FIELD_DATA>\r\n"
                            "<EXP_FIELD_DATA>1\x03\x02Same code\x02</EXP_FIELD_DATA>\r\n</EXPORT_TABLE>\r\n";
    MessageScript script;
    EXPECT_FALSE(clsCompactBackup::RestoreDataFromCompact(archiveOf(text)));
    ASSERT_EQ(script.texts().size(), 1);
    // Rows are counted from 1 within their table, so the second Master row is row 2, whatever the
    // blocks before it held.
    EXPECT_TRUE(script.texts()[0].contains(u"row 2 of the table Master is refused by the database"_s))
        << script.texts()[0].toStdString();
    EXPECT_EQ(EveryRow(db()), before);
    EXPECT_EQ(schemaOf(db()), schema);
}

// The older form has no EXPORT_TABLE tags: a block ends where the next table name begins, or at
// the end of the text.
TEST_F(CompactBackup, TheOlderFormRestoresBlockByBlockAndItsLevelIsGrpPos)
{
    const QByteArray older = "<EXP_TABLE_NAME>VchMaster</EXP_TABLE_NAME>\r\n"
                             "<EXP_FIELD_NAMES>Code,Name</EXP_FIELD_NAMES>\r\n"
                             "<EXP_FIELD_DATA>1\x03\x02Sales \"\"A\"\"\x02</EXP_FIELD_DATA>\r\n"
                             "<EXP_FIELD_DATA>2\x03\x02Memo\r\nover two lines\x02</EXP_FIELD_DATA>\r\n"
                             "<EXP_TABLE_NAME>Master</EXP_TABLE_NAME>\r\n"
                             "<EXP_FIELD_NAMES>Code,MasterType,Name,Level,B1,CreationTime</EXP_FIELD_NAMES>\r\n"
                             "<EXP_FIELD_DATA>7\x03" "2\x03\x02" "Cash\x02\x03" "4\x03True\x03#04/01/2007#</EXP_FIELD_DATA>\r\n"
                             "<EXP_TABLE_NAME>Trans1</EXP_TABLE_NAME>\r\n"
                             "<EXP_FIELD_NAMES>VchCode</EXP_FIELD_NAMES>\r\n";
    // This row has to disappear: Trans1 is named in the text without any rows, which empties the
    // table instead of leaving it alone.
    db().execute(u"INSERT INTO Trans1 (VchCode) VALUES (5)"_s);
    MessageScript script;
    ASSERT_TRUE(clsCompactBackup::RestoreDataFromCompact(archiveOf(older)));
    EXPECT_TRUE(script.texts().isEmpty()) << script.texts().join('|').toStdString();
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM VchMaster"_s), 2);
    // The doubled quotation marks of the file are single again in the database, and the line break
    // inside the next name does not end its row.
    EXPECT_EQ(db().scalar(u"SELECT Name FROM VchMaster WHERE Code = 1"_s).toString(), u"Sales \"A\""_s);
    EXPECT_EQ(db().scalar(u"SELECT Name FROM VchMaster WHERE Code = 2"_s).toString(), u"Memo\r\nover two lines"_s);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Master"_s), 1);
    // The value 4 was given under the field name Level, which the table keeps as GrpPos.
    EXPECT_EQ(count(u"SELECT GrpPos FROM Master WHERE Code = 7"_s), 4);
    // True is stored as -1, not 1. The date of the next check has no time in the file and is read
    // as midnight.
    EXPECT_EQ(count(u"SELECT B1 FROM Master WHERE Code = 7"_s), -1);
    EXPECT_EQ(db().scalar(u"SELECT CreationTime FROM Master WHERE Code = 7"_s).toDateTime(),
              QDateTime(QDate(2007, 4, 1), QTime(0, 0)));
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Trans1"_s), 0);
    // Tables the file does not name keep their rows.
    EXPECT_GT(count(u"SELECT COUNT(*) FROM ENTRY_CONFIG"_s), 0);
}

// The failure comes while a table is being read, after the backup has begun, so the archive of the
// day must be replaced only once the new one is complete.
TEST_F(CompactBackup, AValueThatCannotBeWrittenStopsTheBackupAndKeepsTheOlderArchive)
{
    ASSERT_TRUE(clsCompactBackup::ExportDataInCompact(QString(), kBackupDay));
    const QString archive = QDir(companyFolder()).filePath(u"31_12.zip"_s);
    const QByteArray older = textOf(archive);
    // Written past the layer, as the sqlcipher shell could.
    db().executeNative(u"UPDATE Master SET D1 = 'abc' WHERE Code = 56"_s);
    MessageScript script;
    EXPECT_FALSE(clsCompactBackup::ExportDataInCompact(QString(), kBackupDay));
    EXPECT_TRUE(script.texts().join('|').contains(u"The field D1 of the table Master holds \"abc\", which is no number"_s))
        << script.texts().join('|').toStdString();
    EXPECT_EQ(textOf(archive), older);
    // Hidden files are listed too, so a scratch or lock file left behind by the stopped backup
    // would appear here beside the archive.
    EXPECT_EQ(QDir(companyFolder()).entryList(QDir::Files | QDir::Hidden).filter(u"31_12"_s), QStringList{u"31_12.zip"_s});
}

// With a group open, the database holds changes that may yet be rolled back, and an archive taken
// then could keep rows that never came to be. The backup is refused and no file appears.
TEST_F(CompactBackup, NoBackupIsTakenInTheMiddleOfAChange)
{
    db().beginGroup();
    EXPECT_FALSE(clsCompactBackup::ExportDataInCompact(QString(), kBackupDay));
    db().rollbackGroup();
    EXPECT_FALSE(QFileInfo::exists(QDir(companyFolder()).filePath(u"31_12.zip"_s)));
}

} // namespace

namespace {

// A write to /dev/full fails as on a disk without room (ENOSPC); the archive's scratch file
// pointing there makes the archive's own writing meet a full disk.
bool fillDiskUnder(const QString& scratch)
{
    // False where the device is missing or the link cannot be made; the test is then skipped
    // rather than failed.
    return QFileInfo(u"/dev/full"_s).exists() && QFile::link(u"/dev/full"_s, scratch);
}

TEST_F(CompactBackup, AFullDiskIsToldAsSuchAndLeavesNothingOfTheNewArchive)
{
    const QDir folder(companyFolder());
    const QString archive = folder.filePath(u"31_12.zip"_s);
    // The order matters: the first round needs a folder without an archive, the second makes one
    // before the disk fills. The link is made afresh in each round, because the failed backup is
    // expected to remove it.
    for (bool older : {false, true}) {
        SCOPED_TRACE(older ? "with an older archive of the day" : "first archive of the day");
        QByteArray olderText;
        if (older) {
            ASSERT_TRUE(clsCompactBackup::ExportDataInCompact(QString(), kBackupDay));
            olderText = textOf(archive);
            // Makes the new archive differ from the older one, so the comparison at the end of the
            // round would notice a replacement.
            db().execute(u"INSERT INTO VchMaster (Code, Name) VALUES (901, 'Later')"_s);
        }
        if (!fillDiskUnder(archive + u".part"_s))
            GTEST_SKIP() << "no /dev/full here";
        MessageScript script;
        EXPECT_FALSE(clsCompactBackup::ExportDataInCompact(QString(), kBackupDay));
        // The message names the archive and its folder, not the scratch file on which the writing
        // really failed.
        EXPECT_EQ(script.texts(), QStringList{u"There is not enough free space on the disk that holds the folder %1: "
                                              "the compact backup 31_12.zip was not written.\r\n"
                                              "Free some space on that disk and try again."_s.arg(companyFolder())});
        // The System filter is needed because the scratch file is a link to a device, which QDir
        // does not list as an ordinary file; without it a link left behind would go unseen.
        const QStringList left = folder.entryList(QDir::Files | QDir::Hidden | QDir::System).filter(u"31_12"_s);
        EXPECT_EQ(left, older ? QStringList{u"31_12.zip"_s} : QStringList()) << left.join(' ').toStdString();
        if (older)
            EXPECT_EQ(textOf(archive), olderText);
    }
}

} // namespace
