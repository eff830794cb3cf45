#pragma once
#include <QDialog>
#include <QHash>
#include <QPoint>
#include <QString>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "clsInvoiceCalculation.h"
#include "clsTransInvoiceDetail.h"
#include "clsTransInvoiceMaster.h"
#include "clsTransInvoiceSundry.h"
#include "clsVoucherOpener.h"

class QLabel;
class QMenu;
class QPushButton;
class QVBoxLayout;
class SmartComboList;
class SmartStatusBar;
class SmartTextBox;
class VSFlexGrid;
class clsConfigFeatureInvoice;
class clsConfigGridSetting;
class dbRecordset;

// The frame of the inventory entry windows (the invoice, production and carrier windows): a
// voucher header with an item grid, a bill sundry grid, pop-up
// grids, total labels and cell editors laid over the grids, saved as one voucher through the
// header, line and sundry records.
//
// The frame keeps what every such window has:
//  - the opener's properties: FormType, InvoiceCode (a stored voucher), SubForm (opened over
//    another window), SecondCopy (the stored voucher as the template of a new one), and
//    whether closing asks "Do You Want Quit Now ???";
//  - the three records of the voucher and their operation mode (a kind may hand over header and
//    sundry records of its own, kinds of the invoice's, and save its lines by a line record of
//    its own through SaveLines);
//  - the calculation of the lines, sundries and bill total, shown in the item and sundry
//    grids and the total labels (clsInvoiceCalculation over clsInvoiceCalculator);
//  - the controls by their arrays (header pick and text fields, cell editors, labels,
//    buttons) and the grids, which the kind builds in its constructor;
//  - the back colour per voucher type with its pop-up menu;
//  - the closing: Esc never closes at once (the common keys close on a second Esc at the
//    same control), the quit question, F12 saves;
//  - the item grid's widths per type (Apply), the total labels under their columns, and the
//    last-vouchers list;
//  - the bill sundry grid's keys and its name and number editors;
//  - the shade and size list of an item line (the kind's columns in EntryColumns);
//  - the type switch (the type keys' rights, the busy text and error report);
//  - the save and delete chain: header, lines and sundries, with the kind's side records, in
//    one transaction.
//
// A kind builds its controls: its item grid (MakeGrid), then BuildSundryGrid and
// BuildPopupGrids, BuildTotalStrip for the totals; sets m_kindTexts; then calls
// BindCalculation (with its EntryColumns), AddBackColorMenu, JoinSaveChain, JoinSundryGrid,
// JoinShadeList, JoinLastVouchers and JoinCellEditors. Its layout calls LayoutPopupGrids,
// LayoutSundryGrid and TotalsFollowColumns; its opening (LoadWindow, run by Form_Load at the
// first showing) sets up the type and calls LoadOpenedVoucher. It
// supplies its checks and the records' fields (SaveAccepted, ValidateHeader,
// ControlsToHeader, GridRowToLine, GridRowToSundry), its side records (SaveSideRecords,
// DeleteSideRecords), FinishSave, the cell editors' commits (CommitPick, CommitNumber,
// SetEditCell, and CellEditorList for a list it loads late), the pop-up lists' line
// (SubGridLine), the quantity from a size and shade (ApplyQuantityFormula), the heading of a
// loaded voucher (ShowLoadedHeading), SwitchType and ShownSeriesCode, and may extend
// SetRecordsOperationMode for records of its own.
//
// The frame does not stand on frmRecordWindow: that base edits one record through a table
// of bound fields laid out in a field grid, saves it by the record's save with side records,
// and routes the keys of its fields itself. An entry voucher is a header and two row
// collections written by the voucher chain from grids, laid out in its own way, with its
// keys routed through the window's key handler; of frmRecordWindow only the quit question
// and F12 would be used.
class frmTransEntryWindow : public QDialog, public clsVoucherOpener
{
    Q_OBJECT
    Q_PROPERTY(int FormType READ FormType WRITE setFormType)
    Q_PROPERTY(int InvoiceCode READ InvoiceCode WRITE setInvoiceCode)
    Q_PROPERTY(bool SubForm READ SubForm WRITE setSubForm)
    Q_PROPERTY(bool SecondCopy READ SecondCopy WRITE setSecondCopy)
public:
    // Where the kind keeps what the frame works on: the item grid's column of each figure the
    // calculation takes and of the other line cells the frame reads or writes, the cell
    // editors' indexes and the header's party field. -1 where the kind has none.
    struct EntryColumns
    {
        clsInvoiceCalculation::ItemColumns figures;
        int shade, unit, itemCode, sizeCode, shadeCode;
        // The pick editors of the size and the shade.
        int sizeEditor, shadeEditor;
        // The header pick field of the party (column 1 of its list: the account code).
        int partyField;
        // The item group, the name of the item's main unit and the group's code.
        int group = -1, itemUnitName = -1, groupCode = -1;
        // The line's own texts typed in the grid (bar code, narration, the last such column), the
        // free quantity and the stock column.
        int barCode = -1, narration = -1, lastText = -1, freeQty = -1, closingStock = -1;
        // The unit's code.
        int unitCode = -1;
        // The invoice window's.
        static EntryColumns Invoice();
    };

    ~frmTransEntryWindow() override;

    // ---- the opener's properties (clsVoucherOpener) ----
    // Whether closing asks "Do You Want Quit Now ???" first.
    bool ConfirmQuit() const { return m_confirmQuit; }
    void setConfirmQuit(bool value) { m_confirmQuit = value; }

    // ---- the opening ----
    // Once, at the first showing: the busy text, the back colour and the common keys, then
    // the kind's set-up (LoadWindow); an error in it is reported.
    void Form_Load();

    // ---- the voucher ----
    // Save (button, F12): the kind's checks, then the header with its lines and sundries and
    // the kind's side records in one transaction; then the kind finishes. True when stored.
    bool SaveCommand();
    // Delete of the voucher shown (modify mode), after the password and the question: the
    // header with its lines and sundries and the kind's side records in one transaction.
    bool DeleteCommand();
    // 1 add, 2 modify, on the header, line and sundry records (and the kind's own).
    virtual void SetRecordsOperationMode(int mode);
    clsTransInvoiceMaster& objTransInvoiceMaster() { return m_master; }
    clsTransInvoiceDetail& objTransInvoiceDetail() { return m_detail; }
    clsTransInvoiceSundry& objTransInvoiceSundry() { return m_sundry; }

