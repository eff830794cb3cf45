#include "ReceiptKeys.h"
#include "support/ServerRelay.h"
#include "support/WindowKeys.h"
#include "support/TestServer.h"
#include "support/TestServerOfItsOwn.h"
#include "support/TlsServerOfItsOwn.h"
#include "support/XServerKeys.h"

#include "clsCompactArchive.h"
#include "clsCompactBackup.h"
#include "clsCompanyLocation.h"
#include "clsServerCompanies.h"
#include "clsServerTlsFields.h"
#include "db/dbKeyProvider.h"
#include "frmCompanyNew.h"
#include "modCreateCompany.h"
#include "ui/VSFlexGrid.h"
#include "ui/modTypeAhead.h"
#include "ui/modWindowFit.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QSettings>
#include <QUuid>

#include <csignal>
#include <cstdlib>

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
        TypeServerPlace(w, server, database, password, tlsTyped);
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
    void typeServerToAddFrom(QWidget* w, const QString& port, const QByteArray& password,
                             const QString& tls = QString(), const QString& root = QString())
    {
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Add Company From Server"));
        TypeServerFields(w, server, port, database, password, tls, root);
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
    // The TLS choice typed in Create Company (empty: the one the window proposes).
    QString tlsTyped;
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
    // Company > Compact Backup reads the company from the server into the day's archive in its
    // folder, without a word: the receipt is in it.
    MessageScript compact;
    main->MenuItem(QStringLiteral("mnuCompanySub"), 18)->trigger();
    EXPECT_TRUE(compact.texts().isEmpty()) << compact.texts().join(" | ").toStdString();
    const QStringList archives = QDir(company.Folder()).entryList({QStringLiteral("*.zip*")}, QDir::Files);
    ASSERT_EQ(archives, QStringList{clsCompactBackup::DayArchiveName(QDate::currentDate()) + QStringLiteral(".zip")});
    QByteArray text;
    clsCompactArchive::Read(QDir(company.Folder()).filePath(archives.front()), dbKeyProvider::keyText(dataDirectory()),
                            [&text](const char* data, qsizetype size) { text.append(data, size); });
    EXPECT_TRUE(text.contains("\x02kept on the server\x02"));
    // And so does the automatic backup, on its timer.
    ASSERT_TRUE(QFile::remove(QDir(company.Folder()).filePath(archives.front())));
    this->company->ConfigGenral()->setAutoBackupTime(1);
    main->setAutoBackupTimer(1);
    // A minute's tick, sooner.
    const_cast<QTimer&>(main->AutoBackup()).start(5);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(QDir(company.Folder()).filePath(archives.front())); }, 30000));
    main->setAutoBackupTimer(0);
    EXPECT_TRUE(compact.texts().isEmpty()) << compact.texts().join(" | ").toStdString();
}

