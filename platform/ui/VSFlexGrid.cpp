/*
 * Presents a table with heading rows, a cursor, a selection, merging, an outline and editing on
 * top of QTableView. Row numbers here count the fixed rows, which the header draws, while view and
 * model indexes begin at the first scrolling row; indexOf converts. Texts and the settings of rows
 * and columns live in the model; this class keeps the cursor and copies heights, widths and hidden
 * states to the view. Guard flags mark the grid's own changes, so that its handlers do not take
 * them for the user's. Rows added with drawing off wait until flush.
 */
#include "ui/VSFlexGrid.h"
#include "db/dbValue.h"
#include "dvError.h"
#include "ui/VSFlexFormat.h"
#include "ui/VSFlexFrozenView.h"
#include "ui/VSFlexGridCells.h"
#include "ui/VSFlexGridDelegate.h"
#include "ui/VSFlexGridMerge.h"
#include "ui/VSFlexHeader.h"
#include "ui/VSFlexGridModel.h"
#include "ui/modTextWidth.h"
#include "ui/VSFlexGridSorter.h"
#include "ui/VSFlexGridOutline.h"
#include "ui/VSFlexGridTotals.h"
#include "ui/VSFlexGridXlsx.h"
#include <QApplication>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QFontMetrics>
#include <QSet>
#include <QTimer>

namespace {
constexpr const char* kSource = "VSFlexGrid";


int buttonBits(Qt::MouseButton b)
{
    switch (b) {
    case Qt::LeftButton: return vbLeftButton;
    case Qt::RightButton: return vbRightButton;
    case Qt::MiddleButton: return vbMiddleButton;
    default: return 0;
    }
}

// Keeps a flag set for the life of a scope (guards against our own re-entrant signals).
struct FlagGuard
{
    bool& flag;
    // The value found on entry is put back, not false, so a guard inside another leaves the flag
    // set for the outer one.
    bool old;
    explicit FlagGuard(bool& f) : flag(f), old(f) { flag = true; }
    ~FlagGuard() { flag = old; }
};
} // namespace

VSFlexGrid::VSFlexGrid(QWidget* parent) : QTableView(parent)
{
    m_model = new VSFlexGridModel(this);
    m_delegate = new VSFlexGridDelegate(this);
    // The header is replaced before anything is connected to it: setHorizontalHeader deletes the
    // old header, and connections made to that one would be lost with it.
    setHorizontalHeader(new VSFlexHeader(this, this));
    setModel(m_model);
    setItemDelegate(m_delegate);
    setWordWrap(false);
    setTabKeyNavigation(false);
    setMouseTracking(true);
    setEditTriggers(NoEditTriggers);
    setVerticalScrollMode(ScrollPerItem);
    setHorizontalScrollMode(ScrollPerPixel);
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->setMinimumSectionSize(0);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->viewport()->installEventFilter(this);
    // The heading is the grid's fixed row, not a column selector.
    disconnect(horizontalHeader(), &QHeaderView::sectionPressed, this, &QTableView::selectColumn);
    disconnect(horizontalHeader(), &QHeaderView::sectionEntered, this, nullptr);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &VSFlexGrid::onHeaderClicked);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int s, int o, int n) { onSectionResized(s, o, n, Qt::Horizontal); });
    connect(m_model, &QAbstractItemModel::dataChanged, this, &VSFlexGrid::scheduleSpans);
    // A text that no longer fits its column (a figure of crores typed in) widens it again.
    connect(m_model, &QAbstractItemModel::dataChanged, this, &VSFlexGrid::scheduleSpareFit);
    connect(m_model, &QAbstractItemModel::layoutChanged, this, &VSFlexGrid::scheduleSpans);
    connect(m_model, &QAbstractItemModel::rowsInserted, this, &VSFlexGrid::scheduleSpans);
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, &VSFlexGrid::scheduleSpans);
    connect(m_model, &QAbstractItemModel::modelReset, this, &VSFlexGrid::scheduleSpans);
    // The outline tree follows the rows.
    const auto outlineChanged = [this] { m_outlineDirty = true; };
    connect(m_model, &QAbstractItemModel::layoutChanged, this, outlineChanged);
    connect(m_model, &QAbstractItemModel::modelReset, this, outlineChanged);
    connect(m_model, &QAbstractItemModel::rowsInserted, this, outlineChanged);
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, outlineChanged);
    // Tells when the focus crosses the edge of the grid. A move between the grid and a widget
    // inside it, such as a cell's editor, leaves `inside` true and raises nothing; m_hasFocus
    // keeps the side last reported.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        const bool inside = now && (now == this || isAncestorOf(now));
        if (inside && !m_hasFocus) {
            m_hasFocus = true;
            emit GotFocus();
        } else if (!inside && m_hasFocus) {
            m_hasFocus = false;
            emit LostFocus();
        }
    });

    // Has to exist before the starting layout below is set: setFixedRows runs syncRowStates, which
    // calls the frozen view without testing the pointer.
    m_frozen = new VSFlexFrozenView(this);
    connect(horizontalHeader(), &QHeaderView::geometriesChanged, this, &VSFlexGrid::updateFrozen);

    // The grid starts as a new grid control does: 50 rows, 10 columns, one fixed of each.
    setCols(10);
    setFixedRows(1);
    setRows(50);
    setFixedCols(1);
    applySelectionMode();
    // The cursor starts on the first cell that is neither a heading nor in the fixed column.
    moveCursor(1, 1, false);
}

VSFlexGrid::~VSFlexGrid()
{
    // Tearing down the widgets moves the focus; nobody may hear about it from a grid half gone.
    disconnect(qApp, nullptr, this, nullptr);
    // The headers and the model go after this part of the grid; their last signals (a header's
    // geometry, a model reset) must not reach it.
    disconnect(horizontalHeader(), nullptr, this, nullptr);
    disconnect(verticalHeader(), nullptr, this, nullptr);
    if (m_model)
        disconnect(m_model, nullptr, this, nullptr);
    m_dying = true;
    blockSignals(true);
}

// ---- checks -------------------------------------------------------------

bool VSFlexGrid::validCell(int row, int col) const
{
    // The model's own counts, which inline (the grid's are the library's exported calls).
    return row >= 0 && row < m_model->rows() && col >= 0 && col < m_model->cols();
}

// The refusals apart from the checks, so that a check of a cell read (a print reads every cell)
// stays a comparison.
[[noreturn]] Q_DECL_COLD_FUNCTION static void refuseCell(int row, int col, const char* member)
{
    throw dvError(dvErr::InvalidPropertyIndex,
                  QStringLiteral("Subscript out of range: %1(%2, %3)").arg(QLatin1String(member)).arg(row).arg(col),
                  QLatin1String(kSource));
}

[[noreturn]] Q_DECL_COLD_FUNCTION static void refuseIndex(const char* member, int value)
{
    throw dvError(dvErr::InvalidPropertyValue, QStringLiteral("Invalid %1 value: %2").arg(QLatin1String(member)).arg(value),
                  QLatin1String(kSource));
}

void VSFlexGrid::checkCell(int row, int col, const char* member) const
{
    if (Q_UNLIKELY(!validCell(row, col)))
        refuseCell(row, col, member);
}

static inline void checkIndex(bool ok, const char* member, int value)
{
    if (Q_UNLIKELY(!ok))
        refuseIndex(member, value);
}

QStyleOptionViewItem VSFlexGrid::CellLook(int row, int col) const
{
    checkCell(row, col, "CellLook");
    // A row is fitted to its names before it is drawn (paintEvent).
    if (m_namesOnTwoLines)
        const_cast<VSFlexGrid*>(this)->fitRowsToNames(row, row);
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QModelIndex index = indexOf(row, col);
    option.rect = visualRect(index);
    m_delegate->CellStyle(&option, index);
    return option;
}

// Turns a grid row into a view index. With one fixed row, grid row 3 is model row 2, and row 0
// gives an invalid index, as does a cell outside the grid; callers test for that to leave the view
// alone.
QModelIndex VSFlexGrid::indexOf(int row, int col) const
{
    if (row < FixedRows() || !validCell(row, col))
        return QModelIndex();
    return m_model->index(row - FixedRows(), col);
}

// Completes a range with missing ends. Four negative numbers mean the current selection; otherwise
// a missing start is taken from the cursor and a missing end from its start, so 4, 2, -1, -1 is
// the one cell (4, 2). The ends are then put in order and both corners checked, which throws when
// there is no current cell.
void VSFlexGrid::normaliseRange(int& r1, int& c1, int& r2, int& c2) const
{
    if (r1 < 0 && c1 < 0 && r2 < 0 && c2 < 0) {
        r1 = m_row;
        c1 = m_col;
        r2 = m_rowSel < 0 ? m_row : m_rowSel;
        c2 = m_colSel < 0 ? m_col : m_colSel;
    } else {
        if (r1 < 0)
            r1 = m_row;
        if (c1 < 0)
            c1 = m_col;
        if (r2 < 0)
            r2 = r1;
        if (c2 < 0)
            c2 = c1;
    }
    if (r1 > r2)
        std::swap(r1, r2);
    if (c1 > c2)
        std::swap(c1, c2);
    checkCell(r1, c1, "Cell");
    checkCell(r2, c2, "Cell");
}

int VSFlexGrid::shiftState(Qt::KeyboardModifiers m) const
{
    int s = 0;
    if (m & Qt::ShiftModifier)
        s |= vbShiftMask;
    if (m & Qt::ControlModifier)
        s |= vbCtrlMask;
    if (m & Qt::AltModifier)
        s |= vbAltMask;
    return s;
}

// ---- layout -------------------------------------------------------------

int VSFlexGrid::Rows() const { return m_model->rows(); }
int VSFlexGrid::Cols() const { return m_model->cols(); }
int VSFlexGrid::FixedRows() const { return m_model->fixedRows(); }
int VSFlexGrid::FixedCols() const { return m_fixedCols; }
int VSFlexGrid::FrozenCols() const { return m_frozenCols; }

// Changes the row count and pulls the cursor in: with the cursor on row 30, a cut to 10 rows puts
// it on row 9, or on -1 when fixed rows are all that is left. The members are set directly under
// m_inCursorMove, so no RowColChange is raised for it.
void VSFlexGrid::setRows(int n)
{
    checkIndex(n >= 0, "Rows", n);
    {
        FlagGuard g(m_inCursorMove);
        m_model->setRows(n);
    }
    if (n <= FixedRows())
        horizontalHeader()->setVisible(FixedRows() > 0);
    if (m_row >= n)
        m_row = n > FixedRows() ? n - 1 : -1;
    if (m_rowSel >= n)
        m_rowSel = m_row;
    syncView();
}

void VSFlexGrid::setCols(int n)
{
    checkIndex(n >= 0, "Cols", n);
    const int old = Cols();
    {
        FlagGuard g(m_inCursorMove);
        m_model->setCols(n);
    }
    for (int c = old; c < n; ++c)
        setColumnWidth(c, horizontalHeader()->defaultSectionSize());
    if (m_fixedCols > n)
        m_fixedCols = n;
    if (m_frozenCols > n)
        m_frozenCols = n;
    if (m_col >= n)
        m_col = n > 0 ? n - 1 : -1;
    if (m_colSel >= n)
        m_colSel = m_col;
    syncView();
    // The spare width is shared out before updateFrozen, because the frozen view copies the widths
    // as they then stand.
    fitSpareWidth();
    updateFrozen();
}

void VSFlexGrid::setFixedRows(int n)
{
    checkIndex(n >= 0, "FixedRows", n);
    {
        FlagGuard g(m_inCursorMove);
        m_model->setFixedRows(n);
    }
    horizontalHeader()->setVisible(n > 0);
    syncRowStates();
    syncColumnStates();
    updateFrozen();
    // A cursor in a row that has just become a heading moves to the first scrolling row, or to -1
    // when there is none.
    if (m_row >= 0 && m_row < n)
        m_row = Rows() > n ? n : -1;
    syncView();
}

void VSFlexGrid::setFixedCols(int n)
{
    checkIndex(n >= 0 && n <= Cols(), "FixedCols", n);
    m_fixedCols = n;
    m_model->cellsChanged(FixedRows(), 0, Rows() - 1, std::max(0, Cols() - 1));
    updateFrozen();
}

void VSFlexGrid::setFrozenCols(int n)
{
    checkIndex(n >= 0 && n <= Cols(), "FrozenCols", n);
    m_frozenCols = n;
    updateFrozen();
}

// Fixed and frozen columns are both counted from the left edge, so the larger count covers both: 1
// fixed and 3 frozen hold three columns.
void VSFlexGrid::updateFrozen()
{
    if (m_frozen)
        m_frozen->sync(std::max(m_fixedCols, m_frozenCols));
}

// Takes a press made over the frozen columns, so that handlers see the same events and the same
// MouseRow and MouseCol as for the rest of the grid. True tells the frozen view to drop the press,
// which happens when BeforeMouseDown is cancelled. A double click raises DblClick and no second
// MouseDown.
bool VSFlexGrid::frozenPress(const QModelIndex& index, QMouseEvent* e, const QPoint& gridPos)
{
    m_mouseRow = index.isValid() ? index.row() + FixedRows() : -1;
    m_mouseCol = index.isValid() ? index.column() : -1;
    const int button = buttonBits(e->button()), shift = shiftState(e->modifiers());
    if (e->type() == QEvent::MouseButtonDblClick) {
        emit DblClick();
        return false;
    }
    bool cancel = false;
    emit BeforeMouseDown(button, shift, gridPos.x() * TwipsPerPixel, gridPos.y() * TwipsPerPixel, cancel);
    if (cancel)
        return true;
    emit MouseDown(button, shift, gridPos.x() * TwipsPerPixel, gridPos.y() * TwipsPerPixel);
    return false;
}

