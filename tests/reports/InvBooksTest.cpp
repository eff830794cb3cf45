/*
 * Fills a test database with vouchers and checks what clsDisplayInvBooks reads back from it, then
 * what its DeleteVoucher removes. The reading tests write stock lines through ivbVoucher,
 * sometimes alter columns by SQL, load a book and compare its rows, mostly as "voucher/name"
 * strings from ivbCodes. The deletion tests build a fuller voucher with IvbStoredVoucher, which
 * also posts its balances, and afterwards count the rows left in each table and compare the
 * party's year total. A load returns an optional list, so a failed read and an empty book are
 * different results.
 */
#include "InvBooksFixture.h"

#include "MessageScript.h"
#include "clsMaster.h"

#include <cmath>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace {

TEST_F(InvBooksTest, DayBookListsStockLinesInVoucherOrderWithTheLinesQuantity)
{
    // With I6 at 1 the Cap line is expected to show its d9 of 4; without this update nothing would
    // tell the second quantity apart from d1, which is 2.
    db().execute("UPDATE Master SET I6 = 1 WHERE Code = ?", {kIvbCap});
    // The Shirt line is entered first but numbered 2, so the expected Cap before Shirt can only
    // come from sorting by line number.
    ivbVoucher(2, 9, day(5), {{.value1 = -3, .d1 = 3, .srNumber = 2, .d6 = 1},
                              {.item = kIvbCap, .value1 = -4, .d1 = 2, .srNumber = 1, .d9 = 4}});
    ivbVoucher(1, 2, day(5), {{.value1 = 5, .d1 = 5, .d6 = 1}});
    ivbVoucher(3, 12, day(5), {{.value1 = 0, .d1 = 7, .recType = 15}});
    ivbVoucher(4, 2, day(9), {{.value1 = 1}});

    clsDisplayInvBooks books;
    // The third argument is the voucher type, and 0 takes all types.
    const auto rows = books.LoadDayBook(day(5), day(5), 0);
    ASSERT_TRUE(rows);
    // Purchase (type 2) before sales (9) on one day; a voucher's lines by line number; the
    // order line of the sales order and the other day left out.
    EXPECT_EQ(ivbCodes(rows), (QStringList{"1/Shirt", "2/Cap", "2/Shirt"}));
    const clsDisplayInvBooks& cap = (*rows)[1];
    EXPECT_DOUBLE_EQ(cap.QuantityIn(), 4);  // counted by its second quantity
    EXPECT_DOUBLE_EQ((*rows)[2].QuantityIn(), 3);  // D1, not the free quantity
    // In the day book QuantityOut carries the line's amount, here 3 at a price of 10, while the
    // quantity of a sale stands in QuantityIn without its sign (value1 is -3).
    EXPECT_DOUBLE_EQ((*rows)[2].QuantityOut(), 30);
    EXPECT_DOUBLE_EQ((*rows)[2].Price(), 10);
    EXPECT_EQ(cap.UnitName(), "Pcs");
    EXPECT_EQ(cap.AccountName(), "Ram Lal");
    EXPECT_EQ(cap.VchType(), "9");
    EXPECT_EQ(cap.VchDate(), day(5));

    // Restricted to type 2, the longer range brings in voucher 4 of day 9 and leaves out both
    // lines of the sale.
    EXPECT_EQ(ivbCodes(books.LoadDayBook(day(1), day(30), 2)), (QStringList{"1/Shirt", "4/Shirt"}));
    // A range without vouchers is a successful read: the optional holds a list, and the list is
    // empty.
    const auto none = books.LoadDayBook(day(10), day(20), 0);
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->empty());
}

