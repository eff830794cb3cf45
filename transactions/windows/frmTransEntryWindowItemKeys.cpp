// The entry frame's item grid keys: lines are entered from the top of a grid without gaps,
// cell by cell through the pick and number editors laid over the current cell; Delete and
// Alt+E remove and repeat lines. Every item grid of the kinds walks this way, by the columns
// the kind names in its EntryColumns.
#include "ui/modTwips.h"
#include "frmTransEntryWindow.h"

#include "IPickList.h"
#include "SmartComboList.h"
#include "SmartTextBox.h"
#include "clsCompany.h"
#include "clsConfigFeatureInventory.h"
#include "clsConfigFeatureVoucherEntry.h"
#include "clsEntryNumber.h"
#include "clsFocusRules.h"
#include "clsInformation.h"
#include "clsMaster.h"
#include "clsTextEntry.h"
#include "modCommon.h"
#include "modEntryFunction.h"
#include "modInvoiceColumns.h"
#include "modPickListFill.h"
#include "ui/VSFlexGrid.h"

#include <QApplication>
#include <QKeyEvent>

namespace {

// Dividing by this unit turns the grid's twip measures into the pixels Qt geometry takes.
constexpr modTwips::Unit KeysTwips{};

// The colours of marked lines: ShowLineMark uses blue for an inventory code of "-1" and red for
// "-2".
const QColor KeysMarkNegative(0, 0, 255);
const QColor KeysMarkApproval(255, 0, 0);

// Null while no company is open. Callers test the pointer and then treat the option they ask for
// as switched off.
std::shared_ptr<clsConfigFeatureInventory> KeysInventory()
{
    const clsCompany* company = OpenCompany();
    return company ? company->ConfigInventory() : nullptr;
}

// Returns the number of the answer. The yes/no questions in this group of methods go on with 0 and
// treat any other answer as a refusal.
int KeysMessage(const QString& text, int icon = clsInformation::IconStop, int style = clsInformation::StyleOk)
{
    return modGloble::ShowMessage(text, icon, style);
}

} // namespace

// ---- positions of a line -------------------------------------------------------------------------

bool frmTransEntryWindow::LineHasItem(const VSFlexGrid& grid, int row) const
{
    return row >= 0 && row < grid.Rows() && !grid.TextMatrix(row, m_columns.figures.itemName).isEmpty();
}

bool frmTransEntryWindow::LineHasGroup(const VSFlexGrid& grid, int row) const
{
    // A group column below 0 means the grid has none, so no line of it ever has a group; the test
    // also keeps a negative column from reaching TextMatrix.
    return row >= 0 && row < grid.Rows() && m_columns.group >= 0 && !grid.TextMatrix(row, m_columns.group).isEmpty();
}

bool frmTransEntryWindow::IsEmptyItemRow(const VSFlexGrid& grid, int row)
{
    // Column 0 is left out because it holds the line's number ("3."), which stands there on empty
    // lines too.
    for (int c = 1; c < grid.Cols(); ++c)
        if (!grid.TextMatrix(row, c).isEmpty())
            return false;
    return true;
}

// Where a new line begins: the group cell if the company enters groups with items and the grid has
// that column, otherwise the item name.
int frmTransEntryWindow::ItemStartColumn() const
{
    auto inventory = KeysInventory();
    return inventory && inventory->GroupWithItem() && m_columns.group >= 0 ? m_columns.group : m_columns.figures.itemName;
}

int frmTransEntryWindow::FirstEntryColumn(const VSFlexGrid& grid) const
{
    // The order matters: a shown bar code column wins over a shown group column. The item name is
    // the fallback and is returned without asking whether it is shown.
    for (int c : {m_columns.barCode, m_columns.group})
        if (c >= 0 && !grid.ColHidden(c))
            return c;
    return m_columns.figures.itemName;
}

int frmTransEntryWindow::LastEntryColumn(const VSFlexGrid& grid) const
{
    // The last text column wins over the narration when both are shown; with neither shown the
    // line ends at its amount. Backspace and Left land here when they step up a line.
    for (int c : {m_columns.lastText, m_columns.narration})
        if (c >= 0 && !grid.ColHidden(c))
            return c;
    return m_columns.figures.amount;
}

