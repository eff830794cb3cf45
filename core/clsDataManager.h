#pragma once
#include <QObject>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>

class adoUtils;
class clsError;
class clsInformation;
class clsString;
class clsConstants;
class clsCompany;
class clsMaster;
class daoUtils;
class dbConnection;
class dbRecordset;
class clsSmartSQL;

// The one hub of the running program. Every window, record and report reaches the open
// company's database, the company object, the constants, formatting, messages and the
// error handler through it.
//
// The hub lives in core, below the company and master layers; the objects of those
// layers (the company object, the master look-ups) are handed to it at start-up, and
// shared_ptr lets it release them without knowing their full types here. What the hub
// needs from those layers (the working date, forgetting the signed-in user, the schema
// upgrade, the balance rebuilds, building a new company) it asks through hooks that the
// higher layers install; a hook that is not installed does nothing.
class clsDataManager : public QObject
{
    Q_OBJECT
public:
    // Steps that live in higher layers. Every member may stay empty.
    struct Hooks
    {
        // The company's working date as text ("CurrentDate" remembered at close).
        std::function<QString()> currentDate;
        // Forgets the signed-in user, the passwords and the company name, writes the
        // log-out record and sets the operation mode back to 0.
        std::function<void()> forgetCompany;
        // Puts the main window's working-year menu back to its first item.
        std::function<void()> resetYearMenu;
        // Whether the general settings ask for the dated copy at close.
        std::function<bool()> autoBackupEnabled;
        // Brings an opened database's schema up to the program's version.
        std::function<void()> updateDataBase;
        std::function<void()> rewriteBooks;
        std::function<void(long lngYearCode, bool bBalanceForward, bool bCreateNewBooks)> createNewYearBooks;
        // The name of the company open or being opened, for messages that must name it.
        std::function<QString()> companyName;
    };

    // Builds a new company's folder, database, keys and default rows (the company layer
    // supplies it, see SetCompanyCreator).
    using CompanyCreator =
        std::function<bool(clsDataManager& hub, const QString& strFinYearFrom, const QString& strBooksConmmingFrom)>;

    clsDataManager();
    ~clsDataManager() override;

    adoUtils& Ado() const { return *m_ado; }
    clsError& Error() const { return *m_error; }
    clsInformation& Information() const { return *m_information; }
    clsString& String1() const { return *m_string; }
    clsConstants& Constants() const { return *m_constants; }
    clsCompany& Company() const { return *m_company; }
    clsMaster& Master() const { return *m_master; }

    void setCompanyObject(std::shared_ptr<clsCompany> company) { m_company = std::move(company); }
    void setMasterObject(std::shared_ptr<clsMaster> master) { m_master = std::move(master); }
    bool hasCompanyObject() const { return m_company != nullptr; }
    bool hasMasterObject() const { return m_master != nullptr; }

    bool ConnectDB() const { return m_connectDB; }
    void setConnectDB(bool value) { m_connectDB = value; }
    const QString& CompanyCode() const { return m_companyCode; }
    void setCompanyCode(const QString& value) { m_companyCode = value; }
    // Full path of the open (or to be opened) company's Data.db.
    const QString& DataPath() const { return m_dataPath; }
    void setDataPath(const QString& value) { m_dataPath = value; }
    // The folder holding every company folder.
    const QString& DataDirectory() const { return m_dataDirectory; }
    void setDataDirectory(const QString& value) { m_dataDirectory = value; }

    Hooks& hooks() { return m_hooks; }

    // Sets DataDirectory and writes it as the one line of Path.vs in the program folder (a
    // relative path is taken from the program folder). A failure to write the file is thrown
    // to the caller.
    void SetDataDirectory(const QString& strDirectory);
    // The data directory as messages about it name it: the path and the file Path.vs it is
    // read from, on two lines.
    static QString DataDirectoryNamed(const QString& path);

    // Connects DataPath as the open company database. Any connection left open before is
    // closed first, so one company's connection is never reused for another.
    bool ConnectCompanyDataBase(bool bUpdateDB);
    // Closes the open company; the dated copy is made first when auto backup is on.
    void DisconnectCompanyDataBase();
    // Compacts the company database of strDataPath's folder (which must not be open).
    // True only when the compaction succeeded.
    bool ReBuildDatabase(const QString& strDataPath);
    // Creates the next free company folder with its database, keys and default rows, all
    // or nothing. True when every stage wrote what it must; the new company stays
    // connected then.
    bool CreateNewCompany(const QString& strFinYearFrom, const QString& strBooksConmmingFrom);

    // Sets one column. With `Value` given, strWhereClause is a column name compared with
    // it; without, strWhereClause is a condition written by the program itself. An empty
    // condition is refused (False) instead of changing every row.
    bool Update(const QString& strTableName, const QString& strFieldName, const QVariant& UpdateValue,
                const QString& strWhereClause, const std::optional<QVariant>& Value = std::nullopt);
    // Deletes the rows whose strFieldName equals DeleteValue, narrowed by strWhereClause
    // (a condition written by the program itself) when it is not empty.
    bool Delete(const QString& strTableName, const QString& strFieldName, const QVariant& DeleteValue,
                const QString& strWhereClause);
    // Stores a remembered value; a key pair without a row gets one.
    bool SaveEntryConfig(const QString& strConfigType, const QString& strConfigOn, const QString& strConfigValue);
    // The remembered value (a date comes back as "dd-mm-yyyy"); creates a missing row.
    QString GetEntryConfig(const QString& strConfigType, const QString& strConfigOn);

    void RewriteBooks();
    void CreateNewYearBooks(long lngYearCode, bool bBalanceForward, bool bCreateNewBooks);

    // The open company's database connection (null when no company is connected).
    dbConnection* CompanyConnection() const;
    // Closes the company connection without the closing steps of an opened company.
    void closeCompanyConnection();

    // The database-file utility, created on first need.
    daoUtils& Dao();
    bool hasDao() const { return m_dao != nullptr; }
    void releaseDao();

    // Raised with each stage text of company creation.
    void raiseCreating(const QString& text) { emit Creating(text); }

    // Process-wide: the company layer installs the routine that builds a new company.
    static void SetCompanyCreator(CompanyCreator creator);
    static bool HasCompanyCreator();

signals:
    void Creating(const QString& text);

private:
    void RemoveTempFiles();
    void EnsurePrintScript();
    bool MakeDatedBackup();

    // The hub's few uses of the database wrapper.
    bool dbOpen();
    bool dbConnect();
    void dbCloseAll();
    clsSmartSQL& dbBuilder();
    bool dbExecuteBuilt();
    std::shared_ptr<dbRecordset> dbQueryBuilt();

    std::unique_ptr<adoUtils> m_ado;
    std::unique_ptr<clsError> m_error;
    std::unique_ptr<clsInformation> m_information;
    std::unique_ptr<clsString> m_string;
    std::unique_ptr<clsConstants> m_constants;
    std::shared_ptr<clsCompany> m_company;
    std::shared_ptr<clsMaster> m_master;
    std::unique_ptr<daoUtils> m_dao;

    bool m_connectDB = false;
    QString m_companyCode;
    QString m_dataPath;
    QString m_dataDirectory;
    Hooks m_hooks;
};

// The program's hub. Assigned only after the hub's construction has finished.
clsDataManager& DataManager();
bool HasDataManager();
void SetDataManager(clsDataManager* hub);