TEST_F(InvBooksTest, LedgerAndCentreRegisterSplitTheSignedQuantity)
{
    // The sign of value1 picks the side: 5 goes in, -5 goes out, and 0 fills neither although d1
    // is 10, so d1 must not stand in for a zero stock quantity. The amount is positive only for a
    // quantity above zero; the zero line counts as -100 like the outgoing one.
    const struct
    {
        double value1;
        double in, out, amount;
    } cases[] = {{5, 5, 0, 100}, {-5, 0, 5, -100}, {0, 0, 0, -100}};
    // Only Trans2 is emptied between the cases. The voucher headers stay, so each case needs a
    // code of its own.
    qint32 code = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value1);
        db().execute("DELETE FROM Trans2");
        ivbVoucher(code, 2, day(5), {{.value1 = c.value1, .d1 = 10, .narration = "  "}}, "  long one  ");
        clsDisplayInvBooks books;
        const auto ledger = books.LoadLedger(kIvbShirt, 0, day(1), day(30));
        ASSERT_TRUE(ledger);
        ASSERT_EQ(ledger->size(), 1u);
        EXPECT_DOUBLE_EQ(ledger->front().QuantityIn(), c.in);
        EXPECT_DOUBLE_EQ(ledger->front().QuantityOut(), c.out);
        EXPECT_EQ(ledger->front().ShadeName(), "Red");
        EXPECT_EQ(ledger->front().SizeName(), "6");
        // The ledger trims both narrations: the line's two blanks become empty and the voucher's
        // text loses its outer blanks. The centre register below hands the same two blanks on
        // untouched.
        EXPECT_EQ(ledger->front().ShortNarr(), "");
        EXPECT_EQ(ledger->front().LongNarration1(), "long one");
        const auto centre = books.LoadMaterialCenterRegister(kCentre, day(1), day(30));
        ASSERT_TRUE(centre);
        ASSERT_EQ(centre->size(), 1u);
        EXPECT_DOUBLE_EQ(centre->front().QuantityIn(), c.in);
        EXPECT_DOUBLE_EQ(centre->front().QuantityOut(), c.out);
        EXPECT_DOUBLE_EQ(centre->front().Amount(), c.amount);
        EXPECT_EQ(centre->front().Narration(), "  ");
        ++code;
    }
}

TEST_F(InvBooksTest, OrderLinesAppearInTheRegistersOnly)
{
    // An order line (recType 15) moves no stock, hence value1 is 0. Voucher 2 has the same type
    // but an ordinary stock line, so the books that leave out voucher 1 must go by the kind of
    // line and not by the voucher type.
    ivbVoucher(1, 12, day(5), {{.value1 = 0, .d1 = 7, .recType = 15}});
    ivbVoucher(2, 12, day(6), {{.value1 = -2, .d1 = 2}});
    clsDisplayInvBooks books;
    EXPECT_EQ(ivbCodes(books.LoadInventoryRegister(12, 0, day(1), day(30))), (QStringList{"1/Shirt", "2/Shirt"}));
    EXPECT_EQ(ivbCodes(books.LoadMaterialCenterRegister(0, day(1), day(30))), (QStringList{"1/Shirt", "2/Shirt"}));
    EXPECT_EQ(ivbCodes(books.LoadDayBook(day(1), day(30), 0)), QStringList{"2/Shirt"});
    EXPECT_EQ(ivbCodes(books.LoadLedger(kIvbShirt, 0, day(1), day(30))), QStringList{"2/Ram Lal"});
    // A ledger within one centre keeps to it.
    ivbVoucher(3, 2, day(7), {{.value1 = 4, .centre = kIvbCentreB}});
    // The second argument is the centre. With 0, as above, the ledger covers all centres and would
    // list voucher 2 here as well.
    EXPECT_EQ(ivbCodes(books.LoadLedger(kIvbShirt, kIvbCentreB, day(1), day(30))), QStringList{"3/Ram Lal"});
}

