#pragma once
#include <QProxyStyle>

// The program's look over the desktop's style, for every window alike:
//  - the control that has the keys shows it with a plain frame in the highlight colour (a
//    button, a check box or option, a text field), as clear as a typed field's colour;
//  - a control character in a caption or label (the character 20 that sorts "ALL" and "N/A"
//    rows first) is drawn as a blank; the text itself keeps it.
class clsAppStyle : public QProxyStyle
{
    Q_OBJECT
public:
    clsAppStyle();

    // Puts the style on the application once (the main window does, as it is made).
    static void Install();
    // The frame's width in pixels.
    static constexpr int FocusFrameWidth = 2;
    // The text as it is drawn: control characters as blanks (line breaks and tabs kept).
    static QString Drawn(QString text);

    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled,
                      const QString& text, QPalette::ColorRole textRole = QPalette::NoRole) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;

private:
    static void DrawFocusFrame(QPainter* painter, const QRect& rect, const QPalette& palette);
};
