/*
 * Checks which vouchers a selection prints, what reaches the printer, and when saving a voucher
 * leads to printing. The fixture stores vouchers of types 9, 3, 2 and 5; print() sets the kind of
 * selection, while bounds, dates, series and voucher code are set on the shared printer
 * beforehand. Selections are judged by the voucher numbers read back from Inv.tmp, whole layouts
 * by golden files. The last three tests print nothing: they read the options stored in PrintConfig
 * and the decision made from them.
 */
#include "printing/InvoicePrintFixture.h"

#include "clsInformation.h"
#include "modPrintAfterSave.h"
#include "printing/StandInPrinter.h"

#include <QDir>

namespace {

// Vouchers of four types in and around the financial year (April 2007 to March 2008).
class InvoiceRangeTest : public InvoicePrintTest
{
protected:
    void SetUp() override
    {
        InvoicePrintTest::SetUp();
        // An update touches just the rows that exist, so a type without a row in PrintConfig gets
        // nothing from this loop.
        for (int type : {9, 3, 2, 5})
            setInvoiceConfig(type, "S21 = 'Bill', S22 = 'HEAD', S23 = '', B1 = True, B2 = False, D1 = 0, D2 = 0, "
                                   "D3 = 0, D4 = 0, I1 = 1");
        // Type 5 gets its row here, after the loop; columns not named, such as the feeds, take the
        // table's defaults.
        exec("Insert Into PrintConfig (MasterCode, MasterType, S21, S22, B1, I1) Values (11, 5, 'Bill', 'HEAD', True, 1)");
        // Sales: two in series 1, one in series 2 with an approval line, one after the year.
        addVoucher(501, 9, QDate(2007, 6, 20), "S-1", 1, kParty, "one", 1);
        addRow(501, 1, 1, kParty);
        addItem(501, 1, kShoe, 1, 100, 100);
        addVoucher(502, 9, QDate(2007, 7, 1), "S-2", 2, kParty, "two", 1);
        addRow(502, 1, 1, kParty);
        addItem(502, 1, kSandal, 1, 50, 50);
        addVoucher(503, 9, QDate(2007, 8, 1), "S-3", 3, kParty, "three", 2);
        addRow(503, 1, 1, kParty);
        addItem(503, 1, kShoe, 1, 100, 100);
        // Record type 5 instead of 2 sets this line apart from the ordinary item lines. The -1
        // before it means no billed quantity, so Value2 is not stored.
        addItem(503, 2, kSandal, 1, 50, 50, -2, 0, 0, -1, 5);
        addVoucher(504, 9, QDate(2008, 5, 1), "S-4", 4, kParty, "next year", 1);
        addRow(504, 1, 1, kParty);
        addItem(504, 1, kShoe, 1, 100, 100);
        // A sales return with an exchanged line.
        addVoucher(511, 3, QDate(2007, 7, 2), "R-1", 1, kParty);
        addRow(511, 1, 1, kParty);
        addItem(511, 1, kSandal, 1, 50, 50, -1);
        // A purchase with nothing after its party row.
        addVoucher(521, 2, QDate(2007, 7, 3), "P-1", 1, kParty);
        addRow(521, 1, 1, kParty);
        // Stock transfers: one with a ledger row first (no party row for its type), one without.
        addVoucher(531, 5, QDate(2007, 7, 4), "T-1", 1, kParty);
        addRow(531, 1, 1, kParty);
        addItem(531, 1, kShoe, 1, 100, 100);
        addVoucher(532, 5, QDate(2007, 7, 5), "T-2", 2, kCashParty);
        addItem(532, 1, kShoe, 1, 100, 100);
        addItem(532, 2, kSandal, 2, 50, 100);
        printer.setView(true);
    }
    // Bounds set earlier stay in force, because this changes nothing but the selection kind.
    bool print(int type, const QString& by)
    {
        printer.setPrintBy(by);
        return printer.PrintInvoice1(type);
    }
    // The voucher numbers of the blocks, in print order (the first item line carries each).
    QStringList numbers() const
    {
        // The prefix " 1." fits the first item and not the tenth, which starts with "10.". A
        // returned first item begins with the bold code, hence the second test. The number stands
        // after the last blank of the line, outside the bold text. A voucher without item lines is
        // not found this way.
        QStringList found;
        for (const QString& line : printedLines())
            if (line.startsWith(" 1.") || line.startsWith(code(codes().P_FONT_BOLD_ON()) + " 1."))
                found << line.section(' ', -1);
        return found;
    }

