/*
 * Shows the masters of one kind in a grid and runs the commands on them. FormType and Flag select
 * a mode, its columns and its rows; CheckFormType builds the grid from them, and ReLoadDisplayData
 * fetches the rows into m_rows and fills the grid. Each grid row carries its index into m_rows, so
 * commands still find the right master after a sort. ListKey sends the keys to the commands, which
 * check the user's right, open another window or change the data, then reload and put the cursor
 * back by name or by m_savedRow.
 */
#include "frmMasterList.h"
#include "ui/modTwips.h"

#include "SmartTextBox.h"
#include "clsDataManager.h"
#include "clsInformation.h"
#include "clsListPrint.h"
#include "clsMaster.h"
#include "clsMasterRecord.h"
#include "clsPrintFile.h"
#include "clsReportPrintFile.h"
#include "clsString.h"
#include "clsWindowOpener.h"
#include "db/JetFormat.h"
#include "clsMasterItem.h"
#include "clsMasterItemInfo.h"
#include "clsMultiItemCreation.h"
#include "modInvLabel.h"
#include "db/dbConnection.h"
#include "db/dbRecordset.h"
#include "frmDate.h"
#include "frmMasterClassification.h"
#include "frmUserPassword.h"
#include "modBusy.h"
#include "modCommon.h"
#include "modEntryFunction.h"
#include "modGridWidths.h"
#include "modRecordEvents.h"
#include "modWindowRights.h"
#include "ui/VSFlexGrid.h"

#include <QKeyEvent>
#include <QLabel>
#include <QTimer>
#include <QLayout>
#include <QMenu>
#include <QPushButton>
#include <algorithm>

namespace {

// The sizes in this code are in twips and are divided by this unit before they reach Qt, which
// wants pixels.
constexpr modTwips::Unit Twips{};
constexpr int DesignWidth = 11400;
constexpr int DesignHeight = 7800;
constexpr int CopiesIndex = 11;
constexpr double BaseColumnWidth = 100.0; // twips per printed character

QString Object()
{
    return QStringLiteral("frmMasterList");
}

const QString kTen(10, QLatin1Char(' '));

// The keypad modifier is masked out, so a key on the numeric pad counts the same as its twin on
// the main block.
bool PlainKey(const QKeyEvent* event, int key)
{
    return event->key() == key && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

bool AltKey(const QKeyEvent* event, int key)
{
    return event->key() == key && (event->modifiers() & ~Qt::KeypadModifier) == Qt::AltModifier;
}

// The result -1 means no alignment of its own; SetControlPosition then leaves the grid's default
// for that column.
int Alignment(clsMasterListRows::Align align)
{
    switch (align) {
    case clsMasterListRows::Align::Left: return flexAlignLeftCenter;
    case clsMasterListRows::Align::Right: return flexAlignRightCenter;
    default: return -1;
    }
}

// The master window's menu (as the menus let the user open it): F3 creates with the kind's add
// window, altering and deleting go through the kind's Modify item.
bool MayChange(int formType, const clsMasterListRows::Window& window, bool create)
{
    // A window without a FormType property is checked with -1.
    if (create)
        return modWindowRights::MayOpen(window.name, window.properties.value(QStringLiteral("FormType"), -1).toInt());
    return modWindowRights::MayOpen(QStringLiteral("frmMasterModify"), formType);
}

// The code path of a group, read from its row (empty when there is none).
QString GroupPath(int code)
{
    return clsMaster()
        .GetCustomFieldValue(QStringLiteral("Master"), QStringLiteral("CodeString"), {{QStringLiteral("Code"), code}})
        .toString();
}

void TellNoDetail()
{
    modGloble::ShowMessage(QStringLiteral("No Detail Exist"), clsInformation::IconWarning, clsInformation::StyleOk);
}

} // namespace

frmMasterList::frmMasterList(QWidget* parent) : frmListWindow(parent, "frmMasterList")
{
    resize(DesignWidth / Twips, DesignHeight / Twips);
    setBottomRowCountedBelow(false);
    // The counts sit right above and below the grid (labels 2 and 3), the totals line at the
    // foot (label 1); labels 4 and 5 are not used.
    setMoreRowsLabels(2, 3);
    SwapLabels(2, 3);
    SwapLabels(3, 4);
    SwapLabels(1, 5);
    Label(4)->hide();
    Label(5)->hide();
    VSFlexGrid& grid = *Grid();
    grid.setAllowUserResizing(flexResizeColumns);
    // The category list classifies an item from a menu over its classification column.
    grid.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&grid, &QWidget::customContextMenuRequested, this, &frmMasterList::PopUpClassificationMenu);
    connect(&grid, &VSFlexGrid::DblClick, this, [this] {
        // The heading row and rows without a number in the first cell do not react. The catch is
        // needed because an exception must not leave a slot and enter Qt's event handling.
        if (Grid()->Row() > 0 && !Grid()->TextMatrix(Grid()->Row(), 0).isEmpty()) {
            try {
                AlterMaster();
            } catch (...) {
                modGloble::ReportError(Object(), QStringLiteral("vsfDisplay_KeyDown"));
            }
        }
    });
    connect(&grid, &VSFlexGrid::KeyPress, this, [this](int& keyAscii) { TypeAhead(keyAscii); });
    // Widths are stored under the mode's layout key, so a view that is not in the catalogue has
    // nowhere to store them.
    connect(&grid, &VSFlexGrid::AfterUserResize, this, [this](int, int) {
        if (m_inCatalogue)
            modGridSetting::col_resize(m_mode.layoutKey, *Grid());
    });
    // A click on a heading sorts inside the grid; column and order are kept here so that
    // PlaceCursor can sort the same way after a reload.
    connect(&grid, &VSFlexGrid::AfterSort, this, [this](int col, int& order) {
        m_sortColumn = col;
        m_sortOrder = order;
    });

