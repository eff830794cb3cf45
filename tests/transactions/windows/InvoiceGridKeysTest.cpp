// The invoice window's item grid from the keyboard: its keys, the editors opened over its cells,
// the bar-code column and the current stock; and the focus rules the entry windows share.
#include "clsConfigBarCodeMaster.h"
#include "transactions/InvoiceFixture.h"
#include "support/MessageScript.h"
#include "support/WindowKeys.h"
#include "support/WindowsOpened.h"

#include "SmartComboList.h"
#include "SmartTextBox.h"
#include "clsConfigFeatureAccount.h"
#include "clsConfigFeatureInventory.h"
#include "clsConfigFeatureInvoice.h"
#include "clsConfigFeatureSalesTax.h"
#include "clsConfigFeatureVoucherEntry.h"
#include "clsConfigInvLabel.h"
#include "clsFocusRules.h"
#include "clsWindowOpener.h"
#include "frmTransInvAdd.h"
#include "frmTransInvQuantity.h"
#include "modEntryFunction.h"
#include "modInvoiceColumns.h"
#include "modReportWindows.h"
#include "ui/VSFlexGrid.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <QDate>
#include <gtest/gtest.h>

namespace {

namespace col = modInvoiceColumns;
namespace I = modInvoiceColumns::Item;
using W = frmTransInvAdd;

class InvoiceGridKeysTest : public InvoiceTest
{
protected:
    void SetUp() override
    {
        InvoiceTest::SetUp();
        PrepareForTheWindow();
        company->ConfigAccount()->setMaintainSalesPurchType(false);
        company->ConfigInventory()->setMaintainMultiGodown(false);
        company->ConfigInventory()->setSalePurchAccountOfVoucher(false);
    }
    void TearDown() override
    {
        if (w) {
            w->setConfirmQuit(false);
            w->close();
        }
        w.reset();
        InvoiceTest::TearDown();
    }

    // The window of a voucher type, shown and active, the focus in the item grid at (row, col).
    W& open(int type = 9)
    {
        w = std::make_unique<W>();
        w->setFormType(type);
        EXPECT_TRUE(WindowKeys::Show(*w));
        return *w;
    }
    VSFlexGrid& grid() { return w->ItemGrid(); }
    void at(int row, int column)
    {
        grid().setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        grid().Select(row, column);
    }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(&grid(), key, modifiers);
        QApplication::processEvents();
    }
    void type(char c)
    {
        QTest::keyClick(&grid(), c);
        QApplication::processEvents();
    }
    // An item line of Item n (0 to 2) with a quantity and a price.
    void line(int row, int item = 0, const char* qty = "1", const char* price = "10")
    {
        VSFlexGrid& g = grid();
        g.setTextMatrix(row, I::ItemName, QStringLiteral("Item %1").arg(item));
        g.setTextMatrix(row, I::ItemCode, QString::number(kItem[item]));
        g.setTextMatrix(row, I::UnitCode, QString::number(kUnit));
        g.setTextMatrix(row, I::Qty, QString::fromLatin1(qty));
        g.setTextMatrix(row, I::Price, QString::fromLatin1(price));
        g.setTextMatrix(row, I::Amount, QString::number(atof(qty) * atof(price), 'f', 2));
        g.setTextMatrix(row, I::RateFactor, "1");
        g.setTextMatrix(row, I::InventoryCode, "1");
    }
    // A line the save takes: every line carries a size and a shade.
    void savedLine(int row, int item, const char* qty, const char* price)
    {
        line(row, item, qty, price);
        grid().setTextMatrix(row, I::Size, "32");
        grid().setTextMatrix(row, I::Shade, "2");
    }
    QString cell(int row, int column) { return grid().TextMatrix(row, column); }
    QString focusName() { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); }
    qint64 vouchers() const { return count("SELECT COUNT(*) FROM Trans1"); }

    std::unique_ptr<W> w;
};

// ---- F3, Delete and Alt+E ----------------------------------------------------------------------

TEST_F(InvoiceGridKeysTest, F3CyclesTheLinesMarkWithItsColourAndFont)
{
    struct Case
    {
        int type;
        bool materialIssue;
        QStringList marks;
    };
    const Case cases[] = {
        {9, true, {"-1", "-2", "1", "-1"}},
        {9, false, {"-1", "1", "-1", "1"}},
        {11, true, {"-1", "1", "-1", "1"}},
    };
    for (const Case& c : cases) {
        company->ConfigInventory()->setEnableMatIssRcpt(c.materialIssue);
        open(c.type);
        line(1);
        at(1, I::Qty);
        QStringList marks;
        for (int i = 0; i < 4; ++i) {
            press(Qt::Key_F3);
            marks << cell(1, I::InventoryCode);
            const QString mark = marks.last();
            const QColor expected = mark == "-1" ? QColor(0, 0, 255) : mark == "-2" ? QColor(255, 0, 0) : QColor(Qt::black);
            EXPECT_EQ(grid().Cell(flexcpForeColor, 1, I::ItemName).value<QColor>(), expected) << mark.toStdString();
            EXPECT_EQ(grid().Cell(flexcpFontBold, 1, I::Amount).toBool(), mark != "1");
            EXPECT_EQ(grid().Cell(flexcpFontItalic, 1, I::Serial).toBool(), mark != "1");
        }
        EXPECT_EQ(marks, c.marks) << c.type;
        EXPECT_EQ(grid().Row(), 1);
        EXPECT_EQ(grid().Col(), I::Qty);
    }
    // A line without an item keeps its mark.
    at(2, I::Qty);
    press(Qt::Key_F3);
    EXPECT_EQ(cell(2, I::InventoryCode), "");
}

