/*
 * Runs voucher deletion and check marking in clsDisplayAccBooks against the database of the
 * BooksTest fixture, then reads the tables back with SQL to see what went, what stayed and what
 * was refused. Deletion and CheckMarks are two aliases of that one fixture, so both groups share
 * its set-up but report under their own names. The deletion tests store vouchers first, call
 * DeleteVoucher with a type and a code, and compare row counts and yearly balances. Settings that
 * decide the outcome, such as the freeze date, the delete password and the user's name, are put in
 * place before the call they affect.
 */
#include "BooksFixture.h"

#include "MessageScript.h"
#include "clsConfigFeatureInventory.h"
#include "clsMaster.h"
#include "modPassword.h"

namespace {

using Deletion = BooksTest;

// Adds up the rows that belong to one voucher. DetailInfo is counted apart because it is keyed by
// Code and shares that key with other kinds of detail; only DetailType -1 is the voucher's own.
qint64 rowsOf(dbConnection& db, qint32 code)
{
    qint64 total = 0;
    for (const char* table : {"Trans1", "Excise", "Trans2", "BillingDet", "VchOtherInfo", "Trans3", "ItemSerialDetail"})
        total += db.scalar(QStringLiteral("SELECT Count(*) FROM %1 WHERE VchCode = ?").arg(QLatin1String(table)), {code})
                     .toLongLong();
    return total + db.scalar("SELECT Count(*) FROM DetailInfo WHERE Code = ? AND DetailType = -1", {code}).toLongLong();
}

// A sales invoice with a row in every table an invoice keeps, its ledger lines posted.
void storedInvoice(dbConnection& db, qint32 code, const QDate& date)
{
    // The three amounts balance: -1125 + 1000 + 125 = 0.
    BooksTest::voucher(db, code, 9, date, QString::number(code),
                       {{kParty, -1125}, {kSales, 1000, {}, kParty}, {kTax, 125, {}, kParty}});
    // This RecType 2 row comes on top of the three ledger lines, giving the invoice four rows in
    // Trans2.
    db.execute("INSERT INTO Trans2 (RecType, VchCode, VchType, VchDate, MasterCode1, SrNumber, Value1) "
               "VALUES (2, ?, 9, ?, 7001, 1, 5)",
               {code, date});
    for (const char* table : {"Excise", "BillingDet", "VchOtherInfo", "ItemSerialDetail"})
        db.execute(QStringLiteral("INSERT INTO %1 (VchCode) VALUES (?)").arg(QLatin1String(table)), {code});
    // RefCode is built from both numbers so that references of different invoices don't collide:
    // invoice 1 gets 11 and 14, invoice 2 gets 21 and 24.
    for (int recType : {1, 4})
        db.execute("INSERT INTO Trans3 (RefCode, RecType, VchCode) VALUES (?, ?, ?)", {code * 10 + recType, recType, code});
    db.execute("INSERT INTO DetailInfo (DetailType, Code, S1) VALUES (-1, ?, 'text line')", {code});
    // Posting has to come last, once the ledger lines exist, or yearTotal would have no share of
    // this invoice to give back. ASSERT_TRUE needs a void function, and a failure here leaves only
    // this helper, not the test that called it.
    ASSERT_TRUE(MasterObject().UpdateMonthlyBalance1(code, true));
}

double yearTotal(dbConnection& db, qint32 account)
{
    return db.scalar("SELECT D14 FROM Trans21 WHERE MasterCode = ? AND S1 = '2007' AND S2 = 'OPBAL'", {account})
        .toDouble();
}

TEST_F(Deletion, ADeletedSalesInvoiceLeavesNoRowAndItsBalancesGoBack)
{
    storedInvoice(db(), 1, day(5));
    storedInvoice(db(), 2, day(6));
    // Same code but another DetailType: rowsOf doesn't count this row, and the deletion must leave
    // it, which is the 1 expected from DetailInfo below.
    db().execute("INSERT INTO DetailInfo (DetailType, Code, S1) VALUES (3, 1, 'another kind')");
    // Both balances are read after both invoices are posted, so invoice 2 is part of each and only
    // the share of invoice 1 can make a difference.
    const double party = yearTotal(db(), kParty);
    const double sales = yearTotal(db(), kSales);

    clsDisplayAccBooks books;
    EXPECT_TRUE(books.DeleteVoucher(9, 1));
    EXPECT_EQ(rowsOf(db(), 1), 0);
    EXPECT_EQ(count("SELECT Count(*) FROM DetailInfo WHERE Code = 1"), 1);
    EXPECT_GT(rowsOf(db(), 2), 0);
    // Deleting takes the posted amount out again: the party line was -1125, so its total rises by
    // 1125, while the sales line of 1000 makes its total fall.
    EXPECT_DOUBLE_EQ(yearTotal(db(), kParty), party + 1125);
    EXPECT_DOUBLE_EQ(yearTotal(db(), kSales), sales - 1000);
}

TEST_F(Deletion, ADeletionThatFailsPartWayLeavesTheVoucherAndItsBalancesWhole)
{
    storedInvoice(db(), 1, day(5));
    const double party = yearTotal(db(), kParty);
    // Must be read before the table is dropped, since rowsOf queries VchOtherInfo too. That is
    // also why the checks after the failure count table by table.
    const qint64 before = rowsOf(db(), 1);
    // An invoice's deletion needs this table, so its absence makes the call fail and shows whether
    // work on the other tables is undone.
    db().execute("DROP TABLE VchOtherInfo");
    clsDisplayAccBooks books;
    MessageScript messages;
    EXPECT_FALSE(books.DeleteVoucher(9, 1));
    EXPECT_FALSE(messages.shown().empty());
    EXPECT_EQ(count("SELECT Count(*) FROM Trans1 WHERE VchCode = 1"), 1);
    EXPECT_EQ(count("SELECT Count(*) FROM Trans2 WHERE VchCode = 1"), 4);
    // One Excise row plus one DetailInfo row.
    EXPECT_EQ(count("SELECT Count(*) FROM Excise WHERE VchCode = 1") + count("SELECT Count(*) FROM DetailInfo WHERE Code = 1"),
              2);
    EXPECT_GT(before, 0);
    EXPECT_DOUBLE_EQ(yearTotal(db(), kParty), party);
}

TEST_F(Deletion, ADeletedReceiptTakesItsBillByBillReferencesButNoOtherSideRows)
{
    voucher(1, 14, day(5), "1", {{kCash, -40}, {kParty, 40}});
    db().execute("INSERT INTO Trans3 (RefCode, RecType, VchCode) VALUES (1, 1, 1)");
    // RecType 4 and the BillingDet row below are kinds an invoice loses on deletion; under a
    // receipt, type 14, they must stay, so the cleanup depends on the voucher type.
    db().execute("INSERT INTO Trans3 (RefCode, RecType, VchCode) VALUES (2, 4, 1)");
    db().execute("INSERT INTO BillingDet (VchCode) VALUES (1)");
    clsDisplayAccBooks books;
    EXPECT_TRUE(books.DeleteVoucher(14, 1));
    EXPECT_EQ(count("SELECT Count(*) FROM Trans1 WHERE VchCode = 1"), 0);
    EXPECT_EQ(count("SELECT Count(*) FROM Trans2 WHERE VchCode = 1"), 0);
    EXPECT_EQ(count("SELECT Count(*) FROM Trans3 WHERE VchCode = 1 AND RecType = 1"), 0);
    EXPECT_EQ(count("SELECT Count(*) FROM Trans3 WHERE VchCode = 1 AND RecType = 4"), 1);
    EXPECT_EQ(count("SELECT Count(*) FROM BillingDet WHERE VchCode = 1"), 1);
}

TEST_F(Deletion, AVoucherBeforeTheFreezeDateStaysOneOnItGoes)
{
    // The freeze date itself is still open: day 9 is refused and day 10 can be deleted.
    ASSERT_TRUE(company->SaveDataFreezeDate(day(10)));
    voucher(1, 16, day(9), "1", {{kRent, -5}, {kCash, 5}});
    voucher(2, 16, day(10), "2", {{kRent, -5}, {kCash, 5}});
    clsDisplayAccBooks books;
    EXPECT_FALSE(books.DeleteVoucher(16, 1));
    EXPECT_EQ(count("SELECT Count(*) FROM Trans2 WHERE VchCode = 1"), 2);
    EXPECT_TRUE(books.DeleteVoucher(16, 2));
    EXPECT_EQ(count("SELECT Count(*) FROM Trans2 WHERE VchCode = 2"), 0);
}

TEST_F(Deletion, TypesTheBooksDoNotDeleteAndMissingVouchersAreRefusedWithAMessage)
{
    struct Case
    {
        int type;
        qint32 code;
    };
    // Opening stock (31), carrier (34), 1, 7, 8, 20 to 26; a code that names no voucher; a
    // type other than the stored voucher's.
    const Case cases[] = {{31, 31}, {34, 34}, {1, 1}, {7, 7}, {8, 8}, {20, 20}, {26, 26}, {16, 999}, {19, 16}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // The last two cases get no voucher here: 999 must stay missing, and 16 is stored once
        // below as type 16, so asking for it as type 19 is a mismatch.
        if (c.code != 999 && c.code != 16)
            voucher(c.code, c.type, day(5), QString::number(c.code), {{kRent, -5}, {kCash, 5}});
    }
    voucher(16, 16, day(5), "16", {{kRent, -5}, {kCash, 5}});
    clsDisplayAccBooks books;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // A new script in each round keeps texts() to the one message of that call.
        MessageScript messages;
        EXPECT_FALSE(books.DeleteVoucher(c.type, c.code));
        EXPECT_EQ(messages.texts(), QStringList{"This voucher cannot be deleted here."});
    }
    // Seven vouchers from the loop and voucher 16 make 8, with two ledger lines each, so 16 rows
    // in Trans2.
    EXPECT_EQ(count("SELECT Count(*) FROM Trans1"), 8);
    EXPECT_EQ(count("SELECT Count(*) FROM Trans2"), 16);
}

