#pragma once
#include <QTableView>

class VSFlexGrid;

// The grid's fixed and frozen columns drawn over its left edge, so that they stay in
// view while the other columns scroll sideways. It shares the grid's model, selection
// and delegate; it never takes the focus, and it reports presses to the grid.
class VSFlexFrozenView : public QTableView
{
    Q_OBJECT
public:
    explicit VSFlexFrozenView(VSFlexGrid* grid);
    // Shows the first n columns (none: hidden) with the grid's widths, heights and hidden rows.
    void sync(int n);
    void syncRows();
    void place();
    int frozenCount() const { return m_count; }

protected:
    bool viewportEvent(QEvent* event) override;

private:
    VSFlexGrid* m_grid;
    int m_count = 0;
};
