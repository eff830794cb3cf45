/*
 * Prints the five inventory book layouts from a grid built in memory and checks the file they
 * write. The row helper adds the shown cells to the grid and puts the exact numbers into a map
 * beside it. The print helper hands both to clsInvBooksPrint, and bytes, lines and pages read
 * InvBook.tmp back. Opening balance, first date, centre flag and company settings are read at the
 * time of printing, so a test sets them first. Layouts are compared by whole golden files, by
 * counts per page, or by single lines spelled out blank by blank.
 */
#include "support/PrintedPages.h"
#include "support/TestEnvironment.h"

#include "IPrintRows.h"
#include "clsCompany.h"
#include "clsConfigFeature.h"
#include "clsConfigFeatureInventory.h"
#include "clsDataManager.h"
#include "clsInvBooksPrint.h"
#include "clsPrintFile.h"
#include "dvError.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <map>
#include <gtest/gtest.h>

namespace {

QString ibpBlanks(int n)
{
    return QString(n, QLatin1Char(' '));
}

QString ibpGoldenPath(const char* name)
{
    return QDir(testSourceFolder(QStringLiteral("reports/golden"))).filePath(QString::fromLatin1(name));
}

const QStringList ibpDayBookHead{"Date", "Type", "Vch/BillNo", "Particulars", "Item", "Qty", "Unit", "Price", "Amount"};
const QStringList ibpRegisterHead{"Date", "Vch/BillNo", "Particulars", "Item", "Qty", "Unit", "Price", "Amount"};
const QStringList ibpLedgerHead{"Date",    "Type",     "Vch/BillNo", "Particulars", "Shade", "Size", "Qty. In",
                                "Qty. Out", "Balance", "", "", "", "", ""};
const QStringList ibpMCHead{"Date", "Type", "Vch/BillNo", "Particulars", "Item", "Size", "Shade", "Qty In",
                            "Qty Out", "Unit", "Price", "Amount"};
const QStringList ibpTransferHead{"Date", "Vch/BillNo", "From", "To", "Item", "Qty", "Unit"};

// The inventory books layouts over rows as the window's grid shows them, with the numbers of
// the row model beside them.
class InvBooksPrint : public DvTest
{
protected:
    void SetUp() override
    {
        DvTest::SetUp();
        company = std::make_shared<clsCompany>();
        company->setName1(QStringLiteral("Shree Traders"));
        // Starting values for page length and decimals. Tests that need early page breaks or three
        // decimals change them on the company before they print.
        company->ConfigGenral()->setLinePerPage(72);
        company->ConfigInventory()->setQtyDecimalPlace(2);
        hub().setCompanyObject(company);
    }
    void TearDown() override
    {
        hub().setCompanyObject(nullptr);
        DvTest::TearDown();
    }
    // The shown cells and the numbers are independent: the map takes the exact value for a column,
    // whatever the cell says. Its key is the row number the grid returned together with the
    // column.
    int row(const QStringList& cells, const std::map<int, double>& numbers = {}, bool hidden = false)
    {
        const int r = grid.AddRow(cells, hidden);
        for (const auto& [col, value] : numbers)
            amounts[{r, col}] = value;
        return r;
    }
    void print(clsInvBooksPrint::Kind kind, const BookPrintOptions& options, int dataRows = 0)
    {
        InvBooksPrintSource source;
        // The source points at the fixture's grid and its function reads the fixture's map, so
        // nothing is copied here and both must stay unchanged until Print returns.
        source.Rows = &grid;
        source.Amount = [this](int r, int c) {
            const auto it = amounts.find({r, c});
            // A cell without a number counts as 0, which is how the rows with blank quantities
            // reach the totals.
            return it == amounts.end() ? 0.0 : it->second;
        };
        // A test whose grid ends in its own totals row passes the row count less one, so that row
        // is neither printed nor added. The others leave it at 0.
        source.DataRows = dataRows;
        source.StartingDate = QDate(2007, 4, 1);
        source.EndingDate = QDate(2008, 3, 31);
        source.Decimals = company->ConfigInventory()->QtyDecimalPlace();
        // The format follows the company's decimals: 3 gives 0.000 and any other setting 0.00.
        source.QtyFormat = source.Decimals == 3 ? QStringLiteral("0.000") : QStringLiteral("0.00");
        source.OpeningBalance = opening;
        source.FirstRowDate = firstRowDate;
        source.MCenterName = QStringLiteral("Godown");
        source.WithinCentre = withinCentre;
        clsInvBooksPrint(options, source).Print(kind);
    }
    QByteArray bytes() const { return fileBytes(programFile(QStringLiteral("InvBook.tmp"))); }
    QStringList lines() const { return clsPrintFile::Decode(bytes()).split(QStringLiteral("\r\n")); }
    // A form feed ends a page, so the piece behind the last one is counted as well;
    // vouchersPerPage therefore ends with a 0.
    QStringList pages() const { return clsPrintFile::Decode(bytes()).split(QChar(12)); }
    void expectGolden(const char* name) const
    {
        QFile file(ibpGoldenPath(name));
        // A golden file that cannot be opened is replaced by a text of its own, so the comparison
        // fails and its message tells why.
        const QByteArray golden = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("missing golden file");
        EXPECT_EQ(bytes(), golden) << name;
        // Rewrites the golden file on request after a mismatch. The check above has already
        // failed, so the run that writes the file does not pass.
        if (bytes() != golden && qEnvironmentVariableIsSet("DV_WRITE_GOLDEN")) {
            QFile out(ibpGoldenPath(name));
            if (out.open(QIODevice::WriteOnly))
                out.write(bytes());
        }
    }
    // Turns on the company name, page numbers and date range, counted from page 1. Tests switch
    // off or renumber what they need on the returned copy.
    static BookPrintOptions ibpOptions(const QString& title, const QString& subTitle = QString())
    {
        BookPrintOptions o;
        o.ReportTitle = title;
        o.SubTitle = subTitle;
        o.PrintCompanyName = true;
        o.PrintPageNumber = true;
        o.PrintDateRange = true;
        o.PageNumberingFrom = 1;
        return o;
    }
    // A day book row of a voucher's first item.
    int dayBookRow(int n, double qty, double amount)
    {
        const QString number = QString::number(n);
        // Quantity stands in column 5 and amount in column 8 of the day book. The same values go
        // into the cells and into the map, so shown and exact figures agree.
        return row({"01-04-2007", "Sale", number, "Cash", "Shirt", QString::number(qty, 'f', 2), "Pcs", "10.00",
                    QString::number(amount, 'f', 2)},
                   {{5, qty}, {8, amount}});
    }
    // How many voucher lines (bold) each page holds.
    QList<int> vouchersPerPage() const
    {
        QList<int> counts;
        // Looks for the code that starts bold followed by the date 01-04-2007, so only vouchers of
        // that day are counted.
        for (const QString& page : pages())
            counts << int(page.count(QStringLiteral("\x1bG01-04-2007")));
        return counts;
    }

