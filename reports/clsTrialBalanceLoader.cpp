#include "clsTrialBalanceLoader.h"

#include "adoUtils.h"
#include "clsCompany.h"
#include "clsConstants.h"
#include "clsDataManager.h"
#include "clsDisplayBalanceSheet.h"
#include "clsError.h"
#include "db/dbConnection.h"
#include "db/dbRecordset.h"
#include "modAccBooksRead.h"

#include <algorithm>
#include <cmath>

using namespace modAccBooksRead;

namespace {

const QString kLoaderObject = QStringLiteral("clsDisplayTrialBalance");

struct Year
{
    QString label;
    QDate from;
    QDate to;
};

Year WorkingYear()
{
    const clsCompany* company = OpenCompany();
    if (!company)
        return {};
    return {company->CurrentYear(), company->FinYearFrom(), company->FinYearTo()};
}

QString Ledger()
{
    return QString::number(DataManager().Constants().REC_TYPE_ACCOUNT_LEDGER());
}

QString OpeningKind()
{
    return DataManager().Constants().BALANCE_OPENING();
}

int CodeLength()
{
    return DataManager().Constants().MASTER_CODE_LENGTH();
}

// The accounts under the stock-in-hand group keep each month's closing stock in their month
// columns, not the month's movement: their movement is always read from the ledger. The path
// is the program's own (digits), quoted as a literal.
QString StockAccounts()
{
    return adoUtils::sqlEncode(DataManager().Constants().GROUP_STRING_STOCK_IN_HAND() + QLatin1Char('%'), true);
}

// The condition that keeps a ledger branch to the stock-in-hand accounts, when the month
// columns give the movement of every other account.
QString StockLedgerOnly(bool monthly)
{
    return monthly ? QStringLiteral(" And Master.CodeString Like ") + StockAccounts() : QString();
}

// A balance moves a row's two amounts: at or above zero a credit, below zero a debit.
void SetSigned(clsDisplayTrialBalance& row, double balance)
{
    row.Debit = balance < 0 ? -balance : 0;
    row.Credit = balance < 0 ? 0 : balance;
}

// Money is nil when it rounds to nothing at two decimals.
bool IsNil(double amount)
{
    return std::llround(amount * 100) == 0;
}

// The records of a loader's statement, read into memory in their order.
struct Record
{
    qint32 code = 0;
    QString name;
    QString path;
    int kind = 0;
    double balance = 0;
};

std::vector<Record> ReadRecords(dbConnection& db, const QString& sql, const QVariantList& params,
                                const char* codeField, const char* pathField, const char* kindField)
{
    std::vector<Record> records;
    int f[5] = {-1, -1, -1, -1, -1};
    bool first = true;
    ForEach(db, sql, params, [&](const dbRecordset& rs) {
        if (first) {
            f[0] = Field(rs, codeField);
            f[1] = Field(rs, "Name");
            f[2] = pathField ? Field(rs, pathField) : -1;
            f[3] = kindField ? Field(rs, kindField) : -1;
            f[4] = Field(rs, "Balance");
            first = false;
        }
        Record r;
        r.code = qint32(rs.intValue(f[0]));
        r.name = rs.textValue(f[1]);
        if (f[2] >= 0)
            r.path = rs.textValue(f[2]);
        if (f[3] >= 0)
            r.kind = int(rs.intValue(f[3]));
        r.balance = rs.doubleValue(f[4]);
        records.push_back(std::move(r));
    });
    return records;
}

// The stock a carried year opens with where its stock-in-hand accounts hold none: the goods'
// opening value the items carry from the year before, which the final accounts count as the
// opening stock (clsDisplayBalanceSheet::OpeningStock), shown as the opening of the first
// stock-in-hand account (by code), where the books keep a year's opening stock; without it the
// carried year's trial balance is out by its stock. A first year's stock typed on the items is
// no carried balance and stays out, as do a year whose stock-in-hand accounts hold its stock
// and a company without a stock-in-hand account.
struct CarriedStock
{
    qint32 code = 0;
    QString name;
    QString path;
    double opening = 0; // debit negative
};

std::optional<CarriedStock> CarriedGoods(dbConnection& db, const Year& year)
{
    if (year.label.isEmpty())
        return std::nullopt;
    const QString before = QString::number(year.label.toLongLong() - 1);
    if (!db.scalar(QStringLiteral("Select Top 1 MasterCode From Trans21 Where S1 = ?"), {before}).isValid())
        return std::nullopt;
    clsDisplayBalanceSheet sheet;
    if (sheet.StockFromAccounts())
        return std::nullopt;
    CarriedStock stock;
    ForEach(db,
            QStringLiteral("Select Code, Name, CodeString From Master Where MasterType = 2 And CodeString Like ") +
                StockAccounts(),
            {}, [&](const dbRecordset& rs) {
                const qint32 code = qint32(rs.intValue(0));
                if (stock.code == 0 || code < stock.code) {
                    stock.code = code;
                    stock.name = rs.textValue(1);
                    stock.path = rs.textValue(2);
                }
            });
    if (stock.code == 0)
        return std::nullopt;
    stock.opening = sheet.OpeningStock();
    if (IsNil(stock.opening))
        return std::nullopt;
    return stock;
}

// The frame every loader shares, under this loader's object name.
std::optional<clsDisplayTrialBalance::Rows>
RunLoader(const char* procedure, const std::function<void(dbConnection&, clsDisplayTrialBalance::Rows&)>& build)
{
    return modAccBooksRead::RunLoader<clsDisplayTrialBalance::Rows>(kLoaderObject, procedure, build);
}

} // namespace

