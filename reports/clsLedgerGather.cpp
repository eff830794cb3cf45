#include "clsLedgerGather.h"
#include "clsCompanyLocation.h"

#include "CodeString.h"
#include "clsCompany.h"
#include "clsCompanyFolder.h"
#include "clsConstants.h"
#include "clsDataManager.h"
#include "clsInformation.h"
#include "clsMaster.h"
#include "db/dbConnection.h"
#include "db/dbKeyProvider.h"
#include "db/dbRecordset.h"
#include "dvError.h"
#include "modAccBooksRead.h"

#include <algorithm>
#include <map>

#include <QDateTime>
#include <QDir>
#include <QHash>
#include <QFileInfo>
#include <QSet>

using namespace modAccBooksRead;

namespace {

const QString kSource = QStringLiteral("clsLedgerGather");

clsDisplayAccBooks::CompanyLogin& LoginHook()
{
    static clsDisplayAccBooks::CompanyLogin hook;
    return hook;
}

// The other companies the user has logged into, by their database file. They hold for the
// open company and the user logged into it: whoever opens a company next (or another user of
// it) logs into them afresh.
struct Logins
{
    QString session; // the open company's file and its logged-in user
    QSet<QString> files;
};
Logins& LoggedIn()
{
    static Logins logins;
    return logins;
}

// Within a round (a report's loading): the companies refused at their login and the names of
// the companies the user was told were left out.
struct Round
{
    int depth = 0;
    QSet<QString> refused;
    QSet<QString> told;
};
Round& CurrentRound()
{
    static Round round;
    return round;
}

// The other companies read by the last gathering, kept open for the next one: gathered again
// (the window reloaded, another account), their pages are still in memory instead of being
// read and decrypted again. A file changed on disk since it was opened
// (another file put in its place, say) is opened afresh; what other copies of the program
// write meanwhile the kept connection reads as any reader does. They are let go, with the
// logins to those companies, when the open company closes (or a gathering starts under
// another open company, or the program ends); they hold no transaction between gatherings.
struct FileState
{
    qint64 size = -1;
    QDateTime modified;
    QDateTime changed;
    bool operator==(const FileState&) const = default;
};

FileState StateOf(const QString& path)
{
    const QFileInfo file(path);
    if (!file.exists())
        return {};
    return {file.size(), file.lastModified(), file.fileTime(QFileDevice::FileMetadataChangeTime)};
}

struct KeptCompany
{
    std::shared_ptr<dbConnection> db;
    FileState file; // as it was when opened
};
struct KeptCompanies
{
    QString openFile;
    std::map<QString, KeptCompany> companies;
};

KeptCompanies& Kept()
{
    static KeptCompanies kept;
    return kept;
}

QString Canonical(const QString& file)
{
    const QString canonical = QFileInfo(file).canonicalFilePath();
    return canonical.isEmpty() ? QFileInfo(file).absoluteFilePath() : canonical;
}

// The name of a company the last gathering read (for the same open company) as its kept
// connection reads it, while its file is as it was then: such a company's folder was found a
// company's, and it is not opened again to be found so. Empty for any other company.
QString KeptName(const QString& openFile, const QString& file)
{
    const KeptCompanies& kept = Kept();
    if (kept.openFile != openFile)
        return QString();
    const auto found = kept.companies.find(file);
    if (found == kept.companies.end() || found->second.file.size < 0 || !(found->second.file == StateOf(file)))
        return QString();
    try {
        return found->second.db->scalar(QStringLiteral("SELECT COMPANY_NAME FROM COMPANY_MASTER")).toString().trimmed();
    } catch (const dvError&) {
        return QString();
    }
}

// A company's own label of its working year, as its balance rows carry it.
QString YearLabelOf(dbConnection& db)
{
    const QString label = db.scalar(QStringLiteral("SELECT CONFIG_VALUE FROM ENTRY_CONFIG WHERE CONFIG_TYPE = ? "
                                                   "AND CONFIG_ON = ?"),
                                    {QStringLiteral("CurrentYear"), QString()})
                              .toString()
                              .trimmed();
    if (!label.isEmpty())
        return label;
    const QDate from = db.scalar(QStringLiteral("SELECT Min(FinYearFrom) FROM FinYear")).toDate();
    return from.isValid() ? QString::number(from.year()) : QString();
}

// Tells the user why nothing is shown and fails the whole ledger or balance (the error
// handler then stays silent: the user has been told). Told once a round.
[[noreturn]] void Unreadable(const QString& reason)
{
    Round& round = CurrentRound();
    const bool told = round.depth > 0 && round.told.contains(reason);
    if (round.depth > 0)
        round.told.insert(reason);
    if (!told)
        DataManager().Information().Message(
            QStringLiteral("The report over the selected companies cannot be shown.\r\n") + reason,
            clsInformation::IconStop, clsInformation::StyleOk);
    throw dvError(dvErr::InvalidProcedureCall, reason, kSource);
}

} // namespace