    // The balance of the header's party field's account under the header ("Current Balance =
    // 12,34,567.50 Dr."), as on the voucher date or the company's last voucher date.
    void ShowCurrentBalance();

    // ---- the calculation ----
    // The invoice settings the window keeps for itself (loaded by the set-up per type).
    std::shared_ptr<clsConfigFeatureInvoice> InvoiceSettings() const { return m_invoiceSettings; }
    clsInvoiceCalculation& Calculation() const { return *m_calculation; }
    // The line after a cell changed (-1: none); false when the line was refused (told).
    bool DoItemCalculate(int Row, int Col);
    // A kind whose lines are entered, not worked out, may still take a line's amount from the
    // cell that changed (run first by DoItemCalculate).
    virtual void UpdateLineAmount(int /*Row*/, int /*Col*/) {}
    // Column totals, sundries and bill total.
    virtual bool DoAmountCalculation();
    // The amounts the header posts, from totals recomputed first.
    bool SetInvoiceAmounts(clsTransInvoiceMaster& header);

    // ---- the type switch ----
    // Turns the open window into an entry window of another voucher type, keeping its lines,
    // sundries and the loaded voucher (which is saved under its own code as the new type).
    void ReSetVoucher(int VchType);
    // The type keys: a switch to the type (when it is another), after the user's rights and,
    // when lines are entered, the user's Yes; a type the user `chosen` from the type chooser
    // is not asked about again.
    bool SwitchTo(int voucherType, bool chosen = false);
    // Whether an item line is entered (its item named).
    virtual bool LinesEntered() const;

    // ---- the back colour ----
    // Paints the window in the colour and keeps it for every window of its type (black, 0,
    // changes nothing).
    void SetBackColorForType(quint32 colour);

    // ---- the controls ----
    VSFlexGrid& ItemGrid() const { return *vsfItemDetail; }
    VSFlexGrid& SundryGrid() const { return *vsfSundryDetail; }
    VSFlexGrid& ShadeGrid() const { return *vsfShadeDetail; }
    VSFlexGrid& EmployeeGrid() const { return *vsfEmployee; }
    VSFlexGrid& DisplayGrid() const { return *vsfDisplay; }
    // Header pick fields and their lists, header text fields, labels (null for an index the
    // window does not have).
    SmartTextBox* Combo(int index) const { return txtSmartCombo.value(index); }
    SmartComboList* ComboList(int index) const { return vsfSmartCombo.value(index); }
    SmartTextBox* Text(int index) const { return txtSmartText.value(index); }
    QLabel* Label(int index) const { return lblLabel.value(index); }
    // Cell editors: pick editors and the numeric editors.
    SmartTextBox* CellEditor(int index) const { return txtSmartCombo1.value(index); }
    SmartTextBox* NumberEditor(int index) const { return txtSmartText1.value(index); }
    QLabel* BillAmountLabel() const { return lblBillAmount; }
    QLabel* LastBillLabel() const { return lblLastBill; }
    QLabel* CancelledLabel() const { return lblCancelled; }
    QPushButton* Button(int index) const { return cmdSmartButton.value(index); }
    SmartStatusBar* StatusBar() const { return SmartStatusBar1; }
    QLabel* KeyHelp() const { return lblText; }
    QLabel* SpecialKey(int index) const { return index == 1 ? lblSpecialKey1 : lblSpecialKey2; }
    QMenu* PopupMenu() const { return mnuPopup; }

    // ---- the item grid's widths and the total labels ----
    // Apply: the item grid's present column widths become the type's (a row per column); the
    // Apply button (2) hides.
    void ApplyCommand();
    // Puts each total label under the right edge of its column. The frame calls it after a
    // scroll or a column resize of a grid with totals and when their strip is laid out anew; a
    // kind calls it after changing widths or hiding columns itself.
    void AlignTotalLabels();

    // ---- the bill sundry grid ----
    // Keys as the grid gives them (Qt::Key values; Shift: 1 Shift, 2 Ctrl, 4 Alt).
    void vsfSundryDetail_KeyDown(int& KeyCode, int Shift);
    void vsfSundryDetail_KeyPress(int& KeyAscii);
    void vsfSundryDetail_Click();
    // Opens the bill sundry editor over the current name cell (no gaps between sundries).
    bool OpenSundryNameEditor();
    // Why a sundry line's rate or amount cell takes no typed figure (its master allows no
    // change while invoicing, or its kind works that cell out); empty when it takes one.
    static QString SundryCellClosed(const VSFlexGrid& g, int row, int column);
    // Opens the rate or amount editor over the current cell with the typed character.
    void OpenSundryNumberEditor(const QString& first);
    // A number editor shown over its cell takes the cursor with the key that opened it typed:
    // the text the field had is the cell's, which Esc gives back, and the keys go on after it.
    static void EnterNumberEditor(SmartTextBox& editor, const QString& cellText, const QString& first);

    // ---- the cell editors' commit ----
    // A pick editor or a number editor gives its value to its cell (on leaving it, or when
    // the grid under it is clicked), through the kind's CommitPick or CommitNumber; a commit
    // moves the focus without starting another one, and an error in it is reported.
    void txtSmartCombo1_LostFocus(int Index);
    void txtSmartText1_LostFocus(int Index);
    // The list of a pick editor (the kind may load it on first use).
    virtual SmartComboList* CellEditorList(int index);
    // Focus rules of the cell editors (over clsFocusRules): whether one of them is the active
    // control (a grid under an open editor does not scroll); a click on a grid commits the
    // active editor and gives the grid the focus (true when there was one).
    bool CellEditorActive() const;
    bool CommitActiveEditor(VSFlexGrid& grid);
    // The cell editors left open over a voucher just stored close with nothing committed, the
    // focus on the grid under the open one: the focus sent to the next voucher's first field
    // would commit them into the cleared lines and move the keys on from there.
    void DropOpenCellEditors();
    // The figure typed into a number editor of the lines that has the keys as the save begins
    // is the voucher's as the screen shows it: committed into its cell before the save reads
    // the lines (F12 typed straight after a price saved the line without it, and the
    // bill-by-bill box opened on the total without it).
    void CommitFocusedNumberEditor();
    // The grid an open cell editor lies over (the window when none).
    QWidget* GridUnder(const QWidget& editor);

