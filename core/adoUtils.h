#pragma once
#include "clsSmartSQL.h"
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <memory>

class dbConnection;
class dbRecordset;
class clsError;
class clsInformation;

// The open company's database wrapper. One dbConnection serves the three connection kinds
// (0 client cursors, 1 data shape, 2 server cursors); ConnectString holds the database file's
// path, never the key, which comes from dbKeyProvider for the data directory.
//
// Failures never escape (except where noted): members give their empty result, keep the
// first failure's text in LastError and, for Execute and GetRS, ask Retry/Cancel on a lock
// conflict or report through clsError::ErrorHandler. A damaged table is reported by every
// member that reads, GetCount, GetMax and the like included.
class adoUtils
{
public:
    adoUtils();
    ~adoUtils();
    adoUtils(const adoUtils&) = delete;
    adoUtils& operator=(const adoUtils&) = delete;

    // The message box and error handler to report through; without them the wrapper uses
    // instances of its own (both classes keep no state of their own).
    void setServices(clsError* error, clsInformation* information);

    clsSmartSQL& SmartSQL() { return m_smartSQL; }

    QString ConnectString() const { return m_connectString; }
    void setConnectString(const QString& filePath) { m_connectString = filePath; }
    // The folder of Dovrane.key; empty: the folder above the company folder.
    QString DataDirectory() const;
    void setDataDirectory(const QString& folder) { m_dataDirectory = folder; }
    QString DBLocation();
    QString DBPath() const { return QString(); }
    QString DBName() const { return QString(); }
    QString LastError() const { return m_lastError; }
    void setLastError(const QString& text);
    QString LastSQL() const { return m_lastSQL; }
    void setLastSQL(const QString& text) { m_lastSQL = text; }
    // The built statement; the builder is reset on every read.
    QString MySQL();
    qint32 WinHandle() const { return m_winHandle; }
    void setWinHandle(qint32 handle) { m_winHandle = handle; }

    bool Connect(int ConnectType, qint32 wHandle = 0);
    // An open connection to the file of the next Connect: company creation hands over the
    // file it has just made, so that it is not opened a second time.
    void adoptConnection(std::shared_ptr<dbConnection> connection) { m_adopted = std::move(connection); }
    // The number and text of the failure of the last Connect that failed.
    long ConnectErrorNumber() const { return m_connectErrorNumber; }
    const QString& ConnectErrorText() const { return m_connectErrorText; }
    // The part that raised it (dbKeyProvider::FailureSource for the key file's).
    const QString& ConnectErrorSource() const { return m_connectErrorSource; }
    bool CloseAll();
    // The kind's connection as it stands (it may be closed); null when never connected, the
    // connection string is empty or the kind is not 0, 1 or 2.
    std::shared_ptr<dbConnection> GetConnection(int ConnectType) const;

    // `params` bind to the statement's ? markers in order.
    bool Execute(const QString& SQL, const QVariantList& params = {});
    // The rows the last action statement of Execute changed (as ADO's RecordsAffected); 0
    // after a failure.
    qint64 RecordsAffected() const { return m_recordsAffected; }
    qint32 ExecuteID(const QString& SQL);
    // Never null; a set that failed to open is not open.
    std::shared_ptr<dbRecordset> GetRS(const QString& SQL, int LockType = 1, int CursorType = 3,
                                       bool Disconnected = true, int ConnectType = 0);
    bool EmptyRS(const std::shared_ptr<dbRecordset>& oRS) const;
    bool EmptyRS(const dbRecordset* oRS) const;
    bool RefreshRS(const std::shared_ptr<dbRecordset>& oRS);
    bool CloseRS(std::shared_ptr<dbRecordset>& rs);
    // True or False when searched, an invalid QVariant when the set is empty or unreadable.
    QVariant Find(const std::shared_ptr<dbRecordset>& oRS, const QString& ThisField, const QVariant& ThisItem,
                  int Operator = 0);
    void ErrorClear() { m_lastError.clear(); }

