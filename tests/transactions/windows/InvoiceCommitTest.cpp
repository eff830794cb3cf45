/*
 * Checks how the invoice window takes over what was picked or typed in an editor laid over its
 * grids: the cells written, the amounts recalculated, the lists opened and the place where the
 * cursor goes next. Most tests change the company settings or the masters, create a window with
 * open(), set the edit row and column, call the lost-focus handler through pick() or type(), and
 * then read the grid cells. One test moves the real keyboard focus instead, and a few call the
 * detail loader or its handlers directly. Settings held by the window itself are set after open(),
 * since each call makes a new window. Messages are answered by a MessageScript, where 0 is Yes and
 * 1 is No.
 */
#include "transactions/InvoiceFixture.h"
#include "support/MessageScript.h"
#include "support/ModalDriver.h"
#include "frmTransInvQuantity.h"
#include "modEntryFunction.h"
#include "clsConfigFeatureInventory.h"

#include "SmartComboList.h"
#include "SmartTextBox.h"
#include "clsConfigFeatureAccount.h"
#include "clsConfigFeatureInvoice.h"
#include "clsConfigFeatureVoucherEntry.h"
#include "clsConfigInvLabel.h"
#include "frmTransInvAdd.h"
#include "modInvoiceColumns.h"
#include "modRecordEvents.h"
#include "ui/VSFlexGrid.h"

#include <QDir>
#include <QFile>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace {

namespace col = modInvoiceColumns;
namespace I = col::Item;
using W = frmTransInvAdd;
using CellList = std::vector<std::pair<int, const char*>>;

// Codes of the masters that SetUp inserts. The grids show codes as text, so the tests compare the
// code cells with QString::number of these. ShadesAndSizesFillThePickListRows writes 9321 and 9312
// out as plain numbers.
constexpr qint32 kBoxUnit = 9301;
constexpr qint32 kSize7 = 9311;
constexpr qint32 kSize8 = 9312;
constexpr qint32 kShade3 = 9321;

// A sales window of a real company with three items: Item 0 at 120.00 (tax 12.5 %, MRP
// 150.00), Item 1 at 50.00 (tax 5 %), Item 2 at 10.00 with the alias "Zeta"; the units Pcs.
// and Box, the sizes 7 and 8, the shade 3.
class InvoiceCommitTest : public InvoiceTest
{
protected:
    // The base SetUp must run first, because the company, the database and the item codes used
    // below come from it. Everything here is done before any window exists; a test that needs
    // other values changes them before its own open().
    void SetUp() override
    {
        InvoiceTest::SetUp();
        PrepareForTheWindow();
        company->ConfigInventory()->setSepDiscountColumn(true);
        company->ConfigInventory()->setQtyDecimalPlace(2);
        company->ConfigSalesTax()->setSepTaxColumn(true);
        company->ConfigInvLabel()->setLabel7(QStringLiteral("Size"));
        company->ConfigInvLabel()->setLabel6(QStringLiteral("Shade"));
        // D3 comes out as the price of a sale (120.00) and D4 as that of a purchase (100.00). D5
        // is the MRP and D1 the tax percent that the tests find in the line. A change to these
        // figures moves the expected amounts in many tests.
        db().execute("UPDATE Master SET D3 = 120, D4 = 100, D5 = 150, D1 = 12.5, D2 = 12.5, I4 = 1 WHERE Code = ?",
                     {kItem[0]});
        db().execute("UPDATE Master SET D3 = 50, D4 = 40, D5 = 0, D1 = 5, D2 = 5, I4 = 1 WHERE Code = ?", {kItem[1]});
        db().execute("UPDATE Master SET D3 = 10, D4 = 8, Alias = 'Zeta' WHERE Code = ?", {kItem[2]});
        // MasterType tells the kinds apart: 8 is a unit, 51 a size and 52 a shade. The sizes and
        // the shade have numbers as names because the quantity formula multiplies those names, as
        // in size 8 by shade 3 giving 24.
        db().execute("INSERT INTO Master (Code, MasterType, Name, B11) VALUES (?, 8, 'Box', 0)", {kBoxUnit});
        db().execute("INSERT INTO Master (Code, MasterType, Name, B11) VALUES (?, 51, '7', 0)", {kSize7});
        db().execute("INSERT INTO Master (Code, MasterType, Name, B11) VALUES (?, 51, '8', 0)", {kSize8});
        db().execute("INSERT INTO Master (Code, MasterType, Name, B11) VALUES (?, 52, '3', 0)", {kShade3});
    }

    // Type 9 is a sale, 2 a purchase and 12 an order. The type is set before Form_Load so that the
    // window loads as that kind. The new window is built before the old one is destroyed, and
    // references taken from the old window, such as its grids or editors, are dangling after this
    // call.
    W& open(int type = 9)
    {
        w = std::make_unique<W>();
        w->setFormType(type);
        w->Form_Load();
        return *w;
    }

    // Reads through w, so open() must have been called before this or any helper built on it.
    VSFlexGrid& items() { return w->ItemGrid(); }
    QString cell(int row, int c) { return items().TextMatrix(row, c); }
    void put(int row, int c, const QString& text) { items().setTextMatrix(row, c, text); }

    // Picks the list row showing `shown` in the pick editor laid over (row, column) and leaves it.
    void pick(int index, int row, int column, const QString& shown)
    {
        // The handler gets only the editor's index. The line and column to be written come from
        // this edit state, so both must be set before the handler is called.
        w->Entry().EditRow = row;
        w->Entry().EditCol = column;
        // The item editor has a list of its own, while the group, unit, size and shade editors
        // find theirs by index.
        SmartComboList* list = index == col::Editor::Item ? w->ItemList() : w->CellEditorList(index);
        const int found = list->FindRow(shown, 0, 0, false, true);
        // A failed ASSERT returns from pick() only. The calling test goes on with its next line,
        // so its later checks fail too; the first message is the one to read.
        ASSERT_GE(found, 0) << shown.toStdString();
        // The chosen row is what the commit goes by. The test of the none row and those of the
        // sundries set only the row and leave the editor's text alone.
        list->setRow(found);
        w->CellEditor(index)->setText(shown);
        w->CellEditor(index)->show();
        // Calls the handler directly, so neither a visible window nor the real focus is needed.
        // The editor is shown first so that a test can tell whether the commit hid it.
        w->txtSmartCombo1_LostFocus(index);
    }
    // Types `text` into the number editor laid over (row, column) and leaves it.
    void type(int row, int column, const QString& text, const QString& tag = QStringLiteral("Q00G"))
    {
        // Works as pick() does, but for the number editor of the item grid; the sundry grid has
        // another one, which its own test drives. The tests pass the tag Q00G with quantities and
        // C00G or R00G with prices and amounts.
        w->Entry().EditRow = row;
        w->Entry().EditCol = column;
        SmartTextBox& editor = *w->NumberEditor(col::Editor::ItemNumber);
        editor.setTag(tag);
        editor.setText(text);
        editor.show();
        w->txtSmartText1_LostFocus(col::Editor::ItemNumber);
    }
    // An item line as a stored voucher shows it.
    void storedLine(int row, qint32 item, const char* name, const char* price, const char* tax)
    {
        // Writes the cells directly, past all commit code, so nothing is calculated: the amount
        // stays empty until a later commit works it out. The unit is Box, which differs from the
        // items' own Pcs., so a test can see whether the unit was replaced.
        put(row, I::ItemName, QString::fromLatin1(name));
        put(row, I::ItemCode, QString::number(item));
        put(row, I::Unit, QStringLiteral("Box"));
        put(row, I::UnitCode, QString::number(kBoxUnit));
        put(row, I::Qty, QStringLiteral("1.00"));
        put(row, I::Price, QString::fromLatin1(price));
        put(row, I::TaxPercent, QString::fromLatin1(tax));
        // With a factor of 1 the amount is simply quantity times price, as in 5 times 10.00 giving
        // 50.00 where the tax is 0.
        put(row, I::RateFactor, QStringLiteral("1"));
        put(row, I::InventoryCode, QStringLiteral("1"));
    }
    QString total() { return w->Label(col::Label::ItemTotal)->text(); }

