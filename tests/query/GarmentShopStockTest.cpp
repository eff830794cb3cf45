// A garment shop's stock by shade and size, kept first in one store and then in two centres, on
// a company made by the real company creation; every voucher stored through the invoice
// records as the entry windows store them, the opening stock by shade and size through the
// item opening stock record.
//
// Items Kurti and Jeans (Pcs.), shades Red and Blue, sizes M (38) and L (40).
// Opening stock by shade and size: Kurti Red M 10, Blue M 5, Red L 6 (21 for 4,200.00); Jeans
// Blue M 8, Blue L 7 (15 for 7,500.00). One store ("Maintain Multi Godowns" off), so the lines
// name no centre:
//   05-04-2007 Purchase P-1: Kurti Red M 10 at 210
//   10-04-2007 Sale S-1: Kurti Red M 8 at 400, Jeans Blue L 3 at 900
//   12-04-2007 Sales Return R-1: Kurti Red M 2 at 400
// Then the centres are switched on and Branch is made beside Main Godown:
//   20-04-2007 Stock Transfer ST-1: Kurti Blue M 3 from Main Godown to Branch
// Stock at the end: Kurti Red M 14, Red L 6, Blue M 5 (2 at Main Godown, 3 at Branch) = 25;
// Jeans Blue M 8, Blue L 4 = 12.
#include "support/DealerDayFixture.h"
#include "support/QStringPrinter.h"

#include "clsDisplayStockStatus.h"
#include "clsMaster.h"
#include "clsMasterMaterialCenter.h"
#include "clsTransInvoiceDetail.h"

#include <QStringList>

namespace {

constexpr qint32 kKurti = 7301, kJeans = 7302, kRed = 7401, kBlue = 7402, kM = 7501, kL = 7502;
constexpr qint32 kMain = 351, kGodowns = 301, kGenral = 201, kCustomer = 6101, kSupplier = 6102;

QDate Day(int d)
{
    return QDate(2007, 4, d);
}

class GarmentShopStock : public SuperUserTest
{
protected:
    void SetUp() override
    {
        SuperUserTest::SetUp();
        company->Load1();
        DataManager().Constants().RefreshConstants();
        company->ConfigInvLabel()->setApply6(true);
        company->ConfigInvLabel()->setApply7(true);
        ASSERT_TRUE(company->ConfigInvLabel()->Save());
        company->ConfigInventory()->setEnableReturnGoods(true);
        company->ConfigInventory()->setSalePurchAccountOfItem(false);
        company->ConfigInventory()->setSalePurchAccountOfVoucher(false);
        ASSERT_TRUE(company->ConfigInventory()->Save());
        DealerDayData shop(*company, db());
        shop.addDayMaster(kCustomer, 2, "Pooja Stores", dealerDay::Debtors);
        shop.addDayMaster(kSupplier, 2, "Surat Textiles", dealerDay::Creditors);
        shop.addDayMaster(kRed, 52, "Red", 0);
        shop.addDayMaster(kBlue, 52, "Blue", 0);
        shop.addDayMaster(kM, 51, "M", 0, 38);
        shop.addDayMaster(kL, 51, "L", 0, 40);
        shop.addDayMaster(kKurti, 6, "Kurti", kGenral, dealerDay::Pcs);
        shop.addDayMaster(kJeans, 6, "Jeans", kGenral, dealerDay::Pcs);
        openingStock(kKurti, 4200, {{"Red", "M", 10, kRed, kM}, {"Blue", "M", 5, kBlue, kM}, {"Red", "L", 6, kRed, kL}});
        openingStock(kJeans, 7500, {{"Blue", "M", 8, kBlue, kM}, {"Blue", "L", 7, kBlue, kL}});
        shop.storeVoucher(2, Day(5), "P-1", kSupplier, 0, {{kKurti, 10, 210, kRed, kM, 1}});
        shop.storeVoucher(9, Day(10), "S-1", kCustomer, 0,
                          {{kKurti, 8, 400, kRed, kM, 1}, {kJeans, 3, 900, kBlue, kL, 2}});
        shop.storeVoucher(3, Day(12), "R-1", kCustomer, 0, {{kKurti, 2, 400, kRed, kM, 1}});
    }
    void openingStock(qint32 item, double value, const std::vector<OpStockLine>& lines)
    {
        DealerDayData(*company, db()).openingStock(item, value, lines);
    }
    // "Maintain Multi Godowns" switched on, Branch made under Godowns and the transfer stored.
    qint32 branchOpened()
    {
        company->ConfigInventory()->setMaintainMultiGodown(true);
        EXPECT_TRUE(company->ConfigInventory()->Save());
        clsMasterMaterialCenter branch;
        branch.setOperationMode(1);
        branch.setName1(QStringLiteral("Branch"));
        branch.setParentGrpCode(kGodowns);
        EXPECT_TRUE(branch.Save());
        const qint32 code = qint32(branch.Code());
        // The transfer's record: its account is the centre the goods leave, its centre the one
        // they go to.
        DealerDayData(*company, db()).storeVoucher(5, Day(20), "ST-1", kMain, code, {{kKurti, 3, 200, kBlue, kM, 1}});
        return code;
    }
    static QString path(qint32 centre)
    {
        return centre == 0 ? QString()
                           : QStringLiteral("000301") + QString::number(centre).rightJustified(6, QLatin1Char('0'));
    }
    // The stock by name as "item:quantity", kept to a shade, a size and a centre.
    static QStringList byName(qint32 shade, qint32 size, qint32 centre)
    {
        const auto rows = clsDisplayStockStatus().LoadClosingStockAlpha(QDate(2007, 4, 1), Day(30), false, 0, 0, 0, 0,
                                                                        0, shade, size, 0, -1, -1, path(centre));
        EXPECT_TRUE(rows);
        QStringList out;
        for (const clsDisplayStockStatus& r : rows ? *rows : clsDisplayStockStatus::Rows())
            if (r.QuantityIn() != 0)
                out << QStringLiteral("%1:%2").arg(r.Name1()).arg(r.QuantityIn());
        return out;
    }
    // The stock by shade and size as "item:shade:sizes:quantity".
    static QStringList byShadeSize(qint32 centre)
    {
        const auto rows = clsDisplayStockStatus().LoadClosingStockAlphaShadeSize(
            0, QDate(2007, 4, 1), Day(30), false, true, 0, 0, 0, 0, 0, 0, 0, path(centre));
        EXPECT_TRUE(rows);
        QStringList out;
        for (const clsDisplayStockStatus& r : rows ? *rows : clsDisplayStockStatus::Rows())
            out << QStringLiteral("%1:%2:%3:%4").arg(r.Name1(), r.ShadeName(), r.SizeDetail()).arg(r.QuantityIn());
        return out;
    }
    // The group Genral's quantity by group.
    static double byGroup(qint32 centre)
    {
        const auto rows = clsDisplayStockStatus().LoadClosingStockGroup(QDate(2007, 4, 1), Day(30), false, path(centre));
        EXPECT_TRUE(rows);
        double qty = 0;
        for (const clsDisplayStockStatus& r : rows ? *rows : clsDisplayStockStatus::Rows())
            if (r.Code() == kGenral)
                qty = r.QuantityIn();
        return qty;
    }
    double atCentre(qint32 item, qint32 centre)
    {
        return clsMaster().GetCentreStock(2, item, centre, QStringLiteral("30/04/2007"));
    }
};

} // namespace

