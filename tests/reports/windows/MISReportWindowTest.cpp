/*
 * Tests the MIS report window: the minimum and maximum level lists, the master and voucher
 * statistics, the windows reached from them with Enter, and the printed text. Each test fills the
 * database, shows the window through open(kind, properties) and reads the grid and labels back. A
 * window that opens on a key press is handled by a ModalDriver step set up beforehand, which
 * mostly notes the window's name and properties in a string and closes it. Printing is checked
 * through the file MisRep.tmp, which is decoded back into text. Quantities have three decimals
 * throughout, and day(n) without a month means June 2007.
 */
#include "reports/InvSummaryFixture.h"
#include "support/GridMouse.h"
#include "support/MessageScript.h"
#include "support/ModalDriver.h"
#include "support/WindowKeys.h"

#include "VSFlexGrid.h"
#include "VSFlexGridConstants.h"
#include "clsConfigFeature.h"
#include "clsConfigFeatureAccount.h"
#include "clsConfigFeatureInventory.h"
#include "clsPrintFile.h"
#include "clsWindowOpener.h"
#include "frmDate.h"
#include "frmDisplayMISReport.h"
#include "frmUtilVchType.h"
#include "modMasterWindows.h"
#include "modPrintingWindows.h"
#include "modReportWindows.h"

#include <QFile>
#include <QLabel>
#include <QTest>
#include <memory>

namespace {

// The MIS window on the inventory summary company (year from 1 April 2007), with the windows
// the program registers at start: the report, print and master windows and the pick list.
class MisWindow : public InvSummaryCompany
{
protected:
    // The base class comes first because the next line already uses the company. The three
    // decimals set here are what every expected quantity, such as 100.000, is written with.
    void SetUp() override
    {
        InvSummaryCompany::SetUp();
        company->ConfigInventory()->setQtyDecimalPlace(3);
        modReportWindows::Register();
        modPrintingWindows::Register();
        modMasterWindows::Register();
        clsWindowOpener::Register(QStringLiteral("frmUtilVchType"),
                                  [](QWidget* owner) { return new frmUtilVchType(owner); });
    }
    void TearDown() override
    {
        // The window is destroyed before the base class tears down what it works on. Left to the
        // fixture's destructor, it would live on until after TearDown.
        window.reset();
        clsWindowOpener::Unregister(QStringLiteral("frmUtilVchType"));
        InvSummaryCompany::TearDown();
    }
    // Replaces the window of an earlier call, so a reference from before is no longer valid. The
    // properties are set before the window is shown, FormType first and the others in the order of
    // their keys. Qt takes an unknown name as a dynamic property, so a misspelt key raises no
    // error here.
    frmDisplayMISReport& open(int kind, const QVariantMap& more = {})
    {
        window = std::make_unique<frmDisplayMISReport>();
        window->setProperty("FormType", kind);
        for (auto it = more.begin(); it != more.end(); ++it)
            window->setProperty(it.key().toUtf8().constData(), it.value());
        // EXPECT and not ASSERT, because a fatal assertion can only stand in a function that
        // returns void.
        EXPECT_TRUE(WindowKeys::Show(*window));
        QApplication::processEvents();
        return *window;
    }
    VSFlexGrid& grid() const { return *window->Grid(); }
    QString label(int i) const { return window->Label(i)->text(); }
    // The key goes to the grid and not to the window, as it would with the grid in focus. Pending
    // events are then handled, so that the checks see the finished state.
    void press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QTest::keyClick(&grid(), key, mods);
        QApplication::processEvents();
    }
    // The default of five takes in the columns from item to shortage or excess and leaves out
    // column 5, which the level lists hide.
    QStringList row(int r, int cols = 5) const
    {
        QStringList cells;
        for (int c = 0; c < cols; ++c)
            cells << grid().TextMatrix(r, c);
        return cells;
    }
    // Writes only the voucher's header, which is enough for the statistics to count it. The code
    // serves as the voucher number too.
    void header(qint32 code, int type, const QDate& date)
    {
        db().execute(
            "INSERT INTO Trans1 (VchCode, VchType, VchDate, VchNo, AutoVchNo) VALUES (?, ?, ?, ?, ?)",
            {code, type, date, QString::number(code), code});
    }
    // The window Enter opens: its name and the properties named, then closed.
    static ModalDriver::Step note(QString& into, const QStringList& properties)
    {
        // The string is captured by reference and written when the window opens, so it has to
        // outlive the driver. The property names are copied, as the caller's list may be a
        // temporary.
        return [&into, properties](QWidget* w) {
            QStringList seen{w->objectName()};
            for (const QString& name : properties) {
                const QVariant v = w->property(name.toUtf8().constData());
                // Dates get a fixed format so that the result is easy to compare, for example
                // frmDisplayVoucher|9|-ALL-|15-04-2007|30-04-2007.
                seen << (v.typeId() == QMetaType::QDate ? v.toDate().toString("dd-MM-yyyy") : v.toString());
            }
            into = seen.join('|');
            // Closing the window lets the key press that opened it return to the test.
            w->close();
        };
    }
    QString printed() const { return clsPrintFile::Decode(fileBytes(programFile("MisRep.tmp"))); }

