/*
 * Runs clsUserMaster against the USER_MASTER table and checks what reaches the row and what comes
 * back. The object meets its caller through callbacks: Save() asks ValidateControl, lets
 * ControlToClass fill the fields, writes the row and calls Saved, while Load1() reads the row of
 * the code set before and calls ClassToControl if there is one. Rows are seeded by plain SQL, so
 * that they can hold values, such as clear passwords, that Save() would store differently.
 */
#include "support/CompanyFixture.h"

#include "clsCompany.h"
#include "clsDataManager.h"
#include "clsUserMaster.h"
#include "db/dbConnection.h"
#include "modPassword.h"

#include <gtest/gtest.h>

namespace {

class UserMasterTest : public CompanyTest
{
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        // The iteration count belongs to the module and not to the fixture, so it would carry over
        // to later tests if TearDown did not set it again.
        modPassword::SetIterationsForTesting(1000);
        hub().setCompanyObject(std::make_shared<clsCompany>());
    }
    void TearDown() override
    {
        modPassword::SetIterationsForTesting(0);
        CompanyTest::TearDown();
    }
    QString stored(const char* column, long code) const
    {
        // A column name cannot be a bound parameter, so it goes into the text and only the code is
        // bound. NULL and empty text both compare equal to QString() here.
        return db().scalar(QStringLiteral("SELECT %1 FROM USER_MASTER WHERE USER_CODE = ?").arg(QLatin1String(column)),
                           {qlonglong(code)})
            .toString();
    }
};

TEST_F(UserMasterTest, AddWritesTheNextCodeWithPasswordsInHashForm)
{
    db().execute(QStringLiteral("INSERT INTO USER_MASTER (USER_CODE, USER_NAME, CM1) VALUES (1, 'Admin', 1)"));
    clsUserMaster user;
    QStringList seen;
    user.Events().ValidateControl = [&](bool&) { seen << QStringLiteral("ValidateControl"); };
    // The fields are filled inside the callback, so the row can only be right if Save() reads them
    // after ControlToClass has run.
    user.Events().ControlToClass = [&](bool&) {
        seen << QStringLiteral("ControlToClass");
        user.setName1(QStringLiteral("Ravi"));
        user.setUserType(QStringLiteral("2"));
        user.setPassword(QStringLiteral("login1"));
        user.setModifyPassword(QStringLiteral("mod1"));
    };
    user.Events().Saved = [&] { seen << QStringLiteral("Saved"); };
    user.setOperationMode(1);
    ASSERT_TRUE(user.Save());
    EXPECT_EQ(seen, QStringList({"ValidateControl", "ControlToClass", "Saved"}));
    EXPECT_EQ(user.Code(), 2);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT CM1 FROM USER_MASTER WHERE USER_CODE = 2")).toInt(), 2);
    EXPECT_TRUE(IsPasswordHash(stored("USER_PASSWORD", 2)));
    EXPECT_TRUE(PasswordMatches(QStringLiteral("mod1"), stored("S1", 2)));
    EXPECT_EQ(stored("S2", 2), QString()); // no delete password: empty, never a hash of ""
}

TEST_F(UserMasterTest, LegacyClearPasswordIsRehashedOnTheNextWriteAndStillMatches)
{
    db().execute(QStringLiteral("INSERT INTO USER_MASTER (USER_CODE, USER_NAME, USER_PASSWORD, S1, S2, CM1) "
                                "VALUES (4, 'Old', 'pass', 'mod', '', 2)"));
    clsUserMaster user;
    bool loaded = false;
    user.Events().ClassToControl = [&] { loaded = true; };
    user.setCode(4);
    user.Load1();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(user.Name1(), QStringLiteral("Old"));
    EXPECT_EQ(user.UserType(), QStringLiteral("2"));
    // PasswordMatches takes a clear stored value as well as a hash, so the same check holds on
    // 'pass' now and on its hash after the save.
    EXPECT_TRUE(PasswordMatches(QStringLiteral("pass"), user.Password()));

    user.setOperationMode(2);
    ASSERT_TRUE(user.Save());
    const QString login = stored("USER_PASSWORD", 4);
    EXPECT_TRUE(IsPasswordHash(login));
    EXPECT_TRUE(PasswordMatches(QStringLiteral("pass"), login));
    EXPECT_TRUE(PasswordMatches(QStringLiteral("mod"), stored("S1", 4)));

    // Saved again without a new password: the same stored values.
    ASSERT_TRUE(user.Save());
    // Equal text, not just a match, shows that a value already in hash form is not hashed a second
    // time.
    EXPECT_EQ(stored("USER_PASSWORD", 4), login);
}

TEST_F(UserMasterTest, LoadingACodeWithoutARowForgetsTheEarlierUser)
{
    db().execute(QStringLiteral("INSERT INTO USER_MASTER (USER_CODE, USER_NAME, USER_PASSWORD, S1, CM1) "
                                "VALUES (4, 'Old', 'pass', 'mod', 2)"));
    clsUserMaster user;
    int shown = 0;
    user.Events().ClassToControl = [&] { ++shown; };
    user.setCode(4);
    user.Load1();
    ASSERT_EQ(user.Name1(), QStringLiteral("Old"));
    user.setCode(5);
    user.Load1();
    EXPECT_EQ(user.Code(), 5);
    EXPECT_EQ(user.Name1(), QString());
    EXPECT_EQ(user.Password(), QString());
    EXPECT_EQ(user.ModifyPassword(), QString());
    EXPECT_EQ(user.UserType(), QString());
    // Still 1, from code 4: a load that finds no row empties the fields, keeps the code asked for
    // and does not call ClassToControl.
    EXPECT_EQ(shown, 1);
}

TEST_F(UserMasterTest, CancelInValidateControlWritesNothing)
{
    clsUserMaster user;
    bool copied = false;
    user.Events().ValidateControl = [](bool& Cancel) { Cancel = true; };
    user.Events().ControlToClass = [&](bool&) { copied = true; };
    user.setOperationMode(1);
    user.setName1(QStringLiteral("Nobody"));
    EXPECT_FALSE(user.Save());
    EXPECT_FALSE(copied);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM USER_MASTER")), 0);
}

TEST_F(UserMasterTest, ValidMasterNameIgnoresCaseAndSurroundingBlanks)
{
    db().execute(QStringLiteral("INSERT INTO USER_MASTER (USER_CODE, USER_NAME, CM1) VALUES (1, 'Admin', 1)"));
    // The doubled quote stores the name D'Souza, so the lookup below also shows that a quote in
    // the name does not upset the query.
    db().execute(QStringLiteral("INSERT INTO USER_MASTER (USER_CODE, USER_NAME, CM1) VALUES (2, 'D''Souza', 2)"));
    clsUserMaster user;
    EXPECT_EQ(user.ValidMasterName(QStringLiteral("  aDMIN ")), 1);
    EXPECT_EQ(user.ValidMasterName(QStringLiteral("d'souza")), 2);
    EXPECT_EQ(user.ValidMasterName(QStringLiteral("   ")), 0);
    EXPECT_EQ(user.ValidMasterName(QStringLiteral("Ravi")), 0);
    // The second argument is a code to leave out: without row 1 no other Admin remains, and 0
    // stands for no match.
    EXPECT_EQ(user.ValidMasterName(QStringLiteral("admin"), 1), 0); // its own name
    EXPECT_EQ(user.GetState().size(), 2u);
}

} // namespace