    m_copiesLabel = new QLabel(QStringLiteral("Number of Copies"), this);
    m_copiesLabel->setObjectName(QStringLiteral("lblLabel_%1").arg(CopiesIndex));
    m_copiesBox = new SmartTextBox(this);
    m_copiesBox->setObjectName(QStringLiteral("txtSmartText_%1").arg(CopiesIndex));
    m_copiesBox->setTag(QStringLiteral("N"));
    m_copiesBox->setMaximumWidth(1000 / Twips);
    // Inserting at count() - 1 puts the row just above the layout's last entry. The Create button
    // is inserted the same way afterwards and so ends up below the copies row.
    if (auto* box = qobject_cast<QBoxLayout*>(layout())) {
        auto* row = new QHBoxLayout;
        row->addWidget(m_copiesLabel);
        row->addWidget(m_copiesBox);
        row->addStretch();
        box->insertLayout(box->count() - 1, row);
    }
    m_copiesLabel->hide();
    m_copiesBox->hide();
    m_createButton = new QPushButton(QStringLiteral("&Create"), this);
    m_createButton->setObjectName(QStringLiteral("cmdSmartButton_0"));
    m_createButton->setAutoDefault(false);
    m_createButton->hide();
    if (auto* box = qobject_cast<QBoxLayout*>(layout()))
        box->insertWidget(box->count() - 1, m_createButton, 0, Qt::AlignHCenter);
    connect(m_createButton, &QPushButton::clicked, this, [this] {
        try {
            CreateItems();
        } catch (...) {
            modGloble::ReportError(Object(), QStringLiteral("cmdSmartButton_Click"));
        }
    });
    m_copiesBox->installEventFilter(this);
    // Any loss of focus puts the box away, including Esc, for which ListKey merely moves the focus
    // to the grid.
    connect(m_copiesBox, &SmartTextBox::LostFocus, this, [this] {
        m_copiesLabel->hide();
        m_copiesBox->hide();
    });
}

frmMasterList::~frmMasterList() = default;

void frmMasterList::showEvent(QShowEvent* event)
{
    // The opener sets the properties after making the window.
    if (!m_loaded) {
        m_loaded = true;
        // Without the right the grid is never filled. m_loaded is already set by then, so a later
        // show does not ask again.
        if (RightGivenOnShow(*this))
            FormLoad();
    }
    frmListWindow::showEvent(event);
}

namespace {

// The document formats of one voucher type are that type's List item of the formats menu.
bool MayListFormats(int voucherType)
{
    return modWindowRights::MayReach({{QStringLiteral("frmMasterList"),
                                       {{QStringLiteral("FormType"), 110}, {QStringLiteral("ParentGrpCode"), voucherType}}}});
}

} // namespace

// The plain view needs the kind's List right. A named view needs its own menu item, and "LIST"
// needs both, since only an empty flag returns before the last check.
bool frmMasterList::AskRight()
{
    // "LIST" is the plain list of most kinds (and the bar codes of items, shades and sizes,
    // which have a menu item of their own besides).
    if (m_flag.isEmpty() || m_flag == QLatin1String("LIST")) {
        if (!modWindowRights::MayMaster(FormType(), QString(), modWindowRights::Action::List))
            return false;
        // For kind 110 the parent code is a voucher type, and that type's own List item must be
        // open to the user as well.
        if (FormType() == 110 && m_parentGrpCode > 0 && !MayListFormats(m_parentGrpCode))
            return false;
        if (m_flag.isEmpty())
            return true;
    }
    return modWindowRights::MayReach(
        {{QStringLiteral("frmMasterList"), {{QStringLiteral("FormType"), FormType()}, {QStringLiteral("Flag"), m_flag}}}});
}

void frmMasterList::FormLoad()
{
    ShowBusy(QStringLiteral("Loading . . ."));
    // An opener that sets no group leaves 0, which becomes -1, the value the rest of the code
    // takes as the whole kind. Kind 110 gets no path, because its parent code is a voucher type
    // and not a group.
    if (m_parentGrpCode == 0) {
        m_parentGrpCode = -1;
        m_parentGrpString.clear();
    } else if (FormType() != 110) {
        m_parentGrpString = GroupPath(m_parentGrpCode);
    }
    CheckFormType();
    HideBusy();
}

// Starts a view afresh, on the first show and after F4. Cursor row, sort, price ranges and the
// choices for new items are reset, so nothing chosen for one kind carries over to the next. The
// columns must exist before the layout is applied to them and before rows are added.
void frmMasterList::CheckFormType()
{
    try {
        StepBusy(QStringLiteral("Set Control . . ."));
        SetControlPosition();
        m_savedRow = 1;
        m_sortColumn = -1;
        m_filter.ranges.fill(-1);
        m_newItemUnit = m_newItemGroup = -1;
        m_newItemGroupPath.clear();
        m_createButton->setVisible(MultiItemView());
        m_createButton->setEnabled(true);
        StepBusy(QStringLiteral("Load Detail . . ."));
        // For a combination the catalogue does not know, the mode is emptied and ReLoadDisplayData
        // loads no rows, which leaves a window without masters.
        m_inCatalogue = clsMasterListRows::FindMode(FormType(), m_flag, m_mode);
        if (!m_inCatalogue)
            m_mode = clsMasterListRows::Mode();
        setWindowTitle(m_mode.caption);
        if (m_inCatalogue)
            modGridSetting::frmLoad(m_mode.layoutKey, *Grid());
        ReLoadDisplayData();
        if (FormType() == 6 && m_flag == QLatin1String("CATEGORY"))
            CreateMaterMenu1();
        Label(0)->setText(m_mode.caption);
    } catch (...) {
        modGloble::ReportError(Object(), QStringLiteral("CheckFormType"));
    }
}

void frmMasterList::SetControlPosition()
{
    try {
        VSFlexGrid& grid = *Grid();
        // Going down to no rows and no columns first drops what the previous kind left, before the
        // new columns are set up.
        grid.setRows(0);
        grid.setCols(0);
        grid.setFrozenCols(0);
        const auto columns = clsMasterListRows::Columns(FormType(), m_flag);
        grid.setCols(int(columns.size()));
        grid.setRows(1);
        grid.setFixedRows(columns.empty() ? 0 : 1);
        for (int col = 0; col < int(columns.size()); ++col) {
            const clsMasterListRows::Column& column = columns[size_t(col)];
            grid.setTextMatrix(0, col, column.heading);
            // A negative width in the catalogue means that the grid's default width stays.
            if (column.width >= 0)
                grid.setColWidth(col, column.width);
            grid.setColHidden(col, column.hidden);
            const int align = Alignment(column.align);
            if (align >= 0)
                grid.setColAlignment(col, align);
            if (column.currency)
                grid.setColDataType(col, flexDTCurrency);
            if (column.check)
                grid.setColDataType(col, flexDTBoolean);
            grid.setColSort(col, 0);
        }
        if (columns.empty())
            return;
        // The first column stands fixed because it holds the running number that ShowTotalsLine
        // writes. Columns 1 and 2 are then aligned left, whatever alignment the loop above gave
        // them.
        grid.setFixedCols(1);
        for (int col : {1, 2})
            if (col < grid.Cols())
                grid.setColAlignment(col, flexAlignLeftCenter);
        // The name column takes the width the other columns leave, and lends what its names do
        // not need to a column cut (a price of crores); a long name takes what the others spare.
        for (int col = 0; col < grid.Cols(); ++col)
            if (grid.TextMatrix(0, col) == QLatin1String("Name") && !grid.ColHidden(col)) {
                grid.setSpareWidthCols({col});
                break;
            }
        // The address book keeps the name in view beside the serial numbers.
        if (FormType() == 2 && m_flag == QLatin1String("ADDRESS"))
            grid.setFrozenCols(1);
    } catch (...) {
        modGloble::ReportError(Object(), QStringLiteral("SetControlPosition"));
    }
}

