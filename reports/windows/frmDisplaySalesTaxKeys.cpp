// The sales-tax reports window: the grid's keys, the drill-down, the break-downs of a tax
// summary's type and the prints.
#include "frmDisplaySalesTax.h"

#include "clsCompany.h"
#include "clsDataManager.h"
#include "clsError.h"
#include "clsGridPrintRows.h"
#include "clsInformation.h"
#include "clsSalesTaxPrint.h"
#include "clsWindowOpener.h"
#include "modCommon.h"
#include "modReportText.h"
#include "ui/VSFlexGrid.h"

#include <QKeyEvent>
#include <QLabel>
#include <cmath>

namespace {

// Compared for equality with the whole shift value in DrillDown, so Alt held together with another
// modifier does not count as Alt+Enter.
constexpr int kSalesTaxAlt = 4;

} // namespace

// Turns the keys of the main grid into commands; a double click arrives here as Enter without
// modifiers. F2 is answered in the form lists alone, F6 and F7 in the tax summary alone, and other
// keys pass with keyCode unchanged. Errors are caught here because an exception must not escape
// through a Qt signal.
void frmDisplaySalesTax::vsfDisplay_KeyDown(int& keyCode, int shift)
{
    try {
        const Family family = FamilyOf();
        if (keyCode == Qt::Key_Return || keyCode == Qt::Key_Enter) {
            keyCode = 0;
            DrillDown(shift);
        } else if (keyCode == Qt::Key_F2 && shift == 0 && family == Family::Forms) {
            keyCode = 0;
            ChangePeriod();
        } else if ((keyCode == Qt::Key_F6 || keyCode == Qt::Key_F7) && family == Family::Summary) {
            // Which of the two keys was pressed must be read before the next line clears the code.
            const bool rates = keyCode == Qt::Key_F7;
            keyCode = 0;
            ShowDetail(rates);
        }
    } catch (...) {
        DataManager().Error().ErrorHandler(objectName(), QStringLiteral("vsfDisplay_KeyDown"));
    }
}

bool frmDisplaySalesTax::ListKey(QKeyEvent* event)
{
    // Qt marks keys from the numeric pad with a modifier of their own; it is masked out so that it
    // does not spoil the comparison with no modifier.
    const Qt::KeyboardModifiers shift = event->modifiers() & ~Qt::KeypadModifier;
    // Esc hides the break-down first; the next Esc closes the window.
    if (event->key() == Qt::Key_Escape && shift == Qt::NoModifier && m_detail->isVisible()) {
        HideDetail();
        return true;
    }
    return false;
}

// ---- drill-down ------------------------------------------------------------------------------

void frmDisplaySalesTax::DrillDown(int shift)
{
    VSFlexGrid* grid = Grid();
    const int row = grid->Row();
    // A row without a model line, such as the heading, has nothing to open, and the blank name
    // filters out the rules around the monthly totals.
    const clsReportRow* line = ReportRow(row);
    if (!line || grid->TextMatrix(row, 0).trimmed().isEmpty())
        return;
    const Family family = FamilyOf();
    // Stored before another window opens, because the reload that follows rebuilds the rows.
    setRememberedRow(row);
    if (family == Family::Forms) {
        if (line->VchCode() == 0)
            return;
        clsWindowOpener::PropertyList properties{{QStringLiteral("FormType"), line->VchType()},
                                                 {QStringLiteral("InvoiceCode"), line->VchCode()}};
        OpenEntryWindow(QStringLiteral("frmTransInvAdd"), properties);
        Reload();
        return;
    }
    const int col = grid->Col();
    // The name column and the monthly total in column 13 belong to no single month or amount, so
    // Enter does nothing there.
    if (col <= 0 || col >= 13)
        return;
    const bool purchase = Purchases();
    // Starts with the sales (4) or purchase (5) register; the branches below switch to the
    // matching return register, 6 or 7.
    int registerType = purchase ? 5 : 4;
    QDate from = StartingDate();
    QDate to = EndingDate();
    if (family == Family::Monthly) {
        if (shift == kSalesTaxAlt)
            registerType = purchase ? 7 : 6;
        // The month of the column in the financial year: April to December of its first
        // year, January to March of its second.
        const clsCompany& company = CompanyObject();
        // For a financial year from April 2023 to March 2024, column 2 gives May 2023 and column
        // 11 February 2024. One month on and one day back finds the last day, here 29 February,
        // without a table of month lengths.
        const int year = col <= 9 ? company.FinYearFrom().year() : company.FinYearTo().year();
        from = QDate(year, col <= 9 ? col + 3 : col - 9, 1);
        to = from.addMonths(1).addDays(-1);
    } else if (col == 3 || col == 4) {
        // In the tax summary the column decides, not Alt: the two return columns open the return
        // register, while the main and net columns open the main one.
        registerType = purchase ? 7 : 6;
    }
    const QString shown = grid->TextMatrix(row, 0);
    // The total line is no type of its own, so its text is exchanged for the entry that stands for
    // all types. The texts must match those written by FillMonthlyRows.
    const bool totalLine = shown == QLatin1String("Total Purchase") || shown == QLatin1String("Total Sale");
    OpenRegister(registerType, from, to, totalLine ? QStringLiteral("-ALL-") : shown);
    Reload();
}

