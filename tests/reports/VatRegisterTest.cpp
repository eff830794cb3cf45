#include "VatFixture.h"

#include "MessageScript.h"
#include "clsDisplayVATReport.h"

namespace {

class VatRegister : public VatTest
{
protected:
    // Rows as "No:Date:Party:TIN:Value:Tax:Amount".
    static QStringList vatRows(const clsDisplayVATReport::Rows& rows)
    {
        QStringList out;
        for (const clsDisplayVATReport& r : rows)
            out << QStringLiteral("%1:%2:%3:%4:%5:%6:%7")
                       .arg(r.VchNo(), r.VchDate().toString("dd-MM"), r.AccountName(), r.AccountTIN())
                       .arg(r.Value())
                       .arg(r.Tax())
                       .arg(r.Amount());
        return out;
    }
    QStringList purchases(bool capital, const QString& types = QString(), const QDate& from = day(1),
                          const QDate& to = day(30))
    {
        clsDisplayVATReport loader;
        const auto rows = loader.LoadPurchaseRegister(from, to, capital, false, types);
        EXPECT_TRUE(rows.has_value());
        return rows ? vatRows(*rows) : QStringList{"(failed)"};
    }
};

} // namespace

TEST_F(VatRegister, PurchaseRegisterListsTheLocalPurchasesByStockDateWithValueTaxAndBill)
{
    vatPurchases();
    // Not the return, the central or the capital purchase; the cancelled one counts nothing;
    // rent is no VAT account; the purchase whose stock came in July comes last, with that date;
    // the cash purchase shows its billing dealer; a supplier without address row has no TIN.
    EXPECT_EQ(purchases(false), (QStringList{"P1:05-06:Shyam Traders:08123:1000:40:1040",
                                             "P2:06-06:Walk In Dealer:08999:1000:125:1125",
                                             "P3:07-06:Shyam Traders:08123:0:0:0",
                                             "P8:12-06:Shyam Traders:08123:200:0:350",
                                             "P7:02-07:Mohan Stores::300:12:312"}));
    EXPECT_EQ(purchases(true), (QStringList{"P6:10-06:Shyam Traders:08123:5000:200:5200"}));
    clsDisplayVATReport loader;
    const auto rows = loader.LoadPurchaseRegister(day(5), day(5), false, false, QString());
    ASSERT_TRUE(rows.has_value());
    ASSERT_EQ(rows->size(), 1u);
    EXPECT_EQ((*rows)[0].VchCode(), 1);
    EXPECT_EQ((*rows)[0].VchType(), 2);
    EXPECT_EQ((*rows)[0].AccountCode(), kVatSupplier);
    // The loader kept nothing in the object that ran it.
    EXPECT_EQ(loader.VchCode(), 0);
}

TEST_F(VatRegister, TheCashPartyKeepsItsNameWhenTheBillingNameIsEmpty)
{
    vatPurchases();
    db().execute("UPDATE BillingDet SET PartyName = '' WHERE VchCode = 2");
    EXPECT_EQ(purchases(false, QString(), day(6), day(6)), (QStringList{"P2:06-06:Cash:08999:1000:125:1125"}));
    // A party that is not cash or bank never takes a billing row.
    db().execute("INSERT INTO BillingDet (VchCode, PartyName, TIN) VALUES (1, 'Someone', 'X')");
    EXPECT_EQ(purchases(false, QString(), day(5), day(5)), (QStringList{"P1:05-06:Shyam Traders:08123:1000:40:1040"}));
}

TEST_F(VatRegister, ATypeListReplacesTheDefaultChoiceOfTypes)
{
    vatPurchases();
    const QStringList central{"P5:09-06:Shyam Traders:08123:1000:100:1100"};
    EXPECT_EQ(purchases(false, "531"), central);
    EXPECT_EQ(purchases(true, "531"), central);
    EXPECT_EQ(purchases(false, "531,6101").size(), 2);
    EXPECT_TRUE(purchases(false, "999").isEmpty());
}