// A wrong password, and a database another program made, are told in one message in words; the
// window keeps what was typed, nothing is made on the server, and the passwords this computer
// keeps (the right one, kept before) are as they were.
TEST_F(ServerCompanyWindowTest, AWrongPasswordIsToldTheWindowKeepsWhatWasTypedAndNothingIsMade)
{
    ASSERT_FALSE(testserver::connectionText().isEmpty());
    clsServerPlace typedPlace = server;
    typedPlace.database = database;
    typedPlace.port = server.port > 0 ? server.port : 5432;
    dbKeyProvider::keepServerPassword(dataDirectory(), typedPlace.PasswordName(), testserver::password());
    const QString kept = QDir(dataDirectory()).filePath(QString::fromLatin1(dbKeyProvider::ServerPasswordsFileName));
    const auto bytes = [&kept] {
        QFile file(kept);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray before = bytes();
    ASSERT_FALSE(before.isEmpty());
    const struct
    {
        const char* name;
        QByteArray password;
        bool foreign;
        const char* told;
    } cases[] = {{"a wrong password", "not the password", false, "refused the sign-in"},
                 {"another program's database", testserver::password(), true, "belongs to another program"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.foreign)
            ASSERT_TRUE(testserver::run("CREATE TABLE public.their_orders (id integer)", database));
        // The notice of the refusal is acknowledged with its own Ok.
        MessageScript answers;
        QStringList told;
        ModalDriver driver({[&](QWidget* w) {
            typeServerPlace(w, QStringLiteral("Kiran Stores"), c.password);
            pressKey(w, Qt::Key_F12);
            told = shown(answers);
            // Still open with what was typed, to be put right.
            EXPECT_TRUE(w->isVisible());
            EXPECT_EQ(field(w, QStringLiteral("txtSmartText_0"))->text(), "Kiran Stores");
            EXPECT_EQ(field(w, QStringLiteral("txtServer_2"))->text(), database);
            EXPECT_EQ(field(w, QStringLiteral("txtServer_4"))->text(), QString::fromUtf8(c.password));
            // Left as the program leaves it: asked, and Yes to quit.
            answers.answer({0});
            w->close();
        }});
        key(0, Qt::Key_C);
        ASSERT_EQ(told.size(), 1) << told.join(" | ").toStdString();
        EXPECT_TRUE(told.front().contains(QLatin1String(c.told))) << told.front().toStdString();
        EXPECT_FALSE(told.front().contains("Application Error") || told.front().contains("UnHandle"));
        EXPECT_FALSE(told.join(' ').contains("not the password"));
        EXPECT_FALSE(QFileInfo::exists(folder("Comp0002")));
        EXPECT_FALSE(schemaThere("comp0002"));
        const QStringList left = QDir(dataDirectory()).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
        EXPECT_EQ(left, QStringList{"Comp0001"});
        EXPECT_EQ(bytes(), before);
    }
}

// A Schema typed longer than the server keeps of a name (63 bytes), or a database's name that
// is longer in bytes than in letters, is refused in words as F12 saves: the field keeps every
// letter typed, and nothing is made, under that name or a name cut short.
TEST_F(ServerCompanyWindowTest, ANameTypedLongerThanTheServerKeepsIsRefusedInWordsAndNothingIsMade)
{
    ASSERT_FALSE(testserver::connectionText().isEmpty());
    const QString e = QString::fromUtf8("\xc3\xa9"); // é: two bytes
    const struct
    {
        const char* what;
        const char* field;
        QString typed;
        QString told;
    } cases[] = {
        {"a schema of 64 characters", "txtServer_5", QStringLiteral("k").repeated(64),
         "The company's name on the server (Schema) '" + QStringLiteral("k").repeated(64) + "' is 64 characters"},
        {"a schema of 90 characters", "txtServer_5", QStringLiteral("k").repeated(90), "is 90 characters"},
        {"a database of 40 letters in 80 bytes", "txtServer_2", e.repeated(40),
         "The database's name '" + e.repeated(40) + "' is 80 bytes long (40 characters"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MessageScript answers;
        QStringList told;
        ModalDriver driver({[&](QWidget* w) {
            typeServerPlace(w, QStringLiteral("Kiran Stores"), testserver::password());
            if (HasFatalFailure())
                return;
            SmartTextBox* box = field(w, QString::fromLatin1(c.field));
            box->setFocus();
            box->clear();
            WindowKeys::TypeCharacters(box, c.typed);
            pressKey(w, Qt::Key_F12);
            told = shown(answers);
            // Still open with every letter typed, the field to put right in front.
            EXPECT_TRUE(w->isVisible());
            EXPECT_EQ(field(w, QString::fromLatin1(c.field))->text(), c.typed);
            EXPECT_EQ(w->focusWidget()->objectName(), QString::fromLatin1(c.field));
            answers.answer({0});
            w->close();
        }});
        key(0, Qt::Key_C);
        ASSERT_EQ(told.size(), 1) << told.join(" | ").toStdString();
        EXPECT_TRUE(told.front().contains(c.told)) << told.front().toStdString();
        EXPECT_TRUE(told.front().contains("the server keeps names of at most 63 bytes")) << told.front().toStdString();
        EXPECT_FALSE(QFileInfo::exists(folder("Comp0002")));
        EXPECT_EQ(testserver::value("SELECT count(*) FROM pg_namespace WHERE nspname LIKE 'k%' OR nspname LIKE "
                                    "'comp%' OR nspname = 'dovrane_types'",
                                    database),
                  QStringLiteral("0"));
    }
}

// Computer B, an installation of its own, adds the company computer A made on the server from
// Company > Add Company From Server: listed with its year, Enter adds it once (asked again, it is
// told and not added twice), and the user made on computer A logs in there.
TEST_F(ServerCompanyWindowTest, AnotherComputerAddsTheServersCompanyFromTheMenuAndItsFirstUserLogsIn)
{
    ASSERT_FALSE(testserver::connectionText().isEmpty());
    // Computer A makes the company on the server.
    createOnServer(QStringLiteral("Kiran Stores"));
    ASSERT_TRUE(clsCompanyLocation::OfFolder(folder("Comp0002")).OnServer());
    // Computer B: an installation of its own, no company in its list yet.
    const QString computerB = programFile(QStringLiteral("ComputerB/Data"));
    hub().setDataDirectory(computerB);
    {
        MessageScript answers;
        QStringList listed, told;
        ModalDriver driver({[&](QWidget* w) {
            [&] {
                typeServerToAddFrom(w, defaultPort(), testserver::password());
                if (HasFatalFailure())
                    return;
                auto* grid = w->findChild<VSFlexGrid*>(QStringLiteral("vsfServerCompanies"));
                ASSERT_NE(grid, nullptr);
                ASSERT_EQ(w->focusWidget(), grid) << shown(answers).join(" | ").toStdString();
                for (int c = 0; c < 3; ++c)
                    listed << grid->TextMatrix(1, c);
                EXPECT_EQ(grid->Rows(), 2);
                QTest::keyClick(grid, Qt::Key_Return);
                told = shown(answers);
                EXPECT_EQ(grid->TextMatrix(1, 2), "Comp0001");
                // Asked again, it is told and not added twice.
                QTest::keyClick(grid, Qt::Key_Return);
                // One Esc on the list leaves the window.
                QTest::keyClick(grid, Qt::Key_Escape);
                EXPECT_FALSE(w->isVisible());
            }();
            // A step cut short leaves nothing open behind it.
            if (w->isVisible())
                w->close();
        }});
        key(0, Qt::Key_A);
        EXPECT_EQ(listed, (QStringList{"Kiran Stores", "2026-27", ""}));
        ASSERT_EQ(told.size(), 1) << told.join(" | ").toStdString();
        EXPECT_TRUE(told[0].contains("\"Kiran Stores\" is now in this computer's company list (Comp0001)"))
            << told[0].toStdString();
        const QStringList all = shown(answers);
        ASSERT_EQ(all.size(), 2) << all.join(" | ").toStdString();
        EXPECT_TRUE(all[1].contains("already in this computer's company list (Comp0001)")) << all[1].toStdString();
        EXPECT_TRUE(all[1].endsWith("it is not added twice.")) << all[1].toStdString();
    }
    EXPECT_EQ(QDir(computerB).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{"Comp0001"});
    EXPECT_EQ(clsCompanyLocation::OfFolder(QDir(computerB).filePath("Comp0001")).ServerPlace().schema, "comp0002");

    // Company > Open on computer B lists it; the user made on computer A logs in.
    openCompany(QStringLiteral("Kiran Stores"));
    ASSERT_TRUE(main->CompanyOpen());
    EXPECT_EQ(db().storage(), dbStorage::Server);
    EXPECT_EQ(CompanyObject().UserMaster().Name1(), "Owner");
}

// A port no server answers at is told in words; the window keeps what was typed and nothing is
// added to the list.
TEST_F(ServerCompanyWindowTest, AWrongPortIsToldInWordsTheTypedPlaceStaysAndNothingIsAdded)
{
    ASSERT_FALSE(testserver::connectionText().isEmpty());
    MessageScript answers;
    QStringList told;
    ModalDriver driver({[&](QWidget* w) {
        typeServerToAddFrom(w, QStringLiteral("5999"), testserver::password());
        told = shown(answers);
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(field(w, QStringLiteral("txtServer_1"))->text(), "5999");
        EXPECT_EQ(field(w, QStringLiteral("txtServer_2"))->text(), database);
        auto* grid = w->findChild<VSFlexGrid*>(QStringLiteral("vsfServerCompanies"));
        EXPECT_TRUE(grid->TextMatrix(1, 0).isEmpty());
        pressEscTwice(w);
        EXPECT_FALSE(w->isVisible());
        if (w->isVisible())
            w->close();
    }});
    key(0, Qt::Key_A);
    ASSERT_EQ(told.size(), 1) << told.join(" | ").toStdString();
    EXPECT_TRUE(told[0].contains("No PostgreSQL server answers at this computer (port 5999)")) << told[0].toStdString();
    EXPECT_EQ(QDir(dataDirectory()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{"Comp0001"});
}


// Add Company From Server with a host and a password of 120 characters: both fields keep every
// letter typed, and what the network makes of the host is told in words; a host longer than a
// network's name and a password longer than the server takes are refused in words, the field at
// fault in front.
TEST_F(ServerCompanyWindowTest, AHostAndPasswordOf120CharactersAreTakenWholeLongerOnesRefusedInWords)
{
    ASSERT_FALSE(testserver::connectionText().isEmpty());
    const struct
    {
        int hostLength;
        int passwordLength;
        const char* told;
        const char* focus;
    } cases[] = {
        {120, 120, "cannot be found on the network", "txtServer_0"},
        {254, 120, "a name of the network is at most 253", "txtServer_0"},
        {20, 1001, "the server takes a password of at most 1000 bytes", "txtServer_4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.told);
        MessageScript answers;
        QStringList told;
        clsServerPlace far = server;
        far.host = QStringLiteral("h").repeated(c.hostLength);
        const QByteArray password = QByteArray("p").repeated(c.passwordLength);
        ModalDriver driver({[&](QWidget* w) {
            TypeServerFields(w, far, defaultPort(), database, password);
            told = shown(answers);
            EXPECT_EQ(field(w, QStringLiteral("txtServer_0"))->text(), far.host);
            EXPECT_EQ(field(w, QStringLiteral("txtServer_4"))->text().toUtf8(), password);
            EXPECT_EQ(w->focusWidget()->objectName(), QLatin1String(c.focus));
            if (w->isVisible())
                w->close();
        }});
        key(0, Qt::Key_A);
        ASSERT_EQ(told.size(), 1) << told.join(" | ").toStdString();
        EXPECT_TRUE(told[0].contains(QLatin1String(c.told))) << told[0].toStdString();
        EXPECT_FALSE(told[0].contains(QString::fromUtf8(password)));
        EXPECT_EQ(QDir(dataDirectory()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{"Comp0001"});
    }
}

// Add Company From Server of a company this computer lists already, with the server's right
// password in place of a kept one the server refuses: told as what it did, in a notice (the
// password kept here is changed, the company opens with it), and the company opens. Added once
// more with the same password, nothing is mended: it is not added twice, and says so.
TEST_F(ServerCompanyWindowTest, APasswordMendedByAddCompanyFromServerIsToldAsDoneAndTheCompanyOpens)
{
    ASSERT_FALSE(testserver::connectionText().isEmpty());
    createOnServer(QStringLiteral("Kiran Stores"));
    const clsCompanyLocation company = clsCompanyLocation::OfFolder(folder("Comp0002"));
    ASSERT_TRUE(company.OnServer());
    const clsServerPlace place = company.ServerPlace();
    dbKeyProvider::keepServerPassword(dataDirectory(), place.PasswordName(), "not the password");
    const auto addFromServer = [&](std::vector<InformationMessage>& told) {
        MessageScript answers;
        ModalDriver driver({[&](QWidget* w) {
            typeServerToAddFrom(w, defaultPort(), testserver::password());
            if (HasFatalFailure())
                return;
            auto* grid = w->findChild<VSFlexGrid*>(QStringLiteral("vsfServerCompanies"));
            ASSERT_EQ(w->focusWidget(), grid);
            EXPECT_EQ(grid->TextMatrix(1, 0), QStringLiteral("Kiran Stores"));
            EXPECT_EQ(grid->TextMatrix(1, 2), QStringLiteral("Comp0002"));
            pressKey(w, Qt::Key_Return);
            told = answers.shown();
            w->close();
        }});
        key(0, Qt::Key_A);
    };
    std::vector<InformationMessage> told;
    addFromServer(told);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].icon, clsInformation::IconInformation) << told[0].text.toStdString();
    EXPECT_TRUE(told[0].text.contains("(Comp0002). The password this computer keeps for its server is changed to the "
                                      "one given: the company opens with it"))
        << told[0].text.toStdString();
    EXPECT_FALSE(told[0].text.contains("not added")) << told[0].text.toStdString();
    EXPECT_EQ(dbKeyProvider::serverPassword(dataDirectory(), place.PasswordName()), testserver::password());
    EXPECT_EQ(QDir(dataDirectory()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), (QStringList{"Comp0001", "Comp0002"}));
    openCompany(QStringLiteral("Kiran Stores"));
    ASSERT_TRUE(main->CompanyOpen());
    ASSERT_EQ(db().storage(), dbStorage::Server);
    key(1, Qt::Key_Q);
    ASSERT_FALSE(main->CompanyOpen());

    told.clear();
    addFromServer(told);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].icon, clsInformation::IconStop);
    EXPECT_TRUE(told[0].text.endsWith("(Comp0002): it is not added twice.")) << told[0].text.toStdString();
    EXPECT_EQ(QDir(dataDirectory()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), (QStringList{"Comp0001", "Comp0002"}));
}

// Company > Create Company on the server, the program killed (kill -9) while it makes the
// company's rows: the half-made company is never listed by Add Company From Server, and the
// creation run again from the window makes it whole under the same name.
TEST_F(ServerCompanyWindowTest, ACreationKilledInItsRowsIsNeverListedAndTheWindowMakesItAgain)
{
    ASSERT_FALSE(testserver::connectionText().isEmpty());
    GTEST_FLAG_SET(death_test_style, "fast");
    const auto unfinished = [this] {
        return testserver::value("SELECT string_agg(schema_name, ',' ORDER BY schema_name) FROM "
                                 "dovrane_types.dovrane_unfinished",
                                 database);
    };
    EXPECT_EXIT(
        {
            modCreateCompany::SetStepProbe([](const QString& step) {
                if (step == QLatin1String("Rows Made"))
                    std::raise(SIGKILL);
            });
            createOnServer(QStringLiteral("Kiran Stores"));
            std::_Exit(4); // the creation never reached its rows
        },
        ::testing::KilledBySignal(SIGKILL), "");
    ASSERT_TRUE(testserver::programsConnectionsGone(database));
    EXPECT_TRUE(schemaThere("comp0002"));
    EXPECT_EQ(unfinished(), QStringLiteral("comp0002"));
    EXPECT_FALSE(QFileInfo::exists(folder("Comp0002")));
    {
        clsServerPlace listing = server;
        listing.database = database;
        EXPECT_TRUE(clsServerCompanies::List(programFile(QStringLiteral("ComputerB/Data")), listing,
                                             testserver::password())
                        .empty());
    }
    EXPECT_FALSE(schemaThere("comp0002"));

    createOnServer(QStringLiteral("Kiran Stores"));
    const clsCompanyLocation company = clsCompanyLocation::OfFolder(folder("Comp0002"));
    ASSERT_TRUE(company.OnServer());
    EXPECT_EQ(company.ServerPlace().schema, "comp0002");
    EXPECT_EQ(unfinished(), QString());
    openCompany(QStringLiteral("Kiran Stores"));
    ASSERT_TRUE(main->CompanyOpen());
    EXPECT_GT(db().scalar(QStringLiteral("SELECT Count(*) FROM Master")).toInt(), 100);
}

// Choosing the server shows its fields below the company's: the window grows, and stays whole
// within the screen, its Save and its status line in sight.
TEST_F(ServerCompanyWindowTest, TheWindowGrownByTheServerFieldsStaysWithinTheScreen)
{
    MessageScript answers;
    ModalDriver driver({[&](QWidget* w) {
        const int before = w->height();
        typeServerPlace(w, QStringLiteral("Kiran Stores"), testserver::password());
        QCoreApplication::processEvents();
        EXPECT_GT(w->height(), before);
        const QRect screen = modWindowFit::AvailableGeometry(w);
        EXPECT_TRUE(screen.contains(w->frameGeometry())) << "window " << w->frameGeometry().top() << ".."
                                                         << w->frameGeometry().bottom() << ", screen "
                                                         << screen.top() << ".." << screen.bottom();
        auto* save = w->findChild<QWidget*>(QStringLiteral("cmdSmartButton"));
        ASSERT_NE(save, nullptr);
        EXPECT_TRUE(screen.contains(QRect(save->mapToGlobal(QPoint(0, 0)), save->size())))
            << "Save at " << save->mapToGlobal(QPoint(0, 0)).y() << ", window " << w->geometry().top() << " high "
            << w->height() << " min " << w->minimumSizeHint().height() << " max " << w->maximumHeight();
        answers.answer({0});
        w->close();
    }});
    key(0, Qt::Key_C);
    EXPECT_FALSE(QFileInfo::exists(folder("Comp0002")));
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

// The same shop reached through a network of the test's own, which loses the connection at the
// one moment the test chooses while a receipt is saved by F12: before the server had the COMMIT,
// or once it answered and before its answer came back, the server then reachable or gone.
struct LostAnswer
{
    const char* what;
    testserver::Relay::Drop drop;
    bool serverGone;
    const char* told;  // the first message the save shows
    bool keptOnServer; // the receipt is in the books
    // The clerk's answers: Ok to the notices, No to printing, Yes to quitting the window.
    std::vector<int> answers;
};

void PrintTo(const LostAnswer& c, std::ostream* out)
{
    *out << c.what;
}

class ServerAnswerLostWindowTest : public ServerCompanyWindowTest, public ::testing::WithParamInterface<LostAnswer>
{
protected:
    void SetUp() override
    {
        ASSERT_NE(relay.Port(), 0);
        ServerCompanyWindowTest::SetUp();
        server.host = QStringLiteral("127.0.0.1");
        server.port = relay.Port();
        // The relay passes the connection to the tests' server on its socket, which has no TLS.
        tlsTyped = QString::fromLatin1(clsServerTlsFields::WhenOffered);
    }

    testserver::Relay relay;
};

// The clerk is told what the server did with the receipt: saved, and the window goes on to the
// next receipt as after any save; not written, or not to be known, and the receipt typed stays
// in its window. Saved again where it was not written, it is in the books once.
TEST_P(ServerAnswerLostWindowTest, TheSaveIsToldAsTheServerHasItAndIsNeverInTheBooksTwice)
{
    const LostAnswer& c = GetParam();
    createOnServer(QStringLiteral("Kiran Stores"));
    openCompany(QStringLiteral("Kiran Stores"));
    ASSERT_TRUE(main->CompanyOpen());
    ASSERT_EQ(db().storage(), dbStorage::Server);
    MessageScript script(c.answers);
    QStringList first;
    inReceipt(
        [&](frmTransVoucherAdd& w) {
            typeLines(w, QStringLiteral("750"));
            if (HasFatalFailure())
                return;
            WindowKeys::TypeAtFocus(QStringLiteral("saved as the network went"));
            relay.DropAtNextCommit(c.drop, c.serverGone);
            WindowKeys::PressAtFocus(Qt::Key_F12);
            first = shown(script);
            EXPECT_TRUE(relay.Dropped());
            ASSERT_FALSE(first.isEmpty());
            EXPECT_TRUE(first.front().contains(QLatin1String(c.told))) << first.join(" | ").toStdString();
            EXPECT_TRUE(w.isVisible());
            if (c.keptOnServer && !c.serverGone) {
                // As after any save: the next receipt, empty.
                EXPECT_TRUE(w.Text(frmTransVoucherAdd::Narration1)->text().isEmpty());
                EXPECT_EQ(w.VoucherGrid()->TextMatrix(1, frmTransVoucherAdd::ColCredit), "");
                return;
            }
            // Still the receipt typed.
            EXPECT_EQ(w.VoucherGrid()->TextMatrix(1, frmTransVoucherAdd::ColCredit), "750.00");
            EXPECT_EQ(w.Text(frmTransVoucherAdd::Narration1)->text(), "saved as the network went");
            // The server back, for the rest of the visit.
            if (c.serverGone)
                ASSERT_TRUE(relay.Listen());
            if (c.keptOnServer)
                return;
            // Not written: saved again.
            w.Text(frmTransVoucherAdd::Narration1)->setFocus();
            WindowKeys::PressAtFocus(Qt::Key_F12);
        },
        script);
    const QStringList all = shown(script);
    ASSERT_GE(all.size(), first.size());
    if (!c.keptOnServer) {
        ASSERT_GT(all.size(), first.size()) << all.join(" | ").toStdString();
        EXPECT_EQ(all[first.size()], "Voucher Successfully Saved") << all.join(" | ").toStdString();
    }
    EXPECT_TRUE(serverHoldsReceipts(1, "saved as the network went"));
}

INSTANTIATE_TEST_SUITE_P(
    Moments, ServerAnswerLostWindowTest,
    ::testing::Values(
        LostAnswer{"lost before the server had it", testserver::Relay::Drop::BeforeCommit, false,
                   "what was being written was not written", false, {0, 0, 1, 0}},
        LostAnswer{"the answer lost", testserver::Relay::Drop::AfterCommitAnswered, false, "Voucher Successfully Saved",
                   true, {0, 1, 0}},
        LostAnswer{"the answer lost, the server gone", testserver::Relay::Drop::AfterCommitAnswered, true,
                   "could not be known: look at the voucher list before saving again", true, {0, 0}}));

// The same shop on a server of the test's own that speaks TLS with a certificate the test made,
// reached over the network by the name its certificate gives ("localhost"); its log tells every
// sign-in.
class ServerTlsWindowTest : public ServerCompanyWindowTest
{
protected:
    void SetUp() override
    {
        own.Start();
        if (HasFatalFailure())
            return;
        ServerCompanyWindowTest::SetUp();
        server.host = QStringLiteral("localhost");
        server.port = own.port;
    }
    void TearDown() override
    {
        ServerCompanyWindowTest::TearDown();
        dbConnection::closeKeptServerConnection();
        own.Stop();
    }
    // What the company's Server.ini asks of TLS: "TLS RootCertificate".
    static QString askedIn(const QString& companyFolder)
    {
        QSettings file(clsCompanyLocation::OfFolder(companyFolder).ServerFile(), QSettings::IniFormat);
        return file.value(QStringLiteral("Server/TLS")).toString() + QLatin1Char(' ') +
               file.value(QStringLiteral("Server/RootCertificate")).toString();
    }
    // The ways a first sign-in asked to check the certificate is refused: told in words, the
    // password never sent (the server's log shows no sign-in), nothing made or added.
    struct Refused
    {
        const char* what;
        bool serverTls;
        QString root;
        const char* told;
        const char* focus; // the field the window leaves the focus in, when it is told
    };
    std::vector<Refused> refusals() const
    {
        return {{"another authority's root", true, own.tls("other.crt"), "did not prove itself with a certificate",
                 nullptr},
                {"a server without TLS", false, own.tls("ca.crt"), "offers no TLS, and this computer asks TLS of it",
                 nullptr},
                {"no root certificate typed", true, QString(), "type the path of its file under Root Certificate",
                 "txtRootCertificate"},
                {"a root certificate file that is not there", true, own.tls("nowhere.crt"), "is not there",
                 "txtRootCertificate"}};
    }
    // Sets the server's TLS as the case has it.
    void serverAs(bool on)
    {
        if (on != serverTls)
            own.setTls(on);
        serverTls = on;
    }
    void expectNoSignInSince(qint64 from, const Refused& c) const
    {
        const auto seen = own.SignInsSince(from);
        EXPECT_EQ(seen.signedIn, 0);
        EXPECT_EQ(seen.refused, 0);
        // The server was reached only when the window had nothing to say first.
        EXPECT_EQ(seen.received > 0, c.focus == nullptr) << seen.received;
    }

    testserver::TlsServerOfItsOwn own;
    bool serverTls = true;
};

// Company > Create Company asked to check the server's certificate: a wrong root certificate,
// a server without TLS, no root or one that is not there are each told once, before the
// password goes, the window keeping what was typed; the right root makes the company, and its
// Server.ini asks the same of every opening.
TEST_F(ServerTlsWindowTest, ACreationAskedToCheckTheCertificateSignsInOnlyWithTheRightRootAndKeepsTheChoice)
{
    const QString checked = QString::fromLatin1(clsServerTlsFields::Checked);
    MessageScript answers;
    QStringList told;
    ModalDriver driver({[&](QWidget* w) {
                            EXPECT_EQ(w->windowTitle(), QStringLiteral("Add New Company"));
                            typeServerPlace(w, QStringLiteral("Kiran Stores"), testserver::password());
                            if (HasFatalFailure())
                                return;
                            // Left as it is, the choice asks TLS, the server proving itself before the
                            // password goes; no root is asked.
                            EXPECT_EQ(field(w, QStringLiteral("txtSmartCombo_1"))->text(),
                                      QString::fromLatin1(clsServerTlsFields::Required));
                            EXPECT_TRUE(w->findChild<QLabel*>(QStringLiteral("lblTlsProves"))
                                            ->text()
                                            .startsWith(QLatin1String("No password goes until the server proves")));
                            EXPECT_FALSE(field(w, QStringLiteral("txtRootCertificate"))->isVisible());
                            for (const Refused& c : refusals()) {
                                SCOPED_TRACE(c.what);
                                serverAs(c.serverTls);
                                if (HasFatalFailure())
                                    return;
                                TypeServerPlace(w, server, database, testserver::password(), checked, c.root);
                                if (HasFatalFailure())
                                    return;
                                // Grown by the root certificate's field, the window stays within the screen
                                // (a window manager places it in its own time).
                                EXPECT_TRUE(QTest::qWaitFor(
                                    [w] { return modWindowFit::AvailableGeometry(w).contains(w->frameGeometry()); },
                                    10000))
                                    << "window " << w->frameGeometry().top() << ".." << w->frameGeometry().bottom()
                                    << " at " << w->frameGeometry().left() << ".." << w->frameGeometry().right()
                                    << ", screen " << modWindowFit::AvailableGeometry(w).top() << ".."
                                    << modWindowFit::AvailableGeometry(w).bottom();
                                const qint64 from = own.LogEnd();
                                const qsizetype before = shown(answers).size();
                                pressKey(w, Qt::Key_F12);
                                const QStringList now = shown(answers).mid(before);
                                ASSERT_EQ(now.size(), 1) << now.join(" | ").toStdString();
                                EXPECT_TRUE(now.front().contains(QLatin1String(c.told))) << now.front().toStdString();
                                EXPECT_FALSE(now.front().contains(QString::fromUtf8(testserver::password())));
                                EXPECT_TRUE(w->isVisible());
                                if (c.focus)
                                    EXPECT_EQ(w->focusWidget()->objectName(), QLatin1String(c.focus));
                                EXPECT_EQ(field(w, QStringLiteral("txtSmartCombo_1"))->text(), checked);
                                expectNoSignInSince(from, c);
                                EXPECT_FALSE(QFileInfo::exists(folder("Comp0002")));
                                EXPECT_FALSE(schemaThere("comp0002"));
                            }
                            serverAs(true);
                            TypeServerPlace(w, server, database, testserver::password(), checked, own.tls("ca.crt"));
                            if (HasFatalFailure())
                                return;
                            told = shown(answers);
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
    const QStringList after = shown(answers).mid(told.size());
    EXPECT_TRUE(after.contains("New Company Successfully Created")) << after.join(" | ").toStdString();
    ASSERT_TRUE(clsCompanyLocation::OfFolder(folder("Comp0002")).OnServer());
    EXPECT_EQ(askedIn(folder("Comp0002")), QStringLiteral("verify-full ") + own.tls("ca.crt"));
    EXPECT_TRUE(schemaThere("comp0002"));
    // Opened as every later opening opens it: over TLS, the certificate checked.
    openCompany(QStringLiteral("Kiran Stores"));
    ASSERT_TRUE(main->CompanyOpen());
    EXPECT_EQ(own.adminValue("SELECT count(*) FROM pg_stat_ssl s JOIN pg_stat_activity a USING (pid) WHERE "
                             "a.application_name = 'Dovrane' AND s.ssl AND a.usename = 'dovrane_test'"),
              QStringLiteral("1"));
}

// Company > Add Company From Server on another computer, asked to check the server's
// certificate: the same refusals, told once each before the password goes, nothing listed or
// added; the right root lists the company, Enter adds it, and its Server.ini there keeps the
// choice. The choice left as it is connects as before (TLS required, channel binding asked).
TEST_F(ServerTlsWindowTest, AnAddFromServerAskedToCheckTheCertificateSignsInOnlyWithTheRightRootAndKeepsTheChoice)
{
    createOnServer(QStringLiteral("Kiran Stores"));
    ASSERT_TRUE(clsCompanyLocation::OfFolder(folder("Comp0002")).OnServer());
    // Made with the choice left as it is: TLS required, the server proving itself.
    EXPECT_EQ(askedIn(folder("Comp0002")), QStringLiteral("require "));
    const QString computerB = programFile(QStringLiteral("ComputerB/Data"));
    hub().setDataDirectory(computerB);
    const QString checked = QString::fromLatin1(clsServerTlsFields::Checked);
    const QString port = QString::number(own.port);
    MessageScript answers;
    QStringList told;
    ModalDriver driver({[&](QWidget* w) {
        [&] {
            auto* grid = w->findChild<VSFlexGrid*>(QStringLiteral("vsfServerCompanies"));
            ASSERT_NE(grid, nullptr);
            for (const Refused& c : refusals()) {
                SCOPED_TRACE(c.what);
                serverAs(c.serverTls);
                if (HasFatalFailure())
                    return;
                // Typed again from the host, where the refusal leaves the focus.
                field(w, QStringLiteral("txtServer_0"))->setFocus();
                const qint64 from = own.LogEnd();
                const qsizetype before = shown(answers).size();
                // Enter on the password asks the server.
                typeServerToAddFrom(w, port, testserver::password(), checked, c.root);
                if (HasFatalFailure())
                    return;
                const QStringList now = shown(answers).mid(before);
                ASSERT_EQ(now.size(), 1) << now.join(" | ").toStdString();
                EXPECT_TRUE(now.front().contains(QLatin1String(c.told))) << now.front().toStdString();
                EXPECT_FALSE(now.front().contains(QString::fromUtf8(testserver::password())));
                if (c.focus)
                    EXPECT_EQ(w->focusWidget()->objectName(), QLatin1String(c.focus));
                EXPECT_TRUE(grid->TextMatrix(1, 0).isEmpty());
                expectNoSignInSince(from, c);
            }
            serverAs(true);
            field(w, QStringLiteral("txtServer_0"))->setFocus();
            typeServerToAddFrom(w, port, testserver::password(), checked, own.tls("ca.crt"));
            if (HasFatalFailure())
                return;
            ASSERT_EQ(w->focusWidget(), grid) << shown(answers).join(" | ").toStdString();
            EXPECT_EQ(grid->TextMatrix(1, 0), "Kiran Stores");
            told = shown(answers);
            QTest::keyClick(grid, Qt::Key_Return);
            QTest::keyClick(grid, Qt::Key_Escape);
            EXPECT_FALSE(w->isVisible());
        }();
        // A step cut short leaves nothing open behind it.
        if (w->isVisible())
            w->close();
    }});
    key(0, Qt::Key_A);
    const QStringList after = shown(answers).mid(told.size());
    ASSERT_EQ(after.size(), 1) << after.join(" | ").toStdString();
    EXPECT_TRUE(after[0].contains("\"Kiran Stores\" is now in this computer's company list (Comp0001)"))
        << after[0].toStdString();
    const QString added = QDir(computerB).filePath(QStringLiteral("Comp0001"));
    EXPECT_EQ(askedIn(added), QStringLiteral("verify-full ") + own.tls("ca.crt"));
    // Opened there as every later opening opens it: the user made on the first computer logs in.
    openCompany(QStringLiteral("Kiran Stores"));
    ASSERT_TRUE(main->CompanyOpen());
    EXPECT_EQ(db().storage(), dbStorage::Server);
}

// The same typed through the X server as a clerk types it, on the desktop (Xvfb with openbox);
// with no X screen it skips.
class ServerTlsKeysTest : public ServerTlsWindowTest
{
protected:
    void SetUp() override
    {
        if (!keys.Available())
            GTEST_SKIP() << "no X screen with the test extension";
        ServerTlsWindowTest::SetUp();
    }
    void TearDown() override
    {
        if (keys.Available())
            ServerTlsWindowTest::TearDown();
    }
    XServerKeys keys;
};

// Company > Create Company by keys alone: the server chosen by "A", the certificate check by
// "C" in the TLS field and another authority's root typed under it; F12 is refused before the
// password goes. Up back to the root, the shop's root typed, F12 makes the company, its super
// user typed in the window that follows, and its Server.ini keeps the check.
TEST_F(ServerTlsKeysTest, TheCheckChosenByKeysRefusesAWrongRootAndMakesTheCompanyWithTheRightOne)
{
    const QString F12 = XServerKeys::Key(Qt::Key_F12);
    const QString Up = XServerKeys::Key(Qt::Key_Up);
    MessageScript answers;
    QStringList refused, left;
    QString focusAfter;
    qint64 from = 0;
    ModalDriver driver({[&](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Add New Company"));
        from = own.LogEnd();
        // The name; Enter through the company's fields to Books Kept On.
        left = keys.TypeByRote(QStringList{
            QStringLiteral("Kiran Stores\n") + QString(11, QLatin1Char('\n')) + QStringLiteral("A\n") +
            QStringLiteral("localhost\n%1\nC\n%2\n%3\ndovrane_test\n%4\n")
                .arg(own.port)
                .arg(own.tls("other.crt"), database, QString::fromUtf8(testserver::password())) +
            F12});
        refused = shown(answers);
        focusAfter = w->focusWidget() ? w->focusWidget()->objectName() : QString();
        if (!w->isVisible())
            return;
        // From the schema up to the root certificate, the shop's root typed, on to F12; the super
        // user of the window that follows.
        left += keys.TypeByRote(QStringList{Up + Up + Up + Up + own.tls("ca.crt") + QStringLiteral("\n\n\n\n") + F12,
                                            QStringLiteral("Owner\nown#1\nown#1") + F12});
    }});
    keys.Type(QStringLiteral("c"));
    EXPECT_EQ(left, QStringList());
    ASSERT_FALSE(refused.isEmpty());
    EXPECT_EQ(refused.size(), 1) << refused.join(" | ").toStdString();
    EXPECT_TRUE(refused.front().contains("did not prove itself with a certificate")) << refused.front().toStdString();
    EXPECT_EQ(focusAfter, QStringLiteral("txtServer_5"));
    const QStringList all = shown(answers);
    EXPECT_TRUE(all.contains("New Company Successfully Created")) << all.join(" | ").toStdString();
    ASSERT_TRUE(clsCompanyLocation::OfFolder(folder("Comp0002")).OnServer());
    EXPECT_EQ(askedIn(folder("Comp0002")), QStringLiteral("verify-full ") + own.tls("ca.crt"));
    // Only the sign-ins of the right root: none refused, none before it.
    EXPECT_EQ(own.SignInsSince(from).refused, 0);
}

} // namespace
