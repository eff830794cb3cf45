/*
 * Saves, loads, lists and deletes standard narrations: two lines of text kept under a voucher type
 * in StdNarr, which numbers its rows from 1. The voucher type's name is not set by the tests but
 * appears on the record after a load. Window counters confirm that a failed load or delete
 * announces nothing, and the two list calls are compared as short strings built by texts().
 */
#include "MastersFixture.h"

#include "clsMasterStdNarration.h"
#include "db/dbRecordset.h"

namespace {

class StdNarrationRecordTest : public MastersTest
{
protected:
    using Window = RecordWindow<clsMasterStdNarration>;

    long add(int type, const QString& line1, const QString& line2 = QString())
    {
        Window w;
        w.record.setOperationMode(1);
        w.record.setVchType(type);
        w.record.setLine1(line1);
        w.record.setLine2(line2);
        EXPECT_TRUE(w.record.Save());
        EXPECT_EQ(w.saved, 1);
        return w.record.Code();
    }
    // One string per narration, such as "Sales:Sold|for cash"; a part the list leaves unset shows
    // as nothing beside its mark, as in ":Sold|for cash".
    static QStringList texts(const std::vector<std::shared_ptr<clsMasterStdNarration>>& list)
    {
        QStringList shown;
        for (const auto& one : list)
            shown << QStringLiteral("%1:%2|%3").arg(one->VoucherName(), one->Line1(), one->Line2());
        return shown;
    }
};

TEST_F(StdNarrationRecordTest, TheFirstNarrationGetsCode1AndLoadsWithItsVoucherTypesName)
{
    company->UserMaster().setName1(QStringLiteral("Ramesh"));
    EXPECT_EQ(add(9, QStringLiteral("Sold for cash"), QStringLiteral("at the counter")), 1);
    EXPECT_EQ(add(2, QStringLiteral("Bought")), 2);
    const auto row = db().query("SELECT VchType, VchType1, Narration1, Narration2, CreatedBy FROM StdNarr WHERE Code = 1");
    EXPECT_EQ(row->Value(0).toInt(), 9);
    EXPECT_EQ(row->Value(1).toInt(), 0);
    EXPECT_EQ(row->Value(2).toString(), "Sold for cash");
    EXPECT_EQ(row->Value(3).toString(), "at the counter");
    EXPECT_EQ(row->Value(4).toString(), "Ramesh");

    Window w;
    w.record.setCode(1);
    EXPECT_TRUE(w.record.Load1());
    EXPECT_EQ(w.shown, 1);
    EXPECT_EQ(w.record.VoucherName(), "Sales");
    EXPECT_EQ(w.record.VchType(), 9);
    EXPECT_EQ(w.record.Line2(), "at the counter");

    w.record.setOperationMode(2);
    w.record.setLine2(QString());
    ASSERT_TRUE(w.record.Save());
    EXPECT_EQ(db().scalar("SELECT ModifiedBy FROM StdNarr WHERE Code = 1").toString(), "Ramesh");
    EXPECT_EQ(count("SELECT COUNT(*) FROM StdNarr"), 2);

    // A narration missing now loads nothing and keeps nothing of the one before.
    w.record.setCode(7);
    // No row has code 7. The record must come back blank, or the text of narration 1 would stand
    // under another code.
    EXPECT_FALSE(w.record.Load1());
    EXPECT_EQ(w.shown, 1);
    EXPECT_TRUE(w.record.Line1().isEmpty());
    EXPECT_TRUE(w.record.VoucherName().isEmpty());
}

TEST_F(StdNarrationRecordTest, ANarrationOfATypeVchMasterLacksStillLoadsByTheProgramsName)
{
    // VchMaster has no row for type 27, so a load that insisted on one would lose the narration;
    // the name has to come from the program instead.
    const long code = add(27, QStringLiteral("Sales voucher"));
    Window w;
    w.record.setCode(code);
    EXPECT_TRUE(w.record.Load1());
    EXPECT_EQ(w.shown, 1);
    EXPECT_EQ(w.record.VoucherName(), "Sales Vch Type");
}

TEST_F(StdNarrationRecordTest, TheListsGroupByVoucherTypeOrSortByTheFirstLine)
{
    add(9, QStringLiteral("Sold"), QStringLiteral("for cash"));
    add(2, QStringLiteral("Bought"));
    add(9, QStringLiteral("Returned"));
    add(19, QStringLiteral("Paid"));
    add(9, QStringLiteral("Exchanged"));
    // Written by SQL without either line, so both are unset; the row must still be listed, as
    // "Purchase:|".
    db().execute("INSERT INTO StdNarr (Code, VchType) VALUES (6, 2)");

    clsMasterStdNarration narration;
    // Types rise 2, 9, 19, and within a type the codes do: Sold is 1, Returned 3, Exchanged 5.
    EXPECT_EQ(texts(narration.LoadStdNarrationList()),
              QStringList({"Purchase:Bought|", "Purchase:|", "Sales:Sold|for cash", "Sales:Returned|",
                           "Sales:Exchanged|", "Payment:Paid|"}));
    EXPECT_EQ(texts(narration.LoadStdNarrationList11(9)),
              QStringList({":Exchanged|", ":Returned|", ":Sold|for cash"}));
    EXPECT_TRUE(narration.LoadStdNarrationList11(14).empty());
}

TEST_F(StdNarrationRecordTest, ADeleteSucceedsOnlyWhenTheNarrationWasThere)
{
    const long code = add(9, QStringLiteral("Sold"));
    Window w;
    w.record.setCode(code);
    EXPECT_TRUE(w.record.Delete());
    EXPECT_EQ(w.deleted, 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM StdNarr"), 0);
    // The same code again finds no row, so the counter must stay at 1.
    EXPECT_FALSE(w.record.Delete());
    EXPECT_EQ(w.deleted, 1);
}

} // namespace