    clsPrintInvoice printer;
};

} // namespace

TEST_F(InvoiceRangeTest, SelectionsByCodeDateAndVoucherCodeWithinTheYear)
{
    // Zero leaves a bound open and series 0 takes all series: from 2 to 0 gives S-2 and S-3, from
    // 0 to 2 gives S-1 and S-2. Date bounds are inclusive, since S-2 is dated on the end date 1
    // July. The financial year limits the result as well: S-4 of May 2008 is left out although the
    // range runs to December, and even when asked for by its code 504. The selection word may be
    // in any case.
    const struct
    {
        const char* by;
        long from;
        long to;
        QDate start;
        QDate end;
        long vchCode;
        long series;
        QStringList numbers;
    } cases[] = {
        {"CODE", 0, 0, {}, {}, 0, 0, {"S-1", "S-2", "S-3"}},
        {"code", 2, 0, {}, {}, 0, 0, {"S-2", "S-3"}},
        {"CODE", 0, 2, {}, {}, 0, 0, {"S-1", "S-2"}},
        {"CODE", 0, 0, {}, {}, 0, 2, {"S-3"}},
        {"Date", 0, 0, QDate(2007, 6, 21), QDate(2008, 12, 31), 0, 0, {"S-2", "S-3"}},
        {"DATE", 0, 0, QDate(2007, 1, 1), QDate(2007, 7, 1), 0, 1, {"S-1", "S-2"}},
        {"VCHCODE", 0, 0, {}, {}, 502, 0, {"S-2"}},
        {"VCHCODE", 0, 0, {}, {}, 504, 0, {}},
    };
    for (const auto& c : cases) {
        // All six values are set for each case because the printer object lives through the loop;
        // a bound left from the case before would narrow the next one.
        printer.setFromNumber(c.from);
        printer.setToNumber(c.to);
        printer.setStartingDate(c.start);
        printer.setEndingDate(c.end);
        printer.setVchCode(c.vchCode);
        printer.setSeriesCode(c.series);
        // A marker to show that a selection without vouchers leaves the older print file alone.
        writeProgramFile("Inv.tmp", "older\r\n");
        EXPECT_EQ(print(9, QString::fromLatin1(c.by)), !c.numbers.isEmpty()) << c.by;
        if (c.numbers.isEmpty())
            EXPECT_EQ(printed(), QByteArray("older\r\n"));
        else
            EXPECT_EQ(numbers(), c.numbers) << c.by;
    }
}

TEST_F(InvoiceRangeTest, AnEmptyOrUnknownSelectionPrintsNothing)
{
    // "VCH" is there to show that the beginning of a valid word is not enough.
    for (const char* by : {"", "ALL", "VCH"}) {
        writeProgramFile("Inv.tmp", "older\r\n");
        EXPECT_FALSE(print(9, QString::fromLatin1(by))) << by;
        EXPECT_EQ(printed(), QByteArray("older\r\n")) << by;
    }
}

TEST_F(InvoiceRangeTest, EveryTypeByteForByte)
{
    // The purchase has just a party row, and one of the transfers has none; both types must still
    // print.
    const struct
    {
        int type;
        const char* golden;
    } cases[] = {{9, "invoice_sales.txt"}, {3, "invoice_sales_return.txt"}, {2, "invoice_purchase.txt"},
                 {5, "invoice_stock_transfer.txt"}};
    for (const auto& c : cases) {
        // The whole financial year, so sales cover 501 to 503 but not 504.
        printer.setStartingDate(QDate(2007, 4, 1));
        printer.setEndingDate(QDate(2008, 3, 31));
        ASSERT_TRUE(print(c.type, "DATE")) << c.type;
        // The printed bytes are passed to golden() as well, so that it can write them out for a
        // new golden file. If the golden file cannot be opened it returns a text that no bill
        // matches, and the test fails instead of passing unnoticed.
        EXPECT_EQ(printed(), golden(c.golden, printed())) << c.golden;
    }
}

