#pragma once
#include "ui/VSFlexDataSource.h"
#include "ui/VSFlexGridConstants.h"
#include "ui/modTwips.h"
#include <QColor>
#include <QFontMetrics>
#include <QPointer>
#include <QHash>
#include <QSet>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

class VSFlexGridModel;
class VSFlexGridDelegate;
class VSFlexFrozenView;

// The program's grid: rows and columns of texts with fixed (heading) rows and columns,
// per-cell formatting, sorting, finding, subtotals, merging and in-cell editing.
// Rows and columns are numbered as the window code numbers them: row 0 is the first
// fixed row, the scrollable rows follow. Widths and heights are in twips (modTwips: the application font's to a pixel).
// Events are signals; those that can be cancelled pass the key or a cancel flag by
// reference (connect them directly). Key codes are Qt::Key values, Shift the
// ShiftSettings bits.
class VSFlexGrid : public QTableView
{
    Q_OBJECT
public:
    explicit VSFlexGrid(QWidget* parent = nullptr);
    ~VSFlexGrid() override;

    // While one lives, the grids below `window` (a window loading: its widths set column by
    // column, its lines filled, its layout settled) put off sharing their spare width; each
    // one asked shares it once, as the hold ends. Grids made meanwhile are not held.
    class SpareFitsHeld
    {
    public:
        explicit SpareFitsHeld(QWidget& window);
        ~SpareFitsHeld();
        SpareFitsHeld(const SpareFitsHeld&) = delete;
        SpareFitsHeld& operator=(const SpareFitsHeld&) = delete;

    private:
        std::vector<QPointer<VSFlexGrid>> m_grids;
    };

    static constexpr modTwips::Unit TwipsPerPixel{};

    // Layout
    int Rows() const;
    void setRows(int n);
    int Cols() const;
    void setCols(int n);
    int FixedRows() const;
    void setFixedRows(int n);
    int FixedCols() const;
    void setFixedCols(int n);
    int FrozenCols() const;
    void setFrozenCols(int n);

    // Cursor and scrolling
    int Row() const;
    void setRow(int r);
    int Col() const;
    void setCol(int c);
    int RowSel() const;
    void setRowSel(int r);
    int ColSel() const;
    void setColSel(int c);
    int TopRow() const;
    void setTopRow(int r);
    int BottomRow() const;
    int LeftCol() const;
    void setLeftCol(int c);
    void Select(int row, int col, int rowSel = -1, int colSel = -1);
    void ShowCell(int row, int col);
    int MouseRow() const;
    int MouseCol() const;

