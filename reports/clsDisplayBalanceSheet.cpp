#include "clsDisplayBalanceSheet.h"

#include "clsBalanceBooks.h"
#include "clsCompany.h"
#include "clsConstants.h"
#include "clsDataManager.h"
#include "clsError.h"
#include "clsMaster.h"
#include "db/dbConnection.h"
#include "db/dbRecordset.h"
#include "modAccBooksRead.h"

#include <QRegularExpression>

#include <cmath>

namespace {

const QString kObject = QStringLiteral("clsDisplayBalanceSheet");
constexpr int kAccount = 2;
constexpr int kGroup = 1;

// Sums of money compare at the paisa: a sum left at -0.0000001 by the doubles is 0.
double Paise(double amount)
{
    const double rounded = std::round(amount * 100.0) / 100.0;
    return rounded == 0 ? 0.0 : rounded;
}

// A LIKE pattern for the code paths under a group path; a group the company lacks (empty
// path) matches no path at all.
QString Under(const QString& path)
{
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
    amount = Paise(amount);
    line.setBalanceSide(amount >= 0 ? QStringLiteral("L") : QStringLiteral("R"));
    line.setAmount(amount >= 0 ? amount : -amount);
}

} // namespace

QString clsDisplayBalanceSheet::MonthColumn(const QDate& date)
{
    const int month = date.month();
    return QLatin1Char('D') + QString::number(month >= 4 ? month - 2 : month + 10);
}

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
    if (!column.match(strColumnName).hasMatch())
        return 0;
    return sumOfColumn(QStringLiteral(" Select Sum(Trans21.") + strColumnName +
                           QStringLiteral(") from Trans21, Master  Where Trans21.MasterCode = Master.Code "
                                          " And Trans21.S1 = ?  And Trans21.S2 = ?  And Master.CodeString Like ? "
                                          " And Master.MasterType = 2"),
                       {YearLabel(), Constants().BALANCE_OPENING(), Under(Constants().GROUP_STRING_STOCK_IN_HAND())});
}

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
        balance = GetOpeningBalanceDiff(strGroupString);
        balance += sumOfColumn(QStringLiteral("Select Sum(Value1) as Balance From Trans2, Master"
                                              " Where RecType = ? And VchDate >= ? And VchDate <= ?"
                                              " And Trans2.MasterCode1 = Master.Code And CodeString like ?"),
                               {Constants().REC_TYPE_ACCOUNT_LEDGER(), YearFrom(), EndingDate, Under(strGroupString)});
    } catch (...) {
        DataManager().Error().ErrorHandler(kObject, QStringLiteral("GetGroupBalance"));
    }
    return balance;
}

