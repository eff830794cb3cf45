/*
 * Opens a company of an older revision from the company list and checks that it is upgraded before
 * the login window appears. The fixture creates a company in today's form and then takes it back
 * by dropping a table and rewriting the version stamp. The tests change it further where needed,
 * close the connection and press Return on the list. The login runs inside that key press, so a
 * ModalDriver set up beforehand fills it in and notes what the database and the messages look like
 * at that moment.
 */
#include "support/CompanyFixture.h"
#include "support/MessageScript.h"
#include "support/ModalDriver.h"

#include "clsCompany.h"
#include "clsUserMaster.h"
#include "clsDataManager.h"
#include "clsDatabaseUpgrade.h"
#include "db/dbCatalog.h"
#include "db/dbConnection.h"
#include "CompanyListWindow.h"
#include "modPassword.h"
#include "ui/VSFlexGrid.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A company as a release of revision 40 left it: no balance table, no stamp of today.
class DatabaseUpgradeOpening : public CompanyTest
{
protected:
    // The user is created while the tables are still complete, and only then is the company made
    // old. The stamp is replaced as a whole: the existing Version rows are deleted first, so that
    // just 1, 0 and 40 remain.
    void SetUp() override
    {
        CompanyTest::SetUp();
        modPassword::SetIterationsForTesting(1000);
        company = std::make_shared<clsCompany>();
        hub().setCompanyObject(company);
        db().execute("INSERT INTO COMPANY_MASTER (COMPANY_CODE, COMPANY_NAME) VALUES (1, 'Shree Traders')");
        ASSERT_TRUE(company->CreateNewUser(QStringLiteral("Admin"), QStringLiteral("adm@123")));
        db().catalog().dropTable("Trans21");
        db().execute("DELETE FROM ENTRY_CONFIG WHERE CONFIG_TYPE = 'Version'");
        for (const auto& [key, value] : {std::pair{"Major", "1"}, std::pair{"Minor", "0"}, std::pair{"Revision", "40"}})
            db().execute("INSERT INTO ENTRY_CONFIG (CONFIG_TYPE, CONFIG_ON, CONFIG_VALUE) VALUES ('Version', ?, ?)",
                         {QString::fromLatin1(key), QString::fromLatin1(value)});
        // The connection is told of the dropped table before it is used again.
        db().schemaChanged();
        // One voucher is stored so that a test can see it survive the upgrade. The date literal is
        // month first: 06/20/2007 is 20 June 2007.
        db().execute("INSERT INTO Trans1 (VchCode, VchType, VchNo, VchDate, B2) VALUES (1, 9, '1', #06/20/2007#, 0)");
    }
    void TearDown() override
    {
        modPassword::SetIterationsForTesting(0);
        CompanyTest::TearDown();
    }
    // Row 1 is the first below the headings and holds the fixture's company. The key press returns
    // only when the opening is over, including a modal login, so a test that expects the login has
    // to create its ModalDriver before calling this.
    bool openFromTheList(frmCompany& list)
    {
        showCompanyList(list);
        list.vsfCompany()->setRow(1);
        QTest::keyClick(list.vsfCompany(), Qt::Key_Return);
        return list.CompanyOpened();
    }
    std::shared_ptr<clsCompany> company;
};

TEST_F(DatabaseUpgradeOpening, AnOldCompanyOpensFromTheListUpgradedAndLogsIn)
{
    hub().closeCompanyConnection();
    MessageScript script;
    // These two are filled while the login window is open and checked afterwards. Reading the
    // database only at the end would not show whether the upgrade came before the login.
    QString stampAtLogin;
    bool balancesAtLogin = false;
    ModalDriver driver({[&](QWidget* w) {
        // The upgrade is done before the login window asks for anyone.
        stampAtLogin = clsDatabaseUpgrade::ReadStamp(db(), "Revision");
        balancesAtLogin = db().catalog().tableExists("Trans21");
        type(w, "txtSmartText1_0", QStringLiteral("Admin"));
        type(w, "txtSmartText1_1", QStringLiteral("adm@123"));
        pressKey(w, Qt::Key_F12);
    }});
    frmCompany list;
    ASSERT_TRUE(openFromTheList(list)) << script.texts().join('|').toStdString();
    EXPECT_TRUE(script.texts().isEmpty()) << script.texts().join('|').toStdString();
    EXPECT_EQ(stampAtLogin, QString::number(clsDatabaseUpgrade::CurrentRevision()));
    EXPECT_TRUE(balancesAtLogin);
    ASSERT_TRUE(hub().ConnectDB());
    EXPECT_EQ(company->UserMaster().Name1(), QStringLiteral("Admin"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM Trans1"), 1);
}

// A file of the releases before user types: its first user logs in as the super user, and the
// user is told, before the login, which users are now operators.
TEST_F(DatabaseUpgradeOpening, AnOldCompanyWithoutUserTypesTellsWhichUsersAreNowOperators)
{
    // The second user is added while the table still has all its columns. Only the name matters
    // here, since nobody logs in as Clerk.
    db().execute("INSERT INTO USER_MASTER (USER_CODE, USER_NAME, USER_PASSWORD) VALUES (2, 'Clerk', 'x')");
    // Dropping these columns gives the user table the shape it had before user types, so the
    // upgrade has to decide a type for both users.
    for (const char* column : {"S1", "S2", "CM1"})
        db().catalog().dropColumn("USER_MASTER", column);
    db().schemaChanged();
    hub().closeCompanyConnection();
    MessageScript script;
    QStringList toldBeforeLogin;
    ModalDriver driver({[&](QWidget* w) {
        // A copy of the messages at the moment of login. Comparing it with the full list at the
        // end shows that the notice came before the login and that nothing followed it.
        toldBeforeLogin = script.texts();
        type(w, "txtSmartText1_0", QStringLiteral("Admin"));
        type(w, "txtSmartText1_1", QStringLiteral("adm@123"));
        pressKey(w, Qt::Key_F12);
    }});
    frmCompany list;
    ASSERT_TRUE(openFromTheList(list)) << script.texts().join('|').toStdString();
    EXPECT_EQ(toldBeforeLogin,
              QStringList{"This company's users were stored without a user type. The first user, \"Admin\", is now its "
                          "super user; \"Clerk\" is now an operator, with an operator's rights only."});
    EXPECT_EQ(script.texts(), toldBeforeLogin);
    EXPECT_TRUE(company->UserMaster().IsSuperUser());
    EXPECT_EQ(count("SELECT COUNT(*) FROM USER_MASTER WHERE USER_NAME = 'Clerk' AND CM1 = 2"), 1);
}

TEST_F(DatabaseUpgradeOpening, AnUpgradeThatFailsNamesTheCompanyAndTheStepAndOpensNothing)
{
    // The table is missing when the upgrade runs, which makes its step for balance, opening stock
    // and login tables fail.
    db().catalog().dropTable("BillingDet");
    hub().closeCompanyConnection();
    MessageScript script;
    frmCompany list;
    // No ModalDriver is set up, because the opening has to end before any login window is shown.
    EXPECT_FALSE(openFromTheList(list));
    ASSERT_EQ(script.texts().size(), 1) << script.texts().join('|').toStdString();
    const QString text = script.texts().front();
    EXPECT_TRUE(text.startsWith("The company \"Shree Traders\" could not be brought up to date (step: balance, "
                                "opening stock and login tables)."))
        << text.toStdString();
    EXPECT_FALSE(hub().ConnectDB());
}

} // namespace