// A line counts in every book whatever it lacks of the masters that only name something on it
// (no shade or size, a unit whose master is gone, no party): it shows an empty name there.
TEST_F(InvBooksTest, ALineCountsInEveryBookWithAnEmptyNameForAMissingMaster)
{
    // Each case breaks one link of the line: 0 means that no master was given, a code from 9901 up
    // names a master that does not exist. An inner join on either would drop the line from the
    // book.
    const struct
    {
        const char* lacking;
        const char* column;
        qint32 value;
    } cases[] = {{"shade", "CM6", 0}, {"size", "CM7", 0}, {"size gone", "CM7", 9901},
                 {"unit gone", "CM2", 9902}, {"party", "CM1", 0}, {"party gone", "CM1", 9903}};
    qint32 code = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lacking);
        db().execute("DELETE FROM Trans2");
        ivbVoucher(code, 2, day(5), {{.value1 = 5, .d1 = 5}});
        // No WHERE is needed, because the DELETE above leaves the new line as the only row of
        // Trans2.
        db().execute(QStringLiteral("UPDATE Trans2 SET %1 = ?").arg(QLatin1String(c.column)), {c.value});
        const QString column = QLatin1String(c.column);
        // Expects an empty name only in the field that depends on the column broken by this case,
        // and the normal name elsewhere. With CM6 broken the shade must be empty while the size is
        // still "6" and the unit "Pcs", so one missing master may not blank the others.
        const auto named = [&](const QString& name, const char* of, const char* normal) {
            EXPECT_EQ(name, column == QLatin1String(of) ? QString() : QString::fromLatin1(normal)) << of;
        };
        clsDisplayInvBooks books;
        const auto dayBook = books.LoadDayBook(day(1), day(30), 0);
        // A failed load turns into an empty list here, so the assertion stops the test before
        // front() is called on a list that is not there.
        ASSERT_EQ(dayBook.value_or(clsDisplayInvBooks::Rows{}).size(), 1u);
        named(dayBook->front().AccountName(), "CM1", "Ram Lal");
        named(dayBook->front().UnitName(), "CM2", "Pcs");
        EXPECT_DOUBLE_EQ(dayBook->front().QuantityIn(), 5);
        const auto ledger = books.LoadLedger(kIvbShirt, 0, day(1), day(30));
        ASSERT_EQ(ledger.value_or(clsDisplayInvBooks::Rows{}).size(), 1u);
        named(ledger->front().AccountName(), "CM1", "Ram Lal");
        named(ledger->front().ShadeName(), "CM6", "Red");
        named(ledger->front().SizeName(), "CM7", "6");
        EXPECT_DOUBLE_EQ(ledger->front().QuantityIn(), 5);
        const auto purchases = books.LoadInventoryRegister(2, 0, day(1), day(30));
        ASSERT_EQ(purchases.value_or(clsDisplayInvBooks::Rows{}).size(), 1u);
        named(purchases->front().AccountName(), "CM1", "Ram Lal");
        named(purchases->front().UnitName(), "CM2", "Pcs");
        const auto centre = books.LoadMaterialCenterRegister(kCentre, day(1), day(30));
        ASSERT_EQ(centre.value_or(clsDisplayInvBooks::Rows{}).size(), 1u);
        named(centre->front().ShadeName(), "CM6", "Red");
        named(centre->front().SizeName(), "CM7", "6");
        named(centre->front().UnitName(), "CM2", "Pcs");
        EXPECT_DOUBLE_EQ(centre->front().QuantityIn(), 5);
        ++code;
    }
}

// A register lists the lines of a date by the voucher's number value (none first), its number
// with A-Z as a-z, the voucher and the line, whatever order they were entered in.
TEST_F(InvBooksTest, RegisterOrdersTheLinesOfADayByNumberThenVoucherAndLine)
{
    // Each line has its own quantity from 1 to 7, which identifies it in the result; the two lines
    // of voucher 2 are entered in reverse order.
    ivbVoucher(1, 9, day(12), {{.value1 = -1, .d1 = 1}});
    ivbVoucher(2, 9, day(12), {{.value1 = -2, .d1 = 2, .srNumber = 2}, {.value1 = -3, .d1 = 3, .srNumber = 1}});
    ivbVoucher(3, 9, day(11), {{.value1 = -4, .d1 = 4}});
    ivbVoucher(4, 9, day(12), {{.value1 = -5, .d1 = 5}});
    ivbVoucher(5, 9, day(12), {{.value1 = -6, .d1 = 6}});
    ivbVoucher(6, 9, day(12), {{.value1 = -7, .d1 = 7}});
    db().execute("UPDATE Trans1 SET AutoVchNo = 3, VchNo = '3' WHERE VchCode = 1");
    db().execute("UPDATE Trans1 SET AutoVchNo = 1 WHERE VchCode = 2");
    // NULL stands for a voucher without a number value and must sort ahead of voucher 2, whose
    // value is 1.
    db().execute("UPDATE Trans1 SET AutoVchNo = NULL WHERE VchCode = 4");
    // Vouchers 1, 5 and 6 now share the value 3, so their number texts have to decide. '2b' and
    // '2B' count as equal and fall back to the voucher code, 5 before 6; a plain byte comparison
    // would put '2B' first.
    db().execute("UPDATE Trans1 SET AutoVchNo = 3 WHERE VchCode IN (5, 6)");
    // A voucher's number stands on the voucher and on each of its lines.
    for (const char* table : {"Trans1", "Trans2"}) {
        db().execute(QStringLiteral("UPDATE %1 SET VchNo = '2b' WHERE VchCode = 5").arg(QLatin1String(table)));
        db().execute(QStringLiteral("UPDATE %1 SET VchNo = '2B' WHERE VchCode = 6").arg(QLatin1String(table)));
        db().execute(QStringLiteral("UPDATE %1 SET VchNo = '3' WHERE VchCode = 1").arg(QLatin1String(table)));
    }
    clsDisplayInvBooks books;
    const auto rows = books.LoadInventoryRegister(9, 0, day(1), day(30));
    ASSERT_TRUE(rows);
    QStringList order;
    for (const clsDisplayInvBooks& r : *rows)
        order << QStringLiteral("%1:%2").arg(r.TransCode()).arg(r.QuantityIn());
    EXPECT_EQ(order, (QStringList{"3:4", "4:5", "2:3", "2:2", "5:6", "6:7", "1:1"}));
}

