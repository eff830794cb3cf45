#pragma once
#include "clsTransInvoiceMaster.h"

// The header of a carrier invoice (voucher type 34): the invoice header's Trans1 row with
// the second narration line, and no postings of its own (no ledger rows, no Excise row, no
// balances). Loading, saving in the voucher's one group transaction, deleting the whole
// voucher, navigation, numbering and the look-ups are the invoice header's.
class clsTransCarrierMaster : public clsTransInvoiceMaster
{
public:
    // The second narration line (Trans1.Narration2).
    const QString& LongNarration() const { return m_longNarration; }
    void setLongNarration(const QString& value) { m_longNarration = value; }

protected:
    QString ObjectName() const override;
    void AddKindColumns(modVoucherPosting::ColumnValues& columns) const override;
    void LoadKindColumns(const dbRecordset* row) override;
    void PostVoucher(dbConnection&) override {}

private:
    QString m_longNarration;
};
