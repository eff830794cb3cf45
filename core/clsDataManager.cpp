#include "clsDataManager.h"
#include "db/dbValue.h"

#include "clsBackupFolder.h"

#include "clsCompanyLocation.h"
#include "IOpenCompany.h"
#include "ProgramFolder.h"
#include "adoUtils.h"
#include "clsConstants.h"
#include "clsError.h"
#include "clsInformation.h"
#include "clsString.h"
#include "clsWholeFileCheck.h"
#include "daoUtils.h"
#include "dvError.h"
#include "modBusy.h"
#include "clsSmartSQL.h"
#include "db/dbCommitMark.h"
#include "db/dbConnection.h"
#include "db/dbFileCheck.h"
#include "db/dbGroupTransaction.h"
#include "db/dbKeyProvider.h"
#include "db/dbRecordset.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>


namespace {

clsDataManager* g_hub = nullptr;

clsDataManager::CompanyCreator& companyCreator()
{
    static clsDataManager::CompanyCreator creator;
    return creator;
}

const char* const kModule = "clsDataManager";

bool isEmpty(const std::shared_ptr<dbRecordset>& rs)
{
    return !rs || rs->State() == 0 || rs->isEOF();
}

// Whether a read gave its rows, none included; a read that failed gives a set never opened.
bool readable(const std::shared_ptr<dbRecordset>& rs)
{
    return rs && rs->State() != 0;
}

} // namespace

void clsDataManager::setCompanyObject(std::shared_ptr<IOpenCompany> company)
{
    m_company = std::move(company);
    // The hub's own services read the company it holds, for as long as it holds it.
    const IOpenCompany* c = m_company.get();
    if (!c) {
        m_string->setQtyDecimalPlaceSource(nullptr);
        m_constants->setFieldLookup(nullptr);
        m_constants->setFieldsLookup(nullptr);
        return;
    }
    m_string->setQtyDecimalPlaceSource([c] { return c->QtyDecimalPlace(); });
    m_constants->setFieldLookup([c](const QString& table, const QString& field, const QString& criterion) {
        return c->ReadField(table, field, criterion);
    });
    m_constants->setFieldsLookup([c](const QString& table, const QString& keyField, const QString& field,
                                     const std::vector<qint64>& keys) { return c->ReadFields(table, keyField, field, keys); });
}

clsDataManager::clsDataManager()
{
    m_ado = std::make_unique<adoUtils>();
    m_error = std::make_unique<clsError>();
    m_information = std::make_unique<clsInformation>();
    m_ado->setServices(m_error.get(), m_information.get());
    m_string = std::make_unique<clsString>();
    m_constants = std::make_unique<clsConstants>();
}

clsDataManager::~clsDataManager()
{
    if (g_hub == this)
        g_hub = nullptr;
    m_fileCheck.reset();
    // Released in the order of creation, as the services were made.
    m_ado.reset();
    m_error.reset();
    m_information.reset();
    m_string.reset();
    m_constants.reset();
    m_company.reset();
    m_dao.reset();
}

QString clsDataManager::DataDirectoryNamed(const QString& path)
{
    return (path.isEmpty() ? QStringLiteral("(no path)") : path) +
           QStringLiteral("\r\n(the data directory named in %1)").arg(ProgramFolder::file(QStringLiteral("Path.vs")));
}

void clsDataManager::SetDataDirectory(const QString& strDirectory)
{
    m_dataDirectory = ProgramFolder::resolvePath(strDirectory);
    QSaveFile file(ProgramFolder::file(QStringLiteral("Path.vs")));
    if (!file.open(QIODevice::WriteOnly))
        throw dvError(dvErr::PathFileAccess, file.errorString(), QStringLiteral("SetDataDirectory"));
    file.write(strDirectory.toUtf8());
    file.write("\r\n");
    if (!file.commit())
        throw dvError(dvErr::PathFileAccess, file.errorString(), QStringLiteral("SetDataDirectory"));
}

void clsDataManager::RemoveTempFiles()
{
    QDir folder(ProgramFolder::path());
    // The print files, and what a print cut short inside its close left of one: the whole print
    // under its name and six letters (clsPrintFile), never given its name.
    const QStringList files = folder.entryList({QStringLiteral("*.tmp"), QStringLiteral("*.tmp.??????")},
                                               QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString& name : files)
        folder.remove(name); // a file that cannot be removed stays until the next time
}

