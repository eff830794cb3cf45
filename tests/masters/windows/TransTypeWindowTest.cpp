#include "MasterWindowsFixture.h"

#include "MasterKind.h"
#include "frmMasterTransType.h"
#include "support/WindowStandIns.h"

#include <QLabel>
#include <QRadioButton>

namespace {

using WindowKeys::Show;
using WindowKeys::Retype;
using WindowKeys::Type;
using W = frmMasterTransType;

// Default masters of a new company: the purchase type "C/c-form" issuing form C, the accounts Sales (82, Sales group) and Purchase (78), the sundry
// VAT Tax (455).
constexpr int kPurchaseCForm = 533, kSales = 82, kVat = 455;

class TransTypeWindowTest : public MasterWindowsTest
{
protected:
    static QRadioButton* option(W& window, int index)
    {
        return window.findChild<QRadioButton*>(QStringLiteral("optType_%1").arg(index));
    }
    // A new sale type with its account and tax sundry, ready to be saved.
    static void NewSaleType(W& window, const char* name)
    {
        Type(window.Text(W::NameText), QString::fromLatin1(name));
        Choose(window, W::AccountCombo, "Sales");
        Choose(window, W::SundryCombo, "VAT Tax");
    }
};

} // namespace

TEST_F(TransTypeWindowTest, IsRegisteredUnderItsName)
{
    EXPECT_TRUE(clsWindowOpener::IsRegistered(QStringLiteral("frmMasterTransType")));
}

TEST_F(TransTypeWindowTest, TheKindNamesTheCaptionsAndTheListsAndShowsAStoredType)
{
    {
        W window;
        window.setFormType(1);
        ASSERT_TRUE(Show(window));
        EXPECT_EQ(window.windowTitle(), "Sale Type Master - Add");
        EXPECT_EQ(window.Label(W::NameText)->text(), "Sale Type");
        EXPECT_FALSE(window.Text(W::CapitalText)->isVisible());
        EXPECT_TRUE(Rows(window.List(W::AccountCombo)).contains("Sales"));
        EXPECT_FALSE(Rows(window.List(W::AccountCombo)).contains("Purchase"));
        EXPECT_TRUE(option(window, 0)->isChecked());
        EXPECT_TRUE(option(window, 4)->isChecked());
        EXPECT_EQ(window.Text(W::IssueText)->Text(), "No");
        EXPECT_FALSE(window.Combo(W::IssueFormCombo)->isEnabled());
    }
    W window;
    window.setFormType(2);
    Alter(window, kPurchaseCForm, QStringLiteral("C/c-form"));
    ASSERT_TRUE(Show(window));
    EXPECT_EQ(window.windowTitle(), "Purch Type Master - Modify");
    EXPECT_EQ(window.Label(W::NameText)->text(), "Purch Type");
    EXPECT_TRUE(window.Text(W::CapitalText)->isVisible());
    EXPECT_TRUE(Rows(window.List(W::AccountCombo)).contains("Purchase"));
    EXPECT_FALSE(Rows(window.List(W::AccountCombo)).contains("Sales"));
    EXPECT_TRUE(option(window, 1)->isChecked()); // Taxable
    EXPECT_TRUE(option(window, 5)->isChecked()); // Central
    EXPECT_EQ(window.Text(W::IssueText)->Text(), "Yes");
    EXPECT_TRUE(window.Combo(W::IssueFormCombo)->isEnabled());
    EXPECT_EQ(window.Combo(W::IssueFormCombo)->Text(), "C");
    EXPECT_EQ(window.Text(W::ReceiveText)->Text(), "No");
    EXPECT_EQ(window.Text(W::TaxPercentText)->Text(), "4.00");
    EXPECT_EQ(window.Combo(W::SundryCombo)->Text(), "Central Sales Tax");
}

// Save checks in their order: the account, the issued form, the received form, the sundry.
TEST_F(TransTypeWindowTest, TheSaveAsksForAccountFormsAndSundryInTurn)
{
    W window;
    window.setFormType(1);
    ASSERT_TRUE(Show(window));
    Type(window.Text(W::NameText), "VAT/5%");
    MessageScript script;
    EXPECT_FALSE(window.SaveRecord());
    EXPECT_TRUE(window.Combo(W::AccountCombo)->hasFocus());
    Choose(window, W::AccountCombo, "Sales");
    Retype(window.Text(W::IssueText), "y");
    Retype(window.Text(W::ReceiveText), "y");
    EXPECT_TRUE(window.Combo(W::IssueFormCombo)->isEnabled());
    EXPECT_FALSE(window.SaveRecord());
    EXPECT_TRUE(window.Combo(W::IssueFormCombo)->hasFocus());
    Choose(window, W::IssueFormCombo, "C");
    EXPECT_FALSE(window.SaveRecord());
    Choose(window, W::ReceiveFormCombo, "D");
    // No tax sundry, even with every percentage 0.
    EXPECT_FALSE(window.SaveRecord());
    EXPECT_TRUE(window.Combo(W::SundryCombo)->hasFocus());
    EXPECT_EQ(script.texts(), QStringList({"Account Name Must be Enter", "Issue Form Must be Enter",
                                           "Receive Form Must be Enter", "Sundry Name Must be Enter"}));
    EXPECT_EQ(codeOf(MasterKind::SaleType, "VAT/5%"), 0);
}

