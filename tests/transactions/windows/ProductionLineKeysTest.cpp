// The production window's lines from the keyboard: the item grids' keys, the item, number and
// group editors' commits into the grid they lie over, the line recalculation and the header's
// date and number checks.
#include "ProductionFixture.h"
#include "support/WindowKeys.h"

#include "clsConfigFeatureInventory.h"
#include "clsConfigFeatureVoucherEntry.h"
#include "clsConfigInvLabel.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace {

namespace prodlkI = modProductionColumns::Item;
namespace prodlkE = modInvoiceColumns::Editor;

class ProductionLineKeysTest : public ProductionSavingTest
{
protected:
    void SetUp() override
    {
        ProductionSavingTest::SetUp();
        company->ConfigInventory()->setQtyFormatString(QStringLiteral("#0.00"));
        company->ConfigInventory()->setQtyDecimalPlace(2);
    }
    // A line typed from its item cell: the item, then the quantity and the price.
    static void prodlkLine(VSFlexGrid& grid, int row, const QString& item, const char* qty, const char* price)
    {
        prodAt(grid, row, prodlkI::ItemName);
        prodTypeKeys(item);
        prodPressKey(Qt::Key_Return);
        prodTypeKeys(QString::fromLatin1(qty));
        prodPressKey(Qt::Key_Return);
        prodTypeKeys(QString::fromLatin1(price));
        prodPressKey(Qt::Key_Return);
    }
};

// Lines are entered from the top without gaps, in either grid: the refusal says which row to
// fill first and goes there.
TEST_F(ProductionLineKeysTest, AGapIsRefusedInEitherGrid)
{
    struct Case
    {
        int grid, row, column;
        const char* typed;
        QStringList told;
        int row2, column2;
    };
    const Case cases[] = {
        {1, 3, prodlkI::ItemName, "I", {"Empty Row No. 2 Not Allow"}, 2, prodlkI::ItemName},
        {0, 2, prodlkI::ItemName, "I", {"Empty Row No. 1 Not Allow"}, 1, prodlkI::ItemName},
        {1, 1, prodlkI::Qty, "5", {"Please Enter Item Name"}, 1, prodlkI::ItemName},
        {0, 1, prodlkI::Price, ".", {"Please Enter Item Name"}, 1, prodlkI::ItemName},
    };
    for (const Case& c : cases) {
        MessageScript told({0, 0});
        int row = 0, column = 0;
        QString cell;
        prodInNewWindow([&](frmTransProduction& w) {
            VSFlexGrid& grid = *w.ItemGridOf(c.grid);
            prodAt(grid, c.row, c.column);
            prodTypeKeys(QString::fromLatin1(c.typed));
            row = grid.Row();
            column = grid.Col();
            cell = grid.TextMatrix(c.row, c.column);
        });
        EXPECT_EQ(told.texts().mid(0, 1), c.told) << c.grid << "/" << c.row;
        EXPECT_EQ(row, c.row2) << c.grid << "/" << c.row;
        EXPECT_EQ(column, c.column2) << c.grid << "/" << c.row;
        EXPECT_TRUE(cell.isEmpty()) << c.grid << "/" << c.row;
    }
}

// An item typed in the raw-material grid fills that grid's line with the item's unit and
// accounts; the goods produced stay empty.
TEST_F(ProductionLineKeysTest, AnItemChosenOverTheRawMaterialFillsThatLine)
{
    MessageScript quit({0});
    QStringList raw;
    QString produced;
    int gridIndex = -1;
    QString focus;
    prodInNewWindow([&](frmTransProduction& w) {
        prodlkLine(w.RawGrid(), 1, QStringLiteral("Item 1"), "4", "2.5");
        gridIndex = w.ItemGridIndex();
        focus = prodFocusName();
        for (int c : {prodlkI::ItemName, prodlkI::ItemCode, prodlkI::Qty, prodlkI::Unit, prodlkI::Price, prodlkI::Amount,
                      prodlkI::PurchAccCode, prodlkI::InventoryCode})
            raw << w.RawGrid().TextMatrix(1, c);
        produced = w.ItemGrid().TextMatrix(1, prodlkI::ItemName);
    });
    EXPECT_EQ(gridIndex, 1);
    EXPECT_EQ(focus, "vsfItemDetail_1");
    EXPECT_EQ(raw, (QStringList{"Item 1", QString::number(kItem[1]), "4.00", "Pcs.", "2.50", "10.00",
                                QString::number(kItemPurchase[1]), "1"}));
    EXPECT_TRUE(produced.isEmpty());
}

