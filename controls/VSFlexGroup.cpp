/*
 * Lets the user group a grid's rows by dragging column headings into a band above it, where each
 * group stands as a chip. A press on a heading makes a chip that grabs the mouse; the chip hands
 * its mouse and Escape events back to the owner, which drags, drops, clicks or cancels it. A drop
 * or a click ends in Arrange, which orders the groups by the chips' horizontal places and has
 * UpdateGrid rebuild columns, sort and subtotals. The press, move and release handlers share
 * m_mouseDown, m_moved, m_start and m_grab, so they rely on running in that order.
 */
#include "VSFlexGroup.h"
#include "ui/modTwips.h"

#include "clsDataManager.h"
#include "clsError.h"
#include "dvError.h"
#include "modCommon.h"
#include "ui/VSFlexGrid.h"
#include "ui/VSFlexGridOutline.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>

namespace {

// Grid measures come in twips: dividing by this gives pixels, multiplying turns pixels back into
// twips.
constexpr modTwips::Unit TwipsPerPixel{};
const QString kModule = QStringLiteral("VSFlexGroup");

// Not the opposite of Ascending: for flexSortNone both are false, so a caller's else branch also
// takes the unsorted column.
bool Descending(int order)
{
    return order == flexSortGenericDescending || order == flexSortNumericDescending ||
           order == flexSortStringNoCaseDescending || order == flexSortStringDescending;
}

bool Ascending(int order)
{
    return order == flexSortGenericAscending || order == flexSortNumericAscending ||
           order == flexSortStringNoCaseAscending || order == flexSortStringAscending;
}

// Colours as the system draws a button.
QColor ButtonHighlight()
{
    return QApplication::palette().color(QPalette::Light);
}

QColor ButtonShadow()
{
    return QApplication::palette().color(QPalette::Dark);
}

} // namespace

// One chip of the band: a small push-button-like box with a group's heading and, once its
// column is hidden by the grouping, the column's sort arrow. Its index in the group list is
// its tag.
class VSFlexGroup::Chip : public QWidget
{
public:
    // Starts hidden, so a chip shows only once its maker has sized and placed it. Click focus lets
    // the chip receive Escape during a drag.
    Chip(VSFlexGroup* owner, int number) : QWidget(owner), m_owner(owner)
    {
        setObjectName(QStringLiteral("picGroup_%1").arg(number));
        setFocusPolicy(Qt::ClickFocus);
        setAttribute(Qt::WA_OpaquePaintEvent);
        hide();
    }
    int Tag() const { return property("Tag").toInt(); }
    // Kept as a dynamic property in text form; a tag that was never set reads back as 0.
    void setTag(int tag) { setProperty("Tag", QString::number(tag)); }
    QString name;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        QStyleOptionButton frame;
        frame.initFrom(this);
        frame.rect = rect();
        frame.state |= QStyle::State_Raised;
        style()->drawControl(QStyle::CE_PushButtonBevel, &frame, &p, this);
        p.setPen(palette().color(QPalette::ButtonText));
        const QFontMetrics metrics(font());
        // Dividing by 2.5 rather than 2 sets the text a little below the middle.
        const int y = int((height() - metrics.height()) / 2.5);
        p.drawText(metrics.horizontalAdvance(QLatin1Char(' ')), y + metrics.ascent(), name);
        const VSFlexGrid* grid = m_owner->FlexGrid();
        // The group index serves as a column index too, because UpdateGrid moves the column of
        // group i to position i. Until that has run the column is not hidden by the grouping, and
        // the test below leaves the arrow out.
        const int column = Tag();
        if (column < 0 || column >= grid->Cols() || !grid->ColHidden(column))
            return;
        // The arrow is a third of the chip's height and ends that far from the right edge. At
        // height 22, h3 is 7: descending has its base at y 14 and its tip at 7, any other order
        // its base at 7 and its tip at 14.
        const int h3 = height() / 3, xr = width() - h3;
        if (Descending(grid->ColSort(column))) {
            const int base = h3 + (height() - h3) / 2;
            p.setPen(ButtonHighlight());
            p.drawLine(xr, base, xr - h3, base);
            p.setPen(ButtonShadow());
            p.drawLine(xr - h3, base, xr - h3 / 2, base - h3);
            p.setPen(ButtonHighlight());
            p.drawLine(xr - h3 / 2, base - h3, xr, base);
        } else {
            const int base = (height() - h3) / 2;
            p.setPen(ButtonShadow());
            p.drawLine(xr, base, xr - h3, base);
            p.drawLine(xr - h3, base, xr - h3 / 2, base + h3);
            p.setPen(ButtonHighlight());
            p.drawLine(xr - h3 / 2, base + h3, xr, base);
        }
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton)
            m_owner->ChipPressed(this, event->position().toPoint());
    }
    void mouseMoveEvent(QMouseEvent* event) override { m_owner->ChipMoved(this, event->position().toPoint()); }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton)
            m_owner->ChipReleased(this, event->position().toPoint());
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Escape)
            m_owner->ChipEscape(this);
        else
            QWidget::keyPressEvent(event);
    }

