// A company an earlier build made, holding names that read alike (six "RamLal" accounts, one
// plain and five with a character that shows nothing), opened as the user opens it: Company >
// Select Company, Enter on the company in the list and the login. Before the login asks for
// anyone the user is told which masters were numbered apart and what their names held; the
// accounts keep their vouchers, and each one is saved again from its window.
#include "MainWindowFixture.h"

#include "support/LookAlikeCharacters.h"

#include "clsDatabaseUpgrade.h"
#include "clsWindowOpener.h"

#include <QDate>

namespace {

class EarlierBuildNamesOpening : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        MessageScript answers({0, 0});
        createCompany();
        openCompany();
        ASSERT_TRUE(main->CompanyOpen());
    }
    void TearDown() override
    {
        if (main->CompanyOpen())
            key(1, Qt::Key_Q);
        MainWindowTest::TearDown();
    }
    dbConnection& db() const { return *hub().CompanyConnection(); }
    QString name(qint32 code) const
    {
        return db().scalar(QStringLiteral("SELECT Name FROM Master WHERE Code = ?"), {code}).toString();
    }
    // The characters of the look-alikes: the sample's that show nothing, two beyond U+FFFF.
    static std::vector<LookAlike::Character> invisibles()
    {
        std::vector<LookAlike::Character> chosen;
        for (const LookAlike::Character& c : LookAlike::Sample())
            if (!LookAlike::IsBlank(c))
                chosen.push_back(c);
        return chosen;
    }
    // The accounts, a sale to one of them and a payment from another, written into the rows as
    // the earlier build wrote them, the company stamped as that build left it; then closed.
    void makeEarlierBuildsCompany()
    {
        const qint64 debtors =
            db().scalar("SELECT Code FROM Master WHERE MasterType = 1 AND Name = 'Sundry Debtors'").toLongLong();
        ASSERT_NE(debtors, 0);
        const QString path = db().scalar("SELECT CodeString FROM Master WHERE Code = ?", {debtors}).toString();
        QStringList names{QStringLiteral("RamLal")};
        for (const LookAlike::Character& c : invisibles())
            names << c.Between();
        names << QStringLiteral("Shyam\u00A0Lal");
        qint32 code = 9001;
        for (const QString& text : names) {
            db().execute("INSERT INTO Master (Code, MasterType, Name, PrintName, ParentGrp, CodeString, B11) "
                         "VALUES (?, 2, ?, ?, ?, ?, 0)",
                         {code, text, text, debtors, path + QString::number(code).rightJustified(6, u'0')});
            ++code;
        }
        const QDate day(2026, 5, 4);
        db().execute("INSERT INTO Trans1 (VchCode, VchType, VchNo, VchDate, B2) VALUES (71, 9, '1', ?, 0)", {day});
        for (const auto& [account, value] : {std::pair{9003, -1500.0}, std::pair{9006, 1500.0}})
            db().execute("INSERT INTO Trans2 (RecType, VchCode, MasterCode1, VchDate, Value1) VALUES (1, 71, ?, ?, ?)",
                         {account, day, value});
        db().execute("DELETE FROM ENTRY_CONFIG WHERE CONFIG_TYPE = 'Version'");
        for (const auto& [k, value] : {std::pair{"Major", "1"}, std::pair{"Minor", "0"}, std::pair{"Revision", "72"}})
            db().execute("INSERT INTO ENTRY_CONFIG (CONFIG_TYPE, CONFIG_ON, CONFIG_VALUE) VALUES ('Version', ?, ?)",
                         {QString::fromLatin1(k), QString::fromLatin1(value)});
        MessageScript closing;
        key(1, Qt::Key_Q);
        ASSERT_FALSE(main->CompanyOpen()) << shown(closing).join('|').toStdString();
        EXPECT_EQ(shown(closing), QStringList());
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
                                EXPECT_EQ(w->windowTitle(), QStringLiteral("Login - Shree Traders"));
                                toldBeforeLogin = shown(script);
                                type(w, "txtSmartText1_0", QStringLiteral("Owner"));
                                type(w, "txtSmartText1_1", QStringLiteral("own#1"));
                                pressKey(w, Qt::Key_F12);
                            }});
        key(0, Qt::Key_S);
        return toldBeforeLogin;
    }
};

