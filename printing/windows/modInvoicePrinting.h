#pragma once
#include <QDate>
#include <QString>
#include <functional>

class QWidget;
class clsPrintInvoice;

// Printing of inventory vouchers as the entry windows and the voucher list reach it.
namespace modInvoicePrinting {

// The question before printing a saved voucher.
QString AskText();

// After a successful save of an inventory voucher: prints it when the typed save command
// or the type's printing control says so, asking "Do You Want Print Now ???" first when the
// control says "A". True when it printed.
bool AfterSave(QWidget* owner, clsPrintInvoice& printer, long vchType, long vchCode,
               const QString& savedCommand = QString());
// After a successful save of an accounting voucher: whether to print it (the same decision,
// by the voucher type's control); the voucher window then prints with its own printer.
bool VoucherWantsPrint(QWidget* owner, long vchType);
// The print key of an entry window showing a stored voucher: asks, then prints. True when it
// printed.
bool PrintOnKey(QWidget* owner, clsPrintInvoice& printer, long vchType, long vchCode);
// Prints one stored voucher: by the type's designed format when designed formats are on for
// it and a designed-format printer is installed, else by its built-in layout.
bool PrintVoucher(clsPrintInvoice& printer, long vchType, long vchCode);

// Prints one stored voucher through the designed format of the code. Without an installed
// designed-format printer the user is told that it is not available yet; false then.
bool PrintByFormat(long vchType, long vchCode, long formatCode);

// A range of vouchers of the voucher list: selection "Code" (automatic numbers from and to)
// or "Date" (from and to dates), of one series or all (0); the file is shown in the preview
// under the heading, or "No Data For Printing !!!" is said. Any other selection prints
// nothing. True when the preview was shown.
struct Range
{
    QString selection;
    long fromNumber = 0;
    long toNumber = 0;
    QDate startingDate;
    QDate endingDate;
    long seriesCode = 0;
};
bool PrintRange(QWidget* owner, clsPrintInvoice& printer, long vchType, const Range& range, const QString& heading);

// The printer of designed formats (installed by the format printing; none until then): the
// voucher type, the format code (0: the user picks one) and the printer, which has the
// selection set. Its answer: whether it printed.
using DesignedFormatPrinter = std::function<bool(clsPrintInvoice& printer, long vchType, long formatCode)>;
void SetDesignedFormatPrinter(DesignedFormatPrinter printer);

} // namespace modInvoicePrinting
