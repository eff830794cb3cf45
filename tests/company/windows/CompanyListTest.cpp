/*
 * Builds a data directory on disk with one whole company and several damaged ones, then checks
 * which rows the company list shows, what it says and which files it leaves untouched. The
 * CompanyList fixture writes the folders, and its tests open the window through showCompanyList,
 * choose a row and press Return, or connect through the hub directly. MessageScript collects the
 * messages, and snapshots of bytes and times show whether anything was written. A second fixture,
 * ReadOnlyCompany, works with ReadOnlyFolders to open and log in to a company whose folders cannot
 * be written. In both, the connection is closed before files are copied or locked.
 */
#include "support/CompanyFixture.h"
#include "support/MessageScript.h"

#include "clsCompany.h"
#include "clsDataManager.h"
#include "db/dbConnection.h"
#include "CompanyListWindow.h"
#include "modPassword.h"
#include "ui/VSFlexGrid.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The fatal assertion leaves this helper only, so the caller goes on after a failed open and the
// test is merely marked as failed. The file is closed when f goes out of scope, so the bytes are
// on disk when the caller continues.
void writeFile(const QString& path, const QByteArray& bytes)
{
    // Opening a file for writing does not create its folder, and Comp0002 and the folders after it
    // do not exist yet.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// A file that cannot be opened reads the same as an empty one. Snapshots still tell a vanished
// file from an empty one, because its path is then missing from the map.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every file under a folder with its bytes and time of change.
QMap<QString, QPair<QByteArray, QDateTime>> snapshot(const QString& folder)
{
    QMap<QString, QPair<QByteArray, QDateTime>> files;
    // The Hidden flag brings in names that start with a dot, so a change inside .NewCompany-5-ab
    // is noticed too. The map sorts by path, so two snapshots compare equal whatever order the
    // folders are walked in.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(path, {readFile(path), QFileInfo(path).lastModified()});
    }
    return files;
}

// A data directory holding a whole company, the debris interrupted creations and damage leave,
// and a folder that is no company at all.
class CompanyList : public CompanyTest
{
protected:
    // The order matters: the bytes for Comp0003 are taken before the company row is inserted, and
    // the bytes for the other copies after it. Each read follows a close of the connection, so
    // that the file on disk is complete.
    void SetUp() override
    {
        CompanyTest::SetUp();
        hub().setCompanyObject(std::make_shared<clsCompany>());
        const QDir data(dataDirectory());
        hub().closeCompanyConnection();
        const QByteArray noRecord = readFile(companyFile());
        ASSERT_TRUE(hub().ConnectCompanyDataBase(false));
        db().execute("INSERT INTO COMPANY_MASTER (COMPANY_CODE, COMPANY_NAME) VALUES (1, 'Shree Traders')");
        hub().closeCompanyConnection();
        hub().setDataPath(QString());
        const QByteArray whole = readFile(data.filePath("Comp0001/Data.db"));
        // The length is given because the text ends in a zero byte that belongs to the SQLite
        // header. Without it the array would stop at 15 bytes instead of 16. The padding of 4096 -
        // 16 = 4080 zeros then fills one page.
        QByteArray plain("SQLite format 3\0", 16);
        plain += QByteArray(4096 - 16, '\0');
        writeFile(data.filePath("Comp0002/Data.db"), QByteArray());
        writeFile(data.filePath("Comp0003/Data.db"), noRecord);
        // The start stays intact and only the end is missing: a file of 40960 bytes would keep
        // 40860, which is no longer a whole number of 4096-byte pages.
        writeFile(data.filePath("Comp0004/Data.db"), whole.left(whole.size() - 100));
        writeFile(data.filePath("Comp0005/Data.db"), plain);
        // These 12288 equal bytes are neither a plain SQLite header nor something the key opens,
        // so this folder is expected to be called unreadable rather than damaged.
        writeFile(data.filePath("Comp0006/Data.db"), QByteArray(3 * 4096, '\x33'));
        // The content is a whole company on purpose: only the folder's name can be the reason for
        // leaving it out of the list.
        writeFile(data.filePath(".NewCompany-5-ab/Data.db"), whole);
        ASSERT_TRUE(data.mkpath("Design"));
    }