// Skips hidden columns: from column 4, with 5 hidden and 6 shown, it gives 6. It gives -1 when
// nothing shown follows, and callers must test for that before selecting.
int frmTransEntryWindow::NextShownColumn(const VSFlexGrid& grid, int column)
{
    for (int c = column + 1; c < grid.Cols(); ++c)
        if (!grid.ColHidden(c))
            return c;
    return -1;
}

int frmTransEntryWindow::PreviousShownColumn(const VSFlexGrid& grid, int column)
{
    // Stops at column 1, as column 0 carries the line numbers and is no entry cell.
    for (int c = column - 1; c >= 1; --c)
        if (!grid.ColHidden(c))
            return c;
    return -1;
}

void frmTransEntryWindow::LeaveItemGrid(bool next)
{
    clsFocusRules(this).MoveFocus(next);
}

// Colours belong to the grid's row and do not travel with the text. Code that copies or clears a
// line must call this afterwards, or the row keeps the look of the line that stood there before.
void frmTransEntryWindow::ShowLineMark(VSFlexGrid& grid, int row)
{
    const QString mark = grid.TextMatrix(row, m_columns.figures.inventoryCode);
    // Black and plain are the starting values, so a row whose mark is gone is reset and not just
    // left alone.
    QColor colour(Qt::black);
    bool emphasis = false;
    if (mark == QLatin1String("-1")) {
        colour = KeysMarkNegative;
        emphasis = true;
    } else if (mark == QLatin1String("-2")) {
        colour = KeysMarkApproval;
        emphasis = true;
    }
    grid.setCell(flexcpForeColor, row, 0, row, grid.Cols() - 1, colour);
    grid.setCell(flexcpFontBold, row, 0, row, grid.Cols() - 1, emphasis);
    grid.setCell(flexcpFontItalic, row, 0, row, grid.Cols() - 1, emphasis);
}

bool frmTransEntryWindow::IsItemNumberColumn(int column) const
{
    const clsInvoiceCalculation::ItemColumns& f = m_columns.figures;
    for (int c : {f.addQty, f.grossQty, f.lessQty, f.qty, m_columns.freeQty, f.mrp, f.price, f.discPercent, f.disc,
                  f.addDiscPercent, f.addDisc, f.taxPercent, f.amount})
        if (c >= 0 && c == column)
            return true;
    return false;
}

// Plain ASCII letters and digits; accented letters, punctuation and control codes are not taken as
// the start of a pick.
bool frmTransEntryWindow::IsPickKey(int ascii)
{
    return (ascii >= 'A' && ascii <= 'Z') || (ascii >= 'a' && ascii <= 'z') || (ascii >= '0' && ascii <= '9');
}

bool frmTransEntryWindow::IsItemPickColumn(int column) const
{
    for (int c : {m_columns.group, m_columns.figures.itemName, m_columns.figures.size, m_columns.shade, m_columns.unit})
        if (c >= 0 && c == column)
            return true;
    return false;
}

// The tag is put on the shared number editor before it opens over a cell. Quantities are tested
// first, then the price, which gets its own tag just when the voucher entry settings ask for three
// digits; the other columns share the last one.
QString frmTransEntryWindow::NumberEditorTag(int column) const
{
    const clsInvoiceCalculation::ItemColumns& f = m_columns.figures;
    for (int c : {f.grossQty, f.lessQty, f.qty, m_columns.freeQty})
        if (c >= 0 && c == column)
            return QStringLiteral("Q00G");
    const clsCompany* company = OpenCompany();
    if (column == f.price && company && company->ConfigVoucherEntry() && company->ConfigVoucherEntry()->Price3Digit())
        return QStringLiteral("R00G");
    return QStringLiteral("C00G");
}

QString frmTransEntryWindow::RepeatLineQuestion() const
{
    return QStringLiteral("Do You Want Add One More Item In Detail ???");
}

// ---- keys ----------------------------------------------------------------------------------------