private:
    VSFlexGroup* m_owner;
};

// The grid must exist before the template chip and Arrange, since both take their measures from
// its heading row.
VSFlexGroup::VSFlexGroup(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("VSFlexGroup"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QApplication::palette().color(QPalette::Dark));
    pal.setColor(QPalette::WindowText, QApplication::palette().color(QPalette::HighlightedText));
    setPalette(pal);
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    resize(4965 / TwipsPerPixel, 4635 / TwipsPerPixel);

    m_grid = new VSFlexGrid(this);
    m_grid->setObjectName(QStringLiteral("fg"));
    m_grid->setSelectionMode(flexSelectionByRow);
    m_grid->setOutlineBar(flexOutlineBarComplete);
    m_grid->setAllowUserResizing(flexResizeColumns);
    // The event gives twips within the grid; HeadingPressed wants pixels within this widget, the
    // coordinates the chips are placed in.
    connect(m_grid, &VSFlexGrid::BeforeMouseDown, this,
            [this](int button, int shift, int x, int y, bool& cancel) {
                HeadingPressed(button, shift, m_grid->pos() + QPoint(x, y) / TwipsPerPixel, cancel);
            });

    // Never enters m_groups, so Arrange neither places nor shows it; RemoveGroup spares it from
    // deletion.
    m_template = new Chip(this, 0);
    m_template->setFont(m_grid->font());
    m_template->resize(1260 / TwipsPerPixel, HeadingRow());
    m_template->setTag(0);
    Arrange(false);
}

VSFlexGroup::~VSFlexGroup() = default;

QString VSFlexGroup::GroupName(int index) const
{
    return index >= 0 && index < GroupCount() ? m_groups[size_t(index)].name : QString();
}

QWidget* VSFlexGroup::GroupChip(int index) const
{
    return index >= 0 && index < GroupCount() ? m_groups[size_t(index)].chip : nullptr;
}

// Pixel height that all band measures derive from. It is at least 1 when the grid has rows; a grid
// without any falls back on the header's default size.
int VSFlexGroup::HeadingRow() const
{
    if (m_grid->Rows() > 0)
        return qMax(1, m_grid->RowHeight(0) / TwipsPerPixel);
    return m_grid->verticalHeader()->defaultSectionSize();
}

// Two heading rows, plus half a row for each group after the first, as the chips step down. With
// rows of 20 pixels, none or one group gives 40 and three give 40 + 2 * 20 / 2 = 60.
int VSFlexGroup::BandHeight() const
{
    const int rh = HeadingRow();
    return 2 * rh + (GroupCount() >= 2 ? (GroupCount() - 1) * rh / 2 : 0);
}

// Groups are tied to columns by heading text, because positions change with every regrouping. The
// leftmost match wins; -1 means no match or no heading row.
int VSFlexGroup::ColumnOf(const QString& heading) const
{
    if (m_grid->Rows() < 1)
        return -1;
    for (int c = 0; c < m_grid->Cols(); ++c)
        if (m_grid->TextMatrix(0, c) == heading)
            return c;
    return -1;
}

