#pragma once
#include "frmTransEntryWindow.h"

// The production voucher window: the goods produced (lines 1 onwards) in the item grid and the
// raw material used (lines 501 onwards) in a second grid of the same columns, with the bill
// sundries, on the frame of the inventory entry windows. The bill is the raw material with its
// sundries; the produced goods are totalled for showing only. The header holds two material
// centres: the first is stored as the voucher's account, the second as its material centre.
class frmTransProduction : public frmTransEntryWindow
{
    Q_OBJECT
public:
    // The item list is loaded the first time it is used.
    SmartComboList* CellEditorList(int index) override;
    explicit frmTransProduction(QWidget* parent = nullptr);
    ~frmTransProduction() override;

    static void Register();

    // The stored line number of the first raw-material line less one.
    static constexpr int RawLineBase = 500;
    // The window's header field of the first material centre (the second is the invoice's
    // material-centre field).
    static constexpr int FirstCentreField = 4;

    // The item grids' columns as the frame works on them.
    static EntryColumns ProductionColumns();

    VSFlexGrid& RawGrid() const { return *vsfRawDetail; }
    // The totals under the produced goods (lblLabel 18, 19, 21 and 22).
    QLabel* ProducedTotal(int index) const { return m_producedLabels.value(index); }
    // The totals of both grids, the sundries and the bill total: the bill is the raw material
    // used with its sundries; the produced goods are totalled for showing only.
    void CalculateProduction();
    // The type as the window serves it: 0 (none named) is a production voucher.
    static int ProductionType(int formType) { return formType == 0 ? 6 : formType; }

    // The item grid of an index: 0 the goods produced, 1 the raw material.
    VSFlexGrid* ItemGridOf(int index) const;
    // The item grid the last editor served (0 or 1).
    int ItemGridIndex() const { return m_itemGridIndex; }
    // The line recalculation of a line of grid Index after the cell in Col changed (-1: none).
    bool DoItemCalculateOnPrice(int Index, int Row, int Col);
    // The totals of both grids, the sundries and the bill total.
    bool DoAmountCalculation() override;
    // The item, sundry and bill amounts of the voucher into the header record (no item tax).
    bool SetBillAmounts();
    // The keys of item grid Index.
    void vsfItemDetail_KeyDown(int Index, int& KeyCode, int Shift);
    void vsfItemDetail_KeyPress(int Index, int& KeyAscii);

    // Empties the window for the next voucher, keeping series, date, the second material
    // centre and the sundry names.
    void ClearControls();

protected:
    int& SubGridLine() override { return m_subGridLine; }
    // A size brings its price and MRP on a new voucher, or to a line still without either.
    bool PriceBySizeWanted(const VSFlexGrid& grid, int row) const override;
    void SetEditCell(int row, int column) override;
    int EditRow() const override { return m_editRow; }
    int EditCol() const override { return m_editCol; }
    bool CommitPick(int Index, SmartTextBox& editor, SmartComboList& list) override;
    void CommitNumber(int Index, SmartTextBox& editor) override;
    void LoadWindow() override;
    int DefaultType() const override { return ProductionType(m_formType); }
    void ShowLoadedHeading(bool duplicate) override;
    void SwitchType(int VchType) override;
    bool KindKey(int& KeyCode, int Shift, bool dropDown, QWidget* focus) override;
    bool SaveAccepted() override { return true; }
    // A stock transfer's lines leave the first centre.
    qint32 StockCentre() const override;
    bool ValidateHeader() override;
    void ControlsToHeader() override;
    void GridRowToLine(bool& Cancel) override;
    bool SaveSideRecords() override { return true; }
    bool DeleteSideRecords() override { return true; }
    void FinishSave() override;
    VSFlexGrid& WidthsGrid() override { return *vsfRawDetail; }
    std::vector<std::pair<VSFlexGrid*, int>> StoredWidthGrids() override { return {{vsfItemDetail, 0}, {vsfRawDetail, 1}}; }
    QString& UnitAtFocus() override { return m_oldUnit; }
    double& UnitConversionFactor() override { return m_unitFactor; }
    // A changed unit converts the line of a stored voucher too.
    bool ConvertsUnitWhenModifying() const override { return true; }
    VSFlexGrid& LineGrid() const override { return *ItemGridOf(m_itemGridIndex); }
    // The goods produced or the raw material.
    bool LinesEntered() const override;
    clsInvoiceCalculation& LineCalculation() const override;

private:
    void BuildHead(QWidget* head);
    void JoinHeaderFields();
    void JoinItemGrids();
    void AddNavigationMenu();
    void vsfItemDetail_RowColChange(VSFlexGrid& grid);
    void FillHeaderList(int Index);
    void txtSmartCombo_KeyDown(int Index, int& KeyCode, int Shift);
    void txtSmartCombo_LostFocus(int Index);
    void txtSmartText_KeyDown(int Index, int& KeyCode, int Shift);
    void txtSmartText_LostFocus(int Index);
    void txtSmartText_Validate(int Index, bool& Cancel);
    void LayoutItemGrid(VSFlexGrid& grid);
    void LoadLists();
    void ProposeNewVoucher();
    void JoinRecords();
    void HeaderToControls();
    void LineToGrid();
    void ClearItemGrids();
    bool SundryRowsWhole();
    void ChooseGridOf(const QWidget& editor);
    bool CommitItem(SmartTextBox& editor, SmartComboList& list);
    void objTransInvoiceDetail_LoadItemDetail(long lngUnitCode, const QString& strUnitName, double dblPrice,
                                              double dblMRP, const QString& strItemType, long lngSaleAccCode,
                                              long lngPurcAccCode, long lngTaxable, double dblDefaultQty);

    VSFlexGrid* vsfRawDetail = nullptr;
    // The produced goods' own calculation, over a sundry grid that stays empty.
    VSFlexGrid* m_producedSundries = nullptr;
    QHash<int, QLabel*> m_producedLabels;
    std::unique_ptr<clsInvoiceCalculation> m_producedTotals;
    int m_subGridLine = 0;
    int m_itemGridIndex = 0;
    QString m_oldUnit;
    double m_unitFactor = 0;
    int m_editRow = 0;
    int m_editCol = 0;
    bool m_headerShown = false;
    // The item list waits for its first use (loading every item costs the opening).
    bool m_itemListPending = false;
    // The grid the line rows are being saved from: false the goods produced, true the raw material.
    bool m_savingRaw = false;
};
