/*
 * Works out the balance sheet lines, the profit and loss pairs and the year's result from the
 * Trans21 balance rows, the Trans2 ledger lines and the value of stock. Amounts are signed, credit
 * positive and debit negative, and the balance sheet splits them into side and size only at its
 * end. StockFromAccounts chooses where stock comes from, and the opening and closing stock used by
 * both statements follow that choice. Movements sums the ledger by top-level group for the balance
 * sheet and for GetGroupBalance, on which the profit and loss figures rest.
 * DisplayBalanceSheet_Two answers a list, while DisplayProfit_Loss hands out each pair through
 * this object's own fields and an event.
 */
#include "clsDisplayBalanceSheet.h"

#include "clsBalanceBooks.h"
#include "clsCompany.h"
#include "clsConstants.h"
#include "clsDataManager.h"
#include "clsError.h"
#include "clsMaster.h"
#include "clsStock.h"
#include "db/dbConnection.h"
#include "db/dbRecordset.h"
#include "modAccBooksRead.h"

#include <QRegularExpression>
#include <QStringList>

#include <cmath>
#include <map>

namespace {

const QString kObject = QStringLiteral("clsDisplayBalanceSheet");
constexpr int kAccount = 2;
constexpr int kGroup = 1;

// Sums of money compare at the paisa: a sum left at -0.0000001 by the doubles is 0.
double Paise(double amount)
{
    const double rounded = std::round(amount * 100.0) / 100.0;
    // Rounding -0.004 gives a negative zero; the test turns it into a plain 0 so that no minus
    // sign can show.
    return rounded == 0 ? 0.0 : rounded;
}

// A LIKE pattern for the code paths under a group path; a group the company lacks (empty
// path) matches no path at all.
QString Under(const QString& path)
{
    // A bare "%" would match every account, so an empty path becomes a control character without a
    // wildcard. Used with "Not Like", the same pattern then leaves no account out.
    return path.isEmpty() ? QString(QChar(1)) : path + QLatin1Char('%');
}

// A date as the month-first literal between "#" signs, with "-" as separator.
QString DateLiteral(const QDate& date)
{
    return QLatin1Char('#') + date.toString(QStringLiteral("MM-dd-yyyy")) + QLatin1Char('#');
}

const clsConstants& Constants()
{
    return DataManager().Constants();
}

// The label that the Trans21 queries here match against S1, so that balances of other years stay
// out. It is empty when no company is open.
QString YearLabel()
{
    const clsCompany* company = OpenCompany();
    return company ? company->CurrentYear() : QString();
}

QDate YearFrom()
{
    const clsCompany* company = OpenCompany();
    return company ? company->FinYearFrom() : QDate();
}

// Code and name of the group of a code path.
void NameLine(dbConnection& db, clsDisplayBalanceSheet& line, const QString& path)
{
    // When no master has this path the line keeps the code and name it came with.
    auto rs = db.query(QStringLiteral("Select Code, Name From Master Where CodeString = ?"), {path});
    if (!rs->isEOF()) {
        line.setAccountCode(qint32(rs->intValue(0)));
        line.setAccountName(rs->isNull(1) ? QString() : rs->textValue(1));
    }
    rs->Close();
}

// A signed balance as a line's side and non-negative amount: credit (and 0) on the
// liabilities side, debit on the assets side.
void SetSide(clsDisplayBalanceSheet& line, double amount)
{
    // Rounding comes before the test of the sign, so a remainder of -0.001 lands on the
    // liabilities side as 0 and not on the assets side.
    amount = Paise(amount);
    line.setBalanceSide(amount >= 0 ? QStringLiteral("L") : QStringLiteral("R"));
    line.setAmount(amount >= 0 ? amount : -amount);
}

} // namespace

// D1 holds the opening, so the months start at D2: April gives D2, December D10, January D11 and
// March D13. Only the month counts, not the year, so the caller must see to it that the date lies
// in the working year.
QString clsDisplayBalanceSheet::MonthColumn(const QDate& date)
{
    const int month = date.month();
    return QLatin1Char('D') + QString::number(month >= 4 ? month - 2 : month + 10);
}

// Answers 0 both without a connection and when the statement yields no value, such as a sum over
// no rows. Exceptions pass through to the caller.
double clsDisplayBalanceSheet::sumOfColumn(const QString& jetSql, const QVariantList& params)
{
    const auto db = modAccBooksRead::CompanyConnection();
    if (!db)
        return 0;
    const QVariant value = db->scalar(jetSql, params);
    return value.isValid() ? value.toDouble() : 0;
}

