#include "ReceiptKeys.h"
#include "support/TestServer.h"
#include "support/TestServerOfItsOwn.h"

#include "clsCompanyLocation.h"
#include "frmCompanyNew.h"
#include "ui/VSFlexGrid.h"

#include <QDir>
#include <QFileInfo>
#include <QUuid>

// Company > Create Company with the books kept on a PostgreSQL server: the place typed by keys
// in the window, the company made there by the real creation, logged in to and worked from
// the main window; a server that refuses is told in words and nothing is made.
namespace {

class ServerCompanyWindowTest : public ReceiptKeysTest
{
protected:
    void SetUp() override
    {
        ReceiptKeysTest::SetUp();
        database = QStringLiteral("dvw_") + QUuid::createUuid().toString(QUuid::Id128).left(24);
        ASSERT_TRUE(testserver::run("CREATE DATABASE \"" + database.toUtf8() + "\""));
        server = clsServerPlace::FromConnection(testserver::connectionText(), QString());
        // The file company the fixture opened is closed from the keyboard menu.
        key(1, Qt::Key_Q);
        ASSERT_FALSE(main->CompanyOpen());
    }
    void TearDown() override
    {
        ReceiptKeysTest::TearDown();
        testserver::run("DROP DATABASE IF EXISTS \"" + database.toUtf8() + "\" WITH (FORCE)");
    }
    // Types the company's name and the server's place into the window by keys, from the last
    // field of the address on with Enter; the schema proposed is left as it is.
    void typeServerPlace(QWidget* w, const QString& name, const QByteArray& password)
    {
        type(w, "txtSmartText_0", name);
        type(w, "txtSmartText_2", QStringLiteral("01/04/2026"));
        type(w, "txtSmartText_3", QStringLiteral("01/04/2026"));
        // Kept on this computer until the server is chosen: its fields are not offered.
        EXPECT_EQ(field(w, QStringLiteral("txtSmartCombo_0"))->text(), frmCompanyNew::KeptHere);
        EXPECT_FALSE(field(w, QStringLiteral("txtServer_0"))->isVisible());
        TypeServerPlace(w, server, database, password);
        if (HasFatalFailure())
            return;
        // The schema the company's folder names.
        EXPECT_EQ(field(w, QStringLiteral("txtServer_5"))->text(), "comp0002");
        EXPECT_EQ(field(w, QStringLiteral("txtServer_4"))->echoMode(), QLineEdit::Password);
    }
    // Whether the server's database holds the schema (asked on a connection of the test's).
    bool schemaThere(const char* schema) const
    {
        return !testserver::run(QByteArray("DO $$ BEGIN IF EXISTS (SELECT 1 FROM pg_namespace WHERE nspname = '") +
                                    schema + "') THEN RAISE EXCEPTION 'there'; END IF; END $$",
                                database);
    }
    QString folder(const char* name) const { return QDir(dataDirectory()).filePath(QString::fromLatin1(name)); }
    // Company > Create Company, on the server, with its super user Owner.
    void createOnServer(const QString& name)
    {
        MessageScript answers({0, 0});
        ModalDriver driver({[&](QWidget* w) {
                                EXPECT_EQ(w->windowTitle(), QStringLiteral("Add New Company"));
                                typeServerPlace(w, name, testserver::password());
                                pressKey(w, Qt::Key_F12);
                            },
                            [](QWidget* w) {
                                EXPECT_EQ(w->windowTitle(), QStringLiteral("Super User Password Entry"));
                                type(w, "txtSmartText1_0", QStringLiteral("Owner"));
                                type(w, "txtSmartText1_1", QStringLiteral("own#1"));
                                type(w, "txtSmartText1_2", QStringLiteral("own#1"));
                                pressKey(w, Qt::Key_F12);
                            }});
        key(0, Qt::Key_C);
        EXPECT_TRUE(answers.texts().contains("New Company Successfully Created")) << shown(answers).join(" | ").toStdString();
    }
    // Types the server's place into Company > Add Company From Server by keys, each field left
    // with Enter; the Enter on the password asks the server.
    void typeServerToAddFrom(QWidget* w, const QString& port, const QByteArray& password)
    {
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Add Company From Server"));
        TypeServerFields(w, server, port, database, password);
    }
    QString defaultPort() const { return QString::number(server.port > 0 ? server.port : 5432); }
    // How many receipts of the narration the server holds, asked on a connection of the test's.
    bool serverHoldsReceipts(int count, const char* narration) const
    {
        return testserver::run(QByteArray("DO $$ BEGIN IF (SELECT Count(*) FROM comp0002.Trans1 WHERE VchType = 14 AND "
                                          "Narration1 = '") +
                                   narration + "') <> " + QByteArray::number(count) +
                                   " THEN RAISE EXCEPTION 'not so'; END IF; END $$",
                               database);
    }