    // Cells
    QString TextMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString& text);
    QString Text() const;
    void setText(const QString& text);
    QVariant RowData(int row) const;
    void setRowData(int row, const QVariant& v);
    // Reads the property of the first cell of the range; a range of -1 is the current selection.
    QVariant Cell(int setting, int row1 = -1, int col1 = -1, int row2 = -1, int col2 = -1) const;
    void setCell(int setting, int row1, int col1, int row2, int col2, const QVariant& value);
    void setCell(int setting, const QVariant& value);
    void Clear(int where = flexClearEverywhere, int what = flexClearEverything);
    void AddItem(const QString& item, int index = -1);
    // The same with the row's texts one per column, as they are: nothing is cut at '|'
    // (a text may hold one) and nothing is copied. Missing columns stay empty, extra ones
    // are dropped.
    void AddItem(std::vector<QString>&& cells, int index = -1);
    // Room for `rows` rows in all, for a caller about to add many.
    void ReserveRows(int rows);
    void RemoveItem(int index);

    // Column and row settings
    int ColWidth(int col) const;
    void setColWidth(int col, int twips);
    // The columns that take the grid's spare width (a line grid's name columns): while the
    // shown columns leave part of the grid empty, these share it out, each over the width it
    // was given; where the grid is too narrow for the widths given, the other columns give up
    // what their headings and texts do not need. With none (the default) the columns keep
    // their widths.
    void setSpareWidthCols(const QList<int>& cols);
    // The width a column's texts need (its cells, not its headings), in pixels.
    int NeededColWidth(int col) const { return neededWidthPx(col, false); }
    // The same of several columns, in their order, read in one pass over the rows.
    std::vector<int> NeededColWidths(const std::vector<int>& cols) const;
    // The width (twips) the column was given by the program, a stored layout or the user's
    // drag, without the spare width the grid shares out to it: the width to store.
    int ColWidthAsGiven(int col) const;
    // A column dragged in the heading stops at the narrowest that still shows its heading whole
    // (room for two figures under a column with no heading), or at its own width when the
    // program made it narrower: a drag never leaves a column of nothing, which nothing told how
    // to bring back. A width the user gave, read back from where it is kept (twips): one
    // narrower than a drag leaves now (kept by an earlier build, that let a drag leave a column
    // of nothing) is read as the narrowest a drag leaves, so that the column shows again.
    void setStoredColWidth(int col, int twips);
    int RowHeight(int row) const;
    void setRowHeight(int row, int twips);
    // A row holding a name (a text with a blank) wider than its cell even in the smallest face
    // read is given the height of two lines, where the cell draws the name on two
    // (VSFlexGridDelegate). Switched on, the rows made so far are given it, and from then on
    // every row a long register makes later, as it comes into view or is read. Off (the
    // default), the rows keep the heights they are given.
    void setCutNamesOnTwoLines(bool on);
    // The height of a row whose name goes on two lines in the grid's face: the two lines as
    // the style draws them (VSFlexGridDelegate::TwoLinesHeight) and the grid's line.
    int TwoLinesRowHeight() const;
    int ColPos(int col) const;
    int RowPos(int row) const;
    int ColAlignment(int col) const;
    void setColAlignment(int col, int alignment);
    int FixedAlignment(int col) const;
    void setFixedAlignment(int col, int alignment);
    bool ColHidden(int col) const;
    void setColHidden(int col, bool hidden);
    bool RowHidden(int row) const;
    void setRowHidden(int row, bool hidden);
    int ColDataType(int col) const;
    void setColDataType(int col, int type);
    QString ColFormat(int col) const;
    void setColFormat(int col, const QString& format);
    // The screen shows the column's body cells through `shown` (an amount column grouped),
    // while TextMatrix, totals, exports and the cell editor keep the stored text; an empty
    // function shows them as stored again.
    using ShownText = std::function<QString(const QString&)>;
    void setColShownText(int col, ShownText shown);
    // The same where what a cell shows depends on the other cells of its row (a sundry's
    // amount shown with the sign of what it does to the bill): `shown` is given the row too,
    // and a change to any cell of a row repaints the whole row.
    using ShownCell = std::function<QString(int row, const QString&)>;
    void setColShownCell(int col, ShownCell shown);
    bool ColHasShownText(int col) const;
    // The heading the screen shows over the column in place of its first fixed row's text
    // (a long one broken in two lines to fit); TextMatrix, prints and exports keep the heading
    // as written. An empty text, or writing the heading again, shows it as written.
    void setColShownHeading(int col, const QString& heading);
    // The text a cell shows on screen: its format and its column's shown text applied; in the
    // first fixed row, the column's shown heading.
    QString ScreenText(int row, int col) const;
    // How the grid draws a body cell: its text, its font (a text too wide for its cell is
    // drawn smaller) and its rectangle on the viewport; its row fitted to its names first, as
    // it is before it is drawn (setCutNamesOnTwoLines).
    QStyleOptionViewItem CellLook(int row, int col) const;
    int ColSort(int col) const;
    void setColSort(int col, int order);
    void AutoSize(int col1, int col2 = -1, bool equal = false, int extraSpaceTwips = 0);
    bool ExtendLastCol() const;
    void setExtendLastCol(bool on);

    // Selection
    int SelectionMode() const;
    void setSelectionMode(int mode);
    bool IsSelected(int row) const;
    void setIsSelected(int row, bool selected);
    int SelectedRows() const;
    int SelectedRow(int index) const;

    // Finding and sorting
    int FindRow(const QVariant& item, int startRow = -1, int col = -1, bool caseSensitive = true,
                bool fullMatch = true) const;
    // Sorts rows Row..RowSel (all scrollable rows when they are equal) by columns Col..ColSel.
    void setSort(int order);
    void Sort(int order, int col1, int col2 = -1, int row1 = -1, int row2 = -1);
    int ExplorerBar() const;
    void setExplorerBar(int setting);
    // A sort its owner made itself on a heading click (or a key): the heading shows its
    // direction (with flexExSortShow) and the next click on that column proposes the reverse.
    void ShowSortDirection(int col, int order);

    // Totals, outline and merging
    void Subtotal(int function, int groupOn = -1, int totalOn = -1, const QString& format = QString(),
                  const QColor& backColor = QColor(), const QColor& foreColor = QColor(), bool fontBold = false,
                  const QString& caption = QString());
    bool IsSubtotal(int row) const;
    void setIsSubtotal(int row, bool on);
    int RowOutlineLevel(int row) const;
    void setRowOutlineLevel(int row, int level);
    int SubtotalPosition() const;
    void setSubtotalPosition(int pos);
    void Outline(int level);
    int MergeCells() const;
    void setMergeCells(int setting);

    // ---- outline tree: subtotal rows are its nodes (VSFlexGridOutline) ----
    // OutlineBarSettings: whether the tree is drawn in OutlineCol, whose nodes a click on
    // their button collapses and expands.
    int OutlineBar() const { return m_outlineBar; }
    void setOutlineBar(int setting);
    int OutlineCol() const { return m_outlineCol; }
    void setOutlineCol(int col);
    // CollapsedSettings of a node; flexOutlineExpanded for any other row.
    int IsCollapsed(int row) const;
    void setIsCollapsed(int row, int state);
    // The number of nodes that hold the row.
    int OutlineDepth(int row) const;
    // ---- end of the outline tree ----

    // Moves column `col` to `position`; the columns between shift over by one.
    void setColPosition(int col, int position);
    bool MergeCol(int col) const;
    void setMergeCol(int col, bool on);
    // Rows chosen for merging show equal neighbouring texts as one cell across the row;
    // where the merged columns below hold the same block, it also spans down.
    bool MergeRow(int row) const;
    void setMergeRow(int row, bool on);
    // The block of cells merged with (row, col) as shown.
    void GetMergedRange(int row, int col, int& row1, int& col1, int& row2, int& col2) const;
    // One cell of the heading as drawn: fixed rows row1 to row2 over columns col1 to col2.
    struct HeadingCell
    {
        int row1, col1, row2, col2;
        QString text;
    };
    // The heading's cells as the grid draws them, row by row from the left, equal neighbours
    // merged as the merge settings ask; cells of hidden columns are left out.
    std::vector<HeadingCell> HeadingCells() const;

    // Editing
    int Editable() const;
    void setEditable(int setting);
    QString EditText() const;
    void setEditText(const QString& text);
    void EditCell();
    bool isEditing() const;

    // Data and files
    void setDataSource(const VSFlexDataSource* source);
    // Appends the source's records as rows below the present ones, keeping the columns and
    // headings: field f fills column FixedCols() + f (fields beyond the last column are left
    // out).
    void AddDataSource(const VSFlexDataSource& source);
    // The same, the texts of each row made from the source when the row is first read (shown,
    // sorted, searched, exported); the grid keeps the source as long as such a row is left.
    void AddDataSource(std::shared_ptr<const VSFlexDataSource> source);
    // Writes the cells as an .xlsx workbook; throws dvError when the file cannot be written.
    void SaveGrid(const QString& fileName, int saveWhat = flexFileExcel) const;

    bool Redraw() const;
    void setRedraw(bool on);
    int AllowUserResizing() const;
    void setAllowUserResizing(int setting);
    QColor BackColorFixed() const;
    void setBackColorFixed(const QColor& c);
    QColor BackColorSel() const;
    void setBackColorSel(const QColor& c);
    // The background of every second data row (the second, fourth ... under the headings) that
    // has no colour of its own; invalid (the default) paints them as the others.
    QColor BackColorAlternate() const;
    void setBackColorAlternate(const QColor& c);
    QColor ForeColorSel() const;
    void setForeColorSel(const QColor& c);
    int FocusRect() const;
    void setFocusRect(int setting);
    int HighLight() const;
    void setHighLight(int setting);

    VSFlexGridModel* gridModel() const { return m_model; }

