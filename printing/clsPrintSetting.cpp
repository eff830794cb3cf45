#include "clsPrintSetting.h"

namespace {

// The printing mode's column of the same row, written on its own.
class clsPrintingModeRow : public clsConfigFeatureRow
{
public:
    explicit clsPrintingModeRow(bool windowsMode)
        : clsConfigFeatureRow("clsPrintSetting", 7), m_windowsMode(windowsMode)
    {
    }

protected:
    std::vector<clsRecordColumn> Columns() override { return {{"B9", m_windowsMode, false}}; }

private:
    bool m_windowsMode;
};

} // namespace

clsPrintSetting::clsPrintSetting() : clsConfigFeatureRow("clsPrintSetting", 7)
{
    ResetToDefaults();
}

std::vector<clsRecordColumn> clsPrintSetting::Columns()
{
    using namespace RecordRange;
    return {
        {"I3", m_printerCode, 0, IntMin, IntMax},
        {"SL1", m_printerName, QString()},
        {"SL2", m_printFontName, QString()},
        {"I4", m_paperOrientCode, 0, IntMin, IntMax},
        {"S1", m_paperOrientation, QString()},
        {"I2", m_zoomIn, 0, IntMin, IntMax},
        {"B9", m_windowsMode, false},
    };
}

bool clsPrintSetting::UpdatePrintingMode(quint8 Mode)
{
    clsPrintingModeRow row(Mode != TextMode);
    return row.Save();
}
