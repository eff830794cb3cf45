/*
 * Tests logging in to a company, from the checks in clsCompany up to the modal windows of frmLogIn
 * and frmUserPassword. The fixture gives the hub an empty company, tests store users in
 * USER_MASTER, and the outcome is read from the logged-in user, the table and the messages shown.
 * A modal call does not return until its window closes, so a test sets up the ModalDriver steps
 * and the MessageScript answers before making the call. Passwords appear both hashed and in clear,
 * since both kinds of stored value must work.
 */
#include "support/CompanyFixture.h"
#include "support/MessageScript.h"
#include "support/ModalDriver.h"

#include "clsCompany.h"
#include "clsDataManager.h"
#include "clsUserMaster.h"
#include "frmUserPassword.h"
#include "frmLogIn.h"
#include "dvError.h"
#include "ui/VSFlexGrid.h"
#include "SmartTextBox.h"
#include "db/dbConnection.h"
#include "db/dbRecordset.h"
#include "modPassword.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>
#include <gtest/gtest.h>

namespace {

void pressF12(QWidget* window)
{
    pressKey(window, Qt::Key_F12);
}

// The target is fixed before the first key, and the second Esc is sent while the window is still
// visible, so a window that closes at the first one gets no stray key.
void escTwice(QWidget* window)
{
    QWidget* target = window->focusWidget() ? window->focusWidget() : window;
    QTest::keyClick(target, Qt::Key_Escape);
    if (window->isVisible())
        QTest::keyClick(target, Qt::Key_Escape);
}


// Each test starts with a company that has no users; whoever needs one adds it through addUser or
// addSuperUser.
class LoginTest : public CompanyTest
{
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        // A low iteration count keeps hashing quick, as nearly every test here hashes or compares
        // passwords.
        modPassword::SetIterationsForTesting(1000);
        company = std::make_shared<clsCompany>();
        hub().setCompanyObject(company);
    }
    void TearDown() override
    {
        // The count belongs to modPassword and not to the fixture, so it is reset here; otherwise
        // it would carry over into later tests of the same process.
        modPassword::SetIterationsForTesting(0);
        CompanyTest::TearDown();
    }
    // The password is written just as given, so the caller decides between a hash and clear text.
    // S1 takes the modify password and CM1 the user type, 1 for the super user and 2 for an
    // operator. The delete password column S2 is left unset.
    void addUser(long code, const QString& name, const QString& storedPassword, int type,
                 const QString& modify = QString())
    {
        db().execute(QStringLiteral("INSERT INTO USER_MASTER (USER_CODE, USER_NAME, USER_PASSWORD, S1, CM1) "
                                    "VALUES (?, ?, ?, ?, ?)"),
                     {qlonglong(code), name, storedPassword, modify, type});
    }
    QString userName(long code) const
    {
        return db().scalar(QStringLiteral("SELECT USER_NAME FROM USER_MASTER WHERE USER_CODE = ?"), {qlonglong(code)})
            .toString();
    }

    // Goes through CreateNewUser, so the user gets code 1 and a hashed password. A failed ASSERT
    // leaves this helper but not the test that called it.
    void addSuperUser()
    {
        ASSERT_TRUE(company->CreateNewUser(QStringLiteral("Admin"), QStringLiteral("adm@123")));
    }

    std::shared_ptr<clsCompany> company;
};

TEST_F(LoginTest, ACompanyWithoutUsersLetsNobodyIn)
{
    EXPECT_FALSE(company->HasUsers());
    EXPECT_FALSE(company->EnterUserLogin(QString(), QString()));
    EXPECT_FALSE(company->EnterUserLogin(QStringLiteral("*****"), QStringLiteral("x")));
    EXPECT_EQ(company->UserMaster().Name1(), QString());
}