// Puts the view's current cell and selection back on Row/Col after the rows moved.
void VSFlexGrid::syncView()
{
    // The waiting rows go to the view first; without them the cursor's row might have no index
    // yet.
    flush();
    FlagGuard g(m_inCursorMove);
    const QModelIndex idx = indexOf(m_row, m_col);
    if (!idx.isValid()) {
        selectionModel()->clearCurrentIndex();
        return;
    }
    // NoUpdate moves the current cell and leaves the selection alone, and m_inCursorMove keeps
    // currentChanged from reporting it as a move.
    if (selectionModel()->currentIndex() != idx)
        selectionModel()->setCurrentIndex(idx, QItemSelectionModel::NoUpdate);
}

// Copies the rows' hidden flags and heights from the model to the view. The view keeps both by
// position, so after a sort, an insertion or a moved outline they have to be matched with the rows
// again. What already agrees is not touched.
void VSFlexGrid::syncRowStates()
{
    FlagGuard g(m_programmaticResize);
    const int fixed = FixedRows();
    for (int r = fixed; r < Rows(); ++r) {
        const VSFlexRow& row = m_model->row(r);
        const int mr = r - fixed;
        if (isRowHidden(mr) != row.hidden)
            QTableView::setRowHidden(mr, row.hidden);
        if (row.heightPx >= 0 && rowHeight(mr) != row.heightPx)
            verticalHeader()->resizeSection(mr, row.heightPx);
    }
    m_frozen->syncRows();
}

// The same for columns, whose positions change when one is moved. The spare width is shared out
// last, after the columns' own widths are back.
void VSFlexGrid::syncColumnStates()
{
    FlagGuard g(m_programmaticResize);
    for (int c = 0; c < Cols(); ++c) {
        const VSFlexColumn& col = m_model->column(c);
        if (col.widthPx >= 0 && !col.hidden && columnWidth(c) != col.widthPx)
            setColumnWidth(c, col.widthPx);
        if (isColumnHidden(c) != col.hidden)
            setColumnHidden(c, col.hidden);
    }
    fitSpareWidth();
}

// Rows added while drawing was off reach the view here, with their hidden state and heights.
void VSFlexGrid::flush()
{
    if (m_model->flushPending())
        syncRowStates();
}

// ---- cursor -------------------------------------------------------------

int VSFlexGrid::Row() const { return m_row; }
int VSFlexGrid::Col() const { return m_col; }
int VSFlexGrid::RowSel() const { return m_rowSel; }
int VSFlexGrid::ColSel() const { return m_colSel; }

void VSFlexGrid::setRow(int r)
{
    checkIndex(r >= -1 && r < Rows(), "Row", r);
    moveCursor(r, m_col, false);
}

void VSFlexGrid::setCol(int c)
{
    checkIndex(c >= -1 && c < Cols(), "Col", c);
    moveCursor(m_row, c, false);
}

// The cursor stays and the far end of the selection moves. With -1, Select falls back to the
// cursor's own row.
void VSFlexGrid::setRowSel(int r)
{
    checkIndex(r >= -1 && r < Rows(), "RowSel", r);
    Select(m_row, m_col, r, m_colSel);
}

void VSFlexGrid::setColSel(int c)
{
    checkIndex(c >= -1 && c < Cols(), "ColSel", c);
    Select(m_row, m_col, m_rowSel, c);
}

// Moves the cursor for the program. BeforeRowColChange comes first and can refuse, and then
// nothing changes; Select compares Row and Col afterwards to find that out. Otherwise the
// selection shrinks to the new cell and the view follows under the guard. The change events come
// last, when Row and Col already answer with the new cell.
void VSFlexGrid::moveCursor(int row, int col, bool scroll)
{
    flush();
    const int oldRow = m_row, oldCol = m_col;
    if (row != oldRow || col != oldCol) {
        bool cancel = false;
        emit BeforeRowColChange(oldRow, oldCol, row, col, cancel);
        if (cancel)
            return;
    }
    m_row = row;
    m_col = col;
    m_rowSel = row;
    m_colSel = col;
    const QModelIndex idx = indexOf(row, col);
    {
        FlagGuard g(m_inCursorMove);
        if (!idx.isValid()) {
            selectionModel()->clearCurrentIndex();
        } else if (m_selectionMode == flexSelectionListBox) {
            // In a list box the marked rows are separate from the cursor, so moving it must not
            // clear them.
            selectionModel()->setCurrentIndex(idx, QItemSelectionModel::NoUpdate);
        } else {
            QItemSelectionModel::SelectionFlags f = QItemSelectionModel::ClearAndSelect;
            if (m_selectionMode == flexSelectionByRow)
                f |= QItemSelectionModel::Rows;
            else if (m_selectionMode == flexSelectionByColumn)
                f |= QItemSelectionModel::Columns;
            selectionModel()->setCurrentIndex(idx, f);
        }
    }
    if (scroll && idx.isValid())
        scrollTo(idx);
    viewport()->update();
    if (row != oldRow || col != oldCol) {
        emit RowColChange();
        emit AfterRowColChange(oldRow, oldCol, row, col);
    }
}

// The user's moves by key or mouse arrive here, with the view's current cell already changed. With
// m_inCursorMove set the change is the grid's own, and the code that made it raises the events
// itself.
void VSFlexGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    if (m_inCursorMove) {
        viewport()->update();
        return;
    }
    const int newRow = current.isValid() ? current.row() + FixedRows() : -1;
    // When the view loses its current cell the row becomes -1 and the column is kept.
    const int newCol = current.isValid() ? current.column() : m_col;
    if (newRow == m_row && newCol == m_col) {
        QTableView::currentChanged(current, previous);
        return;
    }
    bool cancel = false;
    emit BeforeRowColChange(m_row, m_col, newRow, newCol, cancel);
    if (cancel) {
        // The view has moved already, so a refusal has to put the old cell back, guarded so that
        // this step is not offered to the handlers as another move.
        FlagGuard g(m_inCursorMove);
        selectionModel()->setCurrentIndex(indexOf(m_row, m_col), QItemSelectionModel::NoUpdate);
        return;
    }
    const int oldRow = m_row, oldCol = m_col;
    m_row = newRow;
    m_col = newCol;
    m_rowSel = newRow;
    m_colSel = newCol;
    QTableView::currentChanged(current, previous);
    emit RowColChange();
    emit AfterRowColChange(oldRow, oldCol, newRow, newCol);
}

void VSFlexGrid::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    QTableView::selectionChanged(selected, deselected);
    // Selections the grid makes for the program are not reported through SelChange, and RowSel and
    // ColSel are set by the code that makes them.
    if (m_inCursorMove)
        return;
    const QItemSelection sel = selectionModel()->selection();
    // A single block can be told as a cursor and a far end. In a list box, or with several blocks,
    // RowSel and ColSel stay as they were.
    if (sel.size() == 1 && m_selectionMode != flexSelectionListBox) {
        const QItemSelectionRange& range = sel.first();
        const int fixed = FixedRows();
        const int top = range.top() + fixed, bottom = range.bottom() + fixed;
        // The far end is the edge away from the cursor. With rows 3 to 7 selected, a cursor on 3
        // gives RowSel 7 and a cursor on 7 gives RowSel 3.
        m_rowSel = (m_row == top) ? bottom : top;
        if (m_selectionMode == flexSelectionFree)
            m_colSel = (m_col == range.left()) ? range.right() : range.left();
    }
    emit SelChange();
}

// Puts the cursor on one corner and selects to the other; a negative rowSel or colSel stands for
// the cursor's own row or column. The cursor goes first, because moveCursor sets RowSel and ColSel
// back to the cell.
void VSFlexGrid::Select(int row, int col, int rowSel, int colSel)
{
    flush();
    checkIndex(row >= -1 && row < Rows(), "Row", row);
    checkIndex(col >= -1 && col < Cols(), "Col", col);
    if (rowSel < 0)
        rowSel = row;
    if (colSel < 0)
        colSel = col;
    checkIndex(rowSel < Rows(), "RowSel", rowSel);
    checkIndex(colSel < Cols(), "ColSel", colSel);
    moveCursor(row, col, false);
    // A handler refused the move or sent the cursor elsewhere. The range asked for no longer
    // starts at the cursor, so it is given up.
    if (m_row != row || m_col != col)
        return;
    m_rowSel = rowSel;
    m_colSel = colSel;
    if (row < FixedRows() || m_selectionMode == flexSelectionListBox)
        return;
    const int fixed = FixedRows();
    // Headings have no index in the view, so the selected block starts at the first scrolling row:
    // from row 4 to RowSel 0 with one fixed row, rows 1 to 4 are selected, while RowSel still
    // answers 0.
    const int r1 = std::max(std::min(row, rowSel), fixed), r2 = std::max(row, rowSel);
    const int c1 = std::min(col, colSel), c2 = std::max(col, colSel);
    QItemSelectionModel::SelectionFlags f = QItemSelectionModel::ClearAndSelect;
    if (m_selectionMode == flexSelectionByRow)
        f |= QItemSelectionModel::Rows;
    FlagGuard g(m_inCursorMove);
    selectionModel()->select(QItemSelection(m_model->index(r1 - fixed, c1), m_model->index(r2 - fixed, c2)), f);
}

void VSFlexGrid::ShowCell(int row, int col)
{
    flush();
    checkCell(row, col, "ShowCell");
    // A heading or a fixed column is in view already. The present top row or left column takes its
    // place, so that the grid scrolls in the other direction only.
    const int r = row < FixedRows() ? TopRow() : row;
    const int c = col < m_fixedCols ? LeftCol() : col;
    const QModelIndex idx = indexOf(r, c);
    if (idx.isValid())
        scrollTo(idx, EnsureVisible);
}

// rowAt answers -1 when no row is there; the first scrolling row's number is then given, even if
// the grid has no such row.
int VSFlexGrid::visibleTopRow() const
{
    const int r = rowAt(0);
    return r < 0 ? FixedRows() : r + FixedRows();
}

int VSFlexGrid::visibleLeftCol() const
{
    // The first column scrolled into view, beside the held ones.
    const int c = columnAt(heldWidth());
    return c < 0 ? 0 : c;
}

// The pixels the frozen view covers at the left edge, hidden columns not counted. It goes by the
// count the frozen view really shows, which sync has capped at the number of columns.
int VSFlexGrid::heldWidth() const
{
    const int held = m_frozen ? m_frozen->frozenCount() : 0;
    int width = 0;
    for (int c = 0; c < held; ++c)
        if (!isColumnHidden(c))
            width += columnWidth(c);
    return width;
}

// Finds the scroll value at which a scrolled column starts exactly beside the held ones. With 100
// held pixels and columns starting at 100, 180 and 300, the stops are 0, 80 and 200: a value of 90
// goes on to 200 or back to 80, and 80 itself stays in both directions.
int VSFlexGrid::heldScrollStop(int value, bool onwards) const
{
    const int held = m_frozen ? m_frozen->frozenCount() : 0;
    const int width = heldWidth();
    if (width <= 0)
        return value;
    // The scrolls at which each scrolled column's left edge meets the held columns' right one.
    int before = 0, after = -1;
    const QHeaderView* header = horizontalHeader();
    for (int visual = 0; visual < header->count(); ++visual) {
        const int c = header->logicalIndex(visual);
        // Held, hidden and zero-wide columns have no left edge to stop at.
        if (c < held || header->isSectionHidden(c) || header->sectionSize(c) <= 0)
            continue;
        const int stop = header->sectionPosition(c) - width;
        if (stop <= value)
            before = std::max(before, stop);
        if (stop >= value && (after < 0 || stop < after))
            after = stop;
    }
    // Past the last stop there is none further on, so the last one serves.
    if (onwards)
        return after >= 0 ? after : before;
    return before;
}

int VSFlexGrid::TopRow() const { return visibleTopRow(); }

void VSFlexGrid::setTopRow(int r)
{
    flush();
    checkIndex(r >= 0 && r < Rows(), "TopRow", r);
    // A heading is not scrolled, so asking for one shows the rows from their start.
    if (r < FixedRows() || Rows() == FixedRows()) {
        verticalScrollBar()->setValue(0);
        return;
    }
    if (horizontalHeader()->count() == 0)
        return;
    // The scroll bar counts shown rows. With one fixed row and two hidden rows above it, grid row
    // 10 has visual place 9 and scroll value 7.
    int visual = verticalHeader()->visualIndex(r - FixedRows());
    // Per-item scrolling counts visible rows only.
    int hiddenBefore = 0;
    if (verticalHeader()->hiddenSectionCount() > 0)
        for (int i = 0; i < visual; ++i)
            if (verticalHeader()->isSectionHidden(verticalHeader()->logicalIndex(i)))
                ++hiddenBefore;
    // A layout still waiting would leave the scroll bar with its old range, which could cut the
    // new value short.
    executeDelayedItemsLayout();
    verticalScrollBar()->setValue(visual - hiddenBefore);
}

// With no scrolling rows this is one less than TopRow, so a loop from top to bottom runs not at
// all.
int VSFlexGrid::BottomRow() const
{
    if (Rows() == FixedRows())
        return FixedRows() - 1;
    int r = rowAt(viewport()->height() - 1);
    // The rows end above the lower edge of the view, so the last row that is not hidden is the
    // bottom one.
    if (r < 0) {
        r = Rows() - FixedRows() - 1;
        while (r > 0 && isRowHidden(r))
            --r;
    }
    return r + FixedRows();
}

int VSFlexGrid::LeftCol() const { return visibleLeftCol(); }

void VSFlexGrid::setLeftCol(int c)
{
    checkIndex(c >= 0 && c < Cols(), "LeftCol", c);
    // A scrolled column goes beside the held ones, not under them.
    const int held = m_frozen ? m_frozen->frozenCount() : 0;
    // The viewport position plus the header's offset is the column's place in the unscrolled
    // table; taking off the held width puts it just right of the frozen view.
    horizontalScrollBar()->setValue(columnViewportPosition(c) + horizontalHeader()->offset() -
                                    (c >= held ? heldWidth() : 0));
}

