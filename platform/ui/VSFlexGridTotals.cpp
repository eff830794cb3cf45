/*
 * Computes subtotal texts from the model's data rows and writes them into rows flagged as
 * subtotals. add() finds the groups, reuses or inserts a row for each and calls fillRow(), which
 * gets its number from aggregate(). Subtotal rows are left out of the figures, so totals of
 * several levels can stand in the grid together. The outlineLevel ties a subtotal to its group
 * column, -1 for the grand total, and a later call finds the same row by it.
 */
#include "ui/VSFlexGridTotals.h"
#include "ui/VSFlexFormat.h"
#include "ui/VSFlexGridConstants.h"
#include "ui/VSFlexGridModel.h"
#include <algorithm>
#include <cmath>
#include <limits>

VSFlexGridTotals::VSFlexGridTotals(VSFlexGridModel& model, int fixedCols, int position)
    : m_model(model), m_fixedCols(fixedCols), m_position(position)
{
}

void VSFlexGridTotals::clear()
{
    // Overwrites the flag, while add() can only set it, so m_reset tells what happened since the
    // last clear().
    m_reset = m_model.removeSubtotalRows();
}

// Takes rows first to last inclusive. A non-empty text that is not a number matters to flexSTCount
// only: the texts 10, x, 20 and an empty one give count 3, sum 30 and average 15.
double VSFlexGridTotals::aggregate(int function, int totalOn, int first, int last, double grand) const
{
    double sum = 0, mn = std::numeric_limits<double>::max(), mx = std::numeric_limits<double>::lowest();
    int count = 0, numbers = 0;
    for (int r = first; r <= last; ++r) {
        const VSFlexRow& row = m_model.row(r);
        if (row.subtotal)
            continue;
        const QString& t = m_model.text(r, totalOn);
        if (t.isEmpty())
            continue;
        ++count;
        bool ok = false;
        const double v = VSFlexFormat::toNumber(t, &ok);
        if (!ok)
            continue;
        ++numbers;
        sum += v;
        mn = std::min(mn, v);
        mx = std::max(mx, v);
    }
    switch (function) {
    case flexSTCount: return count;
    // Without a number in the range the result is 0; otherwise the start values of mn and mx would
    // get out.
    case flexSTAverage: return numbers ? sum / numbers : 0;
    case flexSTMax: return numbers ? mx : 0;
    case flexSTMin: return numbers ? mn : 0;
    case flexSTPercent: return grand != 0 ? sum / grand * 100.0 : 0;
    default: return sum;
    }
}

// Equal texts in groupOn alone are not enough: with one fixed column and groupOn 3, columns 1, 2
// and 3 must all match. If groupOn is itself a fixed column, only that column is compared.
bool VSFlexGridTotals::sameGroup(int a, int b, int groupOn) const
{
    for (int c = std::min(m_fixedCols, groupOn); c <= groupOn; ++c)
        if (m_model.text(a, c) != m_model.text(b, c))
            return false;
    return true;
}

void VSFlexGridTotals::fillRow(int row, int function, int groupOn, int totalOn, const QString& format,
                               const QColor& backColor, const QColor& foreColor, bool fontBold,
                               const QString& caption, const QString& groupText, int first, int last, double grand)
{
    const int cols = m_model.cols();
    const int captionCol = groupOn >= 0 ? groupOn : std::min(m_fixedCols, cols - 1);
    QString text = caption;
    if (text.isEmpty())
        text = groupOn < 0 ? QStringLiteral("Grand Total") : QStringLiteral("Total %1").arg(groupText);
    else
        text.replace(QLatin1String("%s"), groupText);
    // When caption and number fall in the same column, the number wins and the caption is dropped.
    if (captionCol >= 0 && captionCol != totalOn)
        m_model.setText(row, captionCol, text);
    if (totalOn >= 0) {
        const double v = aggregate(function, totalOn, first, last, grand);
        m_model.setText(row, totalOn, format.isEmpty() ? VSFlexFormat::numberText(v)
                                                       : VSFlexFormat::formatNumber(v, format));
    }
    VSFlexRow& r = m_model.row(row);
    for (int c = 0; c < cols; ++c) {
        // An invalid colour or fontBold false leaves the format an earlier call gave the row.
        if (!backColor.isValid() && !foreColor.isValid() && !fontBold)
            break;
        VSFlexCellFormat& f = r.formatAt(c, cols);
        if (backColor.isValid())
            f.backColor = backColor;
        if (foreColor.isValid())
            f.foreColor = foreColor;
        if (fontBold)
            f.bold = 1;
    }
}

