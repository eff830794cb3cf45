/*
 * Runs the stock status window against a small books database and checks what a user would see:
 * headings, rows, totals, messages and printed text. The fixture writes masters, openings and
 * stock lines straight into the tables; a test then opens the window with a FormType number that
 * picks the report and reads the result back from its grid and labels. Settings and extra stock
 * have to be in place before the window is opened or reloaded, because that is when the report is
 * built. Keys go to the grid, and whatever answers a modal window is created before the key is
 * sent.
 */
#include "reports/BooksFixture.h"
#include "support/MessageScript.h"
#include "support/ModalDriver.h"
#include "support/WindowsOpened.h"
#include "support/WindowKeys.h"

#include "SmartStatusBar.h"
#include "SmartTextBox.h"
#include "VSFlexGrid.h"
#include "VSFlexGridConstants.h"
#include "clsConfigFeature.h"
#include "clsConfigFeatureInventory.h"
#include "clsConfigInvLabel.h"
#include "clsPrintFile.h"
#include "clsWindowOpener.h"
#include "frmDate.h"
#include "frmUtilVchType.h"
#include "frmDisplayInventorySummary.h"
#include "frmDisplayStockStatus.h"
#include "modPrintingWindows.h"
#include "modReportWindows.h"

#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QTest>
#include <memory>

