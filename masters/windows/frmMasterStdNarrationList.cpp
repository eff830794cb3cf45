/*
 * Shows standard narrations or voucher series in one grid and lets the user open, add, delete and
 * print them. The flag decides the listing, and both listings share the same four columns, so the
 * code for selecting, deleting and printing works on either. Loading waits for the first show,
 * when the flag is known. Entry windows report a change through the saved master name in
 * modGloble; the list is then read again and the remembered row made current.
 */
#include "frmMasterStdNarrationList.h"
#include "ui/modTwips.h"

#include "clsInformation.h"
#include "clsPrintFile.h"
#include "clsListPrint.h"
#include "clsWindowOpener.h"
#include "frmUserPassword.h"
#include "modCommon.h"
#include "modRecordEvents.h"
#include "ui/VSFlexGrid.h"

#include <QKeyEvent>
#include <QLabel>
#include <algorithm>

namespace {

constexpr modTwips::Unit Twips{};
// The window's design size; the series list is narrower by the hidden second line.
constexpr int DesignWidth = 10905;
constexpr int DesignHeight = 7125;
// Leaves the series list 10905 - 4300 = 6605 twips wide.
constexpr int SeriesNarrower = 4300;
// The hidden column that identifies an entry; opening and deleting go by it.
constexpr int CodeColumn = 3;
// Widths in characters, not twips: a printed line has 20 for the type and 60 for the text, 80
// together.
constexpr int TypeWidth = 20;
constexpr int TextWidth = 60;

const char* const kNarrationWindow = "frmMasterStdNarrationAdd";
const char* const kSeriesWindow = "frmMasterSeriesAdd";

} // namespace

frmMasterStdNarrationList::frmMasterStdNarrationList(QWidget* parent)
    : frmListWindow(parent, "frmMasterStdNarrationList")
{
    setWindowTitle(QStringLiteral("List Of Std. Narration"));
    // A list of this kind has one print layout and no print options.
    setAskPrintOptions(false);
    connect(Grid(), &VSFlexGrid::DblClick, this, [this] {
        try {
            OpenEntry();
        } catch (...) {
            modGloble::ReportError(objectName(), QStringLiteral("vsfDisplay_DblClick"));
        }
    });
}

frmMasterStdNarrationList::~frmMasterStdNarrationList() = default;

// Worked out from the flag at each call. The comparison is case-sensitive, so "series" counts as
// Nothing.
frmMasterStdNarrationList::Listing frmMasterStdNarrationList::Kind() const
{
    if (m_flag.isEmpty() || m_flag == QLatin1String("NARRATION"))
        return Listing::Narrations;
    if (m_flag == QLatin1String("SERIES"))
        return Listing::Series;
    return Listing::Nothing;
}

void frmMasterStdNarrationList::showEvent(QShowEvent* event)
{
    // The opener sets Flag after making the window.
    if (!m_loaded) {
        // Set before the right is asked: a refused user gets an unloaded list, and a later show
        // does not try again.
        m_loaded = true;
        if (RightGivenOnShow(*this))
            FormLoad();
    }
    frmListWindow::showEvent(event);
}

void frmMasterStdNarrationList::FormLoad()
{
    LayoutGrid();
    Label(0)->setText(QStringLiteral("List Of Standtrad Narrations"));
    // Row 0 is the heading, so 1 is the first entry.
    m_rememberedRow = 1;
    if (Kind() != Listing::Nothing)
        ReloadList();
    setStatusMessage(QStringLiteral("Alt+D=> Delete Master  Alt+P=>Print"));
}

void frmMasterStdNarrationList::LayoutGrid()
{
    VSFlexGrid& grid = *Grid();
    const bool series = Kind() == Listing::Series;
    resize((DesignWidth - (series ? SeriesNarrower : 0)) / Twips, DesignHeight / Twips);
    grid.setCols(4);
    grid.setFixedCols(0);
    // Blank rows that stand until DislayList replaces them. For Listing::Nothing they stay, and
    // CurrentEntryRow rejects them because they hold no code.
    grid.setRows(20);
    grid.setFixedRows(1);
    grid.setTextMatrix(0, 0, QStringLiteral("Voucher Type"));
    if (Kind() == Listing::Nothing) {
        grid.setColHidden(CodeColumn, true);
        return;
    }
    grid.setColWidth(0, series ? 3000 : 1500);
    grid.setColWidth(1, series ? 2800 : 4300);
    grid.setColWidth(2, 4300);
    grid.setTextMatrix(0, 1, series ? QStringLiteral("Name") : QStringLiteral("Narration Line 1"));
    grid.setTextMatrix(0, 2, series ? QString() : QStringLiteral("Narration Line 2"));
    grid.setColAlignment(1, flexAlignLeftCenter);
    grid.setColAlignment(2, flexAlignLeftCenter);
    // Hidden, not removed, so the code stays in column 3 for both listings.
    grid.setColHidden(2, series);
    grid.setColHidden(CodeColumn, true);
}

