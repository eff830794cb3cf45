/*
 * Converts between runs of formatted text and a QTextDocument, and measures runs without building
 * a document. Fill writes runs into a document and Runs reads them back, so what FormatOf sets and
 * what Runs reads must be changed together. FontOf and WidestLine build on the same FormatOf and
 * page font as Fill, so that measured widths agree with the layout.
 */
#include "clsPageDocument.h"

#include <QAbstractTextDocumentLayout>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QTextBlock>
#include <QImage>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>

namespace clsPageDocument {

namespace {

// Pictures wider than this many pixels are shown scaled down to it.
constexpr int MaxPictureWidth = 600;

QString PictureScheme()
{
    // Put before a picture's file name in the document; Runs recognises it and takes it off to get
    // the file back.
    return QStringLiteral("dovrane-picture:");
}

QTextCharFormat FormatOf(const clsPrintRun& run, const QString& family)
{
    QTextCharFormat format;
    format.setFontFamilies({run.FontName.isEmpty() ? family : run.FontName});
    // A run with a font of its own may be proportional, so fixed pitch is asked for only in the
    // page's font.
    format.setFontFixedPitch(run.FontName.isEmpty());
    format.setFontPointSize(run.PointSize);
    format.setFontWeight(run.Bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(run.Italic);
    format.setFontUnderline(run.Underline);
    // 120 twips at 12 points (240 twips) give an offset of 50; Runs turns 50 back into 120.
    if (run.RaiseTwips != 0) {
        // The offset is a share of the font's height: twips over the size in twips.
        format.setBaselineOffset(100.0 * run.RaiseTwips / (run.PointSize * 20.0));
        format.setVerticalAlignment(QTextCharFormat::AlignBaseline);
    }
    return format;
}

QString PageFamily(const QString& family)
{
    return family.isEmpty() ? FixedPitchFamily() : family;
}

// The page's font: the runs' look is set over it.
QFont PageFont(const QString& family)
{
    QFont font(PageFamily(family));
    font.setFixedPitch(family.isEmpty());
    font.setStyleHint(QFont::TypeWriter);
    font.setPointSize(clsPrintRun::NormalSize);
    return font;
}

void InsertPicture(QTextDocument& document, QTextCursor& cursor, const QString& file)
{
    const QImage image(file);
    // A file that cannot be read as a picture leaves nothing in the document, and the text goes
    // on.
    if (image.isNull())
        return;
    const QUrl name(PictureScheme() + file);
    // Stored under the same name as the format's, so the layout finds the picture in the document
    // itself.
    document.addResource(QTextDocument::ImageResource, name, image);
    QTextImageFormat format;
    format.setName(name.toString());
    if (image.width() > MaxPictureWidth) {
        format.setWidth(MaxPictureWidth);
        // The height shrinks by the same share: 1200 by 800 pixels are shown as 600 by 400.
        format.setHeight(double(image.height()) * MaxPictureWidth / image.width());
    }
    cursor.insertImage(format);
}

} // namespace

QString FixedPitchFamily()
{
    // Looked up once, at the first call, and kept while the program runs. The font database needs
    // the GUI application object, so no call may come before that exists.
    static const QString family = [] {
        const QString courier = QStringLiteral("Courier New");
        if (QFontDatabase::families().contains(courier, Qt::CaseInsensitive))
            return courier;
        return QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
    }();
    return family;
}

void Fill(QTextDocument& document, const clsPrintRuns& runs, const QString& family)
{
    const QString pageFamily = PageFamily(family);
    document.clear();
    // Runs compares against this font's family to tell the page's font from a run's own, so it
    // must be the family the runs are set in.
    document.setDefaultFont(PageFont(family));
    document.setDocumentMargin(Margin);
    QTextCursor cursor(&document);
    // One edit block joins the insertions, so the layout is brought up to date once and not after
    // every run.
    cursor.beginEditBlock();
    for (const clsPrintRun& run : runs) {
        if (!run.ImageFile.isEmpty()) {
            InsertPicture(document, cursor, run.ImageFile);
            continue;
        }
        cursor.insertText(run.Text, FormatOf(run, pageFamily));
    }
    cursor.endEditBlock();
}

QFont FontOf(const clsPrintRun& run, const QString& family)
{
    // The format names only some properties of a font; resolve takes the rest from the page's
    // font, as the document does with its default font.
    return FormatOf(run, PageFamily(family)).font().resolve(PageFont(family));
}

qreal MarginOn(QPaintDevice* device)
{
    // The layout sets the margin in the device's pixels as it does its fonts: an empty document
    // is its two margins wide.
    QTextDocument document;
    document.setDocumentMargin(Margin);
    document.documentLayout()->setPaintDevice(device);
    document.setTextWidth(-1);
    return document.size().width() / 2;
}

Widest WidestLine(const clsPrintRuns& runs, QPaintDevice* device, const QString& family)
{
    // One set of metrics per look: a page holds a handful.
    QHash<QString, QFontMetricsF> metrics;
    const auto metricsOf = [&](const clsPrintRun& run) -> const QFontMetricsF& {
        // Underline is left out because it does not change a width, and raised text counts only as
        // raised or not, whatever the amount.
        const QString key = QStringLiteral("%1|%2|%3|%4")
                                .arg(run.FontName)
                                .arg(run.PointSize)
                                .arg(int(run.Bold) * 2 + int(run.Italic))
                                .arg(run.RaiseTwips != 0);
        auto found = metrics.constFind(key);
        if (found == metrics.constEnd()) {
            found = metrics.insert(key, QFontMetricsF(FontOf(run, family), device));
        }
        // This refers into the hash, and a later insertion may move its entries; use it only until
        // the next call.
        return *found;
    };
    Widest widest;
    qreal line = 0;
    int smallest = 0;
    const auto endLine = [&] {
        // Of lines equally wide the first one counts, and with it its smallest face.
        if (line > widest.Width) {
            widest.Width = line;
            widest.SmallestFace = smallest;
        }
        line = 0;
        smallest = 0;
    };
    for (const clsPrintRun& run : runs) {
        if (!run.ImageFile.isEmpty())
            continue;
        const QFontMetricsF& fm = metricsOf(run);
        qsizetype from = 0;
        // A line may go on over several runs, so only a newline closes it. For "AB\n" the second
        // pass starts at 3, finds no text and leaves the new line open for the next run.
        while (from <= run.Text.size()) {
            qsizetype end = run.Text.indexOf(QLatin1Char('\n'), from);
            const bool ends = end >= 0;
            if (!ends)
                end = run.Text.size();
            if (end > from) {
                const QStringView piece = QStringView(run.Text).mid(from, end - from);
                line += fm.horizontalAdvance(piece.toString());
                // Blanks add to the width but not to the smallest face, as nobody has to read
                // them.
                if (!piece.trimmed().isEmpty() && (smallest == 0 || run.PointSize < smallest))
                    smallest = run.PointSize;
            }
            if (!ends)
                break;
            endLine();
            from = end + 1;
        }
    }
    // The last line has no newline to close it.
    endLine();
    // A page without measurable text keeps a width of 0, which tells the caller that there is
    // nothing to fit.
    if (widest.Width > 0)
        widest.Width += 2 * MarginOn(device);
    return widest;
}

clsPrintRuns Runs(const QTextDocument& document)
{
    clsPrintRuns runs;
    const QString pageFamily = document.defaultFont().family();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // The newline stands between blocks, so two blocks give one and the last block adds none.
        if (block != document.begin()) {
            // An empty first block leaves no run behind, and the newline needs one to stand in.
            if (runs.empty())
                runs.emplace_back();
            runs.back().Text += QLatin1Char('\n');
        }
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            clsPrintRun run;
            if (format.isImageFormat()) {
                QString name = format.toImageFormat().name();
                if (name.startsWith(PictureScheme()))
                    name = name.mid(PictureScheme().size());
                run.ImageFile = name;
                runs.push_back(run);
                continue;
            }
            run.Text = fragment.text();
            run.Bold = format.fontWeight() >= QFont::Bold;
            run.Italic = format.fontItalic();
            run.Underline = format.fontUnderline();
            run.PointSize = format.hasProperty(QTextFormat::FontPointSize) ? qRound(format.fontPointSize())
                                                                            : clsPrintRun::NormalSize;
            const QStringList families = format.fontFamilies().toStringList();
            // A name is kept only where it differs from the page's, so filling another document
            // with these runs in a different page font changes them too.
            if (!families.isEmpty() && families.first() != pageFamily)
                run.FontName = families.first();
            if (format.hasProperty(QTextFormat::TextBaselineOffset))
                run.RaiseTwips = qRound(format.baselineOffset() * run.PointSize * 20.0 / 100.0);
            // Neighbouring fragments of one look become one run again.
            if (!runs.empty() && runs.back().SameLook(run))
                runs.back().Text += run.Text;
            else
                runs.push_back(run);
        }
    }
    return runs;
}

} // namespace clsPageDocument