int VSFlexGrid::MouseRow() const { return m_mouseRow; }
int VSFlexGrid::MouseCol() const { return m_mouseCol; }

// ---- cells --------------------------------------------------------------

QString VSFlexGrid::TextMatrix(int row, int col) const
{
    checkCell(row, col, "TextMatrix");
    return m_model->text(row, col);
}

void VSFlexGrid::setTextMatrix(int row, int col, const QString& text)
{
    checkCell(row, col, "TextMatrix");
    m_model->setText(row, col, text);
    // With drawing off no change is told to the view here; setRedraw(true) announces the whole
    // grid at once.
    if (m_redraw)
        m_model->cellsChanged(row, col, row, col);
}

// Without a current cell this gives an empty text, while setText throws in the same case.
QString VSFlexGrid::Text() const
{
    return validCell(m_row, m_col) ? m_model->text(m_row, m_col) : QString();
}

void VSFlexGrid::setText(const QString& text)
{
    setTextMatrix(m_row, m_col, text);
}

QVariant VSFlexGrid::RowData(int row) const
{
    checkCell(row, 0, "RowData");
    return m_model->row(row).rowData;
}

void VSFlexGrid::setRowData(int row, const QVariant& v)
{
    checkCell(row, 0, "RowData");
    m_model->row(row).rowData = v;
}

// A read answers for the top left cell of the range, whereas setCell writes to the whole of it.
QVariant VSFlexGrid::Cell(int setting, int row1, int col1, int row2, int col2) const
{
    normaliseRange(row1, col1, row2, col2);
    return VSFlexGridCells::get(*this, setting, row1, col1);
}

void VSFlexGrid::setCell(int setting, const QVariant& value)
{
    setCell(setting, -1, -1, -1, -1, value);
}

void VSFlexGrid::setCell(int setting, int row1, int col1, int row2, int col2, const QVariant& value)
{
    normaliseRange(row1, col1, row2, col2);
    VSFlexGridCells::set(*this, setting, row1, col1, row2, col2, value);
    m_model->cellsChanged(row1, col1, row2, col2);
}

// `where` chooses the range and `what` the parts: texts, formats, data or all three. The number of
// rows and columns does not change.
void VSFlexGrid::Clear(int where, int what)
{
    int r1 = 0, c1 = 0, r2 = Rows() - 1, c2 = Cols() - 1;
    if (where == flexClearScrollable) {
        r1 = FixedRows();
        c1 = m_fixedCols;
    } else if (where == flexClearSelection) {
        r1 = std::min(m_row, m_rowSel);
        r2 = std::max(m_row, m_rowSel);
        c1 = std::min(m_col, m_colSel);
        c2 = std::max(m_col, m_colSel);
        // There is no current cell, so there is no selection to clear.
        if (r1 < 0 || c1 < 0)
            return;
    }
    if (r2 < r1 || c2 < c1)
        return;
    const bool text = what == flexClearEverything || what == flexClearText;
    const bool format = what == flexClearEverything || what == flexClearFormatting;
    const bool data = what == flexClearEverything || what == flexClearData;
    for (int r = r1; r <= r2; ++r) {
        // A row still waiting for its texts from a source must take them now; filled later, it
        // would write over the cells cleared here.
        if (text)
            m_model->ensureTexts(r);
        VSFlexRow& row = m_model->row(r);
        if (text) {
            // A row's list of cells may be shorter than the grid is wide, so the loop stops at
            // whichever ends first.
            const int last = std::min(c2, int(row.text.size()) - 1);
            for (int c = c1; c <= last; ++c)
                row.text[size_t(c)].clear();
            if (r == 0)
                for (int c = c1; c <= c2; ++c)
                    m_model->column(c).shownHeading = QString();
        }
        if (row.format) {
            const int last = std::min(c2, int(row.format->size()) - 1);
            for (int c = c1; c <= last; ++c) {
                VSFlexCellFormat& f = (*row.format)[size_t(c)];
                // A cell's data lies in the same record as its colours and font. It is set aside
                // so that clearing the format keeps it, and clearing the data keeps the format.
                const QVariant keep = f.data;
                if (format)
                    f = VSFlexCellFormat();
                f.data = data ? QVariant() : keep;
            }
        }
        // RowData belongs to the row as a whole and goes only when the range covers each of its
        // columns.
        if (data && c1 == 0 && c2 == Cols() - 1)
            row.rowData = QVariant();
    }
    if (text)
        m_model->textsChanged();
    m_model->cellsChanged(r1, c1, r2, c2);
}

// Splits the item at '|' into cells from column 0 on. In a grid of three columns "A|B" gives A, B
// and an empty cell; in a grid of one column the "B" is dropped. A negative index adds at the end.
void VSFlexGrid::AddItem(const QString& item, int index)
{
    if (index < 0)
        index = Rows();
    checkIndex(index >= FixedRows() && index <= Rows(), "AddItem index", index);
    std::vector<QString> cells(static_cast<size_t>(Cols()));
    qsizetype start = 0;
    for (QString& cell : cells) {
        const qsizetype bar = item.indexOf(QLatin1Char('|'), start);
        cell = item.mid(start, bar < 0 ? -1 : bar - start);
        if (bar < 0)
            break;
        start = bar + 1;
    }
    AddItem(std::move(cells), index);
}

void VSFlexGrid::ReserveRows(int rows)
{
    m_model->reserveRows(rows);
}

void VSFlexGrid::AddItem(std::vector<QString>&& cells, int index)
{
    if (index < 0)
        index = Rows();
    checkIndex(index >= FixedRows() && index <= Rows(), "AddItem index", index);
    VSFlexRow row;
    row.text = std::move(cells);
    row.text.resize(size_t(Cols()));
    // With drawing off an appended row goes into the model without a word to the view and is
    // announced by flush, which keeps long fills cheap. A row put in between the others goes
    // through insertRow.
    if (!m_redraw && index == Rows()) {
        m_model->appendRowQuietly(std::move(row));
        return;
    }
    {
        FlagGuard g(m_inCursorMove);
        m_model->insertRow(index, std::move(row));
    }
    syncView();
}

// The cursor keeps its row number, so after the removal of its row it stands on the row that
// followed. If that was the last one it goes up a row, or to -1 when no scrolling row is left.
void VSFlexGrid::RemoveItem(int index)
{
    checkIndex(index >= FixedRows() && index < Rows(), "RemoveItem index", index);
    {
        FlagGuard g(m_inCursorMove);
        m_model->removeRow(index);
    }
    if (m_row >= Rows())
        m_row = Rows() > FixedRows() ? Rows() - 1 : -1;
    if (m_rowSel >= Rows())
        m_rowSel = m_row;
    syncView();
}

// ---- rows and columns ---------------------------------------------------

namespace {

// A width or height in pixels as twips: the twips the program gave, while they still make
// these pixels (the twips to the pixel need not divide them), else the pixels' twips.
int AsTwips(int pixels, int asked)
{
    // A negative `asked` means that no twips were given, and the pixels decide.
    return asked >= 0 && modTwips::Pixels(asked) == pixels ? asked : pixels * VSFlexGrid::TwipsPerPixel;
}

} // namespace

int VSFlexGrid::ColWidth(int col) const
{
    checkCell(0 < Rows() ? 0 : -1, col, "ColWidth");
    const VSFlexColumn& c = m_model->column(col);
    // The view reports 0 for a hidden column, so the width it would have when shown is answered
    // from the model.
    if (c.hidden || isColumnHidden(col))
        return AsTwips(c.widthPx >= 0 ? c.widthPx : horizontalHeader()->defaultSectionSize(), c.widthTwips);
    return AsTwips(columnWidth(col), c.widthTwips);
}

// A negative width asks for the default one and is kept as -1, so the column has no width of its
// own. Pixels and twips are both stored, so that ColWidth can give back the very number that was
// set.
void VSFlexGrid::setColWidth(int col, int twips)
{
    checkIndex(col >= 0 && col < Cols(), "Col", col);
    const int px = twips < 0 ? horizontalHeader()->defaultSectionSize() : modTwips::Pixels(twips);
    m_model->column(col).widthPx = twips < 0 ? -1 : px;
    m_model->column(col).widthTwips = twips < 0 ? -1 : twips;
    FlagGuard g(m_programmaticResize);
    // A hidden column's width is kept in the model alone until setColHidden shows it again.
    if (!isColumnHidden(col))
        setColumnWidth(col, px);
    fitSpareWidthNowOrWhenShown();
    scheduleSpans();
    updateFrozen();
}

void VSFlexGrid::fitSpareWidthNowOrWhenShown()
{
    // A grid not shown yet has not its final width: a window that sets its columns one by one
    // as it loads fits them once, when the event loop next runs or the grid is laid out.
    if (isVisible())
        fitSpareWidth();
    else
        scheduleSpareFit();
}

void VSFlexGrid::setSpareWidthCols(const QList<int>& cols)
{
    // The columns go back to their own widths before the new ones share the grid out.
    {
        FlagGuard g(m_programmaticResize);
        for (int c = 0; c < Cols(); ++c)
            if (!m_spareCols.isEmpty() && !isColumnHidden(c) && columnWidth(c) != givenWidthPx(c))
                setColumnWidth(c, givenWidthPx(c));
    }
    m_spareCols = cols;
    fitSpareWidth();
    updateFrozen();
}

// The width set by the program or dragged by the user, without what the sharing added or took.
// Each fit starts from it, so repeated fits do not pile up.
int VSFlexGrid::givenWidthPx(int col) const
{
    const int px = m_model->column(col).widthPx;
    return px >= 0 ? px : horizontalHeader()->defaultSectionSize();
}

// While columns share the spare width, ColWidth answers with the width on screen; this one leaves
// the shared pixels out. For a hidden column, or without sharing, the two agree.
int VSFlexGrid::ColWidthAsGiven(int col) const
{
    checkCell(0 < Rows() ? 0 : -1, col, "ColWidth");
    if (m_spareCols.isEmpty() || ColHidden(col))
        return ColWidth(col);
    return AsTwips(givenWidthPx(col), m_model->column(col).widthTwips);
}

// The narrowest a user may make a column: room for "00" or for the widest line of its own
// headings, whichever is more, plus 10 pixels.
int VSFlexGrid::leastUserWidthPx(int col) const
{
    // The heading's own cells: a heading merged over several columns is shown by them together.
    const QFontMetrics heading(horizontalHeader()->font());
    int need = heading.horizontalAdvance(QStringLiteral("00"));
    for (int r = 0; r < FixedRows() && r < Rows(); ++r) {
        int r1 = r, c1 = col, r2 = r, c2 = col;
        VSFlexGridMerge::range(*this, r, col, r1, c1, r2, c2);
        if (c1 != c2)
            continue;
        for (const QString& line : ScreenText(r, col).split(QLatin1Char('\n')))
            need = std::max(need, heading.horizontalAdvance(line.trimmed()));
    }
    return need + 10;
}

void VSFlexGrid::setStoredColWidth(int col, int twips)
{
    checkIndex(col >= 0 && col < Cols(), "Col", col);
    // The floor is the smaller of what the heading needs and the width now given, so a column
    // designed narrow is not forced wider. With a heading of 60 pixels and a given width of 40, a
    // stored 30 becomes 40.
    const int floor = std::min(leastUserWidthPx(col), givenWidthPx(col));
    if (modTwips::Pixels(twips) < floor)
        twips = floor * TwipsPerPixel;
    setColWidth(col, twips);
}

// The widest body text, and on request the headings, plus 10 pixels. A heading is measured line by
// line, since a broken one needs no more than its longest line. fitSpareWidth asks both ways to
// tell a cut text from a heading that alone is too long.
int VSFlexGrid::neededWidthPx(int col, bool headings) const
{
    const QFontMetrics heading(horizontalHeader()->font());
    int need = 0;
    for (int r = 0; r < FixedRows() && headings; ++r)
        for (const QString& line : ScreenText(r, col).split(QLatin1Char('\n')))
            need = std::max(need, heading.horizontalAdvance(line.trimmed()));
    const QFontMetrics body(font());
    // A figure column keeps room for a figure of lakhs, typed or not.
    if (headings && (ColAlignment(col) == flexAlignRightCenter || ColAlignment(col) == flexAlignRightTop ||
                     ColAlignment(col) == flexAlignRightBottom))
        need = std::max(need, body.horizontalAdvance(QStringLiteral("99,99,999.00")));
    need = std::max(need, textWidthsPx({col}).front());
    return need + 10;
}

// What the body texts of the given columns need, headings left out. All columns are measured in
// one walk over the rows, so one call for several columns is cheaper than a call for each.
std::vector<int> VSFlexGrid::NeededColWidths(const std::vector<int>& cols) const
{
    for (int col : cols)
        checkIndex(col >= 0 && col < Cols(), "Col", col);
    std::vector<int> need = textWidthsPx(cols);
    for (int& n : need)
        n += 10;
    return need;
}

std::vector<int> VSFlexGrid::textWidthsPx(const std::vector<int>& cols) const
{
    // A list of many rows: a text shown as stored is measured without shaping it where its
    // characters allow, and without a copy of it; the rows are read once for all the columns.
    const QFontMetrics body(font());
    const modTextWidth::Widths widths(font());
    std::vector<int> need(cols.size(), 0);
    std::vector<char> asStored(cols.size());
    for (size_t i = 0; i < cols.size(); ++i)
        asStored[i] = m_model->showsAsStored(cols[i]);
    for (int r = FixedRows(), rows = Rows(); r < rows; ++r)
        for (size_t i = 0; i < cols.size(); ++i) {
            const int col = cols[i];
            int width = 0;
            // A stored text that sumOfCharacters can add up is done here; when it declines, the
            // text goes on to the font metrics below, which measure it in full.
            if (asStored[i]) {
                const QString& stored = m_model->text(r, col);
                if (stored.isEmpty())
                    continue;
                if (widths.sumOfCharacters(stored, width)) {
                    need[i] = std::max(need[i], width);
                    continue;
                }
            }
            if (const QString text = ScreenText(r, col); !text.isEmpty())
                need[i] = std::max(need[i], body.horizontalAdvance(text));
        }
    return need;
}

