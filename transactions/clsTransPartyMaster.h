#pragma once
#include "clsVoucherSideRecord.h"

// The party one invoice is billed to, kept apart from the party account (a cash bill, a bill
// with a separate delivery address): its BillingDet row, one per voucher. The entry window
// replaces it on every save (Delete, then Save when the voucher needs one).
class clsTransPartyMaster : public clsVoucherSideRecord
{
public:
    clsTransPartyMaster();

    const QString& LSTCode() const { return Text(8); }
    void setLSTCode(const QString& value) { setText(8, value); }
    const QString& CST() const { return Text(7); }
    void setCST(const QString& value) { setText(7, value); }
    const QString& LST() const { return Text(6); }
    void setLST(const QString& value) { setText(6, value); }
    const QString& TIN() const { return Text(5); }
    void setTIN(const QString& value) { setText(5, value); }
    const QString& Address4() const { return Text(4); }
    void setAddress4(const QString& value) { setText(4, value); }
    const QString& Address3() const { return Text(3); }
    void setAddress3(const QString& value) { setText(3, value); }
    const QString& Address2() const { return Text(2); }
    void setAddress2(const QString& value) { setText(2, value); }
    const QString& Address1() const { return Text(1); }
    void setAddress1(const QString& value) { setText(1, value); }
    const QString& Name1() const { return Text(0); }
    void setName1(const QString& value) { setText(0, value); }
};