// The number editor commits in the column's form and moves on: after the quantity the unit is
// passed, after the price the amount follows, an emptied editor or a lone point is 0.
TEST_F(ProductionLineKeysTest, NumbersAreCommittedInTheirColumnsForm)
{
    struct Case
    {
        int column;
        const char* typed;
        bool price3;
        const char* cell;
        int next;
        // The typed text erased again before Enter.
        bool erased = false;
    };
    const Case cases[] = {
        {prodlkI::Qty, "1.5", false, "1.50", prodlkI::Price},
        {prodlkI::Price, "12.5", false, "12.50", prodlkI::Amount},
        {prodlkI::Price, "12.5", true, "12.500", prodlkI::Amount},
        {prodlkI::Price, ".", false, "0.00", prodlkI::Amount},
        {prodlkI::Qty, ".", false, "0.00", prodlkI::Price},
        {prodlkI::Qty, "7", false, "0.00", prodlkI::Price, true},
    };
    for (const Case& c : cases) {
        company->ConfigVoucherEntry()->setPrice3Digit(c.price3);
        MessageScript quit({0});
        QString cell;
        int next = -1;
        prodInNewWindow([&](frmTransProduction& w) {
            prodlkLine(w.RawGrid(), 1, QStringLiteral("Item 0"), "2", "3");
            prodAt(w.RawGrid(), 1, c.column);
            prodTypeKeys(QString::fromLatin1(c.typed));
            if (c.erased)
                prodPressKey(Qt::Key_Backspace);
            prodPressKey(Qt::Key_Return);
            cell = w.RawGrid().TextMatrix(1, c.column);
            next = w.RawGrid().Col();
        });
        EXPECT_EQ(cell, c.cell) << c.column << " " << c.typed;
        EXPECT_EQ(next, c.next) << c.column << " " << c.typed;
    }
}

// The amount typed into a line gives its price; a changed quantity or price gives its amount,
// rounded as the company rounds line amounts.
TEST_F(ProductionLineKeysTest, TheLineIsRecalculatedFromWhatChanged)
{
    struct Case
    {
        const char *qty, *price, *amount;
        int changed;
        bool zeroQty, zeroPrice;
        int roundOff;
        const char *qty2, *price2, *amount2;
    };
    const Case cases[] = {
        {"", "", "250.00", prodlkI::Amount, false, false, 2, "1.00", "250.00", "250.00"},
        {"", "", "250.00", prodlkI::Amount, true, false, 2, "0.00", "0.00", "250.00"},
        {"3.00", "", "100.00", prodlkI::Amount, false, false, 2, "3.00", "33.33", "100.00"},
        {"", "7.00", "40.00", prodlkI::Amount, false, false, 2, "1.00", "40.00", "40.00"},
        {"4.00", "", "30.00", prodlkI::Amount, false, true, 2, "4.00", "0.00", "30.00"},
        {"1.50", "10.25", "", prodlkI::Qty, false, false, 2, "1.50", "10.25", "15.38"},
        {"1.50", "10.25", "", prodlkI::Qty, false, false, 0, "1.50", "10.25", "15.00"},
        {"1.50", "10.25", "", prodlkI::Price, false, false, 1, "1.50", "10.25", "15.40"},
        {"2.00", "", "9.00", prodlkI::Qty, true, false, 2, "2.00", "", "9.00"},
        {"2.00", "5.00", "1.00", prodlkI::MRP, false, false, 2, "2.00", "5.00", "10.00"},
    };
    for (const Case& c : cases) {
        company->ConfigVoucherEntry()->setAllowZeroQuantity(c.zeroQty);
        company->ConfigVoucherEntry()->setAllowZeroPrice(c.zeroPrice);
        company->ConfigVoucherEntry()->setRoundOffItemAmt(c.roundOff);
        MessageScript quit({0});
        QStringList line;
        prodInNewWindow([&](frmTransProduction& w) {
            for (int grid : {0, 1}) {
                VSFlexGrid& g = *w.ItemGridOf(grid);
                g.setTextMatrix(1, prodlkI::ItemName, QStringLiteral("Item 0"));
                g.setTextMatrix(1, prodlkI::Qty, QString::fromLatin1(c.qty));
                g.setTextMatrix(1, prodlkI::Price, QString::fromLatin1(c.price));
                g.setTextMatrix(1, prodlkI::Amount, QString::fromLatin1(c.amount));
                w.DoItemCalculateOnPrice(grid, 1, c.changed);
                line << g.TextMatrix(1, prodlkI::Qty) + "|" + g.TextMatrix(1, prodlkI::Price) + "|"
                            + g.TextMatrix(1, prodlkI::Amount);
            }
        });
        const QString expected = QString::fromLatin1(c.qty2) + "|" + c.price2 + "|" + c.amount2;
        EXPECT_EQ(line, (QStringList{expected, expected})) << c.qty << " " << c.price << " " << c.amount;
    }
}

