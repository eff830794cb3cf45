#include "daoUtils.h"
#include "db/dbCommitMark.h"

#include "clsCompanyCopy.h"
#include "clsCompanyLocation.h"
#include "clsInformation.h"
#include "db/dbCatalog.h"
#include "db/dbConnection.h"
#include "db/dbFileCheck.h"
#include "db/dbKeyProvider.h"
#include "db/dbTypes.h"
#include "dvError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <sqlite3.h>

namespace {

const QString kDataFile = QStringLiteral("Data.db");
const QString kTempFile = QStringLiteral("Temp.db");
const QString kSafetyFile = QStringLiteral("Data.bak");

// The engine's codes of a write to the file that failed (not of a read).
bool writeFailed(int extendedCode)
{
    return extendedCode == SQLITE_IOERR_WRITE || extendedCode == SQLITE_IOERR_FSYNC ||
           extendedCode == SQLITE_IOERR_TRUNCATE || extendedCode == SQLITE_IOERR_DIR_FSYNC;
}

// A raw SQLCipher handle, closed when it leaves scope. Compaction and copies work below the
// company connection, on files that no company connection holds.
class RawDatabase
{
public:
    RawDatabase() = default;
    ~RawDatabase() { close(); }
    RawDatabase(const RawDatabase&) = delete;
    RawDatabase& operator=(const RawDatabase&) = delete;

    void open(const QString& path, const QByteArray& key, bool create)
    {
        const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
        const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &m_db, flags, nullptr);
        if (rc != SQLITE_OK)
            fail(rc, path);
        if (sqlite3_key(m_db, key.constData(), int(key.size())) != SQLITE_OK)
            fail(SQLITE_ERROR, path);
        exec("PRAGMA cipher_page_size = 4096");
    }
    void close()
    {
        if (m_db)
            sqlite3_close_v2(m_db);
        m_db = nullptr;
    }
    sqlite3* handle() const { return m_db; }

