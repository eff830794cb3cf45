/*
 * Tests the invoice, sales-tax and inventory settings windows: which fields are enabled, which
 * entries are refused, and what a save writes. Values usually start in a Config row (RecType 8 for
 * invoices, 5 for the other two), pass through the window's fields, and are checked again in the
 * row and sometimes in the company's settings objects and menus. Several fields depend on a
 * switch; turning the switch off disables them and makes the save clear what they held. The last
 * tests cover whose password a save asks for. Modal prompts and dialogs are operated by steps
 * handed to a ModalDriver before they open.
 */
#include "config/ConfigFixture.h"

#include "SmartComboList.h"
#include "SmartTextBox.h"
#include "frmConfigFeatureInventory.h"
#include "frmConfigFeatureInvoice.h"
#include "frmConfigFeatureSalesTax.h"
#include "frmMasterOpField.h"
#include "modEntryFunction.h"
#include "modPassword.h"
#include "modRecordEvents.h"
#include "support/ModalDriver.h"
#include "support/WindowKeys.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QTest>

namespace {

using WindowKeys::Show;
using WindowKeys::Type;

const QString Saved = QStringLiteral("Configuration Successfully Changed");

class FeatureWindowTest : public ConfigTest
{
protected:
    void SetUp() override
    {
        ConfigTest::SetUp();
        company.LoadAll();
        // The invoice settings are read here by a call of their own, after LoadAll.
        company.object->ConfigInvoice()->Load1();
    }
    // Takes any widget, since F12 saves from whichever field has the focus.
    static void Save(QWidget* field) { QTest::keyClick(field, Qt::Key_F12); }
    // An account of the new company: its code and name.
    std::pair<qint64, QString> anAccount() const
    {
        // Takes the lowest code, so repeated calls give the same account, and then reads the name
        // belonging to that code. If there were no such account the code would be 0, which in L1
        // means that no account is set.
        const qint64 code = db().scalar("Select Min(Code) From Master Where MasterType = 2").toLongLong();
        return {code, db().scalar(QString("Select Name From Master Where Code = %1").arg(code)).toString()};
    }
    // Types into a closed prompt or dialog, as the user would, and confirms with Enter.
    static ModalDriver::Step answer(const QString& expectedHeading, const QString& typed)
    {
        // The step runs later, when the prompt is open and this function has long returned, so it
        // keeps its own copies of both texts. It checks the heading first, because the heading
        // tells whose password is being asked for.
        return [expectedHeading, typed](QWidget* w) {
            EXPECT_EQ(w->objectName(), "frmUserPassword");
            EXPECT_EQ(w->findChild<QLabel*>("lblLabel_3")->text(), expectedHeading);
            type(w, "txtSmartText_0", typed);
            pressKey(w, Qt::Key_Return);
        };
    }
};

} // namespace

// ---- advance invoice features --------------------------------------------------------------

TEST_F(FeatureWindowTest, InvoiceAdditionalDiscountWithoutAnAccountIsRefusedAndWritesNothing)
{
    frmConfigFeatureInvoice window;
    EXPECT_EQ(window.windowTitle(), "Advance Invoice Features - Modify");
    ASSERT_TRUE(Show(window));
    // The account list follows the switch in box 0: disabled while it says No, enabled as soon as
    // Yes is typed, without leaving the box.
    EXPECT_FALSE(window.Combo(1)->isEnabled());
    Type(window.Text(0), "y");
    EXPECT_TRUE(window.Combo(1)->isEnabled());
    EXPECT_TRUE(window.Label(1)->isEnabled());
    // Empties the list box, so the switch is on with no account behind it, which is the
    // combination the save must refuse.
    window.Combo(1)->clear();
    MessageScript script;
    Save(window.Text(0));
    ASSERT_EQ(script.texts(), QStringList{"Tax Account Must Be Enter"});
    EXPECT_EQ(script.shown()[0].icon, 1);
    EXPECT_TRUE(window.Combo(1)->hasFocus());
    EXPECT_TRUE(window.isVisible());
    // The second argument picks the row with RecType 8, where the invoice settings are kept.
    EXPECT_FALSE(cell("B1", 8).toBool());
}

