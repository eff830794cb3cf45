#pragma once
#include "IMainWindow.h"

#include <QString>
#include <cstddef>

// The user's rights as the records ask them at their save and delete, below every window: the
// same question the windows ask as they open (IMainWindow), told in the same words. With no
// main window installed (tools, engine tests) everything is allowed.
namespace modRights {

using Action = IMainWindow::Action;

// An action on vouchers of `voucherType`; a refusal is told. A delete is told as its kind's
// Modify item's refusal, since deleting is part of modifying.
bool VoucherAllowed(int voucherType, Action action);
// An action on masters of `masterType` (addWindow: the window that creates them, may be empty).
bool MasterAllowed(int masterType, const QString& addWindow, Action action);

QString VoucherRefusedText(int voucherType, Action action);
QString MasterRefusedText(Action action);
// Tells a refusal (`text`) to the user; false, for `allowed || Refused(...)`.
bool Refused(const QString& text);

// The same asked by a record at its save or delete: a bulk job's scope (ActingFor) open on
// this thread answers for the job; the windows never ask these.
bool VoucherWriteAllowed(int voucherType, Action action);
bool MasterWriteAllowed(int masterType, const QString& addWindow, Action action);

// A bulk job (an import, house-keeping, company creation, an upgrade) writes through the same
// records as the windows, kinds its company's menus hide included. Once the job has passed its
// own check it opens this scope around its writes: while it is open the records' saves and
// deletes on this thread (VoucherWriteAllowed, MasterWriteAllowed) run under the job's right
// instead of asking the kind's items; the windows' own questions are not changed by it. It lives
// on the stack of the job only (no copies, no heap), so that nothing outlives the job.
class ActingFor
{
public:
    // job: the job's name, a literal of the program ("Import").
    explicit ActingFor(const char* job);
    ~ActingFor();
    ActingFor(const ActingFor&) = delete;
    ActingFor& operator=(const ActingFor&) = delete;
    static void* operator new(std::size_t) = delete;
    static void* operator new[](std::size_t) = delete;

    // The job whose scope is open on this thread, or null.
    static const char* Job();

private:
    const char* m_job;
    const ActingFor* m_outer;
};

} // namespace modRights
