/*
 * Lays out a balance sheet or a profit and loss account as fixed-width text lines in a grid of two
 * sides. ShowBalanceSheet takes its lines at once and counts the rows of each side separately. The
 * profit and loss account comes pair by pair, its row and running totals kept between WritePair
 * calls, so StartProfitLoss has to come first. The writers touch just the rows they fill; Clear is
 * what empties an earlier sheet.
 */
#include "clsBalanceSheetGrid.h"

#include "VSFlexGrid.h"
#include "clsConstants.h"
#include "clsDataManager.h"
#include "clsString.h"

#include <algorithm>
#include <cmath>

namespace {

// The order carries meaning: a side's key stands two columns to its right and its code four, which
// writeLine relies on.
enum Column { Left = 0, Right = 1, LeftKey = 2, RightKey = 3, LeftCode = 4, RightCode = 5, Columns = 6 };

// Two decimals with digit grouping, zero as 0.00 (never -0.00).
QString Amount(double value)
{
    return DataManager().String1().ChangeInThousand(value == 0 ? 0.0 : value, 2, false);
}

// The difference of two sides at the paisa.
double Paise(double value)
{
    // Drops the residue of binary sums: 0.1 + 0.2 - 0.3 leaves about 5.6E-17, which becomes 0, so
    // callers can compare with 0. A value of -0.001 rounds to a negative zero, which the next line
    // makes a plain one.
    const double rounded = std::round(value * 100.0) / 100.0;
    return rounded == 0 ? 0.0 : rounded;
}

} // namespace

const QString clsBalanceSheetGrid::ProfitLossKey = QStringLiteral("PROFIT_LOSS");
const QString clsBalanceSheetGrid::OpeningKey = QStringLiteral("Opening Balance");

QString clsBalanceSheetGrid::Rule()
{
    // 32 + 15 = 47 characters, the LineWidth, so the dashes end where the amounts end.
    return QString(32, QLatin1Char(' ')) + QString(15, QLatin1Char('-'));
}

QString clsBalanceSheetGrid::LineText(const QString& name, double amount)
{
    const QString text = Amount(amount);
    const int used = int(name.size() + text.size());
    // "Cash" and "1,250.00" use 12 characters and get 35 blanks. At 46 one blank is left; from 47
    // on the line gets 5 and runs past LineWidth.
    const int blanks = used <= LineWidth - 1 ? LineWidth - used : 5;
    return name + QString(blanks, QLatin1Char(' ')) + text;
}

QString clsBalanceSheetGrid::ResultText(const QString& word, const QString& amountText)
{
    const int blanks = std::max(0, LineWidth - int(word.size() + amountText.size()));
    return word + QString(blanks, QLatin1Char(' ')) + amountText;
}

void clsBalanceSheetGrid::SetUp()
{
    m_grid.setCols(Columns);
    m_grid.setRows(DesignedRows);
    for (int c = LeftKey; c < Columns; ++c)
        m_grid.setColHidden(c, true);
    m_grid.setTextMatrix(0, Left, QStringLiteral("L I A B I L I T I E S"));
    m_grid.setTextMatrix(0, Right, QStringLiteral("A S S E T S"));
}

void clsBalanceSheetGrid::Clear(bool profitLoss)
{
    // The hidden keys and codes go with the texts, so a blank row keeps no key of an earlier
    // sheet.
    for (int r = 1; r < m_grid.Rows(); ++r)
        for (int c = 0; c < Columns; ++c)
            m_grid.setTextMatrix(r, c, QString());
    m_grid.setTextMatrix(0, Left, profitLoss ? QStringLiteral("D E B I T") : QStringLiteral("L I A B I L I T I E S"));
    m_grid.setTextMatrix(0, Right, profitLoss ? QStringLiteral("C R E D I T") : QStringLiteral("A S S E T S"));
}

void clsBalanceSheetGrid::ensureRow(int row)
{
    if (m_grid.Rows() <= row)
        m_grid.setRows(row + 1);
}

void clsBalanceSheetGrid::writeLine(int row, int side, const QString& text, const QString& key, const QString& code)
{
    ensureRow(row);
    m_grid.setTextMatrix(row, side, text);
    m_grid.setTextMatrix(row, side + 2, key);
    m_grid.setTextMatrix(row, side + 4, code);
}

