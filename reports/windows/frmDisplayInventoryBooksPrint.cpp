// The inventory books window: its print options, the print file of every book with a layout
// and the hand-over to the preview or the printer.
#include "frmDisplayInventoryBooks.h"

#include "clsCompany.h"
#include "clsConfigFeatureInventory.h"
#include "clsConfigInvLabel.h"
#include "clsDataManager.h"
#include "clsGridPrintRows.h"
#include "clsInformation.h"
#include "clsInvBooksPrint.h"
#include "clsReportPrintFile.h"
#include "clsWindowOpener.h"
#include "frmPrintOptions.h"
#include "modCommon.h"
#include "modRecordEvents.h"
#include "ui/VSFlexGrid.h"

#include <QLabel>

namespace {

// The print title of a book type; empty for one the options leave as they were.
QString IvpTitle(int formType)
{
    // Type 13 and numbers outside the list reach the default. ShowPrintOptions then sets no title,
    // so the options window keeps the one it already holds.
    switch (formType) {
    case 1: return QStringLiteral("D A Y  B O O K");
    case 2: return QStringLiteral("STOCK LEDGER");
    case 3: return QStringLiteral("MATERIAL CENTER LEDGER");
    case 4: return QStringLiteral("MATERIAL CENTER REGISTER");
    case 5: return QStringLiteral("SALES REGISTER");
    case 6: return QStringLiteral("PURCHASE REGISTER");
    case 7: return QStringLiteral("SALES RETURN REGISTER");
    case 8: return QStringLiteral("PURCHASE RETURN REGISTER");
    case 9: return QStringLiteral("APPROVAL ISSUE REGISTER");
    case 10: return QStringLiteral("APPROVAL RECEIPT REGISTER");
    case 11: return QStringLiteral("STOCK TRANSFER REGISTER");
    case 12: return QStringLiteral("PRODUCTION REGISTER");
    case 14: return QStringLiteral("STOCK JOURNAL REGISTER");
    case 15: return QStringLiteral("SALES ORDER REGISTER");
    case 16: return QStringLiteral("PURCHASE ORDER REGISTER");
    default: return QString();
    }
}

} // namespace

