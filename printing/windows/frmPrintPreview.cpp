/*
 * Shows a print file page by page and sends it to paper, to a PDF, to the clipboard or to another
 * file. m_pages holds the file's bytes; clsPageFormatter turns them into runs, which fill the text
 * view or go into a saved file. Load reads the settings and the file and must come before
 * printing, whether the window is shown or not. m_printingMode then splits the work: text mode
 * sends bytes to clsTextModePrinter, any other mode goes through clsPagePrinter. The toolbar owns
 * the page boxes and buttons and calls back into this class.
 */
#include "frmPrintPreview.h"

#include "ProgramFolder.h"
#include "SmartComboList.h"
#include "SmartStatusBar.h"
#include "SmartTextBox.h"
#include "clsConstants.h"
#include "clsDataManager.h"
#include "clsInformation.h"
#include "clsPageDocument.h"
#include "clsPageFormatter.h"
#include "clsPagePrinter.h"
#include "clsPageToolbar.h"
#include "clsPrintFile.h"
#include "clsPrintPages.h"
#include "clsPrintSetting.h"
#include "clsRtfWriter.h"
#include "clsTextModePrinter.h"
#include "clsWindowOpener.h"
#include "frmDate.h"
#include "modBusy.h"
#include "modCommon.h"
#include "modCommonKeys.h"
#include "modPageJob.h"
#include "modPrintFileToPrinter.h"
#include "modRecordEvents.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QSaveFile>
#include <QTemporaryFile>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QToolBar>
#include <QVBoxLayout>
#include <set>

namespace {

// Printer codes come from the data manager when there is one, otherwise from a default set built
// on first use. The static keeps the returned reference valid after the call.
const clsConstants& Codes()
{
    static const clsConstants codes;
    return HasDataManager() ? DataManager().Constants() : codes;
}

// A message with only an OK button; the icon is a warning unless the caller passes another.
void Tell(const QString& text, int icon = clsInformation::IconWarning)
{
    modGloble::ShowMessage(text, icon, clsInformation::StyleOk);
}

QString NothingPrintedText(int first, int last)
{
    return QStringLiteral("Nothing was printed: the file has no page from page %1 to page %2.").arg(first).arg(last);
}

} // namespace

frmPrintPreview::frmPrintPreview(QWidget* parent) : QDialog(parent), m_pages(std::make_unique<clsPrintPages>())
{
    setObjectName(QStringLiteral("frmPrintPreview"));
    setWindowTitle(QStringLiteral("Print Preview"));
    QPalette background = palette();
    background.setColor(QPalette::Window, QColor(236, 233, 216));
    setPalette(background);
    setAutoFillBackground(true);
    resize(900, 700);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    BuildToolbar();
    layout->addWidget(m_toolbar->Toolbar());
    m_page = new QTextEdit(this);
    m_page->setObjectName(QStringLiteral("txtPage"));
    m_page->setReadOnly(true);
    // Leaves the page open to selection by mouse and keyboard, which Copy, Select All and printing
    // a selection rely on, while the text stays read-only.
    m_page->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    // Print lines keep their length; wrapping at the window's width would break columns that are
    // lined up by position.
    m_page->setLineWrapMode(QTextEdit::NoWrap);
    m_page->setContextMenuPolicy(Qt::CustomContextMenu);
    // The page has the focus most of the time and would take keys such as Page Down for itself;
    // the filter lets WindowKey see them first.
    m_page->installEventFilter(this);
    layout->addWidget(m_page, 1);
    m_status = new SmartStatusBar(this);
    m_status->setObjectName(QStringLiteral("SmartStatusBar1"));
    m_status->setMinimumHeight(22);
    layout->addWidget(m_status);
    BuildPopup();
    // Print in the menu works on the selection alone, so it is enabled or disabled each time just
    // before the menu opens.
    connect(m_page, &QTextEdit::customContextMenuRequested, this, [this](const QPoint& at) {
        for (QAction* action : m_popup->actions())
            if (action->objectName() == QLatin1String("mnuPopupSub_25"))
                action->setEnabled(m_page->textCursor().hasSelection());
        m_popup->popup(m_page->viewport()->mapToGlobal(at));
    });
}

