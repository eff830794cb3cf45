/*
 * Prints outstanding reports from rows filled in by hand and checks the text file that comes out,
 * line by line or against golden files. A test sets the report kind and options, adds rows, calls
 * print() and reads Out.tmp back through lines(). Cells and amounts travel apart: the cell texts
 * are what a row shows, while the sums come from the numbers map that print() hands over as a
 * callback. Page length and company name come from the company settings, so SetUp() has to run
 * before a print.
 */
#include "BooksFixture.h"

#include "IPrintRows.h"
#include "TestEnvironment.h"
#include "clsConfigFeature.h"
#include "clsOutstandingPrint.h"
#include "clsPrintFile.h"
#include "clsReportPrintFile.h"
#include "dvError.h"

#include <QDir>
#include <QFile>

namespace {

// A golden file that can't be opened yields a text no print produces, so the comparison fails and
// says why; empty bytes would match a print that wrote nothing.
QByteArray osPrintGolden(const char* name)
{
    QFile file(QDir(testSourceFolder(QStringLiteral("reports/golden"))).filePath(QString::fromLatin1(name)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("missing golden file");
}

const QString kOsEsc = QString(QChar(27));

// The outstanding print layouts over rows as the outstanding window shows them, on the books
// company (a new company's 67 lines a page). The amounts the layouts add come from the row
// model: here the numbers given beside the rows.
class OsPrint : public BooksTest
{
protected:
    void SetUp() override
    {
        BooksTest::SetUp();
        // The page break test counts from this 67: less a reserve of 4 it leaves 63 lines for kind
        // 1, less a reserve of 1 it leaves 66 for kind 4.
        company->ConfigGenral()->setLinePerPage(67);
        company->setName1(QStringLiteral("Shree Traders"));
        options.ReportTitle = QStringLiteral("A M O U N T  R E C E I V A B L E");
        options.PrintCompanyName = true;
        options.PrintPageNumber = true;
        options.PrintDateRange = true;
        options.PageNumberingFrom = 1;
        report.FormType = 1;
        report.StartingDate = QDate(2007, 4, 1);
        report.EndingDate = QDate(2008, 3, 31);
    }
    // Amounts are keyed by the column they belong to and filed under the number AddRow gives the
    // row. The heading takes row 0, so the first account is row 1.
    int addRow(const QStringList& cells, std::map<int, double> amounts = {})
    {
        const int row = rows.AddRow(cells);
        numbers[row] = std::move(amounts);
        return row;
    }
    // Builds the printer afresh on each call, so rows, selection or settings changed between two
    // calls count in the second. The callback answers 0 for a row or column without a stored
    // amount: such a row prints its text and adds nothing.
    void print()
    {
        clsOutstandingPrint p(
            rows,
            [this](int row, int column) {
                const auto it = numbers.find(row);
                if (it == numbers.end())
                    return 0.0;
                const auto at = it->second.find(column);
                return at == it->second.end() ? 0.0 : at->second;
            },
            options, report);
        p.Print();
    }
    QByteArray printed() const { return fileBytes(programFile(QStringLiteral("Out.tmp"))); }
    // Splitting after the closing CR LF leaves an empty last element. It is dropped, so that
    // l.last() and l.size() - 2 count from the last real line.
    QStringList lines() const
    {
        QStringList out = clsPrintFile::Decode(printed()).split(QStringLiteral("\r\n"));
        if (!out.isEmpty() && out.last().isEmpty())
            out.removeLast();
        return out;
    }
    // Receivable rows "Party 001" ... with amounts of 1 to n rupees.
    void osPrintParties(int count)
    {
        addRow({"Account", "Company", "Balance", ""});
        // The amounts add up to n(n + 1) / 2, which gives the grand total expected below: 7,260
        // for 120 rows. Three digits keep one name from being the start of another, as "Party 1"
        // would be of "Party 10".
        for (int i = 1; i <= count; ++i)
            addRow({QStringLiteral("Party %1").arg(i, 3, 10, QLatin1Char('0')), "",
                    QStringLiteral("%1.00").arg(i), QString::number(7000 + i)},
                   {{2, double(i)}});
    }
    // Looks at the line both as it is and trimmed, so an indented "Grand Total" is found by its
    // bare text. A start that has leading blanks itself can match the untrimmed line only. Gives
    // -1 when no line from the given index on matches.
    static int osPrintIndexOf(const QStringList& lines, const QString& start, int from = 0)
    {
        for (int i = from; i < lines.size(); ++i)
            if (lines[i].startsWith(start) || lines[i].trimmed().startsWith(start))
                return i;
        return -1;
    }

    PrintOptions options;
    clsOutstandingPrint::Report report;
    clsPrintRowTable rows;
    std::map<int, std::map<int, double>> numbers;
};

TEST_F(OsPrint, ReceivableOfOneCompanyMatchesItsGoldenFile)
{
    addRow({"Account", "Company", "Balance", ""});
    addRow({"Ram Lal", "", "1,500.00", "6001"}, {{2, 1500}});
    addRow({"Raja | Sons", "", "-250.50", "7001"}, {{2, -250.5}});
    print();
    EXPECT_EQ(printed(), osPrintGolden("outstanding_receivable.txt"));
    const QStringList l = lines();
    ASSERT_GE(l.size(), 6);
    // The text is 32 characters, with 24 blanks on each side: 80 printed columns. The control
    // codes around it are 2 + 3 + 3 + 2 = 10 characters that take no room on paper, which makes 90
    // in the string.
    const QString title = QString(24, ' ') + kOsEsc + "G" + kOsEsc + "-1" +
                          "A M O U N T  R E C E I V A B L E" + kOsEsc + "-0" + kOsEsc + "H" +
                          QString(24, ' ');
    EXPECT_EQ(title.size(), 90);
    EXPECT_EQ(l[2], title);
    EXPECT_EQ(l[4], QString(70, ' ') + "Page : 1  ");
    EXPECT_EQ(l[l.size() - 3], QString(44, ' ') + "Grand Total" + QString(5 + 12, ' ') + "1,249.50");
    EXPECT_EQ(l[l.size() - 2], QString(60, ' ') + QString(20, '='));
    EXPECT_EQ(l.last(), QString(QChar(12)));
}

TEST_F(OsPrint, WithoutNameAndAddressTheFirstLineHoldsOnlyThePrinterReset)
{
    options.PrintCompanyName = false;
    options.PrintAddress = false;
    osPrintParties(1);
    print();
    const QStringList l = lines();
    ASSERT_GE(l.size(), 2);
    EXPECT_EQ(l[0], kOsEsc + "@");
    // The title follows at once: no empty line after the reset.
    EXPECT_TRUE(l[1].contains("R E C E I V A B L E"));
}

// A page ends before the first row that finds the page length less the layout's reserve
// counted: the header (name 2, empty line 1), the title block (3) and the column head (4 or 4
// with the code line) take 10 lines of the first page.
TEST_F(OsPrint, PagesBreakAtThePageLengthLessTheLayoutsReserve)
{
    struct Case
    {
        int kind;
        int rowsOnFirstPage;
    };
    // Ten lines of heading come off the room left: 63 - 10 = 53 rows for kind 1 and 66 - 10 = 56
    // for kind 4. With 120 rows either layout has to go on to a second page.
    for (const Case& c : {Case{1, 63 - 10}, Case{4, 66 - 10}}) {
        SCOPED_TRACE(c.kind);
        // Both rounds share the fixture; rows or amounts left from the first would be printed and
        // counted in the second.
        rows = clsPrintRowTable();
        numbers.clear();
        report.FormType = c.kind;
        if (c.kind == 1)
            osPrintParties(120);
        else {
            addRow({"Account", "Credit Limit", "Balance(Dr)", "Balance(Cr)", "Variance(%)", "", ""});
            for (int i = 1; i <= 120; ++i)
                addRow({QStringLiteral("Party %1").arg(i, 3, 10, QLatin1Char('0')), "1,000.00", "500.00", "",
                        "-50.00", "1", ""});
        }
        print();
        const QStringList l = lines();
        const int contd = osPrintIndexOf(l, "contd. on page 2 ...");
        ASSERT_GT(contd, 0);
        int partyLines = 0;
        for (int i = 0; i < contd; ++i)
            partyLines += l[i].startsWith("Party ") ? 1 : 0;
        EXPECT_EQ(partyLines, c.rowsOnFirstPage);
        EXPECT_TRUE(l[contd].endsWith(QChar(12)));
    }
}

// Walks through the pages by their pairs of carried and brought forward totals. The carry runs on
// from page to page: after the 53 rows of the first page it is 53 x 54 / 2 = 1,431.00.
TEST_F(OsPrint, ReceivableCarriesOverWhatItBringsForward)
{
    osPrintParties(120);
    print();
    const QStringList l = lines();
    int from = 0;
    int pairs = 0;
    double before = 0;
    for (;;) {
        const int co = osPrintIndexOf(l, "Total c/o", from);
        if (co < 0)
            break;
        const int bd = osPrintIndexOf(l, "Total b/d", co);
        ASSERT_GT(bd, co);
        const QString carried = l[co].mid(60).trimmed();
        EXPECT_EQ(carried, l[bd].mid(60).trimmed());
        // The sum of the amounts of every row printed before the next page.
        double sum = 0;
        for (int i = 0; i < co; ++i)
            if (l[i].startsWith("Party "))
                sum += l[i].mid(50).trimmed().toDouble();
        EXPECT_EQ(carried, clsReportPrintFile::Amount(sum));
        EXPECT_GT(sum, before);
        before = sum;
        from = bd + 1;
        ++pairs;
    }
    EXPECT_EQ(pairs, 2);
    EXPECT_EQ(l[osPrintIndexOf(l, "Grand Total")].mid(60).trimmed(), "7,260.00");
}

TEST_F(OsPrint, MultiSelectionWithNothingSelectedTotalsNothing)
{
    osPrintParties(3);
    rows.setMultiSelect(true);
    print();
    const QStringList l = lines();
    EXPECT_EQ(osPrintIndexOf(l, "Party "), -1);
    EXPECT_EQ(l[osPrintIndexOf(l, "Grand Total")].mid(60).trimmed(), "0.00");
    // One selected row is the only one printed and counted.
    rows.setSelected(2, true);
    print();
    const QStringList again = lines();
    EXPECT_NE(osPrintIndexOf(again, "Party 002"), -1);
    EXPECT_EQ(osPrintIndexOf(again, "Party 001"), -1);
    EXPECT_EQ(again[osPrintIndexOf(again, "Grand Total")].mid(60).trimmed(), "2.00");
}

TEST_F(OsPrint, ThreeCompaniesOfOneAccountPrintOneAccountLineAndThePartyBalanceOnTheThird)
{
    report.OverCompanies = true;
    report.PartyBalance = true;
    addRow({"Account", "Company", "Balance", ""});
    // An account named as the heading keeps its account line.
    addRow({"Account", "ONE", "100.00", "1"}, {{2, 100}});
    addRow({"Ram Lal", "ONE", "1,000.00", "6001"}, {{2, 1000}});
    addRow({"Ram Lal", "THREE LONG COMPANY NAME", "2,000.00", "6001"}, {{2, 2000}});
    addRow({"Ram Lal", "TWO", "500.00", "6001"}, {{2, 500}});
    print();
    const QStringList l = lines();
    const int account = osPrintIndexOf(l, "Account    ", osPrintIndexOf(l, "Account Name   /Company") + 2);
    ASSERT_GT(account, 0);
    EXPECT_EQ(l[account], QStringLiteral("Account").leftJustified(45));
    EXPECT_EQ(l[account + 1].mid(15, 15), "ONE            ");
    const int ram = osPrintIndexOf(l, "Ram Lal");
    ASSERT_GT(ram, account);
    EXPECT_EQ(l[ram], QStringLiteral("Ram Lal").leftJustified(45));
    EXPECT_EQ(l[ram + 1], QString(15, ' ') + "ONE            " + QString(12, ' ') + "1,000.00");
    // Cut to 15 characters.
    EXPECT_EQ(l[ram + 2], QString(15, ' ') + "THREE LONG COMP" + QString(12, ' ') + "2,000.00");
    // The third line ends its own amount at column 50, like the two above, and the party's balance
    // at column 80: 1,000 + 2,000 + 500.
    EXPECT_EQ(l[ram + 3], QString(15, ' ') + "TWO            " + QString(14, ' ') + "500.00" +
                              QString(22, ' ') + "3,500.00");
    EXPECT_EQ(l.filter("Ram Lal").size(), 1);
    EXPECT_EQ(l[osPrintIndexOf(l, "Grand Total")].mid(60).trimmed(), "3,600.00");
}

TEST_F(OsPrint, CreditLimitHeadingOverflowsItsRulesByOne)
{
    report.FormType = 4;
    options.ReportTitle = QStringLiteral("CHECK CREDIT LIMIT");
    addRow({"Account", "Credit Limit", "Balance(Dr)", "Balance(Cr)", "Variance(%)", "", ""});
    addRow({"Ram Lal", "10,000.00", "12,000.00", "", "20.00", "6001", ""});
    addRow({"Shyam Traders", "5,000.00", "", "1,000.00", "", "6005", ""});
    print();
    const QStringList l = lines();
    const int head = osPrintIndexOf(l, "Account    ");
    ASSERT_GT(head, 1);
    // ESC M sets 12 characters an inch and ESC P goes back to 10, so the 96 columns between them
    // are as wide as 80 normal ones: 8 inches.
    EXPECT_EQ(l[head - 2], kOsEsc + "M");
    EXPECT_EQ(l[head - 1], QString(96, '-'));
    EXPECT_EQ(l[head].size(), 97);
    EXPECT_EQ(l[head + 1], QString(96, '-'));
    // 41 + 15 + 15 + 15 + 10 columns make 96. The missing debit balance and variance still take
    // their 15 and 10 blanks, which keeps the credit amount in its own column.
    EXPECT_EQ(l[head + 3], QStringLiteral("Shyam Traders").leftJustified(41) + "       5,000.00" +
                               QString(15, ' ') + "       1,000.00" + QString(10, ' '));
    EXPECT_EQ(l[head + 4], QString(96, '-') + kOsEsc + "P");
}

TEST_F(OsPrint, AgeingMatchesItsGoldenFileWithTheTotalsRowOnceInBold)
{
    report.FormType = 5;
    options.ReportTitle = QStringLiteral("AGEING ANALYSIS (RECEIVABLE)");
    addRow({"Account", "Panding", "0 - 30", "31 - 60", "61 - 90", "91 - 180", " > 180", ""});
    addRow({"Ram Lal", "1,500.00", "500.00", "", "1,000.00", "", "", "6001"});
    addRow({"Raja Sons", "200.00", "", "", "", "", "200.00", "7001"});
    // The totals come in as a row like the others, without amounts for the callback. The layout
    // must print this row and add no total line of its own, hence the count of one below.
    addRow({"Total", "1,700.00", "500.00", "", "1,000.00", "", "200.00", ""});
    print();
    EXPECT_EQ(printed(), osPrintGolden("outstanding_ageing.txt"));
    const QStringList l = lines();
    EXPECT_EQ(l.filter("1,700.00").size(), 1);
    const QStringList bold = l.filter(kOsEsc + "G");
    EXPECT_EQ(bold.filter("1,700.00").size(), 1);
}

TEST_F(OsPrint, BillToBillOfOnePartyMatchesItsGoldenFileWithItsBalances)
{
    report.FormType = 3;
    report.AccountCode = kParty;
    report.Flag = QStringLiteral("ALL");
    options.ReportTitle = QStringLiteral("BILL TO BILL DETAIL");
    options.SubTitle = QStringLiteral("Ram Lal");
    db().execute("INSERT INTO Trans21 (MasterCode, MasterType, S1, S2, D1) VALUES (?, 2, '2007', 'OPBAL', ?)",
                 {kParty, 123456.0});
    QStringList heading(17);
    heading[1] = "Ref No";
    addRow(heading);
    QStringList bill(17), receipt(17), totals(17);
    bill[1] = "15";
    bill[2] = "25-03-2007";
    bill[3] = "10,000.00 Dr";
    bill[4] = "01-04-2007";
    bill[5] = "11-04-2007";
    bill[6] = "4,000.00 Cr";
    bill[8] = "10";
    receipt[5] = "21-04-2007";
    receipt[6] = "5,000.00 Cr";
    receipt[7] = "1,000.00 Dr";
    receipt[8] = "20";
    receipt[14] = "300";
    totals[3] = "10,000.00 Dr";
    totals[6] = "9,000.00 Cr";
    totals[7] = "1,000.00 Dr";
    totals[8] = "15";
    totals[14] = "300";
    addRow(bill, {{3, -10000}, {6, 4000}});
    addRow(receipt, {{6, 5000}, {7, -1000}});
    addRow(totals);
    print();
    EXPECT_EQ(printed(), osPrintGolden("outstanding_bill_to_bill.txt"));
    const QStringList l = lines();
    // A credit opening is written without grouping, a debit one with it.
    EXPECT_NE(l.indexOf("Opening Balance       : " + QStringLiteral("123456.00 Cr").rightJustified(18)), -1);

    // Turning the sign of the stored opening makes it a debit. The rows stay as they are, so the
    // second print shows that the opening is read from the books.
    db().execute("UPDATE Trans21 SET D1 = ? WHERE MasterCode = ?", {-123456.0, kParty});
    print();
    EXPECT_NE(
        lines().indexOf("Opening Balance       : " + QStringLiteral("1,23,456.00 Dr").rightJustified(18)),
        -1);
}

TEST_F(OsPrint, PendingBillsOfAllPartiesStayWithinEightyColumnsWithoutPitchCodes)
{
    report.FormType = 3;
    report.Flag = QStringLiteral("PENDING");
    options.ReportTitle = QStringLiteral("BILL TO BILL DETAIL");
    QStringList heading(17);
    heading[0] = "Account";
    addRow(heading);
    for (int party = 1; party <= 2; ++party) {
        QStringList bill(17);
        bill[0] = QStringLiteral("Party %1").arg(party);
        bill[1] = QString::number(party);
        bill[2] = "25-03-2007";
        bill[3] = "1,000.00 Dr";
        bill[4] = "01-04-2007";
        bill[7] = "1,000.00 Dr";
        bill[14] = "30";
        bill[16] = QString::number(7000 + party);
        addRow(bill, {{3, -1000}, {7, -1000}});
    }
    QStringList totals(17);
    totals[3] = "2,000.00 Dr";
    totals[7] = "2,000.00 Dr";
    totals[14] = "30";
    addRow(totals);
    print();
    const QStringList l = lines();
    const int body = osPrintIndexOf(l, QString(80, '-'));
    ASSERT_GT(body, 0);
    for (int i = body; i < l.size(); ++i) {
        QString shown = l[i];
        // These codes take no room on paper and come out before the width is measured. The digits
        // 4 and 5 stand in a literal of their own because a hex escape takes in every hex digit
        // that follows: "\x1b4" would be one character code.
        for (const char* code : {"\x1bG", "\x1bH",
                                 "\x1b"
                                 "4",
                                 "\x1b"
                                 "5"})
            shown.remove(QString::fromLatin1(code));
        EXPECT_LE(shown.size(), 80) << shown.toStdString();
        EXPECT_FALSE(l[i].contains(kOsEsc + "M") || l[i].contains(kOsEsc + "P")) << i;
    }
    // Each party under its name, closed by its total; the grand balance right of "Due".
    EXPECT_EQ(l.filter("Party 1").size(), 1);
    EXPECT_EQ(l.filter("    Total           ").size(), 2);
    const QString grand = l[osPrintIndexOf(l, "Grand Total")];
    EXPECT_EQ(grand.mid(66).trimmed(), "2,000.00 Dr");
}

TEST_F(OsPrint, APageLengthNotAboveTheReserveIsRefusedAndKeepsTheOldFile)
{
    osPrintParties(3);
    print();
    const QByteArray before = printed();
    // Kind 1 keeps 4 lines back, which leaves none of 4 for rows; kind 4 keeps back 1 and still
    // has room. The refusal has to come before Out.tmp is written, or the last good print would be
    // lost.
    company->ConfigGenral()->setLinePerPage(4);
    EXPECT_FALSE(clsReportPrintFile::PageLengthFits(clsOutstandingPrint::Reserve(1)));
    EXPECT_TRUE(clsReportPrintFile::PageLengthFits(clsOutstandingPrint::Reserve(4)));
    EXPECT_THROW(print(), dvError);
    EXPECT_EQ(printed(), before);
}

} // namespace
