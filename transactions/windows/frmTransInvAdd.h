#pragma once
#include <QDialog>
#include <QHash>
#include <QString>
#include <memory>

class QLabel;
class QPushButton;
class QWidget;
class SmartComboList;
class SmartTextBox;
class VSFlexGrid;
class clsConfigFeatureInvoice;
class clsInvoiceCalculation;
class clsTransInvoiceMaster;
class dbRecordset;

// The invoice entry window of every inventory voucher: a head of fields in five lines, the
// item grid (52 columns of fixed meaning, 300 lines), the bill sundry grid, the pop-up grids
// (shades and sizes, salesmen, the last vouchers), the total labels and the cell editors
// laid over the grids. Column, field and label numbers are those of modInvoiceColumns.
//
// The window owns its calculation (clsInvoiceCalculation), which keeps the lines, the
// totals, the sundries and the bill total current and gives the header its amounts.
class frmTransInvAdd : public QDialog
{
    Q_OBJECT
public:
    // Values the entry handlers share: the cell editors, their commit and the pop-up grids.
    struct EntryVariables
    {
        // The sale or purchase account the item list is filtered by; 0 for none.
        int ItemListAccountCode = 0;
        // The rows behind the item list.
        std::shared_ptr<dbRecordset> ItemListRecordset;
        // The unit the unit editor showed when it took the focus.
        QString UnitAtFocus;
        // Old unit to new unit while a unit change is checked; 0 otherwise.
        double UnitConversionFactor = 0;
        // The cell under the open cell editor.
        int EditRow = 0;
        int EditCol = 0;
        // The item line the salesman or shade and size grid was opened for.
        int SubGridRow = 0;
    };

    explicit frmTransInvAdd(QWidget* parent = nullptr);
    ~frmTransInvAdd() override;

    EntryVariables& Entry() { return m_entry; }

    // The voucher type the window serves.
    int FormType() const { return m_formType; }
    void setFormType(int voucherType);

    // The grid layout of the opening: colours, the item grid's frame, captions (with those
    // of Design/InvDtLbl.inf), alignments, line numbers, the columns the company's settings
    // hide, the total labels and the sundry grid. Reads the open company's settings and the
    // voucher type (the MRP column).
    void LayoutGrids();
    // Puts each total label under the right edge of its column (after scrolling or a column
    // resize).
    void AlignTotalLabels();

    // The invoice settings the window keeps for itself (loaded by the set-up per type).
    std::shared_ptr<clsConfigFeatureInvoice> InvoiceSettings() const { return m_invoiceSettings; }
    clsInvoiceCalculation& Calculation() const { return *m_calculation; }

    bool DoItemCalculate(int Row, int Col);
    bool DoAmountCalculation();
    bool SetInvoiceAmounts(clsTransInvoiceMaster& header);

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
    // Cell editors: pick editors with their lists, and the numeric editors.
    SmartTextBox* CellEditor(int index) const { return txtSmartCombo1.value(index); }
    SmartComboList* CellEditorList(int index) const { return vsfSmartCombo1.value(index); }
    SmartTextBox* NumberEditor(int index) const { return txtSmartText1.value(index); }
    QLabel* BillAmountLabel() const { return lblBillAmount; }
    QLabel* LastBillLabel() const { return lblLastBill; }
    QLabel* CancelledLabel() const { return lblCancelled; }
    QPushButton* Button(int index) const { return cmdSmartButton.value(index); }

private:
    void BuildHead(QWidget* head);
    void BuildGrids();
    void BuildEditors();
    void ApplyCaptionFile();
    bool MRPShown() const;

    int m_formType = 9;
    EntryVariables m_entry;
    std::shared_ptr<clsConfigFeatureInvoice> m_invoiceSettings;
    std::unique_ptr<clsInvoiceCalculation> m_calculation;

    VSFlexGrid* vsfItemDetail = nullptr;
    VSFlexGrid* vsfSundryDetail = nullptr;
    VSFlexGrid* vsfShadeDetail = nullptr;
    VSFlexGrid* vsfEmployee = nullptr;
    VSFlexGrid* vsfDisplay = nullptr;
    QWidget* m_totalStrip = nullptr;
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
};
