/*
 * Fills a two-part picker, an entry box over a grid, and turns the row the user takes into a code
 * and a name for the caller. Load is the gate: showing the window and the calls that touch
 * heading, columns or rows go through it first, so the mode's list is in place before anything is
 * laid over it. The grid and the pick list wrapped round it share the same rows, with the shown
 * name in column 0 and the numeric code in column 1; master lists may carry the master's own name
 * in column 2. Focus on the box runs StartingRow, Enter runs TakeRow, and Esc rejects. The form
 * type doubles as mode and result, so it is cleared only when a row is really taken.
 */
#include "frmUtilVchType.h"
#include "ui/modTwips.h"

#include "SmartTextBox.h"
#include "VSFlexPickList.h"
#include "clsCompany.h"
#include "clsConfigFeatureAccount.h"
#include "clsConfigFeatureInventory.h"
#include "clsConfigInvLabel.h"
#include "clsDataManager.h"
#include "clsError.h"
#include "clsMasterPickList.h"
#include "modCommon.h"
#include "modEntryFunction.h"
#include "modVoucherTypeLists.h"
#include "ui/VSFlexGrid.h"
#include "ui/VSFlexRecordsetSource.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QTimer>

namespace {

constexpr modTwips::Unit TwipsPerPixel{};
int px(int twips) { return twips / TwipsPerPixel; }

const QString kModule = QStringLiteral("frmUtilVchType");

// The character of code 20 that leads the special rows of modes 13 and 31, so that they sort
// and read apart from every name.
const QString kMark = QString(QChar(20));

} // namespace

frmUtilVchType::frmUtilVchType(QWidget* parent)
    : frmBorderedDialog(parent, QStringLiteral("frmUtilVchType"), QStringLiteral("lblLabel"))
{
    resize(px(3000), px(4650));
    heading()->move(0, px(60));

    m_box = new SmartTextBox(this, EntryFamily::DataCombo);
    m_box->setObjectName(QStringLiteral("txtSmartCombo"));
    m_box->setGeometry(px(195), px(435), px(2595), px(300));

    m_list = new VSFlexGrid(this);
    m_list->setObjectName(QStringLiteral("vsfSmartCombo"));
    m_list->setFont(QFont(QStringLiteral("Courier New"), 10));
    m_list->setGeometry(px(195), px(825), px(2595), px(3750));
    m_list->setFixedRows(0);
    m_list->setFixedCols(0);
    m_list->setRows(0);
    m_list->setCols(2);
    m_list->setSelectionMode(flexSelectionByRow);
    m_list->setFocusRect(flexFocusNone);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pick = std::make_unique<VSFlexPickList>(m_list);
    m_pick->setStanding(true);
    // The box gets a bare pointer; the pick list stays owned by this window through m_pick.
    m_box->setList(m_pick.get());

    connect(m_box, &SmartTextBox::KeyDown, this, [this](int& key, int shift) { txtSmartCombo_KeyDown(key, shift); });
    connect(m_box, &SmartTextBox::GotFocus, this, [this] { StartingRow(); });
    connect(m_box, &SmartTextBox::LostFocus, this, [this] { txtSmartCombo_LostFocus(); });
}

// Defined here, where VSFlexPickList is a complete type; the header only forward-declares it, and
// unique_ptr needs the full type to delete it.
frmUtilVchType::~frmUtilVchType() = default;

QString frmUtilVchType::FormHeadder() const
{
    return heading()->text();
}

void frmUtilVchType::setFormHeadder(const QString& value)
{
    // Loading first matters: BuildList and FormCaption both write the heading, and a later load
    // would overwrite the text set here.
    Load();
    heading()->setText(value);
    heading()->adjustSize();
}

int frmUtilVchType::Cols() const
{
    return m_list->Cols();
}

void frmUtilVchType::setCols(int value)
{
    // The mode's own column count is applied by the load, so the caller's count has to come after
    // it. At least one column is kept.
    Load();
    m_list->setCols(qMax(1, value));
}

