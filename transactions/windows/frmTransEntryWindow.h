#pragma once
#include <QDialog>
#include <QHash>
#include <memory>
#include <utility>
#include <vector>

#include "clsInvoiceCalculation.h"
#include "clsTransInvoiceDetail.h"
#include "clsTransInvoiceMaster.h"
#include "clsTransInvoiceSundry.h"
#include "clsVoucherOpener.h"

class QLabel;
class QMenu;
class QPushButton;
class SmartComboList;
class SmartStatusBar;
class SmartTextBox;
class VSFlexGrid;
class clsConfigFeatureInvoice;
class clsConfigGridSetting;

// The frame of the inventory entry windows (the invoice window, and the production and
// carrier windows to come): a voucher header with an item grid, a bill sundry grid, pop-up
// grids, total labels and cell editors laid over the grids, saved as one voucher through the
// header, line and sundry records.
//
// The frame keeps what every such window has:
//  - the opener's properties: FormType, InvoiceCode (a stored voucher), SubForm (opened over
//    another window), SecondCopy (the stored voucher as the template of a new one), and
//    whether closing asks "Do You Want Quit Now ???";
//  - the three records of the voucher and their operation mode;
//  - the calculation of the lines, sundries and bill total, shown in the item and sundry
//    grids and the total labels (clsInvoiceCalculation over clsInvoiceCalculator);
//  - the controls by their arrays (header pick and text fields, cell editors, labels,
//    buttons) and the grids, which the kind builds in its constructor;
//  - the back colour per voucher type with its pop-up menu;
//  - the closing: Esc never closes at once (the common keys close on a second Esc at the
//    same control), the quit question, F12 saves.
//
// A kind builds its controls, then calls BindCalculation and AddBackColorMenu; it supplies SaveCommand and
// DeleteCommand and may extend SetRecordsOperationMode for records of its own.
//
// The frame does not stand on frmRecordWindow: that base edits one record through a table
// of bound fields laid out in a field grid, saves it by the record's save with side records,
// and routes the keys of its fields itself. An entry voucher is a header and two row
// collections written by the voucher chain from grids, laid out in its own way, with its
// keys routed through the window's key handler; of frmRecordWindow only the quit question
// and F12 would be used.
class frmTransEntryWindow : public QDialog, public clsVoucherOpener
{
    Q_OBJECT
    Q_PROPERTY(int FormType READ FormType WRITE setFormType)
    Q_PROPERTY(int InvoiceCode READ InvoiceCode WRITE setInvoiceCode)
    Q_PROPERTY(bool SubForm READ SubForm WRITE setSubForm)
    Q_PROPERTY(bool SecondCopy READ SecondCopy WRITE setSecondCopy)
public:
    ~frmTransEntryWindow() override;

    // ---- the opener's properties (clsVoucherOpener) ----
    // Whether closing asks "Do You Want Quit Now ???" first.
    bool ConfirmQuit() const { return m_confirmQuit; }
    void setConfirmQuit(bool value) { m_confirmQuit = value; }

    // ---- the voucher ----
    // Save (button, F12) and Delete of the voucher shown; true when done.
    virtual bool SaveCommand() = 0;
    virtual bool DeleteCommand() = 0;
    // 1 add, 2 modify, on the header, line and sundry records (and the kind's own).
    virtual void SetRecordsOperationMode(int mode);
    clsTransInvoiceMaster& objTransInvoiceMaster() { return m_master; }
    clsTransInvoiceDetail& objTransInvoiceDetail() { return m_detail; }
    clsTransInvoiceSundry& objTransInvoiceSundry() { return m_sundry; }

    // ---- the calculation ----
    // The invoice settings the window keeps for itself (loaded by the set-up per type).
    std::shared_ptr<clsConfigFeatureInvoice> InvoiceSettings() const { return m_invoiceSettings; }
    clsInvoiceCalculation& Calculation() const { return *m_calculation; }
    // The line after a cell changed (-1: none); false when the line was refused (told).
    bool DoItemCalculate(int Row, int Col);
    // Column totals, sundries and bill total.
    bool DoAmountCalculation();
    // The amounts the header posts, from totals recomputed first.
    bool SetInvoiceAmounts(clsTransInvoiceMaster& header);

    // ---- the back colour ----
    // Paints the window in the colour and keeps it for every window of its type (black, 0,
    // changes nothing).
    void SetBackColorForType(quint32 colour);

