/*
 * Drives the account master window from the menus and checks the messages shown and the database
 * rows left behind. A test queues answers in a MessageScript, gives a ModalDriver one step for
 * each modal window, and then triggers the menu, which returns when those windows have closed.
 * Steps run in the order the windows open: a dialog raised by F12 gets its step while the account
 * step is still inside that key press. The two company settings made in SetUp decide which dialogs
 * a save can raise.
 */
#include "MainWindowFixture.h"

#include "SmartTextBox.h"
#include "clsConfigFeatureAccount.h"
#include "clsTransRefDetail.h"
#include "clsWindowOpener.h"
#include "frmMasterAccountAdd.h"
#include "frmMasterAccountAddress.h"
#include "frmTransBillByBill.h"
#include "modMenuAdministration.h"

#include <QPushButton>

namespace {

using B = frmTransBillByBill;

// A company open with its super user logged in, keeping party addresses and bill-by-bill
// balances.
class AccountMenuTest : public OpenCompanyTest
{
protected:
    // The base class goes first, since the settings are made on the company it opens. With both
    // on, saving a party can raise the bill window and then the address dialog; a test that
    // switches one off has no step for that dialog.
    void SetUp() override
    {
        OpenCompanyTest::SetUp();
        company->ConfigAccount()->setSundryAddressDetail(true);
        company->ConfigAccount()->setBillByBill(true);
    }
    // Gives 0 when no account has the name, as an absent value converts to 0, so the tests read 0
    // as not created or already deleted.
    qint32 codeOf(const char* name) const
    {
        return db().scalar("SELECT Code FROM Master WHERE MasterType = 2 AND Name = ?", {QString::fromLatin1(name)}).toInt();
    }
    // Table and column go into the text because a bound parameter can stand only for a value; the
    // code itself is bound.
    qint64 rows(const char* table, const char* column, qint32 code) const
    {
        return db().scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(table, column), {code}).toLongLong();
    }
};

// Fills one row of the bill grid cell by cell, without key presses. The cast is not checked at run
// time, so the dialog has to be the bill window. The method is written twice, as the text for 3
// and as the code 3, and the two must agree. An amount of 400 is written as 400.00.
void Bill(QWidget* dialog, int row, const QString& name, double amount)
{
    VSFlexGrid& g = static_cast<B*>(dialog)->Grid();
    g.setTextMatrix(row, B::ColMethod, clsTransRefDetail::MethodText(3));
    g.setTextMatrix(row, B::ColName, name);
    g.setTextMatrix(row, B::ColDueDate, QStringLiteral("01-04-2026"));
    g.setTextMatrix(row, B::ColAmount, QString::number(amount, 'f', 2));
    g.setTextMatrix(row, B::ColSide, QStringLiteral("Dr"));
    g.setTextMatrix(row, B::ColLine, QStringLiteral("1"));
    g.setTextMatrix(row, B::ColMethodCode, QStringLiteral("3"));
}

} // namespace

