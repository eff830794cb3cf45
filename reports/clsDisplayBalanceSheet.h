#pragma once
#include <QDate>
#include <QString>
#include <utility>
#include <functional>
#include <optional>
#include <vector>

// The final accounts of the open company. An object is a line: a balance sheet line stands
// for one top-level group (GroupString, BalanceSide, AccountCode, AccountName, Amount), a
// profit and loss line pair carries a debit entry (AccountCode, AccountName, Amount) and a
// credit entry (AccountCode1, AccountName1, Amount1). The window's own object also loads:
// the balance sheet as a new list of lines, the profit and loss account as four pairs handed
// over one at a time through the DisplayProfitLoss event, with the pair in the object's own
// properties.
//
// Amounts in the database are signed, credit positive and debit negative; every amount is
// taken from the opening balances of the working year plus the ledger lines up to a date.
class dbConnection;

class clsDisplayBalanceSheet
{
public:
    using Lines = std::vector<clsDisplayBalanceSheet>;

    // What the object tells its listener while the profit and loss account is loaded.
    struct Events
    {
        std::function<void(double& dblPercent)> LoadingData;
        std::function<void()> Loaded;
        // A pair stands in the object's properties; read it before returning.
        std::function<void()> DisplayProfitLoss;
    };

    // ---- line properties -----------------------------------------------------------------
    const QString& GroupString() const { return m_groupString; }
    void setGroupString(const QString& value) { m_groupString = value; }
    // "L" the liabilities side, "R" the assets side.
    const QString& BalanceSide() const { return m_balanceSide; }
    void setBalanceSide(const QString& value) { m_balanceSide = value; }
    double Amount1() const { return m_amount1; }
    void setAmount1(double value) { m_amount1 = value; }
    const QString& AccountName1() const { return m_accountName1; }
    void setAccountName1(const QString& value) { m_accountName1 = value; }
    qint32 AccountCode1() const { return m_accountCode1; }
    void setAccountCode1(qint32 value) { m_accountCode1 = value; }
    double Amount() const { return m_amount; }
    void setAmount(double value) { m_amount = value; }
    const QString& AccountName() const { return m_accountName; }
    void setAccountName(const QString& value) { m_accountName = value; }
    qint32 AccountCode() const { return m_accountCode; }
    void setAccountCode(qint32 value) { m_accountCode = value; }

    void setEvents(Events events) { m_events = std::move(events); }

    // ---- loaders -------------------------------------------------------------------------
    // One line per top-level group with accounts, in group order: the group's opening
    // balances (the stock-in-hand accounts' left out) and its ledger lines from StartingDate
    // to EndingDate. The revenue group's line carries the year's result: the Profit & Loss
    // group folded in, opening stock added and the closing stock of EndingDate's month taken
    // out; the closing stock joins the current assets. Both lines are made whenever the
    // company has any balance, so the two sides differ by the opening difference alone.
    // An empty list when there is nothing to show or no company; nothing after a reported
    // failure.
    std::optional<Lines> DisplayBalanceSheet_Two(const QDate& StartingDate, const QDate& EndingDate);
    // The four pairs of the trading and profit and loss account at EndingDate (StartingDate
    // is not used: every amount runs from the working year's openings), through the events.
    void DisplayProfit_Loss(const QDate& StartingDate, const QDate& EndingDate);
    // The year's result, profit positive, with what the Profit & Loss account already holds:
    // what the year-end books carry into the new year. Failures reach the caller.
    double ProfitAndLossBalance(const QDate& EndingDate);

    // ---- balances --------------------------------------------------------------------------
    // The group's (path's) openings plus its ledger lines from the year's first day to
    // EndingDate. A group the company lacks (empty path) holds nothing.
    double GetGroupBalance(const QString& strGroupString, const QDate& EndingDate);
    // Sum of the openings of the accounts under the path, of all accounts when it is empty:
    // with an empty path the company's opening difference (negative: debits larger).
    double GetOpeningBalanceDiff(const QString& strGroupString);
    double GetRevenueBalance(const QDate& EndingDate);
    // Sum of one column ("D1" the opening stock, "D2".."D13" a month's closing stock) of the
    // stock-in-hand accounts' opening rows of the working year; throws on failure.
    double GetStockInHandValue(const QString& strColumnName);
    // The month column of a date: April "D2" ... December "D10", January "D11" ... March "D13".
    static QString MonthColumn(const QDate& date);

    // The stock the final accounts count, signed as the stock-in-hand accounts keep it (debit
    // negative). The figures entered on the stock-in-hand accounts (their opening balance and
    // month-end closing stock) when any is entered; otherwise the stock the items carry: the
    // opening stock values of the items and the stock in hand at EndingDate valued by the
    // company's method. Throws on failure.
    bool StockFromAccounts();
    // The company's opening difference as the balance sheet shows it: the accounts' openings
    // and, when the stock is the items', their opening stock, which no account carries.
    double OpeningDifference();
    double OpeningStock();
    double ClosingStock(const QDate& EndingDate);

    // Makes the year-end books take the year's result from ProfitAndLossBalance.
    static void InstallYearEndProfit();

private:
    // The ledger lines of the accounts under the path (all accounts when empty) from
    // StartingDate to EndingDate, by top-level group; a group with no line in the period has
    // none.
    std::vector<std::pair<QString, double>> Movements(dbConnection& db, const QString& path,
                                                      const QDate& StartingDate, const QDate& EndingDate);
    double sumOfColumn(const QString& jetSql, const QVariantList& params);

    QString m_groupString;
    QString m_balanceSide;
    double m_amount1 = 0;
    QString m_accountName1;
    qint32 m_accountCode1 = 0;
    double m_amount = 0;
    QString m_accountName;
    qint32 m_accountCode = 0;
    Events m_events;
};
