#include "BooksFixture.h"

#include "MessageScript.h"
#include "clsCompanyLocation.h"
#include "clsMaster.h"
#include "dvError.h"

#include <QDir>
#include <QFile>
#include <sqlite3.h>

namespace {

// The open company ("ONE") and, when made, a second company of the company list ("TWO",
// named "Second Co") copied from it and given books of its own.
class Gathered : public BooksTest
{
protected:
    void SetUp() override
    {
        BooksTest::SetUp();
        db().execute("DELETE FROM COMPANY_MASTER");
        db().execute("INSERT INTO COMPANY_MASTER (COMPANY_CODE, COMPANY_NAME, COMPANY_SHORT_NAME) "
                     "VALUES (1, 'First Co', 'ONE')");
    }
    void TearDown() override
    {
        if (second)
            second->close();
        BooksTest::TearDown();
    }

    // Copies the open company as Comp0002 and opens the copy for writing.
    dbConnection& makeSecond()
    {
        secondFile = copyCompanyAs("Comp0002");
        EXPECT_FALSE(secondFile.isEmpty());
        second = clsCompanyLocation::OfFile(secondFile).Open();
        second->execute("UPDATE COMPANY_MASTER SET COMPANY_SHORT_NAME = 'TWO', COMPANY_NAME = 'Second Co'");
        for (const char* table : {"Trans1", "Trans2"})
            second->execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
        return *second;
    }
    void select(const QStringList& files)
    {
        hub().SelectedCompanies() = files;
    }
    void allowLogins()
    {
        clsDisplayAccBooks::setCompanyLogin([this](const QString&, const QString& name) {
            logins << name;
            return true;
        });
    }

