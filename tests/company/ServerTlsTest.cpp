#include "support/CompanyFixture.h"
#include "support/MessageScript.h"
#include "support/TestServer.h"
#include "support/PasswordCatcher.h"
#include "support/TlsServerOfItsOwn.h"

#include "clsCompanyLocation.h"
#include "clsDataManager.h"
#include "clsServerCompanies.h"
#include "db/dbConnection.h"
#include "db/dbKeyProvider.h"
#include "dvError.h"
#include "modCreateCompany.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <gtest/gtest.h>

// What a shop asks of TLS in a company's Server.ini (TLS=, RootCertificate=), against a server
// of the test's own listening on this computer's network with a certificate the test made
// (openssl): required, and checked against the root certificate named, or refused in words
// when the server cannot give it; TLS whenever the server offers it by default.
namespace {

class ServerTls : public DvTest
{
protected:
    void SetUp() override
    {
        DvTest::SetUp();
        own.Start();
        if (HasFatalFailure())
            return;
        // The shop's company, made over the network.
        place.host = QStringLiteral("localhost");
        place.port = own.port;
        place.database = QStringLiteral("dovrane_test");
        place.user = QStringLiteral("dovrane_test");
        place.schema = QStringLiteral("shop");
        modCreateCompany::Install();
        ASSERT_TRUE(hub().CreateNewCompany(QStringLiteral("01/04/2007"), QStringLiteral("15/06/2007"), place,
                                           testserver::password()) &&
                    modCreateCompany::PublishNewCompany(hub()));
        hub().closeCompanyConnection();
    }
    void TearDown() override
    {
        hub().closeCompanyConnection();
        dbConnection::closeKeptServerConnection();
        own.Stop();
        DvTest::TearDown();
    }
    QString tls(const char* file) const { return own.tls(file); }
    QString adminValue(const QByteArray& sql) const { return own.adminValue(sql); }
    void setTls(bool on) { own.setTls(on); }
    // Writes what the company asks of TLS in its Server.ini, and the server's host.
    void ask(const QString& tlsAsked, const QString& root, const QString& host = QStringLiteral("localhost")) const
    {
        QSettings file(company().ServerFile(), QSettings::IniFormat);
        file.setValue(QStringLiteral("Server/Host"), host);
        file.setValue(QStringLiteral("Server/TLS"), tlsAsked);
        file.setValue(QStringLiteral("Server/RootCertificate"), root);
        file.sync();
    }
    clsCompanyLocation company() const
    {
        return clsCompanyLocation::OfFolder(QDir(dataDirectory()).filePath(QStringLiteral("Comp0001")));
    }
    // Opens the company as the program does; the refusal in words, or "TLS" / "plain" as the
    // connection went.
    QString opened() const
    {
        dbConnection::closeKeptServerConnection();
        try {
            const auto db = company().Open();
            return adminValue("SELECT CASE WHEN s.ssl THEN 'TLS' ELSE 'plain' END FROM pg_stat_ssl s JOIN "
                              "pg_stat_activity a USING (pid) WHERE a.application_name = 'Dovrane'");
        } catch (const dvError& refused) {
            return refused.Description();
        }
    }

