#include "masters/windows/MasterWindowsFixture.h"
#include "NewCompanyCodes.h"

#include "clsConfigFeatureInventory.h"
#include "clsConfigFeatureSalesTax.h"
#include "clsConfigInvLabel.h"
#include "frmMasterGroupAdd.h"
#include "frmMasterItemAdd.h"
#include "frmMasterItemOpStock.h"
#include "frmMasterItemPrice.h"
#include "frmMasterItemTaxUpdate.h"
#include "frmMasterItemText.h"
#include "frmMasterUnitAdd.h"
#include "modPassword.h"
#include "ui/VSFlexGrid.h"

#include <QApplication>
#include <QLabel>

namespace {

using WindowKeys::Show;
using WindowKeys::Type;
using WItem = frmMasterItemAdd;
using P = frmMasterItemPrice;

constexpr qint32 kShoes = 2301, kSandal = 2401, kBoot = 2402;
constexpr qint32 kShadeRed = 2501, kShadeBlue = 2502, kSizeSeven = 2601, kSizeEight = 2602;

class ItemWindowTest : public MasterWindowsTest
{
protected:
    void SetUp() override
    {
        MasterWindowsTest::SetUp();
        inventory().setMaintainItemSplFeature(false);
        inventory().setItemPriceDetail(false);
        inventory().setItemDescription(false);
        inventory().setAutoGenrateBarCode(false);
        inventory().setInvoiceBarCode(false);
        labels().setApply11(false);
        addMaster(kShoes, 5, "Shoes", 0);
    }
    clsConfigFeatureInventory& inventory() { return *company->ConfigInventory(); }
    clsConfigInvLabel& labels() { return *company->ConfigInvLabel(); }

    // A stored item of the group Shoes in pairs, with its price row columns.
    void storedItem(qint32 code, const QString& name, const QString& alias = QString())
    {
        addMaster(code, 6, name, kShoes, alias);
        db().execute("UPDATE Master SET CM1 = ?, PrintName = ? WHERE Code = ?", {kPair, name, code});
    }
    void storedLine(qint32 item, int line, qint32 shade, qint32 size, double quantity)
    {
        db().execute("INSERT INTO Trans22 (MasterCode, CM1, CM2, CM3, D1, D7, S1) VALUES (?, ?, ?, ?, ?, 0, '2007')",
                     {item, shade, size, line, quantity});
    }
    void shadesAndSizes()
    {
        addMaster(kShadeRed, 52, "Red", 0);
        addMaster(kShadeBlue, 52, "Blue", 0);
        addMaster(kSizeSeven, 51, "7", 0);
        addMaster(kSizeEight, 51, "8", 0);
        db().execute("UPDATE Master SET CM1 = Val(Name) WHERE MasterType = 51");
    }
    static void Fill(WItem& window, const QString& name, const QString& group = "Shoes", const QString& unit = "Pair")
    {
        Type(window.Text(WItem::Name), name);
        Choose(window, WItem::Group, group);
        Choose(window, WItem::Unit, unit);
    }
    static void Let(SmartTextBox* field, const QVariant& value) { modEntryFunction::Let(*field, value); }
};

} // namespace

TEST_F(ItemWindowTest, AddModeProposesTheLastGroupAndUnitAndModifyModeOffersDeleteUnlessDisabled)
{
    MessageScript script;
    {
        WItem window;
        ASSERT_TRUE(Show(window));
        EXPECT_EQ(window.windowTitle(), "Item Master - Add");
        EXPECT_FALSE(DeleteButton(window)->isEnabled());
        Fill(window, "Slipper");
        Save(window.Text(WItem::Name));
        EXPECT_EQ(script.texts(), QStringList{"Master Successfully Created"});
        EXPECT_EQ(modGloble::SavedMasterMode(), 1);
        // Ready for the next item, still in add mode.
        EXPECT_TRUE(window.isVisible());
        EXPECT_TRUE(window.Text(WItem::Name)->Text().isEmpty());
        EXPECT_TRUE(window.Text(WItem::Name)->hasFocus());
    }
    const qint32 slipper = codeOf(6, "Slipper");
    ASSERT_NE(slipper, 0);
    EXPECT_EQ(column(slipper, "ParentGrp").toInt(), kShoes);
    EXPECT_EQ(column(slipper, "CM1").toInt(), kPair);
    WItem next;
    ASSERT_TRUE(Show(next));
    EXPECT_EQ(next.Combo(WItem::Group)->Text(), "Shoes");
    EXPECT_EQ(next.Combo(WItem::Unit)->Text(), "Pair");

    for (const bool disable : {false, true}) {
        WItem window;
        Alter(window, slipper, "Slipper");
        window.setDisableDelete(disable);
        ASSERT_TRUE(Show(window));
        EXPECT_EQ(window.windowTitle(), "Item Master - Modify");
        EXPECT_EQ(window.Combo(WItem::Unit)->Text(), "Pair");
        EXPECT_EQ(DeleteButton(window)->isEnabled(), !disable);
    }
}