// A year's register of a type reads its lines from the index that holds them, never a row of
// the lines' table: fetched one at a time in the index's order, the rows of a year would bring
// in nearly every page of the table.
TEST_F(InvBooksTest, ARegisterReadsItsTypesLinesWithoutTheirRows)
{
    ivbVoucher(1, 9, day(12), {{.value1 = -1, .d1 = 1}});
    std::vector<std::string> statements;
    // SQLite calls the callback as a statement starts to run. The lambda must capture nothing to
    // convert to a C function pointer, so the vector travels as the context pointer. The SQL is
    // copied into a string because SQLite's own text lasts only as long as the statement.
    sqlite3_trace_v2(
        db().handle(), SQLITE_TRACE_STMT,
        [](unsigned, void* seen, void* stmt, void*) {
            static_cast<std::vector<std::string>*>(seen)->push_back(sqlite3_sql(static_cast<sqlite3_stmt*>(stmt)));
            return 0;
        },
        &statements);
    // Types 2 and 12 have no vouchers here. That does not matter, since the test looks at the
    // query plan and not at the rows.
    for (const qint32 type : {2, 9, 12}) {
        SCOPED_TRACE(type);
        statements.clear();
        ASSERT_TRUE(clsDisplayInvBooks().LoadInventoryRegister(type, 0, day(1), day(30)));
        int lines = 0;
        for (const std::string& sql : statements) {
            if (sql.find("FROM Trans1, Trans2") == std::string::npos)
                continue;
            sqlite3_stmt* plan = nullptr;
            // The recorded text still has its placeholders, and a plan can be asked for without
            // binding them.
            ASSERT_EQ(sqlite3_prepare_v2(db().handle(), ("EXPLAIN QUERY PLAN " + sql).c_str(), -1, &plan, nullptr),
                      SQLITE_OK);
            while (sqlite3_step(plan) == SQLITE_ROW) {
                // The fourth column of EXPLAIN QUERY PLAN is the readable description of the step.
                const std::string line = reinterpret_cast<const char*>(sqlite3_column_text(plan, 3));
                // SQLite releases differ in whether they write TABLE before the name, so both
                // wordings are accepted as a step on Trans2.
                if (line.find("TABLE Trans2 ") == std::string::npos && line.find("Trans2 USING") == std::string::npos)
                    continue;
                ++lines;
                EXPECT_NE(line.find("COVERING INDEX"), std::string::npos) << line;
            }
            sqlite3_finalize(plan);
        }
        // Guards the check inside the loop: if no statement matched, or no plan step on Trans2 was
        // recognised, the loop would have tested nothing and passed.
        EXPECT_EQ(lines, 1);
    }
    // The connection holds a pointer to the local vector, so tracing has to end before the vector
    // does.
    sqlite3_trace_v2(db().handle(), 0, nullptr, nullptr);
}

