#include "MastersFixture.h"

#include "MessageScript.h"
#include "PausePoints.h"
#include "clsBalanceBooks.h"
#include "clsUtilityMargeMaster.h"
#include "db/dbCatalog.h"
#include "db/dbRecordset.h"

#include <sqlite3.h>

namespace {

constexpr qint32 kSource = 5001;
constexpr qint32 kTarget = 5002;

// The indexes of Trans2 by name, with their columns and the condition of a partial one.
QStringList margeIndexesOfTrans2(dbConnection& db)
{
    QStringList out;
    for (const dbCatalog::Index& index : db.catalog().indexes("Trans2"))
        out << index.name + ":" + index.columns.join(',') + (index.where.isEmpty() ? "" : " WHERE " + index.where);
    out.sort();
    return out;
}

// What SQLite finds wrong in the file, the indexes' entries against their rows included.
QString margeIntegrity(dbConnection& db)
{
    QStringList found;
    sqlite3_exec(
        db.handle(), "PRAGMA integrity_check",
        [](void* out, int, char** values, char**) {
            static_cast<QStringList*>(out)->append(QString::fromUtf8(values[0] ? values[0] : ""));
            return 0;
        },
        &found, nullptr);
    return found.join('\n');
}

// Two parties of one group, with vouchers in the working year (2007-08) and around it, their
// ledger rows posted to the monthly balances as the voucher records post them.
class MargeMasterTest : public MastersTest
{
protected:
    void SetUp() override
    {
        MastersTest::SetUp();
        addMaster(kSource, 2, "Ram Lal", kSundryDebtors);
        addMaster(kTarget, 2, "Ram Lal & Sons", kSundryDebtors);
        opening(kTarget, 2, "2007", 100);
        voucher(1, kSource, QDate(2007, 5, 10), -200);
        ledger(1, kSource, QDate(2007, 5, 20), -50);
        voucher(2, kSource, QDate(2007, 11, 3), 300);
        voucher(3, kSource, QDate(2008, 3, 31), -30);
        voucher(4, kSource, QDate(2007, 3, 31), -10); // the year before
        voucher(5, kSource, QDate(2008, 4, 1), -70);  // the year after
        voucher(6, kTarget, QDate(2007, 5, 15), 25);
        ledger(7, kSource, QDate(2007, 6, 1), -11, 101); // a cancelled voucher's row: never posted
    }
    // A voucher naming the account in its header and its first ledger row, posted.
    void voucher(qint32 vch, qint32 account, const QDate& date, double value)
    {
        db().execute("INSERT INTO Trans1 (VchCode, VchType, VchDate, MasterCode1) VALUES (?, 19, ?, ?)",
                     {vch, date, account});
        ledger(vch, account, date, value);
    }
    void ledger(qint32 vch, qint32 account, const QDate& date, double value, int recType = 1)
    {
        MastersTest::ledger(vch, account, date, value, recType);
        if (recType == 1)
            master.UpdateMonthlyBalance(account, date, value);
    }
    double closing(qint32 code) { return master.GetClosingBalance2(1, code, company->FinYearTo()); }
    // Every table the merge may touch, as text.
    QStringList snapshot() const
    {
        QStringList out;
        for (const char* sql : {"SELECT VchCode, MasterCode1 FROM Trans1 ORDER BY VchCode",
                                "SELECT VchCode, RecType, MasterCode1, CM6, CM7, Value1 FROM Trans2 ORDER BY rowid",
                                "SELECT * FROM Trans21 ORDER BY MasterCode, S1, S2",
                                "SELECT Code, CM5 FROM Master ORDER BY Code"}) {
            auto rs = db().query(sql);
            for (; !rs->isEOF(); rs->MoveNext()) {
                QStringList cells;
                for (int i = 0; i < rs->FieldCount(); ++i)
                    cells << rs->Value(i).toString();
                out << cells.join('|');
            }
        }
        return out;
    }
    // The working year's opening-and-month row of a master, D1 to D14.
    QStringList monthRow(qint32 code) const
    {
        QStringList cells;
        for (int d = 1; d <= 14; ++d)
            cells << QString::number(balance(code, "2007", "OPBAL", QString("D%1").arg(d)).toDouble());
        return cells;
    }
    qint64 naming(const char* table, qint32 code) const
    {
        return count(QString("SELECT Count(*) FROM %1 WHERE MasterCode1 = %2").arg(table).arg(code));
    }

