// The reports over one day of a dealer who also makes goods (tests/support/DealerDayFixture.h),
// every figure against the day worked out by hand.
#include "support/DealerDayFixture.h"

#include "clsDisplayBalanceSheet.h"
#include "clsDisplayInvBooks.h"
#include "clsDisplayMISReport.h"
#include "clsDisplayOrderReport.h"
#include "clsDisplayProductAnalysis.h"
#include "clsDisplayStockStatus.h"

#include <QStringList>
#include <map>

namespace {

class DealerDayReports : public DealerDayTest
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
    static QString Lines(const std::optional<clsDisplayInvBooks::Rows>& rows)
    {
        QStringList out;
        if (!rows)
            return QStringLiteral("no rows");
        for (const clsDisplayInvBooks& r : *rows)
            out << QStringLiteral("%1|%2|%3|%4|%5")
                       .arg(r.VchDate().toString(QStringLiteral("dd-MM")), r.VchNumber(), r.ItemName())
                       .arg(r.QuantityIn())
                       .arg(r.QuantityOut());
        return out.join(QStringLiteral(" ; "));
    }
    static QString Path(qint32 centre)
    {
        return centre == dealerDay::MainGodown ? QStringLiteral("000301000351")
                                               : QStringLiteral("000301008102");
    }
};

// The opening-stock vouchers of the year's first day are the stock the year opens with:
// Shirt 10 at 300 and Cloth 100 at 50, 8,000.00. The stock at 30-04-2007, first in first out:
// Shirt 18 of the production's 20 at 250 = 4,500.00; Cloth 90 = the purchase's 50 at 60 and 40
// of the opening's 100 at 50 = 5,000.00; 9,500.00 in all. Gross profit: sales 4,800.00 +
// closing 9,500.00 - opening 8,000.00 - purchases 3,000.00 = 3,300.00 (11,300.00, higher by the
// whole opening stock, while the opening counted 0.00).
TEST_F(DealerDayReports, OpeningStockVouchersAreTheOpeningStockOfTheFinalAccounts)
{
    clsDisplayBalanceSheet loader;
    ASSERT_FALSE(loader.StockFromAccounts());
    EXPECT_DOUBLE_EQ(loader.OpeningStock(), -8000);
    EXPECT_DOUBLE_EQ(loader.ClosingStock(dealerDay::Day(30)), -9500);
    QStringList pairs;
    loader.setEvents({nullptr, nullptr, [&] {
                          pairs << QStringLiteral("%1 %2 | %3 %4")
                                       .arg(loader.AccountName())
                                       .arg(loader.Amount())
                                       .arg(loader.AccountName1())
                                       .arg(loader.Amount1());
                      }});
    loader.DisplayProfit_Loss(dealerDay::Day(1), dealerDay::Day(30));
    ASSERT_EQ(pairs.size(), 4);
    EXPECT_EQ(pairs[0], "Opening Stock -8000 | Closing Stock 9500");
    EXPECT_EQ(pairs[1], "Purchase Account -3000 | Sales Account 4800");
    EXPECT_DOUBLE_EQ(clsDisplayBalanceSheet().ProfitAndLossBalance(dealerDay::Day(30)), 3300);
    // The trial balance's and the balance sheet's opening difference carry the opening stock.
    EXPECT_DOUBLE_EQ(loader.OpeningDifference(), loader.GetOpeningBalanceDiff(QString()) - 8000);
}