    // ---- the item grid's keys (every item grid of the kinds) ----
    // Keys of an item grid as the grid gives them (Qt::Key values; 40 from a commit is Down;
    // Shift: 1 Shift, 2 Ctrl, 4 Alt): the walk between cells and lines without gaps, the pick
    // and number editors opened on their cells, Delete and Alt+E on lines, Ctrl/Alt+L the
    // item's ledger, Esc closing. KeyCode becomes 0 when the key was taken.
    void ItemGridKeyDown(VSFlexGrid& grid, int& KeyCode, int Shift);
    // A character typed on a cell: a pick column opens its list with it, a number column the
    // number editor (0) with it.
    void ItemGridKeyPress(VSFlexGrid& grid, int& KeyAscii);
    // A line of the grid holds an item (a group); row 0, the titles, counts as used.
    bool LineHasItem(const VSFlexGrid& grid, int row) const;
    bool LineHasGroup(const VSFlexGrid& grid, int row) const;
    // Whether every cell of a line from column 1 on is empty, hidden ones included.
    static bool IsEmptyItemRow(const VSFlexGrid& grid, int row);

    // ---- the shade and size list ----
    // The sizes (or the shades of the line's size) of the current line's item with their
    // stock under its cell; false when there are none (the item grid keeps the focus).
    bool OpenShadeList(bool sizes);
    // Enter takes the size or shade into the line, Esc leaves the list.
    void vsfShadeDetail_KeyDown(int& KeyCode, int Shift);
    // A letter or digit typed on it starts the search of the line's size or shade cell, whose
    // list offers every size or shade, not only those in stock.
    void vsfShadeDetail_KeyPress(int& KeyAscii);
    void vsfShadeDetail_LostFocus();

    // ---- the window's keys ----
    // The window's own keys (Qt::Key values), seen before the focused control (Shift: 1 Shift,
    // 2 Ctrl, 4 Alt): stepping through the stored vouchers (Ctrl+Home, Ctrl+End, Page Up and
    // Down outside grids and open lists, in modify mode), F12 save, Alt+D delete, Ctrl+D the
    // cancelled mark, Alt+P print, F2 the date, F11 the last vouchers, Alt+F5 the voucher
    // list, Alt+V a payment, Alt+B the bar codes, Ctrl+F the query; then the kind's keys.
    // KeyCode becomes 0 when the window took the key; any other key goes on to the control.
    void Form_KeyDown(int& KeyCode, int Shift);
    // Whether a key read by the window types something of its voucher (any key but Esc, the
    // calculator's and a modifier alone).
    static bool TypesForTheVoucher(int KeyCode);
    // Closes the window once the command that saved or deleted its voucher is over, without the
    // quit question.
    void CloseWhenDone();
    // The print steps of the voucher the header record holds: the built-in layout, or the
    // type's default designed format, or the format the user picks.
    void PrintSavedInvoice();

    // ---- the last vouchers ----
    // The type's last five vouchers (of the series shown) in a list over the item lines.
    void ShowLastVouchers();
    // Enter or a double click in the list opens the voucher for changing in a window of this
    // kind over this one; Esc leaves the list.
    void vsfDisplay_KeyDown(int& KeyCode, int Shift);

protected:
    explicit frmTransEntryWindow(QWidget* parent, const char* objectName);
    // A kind whose voucher is stored by header and sundry records of its own (kinds of the
    // invoice's) hands them to the frame, which keeps them for the window's life.
    frmTransEntryWindow(QWidget* parent, const char* objectName, std::unique_ptr<clsTransInvoiceMaster> master,
                        std::unique_ptr<clsTransInvoiceSundry> sundry);

    // The calculation over the item and sundry grids and the total labels; the kind calls it
    // once its grids and labels are built, with its item grid's columns. A kind whose voucher
    // types calculate otherwise than the invoice's gives Calculation() its options. A kind
    // whose bill is made by the lines of another grid than its item grid (of the same
    // columns) names that grid; one whose total labels are others than its lblLabel elements
    // gives them by the calculation's label numbers.
    void BindCalculation(const EntryColumns& columns = EntryColumns::Invoice(), VSFlexGrid* billLines = nullptr,
                         const QHash<int, QLabel*>* totalLabels = nullptr);
    const EntryColumns& Columns() const { return m_columns; }
    // The records' handlers let go, and the window's handlers of its own widgets' signals (the
    // kind's destructor calls it before its members go): the window hides as it is destroyed,
    // and the focus leaving its grid then must not reach a window whose kind is already gone.
    void ReleaseEvents();
    // The pop-up menu of the back colour (right click), for the type the window serves.
    void AddBackColorMenu();
    // Paints the window in the colour stored for its type.
    void ApplyBackColor();
    // The strip of total labels under a grid, one label per (grid column, label index), each
    // kept under the right edge of its column; the labels go into `into` (the item grid's into
    // lblLabel). Built before the grid's first showing.
    QWidget* BuildTotalStrip(VSFlexGrid& grid, const std::vector<std::pair<int, int>>& columnLabels,
                             QHash<int, QLabel*>& into);
    // The strip of total labels under the item grid, one label per (item grid column, label
    // index), each kept under its column.
    QWidget* BuildTotalStrip(const std::vector<std::pair<int, int>>& columnLabels);
    // The item grid's totalled columns with their labels, as the entry windows lay them out.
    static std::vector<std::pair<int, int>> ItemTotalLabels();
    // The foot of the window under its grids: the sundry grid with the net sundries and the
    // bill total, the bill amount, the last bill and the cancelled mark, the Save, Delete and
    // Apply buttons, the special keys, the key help and the status bar.
    void BuildFooter(QVBoxLayout& root);
    // A caption (lblLabel) and its header field: a pick field (txtSmartCombo with its list
    // vsfSmartCombo of listRows rows) when tag is null, else a text field (txtSmartText) typed
    // as its tag says. Placing them is the kind's.
    SmartTextBox* AddHeadField(QWidget* head, int index, const QString& caption, int widthTwips, int listRows,
                               const char* tag);
    // The item grid's column widths stored for the type, over the built-in ones.
    void LoadItemGridWidths();
    // A grid's column widths stored for the type under the sub-code, over the built-in ones (one
    // stored narrower than a drag leaves shows its column again).
    void LoadGridWidths(VSFlexGrid& grid, int subCode);
    // A grid's column widths stored for the type under the sub-code, one row per column.
    void SaveGridWidths(VSFlexGrid& grid, int subCode);
    // The item grid whose widths Apply stores (sub-code 1) and LoadItemGridWidths reads.
    virtual VSFlexGrid& WidthsGrid() { return *vsfItemDetail; }
    // The grids whose widths are stored for the type, each with its sub-code: a column the
    // user resizes in one stores its grid's widths at once, as Apply does.
    virtual std::vector<std::pair<VSFlexGrid*, int>> StoredWidthGrids() { return {{&WidthsGrid(), 1}}; }
    // ---- the grids ----
    // A grid with one title row.
    VSFlexGrid* MakeGrid(const char* name, int cols, int rows, int fixedCols);
    // A grid of lines typed into (item lines, raw material, bill sundries): it shows its
    // current cell only while it has the focus, so that of a window's grids only the one that
    // takes the keys shows one.
    VSFlexGrid* MakeLineGrid(const char* name, int cols, int rows);
    // A pop-up list grid as wide as its shown columns and as high as shownRows rows (two to
    // nine).
    static void SizePopup(VSFlexGrid& grid, int shownRows);
    // The bill sundry grid, and the pop-up lists (shades and sizes, salesmen, last vouchers,
    // hidden), with their captions; the kind makes its item grid first.
    void BuildSundryGrid();
    void BuildPopupGrids();
    // The cell editors floated over the grids: the pick editors (group, item, unit, shade,
    // size, bill sundry) with their lists, and the number editors.
    void BuildEditors();
    // The opening's layout of the frame's grids: colours (the item grid's too) and the
    // pop-ups' columns; the sundry grid's line numbers and hidden columns.
    void LayoutPopupGrids();
    void LayoutSundryGrid();
    // A further entry grid of the kind in the colour of the item and sundry grids.
    static void PaleEntryGrid(VSFlexGrid& grid);
    // The salesman grid filled from the rows of a salesman list from firstRow on (name, code,
    // name...), under the heading of inventory label 8, one row fixed; only the names shown.
    void FillEmployeeGrid(const SmartComboList& salesmen, int firstRow);
    // The total labels of these columns (under every grid with totals) show only while their
    // column does.
    void TotalsFollowColumns(std::initializer_list<int> columns);
    // The last-vouchers list's keys, double click and focus loss.
    void JoinLastVouchers();
    // The series whose last vouchers are listed (0: all).
    virtual long ShownSeriesCode() const { return 0; }