void frmDisplaySalesTax::OpenRegister(int registerType, const QDate& from, const QDate& to, const QString& typeName)
{
    clsWindowOpener::PropertyList properties{{QStringLiteral("FormType"), registerType},
                                             {QStringLiteral("StartingDate"), from},
                                             {QStringLiteral("EndingDate"), to},
                                             {QStringLiteral("AccountName"), QStringLiteral("-ALL-")},
                                             {QStringLiteral("TransType"), typeName}};
    clsWindowOpener::Open(QStringLiteral("frmDisplayAccountBooks"), properties, this);
}

void frmDisplaySalesTax::ChangePeriod()
{
    // A period that was not changed leaves the list as it is, without a new load.
    if (AskNewPeriod(true))
        Reload();
}

// ---- break-downs of a tax summary's type -----------------------------------------------------------

void frmDisplaySalesTax::ShowDetail(bool rates)
{
    VSFlexGrid* grid = Grid();
    const int row = grid->Row();
    const int col = grid->Col();
    const bool main = col == 1 || col == 2;
    const QString options = Purchases() ? (main ? QStringLiteral("PURCH") : QStringLiteral("PURCH_RET"))
                                        : (main ? QStringLiteral("SALES") : QStringLiteral("SALES_RET"));
    bool ok = false;
    // The code comes from the hidden last column, not from the type's name, since two types may
    // share a name. A cell that holds no number gives code 0.
    const double code = grid->TextMatrix(row, 7).trimmed().toDouble(&ok);
    const qint32 typeCode = ok ? qint32(std::lround(code)) : 0;
    const auto rows = rates ? m_taxData.LoadTaxPercentDetail(StartingDate(), EndingDate(), typeCode, options)
                            : m_taxData.LoadTaxTypeDetail(StartingDate(), EndingDate(), typeCode, options);
    // A break-down that could not be read has been reported; nothing half-read is shown.
    if (!rows)
        return;
    VSFlexGrid* detail = m_detail;
    // Cutting the grid to its heading row drops the lines of the break-down shown before; the same
    // grid serves both kinds.
    detail->setRows(1);
    detail->setCols(rates ? 3 : 2);
    const QStringList heads = rates ? QStringList{"Tax %", "Sales/Purchase", "Tax Amount"}
                                    : QStringList{"Tax Type", "Sales/Purchase"};
    // The two widths in use add up to 3640 and all three to 6140, which leaves 360 of the 4000 or
    // 6500 set for the whole grid below.
    const int widths[] = {1140, 2500, 2500};
    for (int c = 0; c < detail->Cols(); ++c) {
        detail->setTextMatrix(0, c, heads[c]);
        detail->setColWidth(c, widths[c]);
        detail->setColAlignment(c, flexAlignRightCenter);
    }
    for (const clsDisplaySalesTax::DetailRow& r : *rows) {
        // The bars in the text handed to AddItem separate the cells. A rate line is headed by its
        // rate with two decimals, 12.5 as 12.50, while the total line is headed by its label.
        const QString amount = modReportText::Amount(r.amount, true);
        if (!rates)
            detail->AddItem(r.label + QLatin1Char('|') + amount);
        else if (r.kind == clsDisplaySalesTax::DetailRow::Total)
            detail->AddItem(r.label + QLatin1Char('|') + amount + QLatin1Char('|') + modReportText::Amount(r.tax, true));
        else
            detail->AddItem(QString::number(r.rate, 'f', 2) + QLatin1Char('|') + amount + QLatin1Char('|') +
                            modReportText::Amount(r.tax, true));
    }
    // Under the current row, as wide as its columns; the rate break-down as high as its rows.
    const int width = (rates ? 6500 : 4000) / VSFlexGrid::TwipsPerPixel;
    int height = detail->height();
    if (rates || height < 40)
        height = detail->rowHeight(0) * detail->Rows() + 50 / VSFlexGrid::TwipsPerPixel + 2 * detail->frameWidth();
    // Row positions are relative to the grid's viewport, but the break-down is a child of the
    // window, so the lower edge of the row is mapped to window coordinates first.
    const QPoint under = grid->viewport()->mapTo(this, QPoint(0, grid->rowViewportPosition(row) + grid->rowHeight(row)));
    detail->setGeometry(grid->x(), under.y(), width, height);
    // Shown before it takes the focus, as a hidden widget cannot hold it, and raised so that it
    // lies above the main grid. From then on losing the focus closes it.
    detail->show();
    detail->raise();
    detail->setFocus();
    // With no lines there is no row 1 to select.
    if (detail->Rows() > 1)
        detail->Select(1, 0);
}