TEST_F(LoginTest, TheFirstUserIsTheSuperUserAndOnlyOneIsMadeThisWay)
{
    ASSERT_TRUE(company->CreateNewUser(QStringLiteral("Admin"), QStringLiteral("adm@123")));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT CM1 FROM USER_MASTER WHERE USER_CODE = 1")).toInt(), 1);
    const QString stored = db().scalar(QStringLiteral("SELECT USER_PASSWORD FROM USER_MASTER")).toString();
    EXPECT_TRUE(IsPasswordHash(stored));
    // Refused although the name is new: one user in the table is enough to shut this way of making
    // users.
    EXPECT_FALSE(company->CreateNewUser(QStringLiteral("Second"), QStringLiteral("x")));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM USER_MASTER")), 1);
}

TEST_F(LoginTest, LoginChecksNameExactlyAndThePassword)
{
    addUser(1, QStringLiteral("Admin"), HashPassword(QStringLiteral("adm@123")), 1);
    // Clerk is stored with a login password in clear and a modify password as a hash, so one user
    // covers both forms.
    addUser(2, QStringLiteral("Clerk"), QStringLiteral("clerk1"), 2, HashPassword(QStringLiteral("m")));
    struct Case
    {
        const char* name;
        const char* password;
        bool accepted;
    };
    // Name and password must match letter for letter: another case, a trailing blank or an empty
    // password is refused, and so is a name that is not stored.
    const Case cases[] = {{"Admin", "adm@123", true}, {"admin", "adm@123", false}, {"Admin ", "adm@123", false},
                          {"Admin", "ADM@123", false}, {"Admin", "", false},       {"Clerk", "clerk1", true},
                          {"Nobody", "", false}};
    for (const Case& c : cases) {
        // Empties the user left by the case before, so that each login starts from the same state.
        company->UserMaster().Clear();
        EXPECT_EQ(company->EnterUserLogin(QString::fromLatin1(c.name), QString::fromLatin1(c.password)), c.accepted)
            << c.name << " / " << c.password;
    }
    // The last accepted login (Clerk, a clear password of an older database).
    ASSERT_TRUE(company->EnterUserLogin(QStringLiteral("Clerk"), QStringLiteral("clerk1")));
    const clsUserMaster& user = company->UserMaster();
    EXPECT_EQ(user.Code(), 2);
    EXPECT_EQ(user.Name1(), QStringLiteral("Clerk"));
    EXPECT_TRUE(user.IsOperator());
    EXPECT_TRUE(company->VerifyUserPassword(QStringLiteral("m"), clsCompany::ModifyPasswordKind));
    // No delete password is stored for Clerk, and an empty entry must not count as matching it.
    EXPECT_FALSE(company->VerifyUserPassword(QString(), clsCompany::DeletePasswordKind));
    EXPECT_TRUE(company->VerifyUserPassword(QStringLiteral("clerk1"), clsCompany::LoginPasswordKind));
    // The super user's password is at hand even while an operator is logged in; that is what lets
    // VerifySuperUserPassword accept "adm@123" and refuse Clerk's own "clerk1".
    EXPECT_TRUE(PasswordMatches(QStringLiteral("adm@123"), company->AdminPassword()));
    EXPECT_TRUE(company->VerifySuperUserPassword(QStringLiteral("adm@123")));
    EXPECT_FALSE(company->VerifySuperUserPassword(QStringLiteral("clerk1")));
}

TEST_F(LoginTest, TwoRowsOfOneNameAreToldApartByThePassword)
{
    addUser(1, QStringLiteral("Ravi"), HashPassword(QStringLiteral("one")), 1);
    addUser(2, QStringLiteral("Ravi"), HashPassword(QStringLiteral("two")), 2);
    // The name finds both rows and "two" fits the second, so the search must not stop at the first
    // row whose password fails.
    ASSERT_TRUE(company->EnterUserLogin(QStringLiteral("Ravi"), QStringLiteral("two")));
    EXPECT_EQ(company->UserMaster().Code(), 2);
}

