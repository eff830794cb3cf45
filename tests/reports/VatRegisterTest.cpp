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
