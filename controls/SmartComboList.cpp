/*
 * Draws a list of rows in a scroll area and keeps it wide enough for its names and inside its
 * parent. Texts, hidden flags and styles are three vectors with one entry per row, changed
 * together. The scroll bar counts visible rows, not row numbers; VisibleRows holds the translation
 * and rebuilds it when it is marked stale. Methods that add or remove rows mark it stale or extend
 * it, report the changed names so that the width can follow, and end in Relayout, which brings the
 * bar's range up to date.
 */
#include "SmartComboList.h"
#include "ui/modShownText.h"
#include "ui/modTwips.h"

#include "ui/VSFlexGridConstants.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

namespace {

QColor FromBgr(quint32 bgr)
{
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

// A row's text as drawn: without the character 20 that leads an "ALL" or "None" row (it has
// no glyph); the text itself keeps it.
QString Drawn(const QString& text)
{
    return modShownText::WithoutControlCharacters(text);
}

// The room beside a cell's text, as the painting leaves it.
constexpr int CellPadding = 4;

} // namespace

SmartComboList::SmartComboList(QWidget* parent) : QAbstractScrollArea(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    verticalScrollBar()->setSingleStep(1);
    m_colWidths.assign(1, Automatic);
    hide();
}

void SmartComboList::setRows(int rows)
{
    rows = std::max(0, rows);
    m_cells.resize(rows, QStringList());
    m_hidden.resize(rows, false);
    m_styles.resize(rows, m_base);
    // The current row is dropped without RowColChange; setRow is the one place that emits it.
    if (m_row >= rows)
        m_row = -1;
    m_visibleDirty = true;
    NamesChanged();
    Relayout();
}

void SmartComboList::setCols(int cols)
{
    m_cols = std::max(0, cols);
    // A new column is automatic, which for any column but the first means a width of 0: it stays
    // unseen until setColWidth gives it one.
    m_colWidths.resize(m_cols, Automatic);
    viewport()->update();
}

void SmartComboList::setRow(int row)
{
    if (row < -1 || row >= Rows())
        row = -1;
    if (row == m_row)
        return;
    m_row = row;
    viewport()->update();
    emit RowColChange();
}

int SmartComboList::PageRows() const
{
    const int inner = height() - 2 * frameWidth();
    return std::max(1, inner / RowHeightPixels);
}

const std::vector<int>& SmartComboList::VisibleRows() const
{
    if (m_visibleDirty) {
        m_visible.clear();
        m_visible.reserve(m_cells.size());
        for (int r = 0; r < Rows(); ++r)
            if (!m_hidden[r])
                m_visible.push_back(r);
        m_visibleDirty = false;
    }
    return m_visible;
}

int SmartComboList::VisibleIndexOf(int row) const
{
    const auto& vis = VisibleRows();
    // Works because the index is in ascending order. With rows 1 and 2 of six hidden the index is
    // 0, 3, 4, 5: row 4 gives 2, and the hidden row 1 gives 1, the place of the next visible row.
    return static_cast<int>(std::lower_bound(vis.begin(), vis.end(), row) - vis.begin());
}

int SmartComboList::TopRow() const
{
    const auto& vis = VisibleRows();
    if (vis.empty())
        return 0;
    const int idx = std::clamp(verticalScrollBar()->value(), 0, static_cast<int>(vis.size()) - 1);
    return vis[idx];
}

void SmartComboList::setTopRow(int row)
{
    if (row < 0 || row >= Rows())
        return;
    // The range is brought up to date first because the bar limits the value to it. With 20
    // visible rows and 6 to a page the range is 0 to 14, so asking for the last row leaves the
    // fifteenth on top.
    Relayout();
    verticalScrollBar()->setValue(VisibleIndexOf(row));
}

int SmartComboList::BottomRow() const
{
    const auto& vis = VisibleRows();
    if (vis.empty())
        return 0;
    const int top = std::clamp(verticalScrollBar()->value(), 0, static_cast<int>(vis.size()) - 1);
    const int last = std::min(top + PageRows() - 1, static_cast<int>(vis.size()) - 1);
    return vis[last];
}

QString SmartComboList::TextMatrix(int row, int col) const
{
    if (row < 0 || row >= Rows() || col < 0)
        return {};
    const QStringList& cells = m_cells[row];
    return col < cells.size() ? cells.at(col) : QString();
}

void SmartComboList::setTextMatrix(int row, int col, const QString& text)
{
    if (row < 0 || row >= Rows() || col < 0 || col >= m_cols)
        return;
    QStringList& cells = m_cells[row];
    while (cells.size() <= col)
        cells.append(QString());
    cells[col] = text;
    if (col == 0)
        NamesChanged();
    viewport()->update();
}

bool SmartComboList::RowHidden(int row) const
{
    return row >= 0 && row < Rows() && m_hidden[row];
}

void SmartComboList::setRowHidden(int row, bool hidden)
{
    if (row < 0 || row >= Rows() || m_hidden[row] == hidden)
        return;
    m_hidden[row] = hidden;
    m_visibleDirty = true;
    Relayout();
}

// Relayout rebuilds the index of visible rows. A filter set here does that once for the whole
// list, where setRowHidden does it for each row changed. The current row stays as it is even when
// it becomes hidden.
void SmartComboList::setRowsHidden(const std::function<bool(int row)>& hidden)
{
    bool changed = false;
    for (int row = 0; row < Rows(); ++row) {
        const bool hide = hidden(row);
        if (m_hidden[row] != hide) {
            m_hidden[row] = hide;
            changed = true;
        }
    }
    if (!changed)
        return;
    m_visibleDirty = true;
    Relayout();
}

int SmartComboList::ColWidth(int col) const
{
    if (col < 0 || col >= static_cast<int>(m_colWidths.size()))
        return 0;
    if (m_colWidths[col] != Automatic)
        return m_colWidths[col];
    if (col != 0)
        return 0;
    const int inner = viewport()->width();
    // NamesWidth is that of the whole list, so the part outside the viewport is taken off again. A
    // list 200 wide with a viewport of 180 and a NamesWidth of 260 gives 240 pixels, turned into
    // twips.
    return std::max(inner, NamesWidth() - (width() - inner)) * modTwips::TwipsPerPixel();
}

int SmartComboList::NamesWidth() const
{
    // Below 0 means not measured. Hidden rows are measured too, so filtering does not change the
    // width.
    if (m_namesWidth < 0) {
        const QFontMetrics metrics(NamesFont());
        int widest = 0;
        for (const QStringList& cells : m_cells)
            if (!cells.isEmpty())
                widest = std::max(widest, metrics.horizontalAdvance(Drawn(cells.at(0))));
        m_namesWidth = widest;
    }
    const int scrollBar = verticalScrollBar()->sizeHint().width();
    return m_namesWidth + CellPadding + 2 + 2 * frameWidth() + scrollBar;
}

QFont SmartComboList::NamesFont() const
{
    // Marked rows are drawn bold: the widest text is measured so.
    QFont bold = font();
    bold.setBold(true);
    return bold;
}

void SmartComboList::NamesChanged()
{
    // Measuring waits until the list is shown or its width is asked for, so a hidden list can be
    // filled without it.
    m_namesWidth = -1;
    if (isVisible())
        WidenToNames();
}

void SmartComboList::NameAdded(const QStringList& cells)
{
    // A row added can only widen the widest text: a list filled row by row while shown is
    // not measured again whole for every row.
    if (m_namesWidth >= 0 && !cells.isEmpty())
        m_namesWidth = std::max(m_namesWidth, QFontMetrics(NamesFont()).horizontalAdvance(Drawn(cells.at(0))));
    if (isVisible())
        WidenToNames();
}

void SmartComboList::WidenToNames()
{
    // The list only widens here, and only while its first column is automatic.
    if (m_colWidths.empty() || m_colWidths[0] != Automatic || Rows() == 0)
        return;
    int needed = NamesWidth();
    // Never past the window's right edge.
    if (const QWidget* parent = parentWidget(); parent && !isWindow())
        needed = std::min(needed, parent->width() - x());
    if (needed <= width())
        return;
    // A fixed width has equal limits, and resize would be held to them, so the limits are moved
    // instead.
    if (minimumWidth() == maximumWidth())
        setFixedWidth(needed);
    else
        resize(needed, height());
}

void SmartComboList::showEvent(QShowEvent* event)
{
    QAbstractScrollArea::showEvent(event);
    WidenToNames();
    KeepInsideWindow();
    if (QWidget* parent = parentWidget(); parent && !isWindow() && !m_watchingParent) {
        parent->installEventFilter(this);
        m_watchingParent = true;
    }
}

bool SmartComboList::eventFilter(QObject* watched, QEvent* event)
{
    // The window fitted to a smaller screen once the list was open.
    if (watched == parentWidget() && event->type() == QEvent::Resize && isVisible())
        KeepInsideWindow();
    return QAbstractScrollArea::eventFilter(watched, event);
}

void SmartComboList::KeepInsideWindow()
{
    const QWidget* parent = parentWidget();
    if (!parent || isWindow() || parent->width() <= 0 || parent->height() <= 0)
        return;
    // QRect::right is the last pixel inside, so reaching the parent's width is already too far.
    // With a parent 300 wide, a list 150 wide at 200 moves to 150; one 350 wide moves to 0 and is
    // cut to 300. Downwards it is only shortened, not moved up.
    QRect place = geometry();
    if (place.right() >= parent->width())
        place.moveLeft(std::max(0, parent->width() - place.width()));
    if (place.right() >= parent->width())
        place.setRight(parent->width() - 1);
    if (place.bottom() >= parent->height())
        place.setBottom(parent->height() - 1);
    if (place == geometry())
        return;
    if (minimumWidth() == maximumWidth())
        setFixedWidth(place.width());
    if (minimumHeight() == maximumHeight())
        setFixedHeight(place.height());
    setGeometry(place);
}

void SmartComboList::setColWidth(int col, int twips)
{
    if (col < 0 || col >= static_cast<int>(m_colWidths.size()))
        return;
    m_colWidths[col] = std::max(0, twips);
    viewport()->update();
}

// For a row of character 20 and " ALL", a search for "al" sees "ALL" and matches when case is
// ignored. A full match compares the text as stored, mark included.
int SmartComboList::FindRow(const QString& item, int startRow, int col, bool caseSensitive,
                            bool fullMatch) const
{
    const Qt::CaseSensitivity cs = caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    for (int r = std::max(0, startRow); r < Rows(); ++r) {
        QString text = TextMatrix(r, col);
        // A row put first by a sort mark (character 20 and blanks, " ALL") is found by its name.
        if (!fullMatch && text.startsWith(QChar(20)) && !item.startsWith(QChar(20)))
            text = text.mid(1).trimmed();
        if (fullMatch ? text.compare(item, cs) == 0 : text.startsWith(item, cs))
            return r;
    }
    return -1;
}

void SmartComboList::Select(int row, int /*col*/)
{
    setRow(row);
}

void SmartComboList::ShowCell(int row, int /*col*/)
{
    if (row < 0 || row >= Rows() || m_hidden[row])
        return;
    const int top = TopRow();
    const int bottom = BottomRow();
    if (row < top)
        setTopRow(row);
    else if (row > bottom) {
        // Puts the row at the bottom of the page, the smallest scroll that shows it: visible place
        // 9 with 6 rows to a page gives 4, so places 4 to 9 show.
        const int idx = VisibleIndexOf(row) - PageRows() + 1;
        Relayout();
        verticalScrollBar()->setValue(std::max(0, idx));
    }
}

SmartComboList::RowStyle SmartComboList::StyleOf(int row) const
{
    return row >= 0 && row < int(m_styles.size()) ? m_styles[size_t(row)] : m_base;
}

void SmartComboList::setCell(int setting, int row1, int /*col1*/, int row2, int /*col2*/, const QVariant& value)
{
    if (setting != flexcpFontBold && setting != flexcpBackColor)
        return;
    if (row1 > row2)
        std::swap(row1, row2);
    row1 = std::max(0, row1);
    row2 = std::min(Rows() - 1, row2);
    if (row1 > row2)
        return;
    auto apply = [&](RowStyle& s) {
        if (setting == flexcpFontBold)
            s.bold = value.toBool();
        else
            s.back = value.toUInt();
    };
    // Styling all rows also changes the base style, which rows added later take and which colours
    // the area below the last row.
    if (row1 == 0 && row2 == Rows() - 1) {
        apply(m_base);
        for (RowStyle& s : m_styles)
            apply(s);
    } else {
        for (int r = row1; r <= row2; ++r)
            apply(m_styles[size_t(r)]);
    }
    viewport()->update();
}

QVariant SmartComboList::Cell(int setting, int row, int col) const
{
    if (row < 0 || row >= Rows())
        return {};
    if (setting == flexcpFontBold)
        return StyleOf(row).bold;
    if (setting == flexcpBackColor)
        return StyleOf(row).back;
    if (setting == flexcpText)
        return TextMatrix(row, col);
    return {};
}

void SmartComboList::AddItem(const QString& item, int index)
{
    QStringList cells = item.split(QLatin1Char('|'));
    // Surplus cells are dropped: "A|B|C" with two columns keeps A and B.
    while (cells.size() > m_cols)
        cells.removeLast();
    if (index < 0 || index > Rows())
        index = Rows();
    const bool atEnd = index == Rows();
    m_cells.insert(m_cells.begin() + index, cells);
    m_hidden.insert(m_hidden.begin() + index, false);
    m_styles.insert(m_styles.begin() + index, m_base);
    if (atEnd) {
        // Filling a list row by row keeps the visible-row index without rebuilding it.
        if (!m_visibleDirty)
            m_visible.push_back(index);
        NameAdded(cells);
        Relayout();
        return;
    }
    // The current row keeps its text while its number grows by one, so there is no RowColChange.
    if (m_row >= index)
        ++m_row;
    m_visibleDirty = true;
    NameAdded(cells);
    Relayout();
}

void SmartComboList::RemoveItem(int index)
{
    if (index < 0 || index >= Rows())
        return;
    m_cells.erase(m_cells.begin() + index);
    m_hidden.erase(m_hidden.begin() + index);
    m_styles.erase(m_styles.begin() + index);
    // Rows after the removed one move down a number and the current row goes with them; removing
    // the current row itself leaves none.
    if (m_row == index)
        m_row = -1;
    else if (m_row > index)
        --m_row;
    m_visibleDirty = true;
    NamesChanged();
    Relayout();
}

void SmartComboList::Clear()
{
    m_cells.clear();
    m_hidden.clear();
    m_styles.clear();
    m_row = -1;
    m_visibleDirty = true;
    NamesChanged();
    Relayout();
}

void SmartComboList::LoadRows(std::vector<QStringList>&& rows)
{
    // The rows are taken over as they are, not cut to the column count as in AddItem; cells past
    // it are not painted. No row is current afterwards, and RowColChange is not emitted.
    m_cells = std::move(rows);
    m_hidden.assign(m_cells.size(), false);
    m_styles.assign(m_cells.size(), m_base);
    m_row = -1;
    m_visibleDirty = true;
    NamesChanged();
    Relayout();
}

void SmartComboList::Relayout()
{
    const int count = static_cast<int>(VisibleRows().size());
    const int page = PageRows();
    verticalScrollBar()->setPageStep(page);
    // With no more visible rows than a page holds, the range is 0 to 0 and the bar goes away, as
    // it shows only when needed.
    verticalScrollBar()->setRange(0, std::max(0, count - page));
    viewport()->update();
}

void SmartComboList::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    Relayout();
}

