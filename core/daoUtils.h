#pragma once
#include <functional>
#include "db/dbTypes.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <vector>

class clsInformation;
class dbConnection;

// File-level services of the database engine that the company connection does not offer:
// creating a new encrypted company database file, defining its tables column by column,
// compacting a database file in place and taking a consistent copy of an open one.
class daoUtils
{
public:
    // The engine's field-type numbers AddField takes.
    enum FieldType { dbBoolean = 1, dbInteger = 3, dbLong = 4, dbDouble = 7, dbDate = 8, dbText = 10, dbMemo = 12 };

    // Failures are shown through `information` (none: not shown).
    explicit daoUtils(clsInformation* information = nullptr);
    ~daoUtils();
    daoUtils(const daoUtils&) = delete;
    daoUtils& operator=(const daoUtils&) = delete;

    // Creates the database file with the installation's key (kept in the data directory,
    // the folder above the company folder) and keeps it open for the table definitions.
    // Null when this object already holds a database, the file exists, or creation failed.
    dbConnection* CreateNewDataFile(const QString& FilePath);
    // The database made by CreateNewDataFile (null when none).
    dbConnection* Database() const { return m_database.get(); }
    // Gives up the database made by CreateNewDataFile, still open, to a new owner.
    std::shared_ptr<dbConnection> TakeDatabase() { return std::move(m_database); }

    // The column AddField defines for a field type (an unknown type as the engine would).
    static dbColumnDef FieldDefinition(const QString& FieldName, int dtDataType, int iSize);

    void AddTable(const QString& TableName);
    void AddField(const QString& FieldName, int dtDataType, int iSize);
    // Creates the pending table with the queued columns; True when it was created. Only
    // success empties the queue.
    bool ExecuteTableDef();

    // Compacts the company database (Data.db) in the folder of strDataPath through
    // Temp.db, keeping Data.bak until the new file is in place. True only on success; on
    // failure a readable Data.db stays. A database still open elsewhere ends it silently.
    bool ReBuildDatabase(const QString& strDataPath);

    // A consistent copy of the open company `source` into the file `target`, encrypted with `key`:
    // a file company copied as it stood at one moment, a company on a server copied into the
    // file by clsCompanyCopy (one moment of the company, the copy checked against it). An
    // existing target is replaced only once the new copy is complete; `beforeInPlace` is given
    // the complete copy (its scratch file) just before. A file company is checked whole first
    // (CheckWhole) unless the caller has.
    static void BackupDatabase(dbConnection& source, const QString& target, const QByteArray& key,
                               const std::function<void(const QString& copy)>& beforeInPlace = {},
                               bool checked = false);
    // Refuses (DamagedDatabase) an open database that is damaged anywhere: no copy is made of it.
    static void CheckWhole(dbConnection& source);
    // The same copy of a database file that no connection of this program holds (a closed
    // company, a dated copy), read without changing it.
    static void CopyDatabaseFile(const QString& source, const QString& target, const QByteArray& key);
    // Opens the file read-only with the key and runs SQLite's quick check: throws when the
    // file does not open or shows damage.
    static void CheckDatabaseFile(const QString& file, const QByteArray& key);
    // Makes this program the file's only user and folds its write-ahead log into it, so that
    // no side file is left beside it. Throws PermissionDenied when another program has the
    // file open; a file that is missing or does not open with the key is left as it is.
    static void TakeSoleUse(const QString& file, const QByteArray& key);


private:
    void ClearTableDef();
    void ReportError(const QString& strFunctionName, const QString& reason);

    clsInformation* m_information;
    std::shared_ptr<dbConnection> m_database;
    QString m_tableName;
    std::vector<QString> m_fieldNames;
    std::vector<int> m_fieldTypes;
    std::vector<int> m_fieldSizes;
};
