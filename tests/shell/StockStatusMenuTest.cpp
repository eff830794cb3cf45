/*
 * Follows one item from its inserted rows through the stock status on screen to the print file and
 * its preview. A single menu click leads through four windows, the options, the report, the print
 * options and the preview, and the driver holds one handler for each in the order they open. The
 * later windows run inside the key presses of the earlier ones, so the values are gathered in
 * locals and checked after the click returns.
 */
#include "MainWindowFixture.h"

#include "frmDisplayInDate.h"
#include "frmDisplayStockStatus.h"

#include <QLabel>

namespace {

using StockStatusMenuTest = OpenCompanyTest;

// Display, Stock Status, Closing Stock - Alphabetical: the options screen, then Show opens the
// real stock status over it, and Alt+V there writes Stock.tmp through the print options and
// previews it.
TEST_F(StockStatusMenuTest, ClosingStockByNameOpensFromTheMenuAndPreviews)
{
    db().execute("INSERT INTO Master (Code, MasterType, Name, ParentGrp, CodeString, B11) "
                 "VALUES (7101, 6, 'Mango Shirt', 0, '007101', 0)");
    // No voucher moves the item, so the closing figure is the opening one: the 12 in D1 must come
    // back in the item's row and in the total.
    db().execute("INSERT INTO Trans21 (MasterCode, MasterType, S1, S2, D1, D15) VALUES (7101, 6, ?, 'OPBAL', 12, 60)",
                 {company->CurrentYear()});

    QString title, firstRow, total, previewed, printed;
    ModalDriver driver({[](QWidget* w) {
                            EXPECT_NE(qobject_cast<frmDisplayInDate*>(w), nullptr);
                            chooseIn(w, 3, QStringLiteral("\x14 ALL"));
                            pressKey(w, Qt::Key_F12);
                            // The report has been opened, used and closed within the F12 above;
                            // the options screen must still be there beneath it.
                            EXPECT_TRUE(w->isVisible());
                            pressEscTwice(w);
                        },
                        [&](QWidget* w) {
                            auto* report = qobject_cast<frmDisplayStockStatus*>(w);
                            ASSERT_NE(report, nullptr);
                            title = report->Label(0)->text();
                            // Row 0 is the heading. With no item row firstRow stays empty and the
                            // checks below fail, instead of a missing row being read.
                            if (report->Grid()->Rows() > 1)
                                firstRow = report->Grid()->TextMatrix(1, 0) + QLatin1Char('=') +
                                           report->Grid()->TextMatrix(1, 2);
                            total = report->Label(2)->text();
                            QTest::keyClick(report->Grid(), Qt::Key_V, Qt::AltModifier);
                            // Alt+V returns after the print options and the preview have closed,
                            // so Stock.tmp is already written when it is read here.
                            printed = clsPrintFile::Decode(fileBytes(programFile(QStringLiteral("Stock.tmp"))));
                            w->close();
                        },
                        [](QWidget* options) { pressKey(options, Qt::Key_F12); },
                        [&](QWidget* preview) {
                            previewed = preview->objectName();
                            pressKey(preview, Qt::Key_Escape);
                        }});
    main->MenuClick(QStringLiteral("mnuDisplayStkStatus"), 2);
    EXPECT_EQ(title, QStringLiteral("Stock Status"));
    EXPECT_EQ(firstRow.section(QLatin1Char('='), 0, 0), QStringLiteral("Mango Shirt"));
    // A prefix is compared, so decimals shown after the 12 do not matter.
    EXPECT_TRUE(firstRow.section(QLatin1Char('='), 1).startsWith(QStringLiteral("12")));
    EXPECT_TRUE(total.startsWith(QStringLiteral("12")));
    EXPECT_EQ(previewed, QStringLiteral("frmPrintPreview"));
    EXPECT_TRUE(printed.contains(QStringLiteral("CLOSING STOCK STATUS - BY NAME"))) << printed.toStdString();
    EXPECT_TRUE(printed.contains(QStringLiteral("  1. Mango Shirt"))) << printed.toStdString();
}

} // namespace