// Administration > Masters > Account > Add: a party with its address and two opening bills;
// opened again by name it shows them, Page Down moves to the next account and back, and
// Delete removes the account with everything it kept.
TEST_F(AccountMenuTest, APartyIsCreatedAlteredPagedAndDeletedWithItsAddressAndBills)
{
    // The success notice.
    MessageScript script({0});
    {
        ModalDriver driver({[](QWidget* w) {
                                EXPECT_EQ(w->windowTitle(), "Account Master - Add");
                                type(w, "txtSmartText_0", QStringLiteral("Delhi Traders"));
                                chooseIn(w, frmMasterAccountAdd::Group, QStringLiteral("Sundry Debtors"));
                                // Equals the two bills that the second step enters: 400 + 200 =
                                // 600.
                                type(w, "txtSmartText_4", QStringLiteral("600"));
                                type(w, "txtSmartText_12", QStringLiteral("y"));
                                // This key press returns only after the bill step and the address
                                // step have run, so the lines below see the window after the save.
                                pressKey(w, Qt::Key_F12);
                                // Saved: the window waits for the next account.
                                EXPECT_TRUE(field(w, "txtSmartText_0")->Text().isEmpty());
                                field(w, "txtSmartText_0")->setFocus();
                                pressEscTwice(w);
                            },
                            [](QWidget* w) {
                                EXPECT_EQ(w->objectName(), "frmTransBillByBill");
                                Bill(w, 1, QStringLiteral("INV-1"), 400);
                                Bill(w, 2, QStringLiteral("INV-2"), 200);
                                pressKey(w, Qt::Key_F12);
                            },
                            [](QWidget* w) {
                                EXPECT_EQ(w->windowTitle(), "Party Address Information");
                                type(w, "txtSmartText_0", QStringLiteral("12 Mall Road"));
                                // Typed in small letters and expected back in capitals, from the
                                // table and from the reopened dialog.
                                type(w, "txtSmartText_10", QStringLiteral("tin-77"));
                                pressKey(w, Qt::Key_F12);
                            }});
        modMenuBar::Click(QStringLiteral("mnuAdminMasterAccount"), 1, main.get());
    }
    EXPECT_EQ(shown(script), QStringList({"Master Successfully Created"}));
    const qint32 delhi = codeOf("Delhi Traders");
    ASSERT_NE(delhi, 0);
    EXPECT_EQ(db().scalar("SELECT S3 FROM MasterAddressInfo WHERE MasterCode = ?", {delhi}).toString(), "TIN-77");
    EXPECT_EQ(rows("Trans3", "MasterCode1", delhi), 2);
    EXPECT_EQ(db().scalar("SELECT MIN(VchCode) FROM Trans3 WHERE MasterCode1 = ?", {delhi}).toInt(), -2026);

    // Opened by name, as the master list does.
    QVariantMap properties{{QStringLiteral("Code"), delhi}, {QStringLiteral("Name1"), QStringLiteral("Delhi Traders")}};
    // The first 0 answers the delete question and lets the deletion go on; the second closes the
    // notice.
    MessageScript answers({0, 0});
    {
        ModalDriver driver({[](QWidget* w) {
            auto& window = *static_cast<frmMasterAccountAdd*>(w);
            EXPECT_EQ(w->windowTitle(), "Account Master - Modify");
            EXPECT_EQ(window.Text(frmMasterAccountAdd::OpeningBalance)->Text(), "600.00");
            EXPECT_EQ(window.Text(frmMasterAccountAdd::DrCr)->Text(), "Debit");
            EXPECT_EQ(window.Text(frmMasterAccountAdd::BillByBill)->Text(), "Yes");
            EXPECT_EQ(window.AddressDialog()->Text(0)->Text(), "12 Mall Road");
            EXPECT_EQ(window.BillDialog()->Grid().TextMatrix(1, B::ColName), "INV-1");
            EXPECT_EQ(window.BillDialog()->Grid().TextMatrix(2, B::ColName), "INV-2");
            // The next account's name depends on the company's other masters, so only a change is
            // checked. The empty bill grid shows that paging refreshes the bill dialog too, not
            // just the main fields.
            pressKey(w, Qt::Key_PageDown);
            EXPECT_NE(window.Text(frmMasterAccountAdd::Name)->Text(), "Delhi Traders");
            EXPECT_TRUE(window.BillDialog()->Grid().TextMatrix(1, B::ColName).isEmpty());
            pressKey(w, Qt::Key_PageUp);
            EXPECT_EQ(window.Text(frmMasterAccountAdd::Name)->Text(), "Delhi Traders");
            EXPECT_EQ(window.AddressDialog()->Text(10)->Text(), "TIN-77");
            // Deletes the account on show, so Page Up must have brought Delhi Traders back first.
            w->findChild<QPushButton*>(QStringLiteral("cmdSmartButton_1"))->click();
        }});
        EXPECT_TRUE(clsWindowOpener::Open(QStringLiteral("frmMasterAccountAdd"), properties, main.get()));
    }
    EXPECT_EQ(shown(answers), QStringList({"Are You Want Delete\r\nThis Master ???", "Master Successfully Deleted"}));
    EXPECT_EQ(modGloble::SavedMasterMode(), 3);
    EXPECT_EQ(codeOf("Delhi Traders"), 0);
    // The code read before the deletion is still needed here: the name no longer leads to it.
    EXPECT_EQ(rows("Trans3", "MasterCode1", delhi), 0);
    EXPECT_EQ(rows("MasterAddressInfo", "MasterCode", delhi), 0);
    EXPECT_EQ(rows("Trans21", "MasterCode", delhi), 0);
}

// Account Info > Ledgers > Create of the keyboard menus opens the account window.
TEST_F(AccountMenuTest, TheKeyboardMenusCreateALedger)
{
    MessageScript script;
    QString caption;
    {
        ModalDriver driver({[&caption](QWidget* w) {
            caption = w->windowTitle();
            field(w, "txtSmartText_0")->setFocus();
            pressEscTwice(w);
        }});
        // The first argument is the navigator that takes the key. A and then L must leave
        // navigator 5 current before C is sent to it, hence the ASSERT.
        key(1, Qt::Key_A);
        key(2, Qt::Key_L);
        ASSERT_EQ(main->CurrentNavigator(), 5);
        key(5, Qt::Key_C);
    }
    EXPECT_EQ(caption, "Account Master - Add");
}