// Only a plain left press on the heading row starts a group. The chip joins m_groups at once,
// before it is known where it will be dropped, so a drop on the grid or Escape has to take it out
// again.
void VSFlexGroup::HeadingPressed(int button, int shift, const QPoint& pointer, bool& cancel)
{
    if (m_grid->MouseRow() != 0 || button != vbLeftButton || shift != 0)
        return;
    // At least one column must stay ungrouped, to be visible and carry the outline tree: a grid of
    // 5 columns takes at most 4 groups.
    if (GroupCount() >= m_grid->Cols() - 1)
        return;
    const int c = m_grid->MouseCol();
    if (c < 0 || c >= m_grid->Cols())
        return;
    const QString heading = m_grid->TextMatrix(0, c);
    // A heading can be grouped once only, since the name is what finds a group's column.
    for (const Group& group : m_groups)
        if (group.name == heading) {
            cancel = true;
            QApplication::beep();
            return;
        }
    auto* chip = new Chip(this, ++m_chipCounter);
    chip->name = heading;
    chip->setTag(GroupCount());
    m_groups.push_back({chip, heading});
    const int rh = HeadingRow();
    chip->setFont(m_grid->font());
    // The two extra row heights leave room beside the heading for the margin and the sort arrow.
    chip->resize(QFontMetrics(chip->font()).horizontalAdvance(heading) + 2 * rh, int(rh * 1.1));
    const int columnLeft = m_grid->columnViewportPosition(c) + m_grid->viewport()->x();
    chip->move(m_grid->x() + columnLeft, m_grid->y());
    chip->raise();
    // This start place marks a chip that has never stood in the band: Escape then removes it
    // instead of moving it back.
    m_start = QPoint(-1, -1);
    m_mouseDown = true;
    // Counts as moved from the start, so the drag follows without a threshold and the release is
    // handled as a drop, not a click.
    m_moved = true;
    m_grab = QPoint(pointer.x() - chip->x(), pointer.y() - chip->y());
    cancel = true;
    chip->show();
    chip->update();
    chip->setFocus(Qt::MouseFocusReason);
    // The button went down on the grid, which would go on receiving the moves and the release; the
    // grab sends them to the chip.
    chip->grabMouse();
}

// Remembers where the chip stood, for Escape, and where within it the pointer took hold, so that
// it does not jump when dragged.
void VSFlexGroup::ChipPressed(Chip* chip, const QPoint& pos)
{
    m_mouseDown = true;
    m_moved = false;
    m_grab = pos;
    chip->raise();
    m_start = chip->pos();
}

// The position is relative to the chip, which itself moves, so the new place is the chip's place
// plus the pointer's distance from the grab point.
void VSFlexGroup::ChipMoved(Chip* chip, const QPoint& pos)
{
    if (!m_mouseDown)
        return;
    if (!m_moved) {
        // Small jitters stay a click. At 15 twips to the pixel the limit is about 6.7, so 6 pixels
        // are still a click and 7 start a drag.
        const double limit = 100.0 / TwipsPerPixel;
        if (std::abs(pos.x() - m_grab.x()) <= limit && std::abs(pos.y() - m_grab.y()) <= limit)
            return;
        m_moved = true;
    }
    int left = chip->x() + pos.x() - m_grab.x();
    int top = chip->y() + pos.y() - m_grab.y();
    left = qMin(qMax(0, left), width() - chip->width());
    // The chip stops at the grid's top edge while the pointer may go on below it; ChipReleased
    // therefore judges the drop by the pointer, not by the chip.
    top = qMin(qMin(qMax(0, top), height() - chip->height()), m_grid->y());
    chip->move(left, top);
}

// Without a move this is a click, which flips the group's sort. After a move, a drop in the band
// reorders the groups through Arrange, and a drop on the grid undoes the group.
void VSFlexGroup::ChipReleased(Chip* chip, const QPoint& pos)
{
    // An explicit grab lasts until it is released; left in place, it would keep sending all mouse
    // input to this chip.
    if (chip == mouseGrabber())
        chip->releaseMouse();
    if (!m_moved) {
        m_mouseDown = false;
        if (m_start.x() > -1)
            ChipClicked(chip);
        return;
    }
    try {
        m_grid->setRedraw(false);
        // Emitted before any column moves, so listeners still see the old column order.
        emit ChangeColumNumber();
        const int releaseY = chip->y() + pos.y();
        if (releaseY > m_grid->y()) {
            // Dropped onto the grid: the group is undone there.
            const int c = ColumnOf(m_groups[size_t(chip->Tag())].name);
            const QPoint inGrid = m_grid->viewport()->mapFrom(this, chip->pos() + pos);
            const int m = m_grid->columnAt(inGrid.x());
            // A plain click on a heading also arrives here: its new chip is released over its own
            // column, which flips the sort and drops the group again. Over another column the
            // group's column moves there; past the last column (m is -1) it does neither.
            if (m == c && c >= 0)
                m_grid->setColSort(c, Ascending(m_grid->ColSort(c)) ? flexSortGenericDescending : flexSortGenericAscending);
            else if (m >= 0 && c >= 0)
                m_grid->setColPosition(c, m);
            RemoveGroup(chip);
        }
        Arrange(true);
    } catch (...) {
        if (HasDataManager())
            DataManager().Error().ErrorHandler(kModule, QStringLiteral("picGroup_MouseUp"));
    }
    // Runs after success and failure alike, or the grid would stay frozen.
    m_grid->setRedraw(true);
    m_mouseDown = false;
}

