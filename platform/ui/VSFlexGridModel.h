#pragma once
#include <QAbstractTableModel>
#include <QColor>
#include <QString>
#include <QVariant>
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

// Formatting of one cell; unset members fall back to the column and the grid.
struct VSFlexCellFormat
{
    QColor backColor;
    QColor foreColor;
    signed char bold = -1;   // -1 unset, 0 no, 1 yes
    signed char italic = -1;
    double fontSize = 0;     // 0 unset
    signed char underline = -1;
    QString fontName;        // empty: the grid's font
    int alignment = -1;      // -1 unset, else an AlignmentSettings value
    int checked = 0;         // CellCheckedSettings
    QVariant data;
    bool isDefault() const;
};

class VSFlexDataSource;

// The records of a data source appended as rows that make their texts when first read
// (shown, sorted, searched, exported): a long report fills at once, and only the rows the
// user looks at are ever turned into text.
struct VSFlexLazyTexts
{
    std::shared_ptr<const VSFlexDataSource> source;
    int firstCol = 0; // the column of the source's first field
    int fields = 0;   // how many of its fields the grid shows
    // Puts the record's texts into `text`, sized to the grid's columns.
    void fill(int record, std::vector<QString>& text) const;
};

// One grid row: texts of all columns (fixed ones included) and the row's own state.
// Formatting is allocated only for rows that have some, so plain rows stay small.
struct VSFlexRow
{
    std::vector<QString> text;
    std::unique_ptr<std::vector<VSFlexCellFormat>> format;
    QVariant rowData;
    // Set while the row's texts are still to be made from this record of a source; read
    // them through the model, which makes them first.
    std::shared_ptr<const VSFlexLazyTexts> lazy;
    int lazyRecord = -1;
    int heightPx = -1;       // -1: the grid's default
    int heightTwips = -1;    // the twips last asked for (read back while they still give heightPx)
    short outlineLevel = 0;
    bool hidden = false;
    bool subtotal = false;
    bool merge = false;      // MergeRow: equal neighbouring texts of the row show as one
    // A text of the row is cut by its column even in the smallest face read (on two lines, for
    // a name): the grid has asked its owner for room (VSFlexGrid::TextsWantRoom).
    bool cut = false;
    // The room the row was last fitted to its names in (VSFlexGrid's count of rooms; 0: never).
    int namesFitted = 0;
    signed char collapsed = 0; // CollapsedSettings of a node row
    bool outlineHidden = false; // hidden by a collapsed node, not by the window

    VSFlexRow() = default;
    VSFlexRow(VSFlexRow&&) noexcept = default;
    VSFlexRow& operator=(VSFlexRow&&) noexcept = default;
    VSFlexRow clone() const;
    VSFlexCellFormat& formatAt(int col, int cols);
    const VSFlexCellFormat* formatIfAny(int col) const;
};

struct VSFlexColumn
{
    int widthPx = -1;        // -1: the grid's default
    int widthTwips = -1;     // the twips last asked for (read back while they still give the width)
    int alignment = 9;       // flexAlignGeneral
    int fixedAlignment = -1; // -1: as the column
    int dataType = 0;        // flexDTEmpty: generic
    QString format;
    int sort = 0;            // flexSortNone
    bool hidden = false;
    bool merge = false;
    QVariant data;
    // How the screen shows the column's body cells on top of its format (an amount's
    // grouping); empty: as the format gives them. The stored text stays as it is.
    // Given the cell's row and its formatted text.
    std::function<QString(int, const QString&)> shown;
    // `shown` reads other cells of the row: a change anywhere in a row repaints it whole.
    bool shownByRow = false;
    // The heading (its first fixed row) as the screen shows it: a long one broken in two
    // lines to fit the screen. Null: as written. The written text stays what TextMatrix,
    // prints and exports read; writing a new heading shows it as written again.
    QString shownHeading;
};

class VSFlexGrid;

// The grid's cells. Every row of the grid (fixed rows included) is stored here; the
// item model shows the scrollable rows, and the fixed rows feed the heading.
class VSFlexGridModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit VSFlexGridModel(VSFlexGrid* grid);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Storage, in grid coordinates (row 0 is the first fixed row).
    int rows() const { return int(m_rows.size()); }
    int cols() const { return m_cols; }
    int fixedRows() const { return m_fixedRows; }
    void setRows(int n);
    void setCols(int n);
    void setFixedRows(int n);
    void insertRow(int at, VSFlexRow&& row);
    // Appends without telling the view yet; flushPending() announces all such rows at once.
    void appendRowQuietly(VSFlexRow&& row);
    void reserveRows(int n) { m_rows.reserve(size_t(std::max(n, 0))); }
    bool flushPending();
    // Puts new rows before the given rows (ascending positions, each in the row numbering
    // before the insertion) in one model reset.
    void insertRowsBulk(const std::vector<int>& before, std::vector<VSFlexRow>&& rows);
    void removeRow(int at);
    // Removes every subtotal row below the fixed rows in one pass and one model reset;
    // false (and no reset) when there was none.
    bool removeSubtotalRows();
    VSFlexRow& row(int r) { return m_rows[size_t(r)]; }
    const VSFlexRow& row(int r) const { return m_rows[size_t(r)]; }
    VSFlexColumn& column(int c) { return m_columns[size_t(c)]; }
    const VSFlexColumn& column(int c) const { return m_columns[size_t(c)]; }
    const QString& text(int r, int c) const;
    // Makes the texts of a row appended from a source that makes them when first read.
    void ensureTexts(int r) const
    {
        if (m_rows[size_t(r)].lazy)
            makeTexts(r);
    }
    void setText(int r, int c, const QString& s);
    // Moves column `from` to `to` (texts, formats and column settings) in one model reset.
    void moveColumn(int from, int to);
    // Puts rows [first, first + order.size()) in the given order of their old offsets.
    void permuteRows(int first, const std::vector<int>& order);
    void cellsChanged(int r1, int c1, int r2, int c2);
    void headingChanged();
    void resetAll();

    // One listener is told of every change to the cells' texts: a cell written (its row and
    // column), or -1, -1 for a change that adds, drops or moves rows or columns or clears a
    // range. A view that keeps its own copy of some cells takes again only what changed.
    using TextListener = std::function<void(int row, int col)>;
    void setTextListener(TextListener listener) { m_textListener = std::move(listener); }
    void textsChanged(int row = -1, int col = -1) const
    {
        if (m_textListener)
            m_textListener(row, col);
    }

    // The text the grid shows for a cell: the column's format applied.
    QString displayText(int r, int c) const;
    // The text the screen draws: the display text as the column's own showing makes it
    // (grouped amounts). Exports and copies keep displayText, the editor the stored text.
    QString screenText(int r, int c) const;
    // A body cell of the column shows its stored text as it stands, less the control characters
    // never drawn: the column has no format, no date or check box and no shown text.
    bool showsAsStored(int c) const;
    // The font of a cell with formatting of its own; invalid for the grid's font.
    QVariant cellFont(const VSFlexCellFormat* f) const;

private:
    void makeTexts(int r) const;

    VSFlexGrid* m_grid;
    std::vector<VSFlexRow> m_rows;
    std::vector<VSFlexColumn> m_columns;
    int m_cols = 0;
    int m_fixedRows = 0;
    int m_pending = 0;
    TextListener m_textListener;
};
