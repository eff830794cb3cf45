#pragma once
#include "clsPartyReferences.h"
#include "clsQuantityDetail.h"
#include "frmTransEntryWindow.h"

#include "clsTransCarrierDetail.h"
#include "clsTransCarrierMaster.h"
#include "clsTransCarrierSundry.h"
#include "clsTransPartyMaster.h"
#include "clsTransRefDetail.h"
#include "clsTransVchInfo.h"

#include <functional>
#include <memory>

class QGridLayout;
class clsInvoiceDialogs;

// The carrier invoice window (voucher type 34): a sales-shaped invoice whose lines are
// descriptions with two free texts, quantities, prices, discounts, tax and amounts, with bill
// sundries, on the frame of the inventory entry windows. It is stored by the carrier records
// (header, lines of RecType 6, sundries) and posts nothing. Its lines are entered, not worked
// out: the totals, sundries and bill total follow them.
class frmTransCarrier : public frmTransEntryWindow
{
    Q_OBJECT
public:
    explicit frmTransCarrier(QWidget* parent = nullptr);
    ~frmTransCarrier() override;

    static void Register();

    // The item grid's columns as the frame works on them.
    static EntryColumns CarrierColumns();

    clsTransCarrierMaster& objTransCarrierMaster() { return static_cast<clsTransCarrierMaster&>(m_master); }
    clsTransCarrierDetail& objTransCarrierDetail() { return m_lines; }
    clsTransCarrierSundry& objTransCarrierSundry() { return static_cast<clsTransCarrierSundry&>(m_sundry); }
    clsTransPartyMaster& objTransPartyMaster() { return m_party; }
    clsTransVchInfo& objTransVchInfo() { return m_vchInfo; }
    clsTransRefDetail& objBillByBillDetail() { return m_references.Record(); }
    // The dialogs that hold the party details and the other information between loading and
    // saving, and the bill-by-bill window (null until made).
    clsInvoiceDialogs& Dialogs() const { return *m_dialogs; }
    frmTransBillByBill* BillByBillWindow() const { return m_references.Window(); }
    // The lines' actual and billed quantities where the company keeps them apart.
    clsQuantityDetail& QuantityDetail() const { return *m_quantities; }

    // 1 add, 2 modify, on the header, line, sundry, party and other-information records.
    void SetRecordsOperationMode(int mode) override;
    // Empties the window for the next voucher, keeping the series, the date, the narration
    // (unless the settings clear it) and the sundry names with no amounts.
    void ClearControls();
    // The totals worked out again; the stock label then follows the line now under the cursor
    // (an item just entered, a line moved by a delete or an insert).
    bool DoAmountCalculation() override;
    // The lines and sundries the header counts (handed on to its line and sundry records).
    int CountDetailRecords() const;
    // The code chosen in the "Account of" field where it is shown; 0 otherwise.
    long AccountOfCode() const;

protected:
    int& SubGridLine() override { return m_subGridLine; }
    // A size or shade of the line is its free text; neither brings a price nor opens the other.
    bool PriceBySizeWanted(const VSFlexGrid&, int) const override { return false; }
    bool SizeOpensShade() const override { return false; }
    void SetEditCell(int row, int column) override;
    // A quantity goes on to the unit while the line has none, else past it.
    bool AfterQuantityCommitted(VSFlexGrid& grid, int row) override;
    // The bar-code labels are a purchase's: a carrier invoice offers none.
    bool BarCodesOffered() const override { return false; }
    // The last vouchers of the series shown (all series where the series field is hidden).
    long ShownSeriesCode() const override;
    // The item list is loaded when first needed.
    SmartComboList* CellEditorList(int index) override;
    int EditRow() const override { return m_editRow; }
    int EditCol() const override { return m_editCol; }
    bool CommitPick(int Index, SmartTextBox& editor, SmartComboList& list) override;
    void CommitNumber(int Index, SmartTextBox& editor) override;
    void LoadWindow() override;
    // The window serves carrier invoices only.
    int DefaultType() const override { return 34; }
    void ShowLoadedHeading(bool duplicate) override;
    void SwitchType(int VchType) override;
    bool SaveAccepted() override;
    bool ValidateHeader() override;
    void ControlsToHeader() override;
    void GridRowToLine(bool& Cancel) override;
    void SaveLines() override;
    bool SaveSideRecords() override;
    bool DeleteSideRecords() override;
    void FinishSave() override;
    // A line's quantity detail moves with the line.
    void ItemLineMoved(VSFlexGrid& grid, int from, int to, bool repeated) override;
    // Ctrl+L or Alt+L does what a double click does.
    void ItemLedgerKey(VSFlexGrid& grid) override;

public:
    // ---- the header fields (frmTransCarrierFields.cpp) ----
    // Pick fields: F3 or Alt+C a new master of the field's kind, Alt+L the party's ledger,
    // Ctrl+L its analysis; leaving one fills what follows from the choice.
    void txtSmartCombo_KeyDown(int Index, int& KeyCode, int Shift);
    void txtSmartCombo_LostFocus(int Index);
    // Text fields: the date, number and narration keys and checks; leaving the long narration
    // into the item grid offers the transport details first.
    void txtSmartText_KeyDown(int Index, int& KeyCode, int Shift);
    void txtSmartText_LostFocus(int Index);
    void txtSmartText_Validate(int Index, bool& Cancel);
    // ---- the item grid's keys (frmTransCarrierKeys.cpp) ----
    void vsfItemDetail_KeyDown(int& KeyCode, int Shift);
    void vsfItemDetail_KeyPress(int& KeyAscii);

private:
    void JoinHeaderFields();
    void JoinItemGrid();
    // The list of a header pick field read again (after a master was made from the field).
    void FillHeaderList(int Index);
    // Into the item grid from the header: its first line's first entry column, after the
    // transport details where the company keeps them.
    void BeginItemEntry();

public:
    // A quantity or a price changed: the line's amount is their product at the decimals the
    // voucher-entry settings keep for item amounts (the other money cells of a line are entered
    // as they are).
    void UpdateLineAmount(int Row, int Col) override;

private:
    // The item grid's double click and stock label (frmTransCarrierGrids.cpp).
    void JoinCarrierGrids();
    void vsfItemDetail_DblClick();
    void vsfItemDetail_RowColChange();
    void BuildHead(QWidget* head);
    void LayoutItemGrid();
    void LoadLists();
    bool CommitItem(SmartTextBox& editor, SmartComboList& list);
    void ProposeNewVoucher();
    void ShowHints();
    void JoinRecords();
    void HeaderToControls();
    void LineToGrid();
    void ItemDetailToRow(long& lngUnitCode, QString& strUnitName, double& dblMRP, QString& strItemType,
                         long& lngSaleAccCode, long& lngPurcAccCode, long& lngTaxable, double& dblDiscount,
                         double& dblDefaultQty, double& dblTax);
    void ClearItemGrid();
    void JoinSideRecords();
    bool CashInHandParty() const;
    void ShowWeekDay(int box, int label);

    clsTransCarrierDetail m_lines;
    clsTransPartyMaster m_party;
    clsTransVchInfo m_vchInfo;
    clsPartyReferences m_references{this};
    std::unique_ptr<clsInvoiceDialogs> m_dialogs;
    std::unique_ptr<clsQuantityDetail> m_quantities;
    int m_subGridLine = 0;
    int m_editRow = 0;
    int m_editCol = 0;
    // The header of the voucher being loaded was read (its lines follow only then).
    bool m_headerShown = false;
    // The item list waits for its first use (loading every item costs the opening).
    bool m_itemListPending = false;
};
