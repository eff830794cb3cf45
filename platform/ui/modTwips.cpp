/*
 * Scales the layout by the application font: the average width of its letters gives a whole number
 * of twips to the pixel, by which the conversions divide or multiply. A later font change alters
 * later results, but not pixels already computed.
 */
#include "modTwips.h"

#include <QApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QtMath>

namespace modTwips {

namespace {

constexpr int MinimumTwipsPerPixel = 10;

struct Measured
{
    QFont font;
    // A default-constructed QFont takes the application's font, so comparing fonts alone could
    // match before anything was measured.
    bool done = false;
    int twipsPerPixel = DesignTwipsPerPixel;
};

} // namespace

double AverageCharWidth(const QFont& font)
{
    static const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    return QFontMetricsF(font).horizontalAdvance(letters) / letters.size();
}

int TwipsPerPixelFor(const QFont& font)
{
    const double average = AverageCharWidth(font);
    if (average <= 0)
        return DesignTwipsPerPixel;
    const int perPixel = qRound(DesignTwipsPerPixel * DesignAverageCharWidth / average);
    // An average of 7.5 pixels gives 90 / 7.5 = 12; 6 or less stays at 15, 9 or more at 10.
    return qBound(MinimumTwipsPerPixel, perPixel, DesignTwipsPerPixel);
}

int TwipsPerPixel()
{
    // Returns before the cache is touched, so a call made too early does not stop the later
    // measuring.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return DesignTwipsPerPixel;
    // Measured once per application font; comparing the font asked for is cheap.
    static Measured measured;
    const QFont font = QGuiApplication::font();
    if (!measured.done || !(font == measured.font)) {
        measured.font = font;
        measured.done = true;
        measured.twipsPerPixel = TwipsPerPixelFor(font);
    }
    return measured.twipsPerPixel;
}

int Pixels(int twips)
{
    const int perPixel = TwipsPerPixel();
    // Negative lengths are negated first so that halves round away from zero: at 12 twips, 18
    // gives 2 and -18 gives -2.
    return twips >= 0 ? (twips + perPixel / 2) / perPixel : -((-twips + perPixel / 2) / perPixel);
}

int Twips(int pixels)
{
    return pixels * TwipsPerPixel();
}

QRect Rect(int left, int top, int width, int height)
{
    const int perPixel = TwipsPerPixel();
    return QRect(left / perPixel, top / perPixel, width / perPixel, height / perPixel);
}

void UseProgramFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")});
    font.setPointSize(ProgramPointSize);
    QApplication::setFont(font);
}

} // namespace modTwips