TEST_F(LoginTest, LoginRowIsWrittenAtLoginAndCompletedAtClose)
{
    addUser(1, QStringLiteral("Admin"), HashPassword(QStringLiteral("pw")), 1);
    // Set before the login row is written, because the row records the year in S2.
    company->setCurrentYear(QStringLiteral("2007"));
    ASSERT_TRUE(company->EnterUserLogin(QStringLiteral("Admin"), QStringLiteral("pw")));
    ASSERT_TRUE(company->UpdateUserLogIn(QStringLiteral("LOGIN")));
    EXPECT_EQ(company->SessionID(), 1);
    auto row = db().query(QStringLiteral("SELECT * FROM Login"));
    ASSERT_FALSE(row->isEOF());
    EXPECT_EQ(row->Value(QStringLiteral("UserID")).toInt(), 1);
    EXPECT_EQ(row->Value(QStringLiteral("S1")).toString(), QStringLiteral("Admin"));
    EXPECT_EQ(row->Value(QStringLiteral("S2")).toString(), QStringLiteral("2007"));
    EXPECT_EQ(row->Value(QStringLiteral("DT1")).toDateTime().date(), QDate::currentDate());
    // The closing time is still NULL, which reads back as an invalid QVariant; this marks the
    // login as open.
    EXPECT_FALSE(row->Value(QStringLiteral("DT2")).isValid());

    // Closing the company does two things checked below: it fills in DT2 of the open login row,
    // and it wipes the session number, the user and the super user's password from memory.
    hub().DisconnectCompanyDataBase();
    EXPECT_EQ(company->SessionID(), 0);
    EXPECT_EQ(company->UserMaster().Name1(), QString());
    EXPECT_EQ(company->UserMaster().Password(), QString());
    EXPECT_EQ(company->AdminPassword(), QString());
    // The table can be read again after reconnecting, which shows that the closing time reached
    // the database before the connection went.
    ASSERT_TRUE(hub().ConnectCompanyDataBase(false));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Login WHERE DT2 IS NOT NULL")), 1);
    // No login row is open any more: a second logout writes nothing.
    EXPECT_FALSE(company->UpdateUserLogIn(QStringLiteral("logout")));
}

TEST_F(LoginTest, UpdateUserChangesOnlyTheLoggedInUsersRow)
{
    addUser(1, QStringLiteral("Ravi"), HashPassword(QStringLiteral("one")), 1);
    addUser(2, QStringLiteral("Ravi"), HashPassword(QStringLiteral("two")), 2);
    ASSERT_TRUE(company->EnterUserLogin(QStringLiteral("Ravi"), QStringLiteral("two")));
    // Both rows hold the old name "Ravi", so the name cannot tell which one to change; the row
    // must be found by the code of the logged-in user, here 2.
    ASSERT_TRUE(company->UpdateUser(QStringLiteral("Ravi"), QStringLiteral("Mohan"), QStringLiteral("three")));
    EXPECT_EQ(userName(1), QStringLiteral("Ravi"));
    EXPECT_EQ(userName(2), QStringLiteral("Mohan"));
    const QString stored =
        db().scalar(QStringLiteral("SELECT USER_PASSWORD FROM USER_MASTER WHERE USER_CODE = 2")).toString();
    EXPECT_TRUE(IsPasswordHash(stored));
    EXPECT_TRUE(PasswordMatches(QStringLiteral("three"), stored));

    // Another user's name, in any case, and a blank name are refused; the own name in
    // another case is accepted.
    EXPECT_FALSE(company->UpdateUser(QStringLiteral("Mohan"), QStringLiteral("rAVI"), stored));
    EXPECT_FALSE(company->UpdateUser(QStringLiteral("Mohan"), QStringLiteral("  "), stored));
    EXPECT_EQ(userName(2), QStringLiteral("Mohan"));
    // The check for a name already taken must leave out the user's own row, or a change from
    // "Mohan" to "MOHAN" would be refused.
    EXPECT_TRUE(company->UpdateUser(QStringLiteral("Mohan"), QStringLiteral("MOHAN"), stored));
    EXPECT_EQ(userName(2), QStringLiteral("MOHAN"));
}

// ---- the login window ----------------------------------------------------------------------