void clsDataManager::EnsurePrintScript()
{
    const QString path = ProgramFolder::file(QStringLiteral("Print.sh"));
    if (const QFileInfo kept(path); kept.exists()) {
        // One an earlier build wrote under the user's umask, or the user made: another user
        // cannot put commands in it (the user's own changes stay).
        const QFileDevice::Permissions others = QFileDevice::WriteGroup | QFileDevice::WriteOther;
        if (kept.isFile() && !kept.isSymLink() && (kept.permissions() & others))
            QFile::setPermissions(path, kept.permissions() & ~others);
        return;
    }
    // The program runs it to print: the user's alone to change, whatever the umask.
    constexpr QFileDevice::Permissions ownerOnly =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadUser |
        QFileDevice::WriteUser | QFileDevice::ExeUser;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, ownerOnly))
        return;
    if (!file.setPermissions(ownerOnly) || file.write("lp -o raw \"$1\"\n") < 0) {
        file.close();
        file.remove();
        return;
    }
    file.close();
}

bool clsDataManager::ReBuildDatabase(const QString& strDataPath)
{
    ShowBusy(QStringLiteral("Compacting DataBase ..."));
    const bool done = Dao().ReBuildDatabase(strDataPath);
    HideBusy();
    return done;
}

bool clsDataManager::CreateNewCompany(const QString& strFinYearFrom, const QString& strBooksConmmingFrom,
                                      const std::optional<clsServerPlace>& server, const QByteArray& password)
{
    const CompanyCreator& creator = companyCreator();
    if (!creator) {
        Error().ErrorHandler(kModule, QStringLiteral("CreateNewCompany"), dvErr::ObjectNotSet,
                             QStringLiteral("Company creation is not available"));
        return false;
    }
    return creator(*this, strFinYearFrom, strBooksConmmingFrom, server, password);
}

void clsDataManager::RewriteBooks()
{
    if (m_hooks.rewriteBooks)
        m_hooks.rewriteBooks();
}

bool clsDataManager::CreateNewYearBooks(long lngYearCode, bool bBalanceForward, bool bCreateNewBooks,
                                        const std::function<void(dbConnection&)>& alsoWrite)
{
    if (m_hooks.createNewYearBooks)
        return m_hooks.createNewYearBooks(lngYearCode, bBalanceForward, bCreateNewBooks, alsoWrite);
    // Without the books only the rest is written, as the whole job would write it.
    if (!alsoWrite)
        return true;
    return WriteWhole(kModule, QStringLiteral("CreateNewYearBooks"), QStringLiteral("The New Year Was Not Created."),
                      alsoWrite);
}

QString clsDataManager::NothingChangedNotice(const QString& notDone)
{
    return notDone + QStringLiteral("\r\nNothing was changed.");
}

bool clsDataManager::WriteWhole(const QString& strModuleName, const QString& strFunctionName,
                                const QString& notDone, const std::function<void(dbConnection&)>& job)
{
    bool done = false;
    try {
        dbConnection* db = CompanyConnection();
        if (!db)
            throw dvError(dvErr::ObjectNotSet, QStringLiteral("No company is open"), kModule);
        // Begun again from the start on Retry: a lock is met only by the first statement, as
        // the job holds the company from then on.
        done = clsError::RetryOnLock([&] {
            // The steps join the job's one transaction: each of them a savepoint would copy the
            // pages it writes into a journal for nothing.
            dbGroupTransaction group(*db, dbGroupTransaction::Nested::Joined);
            job(*db);
            group.commit();
            return true;
        });
    } catch (...) {
        Error().ErrorHandler(strModuleName, strFunctionName);
        if (!notDone.isEmpty())
            Information().Message(NothingChangedNotice(notDone), clsInformation::IconStop, clsInformation::StyleOk);
    }
    HideBusy();
    return done;
}

daoUtils& clsDataManager::Dao()
{
    if (!m_dao)
        m_dao = std::make_unique<daoUtils>(m_information.get());
    return *m_dao;
}

