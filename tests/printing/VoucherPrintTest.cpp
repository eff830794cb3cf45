#include "printing/InvoicePrintFixture.h"

#include "clsConfigDocDesignInv.h"
#include "clsConfigDocMaster.h"
#include "clsPrintVoucher.h"
#include "clsString.h"
#include "printing/StandInPrinter.h"

#include <QRegularExpression>
#include <algorithm>
#include <functional>

namespace {

constexpr qint32 kVchBank = 6111;
constexpr int kVchReceipt = 14;

// Receipts of the financial year (April 2007 to March 2008) printed into "Vch.tmp".
class VoucherPrintTest : public InvoicePrintTest
{
protected:
    void SetUp() override
    {
        InvoicePrintTest::SetUp();
        addMaster(kVchBank, 2, "State Bank", kCashInHand, "SBI Main Branch");
        setVoucherConfig("", "", "");
        printer.setView(true);
        printer.setConfigCode(1);
    }
    void setVoucherConfig(const QString& layout, const QString& amountFormat, const QString& terms1)
    {
        exec(QStringLiteral("Delete From PrintConfig Where MasterCode = 1 And MasterType = %1").arg(kVchReceipt));
        exec(QStringLiteral("Insert Into PrintConfig (MasterCode, MasterType, S21, S22, S24, S51, S52, B1, B3) "
                            "Values (1, %1, 'RECEIPT', '%2', 'Authorised Signatory', '%3', '%4', False, False)")
                 .arg(kVchReceipt)
                 .arg(terms1, amountFormat, layout));
    }
    // A receipt with its ledger lines: negative amounts are debits.
    void addReceipt(qint64 code, int autoNumber, const QList<std::pair<qint32, double>>& lines,
                    const QString& narration = QStringLiteral("cash received"))
    {
        addVoucher(code, kVchReceipt, QDate(2007, 6, 20), QStringLiteral("R-%1").arg(autoNumber), autoNumber, kParty,
                   narration);
        int serial = 0;
        for (const auto& [master, amount] : lines)
            addRow(code, 1, ++serial, master, {{"Value1", amount}});
    }
    QByteArray voucherFile() const
    {
        QFile file(programFile("Vch.tmp"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QStringList voucherLines() const
    {
        QStringList lines = clsPrintFile::Decode(voucherFile()).split(QStringLiteral("\r\n"));
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }
    bool printAll()
    {
        printer.setPrintBy(QStringLiteral("CODE"));
        return printer.PrintVoucher(kVchReceipt);
    }

    clsPrintVoucher printer;
};

} // namespace

// Each built-in layout, with a tag style, against its golden file.
TEST_F(VoucherPrintTest, EachBuiltInLayoutMatchesItsGoldenFile)
{
    addReceipt(801, 1, {{kVchBank, -1500.5}, {kParty, 1000}, {kCashParty, 500.5}});
    const struct
    {
        const char* layout;
        const char* amountFormat;
        const char* golden;
    } cases[] = {{"", "Dr/Cr", "voucher_standard.txt"},
                 {"Company", "DebitCredi", "voucher_company.txt"},
                 {"WithGroup", "By/To", "voucher_withgroup.txt"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.golden);
        setVoucherConfig(c.layout, c.amountFormat, "");
        ASSERT_TRUE(printAll());
        EXPECT_EQ(voucherFile(), golden(c.golden));
    }
}

// The amount in words is of the debit total, with its paisa; a zero amount is a credit.
TEST_F(VoucherPrintTest, AmountInWordsAndZeroAmountAsCredit)
{
    setVoucherConfig("", "Dr/Cr", "");
    addReceipt(801, 1, {{kVchBank, -1500.5}, {kParty, 1500.5}, {kCashParty, 0}});
    ASSERT_TRUE(printAll());
    const QStringList lines = voucherLines();
    EXPECT_TRUE(lines.contains(QStringLiteral("Rupees In Words : - ") + code(codes().P_FONT_BOLD_ON())
                               + hub().String1().Number2Words(QStringLiteral("1500.50"), QStringLiteral("Paisa"))
                               + QStringLiteral(" Only.") + code(codes().P_FONT_BOLD_OFF())))
        << Visible(lines.join("\n"));
    const auto zero = std::find_if(lines.begin(), lines.end(), [](const QString& l) { return l.contains("Counter Cash"); });
    ASSERT_NE(zero, lines.end());
    EXPECT_TRUE(zero->startsWith(QStringLiteral("Cr     ")));
    EXPECT_TRUE(zero->endsWith(QStringLiteral("           0.00")));
}

// Thirteen entries overflow the first page: the carried total, the form feed, the heading
// again and the brought-forward total with the same amounts.
TEST_F(VoucherPrintTest, LongVoucherBreaksPageWithCarriedAndBroughtForwardTotals)
{
    QList<std::pair<qint32, double>> entries;
    for (int i = 0; i < 13; ++i)
        entries.append({kParty, 100});
    addReceipt(801, 1, entries);
    ASSERT_TRUE(printAll());
    const QStringList lines = voucherLines();
    const auto at = [&](const QString& text) {
        return std::find_if(lines.begin(), lines.end(), [&](const QString& l) { return l.contains(text); }) - lines.begin();
    };
    const qsizetype carried = at(QStringLiteral("Total C/F"));
    const qsizetype brought = at(QStringLiteral("Total B/F"));
    ASSERT_LT(carried, lines.size());
    ASSERT_LT(brought, lines.size());
    EXPECT_EQ(lines[carried].right(20), lines[brought].right(20));
    EXPECT_TRUE(lines[carried].contains(QStringLiteral("1,200.00")));
    EXPECT_EQ(lines[carried + 2], clsPrintFile::LPad(QStringLiteral("Cont ..."), 80));
    EXPECT_EQ(lines[carried + 3], code(codes().P_FORM_FEED()));
    EXPECT_EQ(std::count(lines.begin(), lines.end(), code(codes().P_FORM_FEED())), 1);
    // Twelve entries on the first page, the thirteenth after the brought-forward line.
    EXPECT_EQ(lines.mid(0, carried).filter(QStringLiteral("Ram Lal")).size(), 12);
    EXPECT_EQ(lines.mid(brought).filter(QStringLiteral("Ram Lal")).size(), 1);
}

// The entry area ends at 24 lines (26 with groups), two less with a terms line; the layout
// name is compared exactly.
TEST_F(VoucherPrintTest, EntryAreaAndLayoutFollowTheConfiguration)
{
    clsConfigPrintVoucher config;
    EXPECT_EQ(clsPrintVoucher::EntryLines(clsPrintVoucher::Layout::Standard, config), 24);
    EXPECT_EQ(clsPrintVoucher::EntryLines(clsPrintVoucher::Layout::WithGroup, config), 26);
    config.setTerms2(QStringLiteral("E & O E"));
    EXPECT_EQ(clsPrintVoucher::EntryLines(clsPrintVoucher::Layout::Company, config), 22);
    EXPECT_EQ(clsPrintVoucher::EntryLines(clsPrintVoucher::Layout::WithGroup, config), 24);
    EXPECT_EQ(clsPrintVoucher::LayoutOf(QStringLiteral("company")), clsPrintVoucher::Layout::Standard);
    EXPECT_EQ(clsPrintVoucher::LayoutOf(QStringLiteral("Company")), clsPrintVoucher::Layout::Company);
}

// Nothing selected, or no configuration asked for: false and an older file kept.
TEST_F(VoucherPrintTest, NothingSelectedOrNoConfigurationKeepsTheOldFile)
{
    writeProgramFile("Vch.tmp", "old");
    EXPECT_FALSE(printAll());
    addReceipt(801, 1, {{kVchBank, -10}, {kParty, 10}});
    printer.setConfigCode(0);
    EXPECT_FALSE(printAll());
    EXPECT_EQ(voucherFile(), QByteArray("old"));
}

// With groups: a voucher of one side only gets no debit subtotal, neither after its first
// credit nor at its end because the next voucher starts with a credit.
TEST_F(VoucherPrintTest, WithGroupSubtotalOnlyBetweenTheDebitsAndCreditsOfOneVoucher)
{
    setVoucherConfig("WithGroup", "Dr/Cr", "");
    addReceipt(801, 1, {{kParty, 100}, {kCashParty, 50}});
    addReceipt(802, 2, {{kParty, -70}});
    addReceipt(803, 3, {{kParty, 30}});
    addReceipt(804, 4, {{kParty, 40}, {kVchBank, -40}});
    ASSERT_TRUE(printAll());
    const QStringList lines = voucherLines();
    EXPECT_EQ(lines.filter(QStringLiteral("TOTAL")).size(), 1) << Visible(lines.join("\n"));
    const QStringList totals = lines.filter(QRegularExpression(QStringLiteral("\\s{10,}Total\\s")));
    ASSERT_EQ(totals.size(), 4);
    EXPECT_TRUE(totals[0].contains(QStringLiteral("150.00")));
    EXPECT_TRUE(totals[1].contains(QStringLiteral("70.00")));
    EXPECT_TRUE(totals[3].contains(QStringLiteral("40.00")));
}

namespace {

// A designed receipt format: heading, account lines of one line in an area of `lines`,
// carried and brought-forward totals, sub total and a footer with the page.
long VpStoreFormat(int lines, bool supress)
{
    clsConfigDocMaster master;
    master.setOperationMode(1);
    master.setName1(QStringLiteral("Receipt Slip"));
    master.setFormatType(kVchReceipt);
    if (!master.Save())
        return 0;
    clsConfigDocDesignInv design;
    design.setCode(master.Code());
    design.Load1();
    design.setHeadder(QStringLiteral("<BOLD_ON>No <VOUCHER_NUMBER,6> of <VOUCHER_DATE,10><BOLD_OFF> <COMPANY_FAX,3>|"
                                     "<PARTY_NAME,5>\r\n<VOUCHER_NARRATION_LINE1,15>"));
    design.setItemDetail(QStringLiteral("|<VOUCHER_SERIAL,2,R> <PARTY_NAME,12>|<AMOUNT_TAG_DR_CR,2> "
                                        "<VOUCHER_AMOUNT_DEBIT,8.2,R>|<VOUCHER_AMOUNT_CREDIT,8.2,R>|<PARTY_ALIAS_NAME,4>"));
    design.setItemDetail1(QStringLiteral("*<VOUCHER_SERIAL,2,R> <PARTY_PRINT_NAME,12> <VOUCHER_AMOUNT_WORDS_DEBIT,30>"));
    design.setTotalDetailLines(lines);
    design.setMergeWithItems(supress);
    design.setTotalCO(QStringLiteral("c/o <VOUCHER_TOTAL_DEBIT,8.2,R> <VOUCHER_TOTAL_CREDIT,8.2,R> p<PAGE_CURRENT>"));
    design.setTotalBF(QStringLiteral("b/f <VOUCHER_TOTAL_DEBIT,8.2,R> <VOUCHER_TOTAL_CREDIT,8.2,R> p<PAGE_CURRENT>"));
    design.setSubTotal(QStringLiteral("<ACCOUNT_TOTAL_COUNT> lines <VOUCHER_TOTAL_CREDIT,8.2,R> "
                                      "<VOUCHER_TOTAL_CREDIT_WORDS>"));
    design.setFooter(QStringLiteral("page <PAGE_CURRENT,2,R> next <PAGE_NEXT>"));
    return design.Save() ? master.Code() : 0;
}

} // namespace

// A designed format against its golden file: a voucher broken over pages with the carried
// and brought-forward totals and page numbers, and a short one padded with blank lines.
TEST_F(VoucherPrintTest, DesignedFormatMatchesItsGoldenFile)
{
    const long format = VpStoreFormat(3, false);
    ASSERT_NE(format, 0);
    addReceipt(801, 1, {{kVchBank, -1500.5}, {kParty, 1000}, {kCashParty, 300}, {kParty, 200.5}});
    addReceipt(802, 2, {{kVchBank, -40}, {kParty, 40}}, QStringLiteral("second"));
    printer.setPrintBy(QStringLiteral("CODE"));
    ASSERT_TRUE(printer.PrintVoucherByFormat(kVchReceipt, format));
    EXPECT_EQ(voucherFile(), golden("voucher_designed.txt")) << Visible(clsPrintFile::Decode(voucherFile()));
}

// Without an area size nothing pads or breaks; a code 0 or an empty selection writes nothing.
TEST_F(VoucherPrintTest, DesignedFormatWithoutAreaNeitherPadsNorBreaks)
{
    const long format = VpStoreFormat(0, false);
    addReceipt(801, 1, {{kVchBank, -60}, {kParty, 10}, {kParty, 20}, {kParty, 30}});
    writeProgramFile("Vch.tmp", "old");
    EXPECT_FALSE(printer.PrintVoucherByFormat(kVchReceipt, 0));
    printer.setPrintBy(QStringLiteral("VCHCODE"));
    printer.setVchCode(999);
    EXPECT_FALSE(printer.PrintVoucherByFormat(kVchReceipt, format));
    EXPECT_EQ(voucherFile(), QByteArray("old"));
    printer.setVchCode(801);
    ASSERT_TRUE(printer.PrintVoucherByFormat(kVchReceipt, format));
    const QStringList lines = voucherLines();
    EXPECT_TRUE(lines.filter(QStringLiteral("c/o")).isEmpty());
    EXPECT_EQ(lines.size(), 2 + 4 + 1 + 1) << Visible(lines.join("\n"));
    EXPECT_EQ(lines.last(), QStringLiteral("page  1 next 2"));
}

// An accounting voucher cannot be cancelled, so the cancelled mark of a heading prints as
// blanks of its width, never the word on every voucher.
TEST_F(VoucherPrintTest, TheCancelledMarkOfAnAccountingVoucherIsBlank)
{
    clsConfigDocMaster master;
    master.setOperationMode(1);
    master.setName1(QStringLiteral("Receipt Mark"));
    master.setFormatType(kVchReceipt);
    ASSERT_TRUE(master.Save());
    clsConfigDocDesignInv design;
    design.setCode(master.Code());
    design.Load1();
    design.setHeadder(QStringLiteral("[<CANCEL_CANCELLED,10,L>] <VOUCHER_NUMBER,4>"));
    design.setItemDetail(QStringLiteral("<PARTY_NAME,12>"));
    ASSERT_TRUE(design.Save());
    addReceipt(801, 1, {{kVchBank, -60}, {kParty, 60}});
    printer.setPrintBy(QStringLiteral("VCHCODE"));
    printer.setVchCode(801);
    ASSERT_TRUE(printer.PrintVoucherByFormat(kVchReceipt, master.Code()));
    const QStringList lines = voucherLines();
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines.first().startsWith(QStringLiteral("[          ] ")))
        << Visible(lines.join("\n"));
    EXPECT_FALSE(lines.join("\n").contains(QStringLiteral("CANCELLED")));
}

// The company layout prints a row whose account master is gone with an empty name, so its lines
// add up to the voucher; the standard layout leaves it out. A continuation page has two empty
// lines between its number line and its captions.
TEST_F(VoucherPrintTest, TheCompanyLayoutKeepsARowWithoutItsAccountAndItsContinuationBlock)
{
    constexpr qint32 kGone = 6199;
    QList<std::pair<qint32, double>> entries{{kVchBank, -1200}};
    for (int i = 0; i < 12; ++i)
        entries.append({i == 1 ? kGone : kParty, 100});
    addReceipt(801, 1, entries);
    setVoucherConfig("Company", "DebitCredi", "");
    ASSERT_TRUE(printAll());
    const QStringList lines = voucherLines();
    const QString gone = clsPrintFile::RPad(QStringLiteral("To"), 7) + QString(43 + 15 + 9, QLatin1Char(' ')) +
                         QStringLiteral("100.00");
    EXPECT_EQ(lines.count(gone), 1) << Visible(lines.join("\n"));
    EXPECT_EQ(lines.filter(QRegularExpression(QStringLiteral("^To  "))).size(), 12);
    EXPECT_EQ(lines.filter(QStringLiteral("Total  ")).filter(QStringLiteral("1,200.00")).size(), 1);

    const auto brought = std::find_if(lines.begin(), lines.end(), [](const QString& l) { return l.contains("Total B/F"); });
    ASSERT_NE(brought, lines.end());
    const qsizetype b = brought - lines.begin();
    ASSERT_GE(b, 7);
    EXPECT_EQ(lines[b - 3], QString(80, QLatin1Char('-')));
    EXPECT_EQ(lines[b - 4], QString());
    EXPECT_EQ(lines[b - 5], QString());
    EXPECT_TRUE(lines[b - 6].startsWith(QStringLiteral("Voucher No. : "))) << Visible(lines[b - 6]);
    EXPECT_EQ(lines[b - 7], QString());

    setVoucherConfig("", "DebitCredi", "");
    ASSERT_TRUE(printAll());
    EXPECT_EQ(voucherLines().count(gone), 0);
}

namespace {

// A print line with its printer codes taken out: the columns as the paper shows them.
QString OnPaper(QString line, const clsConstants& c)
{
    for (const QByteArray& code : {c.P_FONT_BOLD_ON(), c.P_FONT_BOLD_OFF(), c.P_FONT_UNDERLINE_ON(), c.P_FONT_UNDERLINE_OFF(),
                                   c.P_CONDENSE_ON(), c.P_CONDENSE_OFF(), c.P_DRAW_WIDE_ON(), c.P_DRAW_WIDE_OFF(),
                                   c.P_PAGE_LEN_104(), c.P_NEW_PAGE_STRING()})
        line.remove(clsPrintFile::Decode(code));
    return line;
}

} // namespace

// Every built-in invoice and voucher layout holds amounts up to 99,99,99,999.99, quantities and
// prices to their widths, each figure apart from its neighbours and the amounts and prices in
// the Indian grouping the screen shows, the amounts, the sundries and the total ending in one
// column.
TEST_F(VoucherPrintTest, EveryBuiltInLayoutHoldsFiguresOfCroresApartInItsColumns)
{
    StandInPrinter lp;
    // A sale of 99,99,99,000.00 for 9,999.99 pieces at 9,99,999.99 (a price of its width), a
    // sundry of 999.99, and a receipt of the whole 99,99,99,999.99.
    addVoucher(701, 9, QDate(2007, 6, 20), "S-9", 9, kParty);
    addRow(701, 1, 1, kParty, {{"Value1", -999999999.99}});
    addItem(701, 1, kShoe, 9999.99, 999999.99, 999999000.00);
    addSundry(701, 1, kPacking, 1, 999.99, 0);
    addReceipt(801, 1, {{kVchBank, -999999999.99}, {kParty, 999999000.00}, {kCashParty, 999.99}});

    struct FigureLine
    {
        const char* marker;     // a text of the line
        QStringList figures;    // its figures, in order, each a word of its own
        int end;                // the column the last of them ends in
    };
    const QString itemFigures = QStringLiteral("9999.99 9,99,999.99 99,99,99,000.00");
    const QString grouped = QStringLiteral("99,99,99,999.99");
    const struct
    {
        const char* layout;
        std::function<QStringList()> print;
        QList<FigureLine> lines;
    } cases[] = {
        {"invoice layout 1",
         [this] {
             setInvoiceConfig(9, "I1 = 1");
             clsPrintInvoice invoice;
             invoice.setView(true);
             invoice.setPrintBy(QStringLiteral("VCHCODE"));
             invoice.setVchCode(701);
             EXPECT_TRUE(invoice.PrintInvoice1(9));
             return printedLines();
         },
         {{"1.Formal Shoe", itemFigures.split(' '), 67}, {"Packing", {"999.99"}, 67}, {"Total", {grouped}, 67}}},
        {"invoice layout 2",
         [this] {
             setInvoiceConfig(9, "I1 = 2");
             clsPrintInvoice invoice;
             invoice.setView(true);
             invoice.setPrintBy(QStringLiteral("VCHCODE"));
             invoice.setVchCode(701);
             EXPECT_TRUE(invoice.PrintInvoice1(9));
             return printedLines();
         },
         {{"1.Footwear", itemFigures.split(' '), 57}, {"Packing", {"999.99"}, 57}, {"Total", {grouped}, 57}}},
        // (The memo's "SALE" prints double-wide: its total ends in column 80 on paper.)
        {"cash memo",
         [this] {
             clsPrintInvoice invoice;
             EXPECT_TRUE(invoice.PrintInvoice2(9, QStringLiteral("S-9")));
             StandInPrinter::WaitForJobs();
             return printedLines();
         },
         {{"Formal Shoe", itemFigures.split(' '), 80}, {"Total", {"99,99,99,000.00"}, 76}}},
        {"voucher, standard",
         [this] {
             setVoucherConfig("", "Dr/Cr", "");
             EXPECT_TRUE(printAll());
             return voucherLines();
         },
         {{"SBI Main Branch", {grouped}, 64}, {"Ram Lal", {"99,99,99,000.00"}, 80}, {"Total", {grouped, grouped}, 80}}},
        {"voucher, company",
         [this] {
             setVoucherConfig("Company", "DebitCredi", "");
             EXPECT_TRUE(printAll());
             return voucherLines();
         },
         {{"Ram Lal", {"99,99,99,000.00"}, 80}, {"Counter Cash", {"999.99"}, 80}, {"Total", {grouped}, 80}}},
        {"voucher, with group",
         [this] {
             setVoucherConfig("WithGroup", "By/To", "");
             EXPECT_TRUE(printAll());
             return voucherLines();
         },
         {{"SBI Main Branch", {grouped}, 80}, {"TOTAL", {grouped}, 80}, {"Ram Lal", {"99,99,99,000.00"}, 80},
          {"Total", {grouped}, 80}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layout);
        const QStringList printedText = c.print();
        for (const FigureLine& expected : c.lines) {
            SCOPED_TRACE(expected.marker);
            const auto found = std::find_if(printedText.cbegin(), printedText.cend(), [&](const QString& line) {
                return line.contains(QLatin1String(expected.marker));
            });
            ASSERT_NE(found, printedText.cend()) << Visible(printedText.join(QLatin1Char(0x7c)));
            const QString line = OnPaper(*found, codes());
            // The line's words with the columns they end in: figures run together make one word.
            QStringList words;
            QList<qsizetype> ends;
            for (const auto& m : QRegularExpression(QStringLiteral("\\S+")).globalMatch(line)) {
                words << m.captured();
                ends << m.capturedEnd();
            }
            const auto at = std::search(words.cbegin(), words.cend(), expected.figures.cbegin(), expected.figures.cend());
            ASSERT_NE(at, words.cend()) << Visible(line);
            EXPECT_EQ(ends[(at - words.cbegin()) + expected.figures.size() - 1], expected.end) << Visible(line);
        }
    }
}
