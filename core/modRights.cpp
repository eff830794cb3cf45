/*
 * Answers whether the user may act on a voucher or master kind, and tells a refusal in a message.
 * The plain questions go to IMainWindow; the write questions first look for a bulk job's scope on
 * the current thread and ask IMainWindow when there is none. Open scopes form a chain through a
 * thread-local pointer to the innermost one.
 */
#include "modRights.h"

#include "clsInformation.h"
#include "modCommon.h"
#include "modVoucherType.h"

namespace modRights {

namespace {

QString Verb(Action action)
{
    switch (action) {
    case Action::Add:
        return QStringLiteral("enter");
    case Action::Modify:
        return QStringLiteral("modify");
    case Action::Delete:
        return QStringLiteral("delete");
    case Action::List:
        return QStringLiteral("list");
    case Action::Print:
        return QStringLiteral("print");
    }
    return QString();
}

// Per thread, so a job's scope does not lift the check for records saved on another thread.
thread_local const ActingFor* t_acting = nullptr;

} // namespace

bool Refused(const QString& text)
{
    modGloble::ShowMessage(text, clsInformation::IconStop, clsInformation::StyleOk);
    return false;
}

QString VoucherRefusedText(int voucherType, Action action)
{
    // Kind 9 with Modify gives "You are not allowed to modify Sales vouchers."; a number without a
    // name gives "these vouchers".
    const QString name = modGloble::VoucherTypeNameOrEmpty(voucherType);
    return QStringLiteral("You are not allowed to %1 %2.")
        .arg(Verb(action), name.isEmpty() ? QStringLiteral("these vouchers") : name + QStringLiteral(" vouchers"));
}

QString MasterRefusedText(Action action)
{
    return QStringLiteral("You are not allowed to %1 these masters.")
        .arg(action == Action::Add ? QStringLiteral("create") : Verb(action));
}

// The enclosing scope is kept before t_acting is replaced, so a nested job hands back to the outer
// one when it ends.
ActingFor::ActingFor(const char* job) : m_job(job), m_outer(t_acting)
{
    t_acting = this;
}

ActingFor::~ActingFor()
{
    t_acting = m_outer;
}

const char* ActingFor::Job()
{
    return t_acting ? t_acting->m_job : nullptr;
}

bool VoucherAllowed(int voucherType, Action action)
{
    return IMainWindow::MayVoucher(voucherType, action) ||
           Refused(VoucherRefusedText(voucherType, action == Action::Delete ? Action::Modify : action));
}

bool MasterAllowed(int masterType, const QString& addWindow, Action action)
{
    return IMainWindow::MayMaster(masterType, addWindow, action) || Refused(MasterRefusedText(action));
}

bool VoucherWriteAllowed(int voucherType, Action action)
{
    // An open job skips both the question and the message. A scope opened with a null job name
    // would count as none, as Job() would return null.
    return ActingFor::Job() || VoucherAllowed(voucherType, action);
}

bool MasterWriteAllowed(int masterType, const QString& addWindow, Action action)
{
    return ActingFor::Job() || MasterAllowed(masterType, addWindow, action);
}

} // namespace modRights
