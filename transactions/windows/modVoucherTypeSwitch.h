#pragma once
#include <QList>
#include <QPair>
#include <QString>
#include <functional>

class QWidget;
class SmartTextBox;

// What the voucher entry windows share when a key turns the open window into another voucher
// type: the chooser of the type and the frame of the switch itself (busy text, error report,
// the focus afterwards). The user's rights are modWindowRights'.
namespace modVoucherTypeSwitch {

// The shared pick list under the heading, with one row per type (caption and type number),
// starting on the row of `current` when it has one; the type the user confirmed, 0 when the
// list was left without a choice.
int ChooseType(QWidget* owner, const QString& heading, const QList<QPair<QString, int>>& types, int current = 0);

// Runs a switch under the busy text "Changing Voucher Type . . ."; an error ends it and is
// reported as the window's ReSetVoucher; the busy text goes in every case.
void Run(const QString& windowName, const std::function<void()>& body);

// Before a type key turns a voucher whose lines are entered into another type: the question
// "Change This Voucher To", a line break, the new type's name and " ???"; true on Yes. An
// accidental key would otherwise make a half-entered sale an order.
bool ChangeConfirmed(const QString& typeName);

// After a switch: the series field, emptied, when it is shown; otherwise the date field.
void FocusSeriesOrDate(SmartTextBox* series, SmartTextBox* date);

} // namespace modVoucherTypeSwitch
