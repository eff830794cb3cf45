#include "modWindowRights.h"

#include "modRights.h"

#include <QObject>
#include <QStringList>

namespace modWindowRights {

using modRights::Refused;

QString WindowRefusedText()
{
    return QStringLiteral("You are not allowed to open this window.");
}

QString VoucherRefusedText(int voucherType, Action action)
{
    return modRights::VoucherRefusedText(voucherType, action);
}

QString VoucherRefusedText(int voucherType, bool modify)
{
    return VoucherRefusedText(voucherType, modify ? Action::Modify : Action::Add);
}

QString MasterRefusedText(Action action)
{
    return modRights::MasterRefusedText(action);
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
    return modRights::VoucherAllowed(voucherType, action);
}

bool MayMaster(int masterType, const QString& addWindow, Action action)
{
    return modRights::MasterAllowed(masterType, addWindow, action);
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

QVariant OpenedFormType(const QObject& window)
{
    // A window may declare FormType as a key of its own; the property is what the opener set.
    const QVariant type = window.property("FormType");
    return type.toString().isEmpty() || type.toString() == QLatin1String("0") ? QVariant() : type;
}

bool MayHave(const QObject& window)
{
    QVariantMap properties;
    if (const QVariant type = OpenedFormType(window); type.isValid())
        properties.insert(QStringLiteral("FormType"), type);
    return MayReach({{window.objectName(), properties}});
}

bool MayReach(const std::vector<IMainWindow::Road>& roads)
{
    return IMainWindow::MayReach(roads) || Refused(WindowRefusedText());
}

} // namespace modWindowRights
