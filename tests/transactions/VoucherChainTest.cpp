#include "InvoiceFixture.h"
#include "TestDates.h"

#include "MessageScript.h"
#include "clsBalanceBooks.h"
#include "clsMaster.h"
#include "clsVoucherChain.h"
#include "modVoucherPosting.h"
#include "db/dbCatalog.h"
#include "db/dbGroupTransaction.h"

namespace {


class VoucherChainTest : public InvoiceTest
{
protected:
    // A cash sale of three lines with tax and two sundries.
    void fill(InvoiceWindow& w, const QDate& date = kDate, bool cancelled = false, const QString& number = "1")
    {
        w.lines = {GridLine{kItem[0], 1, 100, 100}, GridLine{kItem[1], 2, 50, 100}, GridLine{kItem[2], 1, 100, 100}};
        w.sundries = {GridSundry{kFreight, QStringLiteral("A"), 20}, GridSundry{kFreight, QStringLiteral("S"), 5}};
        w.sundryBase = 5;
        w.setHeader(9, date, 300, 369, number);
        w.header.setItemTaxAmt(54);
        w.header.setPayMode(1);
        w.header.setSalePurcAccountCode(kSalesAcc);
        w.header.setIsCancelled(cancelled);
    }
    // The balances as a rewrite of the books rebuilds them.
    QStringList rewritten()
    {
        clsBalanceBooks books;
        EXPECT_TRUE(books.RewriteBooks());
        return balances();
    }
};

TEST_F(VoucherChainTest, BalancesAfterSaveModifyAndDeleteEqualARewrite)
{
    for (const bool itemWise : {false, true}) {
        company->ConfigInventory()->setSalePurchAccountOfItem(itemWise);
        InvoiceWindow w;
        fill(w);
        ASSERT_TRUE(w.save(1));
        ASSERT_TRUE(w.linesSaved && w.sundriesSaved);
        QStringList posted = balances();
        EXPECT_FALSE(posted.isEmpty());
        EXPECT_EQ(posted, rewritten());

        // Modified: another date, amounts and one line fewer.
        w.lines.pop_back();
        w.setHeader(9, QDate(2008, 1, 5), 200, 246);
        w.header.setItemTaxAmt(36);
        ASSERT_TRUE(w.save(2));
        posted = balances();
        EXPECT_EQ(posted, rewritten());
        EXPECT_EQ(count("SELECT COUNT(*) FROM Trans2 WHERE RecType = 2"), 2);

        ASSERT_TRUE(w.header.Delete());
        EXPECT_EQ(balances(), QStringList());
        EXPECT_EQ(rewritten(), QStringList());
        EXPECT_EQ(count("SELECT COUNT(*) FROM Trans2"), 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM Trans1"), 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM DetailInfo WHERE DetailType = -1"), 0);
    }
}

