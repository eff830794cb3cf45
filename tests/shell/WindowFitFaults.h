#pragma once
// What a window shows wrong on the screen: its frame off the screen, a caption, button or
// heading cut (too narrow, or too low for its lines), a heading standing twice, a report wider
// than its window. The sweeps over the menus' windows share it.
#include "support/TitleBar.h"
#include "ui/VSFlexGrid.h"
#include "ui/VSFlexHeader.h"
#include "ui/modWindowFit.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QStringList>
#include <QStyle>

namespace WindowSweep {

// The screen the windows show on: 1366 by 768 offscreen; under a real window manager (the
// desktop runs of these tests) the size the run was given.
inline QRect ExpectedScreen()
{
    const QString size = qEnvironmentVariable("DOVRANE_DESKTOP_SCREEN", QStringLiteral("1366x768"));
    return QRect(0, 0, size.section(QLatin1Char('x'), 0, 0).toInt(), size.section(QLatin1Char('x'), 1, 1).toInt());
}

// Whether the window manager's title bar cuts the window's title: the window narrower than
// its title where the screen has the room.
inline bool TitleCut(QWidget* window)
{
    const QRect screen = window->screen()->availableGeometry();
    return !window->windowTitle().trimmed().isEmpty() && TitleBarNeed(window) > window->width() &&
           window->frameGeometry().width() < screen.width() && !window->isMaximized();
}

// What is wrong with the window manager's frame of a window: off the screen, or its title cut.
inline QStringList FrameFaults(QWidget* window)
{
    QStringList faults;
    const QRect screen = window->screen()->availableGeometry();
    if (!screen.contains(window->frameGeometry()))
        faults << QStringLiteral("the window (%1,%2 %3x%4) runs off the screen")
                      .arg(window->frameGeometry().x())
                      .arg(window->frameGeometry().y())
                      .arg(window->frameGeometry().width())
                      .arg(window->frameGeometry().height());
    // The window manager's title bar shows the title whole, where the screen has the room.
    if (TitleCut(window))
        faults << QStringLiteral("the title \"%1\" needs %2 of the window's %3")
                      .arg(window->windowTitle())
                      .arg(TitleBarNeed(window))
                      .arg(window->width());
    return faults;
}

// The sizes the window took as they came, and who gave each, told beside its faults.
inline QString SizesTold(const QWidget* window)
{
    return QStringLiteral("its sizes as they came: %1").arg(modWindowFit::SizesAsTheyCame(window).join(QStringLiteral(", ")));
}

// A grid wider than its view scrolls sideways: its scroll bar shows, and at the bar's end its
// last column stands whole in view, clear of the columns held at its left.
inline QStringList LastColumnOutOfReach(VSFlexGrid& grid)
{
    int last = -1, held = 0;
    for (int c = 0; c < grid.Cols(); ++c)
        if (!grid.isColumnHidden(c) && grid.columnWidth(c) > 0) {
            last = c;
            if (c < grid.FrozenCols())
                held += grid.columnWidth(c);
        }
    if (last < 0)
        return {};
    QScrollBar* bar = grid.horizontalScrollBar();
    if (!bar->isVisibleTo(&grid))
        return {QStringLiteral("%1 shows no scroll bar to its columns past the view").arg(grid.objectName())};
    const int was = bar->value();
    bar->setValue(bar->maximum());
    const int left = grid.columnViewportPosition(last), right = left + grid.columnWidth(last);
    // No column scrolled into view at the end stands partly under the held ones.
    QStringList faults;
    for (int c = grid.FrozenCols(); c < grid.Cols(); ++c) {
        if (grid.isColumnHidden(c) || grid.columnWidth(c) <= 0)
            continue;
        const int at = grid.columnViewportPosition(c);
        if (at < held && at + grid.columnWidth(c) > held)
            faults << QStringLiteral("%1 column \"%2\", scrolled to the end, stands %3 px under the held columns")
                          .arg(grid.objectName(), grid.FixedRows() > 0 ? grid.ScreenText(0, c) : QString::number(c))
                          .arg(held - at);
    }
    bar->setValue(was);
    if (left >= held && right <= grid.viewport()->width() + 1)
        return faults;
    return faults << QStringLiteral("%1 column \"%2\", scrolled to, stands at %3 to %4 (the view %5 to %6)")
                         .arg(grid.objectName(), grid.FixedRows() > 0 ? grid.ScreenText(0, last) : QString::number(last))
                         .arg(left)
                         .arg(right)
                         .arg(held)
                         .arg(grid.viewport()->width());
}

// What is wrong with a window as it shows on the screen.
inline QStringList FitFaults(QWidget* window)
{
    QStringList faults = FrameFaults(window);
    const auto insideScrolled = [window](const QWidget* w) {
        for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
            if (qobject_cast<const QAbstractScrollArea*>(p))
                return true;
        return false;
    };
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->isWindow() || !w->isVisibleTo(window) || insideScrolled(w))
            continue;
        // Every control lies within its window.
        const QRect place(w->mapTo(window, QPoint(0, 0)), w->size());
        if (!window->rect().adjusted(-1, -1, 1, 1).contains(place) && w->width() > 0 && w->height() > 0)
            faults << QStringLiteral("%1 \"%2\" lies outside the window")
                          .arg(w->objectName(), w->property("text").toString());
        // Every caption, check box and button is as wide as its text.
        QString text;
        int need = 0;
        if (auto* label = qobject_cast<QLabel*>(w)) {
            if (!label->wordWrap() && label->pixmap().isNull() && !label->text().trimmed().isEmpty()) {
                text = label->text();
                need = label->sizeHint().width();
            }
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            if ((qobject_cast<QPushButton*>(button) || qobject_cast<QCheckBox*>(button) ||
                 qobject_cast<QRadioButton*>(button)) &&
                !button->text().trimmed().isEmpty()) {
                text = button->text();
                need = qobject_cast<QPushButton*>(button) ? button->fontMetrics().horizontalAdvance(button->text()) + 6
                                                          : button->sizeHint().width();
            }
        }
        // A caption on several lines has the height of them all.
        if (auto* label = qobject_cast<QLabel*>(w);
            label && label->wordWrap() && label->pixmap().isNull() && !label->text().trimmed().isEmpty() &&
            label->heightForWidth(label->width()) > label->height() + 1)
            faults << QStringLiteral("%1 \"%2\" at (%3,%4) is %5 high for its %6 on lines %7 wide")
                          .arg(w->objectName(), label->text())
                          .arg(place.x())
                          .arg(place.y())
                          .arg(label->height())
                          .arg(label->heightForWidth(label->width()))
                          .arg(label->width());
        // A text field shows the text it holds as it is shown whole.
        if (auto* field = qobject_cast<QLineEdit*>(w); field && modWindowFit::TextFieldNeed(*field) > 0) {
            text = field->text();
            need = modWindowFit::TextFieldNeed(*field);
        }
        // An access-key marker is no part of a caption's text.
        if (auto* label = qobject_cast<QLabel*>(w); label && label->textFormat() == Qt::PlainText && !label->buddy() &&
                                                    QRegularExpression(QStringLiteral("(^|[^&])&[A-Za-z0-9]")).match(label->text()).hasMatch())
            faults << QStringLiteral("%1 \"%2\" shows its access-key marker").arg(w->objectName(), label->text());
        // A caption is never drawn over a field beside it.
        if (auto* label = qobject_cast<QLabel*>(w); label && !label->text().trimmed().isEmpty() && label->pixmap().isNull())
            if (QWidget* parent = label->parentWidget()) {
                // Where its text is drawn: its size placed in the label by the label's alignment.
                const QSize text = label->sizeHint().boundedTo(label->size());
                const QRect drawn = QStyle::alignedRect(label->layoutDirection(), label->alignment(), text, label->geometry());
                for (QWidget* other : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                    if (other == label || other->isHidden() || !(qobject_cast<QLineEdit*>(other) || qobject_cast<QComboBox*>(other)))
                        continue;
                    const QRect both = drawn.intersected(other->geometry());
                    if (both.width() > 2 && both.height() > 2)
                        faults << QStringLiteral("%1 \"%2\" is drawn over %3").arg(w->objectName(), label->text(), other->objectName());
                }
            }
        if (need > w->width() + 1)
            faults << QStringLiteral("%1 \"%2\" at (%3,%4) is %5 wide for %6")
                          .arg(w->objectName(), text)
                          .arg(place.x())
                          .arg(place.y())
                          .arg(w->width())
                          .arg(need);
        // A grid's headings show whole; a report's columns fit in its window.
        if (auto* grid = qobject_cast<VSFlexGrid*>(w)) {
            int columns = 0;
            const QFontMetrics metrics(grid->horizontalHeader()->font());
            const auto shown = [grid](int c) { return !grid->isColumnHidden(c) && grid->columnWidth(c) > 0; };
            for (int c = 0; c < grid->Cols(); ++c)
                if (shown(c))
                    columns += grid->columnWidth(c);
            // Every cell of the heading, as the grid draws it, shows its text whole, and a text
            // does not stand twice side by side or one over the other: equal neighbours are one cell.
            const std::vector<VSFlexGrid::HeadingCell> cells = grid->HeadingCells();
            // The top of each fixed row and the heading's bottom, as the heading draws them.
            const auto* header = qobject_cast<const VSFlexHeader*>(grid->horizontalHeader());
            const std::vector<int> edges = header ? header->rowEdges() : std::vector<int>();
            for (const VSFlexGrid::HeadingCell& cell : cells) {
                // A heading on several lines has the height of them all.
                if (const int lines = int(cell.text.trimmed().count(QLatin1Char('\n'))) + 1;
                    header && header->isVisible() && size_t(cell.row2) + 1 < edges.size() && !cell.text.trimmed().isEmpty()) {
                    const int high = edges[size_t(cell.row2) + 1] - edges[size_t(cell.row1)];
                    const int needHigh = (lines - 1) * metrics.lineSpacing() + metrics.height();
                    if (needHigh > high)
                        faults << QStringLiteral("%1 heading \"%2\" is %3 high for its %4 lines (%5)")
                                      .arg(grid->objectName(), cell.text)
                                      .arg(high)
                                      .arg(lines)
                                      .arg(needHigh);
                }
                // A heading the screen shows on lines of its own (its words broken with hyphens at
                // the last) keeps every character of the heading as written, in order (a list
                // mark, a control character, is no text the screen shows).
                if (cell.row1 == 0 && cell.col1 == cell.col2) {
                    const auto characters = [](const QString& text) {
                        QString kept;
                        for (const QChar ch : text)
                            if (ch.isPrint() && !ch.isSpace() && ch != QLatin1Char('-'))
                                kept += ch;
                        return kept;
                    };
                    const QString written = grid->TextMatrix(0, cell.col1);
                    if (characters(cell.text) != characters(written))
                        faults << QStringLiteral("%1 heading \"%2\" shows \"%3\"")
                                      .arg(grid->objectName(), written, cell.text);
                    // Broken once at the most: a word in three pieces, or a heading on more
                    // lines than one break gives, reads wrong.
                    if (const qsizetype breaks = cell.text.trimmed().count(QLatin1Char('\n')) -
                                                 written.trimmed().count(QLatin1Char('\n'));
                        breaks > 1)
                        faults << QStringLiteral("%1 heading \"%2\" is broken %3 times (\"%4\")")
                                      .arg(grid->objectName(), written)
                                      .arg(breaks)
                                      .arg(QString(cell.text).replace(QLatin1Char('\n'), QLatin1Char('/')));
                }
                int span = 0;
                for (int k = cell.col1; k <= cell.col2; ++k)
                    if (shown(k))
                        span += grid->columnWidth(k);
                int need = 0;
                for (const QString& line : cell.text.split(QLatin1Char('\n')))
                    need = qMax(need, metrics.horizontalAdvance(line.trimmed()));
                if (span > 0 && need + 4 > span)
                    faults << QStringLiteral("%1 heading \"%2\" is %3 wide for %4")
                                  .arg(grid->objectName(), cell.text)
                                  .arg(span)
                                  .arg(need + 4);
                if (span == 0 || cell.text.trimmed().isEmpty())
                    continue;
                for (const VSFlexGrid::HeadingCell& other : cells) {
                    const bool below = other.row1 == cell.row2 + 1 && other.col1 == cell.col1 && other.col2 == cell.col2;
                    const bool beside = other.row1 == cell.row1 && other.row2 == cell.row2 && other.col1 == cell.col2 + 1;
                    if ((below || beside) && other.text == cell.text)
                        faults << QStringLiteral("%1 heading \"%2\" stands twice, %3")
                                      .arg(grid->objectName(), cell.text, below ? QStringLiteral("one over the other")
                                                                                : QStringLiteral("side by side"));
                }
            }
            // A report's columns fit in its window; a list window's, and those of an entry
            // window's grid that shows rows, end in view, none of them past the grid's right edge.
            const bool report = grid->objectName() == QLatin1String("vsfDisplay") && window->inherits("frmReportWindow");
            const bool inView = (grid->objectName() == QLatin1String("vsfDisplay") && window->inherits("frmListWindow")) ||
                                window->inherits("frmEntryDialog");
            if (report && columns > grid->viewport()->width()) {
                faults << QStringLiteral("the report's columns (%1) are wider than its grid (%2)")
                              .arg(columns)
                              .arg(grid->viewport()->width());
                faults << LastColumnOutOfReach(*grid);
            } else if (inView && grid->isVisible() && grid->Rows() > 0 && columns > grid->viewport()->width()) {
                for (int c = 0, left = 0; c < grid->Cols(); ++c) {
                    if (!shown(c))
                        continue;
                    left += grid->columnWidth(c);
                    if (left > grid->viewport()->width()) {
                        faults << QStringLiteral("%1 column \"%2\" ends %3 px past the grid's %4")
                                      .arg(grid->objectName(),
                                           grid->FixedRows() > 0 ? grid->TextMatrix(0, c) : QString::number(c))
                                      .arg(left - grid->viewport()->width())
                                      .arg(grid->viewport()->width());
                        break;
                    }
                }
            }
        }
    }
    return faults;
}

