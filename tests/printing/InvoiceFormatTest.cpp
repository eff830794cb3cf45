/*
 * Prints vouchers through designed invoice formats and checks the resulting file, either line by
 * line or byte for byte against a golden file. A printing test follows one path: it inserts
 * voucher rows with SQL and the fixture's add helpers, stores a format whose sections are texts
 * with tags, runs the printer, then reads the print file back. The rows and the format have to be
 * in the database before the print call. The printer and the company settings belong to the
 * fixture, so a value set on them stays in force for later prints of the same test. One test
 * leaves printing aside and follows a format's design row through load, save and delete.
 */
#include "printing/InvoicePrintFixture.h"

#include "clsConfigDocDesignInv.h"
#include "clsConfigDocMaster.h"
#include "clsString.h"

#include <functional>

namespace {

// Invoices printed through designed formats stored as the format records store them.
class InvoiceFormatTest : public InvoicePrintTest
{
protected:
    // The base set-up runs first because the statements below need its database and its masters.
    // Code 6101 is the party that tests print as kParty, and 7101 is the item that prints as Shoe.
    void SetUp() override
    {
        InvoicePrintTest::SetUp();
        // Names are set after the load, on the object in memory. Setting them earlier would leave
        // them open to being replaced by what the load reads.
        company.LoadAll();
        company.object->setName1(QStringLiteral("Shree Footwear"));
        company.object->Address().Address1 = QStringLiteral("Johari Bazar");
        // S21 is the column that prints as the first address line; tests that add an address for a
        // material centre fill the same column.
        exec("Insert Into MasterAddressInfo (MasterCode, S21, S22, S11, S3, S1, S5) Values "
             "(6101, 'Station Road', 'Jaipur', '0141-2222', 'TIN-08123', 'LST-77', 'RJ')");
        exec("Update Master Set D5 = 150, I4 = 1 Where Code = 7101");
        // With VCHCODE the printer takes the single voucher given to setVchCode. Tests that print
        // several vouchers in one run switch this to CODE before printing.
        printer.setPrintBy(QStringLiteral("VCHCODE"));
    }

    // A sale of three lines: one with shade and size, one with a discount, one taxed at 12.5%,
    // with freight added and a discount deducted.
    void addSale(qint64 code, const char* number, int autoNumber, const QDate& date = QDate(2007, 6, 20))
    {
        // The figures of this sale agree with each other, and tests rely on that. Items give 500 +
        // 270 + 400 = 1170, taxes 20 + 10.8 + 50 = 80.8, freight adds 50 and the discount takes
        // off 64.55, which makes 1236.25. A change to one row needs the same change in D102, in
        // the party row and in the expected texts. The spaces around the narration are deliberate:
        // a test expects them trimmed.
        addVoucher(code, 9, date, QString::fromLatin1(number), autoNumber, kParty, "  Deliver by Monday  ");
        // D102 is the stored bill total, and prints take it from here instead of adding up the
        // lines. Dates between # signs are written month first, so #06/18/2007# prints as
        // 18/06/2007.
        exec(QStringLiteral("Update Trans1 Set D102 = 1236.25, CreatedBy = 'Meena', CreationTime = #06/20/2007 14:05:00#, "
                            "RefDate = #06/18/2007# Where VchCode = %1")
                 .arg(code));
        // The row of record type 1 belongs to the party. Its Value1 feeds the balance tag, where a
        // negative value prints as a debit: -1236.25 becomes "1236.25 Dr".
        addRow(code, 1, 1, kParty, {{"Value1", -1236.25}});
        // Quantity 2 at 250 gives the amount 500 in D5, with 4 percent tax in D3 and the tax
        // amount 20 in D4. I1 = 1 marks an ordinary line; a return has -1 there and prints
        // negative.
        addRow(code, 2, 1, kShoe, {{"D1", 2.0}, {"D2", 250.0}, {"D5", 500.0}, {"D3", 4.0}, {"D4", 20.0}, {"CM6", kBlack},
                                    {"CM7", kSize8}, {"I1", 1}, {"D8", 299.0}});
        // Here D5 is net of the discount: 3 x 100 = 300, less 10 percent (30, in D10), leaves 270.
        // The 4 percent tax is worked on that net amount and gives 10.8.
        addRow(code, 2, 2, kSandal, {{"D1", 3.0}, {"D2", 100.0}, {"D5", 270.0}, {"D7", 10.0}, {"D10", 30.0},
                                      {"D3", 4.0}, {"D4", 10.8}, {"I1", 1}});
        addRow(code, 2, 3, kShoe, {{"D1", 1.0}, {"D2", 400.0}, {"D5", 400.0}, {"D3", 12.5}, {"D4", 50.0}, {"I1", 1}});
        addSundry(code, 1, kFreight, 1, 50.0, 5.0);
        addSundry(code, 2, kDiscount, 2, 64.55, 0.0);
    }
    QString file() const { return clsPrintFile::Decode(printed()); }
    // Prints one voucher through the format into the file only.
    bool printOne(qint64 code, long format)
    {
        // The voucher code and the view setting stay on the printer after the call. The voucher
        // type is fixed at 9, so tests of other types call PrintInvoiceByFormat themselves.
        printer.setVchCode(long(code));
        printer.setView(true);
        return printer.PrintInvoiceByFormat(9, format);
    }

