/*
 * Shows one grid under a heading with labels around it, and gives it sorting, a marked current
 * column, counts of the rows out of view, export, preview and printing. Keys arrive through the
 * grid's event filter or keyPressEvent and meet in WindowKey, where ListKey has the first say. The
 * last sort is remembered so that ReturnToRow can repeat it after the rows change. Export and
 * printing ask for their choices through clsWindowOpener, and part of the answer comes back in
 * modGloble's saved master name and mode, which are shared by the whole program and so cleared or
 * read right around the call.
 */
#include "frmListWindow.h"

#include "modWindowRights.h"

#include "SmartStatusBar.h"
#include "clsDataManager.h"
#include "clsInformation.h"
#include "clsWindowOpener.h"
#include "modBusy.h"
#include "modCommon.h"
#include "modCommonKeys.h"
#include "modRecordEvents.h"
#include "ui/VSFlexGrid.h"
#include "ui/modWindowFit.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// A count of zero gives an empty text, which blanks the label.
QString MoreText(int count)
{
    return count > 0 ? QStringLiteral("%1 more . . .").arg(count) : QString();
}

} // namespace

frmListWindow::frmListWindow(QWidget* parent, const char* objectName) : QDialog(parent)
{
    setObjectName(QString::fromLatin1(objectName));
    setModal(true);
    // The labels come before the grid because the handlers connected below write into them by
    // index. Plain text shows a name containing something like <b> as written, not as markup.
    for (int i = 0; i < 6; ++i) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("lblLabel_%1").arg(i));
        label->setTextFormat(Qt::PlainText);
        m_labels.push_back(label);
    }
    QFont bold = m_labels[0]->font();
    bold.setBold(true);
    m_labels[0]->setFont(bold);
    m_labels[0]->setAlignment(Qt::AlignCenter);
    for (int i : {2, 3, 4})
        m_labels[size_t(i)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    m_grid = new VSFlexGrid(this);
    m_grid->setObjectName(QStringLiteral("vsfDisplay"));
    m_grid->setSelectionMode(flexSelectionByRow);
    m_grid->setBackColorFixed(FixedRowColour());
    m_grid->setBackColorSel(QColor(251, 227, 251));
    m_grid->setForeColorSel(QColor(0, 0, 0));
    // The filter sees the grid's keys before the grid does, so the window's shortcuts work while
    // the grid has the focus.
    m_grid->installEventFilter(this);
    connect(m_grid, &VSFlexGrid::KeyDown, this, [this](int& keyCode, int shift) {
        if (keyCode != Qt::Key_F12 || shift != 0)
            return;
        // keyCode is a reference, so the zero goes back to the grid in place of F12.
        keyCode = 0;
        // An exception must not escape into Qt's signal delivery, which does not support it; it is
        // reported here instead.
        try {
            SortByCurrentColumn();
        } catch (...) {
            modGloble::ReportError(this->objectName(), QStringLiteral("vsfDisplay_KeyDown"));
        }
    });
    // Any sort the grid reports is remembered, not just one started by SortByCurrentColumn.
    connect(m_grid, &VSFlexGrid::AfterSort, this, [this](int col, int& order) {
        m_sortColumn = col;
        m_sortOrder = order;
    });
    connect(m_grid, &VSFlexGrid::AfterScroll, this, [this](int, int, int, int) { UpdateMoreRows(); });
    connect(m_grid, &VSFlexGrid::AfterRowColChange, this, [this](int, int oldCol, int, int newCol) {
        try {
            MarkCurrentColumn(oldCol, newCol);
        } catch (...) {
            modGloble::ReportError(this->objectName(), QStringLiteral("vsfDisplay_AfterRowColChange"));
        }
    });

    m_status = new SmartStatusBar(this);
    m_status->setObjectName(QStringLiteral("SmartStatusBar1"));
    m_status->setMinimumHeight(22);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_labels[0]);
    auto* above = new QHBoxLayout;
    above->addWidget(m_labels[1]);
    above->addStretch();
    above->addWidget(m_labels[2]);
    layout->addLayout(above);
    layout->addWidget(m_labels[3]);
    // The grid alone has a stretch factor, so it takes the extra height when the window grows.
    layout->addWidget(m_grid, 1);
    layout->addWidget(m_labels[4]);
    layout->addWidget(m_labels[5]);
    layout->addWidget(m_status);
    modGloble::InstallCommonKeys(this, false);
}

