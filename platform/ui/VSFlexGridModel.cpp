/*
 * Keeps all grid rows, heading rows included, in one vector and offers the rows below the headings
 * to Qt views, so a view row is the stored row less m_fixedRows. A cell's text passes from
 * storage, where it may first be made from a source, through the column's format and its own
 * showing before data() returns it. Rows appended quietly stay outside rowCount() until
 * flushPending() announces them, so methods that insert, remove or sort rows call it first. The
 * text listener is separate from the Qt signals: setText() tells the listener alone, and its
 * caller must signal the views.
 */
#include "ui/VSFlexGridModel.h"
#include "ui/modShownText.h"
#include "ui/VSFlexFormat.h"
#include "ui/VSFlexGrid.h"
#include <QFont>
#include <algorithm>
#include <QPalette>

// Zero in bold, italic or underline is a real setting (off, even where the grid's font has it on),
// so these count as unset only below zero.
bool VSFlexCellFormat::isDefault() const
{
    return !backColor.isValid() && !foreColor.isValid() && bold < 0 && italic < 0 && fontSize == 0 &&
           underline < 0 && fontName.isEmpty() && alignment < 0 && checked == 0 && !data.isValid();
}

// The owned format vector makes a row move-only, so copying is spelled out here; a member added to
// VSFlexRow must be added here too. A row whose texts are not made yet gives a copy that shares
// the source and makes its own texts later.
VSFlexRow VSFlexRow::clone() const
{
    VSFlexRow r;
    r.text = text;
    if (format)
        r.format = std::make_unique<std::vector<VSFlexCellFormat>>(*format);
    r.rowData = rowData;
    r.lazy = lazy;
    r.lazyRecord = lazyRecord;
    r.heightPx = heightPx;
    r.heightTwips = heightTwips;
    r.outlineLevel = outlineLevel;
    r.hidden = hidden;
    r.subtotal = subtotal;
    r.merge = merge;
    r.cut = cut;
    r.namesFitted = namesFitted;
    r.collapsed = collapsed;
    r.outlineHidden = outlineHidden;
    return r;
}

// Needs col < cols. The vector grows to the full width at once; the returned reference holds only
// until the row's formats are resized again.
VSFlexCellFormat& VSFlexRow::formatAt(int col, int cols)
{
    if (!format)
        format = std::make_unique<std::vector<VSFlexCellFormat>>();
    if (int(format->size()) < cols)
        format->resize(size_t(cols));
    return (*format)[size_t(col)];
}

// Null also covers a format vector shorter than the grid, as when columns were added after it was
// made.
const VSFlexCellFormat* VSFlexRow::formatIfAny(int col) const
{
    if (!format || col >= int(format->size()))
        return nullptr;
    return &(*format)[size_t(col)];
}

VSFlexGridModel::VSFlexGridModel(VSFlexGrid* grid) : QAbstractTableModel(grid), m_grid(grid) {}

int VSFlexGridModel::rowCount(const QModelIndex& parent) const
{
    // With 10 stored rows, 1 fixed and 3 pending, views are told of 6. A cell has no children,
    // hence 0 under a valid parent.
    return parent.isValid() ? 0 : rows() - m_fixedRows - m_pending;
}

int VSFlexGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_cols;
}

void VSFlexGridModel::makeTexts(int r) const
{
    // The rows are the model's own; a row's texts are made once, on the first read.
    VSFlexRow& row = const_cast<VSFlexRow&>(m_rows[size_t(r)]);
    // The source is taken out of the row before filling, so the row no longer counts as lazy while
    // fill() runs, and the local pointer keeps the source alive until it is done.
    const std::shared_ptr<const VSFlexLazyTexts> lazy = std::move(row.lazy);
    row.lazy.reset();
    row.text.assign(size_t(m_cols), QString());
    lazy->fill(row.lazyRecord, row.text);
    row.lazyRecord = -1;
}