    void exec(const char* sql)
    {
        char* message = nullptr;
        const int rc = sqlite3_exec(m_db, sql, nullptr, nullptr, &message);
        if (rc != SQLITE_OK) {
            const QString text = QString::fromUtf8(message ? message : sqlite3_errstr(rc));
            sqlite3_free(message);
            throw dvError(rc == SQLITE_BUSY ? dvErr::PermissionDenied : dvErr::PathFileAccess, text,
                          QStringLiteral("daoUtils"));
        }
    }
    // The first column of each row of a statement, with text parameters bound in order.
    QStringList column(const QString& sql, const QStringList& params = {}, const QList<QByteArray>& blobs = {})
    {
        sqlite3_stmt* stmt = nullptr;
        const QByteArray text = sql.toUtf8();
        int rc = sqlite3_prepare_v2(m_db, text.constData(), int(text.size()), &stmt, nullptr);
        if (rc != SQLITE_OK)
            fail(rc, sql);
        int index = 1;
        for (const QString& p : params) {
            const QByteArray utf8 = p.toUtf8();
            sqlite3_bind_text(stmt, index++, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        }
        for (const QByteArray& b : blobs)
            sqlite3_bind_blob(stmt, index++, b.constData(), int(b.size()), SQLITE_TRANSIENT);
        QStringList rows;
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
            rows << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
        sqlite3_finalize(stmt);
        if (rc != SQLITE_DONE)
            fail(rc, sql);
        return rows;
    }

    [[noreturn]] void fail(int rc, const QString& what) const
    {
        if (m_db && ((rc & 0xff) == SQLITE_FULL || writeFailed(sqlite3_extended_errcode(m_db))))
            dbFileCheck::ThrowWriteFailure(
                QFileInfo(QString::fromUtf8(sqlite3_db_filename(m_db, "main"))).absolutePath(),
                QStringLiteral("the copy of the company database"), (rc & 0xff) == SQLITE_FULL ? ENOSPC : EIO,
                QStringLiteral("daoUtils"));
        const QString reason = m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QString::fromUtf8(sqlite3_errstr(rc));
        const long number = (rc == SQLITE_BUSY || rc == SQLITE_LOCKED) ? dvErr::PermissionDenied
                                                                       : dvErr::PathFileAccess;
        throw dvError(number, QStringLiteral("%1 (%2)").arg(reason, what), QStringLiteral("daoUtils"));
    }

private:
    sqlite3* m_db = nullptr;
};

// Rows of every table, to check that a compacted copy holds the whole company.
QHash<QString, QString> tableRowCounts(RawDatabase& db, const QString& schema)
{
    QHash<QString, QString> counts;
    const QStringList tables = db.column(QStringLiteral("SELECT name FROM %1.sqlite_master WHERE type = 'table' "
                                                        "AND name NOT LIKE 'sqlite_%'")
                                             .arg(schema));
    for (const QString& table : tables) {
        const QString quoted = QStringLiteral("\"%1\"").arg(QString(table).replace('"', QStringLiteral("\"\"")));
        counts.insert(table.toLower(),
                      db.column(QStringLiteral("SELECT COUNT(*) FROM %1.%2").arg(schema, quoted)).value(0));
    }
    return counts;
}

void removeSideFiles(const QString& databaseFile)
{
    for (const char* suffix : {"-wal", "-shm", "-journal"})
        QFile::remove(databaseFile + QLatin1String(suffix));
}

bool removeIfExists(const QString& path)
{
    return !QFileInfo::exists(path) || QFile::remove(path);
}

dbColumnDef columnDefinition(const QString& name, int type, int size, bool* known)
{
    dbColumnDef column;
    column.name = name;
    column.size = size;
    column.required = false;
    *known = true;
    switch (type) {
    case daoUtils::dbBoolean:
        column.type = dbJetType::YesNo;
        column.defaultValue = QStringLiteral("0");
        break;
    case daoUtils::dbInteger:
        column.type = dbJetType::Integer;
        column.defaultValue = QStringLiteral("0");
        break;
    case daoUtils::dbLong:
        column.type = dbJetType::Long;
        column.defaultValue = QStringLiteral("0");
        break;
    case daoUtils::dbDouble:
        column.type = dbJetType::Double;
        column.defaultValue = QStringLiteral("0");
        break;
    case daoUtils::dbDate:
        column.type = dbJetType::Date;
        break;
    case daoUtils::dbText:
        column.type = dbJetType::Text;
        column.allowZeroLength = true;
        column.defaultValue = QStringLiteral("''");
        break;
    case daoUtils::dbMemo:
        column.type = dbJetType::Memo;
        column.allowZeroLength = true;
        column.defaultValue = QStringLiteral("''");
        break;
    default:
        // Created as the engine would, without the properties of the known kinds.
        *known = false;
        column.type = type == 2 ? dbJetType::Byte
                      : type == 5 ? dbJetType::Currency
                      : type == 6 ? dbJetType::Single
                                  : dbJetType::Text;
        column.allowZeroLength = false;
        if (column.size <= 0)
            column.size = 255;
        break;
    }
    return column;
}

} // namespace

daoUtils::daoUtils(clsInformation* information)
    : m_information(information)
{
}

daoUtils::~daoUtils() = default;

void daoUtils::ReportError(const QString& strFunctionName, const QString& reason)
{
    if (!m_information)
        return;
    m_information->Message(QStringLiteral("Module Name : - daoUtils\nFunction Name : - %1\nReason : - %2")
                               .arg(strFunctionName, reason),
                           clsInformation::IconStop, clsInformation::StyleOk,
                           QStringLiteral("Application Error !!!!!!"));
}

dbConnection* daoUtils::CreateNewDataFile(const QString& FilePath)
{
    if (m_database)
        return nullptr;
    try {
        if (QFileInfo::exists(FilePath))
            throw dvError(dvErr::PathFileAccess, QStringLiteral("Database '%1' already exists.").arg(FilePath),
                          QStringLiteral("daoUtils"));
        auto database = dbConnection::create();
        const clsCompanyLocation location = clsCompanyLocation::OfFile(FilePath);
        if (location.OnServer()) {
            // A company is made only in a schema that holds none: another company's tables are
            // never written into.
            database->createServerCompany(location.ServerAddress());
        } else {
            database->open(FilePath, location.Key(), true);
        }
        if (!database->isOpen()) {
            // The engine gave no database back (the answer does not matter).
            if (m_information)
                m_information->Message(QStringLiteral("Table All Ready Exist"), clsInformation::IconStop,
                                       clsInformation::StyleOkCancel);
            return nullptr;
        }
        m_database = std::move(database);
        return m_database.get();
    } catch (const dvError& failure) {
        ReportError(QStringLiteral("CreateNewDataFile"), failure.Description());
    }
    return nullptr;
}

