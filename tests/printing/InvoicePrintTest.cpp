/*
 * Prints stored vouchers through clsPrintInvoice and compares the resulting Inv.tmp with the
 * expected lines, printer codes included. The fixture stores voucher 501 and the type 9 row of
 * PrintConfig; a test then changes settings or adds voucher 502, runs the printer and reads the
 * file back through printed() or printedLines(). Settings, program files and rows have to be in
 * place before PrintInvoice1 runs, because the file is built during that call. The FeedLine test
 * stands apart: it calls a static function and needs no voucher.
 */
#include "printing/InvoicePrintFixture.h"

#include "modPrintAfterSave.h"
#include "printing/StandInPrinter.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The sales invoice most tests print, voucher 501: a party row, a line with shade and size
// whose billed quantity (2) differs from its quantity (2.5), a returned line, an added and
// a deducted sundry, a sundry of no amount and one of an unknown nature.
class LayoutTest : public InvoicePrintTest
{
protected:
    // The amounts balance: 1000 - 150 + 50 - 20 = 880, the total both layouts print. The party row
    // holds it with a minus sign. The sundry of nature 3 has an amount of 10 that must stay out of
    // that sum, so changing one row here means changing the expected totals too.
    void SetUp() override
    {
        InvoicePrintTest::SetUp();
        // S21 holds two titles parted by a backslash: the first is for a party under cash in hand,
        // the second for other parties such as kParty. S22 is the heading, S23 the text after the
        // narration, and I1 picks the layout. With D1 to D4 at zero no paper feed lines disturb
        // the line positions the tests count on.
        setInvoiceConfig(9, "S21 = 'Cash Bill\\Credit Bill', S22 = 'DOVRANE TRADERS', S23 = 'Thanks', B1 = True, "
                            "B2 = False, D1 = 0, D2 = 0, D3 = 0, D4 = 0, I1 = 1");
        addVoucher(501, 9, QDate(2007, 6, 20), "S-1", 1, kParty, "First sale", 1);
        addRow(501, 1, 1, kParty, {{"Value1", -880.0}});
        // The amount follows the billed quantity, 2 x 500 = 1000; a bill that took the quantity
        // from D1 would show 2.50 and no longer fit its own amount.
        addItem(501, 1, kShoe, 2.5, 500, 1000, 1, kBlack, kSize8, 2);
        addItem(501, 2, kSandal, 1, 150, 150, -1);
        // Nature 1 prints as "Add" and 2 as "Less". The unit after the rate comes from S2 of the
        // sundry's master: "P" gives "5.00 %", "Q" gives "2.00 Per Qty". The two Packing rows must
        // leave no line at all.
        addSundry(501, 1, kFreight, 1, 50, 5);
        addSundry(501, 2, kDiscount, 2, 20, 2);
        addSundry(501, 3, kPacking, 1, 0, 0);
        addSundry(501, 4, kPacking, 3, 10, 0);
    }
    // Returns what PrintInvoice1 returns, which is false when nothing was printed; Inv.tmp may
    // then still hold an older job, so check the result before reading the file.
    bool printOne(int type, qint64 vchCode)
    {
        printer.setView(true);
        printer.setPrintBy(QStringLiteral("VCHCODE"));
        printer.setVchCode(long(vchCode));
        return printer.PrintInvoice1(type);
    }
    // The codes are decoded the same way as the print file, so they can be compared as text inside
    // a line.
    QString bold(const QString& text) const
    {
        return code(codes().P_FONT_BOLD_ON()) + text + code(codes().P_FONT_BOLD_OFF());
    }

    clsPrintInvoice printer;
};

QString Blanks(int n)
{
    return QString(n, ' ');
}

} // namespace

