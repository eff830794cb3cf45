/*
 * Sends key presses to the invoice entry window and checks how its bill sundry grid, its shade and
 * size list, its salesman list and its list of last vouchers respond. A test opens the window with
 * open(), writes grid cells directly instead of typing them, sets the current cell and the focus,
 * and then presses keys. The outcome is read back from the focus, the grid cells and Entry(),
 * which holds the line and column being worked on. MessageScript objects supply the answers to
 * message boxes and record what was shown, so they are created before the key that raises the box.
 * Sizes, shades and their balances come from rows inserted into the Master and Trans22 tables.
 */
#include "transactions/InvoiceFixture.h"
#include "ui/modTwips.h"
#include "support/MessageScript.h"
#include "support/WindowKeys.h"
#include "support/WindowsOpened.h"

#include "IMainWindow.h"
#include "SmartComboList.h"
#include "SmartTextBox.h"
#include "clsConfigFeatureAccount.h"
#include "clsConfigFeatureInvoice.h"
#include "clsConfigFeatureVoucherEntry.h"
#include "clsConfigInvLabel.h"
#include "clsEntryNumber.h"
#include "frmTransInvAdd.h"
#include "modCommon.h"
#include "modEntryFunction.h"
#include "modInvoiceColumns.h"
#include "modWindowRights.h"
#include "ui/VSFlexGrid.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>

namespace {

namespace col = modInvoiceColumns;
using W = frmTransInvAdd;
// Master codes of the sizes and shades. The stock rows refer to them, and the code cells of the
// lists and of the item line are compared with them.
constexpr qint32 kSize32 = 8801;
constexpr qint32 kSize34 = 8802;
constexpr qint32 kShade2 = 8811;
constexpr qint32 kShadeRed = 8812;

// Refuses a voucher when it is asked for modifying and allows it otherwise, whatever the voucher
// type. A refusal seen with it installed therefore comes from the modify right.
struct NoModifyMain : IMainWindow
{
    bool VoucherAllowed(int, bool forModify) const override { return !forModify; }
};

// Holds the window under test and the helpers that fill its grids. The grid accessors dereference
// the window without a check, so open() has to run before them.
class InvoiceSubGridsTest : public InvoiceTest
{
protected:
    // The base SetUp comes first because the company configured here is used right after it.
    // "Size" and "Shade" are the headings the list tests look for in cell 0,0, and two quantity
    // decimals give texts such as "8.00".
    void SetUp() override
    {
        InvoiceTest::SetUp();
        PrepareForTheWindow();
        company->ConfigInventory()->setQtyDecimalPlace(2);
        company->ConfigInvLabel()->setLabel7(QStringLiteral("Size"));
        company->ConfigInvLabel()->setLabel6(QStringLiteral("Shade"));
        company->ConfigInvLabel()->setApply6(true);
        company->ConfigInvLabel()->setApply7(true);
    }
    // Clears the installed main window first, since a test installs an object from its own stack.
    // The invoice window is destroyed before the base fixture is torn down.
    void TearDown() override
    {
        IMainWindow::Install(nullptr);
        window.reset();
        InvoiceTest::TearDown();
    }

    // The form type is set before Form_Load so that loading already sees it. The check on showing
    // is an EXPECT because an ASSERT cannot be used in a function that returns a value.
    W& open(int type = 9)
    {
        // The new window is built before the assignment destroys the old one, so tests that open
        // one per case call window.reset() first to avoid two existing at once.
        window = std::make_unique<W>();
        window->setFormType(type);
        window->Form_Load();
        EXPECT_TRUE(WindowKeys::Show(*window));
        return *window;
    }

    // These references belong to the current window and dangle once open() or window.reset()
    // replaces it.
    VSFlexGrid& items() { return window->ItemGrid(); }
    VSFlexGrid& sundries() { return window->SundryGrid(); }
    VSFlexGrid& shades() { return window->ShadeGrid(); }
    QWidget* focus() const { return QApplication::focusWidget(); }

    // Presses one key and then runs the pending events, so that focus changes and lists opened by
    // the key are settled before the caller checks them. An Esc sent to the sundry grid keeps the
    // stored Esc state; for other targets that state is cleared first.
    void key(QWidget& target, Qt::Key k, Qt::KeyboardModifiers shift = Qt::NoModifier)
    {
        // Each Esc here is a first one: none closes the window through the shared keys.
        if (k == Qt::Key_Escape && &target != &sundries()) {
            modGloble::setEscControlName(QString());
            modGloble::setEscControlIndex(0);
        }
        QTest::keyClick(&target, k, shift);
        QApplication::processEvents();
    }

    // A grid row as its cells joined by "|" (columns from..to).
    static QString rowText(const VSFlexGrid& grid, int row, int from, int to)
    {
        // Empty cells keep their place: n columns give n - 1 bars, so an empty row read from 1 to
        // 19 is 18 bars.
        QStringList cells;
        for (int c = from; c <= to; ++c)
            cells << grid.TextMatrix(row, c);
        return cells.join('|');
    }