    std::shared_ptr<dbConnection> second;
    QString secondFile;
    QStringList logins;
};

// Rows as "Company/Index:TransCode:Name:Debit:Credit", with the row kind after the code when
// kinds is set.
QStringList withCompanies(const clsDisplayAccBooks::Rows& rows, bool kinds = false)
{
    QStringList out;
    for (const clsDisplayAccBooks& r : rows)
        out << QStringLiteral("%1/%2:%3:").arg(r.CompanyCode()).arg(r.CompanyIndex()).arg(r.TransCode()) +
                   (kinds ? QStringLiteral("%1:").arg(r.RecType()) : QString()) +
                   QStringLiteral("%1:%2:%3").arg(r.AccountName()).arg(r.Debit()).arg(r.Credit());
    return out;
}

TEST_F(Gathered, TheOpenCompanyAloneGivesItsOwnLedgerWithItsShortNameAndCodes)
{
    voucher(1, 19, day(10), "1", {{kRent, -50}, {kCash, 50}});
    voucher(7001, 16, day(11), "2", {{kCash, 120}, {kRent, -100}, {kTax, -20}});
    clsDisplayAccBooks books;
    const auto alone = books.LoadLedger(kCash, QString(), day(1), day(30), false, 0);
    select({companyFile()});
    const auto gathered = books.LoadLedger(kCash, QString(), day(1), day(30), false, 0);
    ASSERT_TRUE(alone && gathered);
    EXPECT_EQ(summary(*gathered), summary(*alone));
    EXPECT_EQ(withCompanies(*gathered).first(), "ONE/1:1:Rent:0:50");
    EXPECT_EQ((*gathered)[1].TransCode(), 7001);
    EXPECT_EQ((*gathered)[0].MasterAccCode(), kRent);
    EXPECT_EQ((*gathered)[0].VchDate(), day(10));
    EXPECT_EQ((*gathered)[0].VchNumber(), "1");
    EXPECT_TRUE(logins.isEmpty());

    const auto balance = books.GetClosingGroup2(1, kCash, day(30));
    ASSERT_TRUE(balance);
    EXPECT_DOUBLE_EQ(*balance, MasterObject().GetClosingGroup2(1, kCash, day(30)));
    EXPECT_DOUBLE_EQ(*balance, 170);
}

TEST_F(Gathered, AnAccountIsFoundByNameAmongAccountsOfEachCompanyAndCodesStayTheirOwn)
{
    voucher(5001, 14, day(10), "1", {{kCash, -50}, {kParty, 50}});
    dbConnection& two = makeSecond();
    // There the cash account is "CASH" under another code, and an item is called "Cash".
    two.execute("UPDATE Master SET Name = 'CASH' WHERE Code = 56");
    two.execute("UPDATE Master SET Code = 9056 WHERE Code = 56");
    two.execute("INSERT INTO Master (Code, MasterType, Name, B11) VALUES (9060, 6, 'Cash', 0)");
    voucher(two, 1, 14, day(10), "1", {{9056, -7}, {kParty, 7}});
    voucher(two, 2, 14, day(9), "1", {{9060, -3}, {kParty, 3}});
    second->close();
    allowLogins();

    select({companyFile(), secondFile});
    clsDisplayAccBooks books;
    const auto rows = books.LoadLedger(kCash, QString(), day(1), day(30), false, 0);
    ASSERT_TRUE(rows);
    // One date, type and number in both: the companies' order; the codes are their own.
    EXPECT_EQ(withCompanies(*rows), (QStringList{"ONE/1:5001:Ram Lal:50:0", "TWO/2:1:Ram Lal:7:0"}));
    EXPECT_EQ(logins, QStringList{"Second Co"});

    // Logged in once a run.
    ASSERT_TRUE(books.LoadLedger(kCash, QString(), day(1), day(30), false, 0));
    EXPECT_EQ(logins, QStringList{"Second Co"});
}

// The companies' rows merged by date, voucher type, number value, number (as stored, capitals
// first) and company; gathered again, the other company (kept open meanwhile) shows what has
// been written to it since.
TEST_F(Gathered, RowsOfTheCompaniesAreMergedInOrderAndAGatheringAgainSeesNewVouchers)
{
    voucher(1, 14, day(12), "2", {{kCash, -1}, {kParty, 1}});
    voucher(2, 14, day(10), "10", {{kCash, -2}, {kParty, 2}});
    voucher(3, 19, day(10), "1", {{kCash, -3}, {kParty, 3}});
    dbConnection& two = makeSecond();
    voucher(two, 1, 14, day(10), "9", {{kCash, -4}, {kParty, 4}});
    voucher(two, 2, 14, day(12), "2", {{kCash, -5}, {kParty, 5}});
    voucher(two, 3, 14, day(11), "b", {{kCash, -6}, {kParty, 6}});
    voucher(two, 4, 14, day(11), "B", {{kCash, -7}, {kParty, 7}});
    allowLogins();

    select({companyFile(), secondFile});
    clsDisplayAccBooks books;
    const QStringList merged{"TWO/2:1:Ram Lal:4:0", "ONE/1:2:Ram Lal:2:0", "ONE/1:3:Ram Lal:3:0",
                             "TWO/2:4:Ram Lal:7:0", "TWO/2:3:Ram Lal:6:0", "ONE/1:1:Ram Lal:1:0",
                             "TWO/2:2:Ram Lal:5:0"};
    auto rows = books.LoadLedger(kCash, QString(), day(1), day(30), false, 0);
    ASSERT_TRUE(rows);
    EXPECT_EQ(withCompanies(*rows), merged);

    voucher(two, 5, 14, day(9), "1", {{kCash, -8}, {kParty, 8}});
    rows = books.LoadLedger(kCash, QString(), day(1), day(30), false, 0);
    ASSERT_TRUE(rows);
    EXPECT_EQ(withCompanies(*rows), QStringList{"TWO/2:5:Ram Lal:8:0"} + merged);
}

// Compound and simple vouchers of the same days in two companies: merged by date, voucher
// type, number value and company, each compound voucher's rows (its own total, then the other
// accounts by line) kept together; the ledger of an account and of a group alike.
TEST_F(Gathered, CompoundAndSimpleVouchersOfOneDayAreMergedAcrossTheCompaniesInOrder)
{
    voucher(1, 16, day(12), "7", {{kCash, 6}, {kRent, -3}, {kParty, -3}});
    voucher(2, 14, day(12), "5", {{kCash, -2}, {kParty, 2}});
    voucher(3, 14, day(11), "1", {{kCash, -1}, {kParty, 1}});
    dbConnection& two = makeSecond();
    voucher(two, 1, 16, day(12), "7", {{kCash, 8}, {kParty, -5}, {kRent, -3}});
    voucher(two, 2, 14, day(12), "5", {{kCash, -9}, {kRent, 9}});
    voucher(two, 3, 16, day(12), "3", {{kCash, -6}, {kRent, 2}, {kParty, 4}});
    voucher(two, 4, 16, day(11), "2", {{kCash, 5}, {kRent, -2}, {kParty, -3}});
    second->close();
    allowLogins();

    select({companyFile(), secondFile});
    clsDisplayAccBooks books;
    const auto cash = books.LoadLedger(kCash, QString(), day(1), day(30), false, 0);
    ASSERT_TRUE(cash);
    EXPECT_EQ(withCompanies(*cash, true), (QStringList{"ONE/1:3:1:Ram Lal:1:0", "TWO/2:4:2:Rent:0:5", "TWO/2:4:3:Rent:2:0",
                                         "TWO/2:4:3:Ram Lal:3:0", "ONE/1:2:1:Ram Lal:2:0", "TWO/2:2:1:Rent:9:0",
                                         "TWO/2:3:2:Rent:6:0", "TWO/2:3:3:Rent:0:2", "TWO/2:3:3:Ram Lal:0:4",
                                         "ONE/1:1:2:Rent:0:6", "ONE/1:1:3:Rent:3:0", "ONE/1:1:3:Ram Lal:3:0",
                                         "TWO/2:1:2:Ram Lal:0:8", "TWO/2:1:3:Ram Lal:5:0", "TWO/2:1:3:Rent:3:0"}));

    const QString debtors = db().scalar("SELECT CodeString FROM Master WHERE Code = 27").toString();
    const auto group = books.LoadLedger(0, debtors, day(1), day(30), false, 0);
    ASSERT_TRUE(group);
    EXPECT_EQ(withCompanies(*group, true), (QStringList{"ONE/1:3:1:Ram Lal:0:1", "TWO/2:4:2:Ram Lal:3:0", "TWO/2:4:3:Cash:0:5",
                                          "TWO/2:4:3:Rent:2:0", "ONE/1:2:1:Ram Lal:0:2", "TWO/2:3:2:Ram Lal:0:4",
                                          "TWO/2:3:3:Cash:6:0", "TWO/2:3:3:Rent:0:2", "ONE/1:1:2:Ram Lal:3:0",
                                          "ONE/1:1:3:Cash:0:6", "ONE/1:1:3:Rent:3:0", "TWO/2:1:2:Ram Lal:5:0",
                                          "TWO/2:1:3:Cash:0:8", "TWO/2:1:3:Rent:3:0"}));
}

// Dates stored as other programs may write them (here differing in the case of a letter
// after the time) still merge in their stored order, even where a company's group ledger
// statement gives them in another (A to Z as a to z).
TEST_F(Gathered, DatesStoredInAnotherFormMergeInTheirStoredOrder)
{
    voucher(1, 14, day(10), "1", {{kCash, -1}, {kParty, 1}});
    dbConnection& two = makeSecond();
    voucher(two, 1, 14, day(10), "1", {{kCash, -2}, {kParty, 2}});
    voucher(two, 2, 14, day(10), "2", {{kCash, -3}, {kParty, 3}});
    for (const char* sql : {"UPDATE Trans2 SET VchDate = '2007-06-10 00:00:00a' WHERE VchCode = 1",
                            "UPDATE Trans2 SET VchDate = '2007-06-10 00:00:00B' WHERE VchCode = 2"})
        ASSERT_EQ(sqlite3_exec(two.handle(), sql, nullptr, nullptr, nullptr), SQLITE_OK);
    second->close();
    allowLogins();

    const QString debtors = db().scalar("SELECT CodeString FROM Master WHERE Code = 27").toString();
    select({companyFile(), secondFile});
    clsDisplayAccBooks books;
    const auto rows = books.LoadLedger(0, debtors, day(1), day(30), false, 0);
    ASSERT_TRUE(rows);
    EXPECT_EQ(withCompanies(*rows), (QStringList{"ONE/1:1:Ram Lal:0:1", "TWO/2:2:Ram Lal:0:3", "TWO/2:1:Ram Lal:0:2"}));
}

// A login to another company holds while the company is open: once the company is closed,
// the next gathering (maybe another user's) asks for it again.
TEST_F(Gathered, ClosingTheCompanyForgetsTheLoginsToTheOtherCompanies)
{
    voucher(1, 14, day(10), "1", {{kCash, -1}, {kParty, 1}});
    dbConnection& two = makeSecond();
    voucher(two, 1, 14, day(11), "1", {{kCash, -2}, {kParty, 2}});
    allowLogins();
    select({companyFile(), secondFile});
    clsDisplayAccBooks books;
    ASSERT_TRUE(books.LoadLedger(kCash, QString(), day(1), day(30), false, 0));
    ASSERT_TRUE(books.LoadLedger(kCash, QString(), day(1), day(30), false, 0));
    EXPECT_EQ(logins, QStringList{"Second Co"});

    hub().DisconnectCompanyDataBase();
    ASSERT_TRUE(hub().ConnectCompanyDataBase(false));
    select({companyFile(), secondFile});
    const auto rows = books.LoadLedger(kCash, QString(), day(1), day(30), false, 0);
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->size(), 2u);
    EXPECT_EQ(logins, (QStringList{"Second Co", "Second Co"}));
}

