/*
 * Sends a finished print file to the printer by the route the company's printing mode selects. An
 * empty mode or "DOS" leads to the text mode printer, whose method is read from the stored
 * printing controls, and "WINDOWS" to a callable that must have been installed through
 * SetPageModePrinter beforehand. Problems are shown to the user in a message and not returned to
 * the caller.
 */
#include "modPrintFileToPrinter.h"

#include "clsCompany.h"
#include "clsConfigFeature.h"
#include "clsInformation.h"
#include "clsMaster.h"
#include "clsPrintFile.h"
#include "clsTextModePrinter.h"
#include "modCommon.h"

#include <QFileInfo>

namespace modRegister {

namespace {

// Holds the one callable shared by the whole program. It is empty until SetPageModePrinter has
// run.
PageModePrinter& InstalledPageModePrinter()
{
    static PageModePrinter printer;
    return printer;
}

// Reading the method and storing its default both use this key, so they are bound to the same row.
const clsMaster::Conditions& PrintControlRow()
{
    static const clsMaster::Conditions row{{QStringLiteral("MasterCode"), 1001}, {QStringLiteral("MasterType"), 0}};
    return row;
}

// Empty when no company is open or its configuration is absent, which the caller treats like
// "DOS".
QString CompanyPrintingMode()
{
    const clsCompany* company = OpenCompany();
    if (!company || !company->ConfigGenral())
        return QString();
    return company->ConfigGenral()->PrintingMode();
}

void Tell(const QString& text)
{
    modGloble::ShowMessage(text, clsInformation::IconStop, clsInformation::StyleOk);
}

void PrintTextMode(const QString& path, qint16 copies)
{
    clsMaster& master = MasterObject();
    const QVariant stored =
        master.GetCustomFieldValue(QStringLiteral("PrintConfig"), QStringLiteral("S51"), PrintControlRow());
    QString method = stored.isValid() && !stored.isNull() ? stored.toString() : QString();
    if (method.isEmpty()) {
        // A missing, null or empty setting is saved as "ONE", so the first text print also changes
        // the stored configuration.
        master.Update(QStringLiteral("PrintConfig"), QStringLiteral("S51"), QStringLiteral("ONE"), PrintControlRow());
        method = QStringLiteral("ONE");
    }
    if (method == QLatin1String("ONE")) {
        clsTextModePrinter::Instance().Print(clsTextModePrinter::Method::Raw, path, copies);
    } else if (method == QLatin1String("TWO")) {
        clsTextModePrinter::Instance().Print(clsTextModePrinter::Method::Script, path, copies);
    } else {
        Tell(QStringLiteral("Nothing was printed: the printing method for text mode, \"%1\", is not one this "
                            "program knows.\r\nChoose ONE or TWO as the Printing Method for Dos Print.")
                 .arg(method));
    }
}

} // namespace

// Replaces whatever was installed before; an empty callable makes page mode printing end in the
// printer settings message.
void SetPageModePrinter(PageModePrinter printer)
{
    InstalledPageModePrinter() = std::move(printer);
}

QString CheckPrinterSettingsText()
{
    // No key is named: the key of the preview is not the same in every window (Alt+V adds a
    // voucher in the invoice).
    return QStringLiteral("Please Check Printer Settings. \r\n"
                          "         Or             \r\n"
                          "Please Print From The Preview Window \r\n"
                          "And Save Printing Configuration");
}

void PrintFileToPrinter(const QString& strFileName, qint16 intCopies)
{
    try {
        const QString path = clsPrintFile::Resolve(strFileName);
        if (!QFileInfo(path).isFile()) {
            Tell(QStringLiteral("Specified File Not Found\r\n") + path);
            return;
        }
        const QString mode = CompanyPrintingMode();
        if (mode.isEmpty() || mode == QLatin1String("DOS")) {
            PrintTextMode(path, intCopies);
        } else if (mode == QLatin1String("WINDOWS")) {
            const PageModePrinter& printer = InstalledPageModePrinter();
            // An uninstalled printer counts as a failed print. Copies below 1 become 1, so 0
            // prints once; text mode passes the number on unchanged.
            const bool printed = printer && printer(strFileName, intCopies < 1 ? qint16(1) : intCopies);
            if (!printed)
                modGloble::ShowMessage(CheckPrinterSettingsText(), clsInformation::IconStop, clsInformation::StyleOk);
        } else {
            Tell(QStringLiteral("Nothing was printed: the printing mode \"%1\" of the General Features is not one "
                                "this program knows.\r\nChoose DOS or WINDOWS.")
                     .arg(mode));
        }
    } catch (...) {
        // Stops any exception from the steps above, so the calling window carries on after a
        // failed print.
        modGloble::ReportError(QStringLiteral("modRegister"), QStringLiteral("PrintFileToPrinter"));
    }
}

} // namespace modRegister