TEST_F(FeatureWindowTest, InvoiceWithoutAdditionalDiscountSavesNoAccountAndShowsNoneNextTime)
{
    const auto [code, name] = anAccount();
    // Yes is written as -1 in the B columns and reads back as true. The row starts with the switch
    // on and a real account, so there is something for the save to clear.
    exec(QString("Update Config Set B1 = -1, L1 = %1 Where RecType = 8 And Type = 0").arg(code));
    {
        frmConfigFeatureInvoice window;
        ASSERT_TRUE(Show(window));
        EXPECT_EQ(window.Text(0)->Text(), "Yes");
        EXPECT_EQ(window.Combo(1)->Text(), name);
        Type(window.Text(0), "n");
        EXPECT_FALSE(window.Combo(1)->isEnabled());
        MessageScript script;
        Save(window.Text(0));
        EXPECT_EQ(script.texts(), QStringList{Saved});
        EXPECT_FALSE(window.isVisible());
    }
    EXPECT_FALSE(cell("B1", 8).toBool());
    // Turning the switch off drops the account as well: L1 goes to 0, and so does the code in the
    // loaded settings object checked next.
    EXPECT_EQ(cell("L1", 8).toInt(), 0);
    EXPECT_EQ(company.object->ConfigInvoice()->DiscAccountCode(), 0);

    frmConfigFeatureInvoice again;
    // QChar(20) is a single character with the code 20, not the digits 2 and 0. The expected text
    // is that character followed by a blank and None.
    EXPECT_EQ(again.Combo(1)->Text(), QString(QChar(20)) + " None");
    EXPECT_EQ(frmConfigFeatureInvoice::NoneText(), QString(QChar(20)) + " None");
}

TEST_F(FeatureWindowTest, InvoiceAccountChosenWithTheDiscountColumnIsSavedByCode)
{
    const auto [code, name] = anAccount();
    frmConfigFeatureInvoice window;
    ASSERT_TRUE(Show(window));
    Type(window.Text(0), "y");
    // The account is chosen by its name, but L1 must receive its code.
    modEntryFunction::Let(*window.Combo(1), name);
    MessageScript script;
    Save(window.Text(0));
    EXPECT_EQ(script.texts(), QStringList{Saved});
    EXPECT_TRUE(cell("B1", 8).toBool());
    EXPECT_EQ(cell("L1", 8).toLongLong(), code);
}

TEST_F(FeatureWindowTest, InvoiceItemWiseDescriptionOffSavesNoCountButKeepsTheCaptions)
{
    frmConfigFeatureInvoice window;
    ASSERT_TRUE(Show(window));
    // The dialog belongs to the window and can be filled without being opened; the window's save
    // collects its values.
    frmMasterOpField* fields = window.OpFieldDialog();
    EXPECT_EQ(fields->windowTitle(), "Invoice Optional Fields");
    fields->CountBox()->setText("3");
    fields->CaptionBox(0)->setText("Colour");
    fields->CaptionBox(9)->setText("Batch Number");
    // Box 11 is the switch for these optional fields. While it says No the count is stored as 0,
    // although 3 was entered, but the captions are kept for the day it is switched on. Caption box
    // 0 goes to S1 and box 9 to S10.
    EXPECT_EQ(window.Text(11)->Text(), "No");
    MessageScript script;
    Save(window.Text(11));
    EXPECT_EQ(script.texts(), QStringList{Saved});
    EXPECT_EQ(cell("I1", 8).toInt(), 0);
    EXPECT_FALSE(cell("B11", 8).toBool());
    EXPECT_EQ(cell("S1", 8).toString(), "Colour");
    EXPECT_EQ(cell("S10", 8).toString(), "Batch Number");
}

