/*
 * Opens the order status window on the inventory company, drives it with keys on the grid, heading
 * clicks and scripted prompts, and checks the cells, labels, periods and print file that come of
 * it. A test first writes order and stock lines to Trans2 and then calls open(), which loads the
 * report. A line written after open() shows only once the report is read again, and several tests
 * count the grid's rows to tell whether it was. A ModalDriver is built before the key press that
 * brings up its prompt, and the result is checked after the press.
 */
#include "reports/InvSummaryFixture.h"
#include "support/GridMouse.h"
#include "support/MessageScript.h"
#include "support/ModalDriver.h"
#include "support/WindowKeys.h"

#include "SmartStatusBar.h"
#include "VSFlexGrid.h"
#include "clsConfigFeature.h"
#include "clsConfigFeatureInventory.h"
#include "clsPrintFile.h"
#include "clsWindowOpener.h"
#include "frmDate.h"
#include "frmDisplayOrderReport.h"
#include "frmTransVoucherAdd.h"
#include "modCommon.h"
#include "modPrintingWindows.h"
#include "modReportWindows.h"

#include <QFile>
#include <QLabel>
#include <QTest>
#include <memory>

namespace {

// The order status of Ram Lal on the inventory summary company (year from 1 April 2007),
// quantities at three decimals, opened as the report options open it.
class OrderWindow : public InvSummaryCompany
{
protected:
    void SetUp() override
    {
        // The base fixture comes first, as the company whose settings follow is made there. Item
        // lines show three decimals and totals two ("10.000" against "10.00"), so the tests can
        // tell the two formats apart.
        InvSummaryCompany::SetUp();
        company->ConfigInventory()->setQtyDecimalPlace(3);
        company->ConfigGenral()->setLinePerPage(60);
        modReportWindows::Register();
        modPrintingWindows::Register();
    }
    void TearDown() override
    {
        // The window goes before the books it was opened on are taken down.
        window.reset();
        InvSummaryCompany::TearDown();
    }
    // A line of Ram Lal: record type 15 an item order line, 2 a stock line.
    void orderLine(int recType, const QDate& date, qint32 itemCode, double qty)
    {
        // The code is raised before it is bound, so the first line gets 501 and no two lines of a
        // test share a voucher. The quantity keeps the sign the caller gives it.
        db().execute(
            "INSERT INTO Trans2 (RecType, VchCode, VchType, VchDate, SrNumber, MasterCode1, Value1, CM1) "
            "VALUES (?, ?, 9, ?, 1, ?, ?, ?)",
            {recType, ++m_vch, date, itemCode, qty, kParty});
    }
    // Replaces the window of an earlier call, so a reference returned before is dead after the
    // next open().
    frmDisplayOrderReport& open(const QVariantMap& more = {})
    {
        window = std::make_unique<frmDisplayOrderReport>();
        window->setProperty("FormType", QStringLiteral("ORDER_REP_PARTY"));
        window->setProperty("AccountName", QStringLiteral("Ram Lal"));
        window->setProperty("AccountCode", kParty);
        window->setProperty("StartingDate", day(1, 4));
        window->setProperty("EndingDate", day(31, 3, 2008));
        // Set after the defaults, so that an entry of the same name wins over its default, and
        // before the window is shown, so that the first load already uses it.
        for (auto it = more.begin(); it != more.end(); ++it)
            window->setProperty(it.key().toUtf8().constData(), it.value());
        EXPECT_TRUE(WindowKeys::Show(*window));
        QApplication::processEvents();
        return *window;
    }
    VSFlexGrid& grid() const { return *window->Grid(); }
    QString label(int i) const { return window->Label(i)->text(); }
    void press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QTest::keyClick(&grid(), key, mods);
        QApplication::processEvents();
    }
    // Stops before column 6, which the window keeps hidden.
    QStringList row(int r) const
    {
        QStringList cells;
        for (int c = 0; c < 6; ++c)
            cells << grid().TextMatrix(r, c);
        return cells;
    }
    static ModalDriver::Step period(const char* from, const char* to)
    {
        // The two pointers are kept as they are, so the texts must outlive the step; the callers
        // pass literals. The ASSERT leaves only this step, not the test.
        return [from, to](QWidget* w) {
            auto* dates = qobject_cast<frmDate*>(w);
            ASSERT_NE(dates, nullptr);
            WindowKeys::Retype(dates->txtSmartText(0), from);
            QTest::keyClick(dates->txtSmartText(0), Qt::Key_Return);
            WindowKeys::Retype(dates->txtSmartText(1), to);
            QTest::keyClick(dates->txtSmartText(1), Qt::Key_Return);
        };
    }
    // Holds whatever the last print wrote, so it means something only after a print in the same
    // test.
    QString printed() const { return clsPrintFile::Decode(fileBytes(programFile("BankRecn.tmp"))); }

