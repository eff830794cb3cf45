#pragma once
#include "clsDisplayProductAnalysis.h"
#include "frmReportWindow.h"

#include <QString>
#include <optional>
#include <vector>

class QDialog;

// The product analysis: for the report key (FormType, "PROD_ANA_DEPT" ... "PROD_ANA_ITEM_2")
// and the period, one row per department, brand, type, style, item group, sole, size, shade or
// item with its opening, purchase, total, sales and closing quantities and amounts, the
// percentage columns, consumption and gross profit, and the Total row last. The filters of the
// classifications above the key's are set by the opener (code 0: all).
//
// Above the grid: the title, the filter lines (labels 1, 3, 4) and the period (label 2). The
// grid opens in the quantity and amount view; widths are kept under "PdAnaly" for every key.
// Keys: Esc closes, F10 the calculator, Alt+E exports, Alt+V and Alt+P refuse an empty report
// and ask the printing option of the view; a heading click and F12 sort with Total last.
class frmDisplayProductAnalysis : public frmReportWindow
{
    Q_OBJECT
    Q_PROPERTY(QString FormType READ ReportKey WRITE setReportKey)
    Q_PROPERTY(int DepartmentCode MEMBER m_departmentCode)
    Q_PROPERTY(QString DepartmentName MEMBER m_departmentName)
    Q_PROPERTY(int CompanyCode MEMBER m_companyCode)
    Q_PROPERTY(QString CompanyName MEMBER m_companyName)
    Q_PROPERTY(int TypeCode MEMBER m_typeCode)
    Q_PROPERTY(QString TypeName MEMBER m_typeName)
    Q_PROPERTY(int StyleCode MEMBER m_styleCode)
    Q_PROPERTY(QString StyleName MEMBER m_styleName)
    Q_PROPERTY(int ItemGroupCode MEMBER m_itemGroupCode)
    Q_PROPERTY(QString ItemGroupName MEMBER m_itemGroupName)
    Q_PROPERTY(QString ItemGroupString MEMBER m_itemGroupString)
    Q_PROPERTY(int SoleCode MEMBER m_soleCode)
    Q_PROPERTY(QString SoleName MEMBER m_soleName)
    Q_PROPERTY(int SizeCode MEMBER m_sizeCode)
    Q_PROPERTY(QString SizeName MEMBER m_sizeName)
    Q_PROPERTY(int ShadeCode MEMBER m_shadeCode)
    Q_PROPERTY(QString ShadeName MEMBER m_shadeName)
    Q_PROPERTY(int ItemCode MEMBER m_itemCode)
    Q_PROPERTY(QString ItemName MEMBER m_itemName)
public:
    explicit frmDisplayProductAnalysis(QWidget* owner = nullptr);
    ~frmDisplayProductAnalysis() override;
    static QDialog* Create(QWidget* owner) { return new frmDisplayProductAnalysis(owner); }

    const QString& ReportKey() const { return m_reportKey; }
    void setReportKey(const QString& value) { m_reportKey = value; }

    // The grid's columns.
    enum Column
    {
        ColName = 0,
        ColOpQty = 1,
        ColOpPct = 2,
        ColOpAmt = 3,
        ColPurQty = 4,
        ColPurPct = 5,
        ColPurAmt = 6,
        ColTotQty = 7,
        ColTotPct = 8,
        ColTotAmt = 9,
        ColSaleQty = 10,
        ColSalePct = 11,
        ColSaleAmt = 12,
        ColClgQty = 13,
        ColClgPct = 14,
        ColClgAmt = 15,
        ColMove = 16,
        ColCode = 17,
        ColCodeString = 18,
        ColConsumption = 19,
        ColGpAmt = 20,
        ColGpPct = 21,
        ColumnCount = 22
    };

    // Loads the rows of the key for the current period and filters and shows them.
    void ReLoadDisplayData() { Reload(); }
    // Writes the rows into the grid with the derived columns and the Total row.
    void FillDisplayGrid(const clsDisplayProductAnalysis::Rows& rows);
    // The code and code string of the classification value of a grid row (0 and empty for the
    // heading and Total rows).
    qint32 RowCode(int gridRow) const;
    QString RowCodeString(int gridRow) const;
    // The grid's keys: Enter, Space (a double click) drill down, F2 the period, F5 to F8 the
    // filters, F3 and Alt+F3 the views.
    void vsfDisplay_KeyDown(int& keyCode, int shift);
    // The printing option last chosen (0 before any).
    int PrintOption() const { return m_printOption; }

    // The all-entry text shown for a filter that is not set.
    static QString AllEntryText();

protected:
    bool SetUpReport() override;
    void LoadReport() override;
    QString LoadProcedureName() const override { return QStringLiteral("ReLoadDisplayData"); }
    QString PrintFileName() const override { return QStringLiteral("ProAnal.tmp"); }
    bool ReadyToPrint(bool preview) override;
    bool CanPrint() const override;
    void WritePrintFile(const PrintOptions& options) override;
    bool ListKey(QKeyEvent* event) override;
    void SortByCurrentColumn() override;

private:
    struct KeyEntry;
    const KeyEntry* Entry() const;
    void CheckFormType();
    void SetGridLayout(const QString& heading);
    void SetHeadingLines(const KeyEntry& entry);
    QString Labelled(const char* pattern) const;
    void ArrangeHeadingLabels();
    void DrillDown();
    void ChooseFilter(int level);
    void SwitchPercentView();
    void SwitchConsumptionView();
    // The code and name of a filter (the order of the heading lines' filters).
    std::pair<qint32*, QString*> FilterOf(int filter);

    clsDisplayProductAnalysis m_loader;
    // The name and code string of each model line's master, by the line's index.
    struct RowMaster
    {
        QString name;
        QString codeString;
    };
    std::vector<RowMaster> m_masters;
    QString m_reportKey;
    QString m_departmentName, m_companyName, m_typeName, m_styleName, m_itemGroupName, m_itemGroupString,
        m_soleName, m_sizeName, m_shadeName, m_itemName;
    qint32 m_departmentCode = 0, m_companyCode = 0, m_typeCode = 0, m_styleCode = 0, m_itemGroupCode = 0,
           m_soleCode = 0, m_sizeCode = 0, m_shadeCode = 0, m_itemCode = 0;
    int m_printOption = 0;
};