TEST_F(InvBooksTest, TransferRegisterListsTheEnteredLinesWithTheirCentre)
{
    // A transfer is stored as two lines, -2 from one centre and +2 into the other, the second
    // numbered from 1001. The register must show the first alone, or the transfer would appear
    // twice.
    ivbVoucher(1, 5, day(5), {{.value1 = -2, .d1 = 2, .srNumber = 1, .centre = kCentre},
                              {.value1 = 2, .d1 = 2, .srNumber = 1001, .centre = kIvbCentreB}});
    clsDisplayInvBooks books;
    const auto rows = books.LoadInventoryRegister(5, 0, day(1), day(30));
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 1u);
    // For a transfer the Narration field holds the name of the line's centre.
    EXPECT_EQ(rows->front().Narration(), "Centre A");
    EXPECT_DOUBLE_EQ(rows->front().QuantityIn(), 2);
    EXPECT_EQ(rows->front().ItemCodeString(), QStringLiteral("007901007501"));
}

// ---- deletion ------------------------------------------------------------------------------

qint64 IvbRowsOf(dbConnection& db, const char* table, qint32 code, const QString& also = QString())
{
    const QString key = QLatin1String(table) == QLatin1String("DetailInfo") ? "Code" : "VchCode";
    return db.scalar(QStringLiteral("SELECT Count(*) FROM %1 WHERE %2 = ?%3").arg(QLatin1String(table), key, also), {code})
        .toLongLong();
}

// A voucher of the type with a row in every side table the books know.
void IvbStoredVoucher(dbConnection& db, qint32 code, int type, const QDate& date)
{
    // Writes the header and two account lines that cancel out, -1125 for the party and 1125 for
    // purchases.
    BooksTest::voucher(db, code, type, date, QString::number(code), {{kParty, -1125}, {kPurchase, 1125}});
    // The stock line is first written under a spare code, as ivbVoucher makes a header of its own.
    // It is then moved to the real voucher and the spare header dropped, which leaves one header
    // and three Trans2 rows.
    InvBooksTest::ivbVoucher(db, code + 1000, type, date, {{.value1 = 5}});
    db.execute("UPDATE Trans2 SET VchCode = ? WHERE VchCode = ?", {code, code + 1000});
    db.execute("DELETE FROM Trans1 WHERE VchCode = ?", {code + 1000});
    for (const char* table : {"Excise", "BillingDet", "VchOtherInfo", "ItemSerialDetail"})
        db.execute(QStringLiteral("INSERT INTO %1 (VchCode) VALUES (?)").arg(QLatin1String(table)), {code});
    // The deletion tests treat the three record types differently. RefCode is built as code * 10 +
    // recType, so voucher 1 gets 11, 14 and 13 and no two rows share a value.
    for (int recType : {1, 4, 3})
        db.execute("INSERT INTO Trans3 (RefCode, RecType, VchCode) VALUES (?, ?, ?)", {code * 10 + recType, recType, code});
    db.execute("INSERT INTO DetailInfo (DetailType, Code, S1) VALUES (-1, ?, 'text line')", {code});
    // Has the same Code as the voucher but another DetailType, so a deletion that goes by the code
    // alone would be caught.
    db.execute("INSERT INTO DetailInfo (DetailType, Code, S1) VALUES (6, ?, 'a master''s line')", {code});
    // Posts the voucher into the balances, so that a deletion has something to take back.
    ASSERT_TRUE(MasterObject().UpdateMonthlyBalance1(code, true));
}

double IvbYearTotal(dbConnection& db, qint32 account)
{
    return db.scalar("SELECT D14 FROM Trans21 WHERE MasterCode = ? AND S1 = '2007' AND S2 = 'OPBAL'", {account})
        .toDouble();
}

TEST_F(InvBooksTest, DeletingAPurchaseRemovesEveryRowItKeepsAndItsBalances)
{
    IvbStoredVoucher(db(), 1, 2, day(5));
    // A second purchase shows that the deletion is confined to the voucher it was given.
    IvbStoredVoucher(db(), 2, 2, day(6));
    const double party = IvbYearTotal(db(), kParty);
    clsDisplayInvBooks books;
    EXPECT_TRUE(books.DeleteVoucher(2, 1));
    // After the deletion the object holds the date of the voucher it removed.
    EXPECT_EQ(books.VchDate(), day(5));
    for (const char* table : {"Trans1", "Trans2", "Excise", "BillingDet", "VchOtherInfo", "ItemSerialDetail"})
        EXPECT_EQ(IvbRowsOf(db(), table, 1), 0) << table;
    EXPECT_EQ(IvbRowsOf(db(), "Trans3", 1, " AND RecType IN (1, 4)"), 0);
    EXPECT_EQ(IvbRowsOf(db(), "Trans3", 1, " AND RecType = 3"), 1);
    EXPECT_EQ(IvbRowsOf(db(), "DetailInfo", 1, " AND DetailType = -1"), 0);
    EXPECT_EQ(IvbRowsOf(db(), "DetailInfo", 1, " AND DetailType = 6"), 1);
    // Two account lines and one stock line of the other voucher.
    EXPECT_EQ(IvbRowsOf(db(), "Trans2", 2), 3);
    // The party's line was -1125, so taking it back raises the total by 1125.
    EXPECT_DOUBLE_EQ(IvbYearTotal(db(), kParty), party + 1125);
}

