/*
 * Runs the product analysis window through its keys and checks the figures, columns, drill-down,
 * filters and printed file. The FormType key given to open() decides the level of the report. Most
 * tests seed openings and voucher lines first, because the window loads them when it is shown,
 * while one test passes ready rows to FillDisplayGrid and so checks the derived columns without
 * the loader. Keys that open a modal window block until it closes, so a ModalDriver or the timer
 * in pawModalsDuring has to be in place before the key is pressed.
 */
#include "reports/BooksFixture.h"
#include "support/MessageScript.h"
#include "support/ModalDriver.h"
#include "support/WindowKeys.h"

#include "SmartStatusBar.h"
#include "SmartTextBox.h"
#include "VSFlexGrid.h"
#include "VSFlexGridConstants.h"
#include "clsConfigInvLabel.h"
#include "clsMaster.h"
#include "clsWindowOpener.h"
#include "frmDisplayProductAnalysis.h"
#include "frmUtilVchType.h"
#include "modReportWindows.h"
#include "modPrintingWindows.h"
#include "clsConfigFeature.h"
#include "clsPrintFile.h"
#include "support/TestEnvironment.h"

#include <QLabel>
#include <QTest>
#include <QTimer>
#include "frmDate.h"
#include <memory>

namespace {

// Master codes of the two departments and the three items, in a range of their own; codes used by
// a single test, such as brands and groups, are local to it.
constexpr qint32 kPawLadies = 7801;
constexpr qint32 kPawGents = 7802;
constexpr qint32 kPawSandal = 7811;
constexpr qint32 kPawShoe = 7812;
constexpr qint32 kPawBoot = 7813;

// The product analysis window on the books company (year from 1 April 2007): departments
// Ladies and Gents; Sandal and Shoe in Ladies, Boot in Gents.
class ProductAnalysisWindow : public BooksTest
{
protected:
    void SetUp() override
    {
        // The base comes first because addMaster and pawItem write to the company database.
        BooksTest::SetUp();
        modReportWindows::Register();
        addMaster(kPawLadies, 104, "Ladies", 0);
        addMaster(kPawGents, 104, "Gents", 0);
        pawItem(kPawSandal, "Sandal", kPawLadies);
        pawItem(kPawShoe, "Shoe", kPawLadies);
        pawItem(kPawBoot, "Boot", kPawGents);
    }
    void TearDown() override
    {
        // The window is destroyed while the company is still open. The option list is then
        // unregistered here for all the tests, so those that register it need no clean-up of their
        // own.
        window.reset();
        clsWindowOpener::Unregister(QStringLiteral("frmUtilVchType"));
        BooksTest::TearDown();
    }
    // The item's department is kept in CM6 of its master. Tests that need a brand or a type set
    // CM7 and CM8 in the same way.
    void pawItem(qint32 code, const QString& name, qint32 dept)
    {
        addMaster(code, 6, name, 0);
        db().execute("UPDATE Master SET CM6 = ? WHERE Code = ?", {dept, code});
    }
    // Books the opening under the current year of the company: D1 is the quantity and D6 the
    // amount of the whole stock, not a rate.
    void pawOpening(qint32 item, double qty, double amount)
    {
        db().execute("INSERT INTO Trans22 (MasterCode, S1, D1, D6) VALUES (?, ?, ?, ?)",
                     {item, clsMaster::CurrentYear(), qty, amount});
    }
    // One item line of a voucher. The tests use type 2 with positive figures for a purchase and
    // type 9 with negative ones for a sale; the amount is again for the whole line.
    void pawLine(int type, const QDate& date, qint32 item, double qty, double amount)
    {
        db().execute("INSERT INTO Trans2 (RecType, VchCode, VchType, VchDate, SrNumber, MasterCode1, Value1, Value3) "
                     "VALUES (2, 1, ?, ?, 1, ?, ?, ?)",
                     {type, date, item, qty, amount});
    }
    frmDisplayProductAnalysis& open(const QString& key, const QVariantMap& more = {})
    {
        // The fixture owns the window, so a second open in one test replaces the first. The
        // properties are set before the window is shown, because the report is laid out and loaded
        // from them.
        window.reset(qobject_cast<frmDisplayProductAnalysis*>(frmDisplayProductAnalysis::Create(nullptr)));
        window->setProperty("FormType", key);
        for (auto it = more.begin(); it != more.end(); ++it)
            window->setProperty(it.key().toUtf8().constData(), it.value());
        EXPECT_TRUE(WindowKeys::Show(*window));
        QApplication::processEvents();
        return *window;
    }
    VSFlexGrid& grid() const { return *window->Grid(); }
    QString label(int i) const { return window->Label(i)->text(); }
    QString cell(int row, int col) const { return grid().TextMatrix(row, col); }
    void press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QTest::keyClick(&grid(), key, mods);
        QApplication::processEvents();
    }
    // n counts from 1 to 3. The names are taken from the company's settings, so the expected texts
    // follow the configured labels instead of fixed words.
    static QString labelN(int n)
    {
        const auto l = OpenCompany()->ConfigInvLabel();
        const QString labels[] = {l->Label1(), l->Label2(), l->Label3()};
        return labels[n - 1];
    }
    // Builds a row as the loader would hand it over. The figures are unrounded and sales are
    // positive here, unlike the negative sale lines in Trans2.
    static clsDisplayProductAnalysis pawRow(const QString& name, double opQty, double opAmt, double purQty,
                                            double saleQty, double saleAmt, double consumption)
    {
        clsDisplayProductAnalysis row;
        row.setMasterName(name);
        row.setOpeningQty(opQty);
        row.setOpeningAmt(opAmt);
        row.setPurchaseQty(purQty);
        row.setSalesQty(saleQty);
        row.setSalesAmt(saleAmt);
        row.setConsumptionAmt(consumption);
        return row;
    }