// For as long as this object lives, the grids found in the window put off sharing their width:
// fitSpareWidth merely notes that it was asked. Holds are counted, so one inside another is
// allowed.
VSFlexGrid::SpareFitsHeld::SpareFitsHeld(QWidget& window)
{
    for (VSFlexGrid* grid : window.findChildren<VSFlexGrid*>()) {
        ++grid->m_spareFitsHeld;
        m_grids.emplace_back(grid);
    }
}

VSFlexGrid::SpareFitsHeld::~SpareFitsHeld()
{
    // The pointer is empty if the grid was deleted in the meantime. The last hold to go makes the
    // one fit, if any was asked for or is still waiting for its timer.
    for (const QPointer<VSFlexGrid>& grid : m_grids)
        if (grid && --grid->m_spareFitsHeld == 0 && (grid->m_spareFitAsked || grid->m_spareFitPending)) {
            grid->m_spareFitAsked = false;
            grid->fitSpareWidth();
            grid->updateFrozen();
        }
}

// Works out new widths in a map, starting from the given ones, and sets them at the end. First the
// spare room goes to the spare-width columns, or too wide a total is cut where there is slack;
// then share moves pixels from columns with room to columns with cut texts, without changing the
// total. Columns the user has dragged neither give nor take in the trades with other columns.
void VSFlexGrid::fitSpareWidth()
{
    m_spareFitPending = false;
    if (m_spareCols.isEmpty())
        return;
    // Every fit measures the columns' texts: a window loading fits once, as it is done.
    if (m_spareFitsHeld > 0) {
        m_spareFitAsked = true;
        return;
    }
    std::vector<int> shown;
    int used = 0;
    for (int c = 0; c < Cols(); ++c)
        if (!isColumnHidden(c) && !m_model->column(c).hidden) {
            shown.push_back(c);
            used += givenWidthPx(c);
        }
    std::vector<int> takers;
    for (int c : shown)
        if (m_spareCols.contains(c) && givenWidthPx(c) > 0)
            takers.push_back(c);
    // The columns that should take the spare width are hidden or have no width, so the widths stay
    // as they are.
    if (takers.empty())
        return;
    QHash<int, int> width;
    for (int c : shown)
        width.insert(c, givenWidthPx(c));
    // What each column's texts need, measured once for the whole fit (with its headings and
    // without them): measuring is the fit's whole cost.
    std::vector<int> needed(size_t(Cols()) * 2, -1);
    const auto neededWidth = [&](int c, bool headings = true) {
        int& need = needed[size_t(c) * 2 + (headings ? 0 : 1)];
        if (need < 0)
            need = neededWidthPx(c, headings);
        return need;
    };
    const int room = viewport()->width();
    if (used <= room) {
        // The spare width to the name columns.
        const int spare = room - used;
        const int n = int(takers.size());
        // The remainder goes one pixel each to the first columns: 10 spare pixels over three
        // columns give 4, 3 and 3.
        for (int i = 0; i < n; ++i)
            width[takers[size_t(i)]] += spare / n + (i < spare % n ? 1 : 0);
    } else {
        // Too little room: the other columns give up what their headings and texts do not
        // need, each in proportion to what it can give, as far as the grid needs it.
        QHash<int, int> slack;
        int slackTotal = 0;
        for (int c : shown)
            if (!m_spareCols.contains(c) && !m_userSizedCols.contains(c)) {
                const int free = std::max(0, givenWidthPx(c) - neededWidth(c));
                slack.insert(c, free);
                slackTotal += free;
            }
        // No more is cut than the columns can spare; whatever is still too wide is left to the
        // scroll bar. With 60 pixels too many and slacks of 40 and 80, the columns give 20 and 40.
        const int excess = std::min(used - room, slackTotal);
        int given = 0;
        for (auto it = slack.cbegin(); it != slack.cend() && slackTotal > 0; ++it) {
            // The product is made in 64 bits, since two pixel sums multiplied could pass the range
            // of an int. The division rounds down, so a few pixels may remain for the loop below.
            const int part = int(qint64(excess) * it.value() / slackTotal);
            width[it.key()] -= part;
            given += part;
        }
        // What rounding left over, from the columns that can still give.
        for (int c : shown)
            if (given < excess && slack.contains(c) && givenWidthPx(c) - width[c] < slack[c]) {
                // Takes the missing pixels from the first columns that have not yet given all
                // their slack, so that exactly `excess` is cut in the end.
                const int more = std::min(excess - given, slack[c] - (givenWidthPx(c) - width[c]));
                width[c] -= more;
                given += more;
            }
    }
    // A column whose texts are wider than it takes what the other columns do not need (a long
    // text beside a column that holds little), each giving in proportion to what it can give
    // and each cut one taking in proportion to what it lacks; the spare-width columns keep what
    // they were given. Then a figure column still cut (a figure of crores) takes what the
    // spare-width columns' own texts do not need.
    const auto figure = [this](int c) {
        const int a = ColAlignment(c);
        return a == flexAlignRightCenter || a == flexAlignRightTop || a == flexAlignRightBottom;
    };
    const auto share = [&](bool fromSpare) {
        // One trade between columns. With fromSpare false the ordinary columns give to any column
        // whose texts are cut; with it true the spare-width columns give, and to figure columns
        // alone.
        QHash<int, int> lack, slack;
        int lackTotal = 0, slackTotal = 0;
        for (int c : shown) {
            // A width the user dragged is neither widened nor narrowed here, and a column of no
            // width stays so.
            if (m_userSizedCols.contains(c) || width[c] <= 0)
                continue;
            const int need = neededWidth(c);
            // Both needs must be over the width. A column whose heading alone is too long takes
            // nothing, but once a body text is cut it takes enough for the heading too.
            if (need > width[c] && neededWidth(c, false) > width[c] && (!fromSpare || figure(c))) {
                lack.insert(c, need - width[c]);
                lackTotal += need - width[c];
            } else if (need < width[c] && m_spareCols.contains(c) == fromSpare) {
                slack.insert(c, width[c] - need);
                slackTotal += width[c] - need;
            }
        }
        // The smaller of the two totals is moved. Shares are rounded up and capped by what is
        // left, so giving and taking come out equal: 7 pixels from two columns with 10 to spare
        // each are 4 and then 3.
        const int moved = std::min(lackTotal, slackTotal);
        if (moved <= 0)
            return;
        int taken = 0, given = 0;
        for (int c : shown)
            if (slack.contains(c) && taken < moved) {
                const int part =
                    std::min(moved - taken, int((qint64(moved) * slack[c] + slackTotal - 1) / slackTotal));
                width[c] -= part;
                taken += part;
            }
        for (int c : shown)
            if (lack.contains(c) && given < taken) {
                const int part =
                    std::min(taken - given, int((qint64(taken) * lack[c] + lackTotal - 1) / lackTotal));
                width[c] += part;
                given += part;
            }
    };
    share(false);
    share(true);
    bool changed = false;
    {
        // The header reports each change as a resize; the guard keeps these from being stored as
        // widths the user dragged.
        FlagGuard g(m_programmaticResize);
        for (int c : shown)
            if (columnWidth(c) != width[c]) {
                setColumnWidth(c, width[c]);
                changed = true;
            }
    }
    // Raised once, after all widths are in place, and not at all when the fit changed nothing.
    if (changed)
        emit ColWidthsShared();
}

// Gathers many changes of cells into one fit, made when the event loop next runs. A fit made
// directly in the meantime clears the pending flag, and the timer then does nothing.
void VSFlexGrid::scheduleSpareFit()
{
    if (m_spareCols.isEmpty() || m_spareFitPending)
        return;
    m_spareFitPending = true;
    QTimer::singleShot(0, this, [this] {
        if (m_spareFitPending) {
            fitSpareWidth();
            updateFrozen();
        }
    });
}

// Headings are not rows of the view, and a hidden row has height 0 there, so both are answered
// from the model: the height set, or the default one.
int VSFlexGrid::RowHeight(int row) const
{
    checkIndex(row >= 0 && row < Rows(), "Row", row);
    const int asked = m_model->row(row).heightTwips;
    if (row < FixedRows()) {
        const int h = m_model->row(row).heightPx;
        return AsTwips(h >= 0 ? h : verticalHeader()->defaultSectionSize(), asked);
    }
    const int mr = row - FixedRows();
    if (isRowHidden(mr)) {
        const int h = m_model->row(row).heightPx;
        return AsTwips(h >= 0 ? h : verticalHeader()->defaultSectionSize(), asked);
    }
    return AsTwips(rowHeight(mr), asked);
}

void VSFlexGrid::setRowHeight(int row, int twips)
{
    flush();
    checkIndex(row >= 0 && row < Rows(), "Row", row);
    giveRowHeight(row, twips);
}

// The part of setRowHeight without flush and check. fitRowToNames calls it too, for a row it knows
// to exist.
void VSFlexGrid::giveRowHeight(int row, int twips)
{
    const int px = twips < 0 ? verticalHeader()->defaultSectionSize() : modTwips::Pixels(twips);
    m_model->row(row).heightPx = twips < 0 ? -1 : px;
    m_model->row(row).heightTwips = twips < 0 ? -1 : twips;
    FlagGuard g(m_programmaticResize);
    // The header draws the fixed rows as one piece, so its height is the sum of theirs, with the
    // default height for a row that has none.
    if (row < FixedRows()) {
        int total = 0;
        for (int r = 0; r < FixedRows(); ++r) {
            const int h = m_model->row(r).heightPx;
            total += h >= 0 ? h : verticalHeader()->defaultSectionSize();
        }
        horizontalHeader()->setFixedHeight(total);
        updateFrozen();
        return;
    }
    // A row not yet announced to the view takes its height when it is (syncRowStates); one made
    // while the grid draws takes it once the drawing is done.
    const int mr = row - FixedRows();
    if (mr >= m_model->rowCount() || isRowHidden(mr))
        return;
    // One timer serves all rows given a height during the same drawing; syncRowStates then copies
    // the heights from the model together.
    if (m_painting) {
        if (!m_rowStatesPending) {
            m_rowStatesPending = true;
            QTimer::singleShot(0, this, [this] {
                m_rowStatesPending = false;
                syncRowStates();
            });
        }
        return;
    }
    verticalHeader()->resizeSection(mr, px);
    m_frozen->syncRows();
}

// With grid lines shown, the line takes one pixel of the row's height, so one is added.
int VSFlexGrid::TwoLinesRowHeight() const
{
    return VSFlexGridDelegate::TwoLinesHeight(QFontMetrics(font())) + (showGrid() ? 1 : 0);
}

void VSFlexGrid::setCutNamesOnTwoLines(bool on)
{
    m_namesOnTwoLines = on;
    if (!on)
        return;
    flush();
    // The rows are fitted anew (their owner has just laid the columns out), those in view now
    // and the others as they come into view (paintEvent, scrollTo).
    m_nameRoom.reset();
    if (isVisible() && m_model->rowCount() > 0) {
        const int first = std::max(0, rowAt(0));
        int last = rowAt(viewport()->height() - 1);
        if (last < 0)
            last = m_model->rowCount() - 1;
        fitRowsToNames(first + FixedRows(), last + FixedRows());
    }
}

// Asks at most once per turn of the event loop, however many rows were found cut. By then the
// fitting or drawing that found them is over, so a handler may change the columns.
void VSFlexGrid::askForRoom()
{
    if (m_roomAsked)
        return;
    m_roomAsked = true;
    QTimer::singleShot(0, this, [this] {
        m_roomAsked = false;
        emit TextsWantRoom();
    });
}

// Gives the present measures for fitting rows, made anew only when something they rest on has
// changed. Each new set has a higher number; a row remembers the number it was fitted with, and so
// is fitted again after a change of width or font.
const VSFlexGrid::NameRoom& VSFlexGrid::nameRoom()
{
    // The room a cell leaves its text, as the delegate draws it (VSFlexGridDelegate::ShrinkToFit).
    const int margin = VSFlexGridDelegate::TextMargin(this) + 2;
    std::vector<int> rooms;
    std::vector<bool> asStored;
    rooms.reserve(size_t(Cols()));
    asStored.reserve(size_t(Cols()));
    for (int c = 0; c < Cols(); ++c) {
        // -1 marks a column that is hidden or has no room beyond its margins; fitRowToNames passes
        // over it.
        const bool looked = !m_model->column(c).hidden && columnWidth(c) > margin;
        rooms.push_back(looked ? columnWidth(c) - margin : -1);
        asStored.push_back(m_model->showsAsStored(c));
    }
    if (m_nameRoom && m_nameRoom->font == font() && m_nameRoom->rooms == rooms && m_nameRoom->asStored == asStored)
        return *m_nameRoom;
    QFont smallest = font();
    smallest.setPointSizeF(VSFlexGridDelegate::SmallestPointSize);
    // The counter goes on after setCutNamesOnTwoLines drops the set, so an old number in a row
    // cannot match a new one.
    m_nameRoom = std::make_unique<NameRoom>(NameRoom{QFontMetrics(smallest), TwoLinesRowHeight(),
                                                     1, std::move(rooms), std::move(asStored), font(), ++m_nameRooms});
    // At least 1: with 0, the quick test in fitRowToNames would let a text of any length pass as
    // fitting.
    m_nameRoom->widestCharacter = std::max(1, m_nameRoom->floor.maxWidth());
    return *m_nameRoom;
}

