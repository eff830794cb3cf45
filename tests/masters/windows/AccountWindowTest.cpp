#include "MasterWindowsFixture.h"

#include "MasterKind.h"
#include "clsString.h"
#include "clsConfigFeatureAccount.h"
#include "db/dbRecordset.h"
#include "frmMasterAccountAdd.h"
#include "frmMasterAccountAddress.h"
#include "frmMasterBudgetTarget.h"
#include "frmMasterTransType.h"
#include "frmTransBillByBill.h"
#include "ui/VSFlexGrid.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QToolTip>

namespace {

using WindowKeys::Show;
using WindowKeys::Type;
using W = frmMasterAccountAdd;
using B = frmTransBillByBill;

// Party accounts of the tests, under Sundry Debtors (27) unless told; Fixed Assets is group 10,
// Sundry Creditors 26, Bank Accounts 1, Cash-in-hand 4.
constexpr qint32 kRavi = 900, kRavindra = 901, kLathe = 902;
constexpr qint32 kFixedAssets = 10, kCashInHand = 4;

class AccountWindowTest : public MasterWindowsTest
{
protected:
    // The account features start off; each test turns on those it is about.
    void SetUp() override
    {
        MasterWindowsTest::SetUp();
        features().setBillByBill(false);
        features().setBudgets(false);
        features().setTargets(false);
        features().setSundryAddressDetail(false);
        features().setCreditLimit(false);
    }
    clsConfigFeatureAccount& features() { return *company->ConfigAccount(); }

    QVariant address(qint32 code, const char* column) const
    {
        return db().scalar(QStringLiteral("SELECT %1 FROM MasterAddressInfo WHERE MasterCode = ?").arg(column), {code});
    }
    qint64 addressRows(qint32 code) const
    {
        return db().scalar("SELECT COUNT(*) FROM MasterAddressInfo WHERE MasterCode = ?", {code}).toLongLong();
    }
    // The account's opening references: "serial|name|amount" in serial order.
    QStringList references(qint32 code) const
    {
        QStringList rows;
        auto rs = db().query("SELECT SrNumber, RefNo, Value1 FROM Trans3 WHERE MasterCode1 = ? ORDER BY VchCode, SrNumber",
                             {code});
        for (; !rs->isEOF(); rs->MoveNext())
            rows << QStringLiteral("%1|%2|%3").arg(rs->Value(0).toInt()).arg(rs->Value(1).toString()).arg(rs->Value(2).toDouble());
        return rows;
    }
    void storeReference(qint32 code, int year, const QString& name, double value, int serial = 1)
    {
        db().execute("INSERT INTO Trans3 (RefCode, RecType, VchCode, VchType, MasterCode1, SrNumber, GridIndex, RefNo, "
                     "Method, DueDate, VchDate, VoucherDate, Value1, Balance1) "
                     "VALUES (?, 1, ?, 0, ?, ?, 1, ?, 3, ?, ?, ?, ?, ?)",
                     {1000 + year + serial + code, -year, code, serial, name, QDate(year, 4, 1), QDate(year, 4, 1),
                      QDate(year, 4, 1), value, value});
    }
    void storeBudget(qint32 code, double annual)
    {
        db().execute("INSERT INTO Trans21 (MasterCode, MasterType, S1, S2, D1, D2) VALUES (?, 2, '2007', 'BUDGET', ?, ?)",
                     {code, annual, annual / 12});
    }
    qint32 created(const char* name) const { return codeOf(MasterKind::Account, QString::fromLatin1(name)); }

    static QPushButton* SaveButton(QWidget& window)
    {
        return window.findChild<QPushButton*>(QStringLiteral("cmdSmartButton_0"));
    }
    // A new account's name and group typed as a user would; the picker is left, so that its
    // group shows its fields.
    static void Named(W& window, const QString& name, const QString& group)
    {
        Type(window.Text(W::Name), name);
        Choose(window, W::Group, group);
        window.Text(W::OpeningBalance)->setFocus();
        QApplication::processEvents();
    }
    // One reference row of the bill-by-bill dialog, as its editors leave it.
    static void Bill(QWidget* dialog, int row, int method, const QString& name, double amount, const QString& side)
    {
        VSFlexGrid& g = static_cast<B*>(dialog)->Grid();
        g.setTextMatrix(row, B::ColMethod, clsTransRefDetail::MethodText(method));
        g.setTextMatrix(row, B::ColName, name);
        g.setTextMatrix(row, B::ColDueDate, QStringLiteral("01-04-2007"));
        g.setTextMatrix(row, B::ColAmount, QString::number(amount, 'f', 2));
        g.setTextMatrix(row, B::ColSide, side);
        g.setTextMatrix(row, B::ColLine, QStringLiteral("1"));
        g.setTextMatrix(row, B::ColMethodCode, QString::number(method));
    }
};

} // namespace

