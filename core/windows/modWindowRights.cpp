#include "modWindowRights.h"

#include "clsInformation.h"
#include "modCommon.h"
#include "modVoucherType.h"

#include <QStringList>

namespace modWindowRights {

namespace {

bool Refused(const QString& text)
{
    modGloble::ShowMessage(text, clsInformation::IconStop, clsInformation::StyleOk);
    return false;
}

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

} // namespace

QString WindowRefusedText()
{
    return QStringLiteral("You are not allowed to open this window.");
}

QString VoucherRefusedText(int voucherType, Action action)
{
    const QString name = modGloble::VoucherTypeNameOrEmpty(voucherType);
    return QStringLiteral("You are not allowed to %1 %2.")
        .arg(Verb(action), name.isEmpty() ? QStringLiteral("these vouchers") : name + QStringLiteral(" vouchers"));
}

QString VoucherRefusedText(int voucherType, bool modify)
{
    return VoucherRefusedText(voucherType, modify ? Action::Modify : Action::Add);
}

QString MasterRefusedText(Action action)
{
    return QStringLiteral("You are not allowed to %1 these masters.")
        .arg(action == Action::Add ? QStringLiteral("create") : Verb(action));
}

bool MayOpen(const QString& window, int formType)
{
    return IMainWindow::MayOpen(window, formType) || Refused(WindowRefusedText());
}

bool MayEnterVoucher(int voucherType)
{
    return MayVoucher(voucherType, Action::Add);
}

bool MayModifyVoucher(int voucherType)
{
    return MayVoucher(voucherType, Action::Modify);
}

bool MayVoucher(int voucherType, Action action)
{
    // Deleting is part of changing a stored voucher: it is told as its Modify item's refusal.
    return IMainWindow::MayVoucher(voucherType, action) ||
           Refused(VoucherRefusedText(voucherType, action == Action::Delete ? Action::Modify : action));
}

bool MayMaster(int masterType, const QString& addWindow, Action action)
{
    return IMainWindow::MayMaster(masterType, addWindow, action) || Refused(MasterRefusedText(action));
}

bool MayReport(const QString& window, const QVariant& formType, const QStringList& reportKeys)
{
    std::vector<IMainWindow::Road> roads;
    QVariantMap direct;
    if (formType.isValid() && !formType.toString().isEmpty())
        direct.insert(QStringLiteral("FormType"), formType);
    roads.push_back({window, direct});
    for (const QString& key : reportKeys)
        roads.push_back({QStringLiteral("frmDisplayInDate"), {{QStringLiteral("DisplayForm"), key}}});
    return MayReach(roads);
}

bool MayListVouchers(int voucherType, const QString& options)
{
    if (options.isEmpty())
        return MayVoucher(voucherType, Action::List);
    if (options.compare(QLatin1String("PRINT"), Qt::CaseInsensitive) == 0)
        return MayVoucher(voucherType, Action::Print);
    return MayReach({{QStringLiteral("frmTransList"),
                      {{QStringLiteral("FormType"), voucherType}, {QStringLiteral("Options"), options}}}});
}

bool MayReach(const std::vector<IMainWindow::Road>& roads)
{
    return IMainWindow::MayReach(roads) || Refused(WindowRefusedText());
}

} // namespace modWindowRights
