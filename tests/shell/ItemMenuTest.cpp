#include "MainWindowFixture.h"
#include "support/WindowKeys.h"

#include "SmartTextBox.h"
#include "clsConfigFeatureInventory.h"
#include "clsConfigInvLabel.h"
#include "clsMaster.h"
#include "clsWindowOpener.h"
#include "db/dbConnection.h"
#include "frmMasterItemOpStock.h"
#include "frmMasterItemPrice.h"
#include "frmMasterItemText.h"
#include "modEntryFunction.h"

#include <QAction>
#include <QApplication>
#include <QStyle>
#include <QStyleOptionFrame>

namespace {

class ItemMenuTest : public OpenCompanyTest
{
protected:
    QVariant column(const QString& item, const char* name) const
    {
        return db().scalar(QStringLiteral("SELECT %1 FROM Master WHERE MasterType = 6 AND Name = ?").arg(QLatin1String(name)),
                           {item});
    }
    // A shade, a size, a quantity and an MRP on the current row of the opening stock grid.
    static void Line(const char* shade, const char* size, const char* quantity)
    {
        for (const char* typed : {shade, size, quantity, "100"}) {
            WindowKeys::TypeAtFocus(QString::fromLatin1(typed));
            WindowKeys::PressAtFocus(Qt::Key_Return);
        }
    }
};

} // namespace