void clsDataManager::releaseDao()
{
    m_dao.reset();
}

void clsDataManager::SetCompanyCreator(CompanyCreator creator)
{
    companyCreator() = std::move(creator);
}

bool clsDataManager::HasCompanyCreator()
{
    return static_cast<bool>(companyCreator());
}

namespace {

// A remembered value that reads as a date (day first, or as stored from a date value).
QDate entryConfigDate(const QString& value)
{
    static const QRegularExpression dayFirst(
        QStringLiteral("^(\\d{1,2})[/\\-.](\\d{1,2})[/\\-.](\\d{2}|\\d{4})(?:\\s+\\d{1,2}:\\d{2}(?::\\d{2})?(?:\\s*[AaPp][Mm])?)?$"));
    static const QRegularExpression isoDate(
        QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})(?:[ T]\\d{2}:\\d{2}(?::\\d{2})?)?$"));
    QRegularExpressionMatch match = dayFirst.match(value);
    if (match.hasMatch()) {
        int year = match.captured(3).toInt();
        if (match.captured(3).size() == 2)
            year += year < 30 ? 2000 : 1900;
        return QDate(year, match.captured(2).toInt(), match.captured(1).toInt());
    }
    match = isoDate.match(value);
    if (match.hasMatch())
        return QDate(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
    return QDate();
}

// The failure of a connection whose key does not open the file (the database layer's number).
constexpr long kWrongKey = -2147217843;

} // namespace

void clsDataManager::closeCompanyConnection()
{
    dbCloseAll();
    m_connectDB = false;
}