// Fetches and shows the rows again with the present filter, while columns, sort and m_savedRow
// stay. Commands that change data set m_savedRow before they call it, because PlaceCursor reads
// it. HideBusy stands after the catch so that the busy notice goes away after an error too.
void frmMasterList::ReLoadDisplayData()
{
    try {
        StepBusy(QStringLiteral("Loading Detail . . ."));
        m_filter.parentPath = m_parentGrpCode == -1 ? QString() : m_parentGrpString;
        m_filter.parentGrpCode = m_parentGrpCode;
        if (m_inCatalogue) {
            m_rows = clsMasterListRows::Load(FormType(), m_flag, m_filter);
            FillGrid();
        }
        setStatusMessage(m_mode.keyHelp + clsMasterListRows::KeyHelpSuffix());
        PlaceCursor();
        UpdateMoreRows();
    } catch (...) {
        modGloble::ReportError(Object(), QStringLiteral("ReLoadDisplayData"));
    }
    HideBusy();
}

// Rebuilds the rows from m_rows and sums up the visible ones. Totals are set back to zero first,
// since every reload comes through here.
void frmMasterList::FillGrid()
{
    VSFlexGrid& grid = *Grid();
    m_listed = 0;
    m_sums[0] = m_sums[1] = 0;
    grid.setRows(grid.FixedRows());
    grid.ReserveRows(int(m_rows.size()) + 1);
    const bool hides = clsMasterListRows::HidesRowsOutsideGroup(FormType(), m_flag) && m_parentGrpCode != -1;
    // The rows of multi item creation are lists to tick, not masters: nothing is counted.
    const bool counts = !MultiItemView();
    for (size_t i = 0; i < m_rows.size(); ++i) {
        const clsMasterListRows::Row& row = m_rows[i];
        // Cell by cell: a "|" typed in a name is text.
        grid.AddItem(std::vector<QString>(row.cells));
        const int r = grid.Rows() - 1;
        // The index travels with the row when the grid sorts; RowModel depends on it, as the row
        // number then no longer matches the position in m_rows.
        grid.setRowData(r, qlonglong(i));
        // Rows outside the chosen group stay in the grid but hidden, and the continue keeps them
        // out of the count and the sums. A row belongs to the group when its path contains the
        // group's path anywhere.
        if (hides && !row.path.contains(m_parentGrpString)) {
            grid.setRowHidden(r, true);
            continue;
        }
        if (!counts)
            continue;
        ++m_listed;
        m_sums[0] += row.sums[0];
        m_sums[1] += row.sums[1];
    }
    ShowTotalsLine();
    // The current column starts at the first one after the running number.
    if (grid.Cols() > 1)
        grid.setCol(1);
    // Once the grid has shared its width out: a name still cut widens the window.
    QTimer::singleShot(0, this, [this] { WidenToColumns(); });
}

void frmMasterList::ShowTotalsLine()
{
    const clsString& text = DataManager().String1();
    const QString count = QStringLiteral("Total Number of Masters = %1").arg(m_listed);
    QString line = count;
    // In case 1 the sign picks the side: a sum of -250 is passed on as 250 and followed by "Cr", a
    // positive sum gets "Dr", and zero adds nothing. Case 2 shows the first sum as a quantity and
    // the second as a value.
    switch (clsMasterListRows::SumsShown(FormType(), m_flag)) {
    case 1:
        if (m_sums[0] > 0)
            line += kTen + QStringLiteral("Diffrence in Opening Balance = ") +
                    text.ChangeInThousand(m_sums[0], 2, false) + QStringLiteral(" Dr");
        else if (m_sums[0] < 0)
            line += kTen + QStringLiteral("Diffrence in Opening Balance = ") +
                    text.ChangeInThousand(-m_sums[0], 2, false) + QStringLiteral(" Cr");
        break;
    case 2:
        line += kTen + QStringLiteral("Opening Quantity = ") + clsMasterListRows::QuantityText(m_sums[0]) + kTen +
                QStringLiteral("Value = ") + text.ChangeInThousand(m_sums[1], 2, false);
        break;
    default:
        // The price list puts its range keys before the count, because this line is where the user
        // finds them.
        if (FormType() == 6 && m_flag == QLatin1String("PRICE"))
            line = QStringLiteral("F2=>Sale Price  F7=>PurhPrice  F8=>MRP  F9=>Discount  F11=>Tax Range") + kTen + count;
        else if (FormType() == 6 && m_flag == QLatin1String("ITEM_CATEGORY"))
            line.clear();
        break;
    }
    Label(1)->setText(line);
    // The shown rows are numbered anew.
    VSFlexGrid& grid = *Grid();
    // Counts visible rows only, so with row 2 hidden, rows 1 and 3 read "1." and "2.".
    int k = 0;
    for (int r = 1; r < grid.Rows(); ++r)
        if (!grid.RowHidden(r))
            grid.setTextMatrix(r, 0, QString::number(++k) + QLatin1Char('.'));
}

// Takes m_savedRow if the grid still has it, otherwise row 1: a saved row of 5 in a grid of 5
// rows, heading included, gives row 1. From there it moves down past hidden rows, and when none is
// visible it ends on the heading, which CommandRow treats as no selection.
void frmMasterList::PlaceCursor()
{
    VSFlexGrid& grid = *Grid();
    if (grid.Rows() == 0)
        return;
    int row = 0;
    if (m_savedRow < grid.Rows() && grid.Rows() > 1)
        row = m_savedRow > 0 ? m_savedRow : 1;
    else if (grid.Rows() > 1)
        row = 1;
    while (row > 0 && row < grid.Rows() && grid.RowHidden(row))
        ++row;
    if (row >= grid.Rows())
        row = 0;
    grid.setRow(row);
    // A negative sort column means that the user has not sorted, and the rows stay in the order
    // they were loaded.
    if (m_sortColumn < 0) {
        if (grid.Cols() > 0)
            grid.ShowCell(row, 0);
        return;
    }
    // The rows come back in the order the user sorted them.
    grid.setCol(m_sortColumn);
    grid.setColSort(m_sortColumn, m_sortOrder);
    grid.Sort(m_sortOrder, m_sortColumn);
    grid.setCell(flexcpBackColor, 0, m_sortColumn, 0, m_sortColumn, CurrentColumnColour());
    grid.ShowCell(grid.Row(), m_sortColumn);
}

