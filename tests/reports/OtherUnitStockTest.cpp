// A purchase line typed in another unit than the item's: the stock row keeps the quantity in
// the item's unit and the price of one unit of the item, so that the valuation, the inventory
// day book, the stock status and the final accounts all value the same kilograms at the same
// price; the line comes back in the unit it was typed in.
#include "BooksFixture.h"
#include "NewCompanyCodes.h"

#include "clsConfigFeatureInventory.h"
#include "clsDisplayBalanceSheet.h"
#include "clsDisplayInvBooks.h"
#include "clsDisplayStockStatus.h"
#include "clsStockValuation.h"
#include "clsTransInvoiceDetail.h"

#include <vector>

namespace other_unit_stock {

constexpr qint32 kKg = 7201;
constexpr qint32 kTon = 7202;
constexpr qint32 kTonToKg = 7203;
constexpr qint32 kSheet = 7101;
const QDate kYearFrom(2007, 4, 1);

// The item MS Steel Sheet is kept in Kg, a unit conversion Ton -> Kg of 1000; its opening stock
// 500 Kg worth 27,500.00 (55 a Kg). Purchase 1 on 5 June 2007:
//   line 1: 100 Kg at 57 = 5,700.00 (the item's own unit), MRP 62;
//   line 2: 2 Ton at 58,000 = 1,16,000.00, MRP 60,000 a Ton: 2,000 Kg at 58, MRP 60.
// Stock 500 + 100 + 2,000 = 2,600 Kg.
//   first in, first out: 27,500.00 + 5,700.00 + 1,16,000.00 = 1,49,200.00;
//   last purchase price: the last line's 58 a Kg x 2,600 = 1,50,800.00;
//   weighted average: (27,500 + 5,700 + 1,16,000) / 2,600 = 57.384615... a Kg, 57.38 x 2,600
//   = 1,49,188.00.
constexpr double kStockKg = 2600;
constexpr double kFifo = 149200.00;
constexpr double kLastPurchase = 150800.00;
constexpr double kAverage = 149188.00;

struct TypedLine
{
    double quantity; // in the line's unit
    qint32 unit;
    double price; // of one unit of the line
    double mrp;
    double amount;
    double stockQuantity; // in the item's unit, as the window hands it over
};
const TypedLine kLines[] = {{100, kKg, 57, 62, 5700, 100}, {2, kTon, 58000, 60000, 116000, 2000}};

class OtherUnitStockTest : public BooksTest
{
protected:
    void SetUp() override
    {
        BooksTest::SetUp();
        addMaster(kKg, 8, "Kg", 0);
        addMaster(kTon, 8, "Ton", 0);
        addMaster(kTonToKg, 16, "", 0);
        db().execute("UPDATE Master SET CM1 = ?, CM2 = ?, D1 = 1000 WHERE Code = ?", {kTon, kKg, kTonToKg});
        addMaster(kSheet, 6, "MS Steel Sheet", kGenral);
        db().execute("UPDATE Master SET CM1 = ? WHERE Code = ?", {kKg, kSheet});
        db().execute("INSERT INTO Trans21 (MasterCode, MasterType, S1, S2, D1, D15) VALUES (?, 6, '2007', 'OPBAL', 500, "
                     "27500)",
                     {kSheet});
        company->ConfigInventory()->setStockValMethod(clsStockValuation::Fifo);
        company->ConfigInventory()->setSepStkValMethod(false);
    }