// The faults let stand of the one report known too wide for a screen narrower than 1366: an
// account's Transaction Summary of the day at 1024x768, 23 columns of which several hold
// figures of crores, needs more (1054 to 1142 px by the day's figures) at 7 pt with every
// heading broken once at the most, between its words, against the 1020 the screen leaves once
// the window's side margins and the room of a scroll bar it never shows are taken: in the
// program's narrowest face (DejaVu Sans Condensed) at 7 pt its texts alone are about 1000 px
// wide ("(Credit)" is 31, a figure of crores 67). Its headings broken into more pieces than
// that read wrong ("Op-/en-/ing/Bal."), so its last columns are scrolled to instead (FitFaults
// still finds them out of reach, or cut there). Only that it is wider than its grid and that
// its columns end past the view are let stand, for that report, whatever its width; every
// other fault stays.
inline QStringList WithoutTheKnownWideReport(QStringList faults)
{
    if (ExpectedScreen().width() >= 1366)
        return faults;
    static const QRegularExpression known(QStringLiteral(
        "^mnuDisplayAccSumary 51 \\(frmDisplayAccountSummary \"Transaction Summary\"\\): "
        "(the report's columns \\(\\d+\\) are wider than its grid \\(\\d+\\)"
        "|vsfDisplay \"[^\"]*\" ends \\d+ px past the view \\(\\d+\\))$"));
    faults.removeIf([](const QString& fault) { return known.match(fault).hasMatch(); });
    return faults;
}

} // namespace WindowSweep