TEST_F(AccountWindowTest, OpensByNameInBothModes)
{
    addMaster(kRavi, MasterKind::Account, "Ravi Traders", kSundryDebtors);
    QVariantMap properties;
    QString caption;
    {
        ModalDriver driver({[&caption](QWidget* w) {
            caption = w->windowTitle();
            pressEscTwice(w);
        }});
        // Nothing was entered: it closes without asking.
        MessageScript script;
        EXPECT_TRUE(clsWindowOpener::Open(QStringLiteral("frmMasterAccountAdd"), properties, nullptr));
        EXPECT_EQ(script.texts(), QStringList{});
    }
    EXPECT_EQ(caption, "Account Master - Add");
    properties = {{QStringLiteral("Code"), kRavi}, {QStringLiteral("Name1"), QStringLiteral("Ravi Traders")}};
    {
        ModalDriver driver({[&caption](QWidget* w) {
            caption = w->windowTitle();
            EXPECT_EQ(field(w, "txtSmartText_0")->Text(), "Ravi Traders");
            EXPECT_EQ(field(w, "txtSmartCombo_3")->Text(), "Sundry Debtors");
            pressEscTwice(w);
        }});
        MessageScript script;
        EXPECT_TRUE(clsWindowOpener::Open(QStringLiteral("frmMasterAccountAdd"), properties, nullptr));
    }
    EXPECT_EQ(caption, "Account Master - Modify");
    EXPECT_EQ(modGloble::SavedMasterMode(), 0);
}

// A credit balance shows as an amount and "Credit"; saved as "Debit" it is stored negative in
// the account row and in the year's balance row, whose total moves by the change.
TEST_F(AccountWindowTest, TheOpeningBalanceShowsItsAmountAndSideAndIsStoredSigned)
{
    addMaster(kRavi, MasterKind::Account, "Ravi Traders", kSundryDebtors);
    addMaster(kRavindra, MasterKind::Account, "Ravindra", kSundryDebtors);
    opening(kRavi, MasterKind::Account, "2007", 500);
    {
        W window;
        Alter(window, kRavindra, QStringLiteral("Ravindra"));
        ASSERT_TRUE(Show(window));
        EXPECT_EQ(window.Text(W::OpeningBalance)->Text(), "0.00");
        EXPECT_EQ(window.Text(W::DrCr)->Text(), "Debit");
    }
    W window;
    Alter(window, kRavi, QStringLiteral("Ravi Traders"));
    ASSERT_TRUE(Show(window));
    EXPECT_EQ(window.Text(W::OpeningBalance)->Text(), "500.00");
    EXPECT_EQ(window.Text(W::DrCr)->Text(), "Credit");
    Type(window.Text(W::DrCr), "d");
    EXPECT_EQ(window.Text(W::DrCr)->Text(), "Debit");
    MessageScript script;
    Save(window.Text(W::DrCr));
    EXPECT_EQ(script.texts(), QStringList{"Master Successfully Modified"});
    EXPECT_DOUBLE_EQ(column(kRavi, "D1").toDouble(), -500);
    EXPECT_DOUBLE_EQ(balance(kRavi, "2007", "OPBAL", "D1").toDouble(), -500);
    EXPECT_DOUBLE_EQ(balance(kRavi, "2007", "OPBAL", "D14").toDouble(), -500);
    // Name and alias kept: the opener learns of no rename.
    EXPECT_EQ(modGloble::SavedMasterMode(), 0);
    EXPECT_EQ(modGloble::SavedMasterName(), "Ravi Traders");
    EXPECT_FALSE(window.isVisible());
}

// Emptied and left, the side shows "Debit".
TEST_F(AccountWindowTest, AnEmptiedSideShowsDebit)
{
    W window;
    ASSERT_TRUE(Show(window));
    SmartTextBox* side = window.Text(W::DrCr);
    side->setFocus();
    side->clear();
    QTest::keyClick(side, Qt::Key_Return);
    EXPECT_EQ(side->Text(), "Debit");
}

// The Profit & Loss account can be looked at only: Save and Delete are disabled and F12 does
// nothing; DisableDelete keeps Delete disabled on any account.
TEST_F(AccountWindowTest, TheProfitAndLossAccountOpensWithSaveAndDeleteDisabled)
{
    const QString before = column(kProfitAndLoss, "ModificationTime").toString();
    {
        W window;
        Alter(window, kProfitAndLoss, QStringLiteral("Profit & Loss"));
        ASSERT_TRUE(Show(window));
        EXPECT_EQ(window.Text(W::Name)->Text(), "Profit & Loss");
        EXPECT_FALSE(SaveButton(window)->isEnabled());
        EXPECT_FALSE(DeleteButton(window)->isEnabled());
        MessageScript script;
        Save(window.Text(W::Name));
        EXPECT_TRUE(script.shown().empty());
        EXPECT_TRUE(window.isVisible());
        EXPECT_FALSE(window.DeleteRecord());
    }
    EXPECT_EQ(column(kProfitAndLoss, "ModificationTime").toString(), before);

    addMaster(kRavi, MasterKind::Account, "Ravi Traders", kSundryDebtors);
    W window;
    Alter(window, kRavi, QStringLiteral("Ravi Traders"));
    window.setDisableDelete(true);
    ASSERT_TRUE(Show(window));
    EXPECT_TRUE(SaveButton(window)->isEnabled());
    EXPECT_FALSE(DeleteButton(window)->isEnabled());
}

