/*
 * Drives the VAT register window by keyboard and checks what it then shows: title, labels, status
 * hint, grid cells, report rows, exported cells and the drawn heading. A test stores its vouchers
 * first, because `vatOpen` loads the register from the database, and then reads cells as text
 * through `vatRow` and `vatColumn`. Keys that open another modal window do not return until that
 * window closes, so the steps to perform inside it are queued in a `ModalDriver` before the key is
 * pressed. The tests share the base fixture's `window` and the name registry of `clsWindowOpener`,
 * and both are cleared between tests.
 */
#include "VatWindowFixture.h"
#include "MessageScript.h"
#include "ModalDriver.h"
#include "XlsxRead.h"
#include "SmartStatusBar.h"
#include "WindowKeys.h"

#include "clsWindowOpener.h"
#include "frmDate.h"
#include "frmDisplayVATReport.h"
#include "frmPrintOptions.h"
#include "frmTransInvAdd.h"
#include "frmUtilGrid.h"
#include "frmUtilitySaveFile.h"
#include "modReportWindows.h"
#include "ui/VSFlexGrid.h"
#include "ui/VSFlexHeader.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QHeaderView>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <memory>

namespace {

// Adds key presses and text reads to the base fixture, which supplies `window`, `grid()`, the
// database and the voucher data.
class VatReportWindow : public VatWindowTest
{
protected:
    // The window goes first, while the base fixture is still intact. Both names are unregistered
    // whether or not the test registered them, so a window factory cannot leak into the next test.
    // Tests that register other names remove those themselves.
    void TearDown() override
    {
        window.reset();
        clsWindowOpener::Unregister("frmDisplayVATReport");
        clsWindowOpener::Unregister("frmTransInvAdd");
        VatWindowTest::TearDown();
    }
    // A negative `row` leaves the current selection alone, for keys that must act on wherever the
    // grid already stands. Otherwise the cell is selected first, which matters for keys that
    // depend on the column, such as F12 sorting by it. If the key opens a modal window, this call
    // returns after that window has closed.
    void vatPress(int row, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, int col = 0)
    {
        if (row >= 0)
            grid().Select(row, col);
        grid().setFocus();
        QTest::keyClick(&grid(), key, modifiers);
        QApplication::processEvents();
    }
    // Hidden columns are included, so a full row also ends with the voucher's keys.
    QStringList vatRow(int row) const
    {
        QStringList out;
        for (int c = 0; c < grid().Cols(); ++c)
            out << grid().TextMatrix(row, c);
        return out;
    }
    // Starts below the heading rows but keeps the total row. That is why expected lists often end
    // in an empty string: the total row has no text in that column.
    QStringList vatColumn(int col) const
    {
        QStringList out;
        for (int r = grid().FixedRows(); r < grid().Rows(); ++r)
            out << grid().TextMatrix(r, col);
        return out;
    }
    // A missing status bar reads as an empty hint, the same as a bar with no message.
    QString vatHelp() const
    {
        auto* bar = window->findChild<SmartStatusBar*>("SmartStatusBar1");
        return bar ? bar->Message() : QString();
    }
};

} // namespace

