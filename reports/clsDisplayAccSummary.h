#pragma once
#include <QDate>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

// The account summaries: one object is a row of a summary (a day, a month, an account, an
// account and voucher type, a sub-group) in plain properties, and any object loads a whole
// summary of the open company as a new list of new rows in the order of its statement.
//
// Postings are signed (negative a debit); a row carries them as two non-negative values,
// Debit and Credit. Balances (Amount) stay signed. A code path selects the master of that
// path and every master below it; an empty path selects every master. A loader with no
// company open gives an empty list; one that fails reports the failure and gives no list.
class clsDisplayAccSummary
{
public:
    using Rows = std::vector<clsDisplayAccSummary>;

    // ---- row properties ------------------------------------------------------------------
    // The master (group or account) a group-summary row stands for, and its path.
    qint32 MasterCode() const { return m_masterCode; }
    void setMasterCode(qint32 value) { m_masterCode = value; }
    const QString& CodeString() const { return m_codeString; }
    void setCodeString(const QString& value) { m_codeString = value; }
    qint32 VchType() const { return m_vchType; }
    void setVchType(qint32 value) { m_vchType = value; }
    // An account's signed opening balance at the starting date; the drill code in a
    // stock-in-hand row; a balance in the rows of LoadGroupSummary1.
    double Amount() const { return m_amount; }
    void setAmount(double value) { m_amount = value; }
    double Credit() const { return m_credit; }
    void setCredit(double value) { m_credit = value; }
    double Debit() const { return m_debit; }
    void setDebit(double value) { m_debit = value; }
    const QDate& VchDate() const { return m_vchDate; }
    void setVchDate(const QDate& value) { m_vchDate = value; }
    // The row's label: an account or group name, a month ("2007-05") or a month number.
    const QString& Name1() const { return m_name1; }
    void setName1(const QString& value) { m_name1 = value; }
    // The account code (period summaries); 1 a group row, 2 an account row (group summaries).
    qint32 Code() const { return m_code; }
    void setCode(qint32 value) { m_code = value; }

    // ---- period loaders --------------------------------------------------------------------
    // One row a day with postings of the masters under the path, in date order.
    std::optional<Rows> LoadDailySummary(const QString& GroupString, const QDate& StartingDate,
                                         const QDate& EndingDate);
    // One row a calendar month with postings, Name1 "yyyy-mm", in month order.
    std::optional<Rows> LoadMonthlySummary(const QString& GroupString, const QDate& StartingDate,
                                           const QDate& EndingDate);
    // One row a month number (Name1 "1" to "12") with the month's net as a debit or a credit.
    std::optional<Rows> LoadMonthNumberSummary(const QString& GroupString, const QDate& StartingDate,
                                               const QDate& EndingDate);
    // One row an account and voucher type with postings, in account-name order, each with the
    // account's opening balance at the starting date.
    std::optional<Rows> LoadTransactionSummary(const QString& GroupString, const QDate& StartingDate,
                                               const QDate& EndingDate);
    // One row an account under the path, in name order: its opening balance at the starting
    // date and its period debits and credits (also an account with an opening but no postings).
    std::optional<Rows> LoadConsolidatedSummary(const QString& GroupString, const QDate& StartingDate,
                                                const QDate& EndingDate);
    // One row an account with postings in the period, every account, in name order.
    std::optional<Rows> LoadConsolidatedSummary1(const QDate& StartingDate, const QDate& EndingDate);

    // ---- group loaders ---------------------------------------------------------------------
    // The direct sub-groups of the group (path order), then the accounts directly in it (name
    // order), each with its debit and its credit balances apart: the year's opening plus the
    // period's postings, or with changeOnly the postings alone. The stock-in-hand sub-group
    // shows the month-end stock value of the ending date's month unless changeOnly.
    // No list for a group code that belongs to no master.
    std::optional<Rows> LoadGroupSummary(qint32 AccountCode, const QDate& StartingDate,
                                         const QDate& EndingDate, bool ChangeOnly);
    // The direct sub-groups, then the accounts in the group, with the stock values of the month
    // before the starting date's month (Debit) and of the ending date's month (Credit), signs
    // reversed; Amount the row's master code.
    std::optional<Rows> LoadStockInHandSummary(qint32 AccountCode, const QDate& StartingDate,
                                               const QDate& EndingDate);
    // Every group below the group and every account in it, each with its balance at the date
    // (for the stock-in-hand group's accounts, kind "Opening" or "Closing", the final accounts'
    // opening stock or their closing stock at the year's end).
    std::optional<Rows> LoadGroupSummary1(qint32 AccountCode, const QDate& AsOnDate, const QString& Kind);

    // ---- balances ----------------------------------------------------------------------------
    // The signed balance of every account under the path at the date: the masters' opening
    // balances plus the year's postings up to the date.
    double GetGroupBalance(const QString& GroupString, const QDate& AsOnDate);
    // The sum of the opening balances entered on the account masters under the path.
    double GetOpeningBalanceDiff(const QString& GroupString);

    // The month columns of the balance rows (D1 the year's opening, D2 April ... D13 March):
    // the column before the starting date's month and the ending date's own column.
    static std::pair<QString, QString> StockMonthColumns(const QDate& StartingDate, const QDate& EndingDate);
    static QString MonthColumn(const QDate& date);

private:
    QString m_name1;
    QString m_codeString;
    QDate m_vchDate;
    double m_amount = 0;
    double m_credit = 0;
    double m_debit = 0;
    qint32 m_masterCode = 0;
    qint32 m_vchType = 0;
    qint32 m_code = 0;
};
