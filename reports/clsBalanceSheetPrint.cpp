/*
 * Turns the final accounts' grid into print lines in one pass: title block, captions from row 0, a
 * line for each later row, then an ending chosen by balanceSheet. Cell supplies the printable
 * text, while Empty looks at the raw cells to find where the accounts stop. The file must be
 * opened before the first write and closed after the last.
 */
#include "clsBalanceSheetPrint.h"

#include "IPrintRows.h"
#include "clsConstants.h"
#include "clsDataManager.h"
#include "clsReportPrintFile.h"

namespace {

// 47 + 2 + 47 makes the 96 characters of the heading rule, so a change of width must reach that
// rule and the 32 + 15 fields below.
constexpr int kSide = 47;
const QString kGap = QStringLiteral("  ");

// A cell as printed: a control character a name may hold would be obeyed by the printer, so it
// prints as a blank.
QString Cell(const IPrintRows& grid, int row, int col)
{
    QString text = grid.TextMatrix(row, col);
    for (QChar& c : text)
        if (c.unicode() < 32 || c.unicode() == 127)
            c = QLatin1Char(' ');
    return text;
}

// A row past the grid's end counts as empty, so the loop can ask about row i + 1 even on the last
// row.
bool Empty(const IPrintRows& grid, int row)
{
    return row >= grid.Rows() || (grid.TextMatrix(row, 0).isEmpty() && grid.TextMatrix(row, 1).isEmpty());
}

QString ProfitLossRule()
{
    return QString(32, QLatin1Char(' ')) + QString(15, QLatin1Char('-'));
}

} // namespace

const QString clsBalanceSheetPrint::FileName = QStringLiteral("BalSheet.tmp");

void clsBalanceSheetPrint::PrintSheet(const IPrintRows& grid, const PrintOptions& options, bool balanceSheet,
                                      const QDate& from, const QDate& balanceDate, const QString& leftTotal,
                                      const QString& rightTotal)
{
    const clsConstants& k = DataManager().Constants();
    clsReportPrintFile file(FileName, QStringLiteral("frmDisplayBalanceSheet"), 2);
    file.OpenFile(options);
    file.WriteTitleBlock(options, from, balanceDate);

    ReportLayout layout;
    layout.PitchOn = clsPrintFile::Code(k.P_CPI12_ON());
    layout.PitchOff = clsPrintFile::Code(k.P_CPI12_OFF());
    layout.HeadRule = QString(96, QLatin1Char('-'));
    layout.Caption = clsPrintFile::CPad(Cell(grid, 0, 0), kSide) + kGap + clsPrintFile::CPad(Cell(grid, 0, 1), kSide);
    file.WriteColumnHead(layout);

    for (int i = 1; i < grid.Rows(); ++i) {
        const QString left = Cell(grid, i, 0);
        const QString right = Cell(grid, i, 1);
        // The rules of the profit and loss account stay under the amounts.
        if (left == ProfitLossRule())
            file.WriteLine(clsPrintFile::LPad(left, kSide) + kGap + clsPrintFile::LPad(right, kSide));
        else
            file.WriteLine(clsPrintFile::RPad(left, kSide) + kGap + clsPrintFile::RPad(right, kSide));
        ++file.LineCount;
        // The blank row is already printed here: with rows 9 and 10 blank, row 9 gives one blank
        // line and the rest is left out.
        if (Empty(grid, i) && Empty(grid, i + 1))
            break;
    }

    if (balanceSheet) {
        const QString doubleRule = QString(32, QLatin1Char(' ')) + QString(15, QLatin1Char('=')) + kGap +
                                   QString(32, QLatin1Char(' ')) + QString(15, QLatin1Char('='));
        file.WriteLine(doubleRule);
        file.WriteLine(clsPrintFile::Code(k.P_FONT_BOLD_ON()) + clsPrintFile::LPad(leftTotal, kSide) + kGap +
                       clsPrintFile::LPad(rightTotal, kSide) + clsPrintFile::Code(k.P_FONT_BOLD_OFF()));
        file.WriteLine(doubleRule + clsPrintFile::Code(k.P_CPI12_OFF()));
    } else {
        // No double rule follows to carry the pitch code, so it gets a line of its own.
        file.WriteLine(clsPrintFile::Code(k.P_CPI12_OFF()));
    }
    file.ClosePrintFile();
}