// A new account is offered AccountGrpCode, else the group of the last account saved; a
// remembered code that names no group leaves the picker empty and the save is refused.
TEST_F(AccountWindowTest, ANewAccountIsOfferedItsGroupAndRefusedWithoutOne)
{
    const struct
    {
        int accountGrpCode;
        const char* remembered;
        const char* offered;
    } cases[] = {
        {26, "27", "Sundry Creditors"},
        {0, "27", "Sundry Debtors"},
        {0, "99999", ""},
    };
    for (const auto& c : cases) {
        DataManager().SaveEntryConfig("LastEntry", "AccAddGrpName", QString::fromLatin1(c.remembered));
        W window;
        window.setAccountGrpCode(c.accountGrpCode);
        ASSERT_TRUE(Show(window));
        EXPECT_EQ(window.Combo(W::Group)->Text(), c.offered) << c.remembered;
    }
    W window;
    ASSERT_TRUE(Show(window));
    Type(window.Text(W::Name), "New Party");
    const qint64 before = masters(MasterKind::Account);
    MessageScript script;
    Save(window.Text(W::Name));
    EXPECT_EQ(script.texts(), QStringList{"Master Group Name Must Be Enter"});
    EXPECT_EQ(script.shown()[0].icon, 1);
    EXPECT_TRUE(window.Combo(W::Group)->hasFocus());
    EXPECT_EQ(masters(MasterKind::Account), before);

    // A group chosen, the account is saved under it and its group remembered.
    Choose(window, W::Group, "Sundry Creditors");
    Save(window.Combo(W::Group));
    EXPECT_EQ(column(created("New Party"), "ParentGrp").toInt(), 26);
    EXPECT_EQ(DataManager().GetEntryConfig("LastEntry", "AccAddGrpName"), "26");
}

// The group's fields: the credit limit for creditors always and for debtors with the
// company's credit limits, the VAT switch for trading, tax, asset, income and expense groups,
// the cheques for bank groups. A group chosen by its alias shows its name.
TEST_F(AccountWindowTest, TheGroupShowsItsFields)
{
    const struct
    {
        const char* group;
        bool creditLimits;
        const char* shownAs;
        bool limit, vat, cheques;
    } cases[] = {
        {"Sundry Creditors", false, "Sundry Creditors", true, false, false},
        {"Sundry Debtors", false, "Sundry Debtors", false, false, false},
        {"Sundry Debtors", true, "Sundry Debtors", true, false, false},
        {"Bank OCC A/c", false, "Bank O/D Account", false, false, true},
        {"Fixed Assets", false, "Fixed Assets", false, true, false},
        {"Expenses (Indirect)", false, "Expenses (Indirect/Admn.)", false, true, false},
        {"Cash-in-hand", true, "Cash-in-hand", false, false, false},
    };
    for (const auto& c : cases) {
        features().setCreditLimit(c.creditLimits);
        W window;
        ASSERT_TRUE(Show(window));
        Named(window, "Party", QString::fromLatin1(c.group));
        EXPECT_EQ(window.Combo(W::Group)->Text(), c.shownAs);
        EXPECT_EQ(window.Text(W::CreditLimit)->isVisible(), c.limit) << c.group;
        EXPECT_EQ(window.Label(W::CreditLimit)->isVisible(), c.limit) << c.group;
        EXPECT_EQ(window.Text(W::IncludeInVat)->isVisible(), c.vat) << c.group;
        EXPECT_EQ(window.Text(W::ChequeDeposit)->isVisible(), c.cheques) << c.group;
        EXPECT_EQ(window.Text(W::ChequeIssued)->isVisible(), c.cheques) << c.group;
        // No bill-by-bill balances: no switch and no credit days.
        EXPECT_FALSE(window.Text(W::BillByBill)->isVisible());
        EXPECT_FALSE(window.Text(W::CreditPurcDays)->isVisible());
    }
}

// A creditor keeps the limit typed with the feature off; an account moved out of the bank
// groups saves its cheque amounts as 0, out of the VAT groups its switch as No.
TEST_F(AccountWindowTest, HiddenFieldsSaveNothing)
{
    features().setCreditLimit(false);
    {
        W window;
        ASSERT_TRUE(Show(window));
        Named(window, "Mohan Suppliers", "Sundry Creditors");
        Type(window.Text(W::CreditLimit), "25000");
        MessageScript script;
        Save(window.Text(W::CreditLimit));
        EXPECT_DOUBLE_EQ(column(created("Mohan Suppliers"), "D2").toDouble(), 25000);
    }
    addMaster(kRavi, MasterKind::Account, "City Bank", 1);
    db().execute("UPDATE Master SET D3 = 700, D4 = 300, B3 = -1 WHERE Code = ?", {kRavi});
    W window;
    Alter(window, kRavi, QStringLiteral("City Bank"));
    ASSERT_TRUE(Show(window));
    EXPECT_EQ(window.Text(W::ChequeDeposit)->Text(), "700.00");
    EXPECT_EQ(window.Text(W::ChequeIssued)->Text(), "300.00");
    Choose(window, W::Group, "Sundry Debtors");
    window.Text(W::OpeningBalance)->setFocus();
    EXPECT_FALSE(window.Text(W::ChequeDeposit)->isVisible());
    MessageScript script;
    Save(window.Text(W::OpeningBalance));
    EXPECT_EQ(column(kRavi, "D3").toDouble(), 0);
    EXPECT_EQ(column(kRavi, "D4").toDouble(), 0);
    EXPECT_FALSE(column(kRavi, "B3").toBool());
    EXPECT_EQ(column(kRavi, "ParentGrp").toInt(), kSundryDebtors);
}

