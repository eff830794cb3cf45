#pragma once
#include <QApplication>
#include <QFontMetrics>
#include <QWidget>

// The width a window manager's title bar needs to show a window's title whole: the title in
// a bold face a point larger than the program's (openbox's bold 8 points) beside the window's
// icon and its three buttons (openbox's default theme takes about 110 pixels for them and the
// title's margins).
inline int TitleBarNeed(const QWidget* window)
{
    QFont face = QApplication::font();
    face.setBold(true);
    face.setPointSizeF(face.pointSizeF() + 1);
    return QFontMetrics(face).horizontalAdvance(window->windowTitle()) + 110;
}