// The base class sorts and settles the direction; reading it back afterwards keeps the same order
// for the next reload.
void frmMasterList::SortByCurrentColumn()
{
    frmListWindow::SortByCurrentColumn();
    const int col = Grid()->Col();
    if (col < 0 || col >= Grid()->Cols())
        return;
    m_sortColumn = col;
    m_sortOrder = Grid()->ColSort(col);
}

// Returns null for the heading, for a row out of range and for a row without a valid index. The
// pointer refers into m_rows, which a reload replaces, so it must not be kept across
// ReLoadDisplayData.
const clsMasterListRows::Row* frmMasterList::RowModel(int row) const
{
    const VSFlexGrid& grid = *Grid();
    if (row < 1 || row >= grid.Rows())
        return nullptr;
    bool ok = false;
    const qlonglong index = grid.RowData(row).toLongLong(&ok);
    return ok && index >= 0 && index < qlonglong(m_rows.size()) ? &m_rows[size_t(index)] : nullptr;
}

// A code of 0 stands for no master; ChooseClassification tests for it.
long frmMasterList::RowCode(int row) const
{
    const clsMasterListRows::Row* model = RowModel(row);
    return model ? model->code : 0;
}

// Gives the row a command may act on. Row 0 is the heading and can therefore stand for none:
// hidden rows, rows without a name in column 1 and rows without a model all give 0.
int frmMasterList::CommandRow() const
{
    const VSFlexGrid& grid = *Grid();
    const int row = grid.Row();
    if (row < 1 || row >= grid.Rows() || grid.RowHidden(row) || grid.Cols() < 2 || grid.TextMatrix(row, 1).isEmpty())
        return 0;
    return RowModel(row) ? row : 0;
}

// Looks for the exact name in column 1 from the top and takes the first match. A name that is not
// listed, for instance because the master moved out of the shown group, falls back to m_savedRow.
// The shared name is cleared at the end so that it cannot be taken for the result of a later
// command.
void frmMasterList::ReselectByName(const QString& name)
{
    VSFlexGrid& grid = *Grid();
    int found = -1;
    for (int r = 1; r < grid.Rows() && found < 0; ++r)
        if (grid.TextMatrix(r, 1) == name)
            found = r;
    if (found > 0) {
        grid.setRow(found);
        grid.ShowCell(found, 0);
    } else if (m_savedRow > 0 && m_savedRow < grid.Rows()) {
        grid.setRow(m_savedRow);
    }
    modGloble::setSavedMasterName(QString());
    UpdateMoreRows();
}

QString frmMasterList::OpenMasterWindow(const clsMasterListRows::Window& window, QVariantMap properties)
{
    // The window's own properties are inserted last and replace a value of the caller with the
    // same key.
    for (auto it = window.properties.begin(); it != window.properties.end(); ++it)
        properties.insert(it.key(), it.value());
    properties.insert(QStringLiteral("SubForm"), true);
    // Name and mode are shared by the whole program, so they are cleared before opening; an empty
    // name afterwards then means that nothing was saved.
    modGloble::setSavedMasterName(QString());
    modGloble::setSavedMasterMode(0);
    clsWindowOpener::Open(window.name, properties, this, m_mode.caption);
    return modGloble::SavedMasterName();
}

// Works without a selected row, unlike altering and deleting. The list is reloaded only when the
// opened window reports a saved name.
void frmMasterList::CreateMaster()
{
    m_savedRow = Grid()->Row();
    const clsMasterListRows::Window window = clsMasterListRows::MasterWindow(FormType(), m_flag, m_parentGrpCode, false);
    if (window.name.isEmpty()) {
        TellNoDetail();
        return;
    }
    if (!MayChange(FormType(), window, true))
        return;
    const QString saved = OpenMasterWindow(window, {});
    if (saved.isEmpty())
        return;
    ReLoadDisplayData();
    ReselectByName(saved);
}

void frmMasterList::AlterMaster()
{
    const int row = CommandRow();
    if (row == 0)
        return;
    m_savedRow = row;
    const clsMasterListRows::Window window = clsMasterListRows::MasterWindow(FormType(), m_flag, m_parentGrpCode, true);
    if (window.name.isEmpty()) {
        TellNoDetail();
        return;
    }
    if (!MayChange(FormType(), window, false))
        return;
    const long code = RowCode(row);
    QVariantMap properties;
    // Some kinds are looked up by code alone, and their window expects it as text in Name1: code
    // 42 is passed as "42" and no Code property is set.
    if (window.codeAsName) {
        properties.insert(QStringLiteral("Name1"), QString::number(code));
    } else {
        properties.insert(QStringLiteral("Code"), int(code));
        properties.insert(QStringLiteral("Name1"), Grid()->TextMatrix(row, 1));
    }
    const QString saved = OpenMasterWindow(window, properties);
    // Besides an empty name, the text "ESC" also means that the window was left without saving, so
    // the reload is spared.
    if (saved.isEmpty() || saved == QLatin1String("ESC"))
        return;
    m_savedRow = row;
    ReLoadDisplayData();
    ReselectByName(saved);
}

void frmMasterList::DeleteMaster()
{
    // Deleting belongs to the plain list; in the other views the key does nothing.
    if (!m_flag.isEmpty() && m_flag != QLatin1String("LIST"))
        return;
    const int row = CommandRow();
    if (row == 0)
        return;
    const clsMasterListRows::Window window = clsMasterListRows::MasterWindow(FormType(), m_flag, m_parentGrpCode, true);
    std::unique_ptr<clsMasterRecord> record = clsMasterListRows::RecordOf(FormType());
    if (!record) {
        TellNoDetail();
        return;
    }
    if (!MayChange(FormType(), window, false))
        return;
    // Answer 1 is No. The question comes before the password, so a key pressed by mistake ends
    // here without one.
    if (modGloble::ShowMessage(QStringLiteral("Do You Want Delete Master ???"), clsInformation::IconQuestion,
                               clsInformation::StyleYesNo) == 1)
        return;
    if (!frmUserPassword::ConfirmDelete(this))
        return;
    m_savedRow = row;
    // The record reads the master, its system flag and its uses from the database itself.
    record->setCode(RowCode(row));
    // When the record refuses or fails, the list and the cursor stay as they are.
    if (!record->Delete())
        return;
    ReLoadDisplayData();
    VSFlexGrid& grid = *Grid();
    // The row that moved up takes the deleted one's place: after deleting row 3 of 5 the cursor
    // stands on the former row 4. After deleting row 5 that number no longer exists, and the loop
    // goes up from row 4 to the nearest visible row.
    if (m_savedRow < grid.Rows()) {
        if (!grid.RowHidden(m_savedRow))
            grid.setRow(m_savedRow);
    } else {
        for (int r = grid.Rows() - 1; r >= 1; --r) {
            if (!grid.RowHidden(r)) {
                grid.setRow(r);
                grid.ShowCell(r, 0);
                break;
            }
        }
    }
    UpdateMoreRows();
}