    std::shared_ptr<clsCompany> company;
    clsPrintRowTable grid;
    std::map<std::pair<int, int>, double> amounts;
    double opening = 0;
    QDate firstRowDate;
    bool withinCentre = false;
};

// Page length 72: every line is counted as written (the company name's double-width line as
// two), a voucher's two lines stay together, and a page holds at most its 72 lines.
TEST_F(InvBooksPrint, DayBookPagesCountTheLinesTheyHoldAndKeepAVouchersLinesTogether)
{
    row(ibpDayBookHead);
    for (int i = 1; i <= 70; ++i)
        dayBookRow(i, 1, 10);
    print(clsInvBooksPrint::DayBook, ibpOptions(QStringLiteral("D A Y  B O O K")));
    // 29 + 30 + 11 are the 70 vouchers, and the 0 is the piece after the last form feed.
    EXPECT_EQ(vouchersPerPage(), (QList<int>{29, 30, 11, 0}));
    // Page 1 has 71 written lines and reaches 72 because the name counts twice. Page 2 stops at
    // 71, since one more voucher needs two lines and would make 73. On page 3 the 11 vouchers take
    // 22 of the 32 lines.
    EXPECT_EQ(PrintedPageLines(bytes()), (QList<int>{71, 71, 32}));
    const QStringList all = lines();
    EXPECT_TRUE(all.contains(ibpBlanks(70) + QStringLiteral("Page : 1  ")));
    EXPECT_TRUE(bytes().contains("\x1bGD A Y  B O O K\x1bH"));
    // Carried totals of the first page equal the brought-down ones of the next.
    const QString carried = ibpBlanks(15) + QStringLiteral("Total c/o ") + ibpBlanks(11) + QStringLiteral("29.00")
                            + ibpBlanks(33) + ibpBlanks(9) + QStringLiteral("290.00");
    EXPECT_TRUE(all.contains(carried));
    EXPECT_TRUE(all.contains(ibpBlanks(12) + QStringLiteral("Total b/d    ") + ibpBlanks(11) + QStringLiteral("29.00")
                             + ibpBlanks(33) + ibpBlanks(9) + QStringLiteral("290.00")));
}

TEST_F(InvBooksPrint, DayBookFromPageFiveAndItsGoldenFile)
{
    row(ibpDayBookHead);
    row({"01-04-2007", "Sale", "1", "Cash Sales Of The Whole Day Before The Festival Week", "Shirt", "1.00", "Pcs",
         "100.00", "100.00"},
        {{5, 1}, {8, 100}});
    // The voucher's further items leave the date empty: each prints its item line.
    row({"", "", "", "", "Cap", "2.00", "Pcs", "30.00", "60.00"}, {{5, 2}, {8, 60}});
    row({"", "", "", "", "Belt", "3.00", "Pcs", "40.00", "120.00"}, {{5, 3}, {8, 120}});
    // This voucher is hidden by the last argument. Neither its party nor its 5.00 and 400.00 may
    // show up in the print or in the totals.
    row({"02-04-2007", "Purc", "P-7", "Rama Textiles", "Shirt", "5.00", "Pcs", "80.00", "400.00"}, {{5, 5}, {8, 400}},
        true);
    row({"03-04-2007", "Sale", "2", "Cash", "Shirt", "1.00", "Pcs", "100.00", "100.00"}, {{5, 1}, {8, 100}});
    row({"", "", "", "", "6.00", "", "", "", "380.00"});
    // Sixteen lines are few enough to force a page break with these rows, so the continuation to
    // page 6 can be checked.
    company->ConfigGenral()->setLinePerPage(16);
    BookPrintOptions options = ibpOptions(QStringLiteral("D A Y  B O O K"));
    options.PageNumberingFrom = 5;
    print(clsInvBooksPrint::DayBook, options, grid.Rows() - 1);
    expectGolden("invbooks_day_book.txt");
    const QStringList all = lines();
    EXPECT_TRUE(all.contains(ibpBlanks(70) + QStringLiteral("Page : 5  ")));
    EXPECT_TRUE(bytes().contains("contd. on page 6 ..."));
    // Counting one occurrence shows both that a further item is printed and that it is not printed
    // again after the page break.
    EXPECT_EQ(bytes().count("Cap"), 1);
    EXPECT_EQ(bytes().count("Belt"), 1);
    EXPECT_FALSE(bytes().contains("Rama Textiles"));
    // Four items of the shown rows, 380.00 in all; the grid's own totals row is not printed.
    EXPECT_TRUE(all.contains(QStringLiteral("Grand Total") + ibpBlanks(15) + ibpBlanks(11) + QStringLiteral("7.00")
                             + ibpBlanks(32) + ibpBlanks(10) + QStringLiteral("380.00")));
}

TEST_F(InvBooksPrint, ZeroTotalsShowOnTheCarriedLinesAndBlankOnTheGrandTotal)
{
    // No numbers are given for these rows, so all totals are 0 although there are enough lines to
    // fill more than a page.
    row(ibpRegisterHead);
    for (int i = 0; i < 30; ++i)
        row({"01-04-2007", QString::number(i + 1), "Cash", "Sample", "", "Pcs", "", ""});
    print(clsInvBooksPrint::Register, ibpOptions(QStringLiteral("SALES REGISTER")));
    const QStringList all = lines();
    EXPECT_TRUE(all.contains(ibpBlanks(15) + "Total c/o " + ibpBlanks(12) + "0.00" + ibpBlanks(33) + ibpBlanks(11)
                             + "0.00"));
    EXPECT_TRUE(all.contains(ibpBlanks(12) + "Total b/d    " + ibpBlanks(12) + "0.00" + ibpBlanks(33) + ibpBlanks(11)
                             + "0.00"));
    // The 11 characters of the label and 78 blanks make 89, the same width as the carried line:
    // the figure's place is kept but left blank.
    EXPECT_TRUE(all.contains(QStringLiteral("Grand Total") + ibpBlanks(15 + 15 + 32 + 16)));
}

TEST_F(InvBooksPrint, ASalesVoucherOfThreeItemsPrintsThreeItemLinesAndItsGoldenFile)
{
    row(ibpRegisterHead);
    row({"05-04-2007", "12", "Mohan Stores", "Shirt", "1.24", "Pcs", "100.00", "123.60"}, {{4, 1.236}, {7, 123.6}});
    row({"", "", "", "Cap", "1.24", "Pcs", "50.00", "61.80"}, {{4, 1.236}, {7, 61.8}});
    row({"", "", "", "Belt", "2.00", "Pcs", "40.00", "80.00"}, {{4, 2}, {7, 80}});
    row({"", "", "", "", "4.47", "", "", "265.40"});
    // Set after the rows are built but before the print, which is when the setting is read. The
    // shown cells keep two decimals while the totals use three.
    company->ConfigInventory()->setQtyDecimalPlace(3);
    print(clsInvBooksPrint::Register, ibpOptions(QStringLiteral("SALES REGISTER")), grid.Rows() - 1);
    expectGolden("invbooks_sales_register.txt");
    // Only the first item row has a date, so the bold date may appear once although three items
    // are printed.
    EXPECT_EQ(bytes().count("\x1bG05-04-2007"), 1);
    EXPECT_TRUE(bytes().contains("Cap"));
    EXPECT_TRUE(bytes().contains("Belt"));
    // The exact quantities at the company's decimals: 4.472, not the shown 4.48.
    EXPECT_TRUE(bytes().contains("4.472"));
}

// ---- the frame -------------------------------------------------------------------------------

TEST_F(InvBooksPrint, TheFrameStartsWithTheResetOrTheCentredNameAndEndsWithAFormFeed)
{
    row(ibpRegisterHead);
    row({"05-04-2007", "12", "Mohan Stores", "Shirt", "1.00", "Pcs", "100.00", "100.00"}, {{4, 1}, {7, 100}});
    BookPrintOptions options = ibpOptions(QString());
    options.PrintCompanyName = false;
    options.PrintAddress = false;
    options.PrintDateRange = false;
    options.PrintPageNumber = false;
    print(clsInvBooksPrint::Register, options);
    QStringList all = lines();
    EXPECT_EQ(all.value(0), QStringLiteral("\x1b@"));
    // The counter stood at 1: the rule follows at once.
    EXPECT_TRUE(all.value(1).startsWith(QStringLiteral("\x1bM-----")));
    // The text ends with a line break after the form feed. Splitting it gives the form feed as the
    // last but one entry and an empty text as the last.
    EXPECT_EQ(all.value(all.size() - 2), QStringLiteral("\x0c"));
    EXPECT_EQ(all.last(), QString());

    options.PrintCompanyName = true;
    print(clsInvBooksPrint::Register, options);
    all = lines();
    // The double-width line has room for 40 characters: the 13 of the name leave 27 blanks, 14
    // before and 13 after. The zero that ends double width is added as a QChar, because inside a
    // literal it would end the string.
    EXPECT_EQ(all.value(0), QStringLiteral("\x1b@\x1bW\x01") + ibpBlanks(14) + "Shree Traders" + ibpBlanks(13)
                                + "\x1bW" + QChar(0));
    EXPECT_EQ(all.value(1), QString());
}

TEST_F(InvBooksPrint, APageLengthNotAboveTheReserveRefusesThePrintAndKeepsTheEarlierFile)
{
    row(ibpRegisterHead);
    row({"05-04-2007", "12", "Mohan Stores", "Shirt", "1.00", "Pcs", "100.00", "100.00"}, {{4, 1}, {7, 100}});
    print(clsInvBooksPrint::Register, ibpOptions(QStringLiteral("SALES REGISTER")));
    // Keeps the bytes of a good print. If they are unchanged after the refused ones, the page
    // length was checked before the file was touched.
    const QByteArray earlier = bytes();
    for (int length : {4, 0}) {
        company->ConfigGenral()->setLinePerPage(length);
        for (auto kind : {clsInvBooksPrint::DayBook, clsInvBooksPrint::Register, clsInvBooksPrint::Ledger,
                          clsInvBooksPrint::MCRegister, clsInvBooksPrint::StockTransfer})
            EXPECT_THROW(print(kind, ibpOptions(QStringLiteral("X"))), dvError) << length << " " << kind;
    }
    EXPECT_EQ(bytes(), earlier);
}

TEST_F(InvBooksPrint, AFileThatCannotBeMadeStopsThePrint)
{
    row(ibpRegisterHead);
    row({"05-04-2007", "12", "Mohan Stores", "Shirt", "1.00", "Pcs", "100.00", "100.00"}, {{4, 1}, {7, 100}});
    // A folder with the name of the output file stands in its place, so the file cannot be opened
    // for writing.
    ASSERT_TRUE(QDir().mkpath(programFile(QStringLiteral("InvBook.tmp"))));
    EXPECT_THROW(print(clsInvBooksPrint::Register, ibpOptions(QStringLiteral("SALES REGISTER"))), dvError);
}

// ---- the stock ledger ----------------------------------------------------------------------

TEST_F(InvBooksPrint, StockLedgerWithBalanceMonthlyBreaksAndNarrationsMatchesItsGoldenFile)
{
    row(ibpLedgerHead);
    const QString narration(60, QLatin1Char('n'));
    for (int i = 1; i <= 14; ++i) {
        const QString d = QStringLiteral("%1-05-2007").arg(i, 2, 10, QLatin1Char('0'));
        // The balance cell falls from 9.00 on the first row to -4.00 on the fourteenth, in step
        // with the opening 10 and one piece out per row. Odd rows have a short note and only row 3
        // has the long narration, whose 60 characters need two lines of 46.
        QStringList cells{d, "Sale", QString::number(i), "Mohan Stores", "", "", "", "1.00", QString::number(10 - i) + ".00",
                          "9", "1", i % 2 ? "short note" : "", i == 3 ? narration : "", ""};
        row(cells, {{7, 1}});
    }
    company->ConfigGenral()->setLinePerPage(20);
    opening = 10;
    // The range in the heading starts from this date: with monthly breaks it reads 01-05-2007 to
    // 31-05-2007, not the year's range given by the source.
    firstRowDate = QDate(2007, 5, 1);
    BookPrintOptions options = ibpOptions(QStringLiteral("STOCK LEDGER"), QStringLiteral("Item Name :Shirt"));
    options.OptionValue1 = true;
    options.OptionValue2 = true;
    options.OptionValue3 = true;
    options.OptionValue4 = true;
    options.OptionCVal1 = QStringLiteral("Monthly");
    print(clsInvBooksPrint::Ledger, options);
    expectGolden("invbooks_stock_ledger.txt");
    EXPECT_TRUE(bytes().contains("\x1bGSTOCK LEDGER : Item Name :Shirt ( From 01-05-2007 to 31-05-2007 )\x1bH"));
    EXPECT_TRUE(bytes().contains("Closing Balance"));
    EXPECT_TRUE(bytes().startsWith("\x1b@\x1bW\x01"));
    // Condensed with the balance: the closing rule and pitch.
    EXPECT_TRUE(bytes().contains(QByteArray(105 - 39, ' ') + QByteArray(39, '=') + "\x12"));
}

TEST_F(InvBooksPrint, LedgerNarrationsOfUpToThreeLinesAreWrittenLongerOnesNot)
{
    const struct
    {
        int length;
        int lines;
    } cases[] = {{1, 1}, {46, 1}, {47, 2}, {92, 2}, {138, 3}, {139, 0}};
    // A line takes 46 characters: 46 fit on one, 47 need two and 138 fill three. With 139 a fourth
    // would be needed, and then no line of the narration is written.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        // The new grid starts numbering its rows from the beginning, so the old numbers must go
        // too, or they would be found again under the same keys.
        grid = clsPrintRowTable();
        amounts.clear();
        row(ibpLedgerHead);
        row({"01-05-2007", "Sale", "1", "Cash", "", "", "", "1.00", "", "", "", "", QString(c.length, 'x'), ""}, {{7, 1}});
        BookPrintOptions options = ibpOptions(QStringLiteral("STOCK LEDGER"));
        // This option alone brings the narration of column 12 into the print; the other option
        // values stay as they are by default.
        options.OptionValue3 = true;
        print(clsInvBooksPrint::Ledger, options);
        const QStringList all = lines();
        int written = 0;
        for (const QString& line : all)
            if (line.startsWith(ibpBlanks(10) + QStringLiteral("\x1b" "4"))) {
                ++written;
                // At most 10 blanks, the 2-character code, 7 for the label or its blanks, 46 of
                // text and the 2-character closing code.
                EXPECT_LE(line.size(), 10 + 2 + 7 + 46 + 2);
            }
        EXPECT_EQ(written, c.lines);
        // The first line has the label and further lines have 7 blanks in its place, so the text
        // stays aligned.
        if (c.lines > 0)
            EXPECT_TRUE(bytes().contains("\x1b" "4Narr : x"));
        if (c.lines > 1)
            EXPECT_TRUE(bytes().contains("\x1b" "4       x"));
    }
}

