/*
 * Shows one of several housekeeping lists in a shared window, the key given by the opener choosing
 * the layout, the query and the command. The first show checks the right, picks the layout and
 * then loads. Loading keeps the records in m_rows and gives each grid row the index of its record,
 * so ticking, marking, opening an item and the command still find the right record after the user
 * has sorted the grid. The "&Starting" command asks for the super user's password before it writes
 * anything, apart from the books check, which just lists its lines.
 */
#include "frmHouseDisplay.h"
#include "clsUserAction.h"

#include "clsCompany.h"
#include "clsConfigInvLabel.h"
#include "clsDataManager.h"
#include "clsError.h"
#include "clsInformation.h"
#include "clsWindowOpener.h"
#include "frmDate.h"
#include "frmHouseVoucherReOrder.h"
#include "frmUserPassword.h"
#include "modBusy.h"
#include "modCommon.h"
#include "modRecordEvents.h"
#include "modVoucherPosting.h"
#include "ui/VSFlexFormat.h"
#include "ui/VSFlexGrid.h"
#include "ui/VSFlexGridConstants.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>
#include <vector>

namespace {

const char* kObject = "frmHouseDisplay";

// One column as LayGrid sets it up; the width is in twips, the grid's own unit, not pixels.
struct HouseColumn
{
    const char* heading;
    int width;
    int alignment;
    bool hidden = false;
};

} // namespace

// A list's layout: its key, title, grid rows at layout time, columns, fixed columns, the tick
// column (-1: none), whether "&Starting" shows, the status line (null: left as it is),
// whether F2 asks a new period and whether its rows are items (Enter opens the row's item).
struct HouseLayout
{
    // Compared with the opener's key in CheckFormType; the same key then picks the query and the
    // command, so a new list needs a branch there as well as a layout.
    const char* key;
    const char* title;
    // Sets the height of the grid; the row count itself is replaced when the records are filled
    // in.
    int rows;
    std::vector<HouseColumn> columns;
    int fixedCols;
    int tickCol;
    bool button;
    const char* status;
    bool period;
    bool items = false;
};

