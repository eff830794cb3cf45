#include "clsCompactBackup.h"

#include "clsBackupFolder.h"
#include "clsCompactArchive.h"
#include "clsCompactText.h"
#include "clsCompanyLocation.h"
#include "clsDataManager.h"
#include "clsError.h"
#include "clsInformation.h"
#include "ProgramFolder.h"
#include "db/dbCatalog.h"
#include "db/dbConnection.h"
#include "db/dbGroupTransaction.h"
#include "db/dbKeyProvider.h"
#include "dvError.h"
#include "modBusy.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <sqlite3.h>
#include <vector>

namespace {

const QString kModule = QStringLiteral("clsCompactBackup");
const QString kSource = QStringLiteral("clsCompactBackup");

// The progress bar moves once per table and once per this many rows.
constexpr qint64 kRowsPerStep = 1000;
// Pieces of the text handed to the archive.
constexpr qsizetype kPieceSize = 1024 * 1024;

QString quoted(const QString& name)
{
    return dbCatalog::quoteName(name);
}

[[noreturn]] void refuse(const QString& why)
{
    throw dvError(dvErr::InvalidPropertyValue, why, kSource);
}

// A prepared statement of our own on the company connection, finalized when it leaves scope.
class Statement
{
public:
    Statement() = default;
    ~Statement() { reset(); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    void prepare(dbConnection& db, const QString& sql)
    {
        reset();
        m_sql = sql;
        m_stmt = db.prepare(sql);
    }
    void reset()
    {
        if (m_stmt)
            sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
    }
    sqlite3_stmt* get() const { return m_stmt; }
    const QString& sql() const { return m_sql; }

private:
    sqlite3_stmt* m_stmt = nullptr;
    QString m_sql;
};

// One read transaction over the whole backup, so that every table is read as of one moment.
class ReadSnapshot
{
public:
    explicit ReadSnapshot(dbConnection& db) : m_db(db.handle())
    {
        if (sqlite3_exec(m_db, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK)
            db.fail(sqlite3_errcode(m_db), QStringLiteral("BEGIN"));
    }
    ~ReadSnapshot() { sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr); }
    ReadSnapshot(const ReadSnapshot&) = delete;
    ReadSnapshot& operator=(const ReadSnapshot&) = delete;

private:
    sqlite3* m_db;
};

// The text of the backup, made a piece at a time as the archive asks for it: each table of the
// catalog (in its order) but those whose name begins with "MS", every column but "Level".
class TextProducer
{
public:
    explicit TextProducer(dbConnection& db) : m_db(db)
    {
        for (const QString& table : db.catalog().tables()) {
            if (table.startsWith(QLatin1String("MS"), Qt::CaseInsensitive))
                continue;
            Table entry{table, {}, {}};
            for (const dbCatalog::Column& column : db.catalog().columns(table)) {
                if (column.name == QLatin1String("Level"))
                    continue;
                entry.columns << column.name;
                entry.kinds.push_back(clsCompactText::KindOf(column.type));
            }
            m_tables.push_back(std::move(entry));
        }
    }

    bool Next(QByteArray& piece)
    {
        piece.resize(0); // keeps its room for the next piece
        piece.reserve(kPieceSize + 64 * 1024);
        while (piece.size() < kPieceSize) {
            if (!m_select.get()) {
                if (m_next == m_tables.size())
                    return false;
                BeginTable(piece, m_tables[m_next]);
            }
            const Table& table = m_tables[m_next];
            const int rc = sqlite3_step(m_select.get());
            if (rc == SQLITE_DONE) {
                clsCompactText::EndTable(piece);
                m_select.reset();
                ++m_next;
                continue;
            }
            if (rc != SQLITE_ROW)
                m_db.fail(rc, m_select.sql());
            clsCompactText::BeginRow(piece);
            for (int c = 0; c < int(table.kinds.size()); ++c) {
                if (c > 0)
                    piece += clsCompactText::ValueSeparator;
                try {
                    clsCompactText::AppendValue(piece, table.kinds[size_t(c)], m_select.get(), c);
                } catch (const dvError& failure) {
                    throw dvError(failure.Number(),
                                  QStringLiteral("The field %1 of the table %2 %3.")
                                      .arg(table.columns.at(c), table.name, failure.Description()),
                                  kSource);
                }
            }
            clsCompactText::EndRow(piece);
            if (++m_rows % kRowsPerStep == 0)
                StepBusyNoText();
        }
        return true;
    }

private:
    struct Table
    {
        QString name;
        QStringList columns;
        std::vector<clsCompactText::Kind> kinds;
    };

