/*
 * Turns an account book into a print file and hands that file to the preview or the printer.
 * PrintAccountBook works out the plan, asks for the options, checks the page length and writes the
 * file from the grid. Preview and Print both go through it and pass on the file name after it has
 * returned true. The options dialog is the state kept between calls.
 */
#include "clsAccBooksPrintCommand.h"

#include "VSFlexGrid.h"
#include "VSFlexGridConstants.h"
#include "clsConstants.h"
#include "clsDataManager.h"
#include "clsGridPrintRows.h"
#include "clsInformation.h"
#include "clsWindowOpener.h"
#include "frmPrintOptions.h"
#include "modCommon.h"
#include "modRecordEvents.h"


namespace {

const QString kWindow = QString::fromLatin1(clsAccBooksPrint::WindowName);

void Tell(const QString& text)
{
    modGloble::ShowMessage(text, clsInformation::IconWarning, clsInformation::StyleOk);
}

} // namespace

// Direct children alone are searched, so a print options dialog nested deeper is not taken over. A
// null window finds none, and the first print then makes the dialog.
clsAccBooksPrintCommand::clsAccBooksPrintCommand(QWidget* window)
    : m_window(window), m_options(window ? window->findChild<frmPrintOptions*>(QString(), Qt::FindDirectChildrenOnly)
                                         : nullptr)
{
}

bool clsAccBooksPrintCommand::PrintAccountBook(const Book& book)
{
    const BookPrintPlan plan = BookPrintPlan::For(book.FormType, book.AccountName, book.Options, book.GroupString,
                                                  DataManager().Constants().GROUP_STRING_CASH_IN_HAND());
    // The grid is tested here because it is dereferenced further down without another check.
    if (plan.Kind == BookPrintPlan::None || !book.Grid) {
        Tell(QStringLiteral("This book cannot be printed: it has no print layout."));
        return false;
    }
    // Emptied before the dialog runs: an "ESC" left by an earlier dialog would otherwise read as a
    // cancel of this one.
    modGloble::setDialogReturn(QString());
    if (!m_options) {
        m_options = new frmPrintOptions(m_window);
        m_options->setPrintCompanyName(true);
        m_options->setPrintPageNumber(true);
        m_options->setPrintDateRange(true);
        m_options->setPageNumberingFrom(1);
        // The option lines and their first answers are fixed when the dialog is made; later
        // prints propose the user's last answers.
        for (int n = 1; n <= 4; ++n) {
            m_options->setOptionCaption(n, plan.OptionCaption[n - 1]);
            m_options->setOptionValue(n, plan.OptionPreset[n - 1]);
        }
        m_options->setOptionCombo1(plan.ComboCaption);
    }
    m_options->setReportTitle(plan.ReportTitle);
    // A plan that sets no subtitle leaves the one the dialog already holds.
    if (plan.SetsSubTitle)
        m_options->setSubTitle(plan.SubTitle);
    if (!plan.ComboCaption.isEmpty()) {
        // Keep the user's last choice if the refilled list still holds it.
        const QString chosen = m_options->OptionCVal1();
        m_options->ResetCombo();
        for (const auto& [text, code] : plan.ComboEntries)
            m_options->AddOptionCombo1(text, code);
        m_options->setOptionCVal1(chosen);
    }
    m_options->setWindowModality(Qt::ApplicationModal);
    m_options->exec();
    m_options->hide();
    if (modGloble::DialogReturn() == QLatin1String("ESC"))
        return false;

    BookPrintOptions options;
    options.ReportTitle = m_options->ReportTitle();
    options.SubTitle = m_options->SubTitle();
    options.PrintCompanyName = m_options->PrintCompanyName();
    options.PrintAddress = m_options->PrintAddress();
    options.PrintPageNumber = m_options->PrintPageNumber();
    options.PrintDateRange = m_options->PrintDateRange();
    options.PageNumberingFrom = m_options->PageNumberingFrom();
    options.OptionValue1 = m_options->OptionValue1();
    options.OptionValue2 = m_options->OptionValue2();
    options.OptionValue3 = m_options->OptionValue3();
    options.OptionValue4 = m_options->OptionValue4();
    // A plan without a combo gets an empty choice, as the kept dialog may still hold an answer
    // given for another book.
    options.OptionCVal1 = plan.ComboCaption.isEmpty() ? QString() : m_options->OptionCVal1();

    // Checked after the dialog because the margin depends on the combo's answer, and before the
    // print starts so that a refusal writes no file.
    const int margin = clsAccBooksPrint::PageMargin(plan.Kind == BookPrintPlan::Ledger, options.OptionCVal1);
    if (!clsReportPrintFile::PageLengthFits(margin)) {
        Tell(clsReportPrintFile::PageLengthMessage(margin));
        return false;
    }

    const clsGridPrintRows rows(*book.Grid);
    BookPrintSource source;
    // The source holds a bare pointer to rows, and rows reads the grid in place, so both must
    // outlive the Print call below.
    source.Rows = &rows;
    source.StartingDate = book.StartingDate;
    source.EndingDate = book.EndingDate;
    source.OpeningBalance = book.OpeningBalance;
    source.DisplayFormat = book.DisplayFormat;
    source.Companies = int(DataManager().SelectedCompanies().size());
    // Whatever is thrown while the file is written ends here as a reported error and false, which
    // keeps Preview and Print from handing it over.
    try {
        clsAccBooksPrint print(options, source);
        print.Print(plan);
    } catch (...) {
        modGloble::ReportError(kWindow, QStringLiteral("Form_KeyDown"));
        return false;
    }
    return true;
}

void clsAccBooksPrintCommand::Preview(const Book& book)
{
    if (!PrintAccountBook(book))
        return;
    QVariantMap properties{{QStringLiteral("WindowCaption"), book.Caption},
                           {QStringLiteral("NoOfCopies"), 1},
                           {QStringLiteral("FileName"), QString::fromLatin1(clsAccBooksPrint::FileName)}};
    clsWindowOpener::Open(QStringLiteral("frmPrintPreview"), properties, m_window, QStringLiteral("Print Preview"));
}

void clsAccBooksPrintCommand::Print(const Book& book)
{
    if (!PrintAccountBook(book))
        return;
    QVariantMap properties{{QStringLiteral("File"), QString::fromLatin1(clsAccBooksPrint::FileName)},
                           {QStringLiteral("Copies"), 1}};
    clsWindowOpener::Run(QStringLiteral("PrintFileToPrinter"), properties, m_window, QStringLiteral("Print"));
}
