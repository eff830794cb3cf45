/*
 * Checks how a voucher's sundries reach Trans2: as a row of RecType 10 holding the sundry, and as
 * a ledger row of RecType 1 posting its amount to an account. The tests fill the window's
 * sundries, store the voucher through save and compare the rows found under the returned code.
 * Sign, row number and the cases without a posting are covered, as well as loading the sundries
 * back.
 */
#include "InvoiceFixture.h"
#include "TestDates.h"

namespace {


class SundryPostingTest : public InvoiceTest
{
protected:
    // Replaces the window's lines and header, so a test sets only the sundries and their base
    // beforehand. The number is the count of stored vouchers plus one, so the third voucher of a
    // test gets "3" and none repeats. The sundriesSaved check also holds for a voucher without
    // sundries.
    long save(InvoiceWindow& w, int type)
    {
        w.lines = {GridLine{}};
        w.setHeader(type, kDate, 10, 60, QString::number(count("SELECT COUNT(*) FROM Trans1") + 1));
        EXPECT_TRUE(w.save(1));
        EXPECT_TRUE(w.sundriesSaved);
        return w.header.Code();
    }
};

TEST_F(SundryPostingTest, AddedFreightOnASaleCreditsItsAccount)
{
    InvoiceWindow w;
    w.sundries = {GridSundry{kFreight, QStringLiteral("A"), 50}};
    const long code = save(w, 9);
    auto rs = db().query("SELECT Value1, CM1, CM2, CM5, CM7, SrNumber FROM Trans2 WHERE VchCode = ? AND RecType = 10",
                         {qint64(code)});
    ASSERT_FALSE(rs->isEOF());
    EXPECT_DOUBLE_EQ(rs->Value(0).toDouble(), 50);
    EXPECT_EQ(rs->Value(1).toInt(), 1);
    EXPECT_EQ(rs->Value(2).toInt(), 1);
    EXPECT_EQ(rs->Value(3).toInt(), 4);
    EXPECT_EQ(rs->Value(4).toInt(), kParty);
    EXPECT_EQ(rs->Value(5).toInt(), 1);
    // A ledger row reads as number:account:amount:party. The sundry row above names the party in
    // CM7, and the ledger row names it last.
    EXPECT_TRUE(rows(code, 1).contains(QStringLiteral("1:%1:50:%2").arg(kFreightAcc).arg(kParty)));
    EXPECT_DOUBLE_EQ(balance(kFreightAcc), 50);
}

TEST_F(SundryPostingTest, PostingBySundryTypeAndVoucherType)
{
    // A positive amount is a credit. An added sundry is credited on types 9 and 10 and debited on
    // 2 and 3; a subtracted one turns the sign round, so "S" with 50 gives -50 on type 9 and 50 on
    // type 2. A zero amount, a zero account and the types 12 and 6 post nothing.
    const struct
    {
        int type;
        const char* sundryType;
        double amount;
        qint32 account;
        double posted; // 0: no ledger row
    } cases[] = {
        {9, "A", 50, kFreightAcc, 50},  {9, "S", 50, kFreightAcc, -50}, {2, "A", 50, kFreightAcc, -50},
        {2, "S", 50, kFreightAcc, 50},  {10, "A", 50, kFreightAcc, 50}, {3, "A", 50, kFreightAcc, -50},
        {3, "S", 50, kFreightAcc, 50},  {9, "A", 0, kFreightAcc, 0},    {9, "A", 50, 0, 0},
        {12, "A", 50, kFreightAcc, 0},  {6, "A", 50, kFreightAcc, 0},
    };
    for (const auto& c : cases) {
        InvoiceWindow w;
        w.sundries = {GridSundry{kFreight, QString::fromLatin1(c.sundryType), c.amount, c.account, c.account}};
        // Puts the sundry's ledger row at 4 + 1 = 5, clear of the numbers 1 to 3 that are filtered
        // out below.
        w.sundryBase = 4;
        const long code = save(w, c.type);
        QStringList expected;
        if (c.posted != 0)
            expected << QStringLiteral("5:%1:%2:%3").arg(c.account).arg(c.posted).arg(kParty);
        QStringList got;
        // Leaves out the voucher's other ledger rows. The colon belongs to the test, since "1"
        // alone would also drop rows numbered 10 and up. A stray row numbered 4 stays in and fails
        // the comparison.
        for (const QString& row : rows(code, 1))
            if (!row.startsWith(QStringLiteral("1:")) && !row.startsWith(QStringLiteral("2:"))
                && !row.startsWith(QStringLiteral("3:")))
                got << row;
        EXPECT_EQ(got, expected) << "type " << c.type << " " << c.sundryType << " " << c.amount;
    }
}

TEST_F(SundryPostingTest, LedgerRowNumberFollowsTheBaseAndRowsLoadBack)
{
    InvoiceWindow w;
    w.sundries = {GridSundry{kFreight, QStringLiteral("A"), 10}, GridSundry{kFreight, QStringLiteral("S"), 5},
                  GridSundry{kFreight, QStringLiteral("A"), 7, kFreightAcc, kFreightAcc, QStringLiteral("X")}};
    w.sundryBase = 4;
    const long code = save(w, 9);
    // Finds the third sundry's ledger row by its amount of 7. Its number is 7 for another reason:
    // base 4 plus position 3.
    EXPECT_EQ(db().scalar("SELECT SrNumber FROM Trans2 WHERE VchCode = ? AND RecType = 1 AND Value1 = 7",
                          {qint64(code)})
                  .toInt(),
              7);
    // The third sundry was given "X" as its percentOn. It is stored as 0 here and loads back below
    // as an empty text.
    EXPECT_EQ(db().scalar("SELECT CM3 FROM Trans2 WHERE VchCode = ? AND RecType = 10 AND SrNumber = 3", {qint64(code)})
                  .toInt(),
              0);

    InvoiceWindow r;
    r.header.setVchType(9);
    r.header.setCode(code);
    r.header.Load1();
    // Stops the test if the count is wrong, as the lines below index into the list.
    ASSERT_EQ(r.loadedSundries.size(), 3u);
    EXPECT_EQ(r.loadedSundries[1].type, "S");
    EXPECT_DOUBLE_EQ(r.loadedSundries[1].amount, 5);
    EXPECT_EQ(r.loadedSundries[2].percentOn, "");
    EXPECT_EQ(r.sundry.SundryName(), "Freight");
    EXPECT_EQ(r.sundry.RoundOffIn(), "None");
    EXPECT_TRUE(r.sundry.PostInSale());
    EXPECT_FALSE(r.sundry.PostInPurc());
}

TEST_F(SundryPostingTest, NoSundriesRaisesSavedAndDeleteDoesNothing)
{
    InvoiceWindow w;
    save(w, 9);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Trans2 WHERE RecType = 10"), 0);
    EXPECT_FALSE(w.sundry.Delete());
}

} // namespace