void clsDisplayAccBooks::setCompanyLogin(CompanyLogin login)
{
    LoginHook() = std::move(login);
}

void clsDisplayAccBooks::forgetCompanyLogins()
{
    LoggedIn() = Logins();
    Kept() = KeptCompanies();
}

clsDisplayAccBooks::CompanyLoginRound::CompanyLoginRound()
{
    ++CurrentRound().depth;
}

clsDisplayAccBooks::CompanyLoginRound::~CompanyLoginRound()
{
    if (--CurrentRound().depth == 0)
        CurrentRound() = Round();
}

void clsDisplayAccBooks::AskCompanyLogins()
{
    dbConnection* open = DataManager().CompanyConnection();
    if (!open || DataManager().SelectedCompanies().isEmpty())
        return;
    clsLedgerGather(*open).AskLogins();
}

clsLedgerGather::clsLedgerGather(dbConnection& openCompany) : m_open(openCompany) {}

clsLedgerGather::~clsLedgerGather() = default;

std::vector<clsLedgerGather::Company> clsLedgerGather::Readable()
{
    clsDataManager& hub = DataManager();
    const QString openFile = Canonical(hub.DataPath());
    const QString dataDirectory = QDir(hub.DataDirectory()).canonicalPath();
    Logins& logins = LoggedIn();
    Round& round = CurrentRound();
    const QString session =
        openFile + QLatin1Char('\n') + (hub.hasCompanyObject() ? CompanyObject().UserMaster().Name1() : QString());
    if (logins.session != session)
        logins = Logins{session, {}};
    std::vector<Company> companies;
    QStringList leftOut;
    int position = 0;
    for (const QString& listed : hub.SelectedCompanies()) {
        ++position;
        Company company;
        company.position = position;
        company.file = Canonical(listed);
        const QString folderPath = QFileInfo(company.file).absolutePath();
        if (company.file == openFile) {
            company.isOpenCompany = true;
            company.name = QFileInfo(folderPath).fileName();
            companies.push_back(company);
            continue;
        }
        // Only a company of the company list: a folder of the data directory holding a company.
        const bool inDataDirectory = QFileInfo(folderPath).dir().canonicalPath() == dataDirectory;
        company.name = inDataDirectory ? KeptName(openFile, company.file) : QString();
        if (company.name.isEmpty()) {
            const clsCompanyFolder folder = clsCompanyFolder::Read(folderPath);
            if (!inDataDirectory || folder.state() == clsCompanyFolder::NoCompany ||
                Canonical(folder.file()) != company.file) {
                leftOut << listed;
                continue;
            }
            if (folder.state() != clsCompanyFolder::Company)
                Unreadable(folder.reason());
            company.name = folder.name();
        }
        if (!logins.files.contains(company.file)) {
            const auto& login = LoginHook();
            if (round.refused.contains(company.file) || !login || !login(company.file, company.name)) {
                if (round.depth > 0)
                    round.refused.insert(company.file);
                leftOut << company.name;
                continue;
            }
            logins.files.insert(company.file);
            // The logins (and the connections kept) hold while this company stays open: the
            // next user of the program logs into the other companies again.
            hub.SetCompanyClosedNotice(kSource, [] { clsDisplayAccBooks::forgetCompanyLogins(); });
        }
        companies.push_back(company);
    }
    // Only the companies of this gathering stay open, and only for the same open company.
    KeptCompanies& kept = Kept();
    if (kept.openFile != openFile)
        kept = KeptCompanies{openFile, {}};
    for (auto at = kept.companies.begin(); at != kept.companies.end();)
        at = std::any_of(companies.begin(), companies.end(), [&](const Company& c) { return c.file == at->first; })
                 ? std::next(at)
                 : kept.companies.erase(at);
    if (round.depth > 0) {
        leftOut.removeIf([&](const QString& name) { return round.told.contains(name); });
        for (const QString& name : leftOut)
            round.told.insert(name);
    }
    if (!leftOut.isEmpty())
        hub.Information().Message(QStringLiteral("These companies are left out, as they could not be opened:\r\n") +
                                      leftOut.join(QStringLiteral("\r\n")),
                                  clsInformation::IconWarning, clsInformation::StyleOk);
    return companies;
}

