/*
 * Drives the cell editors of a real invoice entry window and checks what leaving an editor or
 * pressing one of its keys does to the line, the list and the focus. The fixture adds units, a
 * conversion and a second item group to the database, and each test then opens the window itself.
 * The helpers put an editor over row 1 as the grid would, so a test only has to change the text,
 * move the focus or send a key. Messages and master windows are caught by recorders declared just
 * before the action they watch, and the checks read those recorders, the grid and the window's
 * entry state.
 */
#include "transactions/InvoiceFixture.h"
#include "support/MessageScript.h"
#include "support/WindowKeys.h"
#include "support/WindowsOpened.h"

#include "IMainWindow.h"
#include "SmartComboList.h"
#include "SmartTextBox.h"
#include "clsConfigFeatureVoucherEntry.h"
#include "clsConfigFeatureAccount.h"
#include "frmTransInvAdd.h"
#include "modEntryFunction.h"
#include "modInvoiceColumns.h"
#include "modMasterWindows.h"
#include "modRecordEvents.h"
#include "modWindowRights.h"
#include "ui/VSFlexGrid.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

namespace {

namespace col = modInvoiceColumns;
using W = frmTransInvAdd;
// Codes of the unit masters SetUp inserts; Box and Pcs are joined by a conversion, Kg is left
// without one so that a change to it can be refused.
constexpr qint32 kBox = 9101;
constexpr qint32 kPcs = 9102;
constexpr qint32 kKg = 9104;
constexpr qint32 kOtherGroup = 202;

// A main window whose menus refuse the windows and voucher kinds named.
struct RefusingMain : IMainWindow
{
    QStringList windows;
    bool modify = true;
    // Windows are matched by exact name and the number is ignored, so an empty list allows every
    // window.
    bool WindowAllowed(const QString& window, int) const override { return !windows.contains(window); }
    // Only a request to modify can be refused; with modify at its default of true nothing is.
    bool VoucherAllowed(int, bool forModify) const override { return !forModify || modify; }
};

class InvoiceEditorsTest : public InvoiceTest
{
protected:
    // The base SetUp runs first because the configuration and rows below need its company and
    // database. The rows must be in place before a test calls open(), since the window works from
    // them.
    void SetUp() override
    {
        InvoiceTest::SetUp();
        PrepareForTheWindow();
        // The master windows the editors open, as the program registers them at start.
        modMasterWindows::Register();
        // Two decimals give the quantity texts the tests compare, such as 2.00 and the rounded
        // 0.17.
        company->ConfigInventory()->setQtyDecimalPlace(2);
        db().execute("INSERT INTO Master (Code, MasterType, Name, B11) VALUES (?, 8, 'Box', 0)", {kBox});
        db().execute("INSERT INTO Master (Code, MasterType, Name, B11) VALUES (?, 8, 'Pcs', 0)", {kPcs});
        db().execute("INSERT INTO Master (Code, MasterType, Name, B11) VALUES (?, 8, 'Kg', 0)", {kKg});
        // A box holds twelve pieces.
        db().execute("INSERT INTO Master (Code, MasterType, Name, CM1, CM2, D1, B11) VALUES (9103, 16, 'Box-Pcs', ?, ?, "
                     "12, 0)",
                     {kBox, kPcs});
        addMaster(kOtherGroup, 5, QStringLiteral("Other Group"), 0);
        // This item shares its sales account with Item 0 but sits in another group, so a filter by
        // account keeps it while a filter by group drops it.
        db().execute("INSERT INTO Master (Code, MasterType, Name, ParentGrp, CM1, CM3, CM4, B11) VALUES (7009, 6, "
                     "'Other Item', ?, ?, ?, ?, 0)",
                     {kOtherGroup, kUnit, kItemSales[0], kItemPurchase[0]});
    }
    // A main window installed by a test is a local of the test body and is already destroyed here.
    // Its pointer is therefore cleared before the invoice window goes, and the window goes before
    // the base fixture takes down what it was built on.
    void TearDown() override
    {
        IMainWindow::Install(nullptr);
        window.reset();
        InvoiceTest::TearDown();
    }

    // Builds a new window and drops any earlier one. The form type is set before Form_Load so that
    // loading can see it. The check is an EXPECT because gtest's ASSERT macros cannot be used in a
    // function that returns a value.
    W& open(int type = 9)
    {
        window = std::make_unique<W>();
        window->setFormType(type);
        window->Form_Load();
        EXPECT_TRUE(WindowKeys::Show(*window));
        return *window;
    }

