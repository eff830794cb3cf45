/*
 * Limits the replacement of stored rows to the sundry types, live and cancelled, leaving the
 * voucher's item lines in Trans2 alone.
 */
#include "clsTransCarrierSundry.h"

#include "db/dbConnection.h"

clsTransCarrierSundry::clsTransCarrierSundry() : clsTransInvoiceSundry(QStringLiteral("clsTransCarrierSundry"))
{
}

void clsTransCarrierSundry::ReplaceStoredRows(dbConnection& db)
{
    db.execute(QStringLiteral("DELETE FROM Trans2 WHERE VchCode = ? AND RecType IN (?, ?)"),
               {qint64(Code()), modVoucherPosting::RecSundry,
                modVoucherPosting::RecSundry + modVoucherPosting::Cancelled});
}
