#pragma once
#include <QDate>
#include <QString>

// The serial numbers of the units of serial-kept items (Master.B2) that a voucher brings in:
// one ItemSerialDetail row per unit, numbered on from the largest number of the company.
namespace clsItemSerialNumbers {

// "Y" when vouchers of the type get serial numbers (the switches row of PrintConfig), else
// "N". A type of 0 is first read from the voucher of vchCode and handed back.
QString Option(int& vchType, qint64 vchCode);

// Numbers the units of the voucher of vchCode (or, for 0, of the vouchers of the type dated
// from to to) that are still waiting, and marks those vouchers numbered (Trans1.B3). All in
// one transaction: the largest number is read and the rows written under one write lock, so
// two stations never give out one number, and a run that fails leaves nothing numbered or
// marked. False when it failed (reported).
bool Generate(int vchType, qint64 vchCode, const QDate& from, const QDate& to);

} // namespace clsItemSerialNumbers