    // Row 0 holds the headings, so the search starts at 1. Column 1 holds the folder name and
    // column 0 the caption. The result -1 means the folder is not listed, which the first test
    // uses as its check for folders that must stay out.
    int rowOf(VSFlexGrid* grid, const QString& code) const
    {
        for (int r = 1; r < grid->Rows(); ++r)
            if (grid->TextMatrix(r, 1) == code)
                return r;
        return -1;
    }
};

TEST_F(CompanyList, ListsDamagedFoldersWithoutAMessageAndChangesNoFile)
{
    // Taken before the window exists, so that anything written while the list is filled shows up
    // in the comparison at the end.
    const auto before = snapshot(dataDirectory());
    MessageScript script;
    frmCompany list;
    showCompanyList(list);
    EXPECT_TRUE(script.texts().isEmpty()) << script.texts().join('|').toStdString();

    VSFlexGrid* grid = list.vsfCompany();
    // One heading row and the six folders Comp0001 to Comp0006. The assertion stops the test here,
    // before cells are read from rows that may not exist.
    ASSERT_EQ(grid->Rows(), 7);
    EXPECT_EQ(grid->TextMatrix(1, 0), "Shree Traders");
    EXPECT_EQ(grid->TextMatrix(1, 1), "Comp0001");
    for (const char* code : {"Comp0002", "Comp0003", "Comp0004", "Comp0005"})
        EXPECT_EQ(grid->TextMatrix(rowOf(grid, code), 0), frmCompany::DamagedCaption()) << code;
    EXPECT_EQ(grid->TextMatrix(rowOf(grid, "Comp0006"), 0), frmCompany::UnreadableCaption());
    EXPECT_EQ(rowOf(grid, ".NewCompany-5-ab"), -1);
    EXPECT_EQ(rowOf(grid, "Design"), -1);

    // Nothing was created or changed: no log beside a company, no header in the empty file.
    EXPECT_EQ(snapshot(dataDirectory()), before);
}

TEST_F(CompanyList, EnterOnADamagedFolderSaysWhyAndOpensNothing)
{
    // One script serves all the cases, so the newest message is read from its back, and the total
    // at the end proves that each key press gave exactly one message.
    MessageScript script;
    frmCompany list;
    showCompanyList(list);
    VSFlexGrid* grid = list.vsfCompany();
    struct Case
    {
        const char* code;
        const char* says;
    };
    for (const Case c : {Case{"Comp0002", "is empty"}, Case{"Comp0003", "holds no company record"},
                         Case{"Comp0004", "is cut short"}, Case{"Comp0005", "plain SQLite"},
                         Case{"Comp0006", "key does not match"}}) {
        SCOPED_TRACE(c.code);
        grid->setRow(rowOf(grid, c.code));
        QTest::keyClick(grid, Qt::Key_Return);
        // Without this stop, back() would be called on an empty list when no message came.
        ASSERT_FALSE(script.shown().empty());
        const QString text = script.shown().back().text;
        EXPECT_TRUE(text.contains(c.says)) << text.toStdString();
        EXPECT_TRUE(text.contains(QDir(dataDirectory()).filePath(QString::fromLatin1(c.code) + "/Data.db")))
            << text.toStdString();
        // A key that does not match says nothing about the state of the file itself, so for
        // Comp0006 the words about damage and restoring are not asked for.
        if (QByteArray(c.code) != "Comp0006") {
            EXPECT_TRUE(text.contains("damaged") && text.contains("Restore")) << text.toStdString();
        }
        EXPECT_FALSE(hub().ConnectDB());
        // The window has to stay open after a refusal, since the next case uses the same grid.
        EXPECT_TRUE(list.isVisible());
    }
    EXPECT_EQ(script.shown().size(), 5u);
}