    std::unique_ptr<frmDisplayOrderReport> window;
    int m_vch = 500;
};

// What goes into the books and what the window must show for it. The line is the whole of row 1;
// the totals are row 2 from the third column on, without name and unit.
struct OrderWinCase
{
    const char* what;
    double ordered, transacted;
    bool withoutOrders;
    QStringList line;
    QStringList totals;
    QString orderedLabel, transactedLabel;
};

// Balance is ordered less transacted, and supply is transacted as a percentage of ordered: 6 of 8
// gives 2 and 75.00, 4 of 3 gives -1 and 133.33. With nothing ordered the supply reads 0.00. For
// the outward order both signs are turned, so -10 and -4 read as 10, 4, 6 and 40.00.
TEST_F(OrderWindow, LinesTotalsAndLabelsComeFromTheQuantitiesAtTheirDecimals)
{
    const OrderWinCase cases[] = {
        // An outward order (stored negative) reads in its own direction.
        {"outward, ordered -10, transacted -4",
         -10,
         -4,
         false,
         {"Shirt", "Pcs", "10.000", "4.000", "6.000", "40.00"},
         {"10.00", "4.00", "6.00", "40.00"},
         "10.00",
         "4.00"},
        {"ordered 8, transacted 6",
         8,
         6,
         false,
         {"Shirt", "Pcs", "8.000", "6.000", "2.000", "75.00"},
         {"8.00", "6.00", "2.00", "75.00"},
         "8.00",
         "6.00"},
        {"over-supplied",
         3,
         4,
         false,
         {"Shirt", "Pcs", "3.000", "4.000", "-1.000", "133.33"},
         {"3.00", "4.00", "-1.00", "133.33"},
         "3.00",
         "4.00"},
        {"ordered 2.5",
         2.5,
         0,
         false,
         {"Shirt", "Pcs", "2.500", "0.000", "2.500", "0.00"},
         {"2.50", "0.00", "2.50", "0.00"},
         "2.50",
         "0.00"},
        {"transacted, not ordered",
         0,
         5,
         true,
         {"Shirt", "Pcs", "0.000", "5.000", "-5.000", "0.00"},
         {"0.00", "5.00", "-5.00", "0.00"},
         "0.00",
         "5.00"},
    };
    for (const OrderWinCase& c : cases) {
        // Each case must find only its own lines, or the sums of the earlier cases would be added
        // to it.
        db().execute("DELETE FROM Trans2");
        // A zero writes no line at all: the last case is an item with a stock line and no order,
        // not an order of nothing.
        if (c.ordered != 0)
            orderLine(15, day(5), Shirt, c.ordered);
        if (c.transacted != 0)
            orderLine(2, day(6), Shirt, c.transacted);
        open({{"OptionValue1", c.withoutOrders}});
        // Heading, Shirt and totals.
        ASSERT_EQ(grid().Rows(), 3) << c.what;
        EXPECT_EQ(row(1), c.line) << c.what;
        EXPECT_EQ(row(2).mid(2), c.totals) << c.what;
        EXPECT_EQ(label(2), c.orderedLabel) << c.what;
        EXPECT_EQ(label(3), c.transactedLabel) << c.what;
    }
    // Without the option, an item that was not ordered is not listed.
    open();
    // The stock line of 5 from the last case is still in the books, yet only the heading row is
    // left, without a totals row.
    EXPECT_EQ(grid().Rows(), 1);
    EXPECT_EQ(label(2), "0.00");
}

TEST_F(OrderWindow, AHeadingClickSortsTheItemsWithTheTotalsLastAndAReloadKeepsIt)
{
    // By name Cap comes before Shirt, and by ordered quantity rising it does too (3 before 8). The
    // first click therefore moves no row, and only the mark on the heading shows that it sorted.
    orderLine(15, day(5), Shirt, 8);
    orderLine(15, day(5), Cap, 3);
    orderLine(2, day(6), Cap, 1);
    open();
    ASSERT_EQ(grid().Rows(), 4);
    ASSERT_EQ(row(1)[0], "Cap");
    GridMouse::ClickHeading(grid(), 2);
    EXPECT_EQ(row(1)[0], "Cap");
    EXPECT_TRUE(GridMouse::HeadingShowsSort(grid(), 2, false));
    GridMouse::ClickHeading(grid(), 2);
    EXPECT_EQ(row(1), (QStringList{"Shirt", "Pcs", "8.000", "0.000", "8.000", "0.00"}));
    EXPECT_EQ(row(2)[0], "Cap");
    // The totals stay in the last row: 8 + 3 = 11 ordered, 0 + 1 = 1 transacted, 8 + 2 = 10
    // balance.
    EXPECT_EQ(row(3).mid(2, 3), (QStringList{"11.00", "1.00", "10.00"}));
    EXPECT_TRUE(GridMouse::HeadingShowsSort(grid(), 2, true));
    window->ReLoadDisplayData();
    // A reload in the order of names would put Cap first again.
    EXPECT_EQ(row(1)[0], "Shirt");
    EXPECT_EQ(grid().Cell(flexcpBackColor, 0, 2).value<QColor>(), QColor(255, 0, 0));
}

