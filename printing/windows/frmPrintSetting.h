#pragma once
#include "frmEntryDialog.h"

#include <QString>

// "Printing Settings": the modal dialog in which the user confirms or changes the printer,
// the font, the orientation, the zoom, the pages and the copies just before a page-printer
// print. It writes nothing: its caller reads the fields after a confirmed showing and saves
// them with clsPrintSetting.
//
// Calling order: create; set FormType 1, StartingNumber and EndingNumber; Load(); fill the
// printer, font, orientation, zoom (and copies) fields; AssineValues(); exec(). FormType 0
// afterwards means Print was chosen; anything else, that the user cancelled (Esc twice).
//
// The printer list holds the installed printers in the system's order and then "PDF File";
// the font list the installed font families, after a first row that keeps the page's own
// fixed-pitch font (the field then gives an empty font name).
class frmPrintSetting : public frmEntryDialog
{
    Q_OBJECT
public:
    static constexpr int PrintingSettings = 1;

    explicit frmPrintSetting(QWidget* parent = nullptr);

    int FormType() const { return m_formType; }
    void setFormType(int v) { m_formType = v; }
    qint32 StartingNumber() const { return m_startingNumber; }
    void setStartingNumber(qint32 v) { m_startingNumber = v; }
    qint32 EndingNumber() const { return m_endingNumber; }
    void setEndingNumber(qint32 v) { m_endingNumber = v; }
    // The printer row that matched the name handed in (-1 when none), as of Print.
    qint32 DeviceCode() const { return m_deviceCode; }
    void setFormHeadder(const QString& v);

    // The dialog's opening: the lists and the page fields for FormType.
    void Load();
    // Finishes the presets after the caller has filled the fields: zoom 0 becomes 100, the
    // orientation and printer fields find their rows.
    void AssineValues();

    // The answers, as the caller reads them. The printer as the list spells it when the field
    // names one of its printers (in any letter case), else the field's text.
    QString PrinterName() const;
    // The font field's font; empty for the page's own font.
    QString FontName() const;
    // 1 portrait, 2 landscape (the orientation list's current row).
    int OrientationCode() const;
    QString OrientationText() const;
    int Zoom() const;
    int Copies() const;

    // Puts a font name into the font field (empty: the page's own font).
    void setFontName(const QString& name);


    // The text of the font list's first row.
    static QString OwnFontText();

protected:
    // Print: the button, its Alt key and F12.
    bool ConfirmCommand() override;
    void showEvent(QShowEvent* event) override;

private:
    static int Number(const SmartTextBox* field);

    int m_formType = 0;
    qint32 m_startingNumber = 0;
    qint32 m_endingNumber = 0;
    qint32 m_deviceCode = -1;
    qint16 m_selectedPrinter = -1;
    bool m_loaded = false;
};
