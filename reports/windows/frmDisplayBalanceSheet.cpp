/*
 * Shows a balance sheet or a profit and loss account as two text columns in the grid, with a total
 * under each side. SetUpReport fixes the columns, the date and the title, and LoadReport then
 * picks the drawing method by the sheet type. The loader m_data supplies the figures and m_sheet
 * writes them into the window's grid, together with hidden keys and codes. OpenLine reads those
 * hidden cells to decide which window to open, and loads the sheet again afterwards. Printing
 * takes its rows and totals from what is on the screen, so it follows the last load.
 */
#include "frmDisplayBalanceSheet.h"

#include "IMainWindow.h"
#include "IPrintRows.h"
#include "clsBalanceSheetPrint.h"
#include "clsCompany.h"
#include "clsCompanyDefaults.h"
#include "clsConfigFeatureInventory.h"
#include "modVoucherType.h"
#include "clsInformation.h"
#include "clsUserMaster.h"
#include "clsWindowOpener.h"
#include "frmDate.h"
#include "modCommon.h"
#include "modReportText.h"
#include "ui/VSFlexGrid.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLocale>

namespace {

// A twip is 1/1440 inch, so 5250 gives each side about 3.6 inches.
constexpr int kSideWidth = 5250; // twips
const QString kLayoutKey = QStringLiteral("BalSheet");

// A total of nothing still shows its 0.00.
QString Amount(double value)
{
    // Negative zero also compares equal to 0, so it is replaced by plain 0.0 and can't bring a
    // minus sign into the total.
    return modReportText::Amount(value == 0 ? 0.0 : value, true);
}

} // namespace

// Both names must stay in upper case: setSheetType upper-cases what it is given, and the
// comparison with these is exact.
const QString frmDisplayBalanceSheet::BalanceSheet = QStringLiteral("BALANCE_SHEET");
const QString frmDisplayBalanceSheet::ProfitLoss = QStringLiteral("PROFIT_LOSS");

// The base class is built first, so its grid already exists when m_sheet takes a reference to it.
frmDisplayBalanceSheet::frmDisplayBalanceSheet(QWidget* parent)
    : frmReportWindow(parent, "frmDisplayBalanceSheet"), m_sheet(*Grid())
{
    SetTitle(QStringLiteral("Balance Sheet"));
    SetHeadingLine(QStringLiteral("At The End Of : "));
    QFont font(QStringLiteral("Courier New"));
    // Where Courier New is not installed, the hint makes Qt look for another fixed-width font.
    font.setStyleHint(QFont::Monospace);
    font.setPointSize(8);
    Grid()->setFont(font);
    connect(Grid(), &VSFlexGrid::DblClick, this, [this] {
        // Errors are caught here because an exception must not pass through Qt's event handling.
        try {
            OpenLine();
        } catch (...) {
            modGloble::ReportError(objectName(), QStringLiteral("vsfDisplay_KeyDown"));
        }
    });
    // The callback writes m_data's current pair into the grid. ShowProfitLoss relies on it, as it
    // gets no lines back from the loader.
    m_data.setEvents({nullptr, nullptr, [this] { m_sheet.WritePair(m_data); }});
}

QString frmDisplayBalanceSheet::LoadProcedureName() const
{
    return IsProfitLoss() ? QStringLiteral("ShowProfitLoss") : QStringLiteral("ShowBalanceSheet_Two");
}

QString frmDisplayBalanceSheet::PrintFileName() const
{
    return clsBalanceSheetPrint::FileName;
}

bool frmDisplayBalanceSheet::SetUpReport()
{
    // Columns 0 and 1 hold the visible text. For a cell in column c, OpenLine finds its key in c +
    // 2 and its account code in c + 4, so the order of the four zero-width columns matters.
    SetColumns({{QStringLiteral("L I A B I L I T I E S"), kSideWidth},
                {QStringLiteral("A S S E T S"), kSideWidth},
                {QString(), 0, -1, true},
                {QString(), 0, -1, true},
                {QString(), 0, -1, true},
                {QString(), 0, -1, true}});
    m_sheet.SetUp();
    RestoreWidths(kLayoutKey, true);
    // Label 2 goes under column 0 and label 3 under column 1.
    for (int label : {2, 3}) {
        PlaceUnderColumn(label, label - 2, 0);
        Label(label)->show();
    }
    // A date not given is the report day, the last voucher's (the year's last day in a year
    // without one).
    if (IsNoDate(m_balanceDate))
        m_balanceDate = CompanyObject().ReportDay();
    if (IsBalanceSheet()) {
        SetTitle(QStringLiteral("Balance Sheet"));
    } else if (IsProfitLoss()) {
        SetTitle(QStringLiteral("Profit & Loss A/c"));
    } else {
        return false;
    }
    // A false result, here or for an unknown sheet type, means the report could not be set up.
    return m_balanceDate.isValid();
}

