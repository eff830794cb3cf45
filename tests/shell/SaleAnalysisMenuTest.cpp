/*
 * Takes the sales analysis from its menu entry down to one item's voucher lines and checks what
 * each window showed. The seed rows go straight into the Master and Trans2 tables, and the
 * ModalDriver handlers then meet the windows in the order they open, each acting on its own window
 * and closing it. The three analysis handlers append to one shared string list, so the comparison
 * at the end covers the order of the windows as well as their contents.
 */
#include "MainWindowFixture.h"

#include "SmartTextBox.h"
#include "clsCompany.h"
#include "frmDisplayAnalysis.h"
#include "frmOptionsSalePurcAnal.h"
#include "modEntryFunction.h"

#include <QDate>
#include <QLabel>

namespace {

using SaleAnalysisMenuTest = OpenCompanyTest;

// An item group "Footwear" with the items Boot and Slipper, a party under Sundry Debtors and
// two sales in the company's first month.
void SaleAnalysisSeed(dbConnection& db, const QDate& yearFrom)
{
    // Each CodeString is the parent's path followed by the row's own code in six digits: Boot,
    // 9402 under 9401, gets 009401 then 009402.
    db.execute("INSERT INTO Master (Code, MasterType, Name, ParentGrp, CodeString, B11) VALUES "
               "(9401, 5, 'Footwear', 0, '009401', 0), "
               "(9402, 6, 'Boot', 9401, '009401009402', 0), "
               "(9403, 6, 'Slipper', 9401, '009401009403', 0), "
               "(9404, 2, 'Delhi Party', 27, '000005000027009404', 0)");
    // Sales are stored with negative quantity and amount, while the analysis shows them positive:
    // -1200 is expected back as 1200.00.
    const struct
    {
        int vchCode;
        int item;
        double qty, amount;
    } lines[] = {{1, 9402, -2, -1200}, {2, 9403, -5, -250}};
    for (const auto& l : lines)
        db.execute("INSERT INTO Trans2 (RecType, VchCode, VchType, VchDate, VchNo, SrNumber, MasterCode1, Value1, "
                   "Value3, CM1) VALUES (2, ?, 9, ?, ?, 1, ?, ?, ?, 9404)",
                   {l.vchCode, yearFrom.addDays(3), QString::number(l.vchCode), l.item, l.qty, l.amount});
}

} // namespace

// Display > Sales Analysis > Item Group-wise: the options screen opens the analysis of the
// groups; Enter lists the group's items and Enter on an item its lines (column 7 there holds
// the voucher code).
TEST_F(SaleAnalysisMenuTest, ItemGroupWiseNarrowsToTheItemsAndToAnItemsLines)
{
    const QDate yearFrom = company->FinYearFrom();
    SaleAnalysisSeed(db(), yearFrom);
    QStringList seen;
    const auto rows = [&seen](QWidget* w) {
        auto* analysis = qobject_cast<frmDisplayAnalysis*>(w);
        ASSERT_NE(analysis, nullptr);
        seen << analysis->Label(1)->text();
        // Row 0 is skipped as the heading. Column 7 holds the amount in the group and item
        // windows, so one reader serves all three.
        for (int r = 1; r < analysis->Grid()->Rows(); ++r)
            seen << analysis->Grid()->TextMatrix(r, 0) + "|" + analysis->Grid()->TextMatrix(r, 7);
    };
    {
        ModalDriver driver({[&](QWidget* w) {
                                ASSERT_NE(qobject_cast<frmOptionsSalePurcAnal*>(w), nullptr);
                                EXPECT_EQ(w->windowTitle(), "Sales Analysis (Item Group Wise)");
                                auto* from = w->findChild<SmartTextBox*>(QStringLiteral("txtSmartText_1"));
                                // Starting from the year's first day takes in both sales, which
                                // are dated three days later.
                                modEntryFunction::TextBox_Let(*from, yearFrom);
                                pressKey(w, Qt::Key_F12);
                                pressEscTwice(w);
                            },
                            [&](QWidget* w) {
                                // The rows are read before Enter, so this window's entries come
                                // ahead of those of the window Enter opens.
                                rows(w);
                                pressKey(w, Qt::Key_Return);
                                w->close();
                            },
                            [&](QWidget* w) {
                                rows(w);
                                auto* items = qobject_cast<frmDisplayAnalysis*>(w);
                                // Row 1 is Boot, so the next window must list voucher 1 and not
                                // Slipper's voucher 2.
                                items->Grid()->Select(1, 0);
                                QTest::keyClick(items->Grid(), Qt::Key_Return);
                                w->close();
                            },
                            [&](QWidget* w) {
                                rows(w);
                                w->close();
                            }});
        main->MenuClick(QStringLiteral("mnuDisplaySaleAna"), 3);
    }
    // The group's 1450.00 is the sum of its items, 1200 and 250.
    EXPECT_EQ(seen, (QStringList{"All Item Groups", "Footwear|1450.00", "Item Group : Footwear", "Boot|1200.00",
                                 "Slipper|250.00", "Item Name : Boot",
                                 yearFrom.addDays(3).toString("dd-MM-yyyy") + "|1"}));
}