dbColumnDef daoUtils::FieldDefinition(const QString& FieldName, int dtDataType, int iSize)
{
    bool known = true;
    return columnDefinition(FieldName, dtDataType, iSize, &known);
}

void daoUtils::AddTable(const QString& TableName)
{
    if (!TableName.isEmpty())
        m_tableName = TableName;
}

void daoUtils::AddField(const QString& FieldName, int dtDataType, int iSize)
{
    if (FieldName.isEmpty())
        return;
    m_fieldNames.push_back(FieldName);
    m_fieldTypes.push_back(dtDataType);
    m_fieldSizes.push_back(iSize);
}

void daoUtils::ClearTableDef()
{
    m_fieldNames.clear();
    m_fieldTypes.clear();
    m_fieldSizes.clear();
}

bool daoUtils::ExecuteTableDef()
{
    try {
        if (!m_database)
            throw dvError(dvErr::ObjectNotSet, QStringLiteral("Object variable or With block variable not set"),
                          QStringLiteral("daoUtils"));
        if (m_fieldNames.empty())
            throw dvError(dvErr::InvalidProcedureCall,
                          QStringLiteral("The table '%1' must have at least one field.").arg(m_tableName),
                          QStringLiteral("daoUtils"));
        std::vector<dbColumnDef> columns;
        columns.reserve(m_fieldNames.size());
        for (size_t i = 0; i < m_fieldNames.size(); ++i) {
            bool known = true;
            columns.push_back(columnDefinition(m_fieldNames[i], m_fieldTypes[i], m_fieldSizes[i], &known));
            if (!known && m_information)
                m_information->Message(QStringLiteral("New Field Data Found !!!! Please Change Field Data Type"),
                                       clsInformation::IconExclamation, clsInformation::StyleOk);
        }
        m_database->catalog().createTable(m_tableName, columns);
        ClearTableDef();
        return true;
    } catch (const dvError& failure) {
        ReportError(QStringLiteral("ExecuteTableDef"), failure.Description());
    }
    return false;
}

