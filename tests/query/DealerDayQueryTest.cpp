// The transaction and current stock queries over one day of a dealer who also makes goods
// (tests/support/DealerDayFixture.h): the opening-stock vouchers, which name their centre as the
// party only, are found under that centre.
#include "support/DealerDayFixture.h"

#include "clsDisplayQuery.h"

#include <QStringList>

namespace {

class DealerDayQuery : public DealerDayTest
{
protected:
    static QStringList Lines(const std::optional<clsDisplayQuery::Rows>& rows)
    {
        QStringList out;
        if (!rows)
            return {QStringLiteral("no rows")};
        for (const clsDisplayQuery& r : *rows)
            out << QStringLiteral("%1|%2|%3|%4").arg(r.VchNumber(), r.MCenterName(), r.ItemName()).arg(r.Quantity());
        return out;
    }
    QString Path(qint32 code) const
    {
        return db().scalar("SELECT CodeString FROM Master WHERE Code = ?", {code}).toString();
    }
};

// The opening-stock vouchers of the Factory (OS-2, 100 of Cloth) and of the centres under
// Godowns (OS-1 too), each with its centre's name.
TEST_F(DealerDayQuery, TheTransactionQueryFindsOpeningStockVouchersByTheirCentre)
{
    clsDisplayQuery query;
    query.setMCenterCode(dealerDay::Factory);
    EXPECT_EQ(Lines(query.GetState(31, dealerDay::Day(1), dealerDay::Day(30))),
              QStringList{"OS-2|Factory|Cloth|100"});
    clsDisplayQuery group;
    group.setMCenterGroupString(Path(dealerDay::Godowns));
    EXPECT_EQ(Lines(group.GetState(31, dealerDay::Day(1), dealerDay::Day(30))),
              (QStringList{"OS-1|Main Godown|Shirt|10", "OS-2|Factory|Cloth|100"}));
}

// The current stock at 30-04-2007 of the Main Godown is the 10 Shirts OS-1 brought there; of the
// Factory, 90 of Cloth (100 + 50 - 60) and 8 Shirts (20 - 12).
TEST_F(DealerDayQuery, TheCurrentStockOfACentreCountsItsOpeningStockVouchers)
{
    const auto stock = [&](qint32 centre) {
        clsDisplayQuery query;
        query.setMCenterCode(centre);
        QStringList out;
        const auto rows = query.GetState3(dealerDay::Day(30));
        if (rows)
            for (const clsDisplayQuery& r : *rows)
                out << QStringLiteral("%1|%2").arg(r.ItemName()).arg(r.Quantity());
        return out;
    };
    EXPECT_EQ(stock(dealerDay::MainGodown), QStringList{"Shirt|10"});
    EXPECT_EQ(stock(dealerDay::Factory), (QStringList{"Cloth|90", "Shirt|8"}));
}

// The current stock of a centre is valued by the goods brought there: the Top at the Factory
// came by the transfer at 250 (first in, first out), not by the return at 449 that is the
// company's newest.
TEST_F(CentreTransferTest, TheCurrentStockOfACentreIsValuedByWhatCameThere)
{
    const auto stock = [&](qint32 centre, const QString& group) {
        clsDisplayQuery query;
        query.setMCenterCode(centre);
        query.setMCenterGroupString(group);
        query.setDisplayValue(true);
        QStringList out;
        const auto rows = query.GetState3(dealerDay::Day(30));
        if (rows)
            for (const clsDisplayQuery& r : *rows)
                out << QStringLiteral("%1|%2|%3").arg(r.ItemName()).arg(r.Quantity()).arg(r.Amount());
        return out;
    };
    EXPECT_EQ(stock(dealerDay::Factory, QString()), QStringList{"Top|1|250"});
    EXPECT_EQ(stock(0, Path(dealerDay::Factory)), QStringList{"Top|1|250"});
}

} // namespace
