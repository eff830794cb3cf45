#include "MasterWindowsFixture.h"

#include "MasterKind.h"
#include "clsConfigInvLabel.h"
#include "frmMasterBillSundry.h"
#include "frmMasterGroupAdd.h"
#include "support/WindowsOpened.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

namespace {

using WindowKeys::Show;
using WindowKeys::Retype;
using WindowKeys::Type;
using WSundry = frmMasterBillSundry;

// Default masters of a new company: the sundries Freight & Forwarding Charges (its purchase
// side posting to Purchase) and Loading, and the account Freight & Forwarding Charges (indirect
// expenses).
constexpr int kFreight = 454, kLoading = 461, kFreightAccount = 66;

class BillSundryWindowTest : public MasterWindowsTest
{
protected:
    static QRadioButton* amountOption(WSundry& window, int index) { return window.findChild<QRadioButton*>(QStringLiteral("optType_%1").arg(index)); }
    static QRadioButton* ofOption(WSundry& window, int index) { return window.findChild<QRadioButton*>(QStringLiteral("optOf_%1").arg(index)); }
    static QGroupBox* ofGroup(WSundry& window) { return window.findChild<QGroupBox*>(QStringLiteral("picBox_3")); }
    // A new sundry named as given, ready to be saved.
    static void Named(WSundry& window, const char* name)
    {
        Type(window.Text(WSundry::NameText), QString::fromLatin1(name));
        QTest::keyClick(window.Text(WSundry::NameText), Qt::Key_Return);
    }
    // Neither side posts, so no account is asked for.
    static void NoPosting(WSundry& window)
    {
        Retype(window.Text(WSundry::PostSaleText), "n");
        Retype(window.Text(WSundry::PostPurcText), "n");
    }
};

} // namespace

TEST_F(BillSundryWindowTest, IsRegisteredUnderItsName)
{
    EXPECT_TRUE(clsWindowOpener::IsRegistered(QStringLiteral("frmMasterBillSundry")));
}

// The amount options enable only what they feed; "Percentage" the whole " Of " group, whose
// options enable their own master field. Disabling keeps every text and choice.
TEST_F(BillSundryWindowTest, TheOptionsEnableWhatTheyGovernAndKeepTexts)
{
    WSundry window;
    ASSERT_TRUE(Show(window));
    EXPECT_EQ(window.windowTitle(), "Bill Sundry Master - Add");
    EXPECT_TRUE(amountOption(window, WSundry::AbsoluteOption)->isChecked());
    EXPECT_TRUE(ofOption(window, 6)->isChecked());
    EXPECT_TRUE(window.Text(WSundry::AbsoluteBox)->isEnabled());
    EXPECT_FALSE(window.Text(WSundry::PercentBox)->isEnabled());
    EXPECT_FALSE(ofGroup(window)->isEnabled());

    amountOption(window, WSundry::PercentOption)->click();
    EXPECT_TRUE(window.Text(WSundry::PercentBox)->isEnabled());
    EXPECT_TRUE(ofGroup(window)->isEnabled());
    EXPECT_FALSE(window.Text(WSundry::AbsoluteBox)->isEnabled());
    EXPECT_FALSE(window.Combo(WSundry::SundryCombo)->isEnabled());
    ofOption(window, WSundry::SundryOption)->click();
    EXPECT_TRUE(window.Combo(WSundry::SundryCombo)->isEnabled());
    Choose(window, WSundry::SundryCombo, "Loading");
    window.Text(WSundry::PercentBox)->setText(QStringLiteral("12.50"));
    ofOption(window, WSundry::AccountOption)->click();
    EXPECT_FALSE(window.Combo(WSundry::SundryCombo)->isEnabled());
    EXPECT_TRUE(window.Combo(WSundry::AccountCombo)->isEnabled());

    amountOption(window, WSundry::AbsoluteOption)->click();
    EXPECT_TRUE(window.Text(WSundry::AbsoluteBox)->isEnabled());
    EXPECT_FALSE(window.Text(WSundry::PercentBox)->isEnabled());
    EXPECT_FALSE(window.Combo(WSundry::AccountCombo)->isEnabled());
    EXPECT_EQ(window.Text(WSundry::PercentBox)->Text(), "12.50");
    EXPECT_EQ(window.Combo(WSundry::SundryCombo)->Text(), "Loading");
    EXPECT_TRUE(ofOption(window, WSundry::AccountOption)->isChecked());

    // Enter on an option goes on to the next field.
    amountOption(window, WSundry::AbsoluteOption)->setFocus();
    QTest::keyClick(amountOption(window, WSundry::AbsoluteOption), Qt::Key_Return);
    EXPECT_FALSE(amountOption(window, WSundry::AbsoluteOption)->hasFocus());
}

