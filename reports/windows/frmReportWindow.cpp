#include "frmReportWindow.h"

#include "ui/VSFlexGridDelegate.h"

#include "modReportKeys.h"

#include "SmartStatusBar.h"
#include "clsCompany.h"
#include "clsConfigFeatureAccount.h"
#include "clsDisplayAccBooks.h"
#include "clsInformation.h"
#include "clsRecordColumn.h"
#include "clsWindowOpener.h"
#include "frmDate.h"
#include "frmUtilGrid.h"
#include "modRecordEvents.h"
#include "modBusy.h"
#include "modCommon.h"
#include "modEntryWindows.h"
#include "modGridSetting.h"
#include "modReportText.h"
#include "modWindowRights.h"
#include "modVoucherType.h"
#include "clsDataManager.h"
#include "db/dbConnection.h"
#include "db/dbRecordset.h"
#include "db/dvError.h"
#include "ui/VSFlexFormat.h"
#include "ui/VSFlexGrid.h"
#include "ui/VSFlexGridModel.h"
#include "ui/modTwips.h"
#include "ui/modWindowFit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QHeaderView>
#include <QScrollBar>
#include <QSet>
#include <QShowEvent>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

constexpr int kFooterLines = 3;

// The colour of a totals row (Windows colour value 8438015).
QColor TotalsColour()
{
    return QColor(255, 192, 128);
}

// How F12 orders two cells: numbers (amounts with grouping, balances with Dr/Cr) as numbers,
// dates as dates, any other text without regard to case.
struct SortKey
{
    enum Kind { Empty, Number, Date, Text } kind = Empty;
    double number = 0;
    QString text;
};

SortKey KeyOf(const QString& cell)
{
    SortKey key;
    QString t = cell.trimmed();
    if (t.isEmpty())
        return key;
    const QDate date = QDate::fromString(t.left(10), QStringLiteral("dd-MM-yyyy"));
    if (date.isValid()) {
        key.kind = SortKey::Date;
        key.number = double(date.toJulianDay());
        return key;
    }
    double sign = 1;
    if (t.endsWith(QLatin1String(" Dr")) || t.endsWith(QLatin1String(" Dr."))) {
        sign = -1;
        t = t.left(t.lastIndexOf(QLatin1Char(' ')));
    } else if (t.endsWith(QLatin1String(" Cr")) || t.endsWith(QLatin1String(" Cr."))) {
        t = t.left(t.lastIndexOf(QLatin1Char(' ')));
    }
    bool ok = false;
    const double v = VSFlexFormat::toNumber(QString(t).remove(QLatin1Char(',')), &ok);
    if (ok) {
        key.kind = SortKey::Number;
        key.number = sign * v;
        return key;
    }
    key.kind = SortKey::Text;
    key.text = cell;
    return key;
}

int Compare(const SortKey& a, const SortKey& b)
{
    if (a.kind != b.kind)
        return a.kind < b.kind ? -1 : 1;
    switch (a.kind) {
    case SortKey::Empty:
        return 0;
    case SortKey::Text:
        return a.text.compare(b.text, Qt::CaseInsensitive);
    default:
        return a.number < b.number ? -1 : (a.number > b.number ? 1 : 0);
    }
}

} // namespace

frmReportWindow::frmReportWindow(QWidget* parent, const char* objectName) : frmListWindow(parent, objectName)
{
    setCountMoreRows(false);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(236, 233, 216));
    setPalette(p);

    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("lblMessage"));
    m_message->setTextFormat(Qt::PlainText);
    // A message is told whole: a long one takes as many lines as it needs, never cut at the
    // window's edge.
    m_message->setWordWrap(true);
    m_message->hide();

    m_footer = new QWidget(this);
    m_footer->setObjectName(QStringLiteral("fraFooter"));
    const int lineHeight = fontMetrics().height() + 4;
    m_footer->setFixedHeight(lineHeight * kFooterLines);
    m_placements.resize(kLastFooterLabel + 1);
    // The reports' designed client area (about 10900 by 7100 twips): room for two 5250-twip
    // sides or a name and two amount columns, whatever the layout would shrink to. Once the
    // report has its columns the window widens to them (OpenWideEnough).
    resize(modTwips::Pixels(10900), modTwips::Pixels(7100));

    // The list's arrangement gives way to the report's: title, heading line with the
    // right-hand line, the grid, the footer lines, the message line and the help line.
    delete layout();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label(0));
    auto* above = new QHBoxLayout;
    above->addWidget(Label(1));
    // Ctrl+S's caption, hidden until selection of several rows is on.
    m_select = new QLabel(QStringLiteral("Multi Record Selection"), this);
    m_select->setObjectName(QStringLiteral("lblSelect"));
    m_select->hide();
    above->addWidget(m_select);
    setSelectionCaption(SelectionCaptionPlace::BesideHeading, true);
    above->addStretch();
    above->addWidget(Label(4));
    layout->addLayout(above);
    layout->addWidget(Grid(), 1);
    layout->addWidget(m_footer);
    layout->addWidget(m_message);
    layout->addWidget(StatusBar());
    for (int i : {2, 3, 5}) {
        ToFooter(i);
        Label(i)->hide();
    }
    Label(3)->hide();
    for (int i : {2, 3, 4, 5})
        Label(i)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label(2)->setText(QStringLiteral("0.00"));
    Label(3)->setText(QStringLiteral("0.00"));
    Label(4)->hide();

    VSFlexGrid* grid = Grid();
    grid->setFixedCols(0);
    grid->setAllowUserResizing(flexResizeColumns);
    connect(grid, &VSFlexGrid::AfterRowColChange, this, [this](int, int, int newRow, int) {
        if (!m_loading)
            m_rememberedRow = newRow;
    });
    connect(grid, &VSFlexGrid::AfterScroll, this, [this](int, int, int, int) { PlaceLabels(); });
    // A sort the grid made itself is kept by the next reload too.
    connect(grid, &VSFlexGrid::AfterSort, this, [this](int col, int& order) {
        m_sortColumn = col;
        m_sortOrder = order;
    });
    // The window makes a heading click's sort itself, so entries keep their detail lines.
    connect(grid, &VSFlexGrid::BeforeSort, this, [this](int col, int& order) {
        try {
            HeadingSort(col, order);
        } catch (...) {
            order = flexSortNone;
            modGloble::ReportError(this->objectName(), QStringLiteral("vsfDisplay_BeforeSort"));
        }
    });
    connect(grid, &VSFlexGrid::AfterUserResize, this, [this](int, int) {
        SaveWidths();
        PlaceLabels();
    });
}

