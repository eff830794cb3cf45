#include "modWindowRights.h"

#include "IMainWindow.h"
#include "clsInformation.h"
#include "modCommon.h"
#include "modVoucherType.h"

namespace modWindowRights {

namespace {

bool Refused(const QString& text)
{
    modGloble::ShowMessage(text, clsInformation::IconStop, clsInformation::StyleOk);
    return false;
}

} // namespace

QString WindowRefusedText()
{
    return QStringLiteral("You are not allowed to open this window.");
}

QString VoucherRefusedText(int voucherType, bool modify)
{
    const QString name = modGloble::VoucherTypeNameOrEmpty(voucherType);
    return QStringLiteral("You are not allowed to %1 %2.")
        .arg(modify ? QStringLiteral("modify") : QStringLiteral("enter"),
             name.isEmpty() ? QStringLiteral("these vouchers") : name + QStringLiteral(" vouchers"));
}

bool MayOpen(const QString& window, int formType)
{
    return IMainWindow::MayOpen(window, formType) || Refused(WindowRefusedText());
}

bool MayEnterVoucher(int voucherType)
{
    return IMainWindow::MayEnterVoucher(voucherType) || Refused(VoucherRefusedText(voucherType, false));
}

bool MayModifyVoucher(int voucherType)
{
    return IMainWindow::MayModifyVoucher(voucherType) || Refused(VoucherRefusedText(voucherType, true));
}

} // namespace modWindowRights
