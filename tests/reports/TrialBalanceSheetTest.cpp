/*
 * Checks how clsTrialBalanceSheet turns trial balance rows into grid lines, totals and the
 * difference text, with rows built in memory. Fill keeps the order of its rows, formats their
 * cells and sets the bold and hidden flags by the mode, while the static text methods are tested
 * on plain amounts.
 */
#include "support/TestEnvironment.h"

#include "clsTrialBalanceSheet.h"

#include <gtest/gtest.h>

namespace {

using Sheet = clsTrialBalanceSheet;

clsDisplayTrialBalance Row(const char* name, double debit, double credit, const char* kind = "",
                           const char* path = "")
{
    // The code is the same for all rows, so it shows up as "7" in the fourth cell.
    clsDisplayTrialBalance row;
    row.Name1 = QString::fromLatin1(name);
    row.Debit = debit;
    row.Credit = credit;
    row.MasterAs = QString::fromLatin1(kind);
    row.CodeString = QString::fromLatin1(path);
    row.Code = 7;
    return row;
}

class TrialBalanceSheet : public DvTest
{
};

// The text names the side that lacks the amount: 1000 in debit against 900 in credit is 100.00 Cr.
// Texts ending in Cr have two blanks after the colon, the Dr text one. Amounts that agree to two
// decimals, such as 900.004 and 900.001, give no text.
TEST_F(TrialBalanceSheet, TheDifferenceLineNamesTheSideThatIsShort)
{
    struct Case { double debit; double credit; const char* text; };
    for (const Case& c : {Case{1000, 900, "Difference :  100.00 Cr"}, Case{900, 1000, "Difference : 100.00 Dr"},
                          Case{100000.5, 0, "Difference :  1,00,000.50 Cr"},
                          // compared by value: the shorter text is not the smaller amount
                          Case{1000, 999.99, "Difference :  0.01 Cr"},
                          Case{900.004, 900.001, ""}, Case{0, 0, ""}})
        EXPECT_EQ(Sheet::DifferenceText(c.debit, c.credit), QString::fromLatin1(c.text)) << c.debit << " " << c.credit;
    // A zero total is written out, while a zero amount in a row stays blank. Digits are grouped
    // the Indian way, the last three and then pairs.
    EXPECT_EQ(Sheet::TotalText(0), "0.00");
    EXPECT_EQ(Sheet::AmountText(0), "");
    EXPECT_EQ(Sheet::AmountText(1234567.5), "12,34,567.50");
}

// The row without an amount stays in Lines and is marked hidden, so the line count is still three.
// A row with both amounts keeps both, without netting, and a row of empty kind counts: the credit
// total is 250.5 + 200.
TEST_F(TrialBalanceSheet, ByListHidesRowsWithoutAnAmount)
{
    const Sheet sheet = Sheet::Fill({Row("Cash", 0, 250.5, "Acc", "000005000004000056"), Row("Rent", 0, 0, "Acc"),
                                     Row("Current Assets", 300, 200, "", "000005")},
                                    Sheet::Mode::ByList);
    ASSERT_EQ(sheet.Lines.size(), 3u);
    EXPECT_EQ(sheet.Lines[0].Cells,
              (QStringList{"Cash", "", "250.50", "7", "Acc", "000005000004000056"}));
    EXPECT_FALSE(sheet.Lines[0].Hidden);
    EXPECT_TRUE(sheet.Lines[1].Hidden);
    EXPECT_EQ(sheet.Lines[2].Cells.mid(0, 3), (QStringList{"Current Assets", "300.00", "200.00"}));
    for (const auto& line : sheet.Lines)
        EXPECT_FALSE(line.Bold);
    EXPECT_DOUBLE_EQ(sheet.DebitTotal, 300);
    EXPECT_DOUBLE_EQ(sheet.CreditTotal, 450.5);
}

// The group's 100 differs from its account's 300 on purpose of the check: a debit total of 300
// shows that the group row was left out, as 400 would show it counted. That holds in both modes,
// though the list neither bolds nor indents.
TEST_F(TrialBalanceSheet, TheGroupSummaryBoldsItsGroupsIndentsItsAccountsAndCountsOnlyThem)
{
    for (const Sheet::Mode mode : {Sheet::Mode::GroupSummary, Sheet::Mode::ByList}) {
        const Sheet sheet = Sheet::Fill({Row("Sundry Debtors", 100, 0, "Grp"), Row("Ram Lal", 300, 0, "Acc"),
                                         Row("Zeta", 0, 200, "Acc")},
                                        mode);
        const bool summary = mode == Sheet::Mode::GroupSummary;
        EXPECT_EQ(sheet.Lines[0].Cells[0], "Sundry Debtors");
        EXPECT_EQ(sheet.Lines[1].Cells[0], summary ? "   Ram Lal" : "Ram Lal");
        EXPECT_EQ(sheet.Lines[0].Bold, summary);
        EXPECT_FALSE(sheet.Lines[1].Bold);
        EXPECT_DOUBLE_EQ(sheet.DebitTotal, 300);
        EXPECT_DOUBLE_EQ(sheet.CreditTotal, 200);
    }
}

} // namespace