TEST_F(LayoutTest, FirstLayoutWritesTheSaleLineByLine)
{
    writeProgramFile("Top", "  ACME CO\r\nMAIN ROAD\r\nPHONE 1\r\n");
    // Leading and trailing blanks of this file are dropped but the tab stays, and both "\r\n" and
    // a bare "\n" end a line: the bill shows "------" and "\tSigned".
    writeProgramFile("line", "  ------  \r\n\tSigned  \n");
    ASSERT_TRUE(printOne(9, 501));
    const QString underline = code(codes().P_FONT_UNDERLINE_ON()), underlineOff = code(codes().P_FONT_UNDERLINE_OFF());
    // The voucher number shares the first item line and the date the second. Bold ends before the
    // date, so a returned line sets just its own text in bold.
    const QStringList expected{
        code(codes().P_PAGE_LEN_104()) + "  ACME CO",
        "MAIN ROAD",
        "PHONE 1",
        Blanks(10) + bold("DOVRANE TRADERS"),
        Blanks(10) + bold(underline + "Credit Bill" + underlineOff),
        Blanks(8) + "Party : Ram Lal",
        "",
        "",
        "",
        " 1.Formal Shoe-Black-8          2.00      500.00           1,000.00" + Blanks(4) + "       S-1",
        bold(" 2.Sandal(Ret)                  1.00      150.00            150.00-") + Blanks(9) + "20-06-2007",
        "",
        "   Add  : Freight                5.00 %                       50.00",
        "   Less : Discount               2.00 Per Qty                 20.00",
        "",
        "",
        "",
        Blanks(8) + "    R.S.T. PAID          Total" + bold(Blanks(23) + "880.00"),
        bold("No Claim No Guarantee"),
        bold(Blanks(5) + "First sale Thanks"),
        "------",
        "\tSigned",
        code(codes().P_FORM_FEED()),
    };
    EXPECT_EQ(printedLines(), expected);
    // printedLines() strips the line ends, so the raw bytes are needed to show that the form feed
    // has one too.
    EXPECT_TRUE(printed().endsWith("\x0c\r\n"));
}

// A line billed in Box of an item kept in Pcs (Box -> Pcs 12): its stock row holds 24 Pcs at 10
// a Pcs beside the 2 Box billed; the bill prints the 2 Box at 120.
TEST_F(LayoutTest, ALineBilledInAnotherUnitPrintsThePriceOfThatUnit)
{
    // The price can be checked two ways: 10 x 12 = 120 and 240 / 2 = 120. Printing the stock
    // figures as stored would give 24.00 at 10.00.
    keepInPcsWithBoxOfTwelve(kSandal);
    addVoucher(502, 9, QDate(2007, 6, 21), "S-2", 2, kParty, "Boxes", 1);
    addRow(502, 1, 1, kParty, {{"Value1", -240.0}});
    // Without shade and size (the company's "N/A" masters) the line prints the item alone.
    addRow(502, 2, 1, kSandal,
           {{"D1", 24.0}, {"Value2", 2.0}, {"D2", 10.0}, {"D5", 240.0}, {"CM2", 5302}, {"I1", 1}, {"CM6", 521}, {"CM7", 524}});
    ASSERT_TRUE(printOne(9, 502));
    EXPECT_TRUE(printedLines().contains(" 1.Sandal                       2.00      120.00             240.00" + Blanks(11) + "S-2"))
        << printedLines().join('\n').toStdString();
}

TEST_F(LayoutTest, SecondLayoutIsNarrowAndWithoutTopFileStartsItsHeadingWithThePageLength)
{
    // Only I1 changes; titles, heading and closing text stay as SetUp stored them.
    setInvoiceConfig(9, "I1 = 2");
    ASSERT_TRUE(printOne(9, 501));
    const QString underline = code(codes().P_FONT_UNDERLINE_ON()), underlineOff = code(codes().P_FONT_UNDERLINE_OFF());
    const QString condense = code(codes().P_CONDENSE_ON()), condenseOff = code(codes().P_CONDENSE_OFF());
    // Items print by product type here: Shoe becomes "Footwear-8", without its shade, and Sandal,
    // which has no product type, is left with "(Ret)" alone. Number and date get lines of their
    // own above the items.
    const QStringList expected{
        code(codes().P_PAGE_LEN_104()) + "  " + bold("DOVRANE TRADERS"),
        "",
        "  " + bold(underline + condense + "Credit Bill" + condenseOff + underlineOff),
        condense + bold("Party : Ram Lal") + condenseOff,
        Blanks(45) + "       S-1",
        Blanks(51) + "20-06-2007",
        "",
        " 1.Footwear-8         2.00      500.00           1,000.00",
        bold(" 2.(Ret)              1.00      150.00            150.00-"),
        "",
        "Add  : Freight            5.00 %                    50.00",
        "Less : Discount           2.00 Per Qty              20.00",
        "",
        "",
        "",
        Blanks(18) + "     Total" + bold(Blanks(23) + "880.00"),
        bold(Blanks(5) + "First sale Thanks"),
        code(codes().P_FORM_FEED()),
    };
    EXPECT_EQ(printedLines(), expected);
}

