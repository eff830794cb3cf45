/*
 * Copies the grid cell by cell into one worksheet through libxlsxwriter. Column widths come first,
 * then the cells row by row, each as a boolean, blank, number or string depending on its text and
 * its column. Grid and sheet indices are the same, so hidden rows and columns are written too and
 * only flagged. The library builds the file in workbook_close(), so a failure to write it shows up
 * only there.
 */
#include "ui/VSFlexGridXlsx.h"
#include "ui/modTwips.h"
#include "dvError.h"
#include "ui/VSFlexFormat.h"
#include "ui/VSFlexGrid.h"
#include "ui/VSFlexGridModel.h"
#include <QHash>
#include <xlsxwriter.h>

namespace {

bool isNumericType(int t)
{
    return t == flexDTShort || t == flexDTLong || t == flexDTSingle || t == flexDTDouble || t == flexDTCurrency ||
           t == flexDTDecimal || t == flexDTLong8;
}

// A text that reads back the same as a number: no leading zeros of a code, no plus sign.
bool isPlainNumber(const QString& t)
{
    // An exponent is refused too, so a code such as 1E5 stays text.
    if (t.isEmpty() || t.startsWith(QLatin1Char('+')) || t.contains(QLatin1Char('e'), Qt::CaseInsensitive))
        return false;
    const QString digits = t.startsWith(QLatin1Char('-')) ? t.mid(1) : t;
    // Refuses 007 and -012 but lets 0 and 0.5 through.
    if (digits.size() > 1 && digits.at(0) == QLatin1Char('0') && digits.at(1) != QLatin1Char('.'))
        return false;
    if (digits.startsWith(QLatin1Char('.')) || digits.endsWith(QLatin1Char('.')))
        return false;
    bool ok = false;
    VSFlexFormat::toNumber(t, &ok);
    // Blanks around the digits would be lost in a number cell, so such a text is not plain.
    return ok && t.trimmed() == t;
}

uint32_t rgb(const QColor& c) { return (uint32_t(c.red()) << 16) | (uint32_t(c.green()) << 8) | uint32_t(c.blue()); }

// Keeps one lxw_format per look, so cells that look alike share it instead of each adding one to
// the workbook. The workbook owns the formats and frees them in workbook_close(); the pointers
// must not be used after that.
class Formats
{
public:
    explicit Formats(lxw_workbook* wb) : m_wb(wb) {}
    lxw_format* get(bool bold, const QColor& back, const QColor& fore, const QString& numFormat)
    {
        // Null stands for the default look; save() relies on it to skip empty cells without a
        // format.
        if (!bold && !back.isValid() && !fore.isValid() && numFormat.isEmpty())
            return nullptr;
        // numFormat goes in last, so a percent sign in it cannot be taken for a placeholder by a
        // later arg().
        const QString key = QStringLiteral("%1|%2|%3|%4")
                                .arg(bold)
                                .arg(back.isValid() ? back.name() : QString())
                                .arg(fore.isValid() ? fore.name() : QString())
                                .arg(numFormat);
        auto it = m_cache.find(key);
        if (it != m_cache.end())
            return it.value();
        lxw_format* f = workbook_add_format(m_wb);
        if (bold)
            format_set_bold(f);
        if (back.isValid()) {
            format_set_pattern(f, LXW_PATTERN_SOLID);
            format_set_bg_color(f, rgb(back));
        }
        if (fore.isValid())
            format_set_font_color(f, rgb(fore));
        if (!numFormat.isEmpty())
            format_set_num_format(f, numFormat.toUtf8().constData());
        m_cache.insert(key, f);
        return f;
    }

private:
    lxw_workbook* m_wb;
    QHash<QString, lxw_format*> m_cache;
};

} // namespace