// Delete asks and moves the lines below up, each in the colours of its inventory code; Alt+E
// copies the line above into an empty line, or inserts a copy after asking.
TEST_F(ProductionLineKeysTest, DeleteAndAltERemoveAndRepeatLines)
{
    MessageScript answers({0, 0, 1, 0});
    QStringList afterDelete, afterRepeat, afterRefused;
    QColor markedColour;
    bool markedBold = false;
    prodInNewWindow([&](frmTransProduction& w) {
        VSFlexGrid& g = w.RawGrid();
        prodKeyLines(g, {{kItem[0], "1", "1", "1"}, {kItem[1], "2", "2", "4"}, {kItem[2], "3", "3", "9"}});
        g.setTextMatrix(3, prodlkI::InventoryCode, QStringLiteral("-2"));
        auto names = [&g] {
            QStringList out;
            for (int r = 1; r <= 4; ++r)
                out << g.TextMatrix(r, prodlkI::ItemName);
            return out;
        };
        prodAt(g, 2, prodlkI::Qty);
        prodPressKey(Qt::Key_Delete);
        afterDelete = names();
        markedColour = g.Cell(flexcpForeColor, 2, prodlkI::ItemName).value<QColor>();
        markedBold = g.Cell(flexcpFontBold, 2, prodlkI::ItemName).toBool();
        // Alt+E on the empty line 3 copies line 2; on the used line 2 it asks first.
        prodAt(g, 3, prodlkI::ItemName);
        prodPressKey(Qt::Key_E, Qt::AltModifier);
        prodAt(g, 2, prodlkI::ItemName);
        prodPressKey(Qt::Key_E, Qt::AltModifier);
        afterRepeat = names();
        prodAt(g, 2, prodlkI::ItemName);
        prodPressKey(Qt::Key_E, Qt::AltModifier);
        afterRefused = names();
    });
    EXPECT_EQ(answers.texts().mid(0, 3), (QStringList{"     Delete Row Detail ???", "Do You Want Add One More Item In Detail ???",
                                                      "Do You Want Add One More Item In Detail ???"}));
    EXPECT_EQ(afterDelete, (QStringList{"Item 0", "Item 2", "", ""}));
    EXPECT_EQ(markedColour, QColor(255, 0, 0));
    EXPECT_TRUE(markedBold);
    EXPECT_EQ(afterRepeat, (QStringList{"Item 0", "Item 0", "Item 2", "Item 2"}));
    EXPECT_EQ(afterRefused, afterRepeat);
}

// " None" in the item list leaves the line as it was; on the empty line it ends the goods made,
// and the raw material's grid has the keys.
TEST_F(ProductionLineKeysTest, NoneLeavesTheLineUnchanged)
{
    MessageScript quit({0});
    QString item, focus;
    int column = -1;
    prodInNewWindow([&](frmTransProduction& w) {
        prodAt(w.ItemGrid(), 1, prodlkI::ItemName);
        prodPressKey(Qt::Key_Space);
        prodPressKey(Qt::Key_Home);
        prodPressKey(Qt::Key_Return);
        item = w.ItemGrid().TextMatrix(1, prodlkI::ItemName);
        column = w.ItemGrid().Col();
        focus = prodFocusName();
    });
    EXPECT_TRUE(item.isEmpty());
    EXPECT_EQ(column, prodlkI::Qty);
    EXPECT_EQ(focus, "vsfItemDetail_1");
}