    // googletest builds a new fixture object for each test, so printer settings do not pass from
    // one test to the next, though they do last through all prints within one.
    clsPrintInvoice printer;
};

// A tag is a name, then an optional width, then an optional alignment: R for right, C for centre,
// left when none is given. A width may carry decimals, as in 8.2. The fixed widths make a shifted
// column visible, and the bars show where a padded field ends.
const char* const kFmtHeader = "<BOLD_ON><COMPANY_NAME,30,C><BOLD_OFF>\r\n<COMPANY_ADDRESS_LINE_1,30,C>\r\n"
                               "Bill To: <PARTY_NAME,20>|<PARTY_ADDRESS_LINE_1,15>|<PARTY_ADDRESS_LINE_2,8>|\r\n"
                               "TIN <PARTY_TIN,10> LST <PARTY_LST_CODE,2>/<PARTY_LST,6> Ph <PARTY_TELEPHONE>\r\n"
                               "Ship To: <DELIVERY_PARTY_NAME,10>|<DELIVERY_ADDRESS_LINE_1,10>|\r\n"
                               "Inv <INVOICE_NUMBER,6,R> Dt <INVOICE_DATE,10> Ref <REF_DATE> <CASH_CREDIT_MEMO>\r\n"
                               "Transport <TRANSPORT_NAME,10>|Order <ORDER_NUMBER,5> <ORDER_DATE,10>|\r\n"
                               "<INVOICE_NARRATION,25>|<INVOICE_MESSAGE_TEXT>|by <SYSTEM_USER_NAME> <SYSTEM_ENTRY_DATE>";

} // namespace

// The comparison takes the raw bytes of the file, so control codes and line ends count as well as
// the text. The readable form is added to the message when the comparison fails.
TEST_F(InvoiceFormatTest, TheHeaderOfAStoredInvoiceMatchesItsGoldenFile)
{
    addSale(801, "S-801", 1);
    exec("Insert Into VchOtherInfo (VchCode, OF1, OF2, Transport) Values (801, 'PO-9', '05/04/2007', 'Fast Cargo')");
    setInvoiceConfig(9, "S23 = 'Thank you'");
    const long format = storeFormat(9, "Header Only", true, [](clsConfigDocDesignInv& d) {
        d.setHeadder(QString::fromLatin1(kFmtHeader));
    });
    ASSERT_TRUE(printOne(801, format));
    EXPECT_EQ(printed(), golden("designed_header.txt")) << Visible(file());
}

// The name, address and tax number come from the voucher's BillingDet row, not from the cash
// party's master. No VchOtherInfo row is added, which shows the empty case: a tag with a width
// still fills its columns (TRANSPORT_NAME,4 gives four spaces), while ORDER_DATE without a width
// leaves nothing between its brackets.
TEST_F(InvoiceFormatTest, ACashSalePrintsTheTypedPartyAndAVoucherWithoutOtherInformationPrintsItEmpty)
{
    addVoucher(802, 9, QDate(2007, 6, 21), "S-802", 2, kCashParty);
    addRow(802, 1, 1, kCashParty);
    addItem(802, 1, kShoe, 1, 100, 100);
    exec("Insert Into BillingDet (VchCode, PartyName, Address1, TIN) Values (802, 'Walk-in Ravi', 'MI Road', 'T-1')");
    const long format = storeFormat(9, "Cash", true, [](clsConfigDocDesignInv& d) {
        d.setHeadder(QStringLiteral("[<PARTY_NAME>][<PARTY_PRINT_NAME>][<PARTY_ADDRESS_LINE_1>][<PARTY_TIN>]"
                                    "[<PARTY_FAX,3>][<CASH_CREDIT_MEMO>][<TRANSPORT_NAME,4>][<ORDER_DATE>]"));
    });
    ASSERT_TRUE(printOne(802, format));
    EXPECT_EQ(printedLines().value(0),
              QStringLiteral("[Walk-in Ravi][Walk-in Ravi][MI Road][T-1][   ][CASH MEMO][    ][]"));
}