TEST_F(Deletion, TheDeletePasswordMustBeGivenWhenTheUserHasOne)
{
    modPassword::SetIterationsForTesting(1000);
    company->UserMaster().setDeletePassword(HashPassword("del@1"));
    struct Case
    {
        const char* name;
        bool hasPrompt;
        QString typed;
        bool deleted;
    };
    const Case cases[] = {{"no prompt to ask it", false, QString(), false},
                          {"abandoned", true, QString(), false},
                          {"wrong", true, "del@2", false},
                          {"right", true, "del@1", true}};
    qint32 code = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        voucher(code, 19, day(5), QString::number(code), {{kRent, -5}, {kCash, 5}});
        QString askedWith;
        // The prompt belongs to the class, not to one object, so each round replaces the previous
        // one. An empty function stands for having no prompt, and then a user with a delete
        // password is refused.
        clsDisplayAccBooks::setDeletePasswordPrompt(
            c.hasPrompt ? clsDisplayAccBooks::PasswordPrompt([&](const QString& stored) {
                askedWith = stored;
                // Empty input counts as giving up and is refused without comparing.
                return !c.typed.isEmpty() && PasswordMatches(c.typed, stored);
            })
                        : clsDisplayAccBooks::PasswordPrompt());
        clsDisplayAccBooks books;
        EXPECT_EQ(books.DeleteVoucher(19, code), c.deleted);
        EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM Trans1 WHERE VchCode = %1").arg(code)), c.deleted ? 0 : 1);
        if (c.hasPrompt) {
            // The prompt is handed the stored hash and does the matching itself.
            EXPECT_EQ(askedWith, company->UserMaster().DeletePassword());
        }
        ++code;
    }
}