    // The modal windows opened while the work runs, each closed at once.
    int pawModalsDuring(const std::function<void()>& work)
    {
        // The key press does not return while a modal window runs, but the timer still fires in
        // that window's event loop, closes it and lets the work go on. The analysis window itself
        // is left out of the count. A result of 0 therefore means that nothing was opened on top
        // of it.
        int count = 0;
        QTimer timer;
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            QWidget* w = QApplication::activeModalWidget();
            if (w && w != window.get() && w->isVisible()) {
                ++count;
                w->close();
            }
        });
        timer.start();
        work();
        return count;
    }
    void pawSeedSales()
    {
        // Sandal: 10 for 100 and 10 for 120 make 20 for 220, an average of 11. Selling 5 consumes
        // 55 and leaves 165. Boot: 4 for 80 is 20 each, so selling 1 consumes 20 and leaves 60.
        // The totals are a closing amount of 225 and sales of 160.
        pawOpening(kPawSandal, 10, 100);
        pawLine(2, QDate(2007, 5, 1), kPawSandal, 10, 120);
        pawLine(9, QDate(2007, 6, 1), kPawSandal, -5, -70);
        pawOpening(kPawBoot, 4, 80);
        pawLine(9, QDate(2007, 6, 2), kPawBoot, -1, -90);
    }

    std::unique_ptr<frmDisplayProductAnalysis> window;
};

using PA = frmDisplayProductAnalysis;

TEST_F(ProductAnalysisWindow, AnEmptyReportShowsTheTotalRowAlone)
{
    open("PROD_ANA_DEPT", {{"DepartmentName", PA::AllEntryText()}});
    // The heading row and the total row; an empty report still has its total.
    ASSERT_EQ(grid().Rows(), 2);
    EXPECT_EQ(cell(1, 0), "Total");
    // The two code columns carry no figures and are left out of the comparison.
    for (int c = 1; c < PA::ColumnCount; ++c)
        if (c != PA::ColCode && c != PA::ColCodeString)
            EXPECT_EQ(cell(1, c), "0.00") << c;
    EXPECT_EQ(grid().Cell(flexcpBackColor, 1, 5).value<QColor>(), QColor(255, 192, 128));
    EXPECT_TRUE(label(5).isEmpty());
}

