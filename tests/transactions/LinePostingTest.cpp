/*
 * Saves vouchers through InvoiceWindow and checks the rows they leave behind: stock rows in
 * Trans2, ledger rows, and prices copied to the item master. A test fills the window's lines, sets
 * the header and saves, with save(1) for a new voucher and save(2) for one loaded before. Results
 * are read back by SQL or by a second window that loads the stored voucher, so nothing left in the
 * first window can hide a wrong row. Vouchers with a line that cannot be posted must leave no rows
 * at all.
 */
#include "InvoiceFixture.h"
#include "TestDates.h"

#include "MessageScript.h"

namespace {


class LinePostingTest : public InvoiceTest
{
protected:
    struct StockRow
    {
        int recType = 0;
        qint32 centre = 0;
        qint32 other = 0;
        double quantity = 0;
        double amount = 0;
        int direction = 0;
    };
    // Finds the stock row of one line by voucher and serial number. Record types 1 and 101 are
    // skipped, as they are not stock rows. When no row exists the zeroed StockRow comes back, so a
    // check on recType fails instead of reading past the end.
    StockRow stockRow(long code, int serial) const
    {
        StockRow row;
        auto rs = db().query("SELECT RecType, MasterCode2, CM1, Value1, Value3, I1 FROM Trans2 WHERE VchCode = ? AND "
                             "SrNumber = ? AND RecType NOT IN (1, 101)",
                             {qint64(code), serial});
        if (rs->isEOF())
            return row;
        row = StockRow{rs->Value(0).toInt(), rs->Value(1).toInt(), rs->Value(2).toInt(), rs->Value(3).toDouble(),
                       rs->Value(4).toDouble(), rs->Value(5).toInt()};
        return row;
    }
    // Saves with zero totals and returns the code the header received. The voucher number is the
    // count of stored vouchers plus one, so several saves in one test do not share a number.
    // EXPECT is used because a function that returns a value cannot hold an ASSERT.
    long save(InvoiceWindow& w, int type)
    {
        w.setHeader(type, kDate, 0, 0, QString::number(count("SELECT COUNT(*) FROM Trans1") + 1));
        EXPECT_TRUE(w.save(1));
        EXPECT_TRUE(w.linesSaved);
        return w.header.Code();
    }
};

TEST_F(LinePostingTest, StockTransferStoresEachLineAtBothCentres)
{
    InvoiceWindow w;
    w.lines = {GridLine{}, GridLine{kItem[1], 5, 20, 100}};
    w.setHeader(5, kDate, 0, 0);
    w.header.setAccountCode(kCentreA); // the issuing centre
    w.header.setMatCntCode(kCentreB);  // the receiving centre
    ASSERT_TRUE(w.save(1));
    const long code = w.header.Code();
    // The receiving centre's row keeps the line's own number and a positive quantity.
    const StockRow in = stockRow(code, 2);
    EXPECT_EQ(in.recType, 2);
    EXPECT_EQ(in.centre, kCentreB);
    EXPECT_EQ(in.other, kCentreA);
    EXPECT_DOUBLE_EQ(in.quantity, 5);
    EXPECT_DOUBLE_EQ(in.amount, 100);
    const StockRow out = stockRow(code, 1002);
    EXPECT_EQ(out.recType, 2);
    EXPECT_EQ(out.centre, kCentreA);
    EXPECT_EQ(out.other, kCentreB);
    EXPECT_DOUBLE_EQ(out.quantity, -5);
    EXPECT_DOUBLE_EQ(out.amount, -100);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Trans2 WHERE VchCode = 1"), 4);
}

TEST_F(LinePostingTest, SignsAndRecordTypesOfLines)
{
    // GridLine's values are item, quantity, price, amount, free quantity, direction and serial. In
    // a sale the free quantity leaves stock too: 3 + 1 gives -4. A direction of 0 is stored as 1.
    // Cancelling turns record type 2 into 102 but keeps the signs, types 12 and 13 store 15, and
    // direction -2 stores 5. Direction -1 turns a purchase line into an outgoing one.
    const struct
    {
        int type;
        GridLine line;
        bool cancelled;
        int recType;
        double quantity;
        int direction;
    } cases[] = {
        // Production: made goods in, materials from line 501 out; the free quantity does not count.
        {6, GridLine{kItem[0], 10, 1, 10, 3, 1, 3}, false, 2, 10, 1},
        {6, GridLine{kItem[0], 4, 1, 4, 3, 1, 502}, false, 2, -4, 1},
        // A sale line with no direction: an ordinary line going out.
        {9, GridLine{kItem[0], 3, 1, 3, 1, 0}, false, 2, -4, 1},
        {9, GridLine{kItem[0], 3, 1, 3, 1, 0}, true, 102, -4, 1},
        {12, GridLine{kItem[0], 3, 1, 3, 0, 1}, false, 15, -3, 1},
        {13, GridLine{kItem[0], 3, 1, 3, 0, 1}, false, 15, 3, 1},
        {9, GridLine{kItem[0], 3, 1, 3, 0, -2}, false, 5, -3, -2},
        {2, GridLine{kItem[0], 3, 1, 3, 0, -1}, false, 2, -3, -1},
    };
    for (const auto& c : cases) {
        InvoiceWindow w;
        w.lines = {c.line};
        w.header.setIsCancelled(c.cancelled);
        const long code = save(w, c.type);
        // A grid serial of 0 means the line is numbered by its position, which is 1 for a single
        // line.
        const int serial = c.line.serial ? c.line.serial : 1;
        const StockRow row = stockRow(code, serial);
        EXPECT_EQ(row.recType, c.recType) << "type " << c.type << " line " << serial;
        EXPECT_DOUBLE_EQ(row.quantity, c.quantity) << "type " << c.type << " line " << serial;
        // The amount takes the sign of the quantity but is not enlarged by free goods: the sale of
        // 3 with 1 free stores -4 and -3.
        EXPECT_DOUBLE_EQ(row.amount, c.quantity < 0 ? -c.line.amount : c.line.amount) << "type " << c.type;
        EXPECT_EQ(row.direction, c.direction);
    }
}

TEST_F(LinePostingTest, ItemWiseSaleCreditsTheItemsAndTheTaxOnce)
{
    company->ConfigInventory()->setSalePurchAccountOfItem(true);
    const QString P = QString::number(kParty), T = QString::number(kTaxAcc);
    // The expected texts read row number, account, amount and opposite account. In the sale the
    // party is debited 360 and the credits are 100 + 110 + 120 for the items and 30 for tax, so
    // the rows add up to zero. Tax is posted once, under the last item's number 4. The purchase
    // mirrors the signs, and type 12 posts no ledger rows.
    const struct
    {
        int type;
        QStringList expected;
    } cases[] = {
        {9,
         {"1:" + P + ":-360:0", "2:" + QString::number(kItemSales[0]) + ":100:" + P,
          "3:" + QString::number(kItemSales[1]) + ":110:" + P, "4:" + QString::number(kItemSales[2]) + ":120:" + P,
          "4:" + T + ":30:" + P}},
        {2,
         {"1:" + P + ":360:0", "2:" + QString::number(kItemPurchase[0]) + ":-100:" + P,
          "3:" + QString::number(kItemPurchase[1]) + ":-110:" + P,
          "4:" + QString::number(kItemPurchase[2]) + ":-120:" + P, "4:" + T + ":-30:" + P}},
        {12, {}},
    };
    for (const auto& c : cases) {
        InvoiceWindow w;
        w.lines = {GridLine{kItem[0], 1, 100, 100}, GridLine{kItem[1], 1, 110, 110}, GridLine{kItem[2], 1, 120, 120}};
        w.setHeader(c.type, kDate, 330, 360);
        w.header.setItemTaxAmt(30);
        ASSERT_TRUE(w.save(1));
        // Both lists are sorted because the order in which rows are read back is not what is
        // tested.
        QStringList got = rows(w.header.Code(), 1);
        got.sort();
        QStringList expected = c.expected;
        expected.sort();
        EXPECT_EQ(got, expected) << "type " << c.type;
    }
    // Only the sale touches this account, as the purchase posts to kItemPurchase. The tax account
    // gets 30 from the sale and -30 from the purchase, which leaves 0.
    EXPECT_DOUBLE_EQ(balance(kItemSales[1]), 110);
    EXPECT_DOUBLE_EQ(balance(kTaxAcc), 0);
}

TEST_F(LinePostingTest, LinesLoadBackWithTheirOptionalFieldsAndNotApplicableShade)
{
    InvoiceWindow w;
    w.lines = {GridLine{kItem[0], 2, 10, 20, 0, 1, 0, QStringLiteral("red")}, GridLine{kItem[1], 3, 10, 30, 1}};
    const long code = save(w, 9);
    // Neither line names a shade or size, yet both rows must hold 521 and 524, not 0.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Trans2 WHERE CM6 = 521 AND CM7 = 524"), 2);

    InvoiceWindow r;
    // Load1 finds the voucher by type and code, so both are set before it runs.
    r.header.setVchType(9);
    r.header.setCode(code);
    r.header.Load1();
    ASSERT_EQ(r.loadedLines.size(), 2u);
    EXPECT_EQ(r.loadedLines[0].item, kItem[0]);
    EXPECT_EQ(r.loadedLines[0].opField1, "red");
    // The second line must not inherit "red" from the line loaded just before it.
    EXPECT_EQ(r.loadedLines[1].opField1, "");
    EXPECT_DOUBLE_EQ(r.loadedLines[1].quantity, 3);
    EXPECT_DOUBLE_EQ(r.loadedLines[1].freeQuantity, 1);
    EXPECT_EQ(r.loadedLines[1].serial, 2);
    // After loading, the detail object still holds the last line read, here the second one.
    EXPECT_EQ(r.detail.ItemName(), "Item 1");
    EXPECT_EQ(r.detail.ItemUnitCode(), kUnit);
    EXPECT_DOUBLE_EQ(r.detail.RateFactor(), 1);
}

// A line stored without a unit it can find (none, or one deleted since) still loads, in its
// item's own unit, and a save of the voucher as loaded keeps every line.
TEST_F(LinePostingTest, ALineWhoseUnitIsNotFoundLoadsInItsItemsUnitAndIsKept)
{
    InvoiceWindow w;
    w.lines = {GridLine{kItem[0], 2, 10, 20}, GridLine{kItem[1], 3, 10, 30}, GridLine{kItem[2], 1, 5, 5}};
    const long code = save(w, 9);
    const QString unitName = db().scalar("SELECT Name FROM Master WHERE Code = ?", {kUnit}).toString();
    // An empty name here would let the comparison in the loop pass for a line loaded without a
    // unit name.
    ASSERT_FALSE(unitName.isEmpty());
    db().execute("UPDATE Trans2 SET CM2 = 0 WHERE VchCode = ? AND RecType = 2 AND SrNumber = 2", {qint64(code)});
    db().execute("UPDATE Trans2 SET CM2 = 99999 WHERE VchCode = ? AND RecType = 2 AND SrNumber = 3", {qint64(code)});

    InvoiceWindow r;
    r.header.setVchType(9);
    r.header.setCode(code);
    ASSERT_TRUE(r.header.Load1());
    ASSERT_EQ(r.loadedLines.size(), 3u);
    for (const GridLine& line : r.loadedLines) {
        EXPECT_EQ(line.unit, kUnit) << line.serial;
        EXPECT_EQ(line.unitName, unitName) << line.serial;
    }
    EXPECT_DOUBLE_EQ(r.loadedLines[1].quantity, 3);
    // The loaded lines are saved again untouched, as when a user opens and saves a voucher. All
    // three rows must then hold kUnit, so the unit filled in at loading is also written back.
    r.lines = r.loadedLines;
    r.setHeader(9, kDate, 0, 0);
    ASSERT_TRUE(r.save(2));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Trans2 WHERE VchCode = %1 AND RecType = 2 AND CM2 = %2")
                        .arg(code)
                        .arg(kUnit)),
              3);
}

