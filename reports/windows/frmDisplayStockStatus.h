#pragma once
#include "clsDisplayStockStatus.h"
#include "clsStockStatusSheet.h"
#include "frmReportWindow.h"

#include <QString>
#include <QStringList>
#include <optional>

class QDialog;

// The stock held at a date, the kind chosen by FormType: closing stock (1, 2, 10, 12) at the
// end of EndingDate or opening stock (3, 4, 11, 13) at its start; by item group (1, 3), by
// item name (2, 4; over the companies selected for several companies too), by item, shade and
// size (10, 11) and with one column per size (12, 13). ShowStockValue adds the stock values
// (by group and name) or each item's total (shade and size); ShowStockValue1 adds each
// item's sizes over its shades, ShowStockValue2 the shade column. Under the grid stand the
// quantity (label 2) and value (label 3) totals; label 4 holds the date line.
//
// Keys: Enter and a double-click open the group or item summary of the row (Alt+Enter the
// group's with stock values), F2 the report date, F3 the item group, Alt+F3 the item tax
// range, F4 to F9 and F11 the classification filters, F12 and a heading click sort, a letter
// finds the first name that starts with it; Esc, F10, Alt+E, Alt+V and Alt+P as in every
// report, printing through "Stock.tmp".
class frmDisplayStockStatus : public frmReportWindow
{
    Q_OBJECT
    Q_PROPERTY(int ItemCode READ ItemCode WRITE setItemCode)
    Q_PROPERTY(QString ItemName READ ItemName WRITE setItemName)
    Q_PROPERTY(bool ShowStockValue READ ShowStockValue WRITE setShowStockValue)
    Q_PROPERTY(bool ShowStockValue1 READ ShowStockValue1 WRITE setShowStockValue1)
    Q_PROPERTY(bool ShowStockValue2 READ ShowStockValue2 WRITE setShowStockValue2)
    Q_PROPERTY(QString MatCenterString READ MatCenterString WRITE setMatCenterString)
    Q_PROPERTY(int DepartmentCode READ DepartmentCode WRITE setDepartmentCode)
    Q_PROPERTY(int BrandCode READ BrandCode WRITE setBrandCode)
    Q_PROPERTY(int TypeCode READ TypeCode WRITE setTypeCode)
    Q_PROPERTY(int StyleCode READ StyleCode WRITE setStyleCode)
    Q_PROPERTY(int SoleCode READ SoleCode WRITE setSoleCode)
    Q_PROPERTY(int SizeCode READ SizeCode WRITE setSizeCode)
    Q_PROPERTY(int ShadeCode READ ShadeCode WRITE setShadeCode)
public:
    explicit frmDisplayStockStatus(QWidget* owner = nullptr);
    ~frmDisplayStockStatus() override;
    static QDialog* Create(QWidget* owner) { return new frmDisplayStockStatus(owner); }

    qint32 ItemCode() const { return m_itemCode; }
    void setItemCode(qint32 value) { m_itemCode = value; }
    const QString& ItemName() const { return m_itemName; }
    void setItemName(const QString& value) { m_itemName = value; }
    bool ShowStockValue() const { return m_showStockValue; }
    void setShowStockValue(bool value) { m_showStockValue = value; }
    bool ShowStockValue1() const { return m_showStockValue1; }
    void setShowStockValue1(bool value) { m_showStockValue1 = value; }
    bool ShowStockValue2() const { return m_showStockValue2; }
    void setShowStockValue2(bool value) { m_showStockValue2 = value; }
    const QString& MatCenterString() const { return m_matCenterString; }
    void setMatCenterString(const QString& value) { m_matCenterString = value; }
    qint32 DepartmentCode() const { return m_departmentCode; }
    void setDepartmentCode(qint32 value) { m_departmentCode = value; }
    qint32 BrandCode() const { return m_brandCode; }
    void setBrandCode(qint32 value) { m_brandCode = value; }
    qint32 TypeCode() const { return m_typeCode; }
    void setTypeCode(qint32 value) { m_typeCode = value; }
    qint32 StyleCode() const { return m_styleCode; }
    void setStyleCode(qint32 value) { m_styleCode = value; }
    qint32 SoleCode() const { return m_soleCode; }
    void setSoleCode(qint32 value) { m_soleCode = value; }
    qint32 SizeCode() const { return m_sizeCode; }
    void setSizeCode(qint32 value) { m_sizeCode = value; }
    qint32 ShadeCode() const { return m_shadeCode; }
    void setShadeCode(qint32 value) { m_shadeCode = value; }

