/*
 * Turns account ledger lines and stored yearly balances into summary rows by day, month, account,
 * voucher type or group. The loaders run inside a shared loader frame; the group loaders first
 * resolve a code to its path, so that everything below a group is one range of paths. In ledger
 * sums a positive Value1 is a credit and a negative one a debit. Some statements are literal text
 * with bound values, others use one shared query builder whose text must be taken out before
 * another method resets it. The row type is reused, so what Debit, Credit, Amount and Code carry
 * depends on the loader.
 */
#include "clsDisplayAccSummary.h"

#include "CodeString.h"
#include "adoUtils.h"
#include "clsCompany.h"
#include "clsConstants.h"
#include "clsDataManager.h"
#include "clsError.h"
#include "clsMaster.h"
#include "clsSmartSQL.h"
#include "clsStock.h"
#include "db/dbConnection.h"
#include "db/dbRecordset.h"
#include "modAccBooksRead.h"

#include <QHash>
#include <map>

using namespace modAccBooksRead;

namespace {

const QString kSummaryObject = QStringLiteral("clsDisplayAccSummary");

// The row kinds that the group loaders store in Code. The same numbers serve as MasterType in the
// builder's conditions, and the literal statements spell them as 1 and 2, so a change here must be
// made in that SQL text as well.
constexpr int kGroupKind = 1;
constexpr int kAccountKind = 2;

int LedgerRecType()
{
    return DataManager().Constants().REC_TYPE_ACCOUNT_LEDGER();
}

QString YearCode()
{
    // With no company open the code falls back to an empty string, and YearFrom to a null date, so
    // callers can bind the result without checking the company themselves.
    const clsCompany* company = OpenCompany();
    return company ? company->CurrentYear() : QString();
}

QDate YearFrom()
{
    const clsCompany* company = OpenCompany();
    return company ? company->FinYearFrom() : QDate();
}

QString OpeningKind()
{
    return DataManager().Constants().BALANCE_OPENING();
}

// The frame every loader shares, under this loader's object name.
std::optional<clsDisplayAccSummary::Rows>
RunLoader(const char* procedure, const std::function<void(dbConnection&, clsDisplayAccSummary::Rows&)>& build)
{
    // The qualified name is required: inside this namespace the plain name finds this wrapper,
    // which hides the shared template.
    return modAccBooksRead::RunLoader<clsDisplayAccSummary::Rows>(kSummaryObject, procedure, build);
}

// The ledger lines of a period of the masters under a path, as the builder's conditions. With
// Master joined its columns can be read; without, the masters are found through their paths
// first, so that a group's lines are read account by account from the ledger's index.
void LedgerPeriod(clsSmartSQL& sql, const QString& path, const QDate& from, const QDate& to,
                  bool joinMaster = true)
{
    sql.AddTable(QStringLiteral("Trans2"));
    if (joinMaster)
        sql.AddTable(QStringLiteral("Master"));
    sql.AddWhereClauseSimple(QStringLiteral("RecType"), LedgerRecType(), QStringLiteral("Trans2"));
    // Both ends belong to the period: from 1 April to 30 April takes in the lines of both days.
    // Callers that need a balance before the period must ask for the day before the first date.
    sql.AddWhereClauseSimple(QStringLiteral("VchDate"), from, QStringLiteral("Trans2"),
                             clsSmartSQL::OpGreaterEqual);
    sql.AddWhereClauseSimple(QStringLiteral("VchDate"), to, QStringLiteral("Trans2"),
                             clsSmartSQL::OpLessEqual);
    if (joinMaster) {
        // This condition ties each line to its own master; without it every line would be paired
        // with every master and the sums would multiply. An empty path adds no further limit, so
        // the lines of all masters count.
        sql.AddWhereClauseComplex(QStringLiteral("Trans2.MasterCode1 = Master.Code"));
        if (!path.isEmpty())
            CodeString::AddWithin(sql, path, QStringLiteral("CodeString"), QStringLiteral("Master"));
    } else if (!path.isEmpty()) {
        // The inner statement gets a builder of its own. The caller's sql is usually the shared
        // builder, and starting a second statement in that one would wipe out the tables and
        // conditions already placed there.
        clsSmartSQL masters;
        masters.setStatementType(clsSmartSQL::Select);
        masters.AddField(QStringLiteral("Code"));
        masters.AddTable(QStringLiteral("Master"));
        CodeString::AddWithin(masters, path);
        sql.AddWhereClauseComplex(QStringLiteral("Trans2.MasterCode1 In (") + masters.SQL() + QLatin1Char(')'));
    }
}

clsSmartSQL& Builder()
{
    // Every call hands out the same object, emptied. A reference kept from an earlier call
    // therefore shows the newer statement, and the text of one statement has to be read or run
    // before anything else that calls Builder.
    clsSmartSQL& sql = DataManager().Ado().SmartSQL();
    sql.Reset();
    sql.setStatementType(clsSmartSQL::Select);
    return sql;
}

// A subtree condition with bound values for literal statements; nothing for an empty path.
QString Within(const char* column, const QString& path, QVariantList& params)
{
    if (path.isEmpty())
        return QString();
    // The two values are added in the order of the two placeholders, lower bound first. The caller
    // must append the returned text at the point that matches params at that moment, because
    // values are matched to question marks by position alone. The lower bound includes the path
    // itself, the upper bound is left out.
    params << path << CodeString::RangeEnd(path);
    return QStringLiteral(" And %1 >= ? And %1 < ?").arg(QLatin1String(column));
}

// The code path of a group; empty when no master has the code.
QString PathOf(dbConnection& db, qint32 code)
{
    // An unknown code and a master whose path is Null both come back as an empty string, which
    // RunGroupLoader takes to mean that there is no group to load.
    const QVariant path = db.scalar(QStringLiteral("SELECT CodeString FROM Master WHERE Code = ?"), {code});
    return path.isValid() && !path.isNull() ? path.toString() : QString();
}

// A signed net as the row shows it: at or above zero a credit, below zero a debit.
void AddNet(clsDisplayAccSummary& row, double net)
{
    // Adds to the side rather than setting it, so repeated calls can fill both sides of one row. A
    // net of -250 on a row with a debit of 100 makes the debit 350 and leaves the credit alone.
    if (net < 0)
        row.setDebit(row.Debit() - net);
    else
        row.setCredit(row.Credit() + net);
}

// A group loader: the group's code path first; no list for a code that belongs to no master.
std::optional<clsDisplayAccSummary::Rows>
RunGroupLoader(const char* procedure, qint32 groupCode,
               const std::function<void(dbConnection&, const QString&, clsDisplayAccSummary::Rows&)>& build)
{
    // Set from inside the callback, because the path can only be read once the loader frame has
    // supplied a connection. It starts as false so that, if the callback never gets that far, the
    // result of the frame itself is passed on. When the path is empty, build is not called and the
    // empty list is dropped in favour of no list.
    bool missing = false;
    auto loaded = RunLoader(procedure, [&](dbConnection& db, clsDisplayAccSummary::Rows& rows) {
        const QString group = PathOf(db, groupCode);
        missing = group.isEmpty();
        if (!missing)
            build(db, group, rows);
    });
    if (missing)
        return std::nullopt;
    return loaded;
}

// Both sides are positive sums and are not set off against each other, so a caller can show them
// apart or net them itself.
struct DayTotals
{
    QDate day;
    double debit = 0;
    double credit = 0;
};

// The debits and credits of every day with postings under the path, in date order.
std::vector<DayTotals> ReadDays(dbConnection& db, const QString& path, const QDate& from, const QDate& to)
{
    clsSmartSQL& sql = Builder();
    sql.AddField(QStringLiteral("VchDate"), QStringLiteral("Trans2"));
    // Splits the signed value into two positive sums. Lines of 500, -200 and 300 on one day give a
    // credit of 800 and a debit of 200.
    sql.AddField(QStringLiteral("Sum(iif(Value1>0,Value1,0)) as CrBalance"));
    sql.AddField(QStringLiteral("Sum(iif(Value1<0,-1*Value1,0)) as DrBalance"));
    // Only columns of Trans2 are read and grouped here, so Master need not be joined and the
    // accounts are picked by the inner statement.
    LedgerPeriod(sql, path, from, to, false);
    sql.AddGroupBy(QStringLiteral("VchDate"), QStringLiteral("Trans2"));
    sql.AddOrderClause(QStringLiteral("VchDate"), 0, QStringLiteral("Trans2"));
    std::vector<DayTotals> days;
    ForEach(db, DataManager().Ado().MySQL(), {}, [&](const dbRecordset& rs) {
        // The statement gives the credit before the debit, while DayTotals holds the debit first,
        // hence column 2 before column 1.
        days.push_back({rs.dateValue(0), rs.doubleValue(2), rs.doubleValue(1)});
    });
    return days;
}

// The period's debits and credits of every account with postings under the path (by voucher
// type too when byType), in name order, each with the account's balance at the end of the day
// before the period.
void ReadAccountPeriods(dbConnection& db, const QString& path, const QDate& from, const QDate& to,
                        bool byType, clsDisplayAccSummary::Rows& rows)
{
    clsSmartSQL& sql = Builder();
    sql.AddField(QStringLiteral("MasterCode1"), QStringLiteral("Trans2"));
    sql.AddField(QStringLiteral("Name"), QStringLiteral("Master"));
    sql.AddField(QStringLiteral("Sum(iif(Value1<0,-Value1,0)) as Debit"));
    sql.AddField(QStringLiteral("Sum(iif(Value1>0,Value1,0)) as Credit"));
    // The voucher type goes last so that columns 0 to 3 keep their positions in both forms; column
    // 4 exists only when byType is set and must not be read otherwise.
    if (byType)
        sql.AddField(QStringLiteral("VchType"), QStringLiteral("Trans2"));
    LedgerPeriod(sql, path, from, to);
    sql.AddGroupBy(QStringLiteral("MasterCode1"), QStringLiteral("Trans2"));
    sql.AddGroupBy(QStringLiteral("Name"), QStringLiteral("Master"));
    if (byType)
        sql.AddGroupBy(QStringLiteral("VchType"), QStringLiteral("Trans2"));
    sql.AddOrderClause(QStringLiteral("Name"), 0, QStringLiteral("Master"));
    // Two accounts of one name keep their rows together.
    sql.AddOrderClause(QStringLiteral("MasterCode1"), 0, QStringLiteral("Trans2"));
    if (byType)
        sql.AddOrderClause(QStringLiteral("VchType"), 0, QStringLiteral("Trans2"));
    // An account's opening is the same on each of its voucher types' rows: asked once.
    QHash<qint32, double> openings;
    // Closing balances are asked for as of a date, so the opening of a period that starts on 1
    // July is the closing balance of 30 June.
    const QDate dayBefore = from.addDays(-1);
    ForEach(db, DataManager().Ado().MySQL(), {}, [&](const dbRecordset& rs) {
        clsDisplayAccSummary row;
        row.setCode(qint32(rs.intValue(0)));
        row.setName1(rs.isNull(1) ? QString() : rs.textValue(1));
        row.setDebit(rs.doubleValue(2));
        row.setCredit(rs.doubleValue(3));
        if (byType)
            row.setVchType(qint32(rs.intValue(4)));
        auto it = openings.find(row.Code());
        if (it == openings.end())
            it = openings.insert(row.Code(),
                                 MasterObject().GetClosingBalance2(LedgerRecType(), row.Code(), dayBefore));
        row.setAmount(*it);
        rows.push_back(std::move(row));
    });
}

} // namespace

