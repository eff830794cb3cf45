/*
 * Previews label sheets page by page, prints a range of them and saves the current page as a
 * picture. Load builds the sheet from the stored settings and the opener's rows, and paging and
 * printing do nothing until it exists. GoToPageNumber draws into m_picture, which serves both the
 * display and SavePageImage, while printing draws its pages afresh with the same painter. A page
 * the painter refuses is reported to the user instead of being displayed.
 */
#include "frmPrintBarCode.h"

#include "GIF.h"
#include "ProgramFolder.h"
#include "ScrollImgBox.h"
#include "SmartStatusBar.h"
#include "SmartTextBox.h"
#include "clsConfigPrintBarCode.h"
#include "clsInformation.h"
#include "clsLabelPainter.h"
#include "clsPageToolbar.h"
#include "clsPrintSetting.h"
#include "clsWindowOpener.h"
#include "frmUtilitySaveFile.h"
#include "modBusy.h"
#include "modCommon.h"
#include "modCommonKeys.h"
#include "modPageJob.h"
#include "modRecordEvents.h"

#include <QDir>
#include <QPainter>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

void pbcTell(const QString& text, int icon = clsInformation::IconWarning)
{
    modGloble::ShowMessage(text, icon, clsInformation::StyleOk);
}

// Copies the configuration into plain values, so the sheet does not depend on the configuration
// object, which lives only as long as Load runs.
clsLabelSheet::Settings SheetSettings(const clsConfigPrintBarCode& c)
{
    clsLabelSheet::Settings s;
    s.PageWidth = c.PageWidth();
    s.PageHeight = c.PageHeight();
    s.MargineLeft = c.MargineLeft();
    s.MargineTop = c.MargineTop();
    s.LabelCols = c.LabelCols();
    s.LabelRows = c.LabelRows();
    s.NoOfTimes = c.NoOfTimes();
    s.BarHeight = c.BarHeight();
    s.Message = c.Message();
    s.PrintFormat = c.PrintFormat();
    return s;
}

} // namespace

frmPrintBarCode::frmPrintBarCode(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPrintBarCode"));
    setWindowTitle(QStringLiteral("Print Preview"));
    QPalette background = palette();
    background.setColor(QPalette::Window, QColor(236, 233, 216));
    setPalette(background);
    setAutoFillBackground(true);
    resize(900, 700);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The toolbar gets its actions by position: print, save, an unused third one, and the page
    // change, which reports whether the page could be shown.
    m_pages = new clsPageToolbar(this, {[this] { PrintWindowsMode(); }, [this] { SavePage(); }, nullptr,
                                        [this](int page) { return GoToPageNumber(page, true); }});
    layout->addWidget(m_pages->Toolbar());
    m_scroller = new ScrollImgBox(this);
    m_scroller->setObjectName(QStringLiteral("Scroller1"));
    layout->addWidget(m_scroller, 1);
    m_status = new SmartStatusBar(this);
    m_status->setObjectName(QStringLiteral("SmartStatusBar1"));
    m_status->setMinimumHeight(22);
    layout->addWidget(m_status);
    m_pages->WatchWindowKeys();
    // Esc twice closes; F10 the calculator.
    modGloble::InstallCommonKeys(this);
}

// Defined here, where the types held by m_setting and m_sheet are complete, as unique_ptr needs in
// order to delete them.
frmPrintBarCode::~frmPrintBarCode() = default;

void frmPrintBarCode::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!m_loaded)
        Load();
}

bool frmPrintBarCode::Load()
{
    // Set here and not in showEvent, so a call to Load before the window is shown also counts and
    // the work is not done twice.
    m_loaded = true;
    ShowBusy(QStringLiteral("Loading . . ."));
    try {
        setWindowTitle(QStringLiteral("Print Preview - ") + m_windowCaption);
        m_setting = std::make_unique<clsPrintSetting>();
        m_setting->Load1();
        m_orientation = m_setting->PaperOrientation();
        clsConfigPrintBarCode config;
        config.Load1();
        m_sheet = std::make_unique<clsLabelSheet>(SheetSettings(config), m_rows, m_blank, m_ending);
        // An unusable sheet stays in m_sheet, which is why PrintWindowsMode asks Usable again and
        // does not rely on the pointer alone.
        if (!m_sheet->Usable()) {
            HideBusy();
            pbcTell(NoLabelsMessage());
            return false;
        }
        // The toolbar learns the page range before the first page is drawn. If page 1 is refused,
        // GoToPageNumber has already told the user and the load still counts as done.
        m_pages->setPages(1, m_sheet->PageCount());
        GoToPageNumber(1, true);
        m_status->setMessage(clsPageToolbar::KeyHelpText());
        HideBusy();
        return true;
    } catch (...) {
        modGloble::ReportError(objectName(), QStringLiteral("Form_Load"));
    }
    HideBusy();
    return false;
}

int frmPrintBarCode::CurrentPage() const
{
    return m_pages->CurrentPage();
}

int frmPrintBarCode::TotalPages() const
{
    // Gives 0 until Load has built the sheet, which also stops printing before then.
    return m_sheet ? m_sheet->PageCount() : 0;
}

