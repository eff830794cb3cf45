/*
 * Checks what clsTransInvoiceDetail finds in the database for one invoice line: item defaults,
 * earlier prices, the item pick list, unit factors, shade and size balances, bar code masks and
 * serial numbers. The tests write rows with plain SQL, call the lookups on a shared member and
 * compare the outcome. Several lookups answer through a callback instead of a return value, so the
 * handler is installed before the call and the test reads what it captured. A setting or row
 * changed midway holds for the later steps of the same test, so their order matters.
 */
#include "InvoiceFixture.h"
#include "TestDates.h"

#include "MessageScript.h"
#include "clsConfigInvLabel.h"

#include <QDir>
#include <QFile>

namespace {


class LineLookupTest : public InvoiceTest
{
protected:
    void SetUp() override
    {
        InvoiceTest::SetUp();
        // Sales and purchase values differ on purpose, so a mixed-up column shows: D1, D3 and D11
        // are the sales tax, price and discount (4, 100, 2), D2, D4 and D13 the purchase ones (5,
        // 80, 3). D15 = 0 stands for a factor that was never set.
        db().execute("UPDATE Master SET D1 = 4, D2 = 5, D3 = 100, D4 = 80, D5 = 120, D11 = 2, D13 = 3, D12 = 1.5, "
                     "D15 = 0, I4 = 7, I6 = 1 WHERE Code = ?",
                     {kItem[0]});
        // With the setting off the master's price is the baseline; a test that wants the party's
        // last price turns it on itself.
        company->ConfigInventory()->setShowPartyLastPrice(false);
    }
    // A line of an earlier voucher: its party, size, price and MRP.
    void line(long code, int type, int recType, qint32 party, qint32 size, double price, double mrp = 0)
    {
        // SrNumber and date are the same for all lines stored here, so the date cannot tell which
        // of them is the latest; give later lines a higher code and insert them later.
        db().execute("INSERT INTO Trans2 (RecType, VchCode, VchType, SrNumber, MasterCode1, CM1, CM7, D2, D8, "
                     "VchDate) VALUES (?, ?, ?, 1, ?, ?, ?, ?, ?, ?)",
                     {recType, qint64(code), type, kItem[0], party, size, price, mrp, kDate});
    }
    struct Detail
    {
        // Stays 0 when the lookup raises nothing, which tells an unknown item from an item whose
        // values are all zero.
        int events = 0;
        long unit = 0;
        QString unitName;
        double price = 0, mrp = 0, discount = 0, quantity = 0, tax = 0, factor = 0;
        long sales = 0, purchase = 0, taxable = 0;
        int basis = 0;
    };
    Detail detail(long type, long party = 0, long item = kItem[0])
    {
        Detail d;
        // The handler refers to the local d, so it serves only the call below; the next detail()
        // puts a new one in its place.
        lines.Events().LoadItemDetail = [&](long& unit, QString& unitName, double& price, double& mrp, QString&,
                                            long& sales, long& purchase, long& taxable, double& discount,
                                            double& quantity, double& tax, int& basis, double& factor) {
            ++d.events;
            // The braces fill Detail by position, in its declaration order and not in the
            // callback's, where discount comes after the accounts. Reordering the numeric fields
            // would still compile and swap values silently. The old events count is passed
            // through, or the assignment would reset it.
            d = Detail{d.events, unit, unitName, price, mrp, discount, quantity, tax, factor, sales, purchase, taxable,
                       basis};
        };
        lines.LoadItemDetail(party, item, type);
        return d;
    }
    void design(const QByteArray& text)
    {
        QDir().mkpath(programFile("Design"));
        QFile file(programFile("Design/ItemLst.inf"));
        // WriteOnly empties an existing file, so a second design replaces the first. The file is
        // closed when the function returns, which puts the text on disk before a lookup reads it.
        // A failed assertion leaves only this helper, not the calling test.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    static QStringList table(const std::shared_ptr<dbRecordset>& rs)
    {
        QStringList out;
        // A refused lookup gives the single entry "null", while a query that ran and matched
        // nothing gives an empty list; the filter checks depend on that difference.
        if (!rs)
            return {"null"};
        for (rs->MoveFirst(); !rs->isEOF(); rs->MoveNext()) {
            QStringList cells;
            for (int i = 0; i < rs->FieldCount(); ++i)
                cells << rs->Value(i).toString();
            out << cells.join('|');
        }
        return out;
    }
    clsTransInvoiceDetail lines;
};

TEST_F(LineLookupTest, ItemDefaultsBySideOfTheVoucherType)
{
    // Types 9, 3, 11 and 12 take the sales columns, types 2, 13, 6 and 5 the purchase columns.
    // Unit, MRP, accounts and quantity do not depend on the side.
    const struct
    {
        long type;
        double price, discount, tax;
    } cases[] = {{9, 100, 2, 4}, {3, 100, 2, 4}, {11, 100, 2, 4}, {12, 100, 2, 4},
                 {2, 80, 3, 5},  {13, 80, 3, 5}, {6, 80, 3, 5},   {5, 80, 3, 5}};
    for (const auto& c : cases) {
        const Detail d = detail(c.type);
        EXPECT_EQ(d.events, 1) << c.type;
        EXPECT_DOUBLE_EQ(d.price, c.price) << c.type;
        EXPECT_DOUBLE_EQ(d.discount, c.discount) << c.type;
        EXPECT_DOUBLE_EQ(d.tax, c.tax) << c.type;
        EXPECT_EQ(d.unit, kUnit);
        EXPECT_EQ(d.unitName, QStringLiteral("Pcs."));
        EXPECT_DOUBLE_EQ(d.mrp, 120);
        EXPECT_EQ(d.sales, kItemSales[0]);
        EXPECT_EQ(d.purchase, kItemPurchase[0]);
        EXPECT_EQ(d.taxable, 7);
        EXPECT_DOUBLE_EQ(d.quantity, 1.5);
        EXPECT_EQ(d.basis, 1);
        // The master holds D15 = 0 here, yet 1 is reported: an unset factor counts as one to one.
        // The 2.5 stored below comes through unchanged.
        EXPECT_DOUBLE_EQ(d.factor, 1);
    }
    db().execute("UPDATE Master SET D15 = 2.5 WHERE Code = ?", {kItem[0]});
    EXPECT_DOUBLE_EQ(detail(9).factor, 2.5);
    EXPECT_EQ(detail(9, 0, 99999).events, 0);
}

TEST_F(LineLookupTest, LastPriceOfTheParty)
{
    // Two sales-side lines, types 9 and 12, belong to different parties; the third is a
    // purchase-side line of type 2 with the record type of a cancelled voucher.
    line(1, 9, 2, kParty, 524, 95, 130);
    line(2, 12, 15, kSalesAcc, 524, 91);
    line(3, 2, 102, kParty, 524, 77);
    // Without the setting the master price stands.
    EXPECT_DOUBLE_EQ(detail(9, kParty).price, 100);
    company->ConfigInventory()->setShowPartyLastPrice(true);
    EXPECT_DOUBLE_EQ(detail(9, kParty).price, 95);
    // Any party's latest line of the same side, cancelled lines included.
    EXPECT_DOUBLE_EQ(detail(11, 0).price, 91);
    EXPECT_DOUBLE_EQ(detail(13, kParty).price, 77);
    // A price of 0 is no price.
    line(4, 9, 2, kParty, 524, 0);
    EXPECT_DOUBLE_EQ(detail(9, kParty).price, 100);
    // Sales-side lines are never seen from the purchase side.
    EXPECT_DOUBLE_EQ(detail(13, kSalesAcc).price, 80);
}

TEST_F(LineLookupTest, PriceBySizeSearchesTheSizeForAnyPartyWhenTheSettingIsOff)
{
    line(1, 9, 2, kSalesAcc, 511, 95, 130);
    line(2, 9, 2, kParty, 512, 60, 0);
    long party = kParty, item = kItem[0], size = 511, type = 9;
    // A value no lookup returns, so that an untouched argument can be recognised.
    double mrp = -1;
    EXPECT_DOUBLE_EQ(lines.LoadItemPriceBySize(party, item, size, type, mrp), 95);
    EXPECT_DOUBLE_EQ(mrp, 130);
    size = 512;
    EXPECT_DOUBLE_EQ(lines.LoadItemPriceBySize(party, item, size, type, mrp), 60);
    // The line for size 512 has MRP 0, so the price comes from the line but the MRP from the
    // master.
    EXPECT_DOUBLE_EQ(mrp, 120);
    // With the setting only the party's own lines count.
    company->ConfigInventory()->setShowPartyLastPrice(true);
    size = 511;
    // The only line in size 511 is of kSalesAcc, so nothing matches kParty and the master's price
    // is used.
    EXPECT_DOUBLE_EQ(lines.LoadItemPriceBySize(party, item, size, type, mrp), 100);
    item = 99999;
    mrp = -1;
    EXPECT_DOUBLE_EQ(lines.LoadItemPriceBySize(party, item, size, type, mrp), 0);
    EXPECT_DOUBLE_EQ(mrp, -1);
}

TEST_F(LineLookupTest, ItemPickListFollowsTheDesignFile)
{
    // A filled alias gives the item a second row under that alias; the emptied alias of the third
    // item must give none.
    db().execute("UPDATE Master SET Alias = 'Zed', I5 = 77 WHERE Code = ?", {kItem[1]});
    db().execute("UPDATE Master SET Alias = '' WHERE Code = ?", {kItem[2]});
    // This row carries B11 = -1 and must not turn up in the list.
    db().execute("INSERT INTO Master (Code, MasterType, Name, ParentGrp, B11) VALUES (7009, 6, 'Gone', ?, -1)",
                 {kItemGroup});
    for (qint32 item : kItem)
        db().execute("UPDATE Master SET CodeString = ? WHERE Code = ?", {"000201" + QString::number(item), item});
    design("");
    PickListLayout layout;
    auto rs = lines.LoadItemMaster4({}, layout);
    const QString path0 = "0002017001", path = "0002017002", path2 = "0002017003";
    // Rows are ordered by the shown text, so the alias row "Zed" of item 7002 comes last, away
    // from its name row. Both carry the same code, name, path and I5 value of 77.
    EXPECT_EQ(table(rs), (QStringList{"Item 0|7001|Item 0|" + path0 + "|1|0", "Item 1|7002|Item 1|" + path + "|1|77",
                                      "Item 2|7003|Item 2|" + path2 + "|1|0", "Zed|7002|Item 1|" + path + "|1|77"}));
    ASSERT_EQ(layout.columns.size(), 6u);
    EXPECT_EQ(layout.columns[0].width, 4995);
    for (int c : {1, 2, 3, 4})
        EXPECT_TRUE(layout.columns[std::size_t(c)].hidden) << c;
    EXPECT_FALSE(layout.columns[5].hidden);
    EXPECT_EQ(layout.width, 0);

    // Extra columns: Master column names only; anything else is left out.
    design("D3\r\nCM1\r\n-\r\n1200,R\r\n800\r\n");
    // The design lists column names up to "-", then one width per column with an optional
    // alignment. Rejected names use up no width: in the second design D3 still gets 1200 and CM1
    // gets 800, although two refused entries stand between them.
    PickListLayout good;
    const QStringList goodRows = table(lines.LoadItemMaster4({}, good));
    design("D3\r\nName FROM Master; DELETE FROM Trans1 --\r\n(SELECT 1)\r\nCM1\r\n-\r\n1200,R\r\n800\r\n");
    PickListLayout bad;
    EXPECT_EQ(table(lines.LoadItemMaster4({}, bad)), goodRows);
    EXPECT_TRUE(goodRows.first().startsWith("Item 0|100|405|7001|")) << goodRows.first().toStdString();
    // The two extra columns come right after the shown text, so the four hidden ones move from 1-4
    // to 3-6 and the last column from 5 to 7.
    ASSERT_EQ(bad.columns.size(), 8u);
    EXPECT_EQ(bad.columns[1].width, 1200);
    EXPECT_EQ(bad.columns[1].align, PickListLayout::Align::Right);
    EXPECT_EQ(bad.columns[2].width, 800);
    EXPECT_EQ(bad.columns[2].align, PickListLayout::Align::Left);
    EXPECT_TRUE(bad.columns[3].hidden && bad.columns[6].hidden);
    EXPECT_FALSE(bad.columns[7].hidden);
    // Only the extra columns add up here, 1200 + 800; the shown text's own width is not included.
    EXPECT_EQ(bad.width, 2000);

    // The caller's filter is typed: a column of the item master and a bound value.
    design("");
    // One code gives two rows, the name and the alias "Zed".
    EXPECT_EQ(table(lines.LoadItemMaster4({{"Code", qint64(kItem[1])}}, layout)).size(), 2);
    // The quotes are compared as part of a name, so no row matches; the empty list shows that the
    // query itself ran.
    EXPECT_EQ(table(lines.LoadItemMaster4({{"Name", "Item 0' OR '1'='1"}}, layout)), QStringList());
    MessageScript script;
    EXPECT_EQ(lines.LoadItemMaster4({{"1=1 OR Code", 1}}, layout), nullptr);
    // The calls before had filled this layout, so a refusal has to clear it and not just leave it
    // alone.
    EXPECT_TRUE(layout.columns.empty());
    // No design file: reported, nothing listed.
    QFile::remove(programFile("Design/ItemLst.inf"));
    EXPECT_EQ(lines.LoadItemMaster4({}, layout), nullptr);
    EXPECT_EQ(script.shown().size() > 0, true);
}

TEST_F(LineLookupTest, UnitConversionFactorsAreNotChained)
{
    addMaster(9301, 8, "Box", 0);
    addMaster(9302, 8, "Dozen", 0);
    addMaster(9303, 8, "Carton", 0);
    // One Box is 12 Pcs.; the row is stored in this direction only, and the opposite factor is
    // worked out as 1/12.
    db().execute("INSERT INTO Master (Code, MasterType, CM1, CM2, D1) VALUES (9401, 16, 9301, ?, 12)", {kUnit});
    db().execute("INSERT INTO Master (Code, MasterType, CM1, CM2, D1) VALUES (9402, 16, 9303, 9301, 0)");
    // A factor of 0 means no conversion. It comes back for a stored 0 in both directions, with no
    // division by it, for a pair without a row of its own such as Carton to Pcs., and for a unit
    // name that does not exist.
    const struct
    {
        const char* line;
        const char* item;
        double factor;
    } cases[] = {{"Box", "Pcs.", 12},   {"Pcs.", "Box", 1.0 / 12}, {"Carton", "Box", 0}, {"Box", "Carton", 0},
                 {"Carton", "Pcs.", 0}, {"Dozen", "Box", 0},       {"Nothing", "Box", 0}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(lines.ValidUnitConversion(c.line, c.item), c.factor) << c.line << " " << c.item;
}

TEST_F(LineLookupTest, ShadeAndSizeBalancesOfTheYear)
{
    const qint32 size9 = 9501, size10 = 9502;
    // As text "10" would sort before "9"; the sizes are expected in numeric order.
    db().execute("INSERT INTO Master (Code, MasterType, Name, CM1) VALUES (?, 51, '9', 9), (?, 51, '10', 10)",
                 {size9, size10});
    const qint32 red = 9601, green = 9602, blue = 9603, yellow = 9604;
    db().execute("INSERT INTO Master (Code, MasterType, Name, S1, S2, D1) VALUES (?, 52, 'Red', '04/2007', "
                 "'04/2009', 150), (?, 52, 'Green', '', '', 0), (?, 52, 'Blue', '', '', 0), (?, 52, 'Yellow', '', '', 0)",
                 {red, green, blue, yellow});
    const QString year = company->CurrentYear();
    for (const auto& [shade, size, quantity] : {std::tuple{red, size9, 5.0}, std::tuple{green, size9, 2.0},
                                                std::tuple{red, size10, 7.0}})
        db().execute("INSERT INTO Trans22 (MasterCode, CM1, CM2, D1, S1) VALUES (?, ?, ?, ?, ?)",
                     {kItem[0], shade, size, quantity, year});
    // An opening balance of another year, which must not reach Blue's total.
    db().execute("INSERT INTO Trans22 (MasterCode, CM1, CM2, D1, S1) VALUES (?, ?, ?, 50, '2006')",
                 {kItem[0], blue, size9});
    const auto stock = [&](qint32 shade, qint32 size, double quantity, const QDate& date, int recType = 2) {
        db().execute("INSERT INTO Trans2 (RecType, VchCode, MasterCode1, CM6, CM7, Value1, VchDate) "
                     "VALUES (?, 1, ?, ?, ?, ?, ?)",
                     {recType, kItem[0], shade, size, quantity, date});
    };
    // The last day of the year still counts, so Red in size 9 is 5 + 3 = 8. Green is 2 - 2 = 0.
    // Blue is 4 + 4 = 8: its line of 1 April and those of record types 5 and 102 are left out.
    stock(red, size9, 3, QDate(2008, 3, 31));
    stock(green, size9, -2, kDate);
    stock(blue, size9, 4, kDate);
    stock(blue, size9, 4, kDate);
    stock(blue, size9, 100, QDate(2008, 4, 1));
    stock(blue, size9, 100, kDate, 5);
    stock(blue, size9, 100, kDate, 102);

    QStringList shades;
    lines.Events().LoadItemShadeDetail = [&](QString& name, double& quantity, long& code, QString& made,
                                             QString& expires, QString& mrp) {
        // The last three texts go in with one arg() call, so a percent sign in one of them is not
        // taken for a place marker.
        shades << QStringLiteral("%1:%2:%3:%4:%5:%6").arg(name).arg(quantity).arg(code).arg(made, expires, mrp);
    };
    lines.LoadItemShadeDetail(kItem[0], size9, false);
    EXPECT_EQ(shades, (QStringList{"Blue:8:9603:::0", "Red:8:9601:04/2007:04/2009:150"}));
    shades.clear();
    // The flag adds shades whose balance is 0, here Green. Yellow has neither an opening balance
    // nor a movement and stays out either way. Order is by name, the reverse of the codes.
    lines.LoadItemShadeDetail(kItem[0], size9, true);
    EXPECT_EQ(shades, (QStringList{"Blue:8:9603:::0", "Green:0:9602:::0", "Red:8:9601:04/2007:04/2009:150"}));

    QStringList sizes;
    lines.Events().LoadItemSizeDetail = [&](QString& name, double& quantity, long& code) {
        sizes << QStringLiteral("%1:%2:%3").arg(name).arg(quantity).arg(code);
    };
    lines.LoadItemSizeDetail(kItem[0], true);
    // Size 9 adds all its shades: Red 8, Green 0 and Blue 8 make 16. Size 10 has only Red's
    // opening 7.
    EXPECT_EQ(sizes, (QStringList{"9:16:9501", "10:7:9502"}));
}

TEST_F(LineLookupTest, BarCodeMaskCountsCharacters)
{
    company->ConfigInvLabel()->setLabel6("Shade");
    company->ConfigInvLabel()->setLabel7("Size");
    // CM1 is the length of code a mask applies to, CM2 to CM5 the widths of item, shade, size and
    // MRP. For "First" 4 + 2 + 2 + 3 fills all 11 characters. "Second" has the same length and is
    // inserted earlier, yet "First" must be chosen. "Short" has a size width of 0 and an MRP width
    // of 99, which is cut to the 6 characters of the text.
    db().execute("INSERT INTO Master (Code, MasterType, Name, CM1, CM2, CM3, CM4, CM5, PrintName) VALUES "
                 "(9702, 61, 'Second', 11, 1, 1, 1, 1, '<ITEM_NAME>'), "
                 "(9701, 61, 'First', 11, 4, 2, 2, 3, '<ITEM_NAME><Shade><Size><MRP>'), "
                 "(9703, 61, 'Short', 6, 2, 1, 0, 99, '<ITEM_NAME>-<Colour><Size><MRP>')");
    const QString mask = QString(4, QChar(201)) + QString(2, QChar(202)) + QString(2, QChar(203)) + QString(3, QChar(204));
    EXPECT_EQ(lines.GetItemBarCodeString("00120102999"), mask);
    // Characters beyond ASCII count one each.
    EXPECT_EQ(lines.GetItemBarCodeString(QString::fromUtf8("0012010299\u00C9")), mask);
    // No mask is set up for four characters, so the result is empty.
    EXPECT_EQ(lines.GetItemBarCodeString("0012"), QString());
    // A label that is not the company's stays; a width of 0 removes it; no part is wider than the text.
    EXPECT_EQ(lines.GetItemBarCodeString("ABCDEF"), QString(2, QChar(201)) + "-<Colour>" + QString(6, QChar(204)));
}

TEST_F(LineLookupTest, SerialIsOfferedWhileInStock)
{
    // CM3 is the shade and CM4 the size, while the callback hands over size before shade.
    db().execute("INSERT INTO ItemSerialDetail (VchCode, CM1, CM2, CM3, CM4, D1, D2) VALUES (1, 5001, ?, 9601, "
                 "9501, 1, 99)",
                 {kItem[0]});
    QStringList offered;
    lines.Events().LoadItemSerialDetail = [&](long& serial, long& item, long& size, long& shade, double& mrp) {
        offered << QStringLiteral("%1:%2:%3:%4:%5").arg(serial).arg(item).arg(size).arg(shade).arg(mrp);
    };
    long serial = 5001;
    const QString expected = QStringLiteral("5001:%1:9501:9601:99").arg(kItem[0]);
    lines.IsValidItemSerialNumber(serial);
    EXPECT_EQ(offered, QStringList{expected});
    // The stock movement takes the serial from 1 to 0 and the callback stays silent; the +1
    // further down brings it back on offer.
    db().execute("INSERT INTO Trans2 (RecType, VchCode, CM9, Value1) VALUES (2, 2, 5001, -1)");
    lines.IsValidItemSerialNumber(serial);
    EXPECT_EQ(offered.size(), 1);
    db().execute("INSERT INTO Trans2 (RecType, VchCode, CM9, Value1) VALUES (2, 3, 5001, 1)");
    lines.IsValidItemSerialNumber(serial);
    EXPECT_EQ(offered, (QStringList{expected, expected}));
    long unknown = 5002;
    lines.IsValidItemSerialNumber(unknown);
    EXPECT_EQ(offered.size(), 2);
}

} // namespace
