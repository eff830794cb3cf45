/*
 * Prints small trial balances through clsTrialBalancePrint and compares the text file it leaves
 * behind with exact lines. The fixture puts a company into the hub for the heading and the page
 * length, and collects rows in a table whose first row holds the captions. A test adds its rows,
 * prints, and then reads Trial.tmp back. The expected lines are 80 columns wide: 46 up to the end
 * of the name, then two amounts of 15, each after a gap of 2.
 */
#include "support/TestEnvironment.h"

#include "IPrintRows.h"
#include "clsCompany.h"
#include "clsConfigFeature.h"
#include "clsDataManager.h"
#include "clsTrialBalancePrint.h"

#include <QDate>
#include <gtest/gtest.h>

namespace {

// Codes count as characters of a line though they take no room on paper. A bold heading is
// therefore centred in 84: 80 columns plus two codes of two characters.
const QString kBoldOn = QStringLiteral("\x1bG");
const QString kBoldOff = QStringLiteral("\x1bH");
// The zero character is part of the string and counts in its length and in comparisons.
const QString kWideOff = QStringLiteral("\x1bW") + QChar(0);

// Expected lines are sums of gaps and column widths: Blanks(7) before the eight characters of
// 1,000.00 fills an amount column of 15.
QString Blanks(int n)
{
    return QString(n, QLatin1Char(' '));
}

// The trial balance prints of rows as the window's grid shows them.
class TrialBalancePrint : public DvTest
{
protected:
    void SetUp() override
    {
        DvTest::SetUp();
        company = std::make_shared<clsCompany>();
        company->setName1(QStringLiteral("Shree Traders"));
        // Long enough to keep the short prints on one page; the test of page breaks lowers it.
        company->ConfigGenral()->setLinePerPage(60);
        hub().setCompanyObject(company);
        grid.AddRow({"Account / Group", "Debit (Rs)", "Credit (Rs)", "", "", ""});
    }
    void TearDown() override
    {
        // Undone in reverse order: the hub lets go of the company before the base takes its
        // environment down.
        hub().setCompanyObject(nullptr);
        DvTest::TearDown();
    }
    void row(const QString& name, const QString& debit, const QString& credit, const QString& kind = QString(),
             bool hidden = false)
    {
        // The fifth cell holds the kind, by which the print tells groups from accounts. Being
        // hidden is a property of the table's row, not a cell.
        grid.AddRow({name, debit, credit, "1", kind, ""}, hidden);
    }
    // The printed lines, without the closing line of the form feed alone.
    QStringList printed() const
    {
        const QString text = clsPrintFile::Decode(fileBytes(programFile(QStringLiteral("Trial.tmp"))));
        QStringList lines = text.split(QStringLiteral("\r\n"));
        // The text ends with a line break, so the split leaves an empty last piece, and the form
        // feed stands before it; they must come off in that order. ASSERT cannot be used in a
        // function that returns a value.
        EXPECT_EQ(lines.takeLast(), QString());
        EXPECT_EQ(lines.takeLast(), QStringLiteral("\x0c"));
        return lines;
    }
    PrintOptions options() const
    {
        PrintOptions o;
        o.ReportTitle = QStringLiteral("TRIAL BALANCE");
        o.PrintAddress = false;
        return o;
    }

