/*
 * Runs the account books' print layouts over small hand-made tables and checks the text they leave
 * in AccBook.tmp. Rows, options and source go into a clsAccBooksPrint, which writes the file; the
 * tests then compare it byte for byte with a golden file, or pick out lines and strip the printer
 * codes to measure columns. The company reaches the print through the hub, so it must be set
 * before a layout runs, and the file is read only once the print is done with it. Further tests
 * ask BookPrintPlan::For for a book type's layout, title and options without printing.
 */
#include "support/PrintedPages.h"
#include "support/TestEnvironment.h"

#include "clsAccBooksPrint.h"
#include "clsCompany.h"
#include "clsConfigFeature.h"
#include "clsConfigFeatureInventory.h"
#include "clsDataManager.h"

#include <QDir>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A line of the print file as the printer lays it out: the printer codes take no column.
QByteArray Visible(const QByteArray& line)
{
    QByteArray out;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const char c = line[i];
        // The index moves to the last byte of the sequence and the loop's ++i steps past it. ESC W
        // and ESC - carry a parameter byte, so three bytes go; other sequences lose two. ESC 0x0f
        // is therefore swallowed whole here and never reaches the test for a lone 0x0f below.
        if (c == '\x1b') {
            // An escape in the last position has no byte after it; reading 0 instead keeps the
            // index inside the line, and the loop then ends.
            const char next = i + 1 < line.size() ? line[i + 1] : 0;
            i += next == 'W' || next == '-' ? 2 : 1;
            continue;
        }
        // The carriage return is among these because Lines() cuts at the line feed only and leaves
        // it on the line; counted, it would make a measured line one column too long.
        if (c == '\x12' || c == '\x0c' || c == '\r' || c == '\x0f')
            continue;
        out += c;
    }
    return out;
}