TEST_F(VoucherChainTest, ACancelledVoucherNeverReachesTheBalances)
{
    InvoiceWindow live;
    fill(live);
    ASSERT_TRUE(live.save(1));
    const QStringList before = balances();

    InvoiceWindow w;
    fill(w, kDate, true, "2");
    ASSERT_TRUE(w.save(1));
    EXPECT_GT(count("SELECT COUNT(*) FROM Trans2 WHERE RecType = 101"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Trans2 WHERE RecType IN (1, 2, 10) AND VchCode = 2"), 0);
    EXPECT_EQ(balances(), before);
    // Made live by a modification, then cancelled again, then deleted.
    w.header.setIsCancelled(false);
    ASSERT_TRUE(w.save(2));
    EXPECT_EQ(balances(), rewritten());
    w.header.setIsCancelled(true);
    ASSERT_TRUE(w.save(2));
    EXPECT_EQ(balances(), before);
    ASSERT_TRUE(w.header.Delete());
    EXPECT_EQ(balances(), before);
    EXPECT_EQ(before, rewritten());
}

TEST_F(VoucherChainTest, AFailureAtAnyStageLeavesTheEarlierState)
{
    InvoiceWindow stored;
    fill(stored);
    ASSERT_TRUE(stored.save(1));
    const QStringList earlier = everything();

    enum Stage { Header, Line, Sundry, Handler, QuietPart };
    for (const int mode : {1, 2}) {
        for (const Stage stage : {Header, Line, Sundry, Handler, QuietPart}) {
            InvoiceWindow w;
            fill(w, QDate(2007, 9, 1));
            if (mode == 2)
                w.header.setCode(stored.header.Code());
            switch (stage) {
            case Header:
                w.header.setVchNumber(QString(40, QLatin1Char('9'))); // longer than its column
                break;
            case Line:
                w.unfilledLine = 3;
                break;
            case Sundry:
                w.sundries.back().code = 0;
                break;
            case Handler:
                w.header.Events().Saved = [inner = w.header.Events().Saved] {
                    inner();
                    throw std::runtime_error("window failed");
                };
                break;
            case QuietPart:
                // A part that undoes its own writes and tells nobody: the voucher is not
                // saved without it.
                w.header.Events().Saved = [inner = w.header.Events().Saved, this] {
                    inner();
                    dbGroupTransaction part(db());
                    db().execute("UPDATE Trans1 SET Narration1 = 'part' WHERE VchCode = ?", {qint64(1)});
                    part.rollback();
                };
                break;
            }
            MessageScript script;
            EXPECT_FALSE(w.save(mode)) << "mode " << mode << " stage " << stage;
            EXPECT_EQ(everything(), earlier) << "mode " << mode << " stage " << stage;
            EXPECT_EQ(w.header.Code(), mode == 2 ? stored.header.Code() : 0);
        }
    }
}

TEST_F(VoucherChainTest, TheDataFreezeDateGuardsAddModifyAndDelete)
{
    InvoiceWindow early, onDay, later;
    fill(early, QDate(2007, 7, 9));
    fill(onDay, QDate(2007, 7, 10), false, "2");
    fill(later, QDate(2007, 8, 1), false, "3");
    ASSERT_TRUE(early.save(1));
    ASSERT_TRUE(onDay.save(1));
    ASSERT_TRUE(later.save(1));
    ASSERT_TRUE(company->SaveDataFreezeDate(QDate(2007, 7, 10)));
    ASSERT_TRUE(company->IsFrozen(QDate(2007, 7, 9)));
    const QStringList frozenState = everything();

    MessageScript script;
    InvoiceWindow added;
    fill(added, QDate(2007, 7, 9));
    EXPECT_FALSE(added.save(1));          // adding before the freeze date
    EXPECT_FALSE(early.save(2));          // modifying from it
    later.header.setVchDate(QDate(2007, 7, 9));
    EXPECT_FALSE(later.save(2));          // modifying to it
    EXPECT_FALSE(early.header.Delete());  // deleting
    early.detail.setCode(early.header.Code());
    EXPECT_FALSE(early.detail.Delete());
    EXPECT_EQ(everything(), frozenState);
    EXPECT_EQ(script.shown().size(), 5u);

    // On the freeze date itself the voucher may change.
    onDay.header.setBillAmount(400);
    EXPECT_TRUE(onDay.save(2));
    EXPECT_TRUE(onDay.header.Delete());
}

TEST_F(VoucherChainTest, DeleteOfAVoucherThatIsNotStoredDoesNothing)
{
    InvoiceWindow w;
    int deleted = 0;
    w.header.Events().Deleted = [&] { ++deleted; };
    w.header.setCode(42);
    EXPECT_FALSE(w.header.Delete());
    EXPECT_EQ(deleted, 0);
}

TEST_F(VoucherChainTest, TheLinesDeleteTakesTheVoucherRowsOutOfTheBalances)
{
    InvoiceWindow w;
    fill(w);
    ASSERT_TRUE(w.save(1));
    db().execute("INSERT INTO DetailInfo (DetailType, Code, CM1) VALUES (6, ?, 1)", {qint64(w.header.Code())});
    w.detail.setCode(w.header.Code());
    int deleted = 0;
    w.detail.Events().Deleted = [&] { ++deleted; };
    EXPECT_TRUE(w.detail.Delete());
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Trans2"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM DetailInfo WHERE DetailType = 6"), 1);
    EXPECT_EQ(balances(), QStringList());
}

