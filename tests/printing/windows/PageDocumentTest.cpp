/*
 * Follows print bytes through the formatter into runs, through Fill into a QTextDocument, and back
 * through Runs to plain text and RTF, checking that text, fonts, sizes and pictures survive the
 * way. The last test uses the same path to check two shorter ways of sizing a page: WidestLine,
 * which works from the runs and font metrics, and LineExtent, which works from the bytes alone.
 * Its pages come from the golden folders and from four made by hand with awkward codes.
 */
#include "support/TestEnvironment.h"

#include "clsConstants.h"
#include "clsPageDocument.h"
#include "clsPageFormatter.h"
#include "clsPrintPages.h"
#include "clsRtfWriter.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFontDatabase>
#include <QImage>
#include <QTextBlock>
#include <QPrinter>
#include <QTextDocument>
#include <algorithm>
#include <array>
#include <vector>

namespace {

// Walks the fragments in document order and returns the format of the first one containing the
// text, so a searched string must not occur earlier in the document. ADD_FAILURE is used because
// FAIL cannot stand in a function that returns a value; the test then goes on with an empty
// format.
QTextCharFormat FormatAt(const QTextDocument& document, const QString& text)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().text().contains(text))
                return it.fragment().charFormat();
    ADD_FAILURE() << "no " << text.toStdString();
    return {};
}

class PageDocument : public DvTest
{
};

} // namespace

TEST_F(PageDocument, TheRunsLookAsTheCodesSay)
{
    const clsConstants k;
    const clsPrintRuns runs =
        clsPageFormatter::FormatPage(k.P_FONT_BOLD_ON() + "Title" + k.P_FONT_BOLD_OFF() + "\r\n" + k.P_DRAW_WIDE_ON() +
                                         "WIDE" + k.P_DRAW_WIDE_OFF() + " x" + k.P_FONT_SUPER_SCRIPT_ON() + "2" +
                                         k.P_FONT_SUPER_SCRIPT_OFF() + "\r\n<FONT_NAME_Serif>serif</FONT_NAME_Serif>",
                                     k);
    QTextDocument document;
    clsPageDocument::Fill(document, runs);
    // Two line ends part the text into three lines, and each line is a block of its own.
    EXPECT_EQ(document.blockCount(), 3);
    EXPECT_EQ(document.toPlainText(), "Title\nWIDE x2\nserif");
    EXPECT_EQ(FormatAt(document, "Title").fontWeight(), QFont::Bold);
    EXPECT_EQ(FormatAt(document, "WIDE").fontPointSize(), 20);
    // A positive baseline offset lifts the text, so this tells superscript from subscript.
    EXPECT_GT(FormatAt(document, "2").baselineOffset(), 0);
    EXPECT_EQ(FormatAt(document, "serif").fontFamilies().toStringList().value(0), "Serif");
    // Courier New where it is installed, else the system's fixed-pitch font.
    const QString fixed = clsPageDocument::FixedPitchFamily();
    EXPECT_EQ(FormatAt(document, "Title").fontFamilies().toStringList().value(0), fixed);
    if (!QFontDatabase::families().contains(QStringLiteral("Courier New"))) {
        EXPECT_EQ(fixed, QFontDatabase::systemFont(QFontDatabase::FixedFont).family());
    }

    // Back from the document, as a copied piece of the page goes to the clipboard.
    const clsPrintRuns back = clsPageDocument::Runs(document);
    EXPECT_EQ(clsPageFormatter::PlainText(back), "Title\nWIDE x2\nserif");
    const QByteArray rtf = clsRtfWriter::Write(back, fixed);
    EXPECT_TRUE(rtf.contains("\\fs40 WIDE}")) << rtf.toStdString();
    EXPECT_TRUE(rtf.contains("\\fs20\\up7 2")) << rtf.toStdString();
}

TEST_F(PageDocument, APictureOfTheDesignFolderIsEmbedded)
{
    // QImage::save does not create folders, so the folder has to exist before the picture is
    // saved.
    QDir().mkpath(programFile("Design"));
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::red);
    ASSERT_TRUE(logo.save(programFile("Design/Logo.png")));
    QTextDocument document;
    clsPageDocument::Fill(document, clsPageFormatter::FormatPage("A<IMAGE_Logo.png>B", clsConstants()));
    // QTextDocument holds an inline picture as one object replacement character, which is why the
    // picture can be looked up like text.
    EXPECT_EQ(FormatAt(document, QString(QChar::ObjectReplacementCharacter)).isImageFormat(), true);
    const QByteArray rtf = clsRtfWriter::Write(clsPageDocument::Runs(document), QStringLiteral("Mono"));
    EXPECT_TRUE(rtf.contains("{\\pict\\pngblip\\picw40\\pich20"));
}

TEST(RtfWriter, EscapesItsOwnCharactersAndWritesOthersAsUnicode)
{
    clsPrintRun run;
    run.Text = QStringLiteral("a{b}\\c \u20AC\nd");
    const QByteArray rtf = clsRtfWriter::Write({run}, QStringLiteral("Mono"));
    // The euro sign is U+20AC, 8364 in decimal; the question mark after it is what a reader
    // without Unicode shows instead. The line feed becomes \par followed by a real line feed.
    EXPECT_TRUE(rtf.contains("a\\{b\\}\\\\c \\u8364?\\par\nd")) << rtf.toStdString();
}