bool clsDataManager::ConnectCompanyDataBase(bool bUpdateDB)
{
    m_connectDB = false;
    try {
        RemoveTempFiles();
        EnsurePrintScript();
        // Never reuse a connection that belongs to another company.
        dbCloseAll();
        Error().ForgetToldFailures();
        m_damageFound = false;
        // A missing file is not created here: only company creation makes database files. A
        // company kept on a server is there when its folder names its place; the server keeps
        // its own log, so the commit mark and the file's checks below are the file's alone.
        const clsCompanyLocation location = clsCompanyLocation::OfFile(m_dataPath);
        bool onServer = !m_dataPath.isEmpty() && location.OnServer();
        const bool present = !m_dataPath.isEmpty() && (onServer || QFileInfo(m_dataPath).isFile());
        // A restore or a compaction killed half-way left its full-size scratch copy beside the
        // database; nothing will finish it.
        // On a server, the unfinished copies it holds are looked for once the company's own
        // connection is open, and told with these; a file company has one on a server only
        // when a move of it there was cut short, looked for through the move's note.
        QStringList leftovers = present ? location.RemoveFolderLeftovers() : QStringList();
        if (!onServer) {
            if (present)
                leftovers << location.RemoveServerLeftovers(nullptr);
            // A move stopped after its copy became the company was finished by them: the company
            // is opened on its server, and its leftovers there are told with these.
            onServer = location.OnServer();
            if (!onServer)
                TellLeftovers(leftovers);
        }
        // Saves that only the log beside the file held, lost with it, are told before anything
        // is written: the opening for work asks whether to go on with the company as it is.
        // The mark first, then the file: a commit made meanwhile by another copy of the program
        // leaves the file ahead of the mark read, never behind it.
        const dbCommitMark::Mark mark = present && !onServer ? dbCommitMark::Read(m_dataPath) : dbCommitMark::Mark();
        // A log beside the file is left as it is until the answer: the company's connection,
        // closed on a No, would copy what it holds into the file. Without one, that connection
        // reads the count once it is open, before anything is written, and its close leaves the
        // files as they were; no second connection is opened for it.
        const bool logBeside = present && QFileInfo::exists(m_dataPath + QStringLiteral("-wal"));
        qint64 missing = logBeside ? MissingSaves(bUpdateDB, mark) : 0;
        if (missing < 0)
            return false;
        m_connectDB = present && dbOpen();
        if (onServer) {
            if (m_connectDB)
                leftovers << location.RemoveServerLeftovers(CompanyConnection());
            TellLeftovers(leftovers);
        }
        if (!m_connectDB) {
            dbCloseAll();
            if (present && m_ado->ConnectErrorNumber() == dvErr::DamagedDatabase) {
                Error().ErrorHandler(kModule, QStringLiteral("ConnectCompanyDataBase"), dvErr::DamagedDatabase,
                                     m_ado->ConnectErrorText());
                return false;
            }
            // Opening writes the index of the file's log beside it: a full disk is named, and
            // what to do, as a save names it.
            if (present && m_ado->ConnectErrorNumber() == dvErr::DiskFull) {
                Information().Message(
                    QStringLiteral(
                        "The disk holding the folder %1 is full: the company cannot be opened, as opening "
                        "it writes beside its file.\r\nFree some space on that disk and try again.")
                        .arg(QDir::toNativeSeparators(QFileInfo(m_dataPath).absolutePath())),
                    clsInformation::IconStop, clsInformation::StyleOk);
                return false;
            }
            // A server that cannot be reached, a refused sign-in, a missing company: in the
            // server's words.
            if (onServer && !m_ado->ConnectErrorText().isEmpty()) {
                Information().Message(m_ado->ConnectErrorText(), clsInformation::IconStop, clsInformation::StyleOk);
                return false;
            }
            // A wrong, missing, cut or unreadable key says what the company list says of it: the
            // key file, the folder and what to put back.
            const long number = m_ado->ConnectErrorNumber();
            const bool keyFailure = number == kWrongKey || number == dvErr::FileNotFound
                                    || m_ado->ConnectErrorSource() == QLatin1String(dbKeyProvider::FailureSource);
            if (present && keyFailure && !m_ado->ConnectErrorText().isEmpty()) {
                Information().Message(m_ado->ConnectErrorText(), clsInformation::IconStop, clsInformation::StyleOk);
                return false;
            }
            Information().Message(QStringLiteral("Company Database not Connecting due to some Reason\n"
                                                 "Please try to login again"),
                                  clsInformation::IconStop, clsInformation::StyleOk);
            return false;
        }
        if (!logBeside)
            missing = MissingSaves(bUpdateDB, mark);
        if (missing < 0) {
            dbCloseAll();
            m_connectDB = false;
            return false;
        }
        if (bUpdateDB && !onServer)
            TellLostMark(mark);
        // Behind its mark, a company is marked again only once the user takes it as it is.
        if (!onServer && (missing == 0 || bUpdateDB)) {
            CompanyConnection()->markCommits(mark.valid ? mark.count : -1);
            WatchCommitMark(bUpdateDB);
        }
        if (missing > 0)
            m_damageFound = true;
        // A company that could not be brought up to date is not opened half upgraded.
        if (bUpdateDB && m_company && !m_company->UpdateDataBase()) {
            dbCloseAll();
            m_connectDB = false;
            HideBusy();
            return false;
        }
        // Said once here: the writes of the login, the settings and the closing would each fail.
        if (!onServer && !dbFileCheck::Writable(m_dataPath))
            Error().ErrorHandler(kModule, QStringLiteral("ConnectCompanyDataBase"), dvErr::ReadOnlyDatabase,
                                 dbFileCheck::ReadOnlyNotice(m_dataPath));
        if (bUpdateDB && m_hooks.updateDataBase)
            m_hooks.updateDataBase();
        HideBusy();
        return true;
    } catch (...) {
        HideBusy();
        Error().ErrorHandler(kModule, QStringLiteral("ConnectCompanyDataBase"));
    }
    return false;
}

