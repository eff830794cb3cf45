/*
 * Works out which label goes in which cell of which page, and builds the text for each. Copies of
 * the list rows are counted from 0 in one run; PositionOf turns a copy number into a sheet
 * position, and page, row and column follow from that by division. PageCount and LabelsOf both
 * rest on this numbering, so a change to PositionOf must be matched by the start copy worked out
 * in LabelsOf. The sheet does not change after construction.
 */
#include "clsLabelSheet.h"

#include "db/JetFormat.h"

#include <algorithm>

namespace {

QString LeftFilled(const QString& value, int width, QChar fill)
{
    const QString text = value.trimmed();
    return text.size() >= width ? text : QString(width - text.size(), fill) + text;
}

QString RightFilled(const QString& value, int width)
{
    const QString text = value.trimmed();
    return text.size() >= width ? text : text + QString(width - text.size(), QLatin1Char(' '));
}

QString At(const QStringList& row, int column)
{
    return column < row.size() ? row[column] : QString();
}

} // namespace

clsLabelSheet::clsLabelSheet(const Settings& settings, std::vector<QStringList> rows, int blank, int ending)
    : m_settings(settings), m_rows(std::move(rows)), m_blank(std::max(0, blank)), m_ending(std::max(0, ending))
{
}

bool clsLabelSheet::Usable() const
{
    // The page and cell calculations divide by these counts, so they test this first and give 0 or
    // an empty page.
    return m_settings.LabelCols >= 1 && m_settings.LabelRows >= 1 && m_settings.NoOfTimes >= 1;
}

int clsLabelSheet::LabelsPerPage() const
{
    return Usable() ? m_settings.LabelCols * m_settings.LabelRows : 0;
}

double clsLabelSheet::CellWidth() const
{
    // The left margin alone is taken off, so the grid runs to the right edge: (8.5 - 0.05) / 4 =
    // 2.1125 with the default settings.
    return Usable() ? (m_settings.PageWidth - m_settings.MargineLeft) / m_settings.LabelCols : 0;
}

double clsLabelSheet::CellHeight() const
{
    return Usable() ? (m_settings.PageHeight - m_settings.MargineTop) / m_settings.LabelRows : 0;
}

int clsLabelSheet::EndingUsed() const
{
    // The ending positions count only when a label still fits between them and the blank ones.
    return m_ending > 0 && qint64(m_blank) + m_ending < LabelsPerPage() ? m_ending : 0;
}

qint64 clsLabelSheet::PositionOf(qint64 copy) const
{
    const int ending = EndingUsed();
    if (ending == 0)
        return m_blank + copy;
    // With 40 cells, 3 blank and 5 ending, the first page takes 32 copies: copy 31 goes to
    // position 34 and copy 32 to position 40, the first cell of page two.
    const qint64 firstPage = qint64(LabelsPerPage()) - ending - m_blank;
    return copy < firstPage ? m_blank + copy : LabelsPerPage() + (copy - firstPage);
}

int clsLabelSheet::PageCount() const
{
    if (!Usable())
        return 0;
    const qint64 copies = qint64(m_rows.size()) * m_settings.NoOfTimes;
    // With no copies the blank and ending positions alone decide: 3 blank ones still give one
    // page, none at all give 0.
    const qint64 last = copies > 0 ? PositionOf(copies - 1) : qint64(m_blank) + EndingUsed() - 1;
    return last < 0 ? 0 : int(last / LabelsPerPage() + 1);
}