namespace {

// The pages of the print files the report and printing tests keep, with a few of the codes
// that join, split or widen lines.
std::vector<QByteArray> SamplePages()
{
    const clsConstants k;
    std::vector<QByteArray> pages;
    for (const char* folder : {"reports/golden", "printing/golden", "shell/golden"}) {
        const QDir dir(testSourceFolder(QString::fromLatin1(folder)));
        for (const QString& name : dir.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name)) {
            QFile file(dir.filePath(name));
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const clsPrintPages file_pages(file.readAll());
            // Pages are numbered from 1, so the loop runs up to and including PageCount.
            for (int page = 1; page <= file_pages.PageCount(); ++page)
                pages.push_back(*file_pages.Page(page));
        }
    }
    // Wide stays on over the line end, so the second line mixes 10 wide characters with 7 normal
    // ones.
    pages.push_back(k.P_DRAW_WIDE_ON() + "WIDE\r\nSTILL WIDE" + k.P_DRAW_WIDE_OFF() + " narrow\r\n" + QByteArray(40, 'x'));
    // The second line starts with both condensed and CPI12 on and drops both before its last 20
    // characters.
    pages.push_back(k.P_CONDENSE_ON() + QByteArray(90, 'c') + "\r\n" + k.P_CPI12_ON() + QByteArray(60, 'd') +
                    k.P_CPI12_OFF() + k.P_CONDENSE_OFF() + QByteArray(20, 'n'));
    // Lone carriage returns, a bold-off that closes nothing, and bytes outside printable ASCII.
    pages.push_back("one\r\rtwo\r\nthree" + k.P_LINE_FEED_INC() + "\nfour" + k.P_FONT_BOLD_OFF() + "\x01\xe9\x80");
    pages.push_back("lone\rcarriage\nreturn\n\n" + k.P_CONDENSE_OFF() + "closing nothing");
    return pages;
}

} // namespace

// The page printer finds a file's widest line from the bytes and the fonts' metrics: the
// metrics give each page's widest line as the layout does, and no line of a formatted page
// shows more characters in a face than a line of its bytes allows.
TEST_F(PageDocument, TheWidestLineByMetricsIsTheLayoutsAndTheBytesBoundIt)
{
    const clsConstants k;
    // Both measurements must use the same device, as font metrics depend on its resolution. The
    // PDF format lets QPrinter work with no printer installed.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QDir(testSourceFolder(QString())).filePath(QStringLiteral("unused.pdf")));
    const std::vector<QByteArray> pages = SamplePages();
    // Files that cannot be opened are skipped silently above, so this count stops the test from
    // passing on a handful of pages.
    ASSERT_GT(pages.size(), 100u);
    for (std::size_t i = 0; i < pages.size(); ++i) {
        SCOPED_TRACE(i);
        const clsPrintRuns runs = clsPageFormatter::FormatPage(pages[i], k);
        QTextDocument document;
        clsPageDocument::Fill(document, runs);
        document.documentLayout()->setPaintDevice(&printer);
        // A text width of -1 turns wrapping off, which makes the document as wide as its longest
        // line.
        document.setTextWidth(-1);
        EXPECT_NEAR(clsPageDocument::WidestLine(runs, &printer).Width, document.size().width(), 0.01)
            << clsPageFormatter::PlainText(runs).toStdString();

        const clsPageFormatter::Extent extent = clsPageFormatter::LineExtent(pages[i], k);
        // The counts by face are compared only for pages without tags; the two checks at the end
        // show what sets Tagged.
        ASSERT_FALSE(extent.Tagged);
        // Each formatted line, counted by face.
        std::vector<std::array<int, clsPageFormatter::Faces>> lines(1);
        for (const clsPrintRun& run : runs)
            for (const QChar c : run.Text) {
                if (c == QLatin1Char('\n')) {
                    lines.emplace_back();
                    continue;
                }
                // The face is found by its point size; a size that matches no face is counted as
                // Normal.
                int face = clsPageFormatter::Normal;
                for (int f = 0; f < clsPageFormatter::Faces; ++f)
                    if (clsPageFormatter::FaceSize(clsPageFormatter::Face(f)) == run.PointSize)
                        face = f;
                ++lines.back()[std::size_t(face)];
            }
        for (const auto& line : lines) {
            // One single line of the bytes must allow the counts of all faces together. A
            // formatted line with 10 characters in one face and 7 in another is not bounded by two
            // byte lines that each allow just one of them.
            const bool bounded = std::any_of(extent.Lines.begin(), extent.Lines.end(), [&](const auto& counted) {
                for (int f = 0; f < clsPageFormatter::Faces; ++f)
                    if (line[std::size_t(f)] > counted.Plain[f] + counted.Other[f])
                        return false;
                return true;
            });
            // A line without characters needs no bound, and any_of over an empty list would be
            // false.
            EXPECT_TRUE(bounded || std::all_of(line.begin(), line.end(), [](int n) { return n == 0; }))
                << clsPageFormatter::PlainText(runs).toStdString();
        }
    }
    EXPECT_TRUE(clsPageFormatter::LineExtent("<FONT_SIZE_30>big</FONT_SIZE_30>", k).Tagged);
    EXPECT_TRUE(clsPageFormatter::LineExtent("<image_logo.png>", k).Tagged);
}
