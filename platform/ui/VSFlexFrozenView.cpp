/*
 * Draws the leftmost columns of a grid a second time, in a table view laid over the grid, so that
 * they stay in place while the rest scrolls sideways. The constructor ties it to the grid's model,
 * selection and delegate. After that sync copies widths and hidden columns, then calls syncRows
 * for heights, hidden rows and the scroll position, and place for the rectangle. Presses go to the
 * grid's frozenPress before this view handles them.
 */
#include "ui/VSFlexFrozenView.h"
#include "ui/VSFlexGrid.h"
#include "ui/VSFlexGridModel.h"

#include <QAbstractItemDelegate>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>

VSFlexFrozenView::VSFlexFrozenView(VSFlexGrid* grid) : QTableView(grid), m_grid(grid)
{
    setModel(grid->model());
    setSelectionModel(grid->selectionModel());
    // The frozen columns are drawn by the grid's delegate, but the grid alone edits: the
    // editor the delegate closes or commits is the grid's, never this view's.
    setItemDelegate(grid->itemDelegate());
    disconnect(grid->itemDelegate(), &QAbstractItemDelegate::closeEditor, this, nullptr);
    disconnect(grid->itemDelegate(), &QAbstractItemDelegate::commitData, this, nullptr);
    setFocusPolicy(Qt::NoFocus);
    setEditTriggers(NoEditTriggers);
    setWordWrap(false);
    setVerticalScrollMode(ScrollPerItem);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(grid->verticalHeader()->defaultSectionSize());
    horizontalHeader()->setMinimumSectionSize(0);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setDefaultAlignment(grid->horizontalHeader()->defaultAlignment());
    connect(grid->verticalScrollBar(), &QAbstractSlider::valueChanged, verticalScrollBar(), &QAbstractSlider::setValue);
    hide();
}

void VSFlexFrozenView::sync(int n)
{
    // The grid may have fewer columns than asked for; with none to hold, the view hides and
    // syncRows and place return at once.
    m_count = std::min(n, m_grid->Cols());
    if (m_count <= 0) {
        hide();
        return;
    }
    for (int c = 0; c < m_grid->Cols(); ++c) {
        const bool hidden = c >= m_count || m_grid->isColumnHidden(c);
        if (isColumnHidden(c) != hidden)
            setColumnHidden(c, hidden);
        if (!hidden)
            setColumnWidth(c, m_grid->columnWidth(c));
    }
    horizontalHeader()->setVisible(m_grid->horizontalHeader()->isVisible());
    horizontalHeader()->setFixedHeight(m_grid->horizontalHeader()->height());
    syncRows();
    place();
    show();
    raise();
}

void VSFlexFrozenView::syncRows()
{
    if (m_count <= 0)
        return;
    QHeaderView* mine = verticalHeader();
    QHeaderView* theirs = m_grid->verticalHeader();
    for (int r = 0; r < mine->count() && r < theirs->count(); ++r) {
        const bool hidden = theirs->isSectionHidden(r);
        if (mine->isSectionHidden(r) != hidden)
            mine->setSectionHidden(r, hidden);
        // A hidden section reports a size of 0, so sizes are compared for shown rows alone.
        if (!hidden && mine->sectionSize(r) != theirs->sectionSize(r))
            mine->resizeSection(r, theirs->sectionSize(r));
    }
    // Scrolling goes by rows, so the position is copied after the hidden rows agree with the
    // grid's.
    verticalScrollBar()->setValue(m_grid->verticalScrollBar()->value());
}

void VSFlexFrozenView::place()
{
    if (m_count <= 0)
        return;
    int width = 0;
    for (int c = 0; c < m_count; ++c)
        if (!m_grid->isColumnHidden(c))
            width += m_grid->columnWidth(c);
    const QRect vp = m_grid->viewport()->geometry();
    // The view covers the heading as well, so it starts at the header's top when the header is
    // shown. QRect's bottom is the last pixel inside, hence the + 1 in the height.
    const int top = m_grid->horizontalHeader()->isVisible() ? m_grid->horizontalHeader()->geometry().top() : vp.top();
    setGeometry(vp.left(), top, width, vp.bottom() - top + 1);
}

bool VSFlexFrozenView::viewportEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto* me = static_cast<QMouseEvent*>(event);
        const QModelIndex idx = indexAt(me->position().toPoint());
        // The grid tells places in its own coordinates, so the point is mapped to the grid first.
        // A true answer ends the press here, and the current cell and the selection stay as they
        // are.
        const QPoint g = viewport()->mapTo(m_grid, me->position().toPoint());
        if (m_grid->frozenPress(idx, me, g))
            return true;
        break;
    }
    case QEvent::MouseButtonRelease: {
        auto* me = static_cast<QMouseEvent*>(event);
        // The cell is looked up before the release is handled; Click follows afterwards, the order
        // the grid's own release keeps.
        const bool onCell = indexAt(me->position().toPoint()).isValid();
        const bool handled = QTableView::viewportEvent(event);
        if (onCell && me->button() == Qt::LeftButton)
            emit m_grid->Click();
        return handled;
    }
    default:
        break;
    }
    return QTableView::viewportEvent(event);
}