void VSFlexGridTotals::add(int function, int groupOn, int totalOn, const QString& format, const QColor& backColor,
                           const QColor& foreColor, bool fontBold, const QString& caption)
{
    const int fixed = m_model.fixedRows();
    double grand = 0;
    if (function == flexSTPercent && totalOn >= 0)
        grand = aggregate(flexSTSum, totalOn, fixed, m_model.rows() - 1, 0);

    if (groupOn < 0) {
        int at = -1;
        for (int r = fixed; r < m_model.rows(); ++r)
            if (m_model.row(r).subtotal && m_model.row(r).outlineLevel == -1)
                at = r;
        const int firstData = fixed, lastData = m_model.rows() - 1;
        if (at < 0) {
            VSFlexRow row;
            row.subtotal = true;
            row.outlineLevel = -1;
            row.text.resize(size_t(m_model.cols()));
            at = m_position == flexSTAbove ? fixed : m_model.rows();
            m_model.insertRow(at, std::move(row));
        }
        // A row inserted at the top pushes the data down by one, so the end is read again; one
        // added at the bottom lies past lastData.
        fillRow(at, function, groupOn, totalOn, format, backColor, foreColor, fontBold, caption, QString(),
                firstData, at == fixed ? m_model.rows() - 1 : lastData, grand);
        m_model.cellsChanged(at, 0, at, m_model.cols() - 1);
        return;
    }

    struct Group
    {
        // existing is the subtotal row found, or negative: -1 for none with flexSTAbove, otherwise
        // the insertion row packed as -(row + 2), so row 7 is kept as -9 and unpacks to 7.
        int first, last, existing;
    };
    std::vector<Group> groups;
    int r = fixed;
    const int rows = m_model.rows();
    while (r < rows) {
        const VSFlexRow& row = m_model.row(r);
        if (row.subtotal) {
            ++r;
            continue;
        }
        Group g{r, r, -1};
        int next = r + 1;
        while (next < rows) {
            const VSFlexRow& n = m_model.row(next);
            if (n.subtotal) {
                // Deeper subtotals lie inside the group: with groupOn 1 a level 2 row is stepped
                // over, while levels 1, 0 and -1 end the group. g.last stays on a data row.
                if (n.outlineLevel > groupOn) {
                    ++next;
                    continue;
                }
                break;
            }
            if (!sameGroup(g.first, next, groupOn))
                break;
            g.last = next;
            ++next;
        }
        if (m_position == flexSTAbove) {
            if (g.first - 1 >= fixed && m_model.row(g.first - 1).subtotal &&
                m_model.row(g.first - 1).outlineLevel == groupOn)
                g.existing = g.first - 1;
        } else {
            int after = g.last + 1;
            while (after < rows && m_model.row(after).subtotal && m_model.row(after).outlineLevel > groupOn)
                ++after;
            if (after < rows && m_model.row(after).subtotal && m_model.row(after).outlineLevel == groupOn)
                g.existing = after;
            else
                g.existing = -(after + 2); // where a new row goes
        }
        groups.push_back(g);
        r = next;
    }
    // Existing subtotal rows are refilled in place; new ones are inserted together afterwards.
    std::vector<int> positions;
    std::vector<size_t> groupOfNew;
    for (size_t i = 0; i < groups.size(); ++i) {
        const Group& g = groups[i];
        if (g.existing >= 0) {
            fillRow(g.existing, function, groupOn, totalOn, format, backColor, foreColor, fontBold, caption,
                    m_model.text(g.first, groupOn), g.first, g.last, grand);
            m_model.cellsChanged(g.existing, 0, g.existing, m_model.cols() - 1);
            continue;
        }
        positions.push_back(m_position == flexSTAbove ? g.first : -(g.existing + 2));
        groupOfNew.push_back(i);
    }
    if (positions.empty())
        return;
    auto newRow = [&] {
        VSFlexRow row;
        row.subtotal = true;
        row.outlineLevel = short(groupOn);
        row.text.resize(size_t(m_model.cols()));
        return row;
    };
    // Many groups: one reset is far cheaper than a model insertion per group.
    if (positions.size() > 32) {
        std::vector<VSFlexRow> rowsToAdd;
        rowsToAdd.reserve(positions.size());
        for (size_t k = 0; k < positions.size(); ++k)
            rowsToAdd.push_back(newRow());
        m_model.insertRowsBulk(positions, std::move(rowsToAdd));
        m_reset = true;
    } else {
        // From the bottom up, so that the positions still to be used are not shifted.
        for (size_t k = positions.size(); k-- > 0;)
            m_model.insertRow(positions[k], newRow());
    }
    // Maps a row number from before the insertions to the one after: each new row placed at or
    // above it pushes it down by one. With positions 3 and 4, old row 3 becomes 4 and the new rows
    // stand at 3 and 5.
    auto moved = [&](int oldRow) {
        return oldRow + int(std::upper_bound(positions.begin(), positions.end(), oldRow) - positions.begin());
    };
    for (size_t k = 0; k < positions.size(); ++k) {
        const Group& g = groups[groupOfNew[k]];
        const int at = positions[k] + int(k);
        const int first = moved(g.first), last = moved(g.last);
        fillRow(at, function, groupOn, totalOn, format, backColor, foreColor, fontBold, caption,
                m_model.text(first, groupOn), first, last, grand);
    }
    if (!m_reset)
        m_model.cellsChanged(m_model.fixedRows(), 0, m_model.rows() - 1, m_model.cols() - 1);
}
