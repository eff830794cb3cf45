#pragma once
#include "IPickList.h"
#include "clsStoredChanges.h"

#include <QAbstractScrollArea>
#include <QColor>
#include <QHash>
#include <QStringList>
#include <functional>
#include <vector>

// The drop-down list of a pick-list field: rows of texts (column 0 is what the field shows,
// searches and returns), rows that the window may hide, a current row, a first visible row
// and per-row marking (bold, back colour). It offers the members of the grid control that
// the pick-list operations use, under the grid's names, and paints only the rows in view,
// so a list of many thousand masters stays quick.
//
// Colours are 0xBBGGRR values, as the windows write them.
class SmartComboList : public QAbstractScrollArea, public IPickList
{
    Q_OBJECT
public:
    // One row is 285 twips high.
    static constexpr int RowHeightPixels = 19;

    explicit SmartComboList(QWidget* parent = nullptr);

    int Rows() const override { return static_cast<int>(m_cells.size()); }
    void setRows(int rows);
    int Cols() const override { return m_cols; }
    void setCols(int cols);
    // The current row; -1 when there is none.
    int Row() const override { return m_row; }
    void setRow(int row) override;
    int TopRow() const override;
    void setTopRow(int row) override;
    // The last row wholly in view (the last visible row when the list is shorter).
    int BottomRow() const override;
    QString TextMatrix(int row, int col) const override;
    void setTextMatrix(int row, int col, const QString& text);
    bool RowHidden(int row) const override;
    void setRowHidden(int row, bool hidden);
    // Hides exactly the rows for which hidden(row) is true, laying the list out once (a filter
    // over many thousand rows).
    void setRowsHidden(const std::function<bool(int row)>& hidden);
    // A column's width in twips. Until the window sets one, column 0 (the text offered) is as
    // wide as the list or as its widest text, whichever is wider, and the columns after it
    // (the master's code and what else a loader gives) are hidden: a list shows its names,
    // whole, and no codes unless the window lays out further columns itself.
    int ColWidth(int col) const;
    void setColWidth(int col, int twips);
    // The width in pixels that shows the widest text of column 0 whole, with the frame and
    // the scroll bar.
    int NamesWidth() const;
    // The number of rows in a page, kept as decimal text.
    QString Tag() const override { return m_tag; }
    void setTag(const QString& tag) { m_tag = tag; }
    QWidget* ListWidget() const override { return const_cast<SmartComboList*>(this); }

    // The first row at or after startRow whose text in `col` equals `item` (fullMatch) or
    // begins with it; -1 when none. Hidden rows are searched too.
    int FindRow(const QString& item, int startRow, int col, bool caseSensitive, bool fullMatch) const override;
    // Makes the cell current.
    void Select(int row, int col) override;
    // Scrolls the row into view.
    void ShowCell(int row, int col) override;
    // Sets a cell property (flexcpFontBold, flexcpBackColor) over a range of rows; the whole
    // row takes it. A range over every row is one assignment, whatever the row count.
    void setCell(int setting, int row1, int col1, int row2, int col2, const QVariant& value) override;
    QVariant Cell(int setting, int row, int col) const;

    // Appends a row (or inserts it at `index`) from one text split at "|".
    void AddItem(const QString& item, int index = -1);
    void RemoveItem(int index);
    // Removes every row.
    void Clear();
    // Replaces every row at once (cells beyond the column count are kept but not shown); the
    // current row and marks go. Quicker than adding many rows one by one.
    void LoadRows(std::vector<QStringList>&& rows);
    // The number of rows the list shows at once.
    int PageRows() const;
    // Reads the list now with `read` (which fills it from the company's masters) and keeps it,
    // so that the list reads them again once they changed (ReadAsStored).
    void ReadWith(std::function<void()> read);
    void ReadAsStored() override;

signals:
    void Click();
    void RowColChange();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    struct RowStyle
    {
        bool bold = false;
        quint32 back = 0xFFFFFF;
    };
    const std::vector<int>& VisibleRows() const;
    int VisibleIndexOf(int row) const;
    void Relayout();
    RowStyle StyleOf(int row) const;
    // A list whose column 0 fits its texts widens, when shown, to show them whole.
    void WidenToNames();
    // An open list lies within its window: moved left, or narrowed, where it would run past the
    // right edge (a narrow screen's window), and shortened past the bottom.
    void KeepInsideWindow();
    void NamesChanged();
    // The same after a row of these cells was added, keeping the widest text measured.
    void NameAdded(const QStringList& cells);
    QFont NamesFont() const;

    std::vector<QStringList> m_cells;
    std::vector<bool> m_hidden;
    // Twips; Automatic until the window sets the column's width.
    static constexpr int Automatic = -1;
    std::vector<int> m_colWidths;
    mutable int m_namesWidth = -1;
    bool m_watchingParent = false;
    int m_cols = 1;
    int m_row = -1;
    QString m_tag;
    RowStyle m_base;
    // The style of each row, beside m_base (the style a new row takes).
    std::vector<RowStyle> m_styles;
    mutable std::vector<int> m_visible;
    mutable bool m_visibleDirty = true;
    std::function<void()> m_reading;
    clsStoredChanges m_mastersRead{clsStoredChanges::Of::Masters};
};