void frmDisplaySalesTax::HideDetail()
{
    // Enter, Esc and the loss of focus all lead here, so a call may find the grid already hidden.
    // Returning then keeps the focus from being pulled back to the main grid a second time.
    if (!m_detail->isVisible())
        return;
    m_detail->hide();
    Grid()->setFocus();
}

// ---- printing --------------------------------------------------------------------------------

bool frmDisplaySalesTax::ReadyToPrint(bool preview)
{
    // A key of no known family is left to the base class to answer.
    if (!CanPrint())
        return frmReportWindow::ReadyToPrint(preview);
    // A report without a line has nothing to print.
    if (Rows().Count() == 0 || Grid()->Rows() <= Grid()->FixedRows()) {
        modGloble::ShowMessage(preview ? QStringLiteral("No Data For Printing") : QStringLiteral("No Data Found for Print"),
                               clsInformation::IconStop, clsInformation::StyleOk);
        return false;
    }
    return true;
}

QString frmDisplaySalesTax::PrintFileName() const
{
    return clsSalesTaxPrint::FileName;
}

void frmDisplaySalesTax::WritePrintFile(const PrintOptions& options)
{
    VSFlexGrid* grid = Grid();
    const clsGridPrintRows cells(*grid);
    clsSalesTaxPrint::Sheet sheet;
    sheet.cells = &cells;
    sheet.lines.reserve(size_t(grid->Rows()));
    sheet.bold.reserve(size_t(grid->Rows()));
    // Heading rows are included, so that lines and bold have one entry per grid row and share the
    // row number with the cells.
    for (int r = 0; r < grid->Rows(); ++r) {
        sheet.lines.push_back(ReportRow(r));
        bool ok = false;
        const int index = grid->RowData(r).toInt(&ok);
        // The flag is found through the row's model index, so it stays with its bill after a sort.
        // Heading rows, rows without an index and the reports that fill no flags come out as not
        // bold.
        sheet.bold.push_back(r >= grid->FixedRows() && ok && index >= 0 && index < int(m_cashLines.size()) &&
                             m_cashLines[size_t(index)]);
    }
    sheet.itemName = m_itemName;
    sheet.formName = m_formName;
    sheet.from = StartingDate();
    sheet.to = EndingDate();
    // The sheet points to the local cells object, so both have to live until printing is done. The
    // sheet is filled completely before it is handed over.
    clsSalesTaxPrint print(sheet, options);
    switch (FamilyOf()) {
    case Family::Monthly:
        print.PrintMonthlySummary();
        break;
    case Family::Summary:
        print.PrintTaxSummary();
        break;
    case Family::Forms: {
        // FORM_REC_ALL_ONE leaves ALL_ONE. The last branch can take what remains as ALL_ALL,
        // because FamilyOf lets only the eight listed keys through to this case.
        const QString scope = m_reportKey.mid(9);
        if (scope == QLatin1String("ONE_ONE"))
            print.PrintFormOneOne();
        else if (scope == QLatin1String("ONE_ALL"))
            print.PrintFormOneAll();
        else if (scope == QLatin1String("ALL_ONE"))
            print.PrintFormAllOne();
        else
            print.PrintFormAllAll();
        break;
    }
    case Family::None:
        break;
    }
}