TEST_F(OrderWindow, ThePartyLineAndTheTotalsStandUnderTheirColumns)
{
    orderLine(15, day(5), Shirt, 8);
    open();
    EXPECT_EQ(label(0), "Order Status - Party Wise");
    EXPECT_EQ(label(1), "Account Name : Ram Lal");
    EXPECT_EQ(row(0), (QStringList{"Item Name", "Unit", "Order Qty", "Trans Qty", "Balance", "Supply(%)"}));
    EXPECT_TRUE(grid().ColHidden(6));
    EXPECT_EQ(window->findChild<SmartStatusBar*>()->Message(),
              "F2=>OrderDate  Alt+F2=>TransDate  Alt+I=>AddInv");
    EXPECT_EQ(window->windowTitle(), "Order Status");
    // Pending layout work has to be done before positions are measured.
    QApplication::processEvents();
    // Both edges are taken in the window's own coordinates, as the grid's viewport and the labels
    // have different origins.
    const auto rightEdge = [&](int col) {
        return grid().viewport()->mapTo(window.get(), QPoint(0, 0)).x() + grid().columnViewportPosition(col) +
               grid().columnWidth(col);
    };
    const auto labelRight = [&](int i) {
        return window->Label(i)->mapTo(window.get(), QPoint(window->Label(i)->width(), 0)).x();
    };
    EXPECT_EQ(labelRight(2), rightEdge(frmDisplayOrderReport::ColOrdered));
    EXPECT_EQ(labelRight(3), rightEdge(frmDisplayOrderReport::ColTransacted));
}

TEST_F(OrderWindow, AnUnsetTransactionPeriodIsTheOrderPeriodAndAltF2ChangesOnlyIt)
{
    orderLine(15, day(5), Shirt, -10);
    orderLine(2, day(6), Shirt, -4);
    orderLine(2, day(20, 7), Shirt, -3);
    // An empty value and the date 27 July 1979 both count as unset. The transaction period then
    // covers the whole order period, so the July line is in: 4 + 3 = 7.
    for (const QVariant& unset : {QVariant(), QVariant(QDate(1979, 7, 27))}) {
        open({{"TransDate1", unset}, {"TransDate2", unset}});
        EXPECT_EQ(window->TransDate1(), day(1, 4));
        EXPECT_EQ(window->TransDate2(), day(31, 3, 2008));
        EXPECT_EQ(grid().TextMatrix(1, 3), "7.000");
    }
    {
        // June alone leaves out the 3 of 20 July: 4 of 10 transacted, balance 6, supply 40.00. The
        // window is the one from the last pass of the loop.
        ModalDriver driver({period("01/06/2007", "30/06/2007")});
        press(Qt::Key_F2, Qt::AltModifier);
    }
    EXPECT_EQ(window->TransDate1(), day(1));
    EXPECT_EQ(window->StartingDate(), day(1, 4));
    EXPECT_EQ(row(1), (QStringList{"Shirt", "Pcs", "10.000", "4.000", "6.000", "40.00"}));
}