// Rows added by setRows() start with no texts at all, so a column past the row's vector reads as
// empty. The reference lasts until the row's texts are changed.
const QString& VSFlexGridModel::text(int r, int c) const
{
    static const QString empty;
    ensureTexts(r);
    const auto& t = m_rows[size_t(r)].text;
    return c < int(t.size()) ? t[size_t(c)] : empty;
}

void VSFlexGridModel::setText(int r, int c, const QString& s)
{
    // The row's other texts must be made before one is written; made later, they would replace the
    // new text.
    ensureTexts(r);
    if (r == 0 && c < m_cols)
        m_columns[size_t(c)].shownHeading = QString();
    auto& t = m_rows[size_t(r)].text;
    // Writing an empty text where none is stored changes nothing, so no memory is taken and the
    // listener is not told.
    if (c >= int(t.size())) {
        if (s.isEmpty())
            return;
        t.resize(size_t(m_cols));
    }
    t[size_t(c)] = s;
    textsChanged(r, c);
}


namespace {

// Date and boolean columns go through VSFlexFormat::apply even with an empty format string, so
// their type alone makes them formatted.
bool Unformatted(const VSFlexColumn& col)
{
    return col.format.isEmpty() && col.dataType != flexDTDate && col.dataType != flexDTBoolean;
}

} // namespace

bool VSFlexGridModel::showsAsStored(int c) const
{
    const VSFlexColumn& col = m_columns[size_t(c)];
    return Unformatted(col) && !col.shown;
}

QString VSFlexGridModel::displayText(int r, int c) const
{
    const VSFlexColumn& col = m_columns[size_t(c)];
    const QString& t = text(r, c);
    // Heading texts skip the column's format, so a title above a date column is not treated as a
    // date.
    if (r < m_fixedRows || Unformatted(col))
        return modShownText::WithoutControlCharacters(t);
    // A subtotal cell keeps the text its own format gave it.
    if (m_rows[size_t(r)].subtotal)
        return t;
    return VSFlexFormat::apply(t, col.format, col.dataType);
}

QString VSFlexGridModel::screenText(int r, int c) const
{
    const VSFlexColumn& col = m_columns[size_t(c)];
    // Null, not empty, means no separate heading: an empty but non-null one is drawn as blank.
    if (r == 0 && m_fixedRows > 0 && !col.shownHeading.isNull())
        return col.shownHeading;
    if (!col.shown || r < m_fixedRows)
        return displayText(r, c);
    // The function gets the grid row, fixed rows counted, not the view row.
    return col.shown(r, displayText(r, c));
}

// The general alignments put numbers right and other texts left. A code without a case of its own
// comes out left and vertically centred.
static Qt::Alignment toQtAlignment(int a, bool numeric)
{
    Qt::Alignment h = Qt::AlignLeft;
    Qt::Alignment v = Qt::AlignVCenter;
    switch (a) {
    case flexAlignLeftTop: v = Qt::AlignTop; break;
    case flexAlignLeftBottom: v = Qt::AlignBottom; break;
    case flexAlignCenterTop: h = Qt::AlignHCenter; v = Qt::AlignTop; break;
    case flexAlignCenterCenter: h = Qt::AlignHCenter; break;
    case flexAlignCenterBottom: h = Qt::AlignHCenter; v = Qt::AlignBottom; break;
    case flexAlignRightTop: h = Qt::AlignRight; v = Qt::AlignTop; break;
    case flexAlignRightCenter: h = Qt::AlignRight; break;
    case flexAlignRightBottom: h = Qt::AlignRight; v = Qt::AlignBottom; break;
    case flexAlignGeneralTop: h = numeric ? Qt::AlignRight : Qt::AlignLeft; v = Qt::AlignTop; break;
    case flexAlignGeneralBottom: h = numeric ? Qt::AlignRight : Qt::AlignLeft; v = Qt::AlignBottom; break;
    case flexAlignGeneral:
    case flexAlignGeneralCenter: h = numeric ? Qt::AlignRight : Qt::AlignLeft; break;
    default: break;
    }
    return h | v;
}