    // The sundry grid's keys, typing, click, scrolling and cell change.
    void JoinSundryGrid();
    // The row and column of the cell an editor was opened over.
    virtual int EditRow() const = 0;
    virtual int EditCol() const = 0;
    // A bill sundry's master settings into the row its name was picked in (the sundry record's
    // LoadBillSundryDetail), then the totals.
    void JoinSundryDefaults();
    // The sundry name editor's choice into its row, with its master's settings; the cursor goes
    // on to the rate, or to the amount of a sundry without one.
    void CommitSundryPick(SmartTextBox& editor, SmartComboList& list);
    // The rate or amount editor's value into its cell; the totals follow.
    void CommitSundryNumber(SmartTextBox& editor);
    // The sundry record's row into its grid row: a stored sundry, or (proposal) one of the
    // last voucher's offered for a new one, with its rate unit, no amount and a share of 100
    // where it has none.
    void SundryToGrid(bool proposal);
    // The line record's item, group, shade and size (names and codes) into row r of an item grid.
    void LineIdentityToRow(VSFlexGrid& g, int r);
    // The shade and size list's keys, click, heading mark and focus loss.
    void JoinShadeList();
    // A pop-up list over the item grid: its keys go to keyDown, a click is an Enter, its
    // current column shows in its heading, and leaving it runs lostFocus (name: for errors).
    void JoinPopupList(VSFlexGrid* grid, const QString& name, std::function<void(int&, int)> keyDown,
                       std::function<void()> lostFocus);
    // The item line a pop-up list over the item grid was opened for (the kind keeps it).
    virtual int& SubGridLine() = 0;
    // After a size or shade came into a line: its quantity from them, by the company's system
    // (1 size x shade, 2 plus the added quantity, 3 times it).
    virtual void ApplyQuantityFormula(int row);
    // Whether a size chosen for a line brings its price and MRP by size (the settings allowing):
    // on a new voucher, or on a line without a unit.
    virtual bool PriceBySizeWanted(const VSFlexGrid& grid, int row) const;
    // A size chosen goes on to the line's shade (chosen from the list or the first one).
    virtual bool SizeOpensShade() const { return true; }
    // The line's price and MRP in its size, then the line and the totals worked out.
    void LoadPriceBySize(VSFlexGrid& grid, int row);
    // A pop-up grid's current column shows in its heading.
    static void MarkHeadingColumn(VSFlexGrid& grid, int OldCol, int NewCol);
    // The cell an editor was opened over.
    virtual void SetEditCell(int row, int column) = 0;
    // The cell editors' focus loss starts their commit.
    void JoinCellEditors();
    // The kind's commit of a pick editor's chosen row into its cell; true when the editor
    // then closes as a pick editor does.
    virtual bool CommitPick(int Index, SmartTextBox& editor, SmartComboList& list) = 0;
    // The kind's commit of a number editor's value (already in its display form).
    virtual void CommitNumber(int Index, SmartTextBox& editor) = 0;
    // A commit is running (set for its life): the focus it moves does not start another one.
    bool m_commitRunning = false;
    // The window position of a cell's top-left corner (below the cell with below).
    static QPoint CellCorner(const VSFlexGrid& grid, QWidget* window, int row, int column, bool below);

