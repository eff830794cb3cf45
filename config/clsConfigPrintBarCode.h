#pragma once
#include "clsConfigPrintRow.h"

#include <QString>

// The label sheet settings of the company (PrintConfig row -1, -1): the page in inches, the
// left and top margins (labels start there; there is no right or bottom margin), the labels
// across and down, the consecutive labels each item gets, the bar height in steps of ten
// drawing pixels, a message line for every label and the label layout (1, 2 or 3). A company
// without the row reads the settings a new company starts with.
class clsConfigPrintBarCode : public clsConfigPrintRow
{
public:
    clsConfigPrintBarCode();

    int PrintFormat() const { return m_printFormat; }
    void setPrintFormat(int v) { m_printFormat = v; }
    QString Message() const { return m_message; }
    void setMessage(const QString& v) { m_message = v; }
    int BarHeight() const { return m_barHeight; }
    void setBarHeight(int v) { m_barHeight = v; }
    int NoOfTimes() const { return m_noOfTimes; }
    void setNoOfTimes(int v) { m_noOfTimes = v; }
    int LabelRows() const { return m_labelRows; }
    void setLabelRows(int v) { m_labelRows = v; }
    int LabelCols() const { return m_labelCols; }
    void setLabelCols(int v) { m_labelCols = v; }
    double MargineTop() const { return m_margineTop; }
    void setMargineTop(double v) { m_margineTop = v; }
    double MargineLeft() const { return m_margineLeft; }
    void setMargineLeft(double v) { m_margineLeft = v; }
    double PageHeight() const { return m_pageHeight; }
    void setPageHeight(double v) { m_pageHeight = v; }
    double PageWidth() const { return m_pageWidth; }
    void setPageWidth(double v) { m_pageWidth = v; }

    static constexpr long BarCodeConfigCode = -1;
    static constexpr int MessageLength = 100;

protected:
    std::vector<clsRecordColumn> Columns() override;
    QString CheckValues() override;

private:
    double m_pageWidth = 8.5;
    double m_pageHeight = 11.7;
    double m_margineLeft = 0.05;
    double m_margineTop = 0.05;
    int m_labelCols = 4;
    int m_labelRows = 10;
    int m_noOfTimes = 1;
    int m_barHeight = 5;
    QString m_message;
    int m_printFormat = 2;
};