    std::unique_ptr<frmDisplayMISReport> window;
};

TEST_F(MisWindow, LevelListsShowShortageOrExcessAtTheQuantityDecimalsWithATotalRow)
{
    // D8 is read as the minimum level and D10 as the maximum. Shirt with 120 in stock is 20 above
    // its maximum of 100; Cap has no maximum set and stays out of this list.
    db().execute("UPDATE Master SET D8 = 50, D10 = 100 WHERE Code = ?", {Shirt});
    db().execute("UPDATE Master SET D8 = 5 WHERE Code = ?", {Cap});
    stockLine(2, day(10), Shirt, 120);
    stockLine(9, day(11), Cap, -2.5);
    open(4, {{"EndingDate", day(30)}});
    EXPECT_EQ(label(0), "Item Maximum Level");
    EXPECT_EQ(label(1), "As On : 30-06-2007");
    EXPECT_EQ(row(0), (QStringList{"Item", "Unit", "Max. Level", "Curr Stock", "Excess"}));
    EXPECT_TRUE(grid().ColHidden(5));
    EXPECT_EQ(row(1), (QStringList{"Shirt", "Pcs", "100.000", "120.000", "20.000"}));
    // Heading, Shirt and the total row.
    EXPECT_EQ(grid().Rows(), 3);
    EXPECT_EQ(row(2).mid(2), (QStringList{"100.000", "120.000", "20.000"}));
    EXPECT_EQ(grid().Cell(flexcpBackColor, 2, 5).value<QColor>(), QColor(255, 192, 128));

    open(3, {{"EndingDate", day(30)}});
    // The level and stock of Sock are written while the window is already open, so only the reload
    // can bring the row in.
    db().execute("UPDATE Master SET D8 = 50 WHERE Code = ?", {Sock});
    stockLine(2, day(12), Sock, 20);
    window->ReLoadDisplayData();
    EXPECT_EQ(row(0).mid(2), (QStringList{"Min. Level", "Curr Stock", "Shortage"}));
    // A negative stock adds to the shortage: 5 - (-2.5) = 7.5. Shirt is missing from this list
    // because its 120 is above the minimum of 50.
    EXPECT_EQ(row(1), (QStringList{"Cap", "Pcs", "5.000", "-2.500", "7.500"}));
    EXPECT_EQ(row(2), (QStringList{"Sock", "Pcs", "50.000", "20.000", "30.000"}));
    // The sums from the numbers: 55, 17.5 and 37.5.
    EXPECT_EQ(row(3).mid(2), (QStringList{"55.000", "17.500", "37.500"}));
}

