#pragma once
#include "clsDisplayInvBooks.h"
#include "frmReportWindow.h"

#include <QPointer>
#include <QString>
#include <optional>
#include <vector>

class QDialog;
class frmPrintOptions;

// The inventory books: one window shows every inventory book of the open company for a
// period, chosen by FormType: 1 Inventory Day Book, 2 Stock Ledger of ItemCode, 3 the item's
// ledger within the material centre MCenterCode, 4 Material Center Register (ItemCode names
// the centre), 5 to 10 the sales, purchase, return and approval registers, 11 Stock Transfer
// Register, 12 the production register (ItemCode the production type: 0 all, 1 job work, 2 the
// company's own production), 15 and 16 the order
// registers. The opener sets the parameters and shows it.
class frmDisplayInventoryBooks : public frmReportWindow
{
    Q_OBJECT
    Q_PROPERTY(int ItemCode READ ItemCode WRITE setItemCode)
    Q_PROPERTY(QString ItemName READ ItemName WRITE setItemName)
    Q_PROPERTY(QString ItemGroupString READ ItemGroupString WRITE setItemGroupString)
    Q_PROPERTY(int MCenterCode READ MCenterCode WRITE setMCenterCode)
    Q_PROPERTY(QString MCenterName READ MCenterName WRITE setMCenterName)
public:
    explicit frmDisplayInventoryBooks(QWidget* owner = nullptr);
    ~frmDisplayInventoryBooks() override;
    static QDialog* Create(QWidget* owner) { return new frmDisplayInventoryBooks(owner); }

    qint32 ItemCode() const { return m_itemCode; }
    void setItemCode(qint32 value) { m_itemCode = value; }
    const QString& ItemName() const { return m_itemName; }
    void setItemName(const QString& value) { m_itemName = value; }
    // A register lists only the items under this group path (empty: every item).
    const QString& ItemGroupString() const { return m_itemGroupString; }
    void setItemGroupString(const QString& value) { m_itemGroupString = value; }
    qint32 MCenterCode() const { return m_mCenterCode; }
    void setMCenterCode(qint32 value) { m_mCenterCode = value; }
    const QString& MCenterName() const { return m_mCenterName; }
    void setMCenterName(const QString& value) { m_mCenterName = value; }

    // The day book's voucher-type filter (0: every type).
    qint32 VoucherTypeFilter() const { return m_vchTypeFilter; }
    // The result of the last Alt+D.
    bool LastDeletion() const { return m_lastDeletion; }
    // Whether the book shows one row per voucher (the condensed view).
    bool Condensed() const;

    // The columns of a kind's voucher type and code; -1 when the kind lists no vouchers.
    static int VchTypeColumn(int formType);
    static int VchCodeColumn(int formType);

    // Loads and shows the rows for the current parameters.
    void ReLoadDisplayData() { Reload(); }

    // The grid's keys (Enter, Alt+F2, F2, Alt+D, Alt+A, Alt+I; the rest by kind).
    void vsfDisplay_KeyDown(int& keyCode, int shift);

    // Asks the print options, writes the book's print file ("InvBook.tmp") and previews or
    // prints it; false when nothing was printed (the options left with Esc, a book without a
    // layout, a page too short, a failed print: each but Esc told to the user).
    bool PrintBook(bool preview);

protected:
    bool SetUpReport() override;
    void LoadReport() override;
    QString LoadProcedureName() const override { return QStringLiteral("ReLoadDisplayData"); }
    // Alt+V and Alt+P: an empty book is refused, else the book is printed.
    bool ListKey(QKeyEvent* event) override;

private:
    enum class Layout { None, DayBook, MCRegister, Register, Ledger, StockTransfer };
    Layout LayoutOf() const;
    bool IsRegister() const;

    // ---- set-up and layouts --------------------------------------------------------------
    void CheckFormType();
    void SetDayBookGrid();
    void SetMCRegisterGrid();
    void SetRegisterGrid();
    void SetLedgerGrid();
    void SetStockTransferGrid();

    // ---- loading and filling -------------------------------------------------------------
    void FillGridData();
    void ShowLedgerLines(int decimals);
    void ShowTotals();
    QString Qty(double value, bool blank) const;

    // ---- printing ------------------------------------------------------------------------
    // Presets and shows the window's print options (kept, hidden, between prints) and writes
    // the print file; false when it was left with Esc or nothing was written.
    bool ShowPrintOptions();

    // ---- commands ------------------------------------------------------------------------
    void DisplayVoucher(int typeColumn, int codeColumn);
    void AddNewVoucher(int typeColumn);
    void AddInvoice();
    void DeleteRowVoucher();
    void ChangePeriod(bool period);
    void SwitchView();
    void ChooseVoucherType();
    void ChooseMaster(int formType, int masterFormType);
    void DailyBreakUp();
    qint32 RowNumber(int row, int column) const;
    int OpenEntryWindow(const QString& name, int formType, const QVariant& invoiceCode);

    clsDisplayInvBooks m_books;
    QPointer<frmPrintOptions> m_printOptions;
    std::optional<clsDisplayInvBooks::Rows> m_loaded;
    // Lines left out by the item group, by line index.
    std::vector<bool> m_excluded;
    QString m_itemName;
    QString m_itemGroupString;
    QString m_mCenterName;
    double m_openingBalance = 0;
    double m_quantityIn = 0;
    double m_quantityOut = 0;
    double m_quantityTotal = 0;
    qint32 m_itemCode = 0;
    qint32 m_mCenterCode = 0;
    qint32 m_vchTypeFilter = 0;
    int m_qtyDecimals = 2;
    bool m_lastDeletion = false;
};