QVariant VSFlexGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return QVariant();
    // From here on rows are in grid numbering: with 2 fixed rows, view row 0 is stored row 2.
    const int r = index.row() + m_fixedRows;
    const int c = index.column();
    const VSFlexRow& row = m_rows[size_t(r)];
    const VSFlexColumn& col = m_columns[size_t(c)];
    const VSFlexCellFormat* f = row.formatIfAny(c);
    switch (role) {
    case Qt::DisplayRole:
        return screenText(r, c);
    case Qt::EditRole:
        return text(r, c);
    case Qt::TextAlignmentRole: {
        int a = f && f->alignment >= 0 ? f->alignment : col.alignment;
        bool numeric = false;
        // The text is parsed as a number only when a general alignment needs to know, which spares
        // the work for other cells on each paint.
        if (a == flexAlignGeneral || a == flexAlignGeneralTop || a == flexAlignGeneralCenter ||
            a == flexAlignGeneralBottom)
            VSFlexFormat::toNumber(text(r, c), &numeric);
        return QVariant::fromValue(toQtAlignment(a, numeric));
    }
    // The first match wins: the cell's own colour, then the fixed column's, then the alternate
    // one. An invalid result leaves the background to the view.
    case Qt::BackgroundRole:
        if (f && f->backColor.isValid())
            return f->backColor;
        if (c < m_grid->FixedCols())
            return m_grid->BackColorFixed().isValid() ? m_grid->BackColorFixed()
                                                      : m_grid->palette().color(QPalette::Button);
        // Counted from the first body row, so the second, fourth and so on are tinted whatever the
        // number of heading rows.
        if ((r - m_fixedRows) % 2 == 1 && m_grid->BackColorAlternate().isValid())
            return m_grid->BackColorAlternate();
        return QVariant();
    case Qt::ForegroundRole:
        if (f && f->foreColor.isValid())
            return f->foreColor;
        return QVariant();
    case Qt::FontRole:
        return cellFont(f);
    case Qt::CheckStateRole:
        // In a boolean column the stored text is the state of the box. A subtotal row skips this
        // and can show a box only through its cell format.
        if (col.dataType == flexDTBoolean && r >= m_fixedRows && !row.subtotal)
            return VSFlexFormat::isTrue(text(r, c)) ? Qt::Checked : Qt::Unchecked;
        if (f && f->checked != flexNoCheckbox)
            return f->checked == flexChecked ? Qt::Checked : Qt::Unchecked;
        return QVariant();
    default:
        return QVariant();
    }
}

bool VSFlexGridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid())
        return false;
    const int r = index.row() + m_fixedRows;
    const int c = index.column();
    if (role == Qt::EditRole) {
        setText(r, c, value.toString());
    } else if (role == Qt::CheckStateRole) {
        // A boolean column keeps the tick as text, which data() reads back with isTrue();
        // elsewhere it goes into the cell's format and the text stays untouched.
        const bool on = value.toInt() == Qt::Checked;
        if (m_columns[size_t(c)].dataType == flexDTBoolean)
            setText(r, c, on ? QStringLiteral("True") : QStringLiteral("False"));
        else
            m_rows[size_t(r)].formatAt(c, m_cols).checked = on ? flexChecked : flexUnchecked;
    } else {
        return false;
    }
    emit dataChanged(index, index);
    return true;
}