TEST_F(MisWindow, AHeadingClickSortsTheItemsWithTheTotalLastAndAReloadKeepsIt)
{
    db().execute("UPDATE Master SET D8 = 5 WHERE Code = ?", {Cap});
    db().execute("UPDATE Master SET D8 = 50 WHERE Code = ?", {Sock});
    stockLine(9, day(11), Cap, -2.5);
    stockLine(2, day(12), Sock, 20);
    open(3, {{"EndingDate", day(30)}});
    ASSERT_EQ(grid().Rows(), 4);
    // The first click sorts upwards by shortage: Cap with 7.5 before Sock with 30. Cap would be
    // first by name too, so it is the sort mark in the heading that shows the click had an effect.
    GridMouse::ClickHeading(grid(), 4);
    EXPECT_EQ(row(1)[0], "Cap");
    EXPECT_TRUE(GridMouse::HeadingShowsSort(grid(), 4, false));
    GridMouse::ClickHeading(grid(), 4);
    // The second click turns the order round. The total, the largest figure in the column, must
    // still stand at the bottom and not take part in the sorting.
    EXPECT_EQ(row(1), (QStringList{"Sock", "Pcs", "50.000", "20.000", "30.000"}));
    EXPECT_EQ(row(2)[0], "Cap");
    EXPECT_EQ(row(3).mid(2), (QStringList{"55.000", "17.500", "37.500"}));
    EXPECT_TRUE(GridMouse::HeadingShowsSort(grid(), 4, true));
    window->ReLoadDisplayData();
    // Loading alone would put Cap first again, so Sock in row 1 shows that the descending sort was
    // applied once more.
    EXPECT_EQ(row(1)[0], "Sock");
    EXPECT_EQ(grid().Cell(flexcpBackColor, 0, 4).value<QColor>(), QColor(255, 0, 0));
}