TEST_F(VatRegister, ATypeListOfAnythingButCodesIsRefusedAndNeverRun)
{
    vatPurchases();
    MessageScript messages({0});
    clsDisplayVATReport loader;
    for (const char* list : {"531) OR (1=1", "531;DELETE FROM Trans1", "abc"}) {
        SCOPED_TRACE(list);
        EXPECT_FALSE(loader.LoadPurchaseRegister(day(1), day(30), false, false, QString::fromLatin1(list)).has_value());
    }
    EXPECT_EQ(count("SELECT Count(*) FROM Trans1"), 8);
}

TEST_F(VatRegister, AnEmptyPeriodOrOneTurnedRoundGivesAnEmptyRegister)
{
    vatPurchases();
    EXPECT_TRUE(purchases(false, QString(), day(1, 8), day(31, 8)).isEmpty());
    EXPECT_TRUE(purchases(false, QString(), day(30), day(1)).isEmpty());
}

namespace {

// Rows of a register by rate as "No:Value:Tax:Amount:Amount1/Tax1:Amount2/Tax2:Amount3/Tax3:Amount4/Tax4:Amount5".
QStringList VatClassRows(const std::optional<clsDisplayVATReport::Rows>& rows)
{
    QStringList out;
    if (!rows)
        return {"(failed)"};
    for (const clsDisplayVATReport& r : *rows)
        out << QStringLiteral("%1:%2:%3:%4:%5/%6:%7/%8:%9/%10:%11/%12:%13")
                   .arg(r.VchNo().isEmpty() ? r.AccountName() : r.VchNo())
                   .arg(r.Value())
                   .arg(r.Tax())
                   .arg(r.Amount())
                   .arg(r.Amount1())
                   .arg(r.Tax1())
                   .arg(r.Amount2())
                   .arg(r.Tax2())
                   .arg(r.Amount3())
                   .arg(r.Tax3())
                   .arg(r.Amount4())
                   .arg(r.Tax4())
                   .arg(r.Amount5());
    return out;
}

// The classes' values and taxes against the register's value and tax.
void VatExpectClassesAddUp(const clsDisplayVATReport::Rows& rows)
{
    double value = 0, tax = 0, classValues = 0, classTaxes = 0;
    for (const clsDisplayVATReport& r : rows) {
        value += r.Value();
        tax += r.Tax();
        classValues += r.Amount() + r.Amount1() + r.Amount2() + r.Amount3() + r.Amount4() + r.Amount5();
        classTaxes += r.Tax1() + r.Tax2() + r.Tax3() + r.Tax4();
    }
    EXPECT_DOUBLE_EQ(classValues, value);
    EXPECT_DOUBLE_EQ(classTaxes, tax);
}

} // namespace

TEST_F(VatRegister, Form8ClassesEachSaleOnceAndTheClassesAddUpToTheRegister)
{
    vatSales();
    clsDisplayVATReport loader;
    const auto rows = loader.LoadSalesRegister8(day(1), day(30), false, QString());
    // Not the central sale nor the return; the cancelled sale counts in nothing.
    EXPECT_EQ(VatClassRows(rows), (QStringList{"S1:1000:40:0:0/0:1000/40:0/0:0/0:0",
                                               "S2:1000:125:0:0/0:0/0:1000/125:0/0:0",
                                               "S3:1000:10:0:1000/10:0/0:0/0:0/0:0",
                                               "S4:500:0:500:0/0:0/0:0/0:0/0:0",
                                               "S5:700:0:0:0/0:0/0:0/0:0/0:700",
                                               "S6:2000:165:0:0/0:1000/40:1000/125:0/0:0",
                                               "S7:0:0:0:0/0:0/0:0/0:0/0:0",
                                               "S9:1000:40:0:0/0:1000/40:0/0:0/0:0",
                                               "S10:1000:40:0:0/0:1000/40:0/0:0/0:0"}));
    ASSERT_TRUE(rows.has_value());
    VatExpectClassesAddUp(*rows);
    EXPECT_EQ((*rows)[7].AccountName(), QStringLiteral("Billed Dealer"));
    EXPECT_EQ((*rows)[7].AccountTIN(), QStringLiteral("08321"));
    // With a type list: exactly the types chosen, the central one included.
    EXPECT_EQ(VatClassRows(loader.LoadSalesRegister8(day(1), day(30), false, "503,6112")),
              (QStringList{"S6:2000:165:0:0/0:1000/40:1000/125:0/0:0", "S8:1000:40:0:0/0:1000/40:0/0:0/0:0"}));
}