void clsLedgerGather::Open(Company& company)
{
    if (company.isOpenCompany) {
        company.db = m_open.shared_from_this();
        return;
    }
    KeptCompanies& kept = Kept();
    if (const auto found = kept.companies.find(company.file); found != kept.companies.end()) {
        if (found->second.file.size >= 0 && found->second.file == StateOf(company.file)) {
            company.db = found->second.db;
            return;
        }
        kept.companies.erase(found);
    }
    try {
        const FileState file = StateOf(company.file);
        // Opened as every company is (its dialect functions and page cache); nothing is written.
        const auto db = clsCompanyLocation::OfFile(company.file).Open();
        company.db = db;
        kept.companies[company.file] = {db, file};
    } catch (const dvError& failure) {
        Unreadable(QStringLiteral("The company %1 could not be read: %2").arg(company.name, failure.Description()));
    }
}

QString clsLedgerGather::PathIn(const Company& company, qint32 masterType, const QString& name,
                                const QString& openPath)
{
    if (company.isOpenCompany)
        return openPath;
    auto rs = company.db->query(QStringLiteral("SELECT CodeString FROM Master WHERE MasterType = ? AND "
                                               "(UCase(Name) = ? OR UCase(Alias) = ?) ORDER BY Code"),
                                {masterType, name.toUpper(), name.toUpper()});
    return rs->isEOF() ? QString() : rs->Value(0).toString();
}

struct clsLedgerGather::Planned
{
    Company* company;
    QString shortName;
    QString statement; // a group's
    QVariantList params;
    clsDisplayAccBooks::LedgerStatements account;
};

void clsLedgerGather::Gather(qint32 lngAccountCode, const QString& strCodeString, const QDate& StartingDate,
                             const QDate& EndingDate, bool bGroupNarration, qint32 eVchType)
{
    m_rows.clear();
    std::vector<Company> companies = Readable();
    clsMaster& master = MasterObject();
    // The account or group as the open company names it.
    const bool group = lngAccountCode == 0;
    QString name;
    qint32 groupType = 0;
    if (group && !strCodeString.isEmpty()) {
        auto rs = m_open.query(QStringLiteral("SELECT Name, MasterType FROM Master WHERE CodeString = ? ORDER BY Code"),
                               {strCodeString});
        if (!rs->isEOF()) {
            name = rs->Value(0).toString();
            groupType = rs->Value(1).toInt();
        }
    } else if (!group) {
        name = master.GetMasterName(2, lngAccountCode);
        if (name.isEmpty())
            return;
    }
    // Each company's statement first, so that the room for every row is made at once: the
    // rows are large, and moving them each time the list grows would cost more than reading.
    std::vector<Planned> plans;
    std::size_t expected = 0;
    for (Company& company : companies) {
        Open(company);
        dbConnection& db = *company.db;
        Planned plan{&company,
                     db.scalar(QStringLiteral("SELECT COMPANY_SHORT_NAME FROM COMPANY_MASTER WHERE (COMPANY_CODE = 1)"))
                         .toString(),
                     QString(),
                     {},
                     {}};
        if (group) {
            // A group of another company is the master of its name there; without a name
            // (every account, or a path that names no master) the path is taken as it is.
            const QString path = name.isEmpty() ? strCodeString : PathIn(company, groupType, name, strCodeString);
            if (!name.isEmpty() && path.isEmpty())
                continue;
            plan.statement = clsDisplayAccBooks::GroupLedgerQuery(path, StartingDate, EndingDate, plan.params);
        } else {
            qint32 code = lngAccountCode;
            if (!company.isOpenCompany) {
                auto rs = db.query(QStringLiteral("SELECT Code FROM Master WHERE MasterType = 2 AND "
                                                  "(UCase(Name) = ? OR UCase(Alias) = ?) ORDER BY Code"),
                                   {name.toUpper(), name.toUpper()});
                if (rs->isEOF())
                    continue;
                code = qint32(rs->Value(0).toLongLong());
            }
            // The account's lines of the period, counted in its index: about its rows.
            const clsDisplayAccBooks::LedgerLines lines =
                clsDisplayAccBooks::CountLedgerLines(db, code, StartingDate, EndingDate, eVchType);
            expected += std::size_t(lines.all);
            plan.account = clsDisplayAccBooks::CreateLedgerQuery(db, code, StartingDate, EndingDate, bGroupNarration,
                                                                 eVchType, lines.compound);
        }
        plans.push_back(std::move(plan));
    }
    m_rows.reserve(expected);
    if (!Merge(plans)) {
        m_rows.clear();
        SortAll(plans);
    }
    for (Company& company : companies)
        if (!company.isOpenCompany)
            company.db.reset();
}