// ---- month columns --------------------------------------------------------------------------

QString clsDisplayAccSummary::MonthColumn(const QDate& date)
{
    // The columns follow a year that runs from April to March: April gives D2, December D10,
    // January D11 and March D13. The number depends on the month alone, so the year has to be
    // chosen by the statement that uses the column.
    const int m = date.month();
    return QStringLiteral("D%1").arg(m >= 4 ? m - 2 : m + 10);
}

// Names the column that holds the value before the first month and the one for the end of the last
// month. The start is one column lower than MonthColumn gives for the same month: a period from
// July to December yields D4, which is also June's closing column, and D10. A start in April
// yields D1, the lowest column.
std::pair<QString, QString> clsDisplayAccSummary::StockMonthColumns(const QDate& StartingDate,
                                                                    const QDate& EndingDate)
{
    const int m = StartingDate.month();
    return {QStringLiteral("D%1").arg(m >= 4 ? m - 3 : m + 9), MonthColumn(EndingDate)};
}

// ---- period loaders -----------------------------------------------------------------------

std::optional<clsDisplayAccSummary::Rows> clsDisplayAccSummary::LoadDailySummary(const QString& GroupString,
                                                                                 const QDate& StartingDate,
                                                                                 const QDate& EndingDate)
{
    return RunLoader("LoadDailySummary", [&](dbConnection& db, Rows& rows) {
        // Days without postings get no row, so the list can have gaps between its dates.
        for (const DayTotals& d : ReadDays(db, GroupString, StartingDate, EndingDate)) {
            clsDisplayAccSummary row;
            row.setVchDate(d.day);
            row.setDebit(d.debit);
            row.setCredit(d.credit);
            rows.push_back(std::move(row));
        }
    });
}