TEST_F(InvoiceFormatTest, ItemLinesSundriesAndTotalsMatchTheirGoldenFile)
{
    addSale(803, "S-803", 3);
    const long format = storeFormat(9, "Full", true, [](clsConfigDocDesignInv& d) {
        d.setHeadder(QStringLiteral("Invoice <INVOICE_NUMBER> of <INVOICE_DATE>"));
        d.setItemDetail(QStringLiteral("<ITEM_SERIAL,3,R>. <ITEM_NAME,8>|<ITEM_Shade,6>|<ITEM_Size,3>|<ITEM_QTY,6.2,R>|"
                                       "<ITEM_PRICE,8.2,R>|<ITEM_QTY*PRICE,8.2,R>|<ITEM_DISCOUNT_AMOUNT,6.2,R>|"
                                       "<ITEM_TAX_PERCENT,5.1,R>%|<ITEM_AMOUNT,8.2,R>|<ITEM_AMOUNT_WITH_TAX,8.2,R>|"
                                       "<ITEM_TAX_TYPE_4>|<ITEM_INVOICE_MRP,6.0,R>"));
        d.setItemDetailLines(5);
        // The sale has two tax rates for the detail tags to tell apart: 30.8 of tax on 770 at 4
        // percent, and 50 on 400 at 12.5 percent.
        d.setSubTotal(QStringLiteral("Items <ITEM_TOTAL_COUNT,2.0,R> Qty <ITEM_TOTAL_QTY,6.2,R> Amt "
                                     "<ITEM_TOTAL_AMOUNT,9.2,R> Tax <ITEM_TOTAL_TAX,7.2,R>\r\n"
                                     "<INVOICE_TAX_DETAIL>\r\n<INVOICE_SALES_WITH_TAX_DETAIL>"));
        d.setBillSundry(QStringLiteral("<ADD_LESS_TAG,4> <BILL_SUNDRY_NAME,10> @<BILL_SUNDRY_@,5.2,R><BILL_SUNDRY_@TAG,4> "
                                       "<BILL_SUNDRY_AMOUNT,9.2,R>"));
        d.setSundryDetailLines(3);
        d.setGrandTotal(QStringLiteral("Total <ITEM_TOTAL_BILL_AMOUNT,10.2,R> Sundries <BILL_SUNDRY_TOTAL_AMOUNT,6.2,R>\r\n"
                                       "<ITEM_TOTAL_BILL_AMOUNT_WORDS>"));
        d.setFooter(QStringLiteral("Page <PAGE_CURRENT>"));
        d.setTotalDetailLines(14);
    });
    ASSERT_TRUE(printOne(803, format));
    EXPECT_EQ(printed(), golden("designed_invoice.txt")) << Visible(file());
}

// Both vouchers go into one file in one call, so a total or page number that is not reset shows up
// in the second invoice. Voucher 805 has no sundries and no narration, and its header and totals
// must not repeat those of 804.
TEST_F(InvoiceFormatTest, TwoInvoicesOfARangeKeepTheirOwnHeadersTotalsAndPageNumbers)
{
    addSale(804, "S-804", 4);
    addVoucher(805, 9, QDate(2007, 6, 22), "S-805", 5, kParty);
    exec("Update Trans1 Set D102 = 50 Where VchCode = 805");
    addRow(805, 1, 1, kParty);
    addItem(805, 1, kSandal, 1, 50, 50);
    const long format = storeFormat(9, "Range", true, [](clsConfigDocDesignInv& d) {
        d.setHeadder(QStringLiteral("== <INVOICE_NUMBER> <INVOICE_NARRATION>|"));
        d.setItemDetail(QStringLiteral("<ITEM_NAME>"));
        d.setBillSundry(QStringLiteral("<BILL_SUNDRY_NAME>"));
        d.setGrandTotal(QStringLiteral("qty <ITEM_TOTAL_QTY> sundries <BILL_SUNDRY_TOTAL_AMOUNT> bill "
                                       "<ITEM_TOTAL_BILL_AMOUNT,8.2>"));
        d.setFooter(QStringLiteral("page <PAGE_CURRENT>"));
    });
    // CODE replaces the VCHCODE of the set-up, and no voucher code is set: the run takes both
    // vouchers of the type.
    printer.setPrintBy(QStringLiteral("CODE"));
    printer.setView(true);
    ASSERT_TRUE(printer.PrintInvoiceByFormat(9, format));
    // The first quantity is 2 + 3 + 1 = 6. The sundry total is the net of 50 added and 64.55
    // deducted, printed without a sign as 14.55. The bill tag is 8 wide and left aligned, so
    // 1236.25 is followed by one space and 50.00 by three.
    EXPECT_EQ(printedLines(),
              QStringList({"== S-804 Deliver by Monday|", "Shoe", "Sandal", "Shoe", "Freight", "Discount",
                           "qty 6 sundries 14.55 bill 1236.25 ", "page 1", "== S-805 |", "Sandal",
                           "qty 1 sundries 0 bill 50.00   ", "page 1"}));
}

// Line n has the amount n, so a running total is easy to work out: 20 lines make 210, 40 make 820
// and 45 make 1035. With 20 item lines to a page the invoice takes three pages, of 20, 20 and 5
// lines.
TEST_F(InvoiceFormatTest, ALongInvoiceBreaksItsPagesWithCarriedAndBroughtForwardTotals)
{
    addVoucher(806, 9, QDate(2007, 6, 23), "S-806", 6, kParty);
    exec("Update Trans1 Set D102 = 1035 Where VchCode = 806");
    addRow(806, 1, 1, kParty);
    for (int line = 1; line <= 45; ++line)
        addItem(806, line, line % 2 ? kShoe : kSandal, 1, line, line);
    const long format = storeFormat(9, "Pages", true, [](clsConfigDocDesignInv& d) {
        d.setHeadder(QStringLiteral("HEAD <INVOICE_NUMBER>"));
        d.setItemDetail(QStringLiteral("<ITEM_SERIAL,2,R> <ITEM_NAME,6> <ITEM_AMOUNT,6.2,R>"));
        d.setItemDetailLines(20);
        d.setTotalDetailLines(24);
        d.setTotalCO(QStringLiteral("c/o <ITEM_TOTAL_AMOUNT,9.2,R>"));
        d.setTotalBF(QStringLiteral("b/f <ITEM_TOTAL_AMOUNT,9.2,R>"));
        d.setSubTotal(QStringLiteral("total <ITEM_TOTAL_AMOUNT,7.2,R> of <ITEM_TOTAL_COUNT> lines"));
        d.setGrandTotal(QStringLiteral("<ITEM_TOTAL_BILL_AMOUNT_WORDS>"));
        d.setFooter(QStringLiteral("-- page <PAGE_CURRENT> of the invoice, next <PAGE_NEXT> --"));
    });
    ASSERT_TRUE(printOne(806, format));
    EXPECT_EQ(printed(), golden("designed_pages.txt")) << Visible(file());
    const QStringList lines = printedLines();
    // The header is printed again on every page, so its count is the number of pages.
    EXPECT_EQ(lines.count(QStringLiteral("HEAD S-806")), 3);
    // Each page carries what the lines so far add up to, and the next page brings it forward.
    EXPECT_TRUE(lines.contains(QStringLiteral("c/o    210.00")));
    // The same figure has to close one page and open the next. The tag is 9 wide, so 210.00 has
    // three spaces of padding after the one written in the format.
    EXPECT_TRUE(lines.contains(QStringLiteral("b/f    210.00")));
    EXPECT_TRUE(lines.contains(QStringLiteral("total 1035.00 of 45 lines")));
}

