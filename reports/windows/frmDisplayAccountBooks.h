#pragma once
#include "clsDisplayAccBooks.h"
#include "frmReportWindow.h"

#include <QString>

#include "clsWindowOpener.h"

class QDialog;
class frmUtilGrid;

// The account books: one window shows every book of the open company for a period, chosen
// by FormType: 1 Day Book, 2 Account Ledger (Group Ledger with Options "GROUP"), 3 Cash/Bank
// Books, 4 to 7 the sales, purchase and return registers, 8 to 12 the payment, receipt,
// journal, debit note and credit note registers, 13 and 17 the purchase and sales sundry
// registers, 14 Account - Voucher Type Ledger, 15 Item Type Sales Detail, 18 the ledger of
// the ledger summary, 19 Audit Report, 20 and 21 the registers with tax numbers and
// quantities, 22 to 24 the sales summaries. The opener sets the parameters and shows it.
class frmDisplayAccountBooks : public frmReportWindow
{
    Q_OBJECT
    Q_PROPERTY(int AccountCode READ AccountCode WRITE setAccountCode)
    Q_PROPERTY(QString AccountName READ AccountName WRITE setAccountName)
    Q_PROPERTY(QString TransType READ TransType WRITE setTransType)
    Q_PROPERTY(QString Options READ Options WRITE setOptions)
    Q_PROPERTY(QString GroupString READ GroupString WRITE setGroupString)
    Q_PROPERTY(int eVchType READ eVchType WRITE seteVchType)
    Q_PROPERTY(int MasterCode1 READ MasterCode1 WRITE setMasterCode1)
    Q_PROPERTY(QString MatCenterString READ MatCenterString WRITE setMatCenterString)
public:
    explicit frmDisplayAccountBooks(QWidget* owner = nullptr);
    ~frmDisplayAccountBooks() override;
    static QDialog* Create(QWidget* owner) { return new frmDisplayAccountBooks(owner); }

    qint32 AccountCode() const { return m_accountCode; }
    void setAccountCode(qint32 value) { m_accountCode = value; }
    const QString& AccountName() const { return m_accountName; }
    void setAccountName(const QString& value) { m_accountName = value; }
    const QString& TransType() const { return m_transType; }
    void setTransType(const QString& value) { m_transType = value; }
    const QString& Options() const { return m_options; }
    void setOptions(const QString& value) { m_options = value; }
    const QString& GroupString() const { return m_groupString; }
    void setGroupString(const QString& value) { m_groupString = value; }
    qint32 eVchType() const { return m_eVchType; }
    void seteVchType(qint32 value) { m_eVchType = value; }
    qint32 MasterCode1() const { return m_masterCode1; }
    void setMasterCode1(qint32 value) { m_masterCode1 = value; }
    const QString& MatCenterString() const { return m_matCenterString; }
    void setMatCenterString(const QString& value) { m_matCenterString = value; }

    // The window's state that commands and prints read.
    int DisplayFormat() const { return m_displayFormat; }
    double TotalDebit() const { return m_totalDebit; }
    double TotalCredit() const { return m_totalCredit; }
    double OpeningBalance() const { return m_openingBalance; }
    const QString& VatTypeCodes() const { return m_vatTypeCodes; }
    // Master type (13 sale types, 14 purchase types) and caption of the book's VAT type
    // picker; 0 when the book has none.
    int VatPickerType() const { return m_vatPickerType; }
    const QString& VatPickerCaption() const { return m_vatPickerCaption; }

    // Whether Options asks for the group variant of a ledger.
    bool IsGroupBook() const { return m_options == QLatin1String("GROUP"); }
    bool IsLedger() const;

    // The columns of a book's voucher type and code; -1 when the book lists no vouchers.
    static int VchTypeColumn(int bookType);
    static int VchCodeColumn(int bookType);

    // Loads and shows the rows for the current parameters.
    void ReLoadDisplayData() { Reload(); }

    // Multi-record selection (Ctrl+S): Enter and a double click open nothing while it is on.
    bool MultiSelect() const { return m_multiSelect; }
    void setMultiSelect(bool on) { m_multiSelect = on; }
    // The result of the last Alt+D.
    bool LastDeletion() const { return m_lastDeletion; }

