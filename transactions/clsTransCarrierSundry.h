#pragma once
#include "clsTransInvoiceSundry.h"

// The bill sundries of a carrier invoice: the invoice's sundry rows (RecType 10, 110 when
// cancelled), which post nothing for voucher type 34. The sundries replace their own stored
// rows when they save, so a save of the item lines never costs the voucher its sundries.
class clsTransCarrierSundry : public clsTransInvoiceSundry
{
public:
    clsTransCarrierSundry();

protected:
    void ReplaceStoredRows(dbConnection& db) override;
};