TEST_F(LayoutTest, PrintFormatChoosesTheLayoutAndAnUnknownOneKeepsTheOlderFile)
{
    // Formats 0 and 1 both give the first layout, recognised by its guarantee line; 2 gives the
    // second, which lacks it.
    const struct
    {
        int format;
        bool printed;
        bool guarantee;
    } cases[] = {{0, true, true}, {1, true, true}, {2, true, false}, {3, false, false}, {-1, false, false}};
    for (const auto& c : cases) {
        // Written anew for each case, so that a file left by the case before cannot pass for this
        // one's result.
        writeProgramFile("Inv.tmp", "older\r\n");
        setInvoiceConfig(9, QStringLiteral("I1 = %1").arg(c.format));
        EXPECT_EQ(printOne(9, 501), c.printed) << c.format;
        if (!c.printed)
            EXPECT_EQ(printed(), QByteArray("older\r\n")) << c.format;
        else
            EXPECT_EQ(printedLines().contains(bold("No Claim No Guarantee")), c.guarantee) << c.format;
    }
}

TEST_F(LayoutTest, CashPartyPrintsTheCashTitleAndTheCustomerAndOneItemGivesTheDateLineAndFiveFillers)
{
    addVoucher(502, 9, QDate(2007, 7, 1), "S-2", 2, kCashParty, QString(), 1, kCustomer);
    addRow(502, 1, 1, kCashParty);
    addItem(502, 1, kShoe, 1, 500, 500);
    ASSERT_TRUE(printOne(9, 502));
    const QStringList lines = printedLines();
    // Three heading lines, three blanks, the item, the date, six blanks, the total, the guarantee,
    // the closing text and the form feed make 18.
    ASSERT_EQ(lines.size(), 18);
    EXPECT_EQ(lines[1], Blanks(10) + bold(code(codes().P_FONT_UNDERLINE_ON()) + "Cash Bill" +
                                          code(codes().P_FONT_UNDERLINE_OFF())));
    EXPECT_EQ(lines[2], Blanks(8) + "Party : Asha Devi");
    // Quantity from D1: the row has no billed quantity.
    EXPECT_EQ(lines[6], " 1.Formal Shoe                  1.00      500.00             500.00" + Blanks(4) + "       S-2");
    // The date alone stands where the second line's date would.
    EXPECT_EQ(lines[7], Blanks(76) + "01-07-2007");
    // One blank closes the items and five fill the sundry area. Voucher 501 fills the same five
    // lines with two sundries and three blanks, which keeps the total at a steady distance below
    // the items.
    EXPECT_EQ(lines.mid(8, 6), QStringList(6, QString()));
    // The party row of this voucher has no Value1, so the total has to come from the item line.
    EXPECT_EQ(lines[14], Blanks(8) + "    R.S.T. PAID          Total" + bold(Blanks(23) + "500.00"));
}

