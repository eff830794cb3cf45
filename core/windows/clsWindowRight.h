#pragma once
#include <optional>

class QDialog;

// The right a window needs as its opener set it up (a voucher of a type to enter or modify, a
// master to create or alter, a list, a report), asked once whichever road opened it: the window
// opener asks before it shows the window, and a window shown otherwise asks as it is first
// shown. A refusal is told once; the window is then not shown, or closes at once.
class clsWindowRight
{
public:
    virtual ~clsWindowRight() = default;

    // Whether the user may have the window; asked of the menus the first time only.
    bool RightGiven();

protected:
    // The window's own question, through modWindowRights (which tells a refusal).
    virtual bool AskRight() = 0;
    // For the window's first showing: false when refused, the window then closing itself as
    // soon as its showing is over (a modal window's loop has to be running for it to end).
    bool RightGivenOnShow(QDialog& window);

private:
    std::optional<bool> m_given;
};
