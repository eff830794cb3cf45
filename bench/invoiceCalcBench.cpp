// One committed cell of a 300-line invoice with 20 bill sundries: the line, the column totals
// and the two sundry passes with the bill total must stay under 5 ms.
#include "BenchWorkspace.h"
#include "clsCompany.h"
#include "clsConfigFeatureInventory.h"
#include "clsConfigFeatureSalesTax.h"
#include "clsConfigFeatureVoucherEntry.h"
#include "clsInvoiceCalculation.h"
#include "frmTransInvAdd.h"
#include "modInvoiceColumns.h"
#include "ui/VSFlexGrid.h"

#include <benchmark/benchmark.h>

namespace {

namespace col = modInvoiceColumns;

void FillInvoice(frmTransInvAdd& w)
{
    VSFlexGrid& g = w.ItemGrid();
    for (int r = 1; r <= 300; ++r) {
        g.setTextMatrix(r, col::Item::ItemName, QStringLiteral("Item %1").arg(r));
        g.setTextMatrix(r, col::Item::TaxType, QStringLiteral("1"));
        g.setTextMatrix(r, col::Item::Qty, QString::number(1 + r % 7));
        g.setTextMatrix(r, col::Item::MRP, QString::number(40 + r % 13));
        g.setTextMatrix(r, col::Item::Price, QString::number(30 + r % 11));
        g.setTextMatrix(r, col::Item::DiscPercent, QStringLiteral("5"));
        g.setTextMatrix(r, col::Item::TaxPercent, QStringLiteral("12.5"));
        g.setTextMatrix(r, col::Item::RateFactor, QStringLiteral("1"));
        g.setTextMatrix(r, col::Item::InventoryCode, QStringLiteral("1"));
        w.DoItemCalculate(r, col::Item::Qty);
    }
    // Sundries of every kind the pass works: percentages on each base, per quantity,
    // absolute amounts and a round-off at the end.
    const char* kinds[][3] = {{"P", "B", "A"}, {"P", "T", "A"}, {"P", "S", "S"}, {"P", "M", "A"},
                              {"Q", "", "A"},  {"A", "", "A"},  {"P", "A", "S"}, {"P", "D", "A"}};
    VSFlexGrid& s = w.SundryGrid();
    for (int r = 1; r <= 19; ++r) {
        const auto& k = kinds[r % 8];
        s.setTextMatrix(r, col::Sundry::Name, QStringLiteral("Sundry %1").arg(r));
        s.setTextMatrix(r, col::Sundry::On, QString::fromLatin1(k[0]));
        s.setTextMatrix(r, col::Sundry::PercentOn, QString::fromLatin1(k[1]));
        s.setTextMatrix(r, col::Sundry::Type, QString::fromLatin1(k[2]));
        s.setTextMatrix(r, col::Sundry::Percent, QStringLiteral("1.5"));
        s.setTextMatrix(r, col::Sundry::Amount, QStringLiteral("10"));
        s.setTextMatrix(r, col::Sundry::PercentOnName, QStringLiteral("Sundry 1"));
        s.setTextMatrix(r, col::Sundry::PercentOnCode, QStringLiteral("0"));
        s.setTextMatrix(r, col::Sundry::PercentCalculate, QStringLiteral("100"));
        s.setTextMatrix(r, col::Sundry::RoundOffIn, QStringLiteral("Tenth"));
    }
    s.setTextMatrix(20, col::Sundry::Name, QStringLiteral("Round Off"));
    s.setTextMatrix(20, col::Sundry::On, QStringLiteral("R"));
    s.setTextMatrix(20, col::Sundry::Type, QStringLiteral("A"));
}

void BM_InvoiceCellChange(benchmark::State& state)
{
    BenchWorkspace workspace;
    auto company = std::make_shared<clsCompany>();
    workspace.hub.setCompanyObject(company);
    company->ConfigInventory()->setQtyDecimalPlace(2);
    company->ConfigInventory()->setSepDiscountColumn(true);
    company->ConfigSalesTax()->setSepTaxColumn(true);
    company->ConfigVoucherEntry()->setRoundOffItemAmt(2);
    {
        frmTransInvAdd window;
        window.setFormType(9);
        window.LayoutGrids();
        FillInvoice(window);
        window.DoAmountCalculation();
        int row = 1;
        for (auto _ : state) {
            // The user types a new quantity on one line.
            window.ItemGrid().setTextMatrix(row, col::Item::Qty, QString::number(2 + row % 5));
            window.DoItemCalculate(row, col::Item::Qty);
            window.DoAmountCalculation();
            row = row % 300 + 1;
        }
    }
    workspace.hub.setCompanyObject(nullptr);
}
BENCHMARK(BM_InvoiceCellChange)->Unit(benchmark::kMillisecond);

} // namespace