    // ---- the item grid's walk (frmTransEntryWindowItemKeys.cpp) ----
    // The column a new line starts in (the group where items are chosen by group).
    int ItemStartColumn() const;
    // The first and last columns a line is entered in, and the shown columns around one.
    int FirstEntryColumn(const VSFlexGrid& grid) const;
    int LastEntryColumn(const VSFlexGrid& grid) const;
    static int NextShownColumn(const VSFlexGrid& grid, int column);
    static int PreviousShownColumn(const VSFlexGrid& grid, int column);
    // The focus to the next or previous control of the window.
    void LeaveItemGrid(bool next);
    // A line in the colours of its inventory code (-1 blue, -2 red, bold italic).
    void ShowLineMark(VSFlexGrid& grid, int row);
    // Enter: the pick columns open their lists, the others step on; true when the cursor
    // stays in the grid to be shown.
    bool EnterWalk(VSFlexGrid& grid);
    void DeleteItemLine(VSFlexGrid& grid);
    void RepeatLineAbove(VSFlexGrid& grid);
    // Space: the pick editor of the current column, where the line above lets it open.
    void ItemGridSpaceAction(VSFlexGrid& grid);
    void PlaceCellEditor(VSFlexGrid& grid, QWidget* editor, int row, int column);
    void OpenCellList(VSFlexGrid& grid, int index);
    // The item list of the line's group, narrowed to the account the kind filters items by.
    void ReloadItemListByGroup(VSFlexGrid& grid, int row);
    // A number column of the item grid, and the number editor's typed entry on it.
    bool IsItemNumberColumn(int column) const;
    // A column of the item grid whose value is picked from a list (group, item, size, shade,
    // unit): Space, F2 and Alt+Down open its list, a letter typed on it begins its search.
    bool IsItemPickColumn(int column) const;
    // A character that starts a name's search in a pick cell: a letter or a digit.
    static bool IsPickKey(int ascii);
    QString NumberEditorTag(int column) const;
    // The kind's part in the walk: a line moved from row `from` to `to` (-1: emptied; repeated:
    // a copy of the line above, a new line of its own), a
    // column passed by Enter, the question before a line is repeated, the account the item
    // list is narrowed to, the rows behind the item list, the item's ledger (Ctrl/Alt+L).
    virtual void ItemLineMoved(VSFlexGrid& /*grid*/, int /*from*/, int /*to*/, bool /*repeated*/) {}
    virtual void EnterPassedColumn(int /*column*/) {}
    virtual QString RepeatLineQuestion() const;
    virtual int ItemListAccount() const { return 0; }
    virtual std::shared_ptr<dbRecordset>& ItemListRows() { return m_itemListRows; }
    // The stock ledger of the current line's item, when the line has one.
    virtual void ItemLedgerKey(VSFlexGrid& grid);

    // ---- the line commits every item grid shares (frmTransEntryWindowLineCommit.cpp) ----
    // The item grid the line being entered is in, and the calculation of its lines.
    virtual VSFlexGrid& LineGrid() const { return *vsfItemDetail; }
    virtual clsInvoiceCalculation& LineCalculation() const { return *m_calculation; }
    // The group and unit pick editors' choices into their line; the cursor goes on to the next
    // shown column.
    void CommitGroup(SmartTextBox& editor, SmartComboList& list);
    void CommitUnit(SmartTextBox& editor, SmartComboList& list);
    // How many of `to` make one `from`: their conversion, or both units' conversions to the
    // item's unit; 0 when there is none.
    double UnitToUnitFactor(const QString& from, const QString& to, const QString& itemUnit);
    // The line's unit list offers only the units that convert to the line item's unit.
    void OfferConvertibleUnits(const VSFlexGrid& grid, int row, SmartComboList& list);
    // A unit chosen instead of the one the unit editor showed: with convert, the current line's
    // quantity and price (of the line grid) become the new unit's, the totals follow; false,
    // told why, when no conversion links the two or the quantity would show as nothing in the
    // new unit (the old unit chosen again). The factor is kept in factor while the change is
    // checked.
    bool ConvertLineUnit(SmartTextBox& editor, SmartComboList& list, const QString& from, const QString& to, bool convert,
                         double& factor);
    // The size and shade pick editors' choices into their line: the size's price and MRP, the
    // shade (the first one, or chosen from the list of the item's shades in that size), and the
    // quantity from them.
    void CommitSize(SmartTextBox& editor, SmartComboList& list);
    void CommitShade(SmartTextBox& editor, SmartComboList& list);
    // The number editor's value into its cell of the line in the column's form; the line is
    // calculated (a refused line keeps the cells it had), the cursor goes on and the totals
    // follow. The kind may take the cursor after a quantity or a price (true: taken).
    void CommitLineNumber(SmartTextBox& editor);
    // The item chosen in the item editor into line r of the grid: its code, its stock, the
    // line's mark where it has none, the cursor on the first shown column after the editor's
    // and the item's name. The column the cursor went on from (the editor's, past hidden ones).
    int TakeItemIntoLine(VSFlexGrid& grid, int r, const QString& code, const QString& name);
    // Whether the item chosen on line r brings its defaults (its unit, price, accounts and tax):
    // always on a new voucher; on a stored one for a line without a unit (a line added to it)
    // and for a line whose item was replaced.
    bool LineTakesItemDefaults(const VSFlexGrid& grid, int r, bool replaced) const;
    // The item's default quantity into line r of the grid, only where the line has no
    // quantity yet (one typed before the item stays).
    void PutItemDefaultQuantity(VSFlexGrid& grid, int r, double quantity);
    // The price an item brings to its line: none where prices come with the size.
    double ItemDefaultPrice(double price) const;
    // The item editor's choice read (the list in the item list's design): its code and name, the
    // editor showing the name also when the alias was picked. Unreadable: a list without the
    // columns or a row; Held: a master window is open over the editor (nothing goes into the
    // line yet); None: the " None" row, after which the cursor went on past the editor's cell of
    // the line grid and the editor closed.
    enum class ItemChoice { Unreadable, Held, None, Item };
    ItemChoice ReadItemChoice(SmartTextBox& editor, SmartComboList& list, QString& code, QString& name);
    virtual bool AfterQuantityCommitted(VSFlexGrid& /*grid*/, int /*row*/) { return false; }
    virtual bool AfterPriceCommitted(VSFlexGrid& /*grid*/, int /*row*/) { return false; }
    // The stock of an item by name up to the voucher date (with the setting) or the year's last
    // voucher.
    double ItemStock(const QString& itemName) const;
    // The same within one material centre, for the item's code.
    double ItemStockInCentre(qint32 itemCode, qint32 centreCode) const;
    // The material centre whose stock the lines' current stock and shade and size list show
    // (the one the voucher takes its goods from or brings them to); 0: the company's stock.
    virtual qint32 StockCentre() const { return 0; }
    // The date the stocks above are taken at ("dd/mm/yyyy"); empty when the voucher date is
    // no date.
    QString StockEndDate() const;
    // "Current Stock = " and the stock, grouped in thousands ("- " before a stock below 0).
    static QString CurrentStockCaption(double stock);
    // The same for the stock of a line's item, kept in the item's unit: followed by that unit's
    // name (the line's where the item names none).
    QString LineStockCaption(const VSFlexGrid& grid, int row, double stock) const;
    // The number of the item's units in one unit of the line (1 for a line in the item's unit
    // or in a unit without a conversion to it), as the save turns the line's quantity into stock.
    double LineUnitFactor(const VSFlexGrid& grid, int row);
    // The stock ledger of the item on a line, after the user's right to it.
    void OpenItemLedger(const VSFlexGrid& grid, int row);
    // Cursor steps of the commits: to the next shown column after `from` (false when none);
    // to `from` when shown, else the next shown one.
    static bool ToNextShownColumn(VSFlexGrid& grid, int from);
    static void ToFirstShownColumn(VSFlexGrid& grid, int from);
    static void CloseCellEditor(SmartTextBox& editor, QWidget* list);