// The amount is large enough to need crores, lakhs, thousands and hundreds, and its half rupee
// tests the paisa part.
TEST_F(InvoiceFormatTest, AmountsInWordsUseLakhsAndCrores)
{
    addVoucher(807, 9, QDate(2007, 6, 24), "S-807", 7, kParty);
    exec("Update Trans1 Set D102 = 12345678.5 Where VchCode = 807");
    addRow(807, 1, 1, kParty);
    addItem(807, 1, kShoe, 1, 12345678.5, 12345678.5);
    const long format = storeFormat(9, "Words", true, [](clsConfigDocDesignInv& d) {
        d.setGrandTotal(QStringLiteral("<ITEM_TOTAL_BILL_AMOUNT,12.2,R>\r\n<ITEM_TOTAL_BILL_AMOUNT_WORDS>"));
    });
    ASSERT_TRUE(printOne(807, format));
    // The item line's section is empty: the grand total follows it.
    const QStringList lines = printedLines();
    // The first line is the empty item line, the second the figure, the third the words. The
    // figure has 11 characters in a width of 12, hence its leading space.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[1], QStringLiteral(" 12345678.50"));
    // The common words routine, in crores and lakhs.
    EXPECT_EQ(lines[2], DataManager().String1().Number2Words(12345678.5, QStringLiteral("Paisa")));
    // The line above would still pass if the shared routine changed its wording; this literal
    // fixes the text, so the spelling here has to match what the routine returns.
    EXPECT_EQ(lines[2], QStringLiteral("One Carore Twenty Three Lac Forty Five Thousand Six Hundred Seventy Eight Paisa Fifty"));
}

// The file is filled with known text first, and the check at the end shows that none of the four
// refused prints opened it for writing.
TEST_F(InvoiceFormatTest, NothingToPrintLeavesTheOlderPrintFileAlone)
{
    addSale(808, "S-808", 8);
    const long format = storeFormat(9, "Plain", true, [](clsConfigDocDesignInv& d) { d.setHeadder("<INVOICE_NUMBER>"); });
    writeProgramFile("Inv.tmp", "older print");
    printer.setView(true);
    printer.setVchCode(808);
    MessageScript messages;
    // No format; a voucher of another type; a cancelled voucher.
    EXPECT_FALSE(printer.PrintInvoiceByFormat(9, 0));
    EXPECT_FALSE(printer.PrintInvoiceByFormat(3, format));
    // Adding 100 to the record types of the voucher's rows is how a cancelled voucher is stored.
    // They are set back afterwards so that the next refusal can come only from the deleted design.
    exec("Update Trans2 Set RecType = RecType + 100 Where VchCode = 808");
    EXPECT_FALSE(printer.PrintInvoiceByFormat(9, format));
    exec("Update Trans2 Set RecType = RecType - 100 Where VchCode = 808");
    // A format whose design is gone says which one and prints nothing.
    exec(QStringLiteral("Delete From DocFormat Where DocCode = %1").arg(format));
    EXPECT_FALSE(printer.PrintInvoiceByFormat(9, format));
    // One message in the whole list also proves that the three earlier refusals were silent. The
    // text names the format, so its name is still found after its design row has gone.
    EXPECT_EQ(messages.texts(), QStringList{clsPrintInvoice::UnreadableFormatText(QStringLiteral("Plain"))});
    EXPECT_EQ(printed(), QByteArray("older print"));
}

TEST_F(InvoiceFormatTest, ABrokenSectionPrintsEmptyAndTheRestStillPrints)
{
    addSale(809, "S-809", 9);
    const long format = storeFormat(9, "Broken", true, [](clsConfigDocDesignInv& d) {
        d.setHeadder(QStringLiteral("<PAGE_LEN_INCH> <INVOICE_NUMBER>"));
        // BILL_SUNDRY_NAME has no meaning in the grand total, so it is left as typed, while the
        // tag next to it is still filled with 2 + 3 + 1 = 6.
        d.setGrandTotal(QStringLiteral("<BILL_SUNDRY_NAME><ITEM_TOTAL_QTY>"));
    });
    MessageScript messages;
    ASSERT_TRUE(printOne(809, format));
    // The header prints empty, then the three item lines and two sundries of empty sections;
    // a tag of another section stays as written.
    EXPECT_EQ(printedLines(), QStringList({"", "", "", "", "", "", "<BILL_SUNDRY_NAME>6"}));
}