// With budgets kept, Save on a Fixed Assets account asks its budget first; the budget is stored
// for the year and shown again when the account is opened.
TEST_F(AccountWindowTest, AFixedAssetsAccountAsksItsBudget)
{
    features().setBudgets(true);
    features().setTargets(true);
    W window;
    ASSERT_TRUE(Show(window));
    Named(window, "Lathe", "Fixed Assets");
    QString title;
    MessageScript script;
    {
        ModalDriver driver({[&title](QWidget* w) {
            title = w->windowTitle();
            type(w, "txtSmartText1_0", QStringLiteral("1200"));
            pressKey(w, Qt::Key_Return);
            pressKey(w, Qt::Key_F12);
        }});
        Save(window.Text(W::OpeningBalance));
    }
    EXPECT_EQ(title, "Define Budget - Lathe");
    EXPECT_EQ(script.texts(), QStringList{"Master Successfully Created"});
    const qint32 lathe = created("Lathe");
    ASSERT_NE(lathe, 0);
    EXPECT_DOUBLE_EQ(balance(lathe, "2007", "BUDGET", "D1").toDouble(), 1200);
    EXPECT_DOUBLE_EQ(balance(lathe, "2007", "BUDGET", "D2").toDouble(), 100);
    EXPECT_FALSE(balance(lathe, "2007", "TARGET", "D1").isValid());
    // The window stays for the next account; its budget dialog starts empty.
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.BudgetDialog()->Amount(0)->Text().isEmpty());

    W altered;
    Alter(altered, lathe, QStringLiteral("Lathe"));
    ASSERT_TRUE(Show(altered));
    ASSERT_NE(altered.BudgetDialog(), nullptr);
    EXPECT_EQ(altered.BudgetDialog()->FormType(), "BUDGET");
    EXPECT_DOUBLE_EQ(modEntryFunction::Get(*altered.BudgetDialog()->Amount(0)).toDouble(), 1200);
    EXPECT_DOUBLE_EQ(modEntryFunction::Get(*altered.BudgetDialog()->Amount(4)).toDouble(), 100);
}

// An alias equal to the name is refused (the message as written); with no group as well, the
// group's message follows. Another account's alias is no name for a new one.
TEST_F(AccountWindowTest, NameAndAliasChecks)
{
    addMaster(kRavi, MasterKind::Account, "Ravi Traders", kSundryDebtors, "RT");
    DataManager().SaveEntryConfig("LastEntry", "AccAddGrpName", "0");
    {
        W window;
        ASSERT_TRUE(Show(window));
        Type(window.Text(W::Name), "Mohan");
        Type(window.Text(W::Alias), "MOHAN");
        MessageScript script;
        Save(window.Text(W::Alias));
        EXPECT_EQ(script.texts(), QStringList({"Alias Name && Master Name Not Same", "Master Group Name Must Be Enter"}));
        EXPECT_EQ(script.shown()[0].icon, 4);
        EXPECT_TRUE(window.Combo(W::Group)->hasFocus());
    }
    W window;
    ASSERT_TRUE(Show(window));
    Choose(window, W::Group, "Sundry Debtors");
    // Leaving the name field with another account's alias.
    MessageScript leaving;
    Type(window.Text(W::Name), "rt");
    QTest::keyClick(window.Text(W::Name), Qt::Key_Return);
    EXPECT_EQ(leaving.texts(), QStringList{"Master Name Already Exists"});
    EXPECT_TRUE(window.Text(W::Name)->hasFocus());
    // At the save too.
    MessageScript saving;
    Save(window.Text(W::Name));
    EXPECT_EQ(saving.texts(), QStringList{"Master Name Already Exists"});
    EXPECT_EQ(created("rt"), 0);
}

// However the save starts, the name and alias are stored without surrounding blanks.
TEST_F(AccountWindowTest, NamesAreTrimmedWhenSavedFromTheirField)
{
    W window;
    ASSERT_TRUE(Show(window));
    Choose(window, W::Group, "Sundry Debtors");
    Type(window.Text(W::Alias), "  KS ");
    Type(window.Text(W::Name), "  Kamal Stores  ");
    MessageScript script;
    Save(window.Text(W::Name));
    EXPECT_EQ(script.texts(), QStringList{"Master Successfully Created"});
    const qint32 code = created("Kamal Stores");
    ASSERT_NE(code, 0);
    EXPECT_EQ(column(code, "Alias").toString(), "KS");
    EXPECT_EQ(modGloble::SavedMasterName(), "Kamal Stores");
}

