#pragma once
#include <QDate>
#include <QString>

class SmartTextBox;

// The balance of an account as an entry window shows it (the balance line of its party or of a
// voucher's line, the cash check of a bill): the account's balance in the books - the year's
// opening, one carried from the year before included, and the vouchers every computer has
// saved - as on the voucher's date where the company takes balances on it (the voucher-entry
// setting AccBalOnVchDate), else as on the company's latest voucher. Every entry window reads
// it here.
namespace modAccountBalance {

// The day balances are taken on: the date the voucher's date field holds, or the company's
// latest voucher; invalid when the field holds no date, or no company is open.
QDate BalanceDay(SmartTextBox* voucherDate);
// The balance (credit above 0, debit below) of the account of the code, or of the name (an
// account of no such name has none), on BalanceDay; 0 on no day.
double OfAccount(qint32 accountCode, SmartTextBox* voucherDate);
double OfAccountNamed(const QString& name, SmartTextBox* voucherDate);
// The balance line: "Current Balance = 12,34,567.50 Dr." for a debit, "... Cr." for a credit,
// "Current Balance = 0.00" for none, to the paisa.
QString Caption(double balance);

} // namespace modAccountBalance
