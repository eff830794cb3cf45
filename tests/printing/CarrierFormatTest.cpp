/*
 * Prints carrier invoices, voucher type 34, from rows stored in a test database and compares the
 * print file with expected text. A test stores a voucher with its lines and sundries, then a
 * format whose sections hold field tags, and runs the printer by voucher code or by a range of
 * numbers. The printer belongs to the fixture, so selection settings last from one print to the
 * next within a test. Quantities and amounts come from the line rows, where I1 holds the sign that
 * makes a returned line count against the totals.
 */
#include "printing/InvoicePrintFixture.h"
#include "support/MessageScript.h"

#include "clsPrintFile.h"

#include <cmath>

namespace {

// Carrier invoices (34) printed through designed formats: their header row, carrier lines
// (RecType 6) keeping their own description and label texts, and sundries; no party row.
class CarrierFormatTest : public InvoicePrintTest
{
protected:
    void SetUp() override
    {
        InvoicePrintTest::SetUp();
        company.LoadAll();
        printer.setView(true);
    }
    // A carrier invoice of the party with both narration lines and its bill amount.
    void carAddVoucher(qint64 code, const char* number, int autoNumber, double bill, const char* narration2 = "")
    {
        // The first narration goes in with the voucher; the second one and the bill amount are
        // written to Trans1 afterwards, so the row has to exist before the update runs.
        addVoucher(code, 34, QDate(2007, 7, 2), QString::fromLatin1(number), autoNumber, kParty, " By lorry ");
        exec(QStringLiteral("Update Trans1 Set Narration2 = '%1', D102 = %2 Where VchCode = %3")
                 .arg(QString::fromLatin1(narration2))
                 .arg(bill)
                 .arg(code));
    }
    // A carrier line: its description and the texts under the size and shade captions, the
    // actual and billed quantities, price, amount; more columns by name.
    void carAddLine(qint64 code, int serial, const char* description, const char* sizeText, const char* shadeText,
                    double actual, double billed, double price, double amount, QVariantMap more = {})
    {
        // Inserting a map into a map replaces equal keys, so the columns given as arguments win
        // over the same names in more: a D5 passed there would be lost to amount. Billed quantity
        // goes to D6 and actual quantity to D1.
        more.insert({{"ShortNarr", QString::fromLatin1(description)}, {"ShortNarr1", QString::fromLatin1(sizeText)},
                     {"ShortNarr2", QString::fromLatin1(shadeText)}, {"D1", actual}, {"D6", billed}, {"D2", price},
                     {"D5", amount}});
        // I1 is filled in just when the caller left it out. A returned line passes -1, which has
        // to survive this step.
        if (!more.contains("I1"))
            more.insert("I1", 1);
        // The line names an item master whose own name differs from the description.
        addRow(code, 6, serial, kShoe, more);
    }
    // Selects by voucher code, so vouchers with equal numbers do not disturb each other. The
    // selection stays in the printer afterwards; a later print by range has to set its own.
    bool carPrintOne(qint64 code, long format)
    {
        printer.setPrintBy(QStringLiteral("VCHCODE"));
        printer.setVchCode(long(code));
        return printer.PrintInvoiceByFormat_Carrier(34, format);
    }
    // Builds a format without header or footer, so the printed lines are the item lines followed
    // by one line of totals. The sundry section prints nothing for the vouchers used with it,
    // since they have no sundries.
    long carLineFormat(const char* itemLine, const char* grandTotal)
    {
        return storeFormat(34, "Carrier Lines", true, [&](clsConfigDocDesignInv& d) {
            d.setItemDetail(QString::fromLatin1(itemLine));
            d.setBillSundry(QStringLiteral("<BILL_SUNDRY_NAME>"));
            d.setGrandTotal(QString::fromLatin1(grandTotal));
        });
    }

    // Google Test builds a new fixture object for each test, so settings made in one test do not
    // reach the next.
    clsPrintInvoice printer;
};

} // namespace