TEST_F(InvoiceGridKeysTest, DeleteAsksAndMovesTheLinesBelowUp)
{
    open();
    for (int r = 1; r <= 5; ++r)
        line(r, (r - 1) % 3, "1", QByteArray::number(r * 10).constData());
    grid().setTextMatrix(4, I::InventoryCode, "-1");
    w->DoAmountCalculation();

    // No keeps everything.
    {
        MessageScript script({1});
        at(3, I::Qty);
        press(Qt::Key_Delete);
        EXPECT_EQ(script.texts(), QStringList{"     Delete Row Detail ???"});
        EXPECT_EQ(cell(3, I::Price), "30.00");
    }
    // Yes: lines 4 and 5 become 3 and 4 with their colours; the numbers stay.
    {
        MessageScript script({0});
        press(Qt::Key_Delete);
        EXPECT_EQ(script.texts(), QStringList{"     Delete Row Detail ???"});
    }
    EXPECT_EQ(cell(3, I::Price), "40.00");
    EXPECT_EQ(cell(3, I::InventoryCode), "-1");
    EXPECT_EQ(grid().Cell(flexcpForeColor, 3, I::ItemName).value<QColor>(), QColor(0, 0, 255));
    EXPECT_EQ(cell(4, I::Price), "50.00");
    EXPECT_EQ(grid().Cell(flexcpForeColor, 4, I::ItemName).value<QColor>(), QColor(Qt::black));
    EXPECT_EQ(cell(5, I::ItemName), "");
    EXPECT_EQ(cell(3, I::Serial), "3.");
    EXPECT_EQ(cell(300, I::Serial), "300.");
    EXPECT_EQ(grid().Row(), 3);
    // 10 + 20 - 40 + 50: the moved mark still counts against the bill.
    EXPECT_EQ(w->Label(col::Label::ItemTotal)->text(), "40.00");

    // An empty line asks nothing; Ctrl+Delete is left to the grid.
    MessageScript none;
    at(7, I::Qty);
    press(Qt::Key_Delete);
    at(1, I::Qty);
    press(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_TRUE(none.texts().isEmpty());
    EXPECT_EQ(cell(1, I::Price), "10.00");
}

// The quantity detail of each line moves with its line.
TEST_F(InvoiceGridKeysTest, DeleteAndAltEMoveTheQuantityDetailWithTheLines)
{
    open();
    w->InitQuantityDetail();
    VSFlexGrid& store = w->QuantityDialog()->Store();
    for (int r = 1; r <= 5; ++r) {
        line(r, 0, "1", "10");
        for (int c = 0; c < frmTransInvQuantity::FieldCount; ++c)
            store.setTextMatrix(r, c, QString::number(r * 10 + c));
    }
    auto detail = [&](int r) {
        QStringList values;
        for (int c = 0; c < frmTransInvQuantity::FieldCount; ++c)
            values << store.TextMatrix(r, c);
        return values.join(',');
    };
    {
        MessageScript script({0});
        at(3, I::Qty);
        press(Qt::Key_Delete);
    }
    EXPECT_EQ(detail(3), "40,41,42,43,44");
    EXPECT_EQ(detail(4), "50,51,52,53,54");
    EXPECT_EQ(detail(5), ",,,,");
    {
        MessageScript script({0});
        at(2, I::Qty);
        press(Qt::Key_E, Qt::AltModifier);
    }
    EXPECT_EQ(detail(2), "10,11,12,13,14");
    EXPECT_EQ(detail(3), "20,21,22,23,24");
    EXPECT_EQ(detail(4), "40,41,42,43,44");
    EXPECT_EQ(detail(5), "50,51,52,53,54");
}

TEST_F(InvoiceGridKeysTest, AltERepeatsTheLineAboveOrInsertsACopyAfterAsking)
{
    open();
    line(1, 0, "2", "15");
    line(2, 1, "1", "20");
    // Under a filled line an empty line becomes its copy and the cursor moves down.
    at(3, I::Qty);
    press(Qt::Key_E, Qt::AltModifier);
    EXPECT_EQ(cell(3, I::ItemName), "Item 1");
    EXPECT_EQ(grid().Row(), 4);
    // On a filled line, after Yes, a copy of the line above is put in between.
    MessageScript script({0});
    at(2, I::Qty);
    press(Qt::Key_E, Qt::AltModifier);
    EXPECT_EQ(script.texts(), QStringList{"Do You Want Add One\nMore Item In Detail ???"});
    EXPECT_EQ(cell(2, I::ItemName), "Item 0");
    EXPECT_EQ(cell(3, I::ItemName), "Item 1");
    EXPECT_EQ(cell(4, I::ItemName), "Item 1");
    EXPECT_EQ(cell(5, I::ItemName), "");
    EXPECT_EQ(cell(4, I::Serial), "4.");
    EXPECT_EQ(grid().Row(), 3);
    // Line 1, and Alt+E with other modifiers, do nothing.
    at(1, I::Qty);
    press(Qt::Key_E, Qt::AltModifier);
    at(6, I::Qty);
    press(Qt::Key_E, Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_EQ(cell(6, I::ItemName), "");
}

TEST_F(InvoiceGridKeysTest, EscInTheGridClosesTheWindowAfterTheQuitQuestion)
{
    open();
    line(1);
    {
        MessageScript script({1});
        at(1, I::Qty);
        press(Qt::Key_Escape);
        EXPECT_EQ(script.texts(), QStringList{"Do You Want Quit Now ???"});
        EXPECT_TRUE(w->isVisible());
    }
    MessageScript script({0});
    at(1, I::Qty);
    press(Qt::Key_Escape);
    EXPECT_EQ(script.texts(), QStringList{"Do You Want Quit Now ???"});
    EXPECT_FALSE(w->isVisible());
}

// ---- walking the grid -----------------------------------------------------------------------------

TEST_F(InvoiceGridKeysTest, EnterStepsThroughALineAndLeavesTheGridAfterTheLastLine)
{
    open();
    VSFlexGrid& g = grid();
    for (int c = I::Narration; c <= I::ChallanDate; ++c)
        g.setColHidden(c, true);
    line(1);
    // From the quantity Enter steps to the next shown column.
    g.setColHidden(I::FreeQty, true);
    g.setColHidden(I::Unit, false);
    at(1, I::Qty);
    press(Qt::Key_Return);
    EXPECT_EQ(g.Row(), 1);
    EXPECT_EQ(g.Col(), I::Unit);
    // From the amount it goes to the start of the next line.
    at(1, I::Amount);
    press(Qt::Key_Return);
    EXPECT_EQ(g.Row(), 2);
    EXPECT_EQ(g.Col(), I::ItemName);
    // An empty line is left forward: the bill sundries take the focus on their first cell.
    at(2, I::Qty);
    press(Qt::Key_Return);
    EXPECT_EQ(focusName(), "vsfSundryDetail");
    EXPECT_EQ(w->SundryGrid().Row(), 1);
    EXPECT_EQ(w->SundryGrid().Col(), 1);
}

TEST_F(InvoiceGridKeysTest, ArrowsAndBackspaceLeaveTheGridAtItsEnds)
{
    open();
    VSFlexGrid& g = grid();
    g.setColHidden(I::BarCode, true);
    g.setColHidden(I::Group, true);
    for (int c = I::Narration; c <= I::ChallanDate; ++c)
        g.setColHidden(c, true);
    line(3);
    // Backspace and Left in the first shown column go to the end of the line above.
    for (Qt::Key key : {Qt::Key_Backspace, Qt::Key_Left}) {
        at(4, I::ItemName);
        press(key);
        EXPECT_EQ(g.Row(), 3);
        EXPECT_EQ(g.Col(), I::Amount);
    }
    // Backspace under an empty line goes to the first column of its own line.
    at(5, I::Qty);
    press(Qt::Key_Backspace);
    EXPECT_EQ(g.Row(), 5);
    EXPECT_EQ(g.Col(), I::ItemName);
    // Up on line 1 leaves backward, Down on the last row forward.
    at(1, I::Qty);
    press(Qt::Key_Up);
    EXPECT_NE(focusName(), "vsfItemDetail");
    EXPECT_NE(focusName(), "vsfSundryDetail");
    at(g.Rows() - 1, I::Qty);
    press(Qt::Key_Down);
    EXPECT_EQ(focusName(), "vsfSundryDetail");
    // Right past the last shown column of a line starts the next line.
    at(3, I::Amount);
    press(Qt::Key_Right);
    EXPECT_EQ(g.Row(), 4);
    EXPECT_EQ(g.Col(), I::ItemName);
}

TEST_F(InvoiceGridKeysTest, EnterAndSpaceRefuseAGroupUnderAnIncompleteLine)
{
    company->ConfigInventory()->setGroupWithItem(true);
    open();
    VSFlexGrid& g = grid();
    ASSERT_FALSE(g.ColHidden(I::Group));
    line(1);
    g.setTextMatrix(1, I::Group, "Group A");
    line(2);
    g.setTextMatrix(2, I::Group, "Group A");
    {
        // Line 3 has no group: Space in the group of line 4.
        MessageScript script({0});
        at(4, I::Group);
        press(Qt::Key_Space);
        EXPECT_EQ(script.texts(), QStringList{"Empty Row No. 3 Not Allow"});
        EXPECT_EQ(g.Row(), 3);
    }
    {
        // Line 3 has a group but no item: Enter in the group of line 4.
        g.setTextMatrix(3, I::Group, "Group A");
        MessageScript script({0});
        at(4, I::Group);
        press(Qt::Key_Return);
        EXPECT_EQ(script.texts(), QStringList{"Please Specify Item Name"});
        EXPECT_EQ(g.Row(), 3);
        EXPECT_EQ(g.Col(), I::ItemName);
    }
    {
        // Line 1 without a group: Space in its item name.
        g.setTextMatrix(1, I::Group, "");
        MessageScript script({0});
        at(1, I::ItemName);
        press(Qt::Key_Space);
        EXPECT_EQ(script.texts(), QStringList{"Please Specify Group Name First"});
        EXPECT_EQ(g.Col(), I::Group);
    }
}

// ---- opening the editors ---------------------------------------------------------------------------

TEST_F(InvoiceGridKeysTest, ATypedCharacterOpensTheEditorOfItsColumn)
{
    struct Case
    {
        int column;
        char key;
        bool price3;
        bool separateQty;
        const char* tag; // null: no number editor opens
        const char* focus = "vsfItemDetail"; // where the keys then are, when none opens
    };
    const Case cases[] = {
        {I::Qty, '5', false, false, "Q00G"},
        {I::GrossQty, '7', false, false, "Q00G"},
        {I::Price, '.', true, false, "R00G"},
        {I::Price, '4', false, false, "C00G"},
        {I::Amount, '9', false, false, "C00G"},
        {I::Qty, '5', false, true, nullptr},
        {I::Qty, 'a', false, false, nullptr},
        {I::TaxAmount, '5', false, false, nullptr},
        // The unit is picked from the line's units: the key begins their search.
        {I::Unit, '5', false, false, nullptr, "txtSmartCombo1_12"},
    };
    for (const Case& c : cases) {
        company->ConfigVoucherEntry()->setPrice3Digit(c.price3);
        company->ConfigInventory()->setDiffActualBillQty(c.separateQty);
        open();
        grid().setColHidden(c.column, false);
        line(2);
        at(2, c.column);
        type(c.key);
        SmartTextBox* editor = w->NumberEditor(col::Editor::ItemNumber);
        const std::string what = std::to_string(c.column) + " " + c.key;
        if (!c.tag) {
            EXPECT_TRUE(editor->isHidden()) << what;
            EXPECT_EQ(focusName(), c.focus) << what;
            continue;
        }
        EXPECT_FALSE(editor->isHidden()) << what;
        EXPECT_EQ(QApplication::focusWidget(), editor) << what;
        EXPECT_EQ(editor->Tag(), c.tag) << what;
        EXPECT_EQ(editor->text(), QString(QChar(c.key))) << what;
        EXPECT_EQ(w->Entry().EditRow, 2) << what;
        EXPECT_EQ(w->Entry().EditCol, c.column) << what;
    }
}

TEST_F(InvoiceGridKeysTest, ADigitOnALineWithoutItemAsksForTheItem)
{
    open();
    MessageScript script({0});
    at(1, I::Qty);
    type('5');
    EXPECT_EQ(script.texts(), QStringList{"Please Enter Item Name"});
    EXPECT_EQ(grid().Col(), I::ItemName);
    EXPECT_TRUE(w->NumberEditor(col::Editor::ItemNumber)->isHidden());
}

TEST_F(InvoiceGridKeysTest, ALetterInTheItemColumnOpensTheItemListOverTheCell)
{
    open();
    at(1, I::ItemName);
    type('I');
    SmartTextBox* editor = w->CellEditor(col::Editor::Item);
    EXPECT_EQ(QApplication::focusWidget(), editor);
    EXPECT_EQ(editor->text(), "I");
    // The cell keeps what it held until a row of the list is chosen.
    EXPECT_EQ(cell(1, I::ItemName), "");
    EXPECT_EQ(w->Entry().EditRow, 1);
    EXPECT_EQ(w->Entry().EditCol, I::ItemName);
    SmartComboList* list = w->CellEditorList(col::Editor::Item);
    EXPECT_TRUE(list->isVisible());
    EXPECT_GT(list->Rows(), 3);
    // Laid over the cell, the list below the editor.
    const QPoint cellAt = grid().mapTo(w.get(), QPoint(grid().ColPos(I::ItemName) / VSFlexGrid::TwipsPerPixel,
                                                       grid().RowPos(1) / VSFlexGrid::TwipsPerPixel));
    EXPECT_EQ(editor->pos(), cellAt);
    EXPECT_GT(list->y(), editor->y());
    // While the editor is open the grid does not scroll away from the cell.
    const int top = grid().TopRow();
    grid().setTopRow(200);
    EXPECT_EQ(grid().TopRow(), top);
}

TEST_F(InvoiceGridKeysTest, WithGroupsTheItemListHoldsTheLinesGroupAndTheHeadersAccount)
{
    company->ConfigInventory()->setGroupWithItem(true);
    addMaster(7004, 6, "Other Group Item", 202);
    struct Case
    {
        int type;
        qint32 account;
        QStringList items;
    };
    const QString none = QString(QChar(20)) + " None";
    const Case cases[] = {
        {9, kItemSales[1], {none, "Item 1"}},
        {2, kItemPurchase[2], {none, "Item 2"}},
        {9, 0, {none, "Item 0", "Item 1", "Item 2"}},
        // An order keeps the list as it is.
        {12, kItemSales[1], {}},
    };
    for (const Case& c : cases) {
        open(c.type);
        SmartComboList* list = w->ItemList();
        QStringList before;
        for (int r = 0; r < list->Rows(); ++r)
            before << list->TextMatrix(r, 0);
        w->Entry().ItemListAccountCode = c.account;
        grid().setTextMatrix(1, I::Group, "Group");
        grid().setTextMatrix(1, I::GroupCode, QString::number(kItemGroup));
        at(1, I::ItemName);
        press(Qt::Key_Space);
        EXPECT_EQ(QApplication::focusWidget(), w->CellEditor(col::Editor::Item)) << c.type;
        QStringList shown;
        for (int r = 0; r < list->Rows(); ++r)
            shown << list->TextMatrix(r, 0);
        EXPECT_EQ(shown, c.items.isEmpty() ? before : c.items) << c.type << " " << c.account;
    }
}

TEST_F(InvoiceGridKeysTest, SpaceInTheUnitOfAnEmptyLineAsksForTheItemAndKeepsTheCell)
{
    open();
    grid().setColHidden(I::Unit, false);
    grid().setTextMatrix(1, I::Unit, "Pcs");
    grid().setTextMatrix(1, I::Size, "32");
    MessageScript script({0, 0});
    at(1, I::Unit);
    press(Qt::Key_Space);
    EXPECT_EQ(cell(1, I::Unit), "Pcs");
    EXPECT_EQ(grid().Col(), I::ItemName);
    grid().setColHidden(I::Size, false);
    at(1, I::Size);
    press(Qt::Key_Space);
    EXPECT_EQ(cell(1, I::Size), "");
    EXPECT_EQ(script.texts(), (QStringList{"Please Enter Item Name", "Please Enter Item Name"}));
}

// ---- the bar-code column and the current stock -------------------------------------------------------

TEST_F(InvoiceGridKeysTest, AnItemNameTypedInTheBarCodeColumnFillsTheLine)
{
    open();
    w->InvoiceSettings()->setBarCodeByItemName(true);
    VSFlexGrid& g = grid();
    g.setTextMatrix(1, I::BarCode, "item 1");
    g.Select(1, I::BarCode);
    w->vsfItemDetail_AfterEdit(1, I::BarCode);
    EXPECT_EQ(cell(1, I::BarCode), "");
    EXPECT_EQ(cell(1, I::ItemName), "Item 1");
    EXPECT_EQ(cell(1, I::ItemCode), QString::number(kItem[1]));
    EXPECT_EQ(cell(1, I::InventoryCode), "1");
    EXPECT_EQ(cell(1, I::ClosingStock), "0");
    // No quantity yet: the cursor waits in the quantity.
    EXPECT_EQ(g.Col(), I::Qty);

    // A name nobody has changes nothing; a code on a line under an empty line moves up.
    g.setTextMatrix(2, I::BarCode, "Nothing");
    w->vsfItemDetail_AfterEdit(2, I::BarCode);
    EXPECT_EQ(cell(2, I::ItemName), "");
    g.Select(4, I::BarCode);
    g.setTextMatrix(4, I::BarCode, "Item 2");
    w->vsfItemDetail_AfterEdit(4, I::BarCode);
    EXPECT_EQ(cell(4, I::ItemName), "");
    EXPECT_EQ(g.Row(), 3);
    // The text columns keep what was typed.
    g.setTextMatrix(1, I::Narration, "gift");
    w->vsfItemDetail_AfterEdit(1, I::Narration);
    EXPECT_EQ(cell(1, I::Narration), "gift");
}

TEST_F(InvoiceGridKeysTest, AScannedBarCodeFindsTheItemByItsNumber)
{
    company->ConfigInvLabel()->setLabel6("Shade");
    company->ConfigInvLabel()->setLabel7("Size");
    db().execute("INSERT INTO Master (Code, MasterType, Name, CM1, CM2, CM3, CM4, CM5, PrintName) VALUES "
                 "(9701, 61, 'First', 11, 4, 2, 2, 3, '<ITEM_NAME><Shade><Size><MRP>'), "
                 "(9702, 61, 'Item only', 6, 6, 0, 0, 0, '<ITEM_NAME>')");
    db().execute("UPDATE Master SET I5 = 12 WHERE Code = ?", {kItem[1]});
    open();
    VSFlexGrid& g = grid();
    struct Case
    {
        const char* code;
        const char* item;
        bool movesOn;
    };
    const Case cases[] = {
        {"00120102999", "Item 1", true},
        // A format that marks only the item writes it and ends there.
        {"000012", "Item 1", false},
        // No format of that length: only the typed cell is emptied.
        {"0012", "", false},
        // A number no item carries.
        {"00990102999", "", true},
    };
    for (const Case& c : cases) {
        g.Clear(flexClearScrollable, flexClearText);
        g.Select(1, I::BarCode);
        g.setTextMatrix(1, I::BarCode, c.code);
        w->vsfItemDetail_AfterEdit(1, I::BarCode);
        EXPECT_EQ(cell(1, I::BarCode), "") << c.code;
        EXPECT_EQ(cell(1, I::ItemName), c.item) << c.code;
        if (*c.item) {
            EXPECT_EQ(cell(1, I::ItemCode), QString::number(kItem[1])) << c.code;
        }
        EXPECT_EQ(g.Col() != I::BarCode, c.movesOn) << c.code;
        EXPECT_EQ(w->Commits().EnteredBarCode, c.code);
    }
}

// A serial number typed into the bar-code column brings its piece's item and MRP; the price is
// the one the item gets when it is chosen by its name (its sale price, not the MRP: a serial
// carries no price), with MRPs including tax or not.
TEST_F(InvoiceGridKeysTest, ASerialNumberTypedInTheBarCodeColumnProposesTheItemsPrice)
{
    company->ConfigInventory()->setItemSerailNumber(true);
    db().execute("UPDATE Master SET D3 = 6000, D5 = 6300, D1 = 12.5, D2 = 12.5 WHERE Code = ?", {kItem[0]});
    db().execute("INSERT INTO ItemSerialDetail (VchCode, CM1, CM2, CM3, CM4, D1, D2) VALUES (1, 11, ?, 0, 0, 1, 6300)",
                 {kItem[0]});
    for (const bool mrpWithTax : {false, true}) {
        SCOPED_TRACE(mrpWithTax);
        company->ConfigSalesTax()->setMRPIncludeTax(mrpWithTax);
        open();
        at(1, I::BarCode);
        WindowKeys::TypeAtFocus(QStringLiteral("11"));
        WindowKeys::PressAtFocus(Qt::Key_Return);
        EXPECT_EQ(cell(1, I::ItemName), "Item 0");
        EXPECT_EQ(cell(1, I::ItemSerial), "11");
        EXPECT_EQ(cell(1, I::MRP), "6300.00");
        // The same item chosen by its name on the next line.
        at(2, I::ItemName);
        WindowKeys::TypeAtFocus(QStringLiteral("Item 0"));
        WindowKeys::PressAtFocus(Qt::Key_Return);
        ASSERT_EQ(cell(2, I::ItemName), "Item 0");
        EXPECT_EQ(cell(1, I::Price), cell(2, I::Price));
        EXPECT_EQ(cell(1, I::Price).remove(QLatin1Char(',')).toDouble(), 6000.0);
        w->setConfirmQuit(false);
        w->close();
        w.reset();
    }
}

TEST_F(InvoiceGridKeysTest, AScanIsCutByAFormatSavedAsAMaster)
{
    company->ConfigInvLabel()->setLabel6("Shade");
    company->ConfigInvLabel()->setLabel7("Size");
    db().execute("UPDATE Master SET I5 = 12 WHERE Code = ?", {kItem[1]});
    // The MRP first, then the item: not the default order, and a width no default format has.
    clsConfigBarCodeMaster format;
    format.setOperationMode(1);
    format.setName1("MRP First");
    format.setWidth(12);
    format.setMRP(4);
    format.setItemName(5);
    format.setShade(2);
    format.setSize(1);
    format.setBarCodeString("<MRP><ITEM_NAME><Shade><Size>");
    ASSERT_TRUE(format.Save());
    open();
    VSFlexGrid& g = grid();
    g.Select(1, I::BarCode);
    g.setTextMatrix(1, I::BarCode, "999900012011");
    w->vsfItemDetail_AfterEdit(1, I::BarCode);
    EXPECT_EQ(cell(1, I::ItemName), "Item 1");
    EXPECT_EQ(cell(1, I::ItemCode), QString::number(kItem[1]));
}

TEST_F(InvoiceGridKeysTest, SaveTypedInAnyCaseInTheBarCodeColumnStoresTheVoucher)
{
    int expected = 0;
    open();
    for (const char* command : {"save", "Save", "SAVE"}) {
        modEntryFunction::DataCombo_Let(*w->Combo(col::Header::Party), *w->ComboList(col::Header::Party),
                                        QStringLiteral("Ram Lal"));
        savedLine(1, 0, "2", "25");
        w->DoAmountCalculation();
        MessageScript script;
        grid().setTextMatrix(2, I::BarCode, command);
        grid().Select(2, I::BarCode);
        w->vsfItemDetail_AfterEdit(2, I::BarCode);
        EXPECT_EQ(vouchers(), ++expected) << command;
        EXPECT_EQ(cell(2, I::BarCode), "") << command;
        EXPECT_EQ(grid().Row(), 1) << command;
        EXPECT_EQ(grid().Col(), I::BarCode) << command;
    }
}

// A typed SAVE that stores nothing leaves no scan behind: the next save by F12 is an ordinary one.
TEST_F(InvoiceGridKeysTest, ARefusedTypedSaveLeavesTheNextSaveOrdinary)
{
    open();
    {
        MessageScript refused;
        grid().setTextMatrix(1, I::BarCode, "SAVE");
        grid().Select(1, I::BarCode);
        w->vsfItemDetail_AfterEdit(1, I::BarCode);
        EXPECT_EQ(vouchers(), 0);
        EXPECT_FALSE(refused.texts().isEmpty());
    }
    modEntryFunction::DataCombo_Let(*w->Combo(col::Header::Party), *w->ComboList(col::Header::Party),
                                    QStringLiteral("Ram Lal"));
    savedLine(1, 0, "2", "25");
    w->DoAmountCalculation();
    MessageScript script({0, 1});
    at(1, I::Qty);
    press(Qt::Key_F12);
    EXPECT_EQ(vouchers(), 1);
    EXPECT_EQ(script.texts(), (QStringList{"Invoice Successfully Saved", "Do You Want Print Now ???"}));
}

TEST_F(InvoiceGridKeysTest, TheCurrentStockCountsTheVouchersLinesOfTheSameItem)
{
    struct Case
    {
        int type;
        const char* stock;
    };
    // Books 10; lines of Item 0: 3 and 2, and a line of 1 marked to count the other way.
    const Case cases[] = {{9, "Current Stock = 6.00"}, {2, "Current Stock = 14.00"}, {12, "Current Stock = 10.00"}};
    for (const Case& c : cases) {
        open(c.type);
        VSFlexGrid& g = grid();
        line(1, 0, "3");
        line(2, 1, "4");
        line(3, 0, "2");
        line(4, 0, "1");
        g.setTextMatrix(4, I::InventoryCode, "-1");
        for (int r = 1; r <= 4; ++r)
            g.setTextMatrix(r, I::ClosingStock, "10");
        at(3, I::Qty);
        w->vsfItemDetail_RowColChange();
        EXPECT_EQ(w->Label(col::Label::CurrentStock)->text(), c.stock) << c.type;
        EXPECT_EQ(w->Commits().dblCurrentStock, QLocale::c().toDouble(QString(c.stock).mid(16).remove(','))) << c.type;
    }
    // Below zero, and a line without an item.
    open(9);
    line(1, 0, "12");
    grid().setTextMatrix(1, I::ClosingStock, "10");
    at(1, I::Price);
    w->vsfItemDetail_RowColChange();
    EXPECT_EQ(w->Label(col::Label::CurrentStock)->text(), "Current Stock = - 2.00");
    at(8, I::Qty);
    EXPECT_EQ(w->Label(col::Label::CurrentStock)->text(), "");
}

TEST_F(InvoiceGridKeysTest, ASaleOfThreeLinesIsTypedAndSavedFromTheKeyboard)
{
    MessageScript script({0, 1});
    open();
    modEntryFunction::DataCombo_Let(*w->Combo(col::Header::Party), *w->ComboList(col::Header::Party),
                                    QStringLiteral("Ram Lal"));
    VSFlexGrid& g = grid();
    at(1, I::ItemName);
    const char* items[] = {"Item 1", "Item 0", "Item 2"};
    const char* qtys[] = {"2", "3", "1"};
    const char* prices[] = {"25", "10", "7.5"};
    for (int r = 1; r <= 3; ++r) {
        SCOPED_TRACE(r);
        ASSERT_EQ(g.Row(), r);
        ASSERT_EQ(g.Col(), I::ItemName);
        WindowKeys::TypeAtFocus(QString::fromLatin1(items[r - 1]));
        WindowKeys::PressAtFocus(Qt::Key_Return);
        EXPECT_EQ(cell(r, I::ItemName), items[r - 1]);
        EXPECT_EQ(focusName(), "vsfItemDetail");
        // To the quantity, then the price, by Enter.
        for (int i = 0; i < 20 && g.Col() != I::Qty && g.Col() < I::Amount; ++i)
            press(Qt::Key_Return);
        WindowKeys::TypeAtFocus(QString::fromLatin1(qtys[r - 1]));
        WindowKeys::PressAtFocus(Qt::Key_Return);
        for (int i = 0; i < 20 && g.Row() == r && g.Col() != I::Price && g.Col() < I::Amount; ++i)
            press(Qt::Key_Return);
        ASSERT_EQ(g.Col(), I::Price);
        WindowKeys::TypeAtFocus(QString::fromLatin1(prices[r - 1]));
        WindowKeys::PressAtFocus(Qt::Key_Return);
        for (int i = 0; i < 20 && g.Row() == r; ++i)
            press(Qt::Key_Return);
    }
    EXPECT_EQ(w->Label(col::Label::ItemTotal)->text(), "87.50");
    press(Qt::Key_F12);
    EXPECT_EQ(script.texts(), (QStringList{"Invoice Successfully Saved", "Do You Want Print Now ???"}));
    EXPECT_EQ(vouchers(), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Trans2 WHERE RecType = 2"), 3);
}

TEST_F(InvoiceGridKeysTest, ACtrlOrAltLOpensTheStockLedgerOfTheLinesItem)
{
    // The stock ledger window, as the program registers it.
    modReportWindows::Register();
    WindowsOpened ledgers({QStringLiteral("frmDisplayInventoryBooks")});
    open();
    line(2, 1);
    company->setLastVoucherDate(QStringLiteral("18/05/2007"));
    struct Case
    {
        Qt::KeyboardModifiers modifiers;
        bool opens;
    };
    const Case cases[] = {{Qt::ControlModifier | Qt::ShiftModifier, true},
                          {Qt::AltModifier, true},
                          {Qt::NoModifier, false},
                          {Qt::ShiftModifier, false}};
    for (const Case& c : cases) {
        ledgers.opened.clear();
        at(2, I::Qty);
        press(Qt::Key_L, c.modifiers);
        EXPECT_EQ(!ledgers.opened.empty(), c.opens) << int(c.modifiers);
    }
    at(2, I::Qty);
    press(Qt::Key_L, Qt::AltModifier);
    ASSERT_EQ(ledgers.opened.size(), 1u);
    const QVariantMap seen = ledgers.opened[0].properties;
    EXPECT_EQ(seen.value("FormType").toInt(), 2);
    EXPECT_EQ(seen.value("ItemCode").toLongLong(), kItem[1]);
    EXPECT_EQ(seen.value("ItemName").toString(), "Item 1");
    EXPECT_EQ(seen.value("StartingDate").toDate(), QDate(2007, 5, 1));
    EXPECT_EQ(seen.value("EndingDate").toDate(), QDate(2007, 5, 18));

    // On a line without an item the Apply button shows instead.
    at(5, I::Qty);
    press(Qt::Key_L, Qt::ControlModifier);
    EXPECT_FALSE(w->Button(2)->isHidden());
}

TEST_F(InvoiceGridKeysTest, AResizedColumnIsStoredForTheTypeAndTheItemListFollowsTheNameColumn)
{
    open();
    grid().setColWidth(I::ItemName, 3330);
    emit grid().AfterUserResize(-1, I::ItemName);
    EXPECT_EQ(count("SELECT COUNT(*) FROM GridConfig WHERE Code = 9 AND SubCode = 1"), 52);
    EXPECT_EQ(count("SELECT D1 FROM GridConfig WHERE Code = 9 AND SubCode = 1 AND CM1 = 3"), 3330);
    EXPECT_EQ(w->ItemList()->ColWidth(0), 3330);
    EXPECT_TRUE(w->Button(2)->isHidden());
    // The total of a column keeps under its right edge.
    QLabel* total = w->Label(col::Label::ItemTotal);
    const QPoint right = total->mapTo(w.get(), QPoint(total->width(), 0));
    const int edge = grid().mapTo(w.get(), QPoint((grid().ColPos(I::Amount) + grid().ColWidth(I::Amount)) /
                                                      VSFlexGrid::TwipsPerPixel, 0)).x();
    EXPECT_EQ(right.x(), edge);
}

// ---- the focus rules -----------------------------------------------------------------------------------

// A window of three text boxes and a grid in tab order.
class FocusRulesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&window);
        first = new SmartTextBox(&window, EntryFamily::None);
        first->setObjectName("first");
        grid = new VSFlexGrid(&window);
        grid->setObjectName("grid");
        grid->setRows(3);
        grid->setCols(3);
        last = new SmartTextBox(&window, EntryFamily::None);
        last->setObjectName("last");
        for (QWidget* widget : {static_cast<QWidget*>(first), static_cast<QWidget*>(grid), static_cast<QWidget*>(last)})
            layout->addWidget(widget);
        ASSERT_TRUE(WindowKeys::Show(window));
    }
    QWidget window;
    SmartTextBox* first = nullptr;
    VSFlexGrid* grid = nullptr;
    SmartTextBox* last = nullptr;
};

