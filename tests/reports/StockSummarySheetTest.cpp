#include "support/TestEnvironment.h"

#include "clsStockStatusSheet.h"

#include <gtest/gtest.h>

namespace {

clsDisplayStockStatus SssRow(qint32 code, const QString& name, const QString& shade, double qty)
{
    clsDisplayStockStatus row;
    row.setCode(code);
    row.setName1(name);
    row.setShadeName(shade);
    row.setQuantityIn(qty);
    return row;
}

// Two items of one name stay two items: each gets its own total, and the grand total counts
// the items' lines once, never their totals.
using StockSummarySheet = DvTest;

TEST_F(StockSummarySheet, ItemsOfOneNameAreTotalledApart)
{
    clsStockStatusSheet::Options options;
    options.formType = 10;
    options.showValue = true;
    options.qtyDecimals = 2;
    const clsStockStatusSheet sheet = clsStockStatusSheet::Fill(
        {SssRow(1, "Twin", "Red", 2), SssRow(1, "Twin", "Blue", 1), SssRow(2, "Twin", "Red", 5)}, options);
    QStringList shown;
    for (const auto& line : sheet.Lines)
        shown << line.cells[clsStockStatusSheet::ShadeItem] + ":" + line.cells[clsStockStatusSheet::ShadeQty];
    EXPECT_EQ(shown, (QStringList{"Twin:2.00", ":1.00", "Item Total:3.00", "Twin:5.00", "Item Total:5.00"}));
    EXPECT_DOUBLE_EQ(sheet.TotalOut, 8);
}

} // namespace