TEST_F(VatRegister, Form9ListsSalesToDealersByTaxInvoiceOrByTin)
{
    vatSales();
    clsDisplayVATReport loader;
    const auto byInvoice = loader.LoadSalesRegister(day(1), day(30), false, false, QString());
    // Tax-invoice types only: not the exempt sale (its type issues none) nor the form sale.
    QStringList numbers;
    for (const auto& r : *byInvoice)
        numbers << r.VchNo();
    EXPECT_EQ(numbers, (QStringList{"S1", "S2", "S3", "S6", "S7", "S9", "S10"}));
    VatExpectClassesAddUp(*byInvoice);
    // By TIN: the party's own, or the billed dealer's of a cash sale.
    numbers.clear();
    const auto byTin = loader.LoadSalesRegister(day(1), day(30), false, true, QString());
    for (const auto& r : *byTin)
        numbers << r.VchNo() + ":" + r.AccountName() + ":" + r.AccountTIN();
    EXPECT_EQ(numbers, (QStringList{"S1:Ram Lal:08777", "S2:Ram Lal:08777", "S3:Ram Lal:08777", "S4:Ram Lal:08777",
                                    "S6:Ram Lal:08777", "S7:Ram Lal:08777", "S9:Billed Dealer:08321"}));
    // The 0 % class goes with the other rates.
    EXPECT_EQ(VatClassRows(loader.LoadSalesRegister(day(6), day(6), false, true, QString())),
              (QStringList{"S3:1000:10:0:1000/10:0/0:0/0:0/0:0", "S4:500:0:0:0/0:0/0:0/0:500/0:0"}));
}

TEST_F(VatRegister, PurchaseRegisterByRateClassesTheLocalPurchases)
{
    vatPurchases();
    clsDisplayVATReport loader;
    const auto rows = loader.LoadPurchaseRegisterDetail(day(1), day(30), false, QString());
    EXPECT_EQ(VatClassRows(rows), (QStringList{"P1:1000:40:0:0/0:1000/40:0/0:0/0:0",
                                               "P2:1000:125:0:0/0:0/0:1000/125:0/0:0",
                                               "P3:0:0:0:0/0:0/0:0/0:0/0:0",
                                               "P6:5000:200:0:0/0:5000/200:0/0:0/0:0",
                                               "P7:300:12:0:0/0:300/12:0/0:0/0:0",
                                               "P8:200:0:0:0/0:200/0:0/0:0/0:0"}));
    ASSERT_TRUE(rows.has_value());
    VatExpectClassesAddUp(*rows);
}