    // The purchase stored through the line record, each line as the entry window collects it.
    void purchase()
    {
        db().execute("INSERT INTO Trans1 (VchCode, VchType, VchDate, VchNo, AutoVchNo, MasterCode1) "
                     "VALUES (1, 2, ?, '1', 1, ?)",
                     {day(5), kSupplier});
        clsTransInvoiceDetail detail;
        detail.setCode(1);
        detail.setVchType(2);
        detail.setVchDate(day(5));
        detail.setVchNumber("1");
        detail.setAccountCode(kSupplier);
        detail.setMatCntCode(kCentre);
        std::size_t fed = 0;
        detail.Events().ControlToClass = [&](bool& last) {
            const TypedLine& line = kLines[fed++];
            detail.setSerialNumber(detail.SerialNumber() + 1);
            detail.setItemCode(kSheet);
            detail.setUnitCode(line.unit);
            detail.setBilledQuantity(line.quantity);
            detail.setActualQuantity(line.stockQuantity);
            detail.setPrice(line.price);
            detail.setMRP(line.mrp);
            detail.setAmount(line.amount);
            detail.setInventoryCode(1);
            last = fed == std::size(kLines);
        };
        ASSERT_TRUE(detail.Save());
    }
    double value(int method)
    {
        company->ConfigInventory()->setStockValMethod(method);
        return clsStockValuation(db(), clsStockValuation::CompanyOptions(kYearFrom, day(30))).GetStockValue(kSheet, kStockKg);
    }
};

TEST_F(OtherUnitStockTest, TheStockRowHoldsKilogramsAtThePriceOfAKilogram)
{
    purchase();
    // Line|quantity|stock quantity|price|MRP|amount|unit: the Kg line as it always was stored.
    QStringList rows;
    auto rs = db().query("SELECT SrNumber, D1, Value1, D2, D8, D5, CM2 FROM Trans2 WHERE VchCode = 1 AND RecType = 2 "
                         "ORDER BY SrNumber");
    for (; !rs->isEOF(); rs->MoveNext()) {
        QStringList cells;
        for (int i = 0; i < 7; ++i)
            cells << QString::number(rs->Value(i).toDouble(), 'f', 2);
        rows << cells.join('|');
    }
    EXPECT_EQ(rows, (QStringList{"1.00|100.00|100.00|57.00|62.00|5700.00|" + QString::number(kKg) + ".00",
                                 "2.00|2000.00|2000.00|58.00|60.00|116000.00|" + QString::number(kTon) + ".00"}));
}

TEST_F(OtherUnitStockTest, EveryReportValuesTheKilogramsAlike)
{
    purchase();
    // The valuation engine by method, to the paisa.
    EXPECT_DOUBLE_EQ(value(clsStockValuation::Fifo), kFifo);
    EXPECT_DOUBLE_EQ(value(clsStockValuation::LastPurchase), kLastPurchase);
    EXPECT_DOUBLE_EQ(value(clsStockValuation::WeightedAverage), kAverage);
    company->ConfigInventory()->setStockValMethod(clsStockValuation::Fifo);

    // The inventory day book: each line in the item's unit at the price of that unit.
    const auto book = clsDisplayInvBooks().LoadDayBook(day(5), day(5), 0);
    ASSERT_TRUE(book);
    QStringList shown;
    for (const clsDisplayInvBooks& row : *book)
        shown << QStringLiteral("%1|%2|%3|%4")
                     .arg(row.ItemName())
                     .arg(row.QuantityIn(), 0, 'f', 2)
                     .arg(row.UnitName())
                     .arg(row.Price(), 0, 'f', 2);
    EXPECT_EQ(shown, (QStringList{"MS Steel Sheet|100.00|Kg|57.00", "MS Steel Sheet|2000.00|Kg|58.00"}));

    // The stock status by name: 2,600 Kg worth 1,49,200.00.
    const auto status =
        clsDisplayStockStatus().LoadClosingStockAlpha(kYearFrom, day(30), true, 0, 0, 0, 0, 0, 0, 0, 0, -1, -1);
    ASSERT_TRUE(status);
    ASSERT_EQ(status->size(), 1u);
    EXPECT_EQ(status->front().UnitName(), "Kg");
    EXPECT_DOUBLE_EQ(status->front().QuantityIn(), kStockKg);
    EXPECT_DOUBLE_EQ(status->front().QuantityOut(), kFifo);

    // The final accounts take the same closing stock (a credit), the opening 27,500.00 beside it.
    clsDisplayBalanceSheet sheet;
    ASSERT_FALSE(sheet.StockFromAccounts());
    EXPECT_DOUBLE_EQ(sheet.OpeningStock(), -27500.00);
    EXPECT_DOUBLE_EQ(sheet.ClosingStock(day(30)), -kFifo);
}

TEST_F(OtherUnitStockTest, TheLineComesBackInTheUnitItWasTypedIn)
{
    purchase();
    clsTransInvoiceDetail detail;
    QStringList loaded;
    detail.Events().ClassToControl = [&] {
        loaded << QStringLiteral("%1|%2|%3|%4|%5")
                      .arg(detail.UnitName())
                      .arg(detail.BilledQuantity(), 0, 'f', 2)
                      .arg(detail.ActualQuantity(), 0, 'f', 2)
                      .arg(detail.Price(), 0, 'f', 2)
                      .arg(detail.MRP(), 0, 'f', 2);
    };
    detail.setCode(1);
    detail.Load1();
    EXPECT_EQ(loaded, (QStringList{"Kg|100.00|100.00|57.00|62.00", "Ton|2.00|2000.00|58000.00|60000.00"}));
}

} // namespace other_unit_stock