    void BeginTable(QByteArray& piece, const Table& table)
    {
        StepBusyNoText();
        clsCompactText::BeginTable(piece, table.name, table.columns);
        QStringList names;
        for (const QString& column : table.columns)
            names << quoted(column);
        m_select.prepare(m_db, QStringLiteral("SELECT %1 FROM %2").arg(names.join(QStringLiteral(", ")), quoted(table.name)));
    }

    dbConnection& m_db;
    std::vector<Table> m_tables;
    size_t m_next = 0;
    Statement m_select;
    qint64 m_rows = 0;
};

// Reads the tables of a backup text against the database: with `write` it also empties each
// table and inserts its rows (inside the caller's group transaction), otherwise it only checks
// that every table, field and value fits.
class Replay : public clsCompactText::Reader::Handler
{
public:
    Replay(dbConnection& db, bool write) : m_db(db), m_write(write)
    {
        for (const QString& table : db.catalog().tables())
            m_tables.insert(table.toLower(), table);
    }

    void BeginTable(const QString& table, const QStringList& fields) override
    {
        m_table = m_tables.value(table.toLower());
        if (m_table.isEmpty())
            refuse(QStringLiteral("it names the table %1, which this company does not have").arg(table));
        if (m_seen.contains(m_table.toLower()))
            refuse(QStringLiteral("it holds the table %1 twice").arg(m_table));
        m_seen.insert(m_table.toLower());
        QHash<QString, dbCatalog::Column> known;
        for (const dbCatalog::Column& column : m_db.catalog().columns(m_table))
            known.insert(column.name.toLower(), column);
        m_columns.clear();
        QSet<QString> taken;
        QStringList names;
        for (const QString& field : fields) {
            // The older program's "Level" is the field GrpPos.
            const QString name = field == QLatin1String("Level") ? QStringLiteral("GrpPos") : field;
            const auto found = known.constFind(name.toLower());
            if (found == known.constEnd())
                refuse(QStringLiteral("it names the field %1, which the table %2 does not have").arg(field, m_table));
            if (taken.contains(name.toLower()))
                refuse(QStringLiteral("it names the field %1 of the table %2 twice").arg(field, m_table));
            taken.insert(name.toLower());
            m_columns.push_back(*found);
            names << quoted(found->name);
        }
        m_values.assign(m_columns.size(), clsCompactText::Value());
        m_row = 0;
        StepBusyNoText();
        if (!m_write)
            return;
        m_db.executeNative(QStringLiteral("DELETE FROM %1").arg(quoted(m_table)));
        // An index is built far faster over all the rows at once than row by row; dropped and
        // made again inside the same transaction, it comes back as it was whatever happens.
        m_indexes.clear();
        {
            Statement indexes;
            indexes.prepare(m_db, QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'index' AND tbl_name = ? "
                                                 "AND sql IS NOT NULL"));
            const QByteArray table = m_table.toUtf8();
            sqlite3_bind_text(indexes.get(), 1, table.constData(), int(table.size()), SQLITE_STATIC);
            while (sqlite3_step(indexes.get()) == SQLITE_ROW)
                m_indexes.push_back({QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(indexes.get(), 0))),
                                     QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(indexes.get(), 1)))});
        }
        for (const auto& [name, sql] : m_indexes)
            m_db.executeNative(QStringLiteral("DROP INDEX %1").arg(quoted(name)));
        QStringList marks;
        for (qsizetype i = 0; i < names.size(); ++i)
            marks << QStringLiteral("?");
        m_insert.prepare(m_db, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                   .arg(quoted(m_table), names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))));
    }

    void Row(QByteArrayView data) override
    {
        ++m_row;
        qsizetype start = 0;
        size_t index = 0;
        for (;;) {
            const qsizetype end = data.indexOf(clsCompactText::ValueSeparator, start);
            const QByteArrayView written(data.data() + start, (end < 0 ? data.size() : end) - start);
            if (index == m_columns.size())
                refuse(QStringLiteral("row %1 of the table %2 has more values than its %3 fields")
                           .arg(m_row).arg(m_table).arg(m_columns.size()));
            const dbCatalog::Column& column = m_columns[index];
            try {
                clsCompactText::ReadValue(written, column.type, column.size, m_values[index]);
            } catch (const dvError& failure) {
                // A text is not repeated: it may be a password's hash.
                const bool text = clsCompactText::KindOf(column.type) == clsCompactText::Kind::Text;
                refuse(QStringLiteral("in row %1 of the table %2 the value of %3%4 %5")
                           .arg(m_row)
                           .arg(m_table, column.name,
                                text ? QString() : QStringLiteral(", \"%1\",").arg(Shown(written)),
                                failure.Description()));
            }
            ++index;
            if (end < 0)
                break;
            start = end + 1;
        }
        if (index != m_columns.size())
            refuse(QStringLiteral("row %1 of the table %2 has %3 values for its %4 fields")
                       .arg(m_row)
                       .arg(m_table)
                       .arg(index)
                       .arg(m_columns.size()));
        if (m_write)
            Insert();
        else if (m_row == 1 && m_table.compare(QLatin1String("COMPANY_MASTER"), Qt::CaseInsensitive) == 0)
            for (size_t i = 0; i < m_columns.size(); ++i)
                if (m_columns[i].name.compare(QLatin1String("COMPANY_NAME"), Qt::CaseInsensitive) == 0 &&
                    m_values[i].type == clsCompactText::Value::Text)
                    m_company = QString::fromUtf8(m_values[i].text).trimmed();
        if (m_row % kRowsPerStep == 0)
            StepBusyNoText();
    }

    // The company the backup names (its first company record), once the check has read it.
    const QString& Company() const { return m_company; }

    void EndTable() override
    {
        m_insert.reset();
        for (const auto& [name, sql] : m_indexes)
            m_db.executeNative(sql);
        m_indexes.clear();
    }