TEST_F(LinePostingTest, ALineTheWindowCouldNotFillStopsTheWholeVoucher)
{
    for (const bool throws : {false, true}) {
        InvoiceWindow w;
        w.lines = {GridLine{kItem[0], 1, 10, 10}, GridLine{kItem[1], 1, 10, 10}, GridLine{kItem[2], 1, 10, 10}};
        (throws ? w.throwAtLine : w.unfilledLine) = 2;
        w.setHeader(9, kDate, 30, 30);
        MessageScript script;
        EXPECT_FALSE(w.save(1));
        EXPECT_FALSE(script.shown().empty());
        EXPECT_EQ(count("SELECT COUNT(*) FROM Trans2"), 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM Trans1"), 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM Trans21 WHERE D14 <> 0"), 0);
        // The header must not keep a code for a voucher that was not stored.
        EXPECT_EQ(w.header.Code(), 0);
    }
}

TEST_F(LinePostingTest, PricesCopiedToTheItemWhenTheSettingsAsk)
{
    company->ConfigInventory()->setUpdateSalesPrice(true);
    company->ConfigInventory()->setUpdateMRPMaster(true);
    InvoiceWindow w;
    GridLine line{kItem[0], 1, 55, 55};
    w.lines = {line};
    w.detail.setMRP(0);
    // The existing handler is copied into inner before the assignment replaces it. It runs first
    // and fills the line, and only then is the MRP set, so filling the line cannot overwrite the
    // 70.
    w.detail.Events().ControlToClass = [&, inner = w.detail.Events().ControlToClass](bool& last) {
        inner(last);
        w.detail.setMRP(70);
    };
    save(w, 9);
    EXPECT_DOUBLE_EQ(db().scalar("SELECT D3 FROM Master WHERE Code = ?", {kItem[0]}).toDouble(), 55);
    EXPECT_DOUBLE_EQ(db().scalar("SELECT D5 FROM Master WHERE Code = ?", {kItem[0]}).toDouble(), 70);
    // A sale copies its price of 55 to D3 only; the purchase price D4 must stay empty, whether
    // that is stored as null or 0.
    EXPECT_TRUE(db().scalar("SELECT D4 FROM Master WHERE Code = ?", {kItem[0]}).isNull()
                || db().scalar("SELECT D4 FROM Master WHERE Code = ?", {kItem[0]}).toDouble() == 0);
}

} // namespace