TEST_F(Gathered, ANameWithAQuoteIsFoundInTheOtherCompanyByNameOrAlias)
{
    addMaster(7001, 2, "D'Souza & Co", kDebtorsGroup);
    voucher(1, 14, day(10), "1", {{7001, -50}, {kCash, 50}});
    dbConnection& two = makeSecond();
    two.execute("DELETE FROM Master WHERE Code = 7001");
    addMaster(two, 7301, 2, "Souza", kDebtorsGroup, "d'souza & CO");
    voucher(two, 1, 14, day(11), "1", {{7301, -8}, {kCash, 8}});
    second->close();
    allowLogins();

    select({companyFile(), secondFile});
    clsDisplayAccBooks books;
    const auto rows = books.LoadLedger(7001, QString(), day(1), day(30), false, 0);
    ASSERT_TRUE(rows);
    EXPECT_EQ(withCompanies(*rows), (QStringList{"ONE/1:1:Cash:50:0", "TWO/2:1:Cash:8:0"}));
    const auto balance = books.GetClosingGroup2(1, 7001, day(30));
    ASSERT_TRUE(balance);
    EXPECT_DOUBLE_EQ(*balance, -58);
}

TEST_F(Gathered, OpeningBalanceAddsEachCompanysOwnYear)
{
    dbConnection& two = makeSecond();
    voucher(two, 1, 14, day(10), "1", {{kCash, -7}, {kParty, 7}});
    two.execute("DELETE FROM Trans21 WHERE MasterCode = 56");
    two.execute("INSERT INTO Trans21 (MasterCode, MasterType, S1, S2, D1) VALUES (56, 2, '2008', 'OPBAL', -1000)");
    two.execute("INSERT INTO Trans21 (MasterCode, MasterType, S1, S2, D1) VALUES (56, 2, '2007', 'OPBAL', -5)");
    two.execute("DELETE FROM ENTRY_CONFIG WHERE CONFIG_TYPE = 'CurrentYear'");
    two.execute("INSERT INTO ENTRY_CONFIG (CONFIG_TYPE, CONFIG_ON, CONFIG_VALUE) VALUES ('CurrentYear', '', '2008')");
    second->close();
    voucher(1, 14, day(10), "1", {{kCash, -50}, {kParty, 50}});
    const double own = MasterObject().GetClosingGroup2(1, kCash, day(30));
    allowLogins();

    select({companyFile(), secondFile});
    clsDisplayAccBooks books;
    const auto balance = books.GetClosingGroup2(1, kCash, day(30));
    ASSERT_TRUE(balance);
    EXPECT_DOUBLE_EQ(*balance, own - 7 - 1000);
}