std::optional<QStringList> clsTrialBalanceLoader::MonthColumns(const QDate& StartingDate,
                                                               const QDate& EndingDate,
                                                               const QDate& FinYearFrom,
                                                               const QDate& FinYearTo)
{
    if (!StartingDate.isValid() || !EndingDate.isValid() || !FinYearFrom.isValid() || !FinYearTo.isValid())
        return std::nullopt;
    if (StartingDate.day() != 1 || EndingDate.day() != EndingDate.daysInMonth())
        return std::nullopt;
    if (StartingDate < FinYearFrom || EndingDate > FinYearTo || EndingDate < StartingDate)
        return std::nullopt;
    // The balance rows keep April in D2 and March in D13, whatever the year's first month.
    if (FinYearFrom.month() != 4 || FinYearFrom.day() != 1)
        return std::nullopt;
    QStringList columns;
    for (QDate month = StartingDate; month <= EndingDate; month = month.addMonths(1)) {
        const int m = month.month();
        columns << QStringLiteral("D%1").arg(m >= 4 ? m - 2 : m + 10);
    }
    return columns;
}

std::optional<QString> clsTrialBalanceLoader::MonthlyMovement(const QDate& StartingDate,
                                                              const QDate& EndingDate) const
{
    if (m_movement == Movement::Ledger)
        return std::nullopt;
    const Year year = WorkingYear();
    const auto columns = MonthColumns(StartingDate, EndingDate, year.from, year.to);
    if (!columns)
        return std::nullopt;
    QStringList terms;
    for (const QString& column : *columns)
        terms << QStringLiteral("Nz(Trans21.%1, 0)").arg(column);
    return QStringLiteral("IIf(Master.CodeString Like %1, 0, (%2))").arg(StockAccounts(), terms.join(QLatin1Char('+')));
}