    testserver::TlsServerOfItsOwn own;
    clsServerPlace place;
};

TEST_F(ServerTls, RequiredAndCheckedWhenTheShopAsksRefusedInWordsWhenTheServerCannotGiveIt)
{
    const struct
    {
        bool serverTls;
        const char* tlsAsked;
        const char* root;
        const char* outcome;
        const char* host = "localhost";
    } cases[] = {
        {true, "", "", "TLS"},
        {true, "require", "", "TLS"},
        {true, "verify-full", "ca.crt", "TLS"},
        {true, "verify-full", "other.crt", "did not prove itself with a certificate that the root certificate"},
        // The certificate names the server "localhost", not its address.
        {true, "verify-full", "ca.crt", "did not prove itself with a certificate", "127.0.0.1"},
        {true, "require", "", "TLS", "127.0.0.1"},
        {true, "verify-full", "", "TLS=verify-full checks the server's certificate against a certificate file"},
        {true, "always", "", "TLS=always is not known"},
        {false, "require", "", "offers no TLS, and this computer asks TLS of it"},
        {false, "verify-full", "ca.crt", "offers no TLS, and this computer asks TLS of it"},
        {false, "", "", "plain"},
    };
    bool serverTls = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.tlsAsked) + " " + c.root + " at " + c.host +
                     (c.serverTls ? " (server with TLS)" : " (server without)"));
        if (c.serverTls != serverTls) {
            setTls(c.serverTls);
            serverTls = c.serverTls;
        }
        ask(QString::fromLatin1(c.tlsAsked), *c.root ? tls(c.root) : QString(), QString::fromLatin1(c.host));
        const QString outcome = opened();
        EXPECT_TRUE(outcome.contains(QString::fromLatin1(c.outcome))) << outcome.toStdString();
        EXPECT_FALSE(outcome.contains(QString::fromUtf8(testserver::password())));
    }
    // The opening tells the refusal once, in words.
    ask(QStringLiteral("require"), QString());
    MessageScript script;
    hub().setDataPath(company().DatabaseFile());
    EXPECT_FALSE(hub().ConnectCompanyDataBase(false));
    ASSERT_EQ(script.texts().size(), 1) << script.texts().join(" | ").toStdString();
    EXPECT_TRUE(script.texts().front().contains("offers no TLS")) << script.texts().front().toStdString();
}