    clsUtilityMargeMaster merge;
};

TEST_F(MargeMasterTest, AnAccountMergeRepointsTheWorkingYearAndMovesItsBalances)
{
    const double before = closing(kSource) + closing(kTarget);
    MessageScript answers;
    qint32 type = 2, source = kSource, target = kTarget;
    ASSERT_TRUE(merge.MargeMaster(type, source, target));
    // Rows of the year, the cancelled one included; for accounts the voucher rows are counted.
    EXPECT_EQ(answers.texts(), QStringList{"No of Record Updated for Target : 5"});

    EXPECT_EQ(count("SELECT Count(*) FROM Trans1 WHERE MasterCode1 = 5001 AND VchCode IN (4, 5)"), 2);
    EXPECT_EQ(naming("Trans1", kSource), 2);
    EXPECT_EQ(naming("Trans1", kTarget), 4);
    EXPECT_EQ(count("SELECT Count(*) FROM Trans2 WHERE MasterCode1 = 5001 AND VchCode IN (4, 5)"), 2);
    EXPECT_EQ(naming("Trans2", kSource), 2);
    EXPECT_EQ(naming("Trans2", kTarget), 6);

    EXPECT_DOUBLE_EQ(closing(kTarget), before);
    EXPECT_DOUBLE_EQ(closing(kSource), 0);
    // The balance rows are what a rewrite of the books from the vouchers gives.
    const QStringList sourceRow = monthRow(kSource), targetRow = monthRow(kTarget);
    EXPECT_EQ(targetRow[0], "100");
    EXPECT_EQ(targetRow[13], QString::number(before));
    ASSERT_TRUE(clsBalanceBooks().RewriteBooks());
    EXPECT_EQ(monthRow(kSource), sourceRow);
    EXPECT_EQ(monthRow(kTarget), targetRow);
    // The other years keep their own balances.
    EXPECT_DOUBLE_EQ(balance(kSource, "2008", "OPBAL", "D2").toDouble(), -70);
}

TEST_F(MargeMasterTest, MergingThePairAgainRepointsNothing)
{
    qint32 type = 2, source = kSource, target = kTarget;
    ASSERT_TRUE(merge.Merge(type, source, target).done);
    const QStringList after = snapshot();
    MessageScript answers;
    ASSERT_TRUE(merge.MargeMaster(type, source, target));
    EXPECT_EQ(answers.texts(), QStringList{"No of Record Updated for Target : 0"});
    EXPECT_EQ(snapshot(), after);
}

TEST_F(MargeMasterTest, VouchersOfTheFrozenPeriodKeepTheSource)
{
    company->setDataFreezeDate(QDate(2007, 5, 20));
    MessageScript answers;
    qint32 type = 2, source = kSource, target = kTarget;
    ASSERT_TRUE(merge.MargeMaster(type, source, target));
    EXPECT_EQ(answers.texts(),
              QStringList{"No of Record Updated for Target : 4\r\nLeft Unchanged in Frozen Period : 1"});
    // The voucher of 10 May keeps the source; its row of 20 May (the freeze date) moves.
    EXPECT_EQ(count("SELECT Count(*) FROM Trans1 WHERE MasterCode1 = 5001 AND VchCode = 1"), 1);
    EXPECT_EQ(count("SELECT Count(*) FROM Trans2 WHERE MasterCode1 = 5001 AND VchDate = '2007-05-20 00:00:00'"), 0);
    EXPECT_DOUBLE_EQ(closing(kSource), -200);
    EXPECT_DOUBLE_EQ(balance(kSource, "2007", "OPBAL", "D3").toDouble(), -200);
    EXPECT_DOUBLE_EQ(balance(kTarget, "2007", "OPBAL", "D3").toDouble(), 25 - 50);
}

TEST_F(MargeMasterTest, ItemsSizesAndShadesRepointTheirColumnOfTheYear)
{
    addMaster(6001, 6, "Shirt", 0);
    addMaster(6002, 6, "Shirt Old", 0);
    addMaster(6101, 51, "7", 0);
    addMaster(6102, 51, "07", 0);
    addMaster(6201, 52, "Red", 0);
    addMaster(6202, 52, "RED 1", 0);
    const auto row = [this](qint32 vch, qint32 item, qint32 shade, qint32 size, const QDate& date, double qty) {
        db().execute("INSERT INTO Trans2 (RecType, VchCode, MasterCode1, CM6, CM7, VchDate, Value1) "
                     "VALUES (2, ?, ?, ?, ?, ?, ?)",
                     {vch, item, shade, size, date, qty});
        master.UpdateMonthlyBalance(item, date, qty);
    };
    row(11, 6002, 6202, 6102, QDate(2007, 8, 1), 4);
    row(12, 6002, 6202, 6102, QDate(2008, 2, 1), -1);
    row(13, 6002, 6202, 6102, QDate(2008, 5, 1), 9); // next year
    row(14, 6001, 6201, 6101, QDate(2007, 8, 1), 2);
    const struct
    {
        qint32 type, source, target;
        const char* column;
    } cases[] = {{6, 6002, 6001, "MasterCode1"}, {51, 6102, 6101, "CM7"}, {52, 6202, 6201, "CM6"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.column);
        MessageScript answers;
        qint32 type = c.type, source = c.source, target = c.target;
        ASSERT_TRUE(merge.MargeMaster(type, source, target));
        EXPECT_EQ(answers.texts(), QStringList{"No of Record Updated for Target : 2"});
        const QString naming = QString("SELECT Count(*) FROM Trans2 WHERE %1 = ?").arg(c.column);
        EXPECT_EQ(db().scalar(naming, {c.source}).toInt(), 1);
        EXPECT_EQ(db().scalar(naming, {c.target}).toInt(), 3);
        EXPECT_EQ(db().scalar(naming + " AND VchCode = 13", {c.source}).toInt(), 1);
    }
    // The item's stock moved with its rows.
    EXPECT_DOUBLE_EQ(balance(6001, "2007", "OPBAL", "D14").toDouble(), 5);
    EXPECT_DOUBLE_EQ(balance(6002, "2007", "OPBAL", "D14").toDouble(), 0);
    EXPECT_DOUBLE_EQ(balance(6002, "2008", "OPBAL", "D14").toDouble(), 9);
}

TEST_F(MargeMasterTest, ASoleMergeGivesEveryItemOfTheSourceSoleTheTargetWhateverTheDates)
{
    addMaster(7001, 53, "PU", 0);
    addMaster(7002, 53, "P.U.", 0);
    addMaster(7101, 6, "Chappal", 0);
    addMaster(7102, 6, "Sandal", 0);
    addMaster(7103, 6, "Boot", 0);
    db().execute("UPDATE Master SET CM5 = 7002 WHERE Code IN (7101, 7102)");
    db().execute("UPDATE Master SET CM5 = 7001 WHERE Code = 7103");
    // An account whose column happens to hold the number means something else there.
    db().execute("UPDATE Master SET CM5 = 7002 WHERE Code = 5001");
    company->setDataFreezeDate(QDate(2008, 3, 1));
    MessageScript answers;
    qint32 type = 53, source = 7002, target = 7001;
    ASSERT_TRUE(merge.MargeMaster(type, source, target));
    EXPECT_EQ(answers.texts(), QStringList{"No of Record Updated for Target : 2"});
    EXPECT_EQ(count("SELECT Count(*) FROM Master WHERE CM5 = 7001"), 3);
    EXPECT_EQ(count("SELECT Count(*) FROM Master WHERE CM5 = 7002 AND Code = 5001"), 1);
}

TEST_F(MargeMasterTest, AFailureInTheSecondUpdateLeavesEveryRowAndBalanceAsItWas)
{
    refuseWrites("Trans2", "UPDATE OF MasterCode1");
    const QStringList before = snapshot();
    MessageScript answers;
    qint32 type = 2, source = kSource, target = kTarget;
    const QStringList indexes = margeIndexesOfTrans2(db());
    EXPECT_FALSE(merge.MargeMaster(type, source, target));
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(margeIndexesOfTrans2(db()), indexes);
    // The failure is reported; no count follows it.
    const QString shown = answers.texts().join('\n');
    EXPECT_TRUE(shown.contains("refused")) << qPrintable(shown);
    EXPECT_FALSE(shown.contains("No of Record")) << qPrintable(shown);
}

qint64 margeSchemaVersion(dbConnection& db)
{
    qint64 version = -1;
    sqlite3_exec(
        db.handle(), "PRAGMA schema_version",
        [](void* out, int, char** values, char**) {
            *static_cast<qint64*>(out) = values[0] ? QByteArray(values[0]).toLongLong() : -1;
            return 0;
        },
        &version, nullptr);
    return version;
}

// Many rows are moved with the indexes that hold the account made again around them, few
// rows one by one: either way the indexes come back whole and the books read the same.
TEST_F(MargeMasterTest, TheIndexesHoldTheMovedRowsWhetherTheyAreManyOrFew)
{
    for (const int others : {0, 200}) {
        SCOPED_TRACE(others);
        if (others > 0) {
            addMaster(5009, 2, "Cash Sales", kSundryDebtors);
            for (int i = 0; i < others; ++i)
                ledger(100 + i, 5009, QDate(2007, 4, 1).addDays(i), 1);
        }
        const QString ofTheYear = "SELECT Count(*) FROM Trans2 WHERE MasterCode1 %1 AND RecType = 1 AND "
                                  "VchDate >= #2007-04-01# AND VchDate <= #2008-03-31#";
        const qint64 both = count(ofTheYear.arg("IN (5001, 5002)"));
        const QStringList indexes = margeIndexesOfTrans2(db());
        ASSERT_FALSE(indexes.isEmpty());
        const qint64 version = margeSchemaVersion(db());
        qint32 type = 2, source = kSource, target = kTarget;
        ASSERT_TRUE(merge.Merge(type, source, target).done);
        // Only the many rows were moved with the indexes made again.
        EXPECT_EQ(margeSchemaVersion(db()) != version, others == 0);
        EXPECT_EQ(margeIndexesOfTrans2(db()), indexes);
        EXPECT_EQ(margeIntegrity(db()), "ok");
        // Read through the account's index, the target has the moved rows of the year.
        EXPECT_EQ(count(ofTheYear.arg("= 5002")), both);
        EXPECT_EQ(both, 5);
        EXPECT_DOUBLE_EQ(closing(kSource), 0);
        // Back again, for the next round.
        std::swap(source, target);
        ASSERT_TRUE(merge.Merge(type, source, target).done);
        EXPECT_EQ(margeIndexesOfTrans2(db()), indexes);
    }
}

// An item's stock lines are in the party index, which holds no account lines: when they are
// most of the table it is made again around the move with its condition, and a party's lines
// of the item are read through it afterwards.
TEST_F(MargeMasterTest, AnItemMergeMakesThePartyIndexAgainWithItsCondition)
{
    addMaster(6001, 6, "Shirt", 0);
    addMaster(6002, 6, "Shirt Old", 0);
    for (int i = 0; i < 40; ++i)
        db().execute("INSERT INTO Trans2 (RecType, VchCode, MasterCode1, CM1, VchDate, Value1) VALUES (2, ?, 6002, ?, ?, 1)",
                     {20 + i, kSource, QDate(2007, 6, 1).addDays(i)});
    const QStringList indexes = margeIndexesOfTrans2(db());
    ASSERT_TRUE(indexes.contains("REPORT_08:CM1,RecType,VchDate,MasterCode1,Value1 WHERE RecType <> 1"))
        << qPrintable(indexes.join('\n'));
    const qint64 version = margeSchemaVersion(db());
    qint32 type = 6, source = 6002, target = 6001;
    ASSERT_TRUE(merge.Merge(type, source, target).done);
    EXPECT_NE(margeSchemaVersion(db()), version);
    EXPECT_EQ(margeIndexesOfTrans2(db()), indexes);
    EXPECT_EQ(margeIntegrity(db()), "ok");
    const QString partyLines = "SELECT Count(*) FROM Trans2 INDEXED BY Trans2__REPORT_08 WHERE CM1 = %1 AND "
                               "RecType = 2 AND RecType <> 1 AND MasterCode1 = %2";
    EXPECT_EQ(count(partyLines.arg(kSource).arg(6001)), 40);
    EXPECT_EQ(count(partyLines.arg(kSource).arg(6002)), 0);
    // An account's lines are never in it.
    EXPECT_EQ(count("SELECT Count(*) FROM Trans2 INDEXED BY Trans2__REPORT_08 WHERE RecType <> 1"),
              count("SELECT Count(*) FROM Trans2 WHERE RecType <> 1"));
}

TEST_F(MargeMasterTest, WhatCannotMergeChangesNothing)
{
    addMaster(5003, 1, "Old Group", kSundryDebtors);
    addMaster(5004, 1, "New Group", kSundryDebtors);
    const QStringList before = snapshot();
    const struct
    {
        qint32 type, source, target;
    } cases[] = {{1, 5003, 5004},      // groups do not merge
                 {2, kSource, kSource}, // into itself
                 {2, kSource, 999999},  // no such master
                 {6, kSource, kTarget}, // accounts are no items
                 {2, 0, kTarget}};
    MessageScript answers;
    for (const auto& c : cases) {
        qint32 type = c.type, source = c.source, target = c.target;
        EXPECT_FALSE(merge.MargeMaster(type, source, target)) << c.type << " " << c.source << " " << c.target;
    }
    EXPECT_TRUE(answers.texts().isEmpty());
    EXPECT_EQ(snapshot(), before);
}

TEST(MargeMasterParentTest, MastersMergeOnlyWithinOneParentGroup)
{
    const QString group = "000005000027";
    EXPECT_TRUE(clsUtilityMargeMaster::SameParentGroup(group + "005001", 5001, group + "005002", 5002));
    EXPECT_FALSE(clsUtilityMargeMaster::SameParentGroup(group + "005001", 5001, "000005000026005002", 5002));
    // Codes longer than a level are whole levels.
    EXPECT_TRUE(clsUtilityMargeMaster::SameParentGroup(group + "1234567", 1234567, group + "005002", 5002));
    // A kind without a tree.
    EXPECT_TRUE(clsUtilityMargeMaster::SameParentGroup("", 6101, "", 6102));
}

} // namespace

