/*
 * Checks how the final accounts are laid out in a VSFlexGrid, without opening a window. The
 * balance sheet tests call clsBalanceSheetGrid in the order SetUp, Clear, then either
 * StartProfitLoss with a run of WritePair or ShowBalanceSheet, and read the text columns back. The
 * depreciation tests store figures in Master and post vouchers, then let clsDisplayDepreciation
 * load them and call back to have clsDepreciationGrid write the row. Balances and voucher lines go
 * in signed, debit negative.
 */
#include "reports/BooksFixture.h"
#include "support/MessageScript.h"

#include "VSFlexGrid.h"
#include "clsBalanceSheetGrid.h"
#include "clsDepreciationGrid.h"
#include "clsDisplayBalanceSheet.h"
#include "clsDisplayDepreciation.h"

namespace {

using Grid = clsBalanceSheetGrid;

// Reads a column from row 1, below the headings, and drops the empty cells at its end, so spare
// rows do not matter to a comparison. Empty cells between lines stay, which keeps the position
// tied to the row: entry 0 is row 1.
QStringList Column(const VSFlexGrid& grid, int col)
{
    QStringList cells;
    for (int r = 1; r < grid.Rows(); ++r)
        cells << grid.TextMatrix(r, col);
    while (!cells.isEmpty() && cells.back().isEmpty())
        cells.removeLast();
    return cells;
}

class FinalAccountsGridTest : public BooksTest
{
};

TEST_F(FinalAccountsGridTest, ALineIs47CharactersWhenNameAndAmountFit)
{
    // Name and amount may take 46 characters together, and the gap then fills the line to 47: 13
    // for Sales Account and 8 for 1,000.00 leave 26 blanks. From 47 on the gap is five blanks and
    // the line grows, so 36 + 5 + 11 gives 52.
    const struct
    {
        QString name;
        double amount;
        QString text;
    } cases[] = {
        {"Sales Account", 1000, "Sales Account" + QString(26, ' ') + "1,000.00"},
        {"Capital", 0, "Capital" + QString(36, ' ') + "0.00"},
        {QString(40, 'N'), 100000, QString(40, 'N') + QString(5, ' ') + "1,00,000.00"}, // 56 characters
        {QString(35, 'N'), 100000, QString(35, 'N') + QString(1, ' ') + "1,00,000.00"}, // 46 fit with one blank
        {QString(36, 'N'), 100000, QString(36, 'N') + QString(5, ' ') + "1,00,000.00"},
        {QString(35, 'N'), -250.5, QString(35, 'N') + QString(5, ' ') + "-250.50"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Grid::LineText(c.name, c.amount), c.text) << c.name.toStdString();
        EXPECT_EQ(Grid::LineText(c.name, c.amount).size(), c.text.size());
    }
    EXPECT_EQ(Grid::LineText(QString(40, 'N'), 100000).size(), 56);
}

// A pair as the loader hands it over: signed balances, debit negative.
clsDisplayBalanceSheet Pair(const char* debit, double debitAmount, const char* credit, double creditAmount)
{
    clsDisplayBalanceSheet pair;
    pair.setAccountName(QLatin1String(debit));
    pair.setAmount(debitAmount);
    pair.setAccountName1(QLatin1String(credit));
    pair.setAmount1(creditAmount);
    return pair;
}

// Four pairs produce thirteen rows: three trading lines, the gross result, a total between two
// rules, the result brought down, the indirect line, the net result and a second total between
// rules. The side a result does not fall on keeps an empty cell, so both columns stay in step. A
// result of zero is shown as a profit.
TEST_F(FinalAccountsGridTest, TheProfitAndLossAccountAlwaysHasItsThirteenLines)
{
    const QString rule = Grid::Rule();
    const auto text = [](const char* word, const char* amount) { return Grid::ResultText(word, amount); };
    // In the loss case the debits are 100 + 600 + 20 = 720 against credits of 50 + 500 = 550. The
    // gross loss of 170 is entered as a credit to bring both totals to 720, then brought down as a
    // debit, where 170 + 45 = 215 against 15 leaves a net loss of 200.
    const struct
    {
        const char* name;
        std::vector<clsDisplayBalanceSheet> pairs;
        QStringList debit;
        QStringList credit;
    } cases[] = {
        {"balanced",
         {Pair("Opening Stock", 0, "Closing Stock", 0), Pair("Purchase Account", 0, "Sales Account", 0),
          Pair("Direct", 0, "Income", 0), Pair("Indirect", 0, "Other Income", 0)},
         {Grid::LineText("Opening Stock", 0), Grid::LineText("Purchase Account", 0), Grid::LineText("Direct", 0),
          text("Gross Profit", "0.00"), rule, text("Total", "0.00"), rule, "", Grid::LineText("Indirect", 0),
          text("Net Profit", "0.00"), rule, text("Total", "0.00"), rule},
         {Grid::LineText("Closing Stock", 0), Grid::LineText("Sales Account", 0), Grid::LineText("Income", 0), "",
          rule, text("Total", "0.00"), rule, text("Gross Profit b/d", "0.00"), Grid::LineText("Other Income", 0), "",
          rule, text("Total", "0.00"), rule}},
        {"gross loss and net loss",
         {Pair("Opening Stock", -100, "Closing Stock", 50), Pair("Purchase Account", -600, "Sales Account", 500),
          Pair("Direct", -20, "Income", 0), Pair("Indirect", -45, "Other Income", 15)},
         {Grid::LineText("Opening Stock", 100), Grid::LineText("Purchase Account", 600), Grid::LineText("Direct", 20),
          "", rule, text("Total", "720.00"), rule, text("Gross Loss b/d", "170.00"), Grid::LineText("Indirect", 45), "",
          rule, text("Total", "215.00"), rule},
         {Grid::LineText("Closing Stock", 50), Grid::LineText("Sales Account", 500), Grid::LineText("Income", 0),
          text("Gross Loss", "170.00"), rule, text("Total", "720.00"), rule, "", Grid::LineText("Other Income", 15),
          text("Net Loss", "200.00"), rule, text("Total", "215.00"), rule}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        VSFlexGrid grid;
        Grid sheet(grid);
        sheet.SetUp();
        sheet.Clear(true);
        sheet.StartProfitLoss();
        // WritePair is given neither a row nor a result; the result and total lines have to come
        // out of the pairs alone.
        for (const clsDisplayBalanceSheet& pair : c.pairs)
            sheet.WritePair(pair);
        EXPECT_EQ(Column(grid, 0), c.debit);
        EXPECT_EQ(Column(grid, 1), c.credit);
        EXPECT_EQ(grid.TextMatrix(0, 0), QStringLiteral("D E B I T"));
        EXPECT_EQ(grid.TextMatrix(0, 1), QStringLiteral("C R E D I T"));
        EXPECT_EQ(grid.TextMatrix(2, 2), QStringLiteral("Purchase Account")); // the drill-down key
        // Row 4 holds the gross result, which stands for no single account, so columns 2 and 3
        // carry no key there.
        EXPECT_TRUE(grid.TextMatrix(4, 2).isEmpty() && grid.TextMatrix(4, 3).isEmpty());
        EXPECT_DOUBLE_EQ(sheet.ProfitLossTotals().left, sheet.ProfitLossTotals().right);
    }
}

TEST_F(FinalAccountsGridTest, ASideGrowsTheGridAsItsLinesNeed)
{
    // A line with this group string is shown as Net Profit instead of its own name, Revenue
    // Accounts, and gets ProfitLossKey in column 2.
    const QString revenue = hub().Constants().GROUP_STRING_REVENUE_ACCOUNTS();
    clsDisplayBalanceSheet::Lines lines;
    // Twenty right-hand lines of 10 make 200 on that side, with group strings running from 900000
    // to 900019.
    for (int i = 0; i < 20; ++i) {
        clsDisplayBalanceSheet line;
        line.setGroupString(QStringLiteral("9%1").arg(i, 5, 10, QLatin1Char('0')));
        line.setBalanceSide(QStringLiteral("R"));
        line.setAccountName(QStringLiteral("Group %1").arg(i));
        line.setAccountCode(7000 + i);
        line.setAmount(10);
        lines.push_back(line);
    }
    clsDisplayBalanceSheet result;
    result.setGroupString(revenue);
    result.setBalanceSide(QStringLiteral("L"));
    result.setAccountName(QStringLiteral("Revenue Accounts"));
    result.setAccountCode(21);
    result.setAmount(150);
    lines.push_back(result);

    VSFlexGrid grid;
    Grid sheet(grid);
    sheet.SetUp();
    // The designed height is checked before drawing, so the later 21 rows, one heading and twenty
    // lines, are known to come from the lines.
    EXPECT_EQ(grid.Rows(), Grid::DesignedRows);
    sheet.Clear(false);
    // Opening debits 50 larger than the credits: the difference makes up the liabilities.
    const Grid::Totals totals = sheet.ShowBalanceSheet(lines, -50);
    EXPECT_EQ(grid.Rows(), 21);
    EXPECT_EQ(Column(grid, 1).size(), 20);
    EXPECT_EQ(grid.TextMatrix(20, 1), Grid::LineText("Group 19", 10));
    // Row 20 holds the line with i = 19, and column 5 its code, 7000 + 19.
    EXPECT_EQ(grid.TextMatrix(20, 5), QStringLiteral("7019"));
    EXPECT_EQ(Column(grid, 0), (QStringList{Grid::LineText("Net Profit", 150), QString(47, '-'),
                                            Grid::LineText("Diff. In Opening Balance", 50)}));
    EXPECT_EQ(grid.TextMatrix(1, 2), Grid::ProfitLossKey);
    EXPECT_EQ(grid.TextMatrix(3, 2), Grid::OpeningKey);
    EXPECT_TRUE(grid.TextMatrix(2, 2).isEmpty());
    // A profit of 150 and the opening difference of 50 make 200 on the left, equal to the twenty
    // lines of 10 on the right.
    EXPECT_DOUBLE_EQ(totals.left, 200);
    EXPECT_DOUBLE_EQ(totals.right, 200);

    // A shorter sheet afterwards empties the rows it no longer needs.
    sheet.Clear(false);
    sheet.ShowBalanceSheet({result}, 0);
    // The twenty right-hand lines are gone, and with an opening difference of 0 neither the rule
    // nor the difference line is drawn.
    EXPECT_EQ(Column(grid, 1), QStringList());
    EXPECT_EQ(Column(grid, 0), QStringList{Grid::LineText("Net Profit", 150)});
}

// ---- depreciation ------------------------------------------------------------------------

QStringList Row(const VSFlexGrid& grid, int r)
{
    QStringList cells;
    for (int c = 0; c < grid.Cols(); ++c)
        cells << grid.TextMatrix(r, c);
    return cells;
}

class DepreciationGridTest : public BooksTest
{
protected:
    void SetUp() override
    {
        BooksTest::SetUp();
        addMaster(6201, 2, "Lathe", 10);
    }
    // Sets the five depreciation fields of account 6201 together, so nothing is left over from an
    // earlier call in the same test. The income tax chart shows first as its rate, the WDV chart
    // shows rate.
    void figures(double gross, double opening, double rate, double upTo, double first)
    {
        db().execute("UPDATE Master SET Account_DEPRECIATION_GROSS_BLOCK_AMOUNT = ?, "
                     "Account_DEPRECIATION_OPENING_BALANCE = ?, Account_DEPRECIATION_RATE = ?, "
                     "Account_DEPRECIATION_UPTO = ?, Account_DEPRECIATION_FIRST_HALF = ? WHERE Code = 6201",
                     {gross, opening, rate, upTo, first});
    }
    // The chart's row of the account, as the window writes it.
    QStringList chart(bool incomeTax)
    {
        VSFlexGrid grid;
        clsDepreciationGrid chart(grid);
        incomeTax ? chart.FormatGridIncomeTax() : chart.FormatGridWDV();
        clsDisplayDepreciation data;
        // The callback runs while data holds the record just loaded, so the name is tested here.
        // Other accounts are passed over and Lathe lands in row 1 whatever its place in the list.
        const auto write = [&] {
            if (data.Name1() == QLatin1String("Lathe"))
                incomeTax ? chart.WriteIncomeTax(data, 1) : chart.WriteWDV(data, 1);
        };
        // Only the callback of the chart asked for is set, the third for WDV and the fourth for
        // income tax. The lambda is wrapped in std::function because it has no common type with
        // nullptr in a conditional expression. The events must be set before the display call
        // below, which runs them.
        data.setEvents({nullptr, nullptr, incomeTax ? nullptr : std::function<void()>(write),
                        incomeTax ? std::function<void()>(write) : nullptr});
        incomeTax ? data.DisplayDepreciationIncomeTax() : data.DisplayDepreciationWDA();
        return Row(grid, 1);
    }
};

TEST_F(DepreciationGridTest, TheWorkedOutColumnsComeFromTheFiguresShown)
{
    // The purchase of 30 September counts in the first half of the year and that of 1 October in
    // the second. 100000 + 10000 + 5000 = 115000; 15 per cent of it is 17250, which leaves 97750.
    figures(0, 100000, 0, 0, 15);
    voucher(1, 16, QDate(2007, 9, 30), "1", {{6201, -10000}, {kCash, 10000}});
    voucher(2, 16, QDate(2007, 10, 1), "2", {{6201, -5000}, {kCash, 5000}});
    EXPECT_EQ(chart(true), (QStringList{"Lathe", "15.00", "100000.00", "10000.00", "5000.00", "0.00", "115000.00",
                                        "17250.00", "97750.00"}));

    // The earlier vouchers go, so the new credit of 2000 is the only movement. 50000 - 2000 =
    // 48000; 10 per cent is 4800, which raises the 30000 already written off to 34800 and leaves
    // 43200.
    db().execute("DELETE FROM Trans2");
    figures(0, 50000, 10, 30000, 0);
    voucher(3, 16, QDate(2007, 11, 1), "3", {{6201, 2000}, {kCash, -2000}});
    EXPECT_EQ(chart(false), (QStringList{"Lathe", "0.00", "50000.00", "0.00", "2000.00", "48000.00", "10.00",
                                         "30000.00", "4800.00", "34800.00", "43200.00"}));

    // The rate shown is rounded; the depreciation uses the rate as held. An opening of 0.006
    // enters the final value as the 0.01 shown.
    db().execute("DELETE FROM Trans2");
    figures(0, 0.006, 13.333, 0, 0);
    EXPECT_EQ(chart(false), (QStringList{"Lathe", "0.00", "0.01", "0.00", "0.00", "0.01", "13.33", "0.00", "0.00",
                                         "0.00", "0.01"}));
    // 13.333 per cent of 1000 shows as 133.33, while the rounded 13.33 would give 133.30.
    figures(0, 1000, 13.333, 0, 0);
    EXPECT_EQ(chart(false)[8], QStringLiteral("133.33"));
}

TEST_F(DepreciationGridTest, AnUnavailableFigureLeavesItsWorkedOutColumnsUnavailable)
{
    // These figures are held in Master and still show when Trans2 cannot be read. The movements
    // come from the vouchers, so they and the columns worked out from them must read Unavailable
    // rather than a misleading zero.
    figures(60000, 50000, 10, 30000, 15);
    renameTable("Trans2", "Trans2Gone");
    db().schemaChanged();
    QStringList tax, wdv;
    {
        // The script has to exist while the charts are drawn, because the failed query is reported
        // by a message at that moment.
        MessageScript script;
        tax = chart(true);
        wdv = chart(false);
        EXPECT_FALSE(script.shown().empty()); // the failure was reported
    }
    renameTable("Trans2Gone", "Trans2");
    db().schemaChanged();
    const QString na = clsDepreciationGrid::Unavailable;
    EXPECT_EQ(tax, (QStringList{"Lathe", "15.00", "50000.00", na, na, na, na, na, na}));
    EXPECT_EQ(wdv, (QStringList{"Lathe", "60000.00", "50000.00", na, na, na, "10.00", "30000.00", na, na, na}));
}

} // namespace