// The strings must follow the grid's column order: type, text, second line, code. A series gives
// an empty second line to keep its code in place.
void frmMasterStdNarrationList::ReloadList()
{
    QList<QStringList> rows;
    if (Kind() == Listing::Narrations) {
        for (const auto& one : m_narration.LoadStdNarrationList())
            rows << QStringList{one->VoucherName(), one->Line1(), one->Line2(), QString::number(one->Code())};
    } else if (Kind() == Listing::Series) {
        for (const auto& one : m_series.GetState())
            rows << QStringList{one->VchName(), one->Name1(), QString(), QString::number(one->Code())};
    }
    DislayList(rows);
}

void frmMasterStdNarrationList::DislayList(const QList<QStringList>& rows)
{
    try {
        VSFlexGrid& grid = *Grid();
        // Going down to the heading row first drops the old cells, so no text of the former list
        // remains.
        grid.setRows(1);
        grid.setRows(1 + int(rows.size()));
        // Cell by cell: a typed "|" is text, never a column break.
        for (int row = 0; row < rows.size(); ++row)
            for (int col = 0; col < rows[row].size() && col < grid.Cols(); ++col)
                grid.setTextMatrix(row + 1, col, rows[row][col]);
        // Counts entries without the heading; ReadyToPrint relies on it.
        m_listed = int(rows.size());
        // The same row number as before; the last row when the list got shorter.
        const int current = m_listed > 0 ? std::clamp(m_rememberedRow, 1, grid.Rows() - 1) : 0;
        // With row 9 remembered and 7 entries left, the grid has 8 rows and row 7 becomes current.
        // An empty list gives 0 without calling std::clamp, whose upper bound would then lie below
        // its lower one.
        grid.setRow(current);
        if (current > 0)
            grid.ShowCell(current, 0);
        UpdateMoreRows();
    } catch (...) {
        modGloble::ReportError(objectName(), QStringLiteral("DislayList"));
    }
}

// Row 0 can stand for "none" because it is the heading. A blank or non-numeric code reads as 0 and
// is rejected too.
int frmMasterStdNarrationList::CurrentEntryRow() const
{
    const VSFlexGrid& grid = *Grid();
    const int row = grid.Row();
    if (row < 1 || row >= grid.Rows() || grid.TextMatrix(row, CodeColumn).toLongLong() == 0)
        return 0;
    return row;
}

// Returns true when something was saved or deleted. The properties come by value, so adding
// SubForm leaves the caller's map alone.
bool frmMasterStdNarrationList::OpenEntryWindow(QVariantMap properties)
{
    const bool narrations = Kind() == Listing::Narrations;
    // Only a save or a delete there leaves a name.
    modGloble::setSavedMasterName(QString());
    properties.insert(QStringLiteral("SubForm"), true);
    clsWindowOpener::Open(QString::fromLatin1(narrations ? kNarrationWindow : kSeriesWindow), properties, this,
                          narrations ? QStringLiteral("Std. Narration") : QStringLiteral("Series Master"));
    // An empty name means the window was left without a change, and the grid is spared a new
    // reading.
    if (modGloble::SavedMasterName().isEmpty())
        return false;
    ReloadList();
    modGloble::setSavedMasterName(QString());
    return true;
}

void frmMasterStdNarrationList::OpenEntry()
{
    const int row = CurrentEntryRow();
    if (row == 0 || Kind() == Listing::Nothing)
        return;
    const VSFlexGrid& grid = *Grid();
    const qlonglong code = grid.TextMatrix(row, CodeColumn).toLongLong();
    // Stored before the window opens, because the list is reloaded inside OpenEntryWindow.
    m_rememberedRow = row;
    // The narration window needs only the code; the series window also takes the name, from column
    // 1.
    if (Kind() == Listing::Narrations)
        OpenEntryWindow({{QStringLiteral("NarrationCode"), code}});
    else
        OpenEntryWindow({{QStringLiteral("Code"), code}, {QStringLiteral("Name1"), grid.TextMatrix(row, 1)}});
}