// Every Trans2 row of a voucher with each value's storage type (on a server its column's), whatever
// order they were written in, and the optional fields of its lines.
QStringList StoredRows(dbConnection& db, long code)
{
    QStringList cells;
    for (const dbCatalog::Column& column : db.catalog().columns(QStringLiteral("Trans2")))
        cells << (CompaniesOnServer() ? QStringLiteral("IIf(IsNull(%1), 'NULL', CStr(%1))")
                                      : QStringLiteral("typeof(%1) || ':' || quote(%1)"))
                     .arg(column.name);
    QStringList out;
    auto rs = db.query(QStringLiteral("SELECT %1 FROM Trans2 WHERE VchCode = ?").arg(cells.join(QStringLiteral(" || '|' || "))),
                       {qint64(code)});
    for (; !rs->isEOF(); rs->MoveNext())
        out << rs->Value(0).toString();
    rs = db.query(QStringLiteral("SELECT CM1, S1 FROM DetailInfo WHERE Code = ? AND DetailType = -1"), {qint64(code)});
    for (; !rs->isEOF(); rs->MoveNext())
        out << QStringLiteral("field %1 %2").arg(rs->Value(0).toString(), rs->Value(1).toString());
    out.sort();
    return out;
}

TEST_F(VoucherChainTest, AModifySavedAgainGivesTheRowsAndBalancesOfAFullRewrite)
{
    for (const bool itemWise : {false, true}) {
        SCOPED_TRACE(itemWise ? "item-wise accounts" : "header accounts");
        company->ConfigInventory()->setSalePurchAccountOfItem(itemWise);
        InvoiceWindow w;
        fill(w);
        w.lines.push_back(GridLine{kItem[0], 3, 10, 30});
        w.lines.push_back(GridLine{kItem[1], 1, 7, 7, 0, 1, 0, QStringLiteral("blue")});
        w.lines[0].serials = QStringLiteral("sr-1");
        for (std::size_t i = 0; i < w.lines.size(); ++i)
            w.lines[i].serial = int(i + 1);
        w.header.setDetailRecCount(int(w.lines.size()));
        ASSERT_TRUE(w.save(1));
        const long code = w.header.Code();
        const QStringList stored = StoredRows(db(), code);
        const QStringList storedBalances = balances();

        // Line 1 changed only in the case of its serials, line 2 in quantity and amount, line 3
        // removed, line 6 added, a sundry changed; lines 4 and 5 as stored, line 4 marked
        // cleared by the bank meanwhile, which a save never keeps.
        const std::vector<GridLine> before = w.lines;
        std::vector<GridSundry> sundriesBefore = w.sundries;
        const auto modify = [&] {
            w.lines = before;
            w.lines[1].quantity = 4;
            w.lines[1].amount = 200;
            w.lines[0].serials = QStringLiteral("SR-1");
            w.lines.erase(w.lines.begin() + 2);
            w.lines.push_back(GridLine{kItem[2], 5, 9, 45, 0, 1, 6, QStringLiteral("red")});
            w.sundries = sundriesBefore;
            w.sundries[1].amount = 8;
            w.setHeader(9, kDate, 375, 440);
            w.header.setItemTaxAmt(54);
        };
        db().execute("UPDATE Trans2 SET ClearDate = ? WHERE VchCode = ? AND RecType = 2 AND SrNumber = 4",
                     {QDate(2007, 7, 20), qint64(code)});
        modify();
        ASSERT_TRUE(w.save(2));
        const QStringList changedRows = StoredRows(db(), code);
        const QStringList changedBalances = balances();
        EXPECT_NE(changedRows, stored);
        EXPECT_EQ(changedBalances, rewritten());

        // Back to the voucher as first stored: the same rows and balances again.
        w.lines = before;
        w.sundries = sundriesBefore;
        w.setHeader(9, kDate, 300, 369);
        w.header.setItemTaxAmt(54);
        ASSERT_TRUE(w.save(2));
        EXPECT_EQ(StoredRows(db(), code), stored);
        EXPECT_EQ(balances(), storedBalances);

        // The same modification as a full rewrite: every row out of the balances and deleted
        // before the save writes them all again.
        db().execute("UPDATE Trans2 SET ClearDate = ? WHERE VchCode = ? AND RecType = 2 AND SrNumber = 4",
                     {QDate(2007, 7, 20), qint64(code)});
        ASSERT_TRUE(MasterObject().UpdateMonthlyBalance1(qint32(code), false));
        db().execute("DELETE FROM Trans2 WHERE VchCode = ?", {qint64(code)});
        db().execute("DELETE FROM DetailInfo WHERE Code = ? AND DetailType = -1", {qint64(code)});
        modify();
        ASSERT_TRUE(w.save(2));
        EXPECT_EQ(StoredRows(db(), code), changedRows);
        EXPECT_EQ(balances(), changedBalances);

        ASSERT_TRUE(w.header.Delete());
        EXPECT_EQ(balances(), QStringList());
    }
}

