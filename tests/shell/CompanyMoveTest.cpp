// Company > Move Company from the main window: a company kept in its file is moved to the
// tests' PostgreSQL server through the Create Company window's server fields, typed by keys,
// and moved back to this computer; the company opens where it was moved to, with its vouchers.
// A company on the server is backed up and restored from the Company menu as a file company is,
// and rebuilt and deleted there: on the server, only while no other computer has it open.
#include "MainWindowFixture.h"
#include "support/MessageScript.h"
#include "support/ModalDriver.h"
#include "support/TestServer.h"

#include "clsCompanyLocation.h"
#include "clsServerCompanies.h"
#include "db/dbConnection.h"
#include "frmCompany.h"
#include "ui/VSFlexGrid.h"

#include <QDate>
#include <QFileInfo>
#include <QTest>
#include <QUuid>

namespace {

class CompanyMoveTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        database = QStringLiteral("dvm_") + QUuid::createUuid().toString(QUuid::Id128).left(24);
        ASSERT_TRUE(testserver::run("CREATE DATABASE \"" + database.toUtf8() + "\""));
        server = clsServerPlace::FromConnection(testserver::connectionText(), QStringLiteral("comp0001"));
        server.database = database;
    }
    void TearDown() override
    {
        MainWindowTest::TearDown();
        testserver::run("DROP DATABASE IF EXISTS \"" + database.toUtf8() + "\" WITH (FORCE)");
    }

    clsCompanyLocation company() const { return clsCompanyLocation::OfFolder(dataDirectory() + QStringLiteral("/Comp0001")); }
    qint64 vouchers() const
    {
        return company().OpenForReading()->scalar(QStringLiteral("SELECT COUNT(*) FROM Trans1")).toLongLong();
    }

    // Company > Move Company, Enter on the company and the super user's password; `more` works
    // in the window the move opens next, if any; the list closed at the end.
    void moveByMenu(const std::vector<ModalDriver::Step>& more)
    {
        std::vector<ModalDriver::Step> steps = {
            [](QWidget* list) {
                EXPECT_EQ(list->windowTitle(), QStringLiteral("Select Company For Moving"));
                QTest::keyClick(list->findChild<VSFlexGrid*>(QStringLiteral("vsfCompany")), Qt::Key_Return);
            },
            [](QWidget* password) {
                type(password, "txtSmartText_0", QStringLiteral("own#1"));
                pressKey(password, Qt::Key_Return);
            }};
        steps.insert(steps.end(), more.begin(), more.end());
        steps.push_back([](QWidget* list) { list->close(); });
        ModalDriver driver(steps);
        main->MenuItem(QStringLiteral("mnuCompanySub"), 16)->trigger();
    }

    // The company of the test moved to the server by the menu, holding one journal voucher.
    void moveToTheServer()
    {
        MessageScript answers;
        answers.answer({0, 0});
        createCompany();
        hub().setDataPath(company().DatabaseFile());
        ASSERT_TRUE(hub().ConnectCompanyDataBase(false));
        hub().CompanyConnection()->execute(
            QStringLiteral("INSERT INTO Trans1 (VchCode, VchType, VchDate, VchNo, AutoVchNo) VALUES (1, 16, ?, 'J-1', 1)"),
            {QDate(2026, 4, 5)});
        hub().closeCompanyConnection();
        answers.answer({0, 0}); // Yes, move; OK to the notice
        moveByMenu({[this](QWidget* move) {
            ASSERT_EQ(move->windowTitle(), QStringLiteral("Move Company To A Server"));
            EXPECT_FALSE(move->findChild<QWidget*>(QStringLiteral("txtSmartText_0"))->isVisible());
            type(move, "txtServer_0", server.host);
            type(move, "txtServer_1", QStringLiteral("5432"));
            type(move, "txtServer_2", server.database);
            type(move, "txtServer_3", server.user);
            type(move, "txtServer_4", QString::fromUtf8(testserver::password()));
            EXPECT_EQ(move->findChild<QLineEdit*>(QStringLiteral("txtServer_5"))->text(), QStringLiteral("comp0001"));
            pressKey(move, Qt::Key_F12);
        }});
        EXPECT_EQ(shown(answers).last(), QStringLiteral("The Company's Books Are Moved To The Server"));
    }

    QString database;
    clsServerPlace server;
};

TEST_F(CompanyMoveTest, ACompanyIsMovedToTheServerAndBackFromTheCompanyMenu)
{
    ASSERT_FALSE(testserver::connectionText().isEmpty());
    ASSERT_TRUE(item(16));
    // To the server: its host, port, database, user and password typed as for a new company
    // kept there; the company's name on the server is proposed from its folder.
    moveToTheServer();
    MessageScript answers;
    ASSERT_TRUE(company().OnServer());
    EXPECT_FALSE(QFileInfo::exists(company().DatabaseFile()));
    EXPECT_EQ(company().ServerPlace().database, database);
    EXPECT_EQ(vouchers(), 1);

    // And back to this computer: asked, then moved.
    answers.answer({0, 0});
    moveByMenu({});
    EXPECT_EQ(shown(answers).last(), QStringLiteral("The Company's Books Are Moved To This Computer"));
    EXPECT_FALSE(company().OnServer());
    ASSERT_TRUE(QFileInfo::exists(company().DatabaseFile()));
    EXPECT_EQ(vouchers(), 1);
}