// Fits the rows of a range not yet fitted to the present room, after cutting the range to the rows
// that scroll. True means that some height changed, on which callers take the scroll range anew.
bool VSFlexGrid::fitRowsToNames(int first, int last)
{
    bool grew = false;
    first = std::max(first, FixedRows());
    last = std::min(last, Rows() - 1);
    if (first > last)
        return false;
    const NameRoom& room = nameRoom();
    for (int r = first; r <= last; ++r) {
        // A row filled from a source on demand needs its texts before they can be measured.
        m_model->ensureTexts(r);
        VSFlexRow& row = m_model->row(r);
        if (row.namesFitted == room.count)
            continue;
        const int before = row.heightPx;
        fitRowToNames(r, room);
        row.namesFitted = room.count;
        grew = grew || row.heightPx != before;
    }
    return grew;
}

// Looks for texts too wide for their cells even in the smallest size. A text with a space then
// gets the row a second line; one that is too wide on two lines as well marks the row as cut.
// Returns that mark.
bool VSFlexGrid::fitRowToNames(int r, const NameRoom& room)
{
    if (r < FixedRows() || r >= Rows())
        return false;
    // A row already tall enough, whether by its own height or the default, is not given the height
    // again and keeps what it has.
    bool tall = (m_model->row(r).heightPx >= 0 ? m_model->row(r).heightPx : verticalHeader()->defaultSectionSize()) >=
                room.twoLines;
    bool cut = false;
    for (int c = 0; c < Cols() && c < int(room.rooms.size()); ++c) {
        const int space = room.rooms[size_t(c)];
        if (space < 0)
            continue;
        // A text short enough to fit in any face is not measured; a cell shown as stored shows
        // no more than it stores, so such a text is not even made.
        if (room.asStored[size_t(c)] && m_model->text(r, c).size() * room.widestCharacter <= space)
            continue;
        const QString text = m_model->screenText(r, c).trimmed();
        // Three ways a text needs nothing, the cheapest first: so few characters that they fit at
        // their widest, a text for which RuleCharacter finds a character, or a measured width
        // within the cell.
        if (text.size() * room.widestCharacter <= space || VSFlexGridDelegate::RuleCharacter(text) != QChar() ||
            room.floor.horizontalAdvance(text) <= space)
            continue;
        // Without a space the text cannot be broken between words, so a second line is not given
        // on its account.
        if (text.contains(QLatin1Char(' ')) && !tall) {
            giveRowHeight(r, room.twoLines * TwipsPerPixel);
            tall = true;
        }
        cut = cut || VSFlexGridDelegate::NameInTwoLinesWidth(room.floor, text) > space;
    }
    // A row asks for room once, when it is first found cut.
    VSFlexRow& row = m_model->row(r);
    if (cut && !row.cut)
        askForRoom();
    row.cut = cut;
    return cut;
}

// Measured from the grid's own edge, not the viewport's, in line with the places the mouse events
// tell. A column scrolled out to the left gives a negative number.
int VSFlexGrid::ColPos(int col) const
{
    checkIndex(col >= 0 && col < Cols(), "Col", col);
    return (viewport()->geometry().left() + columnViewportPosition(col)) * TwipsPerPixel;
}

int VSFlexGrid::RowPos(int row) const
{
    checkIndex(row >= 0 && row < Rows(), "Row", row);
    const int top = viewport()->geometry().top();
    // Fixed rows are drawn by the header, so their place is added up from the header's top; the
    // view knows the scrolling rows only.
    if (row < FixedRows()) {
        int y = horizontalHeader()->geometry().top();
        for (int r = 0; r < row; ++r)
            y += RowHeight(r) / TwipsPerPixel;
        return y * TwipsPerPixel;
    }
    return (top + rowViewportPosition(row - FixedRows())) * TwipsPerPixel;
}

int VSFlexGrid::ColAlignment(int col) const
{
    checkIndex(col >= 0 && col < Cols(), "Col", col);
    return m_model->column(col).alignment;
}

void VSFlexGrid::setColAlignment(int col, int alignment)
{
    checkIndex(col >= 0 && col < Cols(), "Col", col);
    checkIndex(alignment >= flexAlignLeftTop && alignment <= flexAlignGeneralBottom, "ColAlignment", alignment);
    m_model->column(col).alignment = alignment;
    m_model->cellsChanged(0, col, Rows() - 1, col);
}

// Until a heading has an alignment of its own, shown by a negative value in the model, it follows
// its column.
int VSFlexGrid::FixedAlignment(int col) const
{
    checkIndex(col >= 0 && col < Cols(), "Col", col);
    const VSFlexColumn& c = m_model->column(col);
    return c.fixedAlignment >= 0 ? c.fixedAlignment : c.alignment;
}

void VSFlexGrid::setFixedAlignment(int col, int alignment)
{
    checkIndex(col >= 0 && col < Cols(), "Col", col);
    checkIndex(alignment >= flexAlignLeftTop && alignment <= flexAlignGeneralBottom, "FixedAlignment", alignment);
    m_model->column(col).fixedAlignment = alignment;
    m_model->headingChanged();
}

bool VSFlexGrid::ColHidden(int col) const
{
    checkIndex(col >= 0 && col < Cols(), "Col", col);
    return m_model->column(col).hidden;
}

// Hides or shows a column in the model and the view, then shares out the spare width again, as the
// total of the shown columns has changed.
void VSFlexGrid::setColHidden(int col, bool hidden)
{
    checkIndex(col >= 0 && col < Cols(), "Col", col);
    VSFlexColumn& c = m_model->column(col);
    // Noted before hiding, because the view answers 0 for a hidden column; without it a column
    // that had no width of its own could not come back as it was.
    if (hidden && !c.hidden && c.widthPx < 0)
        c.widthPx = columnWidth(col);
    c.hidden = hidden;
    FlagGuard g(m_programmaticResize);
    setColumnHidden(col, hidden);
    if (!hidden && c.widthPx >= 0)
        setColumnWidth(col, c.widthPx);
    fitSpareWidthNowOrWhenShown();
    scheduleSpans();
    updateFrozen();
}

bool VSFlexGrid::RowHidden(int row) const
{
    checkIndex(row >= 0 && row < Rows(), "Row", row);
    return m_model->row(row).hidden;
}

void VSFlexGrid::setRowHidden(int row, bool hidden)
{
    flush();
    checkIndex(row >= 0 && row < Rows(), "Row", row);
    m_model->row(row).hidden = hidden;
    m_model->row(row).outlineHidden = false;
    // A heading row has no section in the view, so its flag is kept in the model alone.
    if (row >= FixedRows()) {
        FlagGuard g(m_programmaticResize);
        QTableView::setRowHidden(row - FixedRows(), hidden);
        m_frozen->syncRows();
    }
    scheduleSpans();
}

int VSFlexGrid::ColDataType(int col) const
{
    checkIndex(col >= 0 && col < Cols(), "Col", col);
    return m_model->column(col).dataType;
}

void VSFlexGrid::setColDataType(int col, int type)
{
    checkIndex(col >= 0 && col < Cols(), "Col", col);
    m_model->column(col).dataType = type;
    m_model->cellsChanged(FixedRows(), col, Rows() - 1, col);
}

QString VSFlexGrid::ColFormat(int col) const
{
    checkIndex(col >= 0 && col < Cols(), "Col", col);
    return m_model->column(col).format;
}

void VSFlexGrid::setColFormat(int col, const QString& format)
{
    checkIndex(col >= 0 && col < Cols(), "Col", col);
    m_model->column(col).format = format;
    m_model->cellsChanged(FixedRows(), col, Rows() - 1, col);
}

// The column stores a function of row and text, so one that needs just the text is wrapped to
// ignore the row. shownByRow false records that equal texts are shown alike. An empty function
// brings back the ordinary display.
void VSFlexGrid::setColShownText(int col, ShownText shown)
{
    checkIndex(col >= 0 && col < Cols(), "Col", col);
    if (shown)
        m_model->column(col).shown = [shown = std::move(shown)](int, const QString& text) { return shown(text); };
    else
        m_model->column(col).shown = {};
    m_model->column(col).shownByRow = false;
    m_model->cellsChanged(FixedRows(), col, Rows() - 1, col);
}

void VSFlexGrid::setColShownCell(int col, ShownCell shown)
{
    checkIndex(col >= 0 && col < Cols(), "Col", col);
    // Read before the move on the next line, after which `shown` can no longer be asked.
    m_model->column(col).shownByRow = bool(shown);
    m_model->column(col).shown = std::move(shown);
    m_model->cellsChanged(FixedRows(), col, Rows() - 1, col);
}

bool VSFlexGrid::ColHasShownText(int col) const
{
    checkIndex(col >= 0 && col < m_model->cols(), "Col", col);
    return bool(m_model->column(col).shown);
}

void VSFlexGrid::setColShownHeading(int col, const QString& heading)
{
    checkIndex(col >= 0 && col < Cols(), "Col", col);
    // A null text means that the column has no shown heading; an empty one is turned into null so
    // that both take it away.
    m_model->column(col).shownHeading = heading.isEmpty() ? QString() : heading;
    m_model->headingChanged();
}

QString VSFlexGrid::ScreenText(int row, int col) const
{
    checkIndex(row >= 0 && row < m_model->rows(), "Row", row);
    checkIndex(col >= 0 && col < m_model->cols(), "Col", col);
    return m_model->screenText(row, col);
}

int VSFlexGrid::ColSort(int col) const
{
    checkIndex(col >= 0 && col < Cols(), "Col", col);
    return m_model->column(col).sort;
}

// Stores the order and moves no rows; sorting takes a call of Sort.
void VSFlexGrid::setColSort(int col, int order)
{
    checkIndex(col >= 0 && col < Cols(), "Col", col);
    checkIndex(order >= flexSortNone && order <= flexSortCustom, "ColSort", order);
    m_model->column(col).sort = order;
}

// Sets each column to its widest shown text, headings included, plus 8 pixels and the extra space.
// Hidden rows are measured as well, so showing them later does not cut their texts.
void VSFlexGrid::AutoSize(int col1, int col2, bool equal, int extraSpaceTwips)
{
    if (col2 < 0)
        col2 = col1;
    checkIndex(col1 >= 0 && col1 < Cols(), "Col", col1);
    checkIndex(col2 >= col1 && col2 < Cols(), "Col", col2);
    const int padding = 8 + extraSpaceTwips / TwipsPerPixel;
    std::vector<int> widths;
    QFont bold = font();
    bold.setBold(true);
    const QFontMetrics plain(font()), heavy(bold);
    const QFontMetrics heading(horizontalHeader()->font());
    // Holds widths in the grid's plain font and so serves all the columns; headings and cells with
    // their own font are measured apart.
    QHash<QString, int> measured;
    for (int c = col1; c <= col2; ++c) {
        int w = 0;
        for (int r = 0; r < Rows(); ++r) {
            const QString t = m_model->screenText(r, c);
            if (t.isEmpty())
                continue;
            const VSFlexCellFormat* f = m_model->row(r).formatIfAny(c);
            if (r < FixedRows())
                w = std::max(w, heading.horizontalAdvance(t) + 8);
            else if (f && (f->bold > 0 || f->fontSize > 0)) {
                QFont cellFont = f->bold > 0 ? bold : font();
                if (f->fontSize > 0)
                    cellFont.setPointSizeF(f->fontSize);
                w = std::max(w, QFontMetrics(cellFont).horizontalAdvance(t));
            } else {
                // Columns repeat their texts: each is measured once.
                auto known = measured.constFind(t);
                if (known == measured.cend())
                    known = measured.insert(t, plain.horizontalAdvance(t));
                w = std::max(w, *known);
            }
        }
        if (m_model->column(c).dataType == flexDTBoolean)
            w = std::max(w, 20);
        widths.push_back(w + padding);
    }
    // The widest of the columns sets the width for all of them.
    if (equal) {
        const int m = *std::max_element(widths.begin(), widths.end());
        std::fill(widths.begin(), widths.end(), m);
    }
    for (int c = col1; c <= col2; ++c)
        setColWidth(c, widths[size_t(c - col1)] * TwipsPerPixel);
}

bool VSFlexGrid::ExtendLastCol() const { return m_extendLastCol; }

void VSFlexGrid::setExtendLastCol(bool on)
{
    m_extendLastCol = on;
    FlagGuard g(m_programmaticResize);
    horizontalHeader()->setStretchLastSection(on);
}

// ---- selection ----------------------------------------------------------

int VSFlexGrid::SelectionMode() const { return m_selectionMode; }

void VSFlexGrid::setSelectionMode(int mode)
{
    checkIndex(mode >= flexSelectionFree && mode <= flexSelectionListBox, "SelectionMode", mode);
    m_selectionMode = mode;
    applySelectionMode();
}

// Sets the view's selection mode to match, then starts again from the cursor's cell or row. Runs
// under the guard, so a change of mode raises no SelChange.
void VSFlexGrid::applySelectionMode()
{
    switch (m_selectionMode) {
    case flexSelectionByRow:
        QTableView::setSelectionMode(ContiguousSelection);
        setSelectionBehavior(SelectRows);
        break;
    case flexSelectionByColumn:
        QTableView::setSelectionMode(ContiguousSelection);
        setSelectionBehavior(SelectColumns);
        break;
    case flexSelectionListBox:
        QTableView::setSelectionMode(MultiSelection);
        setSelectionBehavior(SelectRows);
        break;
    default:
        QTableView::setSelectionMode(ContiguousSelection);
        setSelectionBehavior(SelectItems);
        break;
    }
    FlagGuard g(m_inCursorMove);
    selectionModel()->clearSelection();
    const QModelIndex idx = indexOf(m_row, m_col);
    // In a list box nothing is marked until the user or the program does it. NoUpdate has no bits
    // set, so outside the row mode it adds nothing to the flags.
    if (idx.isValid() && m_selectionMode != flexSelectionListBox)
        selectionModel()->select(idx, QItemSelectionModel::ClearAndSelect |
                                          (m_selectionMode == flexSelectionByRow ? QItemSelectionModel::Rows
                                                                                 : QItemSelectionModel::NoUpdate));
}

