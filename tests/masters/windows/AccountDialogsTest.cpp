/*
 * Drives the party address dialog and the monthly budget, target and stock dialog with key, mouse
 * and close events, and checks what they show, store and hand back. The fixture puts two accounts
 * and one address row into the database. A test then shows a dialog directly, or has
 * clsWindowOpener open it by name while a ModalDriver plays the user. Results are read from the
 * MasterAddressInfo row, from the messages a MessageScript gathers, and from the saved name and
 * mode shared through modGloble. A new showing clears that shared name, so a dialog's answer has
 * to be read before the next one is shown.
 */
#include "MasterWindowsFixture.h"

#include "clsUserMaster.h"
#include "frmMasterAccountAddress.h"
#include "frmMasterBudgetTarget.h"
#include "modPassword.h"

#include <QApplication>
#include <QCloseEvent>
#include <QtTest/qtestspontaneevent.h>

namespace {

using WindowKeys::Show;
using WindowKeys::Type;

// Ravi gets an address row in SetUp and Sharma gets none, so the first account leads a save to an
// update and the second to an insert.
constexpr qint32 kRaviAccount = 900, kSharma = 901;

// The close box of the window frame: a close that comes from the window system.
void CloseBox(QWidget& window)
{
    QCloseEvent close;
    // QApplication::sendEvent would reset the spontaneous flag, and the close would then look like
    // one made by the program's own close().
    QSpontaneKeyEvent::setSpontaneous(&close);
    // As QTest sends its spontaneous events: straight to notify, which keeps the flag.
    qApp->notify(&window, &close);
    // Lets events posted during the close run before the caller looks at the window's visibility.
    QApplication::processEvents();
}

// Esc in one field, a click into another, Esc there: still open; Esc there again hides it.
void EscClickEscEsc(QWidget& window, SmartTextBox* first, SmartTextBox* second)
{
    first->setFocus();
    QTest::keyClick(first, Qt::Key_Escape);
    QTest::mouseClick(second, Qt::LeftButton);
    // The second Esc counts as a first one only if the click really moved the focus. A failed
    // ASSERT leaves this helper alone; the calling test goes on.
    ASSERT_TRUE(second->hasFocus());
    QTest::keyClick(second, Qt::Key_Escape);
    EXPECT_TRUE(window.isVisible());
    QTest::keyClick(second, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
}

// Adds the two accounts and short ways to read an address column, to set the dialog up as the
// address book does, and to read the twelve months as numbers.
class AccountDialogsTest : public MasterWindowsTest
{
protected:
    void SetUp() override
    {
        MasterWindowsTest::SetUp();
        addMaster(kRaviAccount, 2, "Ravi Traders", kSundryDebtors);
        addMaster(kSharma, 2, "Sharma & Sons", kSundryDebtors);
        // S5 is given four characters on purpose: its box shows three, so a save changes this
        // column even when nobody touches the box.
        db().execute("INSERT INTO MasterAddressInfo (MasterCode, S21, S24, S1, S5, S13) "
                     "VALUES (?, '12 Mall Road', 'Jaipur', '567', 'ABCD', 'old@x.in')",
                     {kRaviAccount});
    }
    // The column name is pasted into the SQL because a bound parameter cannot stand for a column;
    // pass a literal name. The account code is bound.
    QVariant address(qint32 code, const char* column) const
    {
        return db().scalar(QStringLiteral("SELECT %1 FROM MasterAddressInfo WHERE MasterCode = ?").arg(column), {code});
    }
    // Counts the rows of all accounts, so tests compare it with a count taken beforehand instead
    // of a fixed number.
    qint64 addressRows() const { return count("SELECT COUNT(*) FROM MasterAddressInfo"); }
    // Sets the same three properties that the opener is given by name in the first test. Without
    // them the dialog acts as the account window's pane and writes no row.
    static void Book(frmMasterAccountAddress& dialog, qint32 code, const QString& name)
    {
        dialog.setCode(code);
        dialog.setName1(name);
        dialog.setSubForm(true);
    }
    // The months' amounts (the focused field shows its bare number, the others the display form).
    static QList<double> Months(const frmMasterBudgetTarget& dialog)
    {
        // The list starts at 0 with January, so April, Amount(4), is at index 3. Amount(0) is the
        // annual amount and is left out.
        QList<double> months;
        for (int month = 1; month <= 12; ++month)
            months << modEntryFunction::Get(*dialog.Amount(month)).toDouble();
        return months;
    }
};

} // namespace

// The address book's use: the account's row is shown and Ok saves it, the name and mode 2
// going back to the book.
TEST_F(AccountDialogsTest, FromTheAddressBookOkSavesTheRowAndHandsBackTheName)
{
    MessageScript script;
    QVariantMap properties{{QStringLiteral("Code"), kRaviAccount},
                           {QStringLiteral("Name1"), QStringLiteral("Ravi Traders")},
                           {QStringLiteral("SubForm"), true}};
    {
        // The driver has to exist before Open is called, because Open returns only after the
        // dialog is closed; these steps run in between.
        ModalDriver driver({[](QWidget* w) {
            EXPECT_EQ(w->windowTitle(), "Party Address Information");
            EXPECT_TRUE(field(w, "txtSmartText_0")->hasFocus());
            EXPECT_EQ(field(w, "txtSmartText_0")->Text(), "12 Mall Road");
            EXPECT_EQ(field(w, "txtSmartText_3")->Text(), "Jaipur");
            // A stored sales-tax code of four characters shows cut to three.
            EXPECT_EQ(field(w, "txtSmartText_13")->Text(), "ABC");
            Type(field(w, "txtSmartText_9"), "cst/99");
            EXPECT_EQ(field(w, "txtSmartText_9")->Text(), "CST/99");
            // The e-mail box keeps its text and takes the keys at the caret, as typed.
            Type(field(w, "txtSmartText_6"), "Ravi.");
            EXPECT_EQ(field(w, "txtSmartText_6")->Text(), "Ravi.old@x.in");
            // Another box: the first key replaces the text.
            Type(field(w, "txtSmartText_7"), "  Mr Ravi  ");
            // F12 comes last: it saves and closes the dialog, so the boxes must be filled and
            // checked before it.
            pressKey(w, Qt::Key_F12);
        }});
        EXPECT_TRUE(clsWindowOpener::Open(QStringLiteral("frmMasterAccountAddress"), properties, nullptr));
    }
    EXPECT_EQ(script.texts(), QStringList{"Master Successfully Modified"});
    EXPECT_EQ(script.shown()[0].icon, clsInformation::IconInformation);
    EXPECT_EQ(modGloble::SavedMasterName(), "Ravi Traders");
    EXPECT_EQ(modGloble::SavedMasterMode(), 2);
    // Box numbers are not column numbers: box 9 is stored in S2, box 6 in S13, box 7 in S14, box
    // 13 in S5 and box 0 in S21.
    EXPECT_EQ(address(kRaviAccount, "S2").toString(), "CST/99");
    EXPECT_EQ(address(kRaviAccount, "S13").toString(), "Ravi.old@x.in");
    // Typed with two blanks on either side, stored without them.
    EXPECT_EQ(address(kRaviAccount, "S14").toString(), "Mr Ravi");
    // The cut shown in the box is also what gets saved: the stored ABCD becomes ABC although the
    // box was not edited.
    EXPECT_EQ(address(kRaviAccount, "S5").toString(), "ABC");
    EXPECT_EQ(address(kRaviAccount, "S21").toString(), "12 Mall Road");
    EXPECT_EQ(address(kRaviAccount, "S1").toString(), "567");
}

TEST_F(AccountDialogsTest, SavingFromTheAddressBookAsksTheModifyPassword)
{
    // The company keeps the hash, while the prompt further down is given the plain word.
    company->UserMaster().setModifyPassword(HashPassword(QStringLiteral("secret")));
    frmMasterAccountAddress dialog;
    Book(dialog, kRaviAccount, QStringLiteral("Ravi Traders"));
    ASSERT_TRUE(Show(dialog));
    Type(dialog.Text(4), "2345678");
    MessageScript script;
    {
        ModalDriver driver({[](QWidget* prompt) {
            EXPECT_EQ(prompt->objectName(), "frmUserPassword");
            type(prompt, "txtSmartText_0", QStringLiteral("wrong"));
            pressKey(prompt, Qt::Key_Return);
        }});
        // A wrong password makes MainCommand return false before anything is written: no message,
        // S11 still empty, the dialog open with its text.
        EXPECT_FALSE(dialog.MainCommand());
    }
    EXPECT_TRUE(script.shown().empty());
    EXPECT_TRUE(address(kRaviAccount, "S11").toString().isEmpty());
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.Text(4)->Text(), "2345678");
    {
        ModalDriver driver({[](QWidget* prompt) {
            type(prompt, "txtSmartText_0", QStringLiteral("secret"));
            pressKey(prompt, Qt::Key_Return);
        }});
        // Nothing is typed again in the dialog; the number kept from the refused try is what this
        // save stores.
        EXPECT_TRUE(dialog.MainCommand());
    }
    EXPECT_EQ(address(kRaviAccount, "S11").toString(), "2345678");
    EXPECT_EQ(script.texts(), QStringList{"Master Successfully Modified"});
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(AccountDialogsTest, AnAccountWithoutARowGetsOneOnOk)
{
    const qint64 before = addressRows();
    frmMasterAccountAddress dialog;
    Book(dialog, kSharma, QStringLiteral("Sharma & Sons"));
    ASSERT_TRUE(Show(dialog));
    EXPECT_TRUE(dialog.Text(0)->Text().isEmpty());
    Type(dialog.Text(0), "Plot 4");
    MessageScript script;
    QTest::keyClick(dialog.Text(0), Qt::Key_F12);
    EXPECT_EQ(script.texts(), QStringList{"Master Successfully Modified"});
    // One row more shows an insert, although the message speaks of a modified master as it does
    // for an update.
    EXPECT_EQ(addressRows(), before + 1);
    EXPECT_EQ(address(kSharma, "S21").toString(), "Plot 4");
    EXPECT_EQ(modGloble::SavedMasterName(), "Sharma & Sons");
}

// The account window's use: no Code, so Ok only hides; the boxes keep their texts. Esc twice
// in one box answers "ESC", the close box "".
TEST_F(AccountDialogsTest, AsTheAccountWindowsPaneItOnlyHides)
{
    const qint64 before = addressRows();
    frmMasterAccountAddress dialog;
    dialog.Text(0)->setText(QStringLiteral("Shop 7"));
    // A stale value, so that the empty name after Show can only come from the showing itself.
    modGloble::setSavedMasterName(QStringLiteral("left over"));
    ASSERT_TRUE(Show(dialog));
    EXPECT_TRUE(modGloble::SavedMasterName().isEmpty());
    Type(dialog.Text(3), "Ajmer");
    QTest::keyClick(dialog.Text(3), Qt::Key_F12);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(modGloble::SavedMasterName().isEmpty());
    EXPECT_EQ(dialog.Text(0)->Text(), "Shop 7");
    EXPECT_EQ(dialog.Text(3)->Text(), "Ajmer");
    // Without a Code the texts stay in the boxes for the account window, and Ok adds no address
    // row.
    EXPECT_EQ(addressRows(), before);

    ASSERT_TRUE(Show(dialog));
    EscClickEscEsc(dialog, dialog.Text(4), dialog.Text(5));
    EXPECT_EQ(modGloble::SavedMasterName(), "ESC");
    EXPECT_EQ(dialog.Text(3)->Text(), "Ajmer");

    ASSERT_TRUE(Show(dialog));
    // The ESC of the previous showing is gone here, so the empty name after the close box is not
    // mixed up with it.
    EXPECT_TRUE(modGloble::SavedMasterName().isEmpty());
    CloseBox(dialog);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(modGloble::SavedMasterName().isEmpty());
    EXPECT_EQ(addressRows(), before);
}

TEST_F(AccountDialogsTest, TheAnnualAmountIsSpreadOverTheMonthsStillAtZero)
{
    // The share is the annual amount divided by 12 and rounded to two decimals: 1000 / 12 gives
    // 83.33. A month already filled does not change it: with April at 500, 1200 still gives the
    // others 100, not (1200 - 500) / 11 = 63.64.
    const struct
    {
        const char* annual;
        double april; // preset
        double share;
        const char* mayShown;
    } cases[] = {
        {"1200", 0, 100, "100.00"},
        {"1000", 0, 83.33, "83.33"},
        {"1200", 500, 100, "100.00"},
        {"0", 0, 0, "0.00"},
    };
    for (const auto& c : cases) {
        // A new dialog for each case, because the fields keep their amounts between showings and
        // filled months would take no share.
        frmMasterBudgetTarget dialog;
        dialog.setFormType(QStringLiteral("BUDGET"));
        if (c.april != 0)
            modEntryFunction::Let(*dialog.Amount(4), c.april);
        ASSERT_TRUE(Show(dialog));
        QList<double> expected(12, 0.0);
        expected[3] = c.april;
        EXPECT_EQ(Months(dialog), expected);
        Type(dialog.Amount(0), QString::fromLatin1(c.annual));
        QTest::keyClick(dialog.Amount(0), Qt::Key_Return);
        // Enter in the annual field spreads the amount and goes on to April, the first month in
        // the dialog's order.
        EXPECT_TRUE(dialog.Amount(4)->hasFocus());
        expected.fill(c.share);
        expected[3] = c.april != 0 ? c.april : c.share;
        // The lists are compared exactly, so a month holding 83.3333 instead of the rounded 83.33
        // would fail.
        EXPECT_EQ(Months(dialog), expected) << c.annual;
        // May is read because April now has the focus and would show its bare number instead of
        // the display form.
        EXPECT_EQ(dialog.Amount(5)->Text(), c.mayShown);
    }
    // Twelve shares of 83.33 stay 999.96; a later annual amount leaves filled months alone.
    frmMasterBudgetTarget dialog;
    dialog.setFormType(QStringLiteral("TARGET"));
    ASSERT_TRUE(Show(dialog));
    Type(dialog.Amount(0), "1000");
    QTest::keyClick(dialog.Amount(0), Qt::Key_Return);
    double total = 0;
    for (int month = 1; month <= 12; ++month)
        total += modEntryFunction::Get(*dialog.Amount(month)).toDouble();
    // 12 x 83.33 = 999.96: the missing 0.04 is not added to any month, and the annual field keeps
    // 1,000.00. The tolerance covers the rounding of twelve double additions.
    EXPECT_NEAR(total, 999.96, 1e-9);
    EXPECT_EQ(dialog.Amount(0)->Text(), "1,000.00");
    Type(dialog.Amount(0), "2400");
    QTest::keyClick(dialog.Amount(0), Qt::Key_Return);
    // 2400 would give shares of 200, but no month is at zero any more, so all stay at 83.33.
    EXPECT_EQ(Months(dialog), QList<double>(12, 83.33));
}

TEST_F(AccountDialogsTest, EachFormHasItsCaptionsAndTheStockFormNoAnnualRow)
{
    // The form types are given in lower and mixed case, while other tests use capitals; the dialog
    // has to accept them all.
    const struct
    {
        const char* formType;
        const char* title;
        const char* heading;
        const char* annualLabel;
    } cases[] = {
        {"budget", "Define Budget - Cash", "Define Budget", "Annual Budget"},
        {"Target", "Define Target - Cash", "Define Target", "Annual Target"},
    };
    for (const auto& c : cases) {
        frmMasterBudgetTarget dialog;
        dialog.setFormType(QString::fromLatin1(c.formType));
        dialog.setAccountName(QStringLiteral("Cash"));
        ASSERT_TRUE(Show(dialog));
        EXPECT_EQ(dialog.windowTitle(), c.title);
        EXPECT_EQ(dialog.Label(51)->text(), c.heading);
        EXPECT_EQ(dialog.Label(0)->text(), c.annualLabel);
        EXPECT_TRUE(dialog.Amount(0)->isVisible());
        EXPECT_TRUE(dialog.Amount(0)->hasFocus());
        // The annual and April fields carry the prefix txtSmartText1_ and May carries
        // txtSmartText_, so a lookup by object name must use the right one.
        EXPECT_EQ(dialog.Amount(0)->objectName(), "txtSmartText1_0");
        EXPECT_EQ(dialog.Amount(4)->objectName(), "txtSmartText1_4");
        EXPECT_EQ(dialog.Amount(5)->objectName(), "txtSmartText_5");
    }
    frmMasterBudgetTarget dialog;
    dialog.setFormType(QStringLiteral("STOCK"));
    dialog.setAccountName(QStringLiteral("Closing Stock - Stock"));
    // A hidden annual amount that is not zero: if it were spread, the months would read 100 at the
    // end instead of 0.
    modEntryFunction::Let(*dialog.Amount(0), 1200.0);
    ASSERT_TRUE(Show(dialog));
    EXPECT_EQ(dialog.windowTitle(), "Define Stock - Closing Stock - Stock");
    EXPECT_EQ(dialog.Label(51)->text(), "Closing Stock - Stock");
    EXPECT_FALSE(dialog.Amount(0)->isVisible());
    EXPECT_FALSE(dialog.Label(0)->isVisible());
    EXPECT_TRUE(dialog.Amount(4)->hasFocus());
    // Enter goes April, May, ... March, then the button; nothing is spread.
    for (int step = 0; step < 11; ++step)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // Eleven steps from April, month 4, reach 15, which is month 3 of the next round: March.
    EXPECT_TRUE(dialog.Amount(3)->hasFocus());
    EXPECT_EQ(Months(dialog), QList<double>(12, 0.0));
}

TEST_F(AccountDialogsTest, TheBudgetDialogAnswersEmptyForOkAndEscForEscTwiceOrTheCloseBox)
{
    frmMasterBudgetTarget dialog;
    dialog.setFormType(QStringLiteral("BUDGET"));
    ASSERT_TRUE(Show(dialog));
    Type(dialog.Amount(0), "1200");
    QTest::keyClick(dialog.Amount(0), Qt::Key_Return);
    QTest::keyClick(dialog.Amount(4), Qt::Key_F12);
    EXPECT_FALSE(dialog.isVisible());
    // An empty name means Ok here. Esc twice and the close box both answer ESC, unlike the address
    // dialog, whose close box leaves the name empty.
    EXPECT_TRUE(modGloble::SavedMasterName().isEmpty());

    ASSERT_TRUE(Show(dialog));
    // The fields keep what they held between showings.
    EXPECT_EQ(dialog.Amount(6)->Text(), "100.00");
    EscClickEscEsc(dialog, dialog.Amount(4), dialog.Amount(5));
    EXPECT_EQ(modGloble::SavedMasterName(), "ESC");

    ASSERT_TRUE(Show(dialog));
    EXPECT_TRUE(modGloble::SavedMasterName().isEmpty());
    // Esc, another key, Esc: still open.
    QTest::keyClick(dialog.Amount(0), Qt::Key_Escape);
    // The key between the two Escs breaks the pair, so the second Esc counts as a first one again.
    QTest::keyClick(dialog.Amount(0), Qt::Key_5);
    QTest::keyClick(dialog.Amount(0), Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
    CloseBox(dialog);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(modGloble::SavedMasterName(), "ESC");

    // Shown modally by its opener, by name: Ok ends the showing.
    QVariantMap properties{{QStringLiteral("FormType"), QStringLiteral("target")}};
    {
        ModalDriver driver({[](QWidget* w) {
            // No account name was passed, so the title ends after the dash.
            EXPECT_EQ(w->windowTitle(), "Define Target - ");
            pressKey(w, Qt::Key_F12);
        }});
        EXPECT_TRUE(clsWindowOpener::Open(QStringLiteral("frmMasterBudgetTarget"), properties, nullptr));
    }
    // The name was ESC before this showing, so the empty value comes from the showing that Ok
    // ended.
    EXPECT_TRUE(modGloble::SavedMasterName().isEmpty());
}
