#include "ui/VSFlexHeader.h"
#include "ui/VSFlexGrid.h"
#include "ui/VSFlexGridModel.h"
#include <QPaintEvent>
#include <QPainter>
#include <QStyleOptionHeader>

VSFlexHeader::VSFlexHeader(const VSFlexGrid* grid, QWidget* parent) : QHeaderView(Qt::Horizontal, parent), m_grid(grid) {}

std::vector<int> VSFlexHeader::rowEdges() const
{
    const VSFlexGridModel& m = *m_grid->gridModel();
    const int fixed = m.fixedRows();
    std::vector<int> edges(size_t(fixed) + 1, 0);
    int given = 0, free = 0;
    for (int r = 0; r < fixed; ++r) {
        if (m.row(r).heightPx >= 0)
            given += m.row(r).heightPx;
        else
            ++free;
    }
    const int left = std::max(0, height() - given);
    int shared = 0;
    for (int r = 0; r < fixed; ++r) {
        int h = m.row(r).heightPx;
        if (h < 0) {
            // The last row of free height takes the pixels the division leaves.
            h = ++shared == free ? left - (free - 1) * (left / free) : left / free;
        }
        edges[size_t(r) + 1] = edges[size_t(r)] + h;
    }
    return edges;
}

int VSFlexHeader::rowAt(int y) const
{
    const std::vector<int> edges = rowEdges();
    for (size_t r = 1; r < edges.size(); ++r)
        if (y < edges[r])
            return int(r) - 1;
    return int(edges.size()) - 2;
}

void VSFlexHeader::paintEvent(QPaintEvent* event)
{
    const VSFlexGridModel& m = *m_grid->gridModel();
    if (count() == 0 || m.fixedRows() == 0)
        return;
    QPainter painter(viewport());
    const std::vector<int> edges = rowEdges();
    const int fixed = m.fixedRows();
    int end = 0;
    for (int c = 0; c < count(); ++c)
        if (!isSectionHidden(c))
            end = std::max(end, sectionViewportPosition(c) + sectionSize(c));
    for (const VSFlexGrid::HeadingCell& cell : m_grid->HeadingCells()) {
        // The block as this heading shows it: the columns of it that are not hidden here.
        int left = -1, width = 0;
        for (int c = cell.col1; c <= cell.col2 && c < count(); ++c) {
            if (isSectionHidden(c) || sectionSize(c) == 0)
                continue;
            if (left < 0)
                left = sectionViewportPosition(c);
            width += sectionSize(c);
        }
        if (left < 0)
            continue;
        const QRect rect(left, edges[size_t(cell.row1)], width, edges[size_t(cell.row2) + 1] - edges[size_t(cell.row1)]);
        if (!rect.intersects(event->rect()))
            continue;
        QStyleOptionHeader opt;
        initStyleOptionForIndex(&opt, cell.col1);
        opt.rect = rect;
        opt.text = cell.text;
        // The colours are the cell's, not the column's heading's.
        opt.palette = palette();
        if (!(cell.row2 == fixed - 1 && isSortIndicatorShown() && sortIndicatorSection() >= cell.col1 &&
              sortIndicatorSection() <= cell.col2))
            opt.sortIndicator = QStyleOptionHeader::None;
        else
            opt.sortIndicator = sortIndicatorOrder() == Qt::AscendingOrder ? QStyleOptionHeader::SortDown
                                                                           : QStyleOptionHeader::SortUp;
        // A cell of its own format shows it; a cell of one column without one shows its
        // column's last fixed row (the mark of the column a report searches), a group's title not.
        painter.save();
        QFont font = this->font();
        const VSFlexCellFormat* f = m.row(cell.row1).formatIfAny(cell.col1);
        if (!f && cell.col1 == cell.col2)
            f = m.row(fixed - 1).formatIfAny(cell.col1);
        if (f) {
            if (const QVariant cf = m.cellFont(f); cf.isValid())
                font = cf.value<QFont>();
            if (f->backColor.isValid()) {
                opt.palette.setBrush(QPalette::Button, f->backColor);
                opt.palette.setBrush(QPalette::Window, f->backColor);
            }
            if (f->foreColor.isValid())
                opt.palette.setBrush(QPalette::ButtonText, f->foreColor);
        }
        painter.setFont(font);
        opt.fontMetrics = QFontMetrics(font);
        style()->drawControl(QStyle::CE_Header, &opt, &painter, this);
        painter.restore();
    }
    // The room right of the last column is an empty heading, as a plain heading draws it.
    if (end < viewport()->width()) {
        QStyleOptionHeader opt;
        initStyleOption(&opt);
        opt.rect = QRect(end, 0, viewport()->width() - end, viewport()->height());
        opt.position = QStyleOptionHeader::End;
        style()->drawControl(QStyle::CE_Header, &opt, &painter, this);
    }
}
