// Company files of an older release, or damaged, opened as the user opens them: Company >
// Select Company, Enter on the company in the list and the login. The upgrade is done before
// the login asks for anyone; an upgrade that fails names the company and the step and opens
// nothing; a damaged user table is told as damage, never as a company without users.
#include "MainWindowFixture.h"

#include "support/CompanyFixture.h"

#include "clsDatabaseUpgrade.h"
#include "clsUserMaster.h"
#include "frmLogIn.h"
#include "db/dbCatalog.h"
#include "db/dbKeyProvider.h"

#include "dvError.h"

#include <QDir>
#include <QFile>

namespace {

class DatabaseUpgradeOpening : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        MessageScript answers({0, 0});
        createCompany();
        file = QDir(hub().DataDirectory()).filePath(QStringLiteral("Comp0001/Data.db"));
    }
    void TearDown() override
    {
        stored.reset();
        if (main->CompanyOpen())
            key(1, Qt::Key_Q);
        MainWindowTest::TearDown();
    }
    // The closed company's file, as another program would reach it.
    dbConnection& file_()
    {
        if (!stored) {
            stored = dbConnection::create();
            stored->open(file, dbKeyProvider::key(dbKeyProvider::dataDirectoryOf(file)), false);
        }
        return *stored;
    }
    // The file as a release of revision 40 left it: no balance table, no stamp of today.
    void makeRevision40()
    {
        dbConnection& db = file_();
        db.catalog().dropTable("Trans21");
        db.execute("DELETE FROM ENTRY_CONFIG WHERE CONFIG_TYPE = 'Version'");
        for (const auto& [k, value] : {std::pair{"Major", "1"}, std::pair{"Minor", "0"}, std::pair{"Revision", "40"}})
            db.execute("INSERT INTO ENTRY_CONFIG (CONFIG_TYPE, CONFIG_ON, CONFIG_VALUE) VALUES ('Version', ?, ?)",
                       {QString::fromLatin1(k), QString::fromLatin1(value)});
        db.schemaChanged();
        db.execute("INSERT INTO Trans1 (VchCode, VchType, VchNo, VchDate, B2) VALUES (1, 9, '1', #06/20/2026#, 0)");
    }
    // Opens the company from the list and logs in as its owner; what was told before the login.
    QStringList openAsOwner(MessageScript& script)
    {
        QStringList toldBeforeLogin;
        ModalDriver driver({[](QWidget* w) {
                                auto* grid = w->findChild<VSFlexGrid*>(QStringLiteral("vsfCompany"));
                                QTest::keyClick(grid, Qt::Key_S);
                                QTest::keyClick(grid, Qt::Key_Return);
                            },
                            [&](QWidget* w) {
                                toldBeforeLogin = shown(script);
                                type(w, "txtSmartText1_0", QStringLiteral("Owner"));
                                type(w, "txtSmartText1_1", QStringLiteral("own#1"));
                                pressKey(w, Qt::Key_F12);
                            }});
        key(0, Qt::Key_S);
        return toldBeforeLogin;
    }
    // Done with the file before the program opens it.
    void letGo() { stored.reset(); }
    qint64 countIn(const QString& jetSql) { return file_().scalar(jetSql).toLongLong(); }

    QString file;
    std::shared_ptr<dbConnection> stored;
};