namespace {

TEST_F(LinePostingTest, PaymentDueDateClearedAndBatchDetailOfAShadeMaster)
{
    InvoiceWindow w;
    w.lines = {GridLine{}};
    w.header.setPaymentDueDate(QStringLiteral("15/08/2007"));
    const long code = save(w, 9);
    // The date has to be there first, or finding null after the update would prove nothing.
    ASSERT_FALSE(db().scalar("SELECT RefDate FROM Trans1 WHERE VchCode = ?", {qint64(code)}).isNull());
    EXPECT_TRUE(w.detail.UpdatePaymentDueDate(code));
    EXPECT_TRUE(db().scalar("SELECT RefDate FROM Trans1 WHERE VchCode = ?", {qint64(code)}).isNull());

    // Lot 7 has two readable dates. Lot 8 has a word for the first and 31 April, a day that does
    // not exist, for the second. B-2 has no first date but a good second one.
    db().execute("INSERT INTO Master (Code, MasterType, Name, S1, S2, D1) VALUES (9101, 52, 'Lot 7', '01/04/2007', "
                 "'31/03/2009', 99)");
    db().execute("INSERT INTO Master (Code, MasterType, Name, S1, S2, D1) VALUES (9102, 52, 'Lot 8', 'Diwali', "
                 "'31/04/2009', 5)");
    db().execute("INSERT INTO Master (Code, MasterType, Name, S1, S2, D1) VALUES (9103, 52, 'B-2', '', "
                 "'31/03/2009', 12)");
    int raised = 0;
    long batch = 0;
    QString name;
    double mrp = 0;
    QDate made, expires;
    w.detail.Events().LoadBatchDetail = [&](long& c, QString& n, QDate& mfg, QDate& exp, double& m) {
        ++raised;
        batch = c;
        name = n;
        mrp = m;
        made = mfg;
        expires = exp;
    };
    // With code 0 the batch is found by its name; Lot 8 further down is asked for by code.
    w.detail.LoadBatchDetail(0, QStringLiteral("Lot 7"));
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(batch, 9101);
    EXPECT_EQ(name, "Lot 7");
    EXPECT_DOUBLE_EQ(mrp, 99);
    EXPECT_EQ(made, QDate(2007, 4, 1));
    EXPECT_EQ(expires, QDate(2009, 3, 31));
    // A batch without a date is told with no date, and no failure.
    {
        MessageScript s;
        w.detail.LoadBatchDetail(0, QStringLiteral("B-2"));
        EXPECT_TRUE(s.texts().isEmpty()) << s.texts().join('|').toStdString();
    }
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(batch, 9103);
    // The variable still held Lot 7's date, so an invalid one shows that the callback passed on
    // the missing date.
    EXPECT_FALSE(made.isValid());
    EXPECT_EQ(expires, QDate(2009, 3, 31));
    // A batch whose dates cannot be read raises nothing.
    {
        MessageScript s;
        w.detail.LoadBatchDetail(9102, QString());
    }
    // The count stays at 2: an unreadable date stops the callback, unlike a missing one.
    EXPECT_EQ(raised, 2);
}

} // namespace

