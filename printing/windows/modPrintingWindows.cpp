#include "modPrintingWindows.h"

#include "clsPrintInvoice.h"
#include "clsPrintVoucher.h"
#include "clsWindowOpener.h"
#include "frmConfigDocDesignInv.h"
#include "frmConfigDocDesignVch.h"
#include "frmConfigDocMaster.h"
#include "frmMasterItemBarCode.h"
#include "frmPrintOptions.h"
#include "frmPrintPreview.h"
#include "frmPrintSetting.h"
#include "modInvoicePrinting.h"
#include "modPrintFormatPick.h"
#include "modPrintFileToPrinter.h"

namespace modPrintingWindows {

void Register()
{
    clsWindowOpener::Register(QStringLiteral("frmPrintPreview"), [](QWidget* owner) { return new frmPrintPreview(owner); });
    clsWindowOpener::Register(QStringLiteral("frmPrintSetting"), [](QWidget* owner) { return new frmPrintSetting(owner); });
    clsWindowOpener::Register(QStringLiteral("frmPrintOptions"), [](QWidget* owner) { return new frmPrintOptions(owner); });
    frmMasterItemBarCode::Register();
    clsWindowOpener::Register(QStringLiteral("frmConfigDocMaster"), [](QWidget* owner) { return new frmConfigDocMaster(owner); });
    clsWindowOpener::Register(QStringLiteral("frmConfigDocDesignVch"),
                              [](QWidget* owner) { return new frmConfigDocDesignVch(owner); });
    clsWindowOpener::Register(QStringLiteral("frmConfigDocDesignInv"),
                              [](QWidget* owner) { return new frmConfigDocDesignInv(owner); });
    // A finished print file to the printer: "File" and "Copies".
    clsWindowOpener::RegisterAction(QStringLiteral("PrintFileToPrinter"), [](QVariantMap& properties, QWidget*) {
        modRegister::PrintFileToPrinter(properties.value(QStringLiteral("File")).toString(),
                                        qint16(properties.value(QStringLiteral("Copies"), 1).toInt()));
        return true;
    });
    // A stored inventory voucher through a designed format: "VchType", "VchCode", "FormatCode".
    clsWindowOpener::RegisterAction(QStringLiteral("PrintInvoiceByFormat"), [](QVariantMap& properties, QWidget*) {
        return modInvoicePrinting::PrintByFormat(long(properties.value(QStringLiteral("VchType")).toLongLong()),
                                                 long(properties.value(QStringLiteral("VchCode")).toLongLong()),
                                                 long(properties.value(QStringLiteral("FormatCode")).toLongLong()));
    });
    // One stored accounting voucher to the printer: "VchType" and "VchCode" (the voucher is
    // named by its code, never by numbers read from its text).
    clsWindowOpener::RegisterAction(QStringLiteral("PrintVoucher"), [](QVariantMap& properties, QWidget* owner) {
        const long vchType = long(properties.value(QStringLiteral("VchType")).toLongLong());
        clsPrintVoucher printer;
        printer.setPrintBy(QStringLiteral("VCHCODE"));
        printer.setVchCode(long(properties.value(QStringLiteral("VchCode")).toLongLong()));
        printer.setConfigCode(1);
        // The built-in layout, or the type's default designed format, or one the user picks.
        long format = printer.HaveDefaultFormat(vchType);
        if (format == -1)
            return printer.PrintVoucher(vchType);
        if (format == 0)
            format = modPrintFormatPick::PickPrintFormat(owner, vchType, QStringLiteral("Print Format"));
        return format != 0 && printer.PrintVoucherByFormat(vchType, format);
    });
    // Designed formats print through the invoice printer (carrier invoices through its carrier
    // print); without a default format the user picks one of the type's formats.
    modInvoicePrinting::SetDesignedFormatPrinter([](clsPrintInvoice& printer, long vchType, long formatCode) {
        if (formatCode == 0)
            formatCode = modPrintFormatPick::PickPrintFormat(nullptr, vchType);
        if (formatCode == 0)
            return false;
        return vchType == 34 ? printer.PrintInvoiceByFormat_Carrier(vchType, formatCode)
                             : printer.PrintInvoiceByFormat(vchType, formatCode);
    });
    // A preview of its own for each print, never shown; the one the user may have open stays.
    modRegister::SetPageModePrinter([](const QString& strFileName, qint16 intCopies) {
        frmPrintPreview preview;
        preview.setNoOfCopies(intCopies);
        preview.setFileName(strFileName);
        return preview.PrintInWindowMode();
    });
}

} // namespace modPrintingWindows