QVariant frmListWindow::OpenedFormType() const
{
    return modWindowRights::OpenedFormType(*this);
}

bool frmListWindow::AskRight()
{
    return modWindowRights::MayHave(*this);
}

bool frmListWindow::IsNoDate(const QDate& date)
{
    // This one valid day also stands for an empty date, so isValid alone does not tell whether a
    // date was given.
    return !date.isValid() || date == QDate(1979, 7, 27);
}

frmListWindow::~frmListWindow() = default;

void frmListWindow::setStatusMessage(const QString& text)
{
    m_status->setMessage(text);
}

QLabel* frmListWindow::Label(int index) const
{
    return index >= 0 && index < int(m_labels.size()) ? m_labels[size_t(index)] : nullptr;
}

void frmListWindow::ShowFirstRow()
{
    // With 5 rows, 1 of them fixed, row 1 is chosen; with the fixed row alone it is row 0; with no
    // rows nothing is selected.
    const int first = m_grid->Rows() > m_grid->FixedRows() ? m_grid->FixedRows() : 0;
    if (m_grid->Rows() > first) {
        m_grid->setRow(first);
        if (m_grid->Cols() > 0)
            m_grid->ShowCell(first, m_grid->Col() >= 0 ? m_grid->Col() : 0);
    }
    UpdateMoreRows();
}

void frmListWindow::UpdateMoreRows()
{
    if (!m_countMoreRows)
        return;
    const VSFlexGrid& g = *m_grid;
    // Hidden rows are left out, and a range that ends before it starts counts 0.
    const auto shown = [&g](int from, int to) {
        int count = 0;
        for (int r = from; r <= to; ++r)
            if (!g.RowHidden(r))
                ++count;
        return count;
    };
    const int top = g.TopRow();
    // With 1 fixed row and row 6 on top, rows 1 to 5 are above: "5 more . . ." if none is hidden.
    m_labels[size_t(m_aboveLabel)]->setText(top <= g.FixedRows() ? QString() : MoreText(shown(g.FixedRows(), top - 1)));
    const int bottom = g.BottomRow();
    // With 20 rows and row 14 at the bottom, rows 15 to 19 give 5. When m_bottomRowCountedBelow is
    // set, row 14 counts as well and gives 6.
    m_labels[size_t(m_belowLabel)]->setText(bottom >= g.Rows() - 1 ? QString() : MoreText(shown(m_bottomRowCountedBelow ? bottom : bottom + 1, g.Rows() - 1)));
}

void frmListWindow::setMoreRowsLabels(int above, int below)
{
    // A pair with one bad index is refused whole, because UpdateMoreRows uses both without
    // checking them.
    const int last = int(m_labels.size()) - 1;
    if (above < 0 || above > last || below < 0 || below > last)
        return;
    m_aboveLabel = above;
    m_belowLabel = below;
}

void frmListWindow::SwapLabels(int a, int b)
{
    QLabel* first = Label(a);
    QLabel* second = Label(b);
    if (!first || !second || first == second || !layout())
        return;
    // The seat holds the first label's place while that label moves to the second's; without it
    // the layout would briefly hold one label twice. replaceWidget hands back the old layout item,
    // which the caller owns; deleting it leaves the label itself alive.
    QWidget seat;
    delete layout()->replaceWidget(first, &seat);
    delete layout()->replaceWidget(second, first);
    delete layout()->replaceWidget(&seat, second);
}