// Administration > Masters > Item > Add creates an item with its prices, description lines and
// opening stock by shade and size; the item is then opened by name and altered, and a bulk
// update from the item menu sets its sales tax.
TEST_F(ItemMenuTest, AnItemIsCreatedFromTheMenuReopenedAlteredAndBulkUpdated)
{
    db().execute("INSERT INTO Master (Code, MasterType, Name, B11, CM1) VALUES (9001, 52, 'Red', 0, 0)");
    db().execute("INSERT INTO Master (Code, MasterType, Name, B11, CM1) VALUES (9002, 52, 'Blue', 0, 0)");
    db().execute("INSERT INTO Master (Code, MasterType, Name, B11, CM1) VALUES (9003, 51, '7', 0, 7)");
    db().execute("INSERT INTO Master (Code, MasterType, Name, B11, CM1) VALUES (9004, 51, '8', 0, 8)");
    auto inventory = company->ConfigInventory();
    inventory->setMaintainItemSplFeature(false);
    inventory->setItemPriceDetail(true);
    inventory->setItemDescription(true);
    inventory->setAutoGenrateBarCode(false);
    inventory->setInvoiceBarCode(false);
    company->ConfigInvLabel()->setApply11(false);

    // The opening value question, the notice of the save and Yes to the quit question.
    MessageScript answers({0, 0});
    {
        ModalDriver driver({[](QWidget* w) {
                                ASSERT_EQ(w->windowTitle(), "Item Master - Add");
                                type(w, "txtSmartText_0", "Sandal");
                                pressKey(w, Qt::Key_Return);
                                type(w, "txtSmartText_2", "Sandal Print");
                                pressKey(w, Qt::Key_Return); // the description lines
                            },
                            [](QWidget* w) {
                                ASSERT_EQ(w->windowTitle(), "Item Description");
                                type(w, "txtSmartText_0", "Soft sole");
                                pressKey(w, Qt::Key_F12);
                            },
                            [](QWidget* w) {
                                ASSERT_EQ(w->windowTitle(), "Item Master - Add");
                                chooseIn(w, 3, "Genral"); // on to the opening quantity: the prices
                            },
                            [](QWidget* w) {
                                ASSERT_EQ(w->windowTitle(), "Item Price Information");
                                type(w, "txtSmartText1_2", "120");
                                type(w, "txtSmartText_1", "50");
                                pressKey(w, Qt::Key_F12);
                            },
                            [](QWidget* w) {
                                ASSERT_EQ(w->windowTitle(), "Item Master - Add");
                                type(w, "txtSmartText_4", "8");
                                pressKey(w, Qt::Key_Return); // the lines by shade and size
                                chooseIn(w, 5, "Pcs.");
                                pressKey(w, Qt::Key_F12);
                                pressEscTwice(w);
                            },
                            [](QWidget* w) {
                                ASSERT_EQ(w->objectName(), "frmMasterItemOpStock");
                                Line("r", "7", "5");
                                Line("b", "8", "3");
                                WindowKeys::PressAtFocus(Qt::Key_F12);
                            }});
        QAction* add = main->MenuItem(QStringLiteral("mnuAdminMasterItem"), 1);
        ASSERT_NE(add, nullptr);
        add->trigger();
    }
    EXPECT_EQ(shown(answers), QStringList({"Change Opening Stock Value ???", "Master Successfully Created"}));
    const qint32 sandal = column("Sandal", "Code").toInt();
    ASSERT_NE(sandal, 0);
    EXPECT_EQ(column("Sandal", "PrintName").toString(), "Sandal Print");
    EXPECT_DOUBLE_EQ(column("Sandal", "D5").toDouble(), 120);
    EXPECT_DOUBLE_EQ(column("Sandal", "D4").toDouble(), 50);
    EXPECT_EQ(db().scalar("SELECT S1 FROM DetailInfo WHERE Code = ? AND DetailType = 6", {sandal}).toString(),
              "Soft sole");
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Trans22 WHERE MasterCode = ?", {sandal}).toInt(), 2);
    EXPECT_DOUBLE_EQ(db().scalar("SELECT D6 FROM Trans22 WHERE MasterCode = ? AND CM1 = 9002", {sandal}).toDouble(),
                     150);
    EXPECT_DOUBLE_EQ(db().scalar("SELECT D15 FROM Trans21 WHERE MasterCode = ? AND S2 = 'OPBAL'", {sandal}).toDouble(),
                     400);

    // Opened by name, as the master list does, and altered.
    MessageScript altered({0});
    {
        ModalDriver driver({[](QWidget* w) {
            ASSERT_EQ(w->windowTitle(), "Item Master - Modify");
            EXPECT_EQ(field(w, "txtSmartText_4")->Text().toDouble(), 8);
            type(w, "txtSmartText_1", "SDL");
            pressKey(w, Qt::Key_F12);
        }});
        QVariantMap properties{{"Code", sandal}, {"Name1", "Sandal"}, {"SubForm", true}};
        ASSERT_TRUE(clsWindowOpener::Open("frmMasterItemAdd", properties, main.get()));
    }
    EXPECT_EQ(shown(altered), QStringList{"Master Successfully Modified"});
    EXPECT_EQ(column("Sandal", "Alias").toString(), "SDL");
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Trans22 WHERE MasterCode = ?", {sandal}).toInt(), 2);
    EXPECT_EQ(db().scalar("SELECT S1 FROM DetailInfo WHERE Code = ? AND DetailType = 6", {sandal}).toString(),
              "Soft sole");

    // Item > Update Sales Tax: every item takes the new rate.
    MessageScript bulk({0, 0, 0});
    {
        ModalDriver driver({[](QWidget* w) {
            ASSERT_EQ(w->windowTitle(), "Item Master - Tax Rate Updation Utility");
            type(w, "txtSmartText_21", "12");
            pressKey(w, Qt::Key_F12);
            pressEscTwice(w);
        }});
        main->MenuItem(QStringLiteral("mnuAdminMasterItem"), 26)->trigger();
    }
    EXPECT_EQ(shown(bulk), QStringList({"1 Item(s) Will Be Updated\r\nDo You Want Update Now ???",
                                        "Tax Value Successfully Update", "Do You Want Quit Now ???"}));
    EXPECT_DOUBLE_EQ(column("Sandal", "D1").toDouble(), 12);
}