void frmReportWindow::setStartingDateValue(const QVariant& value)
{
    m_startingDate = clsRecordColumn::StoredDate(value);
}

void frmReportWindow::setEndingDateValue(const QVariant& value)
{
    m_endingDate = clsRecordColumn::StoredDate(value);
}

frmReportWindow::~frmReportWindow() = default;


// ---- period and texts --------------------------------------------------------------------

void frmReportWindow::ResolvePeriod(bool clampToYear)
{
    const clsCompany& company = CompanyObject();
    if (IsNoDate(m_startingDate) || (clampToYear && m_startingDate < company.FinYearFrom()))
        m_startingDate = company.FinYearFrom();
    if (IsNoDate(m_endingDate))
        m_endingDate = company.FinYearTo();
}

QString frmReportWindow::PeriodText() const
{
    return modReportText::PeriodText(m_startingDate, m_endingDate);
}

bool frmReportWindow::AskNewPeriod(bool period)
{
    return AskDates(period ? frmDate::Period : frmDate::SingleDate, m_startingDate, m_endingDate, QString());
}

bool frmReportWindow::AskPeriod(QDate& from, QDate& to, const QString& heading)
{
    return AskDates(frmDate::Period, from, to, heading);
}

bool frmReportWindow::AskDates(int formType, QDate& from, QDate& to, const QString& heading)
{
    frmDate dialog(this);
    dialog.setFormType(formType);
    if (!heading.isEmpty())
        dialog.setFormHeadder(heading);
    dialog.setStartingDate(from);
    dialog.setEndingDate(to);
    dialog.Show();
    if (dialog.FormType() != 0)
        return false;
    // The same dates again read the books again too: what other computers saved meanwhile.
    from = dialog.StartingDate();
    to = dialog.EndingDate();
    return true;
}

void frmReportWindow::SetTitle(const QString& text)
{
    // A kind that gives its window no caption of its own is captioned by what it shows
    // (otherwise the frame reads the program's name); a caption of its own stays.
    const bool captionIsTitle = windowTitle().isEmpty() || windowTitle() == Label(0)->text();
    Label(0)->setText(text);
    if (captionIsTitle)
        setWindowTitle(text);
}

void frmReportWindow::SetHeadingLine(const QString& text)
{
    Label(1)->setText(text);
}

void frmReportWindow::SetSeriesLine(const QString& seriesName)
{
    const clsCompany& company = CompanyObject();
    const bool series = company.ConfigAccount() && company.ConfigAccount()->MaintainVoucherSeries();
    SetHeadingLine(series ? QStringLiteral("Voucher Series : ") + seriesName : QString());
}

// ---- grid layout -------------------------------------------------------------------------

void frmReportWindow::SetColumns(const std::vector<ReportColumn>& columns)
{
    VSFlexGrid* grid = Grid();
    grid->setFixedRows(1);
    grid->setRows(1);
    grid->setCols(int(columns.size()));
    for (int c = 0; c < int(columns.size()); ++c) {
        const ReportColumn& column = columns[size_t(c)];
        grid->setColHidden(c, column.hidden);
        if (column.width > 0)
            grid->setColWidth(c, column.width);
        grid->setTextMatrix(0, c, column.heading);
        if (column.alignment >= 0)
            grid->setColAlignment(c, column.alignment);
        if (column.dataType != 0)
            grid->setColDataType(c, column.dataType);
        // A new layout's columns show as stored until the window groups its amounts again.
        grid->setColShownText(c, {});
    }
}

void frmReportWindow::RestoreWidths(const QString& layoutKey, bool saveOnResize)
{
    m_widthKey = layoutKey;
    m_saveWidths = saveOnResize;
    try {
        const QList<int> widths = modGridSetting::LoadWidths(layoutKey, Grid()->Cols());
        for (int c = 0; c < widths.size(); ++c)
            Grid()->setColWidth(c, widths[c]);
        m_userWidths = !widths.isEmpty();
    } catch (...) {
        modGloble::ReportError(QStringLiteral("modGridSetting"), QStringLiteral("frmLoad"));
    }
}

void frmReportWindow::SaveWidths()
{
    if (!m_saveWidths || m_widthKey.isEmpty())
        return;
    try {
        QList<int> widths;
        for (int c = 0; c < Grid()->Cols(); ++c)
            widths << Grid()->ColWidth(c);
        modGridSetting::SaveWidths(m_widthKey, widths);
    } catch (...) {
        modGloble::ReportError(objectName(), QStringLiteral("vsfDisplay_AfterUserResize"));
    }
}

// ---- rows --------------------------------------------------------------------------------

void frmReportWindow::ClearReport()
{
    VSFlexGrid* grid = Grid();
    grid->setRows(grid->FixedRows());
    m_rows.Clear();
}

int frmReportWindow::AddReportRow(const QString& cells, clsReportRow line)
{
    VSFlexGrid* grid = Grid();
    const int index = m_rows.Add(std::move(line));
    grid->AddItem(cells);
    const int row = grid->Rows() - 1;
    grid->setRowData(row, index);
    return row;
}

int frmReportWindow::AddReportRow(std::vector<QString>&& cells, clsReportRow line)
{
    VSFlexGrid* grid = Grid();
    const int index = m_rows.Add(std::move(line));
    grid->AddItem(std::move(cells));
    const int row = grid->Rows() - 1;
    grid->setRowData(row, index);
    return row;
}

int frmReportWindow::AddTotalsRow(const std::vector<int>& columns, bool evenWithoutRows)
{
    VSFlexGrid* grid = Grid();
    if (grid->Rows() <= grid->FixedRows() && !evenWithoutRows)
        return -1;
    // The grand total row with its caption and colour; its sums are the rows' own, set below:
    // the grid's would read the text of every row, making the texts of a long book's rows that
    // no one scrolls to.
    if (!columns.empty())
        grid->Subtotal(flexSTSum, -1, -1, QStringLiteral("#0.00"), TotalsColour());
    int row = -1;
    for (int r = grid->Rows() - 1; r >= grid->FixedRows() && row < 0; --r)
        if (grid->IsSubtotal(r))
            row = r;
    if (row < 0)
        return -1;
    clsReportRow totals(clsReportRow::Total, 0, 0);
    for (int column : columns) {
        const double sum = m_rows.Sum(column);
        totals.setAmount(column, sum);
        grid->setTextMatrix(row, column, modReportText::Amount(sum, true));
    }
    grid->setRowData(row, m_rows.Add(std::move(totals)));
    grid->setCell(flexcpFontSize, row, 0, row, grid->Cols() - 1, 8);
    return row;
}

