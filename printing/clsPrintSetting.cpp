#include "clsPrintSetting.h"

#include "clsCompany.h"
#include "clsConfigFeature.h"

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

void clsPrintSetting::AfterLoad()
{
    // A company that has never chosen the preview's mode prints there as it prints elsewhere:
    // in page-printer mode when its general printing mode says so.
    if (RowFound())
        return;
    const clsCompany* company = OpenCompany();
    if (company && company->ConfigGenral())
        m_windowsMode = company->ConfigGenral()->PrintingMode().trimmed().compare(QLatin1String("WINDOWS"),
                                                                                  Qt::CaseInsensitive) == 0;
}

bool clsPrintSetting::UpdatePrintingMode(quint8 Mode)
{
    clsPrintingModeRow row(Mode != TextMode);
    return row.Save();
}