    // Holds one window at a time. It is empty until open() is called, and a test that loops over
    // cases gets a fresh window for each.
    std::unique_ptr<W> w;
};

// ---- the item --------------------------------------------------------------------------------------

TEST_F(InvoiceCommitTest, PickedItemFillsItsLineWithItsDefaultsAndTheInvoiceIsRecalculated)
{
    // No answers are scripted because no message is expected; the last check of the test confirms
    // that none was shown.
    MessageScript script;
    open();
    pick(col::Editor::Item, 1, I::ItemName, QStringLiteral("Item 0"));
    EXPECT_EQ(cell(1, I::ItemName), "Item 0");
    EXPECT_EQ(cell(1, I::ItemCode), QString::number(kItem[0]));
    // The item's own unit is filled in although Box also exists as a unit master.
    EXPECT_EQ(cell(1, I::Unit), "Pcs.");
    EXPECT_EQ(cell(1, I::UnitCode), QString::number(kUnit));
    EXPECT_EQ(cell(1, I::ItemUnitName), "Pcs.");
    EXPECT_EQ(cell(1, I::Price), "120.00");
    EXPECT_EQ(cell(1, I::MRP), "150.00");
    EXPECT_EQ(cell(1, I::TaxPercent), "12.50");
    EXPECT_EQ(cell(1, I::TaxType), "1");
    EXPECT_EQ(cell(1, I::SalesAccCode), QString::number(kItemSales[0]));
    EXPECT_EQ(cell(1, I::PurchAccCode), QString::number(kItemPurchase[0]));
    EXPECT_EQ(cell(1, I::InventoryCode), "1");
    EXPECT_EQ(cell(1, I::ClosingStock), "0");
    EXPECT_TRUE(w->CellEditor(col::Editor::Item)->isHidden());

    // The quantity is a second commit on the same line, and it needs the price and tax that the
    // pick has filled in.
    type(1, I::Qty, QStringLiteral("2"));
    EXPECT_EQ(cell(1, I::Qty), "2.00");
    // 2 times 120.00 is 240.00, and 12.5 % tax on that is 30.00, so the amount of the line
    // includes its tax. With one line in the invoice the total label shows the same 270.00.
    EXPECT_EQ(cell(1, I::Amount), "270.00");
    EXPECT_EQ(total(), "270.00");
    EXPECT_TRUE(w->NumberEditor(col::Editor::ItemNumber)->isHidden());
    EXPECT_TRUE(script.texts().isEmpty()) << script.texts().join('|').toStdString();
}

TEST_F(InvoiceCommitTest, ItemPickedByItsAliasWritesItsName)
{
    open();
    // The list has a row for the alias as well, and that row leads to the same item. The name
    // written to the cell therefore comes from the item and not from the text that was picked.
    pick(col::Editor::Item, 1, I::ItemName, QStringLiteral("Zeta"));
    EXPECT_EQ(cell(1, I::ItemName), "Item 2");
    EXPECT_EQ(cell(1, I::ItemCode), QString::number(kItem[2]));
    EXPECT_EQ(cell(1, I::Price), "10.00");
}

TEST_F(InvoiceCommitTest, TheNoneRowLeavesTheLineAndClosesTheEditor)
{
    open();
    SmartComboList* list = w->ItemList();
    w->Entry().EditRow = 2;
    w->Entry().EditCol = I::ItemName;
    // Row 0 is the none row, recognised by a code of 0. The code stands in the fifth column from
    // the end, and the check below makes sure of that before the commit relies on it.
    list->setRow(0);
    ASSERT_EQ(list->TextMatrix(0, list->Cols() - 5).toDouble(), 0);
    w->CellEditor(col::Editor::Item)->show();
    w->txtSmartCombo1_LostFocus(col::Editor::Item);
    // The line was empty before, so the empty cells show that neither a name nor a code of 0 was
    // written.
    EXPECT_EQ(cell(2, I::ItemName), "");
    EXPECT_EQ(cell(2, I::ItemCode), "");
    EXPECT_TRUE(w->CellEditor(col::Editor::Item)->isHidden());
}

// A stored line keeps its details when its own item is picked again; another item brings its
// own unit, price and tax, as on a new line.
TEST_F(InvoiceCommitTest, AnotherItemOnAStoredLineBringsItsOwnUnitPriceAndTax)
{
    // Mode 2 is a stored voucher and mode 1 a new one. With Item 0 picked again, mode 2 keeps Box,
    // 99.00 and 4.00, while mode 1 brings back Pcs. and 120.00 but still leaves the tax at 4.00.
    // Item 1 replaces all of them in both modes.
    const struct
    {
        int mode;
        const char* picked;
        const char *unit, *price, *tax, *account;
    } cases[] = {
        {2, "Item 0", "Box", "99.00", "4.00", "6011"},
        {2, "Item 1", "Pcs.", "50.00", "5.00", "6012"},
        {1, "Item 0", "Pcs.", "120.00", "4.00", "6011"},
        {1, "Item 1", "Pcs.", "50.00", "5.00", "6012"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString("mode %1, %2").arg(c.mode).arg(c.picked).toStdString());
        open();
        // The mode belongs to the window, so it is set after open() and before the pick whose
        // outcome depends on it.
        w->SetRecordsOperationMode(c.mode);
        storedLine(1, kItem[0], "Item 0", "99.00", "4.00");
        // storedLine() leaves the account empty. It is filled here so that the cases for Item 0
        // start with 6011 in place and those for Item 1 can show it changing to 6012.
        put(1, I::SalesAccCode, QString::number(kItemSales[0]));
        pick(col::Editor::Item, 1, I::ItemName, QString::fromLatin1(c.picked));
        EXPECT_EQ(cell(1, I::ItemName), c.picked);
        EXPECT_EQ(cell(1, I::Unit), c.unit);
        EXPECT_EQ(cell(1, I::Price), c.price);
        EXPECT_EQ(cell(1, I::TaxPercent), c.tax);
        EXPECT_EQ(cell(1, I::SalesAccCode), c.account);
        // The quantity is no default of the item, so it survives the change of item in each case.
        EXPECT_EQ(cell(1, I::Qty), "1.00");
    }
}

