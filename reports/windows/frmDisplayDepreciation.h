#pragma once
#include "clsDepreciationGrid.h"
#include "clsDisplayDepreciation.h"
#include "frmReportWindow.h"

#include <QString>

// The depreciation chart of the fixed assets: under the Income Tax Act (FormType
// "INCOME_TAX_ACT"), the additions of the two halves of the year apart, or by the
// written-down-value method ("WDV_METHOD"). One row per fixed-asset account with its stored
// figures, the year's additions and removals and the worked-out final value, depreciation
// and written-down value. Loaded again whenever the window becomes active; Esc, F10 and
// Alt+E; no print.
class frmDisplayDepreciation : public frmReportWindow
{
    Q_OBJECT
    Q_PROPERTY(QString FormType READ ChartType WRITE setChartType)
public:
    explicit frmDisplayDepreciation(QWidget* parent = nullptr);
    static QDialog* Create(QWidget* owner) { return new frmDisplayDepreciation(owner); }

    const QString& ChartType() const { return m_chartType; }
    void setChartType(const QString& value) { m_chartType = value.toUpper(); }

protected:
    bool SetUpReport() override;
    void LoadReport() override;
    QString LoadProcedureName() const override { return QStringLiteral("LoadDisplayData"); }
    void changeEvent(QEvent* event) override;

private:
    bool IsIncomeTax() const { return m_chartType == QLatin1String("INCOME_TAX_ACT"); }
    bool IsWDV() const { return m_chartType == QLatin1String("WDV_METHOD"); }
    void WriteRow();

    QString m_chartType;
    clsDisplayDepreciation m_data;
    clsDepreciationGrid m_chart;
    int m_writeRow = 1;
    bool m_ready = false;
};
