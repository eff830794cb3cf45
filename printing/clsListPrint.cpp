/*
 * Writes lists as printer text in two forms: one with optional titles, date range and page number
 * and a footer, and a plain one with just a title and column heading. Both share the row loop in
 * WriteRows, which decides when a page is full and calls back for the heading of the next page.
 * Pages are measured by file.LineCount, which the code here raises by hand after what it writes,
 * so a new heading line must be counted too or the page runs over.
 */
#include "clsListPrint.h"

#include "clsConstants.h"
#include "clsDataManager.h"

namespace {

QString Rule()
{
    return QString(clsListPrint::Width, QLatin1Char('-'));
}

} // namespace

void clsListPrint::Write(const QString& fileName, const PrintOptions& options, const Texts& texts,
                         const QStringList& bodyLines)
{
    const clsConstants& codes = DataManager().Constants();
    const QString boldOn = clsPrintFile::Code(codes.P_FONT_BOLD_ON());
    const QString boldOff = clsPrintFile::Code(codes.P_FONT_BOLD_OFF());
    const QString subHeading = boldOn + texts.SubHeading + boldOff;

    clsPrintFile file(fileName);
    file.OpenFile(options);
    const auto columnHead = [&] { WriteColumnHead(file, texts.ColumnHeading); };

    // The title block of the first page. The printer codes inside an aligned text count
    // towards its width, so the title is centred in 90 and the sub-title in 84 characters.
    if (!options.ReportTitle.isEmpty()) {
        file.WriteLine(clsPrintFile::CPad(boldOn + clsPrintFile::Code(codes.P_FONT_UNDERLINE_ON()) + options.ReportTitle
                                              + clsPrintFile::Code(codes.P_FONT_UNDERLINE_OFF()) + boldOff,
                                          90));
        ++file.LineCount;
    }
    if (!options.SubTitle.isEmpty()) {
        file.WriteLine(clsPrintFile::CPad(boldOn + options.SubTitle + boldOff, 84));
        ++file.LineCount;
    }
    if (options.PrintPageNumber) {
        file.WriteLine(QString());
        // The sub-heading carries a pair of bold codes, so it is padded to 44 where plain spaces
        // need 40; the page number then falls in the same columns either way.
        const QString left = options.PrintDateRange ? clsPrintFile::RPad(subHeading, 44) : QString(40, QLatin1Char(' '));
        file.WriteLine(left + clsPrintFile::LPad(QStringLiteral("Page No : ") + QString::number(file.PageNo), 40));
        file.LineCount += 2;
    } else if (options.PrintDateRange) {
        file.WriteLine(QString());
        file.WriteLine(clsPrintFile::RPad(subHeading, 44));
        file.LineCount += 2;
    }
    columnHead();

    // The heading of every further page.
    QString repeated = options.ReportTitle;
    // Title Stock, sub-title Main and sub-heading April give "Stock : Main (April)"; without a
    // title the sub-title stands alone before the brackets.
    if (!options.ReportTitle.isEmpty() && !options.SubTitle.isEmpty())
        repeated += QStringLiteral(" : ") + options.SubTitle;
    else if (options.ReportTitle.isEmpty())
        repeated = options.SubTitle;
    if (options.PrintDateRange)
        repeated += QStringLiteral(" (") + texts.SubHeading + QStringLiteral(")");

    // Each line becomes a row of its own, so a page may break after any of them.
    QList<QStringList> rows;
    for (const QString& line : bodyLines)
        rows << QStringList{line};
    WriteRows(file, rows, [&] {
        // This closing rule is not counted: it takes the line that WriteRows leaves free.
        file.WriteLine(Rule());
        file.WritePageBreak(options, Width);
        if (!repeated.isEmpty()) {
            file.WriteLine(boldOn + repeated + boldOff);
            ++file.LineCount;
        }
        columnHead();
    });

    file.LineCount = 0;
    file.PageNo = 0;
    file.WriteLine(Rule());
    file.WriteLine(boldOn + clsPrintFile::LPad(texts.Footer, Width) + boldOff);
    file.WriteLine(clsPrintFile::LPad(QStringLiteral("=== End of List ==="), Width)
                   + clsPrintFile::Code(codes.P_FORM_FEED()));
    file.CloseFile();
}

void clsListPrint::WriteColumnHead(clsPrintFile& file, const QString& columnHeading)
{
    file.WriteLine(Rule());
    file.WriteLine(columnHeading);
    file.WriteLine(Rule());
    file.LineCount += 3;
}

void clsListPrint::WriteRows(clsPrintFile& file, const QList<QStringList>& rows, const std::function<void()>& pageBreak)
{
    // A row may have several lines; the page test comes after its last one, so this loop puts no
    // break inside a row.
    for (qsizetype row = 0; row < rows.size(); ++row) {
        for (const QString& line : rows[row]) {
            file.WriteLine(line);
            ++file.LineCount;
        }
        // With 60 lines per page, a count of 58 goes on (59 / 60 is 0) and 59 ends the page (60 /
        // 60 is 1).
        const int linesPerPage = clsPrintFile::LinePerPage();
        // A page length below one line has no page breaks.
        if (linesPerPage < 1 || (file.LineCount + 1) / linesPerPage == 0)
            continue;
        // A page full at the last row: the end of the list follows at once.
        if (row == rows.size() - 1) {
            ++file.PageNo;
            file.LineCount = 0;
            break;
        }
        // The callback has to bring LineCount to the new page's count, as this loop does not reset
        // it here; otherwise a break would follow each further row.
        pageBreak();
    }
}

void clsListPrint::WritePlain(const QString& fileName, const QString& title, const QString& columnHeading,
                              const QList<QStringList>& rows)
{
    const clsConstants& codes = DataManager().Constants();
    PrintOptions options;
    options.PrintAddress = false;
    options.PageNumberingFrom = 1;
    clsPrintFile file(fileName);
    // The company's name in double width and an empty line.
    file.OpenFile(options);
    file.WriteLine(clsPrintFile::CPad(clsPrintFile::Code(codes.P_FONT_BOLD_ON()) + title
                                          + clsPrintFile::Code(codes.P_FONT_BOLD_OFF()),
                                      84));
    file.WriteLine(QString());
    file.LineCount += 2;
    WriteColumnHead(file, columnHeading);
    WriteRows(file, rows, [&] {
        file.WriteContinuation(100);
        WriteColumnHead(file, columnHeading);
    });
    file.WriteLine(clsPrintFile::LPad(QStringLiteral("=== End of List ==="), Width)
                   + clsPrintFile::Code(codes.P_FORM_FEED()));
    file.Close();
}