TEST_F(LoginTest, WrongPasswordIsRefusedWithTheMessageThenTheRightOneLogsIn)
{
    // With a user stored, LoginOpenCompany goes straight to the login box instead of asking for a
    // super user.
    addSuperUser();
    // One answer for the one message expected; the answers are used in the order in which the
    // messages come.
    MessageScript answers({0});
    QString caption;
    // A value the field cannot hold by chance, so the empty text expected at the end proves that
    // the second step really read the field.
    QString passwordLeft = QStringLiteral("?");
    // Both steps act on the same login box: the first is refused, which leaves the window open,
    // and the second carries on from there.
    ModalDriver driver({[&](QWidget* w) {
                            caption = w->windowTitle();
                            // The field for repeating a password belongs to the entry of a new
                            // super user. Asking with isVisibleTo tells whether the field itself
                            // is hidden.
                            EXPECT_FALSE(field(w, QStringLiteral("txtSmartText1_2"))->isVisibleTo(w));
                            type(w, "txtSmartText1_0", QStringLiteral("Admin"));
                            type(w, "txtSmartText1_1", QStringLiteral("wrong"));
                            pressF12(w);
                        },
                        [&](QWidget* w) {
                            EXPECT_TRUE(w->isVisible());
                            // Read before anything is typed again, to see that the refusal emptied
                            // the password.
                            passwordLeft = field(w, QStringLiteral("txtSmartText1_1"))->text();
                            // After a refusal the keyboard goes back to the name, not to the
                            // password.
                            EXPECT_EQ(field(w, QStringLiteral("txtSmartText1_0")), w->focusWidget());
                            type(w, "txtSmartText1_1", QStringLiteral("adm@123"));
                            pressF12(w);
                        }});
    EXPECT_TRUE(frmLogIn::LoginOpenCompany(QStringLiteral("Shree Traders"), nullptr));
    EXPECT_EQ(caption, QStringLiteral("Login - Shree Traders"));
    EXPECT_EQ(answers.texts(), QStringList({"User Name Or Password\nMay Be InCorrect"}));
    EXPECT_EQ(passwordLeft, QString());
    EXPECT_EQ(company->UserMaster().Name1(), QStringLiteral("Admin"));
    EXPECT_TRUE(company->UserMaster().IsSuperUser());
}

TEST_F(LoginTest, EscapeLeavesTheCompanyUnopened)
{
    addSuperUser();
    // Stands for a user of an earlier session; leaving the login box must clear it, so that no one
    // appears to be logged in.
    company->UserMaster().setName1(QStringLiteral("Left over"));
    ModalDriver driver({[](QWidget* w) { escTwice(w); }});
    EXPECT_FALSE(frmLogIn::LoginOpenCompany(QStringLiteral("Shree Traders"), nullptr));
    EXPECT_EQ(company->UserMaster().Name1(), QString());
}

// Esc the window system hands to the login box itself (none of its fields holds the keyboard)
// leaves it too.
TEST_F(LoginTest, EscapeToTheWindowItselfLeavesTheCompanyUnopened)
{
    addSuperUser();
    bool left = false;
    ModalDriver driver({[&left](QWidget* w) {
        // The key goes to the window itself and not to its focus widget, unlike in escTwice. The
        // loop ends early if the first Esc has closed it.
        for (int i = 0; i < 2 && w->isVisible(); ++i)
            QTest::keyClick(w, Qt::Key_Escape);
        left = !w->isVisible();
        // Without this a window that ignores Esc would keep the modal call from returning, and the
        // test would hang instead of failing.
        if (!left)
            w->close();
    }});
    EXPECT_FALSE(frmLogIn::LoginOpenCompany(QStringLiteral("Shree Traders"), nullptr));
    EXPECT_TRUE(left);
}