void frmTransEntryWindow::ItemGridKeyDown(VSFlexGrid& g, int& KeyCode, int Shift)
{
    // The number editor's commit steps on with the Down code of the keyboard (40).
    if (KeyCode == 40)
        KeyCode = Qt::Key_Down;
    // The position is read once, before a case moves the cell. A case that uses the key up sets
    // KeyCode to 0; a code left standing stays with the grid for its own movement.
    const int row = g.Row();
    const int column = g.Col();
    const int lastRow = g.Rows() - 1;
    bool shown = false;
    switch (KeyCode) {
    case Qt::Key_Backspace:
        KeyCode = 0;
        shown = true;
        if (column <= FirstEntryColumn(g)) {
            if (row <= 1)
                LeaveItemGrid(false);
            else if (!LineHasItem(g, row - 1))
                g.Select(row - 1, column);
            else
                g.Select(row - 1, LastEntryColumn(g));
        } else if (!LineHasItem(g, row - 1)) {
            g.Select(row, FirstEntryColumn(g));
        } else {
            // Inside a line whose upper neighbour is filled, Backspace goes one shown cell to the
            // left.
            const int previous = PreviousShownColumn(g, column);
            if (previous >= 0)
                g.Select(row, previous);
        }
        break;
    case Qt::Key_Escape:
        KeyCode = 0;
        close();
        return;
    case Qt::Key_Right:
        shown = true;
        if (NextShownColumn(g, column) < 0) {
            KeyCode = 0;
            if (row < lastRow)
                g.Select(row + 1, ItemStartColumn());
            else
                LeaveItemGrid(true);
        }
        break;
    case Qt::Key_Left:
        shown = true;
        // The mirror of Right: the line's first entry column, not column 1, is the edge, since
        // cells before it are no entry cells.
        if (column <= FirstEntryColumn(g)) {
            KeyCode = 0;
            if (row <= 1)
                LeaveItemGrid(false);
            else
                g.Select(row - 1, LastEntryColumn(g));
        }
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        KeyCode = 0;
        // EnterWalk says whether it chose a cell itself. When it opened a list or left the grid it
        // answers false, and the scrolling at the end is skipped.
        shown = EnterWalk(g);
        break;
    case Qt::Key_Delete:
        if (Shift != 0)
            break;
        KeyCode = 0;
        DeleteItemLine(g);
        shown = true;
        break;
    case Qt::Key_Down:
        // A Shift value of 4 is Alt. Alt+Down opens the list of a pick cell, while plain Down
        // leaves the grid from its last row and otherwise stays with the grid.
        if (Shift == 4 && IsItemPickColumn(column)) {
            KeyCode = 0;
            ItemGridSpaceAction(g);
        } else if (row >= lastRow) {
            KeyCode = 0;
            LeaveItemGrid(true);
        }
        break;
    case Qt::Key_F2:
        if (Shift == 0 && IsItemPickColumn(column)) {
            KeyCode = 0;
            ItemGridSpaceAction(g);
        }
        break;
    case Qt::Key_Up:
        if (row <= 1) {
            KeyCode = 0;
            LeaveItemGrid(false);
        }
        break;
    case Qt::Key_E:
        if (Shift != 4)
            break;
        KeyCode = 0;
        RepeatLineAbove(g);
        shown = true;
        break;
    case Qt::Key_L:
        // Values 0 and 1 leave L as a letter, so it can still begin a name in a pick cell.
        if (Shift <= 1)
            break;
        KeyCode = 0;
        ItemLedgerKey(g);
        break;
    case Qt::Key_Space:
        KeyCode = 0;
        ItemGridSpaceAction(g);
        break;
    case Qt::Key_C:
    case Qt::Key_F3:
        // A new master from a pick cell whose list is not open yet: the cell's list opens, as
        // Space opens it, and takes the key, which makes the master there.
        if ((KeyCode == Qt::Key_C ? Shift != 4 : Shift != 0)
            || (column != m_columns.group && column != m_columns.figures.itemName && column != m_columns.figures.size
                && column != m_columns.shade) || column < 0)
            break;
        {
            // The code is kept before KeyCode is cleared, as the key is sent on once the list is
            // open.
            const int key = KeyCode;
            KeyCode = 0;
            ItemGridSpaceAction(g);
            // ItemGridSpaceAction may have refused to open a list, for example on a size cell
            // without an item. The key is passed on just when the focus is now in a text box of
            // this window.
            if (auto* editor = qobject_cast<SmartTextBox*>(QApplication::focusWidget()); editor && isAncestorOf(editor)) {
                QKeyEvent press(QEvent::KeyPress, key, key == Qt::Key_C ? Qt::AltModifier : Qt::NoModifier);
                QApplication::sendEvent(editor, &press);
            }
        }
        break;
    default:
        break;
    }
    // Scrolls to wherever the case left the cursor, so the cell is read anew here and not from row
    // and column. The heading rows are never scrolled to.
    if (shown && g.Row() >= g.FixedRows() && g.Col() >= 0)
        g.ShowCell(g.Row(), g.Col());
}