namespace {

// Short names that keep the layout table below readable.
constexpr int kHdLeft = flexAlignLeftCenter;
constexpr int kHdRight = flexAlignRightCenter;
constexpr int kHdCentre = flexAlignCenterCenter;

// clang-format off
const std::vector<HouseColumn> kHdVoucherColumns = {
    {"Vch Date", 1600, kHdCentre}, {"Vch/Bill No", 1600, kHdCentre}, {"Doc. Ref Date", 1900, kHdCentre},
    {"Doc. Ref No", 1700, kHdCentre}, {"New Vch/Bill No", 2200, kHdCentre}, {"", 600, kHdCentre},
    {"", 0, kHdLeft, true}};
const std::vector<HouseColumn> kHdMissingColumns = {
    {"Vch/Bill No", 3400, kHdCentre}, {"From Vch Date", 3400, kHdCentre}, {"To Vch Date", 3400, kHdCentre}};

// Tick columns are counted from 0: the 5 of UPDATE_DOC_REF is the narrow column without a heading,
// and the 4 of OPENING_STOCK_QTY_DETAIL is "Update". VOUCHER_REORDER shares the voucher columns
// but has no tick column, so F5 does nothing there and F4 marks vouchers instead. CheckFormType
// completes the titles that end in a dash or an open bracket.
const HouseLayout kHdLayouts[] = {
    {"USER_LOGIN_DETAIL", "User LogIn LOG Detail", 21,
     {{"User Name", 2600, kHdLeft}, {"Log In Date & Time", 3100, kHdLeft}, {"Log Out Date & Time", 3100, kHdLeft},
      {"Time(Min.)", 1400, kHdRight}}, 0, -1, false, "F2=>Date Range ", true},
    {"CHECKING_BOOKS", "Checking Books for Errors", 20,
     {{"Particulars", 5000, kHdLeft}, {"Reason", 2600, kHdLeft}, {"Result", 2600, kHdLeft}}, 0, -1, true, nullptr, false},
    {"UPDATE_DOC_REF", "Update Document Refrence", 20, kHdVoucherColumns, 0, 5, true,
     "F4=> Select Blank Ref   F5=>Invert Select", true},
    {"VOUCHER_REORDER", "Voucher Re Numbering - ", 20, kHdVoucherColumns, 0, -1, true, "F4=> Mark Change Vouchers", true},
    {"MISSING_VCH_DATE", "Missing Voucher Numbsers - By Date", 20, kHdMissingColumns, 0, -1, false, nullptr, true},
    {"MISSING_VCH_CODE", "Missing Voucher Numbsers - By Code", 20, kHdMissingColumns, 0, -1, false, nullptr, false},
    {"NO_SOLE_FOUND", "Checking Items (for ", 21,
     {{"SrNo.", 700, kHdRight}, {"Item Name", 9500, kHdLeft}, {"", 0, kHdLeft, true}}, 1, -1, false, nullptr, false, true},
    {"OPENING_STOCK_QTY_DETAIL", "Checking Items (for Opening Stock & Detail)", 20,
     {{"SrNo.", 700, kHdRight}, {"Item Name", 3500, kHdLeft}, {"Opening Stock (Qty)", 2700, kHdRight},
      {"Opening Detail(Qty)", 2300, kHdRight}, {"Update", 1000, kHdCentre}, {"", 0, kHdLeft, true}},
     1, 4, true, "F4=> Select All   F5=> Invert Select", false, true},
    {"ZERO_VALUE_ITEMS", "Checking Items (for Zero Value)", 21,
     {{"SrNo.", 700, kHdRight}, {"Item Name", 6500, kHdLeft}, {"Opening Stock (Qty)", 3000, kHdRight},
      {"", 0, kHdLeft, true}}, 1, -1, false, nullptr, false, true},
};
// clang-format on

const QString kTicked = QStringLiteral("-1");
// The texts of a boolean cell, with -1 for true as in Visual Basic; reading goes through
// VSFlexFormat::isTrue rather than comparing with these.
const QString kUnticked = QStringLiteral("0");

} // namespace

// Builds the parts that do not depend on the list. The layout is still null here, so the handlers
// connected below have to cope with that until the window is first shown.
frmHouseDisplay::frmHouseDisplay(QWidget* owner) : frmListWindow(owner, kObject)
{
    Grid()->setFixedCols(0);
    resize(760, 480);
    m_start = new QPushButton(QStringLiteral("&Starting"), this);
    m_start->setObjectName(QStringLiteral("cmdSmartButton_0"));
    // In a dialog an auto-default button is pressed by Enter, a key that opens the row's item in
    // the item lists.
    m_start->setAutoDefault(false);
    m_start->hide();
    // Below the list, above the status line.
    if (auto* column = qobject_cast<QVBoxLayout*>(layout()))
        column->insertWidget(column->count() - 1, m_start, 0, Qt::AlignHCenter);
    // The count of rows above the view sits where the info line is, right-justified; the
    // info line gives way while the count shows.
    if (auto* column = qobject_cast<QVBoxLayout*>(layout())) {
        // Looks for the row of widgets that holds Label(2) and moves Label(3) into it. The loop
        // has to end there, because taking a widget out of the column shifts the positions it is
        // counting.
        for (int i = 0; i < column->count(); ++i) {
            auto* above = qobject_cast<QHBoxLayout*>(column->itemAt(i)->layout());
            if (!above || above->indexOf(Label(2)) < 0)
                continue;
            column->removeWidget(Label(3));
            above->addWidget(Label(3));
            Label(3)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            break;
        }
    }
    connect(Grid(), &VSFlexGrid::AfterScroll, this, [this](int, int, int, int) { ShowInfoLine(); });
    connect(m_start, &QPushButton::clicked, this, [this] { cmdSmartButton_Click(); });
    connect(Grid(), &VSFlexGrid::AfterRowColChange, this, [this](int, int, int, int newCol) {
        // Only the tick column is edited, by ticking its box.
        const bool tick = m_layout && m_layout->tickCol >= 0 && newCol == m_layout->tickCol;
        Grid()->setEditable(tick ? flexEDKbdMouse : flexEDNone);
    });
    // Qt does not support exceptions leaving a slot, so a failure is reported here. OpenItem
    // itself ignores lists whose rows are not items.
    connect(Grid(), &VSFlexGrid::DblClick, this, [this] {
        try {
            OpenItem();
        } catch (...) {
            DataManager().Error().ErrorHandler(QString::fromLatin1(kObject), QStringLiteral("vsfDisplay_KeyDown"));
        }
    });
}