std::optional<clsDisplayAccSummary::Rows> clsDisplayAccSummary::LoadMonthlySummary(const QString& GroupString,
                                                                                   const QDate& StartingDate,
                                                                                   const QDate& EndingDate)
{
    // The days come in date order: the months are added up as they pass, with no text made
    // from every ledger line.
    return RunLoader("LoadMonthlySummary", [&](dbConnection& db, Rows& rows) {
        // No real month has this number, so the first day always opens a row and rows.back() below
        // never meets an empty list.
        int shown = -1;
        for (const DayTotals& d : ReadDays(db, GroupString, StartingDate, EndingDate)) {
            // Gives each month of each year its own number: December 2024 is 24300 and January
            // 2025 is 24301. Comparing the month alone would join the same month of two years when
            // no other postings lie between them.
            const int month = d.day.year() * 12 + d.day.month();
            if (month != shown) {
                clsDisplayAccSummary row;
                row.setName1(QStringLiteral("%1-%2")
                                 .arg(d.day.year(), 4, 10, QLatin1Char('0'))
                                 .arg(d.day.month(), 2, 10, QLatin1Char('0')));
                rows.push_back(std::move(row));
                shown = month;
            }
            // Debits and credits are summed separately, so a month with postings on both sides
            // shows both and not their net.
            rows.back().m_debit += d.debit;
            rows.back().m_credit += d.credit;
        }
    });
}

