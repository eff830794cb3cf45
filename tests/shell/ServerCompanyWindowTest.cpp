#include "ReceiptKeys.h"
#include "support/TestServer.h"

#include "clsCompanyLocation.h"
#include "frmCompanyNew.h"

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

    QString database;
    clsServerPlace server;
};

TEST_F(ServerCompanyWindowTest, ACompanyMadeOnTheServerFromTheWindowIsLoggedIntoAndKeepsItsVoucherThere)
{
    ASSERT_FALSE(testserver::connectionText().isEmpty());
    {
        MessageScript answers({0, 0});
        ModalDriver driver({[&](QWidget* w) {
                                EXPECT_EQ(w->windowTitle(), QStringLiteral("Add New Company"));
                                typeServerPlace(w, QStringLiteral("Kiran Stores"), testserver::password());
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
    EXPECT_TRUE(testserver::run("DO $$ BEGIN IF (SELECT Count(*) FROM comp0002.Trans1 WHERE VchType = 14 AND "
                                "Narration1 = 'kept on the server') <> 1 THEN RAISE EXCEPTION 'missing'; END IF; END $$",
                                database));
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

} // namespace
