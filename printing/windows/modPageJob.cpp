/*
 * Runs the printing settings dialog and turns its answers into a page job. The saved settings fill
 * the dialog, the dialog runs modally, and on confirmation its values go two ways: back into the
 * settings object through its save event, and into the returned choice. Everything is read while
 * the dialog still exists, since it is a local of the one function here.
 */
#include "modPageJob.h"

#include "SmartComboList.h"
#include "SmartTextBox.h"
#include "clsPrintSetting.h"
#include "frmPrintSetting.h"
#include "modRecordEvents.h"

#include <algorithm>

namespace modPageJob {

std::optional<Choice> Ask(QWidget* owner, clsPrintSetting& setting, int currentPage, int pageCount, int copies,
                          const QString& orientation, quint8 printingMode)
{
    frmPrintSetting dialog(owner);
    dialog.setFormType(frmPrintSetting::PrintingSettings);
    dialog.setStartingNumber(currentPage);
    dialog.setEndingNumber(pageCount);
    dialog.Load();
    // Read after the dialog's own Load, so that the saved values written below are the ones the
    // dialog opens with.
    setting.Load1();
    dialog.txtSmartCombo(1)->setText(setting.PrinterName());
    dialog.setFontName(setting.PrintFontName());
    dialog.txtSmartCombo(3)->setText(orientation);
    dialog.txtSmartText(4)->setText(QString::number(setting.ZoomIn()));
    dialog.txtSmartText(7)->setText(QString::number(copies));
    dialog.AssineValues();
    dialog.exec();
    // A form type other than 0 after the dialog closes means it was not confirmed: nothing is
    // saved and no job is given.
    if (dialog.FormType() != 0)
        return std::nullopt;

    Choice choice;
    // A zoom of 0 counts as 100, then the limits apply: 5 becomes 10 and 900 becomes 400. The same
    // figure is saved and printed.
    const int zoom = std::clamp(dialog.Zoom() == 0 ? 100 : dialog.Zoom(), MinZoom, MaxZoom);
    // The handler refers to locals of this function, so it has to be removed after the save; left
    // in place, a later save would reach a dialog that no longer exists.
    setting.Events().ControlToClass = [&](bool&) {
        const SmartComboList* printers = dialog.vsfSmartCombo(1);
        setting.setPrinterName(dialog.PrinterName());
        // Column 1 of the list holds the printer's code; without a selected row the code is -1.
        setting.setPrinterCode(printers->Row() >= 0 ? qint16(printers->TextMatrix(printers->Row(), 1).toInt()) : -1);
        setting.setPrintFontName(dialog.FontName());
        setting.setZoomIn(qint16(zoom));
        setting.setPrintingMode(printingMode);
    };
    setting.Save1();
    setting.Events().ControlToClass = nullptr;

    choice.orientation = dialog.OrientationText();
    // The printer is the one named, wherever it now stands in the list of printers.
    choice.job.PrinterName = dialog.PrinterName();
    choice.job.FontName = dialog.FontName();
    choice.job.Zoom = zoom;
    choice.job.Orientation = dialog.OrientationCode() == 2 ? QPageLayout::Landscape : QPageLayout::Portrait;
    choice.job.Copies = std::clamp(dialog.Copies(), 1, MaxCopies);
    choice.job.First = dialog.StartingNumber();
    choice.job.Last = dialog.EndingNumber();
    return choice;
}

} // namespace modPageJob