TEST_F(InvBooksTest, DeletingAReceiptTakesItsLinesAndBillByBillReferencesOnly)
{
    IvbStoredVoucher(db(), 1, 14, day(5));
    clsDisplayInvBooks books;
    EXPECT_TRUE(books.DeleteVoucher(14, 1));
    for (const char* table : {"Trans1", "Trans2"})
        EXPECT_EQ(IvbRowsOf(db(), table, 1), 0) << table;
    EXPECT_EQ(IvbRowsOf(db(), "Trans3", 1, " AND RecType = 1"), 0);
    // Unlike a purchase, a receipt leaves the references of type 4, the side tables and its text
    // line in place.
    EXPECT_EQ(IvbRowsOf(db(), "Trans3", 1, " AND RecType = 4"), 1);
    for (const char* table : {"Excise", "BillingDet", "VchOtherInfo", "ItemSerialDetail"})
        EXPECT_EQ(IvbRowsOf(db(), table, 1), 1) << table;
    EXPECT_EQ(IvbRowsOf(db(), "DetailInfo", 1, " AND DetailType = -1"), 1);
}

TEST_F(InvBooksTest, DeletionKeepsToTheFreezeDateAndTheTypesTheBooksDelete)
{
    // The freeze date itself is still open: the voucher of day 9 is refused and those of day 10
    // can go.
    ASSERT_TRUE(company->SaveDataFreezeDate(day(10)));
    IvbStoredVoucher(db(), 1, 2, day(9));
    IvbStoredVoucher(db(), 2, 2, day(10));
    IvbStoredVoucher(db(), 3, 31, day(10));
    IvbStoredVoucher(db(), 4, 34, day(10));
    clsDisplayInvBooks books;
    EXPECT_FALSE(books.DeleteVoucher(2, 1));
    EXPECT_EQ(IvbRowsOf(db(), "Trans2", 1), 3);
    EXPECT_TRUE(books.DeleteVoucher(2, 2));
    EXPECT_EQ(IvbRowsOf(db(), "Trans2", 2), 0);
    // Opening stock goes with its side rows.
    EXPECT_TRUE(books.DeleteVoucher(31, 3));
    EXPECT_EQ(IvbRowsOf(db(), "Excise", 3), 0);
    // A carrier voucher has no deletion here: refused, and said so.
    MessageScript messages;
    EXPECT_FALSE(books.DeleteVoucher(34, 4));
    EXPECT_EQ(messages.texts(), QStringList{"This voucher cannot be deleted here."});
    EXPECT_EQ(IvbRowsOf(db(), "Trans2", 4), 3);
}

TEST_F(InvBooksTest, ADeletionThatFailsHalfWayLeavesEveryRow)
{
    IvbStoredVoucher(db(), 1, 2, day(5));
    const double party = IvbYearTotal(db(), kParty);
    // The delete from this table now fails, while the statements on the other tables could
    // succeed. The rows and the balance can only stay whole if the deletion is undone as a unit.
    db().execute("DROP TABLE ItemSerialDetail");
    clsDisplayInvBooks books;
    MessageScript messages;
    EXPECT_FALSE(books.DeleteVoucher(2, 1));
    EXPECT_FALSE(messages.shown().empty());
    for (const char* table : {"Trans1", "Excise", "BillingDet", "VchOtherInfo"})
        EXPECT_EQ(IvbRowsOf(db(), table, 1), 1) << table;
    EXPECT_EQ(IvbRowsOf(db(), "Trans2", 1), 3);
    // All three record types are still there, including the two that a completed deletion removes.
    EXPECT_EQ(IvbRowsOf(db(), "Trans3", 1), 3);
    EXPECT_DOUBLE_EQ(IvbYearTotal(db(), kParty), party);
}

} // namespace
