/*
 * Converts between stored 32-bit colour numbers and Qt colours, and fills a widget's background
 * through the same conversion.
 */
#include "clsOleColor.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

QColor clsOleColor::ToColor(quint32 value)
{
    // The palette is read at call time, so a colour already returned does not follow a later
    // palette change.
    if (value & 0x80000000u) {
        const QPalette pal = QApplication::palette();
        switch (value & 0xFF) {
        case 0x05: return pal.color(QPalette::Base);           // window background
        case 0x08: return pal.color(QPalette::Text);           // window text
        case 0x0D: return pal.color(QPalette::Highlight);
        case 0x0E: return pal.color(QPalette::HighlightedText);
        case 0x0F: return pal.color(QPalette::Button);         // button face
        case 0x12: return pal.color(QPalette::ButtonText);
        default: return pal.color(QPalette::Window);
        }
    }
    // Red is the lowest byte: 0xFFFFC0 gives red 192, green 255, blue 255.
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

// Alpha is dropped, and a system colour resolved by ToColor comes back as plain RGB.
quint32 clsOleColor::FromColor(const QColor& color)
{
    return static_cast<quint32>(color.red()) | (static_cast<quint32>(color.green()) << 8) |
           (static_cast<quint32>(color.blue()) << 16);
}

void clsOleColor::setBackColor(QWidget* widget, quint32 value)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, ToColor(value));
    widget->setPalette(pal);
    // Without this a plain child widget would not paint its Window colour.
    widget->setAutoFillBackground(true);
}