TEST_F(FeatureWindowTest, InvoiceOptionalFieldsDialogCountsAndCaptions)
{
    // B11 is on this time, so the count entered in the dialog is really stored at the end, unlike
    // in the test above.
    exec("Update Config Set B11 = -1, I1 = 2, S1 = 'Colour', S2 = 'Lot' Where RecType = 8 And Type = 0");
    frmConfigFeatureInvoice window;
    ASSERT_TRUE(Show(window));
    frmMasterOpField* fields = window.OpFieldDialog();
    // As loaded: the boxes from the count on are disabled.
    EXPECT_EQ(fields->CountBox()->Text(), "2");
    EXPECT_EQ(fields->CaptionBox(1)->Text(), "Lot");
    EXPECT_TRUE(fields->CaptionBox(1)->isEnabled());
    EXPECT_FALSE(fields->CaptionBox(2)->isEnabled());

    // Enter on "Item wise Description" (Yes) opens the dialog; 3 enables boxes 0 to 2.
    bool shown = false;
    {
        // The driver has to exist before the key that opens the dialog, because that key click
        // does not return until the dialog is closed. Comparing the widget with fields shows that
        // it was this dialog that opened.
        ModalDriver driver({[&shown, fields](QWidget* w) {
            shown = w == fields;
            Type(fields->CountBox(), "3");
            // The count takes effect on the caption boxes when its box is left, hence the Tab
            // before they are checked.
            QTest::keyClick(fields->CountBox(), Qt::Key_Tab);
            for (int i = 0; i < 10; ++i)
                EXPECT_EQ(fields->CaptionBox(i)->isEnabled(), i < 3) << i;
            // A caption is cut to what its column keeps.
            fields->CaptionBox(2)->setFocus();
            QTest::keyClicks(fields->CaptionBox(2), QString(25, 'k'));
            EXPECT_EQ(fields->CaptionBox(2)->Text(), QString(20, 'k'));
            // F12 closes the dialog, which lets the waiting Enter key click below return.
            QTest::keyClick(fields->CaptionBox(2), Qt::Key_F12);
        }});
        window.Text(11)->setFocus();
        // Lets the focus change be handled before Enter is sent to the box.
        QApplication::processEvents();
        QTest::keyClick(window.Text(11), Qt::Key_Return);
    }
    EXPECT_TRUE(shown);
    EXPECT_FALSE(fields->isVisible());

    // Eleven cannot be left and Esc does not close; the close box does, and 10 is saved.
    {
        ModalDriver driver({[fields](QWidget*) {
            // One more than the ten caption boxes there are. Tab must not leave the box, so the
            // focus stays where the number has to be corrected.
            Type(fields->CountBox(), "11");
            QTest::keyClick(fields->CountBox(), Qt::Key_Tab);
            EXPECT_TRUE(fields->CountBox()->hasFocus());
            QTest::keyClick(fields->CountBox(), Qt::Key_Escape);
            // Sent twice because two presses of Esc are what closes a settings window; this dialog
            // must stay open even then.
            QTest::keyClick(fields->CountBox(), Qt::Key_Escape);
            EXPECT_TRUE(fields->isVisible());
            fields->close();
        }});
        // Blocks until the step above has closed the dialog.
        fields->exec();
    }
    EXPECT_FALSE(fields->isVisible());
    MessageScript script;
    EXPECT_TRUE(window.SaveRecord());
    // The 11 left in the box is stored as 10, the highest count. The caption in S3 is the one cut
    // to 20 characters in the first round.
    EXPECT_EQ(cell("I1", 8).toInt(), 10);
    EXPECT_EQ(cell("S3", 8).toString(), QString(20, 'k'));
}

TEST_F(FeatureWindowTest, InvoiceCaptionsFollowTheLabelsAndHiddenOptionsKeepTheirValues)
{
    // Labels and switches are set before the window is made, since it builds its captions from
    // them. Label 6 is Colour and label 7 is Width, so the caption of field 13 names label 7
    // first: "Width/Colour".
    company.invLabel()->setLabel(6, "Colour");
    company.invLabel()->setLabel(7, "Width");
    company.inventory()->setEnableProduction(false);
    company.inventory()->setInvoiceBarCode(false);
    exec("Update Config Set B10 = -1, B15 = -1 Where RecType = 8 And Type = 0");
    frmConfigFeatureInvoice window;
    EXPECT_EQ(window.Label(4)->text(), "Maintain Item Price According to Width");
    EXPECT_EQ(window.Label(7)->text(), "Display Width Total in Invoice");
    EXPECT_EQ(window.Label(13)->text(), "Show Zero Bal Qty of Width/Colour in Inv");
    EXPECT_EQ(window.Label(2)->text(), "Required Order Number & Date for Invoice");
    ASSERT_TRUE(Show(window));
    // Asked after Show, so a false answer means that the box itself is hidden and not just that
    // its window is not yet open.
    EXPECT_FALSE(window.Text(10)->isVisible());
    EXPECT_FALSE(window.Text(15)->isVisible());
    MessageScript script;
    EXPECT_TRUE(window.SaveRecord());
    // Both options are on in the row but out of the user's sight. The save must write them back as
    // they were, or switching a feature off elsewhere would silently lose its settings.
    EXPECT_TRUE(cell("B10", 8).toBool());
    EXPECT_TRUE(cell("B15", 8).toBool());
}