TEST_F(VatReportWindow, EveryKeyLaysOutItsCaptionColumnsHintAndLabels)
{
    const struct
    {
        const char* key;
        const char* heading;
        int cols;
        int headingRows;
        // Column, upper title, lower title (row 1 of a two-row register).
        int col;
        const char* upper;
        // Null for a register with a single heading row, where row 1 is not a heading and may not
        // exist.
        const char* lower;
        // Checked on `Label(3)`, the first of the total labels 3 to 5.
        bool labelsShown;
    } cases[] = {
        {"VAT_SALES_DETAIL_MONTHLY", "Sales Detail (Monthly)", 15, 2, 1, "Exempted Sale", "Exempted Sale", false},
        {"VAT_PURCH_DETAIL_DAILY", "Purchase Detail (Daily)", 15, 2, 0, "Date", "Date", false},
        {"VAT_PURCHASE_REGISTER_1", "VAT Form - 7 (Part I)", 10, 1, 5, "Purch.Value", nullptr, true},
        {"VAT_PURCHASE_REGISTER_2", "VAT Form - 7 (Part II)", 10, 1, 7, "Bill Amount", nullptr, true},
        {"VAT_SALES_REGISTER_8", "VAT Form - 8 (Part I)", 20, 2, 8, "SalesAgt FormVAT-15", "SalesAgt FormVAT-15", true},
        {"VAT_PURCHASE_REGISTER", "Purchase Register", 20, 2, 6, "Exempted Purchase", "Exempted Purchase", true},
        {"VAT_SALES_REGISTER_82", "VAT Form - 8 (Part II)", 14, 2, 9, "Taxable Sales", "Without'C'", true},
        {"VAT_SALES_REGISTER_9", "VAT Form - 9", 17, 2, 12, "Other Rates", "Amount", true},
        {"VAT_SALES_REGISTER_91", "VAT Form - 9", 17, 2, 14, "Total TAX", "Total TAX", true},
        {"VAT_RETURN_10", "Form VAT-10", 3, 1, 0, "", nullptr, false},
        {"VAT_RETURN_12", "Form VAT-12", 13, 2, 7, "Deatils of sales return", "ChlNo", false},
        {"GJ_201A", "VAT Form - 201A", 11, 1, 5, "GoodsHSN", nullptr, true},
        {"GJ_201B", "VAT Form - 201B", 11, 1, 0, "SNo", nullptr, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        vatOpen(QString::fromLatin1(c.key), QString::fromLatin1(c.heading));
        EXPECT_EQ(window->windowTitle(), QString::fromLatin1(c.heading));
        EXPECT_EQ(window->Label(0)->text(), QString::fromLatin1(c.heading));
        // `vatOpen` without dates covers June 2007, the month most tests here work in.
        EXPECT_EQ(window->Label(1)->text(), QStringLiteral("From 01-Jun-2007 to 30-Jun-2007"));
        EXPECT_EQ(vatHelp(), QStringLiteral("F2=>Date Range  F11=>Sales/Purchase Type"));
        EXPECT_EQ(grid().Cols(), c.cols);
        EXPECT_EQ(grid().FixedRows(), c.headingRows);
        EXPECT_EQ(grid().TextMatrix(0, c.col), QString::fromLatin1(c.upper));
        if (c.lower)
            EXPECT_EQ(grid().TextMatrix(1, c.col), QString::fromLatin1(c.lower));
        // The voucher's keys in the last two columns, hidden.
        EXPECT_TRUE(grid().ColHidden(c.cols - 1));
        EXPECT_EQ(window->Label(3)->isVisible(), c.labelsShown);
    }
    // Purchase titles where a sale's would be.
    vatOpen("VAT_PURCH_DETAIL_MONTHLY", "Purchase Detail (Monthly)");
    EXPECT_EQ(vatRow(0).mid(0, 4),
              (QStringList{"Month", "Exempted Purchase", "Stock Transfer", "PurchAgt FormVAT-15"}));
    // The 202A list and a key written in lower case set nothing up and load nothing.
    for (const char* key : {"GJ_202A", "vat_purchase_register_1"}) {
        SCOPED_TRACE(key);
        vatOpen(QString::fromLatin1(key), "VAT Form - 202A");
        EXPECT_NE(window->windowTitle(), QStringLiteral("VAT Form - 202A"));
        EXPECT_TRUE(window->Label(1)->text().isEmpty());
        EXPECT_TRUE(vatHelp().isEmpty());
    }
}

TEST_F(VatReportWindow, PurchaseRegisterShowsItsInvoicesWithSerialsTotalRowAndLabels)
{
    vatPurchases();
    vatOpen("VAT_PURCHASE_REGISTER_1", "VAT Form - 7 (Part I)");
    // One heading row, five invoices and the total row make seven.
    ASSERT_EQ(grid().Rows(), 7);
    EXPECT_EQ(vatRow(1), (QStringList{"1.", "P1", "05-06-2007", "Shyam Traders", "08123", "1000.00", "40.00",
                                      "1040.00", "1", "2"}));
    EXPECT_EQ(vatRow(2).mid(0, 8), (QStringList{"2.", "P2", "06-06-2007", "Walk In Dealer", "08999", "1000.00",
                                                "125.00", "1125.00"}));
    // P3 carries no amounts in these columns, yet it is still listed and takes a serial number.
    EXPECT_EQ(vatRow(3).mid(5, 3), (QStringList{"0.00", "0.00", "0.00"}));
    // P5 and P6 are absent because they belong elsewhere: P6 shows in the capital goods register
    // below, and P5 under VAT type 531.
    EXPECT_EQ(vatColumn(1).mid(0, 5), (QStringList{"P1", "P2", "P3", "P8", "P7"}));
    // The bill total is not value plus VAT: 2,500 + 177 is 2,677, while the bills come to 2,827.
    // The first two invoices do add up (1000 + 40 = 1040), so the extra 150 comes from P8 and P7.
    // Totals have thousands separators, which the invoice cells lack.
    EXPECT_EQ(vatRow(6).mid(5, 3), (QStringList{"2,500.00", "177.00", "2,827.00"}));
    // The total is marked twice, as a subtotal in the grid and as a `Total` kind in the report row
    // behind it, and the two must agree.
    EXPECT_TRUE(grid().IsSubtotal(6));
    EXPECT_EQ(window->ReportRow(6)->RowKind(), clsReportRow::Total);
    EXPECT_EQ(window->Label(3)->text(), QStringLiteral("2,500.00"));
    EXPECT_EQ(window->Label(4)->text(), QStringLiteral("177.00"));
    EXPECT_EQ(window->Label(5)->text(), QStringLiteral("2,827.00"));
    EXPECT_DOUBLE_EQ(window->AmountTotal(), 2827);

    // The capital goods register; a period without purchases keeps its labels at 0.00.
    vatOpen("VAT_PURCHASE_REGISTER_2", "VAT Form - 7 (Part II)");
    EXPECT_EQ(vatColumn(1), (QStringList{"P6", ""}));
    vatOpen("VAT_PURCHASE_REGISTER_1", "VAT Form - 7 (Part I)", day(1, 8), day(31, 8));
    // The heading row alone: no invoices and no total row either.
    EXPECT_EQ(grid().Rows(), 1);
    EXPECT_EQ(window->Label(5)->text(), QStringLiteral("0.00"));
    EXPECT_TRUE(window->Label(5)->isVisible());
}

// A period without vouchers: a register with two heading rows still shows its total row,
// 0.00 in every totalled column, straight under the headings; one with a single heading row
// shows none.
TEST_F(VatReportWindow, AQuietPeriodTotalsNoughtsUnderTwoHeadingRowsOnly)
{
    const struct
    {
        const char* key;
        const char* heading;
        // Column numbers that must read 0.00 in the total row.
        std::vector<int> totalled; // empty: no total row
        bool labels;
    } cases[] = {
        {"VAT_SALES_DETAIL_MONTHLY", "Sales Detail (Monthly)", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, false},
        {"VAT_PURCH_DETAIL_DAILY", "Purchase Detail (Daily)", {1, 6, 12}, false},
        {"VAT_SALES_REGISTER_8", "VAT Form - 8 (Part I)", {5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}, true},
        {"VAT_PURCHASE_REGISTER", "Purchase Register", {5, 11, 17}, true},
        {"VAT_SALES_REGISTER_82", "VAT Form - 8 (Part II)", {5, 6, 7, 8, 9, 10, 11}, true},
        {"VAT_SALES_REGISTER_91", "VAT Form - 9", {5, 9, 14}, true},
        {"VAT_RETURN_12", "Form VAT-12", {5, 6, 9, 10}, false},
        {"VAT_PURCHASE_REGISTER_1", "VAT Form - 7 (Part I)", {}, true},
        {"GJ_201B", "VAT Form - 201B", {}, true},
    };
    // The vouchers lie outside August, so the empty result comes from the period filter and not
    // from empty tables.
    vatSales();
    vatPurchases();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        vatOpen(QString::fromLatin1(c.key), QString::fromLatin1(c.heading), day(1, 8), day(31, 8));
        const int headings = grid().FixedRows();
        if (c.totalled.empty()) {
            EXPECT_EQ(grid().Rows(), headings);
        } else {
            // Stops this test if the row is missing, since the lines below read the report row and
            // its cells.
            ASSERT_EQ(grid().Rows(), headings + 1);
            const int total = headings;
            EXPECT_TRUE(grid().IsSubtotal(total));
            ASSERT_NE(window->ReportRow(total), nullptr);
            EXPECT_EQ(window->ReportRow(total)->RowKind(), clsReportRow::Total);
            for (int col : c.totalled)
                EXPECT_EQ(grid().TextMatrix(total, col), QStringLiteral("0.00")) << col;
        }
        // The labels do not depend on the total row: the last two registers have no total row but
        // still show 0.00 in their labels.
        EXPECT_EQ(window->Label(3)->isVisible(), c.labels);
        if (c.labels)
            EXPECT_EQ(window->Label(5)->text(), QStringLiteral("0.00"));
    }
}