// Goes through the hub without the list. SQLite takes an empty file for a new database and could
// write a header into it, so the bytes are compared for the empty file as well as the cut one.
TEST_F(CompanyList, ConnectingADamagedFileSaysSoOnceAndWritesNothingIntoIt)
{
    const QDir data(dataDirectory());
    for (const char* code : {"Comp0002", "Comp0004"}) {
        SCOPED_TRACE(code);
        const QString file = data.filePath(QString::fromLatin1(code) + "/Data.db");
        const QByteArray before = readFile(file);
        // A new script for each file, so that the count of one message applies to each connection
        // attempt alone.
        MessageScript script;
        hub().setDataPath(file);
        EXPECT_FALSE(hub().ConnectCompanyDataBase(false));
        ASSERT_EQ(script.texts().size(), 1);
        EXPECT_TRUE(script.texts()[0].contains(file) && script.texts()[0].contains("is damaged"))
            << script.texts()[0].toStdString();
        EXPECT_TRUE(script.texts()[0].contains("\r\nRestore the company from a backup (Company > Restore)"));
        EXPECT_TRUE(script.texts()[0].endsWith("written in " + programFile("Error.log") + "."));
        EXPECT_EQ(readFile(file), before);
        // SQLite keeps its write-ahead log beside the database under this suffix, so its presence
        // would show that the damaged file had been opened for use.
        EXPECT_FALSE(QFileInfo::exists(file + "-wal"));
    }
}

TEST_F(CompanyList, ACompanyFoundDamagedWhenOpenedIsNamedWithAdviceToRestore)
{
    // The test keeps its own pointer to the company given to the hub, to see at the end that the
    // failed opening loaded no name into it.
    auto company = std::make_shared<clsCompany>();
    hub().setCompanyObject(company);
    MessageScript script;
    frmCompany list;
    showCompanyList(list);
    ASSERT_EQ(list.vsfCompany()->TextMatrix(1, 0), "Shree Traders");

    // Damaged after it was listed: the key still opens the first page, the rest is unreadable.
    const QString file = QDir(dataDirectory()).filePath("Comp0001/Data.db");
    QByteArray bytes = readFile(file);
    // Skips the first page and changes bytes 200 to 263 of every later one, so in the second page
    // the file offsets 4296 to 4359. XOR with a non-zero value alters every byte it touches, and
    // the length stays the same, so the file is not cut short.
    for (qsizetype page = 4096; page < bytes.size(); page += 4096)
        for (int i = 200; i < 264; ++i)
            bytes[page + i] = char(bytes[page + i] ^ 0x5a);
    writeFile(file, bytes);

    list.vsfCompany()->setRow(1);
    QTest::keyClick(list.vsfCompany(), Qt::Key_Return);
    ASSERT_EQ(script.texts().size(), 1) << script.texts().join('|').toStdString();
    const QString text = script.texts().front();
    EXPECT_TRUE(text.startsWith("The company \"Shree Traders\" is damaged: a part of its file " + file))
        << text.toStdString();
    EXPECT_TRUE(text.contains("\r\nRestore the company from a backup (Company > Restore)"))
        << text.toStdString();
    // What the library found is for whoever mends the file, in the log.
    EXPECT_FALSE(text.contains("malformed")) << text.toStdString();
    EXPECT_TRUE(readFile(programFile("Error.log")).contains("malformed"));
    EXPECT_FALSE(hub().ConnectDB());
    EXPECT_FALSE(list.CompanyOpened());
    EXPECT_EQ(company->Name1(), QString());
}

// Makes folders and their files read-only for the life of the object: by their permissions,
// and for a user whom permissions do not stop (root) by the immutable attribute.
TEST_F(CompanyList, AMissingDataDirectoryIsNamedWithTheFileItComesFrom)
{
    // This folder is never created. Showing the list is enough to bring the message, without a key
    // press.
    hub().setDataDirectory(programFile("Gone/Data"));
    MessageScript script;
    frmCompany list;
    showCompanyList(list);
    ASSERT_EQ(script.texts().size(), 1);
    EXPECT_EQ(script.texts()[0], "Data Directory Path Not Exist\r\n" + programFile("Gone/Data") +
                                     "\r\n(the data directory named in " + programFile("Path.vs") +
                                     ")\r\nPlease Specify Data Directory Correctly");
}