TEST_F(LoginTest, ACompanyWithoutUsersAsksForItsSuperUserFirst)
{
    MessageScript answers({0});
    QString firstCaption;
    // Two different windows are driven in turn: first the entry of the super user with name,
    // password and its repetition, then the ordinary login. Making the super user does not log
    // that user in, so the name and password are typed again.
    ModalDriver driver({[&](QWidget* w) {
                            firstCaption = w->windowTitle();
                            type(w, "txtSmartText1_0", QStringLiteral("Owner"));
                            type(w, "txtSmartText1_1", QStringLiteral("own#1"));
                            type(w, "txtSmartText1_2", QStringLiteral("own#1"));
                            pressF12(w);
                        },
                        [](QWidget* w) {
                            EXPECT_TRUE(w->windowTitle().startsWith(QStringLiteral("Login - ")));
                            type(w, "txtSmartText1_0", QStringLiteral("Owner"));
                            type(w, "txtSmartText1_1", QStringLiteral("own#1"));
                            pressF12(w);
                        }});
    EXPECT_TRUE(frmLogIn::LoginOpenCompany(QStringLiteral("New Co"), nullptr));
    EXPECT_EQ(firstCaption, QStringLiteral("Super User Password Entry"));
    // One message in all: the creation is reported, and the login that follows succeeds silently.
    EXPECT_EQ(answers.texts(), QStringList({"Super User Created"}));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT CM1 FROM USER_MASTER WHERE USER_CODE = 1")).toInt(), 1);
    EXPECT_EQ(company->UserMaster().Name1(), QStringLiteral("Owner"));
}

// A file whose users are all stored as operators is told at its login, and the user who logs
// in may become its super user; answered No, it stays without one and is told again next time.
TEST_F(LoginTest, ACompanyWhoseUsersAreAllOperatorsIsToldAndMayMakeItsSuperUser)
{
    addUser(1, QStringLiteral("Clerk"), HashPassword(QStringLiteral("clerk1")), clsUserMaster::Operator);
    addUser(2, QStringLiteral("Typist"), HashPassword(QStringLiteral("typ#2")), clsUserMaster::Operator);
    // Builds a login step for a given user. Name and password are captured by value because the
    // step runs later, when the arguments of this call are gone.
    const auto logIn = [](const QString& name, const QString& password) {
        return ModalDriver::Step([name, password](QWidget* w) {
            EXPECT_TRUE(w->windowTitle().startsWith(QStringLiteral("Login - ")));
            type(w, "txtSmartText1_0", name);
            type(w, "txtSmartText1_1", password);
            pressF12(w);
        });
    };
    const QString question = QStringLiteral("Make \"%1\" The Super User Of This Company ???");
    {
        // The first answer acknowledges the notice, the second, 1, says No to the question.
        MessageScript answers({0, 1});
        ModalDriver driver({logIn(QStringLiteral("Typist"), QStringLiteral("typ#2"))});
        // Declining does not bar the login: the company opens and Typist remains an operator.
        EXPECT_TRUE(frmLogIn::LoginOpenCompany(QStringLiteral("Old Co"), nullptr));
        EXPECT_EQ(answers.texts(), QStringList({frmLogIn::NoSuperUserText(), question.arg("Typist")}));
        EXPECT_TRUE(company->UserMaster().IsOperator());
    }
    // The refusal wrote nothing, so the next login finds the same situation and must ask again.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM USER_MASTER WHERE CM1 = 1")), 0);
    {
        // Three messages this time: the notice, the question answered Yes with 0, and the report
        // that the super user was made.
        MessageScript answers({0, 0, 0});
        ModalDriver driver({logIn(QStringLiteral("Clerk"), QStringLiteral("clerk1"))});
        EXPECT_TRUE(frmLogIn::LoginOpenCompany(QStringLiteral("Old Co"), nullptr));
        EXPECT_EQ(answers.texts(),
                  QStringList({frmLogIn::NoSuperUserText(), question.arg("Clerk"), "Super User Created"}));
        // The user in memory changes along with the stored row, with no second login needed.
        EXPECT_TRUE(company->UserMaster().IsSuperUser());
    }
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT CM1 FROM USER_MASTER WHERE USER_CODE = 1")).toInt(), 1);
    // Just the user who said Yes is raised; the other one stays an operator.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT CM1 FROM USER_MASTER WHERE USER_CODE = 2")).toInt(), 2);
    // With its super user the company is opened without a word.
    MessageScript quiet;
    // Logs in as the remaining operator, which shows that the notice depends on the company having
    // a super user and not on who logs in.
    ModalDriver driver({logIn(QStringLiteral("Typist"), QStringLiteral("typ#2"))});
    EXPECT_TRUE(frmLogIn::LoginOpenCompany(QStringLiteral("Old Co"), nullptr));
    EXPECT_EQ(quiet.texts(), QStringList());
}