// Has to run before the opener is asked for either window by name; the renumbering window is
// registered here too.
void frmHouseDisplay::Register()
{
    clsWindowOpener::Register(QStringLiteral("frmHouseDisplay"), &frmHouseDisplay::Create);
    clsWindowOpener::Register(QStringLiteral("frmHouseVoucherReOrder"), &frmHouseVoucherReOrder::Create);
}

// Label(2) and Label(3) share one place, so the first shows while the second has no text.
void frmHouseDisplay::ShowInfoLine()
{
    Label(2)->setVisible(Label(3)->text().isEmpty());
}

// Qt sends this event again whenever the window is shown again, so the set-up is guarded to run
// once. The flag is set before the right is asked, so neither a refusal nor a failed set-up is
// tried a second time.
void frmHouseDisplay::showEvent(QShowEvent* event)
{
    frmListWindow::showEvent(event);
    if (m_loaded)
        return;
    m_loaded = true;
    if (!RightGivenOnShow(*this))
        return;
    ShowBusy(QStringLiteral("Loading . . ."));
    bool known = false;
    try {
        known = CheckFormType();
    } catch (...) {
        // The busy notice is taken down before the error is reported, and again on the normal path
        // below.
        HideBusy();
        DataManager().Error().ErrorHandler(QString::fromLatin1(kObject), QStringLiteral("CheckFormType"));
        return;
    }
    HideBusy();
    // Closing is put off to the event loop because the window is still in the middle of being
    // shown; with this window as the timer's context, nothing runs if it is destroyed first.
    if (!known) {
        // Told once the window is up; the window then closes, as there is nothing to show.
        QTimer::singleShot(0, this, [this] {
            modGloble::ShowMessage(QStringLiteral("Invalid Value"), clsInformation::IconStop, clsInformation::StyleOk);
            reject();
        });
        return;
    }
    // The layout's columns start in view (the log-in detail's, the checks' at 1024x768), and
    // still do once the rows have given the grid its scroll bar.
    WidenToColumns();
    ReLoadDisplayData();
    // Runs once the event loop is back, when the filled grid has its final size.
    QTimer::singleShot(0, this, [this] { WidenToColumns(); });
}

