/*
 * Drives the inventory books window by properties, keys and heading clicks, then compares its
 * grid, labels, messages and database rows with figures worked out by hand. A test writes vouchers
 * with the fixture's ivbVoucher, calls open() with the number of a book, and reads back through
 * grid(), label() and the column helpers. It holds one window at a time, which open() replaces, so
 * vouchers and company settings are put in place before open(). A modal window blocks the key
 * press that brings it up, so whatever answers it is set up before the key is sent.
 */
#include "../InvBooksFixture.h"
#include "GridMouse.h"
#include "MessageScript.h"
#include "ModalDriver.h"
#include "SmartStatusBar.h"
#include "WindowKeys.h"
#include "WindowsOpened.h"

#include "clsConfigFeatureInventory.h"
#include "clsConfigInvLabel.h"
#include "clsWindowOpener.h"
#include "frmDisplayInventoryBooks.h"
#include "frmUtilitySaveFile.h"
#include "modRecordEvents.h"
#include "modReportWindows.h"
#include "ui/VSFlexGrid.h"
#include "ui/VSFlexGridModel.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QPushButton>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <memory>

namespace {

// The inventory books window on the inventory books company (year from 1 April 2007).
class InventoryBooksWindow : public InvBooksTest
{
protected:
    // The window goes first, while the company and database of the base fixture still stand. Left
    // to the member's own destructor, it would outlive the base TearDown.
    void TearDown() override
    {
        window.reset();
        InvBooksTest::TearDown();
    }
    // Made and given its properties by name, as the window opener does, and shown.
    frmDisplayInventoryBooks& open(int formType, const QVariantMap& more = {}, const QDate& from = day(1),
                                   const QDate& to = day(30))
    {
        // Create runs before reset drops the earlier window, so both exist for a moment. A
        // reference kept from an earlier open() or grid() dangles after this.
        window.reset(static_cast<frmDisplayInventoryBooks*>(frmDisplayInventoryBooks::Create(nullptr)));
        window->setProperty("FormType", formType);
        window->setProperty("StartingDate", from);
        window->setProperty("EndingDate", to);
        // These come after the three fixed properties, so a StartingDate given in more would
        // override the argument. A key has to match a declared property: for an unknown name Qt
        // only adds a dynamic property.
        for (auto it = more.begin(); it != more.end(); ++it)
            window->setProperty(it.key().toLatin1().constData(), it.value());
        // A failed show is reported and the window is still returned: a fatal ASSERT works only in
        // a function returning void.
        EXPECT_TRUE(WindowKeys::Show(*window));
        return *window;
    }
    VSFlexGrid& grid() const { return *window->Grid(); }
    // Label 6 is looked up by its object name, the others through Label(). A missing label reads
    // "(none)", so the comparison fails with a readable text instead of a null pointer being
    // followed.
    QString label(int i) const
    {
        QLabel* l = i == 6 ? window->findChild<QLabel*>("lblLabel_6") : window->Label(i);
        return l ? l->text() : QStringLiteral("(none)");
    }
    // A negative row leaves the cursor where it is, and col is then ignored; tests use this to
    // repeat a key on the same cell. Events are processed before returning, so work the key has
    // queued is done when the checks run.
    void press(int row, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, int col = 0)
    {
        if (row >= 0)
            grid().Select(row, col);
        grid().setFocus();
        QTest::keyClick(&grid(), key, modifiers);
        QApplication::processEvents();
    }
    // Starts under the heading row and takes in hidden rows and, where the book has one, the
    // totals row. Tests cut the list with mid() when the totals text is of no interest.
    QStringList column(int col) const
    {
        QStringList out;
        for (int r = 1; r < grid().Rows(); ++r)
            out << grid().TextMatrix(r, col);
        return out;
    }
    // Needed for the condensed book and the group filter, where rows may stay in the grid but be
    // hidden; column() would list those too.
    QStringList visibleColumn(int col) const
    {
        QStringList out;
        for (int r = 1; r < grid().Rows(); ++r)
            if (!grid().RowHidden(r))
                out << grid().TextMatrix(r, col);
        return out;
    }
    QString helpLine() const
    {
        auto* bar = window->findChild<SmartStatusBar*>("SmartStatusBar1");
        return bar ? bar->Message() : QString();
    }
    // A sale of two items and a purchase of one.
    void ivwThreeVouchers()
    {
        // Quantity times rate gives the amounts the tests expect: 5 x 10 = 50 for the purchase, 2
        // x 20 = 40 and 1 x 30 = 30 for the two lines of voucher 2, and 1 x 25 = 25 for voucher 3.
        // The sales alone come to 95, all three vouchers to 145. Outgoing lines carry a negative
        // value1 and a positive d1.
        ivbVoucher(1, 2, day(5), {{.value1 = 5, .d1 = 5, .rate = 10}});
        ivbVoucher(2, 9, day(7), {{.value1 = -2, .d1 = 2, .rate = 20, .srNumber = 1},
                                  {.item = kIvbCap, .value1 = -1, .d1 = 1, .rate = 30, .srNumber = 2}});
        ivbVoucher(3, 9, day(8), {{.value1 = -1, .d1 = 1, .rate = 25}});
    }

