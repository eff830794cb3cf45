/*
 * Lists parties' outstanding balances, their ageing and their bill references, taken from the
 * company's stored postings. The balance reports share one path: EachCompany settles company,
 * period and groups in a Books, BalanceStatement builds a union of opening and movement records,
 * and ReadAccounts folds these into one sum per account. A negative sum is a debit balance, a
 * positive one a credit balance. The bill report reads Trans3 directly and pairs a reference with
 * its later lines as they arrive, so its sort order is part of its logic. Report wraps all the
 * loaders and turns an exception into a missing list.
 */
#include "clsDisplayOutStanding.h"

#include "CodeString.h"
#include "clsCompany.h"
#include "clsConfigFeature.h"
#include "clsConstants.h"
#include "clsDataManager.h"
#include "clsError.h"
#include "clsLedgerGather.h"
#include "clsMaster.h"
#include "db/dbConnection.h"
#include "db/dbRecordset.h"
#include "dvError.h"
#include "modAccBooksRead.h"

#include <cmath>
#include <functional>

using modAccBooksRead::CompanyConnection;
using modAccBooksRead::Field;

namespace {

const QString kObject = QStringLiteral("clsDisplayOutStanding");

// Money at the company's currency decimals: a balance settled to the paisa is no balance.
int CurrencyDecimals()
{
    const clsCompany* company = OpenCompany();
    // Without an open company or its general settings, money is taken at two decimals. The setting
    // is text: one that is no number converts to 0, and the result is held between 0 and 10.
    if (!company || !company->ConfigGenral())
        return 2;
    return qBound(0, company->ConfigGenral()->CurrencyDecimalPlace().trimmed().toInt(), 10);
}

double Rounded(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

// The years and groups a statement runs with in one company.
struct Books
{
    // Borrowed, not owned: the connection belongs to whoever fills the struct and must outlive the
    // work done with it.
    dbConnection* db = nullptr;
    QString companyName;
    // Selects the opening balances in Trans21, whose S1 is compared with it.
    QString yearLabel;
    QDate yearFrom;
    QDate from; // the first day of the postings read
    QDate to;   // the last
    QStringList groups; // group paths whose accounts are read (an empty path: none there)
};

// A condition on Master.CodeString: within one of the groups. Paths are bound as a range, so
// that no text is a wildcard and the index on the path serves it.
QString GroupCondition(const QStringList& groups, QVariantList& params)
{
    QStringList parts;
    for (const QString& path : groups) {
        // An empty path must not reach the range below, as it names no group in this company.
        if (path.isEmpty())
            continue;
        // Two placeholders for each group, bound in the order the groups are written.
        parts << QStringLiteral("(Master.CodeString >= ? AND Master.CodeString < ?)");
        params << path << CodeString::RangeEnd(path);
    }
    // With no group left the condition has to match nothing; leaving it out would read the
    // accounts of every group.
    if (parts.isEmpty())
        return QStringLiteral(" AND 1 = 0");
    return QStringLiteral(" AND (") + parts.join(QStringLiteral(" OR ")) + QLatin1Char(')');
}

// Runs the loader's work: on the open company alone, or on each selected company in turn
// with its own year label, first day of the year and groups (the open company's groups found
// there by name). The period runs from the year's first day when the report starts on the
// open year's first day (or before it).
void EachCompany(const QDate& StartingDate, const QDate& EndingDate, const QStringList& openGroups,
                 const std::function<void(const Books&)>& work)
{
    // Held until the function ends, because the Books and the gatherer work on this connection
    // without owning it.
    const auto db = CompanyConnection();
    if (!db)
        return;
    const clsCompany* open = OpenCompany();
    const QDate openFrom = open ? open->FinYearFrom() : QDate();
    // With no companies selected, the open one is read with the caller's dates and group paths
    // unchanged.
    if (DataManager().SelectedCompanies().isEmpty()) {
        Books books{db.get(), open ? open->CompanyShortName() : QString(), clsMaster::CurrentYear(), openFrom,
                    StartingDate, EndingDate, openGroups};
        work(books);
        return;
    }
    clsLedgerGather gather(*db);
    gather.ForEachCompany([&](const clsLedgerGather::Source& source) {
        Books books{source.db, source.shortName, source.yearLabel, source.yearFrom, StartingDate, EndingDate, {}};
        // Company years may begin on different days. If the open year and the report both start on
        // 1 April, a company whose year starts on 1 January is read from 1 January, so that its
        // opening and movement join without a gap. A report from 1 May is read from 1 May in both.
        // A missing starting date also means the company's own first day.
        if (!source.isOpenCompany && source.yearFrom.isValid() && (!StartingDate.isValid() || StartingDate <= openFrom))
            books.from = source.yearFrom;
        for (const QString& path : openGroups)
            books.groups << gather.PathIn(source, path);
        work(books);
    });
}

// Opening and movement of each account, told apart by Op (2 opening, 3 movement) and kept
// both even when equal; an account's records come together, the opening first.
QString BalanceStatement(const Books& books, const QString& extraColumns, const QString& movementColumns,
                         const QVariantList& movementParams, const QString& openingCondition, QVariantList& params)
{
    const clsConstants& constants = DataManager().Constants();
    // The returned text ends inside the WHERE of the movement select. A caller can add further AND
    // conditions for the movement, must then add its GROUP BY, and closes with an ORDER BY that
    // sorts the whole union. extraColumns and movementColumns must give the same number of
    // columns, as the two selects are joined by UNION ALL.
    QString sql = QStringLiteral("SELECT 2 AS Op, Master.Code AS Code, Master.Name AS Name, Trans21.D1 AS Balance") +
                  extraColumns +
                  QStringLiteral(" FROM Trans21 INNER JOIN Master ON Trans21.MasterCode = Master.Code"
                                 " WHERE Trans21.S1 = ? AND Trans21.S2 = ? AND Master.MasterType = 2") +
                  openingCondition;
    // Placeholders are bound by position, so values are appended exactly as the text grows: year
    // label and opening kind, groups, movement columns, record type and dates, then the groups a
    // second time.
    params << books.yearLabel << constants.BALANCE_OPENING();
    sql += GroupCondition(books.groups, params);
    sql += QStringLiteral(" UNION ALL SELECT 3 AS Op, Master.Code AS Code, Master.Name AS Name, "
                          "Sum(Trans2.Value1) AS Balance") +
           movementColumns +
           QStringLiteral(" FROM Trans2 INNER JOIN Master ON Trans2.MasterCode1 = Master.Code"
                          " WHERE Master.MasterType = 2 AND Trans2.RecType = ? AND Trans2.VchDate >= ?"
                          " AND Trans2.VchDate <= ?");
    // The movement columns stand in the select list, ahead of the WHERE, so their values go in
    // before the record type and the dates.
    params << movementParams;
    params << int(constants.REC_TYPE_ACCOUNT_LEDGER()) << books.from << books.to;
    sql += GroupCondition(books.groups, params);
    return sql;
}

// Leaves out a movement that rounds to zero: a sum of 0.004 at two decimals gives no record. It
// acts on the movement select only, so the account's opening record still arrives.
QString Having()
{
    return QStringLiteral(" HAVING Round(Sum(Trans2.Value1), %1) <> 0").arg(CurrencyDecimals());
}

// One account's records of a balance statement as they come: the fields asked for and the sum.
struct AccountRun
{
    qint32 code = 0;
    QString name;
    double balance = 0;
};

// Reads the records account by account (they come together): start is called with the first
// record of an account, each with every record of it, done once its records are over.
void ReadAccounts(dbConnection& db, const QString& sql, const QVariantList& params,
                  const std::function<void(const dbRecordset&, AccountRun&)>& start,
                  const std::function<void(const dbRecordset&, AccountRun&)>& each,
                  const std::function<void(AccountRun&)>& done)
{
    // Works only on records sorted so that an account's stand side by side. In any other order one
    // account would be finished several times, each time with part of its balance.
    AccountRun run;
    bool open = false;
    int code = -1, name = -1, balance = -1;
    modAccBooksRead::ForEach(db, sql, params, [&](const dbRecordset& rs) {
        // Column positions are looked up once, at the first record, and reused for the rest.
        if (code < 0) {
            code = Field(rs, "Code");
            name = Field(rs, "Name");
            balance = Field(rs, "Balance");
        }
        const qint32 recordCode = qint32(rs.intValue(code));
        // A new code closes the account before run is overwritten, so done still sees the finished
        // name and sum.
        if (open && recordCode != run.code) {
            done(run);
            open = false;
        }
        if (!open) {
            run = AccountRun{recordCode, modAccBooksRead::Trimmed(rs, name), 0};
            open = true;
            start(rs, run);
        }
        // Added before each is called, so each sees the sum including its own record, while start
        // sees 0.
        run.balance += rs.doubleValue(balance);
        each(rs, run);
    });
    // No later record closes the last account, so it is closed here. An empty result calls none of
    // the three functions.
    if (open)
        done(run);
}

// Rows gathered before an exception are dropped with it, so a caller gets a whole report or
// nullopt. A build that returns early, as when there is no connection, gives an empty list
// instead.
std::optional<clsDisplayOutStanding::Rows> Report(const char* procedure,
                                                   const std::function<void(clsDisplayOutStanding::Rows&)>& build)
{
    try {
        clsDisplayOutStanding::Rows rows;
        build(rows);
        return rows;
    } catch (...) {
        DataManager().Error().ErrorHandler(kObject, QString::fromLatin1(procedure));
    }
    return std::nullopt;
}

// Both groups are read for receivables as well as payables: the sign of the balance decides the
// report, so a creditor with a debit balance is listed as receivable.
QStringList SundryGroups()
{
    const clsConstants& constants = DataManager().Constants();
    return {constants.GROUP_STRING_SUNDRY_CREDITOR(), constants.GROUP_STRING_SUNDRY_DEBTORS()};
}

// Receivable (side -1, a debit balance) or payable (side 1).
std::optional<clsDisplayOutStanding::Rows> LoadBalances(const char* procedure, int side, const QDate& StartingDate,
                                                        const QDate& EndingDate)
{
    return Report(procedure, [&](clsDisplayOutStanding::Rows& rows) {
        // The open company's decimals apply to the figures of all companies in the report.
        const int decimals = CurrencyDecimals();
        EachCompany(StartingDate, EndingDate, SundryGroups(), [&](const Books& books) {
            QVariantList params;
            const QString sql = BalanceStatement(books, QString(), QString(), {},
                                                 QStringLiteral(" AND Trans21.D1 <> 0"), params) +
                                QStringLiteral(" GROUP BY Master.Code, Master.Name") + Having() +
                                QStringLiteral(" ORDER BY Name, Code, Op");
            ReadAccounts(
                *books.db, sql, params, [](const dbRecordset&, AccountRun&) {},
                [](const dbRecordset&, AccountRun&) {},
                [&](AccountRun& run) {
                    const double balance = Rounded(run.balance, decimals);
                    // A balance of -250 times side -1 is 250 and is listed as receivable; times
                    // side 1 it is -250 and is skipped. A zero balance falls out of both reports.
                    if (balance * side <= 0)
                        return;
                    clsDisplayOutStanding row;
                    row.setCode(run.code);
                    row.setName1(run.name);
                    // The side is known from the report, so the amount is stored without its sign.
                    row.setCredit(std::fabs(balance));
                    row.setCompanyName(books.companyName);
                    rows.push_back(std::move(row));
                });
        });
    });
}

// Gives an invalid QDate for a null field or a negative position.
QDate DateOf(const dbRecordset& rs, int field)
{
    return field >= 0 && !rs.isNull(field) ? rs.dateValue(field) : QDate();
}

} // namespace

std::optional<clsDisplayOutStanding::Rows> clsDisplayOutStanding::LoadAmountReceivable(const QDate& StartingDate,
                                                                                       const QDate& EndingDate)
{
    return LoadBalances("LoadAmountReceivable1", -1, StartingDate, EndingDate);
}

std::optional<clsDisplayOutStanding::Rows> clsDisplayOutStanding::LoadAmountPayable(const QDate& StartingDate,
                                                                                    const QDate& EndingDate)
{
    return LoadBalances("LoadAmountPayable1", 1, StartingDate, EndingDate);
}

// Compares parties that have a credit limit (Master.D2 not 0) with their balance, in the open
// company alone; the selected companies are not consulted.
std::optional<clsDisplayOutStanding::Rows> clsDisplayOutStanding::LoadCreditLimit(const QDate& StartingDate,
                                                                                  const QDate& EndingDate)
{
    return Report("LoadCreditLimit1", [&](Rows& rows) {
        const auto db = CompanyConnection();
        if (!db)
            return;
        const clsCompany* open = OpenCompany();
        Books books{db.get(), QString(), clsMaster::CurrentYear(), open ? open->FinYearFrom() : QDate(),
                    StartingDate, EndingDate, SundryGroups()};
        const int decimals = CurrencyDecimals();
        QVariantList params;
        const QString extra = QStringLiteral(", Master.CodeString AS CodeString, Master.D2 AS D2");
        // The opening is filtered on the limit, not on its amount, so a party with an opening
        // record of 0 and no movement is still listed. The second limit condition extends the
        // movement's WHERE, which the first does not reach.
        const QString sql =
            BalanceStatement(books, extra, extra, {}, QStringLiteral(" AND Master.D2 <> 0"), params) +
            QStringLiteral(" AND Master.D2 <> 0 GROUP BY Master.Code, Master.Name, Master.CodeString, Master.D2") +
            Having() + QStringLiteral(" ORDER BY Name, Code, Op");
        int path = -1, limit = -1;
        // Shared by the callbacks: start fills in the path and limit from the first record, and
        // done adds the name and balance.
        clsDisplayOutStanding row;
        ReadAccounts(
            *db, sql, params,
            [&](const dbRecordset& rs, AccountRun&) {
                if (path < 0) {
                    path = Field(rs, "CodeString");
                    limit = Field(rs, "D2");
                }
                row = clsDisplayOutStanding();
                row.setCodeString(rs.textValue(path));
                row.setCreditLimit(rs.doubleValue(limit));
            },
            [](const dbRecordset&, AccountRun&) {},
            [&](AccountRun& run) {
                row.setCode(run.code);
                row.setName1(run.name);
                const double balance = Rounded(run.balance, decimals);
                // A credit balance goes to Credit and a debit one to Debit, both positive. A
                // balance of zero leaves the two as they are, but the party keeps its row.
                if (balance > 0)
                    row.setCredit(balance);
                else if (balance < 0)
                    row.setDebit(-balance);
                rows.push_back(row);
            });
    });
}

// Ages each balance by laying it over the postings on its own side, newest period first.
// Settlements thereby count against the oldest amounts, without looking at which bill they were
// made for.
std::optional<clsDisplayOutStanding::Rows> clsDisplayOutStanding::LoadAgeingAnalysis(const QString& strType,
                                                                                     const QString& strGroupString,
                                                                                     const QDate& EndingDate)
{
    return Report("LoadAgeingAnalysis1", [&](Rows& rows) {
        const bool receivable = strType == QLatin1String("REC");
        // Any other kind is thrown as an error inside Report, so the caller gets nullopt rather
        // than an empty list.
        if (!receivable && strType != QLatin1String("PAY"))
            throw dvError(dvErr::InvalidProcedureCall, QStringLiteral("Unknown ageing kind: %1").arg(strType), kObject);
        const int decimals = CurrencyDecimals();
        // The ageing counts from the first day of each company's own year.
        EachCompany(QDate(), EndingDate, {strGroupString}, [&](const Books& found) {
            Books books = found;
            // EachCompany leaves the open company's start as given, here an invalid date, so it is
            // set for all companies alike.
            books.from = books.yearFrom;
            // Each period's postings on the balance's side, as positive amounts; the days
            // before the year's first day are not read at all.
            const int periods[4][2] = {{0, 30}, {31, 60}, {61, 90}, {91, 180}};
            QString columns;
            QVariantList periodParams;
            for (int i = 0; i < 4; ++i) {
                // The two texts are put in together and the number fills the place left over. For
                // a receivable the first column sums -1 * Value1 where Value1 < 0, so a debit of
                // -300 adds 300 and a receipt adds nothing.
                columns += QStringLiteral(", Sum(IIf(Trans2.VchDate <= ? AND Trans2.VchDate >= ? AND Trans2.Value1 %1 0, "
                                          "%2Trans2.Value1, 0)) AS DrAmt%3")
                               .arg(receivable ? QStringLiteral("<") : QStringLiteral(">"),
                                    receivable ? QStringLiteral("-1 * ") : QString())
                               .arg(i + 1);
                // The later date comes first, as in the column's condition. For an ending date of
                // 31 March the first period runs from 1 March to 31 March, both included.
                periodParams << EndingDate.addDays(-periods[i][0]) << EndingDate.addDays(-periods[i][1]);
            }
            // The opening select needs the same four columns. As they are 0, an opening raises the
            // balance but belongs to no period.
            QString zeros;
            for (int i = 1; i <= 4; ++i)
                zeros += QStringLiteral(", 0 AS DrAmt%1").arg(i);
            QVariantList params;
            QString sql =
                BalanceStatement(books, zeros, columns, periodParams, QStringLiteral(" AND Trans21.D1 <> 0"), params);
            sql += QStringLiteral(" GROUP BY Master.Code, Master.Name") + Having() +
                   QStringLiteral(" ORDER BY Name, Code, Op");
            int sums[4] = {-1, -1, -1, -1};
            double spread[4] = {0, 0, 0, 0};
            ReadAccounts(
                *books.db, sql, params,
                [&](const dbRecordset& rs, AccountRun&) {
                    if (sums[0] < 0)
                        for (int i = 0; i < 4; ++i)
                            sums[i] = Field(rs, QStringLiteral("DrAmt%1").arg(i + 1).toLatin1().constData());
                    // The array outlives the account, so it is cleared before the next one's
                    // records are added.
                    for (double& s : spread)
                        s = 0;
                },
                [&](const dbRecordset& rs, AccountRun&) {
                    for (int i = 0; i < 4; ++i)
                        spread[i] += rs.doubleValue(sums[i]);
                },
                // Spread once the whole balance is known, the opening included, so that an
                // opening without postings ages as one with postings does.
                [&](AccountRun& run) {
                    const double balance = Rounded(run.balance, decimals);
                    if (receivable ? balance >= 0 : balance <= 0)
                        return;
                    clsDisplayOutStanding row;
                    row.setCode(run.code);
                    row.setName1(run.name);
                    row.setCredit(std::fabs(balance));
                    row.setCompanyName(books.companyName);
                    double rest = std::fabs(balance);
                    double parts[4] = {0, 0, 0, 0};
                    // A debit balance of 1000 with period sums of 300, 0, 900 and 50 gives 300, 0,
                    // 700 and 0: the third period takes only what is left, and the fourth is never
                    // reached.
                    for (int i = 0; i < 4 && rest != 0; ++i) {
                        const double period = Rounded(spread[i], decimals);
                        if (period == 0)
                            continue;
                        parts[i] = std::min(period, rest);
                        // Rounding removes binary residue: 0.3 less 0.1 would otherwise leave
                        // 0.19999999999999998 for the next period.
                        rest = Rounded(rest - parts[i], decimals);
                    }
                    row.setAmount1(parts[0]);
                    row.setAmount2(parts[1]);
                    row.setAmount3(parts[2]);
                    row.setAmount4(parts[3]);
                    // CreditLimit carries what the four periods did not cover: amounts older than
                    // 180 days or brought in by the opening. With sums of 300, 0, 200 and 0
                    // against 1000 it is 500.
                    row.setCreditLimit(rest);
                    rows.push_back(std::move(row));
                });
        });
    });
}

// Reads the lines of bill references in one sorted pass. The first line of a reference opens a
// row, the second completes that same row, and each further one gets a row of its own. A bill with
// receipts of 400 and 600 gives two rows: the bill beside the 400, then the 600 alone.
std::optional<clsDisplayOutStanding::Rows> clsDisplayOutStanding::LoadBillToBillDetail(
    qint32 lngAccountCode, const QDate& StartingDate, const QDate& EndingDate, qint32 lngFromNo, qint32 lngToNo,
    int intMethod, const QString& strFlag, const QString& strGroupString)
{
    return Report("LoadBillToBillDetail1", [&](Rows& rows) {
        const auto db = CompanyConnection();
        if (!db)
            return;
        // Bill-by-bill lines only: item-order references are kept in the same table.
        const int billByBill = DataManager().Constants().REC_TYPE_DETAIL_BILL_BY_BILL();
        QVariantList params{billByBill};
        QString sql = QStringLiteral(
            "SELECT Trans3.VchCode, Trans3.VchType, Trans3.Method, Trans3.VoucherDate, Trans3.VchDate, Trans3.RefNo, "
            "Trans3.Value1, Trans3.DueDate, Trans3.MasterCode1, Master.Name FROM Trans3 INNER JOIN Master ON "
            "Trans3.MasterCode1 = Master.Code");
        // Any other flag lists references whether settled or not.
        const bool pending = strFlag == QLatin1String("PENDING");
        const bool cleared = strFlag == QLatin1String("CLEAR");
        if (pending || cleared) {
            // A reference is one party's: its lines sum to nothing when it is settled (to the paisa).
            sql += QStringLiteral(" INNER JOIN (SELECT MasterCode1 AS PartyCode, RefNo AS PartyRef FROM Trans3 WHERE "
                                  "RecType = ? GROUP BY MasterCode1, RefNo HAVING Round(Sum(Value1), %1) %2 0) AS "
                                  "Pending ON Pending.PartyCode = Trans3.MasterCode1 AND Pending.PartyRef = "
                                  "Trans3.RefNo")
                       .arg(CurrencyDecimals())
                       .arg(pending ? QStringLiteral("<>") : QStringLiteral("="));
            // The joined select has its own record type placeholder, which stands ahead of the one
            // in the WHERE.
            params.prepend(billByBill);
        }
        sql += QStringLiteral(" WHERE Trans3.RecType = ?");
        if (intMethod != 0) {
            sql += QStringLiteral(" AND Trans3.Method = ?");
            params << intMethod;
        }
        if (lngAccountCode != 0) {
            sql += QStringLiteral(" AND Trans3.MasterCode1 = ?");
            params << lngAccountCode;
        }
        // A starting number replaces the date filter altogether, and an ending number of 0 leaves
        // the range open. Val reads leading digits, so "12A" counts as 12. An ending number
        // without a starting one is not used.
        if (lngFromNo != 0) {
            sql += QStringLiteral(" AND Val(Trans3.RefNo) >= ?");
            params << lngFromNo;
            if (lngToNo != 0) {
                sql += QStringLiteral(" AND Val(Trans3.RefNo) <= ?");
                params << lngToNo;
            }
        } else {
            // A bill of an earlier year still pending when the working year began was carried
            // into it: it stands from the year's first day.
            const clsCompany* company = OpenCompany();
            const QDate yearFrom = company ? company->FinYearFrom() : QDate();
            // Carried bills are added only if the period contains the year's first day. With a
            // year from 1 April, a bill of 10 February for 1000 of which 400 was settled in March
            // still sums to 600 before that day and is listed; one settled in full by then sums to
            // 0 and is not.
            if (yearFrom.isValid() && StartingDate <= yearFrom && yearFrom <= EndingDate) {
                sql += QStringLiteral(
                           " AND ((Trans3.VoucherDate >= ? AND Trans3.VoucherDate <= ?) OR (Trans3.VoucherDate < ? "
                           "AND Round((SELECT Sum(Carried.Value1) FROM Trans3 AS Carried WHERE Carried.RecType = "
                           "Trans3.RecType AND Carried.MasterCode1 = Trans3.MasterCode1 AND Carried.RefNo = "
                           "Trans3.RefNo AND Carried.VoucherDate = Trans3.VoucherDate AND Carried.VchDate < ?), %1) "
                           "<> 0))")
                           .arg(CurrencyDecimals());
                params << StartingDate << EndingDate << yearFrom << yearFrom;
            } else {
                sql += QStringLiteral(" AND Trans3.VoucherDate >= ? AND Trans3.VoucherDate <= ?");
                params << StartingDate << EndingDate;
            }
        }
        const bool byGroup = !strGroupString.isEmpty();
        if (byGroup) {
            sql += QStringLiteral(" AND Trans3.MasterCode1 IN (SELECT Code FROM Master WHERE MasterType = 2 AND "
                                  "CodeString >= ? AND CodeString < ?)");
            params << strGroupString << CodeString::RangeEnd(strGroupString);
        }
        // One party's reference together: its date, its number (numbers in their order, before
        // the references that are no number), the party; within it the lines by date, an
        // advance first on one day.
        sql += QStringLiteral(" ORDER BY ") + (byGroup ? QStringLiteral("Master.Name, Trans3.MasterCode1, ") : QString()) +
               QStringLiteral("Trans3.VoucherDate, IIf(Val(Trans3.RefNo) = 0, 1, 0), Val(Trans3.RefNo), "
                              "Trans3.RefNo, Trans3.MasterCode1, Trans3.VchDate, IIf(Trans3.Method = 1, 5, "
                              "Trans3.Method) DESC");
        // Positions in the select list above; the two must keep the same order.
        enum { VchCode, VchType, Method, VoucherDate, VchDate, RefNo, Value1, DueDate, Party, Name };
        bool started = false;
        bool held = false; // the reference's row waits for its first settlement
        qint32 party = 0;
        QString reference;
        QDate referenceDate;
        clsDisplayOutStanding row;
        modAccBooksRead::ForEach(*db, sql, params, [&](const dbRecordset& rs) {
            const qint32 lineParty = qint32(rs.intValue(Party));
            const QString lineRef = rs.textValue(RefNo);
            const QDate lineRefDate = DateOf(rs, VoucherDate);
            // A reference is one party's number of one date: two parties' bills of one number,
            // or two bills without a number, are two.
            if (started && lineParty == party && lineRef == reference && lineRefDate == referenceDate) {
                // If the reference's row is still held, this line fills its settlement side.
                // Otherwise that row has already been moved into the list, and a fresh one is
                // started that does not count as a reference.
                if (!held) {
                    row = clsDisplayOutStanding();
                    row.setIsReference(false);
                }
                row.setAccountCode(lineParty);
                row.setRcptDate(DateOf(rs, VchDate));
                row.setCredit(rs.doubleValue(Value1));
                // On a held row this replaces the voucher code and type taken from the reference's
                // first line.
                row.setCode(qint32(rs.intValue(VchCode)));
                row.setVchType(qint32(rs.intValue(VchType)));
                rows.push_back(std::move(row));
                held = false;
                return;
            }
            // The previous reference had a single line, so its row goes out without a settlement.
            if (held)
                rows.push_back(std::move(row));
            started = true;
            party = lineParty;
            reference = lineRef;
            referenceDate = lineRefDate;
            row = clsDisplayOutStanding();
            row.setIsReference(true);
            const int method = int(rs.intValue(Method));
            row.setMethod(method);
            // Method 4 shows a fixed text in place of its number. Method 1 with number 15 reads
            // "Adv-15", and without a number "Advance".
            if (method == 4)
                row.setRefNo(QStringLiteral("On Acc"));
            else if (method == 1)
                row.setRefNo(lineRef.isEmpty() ? QStringLiteral("Advance") : QStringLiteral("Adv-") + lineRef);
            else
                row.setRefNo(lineRef);
            row.setRefDate(DateOf(rs, VchDate));
            row.setDebit(rs.doubleValue(Value1));
            row.setDueDate(DateOf(rs, DueDate));
            row.setCode(qint32(rs.intValue(VchCode)));
            row.setVchType(qint32(rs.intValue(VchType)));
            row.setName1(modAccBooksRead::Trimmed(rs, Name));
            row.setAccountCode(lineParty);
            held = true;
        });
        // The last reference has no following line to push it out if it is still waiting for a
        // settlement.
        if (held)
            rows.push_back(std::move(row));
    });
}