// The material-centre ledger of the Shirt opens with the 10 entered at the Main Godown; the
// Factory's shows what was made (20) and sold (12) there.
TEST_F(DealerDayReports, TheMaterialCentreLedgerOpensWithTheCentresOpeningStockVouchers)
{
    clsDisplayInvBooks books;
    EXPECT_DOUBLE_EQ(books.OpeningVoucherQuantity(dealerDay::Shirt, dealerDay::MainGodown, dealerDay::Day(1)),
                     10);
    EXPECT_DOUBLE_EQ(books.OpeningVoucherQuantity(dealerDay::Shirt, dealerDay::Factory, dealerDay::Day(1)),
                     0);
    EXPECT_DOUBLE_EQ(books.OpeningVoucherQuantity(dealerDay::Cloth, dealerDay::Factory, dealerDay::Day(1)),
                     100);
    EXPECT_EQ(Lines(books.LoadLedger(dealerDay::Shirt, dealerDay::MainGodown, dealerDay::Day(1),
                                     dealerDay::Day(30), true)),
              "");
    EXPECT_EQ(Lines(books.LoadLedger(dealerDay::Shirt, dealerDay::Factory, dealerDay::Day(1),
                                     dealerDay::Day(30), true)),
              "10-04|PR-1||20|0 ; 15-04|S-1||0|12");
    EXPECT_EQ(Lines(books.LoadLedger(dealerDay::Cloth, dealerDay::Factory, dealerDay::Day(1),
                                     dealerDay::Day(30), true)),
              "05-04|P-1||50|0 ; 10-04|PR-1||0|60");
    // The stock ledger over every centre lists the vouchers among the lines, as before.
    EXPECT_EQ(Lines(books.LoadLedger(dealerDay::Shirt, 0, dealerDay::Day(1), dealerDay::Day(30))),
              "01-04|OS-1||10|0 ; 10-04|PR-1||20|0 ; 15-04|S-1||0|12");
    // The material-centre register lists the Main Godown's opening voucher.
    const auto registerRows =
        books.LoadMaterialCenterRegister(dealerDay::MainGodown, dealerDay::Day(1), dealerDay::Day(30));
    ASSERT_TRUE(registerRows);
    ASSERT_EQ(registerRows->size(), 1u);
    EXPECT_EQ((*registerRows)[0].VchNumber(), "OS-1");
    EXPECT_DOUBLE_EQ((*registerRows)[0].QuantityIn(), 10);
}

// The production register of April lists PR-1 at the Factory: Shirt 20 made at 250 =
// 5,000.00 and Cloth 60 used at 50, -60 for -3,000.00. No job work was done.
TEST_F(DealerDayReports, TheProductionRegisterListsWhatProductionMadeAndUsed)
{
    clsDisplayInvBooks books;
    const auto lines = [](const std::optional<clsDisplayInvBooks::Rows>& rows) {
        QStringList out;
        if (!rows)
            return QStringLiteral("no rows");
        for (const clsDisplayInvBooks& r : *rows)
            out << QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8")
                       .arg(r.VchDate().toString(QStringLiteral("dd-MM")), r.VchType(), r.VchNumber(),
                            r.AccountName(), r.ItemName())
                       .arg(r.QuantityIn())
                       .arg(r.Price())
                       .arg(r.QuantityOut());
        return out.join(QStringLiteral(" ; "));
    };
    const QString made = "10-04|6|PR-1|Factory|Shirt|20|250|5000 ; 10-04|6|PR-1|Factory|Cloth|-60|50|-3000";
    EXPECT_EQ(lines(books.LoadProductionRegister(0, dealerDay::Day(1), dealerDay::Day(30))), made);
    EXPECT_EQ(lines(books.LoadProductionRegister(2, dealerDay::Day(1), dealerDay::Day(30))), made);
    EXPECT_EQ(lines(books.LoadProductionRegister(1, dealerDay::Day(1), dealerDay::Day(30))), "");
    EXPECT_EQ(lines(books.LoadProductionRegister(0, dealerDay::Day(11), dealerDay::Day(30))), "");
}

// By shade and size each item has its whole stock: Shirt Red 40 10 + 20 - 12 = 18, Cloth Blue
// Free 100 + 50 - 60 = 90; the Main Godown alone holds the Shirt's opening 10.
TEST_F(DealerDayReports, TheStockByShadeAndSizeCountsTheOpeningStockVouchers)
{
    clsDisplayStockStatus status;
    EXPECT_EQ(Rows(status.LoadClosingStockAlphaShadeSize(0, dealerDay::Day(1), dealerDay::Day(30), false,
                                                         true, 0, 0, 0, 0, 0, 0, 0, QString())),
              "Cloth|Blue|Free/90|90 ; Shirt|Red|40/18|18");
    EXPECT_EQ(
        Rows(status.LoadClosingStockAlphaShadeSize(0, dealerDay::Day(1), dealerDay::Day(30), false, true, 0,
                                                   0, 0, 0, 0, 0, 0, Path(dealerDay::MainGodown))),
        "Shirt|Red|40/10|10");
    EXPECT_EQ(Rows(status.LoadClosingStockAlphaShadeSize(0, dealerDay::Day(1), dealerDay::Day(30), true, true,
                                                         0, 0, 0, 0, 0, 0, 0, Path(dealerDay::Factory))),
              "Cloth|Blue|Free/90|90 ; ||Free/90|0 ; Shirt|Red|40/8|8 ; ||40/18|0");
}

