#pragma once
#include "clsDisplaySalesManSummary.h"
#include "frmReportWindow.h"

#include <QString>
#include <optional>

class QDialog;

// The salesman summary: net sales (sales less sales returns) with each row's share of the
// quantity and amount totals, in the view FormType chooses:
//  1 one row per salesman over the period (sales without a salesman first, "Not mentioned");
//  2 one row per month for the salesman EmployeeCode;
//  3 one row per item group or item directly below the group GroupString, for the salesman;
//    after F3, every item below the chosen group, one by one, until the window closes.
// Enter drills down (salesman to month, month to item group, group to its next level) into a
// nested window of the same kind; F2 (or Alt+F2) changes the period, F3 the item group, F4 the
// salesman, F5 to F8 the department, brand, product type and style filters; F12 sorts; a
// letter finds the first row whose name begins with it; Ctrl+S switches multi-row selection.
// Esc, F10, Alt+E, Alt+V and Alt+P ("SaleSumm.tmp") as in every report.
class frmDisplaySalesManSummary : public frmReportWindow
{
    Q_OBJECT
    Q_PROPERTY(int EmployeeCode READ EmployeeCode WRITE setEmployeeCode)
    Q_PROPERTY(QString EmployeeName READ EmployeeName WRITE setEmployeeName)
    Q_PROPERTY(int DepartmentCode READ DepartmentCode WRITE setDepartmentCode)
    Q_PROPERTY(int CompanyCode READ CompanyCode WRITE setCompanyCode)
    Q_PROPERTY(int TypeCode READ TypeCode WRITE setTypeCode)
    Q_PROPERTY(int StyleCode READ StyleCode WRITE setStyleCode)
    Q_PROPERTY(QString GroupString READ GroupString WRITE setGroupString)
public:
    explicit frmDisplaySalesManSummary(QWidget* owner = nullptr);
    ~frmDisplaySalesManSummary() override;
    static QDialog* Create(QWidget* owner) { return new frmDisplaySalesManSummary(owner); }

    int EmployeeCode() const { return m_employeeCode; }
    void setEmployeeCode(int value) { m_employeeCode = value; }
    const QString& EmployeeName() const { return m_employeeName; }
    void setEmployeeName(const QString& value) { m_employeeName = value; }
    int DepartmentCode() const { return m_departmentCode; }
    void setDepartmentCode(int value) { m_departmentCode = value; }
    int CompanyCode() const { return m_companyCode; }
    void setCompanyCode(int value) { m_companyCode = value; }
    int TypeCode() const { return m_typeCode; }
    void setTypeCode(int value) { m_typeCode = value; }
    int StyleCode() const { return m_styleCode; }
    void setStyleCode(int value) { m_styleCode = value; }
    const QString& GroupString() const { return m_groupString; }
    void setGroupString(const QString& value) { m_groupString = value; }

    // The sums of the last fill, and whether the item-group view lists items one by one.
    double TotalQuantity() const { return m_totalQuantity; }
    double TotalAmount() const { return m_totalAmount; }
    bool ItemsOnly() const { return m_itemsOnly; }

    void ReLoadDisplayData() { Reload(); }

protected:
    bool SetUpReport() override;
    void LoadReport() override;
    QString LoadProcedureName() const override { return QStringLiteral("ReLoadDisplayData"); }
    bool CanPrint() const override { return true; }
    QString PrintFileName() const override;
    bool ReadyToPrint(bool preview) override;
    void PresetPrintOptions(QVariantMap& answers) override;
    void WritePrintFile(const PrintOptions& options) override;
    bool ListKey(QKeyEvent* event) override;
    bool ModelSortKey(const clsReportRow& line, int column, double& key) const override;

private:
    void CheckFormType();
    void FillDisplayGrid(const std::optional<clsDisplaySalesManSummary::Rows>& rows);
    bool GridKey(int key, Qt::KeyboardModifiers mods);
    void DrillDown();
    void ChooseItemGroup();
    void ChooseSalesMan();
    void ChooseFilter(int masterType, int& code);
    void FindByLetter(const QString& letter);

    clsDisplaySalesManSummary m_loader;
    QString m_employeeName;
    QString m_groupString;
    int m_employeeCode = 0;
    int m_departmentCode = 0;
    int m_companyCode = 0;
    int m_typeCode = 0;
    int m_styleCode = 0;
    double m_totalQuantity = 0;
    double m_totalAmount = 0;
    bool m_itemsOnly = false;
};