bool daoUtils::ReBuildDatabase(const QString& strDataPath)
{
    const QDir folder = QFileInfo(strDataPath).absoluteDir();
    const QString dataFile = folder.filePath(kDataFile);
    const QString tempFile = folder.filePath(kTempFile);
    const QString safetyFile = folder.filePath(kSafetyFile);
    QString step = QStringLiteral("start");
    bool dataMoved = false;
    try {
        const clsCompanyLocation company = clsCompanyLocation::OfFolder(folder.absolutePath());
        if (company.OnServer()) {
            // The server's own form of it, in place: the company held alone meanwhile, so that
            // no other computer works in it; one that has it open is told, in words.
            step = QStringLiteral("rebuild on the server");
            company.OpenAlone(QStringLiteral("rebuild"))->rebuild();
            return true;
        }
        // Without Data.db the company may live only in Temp.db or Data.bak of an
        // interrupted run: nothing is deleted then.
        if (!QFileInfo::exists(dataFile))
            throw dvError(dvErr::FileNotFound, QStringLiteral("File not found: %1").arg(dataFile),
                          QStringLiteral("daoUtils"));
        step = QStringLiteral("remove old files");
        removeSideFiles(tempFile);
        if (!removeIfExists(tempFile) || !removeIfExists(safetyFile))
            throw dvError(dvErr::PathFileAccess, QStringLiteral("Path/File access error"), QStringLiteral("daoUtils"));
        QCoreApplication::processEvents();

        const QByteArray key = clsCompanyLocation::OfFile(dataFile).Key();
        QHash<QString, QString> sourceCounts;
        {
            step = QStringLiteral("compact");
            RawDatabase source;
            // ATTACH takes the main file's open flags; Data.db was found above.
            source.open(dataFile, key, true);
            sqlite3_busy_timeout(source.handle(), 200);
            // Leaving WAL needs the only connection to the file: a company open here or
            // elsewhere ends the compaction before anything changed.
            const QString mode = source.column(QStringLiteral("PRAGMA journal_mode = DELETE")).value(0);
            if (mode.compare(QLatin1String("delete"), Qt::CaseInsensitive) != 0)
                throw dvError(dvErr::PermissionDenied, QStringLiteral("Permission denied"), QStringLiteral("daoUtils"));
            sourceCounts = tableRowCounts(source, QStringLiteral("main"));
            source.column(QStringLiteral("ATTACH DATABASE ? AS compact KEY ?"), {tempFile}, {key});
            source.exec("PRAGMA compact.cipher_page_size = 4096");
            source.exec("SELECT sqlcipher_export('compact')");
            source.exec("DETACH DATABASE compact");
        }
        {
            step = QStringLiteral("check");
            RawDatabase copy;
            copy.open(tempFile, key, false);
            if (copy.column(QStringLiteral("PRAGMA quick_check")).value(0) != QLatin1String("ok")
                || tableRowCounts(copy, QStringLiteral("main")) != sourceCounts)
                throw dvError(dvErr::PathFileAccess, QStringLiteral("The compacted copy is incomplete."),
                              QStringLiteral("daoUtils"));
        }
        removeSideFiles(dataFile);
        // The compacted file counts its commits afresh: the old mark is no measure of it.
        dbCommitMark::Forget(dataFile);
        QCoreApplication::processEvents();

        step = QStringLiteral("rename data");
        if (!QFile::rename(dataFile, safetyFile))
            throw dvError(dvErr::PathFileAccess, QStringLiteral("Cannot rename %1").arg(dataFile),
                          QStringLiteral("daoUtils"));
        dataMoved = true;
        step = QStringLiteral("rename temp");
        if (!QFile::rename(tempFile, dataFile))
            throw dvError(dvErr::PathFileAccess, QStringLiteral("Cannot rename %1").arg(tempFile),
                          QStringLiteral("daoUtils"));
        dataMoved = false;
        step = QStringLiteral("remove safety copy");
        QFile::remove(safetyFile);
        QCoreApplication::processEvents();
        return true;
    } catch (const dvError& failure) {
        if (dataMoved && !QFileInfo::exists(dataFile))
            QFile::rename(safetyFile, dataFile);
        if (QFileInfo::exists(dataFile) && step != QLatin1String("start")) {
            removeSideFiles(tempFile);
            QFile::remove(tempFile);
        }
        // A file another program has open ends it silently, as the engine's compaction does; a
        // company on a server says who holds it.
        if (failure.Number() != dvErr::PermissionDenied || step == QLatin1String("rebuild on the server"))
            ReportError(QStringLiteral("ReBuildDatabase"), failure.Description());
    }
    return false;
}

void daoUtils::CheckWhole(sqlite3* source)
{
    const QString damage = dbConnection::integrityFailure(source);
    if (!damage.isEmpty())
        throw dvError(dvErr::DamagedDatabase,
                      QStringLiteral("The company database %1 is damaged (%2): no backup was made from it, and the "
                                     "backups made before are kept.")
                          .arg(QString::fromUtf8(sqlite3_db_filename(source, "main")), damage),
                      QStringLiteral("daoUtils"));
}