    // Sundry lines 1 to n in use: Freight of the kind given.
    void usedSundries(int n, const QString& kind = QStringLiteral("A"))
    {
        for (int r = 1; r <= n; ++r) {
            sundries().setTextMatrix(r, col::Sundry::Name, QStringLiteral("Freight"));
            // The amounts differ by line, 10.00, 20.00, 30.00, so a moved line can be recognised
            // and totals can be worked out by hand.
            sundries().setTextMatrix(r, col::Sundry::Amount, QStringLiteral("%1.00").arg(r * 10));
            sundries().setTextMatrix(r, col::Sundry::Type, QStringLiteral("A"));
            // The kind goes into the On column, while Type stays "A" whatever kind is passed.
            sundries().setTextMatrix(r, col::Sundry::On, kind);
            // The names are all alike, so the code, kFreight plus the line number, also tells the
            // lines apart.
            sundries().setTextMatrix(r, col::Sundry::Code, QString::number(kFreight + r));
        }
    }
    void atSundry(int row, int column)
    {
        // The focus first: coming from the item grid lands on the first line.
        sundries().setFocus();
        // Lets the focus handling finish before the cell is selected; run later, it could move the
        // current cell back to the first line.
        QApplication::processEvents();
        sundries().Select(row, column);
    }

    // Item 0 in sizes 32 and 34; shades 2 and Red in size 32, 2 in size 34 (opening stock).
    void stockBySizeAndShade()
    {
        // MasterType 51 marks a size and 52 a shade. A shade's S1, S2 and D1 are what the list
        // later shows in its Mfg, Exp and MRP columns.
        db().execute("INSERT INTO Master (Code, MasterType, Name, CM1, B11) VALUES (?, 51, '32', 32, 0)", {kSize32});
        db().execute("INSERT INTO Master (Code, MasterType, Name, CM1, B11) VALUES (?, 51, '34', 34, 0)", {kSize34});
        db().execute("INSERT INTO Master (Code, MasterType, Name, S1, S2, D1, B11) VALUES (?, 52, '2', '07/2006', "
                     "'12/2008', 150.5, 0)",
                     {kShade2});
        // Red has no dates and another D1 than shade 2, so the two shades cannot be mistaken for
        // each other.
        db().execute("INSERT INTO Master (Code, MasterType, Name, S1, S2, D1, B11) VALUES (?, 52, 'Red', '', '', 99, 0)",
                     {kShadeRed});
        // The stock rows are stored under the current year of the company, in S1.
        const QString year = company->CurrentYear();
        const struct
        {
            // The shade comes before the size, matching CM1 and CM2 in the insert. Swapping them
            // would still compile, as both are qint32.
            qint32 shade, size;
            // By size this gives 5 + 3 = 8 for size 32 and 4 for size 34, the balances the size
            // list is expected to show.
            double qty;
        } stock[] = {{kShade2, kSize32, 5}, {kShadeRed, kSize32, 3}, {kShade2, kSize34, 4}};
        for (const auto& s : stock)
            db().execute("INSERT INTO Trans22 (S1, MasterCode, CM1, CM2, D1) VALUES (?, ?, ?, ?, ?)",
                         {year, kItem[0], s.shade, s.size, s.qty});
    }
    // Line 1 holds the item, current in the size column.
    void itemLine(qint32 item = kItem[0])
    {
        // Size, shade and salesman cells are not written here, so a second call on the same window
        // keeps what they held. Tests that need another unit or quantity overwrite it after this
        // call.
        items().setTextMatrix(1, col::Item::ItemName, QStringLiteral("Item"));
        items().setTextMatrix(1, col::Item::ItemCode, QString::number(item));
        items().setTextMatrix(1, col::Item::RateFactor, QStringLiteral("1"));
        items().setTextMatrix(1, col::Item::InventoryCode, QStringLiteral("1"));
        items().setTextMatrix(1, col::Item::Unit, QStringLiteral("Pcs"));
        items().setTextMatrix(1, col::Item::Price, QStringLiteral("10.00"));
        items().setTextMatrix(1, col::Item::Qty, QStringLiteral("1.00"));
        items().Select(1, col::Item::Size);
        // Set by hand because the cells are written directly and no cell editor was opened to
        // record the line.
        window->Entry().EditRow = 1;
    }