TEST_F(ItemWindowTest, TheDefaultTaxTypeComesFirstAndAnUnknownOneLeavesNoTypes)
{
    const struct
    {
        const char* defaultType;
        QStringList types;
    } cases[] = {{"Tax Free", {"Tax Free", "Taxable", "Tax Paid"}},
                 {"Taxable", {"Taxable", "Tax Paid", "Tax Free"}},
                 {"Tax Paid", {"Tax Paid", "Taxable", "Tax Free"}},
                 {"Exempt", {}}};
    for (const auto& c : cases) {
        inventory().setItemTaxType(QString::fromLatin1(c.defaultType));
        WItem window;
        EXPECT_EQ(Rows(window.PriceWindow()->List(P::TaxType)), c.types) << c.defaultType;
    }
}

TEST_F(ItemWindowTest, ANewItemsNameIsProposedFromItsClassificationsAndSoleInAddModeOnly)
{
    inventory().setMaintainItemSplFeature(true);
    labels().setApply11(true);
    labels().setApply1(true);
    labels().setApply2(true);
    labels().setApply3(false);
    labels().setApply4(false);
    labels().setApply5(true);
    addMaster(3001, 104, "Gents", 0);
    addMaster(3002, 101, "Bata", 0, "BT");
    addMaster(3003, 53, "7", 0);
    const QString none = QString(QChar(20)) + " None";
    MessageScript script;
    WItem window;
    ASSERT_TRUE(Show(window));
    EXPECT_EQ(Rows(window.List(WItem::Department)).first(), none);
    Choose(window, WItem::Department, "Gents");
    // The brand is found by its alias and shown by its name.
    Choose(window, WItem::Brand, "BT");
    Choose(window, WItem::ProductType, none);
    EXPECT_EQ(window.Combo(WItem::Brand)->Text(), "Bata");
    Choose(window, WItem::ProductStyle, none);
    Choose(window, WItem::Sole, "7");
    window.Text(WItem::Name)->setFocus();
    EXPECT_EQ(window.Text(WItem::Name)->Text(), "Gents BT 7");
    Choose(window, WItem::Group, "Shoes");
    Choose(window, WItem::Unit, "Pair");
    Save(window.Combo(WItem::Unit));
    EXPECT_EQ(script.texts(), QStringList{"Master Successfully Created"});
    const qint32 item = codeOf(6, "Gents BT 7");
    ASSERT_NE(item, 0);
    EXPECT_EQ(column(item, "CM6").toInt(), 3001);
    EXPECT_EQ(column(item, "CM7").toInt(), 3002);
    EXPECT_EQ(column(item, "CM8").toInt(), 0);
    EXPECT_EQ(column(item, "CM5").toInt(), 3003);

    WItem altered;
    Alter(altered, item, "Gents BT 7");
    ASSERT_TRUE(Show(altered));
    EXPECT_EQ(altered.Combo(WItem::ProductType)->Text(), none);
    altered.Text(WItem::Name)->setText("Gents Slipper");
    Choose(altered, WItem::Sole, "7");
    altered.Text(WItem::Name)->setFocus();
    EXPECT_EQ(altered.Text(WItem::Name)->Text(), "Gents Slipper");
}

TEST_F(ItemWindowTest, TheOpeningValueIsProposedFromThePurchasePrice)
{
    MessageScript script({0});
    WItem window;
    ASSERT_TRUE(Show(window));
    Let(window.PriceWindow()->Field(P::PurchasePrice), 25.0);
    Type(window.Text(WItem::OpeningQty), "10");
    window.Text(WItem::OpeningValue)->setFocus();
    EXPECT_EQ(script.texts(), QStringList{"Change Opening Stock Value ???"});
    EXPECT_DOUBLE_EQ(modEntryFunction::Get(*window.Text(WItem::OpeningValue)).toDouble(), 250);
}