TEST_F(VatRegister, MonthlyAndDailyTotalsKeepEqualSumsOfTwoKindsOfVoucher)
{
    vatSales();
    clsDisplayVATReport loader;
    // July's multi-tax and taxable sales give equal sums: both count.
    EXPECT_EQ(VatClassRows(loader.LoadRegisterMonthDaily("M", 9, day(1), day(31, 7), false, QString())),
              (QStringList{"2007-06:8200:420:500:1000/10:4000/160:2000/250:0/0:700",
                           "2007-07:2000:80:0:0/0:2000/80:0/0:0/0:0"}));
    EXPECT_EQ(VatClassRows(loader.LoadRegisterMonthDaily("D", 9, day(5), day(6), false, QString())),
              (QStringList{"2007-06-05:2000:165:0:0/0:1000/40:1000/125:0/0:0",
                           "2007-06-06:1500:10:500:1000/10:0/0:0/0:0/0:0"}));
    // Purchases come out positive; returns never count.
    EXPECT_TRUE(loader.LoadRegisterMonthDaily("M", 2, day(1), day(30), false, QString())->empty());
    vatPurchases();
    EXPECT_EQ(VatClassRows(loader.LoadRegisterMonthDaily("M", 2, day(1), day(30), false, QString())),
              (QStringList{"2007-06:7500:377:0:0/0:6500/252:1000/125:0/0:0"}));
}

TEST_F(VatRegister, Form8PartTwoListsTheCentralSalesByFormCTaxableAndExempt)
{
    vatCentralSales();
    clsDisplayVATReport loader;
    const auto rows = loader.LoadSalesRegister82(day(1), day(30), false, QString());
    // Not the local sale; the cancelled one with nothing; against form C in the first class,
    // the company's central type in the second, exempt and tax-free sales without a tax class.
    EXPECT_EQ(VatClassRows(rows), (QStringList{"C201:2000:80:0:2000/80:0/0:0/0:0/0:0",
                                               "C202:1000:40:0:0/0:1000/40:0/0:0/0:0",
                                               "C203:500:0:500:0/0:0/0:0/0:0/0:0",
                                               "C204:300:0:300:0/0:0/0:0/0:0/0:0",
                                               "C205:1000:40:0:1000/40:0/0:0/0:0/0:0",
                                               "C207:0:0:0:0/0:0/0:0/0:0/0:0"}));
    ASSERT_TRUE(rows.has_value());
    // A party without TIN shows the first 11 characters of its CST number (or the whole of a
    // shorter one); the cash sale its billing dealer and the billing row's CST number.
    EXPECT_EQ(vatRows(*rows), (QStringList{"C201:04-06:Ram Lal:08777:2000:80:0",
                                           "C202:05-06:Central Buyer:CST12345678:1000:40:0",
                                           "C203:06-06:Short Cst:CST12:500:0:500",
                                           "C204:07-06:Ram Lal:08777:300:0:300",
                                           "C205:08-06:Outstation Dealer:CSTBILL1234:1000:40:0",
                                           "C207:10-06:Ram Lal:08777:0:0:0"}));
    // A chosen list takes exactly its types, local ones too.
    EXPECT_EQ(VatClassRows(loader.LoadSalesRegister82(day(1), day(30), false, QStringLiteral("505"))),
              (QStringList{"C206:1000:40:0:0/0:1000/40:0/0:0/0:0"}));
    // The first register's loaders keep showing the TIN alone.
    EXPECT_TRUE(VatClassRows(loader.LoadSalesRegister8(day(1), day(30), false, QString())).join(",").contains("C206"));
}