signals:
    // A row fitted to its names (setCutNamesOnTwoLines: when switched on, or when a long
    // register makes the row later) holds a text its column cuts even in the smallest face
    // read, on two lines for a name (VSFlexRow::cut): the owner may fit its columns again. Told
    // once for each row found cut, after the rows being fitted are all fitted.
    void TextsWantRoom();
    void Click();
    void DblClick();
    void KeyDown(int& keyCode, int shift);
    void KeyPress(int& keyAscii);
    void KeyUp(int& keyCode, int shift);
    void MouseDown(int button, int shift, int xTwips, int yTwips);
    void BeforeMouseDown(int button, int shift, int xTwips, int yTwips, bool& cancel);
    void RowColChange();
    void BeforeRowColChange(int oldRow, int oldCol, int newRow, int newCol, bool& cancel);
    void AfterRowColChange(int oldRow, int oldCol, int newRow, int newCol);
    void SelChange();
    void BeforeScroll(int oldTopRow, int oldLeftCol, int newTopRow, int newLeftCol, bool& cancel);
    void AfterScroll(int oldTopRow, int oldLeftCol, int newTopRow, int newLeftCol);
    void BeforeSort(int col, int& order);
    void AfterSort(int col, int& order);
    void AfterUserResize(int row, int col);
    // The grid shared its width out to its columns anew (see setSpareWidthCols): what stands
    // under or over a column follows it.
    void ColWidthsShared();
    void GotFocus();
    void LostFocus();
    void BeforeEdit(int row, int col, bool& cancel);
    void StartEdit(int row, int col, bool& cancel);
    void AfterEdit(int row, int col);
    void ValidateEdit(int row, int col, bool& cancel);
    void KeyDownEdit(int row, int col, int& keyCode, int shift);
    void KeyPressEdit(int row, int col, int& keyAscii);
    void ChangeEdit();
    // A node was collapsed or expanded by the user.
    void AfterCollapse(int row, int state);