void frmReportWindow::HideRow(int gridRow, bool hidden)
{
    VSFlexGrid* grid = Grid();
    if (!grid->Redraw() && gridRow >= grid->FixedRows() && gridRow < grid->Rows())
        grid->gridModel()->row(gridRow).hidden = hidden;
    else
        grid->setRowHidden(gridRow, hidden);
}

const clsReportRow* frmReportWindow::ReportRow(int gridRow) const
{
    const VSFlexGrid* grid = Grid();
    if (gridRow < grid->FixedRows() || gridRow >= grid->Rows())
        return nullptr;
    bool ok = false;
    const int index = grid->RowData(gridRow).toInt(&ok);
    return ok && m_rows.Valid(index) ? &m_rows.At(index) : nullptr;
}

int frmReportWindow::PrintedRowCount() const
{
    const int last = Grid()->Rows() - 1;
    const clsReportRow* line = ReportRow(last);
    return line && line->RowKind() == clsReportRow::Total ? last - 1 : last;
}

double frmReportWindow::ModelAmount(int gridRow, int column) const
{
    const clsReportRow* line = ReportRow(gridRow);
    return line ? line->Amount(column) : 0.0;
}

bool frmReportWindow::RunCheckFormType(const std::function<void()>& checkFormType)
{
    ShowBusy(QStringLiteral("Loading . . ."));
    try {
        checkFormType();
    } catch (...) {
        modGloble::ReportError(objectName(), QStringLiteral("CheckFormType"));
        HideBusy();
        return false;
    }
    HideBusy();
    return true;
}

// ---- reload ------------------------------------------------------------------------------

void frmReportWindow::Reload()
{
    m_loading = true;
    VSFlexGrid* grid = Grid();
    grid->setRedraw(false);
    ShowBusy(QStringLiteral("Loading Data ..."));
    try {
        const clsDisplayAccBooks::CompanyLoginRound oneLogin;
        // The logins wait on the user: asked before the reading holds the books. A selected
        // company that cannot be read is told there, and fails the reading as the kind fails it.
        if (ReadsSelectedCompanies()) {
            try {
                clsDisplayAccBooks::AskCompanyLogins();
            } catch (const dvError&) {
            }
        }
        // Every statement of the report reads the same moment of the books; a failure is
        // reported below, the moment let go.
        const auto moment = BooksMoment();
        LoadReport();
    } catch (...) {
        modGloble::ReportError(objectName(), LoadProcedureName());
    }
    HideBusy();
    try {
        if (!Sortable())
            m_sortColumn = -1;
        if (m_sortColumn >= 0 && m_sortColumn < grid->Cols())
            SortRows(m_sortColumn, m_sortOrder);
        ReturnToRememberedRow();
    } catch (...) {
        modGloble::ReportError(objectName(), LoadProcedureName());
    }
    grid->setRedraw(true);
    m_loading = false;
    PlaceLabels();
}

void frmReportWindow::ReturnToRememberedRow()
{
    VSFlexGrid* grid = Grid();
    const int fixed = grid->FixedRows();
    const int rows = grid->Rows();
    int row = 0;
    if (rows > fixed)
        row = m_rememberedRow >= fixed && m_rememberedRow < rows ? m_rememberedRow : fixed;
    if (row >= fixed) {
        int shown = row;
        while (shown < rows && grid->RowHidden(shown))
            ++shown;
        if (shown >= rows) {
            shown = row - 1;
            while (shown >= fixed && grid->RowHidden(shown))
                --shown;
            if (shown < fixed)
                shown = 0;
        }
        row = shown;
    }
    const int col = m_sortColumn >= 0 && m_sortColumn < grid->Cols() ? m_sortColumn : std::max(0, grid->Col());
    if (grid->Cols() == 0)
        return;
    grid->Select(row, col);
    grid->ShowCell(row, col);
    if (m_sortColumn >= 0 && m_sortColumn < grid->Cols())
        grid->setCell(flexcpBackColor, 0, m_sortColumn, 0, m_sortColumn, CurrentColumnColour());
    m_rememberedRow = row;
}

// ---- commands the books share -------------------------------------------------------------

int frmReportWindow::OpenEntryWindow(const QString& name, std::vector<std::pair<QString, QVariant>>& properties)
{
    modGloble::setSavedMasterMode(0);
    if (!clsWindowOpener::Open(name, properties, this))
        return 0;
    return modGloble::SavedMasterMode();
}

QString frmReportWindow::BookEntryWindowOf(int voucherType)
{
    // A book opens the vouchers it lists: stock vouchers, sales-tax forms and carrier
    // invoices open nothing from a book.
    constexpr modEntryWindows::Kinds BookVoucherKinds =
        modEntryWindows::Invoices | modEntryWindows::Production | modEntryWindows::Accounting;
    return modEntryWindows::EntryWindowOf(voucherType, BookVoucherKinds);
}

QString frmReportWindow::BookNewEntryWindowOf(const QString& typeCell)
{
    bool number = false;
    const int type = typeCell.toInt(&number);
    // The text itself is the type ("09" or "9 " is none).
    if (!number || typeCell != QString::number(type) || type == 4 || type == 5 || type == 11)
        return QString();
    return BookEntryWindowOf(type);
}

QDate frmReportWindow::RowVoucherDate(int row) const
{
    const VSFlexGrid* grid = Grid();
    QDate date;
    for (int r = std::min(row, grid->Rows() - 1); r >= grid->FixedRows() && !date.isValid(); --r)
        date = QDate::fromString(grid->TextMatrix(r, 0).trimmed(), QStringLiteral("dd-MM-yyyy"));
    return date;
}

bool frmReportWindow::FrozenForBooks(const QDate& date) const
{
    const clsCompany& company = CompanyObject();
    return !date.isValid() || (company.DataFreezeDate().isValid() && company.DataFreezeDate() > date);
}

bool frmReportWindow::AskDeleteVoucher(qint32 vchType, qint32 vchCode)
{
    // Deleting is part of changing a stored voucher: its kind's Modify item decides.
    if (!modWindowRights::MayModifyVoucher(vchType))
        return false;
    QString named;
    if (dbConnection* db = DataManager().CompanyConnection()) {
        QVariant number;
        QDate date;
        if (auto stored = db->query(QStringLiteral("SELECT VchNo, VchDate FROM Trans1 WHERE VchCode = ?"), {vchCode});
            !stored->isEOF()) {
            number = stored->Value(0);
            date = clsRecordColumn::StoredDate(stored->Value(1));
        }
        named = modGloble::VoucherTitle(vchType, number.toString(), date);
    }
    return modGloble::ShowMessage(QStringLiteral("Delete Voucher ???") + (named.isEmpty() ? QString() : QStringLiteral("\r\n") + named),
                                  clsInformation::IconQuestion, clsInformation::StyleYesNo) == 0;
}