// Settles everything the load depends on: the layout, then the period, then the title and
// captions. False means that the key matches no layout, and nothing on the window has been
// changed.
bool frmHouseDisplay::CheckFormType()
{
    m_layout = nullptr;
    // The pointer goes into the constant table, so it stays valid for the life of the window.
    for (const HouseLayout& layout : kHdLayouts)
        if (Is(layout.key))
            m_layout = &layout;
    if (!m_layout)
        return false;
    const clsCompany* company = OpenCompany();
    if (company) {
        // A date not given (or the placeholder an opener passes) is the financial year's.
        if (IsNoDate(m_startingDate))
            m_startingDate = company->FinYearFrom();
        if (IsNoDate(m_endingDate))
            m_endingDate = company->FinYearTo();
    }
    // Some layout titles are only the first part. With the label "Size", "Checking Items (for "
    // becomes "Checking Items (for Size)"; the renumbering title takes the series name at its end.
    QString title = QString::fromLatin1(m_layout->title);
    if (Is("VOUCHER_REORDER")) {
        title += m_seriesName;
        Label(2)->setText(QStringLiteral("Voucher Type : ") + m_seriesName);
    } else if (Is("UPDATE_DOC_REF")) {
        Label(2)->setText(QStringLiteral("Updating Doc Ref Number with Vch/Bill Number"));
    } else if (Is("NO_SOLE_FOUND")) {
        const QString sole = company && company->ConfigInvLabel() ? company->ConfigInvLabel()->Label5() : QString();
        title += sole + QLatin1Char(')');
        Label(1)->setText(QStringLiteral("Display Items Where ") + sole + QStringLiteral(" Not Entred"));
    } else if (Is("OPENING_STOCK_QTY_DETAIL")) {
        Label(1)->setText(QStringLiteral("Display Items Where Diffrence In Opening Stock Qty & Detail"));
    } else if (Is("ZERO_VALUE_ITEMS")) {
        Label(1)->setText(QStringLiteral("Display Items Where Opening Stock Has No Value"));
    }
    LayGrid(*m_layout);
    m_start->setVisible(m_layout->button);
    if (m_layout->status)
        setStatusMessage(QString::fromLatin1(m_layout->status));
    setWindowTitle(title);
    Label(0)->setText(title);
    return true;
}

// The column count comes before the fixed columns, which have to fit within it. The height at the
// end is worked out in twips and turned into pixels: 20 rows at a row height of 300 twips, with 15
// twips to the pixel, give (19 * 300 + 50) / 15, about 383 pixels.
void frmHouseDisplay::LayGrid(const HouseLayout& layout)
{
    VSFlexGrid* grid = Grid();
    grid->setFixedRows(1);
    grid->setRows(layout.rows);
    grid->setCols(int(layout.columns.size()));
    grid->setFixedCols(layout.fixedCols);
    for (int c = 0; c < int(layout.columns.size()); ++c) {
        const HouseColumn& column = layout.columns[size_t(c)];
        grid->setTextMatrix(0, c, QString::fromLatin1(column.heading));
        grid->setColWidth(c, column.width);
        grid->setColAlignment(c, column.alignment);
        grid->setColHidden(c, column.hidden);
    }
    if (layout.tickCol >= 0)
        grid->setColDataType(layout.tickCol, flexDTBoolean);
    // The renumbering shows the new numbers; the reference copy shows its ticks instead.
    if (Is("VOUCHER_REORDER"))
        grid->setColHidden(5, true);
    else if (Is("UPDATE_DOC_REF"))
        grid->setColHidden(4, true);
    // A click on a heading sorts the rows, so from here on a grid row number says nothing about
    // the position in m_rows; use RecordOf.
    grid->setExplorerBar(flexExSort);
    // Tall enough for the heading and the layout's rows less one, with a strip of the next.
    grid->setFixedHeight(((layout.rows - 1) * grid->RowHeight(0) + 50) / VSFlexGrid::TwipsPerPixel);
}

// Goes from a grid row to its record through the index stored in the row data. Null for the
// heading, for a row outside the grid and for rows without an index, such as the blank ones of the
// first layout or the lines of the books check. The pointer holds until the next fill replaces
// m_rows.
const clsHouseDisplayRow* frmHouseDisplay::RecordOf(int row) const
{
    const VSFlexGrid* grid = Grid();
    if (row < grid->FixedRows() || row >= grid->Rows())
        return nullptr;
    bool ok = false;
    const qint64 index = grid->RowData(row).toLongLong(&ok);
    return ok && index >= 0 && index < qint64(m_rows.size()) ? &m_rows[size_t(index)] : nullptr;
}