TEST_F(FeatureWindowTest, InvoiceWindowOfACompanyWithoutTheRowShowsEveryOptionNoAndNoAccount)
{
    // Removes the row, so the window has nothing to load and must start with each tested switch at
    // No and the account empty.
    exec("Delete From Config Where RecType = 8");
    // Both items are hidden first, so that finding them visible at the end proves the save
    // refreshed the menus.
    menus.visible[{"mnuDisplayOutstanding", 41}] = false;
    menus.visible[{"mnuDisplayOutstanding", 45}] = false;
    frmConfigFeatureInvoice window;
    for (int i : {0, 2, 9, 17, 21})
        EXPECT_EQ(window.Text(i)->Text(), "No") << i;
    EXPECT_TRUE(window.Combo(1)->Text().isEmpty());
    ASSERT_TRUE(Show(window));
    Type(window.Text(6), "y");
    MessageScript script;
    EXPECT_TRUE(window.SaveRecord());
    // The save must insert the missing row, and only one.
    EXPECT_EQ(count("Select Count(*) From Config Where RecType = 8 And Type = 0"), 1);
    EXPECT_TRUE(cell("B6", 8).toBool());
    // Sales payment due dates are kept now: their Display items show.
    EXPECT_TRUE(menus.shown("mnuDisplayOutstanding", 41));
    EXPECT_TRUE(menus.shown("mnuDisplayOutstanding", 45));
}

// ---- sales-tax features ------------------------------------------------------------------

TEST_F(FeatureWindowTest, SalesTaxWithoutATaxColumnSavesNoAccountAndNoMrpTax)
{
    const auto [code, name] = anAccount();
    exec(QString("Update Config Set B50 = -1, B51 = -1, L1 = %1 Where RecType = 5 And Type = 0").arg(code));
    // SetUp loaded the settings before the row was changed, so they are read again here; otherwise
    // the settings object would still hold the old values.
    company.salesTax()->Load1();
    frmConfigFeatureSalesTax window;
    EXPECT_EQ(window.windowTitle(), "Company Features Sales Tax - Modify");
    ASSERT_TRUE(Show(window));
    EXPECT_EQ(window.Combo(7)->Text(), name);
    EXPECT_EQ(window.Text(8)->Text(), "Yes");
    // Box 6 switches the tax column. With No, the account list, box 8 and both their labels must
    // go grey together.
    Type(window.Text(6), "n");
    // The casts give the list one common element type; box, list and label pointers differ, and a
    // loop over a braced list needs a single type.
    for (QWidget* w : {static_cast<QWidget*>(window.Combo(7)), static_cast<QWidget*>(window.Text(8)),
                       static_cast<QWidget*>(window.Label(7)), static_cast<QWidget*>(window.Label(8))})
        EXPECT_FALSE(w->isEnabled());
    Type(window.Text(1), "rj/123");
    MessageScript script;
    Save(window.Text(1));
    EXPECT_EQ(script.texts(), QStringList{Saved});
    EXPECT_EQ(cell("L1").toInt(), 0);
    EXPECT_FALSE(cell("B50").toBool());
    // Box 8 showed Yes when it was disabled, yet B51 is stored as off: it has no meaning without
    // the tax column. The account code goes to 0 in the same save.
    EXPECT_FALSE(cell("B51").toBool());
    EXPECT_EQ(cell("S7").toString(), "RJ/123"); // typed in upper case
    EXPECT_EQ(company.salesTax()->TaxAccountCode(), 0);
    EXPECT_EQ(company.salesTax()->RSTRegNumber(), "RJ/123");
}

