#include "clsLedgerGather.h"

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

#include <QDir>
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

// The companies the user has logged into in this run, by their database file.
QSet<QString>& LoggedIn()
{
    static QSet<QString> files;
    return files;
}

QString Canonical(const QString& file)
{
    const QString canonical = QFileInfo(file).canonicalFilePath();
    return canonical.isEmpty() ? QFileInfo(file).absoluteFilePath() : canonical;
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
// handler then stays silent: the user has been told).
[[noreturn]] void Unreadable(const QString& reason)
{
    DataManager().Information().Message(
        QStringLiteral("The ledger of the selected companies cannot be shown.\r\n") + reason,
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
    LoggedIn().clear();
}

clsLedgerGather::clsLedgerGather(dbConnection& openCompany) : m_open(openCompany) {}

clsLedgerGather::~clsLedgerGather() = default;

std::vector<clsLedgerGather::Company> clsLedgerGather::Readable()
{
    clsDataManager& hub = DataManager();
    const QString openFile = Canonical(hub.DataPath());
    const QString dataDirectory = QDir(hub.DataDirectory()).canonicalPath();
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
        const clsCompanyFolder folder = clsCompanyFolder::Read(folderPath);
        const bool inDataDirectory = QFileInfo(folderPath).dir().canonicalPath() == dataDirectory;
        if (!inDataDirectory || folder.state() == clsCompanyFolder::NoCompany ||
            Canonical(folder.file()) != company.file) {
            leftOut << listed;
            continue;
        }
        if (folder.state() != clsCompanyFolder::Company)
            Unreadable(folder.reason());
        company.name = folder.name();
        if (!LoggedIn().contains(company.file)) {
            const auto& login = LoginHook();
            if (!login || !login(company.file, company.name)) {
                leftOut << company.name;
                continue;
            }
            LoggedIn().insert(company.file);
        }
        companies.push_back(company);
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
    try {
        auto db = dbConnection::create();
        // Opened as every company is (its dialect functions and page cache); nothing is written.
        db->open(company.file, dbKeyProvider::key(dbKeyProvider::dataDirectoryOf(company.file)), false);
        company.db = db;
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
    for (Company& company : companies) {
        Open(company);
        dbConnection& db = *company.db;
        const QString shortName =
            db.scalar(QStringLiteral("SELECT COMPANY_SHORT_NAME FROM COMPANY_MASTER WHERE (COMPANY_CODE = 1)")).toString();
        QVariantList params;
        QString statement;
        if (group) {
            // A group of another company is the master of its name there; without a name
            // (every account, or a path that names no master) the path is taken as it is.
            const QString path = name.isEmpty() ? strCodeString : PathIn(company, groupType, name, strCodeString);
            if (!name.isEmpty() && path.isEmpty())
                continue;
            statement = clsDisplayAccBooks::GroupLedgerQuery(path, StartingDate, EndingDate, params);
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
            statement = clsDisplayAccBooks::CreateLedgerQuery(db, code, StartingDate, EndingDate, bGroupNarration,
                                                              eVchType, params);
        }
        // The order keys the rows do not carry: the stored date, the number value and the line.
        int date = -1, number = -1, line = -1;
        KeptText dateText;
        bool first = true;
        clsDisplayAccBooks::ReadLedger(db, statement, params, [&](const dbRecordset& rs, clsDisplayAccBooks& row) {
            if (first) {
                date = Field(rs, "VchDate");
                number = Field(rs, "AutoVchNo");
                line = Field(rs, "SrNumber");
                first = false;
            }
            row.m_companyCode = shortName;
            row.m_companyIndex = company.position;
            m_rows.push_back({std::move(row), dateText.Text(rs, date), number >= 0 ? rs.intValue(number) : 0,
                              line >= 0 ? rs.intValue(line) : 0});
        });
        if (!company.isOpenCompany)
            company.db.reset();
    }
}

namespace {

// Text in the order of its UTF-8 bytes, as the database compares text: UTF-16 code units
// compare so except that a surrogate (a character beyond U+FFFF) follows U+E000 to U+FFFF.
int Utf8Compare(const QString& a, const QString& b)
{
    if (a.isNull() != b.isNull())
        return a.isNull() ? -1 : 1; // a null sorts first
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t x = a[i].unicode();
        const char16_t y = b[i].unicode();
        if (x == y)
            continue;
        const bool sx = x >= 0xD800 && x <= 0xDFFF;
        const bool sy = y >= 0xD800 && y <= 0xDFFF;
        if (sx != sy && (sx ? y : x) >= 0xE000)
            return sx ? 1 : -1;
        return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

template <typename T> int Compare(const T& a, const T& b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

} // namespace

clsDisplayAccBooks::Rows clsLedgerGather::ReadBack()
{
    // Merged by date, voucher type, number value, number and company, then voucher, row kind
    // and line; rows alike in all of these stay in the order they were read.
    std::vector<int> order(m_rows.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = int(i);
    std::stable_sort(order.begin(), order.end(), [this](int x, int y) {
        const Gathered& a = m_rows[std::size_t(x)];
        const Gathered& b = m_rows[std::size_t(y)];
        int c = Utf8Compare(a.date, b.date);
        if (c == 0)
            c = Compare(a.row.m_vchType, b.row.m_vchType);
        if (c == 0)
            c = Compare(a.autoVchNo, b.autoVchNo);
        if (c == 0)
            c = Utf8Compare(a.row.m_vchNumber, b.row.m_vchNumber);
        if (c == 0)
            c = Compare(a.row.m_companyIndex, b.row.m_companyIndex);
        if (c == 0)
            c = Compare(a.row.m_transCode, b.row.m_transCode);
        if (c == 0)
            c = Compare(a.row.m_recType, b.row.m_recType);
        if (c == 0)
            c = Compare(a.srNumber, b.srNumber);
        return c < 0;
    });
    clsDisplayAccBooks::Rows rows;
    rows.reserve(m_rows.size());
    for (int i : order)
        rows.push_back(std::move(m_rows[std::size_t(i)].row));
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
