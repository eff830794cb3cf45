/*
 * Settles on one day, asks the master object for an account's closing balance on it, and words a
 * signed figure for display. Both lookups take their day from BalanceDay, so they agree on it
 * whether the account is given by code or by name. Caption works from the number alone.
 */
#include "modAccountBalance.h"

#include "SmartTextBox.h"
#include "clsCompany.h"
#include "clsConfigFeatureVoucherEntry.h"
#include "clsConstants.h"
#include "clsDataManager.h"
#include "clsMaster.h"
#include "clsString.h"
#include "modEntryFunction.h"

#include <cmath>

namespace modAccountBalance {

QDate BalanceDay(SmartTextBox* voucherDate)
{
    const clsCompany* company = OpenCompany();
    if (!company)
        return {};
    const auto entry = company->ConfigVoucherEntry();
    if (entry && entry->AccBalOnVchDate()) {
        if (!voucherDate)
            return {};
        const QVariant typed = modEntryFunction::TextBox_Get(*voucherDate);
        // A value that is not a QDate gives an invalid day, which both lookups turn into 0 instead
        // of falling back to the latest voucher.
        return typed.typeId() == QMetaType::QDate ? typed.toDate() : QDate();
    }
    return company->LastVoucherDay();
}

double OfAccount(qint32 accountCode, SmartTextBox* voucherDate)
{
    const QDate day = BalanceDay(voucherDate);
    if (!day.isValid() || accountCode == 0)
        return 0;
    return MasterObject().GetClosingBalance2(DataManager().Constants().REC_TYPE_ACCOUNT_LEDGER(), accountCode, day);
}

double OfAccountNamed(const QString& name, SmartTextBox* voucherDate)
{
    const QDate day = BalanceDay(voucherDate);
    if (name.isEmpty() || !day.isValid())
        return 0;
    return MasterObject().GetClosingBalance1(DataManager().Constants().REC_TYPE_ACCOUNT_LEDGER(), 2, name,
                                             clsCompany::LastVoucherDateForm(day));
}

QString Caption(double balance)
{
    // Rounding precedes the sign tests, so -0.004 becomes zero and shows "0.00" without a side,
    // while -0.006 becomes -0.01 and shows "0.01 Dr."
    const double rounded = std::round(balance * 100) / 100;
    const clsString& text = DataManager().String1();
    if (rounded > 0)
        return QStringLiteral("Current Balance = ") + text.ChangeInThousand(rounded, 2, false) + QStringLiteral(" Cr.");
    if (rounded < 0)
        return QStringLiteral("Current Balance = ") + text.ChangeInThousand(-rounded, 2, false) + QStringLiteral(" Dr.");
    return QStringLiteral("Current Balance = 0.00");
}

} // namespace modAccountBalance