void frmUtilVchType::AddItem1(const QString& Item1, const QString& Item2, const QString& Item3, const QString& Item4,
                              const QString& Item5)
{
    // Load empties the grid, so it must run before the first row is added or that row would be
    // lost.
    Load();
    const int row = m_list->Rows();
    m_list->setRows(row + 1);
    const QString items[] = {Item1, Item2, Item3, Item4, Item5};
    // Texts beyond the grid's columns are dropped: with the two columns set in the constructor,
    // Item3 to Item5 vanish unless Cols was raised beforehand.
    for (int col = 0; col < 5 && col < m_list->Cols(); ++col)
        m_list->setTextMatrix(row, col, items[col]);
}

void frmUtilVchType::setItems(const QStringList& rows)
{
    for (const QString& row : rows) {
        // "Cash|12" gives Item1 "Cash" and Item2 "12"; missing cells come out empty and cells
        // after the fifth are ignored.
        const QStringList cells = row.split(QLatin1Char('|'));
        AddItem1(cells.value(0), cells.value(1), cells.value(2), cells.value(3), cells.value(4));
    }
    // Setting the property again adds to the earlier rows, in the grid as well as here; it does
    // not replace them.
    m_items += rows;
}

QString frmUtilVchType::Cell(int row, int col) const
{
    return m_pick->TextMatrix(row, col);
}

void frmUtilVchType::Load()
{
    if (m_loaded)
        return;
    // Set before the building, so a list that fails halfway is not built a second time. Changing
    // FormType after this point changes how keys and the starting row behave, but not the rows.
    m_loaded = true;
    m_list->setRows(0);
    try {
        BuildList();
    } catch (...) {
        modGloble::ReportError(kModule, QStringLiteral("Form_Load"));
    }
    if (!m_formCaption.isEmpty())
        heading()->setText(m_formCaption);
    // Measured and centred only now, because the title, the caption and Widen can each change the
    // widths used.
    heading()->adjustSize();
    heading()->move(width() / 2 - heading()->width() / 2, px(60));
    m_list->setColWidth(0, 4995);
    // Paging in the list moves by what it shows.
    const int rowPixels = qMax(1, m_list->verticalHeader()->defaultSectionSize());
    // A list 250 pixels high with 20-pixel rows shows 12 whole rows and pages by 11, so one row
    // stays in view; the outer qMax keeps the step from falling to 0.
    m_pick->setTag(QString::number(qMax(1, m_list->height() / rowPixels - 1)));
}

void frmUtilVchType::LoadMasters(int loader, int masterType, int groups, const QString& condition)
{
    // An empty condition means no filter on the parent group, so all the masters the loader gives
    // are listed.
    clsMaster::Conditions filter;
    if (!condition.isEmpty())
        filter.append({QStringLiteral("ParentGrp"), condition, clsSmartSQL::OpEqual});
    clsMasterPickList lists;
    // The recordset is held in a member, so it outlives this call. When none comes back the grid
    // is left alone, and the fixed rows a mode adds with PutFirst still appear.
    m_records = lists.Load(loader, masterType, static_cast<clsMasterPickList::Groups>(groups), filter);
    if (!m_records)
        return;
    VSFlexRecordsetSource source(*m_records);
    m_list->setDataSource(&source);
}

void frmUtilVchType::PutFirst(const QString& name, const QString& code, bool nameInColumn2)
{
    const int cols = m_list->Cols();
    // Room for at least three cells makes the write to cells[2] valid on a two-column grid; the
    // surplus is cut off again before joining. With three columns, "-- Primary --" and "0" become
    // "-- Primary --|0|-- Primary --", whose equal first and third cells keep StartingRow from
    // treating the row as an alias.
    QStringList cells(qMax(cols, 3));
    cells[0] = name;
    cells[1] = code;
    if (nameInColumn2)
        cells[2] = name;
    cells = cells.mid(0, cols);
    // Each call inserts at the top, so of several calls the last one ends up first. The cells are
    // joined by "|", so a name passed in must not contain one.
    m_list->AddItem(cells.join(QLatin1Char('|')), 0);
}

void frmUtilVchType::SortByName()
{
    if (m_list->Rows() < 2)
        return;
    m_list->Sort(flexSortStringAscending, 0);
}

void frmUtilVchType::Widen()
{
    // The box and the list take their width from the window, so the window has to grow first.
    resize(width() + px(500), height());
    m_box->resize(width() - px(400), m_box->height());
    m_list->resize(width() - px(400), m_list->height());
}