    // ---- the header's date, number and narration (frmTransEntryWindowHeaderText.cpp) ----
    // The kind's handlers joined to the header fields: the text fields named (their key down,
    // leaving and check before leaving; a key typed goes to HeaderTextKeyPress), and every pick
    // field (key down and leaving).
    struct HeaderFieldHandlers
    {
        std::function<void(int, int&, int)> textKeyDown;
        std::function<void(int)> textLostFocus;
        std::function<void(int, bool&)> textValidate;
        std::function<void(int, int&, int)> pickKeyDown;
        std::function<void(int)> pickLostFocus;
    };
    void JoinHeaderFieldHandlers(std::initializer_list<int> textFields, const HeaderFieldHandlers& handlers);
    // Keys of the date (a frozen voucher's date is not changed by Delete or pasting), the
    // number (F3 the next number) and the narration (Ctrl+R the type's last narration, Alt+R
    // the party's last, F4 the standard narrations, F3 or Alt+C a new one). True when taken.
    bool HeaderTextKey(int Index, int& KeyCode, int Shift);
    // No typing in the date of a stored voucher dated before the data-freeze date.
    void HeaderTextKeyPress(int Index, int& KeyAscii);
    // The date's weekday, and with the setting the cursor past the number.
    void DateFieldLeft();
    // The date within the financial year; the number against the type's other vouchers, as
    // its duplicate rule says. False keeps the focus in the field (told).
    bool DateFieldAccepted();
    bool NumberFieldAccepted();
    // Into the narration field, or the box named (a second narration of the kind's).
    void PickNarration(SmartTextBox* into = nullptr);
    void NewNarration(SmartTextBox* into = nullptr);

    // ---- the pick editors' keys, lists and checks (frmTransEntryWindowEditors.cpp) ----
    // The pick editors' own handlers joined to their boxes.
    void JoinEditorHandlers();
    // The unit editor remembers the unit it showed.
    void txtSmartCombo1_GotFocus(int Index);
    // F3 or Alt+C: a new master in the editor's master window; Alt+Enter: the chosen master in
    // it for modifying. Then the box's own list keys.
    void txtSmartCombo1_KeyDown(int Index, int& KeyCode, int Shift);
    // A row must be chosen; the unit editor also checks and applies a change of unit.
    void txtSmartCombo1_Validate(int Index, bool& Cancel);
    // Opens the editor's master window modally (none for the unit editor), when the menus let
    // the user reach it; a refusal is told.
    void ShowEditorMaster(int Index, bool ForModify);
    // After a master window saved a master: the editor's list read again, the new master chosen.
    void RefreshEditorList(int Index);
    // The master window an editor opens ("" for none) and the form type it opens with.
    static QString EditorMasterWindow(int Index);
    static int EditorMasterFormType(int Index);
    // The unit the unit editor showed when it took the focus.
    virtual QString& UnitAtFocus() { return m_unitAtFocus; }
    // Whether a changed unit converts the line of a voucher being modified too.
    virtual bool ConvertsUnitWhenModifying() const { return false; }
    // The conversion factor of the unit change being checked; 0 otherwise.
    virtual double& UnitConversionFactor() { return m_unitConversionFactor; }

    // ---- the set-up by type ----
    // The kind's opening within Form_Load: its layout, lists, captions and defaults for the
    // type, and the voucher the opener named.
    virtual void LoadWindow() = 0;
    bool m_loaded = false;
    // The voucher the opener named (InvoiceCode), loaded into the window through the records'
    // events, with the kind's heading: as the template of a new voucher (SecondCopy: add
    // mode, Delete off) or for changing (modify mode, Delete on). False when none is named
    // (the kind proposes a new voucher).
    bool LoadOpenedVoucher();
    // The kind's heading and caption for a loaded voucher (duplicate: the template of a new one).
    virtual void ShowLoadedHeading(bool duplicate) = 0;

    // Within the type switch (busy text, errors reported as ReSetVoucher's): the kind's
    // lists, captions, fields and columns for the new type; it calls setFormType.
    virtual void SwitchType(int VchType) = 0;

    // ---- the header's pick fields ----
    // The series code of the series list's current row; 0 without rows.
    long SelectedSeriesCode() const;
    // Column c of the current row of a pick field's list; empty without a current row.
    QString PickColumn(int index, int column) const;
    // Whether the menus let the user open the window; a refusal is told.
    bool MayOpenFromField(const QString& window, int formType = -1);
    // The ledger (Alt+L) and the issue and receipt analysis (Ctrl+L) of the party field's
    // master (header field 4).
    void ShowPartyLedger();
    void ShowPartyAnalysis();
    // Alt+L (the ledger, when the field holds a name) and Ctrl+L (the analysis, when a master
    // is chosen) in the party field; true when the key was one of them (KeyCode 0).
    bool PartyBookKey(int Index, int& KeyCode, int Shift);
    // Leaving the series field: another series than the voucher's numbers it anew, and the
    // date is passed over where the settings ask for it.
    void SeriesFieldLeft();
    // On the way into an empty narration field the standard narrations are offered where the
    // settings ask for it.
    void NarrationListOnTheWay();
    // An account under the cash-in-hand, bank or bank OD groups, by its group path.
    static bool IsCashOrBankPath(const QString& codeString);

