#pragma once
#include <QString>

// What an entry window does after a voucher was saved: print it at once, ask first, or
// nothing.
namespace modPrintAfterSave {

enum class Action { None, Print, Ask };

// The invoice window's typed command wins ("SAVEPRINT" prints, "SAVE" does nothing); otherwise
// the voucher type's option: exactly "P" prints, exactly "A" asks, anything else does nothing.
Action Decide(const QString& savedCommand, const QString& option);

// The option of an accounting voucher type (payment, receipt, journal, contra, debit and
// credit notes, sales and purchase vouchers, the return vouchers by the option of their sales
// or purchase kind) in the printing controls: "N" for any other type; empty when it cannot be
// read.
QString PrintVoucherOption(long vchType);

} // namespace modPrintAfterSave