void frmListWindow::SortByCurrentColumn()
{
    const int col = m_grid->Col();
    if (col < 0 || col >= m_grid->Cols())
        return;
    // A column not yet sorted ascending becomes ascending, and the next press turns it to
    // descending.
    const int order = m_grid->ColSort(col) == flexSortGenericAscending ? flexSortGenericDescending
                                                                        : flexSortGenericAscending;
    m_grid->setColSort(col, order);
    m_grid->Sort(order, col);
    m_sortColumn = col;
    m_sortOrder = order;
}

void frmListWindow::ReturnToRow(int row)
{
    VSFlexGrid& g = *m_grid;
    const int fixed = g.FixedRows();
    // With 10 rows, 1 of them fixed, row 4 stays 4 and row 12 falls back to 1; a grid of fixed
    // rows alone gives 0.
    const int target = g.Rows() > fixed ? (row >= fixed && row < g.Rows() ? row : fixed) : 0;
    if (g.Cols() == 0 || g.Rows() == 0)
        return;
    int col = std::max(0, std::min(g.Col(), g.Cols() - 1));
    // The sort comes before the selection, so the target is a position in the sorted list, not a
    // particular record. The heading is coloured here whether or not Select changes the column.
    if (m_sortColumn >= 0 && m_sortColumn < g.Cols()) {
        col = m_sortColumn;
        g.setColSort(col, m_sortOrder);
        g.Sort(m_sortOrder, col);
        if (fixed > 0)
            g.setCell(flexcpBackColor, fixed - 1, col, fixed - 1, col, CurrentColumnColour());
    }
    g.Select(target, col);
    g.ShowCell(target, col);
    UpdateMoreRows();
}

void frmListWindow::MarkCurrentColumn(int oldCol, int newCol)
{
    if (m_grid->Rows() == 0 || m_grid->FixedRows() == 0)
        return;
    const int heading = m_grid->FixedRows() - 1;
    // The old column is cleared before the new one is marked, so a move within one column leaves
    // it marked. Either index may lie outside the grid, for example when no column was current.
    if (oldCol >= 0 && oldCol < m_grid->Cols())
        m_grid->setCell(flexcpBackColor, heading, oldCol, heading, oldCol, FixedRowColour());
    if (newCol >= 0 && newCol < m_grid->Cols())
        m_grid->setCell(flexcpBackColor, heading, newCol, heading, newCol, CurrentColumnColour());
}

void frmListWindow::ExportGrid()
{
    if (!MayPrintOrExport())
        return;
    // Cleared first, so that an empty name afterwards means no file was chosen; a name left by an
    // earlier window would otherwise be exported to.
    modGloble::setSavedMasterName(QString());
    QVariantMap properties{{QStringLiteral("FormType"), QStringLiteral("EXPORT_FILE_AS")}};
    if (!clsWindowOpener::Open(QStringLiteral("frmUtilitySaveFile"), properties, this, QStringLiteral("Export File As")))
        return;
    const QString name = modGloble::SavedMasterName();
    if (name.isEmpty())
        return;
    const VSFlexGrid& grid = *ExportedGrid();
    switch (modGloble::SavedMasterMode()) {
    case 2:
        m_exporter.ExportToExcelFile(name, grid);
        break;
    case 3:
        StepBusy(QStringLiteral("Exporting Report In HTML . . ."));
        // Lets pending events run so the busy text can appear before the export occupies the UI
        // thread.
        QApplication::processEvents();
        m_exporter.ExportToHTMLFile(name, grid);
        HideBusy();
        break;
    default:
        if (ExportsTextFile())
            m_exporter.ExportToTextFile(name, grid);
        else if (TellsTextFileUnavailable())
            modGloble::ShowMessage(QStringLiteral("\"Text File Format\" is not available for this list."),
                                   clsInformation::IconWarning, clsInformation::StyleOk);
        break;
    }
}