// The properties go both ways: they carry the present choice in and the new one out, and FormType
// comes back as 0 when a choice was made. For kind 110 the choice is a voucher type, for the
// others a master kind.
void frmMasterList::ChangeMasterKind()
{
    const bool formats = FormType() == 110;
    QVariantMap properties{{QStringLiteral("FormType"), formats ? 1 : 5},
                           {QStringLiteral("MasterCode1"), formats ? m_parentGrpCode : FormType()}};
    if (!clsWindowOpener::Open(QStringLiteral("frmUtilVchType"), properties, this, QStringLiteral("Master Type")))
        return;
    if (properties.value(QStringLiteral("FormType")).toInt() != 0)
        return;
    const int chosen = properties.value(QStringLiteral("MasterCode1")).toInt();
    if (formats) {
        // The right is checked before anything is changed, so a refused choice leaves the present
        // list intact.
        if (chosen == m_parentGrpCode || !MayListFormats(chosen))
            return;
        m_parentGrpCode = chosen;
    } else {
        // Another kind's list is that kind's List item.
        if (chosen == FormType() || !modWindowRights::MayMaster(chosen, QString(), modWindowRights::Action::List))
            return;
        setFormType(chosen);
        m_parentGrpCode = -1;
        m_parentGrpString.clear();
        // A view belongs to its kind: the new kind is listed in its plain view.
        m_flag.clear();
    }
    // Another kind has other columns, so the whole view is rebuilt and not just its rows.
    CheckFormType();
}

// Kinds without groups have mode 0 and ignore the key. Only the rows are loaded again, so the
// columns, the user's sort and the price ranges remain.
void frmMasterList::FilterByGroup()
{
    const int mode = clsMasterListRows::GroupListMode(FormType());
    if (mode == 0)
        return;
    QVariantMap properties{{QStringLiteral("FormType"), mode}, {QStringLiteral("MasterCode1"), m_parentGrpCode}};
    if (!clsWindowOpener::Open(QStringLiteral("frmUtilVchType"), properties, this, QStringLiteral("Group")))
        return;
    if (properties.value(QStringLiteral("FormType")).toInt() != 0)
        return;
    const int chosen = properties.value(QStringLiteral("MasterCode1")).toInt();
    if (chosen == m_parentGrpCode)
        return;
    // "ALL" and the top of the tree list the whole kind.
    m_parentGrpCode = chosen > 0 ? chosen : -1;
    // Code and path must change together, because ReLoadDisplayData puts both into the filter and
    // FillGrid hides rows by the path.
    m_parentGrpString = chosen > 0 ? GroupPath(chosen) : QString();
    ReLoadDisplayData();
}

void frmMasterList::OpeningStockDetail()
{
    const int row = CommandRow();
    // An item's opening stock is part of the item: the kind's Modify item decides.
    if (row == 0 || !modWindowRights::MayMaster(6, QString(), modWindowRights::Action::Modify))
        return;
    const long code = RowCode(row);
    // The total quantity is read from the text of column 4 as the list shows it, so it depends on
    // the column order of the view.
    QVariantMap properties{{QStringLiteral("Code"), int(code)},
                           {QStringLiteral("Name1"), Grid()->TextMatrix(row, 1)},
                           {QStringLiteral("ItemCode"), int(code)},
                           {QStringLiteral("TotalQty"), JetFormat::Val(Grid()->TextMatrix(row, 4))},
                           {QStringLiteral("SubForm"), true}};
    modGloble::setSavedMasterName(QString());
    clsWindowOpener::Open(QStringLiteral("frmMasterItemOpStock"), properties, this, QStringLiteral("Opening Stock"));
    const QString saved = modGloble::SavedMasterName();
    if (saved.isEmpty())
        return;
    m_savedRow = row;
    ReLoadDisplayData();
    ReselectByName(saved);
}

void frmMasterList::CurrentStock()
{
    // The row's own item, whatever the item view's columns hold.
    const int row = CommandRow();
    if (row == 0 || m_flag == QLatin1String("ITEM_CATEGORY"))
        return;
    // The code comes from the row's model and not from a cell.
    QVariantMap properties{{QStringLiteral("FormType1"), QStringLiteral("CURRENT_STOCK")},
                           {QStringLiteral("ItemCode"), double(RowCode(row))}};
    clsWindowOpener::Open(QStringLiteral("frmDisplayQuery"), properties, this, QStringLiteral("Current Stock"));
}

// The parent code is the voucher type whose formats are listed, and it selects the designer: type
// 14 is in the table and opens frmConfigDocDesignVch, type 1 is not and opens
// frmConfigDocDesignInv.
void frmMasterList::DesignDocument()
{
    const int row = CommandRow();
    if (row == 0)
        return;
    static const int kVoucherTypes[] = {6, 14, 15, 16, 17, 18, 19, 24, 27, 28, 29, 30};
    const bool voucher = std::find(std::begin(kVoucherTypes), std::end(kVoucherTypes), m_parentGrpCode) !=
                         std::end(kVoucherTypes);
    QVariantMap properties{{QStringLiteral("SubForm"), true},
                           {QStringLiteral("FormType"), m_parentGrpCode},
                           {QStringLiteral("Code"), int(RowCode(row))},
                           {QStringLiteral("Name1"), Grid()->TextMatrix(row, 1)}};
    clsWindowOpener::Open(voucher ? QStringLiteral("frmConfigDocDesignVch") : QStringLiteral("frmConfigDocDesignInv"),
                          properties, this, QStringLiteral("Document Designer"));
}

// Each price range takes two neighbouring places in the filter: pair 2, the M.R.P., uses ranges 4
// and 5. A place holds -1 until the user sets it.
void frmMasterList::PriceRange(int pair)
{
    static const char* const kHeadings[] = {"Sales Price Range", "Purchase Price Range", "Item MRP Range",
                                            "Discount Range", "Item TAX Range"};
    if (pair < 0 || pair > 4)
        return;
    // References, so the assignments further down write straight into the filter that the reload
    // uses.
    double& from = m_filter.ranges[size_t(2 * pair)];
    double& to = m_filter.ranges[size_t(2 * pair + 1)];
    frmDate dialog(this);
    dialog.setFormType(frmDate::AmountRange);
    dialog.setFormHeadder(QString::fromLatin1(kHeadings[pair]));
    dialog.setStartingNumber(from);
    dialog.setEndingNumber(to);
    if (dialog.Show() != 0)
        return;
    // Ok with unchanged bounds would give the same rows, so the reload is skipped.
    if (dialog.StartingNumber() == from && dialog.EndingNumber() == to)
        return;
    from = dialog.StartingNumber();
    to = dialog.EndingNumber();
    ReLoadDisplayData();
}