qint64 clsDataManager::MissingSaves(bool asking, const dbCommitMark::Mark& mark)
{
    if (!mark.valid)
        return 0;
    qint64 held = 0;
    try {
        dbConnection* open = m_connectDB ? CompanyConnection() : nullptr;
        held = open ? open->commitCount()
                    : dbConnection::commitCountOf(m_dataPath, clsCompanyLocation::OfFile(m_dataPath).Key());
    } catch (const dvError&) {
        return 0; // a file that does not open is told by the opening itself
    }
    if (held >= mark.count)
        return 0;
    if (!asking)
        return mark.count - held;
    const QString newest = clsError::NewestBackup(QFileInfo(m_dataPath).absolutePath());
    const QString notice =
        dbCommitMark::MissingNotice(m_dataPath, mark, held) + QStringLiteral("\r\n") +
        (newest.isEmpty() ? QStringLiteral("Restore the company from a backup (Company > Restore), or enter again what "
                                           "is missing.")
                          : QStringLiteral("Restore the company from its backup of %1 (Company > Restore), or enter "
                                           "again what is missing.")
                                .arg(newest)) +
        QStringLiteral("\r\nDo You Want Open The Company As It Is ???");
    HideBusy();
    Error().Log(kModule, QStringLiteral("ConnectCompanyDataBase"), dvErr::DamagedDatabase,
                dbCommitMark::MissingNotice(m_dataPath, mark, held));
    if (Information().Message(notice, clsInformation::IconStop, clsInformation::StyleYesNo) != 0)
        return -1;
    return mark.count - held;
}

void clsDataManager::TellLostMark(const dbCommitMark::Mark& mark)
{
    // A file that counted its saves kept its mark beside it: without one nothing tells whether
    // saves went with the log, and the opening says so rather than nothing.
    dbConnection* db = CompanyConnection();
    if (!db || mark.valid || db->commitCount() == 0)
        return;
    const QString newest = clsError::NewestBackup(QFileInfo(m_dataPath).absolutePath());
    HideBusy();
    Information().Message(
        dbCommitMark::LostNotice(m_dataPath) + QStringLiteral("\r\n") +
            (newest.isEmpty()
                 ? QStringLiteral("Look through the last vouchers entered; if any is missing, enter it again or restore "
                                  "the company from a backup (Company > Restore).")
                 : QStringLiteral("Look through the last vouchers entered; if any is missing, enter it again or restore "
                                  "the company from its backup of %1 (Company > Restore).")
                       .arg(newest)),
        clsInformation::IconWarning, clsInformation::StyleOk);
}

void clsDataManager::TellLeftovers(const QStringList& removed)
{
    if (removed.isEmpty())
        return;
    HideBusy();
    Information().Message(clsCompanyLocation::OfFile(m_dataPath).LeftoversNotice(removed), clsInformation::IconWarning,
                          clsInformation::StyleOk);
}

void clsDataManager::WatchCommitMark(bool opening)
{
    dbConnection* db = CompanyConnection();
    // A file that cannot be written at all is told as such, once, by the opening.
    if (!db || !db->marksCommits() || !dbFileCheck::Writable(m_dataPath))
        return;
    const QString file = m_dataPath;
    const auto tell = [this, file](int error) {
        Error().ErrorHandler(kModule, QStringLiteral("ConnectCompanyDataBase"), dvErr::ReadOnlyDatabase,
                             dbCommitMark::UnwritableNotice(file, error));
    };
    if (const int error = db->commitMarkFailure(); error != 0 && opening)
        tell(error);
    // Otherwise it is told right after the first save that found it, once (the same text), on
    // every road that saves: a window's, an import's, a job's, with or without idle time after.
    db->whenMarkFails(tell);
}

void clsDataManager::DisconnectCompanyDataBase()
{
    const auto step = [this](const std::function<void()>& work) {
        try {
            work();
        } catch (...) {
            Error().ErrorHandler(kModule, QStringLiteral("DisconnectCompanyDataBase"));
        }
    };
    // The company object may go while the steps run; the hub keeps it until they end.
    const std::shared_ptr<IOpenCompany> company = m_company;
    if (m_connectDB && company)
        step([this, &company] { SaveEntryConfig(QStringLiteral("CurrentDate"), QString(), company->CurrentDateText()); });
    if (company)
        step([&company] { company->ForgetLogin(); });
    // The dated copy is taken from the live connection, before it closes.
    if (m_connectDB && company)
        step([this, &company] {
            if (company->AutoBackupEnabled())
                MakeDatedBackup();
        });
    step([this] {
        dbBuilder().Reset();
        dbCloseAll();
    });
    m_connectDB = false;
    if (company)
        step([&company] { company->ResetYearMenu(); });
    for (const auto& [name, notice] : m_companyClosedNotices)
        step(notice);
    RemoveTempFiles();
}

void clsDataManager::SetCompanyClosedNotice(const QString& name, std::function<void()> notice)
{
    m_companyClosedNotices[name] = std::move(notice);
}

