/*
 * Sorts a range of rows by one or more columns, the leftmost deciding first, and leaves subtotal
 * rows where they are by sorting each run of rows between them on its own. Keys are made once per
 * run, row offsets are sorted by them, and the model then moves the rows in one step.
 */
#include "ui/VSFlexGridSorter.h"
#include "ui/VSFlexFormat.h"
#include "ui/VSFlexGridConstants.h"
#include "ui/VSFlexGridModel.h"
#include <algorithm>
#include <numeric>

namespace {

// Rank is compared before value, so a generic ascending sort puts empty cells first, then numbers
// and dates, then texts; descending turns this round.
struct SortKey
{
    double number = 0;
    QString text;
    signed char rank = 0; // 0 empty, 1 number or date, 2 text
};

bool descending(int order)
{
    return order == flexSortGenericDescending || order == flexSortNumericDescending ||
           order == flexSortStringNoCaseDescending || order == flexSortStringDescending;
}

SortKey makeKey(const QString& t, int order)
{
    SortKey k;
    switch (order) {
    case flexSortNumericAscending:
    case flexSortNumericDescending:
        k.rank = 1;
        k.number = VSFlexFormat::toNumber(t);
        break;
    case flexSortStringAscending:
    case flexSortStringDescending:
        k.rank = 2;
        k.text = t;
        break;
    case flexSortStringNoCaseAscending:
    case flexSortStringNoCaseDescending:
        k.rank = 2;
        k.text = t.toCaseFolded();
        break;
    // Generic order tries number before date, so a text readable as both sorts as a number.
    default: {
        if (t.isEmpty())
            break;
        bool ok = false;
        k.number = VSFlexFormat::toNumber(t, &ok);
        if (ok) {
            k.rank = 1;
            break;
        }
        const QDateTime d = VSFlexFormat::toDate(t, &ok);
        if (ok) {
            k.rank = 1;
            // The day number plus the part of the day gone, so noon adds 0.5 and times within one
            // day sort properly.
            k.number = double(d.date().toJulianDay()) + d.time().msecsSinceStartOfDay() / 86400000.0;
            break;
        }
        k.rank = 2;
        k.text = t.toCaseFolded();
    }
    }
    return k;
}

int compareKeys(const SortKey& a, const SortKey& b, int order)
{
    if (a.rank != b.rank)
        return a.rank < b.rank ? -1 : 1;
    if (a.rank == 1)
        return a.number < b.number ? -1 : (a.number > b.number ? 1 : 0);
    if (a.rank == 0)
        return 0;
    // Texts compared without regard to case were folded when the keys were made.
    Q_UNUSED(order);
    return a.text.compare(b.text, Qt::CaseSensitive);
}

} // namespace

void VSFlexGridSorter::sort(VSFlexGridModel& model, int order, int col1, int col2, int row1, int row2)
{
    std::vector<int> cols;
    std::vector<int> orders;
    for (int c = col1; c <= col2; ++c) {
        const int o = order == flexSortUseColSort ? model.column(c).sort : order;
        if (o == flexSortNone || o == flexSortCustom)
            continue;
        cols.push_back(c);
        orders.push_back(o);
    }
    if (cols.empty())
        return;
    const size_t nk = cols.size();

    int start = row1;
    while (start <= row2) {
        // With rows 1 to 7 and a subtotal in row 4, rows 1 to 3 and 5 to 7 are sorted separately.
        while (start <= row2 && model.row(start).subtotal)
            ++start;
        int end = start;
        while (end <= row2 && !model.row(end).subtotal)
            ++end;
        const int n = end - start;
        if (n > 1) {
            // One flat array, row by row: with two key columns, the second key of offset 3 is at 3
            // * 2 + 1 = 7.
            std::vector<SortKey> keys(size_t(n) * nk);
            for (int i = 0; i < n; ++i)
                for (size_t k = 0; k < nk; ++k)
                    keys[size_t(i) * nk + k] = makeKey(model.text(start + i, cols[k]), orders[k]);
            std::vector<int> idx(static_cast<size_t>(n));
            std::iota(idx.begin(), idx.end(), 0);
            // Stable, so rows equal in all key columns keep their present order, in descending
            // sorts too.
            std::stable_sort(idx.begin(), idx.end(), [&](int a, int b) {
                for (size_t k = 0; k < nk; ++k) {
                    int c = compareKeys(keys[size_t(a) * nk + k], keys[size_t(b) * nk + k], orders[k]);
                    if (c != 0)
                        return descending(orders[k]) ? c > 0 : c < 0;
                }
                return false;
            });
            model.permuteRows(start, idx);
        }
        start = end;
    }
}