// Cancels a drag: a chip from the band goes back to its start, one just pulled from a heading is
// removed. Without a press under way Escape does nothing.
void VSFlexGroup::ChipEscape(Chip* chip)
{
    if (!m_mouseDown)
        return;
    if (chip == mouseGrabber())
        chip->releaseMouse();
    if (m_moved) {
        if (m_start.x() == -1 && m_start.y() == -1)
            RemoveGroup(chip);
        else
            chip->move(m_start);
    }
    m_mouseDown = false;
    // A release that still reaches the chip is taken as a drop, never as a click.
    m_moved = true;
}

// Flips the sort direction and regroups. The tag is the column's position here, as UpdateGrid left
// it; a column with no sort yet becomes descending.
void VSFlexGroup::ChipClicked(Chip* chip)
{
    const int column = chip->Tag();
    if (column < 0 || column >= m_grid->Cols())
        return;
    m_grid->setColSort(column, Descending(m_grid->ColSort(column)) ? flexSortGenericAscending : flexSortGenericDescending);
    Arrange(true);
}

void VSFlexGroup::RemoveGroup(Chip* chip)
{
    const int g = chip->Tag();
    // Erases only if the tag really points at this chip, so a stale tag cannot remove another
    // group.
    if (g >= 0 && g < GroupCount() && m_groups[size_t(g)].chip == chip)
        m_groups.erase(m_groups.begin() + g);
    // The later groups have moved down by one; their tags must follow, as they index both m_groups
    // and the grid's columns.
    for (int i = 0; i < GroupCount(); ++i)
        m_groups[size_t(i)].chip->setTag(i);
    if (m_groups.empty())
        m_grid->Outline(1);
    chip->hide();
    // Deletion is deferred because this runs inside the chip's own mouse or key handler.
    if (chip != m_template)
        chip->deleteLater();
}

// Lays out grid and chips, taking the group order from where the chips stand now. Only with
// regroup set does it touch the grid's columns and rows, so a resize stays cheap and changes no
// data.
void VSFlexGroup::Arrange(bool regroup)
{
    const int rh = HeadingRow();
    const int band = BandHeight();
    m_grid->setGeometry(0, band, width(), qMax(0, height() - band));
    // The chips in the order of their places; equal places keep their order.
    std::stable_sort(m_groups.begin(), m_groups.end(),
                     [](const Group& a, const Group& b) { return a.chip->x() < b.chip->x(); });
    // The chips form a staircase. With rows of 20 pixels and a first chip 80 wide, the first
    // stands at (10, 10) and the second at (10 + 80 + 6, 20) = (96, 20).
    int x = rh / 2, y = rh / 2;
    for (int i = 0; i < GroupCount(); ++i) {
        Chip* chip = m_groups[size_t(i)].chip;
        chip->setTag(i);
        chip->move(x, y);
        y += rh / 2;
        x += chip->width() + rh / 3;
    }
    for (const Group& group : m_groups)
        group.chip->update();
    update();
    if (!regroup)
        return;
    UpdateGrid();
    // Painted again because UpdateGrid may have hidden columns or set their sort, which decides
    // the arrow.
    for (const Group& group : m_groups)
        group.chip->update();
}

void VSFlexGroup::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QPainter p(this);
    const int rh = HeadingRow();
    if (m_groups.empty()) {
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(rh / 2, rh / 2 + QFontMetrics(font()).ascent(), QString::fromLatin1(HintText));
        return;
    }
    p.setPen(Qt::black);
    for (size_t i = 0; i < m_groups.size(); ++i) {
        const QRect place = m_groups[i].chip->geometry();
        p.drawRect(place.adjusted(0, 0, -1, -1));
        if (i + 1 == m_groups.size())
            continue;
        // The connector from under this chip to the left side of the next.
        const QRect next = m_groups[i + 1].chip->geometry();
        const int nx = next.x(), ny = next.y();
        // An elbow that starts under the previous chip. With rows of 20 pixels and the next chip
        // at (96, 20), it runs from (96, 33) left to x 83, then up to y 29.
        p.drawLine(nx - 2 * rh / 3, ny + 2 * rh / 3, nx, ny + 2 * rh / 3);
        p.drawLine(nx - 2 * rh / 3, ny + 2 * rh / 3, nx - 2 * rh / 3, ny + rh / 2 - 1);
    }
}

