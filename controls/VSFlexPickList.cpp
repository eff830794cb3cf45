#include "VSFlexPickList.h"

#include "ui/VSFlexGrid.h"

VSFlexPickList::VSFlexPickList(VSFlexGrid* grid) : m_grid(grid)
{
    // A click on the list picks a row while the field keeps the focus.
    m_grid->setFocusPolicy(Qt::NoFocus);
}

int VSFlexPickList::Rows() const
{
    return m_grid->Rows();
}

int VSFlexPickList::Cols() const
{
    return m_grid->Cols();
}

int VSFlexPickList::Row() const
{
    return m_grid->Row();
}

void VSFlexPickList::setRow(int row)
{
    m_grid->setRow(row >= -1 && row < Rows() ? row : -1);
}

int VSFlexPickList::TopRow() const
{
    return Rows() > 0 ? m_grid->TopRow() : 0;
}

void VSFlexPickList::setTopRow(int row)
{
    if (row >= 0 && row < Rows())
        m_grid->setTopRow(row);
}

int VSFlexPickList::BottomRow() const
{
    return Rows() > 0 ? m_grid->BottomRow() : 0;
}

QString VSFlexPickList::TextMatrix(int row, int col) const
{
    if (row < 0 || row >= Rows() || col < 0 || col >= Cols())
        return {};
    return m_grid->TextMatrix(row, col);
}

bool VSFlexPickList::RowHidden(int row) const
{
    return row >= 0 && row < Rows() && m_grid->RowHidden(row);
}

int VSFlexPickList::FindRow(const QString& item, int startRow, int col, bool caseSensitive, bool fullMatch) const
{
    if (startRow >= Rows() || col < 0 || col >= Cols())
        return -1;
    return m_grid->FindRow(item, qMax(0, startRow), col, caseSensitive, fullMatch);
}

void VSFlexPickList::Select(int row, int col)
{
    if (row >= 0 && row < Rows())
        m_grid->Select(row, qBound(0, col, Cols() - 1));
}

void VSFlexPickList::ShowCell(int row, int col)
{
    if (row >= 0 && row < Rows() && !m_grid->RowHidden(row))
        m_grid->ShowCell(row, qBound(0, col, Cols() - 1));
}

void VSFlexPickList::setCell(int setting, int row1, int col1, int row2, int col2, const QVariant& value)
{
    if (Rows() == 0 || Cols() == 0)
        return;
    m_grid->setCell(setting, qBound(0, row1, Rows() - 1), qBound(0, col1, Cols() - 1), qBound(0, row2, Rows() - 1),
                    qBound(0, col2, Cols() - 1), value);
}

QString VSFlexPickList::Tag() const
{
    return m_tag.isEmpty() ? m_grid->property("Tag").toString() : m_tag;
}

QWidget* VSFlexPickList::ListWidget() const
{
    return m_grid;
}
