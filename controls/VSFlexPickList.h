#pragma once
#include "IPickList.h"

class VSFlexGrid;

// The program's grid serving as the drop-down of a pick-list field. The grid must have no
// fixed rows; it never takes the focus from the field. The page size is the adapter's Tag,
// or else the grid's "Tag" property.
class VSFlexPickList : public IPickList
{
public:
    explicit VSFlexPickList(VSFlexGrid* grid);

    VSFlexGrid* Grid() const { return m_grid; }
    void setTag(const QString& tag) { m_tag = tag; }
    // A grid that stands in its window for good (a select box's list) rather than dropping down.
    void setStanding(bool standing) { m_standing = standing; }
    bool DropsDown() const override { return !m_standing; }

    int Rows() const override;
    int Cols() const override;
    int Row() const override;
    void setRow(int row) override;
    int TopRow() const override;
    void setTopRow(int row) override;
    int BottomRow() const override;
    QString TextMatrix(int row, int col) const override;
    bool RowHidden(int row) const override;
    int FindRow(const QString& item, int startRow, int col, bool caseSensitive, bool fullMatch) const override;
    void Select(int row, int col) override;
    void ShowCell(int row, int col) override;
    void setCell(int setting, int row1, int col1, int row2, int col2, const QVariant& value) override;
    QString Tag() const override;
    QWidget* ListWidget() const override;

private:
    VSFlexGrid* m_grid;
    QString m_tag;
    bool m_standing = false;
};