void frmDisplayBalanceSheet::LoadReport()
{
    if (IsBalanceSheet())
        ShowBalanceSheet_Two();
    else if (IsProfitLoss())
        ShowProfitLoss();
}

void frmDisplayBalanceSheet::ShowTotals(double left, double right)
{
    Label(2)->setText(Amount(left));
    Label(3)->setText(Amount(right));
    // The labels are placed again once both texts are set.
    PlaceLabels();
}

void frmDisplayBalanceSheet::ShowStockSource()
{
    // The stock figures come from one of two places; the user sees which.
    QString text = QStringLiteral("Stock : as entered on the stock-in-hand accounts");
    // The loader is asked which source it used, so this method runs after a load.
    if (!m_data.StockFromAccounts()) {
        const auto inventory = CompanyObject().ConfigInventory();
        text = QStringLiteral("Stock : valued from the items");
        // A separate method for each item takes precedence over the company's single method. If
        // that one has no name, the text stays without brackets.
        if (inventory && inventory->SepStkValMethod())
            text += QStringLiteral(" (each item's own method)");
        else if (inventory && !modGloble::GetValuationMethodName(inventory->StockValMethod()).isEmpty())
            text += QStringLiteral(" (") + modGloble::GetValuationMethodName(inventory->StockValMethod()) +
                    QLatin1Char(')');
    }
    // The right-hand line above the grid.
    Label(4)->setText(text);
    Label(4)->show();
}

// The grid and totals are cleared before loading, so a failed load leaves 0.00 on both sides and
// not the figures of the previous date.
void frmDisplayBalanceSheet::ShowBalanceSheet_Two()
{
    m_sheet.Clear(false);
    ShowTotals(0, 0);
    // The English locale keeps the month name the same on every computer, for example 31-Mar-2024.
    SetHeadingLine(QStringLiteral("At The End Of : ") +
                   QLocale(QLocale::English).toString(m_balanceDate, QStringLiteral("dd-MMM-yyyy")));
    const auto lines = m_data.DisplayBalanceSheet_Two(CompanyObject().FinYearFrom(), m_balanceDate);
    if (!lines)
        return; // the loader has reported why
    // The opening difference is read after the load and handed to the grid with the lines.
    const clsBalanceSheetGrid::Totals totals = m_sheet.ShowBalanceSheet(*lines, m_data.OpeningDifference());
    ShowTotals(totals.left, totals.right);
    ShowStockSource();
}

void frmDisplayBalanceSheet::ShowProfitLoss()
{
    m_sheet.Clear(true);
    ShowTotals(0, 0);
    SetHeadingLine(QStringLiteral("At The End Of : ") +
                   QLocale(QLocale::English).toString(m_balanceDate, QStringLiteral("dd-MMM-yyyy")));
    // The grid must be started before the loader runs, because rows are written during the load.
    // The totals are then asked of m_sheet, not of the loader.
    m_sheet.StartProfitLoss();
    m_data.DisplayProfit_Loss(CompanyObject().FinYearFrom(), m_balanceDate);
    const clsBalanceSheetGrid::Totals totals = m_sheet.ProfitLossTotals();
    ShowTotals(totals.left, totals.right);
    ShowStockSource();
}

bool frmDisplayBalanceSheet::ListKey(QKeyEvent* event)
{
    // Enter on the numeric pad carries the keypad modifier. Without removing it, that key would be
    // taken for a shifted one and ignored.
    const Qt::KeyboardModifiers shift = event->modifiers() & ~Qt::KeypadModifier;
    if (shift != Qt::NoModifier)
        return false;
    try {
        switch (event->key()) {
        case Qt::Key_F2:
            ChangeDate();
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            OpenLine();
            return true;
        default:
            return false;
        }
    } catch (...) {
        modGloble::ReportError(objectName(), QStringLiteral("vsfDisplay_KeyDown"));
    }
    // A key whose action failed still counts as handled, since the error has been reported.
    return true;
}

void frmDisplayBalanceSheet::ChangeDate()
{
    frmDate dialog(this);
    dialog.setFormType(frmDate::SingleDate);
    // A cancelled dialog or an invalid date leaves the sheet as it is.
    dialog.setStartingDate(m_balanceDate);
    // The same date again reads the books again: what other computers saved meanwhile.
    if (dialog.Show() != 0 || !dialog.StartingDate().isValid())
        return;
    m_balanceDate = dialog.StartingDate();
    Reload();
}