QVariant VSFlexGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Without fixed rows there is no heading to read, and the lookup of the last fixed row below
    // would index row -1.
    if (orientation != Qt::Horizontal || section < 0 || section >= m_cols || m_fixedRows == 0)
        return QVariant();
    if (role == Qt::DisplayRole) {
        QStringList lines;
        const QString& shownHeading = m_columns[size_t(section)].shownHeading;
        // Each fixed row gives one line of the heading, so two fixed rows "Sales" and "Total" show
        // as two lines. The screen's own heading replaces the first line alone.
        for (int r = 0; r < m_fixedRows; ++r)
            lines << (r == 0 && !shownHeading.isNull() ? shownHeading : text(r, section));
        return lines.join(QLatin1Char('\n'));
    }
    if (role == Qt::TextAlignmentRole) {
        const VSFlexColumn& col = m_columns[size_t(section)];
        const int a = col.fixedAlignment >= 0 ? col.fixedAlignment : col.alignment;
        return QVariant::fromValue(toQtAlignment(a, false));
    }
    // The heading shows the formatting of its last fixed row.
    const VSFlexCellFormat* f = m_rows[size_t(m_fixedRows - 1)].formatIfAny(section);
    if (role == Qt::FontRole)
        return cellFont(f);
    if (role == Qt::BackgroundRole && f && f->backColor.isValid())
        return f->backColor;
    if (role == Qt::ForegroundRole && f && f->foreColor.isValid())
        return f->foreColor;
    return QVariant();
}

// An invalid result lets the view use its own font. Otherwise the grid's font is the base, so
// members left unset still follow it.
QVariant VSFlexGridModel::cellFont(const VSFlexCellFormat* f) const
{
    if (!f || (f->bold < 0 && f->italic < 0 && f->fontSize <= 0 && f->underline < 0 && f->fontName.isEmpty()))
        return QVariant();
    QFont font = m_grid->font();
    if (!f->fontName.isEmpty())
        font.setFamily(f->fontName);
    if (f->bold >= 0)
        font.setBold(f->bold > 0);
    if (f->italic >= 0)
        font.setItalic(f->italic > 0);
    if (f->underline >= 0)
        font.setUnderline(f->underline > 0);
    if (f->fontSize > 0)
        font.setPointSizeF(f->fontSize);
    return font;
}

Qt::ItemFlags VSFlexGridModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const int r = index.row() + m_fixedRows;
    const int c = index.column();
    // Fixed columns and subtotal rows stay read-only even in an editable grid.
    if (m_grid->Editable() != flexEDNone && c >= m_grid->FixedCols() && !m_rows[size_t(r)].subtotal) {
        f |= Qt::ItemIsEditable;
        if (m_columns[size_t(c)].dataType == flexDTBoolean)
            f |= Qt::ItemIsUserCheckable;
    }
    return f;
}

void VSFlexGridModel::setRows(int n)
{
    flushPending();
    const int old = rows();
    if (n == old)
        return;
    textsChanged();
    if (n > old) {
        // Views number rows from the first body row: growing from 4 to 7 rows with 2 fixed
        // announces view rows 2 to 4.
        const int first = std::max(old, m_fixedRows) - m_fixedRows;
        const bool visible = n > m_fixedRows;
        if (visible)
            beginInsertRows(QModelIndex(), first, n - m_fixedRows - 1);
        m_rows.resize(size_t(n));
        if (visible)
            endInsertRows();
    } else {
        // Body rows go first, as an ordinary removal. With 10 rows, 2 of them fixed, and n = 1,
        // view rows 0 to 7 are removed here and the reset below drops one fixed row.
        const int keep = std::max(n, m_fixedRows);
        if (old > keep) {
            beginRemoveRows(QModelIndex(), keep - m_fixedRows, old - m_fixedRows - 1);
            m_rows.resize(size_t(keep));
            endRemoveRows();
        }
        if (n < m_fixedRows) {
            // Fixed rows have no view row to announce, so dropping some takes a reset. m_fixedRows
            // falls with them, as it must not exceed the number of stored rows.
            beginResetModel();
            m_rows.resize(size_t(n));
            m_fixedRows = n;
            endResetModel();
        }
    }
}

void VSFlexGridModel::setCols(int n)
{
    flushPending();
    if (n == m_cols)
        return;
    textsChanged();
    if (n > m_cols) {
        beginInsertColumns(QModelIndex(), m_cols, n - 1);
        // The rows' own vectors are not widened here; text() and formatIfAny() treat the missing
        // entries as empty.
        m_columns.resize(size_t(n));
        m_cols = n;
        endInsertColumns();
    } else {
        // A row's texts made later would come back in the columns dropped here.
        for (int r = 0; r < rows(); ++r)
            ensureTexts(r);
        beginRemoveColumns(QModelIndex(), n, m_cols - 1);
        m_columns.resize(size_t(n));
        m_cols = n;
        for (VSFlexRow& r : m_rows) {
            if (int(r.text.size()) > n)
                r.text.resize(size_t(n));
            if (r.format && int(r.format->size()) > n)
                r.format->resize(size_t(n));
        }
        endRemoveColumns();
    }
}