// No users exist here, so the window abandoned is the one for the super user. Giving up there must
// end the opening altogether and not move on to a login nobody could pass.
TEST_F(LoginTest, ClosingTheSuperUserWindowLeavesTheCompanyClosedAndUnchanged)
{
    ModalDriver driver({[](QWidget* w) { escTwice(w); }});
    EXPECT_FALSE(frmLogIn::LoginOpenCompany(QStringLiteral("New Co"), nullptr));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM USER_MASTER")), 0);
    EXPECT_EQ(company->UserMaster().Name1(), QString());
}

TEST_F(LoginTest, SuperUserPasswordsThatDifferAreRefused)
{
    MessageScript answers({0});
    // "abc" and "abd" differ in the last letter, so nothing is created and the window stays for
    // another try. The second step closes it, because the modal call would otherwise not return.
    ModalDriver driver({[](QWidget* w) {
                            type(w, "txtSmartText1_0", QStringLiteral("Owner"));
                            type(w, "txtSmartText1_1", QStringLiteral("abc"));
                            type(w, "txtSmartText1_2", QStringLiteral("abd"));
                            pressF12(w);
                        },
                        [](QWidget* w) {
                            EXPECT_TRUE(w->isVisible());
                            w->close();
                        }});
    EXPECT_FALSE(frmLogIn::EnterSuperUser(nullptr));
    EXPECT_EQ(answers.texts(), QStringList({"Please ReCheck Password !!!"}));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM USER_MASTER")), 0);
}

TEST_F(LoginTest, ModifyModeRenamesKeepingThePasswordWhenNotTyped)
{
    addSuperUser();
    // ModifyUser works on the logged-in user, so someone has to be logged in first.
    ASSERT_TRUE(company->EnterUserLogin(QStringLiteral("Admin"), QStringLiteral("adm@123")));
    MessageScript answers({0});
    // The first step answers the password prompt, whose field is txtSmartText_0; the second fills
    // the user window, whose fields begin with txtSmartText1. The similar names belong to
    // different windows.
    ModalDriver driver({[](QWidget* w) {
                            type(w, "txtSmartText_0", QStringLiteral("adm@123"));
                            QTest::keyClick(field(w, QStringLiteral("txtSmartText_0")), Qt::Key_Return);
                        },
                        [](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), QStringLiteral("User Name & Password Modify"));
        EXPECT_EQ(field(w, QStringLiteral("txtSmartText1_0"))->text(), QStringLiteral("Admin"));
        // The stored password is not shown. A field left empty means that the old password is
        // kept, which the login at the end confirms.
        EXPECT_EQ(field(w, QStringLiteral("txtSmartText1_1"))->text(), QString());
        type(w, "txtSmartText1_0", QStringLiteral("Boss"));
        pressF12(w);
    }});
    frmLogIn::ModifyUser(nullptr);
    EXPECT_EQ(answers.texts(), QStringList({"Super User Modified"}));
    EXPECT_EQ(company->UserMaster().Name1(), QStringLiteral("Boss"));
    // Drops the user held in memory, so that the login below has to succeed on what was stored.
    company->UserMaster().Clear();
    EXPECT_TRUE(company->EnterUserLogin(QStringLiteral("Boss"), QStringLiteral("adm@123")));
}