namespace {

// Writes a copy through its scratch file beside the target (`write` fills it), hands the complete
// copy to beforeInPlace, and puts it in the target's place in one step: a failure anywhere
// leaves the old target whole and no scratch file.
void copyThroughPart(const QString& target, const std::function<void(const QString& part)>& write,
                     const std::function<void(const QString& copy)>& beforeInPlace)
{
    const QString partFile = target + QStringLiteral(".part");
    removeSideFiles(partFile);
    QFile::remove(partFile);
    try {
        write(partFile);
        if (beforeInPlace)
            beforeInPlace(partFile);
    } catch (...) {
        removeSideFiles(partFile);
        QFile::remove(partFile);
        throw;
    }
    // The complete copy replaces the old one in one step: a failure leaves the old one whole.
    removeSideFiles(target);
    if (::rename(QFile::encodeName(partFile).constData(), QFile::encodeName(target).constData()) != 0) {
        const int error = errno;
        QFile::remove(partFile);
        throw dvError(error == EACCES || error == EPERM || error == EBUSY ? dvErr::PermissionDenied
                                                                         : dvErr::PathFileAccess,
                      QStringLiteral("Cannot replace %1: %2").arg(target, QString::fromLocal8Bit(std::strerror(error))),
                      QStringLiteral("daoUtils"));
    }
}

} // namespace

void daoUtils::BackupDatabase(sqlite3* source, const QString& target, const QByteArray& key,
                              const std::function<void(const QString& copy)>& beforeInPlace, bool checked)
{
    // A damaged file would be copied over a good backup: the whole file is checked first.
    if (!checked)
        CheckWhole(source);
    copyThroughPart(
        target,
        [&](const QString& partFile) {
            RawDatabase copy;
            copy.open(partFile, key, true);
            sqlite3_backup* backup = sqlite3_backup_init(copy.handle(), "main", source, "main");
            if (!backup)
                copy.fail(sqlite3_errcode(copy.handle()), target);
            const int rc = sqlite3_backup_step(backup, -1);
            sqlite3_backup_finish(backup);
            if (rc != SQLITE_DONE)
                copy.fail(rc, target);
        },
        beforeInPlace);
}

void daoUtils::BackupDatabase(dbConnection& source, const QString& target, const QByteArray& key,
                              const std::function<void(const QString& copy)>& beforeInPlace, bool checked)
{
    if (source.storage() == dbStorage::File) {
        BackupDatabase(source.handle(), target, key, beforeInPlace, checked);
        return;
    }
    // A company on a server is copied into the file by the copier, in one moment of the
    // company, checked against it.
    copyThroughPart(
        target, [&](const QString& partFile) { clsCompanyCopy::ToFile(source, partFile, key); }, beforeInPlace);
}

void daoUtils::CopyDatabaseFile(const QString& source, const QString& target, const QByteArray& key)
{
    dbConnection from;
    from.openReadOnly(source, key);
    BackupDatabase(from.handle(), target, key);
}

void daoUtils::CheckDatabaseFile(const QString& file, const QByteArray& key)
{
    dbConnection database;
    database.openReadOnly(file, key);
    sqlite3_stmt* check = database.prepare(QStringLiteral("PRAGMA quick_check"));
    const int rc = sqlite3_step(check);
    const QString verdict =
        rc == SQLITE_ROW ? QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) : QString();
    sqlite3_finalize(check);
    if (rc != SQLITE_ROW)
        database.fail(rc, file);
    if (verdict != QLatin1String("ok"))
        throw dvError(dvErr::DamagedDatabase, QStringLiteral("The database %1 is damaged: %2").arg(file, verdict),
                      QStringLiteral("daoUtils"));
}

void daoUtils::TakeSoleUse(const QString& file, const QByteArray& key)
{
    if (!QFileInfo::exists(file))
        return;
    RawDatabase database;
    try {
        database.open(file, key, false);
        database.column(QStringLiteral("SELECT count(*) FROM sqlite_master"));
    } catch (const dvError&) {
        // Damaged or not this key's: nobody works in it, and its side files are no use.
        database.close();
        removeSideFiles(file);
        return;
    }
    sqlite3_busy_timeout(database.handle(), 200);
    // Leaving write-ahead logging needs the only connection to the file.
    QString mode;
    try {
        mode = database.column(QStringLiteral("PRAGMA journal_mode = DELETE")).value(0);
    } catch (const dvError&) {
    }
    if (mode.compare(QLatin1String("delete"), Qt::CaseInsensitive) != 0)
        throw dvError(dvErr::PermissionDenied,
                      QStringLiteral("The company database %1 is open in another program.").arg(file),
                      QStringLiteral("daoUtils"));
    database.close();
    removeSideFiles(file);
}
