#pragma once
// How the text of a progress bar reads in a picture of it (QWidget::grab): on its fill and on
// its empty part, by the contrast of colours as readable screens reckon it (1: none, 21: black
// on white; 4.5 reads well).
#include <QColor>
#include <QImage>
#include <QRect>

#include <algorithm>
#include <cmath>

inline double ContrastOf(const QColor& a, const QColor& b)
{
    const auto luminance = [](const QColor& c) {
        const auto linear = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The best contrast of any pixel of the text with the ground it stands on, on the fill (`fill`,
// of `fillColour`) and right of it (of `emptyColour`); 0 where no text stands.
struct BarLook
{
    double onFill = 0;
    double onEmpty = 0;
};

inline BarLook LookOf(const QImage& picture, const QRect& fill, const QColor& fillColour, const QColor& emptyColour)
{
    BarLook look;
    for (int y = 2; y < picture.height() - 2; ++y)
        for (int x = 2; x < picture.width() - 2; ++x) {
            const QColor pixel = picture.pixelColor(x, y);
            if (fill.adjusted(1, 1, -1, -1).contains(x, y) && pixel != fillColour)
                look.onFill = std::max(look.onFill, ContrastOf(pixel, fillColour));
            else if (x > fill.right() + 1 && pixel != emptyColour)
                look.onEmpty = std::max(look.onEmpty, ContrastOf(pixel, emptyColour));
        }
    return look;
}