// A character that shows nothing, typed or pasted into the name, is refused where it is typed
// with a word and the name keeps what it held: six accounts that all read "RamLal" cannot be
// made, the first is one and the rest are told it exists.
TEST_F(AccountWindowTest, ACharacterThatShowsNothingIsTakenIntoNoName)
{
    const char16_t invisible[] = {u'\u200B', u'\u200D', u'\uFEFF', u'\u2060', u'\u3164', clsString::ListMark};
    QStringList texts;
    for (const char16_t c : invisible) {
        SCOPED_TRACE(int(c));
        W window;
        ASSERT_TRUE(Show(window));
        Choose(window, W::Group, "Sundry Debtors");
        SmartTextBox* name = window.Text(W::Name);
        name->setFocus(Qt::TabFocusReason);
        QToolTip::hideText();
        // Typed as the X server hands a key of no name over (Ctrl+T gives the list mark).
        QTest::keyClicks(name, QStringLiteral("Ram"));
        QTest::sendKeyEvent(QTest::Press, name, Qt::Key_unknown, QString(QChar(c)), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, name, Qt::Key_unknown, QString(QChar(c)), Qt::NoModifier);
        QTest::keyClicks(name, QStringLiteral("Lal"));
        EXPECT_EQ(name->Text(), QStringLiteral("RamLal"));
        // A paste of the same name is refused whole, and said.
        name->clear();
        QTest::keyClicks(name, QStringLiteral("Ram"));
        QApplication::clipboard()->setText(QChar(c) + QStringLiteral("Lal"));
        QApplication::processEvents();
        QToolTip::hideText();
        QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
        const QString notice = QToolTip::isVisible() ? QToolTip::text() : QString();
        EXPECT_EQ(name->Text(), QStringLiteral("Ram"));
        EXPECT_TRUE(notice.contains(QStringLiteral("Character: The Character %1 Is Not Taken").arg(clsString::CodePointName(c))))
            << qPrintable(notice);
        QToolTip::hideText();
        QTest::keyClicks(name, QStringLiteral("Lal"));
        MessageScript script;
        Save(name);
        texts << script.texts();
    }
    EXPECT_EQ(texts.takeFirst(), QStringLiteral("Master Successfully Created"));
    EXPECT_EQ(texts, QStringList(5, QStringLiteral("Master Name Already Exists")));
    EXPECT_NE(created("RamLal"), 0);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Master WHERE Name LIKE 'Ram%Lal'").toInt(), 1);
}

// The opening references of the year are kept under minus the year's label, voucher type 0 and
// the first day of the year; rows of the grid without a method are passed over and the rest
// numbered from 1.
TEST_F(AccountWindowTest, OpeningReferencesAreStoredUnderTheYear)
{
    features().setBillByBill(true);
    W window;
    ASSERT_TRUE(Show(window));
    Named(window, "Delhi Traders", "Sundry Debtors");
    Type(window.Text(W::OpeningBalance), "600");
    Type(window.Text(W::BillByBill), "y");
    EXPECT_TRUE(window.Text(W::CreditPurcDays)->isEnabled());
    Type(window.Text(W::CreditPurcDays), "30");
    double asked = 0;
    MessageScript script;
    {
        ModalDriver driver({[&asked](QWidget* w) {
            asked = static_cast<B*>(w)->Amount();
            Bill(w, 1, 3, "B-1", 400, "Dr");
            static_cast<B*>(w)->Grid().setTextMatrix(2, B::ColLine, QStringLiteral("1"));
            Bill(w, 3, 3, "B-2", 200, "Dr");
            pressKey(w, Qt::Key_F12);
        }});
        Save(window.Text(W::CreditPurcDays));
    }
    EXPECT_DOUBLE_EQ(asked, -600);
    EXPECT_EQ(script.texts(), QStringList{"Master Successfully Created"});
    const qint32 code = created("Delhi Traders");
    ASSERT_NE(code, 0);
    EXPECT_TRUE(column(code, "B2").toBool());
    EXPECT_EQ(column(code, "CM2").toInt(), 30);
    EXPECT_EQ(references(code), QStringList({"1|B-1|-400", "2|B-2|-200"}));
    auto rs = db().query("SELECT DISTINCT VchCode, VchType, VchDate FROM Trans3 WHERE MasterCode1 = ?", {code});
    ASSERT_FALSE(rs->isEOF());
    EXPECT_EQ(rs->Value(0).toInt(), -2007);
    EXPECT_EQ(rs->Value(1).toInt(), 0);
    EXPECT_EQ(rs->Value(2).toDate(), QDate(2007, 4, 1));
    rs->MoveNext();
    EXPECT_TRUE(rs->isEOF());
    // Cleared for the next account.
    EXPECT_TRUE(window.BillDialog()->Grid().TextMatrix(1, B::ColName).isEmpty());

    // Opened again, the references are in the dialog's grid.
    W altered;
    Alter(altered, code, QStringLiteral("Delhi Traders"));
    ASSERT_TRUE(Show(altered));
    ASSERT_NE(altered.BillDialog(), nullptr);
    EXPECT_EQ(altered.BillDialog()->Grid().TextMatrix(1, B::ColName), "B-1");
    EXPECT_EQ(altered.BillDialog()->Grid().TextMatrix(2, B::ColName), "B-2");
    EXPECT_EQ(altered.BillDialog()->AccountCode(), code);
}