// A new account saved with F12 in its opening balance: the window waits for the next account
// with the balance empty, not "0.00".
TEST_F(AccountMenuTest, TheNextNewAccountStartsWithAnEmptyOpeningBalance)
{
    // Without the address dialog, and with the account's own bill switch untouched, F12 raises no
    // further window and one step is enough.
    company->ConfigAccount()->setSundryAddressDetail(false);
    MessageScript script({0});
    // A start value that cannot pass: if the step never ran, an empty string would look like the
    // expected result.
    QString balance = QStringLiteral("unread");
    {
        ModalDriver driver({[&balance](QWidget* w) {
            type(w, "txtSmartText_0", QStringLiteral("Kapoor Suppliers"));
            chooseIn(w, frmMasterAccountAdd::Group, QStringLiteral("Sundry Creditors"));
            type(w, "txtSmartText_4", QStringLiteral("250"));
            pressKey(w, Qt::Key_F12);
            balance = field(w, "txtSmartText_4")->Text();
            pressEscTwice(w);
        }});
        modMenuBar::Click(QStringLiteral("mnuAdminMasterAccount"), 1, main.get());
    }
    EXPECT_EQ(shown(script), QStringList({"Master Successfully Created"}));
    EXPECT_NE(codeOf("Kapoor Suppliers"), 0);
    EXPECT_EQ(balance, QString());
}

// The address dialog shown by the save and closed by its close box answers as Ok does: the
// account is saved with the address typed.
TEST_F(AccountMenuTest, TheAddressDialogsCloseBoxGoesOnWithTheSave)
{
    company->ConfigAccount()->setBillByBill(false);
    MessageScript script({0});
    {
        ModalDriver driver({[](QWidget* w) {
                                type(w, "txtSmartText_0", QStringLiteral("Delhi Traders"));
                                chooseIn(w, frmMasterAccountAdd::Group, QStringLiteral("Sundry Debtors"));
                                // The address step runs inside this key press; afterwards the
                                // account window is open for the next account and has to be left
                                // separately.
                                pressKey(w, Qt::Key_F12);
                                field(w, "txtSmartText_0")->setFocus();
                                pressEscTwice(w);
                            },
                            [](QWidget* w) {
                                EXPECT_EQ(w->windowTitle(), "Party Address Information");
                                type(w, "txtSmartText_0", QStringLiteral("12 Mall Road"));
                                w->close();
                            }});
        modMenuBar::Click(QStringLiteral("mnuAdminMasterAccount"), 1, main.get());
    }
    EXPECT_EQ(shown(script), QStringList({"Master Successfully Created"}));
    const qint32 delhi = codeOf("Delhi Traders");
    ASSERT_NE(delhi, 0);
    // Field 0 of the dialog is stored in S21, while field 10 went to S3 in the first test.
    EXPECT_EQ(db().scalar("SELECT S21 FROM MasterAddressInfo WHERE MasterCode = ?", {delhi}).toString(),
              "12 Mall Road");
}

// A party kept bill by bill, saved from the keyboard menus: the next new account starts with
// the switch at No, its credit days at 0 and no limit, as the window first showed them.
TEST_F(AccountMenuTest, NothingOfTheSavedAccountIsCarriedToTheNextNewOne)
{
    MessageScript script({0});
    QStringList next;
    {
        ModalDriver driver({[&next](QWidget* w) {
                                auto& window = *static_cast<frmMasterAccountAdd*>(w);
                                type(w, "txtSmartText_0", QStringLiteral("Kiran Stores"));
                                chooseIn(w, frmMasterAccountAdd::Group, QStringLiteral("Sundry Debtors"));
                                // No opening balance is typed, and in spite of the Yes no bill
                                // step is queued: the save goes straight to the address dialog.
                                // The first test, with 600, gets both.
                                type(w, "txtSmartText_12", QStringLiteral("y"));
                                EXPECT_EQ(window.Text(frmMasterAccountAdd::BillByBill)->Text(), "Yes");
                                type(w, "txtSmartText_8", QStringLiteral("30"));
                                pressKey(w, Qt::Key_F12);
                                // Read after F12 has returned, when the fields belong to the next
                                // account. The order matches the expected No, 0, 0.00.
                                for (int index : {frmMasterAccountAdd::BillByBill, frmMasterAccountAdd::CreditPurcDays,
                                                  frmMasterAccountAdd::CreditLimit})
                                    next << window.Text(index)->Text();
                                field(w, "txtSmartText_0")->setFocus();
                                pressEscTwice(w);
                            },
                            [](QWidget* w) {
                                EXPECT_EQ(w->windowTitle(), "Party Address Information");
                                pressKey(w, Qt::Key_F12);
                            }});
        key(1, Qt::Key_A);
        key(2, Qt::Key_L);
        key(5, Qt::Key_C);
    }
    EXPECT_EQ(shown(script), QStringList({"Master Successfully Created"}));
    EXPECT_EQ(next, QStringList({"No", "0", "0.00"}));
    // The saved row keeps the 30 days and the switch, so the reset touched the window's fields and
    // not the record.
    EXPECT_EQ(db().scalar("SELECT CM2 FROM Master WHERE Code = ?", {codeOf("Kiran Stores")}).toInt(), 30);
    EXPECT_NE(db().scalar("SELECT B2 FROM Master WHERE Code = ?", {codeOf("Kiran Stores")}).toInt(), 0);
}