TEST_F(CompanyMoveTest, ACompanyOnTheServerIsBackedUpAndRestoredFromTheCompanyMenu)
{
    moveToTheServer();
    ASSERT_TRUE(company().OnServer());
    MessageScript answers;
    const auto choose = [](QWidget* list) {
        QTest::keyClick(list->findChild<VSFlexGrid*>(QStringLiteral("vsfCompany")), Qt::Key_Return);
    };
    answers.answer({0, 0}); // Yes to the question, OK to the notice
    {
        ModalDriver driver({choose, [](QWidget* list) { list->close(); }});
        main->MenuItem(QStringLiteral("mnuCompanySub"), 9)->trigger();
    }
    EXPECT_EQ(shown(answers).last(), QStringLiteral("Data Backup Successfully\r\nCompleted In Your Data Directory"));
    company().Open()->execute(QStringLiteral("DELETE FROM Trans1"));
    ASSERT_EQ(vouchers(), 0);

    answers.answer({0, 0}); // Yes to the question, OK to the notice
    {
        ModalDriver driver({[](QWidget* list) {
                                QTest::keyClick(list->findChild<VSFlexGrid*>(QStringLiteral("vsfCompany")), Qt::Key_Return);
                                auto* backups = list->findChild<VSFlexGrid*>(QStringLiteral("vsfDisplay"));
                                ASSERT_TRUE(backups->isVisible());
                                // The user's backup, holding the voucher, newest first.
                                EXPECT_EQ(backups->TextMatrix(1, frmCompany::BackupKindCol),
                                          QStringLiteral("Made by the user"));
                                EXPECT_EQ(backups->TextMatrix(1, frmCompany::BackupVouchersCol), QStringLiteral("1"));
                                QTest::keyClick(backups, Qt::Key_Return);
                            },
                            [](QWidget* password) {
                                type(password, "txtSmartText_0", QStringLiteral("own#1"));
                                pressKey(password, Qt::Key_Return);
                            },
                            [](QWidget* list) { list->close(); }});
        main->MenuItem(QStringLiteral("mnuCompanySub"), 10)->trigger();
    }
    EXPECT_EQ(shown(answers).last(), QStringLiteral("Data Restoration Successfully Completed"));
    EXPECT_TRUE(company().OnServer());
    EXPECT_EQ(vouchers(), 1);
}

TEST_F(CompanyMoveTest, ACompanyOnTheServerIsRebuiltAndDeletedFromTheCompanyMenuWhileNoOtherComputerHasItOpen)
{
    moveToTheServer();
    ASSERT_TRUE(company().OnServer());
    // Another computer lists it too.
    const QString computerB = programFile(QStringLiteral("ComputerB/Data"));
    clsServerPlace place = company().ServerPlace();
    ASSERT_EQ(clsServerCompanies::Add(computerB, place, testserver::password()), QStringLiteral("Comp0001"));
    const auto schemaThere = [this] {
        return testserver::value("SELECT count(*) FROM pg_namespace WHERE nspname = 'comp0001'", database) ==
               QStringLiteral("1");
    };
    const auto byMenu = [this](int item, bool password) {
        std::vector<ModalDriver::Step> steps = {[](QWidget* list) {
            QTest::keyClick(list->findChild<VSFlexGrid*>(QStringLiteral("vsfCompany")), Qt::Key_Return);
        }};
        if (password)
            steps.push_back([](QWidget* dialog) {
                type(dialog, "txtSmartText_0", QStringLiteral("own#1"));
                pressKey(dialog, Qt::Key_Return);
            });
        steps.push_back([](QWidget* list) { list->close(); });
        ModalDriver driver(steps);
        main->MenuItem(QStringLiteral("mnuCompanySub"), item)->trigger();
    };
    MessageScript answers;
    {
        const std::shared_ptr<dbConnection> otherComputer = company().Open();
        answers.answer({0, 0}); // Yes to the question, OK to the refusal
        byMenu(12, true);
        EXPECT_TRUE(shown(answers).last().contains(clsCompanyLocation::InUseNotice(QStringLiteral("rebuild"))))
            << shown(answers).last().toStdString();
        answers.answer({0, 0, 0}); // Yes, Yes, OK to the refusal
        byMenu(7, true);
        EXPECT_TRUE(shown(answers).last().contains(clsCompanyLocation::InUseNotice(QStringLiteral("delete"))))
            << shown(answers).last().toStdString();
        EXPECT_TRUE(schemaThere());
        EXPECT_TRUE(company().OnServer());
    }
    answers.answer({0, 0});
    byMenu(12, true);
    EXPECT_EQ(shown(answers).last(), QStringLiteral("Data Compact Successfully Completed"));
    EXPECT_EQ(vouchers(), 1);

    answers.answer({0, 0, 0}); // Yes, Yes, OK to the notice
    byMenu(7, true);
    EXPECT_EQ(shown(answers).last(), QStringLiteral("Company Successfully Deleted"));
    EXPECT_FALSE(schemaThere());
    EXPECT_FALSE(QFileInfo::exists(company().Folder()));

    // On the other computer: opening it tells that it is no longer on its server; Delete
    // Company takes it off the list (it left no backup there to ask a password of).
    hub().setDataDirectory(computerB);
    answers.answer({0});
    byMenu(2, false);
    EXPECT_TRUE(shown(answers).last().contains(QStringLiteral("is no longer on its server")))
        << shown(answers).last().toStdString();
    EXPECT_FALSE(schemaThere());
    answers.answer({0, 0, 0});
    byMenu(7, false);
    EXPECT_EQ(shown(answers).last(), QStringLiteral("Company Successfully Deleted"));
    EXPECT_FALSE(QFileInfo::exists(computerB + QStringLiteral("/Comp0001")));
}

} // namespace