std::optional<QString> frmReportWindow::PickTypeCodes(frmUtilGrid* list)
{
    if (!list)
        return std::nullopt;
    list->setFormType(frmUtilGrid::MasterList);
    list->exec();
    if (list->FormType() != 0)
        return std::nullopt;
    return list->CodeString();
}

std::optional<frmReportWindow::PickedMaster> frmReportWindow::PickMaster(QVariantMap properties, bool zeroIsChoice)
{
    const qint32 current = properties.value(QStringLiteral("MasterCode1")).toInt();
    // Given no value: only read back.
    properties.insert(QStringLiteral("MasterName1"), QVariant());
    properties.insert(QStringLiteral("MasterCodeString1"), QVariant());
    // The picker builds its list when its heading is set: what it lists goes first, the
    // heading last (a map would hand "FormHeadder" over before "FormType").
    clsWindowOpener::PropertyList ordered;
    for (const char* first : {"FormType", "MasterFormType", "Flag"})
        if (properties.contains(QLatin1String(first)))
            ordered.emplace_back(QLatin1String(first), properties.value(QLatin1String(first)));
    for (auto it = properties.cbegin(); it != properties.cend(); ++it)
        if (std::none_of(ordered.cbegin(), ordered.cend(), [&it](const auto& p) { return p.first == it.key(); }) &&
            it.key() != QLatin1String("FormHeadder"))
            ordered.emplace_back(it.key(), it.value());
    if (properties.contains(QStringLiteral("FormHeadder")))
        ordered.emplace_back(QStringLiteral("FormHeadder"), properties.value(QStringLiteral("FormHeadder")));
    if (!clsWindowOpener::Open(QStringLiteral("frmUtilVchType"), ordered, this))
        return std::nullopt;
    for (const auto& [name, value] : ordered)
        properties.insert(name, value);
    const qint32 code = properties.value(QStringLiteral("MasterCode1")).toInt();
    if (properties.value(QStringLiteral("FormType")).toInt() != 0 || (code == 0 && !zeroIsChoice) || code == current)
        return std::nullopt;
    return PickedMaster{code, properties.value(QStringLiteral("MasterName1")).toString(),
                        properties.value(QStringLiteral("MasterCodeString1")).toString()};
}

void frmReportWindow::OnDoubleClick(std::function<void()> action, const QString& procedure)
{
    connect(Grid(), &VSFlexGrid::DblClick, this, [this, action = std::move(action), procedure] {
        try {
            action();
        } catch (...) {
            modGloble::ReportError(objectName(), procedure);
        }
    });
}

void frmReportWindow::FindByLetter(const QString& letter, int column)
{
    VSFlexGrid* grid = Grid();
    const int row = grid->FindRow(letter, std::max(grid->FixedRows(), grid->Row()), column, false, false);
    if (row > 0) {
        grid->setRow(row);
        grid->ShowCell(row, column);
    }
}

void frmReportWindow::SwitchMultiSelection()
{
    if (!MultiSelection()) {
        if (m_selectPlace == SelectionCaptionPlace::OverGridRight) {
            const QWidget* grid = Grid();
            m_select->move(grid->x() + grid->width() - m_select->width(), std::max(0, grid->y() - m_select->height()));
        } else if (m_selectPlace == SelectionCaptionPlace::WindowTopRight) {
            m_select->move(width() - m_select->width() - 10, 0);
        }
        // Free of the layout, it stays above what a kind adds after it (a second grid).
        if (m_selectPlace != SelectionCaptionPlace::BesideHeading)
            m_select->raise();
    }
    SwitchGridSelection(*Grid(), m_select);
}

void frmReportWindow::setSelectionCaption(SelectionCaptionPlace place, bool alert)
{
    m_selectPlace = place;
    if (place != SelectionCaptionPlace::BesideHeading)
        for (QBoxLayout* row : findChildren<QBoxLayout*>())
            row->removeWidget(m_select);
    QFont font = m_select->font();
    font.setBold(alert);
    m_select->setFont(font);
    m_select->setStyleSheet(alert ? QStringLiteral("color: rgb(255, 0, 0);") : QString());
    m_select->adjustSize();
}

void frmReportWindow::SwitchGridSelection(VSFlexGrid& grid, QLabel* caption)
{
    const bool on = grid.SelectionMode() != flexSelectionListBox;
    grid.setSelectionMode(on ? flexSelectionListBox : flexSelectionByRow);
    if (caption)
        caption->setVisible(on);
}

bool frmReportWindow::MultiSelection() const
{
    return Grid()->SelectionMode() == flexSelectionListBox;
}

// ---- sorting -----------------------------------------------------------------------------

void frmReportWindow::setSort(int column, int order)
{
    m_sortColumn = column;
    m_sortOrder = order;
}

void frmReportWindow::SortOnHeadingClick(bool on)
{
    Grid()->setExplorerBar(on ? flexExSortShow : flexExNone);
}

void frmReportWindow::HeadingSort(int col, int& order)
{
    order = flexSortNone;
    if (!Sortable() || col < 0 || col >= Grid()->Cols())
        return;
    const int wanted = col == m_sortColumn && m_sortOrder == flexSortGenericAscending ? flexSortGenericDescending
                                                                                      : flexSortGenericAscending;
    SortRows(col, wanted);
    setSort(col, wanted);
    Grid()->Select(Grid()->FixedRows(), col);
}

void frmReportWindow::SortByCurrentColumn()
{
    const int col = Grid()->Col();
    if (!Sortable() || col < 0 || col >= Grid()->Cols())
        return;
    const int order = col == m_sortColumn && m_sortOrder == flexSortGenericAscending ? flexSortGenericDescending
                                                                                     : flexSortGenericAscending;
    m_sortColumn = col;
    m_sortOrder = order;
    SortRows(col, order);
}

