#pragma once
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <vector>

// The labels to print, one row of nine label-list cells per label (item name, shade, size,
// MRP, item, shade and size bar code numbers, serial number, alias):
//  - the command labels: six rows of "SAVEPRINT" or "SAVE";
//  - the labels of one voucher (its code), or of the vouchers of a type in a period: first one
//    label per numbered unit of its serial-kept items, in serial order, then one label per
//    unit of the other items' lines (a quantity rounded half to even: 2.5 gives 2, 3.5 gives
//    4), in date, number, voucher and line order. Lines numbered 1000 or more, items kept by
//    serial number and lines whose item, unit, group, shade or size is not a master give none.
// It only reads.
namespace clsItemBarCodeList {

constexpr int CommandLabels = 6;

std::vector<QStringList> CommandRows(const QString& word);
// step: called once per voucher line read (the busy bar).
std::vector<QStringList> VoucherRows(int vchType, qint64 vchCode, const QDate& from, const QDate& to,
                                     const std::function<void()>& step = {});
// The condition on a table's rows of the voucher of the code, or (code 0) of the vouchers of
// the type in the period, its values appended to params.
QString Chosen(const QString& table, qint64 vchCode, QVariantList& params, int vchType, const QDate& from,
               const QDate& to);
// The number of labels a quantity gives.
int Units(double quantity);

} // namespace clsItemBarCodeList