PrintOptions frmListWindow::OptionsFromAnswers() const
{
    // An answer that is missing reads as an empty text or false.
    PrintOptions options;
    options.ReportTitle = m_printAnswers.value(QStringLiteral("ReportTitle")).toString();
    options.SubTitle = m_printAnswers.value(QStringLiteral("SubTitle")).toString();
    options.PrintCompanyName = m_printAnswers.value(QStringLiteral("PrintCompanyName")).toBool();
    options.PrintAddress = m_printAnswers.value(QStringLiteral("PrintAddress")).toBool();
    options.PrintPageNumber = m_printAnswers.value(QStringLiteral("PrintPageNumber")).toBool();
    options.PrintDateRange = m_printAnswers.value(QStringLiteral("PrintDateRange")).toBool();
    bool numbered = false;
    const int from = m_printAnswers.value(QStringLiteral("PageNumberingFrom")).toInt(&numbered);
    // 5 stays 5; 0, -2 or a text that is no number all start the numbering at 1.
    options.PageNumberingFrom = numbered && from > 0 ? from : 1;
    return options;
}

bool frmListWindow::PrintStep()
{
    if (!m_askPrintOptions) {
        // Held until the function returns, so the whole file is written within it.
        const auto moment = BooksMoment();
        WritePrintFile(PrintOptions());
        return true;
    }
    modGloble::setSavedMasterName(QString());
    // The defaults serve the first print only. Open writes the window's answers back into
    // m_printAnswers, so the next print starts from them, while the title is taken afresh from the
    // heading each time.
    if (m_printAnswers.isEmpty())
        m_printAnswers = {{QStringLiteral("PrintCompanyName"), true},
                          {QStringLiteral("PrintPageNumber"), true},
                          {QStringLiteral("PrintDateRange"), true},
                          {QStringLiteral("PrintAddress"), false},
                          {QStringLiteral("SubTitle"), QString()},
                          {QStringLiteral("PageNumberingFrom"), 1}};
    m_printAnswers[QStringLiteral("ReportTitle")] = m_labels[0]->text();
    PresetPrintOptions(m_printAnswers);
    if (!clsWindowOpener::Open(QStringLiteral("frmPrintOptions"), m_printAnswers, this, QStringLiteral("Print Options")))
        return false;
    // Open returns true however the options window was closed, so giving up is told by this word
    // in the saved name, which is why the name was cleared above.
    if (modGloble::SavedMasterName() == QLatin1String("ESC"))
        return false;
    // The print reads the books again, in one moment of them, once the options are chosen.
    const auto moment = BooksMoment();
    WritePrintFile(OptionsFromAnswers());
    return true;
}

void frmListWindow::PreviewList()
{
    // The order matters: PrintStep asks for options and writes the file, so it runs only after
    // permission and readiness are settled. The preview then opens that file by name.
    if (!MayPrintOrExport() || !ReadyToPrint(true) || !PrintStep())
        return;
    QVariantMap properties{{QStringLiteral("WindowCaption"), m_labels[0]->text()},
                           {QStringLiteral("NoOfCopies"), 1},
                           {QStringLiteral("FileName"), PrintFileName()}};
    clsWindowOpener::Open(QStringLiteral("frmPrintPreview"), properties, this, QStringLiteral("Print Preview"));
}

void frmListWindow::PrintList()
{
    if (!MayPrintOrExport() || !ReadyToPrint(false) || !PrintStep())
        return;
    QVariantMap properties{{QStringLiteral("File"), PrintFileName()}, {QStringLiteral("Copies"), 1}};
    clsWindowOpener::Run(QStringLiteral("PrintFileToPrinter"), properties, this, QStringLiteral("Print"));
}