// Enter's way through a line. True means a cell was chosen here and may need scrolling into view;
// false means the grid was left or ItemGridSpaceAction took over.
bool frmTransEntryWindow::EnterWalk(VSFlexGrid& g)
{
    const int row = g.Row();
    const int column = g.Col();
    const int lastRow = g.Rows() - 1;
    const int itemColumn = m_columns.figures.itemName;
    if (column == m_columns.group && m_columns.group >= 0) {
        const bool item = LineHasItem(g, row - 1), group = LineHasGroup(g, row - 1);
        if (!item && !group) {
            LeaveItemGrid(true);
            return false;
        }
        if (item && group) {
            ItemGridSpaceAction(g);
            return false;
        }
        if (group) {
            KeysMessage(QStringLiteral("Please Specify Item Name"));
            g.Select(row - 1, itemColumn);
        } else {
            KeysMessage(QStringLiteral("Please Specify Group Name"));
            g.Select(row - 1, m_columns.group);
        }
        return true;
    }
    if (column == itemColumn) {
        // An item may be entered just below a filled line. Below an empty one, Enter means the
        // lines are finished and goes on to the next control.
        if (LineHasItem(g, row - 1))
            ItemGridSpaceAction(g);
        else
            LeaveItemGrid(true);
        return false;
    }
    const bool item = LineHasItem(g, row);
    // On a filled line Enter opens the shade and size lists instead of stepping past them.
    if (item && (column == m_columns.shade || column == m_columns.figures.size)) {
        ItemGridSpaceAction(g);
        return false;
    }
    // The bar code cell is where the cursor enters a grid that shows bar codes: Enter there with
    // nothing scanned goes on to the line's item instead of leaving an empty line (and an
    // empty grid) for the sundries and Save.
    if (!item && column == m_columns.barCode && m_columns.barCode >= 0) {
        g.Select(row, ItemStartColumn());
        return true;
    }
    if (!item) {
        LeaveItemGrid(true);
        return false;
    }
    if (column < m_columns.figures.amount) {
        // Told which column is being left while the cursor still stands on it, before the next
        // shown cell is chosen.
        EnterPassedColumn(column);
        const int next = NextShownColumn(g, column);
        if (next >= 0)
            g.Select(row, next);
        return true;
    }
    // The line's own texts after the amount, while one of them is shown.
    const int textEnd = m_columns.lastText >= 0 ? m_columns.lastText : m_columns.narration;
    // A text column counts when the kind has it and it is shown. With both hidden, Enter on the
    // amount goes straight on to the next line.
    const bool textShown = (m_columns.narration >= 0 && !g.ColHidden(m_columns.narration))
                           || (m_columns.lastText >= 0 && !g.ColHidden(m_columns.lastText));
    if (textShown && column < textEnd) {
        const int next = NextShownColumn(g, column);
        if (next >= 0) {
            g.Select(row, next);
            return true;
        }
    }
    if (row >= lastRow) {
        LeaveItemGrid(true);
        return false;
    }
    // The next line starts at its group or item cell, so Enter does not stop at a bar code cell
    // there.
    g.Select(row + 1, ItemStartColumn());
    return true;
}

