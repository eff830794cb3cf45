/*
 * Turns a list of formatted runs into one RTF byte string in two passes. The first gathers the
 * font names, because the font table stands ahead of the text that refers to it by number; the
 * second writes each run as a picture or as a group of its own in braces. Text goes through
 * Escaped, so the result holds plain ASCII only.
 */
#include "clsRtfWriter.h"

#include <QBuffer>
#include <QImage>
#include <QStringList>
#include <cmath>

namespace clsRtfWriter {

namespace {

// The text of a run with RTF's special characters escaped.
QByteArray Escaped(const QString& text)
{
    QByteArray out;
    out.reserve(text.size());
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u == '\n')
            out += "\\par\n";
        else if (u == '\t')
            out += "\\tab ";
        else if (u == '\\' || u == '{' || u == '}')
            out += QByteArray(1, '\\') + char(u);
        else if (u >= 0x20 && u < 0x80)
            out += char(u);
        else
            out += "\\u" + QByteArray::number(qint16(u)) + '?';
    }
    return out;
}

// Gives nothing for a picture that cannot be loaded or encoded, so its run is simply left out. The
// goal size assumes 96 pixels to an inch: 96 * 15 = 1440 twips.
QByteArray Picture(const QString& file)
{
    const QImage image(file);
    if (image.isNull())
        return QByteArray();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return QByteArray();
    // 15 twips to a pixel.
    return "{\\pict\\pngblip\\picw" + QByteArray::number(image.width()) + "\\pich" +
           QByteArray::number(image.height()) + "\\picwgoal" + QByteArray::number(image.width() * 15) +
           "\\pichgoal" + QByteArray::number(image.height() * 15) + "\n" + png.toHex() + "}";
}

} // namespace

QByteArray Write(const clsPrintRuns& runs, const QString& pageFamily)
{
    // The place in this list is the font's number; the page's font is first and so is \f0, which
    // runs without a font name use.
    QStringList fonts{pageFamily};
    for (const clsPrintRun& run : runs)
        if (!run.FontName.isEmpty() && !fonts.contains(run.FontName))
            fonts << run.FontName;

    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0\n{\\fonttbl";
    for (int i = 0; i < fonts.size(); ++i)
        rtf += "{\\f" + QByteArray::number(i) + (i == 0 ? "\\fmodern" : "\\fnil") + "\\fcharset0 " +
               Escaped(fonts[i]) + ";}";
    rtf += "}\n\\pard\\plain\\f0\\fs20\n";
    for (const clsPrintRun& run : runs) {
        if (!run.ImageFile.isEmpty()) {
            rtf += Picture(run.ImageFile);
            continue;
        }
        // The brace keeps the formatting from reaching the next run. \fs counts half points, so 10
        // points give \fs20.
        rtf += "{\\f" + QByteArray::number(run.FontName.isEmpty() ? 0 : fonts.indexOf(run.FontName)) + "\\fs" +
               QByteArray::number(run.PointSize * 2);
        if (run.Bold)
            rtf += "\\b";
        if (run.Italic)
            rtf += "\\i";
        if (run.Underline)
            rtf += "\\ul";
        // Half points: 72 twips are 3.6 points.
        const int halfPoints = int(std::lround(std::abs(run.RaiseTwips) / 10.0));
        if (run.RaiseTwips > 0)
            rtf += "\\up" + QByteArray::number(halfPoints);
        else if (run.RaiseTwips < 0)
            rtf += "\\dn" + QByteArray::number(halfPoints);
        // The space ends the last control word and is not part of the text; without it a text
        // starting with a digit would be read into the number before it.
        rtf += ' ' + Escaped(run.Text) + '}';
    }
    rtf += "\n}\n";
    return rtf;
}

} // namespace clsRtfWriter