// What the company's settings show: the per-size amount under the size label's name, and the
// additional discount.
TEST_F(BillSundryWindowTest, TheSizeLabelAndTheAdditionalDiscountFollowTheCompany)
{
    {
        WSundry window;
        ASSERT_TRUE(Show(window));
        EXPECT_FALSE(amountOption(window, WSundry::SizeQtyOption)->isVisible());
        EXPECT_FALSE(window.Text(WSundry::SizeQtyBox)->isVisible());
        EXPECT_FALSE(ofOption(window, WSundry::AddDiscountOption)->isVisible());
    }
    company->ConfigInvLabel()->setApply7(true);
    company->ConfigInvLabel()->setLabel7(QStringLiteral("Length"));
    db().execute("UPDATE Config SET B1 = -1 WHERE RecType = 8 AND Type = 0");
    WSundry window;
    ASSERT_TRUE(Show(window));
    EXPECT_TRUE(amountOption(window, WSundry::SizeQtyOption)->isVisible());
    EXPECT_EQ(amountOption(window, WSundry::SizeQtyOption)->text(), "Per Length Qty");
    EXPECT_TRUE(ofOption(window, WSundry::AddDiscountOption)->isVisible());
}

TEST_F(BillSundryWindowTest, APercentageAbove100IsRefusedOnLeavingAndOnSaving)
{
    WSundry window;
    ASSERT_TRUE(Show(window));
    Named(window, "Octroi");
    NoPosting(window);
    amountOption(window, WSundry::PercentOption)->click();
    MessageScript script;
    SmartTextBox* percent = window.Text(WSundry::PercentBox);
    percent->clear();
    Type(percent, "100.01");
    QTest::keyClick(percent, Qt::Key_Return);
    EXPECT_TRUE(percent->hasFocus());
    EXPECT_EQ(script.texts(), QStringList{"Percentage Not Grater Than 100"});

    // Chosen otherwise meanwhile, the save is still refused, at the option that enables the box.
    amountOption(window, WSundry::AbsoluteOption)->click();
    EXPECT_FALSE(window.SaveRecord());
    EXPECT_EQ(script.texts().last(), "Percentage Not Grater Than 100");
    EXPECT_TRUE(amountOption(window, WSundry::PercentOption)->hasFocus());
    EXPECT_EQ(codeOf(MasterKind::BillSundry, "Octroi"), 0);

    amountOption(window, WSundry::PercentOption)->click();
    percent->clear();
    Type(percent, "100");
    QTest::keyClick(percent, Qt::Key_Return);
    EXPECT_TRUE(window.SaveRecord());
    EXPECT_EQ(script.texts().last(), "Master Successfully Created");
    const qint32 code = codeOf(MasterKind::BillSundry, "Octroi");
    EXPECT_EQ(column(code, "S2").toString(), "P");
    EXPECT_EQ(column(code, "S3").toString(), "T");
    EXPECT_DOUBLE_EQ(column(code, "D1").toDouble(), 100.0);
    EXPECT_EQ(column(code, "PrintName").toString(), "Octroi");
}

// A side that does not post stores no account; the purchase side is stored as adjusting.
TEST_F(BillSundryWindowTest, ASideThatDoesNotPostStoresNoAccount)
{
    WSundry window;
    ASSERT_TRUE(Show(window));
    Named(window, "Cartage");
    Choose(window, WSundry::SaleAccountCombo, "Freight & Forwarding Charges");
    Choose(window, WSundry::PurcAccountCombo, "Freight & Forwarding Charges");
    Retype(window.Text(WSundry::PostSaleText), "n");
    Retype(window.Text(WSundry::PostPurcText), "n");
    // Disabled with their captions, not emptied.
    EXPECT_FALSE(window.Combo(WSundry::SaleAccountCombo)->isEnabled());
    EXPECT_FALSE(window.Label(WSundry::AdjustSaleText)->isEnabled());
    EXPECT_FALSE(window.Text(WSundry::AdjustPurcText)->isEnabled());
    EXPECT_EQ(window.Combo(WSundry::PurcAccountCombo)->Text(), "Freight & Forwarding Charges");
    MessageScript script;
    ASSERT_TRUE(window.SaveRecord());
    const qint32 code = codeOf(MasterKind::BillSundry, "Cartage");
    EXPECT_FALSE(column(code, "B8").toBool());
    EXPECT_FALSE(column(code, "B4").toBool());
    EXPECT_EQ(column(code, "CM3").toInt(), 0);
    EXPECT_FALSE(column(code, "B9").toBool());
    EXPECT_TRUE(column(code, "B6").toBool());
    EXPECT_EQ(column(code, "CM4").toInt(), 0);
    // The sundry's own account is the sale account as chosen.
    EXPECT_EQ(column(code, "CM1").toInt(), kFreightAccount);

    WSundry stored;
    Alter(stored, code, QStringLiteral("Cartage"));
    ASSERT_TRUE(Show(stored));
    EXPECT_EQ(stored.windowTitle(), "Bill Sundry Master - Modify");
    EXPECT_EQ(stored.Text(WSundry::AdjustSaleText)->Text(), "No");
    EXPECT_EQ(stored.Text(WSundry::AdjustPurcText)->Text(), "Yes");
    EXPECT_FALSE(stored.Text(WSundry::AdjustPurcText)->isEnabled());
    EXPECT_TRUE(stored.Combo(WSundry::PurcAccountCombo)->Text().isEmpty());
    EXPECT_EQ(stored.Text(WSundry::PostPurcText)->Text(), "No");
}