void frmTransEntryWindow::DeleteItemLine(VSFlexGrid& g)
{
    const int row = g.Row();
    // On the heading or an empty line there is nothing to remove, so no question is asked.
    if (row < g.FixedRows() || IsEmptyItemRow(g, row))
        return;
    if (KeysMessage(QStringLiteral("     Delete Row Detail ???"), clsInformation::IconQuestion, clsInformation::StyleYesNo)
        != 0)
        return;
    const int lastRow = g.Rows() - 1;
    for (int r = row; r < lastRow; ++r) {
        for (int c = 1; c < g.Cols(); ++c)
            g.setTextMatrix(r, c, g.TextMatrix(r + 1, c));
        ShowLineMark(g, r);
        // Gives the row the line came from, the row it now has, and false for a move;
        // RepeatLineAbove passes true for the line it repeats. It must be called for each row in
        // the same order as the texts move.
        ItemLineMoved(g, r + 1, r, false);
    }
    for (int c = 1; c < g.Cols(); ++c)
        g.setTextMatrix(lastRow, c, QString());
    ShowLineMark(g, lastRow);
    // A source of -1 tells that the last line was emptied and has no line behind it.
    ItemLineMoved(g, -1, lastRow, false);
    DoAmountCalculation();
}

void frmTransEntryWindow::RepeatLineAbove(VSFlexGrid& g)
{
    const int row = g.Row();
    const int lastRow = g.Rows() - 1;
    if (row < 2 || !LineHasItem(g, row - 1))
        return;
    if (LineHasItem(g, row)) {
        // Moving the lines down would drop the last one. If it holds an item the repeat is refused
        // before the question is put.
        if (LineHasItem(g, lastRow))
            return;
        if (KeysMessage(RepeatLineQuestion(), clsInformation::IconQuestion, clsInformation::StyleYesNo) != 0)
            return;
        // The lines from here down move one row down; the last row's falls off.
        for (int r = lastRow; r > row; --r) {
            for (int c = 1; c < g.Cols(); ++c)
                g.setTextMatrix(r, c, g.TextMatrix(r - 1, c));
            ShowLineMark(g, r);
            ItemLineMoved(g, r - 1, r, false);
        }
    }
    for (int c = 1; c < g.Cols(); ++c)
        g.setTextMatrix(row, c, g.TextMatrix(row - 1, c));
    ShowLineMark(g, row);
    ItemLineMoved(g, row - 1, row, true);
    for (int r = 1; r <= lastRow; ++r)
        g.setTextMatrix(r, 0, QString::number(r) + QLatin1Char('.'));
    DoAmountCalculation();
    // Stepping down puts the copy just above the cursor, so pressing Alt+E again repeats it once
    // more.
    if (row < lastRow)
        g.Select(row + 1, g.Col());
}

// ---- opening the cell editors ---------------------------------------------------------------------

void frmTransEntryWindow::ItemGridSpaceAction(VSFlexGrid& g)
{
    namespace E = modInvoiceColumns::Editor;
    // Opens the list that belongs to the current cell after checking that the line may be filled.
    // A refused cell gets a message and the cursor goes to what is missing; a column without a
    // list does nothing.
    const int row = g.Row();
    const int column = g.Col();
    if (row < g.FixedRows())
        return;
    auto inventory = KeysInventory();
    const bool groupWithItem = inventory && inventory->GroupWithItem();
    const int itemColumn = m_columns.figures.itemName;
    const QString emptyRow = QStringLiteral("Empty Row No. %1 Not Allow").arg(row - 1);
    if (column == m_columns.group && column >= 0) {
        if (!LineHasGroup(g, row - 1)) {
            KeysMessage(emptyRow);
            g.setTextMatrix(row, column, QString());
            g.Select(row - 1, column);
            return;
        }
        if (!LineHasItem(g, row - 1)) {
            KeysMessage(QStringLiteral("Please Specify Item Name"));
            g.setTextMatrix(row, column, QString());
            g.Select(row - 1, itemColumn);
            return;
        }
        OpenCellList(g, E::Group);
    } else if (column == itemColumn) {
        if (groupWithItem && !LineHasGroup(g, row)) {
            if (row == 1) {
                g.setTextMatrix(row, column, QString());
                KeysMessage(QStringLiteral("Please Specify Group Name First"));
                g.Select(row, m_columns.group);
            } else {
                LeaveItemGrid(true);
            }
            return;
        }
        if (!LineHasItem(g, row - 1)) {
            g.setTextMatrix(row, column, QString());
            KeysMessage(emptyRow);
            g.Select(row - 1, column);
            return;
        }
        OpenCellList(g, E::Item);
    } else if (column == m_columns.figures.size || column == m_columns.shade) {
        // Sizes and shades are chosen for an item, so the item must be there first. A text without
        // one is cleared before the cursor goes to the item cell.
        if (!LineHasItem(g, row)) {
            KeysMessage(QStringLiteral("Please Enter Item Name"));
            g.setTextMatrix(row, column, QString());
            g.Select(row, itemColumn);
            return;
        }
        OpenCellList(g, column == m_columns.figures.size ? E::Size : E::Shade);
    } else if (column == m_columns.unit) {
        if (!LineHasItem(g, row)) {
            KeysMessage(QStringLiteral("Please Enter Item Name"));
            g.Select(row, itemColumn);
            return;
        }
        OpenCellList(g, E::Unit);
    }
}