void VSFlexGridXlsx::save(const VSFlexGrid& grid, const QString& fileName)
{
    const QByteArray path = fileName.toLocal8Bit();
    lxw_workbook* wb = workbook_new(path.constData());
    if (!wb)
        throw dvError(dvErr::PathFileAccess, QStringLiteral("Cannot create the workbook %1").arg(fileName),
                      QStringLiteral("VSFlexGrid.SaveGrid"));
    lxw_worksheet* ws = workbook_add_worksheet(wb, nullptr);
    Formats formats(wb);
    const VSFlexGridModel& m = *grid.gridModel();
    const int rows = m.rows(), cols = m.cols(), fixedRows = m.fixedRows();

    for (int c = 0; c < cols; ++c) {
        const VSFlexColumn& col = m.column(c);
        lxw_row_col_options opt{};
        opt.hidden = col.hidden ? 1 : 0;
        // From twips to pixels, then to the sheet's width unit: 75 pixels give (75 - 5) / 7 = 10,
        // and 12 pixels or fewer give the minimum of 1.
        const double px = grid.ColWidth(c) / double(modTwips::DesignTwipsPerPixel);
        worksheet_set_column_opt(ws, lxw_col_t(c), lxw_col_t(c), std::max(1.0, (px - 5) / 7.0), nullptr, &opt);
    }
    for (int r = 0; r < rows; ++r) {
        const VSFlexRow& row = m.row(r);
        if (row.hidden) {
            lxw_row_col_options opt{};
            opt.hidden = 1;
            worksheet_set_row_opt(ws, lxw_row_t(r), LXW_DEF_ROW_HEIGHT, nullptr, &opt);
        }
        for (int c = 0; c < cols; ++c) {
            const VSFlexColumn& col = m.column(c);
            const VSFlexCellFormat* f = row.formatIfAny(c);
            const bool bold = (f && f->bold > 0) || (r < fixedRows);
            const QColor back = f ? f->backColor : QColor();
            const QColor fore = f ? f->foreColor : QColor();
            const QString& text = m.text(r, c);
            const bool body = r >= fixedRows;
            // Subtotals are kept out: a count of 3 under a boolean column must stay 3, so it goes
            // on to the number branch.
            if (body && col.dataType == flexDTBoolean && !row.subtotal && !text.isEmpty()) {
                worksheet_write_boolean(ws, lxw_row_t(r), lxw_col_t(c), VSFlexFormat::isTrue(text) ? 1 : 0,
                                        formats.get(bold, back, fore, QString()));
                continue;
            }
            if (text.isEmpty()) {
                if (lxw_format* fmt = formats.get(bold, back, fore, QString()))
                    worksheet_write_blank(ws, lxw_row_t(r), lxw_col_t(c), fmt);
                continue;
            }
            const bool numericFormat = !col.format.isEmpty() && !VSFlexFormat::isDateFormat(col.format) &&
                                       col.dataType != flexDTDate;
            bool ok = false;
            const double v = VSFlexFormat::toNumber(text, &ok);
            // Fixed rows are excluded, so a heading such as 2023 stays text. In a data row, 007
            // becomes the number 7 under a numeric column type but is written as a string under a
            // text one, even if the column has a number format.
            if (body && ok && (isNumericType(col.dataType) || isPlainNumber(text) ||
                               (numericFormat && !text.startsWith(QLatin1Char('0'))) || row.subtotal)) {
                const QString numFormat = numericFormat ? col.format : QString();
                worksheet_write_number(ws, lxw_row_t(r), lxw_col_t(c), v, formats.get(bold, back, fore, numFormat));
            } else {
                const QString shown = body ? m.displayText(r, c) : text;
                worksheet_write_string(ws, lxw_row_t(r), lxw_col_t(c), shown.toUtf8().constData(),
                                       formats.get(bold, back, fore, QString()));
            }
        }
    }
    // Frees the workbook whether or not writing worked, so ws and the cached formats are dead from
    // here on.
    const lxw_error err = workbook_close(wb);
    if (err != LXW_NO_ERROR)
        throw dvError(dvErr::PathFileAccess,
                      QStringLiteral("Cannot write the workbook %1: %2")
                          .arg(fileName, QString::fromUtf8(lxw_strerror(err))),
                      QStringLiteral("VSFlexGrid.SaveGrid"));
}