// A form answered No after it was chosen stays in sight in the disabled field but is stored as
// none; the account and the answers at the bottom stay for the next type.
TEST_F(TransTypeWindowTest, AFormAnsweredNoIsStoredAsNone)
{
    W window;
    window.setFormType(1);
    ASSERT_TRUE(Show(window));
    NewSaleType(window, "CST/2%");
    option(window, 7)->click(); // Against ST Form
    option(window, 5)->click(); // Central
    Retype(window.Text(W::IssueText), "y");
    Choose(window, W::IssueFormCombo, "C");
    Retype(window.Text(W::IssueText), "n");
    EXPECT_FALSE(window.Combo(W::IssueFormCombo)->isEnabled());
    EXPECT_EQ(window.Combo(W::IssueFormCombo)->Text(), "C");
    Type(window.Text(W::TaxPercentText), "2");
    Retype(window.Text(W::TaxInvoiceText), "y");
    MessageScript script;
    ASSERT_TRUE(window.SaveRecord());
    EXPECT_EQ(script.texts(), QStringList{"Master Successfully Created"});
    const qint32 code = codeOf(MasterKind::SaleType, "CST/2%");
    ASSERT_NE(code, 0);
    EXPECT_EQ(column(code, "CM1").toInt(), 0);
    EXPECT_EQ(column(code, "CM2").toInt(), 0);
    EXPECT_EQ(column(code, "S2").toString(), "S");
    EXPECT_EQ(column(code, "S3").toString(), "C");
    EXPECT_DOUBLE_EQ(column(code, "D1").toDouble(), 2.0);
    EXPECT_EQ(column(code, "CM3").toInt(), kVat);
    EXPECT_EQ(column(code, "CM4").toInt(), kSales);
    EXPECT_TRUE(column(code, "B3").toBool());
    EXPECT_FALSE(column(code, "B2").toBool());

    // Ready for the next type.
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.Text(W::NameText)->Text().isEmpty());
    EXPECT_TRUE(window.Text(W::NameText)->hasFocus());
    EXPECT_TRUE(window.Text(W::TaxPercentText)->Text().isEmpty());
    EXPECT_TRUE(window.Combo(W::SundryCombo)->Text().isEmpty());
    EXPECT_TRUE(window.Combo(W::IssueFormCombo)->Text().isEmpty());
    EXPECT_TRUE(option(window, 0)->isChecked());
    EXPECT_TRUE(option(window, 4)->isChecked());
    EXPECT_EQ(window.Combo(W::AccountCombo)->Text(), "Sales");
    EXPECT_EQ(window.Text(W::TaxInvoiceText)->Text(), "Yes");
}

// The name is unique within the kind only: a purchase type may bear a sale type's name, a
// second sale type may not, in any letter case.
TEST_F(TransTypeWindowTest, APurchaseTypeMayShareASaleTypesName)
{
    MessageScript script;
    const std::tuple<int, const char*, const char*> tries[] = {
        {1, "Retail", "Sales"}, {2, "Retail", "Purchase"}, {1, "RETAIL", "Sales"}};
    for (const auto& [kind, name, account] : tries) {
        W window;
        window.setFormType(kind);
        ASSERT_TRUE(Show(window));
        Type(window.Text(W::NameText), QString::fromLatin1(name));
        Choose(window, W::AccountCombo, QString::fromLatin1(account));
        Choose(window, W::SundryCombo, "VAT Tax");
        window.SaveRecord();
    }
    EXPECT_EQ(script.texts(), QStringList({"Master Successfully Created", "Master Successfully Created",
                                           "Master Name Already Exists"}));
    EXPECT_NE(codeOf(MasterKind::SaleType, "Retail"), 0);
    EXPECT_NE(codeOf(MasterKind::PurchaseType, "Retail"), 0);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Master WHERE Name = 'Retail'").toInt(), 2);
}

// F3 in the account field opens the account window; the account saved there is read into the
// list and chosen.
TEST_F(TransTypeWindowTest, F3InTheAccountFieldChoosesTheNewAccount)
{
    WindowStandIns accounts({QStringLiteral("frmMasterAccountAdd")});
    accounts.whenShown = [this](const WindowStandIns::Opened&) {
        addMaster(700, MasterKind::Account, "Export Sales", 22);
        modGloble::setSavedMasterName(QStringLiteral("Export Sales"));
        modGloble::setSavedMasterMode(1);
    };
    W window;
    window.setFormType(1);
    ASSERT_TRUE(Show(window));
    Type(window.Text(W::NameText), "Export");
    Choose(window, W::AccountCombo, "Sales");
    QTest::keyClick(window.Combo(W::AccountCombo), Qt::Key_F3);
    ASSERT_EQ(accounts.opened.size(), 1u);
    EXPECT_TRUE(accounts.opened[0].properties.value("SubForm").toBool());
    EXPECT_EQ(modEntryFunction::DataCombo_Get(*window.Combo(W::AccountCombo), *window.List(W::AccountCombo)),
              "Export Sales");
    Choose(window, W::SundryCombo, "VAT Tax");
    MessageScript script;
    ASSERT_TRUE(window.SaveRecord());
    EXPECT_EQ(column(codeOf(MasterKind::SaleType, "Export"), "CM4").toInt(), 700);
}