// I1 decides the sign. With -1 the quantity and amounts print negative, and with -2 the line stays
// positive and prints AppConf.
TEST_F(InvoiceFormatTest, AReturnedLinePrintsNegativeAndLowersTheTotals)
{
    addVoucher(810, 9, QDate(2007, 6, 25), "S-810", 10, kParty);
    addRow(810, 1, 1, kParty);
    addRow(810, 2, 1, kShoe, {{"D1", 5.0}, {"D2", 10.0}, {"D5", 50.0}, {"D4", 2.0}, {"D3", 4.0}, {"I1", -1}});
    addRow(810, 2, 2, kSandal, {{"D1", 1.0}, {"D2", 80.0}, {"D5", 80.0}, {"I1", -2}});
    const long format = storeFormat(9, "Returns", true, [](clsConfigDocDesignInv& d) {
        d.setItemDetail(QStringLiteral("<ITEM_QTY>|<ITEM_QTY*PRICE>|<ITEM_AMOUNT>|<ITEM_AMOUNT_WITH_TAX>|<ITEM_PRICE>|"
                                       "<ITEM_TAX_AMOUNT>|<ITEM_RETURN_APPROVAL_CONF>"));
        d.setGrandTotal(QStringLiteral("<ITEM_TOTAL_QTY>|<ITEM_TOTAL_AMOUNT>|<ITEM_TOTAL_AMOUNT_WITH_TAX>|"
                                       "<ITEM_TOTAL_TAX>|<ITEM_TOTAL_COUNT>"));
    });
    ASSERT_TRUE(printOne(810, format));
    // Price and tax amount print without a sign on the returned line, yet the totals subtract
    // them: quantity -5 + 1 = -4, amount -50 + 80 = 30, with tax -52 + 80 = 28, tax -2. The count
    // is of lines, so a return still counts as one.
    EXPECT_EQ(printedLines(), QStringList({"-5|-50|-50|-52|10|2|Return", "1|80|80|80|80|0|AppConf", "-4|30|28|-2|2"}));
}

TEST_F(InvoiceFormatTest, ItemDescriptionsOptionalFieldsAndClassificationsPrintFromTheirRows)
{
    addSale(811, "S-811", 11);
    // Rows of type 6 belong to an item and print on every line of it, here the first and third.
    exec("Insert Into DetailInfo (DetailType, Code, S1, S2) Values (6, 7101, 'Leather upper', 'Rubber sole')");
    exec("Insert Into DetailInfo (DetailType, Code, CM1, S1, S7) Values (-1, 811, 2, 'gift', 'boxed')");
    exec("Update Master Set CM8 = 10201 Where Code = 7101");
    // The label becomes part of the tag's own name, so it has to be set before printing and must
    // match the text in ITEM_DET_Prod Type.
    company.invLabel()->setLabel3(QStringLiteral("Prod Type"));
    const long format = storeFormat(9, "Details", true, [](clsConfigDocDesignInv& d) {
        d.setItemDetail(QStringLiteral("<ITEM_NAME>|<ITEM_DESCRIPTION_LINE_1>|<ITEM_DESCRIPTION_LINE_2>|"
                                       "<ITEM_OP_FIELD_01>|<ITEM_OP_FIELD_07>|<ITEM_DET_Prod Type>"));
    });
    ASSERT_TRUE(printOne(811, format));
    EXPECT_EQ(printedLines().mid(0, 3), QStringList({"Shoe|Leather upper|Rubber sole|||Footwear",
                                                      "Sandal|||gift|boxed|", "Shoe|Leather upper|Rubber sole|||Footwear"}));
}

// A tag is filled only in a section that knows it, and elsewhere it prints as written. The
// unfilled tags in the expected lines are therefore part of the result. Two vouchers in one run
// also show that totals and balances start afresh.
TEST_F(InvoiceFormatTest, EachSectionFillsOnlyItsOwnTotalsAndEachVoucherItsOwnBalance)
{
    addSale(812, "S-812", 12);
    addVoucher(813, 9, QDate(2007, 6, 21), "S-813", 13, kCashParty);
    exec("Update Trans1 Set D102 = 0.3 Where VchCode = 813");
    addRow(813, 1, 1, kCashParty, {{"Value1", -0.3}});
    // Three tenths that do not add up to 0.3 exactly as doubles.
    for (int line = 1; line <= 3; ++line)
        addItem(813, line, kSandal, 1, 0.1, 0.1);
    const long format = storeFormat(9, "Scopes", true, [](clsConfigDocDesignInv& d) {
        d.setHeadder(QStringLiteral("== <INVOICE_NUMBER>"));
        d.setItemDetail(QStringLiteral("<ITEM_NAME>"));
        // Two item lines to a page make the three-line sale break once, so its carry-over holds
        // 500 + 270 = 770 and names page 2 as the next.
        d.setItemDetailLines(2);
        d.setTotalDetailLines(4);
        d.setTotalCO(QStringLiteral("c/o <ITEM_TOTAL_AMOUNT> <INVOICE_TOTAL_TAX> <BILL_SUNDRY_TOTAL_AMOUNT> <PAGE_NEXT>"));
        d.setSubTotal(QStringLiteral("sub <ITEM_TOTAL_AMOUNT> <PAGE_CURRENT> <INVOICE_TOTAL_TAX>"));
        d.setGrandTotal(QStringLiteral("grand <ITEM_TOTAL_AMOUNT> <INVOICE_TOTAL_TAX> <PARTY_CURRENT_BALANCE>"));
    });
    printer.setPrintBy(QStringLiteral("CODE"));
    printer.setView(true);
    ASSERT_TRUE(printer.PrintInvoiceByFormat(9, format));
    const QStringList lines = printedLines();
    EXPECT_TRUE(lines.contains(QStringLiteral("c/o 770 <INVOICE_TOTAL_TAX> <BILL_SUNDRY_TOTAL_AMOUNT> 2"))) << lines.join('|').toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("sub 1170 <PAGE_CURRENT> <INVOICE_TOTAL_TAX>"))) << lines.join('|').toStdString();
    // The grand total knows the invoice tax, 80.8, which the carry-over and the subtotal leave as
    // a tag.
    EXPECT_TRUE(lines.contains(QStringLiteral("grand 1170 80.8 1236.25 Dr"))) << lines.join('|').toStdString();
    // The second voucher's total is 0.3, not 0.30000000000000004, and its balance is its own party's.
    EXPECT_TRUE(lines.contains(QStringLiteral("sub 0.3 <PAGE_CURRENT> <INVOICE_TOTAL_TAX>"))) << lines.join('|').toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("grand 0.3 0 0.30 Dr"))) << lines.join('|').toStdString();
}