TEST_F(InvBooksPrint, LedgerOpeningAndClosingStandInTheirCells)
{
    const struct
    {
        double opening;
        double in;
        double out;
        QString openingLine;
        QString closingLine;  // empty: none written
    } cases[] = {
        {5, 0, 2, ibpBlanks(29) + "\x1bGOpening Balance" + ibpBlanks(21) + ibpBlanks(8) + "5.00\x1bH",
         "\x1bG" + ibpBlanks(43) + "Closing Balance" + ibpBlanks(7) + ibpBlanks(8) + "3.00\x1bH"},
        {0, 0, 2, ibpBlanks(29) + "\x1bGOpening Balance" + ibpBlanks(21) + ibpBlanks(13) + ibpBlanks(8) + "0.00\x1bH",
         "\x1bG" + ibpBlanks(43) + "Closing Balance" + ibpBlanks(20) + ibpBlanks(7) + "-2.00\x1bH"},
        {-4, 6, 2, ibpBlanks(29) + "\x1bGOpening Balance" + ibpBlanks(21) + ibpBlanks(13) + ibpBlanks(8) + "4.00\x1bH",
         ""},
    };
    // The closing is opening + in - out: 5 - 2 = 3, 0 - 2 = -2 and -4 + 6 - 2 = 0, and at 0 no
    // closing line is written. The 13 extra blanks are one column of 12 and its separator, so they
    // move a figure from the first quantity column to the second. An opening of 0 or less stands
    // in the second column, -4 without its sign; the closing -2.00 keeps its sign.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.opening);
        grid = clsPrintRowTable();
        amounts.clear();
        row(ibpLedgerHead);
        row({"01-05-2007", "Sale", "1", "Cash", "", "", c.in ? "6.00" : "", "2.00"}, {{6, c.in}, {7, c.out}});
        opening = c.opening;
        print(clsInvBooksPrint::Ledger, ibpOptions(QStringLiteral("STOCK LEDGER")));
        const QStringList all = lines();
        EXPECT_TRUE(all.contains(c.openingLine)) << all.join('\n').toStdString();
        if (c.closingLine.isEmpty())
            EXPECT_FALSE(bytes().contains("Closing Balance"));
        else
            EXPECT_TRUE(all.contains(c.closingLine)) << all.join('\n').toStdString();
    }
}