TEST_F(VatReportWindow, NoDateGivenTakesTheFinancialYear)
{
    vatPurchases();
    // 27 July 1979 counts as no date at all. With it at both ends the window falls back to the
    // whole financial year, April 2007 to March 2008.
    vatOpen("VAT_PURCHASE_REGISTER_1", "VAT Form - 7 (Part I)", QDate(1979, 7, 27), QDate(1979, 7, 27));
    EXPECT_EQ(window->Label(1)->text(), QStringLiteral("From 01-Apr-2007 to 31-Mar-2008"));
    EXPECT_EQ(grid().Rows(), 7);
    // Each end is filled in separately: the null start becomes the first day of the financial
    // year, while the given end of 6 June stands and cuts the list after P2.
    vatOpen("VAT_PURCHASE_REGISTER_1", "VAT Form - 7 (Part I)", QDate(), day(6));
    EXPECT_EQ(vatColumn(1), (QStringList{"P1", "P2", ""}));
}

TEST_F(VatReportWindow, KeysSortFindSelectAndChangeThePeriodAndTypes)
{
    vatPurchases();
    vatOpen("VAT_PURCHASE_REGISTER_1", "VAT Form - 7 (Part I)");
    // F12 on the party: ascending, then descending; the total row stays last.
    vatPress(1, Qt::Key_F12, Qt::NoModifier, 3);
    EXPECT_EQ(vatColumn(3), (QStringList{"Mohan Stores", "Shyam Traders", "Shyam Traders", "Shyam Traders",
                                         "Walk In Dealer", ""}));
    vatPress(1, Qt::Key_F12, Qt::NoModifier, 3);
    EXPECT_EQ(vatColumn(3).first(), QStringLiteral("Walk In Dealer"));
    // Read from a column other than the sorted one, to show that the whole total row stayed at the
    // bottom and not just its empty party cell.
    EXPECT_EQ(vatColumn(5).last(), QStringLiteral("2,500.00"));
    // A typed character finds the serial number in column 0.
    vatPress(1, Qt::Key_5);
    // The row is looked up through `Row()` because the register is sorted by party here, so serial
    // 5 need not be in the fifth row.
    EXPECT_EQ(grid().TextMatrix(grid().Row(), 0), QStringLiteral("5."));
    // No serial starts with Z, so the selection must not move. Row -1 keeps `vatPress` from moving
    // it beforehand.
    vatPress(-1, Qt::Key_Z);
    EXPECT_EQ(grid().TextMatrix(grid().Row(), 0), QStringLiteral("5."));
    // Ctrl+S: several rows at once, and back.
    auto* select = window->findChild<QLabel*>("lblSelect");
    ASSERT_NE(select, nullptr);
    vatPress(1, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(select->isVisible());
    EXPECT_EQ(grid().SelectionMode(), flexSelectionListBox);
    // The same key toggles: the second press hides the label and returns the grid to selecting by
    // row.
    vatPress(1, Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(select->isVisible());
    EXPECT_EQ(grid().SelectionMode(), flexSelectionByRow);

    // F2: a new period reloads (the sort stays); Esc keeps the period.
    {
        // Queued before F2 is pressed, as the date window blocks until it closes. The start box is
        // emptied first so that the typed date replaces the old one. Return in the second box
        // accepts the end date already there, which is why the period still ends on 30 June.
        ModalDriver driver({[](QWidget* w) {
            auto* dates = qobject_cast<frmDate*>(w);
            ASSERT_NE(dates, nullptr);
            dates->txtSmartText(0)->clear();
            QTest::keyClicks(dates->txtSmartText(0), "06-06-2007");
            QTest::keyClick(dates->txtSmartText(0), Qt::Key_Return);
            QTest::keyClick(dates->txtSmartText(1), Qt::Key_Return);
        }});
        vatPress(1, Qt::Key_F2);
    }
    EXPECT_EQ(window->Label(1)->text(), QStringLiteral("From 06-Jun-2007 to 30-Jun-2007"));
    // P1 is dated 5 June and drops out of the new period.
    EXPECT_EQ(vatColumn(1), (QStringList{"P2", "P3", "P8", "P7", ""}));

    // F11: only the central type ticked.
    {
        ModalDriver driver({[](QWidget* w) {
            auto* list = qobject_cast<frmUtilGrid*>(w);
            ASSERT_NE(list, nullptr);
            EXPECT_EQ(list->FormCaption(), QStringLiteral("Purchase VAT Type"));
            VSFlexGrid* rows = list->vsfGrid();
            // Row 0 is the heading. Space flips a row's tick, so the types other than 531 are
            // flipped and 531 is left as it stands. Column 2 holds the type code.
            for (int r = 1; r < rows->Rows(); ++r)
                if (rows->TextMatrix(r, 2) != QLatin1String("531")) {
                    rows->Select(r, 0);
                    QTest::keyClick(rows, Qt::Key_Space);
                }
            list->cmdOk()->click();
        }});
        vatPress(1, Qt::Key_F11);
    }
    EXPECT_EQ(window->TypeCodeList(), QStringLiteral("531"));
    // P5 was not in the register before and is now its one invoice, so the chosen types replace
    // the earlier selection instead of narrowing it.
    EXPECT_EQ(vatColumn(1), (QStringList{"P5", ""}));
}

TEST_F(VatReportWindow, EnterOpensTheInvoiceAndTheRegisterReloadsWhenItCloses)
{
    vatPurchases();
    frmTransInvAdd::Register();
    vatOpen("VAT_PURCHASE_REGISTER_1", "VAT Form - 7 (Part I)");
    // Nothing on the total row.
    vatPress(grid().Rows() - 1, Qt::Key_Return);
    // The register is itself modal, so finding it still on top proves that Enter opened nothing
    // over it.
    EXPECT_EQ(QApplication::activeModalWidget(), window.get());
    QVariant type, code;
    {
        MessageScript messages({0, 0, 0});
        // Captures by reference because the properties are compared after the invoice window has
        // gone. They are read while it is still open.
        ModalDriver driver({[&](QWidget* w) {
            EXPECT_EQ(w->objectName(), QStringLiteral("frmTransInvAdd"));
            type = w->property("FormType");
            code = w->property("InvoiceCode");
            // Changed while the invoice was open.
            db().execute("UPDATE Trans1 SET VchNo = 'P2A' WHERE VchCode = 2");
            w->close();
        }});
        vatPress(2, Qt::Key_Return, Qt::NoModifier, 3);
    }
    EXPECT_EQ(type.toInt(), 2);
    EXPECT_EQ(code.toInt(), 2);
    EXPECT_EQ(grid().TextMatrix(2, 1), QStringLiteral("P2A"));
    // The reload must put the selection back on the row that was opened.
    EXPECT_EQ(grid().Row(), 2);
}

TEST_F(VatReportWindow, TheReportOptionsOpenTheRegisterOfTheirKey)
{
    vatPurchases();
    modReportWindows::Register();
    QStringList seen;
    // `Open` below does not return until the register closes, so the checks are queued beforehand
    // and run inside the register's own event loop. The texts are copied before `close()`.
    QTimer::singleShot(0, [&] {
        auto* w = qobject_cast<frmDisplayVATReport*>(QApplication::activeModalWidget());
        if (!w)
            return;
        seen << w->windowTitle() << w->Label(1)->text() << w->Label(5)->text();
        w->close();
    });
    // As in a report option, everything arrives as text. Dates are day first: 01/06/2007 must
    // become 01-Jun-2007, not 6 January.
    QVariantMap properties{{"FormType", "VAT_PURCHASE_REGISTER_1"},
                           {"FormHeadder", "VAT Form - 7 (Part I)"},
                           {"StartingDate", "01/06/2007"},
                           {"EndingDate", "30/06/2007"}};
    EXPECT_TRUE(clsWindowOpener::Open("frmDisplayVATReport", properties, nullptr));
    EXPECT_EQ(seen, (QStringList{"VAT Form - 7 (Part I)", "From 01-Jun-2007 to 30-Jun-2007", "2,827.00"}));
}

TEST_F(VatReportWindow, RegistersByRateShowTheirClassesAndTotals)
{
    vatSales();
    vatOpen("VAT_SALES_REGISTER_8", "VAT Form - 8 (Part I)");
    // Serial, number, date, party, TIN, gross, exempted, stock transfer, against form, the
    // four classes and the total tax.
    EXPECT_EQ(vatRow(2).mid(0, 18), (QStringList{"1.", "S1", "05-06-2007", "Ram Lal", "08777", "1000.00", "0.00",
                                                 "0.00", "0.00", "0.00", "0.00", "1000.00", "40.00", "0.00",
                                                 "0.00", "0.00", "0.00", "40.00"}));
    const int total = grid().Rows() - 1;
    // Columns 5 to 17 must balance. Exempted 500, against form 700 and the class amounts 1,000,
    // 4,000 and 2,000 add up to the gross 8,200. The taxes 10, 160 and 250 add up to 420.
    EXPECT_EQ(vatRow(total).mid(5, 13),
              (QStringList{"8,200.00", "500.00", "0.00", "700.00", "1,000.00", "10.00", "4,000.00", "160.00",
                           "2,000.00", "250.00", "0.00", "0.00", "420.00"}));
    EXPECT_EQ(window->Label(3)->text(), QStringLiteral("8,200.00"));
    EXPECT_EQ(window->Label(4)->text(), QStringLiteral("420.00"));

    // Form 9 by TIN: the 0 % class under Other Rates; the labels' third total is the bill amount
    // nowhere shown (0 in this register).
    vatOpen("VAT_SALES_REGISTER_91", "VAT Form - 9", day(6), day(6));
    EXPECT_EQ(vatColumn(1), (QStringList{"S3", "S4", ""}));
    // Row 3 is S4, the second invoice of that day: 500.00 under Other Rates with no tax, so the
    // total tax is nil as well.
    EXPECT_EQ(vatRow(3).mid(12, 3), (QStringList{"500.00", "0.00", "0.00"}));
}

TEST_F(VatReportWindow, AMonthOpensItsDaysAndADayItsInvoiceRegister)
{
    vatSales();
    modReportWindows::Register();
    vatOpen("VAT_SALES_DETAIL_MONTHLY", "Sales Detail (Monthly)", day(1), day(31, 7));
    ASSERT_EQ(vatColumn(0), (QStringList{"June", "July", "Grand Total"}));
    // July is row 3, below two heading rows and June. Its 2000.00 stands in column 6 with 4% tax
    // of 80.00 beside it, repeated as the total tax in column 12.
    EXPECT_EQ(vatRow(3).mid(1, 12), (QStringList{"0.00", "0.00", "0.00", "0.00", "0.00", "2000.00", "80.00", "0.00",
                                                 "0.00", "0.00", "0.00", "80.00"}));
    // A hidden column keeps the year and month, which the visible name "June" does not give in
    // full.
    EXPECT_EQ(grid().TextMatrix(2, 13), QStringLiteral("2007-06"));
    QStringList days, register8;
    {
        // The two steps nest. Return in the first step opens the invoice register, the second step
        // handles and closes it, and only then does the first step go on to close the daily
        // window.
        ModalDriver driver({[&](QWidget* w) {
                                auto* daily = qobject_cast<frmDisplayVATReport*>(w);
                                ASSERT_NE(daily, nullptr);
                                days << daily->windowTitle() << daily->Label(1)->text();
                                VSFlexGrid* g = daily->Grid();
                                // Skips the two heading rows but includes the total row.
                                for (int r = 2; r < g->Rows(); ++r)
                                    days << g->TextMatrix(r, 0);
                                // A day opens its invoice register.
                                g->Select(2, 0);
                                g->setFocus();
                                QTest::keyClick(g, Qt::Key_Return);
                                w->close();
                            },
                            [&](QWidget* w) {
                                auto* invoices = qobject_cast<frmDisplayVATReport*>(w);
                                ASSERT_NE(invoices, nullptr);
                                register8 << invoices->ReportKey() << invoices->windowTitle()
                                          << invoices->Label(1)->text();
                                w->close();
                            }});
        vatPress(2, Qt::Key_Return);
    }
    // The register was opened for June and July, but a month opens with its own first and last
    // day, so no July date appears.
    EXPECT_EQ(days, (QStringList{"Sales Detail (Daily)", "From 01-Jun-2007 to 30-Jun-2007", "05-06-2007", "06-06-2007",
                                 "07-06-2007", "08-06-2007", "12-06-2007", "Grand Total"}));
    // Likewise a day becomes both ends of the period. The title is the drill-down's own, not the
    // "VAT Form - 8 (Part I)" used when the register is opened directly.
    EXPECT_EQ(register8, (QStringList{"VAT_SALES_REGISTER_8", "Sales Register", "From 05-Jun-2007 to 05-Jun-2007"}));
    // Nothing on the totals row.
    vatPress(grid().Rows() - 1, Qt::Key_Return);
    EXPECT_EQ(QApplication::activeModalWidget(), window.get());
}

TEST_F(VatReportWindow, AnExportHoldsNumbersAndTextNeverFormulas)
{
    vatPurchases();
    // Renamed before the register loads, so that the party column shows text that a spreadsheet
    // would take for a formula.
    db().execute("UPDATE Master SET Name = '=SUM(A1:A9)' WHERE Code = ?", {kVatSupplier});
    clsWindowOpener::Register("frmUtilitySaveFile", [](QWidget* owner) { return new frmUtilitySaveFile(owner); });
    vatOpen("VAT_PURCHASE_REGISTER_1", "VAT Form - 7 (Part I)");
    const QString file = QDir(qEnvironmentVariable("DOVRANE_HOME")).filePath("vat.xlsx");
    {
        // Fills in the save window that Alt+E opens: the file format, then the path, then the
        // button that saves.
        ModalDriver driver({[&](QWidget* w) {
            chooseIn(w, 1, QStringLiteral("Excel File Format(Office)"));
            type(w, "txtSmartText_2", file);
            w->findChild<QPushButton*>("cmdSmartButton_0")->click();
        }});
        vatPress(1, Qt::Key_E, Qt::AltModifier);
    }
    clsWindowOpener::Unregister("frmUtilitySaveFile");
    const QMap<QString, QString> cells = readCells(file);
    // D2 is the party of the first invoice: column 3 of the grid, one row below the heading. The
    // cell reader marks text with "s:" and numbers with "n:".
    EXPECT_EQ(cells.value("D2"), QStringLiteral("s:=SUM(A1:A9)"));
    // Compared by its start, so the number of decimals written does not matter.
    EXPECT_TRUE(cells.value("F2").startsWith(QStringLiteral("n:1000")));
    // Looks at the raw sheet as well, since a formula element in any cell would break the rule,
    // not just in the two cells read above.
    EXPECT_FALSE(readEntry(file, "xl/worksheets/sheet1.xml").contains("<f>"));
}

TEST_F(VatReportWindow, PrintKeysPassThePrintOptionsWithTheRegistersTitles)
{
    vatPurchases();
    clsWindowOpener::Register("frmPrintOptions", [](QWidget* owner) { return new frmPrintOptions(owner); });
    const QString printFile = QDir(qEnvironmentVariable("DOVRANE_HOME")).filePath("VAT.tmp");
    struct Seen
    {
        QString title, subTitle, subHeadder;
        bool companyName = false;
    };
    // Presses Alt and the given key, notes what the options window was handed, then accepts with
    // F12 or leaves with Esc. Leaving takes two presses of Esc.
    const auto printWith = [&](Qt::Key key, bool accept, bool companyName) {
        Seen seen;
        ModalDriver driver({[&](QWidget* w) {
            auto* options = qobject_cast<frmPrintOptions*>(w);
            ASSERT_NE(options, nullptr);
            // Taken before the choice is set on the next line, so `companyName` tells what the
            // register passed in, not what this test picked.
            seen = {options->ReportTitle(), options->SubTitle(), options->SubHeadder(), options->PrintCompanyName()};
            options->setPrintCompanyName(companyName);
            pressKey(w, accept ? Qt::Key_F12 : Qt::Key_Escape);
            if (!accept)
                pressKey(w, Qt::Key_Escape);
        }});
        vatPress(-1, key, Qt::AltModifier);
        return seen;
    };
    vatOpen("VAT_PURCHASE_REGISTER_1", "VAT Form - 7 (Part I)");
    {
        // Options left with Esc: nothing at all.
        MessageScript messages;
        const Seen seen = printWith(Qt::Key_P, false, true);
        EXPECT_EQ(seen.title, QStringLiteral("VAT Form - 7 (Part I)"));
        EXPECT_EQ(seen.subTitle, QStringLiteral("[See Rule 18(1)(a),19(3)(c)&36]"));
        EXPECT_EQ(seen.subHeadder, QStringLiteral("Purchase Register/Statement of Purchase against VAT Invoices"));
        EXPECT_TRUE(seen.companyName);
        // Leaving the options must be silent: no message, no print file, and the register still on
        // top.
        EXPECT_TRUE(messages.texts().isEmpty());
    }
    EXPECT_FALSE(QFile::exists(printFile));
    EXPECT_EQ(QApplication::activeModalWidget(), window.get());

    // The sales return register never prints the company's name, whatever was chosen before.
    vatOpen("VAT_RETURN_12", "Form VAT-12");
    MessageScript messages({0, 0});
    printWith(Qt::Key_P, true, true);
    // The first print ticks the company name. The second must still start with it off, so an
    // earlier choice is not carried into this register.
    EXPECT_FALSE(printWith(Qt::Key_P, true, true).companyName);
    // Its layout writes the register: never told that this register cannot print.
    EXPECT_FALSE(messages.texts().contains(
        QStringLiteral("Printing of this register is not available yet in this version of Dovrane.")));
    // The Gujarat list's own title.
    vatOpen("GJ_201A", "VAT Form - 201A");
    EXPECT_EQ(printWith(Qt::Key_V, false, true).title, QStringLiteral("FORM 201A          APPENDIX TO FORM 201"));
    clsWindowOpener::Unregister("frmPrintOptions");
}

TEST_F(VatReportWindow, TheTotalRowAndTheLabelsAddTheAmountsNotTheRoundedCells)
{
    // Two purchases whose VAT shows rounded up in its cell: 0.34 and 0.34 are 0.67 together.
    vatVoucher(1, 2, day(5), "P1", kVatSupplier, kVatFourType, 10.335, {{kVatPurchase, -10}, {kVatTaxAccount, -0.335}});
    vatVoucher(2, 2, day(6), "P2", kVatSupplier, kVatFourType, 10.335, {{kVatPurchase, -10}, {kVatTaxAccount, -0.335}});
    vatOpen("VAT_PURCHASE_REGISTER_1", "VAT Form - 7 (Part I)");
    EXPECT_EQ(vatColumn(6), (QStringList{"0.34", "0.34", "0.67"}));
    EXPECT_EQ(window->Label(4)->text(), QStringLiteral("0.67"));
}

namespace {

// Whether the heading draws a dividing line from `inside` to `at`, a pixel over from it: a line
// is far darker than the heading's face either side of it.
bool LineAt(const QImage& image, QPoint at, QPoint inside)
{
    return qGray(image.pixel(inside)) - qGray(image.pixel(at)) > 25;
}

} // namespace

// Equal heading texts one over the other (the serial number and party over both heading rows)
// and side by side (a group's title over its columns) show as one cell: drawn once, no line
// between them, the line standing where the cell ends.
TEST_F(VatReportWindow, EqualHeadingsShowAsOneCell)
{
    const struct
    {
        const char* key;
        const char* heading;
        const char* text;
        // How many heading rows and columns the merged cell covers.
        int rows, cols;
    } cases[] = {
        {"VAT_RETURN_12", "Form VAT-12", "SrNo", 2, 1},
        {"VAT_RETURN_12", "Form VAT-12", "Details of sales out of which sales return is made", 1, 6},
        {"VAT_RETURN_12", "Form VAT-12", "Deatils of sales return", 1, 4},
        {"VAT_RETURN_12", "Form VAT-12", "Party Name", 1, 1},
        {"VAT_SALES_REGISTER_8", "VAT Form - 8 (Part I)", "SrNo", 2, 1},
        {"VAT_SALES_REGISTER_8", "VAT Form - 8 (Part I)", "Party Name", 2, 1},
        {"VAT_SALES_REGISTER_8", "VAT Form - 8 (Part I)", "VAT 4%", 1, 2},
        {"VAT_SALES_REGISTER_9", "VAT Form - 9", "Party Name", 2, 1},
        {"VAT_SALES_DETAIL_MONTHLY", "Sales Detail (Monthly)", "Month", 2, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.text);
        vatOpen(QString::fromLatin1(c.key), QString::fromLatin1(c.heading));
        // A fixed size makes the drawn positions comparable between registers. The events are
        // processed so that the layout is settled before the header is measured.
        window->resize(1360, 600);
        QApplication::processEvents();
        std::vector<VSFlexGrid::HeadingCell> found;
        for (const VSFlexGrid::HeadingCell& cell : grid().HeadingCells())
            if (cell.text == QString::fromLatin1(c.text))
                found.push_back(cell);
        // If equal headings were not merged, the same text would turn up several times. Stopping
        // here also protects `front()` from an empty list.
        ASSERT_EQ(found.size(), 1u);
        const VSFlexGrid::HeadingCell cell = found.front();
        // Both ends are inclusive, so a cell from row 0 to row 1 covers two rows.
        EXPECT_EQ(cell.row2 - cell.row1 + 1, c.rows);
        EXPECT_EQ(cell.col2 - cell.col1 + 1, c.cols);
        // As drawn: no line inside the cell, one on its right.
        auto* header = static_cast<VSFlexHeader*>(grid().horizontalHeader());
        // Section positions are relative to the visible part of the header. Without the scroll, a
        // cell far to the right would be measured outside the grabbed image.
        grid().scrollTo(grid().model()->index(0, cell.col1));
        QApplication::processEvents();
        const QImage image = header->grab().toImage();
        const std::vector<int> edges = header->rowEdges();
        const int left = header->sectionViewportPosition(cell.col1);
        // Two pixels below the row's upper edge, so the samples miss the horizontal line there.
        const int top = edges[size_t(cell.row1)] + 2;
        // Visits the column borders inside the cell, and none when it is one column wide. A
        // section at 100 with width 80 ends at pixel 179, which is compared with 176, three pixels
        // back inside.
        for (int k = cell.col1; k < cell.col2; ++k) {
            const int right = header->sectionViewportPosition(k) + header->sectionSize(k) - 1;
            EXPECT_FALSE(LineAt(image, {right, top}, {right - 3, top})) << "between columns " << k << " and " << k + 1;
        }
        for (int r = cell.row1; r < cell.row2; ++r) {
            // The last pixel of row `r`, just before the next row's edge, is where a horizontal
            // line would be drawn.
            const int bottom = edges[size_t(r) + 1] - 1;
            EXPECT_FALSE(LineAt(image, {left + 2, bottom}, {left + 2, bottom - 3})) << "below row " << r;
        }
        // The cell's right border must be there, which also shows that the earlier checks did not
        // pass merely because no lines are drawn at all.
        const int end = header->sectionViewportPosition(cell.col2) + header->sectionSize(cell.col2) - 1;
        EXPECT_TRUE(LineAt(image, {end, top}, {end - 3, top}));
        // A cell in the first heading row has nothing above it. One lower down must be divided
        // from the heading over it, such as a column title from its group's title.
        if (cell.row1 > 0)
            EXPECT_TRUE(LineAt(image, {left + 2, edges[size_t(cell.row1)] - 1}, {left + 2, edges[size_t(cell.row1)] + 2}));
    }
}