std::optional<clsDisplayAccSummary::Rows>
clsDisplayAccSummary::LoadMonthNumberSummary(const QString& GroupString, const QDate& StartingDate,
                                             const QDate& EndingDate)
{
    return RunLoader("LoadMonthlySummary", [&](dbConnection& db, Rows& rows) {
        // Kept in the order in which the months first occur, not by number: a period from April to
        // March lists 4 to 12 and then 1 to 3. With at most twelve entries a plain search is
        // enough.
        std::vector<std::pair<int, double>> months;
        for (const DayTotals& d : ReadDays(db, GroupString, StartingDate, EndingDate)) {
            auto it = std::find_if(months.begin(), months.end(),
                                   [&](const auto& m) { return m.first == d.day.month(); });
            if (it == months.end())
                it = months.insert(months.end(), {d.day.month(), 0.0});
            // The key is the calendar month without the year, so in a period longer than twelve
            // months the same month of both years is added into one entry.
            it->second += d.credit - d.debit;
        }
        for (const auto& [month, net] : months) {
            clsDisplayAccSummary row;
            row.setName1(QString::number(month));
            // Here a row shows the net on one side only. A month with debits of 700 and credits of
            // 500 has a net of -200 and becomes a debit of 200; a nil net becomes a credit of 0.
            if (net < 0)
                row.setDebit(-net);
            else
                row.setCredit(net);
            rows.push_back(std::move(row));
        }
    });
}

std::optional<clsDisplayAccSummary::Rows>
clsDisplayAccSummary::LoadTransactionSummary(const QString& GroupString, const QDate& StartingDate,
                                             const QDate& EndingDate)
{
    return RunLoader("LoadTransactionSummary", [&](dbConnection& db, Rows& rows) {
        // With the voucher type as part of the grouping, an account gets one row for each type it
        // was posted with, and each of those rows repeats the same opening in Amount. Adding
        // Amount over the rows would count it several times.
        ReadAccountPeriods(db, GroupString, StartingDate, EndingDate, true, rows);
    });
}

std::optional<clsDisplayAccSummary::Rows>
clsDisplayAccSummary::LoadConsolidatedSummary(const QString& GroupString, const QDate& StartingDate,
                                              const QDate& EndingDate)
{
    return RunLoader("LoadConsolidatedSummary", [&](dbConnection& db, Rows& rows) {
        // The values must be added in the order of the question marks in the finished text. Each
        // part of the union therefore appends its values together with its own piece of SQL, and
        // moving one without the other would shift every later value.
        QVariantList params{YearCode(), OpeningKind()};
        QString q =
            QStringLiteral(" Select 1 as Op, Master.Code, Master.Name, 0 as Credit, Trans21.D1 as Balance"
                           " From Trans21, Master Where Trans21.MasterCode = Master.Code"
                           " And Trans21.S1 = ? And Trans21.S2 = ? And Master.MasterType = 2"
                           " And Trans21.D1 <> 0 ");
        q += Within("Master.CodeString", GroupString, params);
        const QString ledger = QStringLiteral(" And Trans2.RecType = %1").arg(LedgerRecType());
        // When the period starts later than the year, the postings from the year's start up to the
        // day before the period are part of the opening. The upper bound is exclusive here because
        // the starting day itself belongs to the period's own sums below.
        if (StartingDate != YearFrom()) {
            q += QStringLiteral(
                     " Union All Select 1, Master.Code, Master.Name, 0, Sum(Value1) From Trans2, Master"
                     " Where Trans2.MasterCode1 = Master.Code And Master.MasterType = 2") +
                 ledger + QStringLiteral(" And Trans2.VchDate >= ? And Trans2.VchDate < ?");
            params << YearFrom() << StartingDate;
            q += Within("Master.CodeString", GroupString, params);
            q += QStringLiteral(" Group By Master.Code, Master.Name Having Sum(Value1) <> 0 ");
        }
        // Union All matters: an opening of 500 and earlier postings that also sum to 500 are two
        // identical records, and a plain Union would keep just one of them. In this last part the
        // fifth column is the period's debit, not a balance.
        q += QStringLiteral(" Union All Select 2, Master.Code, Master.Name, Sum(IIf(Value1>0,Value1,0)),"
                            " Sum(IIf(Value1<0,-Value1,0)) From Trans2, Master"
                            " Where Trans2.MasterCode1 = Master.Code And Master.MasterType = 2") +
             ledger + QStringLiteral(" And Trans2.VchDate >= ? And Trans2.VchDate <= ?");
        params << StartingDate << EndingDate;
        q += Within("Master.CodeString", GroupString, params);
        // Sorting by name, code and then record type puts all records of one account next to each
        // other, openings first. The loop below relies on this, since it compares a record only
        // with the one before.
        q += QStringLiteral(" Group By Master.Code, Master.Name ORDER BY 3, 2, 1");
        qint32 code = 0;
        ForEach(db, q, params, [&](const dbRecordset& rs) {
            const qint32 recordCode = qint32(rs.intValue(1));
            // The check for an empty list comes first because code starts at 0, which says nothing
            // about a record having been read.
            if (rows.empty() || recordCode != code) {
                clsDisplayAccSummary row;
                row.setCode(recordCode);
                row.setName1(rs.isNull(2) ? QString() : rs.textValue(2));
                rows.push_back(std::move(row));
                code = recordCode;
            }
            clsDisplayAccSummary& row = rows.back();
            if (rs.intValue(0) == 1) {
                // Up to two opening records arrive for an account and are added: a stored opening
                // of 1000 and earlier postings of -200 make 800. The period's record comes once
                // per account, so its sides can simply be set.
                row.m_amount += rs.doubleValue(4);
            } else {
                row.setDebit(rs.doubleValue(4));
                row.setCredit(rs.doubleValue(3));
            }
        });
    });
}

