#include "clsAppStyle.h"

#include <QApplication>
#include <QPainter>
#include <QPushButton>
#include <QStyleOption>

clsAppStyle::clsAppStyle()
{
    setObjectName(QStringLiteral("clsAppStyle"));
}

void clsAppStyle::Install()
{
    if (!qApp || qobject_cast<clsAppStyle*>(QApplication::style()))
        return;
    QApplication::setStyle(new clsAppStyle);
}

QString clsAppStyle::Drawn(QString text)
{
    for (QChar& c : text)
        if (c.unicode() < 0x20 && c != QLatin1Char('\n') && c != QLatin1Char('\t'))
            c = QLatin1Char(' ');
    return text;
}

void clsAppStyle::DrawFocusFrame(QPainter* painter, const QRect& rect, const QPalette& palette)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    const QColor colour = palette.color(QPalette::Active, QPalette::Highlight);
    for (int i = 0; i < FocusFrameWidth; ++i) {
        painter->setPen(QPen(colour, 1));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(rect.adjusted(i, i, -1 - i, -1 - i));
    }
    painter->restore();
}

void clsAppStyle::drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled,
                               const QString& text, QPalette::ColorRole textRole) const
{
    QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, Drawn(text), textRole);
}

void clsAppStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const
{
    QProxyStyle::drawControl(element, option, painter, widget);
    // A button with the keys: the frame round the whole button.
    if (element == CE_PushButton && option && (option->state & State_HasFocus))
        DrawFocusFrame(painter, option->rect, option->palette);
}

void clsAppStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                const QWidget* widget) const
{
    if (element == PE_FrameFocusRect && option) {
        // Check boxes and options frame their caption; a button has its frame already.
        if (!qobject_cast<const QPushButton*>(widget))
            DrawFocusFrame(painter, option->rect, option->palette);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    // A text field with the keys.
    if ((element == PE_FrameLineEdit || element == PE_PanelLineEdit) && option && (option->state & State_HasFocus))
        DrawFocusFrame(painter, option->rect, option->palette);
}
