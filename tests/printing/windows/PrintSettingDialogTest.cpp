/*
 * Checks that the print settings dialog takes over the caller's values and hands the user's
 * choices back. The fixture puts values into the dialog and has AssineValues() work on them; a
 * test then compares the fields and runs the dialog modally while a ModalDriver presses keys.
 * FormType() tells the outcome: F12 leaves it at 0, while a cancelled dialog keeps the type it was
 * opened with.
 */
#include "support/ModalDriver.h"
#include "support/TestEnvironment.h"

#include "SmartComboList.h"
#include "clsPagePrinter.h"
#include "frmPrintSetting.h"

#include <QFontDatabase>
#include <QLabel>

namespace {

class PrintSettingDialog : public DvTest
{
protected:
    // The dialog as the preview opens it for pages 4 to 6.
    void Open(const QString& printer, const QString& zoom, const QString& font = QString())
    {
        dialog.setFormType(frmPrintSetting::PrintingSettings);
        dialog.setStartingNumber(4);
        dialog.setEndingNumber(6);
        dialog.Load();
        dialog.txtSmartCombo(1)->setText(printer);
        dialog.setFontName(font);
        dialog.txtSmartCombo(3)->setText(QStringLiteral("Landscape"));
        dialog.txtSmartText(4)->setText(zoom);
        // Comes last, since it works on the values set above: the printer text is matched to a row
        // and the page numbers reach fields 5 and 6.
        dialog.AssineValues();
    }

    frmPrintSetting dialog;
};

} // namespace

TEST_F(PrintSettingDialog, OpensWithThePrintersFontsAndPresets)
{
    Open(QStringLiteral("PDF FILE"), QStringLiteral("0"));
    EXPECT_EQ(dialog.lblLabel(0)->text(), "Printing Settings");
    const SmartComboList* printers = dialog.vsfSmartCombo(1);
    ASSERT_EQ(printers->Rows(), clsPagePrinter::PrinterNames().size());
    EXPECT_EQ(printers->TextMatrix(printers->Rows() - 1, 0), "PDF File");
    // Matched without regard to case; the row holds the printer's place in the list.
    EXPECT_EQ(printers->Row(), printers->Rows() - 1);
    // A zoom of "0" becomes 100; the next test shows that "75" is kept.
    EXPECT_EQ(dialog.txtSmartText(4)->Text(), "100");
    EXPECT_EQ(dialog.txtSmartText(5)->Text(), "4");
    EXPECT_EQ(dialog.txtSmartText(6)->Text(), "6");
    EXPECT_EQ(dialog.OrientationCode(), 2);
    // The installed fonts, after the row that keeps the page's own font.
    const SmartComboList* fonts = dialog.vsfSmartCombo(2);
    EXPECT_EQ(fonts->Rows(), QFontDatabase::families().size() + 1);
    EXPECT_EQ(dialog.txtSmartCombo(2)->Text(), frmPrintSetting::OwnFontText());
    EXPECT_EQ(dialog.FontName(), "");

    // The driver must exist before exec(), which blocks until the dialog closes.
    ModalDriver driver({[](QWidget* window) { pressKey(window, Qt::Key_F12); }});
    dialog.exec();
    EXPECT_EQ(dialog.FormType(), 0);
    EXPECT_EQ(dialog.StartingNumber(), 4);
    EXPECT_EQ(dialog.EndingNumber(), 6);
    EXPECT_EQ(dialog.DeviceCode(), printers->Rows() - 1);
}

TEST_F(PrintSettingDialog, APrinterNoLongerInstalledMatchesNoRow)
{
    Open(QStringLiteral("Gone Laser"), QStringLiteral("75"), QStringLiteral("Some Font"));
    EXPECT_EQ(dialog.txtSmartCombo(1)->Text(), "Gone Laser");
    EXPECT_EQ(dialog.txtSmartText(4)->Text(), "75");
    EXPECT_EQ(dialog.FontName(), "Some Font");
    ModalDriver driver({[](QWidget* window) {
        // An emptied first page field replaces the 4 from Open() and is read back as 0.
        field(window, "txtSmartText_5")->setText(QString());
        pressKey(window, Qt::Key_F12);
    }});
    dialog.exec();
    // The unmatched name stays visible in the field, but the caller gets -1 instead of a row.
    EXPECT_EQ(dialog.DeviceCode(), -1);
    EXPECT_EQ(dialog.StartingNumber(), 0);
}

TEST_F(PrintSettingDialog, EscTwiceOnOneFieldCancels)
{
    Open(QStringLiteral("PDF File"), QStringLiteral("100"));
    ModalDriver driver({[](QWidget* window) {
        // Focus is set once, so both Esc presses meet the same field.
        field(window, "txtSmartText_7")->setFocus();
        pressKey(window, Qt::Key_Escape);
        pressKey(window, Qt::Key_Escape);
    }});
    dialog.exec();
    EXPECT_EQ(dialog.FormType(), frmPrintSetting::PrintingSettings);
}
