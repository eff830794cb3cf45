/*
 * Checks how clsTransRefDetail saves, reloads, deletes and lists references in Trans3. The record
 * gets its rows through callbacks, not arguments: RefHolder hands over one Ref per pass during
 * Save and collects one per pass during Load1. Most tests save through a holder and then query the
 * table directly, so stored signs, codes and leftover rows are checked apart from the class's own
 * reading. Later tests cover the list of open references, the check for a number in use and the
 * credit days of an account.
 */
#include "MastersFixture.h"
#include "MessageScript.h"
#include "clsTransRefDetail.h"

#include <gtest/gtest.h>

namespace {

// One reference as entered: the amount carries no sign, and the side says which way it goes. The
// defaults let a test write just the first four values.
struct Ref
{
    long method;
    QString name;
    double amount;
    QString side;
    QDate due = QDate(2007, 5, 1);
    long grid = 1;
};

// A voucher's references as a holder supplies them to the record, one per event pass.
struct RefHolder
{
    clsTransRefDetail record;
    std::vector<Ref> rows;
    // Index of the row to hand over next, shared by ValidateControl and ControlToClass.
    std::size_t next = 0;
    int saved = 0;
    int loaded = 0;
    std::vector<Ref> shown;

    // The callbacks capture this, so a holder must stay where it was built and not be copied or
    // moved.
    RefHolder(long vchCode, long account)
    {
        record.setClassType(1);
        record.setVchCode(vchCode);
        record.setVchType(vchCode < 0 ? 0 : 9);
        record.setVchDate(QDate(2007, 4, 1));
        record.setMasterCode1(account);
        // Stops the pass when no row is left. ControlToClass indexes rows without a check of its
        // own and relies on this, above all for an empty list.
        record.Events().ValidateControl = [this](bool& Cancel) { Cancel = next >= rows.size(); };
        record.Events().ControlToClass = [this](bool& Cancel) {
            const Ref& r = rows[next++];
            // Counts on from the record's last number. A second save has to start again at 1,
            // which the test that refuses SrNumber 2 depends on.
            record.setSerialNumber(record.SerialNumber() + 1);
            record.setMethodCode(r.method);
            record.setRefName(r.name);
            record.setAmount(r.amount);
            record.setDrCr(r.side);
            record.setRefDate(r.due);
            record.setGridIndex(r.grid);
            record.setVoucherDate(record.VchDate());
            // Cancel here marks the last row and does not drop it: with three rows, next reaches 3
            // on the third pass, and that row is still stored.
            Cancel = next >= rows.size();
        };
        record.Events().Saved = [this] { ++saved; };
        record.Events().Loaded = [this] { ++loaded; };
        record.Events().ClassToControl = [this] {
            shown.push_back({record.MethodCode(), record.RefName(), record.Amount(), record.DrCr(), record.RefDate(),
                             record.GridIndex()});
        };
    }
    bool save(std::vector<Ref> refs)
    {
        rows = std::move(refs);
        next = 0;
        return record.Save();
    }
    std::vector<Ref> load()
    {
        // ClassToControl appends, so rows from an earlier load must go first.
        shown.clear();
        record.Load1();
        return shown;
    }
};

class RefDetailTest : public MastersTest
{
protected:
    void SetUp() override
    {
        MastersTest::SetUp();
        addMaster(1001, 2, "Delhi Traders", kSundryDebtors);
        addMaster(1002, 2, "Agra Stores", kSundryDebtors);
    }
    qint64 rowsOf(const QString& condition) const { return count("SELECT Count(*) FROM Trans3 WHERE " + condition); }
};

TEST_F(RefDetailTest, SavesSignedAmountsWithNewCodesAndReadsThemBack)
{
    RefHolder holder(5, 1001);
    ASSERT_TRUE(holder.save({{3, "B-1", 100, "Dr"}, {1, "ADV", 100, "Cr"}, {4, "", 50, ""}}));
    EXPECT_EQ(holder.saved, 1);

    // "Dr" is stored as a negative amount and "Cr" as a positive one.
    EXPECT_EQ(db().scalar("SELECT Value1 FROM Trans3 WHERE RefNo = 'B-1'").toDouble(), -100);
    EXPECT_EQ(db().scalar("SELECT Balance1 FROM Trans3 WHERE RefNo = 'B-1'").toDouble(), -100);
    EXPECT_EQ(db().scalar("SELECT Value1 FROM Trans3 WHERE RefNo = 'ADV'").toDouble(), 100);
    // Any side text but "Dr" stores the amount positive.
    EXPECT_EQ(db().scalar("SELECT Value1 FROM Trans3 WHERE SrNumber = 3").toDouble(), 50);
    // The inner query fixes the order in which group_concat meets the rows. Together with the next
    // check it shows codes and serial numbers rising in step.
    EXPECT_EQ(db().scalar("SELECT group_concat(RefCode) FROM (SELECT RefCode FROM Trans3 ORDER BY SrNumber)").toString(),
              "1,2,3");
    EXPECT_EQ(db().scalar("SELECT group_concat(SrNumber) FROM (SELECT SrNumber FROM Trans3 ORDER BY RefCode)").toString(),
              "1,2,3");
    EXPECT_EQ(rowsOf("Status = 1 AND Type = 1 AND RecType = 1 AND VchType = 9 AND MasterCode1 = 1001 AND "
                     "VchDate = #04/01/2007# AND VoucherDate = #04/01/2007#"),
              3);

    const std::vector<Ref> back = holder.load();
    EXPECT_EQ(holder.loaded, 1);
    ASSERT_EQ(back.size(), 3u);
    EXPECT_EQ(back[0].name, "B-1");
    // The sign is turned back into a side on loading, so -100 reads as 100 "Dr".
    EXPECT_EQ(back[0].amount, 100);
    EXPECT_EQ(back[0].side, "Dr");
    EXPECT_EQ(back[0].due, QDate(2007, 5, 1));
    EXPECT_EQ(back[1].side, "Cr");
    // The record still holds the last row loaded, the one saved with method 4.
    EXPECT_EQ(holder.record.MethodName(), "On Acc");

    // Another voucher's rows take codes after the largest stored.
    RefHolder next(6, 1001);
    ASSERT_TRUE(next.save({{3, "B-9", 100, "Dr"}}));
    EXPECT_EQ(db().scalar("SELECT RefCode FROM Trans3 WHERE VchCode = 6").toInt(), 4);
    // Saving again replaces the voucher's rows.
    ASSERT_TRUE(holder.save({{3, "B-1", 100, "Dr"}}));
    EXPECT_EQ(rowsOf("VchCode = 5"), 1);
    // The largest code in the table is now 4, from voucher 6, so the replacement row gets 5 and
    // does not reuse 1.
    EXPECT_EQ(db().scalar("SELECT RefCode FROM Trans3 WHERE VchCode = 5").toInt(), 5);
}

TEST_F(RefDetailTest, SaveWithoutReferencesRemovesTheOldRowsAndFails)
{
    RefHolder holder(5, 1001);
    ASSERT_TRUE(holder.save({{3, "B-1", 100, "Dr"}}));
    // ValidateControl cancels on the first pass. Save returns false without raising Saved, yet the
    // old row is gone, unlike after a failed insert.
    EXPECT_FALSE(holder.save({}));
    EXPECT_EQ(holder.saved, 1);
    EXPECT_EQ(rowsOf("VchCode = 5"), 0);
}

TEST_F(RefDetailTest, FailedRowKeepsTheOldRows)
{
    RefHolder holder(5, 1001);
    ASSERT_TRUE(holder.save({{3, "B-1", 100, "Dr"}, {3, "B-2", 200, "Dr"}}));
    // C-1 is accepted before C-2 is refused, so both the removal of the old rows and the first
    // insert have to be undone.
    refuseWrites("Trans3", "INSERT", "NEW.SrNumber = 2");
    MessageScript answers;
    EXPECT_FALSE(holder.save({{3, "C-1", 10, "Dr"}, {3, "C-2", 20, "Dr"}}));
    EXPECT_EQ(holder.saved, 1);
    EXPECT_EQ(rowsOf("VchCode = 5 AND RefNo IN ('B-1', 'B-2')"), 2);
    EXPECT_EQ(rowsOf("VchCode = 5"), 2);
    // A reference number longer than its column fails the same way.
    allowWrites("Trans3", "INSERT");
    EXPECT_FALSE(holder.save({{3, QString(41, 'X'), 10, "Dr"}}));
    EXPECT_EQ(rowsOf("VchCode = 5"), 2);
}

TEST_F(RefDetailTest, OpeningReferencesOfOneAccountLeaveTheOthers)
{
    // Both holders share voucher code -2007, so only the account tells their rows apart when
    // saving, loading and deleting.
    RefHolder delhi(-2007, 1001);
    RefHolder agra(-2007, 1002);
    ASSERT_TRUE(delhi.save({{3, "OP-D", 500, "Dr"}}));
    ASSERT_TRUE(agra.save({{3, "OP-A1", 300, "Dr"}, {3, "OP-A2", 200, "Dr"}}));
    ASSERT_TRUE(delhi.save({{3, "OP-D2", 600, "Dr"}}));
    EXPECT_EQ(rowsOf("MasterCode1 = 1002"), 2);
    EXPECT_EQ(rowsOf("MasterCode1 = 1001 AND RefNo = 'OP-D2'"), 1);
    EXPECT_EQ(rowsOf("MasterCode1 = 1001"), 1);

    ASSERT_EQ(agra.load().size(), 2u);
    EXPECT_TRUE(delhi.record.Delete());
    EXPECT_EQ(rowsOf("MasterCode1 = 1002"), 2);
    EXPECT_EQ(rowsOf("MasterCode1 = 1001"), 0);
    // Nothing left to delete is no failure.
    EXPECT_TRUE(delhi.record.Delete());
}

TEST_F(RefDetailTest, PendingListShowsOpenReferencesOnly)
{
    RefHolder sale(5, 1001);
    ASSERT_TRUE(sale.save({{3, "INV-7", 1500, "Dr"}, {3, "INV-8", 700, "Dr"}, {3, "INV-9", 0.1, "Dr"}}));
    RefHolder receipt(6, 1001);
    // INV-8 settled in full, INV-9 in thirds that leave a residue of about 1e-17.
    ASSERT_TRUE(receipt.save({{2, "INV-8", 700, "Cr"}, {2, "INV-9", 0.1 / 3, "Cr"}, {2, "INV-9", 0.1 / 3, "Cr"},
                              {2, "INV-9", 0.1 / 3, "Cr"}, {4, "", 100, "Cr"}}));
    // The sum for RES is not zero, but 1e-13 is too small to count as open.
    db().execute("INSERT INTO Trans3 (RefCode, RecType, MasterCode1, RefNo, DueDate, VoucherDate, Value1) "
                 "VALUES (90, 1, 1001, 'RES', '2007-06-01 00:00:00', '2007-04-01 00:00:00', 1e-13)");
    // Another account's and another kind's rows do not count.
    RefHolder other(7, 1002);
    // Mixing the accounts would turn the 1500 pending on INV-7 into 1510.
    ASSERT_TRUE(other.save({{3, "INV-7", 10, "Dr"}}));

    clsTransRefDetail record;
    const auto list = record.LoadPandingVchAmtList(1001);
    ASSERT_TRUE(list.has_value());
    ASSERT_EQ(list->size(), 1u);
    const clsTransRefDetail& item = *list->front();
    // The text has fixed columns: 35 for the number, 25 for the amount, 3 for the side and 15 for
    // the date, 78 characters in all.
    EXPECT_EQ(item.BrokerName().toStdString(), (QString("INV-7").leftJustified(35) + QString("1500.00").rightJustified(25) +
                                                " Dr" + QString("01-05-2007").rightJustified(15))
                                                   .toStdString());
    EXPECT_EQ(item.RefName(), "INV-7");
    // Unlike a loaded row, a pending item keeps the stored sign in its amount.
    EXPECT_EQ(item.Amount(), -1500);
    EXPECT_EQ(item.RefDate(), QDate(2007, 5, 1));
    EXPECT_EQ(item.VoucherDate(), QDate(2007, 4, 1));

    // One number with two due dates is two pending references; a credit bill shows "Cr".
    RefHolder more(8, 1001);
    // Grouping by number alone would net the two into a single item of -1400.
    ASSERT_TRUE(more.save({{3, "INV-7", 100, "Cr", QDate(2007, 7, 1)}}));
    const auto two = record.LoadPandingVchAmtList(1001);
    ASSERT_EQ(two->size(), 2u);
    EXPECT_TRUE((*two)[1]->BrokerName().contains(" Cr"));
    EXPECT_EQ((*two)[1]->Amount(), 100);
}

TEST_F(RefDetailTest, ReferenceNumberInUseAndCreditDays)
{
    RefHolder sale(5, 1001);
    ASSERT_TRUE(sale.save({{3, "INV-7", 1500, "Dr"}, {2, "OLD-1", 10, "Cr"}}));
    clsTransRefDetail record;
    // A result other than 0 means the account already uses the number; upper and lower case count
    // as equal.
    EXPECT_NE(record.ValidInvoiceRef(1001, "INV-7"), 0);
    EXPECT_NE(record.ValidInvoiceRef(1001, "inv-7"), 0);
    EXPECT_EQ(record.ValidInvoiceRef(1002, "INV-7"), 0);
    // A settlement does not make a number used.
    EXPECT_EQ(record.ValidInvoiceRef(1001, "OLD-1"), 0);
    // The quotes are compared as part of the number, so no row matches.
    EXPECT_EQ(record.ValidInvoiceRef(1001, "x' OR '1'='1"), 0);

    // Two different values show which column was read: types 9 and 27 take CM1, 2 and 28 take CM2,
    // and the other types listed give 0.
    db().execute("UPDATE Master SET CM1 = 30, CM2 = 45 WHERE Code = 1001");
    const struct
    {
        long type;
        long days;
    } cases[] = {{9, 30}, {27, 30}, {2, 45}, {28, 45}, {14, 0}, {19, 0}, {16, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(record.AccountCreditDays(c.type, 1001), c.days) << c.type;
    EXPECT_EQ(record.AccountCreditDays(9, 1002), 0);
}

} // namespace
