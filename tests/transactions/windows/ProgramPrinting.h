#pragma once
#include "clsWindowOpener.h"
#include "modInvoicePrinting.h"
#include "modPrintingWindows.h"

// The printing layer's windows and actions, registered as the program registers them, are taken
// away again when this goes: the other tests of the entry windows run without the printing layer.
struct ProgramPrinting
{
    ProgramPrinting() { modPrintingWindows::Register(); }
    ~ProgramPrinting()
    {
        for (const char* name : {"frmPrintPreview", "frmPrintSetting", "frmPrintOptions", "frmMasterItemBarCode",
                                 "frmConfigDocMaster", "frmConfigDocDesignVch", "frmConfigDocDesignInv",
                                 "PrintFileToPrinter", "PrintInvoiceByFormat", "PrintVoucher"})
            clsWindowOpener::Unregister(QString::fromLatin1(name));
        modInvoicePrinting::SetDesignedFormatPrinter(nullptr);
    }
    ProgramPrinting(const ProgramPrinting&) = delete;
    ProgramPrinting& operator=(const ProgramPrinting&) = delete;
};