// The opening stock by shade and size at the start of 01-04-2007 (the stock at the end of the
// day before) is what the opening-stock vouchers of that day bring in, as by name.
TEST_F(DealerDayReports, TheOpeningStockByShadeAndSizeIsTheOpeningStockVouchersOfTheFirstDay)
{
    clsDisplayStockStatus status;
    const QDate before = dealerDay::Day(31, 3);
    EXPECT_EQ(Rows(status.LoadClosingStockAlphaShadeSize(0, dealerDay::Day(1), before, true, true, 0, 0, 0, 0,
                                                         0, 0, 0, QString())),
              "Cloth|Blue|Free/100|100 ; ||Free/100|0 ; Shirt|Red|40/10|10 ; ||40/10|0");
    EXPECT_EQ(Rows(status.LoadClosingStockShadeSizeHorizantal(0, dealerDay::Day(1), before, false, true, 0, 0,
                                                              0, 0, 0, 0, 0, QString())),
              "Cloth|Blue|Free|100 ; Shirt|Red|40|10");
    EXPECT_EQ(
        Rows(status.LoadClosingStockAlpha(dealerDay::Day(1), before, false, 0, 0, 0, 0, 0, 0, 0, 0, -1, -1)),
        "Cloth|||100 ; Shirt|||10");
    // By group: Genral holds both, 110, worth 3,000.00 + 5,000.00.
    const auto groups = status.LoadClosingStockGroup(dealerDay::Day(1), before, true);
    ASSERT_TRUE(groups);
    double held = 0, worth = 0;
    for (const clsDisplayStockStatus& g : *groups)
        if (g.Code() == dealerDay::Genral) {
            held = g.QuantityIn();
            worth = g.QuantityOut();
        }
    EXPECT_DOUBLE_EQ(held, 110);
    EXPECT_DOUBLE_EQ(worth, 8000);
}

// The alphabetical status keeps to the centre chosen: the Main Godown holds the Shirt's 10, the
// Factory 8 Shirts and 90 of Cloth; the whole company 18 and 90. Valued first in, first out
// at the company's whole layers.
TEST_F(DealerDayReports, TheAlphabeticalStockStatusKeepsToTheChosenCentre)
{
    clsDisplayStockStatus status;
    const auto load = [&](const QString& centre) {
        return Rows(status.LoadClosingStockAlpha(dealerDay::Day(1), dealerDay::Day(30), false, 0, 0, 0, 0, 0,
                                                 0, 0, 0, -1, -1, centre));
    };
    EXPECT_EQ(load(QString()), "Cloth|||90 ; Shirt|||18");
    EXPECT_EQ(load(Path(dealerDay::MainGodown)), "Shirt|||10");
    EXPECT_EQ(load(Path(dealerDay::Factory)), "Cloth|||90 ; Shirt|||8");
    // A centre group holds its centres' stock.
    EXPECT_EQ(load(QStringLiteral("000301")), "Cloth|||90 ; Shirt|||18");
    EXPECT_EQ(clsDisplayStockStatus::CentreName(Path(dealerDay::Factory)), "Factory");
    EXPECT_EQ(clsDisplayStockStatus::CentreName(QString()), "");
}