void frmMasterList::UpdatePrice()
{
    if (!modWindowRights::MayMaster(6, QString(), modWindowRights::Action::Modify))
        return;
    QVariantMap properties{{QStringLiteral("FormType"), 32}, {QStringLiteral("MasterCode1"), 0}};
    if (!clsWindowOpener::Open(QStringLiteral("frmUtilVchType"), properties, this, QStringLiteral("Update Item Price")))
        return;
    if (properties.value(QStringLiteral("FormType")).toInt() != 0)
        return;
    const long method = properties.value(QStringLiteral("MasterCode1")).toInt();
    // Every item's price changes: the user's modify password, then how many items it gives
    // another price.
    clsMasterItemInfo items;
    // The items are counted before the password is asked. A negative count means failure and ends
    // the command, while 0 still leads to the question.
    const long changes = items.PriceChanges(method);
    if (changes < 0 || !frmUserPassword::ConfirmModify(this))
        return;
    if (modGloble::ShowMessage(QStringLiteral("%1 Item's Price Will Be Changed\r\nDo You Want Update Price ???").arg(changes),
                               clsInformation::IconQuestion, clsInformation::StyleYesNo) == 1)
        return;
    // Only a successful update reloads; otherwise the list keeps showing the prices it had.
    if (items.UpdateItemPrice(method))
        ReLoadDisplayData();
}

void frmMasterList::RebuildItemNames()
{
    if (!modWindowRights::MayMaster(6, QString(), modWindowRights::Action::Modify))
        return;
    // Every item's name may change: the user's modify password, then how many items get
    // another name.
    clsMasterItem items;
    // As in UpdatePrice, counting comes first and a negative result stops before the password.
    const long changes = items.ItemNameChanges();
    if (changes < 0 || !frmUserPassword::ConfirmModify(this))
        return;
    if (modGloble::ShowMessage(QStringLiteral("%1 Item's Name Will Be Changed\r\nUpdate Item Names ???").arg(changes),
                               clsInformation::IconQuestion, clsInformation::StyleYesNo) == 1)
        return;
    const long duplicates = items.UpdateItemNames();
    // Two outcomes lead to the warning: a count of duplicates, and names that clashed and were
    // therefore not given. Only the clashing ones are listed by name.
    if (duplicates != 0 || !items.NameClashes().isEmpty()) {
        QString text = QStringLiteral("Duplicate Item Names Exist !!!\r\nPlease !!! Change for Any Mismatch");
        if (!items.NameClashes().isEmpty())
            text += QStringLiteral("\r\n\r\nNot renamed: ") + items.NameClashes().join(QStringLiteral(", "));
        modGloble::ShowMessage(text, clsInformation::IconStop, clsInformation::StyleOk);
    }
    // The listed names may be out of date now, and the window closes instead of loading them
    // again.
    close();
}

// Each list takes two neighbouring columns from column 1 on: columns 1 and 2 give list 0, columns
// 3 and 4 give list 1. The number column and whatever lies right of the last list give -1.
int frmMasterList::MarkList(int col)
{
    return col >= 1 && col <= 2 * clsMultiItemCreation::ListCount ? (col - 1) / 2 : -1;
}

void frmMasterList::ToggleMark()
{
    VSFlexGrid& grid = *Grid();
    const int row = grid.Row();
    const int list = MarkList(grid.Col());
    if (row < 1 || row >= grid.Rows() || list < 0)
        return;
    // The lists differ in length, so a row may have no entry under the current list; ticking it
    // would mark nothing.
    if (grid.TextMatrix(row, clsMasterListRows::NameColumn(list)).isEmpty())
        return;
    // A tick is the text "-1". Anything else, an empty cell included, counts as not ticked and
    // becomes "-1".
    const int tick = clsMasterListRows::TickColumn(list);
    grid.setTextMatrix(row, tick, grid.TextMatrix(row, tick) == QLatin1String("-1") ? QStringLiteral("0")
                                                                                    : QStringLiteral("-1"));
}

// Works on the list under the cursor only; the ticks of the other lists stay.
void frmMasterList::InvertMarks()
{
    VSFlexGrid& grid = *Grid();
    const int list = MarkList(grid.Col());
    if (list < 0)
        return;
    const int tick = clsMasterListRows::TickColumn(list);
    // The names of a list fill it from the top without gaps.
    for (int r = 1; r < grid.Rows() && !grid.TextMatrix(r, clsMasterListRows::NameColumn(list)).isEmpty(); ++r)
        grid.setTextMatrix(r, tick, grid.TextMatrix(r, tick) == QLatin1String("-1") ? QStringLiteral("0")
                                                                                    : QStringLiteral("-1"));
}

// Asks for one master and changes code and path only when another one was chosen. Cancelling and
// choosing the same one again both return false and leave them as they were.
bool frmMasterList::ChooseNewItemMaster(const QString& caption, int masterType, int& code, QString* path)
{
    QVariantMap properties{{QStringLiteral("FormType"), 11},
                           {QStringLiteral("FormCaption"), caption},
                           {QStringLiteral("MasterFormType"), masterType},
                           {QStringLiteral("MasterCode1"), code},
                           {QStringLiteral("MasterCodeString1"), QString()}};
    if (!clsWindowOpener::Open(QStringLiteral("frmUtilVchType"), properties, this, caption))
        return false;
    if (properties.value(QStringLiteral("FormType")).toInt() != 0)
        return false;
    const int chosen = properties.value(QStringLiteral("MasterCode1")).toInt();
    if (chosen == code)
        return false;
    code = chosen;
    if (path)
        *path = properties.value(QStringLiteral("MasterCodeString1")).toString();
    return true;
}

void frmMasterList::ChooseNewItemGroup()
{
    ChooseNewItemMaster(QStringLiteral("Item Group"), 5, m_newItemGroup, &m_newItemGroupPath);
}

void frmMasterList::ChooseNewItemUnit()
{
    // Units have no path to remember, hence the null.
    ChooseNewItemMaster(QStringLiteral("Unit Name"), 8, m_newItemUnit, nullptr);
}

// Changes the cell only; nothing is stored until CreateItems reads the column. The price is
// written with two decimals, so 99.5 becomes "99.50".
void frmMasterList::NewItemSalePrice()
{
    VSFlexGrid& grid = *Grid();
    const int row = grid.Row();
    if (row >= 1 && row < grid.Rows()) {
        const double now = JetFormat::Val(grid.TextMatrix(row, clsMasterListRows::SalePriceColumn));
        frmDate dialog(this);
        dialog.setFormType(frmDate::SingleAmount);
        dialog.setFormHeadder(QStringLiteral("Sales Price"));
        dialog.setStartingNumber(now);
        if (dialog.Show() == 0 && dialog.StartingNumber() != now)
            grid.setTextMatrix(row, clsMasterListRows::SalePriceColumn, QString::number(dialog.StartingNumber(), 'f', 2));
    }
    grid.setFocus();
}