// Runs the query of the current list with the period or number range now set. CHECKING_BOOKS has
// no query here, so its grid stays blank until the command fills it. Without a connection or a
// company the rows are left as they are.
void frmHouseDisplay::ReLoadDisplayData()
{
    // Taken before the fill, which cuts the grid down to its heading.
    const int remembered = Grid()->Row();
    ShowBusy(QStringLiteral("Loading Report . . . "));
    try {
        dbConnection* db = modVoucherPosting::Connection();
        const clsCompany* company = OpenCompany();
        if (db && company) {
            if (Is("USER_LOGIN_DETAIL"))
                FillDisplayGrid(clsHouseDisplay::LoadUserLogIn(*db, m_startingDate, m_endingDate, company->CurrentYear()));
            else if (Is("UPDATE_DOC_REF") || Is("VOUCHER_REORDER"))
                FillDisplayGrid(clsHouseDisplay::VoucherReordring(*db, m_seriesCode, m_startingDate, m_endingDate));
            else if (Is("MISSING_VCH_DATE"))
                FillDisplayGrid(clsHouseDisplay::LoadMissingVoucherDate(*db, m_seriesCode, m_startingDate, m_endingDate,
                                                                        company->FinYearFrom(), company->FinYearTo()));
            else if (Is("MISSING_VCH_CODE"))
                FillDisplayGrid(clsHouseDisplay::LoadMissingVoucherCode(*db, m_seriesCode, m_startingNumber,
                                                                        m_endingNumber, company->FinYearFrom(),
                                                                        company->FinYearTo()));
            else if (Is("NO_SOLE_FOUND"))
                FillDisplayGrid(clsHouseDisplay::LoadItemOfNoSole(*db));
            else if (Is("OPENING_STOCK_QTY_DETAIL"))
                FillDisplayGrid(clsHouseDisplay::LoadItemOPeningQtyDetail(*db, company->CurrentYear(),
                                                                          company->QtyDecimalPlace()));
            else if (Is("ZERO_VALUE_ITEMS"))
                FillDisplayGrid(clsHouseDisplay::LoadItemOfZeroValue(*db, company->CurrentYear(),
                                                                     company->QtyDecimalPlace()));
        }
        // With no row chosen before, the first row below the heading is taken.
        ReturnToRow(remembered <= 0 ? 1 : remembered);
        ShowInfoLine();
    } catch (...) {
        HideBusy();
        DataManager().Error().ErrorHandler(QString::fromLatin1(kObject), QStringLiteral("ReLoadDisplayData"));
        return;
    }
    HideBusy();
}

// The records are stored first, since both the cell texts and the row indexes below are made from
// m_rows in its order.
void frmHouseDisplay::FillDisplayGrid(clsHouseDisplay::Rows rows)
{
    m_rows = std::move(rows);
    clsDisplayGridText text = m_lines.FillDisplayGrid(
        m_rows, {m_key, m_startingDate, m_endingDate, m_startingNumber, m_endingNumber});
    VSFlexGrid* grid = Grid();
    // Drawing is off while the rows are added, so a long list is painted once.
    grid->setRedraw(false);
    // Keeps the heading and drops all the rest, together with the old indexes.
    grid->setRows(1);
    grid->ReserveRows(int(text.Cells.size()) + 1);
    for (size_t i = 0; i < text.Cells.size(); ++i) {
        grid->AddItem(std::move(text.Cells[i]));
        // The line's index, which sorting never parts from its row.
        grid->setRowData(grid->Rows() - 1, qint64(i));
    }
    grid->setRedraw(true);
    // Without a caption of its own the list keeps the one CheckFormType set.
    if (text.CaptionSet)
        Label(1)->setText(text.Caption);
    Label(5)->setText(text.Footer);
}

// ---- grid keys ---------------------------------------------------------------------------