    // This and the next two helpers dereference window, so open() must have run first.
    SmartTextBox& editor(int index) { return *window->CellEditor(index); }
    SmartComboList& list(int index) { return *window->CellEditorList(index); }
    VSFlexGrid& items() { return window->ItemGrid(); }

    // The editor shown and given the focus as the grid opens it over a cell, with a text.
    void enter(int index, const QString& text)
    {
        SmartTextBox& box = editor(index);
        // The text goes in before the focus: the unit editor notes its unit on gaining focus, and
        // that must be the old unit, not an empty text.
        modEntryFunction::DataCombo1_Let(box, list(index), text);
        box.show();
        box.setFocus(Qt::OtherFocusReason);
        // Lets queued show and focus events run before the test goes on.
        QApplication::processEvents();
    }

    // The editor has the window's focus again (after a window shown over it closed).
    bool focused(int index)
    {
        QApplication::processEvents();
        // QWidget::focusWidget gives the child that last took the focus inside this window, even
        // when the window itself is not the active one on the desktop.
        return window->focusWidget() == &editor(index);
    }

    QStringList listed(int index)
    {
        QStringList out;
        // Collects the first column only, from row 0, in the order shown, so comparisons check the
        // order of the list as well as its contents.
        for (int r = 0; r < list(index).Rows(); ++r)
            out << list(index).TextMatrix(r, 0);
        return out;
    }

    // A sale line of 2 boxes at 120.00 a box.
    void boxLine()
    {
        // Fills row 1 afresh, which lets a loop call this again to undo what the previous case did
        // to quantity, unit and price.
        VSFlexGrid& g = items();
        g.setTextMatrix(1, col::Item::ItemName, QStringLiteral("Item 0"));
        g.setTextMatrix(1, col::Item::ItemCode, QString::number(kItem[0]));
        g.setTextMatrix(1, col::Item::RateFactor, QStringLiteral("1"));
        g.setTextMatrix(1, col::Item::InventoryCode, QStringLiteral("1"));
        g.setTextMatrix(1, col::Item::Qty, QStringLiteral("2.00"));
        g.setTextMatrix(1, col::Item::Unit, QStringLiteral("Box"));
        g.setTextMatrix(1, col::Item::Price, QStringLiteral("120.00"));
        // Setting cells from code is followed by an explicit calculation, so that amounts and
        // totals start out in step with the line.
        window->DoAmountCalculation();
        // Makes the unit cell the current one, matching the editor the tests open next.
        g.Select(1, col::Item::Unit);
    }