frmPrintPreview::~frmPrintPreview() = default;

void frmPrintPreview::BuildToolbar()
{
    // The callbacks are given by position: print, save, change mode, go to a page. The last one
    // tells the toolbar whether the page exists.
    m_toolbar = new clsPageToolbar(this, {[this] { PrintFile(); }, [this] { SaveFile(); },
                                          [this] { ChangePrintingMode(); },
                                          [this](int page) { return LoadPage(page, true); }});
    for (int i = 0; i < 3; ++i)
        txtSmartText1(i)->installEventFilter(this);
}

void frmPrintPreview::BuildPopup()
{
    m_popup = new QMenu(QStringLiteral("PopUp"), this);
    m_popup->setObjectName(QStringLiteral("mnuPopup"));
    const auto add = [this](int index, const QString& caption, const QKeySequence& shortcut,
                            const std::function<void()>& command) {
        QAction* action = m_popup->addAction(caption);
        action->setObjectName(QStringLiteral("mnuPopupSub_%1").arg(index));
        action->setShortcut(shortcut);
        action->setShortcutVisibleInContextMenu(true);
        // The command is captured by value: the parameter refers to a temporary that is gone once
        // add() returns, long before the action is triggered.
        connect(action, &QAction::triggered, this,
                [this, command] { RunCommand(QStringLiteral("mnuPopupSub_Click"), command); });
    };
    add(1, QStringLiteral("&Copy"), QKeySequence(QStringLiteral("Ctrl+C")), [this] { CopySelection(true); });
    add(3, QStringLiteral("Copy &Text"), QKeySequence(), [this] { CopySelection(false); });
    m_popup->addSeparator()->setObjectName(QStringLiteral("mnuPopupSub_10"));
    add(15, QStringLiteral("Select &All"), QKeySequence(QStringLiteral("Ctrl+A")), [this] { m_page->selectAll(); });
    m_popup->addSeparator()->setObjectName(QStringLiteral("mnuPopupSub_20"));
    add(25, QStringLiteral("&Print"), QKeySequence(), [this] { PrintSelection(); });
}

SmartTextBox* frmPrintPreview::txtSmartText1(int index) const
{
    return m_toolbar->Box(index);
}

QAction* frmPrintPreview::Button(const QString& key) const
{
    return m_toolbar->Button(key);
}

// ---- loading and pages ----------------------------------------------------------------------

void frmPrintPreview::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Showing the window again after hiding it keeps the page and the file already loaded.
    if (!m_loaded)
        Load();
}

// Returns true also when no file name was set: the window then opens empty, with settings read. A
// missing file and an exception both give false. HideBusy is called on each of these ways out, and
// before the missing-file message, so the busy notice does not stand beside it.
bool frmPrintPreview::Load()
{
    // Set before any work, so a load that fails is not tried again by the next showing.
    m_loaded = true;
    ShowBusy(QStringLiteral("Loading . . ."));
    try {
        m_setting = std::make_unique<clsPrintSetting>();
        m_setting->Load1();
        m_printingMode = m_setting->PrintingMode();
        m_orientation = m_setting->PaperOrientation();
        // An opener that passes 0 copies gets one.
        if (m_copies == 0)
            m_copies = 1;
        if (!m_fileName.isEmpty()) {
            setWindowTitle(QStringLiteral("Print Preview - ") + m_windowCaption);
            const QString path = clsPrintFile::Resolve(m_fileName);
            if (!m_pages->Load(path)) {
                HideBusy();
                modGloble::ShowMessage(QStringLiteral("Specified File Not Found\r\n") + path,
                                       clsInformation::IconWarning, clsInformation::StyleOk);
                return false;
            }
            m_currentPage = 1;
            LoadPage(1, true);
        }
        // LoadPage does not touch the buttons, so they are set here, once the current page and the
        // page count are known.
        SetNavigationButtons();
        m_status->setMessage(clsPageToolbar::KeyHelpText());
        HideBusy();
        return true;
    } catch (...) {
        modGloble::ReportError(objectName(), QStringLiteral("Form_Load"));
    }
    HideBusy();
    return false;
}