// Product analysis by item, 01-04-2007 to 30-04-2007. Shirt: opening 10 for 3,000.00, made 20
// for 5,000.00, sold 12 for 4,800.00; 18 left at the average (3,000 + 5,000) / 30 = 266.67,
// 4,800.06, the cost of the 12 sold 3,200.04. Cloth: opening 100 for 5,000.00, bought 50 for
// 3,000.00 and used 60 for 3,000.00, nothing sold: 90 left for 5,000.00.
TEST_F(DealerDayReports, TheProductAnalysisCountsWhatProductionMadeAndUsed)
{
    const auto rows = clsDisplayProductAnalysis().LoadProductAnalysisItem1(
        5, 0, 0, 0, 0, 0, dealerDay::Day(1), dealerDay::Day(30));
    ASSERT_TRUE(rows);
    std::map<QString, const clsDisplayProductAnalysis*> byName;
    for (const clsDisplayProductAnalysis& r : *rows)
        byName[r.MasterName()] = &r;
    ASSERT_EQ(byName.size(), 2u);
    const clsDisplayProductAnalysis& shirt = *byName.at(QStringLiteral("Shirt"));
    EXPECT_DOUBLE_EQ(shirt.OpeningQty(), 10);
    EXPECT_DOUBLE_EQ(shirt.OpeningAmt(), 3000);
    EXPECT_DOUBLE_EQ(shirt.PurchaseQty(), 20);
    EXPECT_DOUBLE_EQ(shirt.PurchaseAmt(), 5000);
    EXPECT_DOUBLE_EQ(shirt.SalesQty(), 12);
    EXPECT_DOUBLE_EQ(shirt.SalesAmt(), 4800);
    EXPECT_DOUBLE_EQ(shirt.OpeningQty() + shirt.PurchaseQty() - shirt.SalesQty(), 18);
    EXPECT_DOUBLE_EQ(shirt.ClosingAmt(), 4800.06);
    EXPECT_DOUBLE_EQ(shirt.ConsumptionAmt(), 3200.04);
    const clsDisplayProductAnalysis& cloth = *byName.at(QStringLiteral("Cloth"));
    EXPECT_DOUBLE_EQ(cloth.OpeningQty(), 100);
    EXPECT_DOUBLE_EQ(cloth.PurchaseQty(), -10);
    EXPECT_DOUBLE_EQ(cloth.PurchaseAmt(), 0);
    EXPECT_DOUBLE_EQ(cloth.OpeningQty() + cloth.PurchaseQty() - cloth.SalesQty(), 90);
    EXPECT_DOUBLE_EQ(cloth.ClosingAmt(), 5000);
}

// The voucher statistics of April 2007 count the production, the carrier invoice and the form.
TEST_F(DealerDayReports, TheVoucherStatisticsCountProductionCarrierInvoicesAndForms)
{
    const auto rows = clsDisplayMISReport().LoadVoucherStatistics(dealerDay::Day(1), dealerDay::Day(30));
    ASSERT_TRUE(rows);
    std::map<QString, qint32> counted;
    for (const clsDisplayMISReport::Row& r : *rows)
        counted[r.Name1] = r.Total;
    const std::pair<const char*, qint32> expected[] = {
        {"Sales Order", 1}, {"Purchase Order", 0}, {"Sales", 1},
        {"Purchase", 1},    {"Opening Stock", 2},  {"Production", 1},
        {"Carrier", 1},     {"Forms Issued", 1},   {"Forms Received", 0}};
    for (const auto& [name, total] : expected) {
        ASSERT_TRUE(counted.count(QString::fromLatin1(name))) << name;
        EXPECT_EQ(counted[QString::fromLatin1(name)], total) << name;
    }
    const auto months = clsDisplayMISReport().LoadMonthlyVoucherStatistics(22, dealerDay::Day(1),
                                                                           dealerDay::Day(31, 3, 2008));
    ASSERT_TRUE(months);
    ASSERT_EQ(months->size(), 1u);
    EXPECT_EQ((*months)[0].Name1, "4");
    EXPECT_EQ((*months)[0].Total, 1);
}

// Delhi Traders ordered 20 Shirts and took 12: 8 are still to be supplied, 60 %.
TEST_F(DealerDayReports, TheOrderStatusReadsASalesOrderInItsOwnDirection)
{
    const auto rows =
        clsDisplayOrderReport().LoadOrderPartyWise(dealerDay::Delhi, dealerDay::Day(1), dealerDay::Day(30),
                                                   dealerDay::Day(1), dealerDay::Day(30), false);
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 1u);
    EXPECT_EQ((*rows)[0].AccountName, "Shirt");
    EXPECT_DOUBLE_EQ((*rows)[0].Debit, 20);
    EXPECT_DOUBLE_EQ((*rows)[0].Credit, 12);
}

} // namespace