bool clsDataManager::MakeDatedBackup()
{
    dbConnection* connection = CompanyConnection();
    // No dated copy can be made beside a company that can only be read. A company on a server
    // is copied from its server into the file of the backup, in one moment of it.
    if (!connection || (connection->storage() == dbStorage::File && !dbFileCheck::Writable(m_dataPath)))
        return false;
    // A copy of a file found damaged would stand newest among the backups, above the good ones.
    if (m_damageFound)
        throw dvError(
            dvErr::DamagedDatabase,
            QStringLiteral("The company database '%1' was found damaged when it was opened: no backup was "
                           "made from it, and the backups made before are kept.")
                .arg(m_dataPath),
            kModule);
    StepBusy(QStringLiteral("Create Backup File . . ."));
    const clsCompanyLocation company = clsCompanyLocation::OfFile(m_dataPath);
    try {
        // A backup of its own: the one the user took earlier is never written over.
        clsBackupFolder::Take(*connection, company.Folder(), company.Key(), clsBackupFolder::Kind::AtClosing);
    } catch (const dvError& failure) {
        HideBusy();
        // A file still in use elsewhere is left for the next close.
        if (failure.Number() == dvErr::PermissionDenied)
            return false;
        throw;
    }
    HideBusy();
    return true;
}

bool clsDataManager::Update(const QString& strTableName, const QString& strFieldName, const QVariant& UpdateValue,
                            const QString& strWhereClause, const std::optional<QVariant>& Value)
{
    try {
        // Without a condition the statement would change every row of the table.
        if (strWhereClause.trimmed().isEmpty() || strTableName.isEmpty() || strFieldName.isEmpty())
            return false;
        if (!dbConnect())
            return false;
        clsSmartSQL& sql = dbBuilder();
        sql.Reset();
        sql.setStatementType(clsSmartSQL::Update);
        sql.AddTable(strTableName);
        sql.AddField(strFieldName);
        sql.AddValue(UpdateValue);
        if (Value)
            sql.AddWhereClauseSimple(strWhereClause, *Value);
        else
            sql.AddWhereClauseComplex(strWhereClause);
        return dbExecuteBuilt();
    } catch (...) {
        Error().ErrorHandler(kModule, QStringLiteral("Update"));
    }
    return false;
}

bool clsDataManager::Delete(const QString& strTableName, const QString& strFieldName, const QVariant& DeleteValue,
                            const QString& strWhereClause)
{
    try {
        if (strTableName.isEmpty() || strFieldName.isEmpty())
            return false;
        if (!dbConnect())
            return false;
        clsSmartSQL& sql = dbBuilder();
        sql.Reset();
        sql.setStatementType(clsSmartSQL::Delete);
        sql.AddTable(strTableName);
        sql.AddWhereClauseSimple(strFieldName, DeleteValue);
        if (!strWhereClause.trimmed().isEmpty())
            sql.AddWhereClauseComplex(strWhereClause);
        return dbExecuteBuilt();
    } catch (...) {
        Error().ErrorHandler(kModule, QStringLiteral("Delete"));
    }
    return false;
}

bool clsDataManager::SaveEntryConfig(const QString& strConfigType, const QString& strConfigOn,
                                     const QString& strConfigValue)
{
    return SaveEntryConfigs({{strConfigType, strConfigOn, strConfigValue}});
}

bool clsDataManager::SaveEntryConfigs(const std::vector<EntryConfigValue>& values)
{
    try {
        if (values.empty())
            return true;
        if (!dbConnect())
            return false;
        WriteEntryConfigs(*m_ado->GetConnection(2), values);
        return true;
    } catch (...) {
        Error().ErrorHandler(kModule, QStringLiteral("Update"));
    }
    return false;
}