TEST_F(InvBooksPrint, ALedgerWithEveryRowHiddenClosesOnItsHeadingsWidth)
{
    row(ibpLedgerHead);
    // The only data row is hidden, so the table has no printed rows and its 2.00 must not count as
    // going out.
    row({"01-05-2007", "Sale", "1", "Cash", "", "", "", "2.00"}, {{7, 2}}, true);
    opening = 3;
    print(clsInvBooksPrint::Ledger, ibpOptions(QStringLiteral("STOCK LEDGER")));
    const QStringList all = lines();
    EXPECT_FALSE(bytes().contains("Cash"));
    EXPECT_TRUE(all.contains(QString(90, '-')));
    // The opening 3 is the whole of the first total and the second is 0.00. The line adds up to 47
    // + 11 + 7 + 12 + 1 + 12 = 90, as wide as the rule.
    EXPECT_TRUE(all.contains(ibpBlanks(47) + "Grand Total" + ibpBlanks(7) + ibpBlanks(8) + "3.00" + ibpBlanks(1)
                             + ibpBlanks(8) + "0.00"));
    EXPECT_TRUE(all.contains(ibpBlanks(65) + QString(25, '=') + "\x1bP"));
}

TEST_F(InvBooksPrint, LedgerFurtherPagesNameTheCompanyPageAndCentreAsAsked)
{
    const QString name = QStringLiteral("Shree Traders");
    const QString centre = QStringLiteral("Material Center : Godown");
    const QString page = QStringLiteral("Page : 2  ");
    // The expected lines are those between the end of page 1 and the title of page 2. The 13
    // characters of the name and 57 blanks bring the page number to column 70, where it also
    // stands without a name. With name, centre and page number all asked for, the centre moves to
    // a line of its own; with none of them there is no line at all.
    const struct
    {
        bool pages;
        bool company;
        bool within;
        QStringList lines;
    } cases[] = {
        {true, true, false, {name + ibpBlanks(57) + page}},
        {true, true, true, {name + ibpBlanks(57) + page, centre}},
        {true, false, false, {ibpBlanks(70) + page}},
        {true, false, true, {centre + ibpBlanks(50) + page}},
        {false, true, false, {name + ibpBlanks(57)}},
        {false, true, true, {name + ibpBlanks(37) + centre}},
        {false, false, false, {}},
        {false, false, true, {centre + ibpBlanks(50)}},
    };
    // Twelve rows on pages of twelve lines cannot fit on one page together with the headings, so a
    // second page is sure to come.
    company->ConfigGenral()->setLinePerPage(12);
    row(ibpLedgerHead);
    for (int i = 1; i <= 12; ++i)
        row({"01-05-2007", "Sale", QString::number(i), "Cash", "", "", "", "1.00"}, {{7, 1}});
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(c.pages).arg(c.company).arg(c.within).toStdString());
        withinCentre = c.within;
        BookPrintOptions options = ibpOptions(QStringLiteral("MATERIAL CENTER LEDGER"));
        options.PrintPageNumber = c.pages;
        options.PrintCompanyName = c.company;
        options.PrintDateRange = false;
        print(clsInvBooksPrint::Ledger, options);
        const QStringList all = lines();
        // The continuation is numbered whether or not the pages are.
        const int contd = int(all.indexOf(QStringLiteral("\x1bP") + QStringLiteral("contd. on page 2 ...").rightJustified(80) + "\x0c"));
        ASSERT_GE(contd, 0);
        // The title is also on the first page, so the search starts at the continuation line to
        // find that of page 2.
        const int title = int(all.indexOf(QStringLiteral("\x1bGMATERIAL CENTER LEDGER\x1bH"), contd));
        ASSERT_GT(title, contd);
        EXPECT_EQ(all.mid(contd + 1, title - contd - 1), c.lines);
    }
}