TEST_F(CarrierFormatTest, ACarrierInvoiceWithItsLinesSundriesAndTotalsMatchesItsGoldenFile)
{
    // The bill amount 123.5 is stored as given and not worked out from the lines, so a total taken
    // from the header can be told from one added up.
    carAddVoucher(901, "C-901", 1, 123.5, "  Fragile, keep dry ");
    // The price applies to the billed quantity: 9.5 x 4 = 38, while the actual 10 would give 40.
    // D3 and D4 are the tax rate and tax amount: 4% of 38 is 1.52.
    carAddLine(901, 1, "Cartons", "RK/7", "Boxes", 10, 9.5, 4, 38, {{"D3", 4.0}, {"D4", 1.52}, {"D8", 5.0}});
    // 2.5 x 10.003 is 25.0075, which rounds to the stored amount 25.01.
    carAddLine(901, 2, "Loading", "-", "Loose", 2.5, 2.5, 10.003, 25.01);
    // A returned line keeps a positive quantity and amount in its row; I1 = -1 turns their sign in
    // print. The three amounts thus come to 38 + 25.01 - 20 = 43.01.
    carAddLine(901, 3, "Crate back", "", "", 1, 1, 20, 20, {{"I1", -1}});
    addSundry(901, 1, kFreight, 1, 50.0, 0.0);
    addSundry(901, 2, kDiscount, 2, 10.0, 0.0);
    const long format = storeFormat(34, "Carrier", true, [](clsConfigDocDesignInv& d) {
        d.setHeadder(QStringLiteral("CARRIER <INVOICE_NUMBER> of <INVOICE_DATE>\r\nTo <PARTY_NAME,10>|"
                                    "<INVOICE_NARRATION_2>|"));
        // The three item sections share these fields and differ in their first character, so the
        // print shows which section a line came from: * for the first, + for the second, a blank
        // for the rest. ITEM_PRINT_NAME and ITEM_GROSS_QTY have no value on a carrier line and
        // stay as written there.
        const QString fields = QStringLiteral("<ITEM_SERIAL,2,R> <ITEM_NAME,10>|<ITEM_Shade,5>|<ITEM_Size,4>|"
                                              "<ITEM_QTY,5.2,R>|<ITEM_PRICE,7.2,R>|<ITEM_QTY*PRICE,6.2,R>|"
                                              "<ITEM_AMOUNT_WITH_TAX,6.2,R>|<ITEM_INVOICE_MRP,3.0,R>|"
                                              "<ITEM_PRINT_NAME,4>|<ITEM_GROSS_QTY,3>|<ITEM_RETURN_APPROVAL_CONF>");
        d.setItemDetail1(QStringLiteral("*") + fields);
        d.setItemDetail2(QStringLiteral("+") + fields);
        d.setItemDetail(QStringLiteral(" ") + fields);
        // Three stored lines in a section of five leave two filler lines, so the padding of empty
        // fields is compared as well.
        d.setItemDetailLines(5);
        d.setSubTotal(QStringLiteral("Items <ITEM_TOTAL_COUNT,2.0,R> Qty <ITEM_TOTAL_QTY,6.2,R> QxP "
                                     "<ITEM_TOTAL_QTY*PRICE,7.2,R> Amt <ITEM_TOTAL_AMOUNT,7.2,R> MRP "
                                     "<ITEM_INVOICE_MRP_TOTAL> Gross <ITEM_TOTAL_GROSS_QTY> Less "
                                     "<ITEM_TOTAL_LESS_QTY> MasterMRP <ITEM_MASTER_MRP_TOTAL>"));
        d.setBillSundry(QStringLiteral("<ADD_LESS_TAG,4> <BILL_SUNDRY_NAME,10> <BILL_SUNDRY_AMOUNT,7.2,R>"));
        d.setSundryDetailLines(3);
        d.setGrandTotal(QStringLiteral("Total <ITEM_TOTAL_BILL_AMOUNT,8.2,R> Sundries <BILL_SUNDRY_TOTAL_AMOUNT,6.2,R>"));
        d.setFooter(QStringLiteral("Page <PAGE_CURRENT> <INVOICE_NARRATION>"));
        d.setTotalDetailLines(12);
    });
    ASSERT_TRUE(carPrintOne(901, format));
    EXPECT_EQ(printed(), golden("designed_carrier.txt")) << Visible(clsPrintFile::Decode(printed()));
}

