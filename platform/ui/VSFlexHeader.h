#pragma once
#include <QHeaderView>
#include <vector>

class VSFlexGrid;

// The grid's fixed rows drawn over its columns: each fixed cell in its own row and column,
// neighbours of equal text merged into one cell as the grid's merge settings ask (a heading
// over two rows, a group's title over its columns). The grid's and the frozen view's heading.
class VSFlexHeader : public QHeaderView
{
    Q_OBJECT
public:
    VSFlexHeader(const VSFlexGrid* grid, QWidget* parent);
    // The top of each fixed row and, last, the bottom of the heading, in pixels: rows given a
    // height keep it, the others share what is left.
    std::vector<int> rowEdges() const;
    // The fixed row under a point of the heading.
    int rowAt(int y) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const VSFlexGrid* m_grid;
};