// The first sign-in of a computer, a creation's or an Add Company From Server's, asked to check
// the server's certificate: a wrong root certificate and a server without TLS are refused
// before the password goes (the server's log shows no sign-in), a root certificate file that is
// not there or holds no certificate before anything goes; the right one signs in, and the
// company's Server.ini then asks the same of every opening.
TEST_F(ServerTls, AFirstSignInAskedToCheckTheCertificateIsRefusedBeforeThePasswordGoesAndKeepsTheChoice)
{
    QFile notACertificate(QDir(dataDirectory()).filePath(QStringLiteral("shop-root.txt")));
    ASSERT_TRUE(notACertificate.open(QIODevice::WriteOnly));
    notACertificate.write("the shop's root certificate is on the office computer\n");
    notACertificate.close();
    const struct
    {
        bool serverTls;
        QString root;
        const char* told;
        bool reached; // the server was asked anything
    } cases[] = {
        {true, tls("other.crt"), "did not prove itself with a certificate that the root certificate", true},
        {false, tls("ca.crt"), "offers no TLS, and this computer asks TLS of it", true},
        {true, tls("nowhere.crt"), "is not there", false},
        {true, notACertificate.fileName(), "holds no certificate", false},
        {true, QString(), "TLS=verify-full checks the server's certificate against a certificate file", false},
    };
    const QString computerB = programFile(QStringLiteral("ComputerB/Data"));
    bool serverTls = true;
    const auto serverAs = [&](bool on) {
        if (on != serverTls)
            setTls(on);
        serverTls = on;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.root.toStdString() + (c.serverTls ? " (server with TLS)" : " (server without)"));
        serverAs(c.serverTls);
        if (HasFatalFailure())
            return;
        clsServerPlace asked = place;
        asked.schema = QStringLiteral("second");
        asked.tls = QStringLiteral("verify-full");
        asked.rootCertificate = c.root;
        // The creation tells the refusal once and makes nothing.
        qint64 from = own.LogEnd();
        {
            MessageScript script;
            EXPECT_FALSE(hub().CreateNewCompany(QStringLiteral("01/04/2007"), QStringLiteral("01/04/2007"), asked,
                                                testserver::password()));
            ASSERT_EQ(script.texts().size(), 1) << script.texts().join(" | ").toStdString();
            EXPECT_TRUE(script.texts().front().contains(QLatin1String(c.told))) << script.texts().front().toStdString();
            EXPECT_FALSE(script.texts().front().contains(QString::fromUtf8(testserver::password())));
        }
        auto seen = own.SignInsSince(from);
        EXPECT_EQ(seen.received > 0, c.reached) << seen.received;
        EXPECT_EQ(seen.signedIn, 0);
        EXPECT_EQ(seen.refused, 0);
        EXPECT_EQ(QDir(dataDirectory()).entryList({QStringLiteral("Comp*")}, QDir::Dirs), QStringList{"Comp0001"});
        // Add Company From Server, listing and adding, on another computer: refused, nothing added.
        from = own.LogEnd();
        for (const bool adding : {false, true}) {
            try {
                asked.schema = adding ? place.schema : QString();
                if (adding)
                    clsServerCompanies::Add(computerB, asked, testserver::password());
                else
                    clsServerCompanies::List(computerB, asked, testserver::password());
                ADD_FAILURE() << (adding ? "added" : "listed");
            } catch (const dvError& refused) {
                EXPECT_TRUE(refused.Description().contains(QLatin1String(c.told))) << refused.Description().toStdString();
            }
        }
        seen = own.SignInsSince(from);
        EXPECT_EQ(seen.received > 0, c.reached) << seen.received;
        EXPECT_EQ(seen.signedIn, 0);
        EXPECT_EQ(seen.refused, 0);
        EXPECT_TRUE(QDir(computerB).entryList({QStringLiteral("Comp*")}, QDir::Dirs).isEmpty());
    }
    serverAs(true);
    // The right root certificate: the creation signs in, and its Server.ini keeps the choice.
    clsServerPlace asked = place;
    asked.schema = QStringLiteral("second");
    asked.tls = QStringLiteral("verify-full");
    asked.rootCertificate = tls("ca.crt");
    const qint64 from = own.LogEnd();
    ASSERT_TRUE(hub().CreateNewCompany(QStringLiteral("01/04/2007"), QStringLiteral("01/04/2007"), asked,
                                       testserver::password()) &&
                modCreateCompany::PublishNewCompany(hub()));
    // Its record, as the window writes it.
    hub().CompanyConnection()->execute("DELETE FROM COMPANY_MASTER");
    hub().CompanyConnection()->execute("INSERT INTO COMPANY_MASTER (COMPANY_CODE, COMPANY_NAME, COMPANY_SHORT_NAME, "
                                       "COMPANY_FY_BEGINNING) VALUES (1, 'Checked Shop', 'CS', ?)",
                                       {QDate(2007, 4, 1)});
    hub().closeCompanyConnection();
    EXPECT_GT(own.SignInsSince(from).signedIn, 0);
    const auto keptIn = [](const QString& folder) {
        QSettings file(clsCompanyLocation::OfFolder(folder).ServerFile(), QSettings::IniFormat);
        return file.value(QStringLiteral("Server/TLS")).toString() + QLatin1Char(' ') +
               file.value(QStringLiteral("Server/RootCertificate")).toString();
    };
    const QString checked = QStringLiteral("verify-full ") + tls("ca.crt");
    EXPECT_EQ(keptIn(QDir(dataDirectory()).filePath(QStringLiteral("Comp0002"))), checked);
    // Another computer lists both companies with it and adds the second; its Server.ini too.
    asked.schema.clear();
    const auto listed = clsServerCompanies::List(computerB, asked, testserver::password());
    ASSERT_EQ(listed.size(), 2u);
    asked.schema = QStringLiteral("second");
    ASSERT_EQ(clsServerCompanies::Add(computerB, asked, testserver::password()).folder, QStringLiteral("Comp0001"));
    EXPECT_EQ(keptIn(QDir(computerB).filePath(QStringLiteral("Comp0001"))), checked);
    // A first sign-in to that database asking less of TLS than a company listed there asks (a
    // changed password given again, another company added, one created) is refused before
    // anything is sent; asked the same, it signs in.
    {
        const qint64 before = own.LogEnd();
        clsServerPlace less = place;
        less.schema.clear();
        for (const char* tlsAsked : {"", "require"}) {
            SCOPED_TRACE(tlsAsked);
            less.tls = QString::fromLatin1(tlsAsked);
            try {
                clsServerCompanies::List(computerB, less, "a new password");
                ADD_FAILURE() << "listed";
            } catch (const dvError& refused) {
                EXPECT_TRUE(refused.Description().contains(
                    "The company in Comp0001 of this computer's list asks TLS of this server with its certificate "
                    "checked (TLS=verify-full in its Server.ini)"))
                    << refused.Description().toStdString();
            }
        }
        less.tls.clear();
        less.schema = QStringLiteral("third");
        MessageScript script;
        EXPECT_FALSE(hub().CreateNewCompany(QStringLiteral("01/04/2007"), QStringLiteral("01/04/2007"), less,
                                            testserver::password()));
        ASSERT_EQ(script.texts().size(), 1) << script.texts().join(" | ").toStdString();
        EXPECT_TRUE(script.texts().front().contains("The company in Comp0002 of this computer's list asks TLS"))
            << script.texts().front().toStdString();
        EXPECT_EQ(own.SignInsSince(before).received, 0);
        // Another database of the same server is another place: not refused for it.
        less.database = QStringLiteral("postgres");
        less.schema.clear();
        EXPECT_EQ(clsServerCompanies::LessTlsThanListed(computerB, less), QString());
    }
    // Typed as its address, the server proves itself only with a certificate naming that address.
    {
        clsServerPlace byAddress = asked;
        byAddress.host = QStringLiteral("127.0.0.1");
        byAddress.schema.clear();
        EXPECT_THROW(clsServerCompanies::List(computerB, byAddress, testserver::password()), dvError);
        own.ServeAlsoByAddress();
        EXPECT_EQ(clsServerCompanies::List(computerB, byAddress, testserver::password()).size(), 2u);
    }
    // Every later opening asks the same: with the server's TLS off it is refused in words.
    const clsCompanyLocation added = clsCompanyLocation::OfFolder(QDir(computerB).filePath(QStringLiteral("Comp0001")));
    EXPECT_NO_THROW(added.Open());
    dbConnection::closeKeptServerConnection();
    setTls(false);
    try {
        added.Open();
        ADD_FAILURE() << "opened without TLS";
    } catch (const dvError& refused) {
        EXPECT_TRUE(refused.Description().contains("offers no TLS")) << refused.Description().toStdString();
    }
}

} // namespace

