#pragma once
#include "clsConfigFeatureRow.h"

#include <QString>

// The company's page-printer settings and the preview's printing mode: the Config row with
// RecType 7 and Type 0 (columns I3, SL1, SL2, I4, S1, I2, B9). A company starts without the
// row; the first save, or the first change of the printing mode, inserts it and every later
// one updates it. Until then the printing mode follows the company's general printing mode.
//
// The printer is kept by its name (PrinterName); PrinterCode, its place in the list of
// printers when it was saved, is kept for the record only, since that list changes as
// printers come and go.
class clsPrintSetting : public clsConfigFeatureRow
{
public:
    // PrintingMode values.
    static constexpr quint8 TextMode = 0;
    static constexpr quint8 WindowsMode = 1;

    clsPrintSetting();

    qint16 ZoomIn() const { return qint16(m_zoomIn); }
    void setZoomIn(qint16 v) { m_zoomIn = v; }
    qint16 PaperOrientCode() const { return qint16(m_paperOrientCode); }
    void setPaperOrientCode(qint16 v) { m_paperOrientCode = v; }
    QString PaperOrientation() const { return m_paperOrientation; }
    void setPaperOrientation(const QString& v) { m_paperOrientation = v; }
    QString PrintFontName() const { return m_printFontName; }
    void setPrintFontName(const QString& v) { m_printFontName = v; }
    QString PrinterName() const { return m_printerName; }
    void setPrinterName(const QString& v) { m_printerName = v; }
    qint16 PrinterCode() const { return qint16(m_printerCode); }
    void setPrinterCode(qint16 v) { m_printerCode = v; }
    // 0 text mode, 1 page-printer mode; any other byte is kept as page-printer mode.
    quint8 PrintingMode() const { return m_windowsMode ? WindowsMode : TextMode; }
    void setPrintingMode(quint8 v) { m_windowsMode = v != TextMode; }

    // Saves through the record's save chain (ValidateControl, ControlToClass, the write, Saved).
    bool Save1() { return Save(); }
    // Stores the printing mode alone (the row is inserted with its keys and B9 when missing);
    // this object's own PrintingMode stays as it is. True when written.
    bool UpdatePrintingMode(quint8 Mode);

protected:
    std::vector<clsRecordColumn> Columns() override;
    void AfterLoad() override;

private:
    int m_printerCode = 0;
    QString m_printerName;
    QString m_printFontName;
    int m_paperOrientCode = 0;
    QString m_paperOrientation;
    int m_zoomIn = 0;
    bool m_windowsMode = false;
};