bool VSFlexGrid::IsSelected(int row) const
{
    checkIndex(row >= 0 && row < Rows(), "Row", row);
    if (row < FixedRows())
        return false;
    return selectionModel()->isRowSelected(row - FixedRows(), QModelIndex());
}

// Marks or unmarks one whole row and leaves the cursor and the other marked rows as they are.
void VSFlexGrid::setIsSelected(int row, bool selected)
{
    flush();
    checkIndex(row >= FixedRows() && row < Rows(), "Row", row);
    FlagGuard g(m_inCursorMove);
    selectionModel()->select(m_model->index(row - FixedRows(), 0),
                             (selected ? QItemSelectionModel::Select : QItemSelectionModel::Deselect) |
                                 QItemSelectionModel::Rows);
}

int VSFlexGrid::SelectedRows() const
{
    return int(selectionModel()->selectedRows().size());
}

int VSFlexGrid::SelectedRow(int index) const
{
    QModelIndexList rows = selectionModel()->selectedRows();
    // The selection model need not list rows from top to bottom; sorting makes index 0 the topmost
    // marked row.
    std::sort(rows.begin(), rows.end(), [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    checkIndex(index >= 0 && index < rows.size(), "SelectedRow index", index);
    return rows.at(index).row() + FixedRows();
}

// ---- finding and sorting ------------------------------------------------

int VSFlexGrid::FindRow(const QVariant& item, int startRow, int col, bool caseSensitive, bool fullMatch) const
{
    if (startRow < 0)
        startRow = FixedRows();
    checkIndex(col >= -1 && col < Cols(), "Col", col);
    const Qt::CaseSensitivity cs = caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    // Column -1 searches the rows' RowData, skipping rows that hold none and comparing in full
    // whatever fullMatch says. With a column, fullMatch false looks for a text that starts with
    // the one wanted, so an empty text finds the first row searched. -1 means nothing was found.
    if (col < 0) {
        const QString wanted = item.toString();
        for (int r = startRow; r < Rows(); ++r) {
            const QVariant& d = m_model->row(r).rowData;
            if (d.isValid() && d.toString().compare(wanted, cs) == 0)
                return r;
        }
        return -1;
    }
    const QString wanted = item.toString();
    for (int r = startRow; r < Rows(); ++r) {
        const QString& t = m_model->text(r, col);
        if (fullMatch ? t.compare(wanted, cs) == 0 : t.startsWith(wanted, cs))
            return r;
    }
    return -1;
}

// Sorts by the selected columns. A selection over several rows limits the sort to these rows; a
// single row, or an end among the headings, means all scrolling rows.
void VSFlexGrid::setSort(int order)
{
    int r1 = m_row, r2 = m_rowSel;
    if (r1 == r2 || r1 < FixedRows() || r2 < FixedRows()) {
        r1 = FixedRows();
        r2 = Rows() - 1;
    }
    Sort(order, std::min(m_col, m_colSel), std::max(m_col, m_colSel), std::min(r1, r2), std::max(r1, r2));
}

void VSFlexGrid::Sort(int order, int col1, int col2, int row1, int row2)
{
    checkIndex(order >= flexSortNone && order <= flexSortUseColSort, "Sort", order);
    if (col2 < 0)
        col2 = col1;
    if (row1 < 0)
        row1 = FixedRows();
    if (row2 < 0)
        row2 = Rows() - 1;
    checkIndex(col1 >= 0 && col1 < Cols() && col2 >= col1 && col2 < Cols(), "Col", col1);
    checkIndex(row1 >= FixedRows() && row2 < Rows(), "Row", row1);
    // With fewer than two rows there is nothing to order; this also covers a grid with headings
    // only, where row2 falls before row1.
    if (order == flexSortNone || row2 <= row1)
        return;
    {
        FlagGuard g(m_inCursorMove);
        VSFlexGridSorter::sort(*m_model, order, col1, col2, row1, row2);
    }
    // Heights and hidden flags went with their rows in the model and are copied to the view again.
    // The cursor keeps its row number, so another record may stand under it.
    syncRowStates();
    syncView();
}

int VSFlexGrid::ExplorerBar() const { return m_explorerBar; }

void VSFlexGrid::setExplorerBar(int setting)
{
    m_explorerBar = setting;
    // The whole mask must be set, since flexExSortShow may consist of several bits.
    horizontalHeader()->setSortIndicatorShown((setting & flexExSortShow) == flexExSortShow);
    if (!horizontalHeader()->isSortIndicatorShown())
        horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
}

void VSFlexGrid::onHeaderClicked(int section)
{
    if (!(m_explorerBar & flexExSort) || Rows() - FixedRows() < 2)
        return;
    // The first click on a column sorts upwards and the next one on the same column downwards; a
    // click on another column starts upwards again.
    int order = (m_headerSortCol == section && m_headerSortOrder == flexSortGenericAscending)
                    ? flexSortGenericDescending
                    : flexSortGenericAscending;
    // The handler may change the order, or set it to flexSortNone to stop the sort; the indicator
    // and AfterSort then stay out as well.
    emit BeforeSort(section, order);
    if (order == flexSortNone)
        return;
    Sort(order, section);
    ShowSortDirection(section, order);
    emit AfterSort(section, order);
}

// Besides moving the arrow it remembers the column and order, so that after a sort made by the
// program the next click on that heading turns the order round.
void VSFlexGrid::ShowSortDirection(int col, int order)
{
    if (col < 0 || col >= Cols() || order == flexSortNone)
        return;
    m_headerSortCol = col;
    m_headerSortOrder = order;
    if (horizontalHeader()->isSortIndicatorShown()) {
        const bool descending = order == flexSortGenericDescending || order == flexSortNumericDescending ||
                                order == flexSortStringDescending || order == flexSortStringNoCaseDescending;
        horizontalHeader()->setSortIndicator(col, descending ? Qt::DescendingOrder : Qt::AscendingOrder);
    }
}

// ---- totals, outline, merging -------------------------------------------

void VSFlexGrid::Subtotal(int function, int groupOn, int totalOn, const QString& format, const QColor& backColor,
                          const QColor& foreColor, bool fontBold, const QString& caption)
{
    checkIndex(function >= flexSTNone && function <= flexSTMin, "Subtotal function", function);
    checkIndex(groupOn >= -1 && groupOn < Cols(), "GroupOn", groupOn);
    checkIndex(totalOn >= -1 && totalOn < Cols(), "TotalOn", totalOn);
    {
        FlagGuard g(m_inCursorMove);
        VSFlexGridTotals totals(*m_model, m_fixedCols, m_subtotalPosition);
        if (function == flexSTClear)
            totals.clear();
        else if (function != flexSTNone)
            totals.add(function, groupOn, totalOn, format, backColor, foreColor, fontBold, caption);
        // Rows that collapsed nodes hid follow the nodes there are now.
        VSFlexGridOutline::Apply(*m_model, m_subtotalPosition == flexSTAbove);
    }
    // The rows may have become fewer, so the cursor is pulled back onto the last one, or to -1
    // when no scrolling row is left.
    if (m_row >= Rows())
        m_row = Rows() > FixedRows() ? Rows() - 1 : -1;
    syncRowStates();
    syncColumnStates();
    syncView();
}

bool VSFlexGrid::IsSubtotal(int row) const
{
    checkIndex(row >= 0 && row < Rows(), "Row", row);
    return m_model->row(row).subtotal;
}

void VSFlexGrid::setIsSubtotal(int row, bool on)
{
    checkIndex(row >= 0 && row < Rows(), "Row", row);
    m_model->row(row).subtotal = on;
    // The depths kept for the outline rest on the subtotal marks and levels, which can change
    // without any signal from the model about rows, so they are declared stale here.
    m_outlineDirty = true;
    m_model->cellsChanged(row, 0, row, Cols() - 1);
}

int VSFlexGrid::RowOutlineLevel(int row) const
{
    checkIndex(row >= 0 && row < Rows(), "Row", row);
    return m_model->row(row).outlineLevel;
}

void VSFlexGrid::setRowOutlineLevel(int row, int level)
{
    checkIndex(row >= 0 && row < Rows(), "Row", row);
    m_model->row(row).outlineLevel = short(level);
    m_outlineDirty = true;
}

int VSFlexGrid::SubtotalPosition() const { return m_subtotalPosition; }
void VSFlexGrid::setSubtotalPosition(int pos) { m_subtotalPosition = pos; }

void VSFlexGrid::Outline(int level)
{
    flush();
    VSFlexGridOutline::SetLevel(*m_model, level);
    applyOutline();
}

// ---- outline tree ------------------------------------------------------------

void VSFlexGrid::setOutlineBar(int setting)
{
    checkIndex(setting >= flexOutlineBarNone && setting <= flexOutlineBarSimple, "OutlineBar", setting);
    m_outlineBar = setting;
    viewport()->update();
}

void VSFlexGrid::setOutlineCol(int col)
{
    // Column 0 is accepted even while the grid has no columns.
    checkIndex(col >= 0 && col < qMax(1, Cols()), "OutlineCol", col);
    m_outlineCol = col;
    viewport()->update();
}

int VSFlexGrid::IsCollapsed(int row) const
{
    checkIndex(row >= 0 && row < Rows(), "Row", row);
    const VSFlexRow& r = m_model->row(row);
    // A row that is no subtotal has nothing to fold and answers as expanded; setIsCollapsed passes
    // over such a row.
    return r.subtotal ? r.collapsed : flexOutlineExpanded;
}

void VSFlexGrid::setIsCollapsed(int row, int state)
{
    checkIndex(row >= 0 && row < Rows(), "Row", row);
    checkIndex(state >= flexOutlineExpanded && state <= flexOutlineCollapsed, "IsCollapsed", state);
    VSFlexRow& r = m_model->row(row);
    if (!r.subtotal)
        return;
    r.collapsed = static_cast<signed char>(state);
    applyOutline();
}

int VSFlexGrid::OutlineDepth(int row) const
{
    checkIndex(row >= 0 && row < Rows(), "Row", row);
    // The depths of all rows are computed together and kept. The comparison of sizes also catches
    // rows added quietly with drawing off, for which no signal has come yet.
    if (m_outlineDirty || m_outlineDepth.size() != size_t(Rows())) {
        m_outlineDepth = VSFlexGridOutline::Depths(*m_model, m_subtotalPosition == flexSTAbove);
        m_outlineDirty = false;
    }
    return m_outlineDepth[size_t(row)];
}

void VSFlexGrid::applyOutline()
{
    // Apply answers whether the rows' hidden state changed; only then are the rows copied to the
    // view and the merged cells worked out again.
    if (VSFlexGridOutline::Apply(*m_model, m_subtotalPosition == flexSTAbove)) {
        syncRowStates();
        scheduleSpans();
    }
    viewport()->update();
}

// Folds or unfolds a node when its sign is pressed. The sign is one indent wide and stands at the
// row's depth: were the indent 16 pixels, a row of depth 2 would answer from 32 to 47 pixels
// inside the cell. True tells the caller that the press is used up, so the cursor does not move.
bool VSFlexGrid::outlinePress(const QModelIndex& index, const QPoint& pos)
{
    if (m_outlineBar == flexOutlineBarNone || !index.isValid() || index.column() != m_outlineCol)
        return false;
    const int row = index.row() + FixedRows();
    if (!m_model->row(row).subtotal)
        return false;
    const QRect cell = visualRect(index);
    const int left = cell.left() + OutlineDepth(row) * VSFlexGridOutline::IndentPixels;
    if (pos.x() < left || pos.x() >= left + VSFlexGridOutline::IndentPixels)
        return false;
    // Whatever is not fully collapsed is collapsed by a press; a collapsed node is expanded.
    const int state = IsCollapsed(row) == flexOutlineCollapsed ? flexOutlineExpanded : flexOutlineCollapsed;
    setIsCollapsed(row, state);
    emit AfterCollapse(row, state);
    return true;
}

// ---- end of the outline tree -------------------------------------------------

void VSFlexGrid::setColPosition(int col, int position)
{
    flush();
    checkIndex(col >= 0 && col < Cols(), "Col", col);
    checkIndex(position >= 0 && position < Cols(), "ColPosition", position);
    if (col == position)
        return;
    // The model moves the column with its cells and settings; the view keeps widths and hidden
    // states by position, so these are copied afterwards. The cursor keeps its column number.
    m_model->moveColumn(col, position);
    syncRowStates();
    syncColumnStates();
    syncView();
}

int VSFlexGrid::MergeCells() const { return m_mergeCells; }

void VSFlexGrid::setMergeCells(int setting)
{
    checkIndex(setting >= flexMergeNever && setting <= flexMergeOutline, "MergeCells", setting);
    m_mergeCells = setting;
    scheduleSpans();
}

bool VSFlexGrid::MergeCol(int col) const
{
    checkIndex(col >= 0 && col < Cols(), "Col", col);
    return m_model->column(col).merge;
}

void VSFlexGrid::setMergeCol(int col, bool on)
{
    checkIndex(col >= 0 && col < Cols(), "Col", col);
    m_model->column(col).merge = on;
    scheduleSpans();
}

bool VSFlexGrid::MergeRow(int row) const
{
    checkIndex(row >= 0 && row < Rows(), "Row", row);
    return m_model->row(row).merge;
}

void VSFlexGrid::setMergeRow(int row, bool on)
{
    checkIndex(row >= 0 && row < Rows(), "Row", row);
    m_model->row(row).merge = on;
    scheduleSpans();
}

void VSFlexGrid::GetMergedRange(int row, int col, int& row1, int& col1, int& row2, int& col2) const
{
    checkCell(row, col, "GetMergedRange");
    VSFlexGridMerge::range(*this, row, col, row1, col1, row2, col2);
}

// Lists the heading as it is seen, with a merged block as one entry. `done` marks the cells of the
// blocks already listed, so that the walk does not list them again.
std::vector<VSFlexGrid::HeadingCell> VSFlexGrid::HeadingCells() const
{
    std::vector<HeadingCell> cells;
    const int fixed = FixedRows(), cols = Cols();
    std::vector<char> done(size_t(fixed) * size_t(cols), 0);
    for (int r = 0; r < fixed; ++r)
        for (int c = 0; c < cols; ++c) {
            // A hidden column does not start an entry, but a block reaching into it is still found
            // from its next shown column.
            if (done[size_t(r) * size_t(cols) + size_t(c)] || m_model->column(c).hidden)
                continue;
            int r1, c1, r2, c2;
            VSFlexGridMerge::range(*this, r, c, r1, c1, r2, c2);
            for (int br = r1; br <= r2; ++br)
                for (int bc = c1; bc <= c2; ++bc)
                    done[size_t(br) * size_t(cols) + size_t(bc)] = 1;
            cells.push_back({r1, c1, r2, c2, m_model->screenText(r1, c1)});
        }
    return cells;
}

// Only sets a mark and asks for a repaint; paintEvent does the work, so many calls in a row cost
// one refresh.
void VSFlexGrid::scheduleSpans()
{
    m_spansDirty = true;
    viewport()->update();
}

// Spans are set for the rows on screen only, so a merged grid of any length stays cheap.
void VSFlexGrid::refreshSpans()
{
    m_spansDirty = false;
    clearSpans();
    if (m_mergeCells == flexMergeNever || Rows() == FixedRows())
        return;
    const int top = TopRow();
    const int bottom = BottomRow();
    QSet<quint64> done;
    for (int r = top; r <= bottom; ++r) {
        if (m_model->row(r).hidden)
            continue;
        for (int c = 0; c < Cols(); ++c) {
            int r1, c1, r2, c2;
            GetMergedRange(r, c, r1, c1, r2, c2);
            if (r1 == r2 && c1 == c2)
                continue;
            // The block's first row and column packed into one number, the row in the upper 32
            // bits. A block over three rows is met on each of them but set once.
            const quint64 key = (quint64(quint32(r1)) << 32) | quint32(c1);
            if (done.contains(key))
                continue;
            done.insert(key);
            setSpan(r1 - FixedRows(), c1, r2 - r1 + 1, c2 - c1 + 1);
            // Goes to the block's last column, and the loop's own step then moves past it.
            c = c2;
        }
    }
}

// ---- editing ------------------------------------------------------------

int VSFlexGrid::Editable() const { return m_editable; }

// Chooses what opens the editor: nothing, the keyboard alone, or also a double click and a click
// on the cell already selected.
void VSFlexGrid::setEditable(int setting)
{
    checkIndex(setting >= flexEDNone && setting <= flexEDKbdMouse, "Editable", setting);
    m_editable = setting;
    EditTriggers t = NoEditTriggers;
    if (setting == flexEDKbd)
        t = AnyKeyPressed | EditKeyPressed;
    else if (setting == flexEDKbdMouse)
        t = AnyKeyPressed | EditKeyPressed | DoubleClicked | SelectedClicked;
    setEditTriggers(t);
}

// While the editor is open its text is given, which the cell does not hold yet; otherwise the
// current cell's. setEditText does nothing without an open editor.
QString VSFlexGrid::EditText() const
{
    QLineEdit* e = m_delegate->editor();
    return e && state() == EditingState ? e->text() : Text();
}

void VSFlexGrid::setEditText(const QString& text)
{
    if (QLineEdit* e = m_delegate->editor(); e && state() == EditingState)
        e->setText(text);
}

void VSFlexGrid::EditCell()
{
    const QModelIndex idx = indexOf(m_row, m_col);
    // AllEditTriggers opens the editor whatever setEditable allows to the user, but a grid that is
    // not editable stays shut, and edit still asks BeforeEdit and StartEdit.
    if (idx.isValid() && m_editable != flexEDNone)
        edit(idx, AllEditTriggers, nullptr);
}

bool VSFlexGrid::isEditing() const { return state() == EditingState; }

// The view calls this for keys and clicks that may or may not open an editor. The two checks pass
// on the cases in which none opens, so that BeforeEdit and StartEdit are raised only when editing
// is about to start; either can cancel it.
bool VSFlexGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    if (m_editable == flexEDNone || state() == EditingState || !index.isValid() ||
        !(m_model->flags(index) & Qt::ItemIsEditable) || m_model->column(index.column()).dataType == flexDTBoolean)
        return QTableView::edit(index, trigger, event);
    const bool opens = trigger == AllEditTriggers || (editTriggers() & trigger);
    if (!opens)
        return QTableView::edit(index, trigger, event);
    bool cancel = false;
    emit BeforeEdit(index.row() + FixedRows(), index.column(), cancel);
    if (cancel)
        return false;
    emit StartEdit(index.row() + FixedRows(), index.column(), cancel);
    if (cancel)
        return false;
    return QTableView::edit(index, trigger, event);
}

// ---- data and files -----------------------------------------------------

namespace {

// A value of a source as the grid shows it.
QString SourceText(const VSFlexDataSource& source, int record, int field)
{
    // A stored date of the full 19 characters is turned round as text, without building a date.
    // Anything else, the default empty view included, goes by the type of Value; an invalid value
    // gives an empty text.
    const QByteArrayView stored = source.StoredDate(record, field);
    if (stored.size() == 19)
        return VSFlexFormat::storedDateText(stored);
    const QVariant v = source.Value(record, field);
    switch (v.metaType().id()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return VSFlexFormat::numberText(v.toDouble());
    case QMetaType::QDate:
        return dbValue::shownText(v.toDate());
    case QMetaType::QDateTime:
        return dbValue::shownText(v.toDateTime());
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    default:
        return v.isValid() ? v.toString() : QString();
    }
}

} // namespace

// Replaces the rows with those of a source and sets the column count to its fields, beside the
// fixed columns. The field names go into the lowest heading row. A null source leaves the grid as
// it was.
void VSFlexGrid::setDataSource(const VSFlexDataSource* source)
{
    if (!source)
        return;
    const int fields = source->FieldCount();
    const bool redraw = m_redraw;
    // Switched off by the member, not by setRedraw, so that the rows are appended quietly while
    // the widget's own updates stay as they are.
    m_redraw = false;
    setRows(FixedRows());
    setCols(m_fixedCols + fields);
    if (FixedRows() > 0)
        for (int f = 0; f < fields; ++f)
            m_model->setText(FixedRows() - 1, m_fixedCols + f, source->FieldName(f));
    AddDataSource(*source);
    // Put back before the rows are announced; the caller's setting holds again from here on.
    m_redraw = redraw;
    {
        FlagGuard g(m_inCursorMove);
        flush();
    }
    syncView();
    m_model->cellsChanged(0, 0, Rows() - 1, std::max(0, Cols() - 1));
}

// Appends the records of a source below the present rows. Fields beyond the grid's columns are
// left out, and the column count does not change. All texts are made now, so the source is not
// needed after the call.
void VSFlexGrid::AddDataSource(const VSFlexDataSource& source)
{
    const int records = source.RecordCount();
    const int fields = std::min(source.FieldCount(), Cols() - m_fixedCols);
    if (records <= 0 || fields < 0)
        return;
    m_model->reserveRows(Rows() + records);
    std::vector<QString> texts;
    for (int r = 0; r < records; ++r) {
        VSFlexRow row;
        row.text.resize(size_t(Cols()));
        // Set anew for each record, as the texts of the one before were moved out.
        texts.assign(size_t(source.FieldCount()), QString());
        if (source.Texts(r, texts)) {
            for (int f = 0; f < fields; ++f)
                row.text[size_t(m_fixedCols + f)] = std::move(texts[size_t(f)]);
        } else {
            for (int f = 0; f < fields; ++f)
                row.text[size_t(m_fixedCols + f)] = SourceText(source, r, f);
        }
        row.rowData = source.RecordData(r);
        m_model->appendRowQuietly(std::move(row));
    }
    // With drawing off the rows stay quiet until setRedraw or another call of flush announces
    // them.
    if (m_redraw) {
        {
            FlagGuard g(m_inCursorMove);
            flush();
        }
        syncView();
    }
}

// Makes the texts of one record when its row first needs them, by the same two ways as
// AddDataSource: ready texts from the source, or texts made from its values. The row may have
// fewer cells than when it was added, so the count is limited to its present size.
void VSFlexLazyTexts::fill(int record, std::vector<QString>& text) const
{
    std::vector<QString> texts(size_t(source->FieldCount()));
    const int shown = std::min(fields, int(text.size()) - firstCol);
    if (source->Texts(record, texts)) {
        for (int f = 0; f < shown; ++f)
            text[size_t(firstCol + f)] = std::move(texts[size_t(f)]);
    } else {
        for (int f = 0; f < shown; ++f)
            text[size_t(firstCol + f)] = SourceText(*source, record, f);
    }
}

// Appends rows that hold no texts yet, just the shared source and their record number, so a long
// list is there at once and pays for the rows that are looked at. The rows share ownership of the
// source, which must be able to answer for its records for as long as they refer to it.
void VSFlexGrid::AddDataSource(std::shared_ptr<const VSFlexDataSource> source)
{
    const int records = source ? source->RecordCount() : 0;
    const int fields = source ? std::min(source->FieldCount(), Cols() - m_fixedCols) : 0;
    if (records <= 0 || fields < 0)
        return;
    auto lazy = std::make_shared<VSFlexLazyTexts>();
    lazy->firstCol = m_fixedCols;
    lazy->fields = fields;
    std::vector<QVariant> data(static_cast<std::size_t>(records));
    // RowData is read for all records now, because FindRow and RowData use it without asking for a
    // row's texts.
    for (int r = 0; r < records; ++r)
        data[size_t(r)] = source->RecordData(r);
    // Moved only after the last use of `source` above, since the local pointer is empty from here
    // on.
    lazy->source = std::move(source);
    m_model->reserveRows(Rows() + records);
    for (int r = 0; r < records; ++r) {
        VSFlexRow row;
        row.rowData = std::move(data[size_t(r)]);
        row.lazy = lazy;
        row.lazyRecord = r;
        m_model->appendRowQuietly(std::move(row));
    }
    if (m_redraw) {
        {
            FlagGuard g(m_inCursorMove);
            flush();
        }
        syncView();
    }
}

void VSFlexGrid::SaveGrid(const QString& fileName, int saveWhat) const
{
    if (saveWhat != flexFileExcel)
        throw dvError(dvErr::InvalidPropertyValue, QStringLiteral("Unsupported file kind: %1").arg(saveWhat),
                      QLatin1String(kSource));
    VSFlexGridXlsx::save(*this, fileName);
}

bool VSFlexGrid::Redraw() const { return m_redraw; }

// Turns drawing on or off. Calls are not counted: one setRedraw(true) ends any number of false
// ones, and setting the present value does nothing.
void VSFlexGrid::setRedraw(bool on)
{
    if (on == m_redraw)
        return;
    m_redraw = on;
    setUpdatesEnabled(on);
    // Waiting rows are announced first, then all cells as changed, because setTextMatrix told the
    // view nothing while drawing was off.
    if (on)
        flush();
    if (on && Rows() > 0 && Cols() > 0)
        m_model->cellsChanged(0, 0, Rows() - 1, Cols() - 1);
}

int VSFlexGrid::AllowUserResizing() const { return m_allowUserResizing; }

void VSFlexGrid::setAllowUserResizing(int setting)
{
    m_allowUserResizing = setting;
    const bool cols = setting == flexResizeColumns || setting == flexResizeBoth;
    horizontalHeader()->setSectionResizeMode(cols ? QHeaderView::Interactive : QHeaderView::Fixed);
    if (m_extendLastCol)
        horizontalHeader()->setStretchLastSection(true);
}

QColor VSFlexGrid::BackColorFixed() const { return m_backColorFixed; }

void VSFlexGrid::setBackColorFixed(const QColor& c)
{
    m_backColorFixed = c;
    QPalette p = horizontalHeader()->palette();
    p.setColor(QPalette::Button, c);
    horizontalHeader()->setPalette(p);
    viewport()->update();
}

QColor VSFlexGrid::BackColorAlternate() const { return m_backColorAlternate; }
void VSFlexGrid::setBackColorAlternate(const QColor& c) { m_backColorAlternate = c; viewport()->update(); }
QColor VSFlexGrid::BackColorSel() const { return m_backColorSel; }
void VSFlexGrid::setBackColorSel(const QColor& c) { m_backColorSel = c; viewport()->update(); }
QColor VSFlexGrid::ForeColorSel() const { return m_foreColorSel; }
void VSFlexGrid::setForeColorSel(const QColor& c) { m_foreColorSel = c; viewport()->update(); }
int VSFlexGrid::FocusRect() const { return m_focusRect; }
void VSFlexGrid::setFocusRect(int setting) { m_focusRect = setting; viewport()->update(); }
int VSFlexGrid::HighLight() const { return m_highLight; }
void VSFlexGrid::setHighLight(int setting) { m_highLight = setting; viewport()->update(); }

// ---- events -------------------------------------------------------------

void VSFlexGrid::keyPressEvent(QKeyEvent* e)
{
    int key = e->key();
    emit KeyDown(key, shiftState(e->modifiers()));
    if (key == 0) {
        e->accept();
        return;
    }
    // A letter with Alt is a window's key (Alt+C for a new master), never typing: a keyboard's
    // Alt+C carries the text "c", which would open the cell's editor with a "c" in it.
    if (!e->text().isEmpty() && !(e->modifiers() & (Qt::AltModifier | Qt::MetaModifier))) {
        int ascii = e->text().at(0).unicode();
        emit KeyPress(ascii);
        if (ascii == 0) {
            e->accept();
            return;
        }
    }
    // Return opens the editor of the current cell. When edit does not open one, for instance
    // because a handler cancelled it, the key goes on to the view.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && m_editable != flexEDNone && state() != EditingState) {
        const QModelIndex idx = currentIndex();
        if (idx.isValid() && edit(idx, EditKeyPressed, e))
            return;
    }
    QTableView::keyPressEvent(e);
}