double clsDisplayBalanceSheet::GetRevenueBalance(const QDate& EndingDate)
{
    return GetGroupBalance(Constants().GROUP_STRING_REVENUE_ACCOUNTS(), EndingDate);
}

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
        const QString sql =
            QStringLiteral(" Select Left(CodeString,") + len +
            QStringLiteral(") as CodeStr,1 as Op,IIf(IsNull(Sum(Trans21.D1)),0,Sum(Trans21.D1)) as Balance"
                           " from Trans21, Master  Where Trans21.MasterCode = Master.code "
                           " And Trans21.S1 = ? And Trans21.S2 = ? And Master.MasterType = 2"
                           " And Master.CodeString Not Like ? "
                           " Group By Left(CodeString,") +
            len +
            QStringLiteral(")  Having Sum(Trans21.D1) <> 0 "
                           " Union All  Select Left(CodeString,") +
            len +
            QStringLiteral("),2 , Sum(Value1)  from Trans2, Master  Where Trans2.MasterCode1 = Master.Code "
                           " And RecType = ? And Master.MasterType = 2 And VchDate >= ") +
            DateLiteral(StartingDate) + QStringLiteral(" And VchDate <= ") + DateLiteral(EndingDate) +
            QStringLiteral(" Group by Left(CodeString,") + len + QStringLiteral(")  Order by CodeStr, Op");
        const QVariantList params{YearLabel(), k.BALANCE_OPENING(), Under(k.GROUP_STRING_STOCK_IN_HAND()),
                                  k.REC_TYPE_ACCOUNT_LEDGER()};

        // The group sums in statement order: (path, balance).
        std::vector<std::pair<QString, double>> sums;
        modAccBooksRead::ForEach(*db, sql, params, [&](const dbRecordset& rs) {
            sums.emplace_back(rs.isNull(0) ? QString() : rs.textValue(0), rs.isNull(2) ? 0.0 : rs.doubleValue(2));
        });

        const double closingStock = GetStockInHandValue(MonthColumn(EndingDate));
        const double openingStock = GetStockInHandValue(QStringLiteral("D1"));
        // Stock alone (the stock-in-hand openings never make a group sum) still has a side.
        const bool anyBalance = !sums.empty() || Paise(openingStock) != 0 || Paise(closingStock) != 0;
        double profitLoss = 0;
        bool revenueLine = false;
        bool currentAssetsLine = false;
        for (size_t i = 0; i < sums.size();) {
            const QString path = sums[i].first;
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
                amount += openingStock - closingStock;
            } else if (path == currentAssets) {
                currentAssetsLine = true;
                amount += closingStock;
            }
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
        if (anyBalance && !currentAssetsLine && Paise(closingStock) != 0) {
            clsDisplayBalanceSheet line;
            NameLine(*db, line, currentAssets);
            line.m_groupString = currentAssets;
            line.m_amount = closingStock;
            auto at = lines.begin();
            while (at != lines.end() && at->m_groupString < currentAssets)
                ++at;
            lines.insert(at, std::move(line));
        }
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
    Q_UNUSED(StartingDate);
    try {
        const clsConstants& k = Constants();
        clsMaster& master = MasterObject();
        const auto groupName = [&](qint32 code) { return master.GetMasterName(kGroup, code); };
        const auto groupBalance = [&](qint32 code) {
            return GetGroupBalance(master.GetMasterCodeString(kGroup, code), EndingDate);
        };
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
        pair(stock, QStringLiteral("Opening Stock"), GetStockInHandValue(QStringLiteral("D1")), stock,
             QStringLiteral("Closing Stock"), -GetStockInHandValue(MonthColumn(EndingDate)));
        const std::pair<qint32, qint32> groups[] = {
            {k.ACCOUNT_GROUP_PURCHASE(), k.ACCOUNT_GROUP_SALES()},
            {k.ACCOUNT_GROUP_DIRECT_EXPANCES(), k.ACCOUNT_GROUP_DIRECT_INCOME()},
            {k.ACCOUNT_GROUP_INDIRECT_EXPANCES(), k.ACCOUNT_GROUP_INDIRECT_INCOME()},
        };
        for (const auto& [debit, credit] : groups)
            pair(debit, groupName(debit), groupBalance(debit), credit, groupName(credit), groupBalance(credit));
        if (m_events.Loaded)
            m_events.Loaded();
    } catch (...) {
        DataManager().Error().ErrorHandler(kObject, QStringLiteral("DisplayProfit_Loss"));
    }
}

double clsDisplayBalanceSheet::ProfitAndLossBalance(const QDate& EndingDate)
{
    const clsConstants& k = Constants();
    const clsCompany* company = OpenCompany();
    double result = GetRevenueBalance(EndingDate);
    result += GetStockInHandValue(QStringLiteral("D1"));
    result -= GetStockInHandValue(QStringLiteral("D13"));
    if (company)
        result += MasterObject().GetClosingBalance2(k.REC_TYPE_ACCOUNT_LEDGER(), k.ACCOUNT_MASTER_PROFT_AND_LOSS(),
                                                    company->FinYearTo());
    return result;
}

void clsDisplayBalanceSheet::InstallYearEndProfit()
{
    clsBalanceBooks::setProfitProvider(
        [](const QDate& EndingDate) { return clsDisplayBalanceSheet().ProfitAndLossBalance(EndingDate); });
}