    // Null until open() is called.
    std::unique_ptr<W> window;
};

// ---- the change of unit ---------------------------------------------------------------------------

TEST_F(InvoiceEditorsTest, AChangeOfUnitConvertsQuantityAndPriceOfANewVoucherOnly)
{
    // With 12 pieces to a box, 2 boxes at 120.00 become 2 x 12 = 24.00 pieces at 120 / 12 = 10.00.
    // The other way, 2 pieces become 2 / 12 = 0.17 boxes at 120 x 12 = 1440.00.
    const struct
    {
        const char* from;
        const char* to;
        int mode;
        const char* qty;
        const char* price;
    } cases[] = {
        {"Box", "Pcs", 1, "24.00", "10.00"},
        {"Pcs", "Box", 1, "0.17", "1440.00"},
        // A stored voucher being changed keeps its figures.
        {"Box", "Pcs", 2, "2.00", "120.00"},
        // The same unit in other letters is no change.
        {"Box", "BOX", 1, "2.00", "120.00"},
    };
    open();
    for (const auto& c : cases) {
        boxLine();
        // boxLine always writes Box, so the case that starts from Pcs needs the cell overwritten
        // before the editor takes the focus.
        items().setTextMatrix(1, col::Item::Unit, QString::fromLatin1(c.from));
        window->SetRecordsOperationMode(c.mode);
        enter(col::Editor::Unit, QString::fromLatin1(c.from));
        // The unit remembered at focus is the one the conversion starts from, which is why the new
        // unit is put in only after enter().
        EXPECT_EQ(window->Entry().UnitAtFocus, QString::fromLatin1(c.from));
        modEntryFunction::DataCombo1_Let(editor(col::Editor::Unit), list(col::Editor::Unit), QString::fromLatin1(c.to));
        MessageScript none;
        // Leaving the editor is what triggers the conversion; putting the new text in does not by
        // itself move the focus.
        EXPECT_TRUE(editor(col::Editor::Unit).MoveFocus(true)) << c.from << c.to;
        EXPECT_TRUE(none.shown().empty());
        EXPECT_EQ(items().TextMatrix(1, col::Item::Qty), c.qty) << c.from << c.to << c.mode;
        EXPECT_EQ(items().TextMatrix(1, col::Item::Price), c.price) << c.from << c.to << c.mode;
        // The totals follow the line.
        EXPECT_EQ(window->Label(col::Label::QtyTotal)->text(), c.qty) << c.from << c.to << c.mode;
        // The factor is back at zero after the move, so none is carried over to the next change of
        // unit.
        EXPECT_EQ(window->Entry().UnitConversionFactor, 0);
    }
    // Taken from the box with three-digit prices: a piece costs 120 / 12.
    company->ConfigVoucherEntry()->setPrice3Digit(true);
    window->SetRecordsOperationMode(1);
    boxLine();
    // The price is changed from 120.00 because that divides evenly by 12; 100 / 12 = 8.3333 shows
    // that the third decimal is kept and the rest rounded off.
    items().setTextMatrix(1, col::Item::Price, QStringLiteral("100.00"));
    enter(col::Editor::Unit, QStringLiteral("Box"));
    modEntryFunction::DataCombo1_Let(editor(col::Editor::Unit), list(col::Editor::Unit), QStringLiteral("Pcs"));
    EXPECT_TRUE(editor(col::Editor::Unit).MoveFocus(true));
    EXPECT_EQ(items().TextMatrix(1, col::Item::Price), "8.333");
}

TEST_F(InvoiceEditorsTest, AUnitWithoutConversionIsRefusedAndTheOldUnitComesBack)
{
    open();
    // Kg has no conversion from Box; an emptied editor chooses no unit at all.
    const std::pair<const char*, QString> cases[] = {
        {"Kg", "Unit Conversion Not Posible\r\nFrom : Box to Kg"},
        {"", "Choose The Line's Unit From The List: The Line Stays In Box."}};
    for (const auto& [chosen, told] : cases) {
        boxLine();
        enter(col::Editor::Unit, QStringLiteral("Box"));
        modEntryFunction::DataCombo1_Let(editor(col::Editor::Unit), list(col::Editor::Unit), QString::fromLatin1(chosen));
        MessageScript script({0});
        // The refusal shows as a false return: the focus stays, one message appears, and text and
        // list row both go back to Box while the quantity remains 2.00.
        EXPECT_FALSE(editor(col::Editor::Unit).MoveFocus(true)) << chosen;
        ASSERT_EQ(script.shown().size(), 1u) << chosen;
        EXPECT_EQ(script.shown()[0].text, told);
        EXPECT_EQ(script.shown()[0].icon, 4);
        EXPECT_TRUE(focused(col::Editor::Unit));
        EXPECT_EQ(editor(col::Editor::Unit).text(), "Box");
        // The list's current row is checked apart from the text, since a text of Box over another
        // selected row would leave the two disagreeing.
        EXPECT_EQ(list(col::Editor::Unit).TextMatrix(list(col::Editor::Unit).Row(), 0), "Box");
        EXPECT_EQ(items().TextMatrix(1, col::Item::Qty), "2.00");
        EXPECT_FALSE(modGloble::SubMasterOpen());
    }
}

TEST_F(InvoiceEditorsTest, AnEditorIsNotLeftWithoutAChosenRow)
{
    open();
    // The text matches no row, so the list has no chosen row and the move is refused. The same
    // editor then lets go once a listed name is set, which shows that the missing row was the
    // cause.
    enter(col::Editor::Sundry, QStringLiteral("No Such Sundry"));
    EXPECT_FALSE(editor(col::Editor::Sundry).MoveFocus(true));
    EXPECT_TRUE(focused(col::Editor::Sundry));
    modEntryFunction::DataCombo1_Let(editor(col::Editor::Sundry), list(col::Editor::Sundry), QStringLiteral("Freight"));
    EXPECT_TRUE(editor(col::Editor::Sundry).MoveFocus(true));
}

// ---- master windows from an editor ----------------------------------------------------------------

TEST_F(InvoiceEditorsTest, EachEditorOpensItsMasterWindowForANewMaster)
{
    // The keys are varied across the editors: plain F3, Shift+F3 and Alt+C all lead to the
    // editor's own window. Shade and Size share one window and are told apart by its form type.
    const struct
    {
        int index;
        Qt::Key key;
        Qt::KeyboardModifiers shift;
        const char* window;
        int formType; // -1: none set
    } cases[] = {
        {col::Editor::Item, Qt::Key_F3, Qt::NoModifier, "frmMasterItemAdd", -1},
        {col::Editor::Sundry, Qt::Key_C, Qt::AltModifier, "frmMasterBillSundry", -1},
        {col::Editor::Shade, Qt::Key_F3, Qt::ShiftModifier, "frmShoeProperty", 52},
        {col::Editor::Size, Qt::Key_F3, Qt::NoModifier, "frmShoeProperty", 51},
        {col::Editor::Group, Qt::Key_C, Qt::AltModifier, "frmMasterGroupAdd", 5},
    };
    open();
    for (const auto& c : cases) {
        // A fresh recorder for each case keeps the count at one per key press.
        WindowsOpened masters({QString::fromLatin1(c.window)});
        enter(c.index, QString());
        QTest::keyClick(&editor(c.index), c.key, c.shift);
        ASSERT_EQ(masters.opened.size(), 1u) << c.window;
        const QVariantMap& p = masters.opened[0].properties;
        EXPECT_EQ(p.value("SubForm"), true) << c.window;
        // The default of -1 stands in when the property was not set, which is how the cases
        // without a form type are matched.
        EXPECT_EQ(p.value("FormType", -1).toInt(), c.formType) << c.window;
        // A new master: no code to open, no group proposed.
        EXPECT_EQ(p.value("Code").toInt(), 0) << c.window;
        EXPECT_EQ(p.value("GroupName").toString(), "") << c.window;
        // Nothing was saved: the editor keeps its text and types no "c".
        EXPECT_EQ(editor(c.index).text(), "") << c.window;
        EXPECT_TRUE(focused(c.index)) << c.window;
        EXPECT_FALSE(modGloble::SubMasterOpen());
        // Hidden so that the next case starts with only its own editor over the grid.
        editor(c.index).hide();
    }
}

TEST_F(InvoiceEditorsTest, TheUnitEditorOpensNoWindowAndKeepsItsText)
{
    open();
    enter(col::Editor::Unit, QStringLiteral("Box"));
    // A master saved earlier in a window opened from the menus left its name behind.
    modGloble::setSavedMasterName(QStringLiteral("Ram Lal"));
    MessageScript none;
    // Both keys that open a master window elsewhere are tried; neither may replace Box with the
    // leftover name, show a message or type a letter.
    QTest::keyClick(&editor(col::Editor::Unit), Qt::Key_F3);
    QTest::keyClick(&editor(col::Editor::Unit), Qt::Key_C, Qt::AltModifier);
    EXPECT_TRUE(none.shown().empty());
    EXPECT_EQ(editor(col::Editor::Unit).text(), "Box");
    EXPECT_EQ(modEntryFunction::DataCombo1_Get(editor(col::Editor::Unit), list(col::Editor::Unit)), "Box");
}

TEST_F(InvoiceEditorsTest, AnItemSavedInTheItemWindowIsChosenFromTheListReadAgain)
{
    // Group and account filters combine. Item 0 and the new item pass both, Other Item passes only
    // the account, and Items 1 and 2 pass only the group, so each of the four settings gives a
    // different list.
    const struct
    {
        bool groupWithItem;
        int account;
        QStringList listed;
    } cases[] = {
        // All items, the " None" row on top.
        {false, 0, {QString(QChar(20)) + " None", "Item 0", "Item 1", "Item 2", "New Item", "Other Item"}},
        // The items of the chosen sales account.
        {false, kItemSales[0], {QString(QChar(20)) + " None", "Item 0", "New Item", "Other Item"}},
        // The items of the line's group, no " None" row.
        {true, 0, {"Item 0", "Item 1", "Item 2", "New Item"}},
        {true, kItemSales[0], {"Item 0", "New Item"}},
    };
    for (const auto& c : cases) {
        company->ConfigInventory()->setGroupWithItem(c.groupWithItem);
        // The window is opened inside the loop, after the setting is changed, so each case runs in
        // a window built under its own setting.
        open();
        items().setTextMatrix(1, col::Item::Group, QStringLiteral("Item Group"));
        items().setTextMatrix(1, col::Item::GroupCode, QString::number(kItemGroup));
        items().Select(1, col::Item::ItemName);
        WindowsOpened masters({QStringLiteral("frmMasterItemAdd")});
        // While the real item window is up, the item it saves is written as its save leaves it
        // (the item window's own save is tested with it).
        masters.whenShown = [&](WindowsOpened::Opened&) {
            db().execute("INSERT INTO Master (Code, MasterType, Name, ParentGrp, CM1, CM3, CM4, B11) VALUES (7010, 6, "
                         "'New Item', ?, ?, ?, ?, 0)",
                         {kItemGroup, kUnit, kItemSales[0], kItemPurchase[0]});
            // The saved name is how the item window tells the editor what to choose. It is set
            // while that window is still up, so it is there when the editor carries on after the
            // close.
            modGloble::setSavedMasterName(QStringLiteral("New Item"));
            return true;
        };
        enter(col::Editor::Item, QString());
        // The account chosen in the head after the item list was first read.
        window->Entry().ItemListAccountCode = c.account;
        QTest::keyClick(&editor(col::Editor::Item), Qt::Key_F3);
        ASSERT_EQ(masters.opened.size(), 1u);
        // The line's group is proposed to the new item only when groups are entered with items.
        EXPECT_EQ(masters.opened[0].properties.value("GroupName").toString(),
                  c.groupWithItem ? "Item Group" : "");
        // The new item can appear only if the list was read again after the insert, and the
        // account set after enter() can only take effect through that same reading.
        EXPECT_EQ(listed(col::Editor::Item), c.listed) << c.groupWithItem << c.account;
        EXPECT_EQ(editor(col::Editor::Item).text(), "New Item");
        EXPECT_EQ(modEntryFunction::DataCombo1_Get(editor(col::Editor::Item), list(col::Editor::Item)), "New Item");
        EXPECT_TRUE(list(col::Editor::Item).ListVisible());
        // The name is used up once chosen, so a later master window that saves nothing cannot
        // bring it back.
        EXPECT_EQ(modGloble::SavedMasterName(), "");
        window.reset();
        // The row is removed so that the next case can insert code 7010 again and starts from a
        // list without it.
        db().execute("DELETE FROM Master WHERE Code = 7010");
    }
}

TEST_F(InvoiceEditorsTest, AltEnterOpensTheChosenMasterForChangingButNotTheNoneRow)
{
    open();
    WindowsOpened masters({QStringLiteral("frmMasterItemAdd"), QStringLiteral("frmMasterBillSundry")});
    enter(col::Editor::Item, QStringLiteral("Item 1"));
    QTest::keyClick(&editor(col::Editor::Item), Qt::Key_Return, Qt::AltModifier);
    ASSERT_EQ(masters.opened.size(), 1u);
    const QVariantMap& p = masters.opened[0].properties;
    // Unlike the keys for a new master, this passes the code and name of the chosen row, and asks
    // for deletion to be disabled while the window is open from an editor.
    EXPECT_EQ(p.value("Code").toInt(), kItem[1]);
    EXPECT_EQ(p.value("Name1").toString(), "Item 1");
    EXPECT_EQ(p.value("DisableDelete"), true);
    EXPECT_EQ(p.value("SubForm"), true);
    EXPECT_EQ(editor(col::Editor::Item).text(), "Item 1");
    EXPECT_TRUE(focused(col::Editor::Item));

    // The " None" row names no master: the key does nothing at all.
    editor(col::Editor::Item).hide();
    enter(col::Editor::Sundry, QString(QChar(20)) + " None");
    QTest::keyClick(&editor(col::Editor::Sundry), Qt::Key_Return, Qt::AltModifier);
    // The recorder is the one used for the first key press, so a count still at one means the
    // second press opened nothing.
    EXPECT_EQ(masters.opened.size(), 1u);
    EXPECT_TRUE(focused(col::Editor::Sundry));
}

TEST_F(InvoiceEditorsTest, AMasterWindowTheMenusDoNotOfferIsRefused)
{
    RefusingMain main;
    main.windows = {QStringLiteral("frmMasterBillSundry")};
    // Installed before open() so that the refusal is in force for the window's whole life.
    IMainWindow::Install(&main);
    open();
    // The refused window is listed too, so that it would be recorded if it opened and the empty
    // check below means something.
    WindowsOpened masters({QStringLiteral("frmMasterBillSundry"), QStringLiteral("frmMasterItemAdd")});
    enter(col::Editor::Sundry, QString());
    MessageScript script({0});
    QTest::keyClick(&editor(col::Editor::Sundry), Qt::Key_F3);
    EXPECT_TRUE(masters.opened.empty());
    EXPECT_EQ(script.texts(), QStringList{modWindowRights::WindowRefusedText()});
    EXPECT_EQ(script.shown()[0].icon, 4);
    EXPECT_TRUE(focused(col::Editor::Sundry));
    // Another editor's window the menus offer still opens.
    editor(col::Editor::Sundry).hide();
    enter(col::Editor::Item, QString());
    QTest::keyClick(&editor(col::Editor::Item), Qt::Key_F3);
    EXPECT_EQ(masters.opened.size(), 1u);
}

} // namespace