// Checks in turn that this is the creation view, that unit and group are chosen, that each list
// has a tick and that the user may create items. It gathers the entries from the grid, since ticks
// and prices exist only there.
void frmMasterList::CreateItems()
{
    VSFlexGrid& grid = *Grid();
    const auto refuse = [&grid](const QString& text) {
        modGloble::ShowMessage(text, clsInformation::IconStop, clsInformation::StyleOk);
        grid.setFocus();
    };
    if (!MultiItemView())
        return;
    // Both choices start at -1 in CheckFormType, so anything up to 0 means not chosen yet.
    if (m_newItemUnit <= 0)
        return refuse(QStringLiteral("Please Specify Unit Name"));
    if (m_newItemGroup <= 0)
        return refuse(QStringLiteral("Please Specify Item Group"));
    // The entries of each list from the grid, as far as its names go.
    clsMultiItemCreation::Lists lists;
    for (int k = 0; k < clsMultiItemCreation::ListCount; ++k) {
        // The first empty name ends a list, so a shorter list stops earlier than the grid does.
        for (int r = 1; r < grid.Rows() && !grid.TextMatrix(r, clsMasterListRows::NameColumn(k)).isEmpty(); ++r) {
            clsMultiItemCreation::Entry entry;
            entry.code = grid.TextMatrix(r, clsMasterListRows::CodeColumn(k)).toLong();
            entry.name = grid.TextMatrix(r, clsMasterListRows::NameColumn(k));
            entry.alias = grid.TextMatrix(r, clsMasterListRows::AliasColumn(k));
            entry.marked = grid.TextMatrix(r, clsMasterListRows::TickColumn(k)) == QLatin1String("-1");
            entry.salePrice = JetFormat::Val(grid.TextMatrix(r, clsMasterListRows::SalePriceColumn));
            lists[size_t(k)].push_back(std::move(entry));
        }
    }
    // Lists count from 0 and their labels from 1, so list 0 is named by label 1. The cursor then
    // goes to the first entry of the list that lacks a tick.
    const int unmarked = clsMultiItemCreation::FirstListWithoutMark(lists);
    if (unmarked >= 0) {
        modGloble::ShowMessage(QStringLiteral("At Lest One Item Select\r\nIn ") + modInvLabel::Name(unmarked + 1),
                               clsInformation::IconStop, clsInformation::StyleOk);
        if (grid.Rows() > 1) {
            grid.setRow(1);
            grid.setCol(clsMasterListRows::NameColumn(unmarked));
            grid.ShowCell(1, clsMasterListRows::NameColumn(unmarked));
        }
        grid.setFocus();
        return;
    }
    // Creating items is the item window's right.
    if (!modWindowRights::MayOpen(QStringLiteral("frmMasterItemAdd")))
        return;
    // The button is disabled afterwards whether or not some items failed; only CheckFormType
    // enables it again, when the view is rebuilt. Alt+C checks the same state.
    ShowBusy(QStringLiteral("Creating Items . . ."));
    const clsMultiItemCreation::Result result =
        clsMultiItemCreation::Create(lists, m_newItemUnit, m_newItemGroup, m_newItemGroupPath);
    HideBusy();
    // The same ticks are not created twice.
    m_createButton->setEnabled(false);
    QString text = QStringLiteral("%1 Item's Created").arg(result.created);
    if (result.failed > 0)
        text += QStringLiteral("\r\n%1 Item's Could Not Be Created").arg(result.failed);
    modGloble::ShowMessage(text, result.failed > 0 ? clsInformation::IconStop : clsInformation::IconWarning,
                           clsInformation::StyleOk);
    grid.setFocus();
}

namespace {

// The classification kinds of the four menus, their item columns and grid columns.
struct ClassificationMenuKind
{
    int masterType;
    const char* itemColumn;
    int gridColumn;
};
// The position in this table is also the menu's number, and the grid columns must run from 2
// without a gap, because PopUpClassificationMenu takes column 4 as menu 2.
constexpr ClassificationMenuKind kClassificationMenus[] = {
    {104, "CM6", 2}, {101, "CM7", 3}, {102, "CM8", 4}, {103, "CM9", 5}};

} // namespace

void frmMasterList::CreateMaterMenu1()
{
    try {
        for (size_t m = 0; m < m_menus.size(); ++m) {
            QMenu*& menu = m_menus[m];
            // Each menu is made and connected once and only refilled later. Connecting on every
            // refill would run ChooseClassification several times for one click.
            if (!menu) {
                menu = new QMenu(this);
                menu->setObjectName(QStringLiteral("mnuMenu%1").arg(m + 1));
                connect(menu, &QMenu::triggered, this,
                        [this, m](QAction* action) { ChooseClassification(int(m), action->data().toString()); });
            }
            menu->clear();
            const int kind = kClassificationMenus[m].masterType;
            QAction* create = menu->addAction(QStringLiteral("<< New %1 >>").arg(frmMasterClassification::Label(kind)));
            // The code 0 marks the entry for a new master; ChooseClassification tells it from a
            // real classification by that.
            create->setData(QStringLiteral("0"));
            menu->addSeparator();
            dbConnection* db = clsMaster::CompanyDb();
            // Without a company database the menu keeps just its entry for a new master.
            if (!db)
                continue;
            const auto masters =
                db->query(QStringLiteral("SELECT Code, Name FROM Master WHERE MasterType = ? ORDER BY Name"), {kind});
            for (; !masters->isEOF(); masters->MoveNext())
                menu->addAction(masters->textValue(1))->setData(QString::number(masters->intValue(0)));
        }
    } catch (...) {
        modGloble::ReportError(Object(), QStringLiteral("CreateMaterMenu1"));
    }
}

void frmMasterList::PopUpClassificationMenu(const QPoint& at)
{
    if (FormType() != 6 || m_flag != QLatin1String("CATEGORY"))
        return;
    // The menu follows the grid's current column, not the place of the click.
    const int column = Grid()->Col();
    if (column < 2 || column > 5)
        return;
    if (!m_menus[0])
        CreateMaterMenu1();
    if (QMenu* menu = m_menus[size_t(column - 2)])
        menu->popup(Grid()->viewport()->mapToGlobal(at));
}