TEST_F(LoginTest, ChangingOnesOwnNameOrPasswordAsksTheCurrentPasswordFirst)
{
    addSuperUser();
    ASSERT_TRUE(company->EnterUserLogin(QStringLiteral("Admin"), QStringLiteral("adm@123")));
    MessageScript answers({0});
    QString heading;
    // A single step is enough: the wrong password ends the change at the prompt, and the window
    // for the new name is not reached.
    ModalDriver driver({[&heading](QWidget* w) {
        heading = w->findChild<QLabel*>(QStringLiteral("lblLabel_3"))->text();
        type(w, "txtSmartText_0", QStringLiteral("guess"));
        QTest::keyClick(field(w, QStringLiteral("txtSmartText_0")), Qt::Key_Return);
    }});
    frmLogIn::ModifyUser(nullptr);
    // The prompt for one's own login password carries the general heading, not that of the modify,
    // delete or admin kinds.
    EXPECT_EQ(heading, QStringLiteral("User Password"));
    EXPECT_EQ(answers.texts(), QStringList({"Password May Be InCorrect"}));
    EXPECT_EQ(userName(1), QStringLiteral("Admin"));
    EXPECT_EQ(company->UserMaster().Name1(), QStringLiteral("Admin"));
}

// ---- the password prompt -------------------------------------------------------------------

TEST_F(LoginTest, PromptHeadingFollowsItsKind)
{
    frmUserPassword prompt;
    // 7 stands for a kind outside the first three and gets the general heading. One prompt goes
    // through them all, so each call of setFormType has to replace the heading left by the one
    // before.
    const std::pair<int, const char*> kinds[] = {
        {1, "Modify Password"}, {2, "Delete Password"}, {3, "Admin Password"}, {7, "User Password"}};
    for (const auto& [kind, heading] : kinds) {
        prompt.setFormType(kind);
        EXPECT_EQ(prompt.findChild<QLabel*>(QStringLiteral("lblLabel_3"))->text(), QString::fromLatin1(heading));
    }
}

TEST_F(LoginTest, PromptDownArrowConfirmsAndEscapeAbandons)
{
    const QString stored = HashPassword(QStringLiteral("mod9"));
    {
        // The down arrow confirms just as Return does in the blocks below.
        ModalDriver driver({[](QWidget* w) {
            type(w, "txtSmartText_0", QStringLiteral("mod9"));
            QTest::keyClick(field(w, QStringLiteral("txtSmartText_0")), Qt::Key_Down);
        }});
        EXPECT_TRUE(frmUserPassword::AskPassword(frmUserPassword::ModifyPrompt, stored, nullptr));
    }
    {
        // The right password has been typed, but Esc still counts as a refusal: the text is judged
        // on confirming, not on closing.
        ModalDriver driver({[](QWidget* w) {
            type(w, "txtSmartText_0", QStringLiteral("mod9"));
            escTwice(w);
        }});
        EXPECT_FALSE(frmUserPassword::AskPassword(frmUserPassword::ModifyPrompt, stored, nullptr));
    }
    {
        // The same letters in capitals are refused, as at the login.
        ModalDriver driver({[](QWidget* w) {
            type(w, "txtSmartText_0", QStringLiteral("MOD9"));
            QTest::keyClick(field(w, QStringLiteral("txtSmartText_0")), Qt::Key_Return);
        }});
        EXPECT_FALSE(frmUserPassword::AskPassword(frmUserPassword::ModifyPrompt, stored, nullptr));
    }
    {
        // Confirming an empty field is a refusal when a password is stored.
        ModalDriver driver({[](QWidget* w) { QTest::keyClick(field(w, QStringLiteral("txtSmartText_0")), Qt::Key_Return); }});
        EXPECT_FALSE(frmUserPassword::AskPassword(frmUserPassword::ModifyPrompt, stored, nullptr));
    }
    // Nothing stored: no prompt, the action goes ahead.
    EXPECT_TRUE(frmUserPassword::AskPassword(frmUserPassword::ModifyPrompt, QString(), nullptr));
    // AskPassword reports failure through its result alone; showing a message is up to the caller,
    // as ModifyUser does.
    EXPECT_TRUE(clsInformation::RecordedMessages().empty());
}