clsLabelSheet::Page clsLabelSheet::LabelsOf(int page) const
{
    Page result;
    if (!Usable() || page < 1 || page > PageCount())
        return result;
    const qint64 perPage = LabelsPerPage();
    const qint64 pageStart = (page - 1) * perPage;
    const qint64 copies = qint64(m_rows.size()) * m_settings.NoOfTimes;
    // The first copy on the page: positions grow with copies, one step at a time within a run.
    qint64 copy = 0;
    // This is PositionOf turned round. With 40 cells, 3 blank and 5 ending, page two starts at
    // copy 32 and page three at 72; without the ending ones page two starts at copy 37 (40 - 3).
    if (EndingUsed() == 0)
        copy = std::max<qint64>(0, pageStart - m_blank);
    else if (page > 1)
        copy = perPage - EndingUsed() - m_blank + (page - 2) * perPage;
    if (copy >= copies)
        return result;

    // The first label's row chooses the layout for the whole page; formats 0 and 1 share the first
    // layout, and a format outside 0 to 3 gives a page without labels.
    const int firstRow = int(copy / m_settings.NoOfTimes);
    if (IsCommand(Cell(firstRow, ItemName)))
        result.layout = CommandLayout;
    else if (m_settings.PrintFormat == 0 || m_settings.PrintFormat == 1)
        result.layout = Layout1;
    else if (m_settings.PrintFormat == 2 || m_settings.PrintFormat == 3)
        result.layout = Layout(m_settings.PrintFormat);
    else
        return result;

    for (; copy < copies; ++copy) {
        const qint64 position = PositionOf(copy);
        if (position >= pageStart + perPage)
            break;
        // Counted from 0 within the page: cell 7 on a sheet of 4 columns is row 2, column 4.
        const int cell = int(position - pageStart);
        const int listRow = int(copy / m_settings.NoOfTimes);
        Label label = Compose(result.layout, m_rows[size_t(listRow)], m_settings.Message);
        label.ListRow = listRow;
        label.SheetRow = cell / m_settings.LabelCols + 1;
        label.SheetCol = cell % m_settings.LabelCols + 1;
        label.X = m_settings.MargineLeft + (label.SheetCol - 1) * CellWidth();
        label.Y = m_settings.MargineTop + (label.SheetRow - 1) * CellHeight();
        result.labels.push_back(std::move(label));
    }
    return result;
}

QString clsLabelSheet::Cell(int row, int column) const
{
    if (row < 0 || row >= int(m_rows.size()))
        return QString();
    return At(m_rows[size_t(row)], column);
}

bool clsLabelSheet::IsCommand(const QString& itemName)
{
    return itemName == QLatin1String("SAVEPRINT") || itemName == QLatin1String("SAVE");
}

QString clsLabelSheet::SerialCode(const QStringList& row)
{
    return LeftFilled(At(row, Serial), 10, QLatin1Char('0'));
}

QString clsLabelSheet::ComposedCode(const QStringList& row)
{
    if (JetFormat::Val(At(row, ItemCode)) == 0)
        return SerialCode(row);
    const QChar zero = QLatin1Char('0');
    // Item 12, shade 3, size 7 and an MRP written as 450 give 0012, 003, 07 and 00450, joined to
    // 00120030700450.
    return LeftFilled(At(row, ItemCode), 4, zero) + LeftFilled(At(row, ShadeCode), 3, zero) +
           LeftFilled(At(row, SizeCode), 2, zero) + LeftFilled(JetFormat::NumberText(JetFormat::Val(At(row, MRP))), 5, zero);
}

clsLabelSheet::Label clsLabelSheet::Compose(Layout layout, const QStringList& row, const QString& message)
{
    Label label;
    const QString mrp = QStringLiteral("MRP : ") + At(row, MRP);
    // "MRP : 450" has 9 characters and is filled to 18, so the size starts at the same character
    // on each label unless the price text is longer.
    const QString mrpAndSize = RightFilled(mrp, 18) + QStringLiteral("Size : ") + At(row, Size);
    switch (layout) {
    case Layout1:
        label.Lines = {At(row, ItemName), mrpAndSize};
        label.BarCodeText = ComposedCode(row);
        break;
    case Layout2:
        label.Lines = {At(row, ItemName) + QStringLiteral("  (") + At(row, Shade) + QLatin1Char(')'), mrpAndSize};
        label.BarCodeText = ComposedCode(row);
        break;
    case Layout3:
        label.Lines = {At(row, ItemName), mrp};
        label.BarCodeText = JetFormat::Val(At(row, ItemCode)) == 0 ? SerialCode(row) : At(row, Alias);
        break;
    case CommandLayout:
        label.BarCodeText = At(row, ItemCode);
        break;
    case NoLayout:
        return label;
    }
    label.Message = message;
    return label;
}
