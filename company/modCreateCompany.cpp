#include "modCreateCompany.h"
#include "clsCompanyIdentity.h"

#include "adoUtils.h"
#include "clsCompanyDefaults.h"
#include "clsCompanySchema.h"
#include "clsConstants.h"
#include "clsDataManager.h"
#include "clsError.h"
#include "clsInformation.h"
#include "clsServerCompanies.h"
#include "clsString.h"
#include "daoUtils.h"
#include "db/dbConnection.h"
#include "db/dbGroupTransaction.h"
#include "db/dbRecordset.h"
#include "dvError.h"
#include "modBusy.h"

#include <QDir>
#include <QFileInfo>
#include <QCoreApplication>
#include <QLockFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <memory>

namespace modCreateCompany {

namespace {

const QString kModule = QStringLiteral("clsDataManager");

[[noreturn]] void fail(const QString& what)
{
    throw dvError(dvErr::PathFileAccess, what, kModule);
}

bool nameTaken(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

const QString kTemporaryPrefix = QStringLiteral(".NewCompany-");
const QString kLockSuffix = QStringLiteral(".lock");

std::function<void(const QString&)>& stepProbe()
{
    static std::function<void(const QString&)> probe;
    return probe;
}

void step(const QString& name)
{
    if (stepProbe())
        stepProbe()(name);
}

// Raises the hub's Creating event with a stage of the creation.
void stage(clsDataManager& hub, const QString& text)
{
    hub.raiseCreating(text);
    step(text);
}

// The company being built: its temporary folder and the lock beside it, which tells the
// creations of other programs that the folder is still in use. The lock is taken before the
// folder is made and given up only after the folder got its company name.
struct Pending
{
    QString folder;
    std::unique_ptr<QLockFile> lock;
    // The company's schema was made on its server by this creation.
    bool madeOnServer = false;
};

Pending& pending()
{
    static Pending current;
    return current;
}

void releasePending()
{
    Pending& p = pending();
    if (!p.folder.isEmpty() && p.madeOnServer) {
        // What the creation made on the server goes with the folder.
        try {
            auto made = dbConnection::create();
            made->openServer(clsCompanyLocation::OfFolder(p.folder).ServerAddress(), false);
            made->dropServerCompany();
        } catch (const dvError&) {
            // A server gone meanwhile keeps the half-made schema; no folder names it any more.
        }
    }
    p.madeOnServer = false;
    if (!p.folder.isEmpty())
        QDir(p.folder).removeRecursively();
    p.folder.clear();
    p.lock.reset();
}

// Removes the temporary folders (and locks) of creations whose program is gone.
void removeLeftovers(const QDir& data)
{
    QStringList names;
    for (const QString& entry : data.entryList({kTemporaryPrefix + QLatin1Char('*')},
                                               QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        const QString name = entry.endsWith(kLockSuffix) ? entry.chopped(kLockSuffix.size()) : entry;
        if (IsTemporaryFolder(name) && !names.contains(name))
            names << name;
    }
    for (const QString& name : names) {
        QLockFile lock(data.filePath(name + kLockSuffix));
        lock.setStaleLockTime(0); // only a creator that is no longer running gives its folder up
        if (!lock.tryLock(0))
            continue;
        QDir(data.filePath(name)).removeRecursively();
    }
}

// Takes a lock and makes the temporary folder of a new company.
void makeTemporaryFolder(const QDir& data)
{
    Pending& p = pending();
    for (int attempt = 0; attempt < 100 && p.folder.isEmpty(); ++attempt) {
        const QString name = kTemporaryPrefix + QString::number(QCoreApplication::applicationPid()) + QLatin1Char('-') +
                             QString::number(QRandomGenerator::global()->generate(), 16);
        auto lock = std::make_unique<QLockFile>(data.filePath(name + kLockSuffix));
        lock->setStaleLockTime(0);
        if (!lock->tryLock(0))
            continue;
        step(QStringLiteral("Lock Taken"));
        if (nameTaken(data.filePath(name)) || !data.mkdir(name))
            continue;
        p.lock = std::move(lock);
        p.folder = data.filePath(name);
    }
    if (p.folder.isEmpty())
        fail(QStringLiteral("No folder for the new company could be created in %1.").arg(data.absolutePath()));
    step(QStringLiteral("Folder Made"));
}

QString insertStatement(const clsCompanyDefaults::Item& item)
{
    QStringList marks;
    for (qsizetype i = 0; i < item.columns.size(); ++i)
        marks << QStringLiteral("?");
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(item.table, item.columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
}

void insertRow(dbConnection& connection, const clsCompanyDefaults::Item& item)
{
    try {
        connection.execute(insertStatement(item), item.values);
    } catch (const dvError&) {
        if (item.checked)
            throw;
    }
}

// The tables of one group through daoUtils, one definition each.
void defineTables(daoUtils& dao, clsCompanySchema::Group group)
{
    for (const clsCompanySchema::Table& table : clsCompanySchema::Tables()) {
        if (table.group != group)
            continue;
        dao.AddTable(table.name);
        for (const clsCompanySchema::Column& column : table.columns)
            dao.AddField(column.name, column.type, column.size);
        if (!dao.ExecuteTableDef())
            fail(QStringLiteral("The table %1 could not be created.").arg(table.name));
    }
}

void createPrimaryIndex(dbConnection& connection)
{
    for (const clsCompanySchema::Key& key : clsCompanySchema::Keys())
        connection.execute(clsCompanySchema::KeyStatement(key));
    clsCompanySchema::AddReportIndexes(connection);
}

void createDefaultData(clsDataManager& hub, dbConnection& connection, const clsCompanyDefaults& defaults)
{
    ShowBusy(QStringLiteral("Creating Company Data . . ."));
    for (const clsCompanyDefaults::Item& item : defaults.Items()) {
        switch (item.kind) {
        case clsCompanyDefaults::Item::Stage:
            stage(hub, item.text);
            StepBusyNoText();
            break;
        case clsCompanyDefaults::Item::Step:
            StepBusyNoText();
            break;
        case clsCompanyDefaults::Item::Row:
            insertRow(connection, item);
            break;
        }
    }
    // A blank address row for every account and material centre that has none.
    const auto missing = connection.query(
        QStringLiteral("SELECT Code FROM Master WHERE (MasterType = 2 OR MasterType = 11) AND Code NOT IN "
                       "(SELECT MasterCode FROM MasterAddressInfo) ORDER BY Code"));
    clsCompanyDefaults::Item address;
    address.table = QStringLiteral("MasterAddressInfo");
    address.columns = QStringList{"MasterCode", "S21", "S22", "S23", "S24", "S11", "S12", "S13", "S14",
                                  "S1",         "S2",  "S3",  "S4",  "S5"};
    address.checked = false;
    for (; !missing->isEOF(); missing->MoveNext()) {
        address.values = QVariantList{missing->Value(0)};
        for (int i = 0; i < 13; ++i)
            address.values << QString();
        insertRow(connection, address);
    }
    for (const clsCompanyDefaults::Item& balance : defaults.OpeningBalances())
        insertRow(connection, balance);
}

// Removes what a failed creation made: the connection, the open file and the folder.
void undo(clsDataManager& hub)
{
    hub.releaseDao();
    hub.closeCompanyConnection();
    hub.setConnectDB(false);
    hub.setDataPath(QString());
    releasePending();
}

struct Registrar
{
    Registrar() { Install(); }
} const g_registrar;

} // namespace

void Install()
{
    clsDataManager::SetCompanyCreator(&CreateNewCompany);
}

QString NextCompanyFolder(const QString& dataDirectory)
{
    const QDir dir(dataDirectory);
    for (int n = 1;; ++n) {
        const QString name = QStringLiteral("Comp") + QString::number(n).rightJustified(4, QLatin1Char('0'));
        if (!nameTaken(dir.filePath(name)))
            return name;
    }
}

bool IsTemporaryFolder(const QString& name)
{
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QRegularExpression::escape(kTemporaryPrefix) + QStringLiteral("\\d+-[0-9a-f]+")));
    return pattern.match(name).hasMatch();
}

void SetStepProbe(std::function<void(const QString& step)> probe)
{
    stepProbe() = std::move(probe);
}

void DiscardNewCompany(clsDataManager& hub)
{
    if (pending().folder.isEmpty())
        return;
    undo(hub);
}

bool PublishNewCompany(clsDataManager& hub)
{
    Pending& p = pending();
    bool named = false;
    try {
        if (p.folder.isEmpty())
            fail(QStringLiteral("No new company is waiting for its folder."));
        // On a server, the company is whole now (its tables, rows and record): a company of
        // its own there from here on, no longer what a creation cut short would leave.
        if (p.madeOnServer) {
            dbConnection* made = hub.CompanyConnection();
            if (!made)
                fail(QStringLiteral("The new company is not connected."));
            made->finishServerCompany();
            step(QStringLiteral("Finished On Server"));
        }
        // Closed first, so the file is complete in itself (the log folded in) when renamed.
        hub.releaseDao();
        hub.closeCompanyConnection();
        step(QStringLiteral("Closed"));
        QDir data = QFileInfo(p.folder).absoluteDir();
        QString folder;
        // The rename never replaces a folder: when another program took the name meanwhile,
        // the next one is tried.
        for (int n = 1; folder.isEmpty(); ++n) {
            const QString name = QStringLiteral("Comp") + QString::number(n).rightJustified(4, QLatin1Char('0'));
            if (!nameTaken(data.filePath(name)) && data.rename(QFileInfo(p.folder).fileName(), name))
                folder = data.filePath(name);
            else if (n > 100000)
                fail(QStringLiteral("No company folder could be named in %1.").arg(data.absolutePath()));
        }
        named = true;
        p.folder.clear();
        p.madeOnServer = false;
        p.lock.reset();
        step(QStringLiteral("Renamed"));
        hub.setDataPath(QDir(folder).filePath(QStringLiteral("Data.db")));
        if (!hub.ConnectCompanyDataBase(false))
            return false;
        // Named now, the company is known by its folder and this moment in every copy of it.
        clsCompanyIdentity::Write(*hub.CompanyConnection(), QFileInfo(folder).fileName());
        step(QStringLiteral("Connected"));
        return true;
    } catch (...) {
        if (named) {
            hub.closeCompanyConnection();
        } else {
            undo(hub);
        }
        hub.Error().ErrorHandler(kModule, QStringLiteral("PublishNewCompany"));
    }
    return false;
}

QString ServerRefusal(const QString& dataDirectory, const clsServerPlace& server, const QByteArray& password)
{
    if (const QString fault = server.Fault(); !fault.isEmpty())
        return fault;
    if (const QString less = clsServerCompanies::LessTlsThanListed(dataDirectory, server); !less.isEmpty())
        return less;
    try {
        const QStringList companies = dbConnection::serverCompanies({server.Connection(), password, QString()});
        if (companies.contains(server.schema))
            return QStringLiteral("The server's database \"%1\" already holds a company '%2': nothing was made there. "
                                  "Give the new company another name on the server (Schema).")
                .arg(server.database, server.schema);
    } catch (const dvError& refused) {
        return refused.Description();
    }
    return QString();
}

bool CreateNewCompany(clsDataManager& hub, const QString& strFinYearFrom, const QString& strBooksConmmingFrom,
                      const std::optional<clsServerPlace>& server, const QByteArray& password)
{
    // A company made before and never published or discarded is given up.
    DiscardNewCompany(hub);
    try {
        stage(hub, QStringLiteral("Check Data Directory . . ."));
        // The rows are prepared first: a year start that is no date fails before anything exists.
        const clsCompanyDefaults defaults(strFinYearFrom, strBooksConmmingFrom,
                                          hub.Constants().ACCOUNT_MASTER_SALES(),
                                          hub.Constants().ACCOUNT_MASTER_PURCHASE());
        const QString dataDirectory = hub.DataDirectory();
        if (dataDirectory.isEmpty() || !QDir().mkpath(dataDirectory)) {
            hub.Information().Message(QStringLiteral("The data directory cannot be made:\r\n") +
                                          clsDataManager::DataDirectoryNamed(dataDirectory) +
                                          QStringLiteral("\r\nPlease Specify Data Directory Correctly"),
                                      clsInformation::IconStop, clsInformation::StyleOk);
            return false;
        }
        // The server is asked first, with the password typed: a sign-in it refuses, a database
        // of another program's or a company of that name there already is told in words, once,
        // and nothing is made or kept (the password is kept only once the server took it).
        if (server) {
            if (const QString refused = ServerRefusal(dataDirectory, *server, password); !refused.isEmpty()) {
                hub.Information().Message(refused, clsInformation::IconStop, clsInformation::StyleOk);
                return false;
            }
        }
        const QDir dir(dataDirectory);
        removeLeftovers(dir);
        makeTemporaryFolder(dir);
        if (server)
            clsCompanyLocation::OfFolder(pending().folder).PlaceOnServer(*server, password);

        stage(hub, QStringLiteral("Create New Data Files . . ."));
        const QString dataPath = QDir(pending().folder).filePath(QStringLiteral("Data.db"));
        {
            daoUtils& dao = hub.Dao();
            dbConnection* file = dao.CreateNewDataFile(dataPath);
            if (!file)
                fail(server ? QStringLiteral("The company could not be made on the server.")
                            : QStringLiteral("The database file %1 could not be created.").arg(dataPath));
            pending().madeOnServer = server.has_value();
            hub.setDataPath(dataPath);
            step(QStringLiteral("File Created"));
            dbGroupTransaction tables(*file);
            stage(hub, QStringLiteral("Create Masters . . ."));
            defineTables(dao, clsCompanySchema::Masters);
            stage(hub, QStringLiteral("Create Transactions . . ."));
            defineTables(dao, clsCompanySchema::Transactions);
            stage(hub, QStringLiteral("Create Configuration . . ."));
            defineTables(dao, clsCompanySchema::Configuration);
            step(QStringLiteral("Tables Defined"));
            tables.commit();
            // The file stays open to become the company's connection.
            hub.Ado().adoptConnection(dao.TakeDatabase());
        }
        hub.releaseDao();
        step(QStringLiteral("Tables Written"));

        if (!hub.ConnectCompanyDataBase(false))
            fail(QStringLiteral("The new company database could not be connected."));
        dbConnection* connection = hub.CompanyConnection();
        if (!connection)
            fail(QStringLiteral("The new company database could not be connected."));
        dbGroupTransaction rows(*connection);
        createPrimaryIndex(*connection);
        step(QStringLiteral("Keys Made"));
        createDefaultData(hub, *connection, defaults);
        step(QStringLiteral("Rows Made"));
        rows.commit();
        step(QStringLiteral("Rows Written"));
        return true;
    } catch (...) {
        undo(hub);
        hub.Error().ErrorHandler(kModule, QStringLiteral("CreateNewCompany"));
    }
    return false;
}

} // namespace modCreateCompany