void frmMasterStdNarrationList::NewEntry()
{
    if (Kind() == Listing::Nothing)
        return;
    // May be 0 on an empty list; DislayList raises it to 1 once there is an entry.
    m_rememberedRow = Grid()->Row();
    OpenEntryWindow({});
}

// Checks the row, then asks the question, then the password; a stop at any of these leaves the
// entry untouched.
void frmMasterStdNarrationList::DeleteEntry()
{
    const int row = CurrentEntryRow();
    if (row == 0 || Kind() == Listing::Nothing || Grid()->TextMatrix(row, 0).isEmpty())
        return;
    // The message returns 0 for Yes; any other answer ends here.
    if (modGloble::ShowMessage(QStringLiteral("Do You Want Delete Master ???"), clsInformation::IconQuestion,
                               clsInformation::StyleYesNo)
        != 0)
        return;
    m_rememberedRow = row;
    if (!frmUserPassword::ConfirmDelete(this))
        return;
    const long code = long(Grid()->TextMatrix(row, CodeColumn).toLongLong());
    bool deleted = false;
    if (Kind() == Listing::Narrations) {
        // Setting the code is enough to tell the record object which entry to delete.
        m_narration.setCode(code);
        deleted = m_narration.Delete();
    } else {
        m_series.setCode(code);
        deleted = m_series.Delete();
    }
    // After a failed delete the grid stays as it is.
    if (deleted)
        ReloadList();
}

bool frmMasterStdNarrationList::ListKey(QKeyEvent* event)
{
    // Qt sets KeypadModifier for the keypad's Enter; without masking it, that key would fail the
    // NoModifier test.
    const Qt::KeyboardModifiers shift = event->modifiers() & ~Qt::KeypadModifier;
    if ((event->key() == Qt::Key_F3 && shift == Qt::NoModifier) ||
        (event->key() == Qt::Key_C && shift == Qt::AltModifier)) {
        NewEntry();
        return true;
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && shift == Qt::NoModifier) {
        OpenEntry();
        return true;
    }
    if (event->key() == Qt::Key_D && shift == Qt::AltModifier) {
        DeleteEntry();
        return true;
    }
    // Tells the caller that the key was not used here.
    return false;
}

bool frmMasterStdNarrationList::ReadyToPrint(bool preview)
{
    if (m_listed == 0) {
        modGloble::ShowMessage(preview ? QStringLiteral("No Data For Printing") : QStringLiteral("No Master Found"),
                               clsInformation::IconStop, clsInformation::StyleOk);
        return false;
    }
    // A preview goes ahead without a question; printing needs a Yes, which is 0.
    return preview || modGloble::ShowMessage(QStringLiteral("Print Master List ?"), clsInformation::IconQuestion,
                                             clsInformation::StyleYesNo)
                          == 0;
}

void frmMasterStdNarrationList::WritePrintFile(const PrintOptions& options)
{
    Q_UNUSED(options);
    const VSFlexGrid& grid = *Grid();
    QList<QStringList> rows;
    // Starts below the heading row, as the column titles are passed to WritePlain separately.
    for (int row = 1; row < grid.Rows(); ++row) {
        QStringList lines{clsPrintFile::Fit(grid.TextMatrix(row, 0), TypeWidth)
                          + clsPrintFile::Fit(grid.TextMatrix(row, 1), TextWidth)};
        // A second narration line stands under the first.
        if (!grid.TextMatrix(row, 2).isEmpty())
            lines << QString(TypeWidth, QLatin1Char(' ')) + clsPrintFile::Fit(grid.TextMatrix(row, 2), TextWidth);
        // An entry is added as a group of one or two lines. Series have an empty column 2 and so
        // take one line.
        rows << lines;
    }
    clsListPrint::WritePlain(PrintFileName(), QStringLiteral("STANDRAD NARRATION LIST"),
                             clsPrintFile::Fit(QStringLiteral("Vouhcer Type"), TypeWidth)
                                 + clsPrintFile::Fit(QStringLiteral("Narration"), TextWidth),
                             rows);
}