    std::unique_ptr<W> window;
};

// ---- the bill sundry grid ---------------------------------------------------------------------

TEST_F(InvoiceSubGridsTest, EnterOnTheEmptyFirstSundryLineGoesToSave)
{
    open();
    atSundry(1, col::Sundry::Name);
    key(sundries(), Qt::Key_Return);
    EXPECT_EQ(focus(), window->Button(0));
}

TEST_F(InvoiceSubGridsTest, TheCursorWalksTheSundryLinesAndLeavesAtTheEdges)
{
    const struct
    {
        int row, column;
        Qt::Key key;
        const char* then; // "save", "items", "editor" or "row,column"
    } cases[] = {
        {1, 4, Qt::Key_Right, "2,1"},
        {20, 4, Qt::Key_Right, "save"},
        {3, 1, Qt::Key_Left, "2,4"},
        {1, 1, Qt::Key_Left, "items"},
        {20, 2, Qt::Key_Down, "save"},
        {1, 2, Qt::Key_Up, "items"},
        {5, 2, Qt::Key_Down, "6,2"},
        // Enter: a used line's name opens the list again, the first free line opens it,
        // a free line after a gap leaves; the rate goes to the amount, the amount to the next name.
        {2, 1, Qt::Key_Return, "editor"},
        {4, 1, Qt::Key_Return, "editor"},
        {5, 1, Qt::Key_Return, "save"},
        {2, 2, Qt::Key_Return, "2,4"},
        {2, 3, Qt::Key_Return, "2,4"},
        {2, 4, Qt::Key_Return, "3,1"},
        {5, 4, Qt::Key_Return, "save"},
        {1, 1, Qt::Key_Space, "editor"},
    };
    open();
    usedSundries(3);
    SmartTextBox* editor = window->CellEditor(col::Editor::Sundry);
    for (const auto& c : cases) {
        // The editor is the same widget for each case, so one left open by the case before would
        // make the visibility check pass wrongly.
        editor->hide();
        atSundry(c.row, c.column);
        key(sundries(), c.key);
        const QString then = QString::fromLatin1(c.then);
        const QString where = QStringLiteral("%1,%2 key %3").arg(c.row).arg(c.column).arg(int(c.key));
        if (then == "save") {
            EXPECT_EQ(focus(), window->Button(0)) << where.toStdString();
        } else if (then == "items") {
            EXPECT_EQ(focus(), &items()) << where.toStdString();
        } else if (then == "editor") {
            EXPECT_EQ(focus(), editor) << where.toStdString();
            EXPECT_TRUE(editor->isVisible());
            EXPECT_EQ(editor->text(), sundries().TextMatrix(c.row, col::Sundry::Name));
            EXPECT_EQ(window->Entry().EditRow, c.row);
            EXPECT_EQ(window->Entry().EditCol, col::Sundry::Name);
        } else {
            EXPECT_EQ(focus(), &sundries()) << where.toStdString();
            EXPECT_EQ(QStringLiteral("%1,%2").arg(sundries().Row()).arg(sundries().Col()), then)
                << where.toStdString();
        }
    }
}

TEST_F(InvoiceSubGridsTest, ALetterOnALineAfterAnEmptyOneIsRefused)
{
    open();
    usedSundries(1);
    atSundry(3, col::Sundry::Name);
    MessageScript script({0});
    QTest::keyClicks(&sundries(), QStringLiteral("F"));
    ASSERT_EQ(script.shown().size(), 1u);
    EXPECT_EQ(script.shown()[0].text, "Empty Row No. 2 Not Allow");
    EXPECT_EQ(script.shown()[0].icon, 4);
    // The typed letter must not reach the cell, and no editor may be left open over the grid.
    EXPECT_EQ(sundries().TextMatrix(3, col::Sundry::Name), "");
    EXPECT_EQ(sundries().Row(), 2);
    EXPECT_FALSE(window->CellEditor(col::Editor::Sundry)->isVisible());
}

TEST_F(InvoiceSubGridsTest, ALetterOnTheNextLineStartsTheSearchInTheSundryList)
{
    open();
    atSundry(1, col::Sundry::Name);
    QTest::keyClicks(&sundries(), QStringLiteral("f"));
    QApplication::processEvents();
    SmartTextBox* editor = window->CellEditor(col::Editor::Sundry);
    SmartComboList* list = window->CellEditorList(col::Editor::Sundry);
    EXPECT_EQ(focus(), editor);
    // The editor keeps just the typed letter while the list already stands on "Freight". A
    // lower-case "f" finds it, so the search ignores case here.
    EXPECT_EQ(editor->text(), "f");
    EXPECT_TRUE(list->ListVisible());
    EXPECT_EQ(modEntryFunction::DataCombo1_Get(*editor, *list), "Freight");
    // The list lies above the editor.
    EXPECT_LT(list->geometry().bottom(), editor->geometry().top());
}

// A digit the kind or the master closes a cell to is told under the cell, without a stop box.
TEST_F(InvoiceSubGridsTest, ADigitOpensTheRateOrAmountEditorOnlyWhereTheSundryKindAllows)
{
    // The texts quote the sundry name from the line, which is why usedSundries() has to have
    // written "Freight" there.
    const QString byAmount = "\"Freight\" Is Fed As An Amount, Not At A Rate: Type Its Amount.";
    const QString byRate = "The Amount Of \"Freight\" Is Worked Out From Its Rate: Type The Rate.";
    const QString locked = "The Amount Of \"Freight\" Cannot Be Changed Here: Its Bill Sundry Says No To \"Can Change "
                           "At Invoicing ?\".";
    // Kinds A and R take an amount in column 4 and refuse a rate in column 2. P takes a rate, P, Q
    // and S refuse an amount, and X is tried with a rate alone. A decimal point opens the editor
    // like a digit, a letter does nothing and tells nothing, and a locked sundry refuses even the
    // cell its kind would allow.
    const struct
    {
        const char* kind;
        int column;
        char typed;
        bool locked; // column 19 "False"
        bool opens;
        // Left empty where no tooltip is expected; the check below turns a hidden tooltip into an
        // empty string to compare with it.
        QString told = QString();
    } cases[] = {
        {"A", 4, '5', false, true},  {"A", 4, 'x', false, false}, {"A", 2, '5', false, false, byAmount},
        {"R", 2, '5', false, false, byAmount}, {"R", 4, '.', false, true},  {"P", 2, '5', false, true},
        {"P", 4, '5', false, false, byRate}, {"Q", 4, '5', false, false, byRate}, {"S", 4, '5', false, false, byRate},
        {"X", 2, '5', false, true}, {"A", 4, '5', true, false, locked},  {"P", 2, '5', true, false, locked},
    };
    open();
    SmartTextBox* editor = window->NumberEditor(col::Editor::SundryNumber);
    for (const auto& c : cases) {
        editor->hide();
        usedSundries(1, QString::fromLatin1(c.kind));
        // Written for each case because usedSundries() leaves this column alone and a "False"
        // would carry over to the next case.
        sundries().setTextMatrix(1, col::Sundry::CanChangeAtInvoicing, c.locked ? "False" : "True");
        atSundry(1, c.column);
        // Has no answers to give; it is there to show that the refusal raises no message box.
        MessageScript none;
        // Removes a tooltip left by the case before, which would otherwise be read as this one's.
        QToolTip::hideText();
        QTest::keyClicks(&sundries(), QString(QChar(c.typed)));
        QApplication::processEvents();
        const std::string where = std::string(c.kind) + " col " + std::to_string(c.column);
        EXPECT_TRUE(none.shown().empty()) << where;
        EXPECT_EQ(QToolTip::isVisible() ? QToolTip::text() : QString(), c.told) << where;
        EXPECT_EQ(editor->isVisible(), c.opens) << where;
        if (c.opens) {
            EXPECT_EQ(focus(), editor) << where;
            // The character that opened the editor must also be its first content, or the user
            // would have to type it again.
            EXPECT_EQ(editor->text(), QString(QChar(c.typed))) << where;
            EXPECT_EQ(editor->Tag(), "C00G");
            EXPECT_EQ(window->Entry().EditRow, 1);
            EXPECT_EQ(window->Entry().EditCol, c.column);
        } else {
            EXPECT_EQ(focus(), &sundries()) << where;
        }
        // The grid never searches its rows for a typed character.
        EXPECT_EQ(sundries().Row(), 1) << where;
    }
}

TEST_F(InvoiceSubGridsTest, ADigitOnALineWithoutASundryAsksForTheSundry)
{
    open();
    usedSundries(1);
    atSundry(2, col::Sundry::Amount);
    MessageScript script({0});
    QTest::keyClicks(&sundries(), QStringLiteral("7"));
    EXPECT_EQ(script.texts(), QStringList{"Please Enter Bill Sundry Name"});
    EXPECT_EQ(script.shown()[0].icon, 4);
    EXPECT_EQ(sundries().Col(), col::Sundry::Name);
    EXPECT_FALSE(window->NumberEditor(col::Editor::SundryNumber)->isVisible());
}

TEST_F(InvoiceSubGridsTest, DeletingASundryLineMovesTheLinesBelowUp)
{
    open();
    usedSundries(3);
    // Read from column 1 on, because column 0 is the serial number, which stays with the row and
    // does not move with the line.
    const QString line2 = rowText(sundries(), 2, 1, 19);
    const QString line3 = rowText(sundries(), 3, 1, 19);
    atSundry(1, col::Sundry::Amount);
    {
        // No keeps the line; a held shift key and a free line ask nothing.
        MessageScript script({1});
        key(sundries(), Qt::Key_Delete);
        key(sundries(), Qt::Key_Delete, Qt::ShiftModifier);
        atSundry(5, col::Sundry::Name);
        key(sundries(), Qt::Key_Delete);
        EXPECT_EQ(script.texts(), QStringList{"     Delete Row Detail ???"});
        EXPECT_EQ(script.shown()[0].icon, 2);
        EXPECT_EQ(sundries().TextMatrix(1, col::Sundry::Amount), "10.00");
    }
    atSundry(1, col::Sundry::Amount);
    MessageScript script({0});
    key(sundries(), Qt::Key_Delete);
    EXPECT_EQ(rowText(sundries(), 1, 1, 19), line2);
    EXPECT_EQ(rowText(sundries(), 2, 1, 19), line3);
    // The last used line is left empty after the move: 19 empty cells joined by 18 bars.
    EXPECT_EQ(rowText(sundries(), 3, 1, 19), QString(18, '|'));
    // The serials still read 1. to 3., including the line that has just been emptied.
    for (int r = 1; r <= 3; ++r)
        EXPECT_EQ(sundries().TextMatrix(r, col::Sundry::Serial), QStringLiteral("%1.").arg(r));
    EXPECT_EQ(sundries().Row(), 1);
    // The totals follow: the sundries are now 20 and 30.
    EXPECT_EQ(window->Label(col::Label::SundryTotal)->text(), "50.00");
}

TEST_F(InvoiceSubGridsTest, TheSundryGridDoesNotScrollUnderAnOpenEditor)
{
    open();
    usedSundries(1);
    // A lower window leaves the sundry grid too little room for its lines, which gives it
    // something to scroll.
    window->resize(window->width(), 500);
    QApplication::processEvents();
    sundries().setTopRow(8);
    QApplication::processEvents();
    // Proves that the grid can scroll with no editor open. If it could not, the final check would
    // hold for the wrong reason, so the test is skipped.
    if (sundries().TopRow() != 8)
        GTEST_SKIP() << "the sundry grid shows every line";
    sundries().setTopRow(1);
    atSundry(1, col::Sundry::Amount);
    QTest::keyClicks(&sundries(), QStringLiteral("5"));
    // Stops here if the editor did not open, since the scroll below has to be held back by an open
    // editor.
    ASSERT_EQ(focus(), window->NumberEditor(col::Editor::SundryNumber));
    sundries().setTopRow(8);
    QApplication::processEvents();
    EXPECT_EQ(sundries().TopRow(), 1);
}

TEST_F(InvoiceSubGridsTest, EscInTheSundryGridClosesTheWindow)
{
    open();
    // key() does not clear the Esc state for this grid. A single press brings the question, and
    // answer 0 closes the window.
    atSundry(4, col::Sundry::Amount);
    MessageScript script({0});
    key(sundries(), Qt::Key_Escape);
    EXPECT_EQ(script.texts(), QStringList{"Do You Want Quit Now ???"});
    EXPECT_FALSE(window->isVisible());
}

// ---- the shade and size list ----------------------------------------------------------------

TEST_F(InvoiceSubGridsTest, ASizeTakenLeadsToItsShadesAndTheQuantityFollowsTheFormula)
{
    stockBySizeAndShade();
    // With system 1 the quantity is size times shade, both read as numbers.
    company->ConfigVoucherEntry()->setAddQtySystem(1);
    open();
    itemLine();
    // True asks for the sizes of the line's item and false for the shades of the line's size. The
    // result tells whether there was anything to show.
    ASSERT_TRUE(window->OpenShadeList(true));
    EXPECT_TRUE(shades().isVisible());
    EXPECT_EQ(focus(), &shades());
    EXPECT_EQ(shades().TextMatrix(0, 0), "Size");
    // The heading counts as a row, so two sizes make three rows.
    ASSERT_EQ(shades().Rows(), 3);
    // Size 32 adds up both of its shades, 5 + 3 = 8.00.
    EXPECT_EQ(rowText(shades(), 1, 0, 2), QStringLiteral("32|8.00|%1").arg(kSize32));
    EXPECT_EQ(rowText(shades(), 2, 0, 2), QStringLiteral("34|4.00|%1").arg(kSize34));
    EXPECT_EQ(shades().Row(), 1);
    // Remembers the item line the list was opened for, which is where the chosen entry is written.
    EXPECT_EQ(window->Entry().SubGridRow, 1);
    // Under the line's size cell.
    const QPoint cell = items().mapTo(window.get(), QPoint(items().ColPos(col::Item::Size) / modTwips::TwipsPerPixel(),
                                                           (items().RowPos(1) + items().RowHeight(1)) / modTwips::TwipsPerPixel()));
    EXPECT_EQ(shades().pos(), cell);

    // The heading of the current column is marked.
    key(shades(), Qt::Key_Right);
    // Red marks the heading of the current column; the column just left must get its normal colour
    // back, or two headings would look current.
    EXPECT_EQ(shades().Cell(flexcpBackColor, 0, col::Shade::Qty).value<QColor>(), QColor(255, 0, 0));
    EXPECT_EQ(shades().Cell(flexcpBackColor, 0, col::Shade::Name).value<QColor>(), QColor(190, 170, 244));
    key(shades(), Qt::Key_Left);
    EXPECT_EQ(shades().Cell(flexcpBackColor, 0, col::Shade::Name).value<QColor>(), QColor(255, 0, 0));

    // Enter writes the size name and its code into the item line and then fills the same grid with
    // shades, so one widget serves both steps.
    key(shades(), Qt::Key_Return);
    EXPECT_EQ(items().TextMatrix(1, col::Item::Size), "32");
    EXPECT_EQ(items().TextMatrix(1, col::Item::SizeCode), QString::number(kSize32));
    // The shades of size 32 follow at once.
    EXPECT_TRUE(shades().isVisible());
    EXPECT_EQ(shades().TextMatrix(0, 0), "Shade");
    ASSERT_EQ(shades().Rows(), 3);
    // The balances are now those of size 32 alone; the 4 in stock of shade 2 in size 34 are left
    // out.
    EXPECT_EQ(rowText(shades(), 1, 0, 2), QStringLiteral("2|5.00|%1").arg(kShade2));
    EXPECT_EQ(rowText(shades(), 2, 0, 2), QStringLiteral("Red|3.00|%1").arg(kShadeRed));

    key(shades(), Qt::Key_Return);
    EXPECT_FALSE(shades().isVisible());
    EXPECT_EQ(focus(), &items());
    EXPECT_EQ(items().TextMatrix(1, col::Item::Shade), "2");
    EXPECT_EQ(items().TextMatrix(1, col::Item::ShadeCode), QString::number(kShade2));
    // 32 x 2 = 64.00 replaces the quantity of 1.00, and at a price of 10.00 the amount follows as
    // 640.00.
    EXPECT_EQ(items().TextMatrix(1, col::Item::Qty), "64.00");
    EXPECT_EQ(items().TextMatrix(1, col::Item::Amount), "640.00");
    EXPECT_EQ(items().Col(), col::Item::Qty);
}

TEST_F(InvoiceSubGridsTest, TheListOpensOnTheLinesOwnSizeAndNotForAnItemWithoutSizes)
{
    stockBySizeAndShade();
    open();
    itemLine();
    // The size code stays empty, so the list has to find its row by the size text.
    items().setTextMatrix(1, col::Item::Size, QStringLiteral("34"));
    ASSERT_TRUE(window->OpenShadeList(true));
    EXPECT_EQ(shades().Row(), 2);
    key(shades(), Qt::Key_Escape);
    EXPECT_FALSE(shades().isVisible());
    EXPECT_EQ(focus(), &items());
    EXPECT_EQ(items().TextMatrix(1, col::Item::Size), "34");

    // A size not among them leaves the first entry current.
    items().setTextMatrix(1, col::Item::Size, QStringLiteral("40"));
    ASSERT_TRUE(window->OpenShadeList(true));
    EXPECT_EQ(shades().Row(), 1);
    key(shades(), Qt::Key_Escape);

    // This item has no stock rows yet, so there is nothing to list: the call returns false and the
    // focus stays in the item grid.
    itemLine(kItem[1]);
    EXPECT_FALSE(window->OpenShadeList(true));
    EXPECT_FALSE(shades().isVisible());
    EXPECT_EQ(focus(), &items());
    // Zero balances only when the settings show them.
    window->InvoiceSettings()->setShowZeroBalSizeShade(true);
    // A row with quantity 0 gives the item a size with no balance, which is listed because the
    // setting is on.
    db().execute("INSERT INTO Trans22 (S1, MasterCode, CM1, CM2, D1) VALUES (?, ?, ?, ?, 0)",
                 {company->CurrentYear(), kItem[1], kShade2, kSize34});
    EXPECT_TRUE(window->OpenShadeList(true));
    EXPECT_EQ(rowText(shades(), 1, 0, 1), "34|0.00");
}

TEST_F(InvoiceSubGridsTest, WithTheShadeColumnHiddenAndNoShadesTheSizeListStaysOpen)
{
    stockBySizeAndShade();
    company->ConfigInvLabel()->setApply6(false);
    open();
    // With the shade column switched off and this list emptied, there are no shades to go on to
    // once a size is taken.
    window->CellEditorList(col::Editor::Shade)->Clear();
    itemLine();
    ASSERT_TRUE(window->OpenShadeList(true));
    key(shades(), Qt::Key_Return);
    EXPECT_EQ(items().TextMatrix(1, col::Item::Size), "32");
    EXPECT_TRUE(shades().isVisible());
    EXPECT_EQ(focus(), &shades());
    // The size is written and the item grid's current column has moved on to the quantity, yet the
    // list keeps the focus and its size entries until another key closes it.
    EXPECT_EQ(shades().TextMatrix(0, 0), "Size");
    EXPECT_EQ(items().Col(), col::Item::Qty);
}

TEST_F(InvoiceSubGridsTest, ListHeadedByNeitherLabelTakesNothing)
{
    stockBySizeAndShade();
    open();
    itemLine();
    ASSERT_TRUE(window->OpenShadeList(true));
    // The heading in cell 0,0 decides which item column receives the entry. "Colour" is neither
    // label, so Enter writes nothing and leaves the list open, while Esc still closes it.
    shades().setTextMatrix(0, 0, QStringLiteral("Colour"));
    key(shades(), Qt::Key_Return);
    EXPECT_TRUE(shades().isVisible());
    EXPECT_EQ(items().TextMatrix(1, col::Item::Size), "");
    key(shades(), Qt::Key_Escape);
    EXPECT_FALSE(shades().isVisible());
}

TEST_F(InvoiceSubGridsTest, ShadeDatesAndMRPShowAndTheMRPBecomesThePriceEvenOnEsc)
{
    stockBySizeAndShade();
    company->ConfigInventory()->setMfgExpDateShade(true);
    company->ConfigInventory()->setMRPforShade(true);
    open();
    itemLine();
    // The shade list depends on the size of the line, so the code is written here without passing
    // through the size list.
    items().setTextMatrix(1, col::Item::SizeCode, QString::number(kSize32));
    items().Select(1, col::Item::Shade);
    ASSERT_TRUE(window->OpenShadeList(false));
    // Measured while the date and MRP columns are shown, to compare with the width after they are
    // folded away.
    const int wide = shades().width();
    EXPECT_EQ(rowText(shades(), 1, 0, 5), QStringLiteral("2|5.00|%1|07/2006|12/2008|150.50").arg(kShade2));
    for (int c = col::Shade::Mfg; c <= col::Shade::MRP; ++c)
        EXPECT_FALSE(shades().ColHidden(c));
    key(shades(), Qt::Key_Escape);
    EXPECT_FALSE(shades().isVisible());
    // Closing hides the extra columns again, so that a later size list does not open with them.
    for (int c = col::Shade::Mfg; c <= col::Shade::MRP; ++c)
        EXPECT_TRUE(shades().ColHidden(c));
    const int folded = shades().ColWidth(col::Shade::Mfg) + shades().ColWidth(col::Shade::Exp) + shades().ColWidth(col::Shade::MRP);
    // Within a pixel: the window turns the columns' twips into pixels as a whole.
    EXPECT_NEAR(shades().width(), wide - folded / modTwips::TwipsPerPixel(), 1);
    // Compared as a number, so the test does not depend on how many decimals the price is shown
    // with.
    EXPECT_EQ(clsEntryNumber::Leading(items().TextMatrix(1, col::Item::Price)), 150.5);
    // Esc takes no shade, but the MRP of the current row, 150.5, has become the price; with
    // quantity 1.00 the amount is 150.50.
    EXPECT_EQ(items().TextMatrix(1, col::Item::Shade), "");
    EXPECT_EQ(items().TextMatrix(1, col::Item::Amount), "150.50");
}

TEST_F(InvoiceSubGridsTest, ASizeBringsItsPriceToANewVoucherOrToALineWithoutAUnit)
{
    stockBySizeAndShade();
    // No sale of the size yet: the item's own sale price and MRP.
    db().execute("UPDATE Master SET D3 = 12.3456, D5 = 99 WHERE Code = ?", {kItem[0]});
    // Mode 1 is a new voucher and mode 2 a stored one. The sale price 12.3456 is rounded to 12.346
    // with three digits and to 12.35 with two; the MRP keeps two decimals either way.
    const struct
    {
        int mode;
        const char* unit;
        bool threeDigits;
        const char* price;
        const char* mrp;
    } cases[] = {
        {1, "Pcs", true, "12.346", "99.00"},
        {1, "Pcs", false, "12.35", "99.00"},
        {2, "", false, "12.35", "99.00"},
        // A stored line with its unit keeps its figures.
        {2, "Pcs", false, "10.00", ""},
    };
    for (const auto& c : cases) {
        company->ConfigVoucherEntry()->setPrice3Digit(c.threeDigits);
        open();
        // This setting belongs to the window, so it is set again after each open().
        window->InvoiceSettings()->setItemPriceBySize(true);
        window->SetRecordsOperationMode(c.mode);
        itemLine();
        // Has to follow itemLine(), which writes "Pcs"; an empty unit is what lets a stored
        // voucher's line take the price.
        items().setTextMatrix(1, col::Item::Unit, QString::fromLatin1(c.unit));
        ASSERT_TRUE(window->OpenShadeList(true));
        key(shades(), Qt::Key_Return);
        EXPECT_EQ(items().TextMatrix(1, col::Item::Price), c.price) << c.mode << c.unit << c.threeDigits;
        EXPECT_EQ(items().TextMatrix(1, col::Item::MRP), c.mrp) << c.mode << c.unit << c.threeDigits;
        window.reset();
    }
}

TEST_F(InvoiceSubGridsTest, TheAdditionalQuantityFormulaBySystem)
{
    // Systems 0 and 4 leave the quantity of 5.00 alone. System 1 gives size x shade, 32 x 2 = 64,
    // and 0 when one of them is empty or not a number. System 2 adds the additional quantity, 32 x
    // 2 + 3 = 67, and system 3 multiplies by it, 2 x 3 x 4 = 24.
    const struct
    {
        int system;
        const char *size, *shade, *added, *qty;
    } cases[] = {
        {0, "32", "2", "3", "5.00"},  {1, "32", "2", "", "64.00"}, {1, "32", "Red", "", "0.00"},
        {1, "8", "", "", "0.00"},     {1, "8", "3", "", "24.00"},  {2, "32", "2", "3", "67.00"},
        {3, "2", "3", "4", "24.00"},  {4, "32", "2", "3", "5.00"},
    };
    open();
    itemLine();
    for (const auto& c : cases) {
        company->ConfigVoucherEntry()->setAddQtySystem(c.system);
        // Put back for each case, so that an untouched quantity can be told from one worked out by
        // the formula.
        items().setTextMatrix(1, col::Item::Qty, QStringLiteral("5.00"));
        items().setTextMatrix(1, col::Item::Size, QString::fromLatin1(c.size));
        items().setTextMatrix(1, col::Item::Shade, QString::fromLatin1(c.shade));
        items().setTextMatrix(1, col::Item::AddQty, QString::fromLatin1(c.added));
        // The shade taken from the list.
        shades().setRows(2);
        // The heading must read "Shade" for Enter to write the entry into the shade column.
        shades().setTextMatrix(0, col::Shade::Name, QStringLiteral("Shade"));
        shades().setTextMatrix(1, col::Shade::Name, QString::fromLatin1(c.shade));
        // Set by hand because the list is filled and shown here without OpenShadeList().
        window->Entry().SubGridRow = 1;
        shades().show();
        shades().setFocus();
        shades().Select(1, col::Shade::Name);
        key(shades(), Qt::Key_Return);
        EXPECT_EQ(items().TextMatrix(1, col::Item::Shade), c.shade);
        EXPECT_EQ(items().TextMatrix(1, col::Item::Qty), c.qty) << c.system << " " << c.size << "x" << c.shade;
    }
}

// ---- the salesman list ------------------------------------------------------------------------

TEST_F(InvoiceSubGridsTest, TheSalesmanChosenGoesIntoTheLineAndTheSizesFollow)
{
    stockBySizeAndShade();
    company->ConfigInventory()->setMaintainSalesMan(true);
    const struct
    {
        int mode;
        const char* lineSalesman;
        Qt::Key key;
        // Row of the salesman list that is current when the key is pressed; 0 is the heading.
        int startsOn;
        const char* taken;
    } cases[] = {
        {1, "", Qt::Key_Return, 1, "8901"},
        // Esc takes the salesman as Enter does.
        {1, "8902", Qt::Key_Escape, 2, "8902"},
        // The heading is no salesman: Enter or Esc there leaves the line's own salesman.
        {2, "8902", Qt::Key_Escape, 0, "8902"},
        {2, "", Qt::Key_Return, 0, ""},
    };
    for (const auto& c : cases) {
        open();
        VSFlexGrid& employees = window->EmployeeGrid();
        employees.setRows(3);
        employees.setTextMatrix(1, col::Employee::Name, QStringLiteral("Ravi"));
        employees.setTextMatrix(1, col::Employee::Code, QStringLiteral("8901"));
        employees.setTextMatrix(2, col::Employee::Name, QStringLiteral("Sita"));
        employees.setTextMatrix(2, col::Employee::Code, QStringLiteral("8902"));
        window->SetRecordsOperationMode(c.mode);
        itemLine();
        // Written after the line is filled, so the heading cases can show whether the line's own
        // salesman, "8902" or none, is kept.
        items().setTextMatrix(1, col::Item::SalesManCode, QString::fromLatin1(c.lineSalesman));
        items().Select(1, col::Item::ItemName);
        // Opened for the line as its item was chosen, on the line's salesman or none.
        window->Entry().SubGridRow = 1;
        employees.show();
        employees.setFocus();
        employees.Select(c.startsOn, col::Employee::Name);
        QApplication::processEvents();
        key(employees, c.key);
        EXPECT_FALSE(employees.isVisible());
        EXPECT_EQ(items().TextMatrix(1, col::Item::SalesManCode), c.taken);
        // The same key also moves on to the size column and opens the size list, even when no
        // salesman was taken, because the item has sizes in stock.
        EXPECT_EQ(items().Col(), col::Item::Size);
        EXPECT_TRUE(shades().isVisible());
        EXPECT_EQ(shades().TextMatrix(0, 0), "Size");
        window.reset();
    }
}

// ---- the last vouchers ------------------------------------------------------------------------

class InvoiceLastVouchersTest : public InvoiceSubGridsTest
{
protected:
    // Two stored sales; their codes.
    std::vector<long> storeSales()
    {
        // The codes are collected in the order of saving, oldest first; showList() reads them
        // backwards.
        std::vector<long> codes;
        for (int n = 1; n <= 2; ++n) {
            InvoiceWindow w;
            w.lines = {GridLine(kItem[0], 1, 10, 10)};
            w.setHeader(9, QDate(2007, 5, n), 10, 10, QStringLiteral("S-%1").arg(n));
            EXPECT_TRUE(w.save(1));
            codes.push_back(w.header.Code());
        }
        return codes;
    }
    // The list as F11 shows it: the vouchers newest first, the first one current.
    void showList(const std::vector<long>& codes)
    {
        VSFlexGrid& list = window->DisplayGrid();
        // Keeps the heading and drops the vouchers of an earlier call, as one test fills the list
        // several times.
        list.setRows(1);
        for (auto it = codes.rbegin(); it != codes.rend(); ++it)
            list.AddItem(QStringLiteral("01-05-2007|S|Ram Lal|10.00|%1").arg(*it));
        list.show();
        list.setFocus();
        // A list without vouchers has no row 1 to select, so the current row is left as it is.
        if (list.Rows() > 1)
            list.Select(1, 0);
        QApplication::processEvents();
    }
};

TEST_F(InvoiceLastVouchersTest, EnterOpensTheChosenVoucherForChangingWhereTheUserMay)
{
    const std::vector<long> codes = storeSales();
    open();
    VSFlexGrid& list = window->DisplayGrid();
    // The invoice window, as the program registers it, opens the chosen voucher over this one.
    frmTransInvAdd::Register();
    WindowsOpened invoices({QStringLiteral("frmTransInvAdd")});
    showList(codes);
    // Row 1 is the newest voucher, codes[1]; one step down reaches codes[0], the code expected
    // below. Starting away from the first row shows that the current row decides.
    key(list, Qt::Key_Down);
    key(list, Qt::Key_Return);
    EXPECT_FALSE(list.isVisible());
    ASSERT_EQ(invoices.opened.size(), 1u);
    EXPECT_EQ(invoices.opened[0].properties.value("FormType").toInt(), 9);
    EXPECT_EQ(invoices.opened[0].properties.value("InvoiceCode").toLongLong(), codes[0]);
    EXPECT_EQ(invoices.opened[0].properties.value("SubForm"), true);

    // Without the right to modify sales the voucher is not opened.
    NoModifyMain main;
    // Installed after the first voucher was opened, so the same key on the same list now differs
    // by the right alone.
    IMainWindow::Install(&main);
    showList(codes);
    MessageScript script({0});
    key(list, Qt::Key_Return);
    EXPECT_EQ(script.texts(), QStringList{modWindowRights::VoucherRefusedText(9, true)});
    // The count is still 1 from the first part, so the refused voucher opened no window.
    EXPECT_EQ(invoices.opened.size(), 1u);
    // Taken out again so that the checks below do not pass merely because the right is missing.
    IMainWindow::Install(nullptr);

    // Esc only hides the list; so does Enter in a window changing a stored voucher, and on a
    // list without vouchers.
    showList(codes);
    key(list, Qt::Key_Escape);
    EXPECT_FALSE(list.isVisible());
    window->SetRecordsOperationMode(2);
    showList(codes);
    key(list, Qt::Key_Return);
    EXPECT_FALSE(list.isVisible());
    // Back to a new voucher, so that the empty list is the one reason left for Enter to open
    // nothing.
    window->SetRecordsOperationMode(1);
    showList({});
    key(list, Qt::Key_Return);
    // Covers Esc, Enter while changing a stored voucher and Enter on the empty list together: none
    // of them added an opening.
    EXPECT_EQ(invoices.opened.size(), 1u);
}

} // namespace