// A voucher saved again with one line changed writes only that line: every other row stays
// where it was stored, and the changed line's row is changed where it stands.
TEST_F(VoucherChainTest, AModifyOfOneLineLeavesEveryOtherRowWhereItWasStored)
{
    InvoiceWindow w;
    fill(w);
    ASSERT_TRUE(w.save(1));
    const long code = w.header.Code();
    // Each row as its rowid, its line and then every value it holds.
    QStringList values;
    for (const dbCatalog::Column& column : db().catalog().columns(QStringLiteral("Trans2")))
        values << QStringLiteral("quote(%1)").arg(column.name);
    const auto rows = [&] {
        QStringList out;
        auto rs = db().query(QStringLiteral("SELECT rowid || ' ' || RecType || '/' || SrNumber || ' ' || %1 FROM "
                                            "Trans2 WHERE VchCode = ? ORDER BY rowid")
                                 .arg(values.join(QStringLiteral(" || '|' || "))),
                             {qint64(code)});
        for (; !rs->isEOF(); rs->MoveNext())
            out << rs->Value(0).toString();
        return out;
    };
    const QStringList stored = rows();
    ASSERT_FALSE(stored.isEmpty());
    // Another voucher stored after it: rows written again would take numbers after its rows.
    {
        InvoiceWindow next;
        fill(next, kDate, false, "2");
        ASSERT_TRUE(next.save(1));
    }

    // The second line's quantity and price change, its amount does not: the ledger rows stay.
    w.lines[1].quantity = 4;
    w.lines[1].price = 25;
    ASSERT_TRUE(w.save(2));
    const QStringList saved = rows();
    ASSERT_EQ(saved.size(), stored.size());
    int changed = 0;
    for (qsizetype i = 0; i < stored.size(); ++i) {
        SCOPED_TRACE(stored[i].toStdString());
        EXPECT_EQ(saved[i].section(QLatin1Char(' '), 0, 1), stored[i].section(QLatin1Char(' '), 0, 1));
        changed += saved[i] != stored[i];
    }
    EXPECT_EQ(changed, 1) << saved.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(balances(), rewritten());
}

} // namespace

namespace {

// A statement of the save that replaces some of the voucher's stored rows by rows of its own
// (as the carrier invoice's lines do) keeps them, even where the new rows take the rowids the
// stored ones had; the stored rows no record wrote again go at the commit.
TEST_F(VoucherChainTest, RowsAStatementOfTheSaveWritesStayWhateverRowidsTheyTake)
{
    InvoiceWindow w;
    fill(w);
    w.sundries.clear();
    w.setHeader(9, kDate, 300, 300);
    w.header.setItemTaxAmt(0);
    ASSERT_TRUE(w.save(1));
    const long code = w.header.Code();
    QStringList lines;
    for (const QString& row : StoredRows(db(), code))
        if (row.startsWith(QStringLiteral("integer:2|")))
            lines << row;
    ASSERT_EQ(lines.size(), 3);
    const qint64 lastRowid = count("SELECT MAX(rowid) FROM Trans2");
    db().executeNative("CREATE TEMP TABLE KeptLines AS SELECT * FROM Trans2 WHERE VchCode = ? AND RecType = 2",
                       {qint64(code)});

    {
        clsVoucherChain chain(db());
        modVoucherPosting::RewriteVoucherRows(db(), code);
        db().execute("DELETE FROM Trans2 WHERE VchCode = ? AND RecType = 2", {qint64(code)});
        db().executeNative("INSERT INTO Trans2 SELECT * FROM temp.KeptLines");
        // The lines took the rowids they had.
        EXPECT_EQ(count("SELECT MAX(rowid) FROM Trans2"), lastRowid);
        ASSERT_TRUE(chain.Finish());
    }
    db().executeNative("DROP TABLE temp.KeptLines");
    EXPECT_EQ(StoredRows(db(), code), lines);
    EXPECT_EQ(balances(), rewritten());
}

} // namespace