int frmPrintPreview::CountPages() const
{
    return m_pages->CountPages();
}

int frmPrintPreview::PageCount() const
{
    return m_pages->PageCount();
}

// With show false this only answers whether the page exists. A page that does not exist changes
// nothing: the view, the number box and m_currentPage stay as they were.
bool frmPrintPreview::LoadPage(int page, bool show)
{
    const std::optional<QByteArray> bytes = m_pages->Page(page);
    if (!bytes)
        return false;
    if (!show)
        return true;
    clsPageDocument::Fill(*m_page->document(), clsPageFormatter::FormatPage(*bytes, Codes()));
    // Puts the view back at the top left and drops any selection, so a new page does not open
    // where the last one was scrolled to.
    m_page->moveCursor(QTextCursor::Start);
    txtSmartText1(0)->setText(QString::number(page));
    // Updated after the view is filled; both print dialogs take it as their first page, so it has
    // to match what is on screen.
    m_currentPage = page;
    return true;
}

void frmPrintPreview::SetNavigationButtons()
{
    m_toolbar->setPages(m_currentPage, PageCount());
}

// ---- keys ----------------------------------------------------------------------------------

void frmPrintPreview::RunCommand(const QString& procedure, const std::function<void()>& command)
{
    // The toolbar's runner also serves the popup commands, so both go the same way; the procedure
    // name travels with the command.
    m_toolbar->Run(procedure, command);
}

bool frmPrintPreview::WindowKey(QKeyEvent* event)
{
    // Keys of the numeric pad carry an extra modifier; without this mask they would not compare
    // equal to a key pressed without modifiers.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (event->key() == Qt::Key_Escape && modifiers == Qt::NoModifier) {
        close();
        return true;
    }
    if (event->key() == Qt::Key_F10) {
        // CommonFormKeyDown needs a variable it can change. What it leaves there is not used: F10
        // counts as handled either way.
        int keyCode = Qt::Key_F10;
        modGloble::CommonFormKeyDown(this, keyCode, 0);
        return true;
    }
    return m_toolbar->WindowKey(event);
}

bool frmPrintPreview::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true keeps a handled key from the page or box that has the focus; other keys go on
    // to it as usual.
    if (event->type() == QEvent::KeyPress && WindowKey(static_cast<QKeyEvent*>(event)))
        return true;
    return QDialog::eventFilter(watched, event);
}