TEST_F(DatabaseUpgradeOpening, AnOldCompanyOpensFromTheListUpgradedAndLogsIn)
{
    makeRevision40();
    letGo();
    MessageScript script;
    QString stampAtLogin;
    bool balancesAtLogin = false;
    ModalDriver driver({[](QWidget* w) {
                            auto* grid = w->findChild<VSFlexGrid*>(QStringLiteral("vsfCompany"));
                            QTest::keyClick(grid, Qt::Key_S);
                            QTest::keyClick(grid, Qt::Key_Return);
                        },
                        [&](QWidget* w) {
                            EXPECT_EQ(w->windowTitle(), QStringLiteral("Login - Shree Traders"));
                            // The upgrade is done before the login window asks for anyone.
                            stampAtLogin = clsDatabaseUpgrade::ReadStamp(*hub().CompanyConnection(), "Revision");
                            balancesAtLogin = hub().CompanyConnection()->catalog().tableExists("Trans21");
                            type(w, "txtSmartText1_0", QStringLiteral("Owner"));
                            type(w, "txtSmartText1_1", QStringLiteral("own#1"));
                            pressKey(w, Qt::Key_F12);
                        }});
    key(0, Qt::Key_S);
    ASSERT_TRUE(main->CompanyOpen()) << shown(script).join('|').toStdString();
    EXPECT_EQ(shown(script), QStringList());
    EXPECT_EQ(stampAtLogin, QString::number(clsDatabaseUpgrade::CurrentRevision()));
    EXPECT_TRUE(balancesAtLogin);
    EXPECT_EQ(company->UserMaster().Name1(), QStringLiteral("Owner"));
    EXPECT_EQ(hub().CompanyConnection()->scalar(QStringLiteral("SELECT COUNT(*) FROM Trans1")).toInt(), 1);
}

// A file of the releases before user types: its first user logs in as the super user, and the
// user is told, before the login, which users are now operators.
TEST_F(DatabaseUpgradeOpening, AnOldCompanyWithoutUserTypesTellsWhichUsersAreNowOperators)
{
    makeRevision40();
    dbConnection& db = file_();
    db.execute("INSERT INTO USER_MASTER (USER_CODE, USER_NAME, USER_PASSWORD) VALUES (2, 'Clerk', 'x')");
    for (const char* column : {"S1", "S2", "CM1"})
        db.catalog().dropColumn("USER_MASTER", column);
    db.schemaChanged();
    letGo();
    MessageScript script;
    const QStringList toldBeforeLogin = openAsOwner(script);
    ASSERT_TRUE(main->CompanyOpen()) << shown(script).join('|').toStdString();
    EXPECT_EQ(toldBeforeLogin,
              QStringList{"This company's users were stored without a user type. The first user, \"Owner\", is now its "
                          "super user; \"Clerk\" is now an operator, with an operator's rights only."});
    EXPECT_EQ(shown(script), toldBeforeLogin);
    EXPECT_TRUE(company->UserMaster().IsSuperUser());
    EXPECT_EQ(hub().CompanyConnection()
                  ->scalar(QStringLiteral("SELECT COUNT(*) FROM USER_MASTER WHERE USER_NAME = 'Clerk' AND CM1 = 2"))
                  .toInt(),
              1);
}

TEST_F(DatabaseUpgradeOpening, AnUpgradeThatFailsNamesTheCompanyAndTheStepAndOpensNothing)
{
    makeRevision40();
    file_().catalog().dropTable("BillingDet");
    letGo();
    MessageScript script;
    NeverShown login({QStringLiteral("frmLogIn")});
    ModalDriver driver({[](QWidget* w) {
        auto* grid = w->findChild<VSFlexGrid*>(QStringLiteral("vsfCompany"));
        QTest::keyClick(grid, Qt::Key_S);
        QTest::keyClick(grid, Qt::Key_Return);
        // Nothing opened: the list stays for another choice.
        if (w->isVisible())
            w->close();
    }});
    key(0, Qt::Key_S);
    EXPECT_FALSE(main->CompanyOpen());
    EXPECT_EQ(login.seen(), QStringList());
    const QStringList texts = shown(script);
    ASSERT_EQ(texts.size(), 1) << texts.join('|').toStdString();
    EXPECT_TRUE(texts.front().startsWith("The company \"Shree Traders\" could not be brought up to date (step: balance, "
                                         "opening stock and login tables)."))
        << texts.front().toStdString();
    EXPECT_EQ(hub().CompanyConnection(), nullptr);
}