TEST_F(EarlierBuildNamesOpening, TheLookAlikesAreNumberedApartToldBeforeTheLoginAndSavedAgainFromTheirWindow)
{
    makeEarlierBuildsCompany();
    const std::vector<LookAlike::Character> held = invisibles();
    ASSERT_EQ(held.size(), 5u);

    MessageScript script({0});
    const QStringList told = openAsOwner(script);
    ASSERT_TRUE(main->CompanyOpen()) << shown(script).join('|').toStdString();
    EXPECT_EQ(clsDatabaseUpgrade::ReadStamp(db(), "Revision"), QString::number(clsDatabaseUpgrade::CurrentRevision()));
    ASSERT_EQ(told.size(), 1) << told.join('|').toStdString();
    QStringList lines{QStringLiteral("Some names of this company were stored by an earlier release in a form names are "
                                     "no longer kept in: with a character that shows nothing, a blank other than the "
                                     "plain blank, two blanks in a row, or another form of the same letters, so that a name read as another "
                                     "and typing it did not find it. They are stored as they are typed now; every "
                                     "voucher, balance and setting stays with its master."),
                      QStringLiteral("Where two masters then bore one name:")};
    for (std::size_t i = 0; i < held.size(); ++i)
        lines << QStringLiteral("The account \"RamLal\" is now named \"RamLal (%1)\": another account is named \"RamLal\". "
                                "Its name held the invisible character %2 after \"Ram\"; its print name held the "
                                "invisible character %2 after \"Ram\".")
                     .arg(i + 2)
                     .arg(held[i].Name());
    lines << QStringLiteral("If two of them are one party or item, make them one with Administration > Utilities > "
                            "Merge Masters.")
          << QStringLiteral("The names that held such a character:")
          << QStringLiteral("The account \"Shyam Lal\": its name held the blank U+00A0 (not the plain blank) after "
                            "\"Shyam\"; its print name held the blank U+00A0 (not the plain blank) after \"Shyam\".");
    EXPECT_EQ(told.front().split(QStringLiteral("\r\n")), lines);

    // What the masters and the vouchers hold now.
    EXPECT_EQ(name(9001), "RamLal");
    for (qint32 i = 0; i < 5; ++i)
        EXPECT_EQ(name(9002 + i), QStringLiteral("RamLal (%1)").arg(i + 2));
    EXPECT_EQ(name(9007), "Shyam Lal");
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Master WHERE MasterType = 2 AND PrintName LIKE 'RamLal'").toInt(), 6);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Trans2 WHERE VchCode = 71 AND ((MasterCode1 = 9003 AND Value1 = -1500) "
                          "OR (MasterCode1 = 9006 AND Value1 = 1500))")
                  .toInt(),
              2);

    // The account whose save an invisible character refused is saved from its window as it stands.
    const qint32 hangul = 9003;
    MessageScript saved({0});
    {
        ModalDriver driver({[](QWidget* w) {
                                EXPECT_EQ(w->windowTitle(), "Account Master - Modify");
                                pressKey(w, Qt::Key_F12);
                            },
                            // A party's address is asked as it is saved.
                            [](QWidget* w) {
                                EXPECT_EQ(w->windowTitle(), "Party Address Information");
                                pressKey(w, Qt::Key_F12);
                            }});
        QVariantMap properties{{QStringLiteral("Code"), hangul}, {QStringLiteral("Name1"), name(hangul)}};
        EXPECT_TRUE(clsWindowOpener::Open(QStringLiteral("frmMasterAccountAdd"), properties, main.get()));
    }
    EXPECT_EQ(shown(saved), QStringList{"Master Successfully Modified"});
    EXPECT_EQ(name(hangul), "RamLal (3)");
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Trans2 WHERE MasterCode1 = ?", {hangul}).toInt(), 1);
}

} // namespace