TEST_F(InvoiceCommitTest, ASecondPurchaseLineOfAnItemTakesThePriceOfTheLineAbove)
{
    // A purchase takes its price from D4, hence 100.00 here and not the 120.00 of a sale.
    open(2);
    pick(col::Editor::Item, 1, I::ItemName, QStringLiteral("Item 0"));
    EXPECT_EQ(cell(1, I::Price), "100.00");
    type(1, I::Price, QStringLiteral("95.5"), QStringLiteral("C00G"));
    pick(col::Editor::Item, 2, I::ItemName, QStringLiteral("Item 0"));
    EXPECT_EQ(cell(2, I::Price), "95.50");
}

// A scanned serial number keeps its MRP; its price is the item's (120.00), as chosen by name,
// with MRPs including tax or not: the MRP is no price.
TEST_F(InvoiceCommitTest, SerialNumberKeepsItsMRPAndTakesTheItemsPrice)
{
    // Both cases expect the same price on purpose. If the MRP were used, 112.50 would show up, or
    // 100.00 after taking out 12.5 % tax (112.5 / 1.125).
    const struct
    {
        bool mrpWithTax;
        const char* price;
    } cases[] = {{true, "120.00"}, {false, "120.00"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mrpWithTax);
        company->ConfigSalesTax()->setMRPIncludeTax(c.mrpWithTax);
        open();
        // The handler has no argument for the line to fill; it takes it from this edit state.
        w->Entry().EditRow = 1;
        w->Entry().EditCol = I::BarCode;
        long serial = 77, item = kItem[0], size = kSize8, shade = kShade3;
        // Differs from the 150.00 in the item master, so the MRP cell shows which of the two was
        // kept.
        double mrp = 112.5;
        // Size and shade go in as codes only, and the handler has to find their names, 8 and 3,
        // for the cells next to the codes.
        w->objTransInvoiceDetail_LoadItemSerialDetail(serial, item, size, shade, mrp);
        EXPECT_EQ(cell(1, I::ItemName), "Item 0");
        EXPECT_EQ(cell(1, I::ItemSerial), "77");
        EXPECT_EQ(cell(1, I::Price), c.price);
        EXPECT_EQ(cell(1, I::MRP), "112.50");
        EXPECT_EQ(cell(1, I::TaxPercent), "12.50");
        EXPECT_EQ(cell(1, I::Size), "8");
        EXPECT_EQ(cell(1, I::SizeCode), QString::number(kSize8));
        EXPECT_EQ(cell(1, I::Shade), "3");
        EXPECT_EQ(cell(1, I::ShadeCode), QString::number(kShade3));
    }
}

TEST_F(InvoiceCommitTest, PricesBySizeComeWithTheSizeInThePriceDecimals)
{
    // Four decimals make the rounding visible: 12.3456 becomes 12.346 with three digits and 12.35
    // with two.
    db().execute("UPDATE Master SET D3 = 12.3456 WHERE Code = ?", {kItem[0]});
    const struct
    {
        bool threeDigits;
        const char *afterItem, *afterSize;
    } cases[] = {{true, "0.000", "12.346"}, {false, "0.00", "12.35"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.threeDigits);
        company->ConfigVoucherEntry()->setPrice3Digit(c.threeDigits);
        open();
        // A setting of the window itself, so it has to be made again after each open(). With it
        // on, picking the item leaves a zero price, and the real price comes only with the size.
        w->InvoiceSettings()->setItemPriceBySize(true);
        items().setColHidden(I::Size, false);
        items().setColHidden(I::Shade, false);
        pick(col::Editor::Item, 1, I::ItemName, QStringLiteral("Item 0"));
        EXPECT_EQ(cell(1, I::Price), c.afterItem);
        pick(col::Editor::Size, 1, I::Size, QStringLiteral("8"));
        EXPECT_EQ(cell(1, I::Size), "8");
        EXPECT_EQ(cell(1, I::SizeCode), QString::number(kSize8));
        EXPECT_EQ(cell(1, I::Price), c.afterSize);
        // Only the price waits for the size. The MRP does not depend on it and is the item's
        // 150.00.
        EXPECT_EQ(cell(1, I::MRP), "150.00");
    }
}

// A scanned bar code carries the price and MRP at the positions its template marks; with MRPs
// including tax the price loses the item's tax.
TEST_F(InvoiceCommitTest, ABarCodeGivesThePriceAndMRPItCarries)
{
    // The four marks follow three other characters in the template. Laid over 0070225 they cover
    // 0225, which gives an MRP of 225.
    const QString mrpMark(4, QChar(0x00CC));
    const struct
    {
        // Without tax in the MRP the price equals it, 225.00. With tax included, the item's 12.5 %
        // is taken out: 225 / 1.125 = 200.00. The MRP cell shows 225.00 both times.
        bool mrpWithTax;
        const char* price;
    } cases[] = {{false, "225.00"}, {true, "200.00"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mrpWithTax);
        company->ConfigSalesTax()->setMRPIncludeTax(c.mrpWithTax);
        open();
        put(1, I::ItemName, QStringLiteral("Item 0"));
        w->Entry().EditRow = 1;
        w->Entry().EditCol = I::BarCode;
        // The scanned code and its template are put into the commit state by hand, since no scan
        // takes place here. Both must be there before the item's details are loaded.
        w->Commits().EnteredBarCode = QStringLiteral("0070225");
        w->Commits().BarCodeTemplate = QStringLiteral("XXX") + mrpMark;
        long party = 0, item = kItem[0], voucherType = 9;
        w->objTransInvoiceDetail().LoadItemDetail(party, item, voucherType);
        EXPECT_EQ(cell(1, I::Price), c.price);
        EXPECT_EQ(cell(1, I::MRP), "225.00");
        EXPECT_EQ(cell(1, I::TaxPercent), "12.50");
    }
}

TEST_F(InvoiceCommitTest, ShadesAndSizesFillThePickListRows)
{
    open();
    VSFlexGrid& list = w->ShadeGrid();
    // Leaves only the heading row, so the rows added by the two handlers below are rows 1 and 2.
    list.setRows(1);
    QString shade = QStringLiteral("Red"), mfg = QStringLiteral("01/2007"), exp = QStringLiteral("12/2008"),
            mrp = QStringLiteral("123456.5");
    double quantity = 12.345;
    long code = 9321;
    // The shade handler and the size handler add rows to the same grid. A shade fills six columns,
    // while a size fills the first three and leaves the dates and the MRP blank.
    w->objTransInvoiceDetail_LoadItemShadeDetail(shade, quantity, code, mfg, exp, mrp);
    QString size = QStringLiteral("8");
    double sizeQuantity = -2;
    long sizeCode = 9312;
    w->objTransInvoiceDetail_LoadItemSizeDetail(size, sizeQuantity, sizeCode);
    ASSERT_EQ(list.Rows(), 3);
    // Quantities get two decimals, so 12.345 shows as 12.35. The MRP arrives as text and is
    // regrouped in the Indian way, with 123456.5 becoming 1,23,456.50.
    const QStringList first{"Red", "12.35", "9321", "01/2007", "12/2008", "1,23,456.50"};
    const QStringList second{"8", "-2.00", "9312", "", "", ""};
    for (int c = 0; c < 6; ++c) {
        EXPECT_EQ(list.TextMatrix(1, c), first[c]);
        EXPECT_EQ(list.TextMatrix(2, c), second[c]);
    }
}