TEST_F(Gathered, ACompanyTheUserCannotOpenIsLeftOutAndNamed)
{
    voucher(1, 14, day(10), "1", {{kCash, -50}, {kParty, 50}});
    dbConnection& two = makeSecond();
    voucher(two, 1, 14, day(10), "1", {{kCash, -7}, {kParty, 7}});
    second->close();
    // A database outside the company list (on a server, the place of one).
    const QString outside = QDir(programFolder()).filePath("Elsewhere/Data.db");
    QDir().mkpath(QFileInfo(outside).absolutePath());
    if (CompaniesOnServer())
        ASSERT_TRUE(QFile::copy(clsCompanyLocation::OfFile(secondFile).ServerFile(),
                                clsCompanyLocation::OfFile(outside).ServerFile()));
    else
        ASSERT_TRUE(QFile::copy(secondFile, outside));
    clsDisplayAccBooks::setCompanyLogin([](const QString&, const QString&) { return false; });

    select({companyFile(), secondFile, outside});
    clsDisplayAccBooks books;
    MessageScript messages;
    const auto rows = books.LoadLedger(kCash, QString(), day(1), day(30), false, 0);
    ASSERT_TRUE(rows);
    EXPECT_EQ(withCompanies(*rows), QStringList{"ONE/1:1:Ram Lal:50:0"});
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_TRUE(messages.shown()[0].text.contains("Second Co"));
    EXPECT_TRUE(messages.shown()[0].text.contains(outside));
}

