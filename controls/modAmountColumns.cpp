#include "modAmountColumns.h"

#include "clsEntryNumber.h"
#include "ui/VSFlexGrid.h"

#include <algorithm>

namespace modAmountColumns {

QString Grouped(const QString& text, int places)
{
    // Only a plain number: an optional "-", digits, and a point with digits after it; a
    // balance's side ("Dr", "Cr", with or without a blank before it) stays after the figure.
    QString t = text.trimmed();
    QString side;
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
    const qsizetype point = t.indexOf(u'.');
    if (places < 0 && (point < 0 ? t.size() : point) - first <= 3)
        return text;
    return clsEntryNumber::ChangeInThousand(t, decimals, false) + side;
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
