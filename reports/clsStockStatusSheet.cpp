#include "clsStockStatusSheet.h"

#include "clsDataManager.h"
#include "clsString.h"

#include <algorithm>
#include <cmath>

namespace {

QString FormatOf(int decimals)
{
    return decimals <= 0 ? QStringLiteral("#0") : QStringLiteral("#0.") + QString(decimals, QLatin1Char('0'));
}

// A quantity at the decimals shown (half away from zero, the product read at 15 digits so
// that 1.005 is 1.01), so that totals add what the lines show.
double AtDecimals(double value, int decimals)
{
    // A whole number of up to 15 digits is already at any decimals.
    if (std::fabs(value) < 1e15 && value == std::trunc(value))
        return value;
    const double factor = std::pow(10.0, std::clamp(decimals, 0, 9));
    const double shifted = std::fabs(value) * factor + 0.5;
    if (!std::isfinite(shifted))
        return value;
    const double whole = std::floor(QString::number(shifted, 'g', 15).toDouble());
    return std::copysign(whole / factor, value);
}

} // namespace

QString clsStockStatusSheet::Quantity(double value, int decimals, bool blank)
{
    return DataManager().String1().ChangeInThousand(AtDecimals(value, decimals), quint8(std::clamp(decimals, 0, 9)),
                                                    blank);
}

QString clsStockStatusSheet::Rounded(double value, int decimals)
{
    return DataManager().String1().RoundIt(value, FormatOf(decimals), decimals);
}

int clsStockStatusSheet::Columns(int formType, int sizes)
{
    if (IsList(formType) || IsShadeSize(formType))
        return 6;
    if (IsHorizontal(formType))
        return FirstSizeColumn + sizes + 2;
    return 0;
}

clsStockStatusSheet clsStockStatusSheet::Fill(const clsDisplayStockStatus::Rows& rows, const Options& options)
{
    clsStockStatusSheet sheet;
    if (IsList(options.formType))
        sheet.FillList(rows, options);
    else if (IsShadeSize(options.formType))
        sheet.FillShadeSize(rows, options);
    else if (IsHorizontal(options.formType))
        sheet.FillHorizontal(rows, options);
    return sheet;
}

void clsStockStatusSheet::FillList(const clsDisplayStockStatus::Rows& rows, const Options& options)
{
    const bool groups = options.formType == 1 || options.formType == 3;
    const int dec = options.qtyDecimals;
    const bool blank = options.blankZeros;
    Lines.reserve(rows.size());
    for (const clsDisplayStockStatus& r : rows) {
        Line line;
        const double qty = AtDecimals(r.QuantityIn(), dec);
        const double value = groups || options.showValue ? AtDecimals(r.QuantityOut(), dec) : 0;
        line.row.setAmount(ListQty, qty);
        if (groups || options.showValue)
            line.row.setAmount(ListValue, value);
        line.cells = {r.Name1(),
                      r.CompanyName(),
                      Quantity(r.QuantityIn(), dec, blank),
                      groups ? QStringLiteral("Units") : r.UnitName(),
                      QString::number(r.Code()),
                      groups || options.showValue ? Quantity(r.QuantityOut(), dec, blank) : QString()};
        // No quantity at the decimals shown (a remainder of sums such as 1e-12 included): the
        // item (or group) stays behind the scenes.
        line.hidden = qty == 0;
        TotalIn += qty;
        TotalOut += value;
        Lines.push_back(std::move(line));
    }
    if (options.overCompanies) {
        std::stable_sort(Lines.begin(), Lines.end(), [](const Line& a, const Line& b) {
            const int byName = a.cells[ListName].compare(b.cells[ListName], Qt::CaseInsensitive);
            if (byName != 0)
                return byName < 0;
            return a.cells[ListCompany].compare(b.cells[ListCompany], Qt::CaseInsensitive) < 0;
        });
    } else if (groups) {
        std::stable_sort(Lines.begin(), Lines.end(),
                         [](const Line& a, const Line& b) { return a.cells[ListName] < b.cells[ListName]; });
    }
}