TEST_F(ItemWindowTest, F3InTheUnitFieldCreatesAUnitAndChoosesIt)
{
    MessageScript script;
    WItem window;
    ASSERT_TRUE(Show(window));
    Choose(window, WItem::Unit, "Pcs.");
    {
        ModalDriver driver({[](QWidget* w) {
            EXPECT_EQ(w->windowTitle(), "Unit Master - Add");
            type(w, "txtSmartText_0", "Box");
            pressKey(w, Qt::Key_F12);
        }});
        QTest::keyClick(window.Combo(WItem::Unit), Qt::Key_F3);
    }
    EXPECT_EQ(window.Combo(WItem::Unit)->Text(), "Box");
    EXPECT_EQ(modEntryFunction::DataCombo_Get(*window.Combo(WItem::Unit), *window.List(WItem::Unit)), "Box");
    {
        // Closed without saving: the unit stays.
        MessageScript quit;
        ModalDriver driver({[](QWidget* w) {
            type(w, "txtSmartText_0", "Crate");
            pressEscTwice(w);
        }});
        QTest::keyClick(window.Combo(WItem::Unit), Qt::Key_F3);
        EXPECT_EQ(quit.texts(), QStringList{});
    }
    EXPECT_EQ(window.Combo(WItem::Unit)->Text(), "Box");
}

TEST_F(ItemWindowTest, SavingAStoredItemHandsBackTheModeByWhatChanged)
{
    storedItem(kSandal, "Sandal", "SD");
    storedItem(kBoot, "Boot");
    const struct
    {
        const char* name;
        const char* alias;
        int mode;
        const char* message;
    } cases[] = {
        {"Sandal", "SD", 0, "Master Successfully Modified"},
        {"SANDAL", "SD", 2, "Master Successfully Modified"},
        {"Sandal", "sandal", 0, "Alias Name && Master Name Not Same"},
        {"Boot", "SD", 0, "Master Name Already Exists"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        modGloble::setSavedMasterMode(0);
        MessageScript script;
        WItem window;
        Alter(window, kSandal, column(kSandal, "Name").toString());
        ASSERT_TRUE(Show(window));
        window.Text(WItem::Name)->setText(QString::fromLatin1(c.name));
        window.Text(WItem::Alias)->setText(QString::fromLatin1(c.alias));
        EXPECT_EQ(window.SaveRecord(), c.mode != 0 || QString::fromLatin1(c.message).startsWith("Master Successfully"));
        EXPECT_EQ(script.texts(), QStringList{QString::fromLatin1(c.message)});
        EXPECT_EQ(modGloble::SavedMasterMode(), c.mode);
    }
    EXPECT_EQ(column(kSandal, "Name").toString(), "SANDAL");
}

TEST_F(ItemWindowTest, TheChainStoresPricesTextAndOpeningLinesValuedAtTheOpeningRate)
{
    shadesAndSizes();
    storedItem(kSandal, "Sandal");
    opening(kSandal, 6, "2007", 4, 10);
    storedLine(kSandal, 1, kShadeRed, kSizeSeven, 1);
    storedLine(kSandal, 2, kShadeBlue, kSizeEight, 2);
    storedLine(kSandal, 3, kShadeRed, kSizeEight, 1);
    MessageScript script;
    WItem window;
    Alter(window, kSandal, "Sandal");
    ASSERT_TRUE(Show(window));
    EXPECT_EQ(window.OpeningLines().Count(), 3);
    EXPECT_DOUBLE_EQ(modEntryFunction::Get(*window.Text(WItem::OpeningQty)).toDouble(), 4);
    Let(window.PriceWindow()->Field(P::MRP), 120.0);
    Let(window.PriceWindow()->Field(P::RetailPrice), 100.0);
    window.TextWindow()->setLines({"Soft sole", "Leather"});
    EXPECT_TRUE(window.SaveRecord());
    EXPECT_EQ(script.texts(), QStringList{"Master Successfully Modified"});
    EXPECT_FALSE(window.isVisible());
    for (int line = 1; line <= 3; ++line) {
        const double quantity = line == 2 ? 2 : 1;
        EXPECT_DOUBLE_EQ(db().scalar("SELECT D6 FROM Trans22 WHERE MasterCode = ? AND CM3 = ?", {kSandal, line})
                             .toDouble(),
                         quantity * 2.5)
            << line;
    }
    EXPECT_DOUBLE_EQ(column(kSandal, "D5").toDouble(), 120);
    EXPECT_DOUBLE_EQ(column(kSandal, "D3").toDouble(), 100);
    EXPECT_EQ(db().scalar("SELECT S1 FROM DetailInfo WHERE Code = ? AND DetailType = 6", {kSandal}).toString(),
              "Soft sole");
    EXPECT_EQ(db().scalar("SELECT S2 FROM DetailInfo WHERE Code = ? AND DetailType = 6", {kSandal}).toString(),
              "Leather");

    // Deleting hands back a blank name and mode 3, and takes the lines along.
    WItem doomed;
    Alter(doomed, kSandal, "Sandal");
    ASSERT_TRUE(Show(doomed));
    MessageScript yes({0});
    QTest::mouseClick(DeleteButton(doomed), Qt::LeftButton);
    EXPECT_EQ(yes.texts(), QStringList({"Are You Want Delete\r\nThis Master ???", "Master Successfully Deleted"}));
    EXPECT_EQ(modGloble::SavedMasterName(), " ");
    EXPECT_EQ(modGloble::SavedMasterMode(), 3);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Trans22 WHERE MasterCode = ?", {kSandal}).toInt(), 0);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM DetailInfo WHERE Code = ?", {kSandal}).toInt(), 0);
}

