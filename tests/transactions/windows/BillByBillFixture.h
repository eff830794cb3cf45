#pragma once
// The voucher and invoice entry windows with their party kept bill by bill: each registered by
// name, as the program's start registers them, with the bill-by-bill window their save opens.
#include "transactions/InvoiceFixture.h"
#include "transactions/VoucherFixture.h"

#include "clsConfigFeatureAccount.h"
#include "clsWindowOpener.h"
#include "frmTransBillByBill.h"
#include "frmTransInvAdd.h"
#include "frmTransVoucherAdd.h"

#include <QStringList>

// The references stored, as "voucher:account:name:amount", in the order written.
inline QStringList References(dbConnection& db)
{
    QStringList out;
    auto rs = db.query("SELECT VchCode, MasterCode1, RefNo, Value1 FROM Trans3 WHERE RecType = 1 ORDER BY RefCode");
    for (; !rs->isEOF(); rs->MoveNext())
        out << QStringLiteral("%1:%2:%3:%4")
                   .arg(rs->Value(0).toLongLong())
                   .arg(rs->Value(1).toLongLong())
                   .arg(rs->Value(2).toString())
                   .arg(rs->Value(3).toDouble());
    return out;
}

// Account A kept bill by bill, vouchers without series, on 20-05-2007.
class VoucherBillByBillTest : public VoucherTest
{
protected:
    void SetUp() override
    {
        VoucherTest::SetUp();
        frmTransVoucherAdd::Register();
        frmTransBillByBill::Register();
        company->setCurrentDate(QStringLiteral("20-05-2007"));
        company->ConfigAccount()->setMaintainVoucherSeries(false);
        company->ConfigAccount()->setBillByBill(true);
        db().execute("UPDATE Master SET B2 = -1 WHERE Code = ?", {acc::A});
    }
    void TearDown() override
    {
        clsWindowOpener::Unregister(QStringLiteral("frmTransVoucherAdd"));
        clsWindowOpener::Unregister(QStringLiteral("frmTransBillByBill"));
        VoucherTest::TearDown();
    }
};

// The invoice's party kept bill by bill, the invoice window ready to save.
class InvoiceBillByBillTest : public InvoiceTest
{
protected:
    void SetUp() override
    {
        InvoiceTest::SetUp();
        frmTransInvAdd::Register();
        frmTransBillByBill::Register();
        PrepareForTheWindow();
        PrepareForSaving();
        company->ConfigAccount()->setBillByBill(true);
        db().execute("UPDATE Master SET B2 = -1 WHERE Code = ?", {kParty});
    }
    void TearDown() override
    {
        clsWindowOpener::Unregister(QStringLiteral("frmTransInvAdd"));
        clsWindowOpener::Unregister(QStringLiteral("frmTransBillByBill"));
        InvoiceTest::TearDown();
    }
};