std::optional<clsDisplayTrialBalance::Rows>
clsTrialBalanceLoader::LoadClosingTrialAccount(const QDate& StartingDate, const QDate& EndingDate)
{
    return RunLoader("LoadClosingTrialAccount", [&](dbConnection& db, clsDisplayTrialBalance::Rows& rows) {
        const Year year = WorkingYear();
        // Every account once, with its row of the year's openings and month columns when it
        // has one; the kind is tested first, which leaves a third of the year's rows (one of
        // the three kinds a year keeps) for the year's test. The ledger adds the movement
        // that the month columns do not give (an empty period reads no line).
        const auto monthly = MonthlyMovement(StartingDate, EndingDate);
        QString sql = QStringLiteral(
                          " Select Code, Name, CodeString, Nz(Trans21.D1, 0)%1 as Balance"
                          " From Master Left Join Trans21 On (Trans21.MasterCode = Master.Code"
                          " And Trans21.S2 = ? And Trans21.S1 = ?) Where Master.MasterType = 2")
                          .arg(monthly ? QStringLiteral(" + ") + *monthly : QString());
        sql += QStringLiteral(" Union All Select Code, Name, CodeString, Sum(Value1) as Balance From Trans2, Master"
                              " Where Trans2.MasterCode1 = Master.Code And Master.MasterType = 2"
                              " And Trans2.RecType = ") +
               Ledger() + StockLedgerOnly(monthly.has_value()) +
               QStringLiteral(" And Trans2.VchDate >= ? And Trans2.VchDate <= ?"
                              " Group By Code, Name, CodeString Having Sum(Value1) <> 0 ");
        const QVariantList params{OpeningKind(), year.label, StartingDate, EndingDate};
        sql += QStringLiteral(" ORDER BY Name, Code");
        std::vector<Record> records = ReadRecords(db, sql, params, "Code", "CodeString", nullptr);
        // Every account has its record of the first branch: the carried stock joins its own.
        if (const auto stock = CarriedGoods(db, year)) {
            const auto own = std::find_if(records.begin(), records.end(),
                                          [&](const Record& r) { return r.code == stock->code; });
            if (own != records.end())
                own->balance += stock->opening;
        }
        for (size_t i = 0; i < records.size();) {
            clsDisplayTrialBalance row;
            row.Code = records[i].code;
            row.Name1 = records[i].name;
            row.CodeString = records[i].path;
            double balance = 0;
            for (; i < records.size() && records[i].code == row.Code; ++i)
                balance += records[i].balance;
            SetSigned(row, balance);
            row.MasterAs = QStringLiteral("Acc");
            rows.push_back(std::move(row));
        }
    });
}

std::optional<clsDisplayTrialBalance::Rows>
clsTrialBalanceLoader::LoadClosingTrialGroup(const QDate& StartingDate, const QDate& EndingDate)
{
    return RunLoader("LoadClosingTrialGroup", [&](dbConnection& db, clsDisplayTrialBalance::Rows& rows) {
        const Year year = WorkingYear();
        const QString length = QString::number(CodeLength());
        QVariantList params;
        QString sql =
            QStringLiteral(" Select Code, Name, Left(CodeString, %1) as CodeStr, 0 as Op, 0 as Balance"
                           " From Master Where Master.MasterType = 1 And Len(CodeString) = %1")
                .arg(length);
        // The openings belong to a period that starts with the year; any other period shows
        // its movement alone.
        const bool withOpening = StartingDate == year.from;
        const auto monthly = MonthlyMovement(StartingDate, EndingDate);
        if (withOpening && monthly) {
            sql +=
                QStringLiteral(" Union All Select Master.Code, Master.Name, Master.CodeString, 1,"
                               " Nz(Trans21.D1, 0) + %1 as Balance From Trans21, Master"
                               " Where Trans21.MasterCode = Master.Code And Trans21.S1 = ? And Trans21.S2 = ?"
                               " And Master.MasterType = 2 And Nz(Trans21.D1, 0) + %1 <> 0")
                    .arg(*monthly);
            params << year.label << OpeningKind();
        } else {
            if (withOpening) {
                sql += QStringLiteral(
                    " Union All Select Master.Code, Master.Name, Master.CodeString, 1,"
                    " Trans21.D1 as Balance From Trans21, Master"
                    " Where Trans21.MasterCode = Master.Code And Trans21.S1 = ? And Trans21.S2 = ?"
                    " And Master.MasterType = 2 And Trans21.D1 <> 0 ");
                params << year.label << OpeningKind();
            }
            if (monthly) {
                sql += QStringLiteral(
                           " Union All Select Master.Code, Master.Name, Master.CodeString, 2, %1"
                           " From Trans21, Master"
                           " Where Trans21.MasterCode = Master.Code And Trans21.S1 = ? And Trans21.S2 = ?"
                           " And Master.MasterType = 2 And %1 <> 0")
                           .arg(*monthly);
                params << year.label << OpeningKind();
            }
        }
        if (EndingDate >= StartingDate) {
            sql += QStringLiteral(
                       " Union All Select Master.Code, Master.Name, Master.CodeString, 2, Sum(Value1)"
                       " From Trans2, Master Where Trans2.MasterCode1 = Master.Code"
                       " And Trans2.RecType = ") +
                   Ledger() + StockLedgerOnly(monthly.has_value()) +
                   QStringLiteral(
                       " And Master.MasterType = 2 And Trans2.VchDate >= ? And Trans2.VchDate <= ?"
                       " Group by Master.Code, Master.Name, Master.CodeString"
                       " Having Sum(Value1) <> 0 ");
            params << StartingDate << EndingDate;
        }
        sql += QStringLiteral(" Order by CodeStr, Op");
        std::vector<Record> records = ReadRecords(db, sql, params, "Code", "CodeStr", "Op");
        // The carried stock is an opening: of a period that starts with the year.
        if (const auto stock = withOpening ? CarriedGoods(db, year) : std::nullopt) {
            Record opening;
            opening.code = stock->code;
            opening.name = stock->name;
            opening.path = stock->path;
            opening.kind = 1;
            opening.balance = stock->opening;
            const auto at = std::upper_bound(records.begin(), records.end(), opening, [](const Record& a, const Record& b) {
                return std::pair(a.path, a.kind) < std::pair(b.path, b.kind);
            });
            records.insert(at, opening);
        }
        for (size_t i = 0; i < records.size();) {
            // An account whose path lies under no top-level group is passed over.
            if (records[i].kind != 0) {
                ++i;
                continue;
            }
            clsDisplayTrialBalance row;
            row.Code = records[i].code;
            row.Name1 = records[i].name;
            row.CodeString = records[i].path;
            ++i;
            // The accounts at any depth below the group follow it in path order.
            while (i < records.size() && records[i].kind != 0 && records[i].path.startsWith(row.CodeString)) {
                const qint32 account = records[i].code;
                double balance = 0;
                for (; i < records.size() && records[i].kind != 0 && records[i].code == account; ++i)
                    balance += records[i].balance;
                if (balance >= 0)
                    row.Credit += balance;
                else
                    row.Debit -= balance;
            }
            rows.push_back(std::move(row));
        }
    });
}