TEST_F(FeatureWindowTest, SalesTaxColumnWithoutAnAccountIsRefused)
{
    frmConfigFeatureSalesTax window;
    ASSERT_TRUE(Show(window));
    // The switch is on but no account is chosen. The save must refuse this with the focus in the
    // account list, and the switch must not be written either.
    Type(window.Text(6), "y");
    EXPECT_TRUE(window.Combo(7)->isEnabled());
    window.Combo(7)->clear();
    MessageScript script;
    Save(window.Text(6));
    EXPECT_EQ(script.texts(), QStringList{"Tax Account Must Be Enter"});
    EXPECT_TRUE(window.Combo(7)->hasFocus());
    EXPECT_FALSE(cell("B50").toBool());
}

TEST_F(FeatureWindowTest, SalesTaxWindowOfACompanyWithoutTheFeatureRowShowsItsDesignTexts)
{
    exec("Update Config Set B25 = 0, B50 = -1 Where RecType = 5 And Type = 0");
    exec("Delete From Config Where RecType = 5");
    // Reads the settings again now that the row is gone, so the window cannot show values from
    // before.
    company.salesTax()->Load1();
    frmConfigFeatureSalesTax window;
    EXPECT_EQ(window.Text(3)->Text(), "Yes");
    EXPECT_EQ(window.Text(6)->Text(), "No");
    EXPECT_EQ(window.Text(8)->Text(), "No");
    EXPECT_TRUE(window.Text(1)->Text().isEmpty());
    EXPECT_TRUE(window.Combo(7)->Text().isEmpty());
    MessageScript script;
    EXPECT_TRUE(window.SaveRecord());
    EXPECT_EQ(count("Select Count(*) From Config Where RecType = 5 And Type = 0"), 1);
    // Comes from the Yes that box 3 showed without a row: a save that changes nothing still stores
    // the texts on the screen.
    EXPECT_TRUE(cell("B25").toBool());
}

TEST_F(FeatureWindowTest, SalesTaxAccountPickedByItsAliasIsShownByName)
{
    const auto [code, name] = anAccount();
    exec(QString("Update Master Set Alias = 'ZZ Alias' Where Code = %1").arg(code));
    frmConfigFeatureSalesTax window;
    ASSERT_TRUE(Show(window));
    Type(window.Text(6), "y");
    // Puts the alias into the list box in place of the account's name.
    modEntryFunction::Let(*window.Combo(7), "ZZ Alias");
    // The alias is replaced by the name when the list box is left, so the focus has to go in and
    // out again, with the events handled after each move.
    window.Combo(7)->setFocus();
    QApplication::processEvents();
    window.Text(8)->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(window.Combo(7)->Text(), name);
    MessageScript script;
    EXPECT_TRUE(window.SaveRecord());
    // Name or alias, the code stored is that of the same account.
    EXPECT_EQ(cell("L1").toLongLong(), code);
    EXPECT_TRUE(cell("B50").toBool());
}

// ---- inventory features ------------------------------------------------------------------

TEST_F(FeatureWindowTest, InventoryBothAccountSwitchesAreRefusedWithoutPromptOrWrite)
{
    // With a modify password set, any save that passed the field checks would open a prompt, so a
    // count of 0 shows that the refusal comes first.
    company.object->UserMaster().setModifyPassword(HashPassword("secret"));
    frmConfigFeatureInventory window;
    EXPECT_EQ(window.windowTitle(), "Company Features Inventory - Modify");
    ASSERT_TRUE(Show(window));
    // Set by program, since leaving box 10 with both switches on is refused, as the next test
    // shows. This way the check at the save is reached.
    window.Text(10)->setText("Yes");
    window.Text(22)->setText("Yes");
    int prompts = 0;
    QTimer watch;
    // Closes a prompt that should not appear and counts it. Without this, a prompt would block the
    // test instead of failing it.
    QObject::connect(&watch, &QTimer::timeout, [&prompts] {
        if (QWidget* w = QApplication::activeModalWidget(); w && w->objectName() == "frmUserPassword") {
            ++prompts;
            w->close();
        }
    });
    watch.start(5);
    MessageScript script;
    Save(window.Text(22));
    ASSERT_EQ(script.texts(), QStringList{"Sales/Purchase Account With Item And\r\nSales/Purchase Account With Voucher\r\n"
                                          "Not Enabled At Same Time"});
    EXPECT_EQ(script.shown()[0].icon, 4);
    EXPECT_EQ(prompts, 0);
    EXPECT_FALSE(cell("B19").toBool());
    EXPECT_FALSE(cell("B37").toBool());
}

