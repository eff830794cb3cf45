#include "modAmountColumns.h"

#include "clsEntryNumber.h"
#include "clsString.h"
#include "ui/VSFlexGrid.h"

#include <algorithm>

namespace modAmountColumns {

QString Grouped(const QString& text, int places)
{
    // Only a plain number: an optional "-", digits, and a point with digits after it; a
    // balance's side ("Dr", "Cr", with or without a blank before it) stays after the figure.
    // A cell's figure has no blanks about it, mostly: taken as it is then.
    const bool blanks = !text.isEmpty() && (text.front().isSpace() || text.back().isSpace());
    QString t = blanks ? text.trimmed() : text;
    QString side;
    if (t.endsWith(u'r'))
        for (const QLatin1String mark : {QLatin1String("Dr"), QLatin1String("Cr")})
            if (t.endsWith(mark)) {
                qsizetype at = t.size() - 2;
                while (at > 0 && t.at(at - 1) == u' ')
                    --at;
                side = t.mid(at);
                t.truncate(at);
                break;
            }
    qsizetype i = t.startsWith(u'-') ? 1 : 0;
    const qsizetype first = i;
    while (i < t.size() && t.at(i).isDigit() && t.at(i).unicode() < 128)
        ++i;
    if (i == first)
        return text;
    const qsizetype integersEnd = i;
    int decimals = 0;
    if (i < t.size() && t.at(i) == u'.') {
        const qsizetype point = ++i;
        while (i < t.size() && t.at(i).isDigit() && t.at(i).unicode() < 128)
            ++i;
        decimals = int(i - point);
        if (decimals == 0)
            return text;
    }
    if (i != t.size())
        return text;
    if (places >= 0)
        decimals = places;
    // Below a thousand, at its own decimals, there is nothing to change: the text stays as written.
    if (places < 0 && integersEnd - first <= 3)
        return text;
    QString grouped;
    if (!clsString::GroupedFigure(t, decimals, grouped))
        grouped = clsEntryNumber::ChangeInThousand(t, decimals, false);
    if (!side.isEmpty())
        grouped += side;
    return grouped;
}

void ShowGroupedFrom(VSFlexGrid& grid, int first, int last, int decimals)
{
    for (int c = std::max(first, 0); c <= last && c < grid.Cols(); ++c)
        grid.setColShownText(c, [decimals](const QString& text) { return Grouped(text, decimals); });
}

void ShowGrouped(VSFlexGrid& grid, std::initializer_list<int> cols, int decimals)
{
    for (const int c : cols)
        ShowGroupedFrom(grid, c, c, decimals);
}

} // namespace modAmountColumns