void frmUtilVchType::BuildList()
{
    using G = clsMasterPickList::Groups;
    // May be null, in which case the rows that depend on the configuration are left out and the
    // labels are empty.
    const clsCompany* company = OpenCompany();
    QString title;
    switch (m_formType) {
    case VoucherTypes:
    case AllVoucherTypes: {
        title = QStringLiteral("Voucher Type");
        modGloble::LoadVoucherName(*m_list, true);
        if (m_formType == AllVoucherTypes) {
            const auto account = company ? company->ConfigAccount() : nullptr;
            const auto inventory = company ? company->ConfigInventory() : nullptr;
            if (account && account->MaintainSalesPurchVoucher()) {
                m_list->AddItem(QStringLiteral("Sales Vch Type|27"));
                m_list->AddItem(QStringLiteral("Purchase Vch Type|28"));
            }
            if (inventory && inventory->EnableReturnGoods()) {
                m_list->AddItem(QStringLiteral("Sales Return Vch Type|29"));
                m_list->AddItem(QStringLiteral("Purchase Ret Vch Type|30"));
            }
        }
        SortByName();
        // Added after the sort, which would otherwise be free to move it from the top.
        if (m_formType == VoucherTypes)
            PutFirst(QStringLiteral("-ALL-"), QStringLiteral("-1"), false);
        break;
    }
    case AccountGroups:
        title = QStringLiteral("Name of Group");
        LoadMasters(4, 1, int(G::All));
        PutFirst(QStringLiteral("-ALL-"), QStringLiteral("-1"), false);
        break;
    case Ledgers:
        title = QStringLiteral("Name of Ledger");
        LoadMasters(4, 2, int(G::All));
        Widen();
        break;
    case MasterTypes: {
        title = QStringLiteral("Master Type");
        m_list->setCols(2);
        const auto labels = company ? company->ConfigInvLabel() : nullptr;
        const auto label = [&labels](int n) { return labels ? labels->Label(n) : QString(); };
        const QList<QPair<QString, int>> rows = {
            {QStringLiteral("Account Master"), 2},
            {QStringLiteral("Account Group"), 1},
            {QStringLiteral("Item Master"), 6},
            {QStringLiteral("Item Group"), 5},
            {QStringLiteral("Material Center"), 11},
            {QStringLiteral("Material Center Group"), 10},
            {QStringLiteral("Unit Master"), 8},
            {QStringLiteral("Unit Conversion"), 16},
            {QStringLiteral("Sale Type"), 13},
            {QStringLiteral("Purchase Type"), 14},
            {QStringLiteral("ST Forms Master"), 12},
            {QStringLiteral("Bill Sundry Master"), 9},
            {label(6) + QStringLiteral(" Master"), 52},
            {label(7) + QStringLiteral(" Master"), 51},
            {label(5) + QStringLiteral(" Master"), 53},
            {label(4), 103},
            {label(3), 102},
            {label(2) + QStringLiteral(" Master"), 101},
            {label(1) + QStringLiteral(" Master"), 104},
            {QStringLiteral("Region Master"), 105},
            {QStringLiteral("Employee Master"), 107},
            {QStringLiteral("Employee Group"), 106},
        };
        // A label name may hold "|": the rows are written cell by cell, never split.
        m_list->setRows(int(rows.size()));
        for (int r = 0; r < rows.size(); ++r) {
            m_list->setTextMatrix(r, 0, rows[r].first);
            m_list->setTextMatrix(r, 1, QString::number(rows[r].second));
        }
        SortByName();
        break;
    }
    case ItemGroups:
    case AccountGroupTree:
    case MaterialCentreGroups:
    case EmployeeGroups: {
        title = QStringLiteral("Name of Group");
        // These four modes differ only in the master type they load; the two fixed rows are the
        // same for all of them.
        const int type = m_formType == ItemGroups             ? 5
                         : m_formType == AccountGroupTree     ? 1
                         : m_formType == MaterialCentreGroups ? 10
                                                              : 106;
        LoadMasters(4, type, int(G::All));
        // "Primary" goes in first so that "ALL" lands above it. Here ALL has code -1 and Primary
        // 0, while in MastersWithAll the ALL row itself has code 0, so a caller must read the code
        // by mode.
        PutFirst(QStringLiteral("-- Primary --"), QStringLiteral("0"), true);
        PutFirst(QStringLiteral("--   ALL   --"), QStringLiteral("-1"), true);
        break;
    }
    case Months: {
        title = QStringLiteral("Month Name");
        m_list->setCols(2);
        const QLocale locale = QLocale::system();
        for (int i = 0; i < 12; ++i) {
            // Runs from April to March: i = 0 gives 4, i = 8 gives 12, i = 9 wraps to 1 and i = 11
            // gives 3. The code is the calendar month, not the position, and the list is left
            // unsorted to keep this order.
            const int month = (i + 3) % 12 + 1;
            m_list->AddItem(locale.standaloneMonthName(month, QLocale::LongFormat) + QLatin1Char('|') +
                            QString::number(month));
        }
        break;
    }
    case Masters:
    case MastersWithAll:
        title = QStringLiteral("Master Names");
        // MasterFormType and Flag are read here, once, so they must be set before anything
        // triggers the load.
        LoadMasters(4, m_masterFormType,
                    int(m_flag.compare(QLatin1String("SUNDRY"), Qt::CaseInsensitive) == 0 ? G::Sundry : G::All));
        if (m_formType == MastersWithAll)
            PutFirst(kMark + QStringLiteral(" ALL"), QStringLiteral("0"), true);
        Widen();
        break;
    case Salesmen: {
        const auto labels = company ? company->ConfigInvLabel() : nullptr;
        title = (labels ? labels->Label8() : QString()) + QStringLiteral(" Names");
        LoadMasters(3, 107, int(G::SalesMan));
        PutFirst(kMark + QStringLiteral(" Not mentioned"), QStringLiteral("0"), true);
        break;
    }
    case PriceUpdate: {
        title = QStringLiteral("Update Item Price");
        m_list->setCols(2);
        const char* const methods[] = {"SP = MRP - Tax",      "SP = MRP",         "MRP = SalePrice(SP)",
                                       "MRP = MinSalePrice(MSP)", "Purch = MRP-PurcDisc", "Purch(PP) = MRP",
                                       "Purch(PP) = MSP"};
        // The code is the method's place in the array, 1 to 7, so reordering or inserting an entry
        // changes what the caller receives.
        int code = 1;
        for (const char* method : methods)
            m_list->AddItem(QString::fromLatin1(method) + QLatin1Char('|') + QString::number(code++));
        break;
    }
    case PrintFormats:
        title = QStringLiteral("Select Print Format");
        LoadMasters(2, 110, int(G::All), m_formString.trimmed());
        break;
    case PrintingModes:
        title = QStringLiteral("Printing Mode");
        m_list->setCols(2);
        m_list->AddItem(QStringLiteral("Dos (Draft) Mode|0"));
        m_list->AddItem(QStringLiteral("Windows Mode|1"));
        break;
    default:
        // Returns before the title is written, so a caller's list keeps the heading it has instead
        // of getting an empty one.
        return;
    }
    heading()->setText(title);
}

