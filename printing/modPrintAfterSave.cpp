#include "modPrintAfterSave.h"

#include "clsConfigPrintControl.h"
#include "clsDataManager.h"
#include "clsError.h"
#include "clsMaster.h"

namespace modPrintAfterSave {

Action Decide(const QString& savedCommand, const QString& option)
{
    if (savedCommand == QLatin1String("SAVEPRINT"))
        return Action::Print;
    if (savedCommand == QLatin1String("SAVE"))
        return Action::None;
    if (option == QLatin1String("P"))
        return Action::Print;
    if (option == QLatin1String("A"))
        return Action::Ask;
    return Action::None;
}

QString PrintVoucherOption(long vchType)
{
    // The sales and purchase return vouchers have no setting of their own: they follow their
    // sales and purchase voucher kinds (entered beside them), rather than never printing.
    const int kind = vchType == 29 ? 27 : vchType == 30 ? 28 : int(vchType);
    const int column = clsConfigPrintControl::AfterSaveColumn(kind);
    // The inventory documents answer through the invoice printer.
    if (column < 7 || column > 14)
        return QStringLiteral("N");
    try {
        const QVariant value = MasterObject().GetCustomFieldValue(
            QStringLiteral("PrintConfig"), QStringLiteral("S%1").arg(column),
            clsMaster::Conditions{{QStringLiteral("MasterCode"), int(clsConfigPrintControl::PrintingControlCode)},
                                  {QStringLiteral("MasterType"), 0}});
        return value.isValid() && !value.isNull() ? value.toString() : QString();
    } catch (...) {
        DataManager().Error().ErrorHandler(QStringLiteral("clsPrintVoucher"), QStringLiteral("PrintVoucherOption"));
    }
    return QString();
}

} // namespace modPrintAfterSave