TEST_F(ItemWindowTest, AFailureAnywhereInTheChainStoresNothingAndSaysSo)
{
    refuseWrites("DetailInfo", "INSERT");
    MessageScript script;
    WItem window;
    ASSERT_TRUE(Show(window));
    Fill(window, "Slipper");
    Type(window.Text(WItem::OpeningQty), "5");
    window.TextWindow()->setLines({"Line"});
    Save(window.Text(WItem::OpeningQty));
    EXPECT_FALSE(script.texts().contains("Master Successfully Created"));
    EXPECT_EQ(script.texts().last(), "Item Not Saved\r\nNothing Was Stored");
    EXPECT_EQ(codeOf(6, "Slipper"), 0);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Trans21 WHERE MasterType = 6").toInt(), 0);
    EXPECT_EQ(window.Text(WItem::Name)->Text(), "Slipper");

    // Once the database takes it, the same save goes through.
    allowWrites("DetailInfo", "INSERT");
    Save(window.Text(WItem::OpeningQty));
    EXPECT_EQ(script.texts().last(), "Master Successfully Created");
    EXPECT_EQ(masters(6), 1);
}

TEST_F(ItemWindowTest, BarCodesAndTheSoleFieldFollowTheSettings)
{
    storedItem(kBoot, "Boot");
    db().execute("UPDATE Master SET I5 = 41 WHERE Code = ?", {kBoot});
    inventory().setAutoGenrateBarCode(true);
    inventory().setInvoiceBarCode(true);
    // No sole master at all, and the sole field hidden: nothing asks for one.
    labels().setApply11(false);
    MessageScript script;
    {
        WItem window;
        ASSERT_TRUE(Show(window));
        EXPECT_TRUE(window.Text(WItem::BarCode)->isHidden());
        EXPECT_TRUE(window.Combo(WItem::Sole)->isHidden());
        Fill(window, "Slipper");
        Save(window.Text(WItem::Name));
        EXPECT_EQ(script.texts(), QStringList{"Master Successfully Created"});
    }
    EXPECT_EQ(column(codeOf(6, "Slipper"), "I5").toInt(), 42);

    // Typed bar codes: none may be 0 or another item's.
    inventory().setAutoGenrateBarCode(false);
    labels().setApply11(true);
    addMaster(3003, 53, "7", 0);
    WItem window;
    ASSERT_TRUE(Show(window));
    EXPECT_FALSE(window.Text(WItem::BarCode)->isHidden());
    Fill(window, "Clog");
    Choose(window, WItem::Sole, "7");
    for (const auto& [typed, refusal] : {std::pair{"0", "Bar Code Must Be Non Zero"}, {"41", "Bar Code Not Duplicate"}}) {
        window.Text(WItem::BarCode)->setText(QString::fromLatin1(typed));
        EXPECT_FALSE(window.SaveRecord());
        EXPECT_EQ(script.texts().last(), QString::fromLatin1(refusal));
    }
    window.Text(WItem::BarCode)->setText("77");
    EXPECT_TRUE(window.SaveRecord());
    EXPECT_EQ(column(codeOf(6, "Clog"), "I5").toInt(), 77);
}

TEST_F(ItemWindowTest, PricesAreProposedFromTheMRPAndTheTaxRates)
{
    company->ConfigSalesTax()->setMRPIncludeTax(true);
    company->ConfigSalesTax()->setSepTaxColumn(true);
    storedItem(kSandal, "Sandal");
    const struct
    {
        qint32 code; // 0: a new item
        double retail;
        double purchase;
    } cases[] = {{0, 400, 450}, {kSandal, 500, 450}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        P window;
        window.setCompanion(true);
        window.setCode(c.code);
        ASSERT_TRUE(Show(window));
        Type(window.Field(P::SaleTax), "25");
        Type(window.Field(P::PurchTax), "10");
        // A stored item's zero retail price takes the M.R.P. itself.
        Type(window.Field(P::MRP), "500");
        QTest::keyClick(window.Field(P::MRP), Qt::Key_Return);
        EXPECT_DOUBLE_EQ(modEntryFunction::Get(*window.Field(P::RetailPrice)).toDouble(), c.retail);
        EXPECT_DOUBLE_EQ(modEntryFunction::Get(*window.Field(P::PurchasePrice)).toDouble(), c.purchase);
        EXPECT_DOUBLE_EQ(modEntryFunction::Get(*window.Field(P::MinSalesPrice)).toDouble(), 500);
    }
}