TEST_F(FocusRulesTest, ATextBoxIsValidatedBeforeTheFocusMoves)
{
    bool refuse = true;
    QObject::connect(first, &SmartTextBox::Validate, [&](bool& Cancel) { Cancel = refuse; });
    first->setFocus();
    QApplication::processEvents();
    clsFocusRules rules(&window);
    EXPECT_FALSE(rules.MoveFocus(true));
    EXPECT_EQ(rules.ActiveControl(), first);
    EXPECT_FALSE(rules.SetFocusTo(last));
    EXPECT_EQ(rules.ActiveControl(), first);
    refuse = false;
    EXPECT_TRUE(rules.MoveFocus(true));
    EXPECT_EQ(rules.ActiveControl(), grid);
}

TEST_F(FocusRulesTest, AGridIsLeftAsAWholeAndItsLeavingSeesTheNextControl)
{
    grid->setFocus();
    QApplication::processEvents();
    grid->Select(1, 0);
    QWidget* seen = nullptr;
    clsFocusRules rules(&window);
    QObject::connect(grid, &VSFlexGrid::LostFocus, [&] { seen = rules.ActiveControl(); });
    EXPECT_TRUE(rules.MoveFocus(true));
    EXPECT_EQ(rules.ActiveControl(), last);
    EXPECT_EQ(seen, last);
    EXPECT_EQ(grid->Col(), 0);
    grid->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(rules.MoveFocus(false));
    EXPECT_EQ(rules.ActiveControl(), first);
}

} // namespace