// A user table that a failing disk has zeroed is damage: opening the company says so and what
// to do, nobody logs in, and no new super user is offered or written.
TEST_F(DatabaseUpgradeOpening, ADamagedUserTableIsToldAsDamageAndNeverAsNoUsers)
{
    const int zeroed = ZeroTablePage(file, QStringLiteral("USER_MASTER"));
    ASSERT_GT(zeroed, 1);

    MessageScript script;
    NeverShown over({QStringLiteral("frmLogIn"), QStringLiteral("frmUserPassword")});
    QString listed;
    ModalDriver driver({[&listed](QWidget* w) {
        auto* grid = w->findChild<VSFlexGrid*>(QStringLiteral("vsfCompany"));
        QTest::keyClick(grid, Qt::Key_S);
        listed = grid->TextMatrix(grid->Row(), 0);
        QTest::keyClick(grid, Qt::Key_Return);
        if (w->isVisible())
            w->close();
    }});
    key(0, Qt::Key_S);
    EXPECT_EQ(listed, QStringLiteral("Shree Traders"));
    EXPECT_EQ(over.seen(), QStringList());
    const QStringList texts = shown(script);
    ASSERT_EQ(texts.size(), 1) << texts.join('|').toStdString();
    const QString& text = texts.front();
    EXPECT_TRUE(text.startsWith("The company \"Shree Traders\" is damaged: a part of its file " +
                                QDir::toNativeSeparators(file)))
        << text.toStdString();
    // Not opened, so nothing to close: only the backup to restore.
    EXPECT_TRUE(text.contains("\r\nRestore the company from its backup of ") &&
                text.contains("(Company > Restore)"))
        << text.toStdString();
    EXPECT_FALSE(text.contains("Enter nothing more")) << text.toStdString();
    EXPECT_FALSE(main->CompanyOpen());
    EXPECT_EQ(company->UserMaster().Name1(), QString());

    // The company object's own reads say the same: a failure, never an empty table.
    hub().setDataPath(file);
    ASSERT_TRUE(hub().ConnectCompanyDataBase(false));
    EXPECT_THROW(company->HasUsers(), dvError);
    EXPECT_THROW(company->EnterUserLogin(QStringLiteral("Owner"), QStringLiteral("own#1")), dvError);
    EXPECT_FALSE(company->CreateNewUser(QStringLiteral("Intruder"), QStringLiteral("x")));
    EXPECT_EQ(company->UserMaster().Name1(), QString());
    hub().closeCompanyConnection();
    // Nothing was written into the user table.
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll().mid(qint64(zeroed - 1) * 4096, 4096), QByteArray(4096, '\0'));
}

// A file of an earlier release whose users are all operators has nobody who may set up users:
// the upgrade says so, names its users, and the first login offers to make the user who logged
// in its super user.
TEST_F(DatabaseUpgradeOpening, AnOldCompanyWhoseUsersAreAllOperatorsIsToldAndItsLoginOffersASuperUser)
{
    makeRevision40();
    dbConnection& db = file_();
    db.execute("UPDATE USER_MASTER SET CM1 = 2");
    db.execute("INSERT INTO USER_MASTER (USER_CODE, USER_NAME, USER_PASSWORD, CM1) VALUES (2, 'Clerk', 'x', 2)");
    letGo();
    MessageScript script({0, 0, 0, 0});
    const QStringList toldBeforeLogin = openAsOwner(script);
    ASSERT_TRUE(main->CompanyOpen()) << shown(script).join('|').toStdString();
    const QStringList told{QStringLiteral("This company's users were all stored as operators by an earlier release: "
                                          "\"Owner\", \"Clerk\". It has no super user."),
                           frmLogIn::NoSuperUserText()};
    EXPECT_EQ(toldBeforeLogin, told);
    const QStringList offered{QStringLiteral("Make \"Owner\" The Super User Of This Company ???"),
                              QStringLiteral("Super User Created")};
    EXPECT_EQ(shown(script), told + offered);
    EXPECT_TRUE(company->UserMaster().IsSuperUser());
    EXPECT_EQ(hub().CompanyConnection()->scalar(QStringLiteral("SELECT CM1 FROM USER_MASTER WHERE USER_NAME = 'Clerk'")).toInt(),
              2);
}

} // namespace