void VSFlexGroup::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Arrange(false);
}

void VSFlexGroup::Update()
{
    Arrange(true);
}

// Rebuilds the grid from the group list. The order matters: columns move to the front, old
// subtotals go, rows are sorted, and only then are new subtotals made, so that equal values stand
// together.
void VSFlexGroup::UpdateGrid()
{
    const int n = GroupCount();
    try {
        m_grid->setRedraw(false);
        const int C = m_grid->Cols();
        for (int i = 0; i < n; ++i) {
            // Looked up afresh each time, since the previous move shifted columns. With headings
            // A, B, C, D and groups C, A, the first move gives C, A, B, D and A is then found at
            // 1, already in place.
            const int column = ColumnOf(m_groups[size_t(i)].name);
            // Caught below and reported there; columns moved before it stay moved.
            if (column < 0)
                throw dvError(dvErr::InvalidPropertyValue, QStringLiteral("Invalid Col value: -1"), kModule);
            m_grid->setColPosition(column, i);
        }
        for (int j = 0; j < C; ++j) {
            // Also shows the columns of groups that were undone, as they now stand at n or beyond.
            m_grid->setColHidden(j, j < n);
            // The sort below goes by each column's own setting, so a grouped column needs one for
            // its equal values to come together.
            if (j < n && m_grid->ColSort(j) == flexSortNone)
                m_grid->setColSort(j, flexSortGenericAscending);
        }
        // The old subtotal rows go before the sort, so the rows regroup across the old groups.
        m_grid->Subtotal(flexSTClear);
        // A single data row needs no sorting.
        if (m_grid->Rows() > m_grid->FixedRows() + 1) {
            // The current row may lie in the heading or be none; the selection must start on a
            // data row.
            const int row = qMax(m_grid->FixedRows(), m_grid->Row());
            m_grid->Select(row, 0, row, C - 1);
            m_grid->Sort(flexSortUseColSort, 0, C - 1);
        }
        const QColor levelColours[] = {QColor(0xFF, 0, 0), QColor(0, 0, 0xFF), QColor(0, 0xFF, 0)};
        const QColor face = QApplication::palette().color(QPalette::Button);
        if (C >= 2)
            for (int level = 0; level < n && level < 3; ++level) {
                m_grid->Subtotal(flexSTSum, level, C - 2, QStringLiteral("0.00"), face, levelColours[level], false);
                m_grid->Subtotal(flexSTSum, level, C - 1, QStringLiteral("0.00"), face, levelColours[level], false);
            }
        if (n >= 1 && n < C) {
            m_grid->Outline(n - 1);
            m_grid->setOutlineCol(n);
            // A subtotal's caption stands in its group's column, hidden now: it moves into the
            // column of the tree.
            for (int r = 1; r < m_grid->Rows(); ++r) {
                if (!m_grid->IsSubtotal(r))
                    continue;
                // The level is the position of the group's column, so it tells where the caption
                // stands; levels outside the groups are left alone.
                const int from = m_grid->RowOutlineLevel(r);
                if (from < 0 || from >= n)
                    continue;
                m_grid->setTextMatrix(r, n, m_grid->TextMatrix(r, from));
                m_grid->setTextMatrix(r, from, QString());
            }
            // Room for the tree's steps before the captions.
            m_grid->AutoSize(n, n, false, (qMin(n, 3) + 1) * VSFlexGridOutline::IndentPixels * TwipsPerPixel);
        }
        m_grid->setMergeCells(flexMergeSpill);
    } catch (...) {
        if (HasDataManager())
            DataManager().Error().ErrorHandler(kModule, QStringLiteral("UpdateGrid"));
        // Ends any drag, so that later moves of the mouse do not go on dragging a chip after the
        // failure.
        m_mouseDown = false;
    }
    m_grid->setRedraw(true);
}