// Reads the expected print as raw bytes, printer codes and carriage returns included, since the
// tests compare it with the untouched file. A file that cannot be opened yields a text of its own,
// so the comparison fails with a readable cause and cannot match a print that came out empty.
QByteArray Golden(const char* name)
{
    QFile file(QDir(testSourceFolder(QStringLiteral("reports/golden"))).filePath(QString::fromLatin1(name)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("missing golden file");
}

// The books' print layouts over rows as the account books window shows them, for a company
// object of their own (the prints read its names, page length and quantity settings).
class AccBooksPrintTest : public DvTest
{
protected:
    // Gives the tests a common starting point, which they override before printing. The test
    // framework builds a new fixture object for each test, so rows, options and source do not
    // carry over from one test to the next.
    void SetUp() override
    {
        DvTest::SetUp();
        company = std::make_shared<clsCompany>();
        company->setName1(QStringLiteral("Shree Traders"));
        company->ConfigGenral()->setLinePerPage(60);
        company->ConfigInventory()->setQtyDecimalPlace(3);
        // Print() hands over only options and source, so the company has to stand in the hub by
        // then. Tests that change the page length do so through the shared pointer, and the print
        // sees the change because it is the same object.
        hub().setCompanyObject(company);
        options.ReportTitle = QStringLiteral("SALES REGISTER");
        options.PrintCompanyName = true;
        options.PrintPageNumber = true;
        options.PrintDateRange = true;
        options.PageNumberingFrom = 1;
        source.StartingDate = QDate(2024, 4, 1);
        source.EndingDate = QDate(2025, 3, 31);
        // The source holds a pointer to the fixture's table, not a filled table, so rows that a
        // test adds afterwards are printed. Tests with a table of their own point this at it
        // before they print.
        source.Rows = &rows;
    }

    // Builds a new print object per call and lets it go out of scope before returning, so a test
    // may call this repeatedly with changed options and read the file after each call.
    void Print(const std::function<void(clsAccBooksPrint&)>& layout)
    {
        clsAccBooksPrint print(options, source);
        layout(print);
    }
    QByteArray Printed() const { return fileBytes(programFile(QStringLiteral("AccBook.tmp"))); }
    // Cuts the file at its line feeds. The print ends with a line feed, which leaves an empty
    // piece behind it that is dropped here, so last() is the form feed line. The lines keep their
    // carriage return and printer codes; pass them through Visible() before measuring columns.
    QList<QByteArray> Lines() const
    {
        QList<QByteArray> lines = Printed().split('\n');
        lines.removeLast();
        return lines;
    }

    // Registers of sales: caption row, rows of date, number, party, amount, tax, others,
    // total, and the grid's own total row.
    void SalesRows(int count)
    {
        // The caption row is row 0, so entry i stands at row i of the table. Tests that select
        // rows, or set CurrentRow by hand, rely on this numbering.
        rows.AddRow({"Date", "Vch/Bill No", "Account", "Sale Amount", "Tax Amt", "Others", "Total Amount"});
        for (int i = 1; i <= count; ++i) {
            // Sale i is i thousand with 50.00 tax, and even rows add 10.00 of others, so the total
            // column agrees with its parts: row 1 gives 1,050.00 and row 2 gives 2,060.00. The day
            // is also i, so counts up to 30 give real April dates.
            const QString amount = QStringLiteral("%1,000.00").arg(i);
            rows.AddRow({QStringLiteral("%1-04-2024").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("S/%1").arg(i),
                         QStringLiteral("Party %1").arg(i), amount, "50.00", i % 2 ? "" : "10.00",
                         QStringLiteral("%1,0%2.00").arg(i).arg(i % 2 ? 50 : 60)});
        }
        // A wording in place of a sum makes it visible in the print if this row were ever taken
        // for an entry.
        rows.AddRow({"", "", "", "", "", "", "grand total of the grid"});
    }

    std::shared_ptr<clsCompany> company;
    clsPrintRowTable rows;
    BookPrintOptions options;
    BookPrintSource source;
};

// ---- golden files ------------------------------------------------------------------------

TEST_F(AccBooksPrintTest, LedgerBalancedMonthlyWithAPageForEachMonth)
{
    // 28 March and 2 April: March is balanced before the April row, which starts page 1 of
    // April with the range 01-04-2024 to 30-04-2024.
    options.ReportTitle = QStringLiteral("Ram Lal");
    // For a ledger, OptionValue1 is the balance column, 2 the short narration, 3 the long one and
    // 4 the page break on balancing. The voucher registers number them differently: there 1 is the
    // short narration and 2 the long one.
    options.OptionValue2 = true;
    options.OptionValue3 = true;
    options.OptionValue4 = true;
    options.OptionCVal1 = QStringLiteral("Monthly");
    source.StartingDate = QDate(2024, 3, 1);
    source.EndingDate = QDate(2024, 4, 30);
    // Below zero is a debit balance. 2,500.00 debit less the 1,000.00 received gives the 1,500.00
    // Dr of the March row, and the sale of 4,250.00 brings it to 5,750.00 Dr.
    source.OpeningBalance = -2500;
    rows.AddRow({"Date", "Type", "Vch No", "Account", "", "Debit", "Credit"});
    rows.AddRow({"28-03-2024", "Rcpt", "12", "Cash", "", "", "1,000.00", "", "", "", "1,500.00 Dr", "part payment",
                 "received at the counter"});
    rows.AddRow({"02-04-2024", "Sale", "7", "Sales", "", "4,250.00", "", "", "", "", "5,750.00 Dr"});
    Print([](clsAccBooksPrint& p) { p.PrintLedger(); });
    EXPECT_EQ(Printed(), Golden("books_ledger_monthly_pages.txt"));
}

// A book that begins or ends inside a month heads that month with its own first and last day.
TEST_F(AccBooksPrintTest, LedgerMonthsAreHeadedWithinTheBooksDates)
{
    options.OptionValue4 = true;
    options.OptionCVal1 = QStringLiteral("Monthly");
    // Neither date is a month's edge, and no row bears one, so the dates looked for below can come
    // only from the month headings. March must start on the 15th and April stop on the 25th.
    source.StartingDate = QDate(2024, 3, 15);
    source.EndingDate = QDate(2024, 4, 25);
    rows.AddRow({"Date", "Type", "Vch No", "Account", "", "Debit", "Credit"});
    rows.AddRow({"28-03-2024", "Rcpt", "12", "Cash", "", "", "1,000.00", "", "", "", "1,000.00 Cr"});
    rows.AddRow({"02-04-2024", "Sale", "7", "Sales", "", "4,250.00", "", "", "", "", "3,250.00 Dr"});
    Print([](clsAccBooksPrint& p) { p.PrintLedger(); });
    const QByteArray printed = Printed();
    EXPECT_TRUE(printed.contains("( From 15-03-2024 to 31-03-2024 )"));
    EXPECT_TRUE(printed.contains("( From 01-04-2024 to 25-04-2024 )"));
    // The full month's edges must be absent; they would show up if a heading took the calendar
    // month without holding it to the book's own dates.
    EXPECT_FALSE(printed.contains("30-04-2024"));
    EXPECT_FALSE(printed.contains("01-03-2024"));
}

TEST_F(AccBooksPrintTest, LedgerBalancedDailyWithBalanceColumnAndPageBreaks)
{
    // A credit opening, the balance column (condensed, 121-character rule), a hidden detail
    // line, a voucher's detail line, and pages of 23 lines: full once 14 are counted.
    company->ConfigGenral()->setLinePerPage(23);
    options.ReportTitle = QStringLiteral("State Bank");
    options.SubTitle = QStringLiteral("Current Account");
    options.OptionValue1 = true;
    options.OptionValue2 = true;
    options.OptionCVal1 = QStringLiteral("Daily");
    // Above zero is a credit balance. The vouchers carry it on: 1,500.00 less 700.00 is 800.00 Cr,
    // then 1,000.00, 700.00, 1,25,700.00 and at last 1,25,600.00 Cr.
    source.OpeningBalance = 1500;
    rows.AddRow({"Date", "Type", "Vch No", "Account", "", "Debit", "Credit"});
    rows.AddRow({"01-04-2024", "Pymt", "1", "Rent", "", "700.00", "", "", "", "", "800.00 Cr", "April rent"});
    rows.AddRow({"01-04-2024", "Rcpt", "2", "Ram Lal", "", "", "200.00", "", "", "", "1,000.00 Cr"});
    rows.AddRow({"03-04-2024", "Jrnl", "3", "(as per details)", "", "300.00", "", "", "", "", "700.00 Cr"});
    // The second argument of AddRow hides the row and a third one selects it. This row is the
    // detail line of voucher 3 and has its text in the first cell.
    rows.AddRow({"Rent 100.00 Dr"}, true);
    rows.AddRow({"04-04-2024", "Cntr", "4", "Cash withdrawn for the office and the shop counters", "", "",
                 "1,25,000.00", "", "", "", "1,25,700.00 Cr"});
    rows.AddRow({"04-04-2024", "Pymt", "5", "Rent", "", "100.00", "", "", "", "", "1,25,600.00 Cr"});
    Print([](clsAccBooksPrint& p) { p.PrintLedger(); });
    EXPECT_EQ(Printed(), Golden("books_ledger_daily_balance.txt"));
}

TEST_F(AccBooksPrintTest, DayBookWithItsTypeColumnAcrossPages)
{
    company->ConfigGenral()->setLinePerPage(16);
    options.ReportTitle = QStringLiteral("D A Y  B O O K");
    rows.AddRow({"Date", "Type", "Vch/Bill No", "Account", "Debit", "Credit"});
    // Odd vouchers are receipts of 1,000.00 and even ones payments of 1,200.00. Seven of them make
    // 4,000.00 credit and 3,600.00 debit, the figures of the total row added below; change the
    // count and that row must change too.
    for (int i = 1; i <= 7; ++i)
        rows.AddRow({QStringLiteral("0%1-04-2024").arg(i), i % 2 ? "Rcpt" : "Pymt", QString::number(i),
                     QStringLiteral("A party of a rather long name number %1").arg(i), i % 2 ? "" : "1,200.00",
                     i % 2 ? "1,000.00" : ""});
    rows.AddRow({"", "", "", "", "3,600.00", "4,000.00"});
    Print([](clsAccBooksPrint& p) { p.PrintVoucherRegister(true, 95); });
    EXPECT_EQ(Printed(), Golden("books_day_book.txt"));
}

TEST_F(AccBooksPrintTest, PaymentRegisterWithNarrations)
{
    options.ReportTitle = QStringLiteral("PAYMENT REGISTER");
    options.PrintCompanyName = false;
    options.OptionValue1 = true;
    options.OptionValue2 = true;
    rows.AddRow({"Date", "Vch/Bill No", "Account", "Debit", "Credit", "Narration"});
    // In a voucher register the short narration is cell 5 and the two long ones are cells 8 and 9.
    // Fifty letters exceed the 46 that fit on a line, so the first long narration needs two lines
    // before the second one follows.
    rows.AddRow({"05-04-2024", "1", "Rent", "700.00", "", "rent of April", "", "",
                 QString(50, QLatin1Char('a')), "second"});
    // Only the second long narration is filled here, so it has to open with the "Narr : " label
    // itself.
    rows.AddRow({"06-04-2024", "2", "Electricity", "1,300.00", "", "", "", "", "", "bill of March"});
    rows.AddRow({"", "", "", "2,000.00", ""});
    Print([](clsAccBooksPrint& p) { p.PrintVoucherRegister(false, 95); });
    EXPECT_EQ(Printed(), Golden("books_payment_register.txt"));
}

TEST_F(AccBooksPrintTest, SalesRegisterWithTaxAcrossPages)
{
    company->ConfigGenral()->setLinePerPage(14);
    // Five sales come to 15,000.00 with 250.00 tax, 20.00 others and 15,270.00 in total. The short
    // page length forces the register onto further pages.
    SalesRows(5);
    Print([](clsAccBooksPrint& p) { p.PrintRegisterWithTax(QStringLiteral("Sales Amount")); });
    EXPECT_EQ(Printed(), Golden("books_sales_register_tax.txt"));
}

TEST_F(AccBooksPrintTest, PurchaseRegisterWithTinAndQuantity)
{
    options.ReportTitle = QStringLiteral("PURCHASE REGISTER");
    rows.AddRow({"Date", "Vch/Bill No", "Account", "TIN No", "Purch Amount", "Tax Amt", "Others", "Total Amount", "", "",
                 "Quantity"});
    // The quantity is cell 10 and has three decimals to go with the company setting from SetUp.
    // The two purchases come to 15.625 in quantity and 1,37,050.00 in total, while the grid's own
    // total row holds only a wording.
    rows.AddRow({"02-04-2024", "P/1", "Gupta Footwear Suppliers of Agra Private Ltd", "08123456789012345", "10,000.00",
                 "1,25,000.00", "", "1,35,000.00", "2", "11", "12.125"});
    rows.AddRow({"03-04-2024", "P/2", "Ram Lal", "", "2,000.00", "", "50.00", "2,050.00", "2", "12", "3.500"});
    rows.AddRow({"", "", "", "", "", "", "", "grand total row", "", "", ""});
    Print([](clsAccBooksPrint& p) { p.PrintRegisterWithTin(QStringLiteral("Purchase Amt.")); });
    EXPECT_EQ(Printed(), Golden("books_purchase_register_tin.txt"));
}

TEST_F(AccBooksPrintTest, SundryRegisterWithTwoLinesOfOneInvoice)
{
    options.ReportTitle = QStringLiteral("SALES SUNDRY REGISTER");
    options.SubTitle = QStringLiteral("Freight");
    rows.AddRow({"Date", "Vch/Bill No", "Account", "Net Bill", "%/Qty", "Amount"});
    // Cells 6 and 7 tell which invoice a line belongs to. The next row has the same pair, 9 and
    // 101, and an empty date and number, so it is a second sundry of the same bill.
    rows.AddRow({"02-04-2024", "S/1", "Freight Outward", "10,500.00", "2.00", "200.00", "9", "101"});
    rows.AddRow({"", "", "Freight Inward", "10,500.00", "", "300.00", "9", "101"});
    rows.AddRow({"05-04-2024", "S/2", "Freight Outward", "4,000.00", "", "50.00", "9", "102"});
    Print([](clsAccBooksPrint& p) { p.PrintSundryRegister(); });
    EXPECT_EQ(Printed(), Golden("books_sundry_register.txt"));
}

TEST_F(AccBooksPrintTest, AnEmptyRegisterPrintsAGrandTotalOfNoughtAndItsClosingRule)
{
    // The caption row stands alone, without even a total row, so the layout has to cope with a
    // table that has no entries.
    rows.AddRow({"Date", "Vch/Bill No", "Account", "Sale Amount", "Tax Amt", "Others", "Total Amount"});
    Print([](clsAccBooksPrint& p) { p.PrintRegister(); });
    EXPECT_EQ(Printed(), Golden("books_sales_register_empty.txt"));
    const QList<QByteArray> lines = Lines();
    ASSERT_GE(lines.size(), 3);
    // The amount is right-aligned in 15 columns: 49 blanks, 11 letters, a gap of 5 and the field
    // end at column 80. The closing rule of 60 blanks and 20 signs ends at the same column.
    EXPECT_EQ(lines[lines.size() - 3], QByteArray(49, ' ') + "Grand Total" + QByteArray(5, ' ') + QByteArray(11, ' ')
                                           + "0.00\r");
    EXPECT_EQ(lines[lines.size() - 2], QByteArray(60, ' ') + QByteArray(20, '=') + "\r");
    EXPECT_EQ(lines.last(), "\f\r");
}

// ---- narration lines ---------------------------------------------------------------------

TEST_F(AccBooksPrintTest, ALongNarrationIsCutIntoPiecesOf46StartingAtColumn18)
{
    struct Case
    {
        int length;
        int lines;
    };
    // The lengths stand on both sides of each limit. 46 fits one line and 47 needs a second; 138
    // is three full pieces, and at 139 the narration is not printed at all.
    const Case cases[] = {{46, 1}, {47, 2}, {92, 2}, {93, 3}, {138, 3}, {139, 0}};
    for (const Case& c : cases) {
        QString text;
        // The alphabet repeats after 26 letters and a piece is 46 long, so neighbouring pieces
        // start with different letters. A letter lost, doubled or moved at a cut shows when the
        // pieces are joined again.
        for (int i = 0; i < c.length; ++i)
            text += QChar(u'a' + i % 26);
        // Both narration methods must cut alike, though they read different cells: the ledger
        // takes the long narration from cell 12, the register from cell 8.
        for (const bool ledger : {true, false}) {
            clsPrintRowTable table;
            table.AddRow({"Date"});
            if (ledger)
                table.AddRow({"01-04-2024", "Rcpt", "1", "Cash", "", "", "5.00", "", "", "", "", "", text});
            else
                table.AddRow({"01-04-2024", "1", "Cash", "5.00", "", "", "", "", text});
            // The table lives for one pass only, so the source is pointed at the new one before
            // the print object is made.
            source.Rows = &table;
            options.OptionValue1 = !ledger;
            options.OptionValue2 = !ledger;
            options.OptionValue3 = ledger;
            clsAccBooksPrint print(options, source);
            // The narration methods are called here without a layout around them, so the test does
            // the layout's part: it opens the file, puts CurrentRow on the entry below the caption
            // row, and closes the file before reading it.
            print.File().OpenFile(options);
            print.CurrentRow = 1;
            // Opening the file has already printed the heading lines. Starting again from nought
            // makes the count below that of the narration alone.
            print.File().LineCount = 0;
            ledger ? print.PrintLedgerNarration() : print.PrintRegisterNarration();
            EXPECT_EQ(print.File().LineCount, c.lines) << c.length << (ledger ? " ledger" : " register");
            print.File().ClosePrintFile();
            const QList<QByteArray> lines = Lines();
            // The company line and its empty line, the narration, the form feed.
            ASSERT_EQ(lines.size(), 3 + c.lines);
            QByteArray joined;
            for (int i = 0; i < c.lines; ++i) {
                // The first two lines are the heading. The label takes columns 11 to 17 on the
                // first piece and blanks take its place on later ones, so the text always starts
                // at index 17.
                const QByteArray shown = Visible(lines[2 + i]);
                EXPECT_EQ(shown.left(17), QByteArray(10, ' ') + (i == 0 ? "Narr : " : "       ")) << c.length;
                joined += shown.mid(17);
            }
            EXPECT_EQ(joined, c.lines ? text.toLatin1() : QByteArray()) << c.length;
        }
    }
}

TEST_F(AccBooksPrintTest, ASecondLongNarrationContinuesTheFirstOrOpensOnItsOwn)
{
    struct Case
    {
        QString first, second;
        QList<QByteArray> lines;
    };
    // The last case shows that a first narration of blanks counts as none, so the second one takes
    // the label. The blanks at the end of the second are kept as they are.
    const Case cases[] = {
        {QString(), QStringLiteral("second"), {QByteArray(10, ' ') + "Narr : second"}},
        {QStringLiteral("first"), QStringLiteral("second"),
         {QByteArray(10, ' ') + "Narr : first", QByteArray(17, ' ') + "second"}},
        {QStringLiteral("   "), QStringLiteral("x  "), {QByteArray(10, ' ') + "Narr : x  "}},
    };
    for (const Case& c : cases) {
        clsPrintRowTable table;
        table.AddRow({"Date"});
        table.AddRow({"01-04-2024", "1", "Cash", "5.00", "", "", "", "", c.first, c.second});
        source.Rows = &table;
        options.OptionValue1 = false;
        options.OptionValue2 = true;
        clsAccBooksPrint print(options, source);
        print.File().OpenFile(options);
        print.CurrentRow = 1;
        print.PrintRegisterNarration();
        print.File().ClosePrintFile();
        QList<QByteArray> shown;
        const QList<QByteArray> lines = Lines();
        // Skips the two heading lines in front and the form feed line at the end, leaving the
        // narration lines.
        for (qsizetype i = 2; i < lines.size() - 1; ++i)
            shown << Visible(lines[i]);
        EXPECT_EQ(shown, c.lines) << c.first.toStdString() << "|" << c.second.toStdString();
    }
}

TEST_F(AccBooksPrintTest, InTheDetailedDisplayTheLongNarrationFollowsTheVouchersLastLine)
{
    options.OptionCVal1 = QStringLiteral("Yearly");
    options.OptionValue2 = true;
    options.OptionValue3 = true;
    source.DisplayFormat = 1;
    rows.AddRow({"Date"});
    // The voucher spans three rows, each with its own short narration in cell 11. The long one
    // stands on the first and the last row, yet must be printed once, below the last row; printing
    // it with its row would put it between s1 and Rent.
    rows.AddRow({"01-04-2024", "Jrnl", "1", "(as per details)", "", "300.00", "", "", "", "", "", "s1", "LONG"});
    rows.AddRow({"Rent 100.00 Dr", "", "", "", "", "", "", "", "", "", "", "s2", ""});
    rows.AddRow({"Cash 200.00 Dr", "", "", "", "", "", "", "", "", "", "", "s3", "LONG"});
    Print([](clsAccBooksPrint& p) { p.PrintLedger(); });
    QList<QByteArray> body;
    for (const QByteArray& line : Lines())
        if (line.contains("as per") || line.contains("s1") || line.contains("s2") || line.contains("s3") || line.contains("LONG")
            || line.contains(" Dr"))
            body << Visible(line).trimmed();
    // The lines are trimmed, so the order and wording are checked here but not the left margin.
    // The gap of 34 blanks still fixes where the amount stands in relation to the account.
    EXPECT_EQ(body, (QList<QByteArray>{"01-04-2024 Jrnl   1    (as per details)" + QByteArray(34, ' ') + "300.00",
                                       "s1", "Rent 100.00 Dr", "s2", "Cash 200.00 Dr", "s3", "Narr : LONG"}));
}

// ---- pages and amounts -------------------------------------------------------------------

// Page length 60: the first page counts its company name twice, further pages every line once.
TEST_F(AccBooksPrintTest, TheVoucherRegisterHolds47EntriesOnItsFirstPageAnd50After)
{
    options.ReportTitle = QStringLiteral("JOURNAL REGISTER");
    rows.AddRow({"Date"});
    for (int i = 1; i <= 150; ++i)
        rows.AddRow({"01-04-2024", QString::number(i), "Cash", "1.00", ""});
    rows.AddRow({"", "", "", "150.00", ""});
    Print([](clsAccBooksPrint& p) { p.PrintVoucherRegister(false, 95); });
    // A count is kept for each page, and a form feed starts the next one. The feed that closes the
    // print leaves the final 0. The total row has no date, so it is not counted as an entry.
    QList<int> entriesPerPage{0};
    for (const QByteArray& line : Lines()) {
        if (line.startsWith("01-04-2024"))
            ++entriesPerPage.last();
        if (line.contains('\f'))
            entriesPerPage << 0;
    }
    EXPECT_EQ(entriesPerPage, (QList<int>{47, 50, 50, 3, 0}));
    // The other lines on the pages number 12, 10, 10 and 9: 47 and 12 make 59, 50 and 10 make 60,
    // 3 and 9 make 12. The first page ends a line short of 60 because of the company name counted
    // twice.
    EXPECT_EQ(PrintedPageLines(Printed()), (QList<int>{59, 60, 60, 12}));
    for (const QByteArray& line : Lines())
        if (line.contains("contd. on page 2 ...")) {
            EXPECT_EQ(Visible(line), QByteArray(65, ' ') + "contd. on page 2 ...");
        }
}

TEST_F(AccBooksPrintTest, TheFirstOpeningBalanceStandsOnItsOwnSide)
{
    struct Case
    {
        double opening;
        int column;   // 1-based first column of the amount
        QByteArray amount;
    };
    // A credit opening goes in the right-hand field, columns 81 to 95, and a debit one in the
    // field from column 65 to 79. Nought is treated as a debit and still printed as 0.00.
    const Case cases[] = {{1500, 81, "1,500.00"}, {-1500, 65, "1,500.00"}, {0, 65, "0.00"}};
    options.OptionCVal1 = QStringLiteral("Yearly");
    rows.AddRow({"Date"});
    for (const Case& c : cases) {
        source.OpeningBalance = c.opening;
        Print([](clsAccBooksPrint& p) { p.PrintLedger(); });
        QByteArray opening;
        for (const QByteArray& line : Lines())
            if (line.contains("Opening Balance"))
                opening = Visible(line);
        ASSERT_FALSE(opening.isEmpty());
        // The line is 95 columns long in the debit cases too, so blanks must fill it out beyond
        // the amount.
        EXPECT_EQ(opening.size(), 95) << c.opening;
        EXPECT_EQ(opening.mid(c.column - 1, 15), QByteArray(15 - c.amount.size(), ' ') + c.amount) << c.opening;
    }
}

TEST_F(AccBooksPrintTest, UnderMultiRowSelectionOnlyTheSelectedRowsPrintAndCount)
{
    // Rows 1 and 3 selected of three; row 2 hidden and selected in the ledger is not printed.
    SalesRows(3);
    rows.setMultiSelect(true);
    // Sales 1 and 3 add up to 1,050.00 and 3,050.00, hence the 4,100.00 looked for below. With row
    // 2 included it would be 6,160.00.
    rows.setSelected(1, true);
    rows.setSelected(3, true);
    Print([](clsAccBooksPrint& p) { p.PrintRegister(); });
    QByteArray printed = Printed();
    EXPECT_TRUE(printed.contains("Party 1"));
    EXPECT_FALSE(printed.contains("Party 2"));
    EXPECT_TRUE(printed.contains("Party 3"));
    EXPECT_TRUE(printed.contains("Grand Total" + QByteArray(5, ' ') + QByteArray(7, ' ') + "4,100.00"));
    EXPECT_FALSE(printed.contains("grand total of the grid"));

    clsPrintRowTable ledger;
    ledger.setMultiSelect(true);
    ledger.AddRow({"Date"});
    ledger.AddRow({"01-04-2024", "Rcpt", "1", "Party 1", "", "", "100.00"}, false, true);
    ledger.AddRow({"Party 2 detail"}, true, true);
    // A row of a later day that is not selected. It must not start a new day either, for in daily
    // balancing that would add another closing balance.
    ledger.AddRow({"02-04-2024", "Rcpt", "2", "Party 3", "", "", "50.00"}, false, false);
    source.Rows = &ledger;
    options.OptionCVal1 = QStringLiteral("Daily");
    Print([](clsAccBooksPrint& p) { p.PrintLedger(); });
    printed = Printed();
    EXPECT_TRUE(printed.contains("Party 1"));
    EXPECT_FALSE(printed.contains("Party 2"));
    EXPECT_FALSE(printed.contains("Party 3"));
    // One balancing only, at the end, of the opening 0.00 and the 100.00 received.
    EXPECT_EQ(printed.count("Closing Balance"), 1);
    EXPECT_TRUE(printed.contains("Closing Balance (Credit)"));
}

TEST_F(AccBooksPrintTest, TheSundryRegisterCountsTheNetBillOfAnInvoiceOnce)
{
    rows.AddRow({"Date", "Vch/Bill No", "Account", "Net Bill", "%/Qty", "Amount"});
    rows.AddRow({"02-04-2024", "S/1", "Freight", "10,500.00", "", "200.00", "9", "101"});
    rows.AddRow({"", "", "Packing", "10,500.00", "", "300.00", "9", "101"});
    rows.AddRow({"05-04-2024", "S/2", "Freight", "4,000.00", "", "50.00", "9", "102"});
    Print([](clsAccBooksPrint& p) { p.PrintSundryRegister(); });
    QByteArray grand;
    for (const QByteArray& line : Lines())
        if (line.contains("Grand Total"))
            grand = line;
    // The first two rows repeat the net bill of invoice 101, so it is taken once: 10,500.00 and
    // 4,000.00 make 14,500.00. The sundry amounts are added row by row, 200.00, 300.00 and 50.00.
    // The last row is a real entry here, as this grid brings no total row.
    EXPECT_EQ(grand, QByteArray(47, ' ') + "Grand Total" + QByteArray(6, ' ') + "14,500.00" + QByteArray(8, ' ')
                         + QByteArray(9, ' ') + "550.00\r");
}

TEST_F(AccBooksPrintTest, ThePurchaseCaptionOf13CharactersMakesTheTinCaptionLine137Long)
{
    struct Case
    {
        QString caption;
        int length;
    };
    // The caption is printed at its own length and not cut to its column. "Sales Amount" has 12
    // characters and "Purchase Amt." 13, so the line grows by that one.
    const Case cases[] = {{QStringLiteral("Sales Amount"), 136}, {QStringLiteral("Purchase Amt."), 137}};
    rows.AddRow({"Date"});
    for (const Case& c : cases) {
        Print([&](clsAccBooksPrint& p) { p.PrintRegisterWithTin(c.caption); });
        QByteArray caption;
        // The search is on the raw line, so it also relies on the caption line starting without a
        // printer code.
        for (const QByteArray& line : Lines())
            if (line.startsWith("Date "))
                caption = Visible(line);
        EXPECT_EQ(caption.size(), c.length) << c.caption.toStdString();
    }
}

TEST_F(AccBooksPrintTest, TheLedgerFormFollowsTheBalanceAndCompanyOptions)
{
    struct Case
    {
        bool balance;
        int companies;
        QByteArray pitch;
        int rule, caption;
    };
    // The balance column widens the rule by 26, from 95 to 121, and leaves the caption line one
    // shorter than it. The company column adds 13 to both, whether one company or two are given.
    // Only the plain form keeps the wider pitch.
    const Case cases[] = {
        {false, 0, "\x1bM", 95, 95}, {false, 2, "\x1b\x0f", 108, 108}, {true, 0, "\x1b\x0f", 121, 120},
        {true, 1, "\x1b\x0f", 134, 133},
    };
    options.OptionCVal1 = QStringLiteral("Yearly");
    rows.AddRow({"Date"});
    for (const Case& c : cases) {
        options.OptionValue1 = c.balance;
        source.Companies = c.companies;
        Print([](clsAccBooksPrint& p) { p.PrintLedger(); });
        const QList<QByteArray> lines = Lines();
        qsizetype head = -1;
        for (qsizetype i = 0; i < lines.size(); ++i)
            if (lines[i].startsWith(c.pitch + "---")) {
                head = i;
                break;
            }
        ASSERT_GE(head, 0) << c.balance << c.companies;
        EXPECT_EQ(Visible(lines[head]).size(), c.rule);
        EXPECT_EQ(Visible(lines[head + 1]).size(), c.caption);
        EXPECT_EQ(lines[head + 1].contains("Company"), c.companies > 0);
        EXPECT_EQ(lines[head + 1].contains("Balance"), c.balance);
    }
}

} // namespace

namespace {

// ---- the print command's plan by book type ------------------------------------------------

TEST(AccBooksPrintPlan, EachBookTypeHasItsTitleAndLayout)
{
    using P = BookPrintPlan;
    struct Case
    {
        int formType;
        QString options;
        P::Layout kind;
        QString title;
        QString amountCaption;
        bool typeColumn;
    };
    // Only a capital Y turns the tax columns off, and only for form types 4 to 7: "y" and "N" both
    // keep RegisterWithTax, and type 20 keeps its TIN layout even with Y. The Ledger types take
    // the name passed in as their title.
    const Case cases[] = {
        {1, "", P::VoucherRegister, "D A Y  B O O K", "", true},
        {19, "", P::VoucherRegister, "AUDIT REPORT", "", true},
        {8, "", P::VoucherRegister, "PAYMENT REGISTER", "", false},
        {9, "", P::VoucherRegister, "RECEIPT REGISTER", "", false},
        {10, "", P::VoucherRegister, "JOURNAL REGISTER", "", false},
        {11, "", P::VoucherRegister, "DEBIT NOTE REGISTER", "", false},
        {12, "", P::VoucherRegister, "CREDIT NOTE REGISTER", "", false},
        {4, "Y", P::Register, "SALES REGISTER", "Sales Amount", false},
        {4, "y", P::RegisterWithTax, "SALES REGISTER", "Sales Amount", false},
        {5, "", P::RegisterWithTax, "PURCHASE REGISTER", "Purchase Amt.", false},
        {6, "N", P::RegisterWithTax, "SALES RETURN REGISTER", "Sales Ret Amt.", false},
        {7, "Y", P::Register, "PURCHASE RETURN REGISTER", "Purch Ret Amt.", false},
        {20, "Y", P::RegisterWithTin, "SALES REGISTER", "Sales Amount", false},
        {21, "", P::RegisterWithTin, "PURCHASE REGISTER", "Purchase Amt.", false},
        {13, "", P::SundryRegister, "PURCHASE SUNDRY REGISTER", "", false},
        {17, "", P::SundryRegister, "SALES SUNDRY REGISTER", "", false},
        {2, "", P::Ledger, "Freight", "", false},
        {18, "", P::Ledger, "Freight", "", false},
        {3, "", P::None, "", "", false},
        {14, "", P::None, "", "", false},
        {15, "", P::None, "", "", false},
        {16, "", P::None, "", "", false},
        {22, "", P::None, "", "", false},
        {23, "", P::None, "", "", false},
        {24, "", P::None, "", "", false},
    };
    for (const Case& c : cases) {
        // The group string does not begin with the cash group's string, so form type 2 keeps the
        // account's name and is not turned into the cash book.
        const P plan = P::For(c.formType, QStringLiteral("Freight"), c.options, QStringLiteral("000009000123"),
                              QStringLiteral("000005000004"));
        EXPECT_EQ(plan.Kind, c.kind) << c.formType;
        EXPECT_EQ(plan.ReportTitle, c.title) << c.formType;
        EXPECT_EQ(plan.AmountCaption, c.amountCaption) << c.formType;
        EXPECT_EQ(plan.TypeColumn, c.typeColumn) << c.formType;
        // Only the sundry registers carry a sub-title: the sundry's name.
        EXPECT_EQ(plan.SetsSubTitle, c.kind == P::SundryRegister) << c.formType;
        if (plan.SetsSubTitle) {
            EXPECT_EQ(plan.SubTitle, QStringLiteral("Freight"));
        }
        // The voucher registers with a type column, form types 1 and 19, offer no narration
        // option; the others do. For the ledger the same first slot asks for the balance column.
        const bool narrations = c.kind == P::VoucherRegister && !c.typeColumn;
        EXPECT_EQ(plan.OptionCaption[0], narrations ? QStringLiteral("Print With Short Narration ?")
                                         : c.kind == P::Ledger ? QStringLiteral("Print With Balance ?")
                                                               : QString())
            << c.formType;
    }
}

TEST(AccBooksPrintPlan, ACashInHandAccountOrOneOfItsSubGroupsPrintsTheCashBookBalancedDailyFirst)
{
    const QString cash = QStringLiteral("000005000004");
    struct Case
    {
        QString groupString;
        bool cashBook;
    };
    // The match is on the start of the path, so the cash group's string further in does not count.
    // The bank account shares the first six digits with cash and parts from it after that, so
    // matching the top group alone would be wrong.
    const Case cases[] = {
        {cash + QStringLiteral("000056"), true},                        // an account of the group
        {cash + QStringLiteral("010001") + QStringLiteral("000777"), true}, // of a group under it
        {cash, true},                                                   // the group itself
        {QStringLiteral("000001") + cash, false},                       // the path further in
        {QStringLiteral("000005000001000058"), false},                  // a bank account
    };
    for (const Case& c : cases) {
        const BookPrintPlan plan = BookPrintPlan::For(2, QStringLiteral("Petty Cash"), QString(), c.groupString, cash);
        EXPECT_EQ(plan.ReportTitle, c.cashBook ? QStringLiteral("CASH BOOK") : QStringLiteral("Petty Cash"))
            << c.groupString.toStdString();
        ASSERT_EQ(plan.ComboEntries.size(), 3);
        // The first entry is the proposed one and the only thing about the list that changes for
        // cash; Yearly stays last with its value 3.
        EXPECT_EQ(plan.ComboEntries.first().first, c.cashBook ? QStringLiteral("Daily") : QStringLiteral("Monthly"));
        EXPECT_EQ(plan.ComboEntries.last(), (QPair<QString, QString>{QStringLiteral("Yearly"), QStringLiteral("3")}));
    }
    // No cash-in-hand group known: no account is taken for cash.
    EXPECT_EQ(BookPrintPlan::For(2, QStringLiteral("Petty Cash"), QString(), cash, QString()).ReportTitle,
              QStringLiteral("Petty Cash"));
}

TEST(AccBooksPrintPlan, TheLedgerOptionsAreAskedWithShortLongAndPageBreakProposed)
{
    const BookPrintPlan plan = BookPrintPlan::For(18, QStringLiteral("Rent"), QString(), QString(), QString());
    EXPECT_EQ(plan.OptionCaption[3], QStringLiteral("Page Break On Balance     ?"));
    EXPECT_EQ(plan.ComboCaption, QStringLiteral("Method of Balancing            :"));
    EXPECT_FALSE(plan.OptionPreset[0]);
    EXPECT_TRUE(plan.OptionPreset[1] && plan.OptionPreset[2] && plan.OptionPreset[3]);
}

// The margin is taken off the page length to find when a page is full. With 23 lines a daily
// ledger is full at 14, whereas another layout of that length would go on to 19.
TEST(AccBooksPrintPlan, TheLedgerBalancedByDayOrMonthKeepsNineLinesAndEveryOtherLayoutFour)
{
    EXPECT_EQ(clsAccBooksPrint::PageMargin(true, QStringLiteral("Daily")), 9);
    EXPECT_EQ(clsAccBooksPrint::PageMargin(true, QStringLiteral("Monthly")), 9);
    EXPECT_EQ(clsAccBooksPrint::PageMargin(true, QStringLiteral("Yearly")), 4);
    EXPECT_EQ(clsAccBooksPrint::PageMargin(false, QStringLiteral("Daily")), 4);
}

} // namespace

namespace {

// Has nothing beyond DvTest's own set-up, so the test makes its own company, options and source.
class AccBooksPrintAmounts : public DvTest
{
};

TEST_F(AccBooksPrintAmounts, TotalsReadTheAmountsAsTheCellsShowThem)
{
    auto company = std::make_shared<clsCompany>();
    company->ConfigGenral()->setLinePerPage(60);
    hub().setCompanyObject(company);
    struct Case
    {
        QString cell;
        double value;
    };
    // Commas and surrounding blanks are passed over, but a cell with letters in it counts as
    // nought and not as its leading number: "12 Dr" adds 0, not 12. A lone minus sign adds nothing
    // either.
    const Case cases[] = {{"1,25,000.00", 125000}, {"-50.5", -50.5}, {"7", 7}, {".25", 0.25},
                          {"  3.10  ", 3.1},       {"12 Dr", 0},      {"", 0}, {"-", 0}};
    clsPrintRowTable rows;
    rows.AddRow({"Date"});
    double sum = 0;
    for (const Case& c : cases) {
        rows.AddRow({"01-04-2024", "1", "Party", "", "", "", c.cell});
        sum += c.value;
    }
    // Stands where the grid's own total row would be, so that the last of the cases is not in that
    // place.
    rows.AddRow({});
    BookPrintOptions options;
    BookPrintSource source;
    source.Rows = &rows;
    clsAccBooksPrint(options, source).PrintRegister();
    const QByteArray printed = fileBytes(programFile(QStringLiteral("AccBook.tmp")));
    // 1,25,000.00 less 50.50, plus 7.00, 0.25 and 3.10, is 1,24,959.85. The digits are grouped in
    // lakhs, and the 11 characters with 4 blanks before them fill the 15-column field.
    EXPECT_TRUE(printed.contains("Grand Total" + QByteArray(5, ' ') + QByteArray(4, ' ') + "1,24,959.85\r\n"))
        << sum;
}

} // namespace