TEST_F(InvBooksPrint, TheLedgerHeadingIsWrittenAlsoWhileOtherCompaniesAreChosen)
{
    row(ibpLedgerHead);
    row({"01-05-2007", "Sale", "1", "Cash", "", "", "", "2.00"}, {{7, 2}});
    hub().SelectedCompanies() = QStringList{QStringLiteral("1"), QStringLiteral("2")};
    print(clsInvBooksPrint::Ledger, ibpOptions(QStringLiteral("STOCK LEDGER")));
    // The selection lives in the hub and not in the fixture, so it is cleared right after the
    // print. Done before the checks, it is also cleared when an assertion ends the test early.
    hub().SelectedCompanies().clear();
    const QStringList all = lines();
    const int head = int(all.indexOf(QRegularExpression(QStringLiteral("^ +Date +Type +Vch/BillNo Particulars.*Qty. Out$"))));
    ASSERT_GT(head, 0);
    // The rule above the headings carries the pitch code and the one below does not, so the two
    // are compared separately.
    EXPECT_EQ(all.value(head - 1), QStringLiteral("\x1bM") + QString(90, '-'));
    EXPECT_EQ(all.value(head + 1), QString(90, '-'));
}

// ---- the material-centre and stock-transfer registers ----------------------------------------

TEST_F(InvBooksPrint, MaterialCenterRegisterBreaksAtFiftySixAndCarriesItsTotals)
{
    row(ibpMCHead);
    for (int v = 1; v <= 12; ++v) {
        // The first row of each voucher has its quantity in column 8, Qty Out, and the two further
        // items have theirs in column 7, Qty In. Both totals are thus tested with different
        // figures.
        row({"01-04-2007", "Sale", QString::number(v), "Mohan Stores", "Shirt", "M", "Red", "", "1.236", "Pcs", "10.00",
             "12.36"},
            {{8, 1.236}, {11, 12.36}});
        row({"", "", "", "", "Cap", "", "", "1.236", "", "Pcs", "5.00", "6.18"}, {{7, 1.236}, {11, 6.18}});
        row({"", "", "", "", "Belt", "", "", "2.000", "", "Pcs", "5.00", "10.00"}, {{7, 2}, {11, 10}});
    }
    row({"", "", "", "", "", "", "", "39.672", "14.832", "", "", "341.28"});
    company->ConfigGenral()->setLinePerPage(60);
    company->ConfigInventory()->setQtyDecimalPlace(3);
    print(clsInvBooksPrint::MCRegister, ibpOptions(QStringLiteral("MATERIAL CENTER REGISTER"),
                                                   QStringLiteral("Material Center :Godown")),
          grid.Rows() - 1);
    expectGolden("invbooks_mc_register.txt");
    const QStringList all = lines();
    // Three item lines for each bold voucher line.
    EXPECT_EQ(bytes().count("\x1bG01-04-2007"), 12);
    EXPECT_EQ(bytes().count("   Cap "), 12);
    QString carried, brought;
    for (const QString& line : all) {
        // Keeps the last line of each kind, so with several page breaks the two texts compared
        // belong to the same break. Dropping the 9-character label and the repeated blanks leaves
        // just the figures.
        if (line.startsWith(QStringLiteral("Total c/o")))
            carried = line.mid(9).simplified();
        if (line.startsWith(QStringLiteral("Total b/d")))
            brought = line.mid(9).simplified();
    }
    // Without this check two missing lines would pass as equal empty texts.
    EXPECT_FALSE(carried.isEmpty());
    EXPECT_EQ(carried, brought);
    EXPECT_TRUE(all.contains(QStringLiteral("contd. on page 2 ...").rightJustified(86) + "\x1bP\x0c"));
    // Twelve rows of 1.236 out: 14.832 exactly.
    EXPECT_TRUE(bytes().contains("14.832"));
}