void frmTransEntryWindow::PlaceCellEditor(VSFlexGrid& g, QWidget* editor, int row, int column)
{
    // The cell's place is turned into pixels and then from the grid's own coordinates into the
    // window's, where the editor is placed.
    const QPoint cell = g.mapTo(this, QPoint(g.ColPos(column) / KeysTwips, g.RowPos(row) / KeysTwips));
    // At 15 twips to the pixel, a column of 1515 twips gives a box 100 pixels wide. Narrow columns
    // and low rows still get 10 pixels, so the box stays visible.
    editor->setGeometry(cell.x(), cell.y(), qMax((g.ColWidth(column) - 15) / KeysTwips, 10),
                        qMax((g.RowHeight(row) - 15) / KeysTwips, 10));
}

void frmTransEntryWindow::OpenCellList(VSFlexGrid& g, int index)
{
    const int row = g.Row();
    const int column = g.Col();
    SmartTextBox* editor = txtSmartCombo1.value(index);
    if (!editor)
        return;
    // Scrolling comes first, since the editor is placed by the cell's position on the screen.
    g.ShowCell(row, column);
    if (index == modInvoiceColumns::Editor::Item) {
        auto inventory = KeysInventory();
        // The items offered follow the group of this line, so the list is loaded anew each time it
        // opens.
        if (inventory && inventory->GroupWithItem())
            ReloadItemListByGroup(g, row);
    }
    SmartComboList* list = CellEditorList(index);
    if (list && index == modInvoiceColumns::Editor::Unit)
        OfferConvertibleUnits(g, row, *list);
    PlaceCellEditor(g, editor, row, column);
    if (IPickList* pick = editor->List())
        modEntryFunction::DataCombo1_Let(*editor, *pick, g.TextMatrix(row, column));
    editor->show();
    editor->raise();
    if (list) {
        // The list hangs under the box with a gap of 60 twips, four pixels at 15 twips each. The
        // item list keeps its own width; the others take that of the box.
        list->move(editor->x(), editor->y() + editor->height() + 60 / KeysTwips);
        if (index != modInvoiceColumns::Editor::Item)
            list->setFixedWidth(editor->width());
        list->show();
        list->raise();
    }
    // Records the cell being edited. ItemGridKeyPress compares it with the cursor to learn whether
    // the list really opened.
    SetEditCell(row, column);
    editor->setFocus(Qt::OtherFocusReason);
}

// The item list of the line's group, narrowed to the items of the account chosen in the
// header where items carry their sales or purchase account.
void frmTransEntryWindow::ReloadItemListByGroup(VSFlexGrid& g, int row)
{
    const QString group = g.TextMatrix(row, m_columns.groupCode);
    const int account = ItemListAccount();
    clsMaster::Conditions filter;
    // An account of 0 means no narrowing by account: the items are then filtered by the group
    // alone.
    if (account != 0) {
        switch (m_formType) {
        case 2: case 4: case 5: case 10:
            filter.push_back({QStringLiteral("CM4"), qint64(account)});
            break;
        case 3: case 9: case 11:
            filter.push_back({QStringLiteral("CM3"), qint64(account)});
            break;
        default:
            return;
        }
    }
    // The group's number is read from the start of the code text and added to the account
    // condition, if there is one, so both must hold.
    filter.push_back({QStringLiteral("ParentGrp"), qint64(clsEntryNumber::Leading(group))});
    PickListLayout layout;
    ItemListRows() = m_detail.LoadItemMaster4(filter, layout);
    SmartComboList* list = CellEditorList(modInvoiceColumns::Editor::Item);
    if (!list)
        return;
    modPickListFill::Fill(*list, ItemListRows());
    // The " None" row above the items, as the list opens with.
    list->AddItem(QString(QChar(20)) + QStringLiteral(" None|0"), 0);
}

