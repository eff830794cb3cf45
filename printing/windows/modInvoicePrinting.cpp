/*
 * Decides whether a voucher is to be printed and by which route, then sets the selection on a
 * clsPrintInvoice and runs it. Single vouchers go through PrintVoucher, ranges through PrintRange,
 * and both end in Print, which picks the designed format or the built-in layout. PrintByFormat
 * skips that choice and calls the designed-format printer directly. That printer is one shared
 * function object, empty until SetDesignedFormatPrinter installs one.
 */
#include "modInvoicePrinting.h"

#include "clsInformation.h"
#include "clsPrintInvoice.h"
#include "clsWindowOpener.h"
#include "modBusy.h"
#include "modCommon.h"
#include "modPrintAfterSave.h"
#include "modPrintQuestion.h"

namespace modInvoicePrinting {

namespace {

DesignedFormatPrinter& InstalledDesignedFormatPrinter()
{
    static DesignedFormatPrinter printer;
    return printer;
}

bool AnsweredYes()
{
    return modGloble::ShowMessage(AskText(), clsInformation::IconQuestion, clsInformation::StyleYesNo) == 0;
}

// Any action other than Print or Ask means no printing.
bool Wanted(QWidget* owner, modPrintAfterSave::Action action)
{
    Q_UNUSED(owner);
    switch (action) {
    case modPrintAfterSave::Action::Print:
        return true;
    case modPrintAfterSave::Action::Ask:
        // Asked after a save: the question the clerk typed his N or Y for.
        return modPrintQuestion::WantedAfterSave();
    default:
        return false;
    }
}

} // namespace

QString AskText()
{
    return QStringLiteral("Do You Want Print Now ???");
}

void SetDesignedFormatPrinter(DesignedFormatPrinter printer)
{
    InstalledDesignedFormatPrinter() = std::move(printer);
}

namespace {

// Prints what the printer's selection names: by a designed format when the type asks for
// one and their printer is installed, else by the built-in layout (never for carrier
// invoices, which have none).
bool Print(clsPrintInvoice& printer, long vchType)
{
    // A format of -1 means the type has no default format; any other value, 0 included, goes to
    // the designed printer when one is installed.
    const long format = printer.HaveDefaultFormat(vchType);
    const DesignedFormatPrinter& designed = InstalledDesignedFormatPrinter();
    if (format != -1 && designed)
        return designed(printer, vchType, format);
    // For type 34 the test stops before PrintInvoice1 is called and the result is false, which
    // PrintRange reports as "No Data For Printing !!!".
    return vchType != 34 && printer.PrintInvoice1(vchType);
}

} // namespace

// The selection has to be on the printer before Print runs, since Print passes on only the printer
// and the type. It is not put back afterwards.
bool PrintVoucher(clsPrintInvoice& printer, long vchType, long vchCode)
{
    printer.setPrintBy(QStringLiteral("VCHCODE"));
    printer.setVchCode(vchCode);
    return Print(printer, vchType);
}

// Works on a printer object of its own, so no caller's selection is touched. Without an installed
// designed printer it tells the user and does not fall back to the built-in layout.
bool PrintByFormat(long vchType, long vchCode, long formatCode)
{
    const DesignedFormatPrinter& designed = InstalledDesignedFormatPrinter();
    if (!designed) {
        modGloble::ShowMessage(clsWindowOpener::NotAvailableText(QStringLiteral("Invoice Printing by Designed Format")),
                               clsInformation::IconWarning, clsInformation::StyleOk);
        return false;
    }
    clsPrintInvoice printer;
    printer.setPrintBy(QStringLiteral("VCHCODE"));
    printer.setVchCode(vchCode);
    return designed(printer, vchType, formatCode);
}

// False means either that no print was wanted or that the print failed; the caller cannot tell
// which.
bool AfterSave(QWidget* owner, clsPrintInvoice& printer, long vchType, long vchCode, const QString& savedCommand)
{
    // A typed command decides without reading the type's control.
    const QString option = savedCommand.isEmpty() ? printer.PrintInvoiceOption(vchType) : QString();
    if (!Wanted(owner, modPrintAfterSave::Decide(savedCommand, option)))
        return false;
    return PrintVoucher(printer, vchType, vchCode);
}

// Only answers the question and prints nothing. The empty command leaves the decision to the
// type's option.
bool VoucherWantsPrint(QWidget* owner, long vchType)
{
    return Wanted(owner, modPrintAfterSave::Decide(QString(), modPrintAfterSave::PrintVoucherOption(vchType)));
}

bool PrintOnKey(QWidget* owner, clsPrintInvoice& printer, long vchType, long vchCode)
{
    Q_UNUSED(owner);
    // A voucher code of 0 ends here before the user is asked anything.
    if (vchCode == 0 || !AnsweredYes())
        return false;
    return PrintVoucher(printer, vchType, vchCode);
}

// The selection must be exactly "Code" or "Date"; any other text, "code" included, returns false
// with no message and with the printer unchanged.
bool PrintRange(QWidget* owner, clsPrintInvoice& printer, long vchType, const Range& range, const QString& heading)
{
    if (range.selection == QLatin1String("Code")) {
        printer.setPrintBy(QStringLiteral("CODE"));
        printer.setFromNumber(range.fromNumber);
        printer.setToNumber(range.toNumber);
    } else if (range.selection == QLatin1String("Date")) {
        printer.setPrintBy(QStringLiteral("DATE"));
        printer.setStartingDate(range.startingDate);
        printer.setEndingDate(range.endingDate);
    } else {
        return false;
    }
    printer.setView(true);
    printer.setSeriesCode(range.seriesCode);
    ShowBusy(QStringLiteral("Printing . . ."));
    const bool printed = Print(printer, vchType);
    // The busy notice goes before the result is looked at, so neither the message nor the preview
    // opens beneath it.
    HideBusy();
    if (!printed) {
        modGloble::ShowMessage(QStringLiteral("No Data For Printing !!!"), clsInformation::IconWarning,
                               clsInformation::StyleOk);
        return false;
    }
    // These names must match the Q_PROPERTY names of frmPrintPreview, so renaming one there means
    // changing it here too.
    clsWindowOpener::PropertyList properties{{QStringLiteral("FileName"), QStringLiteral("Inv.tmp")},
                                             {QStringLiteral("NoOfCopies"), 1},
                                             {QStringLiteral("WindowCaption"), heading}};
    return clsWindowOpener::Open(QStringLiteral("frmPrintPreview"), properties, owner);
}

} // namespace modInvoicePrinting