bool frmHouseDisplay::ListKey(QKeyEvent* event)
{
    // True tells the caller that the key was used here; false leaves it to the usual handling.
    if (!m_layout || event->type() != QEvent::KeyPress)
        return false;
    // Keys of the numeric pad carry the keypad modifier, so without removing it the pad's Enter
    // would not count as pressed alone.
    const Qt::KeyboardModifiers shift = event->modifiers() & ~Qt::KeypadModifier;
    const bool alone = shift == Qt::NoModifier;
    switch (event->key()) {
    case Qt::Key_F2:
        // F2 works with Alt as well, unlike the other keys, but just in the layouts that have a
        // period.
        if ((alone || shift == Qt::AltModifier) && m_layout->period) {
            ChangePeriod();
            return true;
        }
        return false;
    case Qt::Key_F4:
        if (!alone)
            return false;
        if (Is("VOUCHER_REORDER"))
            MarkChangingVouchers();
        else if (m_layout->tickCol >= 0)
            TickRows(false);
        else
            return false;
        return true;
    case Qt::Key_F5:
        if (!alone || m_layout->tickCol < 0)
            return false;
        TickRows(true);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!alone || !m_layout->items)
            return false;
        OpenItem();
        return true;
    default:
        return false;
    }
}

// A form type other than 0 after the dialog, or the same two dates as before, leaves the list
// alone and saves a query.
void frmHouseDisplay::ChangePeriod()
{
    frmDate dialog(this);
    dialog.setFormType(frmDate::Period);
    dialog.setStartingDate(m_startingDate);
    dialog.setEndingDate(m_endingDate);
    dialog.Show();
    if (dialog.FormType() != 0 || (dialog.StartingDate() == m_startingDate && dialog.EndingDate() == m_endingDate))
        return;
    m_startingDate = dialog.StartingDate();
    m_endingDate = dialog.EndingDate();
    ReLoadDisplayData();
}

// With invert each tick is turned over; without it ticks are added and none is taken away, so
// pressing F4 twice gives the same result as once.
void frmHouseDisplay::TickRows(bool invert)
{
    VSFlexGrid* grid = Grid();
    const int col = m_layout->tickCol;
    for (int r = grid->FixedRows(); r < grid->Rows(); ++r) {
        const clsHouseDisplayRow* record = RecordOf(r);
        // A row without a record has nothing the command could act on, so it gets no tick.
        if (!record)
            continue;
        const bool ticked = VSFlexFormat::isTrue(grid->TextMatrix(r, col));
        if (invert)
            grid->setTextMatrix(r, col, ticked ? kUnticked : kTicked);
        // F4 of the references ticks the vouchers without one; of the items, every item.
        else if (!Is("UPDATE_DOC_REF") || record->RefNo.isEmpty())
            grid->setTextMatrix(r, col, kTicked);
    }
}

// Switches the marking on and off. A voucher is marked when its number, compared as text, differs
// from the one proposed for it: number 7 with 5 proposed turns blue, bold and italic, 5 with 5
// does not, and 005 with 5 does.
void frmHouseDisplay::MarkChangingVouchers()
{
    VSFlexGrid* grid = Grid();
    if (grid->Rows() == 0 || grid->Cols() == 0)
        return;
    const int last = grid->Cols() - 1;
    // Taking the marks off resets the whole grid, heading included, rather than looking for the
    // marked rows.
    if (m_vouchersMarked) {
        grid->setCell(flexcpForeColor, 0, 0, grid->Rows() - 1, last, QColor(0, 0, 0));
        grid->setCell(flexcpFontBold, 0, 0, grid->Rows() - 1, last, false);
        grid->setCell(flexcpFontItalic, 0, 0, grid->Rows() - 1, last, false);
    } else {
        for (int r = grid->FixedRows(); r < grid->Rows(); ++r) {
            const clsHouseDisplayRow* record = RecordOf(r);
            // The difference of the pointers is the record's position in m_rows, which the
            // proposed number depends on; the grid row would be wrong after a sort.
            if (!record || record->VchNo == QString::number(ProposedNumber(size_t(record - m_rows.data()))))
                continue;
            grid->setCell(flexcpForeColor, r, 0, r, last, QColor(0, 0, 255));
            grid->setCell(flexcpFontBold, r, 0, r, last, true);
            grid->setCell(flexcpFontItalic, r, 0, r, last, true);
        }
    }
    m_vouchersMarked = !m_vouchersMarked;
}