std::optional<clsDisplayAccSummary::Rows>
clsDisplayAccSummary::LoadConsolidatedSummary1(const QDate& StartingDate, const QDate& EndingDate)
{
    return RunLoader("LoadConsolidatedSummary1", [&](dbConnection& db, Rows& rows) {
        // An empty path sets no limit, so every account with postings in the period is listed,
        // with one row each because the voucher type is not split out.
        ReadAccountPeriods(db, QString(), StartingDate, EndingDate, false, rows);
    });
}

// ---- group loaders ------------------------------------------------------------------------

std::optional<clsDisplayAccSummary::Rows> clsDisplayAccSummary::LoadGroupSummary(qint32 AccountCode,
                                                                                 const QDate& StartingDate,
                                                                                 const QDate& EndingDate,
                                                                                 bool ChangeOnly)
{
    return RunGroupLoader(
        "LoadGroupSummary", AccountCode, [&](dbConnection& db, const QString& group, Rows& rows) {
            const QString ledger = QString::number(LedgerRecType());
            const QString stockPath = DataManager().Constants().GROUP_STRING_STOCK_IN_HAND();

            // The direct sub-groups, each followed by the opening and the postings of the accounts
            // below it.
            QVariantList params{group, CodeString::RangeEnd(group),
                                int(group.size() + DataManager().Constants().MASTER_CODE_LENGTH())};
            // A direct sub-group is a group whose path is exactly one master code longer than the
            // parent's. If the code length were 4 and the parent's path had 8 characters, only
            // paths of 12 would match and deeper groups would be left out.
            QString q =
                QStringLiteral(" Select Code, Name, CodeString as CodeStr, 0 as Op, 0 as Balance From Master"
                               " Where MasterType = 1 And CodeString >= ? And CodeString < ?"
                               " And Len(CodeString) = ? ");
            // ChangeOnly leaves the openings out, so that the rows show just the movement of the
            // period. The accounts directly in the group are handled the same way further down.
            if (!ChangeOnly) {
                q += QStringLiteral(
                    " Union All Select Master.Code, Master.Name, Master.CodeString, 1, Trans21.D1"
                    " From Trans21, Master Where Trans21.MasterCode = Master.Code"
                    " And Trans21.S1 = ? And Trans21.S2 = ? And Master.MasterType = 2"
                    " And Master.CodeString >= ? And Master.CodeString < ? And Master.ParentGrp <> ?"
                    " And Trans21.D1 <> 0 ");
                params << YearCode() << OpeningKind() << group << CodeString::RangeEnd(group) << AccountCode;
            }
            // Accounts whose parent is the group itself are excluded here, because they get rows
            // of their own later and would otherwise have no sub-group record ahead of them.
            // Sorting by path and then by record type places each sub-group before the accounts
            // below it, and an account's opening before its postings.
            q += QStringLiteral(
                     " Union All Select Master.Code, Master.Name, Master.CodeString, 3, Sum(Value1)"
                     " From Trans2, Master Where Trans2.MasterCode1 = Master.Code And Trans2.RecType = ") +
                 ledger +
                 QStringLiteral(
                     " And Master.MasterType = 2 And Trans2.VchDate >= ? And Trans2.VchDate <= ?"
                     " And Master.CodeString >= ? And Master.CodeString < ? And Master.ParentGrp <> ?"
                     " Group By Master.Code, Master.Name, Master.CodeString Having Sum(Value1) <> 0 "
                     " Order by 3, 4");
            params << StartingDate << EndingDate << group << CodeString::RangeEnd(group) << AccountCode;
            struct Record
            {
                qint32 code;
                QString name;
                QString path;
                int op;
                double balance;
            };
            std::vector<Record> records;
            // All records are collected first, since the loop below looks ahead to see where a
            // sub-group ends and runs another query for the stock group.
            ForEach(db, q, params, [&](const dbRecordset& rs) {
                records.push_back({qint32(rs.intValue(0)), rs.isNull(1) ? QString() : rs.textValue(1),
                                   rs.textValue(2), int(rs.intValue(3)), rs.doubleValue(4)});
            });
            size_t i = 0;
            while (i < records.size()) {
                // Taking the record moves the index on to the first one below this sub-group. Both
                // branches must then move it past everything below, or the accounts would be taken
                // for sub-groups in the next round.
                const Record& sub = records[i++];
                clsDisplayAccSummary row;
                row.setMasterCode(sub.code);
                row.setName1(sub.name);
                row.setCodeString(sub.path);
                row.setCode(kGroupKind);
                if (sub.op == 0 && sub.path == stockPath && !ChangeOnly) {
                    // Stock is valued at the month's end of the ending date, whatever the postings.
                    const QString column = MonthColumn(EndingDate);
                    // A column name cannot be a bound value, so it is put into the text; it comes
                    // from MonthColumn and is thus always D2 to D13.
                    const QVariant value = db.scalar(
                        QStringLiteral(
                            "Select Sum(Trans21.%1) as ClBal From Trans21, Master"
                            " Where Trans21.MasterCode = Master.Code And Trans21.S1 = ? And Trans21.S2 = ?"
                            " And Master.MasterType = 2 And Master.CodeString >= ? And Master.CodeString < ?")
                            .arg(column),
                        {YearCode(), OpeningKind(), stockPath, CodeString::RangeEnd(stockPath)});
                    const double stock = value.isValid() && !value.isNull() ? value.toDouble() : 0;
                    if (stock < 0)
                        row.setDebit(-stock);
                    else
                        row.setCredit(stock);
                    while (i < records.size() && CodeString::Below(records[i].path, sub.path))
                        ++i;
                } else {
                    // Each account is netted before it is added, so the row sums debit balances
                    // and credit balances separately. An account with -500 and 200 nets to -300,
                    // another nets to 100: the sub-group shows a debit of 300 and a credit of 100,
                    // not a single debit of 200.
                    while (i < records.size() && CodeString::Below(records[i].path, sub.path)) {
                        const qint32 account = records[i].code;
                        double net = 0;
                        while (i < records.size() && records[i].code == account)
                            net += records[i++].balance;
                        AddNet(row, net);
                    }
                }
                rows.push_back(std::move(row));
            }

            // The accounts directly in the group.
            QVariantList accountParams;
            QString a;
            if (!ChangeOnly) {
                a = QStringLiteral(
                    " Select Master.Code, Master.Name, 0 as Op, Trans21.D1 as Balance From Trans21, Master"
                    " Where Trans21.MasterCode = Master.Code And Trans21.S1 = ? And Trans21.S2 = ?"
                    " And Master.MasterType = 2 And Master.ParentGrp = ? And Trans21.D1 <> 0 Union All ");
                // Added only together with the opening part of the statement, whose placeholders
                // come first; the period's values follow in either case.
                accountParams << YearCode() << OpeningKind() << AccountCode;
            }
            a += QStringLiteral(
                     " Select Master.Code, Master.Name, 2 as Op, Sum(Value1) as Balance From Trans2, Master"
                     " Where Trans2.MasterCode1 = Master.Code And Trans2.RecType = ") +
                 ledger +
                 QStringLiteral(
                     " And Master.MasterType = 2 And Trans2.VchDate >= ? And Trans2.VchDate <= ?"
                     " And Master.ParentGrp = ? Group By Master.Code, Master.Name Having Sum(Value1) <> 0 "
                     " Order by 2, 1, 3");
            accountParams << StartingDate << EndingDate << AccountCode;
            ForEach(db, a, accountParams, [&](const dbRecordset& rs) {
                const qint32 code = qint32(rs.intValue(0));
                // Records are sorted by name, code and type, so those of one account are adjacent.
                // The kind is checked too, because the last row may still be a sub-group from the
                // first part, which must not receive an account's figures.
                if (rows.empty() || rows.back().Code() != kAccountKind || rows.back().MasterCode() != code) {
                    clsDisplayAccSummary row;
                    row.setMasterCode(code);
                    row.setName1(rs.isNull(1) ? QString() : rs.textValue(1));
                    row.setCode(kAccountKind);
                    rows.push_back(std::move(row));
                }
                AddNet(rows.back(), rs.doubleValue(3));
            });
            // An account's records were added to the side of their own sign: its row shows the
            // net of them on one side (a nil net as a credit of 0).
            for (clsDisplayAccSummary& row : rows)
                if (row.Code() == kAccountKind) {
                    // An opening of -500 and postings of 200 were stored as debit 500 and credit
                    // 200; the net of -300 leaves a debit of 300 and a credit of 0. The net is
                    // taken before either side is overwritten. Sub-group rows keep both their
                    // sides.
                    const double net = row.Credit() - row.Debit();
                    row.setDebit(net < 0 ? -net : 0);
                    row.setCredit(net < 0 ? 0 : net);
                }
        });
}