TEST_F(MisWindow, EnterOnTheStockOpensTheItemsLedgerAndOnTheTotalRowNothing)
{
    // Sock has a minimum of 50 and no stock, so it is the only item listed: heading, Sock and
    // total make three rows.
    db().execute("UPDATE Master SET D8 = 50 WHERE Code = ?", {Sock});
    open(3, {{"EndingDate", day(30)}});
    ASSERT_EQ(grid().Rows(), 3);
    QString opened;
    {
        ModalDriver driver(
            {note(opened, {"FormType", "ItemCode", "ItemName", "StartingDate", "EndingDate"})});
        // The column decides what Enter opens: the stock column leads to the item's ledger, the
        // level column further down to the master list.
        grid().Select(1, frmDisplayMISReport::ColStock);
        press(Qt::Key_Return);
    }
    // The ledger starts at the beginning of the year, 1 April, although only an ending date was
    // given to this window; it ends on that same date.
    EXPECT_EQ(opened, QString("frmDisplayInventoryBooks|2|%1|Sock|01-04-2007|30-06-2007").arg(Sock));
    {
        ModalDriver driver({note(opened, {"FormType", "Flag"})});
        grid().Select(1, frmDisplayMISReport::ColLevel);
        press(Qt::Key_Return);
    }
    EXPECT_EQ(opened, "frmMasterList|6|CRITICAL_LEVEL");
    // The item and shortage columns and the total row open nothing.
    opened.clear();
    grid().Select(1, frmDisplayMISReport::ColItem);
    press(Qt::Key_Return);
    grid().Select(2, frmDisplayMISReport::ColStock);
    press(Qt::Key_Return);
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(MisWindow, MasterStatisticsTotalAndTheNarrationRowOpensTheNarrations)
{
    db().execute("INSERT INTO StdNarr (Code, Narration1) VALUES (1, 'Paid'), (2, 'Received')");
    company->ConfigInventory()->setMaintainMultiGodown(false);
    company->ConfigAccount()->setMaintainSalesPurchType(false);
    open(6);
    EXPECT_EQ(label(0), "Master Statistcs");
    int sum = 0;
    // Stays -1 if no row carries the narration label, and the assertion after the loop then stops
    // the test before the value is used as a row number.
    int narration = -1;
    for (int r = 1; r < grid().Rows(); ++r) {
        // The thousands comma is removed first, because toInt fails on it and would give 0.
        sum += grid().TextMatrix(r, 1).remove(',').toInt();
        if (grid().TextMatrix(r, 0) == "Std. Narration")
            narration = r;
    }
    ASSERT_GT(narration, 0);
    EXPECT_EQ(grid().TextMatrix(narration, 1), "2");
    // The narrations live in their own table, StdNarr, so the two inserted above are added to the
    // count from Master.
    const int expected =
        db().scalar("SELECT Count(*) FROM Master WHERE MasterType IN (2, 1, 6, 5, 8, 16, 9, 52, 53, "
                    "51, 104, 101, 102, 103)")
            .toInt() +
        2;
    // The sum runs over all the rows, so it fits only if the total stands in the label and not in
    // a row of its own.
    EXPECT_EQ(sum, expected);
    EXPECT_EQ(label(2), QString("Total Masters = %1").arg(expected));
    QString opened;
    {
        ModalDriver driver({note(opened, {"Flag"})});
        grid().Select(narration, 0);
        press(Qt::Key_Return);
    }
    EXPECT_EQ(opened, "frmMasterStdNarrationList|NARRATION");
}

TEST_F(MisWindow, MonthlyStatisticsHideTheMonthsOutsideThePeriod)
{
    // Two vouchers in June and one on 9 December.
    header(1, 9, day(5));
    header(2, 9, day(6));
    header(3, 9, day(9, 12));
    open(8, {{"VoucherCode", 9},
             {"VoucherType", "Sales"},
             {"StartingDate", day(1)},
             {"EndingDate", day(31, 12)}});
    EXPECT_EQ(label(0), "Monthly Voucher Statistcs - Sales");
    EXPECT_EQ(label(1), "From 01-Jun-2007 To 31-Dec-2007");
    // All twelve months keep their rows and those outside the period are only hidden. A row number
    // therefore stands for the same month whatever the period is.
    ASSERT_EQ(grid().Rows(), 13);
    QStringList shown;
    for (int r = 1; r <= 12; ++r)
        if (!grid().RowHidden(r))
            shown << grid().TextMatrix(r, 0) + "=" + grid().TextMatrix(r, 1);
    // April, May and January to March are hidden. A month inside the period without vouchers stays
    // visible with 0.
    EXPECT_EQ(shown, (QStringList{"June=2", "July=0", "August=0", "September=0", "October=0", "November=0",
                                  "December=1"}));
    EXPECT_EQ(label(2), "Total Vouchers = 3");
}

TEST_F(MisWindow, EnterOnAMonthListsThePartOfThatMonthInThePeriodsYear)
{
    open(8, {{"VoucherCode", 9},
             {"VoucherType", "Sales"},
             {"StartingDate", day(15, 4)},
             {"EndingDate", day(31, 3, 2008)}});
    const QStringList props{"FormType", "SeriesName", "StartingDate", "EndingDate"};
    QString opened;
    {
        ModalDriver driver({note(opened, props)});
        // Row 1 is April. The period begins on the 15th, so the range passed on is cut to 15 to 30
        // April and does not start on the 1st.
        grid().Select(1, 0);
        press(Qt::Key_Return);
    }
    EXPECT_EQ(opened, "frmDisplayVoucher|9|-ALL-|15-04-2007|30-04-2007");
    {
        ModalDriver driver({note(opened, props)});
        // Row 11 is February, which belongs to the second calendar year of the period: 2008, a
        // leap year, hence the 29th.
        grid().Select(11, 0);
        press(Qt::Key_Return);
    }
    EXPECT_EQ(opened, "frmDisplayVoucher|9|-ALL-|01-02-2008|29-02-2008");

    // F2 to the year before: a month of that year, never a reversed range.
    {
        ModalDriver driver({[](QWidget* w) {
            auto* dates = qobject_cast<frmDate*>(w);
            ASSERT_NE(dates, nullptr);
            // Each date is confirmed with Return before the next one is typed; the start goes into
            // field 0 and the end into field 1.
            WindowKeys::Retype(dates->txtSmartText(0), "01/04/2006");
            QTest::keyClick(dates->txtSmartText(0), Qt::Key_Return);
            WindowKeys::Retype(dates->txtSmartText(1), "31/03/2007");
            QTest::keyClick(dates->txtSmartText(1), Qt::Key_Return);
        }});
        press(Qt::Key_F2);
    }
    // Stops here if the new period was not taken over, as the range checked next depends on it.
    ASSERT_EQ(window->StartingDate(), day(1, 4, 2006));
    {
        ModalDriver driver({note(opened, props)});
        grid().Select(11, 0);
        press(Qt::Key_Return);
    }
    // The same row now means February 2007 with 28 days. The year must come from the new period
    // and not from the one the window was opened with.
    EXPECT_EQ(opened, "frmDisplayVoucher|9|-ALL-|01-02-2007|28-02-2007");
}

TEST_F(MisWindow, EnterOnAVoucherTypeOpensItsMonthsInANestedWindow)
{
    header(1, 9, day(5));
    open(7, {{"StartingDate", day(1)}, {"EndingDate", day(30)}});
    int sales = -1;
    // The row is found by its text, so the test does not depend on the order in which the voucher
    // types are listed.
    for (int r = 1; r < grid().Rows(); ++r)
        if (grid().TextMatrix(r, 0) == "Sales")
            sales = r;
    ASSERT_GT(sales, 0);
    EXPECT_EQ(grid().TextMatrix(sales, 1), "1");
    EXPECT_EQ(label(2), "Total Vouchers = 1");
    QString opened;
    {
        ModalDriver driver(
            {note(opened, {"FormType", "VoucherCode", "VoucherType", "StartingDate", "EndingDate"})});
        grid().Select(sales, 0);
        press(Qt::Key_Return);
    }
    // The same window class opens again as kind 8, with the voucher type of the row and the period
    // of the first window, which stays open behind it.
    EXPECT_EQ(opened, "frmDisplayMISReport|8|9|Sales|01-06-2007|30-06-2007");
}

TEST_F(MisWindow, StatisticsHaveNoPrintAndPreviewNoOlderFile)
{
    // A file left by an earlier print lies ready. The refusal must come before anything is written
    // or shown, so its text has to be unchanged at the end.
    QFile old(programFile("MisRep.tmp"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("an older print");
    old.close();
    open(6);
    MessageScript script({0, 0});
    press(Qt::Key_V, Qt::AltModifier);
    press(Qt::Key_P, Qt::AltModifier);
    // Preview and print are refused with the same message, once for each key press.
    EXPECT_EQ(script.texts(), (QStringList{"Printing of this report is not available.",
                                           "Printing of this report is not available."}));
    EXPECT_EQ(printed(), "an older print");
}

TEST_F(MisWindow, ThePrintCarriesItsTotalsFromPageToPage)
{
    // With 60 lines to a page, 60 items cannot fit on one page along with the headings, so the
    // totals have to be carried over.
    company->ConfigGenral()->setLinePerPage(60);
    // 60 items below their minimum level of 2, each with a stock of 1.
    for (int i = 0; i < 60; ++i) {
        // The number is padded to two digits, Item 07 and not Item 7, so that sorting by name
        // keeps the items in numeric order.
        addMaster(7700 + i, 6, QString("Item %1").arg(i, 2, 10, QChar('0')), Group);
        db().execute("UPDATE Master SET CM1 = ?, D8 = 2 WHERE Code = ?", {Unit, 7700 + i});
        stockLine(2, day(10), 7700 + i, 1);
    }
    open(3, {{"EndingDate", day(30)}});
    // Heading, 60 items and the total row.
    ASSERT_EQ(grid().Rows(), 62);
    QString previewed;
    {
        // Two windows come one after the other: the print options, accepted with F12, and then the
        // preview, which is noted and closed.
        ModalDriver driver({[](QWidget* options) { pressKey(options, Qt::Key_F12); },
                            [&](QWidget* preview) {
                                previewed = preview->objectName();
                                preview->close();
                            }});
        press(Qt::Key_V, Qt::AltModifier);
    }
    EXPECT_EQ(previewed, "frmPrintPreview");
    const QString text = printed();
    // Character 12 is the form feed that ends a page. The assertion on the number of parts keeps
    // the index access after it within range.
    const QStringList pages = text.split(QChar(12));
    ASSERT_GE(pages.size(), 3);
    // Each item line prints its unit once, so counting "Pcs" counts the items: 47 on the first
    // page and 13 on the second, 60 together.
    EXPECT_EQ(pages[0].count("Pcs"), 47) << text.toStdString();
    EXPECT_EQ(pages[1].count("Pcs"), 13);
    EXPECT_TRUE(pages[0].contains("( As On Date : 30-06-2007 )"));
    EXPECT_TRUE(pages[1].contains("Item Minimum Level ( As On Date : 30-06-2007 )"));
    // The first 47 items add up to 47 x 2 = 94 for the level and 47 each for stock and shortage.
    // The same sums must close page one and open page two. Each figure is set right-aligned in 12
    // characters.
    const QString carried =
        QString(30, ' ') + "Total c/o" + QString(5, ' ') + "      94.000      47.000      47.000";
    const QString brought =
        QString(30, ' ') + "Total b/d" + QString(5, ' ') + "      94.000      47.000      47.000";
    EXPECT_TRUE(pages[0].contains(carried)) << pages[0].toStdString();
    EXPECT_TRUE(pages[1].contains(brought)) << pages[1].toStdString();
    EXPECT_TRUE(pages[1].contains(QString(28, ' ') + "Grand Total" + QString(5, ' ') +
                                  "     120.000      60.000      60.000"));
    // The grid's own total row agrees with the printed grand total: 60 x 2 = 120, 60 and 60.
    EXPECT_EQ(row(61).mid(2), (QStringList{"120.000", "60.000", "60.000"}));
}

TEST_F(MisWindow, F3KeepsTheListToAnItemGroupAndF4WaitsForTheSpecialFeatures)
{
    // Both items have no stock and fall below 10, so the list starts with heading, Shirt, Sock and
    // total.
    db().execute("UPDATE Master SET D8 = 10 WHERE Code IN (?, ?)", {Shirt, Sock});
    company->ConfigInventory()->setMaintainItemSplFeature(false);
    open(3, {{"EndingDate", day(30)}});
    ASSERT_EQ(grid().Rows(), 4);
    {
        ModalDriver driver({[](QWidget* w) {
            auto* list = qobject_cast<frmUtilVchType*>(w);
            ASSERT_NE(list, nullptr);
            list->txtSmartCombo()->clear();
            QTest::keyClicks(list->txtSmartCombo(), "Hosiery");
            QTest::keyClick(list->txtSmartCombo(), Qt::Key_Return);
            QTest::keyClick(list->txtSmartCombo(), Qt::Key_Return);
        }});
        press(Qt::Key_F3);
    }
    // The filter holds the group's CodeString and not its plain code.
    EXPECT_EQ(window->Filter().GroupPath,
              db().scalar("SELECT CodeString FROM Master WHERE Code = ?", {SubGroup}).toString());
    ASSERT_EQ(grid().Rows(), 3);
    EXPECT_EQ(grid().TextMatrix(1, 0), "Sock");
    // Without the special features F4 opens no list.
    press(Qt::Key_F4);
    // The filter of F3 stays in force as well: the list still has its three rows.
    EXPECT_EQ(window->Filter().Department, 0);
    EXPECT_EQ(grid().Rows(), 3);
}

} // namespace