// Asks for the options, checks that the book can be printed, gathers the grid and company values
// into a source and writes the print file. True means the file was written. Escape, a book without
// a layout, a page length that does not fit and an error while printing all give false, and
// PrintBook stops there.
bool frmDisplayInventoryBooks::ShowPrintOptions()
{
    // Cleared before the dialog runs, since an "ESC" left by an earlier dialog would be read below
    // as a cancel of this one.
    modGloble::setDialogReturn(QString());
    if (!m_printOptions) {
        // Made once for the window: later prints propose the user's last answers.
        m_printOptions = new frmPrintOptions(this);
        m_printOptions->setPrintCompanyName(true);
        m_printOptions->setPrintPageNumber(true);
        m_printOptions->setPrintDateRange(true);
        m_printOptions->setPageNumberingFrom(1);
    }
    frmPrintOptions& options = *m_printOptions;
    const int type = FormType();
    if (const QString title = IvpTitle(type); !title.isEmpty())
        options.setReportTitle(title);
    // Types other than 2, 3 and 4 set no subtitle here and go on with what the options window
    // holds. For type 4 m_itemName carries the material center's name.
    if (type == 2 || type == 3)
        options.setSubTitle(QStringLiteral("Item Name :") + m_itemName);
    else if (type == 4)
        options.setSubTitle(QStringLiteral("Material Center :") + m_itemName);
    if (type == 2) {
        options.setOptionCaption1(QStringLiteral("Print With Balance ?"));
        options.setOptionCaption2(QStringLiteral("Print With Short Narration ?"));
        options.setOptionCaption3(QStringLiteral("Print With Long Narration ?"));
        options.setOptionCaption4(QStringLiteral("Page Break On Balance     ?"));
        options.setOptionValue2(true);
        options.setOptionValue3(true);
        options.setOptionValue4(true);
        options.setOptionCombo1(QStringLiteral("Method of Balancing            :"));
        // The user's last method stays chosen in the list filled again.
        const QString chosen = options.OptionCVal1();
        // The order counts: the choice is read before the list is reset and set again once the
        // three entries are back. An empty choice is not set.
        options.ResetCombo();
        options.AddOptionCombo1(QStringLiteral("Yearly"), QStringLiteral("3"));
        options.AddOptionCombo1(QStringLiteral("Monthly"), QStringLiteral("2"));
        options.AddOptionCombo1(QStringLiteral("Daily"), QStringLiteral("1"));
        if (!chosen.isEmpty())
            options.setOptionCVal1(chosen);
    }
    options.setWindowModality(Qt::ApplicationModal);
    options.exec();
    // Hidden, not destroyed: the answers are still read from the window below, and m_printOptions
    // serves the next print.
    options.hide();
    if (modGloble::DialogReturn() == QLatin1String("ESC"))
        return false;

    // Has no starting value. Each layout listed sets it and the default leaves the method, so
    // Print further down gets a kind that was set.
    clsInvBooksPrint::Kind kind;
    switch (LayoutOf()) {
    case Layout::DayBook: kind = clsInvBooksPrint::DayBook; break;
    case Layout::Register: kind = clsInvBooksPrint::Register; break;
    case Layout::Ledger: kind = clsInvBooksPrint::Ledger; break;
    case Layout::MCRegister: kind = clsInvBooksPrint::MCRegister; break;
    case Layout::StockTransfer: kind = clsInvBooksPrint::StockTransfer; break;
    default:
        modGloble::ShowMessage(QStringLiteral("This book has no print layout: it cannot be printed."),
                               clsInformation::IconWarning, clsInformation::StyleOk);
        return false;
    }
    // Tested before the print object is made, so a page length that cannot hold the margins ends
    // in a message and no file is begun.
    if (!clsReportPrintFile::PageLengthFits(clsInvBooksPrint::PageMargin)) {
        modGloble::ShowMessage(clsReportPrintFile::PageLengthMessage(clsInvBooksPrint::PageMargin),
                               clsInformation::IconWarning, clsInformation::StyleOk);
        return false;
    }

    BookPrintOptions answers;
    answers.ReportTitle = options.ReportTitle();
    answers.SubTitle = options.SubTitle();
    answers.PrintCompanyName = options.PrintCompanyName();
    answers.PrintAddress = options.PrintAddress();
    answers.PrintPageNumber = options.PrintPageNumber();
    answers.PrintDateRange = options.PrintDateRange();
    answers.PageNumberingFrom = options.PageNumberingFrom();
    answers.OptionValue1 = options.OptionValue1();
    answers.OptionValue2 = options.OptionValue2();
    answers.OptionValue3 = options.OptionValue3();
    answers.OptionValue4 = options.OptionValue4();
    answers.OptionCVal1 = options.OptionCVal1();

    const VSFlexGrid& grid = *Grid();
    // The source keeps a pointer to this local object, so both must live until Print has returned.
    const clsGridPrintRows rows(grid);
    InvBooksPrintSource source;
    source.Rows = &rows;
    // Amounts come from the report row behind the grid row, not from the formatted cell text. A
    // grid row without a report row counts as 0.
    source.Amount = [this](int row, int col) {
        const clsReportRow* line = ReportRow(row);
        return line ? line->Amount(col) : 0.0;
    };
    // A closing total row is left out of the data rows: a grid of 12 rows whose last is a total
    // gives 11, one without a total stays at 12.
    source.DataRows = grid.Rows();
    if (const clsReportRow* last = ReportRow(grid.Rows() - 1); last && last->RowKind() == clsReportRow::Total)
        --source.DataRows;
    source.StartingDate = StartingDate();
    source.EndingDate = EndingDate();
    const clsCompany& company = CompanyObject();
    source.Decimals = m_qtyDecimals;
    if (const auto inventory = company.ConfigInventory())
        source.QtyFormat = inventory->QtyFormatString();
    source.OpeningBalance = m_openingBalance;
    // Row 0 holds the headings, so row 1 is the first that can carry a date. Without a report row
    // there, FirstRowDate is not set.
    if (const clsReportRow* first = ReportRow(1))
        source.FirstRowDate = first->VchDate();
    if (LayoutOf() == Layout::Ledger) {
        const auto labels = company.ConfigInvLabel();
        // Either label setting is enough. The label columns are 4 and 5, and each counts as shown
        // if the grid has it and it is not hidden.
        source.LabelsApplied = labels && (labels->Apply6() || labels->Apply7());
        for (int i = 0; i < 2; ++i)
            source.LabelShown[i] = grid.Cols() > 4 + i && !grid.ColHidden(4 + i);
    }
    source.WithinCentre = type == 3;
    source.MCenterName = m_mCenterName;
    source.PrintName = company.PrintName();
    // An exception ends here as a reported error and false, so the caller does not go on to show
    // or print a file that was not finished.
    try {
        clsInvBooksPrint(answers, source).Print(kind);
    } catch (...) {
        modGloble::ReportError(objectName(), QStringLiteral("ShowPrintOptions"));
        return false;
    }
    return true;
}

bool frmDisplayInventoryBooks::PrintBook(bool preview)
{
    // This call writes the file, and both branches below pass on nothing but its name, so it has
    // to come first. What Open and Run return is not looked at: true means the file was handed
    // over.
    if (!ShowPrintOptions())
        return false;
    if (preview) {
        QVariantMap properties{{QStringLiteral("WindowCaption"), Label(0)->text()},
                               {QStringLiteral("NoOfCopies"), 1},
                               {QStringLiteral("FileName"), clsInvBooksPrint::FileName}};
        clsWindowOpener::Open(QStringLiteral("frmPrintPreview"), properties, this, QStringLiteral("Print Preview"));
    } else {
        QVariantMap properties{{QStringLiteral("File"), clsInvBooksPrint::FileName}, {QStringLiteral("Copies"), 1}};
        clsWindowOpener::Run(QStringLiteral("PrintFileToPrinter"), properties, this, QStringLiteral("Print"));
    }
    return true;
}