// The date must lie in the financial year; a number another voucher of the type carries is
// asked for (no rule stored) and No keeps the focus in the number.
TEST_F(ProductionLineKeysTest, TheDateAndTheNumberAreChecked)
{
    storeProduction();
    MessageScript answers({0, 1, 0});
    QString dateFocus, numberFocus;
    prodInNewWindow([&](frmTransProduction& w) {
        SmartTextBox* date = w.Text(prodCol::Header::Date);
        date->setFocus();
        modEntryFunction::TextBox_Let(*date, QDate(2008, 4, 1));
        prodPressKey(Qt::Key_Tab);
        dateFocus = prodFocusName();
        modEntryFunction::TextBox_Let(*date, QDate(2008, 3, 31));
        SmartTextBox* number = w.Text(prodCol::Header::VchNo);
        number->setFocus();
        QApplication::processEvents();
        modEntryFunction::TextBox_Let(*number, QStringLiteral("P-7"));
        prodPressKey(Qt::Key_Tab);
        numberFocus = prodFocusName();
    });
    EXPECT_EQ(answers.texts().mid(0, 2), (QStringList{"Invoice Date Not Belongs To\r\nCurrent Finical Year",
                                                      "This Invoice Number AllReady Exist !!!\r\nDo you want continue now ???"}));
    EXPECT_EQ(dateFocus, "txtSmartText_1");
    EXPECT_EQ(numberFocus, "txtSmartText_2");
}

// The header takes the item total, the sundries with no account of their own and those not
// posted, as the sundry's sales side says; an item tax left in the header by a voucher shown
// before never reaches a production voucher.
TEST_F(ProductionLineKeysTest, TheBillAmountsFollowTheSundriesAccountAndPosting)
{
    namespace S = prodCol::Sundry;
    struct Case
    {
        const char* type;
        const char* account;
        const char* posted;
        double amount, sundryAmount, billAmount;
    };
    // Raw material 100 (T), one sundry of 10: the bill B is 110, or 90 for a sundry that subtracts.
    const Case cases[] = {
        {"A", "6005", "True", 100, 10, 110},
        {"A", "0", "True", 110, 0, 110},
        {"A", "6005", "False", 90, 10, 100},
        {"A", "0", "False", 100, 0, 100},
        {"S", "0", "True", 90, 0, 90},
        {"S", "6005", "False", 110, -10, 100},
    };
    for (const Case& c : cases) {
        MessageScript quit({0});
        double amount = -1, sundryAmount = -1, billAmount = -1;
        prodInNewWindow([&](frmTransProduction& w) {
            prodKeyLines(w.RawGrid(), {{kItem[0], "10", "10", "100"}});
            VSFlexGrid& sundries = w.SundryGrid();
            prodKeyFreight(sundries, 1, "10.00");
            sundries.setTextMatrix(1, S::Type, QString::fromLatin1(c.type));
            sundries.setTextMatrix(1, S::SalesAccCode, QString::fromLatin1(c.account));
            sundries.setTextMatrix(1, S::PostInSale, QString::fromLatin1(c.posted));
            w.objTransInvoiceMaster().setItemTaxAmt(4);
            w.CalculateProduction();
            EXPECT_TRUE(w.SetBillAmounts());
            amount = w.objTransInvoiceMaster().Amount();
            sundryAmount = w.objTransInvoiceMaster().SundryAmount();
            billAmount = w.objTransInvoiceMaster().BillAmount();
        });
        EXPECT_DOUBLE_EQ(amount, c.amount) << c.type << c.account << c.posted;
        EXPECT_DOUBLE_EQ(sundryAmount, c.sundryAmount) << c.type << c.account << c.posted;
        EXPECT_DOUBLE_EQ(billAmount, c.billAmount) << c.type << c.account << c.posted;
    }
}