    // ---- the window's keys ----
    // Routes every key of the window's controls to Form_KeyDown before the control.
    void InstallWindowKeys();
    // A key of the kind's own (true when the kind knows it; KeyCode 0 when it took it).
    virtual bool KindKey(int& /*KeyCode*/, int /*Shift*/, bool /*dropDown*/, QWidget* /*focus*/) { return false; }
    // Whether Alt+B offers the item bar codes of the voucher shown.
    virtual bool BarCodesOffered() const;
    // The first, last, next or previous stored voucher of the type, by the header record.
    enum class Step { First, Last, Next, Previous };
    void ShowVoucher(Step step);
    // Alt+P after the question; the other windows, each after the user's right to it.
    void PrintShownVoucher();
    void OpenVoucherList();
    void OpenBarCodeLabels();
    void OpenQuery();
    void OpenPaymentVoucher();
    // The focused field's or cell editor's drop-down list shown again.
    void GiveFocusedFieldItsList();
    bool OpenDropDown(const QWidget* focus) const;
    bool GridFocus(const QWidget* focus) const;
    long m_printFormatCode = -1;
    QObject* m_windowKeys = nullptr;

    // ---- the save chain ----
    // The buttons Save (0), Delete (1) and Apply (2), and the records' chain: the header's
    // checks and fields from the kind, then each line and each sundry from the kind's grid
    // rows, each record passing the voucher's keys to the next.
    void JoinSaveChain();
    // The kind's checks before a save (and its dialogs, such as the bill allocation); false
    // stops the save.
    virtual bool SaveAccepted() = 0;
    // The header's checks, and the window's fields into the header record.
    virtual bool ValidateHeader() = 0;
    virtual void ControlsToHeader() = 0;
    // The next item or sundry row into its record; Cancel ends the rows. The sundry grid's
    // row goes as every entry window keeps it.
    virtual void GridRowToLine(bool& Cancel) = 0;
    virtual void GridRowToSundry(bool& Cancel);
    // The ledger rows the voucher's sundries add: those with an amount, down to the first row
    // without a name.
    int SundryRowsWithAmount() const;
    // The header carries no excise (the kinds that have none).
    void ClearHeaderExcise();
    // The header's first checks: the series where it is shown, and the voucher date within the
    // financial year; the first refusal is told and takes the focus.
    bool SeriesAndDateAccepted();
    // The end of the header's checks: a refusal hides the busy text, else "Saving ..." shows.
    bool HeaderChecked(bool accepted);
    // A header pick field shown and left empty.
    bool ShownEmpty(int index) const;
    // The voucher number typed: one that another voucher of the type carries is refused or
    // asked for by the record's rule (clsVoucherHeader::NumberMayStand), the number field taking
    // the focus.
    bool VoucherNumberAccepted();
    // Every line of the grid (down to the first without item and group) whose unit converts
    // to its item's main unit; the first that does not is told and takes the focus.
    bool ValidateUnits(VSFlexGrid& grid);
    // The lines of the grid, down to the first without item and group: each needs its group
    // (where items are chosen by group) and item, and its size and shade (only where their
    // columns are shown with onlyShown). A line below an empty row would be left out: the
    // empty row is refused. False (told, the cell current) ends the checks at once; a missing
    // size or shade only sets refused and ends this grid's walk.
    bool ValidateLineCells(VSFlexGrid& grid, bool& refused, bool onlyShown);
    // The next number of the type in the series chosen (its print name before it); with
    // showSeries the series field shows the series the number is of.
    QString ProposedVoucherNumber(int voucherType, bool showSeries);
    // A voucher number (proposed, stored or none) shown whole in the number field, however long
    // its series' prefix makes it: one past the field's length is refused by the save at the
    // field, never cut to another number.
    void ShowVoucherNumber(const QString& number);
    // A new voucher's date: the type's last entry date where the settings ask for it and there
    // is one, else the company's working date.
    void ProposeDate();
    // The end of every save: the series shown again, a new voucher next (after a new one), no
    // quit question; a window over another or a modified voucher closes.
    void EndSave();
    // The company's working date becomes the saved voucher's; a later one moves its last
    // voucher date on.
    void UpdateLastVoucherDate();
    // ---- what the kinds share of showing and finishing a voucher (frmTransEntryWindowSteps.cpp) ----
    // The heading over the header and the window's caption.
    void SetHeading(const QString& heading, const QString& caption);
    // A kind's heading and caption ("Carrier", "Production"): "Add <kind> Invoice" with
    // "<kind> - Add", "Add Duplicate <kind> Invoice" with "<kind> - Duplicate Copy", "Modify
    // <kind> Invoice" with "<kind> - Modify".
    enum class Heading { Add, Duplicate, Modify };
    void ShowKindHeading(const QString& kind, Heading heading);
    // The end of proposing a new voucher of a kind: the last voucher's sundries offered and the
    // totals worked out (calculate), its heading, add mode, Delete off and the last bill.
    void OfferNewVoucher(const QString& kind, const std::function<void()>& calculate);
    // A switch to another type (FormType already the new one): the last bill shown is the new
    // type's, and a new voucher whose sundries are still those remembered for the old type (or
    // none) takes the new type's remembered sundries instead. True when sundries were proposed.
    bool ProposeForSwitchedType(int oldType);
    // Whether the sundry lines are the ones the type's latest voucher proposes, untouched (the
    // same sundries in the same order at the same rates, no fixed amount typed).
    bool SundriesAsRemembered(int voucherType);
    // The name of the sale or purchase type chosen in the header; empty when the kind shows
    // none.
    QString ChosenTaxType() const;
    // The type's latest voucher's sundries into the empty sundry grid, for the tax type chosen
    // now (a tax sundry that type does not take is left out).
    void ProposeRememberedSundries();
    // The tax type left changed: a new voucher whose sundries are still those proposed (or
    // none) is proposed them again for the new tax type; any other voucher keeps its sundries
    // with their tax reworked (ReworkTaxSundries). True when the sundries changed.
    bool ProposeForTaxType();
    // Each tax sundry line worked afresh for the tax type chosen: the type's rate and "Calculate
    // Tax of Total Tax Amount" when the type takes it, the line gone when the type takes another
    // sundry or none; the other lines as they are.
    void ReworkTaxSundries();
    // The sundry line taken out of the grid, the lines below moving up.
    void RemoveSundryLine(int Row);
    // A voucher the opener named that could not be read: told, and the window is emptied to
    // offer a new one (the kind then proposes it).
    void VoucherNotFound();
    // A line grid emptied: its texts, marks and row labels (serialColumn), the cursor on the
    // first line's firstColumn.
    void ClearLineGrid(VSFlexGrid& grid, int serialColumn, int firstColumn);
    // A line that counts negatively (-1, blue) or is an approval adjustment (-2, red) stands out
    // in bold italics.
    static void MarkLineRow(VSFlexGrid& grid, int row, int inventoryCode);
    // The stock of a loaded line's item: at the line's date where the settings ask for it, else
    // at the company's last voucher date. While a stored voucher opens, the stocks of all its
    // items are read together, once.
    double LineStock(const clsVoucherLineRecord& line);
    // A handler's work: an error in it is reported under the window's name and the procedure's.
    void Guarded(const char* procedure, const std::function<void()>& work);
    // The end of a stored voucher of a kind that prints nothing after it: the message; a new
    // voucher clears the window (clear) for the next one under the next number, the cursor on
    // its first field (FocusNextVoucher); then EndSave.
    void FinishStored(const std::function<void()>& clear);
    // The cursor on the first field of the next new voucher, once a voucher is saved: the series
    // when shown, else the date (passed over where the company skips the date). A kind whose
    // header begins with another field starts there.
    virtual void FocusNextVoucher();
    // Within the save's and the delete's transaction: the kind's own records of the voucher.
    virtual bool SaveSideRecords() = 0;
    // Within the header's Saved: the voucher's keys into the line record and its save, whose
    // Saved goes on to SaveSundries. A kind with a line record of its own replaces it.
    virtual void SaveLines();
    // Whether the lines' optional fields are written as loaded although the setting that
    // shows them is off (a stored voucher that has them).
    bool KeepsStoredOpFields() const;
    // The voucher's keys into the sundry record and its save (the rows numbered on from
    // masterSerialNumber); its Saved completes the chain.
    void SaveSundries(long masterSerialNumber);
    virtual bool DeleteSideRecords() = 0;
    // After a stored voucher: clearing for the next one or closing, printing.
    virtual void FinishSave() = 0;
    // The kind's words for the busy text of a save and the message after a delete.
    struct KindTexts
    {
        QString saving;
        QString deleted;
    };
    KindTexts m_kindTexts;
    // A save is running (its event pump must not start another); the voucher saved was new.
    bool m_saving = false;
    bool m_wasAdding = false;
    // A wrong modify or delete password is told (else the command ends silently).
    bool m_tellWrongPassword = false;
    // The code of the sundry list's " None" row; a kind whose none row has no code leaves the
    // sundry line's code empty when it is chosen.
    QString m_sundryNoneCode = QStringLiteral("0");
    // The sundry pick list filled from its loader, the " None" row on top.
    void FillSundryList(const std::shared_ptr<dbRecordset>& rows);
    void TellWrongPassword();

    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // The first showing loads the window (Form_Load); at the first activation a new voucher
    // passes over its date when the settings ask for fast entry.
    void showEvent(QShowEvent* event) override;
    // Opens as tall as the screen allows.
    void OpenTall();
    bool m_activated = false;

