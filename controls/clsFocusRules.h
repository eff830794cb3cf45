#pragma once

class QWidget;

// The focus rules entry windows rely on, in one place:
//  - the control being left is validated before the focus moves (a SmartTextBox's Validate
//    may keep the focus where it is);
//  - the window's active control is known at every moment, also while a control is being left
//    (its LostFocus handlers see the control that takes the focus);
//  - the focus moves to the next or previous control of the window's tab order at once, where
//    the window would otherwise send itself a Tab or Shift+Tab keystroke.
// It holds nothing but the window; make one where it is needed.
class clsFocusRules
{
public:
    explicit clsFocusRules(QWidget* window);

    // The control of the window that has the focus, or takes it while another is being left;
    // null when no control of the window has it.
    QWidget* ActiveControl() const;
    // Whether `control` is the active control.
    bool IsActive(const QWidget* control) const;

    // Leaves the active control for the next (or previous) control of the tab order, as a Tab
    // (Shift+Tab) processed at once would. A text box is validated first and may keep the
    // focus; a grid is left as a whole (never moved to its next cell). True when the focus
    // moved.
    bool MoveFocus(bool next);
    // Gives `control` the focus once the active control accepted being left. True when it moved.
    bool SetFocusTo(QWidget* control);

    // Whether `control` may be left now: its validation; a control without any may always be.
    static bool Validate(QWidget* control);

private:
    QWidget* m_window;
};