std::optional<clsDisplayAccSummary::Rows>
clsDisplayAccSummary::LoadStockInHandSummary(qint32 AccountCode, const QDate& StartingDate,
                                             const QDate& EndingDate)
{
    return RunGroupLoader(
        "LoadStockInHandSummary", AccountCode, [&](dbConnection& db, const QString& group, Rows& rows) {
            const auto [start, end] = StockMonthColumns(StartingDate, EndingDate);
            // The length of a direct sub-group's path. Cutting an account's path to this length
            // gives the sub-group it lies under, however deep the account is.
            const int subLength = int(group.size() + DataManager().Constants().MASTER_CODE_LENGTH());

            // The sub-groups by their own paths: name and code are the sub-group's, not those of
            // the parent of whichever account the database meets first.
            std::map<QString, std::pair<qint32, QString>> subGroups;
            ForEach(db,
                    QStringLiteral("Select Code, Name, CodeString From Master Where MasterType = 1"
                                   " And CodeString >= ? And CodeString < ? And Len(CodeString) = ?"),
                    {group, CodeString::RangeEnd(group), subLength}, [&](const dbRecordset& rs) {
                        // Keyed by the full path, so that the shortened account paths of the next
                        // query can be looked up directly.
                        subGroups[rs.textValue(2)] = {qint32(rs.intValue(0)),
                                                      rs.isNull(1) ? QString() : rs.textValue(1)};
                    });
            // The first arg fills both places of %1, and the second fills %2 and %3 with the
            // opening and closing columns. The selected and the grouped expression must use the
            // same length for the grouping to be valid.
            ForEach(
                db,
                QStringLiteral(
                    "Select Left(Master.CodeString, %1) as GroupPath, Sum(Trans21.%2) as OpBal,"
                    " Sum(Trans21.%3) as ClBal From Trans21, Master Where Trans21.MasterCode = Master.Code"
                    " And Trans21.S1 = ? And Trans21.S2 = ? And Master.MasterType = 2"
                    " And Master.CodeString >= ? And Master.CodeString < ? And Master.ParentGrp <> ?"
                    " Group By Left(Master.CodeString, %1) Order By 1")
                    .arg(subLength)
                    .arg(start, end),
                {YearCode(), OpeningKind(), group, CodeString::RangeEnd(group), AccountCode},
                [&](const dbRecordset& rs) {
                    // Accounts whose shortened path matches no sub-group still produce a row with
                    // their values, but without a name or code.
                    const auto it = subGroups.find(rs.textValue(0));
                    clsDisplayAccSummary row;
                    if (it != subGroups.end()) {
                        row.setName1(it->second.second);
                        row.setAmount(it->second.first);
                    }
                    row.setCode(kGroupKind);
                    // In this loader Debit carries the opening value and Credit the closing value,
                    // both with the sign turned: stored values of -4000 and -5500 show as 4000 and
                    // 5500. Amount carries the master's code, because Code is taken by the row
                    // kind.
                    row.setDebit(-rs.doubleValue(1));
                    row.setCredit(-rs.doubleValue(2));
                    rows.push_back(std::move(row));
                });
            ForEach(db,
                    QStringLiteral(
                        "Select Master.Code, Master.Name, Trans21.%1 as OpBal, Trans21.%2 as ClBal"
                        " From Trans21, Master Where Trans21.MasterCode = Master.Code And Trans21.S1 = ?"
                        " And Trans21.S2 = ? And Master.MasterType = 2 And Master.ParentGrp = ? Order By 2")
                        .arg(start, end),
                    {YearCode(), OpeningKind(), AccountCode}, [&](const dbRecordset& rs) {
                        clsDisplayAccSummary row;
                        row.setName1(rs.isNull(1) ? QString() : rs.textValue(1));
                        row.setCode(kAccountKind);
                        row.setDebit(-rs.doubleValue(2));
                        row.setCredit(-rs.doubleValue(3));
                        row.setAmount(double(rs.intValue(0)));
                        rows.push_back(std::move(row));
                    });
        });
}