void frmDisplayBalanceSheet::OpenLine()
{
    VSFlexGrid* grid = Grid();
    const int r = grid->Row();
    const int c = grid->Col();
    // Row 0 holds the headings, and only the two text columns can be opened.
    if (r < 1 || c < 0 || c > 1)
        return;
    // For example, a line in column 1 has its key in column 3 and its code in column 5.
    const QString key = grid->TextMatrix(r, c + 2);
    if (key.isEmpty())
        return; // a rule, a total, a result line or an empty row
    // The two special keys are tested first, because any other key is passed on as an account
    // name.
    if (key == clsBalanceSheetGrid::OpeningKey) {
        OpenAccountList();
        // The opening difference may have changed if accounts were altered in the list.
        Reload();
        return;
    }
    if (key == clsBalanceSheetGrid::ProfitLossKey) {
        clsWindowOpener::PropertyList properties{{QStringLiteral("FormType"), ProfitLoss},
                                                 {QStringLiteral("BalanceDate"), m_balanceDate}};
        // This opens a second window of this same class, with the other sheet type and the same
        // date.
        clsWindowOpener::Open(QStringLiteral("frmDisplayBalanceSheet"), properties, this,
                              QStringLiteral("Profit & Loss A/c"));
        Reload();
        return;
    }
    setRememberedRow(r);
    clsWindowOpener::PropertyList properties{{QStringLiteral("FormType"), 8},
                                             {QStringLiteral("AccountCode"), grid->TextMatrix(r, c + 4).toInt()},
                                             {QStringLiteral("AccountName"), key},
                                             {QStringLiteral("EndingDate"), m_balanceDate}};
    clsWindowOpener::Open(QStringLiteral("frmDisplayAccountSummary"), properties, this,
                          QStringLiteral("Group Summary"));
    Reload();
}

void frmDisplayBalanceSheet::OpenAccountList()
{
    // The list alters accounts: only a user who may reach it through the Administration menu
    // opens it from here.
    const bool loggedIn = !CompanyObject().UserMaster().Name1().isEmpty();
    const IMainWindow* main = IMainWindow::Current();
    if (!loggedIn || (main && !main->MenuVisible(QStringLiteral("mnuAdminMasterAccount"), 3))) {
        modGloble::ShowMessage(QStringLiteral("You are not allowed to alter the accounts."),
                               clsInformation::IconStop, clsInformation::StyleOk);
        return;
    }
    clsWindowOpener::PropertyList properties{{QStringLiteral("FormType"), 2}};
    clsWindowOpener::Open(QStringLiteral("frmMasterList"), properties, this, QStringLiteral("Account - List"));
}

bool frmDisplayBalanceSheet::HasLines() const
{
    const VSFlexGrid* grid = Grid();
    // Starts below the headings, which would otherwise make an empty sheet look filled. Text on
    // either side is enough.
    for (int r = 1; r < grid->Rows(); ++r)
        if (!grid->TextMatrix(r, 0).isEmpty() || !grid->TextMatrix(r, 1).isEmpty())
            return true;
    return false;
}

bool frmDisplayBalanceSheet::ReadyToPrint(bool preview)
{
    if (!HasLines()) {
        modGloble::ShowMessage(preview ? QStringLiteral("No Data For Printing") : QStringLiteral("No Data Found for Print"),
                               clsInformation::IconStop, clsInformation::StyleOk);
        return false;
    }
    // A preview needs no confirmation; printing goes on only when the question returns 0.
    if (preview)
        return true;
    return modGloble::ShowMessage(QStringLiteral("Print Balance Sheet ???"), clsInformation::IconQuestion,
                                  clsInformation::StyleYesNo) == 0;
}

void frmDisplayBalanceSheet::PresetPrintOptions(QVariantMap& answers)
{
    // Page numbers are off at the first print; the user's answers carry over afterwards.
    if (!m_printed)
        answers[QStringLiteral("PrintPageNumber")] = false;
    // The flag belongs to the window, so a newly opened one starts without page numbers again. The
    // title is preset at every call.
    m_printed = true;
    if (IsBalanceSheet())
        answers[QStringLiteral("ReportTitle")] = QStringLiteral("BALANCE SHEET");
    else if (IsProfitLoss())
        answers[QStringLiteral("ReportTitle")] = QStringLiteral("PROFIT & LOSS A/C");
}

void frmDisplayBalanceSheet::WritePrintFile(const PrintOptions& options)
{
    const VSFlexGrid* grid = Grid();
    clsPrintRowTable rows;
    rows.reserve(grid->Rows());
    // Row 0 is included, so the headings are passed as the first row. The hidden keys and codes
    // are left out.
    for (int r = 0; r < grid->Rows(); ++r)
        rows.AddRow({grid->TextMatrix(r, 0), grid->TextMatrix(r, 1)});
    clsBalanceSheetPrint::PrintSheet(rows, options, IsBalanceSheet(), CompanyObject().FinYearFrom(), m_balanceDate,
                                     Label(2)->text(), Label(3)->text());
}
