/*
 * Checks the window in which a super user sets up an operator, by typing into frmUserMaster,
 * saving with F12 and reading USER_MASTER back. Code 0 opens it to add a user and a stored code to
 * modify one. The name is Text(0), and Text(1) to Text(3) are the login, modify and delete
 * passwords, kept in USER_PASSWORD, S1 and S2. What the last save did is also read from modGloble.
 */
#include "support/CompanyFixture.h"
#include "support/MessageScript.h"
#include "support/WindowKeys.h"

#include "SmartTextBox.h"
#include "clsCompany.h"
#include "clsDataManager.h"
#include "clsUserMaster.h"
#include "db/dbConnection.h"
#include "frmUserMaster.h"
#include "modPassword.h"
#include "modRecordEvents.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

using WindowKeys::Show;
using WindowKeys::Type;

// The base fixture has already stored a super user named Admin, so the first operator added here
// gets code 2.
class UserMasterWindowTest : public SuperUserTest
{
protected:
    // The operator stored as an older database left it: passwords in clear.
    void addLegacyOperator()
    {
        db().execute(QStringLiteral("INSERT INTO USER_MASTER (USER_CODE, USER_NAME, USER_PASSWORD, CM1, S1, S2) "
                                    "VALUES (5, 'Ravi', 'ravi1', 2, 'mod1', 'del1')"));
    }
    QString stored(const char* column, long code) const
    {
        // The column goes into the statement as text because a bound parameter can stand for a
        // value but not for a column name. The result is read as text too, so CM1 compares with
        // "2".
        return db().scalar(QStringLiteral("SELECT %1 FROM USER_MASTER WHERE USER_CODE = ?").arg(QLatin1String(column)),
                           {qlonglong(code)})
            .toString();
    }
    // The window as Administration > Users > Operator opens it.
    std::unique_ptr<frmUserMaster> Open(int code)
    {
        auto window = std::make_unique<frmUserMaster>();
        // Type, sub form and code are set before the window is shown, so it comes up in the right
        // mode. With setSubForm the window closes after a successful save.
        window->setFormType(2);
        window->setSubForm(true);
        window->setCode(code);
        EXPECT_TRUE(Show(*window));
        return window;
    }
    static void Retype(SmartTextBox* field, const QString& text)
    {
        // Typing adds to what a field holds, so the old text has to go first.
        field->clear();
        Type(field, text);
    }
    static void Save(frmUserMaster& window)
    {
        // F12 goes to the field with the keyboard, as it would from a user. The caller owns the
        // window, so it can still be asked whether it is visible after a save has closed it.
        QTest::keyClick(window.focusWidget() ? window.focusWidget() : &window, Qt::Key_F12);
        QApplication::processEvents();
    }
};

} // namespace

TEST_F(UserMasterWindowTest, WithoutAnOperatorTheWindowAddsOneWithTheNextCode)
{
    auto window = Open(0);
    EXPECT_EQ(window->windowTitle(), "User Master - Add");
    Type(window->Text(0), "Ravi");
    Type(window->Text(1), "ravi@1");
    Type(window->Text(2), "mod@1");
    MessageScript script;
    Save(*window);
    EXPECT_EQ(script.texts(), QStringList{"User Successfully Created"});
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(stored("USER_NAME", 2), "Ravi");
    EXPECT_EQ(stored("CM1", 2), "2");
    EXPECT_TRUE(IsPasswordHash(stored("USER_PASSWORD", 2)));
    EXPECT_TRUE(PasswordMatches("ravi@1", stored("USER_PASSWORD", 2)));
    EXPECT_TRUE(PasswordMatches("mod@1", stored("S1", 2)));
    // No delete password was typed, so its column stays empty and does not get the hash of an
    // empty text.
    EXPECT_EQ(stored("S2", 2), QString());
    EXPECT_EQ(modGloble::SavedMasterMode(), 1);
    EXPECT_EQ(modGloble::SavedMasterName(), "Ravi");
}

TEST_F(UserMasterWindowTest, ModifyingWithoutTypingKeepsEveryPasswordInHashForm)
{
    addLegacyOperator();
    auto window = Open(5);
    EXPECT_EQ(window->windowTitle(), "User Master - Modify");
    EXPECT_EQ(window->Text(0)->text(), "Ravi");
    // Stored passwords are not shown, so an empty field on opening does not mean that there is
    // none.
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(window->Text(i)->text(), QString()) << i;
    MessageScript script;
    window->Text(0)->setFocus();
    Save(*window);
    EXPECT_EQ(script.texts(), QStringList{"Master Successfully Modified"});
    EXPECT_FALSE(window->isVisible());
    const QStringList columns{"USER_PASSWORD", "S1", "S2"};
    const QStringList passwords{"ravi1", "mod1", "del1"};
    // All three were stored in clear; saving without touching them turns each into a hash that
    // still matches the old password.
    for (int i = 0; i < 3; ++i) {
        const QString value = stored(columns[i].toLatin1().constData(), 5);
        EXPECT_TRUE(IsPasswordHash(value)) << columns[i].toStdString();
        EXPECT_TRUE(PasswordMatches(passwords[i], value)) << columns[i].toStdString();
    }
    // 0 after a save that left the name alone; adding a user gives 1 and a changed name gives 2.
    EXPECT_EQ(modGloble::SavedMasterMode(), 0);
}