void SmartComboList::scrollContentsBy(int, int)
{
    viewport()->update();
}

void SmartComboList::paintEvent(QPaintEvent*)
{
    QPainter p(viewport());
    const auto& vis = VisibleRows();
    const int first = verticalScrollBar()->value();
    const int w = viewport()->width();
    p.fillRect(viewport()->rect(), FromBgr(m_base.back));
    QFont normal = font();
    QFont bold = font();
    bold.setBold(true);
    std::vector<int> widths(static_cast<size_t>(m_cols));
    for (int c = 0; c < m_cols; ++c)
        widths[size_t(c)] = ColWidth(c) / modTwips::TwipsPerPixel();
    int y = 0;
    for (int i = first; i < static_cast<int>(vis.size()) && y < viewport()->height(); ++i) {
        const int row = vis[i];
        const RowStyle s = StyleOf(row);
        const QRect rowRect(0, y, w, RowHeightPixels);
        const bool current = row == m_row;
        p.fillRect(rowRect, current ? palette().color(QPalette::Highlight) : FromBgr(s.back));
        p.setPen(current ? palette().color(QPalette::HighlightedText) : QColor(Qt::black));
        p.setFont(s.bold ? bold : normal);
        int x = 0;
        for (int c = 0; c < m_cols; ++c) {
            const int cw = widths[size_t(c)];
            if (cw <= 0)
                continue;
            p.drawText(QRect(x + 2, y, cw - CellPadding, RowHeightPixels), Qt::AlignLeft | Qt::AlignVCenter,
                       Drawn(TextMatrix(row, c)));
            x += cw;
        }
        y += RowHeightPixels;
    }
}

void SmartComboList::mousePressEvent(QMouseEvent* event)
{
    const auto& vis = VisibleRows();
    // The click's height in whole rows, counted from the bar's value, is a place in the visible
    // index, not a row number. A click below the last row does nothing.
    const int idx = verticalScrollBar()->value() + static_cast<int>(event->position().y()) / RowHeightPixels;
    if (idx >= 0 && idx < static_cast<int>(vis.size())) {
        setRow(vis[idx]);
        emit Click();
    }
}

// The function runs at once and is kept for ReadAsStored, so it must be callable, and whatever it
// refers to has to live as long as it may be run again.
void SmartComboList::ReadWith(std::function<void()> read)
{
    m_reading = std::move(read);
    m_mastersRead.Seen();
    m_reading();
}

void SmartComboList::ReadAsStored()
{
    if (!m_reading || !m_mastersRead.Moved())
        return;
    // The text is kept because the row's number may stand for another text after the reading. It
    // is sought as a whole, ignoring case; when it is gone, FindRow gives -1 and no row is
    // current.
    const QString current = m_row >= 0 ? TextMatrix(m_row, 0) : QString();
    m_reading();
    if (!current.isEmpty())
        setRow(FindRow(current, 0, 0, false, true));
}
