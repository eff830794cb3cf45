// The excise registers of a dealer who makes goods, kept from his invoices: the MODVAT credit of
// purchases and sales returns goes into the register named, a purchase return takes it back, a
// sale's duty stands in the excise duty account; adjustments may not take RG 23A-II or
// RG 23C-II below nil.
#include "InvoiceFixture.h"

#include "MessageScript.h"
#include "clsConfigFeature.h"
#include "clsTransExiseDetail.h"

namespace {

using Adj = clsTransExiseDetail::Adjustment;

const QDate kMay10(2007, 5, 10);
const QDate kMay11(2007, 5, 11);
const QDate kMay12(2007, 5, 12);
const QDate kMay13(2007, 5, 13);
const QDate kMay14(2007, 5, 14);
const QDate kMay15(2007, 5, 15);
const QDate kMay16(2007, 5, 16);

// The figures, worked by hand (BED | AED):
//   10-05 Purchase P-1, RG 23A-II, MODVAT Yes   credit 13,200.00 |  264.00
//   11-05 Purchase P-2, RG 23C-II, MODVAT Yes   credit  2,000.00 |    0.00
//   12-05 Sales return R-1, RG 23A-II            credit    800.00 |    0.00
//   13-05 Purchase return D-1, RG 23A-II         debit   1,320.00 |   26.40
//   14-05 Sale S-1 (duty 16 % and 2 % of 1,00,000.00)  16,000.00 |  320.00, in no credit register
// RG 23A-II as on 15-05: BED 13,200.00 + 800.00 - 1,320.00 = 12,680.00; AED 264.00 - 26.40 =
// 237.60. RG 23C-II: 2,000.00. PLA: nil.
class ExciseRegisterEntryTest : public InvoiceTest
{
protected:
    void SetUp() override
    {
        InvoiceTest::SetUp();
        company->ConfigGenral()->setEnableExcise(true);
    }
    long invoice(int type, const QDate& date, const char* number, const char* registerName, double bed, double aed,
                 double bedRate = 0, double aedRate = 0)
    {
        InvoiceWindow w;
        w.setHeader(type, date, 100000, 100000 + bed + aed, QString::fromLatin1(number));
        w.header.setExciseApplicable(true);
        w.header.setExciseType(type == 9 ? 4 : type == 2 ? 3 : 2);
        w.header.setExciseDocName(type == 9 ? QStringLiteral("SALES INVOICE") : QStringLiteral("PURCHASE BILL"));
        w.header.setExciseValue(100000);
        w.header.setExciseRate(bedRate);
        w.header.setExciseRate1(aedRate);
        w.header.setExcisableAmount(bed);
        w.header.setExcisableAmount1(aed);
        w.header.setExciseRegisterName(QString::fromLatin1(registerName));
        EXPECT_TRUE(w.save(1));
        return w.header.Code();
    }
    // A register's balances as on a date: "BED|AED|BED adjusted|AED adjusted".
    QString balance(const char* name, const QDate& date)
    {
        clsTransExiseDetail r;
        EXPECT_TRUE(r.LoadBalanceDetail(date, QString::fromLatin1(name)));
        return QStringLiteral("%1|%2|%3|%4")
            .arg(r.BEDRate(), 0, 'f', 2)
            .arg(r.AEDRate(), 0, 'f', 2)
            .arg(r.BEDAmountDebit(), 0, 'f', 2)
            .arg(r.AEDAmountDebit(), 0, 'f', 2);
    }
    // A voucher's register entries: "type|register|document|number|BED cr|AED cr|BED dr|AED dr|modvat|exise".
    QStringList entries(long code) const
    {
        QStringList rows;
        const auto rs = db().query(
            "SELECT EXISE_DETAIL_VOUCHER_TYPE, EXISE_DETAIL_REGISTER_CODE, EXISE_DETAIL_DOCUMENT_NAME, "
            "EXISE_DETAIL_VOUCHER_NUMBER, EXISE_DETAIL_BED_AMOUNT_CREDIT, EXISE_DETAIL_AED_AMOUNT_CREDIT, "
            "EXISE_DETAIL_BED_AMOUNT_DEBIT, EXISE_DETAIL_AED_AMOUNT_DEBIT, EXISE_DETAIL_APPLY_MODVAT, "
            "EXISE_DETAIL_APPLY_EXISE FROM EXISE_DETAIL WHERE EXISE_DETAIL_TRANS_CODE = ? ORDER BY EXISE_DETAIL_CODE",
            {qint64(code)});
        for (; !rs->isEOF(); rs->MoveNext()) {
            QStringList cells;
            for (int i = 0; i < 10; ++i)
                cells << (i >= 4 && i < 8 ? QString::number(rs->Value(i).toDouble(), 'f', 2) : rs->Value(i).toString());
            rows << cells.join('|');
        }
        return rows;
    }
    void theDay()
    {
        purchase1 = invoice(2, kMay10, "P-1", "RG 23A - II (BED)", 13200, 264);
        purchase2 = invoice(2, kMay11, "P-2", "RG 23C - II", 2000, 0);
        invoice(3, kMay12, "R-1", "RG 23A - II (BED)", 800, 0);
        invoice(10, kMay13, "D-1", "RG 23A - II (BED)", 1320, 26.40);
        sale = invoice(9, kMay14, "S-1", "", 16000, 320, 16, 2);
    }
    long purchase1 = 0, purchase2 = 0, sale = 0;
};

TEST_F(ExciseRegisterEntryTest, EveryExciseInvoiceReachesItsRegisterToThePaisa)
{
    theDay();
    EXPECT_EQ(entries(purchase1), QStringList{"Purc|2|PURCHASE BILL|P-1|13200.00|264.00|0.00|0.00|Yes|"});
    EXPECT_EQ(entries(purchase2), QStringList{"Purc|3|PURCHASE BILL|P-2|2000.00|0.00|0.00|0.00|Yes|"});
    EXPECT_EQ(entries(sale), QStringList{"Sale|0|SALES INVOICE|S-1|16000.00|320.00|0.00|0.00||Yes"});
    EXPECT_EQ(count("SELECT COUNT(*) FROM EXISE_DETAIL WHERE EXISE_DETAIL_VOUCHER_TYPE = 'PrRt' AND "
                    "EXISE_DETAIL_BED_AMOUNT_DEBIT = 1320 AND EXISE_DETAIL_AED_AMOUNT_DEBIT = 26.4 AND "
                    "EXISE_DETAIL_BED_AMOUNT_CREDIT = 0"),
              1);
    EXPECT_EQ(balance("RG 23A - II (BED)", kMay15), "12680.00|237.60|0.00|0.00");
    EXPECT_EQ(balance("RG 23C - II", kMay15), "2000.00|0.00|0.00|0.00");
    // The sale's duty is no credit of any register.
    EXPECT_EQ(balance("PLA", kMay15), "0.00|0.00|0.00|0.00");
    // Before the purchase return: 13,200.00 + 800.00.
    EXPECT_EQ(balance("RG 23A - II (BED)", kMay12), "14000.00|264.00|0.00|0.00");
}

TEST_F(ExciseRegisterEntryTest, AModifiedOrDeletedInvoiceTakesItsRegisterEntryWithIt)
{
    theDay();
    const long adjusted = 0;
    clsTransExiseDetail r;
    ASSERT_TRUE(r.SaveAdjustment(kMay15, {Adj{"RG 23A - II (BED)", 400, 0}}));
    {
        // P-1 corrected to 13,000.00 | 260.00: one entry, rewritten.
        InvoiceWindow w;
        w.header.setVchType(2);
        w.header.setCode(purchase1);
        ASSERT_TRUE(w.header.Load1());
        EXPECT_EQ(w.header.ExciseRegisterName(), "RG 23A - II (BED)");
        w.header.setExcisableAmount(13000);
        w.header.setExcisableAmount1(260);
        ASSERT_TRUE(w.save(2));
    }
    EXPECT_EQ(entries(purchase1), QStringList{"Purc|2|PURCHASE BILL|P-1|13000.00|260.00|0.00|0.00|Yes|"});
    // 13,000.00 + 800.00 - 1,320.00 = 12,480.00; 260.00 - 26.40 = 233.60.
    EXPECT_EQ(balance("RG 23A - II (BED)", kMay15), "12480.00|233.60|400.00|0.00");
    {
        // P-2 deleted: its credit goes, the adjustment of the date stays.
        InvoiceWindow w;
        w.header.setVchType(2);
        w.header.setCode(purchase2);
        ASSERT_TRUE(w.header.Load1());
        MessageScript s;
        ASSERT_TRUE(w.header.Delete());
    }
    EXPECT_TRUE(entries(purchase2).isEmpty());
    EXPECT_EQ(entries(adjusted).size(), 1);
    EXPECT_EQ(balance("RG 23C - II", kMay15), "0.00|0.00|0.00|0.00");
    EXPECT_EQ(balance("RG 23A - II (BED)", kMay15), "12480.00|233.60|400.00|0.00");
}

TEST_F(ExciseRegisterEntryTest, AnAdjustmentBelowNilIsRefusedNamingTheRegisterAndItsBalance)
{
    theDay();
    const struct
    {
        QDate date;
        std::vector<Adj> amounts;
        const char* refusal; // empty: saved
    } cases[] = {
        // The tester's 5,000.00 against a nil balance: RG 23C-II before its first credit.
        {kMay10, {Adj{"RG 23C - II", 5000, 0}},
         "The balance of RG 23C - II on 10-05-2007 is 0.00: an adjustment of 5000.00 would leave it at -5000.00."},
        {kMay15, {Adj{"RG 23C - II", 2000.01, 0}},
         "The balance of RG 23C - II on 15-05-2007 is 2000.00: an adjustment of 2000.01 would leave it at -0.01."},
        {kMay15, {Adj{"RG 23A - II (BED)", 12680.01, 0}},
         "The balance of RG 23A - II (BED) on 15-05-2007 is 12680.00: an adjustment of 12680.01 would leave it at -0.01."},
        {kMay15, {Adj{"RG 23A - II (BED)", 0, 237.61}},
         "The balance of RG 23A - II (AED) on 15-05-2007 is 237.60: an adjustment of 237.61 would leave it at -0.01."},
        // The whole of each balance may be adjusted, and the PLA, which nothing credits, be used.
        {kMay15, {Adj{"PLA", 3320, 0}, Adj{"RG 23C - II", 1900, 0}, Adj{"RG 23A - II (BED)", 12680, 237.60}}, ""},
        // A day later RG 23C-II has 100.00 left.
        {kMay16, {Adj{"RG 23C - II", 100.01, 0}},
         "The balance of RG 23C - II on 16-05-2007 is 100.00: an adjustment of 100.01 would leave it at -0.01."},
        {kMay16, {Adj{"RG 23C - II", 100, 0}}, ""},
        // Raised on an earlier date, an adjustment may not leave a later day below nil: on 16-05
        // 2,000.00 - 1,950.00 - 100.00.
        {kMay15, {Adj{"PLA", 3320, 0}, Adj{"RG 23C - II", 1950, 0}, Adj{"RG 23A - II (BED)", 12680, 237.60}},
         "The balance of RG 23C - II on 16-05-2007 is 0.00: an adjustment of 1950.00 would leave it at -50.00."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refusal);
        const qint64 before = count("SELECT COUNT(*) FROM EXISE_DETAIL");
        clsTransExiseDetail r;
        MessageScript s;
        EXPECT_EQ(r.SaveAdjustment(c.date, c.amounts), !*c.refusal);
        EXPECT_EQ(r.RefusedText(), QString::fromLatin1(c.refusal));
        EXPECT_TRUE(s.texts().isEmpty()) << s.texts().join('|').toStdString();
        if (*c.refusal) {
            EXPECT_EQ(count("SELECT COUNT(*) FROM EXISE_DETAIL"), before);
        }
    }
    EXPECT_EQ(balance("RG 23A - II (BED)", kMay16), "0.00|0.00|0.00|0.00");
    EXPECT_EQ(balance("RG 23C - II", kMay16), "100.00|0.00|100.00|0.00");
    EXPECT_EQ(balance("PLA", kMay16), "-3320.00|0.00|0.00|0.00");
}

// What an invoice takes from a credit register is held to the same rule as an adjustment: a
// purchase return, a purchase modified down or a purchase deleted may not leave RG 23A-II or
// RG 23C-II below nil on any day; the voucher is then kept as it was and nothing is written.
// The PLA may go below nil.
TEST_F(ExciseRegisterEntryTest, AnInvoiceThatWouldLeaveACreditRegisterBelowNilIsRefused)
{
    theDay();
    clsTransExiseDetail adjustment;
    // The whole of both credit registers adjusted on 15-05.
    ASSERT_TRUE(adjustment.SaveAdjustment(
        kMay15, {Adj{"RG 23A - II (BED)", 12680, 237.60}, Adj{"RG 23C - II", 2000, 0}}));
    const auto modify = [&](long code, double bed, double aed) {
        InvoiceWindow w;
        w.header.setVchType(2);
        w.header.setCode(code);
        EXPECT_TRUE(w.header.Load1());
        w.header.setExcisableAmount(bed);
        w.header.setExcisableAmount1(aed);
        return w.save(2);
    };
    const auto remove = [&](long code) {
        InvoiceWindow w;
        w.header.setVchType(2);
        w.header.setCode(code);
        EXPECT_TRUE(w.header.Load1());
        return w.header.Delete();
    };
    int returns = 1;
    const auto purchaseReturn = [&](const char* registerName, double bed) {
        InvoiceWindow w;
        w.setHeader(10, kMay16, 100000, 100000 + bed, QStringLiteral("D-%1").arg(++returns));
        w.header.setExciseApplicable(true);
        w.header.setExciseType(2);
        w.header.setExciseDocName(QStringLiteral("PURCHASE BILL"));
        w.header.setExcisableAmount(bed);
        w.header.setExciseRegisterName(QString::fromLatin1(registerName));
        return w.save(1);
    };
    const struct
    {
        const char* what;
        std::function<bool()> change;
        const char* refusal; // empty: saved
    } cases[] = {
        {"a purchase return of a paisa after the adjustment", [&] { return purchaseReturn("RG 23A - II (BED)", 0.01); },
         "The balance of RG 23A - II (BED) on 16-05-2007 is 0.00: this voucher would leave it at -0.01."},
        {"P-1 modified down by 200.00", [&] { return modify(purchase1, 13000, 264); },
         "The balance of RG 23A - II (BED) on 15-05-2007 is 0.00: this voucher would leave it at -200.00."},
        {"P-1 modified down in its AED only", [&] { return modify(purchase1, 13200, 263.99); },
         "The balance of RG 23A - II (AED) on 15-05-2007 is 0.00: this voucher would leave it at -0.01."},
        {"P-1 deleted", [&] { return remove(purchase1); },
         "The balance of RG 23A - II (BED) on 15-05-2007 is 0.00: this voucher would leave it at -13200.00."},
        {"P-2 deleted", [&] { return remove(purchase2); },
         "The balance of RG 23C - II on 15-05-2007 is 0.00: this voucher would leave it at -2000.00."},
        // Modified up, a purchase gives the register more; the PLA may be taken below nil.
        {"P-1 modified up", [&] { return modify(purchase1, 13300, 264); }, ""},
        {"a purchase return out of the PLA", [&] { return purchaseReturn("PLA", 500); }, ""},
        // Now 100.00 is left in RG 23A-II's BED: a return of it may go, not a paisa more.
        {"a return of 100.01", [&] { return purchaseReturn("RG 23A - II (BED)", 100.01); },
         "The balance of RG 23A - II (BED) on 16-05-2007 is 100.00: this voucher would leave it at -0.01."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QStringList stored = entries(purchase1) + entries(purchase2);
        const qint64 rows = count("SELECT COUNT(*) FROM EXISE_DETAIL");
        const qint64 vouchers = count("SELECT COUNT(*) FROM Trans1");
        MessageScript s;
        EXPECT_EQ(c.change(), !*c.refusal);
        if (*c.refusal) {
            EXPECT_EQ(s.texts(), QStringList{QString::fromLatin1(c.refusal)});
            EXPECT_EQ(entries(purchase1) + entries(purchase2), stored);
            EXPECT_EQ(count("SELECT COUNT(*) FROM EXISE_DETAIL"), rows);
            EXPECT_EQ(count("SELECT COUNT(*) FROM Trans1"), vouchers);
        } else {
            EXPECT_TRUE(s.texts().isEmpty()) << s.texts().join('|').toStdString();
        }
    }
    EXPECT_EQ(balance("RG 23A - II (BED)", kMay16), "100.00|0.00|0.00|0.00");
    EXPECT_EQ(balance("RG 23C - II", kMay16), "0.00|0.00|0.00|0.00");
    // The day after the return out of it.
    EXPECT_EQ(balance("PLA", kMay16.addDays(1)), "-500.00|0.00|0.00|0.00");
}

} // namespace

namespace {

// A list of vouchers deleted at once is held to the rule as a whole: refused, before any of them
// goes, when together they would leave a credit register below nil on some day, naming the first
// voucher in the list's order whose going does; a purchase taken away with the return of its
// credit takes nothing the register had.
TEST_F(ExciseRegisterEntryTest, AListOfVouchersThatWouldLeaveACreditRegisterBelowNilIsRefusedWhole)
{
    theDay();
    const long salesReturn = long(count("SELECT VchCode FROM Trans1 WHERE VchNo = 'R-1'"));
    const long purchaseReturn = long(count("SELECT VchCode FROM Trans1 WHERE VchNo = 'D-1'"));
    clsTransExiseDetail adjustment;
    ASSERT_TRUE(adjustment.SaveAdjustment(kMay15, {Adj{"RG 23C - II", 1500, 0}}));
    const struct
    {
        const char* what;
        QList<qint32> codes;
        const char* refusal; // empty: deleted
    } cases[] = {
        {"the sale and P-2", {qint32(sale), qint32(purchase2)},
         "The balance of RG 23C - II on 15-05-2007 is 500.00: deleting voucher P-2 of 11-05-2007 would leave it at "
         "-1500.00."},
        {"P-1 without its return", {qint32(purchase1)},
         "The balance of RG 23A - II (BED) on 13-05-2007 is 12680.00: deleting voucher P-1 of 10-05-2007 would leave "
         "it at -520.00."},
        {"P-1 and P-2, the first named", {qint32(purchase1), qint32(purchase2)},
         "The balance of RG 23A - II (BED) on 13-05-2007 is 12680.00: deleting voucher P-1 of 10-05-2007 would leave "
         "it at -520.00."},
        {"P-1 with its return and the sale", {qint32(purchase1), qint32(sale), qint32(purchaseReturn)}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const qint64 vouchers = count("SELECT COUNT(*) FROM Trans1");
        const qint64 rows = count("SELECT COUNT(*) FROM Trans2");
        const qint64 registerRows = count("SELECT COUNT(*) FROM EXISE_DETAIL");
        clsTransInvoiceDetail list;
        MessageScript s;
        EXPECT_EQ(list.DeleteVoucherList(c.codes), !*c.refusal);
        if (*c.refusal) {
            EXPECT_EQ(s.texts(), QStringList{QString::fromLatin1(c.refusal)});
            EXPECT_EQ(count("SELECT COUNT(*) FROM Trans1"), vouchers);
            EXPECT_EQ(count("SELECT COUNT(*) FROM Trans2"), rows);
            EXPECT_EQ(count("SELECT COUNT(*) FROM EXISE_DETAIL"), registerRows);
        } else {
            EXPECT_TRUE(s.texts().isEmpty()) << s.texts().join('|').toStdString();
            EXPECT_EQ(count("SELECT COUNT(*) FROM Trans1"), vouchers - 3);
            EXPECT_EQ(count("SELECT COUNT(*) FROM EXISE_DETAIL"), registerRows - 3);
        }
    }
    EXPECT_FALSE(entries(salesReturn).isEmpty());
    EXPECT_EQ(balance("RG 23A - II (BED)", kMay15), "800.00|0.00|0.00|0.00");
    EXPECT_EQ(balance("RG 23C - II", kMay15), "2000.00|0.00|1500.00|0.00");
}

} // namespace