QModelIndex VSFlexGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    // A grid chosen by whole rows is a list: Home and End go to its first and last row, as
    // Page Up and Page Down go a page of rows, never only along the row chosen.
    if ((action == MoveHome || action == MoveEnd)
        && (m_selectionMode == flexSelectionByRow || m_selectionMode == flexSelectionListBox))
        modifiers |= Qt::ControlModifier;
    // The view finds no cell below or above one of a hidden column: the move is made from a
    // column it shows, and a move along the column keeps the hidden one.
    const QModelIndex current = currentIndex();
    const int shown = shownColumn();
    if (!current.isValid() || !isColumnHidden(current.column()) || shown < 0)
        return QTableView::moveCursor(action, modifiers);
    QModelIndex moved;
    {
        // The step onto a shown column is a means for the base class's search alone, so it runs
        // under the guard and raises no events. The old cell is put back, because the caller makes
        // the real move from the index returned.
        FlagGuard g(m_inCursorMove);
        selectionModel()->setCurrentIndex(current.siblingAtColumn(shown), QItemSelectionModel::NoUpdate);
        moved = QTableView::moveCursor(action, modifiers);
        selectionModel()->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
    }
    const bool alongColumn = action == MoveUp || action == MoveDown || action == MovePageUp ||
                             action == MovePageDown ||
                             ((action == MoveHome || action == MoveEnd) && (modifiers & Qt::ControlModifier));
    // Up, down and page moves return to the hidden column in the row found; a sideways move takes
    // the shown cell.
    return moved.isValid() && alongColumn ? moved.siblingAtColumn(current.column()) : moved;
}