// Freight is 100 on the first invoice and 50 on the second. A sundry total not reset between
// invoices would print 150.00 for C-903.
TEST_F(CarrierFormatTest, EachInvoiceOfARangeTotalsOnlyItsOwnSundriesAndCancelledOnesAreLeftOut)
{
    carAddVoucher(902, "C-902", 2, 130);
    carAddLine(902, 1, "Cartons", "", "", 1, 1, 30, 30);
    addSundry(902, 1, kFreight, 1, 100.0, 0.0);
    carAddVoucher(903, "C-903", 3, 80);
    carAddLine(903, 1, "Bales", "", "", 1, 1, 30, 30);
    addSundry(903, 1, kFreight, 1, 50.0, 0.0);
    // A cancelled carrier invoice: its rows carry record types raised by 100.
    carAddVoucher(904, "C-904", 4, 10);
    carAddLine(904, 1, "Void", "", "", 1, 1, 10, 10);
    // Runs after the line is stored, so its record type 6 becomes 106 and the line no longer
    // counts as a carrier line.
    exec("Update Trans2 Set RecType = RecType + 100 Where VchCode = 904");
    const long format = storeFormat(34, "Range", true, [](clsConfigDocDesignInv& d) {
        d.setHeadder(QStringLiteral("<INVOICE_NUMBER>|<CUSTOMER_NAME>|"));
        d.setItemDetail(QStringLiteral("<ITEM_NAME>"));
        d.setBillSundry(QStringLiteral("<BILL_SUNDRY_NAME>"));
        d.setGrandTotal(QStringLiteral("sundries <BILL_SUNDRY_TOTAL_AMOUNT,6.2,R>"));
    });
    // The customer of a cash sale is the header's, whatever its lines hold.
    exec(QStringLiteral("Update Trans1 Set CM5 = %1 Where VchCode = 902").arg(kCustomer));
    // The customer is put on the rows of 903 and not on its header, so the header line must end in
    // an empty field: C-903||.
    exec(QStringLiteral("Update Trans2 Set CM8 = %1 Where VchCode = 903").arg(kCustomer));
    // No limits are set yet, so the range takes in numbers 2 to 4 and the cancelled invoice has to
    // be passed over by the printer itself.
    printer.setPrintBy(QStringLiteral("CODE"));
    ASSERT_TRUE(printer.PrintInvoiceByFormat_Carrier(34, format));
    EXPECT_EQ(printedLines(), QStringList({"C-902|Asha Devi|", "Cartons", "Freight", "sundries 100.00", "C-903||", "Bales", "Freight",
                           "sundries  50.00"}));

    // A range of cancelled invoices only, or no format, prints nothing and keeps the older file.
    writeProgramFile("Inv.tmp", "older print");
    // The limit compares the automatic number, not the text: 902 and 903 have 2 and 3 and fall
    // out, which leaves 904.
    printer.setFromNumber(4);
    EXPECT_FALSE(printer.PrintInvoiceByFormat_Carrier(34, format));
    EXPECT_FALSE(printer.PrintInvoiceByFormat_Carrier(34, 0));
    // A format whose design cannot be read is named and prints nothing: no half-written file.
    printer.setFromNumber(0);
    // With the lower limit back at 0 there are invoices to print again, so the failure comes from
    // the format and not from an empty selection. The format's name is still known without this
    // row, as the message shows.
    exec(QStringLiteral("Delete From DocFormat Where DocCode = %1").arg(format));
    // Created just before the failing print, so its list holds the message of that print and none
    // from the calls above.
    MessageScript messages;
    EXPECT_FALSE(printer.PrintInvoiceByFormat_Carrier(34, format));
    EXPECT_EQ(messages.texts(), QStringList{clsPrintInvoice::UnreadableFormatText(QStringLiteral("Range"))});
    // Looks at the file after all three failed prints, so an early open for writing in one of them
    // would show here.
    EXPECT_EQ(printed(), QByteArray("older print"));
}

