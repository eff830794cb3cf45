/*
 * Drives clsMasterSeries against a company database and checks both its answers and the rows it
 * leaves in Master. A series is a row of MasterType 21 whose ParentGrp holds the voucher type and
 * whose PrintName holds the prefix, so one name can stand under several types. Tests set fields on
 * a record held in a Window, save, load or delete it, then compare the Window's counters and read
 * the table by SQL. A refused load or delete has to leave both the counters and the row as they
 * were.
 */
#include "MastersFixture.h"

#include "clsMasterSeries.h"
#include "db/dbRecordset.h"
#include "modVoucherType.h"
#include "support/MessageScript.h"

namespace {

// The default series "Main" of voucher type n has code 550 + n.
constexpr qint32 kMainOfSales = 559;
constexpr qint32 kMainOfPurchase = 552;

class SeriesRecordTest : public MastersTest
{
protected:
    using Window = RecordWindow<clsMasterSeries>;

    // The checks are EXPECT because gtest's ASSERT macros return without a value and so do not
    // compile in a function that returns long. After a failed save the test is marked failed but
    // runs on with whatever code the record holds.
    long add(const QString& name, long type, const QString& prefix = QString())
    {
        Window w;
        w.record.setOperationMode(1);
        w.record.setName1(name);
        w.record.setVchCode(type);
        w.record.setVchPrefix(prefix);
        EXPECT_TRUE(w.record.Save());
        EXPECT_EQ(w.saved, 1);
        return w.record.Code();
    }
    qint64 stored(long code) const { return count(QString("SELECT COUNT(*) FROM Master WHERE Code = %1").arg(code)); }
};

TEST_F(SeriesRecordTest, ANewCompanyListsThirtyMainSeriesOfTheNamedVoucherTypes)
{
    clsMasterSeries series;
    const auto listed = series.GetState();
    QList<long> types;
    for (const auto& one : listed) {
        types << one->VchCode();
        EXPECT_EQ(one->Name1(), "Main");
        EXPECT_EQ(one->Code(), 550 + one->VchCode());
        EXPECT_EQ(one->VchName(), modGloble::VoucherTypeName(int(one->VchCode())));
        EXPECT_TRUE(one->VchPrefix().isEmpty());
    }
    QList<long> expected;
    // From 2 to 34 there are 33 numbers; without 20, 25 and 26 the 30 listed types remain, in
    // rising order.
    for (long n = 2; n <= 34; ++n)
        if (n != 20 && n != 25 && n != 26)
            expected << n;
    EXPECT_EQ(listed.size(), 30u);
    EXPECT_EQ(types, expected);
    // The rows of the types from 35 up are there, but never listed.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE MasterType = 21"), 39);
}

TEST_F(SeriesRecordTest, ANameIsTakenOnlyWithinItsVoucherType)
{
    add(QStringLiteral("Cash Sales"), 9);
    clsMasterSeries series;
    const struct
    {
        const char* name;
        long type;
        bool free;
        const char* returned;
    } cases[] = {
        {"main ", 9, false, "MAIN"},
        {"Main", 1, true, "MAIN"},
        {" cash SALES", 9, false, "CASH SALES"},
        {"Cash Sales", 2, true, "CASH SALES"},
        {"Counter", 9, true, "COUNTER"},
    };
    for (const auto& c : cases) {
        // The check takes a variable because it writes the name back trimmed and in capitals, even
        // when the name is free: " cash SALES" returns as "CASH SALES" and still matches the
        // stored "Cash Sales" of type 9.
        QString name = QString::fromLatin1(c.name);
        EXPECT_EQ(series.ValidSeriesName(name, c.type), c.free) << c.name << " " << c.type;
        EXPECT_EQ(name, c.returned);
    }
}

TEST_F(SeriesRecordTest, ANameThatCannotBeCheckedCountsAsTaken)
{
    clsMasterSeries series;
    // This test's own copy of the company loses its masters.
    db().execute("DROP TABLE Master");
    MessageScript script;
    QString name = QStringLiteral("Counter");
    // With the table gone the query fails; the answer must then be false, since true would let a
    // name through that was compared with nothing.
    EXPECT_FALSE(series.ValidSeriesName(name, 9));
    EXPECT_TRUE(script.texts().join('|').contains("Module Name : - clsMasterSeries"));

    // Without an open company nothing is free either.
    hub().closeCompanyConnection();
    EXPECT_FALSE(series.ValidSeriesName(name, 9));
}

TEST_F(SeriesRecordTest, ASeriesSavesWithTheNextCodeOfAllMastersAndLoadsByCodeOrByNameInItsType)
{
    company->UserMaster().setName1(QStringLiteral("Ramesh"));
    // Read before the add, because codes run on across all kinds of master: the new series gets
    // this maximum plus one, not the highest series code plus one.
    const qint64 largest = count("SELECT Max(Code) FROM Master");
    const long code = add(QStringLiteral("Counter"), 9, QStringLiteral("CS/"));
    EXPECT_EQ(code, largest + 1);
    const auto row = db().query("SELECT MasterType, Name, ParentGrp, PrintName, CreatedBy, ModifiedBy FROM Master "
                                "WHERE Code = ?",
                                {qlonglong(code)});
    EXPECT_EQ(row->Value(0).toInt(), 21);
    EXPECT_EQ(row->Value(1).toString(), "Counter");
    EXPECT_EQ(row->Value(2).toInt(), 9);
    EXPECT_EQ(row->Value(3).toString(), "CS/");
    EXPECT_EQ(row->Value(4).toString(), "Ramesh");
    EXPECT_TRUE(row->Value(5).isNull() || row->Value(5).toString().isEmpty());

    Window byCode;
    byCode.record.setCode(code);
    EXPECT_TRUE(byCode.record.Load1());
    EXPECT_EQ(byCode.shown, 1);
    EXPECT_EQ(byCode.record.VchName(), "Sales");
    EXPECT_EQ(byCode.record.VchPrefix(), "CS/");

    // By name: the "Main" of the type asked for, not of another.
    Window byName;
    byName.record.setName1(QStringLiteral("main"));
    // Each listed type has a "Main", so the name alone would fit thirty rows; type 2 narrows it to
    // code 552. The lower-case spelling shows that the lookup ignores case.
    byName.record.setVchCode(2);
    EXPECT_TRUE(byName.record.Load2());
    EXPECT_EQ(byName.record.Code(), kMainOfPurchase);
    EXPECT_EQ(byName.record.VchName(), "Purchase");

    // A master of another kind is no series; nor do series page in name order.
    Window other;
    other.record.setCode(404);
    EXPECT_FALSE(other.record.Load1());
    EXPECT_EQ(other.shown, 0);
    EXPECT_FALSE(byCode.record.GetNext());
    EXPECT_FALSE(byCode.record.GetFirst());
    EXPECT_EQ(byCode.record.Code(), code);

    byCode.record.setOperationMode(2);
    byCode.record.setName1(QStringLiteral("Counter Sales"));
    ASSERT_TRUE(byCode.record.Save());
    EXPECT_EQ(db().scalar("SELECT ModifiedBy FROM Master WHERE Code = ?", {qlonglong(code)}).toString(), "Ramesh");
    EXPECT_EQ(db().scalar("SELECT Name FROM Master WHERE Code = ?", {qlonglong(code)}).toString(), "Counter Sales");
}

TEST_F(SeriesRecordTest, ASeriesOfAVoucherIsKeptAndOneOnlyInLedgerRowsGoes)
{
    // Sales gets a voucher header in Trans1, Purchase only a Trans2 row of RecType 1. The first
    // must block a delete, the second must not.
    db().execute("INSERT INTO Trans1 (VchCode, VchType, VchSeriesCode) VALUES (1, 9, ?)", {kMainOfSales});
    db().execute("INSERT INTO Trans2 (RecType, VchCode, VchSeriesCode) VALUES (1, 2, ?)", {kMainOfPurchase});
    {
        Window w;
        w.record.setCode(kMainOfSales);
        MessageScript script;
        EXPECT_FALSE(w.record.Delete());
        EXPECT_EQ(script.texts(), QStringList{"Series Name Can't Deleted\r\nSeries Exist in Some Transactions."});
        EXPECT_EQ(script.shown()[0].icon, 4);
        EXPECT_EQ(w.deleted, 0);
        EXPECT_EQ(stored(kMainOfSales), 1);
    }
    Window w;
    w.record.setCode(kMainOfPurchase);
    EXPECT_TRUE(w.record.Delete());
    EXPECT_EQ(w.deleted, 1);
    EXPECT_EQ(stored(kMainOfPurchase), 0);

    // A series that is gone already: no success, no Deleted.
    EXPECT_FALSE(w.record.Delete());
    EXPECT_EQ(w.deleted, 1);
}

} // namespace
