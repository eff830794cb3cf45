#pragma once
#include <QColor>

// Colour values as the windows and stored designs write them: 0xBBGGRR, or a system colour
// 0x80000000 + n taken from the application's palette.
class clsOleColor
{
public:
    static QColor ToColor(quint32 value);
    static quint32 FromColor(const QColor& color);
};