// Opens the item of the current row and reloads the list if an item was saved there. Called by
// Enter and by a double click, so the test for an item list is made here as well.
void frmHouseDisplay::OpenItem()
{
    if (!m_layout || !m_layout->items)
        return;
    VSFlexGrid* grid = Grid();
    const int row = grid->Row();
    const clsHouseDisplayRow* record = RecordOf(row);
    // Not from the heading, a row without an item, nor the tick column.
    if (!record || record->UserName.isEmpty() || (m_layout->tickCol >= 0 && grid->Col() == m_layout->tickCol))
        return;
    // Emptied first, so that a name found afterwards can only have been set while the item window
    // was open.
    modGloble::setSavedMasterName(QString());
    clsWindowOpener::PropertyList properties{{QStringLiteral("Code"), record->UserCode},
                                             {QStringLiteral("Name1"), record->UserName},
                                             {QStringLiteral("SubForm"), true}};
    // This window may be destroyed while the item window is open, so no member is touched until
    // the pointer has been checked.
    const QPointer<frmHouseDisplay> alive = this;
    clsWindowOpener::Open(QStringLiteral("frmMasterItemAdd"), properties, this);
    if (!alive)
        return;
    const QString saved = modGloble::SavedMasterName();
    modGloble::setSavedMasterName(QString());
    // No name means that nothing was saved, and the list is still right.
    if (saved.isEmpty())
        return;
    // The records are replaced here, so the record pointer taken above must not be used after
    // this.
    ReLoadDisplayData();
    // Back on the saved item when it is still listed; otherwise the reload's row stands.
    const int found = grid->FindRow(saved, grid->FixedRows(), 1);
    // The search goes by name in column 1, the item name in the item layouts; a result above the
    // first data row means not found.
    if (found >= grid->FixedRows()) {
        grid->setRow(found);
        grid->ShowCell(found, 0);
    }
}

// ---- the command -------------------------------------------------------------------------

void frmHouseDisplay::cmdSmartButton_Click()
{
    // Covers a call that does not come from a click on a visible, enabled button.
    if (!m_layout || !m_layout->button || !m_start->isEnabled())
        return;
    try {
        // This list touches no company rows, so it goes without the password and the connection.
        // The grid is cut back to its heading first, so pressing again replaces the lines, and the
        // button stays enabled.
        if (Is("CHECKING_BOOKS")) {
            VSFlexGrid* grid = Grid();
            grid->setRows(1);
            for (const QString& check : clsHouseDisplay::CheckingBooksError())
                grid->AddItem({check, QString(), QString()});
            return;
        }
        RunCommand();
    } catch (...) {
        HideBusy();
        DataManager().Error().ErrorHandler(QString::fromLatin1(kObject), QStringLiteral("cmdSmartButton_Click"));
    }
}