void clsDataManager::WriteEntryConfigs(dbConnection& db, const std::vector<EntryConfigValue>& values)
{
    // A key is stored as an empty text, never a null, as SaveEntryConfig stores it.
    auto text = [](const QString& s) { return s.isNull() ? QStringLiteral("") : s; };
    const qsizetype count = qsizetype(values.size());
    QString which;
    QString pairs;
    QVariantList keys;
    for (qsizetype i = 0; i < count; ++i) {
        const EntryConfigValue& v = values[size_t(i)];
        which += QStringLiteral(" WHEN CONFIG_TYPE = ? AND CONFIG_ON = ? THEN %1").arg(i);
        pairs += (pairs.isEmpty() ? QStringLiteral("(") : QStringLiteral(" OR (")) +
                 QStringLiteral("CONFIG_TYPE = ? AND CONFIG_ON = ?)");
        keys << text(v.type) << text(v.on);
    }
    // The stored rows of the pairs, each with the pair it belongs to (the first one given
    // that names it), read in one statement: a pair whose rows hold its value already is
    // not written again, so a save that remembers what the one before it remembered
    // leaves the table's page out of its commit.
    std::vector<int> rows(values.size(), 0);
    std::vector<bool> differs(values.size(), false);
    {
        const auto rs = db.query(QStringLiteral("SELECT CASE%1 END, CONFIG_VALUE FROM ENTRY_CONFIG WHERE %2")
                                     .arg(which, pairs),
                                 keys + keys);
        for (; !rs->isEOF(); rs->MoveNext()) {
            const qint64 pair = rs->intValue(0);
            if (pair < 0 || pair >= count)
                continue;
            ++rows[size_t(pair)];
            const QVariant stored = rs->Value(1);
            if (stored.isNull() || stored.typeId() != QMetaType::QString ||
                stored.toString() != values[size_t(pair)].value.trimmed())
                differs[size_t(pair)] = true;
        }
    }
    // Every pair stored with its value: nothing to write.
    QString missing;
    QVariantList fresh;
    std::vector<qsizetype> changed;
    for (qsizetype i = 0; i < count; ++i) {
        const EntryConfigValue& v = values[size_t(i)];
        if (differs[size_t(i)])
            changed.push_back(i);
        if (rows[size_t(i)] > 0)
            continue;
        // A pair without a row gets one (a pair given twice has the row of its first).
        missing += (missing.isEmpty() ? QString() : QStringLiteral(" UNION ALL ")) +
                   QStringLiteral("SELECT ?, ?, ? WHERE NOT EXISTS (SELECT 1 FROM ENTRY_CONFIG WHERE "
                                  "CONFIG_TYPE = ? AND CONFIG_ON = ?)");
        fresh << text(v.type) << text(v.on) << v.value.trimmed() << text(v.type) << text(v.on);
    }
    if (changed.empty() && missing.isEmpty())
        return;
    const auto write = [&] {
        // A pair stored twice has both its rows written.
        for (const qsizetype i : changed) {
            const EntryConfigValue& v = values[size_t(i)];
            db.execute(QStringLiteral("UPDATE ENTRY_CONFIG SET CONFIG_VALUE = ? WHERE CONFIG_TYPE = ? AND CONFIG_ON = ?"),
                       {v.value.trimmed(), text(v.type), text(v.on)});
        }
        if (!missing.isEmpty())
            db.execute(QStringLiteral("INSERT INTO ENTRY_CONFIG (CONFIG_TYPE, CONFIG_ON, CONFIG_VALUE) ") + missing,
                       fresh);
    };
    // All of them or none.
    if (changed.size() + (missing.isEmpty() ? 0 : 1) > 1)
        db.transaction(write);
    else
        write();
}