// After the last item, the None row of the item list leads on to the sundry grid, not back to
// the head; Delete there removes the sundry line, never an item line.
TEST_F(InvoiceGridKeysTest, NoneAfterTheLastItemLeadsToTheSundriesWhereDeleteActs)
{
    open(9);
    for (int row = 1; row <= 3; ++row)
        line(row, row - 1);
    VSFlexGrid& sundries = w->SundryGrid();
    sundries.setTextMatrix(1, col::Sundry::Name, "Freight");
    sundries.setTextMatrix(1, col::Sundry::Amount, "530.00");
    at(4, I::ItemName);
    press(Qt::Key_Space);
    ASSERT_EQ(QApplication::focusWidget(), w->CellEditor(col::Editor::Item));
    ASSERT_EQ(w->ItemList()->TextMatrix(0, 0), QString(QChar(20)) + " None");
    w->ItemList()->setRow(0);
    WindowKeys::PressAtFocus(Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), &sundries) << focusName().toStdString();

    sundries.Select(1, col::Sundry::Name);
    QApplication::processEvents();

    MessageScript script({0});
    WindowKeys::PressAtFocus(Qt::Key_Delete);
    EXPECT_EQ(script.texts(), QStringList{"     Delete Row Detail ???"});
    EXPECT_TRUE(sundries.TextMatrix(1, col::Sundry::Name).isEmpty());
    EXPECT_EQ(cell(3, I::ItemName), "Item 2");
}

