/*
 * Walks the widgets below a form once and restyles each by its class: line edits, labels, flex
 * grids and radio buttons have their own look, and other classes are left alone. A Tag settles the
 * details, such as which text boxes align right and which label look applies. The Esc control is
 * cleared first, whatever the form holds. Fonts and colours set here replace earlier ones, so a
 * form's own adjustments must follow the call.
 */
#include "modFormAppearance.h"

#include "Navigator.h"
#include "SmartProgressBar.h"
#include "SmartStatusBar.h"
#include "SmartTextBox.h"
#include "modCommon.h"
#include "ui/VSFlexGrid.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// Controls that draw their own inner labels keep them as designed.
bool InsideOwnControl(const QWidget* widget, const QWidget* form)
{
    // The climb starts at the parent, so a grid placed on the form is still styled, while a label
    // inside that grid is not.
    for (const QWidget* p = widget->parentWidget(); p && p != form; p = p->parentWidget())
        if (qobject_cast<const SmartStatusBar*>(p) || qobject_cast<const SmartProgressBar*>(p) ||
            qobject_cast<const Navigator*>(p) || qobject_cast<const VSFlexGrid*>(p))
            return true;
    return false;
}

// A SmartTextBox gives its tag through its own method; other widgets carry it as a dynamic
// property. A widget without that property yields an empty string.
QString TagOf(const QWidget* widget)
{
    if (const auto* box = qobject_cast<const SmartTextBox*>(widget))
        return box->Tag();
    return widget->property("Tag").toString();
}

void TextBox(QLineEdit* box)
{
    box->setFont(QFont(QStringLiteral("Courier New"), 10));
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, Qt::white);
    box->setPalette(palette);
    const QString tag = TagOf(box);
    // Only the first letter counts, and in capitals: "Qty" aligns right, "qty" does not. The empty
    // test must come first, since at(0) needs a character.
    if (!tag.isEmpty() && (tag.at(0) == QLatin1Char('Q') || tag.at(0) == QLatin1Char('N')))
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void Label(QLabel* label)
{
    const QString tag = TagOf(label).toUpper();
    QFont font = label->font();
    if (tag == QLatin1String("FORMHEADDING")) {
        font = QFont(QStringLiteral("Trebuchet MS"), 11);
        font.setBold(true);
        font.setItalic(true);
        font.setUnderline(true);
        label->setStyleSheet(QStringLiteral("QLabel { color: rgb(245, 88, 35); }"));
    } else if (tag == QLatin1String("HEADDER")) {
        // This look and the untagged one change the label's present font, so its other attributes
        // survive; the remaining looks start from a new font.
        font.setUnderline(true);
        font.setItalic(true);
        font.setPointSize(10);
        font.setFamily(QStringLiteral("Trebuchet MS"));
    } else if (tag == QLatin1String("FOOTER")) {
        font = QFont(QStringLiteral("Verdana"), 8);
        label->setStyleSheet(QStringLiteral("QLabel { color: rgb(0, 0, 168); }"));
    } else if (tag == QLatin1String("BAR")) {
        font = QFont(QStringLiteral("Trebuchet MS"), 10);
        font.setBold(true);
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        label->setAlignment(Qt::AlignCenter);
        label->setStyleSheet(QStringLiteral("QLabel { color: white; background: rgb(58, 106, 177); }"));
    } else if (tag.isEmpty()) {
        font.setPointSize(10);
        font.setBold(true);
        font.setFamily(QStringLiteral("Trebuchet MS"));
    } else {
        // Leaving here skips setFont, so a label with an unlisted tag stays untouched.
        return;
    }
    label->setFont(font);
}

void Grid(VSFlexGrid* grid)
{
    grid->setAllowUserResizing(1);
    grid->setFont(QFont(QStringLiteral("Courier New"), 10));
    QPalette palette = grid->palette();
    palette.setColor(QPalette::Base, QColor(234, 227, 251));
    palette.setColor(QPalette::Window, QColor(242, 238, 253));
    grid->setPalette(palette);
    grid->setBackColorFixed(QColor(190, 170, 244));
    grid->setSelectionMode(1);
}

} // namespace

namespace modGloble {

void ApplyFormAppearance(QWidget* form)
{
    if (!form)
        return;
    setEscControlName(QString());
    setEscControlIndex(0);
    for (QWidget* child : form->findChildren<QWidget*>()) {
        // The status bar needs its own test, because InsideOwnControl looks only at ancestors.
        if (InsideOwnControl(child, form) || qobject_cast<SmartStatusBar*>(child))
            continue;
        if (auto* box = qobject_cast<QLineEdit*>(child))
            TextBox(box);
        else if (auto* label = qobject_cast<QLabel*>(child))
            Label(label);
        else if (auto* grid = qobject_cast<VSFlexGrid*>(child))
            Grid(grid);
        else if (auto* option = qobject_cast<QRadioButton*>(child)) {
            QFont font(QStringLiteral("Trebuchet MS"), 10);
            font.setBold(true);
            option->setFont(font);
            option->setStyleSheet(QStringLiteral("QRadioButton { color: black; }"));
        }
    }
}

} // namespace modGloble
