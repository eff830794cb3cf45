#pragma once
#include <QString>
#include <functional>

// The one routine through which a finished print file is printed without being shown first.
namespace modRegister {

// Prints a print file of the program folder the way the open company's printing mode says:
//  - text mode ("DOS", or never set): the file as it is, once per copy, by the text-mode
//    method of the print options ("ONE": lp to the default printer; "TWO": the user's
//    Print.sh; never set: "ONE" is stored and used);
//  - page-printer mode ("WINDOWS"): the file rendered page by page on the saved printer, or,
//    when that cannot be done, the five-line message that sends the user to the settings or
//    the preview.
// A printing mode or text-mode method the program does not know prints nothing and says so.
// Copies below 1 print once.
void PrintFileToPrinter(const QString& strFileName, qint16 intCopies);

// The page-printer mode of PrintFileToPrinter lives with the windows, which install it at
// start; it answers whether it printed. Without one, page-printer mode cannot print.
using PageModePrinter = std::function<bool(const QString& strFileName, qint16 intCopies)>;
void SetPageModePrinter(PageModePrinter printer);

// The message shown when the page printer could not print.
QString CheckPrinterSettingsText();

} // namespace modRegister
