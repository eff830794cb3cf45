#pragma once
#include <QDate>
#include <QString>
#include <QtGlobal>
#include <optional>
#include <vector>

// The outstanding reports: one row of any of them, and on any instance the loaders that make
// the rows of a report kind (1 amount receivable, 2 amount payable, 3 bill to bill, 4 credit
// limit, 5 and 6 ageing of receivables and payables). A loader reports its own failure under
// "clsDisplayOutStanding" and gives no rows; with nothing to show it gives an empty list.
//
// Receivable, payable and ageing read every company selected for the reports over several
// companies (the hub's SelectedCompanies), each with its own year, its own groups (found by
// the open company's group names) and its own first day of the year; a listed company that
// cannot be read fails the whole report with its name. Bill to bill and credit limit read the
// open company alone.
class clsDisplayOutStanding
{
public:
    using Rows = std::vector<clsDisplayOutStanding>;

    // ---- the row ------------------------------------------------------------------------------
    // Account code (kinds 1, 2, 4 to 6) or the code of the row's voucher (kind 3).
    qint32 Code() const { return m_code; }
    void setCode(qint32 value) { m_code = value; }
    const QString& Name1() const { return m_name1; }
    void setName1(const QString& value) { m_name1 = value; }
    // Kinds 1, 2, 5, 6: the balance as a positive amount; kind 3: the settling amount (signed
    // as stored, a credit positive); kind 4: a credit balance.
    double Credit() const { return m_credit; }
    void setCredit(double value) { m_credit = value; }
    // Kind 3: the reference's amount (signed as stored); kind 4: a debit balance, positive.
    double Debit() const { return m_debit; }
    void setDebit(double value) { m_debit = value; }
    // Kind 3: the reference as shown ("On Acc", "Advance", "Adv-7", "15").
    const QString& RefNo() const { return m_refNo; }
    void setRefNo(const QString& value) { m_refNo = value; }
    const QDate& RefDate() const { return m_refDate; }
    void setRefDate(const QDate& value) { m_refDate = value; }
    const QDate& DueDate() const { return m_dueDate; }
    void setDueDate(const QDate& value) { m_dueDate = value; }
    // Kind 3: the date of the settling line (invalid when the reference has none).
    const QDate& RcptDate() const { return m_rcptDate; }
    void setRcptDate(const QDate& value) { m_rcptDate = value; }
    qint32 VchType() const { return m_vchType; }
    void setVchType(qint32 value) { m_vchType = value; }
    // Kinds 1, 2, 5, 6: the short name of the company whose books gave the row.
    const QString& CompanyName() const { return m_companyName; }
    void setCompanyName(const QString& value) { m_companyName = value; }
    // Kind 3: the party of the row's line.
    qint32 AccountCode() const { return m_accountCode; }
    void setAccountCode(qint32 value) { m_accountCode = value; }
    // Kind 4: the account's credit limit; kinds 5 and 6: the part older than 180 days.
    double CreditLimit() const { return m_creditLimit; }
    void setCreditLimit(double value) { m_creditLimit = value; }
    // Kind 4: the account's group path.
    const QString& CodeString() const { return m_codeString; }
    void setCodeString(const QString& value) { m_codeString = value; }
    // Kinds 5 and 6: the parts aged 0-30, 31-60, 61-90 and 91-180 days.
    double Amount1() const { return m_amount[0]; }
    void setAmount1(double value) { m_amount[0] = value; }
    double Amount2() const { return m_amount[1]; }
    void setAmount2(double value) { m_amount[1] = value; }
    double Amount3() const { return m_amount[2]; }
    void setAmount3(double value) { m_amount[2] = value; }
    double Amount4() const { return m_amount[3]; }
    void setAmount4(double value) { m_amount[3] = value; }
    // Kind 3: whether the row starts a reference (a bill, an advance, an amount on account)
    // rather than carrying a further settlement of the reference above it.
    bool IsReference() const { return m_reference; }
    void setIsReference(bool value) { m_reference = value; }
    // Kind 3, on a reference row: its method (1 advance, 2 against a reference, 3 a new
    // bill, 4 on account).
    int Method() const { return m_method; }
    void setMethod(int value) { m_method = value; }

    // ---- the loaders ----------------------------------------------------------------------------
    // Debit balances (as positive amounts) of the accounts under Sundry Debtors or Sundry
    // Creditors: the year's opening plus the ledger postings from StartingDate to EndingDate.
    std::optional<Rows> LoadAmountReceivable(const QDate& StartingDate, const QDate& EndingDate);
    // Their credit balances.
    std::optional<Rows> LoadAmountPayable(const QDate& StartingDate, const QDate& EndingDate);
    // The bill-by-bill references of one party (lngAccountCode) or of all, of a number range
    // (lngFromNo, and lngToNo when not 0) or else of reference dates in the period, of one
    // method (intMethod 1 advances, 4 on account; 0 all), "PENDING" or "CLEAR" ones (strFlag),
    // of the parties under a group (strGroupString). Each reference gives its row, carrying its
    // first settlement, and a row for every further settlement.
    std::optional<Rows> LoadBillToBillDetail(qint32 lngAccountCode, const QDate& StartingDate,
                                             const QDate& EndingDate, qint32 lngFromNo, qint32 lngToNo,
                                             int intMethod, const QString& strFlag,
                                             const QString& strGroupString);
    // The parties with a credit limit, with their balance on one side.
    std::optional<Rows> LoadCreditLimit(const QDate& StartingDate, const QDate& EndingDate);
    // The receivable ("REC") or payable ("PAY") balances of the accounts under the group on
    // EndingDate, spread over age periods, the newest postings making up the balance.
    std::optional<Rows> LoadAgeingAnalysis(const QString& strType, const QString& strGroupString,
                                           const QDate& EndingDate);

private:
    QString m_name1;
    QString m_refNo;
    QString m_companyName;
    QString m_codeString;
    QDate m_refDate;
    QDate m_dueDate;
    QDate m_rcptDate;
    double m_credit = 0;
    double m_debit = 0;
    double m_creditLimit = 0;
    double m_amount[4] = {0, 0, 0, 0};
    qint32 m_code = 0;
    qint32 m_vchType = 0;
    qint32 m_accountCode = 0;
    bool m_reference = false;
    int m_method = 0;
};
