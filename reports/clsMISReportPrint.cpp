#include "clsMISReportPrint.h"

#include "IPrintRows.h"
#include "clsDataManager.h"
#include "clsReportPrintFile.h"
#include "clsString.h"

namespace {

constexpr int kLevel = 2;

QString MisLevelLine(const QStringList& cells)
{
    const auto cell = [&](int i) { return i < cells.size() ? cells.at(i) : QString(); };
    return clsPrintFile::Fit(cell(0), 36) + clsPrintFile::Fit(cell(1), 8) + clsPrintFile::LPad(cell(2), 12) +
           clsPrintFile::LPad(cell(3), 12) + clsPrintFile::LPad(cell(4), 12);
}

} // namespace

clsMISReportPrint::clsMISReportPrint(const IPrintRows& grid, const PrintOptions& options, const QDate& asOn,
                                     int qtyDecimals)
    : m_grid(grid), m_options(options), m_asOn(asOn), m_qtyDecimals(qtyDecimals)
{}

void clsMISReportPrint::PrintItemLevels(int dataRows, const AmountOf& amountOf)
{
    clsReportPrintFile file(FileName, QStringLiteral("frmDisplayMISReport"), 3);
    QList<double>& sums = file.Totals;
    const clsString& text = DataManager().String1();
    const auto figures = [&] {
        QString line;
        for (double sum : sums)
            line += clsPrintFile::LPad(text.ChangeInThousand(sum, quint8(m_qtyDecimals), false), 12);
        return line;
    };
    ReportLayout layout;
    layout.HeadRule = QString(80, QLatin1Char('-'));
    layout.Caption =
        MisLevelLine({QStringLiteral("Item Name/Particulars"), QStringLiteral("Unit"),
                      m_grid.TextMatrix(0, 2), m_grid.TextMatrix(0, 3), m_grid.TextMatrix(0, 4)});
    const QString asOn =
        QStringLiteral("( As On Date : ") + clsReportPrintFile::DateText(m_asOn) + QStringLiteral(" )");
    layout.DateRange = asOn;
    layout.TotalLine = [&](const QString& label) {
        return QString(30, QLatin1Char(' ')) + label + QString(5, QLatin1Char(' ')) + figures();
    };
    TitleBlockStyle style;
    style.dateRange = asOn;

    file.OpenFile(m_options);
    file.WriteTitleBlock(m_options, m_asOn, m_asOn, style);
    file.WriteColumnHead(layout);
    for (int r = 1; r <= dataRows && r < m_grid.Rows(); ++r) {
        if (file.PageFull(Reserve))
            file.BreakPage(m_options, layout, m_asOn, m_asOn);
        QStringList cells;
        for (int c = 0; c < 5; ++c)
            cells << m_grid.TextMatrix(r, c);
        file.WriteLine(MisLevelLine(cells));
        ++file.LineCount;
        for (int i = 0; i < 3; ++i)
            sums[i] += amountOf(r, kLevel + i);
    }
    file.WriteEnd(layout,
                  {QString(28, QLatin1Char(' ')) + QStringLiteral("Grand Total") +
                   QString(5, QLatin1Char(' ')) + figures()},
                  QString(44, QLatin1Char(' ')) + QString(36, QLatin1Char('=')));
}