// Design texts are kept in a DocFormat row under the format's code, apart from the format's
// master. The row count is checked after creation, after repeated saves and after deletion,
// because a save that inserted instead of updating would leave two designs for one format.
TEST_F(InvoiceFormatTest, AFormatKeepsOneDesignRowFromItsCreationToItsDeletion)
{
    const long format = storeFormat(9, "Kept", false, [](clsConfigDocDesignInv& d) {
        d.setFooter(QStringLiteral("first"));
        d.setItemDetailLines(12);
        d.setMergeWithItems(true);
    });
    const QString rows = QStringLiteral("SELECT COUNT(*) FROM DocFormat WHERE DocCode = %1").arg(format);
    EXPECT_EQ(db().scalar(rows).toInt(), 1);
    clsConfigDocDesignInv design;
    design.setCode(format);
    ASSERT_TRUE(design.Load1());
    EXPECT_EQ(design.Footer(), QStringLiteral("first"));
    EXPECT_EQ(design.ItemDetailLines(), 12);
    EXPECT_TRUE(design.MergeWithItems());
    // A Null text loads as empty; saving again keeps one row.
    exec(QStringLiteral("Update DocFormat Set S1 = Null Where DocCode = %1").arg(format));
    ASSERT_TRUE(design.Load1());
    EXPECT_EQ(design.Headder(), QString());
    design.setFooter(QStringLiteral("second"));
    ASSERT_TRUE(design.Save());
    // The second save has nothing new to write; it is there to show that repeating a save adds no
    // row.
    ASSERT_TRUE(design.Save());
    EXPECT_EQ(db().scalar(rows).toInt(), 1);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT S5 FROM DocFormat WHERE DocCode = %1").arg(format)).toString(), "second");
    clsConfigDocMaster master;
    master.setCode(format);
    ASSERT_TRUE(master.Load1());
    EXPECT_EQ(master.FormatType(), 9);
    MessageScript messages;
    // Deleting through the master has to remove the design row too, otherwise it would stay behind
    // under a code that no longer has a format.
    ASSERT_TRUE(master.Delete());
    EXPECT_EQ(db().scalar(rows).toInt(), 0);
}

