// The reports over one day of a dealer who also makes goods (tests/support/DealerDayFixture.h),
// every figure against the day worked out by hand.
#include "support/DealerDayFixture.h"
#include "support/MessageScript.h"
#include "ProfitLossPairs.h"

#include "clsBalanceBooks.h"
#include "clsDisplayAccSummary.h"
#include "clsDisplayBalanceSheet.h"
#include "clsDisplayInvBooks.h"
#include "clsDisplayMISReport.h"
#include "clsDisplayOrderReport.h"
#include "clsDisplayProductAnalysis.h"
#include "clsDisplayStockStatus.h"
#include "clsMasterMaterialCenter.h"
#include "clsConstants.h"
#include "clsDataManager.h"
#include "clsMaster.h"
#include "clsStock.h"
#include "clsTransInvoiceDetail.h"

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
    const QStringList pairs = ProfitLossPairs(loader, dealerDay::Day(1), dealerDay::Day(30));
    ASSERT_EQ(pairs.size(), 4);
    EXPECT_EQ(pairs[0], "Opening Stock -8000 | Closing Stock 9500");
    EXPECT_EQ(pairs[1], "Purchase Account -3000 | Sales Account 4800");
    EXPECT_DOUBLE_EQ(clsDisplayBalanceSheet().ProfitAndLossBalance(dealerDay::Day(30)), 3300);
    // The trial balance's and the balance sheet's opening difference carry the opening stock.
    EXPECT_DOUBLE_EQ(loader.OpeningDifference(), loader.GetOpeningBalanceDiff(QString()) - 8000);
}

// A centre's stock, as an entry window's line shows it, counts the opening-stock vouchers entered
// there: the Shirt's 10 at the Main Godown; the Factory's Cloth 100 + 50 - 60 = 90 and its Shirt
// 20 - 12 = 8.
TEST_F(DealerDayReports, ACentresStockCountsTheOpeningStockVouchersEnteredThere)
{
    const int stock = DataManager().Constants().REC_TYPE_STOCK_LEDGER();
    const QString end = dealerDay::Day(30).toString(QStringLiteral("dd/MM/yyyy"));
    EXPECT_DOUBLE_EQ(MasterObject().GetCentreStock(stock, dealerDay::Shirt, dealerDay::MainGodown, end), 10);
    EXPECT_DOUBLE_EQ(MasterObject().GetCentreStock(stock, dealerDay::Cloth, dealerDay::Factory, end), 90);
    EXPECT_DOUBLE_EQ(MasterObject().GetCentreStock(stock, dealerDay::Shirt, dealerDay::Factory, end), 8);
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

// Product analysis by item, 01-04-2007 to 30-04-2007: only purchases and sales trade, so what
// production made and used counts in no column. Shirt: opening 10 for 3,000.00, sold 12 for
// 4,800.00; -2 left at the opening's 300.00, -600.00, the 12 sold cost 3,600.00. Cloth: opening
// 100 for 5,000.00, bought 50 for 3,000.00, nothing sold: 150 for 8,000.00.
TEST_F(DealerDayReports, TheProductAnalysisCountsOnlyPurchasesAndSales)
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
    EXPECT_DOUBLE_EQ(shirt.PurchaseQty(), 0);
    EXPECT_DOUBLE_EQ(shirt.PurchaseAmt(), 0);
    EXPECT_DOUBLE_EQ(shirt.SalesQty(), 12);
    EXPECT_DOUBLE_EQ(shirt.SalesAmt(), 4800);
    EXPECT_DOUBLE_EQ(shirt.OpeningQty() + shirt.PurchaseQty() - shirt.SalesQty(), -2);
    EXPECT_DOUBLE_EQ(shirt.ClosingAmt(), -600);
    EXPECT_DOUBLE_EQ(shirt.ConsumptionAmt(), 3600);
    const clsDisplayProductAnalysis& cloth = *byName.at(QStringLiteral("Cloth"));
    EXPECT_DOUBLE_EQ(cloth.OpeningQty(), 100);
    EXPECT_DOUBLE_EQ(cloth.PurchaseQty(), 50);
    EXPECT_DOUBLE_EQ(cloth.PurchaseAmt(), 3000);
    EXPECT_DOUBLE_EQ(cloth.OpeningQty() + cloth.PurchaseQty() - cloth.SalesQty(), 150);
    EXPECT_DOUBLE_EQ(cloth.ClosingAmt(), 8000);
}