// Esc in the address dialog after the references were confirmed abandons the save: nothing is
// written and everything typed stays for the next Save.
TEST_F(AccountWindowTest, EscInTheAddressDialogSavesNothing)
{
    features().setBillByBill(true);
    features().setSundryAddressDetail(true);
    W window;
    ASSERT_TRUE(Show(window));
    Named(window, "Delhi Traders", "Sundry Debtors");
    Type(window.Text(W::OpeningBalance), "600");
    Type(window.Text(W::BillByBill), "y");
    const qint64 accounts = masters(MasterKind::Account);
    MessageScript script;
    {
        ModalDriver driver({[](QWidget* w) {
                                Bill(w, 1, 3, "B-1", 600, "Dr");
                                pressKey(w, Qt::Key_F12);
                            },
                            [](QWidget* w) {
                                EXPECT_EQ(w->windowTitle(), "Party Address Information");
                                type(w, "txtSmartText_0", QStringLiteral("Mall Road"));
                                // Esc twice in another box (Esc in a box puts back its own text).
                                field(w, "txtSmartText_1")->setFocus();
                                pressEscTwice(w);
                            }});
        Save(window.Text(W::BillByBill));
    }
    EXPECT_TRUE(script.shown().empty());
    EXPECT_EQ(masters(MasterKind::Account), accounts);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Trans3").toInt(), 0);
    EXPECT_TRUE(modGloble::SavedMasterName().isEmpty());
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.Text(W::Name)->Text(), "Delhi Traders");

    {
        ModalDriver driver({[](QWidget* w) {
                                EXPECT_EQ(static_cast<B*>(w)->Grid().TextMatrix(1, B::ColName), "B-1");
                                pressKey(w, Qt::Key_F12);
                            },
                            [](QWidget* w) {
                                EXPECT_EQ(field(w, "txtSmartText_0")->Text(), "Mall Road");
                                pressKey(w, Qt::Key_F12);
                            }});
        Save(window.Text(W::BillByBill));
    }
    EXPECT_EQ(script.texts(), QStringList{"Master Successfully Created"});
    const qint32 code = created("Delhi Traders");
    EXPECT_EQ(address(code, "S21").toString(), "Mall Road");
    EXPECT_EQ(references(code), QStringList{"1|B-1|-600"});
}

// The account and its sub-records are one save: a reference that cannot be written leaves the
// account, its address and its references as they were, shows no success and keeps the window.
TEST_F(AccountWindowTest, AFailedReferenceWriteLeavesEverythingAsBefore)
{
    features().setBillByBill(true);
    features().setSundryAddressDetail(true);
    addMaster(kRavi, MasterKind::Account, "Ravi Traders", kSundryDebtors);
    db().execute("UPDATE Master SET B2 = -1, D1 = -600 WHERE Code = ?", {kRavi});
    opening(kRavi, MasterKind::Account, "2007", -600);
    db().execute("INSERT INTO MasterAddressInfo (MasterCode, S21) VALUES (?, 'Old Road')", {kRavi});
    storeReference(kRavi, 2007, "OLD", -600);
    refuseWrites("Trans3", "INSERT");

    W window;
    Alter(window, kRavi, QStringLiteral("Ravi Traders"));
    ASSERT_TRUE(Show(window));
    EXPECT_EQ(window.AddressDialog()->Text(0)->Text(), "Old Road");
    Type(window.Text(W::Name), "Ravi & Co");
    MessageScript script;
    {
        ModalDriver driver({[](QWidget* w) {
                                EXPECT_EQ(static_cast<B*>(w)->Grid().TextMatrix(1, B::ColName), "OLD");
                                pressKey(w, Qt::Key_F12);
                            },
                            [](QWidget* w) {
                                type(w, "txtSmartText_0", QStringLiteral("New Road"));
                                pressKey(w, Qt::Key_F12);
                            }});
        Save(window.Text(W::Name));
    }
    EXPECT_FALSE(script.texts().contains("Master Successfully Modified"));
    EXPECT_EQ(column(kRavi, "Name").toString(), "Ravi Traders");
    EXPECT_EQ(address(kRavi, "S21").toString(), "Old Road");
    EXPECT_EQ(references(kRavi), QStringList{"1|OLD|-600"});
    EXPECT_EQ(modGloble::SavedMasterMode(), 0);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.Text(W::Name)->Text(), "Ravi & Co");

    // The write possible again, the same Save goes through with what the dialogs kept.
    allowWrites("Trans3", "INSERT");
    {
        ModalDriver driver({[](QWidget* w) { pressKey(w, Qt::Key_F12); },
                            [](QWidget* w) {
                                EXPECT_EQ(field(w, "txtSmartText_0")->Text(), "New Road");
                                pressKey(w, Qt::Key_F12);
                            }});
        Save(window.Text(W::Name));
    }
    EXPECT_TRUE(script.texts().contains("Master Successfully Modified"));
    EXPECT_EQ(column(kRavi, "Name").toString(), "Ravi & Co");
    EXPECT_EQ(address(kRavi, "S21").toString(), "New Road");
    EXPECT_EQ(references(kRavi), QStringList{"1|OLD|-600"});
}