    // Null until the first open(), so grid(), label() and press() may only be called after it.
    std::unique_ptr<frmDisplayInventoryBooks> window;
};

TEST_F(InventoryBooksWindow, EveryInventoryBookKeyOpensItsBookThroughTheOpener)
{
    modReportWindows::Register();
    ivwThreeVouchers();
    // For type 4 the ItemName property carries the name of the centre, which is why its heading
    // reads "Material Center : Shirt" although the same properties are passed for each book.
    const struct
    {
        int type;
        QString caption;
        QString title;
        QString heading;
    } cases[] = {
        {1, "Inventory Day Book", "Inventory Day Book", "From 01-Apr-2007 to 31-Mar-2008"},
        {2, "Stock Ledger - From 01-Apr-2007 to 31-Mar-2008", "Stock Ledger", "Item Name : Shirt"},
        {3, "Item Material Center Ledger - From 01-Apr-2007 to 31-Mar-2008", "Item Material Center Ledger",
         "Item Name : Shirt"},
        {4, "Material Center Register", "Material Center Register", "Material Center : Shirt"},
        {12, "Production Register", "Production Register", "From 01-Apr-2007 to 31-Mar-2008"},
        {15, "Sales Order Register", "Sales Order Register", "From 01-Apr-2007 to 31-Mar-2008"},
        {16, "Purchase Order Register", "Purchase Order Register", "From 01-Apr-2007 to 31-Mar-2008"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        QString caption, title, heading, message;
        // Queued before Open, which blocks while the window is modal; the lambda then runs inside
        // that event loop, copies the texts and closes the window so that Open can return. If
        // another window were active, the texts would stay empty and the comparisons below would
        // fail.
        QTimer::singleShot(0, [&] {
            auto* w = qobject_cast<frmDisplayInventoryBooks*>(QApplication::activeModalWidget());
            if (!w)
                return;
            caption = w->windowTitle();
            title = w->Label(0)->text();
            heading = w->Label(1)->text();
            // isVisibleTo asks whether the line itself has been hidden within w, whatever the
            // state of w on the screen. A hidden line counts as no message.
            message = w->MessageLine()->isVisibleTo(w) ? w->MessageLine()->text() : QString();
            w->close();
        });
        // As the report options screen gives them: the code as text, the dates as the
        // company's day-first text.
        QVariantMap properties{{"FormType", c.type},
                               {"ItemName", "Shirt"},
                               {"ItemCode", QString::number(kIvbShirt)},
                               {"StartingDate", "01/04/2007"},
                               {"EndingDate", "31/03/2008"}};
        EXPECT_TRUE(clsWindowOpener::Open("frmDisplayInventoryBooks", properties, nullptr));
        EXPECT_EQ(caption, c.caption);
        EXPECT_EQ(title, c.title);
        EXPECT_EQ(heading, c.heading);
        EXPECT_TRUE(message.isEmpty());
    }
    // The opener is used through static functions, so the registration would otherwise last beyond
    // this test.
    clsWindowOpener::Unregister("frmDisplayInventoryBooks");
}

// The totals row is the rows' sums: the texts of the rows no one scrolls to are not made for it.
TEST_F(InventoryBooksWindow, ALongRegistersTotalsLeaveTheTextsOfRowsNotShownUnmade)
{
    std::vector<IvbLine> lines;
    for (int n = 1; n <= 200; ++n)
        lines.push_back({.value1 = -1, .d1 = 1, .rate = 10, .srNumber = n});
    ivbVoucher(1, 9, day(5), lines);
    open(5);
    // One heading, 200 lines and the totals make 202 rows, with the totals at index 201. The check
    // is fatal because the lines below read rows by fixed index.
    ASSERT_EQ(grid().Rows(), 202);
    // A lazy row has not had its texts made yet. Row 200 lies far below the visible part, so it
    // shows that adding up 200 x 1 and 200 x 10 did not go through the cell texts.
    EXPECT_TRUE(grid().gridModel()->row(200).lazy);
    EXPECT_EQ(grid().TextMatrix(201, 4).trimmed(), "200.00");
    EXPECT_EQ(grid().TextMatrix(201, 7).trimmed(), "2,000.00");
    EXPECT_EQ(label(3), "200.00");
}

TEST_F(InventoryBooksWindow, AnEmptyBookOrABookWithoutALayoutRefusesToPrint)
{
    // Type 1 is tried with no vouchers, type 12 with vouchers it has no layout for. Both give the
    // same pair of refusals, and the wording depends on the key: Alt+P and Alt+V each have their
    // own.
    const struct
    {
        int type;
        bool rows;
        Qt::Key key;
        QString text;
    } cases[] = {{1, false, Qt::Key_P, "No Data Found for Print"},
                 {1, false, Qt::Key_V, "No Data For Printing"},
                 {12, true, Qt::Key_P, "No Data Found for Print"},
                 {12, true, Qt::Key_V, "No Data For Printing"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        // The cases share one database, and ivwThreeVouchers writes the voucher codes 1 to 3 on
        // each call, so the tables are emptied before every round.
        db().execute("DELETE FROM Trans2");
        db().execute("DELETE FROM Trans1");
        if (c.rows)
            ivwThreeVouchers();
        open(c.type);
        // Made after open(), so that only messages caused by the key are collected.
        MessageScript messages;
        press(-1, c.key, Qt::AltModifier);
        EXPECT_EQ(messages.texts(), QStringList{c.text});
        EXPECT_FALSE(QFile::exists(QDir(qEnvironmentVariable("DOVRANE_HOME")).filePath("InvBook.tmp")));
    }
}

TEST_F(InventoryBooksWindow, DayBookRowsTotalsAndHint)
{
    company->ConfigInventory()->setQtyDecimalPlace(3);
    ivwThreeVouchers();
    open(1);
    EXPECT_EQ(helpLine(),
              "Alt+F1=>Detail/Cond.  F2=>Date  F4=>ChangeVch  Alt+F2=>Period  Alt+A=>AddNew  Alt+D=>Delete");
    // Four voucher lines between the heading and the totals. The second line of voucher 2 leaves
    // its date blank, yet column 10 still carries the voucher on it: 1, 2, 2, 3. The totals add up
    // as 5 + 2 + 1 + 1 = 9 and 50 + 40 + 30 + 25 = 145.
    ASSERT_EQ(grid().Rows(), 6);
    EXPECT_EQ(column(0).mid(0, 4), (QStringList{"05-06-2007", "07-06-2007", "", "08-06-2007"}));
    EXPECT_EQ(column(1).mid(0, 2), (QStringList{"Purc", "Sale"}));
    EXPECT_EQ(column(4).mid(0, 4), (QStringList{"Shirt", "Shirt", "Cap", "Shirt"}));
    EXPECT_EQ(column(5), (QStringList{"5.000", "2.000", "1.000", "1.000", "9.000"}));
    EXPECT_EQ(column(8), (QStringList{"50.00", "40.00", "30.00", "25.00", "145.00"}));
    EXPECT_EQ(column(10).mid(0, 4), (QStringList{"1", "2", "2", "3"}));
}

TEST_F(InventoryBooksWindow, LedgerShowsRunningBalanceLabelsAndTheLastVouchersNarration)
{
    company->ConfigInventory()->setQtyDecimalPlace(3);
    company->ConfigInvLabel()->setApply6(true);
    company->ConfigInvLabel()->setApply7(true);
    // day(1, 5) is 1 May, ahead of the June period that open() sets by default, so these 4 pieces
    // enter the opening balance and get no row.
    ivbVoucher(9, 2, day(1, 5), {{.value1 = 4}});  // before the period
    ivbVoucher(1, 2, day(5), {{.value1 = 5}}, "first voucher");
    ivbVoucher(2, 9, day(7), {{.value1 = -2}, {.value1 = -1, .srNumber = 2}}, "last voucher");
    open(2, {{"ItemCode", kIvbShirt}, {"ItemName", "Shirt"}});
    // Widths are kept in whole pixels of 15 twips. 2700 and 1200 divide evenly, so they can be
    // compared exactly.
    EXPECT_EQ(grid().ColWidth(3), 2700);
    EXPECT_EQ(grid().ColWidth(6), 1200);
    EXPECT_EQ(grid().ColWidth(7), 1200);
    EXPECT_FALSE(grid().ColHidden(4));
    EXPECT_TRUE(grid().ColHidden(8));
    // A ledger has no totals row: three lines and the heading make four. The sums stand in labels
    // 5 (in) and 6 (out).
    ASSERT_EQ(grid().Rows(), 4);
    EXPECT_EQ(column(6), (QStringList{"5.000", "", ""}));
    EXPECT_EQ(column(7), (QStringList{"", "2.000", "1.000"}));
    // The balance starts from the opening 4 and runs 4 + 5 = 9, 9 - 2 = 7, 7 - 1 = 6; the last one
    // is also the closing balance.
    EXPECT_EQ(column(8), (QStringList{"9.000", "7.000", "6.000"}));
    // A narration stands on the last line of its voucher, so the first of the two lines of voucher
    // 2 is blank.
    EXPECT_EQ(column(12), (QStringList{"first voucher", "", "last voucher"}));
    EXPECT_EQ(label(2), "Opening Balance = 4.000");
    EXPECT_EQ(label(3), "Closing Balance  = 6.000");
    EXPECT_EQ(label(5), "5.000");
    EXPECT_EQ(label(6), "3.000");
}

TEST_F(InventoryBooksWindow, EmptyRegistersShowTheirTotalLines)
{
    open(5);
    // Only the heading is left: without lines no totals row is added, and the zeros appear in the
    // labels alone.
    EXPECT_EQ(grid().Rows(), 1);
    EXPECT_EQ(label(3), "0.00");
    EXPECT_EQ(label(5), "0.00");
    open(4, {{"ItemCode", kCentre}, {"ItemName", "Centre A"}});
    // In the register of a centre these labels hold captions, not figures.
    EXPECT_EQ(label(5), "Qty In");
    EXPECT_EQ(label(6), "Qty Out");
    EXPECT_EQ(label(3), "Amount");
    open(11);
    EXPECT_EQ(label(5), "0.00");
}

TEST_F(InventoryBooksWindow, QuantityTotalsUnderARegisterAndATransferShowTheQuantityDecimals)
{
    company->ConfigInventory()->setQtyDecimalPlace(3);
    ivbVoucher(1, 9, day(5),
               {{.value1 = -1.25, .d1 = 1.25}, {.item = kIvbCap, .value1 = -1.222, .d1 = 1.222, .srNumber = 2}});
    open(5);
    // 1.25 + 1.222 = 2.472. Three decimals tell the setting apart from the usual two, which would
    // give 2.47.
    EXPECT_EQ(label(3), "2.472");
    EXPECT_EQ(grid().TextMatrix(grid().Rows() - 1, 4).trimmed().left(5), "2.472");
    // An empty register shows zero at the same decimals.
    open(5, {}, day(10), day(12));
    EXPECT_EQ(label(3), "0.000");
    // A transfer, counted by book 11 only and not together with the sale above, whose quantities
    // have the same sum; both together would show 4.944.
    ivbVoucher(2, 5, day(6), {{.value1 = -1.25, .d1 = 1.25}, {.value1 = -1.222, .d1 = 1.222, .srNumber = 2}});
    open(11);
    EXPECT_EQ(label(5), "2.472");
}

TEST_F(InventoryBooksWindow, AltEInTheTextFormatWritesNothingAndSaysNothing)
{
    clsWindowOpener::Register("frmUtilitySaveFile", [](QWidget* owner) { return new frmUtilitySaveFile(owner); });
    ivwThreeVouchers();
    open(5);
    const QString file = programFile(QStringLiteral("register.txt"));
    {
        MessageScript messages;
        // The steps run inside the save window while the key click below is still waiting: pick
        // the format, give the file name, confirm. The driver must therefore exist before Alt+E is
        // sent.
        ModalDriver driver({[&](QWidget* d) {
            chooseIn(d, 1, QStringLiteral("Text File Format"));
            type(d, "txtSmartText_2", file);
            d->findChild<QPushButton*>("cmdSmartButton_0")->click();
        }});
        QTest::keyClick(&grid(), Qt::Key_E, Qt::AltModifier);
        QApplication::processEvents();
        EXPECT_EQ(messages.texts(), QStringList{});
    }
    clsWindowOpener::Unregister("frmUtilitySaveFile");
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_TRUE(window->isVisible());
}

TEST_F(InventoryBooksWindow, RegisterKeepsToTheItemGroupsPath)
{
    // A group whose path holds the clothing group's code inside another segment.
    addMaster(7902, 5, "Other", 0);
    // The path contains 007901 but begins with 007902. A filter that merely looked for the text
    // anywhere would let the item Odd in; the register is expected to show Shirt and the totals,
    // with a quantity of 1.
    db().execute("UPDATE Master SET CodeString = '007902007901' WHERE Code = 7902");
    addMaster(7503, 6, "Odd", 7902);
    ivbVoucher(1, 9, day(5), {{.value1 = -1}, {.item = kIvbCap, .value1 = -1, .srNumber = 2},
                              {.item = 7503, .value1 = -1, .srNumber = 3}});
    open(5, {{"ItemGroupString", "007901"}});
    EXPECT_EQ(visibleColumn(3), (QStringList{"Shirt", ""}));
    EXPECT_EQ(label(3), "1.00");
}

TEST_F(InventoryBooksWindow, AltF1SwitchesToOneRowPerVoucherAndBack)
{
    ivwThreeVouchers();
    open(5);
    ASSERT_EQ(grid().Rows(), 5);  // two sales, three lines, and the totals
    // Row 2 is the second line of voucher 2, which the condensed view hides. The cursor is
    // expected on row 1, the line that stands for the voucher.
    press(2, Qt::Key_F1, Qt::AltModifier);
    EXPECT_TRUE(window->Condensed());
    EXPECT_EQ(visibleColumn(1), (QStringList{"2", "3", ""}));
    EXPECT_TRUE(grid().ColHidden(3));
    // Widths in whole pixels (15 twips).
    EXPECT_NEAR(grid().ColWidth(3), 2900, 15);
    EXPECT_EQ(grid().Row(), 1);
    press(-1, Qt::Key_F1, Qt::AltModifier);
    EXPECT_FALSE(window->Condensed());
    EXPECT_EQ(visibleColumn(3), (QStringList{"Shirt", "Cap", "Shirt", ""}));
    // 1300 and 1000 twips are not whole pixels, so a difference of up to one pixel is allowed. The
    // check shows that leaving the condensed view brings the detailed widths back.
    for (int c = 0; c < 4; ++c)
        EXPECT_NEAR(grid().ColWidth(c), (std::array{1300, 1000, 1000, 1500})[size_t(c)], 15) << c;
}

TEST_F(InventoryBooksWindow, F12SortsAscendingThenDescendingKeepingItemRowsAndTheTotalsLast)
{
    ivwThreeVouchers();
    open(5);
    // The cursor's column is the sort key, here the amount. Vouchers move as blocks ordered by
    // their first line: 25 comes before 40, and the 30 stays under the 40 it belongs to. The next
    // F12 on the same column turns the order round, with the totals still last.
    press(1, Qt::Key_F12, Qt::NoModifier, 7);
    EXPECT_EQ(column(7), (QStringList{"25.00", "40.00", "30.00", "95.00"}));
    press(-1, Qt::Key_F12);
    EXPECT_EQ(column(7), (QStringList{"40.00", "30.00", "25.00", "95.00"}));
}

TEST_F(InventoryBooksWindow, AHeadingClickSortsTheLedgerOnlyAndAReloadSortsTheSameWay)
{
    ivbVoucher(1, 2, day(5), {{.value1 = 5}});
    ivbVoucher(2, 9, day(7), {{.value1 = -2}});
    ivbVoucher(3, 9, day(8), {{.value1 = -1}});
    open(2, {{"ItemCode", kIvbShirt}, {"ItemName", "Shirt"}});
    ASSERT_EQ(column(2), (QStringList{"1", "2", "3"}));
    // Column 7 is the quantity out. The purchase has none, so its blank sorts first going up and
    // last going down, which gives the vouchers 2, 3, 1 after the second click.
    GridMouse::ClickHeading(grid(), 7);
    EXPECT_EQ(column(7), (QStringList{"", "1.00", "2.00"}));
    EXPECT_TRUE(GridMouse::HeadingShowsSort(grid(), 7, false));
    GridMouse::ClickHeading(grid(), 7);
    EXPECT_EQ(column(2), (QStringList{"2", "3", "1"}));
    EXPECT_TRUE(GridMouse::HeadingShowsSort(grid(), 7, true));
    window->ReLoadDisplayData();
    EXPECT_EQ(column(2), (QStringList{"2", "3", "1"}));
    EXPECT_EQ(grid().Cell(flexcpBackColor, 0, 7).value<QColor>(), QColor(255, 0, 0));

    // The registers keep their rows as loaded.
    open(5);
    const QStringList loaded = column(1);
    ASSERT_EQ(loaded, (QStringList{"2", "3", ""}));
    // Two clicks, because the rows are already in ascending order when loaded: a single click
    // could sort them without any visible change.
    GridMouse::ClickHeading(grid(), 1);
    GridMouse::ClickHeading(grid(), 1);
    EXPECT_EQ(column(1), loaded);
}

TEST_F(InventoryBooksWindow, AltDDeletesTheVoucherAfterTheQuestionAndReloadsOnTheSameRow)
{
    ivwThreeVouchers();
    open(1);
    ASSERT_EQ(grid().Rows(), 6);
    {
        // The number is the scripted answer to the question: 1 keeps the voucher, 0 in the next
        // block deletes it. Row 3 is the second line of voucher 2 and has no date of its own, yet
        // the question names 07-06-2007.
        MessageScript messages({1});
        press(3, Qt::Key_D, Qt::AltModifier);
        EXPECT_EQ(messages.texts(), QStringList{"Delete Voucher ???\r\nSales No. 2 Dated 07-06-2007"});
        EXPECT_EQ(count("SELECT Count(*) FROM Trans1 WHERE VchCode = 2"), 1);
    }
    {
        // The item row of a voucher: its date stands on the row above.
        MessageScript messages({0});
        press(3, Qt::Key_D, Qt::AltModifier);
        EXPECT_EQ(count("SELECT Count(*) FROM Trans1 WHERE VchCode = 2"), 0);
        EXPECT_TRUE(window->LastDeletion());
        // Voucher 2 took both its lines with it, so six rows become four. The cursor stays on row
        // 3, which is now the totals row.
        EXPECT_EQ(grid().Rows(), 4);
        EXPECT_EQ(grid().Row(), 3);
    }
    {
        // The totals row names no voucher: nothing is asked.
        MessageScript messages;
        press(grid().Rows() - 1, Qt::Key_D, Qt::AltModifier);
        EXPECT_TRUE(messages.shown().empty());
    }
}

TEST_F(InventoryBooksWindow, F6OpensTheItemsDailySummaryByName)
{
    modReportWindows::Register();
    // Collects the openings asked for under this name together with their properties, which the
    // checks below read.
    WindowsOpened summaries({QStringLiteral("frmDisplayInventorySummary")});
    open(2, {{"ItemCode", kIvbShirt}, {"ItemName", "Shirt"}});
    press(-1, Qt::Key_F6);
    ASSERT_EQ(summaries.opened.size(), 1u);
    const QVariantMap& seen = summaries.opened[0].properties;
    // The type is 2 in both windows but picks a different thing in each: the stock ledger here,
    // the daily summary there.
    EXPECT_EQ(seen.value("FormType").toInt(), 2);
    EXPECT_EQ(seen.value("ItemCode").toInt(), kIvbShirt);
    EXPECT_EQ(seen.value("ItemName").toString(), "Shirt");
    EXPECT_EQ(seen.value("StartingDate").toDate(), day(1));
}

TEST_F(InventoryBooksWindow, AVoucherTheBooksCannotDeleteIsRefusedAndTheBookStays)
{
    ivbVoucher(1, 34, day(5), {{.value1 = -1}});
    open(1);
    ASSERT_EQ(grid().Rows(), 3);
    // Changed behind the open book as a marker: if the refused deletion led to a reload, the rate
    // column would turn from 10 to 99.
    db().execute("UPDATE Trans2 SET D2 = 99 WHERE VchCode = 1");
    MessageScript messages({0});
    press(1, Qt::Key_D, Qt::AltModifier);
    EXPECT_EQ(messages.texts(), (QStringList{"Delete Voucher ???\r\nCarrier No. 1 Dated 05-06-2007", "This voucher cannot be deleted here."}));
    EXPECT_FALSE(window->LastDeletion());
    EXPECT_EQ(count("SELECT Count(*) FROM Trans2 WHERE VchCode = 1"), 1);
    // Not reloaded: the rate changed behind the book is not shown.
    EXPECT_EQ(grid().TextMatrix(1, 7), "10.00");
}

TEST_F(InventoryBooksWindow, ATransferNamesItsAccountAgainWhereItChanges)
{
    ivbVoucher(1, 5, day(5), {{.value1 = -1, .srNumber = 1}, {.value1 = -1, .srNumber = 2},
                              {.value1 = -1, .srNumber = 3}, {.value1 = -1, .srNumber = 4}});
    db().execute("UPDATE Trans2 SET CM1 = ? WHERE VchCode = 1 AND SrNumber IN (2, 4)", {kRent});
    open(1);
    EXPECT_EQ(column(3).mid(0, 4), (QStringList{"Ram Lal", "Rent", "Ram Lal", "Rent"}));
    open(2, {{"ItemCode", kIvbShirt}, {"ItemName", "Shirt"}});
    EXPECT_EQ(column(3), (QStringList{"Ram Lal", "Rent", "Ram Lal", "Rent"}));
}

TEST_F(InventoryBooksWindow, TheLedgerWithinACentreRunsFromTheYearsFirstDay)
{
    ivbVoucher(1, 2, day(10, 4), {{.value1 = 7, .centre = kIvbCentreB}});
    ivbVoucher(2, 2, day(11, 4), {{.value1 = 3, .centre = kCentre}});
    ivbVoucher(3, 9, day(12), {{.value1 = -2, .centre = kIvbCentreB}});
    open(3, {{"ItemCode", kIvbShirt}, {"ItemName", "Shirt"}, {"MCenterCode", kIvbCentreB}, {"MCenterName", "Centre B"}});
    // open() passes 1 June, but this book goes back to the first day of the year. The purchase of
    // 10 April therefore becomes a row instead of an opening balance, and the closing figure is 7
    // - 2 = 5. The 3 pieces of voucher 2 lie in the other centre and are left out.
    EXPECT_EQ(window->StartingDate(), QDate(2007, 4, 1));
    EXPECT_EQ(column(0), (QStringList{"10-04-2007", "12-06-2007"}));
    EXPECT_EQ(label(4), "Material Center Name : Centre B");
    EXPECT_EQ(label(2), "Opening Balance = 0.00");
    EXPECT_EQ(label(3), "Closing Balance  = 5.00");
}

} // namespace