// A line's item replaced by another keeps the line's price, in a new voucher and in a stored
// one, and so does a stored voucher's line whose item stays.
TEST_F(ProductionLineKeysTest, AReplacedItemKeepsTheLinesPrice)
{
    db().execute("UPDATE Master SET D4 = 8 WHERE Code = ?", {kItem[1]});
    db().execute("UPDATE Master SET D4 = 11 WHERE Code = ?", {kItem[2]});
    MessageScript quit({0});
    QStringList prices;
    prodInNewWindow([&](frmTransProduction& w) {
        prodAt(w.RawGrid(), 1, prodlkI::ItemName);
        prodTypeKeys(QStringLiteral("Item 1"));
        prodPressKey(Qt::Key_Return);
        prices << w.RawGrid().TextMatrix(1, prodlkI::Price);
        prodAt(w.RawGrid(), 1, prodlkI::ItemName);
        prodTypeKeys(QStringLiteral("Item 2"));
        prodPressKey(Qt::Key_Return);
        prices << w.RawGrid().TextMatrix(1, prodlkI::Price);
    });
    EXPECT_EQ(prices, (QStringList{"8.00", "8.00"}));

    const long code = storeProduction();
    QStringList stored;
    MessageScript quit2({0});
    QVariantMap properties{{QStringLiteral("FormType"), 6}, {QStringLiteral("InvoiceCode"), int(code)}};
    ModalDriver driver({[&](QWidget* widget) {
        auto& w = *qobject_cast<frmTransProduction*>(widget);
        // Line 502 (Item 1 at 1.00): picked again or replaced by Item 2, it keeps its price.
        prodAt(w.RawGrid(), 2, prodlkI::ItemName);
        prodTypeKeys(QStringLiteral("Item 1"));
        prodPressKey(Qt::Key_Return);
        stored << w.RawGrid().TextMatrix(2, prodlkI::Price);
        prodAt(w.RawGrid(), 2, prodlkI::ItemName);
        prodTypeKeys(QStringLiteral("Item 2"));
        prodPressKey(Qt::Key_Return);
        stored << w.RawGrid().TextMatrix(2, prodlkI::Price) << w.RawGrid().TextMatrix(2, prodlkI::Amount);
        widget->close();
    }});
    EXPECT_TRUE(clsWindowOpener::Open(QStringLiteral("frmTransProduction"), properties, nullptr));
    EXPECT_EQ(stored, (QStringList{"1.00", "1.00", "5.00"}));
}

// Where items are chosen by group, the group comes first; the item list then holds the
// group's items.
TEST_F(ProductionLineKeysTest, TheGroupIsChosenBeforeTheItem)
{
    company->ConfigInventory()->setGroupWithItem(true);
    const QString group = db().scalar("SELECT Name FROM Master WHERE Code = ?", {kItemGroup}).toString();
    ASSERT_FALSE(group.isEmpty());
    MessageScript told({0, 0});
    QStringList line;
    int afterRefusal = -1, afterGroup = -1;
    prodInNewWindow([&](frmTransProduction& w) {
        VSFlexGrid& g = w.RawGrid();
        prodAt(g, 1, prodlkI::ItemName);
        prodTypeKeys(QStringLiteral("I"));
        afterRefusal = g.Col();
        prodTypeKeys(group.left(1));
        modEntryFunction::DataCombo1_Let(*w.CellEditor(prodlkE::Group), *w.CellEditorList(prodlkE::Group), group);
        prodPressKey(Qt::Key_Return);
        afterGroup = g.Col();
        prodTypeKeys(QStringLiteral("Item 2"));
        prodPressKey(Qt::Key_Return);
        for (int c : {prodlkI::Group, prodlkI::GroupCode, prodlkI::ItemName, prodlkI::ItemCode})
            line << g.TextMatrix(1, c);
    });
    EXPECT_EQ(told.texts().mid(0, 1), QStringList{"Please Specify Group Name First"});
    EXPECT_EQ(afterRefusal, prodlkI::Group);
    EXPECT_EQ(afterGroup, prodlkI::ItemName);
    EXPECT_EQ(line, (QStringList{group, QString::number(kItemGroup), "Item 2", QString::number(kItem[2])}));
}

// The added quantity gives the quantity from the size and the shade by the company's system.
TEST_F(ProductionLineKeysTest, TheAddedQuantityGivesTheQuantityBySystem)
{
    company->ConfigVoucherEntry()->setAddQtyCol(true);
    company->ConfigInvLabel()->setApply6(true);
    company->ConfigInvLabel()->setApply7(true);
    const std::pair<int, const char*> cases[] = {{1, "6.00"}, {2, "11.00"}, {3, "30.00"}, {0, "1.00"}};
    for (const auto& [system, quantity] : cases) {
        company->ConfigVoucherEntry()->setAddQtySystem(system);
        MessageScript quit({0});
        QStringList line;
        prodInNewWindow([&](frmTransProduction& w) {
            VSFlexGrid& g = w.RawGrid();
            prodKeyLines(g, {{kItem[0], "1.00", "2.00", "2.00"}});
            g.setTextMatrix(1, prodlkI::Size, QStringLiteral("2"));
            g.setTextMatrix(1, prodlkI::Shade, QStringLiteral("3"));
            prodAt(g, 1, prodlkI::AddQty);
            prodTypeKeys(QStringLiteral("5"));
            prodPressKey(Qt::Key_Return);
            line << g.TextMatrix(1, prodlkI::AddQty) << g.TextMatrix(1, prodlkI::Qty);
        });
        EXPECT_EQ(line, (QStringList{"5.00", QString::fromLatin1(quantity)})) << system;
    }
}