clsBalanceSheetGrid::Totals clsBalanceSheetGrid::ShowBalanceSheet(const clsDisplayBalanceSheet::Lines& lines,
                                                                   double openingDifference)
{
    Totals totals;
    int rows[2] = {0, 0};
    const QString revenue = DataManager().Constants().GROUP_STRING_REVENUE_ACCOUNTS();
    for (const clsDisplayBalanceSheet& line : lines) {
        const int side = line.BalanceSide() == QLatin1String("L") ? Left : Right;
        (side == Left ? totals.left : totals.right) += line.Amount();
        // The revenue group's line carries the result: its side decides the wording, and
        // ProfitLossKey replaces the account name as its key.
        const bool result = line.GroupString() == revenue;
        const QString name = result ? (side == Left ? QStringLiteral("Net Profit") : QStringLiteral("Net Loss"))
                                    : line.AccountName();
        writeLine(++rows[side], side, LineText(name, line.Amount()), result ? ProfitLossKey : line.AccountName(),
                  QString::number(line.AccountCode()));
    }
    // Opening debits larger than credits (a negative difference) make up the liabilities side.
    const double difference = Paise(openingDifference);
    // A difference of -250 puts 250.00 on the liabilities side, under a rule, and adds it to that
    // side's total. One that rounds to zero writes nothing.
    if (difference != 0) {
        const int side = difference < 0 ? Left : Right;
        const double amount = std::abs(difference);
        writeLine(++rows[side], side, QString(LineWidth, QLatin1Char('-')), QString(), QString());
        writeLine(++rows[side], side, LineText(QStringLiteral("Diff. In Opening Balance"), amount), OpeningKey,
                  QString());
        (side == Left ? totals.left : totals.right) += amount;
    }
    return totals;
}

void clsBalanceSheetGrid::StartProfitLoss()
{
    m_row = 1;
    m_totals = Totals();
}

void clsBalanceSheetGrid::WritePair(const clsDisplayBalanceSheet& pair)
{
    int r = m_row;
    // The result lines, rules, totals and the line carried down four rows ahead.
    ensureRow(r + 5);
    // The debit amount is shown with its sign turned: -500 reads 500.00 and adds 500 to the left
    // total.
    writeLine(r, Left, LineText(pair.AccountName(), -pair.Amount()), pair.AccountName(),
              QString::number(pair.AccountCode()));
    m_totals.left -= pair.Amount();
    writeLine(r, Right, LineText(pair.AccountName1(), pair.Amount1()), pair.AccountName1(),
              QString::number(pair.AccountCode1()));
    m_totals.right += pair.Amount1();

    const auto rules = [&](int row) {
        m_grid.setTextMatrix(row, Left, Rule());
        m_grid.setTextMatrix(row, Right, Rule());
    };
    const auto totals = [&](int row) {
        m_grid.setTextMatrix(row, Left, ResultText(QStringLiteral("Total"), Amount(m_totals.left)));
        m_grid.setTextMatrix(row, Right, ResultText(QStringLiteral("Total"), Amount(m_totals.right)));
    };
    // The row number tells which pair this is: pairs one to three stand on rows 1 to 3, the gross
    // result on 4, rules and totals on 5 to 7, the carried result on 8 and the fourth pair on 9.
    if (r == 3) { // the trading part ends with the third pair
        ++r;
        // Left 800 and right 1,000 give d = -200: Gross Profit 200.00 goes to the left, both
        // totals read 1,000.00, and row 8 repeats the profit on the right. Equal sides show a
        // Gross Profit of 0.00.
        const double d = Paise(m_totals.left - m_totals.right);
        if (d > 0) {
            const QString text = Amount(d);
            m_grid.setTextMatrix(r, Right, ResultText(QStringLiteral("Gross Loss"), text));
            m_grid.setTextMatrix(r + 4, Left, ResultText(QStringLiteral("Gross Loss b/d"), text));
            m_totals.right += d;
        } else {
            const QString text = Amount(-d);
            m_grid.setTextMatrix(r, Left, ResultText(QStringLiteral("Gross Profit"), text));
            m_grid.setTextMatrix(r + 4, Right, ResultText(QStringLiteral("Gross Profit b/d"), text));
            m_totals.left -= d;
        }
        rules(++r);
        totals(++r);
        // The second part starts from the carried gross result alone.
        m_totals = d > 0 ? Totals{d, 0} : Totals{0, Paise(-d)};
        rules(++r);
        r += 2;
    } else if (r == 9) { // the fourth pair ends the account
        ++r;
        const double d = Paise(m_totals.left - m_totals.right);
        if (d > 0) {
            m_grid.setTextMatrix(r, Right, ResultText(QStringLiteral("Net Loss"), Amount(d)));
            m_totals.right += d;
        } else {
            m_grid.setTextMatrix(r, Left, ResultText(QStringLiteral("Net Profit"), Amount(-d)));
            m_totals.left -= d;
        }
        rules(++r);
        totals(++r);
        rules(++r);
        ++r;
    } else {
        ++r;
    }
    m_row = r;
}