double clsDisplayBalanceSheet::GetStockInHandValue(const QString& strColumnName)
{
    static const QRegularExpression column(QStringLiteral("^D(1[0-3]|[1-9])$"));
    // The column name is joined into the statement's text and can't be a parameter, so only D1 to
    // D13 get past this test; another name answers 0 without a query.
    if (!column.match(strColumnName).hasMatch())
        return 0;
    return sumOfColumn(QStringLiteral(" Select Sum(Trans21.") + strColumnName +
                           QStringLiteral(") from Trans21, Master  Where Trans21.MasterCode = Master.Code "
                                          " And Trans21.S1 = ?  And Trans21.S2 = ?  And Master.CodeString Like ? "
                                          " And Master.MasterType = 2"),
                       {YearLabel(), Constants().BALANCE_OPENING(), Under(Constants().GROUP_STRING_STOCK_IN_HAND())});
}

// True when a stock-in-hand account has a value in D1 to D13 of the year; one such month is enough
// to take stock from the accounts for the whole year. Otherwise stock is valued from the items.
// Without a connection it answers true, which leads callers to GetStockInHandValue and its 0
// instead of to clsStock.
bool clsDisplayBalanceSheet::StockFromAccounts()
{
    const auto db = modAccBooksRead::CompanyConnection();
    if (!db)
        return true;
    QStringList entered;
    for (int month = 1; month <= 13; ++month)
        entered << QStringLiteral("Trans21.D%1 <> 0").arg(month);
    // Only whether a row came back matters; the account code it holds is not used.
    return db->scalar(QStringLiteral("Select Top 1 Trans21.MasterCode from Trans21, Master Where Trans21.MasterCode = "
                                     "Master.Code And Trans21.S1 = ? And Trans21.S2 = ? And Master.CodeString Like ? "
                                     "And Master.MasterType = 2 And (") +
                          entered.join(QStringLiteral(" Or ")) + QLatin1Char(')'),
                      {YearLabel(), Constants().BALANCE_OPENING(), Under(Constants().GROUP_STRING_STOCK_IN_HAND())})
        .isValid();
}

// The items' value is negated because stock is a debit: items worth 100 answer -100, the sign an
// account's debit balance has.
double clsDisplayBalanceSheet::OpeningStock()
{
    return StockFromAccounts() ? GetStockInHandValue(QStringLiteral("D1")) : -clsStock().GetItemsOpeningValue();
}

// The openings of all accounts together, 0 when the books agree. Stock valued from the items is in
// no account and has to be added: accounts at 100 and items worth 100 give 100 - 100 = 0.
double clsDisplayBalanceSheet::OpeningDifference()
{
    const double accounts = GetOpeningBalanceDiff(QString());
    return StockFromAccounts() ? accounts : accounts + OpeningStock();
}

// From the accounts the value is that of the whole month, so 5 August and 31 August both read D6.
// From the items it is worked out for the date itself and negated to a debit.
double clsDisplayBalanceSheet::ClosingStock(const QDate& EndingDate)
{
    return StockFromAccounts() ? GetStockInHandValue(MonthColumn(EndingDate))
                               : -clsStock().GetItemsClosingValue(EndingDate);
}

// Sums the D1 openings, stock-in-hand accounts included. An empty path means all accounts here,
// whereas GetGroupBalance answers 0 for it. A failure is reported and answers 0.
double clsDisplayBalanceSheet::GetOpeningBalanceDiff(const QString& strGroupString)
{
    double balance = 0;
    try {
        QString sql = QStringLiteral("Select Sum(Trans21.D1) as OP_BALANCE From Trans21, Master"
                                     " Where Trans21.S1 = ? And Master.MasterType = 2"
                                     " And Trans21.MasterCode = Master.Code And Trans21.S2 = ?");
        QVariantList params{YearLabel(), Constants().BALANCE_OPENING()};
        if (!strGroupString.isEmpty()) {
            sql += QStringLiteral(" And CodeString like ?");
            params << Under(strGroupString);
        }
        balance = sumOfColumn(sql, params);
    } catch (...) {
        DataManager().Error().ErrorHandler(kObject, QStringLiteral("GetOpeningBalanceDiff"));
    }
    return balance;
}