// The walk's edges: Backspace in the first column of line 1 and Up on line 1 go back to the
// header; Enter on a line without an item leaves the grid; Esc closes the window after asking.
TEST_F(ProductionLineKeysTest, TheGridIsLeftAtItsEdges)
{
    struct Case
    {
        int row, column;
        Qt::Key key;
        const char* focus;
    };
    const Case cases[] = {
        {1, prodlkI::ItemName, Qt::Key_Backspace, "txtSmartText_6"},
        {1, prodlkI::Qty, Qt::Key_Up, "txtSmartText_6"},
        {2, prodlkI::Qty, Qt::Key_Return, "vsfItemDetail_1"},
    };
    for (const Case& c : cases) {
        MessageScript quit({0});
        QString focus;
        prodInNewWindow([&](frmTransProduction& w) {
            prodKeyLines(w.ItemGrid(), {{kItem[0], "1.00", "2.00", "2.00"}});
            prodAt(w.ItemGrid(), c.row, c.column);
            prodPressKey(c.key);
            focus = prodFocusName();
        });
        EXPECT_EQ(focus, c.focus) << c.row << "/" << c.column;
    }
    MessageScript asked({0});
    bool visible = true;
    prodInNewWindow([&](frmTransProduction& w) {
        prodAt(w.RawGrid(), 1, prodlkI::ItemName);
        prodPressKey(Qt::Key_Escape);
        visible = w.isVisible();
    });
    EXPECT_EQ(asked.texts(), QStringList{"Do You Want Quit Now ???"});
    EXPECT_FALSE(visible);
}

// The header's keys: F3 gives the number after the type's last, Alt+R recalls nothing without
// a centre chosen; the date of a stored voucher dated before the data-freeze date takes no
// typing, one dated on it does.
TEST_F(ProductionLineKeysTest, TheHeaderKeysAndTheFrozenDate)
{
    storeProduction();
    MessageScript quit({0});
    QString number, narration;
    prodInNewWindow([&](frmTransProduction& w) {
        SmartTextBox* field = w.Text(prodCol::Header::VchNo);
        field->setFocus();
        modEntryFunction::TextBox_Let(*field, QString());
        prodPressKey(Qt::Key_F3);
        number = field->text();
        SmartTextBox* text = w.Text(prodCol::Header::Narration);
        text->setFocus();
        text->setText(QStringLiteral("Kept"));
        prodPressKey(Qt::Key_R, Qt::AltModifier);
        narration = text->text();
    });
    EXPECT_EQ(number, "8");
    EXPECT_EQ(narration, "Kept");

    const struct
    {
        QDate freeze;
        bool typed;
    } cases[] = {{QDate(2007, 5, 10), false}, {QDate(2007, 5, 9), true}};
    // Stored before any freeze date: a voucher dated before one may not be added at all.
    const long code = storeProduction(QStringLiteral("P-9"));
    for (const auto& c : cases) {
        ASSERT_TRUE(company->SaveDataFreezeDate(c.freeze));
        QString before, after;
        MessageScript closing({0});
        QVariantMap properties{{QStringLiteral("FormType"), 6}, {QStringLiteral("InvoiceCode"), int(code)}};
        ModalDriver driver({[&](QWidget* widget) {
            auto& w = *qobject_cast<frmTransProduction*>(widget);
            SmartTextBox* date = w.Text(prodCol::Header::Date);
            date->setFocus();
            QApplication::processEvents();
            before = date->text();
            date->setCursorPosition(0);
            prodTypeKeys(QStringLiteral("1"));
            after = date->text();
            widget->close();
        }});
        EXPECT_TRUE(clsWindowOpener::Open(QStringLiteral("frmTransProduction"), properties, nullptr));
        EXPECT_EQ(after == before, !c.typed) << c.freeze.toString().toStdString();
    }
}

} // namespace