// Which kinds the menus offer the user is the main window's to say (the shell's books rights
// test); here, without one, only a logged-in user may delete.
TEST_F(Deletion, OnlyALoggedInUserMayDeleteIt)
{
    voucher(1, 12, day(5), "1", {{kRent, -5}, {kCash, 5}});
    voucher(2, 19, day(5), "2", {{kRent, -5}, {kCash, 5}});
    clsDisplayAccBooks books;
    EXPECT_TRUE(books.DeleteVoucher(12, 1));
    {
        // An empty name is what counts as nobody logged in; the deletion above succeeded with the
        // name still set.
        company->UserMaster().setName1(QString());
        MessageScript messages;
        EXPECT_FALSE(books.DeleteVoucher(19, 2));
        EXPECT_EQ(count("SELECT Count(*) FROM Trans1 WHERE VchCode = 2"), 1);
    }
}

using CheckMarks = BooksTest;

TEST_F(CheckMarks, MarkingSetsOneNameAndTimeAndClearingEmptiesThem)
{
    for (qint32 code : {1, 2, 3, 4})
        voucher(code, 16, day(5), QString::number(code), {{kRent, -5}, {kCash, 5}});
    clsDisplayAccBooks books;
    ASSERT_TRUE(books.UpdateCheckBy(true, "1,2,3"));
    EXPECT_EQ(count("SELECT Count(*) FROM Trans1 WHERE AthourisedBy = 'Admin' AND AthourisationTime IS NOT NULL"), 3);
    // One time is shared by the whole batch. DISTINCT skips nulls, so this relies on the count
    // above having shown that all three times are set.
    EXPECT_EQ(count("SELECT Count(DISTINCT AthourisationTime) FROM Trans1 WHERE VchCode IN (1,2,3)"), 1);
    EXPECT_EQ(count("SELECT Count(*) FROM Trans1 WHERE VchCode = 4 AND AthourisationTime IS NULL"), 1);
    const QDateTime marked = db().scalar("SELECT AthourisationTime FROM Trans1 WHERE VchCode = 1").toDateTime();
    EXPECT_LE(qAbs(marked.secsTo(QDateTime::currentDateTime())), 120);

    // The blank after the comma is accepted.
    ASSERT_TRUE(books.UpdateCheckBy(false, "2, 3"));
    // Vouchers 2 and 3 were cleared and 4 was never marked, which makes three; a cleared name is
    // an empty string, the same as on an unmarked voucher, while the time goes back to null.
    EXPECT_EQ(count("SELECT Count(*) FROM Trans1 WHERE AthourisedBy = '' AND AthourisationTime IS NULL"), 3);
    EXPECT_EQ(count("SELECT Count(*) FROM Trans1 WHERE VchCode = 1 AND AthourisedBy = 'Admin'"), 1);

    // A code without a voucher changes nothing and still succeeds.
    EXPECT_TRUE(books.UpdateCheckBy(true, "999"));
}

