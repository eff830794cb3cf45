/*
 * Checks what clsTransInvoiceSundry proposes for the sundries of a new voucher.
 * LoadBillSundryDetail passes one sundry's defaults to an event, with the rate taken from the
 * voucher's tax type where that type names the sundry. LoadLastSundryDetail repeats the sundries
 * of the latest voucher of the set type: it puts each one into the object's properties and raises
 * an event without arguments. The master rows for both are written in SetUp, on top of what
 * InvoiceTest prepares.
 */
#include "InvoiceFixture.h"
#include "TestDates.h"

namespace {

constexpr qint32 kTaxSundry = 9002;

class SundryDefaultsTest : public InvoiceTest
{
protected:
    void SetUp() override
    {
        InvoiceTest::SetUp();
        // Each column holds a different default, so a mix-up shows in the text compared later: CM1
        // is the account, CM2 the account the percentage is based on, CM3 and CM4 the sales and
        // purchase accounts. In the B columns -1 reads back as true and 0 as false. The rate of
        // 12.5 in D1 matches no tax type, so seeing it means that the sundry's own rate was kept.
        db().execute("INSERT INTO Master (Code, MasterType, Name, CM1, S1, S2, D1, S3, CM2, S4, B2, CM3, CM4, B8, B9, "
                     "B10) VALUES (?, 9, 'VAT', ?, 'A', 'P', 12.5, 'G', ?, 'Rupees', -1, ?, ?, -1, 0, -1)",
                     {kTaxSundry, kTaxAcc, kDebtors, kSalesAcc, kPurchaseAcc});
        // A sale type and a purchase type naming the tax sundry, and a sale type that does not.
        db().execute("INSERT INTO Master (Code, MasterType, Name, CM3, D1, D2) VALUES (9801, 13, 'VAT 4%', ?, 4, 100), "
                     "(9802, 14, 'VAT 4%', ?, 5, 50), (9803, 13, 'Ram''s Exempt', 0, 0, 0)",
                     {kTaxSundry, kTaxSundry});
    }
    // Starts at zero, so an event that is never raised shows as events 0.
    struct Defaults
    {
        int events = 0;
        double rate = 0, calculate = 0;
        QString text;
    };
    // Loads one sundry's defaults and returns what the event was given. The handler refers to the
    // local d, so it serves this call only; the next call installs a new one before loading.
    Defaults defaults(long type, const QString& billType, long code)
    {
        Defaults d;
        sundry.Events().LoadBillSundryDetail =
            [&](long& account, QString& sType, QString& sOn, double& Percent, QString& PercentOn, long& PercentOnCode,
                QString& PercentOnName, QString& RoundOffIn, bool& taxable, long& salesAcc, long& purcAcc,
                double& calculate, bool& postSale, bool& postPurc, bool& canChange) {
                ++d.events;
                d.rate = Percent;
                d.calculate = calculate;
                // Split in two because the first text already uses the markers %1 to %9. The flags
                // are written as 1 or 0.
                d.text = QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9")
                             .arg(account)
                             .arg(sType, sOn, PercentOn)
                             .arg(PercentOnCode)
                             .arg(PercentOnName, RoundOffIn)
                             .arg(taxable)
                             .arg(salesAcc)
                         + QStringLiteral(" %1 %2 %3 %4").arg(purcAcc).arg(postSale).arg(postPurc).arg(canChange);
            };
        sundry.LoadBillSundryDetail(type, billType, code);
        return d;
    }
    clsTransInvoiceSundry sundry;
};

TEST_F(SundryDefaultsTest, ATypesTaxSundryTakesTheTypesRate)
{
    const QString debtors = db().scalar("SELECT Name FROM Master WHERE Code = ?", {kDebtors}).toString();
    // "VAT 4%" exists both as a sale type (4, 100) and as a purchase type (5, 50), so the voucher
    // type has to choose: 9, 3, 4 and 6 take the sale type, 2 and 13 the purchase type. "Ram's
    // Exempt" names no sundry and "Other" isn't stored at all; both leave the sundry's own 12.5
    // and a calculate value of 0.
    const struct
    {
        long type;
        const char* billType;
        double rate, calculate;
    } cases[] = {
        {9, "VAT 4%", 4, 100},  {3, "VAT 4%", 4, 100},  {4, "VAT 4%", 4, 100},  {2, "VAT 4%", 5, 50},
        {13, "VAT 4%", 5, 50},  {6, "VAT 4%", 4, 100},  {9, "Ram's Exempt", 12.5, 0}, {9, "Other", 12.5, 0},
    };
    for (const auto& c : cases) {
        const Defaults d = defaults(c.type, c.billType, kTaxSundry);
        EXPECT_EQ(d.events, 1) << c.type << c.billType;
        EXPECT_DOUBLE_EQ(d.rate, c.rate) << c.type << c.billType;
        EXPECT_DOUBLE_EQ(d.calculate, c.calculate) << c.type << c.billType;
        EXPECT_DOUBLE_EQ(sundry.PercentCalculate(), c.calculate);
        EXPECT_EQ(d.text.toStdString(), QStringLiteral("%1 A P G %2 %3 Rupees 1 %4 %5 1 0 1")
                                            .arg(kTaxAcc)
                                            .arg(kDebtors)
                                            .arg(debtors)
                                            .arg(kSalesAcc)
                                            .arg(kPurchaseAcc)
                                            .toStdString());
    }
    // A code without a master raises no event at all, rather than one with empty defaults.
    EXPECT_EQ(defaults(9, "VAT 4%", 99999).events, 0);
    EXPECT_DOUBLE_EQ(sundry.PercentCalculate(), 0);
}

TEST_F(SundryDefaultsTest, TheLatestVouchersSundriesAreRepeated)
{
    QStringList got;
    // The event carries no arguments, so the handler reads the properties, which must already hold
    // the current sundry each time it is raised.
    sundry.Events().LastSundryDetail = [&] {
        got << QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                   .arg(sundry.SerialNumber())
                   .arg(sundry.SundryName(), sundry.SundryType())
                   .arg(sundry.Percent())
                   .arg(sundry.AccountCode())
                   .arg(sundry.PercentCalculate())
                   .arg(sundry.SundryAmount());
    };
    sundry.setVchType(9);
    // No voucher of type 9 is stored yet, so there is nothing to repeat.
    sundry.LoadLastSundryDetail();
    EXPECT_TRUE(got.isEmpty());

    InvoiceWindow w;
    w.lines = {GridLine{}};
    w.sundries = {GridSundry{kFreight, "A", 20}, GridSundry{kTaxSundry, "A", 40}};
    w.setHeader(9, kDate, 10, 70, "1");
    ASSERT_TRUE(w.save(1));
    db().execute("UPDATE Trans2 SET Value3 = 4 WHERE VchCode = ? AND MasterCode1 = ?", {qint64(w.header.Code()), kTaxSundry});
    // A marker to show that the amount isn't repeated: the stored 20 and 40 must not replace the
    // -1, while the 4 percent just written to Value3 must come back.
    sundry.setSundryAmount(-1);
    sundry.LoadLastSundryDetail();
    EXPECT_EQ(got, (QStringList{"1 Freight A 0 0 0 -1", QStringLiteral("2 VAT A 4 %1 100 -1").arg(kTaxAcc)}));

    // A sales order keeps PercentCalculate; the type's latest voucher counts even without sundries.
    got.clear();
    sundry.setVchType(12);
    sundry.setPercentCalculate(7);
    w.setHeader(12, kDate, 10, 70, "2");
    w.sundries = {GridSundry{kTaxSundry, "A", 40}};
    ASSERT_TRUE(w.save(1));
    sundry.LoadLastSundryDetail();
    EXPECT_EQ(got, QStringList{QStringLiteral("1 VAT A 0 %1 7 -1").arg(kTaxAcc)});
    got.clear();
    sundry.setVchType(9);
    // Voucher 1 of this type still has two sundries, but they must not be proposed once voucher 3
    // is stored without any. Both carry the same date, so the date alone can't tell which is the
    // latest.
    w.setHeader(9, kDate, 10, 10, "3");
    w.sundries.clear();
    ASSERT_TRUE(w.save(1));
    sundry.LoadLastSundryDetail();
    EXPECT_TRUE(got.isEmpty());
}

// The remembered sundries for a voucher of another tax type: a tax sundry that type does not
// take is left out (an exempt bill after a VAT bill); every other sundry stays, and without a
// tax type all are proposed as stored.
TEST_F(SundryDefaultsTest, TheRememberedTaxSundryComesOnlyForATaxTypeThatTakesIt)
{
    QStringList got;
    sundry.Events().LastSundryDetail = [&] { got << sundry.SundryName(); };
    InvoiceWindow w;
    w.lines = {GridLine{}};
    w.sundries = {GridSundry{kFreight, "A", 20}, GridSundry{kTaxSundry, "A", 40}};
    w.setHeader(9, kDate, 10, 70, "4");
    ASSERT_TRUE(w.save(1));
    sundry.setVchType(9);
    // The same stored voucher is read for each case, and only the tax type asked for differs. For
    // type 9, "VAT 4%" is the sale type whose CM3 names the tax sundry.
    const struct
    {
        const char* taxType;
        QStringList names;
    } cases[] = {
        {"Ram's Exempt", {"Freight"}},
        {"VAT 4%", {"Freight", "VAT"}},
        {"", {"Freight", "VAT"}},
    };
    for (const auto& c : cases) {
        got.clear();
        sundry.LoadLastSundryDetail(QString::fromUtf8(c.taxType));
        EXPECT_EQ(got, c.names) << c.taxType;
    }
}

} // namespace
