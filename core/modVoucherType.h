#pragma once
#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>

// The voucher kinds (stored in Trans1.VchType, the FormType of entry windows, the key of
// print settings) with their names and four-letter codes, and the stock valuation methods.
namespace modGloble {

// The company settings that decide which voucher kinds a company uses. The company object
// fills it from its inventory and account settings.
struct VoucherFeatures
{
    bool OrderProcessing = false;
    bool EnableReturnGoods = false;
    bool DebitCreditNotes = false;
    bool MaintainMultiGodown = false;
    bool EnableProduction = false;
    bool MaintainSalesPurchType = false;
};

// Both fail with error 94 for a number outside 1 to 34.
QString VoucherTypeName(int number);
QString VoucherTypeCode(int number);
// The name of a number as a stored row may hold it: empty for one without a name, inside 1 to
// 34 or outside.
QString VoucherTypeNameOrEmpty(qint64 number);
// A stored voucher as the messages name it: "Payment No. 2 Dated 12-06-2007", each part left
// out where the voucher has none.
QString VoucherTitle(qint64 number, const QString& vchNo, const QDate& date);
// The number of a code (exact, case-sensitive); otherwise "Invalid Voucher Type" and 0.
quint8 VoucherTypeFromCode(const QString& code);

// The rows of the voucher-kind pick list: name and number, in the list's order.
QList<QPair<QString, int>> VoucherNameRows(const VoucherFeatures& features);
// The open company's features (those of a company without settings when none is open).
VoucherFeatures CurrentVoucherFeatures();

// The valuation method names in the order of the pick list.
QStringList ValuationMethodNames();
// The number of a method name (exact), 0 for any other text.
int ValuationMethodCode(const QString& name);
// The name of a method number, empty outside 1 to 11.
QString GetValuationMethodName(int number);

} // namespace modGloble