void VSFlexGridModel::setFixedRows(int n)
{
    flushPending();
    if (n == m_fixedRows)
        return;
    textsChanged();
    // Every body row's view number shifts with the fixed count, which a reset covers and a row
    // insertion would not.
    beginResetModel();
    // Rows are added when needed so that the fixed rows all exist.
    if (n > rows())
        m_rows.resize(size_t(n));
    m_fixedRows = n;
    endResetModel();
}

// `at` is in grid numbering, from fixedRows() up to rows(); the last appends. A position among the
// fixed rows would give a negative view row.
void VSFlexGridModel::insertRow(int at, VSFlexRow&& row)
{
    flushPending();
    textsChanged();
    const int modelRow = at - m_fixedRows;
    beginInsertRows(QModelIndex(), modelRow, modelRow);
    m_rows.insert(m_rows.begin() + at, std::move(row));
    endInsertRows();
}

// `at` must be an existing body row, in grid numbering.
void VSFlexGridModel::removeRow(int at)
{
    flushPending();
    textsChanged();
    const int modelRow = at - m_fixedRows;
    beginRemoveRows(QModelIndex(), modelRow, modelRow);
    m_rows.erase(m_rows.begin() + at);
    endRemoveRows();
}

bool VSFlexGridModel::removeSubtotalRows()
{
    flushPending();
    const auto first = m_rows.begin() + std::min<qsizetype>(m_fixedRows, qsizetype(m_rows.size()));
    const auto isSubtotal = [](const VSFlexRow& r) { return r.subtotal; };
    if (std::none_of(first, m_rows.end(), isSubtotal))
        return false;
    textsChanged();
    beginResetModel();
    m_rows.erase(std::remove_if(first, m_rows.end(), isSubtotal), m_rows.end());
    endResetModel();
    return true;
}