double clsDisplayBalanceSheet::GetGroupBalance(const QString& strGroupString, const QDate& EndingDate)
{
    double balance = 0;
    if (strGroupString.isEmpty())
        return balance;
    try {
        // The opening is added apart because Movements covers only what was posted from the year's
        // first day on.
        balance = GetOpeningBalanceDiff(strGroupString);
        const auto db = modAccBooksRead::CompanyConnection();
        if (db)
            for (const auto& [group, amount] : Movements(*db, strGroupString, YearFrom(), EndingDate))
                balance += amount;
    } catch (...) {
        DataManager().Error().ErrorHandler(kObject, QStringLiteral("GetGroupBalance"));
    }
    return balance;
}

double clsDisplayBalanceSheet::GetRevenueBalance(const QDate& EndingDate)
{
    return GetGroupBalance(Constants().GROUP_STRING_REVENUE_ACCOUNTS(), EndingDate);
}

// Answers one signed sum for each top-level group, in path order. Groups are cut from the first
// MASTER_CODE_LENGTH characters of the path, so accounts at any depth count under their top group.
// An empty path takes in all accounts. Openings are never part of the sums.
std::vector<std::pair<QString, double>> clsDisplayBalanceSheet::Movements(dbConnection& db, const QString& path,
                                                                          const QDate& StartingDate,
                                                                          const QDate& EndingDate)
{
    const clsConstants& k = Constants();
    const QString len = QString::number(k.MASTER_CODE_LENGTH());
    const QString top = QStringLiteral("Left(CodeString,") + len + QLatin1Char(')');
    const QString stock = Under(k.GROUP_STRING_STOCK_IN_HAND());
    const QString within = path.isEmpty() ? QString() : QStringLiteral(" And Master.CodeString Like ?");
    const QVariantList pathParam = path.isEmpty() ? QVariantList() : QVariantList{Under(path)};
    const int ledger = k.REC_TYPE_ACCOUNT_LEDGER();
    const QDate yearFrom = YearFrom();
    const clsCompany* company = OpenCompany();
    // The ledger lines of the accounts (of a path; `accounts` "Not": all but the stock-in-hand
    // accounts, else only those) from one date to another, by group.
    const auto ledgerSums = [&](const QDate& from, const QDate& to, const QString& accounts) {
        std::map<QString, double> into;
        // The parameters stand in the order of the question marks: kind, dates, stock pattern,
        // then the path if there is one. The text in `within` must therefore stay behind the stock
        // condition.
        QVariantList params{ledger, from, to, stock};
        params += pathParam;
        // Each account's lines are summed on its index (account, kind, date) first, the
        // accounts then added up by group.
        modAccBooksRead::ForEach(
            db,
            QStringLiteral(" Select ") + top +
                QStringLiteral(", Sum(T.Amount) from Master, (Select MasterCode1, Sum(Value1) as Amount from Trans2"
                               " Where RecType = ? And VchDate >= ? And VchDate <= ? And MasterCode1 In"
                               " (Select Code from Master Where Master.MasterType = 2 And Master.CodeString ") +
                accounts + QStringLiteral(" Like ?") + within +
                QStringLiteral(") Group by MasterCode1) as T Where Master.Code = T.MasterCode1 Group by ") + top,
            params, [&](const dbRecordset& rs) { into[rs.textValue(0)] += rs.isNull(1) ? 0.0 : rs.doubleValue(1); });
        return into;
    };

    std::map<QString, double> sums;
    // Within the working year the balance rows hold each account's ledger lines month by
    // month: the whole months before the date are read from them and only the lines of the
    // date's own month from the ledger. The stock-in-hand accounts' month columns hold the
    // closing stock instead: their lines always come from the ledger.
    if (company && StartingDate == yearFrom && EndingDate >= yearFrom && EndingDate <= company->FinYearTo()) {
        // The number of the date's column decides how far the balance rows can be used. For 15
        // August it is 6, so D2 to D5 (April to July) are whole and the ledger supplies 1 to 15
        // August. For 31 August D6 is whole too, and no separate month is read.
        const int month = MonthColumn(EndingDate).mid(1).toInt();
        const bool monthEnd = EndingDate.addDays(1).day() == 1;
        const int lastWhole = monthEnd ? month : month - 1;
        QStringList columns;
        // Starts at 2 because D1 is the opening. Each column goes through Nz, since a single null
        // month would make the whole addition null. In the first month, before its last day, no
        // column is left and the query is skipped.
        for (int d = 2; d <= lastWhole; ++d)
            columns << QStringLiteral("Nz(Trans21.D%1,0)").arg(d);
        std::map<QString, bool> posted; // groups known to have lines in the period
        if (!columns.isEmpty()) {
            QVariantList params{YearLabel(), k.BALANCE_OPENING(), stock};
            params += pathParam;
            modAccBooksRead::ForEach(
                db,
                QStringLiteral(" Select ") + top + QStringLiteral(", Sum(") + columns.join(QLatin1Char('+')) +
                    QStringLiteral(") from Trans21, Master Where Trans21.MasterCode = Master.Code"
                                   " And Trans21.S1 = ? And Trans21.S2 = ? And Master.MasterType = 2"
                                   " And Master.CodeString Not Like ?") +
                    within + QStringLiteral(" Group by ") + top,
                params, [&](const dbRecordset& rs) {
                    const double amount = rs.isNull(1) ? 0.0 : rs.doubleValue(1);
                    sums[rs.textValue(0)] += amount;
                    // A sum other than 0 proves that there were lines, which spares the group the
                    // lookup further down.
                    if (Paise(amount) != 0)
                        posted[rs.textValue(0)] = true;
                });
        }
        // Groups coming from the ledger count as posted even when their sum is 0, because the
        // grouped query answers only groups that have lines.
        const auto add = [&](const std::map<QString, double>& more) {
            for (const auto& [group, amount] : more) {
                sums[group] += amount;
                posted[group] = true;
            }
        };
        // At a month's end the date's own column is already among the sums, and reading the ledger
        // as well would count that month twice.
        if (!monthEnd)
            add(ledgerSums(QDate(EndingDate.year(), EndingDate.month(), 1), EndingDate, QStringLiteral("Not")));
        // The stock-in-hand accounts were kept out of the columns, so their lines are read from
        // the year's first day and not just from the date's month.
        add(ledgerSums(yearFrom, EndingDate, QString()));
        // A group whose months add up to nothing has a movement only when it has lines.
        for (auto it = sums.begin(); it != sums.end();) {
            // The lookup runs only for groups not yet known to have lines. With 500 in April and
            // -500 in May the sum is 0, yet the group stays and still gets its line on the balance
            // sheet.
            const bool lines =
                posted.count(it->first) ||
                db.scalar(QStringLiteral("Select Top 1 Trans2.MasterCode1 from Trans2, Master"
                                         " Where Trans2.MasterCode1 = Master.Code And RecType = ?"
                                         " And Master.MasterType = 2 And VchDate >= ? And VchDate <= ?"
                                         " And Master.CodeString Like ?"),
                          {ledger, yearFrom, EndingDate, it->first + QLatin1Char('%')})
                    .isValid();
            // Erasing answers the next position, so the loop must not step on by itself.
            it = lines ? std::next(it) : sums.erase(it);
        }
    } else {
        // For any other period the ledger is read in full. The two parts are added together
        // because one top-level group can hold stock-in-hand accounts as well as others.
        for (const auto& part : {ledgerSums(StartingDate, EndingDate, QStringLiteral("Not")),
                                 ledgerSums(StartingDate, EndingDate, QString())})
            for (const auto& [group, amount] : part)
                sums[group] += amount;
    }
    return {sums.begin(), sums.end()};
}

