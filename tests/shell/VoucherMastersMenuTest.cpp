/*
 * Walks a new company's keyboard menus to create an account, a bill sundry and a sales type, then
 * reads the stored Master rows back to check how they refer to one another. The account window is
 * opened from within the sundry window, so the account is saved first and its code goes into the
 * sundry. The sales type comes last because it names the sundry as its tax. Answers to the message
 * boxes are queued ahead of the windows that raise them.
 */
#include "MainWindowFixture.h"

#include "MasterKind.h"
#include "NewCompanyCodes.h"
#include "clsMaster.h"
#include "frmMasterAccountAdd.h"
#include "db/dbConnection.h"
#include "support/NewCompanyCodes.h"
#include "support/WindowsOpened.h"

namespace {

// Accounts, sundries and sales types share the Master table, so what a column holds depends on the
// kind of row: CM1 is an account in the sundry checked below and a form in the sales type.
QVariant MasterColumn(qint32 code, const char* column)
{
    return MasterObject().GetCustomFieldValue(QStringLiteral("Master"), QString::fromLatin1(column),
                                              clsMaster::Conditions{{QStringLiteral("Code"), code}});
}

constexpr int kIndirectExpenses = 9;

} // namespace

// From the keyboard menus of a new company: Account Info > Bill Sundry > Create stores a
// sundry posting to an expense account made on the spot with F3, and Sales Type > Create a
// type issuing form C with that sundry as its tax.
TEST_F(MainWindowTest, ABillSundryAndASalesTypeCreatedFromTheAccountInfoMenu)
{
    MessageScript answers;
    answers.answer({0, 0});
    createCompany();
    openCompany();

    WindowsOpened accounts({QStringLiteral("frmMasterAccountAdd")});
    // The callback does nothing with the account window, which is left to the second driver step;
    // the watcher serves to count how often it was opened.
    accounts.whenShown = [](WindowsOpened::Opened&) { return false; };

    // The notices of the account's save and of the sundry's save.
    answers.answer({0, 0});
    {
        ModalDriver driver({[](QWidget* w) {
            ASSERT_EQ(w->objectName(), QStringLiteral("frmMasterBillSundry"));
            EXPECT_EQ(w->windowTitle(), QStringLiteral("Bill Sundry Master - Add"));
            type(w, "txtSmartText_0", QStringLiteral("Freight"));
            pressKey(w, Qt::Key_Return);
            SmartTextBox* sale = field(w, "txtSmartCombo_12");
            sale->setFocus();
            // Returns after the account window has saved on F12 and closed. This field then holds
            // the new account without a choice being made, while field 15 has to be given it by
            // name.
            QTest::keyClick(sale, Qt::Key_F3);
            chooseIn(w, 15, QStringLiteral("Freight Inward"));
            type(w, "txtSmartText_4", QStringLiteral("150"));
            pressKey(w, Qt::Key_F12);
            pressEscTwice(w);
        },
                            // F3 in the sale account: the account made on the spot, under the indirect expenses.
                            [](QWidget* w) {
                                ASSERT_EQ(w->objectName(), QStringLiteral("frmMasterAccountAdd"));
                                type(w, "txtSmartText_0", QStringLiteral("Freight Inward"));
                                chooseIn(w, frmMasterAccountAdd::Group, QStringLiteral("Expenses (Indirect/Admn.)"));
                                pressKey(w, Qt::Key_F12);
                            }});
        // The first argument is the number of the navigator that gets the key: 1 leads to Account
        // Info, 2 to Bill Sundry and 8 to Create.
        key(1, Qt::Key_A);
        key(2, Qt::Key_B);
        key(8, Qt::Key_C);
    }
    ASSERT_EQ(accounts.opened.size(), 1u);
    const qint32 account = MasterObject().GetMasterCode(MasterKind::Account, QStringLiteral("Freight Inward"));
    EXPECT_EQ(MasterColumn(account, "ParentGrp").toInt(), kIndirectExpenses);
    const qint32 freight = MasterObject().GetMasterCode(MasterKind::BillSundry, QStringLiteral("Freight"));
    // A code of 0 means the name was not found, and comparing columns with it would prove nothing.
    ASSERT_NE(freight, 0);
    ASSERT_NE(account, 0);
    EXPECT_EQ(MasterColumn(freight, "CM3").toInt(), account);
    EXPECT_EQ(MasterColumn(freight, "CM4").toInt(), account);
    EXPECT_EQ(MasterColumn(freight, "CM1").toInt(), account);
    EXPECT_EQ(MasterColumn(freight, "S2").toString(), QStringLiteral("A"));
    EXPECT_DOUBLE_EQ(MasterColumn(freight, "D1").toDouble(), 150.0);
    // The print name was not typed in the window; it follows the name.
    EXPECT_EQ(MasterColumn(freight, "PrintName").toString(), QStringLiteral("Freight"));
    // The menu with Create is still current after the window has closed, which is why the way to
    // Sales Type begins with Escape in navigator 8.
    EXPECT_EQ(main->CurrentNavigator(), 8);

    answers.answer({0});
    {
        ModalDriver driver({[](QWidget* w) {
            ASSERT_EQ(w->objectName(), QStringLiteral("frmMasterTransType"));
            EXPECT_EQ(w->windowTitle(), QStringLiteral("Sale Type Master - Add"));
            type(w, "txtSmartText_0", QStringLiteral("CST/C-Form"));
            pressKey(w, Qt::Key_Return);
            chooseIn(w, 16, QStringLiteral("Sales"));
            type(w, "txtSmartText_2", QStringLiteral("y"));
            chooseIn(w, 0, QStringLiteral("C"));
            chooseIn(w, 2, QStringLiteral("Freight"));
            pressKey(w, Qt::Key_F12);
            pressEscTwice(w);
        }});
        key(8, Qt::Key_Escape);
        key(2, Qt::Key_S);
        // Checked before C is pressed, so that Create is known to belong to the sales types and
        // not to the bill sundries.
        EXPECT_EQ(nav(8)->NavigatorHead(), QStringLiteral("Sales Type"));
        key(8, Qt::Key_C);
    }
    const qint32 type = MasterObject().GetMasterCode(MasterKind::SaleType, QStringLiteral("CST/C-Form"));
    ASSERT_NE(type, 0);
    EXPECT_EQ(MasterColumn(type, "CM1").toInt(), kFormC);
    EXPECT_EQ(MasterColumn(type, "CM2").toInt(), 0);
    EXPECT_EQ(MasterColumn(type, "CM3").toInt(), freight);
    // One notice each for the account, the sundry and the sales type. The queued answers, 2 + 2 +
    // 1, must all have been used by then.
    EXPECT_EQ(shown(answers).count(QStringLiteral("Master Successfully Created")), 3);
    EXPECT_EQ(answers.unusedAnswers(), 0u);
    key(8, Qt::Key_Escape);
    key(2, Qt::Key_Escape);
}
