#include "daoUtils.h"
#include "db/dbCommitMark.h"

#include "clsCompanyCopy.h"
#include "clsCompanyLocation.h"
#include "clsInformation.h"
#include "db/dbCatalog.h"
#include "db/dbConnection.h"
#include "db/dbFileServices.h"
#include "db/dbKeyProvider.h"
#include "db/dbTypes.h"
#include "dvError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

const QString kDataFile = QStringLiteral("Data.db");
const QString kTempFile = QStringLiteral("Temp.db");
const QString kSafetyFile = QStringLiteral("Data.bak");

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
            // never written into. It is unfinished work of its own until the creation is whole
            // (modCreateCompany::PublishNewCompany): a creation killed before then leaves it to
            // the next creation or listing of the server's companies to take away.
            const dbServerAddress address = location.ServerAddress();
            database->createServerCompany(address, address.schema);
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
        dbFileServices::RemoveSideFiles(tempFile);
        if (!removeIfExists(tempFile) || !removeIfExists(safetyFile))
            throw dvError(dvErr::PathFileAccess, QStringLiteral("Path/File access error"), QStringLiteral("daoUtils"));
        QCoreApplication::processEvents();

        step = QStringLiteral("compact");
        dbFileServices::Compact(dataFile, tempFile, clsCompanyLocation::OfFile(dataFile).Key());
        dbFileServices::RemoveSideFiles(dataFile);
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
            dbFileServices::RemoveSideFiles(tempFile);
            QFile::remove(tempFile);
        }
        // A file another program has open ends it silently, as the engine's compaction does; a
        // company on a server says who holds it.
        if (failure.Number() != dvErr::PermissionDenied || step == QLatin1String("rebuild on the server"))
            ReportError(QStringLiteral("ReBuildDatabase"), failure.Description());
    }
    return false;
}

void daoUtils::CheckWhole(dbConnection& source)
{
    dbFileServices::RefuseDamaged(source);
}

namespace {

// Writes a copy through its scratch file beside the target (`write` fills it), hands the complete
// copy to beforeInPlace, and puts it in the target's place in one step: a failure anywhere
// leaves the old target whole and no scratch file.
void copyThroughPart(const QString& target, const std::function<void(const QString& part)>& write,
                     const std::function<void(const QString& copy)>& beforeInPlace)
{
    const QString partFile = target + QStringLiteral(".part");
    dbFileServices::RemoveSideFiles(partFile);
    QFile::remove(partFile);
    try {
        write(partFile);
        if (beforeInPlace)
            beforeInPlace(partFile);
    } catch (...) {
        dbFileServices::RemoveSideFiles(partFile);
        QFile::remove(partFile);
        throw;
    }
    // The complete copy replaces the old one in one step: a failure leaves the old one whole.
    dbFileServices::RemoveSideFiles(target);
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

void daoUtils::BackupDatabase(dbConnection& source, const QString& target, const QByteArray& key,
                              const std::function<void(const QString& copy)>& beforeInPlace, bool checked)
{
    if (source.storage() == dbStorage::File) {
        // A damaged file would be copied over a good backup: the whole file is checked first.
        if (!checked)
            CheckWhole(source);
        copyThroughPart(
            target, [&](const QString& partFile) { dbFileServices::CopyInto(source, partFile, key, target); },
            beforeInPlace);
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
    BackupDatabase(from, target, key);
}

void daoUtils::CheckDatabaseFile(const QString& file, const QByteArray& key)
{
    dbFileServices::CheckFile(file, key);
}

void daoUtils::TakeSoleUse(const QString& file, const QByteArray& key)
{
    dbFileServices::TakeSoleUse(file, key);
}