// The billed and not the actual quantity is used: with 10 actual and 9.5 billed at 4, the line
// shows 9.5 and 38, never 40. For a returned line the quantity and both amounts turn negative,
// while the price stays 10.003.
TEST_F(CarrierFormatTest, LineFiguresFollowTheBilledQuantityAndAReturnedLineCountsAgainst)
{
    struct Case
    {
        int inventory;
        double actual, billed, price;
        const char* line;
        const char* totals;
    };
    // Quantity times price is rounded to the paisa per line; the actual quantity prints nowhere.
    const Case cases[] = {
        {1, 10, 9.5, 4, "9.5|38|38|4|", "1|9.5|38|38"},
        {1, 2.5, 2.5, 10.003, "2.5|25.0075|25.01|10.003|", "1|2.5|25.01|25.01"},
        {-1, 2.5, 2.5, 10.003, "-2.5|-25.0075|-25.01|10.003|Return", "1|-2.5|-25.01|-25.01"},
    };
    // The tags have no width or decimals, so values appear unpadded and unrounded. That lets the
    // line show 25.0075 for quantity times price while the total shows the rounded 25.01.
    const long format = carLineFormat("<ITEM_QTY>|<ITEM_QTY*PRICE>|<ITEM_AMOUNT>|<ITEM_PRICE>|<ITEM_RETURN_APPROVAL_CONF>",
                                      "<ITEM_TOTAL_COUNT>|<ITEM_TOTAL_QTY>|<ITEM_TOTAL_QTY*PRICE>|<ITEM_TOTAL_AMOUNT>");
    qint64 code = 910;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // The cases share one number and differ in code, which is enough because carPrintOne
        // selects by code.
        carAddVoucher(code, "C-910", 10, 0);
        // The amount is stored positive for the returned case too: 2.5 x 10.003 x 100 = 2500.75,
        // rounded to 2501, gives 25.01. The minus sign in print comes from I1.
        carAddLine(code, 1, "Cartons", "", "", c.actual, c.billed, c.price, std::round(c.billed * c.price * 100) / 100,
                   {{"I1", c.inventory}});
        ASSERT_TRUE(carPrintOne(code, format));
        EXPECT_EQ(printedLines(), QStringList({QString::fromLatin1(c.line), QString::fromLatin1(c.totals)}));
        ++code;
    }
}

// The second line is returned, so its figures are taken off: discount 10 - 4 = 6, tax 3.6 - 1.6 =
// 2, amount with tax 93.6 - 41.6 = 52. Both lines have the rate 4, so the tax detail joins them
// into one entry of 2.00.
TEST_F(CarrierFormatTest, DiscountsAndTaxOfEveryLineReachTheTotalsWithoutTheirTagsInTheLine)
{
    carAddVoucher(920, "C-920", 20, 0);
    carAddLine(920, 1, "Cartons", "", "", 2, 2, 50, 90, {{"D10", 10.0}, {"D12", 2.0}, {"D3", 4.0}, {"D4", 3.6}});
    carAddLine(920, 2, "Bales", "", "", 1, 1, 40, 40, {{"D10", 4.0}, {"D3", 4.0}, {"D4", 1.6}, {"I1", -1}});
    const long format = carLineFormat("<ITEM_NAME>", "<ITEM_TOTAL_DISCOUNT>|<ITEM_TOTAL_ADD_DISCOUNT>|<ITEM_TOTAL_TAX>|"
                                                     "<ITEM_TOTAL_AMOUNT_WITH_TAX>|<INVOICE_TAX_DETAIL>");
    ASSERT_TRUE(carPrintOne(920, format));
    EXPECT_EQ(printedLines(), QStringList({"Cartons", "Bales", "6|2|2|52|4%= 2.00,"}));
}

