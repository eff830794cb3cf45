// Company > Move Company from the main window: a company kept in its file is moved to the
// tests' PostgreSQL server through the Create Company window's server fields, typed by keys,
// and moved back to this computer; the company opens where it was moved to, with its vouchers.
// A company on the server is backed up and restored from the Company menu as a file company is,
// and rebuilt and deleted there: on the server, only while no other computer has it open.
// A move killed part-way leaves the company on its file, and its half copy on the server goes
// at the company's next opening, which says so.
#include "MainWindowFixture.h"
#include "support/MessageScript.h"
#include "support/ModalDriver.h"
#include "support/ServerRelay.h"
#include "support/TestServer.h"

#include "clsCompanyFiles.h"

#include "clsCompanyLocation.h"
#include "clsServerCompanies.h"
#include "db/dbConnection.h"
#include "frmCompany.h"
#include "ui/VSFlexGrid.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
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
        moveByMenu({[this](QWidget* move) { typeTheServerAndMove(move); }});
        EXPECT_EQ(shown(answers).last(), QStringLiteral("The Company's Books Are Moved To The Server"));
    }
    // In the window the move opens: the test's server typed, the company's name there proposed.
    void typeTheServerAndMove(QWidget* move)
    {
        ASSERT_EQ(move->windowTitle(), QStringLiteral("Move Company To A Server"));
        EXPECT_FALSE(move->findChild<QWidget*>(QStringLiteral("txtSmartText_0"))->isVisible());
        type(move, "txtServer_0", server.host);
        type(move, "txtServer_1", QStringLiteral("5432"));
        type(move, "txtServer_2", server.database);
        type(move, "txtServer_3", server.user);
        type(move, "txtServer_4", QString::fromUtf8(testserver::password()));
        EXPECT_EQ(move->findChild<QLineEdit*>(QStringLiteral("txtServer_5"))->text(), QStringLiteral("comp0001"));
        pressKey(move, Qt::Key_F12);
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

// Another copy of the program (a process of its own) moving the company to the server is
// killed (kill -9) where the move has got to, held there by the network between it and the
// server, which stops passing its next statement: waiting its turn to make its copy on the
// server (nothing made there yet); its copy's rows written there and not yet committed; its
// copy whole and checked, the file kept as a backup "Before a move", the copy not yet made the
// company. Each time the company stays on its file with its books, and its next opening from
// the company list takes away the half copy the move left on the server, naming it; a move
// that left nothing there is not told. Then the company is moved from the menu.
TEST_F(CompanyMoveTest, AMoveKilledPartWayLeavesNoHalfCopyOnTheServerAfterTheNextOpeningAndSaysSo)
{
    {
        MessageScript answers;
        answers.answer({0, 0});
        createCompany();
    }
    hub().setDataPath(company().DatabaseFile());
    ASSERT_TRUE(hub().ConnectCompanyDataBase(false));
    for (int v = 1; v <= 40; ++v)
        hub().CompanyConnection()->execute(
            QStringLiteral("INSERT INTO Trans1 (VchCode, VchType, VchDate, VchNo, AutoVchNo) VALUES (?, 16, ?, ?, ?)"),
            {v, QDate(2026, 4, 5), QStringLiteral("J-%1").arg(v), v});
    hub().closeCompanyConnection();
    testserver::Relay relay;
    ASSERT_GT(relay.Port(), 0);
    clsServerPlace through = clsServerPlace::FromConnection(relay.Connection(), QStringLiteral("comp0001"));
    through.database = database;
    const auto count = [this](const QByteArray& sql) { return testserver::value(sql, database); };
    const auto copyThere = [&] { return count("SELECT count(*) FROM pg_namespace WHERE nspname = 'comp0001'"); };

    struct Point
    {
        const char* where;
        QByteArray statement; // the move's statement the network stops
        int passing;          // after so many of them have gone on
        bool copyLeft;        // the move left its copy on the server
    };
    const Point points[] = {
        {"waiting its turn to make its copy", "SELECT pg_advisory_xact_lock(hashtext('Dovrane: a company is made'))", 0,
         false},
        {"its copy's rows written, not yet committed", "COMMIT", 1, true},
        {"its copy checked, not yet the company", "DELETE FROM dovrane_types.dovrane_unfinished", 0, true},
    };
    for (const Point& point : points) {
        SCOPED_TRACE(point.where);
        relay.StallAtNext(point.statement, point.passing);
        QProcess mover;
        mover.setProcessChannelMode(QProcess::ForwardedChannels);
        mover.start(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("dovrane_move_company")),
                    {company().Folder(), through.Connection(), through.schema});
        ASSERT_TRUE(mover.waitForStarted(-1));
        mover.write(testserver::password() + "\n");
        mover.closeWriteChannel();
        while (!relay.Stalled() && mover.state() != QProcess::NotRunning)
            mover.waitForFinished(20);
        ASSERT_TRUE(relay.Stalled()) << "the move ended before it got there";
        // Where it stands, as the server and the company's folder show it.
        if (!point.copyLeft) {
            EXPECT_EQ(copyThere(), QStringLiteral("0"));
        } else if (point.passing == 1) {
            EXPECT_EQ(copyThere(), QStringLiteral("1"));
            // Its tables and rows are the copy's own until its commit, which never comes.
            EXPECT_EQ(count("SELECT count(*) FROM pg_tables WHERE schemaname = 'comp0001'"), QStringLiteral("0"));
        } else {
            EXPECT_EQ(count("SELECT count(*) FROM comp0001.trans1"), QStringLiteral("40"));
            bool keptBeforeTheMove = false;
            for (const clsBackupFolder::Entry& backup : clsCompanyFiles::BackupFolders(company().Folder()))
                keptBeforeTheMove = keptBeforeTheMove || clsBackupFolder::ReadContents(backup.path, company().Key()).kind ==
                                                             clsBackupFolder::Kind::BeforeMove;
            EXPECT_TRUE(keptBeforeTheMove);
        }
        if (point.copyLeft) {
            EXPECT_EQ(count("SELECT count(*) FROM dovrane_types.dovrane_unfinished WHERE schema_name = 'comp0001'"),
                      QStringLiteral("1"));
            // The company opened here meanwhile leaves the move under way alone: its note and
            // its copy stay, and nothing is told.
            MessageScript meanwhile;
            openCompany();
            ASSERT_TRUE(main->CompanyOpen());
            EXPECT_TRUE(shown(meanwhile).isEmpty()) << shown(meanwhile).join(QStringLiteral("\n")).toStdString();
            key(1, Qt::Key_Q);
            ASSERT_FALSE(main->CompanyOpen());
            EXPECT_TRUE(QFileInfo::exists(company().MoveNoteFile()));
            EXPECT_EQ(copyThere(), QStringLiteral("1"));
        }
        mover.kill();
        mover.waitForFinished(-1);
        EXPECT_EQ(mover.exitStatus(), QProcess::CrashExit);
        ASSERT_TRUE(testserver::programsConnectionsGone(database));
        // The company is on its file with its books.
        EXPECT_FALSE(company().OnServer());
        EXPECT_EQ(vouchers(), 40);
        EXPECT_EQ(copyThere(), QString::fromLatin1(point.copyLeft ? "1" : "0"));

        MessageScript opening;
        openCompany();
        ASSERT_TRUE(main->CompanyOpen());
        const QStringList told = shown(opening);
        if (point.copyLeft) {
            ASSERT_EQ(told.size(), 1) << told.join(QStringLiteral("\n")).toStdString();
            EXPECT_TRUE(told[0].startsWith(QStringLiteral("A move, a restore, a backup or a compaction of the company in ")))
                << told[0].toStdString();
            EXPECT_TRUE(told[0].contains(QStringLiteral("the unfinished copy 'comp0001' of the company that a move left in "
                                                        "the database \"%1\"")
                                             .arg(database)))
                << told[0].toStdString();
        } else {
            EXPECT_TRUE(told.isEmpty()) << told.join(QStringLiteral("\n")).toStdString();
        }
        // The server holds no half copy, and nothing is left to take away.
        EXPECT_EQ(copyThere(), QStringLiteral("0"));
        EXPECT_NE(count("SELECT count(*) FROM dovrane_types.dovrane_unfinished"), QStringLiteral("1"));
        EXPECT_FALSE(QFileInfo::exists(company().MoveNoteFile()));
        EXPECT_EQ(vouchers(), 40);
        MessageScript closing;
        key(1, Qt::Key_Q);
        ASSERT_FALSE(main->CompanyOpen());
    }
    // The next whole move goes through.
    MessageScript answers;
    answers.answer({0, 0});
    moveByMenu({[this](QWidget* move) { typeTheServerAndMove(move); }});
    EXPECT_EQ(shown(answers).last(), QStringLiteral("The Company's Books Are Moved To The Server"));
    EXPECT_TRUE(company().OnServer());
    EXPECT_EQ(vouchers(), 40);
}

