#include "clsServerCompanies.h"

#include "clsCompanyFolder.h"
#include "db/dbCatalog.h"
#include "db/dbConnection.h"
#include "db/dbKeyProvider.h"
#include "db/dbRecordset.h"
#include "dvError.h"
#include "modCreateCompany.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace {

const QString kSource = QStringLiteral("clsServerCompanies");

[[noreturn]] void refuse(long number, const QString& words)
{
    throw dvError(number, words, kSource);
}

dbServerAddress addressOf(const clsServerPlace& place, const QByteArray& password)
{
    return {place.Connection(), password, place.schema};
}

// The company folders of the data directory, by name.
QFileInfoList companyFolders(const QString& dataDirectory)
{
    QFileInfoList folders;
    const QDir data(dataDirectory);
    if (dataDirectory.isEmpty() || !data.exists())
        return folders;
    for (const QFileInfo& sub : data.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        if (!modCreateCompany::IsTemporaryFolder(sub.fileName()) &&
            clsCompanyLocation::OfFolder(sub.absoluteFilePath()).Exists())
            folders << sub;
    return folders;
}

// The folder of the data directory that lists the company already: one naming the same place
// on its server, or one holding the same company (its identity), on a server or in a file.
QString listedIn(const QString& dataDirectory, const clsServerPlace& place, const clsCompanyIdentity& identity)
{
    for (const QFileInfo& sub : companyFolders(dataDirectory)) {
        const clsCompanyLocation location = clsCompanyLocation::OfFolder(sub.absoluteFilePath());
        try {
            if (location.OnServer() && location.ServerPlace().SameCompany(place))
                return sub.fileName();
            if (!identity.Known())
                continue;
            const auto company = location.OpenForReading();
            if (company->catalog().tableExists(QStringLiteral("ENTRY_CONFIG")) &&
                clsCompanyIdentity::Same(clsCompanyIdentity::Read(*company), identity))
                return sub.fileName();
        } catch (const dvError&) {
            // A folder that cannot be read is told by the company list; it lists nothing here.
        }
    }
    return QString();
}

// The folders of the data directory whose companies sign in to their server under the password
// kept as `passwordName`.
QStringList signingInAs(const QString& dataDirectory, const QString& passwordName)
{
    QStringList folders;
    for (const QFileInfo& sub : companyFolders(dataDirectory)) {
        try {
            const clsCompanyLocation location = clsCompanyLocation::OfFolder(sub.absoluteFilePath());
            if (location.OnServer() && location.ServerPlace().PasswordName() == passwordName)
                folders << sub.fileName();
        } catch (const dvError&) {
            // A folder that cannot be read is told by the company list.
        }
    }
    return folders;
}

} // namespace

clsServerCompanies::Company clsServerCompanies::Read(const QString& dataDirectory, const clsServerPlace& place,
                                                     const QByteArray& password)
{
    Company company;
    company.schema = place.schema;
    auto db = dbConnection::create();
    db->openServer(addressOf(place, password), false);
    if (!db->catalog().tableExists(QStringLiteral("COMPANY_MASTER")) ||
        !db->catalog().tableExists(QStringLiteral("ENTRY_CONFIG"))) {
        company.fault = QStringLiteral("'%1' of the server's database holds no company record: it is no company, or "
                                       "one whose creation was cut short.")
                            .arg(place.schema);
        return company;
    }
    company.identity = clsCompanyIdentity::Read(*db);
    if (company.identity.name.isEmpty()) {
        company.fault = QStringLiteral("'%1' of the server's database holds no company record.").arg(place.schema);
        return company;
    }
    // Its years as the opening keeps them; a company never opened yet has the first year of
    // its record.
    std::vector<int> years;
    if (db->catalog().tableExists(QStringLiteral("FinYear")))
        for (auto rows = db->query(QStringLiteral("SELECT YearCode FROM FinYear ORDER BY YearCode")); !rows->isEOF();
             rows->MoveNext())
            years.push_back(rows->Value(0).toInt());
    if (years.empty()) {
        const QVariant first =
            db->scalar(QStringLiteral("SELECT COMPANY_FY_BEGINNING FROM COMPANY_MASTER ORDER BY COMPANY_CODE"));
        const QDate day = first.toDateTime().date();
        if (day.isValid())
            years.push_back(day.month() >= 4 ? day.year() : day.year() - 1);
    }
    for (const int year : years)
        company.years << QStringLiteral("%1-%2").arg(year).arg((year + 1) % 100, 2, 10, QLatin1Char('0'));
    db->close();
    company.listedAs = listedIn(dataDirectory, place, company.identity);
    return company;
}

std::vector<clsServerCompanies::Company> clsServerCompanies::List(const QString& dataDirectory,
                                                                  const clsServerPlace& server,
                                                                  const QByteArray& password)
{
    if (const QString fault = server.ServerFault(); !fault.isEmpty())
        refuse(dvErr::InvalidProcedureCall, fault);
    if (const QString less = LessTlsThanListed(dataDirectory, server); !less.isEmpty())
        refuse(dvErr::PermissionDenied, less);
    std::vector<Company> companies;
    for (const QString& schema : dbConnection::serverCompanies(addressOf(server, password))) {
        clsServerPlace place = server;
        place.schema = schema;
        try {
            companies.push_back(Read(dataDirectory, place, password));
        } catch (const dvError& failure) {
            Company unreadable;
            unreadable.schema = schema;
            unreadable.fault = failure.Description();
            companies.push_back(unreadable);
        }
    }
    // By name; those that cannot be read after them.
    std::stable_sort(companies.begin(), companies.end(), [](const Company& a, const Company& b) {
        if (a.fault.isEmpty() != b.fault.isEmpty())
            return a.fault.isEmpty();
        return QString::compare(a.identity.name, b.identity.name, Qt::CaseInsensitive) < 0;
    });
    return companies;
}