// A carrier line has no item-master columns: their tags stay as written on it; a filler line
// empties the print and alias names, the tax type and the master MRP and keeps the rest.
TEST_F(CarrierFormatTest, TheTagsOfItemMasterColumnsStayAsWrittenAndFillerLinesEmptySome)
{
    carAddVoucher(930, "C-930", 30, 0);
    carAddLine(930, 1, "Cartons", "", "", 1, 1, 5, 5);
    // The brackets make the width of an emptied field visible. The same text serves as the format
    // and as the base of the expected line.
    const char* const tags = "[<ITEM_PRINT_NAME,6,L>][<ITEM_ALIAS_NAME,3>][<ITEM_GROUP_NAME,4>][<ITEM_GROSS_QTY,5.2,R>]"
                             "[<ITEM_LESS_QTY,2>][<ITEM_FREE_QTY,2>][<ITEM_TAX_TYPE_1,1>][<ITEM_TAX_TYPE_4,3>]"
                             "[<ITEM_MASTER_MRP,4>][<MFG_DATE_Shade,2>][<SALES_MAN_NAME,3>]";
    const long format = storeFormat(34, "Item Master Tags", true, [&](clsConfigDocDesignInv& d) {
        d.setItemDetail(QString::fromLatin1(tags));
        // One stored line in two places makes the second a filler line.
        d.setItemDetailLines(2);
    });
    ASSERT_TRUE(carPrintOne(930, format));
    // On the stored line the salesman's name is the one tag that gets filled, with three blanks
    // for its width; the rest must come out unchanged.
    const QString written = QString::fromLatin1(tags).replace(QStringLiteral("<SALES_MAN_NAME,3>"), QStringLiteral("   "));
    EXPECT_EQ(printedLines(), QStringList({written, QStringLiteral("[      ][   ][<ITEM_GROUP_NAME,4>][<ITEM_GROSS_QTY,5.2,R>]"
                                                                   "[<ITEM_LESS_QTY,2>][<ITEM_FREE_QTY,2>][ ][   ]"
                                                                   "[    ][<MFG_DATE_Shade,2>][   ]")}));
}

TEST_F(CarrierFormatTest, ASingleLineKeepsTheVouchersValuesOnItsSecondLineAndItsTextsServeTheChallanTags)
{
    carAddVoucher(940, "C-940", 40, 0, "Fragile");
    carAddLine(940, 1, "Cartons", "RK/7", "Boxes", 1, 1, 5, 5);
    exec("Insert Into VchOtherInfo (VchCode, Transport) Values (940, 'Fast Cargo')");
    const long format = storeFormat(34, "Second Line", true, [](clsConfigDocDesignInv& d) {
        // The size text RK/7 appears as the challan number and the shade text Boxes as the challan
        // date, since a carrier line keeps those two texts in its narration columns.
        d.setItemDetail1(QStringLiteral("<ITEM_CHALLAN_NO>|<ITEM_CHALLAN_DATE>|<ITEM_SHORT_NARRATION>|"));
        // No second line is stored, yet this section prints once: voucher values such as the
        // number and the transport are filled, while line values become blanks of their width,
        // three for the name and four for the quantity.
        d.setItemDetail2(QStringLiteral("<INVOICE_NUMBER>|<TRANSPORT_NAME>|<INVOICE_NARRATION_2>|<ITEM_NAME,3>|"
                                        "<ITEM_QTY,4>|"));
        d.setItemDetail(QStringLiteral("<ITEM_NAME>"));
    });
    ASSERT_TRUE(carPrintOne(940, format));
    EXPECT_EQ(printedLines(), QStringList({"RK/7|Boxes|Cartons|", "C-940|Fast Cargo|Fragile|   |    |"}));
}