TEST_F(FeatureWindowTest, InventoryLeavingEitherAccountSwitchWhileBothAreOnIsRefused)
{
    frmConfigFeatureInventory window;
    ASSERT_TRUE(Show(window));
    // Box 22 is switched on first by program; typing Yes into box 10 then makes the conflict, and
    // Tab triggers the check. The focus must stay in box 10, so that the user cannot move on with
    // both switches on.
    window.Text(22)->setText("Yes");
    Type(window.Text(10), "y");
    MessageScript script;
    QTest::keyClick(window.Text(10), Qt::Key_Tab);
    ASSERT_EQ(script.texts(), QStringList{"Sales/Purchase Account With Item Must Be Disabled\r\n"
                                          "If Sales/Purchase Account With Voucher Is Enabled"});
    EXPECT_TRUE(window.Text(10)->hasFocus());
}

TEST_F(FeatureWindowTest, InventorySavesWhatItShowsAllocationUnchangedAndTheLinkOnlyWithVoucherAccounts)
{
    // Starts with B17 and the link B44 on, voucher accounts (B37) off, and 7 in I3. The four show
    // what a save keeps and what it clears.
    exec("Update Config Set B17 = -1, B44 = -1, B37 = 0, I3 = 7 Where RecType = 5 And Type = 0");
    company.inventory()->Load1();
    frmConfigFeatureInventory window;
    ASSERT_TRUE(Show(window));
    EXPECT_EQ(window.Combo(2)->Text(), "Weighted Average");
    EXPECT_FALSE(window.Text(8)->isEnabled());
    EXPECT_EQ(window.Text(8)->Text(), "Yes");
    // The link cannot be set while vouchers keep no accounts of their own; switching them on
    // enables it at once.
    EXPECT_FALSE(window.Text(27)->isEnabled());
    EXPECT_FALSE(window.Label(27)->isEnabled());
    EXPECT_EQ(window.Text(27)->Text(), "Yes");
    // The voucher switch is turned on and off again, so the row is saved with it off, as it was
    // loaded.
    window.Text(22)->setText("Yes");
    EXPECT_TRUE(window.Text(27)->isEnabled());
    window.Text(22)->setText("No");
    Type(window.Text(5), "y");
    MessageScript script;
    Save(window.Text(5));
    EXPECT_EQ(script.texts(), QStringList{Saved});
    EXPECT_TRUE(cell("B17").toBool());
    // The link's box showed Yes but was disabled, as vouchers keep no accounts of their own; such
    // a link is stored as off. B17, in contrast, keeps its value though box 8 is disabled too.
    EXPECT_FALSE(cell("B44").toBool());
    EXPECT_TRUE(cell("B14").toBool());
    // The number 7 must come through the save unchanged.
    EXPECT_EQ(cell("I3").toInt(), 7);
    EXPECT_TRUE(company.inventory()->OrderProcessing());
    EXPECT_TRUE(menus.shown("mnuTransSub", 1));
}

TEST_F(FeatureWindowTest, InventoryWithoutAValuationMethodWritesNothing)
{
    frmConfigFeatureInventory window;
    ASSERT_TRUE(Show(window));
    Type(window.Text(5), "y");
    window.Combo(2)->clear();
    // Row -1 means no selection. Text and list row are both cleared, so that no valuation method
    // is left in either.
    window.List(2)->setRow(-1);
    MessageScript script;
    Save(window.Text(5));
    EXPECT_EQ(script.texts(), QStringList{"Stock Valuation Method Must Be Enter"});
    EXPECT_TRUE(window.isVisible());
    // Order processing was switched on in the same window; it must not be stored when the method
    // is missing.
    EXPECT_FALSE(cell("B14").toBool());
}