    qint32 GetMax(const QString& TableName, const QString& FieldName, const QString& strWhereClause = QString());
    qint32 GetMin(const QString& TableName, const QString& FieldName, const QString& strWhereClause = QString());
    double GetSum(const QString& TableName, const QString& FieldName, const QString& WhereClause = QString());
    qint32 GetCount(const QString& TableName, const QString& WhereClause = QString());
    // Throws on failure, after rolling its transaction back.
    qint32 GetIncrement(const QString& TableName, const QString& FieldName, const QString& KeyField,
                        const QVariant& KeyID);

    // Record-set utilities.
    std::shared_ptr<dbRecordset> Clone(const std::shared_ptr<dbRecordset>& oRS, int LockType = -1);
    std::shared_ptr<dbRecordset> CloneFieldStructure(const std::shared_ptr<dbRecordset>& oRS);
    static QString ShapeCommand(const QString& tblParent, const QString& tblChild, const QString& fldParent,
                                const QString& fldChild, const QString& ordParent = QString(),
                                const QString& ordChild = QString(), const QString& WhereParent = QString(),
                                const QString& WhereChild = QString(), const QString& ParentFields = QString(),
                                const QString& ChildFields = QString(), int MaxRecords = 0, int SQLType = 0);
    std::shared_ptr<dbRecordset> DataShape(const QString& tblParent, const QString& tblChild, const QString& fldParent,
                                           const QString& fldChild, const QString& ordParent = QString(),
                                           const QString& ordChild = QString(), const QString& WhereParent = QString(),
                                           const QString& WhereChild = QString(),
                                           const QString& ParentFields = QString(),
                                           const QString& ChildFields = QString(), int MaxRecords = 0,
                                           int LockType = 1, int CursorType = 3, bool Disconnected = true);
    bool PutRS(const std::shared_ptr<dbRecordset>& oRS);
    // Throws when the file cannot be written.
    bool RS2XML(const std::shared_ptr<dbRecordset>& oRS, const QString& FullPath);
    std::shared_ptr<dbRecordset> XML2RS(const QString& FullPath);
    // Throws for a set that is not open or has no current row.
    QString RecordsetToHTML(const std::shared_ptr<dbRecordset>& oRS, const QString& TableAttribs,
                            const QString& NullValues = QString(), bool ShowFieldNames = true,
                            bool IncludeWhiteSpace = true);
    bool ImageLoad(void* oPictureControl, const std::shared_ptr<dbRecordset>& adoRS, const QString& sFieldName);
    bool ImageSave(void* oPictureControl, const std::shared_ptr<dbRecordset>& adoRS, const QString& sFieldName);
    QString Mask(int pDataType, const QVariant& pDataValue);
    bool Optimize(const std::shared_ptr<dbRecordset>& oRS, const QString& sField);
    // The columns of the company's tables (TABLE_NAME, COLUMN_NAME, ORDINAL_POSITION,
    // DATA_TYPE, CHARACTER_MAXIMUM_LENGTH, IS_NULLABLE); Criteria as ADO's column schema
    // restrictions (catalog, schema, table, column). Null when no connection can be made.
    std::shared_ptr<dbRecordset> Schema(int SchemaType, const QVariantList& Criteria = {});
    qint16 SQLBoolean(bool TrueFalse);
    static QString sqlEncode(const QVariant& sqlValue, bool Encapsulate = false);

private:
    bool IsSQLServer() const { return m_smartSQL.SQLType() == 1; }
    std::shared_ptr<dbConnection> GetOpenConnection(int ConnectType);
    qint32 singleValue(const QString& sql, bool* isNull = nullptr, double* asDouble = nullptr);
    int askRetry();
    void report(const QString& procedure);
    clsError& errorHandler();
    clsInformation& information();

    clsSmartSQL m_smartSQL;
    std::shared_ptr<dbConnection> m_connection;
    std::shared_ptr<dbConnection> m_adopted;
    bool m_kindCreated[3] = {false, false, false};
    QString m_connectString;
    QString m_dataDirectory;
    QString m_lastError;
    long m_connectErrorNumber = 0;
    QString m_connectErrorText;
    QString m_connectErrorSource;
    QString m_lastSQL;
    qint64 m_recordsAffected = 0;
    qint32 m_winHandle = 0;
    QString m_dbLocation;
    clsError* m_error = nullptr;
    clsInformation* m_information = nullptr;
    std::unique_ptr<clsError> m_ownError;
    std::unique_ptr<clsInformation> m_ownInformation;
};