TEST_F(LoginTest, AdministratorActionsNeedTheSuperUsersPasswordAndRefuseAnOperator)
{
    addSuperUser();
    // S1 is left out, so this operator has no modify password, which the check of
    // ConfirmOperatorAction below relies on.
    db().execute(QStringLiteral("INSERT INTO USER_MASTER (USER_CODE, USER_NAME, USER_PASSWORD, CM1) "
                                "VALUES (2, 'Clerk', 'clerk1', 2)"));
    ASSERT_TRUE(company->EnterUserLogin(QStringLiteral("Clerk"), QStringLiteral("clerk1")));
    {
        // An operator is turned away with one message. No driver is set up, since no password
        // prompt is expected.
        MessageScript answers({0});
        EXPECT_FALSE(frmUserPassword::ConfirmAdmin(nullptr));
        EXPECT_EQ(answers.shown().size(), 1u);
    }
    // The operator has no modify password: the utilities go ahead without a prompt.
    EXPECT_TRUE(frmUserPassword::ConfirmOperatorAction(nullptr));

    // Changes the user from operator to super user; from here on ConfirmAdmin prompts instead of
    // refusing outright.
    company->UserMaster().Clear();
    ASSERT_TRUE(company->EnterUserLogin(QStringLiteral("Admin"), QStringLiteral("adm@123")));
    {
        ModalDriver driver({[](QWidget* w) {
            type(w, "txtSmartText_0", QStringLiteral("adm@123"));
            QTest::keyClick(field(w, QStringLiteral("txtSmartText_0")), Qt::Key_Return);
        }});
        EXPECT_TRUE(frmUserPassword::ConfirmAdmin(nullptr));
    }
    {
        // "clerk1" is a valid login password, but the operator's; the prompt must compare with the
        // super user's password and not with any that is stored.
        ModalDriver driver({[](QWidget* w) {
            type(w, "txtSmartText_0", QStringLiteral("clerk1"));
            QTest::keyClick(field(w, QStringLiteral("txtSmartText_0")), Qt::Key_Return);
        }});
        EXPECT_FALSE(frmUserPassword::ConfirmAdmin(nullptr));
    }
}

// ---- a damaged user table -------------------------------------------------------------------

// The user table found damaged at the login itself (the disk failed while the window was
// open): told as damage, the window closes and nobody is logged in.
TEST_F(LoginTest, AUserTableDamagedDuringTheLoginClosesTheWindowWithTheDamage)
{
    addSuperUser();
    const QString file = companyFile();
    MessageScript script;
    // Starts as true, so the check after the call also fails if the step did not run.
    bool stillOpen = true;
    ModalDriver driver({[&](QWidget* w) {
        // The connection is closed while the file is altered and opened again afterwards, so that
        // the login reads the damaged page from the file and not from what the old connection had
        // cached.
        hub().closeCompanyConnection();
        ASSERT_GT(ZeroTablePage(file, QStringLiteral("USER_MASTER")), 1);
        ASSERT_TRUE(hub().ConnectCompanyDataBase(false));
        type(w, "txtSmartText1_0", QStringLiteral("Admin"));
        type(w, "txtSmartText1_1", QStringLiteral("adm@123"));
        pressF12(w);
        stillOpen = w->isVisible();
        // Gets rid of a window that stayed open, so that the modal call returns and the test can
        // report the failure.
        if (stillOpen)
            escTwice(w);
    }});
    EXPECT_FALSE(frmLogIn::LoginOpenCompany(QStringLiteral("Shree Traders"), nullptr));
    EXPECT_FALSE(stillOpen);
    // Exactly one message: the damage must not be followed by the one for a wrong name or
    // password. Asserted, because the first text is read next.
    ASSERT_EQ(script.texts().size(), 1) << script.texts().join('|').toStdString();
    EXPECT_TRUE(script.texts()[0].contains("damaged") && script.texts()[0].contains("Restore"))
        << script.texts()[0].toStdString();
    EXPECT_EQ(company->UserMaster().Name1(), QString());
}

} // namespace
