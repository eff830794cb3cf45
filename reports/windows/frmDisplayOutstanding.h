#pragma once
#include "clsDisplayOutStanding.h"
#include "frmReportWindow.h"

#include <QDate>
#include <QString>
#include <optional>

class QDialog;

// The outstanding reports, the kind chosen by FormType: 1 amount receivable, 2 amount payable
// (both also over the companies selected for several companies), 3 bill to bill (one party
// with AccountCode, else all, of a group with GroupString; a number range FromNo to ToNo or
// the period; one Method; Flag "PENDING" or "CLEAR"), 4 the credit limit check, 5 and 6 the
// ageing of receivables and payables of the group of GroupString (named AccountName).
// Kinds 1, 2, 4, 5 and 6 are as on EndingDate. Under the grid stand the totals: the balance
// (kinds 1 and 2), the bill amounts, receipts and balances (kind 3). Keys: Esc, F10, Alt+E,
// Alt+V and Alt+P preview and print through "Out.tmp" (refused for an empty report and for a
// page length that leaves no room for the kind's closing lines), Ctrl+S switches multi-record
// selection. In the grid: Enter and double-click open the account's monthly summary, a bill's
// voucher or an opening reference's account master (each by name, as the user's rights allow)
// and reload after a change; F2 the as-on date, the period or the reference range; F4 another
// account (kinds 3, 4) or group (5, 6); F5 the as-on date and F6 the rate of interest of the
// bills (3, 4); F12 sorts with a totals row kept last.
//
// The labels: 0 the title, 1 the first information line, 4 the second one (right, above the
// grid), 2 the total under "Balance" or "Amount", 3 under "Rcpt Amt", 5 under the bill
// "Balance".
class frmDisplayOutstanding : public frmReportWindow
{
    Q_OBJECT
    Q_PROPERTY(int AccountCode READ AccountCode WRITE setAccountCode)
    Q_PROPERTY(QString AccountName READ AccountName WRITE setAccountName)
    Q_PROPERTY(int FromNo READ FromNo WRITE setFromNo)
    Q_PROPERTY(int ToNo READ ToNo WRITE setToNo)
    Q_PROPERTY(int Method READ Method WRITE setMethod)
    Q_PROPERTY(QString Flag READ Flag WRITE setFlag)
    Q_PROPERTY(QString GroupString READ GroupString WRITE setGroupString)
public:
    explicit frmDisplayOutstanding(QWidget* owner = nullptr);
    ~frmDisplayOutstanding() override;
    static QDialog* Create(QWidget* owner) { return new frmDisplayOutstanding(owner); }

    qint32 AccountCode() const { return m_accountCode; }
    void setAccountCode(qint32 value) { m_accountCode = value; }
    const QString& AccountName() const { return m_accountName; }
    void setAccountName(const QString& value) { m_accountName = value; }
    qint32 FromNo() const { return m_fromNo; }
    void setFromNo(qint32 value) { m_fromNo = value; }
    qint32 ToNo() const { return m_toNo; }
    void setToNo(qint32 value) { m_toNo = value; }
    int Method() const { return m_method; }
    void setMethod(int value) { m_method = value; }
    const QString& Flag() const { return m_flag; }
    void setFlag(const QString& value) { m_flag = value; }
    const QString& GroupString() const { return m_groupString; }
    void setGroupString(const QString& value) { m_groupString = value; }

    // Bill to bill: the day open bills are counted to (today when the window opens) and the
    // rate of interest, percent a year (0: no interest).
    const QDate& AsOnDate() const { return m_asOnDate; }
    void setAsOnDate(const QDate& value) { m_asOnDate = value; }
    double RateOfInterest() const { return m_rateOfInterest; }
    void setRateOfInterest(double value) { m_rateOfInterest = value; }

    // Whether several rows can be selected (Ctrl+S).
    bool MultiSelect() const;

    // Loads the report again for the current parameters.
    void ReLoadDisplayData() { Reload(); }
    // Asks the print options and writes the print file; false when nothing was written.
    bool PrintReport();

protected:
    bool SetUpReport() override;
    void LoadReport() override;
    QString LoadProcedureName() const override { return QStringLiteral("ReLoadDisplayData"); }
    bool ReadsSelectedCompanies() const override { return true; }
    QString PrintFileName() const override { return QStringLiteral("Out.tmp"); }
    bool ReadyToPrint(bool preview) override;
    bool CanPrint() const override { return true; }
    void PresetPrintOptions(QVariantMap& answers) override;
    void WritePrintFile(const PrintOptions& options) override;
    bool ListKey(QKeyEvent* event) override;

private:
    void CheckFormType();
    void AmountReceivable();
    void DisplayBillToBill();
    void DisplayCreditLimit();
    void DisplayAgeingAnalysis();
    std::optional<clsDisplayOutStanding::Rows> LoadRows();
    void FillDisplayGrid(clsDisplayOutStanding::Rows rows);
    void ClearTotals();

    // The grid keys.
    void DrillDown();
    void OpenAccountSummary(int row);
    void OpenBillVoucher(int row);
    void OpenOpeningReference(int row);
    void ChangeDates();
    void ChangeMaster();
    void ChangeAsOnDate();
    void ChangeRateOfInterest();

    clsDisplayOutStanding m_data;
    QString m_accountName;
    QString m_flag;
    QString m_groupString;
    QDate m_asOnDate;
    double m_rateOfInterest = 0;
    qint32 m_accountCode = 0;
    qint32 m_fromNo = 0;
    qint32 m_toNo = 0;
    int m_method = 0;
};
