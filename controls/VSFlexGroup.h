#pragma once
#include <QPoint>
#include <QString>
#include <QWidget>
#include <vector>

class VSFlexGrid;

// A grid under a band in which its rows are grouped by dragging column headings. A heading
// dragged into the band becomes a chip; the grouped columns move to the left of the grid and
// are hidden, the rows are sorted by them, and subtotal rows with the sums of the grid's last
// two columns are inserted for the first three group levels, shown as an outline. A chip
// clicked reverses its column's sort order; dragged along the band it changes the order of the
// grouping (only the left-to-right order of the chips counts); dropped onto the grid it is
// ungrouped, its column placed where it was dropped.
//
// The container fills the grid (FlexGrid) itself: headings in row 0, texts below.
class VSFlexGroup : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int SumCol1 READ SumCol1 WRITE setSumCol1)
    Q_PROPERTY(int SumCol2 READ SumCol2 WRITE setSumCol2)
public:
    class Chip;

    explicit VSFlexGroup(QWidget* parent = nullptr);
    ~VSFlexGroup() override;

    // Kept for the container; the grouping always sums the grid's last two columns.
    int SumCol1() const { return m_sumCol1; }
    void setSumCol1(int value) { m_sumCol1 = value; }
    int SumCol2() const { return m_sumCol2; }
    void setSumCol2(int value) { m_sumCol2 = value; }

    VSFlexGrid* FlexGrid() const { return m_grid; }
    // Arranges the band and regroups the grid.
    void Update();

    // The groups in grouping order: their headings and chips.
    int GroupCount() const { return int(m_groups.size()); }
    QString GroupName(int index) const;
    QWidget* GroupChip(int index) const;
    // The band's height in pixels: twice the heading row, half a row more for each group
    // after the first.
    int BandHeight() const;

    static constexpr const char* HintText = " Drag a column header here to group by that column. ";

signals:
    // A dragged chip was released, before its drop is handled.
    void ChangeColumNumber();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    friend class Chip;
    struct Group
    {
        Chip* chip;
        QString name;
    };

    int HeadingRow() const;
    int ColumnOf(const QString& heading) const;
    // A press on the grid; the pointer in the control's pixels.
    void HeadingPressed(int button, int shift, const QPoint& pointer, bool& cancel);
    void ChipPressed(Chip* chip, const QPoint& pos);
    void ChipMoved(Chip* chip, const QPoint& pos);
    void ChipReleased(Chip* chip, const QPoint& pos);
    void ChipEscape(Chip* chip);
    void ChipClicked(Chip* chip);
    void RemoveGroup(Chip* chip);
    void Arrange(bool regroup);
    void UpdateGrid();

    VSFlexGrid* m_grid = nullptr;
    Chip* m_template = nullptr;
    std::vector<Group> m_groups;
    int m_chipCounter = 0;
    bool m_mouseDown = false;
    bool m_moved = false;
    QPoint m_grab;
    QPoint m_start{-1, -1};
    int m_sumCol1 = 0;
    int m_sumCol2 = 0;
};
