// The material centres of one day of a dealer who also makes goods
// (tests/support/DealerDayFixture.h): its opening-stock vouchers name their centre as the party
// only, and every reader of a stock line's or a voucher's centre finds it there. Figures worked
// out by hand from the day.
#include "support/DealerDayFixture.h"
#include "support/MessageScript.h"

#include "clsBalanceBooks.h"
#include "clsDisplayAccSummary.h"
#include "clsDisplayBalanceSheet.h"
#include "clsDisplayStockStatus.h"
#include "clsMasterMaterialCenter.h"
#include "clsStock.h"
#include "clsTransInvoiceDetail.h"

#include <QStringList>

namespace {

class DealerDayCentres : public DealerDayTest
{
protected:
    static QString Rows(const std::optional<clsDisplayStockStatus::Rows>& rows)
    {
        QStringList out;
        if (!rows)
            return QStringLiteral("no rows");
        for (const clsDisplayStockStatus& r : *rows)
            out << QStringLiteral("%1|%2|%3|%4")
                       .arg(r.Name1(), r.ShadeName(), r.SizeDetail())
                       .arg(r.QuantityIn());
        return out.join(QStringLiteral(" ; "));
    }
    QString Path(qint32 centre) const
    {
        return db().scalar("SELECT CodeString FROM Master WHERE Code = ?", {centre}).toString();
    }
    // The group Genral's quantity and value in the stock status by group.
    static std::pair<double, double> Genral(const std::optional<clsDisplayStockStatus::Rows>& groups)
    {
        EXPECT_TRUE(groups);
        if (groups)
            for (const clsDisplayStockStatus& g : *groups)
                if (g.Code() == dealerDay::Genral)
                    return {g.QuantityIn(), g.QuantityOut()};
        return {0, 0};
    }
    int count(const QString& sql) const { return db().scalar(sql).toInt(); }
};

// Balance C/F of the day's year with its stock: next year opens with each centre's stock by
// shade and size. The Main Godown's 10 Shirts came by OS-1 alone; the Factory's 90 of Cloth are
// OS-2's 100 + P-1's 50 - PR-1's 60, its 8 Shirts PR-1's 20 - S-1's 12. (Carried by the line's
// own centre, the 10 Shirts and 100 of Cloth went to no centre: the Factory opened with -10 of
// Cloth and the company with 8 Shirts.)
TEST_F(DealerDayCentres, TheYearEndCarriesTheOpeningStockVouchersStockToTheirCentres)
{
    MessageScript answers({0}); // the stock too
    clsBalanceBooks::setProfitProvider([](const QDate&) { return 0.0; });
    ASSERT_TRUE(clsBalanceBooks().CreateNewYearBooks(2008, true, false));
    clsBalanceBooks::setProfitProvider(nullptr);
    EXPECT_EQ(answers.texts(), QStringList{"Stock Transfer to Next Year ???"});
    EXPECT_EQ(count("SELECT COUNT(*) FROM Trans22 WHERE S1 = '2008' AND CM4 = 0"), 0);

    company->setCurrentYear(QStringLiteral("2008"));
    company->setFinYearFrom(dealerDay::Day(1, 4, 2008));
    company->setFinYearTo(dealerDay::Day(31, 3, 2009));
    const QDate first = dealerDay::Day(1, 4, 2008), before = dealerDay::Day(31, 3, 2008);
    clsDisplayStockStatus status;
    const auto byName = [&](qint32 centre) {
        return Rows(status.LoadClosingStockAlpha(first, before, false, 0, 0, 0, 0, 0, 0, 0, 0, -1, -1,
                                                 centre ? Path(centre) : QString()));
    };
    EXPECT_EQ(byName(dealerDay::MainGodown), "Shirt|||10");
    EXPECT_EQ(byName(dealerDay::Factory), "Cloth|||90 ; Shirt|||8");
    EXPECT_EQ(byName(0), "Cloth|||90 ; Shirt|||18");
    EXPECT_EQ(Rows(status.LoadClosingStockAlphaShadeSize(0, first, before, false, true, 0, 0, 0, 0, 0, 0, 0,
                                                         QString())),
              "Cloth|Blue|Free/90|90 ; Shirt|Red|40/18|18");
    EXPECT_EQ(Rows(status.LoadClosingStockAlphaShadeSize(0, first, before, false, true, 0, 0, 0, 0, 0, 0, 0,
                                                         Path(dealerDay::MainGodown))),
              "Shirt|Red|40/10|10");
    EXPECT_EQ(Genral(status.LoadClosingStockGroup(first, before, false, Path(dealerDay::Factory))).first, 98);
}

// A centre named only by opening-stock, excess or shortage vouchers is in use: its delete is
// refused with the house's message and the centre and its address stay. Without them it goes.
TEST_F(DealerDayCentres, ACentreUsedOnlyByStockAdjustmentVouchersIsNotDeleted)
{
    constexpr qint32 shop = 8103;
    addDayMaster(shop, 11, "Shop", dealerDay::Godowns);
    db().execute("INSERT INTO MasterAddressInfo (MasterCode, S21) VALUES (?, 'Gate 2')", {shop});
    const auto rowsOf = [&] {
        return count(QStringLiteral("SELECT COUNT(*) FROM Master WHERE Code = %1").arg(shop)) +
               count(QStringLiteral("SELECT COUNT(*) FROM MasterAddressInfo WHERE MasterCode = %1").arg(shop));
    };
    for (const int type : {31, 32, 33}) {
        SCOPED_TRACE(type);
        const qint32 code = storeVoucher(type, dealerDay::Day(2), QStringLiteral("ADJ-%1").arg(type), shop, 0,
                                         {{dealerDay::Shirt, 1, 300, dealerDay::Red, dealerDay::Size40, 1}});
        ASSERT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Trans2 WHERE MasterCode2 = %1").arg(shop)), 0);
        clsMasterMaterialCenter centre;
        centre.setCode(shop);
        MessageScript script;
        EXPECT_FALSE(centre.Delete());
        ASSERT_EQ(script.shown().size(), 1u);
        EXPECT_EQ(script.shown()[0].text, "Material Center Can't Deleted\r\nCenter Have Some Transaction");
        EXPECT_EQ(rowsOf(), 2);
        db().execute("DELETE FROM Trans2 WHERE VchCode = ?", {code});
        db().execute("DELETE FROM Trans1 WHERE VchCode = ?", {code});
    }
    clsMasterMaterialCenter centre;
    centre.setCode(shop);
    MessageScript none;
    EXPECT_TRUE(centre.Delete());
    EXPECT_EQ(rowsOf(), 0);
}

// The stock status by group of one centre: at 30-04-2007 Genral holds the Factory's 90 of Cloth
// and 8 Shirts (98) and the Main Godown's 10 Shirts; at the start of 01-04-2007 what the
// opening-stock vouchers brought in there, 100 of Cloth worth 5,000.00 and 10 Shirts worth
// 3,000.00. The whole company: 108.
TEST_F(DealerDayCentres, TheStockStatusByGroupKeepsToTheChosenCentre)
{
    clsDisplayStockStatus status;
    const QDate first = dealerDay::Day(1), last = dealerDay::Day(30), before = dealerDay::Day(31, 3);
    EXPECT_EQ(Genral(status.LoadClosingStockGroup(first, last, false, Path(dealerDay::Factory))).first, 98);
    EXPECT_EQ(Genral(status.LoadClosingStockGroup(first, last, false, Path(dealerDay::MainGodown))).first, 10);
    EXPECT_EQ(Genral(status.LoadClosingStockGroup(first, last, false, Path(dealerDay::Godowns))).first, 108);
    EXPECT_EQ(Genral(status.LoadClosingStockGroup(first, last, false)).first, 108);
    EXPECT_EQ(Genral(status.LoadClosingStockGroup(first, before, true, Path(dealerDay::Factory))),
              std::make_pair(100.0, 5000.0));
    EXPECT_EQ(Genral(status.LoadClosingStockGroup(first, before, true, Path(dealerDay::MainGodown))),
              std::make_pair(10.0, 3000.0));
}

// The account summary's stock in hand opens with the final accounts' opening stock: the
// opening-stock vouchers' 3,000.00 + 5,000.00 and the Shirt's opening row of the year, 2 worth
// 600.00 (its master's D2, 999, is no opening of this year): 8,600.00. It closes with the final
// accounts' closing stock at the year's end, first in, first out: 18 Shirts of the production's
// 20 at 250 = 4,500.00 and 90 of Cloth = P-1's 50 at 60 and 40 of OS-2's 100 at 50 = 5,000.00,
// 9,500.00 (the vouchers counted once); with the Shirt's opening 2, 20 Shirts are left, the
// production's 20 at 250: 10,000.00.
TEST_F(DealerDayCentres, TheAccountSummaryStockInHandIsTheFinalAccountsStock)
{
    constexpr qint32 stockAccount = 6103;
    addDayMaster(stockAccount, 2, "Stock", 25);
    clsDisplayAccSummary summary;
    const auto amount = [&](const char* kind) {
        const auto rows = summary.LoadGroupSummary1(25, dealerDay::Day(30), QString::fromLatin1(kind));
        EXPECT_TRUE(rows);
        if (rows)
            for (const clsDisplayAccSummary& r : *rows)
                if (r.Debit() == stockAccount)
                    return r.Amount();
        return -1.0;
    };
    EXPECT_DOUBLE_EQ(amount("Opening"), 8000);
    EXPECT_DOUBLE_EQ(amount("Closing"), 9500);

    db().execute("DELETE FROM Trans21 WHERE MasterCode = ? AND S1 = '2007' AND S2 = 'OPBAL'", {dealerDay::Shirt});
    db().execute("INSERT INTO Trans21 (MasterCode, MasterType, S1, S2, D1, D14, D15) "
                 "VALUES (?, 6, '2007', 'OPBAL', 2, 2, 600)",
                 {dealerDay::Shirt});
    db().execute("UPDATE Master SET D2 = 999 WHERE Code = ?", {dealerDay::Shirt});
    EXPECT_DOUBLE_EQ(clsStock().GetOpeningStockValue(), 8600);
    EXPECT_DOUBLE_EQ(clsStock().GetOpeningStockValue(), -clsDisplayBalanceSheet().OpeningStock());
    EXPECT_DOUBLE_EQ(amount("Opening"), 8600);
    EXPECT_DOUBLE_EQ(amount("Closing"), 10000);
}

// The list of the opening-stock vouchers of one centre holds those entered there.
TEST_F(DealerDayCentres, TheVoucherListOfACentreHoldsItsOpeningStockVouchers)
{
    const auto numbers = [](qint32 centre) {
        QStringList out;
        clsTransInvoiceDetail detail;
        const auto rs = detail.GetState(31, 0, dealerDay::Day(1), dealerDay::Day(30), centre, 0, 0, QString());
        for (; rs && !rs->isEOF(); rs->MoveNext())
            out << rs->Value("VchNo").toString();
        return out;
    };
    EXPECT_EQ(numbers(dealerDay::MainGodown), QStringList{"OS-1"});
    EXPECT_EQ(numbers(dealerDay::Factory), QStringList{"OS-2"});
    EXPECT_EQ(numbers(0), (QStringList{"OS-1", "OS-2"}));
}

} // namespace