// True means the key is used up. An error in ListKey counts as used too, so the same key does not
// go on to close the window or start a print.
bool frmListWindow::WindowKey(QKeyEvent* event)
{
    try {
        if (ListKey(event))
            return true;
    } catch (...) {
        modGloble::ReportError(objectName(), QStringLiteral("Form_KeyDown"));
        return true;
    }
    // Keys from the numeric pad carry an extra modifier; dropping it leaves just the shift keys to
    // compare.
    const Qt::KeyboardModifiers shift = event->modifiers() & ~Qt::KeypadModifier;
    if (event->key() == Qt::Key_Escape && shift == Qt::NoModifier) {
        close();
        return true;
    }
    if (shift != Qt::AltModifier)
        return false;
    try {
        switch (event->key()) {
        case Qt::Key_E:
            ExportGrid();
            return true;
        case Qt::Key_V:
            PreviewList();
            return true;
        case Qt::Key_P:
            PrintList();
            return true;
        default:
            return false;
        }
    } catch (...) {
        modGloble::ReportError(objectName(), QStringLiteral("Form_KeyDown"));
    }
    return true;
}

// The new count waits for the next turn of the event loop, because a filter sees a resize before
// the grid has handled it and the top and bottom rows may still be the old ones.
bool frmListWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && WindowKey(static_cast<QKeyEvent*>(event)))
        return true;
    // A grid of another height shows other rows.
    if (watched == m_grid && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        QTimer::singleShot(0, this, [this] { UpdateMoreRows(); });
    return QDialog::eventFilter(watched, event);
}

void frmListWindow::keyPressEvent(QKeyEvent* event)
{
    // Reached by keys that did not end in the grid; the rest go on to QDialog, which handles Enter
    // for its default button.
    if (WindowKey(event))
        return;
    QDialog::keyPressEvent(event);
}

void frmListWindow::WidenToColumns()
{
    VSFlexGrid* grid = Grid();
    // A window not yet shown has no settled size to widen from, and a maximized one has no room to
    // gain.
    if (!grid || !isVisible() || isMaximized())
        return;
    std::vector<int> shown;
    int columns = 0;
    for (int c = 0; c < grid->Cols(); ++c)
        if (!grid->ColHidden(c) && grid->columnWidth(c) > 0) {
            shown.push_back(c);
            columns += grid->columnWidth(c);
        }
    // Columns of 100 and 80 that need 120 and 70 lack 20: the spare 10 of the second is not set
    // against it. If their 180 stands in a view of 150, the overrun of 30 is larger and is used
    // instead.
    int lack = 0;
    const std::vector<int> needed = grid->NeededColWidths(shown);
    for (size_t i = 0; i < shown.size(); ++i)
        lack += std::max(0, needed[i] - grid->columnWidth(shown[i]));
    // And by what the columns as they stand run past the grid, so that every column starts in
    // view (a list's designed widths wider than its window).
    lack = std::max(lack, columns - grid->viewport()->width());
    if (lack <= 0)
        return;
    const QRect screen = modWindowFit::AvailableGeometry(this);
    const QMargins frame = modWindowFit::FrameMargins(this);
    // At 600 wide and lacking 300, a screen of 800 with frame edges of 4 allows 792, not 900.
    const int wide = std::min(width() + lack, screen.width() - frame.left() - frame.right());
    if (wide <= width())
        return;
    // No narrower again, whatever sizes the window manager gives it and in whatever order (a
    // busy computer's manager answers the size the window was shown at after this one, and
    // again), nor a drag of its border: the manager keeps it at least this wide.
    setMinimumWidth(std::max(minimumWidth(), wide));
    resize(wide, height());
    // Within the screen, frame and all.
    const int right = x() + wide + frame.right();
    // QRect's right is the last pixel inside, one less than the edge, hence the 1 here and in the
    // move. The left edge wins when both cannot fit.
    if (right > screen.right() + 1)
        move(std::max(screen.x() + frame.left(), x() - (right - screen.right() - 1)), y());
}