// ---- size, shade and the quantity formula ---------------------------------------------------------

TEST_F(InvoiceCommitTest, TheShadeGivesTheQuantityByTheFormula)
{
    // System 1 gives size times shade, 8 x 3 = 24. System 2 adds the extra quantity, 24 + 1.5 =
    // 25.5, and an empty one counts as 0. System 3 multiplies all three, 8 x 2 x 3 = 48. System 0
    // has no formula and leaves the quantity alone.
    const struct
    {
        int system;
        const char *size, *addQty, *shade;
        const char* quantity;
    } cases[] = {
        {1, "8", "", "3", "24.00"},  {2, "8", "", "3", "24.00"}, {2, "8", "1.5", "3", "25.50"},
        {3, "8", "2", "3", "48.00"}, {0, "8", "2", "3", "5.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.system);
        company->ConfigVoucherEntry()->setAddQtySystem(c.system);
        open();
        storedLine(1, kItem[0], "Item 0", "10.00", "0.00");
        // Replaces the 1.00 from storedLine() with a figure that none of the formulas gives, so
        // that 5.00 clearly means the quantity was not touched.
        put(1, I::Qty, QStringLiteral("5.00"));
        put(1, I::Size, QString::fromLatin1(c.size));
        put(1, I::AddQty, QString::fromLatin1(c.addQty));
        pick(col::Editor::Shade, 1, I::Shade, QString::fromLatin1(c.shade));
        EXPECT_EQ(cell(1, I::Shade), c.shade);
        EXPECT_EQ(cell(1, I::ShadeCode), QString::number(kShade3));
        EXPECT_EQ(cell(1, I::Qty), c.quantity);
        EXPECT_TRUE(w->CellEditor(col::Editor::Shade)->isHidden());
    }
}

TEST_F(InvoiceCommitTest, ASizeWithTheShadeColumnHiddenTakesTheFirstShadeAndAShadeWithoutANumberGivesNoQuantity)
{
    // System 1 multiplies size by shade, so a shade whose name is no number counts as 0.
    company->ConfigVoucherEntry()->setAddQtySystem(1);
    open();
    items().setColHidden(I::Size, false);
    // With this column hidden the user has no way to choose a shade, so committing the size must
    // fill in the shade as well.
    items().setColHidden(I::Shade, true);
    storedLine(1, kItem[0], "Item 0", "10.00", "0.00");
    pick(col::Editor::Size, 1, I::Size, QStringLiteral("8"));
    SmartComboList* shades = w->CellEditorList(col::Editor::Shade);
    ASSERT_GE(shades->Rows(), 1);
    // The company's "N/A" shade sorts first.
    ASSERT_EQ(shades->TextMatrix(0, 0).trimmed(), QString(QChar(20)) + " N/A");
    EXPECT_EQ(cell(1, I::Size), "8");
    // Name and code are compared with the first list row instead of fixed text, so the test holds
    // whatever code that shade has.
    EXPECT_EQ(cell(1, I::Shade), shades->TextMatrix(0, 0));
    EXPECT_EQ(cell(1, I::ShadeCode), shades->TextMatrix(0, 1));
    EXPECT_NE(cell(1, I::ShadeCode), "");
    // 8 times nothing is 0, which replaces the 1.00 that the line had before.
    EXPECT_EQ(cell(1, I::Qty), "0.00");
}

// An item with stock in sizes opens the size list under its line; the size opens the list of
// its shades, wider by the dates and MRP when shades keep them.
TEST_F(InvoiceCommitTest, TheItemOpensItsSizesAndTheSizeItsShades)
{
    // Saves a purchase of 5 pieces at 10, amount 50, in size 8 and shade 3. This is the stock that
    // both lists show below, so it has to be saved before the window asks for it.
    InvoiceWindow stored;
    GridLine line(kItem[0], 5, 10, 50);
    line.size = kSize8;
    line.shade = kShade3;
    stored.lines = {line};
    stored.setHeader(2, QDate(2007, 5, 10), 50, 50);
    ASSERT_TRUE(stored.save(1));
    // Makes the shade list show the dates and the MRP as well, which is why it is checked to be
    // wider than the size list further on.
    company->ConfigInventory()->setMfgExpDateShade(true);

    open();
    items().setColHidden(I::Size, false);
    items().setColHidden(I::Shade, false);
    VSFlexGrid& list = w->ShadeGrid();
    pick(col::Editor::Item, 1, I::ItemName, QStringLiteral("Item 0"));
    ASSERT_FALSE(list.isHidden());
    // One heading row and one row for the only size in stock. The cursor is put on row 1, the
    // first real entry.
    ASSERT_EQ(list.Rows(), 2);
    EXPECT_EQ(list.TextMatrix(0, col::Shade::Name), "Size");
    EXPECT_EQ(list.TextMatrix(1, col::Shade::Name), "8");
    EXPECT_EQ(list.TextMatrix(1, col::Shade::Qty), "5.00");
    EXPECT_EQ(list.Row(), 1);
    // Remembers which item line the list was opened for, so that a choice made in the list can go
    // back to that line.
    EXPECT_EQ(w->Entry().SubGridRow, 1);
    EXPECT_EQ(cell(1, I::Price), "120.00");

    // Hidden by hand so that the check after the size pick proves a second opening. The width is
    // read now, while the grid still has the layout of the size list.
    list.hide();
    const int narrow = list.width();
    pick(col::Editor::Size, 1, I::Size, QStringLiteral("8"));
    ASSERT_FALSE(list.isHidden());
    ASSERT_EQ(list.Rows(), 2);
    // The same grid serves both lists; its heading tells which one is shown.
    EXPECT_EQ(list.TextMatrix(0, col::Shade::Name), "Shade");
    EXPECT_EQ(list.TextMatrix(1, col::Shade::Name), "3");
    EXPECT_EQ(list.TextMatrix(1, col::Shade::Qty), "5.00");
    EXPECT_FALSE(list.ColHidden(col::Shade::MRP));
    EXPECT_GT(list.width(), narrow);
    EXPECT_EQ(cell(1, I::Size), "8");
}

// ---- group, unit and bill sundry ---------------------------------------------------------------------

TEST_F(InvoiceCommitTest, TheUnitWritesItsCodeAndNameAndMovesOn)
{
    open();
    storedLine(1, kItem[0], "Item 0", "10.00", "0.00");
    // With the MRP out of the way, Price is the column where the cursor is expected after the
    // unit.
    items().setColHidden(I::MRP, true);
    pick(col::Editor::Unit, 1, I::Unit, QStringLiteral("Box"));
    EXPECT_EQ(cell(1, I::Unit), "Box");
    EXPECT_EQ(cell(1, I::UnitCode), QString::number(kBoxUnit));
    EXPECT_EQ(items().Col(), I::Price);
    EXPECT_EQ(items().Row(), 1);
    EXPECT_TRUE(w->CellEditor(col::Editor::Unit)->isHidden());

    // Every column to its right hidden: the cursor stays.
    for (int c = I::Unit + 1; c < items().Cols(); ++c)
        items().setColHidden(c, true);
    // The first pick moved the cursor to Price. It is put back on the unit, so that finding it
    // there afterwards means it did not move.
    items().Select(1, I::Unit);
    pick(col::Editor::Unit, 1, I::Unit, QStringLiteral("Pcs."));
    EXPECT_EQ(cell(1, I::Unit), "Pcs.");
    EXPECT_EQ(items().Col(), I::Unit);
}

// While a new-master window holds the focus only the code is stored; the editor stays.
TEST_F(InvoiceCommitTest, WhileANewMasterWindowIsOpenOnlyTheCodeIsStored)
{
    open();
    storedLine(1, kItem[0], "Item 0", "10.00", "0.00");
    // This flag is global and outlasts the window, so it must be cleared before the test ends or
    // later tests would take the same short path. A failed ASSERT inside pick() returns only from
    // pick(), so the line that clears it is still reached.
    modGloble::setSubMasterOpen(true);
    pick(col::Editor::Unit, 1, I::Unit, QStringLiteral("Pcs."));
    modGloble::setSubMasterOpen(false);
    // The code already belongs to Pcs. while the name still says Box. The two cells disagree as
    // long as the editor is open and the commit is not finished.
    EXPECT_EQ(cell(1, I::UnitCode), QString::number(kUnit));
    EXPECT_EQ(cell(1, I::Unit), "Box");
    EXPECT_FALSE(w->CellEditor(col::Editor::Unit)->isHidden());
}

// The window's own handler of the sundry record fills the picked sundry's line from its
// master; the cursor then moves by the sundry's kind.
TEST_F(InvoiceCommitTest, ABillSundryMovesToTheAmountOrTheRateByItsKind)
{
    namespace S = col::Sundry;
    // The master holds a rate of 2.5 in all three cases, but only kind P puts it in the line and
    // sends the cursor to the rate. Kinds A and R leave the rate empty and go straight to the
    // amount.
    const struct
    {
        const char* on;
        int column;
        const char* rate;
    } cases[] = {{"A", S::Amount, ""}, {"R", S::Amount, ""}, {"P", S::Percent, "2.50"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.on);
        // Sets what the handler should copy: S1 becomes the type, S2 the kind, D1 the rate, S3 the
        // base of the percentage and S4 the rounding. It runs before open(), so the window works
        // with the changed master.
        db().execute("UPDATE Master SET S1 = 'A', S2 = ?, D1 = 2.5, S3 = 'B', S4 = 'None', B2 = 0 WHERE Code = ?",
                     {QString::fromLatin1(c.on), kFreight});
        open();
        w->Entry().EditRow = 1;
        w->Entry().EditCol = S::Name;
        SmartComboList* list = w->CellEditorList(col::Editor::Sundry);
        const int found = list->FindRow(QStringLiteral("Freight"), 0, 0, false, true);
        ASSERT_GE(found, 0);
        list->setRow(found);
        w->CellEditor(col::Editor::Sundry)->show();
        w->txtSmartCombo1_LostFocus(col::Editor::Sundry);
        VSFlexGrid& g = w->SundryGrid();
        EXPECT_EQ(g.TextMatrix(1, S::Name), "Freight");
        EXPECT_EQ(g.TextMatrix(1, S::Code), QString::number(kFreight));
        EXPECT_EQ(g.TextMatrix(1, S::On), c.on);
        EXPECT_EQ(g.TextMatrix(1, S::Type), "A");
        EXPECT_EQ(g.TextMatrix(1, S::Percent), c.rate);
        EXPECT_EQ(g.TextMatrix(1, S::PercentOn), "B");
        EXPECT_EQ(g.TextMatrix(1, S::RoundOffIn), "None");
        // The same account is expected for sales and for purchases. It comes from the freight
        // sundry of the fixture and not from the UPDATE above.
        EXPECT_EQ(g.TextMatrix(1, S::SalesAccCode), QString::number(kFreightAcc));
        EXPECT_EQ(g.TextMatrix(1, S::PurchAccCode), QString::number(kFreightAcc));
        EXPECT_EQ(g.TextMatrix(1, S::PercentCalculate), "100");
        EXPECT_EQ(g.TextMatrix(1, S::PostInSale), "True");
        EXPECT_EQ(g.TextMatrix(1, S::PostInPurc), "False");
        EXPECT_EQ(g.TextMatrix(1, S::CanChangeAtInvoicing), "True");
        EXPECT_EQ(g.Col(), c.column);
        EXPECT_EQ(g.Row(), 1);
    }
}

TEST_F(InvoiceCommitTest, TheGroupPickedByItsAliasWritesItsNameAndCode)
{
    constexpr qint32 kFootwear = 9331;
    db().execute("INSERT INTO Master (Code, MasterType, Name, Alias, ParentGrp, B11) VALUES (?, 5, 'Footwear', 'FW', 0, 0)",
                 {kFootwear});
    // Set before open() so that the window loads with groups in use. After the group the cursor
    // goes on to the item name.
    company->ConfigInventory()->setGroupWithItem(true);
    open();
    items().Select(1, I::Group);
    // As with items, the alias has its own list row, and the commit writes the full name,
    // Footwear, in place of FW.
    pick(col::Editor::Group, 1, I::Group, QStringLiteral("FW"));
    EXPECT_EQ(cell(1, I::Group), "Footwear");
    EXPECT_EQ(cell(1, I::GroupCode), QString::number(kFootwear));
    EXPECT_EQ(items().Col(), I::ItemName);
    EXPECT_TRUE(w->CellEditor(col::Editor::Group)->isHidden());

    // While a new-master window holds the focus only the code changes.
    put(2, I::Group, QStringLiteral("Old"));
    modGloble::setSubMasterOpen(true);
    // The short path stores the code 9331 and leaves both the old name and the open editor as they
    // were.
    pick(col::Editor::Group, 2, I::Group, QStringLiteral("Footwear"));
    modGloble::setSubMasterOpen(false);
    EXPECT_EQ(cell(2, I::GroupCode), QString::number(kFootwear));
    EXPECT_EQ(cell(2, I::Group), "Old");
    EXPECT_FALSE(w->CellEditor(col::Editor::Group)->isHidden());
}

TEST_F(InvoiceCommitTest, TheNoneSundryLoadsNothing)
{
    open();
    // A name put there beforehand, to show that the none row does not clear it.
    w->SundryGrid().setTextMatrix(1, col::Sundry::Name, QStringLiteral("Typed"));
    w->Entry().EditRow = 1;
    w->Entry().EditCol = col::Sundry::Name;
    SmartComboList* list = w->CellEditorList(col::Editor::Sundry);
    // Here the code stands in column 1, unlike the item list, where it is counted from the end.
    // Row 0 must have the code 0 for this to be the none row.
    ASSERT_EQ(list->TextMatrix(0, 1), "0");
    list->setRow(0);
    w->CellEditor(col::Editor::Sundry)->show();
    w->txtSmartCombo1_LostFocus(col::Editor::Sundry);
    // Nothing of a sundry master reached the line.
    for (int c : {col::Sundry::Type, col::Sundry::On, col::Sundry::AccountCode, col::Sundry::SalesAccCode,
                  col::Sundry::PercentCalculate, col::Sundry::PostInSale})
        EXPECT_EQ(w->SundryGrid().TextMatrix(1, c), "") << c;
    EXPECT_EQ(w->SundryGrid().TextMatrix(1, col::Sundry::Name), "Typed");
    // The code of the none row is still written, so the line holds 0 and not an empty cell, and
    // the cursor goes on to the rate.
    EXPECT_EQ(w->SundryGrid().TextMatrix(1, col::Sundry::Code), "0");
    EXPECT_EQ(w->SundryGrid().Col(), col::Sundry::Percent);
}

// With salesmen kept per line and none chosen for the voucher, the salesman list opens under the
// line; the item's details are loaded all the same.
TEST_F(InvoiceCommitTest, TheSalesmanListOpensForTheLine)
{
    company->ConfigInventory()->setMaintainSalesMan(true);
    // Row 2 of the list is the salesman 8802. A line without a salesman, or with one not in the
    // list such as 8899, opens on row 1.
    const struct
    {
        int mode;
        const char* lineSalesman;
        int row;
    } cases[] = {{1, "", 1}, {1, "8802", 2},
                 // A stored voucher's line opens on its salesman or the first, never on the heading.
                 {2, "", 1}, {2, "8802", 2}, {2, "8899", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(QString("mode %1, %2").arg(c.mode).arg(c.lineSalesman).toStdString());
        open();
        w->SetRecordsOperationMode(c.mode);
        VSFlexGrid& salesmen = w->EmployeeGrid();
        // Replaces the list with a heading and two known salesmen, so the expected rows do not
        // depend on the masters.
        salesmen.setRows(3);
        salesmen.setTextMatrix(1, col::Employee::Name, QStringLiteral("Mohan"));
        salesmen.setTextMatrix(1, col::Employee::Code, QStringLiteral("8801"));
        salesmen.setTextMatrix(2, col::Employee::Name, QStringLiteral("Sohan"));
        salesmen.setTextMatrix(2, col::Employee::Code, QStringLiteral("8802"));
        // Starts on the heading and hidden, so both the opening and the move to row 1 or 2 must
        // come from the pick.
        salesmen.setRow(0);
        salesmen.hide();
        put(3, I::SalesManCode, QString::fromLatin1(c.lineSalesman));
        put(2, I::ItemName, QStringLiteral("Item 1"));
        pick(col::Editor::Item, 3, I::ItemName, QStringLiteral("Item 0"));
        EXPECT_FALSE(salesmen.isHidden());
        EXPECT_EQ(w->Entry().SubGridRow, 3);
        EXPECT_EQ(salesmen.Row(), c.row);
        EXPECT_EQ(cell(3, I::Price), "120.00");
        // The two lists do not open together: the salesman list is shown and the size list stays
        // closed.
        EXPECT_TRUE(w->ShadeGrid().isHidden());
    }
}

// The editors commit when the focus leaves them, once, and the grid keeps the focus.
TEST_F(InvoiceCommitTest, LeavingAnEditorCommitsIt)
{
    // One answer, No, for the one question expected. The unit commit in the first half of the test
    // must not ask anything.
    MessageScript script({1});
    open();
    w->InvoiceSettings()->setNatveStkAlrm(true);
    // Focus events reach the editors only in a shown and active window, so the test waits for that
    // before it moves the focus.
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    storedLine(1, kItem[0], "Item 0", "10.00", "0.00");
    items().setFocus();

    w->Entry().EditRow = 1;
    w->Entry().EditCol = I::Unit;
    SmartComboList* units = w->CellEditorList(col::Editor::Unit);
    SmartTextBox* unitEditor = w->CellEditor(col::Editor::Unit);
    unitEditor->show();
    // The editor must really hold the focus before the grid takes it back, or there would be no
    // loss of focus to commit. The pending events are processed after each move for that reason.
    unitEditor->setFocus();
    QApplication::processEvents();
    units->setRow(units->FindRow(QStringLiteral("Pcs."), 0, 0, false, true));
    // No handler is called here: taking the focus away is what starts the commit.
    items().setFocus();
    QApplication::processEvents();
    EXPECT_EQ(cell(1, I::Unit), "Pcs.");
    EXPECT_EQ(cell(1, I::UnitCode), QString::number(kUnit));
    EXPECT_TRUE(unitEditor->isHidden());

    // A quantity taking the stock below nothing asks once; No keeps the cursor on it.
    w->Commits().dblCurrentStock = -1;
    w->Entry().EditRow = 1;
    w->Entry().EditCol = I::Qty;
    SmartTextBox* editor = w->NumberEditor(col::Editor::ItemNumber);
    editor->setTag(QStringLiteral("Q00G"));
    editor->show();
    editor->setFocus();
    QApplication::processEvents();
    editor->setText(QStringLiteral("4"));
    items().setFocus();
    QApplication::processEvents();
    EXPECT_EQ(cell(1, I::Qty), "4.00");
    // 4 times 10.00 with no tax. The quantity is written and calculated although the answer was
    // No.
    EXPECT_EQ(cell(1, I::Amount), "40.00");
    EXPECT_TRUE(editor->isHidden());
    // Hiding the editor and showing a message both move the focus as well. A second commit caused
    // by that would ask again and make the count 2.
    EXPECT_EQ(script.shown().size(), 1u);
    EXPECT_EQ(items().Col(), I::Qty);
    EXPECT_TRUE(items().hasFocus());
}

// ---- the number editor ----------------------------------------------------------------------------------

TEST_F(InvoiceCommitTest, NumbersAreWrittenInTheirColumnsForm)
{
    // The column typed in and the column checked are kept apart because a gross quantity is read
    // back from Qty. The tag goes with the column, and threeDigits affects only the prices:
    // 12.3456 gives 12.346 or 12.35.
    const struct
    {
        int column;
        const char *text, *tag;
        bool threeDigits;
        int written;
        const char* expected;
    } cases[] = {
        {I::Qty, "5", "Q00G", false, I::Qty, "5.00"},
        {I::Price, "12.3456", "R00G", true, I::Price, "12.346"},
        {I::Price, "12.3456", "C00G", false, I::Price, "12.35"},
        {I::DiscPercent, "7.5", "C00G", false, I::DiscPercent, "7.50"},
        // An emptied editor or a lone point reads as 0.
        {I::Qty, "", "Q00G", false, I::Qty, "0.00"},
        {I::Qty, ".", "Q00G", false, I::Qty, "0.00"},
        {I::Price, "", "C00G", false, I::Price, "0.00"},
        {I::GrossQty, ".", "Q00G", false, I::Qty, "0.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString("%1 '%2'").arg(c.column).arg(c.text).toStdString());
        MessageScript script;
        company->ConfigVoucherEntry()->setPrice3Digit(c.threeDigits);
        open();
        // The line starts with a quantity of 1.00 and a price of 10.00, so an expected 0.00 shows
        // that the empty text was really written.
        storedLine(3, kItem[0], "Item 0", "10.00", "0.00");
        put(3, I::Qty, QStringLiteral("1.00"));
        type(3, c.column, QString::fromLatin1(c.text), QString::fromLatin1(c.tag));
        EXPECT_EQ(cell(3, c.written), c.expected);
        EXPECT_TRUE(w->NumberEditor(col::Editor::ItemNumber)->isHidden());
        EXPECT_TRUE(script.texts().isEmpty()) << script.texts().join('|').toStdString();
    }
}

TEST_F(InvoiceCommitTest, DerivedQuantities)
{
    // Net quantity is gross less the deduction, 10 - 1.5 = 8.50, whichever of the two is typed
    // last. For the extra quantity with size 2 and shade 3, system 3 gives 2 x 4 x 3 = 24, system
    // 1 gives 6, system 2 gives 6 + 4 = 10, and system 0 keeps the 1.00 of the line.
    const struct
    {
        int system;
        CellList before;
        int column;
        const char* text;
        const char* quantity;
    } cases[] = {
        {0, {{I::GrossQty, "10"}}, I::LessQty, "1.5", "8.50"},
        {0, {{I::LessQty, "2"}}, I::GrossQty, "10", "8.00"},
        {3, {{I::Size, "2"}, {I::Shade, "3"}}, I::AddQty, "4", "24.00"},
        {1, {{I::Size, "2"}, {I::Shade, "3"}}, I::AddQty, "4", "6.00"},
        {2, {{I::Size, "2"}, {I::Shade, "3"}}, I::AddQty, "4", "10.00"},
        {0, {{I::Size, "2"}, {I::Shade, "3"}}, I::AddQty, "4", "1.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString("system %1 column %2").arg(c.system).arg(c.column).toStdString());
        company->ConfigVoucherEntry()->setAddQtySystem(c.system);
        open();
        storedLine(1, kItem[0], "Item 0", "10.00", "0.00");
        for (const auto& [column, text] : c.before)
            put(1, column, QString::fromLatin1(text));
        // The cells before it were written without a commit, so only this one derives the
        // quantity.
        type(1, c.column, QString::fromLatin1(c.text));
        EXPECT_EQ(cell(1, I::Qty), c.quantity);
    }
}

TEST_F(InvoiceCommitTest, AQuantityMovesToFreeQuantityOrMRP)
{
    // The free quantity comes first when its column is shown; otherwise the cursor goes on to the
    // MRP, which is shown in both cases.
    for (bool freeShown : {true, false}) {
        SCOPED_TRACE(freeShown);
        open();
        items().setColHidden(I::FreeQty, !freeShown);
        items().setColHidden(I::MRP, false);
        storedLine(3, kItem[0], "Item 0", "10.00", "0.00");
        type(3, I::Qty, QStringLiteral("5"));
        EXPECT_EQ(cell(3, I::Qty), "5.00");
        EXPECT_EQ(cell(3, I::Amount), "50.00");
        EXPECT_EQ(items().Row(), 3);
        EXPECT_EQ(items().Col(), freeShown ? I::FreeQty : I::MRP);
    }
}

// A sale taking the stock below nothing asks; No puts the cursor back on the quantity. Orders
// never ask.
TEST_F(InvoiceCommitTest, NegativeStockAlarm)
{
    // Answer 1 is No and returns to the quantity; answer 0 is Yes and goes on to the free
    // quantity. The order has the alarm switched on too, yet it gets no answers because no
    // question may come.
    const struct
    {
        int type;
        std::vector<int> answers;
        bool asked;
        int column;
    } cases[] = {
        {9, {1}, true, I::Qty},
        {9, {0}, true, I::FreeQty},
        {12, {}, false, I::FreeQty},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString("type %1").arg(c.type).toStdString());
        MessageScript script(c.answers);
        open(c.type);
        w->InvoiceSettings()->setNatveStkAlrm(true);
        items().setColHidden(I::FreeQty, false);
        // Stock 3 in the books, less the 5 typed: -2 (line 1 is of another item).
        storedLine(1, kItem[1], "Item 1", "10.00", "0.00");
        storedLine(2, kItem[0], "Item 0", "10.00", "0.00");
        put(2, I::ClosingStock, QStringLiteral("3"));
        items().Select(2, I::Qty);
        type(2, I::Qty, QStringLiteral("5"));
        // An ASSERT, since the checks below read the first message and need it to exist.
        ASSERT_EQ(script.shown().size(), c.asked ? 1u : 0u);
        if (c.asked) {
            EXPECT_EQ(script.shown()[0].text, QStringLiteral("Negative Stock !!!\r\n          -2.00          "));
            EXPECT_EQ(script.shown()[0].style, clsInformation::StyleYesNo);
        }
        // Saying No only moves the cursor. The typed quantity stays in the cell for the user to
        // change.
        EXPECT_EQ(cell(2, I::Qty), "5.00");
        EXPECT_EQ(items().Row(), 2);
        EXPECT_EQ(items().Col(), c.column);
        EXPECT_TRUE(w->NumberEditor(col::Editor::ItemNumber)->isHidden());
    }
}

TEST_F(InvoiceCommitTest, FastSizeEntryOffersTheNextSize)
{
    // The next size is the present one plus 1: 7 leads to 8, which has a master. 8 would lead to
    // 9, so nothing is asked and the script needs no answer.
    const struct
    {
        const char* size;
        std::vector<int> answers;
        bool asked, added;
    } cases[] = {
        {"7", {0}, true, true},
        {"7", {1}, true, false},
        // No size master named 9.
        {"8", {}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        // Turns the offer on for sales, and the window is opened as a sale to match.
        company->ConfigVoucherEntry()->setAddSizeSale(1);
        MessageScript script(c.answers);
        open(9);
        storedLine(1, kItem[0], "Item 0", "10.00", "0.00");
        put(1, I::Size, QString::fromLatin1(c.size));
        type(1, I::Qty, QStringLiteral("2"));
        ASSERT_EQ(script.shown().size(), c.asked ? 1u : 0u);
        if (c.asked) {
            EXPECT_EQ(script.shown()[0].text, "Add Next Size : 8");
        }
        if (c.added) {
            EXPECT_EQ(cell(2, I::ItemName), "Item 0");
            EXPECT_EQ(cell(2, I::Size), "8");
            EXPECT_EQ(cell(2, I::SizeCode), QString::number(kSize8));
            // The new line copies the item and its price but starts without a quantity or an
            // amount, so the user types only the number of pieces.
            EXPECT_EQ(cell(2, I::Qty), "0.00");
            EXPECT_EQ(cell(2, I::Amount), "0.00");
            EXPECT_EQ(cell(2, I::Price), "10.00");
            // The price is there: the cursor goes to the new line's quantity.
            EXPECT_EQ(items().Row(), 2);
            EXPECT_EQ(items().Col(), I::Qty);
        } else {
            EXPECT_EQ(cell(2, I::ItemName), "");
            EXPECT_EQ(items().Row(), 1);
        }
    }
}

TEST_F(InvoiceCommitTest, APurchasePriceGoesToTheLaterLinesOfTheItemOnANewVoucher)
{
    // Mode 1 is a new voucher and copies the price down. Mode 2 is a stored one, whose other lines
    // keep the 10.00 they were saved with.
    for (int mode : {1, 2}) {
        SCOPED_TRACE(mode);
        open(2);
        w->SetRecordsOperationMode(mode);
        for (int r : {2, 3, 5})
            storedLine(r, kItem[0], "Item 0", "10.00", "0.00");
        storedLine(4, kItem[1], "Item 1", "10.00", "0.00");
        type(2, I::Price, QStringLiteral("12"), QStringLiteral("C00G"));
        const char* copied = mode == 1 ? "12.00" : "10.00";
        EXPECT_EQ(cell(2, I::Price), "12.00");
        EXPECT_EQ(cell(3, I::Price), copied);
        EXPECT_EQ(cell(5, I::Price), copied);
        EXPECT_EQ(cell(4, I::Price), "10.00");
        // The copied price also recalculates the line: 1.00 times 12.00. In mode 2 the line is not
        // touched, and storedLine() wrote no amount, so the cell is still empty.
        EXPECT_EQ(cell(5, I::Amount), mode == 1 ? "12.00" : "");
        EXPECT_EQ(items().Row(), 3);
        EXPECT_EQ(items().Col(), I::Qty);
        EXPECT_EQ(w->Entry().EditRow, 3);
    }
}

// An amount typed in the last shown column moves to the start of the next line; on the last
// line it stays on that line.
TEST_F(InvoiceCommitTest, AnAmountInTheLastShownColumnMovesToTheNextLine)
{
    // LastLine is the last line of the grid, where there is no next line to go to. The cursor then
    // returns to the item name of that same line.
    const struct
    {
        int row, toRow;
    } cases[] = {{4, 5}, {col::Item::LastLine, col::Item::LastLine}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        open();
        for (int k = I::Amount + 1; k < items().Cols(); ++k)
            items().setColHidden(k, true);
        storedLine(c.row, kItem[0], "Item 0", "10.00", "0.00");
        put(c.row, I::Qty, QStringLiteral("2.00"));
        items().Select(c.row, I::Amount);
        type(c.row, I::Amount, QStringLiteral("30"), QStringLiteral("C00G"));
        EXPECT_EQ(cell(c.row, I::Amount), "30.00");
        // A typed amount works back to the price: 30 over a quantity of 2 gives 15.00.
        EXPECT_EQ(cell(c.row, I::Price), "15.00");
        EXPECT_EQ(items().Row(), c.toRow);
        EXPECT_EQ(items().Col(), I::ItemName);
    }
}

TEST_F(InvoiceCommitTest, SundryNumbersMoveFromRateToAmountAndFromAmountToTheNextRow)
{
    open();
    SmartTextBox& editor = *w->NumberEditor(col::Editor::SundryNumber);
    // Does for the sundry grid what type() does for the item grid, with the sundry's own number
    // editor. The editor belongs to the window just opened and is valid only until the next
    // open().
    auto typeSundry = [&](int row, int column, const QString& text) {
        w->Entry().EditRow = row;
        w->Entry().EditCol = column;
        editor.setText(text);
        editor.show();
        w->txtSmartText1_LostFocus(col::Editor::SundryNumber);
    };
    typeSundry(2, col::Sundry::Percent, QStringLiteral("5"));
    EXPECT_EQ(w->SundryGrid().TextMatrix(2, col::Sundry::Percent), "5.00");
    EXPECT_EQ(w->SundryGrid().Row(), 2);
    EXPECT_EQ(w->SundryGrid().Col(), col::Sundry::Amount);
    // The amount is the last entry of a sundry, so the cursor goes to the name on row 3. The
    // earlier rate only led to the amount of the same row.
    typeSundry(2, col::Sundry::Amount, QStringLiteral("20"));
    EXPECT_EQ(w->SundryGrid().TextMatrix(2, col::Sundry::Amount), "20.00");
    EXPECT_EQ(w->SundryGrid().Row(), 3);
    EXPECT_EQ(w->SundryGrid().Col(), col::Sundry::Name);
    EXPECT_TRUE(editor.isHidden());
}

TEST_F(InvoiceCommitTest, WithSeparateActualAndBilledQuantitiesTheItemAsksForThemAndTheLineTakesTheBilledOne)
{
    MessageScript script;
    company->ConfigInventory()->setDiffActualBillQty(true);
    open();
    bool asked = false;
    {
        // Must be in place before the pick, because the quantity window opens inside pick() and
        // holds it up until it is closed. The inner block ends the driver as soon as the pick is
        // over.
        ModalDriver driver{[&](QWidget* window) {
            auto* d = qobject_cast<frmTransInvQuantity*>(window);
            // Inside the lambda a failed ASSERT leaves only the lambda. The flag asked then stays
            // false, and the check after the block reports it.
            ASSERT_NE(d, nullptr);
            asked = true;
            modEntryFunction::TextBox_Let(*d->txtSmartText(frmTransInvQuantity::ActualQuantity), 12.0);
            modEntryFunction::TextBox_Let(*d->txtSmartText(frmTransInvQuantity::BilledQuantity), 10.0);
            // Setting the text does not commit the field, so leaving it is signalled by hand. F12
            // on the rate then accepts the window and lets pick() return.
            d->FieldLeft(frmTransInvQuantity::BilledQuantity);
            QTest::keyClick(d->txtSmartText(frmTransInvQuantity::Rate), Qt::Key_F12);
        }};
        pick(col::Editor::Item, 1, I::ItemName, QStringLiteral("Item 0"));
    }
    EXPECT_TRUE(asked);
    // The line takes the 10 billed pieces, while the 12 actual ones are kept apart and come back
    // only in the total of actual quantities.
    EXPECT_EQ(cell(1, I::Qty), "10.00");
    EXPECT_EQ(cell(1, I::Price), "120.00");
    EXPECT_DOUBLE_EQ(w->GetActualQuantityTotal(), 12.0);

    // Without the setting the item asks nothing.
    company->ConfigInventory()->setDiffActualBillQty(false);
    // No driver waits here to close a quantity window. If one opened in spite of the setting, the
    // pick would be held up instead of finishing.
    open();
    pick(col::Editor::Item, 1, I::ItemName, QStringLiteral("Item 1"));
    EXPECT_EQ(cell(1, I::ItemName), "Item 1");
}

} // namespace