TEST_F(InvBooksPrint, StockTransferRegisterRulesAndOpeningLine)
{
    row(ibpTransferHead);
    for (int v = 1; v <= 30; ++v) {
        // Each voucher has two rows of 1.236, shown as 1.24. The 30 vouchers give the sixty rows
        // of the total below.
        row({"01-04-2007", QString::number(v), "Main", "Godown", "Shirt", "1.24", "Pcs"}, {{5, 1.236}});
        row({"", "", "", "", "Cap", "1.24", "Pcs"}, {{5, 1.236}});
    }
    company->ConfigGenral()->setLinePerPage(40);
    company->ConfigInventory()->setQtyDecimalPlace(3);
    print(clsInvBooksPrint::StockTransfer, ibpOptions(QStringLiteral("STOCK TRANSFER REGISTER")));
    expectGolden("invbooks_stock_transfer.txt");
    const QStringList p = pages();
    ASSERT_GE(p.size(), 3);
    EXPECT_TRUE(p[0].contains(QStringLiteral("\x1bM") + QString(96, '-') + "\r\n"));
    // The rule is 96 wide on the first page and 95 on the second. A rule of 96 also contains one
    // of 95, so the longer one has to be ruled out separately.
    EXPECT_FALSE(p[1].contains(QString(96, '-')));
    EXPECT_TRUE(p[1].contains(QString(95, '-')));
    EXPECT_TRUE(lines().contains(ibpBlanks(50) + QString(46, '=') + "\x1bP"));
    // The fixture's opening stays at 0 and is still written, with the three decimals set above.
    // Apart from the bold codes this line and the grand total are both 80 characters long, so
    // their figures end in the same column.
    EXPECT_TRUE(lines().contains(ibpBlanks(53) + "\x1bGOpening Balance" + ibpBlanks(5) + ibpBlanks(2) + "0.000\x1bH"));
    // Sixty rows of 1.236: 74.160 exactly, not sixty of the shown 1.24.
    EXPECT_TRUE(lines().contains(ibpBlanks(52) + "Grand Total" + ibpBlanks(7) + ibpBlanks(4) + "74.160"));
}

} // namespace