namespace {

// Another copy of the program, a process of its own, takes the company before the merge begins
// or after its commit: the merge is whole (as merged undisturbed) or changes nothing, and says
// which. Held at the start, the merge asks Retry or Cancel before it writes; Retry, once the
// other copy has finished, merges.
TEST_F(MargeMasterTest, WhereverAnotherCopyTakesTheCompanyTheMergeIsWholeOrNothing)
{
    keepCompanyFile();
    const auto job = PausePoints::Job{companyFile(),
                                      [this] {
                                          putBackCompanyFile();
                                          db().setBusyTimeoutMs(100);
                                      },
                                      [this] { return snapshot(); },
                                      [this](const QStringList&) {
                                          qint32 type = 2, source = kSource, target = kTarget;
                                          return merge.MargeMaster(type, source, target);
                                      }};
    EXPECT_EQ(PausePoints::Table(job), (QStringList{"held after commit 0 of 1: whole, done (1 lock messages)",
                                                    "held after commit 1 of 1: whole, done (0 lock messages)"}));
}

TEST_F(MargeMasterTest, CancelledWhileAnotherCopyHoldsTheCompanyNothingIsMerged)
{
    db().setBusyTimeoutMs(100);
    const QStringList before = snapshot();
    CompanyHeldElsewhere other(companyFile());
    ASSERT_TRUE(other.Held());
    MessageScript answers({1});
    qint32 type = 2, source = kSource, target = kTarget;
    EXPECT_FALSE(merge.MargeMaster(type, source, target));
    EXPECT_EQ(answers.texts(), QStringList{clsError::LockedQuestion()});
    other.Release();
    EXPECT_EQ(snapshot(), before);
}

} // namespace
