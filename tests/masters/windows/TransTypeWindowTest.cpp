#include "MasterWindowsFixture.h"

#include "MasterKind.h"
#include "frmMasterTransType.h"
#include "support/WindowsOpened.h"
#include "frmMasterAccountAdd.h"

#include <QLabel>
#include <QRadioButton>
#include <QDialog>
#include <QGroupBox>
#include <map>

namespace {

using WindowKeys::Show;
using WindowKeys::Retype;
using WindowKeys::Type;
using WType = frmMasterTransType;

// Default masters of a new company: the purchase type "C/c-form" issuing form C, the accounts Sales (82, Sales group) and Purchase (78), the sundry
// VAT Tax (455).
constexpr int kPurchaseCForm = 533, kSales = 82, kVat = 455;

class TransTypeWindowTest : public MasterWindowsTest
{
protected:
    static QRadioButton* option(WType& window, int index)
    {
        return window.findChild<QRadioButton*>(QStringLiteral("optType_%1").arg(index));
    }
    // A new sale type with its account and tax sundry, ready to be saved.
    static void NewSaleType(WType& window, const char* name)
    {
        Type(window.Text(WType::NameText), QString::fromLatin1(name));
        Choose(window, WType::AccountCombo, "Sales");
        Choose(window, WType::SundryCombo, "VAT Tax");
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
        WType window;
        window.setFormType(1);
        ASSERT_TRUE(Show(window));
        EXPECT_EQ(window.windowTitle(), "Sale Type Master - Add");
        EXPECT_EQ(window.Label(WType::NameText)->text(), "Sale Type");
        EXPECT_FALSE(window.Text(WType::CapitalText)->isVisible());
        EXPECT_TRUE(Rows(window.List(WType::AccountCombo)).contains("Sales"));
        EXPECT_FALSE(Rows(window.List(WType::AccountCombo)).contains("Purchase"));
        EXPECT_TRUE(option(window, 0)->isChecked());
        EXPECT_TRUE(option(window, 4)->isChecked());
        EXPECT_EQ(window.Text(WType::IssueText)->Text(), "No");
        EXPECT_FALSE(window.Combo(WType::IssueFormCombo)->isEnabled());
    }
    WType window;
    window.setFormType(2);
    Alter(window, kPurchaseCForm, QStringLiteral("C/c-form"));
    ASSERT_TRUE(Show(window));
    EXPECT_EQ(window.windowTitle(), "Purch Type Master - Modify");
    EXPECT_EQ(window.Label(WType::NameText)->text(), "Purch Type");
    EXPECT_TRUE(window.Text(WType::CapitalText)->isVisible());
    EXPECT_TRUE(Rows(window.List(WType::AccountCombo)).contains("Purchase"));
    EXPECT_FALSE(Rows(window.List(WType::AccountCombo)).contains("Sales"));
    EXPECT_TRUE(option(window, 1)->isChecked()); // Taxable
    EXPECT_TRUE(option(window, 5)->isChecked()); // Central
    EXPECT_EQ(window.Text(WType::IssueText)->Text(), "Yes");
    EXPECT_TRUE(window.Combo(WType::IssueFormCombo)->isEnabled());
    EXPECT_EQ(window.Combo(WType::IssueFormCombo)->Text(), "C");
    EXPECT_EQ(window.Text(WType::ReceiveText)->Text(), "No");
    EXPECT_EQ(window.Text(WType::TaxPercentText)->Text(), "4.00");
    EXPECT_EQ(window.Combo(WType::SundryCombo)->Text(), "Central Sales Tax");
}

// Save checks in their order: the account, the issued form, the received form, the sundry.
TEST_F(TransTypeWindowTest, TheSaveAsksForAccountFormsAndSundryInTurn)
{
    WType window;
    window.setFormType(1);
    ASSERT_TRUE(Show(window));
    Type(window.Text(WType::NameText), "VAT/5%");
    MessageScript script;
    EXPECT_FALSE(window.SaveRecord());
    EXPECT_TRUE(window.Combo(WType::AccountCombo)->hasFocus());
    Choose(window, WType::AccountCombo, "Sales");
    Retype(window.Text(WType::IssueText), "y");
    Retype(window.Text(WType::ReceiveText), "y");
    EXPECT_TRUE(window.Combo(WType::IssueFormCombo)->isEnabled());
    EXPECT_FALSE(window.SaveRecord());
    EXPECT_TRUE(window.Combo(WType::IssueFormCombo)->hasFocus());
    Choose(window, WType::IssueFormCombo, "C");
    EXPECT_FALSE(window.SaveRecord());
    Choose(window, WType::ReceiveFormCombo, "D");
    // No tax sundry, even with every percentage 0.
    EXPECT_FALSE(window.SaveRecord());
    EXPECT_TRUE(window.Combo(WType::SundryCombo)->hasFocus());
    EXPECT_EQ(script.texts(), QStringList({"Account Name Must be Enter", "Issue Form Must be Enter",
                                           "Receive Form Must be Enter", "Sundry Name Must be Enter"}));
    EXPECT_EQ(codeOf(MasterKind::SaleType, "VAT/5%"), 0);
}

// A form answered No after it was chosen stays in sight in the disabled field but is stored as
// none; the account and the answers at the bottom stay for the next type.
TEST_F(TransTypeWindowTest, AFormAnsweredNoIsStoredAsNone)
{
    WType window;
    window.setFormType(1);
    ASSERT_TRUE(Show(window));
    NewSaleType(window, "CST/2%");
    option(window, 7)->click(); // Against ST Form
    option(window, 5)->click(); // Central
    Retype(window.Text(WType::IssueText), "y");
    Choose(window, WType::IssueFormCombo, "C");
    Retype(window.Text(WType::IssueText), "n");
    EXPECT_FALSE(window.Combo(WType::IssueFormCombo)->isEnabled());
    EXPECT_EQ(window.Combo(WType::IssueFormCombo)->Text(), "C");
    Type(window.Text(WType::TaxPercentText), "2");
    Retype(window.Text(WType::TaxInvoiceText), "y");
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
    EXPECT_TRUE(window.Text(WType::NameText)->Text().isEmpty());
    EXPECT_TRUE(window.Text(WType::NameText)->hasFocus());
    EXPECT_TRUE(window.Text(WType::TaxPercentText)->Text().isEmpty());
    EXPECT_TRUE(window.Combo(WType::SundryCombo)->Text().isEmpty());
    EXPECT_TRUE(window.Combo(WType::IssueFormCombo)->Text().isEmpty());
    EXPECT_TRUE(option(window, 0)->isChecked());
    EXPECT_TRUE(option(window, 4)->isChecked());
    EXPECT_EQ(window.Combo(WType::AccountCombo)->Text(), "Sales");
    EXPECT_EQ(window.Text(WType::TaxInvoiceText)->Text(), "Yes");
}

// The name is unique within the kind only: a purchase type may bear a sale type's name, a
// second sale type may not, in any letter case.
TEST_F(TransTypeWindowTest, APurchaseTypeMayShareASaleTypesName)
{
    MessageScript script;
    const std::tuple<int, const char*, const char*> tries[] = {
        {1, "Retail", "Sales"}, {2, "Retail", "Purchase"}, {1, "RETAIL", "Sales"}};
    for (const auto& [kind, name, account] : tries) {
        WType window;
        window.setFormType(kind);
        ASSERT_TRUE(Show(window));
        Type(window.Text(WType::NameText), QString::fromLatin1(name));
        Choose(window, WType::AccountCombo, QString::fromLatin1(account));
        Choose(window, WType::SundryCombo, "VAT Tax");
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
    WindowsOpened accounts({QStringLiteral("frmMasterAccountAdd")});
    // The account is entered and saved in the real account window, as a user would.
    MessageScript created({0});
    accounts.whenShown = [](WindowsOpened::Opened& o) {
        auto* account = qobject_cast<frmMasterAccountAdd*>(o.window.data());
        EXPECT_NE(account, nullptr);
        if (account) {
            Type(account->Text(frmMasterAccountAdd::Name), "Export Sales");
            Choose(*account, frmMasterAccountAdd::Group, QStringLiteral("Sales Account"));
            Save(account->Text(frmMasterAccountAdd::Name));
        }
        return true;
    };
    WType window;
    window.setFormType(1);
    ASSERT_TRUE(Show(window));
    Type(window.Text(WType::NameText), "Export");
    Choose(window, WType::AccountCombo, "Sales");
    QTest::keyClick(window.Combo(WType::AccountCombo), Qt::Key_F3);
    ASSERT_EQ(accounts.opened.size(), 1u);
    EXPECT_TRUE(accounts.opened[0].properties.value("SubForm").toBool());
    EXPECT_EQ(created.texts(), QStringList{"Master Successfully Created"});
    EXPECT_EQ(modEntryFunction::DataCombo_Get(*window.Combo(WType::AccountCombo), *window.List(WType::AccountCombo)),
              "Export Sales");
    Choose(window, WType::SundryCombo, "VAT Tax");
    MessageScript script;
    ASSERT_TRUE(window.SaveRecord());
    EXPECT_EQ(column(codeOf(MasterKind::SaleType, "Export"), "CM4").toInt(), codeOf(MasterKind::Account, "Export Sales"));
}

// The four framed groups under their captions, each holding its fields.
TEST_F(TransTypeWindowTest, TheFormsAndTheTaxCalculationStandInFramesOfTheirOwn)
{
    std::map<QString, QStringList> framed;
    MessageScript script;
    {
        ModalDriver driver({[&](QWidget* w) {
            for (QGroupBox* frame : w->findChildren<QGroupBox*>()) {
                QStringList fields;
                for (SmartTextBox* field : frame->findChildren<SmartTextBox*>())
                    fields << field->objectName();
                for (QLabel* label : frame->findChildren<QLabel*>())
                    fields << label->text();
                fields.sort();
                framed[frame->title()] = fields;
            }
            static_cast<QDialog*>(w)->done(QDialog::Rejected);
        }});
        QVariantMap properties{{"FormType", 1}};
        EXPECT_TRUE(clsWindowOpener::Open(QStringLiteral("frmMasterTransType"), properties, nullptr));
    }
    EXPECT_EQ(framed.size(), 4u);
    EXPECT_TRUE(framed.count(" Taxation Type "));
    EXPECT_TRUE(framed.count(" Region "));
    EXPECT_EQ(framed[" Form Information "],
              QStringList({"Form Issuable", "Form Receivable", "Issue ST Form", "Receive ST Form", "txtSmartCombo_0",
                           "txtSmartCombo_1", "txtSmartText_2", "txtSmartText_4"}));
    EXPECT_EQ(framed[" Tax Calculation "],
              QStringList({"Tax ( % )", "Tax Bill Sundry", "txtSmartCombo_2", "txtSmartText_3"}));
}

// A new purchase type with a tax percent proposes "Tax Invoice" Yes (the VAT return counts the
// input tax of such purchases only); without tax, and for a sale type, the answer stays No.
TEST_F(TransTypeWindowTest, ANewPurchaseTypeWithTaxProposesATaxInvoice)
{
    struct Case
    {
        int formType;
        const char* percent;
        const char* answer;
    };
    for (const Case& c : {Case{2, "5", "Yes"}, Case{2, "0", "No"}, Case{1, "5", "No"}}) {
        SCOPED_TRACE(c.formType);
        SCOPED_TRACE(c.percent);
        WType window;
        window.setFormType(c.formType);
        ASSERT_TRUE(Show(window));
        EXPECT_EQ(window.Text(WType::TaxInvoiceText)->Text(), "No");
        Type(window.Text(WType::NameText), QStringLiteral("VAT/5%"));
        Retype(window.Text(WType::TaxPercentText), QString::fromLatin1(c.percent));
        QTest::keyClick(window.Text(WType::TaxPercentText), Qt::Key_Return);
        EXPECT_EQ(window.Text(WType::TaxInvoiceText)->Text(), QString::fromLatin1(c.answer));
    }
}