TEST_F(InvoiceRangeTest, AFileThatCannotBeWrittenReportsAndPrintsNothing)
{
    // A folder with the name of the print file makes opening it for writing fail.
    ASSERT_TRUE(QDir(programFile(QString())).mkpath("Inv.tmp"));
    StandInPrinter lp;
    MessageScript messages;
    // With the view off a finished file would go to the printer, so an empty call list means that
    // the failure stopped the job.
    printer.setView(false);
    EXPECT_FALSE(print(9, "CODE"));
    EXPECT_FALSE(messages.shown().empty());
    // Waiting comes before the check; a job still under way would otherwise be missed.
    StandInPrinter::WaitForJobs();
    EXPECT_TRUE(lp.Calls().isEmpty());
}

TEST_F(InvoiceRangeTest, WithoutViewTheFileGoesToThePrinterOnce)
{
    company.general()->Load1();
    StandInPrinter lp;
    MessageScript messages;
    printer.setView(false);
    printer.setVchCode(502);
    ASSERT_TRUE(print(9, "VCHCODE"));
    StandInPrinter::WaitForJobs();
    EXPECT_EQ(lp.Calls().size(), 1);
    // The printer must receive the bytes of Inv.tmp unchanged, control codes included.
    EXPECT_EQ(lp.Printed(), printed());
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('|').toStdString();
}

TEST_F(InvoiceRangeTest, AfterSaveOptionsOfTheTypes)
{
    // The letters come back as stored: a small "p" is not made a capital, and Null reads as an
    // empty text. Decide() treats both as no printing.
    exec("Update PrintConfig Set S3 = 'P', S16 = 'A', S5 = 'p', S19 = Null, S8 = 'P' "
         "Where MasterCode = 1001 And MasterType = 0");
    const struct
    {
        long type;
        const char* option;
    } cases[] = {{9, "P"}, {4, "A"}, {3, "p"}, {33, ""}, {6, "N"}, {34, "N"}, {14, "N"}, {5, "N"}};
    for (const auto& c : cases)
        EXPECT_EQ(printer.PrintInvoiceOption(c.type), c.option) << c.type;
    // Invoice and voucher options cover different types: 14 is "N" above but "P" here, and 9 is
    // the other way round.
    EXPECT_EQ(modPrintAfterSave::PrintVoucherOption(14), "P");
    EXPECT_EQ(modPrintAfterSave::PrintVoucherOption(19), "A");
    EXPECT_EQ(modPrintAfterSave::PrintVoucherOption(9), "N");
}

// The return vouchers follow the option of their sales and purchase voucher kinds.
TEST_F(InvoiceRangeTest, TheReturnVouchersPrintAfterSavingByTheirKindsOption)
{
    // Two different letters, so that a type reading the wrong column shows up: 27 and 29 follow
    // S13, 28 and 30 follow S14.
    exec("Update PrintConfig Set S13 = 'P', S14 = 'A' Where MasterCode = 1001 And MasterType = 0");
    const struct
    {
        long type;
        const char* option;
    } cases[] = {{27, "P"}, {29, "P"}, {28, "A"}, {30, "A"}};
    for (const auto& c : cases)
        EXPECT_EQ(modPrintAfterSave::PrintVoucherOption(c.type), c.option) << c.type;
}

TEST_F(InvoiceRangeTest, AfterSaveDecision)
{
    using modPrintAfterSave::Action;
    // An explicit command outweighs the option: SAVEPRINT prints despite "N", SAVE does not print
    // despite "P". Without a command the option decides, and just the capital letters "P" and "A"
    // count.
    const struct
    {
        const char* command;
        const char* option;
        Action action;
    } cases[] = {{"", "P", Action::Print},        {"", "A", Action::Ask},          {"", "N", Action::None},
                 {"", "", Action::None},          {"", "p", Action::None},         {"", "a", Action::None},
                 {"SAVEPRINT", "N", Action::Print}, {"SAVE", "P", Action::None}};
    for (const auto& c : cases)
        EXPECT_EQ(modPrintAfterSave::Decide(QString::fromLatin1(c.command), QString::fromLatin1(c.option)), c.action)
            << c.command << "/" << c.option;
}