// A second account in an add-mode window starts with the first one's group only; its switches,
// names, balance, side and credit days start empty, and so do the dialogs (the sales-tax code
// of the address too).
TEST_F(AccountWindowTest, ASecondNewAccountKeepsOnlyTheGroup)
{
    features().setBillByBill(true);
    features().setCreditLimit(true);
    features().setSundryAddressDetail(true);
    W window;
    ASSERT_TRUE(Show(window));
    Named(window, "First Party", "Sundry Debtors");
    Type(window.Text(W::Alias), "FP");
    Type(window.Text(W::OpeningBalance), "100");
    Type(window.Text(W::DrCr), "c");
    Type(window.Text(W::CreditLimit), "5000");
    Type(window.Text(W::BillByBill), "y");
    Type(window.Text(W::CreditPurcDays), "30");
    Type(window.Text(W::CreditSaleDays), "15");
    Type(window.Text(W::Discontinue), "y");
    MessageScript script;
    {
        ModalDriver driver({[](QWidget* w) {
                                Bill(w, 1, 4, QString(), 100, "Cr");
                                pressKey(w, Qt::Key_F12);
                            },
                            [](QWidget* w) {
                                type(w, "txtSmartText_0", QStringLiteral("Shop 1"));
                                type(w, "txtSmartText_13", QStringLiteral("AB"));
                                pressKey(w, Qt::Key_F12);
                            }});
        Save(window.Text(W::Discontinue));
    }
    const qint32 first = created("First Party");
    ASSERT_NE(first, 0);
    EXPECT_EQ(address(first, "S5").toString(), "AB");
    EXPECT_EQ(window.Combo(W::Group)->Text(), "Sundry Debtors");
    for (int index : {W::Name, W::Alias, W::PrintName, W::OpeningBalance, W::DrCr})
        EXPECT_TRUE(window.Text(index)->Text().isEmpty()) << index;
    EXPECT_EQ(window.Text(W::CreditPurcDays)->Text(), "0");
    EXPECT_EQ(window.Text(W::CreditSaleDays)->Text(), "0");
    // Nothing of the first account is carried to the next but its group.
    EXPECT_EQ(window.Text(W::BillByBill)->Text(), "No");
    EXPECT_EQ(window.Text(W::CreditLimit)->Text(), "0.00");
    EXPECT_EQ(window.Text(W::Discontinue)->Text(), "No");
    EXPECT_TRUE(window.AddressDialog()->Text(0)->Text().isEmpty());
    EXPECT_TRUE(window.AddressDialog()->Text(13)->Text().isEmpty());
    EXPECT_EQ(window.focusWidget(), window.Text(W::Name));

    Type(window.Text(W::Name), "Second Party");
    {
        ModalDriver driver({[](QWidget* w) { pressKey(w, Qt::Key_F12); }});
        Save(window.Text(W::Name));
    }
    EXPECT_EQ(script.texts(), QStringList({"Master Successfully Created", "Master Successfully Created"}));
    const qint32 second = created("Second Party");
    ASSERT_NE(second, 0);
    EXPECT_EQ(column(second, "ParentGrp").toInt(), kSundryDebtors);
    EXPECT_FALSE(column(second, "B2").toBool());
    EXPECT_FALSE(column(second, "B11").toBool());
    EXPECT_DOUBLE_EQ(column(second, "D2").toDouble(), 0);
    EXPECT_DOUBLE_EQ(column(second, "D1").toDouble(), 0);
    EXPECT_EQ(column(second, "CM1").toInt(), 0);
    EXPECT_EQ(column(second, "CM2").toInt(), 0);
    EXPECT_TRUE(column(second, "Alias").toString().isEmpty());
    EXPECT_EQ(addressRows(second), 1);
    EXPECT_TRUE(address(second, "S5").toString().isEmpty());
    EXPECT_TRUE(references(second).isEmpty());
}

// With addresses and budgets off, a saved account keeps what it has: its address (tax numbers
// included) and its budget are not rewritten empty.
TEST_F(AccountWindowTest, AnAccountSavedWithTheFeaturesOffKeepsItsAddressAndBudget)
{
    addMaster(kRavi, MasterKind::Account, "Ravi Traders", kSundryDebtors);
    addMaster(kLathe, MasterKind::Account, "Lathe", kFixedAssets);
    db().execute("INSERT INTO MasterAddressInfo (MasterCode, S21, S3) VALUES (?, 'Mall Road', 'TIN-9')", {kRavi});
    storeBudget(kLathe, 1200);
    for (const auto& [code, name] : {std::pair{kRavi, "Ravi Traders"}, std::pair{kLathe, "Lathe"}}) {
        W window;
        Alter(window, code, QString::fromLatin1(name));
        ASSERT_TRUE(Show(window));
        Type(window.Text(W::PrintName), "Printed");
        MessageScript script;
        Save(window.Text(W::PrintName));
        EXPECT_EQ(script.texts(), QStringList{"Master Successfully Modified"});
        EXPECT_EQ(column(code, "PrintName").toString(), "Printed");
    }
    EXPECT_EQ(address(kRavi, "S3").toString(), "TIN-9");
    EXPECT_EQ(address(kRavi, "S21").toString(), "Mall Road");
    EXPECT_DOUBLE_EQ(balance(kLathe, "2007", "BUDGET", "D1").toDouble(), 1200);
}

