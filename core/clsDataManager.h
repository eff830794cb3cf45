#pragma once
#include "clsCompanyLocation.h"
#include "db/dbCommitMark.h"
#include "db/dbConnection.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class adoUtils;
class clsError;
class clsInformation;
class clsString;
class clsConstants;
class IOpenCompany;
class daoUtils;
class dbConnection;
class dbRecordset;
class clsSmartSQL;
class clsWholeFileCheck;

// The one hub of the running program. Every window, record and report reaches the open
// company's database, the company object, the constants, formatting, messages and the
// error handler through it.
//
// The hub lives in core, below the company layer. The company object is handed to it and
// seen from here as the open company (IOpenCompany): the working date, forgetting the
// signed-in user, the quantity decimals and the like. The steps that higher layers carry
// out for the hub (the schema upgrade, the balance rebuilds, building a new company) are
// registered by those layers; a step that is not registered does nothing.
class clsDataManager : public QObject
{
    Q_OBJECT
public:
    // Steps that live in higher layers. Every member may stay empty.
    struct Hooks
    {
        // Brings an opened database's schema up to the program's version.
        std::function<void()> updateDataBase;
        std::function<void()> rewriteBooks;
        // The carry forward as a whole job (see CreateNewYearBooks): true when it was written.
        std::function<bool(long lngYearCode, bool bBalanceForward, bool bCreateNewBooks,
                           const std::function<void(dbConnection&)>& alsoWrite)>
            createNewYearBooks;
    };

    // Builds a new company's folder, database, keys and default rows (the company layer
    // supplies it, see SetCompanyCreator).
    // With a server place the company is made there (its password, when given, kept beside
    // the data directory's key), else as a database file.
    using CompanyCreator =
        std::function<bool(clsDataManager& hub, const QString& strFinYearFrom, const QString& strBooksConmmingFrom,
                           const std::optional<clsServerPlace>& server, const QByteArray& password)>;

    clsDataManager();
    ~clsDataManager() override;

    adoUtils& Ado() const { return *m_ado; }
    clsError& Error() const { return *m_error; }
    clsInformation& Information() const { return *m_information; }
    clsString& String1() const { return *m_string; }
    clsConstants& Constants() const { return *m_constants; }
    // The open company (the company layer's OpenCompany() gives it with its full type).
    IOpenCompany& Company() const { return *m_company; }
    void setCompanyObject(std::shared_ptr<IOpenCompany> company);
    bool hasCompanyObject() const { return m_company != nullptr; }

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

    // The database paths of the companies chosen for the reports over several companies
    // (the company selection of F3); empty at start.
    QStringList& SelectedCompanies() { return m_selectedCompanies; }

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
    // What a part of the program lets go when the open company closes (logins and connections
    // it kept while the company was open), by the part's name: set again under the same name,
    // it replaces the one before. Each runs once the company's connection has closed.
    void SetCompanyClosedNotice(const QString& name, std::function<void()> notice);
    // Compacts the company database of strDataPath's folder (which must not be open).
    // True only when the compaction succeeded.
    bool ReBuildDatabase(const QString& strDataPath);
    // Creates the next free company folder with its database, keys and default rows, all
    // or nothing. True when every stage wrote what it must; the new company stays
    // connected then. With `server`, the company's tables are made in the schema of the
    // server's database it names (a schema that holds a company already is refused).
    bool CreateNewCompany(const QString& strFinYearFrom, const QString& strBooksConmmingFrom,
                          const std::optional<clsServerPlace>& server = std::nullopt,
                          const QByteArray& password = {});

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
    // Several remembered values at once (type, on, value), all of them or none: one statement
    // reads the pairs' rows, and only a pair whose value changed, or that has no row yet, is
    // written. Inside a group transaction they are part of it.
    struct EntryConfigValue
    {
        QString type;
        QString on;
        QString value;
    };
    bool SaveEntryConfigs(const std::vector<EntryConfigValue>& values);
    // The same on the given connection, throwing what fails instead of telling it.
    static void WriteEntryConfigs(dbConnection& db, const std::vector<EntryConfigValue>& values);
    // The remembered value (a date comes back as "dd-mm-yyyy"); creates a missing row.
    QString GetEntryConfig(const QString& strConfigType, const QString& strConfigOn);