TEST_F(LayoutTest, FeedsAroundTheWholeFileOrEveryVoucher)
{
    addVoucher(502, 9, QDate(2007, 7, 1), "S-2", 2, kParty);
    addRow(502, 1, 1, kParty);
    addItem(502, 1, kShoe, 1, 500, 500);
    // The feed before the bills is 0.5 - 0.2 = 0.3, and 0.3 x 216 = 64.8 rounds to 65. The one
    // after them is 0.25 x 216 = 54, backwards because D4 outweighs D3.
    const QByteArray forward = codes().P_LINE_FEED_INC() + char(65);
    const QByteArray back = codes().P_LINE_BACK_INC() + char(54);
    printer.setView(true);
    printer.setPrintBy(QStringLiteral("CODE"));

    setInvoiceConfig(9, "D1 = 0.5, D2 = 0.2, D3 = 0, D4 = 0.25, B2 = False");
    ASSERT_TRUE(printer.PrintInvoice1(9));
    QList<QByteArray> lines = printed().split('\n');
    EXPECT_EQ(lines.first(), forward + '\r');
    EXPECT_EQ(lines.count(forward + '\r'), 1);
    // The file ends with a line end, so the split leaves an empty last piece and the last real
    // line is the one before it.
    EXPECT_EQ(lines[lines.size() - 2], back + '\r');
    EXPECT_EQ(lines.count(back + '\r'), 1);

    // B2 repeats both feeds for each of the two vouchers; the distances stay from the update
    // above.
    setInvoiceConfig(9, "B2 = True");
    ASSERT_TRUE(printer.PrintInvoice1(9));
    lines = printed().split('\n');
    EXPECT_EQ(lines.count(forward + '\r'), 2);
    EXPECT_EQ(lines.count(back + '\r'), 2);

    // Equal distances cancel out, and then no feed line is written, not even an empty movement.
    setInvoiceConfig(9, "D1 = 0.3, D2 = 0.3, D3 = 0, D4 = 0");
    ASSERT_TRUE(printer.PrintInvoice1(9));
    EXPECT_FALSE(printed().contains(codes().P_LINE_FEED_INC()));
    EXPECT_FALSE(printed().contains(codes().P_LINE_BACK_INC()));
}

TEST_F(InvoicePrintTest, FeedLineMovesTheNetAmountInCodesOfAtMost255AndNeverALineOrPageByte)
{
    const QByteArray J("\x1bJ"), j("\x1bj");
    // Distances count in steps of 1/216. A step count above 255 is split (432 = 255 + 177), and so
    // is one whose byte would read as line feed, form feed or carriage return: 10 = 5 + 5, 12 = 6
    // + 6, 13 = 6 + 7. For 265 the plain split 255 + 10 would leave a line feed, hence 250 + 15. A
    // distance of 0.001 rounds to no step and gives no code.
    const struct
    {
        double forward;
        double backward;
        QByteArray line;
    } cases[] = {
        {0.50, 0.20, J + char(65)},
        {0, 0.25, j + char(54)},
        {0.4, 0.4, QByteArray()},
        {2.0, 0, J + char(255) + J + char(177)},
        {10.0 / 216, 0, J + char(5) + J + char(5)},
        {12.0 / 216, 0, J + char(6) + J + char(6)},
        {0, 13.0 / 216, j + char(6) + j + char(7)},
        {265.0 / 216, 0, J + char(250) + J + char(15)},
        {0.001, 0, QByteArray()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(clsPrintInvoice::FeedLine(c.forward, c.backward).toHex(' '), c.line.toHex(' '))
            << c.forward << " " << c.backward;
}

TEST_F(LayoutTest, PrinterCodesTypedIntoNamesAndSettingsPrintAsBlanks)
{
    // The literal is split after \x1b because the E would otherwise be read as another hex digit.
    // The E is ordinary text and stays, so the name prints as "Ram E Lal".
    db().execute("UPDATE Master SET Name = ? WHERE Code = 6101", {QStringLiteral("Ram\x1b" "E\x0cLal")});
    db().execute("UPDATE PrintConfig SET S22 = ? WHERE MasterCode = 11 AND MasterType = 9", {QStringLiteral("HEAD\x0c")});
    ASSERT_TRUE(printOne(9, 501));
    const QStringList lines = printedLines();
    EXPECT_EQ(lines[0], code(codes().P_PAGE_LEN_104()) + Blanks(10) + bold("HEAD "));
    EXPECT_EQ(lines[2], Blanks(8) + "Party : Ram E Lal");
    // The only form feed is the page's own, at the end.
    EXPECT_EQ(printed().count('\x0c'), 1);
}