void frmPrintPreview::keyPressEvent(QKeyEvent* event)
{
    // Catches keys that reach the dialog without passing a filtered control, for instance when a
    // toolbar button has the focus.
    if (WindowKey(event)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// ---- printing -------------------------------------------------------------------------------

void frmPrintPreview::PrintFile()
{
    // Lets an opener print without showing the window: the file and settings are loaded now if
    // they were not before.
    if (!m_loaded && !Load())
        return;
    if (m_printingMode != TextMode)
        PrintWindowsMode();
    else
        PrintDosMode();
}

void frmPrintPreview::PrintBytes(const QByteArray& bytes, int copies)
{
    QTemporaryFile file(ProgramFolder::path() + QStringLiteral("/Page-XXXXXX.tmp"));
    // The printer is given the path and not the bytes, so the file must not vanish when this
    // function ends.
    file.setAutoRemove(false);
    // A full disk can show as a short write, hence the comparison of sizes. The partial file is
    // then removed by hand, since automatic removal is off.
    if (!file.open() || file.write(bytes) != bytes.size()) {
        file.remove();
        Tell(QStringLiteral("Nothing was printed: the pages could not be written in the program folder."),
             clsInformation::IconStop);
        return;
    }
    const QString path = file.fileName();
    // Closing writes out what is still buffered, so the whole text is on disk before the path is
    // handed on.
    file.close();
    clsTextModePrinter::Instance().Print(clsTextModePrinter::Method::Raw, path, copies, true);
}

void frmPrintPreview::PrintDosMode()
{
    frmDate range(this);
    range.setFormType(frmDate::PageRange);
    // The range window proposes the page on screen up to the last page; leaving it with any result
    // but 0 prints nothing.
    range.setStartingNumber(m_currentPage);
    range.setEndingNumber(PageCount());
    if (range.Show() != 0)
        return;
    const int first = int(range.StartingNumber());
    const int last = int(range.EndingNumber());
    // Gives no value when the range holds no page of the file; the message then names the numbers
    // as they were typed.
    const auto pages = clsPrintPages::Bounded(first, last, PageCount());
    if (!pages) {
        Tell(NothingPrintedText(first, last));
        return;
    }
    // In a file of 5 pages, 1 to 5 sends the file itself, while 2 to 4 is cut out and sent through
    // a temporary file.
    if (pages->First == 1 && pages->Last == PageCount())
        clsTextModePrinter::Instance().Print(clsTextModePrinter::Method::Raw, clsPrintFile::Resolve(m_fileName),
                                             m_copies);
    else
        PrintBytes(m_pages->PagesBytes(pages->First, pages->Last), m_copies);
}

QString frmPrintPreview::PdfFile() const
{
    // Drops the folder and the last extension only: "out/stock.day.txt" gives "stock.day.pdf" in
    // the program folder. Without a file name it is "Print.pdf".
    const QString base = QFileInfo(m_fileName.isEmpty() ? QStringLiteral("Print") : m_fileName).completeBaseName();
    return ProgramFolder::path() + QLatin1Char('/') + base + QStringLiteral(".pdf");
}

QString frmPrintPreview::PageFont() const
{
    // Empty until Load or PrintInWindowMode has read the settings.
    return m_setting ? m_setting->PrintFontName() : QString();
}

void frmPrintPreview::TellPrinted(int pages, const QString& printerName, const QString& error)
{
    // A count of 0 means failure and is told with the reason, if there is one. After success only
    // a PDF is announced, because the user has to know where it went.
    if (pages == 0) {
        Tell(error.isEmpty() ? QStringLiteral("Nothing was printed.") : QStringLiteral("Nothing was printed: ") + error,
             clsInformation::IconStop);
        return;
    }
    if (printerName == clsPagePrinter::PdfPrinterName())
        Tell(QStringLiteral("The print was saved as %1").arg(PdfFile()));
}

void frmPrintPreview::PrintWindowsMode()
{
    const auto choice = modPageJob::Ask(this, *m_setting, m_currentPage, PageCount(), m_copies, m_orientation,
                                        m_printingMode);
    if (!choice)
        return;
    // Orientation and copies are remembered, so the next print from this window proposes them
    // again.
    m_orientation = choice->orientation;
    m_copies = choice->job.Copies;
    // A copy, because the choice is constant and the job still needs its PDF path and title.
    clsPagePrinter::Job job = choice->job;
    job.PdfFile = PdfFile();
    job.Title = m_windowCaption;
    const auto pages = clsPrintPages::Bounded(job.First, job.Last, PageCount());
    if (!pages) {
        Tell(NothingPrintedText(job.First, job.Last));
        return;
    }
    QString error;
    TellPrinted(clsPagePrinter::Print(*m_pages, job, &error), job.PrinterName, error);
}

// Prints the whole file on the printer from the settings without asking. False means nothing was
// printed: no printer set or available, the file not loaded, or no page sent. Only failures inside
// Load and exceptions are told here; the rest is left to the caller.
bool frmPrintPreview::PrintInWindowMode()
{
    try {
        // Read anew on each call, so a printer changed since the last print is used.
        m_setting = std::make_unique<clsPrintSetting>();
        m_setting->Load1();
        const QString printer = m_setting->PrinterName();
        if (printer.isEmpty() || !clsPagePrinter::IsAvailable(printer))
            return false;
        // Has to come before the job is filled: the page count, and the copies that Load raises
        // from 0 to 1, are read below.
        if (!m_loaded && !Load())
            return false;
        clsPagePrinter::Job job;
        job.PrinterName = printer;
        job.PdfFile = PdfFile();
        job.FontName = m_setting->PrintFontName();
        // A zoom that is zero or negative in the settings means full size, 100.
        job.Zoom = m_setting->ZoomIn() > 0 ? m_setting->ZoomIn() : 100;
        job.Orientation = QPageLayout::Portrait;
        job.Copies = m_copies;
        job.First = 1;
        job.Last = PageCount();
        job.Title = m_fileName;
        QString error;
        const int printed = clsPagePrinter::Print(*m_pages, job, &error);
        if (printed == 0)
            return false;
        TellPrinted(printed, printer, error);
        return true;
    } catch (...) {
        modGloble::ReportError(objectName(), QStringLiteral("PrintInWindowMode"));
    }
    return false;
}

void frmPrintPreview::PrintSelection()
{
    const QTextCursor cursor = m_page->textCursor();
    if (!cursor.hasSelection())
        return;
    if (m_printingMode != TextMode) {
        if (!m_setting)
            return;
        const QString printer = m_setting->PrinterName();
        if (!clsPagePrinter::IsAvailable(printer)) {
            modGloble::ShowMessage(modRegister::CheckPrinterSettingsText(), clsInformation::IconStop,
                                   clsInformation::StyleOk);
            return;
        }
        // The selection becomes a document of its own, keeping its fonts, so the printer lays out
        // this text and not the whole page.
        QTextDocument selection;
        QTextCursor(&selection).insertFragment(cursor.selection());
        clsPagePrinter::Job job;
        job.PrinterName = printer;
        job.PdfFile = PdfFile();
        job.Zoom = m_setting->ZoomIn() > 0 ? m_setting->ZoomIn() : 100;
        job.Title = m_windowCaption;
        QString error;
        // PrintDocument only tells success or failure; 1 or 0 stands in for the page count
        // TellPrinted expects.
        TellPrinted(clsPagePrinter::PrintDocument(selection, job, &error) ? 1 : 0, printer, error);
        return;
    }
    // Text mode sends one size only, with the code that gives it on paper.
    std::set<int> sizes;
    const int start = cursor.selectionStart();
    const int end = cursor.selectionEnd();
    for (QTextBlock block = m_page->document()->findBlock(start); block.isValid() && block.position() <= end;
         block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // Skips fragments that only touch the selection. For a selection from 10 to 20, a
            // fragment covering 5 to 10 and one starting at 20 are both left out, so their sizes
            // do not count.
            if (fragment.position() + fragment.length() <= start || fragment.position() >= end)
                continue;
            sizes.insert(qRound(fragment.charFormat().fontPointSize()));
        }
    }
    if (sizes.size() > 1) {
        Tell(QStringLiteral("Selected Text Must Be In Same\r\nFont Size for Dos Printing"));
        return;
    }
    QString text = cursor.selectedText();
    // Qt returns line ends in a selection as Unicode separators; the printer needs carriage return
    // and line feed.
    text.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
    text.replace(QChar::LineSeparator, QStringLiteral("\r\n"));
    // One line end is added when the text is sent, so a selection that already ends with one does
    // not feed an extra line.
    if (text.endsWith(QStringLiteral("\r\n")))
        text.chop(2);
    // Control bytes shown as their pictures go back as the bytes.
    for (QChar& c : text)
        if (c.unicode() >= 0x2400 && c.unicode() < 0x2420)
            c = QChar(char16_t(c.unicode() - 0x2400));
    // Encoded after the control characters are back: the picture U+241B, for example, has become
    // 0x1B by now and goes out as that byte.
    QByteArray line = clsPrintFile::Encode(text);
    const clsConstants& k = Codes();
    // A selection of nothing but line ends has no fragment and so no size; it is sent as normal
    // text.
    const int size = sizes.empty() ? clsPrintRun::NormalSize : *sizes.begin();
    // The switch-off code follows the text, so the width does not carry over to whatever is
    // printed next. Other sizes go out without codes.
    if (size == 7)
        line = k.P_CONDENSE_ON() + line + k.P_CONDENSE_OFF();
    else if (size == 8)
        line = k.P_CPI12_ON() + line + k.P_CPI12_OFF();
    else if (size == 20)
        line = k.P_DRAW_WIDE_ON() + line + k.P_DRAW_WIDE_OFF();
    PrintBytes(line + QByteArrayLiteral("\r\n"), 1);
}

// Plain text is put on the clipboard in both cases; with richText, HTML and RTF versions join it
// and the receiving program picks the one it understands.
void frmPrintPreview::CopySelection(bool richText)
{
    const QTextCursor cursor = m_page->textCursor();
    if (!cursor.hasSelection())
        return;
    const QTextDocumentFragment fragment = cursor.selection();
    auto* data = new QMimeData;
    data->setText(fragment.toPlainText());
    if (richText) {
        QTextDocument selection;
        QTextCursor(&selection).insertFragment(fragment);
        data->setHtml(fragment.toHtml());
        data->setData(QStringLiteral("text/rtf"),
                      clsRtfWriter::Write(clsPageDocument::Runs(selection), clsPageDocument::FixedPitchFamily()));
    }
    // The clipboard takes ownership of data, so it must not be deleted or changed afterwards.
    QApplication::clipboard()->setMimeData(data);
}

// ---- saving and the printing mode -------------------------------------------------------------

void frmPrintPreview::SaveFile()
{
    // The save window leaves its answer in this shared name. Clearing it first keeps a name left
    // by an earlier window from being taken as the answer.
    modGloble::setSavedMasterName(QString());
    QVariantMap properties{{QStringLiteral("FormType"), QStringLiteral("SAVE_FILE_AS")}};
    if (!clsWindowOpener::Open(QStringLiteral("frmUtilitySaveFile"), properties, this, QStringLiteral("Save File As")))
        return;
    const QString name = modGloble::SavedMasterName();
    if (name.isEmpty())
        return;
    // The shared mode carries the format the window chose, 1 or 2 as SaveAs expects.
    SaveAs(name, modGloble::SavedMasterMode());
}

// Saves the whole file, not just the page shown: format 1 as UTF-8 text, 2 as RTF. Any other
// format returns false without a message, a failed write returns false after telling the path.
bool frmPrintPreview::SaveAs(const QString& name, int format)
{
    if (format != 1 && format != 2)
        return false;
    // A name without a full path is placed under the program folder, not under the working
    // directory, which may be anywhere.
    const QString path = QDir::isAbsolutePath(name) ? name : ProgramFolder::path() + QLatin1Char('/') + name;
    const clsPrintRuns runs = clsPageFormatter::FormatPage(m_pages->Bytes(), Codes());
    const QByteArray content = format == 1 ? clsPageFormatter::PlainText(runs).toUtf8()
                                           : clsRtfWriter::Write(runs, clsPageDocument::FixedPitchFamily());
    // QSaveFile writes beside the target and replaces it only in commit(). If opening, writing or
    // committing fails, a file already there under this name keeps its old content.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit()) {
        Tell(QStringLiteral("The file could not be written:\r\n") + path, clsInformation::IconStop);
        return false;
    }
    return true;
}

void frmPrintPreview::ChangePrintingMode()
{
    // The map goes both ways: MasterCode1 carries the current mode in and the chosen one out.
    QVariantMap properties{{QStringLiteral("FormType"), 50}, {QStringLiteral("MasterCode1"), int(m_printingMode)}};
    if (!clsWindowOpener::Open(QStringLiteral("frmUtilVchType"), properties, this, QStringLiteral("Printing Mode")))
        return;
    // Left without a choice (the list clears its FormType only on one): nothing changes and
    // nothing is stored, so a company that never chose keeps following its general mode.
    if (properties.value(QStringLiteral("FormType")).toInt() != 0)
        return;
    // 0 is text mode, any other number Windows mode. The window follows the choice at once; it is
    // stored only when settings have been read.
    m_printingMode = properties.value(QStringLiteral("MasterCode1")).toInt() != 0 ? WindowsMode : TextMode;
    if (m_setting)
        m_setting->UpdatePrintingMode(m_printingMode);
}
