// The value of the stock held at a material centre: the goods there are valued by the layers
// they could have come from, the lines that brought them there (a stock transfer's at its own
// rate), not by the company's newest or oldest goods wherever they lie.
#include "support/DealerDayFixture.h"

#include "clsConfigFeatureInventory.h"
#include "clsDisplayStockStatus.h"
#include "clsStockValuation.h"

namespace {

class CentreStockValue : public CentreTransferTest
{
protected:
    // The Top's quantity and value in the closing stock by name at 30-04-2007, over the centres
    // of the code path (empty: the whole company).
    std::pair<double, double> ByName(const QString& centres)
    {
        clsDisplayStockStatus status;
        const auto rows = status.LoadClosingStockAlpha(dealerDay::Day(1), dealerDay::Day(30), true, 0, 0, 0, 0, 0, 0,
                                                       0, 0, -1, -1, centres);
        EXPECT_TRUE(rows.has_value());
        if (rows)
            for (const clsDisplayStockStatus& row : *rows)
                if (row.Code() == Top)
                    return {row.QuantityIn(), row.QuantityOut()};
        return {0, 0};
    }
    // The group Genral's quantity and value in the closing stock by group.
    std::pair<double, double> ByGroup(const QString& centres)
    {
        clsDisplayStockStatus status;
        const auto rows = status.LoadClosingStockGroup(dealerDay::Day(1), dealerDay::Day(30), true, centres);
        EXPECT_TRUE(rows.has_value());
        if (rows)
            for (const clsDisplayStockStatus& row : *rows)
                if (row.Code() == dealerDay::Genral)
                    return {row.QuantityIn(), row.QuantityOut()};
        return {0, 0};
    }
};

// By each method, the Top at the Factory (1, brought by the transfer at 250), at the Main Godown
// (1, of the purchase at 200 and the return at 449, the transfer having taken one out), under
// Godowns (both centres: the transfer between them brings nothing in) and over the whole company.
TEST_F(CentreStockValue, AtACentreTheGoodsAreValuedByTheLinesThatBroughtThemThere)
{
    const struct
    {
        int method;
        double factory, main, godowns, company;
    } cases[] = {
        // FIFO keeps the newest goods: the Factory's came by the transfer, the Main Godown's is
        // the return.
        {clsStockValuation::Fifo, 250, 449, 649, 649},
        // LIFO keeps the oldest: the Main Godown's is the purchase.
        {clsStockValuation::Lifo, 250, 200, 649, 649},
        // The last purchase is the item's, wherever it was bought.
        {clsStockValuation::LastPurchase, 200, 200, 400, 400},
        // The last goods in: at the Factory the transfer, at the Main Godown the return; over
        // the company the return too.
        {clsStockValuation::LastQtyIn, 250, 449, 898, 898},
        // The average of what came in: at the Factory the transfer alone, at the Main Godown and
        // over the company (200 + 449) / 2.
        {clsStockValuation::WeightedAverage, 250, 324.5, 649, 649},
    };
    const QString factory = Path(dealerDay::Factory);
    const QString main = Path(dealerDay::MainGodown);
    const QString godowns = Path(dealerDay::Godowns);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method);
        company->ConfigInventory()->setStockValMethod(c.method);
        EXPECT_EQ(ByName(factory), std::make_pair(1.0, c.factory));
        EXPECT_EQ(ByName(main), std::make_pair(1.0, c.main));
        EXPECT_EQ(ByName(godowns), std::make_pair(2.0, c.godowns));
        EXPECT_EQ(ByName(QString()), std::make_pair(2.0, c.company));
        EXPECT_EQ(ByGroup(factory), std::make_pair(1.0, c.factory));
        EXPECT_EQ(ByGroup(main), std::make_pair(1.0, c.main));
        EXPECT_EQ(ByGroup(QString()), std::make_pair(2.0, c.company));
    }
}

// The year's opening is held where its lines put it, what no line places at the Main Godown:
// Shirt 6 for 600.00, 4 of them on a line (Red, 40), 2 typed on the item alone. Then
//   05-04 Stock Transfer ST-2 from Main Godown to Factory: Shirt 1 at 150
//   06-04 Purchase P-2 at Factory: Shirt 2 at 120
//   07-04 Sale S-2 at Factory: Shirt 1
// Stock: Factory 2, Main Godown 5, the company 7. The group Genral adds the Top.
TEST_F(CentreStockValue, TheOpeningIsALayerWhereItIsHeld)
{
    using namespace dealerDay;
    DealerDayData day(*company, db());
    day.openingStock(Shirt, 600, {{"Red", "40", 4, Red, Size40}}, 2);
    day.storeVoucher(5, Day(5), "ST-2", MainGodown, Factory, {{Shirt, 1, 150, Red, Size40, 1}});
    day.storeVoucher(2, Day(6), "P-2", Mumbai, Factory, {{Shirt, 2, 120, Red, Size40, 1}});
    day.storeVoucher(9, Day(7), "S-2", Delhi, Factory, {{Shirt, 1, 400, Red, Size40, 1}});
    const auto shirt = [&](const QString& centres) {
        clsDisplayStockStatus status;
        const auto rows = status.LoadClosingStockAlpha(Day(1), Day(30), true, 0, 0, 0, 0, 0, 0, 0, 0, -1, -1, centres);
        if (rows)
            for (const clsDisplayStockStatus& row : *rows)
                if (row.Code() == Shirt)
                    return std::make_pair(row.QuantityIn(), row.QuantityOut());
        return std::make_pair(0.0, 0.0);
    };
    const struct
    {
        int method;
        double factory, main, company;
        double factoryGroup, mainGroup;
    } cases[] = {
        // The Factory keeps the purchase (2 at 120); the Main Godown 5 of its opening at 100;
        // the company the purchase and 5 of the opening.
        {clsStockValuation::Fifo, 240, 500, 740, 240 + 250, 500 + 449},
        // The Factory keeps the transfer and one of the purchase; the company its opening and one
        // of the purchase.
        {clsStockValuation::Lifo, 270, 500, 720, 270 + 250, 500 + 200},
        // At the Factory (150 + 240) / 3 = 130; at the Main Godown its opening's 100; over the
        // company (600 + 240) / 8 = 105.
        {clsStockValuation::WeightedAverage, 260, 500, 735, 260 + 250, 500 + 324.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method);
        company->ConfigInventory()->setStockValMethod(c.method);
        EXPECT_EQ(shirt(Path(Factory)), std::make_pair(2.0, c.factory));
        EXPECT_EQ(shirt(Path(MainGodown)), std::make_pair(5.0, c.main));
        EXPECT_EQ(shirt(Path(Godowns)), std::make_pair(7.0, c.company));
        EXPECT_EQ(shirt(QString()), std::make_pair(7.0, c.company));
        EXPECT_EQ(ByGroup(Path(Factory)), std::make_pair(3.0, c.factoryGroup));
        EXPECT_EQ(ByGroup(Path(MainGodown)), std::make_pair(6.0, c.mainGroup));
    }
}

} // namespace
