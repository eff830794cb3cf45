/*
 * Drives clsAccSummaryPrint with hand-filled rows and checks the text it prints. Each test fills a
 * grid table and a parallel list of row models, prints one form type through the fixture and reads
 * AccSumm.tmp back, either as decoded lines or as raw bytes for a golden comparison. The print
 * source points at the fixture's own table and model, so a test may empty and refill them between
 * prints, as long as both are changed together. The page length lives in the company's
 * configuration and must be set before the print it is meant for. Expected texts count columns
 * exactly, so a change of one blank in a layout shows up here.
 */
#include "support/PrintedPages.h"
#include "support/TestEnvironment.h"

#include "IPrintRows.h"
#include "clsAccSummaryPrint.h"
#include "clsCompany.h"
#include "clsConfigFeature.h"
#include "clsConstants.h"
#include "clsDataManager.h"
#include "clsReportPrintFile.h"
#include "clsReportRows.h"

#include <QDir>
#include <QFile>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// Expected lines are built from counted blanks, so a column's offset can be read from the number
// instead of from a long literal.
QString AccSumPrintBlanks(int n)
{
    return QString(n, QLatin1Char(' '));
}

// The golden print file; with DOVRANE_GOLDEN_OUT set, the printed bytes (when given) are also
// written there under the golden file's name, to be looked through and taken over.
QByteArray AccSumPrintGolden(const char* name, const QByteArray& printed = QByteArray())
{
    // Both conditions must hold before a copy is written. Of the golden tests here, the
    // transaction summary hands its printed bytes over; the daily and monthly ones do not, so the
    // variable has no effect on them.
    if (const QString out = qEnvironmentVariable("DOVRANE_GOLDEN_OUT"); !out.isEmpty() && !printed.isEmpty()) {
        QFile copy(QDir(out).filePath(QString::fromLatin1(name)));
        if (copy.open(QIODevice::WriteOnly))
            copy.write(printed);
    }
    // A file that cannot be opened yields a readable text instead of empty bytes. An empty result
    // would equal an empty print and let the comparison pass.
    QFile file(QDir(testSourceFolder(QStringLiteral("reports/golden"))).filePath(QString::fromLatin1(name)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("missing golden file");
}

// The summary layouts over rows as the summary window's grid shows them, with the row model's
// amounts behind them, for a company object of their own (name, page length).
class AccSumPrint : public DvTest
{
protected:
    // The base fixture comes first, then the company goes into the hub, since the print is handed
    // nothing but options and source. The name "Shree Traders" and the titles set here reappear
    // literally in the expected lines.
    void SetUp() override
    {
        DvTest::SetUp();
        company = std::make_shared<clsCompany>();
        company->setName1(QStringLiteral("Shree Traders"));
        company->ConfigGenral()->setLinePerPage(60);
        hub().setCompanyObject(company);
        options.ReportTitle = QStringLiteral("Ram Lal");
        options.SubTitle = QStringLiteral("DAILY SUMMARY");
        options.PrintCompanyName = true;
        options.PrintAddress = false;
        options.PrintPageNumber = true;
        options.PrintDateRange = true;
        options.PageNumberingFrom = 1;
        // The source keeps a pointer to the member table. Tests therefore assign a new table to
        // rows in place, which leaves this pointer valid.
        source.Rows = &rows;
        // Grid row 0 is the heading and has no model line, so row n answers with model[n - 1]: row
        // 2 gives model[1]. Rows out of range give nullptr. The model is looked up at each call,
        // so growing or clearing it between prints does no harm.
        source.Line = [this](int row) -> const clsReportRow* {
            return row >= 1 && row <= int(model.size()) ? &model[size_t(row - 1)] : nullptr;
        };
        source.StartingDate = QDate(2007, 4, 1);
        source.EndingDate = QDate(2008, 3, 31);
    }
    void TearDown() override
    {
        // The hub lets go of this test's company before the base fixture is taken down.
        hub().setCompanyObject(nullptr);
        DvTest::TearDown();
    }
    // A grid row and its model line with the amounts of the columns.
    void add(const QStringList& cells, const std::vector<std::pair<int, double>>& amounts = {},
             clsReportRow::Kind kind = clsReportRow::Entry, bool hidden = false)
    {
        // The model line and the grid row are appended as a pair. Adding to one side alone would
        // shift the row-to-model mapping, which is why headings, having no model line, go straight
        // to rows.AddRow before the first call of this. The amounts are keyed by grid column,
        // separate from the text in the cells.
        clsReportRow line(kind, 0, 0);
        for (const auto& [column, value] : amounts)
            line.setAmount(column, value);
        model.push_back(line);
        rows.AddRow(cells, hidden);
    }
    // A new print object is made for each call, so changes to options and source since the last
    // print are taken up. The number picks the layout: 2 is the daily summary, 3 the monthly, 4
    // the consolidated, 5 the transaction summary and 8 the debit and credit list with a net
    // balance.
    void print(int formType) { clsAccSummaryPrint(options, source).Print(formType); }
    QByteArray printed() const { return fileBytes(programFile(QStringLiteral("AccSumm.tmp"))); }
    QStringList lines() const
    {
        // Splitting at the line breaks leaves one more piece after the last break, and that piece
        // is dropped. A form feed is not a separator here: it stays as the last character of the
        // line that ends its page, which perPage and the continuation checks depend on.
        QStringList out = clsPrintFile::Decode(printed()).split(QStringLiteral("\r\n"));
        out.removeLast();
        return out;
    }
    // How many of the lines holding the mark each page of the print has.
    QList<int> perPage(const QString& mark) const
    {
        // Counting starts with page one and opens a new count after each form feed. Pages of 6 and
        // 10 marked lines, both ended by a form feed, give {6, 10, 0}, and dropping the last entry
        // leaves {6, 10}. The print must therefore end in a form feed, or its last page would be
        // lost from the result.
        QList<int> counts{0};
        for (const QString& line : lines()) {
            if (line.contains(mark))
                ++counts.last();
            if (line.endsWith(QChar(0x0c)))
                counts << 0;
        }
        counts.removeLast();
        return counts;
    }
    // The transaction summary's heading row: the name, the opening, 20 figure columns and the closing.
    QStringList transactionHeading()
    {
        // The cells get the indexes 0 for the name, 1 for the opening, 2 to 21 for the figures and
        // 22 for the closing. The list is returned as well as added, so a test that empties the
        // table can put the same heading back.
        QStringList heading{"Account Name", "Opening Bal."};
        for (int c = 2; c <= 21; ++c)
            heading << QStringLiteral("Col%1").arg(c);
        heading << "Closing Bal.";
        rows.AddRow(heading);
        return heading;
    }
    // Returns the first line with that start, or nullptr. The pointer leads into the list passed
    // in, so it must be fetched again once that list is assigned anew, and a temporary list must
    // not be passed.
    const QString* find(const QStringList& all, const QString& start) const
    {
        for (const QString& line : all)
            if (line.startsWith(start))
                return &line;
        return nullptr;
    }

    // Shared with the hub, so a test can still change the page length after SetUp.
    std::shared_ptr<clsCompany> company;
    PrintOptions options;
    AccSummaryPrintSource source;
    clsPrintRowTable rows;
    std::vector<clsReportRow> model;
};

// With a page of 20 lines and every heading option on, each layout keeps its own room for rows
// on the first and on a further page; the further page names its number and the first page
// ends by naming it.
TEST_F(AccSumPrint, PagesHoldTheRowsTheirLayoutLeavesRoomFor)
{
    // Rows expected on page one and on page two for a form type; the first page has less room
    // because its heading is longer.
    struct Case
    {
        int formType;
        QStringList heading;
        int first;
        int further;
    };
    const Case cases[] = {
        {8, {"Account/Group", "Type", "Debit", "Credit", ""}, 6, 10},
        {1, {"Date", "Debit Balance", "Credit Balance"}, 8, 13},
        {2, {"Date", "Opening Bal.", "Debit Bal.", "Credit Bal.", "Closing Bal."}, 6, 10},
        {4, {"Account", "Opening Bal.", "Debit", "Credit", "Balance", ""}, 6, 10},
        {5, {"Account Name", "Opening Bal."}, 8, 13},
    };
    // Set once for all cases; every count in the table belongs to a page of 20 lines.
    company->ConfigGenral()->setLinePerPage(20);
    for (const Case& c : cases) {
        // The table and the model are emptied together, so that grid row 1 meets model[0] again in
        // the next case.
        rows = clsPrintRowTable();
        model.clear();
        rows.AddRow(c.heading);
        // Forty rows make page two a full one in every case: the roomiest layout takes 8 and 13
        // and still has 19 left for later pages. The two-digit names all hold the mark "Row",
        // which none of the headings contains.
        for (int i = 1; i <= 40; ++i)
            add({QStringLiteral("Row%1").arg(i, 2, 10, QLatin1Char('0')), "1.00", "2.00", "3.00", "4.00"},
                {{2, 2}, {3, 3}});
        print(c.formType);
        const QList<int> pages = perPage(QStringLiteral("Row"));
        // Three pages prove that page two was filled and not merely the rest of the rows, and they
        // make the two indexes below valid.
        ASSERT_GE(pages.size(), 3) << c.formType;
        EXPECT_EQ(pages[0], c.first) << c.formType;
        EXPECT_EQ(pages[1], c.further) << c.formType;
        // A further page counts its heading line once: it holds the page's 20 lines.
        const QList<PrintedPage> paper = PrintedPages(printed());
        EXPECT_EQ(paper[1], (PrintedPage{20, true})) << c.formType;
        for (const PrintedPage& page : paper)
            EXPECT_LE(page.lines, 20) << c.formType;
    }
}

// Form type 1 has room for 8 rows on a first page of 20 lines, so 10 rows run over to a second
// page. Numbering from 5 must then show 5 on the first page and 6 both in the continuation line
// and at the top of the next page.
TEST_F(AccSumPrint, PageNumbersStartWhereTheOptionsSayAndTheContinuationNamesTheNextPage)
{
    company->ConfigGenral()->setLinePerPage(20);
    options.PageNumberingFrom = 5;
    rows.AddRow({"Date", "Debit Balance", "Credit Balance"});
    for (int i = 1; i <= 10; ++i)
        add({QStringLiteral("%1-04-2007").arg(i, 2, 10, QLatin1Char('0')), "1,000.00", ""});
    print(1);
    const QStringList all = lines();
    EXPECT_TRUE(all.contains(AccSumPrintBlanks(70) + "Page : 5  "));
    // The searched text includes the form feed, so the entry found is the last line of page one
    // and the entry after it is the first line of page two.
    const int continuation = int(all.indexOf(AccSumPrintBlanks(50) + "contd. on page 6 ..." + QChar(0x0c)));
    // A missing line gives -1. Asking for more than 0 also keeps the look at the line before it
    // within the list.
    ASSERT_GT(continuation, 0);
    EXPECT_EQ(all[continuation - 1], QString(80, '-'));
    EXPECT_EQ(all[continuation + 1], clsPrintFile::RPad("Shree Traders", 70) + "Page : 6  ");
    // G and H are no hexadecimal digits, so each \x1b escape ends in front of them and the title
    // stands between the two printer codes ESC G and ESC H.
    EXPECT_EQ(all[continuation + 2], "\x1bG" "Ram Lal : DAILY SUMMARY ( From 01-04-2007 to 31-03-2008 )\x1bH");
}

// The net balance stands under the larger side's column; equal sides print none; multiple
// selection prints and totals the selected rows, numbered again from 1.
TEST_F(AccSumPrint, GroupBalanceTotalsTheNetAndTheSelectedRows)
{
    // Debits of 1,500.00 against credits of 2,000.00 leave a net of 500.00 on the credit side. Ram
    // Lal is grid row 1, Shyam Traders row 2 and the hidden Idle row 3.
    rows.AddRow({"Account/Group", "Type", "Debit", "Credit", ""});
    add({"Ram Lal", "Acc", "1,500.00", "", "6001"}, {{2, 1500}});
    add({"Shyam Traders", "Acc", "", "2,000.00", "6005"}, {{3, 2000}});
    add({"Idle", "Acc", "", "", "6009"}, {}, clsReportRow::Entry, true);
    print(8);
    QStringList all = lines();
    const QString* net = find(all, AccSumPrintBlanks(37) + "Net Balance");
    ASSERT_NE(net, nullptr);
    EXPECT_EQ(net->size(), 80);
    // The credit column takes positions 65 to 79 of the 80 wide line: 9 blanks and the 6
    // characters of "500.00" fill its 15.
    EXPECT_EQ(net->mid(65), AccSumPrintBlanks(9) + "500.00");
    const QString* grand = find(all, AccSumPrintBlanks(37) + "Grand Total ");
    ASSERT_NE(grand, nullptr);
    // The debit figure takes 49 to 63, position 64 is a blank and the credit figure starts at 65.
    EXPECT_EQ(grand->mid(49), AccSumPrintBlanks(7) + "1,500.00 " + AccSumPrintBlanks(7) + "2,000.00");
    EXPECT_EQ(find(all, AccSumPrintBlanks(1) + "3."), nullptr) << "a hidden row is not printed";

    // Rows 2 and 3 are selected and row 1 is not, so Ram Lal must drop out of both the list and
    // the totals.
    rows.setMultiSelect(true);
    rows.setSelected(2, true);
    rows.setSelected(3, true);
    print(8);
    all = lines();
    const QString* first = find(all, "  1. Shyam Traders");
    ASSERT_NE(first, nullptr);
    EXPECT_NE(find(all, "  2. Idle"), nullptr) << "a hidden row that is selected is printed";
    grand = find(all, AccSumPrintBlanks(37) + "Grand Total ");
    ASSERT_NE(grand, nullptr);
    // With Ram Lal left out, nothing is debited; the column then shows "0.00" instead of staying
    // blank.
    EXPECT_EQ(grand->mid(49), AccSumPrintBlanks(11) + "0.00 " + AccSumPrintBlanks(7) + "2,000.00");
}

// The consolidated body is condensed and 110 wide; its total labels are centred in 40.
TEST_F(AccSumPrint, ConsolidatedSummaryCentresItsTotalLabelsOnTheCondensedBody)
{
    // Sixteen lines are too few for twelve rows and the headings, which forces a page break and
    // with it the carried and brought totals.
    company->ConfigGenral()->setLinePerPage(16);
    options.ReportTitle = QStringLiteral("CONSOLIDATED SUMMARY");
    options.SubTitle.clear();
    rows.AddRow({"Account", "Opening Bal.", "Debit", "Credit", "Balance", ""});
    // The second row alone has an opening, written without a blank before its side, to check how a
    // long balance is printed. Each row debits 100, which adds up to 1,200.00.
    for (int i = 1; i <= 12; ++i)
        add({QStringLiteral("Account %1").arg(i), i == 2 ? "11453878.90Cr" : "", "100.00", "", "100.00Dr", "1"},
            {{2, 100}});
    print(4);
    const QStringList all = lines();
    const QString condenseOn = clsPrintFile::Code(DataManager().Constants().P_CONDENSE_ON());
    const QString condenseOff = clsPrintFile::Code(DataManager().Constants().P_CONDENSE_OFF());
    EXPECT_TRUE(all.contains(condenseOn + QString(110, '-')));
    // "Total c/o" leaves 31 of the 40 characters free: 16 go to the left and 15 to the right.
    // "Grand Total" leaves 29, split into 14 and 15. An uneven share is thus rounded to the even
    // number on the left in both cases.
    const QString* carried = find(all, AccSumPrintBlanks(16) + "Total c/o");
    ASSERT_NE(carried, nullptr);
    // From position 25 come the 15 blanks that fill the label to 40 and 20 more for the opening
    // column with a blank on either side, as the openings are not totalled.
    EXPECT_EQ(carried->mid(25, 15 + 20), AccSumPrintBlanks(35));
    EXPECT_NE(find(all, AccSumPrintBlanks(16) + "Total b/d" + AccSumPrintBlanks(35)), nullptr);
    const QString* grand = find(all, AccSumPrintBlanks(14) + "Grand Total" + AccSumPrintBlanks(35));
    ASSERT_NE(grand, nullptr);
    // The debit column starts at 60: 40 for the name, a blank, 18 for the opening and another
    // blank.
    EXPECT_EQ(grand->mid(60, 15), clsPrintFile::LPad("1,200.00", 15));
    EXPECT_TRUE(all.contains(QString(110, '=') + condenseOff));
    // The name is padded to its full 40 characters, so the search fits one account and not also
    // those whose names merely begin the same, such as Account 1 and Account 10.
    EXPECT_NE(find(all, clsPrintFile::RPad("Account 2", 40) + " " + clsPrintFile::LPad("11453878.90 Cr", 18)), nullptr);
    // A balance's side stands one blank after its figure, as the screen shows it.
    const QString* account = find(all, clsPrintFile::RPad("Account 1", 40));
    ASSERT_NE(account, nullptr);
    EXPECT_TRUE(account->endsWith(clsPrintFile::LPad("100.00 Dr", 18))) << account->toStdString();
    // The page ends condensed print before its form feed.
    bool continuation = false;
    for (const QString& line : all)
        continuation = continuation || line.endsWith("contd. on page 2 ..." + condenseOff + QChar(0x0c));
    EXPECT_TRUE(continuation);
}

// The transaction summary's grand totals are summed again from the account rows: grouped,
// "0.00" for nothing, each under its column; under multiple selection, of the selected rows.
TEST_F(AccSumPrint, TransactionSummaryGrandTotals)
{
    // Three prints follow: a Total row without any account, two accounts with their Total row, and
    // then one selected account.
    const QStringList heading = transactionHeading();
    QStringList total(24);
    total[0] = "Total";
    add(total, {}, clsReportRow::Total);
    print(5);
    QStringList all = lines();
    const QString* grand = find(all, "Grand Total");
    ASSERT_NE(grand, nullptr);
    // The 40 of the label are followed by 16 blanks where the opening would stand, then by twenty
    // figures of 15, each after a blank. The comparison covers the whole line, so neither an
    // opening nor a closing total may be printed.
    QString zeros = clsPrintFile::RPad("Grand Total", 40) + AccSumPrintBlanks(16);
    for (int c = 2; c <= 21; ++c)
        zeros += AccSumPrintBlanks(1) + clsPrintFile::LPad("0.00", 15);
    EXPECT_EQ(*grand, zeros);
    EXPECT_EQ(grand->count("0.00"), 20);

    // Both sides are emptied and the heading is put back, so Cash becomes row 1 and Bank row 2.
    rows = clsPrintRowTable();
    model.clear();
    rows.AddRow(heading);
    QStringList first(24), second(24);
    first[0] = "Cash";
    first[2] = "1234567.50";
    second[0] = "Bank";
    second[2] = "10.00";
    add(first, {{2, 1234567.5}});
    add(second, {{2, 10}});
    // The Total row repeats the sum of the accounts. If it were added in as well, the result would
    // be 24,69,155.00 instead of 12,34,577.50.
    total[2] = "1234577.50";
    add(total, {{2, 1234577.5}}, clsReportRow::Total);
    print(5);
    all = lines();
    grand = find(all, "Grand Total");
    ASSERT_NE(grand, nullptr);
    // The first figure column starts at 57, after 40 for the name, 16 for the opening and a blank.
    EXPECT_EQ(grand->mid(57, 15), AccSumPrintBlanks(3) + "12,34,577.50");

    // Selecting Cash alone leaves 12,34,567.50, the amount without Bank's 10.
    rows.setMultiSelect(true);
    rows.setSelected(1, true);
    print(5);
    all = lines();
    grand = find(all, "Grand Total");
    ASSERT_NE(grand, nullptr);
    EXPECT_EQ(grand->mid(57, 15), AccSumPrintBlanks(3) + "12,34,567.50");
    EXPECT_EQ(find(all, "Bank"), nullptr);
    EXPECT_NE(find(all, "Cash"), nullptr);
}

// A balance of a hundred crores and more with its side, and a total of crores, are longer than
// a figure's 15: their columns widen, and the rules run under every line whole.
TEST_F(AccSumPrint, TransactionSummaryRulesRunUnderBalancesOfCroresWithTheirSides)
{
    transactionHeading();
    QStringList party(24), other(24);
    // The name is exactly 40 characters long and fills its column, so any width missing further
    // right cannot be hidden by blanks after the name. The opening and closing have 17 characters
    // each.
    party[0] = "Shree Ganesh Traders And Commission Agen";
    party[1] = "12345678901.00 Dr";
    party[2] = "9876543210.00";
    party[22] = "22222222111.00 Dr";
    other[0] = "Delhi Traders";
    other[1] = "10.00 Cr";
    other[2] = "9876543210.00";
    other[22] = "9876543220.00 Cr";
    // Each sale fits into 15 characters, but their sum 19,75,30,86,420.00 needs 18. The column has
    // to be measured by its total too, not just by its cells.
    add(party, {{2, 9876543210.0}});
    add(other, {{2, 9876543210.0}});
    print(5);
    const QStringList all = lines();
    const QString* rule = nullptr;
    // Takes the first line that starts with dashes. The pointer stays good because the list is
    // const and outlives it.
    for (const QString& l : all)
        if (!rule && l.startsWith(QStringLiteral("-----")))
            rule = &l;
    ASSERT_NE(rule, nullptr);
    // Rule and text are both measured after trimming, so padding at the end of a line does not
    // count as overhang.
    const qsizetype width = rule->trimmed().size();
    for (const char* text : {"Shree Ganesh", "Delhi Traders", "Grand Total"}) {
        const QString* printed = find(all, text);
        ASSERT_NE(printed, nullptr) << text;
        EXPECT_LE(printed->trimmed().size(), width) << qPrintable(*printed);
    }
    // Figures must come out whole: the closing ends the line with its side, and the opening keeps
    // a blank before and after it.
    EXPECT_TRUE(find(all, "Shree Ganesh")->endsWith(QStringLiteral("22222222111.00 Dr")));
    EXPECT_TRUE(find(all, "Shree Ganesh")->contains(QStringLiteral(" 12345678901.00 Dr ")));
    EXPECT_TRUE(find(all, "Grand Total")->contains(QStringLiteral(" 19,75,30,86,420.00")));
}

// ---- golden files ------------------------------------------------------------------------

TEST_F(AccSumPrint, DailySummaryAcrossAPageMatchesItsGoldenFile)
{
    // Nine days do not fit on a page of 18 lines, so the golden file also holds a page break.
    company->ConfigGenral()->setLinePerPage(18);
    rows.AddRow({"Date", "Opening Bal.", "Debit Bal.", "Credit Bal.", "Closing Bal."});
    // The running balance is positive for credit and negative for debit. Day 1 debits 1,000 and
    // closes at -1,000; day 2 debits 2,000, credits 501 and closes at -2,499. Every third day has
    // no debit and every odd day no credit, which mixes rows with both, one or neither amount.
    double balance = 0;
    for (int d = 1; d <= 9; ++d) {
        const double debit = d % 3 == 0 ? 0 : 1000.0 * d;
        const double credit = d % 2 == 0 ? 250.5 * d : 0;
        const double closing = balance + credit - debit;
        // Prints the size of a balance with its side; zero counts as Cr.
        const auto sided = [](double v) {
            return clsReportPrintFile::Amount(std::fabs(v)) + (v < 0 ? " Dr" : " Cr");
        };
        add({QStringLiteral("%1-06-2007").arg(d, 2, 10, QLatin1Char('0')), d == 1 ? "Nill" : sided(balance),
             clsReportPrintFile::Amount(debit, true), clsReportPrintFile::Amount(credit, true), sided(closing)},
            {{2, debit}, {3, credit}});
        balance = closing;
    }
    print(2);
    EXPECT_EQ(printed(), AccSumPrintGolden("summary_daily_pages.txt"));
}

// In this layout debit and credit are grid columns 1 and 2, so the model amounts use those keys
// and not 2 and 3. The opening comes as a caption instead of a column, and the balances continue
// from it: 5,000.00 Dr and a debit of 1,000.00 give 6,000.00 Dr, and a credit of 2,500.25 leaves
// 3,499.75 Dr.
TEST_F(AccSumPrint, MonthlySummaryMatchesItsGoldenFile)
{
    options.SubTitle = QStringLiteral("MONTHLY SUMMARY");
    source.OpeningCaption = QStringLiteral("Opening Balance = 5,000.00 Dr");
    rows.AddRow({"Month", "Debit (Rs)", "Credit (Rs)", "Balance (Rs)"});
    add({"April, 2007", "1,000.00", "", "6,000.00 Dr"}, {{1, 1000}});
    add({"September, 2007", "", "2,500.25", "3,499.75 Dr"}, {{2, 2500.25}});
    add({"February, 2008", "12,34,567.50", "1.00", "12,38,066.25 Dr"}, {{1, 1234567.5}, {2, 1}});
    print(3);
    EXPECT_EQ(printed(), AccSumPrintGolden("summary_monthly.txt"));
}

// Column numbers follow the headings array: 2 is Sales(Debit), 9 Receipt(Credit), 17
// Sl.Ret.(Credit) and 22 the closing.
TEST_F(AccSumPrint, TransactionSummaryMatchesItsGoldenFile)
{
    options.SubTitle = QStringLiteral("TRANSACTION SUMMARY");
    static const char* const headings[] = {
        "Account Name",     "Opening Bal.",    "Sales(Debit)",    "Sales(Credit)",   "Purchase(Debit)",
        "Purchase(Credit)", "Payment(Debit)",  "Payment(Credit)", "Receipt(Debit)",  "Receipt(Credit)",
        "Journal(Debit)",   "Journal(Credit)", "Dt Note(Debit)",  "Dt Note(Credit)", "Cr Note(Debit)",
        "Cr Note(Credit)",  "Sl.Ret.(Debit)",  "Sl.Ret.(Credit)", "Pr.Ret.(Debit)",  "Pr.Ret.(Credit)",
        "Contra(Debit)",    "Contra(Credit)",  "Closing Bal.",    ""};
    QStringList heading;
    for (const char* h : headings)
        heading << QString::fromLatin1(h);
    rows.AddRow(heading);
    QStringList party(24), cash(24), total(24);
    party[0] = "Ram Lal";
    party[1] = "500.00 Dr";
    party[2] = "1000.00";
    party[17] = "200.00";
    party[22] = "1300.00 Dr";
    // Balances in the model are signed, with debit negative: an opening of -500, a debit of 1,000
    // and a credit of 200 close at -1,300, which the cell shows as 1300.00 Dr.
    add(party, {{1, -500}, {2, 1000}, {17, 200}, {22, -1300}});
    cash[0] = "Cash";
    cash[9] = "300.00";
    cash[22] = "300.00 Cr";
    add(cash, {{9, 300}, {22, 300}});
    total[0] = "Total";
    // Fills every figure column of the Total row, with "0.00" where no account has an amount.
    for (int c = 2; c <= 21; ++c)
        total[c] = c == 2 ? "1000.00" : c == 17 ? "200.00" : c == 9 ? "300.00" : "0.00";
    add(total, {{2, 1000}, {17, 200}, {9, 300}}, clsReportRow::Total);
    print(5);
    EXPECT_EQ(printed(), AccSumPrintGolden("summary_transaction.txt", printed()));
}

} // namespace
