#include "printing/windows/PreviewFixture.h"

#include "SmartStatusBar.h"
#include "clsWindowOpener.h"
#include "frmPrintPreview.h"
#include "frmPrintSetting.h"
#include "frmUtilVchType.h"
#include "frmUtilitySaveFile.h"
#include "modPrintFileToPrinter.h"
#include "modRecordEvents.h"
#include "support/ModalDriver.h"
#include "support/WindowKeys.h"

#include <QAction>
#include <QFileInfo>
#include <QTextBlock>
#include <QTextEdit>

namespace {

// toPlainText joins the blocks with line feeds, so the expected texts have \n where the file has
// \r\n.
QString Shown(const frmPrintPreview& preview)
{
    return preview.txtPage()->toPlainText();
}

void AltKey(QWidget* target, Qt::Key key)
{
    QTest::keyClick(target, key, Qt::AltModifier);
}

// Answers the range dialog of a text-mode print with the pages typed.
ModalDriver::Step TypeRange(const QString& first, const QString& last)
{
    // The step runs later, inside the dialog's event loop, so it holds copies of both strings
    // rather than references. No key follows the second Return, so that one has to finish the
    // dialog.
    return [first, last](QWidget* dialog) {
        type(dialog, "txtSmartText_0", first);
        pressKey(dialog, Qt::Key_Return);
        type(dialog, "txtSmartText_1", last);
        pressKey(dialog, Qt::Key_Return);
    };
}

} // namespace

TEST_F(PreviewTest, LoadsTheFileAndPagesThroughIt)
{
    WriteFile(QStringLiteral("Trial.tmp"), Pages(5));
    frmPrintPreview preview;
    preview.setFileName(QStringLiteral("Trial.tmp"));
    preview.setWindowCaption(QStringLiteral("Trial Balance"));
    ASSERT_TRUE(WindowKeys::Show(preview));
    EXPECT_EQ(preview.windowTitle(), "Print Preview - Trial Balance");
    EXPECT_EQ(preview.NoOfCopies(), 1);
    EXPECT_EQ(preview.txtSmartText1(2)->Text(), "Total Page : 5");
    // The form feed is not shown, but the line end before it is, which gives the text its closing
    // line feed.
    EXPECT_EQ(Shown(preview), "page 1\nline two\n");
    // Pages() makes just the first page's title bold, so the first fragment of the first block
    // shows whether the codes reached the screen as formats.
    EXPECT_TRUE(preview.txtPage()->document()->begin().begin().fragment().charFormat().font().bold());
    EXPECT_FALSE(preview.Button("First")->isEnabled());
    EXPECT_FALSE(preview.Button("Prev")->isEnabled());
    EXPECT_TRUE(preview.Button("Next")->isEnabled());
    EXPECT_EQ(preview.StatusBar()->Message(), "(With Alt) Home=>First Page  End=>Last Page  PageUp=>Previous Page  "
                                              "PageDown=>Next Page  P=>Print  S=>Save T=>Mode");

    AltKey(preview.txtPage(), Qt::Key_End);
    EXPECT_EQ(preview.CurrentPage(), 5);
    EXPECT_EQ(Shown(preview), "page 5\nline two\n");
    EXPECT_FALSE(preview.Button("Next")->isEnabled());
    EXPECT_FALSE(preview.Button("Last")->isEnabled());
    // On the last page the key changes nothing, just as the Next button is disabled there.
    AltKey(preview.txtPage(), Qt::Key_PageDown);
    EXPECT_EQ(preview.CurrentPage(), 5);
    AltKey(preview.txtPage(), Qt::Key_PageUp);
    EXPECT_EQ(preview.CurrentPage(), 4);
    EXPECT_EQ(preview.txtSmartText1(0)->Text(), "4");

    WindowKeys::Type(preview.txtSmartText1(1), QStringLiteral("2"));
    // Typing alone does not turn the page; the box is read when Return is pressed.
    QTest::keyClick(preview.txtSmartText1(1), Qt::Key_Return);
    EXPECT_EQ(preview.CurrentPage(), 2);
    AltKey(preview.txtPage(), Qt::Key_Home);
    EXPECT_EQ(preview.CurrentPage(), 1);

    // A page box naming no page cannot be left.
    WindowKeys::Type(preview.txtSmartText1(1), QStringLiteral("9"));
    // The file has 5 pages, so 9 is refused: the page shown stays 1 and the focus stays in the
    // box.
    QTest::keyClick(preview.txtSmartText1(1), Qt::Key_Return);
    EXPECT_EQ(preview.CurrentPage(), 1);
    EXPECT_TRUE(preview.txtSmartText1(1)->hasFocus());
}