namespace {

// A stranger at the host in the server's place (tests/support/PasswordCatcher.h), taking TLS
// with another authority's certificate and asking for the password in plain form or as md5:
// under "Required, certificate not checked" (channel binding asked) and "Certificate checked"
// it gets no password, and the refusal says in words what to choose and what the server must
// offer; only "When the server offers it" hands the password over, as the window says of it.
// The shop's server (SCRAM over TLS) signs in under each choice.
TEST_F(ServerTls, AStrangerInTheServersPlaceGetsNoPasswordUnderRequiredOrCheckedAndTheShopsServerSignsInUnderEach)
{
    const QString computerB = programFile(QStringLiteral("ComputerB/Data"));
    const struct
    {
        const char* tlsAsked;
        const char* root;
        const char* told; // what the refusal says, the stranger given no password
    } choices[] = {
        {"", "", nullptr},
        {"require", "", "did not prove that it is the server that keeps the password"},
        {"verify-full", "ca.crt", "did not prove itself with a certificate that the root certificate"},
    };
    for (const auto asks : {testserver::PasswordCatcher::Asks::Plain, testserver::PasswordCatcher::Asks::Md5}) {
        testserver::PasswordCatcher stranger(tls("other.crt"), QDir(QFileInfo(tls("other.crt")).path()).filePath("other.key"),
                                             asks);
        ASSERT_GT(stranger.Port(), 0);
        for (const auto& c : choices) {
            SCOPED_TRACE(std::string(c.tlsAsked) + (asks == testserver::PasswordCatcher::Asks::Plain ? " plain" : " md5"));
            clsServerPlace there = place;
            there.port = stranger.Port();
            there.schema.clear();
            there.tls = QString::fromLatin1(c.tlsAsked);
            there.rootCertificate = *c.root ? tls(c.root) : QString();
            QString refusal;
            try {
                clsServerCompanies::List(computerB, there, testserver::password());
                ADD_FAILURE() << "listed";
            } catch (const dvError& refused) {
                refusal = refused.Description();
            }
            const QStringList log = stranger.TakeLog();
            if (!c.told) {
                // TLS when the server offers it proves nothing: the stranger has the password.
                EXPECT_TRUE(log.contains(QStringLiteral("password"))) << log.join(", ").toStdString();
                continue;
            }
            EXPECT_FALSE(log.contains(QStringLiteral("password"))) << log.join(", ").toStdString();
            EXPECT_TRUE(refusal.contains(QLatin1String(c.told))) << refusal.toStdString();
            EXPECT_FALSE(refusal.contains(QLatin1String("the user or its password is wrong"))) << refusal.toStdString();
            if (QByteArrayView(c.tlsAsked) == "require") {
                // What to choose, and what the server must offer.
                EXPECT_TRUE(refusal.contains(QLatin1String("The server must offer scram-sha-256 over TLS")))
                    << refusal.toStdString();
                EXPECT_TRUE(refusal.contains(QLatin1String("\"Certificate checked (TLS required)\"")))
                    << refusal.toStdString();
            }
            EXPECT_TRUE(QDir(computerB).entryList({QStringLiteral("Comp*")}, QDir::Dirs).isEmpty());
        }
    }
    // The shop's server proves itself under each choice: listed, and the sign-in in its log.
    for (const auto& c : choices) {
        SCOPED_TRACE(c.tlsAsked);
        clsServerPlace shop = place;
        shop.schema.clear();
        shop.tls = QString::fromLatin1(c.tlsAsked);
        shop.rootCertificate = *c.root ? tls(c.root) : QString();
        const qint64 from = own.LogEnd();
        const auto listed = clsServerCompanies::List(computerB, shop, testserver::password());
        ASSERT_EQ(listed.size(), 1u);
        EXPECT_EQ(listed[0].schema, QStringLiteral("shop"));
        EXPECT_GT(own.SignInsSince(from).signedIn, 0);
    }
}

// The rule that a first sign-in asks no less TLS of a database than a company of the list asks
// there reads the server a host reaches: "localhost", 127.0.0.1 and this computer's socket are
// one server, a name and its addresses one.
TEST_F(ServerTls, LocalhostAndItsAddressAreOneServerForTheRuleOfTheTlsAsked)
{
    const struct
    {
        const char* a;
        const char* b;
        bool same;
    } hosts[] = {
        {"localhost", "127.0.0.1", true}, {"LOCALHOST", "::1", true},       {"", "localhost", true},
        {"/run/postgresql", "127.0.0.2", true}, {"localhost", "192.0.2.7", false}, {"192.0.2.7", "192.0.2.7", true},
        {"192.0.2.7", "192.0.2.8", false},
    };
    for (const auto& h : hosts)
        EXPECT_EQ(clsServerPlace::SameHost(QString::fromLatin1(h.a), QString::fromLatin1(h.b)), h.same)
            << h.a << " / " << h.b;
    // The company here asks the check at "localhost": at its address, less is refused before
    // anything is sent, in Add Company From Server and in Create Company alike.
    ask(QStringLiteral("verify-full"), tls("ca.crt"));
    clsServerPlace byAddress = place;
    byAddress.host = QStringLiteral("127.0.0.1");
    byAddress.schema.clear();
    const qint64 from = own.LogEnd();
    for (const char* tlsAsked : {"", "require"}) {
        SCOPED_TRACE(tlsAsked);
        byAddress.tls = QString::fromLatin1(tlsAsked);
        try {
            clsServerCompanies::List(dataDirectory(), byAddress, testserver::password());
            ADD_FAILURE() << "listed";
        } catch (const dvError& refused) {
            EXPECT_TRUE(refused.Description().contains("The company in Comp0001 of this computer's list asks TLS of "
                                                       "this server with its certificate checked"))
                << refused.Description().toStdString();
        }
    }
    byAddress.tls.clear();
    byAddress.schema = QStringLiteral("second");
    {
        MessageScript script;
        EXPECT_FALSE(hub().CreateNewCompany(QStringLiteral("01/04/2007"), QStringLiteral("01/04/2007"), byAddress,
                                            testserver::password()));
        ASSERT_EQ(script.texts().size(), 1) << script.texts().join(" | ").toStdString();
        EXPECT_TRUE(script.texts().front().contains("The company in Comp0001 of this computer's list asks TLS"))
            << script.texts().front().toStdString();
    }
    EXPECT_EQ(own.SignInsSince(from).received, 0);
    // Another server is another place.
    byAddress.host = QStringLiteral("192.0.2.7");
    EXPECT_EQ(clsServerCompanies::LessTlsThanListed(dataDirectory(), byAddress), QString());
}

// A kept password the server refuses: the opening names the TLS choice and the root to give
// again with the right one.
TEST_F(ServerTls, TheOpeningOfARefusedPasswordNamesTheTlsChoiceAndRootToGiveItAgainWith)
{
    dbKeyProvider::keepServerPassword(dataDirectory(), place.PasswordName(), "not the password");
    ask(QStringLiteral("verify-full"), tls("ca.crt"));
    const QString outcome = opened();
    EXPECT_TRUE(outcome.contains(QStringLiteral("with the same host, port, database and user, TLS \"Certificate checked "
                                                "(TLS required)\" with Root Certificate %1, and press Enter")
                                     .arg(tls("ca.crt"))))
        << outcome.toStdString();
    ask(QStringLiteral("require"), QString());
    EXPECT_TRUE(opened().contains("database and user, TLS \"Required, certificate not checked\", and press Enter"))
        << opened().toStdString();
}

// A password of 120 characters is taken whole and signs in; one longer than the server takes,
// and a host longer than a network's name, are refused in words before anything is sent. A
// user that signs in without rights in the database is told what it lacks and what to grant.
TEST_F(ServerTls, LongPasswordsAndHostsAreTakenOrRefusedInWordsAndAUserWithoutRightsIsToldWhatToGrant)
{
    const QString computerB = programFile(QStringLiteral("ComputerB/Data"));
    const QByteArray longPassword = QByteArray(110, 'k') + "#1234567A";
    ASSERT_EQ(longPassword.size(), 119);
    const QByteArray password120 = longPassword + "z";
    ASSERT_TRUE(own.admin("ALTER ROLE dovrane_test PASSWORD '" + password120 + "'"));
    clsServerPlace shop = place;
    shop.schema.clear();
    EXPECT_EQ(clsServerPlace::PasswordFault(password120), QString());
    EXPECT_EQ(clsServerCompanies::List(computerB, shop, password120).size(), 1u);
    // Its first 100 characters are another password.
    EXPECT_THROW(clsServerCompanies::List(computerB, shop, password120.left(100)), dvError);
    EXPECT_TRUE(clsServerPlace::PasswordFault(QByteArray(1001, 'p')).contains("at most 1000 bytes"));
    clsServerPlace longHost = shop;
    longHost.host = QString(120, QLatin1Char('h'));
    EXPECT_EQ(longHost.ServerFault(), QString());
    try {
        clsServerCompanies::List(computerB, longHost, password120);
        ADD_FAILURE() << "listed";
    } catch (const dvError& refused) {
        EXPECT_TRUE(refused.Description().contains("cannot be found on the network")) << refused.Description().toStdString();
    }
    longHost.host = QString(254, QLatin1Char('h'));
    EXPECT_TRUE(longHost.ServerFault().contains("a name of the network is at most 253")) << longHost.ServerFault().toStdString();

    // A user of the server that signs in but has no rights in Dovrane's database.
    ASSERT_TRUE(own.admin("CREATE ROLE clerk LOGIN PASSWORD 'clerk#12345'"));
    clsServerPlace clerk = shop;
    clerk.user = QStringLiteral("clerk");
    try {
        clsServerCompanies::List(computerB, clerk, "clerk#12345");
        ADD_FAILURE() << "listed";
    } catch (const dvError& refused) {
        const QString told = refused.Description();
        EXPECT_TRUE(told.contains("The server's user \"clerk\" signs in to the database \"dovrane_test\" but has no "
                                  "right to what Dovrane keeps there"))
            << told.toStdString();
        EXPECT_TRUE(told.contains("TO \"clerk\"")) << told.toStdString();
    }
    // Given the rights of the user that made the companies, it lists them.
    ASSERT_TRUE(own.admin("GRANT dovrane_test TO clerk"));
    EXPECT_EQ(clsServerCompanies::List(computerB, clerk, "clerk#12345").size(), 1u);
}

} // namespace