// With no sale account chosen the sundry's own account is none (code 0), not a row the list
// may be on.
TEST_F(BillSundryWindowTest, NoSaleAccountChosenStoresCode0)
{
    WSundry window;
    ASSERT_TRUE(Show(window));
    Named(window, "Discount");
    Retype(window.Text(WSundry::PostSaleText), "n");
    window.List(WSundry::SaleAccountCombo)->setRow(0);
    Choose(window, WSundry::PurcAccountCombo, "Freight & Forwarding Charges");
    MessageScript script;
    ASSERT_TRUE(window.SaveRecord());
    const qint32 code = codeOf(MasterKind::BillSundry, "Discount");
    EXPECT_EQ(column(code, "CM1").toInt(), 0);
    EXPECT_EQ(column(code, "CM3").toInt(), 0);
    EXPECT_EQ(column(code, "CM4").toInt(), kFreightAccount);
}

TEST_F(BillSundryWindowTest, AdjustingLimitsTheAccountListToItsGroupAndEmptiesTheField)
{
    WSundry window;
    ASSERT_TRUE(Show(window));
    const QStringList everyOther = Rows(window.List(WSundry::SaleAccountCombo));
    EXPECT_TRUE(everyOther.contains("Freight & Forwarding Charges"));
    EXPECT_FALSE(everyOther.contains("Sales"));
    EXPECT_FALSE(everyOther.contains("Purchase"));
    Choose(window, WSundry::SaleAccountCombo, "Freight & Forwarding Charges");
    Retype(window.Text(WSundry::AdjustSaleText), "y");
    EXPECT_TRUE(window.Combo(WSundry::SaleAccountCombo)->Text().isEmpty());
    EXPECT_EQ(Rows(window.List(WSundry::SaleAccountCombo)), QStringList{"Sales"});
    Retype(window.Text(WSundry::AdjustPurcText), "y");
    EXPECT_EQ(Rows(window.List(WSundry::PurcAccountCombo)), QStringList{"Purchase"});
    Retype(window.Text(WSundry::AdjustSaleText), "n");
    EXPECT_EQ(Rows(window.List(WSundry::SaleAccountCombo)), everyOther);
}

TEST_F(BillSundryWindowTest, ANameAndAnAliasDifferingOnlyInCaseAreRefused)
{
    WSundry window;
    ASSERT_TRUE(Show(window));
    Named(window, "Octroi");
    MessageScript script;
    Type(window.Text(WSundry::AliasText), "OCTROI");
    QTest::keyClick(window.Text(WSundry::AliasText), Qt::Key_Return);
    EXPECT_TRUE(window.Text(WSundry::AliasText)->hasFocus());
    window.Text(WSundry::NameText)->setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(window.SaveRecord());
    EXPECT_EQ(script.texts(),
              QStringList({"Alias Name && Master Name Not Same", "Alias Name && Master Name Not Same"}));
    EXPECT_TRUE(window.Text(WSundry::AliasText)->hasFocus());
    EXPECT_EQ(codeOf(MasterKind::BillSundry, "Octroi"), 0);
}

