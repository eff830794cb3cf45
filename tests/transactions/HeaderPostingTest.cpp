/*
 * Saves invoices through the header class and compares the rows they leave in the ledger, Trans1,
 * Excise and the remembered entries. InvoiceWindow plays the entry window, and the vouchers have
 * no item lines, so the ledger rows come from the header alone. The remaining tests load a voucher
 * back, try a code that does not exist and cancel a save from an event. Rows are compared as texts
 * of serial number, account, amount and contra account, so a wrong sign or a shifted serial number
 * shows at once.
 */
#include "InvoiceFixture.h"
#include "TestDates.h"

#include "MessageScript.h"

namespace {


TEST(AutoVchNoTest, ReadsTheNumberOfAVoucherNumber)
{
    // Text before the digits is skipped, and so is text after them. Spaces inside a number are
    // dropped, so " 4 2" gives 42. A minus counts only when it opens the text: "-5" is -5 but
    // "R-7" is 7. "A 0/B 3" gives 3, so a first number of 0 does not end the search.
    const struct
    {
        const char* text;
        qint32 number;
    } cases[] = {{"125", 125}, {"12/A", 12}, {"A/12", 12}, {"ABC", 0}, {"INV-0012", 12},
                 {"R-7", 7},   {"", 0},      {" 4 2", 42}, {"-5", -5}, {"A 0/B 3", 3}};
    for (const auto& c : cases)
        EXPECT_EQ(clsTransInvoiceMaster::AutoVchNo(QString::fromLatin1(c.text)), c.number) << c.text;
}

class HeaderPostingTest : public InvoiceTest
{
protected:
    // A sale (or another type) of amount 100, tax 18, bill 118 without lines.
    long post(int type, double tax, int payMode, long saleAccount, bool itemWise = false)
    {
        // Set on each call, both on and off, because the setting stays with the company and would
        // carry over from the case before.
        company->ConfigInventory()->setSalePurchAccountOfItem(itemWise);
        InvoiceWindow w;
        // The number is one more than the vouchers stored, so no two cases share one.
        w.setHeader(type, kDate, 100, 100 + tax, QString::number(count("SELECT COUNT(*) FROM Trans1") + 1));
        w.header.setItemTaxAmt(tax);
        w.header.setPayMode(payMode);
        w.header.setSalePurcAccountCode(saleAccount);
        EXPECT_TRUE(w.save(1));
        return w.header.Code();
    }
};

TEST_F(HeaderPostingTest, LedgerRowsOfTheHeaderByVoucherType)
{
    const QString P = QString::number(kParty), S = QString::number(kSalesAcc), T = QString::number(kTaxAcc);
    // The amounts of a case without item-wise accounts add up to zero: -118 + 100 + 18, and -118 +
    // 118 for the cash pair. Purchases (type 2) and sales returns (type 3) turn the signs round.
    // Pay mode 1 adds the cash pair to a sale of type 9 but not to the purchase.
    const struct
    {
        int type;
        double tax;
        int payMode;
        long saleAccount;
        bool itemWise;
        QStringList expected;
    } cases[] = {
        // A cash sale with tax: the party, the sale, the tax, and the cash settling the party.
        {9, 18, 1, kSalesAcc, false,
         {"1:" + P + ":-118:" + S, "2:" + S + ":100:" + P, "3:" + T + ":18:" + P, "4:" + P + ":118:56",
          "5:56:-118:" + P}},
        // Without tax the later rows keep their numbers.
        {9, 0, 1, kSalesAcc, false, {"1:" + P + ":-100:" + S, "2:" + S + ":100:" + P, "4:" + P + ":100:56", "5:56:-100:" + P}},
        // No sale account: the default sales account; a purchase the default purchase account.
        {9, 0, 0, 0, false, {"1:" + P + ":-100:82", "2:82:100:" + P}},
        {2, 18, 1, 0, false, {"1:" + P + ":118:78", "2:78:-100:" + P, "3:" + T + ":-18:" + P}},
        {3, 0, 0, kSalesAcc, false, {"1:" + P + ":100:" + S, "2:" + S + ":-100:" + P}},
        {10, 18, 0, 0, false, {"1:" + P + ":-118:78", "2:78:100:" + P, "3:" + T + ":18:" + P}},
        // Item-wise accounts: the party row alone, its contra the voucher's own account.
        {9, 18, 1, 0, true, {"1:" + P + ":-118:0"}},
        {9, 18, 1, kSalesAcc, true, {"1:" + P + ":-118:" + S}},
        // Orders and transfers post nothing.
        {12, 18, 1, 0, false, {}},
    };
    for (const auto& c : cases) {
        const long code = post(c.type, c.tax, c.payMode, c.saleAccount, c.itemWise);
        EXPECT_EQ(rows(code, 1), c.expected) << "type " << c.type << " tax " << c.tax << " item-wise " << c.itemWise;
    }
}

TEST_F(HeaderPostingTest, TheHeaderRowAndTheRememberedEntries)
{
    InvoiceWindow w;
    w.setHeader(9, kDate, 100, 118, QStringLiteral("INV-0012"));
    // The apostrophes and the semicolon must reach the table unchanged, which they would not if
    // the text were pasted into the SQL.
    w.header.setNarration(QStringLiteral("Ram's order; 'quoted'"));
    w.header.setPaymentDueDate(QStringLiteral("31/07/2007"));
    w.header.setBillTypeCode(0);
    ASSERT_TRUE(w.save(1));
    const long code = w.header.Code();
    EXPECT_EQ(code, 1);
    auto rs = db().query("SELECT VchNo, AutoVchNo, Narration1, RefDate, Stamp, CreatedBy, D101, D102 FROM Trans1 "
                         "WHERE VchCode = ?",
                         {qint64(code)});
    ASSERT_FALSE(rs->isEOF());
    EXPECT_EQ(rs->Value(0).toString(), "INV-0012");
    EXPECT_EQ(rs->Value(1).toInt(), 12);
    EXPECT_EQ(rs->Value(2).toString(), "Ram's order; 'quoted'");
    // The due date is given as day/month/year text and stored in RefDate as a date.
    EXPECT_EQ(rs->Value(3).toDate(), QDate(2007, 7, 31));
    EXPECT_EQ(rs->Value(4).toInt(), 1);
    EXPECT_EQ(rs->Value(5).toString(), "Asha");
    EXPECT_EQ(db().scalar("SELECT CONFIG_VALUE FROM ENTRY_CONFIG WHERE CONFIG_TYPE = 'LastEntry' AND CONFIG_ON = 'Sale'")
                  .toString(),
              "10/07/2007");
    EXPECT_EQ(hub().GetEntryConfig("LastNarration", "Sale"), "Ram's order; 'quoted'");
    EXPECT_EQ(hub().GetEntryConfig("LastInvoice", ""), "9");

    // A second save of the same record modifies: Stamp + 1, the creator kept.
    company->UserMaster().setName1(QStringLiteral("Ravi"));
    // A due date that cannot be read does not stop the save; RefDate becomes Null and the old date
    // goes.
    w.header.setPaymentDueDate(QStringLiteral("not a date"));
    w.header.setBillAmount(120);
    // The first save turned the record from adding to modifying by itself. That is why Save is
    // called directly here, without setting the mode again.
    EXPECT_EQ(w.header.OperationMode(), 2);
    ASSERT_TRUE(w.header.Save());
    EXPECT_EQ(count("SELECT COUNT(*) FROM Trans1"), 1);
    rs = db().query("SELECT Stamp, CreatedBy, ModifiedBy, RefDate, D102 FROM Trans1 WHERE VchCode = ?", {qint64(code)});
    EXPECT_EQ(rs->Value(0).toInt(), 2);
    EXPECT_EQ(rs->Value(1).toString(), "Asha");
    EXPECT_EQ(rs->Value(2).toString(), "Ravi");
    EXPECT_TRUE(rs->Value(3).isNull());
    EXPECT_EQ(rs->Value(4).toDouble(), 120);
    EXPECT_EQ(rows(code, 1).first(), QStringLiteral("1:%1:-120:82").arg(kParty));
    // The first posting must be taken back before the new one counts: without that the balance
    // would be -238, from -118 and -120.
    EXPECT_DOUBLE_EQ(balance(kParty), -120);
}

TEST_F(HeaderPostingTest, ExciseRowOfAPurchaseReturnIsNegative)
{
    // A purchase return takes back a credit the register holds: a purchase gives it first.
    for (int type : {2, 10, 9}) {
        // The order 2, 10, 9 matters: the purchase puts 16 and 2 into the register, and the return
        // then takes them out. The purchase's own row is only checked to exist.
        InvoiceWindow w;
        w.setHeader(type, kDate, 100, 100);
        w.header.setExciseApplicable(true);
        w.header.setExciseType(3);
        w.header.setExcisableAmount(16);
        w.header.setExcisableAmount1(2);
        w.header.setExciseDocName(QStringLiteral("CENVAT"));
        ASSERT_TRUE(w.save(1));
        auto rs = db().query("SELECT RecType, SrNumber, ValueType, Value1, Value2, DocName FROM Excise WHERE VchCode = ?",
                             {qint64(w.header.Code())});
        ASSERT_FALSE(rs->isEOF());
        if (type == 2)
            continue;
        // For the return 16 is stored as -16 and 2 as -2, and its serial number and value type are
        // 2 where the sale has 1.
        const double sign = type == 10 ? -1 : 1;
        EXPECT_EQ(rs->Value(0).toInt(), 3);
        EXPECT_EQ(rs->Value(1).toInt(), type == 10 ? 2 : 1);
        EXPECT_EQ(rs->Value(2).toInt(), type == 10 ? 2 : 1);
        EXPECT_DOUBLE_EQ(rs->Value(3).toDouble(), sign * 16);
        EXPECT_DOUBLE_EQ(rs->Value(4).toDouble(), sign * 2);
        EXPECT_EQ(rs->Value(5).toString(), "CENVAT");
    }
}

TEST_F(HeaderPostingTest, LoadFillsTheHeaderAndAMissingVoucherLeavesNothing)
{
    InvoiceWindow w;
    w.setHeader(9, kDate, 100, 118, QStringLiteral("7"));
    w.header.setNarration(QStringLiteral("n"));
    w.header.setIsCancelled(true);
    ASSERT_TRUE(w.save(1));

    InvoiceWindow r;
    int shown = 0, loaded = 0;
    r.header.Events().ClassToControl = [&] { ++shown; };
    r.header.Events().Loaded = [&] { ++loaded; };
    r.header.setVchType(9);
    r.header.setCode(w.header.Code());
    EXPECT_TRUE(r.header.Load1());
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(r.header.VchNumber(), "7");
    EXPECT_EQ(r.header.VchDate(), kDate);
    // Only codes are set on a voucher; the names of account, series and centre are looked up while
    // loading.
    EXPECT_EQ(r.header.AccountName(), "Ram Lal");
    EXPECT_EQ(r.header.SeriesName(), "Main");
    EXPECT_EQ(r.header.MatCntName(), "Centre A");
    EXPECT_DOUBLE_EQ(r.header.BillAmount(), 118);
    EXPECT_TRUE(r.header.IsCancelled());
    EXPECT_TRUE(r.header.PaymentDueDate().isEmpty());

    r.header.setCode(99);
    EXPECT_FALSE(r.header.Load1());
    EXPECT_EQ(shown, 1);
    // Loaded is raised even when no voucher is found, while ClassToControl is not. A handler of
    // Loaded therefore cannot take it as a sign that there is something to show.
    EXPECT_EQ(loaded, 2);
    // The fields of voucher 7 must be gone, or a failed load would leave the earlier voucher
    // standing under code 99.
    EXPECT_TRUE(r.header.VchNumber().isEmpty());
    EXPECT_FALSE(r.header.IsCancelled());
}

TEST_F(HeaderPostingTest, ValidateControlCancelWritesNothing)
{
    InvoiceWindow w;
    w.setHeader(9, kDate, 100, 100);
    bool toClass = false;
    w.header.Events().ValidateControl = [](bool& Cancel) { Cancel = true; };
    w.header.Events().ControlToClass = [&](bool&) { toClass = true; };
    EXPECT_FALSE(w.save(1));
    // The cancel comes before the window's values are copied into the record, so neither the
    // record nor the table is touched.
    EXPECT_FALSE(toClass);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Trans1"), 0);
}

} // namespace