void frmReportWindow::SortRows(int column, int order)
{
    VSFlexGrid* grid = Grid();
    VSFlexGridModel* model = grid->gridModel();
    const int first = grid->FixedRows();
    const int rows = grid->Rows();
    // No order: the rows stay as they were loaded.
    if (order == flexSortNone)
        return;
    grid->ShowSortDirection(column, order);
    if (rows - first < 2)
        return;
    struct Block
    {
        int start = 0;
        int count = 0;
        SortKey key;
    };
    std::vector<Block> blocks;
    std::vector<int> totals;
    for (int r = first; r < rows; ++r) {
        const clsReportRow* line = ReportRow(r);
        if (grid->IsSubtotal(r) || (line && line->RowKind() == clsReportRow::Total)) {
            totals.push_back(r - first);
            continue;
        }
        if (line && line->RowKind() == clsReportRow::Detail && !blocks.empty() &&
            blocks.back().start + blocks.back().count == r - first) {
            ++blocks.back().count;
            continue;
        }
        SortKey key;
        double number = 0;
        if (line && ModelSortKey(*line, column, number)) {
            key.kind = SortKey::Number;
            key.number = number;
        } else {
            key = KeyOf(grid->TextMatrix(r, column));
        }
        blocks.push_back({r - first, 1, key});
    }
    const bool descending = order == flexSortGenericDescending || order == flexSortStringDescending ||
                            order == flexSortNumericDescending || order == flexSortStringNoCaseDescending;
    std::stable_sort(blocks.begin(), blocks.end(), [descending](const Block& a, const Block& b) {
        const int c = Compare(a.key, b.key);
        return descending ? c > 0 : c < 0;
    });
    std::vector<int> orderOfRows;
    orderOfRows.reserve(size_t(rows - first));
    for (const Block& block : blocks)
        for (int i = 0; i < block.count; ++i)
            orderOfRows.push_back(block.start + i);
    orderOfRows.insert(orderOfRows.end(), totals.begin(), totals.end());
    model->permuteRows(first, orderOfRows);
}

// ---- labels under the grid ---------------------------------------------------------------

void frmReportWindow::ToFooter(int label)
{
    QLabel* l = label >= 6 ? FooterLabel(label) : Label(label);
    if (l->parentWidget() == m_footer)
        return;
    if (layout())
        layout()->removeWidget(l);
    for (QLayout* inner : findChildren<QLayout*>())
        inner->removeWidget(l);
    const bool shown = l->isVisibleTo(this);
    l->setParent(m_footer);
    l->setVisible(shown);
}

void frmReportWindow::UseTwoHeadingLines()
{
    auto* main = qobject_cast<QBoxLayout*>(layout());
    QBoxLayout* first = nullptr;
    for (QBoxLayout* row : findChildren<QBoxLayout*>())
        if (row != main && row->indexOf(Label(4)) >= 0)
            first = row;
    if (!main || !first)
        return;
    first->removeWidget(Label(4));
    for (int i : {2, 3, 4}) {
        Label(i)->setParent(this);
        Label(i)->setText(QString());
        Label(i)->show();
    }
    first->addWidget(Label(2));
    auto* second = new QHBoxLayout;
    second->addWidget(Label(3));
    second->addStretch();
    second->addWidget(Label(4));
    main->insertLayout(main->indexOf(first) + 1, second);
}

QLabel* frmReportWindow::FooterLabel6()
{
    return FooterLabel(6);
}

QLabel* frmReportWindow::FooterLabel(int label)
{
    if (label < 6 || label > kLastFooterLabel)
        return nullptr;
    QLabel*& l = m_footerLabels[size_t(label - 6)];
    if (!l) {
        l = new QLabel(m_footer);
        l->setObjectName(QStringLiteral("lblLabel_%1").arg(label));
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->hide();
    }
    return l;
}

void frmReportWindow::PlaceUnderColumn(int label, int column, int line)
{
    if (label >= 6)
        FooterLabel(label);
    if (label < 2 || label > kLastFooterLabel)
        return;
    m_placements[size_t(label)] = {column, line, 0, true};
    ToFooter(label);
    Place(label, m_placements[size_t(label)]);
}

void frmReportWindow::PlaceAtRight(int label, int line, int insetTwips)
{
    if (label < 2 || label > 5)
        return;
    m_placements[size_t(label)] = {-1, line, insetTwips, true};
    ToFooter(label);
    Place(label, m_placements[size_t(label)]);
}

void frmReportWindow::PlaceAtTopRight(int label)
{
    if (label < 2 || label > 5 || label == 4)
        return;
    QLabel* l = Label(label);
    for (QBoxLayout* row : findChildren<QBoxLayout*>()) {
        const int at = row->indexOf(Label(4));
        if (at < 0 || row == layout())
            continue;
        const bool shown = l->isVisibleTo(this);
        m_placements[size_t(label)].placed = false;
        l->setParent(this);
        row->insertWidget(at, l);
        l->setVisible(shown);
        return;
    }
}

void frmReportWindow::PlaceLabels()
{
    for (int i = 2; i <= kLastFooterLabel; ++i)
        if (m_placements[size_t(i)].placed)
            Place(i, m_placements[size_t(i)]);
}

void frmReportWindow::Place(int label, const Placement& where)
{
    QLabel* l = label >= 6 ? FooterLabel(label) : Label(label);
    VSFlexGrid* grid = Grid();
    const QPoint footer = m_footer->mapTo(this, QPoint(0, 0));
    int right = 0;
    if (where.column >= 0 && where.column < grid->Cols() && !grid->ColHidden(where.column)) {
        const QPoint view = grid->viewport()->mapTo(this, QPoint(0, 0));
        right = view.x() - footer.x() + grid->columnViewportPosition(where.column) + grid->columnWidth(where.column);
    } else {
        right = grid->mapTo(this, QPoint(grid->width(), 0)).x() - footer.x() - where.inset / VSFlexGrid::TwipsPerPixel;
    }
    const int width = l->sizeHint().width();
    const int height = m_footer->height() / kFooterLines;
    l->setGeometry(right - width, where.line * height, width, height);
}

// ---- printing ----------------------------------------------------------------------------

bool frmReportWindow::ReadyToPrint(bool preview)
{
    Q_UNUSED(preview);
    if (CanPrint())
        return true;
    modGloble::ShowMessage(QStringLiteral("Printing of this report is not available."), clsInformation::IconWarning,
                           clsInformation::StyleOk);
    return false;
}

void frmReportWindow::WritePrintFile(const PrintOptions& options)
{
    Q_UNUSED(options);
}

// ---- showing -----------------------------------------------------------------------------

bool frmReportWindow::AskRight()
{
    // An account's summary is its account item's, a group's its group item's (the Flag).
    const QVariant type = OpenedFormType();
    const QStringList keys = modReportKeys::KeysOpening(objectName(), type, property("Flag").toString());
    return modWindowRights::MayReport(objectName(), type, keys);
}

