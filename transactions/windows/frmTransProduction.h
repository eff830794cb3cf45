#pragma once
#include "frmTransEntryWindow.h"

// The production voucher window: the goods produced (lines 1 onwards) in the item grid and the
// raw material used (lines 501 onwards) in a second grid, with the bill sundries, on the frame
// of the inventory entry windows. The produced lines are valued by the calculation; the raw
// material is listed with its own totals.
//
// Saving is not open yet: Save (and F12) says so and stores nothing.
class frmTransProduction : public frmTransEntryWindow
{
    Q_OBJECT
public:
    explicit frmTransProduction(QWidget* parent = nullptr);
    ~frmTransProduction() override;

    static void Register();

    // The stored line number of the first raw-material line.
    static constexpr int RawLineBase = 500;

    VSFlexGrid& RawGrid() const { return *vsfRawDetail; }
    // The totals under the produced goods (by the invoice's label numbers).
    QLabel* ProducedTotal(int index) const { return m_producedLabels.value(index); }
    // The totals of both grids, the sundries and the bill total: the bill is the raw material
    // used with its sundries; the produced goods are totalled for showing only.
    void CalculateProduction();
    // The type as the window serves it: 0 (none named) is a production voucher.
    static int ProductionType(int formType) { return formType == 0 ? 6 : formType; }
    // The heading and caption of the window's state.
    static QString Heading(bool modifying, bool duplicate);

protected:
    int& SubGridLine() override { return m_subGridLine; }
    void ApplyQuantityFormula(int) override {}
    void SetEditCell(int, int) override {}
    bool CommitPick(int, SmartTextBox&, SmartComboList&) override { return false; }
    void CommitNumber(int, SmartTextBox&) override {}
    void LoadWindow() override;
    void ShowLoadedHeading(bool duplicate) override;
    void SwitchType(int VchType) override;
    bool SaveAccepted() override;
    bool ValidateHeader() override { return false; }
    void ControlsToHeader() override {}
    void GridRowToLine(bool& Cancel) override { Cancel = true; }
    void GridRowToSundry(bool& Cancel) override { Cancel = true; }
    bool SaveSideRecords() override { return true; }
    bool DeleteSideRecords() override { return true; }
    void FinishSave() override {}
    void showEvent(QShowEvent* event) override;

private:
    void BuildHead(QWidget* head);
    void JoinRecords();
    void HeaderToControls();
    void LineToGrid();
    void SundryToGrid();
    void ClearGrids();
    void Guarded(const char* procedure, const std::function<void()>& work);

    VSFlexGrid* vsfRawDetail = nullptr;
    // The produced goods' own calculation, over a sundry grid that stays empty.
    VSFlexGrid* m_producedSundries = nullptr;
    QHash<int, QLabel*> m_producedLabels;
    std::unique_ptr<clsInvoiceCalculation> m_producedTotals;
    int m_subGridLine = 0;
    bool m_headerShown = false;
};