void frmUtilVchType::showEvent(QShowEvent* event)
{
    Load();
    QDialog::showEvent(event);
    heading()->adjustSize();
    heading()->move(width() / 2 - heading()->width() / 2 - px(50), px(60));
    const QPointer<SmartTextBox> box = m_box;
    // Focus is set once control is back in the event loop, after the show event is done; gaining
    // it is what runs StartingRow. The timer is tied to this window and the pointer to the box, so
    // neither is used after deletion.
    QTimer::singleShot(0, this, [box] {
        if (box)
            box->setFocus(Qt::ActiveWindowFocusReason);
    });
}

void frmUtilVchType::StartingRow()
{
    // PrintFormats is not among these modes, so it opens without a preselected row.
    const bool starts = (m_formType >= 0 && m_formType <= 8) || (m_formType >= 10 && m_formType <= 13) ||
                        m_formType == Salesmen || m_formType == PriceUpdate || m_formType == PrintingModes ||
                        m_formType == 51;
    if (!starts || m_list->Cols() < 2)
        return;
    int row = -1;
    // Code 0 counts as "no code given", so a row such as "Primary" cannot be preselected by its
    // code; the text is tried instead.
    if (m_masterCode1 != 0) {
        const QString code = QString::number(m_masterCode1);
        row = m_pick->FindRow(code, 0, 1, false, true);
        // An alias row gives way to the master's own row of the same code.
        if (row >= 0 && m_list->Cols() >= 3 && Cell(row, 0) != Cell(row, 2)) {
            // With "Bob|12|Robert" in row 3 and "Robert|12|Robert" in row 7, code 12 first finds
            // row 3; its name differs from column 2, so the search goes on from row 4 and takes
            // row 7. If no further row has the code, the alias row stays.
            const int own = m_pick->FindRow(code, row + 1, 1, false, true);
            if (own >= 0)
                row = own;
        }
    } else if (!m_masterCodeString1.isEmpty() && m_list->Cols() >= 3) {
        row = m_pick->FindRow(m_masterCodeString1, 0, 3, false, true);
    }
    if (row < 0)
        return;
    m_pick->setRow(row);
    m_pick->ShowCell(row, 0);
    m_pick->Select(row, 0);
    // The choice in force shows in the field, selected: Enter takes what shows, a letter typed
    // starts another. A field the user has typed into keeps its text.
    if (m_box->Text().isEmpty()) {
        modEntryFunction::DataCombo_Let(*m_box, *m_pick, Cell(row, 0));
        // Set again after the text is written, so the current row is the one found above even
        // where rows share a name.
        m_pick->setRow(row);
        m_box->selectAll();
        // Remembered so that Esc can tell this text from something the user typed.
        m_shownChoice = m_box->Text();
    }
}