void frmReportWindow::showEvent(QShowEvent* event)
{
    frmListWindow::showEvent(event);
    if (m_setUp)
        return;
    m_setUp = true;
    if (!RightGivenOnShow(*this))
        return;
    m_loading = true;
    bool load = false;
    try {
        load = SetUpReport();
    } catch (...) {
        modGloble::ReportError(objectName(), QStringLiteral("Form_Load"));
    }
    m_loading = false;
    if (load)
        Reload();
    OpenWideEnough();
    // Rows the columns cut (past the rows fitted, or made later as a long register scrolls)
    // have the columns fitted again to them, as the rows made when it opened.
    connect(ExportedGrid(), &VSFlexGrid::TextsWantRoom, this, [this] { OpenWideEnough(); });
    // The layout has placed the grid by now.
    QTimer::singleShot(0, this, [this] { PlaceLabels(); });
}

namespace {

// A cell drawn as a rule under figures ("=====", "-----"): it fills whatever width it has.
bool IsRule(const QString& text)
{
    if (text.isEmpty())
        return false;
    for (const QChar ch : text)
        if (ch != QLatin1Char('=') && ch != QLatin1Char('-') && ch != QLatin1Char('_') && ch != QLatin1Char(' '))
            return false;
    return true;
}

int TextWidth(const QFontMetrics& metrics, const QString& text)
{
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = qMax(widest, metrics.horizontalAdvance(line.trimmed()));
    return widest;
}

// Where a heading may go on a new line between its words: after a space, or before an opening
// bracket or after a full stop.
bool WordBreaksAt(const QString& text, int i)
{
    const QChar before = text.at(i - 1), at = text.at(i);
    return before == QLatin1Char(' ') || at == QLatin1Char('(') || (before == QLatin1Char('.') && at != QLatin1Char(')'));
}

// A one-line heading broken in two where its longer line is shortest, between its words; the
// same text when it has no such place.
QString InTwoLines(const QFontMetrics& metrics, const QString& heading)
{
    const QString text = heading.trimmed();
    if (text.contains(QLatin1Char('\n')))
        return heading;
    QString best = heading;
    int bestWidth = metrics.horizontalAdvance(text);
    for (int i = 1; i < text.size(); ++i) {
        if (!WordBreaksAt(text, i))
            continue;
        const QString first = text.left(i).trimmed(), second = text.mid(i).trimmed();
        if (first.isEmpty() || second.isEmpty())
            continue;
        const int width = qMax(metrics.horizontalAdvance(first), metrics.horizontalAdvance(second));
        if (width < bestWidth) {
            bestWidth = width;
            best = first + QLatin1Char('\n') + second;
        }
    }
    return best;
}

// A heading wider than `room` broken once: between its words where it has a place for it (as
// InTwoLines breaks it, though its longer line may still be wider than the room), a heading of
// one word between two letters with a hyphen (never in a figure, each part keeping at least two
// letters) where its longer part is narrowest. A heading written on lines of its own stays.
// Every character of the heading stays; only the line end and the hyphen are added.
QString InTwoLinesWithin(const QFontMetrics& metrics, const QString& heading, int room)
{
    const QString word = heading.trimmed();
    if (word.contains(QLatin1Char('\n')) || metrics.horizontalAdvance(word) <= room)
        return heading;
    for (int i = 1; i < word.size(); ++i)
        if (WordBreaksAt(word, i))
            return InTwoLines(metrics, heading);
    constexpr int Least = 2;
    int letters = 0;
    for (const QChar ch : word)
        letters += ch.isLetter() ? 1 : 0;
    QString best = heading;
    int bestWidth = metrics.horizontalAdvance(word);
    int before = 0;
    for (int i = 1; i < word.size(); ++i) {
        before += word.at(i - 1).isLetter() ? 1 : 0;
        if (!word.at(i - 1).isLetter() || !word.at(i).isLetter() || before < Least || letters - before < Least)
            continue;
        const QString first = word.left(i) + QLatin1Char('-'), second = word.mid(i);
        const int width = qMax(metrics.horizontalAdvance(first), metrics.horizontalAdvance(second));
        if (width < bestWidth) {
            bestWidth = width;
            best = first + QLatin1Char('\n') + second;
        }
    }
    return best;
}

} // namespace