// Prices typed from the keyboard land where the user means them: after the purchase price Enter
// leads to the sale price; reopening the price window and passing over its fields keeps what was
// typed; an opening value in lakhs shows whole.
TEST_F(ItemMenuTest, PricesLandWhereTypedAndStayWhenThePriceWindowOpensAgain)
{
    auto inventory = company->ConfigInventory();
    inventory->setMaintainItemSplFeature(false);
    inventory->setItemPriceDetail(true);
    inventory->setItemDescription(false);
    inventory->setAutoGenrateBarCode(false);
    inventory->setInvoiceBarCode(false);
    company->ConfigInvLabel()->setApply11(false);
    const auto price = [](QWidget* w, int index) {
        auto* window = qobject_cast<frmMasterItemPrice*>(w);
        return window ? modEntryFunction::Get(*window->Field(index)).toDouble() : -1.0;
    };
    double purchase = 0, retail = 0, profit = 0, purchaseAgain = 0, retailAgain = 0;
    QString value, valueShown;
    MessageScript answers;
    answers.answer({0});
    {
        ModalDriver driver(
            {[](QWidget* w) {
                 ASSERT_EQ(w->windowTitle(), "Item Master - Add");
                 type(w, "txtSmartText_0", "Kurta");
                 chooseIn(w, 3, "Genral"); // on to the opening quantity: the prices
             },
             [&](QWidget* w) {
                 ASSERT_EQ(w->windowTitle(), "Item Price Information");
                 field(w, "txtSmartText_1")->setFocus();
                 WindowKeys::TypeAtFocus("80");
                 WindowKeys::PressAtFocus(Qt::Key_Return);
                 WindowKeys::TypeAtFocus("100");
                 WindowKeys::PressAtFocus(Qt::Key_Return);
                 purchase = price(w, frmMasterItemPrice::PurchasePrice);
                 retail = price(w, frmMasterItemPrice::RetailPrice);
                 profit = price(w, frmMasterItemPrice::GrossProfit);
                 pressKey(w, Qt::Key_F12);
             },
             [](QWidget* w) {
                 ASSERT_EQ(w->windowTitle(), "Item Master - Add");
                 // Back to the group and on again: the price window opens once more.
                 field(w, "txtSmartCombo_3")->setFocus();
                 pressKey(w, Qt::Key_Return);
             },
             [&](QWidget* w) {
                 ASSERT_EQ(w->windowTitle(), "Item Price Information");
                 for (int i = 0; i < 4; ++i)
                     WindowKeys::PressAtFocus(Qt::Key_Return);
                 purchaseAgain = price(w, frmMasterItemPrice::PurchasePrice);
                 retailAgain = price(w, frmMasterItemPrice::RetailPrice);
                 pressKey(w, Qt::Key_F12);
             },
             [&](QWidget* w) {
                 ASSERT_EQ(w->windowTitle(), "Item Master - Add");
                 chooseIn(w, 5, "Pcs.");
                 type(w, "txtSmartText_6", "102000");
                 pressKey(w, Qt::Key_Return);
                 SmartTextBox* box = field(w, "txtSmartText_6");
                 value = box->Text();
                 QStyleOptionFrame option;
                 option.initFrom(box);
                 const int room = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box).width() - 4;
                 valueShown = box->fontMetrics().horizontalAdvance(value) <= room ? value : QString();
                 pressKey(w, Qt::Key_F12);
                 field(w, "txtSmartText_0")->setFocus();
                 pressEscTwice(w);
             }});
        main->MenuItem(QStringLiteral("mnuAdminMasterItem"), 1)->trigger();
    }
    EXPECT_DOUBLE_EQ(purchase, 80);
    EXPECT_DOUBLE_EQ(retail, 100);
    EXPECT_DOUBLE_EQ(profit, 0);
    EXPECT_DOUBLE_EQ(purchaseAgain, 80);
    EXPECT_DOUBLE_EQ(retailAgain, 100);
    EXPECT_EQ(value, "1,02,000.00");
    EXPECT_EQ(valueShown, "1,02,000.00");
    EXPECT_TRUE(shown(answers).contains("Master Successfully Created")) << shown(answers).join(" / ").toStdString();
    EXPECT_DOUBLE_EQ(column("Kurta", "D4").toDouble(), 80);
}