TEST_F(PreviewTest, TextAfterTheLastFormFeedAndAFileWithoutOneAreShown)
{
    WriteFile(QStringLiteral("Tail.tmp"), Pages(2) + "the tail\r\n");
    frmPrintPreview tail;
    tail.setFileName(QStringLiteral("Tail.tmp"));
    ASSERT_TRUE(tail.Load());
    // CountPages counts the pages closed by a form feed, PageCount also the text left after the
    // last one: 2 and 3 here.
    EXPECT_EQ(tail.CountPages(), 2);
    EXPECT_EQ(tail.PageCount(), 3);
    ASSERT_TRUE(tail.LoadPage(3, true));
    // The line end straight after a form feed belongs to that feed, so the tail does not begin
    // with an empty line.
    EXPECT_EQ(Shown(tail), "the tail\n");

    WriteFile(QStringLiteral("Plain.tmp"), "no feed here\r\n");
    frmPrintPreview plain;
    plain.setFileName(QStringLiteral("Plain.tmp"));
    ASSERT_TRUE(plain.Load());
    // Without a form feed the closed pages are 0, yet the whole text is still one page to show,
    // and page 2 cannot be loaded.
    EXPECT_EQ(plain.CountPages(), 0);
    EXPECT_EQ(plain.PageCount(), 1);
    EXPECT_EQ(plain.txtSmartText1(2)->Text(), "Total Page : 1");
    EXPECT_EQ(Shown(plain), "no feed here\n");
    EXPECT_FALSE(plain.LoadPage(2, true));
}

TEST_F(PreviewTest, AMissingFileIsTold)
{
    // The script has to exist before Load, since it is what takes the message that Load puts up.
    MessageScript messages;
    frmPrintPreview preview;
    preview.setFileName(QStringLiteral("Gone.tmp"));
    EXPECT_FALSE(preview.Load());
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].text, "Specified File Not Found\r\n" + programFile("Gone.tmp"));
}

TEST_F(PreviewTest, TheOpenerShowsItByName)
{
    WriteFile(QStringLiteral("VchList.tmp"), Pages(1));
    // The opener knows the window just by its name, so the values are handed over as named
    // properties instead of through setters.
    QVariantMap properties{{"FileName", "VchList.tmp"}, {"WindowCaption", "Keyboard Shortcuts"}, {"NoOfCopies", 1}};
    QString caption;
    ModalDriver driver({[&](QWidget* window) {
        caption = window->windowTitle();
        // Open returns once the window is closed, so the step must end with Escape. The key goes
        // to the window itself when no widget in it has the focus.
        QTest::keyClick(window->focusWidget() ? window->focusWidget() : window, Qt::Key_Escape);
    }});
    EXPECT_TRUE(clsWindowOpener::Open(QStringLiteral("frmPrintPreview"), properties, nullptr));
    EXPECT_EQ(caption, "Print Preview - Keyboard Shortcuts");
}

// One range as typed in the dialog, and the pages of a five page file that should come out of it.
struct TextRangeCase
{
    const char* name;
    const char* first;
    const char* last;
    int from; // 0: nothing printed
    int to;
};

class TextModeRanges : public PreviewTest, public ::testing::WithParamInterface<TextRangeCase>
{
};

