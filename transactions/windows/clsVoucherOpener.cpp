#include "clsVoucherOpener.h"

#include "IMainWindow.h"
#include "modWindowRights.h"

#include <QObject>
#include <QWidget>

bool clsVoucherOpener::MayPrint() const
{
    return modWindowRights::MayVoucher(m_formType, modWindowRights::Action::Print);
}

bool clsVoucherOpener::AskRight()
{
    const int type = m_formType != 0 ? m_formType : DefaultType();
    if (type == 0)
        return true;
    const bool stored = m_invoiceCode != 0 && !m_secondCopy;
    // A new voucher of no type named (the keyboard menu's Account Vouchers and Inventory
    // Invoice) starts on the type last saved; when that one is withheld it starts on the first
    // type of the window the user may enter, and is refused only when there is none.
    if (m_formType == 0 && !stored && !IMainWindow::MayEnterVoucher(type)) {
        const auto* window = dynamic_cast<const QObject*>(this);
        const std::vector<int> enterable =
            window ? IMainWindow::MayEnterTypes(window->objectName()) : std::vector<int>();
        if (!enterable.empty()) {
            setFormType(enterable.front());
            return true;
        }
    }
    return modWindowRights::MayVoucher(type, stored ? modWindowRights::Action::Modify : modWindowRights::Action::Add);
}

QString clsVoucherOpener::SavedOverText(const QString& notice, const QWidget* window)
{
    const QWidget* owner = window && window->parentWidget() ? window->parentWidget()->window() : nullptr;
    if (!owner || owner->windowTitle().isEmpty())
        return notice;
    return notice + QStringLiteral("\r\nBack To ") + owner->windowTitle();
}