TEST_F(CheckMarks, AListHoldingAnythingButCodesChangesNothing)
{
    voucher(1, 16, day(5), "1", {{kRent, -5}, {kCash, 5}});
    clsDisplayAccBooks books;
    // An empty list is refused as well. The second entry would close an IN (...) clause and match
    // every row if it were pasted into the SQL, so voucher 1 is there to show any stray mark.
    for (const char* list : {"", "1) OR (1=1", "1;2", "a"}) {
        SCOPED_TRACE(list);
        EXPECT_FALSE(books.UpdateCheckBy(true, QString::fromLatin1(list)));
    }
    EXPECT_EQ(count("SELECT Count(*) FROM Trans1 WHERE AthourisedBy = 'Admin'"), 0);
}

TEST_F(CheckMarks, AUsersNameWithAQuoteIsStoredAsTyped)
{
    voucher(1, 16, day(5), "1", {{kRent, -5}, {kCash, 5}});
    // A quote would end a string literal in SQL text, so the name must come back whole, neither
    // cut nor with the quote doubled.
    company->UserMaster().setName1(QStringLiteral("O'Brien"));
    clsDisplayAccBooks books;
    ASSERT_TRUE(books.UpdateCheckBy(true, "1"));
    EXPECT_EQ(db().scalar("SELECT AthourisedBy FROM Trans1 WHERE VchCode = 1").toString(), "O'Brien");
}

} // namespace