    QString database;
    clsServerPlace server;
};

TEST_F(ServerCompanyWindowTest, ACompanyMadeOnTheServerFromTheWindowIsLoggedIntoAndKeepsItsVoucherThere)
{
    ASSERT_FALSE(testserver::connectionText().isEmpty());
    createOnServer(QStringLiteral("Kiran Stores"));
    const clsCompanyLocation company = clsCompanyLocation::OfFolder(folder("Comp0002"));
    ASSERT_TRUE(company.OnServer());
    EXPECT_FALSE(QFileInfo::exists(company.DatabaseFile()));
    EXPECT_EQ(company.ServerPlace().schema, "comp0002");
    EXPECT_TRUE(schemaThere("comp0002"));

    openCompany(QStringLiteral("Kiran Stores"));
    ASSERT_TRUE(main->CompanyOpen());
    ASSERT_EQ(db().storage(), dbStorage::Server);
    MessageScript script({0, 1, 0});
    inReceipt(
        [&](frmTransVoucherAdd& w) {
            typeLines(w, QStringLiteral("750"));
            if (HasFatalFailure())
                return;
            WindowKeys::TypeAtFocus(QStringLiteral("kept on the server"));
            WindowKeys::PressAtFocus(Qt::Key_F12);
        },
        script);
    ASSERT_FALSE(script.texts().isEmpty());
    EXPECT_EQ(script.texts().front(), "Voucher Successfully Saved") << shown(script).join(" | ").toStdString();
    // Read on the server by a connection of the test's own.
    EXPECT_TRUE(serverHoldsReceipts(1, "kept on the server"));
    // Company > Compact Backup has no file to compact: it says so and writes no archive.
    MessageScript compact({0});
    main->MenuItem(QStringLiteral("mnuCompanySub"), 18)->trigger();
    ASSERT_EQ(compact.texts().size(), 1u);
    EXPECT_TRUE(compact.texts().front().contains("back it up with Company > Backup")) << compact.texts().front().toStdString();
    EXPECT_TRUE(QDir(company.Folder()).entryList({QStringLiteral("*.zip*")}, QDir::Files).isEmpty());

    // Company > Rebuild Database, the company closed, for its super user: it has no file to
    // compact and says so in words; the books stay on the server as they were.
    key(1, Qt::Key_Q);
    ASSERT_FALSE(main->CompanyOpen());
    MessageScript rebuild({0});
    {
        ModalDriver driver({[](QWidget* list) {
                                auto* grid = list->findChild<VSFlexGrid*>(QStringLiteral("vsfCompany"));
                                QTest::keyClick(grid, Qt::Key_K);
                                QTest::keyClick(grid, Qt::Key_Return);
                            },
                            [](QWidget* password) {
                                type(password, "txtSmartText_0", QStringLiteral("own#1"));
                                pressKey(password, Qt::Key_Return);
                            },
                            [](QWidget* list) { list->close(); }});
        main->MenuItem(QStringLiteral("mnuCompanySub"), 12)->trigger();
    }
    EXPECT_EQ(shown(rebuild), QStringList{"Rebuild Database compacts a company kept in its file. This company is kept "
                                          "on a PostgreSQL server, which keeps its books compact itself: nothing was "
                                          "changed."});
    EXPECT_EQ(QDir(company.Folder()).entryList(QDir::Files), QStringList{clsCompanyLocation::ServerFileName});
    EXPECT_TRUE(serverHoldsReceipts(1, "kept on the server"));
}

TEST_F(ServerCompanyWindowTest, AWrongPasswordIsToldTheWindowKeepsWhatWasTypedAndNothingIsMade)
{
    ASSERT_FALSE(testserver::connectionText().isEmpty());
    // The notices of the refusal are acknowledged with their own Ok.
    MessageScript answers;
    QStringList told;
    ModalDriver driver({[&](QWidget* w) {
        typeServerPlace(w, QStringLiteral("Kiran Stores"), "not the password");
        pressKey(w, Qt::Key_F12);
        told = shown(answers);
        // Still open with what was typed, to be put right.
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(field(w, QStringLiteral("txtSmartText_0"))->text(), "Kiran Stores");
        EXPECT_EQ(field(w, QStringLiteral("txtServer_2"))->text(), database);
        EXPECT_EQ(field(w, QStringLiteral("txtServer_4"))->text(), "not the password");
        // Left as the program leaves it: asked, and Yes to quit.
        answers.answer({0});
        w->close();
    }});
    key(0, Qt::Key_C);
    ASSERT_FALSE(told.isEmpty());
    EXPECT_TRUE(told.front().contains("refused the sign-in")) << told.join(" | ").toStdString();
    EXPECT_FALSE(told.join(' ').contains("not the password"));
    EXPECT_FALSE(told.join(' ').contains("Successfully Created"));
    EXPECT_FALSE(QFileInfo::exists(folder("Comp0002")));
    EXPECT_FALSE(schemaThere("comp0002"));
    const QStringList left = QDir(dataDirectory()).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    EXPECT_EQ(left, QStringList{"Comp0001"});
}

// The same shop on a server of the test's own, which the test stops and starts again as the
// shop's owner would (pg_ctl) while a receipt is typed.
class ServerGoneAwayWindowTest : public ServerCompanyWindowTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ownServer.Started());
        ServerCompanyWindowTest::SetUp();
    }

    testserver::ServerOfItsOwn ownServer;
};

