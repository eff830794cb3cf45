/*
 * Fills a depreciation chart by one of two methods, chosen by the chart type. SetUpReport formats
 * the grid, LoadReport starts m_data, and m_data calls WriteRow back for each account; m_writeRow
 * carries the position between calls.
 */
#include "frmDisplayDepreciation.h"

#include "modCommon.h"
#include "ui/VSFlexGrid.h"

#include <QEvent>

frmDisplayDepreciation::frmDisplayDepreciation(QWidget* parent)
    : frmReportWindow(parent, "frmDisplayDepreciation"), m_chart(*Grid())
{
    SetTitle(QString());
    // Both row events share one handler, since WriteRow looks at the chart type itself.
    m_data.setEvents({nullptr, nullptr, [this] { WriteRow(); }, [this] { WriteRow(); }});
}

bool frmDisplayDepreciation::SetUpReport()
{
    if (IsWDV()) {
        SetTitle(QStringLiteral("Depreciation Chart (Companies Act) w.d.v method"));
        m_chart.FormatGridWDV();
    } else if (IsIncomeTax()) {
        SetTitle(QStringLiteral("Depreciation Chart (Income Tax Act)"));
        m_chart.FormatGridIncomeTax();
    } else {
        return false;
    }
    m_ready = true;
    return true;
}

void frmDisplayDepreciation::LoadReport()
{
    VSFlexGrid* grid = Grid();
    // Old text is blanked because a later load may write fewer rows than the last.
    for (int r = 1; r < grid->Rows(); ++r)
        for (int c = 0; c < grid->Cols(); ++c)
            grid->setTextMatrix(r, c, QString());
    m_writeRow = 1;
    if (IsWDV())
        m_data.DisplayDepreciationWDA();
    else if (IsIncomeTax())
        m_data.DisplayDepreciationIncomeTax();
}

void frmDisplayDepreciation::WriteRow()
{
    VSFlexGrid* grid = Grid();
    // At least one empty row always follows the last account.
    if (m_writeRow >= grid->Rows() - 1)
        grid->setRows(m_writeRow + 2);
    try {
        if (IsWDV())
            m_chart.WriteWDV(m_data, m_writeRow);
        else
            m_chart.WriteIncomeTax(m_data, m_writeRow);
        // Skipped when writing throws, so the next account reuses the row.
        ++m_writeRow;
    } catch (...) {
        modGloble::ReportError(objectName(), IsWDV() ? QStringLiteral("objDisplayDepreciation_DisplayDepreciationWDA")
                                                     : QStringLiteral("objDisplayDepreciation_DisplayDepreciationIncomeTax"));
    }
}

void frmDisplayDepreciation::changeEvent(QEvent* event)
{
    frmReportWindow::changeEvent(event);
    // Back from another window (the export dialog): the chart is read again.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && m_ready)
        Reload();
}