std::unique_ptr<clsDisplayAccBooks::LedgerReader> clsLedgerGather::Read(const Planned& plan)
{
    dbConnection& db = *plan.company->db;
    return plan.statement.isEmpty() ? clsDisplayAccBooks::ReadAccountLedger(db, plan.account)
                                    : clsDisplayAccBooks::ReadLedger(db, plan.statement, plan.params);
}

namespace {

template <typename T> int Compare(const T& a, const T& b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

// The merged order of rows read (the entries of the companies' ledgers) within a date: by
// voucher type, number value, number (as stored: capitals first) and company, then voucher,
// row kind and line. The first two are the lead of the order, in which each company gives its
// rows of a date already.
template <typename Entry> int CompareLead(const Entry& a, const Entry& b)
{
    int c = Compare(qint32(a.row.VchType()), qint32(b.row.VchType()));
    if (c == 0)
        c = Compare(a.autoVchNo, b.autoVchNo);
    return c;
}

template <typename Entry> int CompareInDate(const Entry& a, int companyA, const Entry& b, int companyB)
{
    int c = CompareLead(a, b);
    if (c == 0)
        c = StoredTextCompare(a.row.VchNumber(), b.row.VchNumber());
    if (c == 0)
        c = Compare(companyA, companyB);
    if (c == 0)
        c = Compare(qint64(a.row.TransCode()), qint64(b.row.TransCode()));
    if (c == 0)
        c = Compare(int(a.row.RecType()), int(b.row.RecType()));
    if (c == 0)
        c = Compare(a.srNumber, b.srNumber);
    return c;
}

} // namespace

// The rows are merged by date, then as CompareInDate orders them; rows alike in all of these
// stay in the order they were read (the companies in their order, each company's rows in its
// own).
bool clsLedgerGather::Merge(const std::vector<Planned>& plans)
{
    struct Source
    {
        const Planned* plan;
        std::unique_ptr<clsDisplayAccBooks::LedgerReader> reader;
        bool more = false;
    };
    // A row of the date being merged, with its company.
    struct Item
    {
        clsDisplayAccBooks::LedgerEntry* entry;
        const Planned* plan;
    };
    auto lead = [](const Item& a, const Item& b) { return CompareLead(*a.entry, *b.entry); };
    auto less = [](const Item& a, const Item& b) {
        return CompareInDate(*a.entry, a.plan->company->position, *b.entry, b.plan->company->position) < 0;
    };
    std::vector<Source> sources;
    for (const Planned& plan : plans) {
        Source source{&plan, Read(plan)};
        source.more = source.reader->Next();
        sources.push_back(std::move(source));
    }
    std::vector<Source*> today;
    std::vector<Item> items;
    // Where each company's rows of the date begin and end among the items, and the next one
    // to merge.
    std::vector<std::size_t> at, ends;
    std::vector<Item> merged;
    for (;;) {
        // The least date the companies have next: its rows, company by company.
        const Source* first = nullptr;
        for (const Source& source : sources)
            if (source.more && (!first || StoredTextCompare(source.reader->Date(), first->reader->Date()) < 0))
                first = &source;
        if (!first)
            return true;
        const QString date = first->reader->Date();
        today.clear();
        items.clear();
        at.clear();
        ends.clear();
        bool inLead = true;
        for (Source& source : sources) {
            if (!source.more || StoredTextCompare(source.reader->Date(), date) != 0)
                continue;
            today.push_back(&source);
            at.push_back(items.size());
            for (clsDisplayAccBooks::LedgerEntry* entry : source.reader->Rows()) {
                items.push_back({entry, source.plan});
                if (items.size() > at.back() + 1 && lead(items.back(), items[items.size() - 2]) < 0)
                    inLead = false;
            }
            ends.push_back(items.size());
        }
        merged.clear();
        if (inLead) {
            // The companies' rows merged by the lead; those alike in it (a few: most often a
            // voucher's rows, or vouchers of one number in several companies) then put in order.
            for (;;) {
                std::size_t least = at.size();
                for (std::size_t s = 0; s < at.size(); ++s)
                    if (at[s] < ends[s] && (least == at.size() || lead(items[at[s]], items[at[least]]) < 0))
                        least = s;
                if (least == at.size())
                    break;
                const Item head = items[at[least]];
                const std::size_t from = merged.size();
                for (std::size_t s = 0; s < at.size(); ++s)
                    while (at[s] < ends[s] && lead(items[at[s]], head) == 0)
                        merged.push_back(items[at[s]++]);
                if (merged.size() - from > 16) {
                    std::stable_sort(merged.begin() + std::ptrdiff_t(from), merged.end(), less);
                } else {
                    for (std::size_t i = from + 1; i < merged.size(); ++i) {
                        const Item item = merged[i];
                        std::size_t j = i;
                        for (; j > from && less(item, merged[j - 1]); --j)
                            merged[j] = merged[j - 1];
                        merged[j] = item;
                    }
                }
            }
        } else {
            merged = items;
            std::stable_sort(merged.begin(), merged.end(), less);
        }
        // Each row given its company where it was read, then moved into its place.
        for (const Item& item : merged) {
            item.entry->row.m_companyCode = item.plan->shortName;
            item.entry->row.m_companyIndex = item.plan->company->position;
        }
        for (const Item& item : merged)
            m_rows.push_back(std::move(item.entry->row));
        // Each company's next date follows the one just merged.
        for (Source* source : today) {
            source->more = source->reader->Next();
            if (source->more && StoredTextCompare(source->reader->Date(), date) <= 0)
                return false;
        }
    }
}

void clsLedgerGather::SortAll(const std::vector<Planned>& plans)
{
    struct Held
    {
        clsDisplayAccBooks::LedgerEntry entry;
        QString date;
        const Planned* plan;
    };
    std::vector<Held> all;
    for (const Planned& plan : plans) {
        const auto reader = Read(plan);
        while (reader->Next())
            for (clsDisplayAccBooks::LedgerEntry* entry : reader->Rows())
                all.push_back({std::move(*entry), reader->Date(), &plan});
    }
    std::vector<std::size_t> order(all.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t i, std::size_t j) {
        const Held& a = all[i];
        const Held& b = all[j];
        int c = StoredTextCompare(a.date, b.date);
        if (c == 0)
            c = CompareInDate(a.entry, a.plan->company->position, b.entry, b.plan->company->position);
        return c < 0;
    });
    for (std::size_t i : order) {
        clsDisplayAccBooks& row = m_rows.emplace_back(std::move(all[i].entry.row));
        row.m_companyCode = all[i].plan->shortName;
        row.m_companyIndex = all[i].plan->company->position;
    }
}