TEST_F(FeatureWindowTest, InventoryCaptionsCarryTheLabelNames)
{
    // The labels come first because the captions are made together with the window. Field 32 takes
    // label 7 (Width), fields 3 and 9 take label 6 (Colour), and a caption without a label name,
    // such as that of field 21, stays as it is.
    company.invLabel()->setLabel(6, "Colour");
    company.invLabel()->setLabel(7, "Width");
    frmConfigFeatureInventory window;
    EXPECT_EQ(window.Label(0)->text(), "Inventory Features");
    EXPECT_EQ(window.Label(32)->text(), "Add Width for Fast QtyIn Entry");
    EXPECT_EQ(window.Label(3)->text(), "Mfg & Exp Date for Colour");
    EXPECT_EQ(window.Label(9)->text(), "MRP Show as Sales Price for Colour");
    EXPECT_EQ(window.Label(21)->text(), "Enable Approval Issue/Receipt");
}

TEST_F(FeatureWindowTest, InventoryWindowOfACompanyWithoutTheFeatureRowShowsItsDesignTexts)
{
    exec("Delete From Config Where RecType = 5");
    company.inventory()->Load1();
    frmConfigFeatureInventory window;
    // Box 1 is reached through Text1, not through Text like the others.
    EXPECT_EQ(window.Text1(1)->Text(), "2");
    EXPECT_EQ(window.Text(3)->Text(), "Yes");
    EXPECT_EQ(window.Text(31)->Text(), "Yes");
    EXPECT_EQ(window.Text(32)->Text(), "2");
    EXPECT_EQ(window.Text(33)->Text(), "1.00");
    EXPECT_EQ(window.Text(34)->Text(), "No");
    // A list has no text to fall back on, so without a row no valuation method is chosen.
    EXPECT_TRUE(window.Combo(2)->Text().isEmpty());
    EXPECT_TRUE(window.Combo(35)->Text().isEmpty());
}

// ---- whose password a settings window asks -------------------------------------------------

TEST_F(FeatureWindowTest, AnOperatorSavesSettingsOnlyWithTheSuperUsersPasswordAskedEveryTime)
{
    // Adds the super user whose password the prompts below ask for. The signed-in user is then
    // turned into an operator, in the loaded user object.
    ASSERT_TRUE(company.object->CreateNewUser("Owner", "own#1"));
    clsUserMaster& user = company.object->UserMaster();
    user.setName1("Clerk");
    user.setUserType("2");
    // The operator's own modify password is not what is asked.
    user.setModifyPassword(HashPassword("clerk"));

    frmConfigFeatureSalesTax window;
    ASSERT_TRUE(Show(window));
    Type(window.Text(1), "x1");
    {
        MessageScript script;
        // The operator's own modify password is typed here. It must be refused without a message,
        // and S7 must stay empty.
        ModalDriver driver({answer("Admin Password", "clerk")});
        EXPECT_FALSE(window.SaveRecord());
        EXPECT_TRUE(script.shown().empty());
    }
    EXPECT_TRUE(cell("S7").toString().isEmpty());
    {
        MessageScript script;
        // The same window can try again after the refusal, and with the super user's password the
        // entry typed before is saved.
        ModalDriver driver({answer("Admin Password", "own#1")});
        EXPECT_TRUE(window.SaveRecord());
        EXPECT_EQ(script.texts(), QStringList{Saved});
    }
    EXPECT_EQ(cell("S7").toString(), "X1");

    frmConfigFeatureInvoice again;
    ASSERT_TRUE(Show(again));
    Type(again.Text(6), "y");
    {
        MessageScript script;
        // A new step stands ready for the second window, since the password given to the first one
        // is not carried over.
        ModalDriver driver({answer("Admin Password", "own#1")});
        EXPECT_TRUE(again.SaveRecord());
    }
    EXPECT_TRUE(cell("B6", 8).toBool());
}

TEST_F(FeatureWindowTest, NobodyLoggedInSavesNoSettings)
{
    // An empty user type stands for nobody being logged in.
    company.object->UserMaster().setUserType(QString());
    frmConfigFeatureSalesTax window;
    ASSERT_TRUE(Show(window));
    Type(window.Text(1), "x1");
    MessageScript script;
    // No driver is set up here, so the refusal must come as a message; a password prompt would
    // wait with nothing to close it.
    EXPECT_FALSE(window.SaveRecord());
    EXPECT_EQ(script.texts(), QStringList{"Only the Super User can do this"});
    EXPECT_TRUE(cell("S7").toString().isEmpty());
}
