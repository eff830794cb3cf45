/*
 * Checks the stock summary window on a small stock of its own, from its wording, number format and
 * sorting down to single lines of its printed page. Tests open it with a FormType number that
 * selects the view, work the grid by keys and read back grid, labels and status bar. Print checks
 * go through Stock.tmp, which Alt+V writes: the file is decoded and its lines are searched or
 * compared by position. Modal windows are mostly answered by handlers prepared beforehand, listed
 * in the order in which the windows appear.
 */
#include "reports/BooksFixture.h"
#include "support/MessageScript.h"
#include "support/ModalDriver.h"
#include "support/WindowKeys.h"

#include "SmartStatusBar.h"
#include "VSFlexGrid.h"
#include "clsConfigFeature.h"
#include "clsConfigFeatureInventory.h"
#include "clsConfigInvLabel.h"
#include "clsConstants.h"
#include "clsPrintFile.h"
#include "clsStockValuation.h"
#include "clsWindowOpener.h"
#include "frmDisplayInventorySummary.h"
#include "frmDisplayStockSummary.h"
#include "frmUtilVchType.h"
#include "modPrintingWindows.h"
#include "modReportWindows.h"

#include <QColor>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <memory>
#include <tuple>

namespace {

constexpr qint32 kSstUnit = 7501;
constexpr qint32 kSstFruit = 7511;
constexpr qint32 kSstWood = 7512;
constexpr qint32 kSstMango = 7521;
constexpr qint32 kSstPear = 7522;
constexpr qint32 kSstOak = 7523;

// The stock summary on the books company (year from 1 April 2007): the groups "Fruit" (Mango,
// opening 125,000 at 2; Pear, opening 3) and "Wood" (Oak, opening 7), with the windows the
// program registers at start.
class SstWindow : public BooksTest
{
protected:
    void SetUp() override
    {
        BooksTest::SetUp();
        modReportWindows::Register();
        modPrintingWindows::Register();
        clsWindowOpener::Register(QStringLiteral("frmUtilVchType"),
                                  [](QWidget* owner) { return new frmUtilVchType(owner); });
        company->ConfigInventory()->setQtyDecimalPlace(2);
        company->ConfigInventory()->setMaintainItemSplFeature(false);
        // The window shows these names in its hint for F11, F9 and F8, and the last two also head
        // columns in the shade and size views. The expected texts below repeat them word for word.
        company->ConfigInvLabel()->setLabel5(QStringLiteral("Sole"));
        company->ConfigInvLabel()->setLabel6(QStringLiteral("Colour"));
        company->ConfigInvLabel()->setLabel7(QStringLiteral("Fit"));
        addMaster(kSstUnit, 8, "Pcs", 0);
        addMaster(kSstFruit, 5, "Fruit", 0);
        addMaster(kSstWood, 5, "Wood", 0);
        sstItem(kSstMango, "Mango", kSstFruit, 125000, 250000);
        sstItem(kSstPear, "Pear", kSstFruit, 3, 30);
        sstItem(kSstOak, "Oak", kSstWood, 7, 70);
    }
    void TearDown() override
    {
        // Destroyed before the base fixture is taken down, so that the window does not outlive the
        // company it reports on.
        window.reset();
        clsWindowOpener::Unregister(QStringLiteral("frmUtilVchType"));
        BooksTest::TearDown();
    }
    // Creates an item together with its 2007 opening. The value is for the whole quantity, so
    // 250000 for 125000 pieces is a rate of 2. The openings of 125000, 3 and 7 add up to the
    // 1,25,010.00 expected in the total lines.
    void sstItem(qint32 code, const QString& name, qint32 group, double qty, double value)
    {
        addMaster(code, 6, name, group);
        db().execute("UPDATE Master SET CM1 = ? WHERE Code = ?", {kSstUnit, code});
        db().execute("INSERT INTO Trans21 (MasterCode, MasterType, S1, S2, D1, D15) VALUES (?, 6, '2007', 'OPBAL', ?, ?)",
                     {code, qty, value});
    }
    // The report is loaded on Show, so the properties have to be set before it. EndingDate is
    // first 30 June and is overwritten when "more" names it, as the test of the date lines does
    // with 1 April. The assignment destroys the former window, and with it the grid that earlier
    // references point to.
    frmDisplayStockSummary& open(int kind, const QVariantMap& more = {})
    {
        window = std::make_unique<frmDisplayStockSummary>();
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
    QStringList headings() const
    {
        QStringList out;
        for (int c = 0; c < grid().Cols(); ++c)
            if (!grid().ColHidden(c))
                out << grid().TextMatrix(0, c);
        return out;
    }

    std::unique_ptr<frmDisplayStockSummary> window;
};

TEST_F(SstWindow, ByNameWithValuesTotalsTheClosingStock)
{
    db().execute("DELETE FROM Trans21 WHERE MasterCode <> ?", {kSstMango});
    open(2, {{"ShowStockValue", true}});
    EXPECT_EQ(window->objectName(), "frmDisplayStockSummary");
    EXPECT_EQ(label(0), "Stock Status");
    EXPECT_EQ(label(1), "All Items");
    EXPECT_EQ(label(4), "As On : 30-Jun-2007");
    EXPECT_NEAR(grid().ColWidth(0), 3200, 15);
    EXPECT_EQ(headings(), (QStringList{"Item / Group", "Qty.", "Unit", "Value"}));
    // The total is a quantity even with values on: 1,25,000.00 pieces, not their value of
    // 2,50,000.00. Digits are grouped the Indian way, three first and then in twos.
    EXPECT_EQ(label(3), "Closing Stock  = 1,25,000.00");
    EXPECT_FALSE(window->Label(2)->isVisible());
}

TEST_F(SstWindow, EachViewWordsItsDateLineAndTotal)
{
    struct Case
    {
        int kind;
        QDate ending;
        bool values;
        QString date;
        QString total;
    };
    // Totals are compared by their beginning. That leaves open the value after kind 1 and the
    // quantities of the shade and size kinds 10 and 11, while kinds 1, 3 and 4 must show the full
    // 125,000 + 3 + 7.
    const Case cases[] = {
        {1, QDate(2007, 6, 30), true, "As the End of : 30-Jun-2007", "Total Quantity = 1,25,010.00   Value = "},
        // The opening on 1 April is the stock at the end of 31 March: the year's openings.
        {3, QDate(2007, 4, 1), false, "As the Start of : 01-Apr-2007", "Total Quantity = 1,25,010.00"},
        {4, QDate(2007, 4, 1), false, "As On : 01-Apr-2007", "Total Quantity = 1,25,010.00"},
        {10, QDate(2007, 6, 30), false, "At the End of : 30-Jun-2007", "Total Quantity = "},
        {11, QDate(2007, 6, 30), false, "As the Start of : 30-Jun-2007", "Total Quantity = "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        open(c.kind, {{"EndingDate", c.ending}, {"ShowStockValue", c.values}});
        EXPECT_EQ(label(4), c.date);
        EXPECT_TRUE(label(3).startsWith(c.total)) << label(3).toStdString();
    }
    // The shade and size grid has no alias column, and shows the shade column also without
    // shade detail.
    open(10);
    EXPECT_EQ(headings(), (QStringList{"Item Name", "Colour", "Fit", "Qty."}));
    EXPECT_EQ(grid().ColWidth(2), 1500);
    open(10, {{"ShowStockValue2", true}});
    EXPECT_EQ(headings(), (QStringList{"Item Name", "Colour", "Fit", "Qty."}));
}

TEST_F(SstWindow, NoRowsByGroupWithValuesShowZeroTotals)
{
    db().execute("DELETE FROM Trans21");
    open(1, {{"ShowStockValue", true}});
    // Groups without stock are kept but hidden.
    for (int r = 1; r < grid().Rows(); ++r)
        EXPECT_TRUE(grid().RowHidden(r)) << grid().TextMatrix(r, 0).toStdString();
    EXPECT_EQ(label(3), "Total Quantity = 0.00   Value = 0.00");
}

TEST_F(SstWindow, HintWithoutSpecialFeatures)
{
    open(2);
    // The text is compared exactly, double spaces included, and has no entries for F4 to F7 while
    // the special features are off. With them on, the check covers the beginning up to F5.
    EXPECT_EQ(window->findChild<SmartStatusBar*>()->Message(),
              "F2=>Change Date F3=>ItmGrp  F8=>Fit F9=>Colour F11=>Sole");
    company->ConfigInventory()->setMaintainItemSplFeature(true);
    company->ConfigInvLabel()->setLabel1(QStringLiteral("Dept"));
    open(2);
    EXPECT_TRUE(window->findChild<SmartStatusBar*>()->Message().startsWith(
        "F2=>Change Date F3=>ItmGrp  F4=Dept F5=>"));
}

TEST_F(SstWindow, F3ChoosesAGroupAndItsNameReachesTheHeading)
{
    open(10);
    EXPECT_EQ(label(1), "All Items");
    {
        ModalDriver driver({[](QWidget* w) {
            auto* list = qobject_cast<frmUtilVchType*>(w);
            ASSERT_NE(list, nullptr);
            list->txtSmartCombo()->clear();
            QTest::keyClicks(list->txtSmartCombo(), "Wood");
            QTest::keyClick(list->txtSmartCombo(), Qt::Key_Return);
            QTest::keyClick(list->txtSmartCombo(), Qt::Key_Return);
        }});
        QTest::keyClick(&grid(), Qt::Key_F3);
        QApplication::processEvents();
    }
    // ItemCode and ItemName hold the chosen group after F3, not an item, and the heading line says
    // so.
    EXPECT_EQ(window->ItemCode(), kSstWood);
    EXPECT_EQ(window->ItemName(), "Wood");
    EXPECT_EQ(label(1), "Item Group Name : Wood");
}

// Quantities and values at two decimals whatever the company's quantity decimals, a cell of
// nothing empty; a row is hidden when its quantity shows as nothing, a remainder of sums too.
TEST_F(SstWindow, CellsShowTwoDecimalsAndNothingAsEmpty)
{
    // Three decimals on purpose: a cell that followed the company setting would show 1,234.568 for
    // Nail and fail.
    company->ConfigInventory()->setQtyDecimalPlace(3);
    company->ConfigInventory()->setStockValMethod(clsStockValuation::Fifo);
    sstItem(7524, "Gift", kSstWood, 3, 0);
    // Too small to show at two decimals, so its row is hidden. It stays in the grid all the same,
    // which is why the search by name below still finds it.
    sstItem(7525, "Dust", kSstWood, 0.000000001, 0);
    sstItem(7526, "Nail", kSstWood, 1234.5678, 0);
    db().execute("INSERT INTO Trans2 (RecType, VchCode, VchType, VchDate, SrNumber, MasterCode1, Value1) "
                 "VALUES (2, 991, 9, ?, 1, ?, -12)",
                 {QDate(2007, 6, 2), kSstOak});
    open(2, {{"ShowStockValue", true}});
    struct Case
    {
        const char* name;
        const char* qty;
        const char* value;
        bool hidden;
    };
    // Oak is the opening 7 less the 12 posted above. Its nullptr means that the value is not
    // compared.
    const Case cases[] = {
        {"Mango", "1,25,000.00", "2,50,000.00", false},
        {"Gift", "3.00", "", false},
        {"Nail", "1,234.57", "", false},
        {"Oak", "-5.00", nullptr, false},
        {"Dust", "", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int row = 1;
        while (row < grid().Rows() && grid().TextMatrix(row, 0) != QLatin1String(c.name))
            ++row;
        ASSERT_LT(row, grid().Rows());
        EXPECT_EQ(grid().TextMatrix(row, 2), c.qty);
        if (c.value)
            EXPECT_EQ(grid().TextMatrix(row, 5), c.value);
        EXPECT_EQ(grid().RowHidden(row), c.hidden);
    }
    // 125,000 for Mango, 3 each for Pear and Gift, 1,234.5678 for Nail and -5 for Oak make
    // 126,235.5678. Dust is too small to change the two decimals.
    EXPECT_EQ(label(3), "Closing Stock  = 1,26,235.57");
}

// The heading cell of the current column is red, the one left goes back to the heading
// colour; a column sorted with F12 stays sorted and marked after a reload (Enter and back).
TEST_F(SstWindow, TheHeadingMarksTheCurrentAndTheSortedColumn)
{
    const QColor red(255, 0, 0);
    const QColor heading(190, 170, 244);
    open(2);
    EXPECT_EQ(window->palette().color(QPalette::Window), QColor(236, 233, 216));
    EXPECT_EQ(grid().BackColorSel(), QColor(251, 227, 251));
    grid().Select(1, 0);
    // One step to the right leads from column 0 to 2, because the hidden column 1 is passed over.
    QTest::keyClick(&grid(), Qt::Key_Right);
    ASSERT_EQ(grid().Col(), 2);
    EXPECT_EQ(grid().Cell(flexcpBackColor, 0, 0).value<QColor>(), heading);
    EXPECT_EQ(grid().Cell(flexcpBackColor, 0, 2).value<QColor>(), red);
    QTest::keyClick(&grid(), Qt::Key_F12);
    const auto names = [this] {
        QStringList out;
        for (int r = 1; r < grid().Rows(); ++r)
            out << grid().TextMatrix(r, 0);
        return out;
    };
    // Sorted by amount: 3, 7 and 125,000. As text, "1,25,000.00" would come before "3.00" and put
    // Mango first.
    const QStringList ascending{"Pear", "Oak", "Mango"};
    EXPECT_EQ(names(), ascending);
    {
        // Enter opens the summary of the row and Escape leaves it. The order must still run upward
        // afterwards: the reload repeats the sort and does not turn it round, as a second F12
        // would.
        ModalDriver driver({[](QWidget* summary) { pressKey(summary, Qt::Key_Escape); }});
        QTest::keyClick(&grid(), Qt::Key_Return);
        QApplication::processEvents();
    }
    EXPECT_EQ(names(), ascending);
    EXPECT_EQ(grid().Col(), 2);
    EXPECT_EQ(grid().Cell(flexcpBackColor, 0, 2).value<QColor>(), red);
}

// Without special features F4 to F7 open nothing; Shift+F3 opens nothing either.
TEST_F(SstWindow, ClassificationKeysWaitForSpecialFeatures)
{
    open(2);
    // A pick list, should one open, is noted and closed.
    int lists = 0;
    // A timer is used because the expected result is that nothing opens. A modal list runs its own
    // event loop, in which the timer still fires, and closing the list lets keyClick return. A
    // closed list is no longer visible, so the next tick does not count it again.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&lists] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<frmUtilVchType*>(w) && w->isVisible()) {
                ++lists;
                w->close();
            }
    });
    watch.start(20);
    for (Qt::Key key : {Qt::Key_F4, Qt::Key_F5, Qt::Key_F6, Qt::Key_F7})
        QTest::keyClick(&grid(), key);
    QTest::keyClick(&grid(), Qt::Key_F3, Qt::ShiftModifier);
    // Leaves room for about three ticks, so that a list opening late is counted too. The wait must
    // stay longer than the timer's interval.
    QTest::qWait(60);
    EXPECT_EQ(lists, 0);
    // With the features kept, F4 asks for a department.
    company->ConfigInventory()->setMaintainItemSplFeature(true);
    // The window is not opened again after the change, so the setting has to take effect at the
    // key press.
    QTest::keyClick(&grid(), Qt::Key_F4);
    QTest::qWait(60);
    EXPECT_EQ(lists, 1);
}

// The value layout: hidden rows neither printed nor numbered apart (serials are grid rows), 96
// columns at 12 characters an inch.
TEST_F(SstWindow, TheValuePrintNumbersShownRowsByGridRow)
{
    constexpr qint32 nut = 7524;
    sstItem(nut, "Nut", kSstWood, 5, 50);
    // Takes Nut from 5 to 0, which hides its row 2 between Mango and Oak.
    db().execute("INSERT INTO Trans2 (RecType, VchCode, VchType, VchDate, SrNumber, MasterCode1, Value1) "
                 "VALUES (2, 991, 9, ?, 1, ?, -5)",
                 {QDate(2007, 6, 2), nut});
    open(2, {{"ShowStockValue", true}});
    ASSERT_EQ(grid().TextMatrix(2, 0), "Nut");
    ASSERT_TRUE(grid().RowHidden(2));
    {
        // The first handler confirms the print options with F12, the second closes the preview.
        // Both run before keyClick returns, so Stock.tmp is written by the time it is read.
        ModalDriver driver({[](QWidget* options) { pressKey(options, Qt::Key_F12); },
                            [](QWidget* preview) { pressKey(preview, Qt::Key_Escape); }});
        QTest::keyClick(&grid(), Qt::Key_V, Qt::AltModifier);
        QApplication::processEvents();
    }
    const QString text = clsPrintFile::Decode(fileBytes(programFile("Stock.tmp")));
    QStringList serials;
    // A printed row has a serial of three places, a dot and a blank: in "  1. Mango" the dot is at
    // index 3 and the name starts at 5. The length test guards line[3]. Serial 2 is missing
    // because it belongs to the hidden Nut.
    for (const QString& line : text.split("\r\n"))
        if (line.size() > 4 && line[3] == QLatin1Char('.'))
            serials << line.left(4).trimmed() + line.mid(5, 6).trimmed();
    EXPECT_EQ(serials, (QStringList{"1.Mango", "3.Oak", "4.Pear"}));
    QStringList lines = text.split("\r\n");
    ASSERT_GE(lines.size(), 3);
    // The closing rule is expected third from the end, followed by the code that ends the 12
    // pitch. 96 characters at 12 to the inch take 8 inches, as 80 do at 10.
    EXPECT_EQ(lines[lines.size() - 3], QString(96, '=') + clsPrintFile::Code(hub().Constants().P_CPI12_OFF()));
}

// By shade and size with item totals: an "Item Total" after each item, and the print in 80
// columns without the alias the summary does not show.
TEST_F(SstWindow, ShadeAndSizeTotalsEachItemAndPrintsNarrow)
{
    constexpr qint32 red = 7531, size6 = 7541;
    addMaster(red, 9, "Red", 0);
    addMaster(size6, 10, "6", 0);
    db().execute("UPDATE Master SET CM1 = 6 WHERE Code = ?", {size6});
    // Pear gets no stock with a size and so has no row. The openings stay out as well, which makes
    // the total 4 + 2 = 6.
    for (auto [vch, item, qty] : {std::tuple{992, kSstMango, 4.0}, std::tuple{993, kSstOak, 2.0}})
        db().execute("INSERT INTO Trans2 (RecType, VchCode, VchType, VchDate, SrNumber, MasterCode1, MasterCode2, "
                     "Value1, CM6, CM7) VALUES (2, ?, 2, ?, 1, ?, ?, ?, ?, ?)",
                     {vch, QDate(2007, 6, 2), item, kCentre, qty, red, size6});
    open(10, {{"ShowStockValue", true}});
    QStringList names;
    for (int r = 1; r < grid().Rows(); ++r)
        names << grid().TextMatrix(r, 0);
    EXPECT_EQ(names, (QStringList{"Mango", "Item Total", "Oak", "Item Total"}));
    EXPECT_EQ(label(3), "Total Quantity = 6.00");
    {
        ModalDriver driver({[](QWidget* options) { pressKey(options, Qt::Key_F12); },
                            [](QWidget* preview) { pressKey(preview, Qt::Key_Escape); }});
        QTest::keyClick(&grid(), Qt::Key_V, Qt::AltModifier);
        QApplication::processEvents();
    }
    const QString text = clsPrintFile::Decode(fileBytes(programFile("Stock.tmp")));
    EXPECT_TRUE(text.contains("S T O C K  S T A T U S")) << text.toStdString();
    EXPECT_FALSE(text.contains("CLOSING STOCK STATUS - BY SHADE/SIZE")) << text.toStdString();
    // A rule of 96 dashes would also contain one of 80, so it takes both checks to fix the width.
    EXPECT_TRUE(text.contains(QString(80, '-')));
    EXPECT_FALSE(text.contains(QString(96, '-')));
    EXPECT_FALSE(text.contains("Alias"));
}

// The shade and size print of the summary: its own page head on every page, one line count
// for it, serial numbers by the shade cell and no pitch codes.
TEST_F(SstWindow, ShadeAndSizePagesCarryTheSummarysHeadAndCountIt)
{
    constexpr qint32 red = 7531, blue = 7532, size6 = 7541;
    addMaster(red, 9, "Red", 0);
    addMaster(blue, 9, "Blue", 0);
    addMaster(size6, 10, "6", 0);
    db().execute("UPDATE Master SET CM1 = 6 WHERE Code = ?", {size6});
    int vch = 990;
    // Six vouchers of one piece each, coded 991 to 996. Every item gets a Red and a Blue row, and
    // with its total that makes 9 rows, more than the 6 that fit on page 1.
    for (qint32 item : {kSstMango, kSstPear, kSstOak})
        for (qint32 shade : {red, blue})
            db().execute("INSERT INTO Trans2 (RecType, VchCode, VchType, VchDate, SrNumber, MasterCode1, MasterCode2, "
                         "Value1, CM6, CM7) VALUES (2, ?, 2, ?, 1, ?, ?, 1, ?, ?)",
                         {++vch, QDate(2007, 6, 2), item, kCentre, shade, size6});
    company->ConfigGenral()->setLinePerPage(20);
    // Opens the view again with the given flags, prints it and returns the decoded text. Each call
    // writes the same Stock.tmp, so the file is read before the next one. The driver has to live
    // until keyClick returns.
    const auto print = [&](const QVariantMap& more) {
        open(10, more);
        ModalDriver driver({[](QWidget* options) { pressKey(options, Qt::Key_F12); },
                            [](QWidget* preview) { pressKey(preview, Qt::Key_Escape); }});
        QTest::keyClick(&grid(), Qt::Key_V, Qt::AltModifier);
        QApplication::processEvents();
        return clsPrintFile::Decode(fileBytes(programFile("Stock.tmp")));
    };
    const QString boldOn = clsPrintFile::Code(hub().Constants().P_FONT_BOLD_ON());
    const QString boldOff = clsPrintFile::Code(hub().Constants().P_FONT_BOLD_OFF());
    const QString title = clsPrintFile::CPad(boldOn + clsPrintFile::Code(hub().Constants().P_FONT_UNDERLINE_ON()) +
                                                 "S T O C K  S T A T U S" +
                                                 clsPrintFile::Code(hub().Constants().P_FONT_UNDERLINE_OFF()) + boldOff,
                                             88);
    // Two halves of 40 fill the 80 columns. The print gives the month in digits, while the label
    // on screen says 30-Jun-2007.
    const auto datePage = [&](int page) {
        return clsPrintFile::RPad(boldOn + "At the End of : 30-06-2007" + boldOff, 40) +
               clsPrintFile::LPad("Page No : " + QString::number(page), 40);
    };

    const QString text = print({{"ShowStockValue", true}, {"ShowStockValue2", true}});
    EXPECT_FALSE(text.contains("CLOSING STOCK STATUS")) << text.toStdString();
    EXPECT_FALSE(text.contains(clsPrintFile::Code(hub().Constants().P_CPI12_OFF()))) << text.toStdString();
    const QStringList lines = text.split("\r\n");
    const int head = int(lines.indexOf(title));
    ASSERT_GT(head, 0) << text.toStdString();
    EXPECT_EQ(lines[head - 1], "");
    EXPECT_EQ(lines[head + 1], "");
    EXPECT_EQ(lines[head + 2], datePage(1));
    EXPECT_TRUE(lines[head + 4].contains("Colour")) << lines[head + 4].toStdString();
    // The rows of page 1 up to its end: 16 lines less the header and the page head's 7.
    QStringList page1;
    for (int i = head + 6; i < lines.size() && !lines[i].contains("contd. on page"); ++i)
        page1 << lines[i];
    // The company line counts 2 and the empty line under it 1: 20 - 4 - 3 - 7 leaves 6 rows.
    EXPECT_EQ(page1.size(), 6) << text.toStdString();
    ASSERT_GE(page1.size(), 3);
    // Mango's Blue and Red rows take the serials 1 and 2. Its total has no shade and therefore no
    // number, just blanks in that place.
    EXPECT_TRUE(page1[0].startsWith("  1. Mango")) << page1[0].toStdString();
    EXPECT_TRUE(page1[1].startsWith("  2.")) << page1[1].toStdString();
    EXPECT_TRUE(page1[2].startsWith(boldOn + "     Item Total")) << page1[2].toStdString();
    // With a regular expression indexOf wants the entire line to match, so the closing ".*" allows
    // for anything after the dots. Page 2 then starts with the date line, without the title.
    const int contd = int(lines.indexOf(QRegularExpression("^ *contd\\. on page 2 \\.\\.\\..*")));
    ASSERT_GT(contd, head);
    EXPECT_EQ(lines[contd + 1], "");
    EXPECT_EQ(lines[contd + 2], datePage(2));

    // Without shade detail every row is numbered, the item totals too.
    const QString plain = print({{"ShowStockValue", true}});
    QStringList serials;
    // The heading "SNo." also has its dot at index 3 and is left out by name. Ten characters are
    // read from index 5 because "Item Total" is that long, hence the minimum length.
    for (const QString& line : plain.split("\r\n"))
        if (line.size() > 15 && line[3] == QLatin1Char('.') && !line.startsWith("SNo."))
            serials << line.left(4).trimmed() + line.mid(5, 10).trimmed();
    EXPECT_EQ(serials, (QStringList{"1.Mango", "2.Item Total", "3.Oak", "4.Item Total", "5.Pear", "6.Item Total"}));
    EXPECT_TRUE(plain.contains("Grand Total" + boldOn + clsPrintFile::LPad("6.00", 15))) << plain.toStdString();
}

// Opened by name as an opener would: F3 a group, Enter on an item to its summary and back,
// Alt+V writes Stock.tmp with the group's items and the grand total.
TEST_F(SstWindow, OpenedByNameFiltersDrillsAndPreviews)
{
    QStringList seen;
    QString printed;
    // The handlers stand in the order in which the windows open: summary, pick list for F3, item
    // summary for Enter, print options, preview. The first is still running while the others do
    // their work, as each keyClick in it waits for the window it opened. Moving a key press
    // therefore means moving its handler as well. The close() at its end lets Open() below return.
    ModalDriver driver(
        {[&](QWidget* w) {
             auto* summary = qobject_cast<frmDisplayStockSummary*>(w);
             ASSERT_NE(summary, nullptr);
             QTest::keyClick(summary->Grid(), Qt::Key_F3);
             QApplication::processEvents();
             seen << QString::number(summary->ItemCode());
             // Row 1 of the filtered grid is Mango, the first name in Fruit.
             summary->Grid()->setRow(1);
             QTest::keyClick(summary->Grid(), Qt::Key_Return);
             QApplication::processEvents();
             QTest::keyClick(summary->Grid(), Qt::Key_V, Qt::AltModifier);
             printed = clsPrintFile::Decode(fileBytes(programFile("Stock.tmp")));
             w->close();
         },
         [](QWidget* w) {
             auto* list = qobject_cast<frmUtilVchType*>(w);
             ASSERT_NE(list, nullptr);
             list->txtSmartCombo()->clear();
             QTest::keyClicks(list->txtSmartCombo(), "Fruit");
             QTest::keyClick(list->txtSmartCombo(), Qt::Key_Return);
             QTest::keyClick(list->txtSmartCombo(), Qt::Key_Return);
         },
         [&](QWidget* w) {
             auto* inventory = qobject_cast<frmDisplayInventorySummary*>(w);
             ASSERT_NE(inventory, nullptr);
             seen << inventory->property("ItemName").toString();
             w->close();
         },
         [](QWidget* options) { pressKey(options, Qt::Key_F12); },
         [](QWidget* preview) { pressKey(preview, Qt::Key_Escape); }});
    clsWindowOpener::PropertyList properties{{QStringLiteral("FormType"), 2},
                                             {QStringLiteral("EndingDate"), QDate(2007, 6, 30)}};
    ASSERT_TRUE(clsWindowOpener::Open(QStringLiteral("frmDisplayStockSummary"), properties, nullptr));
    // Two handlers add to this list, so its order also shows that the group was chosen before the
    // item was opened.
    EXPECT_EQ(seen, (QStringList{QString::number(kSstFruit), "Mango"}));
    EXPECT_TRUE(printed.contains("CLOSING STOCK STATUS - BY NAME")) << printed.toStdString();
    EXPECT_TRUE(printed.contains("Mango"));
    EXPECT_TRUE(printed.contains("Pear"));
    EXPECT_FALSE(printed.contains("Oak"));
    EXPECT_TRUE(printed.contains("Grand Total"));
}

} // namespace