void frmMasterList::ChooseClassification(int menu, const QString& tag)
{
    // Only the item category list classifies items.
    if (FormType() != 6 || m_flag != QLatin1String("CATEGORY") || menu < 0 || menu > 3)
        return;
    const ClassificationMenuKind& kind = kClassificationMenus[menu];
    const long value = tag.toLong();
    // The entry for a new master opens the kind's window and changes no item. When something was
    // saved the menus are filled again, so that the new name can be chosen at once.
    if (value == 0) {
        clsMasterListRows::Window window;
        window.name = frmMasterClassification::WindowName(kind.masterType);
        if (!OpenMasterWindow(window, {}).isEmpty())
            CreateMaterMenu1();
        return;
    }
    const int row = CommandRow();
    const long item = row > 0 ? RowCode(row) : 0;
    if (item == 0)
        return;
    // As in the classification window, an item's classification changes only with the
    // modify password.
    if (!frmUserPassword::ConfirmModify(this))
        return;
    // The reload sets the cursor by m_savedRow and the column to 1, which is why the row is kept
    // before and the classification column is set again after it.
    m_savedRow = row;
    if (!MasterObject().Update(QStringLiteral("Master"), QString::fromLatin1(kind.itemColumn), qlonglong(value),
                               QStringLiteral("Code = %1").arg(item)))
        return;
    ReLoadDisplayData();
    Grid()->setCol(kind.gridColumn);
}

// Jumps to the first name from the top that starts with the typed character, in either case, so
// typing the same letter again stays on the same row. Control characters and blanks are ignored.
// Without a match the cursor stays, but m_savedRow is left at -1 and the next plain reload starts
// at row 1.
void frmMasterList::TypeAhead(int keyAscii)
{
    const QChar typed(keyAscii);
    if (!typed.isPrint() || typed.isSpace())
        return;
    VSFlexGrid& grid = *Grid();
    if (grid.Cols() < 2)
        return;
    m_savedRow = -1;
    for (int r = 1; r < grid.Rows(); ++r) {
        if (grid.TextMatrix(r, 1).startsWith(typed, Qt::CaseInsensitive)) {
            m_savedRow = r;
            break;
        }
    }
    if (m_savedRow <= 0)
        return;
    int row = m_savedRow;
    while (row < grid.Rows() && grid.RowHidden(row))
        ++row;
    if (row >= grid.Rows())
        return;
    grid.setRow(row);
    grid.ShowCell(row, 1);
}

void frmMasterList::ShowCopiesBox()
{
    m_copiesLabel->show();
    m_copiesBox->show();
    m_copiesBox->setFocus();
}

// Returns true for a key that has been used up. The order of the tests matters: the copies box
// comes first, then the keys that mean something else in one view, then the general ones.
bool frmMasterList::ListKey(QKeyEvent* event)
{
    const bool inCopies = m_copiesBox->hasFocus();
    if (inCopies) {
        // Esc here belongs to the box; it never closes the list.
        if (event->key() == Qt::Key_Escape) {
            Grid()->setFocus();
            return true;
        }
        // The key is still passed on after printing, unlike Esc, which ends here.
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            PrintCustomerInfoSheet();
        return false;
    }
    // Must stand before the general test below, where the same key opens the window for a new
    // master.
    if (AltKey(event, Qt::Key_C) && MultiItemView()) {
        // The "&Create" button's own key here.
        if (m_createButton->isEnabled())
            m_createButton->click();
        return true;
    }
    if (PlainKey(event, Qt::Key_F3) || AltKey(event, Qt::Key_C)) {
        CreateMaster();
        return true;
    }
    if (PlainKey(event, Qt::Key_F7) && FormType() == 109) {
        ShowCopiesBox();
        return true;
    }
    if (AltKey(event, Qt::Key_D)) {
        DeleteMaster();
        return true;
    }
    if (AltKey(event, Qt::Key_U)) {
        if (FormType() == 6 && m_flag.isEmpty())
            RebuildItemNames();
        return true;
    }
    if (AltKey(event, Qt::Key_B)) {
        if (FormType() == 6)
            CurrentStock();
        return true;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Multi item creation ticks entries instead.
        if (MultiItemView())
            ToggleMark();
        else
            AlterMaster();
        return true;
    }
    // From here on only unmodified keys count, so Shift+F5 or Ctrl+F7 is passed on.
    if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    // These four keys replace their general meaning in the creation view. Others, such as F4, go
    // on to the switch below.
    if (MultiItemView()) {
        switch (event->key()) {
        case Qt::Key_F5: InvertMarks(); return true;
        case Qt::Key_F6: ChooseNewItemGroup(); return true;
        case Qt::Key_F7: NewItemSalePrice(); return true;
        case Qt::Key_F8: ChooseNewItemUnit(); return true;
        default: break;
        }
    }
    switch (event->key()) {
    case Qt::Key_F4:
        ChangeMasterKind();
        return true;
    case Qt::Key_F5:
        FilterByGroup();
        return true;
    // Keys handled in this switch count as used even when the present view has nothing to do for
    // them.
    case Qt::Key_F6:
        if (FormType() == 6 && m_flag.isEmpty())
            OpeningStockDetail();
        else if (PriceList())
            UpdatePrice();
        return true;
    case Qt::Key_F7:
        if (FormType() == 110)
            DesignDocument();
        else if (PriceList())
            PriceRange(1);
        return true;
    case Qt::Key_F2: case Qt::Key_F8: case Qt::Key_F9: case Qt::Key_F11: {
        // The price list's range keys; nothing in the other views.
        const int pair = event->key() == Qt::Key_F2 ? 0 : event->key() == Qt::Key_F8 ? 2 : event->key() == Qt::Key_F9 ? 3 : 4;
        if (PriceList())
            PriceRange(pair);
        return true;
    }
    default:
        return false;
    }
}

bool frmMasterList::ReadyToPrint(bool preview)
{
    // Preview needs at least one row below the heading, while printing needs a counted master, and
    // FillGrid does not count hidden rows. The page length is checked for both.
    if (preview ? Grid()->Rows() <= 1 : m_listed == 0) {
        modGloble::ShowMessage(preview ? QStringLiteral("No Data For Printing") : QStringLiteral("No Master Found"),
                               clsInformation::IconStop, clsInformation::StyleOk);
        return false;
    }
    if (!clsReportPrintFile::PageLengthFits(PrintReserve)) {
        modGloble::ShowMessage(clsReportPrintFile::PageLengthMessage(PrintReserve), clsInformation::IconStop,
                               clsInformation::StyleOk);
        return false;
    }
    return true;
}

// Presets answers for the print options: the title of the present list, and for kinds 1 and 106 no
// address.
void frmMasterList::PresetPrintOptions(QVariantMap& answers)
{
    answers[QStringLiteral("ReportTitle")] = MasterListTitle();
    if (FormType() == 1 || FormType() == 106)
        answers[QStringLiteral("PrintAddress")] = false;
}

void frmMasterList::WritePrintFile(const PrintOptions& options)
{
    PrintMasterList(options);
}