// F12 with the server stopped: the save is refused in words and the receipt typed stays in its
// window; the server started again, F12 stores it, in the same program.
TEST_F(ServerGoneAwayWindowTest, TheTypedVoucherStaysInItsWindowAndIsStoredOnceTheServerIsBack)
{
    createOnServer(QStringLiteral("Kiran Stores"));
    openCompany(QStringLiteral("Kiran Stores"));
    ASSERT_TRUE(main->CompanyOpen());
    ASSERT_EQ(db().storage(), dbStorage::Server);
    MessageScript script({0, 0, 1, 0});
    QStringList refused;
    inReceipt(
        [&](frmTransVoucherAdd& w) {
            typeLines(w, QStringLiteral("750"));
            if (HasFatalFailure())
                return;
            WindowKeys::TypeAtFocus(QStringLiteral("typed while the server was away"));
            ASSERT_TRUE(ownServer.Halt());
            WindowKeys::PressAtFocus(Qt::Key_F12);
            refused = shown(script);
            // Still the receipt typed: its lines, their amounts and its narration.
            EXPECT_TRUE(w.isVisible());
            EXPECT_EQ(w.VoucherGrid()->TextMatrix(1, frmTransVoucherAdd::ColCredit), "750.00");
            EXPECT_EQ(w.VoucherGrid()->TextMatrix(2, frmTransVoucherAdd::ColDebit), "750.00");
            EXPECT_EQ(w.Text(frmTransVoucherAdd::Narration1)->text(), "typed while the server was away");
            ASSERT_TRUE(ownServer.Resume());
            w.Text(frmTransVoucherAdd::Narration1)->setFocus();
            WindowKeys::PressAtFocus(Qt::Key_F12);
        },
        script);
    ASSERT_EQ(refused.size(), 1) << refused.join(" | ").toStdString();
    EXPECT_TRUE(refused[0].contains("company's server") && refused[0].contains("written")) << refused[0].toStdString();
    const QStringList all = shown(script);
    ASSERT_GE(all.size(), 2);
    EXPECT_EQ(all[1], "Voucher Successfully Saved") << all.join(" | ").toStdString();
    EXPECT_FALSE(all.mid(0, 1).contains("Voucher Successfully Saved"));
    EXPECT_TRUE(serverHoldsReceipts(1, "typed while the server was away"));
}

} // namespace