TEST_F(InvoiceFormatTest, HeaderTagsOfTheVouchersOwnMastersAndExcise)
{
    addMaster(6201, 11, "Main Godown", 0);
    addMaster(6202, 13, "Local Sale", 0);
    addMaster(6203, 12, "Form C", 0);
    addMaster(6204, 107, "Suresh", 0, "Suresh K.");
    exec("Update Master Set C1 = 'Retail invoice', Alias = 'SK' Where Code In (6202, 6204)");
    exec("Insert Into MasterAddressInfo (MasterCode, S21) Values (6201, 'Sanganer')");
    addSale(814, "S-814", 14);
    exec("Update Trans1 Set MasterCode2 = 6201, CM1 = 6202, CM2 = 6203, CM4 = 6202, CM6 = 6204, B1 = True, "
         "ExciseDocName = 'ARE-1', ExciseValue = 12.345, ExciseType = 2, ExcisableAmount = 100, ExciseRate = 16, "
         "ExcisableAmount1 = 50.5, ExciseRate1 = 8 Where VchCode = 814");
    // The amount differs from the bill total of 1236.25, so the expected "500.00 Dr" proves that
    // the balance is read from the party row.
    exec("Update Trans2 Set Value1 = -500 Where VchCode = 814 And RecType = 1");
    company.excise()->setExiseRegNo(QStringLiteral("EX-9"));
    company.excise()->setRange(QStringLiteral("R-2"));
    company.excise()->setRangeAddress(QStringLiteral("MI Road"));
    // Some tags depend on another: the material centre's address and the salesman's alias are
    // filled when the name tag is in the same section, and stay as written when alone. Pairs such
    // as EXCISABLE_AMOUNT1 and EXCISABLE_AMOUNT check that a tag is not mistaken for a longer one
    // that begins the same way. Excise amounts are rounded to two decimals, 12.345 to 12.35.
    const struct
    {
        const char* tag;
        const char* expected;
    } cases[] = {
        {"<MATERIAL_CENTER_NAME>", "Main Godown"},
        {"<MATERIAL_CENTER_NAME><MAT_CENTER_ADD_LINE_1>", "Main GodownSanganer"},
        {"<MAT_CENTER_ADD_LINE_1>", "<MAT_CENTER_ADD_LINE_1>"},
        {"<TRANS_TYPE_NAME>/<TRANS_TYPE_DESCRIPTION>", "Local Sale/Retail invoice"},
        {"<FORM_ISSUE_NAME>|<FORM_RECEVIED_NAME,4>", "Form C|    "},
        {"<SALES_MAN_NAME>|<SALES_MAN_ALIAS>|<SALES_MAN_PRINT_NAME>", "Suresh|SK|Suresh K."},
        {"<SALES_MAN_ALIAS>", "<SALES_MAN_ALIAS>"},
        {"<CANCEL_CANCELLED,11,C>", " CANCELLED "},
        {"<CASH_CREDIT_MEMO>", "CREDIT MEMO"},
        {"<SALES_PURCHASE_ACCOUNT>", "Local Sale"},
        {"<PARTY_CURRENT_BALANCE,12,R>", "   500.00 Dr"},
        {"<EXCISE_DOC_NAME>|<EXCISE_VALUE>|<EXCISE_TYPE>|<EXCISABLE_AMOUNT1>|<EXCISABLE_AMOUNT>|<EXCISE_RATE1>|<EXCISE_RATE>",
         "ARE-1|12.35|2|50.50|100.00|8.00|16.00"},
        {"<COMP_EXCISE_REGNO>|<COMP_EXCISE_RANGE_ADDRESS>|<COMP_EXCISE_RANGE>", "EX-9|MI Road|R-2"},
        {"<INVOICE_SERIES_NAME>|<STOCK_DATE>|<REF_DATE>", "||18/06/2007"},
        {"<PARTY_NAME> <UNKNOWN_TAG,5>", "Ram Lal <UNKNOWN_TAG,5>"},
    };
    for (const auto& c : cases) {
        // One format per case; a document type keeps one default, and printing names the format.
        const long format = storeFormat(9, c.tag, false, [&c](clsConfigDocDesignInv& d) { d.setHeadder(QString::fromLatin1(c.tag)); });
        ASSERT_TRUE(printOne(814, format)) << c.tag;
        // value(0) gives an empty string when nothing was printed, so such a case fails with its
        // tag in the message instead of stopping the run.
        EXPECT_EQ(printedLines().value(0), QString::fromLatin1(c.expected)) << c.tag;
    }
}

// An opening-stock (excess, shortage) voucher names its material centre as its party and keeps
// none of its own: its print names that centre as the voucher's material centre.
TEST_F(InvoiceFormatTest, AStockAdjustmentVoucherPrintsItsPartyAsItsMaterialCentre)
{
    addMaster(6201, 11, "Main Godown", 0);
    exec("Insert Into MasterAddressInfo (MasterCode, S21) Values (6201, 'Sanganer')");
    for (const int type : {31, 32, 33}) {
        SCOPED_TRACE(type);
        const qint64 code = 900 + type;
        addVoucher(code, type, QDate(2007, 6, 20), QStringLiteral("ADJ-%1").arg(type), type, 6201);
        addItem(code, 1, kShoe, 2, 250, 500);
        const long format = storeFormat(type, "Stock", false, [](clsConfigDocDesignInv& d) {
            d.setHeadder(QStringLiteral("<MATERIAL_CENTER_NAME><MAT_CENTER_ADD_LINE_1>"));
        });
        // printOne always asks for type 9, so the steps are written out here with the type of the
        // loop.
        printer.setVchCode(long(code));
        printer.setView(true);
        ASSERT_TRUE(printer.PrintInvoiceByFormat(type, format));
        EXPECT_EQ(printedLines().value(0), "Main GodownSanganer");
    }
}