void clsStockStatusSheet::FillShadeSize(const clsDisplayStockStatus::Rows& rows, const Options& options)
{
    const int dec = options.qtyDecimals;
    const bool blank = options.blankZeros;
    // Every quantity cell below, empty for nothing when asked.
    const auto Quantity = [blank](double value, int decimals) {
        return clsStockStatusSheet::Quantity(value, decimals, blank);
    };
    const auto add = [this](std::vector<QString> cells, clsReportRow::Kind kind, double qty, bool subtotal,
                            bool bold) {
        Line line;
        line.row.setRowKind(kind);
        line.row.setSubtotal(subtotal);
        line.row.setAmount(ShadeQty, qty);
        line.cells = std::move(cells);
        line.bold = bold;
        Lines.push_back(std::move(line));
    };
    Lines.reserve(rows.size() * 2);
    // Each item: its lines (one per shade), then, as asked, its total and its sizes over all
    // its shades. An item ends where the item changes, whether or not the loader gave it a
    // size line, so that every item is totalled.
    size_t i = 0;
    while (i < rows.size()) {
        const clsDisplayStockStatus& first = rows[i];
        if (first.Name1().isEmpty()) {
            ++i; // a size line without its item's lines
            continue;
        }
        double itemTotal = 0;
        size_t j = i;
        // An item's further shades carry its name and its code: two items may share a name.
        for (; j < rows.size() && rows[j].Name1() == first.Name1() && rows[j].Code() == first.Code(); ++j) {
            const clsDisplayStockStatus& r = rows[j];
            const double qty = AtDecimals(r.QuantityIn(), dec);
            itemTotal += qty;
            const bool further = j > i;
            add({further ? QString() : r.Name1(), further ? QString() : r.Alias(), r.ShadeName(), r.SizeDetail(),
                 Quantity(r.QuantityIn(), dec), QString::number(r.Code())},
                further ? clsReportRow::Detail : clsReportRow::Entry, qty, false, false);
        }
        const QString code = QString::number(first.Code());
        if (options.showValue)
            add({QStringLiteral("Item Total"), QString(), QString(), QString(), Quantity(itemTotal, dec), code},
                clsReportRow::Detail, itemTotal, true, true);
        if (j < rows.size() && rows[j].Name1().isEmpty()) {
            const clsDisplayStockStatus& sizes = rows[j];
            if (options.itemSizeDetail) {
                if (options.showValue)
                    add({QString(), QString(), QString(), sizes.SizeDetail(), Quantity(0, dec),
                         QString::number(sizes.Code())},
                        clsReportRow::Detail, 0, true, false);
                else
                    add({QStringLiteral("Tot Size Detail"), sizes.Alias(), sizes.ShadeName(), sizes.SizeDetail(),
                         Quantity(sizes.QuantityIn(), dec), QString::number(sizes.Code())},
                        clsReportRow::Detail, 0, true, true);
            }
            ++j;
        }
        TotalOut += itemTotal;
        i = j;
    }
}

void clsStockStatusSheet::FillHorizontal(const clsDisplayStockStatus::Rows& rows, const Options& options)
{
    const int dec = options.qtyDecimals;
    const int sizes = int(options.sizes.size());
    const int others = FirstSizeColumn + sizes;
    const int total = others + 1;
    const int columns = total + 1;
    QString previousName, previousShade;
    bool any = false;
    std::vector<double> quantities;
    const auto finish = [&]() {
        if (Lines.empty())
            return;
        Line& line = Lines.back();
        double sum = 0;
        for (int c = FirstSizeColumn; c <= others; ++c) {
            const double q = quantities[size_t(c)];
            if (q == 0)
                continue;
            line.row.setAmount(c, q);
            line.cells[size_t(c)] = Rounded(q, dec);
            sum += q;
        }
        line.row.setAmount(total, sum);
        line.cells[size_t(total)] = Rounded(sum, dec);
    };
    for (const clsDisplayStockStatus& r : rows) {
        if (!any || r.Name1() != previousName || r.ShadeName() != previousShade) {
            finish();
            const bool sameItem = any && r.Name1() == previousName;
            Line line;
            line.cells.assign(size_t(columns), QString());
            line.cells[0] = sameItem ? QString() : r.Name1();
            line.cells[1] = sameItem ? QString() : r.Alias();
            line.cells[2] = r.ShadeName();
            // A further shade of an item stays with the item when the rows are sorted.
            line.row.setRowKind(sameItem ? clsReportRow::Detail : clsReportRow::Entry);
            Lines.push_back(std::move(line));
            quantities.assign(size_t(columns), 0.0);
            previousName = r.Name1();
            previousShade = r.ShadeName();
            any = true;
        }
        if (r.QuantityIn() == 0)
            continue;
        // A size without a column of its own (its movements over the report net to nothing)
        // is counted under "Others" on its own row.
        const int at = int(options.sizes.indexOf(r.SizeDetail()));
        const int column = at >= 0 ? FirstSizeColumn + at : others;
        quantities[size_t(column)] += AtDecimals(r.QuantityIn(), dec);
    }
    finish();
}