// order[i] is the old offset of the row that ends at offset i. It must hold each offset once: a
// repeated one would take a row already moved away.
void VSFlexGridModel::permuteRows(int first, const std::vector<int>& order)
{
    flushPending();
    const int n = int(order.size());
    if (n < 2)
        return;
    textsChanged();
    // A layout change, unlike a reset, lets views keep their current cell and selection, which are
    // remapped below.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::vector<VSFlexRow> moved;
    moved.reserve(size_t(n));
    for (int i = 0; i < n; ++i)
        moved.push_back(std::move(m_rows[size_t(first + order[size_t(i)])]));
    for (int i = 0; i < n; ++i)
        m_rows[size_t(first + i)] = std::move(moved[size_t(i)]);

    // Indexes the view keeps (current cell, selection) follow their rows.
    const QModelIndexList persistent = persistentIndexList();
    if (!persistent.isEmpty()) {
        std::vector<int> newPos(static_cast<size_t>(n));
        // Inverts the order: {2, 0, 1} gives newPos {1, 2, 0}, so an index on old offset 0 moves
        // to offset 1.
        for (int i = 0; i < n; ++i)
            newPos[size_t(order[size_t(i)])] = i;
        QModelIndexList to;
        to.reserve(persistent.size());
        for (const QModelIndex& idx : persistent) {
            const int r = idx.row() + m_fixedRows - first;
            // Indexes on rows outside the sorted range keep their place.
            if (r >= 0 && r < n)
                to << index(newPos[size_t(r)] + first - m_fixedRows, idx.column());
            else
                to << idx;
        }
        changePersistentIndexList(persistent, to);
    }
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

// Takes grid rows and splits them: with 1 fixed row, a change of rows 0 to 3 signals the heading
// and then view rows 0 to 2. The text listener is not told.
void VSFlexGridModel::cellsChanged(int r1, int c1, int r2, int c2)
{
    if (r1 < m_fixedRows || r2 < m_fixedRows)
        headingChanged();
    r1 = std::max(r1, m_fixedRows);
    // rowCount() leaves out pending rows, so no index is made for a row the views do not know yet.
    r2 = std::min(r2, m_fixedRows + rowCount() - 1);
    if (r2 < r1 || rowCount() == 0)
        return;
    // A range already spanning all columns needs no widening.
    if (c1 > 0 || c2 < m_cols - 1)
        for (const VSFlexColumn& column : m_columns)
            if (column.shownByRow) {
                c1 = 0;
                c2 = m_cols - 1;
                break;
            }
    emit dataChanged(index(r1 - m_fixedRows, c1), index(r2 - m_fixedRows, c2));
}

void VSFlexGridModel::headingChanged()
{
    if (m_cols > 0)
        emit headerDataChanged(Qt::Horizontal, 0, m_cols - 1);
}

void VSFlexGridModel::resetAll()
{
    flushPending();
    beginResetModel();
    endResetModel();
}

// The row is stored at once but stays hidden from views, so a long fill costs one insertion signal
// instead of one for each row.
void VSFlexGridModel::appendRowQuietly(VSFlexRow&& row)
{
    m_rows.push_back(std::move(row));
    ++m_pending;
    textsChanged();
}

bool VSFlexGridModel::flushPending()
{
    if (m_pending == 0)
        return false;
    // The pending rows already lie at the end of m_rows. With 10 stored, 1 fixed and 3 pending,
    // view rows 6 to 8 are announced.
    const int first = rowCount();
    beginInsertRows(QModelIndex(), first, first + m_pending - 1);
    // Clearing the count between the two signals is what makes rowCount() grow, as Qt expects
    // there.
    m_pending = 0;
    endInsertRows();
    return true;
}

// `before` and `rows` run in parallel and need the same length.
void VSFlexGridModel::insertRowsBulk(const std::vector<int>& before, std::vector<VSFlexRow>&& rows)
{
    flushPending();
    textsChanged();
    beginResetModel();
    std::vector<VSFlexRow> merged;
    merged.reserve(m_rows.size() + rows.size());
    size_t next = 0;
    // The loop runs one past the last row so that new rows can go at the end. With 5 rows and
    // positions {2, 2, 5}, two go before row 2 and one after row 4. A position out of order or
    // beyond the end would stop `next`, losing its row and those after it.
    for (size_t r = 0; r <= m_rows.size(); ++r) {
        while (next < before.size() && size_t(before[next]) == r)
            merged.push_back(std::move(rows[next++]));
        if (r < m_rows.size())
            merged.push_back(std::move(m_rows[r]));
    }
    m_rows = std::move(merged);
    endResetModel();
}

void VSFlexGridModel::moveColumn(int from, int to)
{
    if (from == to || from < 0 || to < 0 || from >= m_cols || to >= m_cols)
        return;
    textsChanged();
    // Rotating shifts the columns in between by one: in A B C D, moving 1 to 3 gives A C D B, and
    // moving 3 to 1 gives A D B C. Short vectors are first widened to reach both positions.
    const auto move = [from, to](auto& items) {
        if (int(items.size()) <= std::max(from, to))
            items.resize(size_t(std::max(from, to) + 1));
        if (from < to)
            std::rotate(items.begin() + from, items.begin() + from + 1, items.begin() + to + 1);
        else
            std::rotate(items.begin() + to, items.begin() + from, items.begin() + from + 1);
    };
    // Texts still to be made would be filled in the old column order after the move, so they are
    // made now.
    for (int r = 0; r < rows(); ++r)
        ensureTexts(r);
    beginResetModel();
    for (VSFlexRow& row : m_rows) {
        move(row.text);
        if (row.format)
            move(*row.format);
    }
    move(m_columns);
    endResetModel();
}
