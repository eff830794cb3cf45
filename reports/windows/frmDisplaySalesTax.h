#pragma once
#include "clsDisplaySalesTax.h"
#include "frmReportWindow.h"

#include <QHash>
#include <QString>
#include <vector>

class VSFlexGrid;

// The sales-tax reports: one window shows the report of its key (FormType, compared exactly):
//  - the bills awaiting a statutory form, "FORM_REC_..." receivable and "FORM_ISS_..."
//    issuable, for one party (Code, ItemName) or all and one form (FormCode, FormName) or
//    all, in the period; a cash party's bill shows bold and italic;
//  - the financial year's sales or purchases of each type by month, "M_SALE_TAX_SUMM" and
//    "M_PURC_TAX_SUMM", with each type's total and the month totals under them;
//  - the tax summary of the period by sale or purchase type, "SALE_TAX_SUMM" and
//    "PURC_TAX_SUMM", with the net columns and the six totals under the columns.
// Keys: Enter or a double click drills down (a bill to its invoice, a summary's cell to the
// sales, purchase or return register of its period; Alt+Enter in a monthly summary the
// returns) and reloads when it closes; F2 a new period of a form list; F6 and F7 the item
// tax-type and tax-rate break-down of a tax summary's type under its row (Esc, Enter or
// leaving it hides it); F12 sorts (a monthly summary's total lines stay last). Alt+E exports;
// Alt+V and Alt+P print "STRep.tmp" through the print options.
class frmDisplaySalesTax : public frmReportWindow
{
    Q_OBJECT
    Q_PROPERTY(QString FormType READ ReportKey WRITE setReportKey)
    Q_PROPERTY(int Code READ Code WRITE setCode)
    Q_PROPERTY(QString ItemName READ ItemName WRITE setItemName)
    Q_PROPERTY(int FormCode READ FormCode WRITE setFormCode)
    Q_PROPERTY(QString FormName READ FormName WRITE setFormName)
public:
    explicit frmDisplaySalesTax(QWidget* owner = nullptr);
    ~frmDisplaySalesTax() override;
    static QDialog* Create(QWidget* owner) { return new frmDisplaySalesTax(owner); }

    const QString& ReportKey() const { return m_reportKey; }
    void setReportKey(const QString& value) { m_reportKey = value; }
    int Code() const { return m_code; }
    void setCode(int value) { m_code = value; }
    const QString& ItemName() const { return m_itemName; }
    void setItemName(const QString& value) { m_itemName = value; }
    int FormCode() const { return m_formCode; }
    void setFormCode(int value) { m_formCode = value; }
    const QString& FormName() const { return m_formName; }
    void setFormName(const QString& value) { m_formName = value; }

    // The item tax-type and tax-rate break-down of a tax summary's type.
    VSFlexGrid* ItemTypeDetail() const { return m_detail; }
    // The totals of a tax summary's columns 1 to 6, as the labels under them show them.
    double ColumnTotal(int column) const;
    // The label under a tax summary's column (1 to 6).
    QLabel* TotalLabel(int column) const;

    void ReLoadDisplayData() { Reload(); }
    // The grid's keys (Enter, F2, F6, F7).
    void vsfDisplay_KeyDown(int& keyCode, int shift);

    enum class Family { None, Forms, Monthly, Summary };
    Family FamilyOf() const;

protected:
    bool SetUpReport() override;
    void LoadReport() override;
    QString LoadProcedureName() const override { return QStringLiteral("ReLoadDisplayData"); }
    bool ListKey(QKeyEvent* event) override;
    bool CanPrint() const override { return FamilyOf() != Family::None; }
    bool ReadyToPrint(bool preview) override;
    QString PrintFileName() const override;
    void WritePrintFile(const PrintOptions& options) override;
    bool ModelSortKey(const clsReportRow& line, int column, double& key) const override;

private:
    // ---- set-up --------------------------------------------------------------------------
    void CheckFormType();
    void SetMonthlyGrid();
    void SetTaxSummaryGrid();
    void SetFormReportGrid();
    void SetFormHeadings();
    bool Receivable() const;
    bool Purchases() const;

    // ---- loading and filling -------------------------------------------------------------
    // The grid row of the row's type (by its code), appended with the type's name (and its code
    // in codeColumn, -1 none) the first time.
    int TypeLine(QHash<qint32, int>& lineOfType, std::vector<int>& gridRows, const clsDisplaySalesTax& row, int cols,
                 int codeColumn);
    void FillFormRows(const clsDisplaySalesTax::Rows& rows);
    void FillMonthlyRows(const clsDisplaySalesTax::Rows& rows);
    void FillSummaryRows(const clsDisplaySalesTax::Rows& rows);
    void ShowTotals();
    // The line of the row model behind a data row of the grid.
    clsReportRow& EditLine(int gridRow);

    // ---- commands ------------------------------------------------------------------------
    void DrillDown(int shift);
    void OpenRegister(int registerType, const QDate& from, const QDate& to, const QString& typeName);
    void ChangePeriod();
    void ShowDetail(bool rates);
    void HideDetail();

    clsDisplaySalesTax m_taxData;
    VSFlexGrid* m_detail = nullptr;
    // Per line of the row model: whether the bill is a cash party's (shown and printed bold).
    std::vector<bool> m_cashLines;
    double m_columnTotal[6] = {0, 0, 0, 0, 0, 0};
    QString m_reportKey;
    QString m_itemName;
    QString m_formName;
    int m_code = 0;
    int m_formCode = 0;
};