// One report's loading asks a refused company once and names it once; a login holds for the
// open company's logged-in user only.
TEST_F(Gathered, ALoginIsAskedOnceALoadAndHoldsForTheLoggedInUser)
{
    makeSecond();
    second->close();
    bool accept = false;
    clsDisplayAccBooks::setCompanyLogin([&](const QString&, const QString& name) {
        logins << name;
        return accept;
    });
    select({companyFile(), secondFile});
    clsDisplayAccBooks books;
    {
        MessageScript messages;
        const clsDisplayAccBooks::CompanyLoginRound round;
        ASSERT_TRUE(books.GetClosingGroup2(1, kCash, day(30)));
        ASSERT_TRUE(books.LoadLedger(kCash, QString(), day(1), day(30), false, 0));
        EXPECT_EQ(logins, QStringList{"Second Co"});
        EXPECT_EQ(messages.shown().size(), 1u);
    }
    {
        // The next load asks again.
        MessageScript messages;
        const clsDisplayAccBooks::CompanyLoginRound round;
        ASSERT_TRUE(books.LoadLedger(kCash, QString(), day(1), day(30), false, 0));
        EXPECT_EQ(logins.size(), 2);
        EXPECT_EQ(messages.shown().size(), 1u);
    }
    accept = true;
    ASSERT_TRUE(books.LoadLedger(kCash, QString(), day(1), day(30), false, 0));
    ASSERT_TRUE(books.LoadLedger(kCash, QString(), day(1), day(30), false, 0));
    EXPECT_EQ(logins.size(), 3);
    // Another user logged into the open company logs into the other company afresh.
    company->UserMaster().setName1("Clerk");
    ASSERT_TRUE(books.LoadLedger(kCash, QString(), day(1), day(30), false, 0));
    EXPECT_EQ(logins.size(), 4);
}