// One store: the lines name no centre, and the stock by shade and size shows every one of
// them (it showed none); a shade or a size keeps the opening as it keeps the movements (the
// whole opening of every shade was counted beside the red movements).
TEST_F(GarmentShopStock, OneStoreShowsItsStockByShadeAndSizeAndTheShadeFilterKeepsTheOpening)
{
    EXPECT_EQ(byShadeSize(0),
              (QStringList{"Jeans:Blue:M/8, L/4:12", "Kurti:Blue:M/5:5", "Kurti:Red:M/14, L/6:20"}));
    const struct
    {
        qint32 shade, size;
        QStringList stock;
    } cases[] = {
        {0, 0, {"Jeans:12", "Kurti:25"}},
        {kRed, 0, {"Kurti:20"}},
        {kBlue, 0, {"Jeans:12", "Kurti:5"}},
        {0, kM, {"Jeans:8", "Kurti:19"}},
        {kBlue, kL, {"Jeans:4"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(byName(c.shade, c.size, 0), c.stock) << "shade " << c.shade << " size " << c.size;
}

// Once the centres are switched on, the stock held before is Main Godown's: in the stock by
// name, by group and by shade and size of each centre, and in a line's current stock (it
// belonged to no centre, and the transfer left Main Godown at -3). Only the transfer names two
// centres; the stock by shade and size of the whole shop still shows every line.
TEST_F(GarmentShopStock, StockHeldBeforeTheCentresAreSwitchedOnIsMainGodowns)
{
    const qint32 branch = branchOpened();
    EXPECT_EQ(byShadeSize(0),
              (QStringList{"Jeans:Blue:M/8, L/4:12", "Kurti:Blue:M/5:5", "Kurti:Red:M/14, L/6:20"}));
    EXPECT_EQ(byShadeSize(kMain),
              (QStringList{"Jeans:Blue:M/8, L/4:12", "Kurti:Blue:M/2:2", "Kurti:Red:M/14, L/6:20"}));
    EXPECT_EQ(byShadeSize(branch), QStringList{"Kurti:Blue:M/3:3"});
    const struct
    {
        qint32 shade, centre;
        QStringList stock;
        double group;
    } cases[] = {
        {0, 0, {"Jeans:12", "Kurti:25"}, 37},
        {0, kMain, {"Jeans:12", "Kurti:22"}, 34},
        {0, branch, {"Kurti:3"}, 3},
        {kBlue, kMain, {"Jeans:12", "Kurti:2"}, 0},
        {kRed, branch, {}, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(byName(c.shade, 0, c.centre), c.stock) << "shade " << c.shade << " centre " << c.centre;
        if (c.shade == 0) {
            EXPECT_EQ(byGroup(c.centre), c.group) << "centre " << c.centre;
        }
    }
    EXPECT_EQ(atCentre(kKurti, kMain), 22);
    EXPECT_EQ(atCentre(kKurti, branch), 3);
    EXPECT_EQ(atCentre(kJeans, kMain), 12);
    EXPECT_EQ(atCentre(kJeans, branch), 0);
}