bool frmUtilVchType::TakeRow()
{
    // In these two modes the box is given the name in column 2, so an alias is replaced by the
    // master's own name. The row is read only afterwards, since writing the box works on the same
    // pick list.
    if (m_formType == Ledgers || m_formType == AccountGroupTree)
        modEntryFunction::DataCombo_Let(*m_box, *m_pick, Cell(m_pick->Row(), 2));
    const int row = m_pick->Row();
    bool whole = false;
    const int code = Cell(row, 1).trimmed().toInt(&whole);
    // A row whose code cannot be read is never handed back as if it named something.
    if (row < 0 || !whole)
        return false;
    // Reached only with a readable code, so a refused row leaves the mode and the earlier result
    // untouched. Zero also stops the lost-focus handler from rewriting the box once the row is
    // taken.
    m_formType = 0;
    m_masterCode1 = code;
    m_masterName1 = Cell(row, 0);
    // With any other column count MasterCodeString1 keeps the value the caller put in, so it is
    // not always part of the result.
    const int cols = m_list->Cols();
    if (cols >= 4 && cols <= 6)
        m_masterCodeString1 = Cell(row, 3);
    accept();
    return true;
}

void frmUtilVchType::txtSmartCombo_KeyDown(int& KeyCode, int Shift)
{
    Q_UNUSED(Shift);
    try {
        // 13 is Enter. The key code is a reference, and zeroing it marks the key as used; when the
        // box yields no entry, Enter passes on unchanged.
        if (KeyCode == 13 && !modEntryFunction::DataCombo_Get(*m_box, *m_pick).isEmpty()) {
            KeyCode = 0;
            // A refused row only beeps: the window stays open and the user can choose another.
            if (!TakeRow())
                QApplication::beep();
            return;
        }
        // Esc leaves a field the user has not typed into (empty, or the choice it opened on).
        if (KeyCode == 27 && (m_box->Text().isEmpty() || m_box->Text() == m_shownChoice)) {
            KeyCode = 0;
            reject();
        }
    } catch (...) {
        // Exceptions are stopped here because this runs from a Qt signal, and Qt does not support
        // exceptions passing through its event loop.
        DataManager().Error().ErrorHandler(kModule, QStringLiteral("txtSmartCombo_KeyDown"));
    }
}

void frmUtilVchType::txtSmartCombo_LostFocus()
{
    // Leaving the box in this mode shows the current row's own name even if an alias was typed;
    // with no current row the text stays.
    if (m_formType == AccountGroupTree && m_pick->Row() >= 0)
        modEntryFunction::DataCombo_Let(*m_box, *m_pick, Cell(m_pick->Row(), 2));
}