// Only the grid with the focus shows its current cell, so the user sees which grid Delete acts on.
TEST_F(InvoiceGridKeysTest, OnlyTheGridWithTheFocusShowsItsCurrentCell)
{
    open(9);
    line(1, 0);
    VSFlexGrid& sundries = w->SundryGrid();
    sundries.setTextMatrix(1, col::Sundry::Name, "Freight");
    sundries.Select(1, col::Sundry::Name);
    // The colour at the right end of the row's cell (clear of its text), as the grid paints it.
    const auto shade = [](VSFlexGrid& g, int row, int column) {
        QApplication::processEvents();
        const QImage image = g.viewport()->grab().toImage();
        const QRect cell = g.visualRect(g.model()->index(row - g.FixedRows(), column));
        return image.pixelColor(QPoint(cell.right() - 3, cell.center().y()));
    };
    const auto marked = [&](VSFlexGrid& g, int row, int column) {
        const QColor seen = shade(g, row, column);
        const QColor highlight = g.palette().color(QPalette::Highlight);
        return std::abs(seen.red() - highlight.red()) + std::abs(seen.green() - highlight.green()) +
                   std::abs(seen.blue() - highlight.blue()) <
               12;
    };
    at(1, I::ItemName);
    EXPECT_TRUE(marked(grid(), 1, I::ItemName));
    EXPECT_FALSE(marked(sundries, 1, col::Sundry::Name));

    sundries.setFocus(Qt::OtherFocusReason);
    sundries.Select(1, col::Sundry::Name);
    EXPECT_TRUE(marked(sundries, 1, col::Sundry::Name));
    EXPECT_FALSE(marked(grid(), 1, I::ItemName));
}
