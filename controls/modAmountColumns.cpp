#include "modAmountColumns.h"

#include "clsEntryNumber.h"
#include "ui/VSFlexGrid.h"

namespace modAmountColumns {

QString Grouped(const QString& text, int places)
{
    // Only a plain number: an optional "-", digits, and a point with digits after it.
    const QString t = text.trimmed();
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
    return clsEntryNumber::ChangeInThousand(t, decimals, false);
}

void ShowGrouped(VSFlexGrid& grid, std::initializer_list<int> cols, int decimals)
{
    for (const int c : cols)
        if (c >= 0 && c < grid.Cols())
            grid.setColShownText(c, [decimals](const QString& text) { return Grouped(text, decimals); });
}

} // namespace modAmountColumns