clsDisplayAccBooks::Rows clsLedgerGather::ReadBack()
{
    clsDisplayAccBooks::Rows rows = std::move(m_rows);
    m_rows.clear();
    return rows;
}

double clsLedgerGather::Balance(quint8 RecType, qint32 GroupCode, const QDate& EndingDate, QDate StartingDate)
{
    std::vector<Company> companies = Readable();
    if (!StartingDate.isValid()) {
        const clsCompany* open = OpenCompany();
        if (!open)
            return 0;
        StartingDate = open->FinYearFrom();
    }
    auto rs = m_open.query(QStringLiteral("SELECT Name, MasterType, CodeString FROM Master WHERE Code = ?"), {GroupCode});
    if (rs->isEOF())
        return 0;
    const QString name = rs->Value(0).toString();
    const qint32 type = rs->Value(1).toInt();
    const QString openPath = rs->Value(2).toString();
    double total = 0;
    for (Company& company : companies) {
        Open(company);
        const QString path = PathIn(company, type, name, openPath);
        if (path.isEmpty())
            continue;
        dbConnection& db = *company.db;
        const QString label = company.isOpenCompany ? clsMaster::CurrentYear() : YearLabelOf(db);
        total += db.scalar(QStringLiteral("SELECT Sum(Trans2.Value1) FROM Master INNER JOIN Trans2 "
                                          "ON Trans2.MasterCode1 = Master.Code WHERE Master.CodeString >= ? "
                                          "AND Master.CodeString < ? AND Trans2.RecType = ? AND Trans2.VchDate >= ? "
                                          "AND Trans2.VchDate <= ?"),
                           {path, CodeString::RangeEnd(path), int(RecType), StartingDate, EndingDate})
                     .toDouble();
        total += db.scalar(QStringLiteral("SELECT Sum(Trans21.D1) FROM Master INNER JOIN Trans21 "
                                          "ON Trans21.MasterCode = Master.Code WHERE Master.CodeString >= ? "
                                          "AND Master.CodeString < ? AND Trans21.S1 = ? AND Trans21.S2 = ?"),
                           {path, CodeString::RangeEnd(path), label,
                            DataManager().Constants().BALANCE_OPENING()})
                     .toDouble();
        if (!company.isOpenCompany)
            company.db.reset();
    }
    return total;
}