TEST_F(UserMasterWindowTest, ADeletePasswordTypedAwayIsRemovedAndANewOneReplacesTheOld)
{
    addLegacyOperator();
    auto window = Open(5);
    // The field ends as empty as it began, but it has been edited. That is the difference between
    // removing a password and keeping it.
    Type(window->Text(3), "x");
    QTest::keyClick(window->Text(3), Qt::Key_Backspace);
    Type(window->Text(1), "new@1");
    MessageScript script;
    Save(*window);
    EXPECT_EQ(stored("S2", 5), QString());
    EXPECT_TRUE(PasswordMatches("new@1", stored("USER_PASSWORD", 5)));
    EXPECT_FALSE(PasswordMatches("ravi1", stored("USER_PASSWORD", 5)));
    // The modify password was not touched, so it survives while the other two change.
    EXPECT_TRUE(PasswordMatches("mod1", stored("S1", 5)));
}

TEST_F(UserMasterWindowTest, ANameAnotherUserHasIsRefusedInAnyCase)
{
    addLegacyOperator();
    auto window = Open(5);
    MessageScript script;
    Retype(window->Text(0), "aDMIN");
    Save(*window);
    EXPECT_EQ(script.texts(), QStringList{"User Name Already Exists"});
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(stored("USER_NAME", 5), "Ravi");
    // Leaving the field with it is refused too.
    QTest::keyClick(window->Text(0), Qt::Key_Return);
    // The script keeps counting: one refusal from saving and one from trying to leave the field.
    EXPECT_EQ(script.texts().size(), 2);
    EXPECT_TRUE(window->Text(0)->hasFocus());
    // Its own name in other letters is its own.
    Retype(window->Text(0), "RAVI");
    // The comparison ignores case but skips the user's own row, so "Ravi" may become "RAVI".
    Save(*window);
    EXPECT_EQ(stored("USER_NAME", 5), "RAVI");
    EXPECT_EQ(modGloble::SavedMasterMode(), 2);
    // An empty name is refused.
    auto again = Open(5);
    again->Text(0)->clear();
    Save(*again);
    EXPECT_EQ(script.texts().last(), "Master Name Must Be Enter");
}

TEST_F(UserMasterWindowTest, TheSwitchMasksThePasswordsAndEscTwiceAsksBeforeQuitting)
{
    auto window = Open(0);
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(window->Text(i)->echoMode(), QLineEdit::Password);
    EXPECT_EQ(window->Text(4)->text(), "Yes");
    // One letter is enough: "n" turns into "No" and shows the passwords, "y" masks them again.
    Retype(window->Text(4), "n");
    EXPECT_EQ(window->Text(4)->text(), "No");
    EXPECT_EQ(window->Text(2)->echoMode(), QLineEdit::Normal);
    Retype(window->Text(4), "y");
    EXPECT_EQ(window->Text(2)->echoMode(), QLineEdit::Password);

    // 1 answers No to the question about quitting, so the window must still be there afterwards.
    MessageScript script({1});
    window->Text(0)->setFocus();
    QTest::keyClick(window->Text(0), Qt::Key_Escape);
    QTest::keyClick(window->Text(0), Qt::Key_Escape);
    EXPECT_EQ(script.texts(), QStringList{"Do You Want Quit Now ???"});
    EXPECT_TRUE(window->isVisible());
}

TEST_F(UserMasterWindowTest, WithoutSubFormTheWindowEmptiesItselfForTheNextUser)
{
    // Built by hand and not through Open, because setSubForm must stay unset for the window to
    // remain open after saving.
    auto window = std::make_unique<frmUserMaster>();
    window->setFormType(2);
    ASSERT_TRUE(Show(*window));
    Type(window->Text(0), "First");
    // The first user gets a delete password and the second does not, so a value left behind in the
    // window would show up in the second row.
    Type(window->Text(3), "del@1");
    MessageScript script;
    Save(*window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->Text(0)->text(), QString());
    Type(window->Text(0), "Second");
    Save(*window);
    EXPECT_EQ(script.texts(), QStringList({"User Successfully Created", "User Successfully Created"}));
    // Nothing of the first user reaches the second.
    EXPECT_EQ(stored("USER_NAME", 3), "Second");
    EXPECT_EQ(stored("S2", 3), QString());
    EXPECT_TRUE(PasswordMatches("del@1", stored("S2", 2)));
}

TEST_F(UserMasterWindowTest, AnOperatorCannotOpenTheWindow)
{
    addLegacyOperator();
    // Replaces the logged-in super user by the operator, which is what Create looks at.
    ASSERT_TRUE(company->EnterUserLogin(QStringLiteral("Ravi"), QStringLiteral("ravi1")));
    MessageScript script;
    // The refusal comes from Create, which then gives no window at all; the other tests construct
    // the window directly and do not pass through this check.
    EXPECT_EQ(frmUserMaster::Create(nullptr), nullptr);
    EXPECT_EQ(script.texts(), QStringList{"Only The Super User Can Set Up The Operator !!!"});
}