// With addresses kept, an account moved out of the address groups keeps an empty address.
TEST_F(AccountWindowTest, AnAccountMovedOutOfTheAddressGroupsKeepsAnEmptyAddress)
{
    features().setSundryAddressDetail(true);
    addMaster(kRavi, MasterKind::Account, "Ravi Traders", kSundryDebtors);
    db().execute("INSERT INTO MasterAddressInfo (MasterCode, S21, S3) VALUES (?, 'Mall Road', 'TIN-9')", {kRavi});
    W window;
    Alter(window, kRavi, QStringLiteral("Ravi Traders"));
    ASSERT_TRUE(Show(window));
    Choose(window, W::Group, "Cash-in-hand");
    window.Text(W::OpeningBalance)->setFocus();
    MessageScript script;
    Save(window.Text(W::OpeningBalance));
    EXPECT_EQ(column(kRavi, "ParentGrp").toInt(), kCashInHand);
    EXPECT_EQ(addressRows(kRavi), 1);
    EXPECT_TRUE(address(kRavi, "S21").toString().isEmpty());
    EXPECT_TRUE(address(kRavi, "S3").toString().isEmpty());
}

// Paging to an account without an address empties the address dialog, its sales-tax code
// included; saving that account touches the first account's address not at all.
TEST_F(AccountWindowTest, PagingToAnAccountWithoutAnAddressEmptiesTheDialog)
{
    features().setSundryAddressDetail(true);
    addMaster(kRavi, MasterKind::Account, "Aaa Party", kSundryDebtors);
    addMaster(kRavindra, MasterKind::Account, "Aab Party", kSundryDebtors);
    db().execute("INSERT INTO MasterAddressInfo (MasterCode, S21, S5, S1) VALUES (?, 'Road', 'AB', '567')", {kRavi});
    W window;
    Alter(window, kRavi, QStringLiteral("Aaa Party"));
    ASSERT_TRUE(Show(window));
    EXPECT_EQ(window.AddressDialog()->Text(13)->Text(), "AB");
    QTest::keyClick(window.Text(W::Name), Qt::Key_PageDown);
    EXPECT_EQ(window.Text(W::Name)->Text(), "Aab Party");
    EXPECT_EQ(window.Code(), kRavindra);
    for (int box : {0, 8, 13})
        EXPECT_TRUE(window.AddressDialog()->Text(box)->Text().isEmpty()) << box;
    MessageScript script;
    {
        ModalDriver driver({[](QWidget* w) {
            EXPECT_TRUE(field(w, "txtSmartText_0")->Text().isEmpty());
            pressKey(w, Qt::Key_F12);
        }});
        Save(window.Text(W::Name));
    }
    EXPECT_EQ(script.texts(), QStringList{"Master Successfully Modified"});
    EXPECT_EQ(address(kRavi, "S5").toString(), "AB");
    EXPECT_EQ(address(kRavi, "S21").toString(), "Road");
    EXPECT_EQ(addressRows(kRavindra), 1);
    EXPECT_TRUE(address(kRavindra, "S5").toString().isEmpty());
}

// A delete takes the account's opening references of every year with it, its address and its
// balance rows.
TEST_F(AccountWindowTest, DeletingAnAccountRemovesItsReferencesOfEveryYear)
{
    addMaster(kRavi, MasterKind::Account, "Ravi Traders", kSundryDebtors);
    opening(kRavi, MasterKind::Account, "2007", -600);
    db().execute("INSERT INTO MasterAddressInfo (MasterCode, S21) VALUES (?, 'Road')", {kRavi});
    storeReference(kRavi, 2006, "B-06", -100);
    storeReference(kRavi, 2007, "B-07", -600);
    W window;
    Alter(window, kRavi, QStringLiteral("Ravi Traders"));
    ASSERT_TRUE(Show(window));
    MessageScript script({0});
    EXPECT_TRUE(window.DeleteRecord());
    EXPECT_EQ(script.texts(), QStringList({"Are You Want Delete\r\nThis Master ???", "Master Successfully Deleted"}));
    EXPECT_EQ(column(kRavi, "Name"), QVariant());
    EXPECT_TRUE(references(kRavi).isEmpty());
    EXPECT_EQ(addressRows(kRavi), 0);
    EXPECT_FALSE(balance(kRavi, "2007", "OPBAL", "D1").isValid());
    EXPECT_EQ(modGloble::SavedMasterMode(), 3);
    EXPECT_EQ(modGloble::SavedMasterName(), " ");
}

// F3 in an account pick field of another window opens this window to create the account, which
// the field then chooses.
TEST_F(AccountWindowTest, F3InAnAccountPickFieldCreatesTheAccount)
{
    frmMasterTransType window;
    window.setFormType(1);
    ASSERT_TRUE(Show(window));
    QString caption;
    MessageScript script;
    {
        ModalDriver driver({[&caption](QWidget* w) {
            caption = w->windowTitle();
            type(w, "txtSmartText_0", QStringLiteral("Export Sales"));
            chooseIn(w, W::Group, QStringLiteral("Sales Account"));
            pressKey(w, Qt::Key_F12);
        }});
        window.Combo(frmMasterTransType::AccountCombo)->setFocus();
        QTest::keyClick(window.Combo(frmMasterTransType::AccountCombo), Qt::Key_F3);
    }
    EXPECT_EQ(caption, "Account Master - Add");
    EXPECT_EQ(script.texts(), QStringList{"Master Successfully Created"});
    EXPECT_NE(created("Export Sales"), 0);
    EXPECT_EQ(modEntryFunction::DataCombo_Get(*window.Combo(frmMasterTransType::AccountCombo),
                                              *window.List(frmMasterTransType::AccountCombo)),
              "Export Sales");
}