// A sundry may not be a percentage of itself: the sundry compared is the one on show, also
// after paging to another.
TEST_F(BillSundryWindowTest, ASundryCannotBeAPercentageOfItselfAlsoAfterPaging)
{
    WSundry window;
    Alter(window, kFreight, QStringLiteral("Freight & Forwarding Charges"));
    ASSERT_TRUE(Show(window));
    window.Text(WSundry::AliasText)->setFocus();
    QTest::keyClick(window.Text(WSundry::AliasText), Qt::Key_PageDown);
    ASSERT_EQ(window.Text(WSundry::NameText)->Text(), "Loading");
    amountOption(window, WSundry::PercentOption)->click();
    ofOption(window, WSundry::SundryOption)->click();
    Choose(window, WSundry::SundryCombo, "Loading");
    MessageScript script;
    EXPECT_FALSE(window.SaveRecord());
    EXPECT_EQ(script.texts(), QStringList{"Master Name && Sundry Name Not Be Same"});
    EXPECT_TRUE(window.Combo(WSundry::SundryCombo)->hasFocus());
    // The sundry the window was opened on is another sundry here.
    Choose(window, WSundry::SundryCombo, "Freight & Forwarding Charges");
    EXPECT_TRUE(window.SaveRecord());
    EXPECT_EQ(column(kLoading, "S3").toString(), "S");
    EXPECT_EQ(column(kLoading, "CM2").toInt(), kFreight);
}

// "Bill Sundry", "Sdy Account" and "Sdy Acc Group" need their master, whichever amount option
// is chosen; while the " Of " group is disabled the focus goes to "Percentage".
TEST_F(BillSundryWindowTest, AnOfChoiceWithoutItsMasterIsRefused)
{
    struct Case
    {
        int option;
        const char* message;
        int combo;
    };
    const Case cases[] = {
        {WSundry::SundryOption, "Bill Sundry Name Must Be Enter", WSundry::SundryCombo},
        {WSundry::AccountOption, "Sundry Account Name Must Be Enter", WSundry::AccountCombo},
        {WSundry::GroupOption, "Sundry Account Group Name Must Be Enter", WSundry::GroupCombo},
    };
    for (const Case& c : cases) {
        WSundry window;
        ASSERT_TRUE(Show(window));
        Named(window, "Octroi");
        NoPosting(window);
        amountOption(window, WSundry::PercentOption)->click();
        ofOption(window, c.option)->click();
        // Another amount option chosen since: the focus goes to the option that enables " Of ".
        amountOption(window, WSundry::AbsoluteOption)->click();
        MessageScript script;
        EXPECT_FALSE(window.SaveRecord());
        EXPECT_EQ(script.texts(), QStringList{c.message});
        EXPECT_TRUE(amountOption(window, WSundry::PercentOption)->hasFocus());
        amountOption(window, WSundry::PercentOption)->click();
        EXPECT_FALSE(window.SaveRecord());
        EXPECT_EQ(script.texts(), QStringList({c.message, c.message}));
        EXPECT_TRUE(window.Combo(c.combo)->hasFocus());
        EXPECT_EQ(codeOf(MasterKind::BillSundry, "Octroi"), 0);
    }
}

TEST_F(BillSundryWindowTest, PageDownWithAListOpenStaysInTheList)
{
    WSundry window;
    Alter(window, kFreight, QStringLiteral("Freight & Forwarding Charges"));
    ASSERT_TRUE(Show(window));
    SmartTextBox* round = window.Combo(WSundry::RoundOffCombo);
    round->setFocus();
    window.List(WSundry::RoundOffCombo)->show();
    QTest::keyClick(round, Qt::Key_PageDown);
    EXPECT_EQ(window.Text(WSundry::NameText)->Text(), "Freight & Forwarding Charges");
    window.List(WSundry::RoundOffCombo)->hide();
    QTest::keyClick(round, Qt::Key_PageDown);
    EXPECT_EQ(window.Text(WSundry::NameText)->Text(), "Loading");
}