    // The grid's keys (Enter, Alt+2, Alt+D, F2, Alt+F2, Alt+A, Alt+I; the rest by book type).
    void vsfDisplay_KeyDown(int& keyCode, int shift);

protected:
    bool SetUpReport() override;
    void LoadReport() override;
    QString LoadProcedureName() const override { return QStringLiteral("ReLoadDisplayData"); }
    bool ReadsSelectedCompanies() const override { return true; }
    // Esc (with any modifier), Alt+V and Alt+P (the book's print file previewed or printed)
    // and Ctrl+S (multi-row selection); frmDisplayAccountBooksPrint.cpp.
    bool ListKey(QKeyEvent* event) override;

private:
    // ---- set-up and layouts --------------------------------------------------------------
    void CheckFormType();
    void SetDayBookLayout();
    void SetLedgerLayout();
    void SetVoucherRegisterLayout();
    void SetInvoiceRegisterLayout();
    void SetSalesSummaryLayout();
    void SetVatRegisterLayout();
    void SetSundryRegisterLayout();
    void SetAccountVoucherTypeLayout();
    void SetItemTypeSalesLayout();
    void SetRegisterColumns();
    void RestoreLayoutWidths(const QString& key);

    // ---- loading and filling -------------------------------------------------------------
    void LoadOpeningBalance(bool keep);
    void FillDisplayGrid();
    void FillDayBook();
    // The day book's totals row and footer totals: the amounts of the rows shown.
    void ShowDayBookTotals();
    void FillLedger();
    void FillInvoiceRegister();
    void FillVatRegister();
    void FillVoucherRegister();
    void FillSundryRegister();
    void FillAccountVoucherType();
    void FillSalesSummary();
    class Cells;
    // The four amounts of an invoice register row from column `first` on, in the cells, the
    // line and the totals; the totals into labels 2 to 5.
    void RegisterAmounts(const clsDisplayAccBooks& r, Cells& c, clsReportRow& line, int first);
    void RegisterLabels();
    // Writes the kept long narrations into the columns of the grid's last data row.
    void WriteKeptNarrations(int col1, int col2);

    // ---- labels --------------------------------------------------------------------------
    void ShowOpeningBalance();
    void SetLabel();
    void DoBalanceTotal();
    void DoTotal();

    // ---- commands -------------------------------------------------------------------------
    void DisplayVoucher(int typeColumn, int codeColumn, bool secondCopy);
    void DeleteRowVoucher();
    void ChangePeriod(bool period);
    void AddNewVoucher(int typeColumn);
    void AddInvoice();
    void DayBookKeyDown(int keyCode, int shift);
    void LedgerKeyDown(int keyCode, int shift);
    void RegisterKeyDown(int keyCode, int shift);
    void SundryRegisterKeyDown(int keyCode, int shift);
    void DayBookDisplayFormat();
    void LedgerDisplayFormat();
    void DayBookVoucherType();
    void LedgerVoucherType();
    void ChangeAccount();
    void DailyBreakUp();
    void MasterPicker(int formType, int masterType, const QString& heading, int key);
    void VatTypePicker();
    void CheckMarks(bool check, bool all);
    // The voucher of a grid row (0 when the row has none), and whether it may be opened or
    // changed here: a voucher of another company, or of a kind the user may not enter, is
    // refused with a message.
    qint32 RowVoucherCode(int row) const;
    bool MayUseRowVoucher(int row, qint32 vchType);

    QString DetailLineText(const QString& name, double amount, bool debit) const;

    clsDisplayAccBooks m_books;
    std::optional<clsDisplayAccBooks::Rows> m_loaded;
    QString m_accountName;
    QString m_transType;
    QString m_options;
    QString m_groupString;
    QString m_matCenterString;
    QString m_vatTypeCodes;
    QString m_vatPickerCaption;
    QString m_keptNarration1;
    QString m_keptNarration2;
    double m_totalDebit = 0;
    double m_totalCredit = 0;
    double m_total3 = 0;
    double m_total4 = 0;
    double m_openingBalance = 0;
    qint32 m_accountCode = 0;
    qint32 m_eVchType = 0;
    qint32 m_masterCode1 = 0;
    qint32 m_lastVchCode = 0;
    int m_vatPickerType = 0;
    quint8 m_displayFormat = 0;
    bool m_creditSide = false;
    bool m_multiSelect = false;
    bool m_lastDeletion = false;
    frmUtilGrid* m_vatPicker = nullptr;
};