    // ---- the controls ----
    VSFlexGrid& ItemGrid() const { return *vsfItemDetail; }
    VSFlexGrid& SundryGrid() const { return *vsfSundryDetail; }
    VSFlexGrid& ShadeGrid() const { return *vsfShadeDetail; }
    VSFlexGrid& EmployeeGrid() const { return *vsfEmployee; }
    VSFlexGrid& DisplayGrid() const { return *vsfDisplay; }
    // Header pick fields and their lists, header text fields, labels (null for an index the
    // window does not have).
    SmartTextBox* Combo(int index) const { return txtSmartCombo.value(index); }
    SmartComboList* ComboList(int index) const { return vsfSmartCombo.value(index); }
    SmartTextBox* Text(int index) const { return txtSmartText.value(index); }
    QLabel* Label(int index) const { return lblLabel.value(index); }
    // Cell editors: pick editors and the numeric editors.
    SmartTextBox* CellEditor(int index) const { return txtSmartCombo1.value(index); }
    SmartTextBox* NumberEditor(int index) const { return txtSmartText1.value(index); }
    QLabel* BillAmountLabel() const { return lblBillAmount; }
    QLabel* LastBillLabel() const { return lblLastBill; }
    QLabel* CancelledLabel() const { return lblCancelled; }
    QPushButton* Button(int index) const { return cmdSmartButton.value(index); }
    SmartStatusBar* StatusBar() const { return SmartStatusBar1; }
    QLabel* KeyHelp() const { return lblText; }
    QLabel* SpecialKey(int index) const { return index == 1 ? lblSpecialKey1 : lblSpecialKey2; }
    QMenu* PopupMenu() const { return mnuPopup; }

    // ---- the item grid's widths and the total labels ----
    // Apply: the item grid's present column widths become the type's (a row per column); the
    // Apply button (2) hides.
    void ApplyCommand();
    // Puts each total label under the right edge of its column (after scrolling or a column
    // resize).
    void AlignTotalLabels();

    // ---- the last vouchers ----
    // The type's last five vouchers (of the series shown) in a list over the item lines.
    void ShowLastVouchers();
    // Enter or a double click in the list opens the voucher for changing in a window of this
    // kind over this one; Esc leaves the list.
    void vsfDisplay_KeyDown(int& KeyCode, int Shift);

protected:
    explicit frmTransEntryWindow(QWidget* parent, const char* objectName);

    // The calculation over the item and sundry grids and the total labels; the kind calls it
    // once its grids and labels are built, with its item grid's columns. A kind whose voucher
    // types calculate otherwise than the invoice's gives Calculation() its options.
    void BindCalculation(clsInvoiceCalculation::ItemColumns columns = clsInvoiceCalculation::ItemColumns::Invoice());
    // The records' handlers let go (the kind's destructor calls it before its members go).
    void ReleaseRecordEvents();
    // The pop-up menu of the back colour (right click), for the type the window serves.
    void AddBackColorMenu();
    // Paints the window in the colour stored for its type.
    void ApplyBackColor();
    // The strip of total labels under the item grid, one label per (item grid column, label
    // index), each kept under its column.
    QWidget* BuildTotalStrip(const std::vector<std::pair<int, int>>& columnLabels);
    // The item grid's column widths stored for the type, over the built-in ones.
    void LoadItemGridWidths();
    // The last-vouchers list's keys, double click and focus loss.
    void JoinLastVouchers();
    // The series whose last vouchers are listed (0: all).
    virtual long ShownSeriesCode() const { return 0; }

    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    void FormTypeSet() override;

    bool m_confirmQuit = false;

    clsTransInvoiceMaster m_master;
    clsTransInvoiceDetail m_detail;
    clsTransInvoiceSundry m_sundry;
    std::shared_ptr<clsConfigFeatureInvoice> m_invoiceSettings;
    std::unique_ptr<clsInvoiceCalculation> m_calculation;

    VSFlexGrid* vsfItemDetail = nullptr;
    VSFlexGrid* vsfSundryDetail = nullptr;
    VSFlexGrid* vsfShadeDetail = nullptr;
    VSFlexGrid* vsfEmployee = nullptr;
    VSFlexGrid* vsfDisplay = nullptr;
    QHash<int, SmartTextBox*> txtSmartCombo;
    QHash<int, SmartComboList*> vsfSmartCombo;
    QHash<int, SmartTextBox*> txtSmartText;
    QHash<int, SmartTextBox*> txtSmartCombo1;
    QHash<int, SmartComboList*> vsfSmartCombo1;
    QHash<int, SmartTextBox*> txtSmartText1;
    QHash<int, QLabel*> lblLabel;
    QHash<int, QPushButton*> cmdSmartButton;
    QLabel* lblBillAmount = nullptr;
    QLabel* lblLastBill = nullptr;
    QLabel* lblCancelled = nullptr;
    QLabel* lblSpecialKey1 = nullptr;
    QLabel* lblSpecialKey2 = nullptr;
    QLabel* lblText = nullptr;
    SmartStatusBar* SmartStatusBar1 = nullptr;
    QMenu* mnuPopup = nullptr;

private:
    QWidget* m_totalStrip = nullptr;
    std::vector<std::pair<int, int>> m_totalLabels;
    std::unique_ptr<clsConfigGridSetting> m_gridSetting;
};
