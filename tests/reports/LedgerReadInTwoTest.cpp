#include "BooksFixture.h"

#include "db/dbGroupTransaction.h"

#include <optional>

namespace {

// A long ledger (over 2,000 simple vouchers' lines) is read in two halves at once, the later
// on a connection beside the company's own (on a server, a second session of the company).
class LedgerReadInTwo : public BooksTest
{
protected:
    void SetUp() override
    {
        BooksTest::SetUp();
        longCashLedger(db());
    }

    static std::optional<clsDisplayAccBooks::Rows> ledger(qint32 type = 0)
    {
        clsDisplayAccBooks books;
        return books.LoadLedger(kCash, QString(), QDate(2007, 4, 1), QDate(2008, 3, 31), false, type);
    }

    // Every field the ledger window shows, row by row.
    static QStringList shown(const clsDisplayAccBooks::Rows& rows)
    {
        QStringList out;
        for (const clsDisplayAccBooks& r : rows)
            out << QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9")
                       .arg(r.TransCode())
                       .arg(r.RecType())
                       .arg(r.VchDate().toString(Qt::ISODate))
                       .arg(r.VchType())
                       .arg(r.VchNumber(), r.AccountName())
                       .arg(r.Debit())
                       .arg(r.Credit())
                       .arg(r.Narration() + "/" + r.LongNarration1() + "/" + r.LongNarration2() + "/" + r.CreatedBy());
        return out;
    }

    // The ledger as read on the company's connection alone: inside a transaction nothing is
    // read beside it.
    std::optional<clsDisplayAccBooks::Rows> ledgerOnOneConnection(qint32 type = 0)
    {
        dbGroupTransaction group(db());
        auto rows = ledger(type);
        group.commit();
        return rows;
    }
};

TEST_F(LedgerReadInTwo, ALongLedgerReadInTwoHalvesIsTheLedgerReadOnOneConnection)
{
    // As the ledger window reads it, inside the books' moment (on a server a second session of
    // the company reads that moment, and only inside one).
    std::optional<clsDisplayAccBooks::Rows> inTwo;
    {
        const auto moment = BooksMoment();
        inTwo = ledger();
    }
    ASSERT_TRUE(inTwo);
    EXPECT_TRUE(db().hasBeside());
    const auto inOne = ledgerOnOneConnection();
    ASSERT_TRUE(inOne);
    // 2,400 simple vouchers and 12 compound ones of three rows each.
    ASSERT_EQ(inTwo->size(), 2400u + 12u * 3u);
    EXPECT_EQ(shown(*inTwo), shown(*inOne));
    // The middle line's day has its rows whole, its compound voucher's among them.
    int middle = 0;
    for (const clsDisplayAccBooks& r : *inTwo)
        middle += r.VchDate() == QDate(2007, 4, 30);
    EXPECT_EQ(middle, 43);
    // Of one voucher type: both halves keep to it.
    const auto sales = ledger(14);
    ASSERT_TRUE(sales);
    EXPECT_EQ(shown(*sales), shown(*ledgerOnOneConnection(14)));
}

// While another program writes to the company, a long ledger is read on the company's own
// connection alone, at once, and shows the same rows; the other program's change, committed,
// shows in the next ledger read in two.
TEST_F(LedgerReadInTwo, WhileAnotherProgramWritesTheLedgerIsReadOnOneConnection)
{
    const QStringList before = shown(*ledger());
    const auto other = anotherCopy();
    other->beginGroup();
    other->execute("UPDATE Trans2 SET Value1 = Value1 * 2 WHERE VchCode = 2");
    const auto whileWriting = ledger();
    ASSERT_TRUE(whileWriting);
    EXPECT_EQ(shown(*whileWriting), before);
    other->commitGroup();
    const QStringList after = shown(*ledger());
    ASSERT_EQ(after.size(), before.size());
    EXPECT_NE(after, before);
    EXPECT_EQ(after, shown(*ledgerOnOneConnection()));
}

} // namespace
