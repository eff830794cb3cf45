#pragma once
#include "frmDisplayStockStatus.h"

class QDialog;

// The stock summary: the stock status report as the older summary screen shows it, opened by
// name (no menu names it). FormType 1 to 4 closing and opening stock by group and by name, 10
// and 11 by item, shade and size; other kinds show nothing. Beside the stock status it keeps
// no column widths, shows no alias column but always the shade column, words its date line and
// key help its own way, heads its shade and size print pages its own way and has one total
// line under the grid: "Total Quantity = " (by group with "   Value = " when
// values are shown; by name with values "Closing Stock  = " and the quantity). Keys, drill-down
// and the "Stock.tmp" prints are the stock status window's.
class frmDisplayStockSummary : public frmDisplayStockStatus
{
    Q_OBJECT
public:
    explicit frmDisplayStockSummary(QWidget* owner = nullptr);
    ~frmDisplayStockSummary() override;
    static QDialog* Create(QWidget* owner) { return new frmDisplayStockSummary(owner); }

protected:
    bool SetUpReport() override;
    QString DateCaption() const override;
    QString HelpLine() const override;
    void ShowTotals() override;
    bool KeepsWidths() const override { return false; }
    bool ShowsAlias() const override { return false; }
    bool ShowsShadeColumn() const override { return true; }
    bool PrintsSummaryPages() const override { return true; }
    // Quantities and values at two decimals, whatever the company's quantity decimals; a cell
    // of nothing is empty.
    int QtyDecimals() const override { return 2; }
    bool BlankZeroCells() const override { return true; }
    void PresetPrintOptions(QVariantMap& answers) override;
    // F4 to F7 (department, brand, type, style) only while items keep special features.
    bool ListKey(QKeyEvent* event) override;
};