// Confirmed unchanged, the period reads the books again as they stand now (what another
// computer saved meanwhile); left with Esc it leaves the report as it was read.
TEST_F(OrderWindow, APeriodConfirmedUnchangedReadsTheBooksAgainAndEscDoesNot)
{
    orderLine(15, day(5), Shirt, 8);
    open();
    // Saved after the report was read: this line is what tells a reload from none.
    orderLine(15, day(5), Cap, 8);
    {
        ModalDriver driver({[](QWidget* w) {
            auto* dates = qobject_cast<frmDate*>(w);
            ASSERT_NE(dates, nullptr);
            QTest::keyClick(dates->txtSmartText(0), Qt::Key_Escape);
            // A second Esc is sent only if the first left the prompt open.
            if (w->isVisible())
                QTest::keyClick(dates->txtSmartText(0), Qt::Key_Escape);
        }});
        press(Qt::Key_F2);
    }
    // Heading, Shirt and totals: Cap was not read.
    EXPECT_EQ(grid().Rows(), 3);
    {
        ModalDriver driver({period("01/04/2007", "31/03/2008")});
        press(Qt::Key_F2);
    }
    EXPECT_EQ(grid().Rows(), 4);
    // Changed, it loads again.
    {
        ModalDriver driver({period("02/04/2007", "31/03/2008")});
        press(Qt::Key_F2);
    }
    // Both orders are dated after 2 April, so the count stays at four and the starting date has to
    // show that the change was taken.
    EXPECT_EQ(grid().Rows(), 4);
    EXPECT_EQ(window->StartingDate(), day(2, 4));
}

TEST_F(OrderWindow, AContraVoucherOnlyViewedDoesNotReloadWhateverAnEarlierSaveLeft)
{
    frmTransVoucherAdd::Register();
    orderLine(15, day(5), Shirt, 8);
    open();
    // Set after the report is open and before the key, as an earlier save would have left it. Were
    // it taken for a save of the voucher viewed below, the report would reload and Cap would make
    // a fourth row.
    modGloble::setSavedMasterMode(1);
    orderLine(15, day(5), Cap, 8);
    int type = 0;
    {
        MessageScript answers({0});
        ModalDriver driver({[&](QWidget* entry) {
            type = entry->property("FormType").toInt();
            entry->close();
        }});
        press(Qt::Key_A, Qt::AltModifier);
    }
    EXPECT_EQ(type, 15);
    EXPECT_EQ(grid().Rows(), 3);
    // Takes back the registration made at the top, so that it does not stay for later tests.
    clsWindowOpener::Unregister(QStringLiteral("frmTransVoucherAdd"));
}

TEST_F(OrderWindow, ThePrintShowsTheOrderPeriodAndTotalsUnderBalanceAndSupply)
{
    orderLine(15, day(5), Shirt, -10);
    orderLine(2, day(6), Shirt, -4);
    orderLine(15, day(5), Cap, 8);
    orderLine(2, day(6), Cap, 6);
    // The transaction period differs from the order period, so the print's date line can show
    // which of the two it uses.
    open({{"TransDate1", day(1)}, {"TransDate2", day(30)}});
    QString previewed;
    {
        // One step for each window in the order they come up: the options, then the preview.
        ModalDriver driver({[](QWidget* options) { pressKey(options, Qt::Key_F12); },
                            [&](QWidget* preview) {
                                previewed = preview->objectName();
                                preview->close();
                            }});
        press(Qt::Key_V, Qt::AltModifier);
    }
    EXPECT_EQ(previewed, "frmPrintPreview");
    const QString text = printed();
    EXPECT_TRUE(text.contains("( From 01-04-2007 to 31-03-2008 )")) << text.toStdString();
    EXPECT_TRUE(
        text.contains("Cap                            Pcs              8.000           6.000           2.000"
                      "           75.00"))
        << text.toStdString();
    // Balance 2 + 6 = 8 (the Shirt's sales order reads in its own direction), supply 75 + 40 =
    // 115: the fields at columns 71 and 87.
    const int at = text.indexOf("Grand Total");
    ASSERT_GT(at, 0);
    // Cuts out the whole line around "Grand Total", so that the positions below count from its
    // first column.
    const QString line = text.mid(text.lastIndexOf('\n', at) + 1).section('\n', 0, 0);
    // Column 71 is index 70, and each field is 15 wide: 11 blanks and "8.00", then 9 blanks and
    // "115.00". The supply total adds the percentages of the lines; it is not 10 transacted of 18
    // ordered, which would be 55.56.
    EXPECT_EQ(line.mid(70, 15), QString(11, ' ') + "8.00");
    EXPECT_EQ(line.mid(86, 15), QString(9, ' ') + "115.00");
}

TEST_F(OrderWindow, EscInThePrintOptionsWritesAndShowsNothing)
{
    orderLine(15, day(5), Shirt, 8);
    open();
    // A file left by an earlier print would make the check at the end fail.
    QFile::remove(programFile("BankRecn.tmp"));
    {
        // No step is given for a preview, as none may come after the options are left.
        ModalDriver driver({[](QWidget* options) {
            pressKey(options, Qt::Key_Escape);
            pressKey(options, Qt::Key_Escape);
        }});
        press(Qt::Key_V, Qt::AltModifier);
    }
    EXPECT_FALSE(QFile::exists(programFile("BankRecn.tmp")));
}

} // namespace
