#pragma once
#include <QString>
#include <functional>

// The events by which a record and the window that holds it talk. The window fills the
// handlers it cares about; the record raises them, and each handler runs to its end inside
// the record operation that raised it (a plain call, never a queued signal). A handler left
// empty does nothing. ValidateControl and ControlToClass receive a Cancel flag by reference.
//
//     unit.Events().ValidateControl = [this](bool& Cancel) { if (name().isEmpty()) Cancel = true; };
//     unit.Events().ControlToClass  = [this](bool&) { unit.setName1(name()); };
//     unit.Events().Saved           = [this] { ... follow-up work ... };
class RecordEvents
{
public:
    using Handler = std::function<void()>;
    using CancelHandler = std::function<void(bool& Cancel)>;

    // In the order the records declare them; SavingData, DeletingData, LoadingData,
    // BeforeOperation and AfterOperation are declared but not raised by the common operations.
    Handler SavingData;
    Handler Saved;
    Handler DeletingData;
    Handler Deleted;
    Handler LoadingData;
    Handler Loaded;
    CancelHandler ValidateControl;
    CancelHandler ControlToClass;
    Handler ClassToControl;
    Handler BeforeOperation;
    Handler AfterOperation;

    // Forgets every handler (the window is going away).
    void clear() { *this = RecordEvents(); }

    void raiseSaved() const { call(Saved); }
    void raiseDeleted() const { call(Deleted); }
    void raiseLoaded() const { call(Loaded); }
    void raiseClassToControl() const { call(ClassToControl); }
    void raiseValidateControl(bool& Cancel) const { call(ValidateControl, Cancel); }
    void raiseControlToClass(bool& Cancel) const { call(ControlToClass, Cancel); }

    // Save of a single-row record: ValidateControl (a Cancel stops it: nothing written, no
    // further event), the kind's preparation, ControlToClass (a Cancel stops it too: a window
    // that could not copy a field refuses the save), the write, and Saved when the write
    // succeeded. True only when written and Saved raised. A failure thrown by a handler or the
    // write passes to the caller.
    bool SaveRecord(const std::function<bool()>& write, const std::function<void()>& prepare = {}) const;

    // Save of a multi-row record (after the record cleared what it replaces): repeatedly
    // ValidateControl with the flag (set: cancel), ControlToClass with the same flag (the
    // window sets it while supplying its last row), write the row; once the last row is
    // written, finish (the commit; False fails the save) and Saved. A failed row write ends
    // it with False. Without a ControlToClass handler the record's values are the one row.
    // With validateEnds, a Cancel that ValidateControl sets is the normal end of the rows
    // (finish and Saved follow; a window that has no further row says so there), as for
    // the bill sundries of a voucher.
    bool SaveRows(const std::function<bool()>& writeRow, const std::function<bool()>& finish = {},
                  bool validateEnds = false) const;

private:
    static void call(const Handler& handler)
    {
        if (handler)
            handler();
    }
    static void call(const CancelHandler& handler, bool& Cancel)
    {
        if (handler)
            handler(Cancel);
    }
};

// What a master window leaves for its opener after a save or a delete: the name and the
// mode (1 created, 2 modified with a new name, 3 deleted). Shared by the whole program and
// kept until the next save or delete in a master window.
namespace modGloble {

QString SavedMasterName();
void setSavedMasterName(const QString& name);
int SavedMasterMode();
void setSavedMasterMode(int mode);

// True while a master window opened from a pick field of another window to create a master
// is shown (set and reset by that other window).
bool SubMasterOpen();
void setSubMasterOpen(bool open);
// The answer a modal window hands its opener, program-wide: a master window leaves the saved
// name there, a dialog "ESC" when the user left it without an answer, the date-range use of
// the report options an empty text once it was answered. One shared text under the names its
// users know it by (DialogReturn, ReturnString, DialogResultText). Openers empty it before
// showing.
inline QString ModalResultText() { return SavedMasterName(); }
inline void setModalResultText(const QString& value) { setSavedMasterName(value); }
inline QString DialogReturn() { return ModalResultText(); }
inline void setDialogReturn(const QString& value) { setModalResultText(value); }

} // namespace modGloble