// A name on the server typed longer than the server keeps (63 bytes) is refused in words as
// the move is asked for: nothing is moved, and nothing is made on the server.
TEST_F(CompanyMoveTest, ANameTypedLongerThanTheServerKeepsIsRefusedAndTheCompanyStaysOnItsFile)
{
    {
        MessageScript answers;
        answers.answer({0, 0});
        createCompany();
    }
    MessageScript answers;
    QStringList told;
    moveByMenu({[&](QWidget* move) {
        type(move, "txtServer_0", server.host);
        type(move, "txtServer_1", QStringLiteral("5432"));
        type(move, "txtServer_2", server.database);
        type(move, "txtServer_3", server.user);
        type(move, "txtServer_4", QString::fromUtf8(testserver::password()));
        type(move, "txtServer_5", QStringLiteral("comp0001_").repeated(8));
        pressKey(move, Qt::Key_F12);
        told = shown(answers);
        EXPECT_TRUE(move->isVisible());
        EXPECT_EQ(field(move, QStringLiteral("txtServer_5"))->text(), QStringLiteral("comp0001_").repeated(8));
        answers.answer({0});
        move->close();
    }});
    ASSERT_FALSE(told.isEmpty());
    EXPECT_TRUE(told.front().contains(QStringLiteral("The company's name on the server (Schema) '%1' is 72 characters")
                                          .arg(QStringLiteral("comp0001_").repeated(8))))
        << told.front().toStdString();
    EXPECT_FALSE(company().OnServer());
    EXPECT_TRUE(QFileInfo::exists(company().DatabaseFile()));
    EXPECT_EQ(testserver::value("SELECT count(*) FROM pg_namespace WHERE nspname LIKE 'comp%'", database),
              QStringLiteral("0"));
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
    ASSERT_EQ(clsServerCompanies::Add(computerB, place, testserver::password()).folder, QStringLiteral("Comp0001"));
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