// The funds flow of the dealer's year counts the stock as the final accounts do: the year opens
// with the opening-stock vouchers' 8,000.00; in April the purchase on credit (3,000.00) is an
// outflow, the sale on credit (4,800.00) an inflow and the stock's rise to 9,500.00 (first in,
// first out) an inflow of 1,500.00, closing at 11,300.00 = Delhi Traders 4,800.00 + the stock
// 9,500.00 - Mumbai Mills 3,000.00. No cash moved: the cash flow stays at 0.00.
TEST_F(DealerDayReports, TheFundsFlowCountsTheStockAsTheFinalAccountsDo)
{
    const auto text = [](const std::optional<clsDisplayMISReport::FlowMonths>& months) {
        QStringList out;
        if (!months)
            return QStringLiteral("no months");
        for (const auto& m : *months)
            out << QStringLiteral("%1|%2|%3|%4|%5")
                       .arg(m.From.toString(QStringLiteral("MM")))
                       .arg(m.Opening, 0, 'f', 2)
                       .arg(m.InFlow, 0, 'f', 2)
                       .arg(m.OutFlow, 0, 'f', 2)
                       .arg(m.Closing, 0, 'f', 2);
        return out.join(QStringLiteral(" ; "));
    };
    const clsDisplayMISReport mis;
    EXPECT_EQ(text(mis.LoadFlow(clsDisplayMISReport::Flow::Funds, dealerDay::Day(1), dealerDay::Day(31, 5))),
              "04|8000.00|6300.00|3000.00|11300.00 ; 05|11300.00|0.00|0.00|11300.00");
    EXPECT_EQ(text(mis.LoadFlow(clsDisplayMISReport::Flow::Cash, dealerDay::Day(1), dealerDay::Day(31, 5))),
              "04|0.00|0.00|0.00|0.00 ; 05|0.00|0.00|0.00|0.00");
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

// Balance C/F of the day's year with its stock: next year opens with each centre's stock by
// shade and size. The Main Godown's 10 Shirts came by OS-1 alone; the Factory's 90 of Cloth are
// OS-2's 100 + P-1's 50 - PR-1's 60, its 8 Shirts PR-1's 20 - S-1's 12. (Carried by the line's
// own centre, the 10 Shirts and 100 of Cloth went to no centre: the Factory opened with -10 of
// Cloth and the company with 8 Shirts.)
TEST_F(DealerDayReports, TheYearEndCarriesTheOpeningStockVouchersStockToTheirCentres)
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
TEST_F(DealerDayReports, ACentreUsedOnlyByStockAdjustmentVouchersIsNotDeleted)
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
TEST_F(DealerDayReports, TheStockStatusByGroupKeepsToTheChosenCentre)
{
    clsDisplayStockStatus status;
    const QDate first = dealerDay::Day(1), last = dealerDay::Day(30), before = dealerDay::Day(31, 3);
    EXPECT_EQ(Genral(status.LoadClosingStockGroup(first, last, false, Path(dealerDay::Factory))).first, 98);
    EXPECT_EQ(Genral(status.LoadClosingStockGroup(first, last, false, Path(dealerDay::MainGodown))).first, 10);
    EXPECT_EQ(Genral(status.LoadClosingStockGroup(first, last, false, QStringLiteral("000301"))).first, 108);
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
TEST_F(DealerDayReports, TheAccountSummaryStockInHandIsTheFinalAccountsStock)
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
TEST_F(DealerDayReports, TheVoucherListOfACentreHoldsItsOpeningStockVouchers)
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