TEST_F(VatRegister, GujaratListsTakeTheVouchersOfTheStockPeriodByTheirTypesInvoices)
{
    vatSales();
    vatPurchases();
    clsDisplayVATReport loader;
    const auto list = [&](qint32 vchType, bool tax, bool retail, const QString& types = QString(),
                          const QDate& from = day(1), const QDate& to = day(30)) {
        const auto rows = loader.LoadGujaratRegister(vchType, from, to, tax, retail, types);
        EXPECT_TRUE(rows.has_value());
        return rows ? vatRows(*rows) : QStringList{"(failed)"};
    };
    // Neither choice: every sale type, the central one too; no billing party, no return; the
    // cancelled sale with nothing.
    const QStringList sales = list(9, false, false);
    EXPECT_EQ(sales, (QStringList{"S1:05-06:Ram Lal:08777:1000:40:-1040", "S2:05-06:Ram Lal:08777:1000:125:-1125",
                                  "S3:06-06:Ram Lal:08777:1000:10:-1010", "S4:06-06:Ram Lal:08777:500:0:-500",
                                  "S5:07-06:Ram Lal:08777:700:0:-700", "S6:08-06:Ram Lal:08777:2000:165:-2165",
                                  "S7:09-06:Ram Lal:08777:0:0:0", "S8:10-06:Ram Lal:08777:1000:40:-1040",
                                  "S9:12-06:Cash::1000:40:-1040", "S10:12-06:Cash::1000:40:-1040"}));
    EXPECT_EQ(list(9, true, true), sales);
    // One choice: the local types issuing tax invoices, or the others.
    EXPECT_EQ(list(9, true, false).size(), 7);
    EXPECT_EQ(list(9, false, true), (QStringList{"S4:06-06:Ram Lal:08777:500:0:-500", "S5:07-06:Ram Lal:08777:700:0:-700"}));
    // A type list whatever the choices.
    EXPECT_EQ(list(9, true, false, QStringLiteral("503")), (QStringList{"S8:10-06:Ram Lal:08777:1000:40:-1040"}));
    // Purchases positive, by the stock date: the purchase whose goods came in July is July's.
    EXPECT_EQ(list(2, false, false), (QStringList{"P1:05-06:Shyam Traders:08123:1000:40:1040",
                                                  "P2:06-06:Cash::1000:125:1125", "P3:07-06:Shyam Traders:08123:0:0:0",
                                                  "P5:09-06:Shyam Traders:08123:1000:100:1100",
                                                  "P6:10-06:Shyam Traders:08123:5000:200:5200",
                                                  "P8:12-06:Shyam Traders:08123:200:0:350"}));
    EXPECT_EQ(list(2, false, false, QString(), day(1, 7), day(31, 7)), (QStringList{"P7:11-06:Mohan Stores::300:12:312"}));
}

TEST_F(VatRegister, SalesReturnRegisterListsEachReturnBesideItsSaleInvoiceOfAnyPeriod)
{
    vatSales();
    vatReturns();

    clsDisplayVATReport loader;
    const auto list = [&](const QString& types = QString(), const QDate& from = day(1), const QDate& to = day(30)) {
        const auto rows = loader.LoadSalesReturnRegister(from, to, types);
        EXPECT_TRUE(rows.has_value());
        QStringList out;
        if (rows)
            for (const clsDisplayVATReport& r : *rows)
                out << QStringLiteral("%1:%2:%3:%4:%5:%6:%7:%8:%9")
                           .arg(r.VchNo(), r.VchDate().toString("dd-MM"), r.AccountName(), r.AccountTIN(),
                                r.VchDate1())
                           .arg(r.Amount1())
                           .arg(r.Tax1())
                           .arg(r.Amount())
                           .arg(r.Tax());
        return out;
    };
    // Not the return without its invoice (S11), the central one, nor July's; by stock date.
    EXPECT_EQ(list(), (QStringList{"R22:14-06:Walk In Buyer:S4:2007-06-06:500:0:500:0",
                                   "R21:15-06:Ram Lal:R20:2007-05-20:2500:100:1000:40",
                                   "R23:15-06:Ram Lal:::0:0:100:12.5", "R26:17-06:Ram Lal:S1:2007-06-05:1000:40:0:0"}));
    // A type list of its own, whatever the type's region.
    EXPECT_EQ(list(QStringLiteral("503")), (QStringList{"R24:16-06:Ram Lal:S8:2007-06-10:1000:40:1000:40"}));
    // July's return by its voucher date.
    EXPECT_EQ(list(QString(), day(1, 7), day(31, 7)), (QStringList{"R25:20-06:Ram Lal:S1:2007-06-05:1000:40:100:4"}));
}