// Collects what the chosen list is to change, then runs it as one command that can be repeated.
// The choice is made before the first try, so a retry works on the same vouchers or items.
void frmHouseDisplay::RunCommand()
{
    // Whatever the command changed is offered to be carried forward again once it is over.
    const clsUserAction userCommand;
    dbConnection* db = modVoucherPosting::Connection();
    clsCompany* company = OpenCompany();
    if (!db || !company)
        return;
    // Every command rewrites company rows: the super user's password first, each time.
    if (!frmUserPassword::ConfirmSuperUserPassword(this))
        return;
    // A null date when the company has no freeze date; it is handed on to the two voucher
    // commands.
    const QDate frozenBefore = company->HasDataFreezeDate() ? company->DataFreezeDate() : QDate();
    const VSFlexGrid* grid = Grid();
    // Used just by the branches whose layout has a tick column, since the column number is -1
    // elsewhere.
    const auto ticked = [&](int r) { return VSFlexFormat::isTrue(grid->TextMatrix(r, m_layout->tickCol)); };
    QString busy;
    QString done;
    std::function<clsHouseCommandResult()> command;
    if (Is("VOUCHER_REORDER")) {
        busy = QStringLiteral("Changeing Voucher Numbers . . .");
        std::vector<clsHouseRenumbering> vouchers;
        vouchers.reserve(m_rows.size());
        // In the list's own order, whatever the grid's sort.
        for (size_t i = 0; i < m_rows.size(); ++i)
            vouchers.push_back({m_rows[i].UserCode, ProposedNumber(i)});
        // The voucher list is copied into the command, while the series code is read through this
        // window, which is there for the whole run.
        command = [=, this] {
            return clsHouseDisplay::RenumberVouchers(*db, m_seriesCode, vouchers, company->FinYearFrom(),
                                                     company->FinYearTo(), frozenBefore);
        };
        done = QStringLiteral("%1 Vouchers Renumbered");
    } else if (Is("UPDATE_DOC_REF")) {
        busy = QStringLiteral("Updating . . .");
        // The codes are gathered from the grid, since the ticks are kept in its cells and not in
        // the records.
        std::vector<qint64> codes;
        for (int r = grid->FixedRows(); r < grid->Rows(); ++r)
            if (const clsHouseDisplayRow* record = RecordOf(r); record && ticked(r))
                codes.push_back(record->UserCode);
        command = [=] { return clsHouseDisplay::UpdateRefNumbers(*db, codes, frozenBefore); };
        done = QStringLiteral("%1 Document References Updated");
    } else if (Is("OPENING_STOCK_QTY_DETAIL")) {
        busy = QStringLiteral("Updating Opening Balance . . .");
        // Each ticked item goes with the detail quantity the list was loaded with, not one read
        // again from the database.
        std::vector<std::pair<qint64, double>> items;
        for (int r = grid->FixedRows(); r < grid->Rows(); ++r)
            if (const clsHouseDisplayRow* record = RecordOf(r); record && ticked(r))
                items.emplace_back(record->UserCode, record->DetailQty);
        const QString year = company->CurrentYear();
        command = [=] { return clsHouseDisplay::UpdateOpeningBalances(*db, items, year); };
        done = QStringLiteral("%1 Opening Quantities Updated");
    } else {
        // A list without a command of its own changes nothing, even though the password has been
        // given.
        return;
    }
    // Another copy saving meanwhile: the command wrote nothing, and Retry runs it again.
    clsHouseCommandResult result;
    // The busy notice is put up inside the repeated part, so that it shows again for each try;
    // processing events lets it be painted before the command holds the thread.
    const bool ran = clsError::RetryOnLock([&] {
        ShowBusy(busy);
        QApplication::processEvents();
        result = command();
        return true;
    });
    HideBusy();
    // Given up on the lock: the button stays enabled, so the command can be started again from
    // here.
    if (!ran)
        return;
    // A refusal comes back as text instead of an exception; it is shown as it is, and the button
    // stays enabled here too.
    if (!result.Refusal.isEmpty()) {
        modGloble::ShowMessage(result.Refusal, clsInformation::IconStop, clsInformation::StyleOk);
        return;
    }
    // Done: the list shows what was, so the command is not offered twice.
    m_start->setEnabled(false);
    // The count takes the place of %1, so 12 changed vouchers read "12 Vouchers Renumbered".
    modGloble::ShowMessage(done.arg(result.Changed), clsInformation::IconWarning, clsInformation::StyleOk);
}