    std::shared_ptr<clsCompany> company;
    clsPrintRowTable grid;
    const QDate from{2007, 4, 1};
    const QDate to{2008, 3, 31};
};

// The group rows repeat the amounts of their accounts and the hidden row is skipped, so the debit
// total is 1,000.00, not 2,000.00 or 1,005.00. Against 900.00 in credit the difference is 100.00,
// and both sides close at 1,000.00.
TEST_F(TrialBalancePrint, APeriodPrintSetsGroupsInBoldAndCountsTheAccountsAlone)
{
    row("Sundry Debtors", "1,000.00", "", "Grp");
    // Account names come with three leading blanks, as the group summary indents them, and print
    // with six.
    row("   Ram Lal", "1,000.00", "", "Acc");
    row("Sales Account", "", "900.00", "Grp");
    row("   Sales", "", "900.00", "Acc");
    row("   Hidden One", "5.00", "", "Acc", true);
    clsTrialBalancePrint(grid, options(), from, to).PrintPeriodTrial();
    const QStringList lines = printed();
    const QString amounts = Blanks(2) + Blanks(7) + "1,000.00" + Blanks(2) + Blanks(15);
    // The company name is centred in 40, not 80, because wide letters take two columns each.
    const QStringList expected{
        "\x1b@\x1bW\x01" + clsPrintFile::CPad("Shree Traders", 40) + kWideOff,
        "",
        clsPrintFile::CPad(kBoldOn + "TRIAL BALANCE" + kBoldOff, 84),
        clsPrintFile::CPad(kBoldOn + "( From 01-04-2007 to 31-03-2008 )" + kBoldOff, 84),
        Blanks(70) + "Page : 1  ",
        QString(80, '-'),
        "Particulars" + Blanks(35) + Blanks(2) + Blanks(5) + "Debit Bal." + Blanks(2) + Blanks(4) + "Credit Bal.",
        QString(80, '-'),
        "",
        kBoldOn + "Sundry Debtors" + Blanks(32) + amounts + kBoldOff,
        Blanks(6) + "Ram Lal" + Blanks(33) + amounts,
        "",
        kBoldOn + "Sales Account" + Blanks(33) + Blanks(2) + Blanks(15) + Blanks(2) + Blanks(9) + "900.00" + kBoldOff,
        Blanks(6) + "Sales" + Blanks(35) + Blanks(2) + Blanks(15) + Blanks(2) + Blanks(9) + "900.00",
        QString(80, '-'),
        Blanks(35) + "Grand Total" + Blanks(2) + Blanks(7) + "1,000.00" + Blanks(2) + Blanks(9) + "900.00",
        Blanks(35) + "Difference" + Blanks(20) + Blanks(9) + "100.00",
        Blanks(46) + QString(34, '-'),
        Blanks(48) + Blanks(7) + "1,000.00" + Blanks(2) + Blanks(7) + "1,000.00",
        Blanks(46) + QString(34, '='),
    };
    // In the check below, column 65 is where the credit amount starts: 46 for the name, 2 + 15 for
    // the debit and a gap of 2.
    EXPECT_EQ(lines, expected);
    // The difference stands in the credit column.
    EXPECT_EQ(lines[16].mid(65, 15), Blanks(9) + "100.00");
}

// With 900.00 against 950.00 the missing 50.00 goes under debit and both sides close at 950.00.
// The rows have three cells and no kind, and still count in the totals.
TEST_F(TrialBalancePrint, TheClosingBlockPutsTheDifferenceOnTheSmallerSide)
{
    struct Case { const char* debit; const char* credit; QStringList end; };
    const QString equalRule = Blanks(46) + QString(34, '=');
    for (const Case& c : {
             Case{"900.00", "950.00",
                  {Blanks(35) + "Difference" + Blanks(3) + Blanks(10) + "50.00", Blanks(46) + QString(34, '-'),
                   Blanks(48) + Blanks(9) + "950.00" + Blanks(2) + Blanks(9) + "950.00", equalRule}},
             Case{"900.00", "900.00", {equalRule}},
             // totals apart by less than a paisa balance
             Case{"900.004", "900.00", {equalRule}},
         }) {
        clsPrintRowTable rows;
        rows.AddRow({"Account / Group", "Debit (Rs)", "Credit (Rs)"});
        rows.AddRow({"Cash", c.debit, ""});
        rows.AddRow({"Sales", "", c.credit});
        clsTrialBalancePrint(rows, options(), from, to).PrintAsOnTrialByAccount("T R I A L  B A L A N C E");
        const QStringList lines = printed();
        // Stops here when the print is too short, before the start index below could become
        // negative.
        ASSERT_GE(lines.size(), c.end.size());
        EXPECT_EQ(lines.mid(lines.size() - c.end.size()), c.end) << c.debit << " " << c.credit;
    }
}

// Row 2 is hidden, so Account 3 gets serial 2 and the serials end at 7. The visible debits are 4 x
// 10.00 and the credits 3 x 20.00, which gives the grand total of 40.00 and 60.00.
TEST_F(TrialBalancePrint, AnAsOnPrintNumbersTheVisibleRowsAndCarriesItsTotalsOverPages)
{
    company->ConfigGenral()->setLinePerPage(14); // rows while the count is below 10
    PrintOptions o = options();
    // The first page counts as page 5 without showing it, so the break announces page 6.
    o.PageNumberingFrom = 5;
    for (int i = 1; i <= 8; ++i)
        row(QStringLiteral("Account %1").arg(i), i % 2 ? "10.00" : "", i % 2 ? "" : "20.00", QString(), i == 2);
    clsTrialBalancePrint(grid, o, from, to).PrintAsOnTrialByGroup("O P E N I N G  T R I A L");
    const QStringList lines = printed();
    const QString caption = "S.No." + Blanks(1) + "Group Name" + Blanks(30) + Blanks(2) + Blanks(5) + "Debit Bal."
                            + Blanks(2) + Blanks(4) + "Credit Bal.";
    // One printed row: 5 for the serial, a blank, 40 for the name, then the two amount columns, 80
    // in all.
    auto rowLine = [](int serial, int account, const QString& debit, const QString& credit) {
        return clsPrintFile::LPad(QString::number(serial) + ".", 5) + " "
               + clsPrintFile::RPad(QStringLiteral("Account %1").arg(account), 40) + "  "
               + clsPrintFile::LPad(debit, 15) + "  " + clsPrintFile::LPad(credit, 15);
    };
    const QStringList expected{
        "\x1b@\x1bW\x01" + clsPrintFile::CPad("Shree Traders", 40) + kWideOff,
        "",
        clsPrintFile::CPad(kBoldOn + "O P E N I N G  T R I A L" + kBoldOff, 84),
        clsPrintFile::CPad(kBoldOn + "( As on 31-03-2008 )" + kBoldOff, 84),
        "",
        QString(80, '-'),
        caption,
        QString(80, '-'),
        // the count starts at 3 after the header, 9 after the head: one row, then the hidden one
        rowLine(1, 1, "10.00", ""),
        QString(80, '-'),
        Blanks(37) + "Total c/o" + Blanks(2) + Blanks(10) + "10.00" + Blanks(2) + Blanks(15),
        Blanks(46) + QString(34, '='),
        Blanks(50) + "contd. on page 6 ...\x0c",
        clsPrintFile::RPad("O P E N I N G  T R I A L  :  ( As on 31-03-2008 )", 70) + "Page : 6  ",
        QString(80, '-'),
        caption,
        QString(80, '-'),
        Blanks(37) + "Total b/d" + Blanks(2) + Blanks(10) + "10.00" + Blanks(2) + Blanks(15),
        rowLine(2, 3, "10.00", ""),
        rowLine(3, 4, "", "20.00"),
        rowLine(4, 5, "10.00", ""),
        rowLine(5, 6, "", "20.00"),
        rowLine(6, 7, "10.00", ""),
    };
    // The first page and the rows of the second are compared line by line; what follows the second
    // break is searched for its texts, wherever they stand.
    ASSERT_GE(lines.size(), expected.size());
    EXPECT_EQ(lines.mid(0, expected.size()), expected);
    EXPECT_EQ(lines[expected.size()], QString(80, '-')); // the second break
    EXPECT_TRUE(lines.join('\n').contains("Page : 7"));
    EXPECT_TRUE(lines.join('\n').contains(rowLine(7, 8, "", "20.00")));
    EXPECT_TRUE(lines.join('\n').contains(Blanks(35) + "Grand Total" + Blanks(2) + Blanks(10) + "40.00" + Blanks(2)
                                          + Blanks(10) + "60.00"));
}

// The group row is listed with a serial of its own but stays out of the total: 300.00, not 600.00.
TEST_F(TrialBalancePrint, AnAsOnPrintOfTheGroupSummaryCountsItsAccountsAlone)
{
    row("Sundry Debtors", "300.00", "", "Grp");
    row("Ram Lal", "300.00", "", "Acc");
    clsTrialBalancePrint(grid, options(), from, to).PrintAsOnTrialByAccount("TRIAL");
    const QStringList lines = printed();
    EXPECT_TRUE(lines.contains(clsPrintFile::LPad("1.", 5) + " " + clsPrintFile::RPad("Sundry Debtors", 40) + "  "
                               + clsPrintFile::LPad("300.00", 15) + "  " + Blanks(15)));
    EXPECT_TRUE(lines.contains(Blanks(35) + "Grand Total" + Blanks(2) + Blanks(9) + "300.00" + Blanks(2) + Blanks(15)));
}

// Zero totals print as blanks, and as they balance no difference line comes between the total and
// the double rule.
TEST_F(TrialBalancePrint, APrintOfHiddenRowsAloneEndsWithEmptyTotals)
{
    row("Cash", "5.00", "", "", true);
    clsTrialBalancePrint(grid, options(), from, to).PrintPeriodTrial();
    const QStringList lines = printed();
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines.mid(lines.size() - 3),
              (QStringList{QString(80, '-'), Blanks(35) + "Grand Total" + Blanks(2 + 15 + 2 + 15),
                           Blanks(46) + QString(34, '=')}));
}

} // namespace