QString clsDataManager::GetEntryConfig(const QString& strConfigType, const QString& strConfigOn)
{
    try {
        if (!dbConnect())
            return QString();
        clsSmartSQL& sql = dbBuilder();
        sql.Reset();
        sql.AddTable(QStringLiteral("ENTRY_CONFIG"));
        sql.AddField(QStringLiteral("CONFIG_VALUE"));
        sql.AddWhereClauseSimple(QStringLiteral("CONFIG_TYPE"), strConfigType);
        sql.AddWhereClauseSimple(QStringLiteral("CONFIG_ON"), strConfigOn);
        const auto rs = dbQueryBuilt();
        // A value that could not be read (told already) is not missing: nothing is added.
        if (!readable(rs))
            return QString();
        if (isEmpty(rs)) {
            sql.Reset();
            sql.setStatementType(clsSmartSQL::Insert);
            sql.AddTable(QStringLiteral("ENTRY_CONFIG"));
            sql.AddFields({QStringLiteral("CONFIG_TYPE"), QStringLiteral("CONFIG_ON"), QStringLiteral("CONFIG_VALUE")});
            sql.AddValues({strConfigType, strConfigOn, QString()});
            dbExecuteBuilt();
            return QString();
        }
        const QVariant stored = rs->Value(QStringLiteral("CONFIG_VALUE"));
        if (!stored.isValid() || stored.isNull())
            throw dvError(dvErr::InvalidUseOfNull, QStringLiteral("Invalid use of Null"), kModule);
        const QString value = stored.toString().trimmed();
        const QDate date = entryConfigDate(value);
        return date.isValid() ? dbValue::shownText(date) : value;
    } catch (...) {
        Error().ErrorHandler(kModule, QStringLiteral("GetEntryConfig"));
    }
    return QString();
}

void clsDataManager::StartWholeFileCheck()
{
    try {
        dbConnection* connection = CompanyConnection();
        if (!connection)
            return;
        m_opened = true;
        // The server checks its own pages; there is no file here to read whole.
        if (connection->storage() == dbStorage::Server)
            return;
        if (!m_fileCheck)
            m_fileCheck = std::make_unique<clsWholeFileCheck>();
        m_fileCheck->Start(
            connection->filePath(), clsCompanyLocation::OfFile(m_dataPath).Key(),
            [this](const QString& filePath, const QString& problems) {
                m_damageFound = true;
                // Told as any damage met is told: once, in the user's words, what was found in
                // Error.log; never while a save holds the company's lock.
                Error().ErrorHandler(
                    kModule, QStringLiteral("StartWholeFileCheck"), dvErr::DamagedDatabase,
                    QStringLiteral(
                        "The company database '%1' is damaged: the check of its whole file found: %2")
                        .arg(filePath,
                             QString(problems).remove(QStringLiteral("*** in database main ***")).trimmed()));
            },
            m_company ? m_company->BookAgreementCheck() : nullptr);
    } catch (...) {
        Error().ErrorHandler(kModule, QStringLiteral("StartWholeFileCheck"));
    }
}

bool clsDataManager::WholeFileCheckRunning() const
{
    return m_fileCheck && m_fileCheck->Running();
}

dbConnection* clsDataManager::CompanyConnection() const
{
    return m_connectDB ? m_ado->GetConnection(2).get() : nullptr;
}

bool clsDataManager::dbOpen()
{
    m_ado->setDataDirectory(clsCompanyLocation::OfFile(m_dataPath).DataDirectory());
    m_ado->setConnectString(m_dataPath);
    m_ado->SmartSQL().setSQLType(0);
    return m_ado->Connect(2);
}

bool clsDataManager::dbConnect()
{
    return m_ado->Connect(2);
}

void clsDataManager::dbCloseAll()
{
    // A check of the file closed here tells nothing any more.
    if (m_fileCheck)
        m_fileCheck->Stop();
    m_opened = false;
    m_ado->CloseAll();
    // A closed company is never opened again by a stray read or write.
    m_ado->setConnectString(QString());
}

clsSmartSQL& clsDataManager::dbBuilder()
{
    return m_ado->SmartSQL();
}

bool clsDataManager::dbExecuteBuilt()
{
    const QVariantList params = m_ado->SmartSQL().Parameters();
    return m_ado->Execute(m_ado->MySQL(), params);
}

std::shared_ptr<dbRecordset> clsDataManager::dbQueryBuilt()
{
    return m_ado->GetRS(m_ado->MySQL());
}

clsDataManager& DataManager()
{
    if (!g_hub)
        throw dvError(dvErr::ObjectNotSet, QStringLiteral("The data manager does not exist"), kModule);
    return *g_hub;
}

bool HasDataManager()
{
    return g_hub != nullptr;
}

dbConnection::ReadMoment BooksMoment()
{
    return dbConnection::ReadMoment(g_hub ? g_hub->CompanyConnection() : nullptr,
                                    dbConnection::ReadMoment::Inside::ReadInTransaction);
}

void SetDataManager(clsDataManager* hub)
{
    g_hub = hub;
}