TEST_F(Gathered, AListedCompanyThatCannotBeReadFailsTheLedgerAndTheBalance)
{
    voucher(1, 14, day(10), "1", {{kCash, -50}, {kParty, 50}});
    const QDir data(dataDirectory());
    data.mkpath("Comp0003");
    QFile damaged(data.filePath("Comp0003/Data.db"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write(QByteArray(8192, 'x'));
    damaged.close();
    allowLogins();

    select({companyFile(), damaged.fileName()});
    clsDisplayAccBooks books;
    for (int ask = 0; ask < 2; ++ask) {
        MessageScript messages;
        EXPECT_FALSE(ask == 0 ? bool(books.LoadLedger(kCash, QString(), day(1), day(30), false, 0))
                              : bool(books.GetClosingGroup2(1, kCash, day(30))));
        ASSERT_EQ(messages.shown().size(), 1u);
        EXPECT_TRUE(messages.shown()[0].text.contains(damaged.fileName())) << messages.shown()[0].text.toStdString();
    }
}

// A company whose ledger fails while it is read (here its vouchers' headers are missing) fails
// the whole ledger; the next one, without that company, is read whole.
TEST_F(Gathered, ACompanyWhoseLedgerFailsWhileReadFailsTheWholeLedger)
{
    voucher(1, 14, day(10), "1", {{kCash, -50}, {kParty, 50}});
    dbConnection& two = makeSecond();
    voucher(two, 1, 14, day(10), "1", {{kCash, -7}, {kParty, 7}});
    two.execute("DROP TABLE Trans1");
    second->close();
    allowLogins();

    clsDisplayAccBooks books;
    {
        MessageScript messages;
        select({companyFile(), secondFile});
        EXPECT_FALSE(books.LoadLedger(kCash, QString(), day(1), day(30), false, 0));
    }
    select({companyFile()});
    const auto rows = books.LoadLedger(kCash, QString(), day(1), day(30), false, 0);
    ASSERT_TRUE(rows);
    EXPECT_EQ(withCompanies(*rows), QStringList{"ONE/1:1:Ram Lal:50:0"});
}

TEST_F(Gathered, AGroupIsFoundByItsNameInEachCompany)
{
    addMaster(7000, 1, "Agents", kDebtorsGroup);
    addMaster(7001, 2, "Agent Ravi", 7000);
    voucher(1, 14, day(10), "1", {{kCash, -50}, {7001, 50}});
    dbConnection& two = makeSecond();
    // There "AGENTS" is a group elsewhere in the tree, with another code.
    two.execute("DELETE FROM Master WHERE Code IN (7000, 7001)");
    addMaster(two, 7100, 1, "AGENTS", 26);
    addMaster(two, 7101, 2, "Agent Mala", 7100);
    voucher(two, 1, 14, day(11), "1", {{kCash, -8}, {7101, 8}});
    second->close();
    allowLogins();

    const QString agents = db().scalar("SELECT CodeString FROM Master WHERE Code = 7000").toString();
    select({companyFile(), secondFile});
    clsDisplayAccBooks books;
    const auto rows = books.LoadLedger(0, agents, day(1), day(30), false, 0);
    ASSERT_TRUE(rows);
    EXPECT_EQ(withCompanies(*rows), (QStringList{"ONE/1:1:Agent Ravi:0:50", "TWO/2:1:Agent Mala:0:8"}));
}

TEST_F(Gathered, GatheredRowsStayWithTheConnectionThatGatheredThem)
{
    voucher(1, 14, day(10), "1", {{kCash, -50}, {kParty, 50}});
    select({companyFile()});
    clsDisplayAccBooks books;
    ASSERT_TRUE(books.LoadLedger(kCash, QString(), day(1), day(30), false, 0));
    EXPECT_EQ(count("SELECT Count(*) FROM Temp"), 0);
    // Another connection to the company sees no table of the gathering.
    const auto other = anotherCopy();
    EXPECT_THROW(other->scalar("SELECT Count(*) FROM LedgerGather"), dvError);
    other->close();
}

// A report over several companies reads the books in one moment of them, which is never held
// while the user is asked a login: the logins of its round are asked before its reading.
TEST_F(Gathered, TheLoginsOfAReportAreAskedBeforeItsReadingHoldsTheBooks)
{
    voucher(1, 14, day(10), "1", {{kCash, -50}, {kParty, 50}});
    makeSecond();
    second->close();
    std::vector<bool> heldWhenAsked;
    clsDisplayAccBooks::setCompanyLogin([&](const QString&, const QString& name) {
        logins << name;
        heldWhenAsked.push_back(db().readMomentHeld());
        return name != QLatin1String("Second Co");
    });
    const QString third = copyCompanyAs("Comp0003");
    ASSERT_FALSE(third.isEmpty());
    select({companyFile(), secondFile, third});
    clsDisplayAccBooks books;
    MessageScript messages;
    const clsDisplayAccBooks::CompanyLoginRound round;
    clsDisplayAccBooks::AskCompanyLogins();
    ASSERT_EQ(messages.shown().size(), 1u); // the refused company named
    {
        const auto moment = BooksMoment();
        ASSERT_TRUE(db().readMomentHeld());
        ASSERT_TRUE(books.GetClosingGroup2(1, kCash, day(30)));
        const auto rows = books.LoadLedger(kCash, QString(), day(1), day(30), false, 0);
        ASSERT_TRUE(rows);
        EXPECT_EQ(rows->size(), 2u); // the open company's and the third's voucher
    }
    EXPECT_EQ(logins.size(), 2);
    EXPECT_EQ(heldWhenAsked, (std::vector<bool>{false, false}));
    EXPECT_EQ(messages.shown().size(), 1u);
}

} // namespace