// Answers an empty list without a connection and no list after a failure, which is reported. Lines
// hold signed amounts in m_amount until the last loop, so the steps between must not set a side.
std::optional<clsDisplayBalanceSheet::Lines> clsDisplayBalanceSheet::DisplayBalanceSheet_Two(const QDate& StartingDate,
                                                                                              const QDate& EndingDate)
{
    try {
        Lines lines;
        const auto db = modAccBooksRead::CompanyConnection();
        if (!db)
            return lines;
        const clsConstants& k = Constants();
        const QString profitAndLoss = k.GROUP_STRING_PROFIT_AND_LOSS();
        const QString revenue = k.GROUP_STRING_REVENUE_ACCOUNTS();
        const QString currentAssets = k.GROUP_STRING_CURRRENT_ASSETS();
        const QString len = QString::number(k.MASTER_CODE_LENGTH());
        // Opening rows (Op 1) and movement rows (Op 2) of each top-level group, in group order.
        const QString openingSql =
            QStringLiteral(" Select Left(CodeString,") + len +
            QStringLiteral(") as CodeStr, IIf(IsNull(Sum(Trans21.D1)),0,Sum(Trans21.D1)) as Balance"
                           " from Trans21, Master  Where Trans21.MasterCode = Master.code "
                           " And Trans21.S1 = ? And Trans21.S2 = ? And Master.MasterType = 2"
                           " And Master.CodeString Not Like ? "
                           " Group By Left(CodeString,") +
            len + QStringLiteral(")  Having Sum(Trans21.D1) <> 0 ");
        // The map keeps the paths sorted. The optional values tell a group without opening or
        // movement from one whose sum is 0, since the latter still gets a line.
        std::map<QString, std::pair<std::optional<double>, std::optional<double>>> groups;
        modAccBooksRead::ForEach(*db, openingSql,
                                 {YearLabel(), k.BALANCE_OPENING(), Under(k.GROUP_STRING_STOCK_IN_HAND())},
                                 [&](const dbRecordset& rs) {
                                     groups[rs.isNull(0) ? QString() : rs.textValue(0)].first =
                                         rs.isNull(1) ? 0.0 : rs.doubleValue(1);
                                 });
        for (const auto& [path, amount] : Movements(*db, QString(), StartingDate, EndingDate))
            groups[path].second = amount;
        std::vector<std::pair<QString, double>> sums;
        // A group's opening and movement are put next to each other; the loop that builds the
        // lines relies on this to gather a group in one pass.
        for (const auto& [path, rows] : groups) {
            if (rows.first)
                sums.emplace_back(path, *rows.first);
            if (rows.second)
                sums.emplace_back(path, *rows.second);
        }

        const double closingStock = ClosingStock(EndingDate);
        const double openingStock = OpeningStock();
        // Stock alone (the stock-in-hand openings never make a group sum) still has a side.
        const bool anyBalance = !sums.empty() || Paise(openingStock) != 0 || Paise(closingStock) != 0;
        double profitLoss = 0;
        bool revenueLine = false;
        bool currentAssetsLine = false;
        for (size_t i = 0; i < sums.size();) {
            const QString path = sums[i].first;
            // This group gets no line of its own; its balance is kept aside for the revenue line,
            // which may come before or after it.
            if (path == profitAndLoss) {
                profitLoss += sums[i].second;
                ++i;
                continue;
            }
            clsDisplayBalanceSheet line;
            NameLine(*db, line, path);
            line.m_groupString = path;
            double amount = 0;
            if (path == revenue) {
                revenueLine = true;
                // Stock held as -100 at the opening and -150 at the close adds -100 + 150 = 50, a
                // profit. The closing stock enters the current assets with the opposite sign and
                // cancels out over the sheet; the opening stock stays and stands in for the stock
                // openings left out of the query.
                amount += openingStock - closingStock;
            } else if (path == currentAssets) {
                currentAssetsLine = true;
                amount += closingStock;
            }
            // Moves on past all entries of this path, which is why the outer loop has no step of
            // its own.
            for (; i < sums.size() && sums[i].first == path; ++i)
                amount += sums[i].second;
            line.m_amount = amount;
            lines.push_back(std::move(line));
        }
        // The year's result: the Profit & Loss group's balance joins the revenue line wherever
        // that group lies in path order.
        for (clsDisplayBalanceSheet& line : lines)
            if (line.m_groupString == revenue)
                line.m_amount += profitLoss;
        // With a closing stock but no balance among the current assets the line has to be made
        // here; otherwise the stock would count in the result and be missing from the assets.
        if (anyBalance && !currentAssetsLine && Paise(closingStock) != 0) {
            clsDisplayBalanceSheet line;
            NameLine(*db, line, currentAssets);
            line.m_groupString = currentAssets;
            line.m_amount = closingStock;
            // Finds the first line whose path is not below this one, which keeps the lines in path
            // order.
            auto at = lines.begin();
            while (at != lines.end() && at->m_groupString < currentAssets)
                ++at;
            lines.insert(at, std::move(line));
        }
        // The result is shown whenever there is any balance, even if it is 0. This line goes to
        // the end whatever its path.
        if (anyBalance && !revenueLine) {
            clsDisplayBalanceSheet line;
            NameLine(*db, line, revenue);
            line.m_groupString = revenue;
            line.m_amount = profitLoss + openingStock - closingStock;
            lines.push_back(std::move(line));
        }
        for (clsDisplayBalanceSheet& line : lines)
            SetSide(line, line.m_amount);
        return lines;
    } catch (...) {
        DataManager().Error().ErrorHandler(kObject, QStringLiteral("DisplayBalanceSheet_Two"));
    }
    return std::nullopt;
}