TEST_P(TextModeRanges, PrintTheChosenPagesAsTheyStand)
{
    const TextRangeCase& c = GetParam();
    WriteFile(QStringLiteral("Trial.tmp"), Pages(5));
    frmPrintPreview preview;
    preview.setFileName(QStringLiteral("Trial.tmp"));
    preview.setNoOfCopies(2);
    ASSERT_TRUE(preview.Load());
    MessageScript messages;
    {
        ModalDriver driver({TypeRange(QString::fromLatin1(c.first), QString::fromLatin1(c.last))});
        // Returns after the range dialog has been answered, so the driver has to be alive around
        // this call.
        preview.PrintDosMode();
    }
    // The calls and bytes are recorded by the jobs; read earlier, they could still be missing.
    StandInPrinter::WaitForJobs();
    if (c.from == 0) {
        EXPECT_TRUE(printer.Calls().isEmpty());
        // A refused range sends no job at all and gives one message; the checks below are for
        // ranges that print.
        ASSERT_EQ(messages.shown().size(), 1u);
        EXPECT_TRUE(messages.shown()[0].text.startsWith("Nothing was printed"));
        return;
    }
    // The pages through the form feed of the last, then the line end.
    QByteArray pages;
    for (int i = c.from; i <= c.to; ++i)
        pages += Page(i);
    // Two copies are two jobs with the whole range in each: pages 2 to 5 come out as 2 3 4 5 2 3 4
    // 5, not as 2 2 3 3.
    EXPECT_EQ(printer.Printed(), pages + pages);
    ASSERT_EQ(printer.Calls().size(), 2);
    // A call reads "-o raw" and then the file, so everything from the third word on is the path,
    // even if it contains spaces.
    const QString file = printer.Calls()[0].section(' ', 2);
    if (c.from == 1 && c.to == 5) {
        // The print file itself, as the job's own copy.
        EXPECT_EQ(printer.CallsByName()[0], "-o raw Trial.tmp");
        EXPECT_NE(file, programFile("Trial.tmp"));
    } else {
        // A file of its own, gone once printed.
        EXPECT_NE(QFileInfo(file).fileName(), "Page.tmp");
        EXPECT_FALSE(QFileInfo::exists(file));
    }
    EXPECT_TRUE(messages.shown().empty());
}

// A last page below the first, or beyond the end, becomes page 5: 3 to 2 prints 3 to 5, and 2 to 9
// prints 2 to 5. A first page beyond the end is not moved, so 7 prints nothing.
INSTANTIATE_TEST_SUITE_P(FivePages, TextModeRanges,
                         ::testing::Values(TextRangeCase{"ThreeToTwo", "3", "2", 3, 5},
                                           TextRangeCase{"TwoToNine", "2", "9", 2, 5},
                                           TextRangeCase{"FirstPageSeven", "7", "7", 0, 0},
                                           TextRangeCase{"WholeFile", "1", "5", 1, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PreviewTest, ThePageModeOfPrintFileToPrinterPrintsEveryPageToPdf)
{
    WriteFile(QStringLiteral("Trial.tmp"), Pages(3) + "tail\r\n");
    SavePrinter(QStringLiteral("PDF File"));
    company.general()->setPrintingMode(QStringLiteral("WINDOWS"));
    MessageScript messages;
    modRegister::PrintFileToPrinter(QStringLiteral("Trial.tmp"), 2);
    // Three closed pages and the tail make 4, and two copies make 8, all in one PDF named after
    // the print file.
    EXPECT_EQ(PdfPages(programFile("Trial.pdf")), 8);
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].text, "The print was saved as " + programFile("Trial.pdf"));
}

TEST_F(PreviewTest, ThePageModeWithoutAnInstalledPrinterShowsTheFiveLines)
{
    WriteFile(QStringLiteral("Trial.tmp"), Pages(1));
    // The name is stored in the settings but matches no printer, so the print ends in the message
    // and leaves no PDF behind.
    SavePrinter(QStringLiteral("No Such Printer"));
    company.general()->setPrintingMode(QStringLiteral("WINDOWS"));
    MessageScript messages;
    modRegister::PrintFileToPrinter(QStringLiteral("Trial.tmp"), 1);
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].text, modRegister::CheckPrinterSettingsText());
    EXPECT_FALSE(QFileInfo::exists(programFile("Trial.pdf")));
}

TEST_F(PreviewTest, PageModeAsksThePrintingSettingsAndKeepsThem)
{
    WriteFile(QStringLiteral("Trial.tmp"), Pages(5));
    // Saved in lower case and with a zoom of 0, to see what the dialog shows and what is written
    // back.
    SavePrinter(QStringLiteral("pdf file"), 0);
    frmPrintPreview preview;
    preview.setFileName(QStringLiteral("Trial.tmp"));
    ASSERT_TRUE(preview.Load());
    // SavePrinter stores B9 as True, which puts the preview in Windows mode. In text mode
    // PrintFile would ask for a page range in another dialog.
    ASSERT_EQ(preview.PrintingMode(), frmPrintPreview::WindowsMode);
    MessageScript messages;
    QString zoom;
    QString printerField;
    {
        ModalDriver driver({[&](QWidget* dialog) {
            printerField = field(dialog, "txtSmartCombo_1")->Text();
            zoom = field(dialog, "txtSmartText_4")->Text();
            field(dialog, "txtSmartText_5")->setText("2");
            field(dialog, "txtSmartText_6")->setText("9");
            field(dialog, "txtSmartText_7")->setText("2");
            pressKey(dialog, Qt::Key_F12);
        }});
        preview.PrintFile();
    }
    EXPECT_EQ(printerField, "pdf file");
    // The saved zoom of 0 is offered as 100.
    EXPECT_EQ(zoom, "100");
    // Pages 2 to 9 are cut to 2 to 5, which is 4 pages, and two copies make 8.
    EXPECT_EQ(PdfPages(programFile("Trial.pdf")), 8);
    EXPECT_EQ(preview.NoOfCopies(), 2);
    // The printer's name is stored as the printer list spells it, no longer as it was first saved.
    EXPECT_EQ(cell("SL1", 7).toString(), "PDF File");
    EXPECT_EQ(cell("I2", 7).toInt(), 100);
    EXPECT_EQ(messages.shown().size(), 1u);
}