TEST_F(ItemWindowTest, TheCompanionKeepsWhatWasTypedWhenClosedByItsFrame)
{
    storedItem(kSandal, "Sandal");
    WItem window;
    Alter(window, kSandal, "Sandal");
    ASSERT_TRUE(Show(window));
    P* price = window.PriceWindow();
    ASSERT_TRUE(Show(*price));
    Let(price->Field(P::MRP), 75.0);
    price->close();
    EXPECT_FALSE(price->isVisible());
    ASSERT_TRUE(Show(*price));
    EXPECT_DOUBLE_EQ(modEntryFunction::Get(*price->Field(P::MRP)).toDouble(), 75);
    price->close();
    MessageScript script;
    EXPECT_TRUE(window.SaveRecord());
    EXPECT_DOUBLE_EQ(column(kSandal, "D5").toDouble(), 75);
}

TEST_F(ItemWindowTest, OnItsOwnThePriceWindowKeepsTheStoredMethodAndAccountsAndAsksThePassword)
{
    inventory().setSepStkValMethod(true);
    inventory().setSalePurchAccountOfItem(true);
    storedItem(kSandal, "Sandal");
    db().execute("UPDATE Master SET CM2 = 3, CM3 = 82, CM4 = 78, D5 = 90, I4 = 2 WHERE Code = ?", {kSandal});
    company->UserMaster().setModifyPassword(HashPassword(QStringLiteral("secret")));
    const struct
    {
        const char* password;
        bool saved;
    } cases[] = {{"wrong", false}, {"secret", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.password);
        MessageScript script;
        QVariantMap properties{{"Code", kSandal}, {"Name1", "Sandal"}, {"SubForm", true}};
        ModalDriver driver({[](QWidget* w) {
                                EXPECT_EQ(w->windowTitle(), "Item Price Information");
                                auto* window = static_cast<P*>(w);
                                EXPECT_EQ(window->Field(P::TaxType)->Text(), "Tax Paid");
                                Let(window->Field(P::MRP), 95.0);
                                pressKey(w, Qt::Key_F12);
                            },
                            [&c](QWidget* w) {
                                type(w, "txtSmartText_0", QString::fromLatin1(c.password));
                                pressKey(w, Qt::Key_Return);
                            }});
        if (!c.saved) {
            // Refused: the window stays until it is closed.
            QTimer::singleShot(400, [] {
                if (QWidget* w = QApplication::activeModalWidget())
                    w->close();
            });
        }
        ASSERT_TRUE(clsWindowOpener::Open("frmMasterItemPrice", properties, nullptr));
        EXPECT_EQ(script.texts().contains("Master Successfully Modified"), c.saved);
        EXPECT_DOUBLE_EQ(column(kSandal, "D5").toDouble(), c.saved ? 95 : 90);
    }
    EXPECT_EQ(column(kSandal, "CM2").toInt(), 3);
    EXPECT_EQ(column(kSandal, "CM3").toInt(), 82);
    EXPECT_EQ(column(kSandal, "CM4").toInt(), 78);
    EXPECT_EQ(column(kSandal, "I4").toInt(), 2);
    EXPECT_EQ(modGloble::SavedMasterMode(), 2);
}

TEST_F(ItemWindowTest, TheTextWindowHidesOnOneEscAtTheStartAndKeepsItsLines)
{
    inventory().setItemDescription(true);
    WItem window;
    ASSERT_TRUE(Show(window));
    {
        ModalDriver driver({[](QWidget* w) {
            EXPECT_EQ(w->windowTitle(), "Item Description");
            type(w, "txtSmartText_0", "Soft sole");
            pressKey(w, Qt::Key_Return);
            type(w, "txtSmartText_1", "Leather");
            pressKey(w, Qt::Key_Return);
            // A first Esc on the third line only marks it; the second hides the window.
            pressKey(w, Qt::Key_Escape);
            EXPECT_TRUE(w->isVisible());
            pressKey(w, Qt::Key_Escape);
        }});
        window.Text(WItem::PrintName)->setFocus();
        QTest::keyClick(window.Text(WItem::PrintName), Qt::Key_Return);
    }
    EXPECT_EQ(window.TextWindow()->Lines().mid(0, 2), QStringList({"Soft sole", "Leather"}));
    {
        ModalDriver driver({[](QWidget* w) { pressKey(w, Qt::Key_Escape); }});
        window.Text(WItem::PrintName)->setFocus();
        QTest::keyClick(window.Text(WItem::PrintName), Qt::Key_Down);
    }
    EXPECT_FALSE(window.TextWindow()->isVisible());
    EXPECT_EQ(window.TextWindow()->Lines().first(), "Soft sole");
}