namespace {

// Codes are grouped by kind of master. A test that adds an item takes the next number, such as
// 7104 for Oak Chair, and a size code ends in its size, so 7406 is size 6.
constexpr qint32 kSswGroupA = 7001;
constexpr qint32 kSswGroupB = 7002;
constexpr qint32 kSswMango = 7101;
constexpr qint32 kSswApple = 7102;
constexpr qint32 kSswKiwi = 7103;
constexpr qint32 kSswUnit = 7201;
constexpr qint32 kSswRed = 7301;
constexpr qint32 kSswBlue = 7302;
constexpr qint32 kSswSize6 = 7406;
constexpr qint32 kSswSize7 = 7407;
constexpr qint32 kSswSize8 = 7408;

// The stock status window on the books company (year from 1 April 2007): the groups "Fruit"
// and "Wood", the items "Mango Shirt" (Fruit, tax 4%, opening 10), "apple Cap" (Fruit, tax
// 12.5%, opening 4 and 6 bought on 30 June) and "Kiwi Sock" (Wood, nothing in stock), shades
// Red and Blue and sizes 6, 7 and 8.
class StockStatusWindow : public BooksTest
{
protected:
    void SetUp() override
    {
        BooksTest::SetUp();
        modReportWindows::Register();
        modPrintingWindows::Register();
        company->ConfigInventory()->setQtyDecimalPlace(0);
        addMaster(kSswUnit, 8, "Pcs", 0);
        addMaster(kSswGroupA, 5, "Fruit", 0);
        addMaster(kSswGroupB, 5, "Wood", 0);
        for (auto [code, name] : {std::pair{kSswRed, "Red"}, {kSswBlue, "Blue"}})
            addMaster(code, 9, name, 0);
        // CM1 of a size holds its place in the size order, while sswItem uses the same column of
        // an item for its unit.
        for (auto [code, order] : {std::pair{kSswSize6, 6}, {kSswSize7, 7}, {kSswSize8, 8}}) {
            addMaster(code, 10, QString::number(order), 0);
            db().execute("UPDATE Master SET CM1 = ? WHERE Code = ?", {order, code});
        }
        sswItem(kSswMango, "Mango Shirt", kSswGroupA, 4);
        sswItem(kSswApple, "apple Cap", kSswGroupA, 12.5);
        sswItem(kSswKiwi, "Kiwi Sock", kSswGroupB, 0);
        // The last argument is the value of the whole opening, not a rate: 10 for 50 and 4 for 20
        // both come to 5 a piece. The 6 bought below also cost 5 each, so the 20 pieces are worth
        // 100.
        sswOpening(kSswMango, 10, 50);
        sswOpening(kSswApple, 4, 20);
        sswStock(1, 2, day(30), {{kSswApple, 6, 5}});
    }
    void TearDown() override
    {
        // The window goes first, while the company and database behind it are still set up; as a
        // member it would otherwise outlive BooksTest::TearDown. The pick list is unregistered
        // after each test, although a single test registers it.
        window.reset();
        clsWindowOpener::Unregister(QStringLiteral("frmUtilVchType"));
        BooksTest::TearDown();
    }
    void sswItem(qint32 code, const QString& name, qint32 group, double tax)
    {
        addMaster(code, 6, name, group);
        db().execute("UPDATE Master SET CM1 = ?, D1 = ? WHERE Code = ?", {kSswUnit, tax, code});
    }
    // Writes an opening for the year 2007, quantity in D1 and value in D15. It carries no shade or
    // size, so it counts in the reports by group and by name but not in those by shade and size.
    void sswOpening(qint32 code, double qty, double value)
    {
        db().execute("INSERT INTO Trans21 (MasterCode, MasterType, S1, S2, D1, D15) VALUES (?, 6, '2007', 'OPBAL', ?, ?)",
                     {code, qty, value});
    }
    // Size and shade are master codes, 0 meaning none. Size stands before shade here, but sswStock
    // binds shade to CM6 and then size to CM7, so keep the two orders apart when changing either.
    struct SswLine
    {
        qint32 item;
        double qty;
        double rate;
        qint32 size = 0;
        qint32 shade = 0;
    };
    // Posts a voucher: one Trans1 header and a Trans2 line per entry, numbered from 1. The sign of
    // the quantity gives the direction and is kept in Value1, while D1 and the amount in D5 use
    // the absolute value: -7 at 9 gives Value1 -7, D1 7 and D5 63. Pass a code the test has not
    // used yet; SetUp takes 1 and sswShadesAndSizes takes 2.
    void sswStock(qint32 code, int type, const QDate& date, const std::vector<SswLine>& lines)
    {
        db().execute("INSERT INTO Trans1 (VchCode, VchType, VchDate, VchNo, AutoVchNo) VALUES (?, ?, ?, ?, ?)",
                     {code, type, date, QString::number(code), code});
        int sr = 0;
        for (const SswLine& l : lines)
            db().execute("INSERT INTO Trans2 (RecType, VchCode, VchType, VchDate, VchNo, SrNumber, MasterCode1, "
                         "MasterCode2, Value1, D1, D2, D5, D6, CM6, CM7) VALUES (2, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?, ?)",
                         {code, type, date, QString::number(code), ++sr, l.item, kCentre, l.qty, std::abs(l.qty),
                          l.rate, std::abs(l.qty) * l.rate, l.shade, l.size});
    }
    // Mango Shirt in Red (size 6: 3, size 7: 2) and Blue (size 6: 1); apple Cap in Red (size
    // 8: 5). The items' openings stay out of the sizes.
    void sswShadesAndSizes()
    {
        sswStock(2, 2, day(1),
                 {{kSswMango, 3, 5, kSswSize6, kSswRed},
                  {kSswMango, 2, 5, kSswSize7, kSswRed},
                  {kSswMango, 1, 5, kSswSize6, kSswBlue},
                  {kSswApple, 5, 5, kSswSize8, kSswRed}});
    }

    // Replaces the last window with a new one, so references from an earlier open() or grid() no
    // longer hold. The properties are set before Show because the report is loaded on opening, and
    // those in "more" come last so that they can override the two defaults. A misspelt name goes
    // unnoticed: setProperty then just adds a dynamic property.
    frmDisplayStockStatus& open(int kind, const QVariantMap& more = {})
    {
        window = std::make_unique<frmDisplayStockStatus>();
        window->setProperty("FormType", kind);
        window->setProperty("EndingDate", QDate(2007, 6, 30));
        for (auto it = more.begin(); it != more.end(); ++it)
            window->setProperty(it.key().toUtf8().constData(), it.value());
        EXPECT_TRUE(WindowKeys::Show(*window));
        QApplication::processEvents();
        return *window;
    }
    VSFlexGrid& grid() const { return *window->Grid(); }
    QString label(int i) const { return window->Label(i)->text(); }
    bool labelShown(int i) const { return window->Label(i)->isVisibleTo(window.get()); }
    // If the key opens a modal window, keyClick returns after that window has closed, so the
    // driver or script that answers it must exist before this call.
    void press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QTest::keyClick(&grid(), key, mods);
        QApplication::processEvents();
    }
    // Hidden columns are skipped here and in shownRows(), yet Select() and TextMatrix() count
    // them. By name, "Qty." is the second heading shown but column 2, since the hidden "Company"
    // lies before it.
    QStringList headings() const
    {
        QStringList out;
        for (int c = 0; c < grid().Cols(); ++c)
            if (!grid().ColHidden(c))
                out << grid().TextMatrix(0, c);
        return out;
    }
    // The rows shown, their shown cells joined by ":".
    QStringList shownRows() const
    {
        QStringList out;
        for (int r = 1; r < grid().Rows(); ++r) {
            if (grid().RowHidden(r))
                continue;
            QStringList cells;
            for (int c = 0; c < grid().Cols(); ++c)
                if (!grid().ColHidden(c))
                    cells << grid().TextMatrix(r, c);
            out << cells.join(':');
        }
        return out;
    }