// Locks in the constructor and unlocks in the destructor, so a test that stops early or skips
// still leaves folders that can be written. It does not descend into subfolders: each folder to be
// locked has to be named.
class ReadOnlyFolders
{
public:
    explicit ReadOnlyFolders(const QStringList& folders)
    {
        for (const QString& folder : folders) {
            for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
                m_paths << QDir(folder).filePath(name);
            m_paths << folder;
        }
        for (const QString& path : m_paths)
            QFile::setPermissions(path, QFileInfo(path).isDir() ? kFolderReadOnly : kFileReadOnly);
        // Permissions do not stop root, so works() is asked first and the attribute is tried only
        // when a path is still writable. If chattr is missing or refuses, the result is not 0 and
        // m_immutable stays false.
        if (!works())
            m_immutable =
                QProcess::execute(QStringLiteral("chattr"), QStringList{QStringLiteral("+i")} + m_paths) == 0;
    }
    ~ReadOnlyFolders()
    {
        // The attribute has to go first, because the permissions of an immutable file cannot be
        // changed.
        if (m_immutable)
            QProcess::execute(QStringLiteral("chattr"), QStringList{QStringLiteral("-i")} + m_paths);
        for (const QString& path : m_paths)
            QFile::setPermissions(path, QFileInfo(path).isDir() ? kFolderReadOnly | QFile::WriteOwner
                                                                : kFileReadOnly | QFile::WriteOwner);
    }
    // One path that is still writable is enough for false. The test asks this again after
    // construction and skips when neither way of locking had an effect.
    bool works() const
    {
        for (const QString& path : m_paths)
            if (QFileInfo(path).isWritable())
                return false;
        return true;
    }

private:
    static constexpr QFile::Permissions kFileReadOnly =
        QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    // Folders keep the execute right, 0555 against 0444 for files, because without it the files
    // inside could not be reached even for reading.
    static constexpr QFile::Permissions kFolderReadOnly =
        kFileReadOnly | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
    QStringList m_paths;
    bool m_immutable = false;
};

class ReadOnlyCompany : public CompanyTest
{
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        // Set before the user is created and put back to 0 in TearDown, as the setting belongs to
        // the class and would otherwise carry over into later tests.
        modPassword::SetIterationsForTesting(1000);
        company = std::make_shared<clsCompany>();
        hub().setCompanyObject(company);
            db().execute("INSERT INTO COMPANY_MASTER (COMPANY_CODE, COMPANY_NAME) VALUES (1, 'Shree Traders')");
        ASSERT_TRUE(company->CreateNewUser(QStringLiteral("Admin"), QStringLiteral("adm@123")));
        hub().closeCompanyConnection();
    }
    void TearDown() override
    {
        modPassword::SetIterationsForTesting(0);
        CompanyTest::TearDown();
    }
    std::shared_ptr<clsCompany> company;
};

TEST_F(ReadOnlyCompany, OpensForReadingAndSaysOnceThatItCannotBeChanged)
{
    // Both folders are named because the data directory's own files and the company's files lie on
    // different levels. Being a local object, it unlocks before the fixture's TearDown runs.
    ReadOnlyFolders locked({dataDirectory(), companyFolder()});
    if (!locked.works())
        GTEST_SKIP() << "no folder can be made read-only here";
    const auto before = snapshot(dataDirectory());
    MessageScript script;
    // Opening, login, a remembered value and the closing: each would write.
    ASSERT_TRUE(hub().ConnectCompanyDataBase(true));
    company->Load1();
    EXPECT_EQ(company->Name1(), "Shree Traders");
    EXPECT_EQ(company->FinYearFrom(), QDate(2007, 4, 1));
    ASSERT_TRUE(company->EnterUserLogin(QStringLiteral("Admin"), QStringLiteral("adm@123")));
    company->UpdateUserLogIn(QStringLiteral("LOGIN"));
    hub().SaveEntryConfig(QStringLiteral("CurrentDate"), QString(), QStringLiteral("20/06/2007"));
    hub().DisconnectCompanyDataBase();
    // A single message for the whole run from connecting to disconnecting: the later steps that
    // would write must neither repeat it nor add one of their own.
    EXPECT_EQ(script.texts(),
              QStringList{"The company can be read but not changed: " + companyFolder() + " is read-only."})
        << script.texts().join('|').toStdString();
    EXPECT_EQ(snapshot(dataDirectory()), before);
}

} // namespace