TEST_F(ProductAnalysisWindow, TheFillDerivesItsColumnsFromTheRoundedFigures)
{
    open("PROD_ANA_DEPT");
    struct Case
    {
        const char* name;
        std::vector<clsDisplayProductAnalysis> rows;
        // Expected cells by grid row, where row 0 is the heading; the total row of a case with one
        // data row is thus row 2.
        std::vector<std::tuple<int, int, QString>> cells; // row, column, text
    };
    // Worked figures: selling 15 of 10 gives a closing of -5 and a movement of 15 / 10 = 150%.
    // Sales of 70 less a consumption of 55 give a profit of 15, shown as 15 / 55 = 27.27% in the
    // row but as 15 / 70 = 21.43% in the total. In the last case 0.006 shows as 0.01, so the total
    // is 0.03, where the raw sum of 0.018 would show as 0.02.
    const Case cases[] = {
        {"sold past the stock",
         {pawRow("A", 10, 0, 0, 15, 0, 0)},
         {{1, PA::ColClgQty, "-5.00"}, {1, PA::ColMove, "150.00"}, {2, PA::ColClgQty, "-5.00"}}},
        {"gross profit",
         {pawRow("A", 0, 0, 0, 1, 70, 55)},
         {{1, PA::ColGpAmt, "15.00"}, {1, PA::ColGpPct, "27.27"}, {2, PA::ColGpPct, "21.43"}}},
        {"shares of the opening",
         {pawRow("A", 30, 0, 0, 0, 0, 0), pawRow("B", 10, 0, 0, 0, 0, 0)},
         {{1, PA::ColOpPct, "75.00"}, {2, PA::ColOpPct, "25.00"}, {3, PA::ColOpPct, "100.00"},
          {3, PA::ColOpQty, "40.00"}}},
        // Each row shows 0.01: the total is the sum of what the rows show, not 0.03 rounded anew.
        {"totals of the shown figures",
         {pawRow("A", 0.006, 0, 0, 0, 0, 0), pawRow("B", 0.006, 0, 0, 0, 0, 0), pawRow("C", 0.006, 0, 0, 0, 0, 0)},
         {{4, PA::ColOpQty, "0.03"}, {1, PA::ColOpPct, "33.33"}, {4, PA::ColClgQty, "0.03"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window->FillDisplayGrid(c.rows);
        // The heading and the total are added to the data rows. This also shows that a fill
        // replaces the rows of the one before, since the same window is used for all the cases.
        ASSERT_EQ(grid().Rows(), int(c.rows.size()) + 2);
        EXPECT_EQ(cell(grid().Rows() - 1, 0), "Total");
        for (const auto& [row, column, text] : c.cells)
            EXPECT_EQ(cell(row, column), text) << row << ":" << column;
    }
}

TEST_F(ProductAnalysisWindow, TheKeySetsTitleHeadingsHintsAndPeriod)
{
    // The type level shows the filters above it. The company has the given name, while the type
    // has none and reads ALL. The period is the year before the current one and must be taken as
    // given.
    open("PROD_ANA_TYPE", {{"CompanyName", "Bata"},
                           {"CompanyCode", 5},
                           {"StartingDate", QDate(2006, 4, 1)},
                           {"EndingDate", QDate(2007, 3, 31)}});
    EXPECT_EQ(label(0), "Product Analysis (" + labelN(3) + " Wise)");
    EXPECT_EQ(cell(0, 0), labelN(3));
    EXPECT_EQ(label(1), labelN(2) + " : Bata");
    // The sorting mark of the ALL row is no part of the heading.
    EXPECT_EQ(label(3), labelN(3) + " : ALL");
    EXPECT_TRUE(label(4).isEmpty());
    EXPECT_EQ(label(2), "From 01-Apr-2006 To 31-Mar-2007");
    EXPECT_EQ(grid().Cols(), 22);
    // Columns hidden in the view the window opens with; the view keys bring some of them back.
    for (int c : {2, 5, 7, 8, 9, 11, 14, 16, 17, 18, 19, 20, 21})
        EXPECT_TRUE(grid().ColHidden(c)) << c;
    EXPECT_EQ(cell(0, PA::ColSaleAmt), "Sale Amt");

    // The brand level offers F5 and F6 only, so the hints name the first two labels and stop
    // there.
    open("PROD_ANA_COMP");
    EXPECT_EQ(window->findChild<SmartStatusBar*>()->Message(),
              "F2=>Date Range F3=>Stock Analysis Alt+F3=>ShowProfit F5=>" + labelN(1) + "  F6=>" + labelN(2));
}

TEST_F(ProductAnalysisWindow, AnUnknownKeyIsRefusedAndLaysNothingOut)
{
    // The message appears while the window opens, so the script has to exist before open().
    MessageScript script;
    open("PROD_ANA_NONE");
    EXPECT_EQ(script.texts(), QStringList{"Invalid Value"});
    // 22 is the column count of a laid out report. The hints below likewise lack the filter keys
    // that a known key adds.
    EXPECT_NE(grid().Cols(), 22);
    EXPECT_EQ(window->findChild<SmartStatusBar*>()->Message(),
              "F2=>Date Range F3=>Stock Analysis Alt+F3=>ShowProfit ");
}

TEST_F(ProductAnalysisWindow, PrintingRefusesAnEmptyReport)
{
    // Nothing is seeded, so the grid has its total row alone, which does not count as data for
    // printing.
    open("PROD_ANA_DEPT");
    MessageScript script;
    press(Qt::Key_V, Qt::AltModifier);
    press(Qt::Key_P, Qt::AltModifier);
    press(Qt::Key_P, Qt::AltModifier | Qt::ShiftModifier);
    // Three keys but two texts: Alt+V and Alt+P refuse with their own message, and Alt+Shift+P
    // adds none.
    EXPECT_EQ(script.texts(), (QStringList{"No Data For Printing", "No Data Found for Print"}));
}

TEST_F(ProductAnalysisWindow, ThePrintingOptionLeftWithoutAChoicePrintsNothing)
{
    clsWindowOpener::Register(QStringLiteral("frmUtilVchType"), [](QWidget* owner) { return new frmUtilVchType(owner); });
    pawOpening(kPawSandal, 2, 20);
    open("PROD_ANA_DEPT");
    MessageScript script;
    QStringList offered;
    {
        // The driver's step runs while the option list is open. It notes the options offered and
        // leaves with Esc, after which the key press below can return.
        ModalDriver driver({[&](QWidget* w) {
            auto* list = qobject_cast<frmUtilVchType*>(w);
            ASSERT_NE(list, nullptr);
            for (int r = 0; r < list->vsfSmartCombo()->Rows(); ++r)
                offered << list->vsfSmartCombo()->TextMatrix(r, 0);
            QTest::keyClick(list->txtSmartCombo(), Qt::Key_Escape);
        }});
        press(Qt::Key_P, Qt::AltModifier);
    }
    EXPECT_TRUE(offered.contains("With Qty/Amount"));
    EXPECT_TRUE(offered.contains("With Amount Only"));
    // 0 stands for no option chosen. With no message either, leaving the list counts as a cancel
    // and not as an error.
    EXPECT_EQ(window->PrintOption(), 0);
    EXPECT_TRUE(script.texts().isEmpty());
}

TEST_F(ProductAnalysisWindow, ALoaderFailureLeavesTheHeadingRowAndIsReported)
{
    // Without the table of openings the load fails with a real database error.
    db().execute("DROP TABLE Trans22");
    MessageScript script;
    open("PROD_ANA_DEPT");
    // The heading alone: after a failed load there is not even a total row, unlike in an empty
    // report.
    EXPECT_EQ(grid().Rows(), 1);
    EXPECT_FALSE(script.shown().empty());
    // The number of messages from the failed load is not fixed here, so the count before the key
    // is kept and exactly one more is expected.
    const std::size_t before = script.shown().size();
    press(Qt::Key_V, Qt::AltModifier);
    ASSERT_EQ(script.shown().size(), before + 1);
    EXPECT_EQ(script.shown().back().text, "No Data For Printing");
}

TEST_F(ProductAnalysisWindow, DepartmentsShowTheirFiguresAndSortWithTheTotalLast)
{
    pawSeedSales();
    open("PROD_ANA_DEPT", {{"DepartmentName", PA::AllEntryText()}});
    ASSERT_EQ(grid().Rows(), 4);
    EXPECT_EQ(cell(1, 0), "Gents");
    EXPECT_EQ(cell(2, 0), "Ladies");
    // 10 for 100 and 10 for 120, less 5 at the average of 11, leave 220 - 55 = 165.
    EXPECT_EQ(cell(2, PA::ColClgAmt), "165.00");
    EXPECT_EQ(cell(2, PA::ColConsumption), "55.00");
    EXPECT_EQ(cell(1, PA::ColClgAmt), "60.00");
    EXPECT_EQ(cell(3, PA::ColClgAmt), "225.00");
    EXPECT_EQ(cell(3, PA::ColSaleAmt), "160.00");
    EXPECT_EQ(window->RowCode(2), kPawLadies);
    EXPECT_EQ(label(1), labelN(1) + " : ALL");

    // F12 sorts by the selected column. The first press is ascending, so Ladies with 70 comes
    // before Gents with 90, and the second turns the order round. The Total row takes no part;
    // with its 160 a descending sort would otherwise put it first.
    grid().Select(1, PA::ColSaleAmt);
    press(Qt::Key_F12);
    EXPECT_EQ(cell(1, 0), "Ladies");
    EXPECT_EQ(cell(3, 0), "Total");
    press(Qt::Key_F12);
    EXPECT_EQ(cell(1, 0), "Gents");
    EXPECT_EQ(cell(3, 0), "Total");
    // A reload keeps the sort.
    window->ReLoadDisplayData();
    EXPECT_EQ(cell(1, 0), "Gents");
    EXPECT_EQ(cell(3, 0), "Total");
}

TEST_F(ProductAnalysisWindow, EnterDrillsDownWithTheFiltersAboveAndTheRow)
{
    constexpr qint32 bata = 7821, sports = 7831;
    addMaster(bata, 101, "Bata", 0);
    addMaster(sports, 102, "Sports", 0);
    // Only the Sandal gets the brand and the type, so the type report filtered by Ladies and Bata
    // has the one row "Sports".
    db().execute("UPDATE Master SET CM7 = ?, CM8 = ? WHERE Code = ?", {bata, sports, kPawSandal});
    pawSeedSales();
    open("PROD_ANA_TYPE", {{"DepartmentCode", kPawLadies},
                           {"DepartmentName", "Ladies"},
                           {"CompanyCode", bata},
                           {"CompanyName", "Bata"},
                           {"StartingDate", QDate(2007, 4, 1)},
                           {"EndingDate", QDate(2008, 3, 31)}});
    ASSERT_EQ(cell(1, 0), "Sports");
    QVariantMap nested;
    {
        // The nested window is modal and its properties are copied while it is still open; once
        // Esc closes it and the key press returns, its pointer must not be used.
        ModalDriver driver({[&](QWidget* w) {
            for (const char* p : {"FormType", "DepartmentCode", "DepartmentName", "CompanyCode", "CompanyName",
                                  "TypeCode", "TypeName", "StyleCode", "StartingDate"})
                nested[p] = w->property(p);
            nested["rows"] = qobject_cast<frmDisplayProductAnalysis*>(w)->Grid()->Rows();
            QTest::keyClick(qobject_cast<frmDisplayProductAnalysis*>(w)->Grid(), Qt::Key_Escape);
        }});
        grid().Select(1, 0);
        press(Qt::Key_Return);
    }
    // From types the next level is styles. The filters of the opening window go along unchanged,
    // the selected row supplies the type, and the style itself stays open with code 0.
    EXPECT_EQ(nested["FormType"].toString(), "PROD_ANA_STYL");
    EXPECT_EQ(nested["DepartmentCode"].toInt(), kPawLadies);
    EXPECT_EQ(nested["CompanyName"].toString(), "Bata");
    EXPECT_EQ(nested["TypeCode"].toInt(), sports);
    EXPECT_EQ(nested["TypeName"].toString(), "Sports");
    EXPECT_EQ(nested["StyleCode"].toInt(), 0);
    EXPECT_EQ(nested["StartingDate"].toDate(), QDate(2007, 4, 1));
    EXPECT_EQ(nested["rows"].toInt(), 2); // the Sandal has no style: the Total row alone

    // The Total row, and a window of items, open nothing.
    EXPECT_EQ(pawModalsDuring([&] {
                  grid().Select(grid().Rows() - 1, 0);
                  press(Qt::Key_Return);
              }),
              0);
    open("PROD_ANA_ITEM_1");
    // More than two rows means at least one item above the total, so row 1 below really is an item
    // and not the Total row.
    ASSERT_GT(grid().Rows(), 2);
    EXPECT_EQ(pawModalsDuring([&] {
                  grid().Select(1, 0);
                  press(Qt::Key_Return);
              }),
              0);
}

TEST_F(ProductAnalysisWindow, AnItemGroupDrillDownPassesTheRowsPath)
{
    constexpr qint32 footwear = 7841;
    addMaster(footwear, 5, "Footwear", 0);
    // Only the item's parent changes here; the group's own path was made when the master was added
    // and is read back below for comparison.
    db().execute("UPDATE Master SET ParentGrp = ? WHERE Code = ?", {footwear, kPawSandal});
    pawSeedSales();
    open("PROD_ANA_ITEM_GROUP", {{"ItemGroupName", PA::AllEntryText()}});
    ASSERT_EQ(cell(1, 0), "Footwear");
    QString path;
    {
        ModalDriver driver({[&](QWidget* w) {
            path = w->property("ItemGroupString").toString();
            w->close();
        }});
        grid().Select(1, 0);
        press(Qt::Key_Return);
    }
    EXPECT_EQ(path, db().scalar("SELECT CodeString FROM Master WHERE Code = ?", {footwear}).toString());
    // The comparison above would also hold for two empty strings, so the path is checked to have
    // content.
    EXPECT_FALSE(path.isEmpty());
}

TEST_F(ProductAnalysisWindow, FilterKeysBeyondTheLevelAndAnUnchangedPeriodDoNothing)
{
    pawSeedSales();
    open("PROD_ANA_DEPT");
    // Departments are the top level, so there is no filter for F6 to F8 to change and no list may
    // open.
    EXPECT_EQ(pawModalsDuring([&] {
                  press(Qt::Key_F6);
                  press(Qt::Key_F7);
                  press(Qt::Key_F8);
              }),
              0);
    // A mark that is not in the books: a reload would write the department's name over it.
    grid().setTextMatrix(1, 0, "marked");
    {
        ModalDriver driver({[](QWidget* w) {
            auto* dates = qobject_cast<frmDate*>(w);
            ASSERT_NE(dates, nullptr);
            // Two Esc presses leave the date window from its first field with the period as it
            // was.
            QTest::keyClick(dates->txtSmartText(0), Qt::Key_Escape);
            QTest::keyClick(dates->txtSmartText(0), Qt::Key_Escape);
        }});
        press(Qt::Key_F2);
    }
    EXPECT_EQ(cell(1, 0), "marked"); // not reloaded
}

TEST_F(ProductAnalysisWindow, F5TakesAnotherDepartmentAndReloads)
{
    clsWindowOpener::Register(QStringLiteral("frmUtilVchType"), [](QWidget* owner) { return new frmUtilVchType(owner); });
    pawSeedSales();
    open("PROD_ANA_COMP", {{"DepartmentName", ""}});
    ASSERT_EQ(grid().Rows(), 2); // no item has a brand
    // Written after the window has loaded, so the new row can appear only if F5 reloads. The Boot
    // now has the master Ladies as its brand.
    db().execute("UPDATE Master SET CM7 = ? WHERE Code = ?", {kPawLadies, kPawBoot}); // any master code serves
    {
        ModalDriver driver({[](QWidget* w) {
            auto* list = qobject_cast<frmUtilVchType*>(w);
            ASSERT_NE(list, nullptr);
            // The field is cleared first so that the typed name is not added to the text already
            // there. Two Returns then take the entry.
            list->txtSmartCombo()->clear();
            QTest::keyClicks(list->txtSmartCombo(), "Gents");
            QTest::keyClick(list->txtSmartCombo(), Qt::Key_Return);
            QTest::keyClick(list->txtSmartCombo(), Qt::Key_Return);
        }});
        press(Qt::Key_F5);
    }
    EXPECT_EQ(window->property("DepartmentCode").toInt(), kPawGents);
    EXPECT_EQ(label(1), labelN(1) + " : Gents");
    ASSERT_EQ(grid().Rows(), 3);
    // "Ladies" is the Boot's brand in this report, not its department; the filter is Gents, and
    // 90.00 is the Boot's sale.
    EXPECT_EQ(cell(1, 0), "Ladies");
    EXPECT_EQ(cell(1, PA::ColSaleAmt), "90.00");
}

TEST_F(ProductAnalysisWindow, F5InTheGroupFamilyTakesTheChosenGroupsPath)
{
    clsWindowOpener::Register(QStringLiteral("frmUtilVchType"), [](QWidget* owner) { return new frmUtilVchType(owner); });
    constexpr qint32 footwear = 7851;
    addMaster(footwear, 5, "Footwear", 0);
    // In this family F5 offers item groups instead of departments. The window starts with another
    // code, name and path, so the checks show that the choice replaces both code and path; a path
    // left over would still filter by the old group.
    open("PROD_ANA_SOLE", {{"ItemGroupCode", 7999}, {"ItemGroupName", "Old"}, {"ItemGroupString", "000001007999"}});
    {
        ModalDriver driver({[](QWidget* w) {
            auto* list = qobject_cast<frmUtilVchType*>(w);
            ASSERT_NE(list, nullptr);
            list->txtSmartCombo()->clear();
            QTest::keyClicks(list->txtSmartCombo(), "Footwear");
            QTest::keyClick(list->txtSmartCombo(), Qt::Key_Return);
            QTest::keyClick(list->txtSmartCombo(), Qt::Key_Return);
        }});
        press(Qt::Key_F5);
    }
    EXPECT_EQ(window->property("ItemGroupCode").toInt(), footwear);
    EXPECT_EQ(window->property("ItemGroupString").toString(),
              db().scalar("SELECT CodeString FROM Master WHERE Code = ?", {footwear}).toString());
}

TEST_F(ProductAnalysisWindow, TheViewKeysSwitchColumnsAndWidths)
{
    open("PROD_ANA_DEPT");
    press(Qt::Key_F3, Qt::AltModifier);
    // The widths belong to the columns listed at the same position below. They are compared within
    // 15, so a width that is rounded on its way through the grid still passes.
    const int widths[] = {700, 1000, 800, 1000, 800, 1000};
    const int columns[] = {7, 9, 10, 12, 13, 15};
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(grid().ColWidth(columns[i]), widths[i], 15) << columns[i];
    for (int c : {1, 3, 4, 6})
        EXPECT_TRUE(grid().ColHidden(c)) << c;
    for (int c : {7, 9, 16, 19, 20, 21})
        EXPECT_FALSE(grid().ColHidden(c)) << c;
    // Alt+F3 is a switch: the second press brings back the first view, with column 9 at 1300 and
    // column 19 hidden. F3 is then tried from that view.
    press(Qt::Key_F3, Qt::AltModifier);
    EXPECT_NEAR(grid().ColWidth(9), 1300, 15);
    EXPECT_TRUE(grid().ColHidden(19));
    press(Qt::Key_F3);
    for (int c : {3, 6, 12, 15})
        EXPECT_TRUE(grid().ColHidden(c)) << c;
    for (int c : {2, 5, 7, 8, 11, 14, 16})
        EXPECT_FALSE(grid().ColHidden(c)) << c;
}

// Alt+V with the option "With Qty/Amount" and the print options confirmed previews ProAnal.tmp
// under the title; the options left with Esc keep the earlier file and preview nothing.
TEST_F(ProductAnalysisWindow, AltVPreviewsTheQuantityAndAmountView)
{
    clsWindowOpener::Register(QStringLiteral("frmUtilVchType"), [](QWidget* owner) { return new frmUtilVchType(owner); });
    modPrintingWindows::Register();
    // The page length is set before printing because a length without room is refused.
    company->ConfigGenral()->setLinePerPage(60);
    pawSeedSales();
    open("PROD_ANA_DEPT", {{"DepartmentName", PA::AllEntryText()}});
    QString previewed;
    {
        // Three windows come in this order: the option list, the print options and the preview.
        // Return takes the entry the list opens with, which is option 1, and F12 confirms the
        // print options.
        ModalDriver driver({[](QWidget* w) {
                                auto* list = qobject_cast<frmUtilVchType*>(w);
                                ASSERT_NE(list, nullptr);
                                QTest::keyClick(list->txtSmartCombo(), Qt::Key_Return);
                            },
                            [](QWidget* options) { pressKey(options, Qt::Key_F12); },
                            [&](QWidget* preview) {
                                previewed = preview->property("FileName").toString();
                                pressKey(preview, Qt::Key_Escape);
                            }});
        press(Qt::Key_V, Qt::AltModifier);
    }
    EXPECT_EQ(previewed, "ProAnal.tmp");
    EXPECT_EQ(window->PrintOption(), 1);
    const QString text = clsPrintFile::Decode(fileBytes(programFile("ProAnal.tmp")));
    EXPECT_TRUE(text.contains("Ladies")) << text.toStdString();
    // The closing amounts of 165 and 60 add up to 225, so the total row has reached the file as
    // well.
    EXPECT_TRUE(text.contains("225.00")) << text.toStdString();

    // Known content takes the place of the print just made, so that any writing by the cancelled
    // print would be noticed.
    ASSERT_TRUE(clsPrintFile::WriteWhole(programFile("ProAnal.tmp"), "earlier"));
    {
        ModalDriver driver({[](QWidget* w) { QTest::keyClick(qobject_cast<frmUtilVchType*>(w)->txtSmartCombo(), Qt::Key_Return); },
                            [](QWidget* options) { pressEscTwice(options); }});
        press(Qt::Key_P, Qt::AltModifier);
    }
    EXPECT_EQ(fileBytes(programFile("ProAnal.tmp")), QByteArray("earlier"));
    // modPrintingWindows::Register added these, and TearDown removes only the option list.
    for (const char* name : {"frmPrintPreview", "frmPrintSetting", "frmPrintOptions"})
        clsWindowOpener::Unregister(QString::fromLatin1(name));
}

// F3 then Alt+V "With Total Stock" previews the stock analysis; Alt+F3 then Alt+V previews the
// profit view without asking an option.
TEST_F(ProductAnalysisWindow, EachViewPrintsItsOwnLayout)
{
    clsWindowOpener::Register(QStringLiteral("frmUtilVchType"), [](QWidget* owner) { return new frmUtilVchType(owner); });
    modPrintingWindows::Register();
    company->ConfigGenral()->setLinePerPage(60);
    pawSeedSales();
    open("PROD_ANA_DEPT");
    // Length in characters of the longest printed line that begins with "Gents", or 0 if there is
    // none. A data row spans the columns of its layout, so the length tells which layout was
    // printed.
    const auto widest = [this] {
        int width = 0;
        const QString text = clsPrintFile::Decode(fileBytes(programFile("ProAnal.tmp")));
        for (const QString& line : text.split("\r\n"))
            if (line.startsWith("Gents"))
                width = std::max(width, int(line.size()));
        return width;
    };
    press(Qt::Key_F3);
    QStringList offered;
    {
        ModalDriver driver({[&](QWidget* w) {
                                auto* list = qobject_cast<frmUtilVchType*>(w);
                                ASSERT_NE(list, nullptr);
                                for (int r = 0; r < list->vsfSmartCombo()->Rows(); ++r)
                                    offered << list->vsfSmartCombo()->TextMatrix(r, 0);
                                // Typing the start of the name picks "With Total Stock", which is
                                // option 2, instead of the entry the list opens with.
                                list->txtSmartCombo()->clear();
                                QTest::keyClicks(list->txtSmartCombo(), "With Total");
                                QTest::keyClick(list->txtSmartCombo(), Qt::Key_Return);
                                QTest::keyClick(list->txtSmartCombo(), Qt::Key_Return);
                            },
                            [](QWidget* options) { pressKey(options, Qt::Key_F12); },
                            [](QWidget* preview) { pressKey(preview, Qt::Key_Escape); }});
        press(Qt::Key_V, Qt::AltModifier);
    }
    EXPECT_TRUE(offered.contains("With Opening/Purchase"));
    EXPECT_EQ(window->PrintOption(), 2);
    EXPECT_EQ(widest(), 113);
    // F3 is pressed again to leave the stock view before Alt+F3 turns on the profit view.
    press(Qt::Key_F3);
    press(Qt::Key_F3, Qt::AltModifier);
    {
        // Two steps only: the profit view asks no option, so the first window to come is the print
        // options.
        ModalDriver driver({[](QWidget* options) { pressKey(options, Qt::Key_F12); },
                            [](QWidget* preview) { pressKey(preview, Qt::Key_Escape); }});
        press(Qt::Key_V, Qt::AltModifier);
    }
    EXPECT_EQ(widest(), 133);
}

// A page length of 2 is no reason to refuse: each row ends its page.
TEST_F(ProductAnalysisWindow, APageLengthOfTwoPrintsARowAPage)
{
    modPrintingWindows::Register();
    company->ConfigGenral()->setLinePerPage(2);
    pawSeedSales();
    open("PROD_ANA_DEPT");
    // The profit view prints without the option list, which is not registered in this test.
    press(Qt::Key_F3, Qt::AltModifier);
    MessageScript script;
    {
        ModalDriver driver({[](QWidget* options) { pressKey(options, Qt::Key_F12); },
                            [](QWidget* preview) { pressKey(preview, Qt::Key_Escape); }});
        press(Qt::Key_V, Qt::AltModifier);
    }
    EXPECT_TRUE(script.texts().isEmpty()) << script.texts().join("|").toStdString();
    const QString text = clsPrintFile::Decode(fileBytes(programFile("ProAnal.tmp")));
    // With one row to a page the two departments need more than one page, so the first must
    // announce the second.
    EXPECT_TRUE(text.contains("contd. on page 2 ...")) << text.toStdString();
    for (const char* name : {"frmPrintPreview", "frmPrintSetting", "frmPrintOptions"})
        clsWindowOpener::Unregister(QString::fromLatin1(name));
}

TEST_F(ProductAnalysisWindow, APageLengthWithoutRoomIsRefusedBeforeAnythingIsWritten)
{
    company->ConfigGenral()->setLinePerPage(0);
    pawSeedSales();
    open("PROD_ANA_DEPT");
    ASSERT_TRUE(clsPrintFile::WriteWhole(programFile("ProAnal.tmp"), "earlier"));
    MessageScript script;
    // No window opens at all: the page length is checked before an option or the print options are
    // asked for.
    EXPECT_EQ(pawModalsDuring([&] { press(Qt::Key_P, Qt::AltModifier); }), 0);
    ASSERT_EQ(script.texts().size(), 1);
    EXPECT_TRUE(script.texts()[0].startsWith("The page length of 0 lines")) << script.texts()[0].toStdString();
    // The earlier file is still whole, so the refusal came before the file was opened for writing.
    EXPECT_EQ(fileBytes(programFile("ProAnal.tmp")), QByteArray("earlier"));
}

} // namespace
