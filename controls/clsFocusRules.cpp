#include "clsFocusRules.h"

#include "SmartTextBox.h"

#include <QApplication>
#include <QWidget>

namespace {

// The tab-order walk every widget has, reached from outside the widget. Called on the window
// it runs the window's own walk (and any it overrides) from the control that has the focus.
struct TabWalk : QWidget
{
    using QWidget::focusNextPrevChild;
};

bool WalkTabOrder(QWidget* widget, bool next)
{
    bool (QWidget::*walk)(bool) = &TabWalk::focusNextPrevChild;
    return (widget->*walk)(next);
}

} // namespace

clsFocusRules::clsFocusRules(QWidget* window) : m_window(window ? window->window() : nullptr) {}

QWidget* clsFocusRules::ActiveControl() const
{
    if (!m_window)
        return nullptr;
    // While a control is being left the application already names the one taking the focus.
    QWidget* focus = QApplication::focusWidget();
    if (focus && focus->window() == m_window)
        return focus;
    // A window that is not active keeps its focus child.
    return m_window->focusWidget();
}

bool clsFocusRules::IsActive(const QWidget* control) const
{
    return control && ActiveControl() == control;
}

bool clsFocusRules::Validate(QWidget* control)
{
    if (auto* box = qobject_cast<SmartTextBox*>(control))
        return box->CanLeave();
    return true;
}

bool clsFocusRules::MoveFocus(bool next)
{
    if (!m_window)
        return false;
    QWidget* from = ActiveControl();
    if (auto* box = qobject_cast<SmartTextBox*>(from))
        return box->MoveFocus(next);
    // Any other control is left by the window's walk, so that a grid's own Tab (the next cell)
    // does not take the move.
    WalkTabOrder(m_window, next);
    return ActiveControl() != from;
}

bool clsFocusRules::SetFocusTo(QWidget* control)
{
    if (!control)
        return false;
    QWidget* from = ActiveControl();
    if (from == control)
        return true;
    if (!Validate(from))
        return false;
    control->setFocus(Qt::OtherFocusReason);
    return ActiveControl() == control;
}