void VSFlexGrid::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    // The rows about the row shown are fitted to their names first, so that it is placed by the
    // heights they are drawn with, the scroll bar's range taken anew for them (End shows the
    // last row whole).
    if (m_namesOnTwoLines && index.isValid()) {
        // About one screenful of rows at the default height, taken on both sides of the row, since
        // it is not known yet whether the row will end up at the top or the bottom.
        const int reach = viewport()->height() / std::max(1, verticalHeader()->defaultSectionSize()) + 1;
        const int row = index.row() + FixedRows();
        if (fitRowsToNames(row - reach, row + reach))
            updateGeometries();
    }
    const int shown = shownColumn();
    if (index.isValid() && isColumnHidden(index.column()) && shown >= 0)
        QTableView::scrollTo(index.siblingAtColumn(shown), hint);
    else
        QTableView::scrollTo(index, hint);
    // A scrolled column brought into view stands beside the held columns, not under them.
    const int held = m_frozen ? m_frozen->frozenCount() : 0;
    if (index.isValid() && index.column() >= held && !isColumnHidden(index.column())) {
        const int width = heldWidth();
        if (width > 0 && columnViewportPosition(index.column()) < width)
            horizontalScrollBar()->setValue(horizontalHeader()->sectionPosition(index.column()) - width);
    }
}

// A hidden column has no rectangle, so the cell of a shown column in the same row stands in for
// it, and the row can still be placed and repainted.
QRect VSFlexGrid::visualRect(const QModelIndex& index) const
{
    const int shown = index.isValid() && isColumnHidden(index.column()) ? shownColumn() : -1;
    return QTableView::visualRect(shown >= 0 ? index.siblingAtColumn(shown) : index);
}

// The column at the left edge if there is one, else the first not hidden; -1 when the grid shows
// no column at all.
int VSFlexGrid::shownColumn() const
{
    const int atLeft = columnAt(0);
    if (atLeft >= 0 && !isColumnHidden(atLeft))
        return atLeft;
    for (int c = 0; c < model()->columnCount(); ++c)
        if (!isColumnHidden(c))
            return c;
    return -1;
}

void VSFlexGrid::keyReleaseEvent(QKeyEvent* e)
{
    int key = e->key();
    emit KeyUp(key, shiftState(e->modifiers()));
    if (key == 0) {
        e->accept();
        return;
    }
    QTableView::keyReleaseEvent(e);
}


// The cell is noted first, so that handlers can read MouseRow and MouseCol. BeforeMouseDown can
// then stop the press, MouseDown follows, and a press on an outline sign ends before the view
// would move the cursor.
void VSFlexGrid::mousePressEvent(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    const int r = rowAt(p.y());
    m_mouseRow = r < 0 ? -1 : r + FixedRows();
    m_mouseCol = columnAt(p.x());
    const QPoint g = viewport()->mapTo(this, p);
    bool cancel = false;
    const int button = buttonBits(e->button()), shift = shiftState(e->modifiers());
    emit BeforeMouseDown(button, shift, g.x() * TwipsPerPixel, g.y() * TwipsPerPixel, cancel);
    if (cancel) {
        e->accept();
        return;
    }
    emit MouseDown(button, shift, g.x() * TwipsPerPixel, g.y() * TwipsPerPixel);
    if (e->button() == Qt::LeftButton && outlinePress(indexAt(p), p)) {
        e->accept();
        return;
    }
    QTableView::mousePressEvent(e);
}

void VSFlexGrid::mouseReleaseEvent(QMouseEvent* e)
{
    // The view handles the release before Click is raised. A release outside the cells, or of
    // another button, raises no Click.
    QTableView::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton && indexAt(e->position().toPoint()).isValid())
        emit Click();
}

void VSFlexGrid::mouseDoubleClickEvent(QMouseEvent* e)
{
    QTableView::mouseDoubleClickEvent(e);
    emit DblClick();
}

// Keeps MouseRow and MouseCol current while the pointer moves, with or without a button, since the
// constructor turned mouse tracking on.
void VSFlexGrid::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    const int r = rowAt(p.y());
    m_mouseRow = r < 0 ? -1 : r + FixedRows();
    m_mouseCol = columnAt(p.x());
    QTableView::mouseMoveEvent(e);
}

void VSFlexGrid::updateGeometries()
{
    QScrollBar* bar = horizontalScrollBar();
    const int was = bar->value();
    {
        // The range is taken anew first; a scroll its new end cut short is put back below.
        FlagGuard g(m_takingRange);
        QTableView::updateGeometries();
    }
    // Scrolled to its end, the columns start beside the held ones: the end is the first such
    // scroll past the one that shows the last column's right edge.
    if (bar->maximum() > 0 && heldWidth() > 0) {
        const int end = heldScrollStop(bar->maximum(), true);
        if (end > bar->maximum())
            bar->setMaximum(end);
    }
    // The base class may have cut the scroll to a shorter range. The old place is sought again
    // within the new range, at the last stop that does not pass it.
    if (bar->value() != was)
        bar->setValue(heldScrollStop(std::min(was, bar->maximum()), false));
}

void VSFlexGrid::scrollContentsBy(int dx, int dy)
{
    // These calls come from a scroll made further down in this same function; the outer call deals
    // with stops and events, so here the view is just moved.
    if (m_inScrollRestore || m_inHeldStop) {
        QTableView::scrollContentsBy(dx, dy);
        return;
    }
    // Every sideways scroll (the bar, the wheel, the keys, the program) stops where a scrolled
    // column starts beside the held ones; the scroll to the stop moves the view by the rest.
    if (dx != 0 && !m_takingRange) {
        QScrollBar* bar = horizontalScrollBar();
        // dx is negative when the columns move left, that is when scrolling on; the stop is
        // therefore looked for in the direction of the scroll, so a small step is not pulled back
        // to where it began.
        const int stop = heldScrollStop(bar->value(), dx < 0);
        if (stop != bar->value()) {
            FlagGuard g(m_inHeldStop);
            bar->setValue(stop);
        }
    }
    // Compared with the place last reported, or the present one before the first report, where the
    // member is below 0.
    const int oldTop = m_lastTop < 0 ? visibleTopRow() : m_lastTop;
    const int oldLeft = m_lastLeft < 0 ? visibleLeftCol() : m_lastLeft;
    QTableView::scrollContentsBy(dx, dy);
    const int newTop = visibleTopRow(), newLeft = visibleLeftCol();
    if (newTop != oldTop || newLeft != oldLeft) {
        bool cancel = false;
        // Raised with the view already moved, so a refusal scrolls back. This runs under
        // m_inScrollRestore, which keeps the way back from being offered to the handlers as
        // another scroll.
        emit BeforeScroll(oldTop, oldLeft, newTop, newLeft, cancel);
        if (cancel) {
            FlagGuard g(m_inScrollRestore);
            if (newTop != oldTop)
                setTopRow(oldTop);
            if (newLeft != oldLeft)
                setLeftCol(oldLeft);
            m_lastTop = visibleTopRow();
            m_lastLeft = visibleLeftCol();
            return;
        }
        m_lastTop = newTop;
        m_lastLeft = newLeft;
        scheduleSpans();
        emit AfterScroll(oldTop, oldLeft, newTop, newLeft);
    }
}

void VSFlexGrid::resizeEvent(QResizeEvent* e)
{
    QTableView::resizeEvent(e);
    // The viewport's size changes here too (a scroll bar shown or hidden).
    fitSpareWidth();
    updateFrozen();
    scheduleSpans();
    m_frozen->place();
}

void VSFlexGrid::paintEvent(QPaintEvent* e)
{
    // Merged blocks are worked out for the rows in view, and must be set before the cells are
    // drawn.
    if (m_spansDirty)
        refreshSpans();
    // The rows coming into view are made before they are drawn, so that each has the height
    // its names take (setCutNamesOnTwoLines) when it is drawn; taller rows leave fewer in view.
    if (const int first = rowAt(e->rect().top()); m_namesOnTwoLines && first >= 0) {
        int last = rowAt(e->rect().bottom());
        if (last < 0)
            last = m_model->rowCount() - 1;
        // A grid scrolled to its end stays at its end: its last row is not pushed out of view by
        // the rows above it given their second line.
        const QScrollBar* bar = verticalScrollBar();
        const bool atEnd = bar->maximum() > 0 && bar->value() == bar->maximum();
        if (fitRowsToNames(first + FixedRows(), last + FixedRows()) && atEnd)
            QTimer::singleShot(0, this, [this] {
                updateGeometries();
                scrollToBottom();
            });
    }
    // Set for the drawing alone: giveRowHeight sees it and puts off a change of height, which
    // would otherwise shift rows in the middle of the painting.
    FlagGuard painting(m_painting);
    QTableView::paintEvent(e);
}

// Answers each change of a column's width. The frozen view follows any of them, but only a drag on
// the heading with the left button counts as the user's own width.
void VSFlexGrid::onSectionResized(int section, int oldSize, int newSize, Qt::Orientation o)
{
    if (o == Qt::Horizontal && m_frozen && section < m_frozen->frozenCount())
        updateFrozen();
    if (m_programmaticResize || !m_headerPressed)
        return;
    if (o == Qt::Horizontal && section < Cols()) {
        // Dragged narrower than its heading, the column stops where it still shows it.
        auto floor = m_dragFloors.find(section);
        // Fixed at the first step of a drag and kept until the next press. A column already
        // narrower than its heading may stay so: with 80 pixels needed and 60 at the start, the
        // floor is 60.
        if (floor == m_dragFloors.end())
            floor = m_dragFloors.insert(section, std::min(leastUserWidthPx(section), oldSize));
        if (newSize < floor.value()) {
            newSize = floor.value();
            FlagGuard g(m_programmaticResize);
            horizontalHeader()->resizeSection(section, newSize);
        }
        // The stored twips are left alone; as soon as they no longer make these pixels, ColWidth
        // answers with the pixels' twips. The column is also noted as sized by the user, which
        // exempts it from giving or taking room when texts are cut.
        m_model->column(section).widthPx = newSize;
        m_userResized = section;
        m_userSizedCols.insert(section);
    }
}

// Presses on the heading go to the header's viewport and not to mousePressEvent, so the same
// events are raised from here, with places in the grid's coordinates.
bool VSFlexGrid::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == horizontalHeader()->viewport()) {
        if (event->type() == QEvent::MouseButtonPress) {
            auto* me = static_cast<QMouseEvent*>(event);
            const QPoint p = me->position().toPoint();
            m_mouseRow = static_cast<VSFlexHeader*>(horizontalHeader())->rowAt(p.y());
            m_mouseCol = horizontalHeader()->logicalIndexAt(p.x());
            const QPoint g = horizontalHeader()->viewport()->mapTo(this, p);
            const int button = buttonBits(me->button()), shift = shiftState(me->modifiers());
            bool cancel = false;
            emit BeforeMouseDown(button, shift, g.x() * TwipsPerPixel, g.y() * TwipsPerPixel, cancel);
            // Taking the event away from the header means that neither a sort nor a drag can
            // begin.
            if (cancel)
                return true;
            emit MouseDown(button, shift, g.x() * TwipsPerPixel, g.y() * TwipsPerPixel);
            // Marks that the width changes that follow may be a drag; onSectionResized looks at
            // it. The floors of the drag before are forgotten.
            m_headerPressed = me->button() == Qt::LeftButton;
            m_dragFloors.clear();
        } else if (event->type() == QEvent::MouseButtonRelease) {
            m_headerPressed = false;
            // Set when a drag really changed a column. It is cleared before the fit and the event,
            // so a handler finds the drag closed. The -1 stands for the row, since it was a column
            // that was resized.
            if (m_userResized >= 0) {
                const int col = m_userResized;
                m_userResized = -1;
                // The drag done, the spare width is shared out again.
                fitSpareWidth();
                updateFrozen();
                emit AfterUserResize(-1, col);
            }
        }
    }
    return QTableView::eventFilter(watched, event);
}