TEST_F(ItemWindowTest, EnterOnTheOpeningQuantityTakesLinesByShadeAndSize)
{
    shadesAndSizes();
    MessageScript script;
    WItem window;
    ASSERT_TRUE(Show(window));
    Fill(window, "Sandal");
    Type(window.Text(WItem::OpeningQty), "8");
    {
        ModalDriver driver({[](QWidget*) {
            // Shade, size, quantity and MRP of two lines.
            for (const char* typed : {"r", "7", "5", "100", "b", "8", "3", "100"}) {
                WindowKeys::TypeAtFocus(QString::fromLatin1(typed));
                WindowKeys::PressAtFocus(Qt::Key_Return);
            }
            WindowKeys::PressAtFocus(Qt::Key_F12);
        }});
        QTest::keyClick(window.Text(WItem::OpeningQty), Qt::Key_Return);
    }
    ASSERT_EQ(window.OpeningLines().Count(), 2);
    EXPECT_DOUBLE_EQ(modEntryFunction::Get(*window.Text(WItem::OpeningQty)).toDouble(), 8);
    Let(window.Text(WItem::OpeningValue), 400.0);
    Save(window.Text(WItem::OpeningValue));
    EXPECT_EQ(script.texts().last(), "Master Successfully Created");
    const qint32 sandal = codeOf(6, "Sandal");
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Trans22 WHERE MasterCode = ?", {sandal}).toInt(), 2);
    EXPECT_DOUBLE_EQ(db().scalar("SELECT D6 FROM Trans22 WHERE MasterCode = ? AND CM3 = 2", {sandal}).toDouble(), 150);
    EXPECT_DOUBLE_EQ(balance(sandal, "2007", "OPBAL", "D1").toDouble(), 8);
    // The next item starts without lines.
    EXPECT_EQ(window.OpeningLines().Count(), 0);
}

TEST_F(ItemWindowTest, TheBulkUpdateChangesTheChosenItemsAfterThePasswordAndAConfirmation)
{
    labels().setLabel1("Department");
    addMaster(3005, 104, "Gents", 0);
    storedItem(kSandal, "Sandal");
    storedItem(kBoot, "Boot");
    addMaster(2403, 6, "Cap", kGenral);
    db().execute("UPDATE Master SET CM6 = 3005, D1 = 5 WHERE Code = ?", {kSandal});
    db().execute("UPDATE Master SET CM6 = 3005, D1 = 4 WHERE Code = ?", {kBoot});
    const auto taxOf = [this](qint32 code) { return column(code, "D1").toDouble(); };

    frmMasterItemTaxUpdate window;
    window.setFormType("TAX");
    ASSERT_TRUE(Show(window));
    EXPECT_EQ(window.windowTitle(), "Item Master - Tax Rate Updation Utility");
    EXPECT_FALSE(window.Combo(11)->isEnabled());
    MessageScript script;
    // A filter switched on needs its value.
    Let(window.Text(11), true);
    EXPECT_TRUE(window.Combo(11)->isEnabled());
    QTest::keyClick(window.Text(21), Qt::Key_F12);
    EXPECT_EQ(script.texts(), QStringList{"Department Must Be Enter"});
    EXPECT_TRUE(window.Combo(11)->hasFocus());
    // A text the list does not hold runs nothing either.
    window.Combo(11)->setText("Gen");
    EXPECT_FALSE(window.MainCommand());
    EXPECT_EQ(script.texts().last(), "Department Must Be Enter");

    const auto pick = [&window](int row, const QString& text) {
        window.Combo(row)->setFocus();
        modEntryFunction::DataCombo_Let(*window.Combo(row), *window.List(row), text);
    };
    pick(11, "Gents");
    Let(window.Text(19), true);
    pick(19, ">=");
    Let(window.Text(119), 5.0);
    Let(window.Text(21), 12.0);
    script.answer({1});
    EXPECT_FALSE(window.MainCommand());
    EXPECT_EQ(script.texts().last(), "1 Item(s) Will Be Updated\r\nDo You Want Update Now ???");
    EXPECT_DOUBLE_EQ(taxOf(kSandal), 5);
    script.answer({0});
    EXPECT_TRUE(window.MainCommand());
    EXPECT_EQ(script.texts().last(), "Tax Value Successfully Update");
    EXPECT_DOUBLE_EQ(taxOf(kSandal), 12);
    EXPECT_DOUBLE_EQ(taxOf(kBoot), 4);
    EXPECT_DOUBLE_EQ(taxOf(2403), 0);

    // No filter: every item.
    for (int row : {11, 19})
        Let(window.Text(row), false);
    Let(window.Text(21), 7.0);
    script.answer({0});
    EXPECT_TRUE(window.MainCommand());
    EXPECT_TRUE(script.texts().contains("3 Item(s) Will Be Updated\r\nDo You Want Update Now ???"));
    for (qint32 code : {kSandal, kBoot, 2403})
        EXPECT_DOUBLE_EQ(taxOf(code), 7) << code;
}