// "G Profit %" passed over empty keeps the retail price just typed; a margin typed there works
// the retail price out from the purchase price.
TEST_F(ItemMenuTest, AnEmptyMarginLeavesTheTypedRetailPrice)
{
    auto inventory = company->ConfigInventory();
    inventory->setMaintainItemSplFeature(false);
    inventory->setItemPriceDetail(true);
    inventory->setItemDescription(false);
    inventory->setAutoGenrateBarCode(false);
    inventory->setInvoiceBarCode(false);
    company->ConfigInvLabel()->setApply11(false);
    const auto price = [](QWidget* w, int index) {
        auto* window = qobject_cast<frmMasterItemPrice*>(w);
        return window ? modEntryFunction::Get(*window->Field(index)).toDouble() : -1.0;
    };
    double passedOver = 0, withMargin = 0;
    MessageScript answers;
    answers.answer({0});
    {
        ModalDriver driver(
            {[](QWidget* w) {
                 ASSERT_EQ(w->windowTitle(), "Item Master - Add");
                 type(w, "txtSmartText_0", "Desi Ghee");
                 chooseIn(w, 3, "Genral");
             },
             [&](QWidget* w) {
                 ASSERT_EQ(w->windowTitle(), "Item Price Information");
                 auto* window = qobject_cast<frmMasterItemPrice*>(w);
                 ASSERT_NE(window, nullptr);
                 field(w, "txtSmartText_1")->setFocus();
                 WindowKeys::TypeAtFocus("38.50");
                 WindowKeys::PressAtFocus(Qt::Key_Return);
                 WindowKeys::TypeAtFocus("42");
                 WindowKeys::PressAtFocus(Qt::Key_Return);
                 ASSERT_EQ(QApplication::focusWidget(), window->Field(frmMasterItemPrice::GrossProfit));
                 WindowKeys::PressAtFocus(Qt::Key_Return);
                 passedOver = price(w, frmMasterItemPrice::RetailPrice);
                 window->Field(frmMasterItemPrice::GrossProfit)->setFocus();
                 WindowKeys::TypeAtFocus("10");
                 WindowKeys::PressAtFocus(Qt::Key_Return);
                 withMargin = price(w, frmMasterItemPrice::RetailPrice);
                 pressKey(w, Qt::Key_F12);
             },
             [](QWidget* w) {
                 ASSERT_EQ(w->windowTitle(), "Item Master - Add");
                 field(w, "txtSmartText_0")->setFocus();
                 pressEscTwice(w);
             }});
        main->MenuItem(QStringLiteral("mnuAdminMasterItem"), 1)->trigger();
    }
    EXPECT_DOUBLE_EQ(passedOver, 42);
    EXPECT_DOUBLE_EQ(withMargin, 42.35);
}

// After a save the window goes back to the field it opened on, so the keys that began the first
// item (Enter, the name) begin the next, and its name is typed whole. It went to the emptied
// name, whose Enter was refused with "Master Name Must Be Enter" and whose box the next name's
// space answered.
TEST_F(ItemMenuTest, AfterASaveTheNextItemIsTypedWithTheFirstItemsKeys)
{
    company->ConfigInventory()->setItemPriceDetail(true);
    MessageScript answers({0, 0});
    QString typed;
    QWidget* openedOn = nullptr;
    {
        ModalDriver driver({[&openedOn](QWidget* w) {
                                ASSERT_EQ(w->windowTitle(), "Item Master - Add");
                                openedOn = QApplication::focusWidget();
                                type(w, "txtSmartText_0", "Shirt");
                                chooseIn(w, 3, "Genral"); // on to the opening quantity: the prices
                            },
                            [](QWidget* w) {
                                ASSERT_EQ(w->windowTitle(), "Item Price Information");
                                pressKey(w, Qt::Key_F12);
                            },
                            [&typed, &openedOn](QWidget* w) {
                                ASSERT_EQ(w->windowTitle(), "Item Master - Add");
                                chooseIn(w, 5, "Pcs.");
                                pressKey(w, Qt::Key_F12);
                                ASSERT_NE(openedOn, nullptr);
                                EXPECT_NE(openedOn, field(w, "txtSmartText_0"));
                                ASSERT_EQ(QApplication::focusWidget(), openedOn);
                                WindowKeys::PressAtFocus(Qt::Key_Return);
                                ASSERT_EQ(QApplication::focusWidget(), field(w, "txtSmartText_0"));
                                WindowKeys::TypeAtFocus("Blue Shirt");
                                typed = field(w, "txtSmartText_0")->text();
                                field(w, "txtSmartText_0")->clear();
                                pressEscTwice(w);
                            }});
        key(1, Qt::Key_I);
        key(3, Qt::Key_I);
        key(7, Qt::Key_C);
    }
    EXPECT_EQ(typed, "Blue Shirt");
    EXPECT_EQ(shown(answers), QStringList({"Master Successfully Created", "Do You Want Quit Now ???"}));
}