private:
    static QString Shown(QByteArrayView written)
    {
        QString text = QString::fromUtf8(written.first(std::min<qsizetype>(written.size(), 40)));
        text.remove(QChar(clsCompactText::TextMark));
        return written.size() > 40 ? text + QStringLiteral("...") : text;
    }

    void Insert()
    {
        sqlite3_stmt* stmt = m_insert.get();
        for (size_t i = 0; i < m_values.size(); ++i) {
            const clsCompactText::Value& value = m_values[i];
            const int index = int(i) + 1;
            switch (value.type) {
            case clsCompactText::Value::Null: sqlite3_bind_null(stmt, index); break;
            case clsCompactText::Value::Integer: sqlite3_bind_int64(stmt, index, value.integer); break;
            case clsCompactText::Value::Real: sqlite3_bind_double(stmt, index, value.real); break;
            case clsCompactText::Value::Text:
                sqlite3_bind_text(stmt, index, value.text.constData(), int(value.text.size()), SQLITE_STATIC);
                break;
            }
        }
        const int rc = sqlite3_step(stmt);
        sqlite3_reset(stmt);
        if (rc != SQLITE_DONE) {
            try {
                m_db.fail(rc, m_insert.sql());
            } catch (const dvError& failure) {
                throw dvError(failure.Number(),
                              QStringLiteral("row %1 of the table %2 is refused by the database: %3")
                                  .arg(m_row)
                                  .arg(m_table, failure.Description()),
                              kSource);
            }
        }
    }

    dbConnection& m_db;
    bool m_write;
    QHash<QString, QString> m_tables; // lower-case name -> name
    QSet<QString> m_seen;
    QString m_table;
    std::vector<dbCatalog::Column> m_columns;
    std::vector<clsCompactText::Value> m_values;
    qint64 m_row = 0;
    Statement m_insert;
    std::vector<std::pair<QString, QString>> m_indexes; // name and statement of the table's indexes
    QString m_company;
};

void readArchive(const QString& archive, const QByteArray& password, Replay& replay)
{
    clsCompactText::Reader reader(replay);
    try {
        clsCompactArchive::Read(archive, password,
                                [&reader](const char* data, qsizetype size) { reader.Feed(data, size); });
        reader.Finish();
    } catch (const dvError&) {
        // The archive proves itself whole only at its end: text that cannot be read before that
        // is first put down to a damaged archive, when the archive says so.
        clsCompactArchive::Read(archive, password, [](const char*, qsizetype) {});
        throw;
    }
}

QByteArray archivePassword(const QString& dataPath)
{
    return dbKeyProvider::keyText(clsCompanyLocation::OfFile(dataPath).DataDirectory());
}

dbConnection& companyConnection()
{
    dbConnection* db = DataManager().CompanyConnection();
    if (!db)
        throw dvError(dvErr::ObjectNotSet, QStringLiteral("No company is open."), kSource);
    return *db;
}

} // namespace

