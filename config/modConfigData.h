#pragma once
#include <QString>
#include <QVariant>

// The open company's database as the settings code reads it outside the records.
namespace modConfigData {

// True when the company connection is open (the wrapper's Connect with kind 2).
bool Connect();

// The value of one column of the first row a constant select of the program gives (an
// invalid QVariant when there is no row).
QVariant FirstValue(const QString& sql);

// The name of the account (master type 2) of a code; empty when the code names none.
QString AccountName(int code);

} // namespace modConfigData
