/*
 * Runs the loaders of clsDisplaySalesTax against vouchers, bills and tax lines written straight
 * into the test database and compares the returned rows with literal results. The fixture's
 * helpers insert the data first; the list tests then flatten the rows into colon-joined strings,
 * so that one comparison covers values, order and the absence of further rows, while the detail
 * tests compare single fields. A loader's result has to test true before it is dereferenced, which
 * is why an ASSERT comes ahead of the comparisons. Some loaders also leave a figure in the loading
 * object itself, as the type detail does with its deduction.
 */
#include "VatFixture.h"

#include "MessageScript.h"
#include "clsDisplaySalesTax.h"
#include "dvError.h"

namespace {

// The sales-tax report loaders on the VAT registers' company (year from 1 April 2007).
class SalesTaxData : public VatTest
{
protected:
    static constexpr qint32 kStForm = 6201;     // statutory form "C"
    static constexpr qint32 kStTwin = 6131;     // a second sale type named like VAT/1%

    // A sale (or another voucher) of the type: the party's debit, the sales credit and the tax.
    void stSale(qint32 code, int vchType, const QDate& date, qint32 type, double value, double tax)
    {
        // The three postings balance to zero: value 1000 and tax 40 give the party -1040. A return
        // passes both figures negative, so -300 and -12 put +312 on the party.
        vatVoucher(code, vchType, date, QStringLiteral("T%1").arg(code), kParty, type, -(value + tax),
                   {{kVatSales, value}, {kVatTaxAccount, tax}});
    }
    // A bill waiting for a form: form to receive (CM3) or to issue (CM2) with its amount.
    void stBill(qint32 code, int vchType, const QDate& date, qint32 party, qint32 recForm, double recAmount,
                qint32 recStatus = 0, qint32 issForm = 0, double issAmount = 0)
    {
        // The code also serves as automatic number and as the tail of the voucher number, so code
        // 14 becomes bill B14. FormIssStatus is fixed at 0, so this helper can mark a form as
        // received, through recStatus, but not as issued.
        db().execute("INSERT INTO Trans1 (VchCode, VchType, VchDate, VchNo, AutoVchNo, MasterCode1, CM2, CM3, "
                     "FormRecAmt, FormIssAmt, FormRecStatus, FormIssStatus) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0)",
                     {code, vchType, date, QStringLiteral("B%1").arg(code), code, party, issForm, recForm, recAmount,
                      issAmount, recStatus});
    }
    // Keeps the rows in the loader's order, so comparing the list checks the sorting as well as
    // the figures.
    static QStringList stMonthly(const clsDisplaySalesTax::Rows& rows)
    {
        QStringList out;
        for (const clsDisplaySalesTax& r : rows)
            out << QStringLiteral("%1:%2:%3:%4").arg(r.Code()).arg(r.TransType()).arg(r.Month()).arg(r.Amount());
        return out;
    }
};

TEST_F(SalesTaxData, MonthlySummaryGivesEachTypeItsMonthsByCodeWithReturnsNegative)
{
    const QString fourName = db().scalar("SELECT Name FROM Master WHERE Code = ?", {kVatFourSale}).toString();
    // The twin shares its name with the type of kVatOneSale. Grouping by name would merge June's
    // 100 and 200 into a single row of 300; the expected list keeps them as two rows.
    db().execute("INSERT INTO Master (Code, MasterType, Name, S2, S3, D1, B11) VALUES (?, 13, 'VAT/1%', 'T', 'L', 1, 0)",
                 {kStTwin});
    // The amounts come back without tax, 1000 and not 1040. Months sort by calendar number, so
    // March 2008 (3) precedes April 2007 (4) although it closes the financial year.
    stSale(301, 9, day(10, 4), kVatFourSale, 1000, 40);
    stSale(302, 9, day(5, 3, 2008), kVatFourSale, 500, 20);
    stSale(303, 3, day(7, 5), kVatFourSale, -300, -12);
    stSale(304, 9, day(8, 6), kVatOneSale, 100, 1);
    stSale(305, 9, day(9, 6), kStTwin, 200, 2);
    // Outside the year, a purchase and a voucher without a type count nowhere.
    stSale(306, 9, day(9, 4, 2008), kVatFourSale, 900, 36);
    stSale(307, 2, day(9, 6), kVatFourSale, 900, 36);
    stSale(308, 9, day(9, 6), 0, 900, 36);
    clsDisplaySalesTax data;
    const auto rows = data.LoadMonthlySalesTypeSummary();
    ASSERT_TRUE(rows);
    EXPECT_EQ(stMonthly(*rows),
              (QStringList{QStringLiteral("%1:%2:3:500").arg(kVatFourSale).arg(fourName),
                           QStringLiteral("%1:%2:4:1000").arg(kVatFourSale).arg(fourName),
                           QStringLiteral("%1:%2:5:-300").arg(kVatFourSale).arg(fourName),
                           QStringLiteral("%1:VAT/1%:6:100").arg(kVatOneSale),
                           QStringLiteral("%1:VAT/1%:6:200").arg(kStTwin)}));
    // The purchases of a type count purchases positive.
    vatPurchases();
    const auto purchases = data.LoadMonthlyPurchaseTypeSummary();
    ASSERT_TRUE(purchases);
    // Only the rows of this one type are compared, whatever else the fixture's purchases contain.
    // 1300 is net of the return: 1500 bought less 200 returned, the figures the tax summary test
    // finds in the same data.
    EXPECT_EQ(stMonthly(*purchases).filter(QStringLiteral("%1:").arg(kVatFourType)).join(QLatin1Char(' ')),
              QStringLiteral("%1:VAT/4%:6:1300").arg(kVatFourType)
                  .replace(QStringLiteral("VAT/4%"),
                           db().scalar("SELECT Name FROM Master WHERE Code = ?", {kVatFourType}).toString()));
}

TEST_F(SalesTaxData, TaxSummaryGivesAmountAndTaxPerTypeAndVoucherType)
{
    vatSales();
    vatPurchases();
    clsDisplaySalesTax data;
    const auto sales = data.LoadTaxSummary(QStringLiteral("Sale"), day(1), day(30));
    ASSERT_TRUE(sales);
    QStringList four;
    // In the rows of this loader Month() carries the voucher type, not a month: 9 is the sale and
    // 3 its return, and among the purchases below 2 and 10 play the same parts.
    for (const clsDisplaySalesTax& r : *sales)
        if (r.Code() == kVatFourSale)
            four << QStringLiteral("%1:%2:%3").arg(r.Month()).arg(r.Amount()).arg(r.Amount1());
    // The cancelled sale counts nowhere; the return comes out negative.
    EXPECT_EQ(four, (QStringList{"3:-1000:-40", "9:3000:120"}));
    const auto purchases = data.LoadTaxSummary(QStringLiteral("Purc"), day(1), day(30));
    ASSERT_TRUE(purchases);
    QStringList bought;
    for (const clsDisplaySalesTax& r : *purchases)
        if (r.Code() == kVatFourType)
            bought << QStringLiteral("%1:%2:%3").arg(r.Month()).arg(r.Amount()).arg(r.Amount1());
    // Purchases and input tax positive, the return negative; rent is neither.
    EXPECT_EQ(bought, (QStringList{"2:1500:52", "10:-200:-8"}));
}

TEST_F(SalesTaxData, VchTypeIsKeptInAByte)
{
    clsDisplaySalesTax row;
    row.setVchType(255);
    EXPECT_EQ(row.VchType(), 255);
    try {
        // 255 is the largest value a byte holds, so 256 must throw. The final check shows that the
        // refused call leaves the earlier 255 untouched.
        row.setVchType(256);
        ADD_FAILURE() << "256 was stored";
    } catch (const dvError& e) {
        EXPECT_EQ(e.Number(), 6);
    }
    EXPECT_EQ(row.VchType(), 255);
}

TEST_F(SalesTaxData, FormListsShowBillsStillWaitingForTheirForm)
{
    db().execute("INSERT INTO Master (Code, MasterType, Name, B11) VALUES (?, 12, 'C', 0)", {kStForm});
    db().execute("INSERT INTO Master (Code, MasterType, Name, B11) VALUES (6202, 12, 'D', 0)");
    // Bill 11 goes in before bill 10 on the same date, yet the list must give 10 first: the order
    // comes from the loader and not from the order of insertion.
    stBill(11, 9, day(5), kParty, kStForm, 1500);
    stBill(10, 9, day(5), kParty, 6202, 700);
    stBill(12, 9, day(6), kParty, kStForm, 900, 77);   // received already
    stBill(13, 9, day(6), kParty, 0, 900);             // asks for no form
    // The name in BillingDet takes the place of the cash account's name in the list. Bill 15 has
    // no such row and therefore shows Cash.
    stBill(14, 2, day(7), kVatCash, kStForm, 400);     // cash bill with a billing party
    db().execute("INSERT INTO BillingDet (VchCode, PartyName) VALUES (14, 'Walk In Dealer')");
    stBill(15, 10, day(8), kVatCash, kStForm, 300);    // cash bill without one
    stBill(16, 14, day(8), kParty, kStForm, 300);      // a receipt is never listed
    stBill(17, 3, day(1, 7), kParty, kStForm, 300);    // after the period
    // This bill has a form to issue and none to receive, so it is missing from the REC list and is
    // the only row of the ISS list, with the issue amount of 650.
    stBill(18, 9, day(9), kParty, 0, 0, 0, kStForm, 650);
    clsDisplaySalesTax data;
    const auto summary = [](const clsDisplaySalesTax::Rows& rows) {
        QStringList out;
        for (const clsDisplaySalesTax& r : rows)
            out << QStringLiteral("%1:%2:%3:%4:%5:%6").arg(r.Code()).arg(r.VchType()).arg(r.VchNumber())
                       .arg(r.MasterName()).arg(r.TransType()).arg(r.Amount());
        return out;
    };
    // A zero for party or form means no restriction on it.
    const auto all = data.LoadFormReports(QStringLiteral("REC"), 0, 0, day(1), day(30));
    ASSERT_TRUE(all);
    EXPECT_EQ(summary(*all), (QStringList{"10:9:B10:Ram Lal:D:700", "11:9:B11:Ram Lal:C:1500",
                                          "14:2:B14:Walk In Dealer:C:400", "15:10:B15:Cash:C:300"}));
    // With both restrictions set, bill 10 drops out for its form D, and bills 14 and 15 because
    // they are booked to cash and not to the party.
    const auto oneForm = data.LoadFormReports(QStringLiteral("REC"), kParty, kStForm, day(1), day(30));
    ASSERT_TRUE(oneForm);
    EXPECT_EQ(summary(*oneForm), QStringList{"11:9:B11:Ram Lal:C:1500"});
    const auto issued = data.LoadFormReports(QStringLiteral("ISS"), 0, 0, day(1), day(30));
    ASSERT_TRUE(issued);
    EXPECT_EQ(summary(*issued), QStringList{"18:9:B18:Ram Lal:C:650"});
}

TEST_F(SalesTaxData, TypeDetailTakesTheDeductionOffTheFirstLineAsNumbers)
{
    // The sale's first line is 123456.78 and the discount 56.78, so the type detail must show
    // 123400.00. Figures above a thousand matter here, because the subtraction has to work on
    // numbers and not on formatted text.
    stSale(401, 9, day(5), kVatFourSale, 123456.78, 40);
    // A discount debited to the sales account lowers the first line.
    db().execute("INSERT INTO Trans2 (RecType, VchCode, VchType, VchDate, SrNumber, MasterCode1, Value1) "
                 "VALUES (1, 401, 9, ?, 9, ?, -56.78)",
                 {day(5), kVatSales});
    int sr = 20;
    // The loop's values go to CM5 (kind), Value3 (amount), D3 (rate), D4 (tax) and I1 (effect),
    // while CM4 holds the sale type. Amounts are stored negative and reported positive. The kind 7
    // line gets no row in the type detail but does appear in the rate detail under 12.5.
    for (const auto& [kind, value, rate, tax, effect] :
         {std::tuple{1, -123456.78, 4.0, 40.0, 1}, std::tuple{3, -200.0, 0.0, 0.0, 1},
          std::tuple{7, -50.0, 12.5, 6.25, -1}})
        db().execute("INSERT INTO Trans2 (RecType, VchCode, VchType, VchDate, SrNumber, MasterCode1, CM4, CM5, Value3, "
                     "D3, D4, I1) VALUES (2, 401, 9, ?, ?, 0, ?, ?, ?, ?, ?, ?)",
                     {day(5), ++sr, kVatFourSale, kind, value, rate, tax, effect});
    clsDisplaySalesTax data;
    const auto types = data.LoadTaxTypeDetail(day(1), day(30), kVatFourSale, QStringLiteral("SALES"));
    ASSERT_TRUE(types);
    ASSERT_EQ(types->size(), 2u);
    EXPECT_EQ((*types)[0].label, "Taxable");
    EXPECT_DOUBLE_EQ((*types)[0].amount, 123400.0);
    EXPECT_EQ((*types)[1].label, "TaxFree");
    EXPECT_DOUBLE_EQ((*types)[1].amount, 200.0);
    // The deduction taken off the first line stays readable on the loading object after the call.
    EXPECT_DOUBLE_EQ(data.Amount(), 56.78);
    const auto rates = data.LoadTaxPercentDetail(day(1), day(30), kVatFourSale, QStringLiteral("SALES"));
    ASSERT_TRUE(rates);
    // Three rates, 0, 4 and 12.5, and the total as the last row.
    ASSERT_EQ(rates->size(), 4u);
    EXPECT_DOUBLE_EQ((*rates)[2].rate, 12.5);
    // A line stored with its signs inverted lowers the tax of its rate.
    EXPECT_DOUBLE_EQ((*rates)[2].tax, -6.25);
    EXPECT_EQ((*rates)[3].kind, clsDisplaySalesTax::DetailRow::Total);
    // The rate detail does not take the discount off: 123456.78 + 200 + 50 = 123706.78.
    EXPECT_NEAR((*rates)[3].amount, 123706.78, 1e-6);
    // A type without lines: the total alone, at zero.
    const auto none = data.LoadTaxPercentDetail(day(1), day(30), kVatTwelveSale, QStringLiteral("SALES"));
    ASSERT_TRUE(none);
    ASSERT_EQ(none->size(), 1u);
    EXPECT_EQ(none->front().label, "Total");
    EXPECT_EQ(none->front().amount, 0.0);
    EXPECT_EQ(none->front().tax, 0.0);
}

// A sale billed against an approval keeps its lines as approval adjustments: its 1,000.00 of
// taxable goods count in the type detail as in the rate detail; the approval issue is no sale.
TEST_F(SalesTaxData, TheTypeDetailCountsASaleBilledAgainstAnApproval)
{
    stSale(402, 9, day(6), kVatFourSale, 1000, 40);
    // Both lines hang on voucher 402 with the same amount and differ only in record and voucher
    // type. The expected 1000 therefore proves that exactly one is counted: 2000 would mean both,
    // an empty list neither.
    for (const auto& [recType, vchType, value] : {std::tuple{5, 9, -1000.0}, std::tuple{2, 11, -1000.0}})
        db().execute("INSERT INTO Trans2 (RecType, VchCode, VchType, VchDate, SrNumber, MasterCode1, CM4, CM5, Value3, "
                     "D3, D4, I1) VALUES (?, 402, ?, ?, 21, 0, ?, 1, ?, 4, 40, -2)",
                     {recType, vchType, day(6), kVatFourSale, value});
    clsDisplaySalesTax data;
    const auto types = data.LoadTaxTypeDetail(day(1), day(30), kVatFourSale, QStringLiteral("SALES"));
    ASSERT_TRUE(types);
    ASSERT_EQ(types->size(), 1u);
    EXPECT_EQ((*types)[0].label, "Taxable");
    EXPECT_DOUBLE_EQ((*types)[0].amount, 1000.0);
    const auto rates = data.LoadTaxPercentDetail(day(1), day(30), kVatFourSale, QStringLiteral("SALES"));
    ASSERT_TRUE(rates);
    EXPECT_DOUBLE_EQ(rates->back().amount, 1000.0);
}

TEST_F(SalesTaxData, ALoaderThatFailsReportsAndGivesNoList)
{
    // Collects the messages the loaders show, and has to exist before the first failing call.
    MessageScript messages;
    db().execute("DROP TABLE BillingDet");
    clsDisplaySalesTax data;
    EXPECT_FALSE(data.LoadFormReports(QStringLiteral("REC"), 0, 0, day(1), day(30)));
    // The other tests pass SALES here; OTHER must give no list. The check on the messages covers
    // both calls together and does not tell which of them reported.
    EXPECT_FALSE(data.LoadTaxTypeDetail(day(1), day(30), 1, QStringLiteral("OTHER")));
    EXPECT_FALSE(messages.shown().empty());
}

} // namespace
