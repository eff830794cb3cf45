/*
 * Reads one property of one cell, or writes one property over a rectangle of cells, with the
 * setting number choosing the case. A read prefers what the cell's own format holds and falls back
 * to the column, the grid's colours or the grid's font. A write puts text into the model and the
 * other properties into the cell's format, where a later read finds them. Row and column numbers
 * count the fixed rows and columns.
 */
#include "ui/VSFlexGridCells.h"
#include "dvError.h"
#include "ui/VSFlexFormat.h"
#include "ui/VSFlexGrid.h"
#include "ui/VSFlexGridModel.h"
#include <QFont>

namespace {
constexpr const char* kSource = "VSFlexGrid";

// Colours come as QColor or as the 0xBBGGRR numbers window code writes.
QColor toColor(const QVariant& v)
{
    if (v.metaType().id() == QMetaType::QColor)
        return v.value<QColor>();
    // An invalid colour means "not set" to get(), so writing an empty value gives the cell back
    // the grid's colour.
    if (!v.isValid() || v.toString().isEmpty())
        return QColor();
    bool ok = false;
    const qlonglong n = v.toLongLong(&ok);
    // Text that is no number is taken as a colour name, such as "red" or "#FF0000"; an unknown
    // name gives an invalid colour.
    if (!ok)
        return QColor(v.toString());
    // Red is the low byte: 255 gives pure red and 0xFF0000 pure blue. Bits above the third byte
    // are dropped.
    return QColor(int(n & 0xFF), int((n >> 8) & 0xFF), int((n >> 16) & 0xFF));
}
} // namespace

QVariant VSFlexGridCells::get(const VSFlexGrid& g, int setting, int row1, int col1)
{
    const VSFlexGridModel& m = *g.gridModel();
    const VSFlexRow& row = m.row(row1);
    // Null when the cell has no format of its own, so each case tests f before using it.
    const VSFlexCellFormat* f = row.formatIfAny(col1);
    const bool fixed = row1 < g.FixedRows() || col1 < g.m_fixedCols;
    QFont font = g.font();
    switch (setting) {
    case flexcpText:
        return m.text(row1, col1);
    case flexcpTextDisplay:
        return m.displayText(row1, col1);
    case flexcpValue: {
        bool ok = false;
        const double v = VSFlexFormat::toNumber(m.text(row1, col1), &ok);
        // Text that does not read as a number counts as 0 instead of raising an error.
        return ok ? v : 0.0;
    }
    case flexcpAlignment:
        // Unset is a negative number because 0 is a real alignment, flexAlignLeftTop.
        return f && f->alignment >= 0 ? f->alignment : m.column(col1).alignment;
    case flexcpBackColor:
        if (f && f->backColor.isValid())
            return f->backColor;
        if (fixed)
            return g.m_backColorFixed.isValid() ? g.m_backColorFixed : g.palette().color(QPalette::Button);
        return g.palette().color(QPalette::Base);
    case flexcpForeColor:
        return f && f->foreColor.isValid() ? f->foreColor : g.palette().color(QPalette::Text);
    case flexcpFontBold:
        // Three states: negative follows the grid's font, 0 is off, positive is on. A cell set to
        // 0 therefore stays plain in a bold grid. Italic and underline work alike.
        return f && f->bold >= 0 ? f->bold > 0 : font.bold();
    case flexcpFontItalic:
        return f && f->italic >= 0 ? f->italic > 0 : font.italic();
    case flexcpFontSize:
        return f && f->fontSize > 0 ? f->fontSize : font.pointSizeF();
    case flexcpFontName:
        return f && !f->fontName.isEmpty() ? f->fontName : font.family();
    case flexcpFontUnderline:
        return f && f->underline >= 0 ? f->underline > 0 : font.underline();
    case flexcpChecked:
        // A boolean column keeps its tick in the cell's text, so below the fixed rows the format
        // is not consulted.
        if (m.column(col1).dataType == flexDTBoolean && row1 >= g.FixedRows())
            return VSFlexFormat::isTrue(m.text(row1, col1)) ? int(flexChecked) : int(flexUnchecked);
        return f ? f->checked : int(flexNoCheckbox);
    case flexcpData:
        return f ? f->data : QVariant();
    case flexcpLeft:
        return g.ColPos(col1);
    case flexcpTop:
        return g.RowPos(row1);
    case flexcpWidth:
        return g.ColWidth(col1);
    case flexcpHeight:
        return g.RowHeight(row1);
    default:
        throw dvError(dvErr::InvalidPropertyValue, QStringLiteral("Invalid Cell setting: %1").arg(setting),
                      QLatin1String(kSource));
    }
}

// Both ends of the range are included. If an end lies before its start, nothing is written and
// even an unknown setting raises no error; otherwise an unknown setting throws at the first cell,
// before any change.
void VSFlexGridCells::set(VSFlexGrid& g, int setting, int row1, int col1, int row2, int col2, const QVariant& value)
{
    VSFlexGridModel& m = *g.gridModel();
    const int cols = g.Cols();
    const QColor colour = (setting == flexcpBackColor || setting == flexcpForeColor) ? toColor(value) : QColor();
    for (int r = row1; r <= row2; ++r) {
        VSFlexRow& row = m.row(r);
        for (int c = col1; c <= col2; ++c) {
            switch (setting) {
            case flexcpText:
                m.setText(r, c, value.toString());
                break;
            case flexcpAlignment:
                row.formatAt(c, cols).alignment = value.toInt();
                break;
            case flexcpBackColor:
                row.formatAt(c, cols).backColor = colour;
                break;
            case flexcpForeColor:
                row.formatAt(c, cols).foreColor = colour;
                break;
            case flexcpFontBold:
                row.formatAt(c, cols).bold = value.toBool() ? 1 : 0;
                break;
            case flexcpFontItalic:
                row.formatAt(c, cols).italic = value.toBool() ? 1 : 0;
                break;
            case flexcpFontSize:
                // A size of 0, also the result of text that is no number, reads back as the grid's
                // font size.
                row.formatAt(c, cols).fontSize = value.toDouble();
                break;
            case flexcpFontUnderline:
                row.formatAt(c, cols).underline = value.toBool() ? 1 : 0;
                break;
            case flexcpFontName:
                row.formatAt(c, cols).fontName = value.toString();
                break;
            case flexcpChecked:
                if (m.column(c).dataType == flexDTBoolean)
                    m.setText(r, c, value.toInt() == flexChecked ? QStringLiteral("True")
                                                                         : QStringLiteral("False"));
                else
                    row.formatAt(c, cols).checked = value.toInt();
                break;
            case flexcpData:
                row.formatAt(c, cols).data = value;
                break;
            default:
                throw dvError(dvErr::InvalidPropertyValue, QStringLiteral("Invalid Cell setting: %1").arg(setting),
                              QLatin1String(kSource));
            }
        }
    }
}