    void FormTypeSet() override;

    bool m_confirmQuit = false;

    std::unique_ptr<clsTransInvoiceMaster> m_ownMaster;
    std::unique_ptr<clsTransInvoiceSundry> m_ownSundry;
    clsTransInvoiceMaster& m_master;
    clsTransInvoiceDetail m_detail;
    clsTransInvoiceSundry& m_sundry;
    // The tax type the sundries in the grid were proposed for.
    QString m_sundriesTaxType;
    std::shared_ptr<clsConfigFeatureInvoice> m_invoiceSettings;
    std::unique_ptr<clsInvoiceCalculation> m_calculation;

    VSFlexGrid* vsfItemDetail = nullptr;
    VSFlexGrid* vsfSundryDetail = nullptr;
    VSFlexGrid* vsfShadeDetail = nullptr;
    VSFlexGrid* vsfEmployee = nullptr;
    VSFlexGrid* vsfDisplay = nullptr;
    QHash<int, SmartTextBox*> txtSmartCombo;
    QHash<int, SmartComboList*> vsfSmartCombo;
    QHash<int, SmartTextBox*> txtSmartText;
    QHash<int, SmartTextBox*> txtSmartCombo1;
    QHash<int, SmartComboList*> vsfSmartCombo1;
    QHash<int, SmartTextBox*> txtSmartText1;
    QHash<int, QLabel*> lblLabel;
    QHash<int, QPushButton*> cmdSmartButton;
    QLabel* lblBillAmount = nullptr;
    QLabel* lblLastBill = nullptr;
    QLabel* lblCancelled = nullptr;
    QLabel* lblSpecialKey1 = nullptr;
    QLabel* lblSpecialKey2 = nullptr;
    QLabel* lblText = nullptr;
    SmartStatusBar* SmartStatusBar1 = nullptr;
    QMenu* mnuPopup = nullptr;

private:
    // The head's typed texts held to the lengths of the columns they are stored in, each
    // named by its caption, so that a text past one is refused at its field.
    void LimitHeadTexts();
    // The rows behind the item list of a kind that keeps no list of its own.
    std::shared_ptr<dbRecordset> m_itemListRows;
    QString m_unitAtFocus;
    double m_unitConversionFactor = 0;
    void CommitNumberEditor(int Index, SmartTextBox& editor);
    void FoldShadeList();
    void TakeShade();
    void TakeSize(int& KeyCode);
    void SundryLeave(bool forward);
    bool SundryLineUsed(int Row) const;
    void DeleteSundryLine(int Row);

    EntryColumns m_columns {};
    // The stocks of the items of the voucher being opened, at the ending date they were read
    // for; only while it opens (a save changes them).
    struct OpeningStocks
    {
        bool opening = false;
        QString end;
        std::optional<QHash<qint32, double>> stocks;
    };
    OpeningStocks m_openingStocks;
    bool m_chainSaved = false;
    bool m_chainDeleted = false;
    // A grid's strip of total labels: (column, label index) pairs, labels from `labels`.
    struct TotalStrip
    {
        VSFlexGrid* grid = nullptr;
        QWidget* strip = nullptr;
        std::vector<std::pair<int, int>> columnLabels;
        QHash<int, QLabel*>* labels = nullptr;
    };
    std::vector<TotalStrip> m_totalStrips;
    std::unique_ptr<clsConfigGridSetting> m_gridSetting;
};