// Quantities, prices and totals reach their tags as plain numbers, whatever decimals the
// company keeps: the decimals written in the tag fix what prints.
TEST_F(InvoiceFormatTest, QuantitiesPricesAndTotalsReachTheirTagsAsPlainNumbers)
{
    // Three decimals are switched on for quantities and prices to show that they do not reach the
    // tags: 4.5 must not turn into 4.500.
    company.inventory()->setQtyDecimalPlace(3);
    company.voucherEntry()->setPrice3Digit(true);
    addVoucher(815, 9, QDate(2007, 6, 26), "S-815", 15, kParty);
    exec("Update Trans1 Set D102 = 123.5 Where VchCode = 815");
    addRow(815, 1, 1, kParty);
    // 5 pieces sent, 4.5 billed; then 5 at 10 and 3 at 10.125.
    addItem(815, 1, kShoe, 5, 10.125, 45.56, 1, 0, 0, 4.5);
    // Nearly every column gets its own value so that a swapped tag shows: additional 2 from D9,
    // gross 6 from D13, MRP 12 from D8. The less and free quantities are both 1.
    addRow(815, 2, 2, kSandal, {{"D1", 5.0}, {"D2", 10.0}, {"D5", 50.0}, {"D9", 2.0}, {"D13", 6.0}, {"D14", 1.0},
                                 {"D6", 1.0}, {"D8", 12.0}, {"I1", 1}});
    addItem(815, 3, kShoe, 3, 10.125, 30.38);
    const long format = storeFormat(9, "Decimals", true, [](clsConfigDocDesignInv& d) {
        d.setItemDetail(QStringLiteral("<ITEM_QTY>|<ITEM_PRICE>|<ITEM_QTY,8.1,R>|<ITEM_ADDITIONAL_QTY>|<ITEM_GROSS_QTY>|"
                                       "<ITEM_LESS_QTY>|<ITEM_FREE_QTY>|<ITEM_INVOICE_MRP>|<ITEM_PRICE,6.2,R>"));
        // Three items at two to a page put the last one on a second page, whose spare item line
        // prints the template with empty values: the bars stay, and the tags with widths leave
        // their spaces.
        d.setItemDetailLines(2);
        d.setTotalDetailLines(4);
        // The page totals have no words: the words tag takes the figures tag's value.
        d.setTotalCO(QStringLiteral("c/o <ITEM_TOTAL_QTY>|<ITEM_TOTAL_QTY_WORDS>|<ITEM_TOTAL_ADDITIONAL_QTY>"));
        d.setGrandTotal(QStringLiteral("<ITEM_TOTAL_QTY>|<ITEM_TOTAL_QTY*PRICE>|<ITEM_TOTAL_GROSS_QTY>|"
                                       "<ITEM_TOTAL_FREE_QTY>|<ITEM_TOTAL_BILL_AMOUNT>|<ITEM_TOTAL_QTY,7.2,R>"));
    });
    ASSERT_TRUE(printOne(815, format));
    // Quantities add up to 4.5 + 5 = 9.5 on the first page and 12.5 in all. 4.5 x 10.125 + 50 + 3
    // x 10.125 is 125.9375, which prints as 125.94. The bill amount 123.5 is the stored D102, not
    // a sum of the lines. Each page comes out four lines long, the empty string being its filler.
    EXPECT_EQ(printedLines(), QStringList({"4.5|10.125|     4.5|0|0|0|0|0| 10.13", "5|10|     5.0|2|6|1|1|12| 10.00",
                                           "c/o 9.5|9.5_WORDS|2", "", "3|10.125|     3.0|0|0|0|0|0| 10.13",
                                           "||        ||||||      ", "12.5|125.94|6|1|123.5|  12.50", ""}));
}

// A line billed in Box of an item kept in Pcs (Box -> Pcs 12): its stock row holds 24 Pcs at 10
// a Pcs (MRP 15) beside the 2 Box billed; the bill prints the 2 Box at 120 a Box, MRP 180.
TEST_F(InvoiceFormatTest, ALineBilledInAnotherUnitPrintsThePriceOfThatUnit)
{
    keepInPcsWithBoxOfTwelve(kShoe);
    addVoucher(816, 9, QDate(2007, 6, 26), "S-816", 16, kParty);
    addRow(816, 1, 1, kParty);
    // D1 holds the 24 Pcs and Value2 the 2 Box, so one Box is 24 / 2 = 12 Pcs. Price and MRP are
    // multiplied by that: 10 x 12 = 120 and 15 x 12 = 180. The amount 240 is the same in either
    // unit. CM2 is the code of the billed unit.
    addRow(816, 2, 1, kShoe, {{"D1", 24.0}, {"Value2", 2.0}, {"D2", 10.0}, {"D5", 240.0}, {"D8", 15.0}, {"CM2", 5302},
                               {"I1", 1}});
    const long format = storeFormat(9, "Units", true, [](clsConfigDocDesignInv& d) {
        d.setItemDetail(QStringLiteral("<ITEM_QTY>|<ITEM_UNIT_NAME>|<ITEM_PRICE>|<ITEM_INVOICE_MRP>|<ITEM_QTY*PRICE>"));
        d.setGrandTotal(QStringLiteral("<ITEM_TOTAL_QTY*PRICE>"));
    });
    ASSERT_TRUE(printOne(816, format));
    EXPECT_EQ(printedLines(), QStringList({"2|Box|120|180|240", "240"}));
}

TEST_F(InvoiceFormatTest, TypedTextNeverBreaksTheLayout)
{
    // The carriage return, line feed and escape character each become one space, which keeps the
    // text on its line and leaves the G after the escape as a plain letter. The result has 17
    // characters and is padded to 20.
    addVoucher(816, 9, QDate(2007, 6, 27), "S-816", 16, kParty, QStringLiteral("Deliver\r\nto\x1bGgate"));
    addRow(816, 1, 1, kParty);
    addItem(816, 1, kShoe, 1, 10, 10);
    // A value is not searched for tags once it is filled in, so a tag typed into a name prints as
    // typed and does not switch bold on.
    exec("Update Master Set Name = 'Ram<BOLD_ON>Lal' Where Code = 6101");
    const long format = storeFormat(9, "Typed", true, [](clsConfigDocDesignInv& d) {
        d.setHeadder(QStringLiteral("[<INVOICE_NARRATION,20>][<PARTY_NAME>]"));
    });
    ASSERT_TRUE(printOne(816, format));
    EXPECT_EQ(printedLines().value(0), QStringLiteral("[Deliver  to Ggate   ][Ram<BOLD_ON>Lal]"));
}