bool frmPrintBarCode::GoToPageNumber(int page, bool show)
{
    if (!m_sheet)
        return false;
    const clsLabelSheet::Page labels = m_sheet->LabelsOf(page);
    const QString refusal = clsLabelPainter::Refusal(labels);
    // A refused page leaves the former picture, display and page number as they were.
    if (!refusal.isEmpty()) {
        pbcTell(refusal, clsInformation::IconStop);
        return false;
    }
    m_picture = clsLabelPainter::BlankPicture(*m_sheet);
    if (labels.layout == clsLabelSheet::NoLayout)
        return false;
    {
        // The inner block ends the painter before m_picture is handed on; a QImage should not be
        // used elsewhere while a painter is still active on it.
        QPainter painter(&m_picture);
        clsLabelPainter::Paint(painter, *m_sheet, labels);
    }
    // With show false the page is only drawn into m_picture, and the display and toolbar keep
    // their page.
    if (show) {
        m_scroller->setPicture(m_picture);
        m_pages->setPages(page, m_sheet->PageCount());
    }
    return true;
}

QString frmPrintBarCode::PdfFile() const
{
    return ProgramFolder::file(QStringLiteral("BarCode.pdf"));
}

void frmPrintBarCode::PrintWindowsMode()
{
    if (!m_sheet || !m_sheet->Usable() || TotalPages() == 0)
        return;
    const auto choice = modPageJob::Ask(this, *m_setting, CurrentPage(), TotalPages(), m_copies, m_orientation,
                                        m_setting->PrintingMode());
    if (!choice)
        return;
    // Remembered so that the next print dialog starts with the orientation chosen last.
    m_orientation = choice->orientation;
    clsPagePrinter::Job job = choice->job;
    if (job.First < 1)
        job.First = 1;
    // A reversed range or one past the end runs to the last page: of five pages, 4 to 2 becomes 4
    // to 5, and 2 to 9 becomes 2 to 5.
    if (job.First > job.Last || job.Last > TotalPages())
        job.Last = TotalPages();
    job.PdfFile = PdfFile();
    job.Title = m_windowCaption;
    const auto& settings = m_sheet->SheetSettings();
    // The paper size comes from the same settings the preview uses, so both have the same page.
    job.PaperInches = QSizeF(settings.PageWidth, settings.PageHeight);
    QString refusal;
    // Called for a page during the job. A refusal is only noted here and makes the call return
    // false; the user is told after PrintDrawn has returned.
    const auto draw = [&](QPainter& painter, int page) {
        const clsLabelSheet::Page labels = m_sheet->LabelsOf(page);
        refusal = clsLabelPainter::Refusal(labels);
        return refusal.isEmpty() && clsLabelPainter::Paint(painter, *m_sheet, labels);
    };
    QString error;
    const int printed = clsPagePrinter::PrintDrawn(draw, clsLabelPainter::PixelsPerInch, job, &error);
    // Checked before the page count, because the refusal names the actual cause and may also come
    // after some pages were printed.
    if (!refusal.isEmpty()) {
        pbcTell(refusal, clsInformation::IconStop);
        return;
    }
    if (printed == 0) {
        pbcTell(error.isEmpty() ? QStringLiteral("Nothing was printed.") : QStringLiteral("Nothing was printed: ") + error,
                clsInformation::IconStop);
        return;
    }
    if (job.PrinterName == clsPagePrinter::PdfPrinterName())
        pbcTell(QStringLiteral("The print was saved as %1").arg(job.PdfFile));
}

void frmPrintBarCode::SavePage()
{
    // Cleared first, so a name left by an earlier save is not taken for this one when the dialog
    // closes without setting any.
    modGloble::setSavedMasterName(QString());
    QVariantMap properties{{QStringLiteral("FormType"), QStringLiteral("STORE_FILE_AS")}};
    if (!clsWindowOpener::Open(QStringLiteral("frmUtilitySaveFile"), properties, this, QStringLiteral("Save File As")))
        return;
    const QString name = modGloble::SavedMasterName();
    if (name.isEmpty())
        return;
    SavePageImage(modGloble::SavedMasterMode(), name);
}

bool frmPrintBarCode::SavePageImage(int format, const QString& name)
{
    // Format 1 is BMP and 2 is GIF; anything else is refused, as is saving before a page has been
    // drawn.
    if ((format != 1 && format != 2) || m_picture.isNull())
        return false;
    const QString purpose = QStringLiteral("STORE_FILE_AS");
    const QString path =
        frmUtilitySaveFile::ResolvedPath(purpose, frmUtilitySaveFile::CompleteExtension(purpose, format, name));
    bool written = false;
    try {
        if (format == 1) {
            written = m_picture.save(path, "BMP");
        } else {
            GIF gif;
            // GIF holds at most 256 colours, hence the indexed copy. ThresholdDither takes the
            // nearest colour without scattering dots, which keeps the edges of the bars sharp.
            written = gif.SaveGIF(m_picture.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither), path);
        }
    } catch (...) {
        // An exception counts as a failed write, so both kinds of failure end in the one message
        // below.
        written = false;
    }
    if (!written)
        pbcTell(QStringLiteral("Error saving file: ") + path, clsInformation::IconStop);
    return written;
}