public:
    // A cell of a hidden column (the key a list keeps beside what it shows) is shown by its row.
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    // Its place is its row's, in a column shown: what the keys choose there is drawn chosen.
    QRect visualRect(const QModelIndex& index) const override;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    // The keys move from a cell of a hidden column as from any other: the row moves, the column
    // stays.
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;
    void updateGeometries() override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void resizeEvent(QResizeEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class VSFlexGridModel;
    friend class VSFlexGridDelegate;
    friend class VSFlexGridSorter;
    friend class VSFlexGridTotals;
    friend class VSFlexGridXlsx;
    friend class VSFlexFrozenView;
    friend class VSFlexGridMerge;
    friend class VSFlexGridCells;

    bool validCell(int row, int col) const;
    void checkCell(int row, int col, const char* member) const;
    void normaliseRange(int& r1, int& c1, int& r2, int& c2) const;
    QModelIndex indexOf(int row, int col) const;
    void moveCursor(int row, int col, bool scroll);
    // A column the view shows (the leftmost in sight), or -1 when every column is hidden.
    int shownColumn() const;
    void syncView();
    void updateFrozen();
    bool frozenPress(const QModelIndex& index, QMouseEvent* e, const QPoint& gridPos);
    void flush();
    void syncRowStates();
    // The row's height in twips, without announcing pending rows; the view's row follows once
    // it has one (at once, or after a paint under way).
    void giveRowHeight(int row, int twips);
    // What fitting rows to their names measures with: the smallest face, the height of two
    // lines, and each column's room (-1: hidden or too narrow to look at) and whether it shows
    // its texts as stored; `count` tells rooms apart (VSFlexRow::namesFitted).
    struct NameRoom
    {
        QFontMetrics floor;
        int twoLines;
        int widestCharacter;
        std::vector<int> rooms;
        std::vector<bool> asStored;
        QFont font;
        int count = 0;
    };
    // The room as the grid stands, taken anew only when its font or a column's room changed.
    const NameRoom& nameRoom();
    // Fits the rows first..last (grid rows) not yet fitted to the room as it stands, their texts
    // made first; whether a row grew. Only rows about to be drawn are fitted: measuring every
    // row of a long register as it opens cost more than reading it.
    bool fitRowsToNames(int first, int last);
    // Gives the row the height of two lines where a name needs them; whether a text of the row
    // is cut even so (a row first found cut asks for room: TextsWantRoom).
    bool fitRowToNames(int row, const NameRoom& room);
    void askForRoom();
    void syncColumnStates();
    void refreshSpans();
    void scheduleSpans();
    void applySelectionMode();
    void onHeaderClicked(int section);
    void onSectionResized(int section, int oldSize, int newSize, Qt::Orientation o);
    // The spare width of the grid shared out to its spare-width columns (see setSpareWidthCols).
    void fitSpareWidth();
    void fitSpareWidthNowOrWhenShown();
    int givenWidthPx(int col) const;
    // What the column's headings and texts need, a figure column room for a figure of lakhs;
    // without the headings, what its texts alone need.
    int neededWidthPx(int col, bool headings = true) const;
    // The narrowest (pixels) a drag makes the column: its heading shown whole.
    int leastUserWidthPx(int col) const;
    // What the columns' texts need (their cells, not their headings), without the margin.
    std::vector<int> textWidthsPx(const std::vector<int>& cols) const;
    void scheduleSpareFit();
    int shiftState(Qt::KeyboardModifiers m) const;
    int visibleTopRow() const;
    int visibleLeftCol() const;
    // The width of the fixed and frozen columns held in view at the left (0 when none is held).
    int heldWidth() const;
    // The sideways scroll nearest `value` (onwards or back) at which a scrolled column starts
    // where the held ones end, so that none is ever drawn under them; `value` itself when no
    // column is held.
    int heldScrollStop(int value, bool onwards) const;
    void applyOutline();
    bool outlinePress(const QModelIndex& index, const QPoint& pos);

    VSFlexGridModel* m_model = nullptr;
    VSFlexGridDelegate* m_delegate = nullptr;
    VSFlexFrozenView* m_frozen = nullptr;
    int m_row = -1;
    int m_col = 0;
    int m_rowSel = -1;
    int m_colSel = 0;
    int m_fixedCols = 0;
    int m_frozenCols = 0;
    int m_editable = flexEDNone;
    int m_selectionMode = flexSelectionFree;
    int m_explorerBar = flexExNone;
    int m_mergeCells = flexMergeNever;
    int m_subtotalPosition = flexSTBelow;
    int m_allowUserResizing = flexResizeNone;
    int m_focusRect = flexFocusLight;
    int m_highLight = flexHighlightAlways;
    int m_headerSortCol = -1;
    int m_headerSortOrder = flexSortNone;
    int m_mouseRow = -1;
    int m_mouseCol = -1;
    int m_userResized = -1;
    // The narrowest each column dragged in the heading may become, from the press on (pixels).
    QHash<int, int> m_dragFloors;
    QList<int> m_spareCols;
    bool m_spareFitPending = false;
    // Held by SpareFitsHeld (how many holds), and asked to share meanwhile.
    int m_spareFitsHeld = 0;
    bool m_spareFitAsked = false;
    // The columns the user gave a width by dragging: they keep it where the grid is short.
    QSet<int> m_userSizedCols;
    int m_lastTop = -1;
    int m_lastLeft = -1;
    bool m_redraw = true;
    bool m_extendLastCol = false;
    bool m_inCursorMove = false;
    bool m_inScrollRestore = false;
    bool m_inHeldStop = false;
    bool m_takingRange = false;
    bool m_programmaticResize = false;
    bool m_spansDirty = false;
    bool m_hasFocus = false;
    bool m_headerPressed = false;
    bool m_dying = false;
    bool m_namesOnTwoLines = false;
    std::unique_ptr<NameRoom> m_nameRoom;
    int m_nameRooms = 0;
    bool m_painting = false;
    bool m_rowStatesPending = false;
    bool m_roomAsked = false;
    int m_outlineBar = flexOutlineBarNone;
    int m_outlineCol = 0;
    mutable std::vector<short> m_outlineDepth;
    mutable bool m_outlineDirty = true;
    QColor m_backColorFixed;
    QColor m_backColorSel;
    QColor m_backColorAlternate;
    QColor m_foreColorSel;
};
