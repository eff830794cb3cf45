#include "modCreateCompany.h"

#include "adoUtils.h"
#include "clsCompanyDefaults.h"
#include "clsCompanySchema.h"
#include "clsConstants.h"
#include "clsDataManager.h"
#include "clsError.h"
#include "clsString.h"
#include "daoUtils.h"
#include "db/dbConnection.h"
#include "db/dbGroupTransaction.h"
#include "db/dbRecordset.h"
#include "dvError.h"
#include "modBusy.h"

#include <QDir>
#include <QFileInfo>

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
            hub.raiseCreating(item.text);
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
void undo(clsDataManager& hub, const QString& folder)
{
    hub.releaseDao();
    hub.closeCompanyConnection();
    hub.setConnectDB(false);
    hub.setDataPath(QString());
    if (!folder.isEmpty())
        QDir(folder).removeRecursively();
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

bool CreateNewCompany(clsDataManager& hub, const QString& strFinYearFrom, const QString& strBooksConmmingFrom)
{
    QString folder;
    try {
        hub.raiseCreating(QStringLiteral("Check Data Directory . . ."));
        // The rows are prepared first: a year start that is no date fails before anything exists.
        const clsCompanyDefaults defaults(strFinYearFrom, strBooksConmmingFrom,
                                          hub.Constants().ACCOUNT_MASTER_SALES(),
                                          hub.Constants().ACCOUNT_MASTER_PURCHASE());
        const QString dataDirectory = hub.DataDirectory();
        if (dataDirectory.isEmpty() || !QDir().mkpath(dataDirectory))
            throw dvError(dvErr::PathNotFound, QStringLiteral("Path not found: %1").arg(dataDirectory), kModule);
        const QDir dir(dataDirectory);
        // mkdir fails when another program took the name in the meantime: try the next one.
        for (int n = 1; folder.isEmpty(); ++n) {
            const QString path =
                dir.filePath(QStringLiteral("Comp") + hub.String1().LPad(QString::number(n), 4, QStringLiteral("0"), false));
            if (!nameTaken(path) && dir.mkdir(path))
                folder = path;
            else if (n > 100000)
                fail(QStringLiteral("No company folder could be created in %1.").arg(dataDirectory));
        }

        hub.raiseCreating(QStringLiteral("Create New Data Files . . ."));
        const QString dataPath = QDir(folder).filePath(QStringLiteral("Data.db"));
        {
            daoUtils& dao = hub.Dao();
            dbConnection* file = dao.CreateNewDataFile(dataPath);
            if (!file)
                fail(QStringLiteral("The database file %1 could not be created.").arg(dataPath));
            hub.setDataPath(dataPath);
            dbGroupTransaction tables(*file);
            hub.raiseCreating(QStringLiteral("Create Masters . . ."));
            defineTables(dao, clsCompanySchema::Masters);
            hub.raiseCreating(QStringLiteral("Create Transactions . . ."));
            defineTables(dao, clsCompanySchema::Transactions);
            hub.raiseCreating(QStringLiteral("Create Configuration . . ."));
            defineTables(dao, clsCompanySchema::Configuration);
            tables.commit();
            // The file stays open to become the company's connection.
            hub.Ado().adoptConnection(dao.TakeDatabase());
        }
        hub.releaseDao();

        if (!hub.ConnectCompanyDataBase(false))
            fail(QStringLiteral("The new company database could not be connected."));
        dbConnection* connection = hub.CompanyConnection();
        if (!connection)
            fail(QStringLiteral("The new company database could not be connected."));
        dbGroupTransaction rows(*connection);
        createPrimaryIndex(*connection);
        createDefaultData(hub, *connection, defaults);
        rows.commit();
        return true;
    } catch (...) {
        undo(hub, folder);
        hub.Error().ErrorHandler(kModule, QStringLiteral("CreateNewCompany"));
    }
    return false;
}

} // namespace modCreateCompany