TEST_F(PreviewTest, PageModeCancelledPrintsAndKeepsNothing)
{
    WriteFile(QStringLiteral("Trial.tmp"), Pages(2));
    SavePrinter(QStringLiteral("PDF File"), 80);
    frmPrintPreview preview;
    preview.setFileName(QStringLiteral("Trial.tmp"));
    ASSERT_TRUE(preview.Load());
    {
        ModalDriver driver({[](QWidget* dialog) {
            // Two Escapes cancel when they fall in the same field, so the focus is set before the
            // first.
            field(dialog, "txtSmartText_4")->setFocus();
            pressKey(dialog, Qt::Key_Escape);
            pressKey(dialog, Qt::Key_Escape);
        }});
        preview.PrintFile();
    }
    EXPECT_FALSE(QFileInfo::exists(programFile("Trial.pdf")));
    EXPECT_EQ(cell("I2", 7).toInt(), 80);
}

TEST_F(PreviewTest, SavesTheWholeFileFormattedAsTextOrRichText)
{
    WriteFile(QStringLiteral("Trial.tmp"), Pages(2));
    frmPrintPreview preview;
    preview.setFileName(QStringLiteral("Trial.tmp"));
    ASSERT_TRUE(preview.Load());
    // The real save dialog, registered as the program registers it: the text format chosen by
    // its letter and the name typed, as a user would.
    clsWindowOpener::Register(QStringLiteral("frmUtilitySaveFile"),
                              [](QWidget* owner) { return new frmUtilitySaveFile(owner); });
    QString asked;
    {
        ModalDriver driver({[&asked](QWidget* dialog) {
            // A failed ASSERT leaves just this step, not the test; the checks after the scope
            // still run.
            ASSERT_EQ(dialog->objectName(), "frmUtilitySaveFile");
            asked = dialog->property("FormType").toString();
            SmartTextBox* format = field(dialog, "txtSmartCombo_1");
            WindowKeys::Type(format, QStringLiteral("T"));
            QTest::keyClick(format, Qt::Key_Return);
            QTest::keyClick(format, Qt::Key_Return);
            WindowKeys::Type(field(dialog, "txtSmartText_2"), QStringLiteral("Saved.txt"));
            QTest::keyClick(field(dialog, "txtSmartText_2"), Qt::Key_F12);
            // SaveFile waits while the dialog is open, so if F12 did not close it, Escape is sent
            // to do so.
            if (dialog->isVisible())
                QTest::keyClick(field(dialog, "txtSmartText_2"), Qt::Key_Escape);
        }});
        preview.SaveFile();
    }
    EXPECT_EQ(asked, "SAVE_FILE_AS");
    QFile text(programFile("Saved.txt"));
    ASSERT_TRUE(text.open(QIODevice::ReadOnly));
    // The form feeds go; the line ends after them stay.
    EXPECT_EQ(text.readAll(), "page 1\nline two\n\npage 2\nline two\n\n");

    // SaveAs is the way without the dialog; format 2 writes rich text.
    ASSERT_TRUE(preview.SaveAs(programFile("Saved.rtf"), 2));
    QFile rtf(programFile("Saved.rtf"));
    ASSERT_TRUE(rtf.open(QIODevice::ReadOnly));
    const QByteArray written = rtf.readAll();
    EXPECT_TRUE(written.startsWith("{\\rtf1\\ansi\\ansicpg1252"));
    // The brace after the title closes its group, so the bold does not run on into the next line.
    EXPECT_TRUE(written.contains("\\fs20\\b page 1}"));
    EXPECT_TRUE(written.contains("line two\\par"));
}