void clsDisplayBalanceSheet::DisplayProfit_Loss(const QDate& StartingDate, const QDate& EndingDate)
{
    // The start date has no effect: the group balances run from the working year's opening up to
    // EndingDate.
    Q_UNUSED(StartingDate);
    try {
        const clsConstants& k = Constants();
        clsMaster& master = MasterObject();
        const auto groupName = [&](qint32 code) { return master.GetMasterName(kGroup, code); };
        const auto groupBalance = [&](qint32 code) {
            return GetGroupBalance(master.GetMasterCodeString(kGroup, code), EndingDate);
        };
        // Listeners are told after the fields are set and have to read them during the call, as
        // the next pair overwrites them. Events without a handler are skipped.
        const auto raise = [this] {
            double percent = 0;
            if (m_events.LoadingData)
                m_events.LoadingData(percent);
            if (m_events.DisplayProfitLoss)
                m_events.DisplayProfitLoss();
        };
        const auto pair = [&](qint32 debitCode, const QString& debitName, double debit, qint32 creditCode,
                              const QString& creditName, double credit) {
            m_accountCode = debitCode;
            m_accountName = debitName;
            m_amount = debit;
            m_accountCode1 = creditCode;
            m_accountName1 = creditName;
            m_amount1 = credit;
            raise();
        };

        const qint32 stock = k.ACCOUNT_GROUP_STOCK_IN_HAND();
        // Stock values are debits, so the closing one is negated to stand as a credit: stock of
        // 100 at the opening and 150 at the close is shown as -100 and 150.
        pair(stock, QStringLiteral("Opening Stock"), OpeningStock(), stock, QStringLiteral("Closing Stock"),
             -ClosingStock(EndingDate));
        const std::pair<qint32, qint32> groups[] = {
            {k.ACCOUNT_GROUP_PURCHASE(), k.ACCOUNT_GROUP_SALES()},
            {k.ACCOUNT_GROUP_DIRECT_EXPANCES(), k.ACCOUNT_GROUP_DIRECT_INCOME()},
            {k.ACCOUNT_GROUP_INDIRECT_EXPANCES(), k.ACCOUNT_GROUP_INDIRECT_INCOME()},
        };
        for (const auto& [debit, credit] : groups)
            pair(debit, groupName(debit), groupBalance(debit), credit, groupName(credit), groupBalance(credit));
        // Raised once, after the fourth pair; a failure on the way is reported and this event is
        // then not raised.
        if (m_events.Loaded)
            m_events.Loaded();
    } catch (...) {
        DataManager().Error().ErrorHandler(kObject, QStringLiteral("DisplayProfit_Loss"));
    }
}

