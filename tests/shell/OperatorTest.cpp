/*
 * Takes the operator's user record through one chain of steps: created by the super user, opened
 * again, then used to log in, each step needing what the one before stored. The windows are modal,
 * so the keys for each are handed to a ModalDriver before the call that opens it, while one
 * MessageScript gathers the messages of the whole test.
 */
#include "support/CompanyFixture.h"
#include "support/MessageScript.h"
#include "support/ModalDriver.h"

#include "clsCompany.h"
#include "clsDataManager.h"
#include "clsMaster.h"
#include "clsWindowOpener.h"
#include "frmLogIn.h"
#include "modPassword.h"
#include "modStartup.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

// The super user's company, with the program's windows registered.
class OperatorTest : public SuperUserTest
{
protected:
    void SetUp() override
    {
        SuperUserTest::SetUp();
        // OpenOperator asks for its window by name, so the windows must be registered before a
        // test body runs.
        modGloble::RegisterWindows();
    }
    // What Administration > Users > Operator does: the operator's code (0 for none), then the
    // user master window by name.
    bool OpenOperator()
    {
        // With no operator stored the value found turns into 0 and the window opens to add; once
        // one is saved, the same call finds its code and the window opens to modify.
        const int code = MasterObject().GetCustomFieldValue(QStringLiteral("USER_MASTER"), QStringLiteral("USER_CODE"),
                                                            QStringLiteral("CM1 = 2")).toInt();
        QVariantMap properties{{QStringLiteral("FormType"), 2},
                               {QStringLiteral("SubForm"), true},
                               {QStringLiteral("Code"), code}};
        return clsWindowOpener::Open(QStringLiteral("frmUserMaster"), properties, nullptr, QStringLiteral("Operator"));
    }
};

} // namespace

TEST_F(OperatorTest, TheSuperUserSetsUpTheOperatorWhoThenLogsIn)
{
    MessageScript answers;
    QString caption;
    ModalDriver add({[&](QWidget* w) {
        caption = w->windowTitle();
        type(w, "txtSmartText_0", QStringLiteral("Ravi"));
        type(w, "txtSmartText_1", QStringLiteral("ravi@123"));
        type(w, "txtSmartText_2", QStringLiteral("mod@123"));
        pressKey(w, Qt::Key_F12);
    }});
    ASSERT_TRUE(OpenOperator());
    EXPECT_EQ(caption, "User Master - Add");
    EXPECT_EQ(answers.texts(), QStringList{"User Successfully Created"});

    // The second time the operator is there to modify.
    ModalDriver modify({[&](QWidget* w) {
        caption = w->windowTitle();
        EXPECT_EQ(field(w, QStringLiteral("txtSmartText_0"))->text(), QStringLiteral("Ravi"));
        pressKey(w, Qt::Key_F12);
    }});
    ASSERT_TRUE(OpenOperator());
    EXPECT_EQ(caption, "User Master - Modify");

    // The operator logs in with the password given, and may not open the window.
    company->UserMaster().Clear();
    // The current user was cleared just before, so the operator and the modify password read below
    // come from this login.
    ModalDriver login({[](QWidget* w) {
        type(w, "txtSmartText1_0", QStringLiteral("Ravi"));
        type(w, "txtSmartText1_1", QStringLiteral("ravi@123"));
        pressKey(w, Qt::Key_F12);
    }});
    ASSERT_TRUE(frmLogIn::LoginOpenCompany(QStringLiteral("Shree Traders"), nullptr));
    EXPECT_TRUE(company->UserMaster().IsOperator());
    EXPECT_TRUE(PasswordMatches(QStringLiteral("mod@123"), company->UserMaster().ModifyPassword()));
    // No new driver is set up for this call: it is refused with a message, and no window waits for
    // keys.
    EXPECT_FALSE(OpenOperator());
    EXPECT_EQ(answers.texts().last(), "Only The Super User Can Set Up The Operator !!!");
}