    // Visibility is tested too, because a closed window can stay among the top-level widgets until
    // it is deleted.
    static int findSummaries()
    {
        int count = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<frmDisplayInventorySummary*>(w) && w->isVisible())
                ++count;
        return count;
    }

    std::unique_ptr<frmDisplayStockStatus> window;
};

TEST_F(StockStatusWindow, TheNameLayoutFollowsTheValuesAndTheCompanies)
{
    struct Case
    {
        bool values;
        bool several;
        int nameWidth;
        QStringList headings;
    };
    // The name column gives up the room the extra columns take, 2000 for "Value" and 1500 for
    // "Company": 5200 becomes 3200, 3700 or, with both, 1700.
    const Case cases[] = {
        {false, false, 5200, {"Item / Group", "Qty.", "Unit"}},
        {true, false, 3200, {"Item / Group", "Qty.", "Unit", "Value"}},
        {false, true, 3700, {"Item / Group", "Company", "Qty.", "Unit"}},
        {true, true, 1700, {"Item / Group", "Company", "Qty.", "Unit", "Value"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("values %1 several %2").arg(c.values).arg(c.several).toStdString());
        // Set before open(), which lays out the columns. A list with a single company is already
        // enough for the "Company" column.
        hub().SelectedCompanies() = c.several ? QStringList{companyFile()} : QStringList();
        open(2, {{"ShowStockValue", c.values ? -1 : 0}});
        // Widths are kept in whole pixels of 15 twips.
        EXPECT_NEAR(grid().ColWidth(0), c.nameWidth, 15);
        EXPECT_EQ(headings(), c.headings);
        EXPECT_EQ(labelShown(3), c.values);
        EXPECT_EQ(label(0), "Stock Status");
        EXPECT_EQ(label(1), "All Items");
        EXPECT_EQ(label(4), "As On : 30-Jun-2007");
        EXPECT_EQ(label(2), "20");
        if (c.values)
            EXPECT_EQ(label(3), "100"); // 10 at 5, 4 at 5 and 6 at 5
    }
}

TEST_F(StockStatusWindow, OpeningKindsTakeTheStockAtTheStartOfTheDayAndSaySo)
{
    struct Case
    {
        int kind;
        QString date;
        QStringList rows;
    };
    // Kinds 1 and 2 count the stock at the end of the day, 3 and 4 at its start; 1 and 3 are by
    // group, 2 and 4 by name. The 6 bought on the report day tell them apart: apple Cap has 10 or
    // 4, Fruit 20 or 14. By name the date line reads the same for both, so the rows alone show the
    // difference.
    const Case cases[] = {
        {2, "As On : 30-Jun-2007", {"apple Cap:10:Pcs", "Mango Shirt:10:Pcs"}},
        {4, "As On : 30-Jun-2007", {"apple Cap:4:Pcs", "Mango Shirt:10:Pcs"}},
        {1, "At the End of : 30-Jun-2007", {"Fruit:20:Units"}},
        {3, "At the Start of : 30-Jun-2007", {"Fruit:14:Units"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        open(c.kind);
        EXPECT_EQ(label(4), c.date);
        QStringList rows = shownRows();
        rows.removeIf([](const QString& r) { return !r.startsWith("Fruit") && !r.contains("Pcs"); });
        EXPECT_EQ(rows, c.rows);
    }
}

TEST_F(StockStatusWindow, AnotherKindOpensTitledAndLoadsNothing)
{
    company->ConfigInventory()->setMaintainItemSplFeature(false);
    company->ConfigInvLabel()->setLabel5("Sole");
    company->ConfigInvLabel()->setLabel6("Shade");
    company->ConfigInvLabel()->setLabel7("Size");
    open(5);
    EXPECT_EQ(label(0), "Stock Status");
    EXPECT_EQ(grid().Rows(), 1);
    EXPECT_EQ(window->findChild<SmartStatusBar*>("SmartStatusBar1")->Message(),
              "F2=>Change Date F3=>ItmGrp  Alt+F3=>TaxRange  F8=>Size F9=>Shade F11=>Sole");
}

TEST_F(StockStatusWindow, AnEmptyGroupReportTotalsZeroAtTheQuantityDecimals)
{
    // Trans21 holds the openings and Trans2 the movements. Both must go, or Fruit would still have
    // stock.
    db().execute("DELETE FROM Trans21");
    db().execute("DELETE FROM Trans2");
    for (int decimals : {0, 3}) {
        company->ConfigInventory()->setQtyDecimalPlace(decimals);
        open(1);
        EXPECT_TRUE(shownRows().isEmpty());
        EXPECT_EQ(label(2), decimals == 0 ? "0" : "0.000");
        EXPECT_EQ(label(4), "At the End of : 30-Jun-2007");
    }
}

TEST_F(StockStatusWindow, ShadeAndSizeRowsKeepEachItemTogetherWithItsTotal)
{
    company->ConfigInvLabel()->setLabel6("Shade");
    company->ConfigInvLabel()->setLabel7("Size");
    sswShadesAndSizes();
    // In this kind the flags do not stand for values: ShowStockValue adds the "Item Total" rows
    // and ShowStockValue2 splits an item by shade. That is why no "Value" heading is expected.
    open(10, {{"ShowStockValue", true}, {"ShowStockValue2", true}, {"ItemName", "-ALL-"}});
    EXPECT_EQ(headings(), (QStringList{"Item Name", "Alias", "Shade", "Size", "Qty."}));
    // A size cell lists size/quantity pairs: "6/3, 7/2" is 3 of size 6 and 2 of size 7, together
    // the 5 of the row. Blue comes before Red by name, though Red has the lower code and was
    // posted first. Mango Shirt totals 6, not 16, as its opening stays out.
    EXPECT_EQ(shownRows(), (QStringList{"apple Cap::Red:8/5:5", "Item Total::::5", "Mango Shirt::Blue:6/1:1",
                                        "::Red:6/3, 7/2:5", "Item Total::::6"}));
    for (int r : {2, 5})
        EXPECT_TRUE(grid().Cell(flexcpFontBold, r, 0).toBool()) << r;
    EXPECT_FALSE(grid().Cell(flexcpFontBold, 1, 0).toBool());
    EXPECT_EQ(label(3), "11");
    // F12 on the names keeps each item's shades and total under it.
    grid().Select(1, 0);
    // The first F12 sorts up, the second down. Mango Shirt's Red row has no name of its own, so
    // sorting row by row would tear it from its item; instead the block of Blue, Red and total
    // moves as a whole.
    press(Qt::Key_F12);
    press(Qt::Key_F12);
    EXPECT_EQ(grid().TextMatrix(1, 0), "Mango Shirt");
    EXPECT_EQ(grid().TextMatrix(3, 0), "Item Total");
    EXPECT_EQ(grid().TextMatrix(4, 0), "apple Cap");
}

TEST_F(StockStatusWindow, SizesAcrossShowAColumnPerSizeWithStockAndTheirTotals)
{
    company->ConfigInvLabel()->setLabel6("Shade");
    company->ConfigInventory()->setQtyDecimalPlace(3);
    sswShadesAndSizes();
    open(12, {{"ShowStockValue2", true}});
    EXPECT_EQ(headings(), (QStringList{"Item Name", "Alias", "Shade", "6", "7", "8", "Total"}));
    // The totals keep the three quantity decimals.
    EXPECT_EQ(shownRows(), (QStringList{"apple Cap::Red:::5.000:5.000", "Mango Shirt::Blue:1.000:::1.000",
                                        "::Red:3.000:2.000::5.000", "Grand Total:::4.000:2.000:5.000:11.000"}));
    EXPECT_TRUE(grid().ColHidden(grid().Cols() - 2)); // "Others" holds nothing
    // A heading click sorts whole items and keeps the totals row last; a reload shows the
    // rows as loaded again with the column kept current.
    QHeaderView* header = grid().horizontalHeader();
    // Section 3 is the column of size 6, and 5 pixels in the click lands inside it. The first
    // click sorts up: apple Cap has nothing in size 6 and comes first, which is the loaded order
    // already. The second sorts down and brings Mango Shirt to the top.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(3) + 5, header->height() / 2));
    QApplication::processEvents();
    EXPECT_EQ(shownRows(), (QStringList{"apple Cap::Red:::5.000:5.000", "Mango Shirt::Blue:1.000:::1.000",
                                        "::Red:3.000:2.000::5.000", "Grand Total:::4.000:2.000:5.000:11.000"}));
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(3) + 5, header->height() / 2));
    QApplication::processEvents();
    EXPECT_EQ(shownRows(), (QStringList{"Mango Shirt::Blue:1.000:::1.000", "::Red:3.000:2.000::5.000",
                                        "apple Cap::Red:::5.000:5.000", "Grand Total:::4.000:2.000:5.000:11.000"}));
    // Here a reload drops the sort and keeps the column, while the report by name repeats an F12
    // sort after a reload.
    window->ReLoadData();
    EXPECT_EQ(grid().TextMatrix(1, 0), "apple Cap");
    EXPECT_EQ(grid().Col(), 3);
    EXPECT_EQ(label(4), "At the End of : 30-Jun-2007");
    open(13, {{"ShowStockValue2", true}});
    EXPECT_EQ(label(4), "As the Start of : 30-Jun-2007");
}

TEST_F(StockStatusWindow, EnterOpensTheSummaryOfTheRowsGroupOrItem)
{
    struct Case
    {
        int kind;
        Qt::KeyboardModifiers mods;
        QString name;
        int formType;
        QDate date;
        bool values;
    };
    // A group opens form type 9 and an item form type 3. Alt asks for values by group but makes no
    // difference by item. An opening report passes 29 June, because the stock at the start of the
    // 30th is the stock at the end of the day before. The invalid date in the last case means that
    // the date is not compared.
    const Case cases[] = {
        {1, Qt::NoModifier, "Fruit", 9, QDate(2007, 6, 30), false},
        {1, Qt::AltModifier, "Fruit", 9, QDate(2007, 6, 30), true},
        {3, Qt::NoModifier, "Fruit", 9, QDate(2007, 6, 29), false},
        {2, Qt::AltModifier, "Mango Shirt", 3, QDate(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        open(c.kind);
        int row = 1;
        while (row < grid().Rows() && grid().TextMatrix(row, 0) != c.name)
            ++row;
        ASSERT_LT(row, grid().Rows());
        grid().Select(row, 0);
        int formType = 0;
        qint32 code = 0;
        QString name;
        QDate date;
        bool values = false;
        {
            // The summary's properties are copied out while it is open, as it may be gone once
            // press() returns. Closing it is what lets press() return.
            ModalDriver driver({[&](QWidget* w) {
                auto* summary = qobject_cast<frmDisplayInventorySummary*>(w);
                ASSERT_NE(summary, nullptr);
                formType = summary->FormType();
                code = summary->ItemCode();
                name = summary->ItemName();
                date = summary->EndingDate();
                values = summary->ShowStockValue();
                summary->close();
            }});
            press(Qt::Key_Return, c.mods);
        }
        EXPECT_EQ(formType, c.formType);
        EXPECT_EQ(name, c.name);
        EXPECT_EQ(code, c.kind == 2 ? kSswMango : kSswGroupA);
        if (c.date.isValid())
            EXPECT_EQ(date, c.date);
        EXPECT_EQ(values, c.values);
        // Back from the summary on the same row.
        EXPECT_EQ(grid().Row(), row);
    }
    // Nothing for the shade and size kinds.
    open(10);
    QWidget* before = QApplication::activeModalWidget();
    press(Qt::Key_Return);
    EXPECT_EQ(QApplication::activeModalWidget(), before);
    EXPECT_EQ(findSummaries(), 0);
}

TEST_F(StockStatusWindow, AltF3KeepsTheItemsOfTheTaxRange)
{
    open(2);
    // frmDate takes the tax range here: box 0 is the lower bound and box 1 the upper.
    ModalDriver driver({[](QWidget* w) {
        auto* range = qobject_cast<frmDate*>(w);
        ASSERT_NE(range, nullptr);
        for (int i : {0, 1}) {
            range->txtSmartText(i)->clear();
            QTest::keyClicks(range->txtSmartText(i), i == 0 ? "0" : "5");
            QTest::keyClick(range->txtSmartText(i), Qt::Key_Return);
        }
    }});
    press(Qt::Key_F3, Qt::AltModifier);
    EXPECT_EQ(window->FromTax(), 0);
    EXPECT_EQ(window->ToTax(), 5);
    // Mango Shirt at 4% lies within 0 to 5 and apple Cap at 12.5% does not. Kiwi Sock at 0% is in
    // the range too, but has no stock to show.
    EXPECT_EQ(shownRows(), QStringList{"Mango Shirt:10:Pcs"});
}

TEST_F(StockStatusWindow, F2TakesANewReportDateAndF3OneItemGroup)
{
    clsWindowOpener::Register(QStringLiteral("frmUtilVchType"), [](QWidget* owner) { return new frmUtilVchType(owner); });
    open(2);
    {
        ModalDriver driver({[](QWidget* w) {
            auto* dates = qobject_cast<frmDate*>(w);
            ASSERT_NE(dates, nullptr);
            dates->txtSmartText(0)->clear();
            QTest::keyClicks(dates->txtSmartText(0), "29-06-2007");
            QTest::keyClick(dates->txtSmartText(0), Qt::Key_Return);
        }});
        press(Qt::Key_F2);
    }
    EXPECT_EQ(window->EndingDate(), QDate(2007, 6, 29));
    EXPECT_EQ(label(4), "As On : 29-Jun-2007");
    EXPECT_EQ(shownRows(), (QStringList{"apple Cap:4:Pcs", "Mango Shirt:10:Pcs"}));
    // Wood has no stock until now, so its report would be empty. The item is added while the
    // window is open and is found because F3 loads the report again.
    sswItem(7104, "Oak Chair", kSswGroupB, 0);
    sswOpening(7104, 2, 10);
    {
        ModalDriver driver({[](QWidget* w) {
            auto* list = qobject_cast<frmUtilVchType*>(w);
            ASSERT_NE(list, nullptr);
            list->txtSmartCombo()->clear();
            QTest::keyClicks(list->txtSmartCombo(), "Wood");
            QTest::keyClick(list->txtSmartCombo(), Qt::Key_Return);
            QTest::keyClick(list->txtSmartCombo(), Qt::Key_Return);
        }});
        press(Qt::Key_F3);
    }
    EXPECT_EQ(window->ItemCode(), kSswGroupB);
    EXPECT_EQ(shownRows(), QStringList{"Oak Chair:2:Pcs"});
}

TEST_F(StockStatusWindow, F12SortsUpThenDownAndAReloadRepeatsIt)
{
    // Brings Mango Shirt from 10 to 3; with both items at 10 a sort by quantity would show
    // nothing. That 3 then comes before 10 also proves a comparison by number, since as text "10"
    // would be first.
    sswStock(3, 9, day(30), {{kSswMango, -7, 9}});
    open(2);
    EXPECT_EQ(shownRows(), (QStringList{"apple Cap:10:Pcs", "Mango Shirt:3:Pcs"}));
    grid().Select(1, 2);
    press(Qt::Key_F12);
    EXPECT_EQ(shownRows(), (QStringList{"Mango Shirt:3:Pcs", "apple Cap:10:Pcs"}));
    press(Qt::Key_F12);
    EXPECT_EQ(shownRows(), (QStringList{"apple Cap:10:Pcs", "Mango Shirt:3:Pcs"}));
    // Mango Shirt now has 23 and belongs first when sorted down, so the reload must have sorted
    // afresh and not kept the old order or gone back to names.
    sswStock(4, 2, day(30), {{kSswMango, 20, 9}});
    window->ReLoadData();
    EXPECT_EQ(shownRows(), (QStringList{"Mango Shirt:23:Pcs", "apple Cap:10:Pcs"}));
    EXPECT_EQ(grid().Col(), 2);
}

TEST_F(StockStatusWindow, ALetterGoesToTheFirstNameStartingWithIt)
{
    open(2);
    grid().Select(1, 0);
    // Starting on apple Cap, M has to move the row. A finds "apple Cap" despite its small letter,
    // and Q matches no name and leaves the row alone.
    press(Qt::Key_M);
    EXPECT_EQ(grid().TextMatrix(grid().Row(), 0), "Mango Shirt");
    press(Qt::Key_A);
    EXPECT_EQ(grid().TextMatrix(grid().Row(), 0), "apple Cap");
    const int row = grid().Row();
    press(Qt::Key_Q);
    EXPECT_EQ(grid().Row(), row);
}

TEST_F(StockStatusWindow, PrintingRefusesAnEmptyReportAndAPageTooShort)
{
    WindowsOpened dialogs({QStringLiteral("frmPrintOptions"), QStringLiteral("frmPrintPreview")});
    open(10);
    // Just the heading row, as neither the openings nor the purchase from SetUp carry a shade or
    // size.
    ASSERT_EQ(grid().Rows(), 1);
    {
        MessageScript script({0, 0});
        press(Qt::Key_V, Qt::AltModifier);
        press(Qt::Key_P, Qt::AltModifier);
        EXPECT_EQ(script.texts(), (QStringList{"No Data For Printing", "No Data For Printing"}));
    }
    sswShadesAndSizes();
    company->ConfigGenral()->setLinePerPage(4);
    open(10);
    {
        MessageScript script({0});
        press(Qt::Key_V, Qt::AltModifier);
        ASSERT_EQ(script.texts().size(), 1);
        EXPECT_TRUE(script.texts()[0].contains("Lines Per Page"));
    }
    EXPECT_TRUE(dialogs.opened.empty());
    EXPECT_FALSE(QFile::exists(programFile("Stock.tmp")));
}

TEST_F(StockStatusWindow, AltVWritesStockTmpWithTheTitleOfTheKindAndPreviewsIt)
{
    // The print options are noted and left to the user, who confirms them with F12; the
    // preview is noted and closed.
    WindowsOpened dialogs({QStringLiteral("frmPrintOptions"), QStringLiteral("frmPrintPreview")});
    // True closes a window once it is noted, false leaves it open. The options must stay open for
    // the F12 sent by the ModalDriver below, which lets the print go on to the preview.
    dialogs.whenShown = [](WindowsOpened::Opened& opened) { return opened.name != QLatin1String("frmPrintOptions"); };
    struct Case
    {
        int kind;
        QString title;
        QString line;
    };
    const Case cases[] = {
        {1, "CLOSING STOCK STATUS - BY GROUP", "Fruit"},
        {4, "OPENING STOCK STATUS - BY NAME", "apple Cap"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // The recorder serves both cases and the names are compared as a full list, so the windows
        // of the first case have to be dropped.
        dialogs.opened.clear();
        open(c.kind);
        {
            ModalDriver driver({[](QWidget* options) { pressKey(options, Qt::Key_F12); }});
            press(Qt::Key_V, Qt::AltModifier);
        }
        ASSERT_EQ(dialogs.names(), (QStringList{"frmPrintOptions", "frmPrintPreview"}));
        EXPECT_EQ(dialogs.opened[0].properties.value("ReportTitle").toString(), c.title);
        EXPECT_EQ(dialogs.opened[1].properties.value("FileName").toString(), "Stock.tmp");
        EXPECT_EQ(dialogs.opened[1].properties.value("WindowCaption").toString(), "Stock Status");
        const QString text = clsPrintFile::Decode(fileBytes(programFile("Stock.tmp")));
        EXPECT_TRUE(text.contains(c.title)) << text.toStdString();
        EXPECT_TRUE(text.contains(c.line)) << text.toStdString();
    }
}

} // namespace