namespace {

TEST_F(LinePostingTest, LedgerRowNumbersGoBeyondAByte)
{
    company->ConfigInventory()->setSalePurchAccountOfItem(true);
    InvoiceWindow w;
    // Serial 300 does not fit in a byte, where it would wrap to 44. The item's ledger row is
    // numbered one above its line, 301, and shares that number with the tax; the sundry follows at
    // 302. The party owes 40 + 4 + 9 = 53.
    w.lines = {GridLine{kItem[0], 1, 40, 40, 0, 1, 300}};
    w.sundries = {GridSundry{kFreight, QStringLiteral("A"), 9}};
    w.sundryBase = 301;
    w.setHeader(9, kDate, 40, 53);
    w.header.setItemTaxAmt(4);
    ASSERT_TRUE(w.save(1));
    ASSERT_TRUE(w.sundriesSaved);
    const QString P = QString::number(kParty);
    QStringList got = rows(w.header.Code(), 1);
    got.sort();
    QStringList expected{"1:" + P + ":-53:0", "301:" + QString::number(kItemSales[0]) + ":40:" + P,
                         "301:" + QString::number(kTaxAcc) + ":4:" + P, "302:" + QString::number(kFreightAcc) + ":9:" + P};
    expected.sort();
    EXPECT_EQ(got, expected);
}

} // namespace

// A line whose item code is no item of the masters (a party's, a code no master has) refuses the
// voucher whole, told by its line's number, whatever the window gave: nothing is stored.
TEST_F(LinePostingTest, ALineOfNoItemMasterRefusesTheVoucher)
{
    // kParty exists as a master but is not an item, while 9999 is no master at all; both must be
    // refused in the same way.
    for (const qint32 item : {kParty, 9999}) {
        SCOPED_TRACE(item);
        MessageScript script({0});
        InvoiceWindow w;
        w.lines = {GridLine{}, GridLine{item, 11, 10, 110}};
        w.setHeader(9, kDate, 0, 0);
        EXPECT_FALSE(w.save(1));
        EXPECT_EQ(count("SELECT COUNT(*) FROM Trans1"), 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM Trans2"), 0);
        EXPECT_EQ(script.texts(),
                  QStringList{"Item line 2 could not be saved: its item is none of the masters.\r\nNothing of the voucher was saved."});
    }
}