std::optional<clsDisplayTrialBalance::Rows>
clsTrialBalanceLoader::GetClosingGroupSummary(const QDate& StartingDate, const QDate& EndingDate)
{
    return RunLoader("GetClosingGroupSummary", [&](dbConnection& db, clsDisplayTrialBalance::Rows& rows) {
        const Year year = WorkingYear();
        const QString length = QString::number(CodeLength());
        QVariantList params{year.label, OpeningKind(), year.label, OpeningKind()};
        // Branches: 1 a group's openings, 2 an account's opening, 3 a group's movement, 4 an
        // account's movement. Ord is the path of the group a record is shown under.
        QString sql =
            QStringLiteral(
                " Select 1 as Branch, AccGroup.CodeString as Ord, AccGroup.CodeString as CodeString,"
                " Master.ParentGrp as Code, AccGroup.Name as Name, 1 AS Rec, Sum(Trans21.D1) AS Balance"
                " From Trans21, Master, Master as AccGroup"
                " Where Trans21.MasterCode = Master.Code And Master.ParentGrp = AccGroup.Code"
                " And Trans21.S1 = ? And Trans21.S2 = ? And Master.MasterType = 2 And Trans21.D1 <> 0"
                " Group By Master.ParentGrp, AccGroup.Name, AccGroup.CodeString"
                " Union All Select 2, Left(Master.CodeString, Len(Master.CodeString) - %1),"
                " Master.CodeString, Master.Code, Master.Name, 2 as Rec, Trans21.D1 as Balance"
                " From Trans21, Master Where Trans21.MasterCode = Master.Code"
                " And Trans21.S1 = ? And Trans21.S2 = ? And Master.MasterType = 2 And Trans21.D1 <> 0")
                .arg(length);
        const auto monthly = MonthlyMovement(StartingDate, EndingDate);
        if (monthly) {
            sql += QStringLiteral(
                       " Union All Select 3, AccGroup.CodeString, AccGroup.CodeString, Master.ParentGrp,"
                       " AccGroup.Name, 1 as Rec, Sum(%1) as Balance From Trans21, Master, Master as AccGroup"
                       " Where Trans21.MasterCode = Master.Code And Master.ParentGrp = AccGroup.Code"
                       " And Trans21.S1 = ? And Trans21.S2 = ? And Master.MasterType = 2"
                       " Group By Master.ParentGrp, AccGroup.Name, AccGroup.CodeString Having Sum(%1) <> 0"
                       " Union All Select 4, Left(Master.CodeString, Len(Master.CodeString) - %2), "
                       "Master.CodeString,"
                       " Master.Code, Master.Name, 2 as Rec, %1 as Balance From Trans21, Master"
                       " Where Trans21.MasterCode = Master.Code And Trans21.S1 = ? And Trans21.S2 = ?"
                       " And Master.MasterType = 2 And %1 <> 0")
                       .arg(*monthly, length);
            params << year.label << OpeningKind() << year.label << OpeningKind();
        }
        if (EndingDate >= StartingDate) {
            sql +=
                QStringLiteral(
                    // A group's movement is summed from its accounts' sums, each read on the
                    // account's own lines.
                    " Union All Select 3, AccGroup.CodeString, AccGroup.CodeString, Moves.ParentGrp,"
                    " AccGroup.Name, 1 as Rec, Sum(Moves.Amount) as Balance"
                    " From (Select Master.ParentGrp as ParentGrp, Sum(Value1) as Amount From Master, Trans2"
                    " Where Trans2.MasterCode1 = Master.Code"
                    " And Trans2.RecType = %1%3 And Trans2.VchDate >= ? And Trans2.VchDate <= ?"
                    " Group By Master.Code, Master.ParentGrp) as Moves, Master as AccGroup"
                    " Where Moves.ParentGrp = AccGroup.Code"
                    " Group By Moves.ParentGrp, AccGroup.Name, AccGroup.CodeString Having Sum(Moves.Amount) "
                    "<> 0"
                    " Union All Select 4, Left(Master.CodeString, Len(Master.CodeString) - %2), "
                    "Master.CodeString,"
                    " Master.Code, Master.Name, 2 as Rec, Sum(Value1) as Balance From Trans2, Master"
                    " Where Trans2.MasterCode1 = Master.Code And Trans2.RecType = %1%3"
                    " And Trans2.VchDate >= ? And Trans2.VchDate <= ?"
                    " Group By Master.Code, Master.Name, Master.CodeString Having Sum(Value1) <> 0")
                    .arg(Ledger(), length, StockLedgerOnly(monthly.has_value()));
            params << StartingDate << EndingDate << StartingDate << EndingDate;
        }
        sql += QStringLiteral(" Order By Ord, Rec, Name");
        std::vector<Record> records = ReadRecords(db, sql, params, "Code", "CodeString", "Rec");
        // The carried stock is the stock-in-hand account's opening and its group's: each joins
        // the records of its path, or stands as one of its own where the path has none.
        if (const auto stock = CarriedGoods(db, year)) {
            const QString groupPath = stock->path.left(stock->path.size() - CodeLength());
            const auto join = [&](const QString& path, const QString& order, int rec, qint32 code, const QString& name) {
                const auto own = std::find_if(records.begin(), records.end(),
                                              [&](const Record& r) { return r.path == path && r.kind == rec; });
                if (own != records.end()) {
                    own->balance += stock->opening;
                    return;
                }
                // Placed by the statement's order: the group's path it shows under, then group
                // before account; the records of one path stay together.
                Record opening;
                opening.code = code;
                opening.name = name;
                opening.path = path;
                opening.kind = rec;
                opening.balance = stock->opening;
                const auto at = std::find_if(records.begin(), records.end(), [&](const Record& r) {
                    const QString rOrder = r.kind == 1 ? r.path : r.path.left(r.path.size() - CodeLength());
                    return std::pair(rOrder, r.kind) > std::pair(order, rec);
                });
                records.insert(at, opening);
            };
            const qint32 group = qint32(db.scalar(QStringLiteral("Select ParentGrp From Master Where Code = ?"),
                                                  {stock->code}).toLongLong());
            const QString groupName =
                db.scalar(QStringLiteral("Select Name From Master Where Code = ?"), {group}).toString();
            join(groupPath, groupPath, 1, group, groupName);
            join(stock->path, groupPath, 2, stock->code, stock->name);
        }
        for (size_t i = 0; i < records.size();) {
            clsDisplayTrialBalance row;
            row.Code = records[i].code;
            row.Name1 = records[i].name;
            row.CodeString = records[i].path;
            row.MasterAs = records[i].kind == 1 ? QStringLiteral("Grp") : QStringLiteral("Acc");
            double balance = 0;
            for (; i < records.size() && records[i].path == row.CodeString; ++i)
                balance += records[i].balance;
            if (IsNil(balance))
                continue;
            SetSigned(row, balance);
            rows.push_back(std::move(row));
        }
    });
}