    // The item tax range of the by-name kinds (below 0: no bound), set with Alt+F3.
    double FromTax() const { return m_fromTax; }
    double ToTax() const { return m_toTax; }
    // The totals of the last fill: group and name kinds, quantity and value; shade and size
    // kinds, 0 and the quantity of all items.
    double TotalIn() const { return m_totalIn; }
    double TotalOut() const { return m_totalOut; }

    // Loads the report again for the current date, group and filters.
    void ReLoadData() { Reload(); }

protected:
    // A window of another name on the same report (its errors reported under that name).
    frmDisplayStockStatus(QWidget* owner, const char* name);

    // What a window on the same report may show otherwise: the date line, the key help, the
    // totals under the grid after a fill, whether column widths are kept in a width file,
    // whether the shade and size grid shows the alias column and the shade column (by default
    // only when shade detail is asked for), and whether the shade and size print carries the
    // older summary's page head (a fixed title, the item group line and the date and page line
    // on every page, no pitch codes).
    virtual QString DateCaption() const;
    virtual QString HelpLine() const;
    // "Material Center : " and the chosen centre's name after the separator; empty for none.
    QString CentreHeading(const QString& separator) const;
    virtual void ShowTotals();
    virtual bool KeepsWidths() const { return true; }
    virtual bool ShowsAlias() const { return true; }
    virtual bool ShowsShadeColumn() const { return m_showStockValue2; }
    virtual bool PrintsSummaryPages() const { return false; }
    static QString InvLabelName(int n);

    bool SetUpReport() override;
    void LoadReport() override;
    QString LoadProcedureName() const override { return QStringLiteral("ReLoadData"); }
    bool ReadsSelectedCompanies() const override { return true; }
    bool CanPrint() const override { return true; }
    QString PrintFileName() const override;
    bool ReadyToPrint(bool preview) override;
    void PresetPrintOptions(QVariantMap& answers) override;
    void WritePrintFile(const PrintOptions& options) override;
    bool ListKey(QKeyEvent* event) override;

private:
    void CheckFormType();
    void SetStockStatusGrid();
    void SetShadeSizeGrid();
    void SetShadeSizeHorGrid(const QStringList& sizes);
    std::optional<clsDisplayStockStatus::Rows> LoadRows(QStringList& sizes);
    void FillGrid(const clsDisplayStockStatus::Rows& rows, const QStringList& sizes);
    // The day whose end the stock is taken at: the day before the report date for opening
    // stock.
    QDate StockDate() const;
protected:
    bool OverCompanies() const;
    // The decimals quantities (and values) are shown and printed at: the company's quantity
    // decimals unless a window shows its own; and whether a cell of nothing stays empty.
    virtual int QtyDecimals() const;
    virtual bool BlankZeroCells() const { return false; }

private:

    void DrillDown(bool withValues);
    void ChangeDate();
    void ChangeTaxRange();
    void ChooseFilter(int key);
    void FindByLetter(const QString& letter);
    void HeadingSort(int col, int& order) override;

    clsDisplayStockStatus m_data;
    QString m_itemName;
    QString m_matCenterString;
    qint32 m_itemCode = 0;
    qint32 m_departmentCode = 0;
    qint32 m_brandCode = 0;
    qint32 m_typeCode = 0;
    qint32 m_styleCode = 0;
    qint32 m_soleCode = 0;
    qint32 m_sizeCode = 0;
    qint32 m_shadeCode = 0;
    double m_fromTax = -1;
    double m_toTax = -1;
    double m_totalIn = 0;
    double m_totalOut = 0;
    bool m_showStockValue = false;
    bool m_showStockValue1 = false;
    bool m_showStockValue2 = false;
};
