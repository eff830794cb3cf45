#pragma once
#include <QColor>

class QWidget;

// Colour values as the windows and stored designs write them: 0xBBGGRR, or a system colour
// 0x80000000 + n taken from the application's palette.
class clsOleColor
{
public:
    static QColor ToColor(quint32 value);
    static quint32 FromColor(const QColor& color);

    // The background every entry window is given (red 236, green 233, blue 216).
    static constexpr quint32 FormBackColor = 0xD8E9EC;
    // Paints the widget's own background in the colour.
    static void setBackColor(QWidget* widget, quint32 value = FormBackColor);
};