void clsLedgerGather::ForEachCompany(const std::function<void(const Source&)>& each)
{
    std::vector<Company> companies = Readable();
    for (Company& company : companies) {
        Open(company);
        dbConnection& db = *company.db;
        Source source;
        source.db = &db;
        source.position = company.position;
        source.isOpenCompany = company.isOpenCompany;
        source.name = company.name;
        source.shortName =
            db.scalar(QStringLiteral("SELECT COMPANY_SHORT_NAME FROM COMPANY_MASTER WHERE (COMPANY_CODE = 1)")).toString();
        const clsCompany* open = OpenCompany();
        if (company.isOpenCompany && open) {
            source.yearLabel = clsMaster::CurrentYear();
            source.yearFrom = open->FinYearFrom();
            source.yearTo = open->FinYearTo();
        } else {
            source.yearLabel = YearLabelOf(db);
            auto rs = db.query(QStringLiteral("SELECT FinYearFrom, FinYearTo FROM FinYear WHERE YearCode = ?"),
                               {source.yearLabel.toLongLong()});
            if (!rs->isEOF()) {
                source.yearFrom = rs->Value(0).toDate();
                source.yearTo = rs->Value(1).toDate();
            }
        }
        each(source);
        if (!company.isOpenCompany)
            company.db.reset();
    }
}

QString clsLedgerGather::PathIn(const Source& source, const QString& openPath)
{
    if (source.isOpenCompany || openPath.isEmpty())
        return openPath;
    auto rs = m_open.query(QStringLiteral("SELECT Name, MasterType FROM Master WHERE CodeString = ? ORDER BY Code"),
                           {openPath});
    if (rs->isEOF())
        return QString();
    Company company;
    company.db = source.db->shared_from_this();
    return PathIn(company, rs->Value(1).toInt(), rs->Value(0).toString(), openPath);
}