QString clsCompactBackup::RestoreFile()
{
    return ProgramFolder::file(QStringLiteral("Comp.bak"));
}

QString clsCompactBackup::DayArchiveName(const QDate& day)
{
    return day.toString(QStringLiteral("dd_MM"));
}

QString clsCompactBackup::ArchiveFile(const QString& dataPath, const QString& strFile, const QDate& day)
{
    QString name = strFile.trimmed().isEmpty() ? DayArchiveName(day) : QFileInfo(strFile.trimmed()).fileName();
    if (QFileInfo(name).suffix().isEmpty())
        name += QStringLiteral(".zip");
    return QFileInfo(dataPath).absoluteDir().filePath(name);
}

bool clsCompactBackup::ExportDataInCompact(const QString& strFile, const QDate& day)
{
    try {
        clsDataManager& hub = DataManager();
        dbConnection& db = companyConnection();
        // The compact copy is read from the company's file; a company kept on a server has none
        // (its backups are the server's to take).
        if (db.storage() == dbStorage::Server)
            return false;
        // A change in progress is neither waited for nor copied half-done.
        if (!sqlite3_get_autocommit(db.handle()))
            return false;
        const QString archive = ArchiveFile(hub.DataPath(), strFile, day);
        TextProducer producer(db);
        ReadSnapshot snapshot(db);
        clsCompactArchive::Write(archive, archivePassword(hub.DataPath()),
                                 [&producer](QByteArray& piece) { return producer.Next(piece); });
        return true;
    } catch (const dvError& failure) {
        if (!HasDataManager())
            return false;
        if (failure.Number() == dvErr::PermissionDenied) {
            // Another copy of the program is writing the same archive: nothing went wrong here.
            HideBusy();
            DataManager().Information().Message(failure.Description(), clsInformation::IconWarning,
                                                clsInformation::StyleOk);
        } else {
            DataManager().Error().ErrorHandler(kModule, QStringLiteral("ExportDataInCompact"));
        }
    } catch (...) {
        if (HasDataManager())
            DataManager().Error().ErrorHandler(kModule, QStringLiteral("ExportDataInCompact"));
    }
    return false;
}

bool clsCompactBackup::RestoreDataFromCompact(const QString& strFileName)
{
    if (strFileName.isEmpty())
        return false;
    clsDataManager& hub = DataManager();
    if (!QFileInfo(strFileName).isFile()) {
        hub.Information().Message(QStringLiteral("Specified File Not Found\r\n") + ProgramFolder::path() + QLatin1Char('/'),
                                  clsInformation::IconStop, clsInformation::StyleOk);
        return false;
    }
    try {
        dbConnection& db = companyConnection();
        const QByteArray password = archivePassword(hub.DataPath());
        ShowBusy(QStringLiteral("Load Backup Data ..."));
        {
            // Everything is read and checked before any table is touched.
            Replay check(db, false);
            readArchive(strFileName, password, check);
            // Another company's backup is put in this one's place only when the user says so.
            const QString own =
                db.scalar(QStringLiteral("SELECT COMPANY_NAME FROM COMPANY_MASTER ORDER BY COMPANY_CODE")).toString().trimmed();
            if (!check.Company().isEmpty() && check.Company().compare(own, Qt::CaseInsensitive) != 0) {
                HideBusy();
                if (hub.Information().Message(
                        clsBackupFolder::OtherCompanyQuestion(QStringLiteral("The compact backup %1").arg(strFileName),
                                                              check.Company(), own),
                        clsInformation::IconWarning, clsInformation::StyleYesNo) != 0)
                    return false;
                ShowBusy(QStringLiteral("Load Backup Data ..."));
            }
        }
        StepBusy(QStringLiteral("Load Backup Data ..."));
        dbGroupTransaction group(db);
        {
            Replay write(db, true);
            readArchive(strFileName, password, write);
        }
        group.commit();
        HideBusy();
        return true;
    } catch (const dvError& failure) {
        HideBusy();
        hub.Information().Message(QStringLiteral("The compact backup %1 cannot be restored: %2.\r\nNothing was changed.")
                                      .arg(strFileName, failure.Description()),
                                  clsInformation::IconStop, clsInformation::StyleOk);
    } catch (...) {
        hub.Error().ErrorHandler(kModule, QStringLiteral("RestoreDataFromCompact"));
    }
    return false;
}