void frmReportWindow::OpenWideEnough()
{
    if (isMaximized() || isFullScreen())
        return;
    // The grid the report shows (a classification's grouping grid in place of the plain one).
    VSFlexGrid* grid = ExportedGrid();
    const int cols = grid->Cols();
    if (cols <= 0)
        return;
    // Widths the user set himself are kept as he left them; the window still widens to them.
    const bool fitColumns = !m_userWidths;
    constexpr int Padding = 8;
    constexpr int SampledRows = 400;
    const auto shown = [grid](int c) { return !grid->ColHidden(c) && grid->columnWidth(c) > 0; };
    std::vector<QString> headings(static_cast<size_t>(cols));
    for (int c = 0; c < cols; ++c)
        headings[size_t(c)] = grid->FixedRows() > 0 ? grid->TextMatrix(0, c) : QString();
    // The cells of the heading rows below the first (the columns under a group's title), as drawn.
    std::vector<VSFlexGrid::HeadingCell> lower;
    for (const VSFlexGrid::HeadingCell& cell : grid->HeadingCells())
        if (cell.row1 > 0 && !cell.text.trimmed().isEmpty())
            lower.push_back(cell);
    std::vector<int> designed(size_t(cols), 0);
    for (int c = 0; c < cols; ++c)
        designed[size_t(c)] = shown(c) ? grid->columnWidth(c) : 0;
    // Whatever is not the grid's cells: the layout's margins, the grid's frame, its scroll bar.
    const int scrollBar = grid->verticalScrollBar()->isVisible() ? 0 : grid->verticalScrollBar()->sizeHint().width();
    int around = width() - grid->viewport()->width() + scrollBar;
    const QRect screen = modWindowFit::AvailableGeometry(this);
    const QMargins margins = modWindowFit::FrameMargins(this);
    const int frame = margins.left() + margins.right();
    int room = screen.width() - frame - around;
    // What the last steps take first, before they put names on two lines and break headings:
    // the window's side margins, and the scroll bar's room where the rows cannot fill the grid
    // even all on two lines.
    const QMargins sides = layout() ? layout()->contentsMargins() : QMargins();
    const bool rowsFit = (grid->Rows() - grid->FixedRows()) * grid->TwoLinesRowHeight() <=
                         grid->viewport()->height();
    const int spare = sides.left() + sides.right() + (rowsFit ? scrollBar : 0);

    // The columns' widths with the headings and cells in these fonts: each heading gets its
    // width (one over several columns, the same text side by side, shares what it lacks among
    // them), then columns wider than the screen give up what their texts do not use, each in
    // proportion.
    // The cells the columns give room by, read once for every face tried: the first rows and the
    // last (a totals row), each text once, rules left out (they fill whatever width they have).
    // A column is widened by the rows that show as the report opens; it gives up room only
    // down to what a longer stretch of rows needs. Rows past those are not made for it.
    constexpr int ShownRows = 60;
    std::vector<QStringList> samples[2];
    const auto sampledTexts = [&](bool deep) -> const std::vector<QStringList>& {
        std::vector<QStringList>& sample = samples[deep ? 1 : 0];
        if (!sample.empty())
            return sample;
        const int depth = deep ? SampledRows : ShownRows;
        sample.resize(size_t(cols));
        const int first = grid->FixedRows(), rows = grid->Rows();
        for (int c = 0; c < cols; ++c) {
            if (!shown(c))
                continue;
            QSet<QString> seen;
            const auto take = [&](int r) {
                // What the cell draws (an amount column grouped), not what it stores.
                const QString text = grid->ScreenText(r, c);
                if (!text.isEmpty() && !IsRule(text) && !seen.contains(text)) {
                    seen.insert(text);
                    sample[size_t(c)] << text;
                }
            };
            for (int r = first; r < rows && r < first + depth; ++r)
                take(r);
            // And the rows whose texts the columns were found to cut (VSFlexGrid::TextsWantRoom).
            for (int r = first + depth; r < rows - 1; ++r)
                if (grid->gridModel()->row(r).cut)
                    take(r);
            if (rows > first + depth)
                take(rows - 1);
        }
        return sample;
    };
    struct Layout
    {
        std::vector<int> widths;
        std::vector<QString> headings;
        int total = 0;
    };
    // The room the grid's cells leave their text (VSFlexGridDelegate::ShrinkToFit), the grid's
    // line taking a pixel of each cell,
    const int cellMargin = VSFlexGridDelegate::TextMargin(grid) + (grid->showGrid() ? 1 : 0);
    // and the room the heading's section leaves its text (the style's margin either side).
    const int headingMargin = 2 * grid->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, grid->horizontalHeader());
    // The width a column's cells need (in the rows sampled), as a tight layout draws them. A
    // text on one line is measured to the part of a pixel, as the style measures it before it
    // cuts it with dots: a figure a fraction wider than its whole pixels needs one more.
    const auto cellsWidth = [&](const QFontMetrics& cellMetrics, int c, bool deep, bool tight) {
        const QFontMetricsF drawn(cellMetrics);
        int cells = 0;
        for (const QString& text : sampledTexts(deep)[size_t(c)])
            cells = qMax(cells, tight && VSFlexGridDelegate::IsName(text)
                                    ? VSFlexGridDelegate::NameInTwoLinesWidth(cellMetrics, text)
                                    : int(std::ceil(drawn.horizontalAdvance(text))));
        return cells;
    };
    // tight: the later steps, where a name cut in the smallest face goes on two lines (its row
    // is given the height) and a cell's and a heading's text have only the room they are drawn in.
    // hyphenate: the last, where a column's heading of one word wider than its cells is broken
    // once with a hyphen (a heading is broken once at the most, between its words where it can).
    const auto layOut = [&](const QFont& headingFont, const QFont& cellFont, bool twoLines, bool tight, bool hyphenate) {
        const QFontMetrics headingMetrics(headingFont);
        const QFontMetrics cellMetrics(cellFont);
        const int headingPad = tight ? headingMargin : Padding;
        Layout l{designed, headings, 0};
        if (twoLines)
            for (QString& h : l.headings)
                h = InTwoLines(headingMetrics, h);
        // (A heading over several columns, the same text side by side, is left in whole words.)
        for (int c = 0; c < cols && hyphenate; ++c) {
            const QString& h = headings[size_t(c)];
            if (!shown(c) || h.trimmed().isEmpty() || (c > 0 && headings[size_t(c - 1)] == h) ||
                (c + 1 < cols && headings[size_t(c + 1)] == h))
                continue;
            // (A column with no figures in the rows sampled has its heading as narrow as it goes.)
            const int room = cellsWidth(cellMetrics, c, true, tight) + cellMargin - headingPad;
            if (TextWidth(headingMetrics, l.headings[size_t(c)]) > room)
                l.headings[size_t(c)] = InTwoLinesWithin(headingMetrics, h, room);
        }
        const auto heading = [&l](int c) { return l.headings[size_t(c)]; };
        std::vector<int>& widths = l.widths;
        for (int c = 0; c < cols && fitColumns;) {
            int last = c;
            while (last + 1 < cols && !heading(c).isEmpty() && heading(last + 1) == heading(c))
                ++last;
            int span = 0, count = 0;
            for (int k = c; k <= last; ++k)
                if (shown(k)) {
                    span += widths[size_t(k)];
                    ++count;
                }
            const int need = TextWidth(headingMetrics, heading(c)) + headingPad;
            if (count > 0 && need > span) {
                const int each = (need - span + count - 1) / count;
                for (int k = c; k <= last; ++k)
                    if (shown(k))
                        widths[size_t(k)] += each;
            }
            c = last + 1;
        }
        // A lower heading row's cell gets its width too.
        for (const VSFlexGrid::HeadingCell& cell : lower) {
            int span = 0, count = 0;
            for (int k = cell.col1; k <= cell.col2 && fitColumns; ++k)
                if (shown(k)) {
                    span += widths[size_t(k)];
                    ++count;
                }
            const int need = TextWidth(headingMetrics, cell.text) + headingPad;
            if (count > 0 && need > span) {
                const int each = (need - span + count - 1) / count;
                for (int k = cell.col1; k <= cell.col2; ++k)
                    if (shown(k))
                        widths[size_t(k)] += each;
            }
        }
        for (int w : widths)
            l.total += w;
        if (!fitColumns)
            return l;
        // What each column's heading and cells need (in the rows sampled), and what it has over
        // that; the columns under one heading give up no more, together, than the heading leaves.
        const auto needs = [&](bool deep) {
            std::vector<int> need(size_t(cols), 0);
            for (int c = 0; c < cols; ++c) {
                if (!shown(c))
                    continue;
                int n = 0;
                const bool shared =
                    (c > 0 && heading(c - 1) == heading(c)) || (c + 1 < cols && heading(c + 1) == heading(c));
                if (!shared)
                    n = TextWidth(headingMetrics, heading(c));
                for (const VSFlexGrid::HeadingCell& cell : lower)
                    if (cell.col1 == c && cell.col2 == c)
                        n = qMax(n, TextWidth(headingMetrics, cell.text));
                const int cells = cellsWidth(cellMetrics, c, deep, tight);
                need[size_t(c)] = qMax(n + headingPad, cells + (tight ? cellMargin : Padding));
            }
            return need;
        };
        const auto slackOver = [&](const std::vector<int>& need) {
            std::vector<int> slack(size_t(cols), 0);
            for (int c = 0; c < cols; ++c)
                if (shown(c))
                    slack[size_t(c)] = qMax(0, widths[size_t(c)] - need[size_t(c)]);
            for (int c = 0; c < cols;) {
                int last = c;
                while (last + 1 < cols && !heading(c).isEmpty() && heading(last + 1) == heading(c))
                    ++last;
                if (last > c) {
                    int span = 0, spanSlack = 0;
                    for (int k = c; k <= last; ++k)
                        if (shown(k)) {
                            span += widths[size_t(k)];
                            spanSlack += slack[size_t(k)];
                        }
                    int over = spanSlack - qMax(0, span - TextWidth(headingMetrics, heading(c)) - headingPad);
                    for (int k = last; k >= c && over > 0; --k) {
                        const int taken = qMin(over, slack[size_t(k)]);
                        slack[size_t(k)] -= taken;
                        over -= taken;
                    }
                }
                c = last + 1;
            }
            return slack;
        };
        const auto sum = [](const std::vector<int>& v) { return std::accumulate(v.begin(), v.end(), 0); };
        const std::vector<int> need = needs(false);
        // The room is shared by what the columns hold: a column whose cells are wider than it
        // (a long name, a total's caption) takes the screen's spare width and what the emptier
        // columns leave, as far as the whole still fits; short of that, each in proportion.
        int lacking = 0;
        for (int c = 0; c < cols; ++c)
            if (shown(c))
                lacking += qMax(0, need[size_t(c)] - widths[size_t(c)]);
        // (What the emptier columns leave is read from the longer stretch of rows, and only
        // when the screen's spare width is not enough.) At the last step, with nothing left to
        // try, every column keeps the room its texts need: a report wider than the screen then
        // scrolls sideways to its last columns rather than cut its figures.
        const int budget = l.total + lacking <= room || hyphenate
                               ? lacking
                               : qMin(lacking, qMax(0, room - l.total + sum(slackOver(needs(true)))));
        if (budget > 0) {
            int grown = 0;
            for (int c = 0; c < cols && grown < budget; ++c) {
                const int lack = shown(c) ? qMax(0, need[size_t(c)] - widths[size_t(c)]) : 0;
                const int more = qMin(budget - grown, int((qint64(lack) * budget + lacking - 1) / lacking));
                widths[size_t(c)] += more;
                grown += more;
            }
            l.total += grown;
        }
        if (l.total <= room)
            return l;
        const std::vector<int> slack = slackOver(needs(true));
        const int allSlack = sum(slack);
        const int excess = qMin(l.total - room, allSlack);
        if (excess > 0) {
            int given = 0;
            for (int c = 0; c < cols && given < excess; ++c) {
                const int share = qMin(excess - given, int((qint64(slack[size_t(c)]) * excess + allSlack - 1) / allSlack));
                widths[size_t(c)] -= share;
                given += share;
            }
            l.total -= given;
        }
        return l;
    };

    // A report whose columns cannot fit the screen has its headings in two lines, and if that
    // is not enough, the condensed face of the program's font for its grid, a point smaller
    // (the smallest face read), then, in that face, its names on two lines and its cells and
    // headings with only the margins they are drawn with, and at the last the headings wider
    // than their columns' cells on as many lines as they need, long words broken with hyphens.
    // The faces the report opened in: a report fitted again starts from them.
    if (!m_fitted) {
        m_fitted = true;
        m_openHeadingFont = grid->horizontalHeader()->font();
        m_openCellFont = grid->font();
    }
    const QFont headingFont = m_openHeadingFont;
    const QFont cellFont = m_openCellFont;
    const auto condensed = [](QFont font, int smaller) {
        font.setFamily(QStringLiteral("DejaVu Sans Condensed"));
        font.setStretch(QFont::SemiCondensed);
        if (smaller > 0)
            font.setPointSizeF(font.pointSizeF() - smaller);
        return font;
    };
    int stage = 0;
    Layout chosen = layOut(headingFont, cellFont, false, false, false);
    for (int next = 1; next <= 5 && chosen.total > room && fitColumns && grid->FixedRows() > 0; ++next) {
        const QFont h = next == 1 ? headingFont : condensed(headingFont, qMin(next - 2, 1));
        const QFont f = next == 1 ? cellFont : condensed(cellFont, qMin(next - 2, 1));
        if (next == 4) {
            room += spare;
            around -= spare;
        }
        chosen = layOut(h, f, true, next >= 4, next == 5);
        stage = next;
    }
    if (stage >= 4 && layout())
        layout()->setContentsMargins(0, sides.top(), 0, sides.bottom());
    {
        const QFont h = stage >= 2 ? condensed(headingFont, qMin(stage - 2, 1)) : headingFont;
        const QFont f = stage >= 2 ? condensed(cellFont, qMin(stage - 2, 1)) : cellFont;
        if (grid->font() != f)
            grid->setFont(f);
        if (grid->horizontalHeader()->font() != h)
            grid->horizontalHeader()->setFont(h);
    }
    // The headings broken in two lines are what the screen shows; prints and exports read the
    // headings as written.
    // The heading's row is as high as its most lines.
    int lines = 0;
    for (int c = 0; c < cols && grid->FixedRows() > 0; ++c) {
        const bool broken = stage >= 1 && chosen.headings[size_t(c)] != headings[size_t(c)];
        grid->setColShownHeading(c, broken ? chosen.headings[size_t(c)] : QString());
        if (broken)
            lines = qMax(lines, int(chosen.headings[size_t(c)].trimmed().count(QLatin1Char('\n'))) + 1);
    }
    if (stage >= 1 && lines > 0) {
        const QFontMetrics metrics(grid->horizontalHeader()->font());
        const int high = lines * metrics.lineSpacing() + 4;
        if (grid->rowHeight(0) < high)
            grid->setRowHeight(0, high * VSFlexGrid::TwipsPerPixel);
    }
    for (int c = 0; c < cols; ++c)
        if (shown(c) && chosen.widths[size_t(c)] != grid->columnWidth(c))
            grid->setColWidth(c, chosen.widths[size_t(c)] * VSFlexGrid::TwipsPerPixel);
    // A name the columns still cut goes on two lines, in the rows made now and in those a long
    // register makes as it scrolls.
    grid->setCutNamesOnTwoLines(true);
    const int wide = qMin(chosen.total + around, screen.width() - frame);
    if (wide > width())
        resize(wide, height());
}

void frmReportWindow::resizeEvent(QResizeEvent* event)
{
    frmListWindow::resizeEvent(event);
    QTimer::singleShot(0, this, [this] { PlaceLabels(); });
}