TEST_F(ItemWindowTest, F3InATaxUpdateFieldCreatesAMasterOfItsKindThereAndChoosesIt)
{
    using T = frmMasterItemTaxUpdate;
    frmMasterItemTaxUpdate window;
    window.setFormType("TAX");
    ASSERT_TRUE(Show(window));
    Let(window.Text(T::Group), true);
    MessageScript script;
    QString title;
    {
        ModalDriver driver({[&title](QWidget* w) {
            title = w->windowTitle();
            type(w, "txtSmartText_0", "Footwear");
            SmartTextBox* under = field(w, QStringLiteral("txtSmartCombo_%1").arg(frmMasterGroupAdd::UnderGroup));
            modEntryFunction::DataCombo_Let(*under, *under->List(), frmMasterGroupAdd::PrimaryName());
            pressKey(w, Qt::Key_F12);
        }});
        window.Combo(T::Group)->setFocus();
        QTest::keyClick(window.Combo(T::Group), Qt::Key_F3);
    }
    // The group window of item groups, and the group saved there chosen by its code.
    EXPECT_TRUE(title.contains("Item")) << title.toStdString();
    const qint64 code = db().scalar("SELECT Code FROM Master WHERE Name = 'Footwear' AND MasterType = 5").toLongLong();
    ASSERT_NE(code, 0);
    EXPECT_EQ(window.Combo(T::Group)->Text(), "Footwear");
    const SmartComboList* list = window.List(T::Group);
    ASSERT_GE(list->Row(), 0);
    EXPECT_EQ(list->TextMatrix(list->Row(), 1).toLongLong(), code);
    // Alt+C does the same and types nothing into the field.
    {
        ModalDriver driver({[](QWidget* w) { pressEscTwice(w); }});
        QTest::keyClick(window.Combo(T::Group), Qt::Key_C, Qt::AltModifier);
    }
    EXPECT_EQ(window.Combo(T::Group)->Text(), "Footwear");
}

TEST_F(ItemWindowTest, TheSerialNumberUpdateHasNoValueConditionAndAsksTheModifyPassword)
{
    storedItem(kSandal, "Sandal");
    company->UserMaster().setModifyPassword(HashPassword(QStringLiteral("secret")));
    frmMasterItemTaxUpdate window;
    window.setFormType("ITEM_SERIAL");
    ASSERT_TRUE(Show(window));
    EXPECT_EQ(window.windowTitle(), "Item Master - Maintain Item Serial Number");
    EXPECT_TRUE(window.Text(19)->isHidden());
    EXPECT_EQ(window.Text(21)->Text(), "Yes");
    MessageScript script;
    {
        ModalDriver driver({[](QWidget* prompt) {
            type(prompt, "txtSmartText_0", QStringLiteral("wrong"));
            pressKey(prompt, Qt::Key_Return);
        }});
        EXPECT_FALSE(window.MainCommand());
    }
    EXPECT_FALSE(column(kSandal, "B2").toBool());
    script.answer({0});
    {
        ModalDriver driver({[](QWidget* prompt) {
            type(prompt, "txtSmartText_0", QStringLiteral("secret"));
            pressKey(prompt, Qt::Key_Return);
        }});
        EXPECT_TRUE(window.MainCommand());
    }
    EXPECT_EQ(script.texts().last(), "Maintain Item Serial Number Successfully Update");
    EXPECT_TRUE(column(kSandal, "B2").toBool());
}