TEST_F(PreviewTest, ThePrintingModeIsChosenAndKeptAtOnce)
{
    WriteFile(QStringLiteral("Trial.tmp"), Pages(1));
    frmPrintPreview preview;
    preview.setFileName(QStringLiteral("Trial.tmp"));
    ASSERT_TRUE(WindowKeys::Show(preview));
    // The real list of printing modes, registered as the program registers it; Windows Mode
    // is typed and chosen there.
    clsWindowOpener::Register(QStringLiteral("frmUtilVchType"), [](QWidget* owner) { return new frmUtilVchType(owner); });
    // Starts at -1 so that the 0 read from the list differs from a step that never ran.
    int asked = -1;
    {
        ModalDriver driver({[&asked](QWidget* list) {
            ASSERT_EQ(list->objectName(), "frmUtilVchType");
            asked = list->property("MasterCode1").toInt();
            EXPECT_EQ(list->property("FormType").toInt(), 50);
            auto* box = list->findChild<SmartTextBox*>(QStringLiteral("txtSmartCombo"));
            ASSERT_NE(box, nullptr);
            box->setFocus();
            WindowKeys::Type(box, QStringLiteral("Windows"));
            QTest::keyClick(box, Qt::Key_Return);
            if (list->isVisible())
                QTest::keyClick(box, Qt::Key_Escape);
        }});
        AltKey(preview.txtPage(), Qt::Key_T);
    }
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(preview.PrintingMode(), frmPrintPreview::WindowsMode);
    // Read from the settings row while the preview is still open, so the choice was stored when
    // made and not on closing.
    EXPECT_NE(cell("B9", 7).toInt(), 0);
}

TEST_F(PreviewTest, ASelectionPrintsInTextModeWithTheCodesOfItsSize)
{
    const clsConstants k;
    WriteFile(QStringLiteral("Trial.tmp"), k.P_CONDENSE_ON() + "small print" + k.P_CONDENSE_OFF() + " normal\r\n" +
                                               k.P_FORM_FEED() + "\r\n");
    frmPrintPreview preview;
    preview.setFileName(QStringLiteral("Trial.tmp"));
    preview.setNoOfCopies(3);
    ASSERT_TRUE(preview.Load());
    QTextCursor cursor(preview.txtPage()->document());
    // Positions count the characters shown, not the bytes of the file: 0 to 5 is "small", and the
    // condense codes take no place.
    cursor.setPosition(0);
    cursor.setPosition(5, QTextCursor::KeepAnchor);
    preview.txtPage()->setTextCursor(cursor);
    preview.PrintSelection();
    StandInPrinter::WaitForJobs();
    // The shown text holds no codes, so those around the selection are made again from its font
    // size, and a line end is added.
    EXPECT_EQ(printer.Printed(), k.P_CONDENSE_ON() + "small" + k.P_CONDENSE_OFF() + "\r\n");

    MessageScript messages;
    cursor.setPosition(0);
    // "small print" has 11 characters, so 16 reaches into " normal" and the selection holds two
    // sizes.
    cursor.setPosition(16, QTextCursor::KeepAnchor);
    preview.txtPage()->setTextCursor(cursor);
    preview.PrintSelection();
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].text, "Selected Text Must Be In Same\r\nFont Size for Dos Printing");
    // Still the one job of the first selection: the three copies set above do not multiply it, and
    // the refused selection sent nothing.
    EXPECT_EQ(printer.Calls().size(), 1);
}

TEST_F(PreviewTest, AltPAsksThePagesFromTheOneShownToTheLast)
{
    WriteFile(QStringLiteral("Trial.tmp"), Pages(6));
    frmPrintPreview preview;
    preview.setFileName(QStringLiteral("Trial.tmp"));
    ASSERT_TRUE(WindowKeys::Show(preview));
    preview.LoadPage(4, true);
    QString offered;
    {
        ModalDriver driver({[&](QWidget* dialog) {
            offered = field(dialog, "txtSmartText_0")->Text() + "-" + field(dialog, "txtSmartText_1")->Text();
            // Return in the last box accepts both values as they were offered.
            field(dialog, "txtSmartText_1")->setFocus();
            pressKey(dialog, Qt::Key_Return);
        }});
        AltKey(preview.txtPage(), Qt::Key_P);
    }
    StandInPrinter::WaitForJobs();
    EXPECT_EQ(offered, "4-6");
    // Pages 4, 5 and 6 once each, in order, since the number of copies was left at 1.
    EXPECT_EQ(printer.Printed(), Page(4) + Page(5) + Page(6));
}