std::optional<clsDisplayAccSummary::Rows>
clsDisplayAccSummary::LoadGroupSummary1(qint32 AccountCode, const QDate& AsOnDate, const QString& Kind)
{
    return RunGroupLoader(
        "LoadGroupSummary1", AccountCode, [&](dbConnection& db, const QString& group, Rows& rows) {
            struct Master
            {
                qint32 code;
                QString name;
                QString path;
            };
            // Reads the whole result into memory before returning. This lets the loops below
            // compute balances, which start new statements in the shared builder, without
            // disturbing the one being listed.
            const auto read = [&](const QString& statement) {
                std::vector<Master> masters;
                ForEach(db, statement, {}, [&](const dbRecordset& rs) {
                    masters.push_back({qint32(rs.intValue(0)), rs.isNull(1) ? QString() : rs.textValue(1),
                                       rs.textValue(2)});
                });
                return masters;
            };
            clsSmartSQL& sql = Builder();
            for (const char* field : {"Code", "Name", "CodeString"})
                sql.AddField(QLatin1String(field));
            sql.AddTable(QStringLiteral("Master"));
            sql.AddWhereClauseSimple(QStringLiteral("MasterType"), kGroupKind);
            // The range of paths starts at the group's own path, so the group itself has to be
            // taken out. No length is checked here: groups at every depth are listed, and the
            // balance of a nested group is also contained in that of the group above it.
            sql.AddWhereClauseSimple(QStringLiteral("CodeString"), group, QString(), clsSmartSQL::OpNotEqual);
            CodeString::AddWithin(sql, group);
            sql.AddOrderClause(QStringLiteral("Name"));
            for (const Master& m : read(DataManager().Ado().MySQL())) {
                clsDisplayAccSummary row;
                // Debit holds the master's code in this loader's rows, not a sum; the balance is
                // in Amount.
                row.setDebit(m.code);
                row.setName1(m.name);
                row.setCode(kGroupKind);
                row.setAmount(GetGroupBalance(m.path, AsOnDate));
                rows.push_back(std::move(row));
            }
            // This is the same object that sql refers to, now emptied, which is possible because
            // the group statement has already been run.
            clsSmartSQL& accounts = Builder();
            for (const char* field : {"Code", "Name", "CodeString"})
                accounts.AddField(QLatin1String(field));
            accounts.AddTable(QStringLiteral("Master"));
            accounts.AddWhereClauseSimple(QStringLiteral("MasterType"), kAccountKind);
            accounts.AddWhereClauseSimple(QStringLiteral("ParentGrp"), AccountCode);
            accounts.AddOrderClause(QStringLiteral("Name"));
            const bool stockGroup = AccountCode == DataManager().Constants().ACCOUNT_GROUP_STOCK_IN_HAND();
            const clsCompany* company = OpenCompany();
            clsStock stock;
            for (const Master& m : read(DataManager().Ado().MySQL())) {
                clsDisplayAccSummary row;
                row.setDebit(m.code);
                row.setName1(m.name);
                row.setCode(kAccountKind);
                // Kind only has an effect for the stock-in-hand group with a company open. Any
                // other group, or any other Kind, takes the ledger's closing balance as of
                // AsOnDate; the two stock values go by the company's year and do not use that
                // date.
                if (stockGroup && company && Kind == QLatin1String("Opening"))
                    row.setAmount(stock.GetOpeningStockValue(company->FinYearFrom(), company->FinYearTo()));
                else if (stockGroup && company && Kind == QLatin1String("Closing"))
                    // The final accounts' closing stock: the opening stock and the year's lines
                    // (the opening-stock vouchers among them) counted once each.
                    row.setAmount(stock.GetItemsClosingValue(company->FinYearTo()));
                else
                    row.setAmount(MasterObject().GetClosingBalance2(LedgerRecType(), m.code, AsOnDate));
                rows.push_back(std::move(row));
            }
        });
}