    void RewriteBooks();
    // Creates the new year's rows and carries the working year's balances into it (the books'
    // hook), together with what alsoWrite writes (the year end's new year and working year):
    // all of it or none, as one WriteWhole. True when it was written.
    bool CreateNewYearBooks(long lngYearCode, bool bBalanceForward, bool bCreateNewBooks,
                            const std::function<void(dbConnection&)>& alsoWrite = {});
    // Runs a job of many writes on the company as one change, whole or not at all: the company
    // is taken for the whole job (BEGIN IMMEDIATE), so that no other copy's save comes between
    // its steps. While another copy holds it the user is asked Retry or Cancel before anything
    // is written, as a save asks; any other failure rolls every step back and is told, followed
    // by notDone (what was not done) and that nothing was changed. True when it was written.
    bool WriteWhole(const QString& strModuleName, const QString& strFunctionName, const QString& notDone,
                    const std::function<void(dbConnection&)>& job);
    // "<notDone>" and that nothing was changed, as told after a whole job failed.
    static QString NothingChangedNotice(const QString& notDone);

    // Starts the check of the whole connected company file (every page, every index against
    // its table, and what the company's rows must agree on), on a connection and a thread of
    // its own: the user works on meanwhile. Damage found is told at once, with what to do, as
    // any damage met is told (once; what was found goes to Error.log). Closing the company
    // stops a check still running.
    void StartWholeFileCheck();
    // Whether the check started last has not yet told its result.
    bool WholeFileCheckRunning() const;
    // Whether the check of the company connected last found it damaged: no dated backup is
    // made of it, so the backups taken before stay the newest.
    bool WholeFileCheckFoundDamage() const { return m_damageFound; }
    // Whether the connected company is opened for the user's work: its whole-file check was
    // started (a connection made to upgrade, log in or copy is not).
    bool CompanyOpenedForWork() const { return m_opened && m_connectDB; }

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

    // Copies the open company into a new backup folder beside it, named with the date and time
    // (closing does this when automatic backup is on); no backup is written over. A damaged or
    // unwritable file is refused with an error.
    bool MakeDatedBackup();
    // Says what was removed or put right of what a restore, a backup or a compaction of the
    // company (DataPath) cut short left (see clsCompanyLocation::RemoveLeftovers), if anything.
    void TellLeftovers(const QStringList& removed);

signals:
    void Creating(const QString& text);

private:
    std::map<QString, std::function<void()>> m_companyClosedNotices;

    // How many saves the company's mark counts that its file lacks (see dbCommitMark); with
    // `asking` they are told and the user asked whether to open the company as it is: -1 for No.
    // The file's count is read on the company's connection when it is open, else on its own.
    qint64 MissingSaves(bool asking, const dbCommitMark::Mark& mark);
    // A mark of the company's commits that cannot be written is told: at once when opening for
    // work, and after the first save whose mark fails.
    void WatchCommitMark(bool opening);
    // A company that counted its saves found without a mark (or with one that cannot be read)
    // is told, at the opening for work, that whether saves are missing cannot be told; the mark
    // is the one read as the opening began.
    void TellLostMark(const dbCommitMark::Mark& mark);
    void RemoveTempFiles();
    void EnsurePrintScript();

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
    std::shared_ptr<IOpenCompany> m_company;
    std::unique_ptr<daoUtils> m_dao;
    std::unique_ptr<clsWholeFileCheck> m_fileCheck;

    bool m_connectDB = false;
    bool m_damageFound = false;
    bool m_opened = false;
    QString m_companyCode;
    QString m_dataPath;
    QString m_dataDirectory;
    QStringList m_selectedCompanies;
    Hooks m_hooks;
};

// The program's hub. Assigned only after the hub's construction has finished.
clsDataManager& DataManager();
// While it lives, one moment of the open company's books for the whole reading of a report (a
// fill, a refresh, a print), whatever other computers or copies save meanwhile: nothing when no
// company is open; inside a save the reads are the save's own.
dbConnection::ReadMoment BooksMoment();
bool HasDataManager();
void SetDataManager(clsDataManager* hub);