// After a save in add mode the window is ready for the next sundry: the names, amounts and
// accounts go; the description, "Sundry for Tax", the type and the rounding stay.
TEST_F(BillSundryWindowTest, AnAddModeSaveKeepsTheDescriptionAndSundryForTax)
{
    WSundry window;
    ASSERT_TRUE(Show(window));
    Named(window, "Octroi");
    Type(window.Text(WSundry::DescriptionText), "City entry tax");
    Retype(window.Text(WSundry::SundryForTaxText), "y");
    modEntryFunction::Let(*window.Combo(WSundry::TypeCombo), QStringLiteral("Less"));
    window.Text(WSundry::AbsoluteBox)->setText(QStringLiteral("25.00"));
    Choose(window, WSundry::SaleAccountCombo, "Freight & Forwarding Charges");
    Choose(window, WSundry::PurcAccountCombo, "Freight & Forwarding Charges");
    MessageScript script;
    ASSERT_TRUE(window.SaveRecord());
    const qint32 code = codeOf(MasterKind::BillSundry, "Octroi");
    EXPECT_EQ(column(code, "S1").toString(), "S");
    EXPECT_EQ(column(code, "S2").toString(), "A");
    EXPECT_DOUBLE_EQ(column(code, "D1").toDouble(), 25.0);
    EXPECT_EQ(column(code, "C1").toString(), "City entry tax");
    EXPECT_TRUE(column(code, "B7").toBool());
    EXPECT_EQ(column(code, "S4").toString(), "None");
    EXPECT_EQ(column(code, "CM3").toInt(), kFreightAccount);
    EXPECT_EQ(modGloble::SavedMasterMode(), 1);
    EXPECT_EQ(modGloble::SavedMasterName(), "Octroi");

    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.Text(WSundry::NameText)->Text().isEmpty());
    EXPECT_TRUE(window.Text(WSundry::NameText)->hasFocus());
    EXPECT_EQ(window.Text(WSundry::AbsoluteBox)->Text(), "0.00");
    EXPECT_TRUE(window.Combo(WSundry::SaleAccountCombo)->Text().isEmpty());
    EXPECT_EQ(window.Text(WSundry::DescriptionText)->Text(), "City entry tax");
    EXPECT_EQ(window.Text(WSundry::SundryForTaxText)->Text(), "Yes");
    EXPECT_EQ(window.Combo(WSundry::TypeCombo)->Text(), "Less");
}

// F3 in the account group field opens the group window for account groups; the group saved
// there is chosen.
TEST_F(BillSundryWindowTest, F3InTheGroupFieldCreatesAnAccountGroup)
{
    WindowsOpened groups({QStringLiteral("frmMasterGroupAdd")});
    // The group is entered and saved in the real group window, as a user would.
    MessageScript notices({0});
    SaveGroupsAs(groups, "Octroi Duties", QStringLiteral("Duties & Taxes"));
    WSundry window;
    ASSERT_TRUE(Show(window));
    amountOption(window, WSundry::PercentOption)->click();
    ofOption(window, WSundry::GroupOption)->click();
    window.Combo(WSundry::GroupCombo)->setFocus();
    QTest::keyClick(window.Combo(WSundry::GroupCombo), Qt::Key_F3);
    ASSERT_EQ(groups.opened.size(), 1u);
    ASSERT_EQ(notices.texts().size(), 1);
    EXPECT_TRUE(notices.texts()[0].endsWith("Group Successfully Created")) << notices.texts()[0].toStdString();
    EXPECT_EQ(groups.opened[0].properties.value("FormType").toInt(), MasterKind::AccountGroup);
    EXPECT_TRUE(groups.opened[0].properties.value("SubForm").toBool());
    EXPECT_EQ(modEntryFunction::DataCombo_Get(*window.Combo(WSundry::GroupCombo), *window.List(WSundry::GroupCombo)),
              "Octroi Duties");
}

// Two sundries created one after the other: the second, fed as an absolute amount, keeps
// nothing of what the first was a percentage of.
TEST_F(BillSundryWindowTest, ASecondNewSundryDoesNotInheritWhatTheFirstWasAPercentageOf)
{
    WSundry window;
    ASSERT_TRUE(Show(window));
    NoPosting(window);
    Named(window, "Cess");
    amountOption(window, WSundry::PercentOption)->click();
    ofOption(window, WSundry::SundryOption)->click();
    Choose(window, WSundry::SundryCombo, "Loading");
    MessageScript script;
    ASSERT_TRUE(window.SaveRecord());
    const qint32 cess = codeOf(MasterKind::BillSundry, "Cess");
    EXPECT_EQ(column(cess, "S3").toString(), "S");
    EXPECT_EQ(column(cess, "CM2").toInt(), kLoading);

    Named(window, "Toll");
    NoPosting(window);
    // The options stay as they were: " Of " is changed while "Percentage" enables it.
    ofOption(window, 6)->click();
    amountOption(window, WSundry::AbsoluteOption)->click();
    ASSERT_TRUE(window.SaveRecord());
    const qint32 toll = codeOf(MasterKind::BillSundry, "Toll");
    ASSERT_NE(toll, 0);
    EXPECT_EQ(column(toll, "S2").toString(), "A");
    EXPECT_TRUE(column(toll, "S3").toString().isEmpty());
    EXPECT_EQ(column(toll, "CM2").toInt(), 0);
}
