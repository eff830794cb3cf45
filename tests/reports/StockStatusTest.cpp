#include "BooksFixture.h"

#include "MessageScript.h"
#include "clsConfigFeature.h"
#include "clsConfigFeatureInventory.h"
#include "clsDisplayStockStatus.h"
#include "clsStockValuation.h"
#include "clsCompanyLocation.h"
#include "db/dbKeyProvider.h"

#include <QDir>
#include <QFile>

namespace {

constexpr qint32 kSstShirt = 7101;
constexpr qint32 kSstCap = 7102;
constexpr qint32 kSstUnit = 7201;
constexpr qint32 kSstShadeRed = 7301;
constexpr qint32 kSstShadeBlue = 7302;
constexpr qint32 kSstSize6 = 7406;
constexpr qint32 kSstSize7 = 7407;
constexpr qint32 kSstSize8 = 7408;
const QDate kSstYearFrom(2007, 4, 1);

// A company with items, a unit, shades, sizes and a material centre; stock lines written
// into the voucher tables as the invoice posting writes them (Value1 the signed stock
// quantity, D6 the free quantity, D8 the MRP), each voucher with its header.
class StockStatusTest : public BooksTest
{
protected:
    void SetUp() override
    {
        BooksTest::SetUp();
        addMaster(kSstUnit, 8, "Pcs", 0);
        for (auto [code, name] : {std::pair{kSstShadeRed, "Red"}, {kSstShadeBlue, "Blue"}})
            addMaster(code, 9, name, 0);
        for (auto [code, value] : {std::pair{kSstSize6, 6}, {kSstSize7, 7}, {kSstSize8, 8}}) {
            addMaster(code, 10, QString::number(value), 0);
            db().execute("UPDATE Master SET CM1 = ? WHERE Code = ?", {value, code});
        }
        item(kSstShirt, "Shirt", 0);
        item(kSstCap, "Cap", 0);
    }
    void item(qint32 code, const QString& name, qint32 group)
    {
        addMaster(code, 6, name, group);
        db().execute("UPDATE Master SET CM1 = ? WHERE Code = ?", {kSstUnit, code});
    }
    void opening(qint32 code, double qty, double value)
    {
        db().execute("INSERT INTO Trans21 (MasterCode, MasterType, S1, S2, D1, D15) VALUES (?, 6, '2007', 'OPBAL', ?, ?)",
                     {code, qty, value});
    }
    void openingDetail(qint32 code, qint32 size, double qty, qint32 shade = 0, qint32 centre = kCentre)
    {
        db().execute("INSERT INTO Trans22 (MasterCode, CM1, CM2, CM4, D1, S1) VALUES (?, ?, ?, ?, ?, '2007')",
                     {code, shade, size, centre, qty});
    }
    struct StockLine
    {
        qint32 item;
        double qty;
        double rate;
        int srNumber = 1;
        int recType = 2;
        qint32 size = 0;
        qint32 shade = 0;
        qint32 centre = kCentre;
        double mrp = 0;
    };
    // A voucher of stock lines; its number gives its order within a day.
    void stockVoucher(qint32 code, int type, const QDate& date, const std::vector<StockLine>& lines)
    {
        db().execute("INSERT INTO Trans1 (VchCode, VchType, VchDate, VchNo, AutoVchNo) VALUES (?, ?, ?, ?, ?)",
                     {code, type, date, QString::number(code), code});
        for (const StockLine& l : lines)
            db().execute("INSERT INTO Trans2 (RecType, VchCode, VchType, VchDate, VchNo, SrNumber, MasterCode1, "
                         "MasterCode2, Value1, D1, D2, D5, D6, D8, CM6, CM7) "
                         "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?, ?, ?)",
                         {l.recType, code, type, date, QString::number(code), l.srNumber, l.item, l.centre, l.qty,
                          std::abs(l.qty), l.rate, std::abs(l.qty) * l.rate, l.mrp, l.shade, l.size});
    }
    void useMethod(int method)
    {
        company->ConfigInventory()->setStockValMethod(method);
        company->ConfigInventory()->setSepStkValMethod(false);
    }
    double value(qint32 code, double qty, const QDate& to = QDate(2008, 3, 31))
    {
        return clsStockValuation(db(), clsStockValuation::CompanyOptions(kSstYearFrom, to)).GetStockValue(code, qty);
    }
    // Rows by name as "company:name:unit:quantity:value".
    QStringList byName(const clsDisplayStockStatus::Rows& rows)
    {
        QStringList out;
        for (const clsDisplayStockStatus& r : rows)
            out << QStringLiteral("%1:%2:%3:%4:%5")
                       .arg(r.CompanyName(), r.Name1(), r.UnitName())
                       .arg(r.QuantityIn())
                       .arg(r.QuantityOut());
        return out;
    }
    QStringList loadByName(const QDate& to, bool values, qint32 shade = 0, double fromTax = -1, double toTax = -1)
    {
        const auto rows = clsDisplayStockStatus().LoadClosingStockAlpha(kSstYearFrom, to, values, 0, 0, 0, 0, 0,
                                                                        shade, 0, 0, fromTax, toTax);
        EXPECT_TRUE(rows);
        return rows ? byName(*rows) : QStringList();
    }
    // The value of a quantity of an item by a method.
    struct ItemValue
    {
        int method;
        qint32 item;
        double qty;
        double value;
    };
    // Each case valued by the item's own layers, by one pass over every item's layers and with
    // the openings of a few items read together (a group's items valued in a summary).
    template <std::size_t N> void expectValuedItemByItemAndInOnePass(const ItemValue (&cases)[N])
    {
        for (const ItemValue& c : cases) {
            useMethod(c.method);
            clsStockValuation onePass(db(), clsStockValuation::CompanyOptions(kSstYearFrom, QDate(2008, 3, 31)));
            onePass.ReadAllLayers();
            clsStockValuation few(db(), clsStockValuation::CompanyOptions(kSstYearFrom, QDate(2008, 3, 31)));
            few.PrepareFor(std::vector<qint32>{kSstCap, kSstShirt});
            EXPECT_DOUBLE_EQ(value(c.item, c.qty), c.value) << "method " << c.method << " of " << c.qty;
            EXPECT_DOUBLE_EQ(onePass.GetStockValue(c.item, c.qty), c.value)
                << "method " << c.method << " of " << c.qty;
            EXPECT_DOUBLE_EQ(few.GetStockValue(c.item, c.qty), c.value) << "method " << c.method << " of " << c.qty;
        }
    }
    // Opening 10 at 5 and, on 1 June, a purchase of 10 at 6.
    void openingAndPurchase()
    {
        opening(kSstShirt, 10, 50);
        stockVoucher(1, 2, day(1), {{kSstShirt, 10, 6}});
    }
};

TEST_F(StockStatusTest, FifoAndLifoLayersAreTheOpeningAndTheInwardLines)
{
    openingAndPurchase();
    struct Case
    {
        int method;
        double qty;
        double value;
    } cases[] = {
        {clsStockValuation::Fifo, 15, 85},   // 10 at 6 and 5 at 5
        {clsStockValuation::Fifo, 25, 135},  // the 5 past every layer at the opening's 5
        {clsStockValuation::Fifo, -15, -85},
        {clsStockValuation::Lifo, 15, 80},   // 10 at 5 and 5 at 6
        {clsStockValuation::Lifo, 25, 140},  // the rest at the newest layer's 6
        {0, 15, 0},
        {12, 15, 0},
    };
    for (const Case& c : cases) {
        useMethod(c.method);
        EXPECT_DOUBLE_EQ(value(kSstShirt, c.qty), c.value) << "method " << c.method << " of " << c.qty;
    }
    // An outward line (a sale of 4 at 9) prices nothing; the purchase split into two equal
    // lines is two layers of 5; the free quantity is no layer quantity; a purchase of the
    // year before is in the year's opening already.
    db().execute("DELETE FROM Trans2");
    stockVoucher(2, 9, day(20, 5), {{kSstShirt, -4, 9}});
    stockVoucher(3, 2, day(1), {{kSstShirt, 5, 6, 1}, {kSstShirt, 5, 6, 2}});
    db().execute("UPDATE Trans2 SET D6 = 1");
    stockVoucher(4, 2, QDate(2007, 3, 20), {{kSstShirt, 10, 100}});
    useMethod(clsStockValuation::Fifo);
    EXPECT_DOUBLE_EQ(value(kSstShirt, 15), 85);
    EXPECT_DOUBLE_EQ(value(kSstShirt, 25), 135);
    // Lines after the valuation date are not layers.
    EXPECT_DOUBLE_EQ(value(kSstShirt, 15, day(31, 5)), 75);
    // The newest line a sale: LIFO prices the rest past every layer at the newest purchase.
    stockVoucher(5, 9, day(2), {{kSstShirt, -1, 9}});
    useMethod(clsStockValuation::Lifo);
    EXPECT_DOUBLE_EQ(value(kSstShirt, 25), 140);
}

// A stock transfer moves goods the company holds from one centre to another: its line into the
// second centre, at whatever price it was typed, is no layer of the company's stock and no part
// of its average. Opening 10 at 5, 10 bought at 6 on 1 June, 4 moved on 2 June at 9.
TEST_F(StockStatusTest, AStockTransferPricesNoLayerOfTheCompanysStock)
{
    openingAndPurchase();
    stockVoucher(2, 5, day(2), {{kSstShirt, -4, 9, 1, 2, 0, 0, kCentre}, {kSstShirt, 4, 9, 2, 2, 0, 0, kCentre + 1}});
    const ItemValue cases[] = {
        {clsStockValuation::Fifo, kSstShirt, 15, 85},              // 10 x 6, 5 x 5
        {clsStockValuation::Lifo, kSstShirt, 15, 80},              // 10 x 5, 5 x 6
        {clsStockValuation::WeightedAverage, kSstShirt, 15, 82.5}, // (50 + 60) / 20 = 5.50 a piece
    };
    for (const ItemValue& c : cases) {
        useMethod(c.method);
        clsStockValuation onePass(db(), clsStockValuation::CompanyOptions(kSstYearFrom, QDate(2008, 3, 31)));
        onePass.ReadAllLayers();
        EXPECT_DOUBLE_EQ(value(c.item, c.qty), c.value) << "method " << c.method;
        EXPECT_DOUBLE_EQ(onePass.GetStockValue(c.item, c.qty), c.value) << "method " << c.method;
    }
}

TEST_F(StockStatusTest, LayersReadInOnePassAreEachItemsOwnLayers)
{
    // The shirt's layers, oldest first: the opening 10 at 5, then on 1 June 9 at 7 (number 11)
    // and 3 at 8 (number 12, written first), a sale between them and the later lines, 2 at 6
    // received on approval (no layer: the supplier's goods) and billed later at 11 (the
    // company's from then), and a purchase of 4 at 10; the cap's one purchase of 5 at 4.
    opening(kSstShirt, 10, 50);
    stockVoucher(12, 2, day(1), {{kSstShirt, 3, 8}});
    stockVoucher(11, 2, day(1), {{kSstShirt, 9, 7}});
    stockVoucher(13, 9, day(5), {{kSstShirt, -6, 9}});
    stockVoucher(14, 4, day(10), {{kSstShirt, 2, 6}});
    stockVoucher(17, 2, day(12), {{kSstShirt, 2, 11, 1, 5}});
    stockVoucher(15, 2, day(20), {{kSstShirt, 4, 10}, {kSstCap, 5, 4, 2}});
    const ItemValue cases[] = {
        {clsStockValuation::Fifo, kSstShirt, 22, 169}, // 4 x 10, 2 x 11, 3 x 8, 9 x 7, 4 x 5
        {clsStockValuation::Fifo, kSstShirt, 8, 78},   // 4 x 10, 2 x 11, 2 x 8
        {clsStockValuation::Lifo, kSstShirt, 22, 137}, // 10 x 5, 9 x 7, 3 x 8
        {clsStockValuation::Lifo, kSstShirt, 12, 64},  // 10 x 5, 2 x 7
        {clsStockValuation::Fifo, kSstCap, 5, 20},
        {clsStockValuation::Lifo, kSstCap, 3, 12},
    };
    expectValuedItemByItemAndInOnePass(cases);
    // Two lines alike but for their rate (2 caps at 9, then 2 at 3): the one written later is
    // the newer layer, read on its own or in one pass.
    stockVoucher(16, 2, day(25), {{kSstCap, 2, 9}, {kSstCap, 2, 3}});
    useMethod(clsStockValuation::Fifo);
    clsStockValuation onePass(db(), clsStockValuation::CompanyOptions(kSstYearFrom, QDate(2008, 3, 31)));
    onePass.ReadAllLayers();
    EXPECT_DOUBLE_EQ(onePass.GetStockValue(kSstCap, 2), 6);
    EXPECT_DOUBLE_EQ(value(kSstCap, 2), 6);
}

TEST_F(StockStatusTest, OpeningLinesAreLayersByTheirNumberThenAsWritten)
{
    // The shirt's opening of 6 worth 55 carried as lines (written in this order): number 2, 1
    // at 10; number 1, 2 at 15; number 1, 3 at 5. Oldest first the layers are 2 at 15, 3 at 5,
    // 1 at 10. A line of the year before is no layer.
    opening(kSstShirt, 6, 55);
    struct OpeningLine
    {
        int number;
        double qty;
        double amount;
        const char* year;
    };
    for (const OpeningLine& l : {OpeningLine{2, 1, 10, "2007"}, OpeningLine{1, 2, 30, "2007"},
                                 OpeningLine{0, 4, 4, "2006"}, OpeningLine{1, 3, 15, "2007"}})
        db().execute("INSERT INTO Trans22 (MasterCode, CM1, CM2, CM3, CM4, D1, D6, S1) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                     {kSstShirt, kSstShadeRed, kSstSize6, l.number, kCentre, l.qty, l.amount, l.year});
    const ItemValue cases[] = {
        {clsStockValuation::Fifo, kSstShirt, 1, 10}, // 1 x 10
        {clsStockValuation::Fifo, kSstShirt, 3, 20}, // 1 x 10, 2 x 5
        {clsStockValuation::Fifo, kSstShirt, 5, 40}, // 1 x 10, 3 x 5, 1 x 15
        {clsStockValuation::Lifo, kSstShirt, 2, 30}, // 2 x 15
        {clsStockValuation::Lifo, kSstShirt, 4, 40}, // 2 x 15, 2 x 5
    };
    expectValuedItemByItemAndInOnePass(cases);
}

TEST_F(StockStatusTest, ADaysLayersFollowTheVoucherNumbersHoweverFarApartTheVouchersCodes)
{
    // On 1 June voucher 900000 (number 1) brings 4 at 6 and voucher 5 (number 2) 2 at 9: the
    // second is the newer layer.
    stockVoucher(900000, 2, day(1), {{kSstShirt, 4, 6}});
    stockVoucher(5, 2, day(1), {{kSstShirt, 2, 9}});
    db().execute("UPDATE Trans1 SET AutoVchNo = 1 WHERE VchCode = 900000");
    db().execute("UPDATE Trans1 SET AutoVchNo = 2 WHERE VchCode = 5");
    // The cap's vouchers without a number come first, as the database sorts a Null: on 1 June
    // voucher 20 (no voucher row) brings 2 at 5 before voucher 10 (number 0) 2 at 7; on 2 June
    // voucher 30 (a Null number) 1 at 9 before voucher 31 (number -3) 1 at 4.
    stockVoucher(20, 2, day(1), {{kSstCap, 2, 5}});
    stockVoucher(10, 2, day(1), {{kSstCap, 2, 7}});
    stockVoucher(30, 2, day(2), {{kSstCap, 1, 9}});
    stockVoucher(31, 2, day(2), {{kSstCap, 1, 4}});
    db().execute("DELETE FROM Trans1 WHERE VchCode = 20");
    db().execute("UPDATE Trans1 SET AutoVchNo = 0 WHERE VchCode = 10");
    db().execute("UPDATE Trans1 SET AutoVchNo = NULL WHERE VchCode = 30");
    db().execute("UPDATE Trans1 SET AutoVchNo = -3 WHERE VchCode = 31");
    const ItemValue cases[] = {
        {clsStockValuation::Fifo, kSstShirt, 2, 18}, // 2 x 9
        {clsStockValuation::Fifo, kSstShirt, 5, 36}, // 2 x 9, 3 x 6
        {clsStockValuation::Lifo, kSstShirt, 5, 33}, // 4 x 6, 1 x 9
        {clsStockValuation::Fifo, kSstCap, 1, 4},    // 1 x 4
        {clsStockValuation::Fifo, kSstCap, 4, 27},   // 1 x 4, 1 x 9, 2 x 7
        {clsStockValuation::Lifo, kSstCap, 3, 17},   // 2 x 5, 1 x 7
        {clsStockValuation::Lifo, kSstCap, 5, 33},   // 2 x 5, 2 x 7, 1 x 9
    };
    expectValuedItemByItemAndInOnePass(cases);
}

TEST_F(StockStatusTest, APassOverSomeItemsValuesThemAsTheirOwnReadsAndLeavesTheOthersToThem)
{
    // The shirt: the opening 10 at 5, purchases of 6 at 7 and 4 at 9 with a sale of 12 between
    // them (more than the opening), and 2 at 8 received on approval and billed later at 12 (the
    // bill, not the approval, is the layer); the cap:
    // the opening 1 at 3, then 5 at 4 and 3 at 6 on the shirt's vouchers. The pass is asked for
    // the shirt only.
    opening(kSstShirt, 10, 50);
    opening(kSstCap, 1, 3);
    stockVoucher(1, 2, day(1), {{kSstShirt, 6, 7}, {kSstCap, 5, 4, 2}});
    stockVoucher(2, 9, day(3), {{kSstShirt, -12, 9}});
    stockVoucher(3, 2, day(5), {{kSstShirt, 4, 9}, {kSstCap, 3, 6, 2}});
    stockVoucher(4, 4, day(7), {{kSstShirt, 2, 8}});
    stockVoucher(5, 2, day(8), {{kSstShirt, 2, 12, 1, 5}});
    const ItemValue cases[] = {
        {clsStockValuation::Fifo, kSstShirt, 10, 88},  // 2 x 12, 4 x 9, 4 x 7
        {clsStockValuation::Fifo, kSstShirt, 15, 117}, // 2 x 12, 4 x 9, 6 x 7, 3 x 5
        {clsStockValuation::Fifo, kSstShirt, -3, -33}, // 2 x 12, 1 x 9
        {clsStockValuation::Lifo, kSstShirt, 12, 64},  // 10 x 5, 2 x 7
        {clsStockValuation::Fifo, kSstCap, 7, 34},     // 3 x 6, 4 x 4
        {clsStockValuation::Lifo, kSstCap, 7, 29},     // 1 x 3, 5 x 4, 1 x 6
    };
    const std::vector<qint32> shirtOnly{kSstShirt};
    for (const ItemValue& c : cases) {
        useMethod(c.method);
        clsStockValuation pass(db(), clsStockValuation::CompanyOptions(kSstYearFrom, QDate(2008, 3, 31)));
        pass.ReadAllLayers(&shirtOnly);
        EXPECT_DOUBLE_EQ(value(c.item, c.qty), c.value) << "method " << c.method << " of " << c.qty;
        EXPECT_DOUBLE_EQ(pass.GetStockValue(c.item, c.qty), c.value) << "method " << c.method << " of " << c.qty;
    }
}

TEST_F(StockStatusTest, AverageMrpAndPricesByMethod)
{
    opening(kSstShirt, 10, 54);
    db().execute("UPDATE Master SET D3 = 40, D4 = 30, D5 = 50, D7 = 20 WHERE Code = ?", {kSstShirt});
    useMethod(clsStockValuation::WeightedAverage);
    EXPECT_DOUBLE_EQ(value(kSstShirt, 10), 54);
    company->ConfigGenral()->setCurrencyDecimalPlace("0");
    EXPECT_DOUBLE_EQ(value(kSstShirt, 10), 50); // the rate 5.4 taken as 5
    company->ConfigGenral()->setCurrencyDecimalPlace("2");
    struct Case
    {
        int method;
        double qty;
        double value;
    } cases[] = {
        {clsStockValuation::ItemSalePrice, 2.5, 100},
        {clsStockValuation::ItemPurchasePrice, 2, 60},
        {clsStockValuation::ItemMrp, 2, 100},
        {clsStockValuation::SelfEvaluation, 2, 40},
        {clsStockValuation::InvoiceMrp, 10, 500}, // the opening at the master's MRP
    };
    for (const Case& c : cases) {
        useMethod(c.method);
        EXPECT_DOUBLE_EQ(value(kSstShirt, c.qty), c.value) << "method " << c.method;
    }
    // Two equal lines of one voucher at MRP 80 are two amounts: (10 x 50 + 2 x 80) / 12 = 55.
    stockVoucher(1, 2, day(1), {{kSstShirt, 1, 6, 1, 2, 0, 0, kCentre, 80}, {kSstShirt, 1, 6, 2, 2, 0, 0, kCentre, 80}});
    useMethod(clsStockValuation::InvoiceMrp);
    EXPECT_DOUBLE_EQ(value(kSstShirt, 12), 660);
}

TEST_F(StockStatusTest, LastPricesTakeTheLatestLineOfTheirKind)
{
    stockVoucher(1, 2, day(1), {{kSstShirt, 10, 6}});
    stockVoucher(2, 3, day(2), {{kSstShirt, 1, 7}});   // a sales return brings stock in
    stockVoucher(3, 9, day(3), {{kSstShirt, -2, 9}});
    stockVoucher(4, 2, day(1, 7), {{kSstShirt, 5, 99}}); // after the valuation date
    struct Case
    {
        int method;
        double value;
    } cases[] = {
        {clsStockValuation::LastPurchase, 2 * 6},
        {clsStockValuation::LastQtyIn, 2 * 7},
        {clsStockValuation::LastSale, 2 * 9},
    };
    for (const Case& c : cases) {
        useMethod(c.method);
        EXPECT_DOUBLE_EQ(value(kSstShirt, 2, day(30)), c.value) << "method " << c.method;
    }
    // A last purchase that finds none: 0, or the master's price when asked for.
    db().execute("UPDATE Master SET D4 = 30 WHERE Code = ?", {kSstCap});
    auto options = clsStockValuation::CompanyOptions(kSstYearFrom, day(30));
    EXPECT_DOUBLE_EQ(clsStockValuation(db(), options).ValueBy(clsStockValuation::LastPurchase, kSstCap, 2), 0);
    options.masterPriceFallback = true;
    double rate = 0;
    EXPECT_DOUBLE_EQ(clsStockValuation(db(), options).ValueBy(clsStockValuation::LastPurchase, kSstCap, 2, &rate), 60);
    EXPECT_DOUBLE_EQ(rate, 30);
}

TEST_F(StockStatusTest, ByNameCountsTheOpeningAndThePeriodWithItsValue)
{
    company->setCompanyShortName("ONE");
    openingAndPurchase();
    db().execute("UPDATE Master SET D1 = 5 WHERE Code = ?", {kSstShirt});
    db().execute("UPDATE Master SET D1 = 0 WHERE Code = ?", {kSstCap});
    // Cap: an opening-stock voucher dated the day after the end counts, a purchase that day not.
    stockVoucher(2, 31, day(2), {{kSstCap, 3, 4}});
    stockVoucher(3, 2, day(2), {{kSstCap, 7, 4}});
    // A red sale of the shirt, and a line billed against an approval (its goods went out with
    // the approval issue: it moves nothing, as in the stock ledger).
    stockVoucher(4, 9, day(1), {{kSstShirt, -1, 9, 1, 2, 0, kSstShadeRed}, {kSstShirt, -2, 9, 2, 5}});
    useMethod(clsStockValuation::Fifo);
    EXPECT_EQ(loadByName(day(1), true), (QStringList{"ONE:Cap:Pcs:3:12", "ONE:Shirt:Pcs:19:105"}));
    EXPECT_EQ(loadByName(day(1), false), (QStringList{"ONE:Cap:Pcs:3:0", "ONE:Shirt:Pcs:19:0"}));
    // The shade keeps the opening as it keeps the movements: the shirt's opening names no
    // shade, so only its red sale is red stock.
    EXPECT_EQ(loadByName(day(31, 5), false, kSstShadeRed), QStringList{});
    EXPECT_EQ(loadByName(day(1), false, kSstShadeRed), QStringList{"ONE:Shirt:Pcs:-1:0"});
    // Tax bounds: -1 none; 0 to 4 leaves the shirt of 5 out.
    EXPECT_EQ(loadByName(day(1), false, 0, 0, 4), QStringList{"ONE:Cap:Pcs:3:0"});
    EXPECT_EQ(loadByName(day(1), false, 0, 5, -1), QStringList{"ONE:Shirt:Pcs:19:0"});
    // Sold out: a row of 0, not valued.
    stockVoucher(5, 9, day(3), {{kSstShirt, -19, 9}});
    useMethod(clsStockValuation::ItemSalePrice);
    EXPECT_EQ(loadByName(day(3), true), (QStringList{"ONE:Cap:Pcs:10:0", "ONE:Shirt:Pcs:0:0"}));
}

// Items named alike but for case come in the order of their codes; an item whose unit code
// names no master, or that has none, shows no unit; an item sold out in the period keeps its
// row of 0, and one with neither an opening nor a line is left out.
TEST_F(StockStatusTest, ByNameOrdersNamesAlikeButForCaseByCodeAndShowsOnlyUnitsThatExist)
{
    company->setCompanyShortName("ONE");
    // By their bytes the names would read APPLE, Apple, apple.
    item(7112, "APPLE", 0);
    item(7111, "apple", 0);
    item(7113, "Apple", 0);
    item(7114, "Bare", 0);
    db().execute("UPDATE Master SET CM1 = 999999 WHERE Code = 7113");
    db().execute("UPDATE Master SET CM1 = NULL WHERE Code = 7111");
    opening(7111, 4, 40);
    opening(7112, 2, 20);
    opening(7113, 3, 30);
    stockVoucher(1, 9, day(1), {{7111, -4, 10}});
    EXPECT_EQ(loadByName(day(1), false), (QStringList{"ONE:apple::0:0", "ONE:APPLE:Pcs:2:0", "ONE:Apple::3:0"}));
    useMethod(clsStockValuation::Fifo);
    EXPECT_EQ(loadByName(day(1), true), (QStringList{"ONE:apple::0:0", "ONE:APPLE:Pcs:2:20", "ONE:Apple::3:30"}));
}

TEST_F(StockStatusTest, ByNameListsTheSameStockWithValuesAsWithout)
{
    // Values shown or not, the same items with the same quantities. The shirt: the opening 10 at
    // 5, a red 6 purchase of 10 at 6, a blue 7 sale of 4, a red 6 approval adjustment of -2 (no
    // stock moved), a red 7
    // opening-stock voucher of 3 at 4 on 6 June and a red 6 purchase of 7 on 6 June; the cap
    // bought 2 (red 6) and sold 2 (blue 7); the belt holds nothing.
    item(7103, "Belt", 0);
    opening(kSstShirt, 10, 50);
    stockVoucher(1, 2, day(1),
                 {{kSstShirt, 10, 6, 1, 2, kSstSize6, kSstShadeRed}, {kSstCap, 2, 3, 2, 2, kSstSize6, kSstShadeRed}});
    stockVoucher(2, 9, day(2), {{kSstCap, -2, 5, 1, 2, kSstSize7, kSstShadeBlue}});
    stockVoucher(3, 9, day(3), {{kSstShirt, -4, 9, 1, 2, kSstSize7, kSstShadeBlue}});
    stockVoucher(4, 2, day(5), {{kSstShirt, -2, 6, 1, 5, kSstSize6, kSstShadeRed}});
    stockVoucher(5, 31, day(6), {{kSstShirt, 3, 4, 1, 2, kSstSize7, kSstShadeRed}});
    stockVoucher(6, 2, day(6), {{kSstShirt, 7, 8, 1, 2, kSstSize6, kSstShadeRed}});
    useMethod(clsStockValuation::Fifo);
    struct Case
    {
        QDate to;
        qint32 shade;
        qint32 size;
        QStringList stock; // name:quantity
    } cases[] = {
        {day(5), 0, 0, {"Shirt:19"}},
        // The opening of 10 names no shade or size: a shade or a size leaves it out.
        {day(5), kSstShadeRed, 0, {"Cap:2", "Shirt:13"}},
        {day(5), 0, kSstSize7, {"Cap:-2", "Shirt:-1"}},
        {day(2), 0, 0, {"Shirt:20"}},
        {day(6), 0, 0, {"Shirt:26"}},
    };
    for (const Case& c : cases) {
        for (const bool values : {false, true}) {
            const auto rows = clsDisplayStockStatus().LoadClosingStockAlpha(kSstYearFrom, c.to, values, 0, 0, 0, 0, 0,
                                                                            c.shade, c.size, 0, -1, -1);
            ASSERT_TRUE(rows);
            QStringList stock;
            for (const clsDisplayStockStatus& r : *rows)
                stock << QStringLiteral("%1:%2").arg(r.Name1()).arg(r.QuantityIn());
            EXPECT_EQ(stock, c.stock) << qPrintable(c.to.toString(Qt::ISODate)) << " shade " << c.shade << " size "
                                      << c.size << (values ? " with values" : " without");
        }
    }
    // The 19 by FIFO: 3 x 4 (the next day's opening voucher), 10 x 6 and 6 x 5.
    EXPECT_EQ(loadByName(day(5), true), QStringList{":Shirt:Pcs:19:102"});
}

TEST_F(StockStatusTest, ByNameOverTwoCompaniesValuesEachRowOnItsOwnBooks)
{
    db().execute("DELETE FROM COMPANY_MASTER");
    db().execute("INSERT INTO COMPANY_MASTER (COMPANY_CODE, COMPANY_NAME, COMPANY_SHORT_NAME) VALUES (1, 'First', 'ONE')");
    openingAndPurchase();
    const QString secondFile = copyCompanyAs("Comp0002");
    ASSERT_FALSE(secondFile.isEmpty());
    {
        const auto second = clsCompanyLocation::OfFile(secondFile).Open();
        second->execute("UPDATE COMPANY_MASTER SET COMPANY_SHORT_NAME = 'TWO'");
        // Its own opening of 2 at 7 and a purchase of 1 at 8 of the shirt.
        second->execute("DELETE FROM Trans2");
        second->execute("UPDATE Trans21 SET D1 = 2, D15 = 14 WHERE MasterCode = ?", {kSstShirt});
        second->execute("INSERT INTO Trans2 (RecType, VchCode, VchType, VchDate, MasterCode1, MasterCode2, Value1, D2) "
                        "VALUES (2, 1, 2, ?, ?, ?, 1, 8)",
                        {day(1), kSstShirt, kCentre});
        second->close();
    }
    clsDisplayAccBooks::setCompanyLogin([](const QString&, const QString&) { return true; });
    hub().SelectedCompanies() = QStringList{companyFile(), secondFile};
    useMethod(clsStockValuation::Fifo);
    // ONE: 10 at 6 and 5 at 5; TWO: 1 at 8 and 2 at 7.
    EXPECT_EQ(loadByName(day(30), true), (QStringList{"ONE:Shirt:Pcs:20:110", "TWO:Shirt:Pcs:3:22"}));
}

TEST_F(StockStatusTest, ByNameOverACompanyThatCannotBeReadGivesNoRowsAndSaysWhy)
{
    openingAndPurchase();
    const QDir data(dataDirectory());
    data.mkpath("Comp0003");
    QFile damaged(data.filePath("Comp0003/Data.db"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write(QByteArray(8192, 'x'));
    damaged.close();
    clsDisplayAccBooks::setCompanyLogin([](const QString&, const QString&) { return true; });
    hub().SelectedCompanies() = QStringList{companyFile(), damaged.fileName()};
    MessageScript messages;
    EXPECT_FALSE(clsDisplayStockStatus().LoadClosingStockAlpha(kSstYearFrom, day(30), true, 0, 0, 0, 0, 0, 0, 0, 0, -1, -1));
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_TRUE(messages.shown()[0].text.contains(damaged.fileName())) << messages.shown()[0].text.toStdString();
}

TEST_F(StockStatusTest, ByGroupGivesTopLevelGroupsInCodePathOrder)
{
    addMaster(7001, 5, "Garments", 0);
    addMaster(7002, 5, "Shirts", 7001);
    addMaster(7004, 5, "Empty", 0);
    db().execute("DELETE FROM Master WHERE MasterType = 6");
    item(7103, "Lone item", 0); // at the top of the tree
    item(kSstShirt, "Shirt", 7002);
    opening(kSstShirt, 10, 50);
    opening(7103, 4, 8);
    stockVoucher(1, 9, day(1), {{kSstShirt, -15, 9}});
    stockVoucher(2, 9, day(2), {{kSstShirt, -5, 5, 1, 5}}); // an approval adjustment does not count here
    useMethod(clsStockValuation::Fifo);
    const auto rows = clsDisplayStockStatus().LoadClosingStockGroup(kSstYearFrom, day(30), true);
    ASSERT_TRUE(rows);
    QStringList out;
    for (const clsDisplayStockStatus& r : *rows)
        if (r.CodeString().startsWith("007"))
            out << QStringLiteral("%1:%2:%3:%4:%5")
                       .arg(r.Code())
                       .arg(r.Name1(), r.CodeString())
                       .arg(r.QuantityIn())
                       .arg(r.QuantityOut());
    EXPECT_EQ(out, (QStringList{"7001:Garments:007001:-5:-25", "7004:Empty:007004:0:0", "0::007103:4:8"}));
    for (const clsDisplayStockStatus& r : *rows)
        EXPECT_EQ(r.CodeString().size(), 6);
}

TEST_F(StockStatusTest, ShadeAndSizeVerticalAndHorizontal)
{
    // Shirt: size 6 opening 10 and +2, size 7 +3.5, size 8 -2 and +9 on a line without a
    // material centre (the home centre's); a line without size and a line billed against an
    // approval (which moves no stock) do not count.
    openingDetail(kSstShirt, kSstSize6, 10, kSstShadeRed);
    stockVoucher(1, 2, day(1),
                 {{kSstShirt, 2, 5, 1, 2, kSstSize6, kSstShadeRed},
                  {kSstShirt, 3.5, 5, 2, 2, kSstSize7, kSstShadeRed},
                  {kSstShirt, -2, 5, 3, 2, kSstSize8, kSstShadeRed},
                  {kSstShirt, 9, 5, 4, 2, kSstSize8, kSstShadeRed, 0},
                  {kSstShirt, 9, 5, 5, 2, 0, kSstShadeRed},
                  {kSstShirt, 4, 5, 6, 5, kSstSize6, kSstShadeRed}});
    // Cap: sizes summing to 0, and a blue size 6 sold out.
    stockVoucher(2, 2, day(1),
                 {{kSstCap, 5, 5, 1, 2, kSstSize6, kSstShadeRed}, {kSstCap, -5, 5, 2, 2, kSstSize7, kSstShadeRed}});
    openingDetail(kSstCap, kSstSize6, 4, kSstShadeBlue);
    stockVoucher(3, 9, day(2), {{kSstCap, -4, 5, 1, 2, kSstSize6, kSstShadeBlue}});
    clsDisplayStockStatus loader;
    const auto vertical = [&](bool shades, bool sizeTotals) {
        const auto rows = loader.LoadClosingStockAlphaShadeSize(0, kSstYearFrom, day(30), sizeTotals, shades, 0, 0, 0,
                                                                0, 0, 0, 0, QString());
        EXPECT_TRUE(rows);
        QStringList out;
        for (const clsDisplayStockStatus& r : rows ? *rows : clsDisplayStockStatus::Rows())
            out << QStringLiteral("%1:%2:%3:%4").arg(r.Name1(), r.ShadeName(), r.SizeDetail()).arg(r.QuantityIn());
        return out;
    };
    EXPECT_EQ(vertical(false, false), QStringList{"Shirt::6/12, 7/3.5, 8/7:22.5"});
    EXPECT_EQ(vertical(true, true), (QStringList{"Shirt:Red:6/12, 7/3.5, 8/7:22.5", "::6/12, 7/3.5, 8/7:0"}));

    QStringList columns;
    loader.setEvents({nullptr, [&](QString& size) { columns << size; }});
    const auto rows = loader.LoadClosingStockShadeSizeHorizantal(0, kSstYearFrom, day(30), false, true, 0, 0, 0, 0, 0,
                                                                 0, 0, QString());
    ASSERT_TRUE(rows);
    QStringList out;
    for (const clsDisplayStockStatus& r : *rows)
        out << QStringLiteral("%1:%2:%3:%4").arg(r.Name1(), r.ShadeName(), r.SizeDetail()).arg(r.QuantityIn());
    EXPECT_EQ(columns, (QStringList{"6", "7", "8"}));
    EXPECT_EQ(out, (QStringList{"Cap:Blue:6:0", "Cap:Red:6:5", "Cap:Red:7:-5", "Shirt:Red:6:12", "Shirt:Red:7:3.5",
                                "Shirt:Red:8:7"}));
}

TEST_F(StockStatusTest, ShadeAndSizeSumEachItemShadeSizeAndCentreOverThePeriod)
{
    // Shirt, red, size 6: the year's opening 10 at centre A (an opening of the year before does
    // not count), then 4 on 1 June and -1.5 on 3 June at A, 2 on 5 June at B, and 3 brought in at
    // B by an opening-stock voucher of the day after the period, naming its centre as its party:
    // 17.5, of which 12.5 at A. Size 7: -2 at B. Blue size 6: 5 in and 5 out. The cap's 0.5,
    // 0.25 and -0.75 cancel out. Lines before the year, after the period, an opening-stock
    // voucher two days after it and an approval adjustment do not count. At centre A alone the
    // cap holds 0.75.
    constexpr qint32 kCentreB = 8002;
    addMaster(kCentreB, 11, "Centre B", 0);
    openingDetail(kSstShirt, kSstSize6, 10, kSstShadeRed);
    db().execute("INSERT INTO Trans22 (MasterCode, CM1, CM2, CM4, D1, S1) VALUES (?, ?, ?, ?, 40, '2006')",
                 {kSstShirt, kSstShadeRed, kSstSize6, kCentre});
    const StockLine red6{kSstShirt, 4, 5, 1, 2, kSstSize6, kSstShadeRed};
    auto at = [](StockLine line, double qty, qint32 centre, int srNumber = 1) {
        line.qty = qty;
        line.centre = centre;
        line.srNumber = srNumber;
        return line;
    };
    stockVoucher(1, 2, day(1), {red6, at(red6, 5, kCentre, 2), at(red6, 9, kCentre, 3)});
    db().execute("UPDATE Trans2 SET CM6 = ? WHERE VchCode = 1 AND SrNumber = 2", {kSstShadeBlue});
    db().execute("UPDATE Trans2 SET RecType = 5 WHERE VchCode = 1 AND SrNumber = 3");
    stockVoucher(2, 9, day(3), {at(red6, -1.5, kCentre)});
    stockVoucher(3, 2, day(5),
                 {at(red6, 2, kCentreB), {kSstShirt, -2, 5, 2, 2, kSstSize7, kSstShadeRed, kCentreB},
                  {kSstCap, 0.5, 5, 3, 2, kSstSize6, kSstShadeRed}});
    stockVoucher(4, 9, day(8),
                 {{kSstShirt, -5, 5, 1, 2, kSstSize6, kSstShadeBlue}, {kSstCap, 0.25, 5, 2, 2, kSstSize6, kSstShadeRed}});
    stockVoucher(5, 9, day(12), {{kSstCap, -0.75, 5, 1, 2, kSstSize6, kSstShadeRed, kCentreB}});
    stockVoucher(6, 2, QDate(2007, 3, 31), {at(red6, 50, kCentre)});
    stockVoucher(7, 2, day(5, 7), {at(red6, 100, kCentre)});
    stockVoucher(8, 31, day(1, 7), {at(red6, 3, 0)});
    stockVoucher(9, 31, day(2, 7), {at(red6, 7, 0)});
    db().execute("UPDATE Trans2 SET CM1 = ? WHERE VchCode IN (8, 9)", {kCentreB});

    const QString centreA = db().scalar("SELECT CodeString FROM Master WHERE Code = ?", {kCentre}).toString();
    const auto show = [](const std::optional<clsDisplayStockStatus::Rows>& rows) {
        EXPECT_TRUE(rows);
        QStringList out;
        for (const clsDisplayStockStatus& r : rows ? *rows : clsDisplayStockStatus::Rows())
            out << QStringLiteral("%1:%2:%3:%4").arg(r.Name1(), r.ShadeName(), r.SizeDetail()).arg(r.QuantityIn());
        return out;
    };
    clsDisplayStockStatus loader;
    const auto vertical = [&](bool shades, const QString& centre) {
        return show(loader.LoadClosingStockAlphaShadeSize(0, kSstYearFrom, day(30), false, shades, 0, 0, 0, 0, 0, 0,
                                                          0, centre));
    };
    EXPECT_EQ(vertical(false, QString()), QStringList{"Shirt::6/17.5, 7/-2:15.5"});
    EXPECT_EQ(vertical(true, QString()), QStringList{"Shirt:Red:6/17.5, 7/-2:15.5"});
    EXPECT_EQ(vertical(true, centreA), (QStringList{"Cap:Red:6/0.75:0.75", "Shirt:Red:6/12.5:12.5"}));

    QStringList columns;
    loader.setEvents({nullptr, [&](QString& size) { columns << size; }});
    EXPECT_EQ(show(loader.LoadClosingStockShadeSizeHorizantal(0, kSstYearFrom, day(30), false, true, 0, 0, 0, 0, 0, 0,
                                                              0, QString())),
              (QStringList{"Shirt:Red:6:17.5", "Shirt:Red:7:-2"}));
    EXPECT_EQ(columns, (QStringList{"6", "7"}));
}

} // namespace