// The revenue balance up to EndingDate, plus opening stock, less closing stock, plus the closing
// balance of the Profit & Loss account. EndingDate moves the revenue part alone: stock is taken
// from D13 (March) or from the items at the year's last day, and the account is read at that day
// too.
double clsDisplayBalanceSheet::ProfitAndLossBalance(const QDate& EndingDate)
{
    const clsConstants& k = Constants();
    const clsCompany* company = OpenCompany();
    double result = GetRevenueBalance(EndingDate);
    result += OpeningStock();
    if (company)
        result -= StockFromAccounts() ? GetStockInHandValue(QStringLiteral("D13")) : ClosingStock(company->FinYearTo());
    if (company)
        result += MasterObject().GetClosingBalance2(k.REC_TYPE_ACCOUNT_LEDGER(), k.ACCOUNT_MASTER_PROFT_AND_LOSS(),
                                                    company->FinYearTo());
    return result;
}

// Gives clsBalanceBooks the function through which it gets the profit. The function captures
// nothing and makes a new object for each call, so no instance has to be kept alive for it.
void clsDisplayBalanceSheet::InstallYearEndProfit()
{
    clsBalanceBooks::setProfitProvider(
        [](const QDate& EndingDate) { return clsDisplayBalanceSheet().ProfitAndLossBalance(EndingDate); });
}
