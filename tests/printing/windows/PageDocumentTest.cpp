#include "support/TestEnvironment.h"

#include "clsConstants.h"
#include "clsPageDocument.h"
#include "clsPageFormatter.h"
#include "clsRtfWriter.h"

#include <QDir>
#include <QFontDatabase>
#include <QImage>
#include <QTextBlock>
#include <QTextDocument>

namespace {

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
    EXPECT_EQ(document.blockCount(), 3);
    EXPECT_EQ(document.toPlainText(), "Title\nWIDE x2\nserif");
    EXPECT_EQ(FormatAt(document, "Title").fontWeight(), QFont::Bold);
    EXPECT_EQ(FormatAt(document, "WIDE").fontPointSize(), 20);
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
    QDir().mkpath(programFile("Design"));
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::red);
    ASSERT_TRUE(logo.save(programFile("Design/Logo.png")));
    QTextDocument document;
    clsPageDocument::Fill(document, clsPageFormatter::FormatPage("A<IMAGE_Logo.png>B", clsConstants()));
    EXPECT_EQ(FormatAt(document, QString(QChar::ObjectReplacementCharacter)).isImageFormat(), true);
    const QByteArray rtf = clsRtfWriter::Write(clsPageDocument::Runs(document), QStringLiteral("Mono"));
    EXPECT_TRUE(rtf.contains("{\\pict\\pngblip\\picw40\\pich20"));
}

TEST(RtfWriter, EscapesItsOwnCharactersAndWritesOthersAsUnicode)
{
    clsPrintRun run;
    run.Text = QStringLiteral("a{b}\\c \u20AC\nd");
    const QByteArray rtf = clsRtfWriter::Write({run}, QStringLiteral("Mono"));
    EXPECT_TRUE(rtf.contains("a\\{b\\}\\\\c \\u8364?\\par\nd")) << rtf.toStdString();
}
