// The carrier window's lines typed from the keyboard: an item chosen in its editor fills the
// line with the item's defaults, numbers typed in the number editor are written in their forms
// and the cursor walks on, a size and a shade picked give the quantity by the company's system,
// and the quantity detail asked for an item keeps its discount a percent.
#include "CarrierFixture.h"
#include "support/WindowKeys.h"

#include "clsConfigFeatureInventory.h"
#include "clsConfigFeatureSalesTax.h"
#include "clsConfigFeatureVoucherEntry.h"
#include "frmTransInvQuantity.h"

#include <QApplication>

namespace {

namespace carlkI = modCarrierColumns::Item;

class CarrierLineKeysTest : public CarrierWindowTest
{
protected:
    void SetUp() override
    {
        CarrierWindowTest::SetUp();
        company->ConfigInventory()->setQtyFormatString(QStringLiteral("#0.00"));
        company->ConfigInventory()->setQtyDecimalPlace(2);
        // Item 0: MRP 120, taxable, discount 5 %, 3 by default, tax 12.5 %; Item 1: MRP 80.
        db().execute("UPDATE Master SET D5 = 120, I4 = 1, D11 = 5, D12 = 3, D1 = 12.5 WHERE Code = ?", {kItem[0]});
        db().execute("UPDATE Master SET D5 = 80, I4 = 0, D11 = 0, D12 = 0, D1 = 0 WHERE Code = ?", {kItem[1]});
    }
    // Keys typed on a cell of the grid as the user would: the grid takes the focus on the cell,
    // the text goes to whatever the first key opened, Enter ends it.
    static void carlkType(VSFlexGrid& grid, int row, int column, const QString& text)
    {
        grid.setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        grid.Select(row, column);
        WindowKeys::TypeAtFocus(text);
        WindowKeys::PressAtFocus(Qt::Key_Return);
    }
    // A new window with work done in it; closing it asks to quit (Yes), and nothing else is told.
    void carlkInNewWindow(const std::function<void(frmTransCarrier&)>& work)
    {
        MessageScript quit({0});
        carInNewWindow(work);
        EXPECT_EQ(quit.texts(), QStringList{"Do You Want Quit Now ???"});
    }
    static QStringList carlkCells(const VSFlexGrid& grid, int row, std::initializer_list<int> columns)
    {
        QStringList cells;
        for (int c : columns)
            cells << grid.TextMatrix(row, c);
        return cells;
    }
};

// The item's defaults come into a new line; a line whose item is replaced keeps its quantity
// and discount, and its unit; without separate discount or tax columns those stay at nothing.
TEST_F(CarrierLineKeysTest, TheItemChosenInItsEditorFillsItsLineWithTheItemsDefaults)
{
    struct Case
    {
        bool separateColumns;
        QStringList first;    // Qty, Unit, MRP, Dis%, Disc, VAT%, TaxType, SalesAcc, ItemCode
        QStringList replaced; // the same after Item 1 replaced Item 0 on a line typed over
    };
    const QString item0 = QString::number(kItem[0]), item1 = QString::number(kItem[1]);
    const QString sales0 = QString::number(kItemSales[0]), sales1 = QString::number(kItemSales[1]);
    const Case cases[] = {
        {true, {"3.00", "Pcs.", "120.00", "5.00", "0.00", "12.50", "1", sales0, item0},
         {"2.00", "Pcs.", "80.00", "7.00", "0.00", "12.50", "0", sales1, item1}},
        {false, {"3.00", "Pcs.", "120.00", "0.00", "0.00", "0.00", "1", sales0, item0},
         {"2.00", "Pcs.", "80.00", "0.00", "0.00", "0.00", "0", sales1, item1}},
    };
    for (const Case& c : cases) {
        company->ConfigInventory()->setSepDiscountColumn(c.separateColumns);
        company->ConfigSalesTax()->setSepTaxColumn(c.separateColumns);
        QStringList first, replaced;
        QString stock;
        carlkInNewWindow([&](frmTransCarrier& window) {
            VSFlexGrid& g = window.ItemGrid();
            const auto columns = {carlkI::Qty,     carlkI::Unit,    carlkI::MRP,          carlkI::DiscPercent, carlkI::Disc,
                                  carlkI::TaxPercent, carlkI::TaxType, carlkI::SalesAccCode, carlkI::ItemCode};
            carlkType(g, 1, carlkI::ItemName, QStringLiteral("Item 0"));
            first = carlkCells(g, 1, columns);
            stock = window.Label(carCol::Label::CurrentStock)->text();
            carlkType(g, 1, carlkI::Qty, QStringLiteral("2"));
            if (c.separateColumns)
                carlkType(g, 1, carlkI::DiscPercent, QStringLiteral("7"));
            carlkType(g, 1, carlkI::ItemName, QStringLiteral("Item 1"));
            replaced = carlkCells(g, 1, columns);
        });
        EXPECT_EQ(first, c.first) << c.separateColumns;
        EXPECT_EQ(replaced, c.replaced) << c.separateColumns;
        EXPECT_TRUE(stock.startsWith(QLatin1String("Current Stock = "))) << stock.toStdString();
    }
}

// Numbers typed go into their cells in their forms and the line's amount follows; the cursor
// goes on: past the unit the item brought after a quantity, to the discount after a price.
TEST_F(CarrierLineKeysTest, NumbersTypedAreWrittenInTheirFormsAndTheCursorWalksOn)
{
    struct Case
    {
        bool price3Digit;
        const char* price;
        QStringList cells; // Qty, Price, Amount
        int afterQty, afterPrice;
    };
    const Case cases[] = {
        {false, "12.5", {"4.00", "12.50", "50.00"}, carlkI::Price, carlkI::Amount},
        {true, "12.5", {"4.00", "12.500", "50.00"}, carlkI::Price, carlkI::Amount},
    };
    for (const Case& c : cases) {
        company->ConfigVoucherEntry()->setPrice3Digit(c.price3Digit);
        company->ConfigInventory()->setSepDiscountColumn(false);
        QStringList cells;
        int afterQty = -1, afterPrice = -1;
        QString total;
        carlkInNewWindow([&](frmTransCarrier& window) {
            VSFlexGrid& g = window.ItemGrid();
            carlkType(g, 1, carlkI::ItemName, QStringLiteral("Item 1"));
            carlkType(g, 1, carlkI::Qty, QStringLiteral("4"));
            afterQty = g.Col();
            carlkType(g, 1, carlkI::Price, QString::fromLatin1(c.price));
            afterPrice = g.Col();
            cells = carlkCells(g, 1, {carlkI::Qty, carlkI::Price, carlkI::Amount});
            total = window.Label(carCol::Label::BillTotal)->text();
        });
        EXPECT_EQ(cells, c.cells) << c.price3Digit;
        EXPECT_EQ(afterQty, c.afterQty);
        EXPECT_EQ(afterPrice, c.afterPrice);
        EXPECT_EQ(total, "50.00");
    }
}

// A size and a shade picked in their editors are the line's two texts; the quantity follows
// from them and the added quantity by the company's system, and the amount from the quantity.
TEST_F(CarrierLineKeysTest, ASizeAndAShadePickedGiveTheQuantityByTheCompanysSystem)
{
    db().execute("INSERT INTO Master (Code, MasterType, Name, B11) VALUES (9501, 51, '4', 0)");
    db().execute("INSERT INTO Master (Code, MasterType, Name, B11) VALUES (9502, 52, '3', 0)");
    company->ConfigVoucherEntry()->setAddQtyCol(true);
    struct Case
    {
        int system;
        const char* qty;
        const char* amount;
    };
    // Size 4, shade 3, added quantity 2, price 10 on Item 1.
    const Case cases[] = {{0, "5.00", "50.00"}, {1, "12.00", "120.00"}, {2, "14.00", "140.00"}, {3, "24.00", "240.00"}};
    for (const Case& c : cases) {
        company->ConfigVoucherEntry()->setAddQtySystem(c.system);
        QStringList cells;
        QString focus;
        carlkInNewWindow([&](frmTransCarrier& window) {
            VSFlexGrid& g = window.ItemGrid();
            carlkType(g, 1, carlkI::ItemName, QStringLiteral("Item 1"));
            carlkType(g, 1, carlkI::Qty, QStringLiteral("5"));
            carlkType(g, 1, carlkI::Price, QStringLiteral("10"));
            carlkType(g, 1, carlkI::AddQty, QStringLiteral("2"));
            carlkType(g, 1, carlkI::ShortNarr1, QStringLiteral("4"));
            focus = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
            carlkType(g, 1, carlkI::ShortNarr2, QStringLiteral("3"));
            cells = carlkCells(g, 1, {carlkI::ShortNarr1, carlkI::SizeCode, carlkI::ShortNarr2, carlkI::ShadeCode,
                                      carlkI::Qty, carlkI::Amount});
        });
        EXPECT_EQ(focus, "vsfItemDetail") << c.system;
        EXPECT_EQ(cells, (QStringList{"4", "9501", "3", "9502", c.qty, c.amount})) << c.system;
    }
}

// Where actual and billed quantities differ, choosing an item asks them at once; the dialog's
// discount is a percent, offered from the line's discount percent and given back to it (the
// discount amount is left to the calculation).
TEST_F(CarrierLineKeysTest, TheQuantityDetailOfAnItemKeepsItsDiscountAPercent)
{
    company->ConfigInventory()->setDiffActualBillQty(true);
    company->ConfigInventory()->setSepDiscountColumn(true);
    QString offered;
    QStringList cells;
    carlkInNewWindow([&](frmTransCarrier& window) {
        VSFlexGrid& g = window.ItemGrid();
        ModalDriver driver{[&](QWidget* w) {
            auto* d = qobject_cast<frmTransInvQuantity*>(w);
            ASSERT_NE(d, nullptr);
            offered = d->Store().TextMatrix(1, frmTransInvQuantity::Discount);
            modEntryFunction::TextBox_Let(*d->txtSmartText(frmTransInvQuantity::ActualQuantity), 12.0);
            modEntryFunction::TextBox_Let(*d->txtSmartText(frmTransInvQuantity::BilledQuantity), 10.0);
            d->FieldLeft(frmTransInvQuantity::BilledQuantity);
            modEntryFunction::TextBox_Let(*d->txtSmartText(frmTransInvQuantity::Rate), 6.0);
            d->FieldLeft(frmTransInvQuantity::Rate);
            QTest::keyClick(d->txtSmartText(frmTransInvQuantity::Rate), Qt::Key_F12);
        }};
        carlkType(g, 1, carlkI::ItemName, QStringLiteral("Item 0"));
        cells = carlkCells(g, 1, {carlkI::Qty, carlkI::Price, carlkI::DiscPercent});
    });
    EXPECT_EQ(offered, "5");
    EXPECT_EQ(cells, (QStringList{"10.00", "6.00", "5.00"}));
}

} // namespace
