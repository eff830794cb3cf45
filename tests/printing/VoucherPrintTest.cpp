#include "printing/InvoicePrintFixture.h"

#include "clsPrintVoucher.h"

#include <QRegularExpression>
#include <algorithm>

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
                               + QStringLiteral("Only.") + code(codes().P_FONT_BOLD_OFF())))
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