QString clsServerCompanies::LessTlsThanListed(const QString& dataDirectory, const clsServerPlace& server)
{
    // This computer's socket has no TLS to ask, and no stranger answers there.
    if (server.OnSocket())
        return QString();
    for (const QFileInfo& sub : companyFolders(dataDirectory)) {
        const clsCompanyLocation location = clsCompanyLocation::OfFolder(sub.absoluteFilePath());
        clsServerPlace kept;
        try {
            if (!location.OnServer())
                continue;
            kept = location.ServerPlace();
        } catch (const dvError&) {
            continue; // told by the company list
        }
        if (kept.SameDatabase(server) && kept.AsksMoreTlsThan(server))
            return QStringLiteral("The company in %1 of this computer's list asks TLS of this server%2 (TLS=%3 in its "
                                  "Server.ini): ask the same here, so that the password goes nowhere that company's "
                                  "own openings would refuse. Nothing was sent to the server.")
                .arg(sub.fileName(),
                     kept.tls == QLatin1String("verify-full") ? QStringLiteral(" with its certificate checked")
                                                              : QString(),
                     kept.tls);
    }
    return QString();
}

QString clsServerCompanies::ListedAlreadyText(const Company& company)
{
    return QStringLiteral("The company %1 is already in this computer's company list (%2): it is not added twice.")
        .arg(company.identity.Described(), company.listedAs);
}

QString clsServerCompanies::PasswordMendedText(const Company& company)
{
    return QStringLiteral("The company %1 is in this computer's company list already (%2). The password this computer "
                          "keeps for its server is changed to the one given: the company opens with it, and so do the "
                          "other companies of that server here.")
        .arg(company.identity.Described(), company.listedAs);
}

clsServerCompanies::Addition clsServerCompanies::Add(const QString& dataDirectory, const clsServerPlace& place,
                                                     const QByteArray& password)
{
    if (const QString fault = place.Fault(); !fault.isEmpty())
        refuse(dvErr::InvalidProcedureCall, fault);
    if (const QString less = LessTlsThanListed(dataDirectory, place); !less.isEmpty())
        refuse(dvErr::PermissionDenied, less);
    // The database is Dovrane's, and the company one Dovrane made there.
    if (!dbConnection::serverCompanies(addressOf(place, password)).contains(place.schema))
        refuse(dvErr::FileNotFound, QStringLiteral("The server's database \"%1\" holds no company '%2'.")
                                        .arg(place.database, place.schema));
    const Company company = Read(dataDirectory, place, password);
    if (!company.fault.isEmpty())
        refuse(dvErr::DamagedDatabase, company.fault);
    if (!company.listedAs.isEmpty()) {
        // The password typed signed in: where the folder listing it reaches the company by the
        // same server, database and user, and this computer kept another password for them (one
        // the server refuses, say), the one typed takes its place.
        const QString name = place.PasswordName();
        const auto sameSignIn = [&] {
            try {
                const clsCompanyLocation listed = clsCompanyLocation::OfFolder(QDir(dataDirectory).filePath(company.listedAs));
                return listed.OnServer() && listed.ServerPlace().PasswordName() == name;
            } catch (const dvError&) {
                return false;
            }
        };
        if (!password.isEmpty() && dbKeyProvider::serverPassword(dataDirectory, name) != password && sameSignIn()) {
            dbKeyProvider::keepServerPassword(dataDirectory, name, password);
            return {company.listedAs, PasswordMendedText(company)};
        }
        refuse(dvErr::PathFileAccess, ListedAlreadyText(company));
    }
    QDir data(dataDirectory);
    if (dataDirectory.isEmpty() || !data.mkpath(QStringLiteral(".")))
        refuse(dvErr::PathFileAccess,
               QStringLiteral("The data directory %1 cannot be made.").arg(QDir::toNativeSeparators(dataDirectory)));
    // A folder of its own: another program naming one at the same moment takes the next.
    QString name;
    for (int tries = 0; name.isEmpty(); ++tries) {
        const QString next = modCreateCompany::NextCompanyFolder(dataDirectory);
        if (data.mkdir(next))
            name = next;
        else if (tries > 100)
            refuse(dvErr::PathFileAccess, QStringLiteral("No company folder could be made in %1.")
                                              .arg(QDir::toNativeSeparators(dataDirectory)));
    }
    const clsCompanyLocation location = clsCompanyLocation::OfFolder(data.filePath(name));
    // The password typed signed in: where this computer kept another for the same server,
    // database and user, it takes that one's place for every company of theirs here, and that
    // is told.
    const QByteArray kept = dbKeyProvider::serverPassword(dataDirectory, place.PasswordName());
    const QStringList mendedFor = !password.isEmpty() && !kept.isEmpty() && kept != password
                                      ? signingInAs(dataDirectory, place.PasswordName())
                                      : QStringList();
    try {
        location.PlaceOnServer(place, password);
        const clsCompanyFolder listed = clsCompanyFolder::Read(location.Folder());
        if (listed.state() != clsCompanyFolder::Company)
            refuse(dvErr::DamagedDatabase, listed.reason());
    } catch (...) {
        QDir(location.Folder()).removeRecursively();
        throw;
    }
    if (mendedFor.isEmpty())
        return {name, QString()};
    return {name, QStringLiteral("The company %1 is now in this computer's company list (%2): Company > Open opens "
                                 "it, with its own users. The password this computer keeps for its server is changed "
                                 "to the one given: the other companies of that server here (%3) open with it too.")
                      .arg(company.identity.Described(), name, mendedFor.join(QStringLiteral(", ")))};
}
