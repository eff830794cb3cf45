/*
 * Gives named access to the texts of a voucher's other-information row, which the base class holds
 * by position. Each getter and setter pair uses the same index, and that index must match the
 * column order passed in the constructor. Values are plain text throughout, dates and quantity
 * included, so nothing is parsed or checked here.
 */
#pragma once
#include "clsVoucherSideRecord.h"

// The other information of one voucher (transport, goods removal, order and challan, the
// supplier's bill): its VchOtherInfo row, written on every save of the voucher in either
// mode. The order and challan go in the spare columns OF1 to OF4; OF5 to OF10 are not used.
class clsTransVchInfo : public clsVoucherSideRecord
{
public:
    clsTransVchInfo();

    // Kept in OF4, the last column of the constructor's list.
    const QString& ChallanDate() const { return Text(17); }
    void setChallanDate(const QString& value) { setText(17, value); }
    // Kept in OF3.
    const QString& ChallanNumber() const { return Text(16); }
    void setChallanNumber(const QString& value) { setText(16, value); }
    // Kept in OF2, as text in whatever form the caller passes.
    const QString& OrderDate() const { return Text(15); }
    void setOrderDate(const QString& value) { setText(15, value); }
    // Kept in OF1, the first of the four spare columns.
    const QString& OrderNumber() const { return Text(14); }
    void setOrderNumber(const QString& value) { setText(14, value); }
    const QString& GoodsRemovalTime() const { return Text(13); }
    void setGoodsRemovalTime(const QString& value) { setText(13, value); }
    const QString& InvoicePrepTime() const { return Text(12); }
    void setInvoicePrepTime(const QString& value) { setText(12, value); }
    const QString& Narration2() const { return Text(11); }
    void setNarration2(const QString& value) { setText(11, value); }
    const QString& Narration1() const { return Text(10); }
    void setNarration1(const QString& value) { setText(10, value); }
    // A date held as text: this class neither converts it nor tells an invalid one from a valid
    // one.
    const QString& PurchaseBillDate() const { return Text(9); }
    void setPurchaseBillDate(const QString& value) { setText(9, value); }
    const QString& PurchaseBillNo() const { return Text(8); }
    void setPurchaseBillNo(const QString& value) { setText(8, value); }
    // Text as well, so a caller that wants to calculate with it has to convert it first.
    const QString& TotalQty() const { return Text(7); }
    void setTotalQty(const QString& value) { setText(7, value); }
    const QString& Form31IssuedOn() const { return Text(6); }
    void setForm31IssuedOn(const QString& value) { setText(6, value); }
    const QString& Form31No() const { return Text(5); }
    void setForm31No(const QString& value) { setText(5, value); }
    const QString& ItemDesc() const { return Text(4); }
    void setItemDesc(const QString& value) { setText(4, value); }
    const QString& VehicleNo() const { return Text(3); }
    void setVehicleNo(const QString& value) { setText(3, value); }
    const QString& GrNo() const { return Text(2); }
    void setGrNo(const QString& value) { setText(2, value); }
    const QString& Station() const { return Text(1); }
    void setStation(const QString& value) { setText(1, value); }
    const QString& Transport() const { return Text(0); }
    void setTransport(const QString& value) { setText(0, value); }
};