void frmTransEntryWindow::ItemGridKeyPress(VSFlexGrid& g, int& KeyAscii)
{
    const int row = g.Row();
    const int column = g.Col();
    if (row < g.FixedRows())
        return;
    if (IsItemPickColumn(column)) {
        if (!IsPickKey(KeyAscii))
            return;
        const QChar key(KeyAscii);
        KeyAscii = 0;
        // The cell keeps what it holds until a row of its list is chosen (a unit's change
        // converts from the unit it holds): the key opens the list and is typed into its box,
        // which refuses it when no name begins with it. Written into the cell, a refused key
        // stayed there as the line's item ("1", no item's name) once the box was left.
        // The box is the one opened over this cell, whether or not the window has the keys
        // yet (typed by rote, the window manager may give them back a moment later).
        int space = Qt::Key_Space;
        // Passed as Space, so the same checks of group, item and empty line apply to a typed
        // letter. A variable is needed because the key code is taken by reference and cleared.
        ItemGridKeyDown(g, space, 0);
        // When a check refused the cell, no editor was opened over it, and the typed key is
        // dropped.
        if (EditRow() != row || EditCol() != column)
            return;
        for (SmartTextBox* editor : std::as_const(txtSmartCombo1))
            if (!editor->isHidden()) {
                editor->clear();
                editor->TypeKey(key);
                return;
            }
        return;
    }
    if (!IsItemNumberColumn(column))
        return;
    if (!(KeyAscii >= '0' && KeyAscii <= '9') && KeyAscii != '.') {
        // A letter in a line's figures: on its amount, where Enter goes on to the next line, it
        // begins the next line's item, as a clerk typing the next item means; elsewhere it is
        // told. It was dropped without a word, and the item typed after an amount was lost.
        if (!IsPickKey(KeyAscii) || !LineHasItem(g, row))
            return;
        if (column >= LastEntryColumn(g) && row + 1 < g.Rows()) {
            g.Select(row + 1, ItemStartColumn());
            g.ShowCell(row + 1, ItemStartColumn());
            // The cursor now stands on a group or item cell, so the second call takes the pick
            // branch with the same letter and does not come back here.
            ItemGridKeyPress(g, KeyAscii);
            return;
        }
        const QRect cell = g.visualRect(g.model()->index(row, column));
        clsTextEntry::ShowNotice(g, cell.bottomLeft(),
                                 QStringLiteral("\"%1\" Is Not Taken: %2 Takes A Number.")
                                     .arg(QChar(KeyAscii))
                                     .arg(g.TextMatrix(0, column).trimmed()));
        KeyAscii = 0;
        return;
    }
    auto inventory = KeysInventory();
    // With this setting, typing does not open the number editor over quantity and price; the key
    // is left as it came.
    if (inventory && inventory->DiffActualBillQty() && (column == m_columns.figures.qty || column == m_columns.figures.price))
        return;
    if (!LineHasItem(g, row)) {
        // The refused digit is used up: the grid would search its lines for it.
        KeyAscii = 0;
        KeysMessage(QStringLiteral("Please Enter Item Name"));
        g.Select(row, m_columns.figures.itemName);
        return;
    }
    SmartTextBox* editor = txtSmartText1.value(modInvoiceColumns::Editor::ItemNumber);
    if (!editor)
        return;
    // The tag must fit the column before the editor is filled, as one editor serves all number
    // columns.
    editor->setTag(NumberEditorTag(column));
    g.ShowCell(row, column);
    PlaceCellEditor(g, editor, row, column);
    editor->show();
    editor->raise();
    SetEditCell(row, column);
    // The editor gets both the cell's present figure and the key just typed, so the first digit is
    // not lost on opening.
    EnterNumberEditor(*editor, g.TextMatrix(row, column), QString(QChar(KeyAscii)));
    KeyAscii = 0;
}