// ---- balances -----------------------------------------------------------------------------

double clsDisplayAccSummary::GetOpeningBalanceDiff(const QString& GroupString)
{
    try {
        const auto db = CompanyConnection();
        if (!db)
            return 0;
        clsSmartSQL& sql = Builder();
        sql.AddField(QStringLiteral("Sum(D1) as OP_BALANCE"));
        sql.AddTable(QStringLiteral("Master"));
        sql.AddWhereClauseSimple(QStringLiteral("MasterType"), kAccountKind);
        if (!GroupString.isEmpty())
            CodeString::AddWithin(sql, GroupString);
        // Sum gives Null when no account matches, so Null is read as 0. No connection and a
        // reported error also give 0.
        const QVariant sum = db->scalar(DataManager().Ado().MySQL());
        return sum.isValid() && !sum.isNull() ? sum.toDouble() : 0;
    } catch (...) {
        DataManager().Error().ErrorHandler(kSummaryObject, QStringLiteral("GetOpeningBalanceDiff"));
    }
    return 0;
}

double clsDisplayAccSummary::GetGroupBalance(const QString& GroupString, const QDate& AsOnDate)
{
    double balance = 0;
    try {
        const auto db = CompanyConnection();
        if (!db)
            return 0;
        // Must come before Builder is called below: it builds its own statement in the same shared
        // object and would erase a ledger statement already begun.
        balance = GetOpeningBalanceDiff(GroupString);
        clsSmartSQL& sql = Builder();
        sql.AddField(QStringLiteral("Sum(Value1) as Balance"));
        // The period runs from the start of the year to AsOnDate inclusive, because the opening
        // covers all that came before. The path is left out here as it is added separately. An
        // opening of 1000 and ledger lines of -300 give a balance of 700.
        LedgerPeriod(sql, QString(), YearFrom(), AsOnDate);
        // Always limited to the path: an empty path holds nothing.
        CodeString::AddWithin(sql, GroupString, QStringLiteral("CodeString"), QStringLiteral("Master"));
        const QVariant sum = db->scalar(DataManager().Ado().MySQL());
        balance += sum.isValid() && !sum.isNull() ? sum.toDouble() : 0;
    } catch (...) {
        // The balance is declared outside the try block, so after a failed ledger read the value
        // reached so far, which is the opening, is returned once the error has been reported.
        DataManager().Error().ErrorHandler(kSummaryObject, QStringLiteral("GetGroupBalance"));
    }
    return balance;
}
