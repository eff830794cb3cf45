/*
 * Places the labels of a sheet page on a painter, or on a picture of its own. Paint first asks
 * Refusal about the bar code texts of the page and only then sets each label from top to bottom:
 * its lines, its symbol through DrawSymbol, and its message, each starting where the one before
 * ended. Coordinates are page pixels without any scale, so a caller that wants another resolution
 * scales the painter beforehand, as PagePicture does.
 */
#include "clsLabelPainter.h"

#include <QFontMetrics>
#include <QPainter>
#include <cmath>

namespace clsLabelPainter {

QFont LabelFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    return font;
}

QImage BlankPicture(const clsLabelSheet& sheet, double scale)
{
    const auto& s = sheet.SheetSettings();
    // At least one pixel each way, as an image of no width or height is null and cannot be painted
    // on. A width of 8.5 inches at scale 2 gives 1700 pixels.
    const int width = std::max(1, int(std::lround(s.PageWidth * PixelsPerInch * scale)));
    const int height = std::max(1, int(std::lround(s.PageHeight * PixelsPerInch * scale)));
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::white);
    return picture;
}

QString Refusal(const clsLabelSheet::Page& page)
{
    for (const clsLabelSheet::Label& label : page.labels) {
        const QString refusal = clsCode128::RefusalText(label.BarCodeText);
        if (!refusal.isEmpty())
            return refusal;
    }
    return QString();
}

int DrawSymbol(QPainter& painter, const clsCode128::Symbol& symbol, const QString& text, int left, int top,
               int barHeight)
{
    const int modules = symbol.Modules();
    // The margins and the spaces are light, whatever lay under the symbol.
    painter.fillRect(QRect(left + 1, top, modules + 2 * clsCode128::QuietZone, barHeight), Qt::white);
    int x = left + 1 + clsCode128::QuietZone;
    // The widths alternate between bar and space, starting with a bar; a space only moves x on.
    bool bar = true;
    for (int width : symbol.Widths) {
        if (bar)
            painter.fillRect(QRect(x, top, width, barHeight), Qt::black);
        x += width;
        bar = !bar;
    }
    const QFontMetrics metrics(painter.font());
    // With 101 modules and a text 40 pixels wide, the text starts at left + 60 - 20, that is left
    // + 40.
    const int textLeft = left + (modules + 20) / 2 - metrics.horizontalAdvance(text) / 2;
    const int baseline = top + barHeight + metrics.ascent();
    painter.setPen(Qt::black);
    painter.drawText(QPoint(textLeft, baseline), text);
    return top + barHeight + metrics.height();
}

bool Paint(QPainter& painter, const clsLabelSheet& sheet, const clsLabelSheet::Page& page)
{
    if (!Refusal(page).isEmpty())
        return false;
    const auto& settings = sheet.SheetSettings();
    painter.save();
    painter.setFont(LabelFont());
    painter.setPen(Qt::black);
    const QFontMetrics metrics(painter.font());
    const int barHeight = std::max(1, settings.BarHeight) * 10;
    for (const clsLabelSheet::Label& label : page.labels) {
        const int x = int(std::lround(label.X * PixelsPerInch));
        int y = int(std::lround(label.Y * PixelsPerInch));
        for (const QString& line : label.Lines) {
            painter.drawText(QPoint(x, y + metrics.ascent()), line);
            y += metrics.height();
        }
        clsCode128::Symbol symbol;
        // Refusal has already passed this text, so no second check is made here.
        clsCode128::Encode(label.BarCodeText, symbol);
        y = DrawSymbol(painter, symbol, label.BarCodeText, x, y + 3, barHeight);
        if (!label.Message.isEmpty())
            painter.drawText(QPoint(x, y + metrics.ascent()), label.Message);
    }
    painter.restore();
    return true;
}

QImage PagePicture(const clsLabelSheet& sheet, int page, double scale, QString* refused)
{
    QImage picture = BlankPicture(sheet, scale);
    const clsLabelSheet::Page labels = sheet.LabelsOf(page);
    const QString refusal = Refusal(labels);
    // Written on success too, so an empty text tells the caller that the page was drawn.
    if (refused)
        *refused = refusal;
    if (!refusal.isEmpty())
        return picture;
    QPainter painter(&picture);
    painter.scale(scale, scale);
    Paint(painter, sheet, labels);
    return picture;
}

} // namespace clsLabelPainter
