#pragma once
#include "clsDisplayExiseReports.h"
#include "frmReportWindow.h"

#include <QString>

// The central excise registers: one window shows the register of its key (FormType, taken
// upper-cased) for the period: "RG-I_REGISTER" and "RG23A-I_REGISTER" of one item (ItemCode,
// ItemName) with its opening quantity and running balance, "RG23A-II_REGISTER" and
// "EXISE_DUTY_REGISTER" with running BED and AED balances, "PLA_REGISTER" and
// "RG23C-II_REGISTER" with one running balance. Enter or a double click on a dated line opens
// what stands behind it (the voucher, or the excise adjustment of the line's date) and then
// loads the register again. Alt+E exports the grid; the registers have no print of their own
// and keep their order (no sort).
class frmDisplayExiseReports : public frmReportWindow
{
    Q_OBJECT
    Q_PROPERTY(QString FormType READ ReportKey WRITE setReportKey)
    Q_PROPERTY(int ItemCode READ ItemCode WRITE setItemCode)
    Q_PROPERTY(QString ItemName READ ItemName WRITE setItemName)
public:
    explicit frmDisplayExiseReports(QWidget* owner = nullptr);
    ~frmDisplayExiseReports() override;
    static QDialog* Create(QWidget* owner) { return new frmDisplayExiseReports(owner); }

    const QString& ReportKey() const { return m_reportKey; }
    void setReportKey(const QString& value) { m_reportKey = value.toUpper(); }
    int ItemCode() const { return m_itemCode; }
    void setItemCode(int value) { m_itemCode = value; }
    const QString& ItemName() const { return m_itemName; }
    void setItemName(const QString& value) { m_itemName = value; }

    // The running balance after the last line written (the opening quantity before any).
    double RunningBalance() const { return m_runningBalance; }

    void ReLoadDisplayData() { Reload(); }
    void vsfDisplay_KeyDown(int& keyCode, int shift);

    enum class Register { None, RGI, PLA, RG23AI, RG23AII, RG23CII, Duty };
    Register RegisterOf() const;

protected:
    bool SetUpReport() override;
    void LoadReport() override;
    QString LoadProcedureName() const override { return QStringLiteral("ReLoadDisplayData"); }
    bool Sortable() const override { return false; }

private:
    void CheckFormType();
    void SetRGIGrid();
    void SetRG23AIGrid();
    void SetRG23AIIGrid();
    void SetPLAGrid();
    // The rows of the loaded register into the grid and its model.
    void FillRGIGrid(const clsDisplayExiseReports::Rows& rows);
    // Empty rows up to the form's page and one under the last entry.
    void AddEmptyRows();
    void WritePLARow(const clsDisplayExiseReports& row);
    void WriteRG23AIIRow(const clsDisplayExiseReports& row);
    void WriteRG23AIRow(const clsDisplayExiseReports& row);
    void DrillDown();

    clsDisplayExiseReports m_data;
    QString m_reportKey;
    QString m_itemName;
    int m_itemCode = 0;
    double m_runningBalance = 0;
    double m_bedBalance = 0;
    double m_aedBalance = 0;
};