// A brand discontinued after the item was classified: the item opens showing it, the user
// changes the department and moves on through the brand, and the brand stays.
TEST_F(ItemWindowTest, AStoredBrandNoLongerOfferedStaysWhenOnlyTheDepartmentChanges)
{
    inventory().setMaintainItemSplFeature(true);
    storedItem(kBoot, "Boot");
    addMaster(3001, 104, "Gents", 0);
    addMaster(3004, 104, "Ladies", 0);
    addMaster(3002, 101, "Bata", 0);
    db().execute("UPDATE Master SET CM6 = 3004, CM7 = 3002, CM8 = 0, CM9 = 0 WHERE Code = ?", {kBoot});
    db().execute("UPDATE Master SET B11 = -1 WHERE Code = 3002");
    QString shown, passedTo;
    MessageScript script({0});
    QVariantMap properties{{"Code", kBoot}, {"Name1", "Boot"}, {"SubForm", true}};
    {
        ModalDriver driver({[&](QWidget* w) {
            SmartTextBox* brand = field(w, QStringLiteral("txtSmartCombo_%1").arg(WItem::Brand));
            shown = brand->Text();
            chooseIn(w, WItem::Department, "Gents");
            // Enter in the brand moves on, its text and code as they were.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            passedTo = QApplication::focusWidget()->objectName();
            pressKey(w, Qt::Key_F12);
        }});
        EXPECT_TRUE(clsWindowOpener::Open(QStringLiteral("frmMasterItemAdd"), properties, nullptr));
    }
    EXPECT_EQ(shown, "Bata");
    EXPECT_EQ(passedTo, QStringLiteral("txtSmartCombo_%1").arg(WItem::ProductType));
    EXPECT_EQ(script.texts(), QStringList{"Master Successfully Modified"});
    EXPECT_EQ(column(kBoot, "CM6").toInt(), 3001);
    EXPECT_EQ(column(kBoot, "CM7").toInt(), 3002);
}

// A unit discontinued after the item was saved: the item opens showing it, and saving it
// keeps it.
TEST_F(ItemWindowTest, ADiscontinuedUnitIsShownAndKept)
{
    storedItem(kBoot, "Boot");
    db().execute("UPDATE Master SET B11 = -1 WHERE Code = ?", {kPair});
    QString shown;
    MessageScript script({0});
    QVariantMap properties{{"Code", kBoot}, {"Name1", "Boot"}, {"SubForm", true}};
    {
        ModalDriver driver({[&](QWidget* w) {
            SmartTextBox* unit = field(w, QStringLiteral("txtSmartCombo_%1").arg(WItem::Unit));
            shown = unit->Text();
            unit->setFocus();
            QTest::keyClick(unit, Qt::Key_Return);
            pressKey(w, Qt::Key_F12);
        }});
        EXPECT_TRUE(clsWindowOpener::Open(QStringLiteral("frmMasterItemAdd"), properties, nullptr));
    }
    EXPECT_EQ(shown, "Pair");
    EXPECT_EQ(script.texts(), QStringList{"Master Successfully Modified"});
    EXPECT_EQ(column(kBoot, "CM1").toInt(), kPair);
}

// With the sole field hidden, an item needs one sole master to exist: without any, every save is
// refused with the question, whichever answer is given.
TEST_F(ItemWindowTest, AHiddenSoleFieldWithoutAnySoleMasterRefusesEverySave)
{
    labels().setApply11(false);
    labels().setLabel5(QStringLiteral("Sole No"));
    db().execute("DELETE FROM Master WHERE MasterType = 53");
    for (const int answer : {0, 1}) {
        MessageScript script({answer, 0});
        {
            ModalDriver driver({[&](QWidget* w) {
                auto* window = static_cast<WItem*>(w);
                EXPECT_TRUE(window->Combo(WItem::Sole)->isHidden());
                Fill(*window, "Slipper");
                Save(window->Text(WItem::Name));
                EXPECT_TRUE(w->isVisible());
                pressEscTwice(w);
            }});
            EXPECT_TRUE(clsWindowOpener::Open(QStringLiteral("frmMasterItemAdd"), nullptr));
        }
        ASSERT_FALSE(script.shown().empty()) << answer;
        EXPECT_EQ(script.shown()[0].text, "Must Have One Sole No\r\n In Your Record.\r\nCreate it now ???");
        EXPECT_EQ(script.shown()[0].icon, clsInformation::IconStop);
        EXPECT_EQ(script.shown()[0].style, clsInformation::StyleYesNo);
        EXPECT_EQ(codeOf(6, "Slipper"), 0) << answer;
    }
}
