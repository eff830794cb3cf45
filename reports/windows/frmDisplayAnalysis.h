#pragma once
#include "clsDisplayAnalysis.h"
#include "frmReportWindow.h"

#include <QString>
#include <vector>

class QDialog;
class VSFlexGroup;
class VSFlexGrid;
struct AnalysisKey;

// The sales, purchase and issue-receipt analysis. The report key (FormType: "SALES_",
// "PURCH_" or "ISRCT_" and the report, for example "SALES_ITEM_GROUP_WISE") chooses the
// title, the rows (items, parties, item or account groups, an item's voucher lines, a
// party's vouchers, or the classification rows of the special-feature and shade-size keys)
// and the grid; the one or two masters the opener chose (MasterCode1 ... CodeString2)
// narrow them. The rows show what moved the report's way (sold, purchased, issued), the
// other way (returned, received) and the net, with their totals under the columns.
//
// Keys of the grid: Enter, Space or a double click drill down (a narrower analysis, or the
// voucher in the invoice window), reloading on return; F2 the period; F3 the percentage view;
// F5 to F8 the department, brand, type and style filters (with item special features on);
// F12 sorts. The window's keys: Esc, F10, Alt+E, Alt+V, Alt+P. With ShowUnmoved (the options
// screen's unmoved check) the lists of items and of parties also show those that moved nothing.
class frmDisplayAnalysis : public frmReportWindow
{
    Q_OBJECT
    Q_PROPERTY(QString FormType READ FormType WRITE setFormType)
    Q_PROPERTY(int MasterCode1 MEMBER m_masterCode1)
    Q_PROPERTY(QString MasterName1 MEMBER m_masterName1)
    Q_PROPERTY(QString CodeString1 MEMBER m_codeString1)
    Q_PROPERTY(int MasterCode2 MEMBER m_masterCode2)
    Q_PROPERTY(QString MasterName2 MEMBER m_masterName2)
    Q_PROPERTY(QString CodeString2 MEMBER m_codeString2)
    Q_PROPERTY(bool ShowUnmoved MEMBER m_showUnmoved)
public:
    explicit frmDisplayAnalysis(QWidget* owner = nullptr);
    ~frmDisplayAnalysis() override;
    static QDialog* Create(QWidget* owner) { return new frmDisplayAnalysis(owner); }

    const QString& FormType() const { return m_formType; }
    void setFormType(const QString& value) { m_formType = value; }

    // "Sale", "Purc." or "Issue"; "Return" or "Receipt".
    const QString& TransFlag() const { return m_transFlag; }
    const QString& ReturnFlag() const { return m_returnFlag; }
    // The grid layout applied: 1 summary, 2 an item's lines, 3 party summary, 4 a party's
    // vouchers, 6 special features, 7 shade and size (0 before the set-up or for no key).
    int GridLayout() const { return m_gridLayout; }
    // The width file of the layout ("AnalItem2" ...); empty for none.
    QString GridSettingsKey() const;
    VSFlexGroup* VSFlexGroup1() const { return m_group; }

    // The totals of the rows shown, summed from the loaders' numbers.
    struct Totals
    {
        int RowCount = 0;
        double FirstTotal = 0, SecondTotal = 0;
        double QuantityOutTotal = 0, QuantityInTotal = 0, AmountOutTotal = 0, AmountInTotal = 0;
    };
    const Totals& Total() const { return m_totals; }

    qint32 FilterDeptCode() const { return m_filters[0]; }
    qint32 FilterBrandCode() const { return m_filters[1]; }
    qint32 FilterTypeCode() const { return m_filters[2]; }
    qint32 FilterStyleCode() const { return m_filters[3]; }

    // The footer figures lblLabel(6) to lblLabel(11).
    using frmReportWindow::FooterLabel;

    void ReLoadDisplayData() { Reload(); }
    void vsfDisplay_KeyDown(int& keyCode, int shift);

protected:
    bool SetUpReport() override;
    void LoadReport() override;
    QString LoadProcedureName() const override { return QStringLiteral("ReLoadDisplayData"); }
    bool ModelSortKey(const clsReportRow& line, int column, double& key) const override;
    bool ListKey(QKeyEvent* event) override;
    VSFlexGrid* ExportedGrid() const override;
    bool CanPrint() const override;
    QString PrintFileName() const override;
    void PresetPrintOptions(QVariantMap& answers) override;
    void WritePrintFile(const PrintOptions& options) override;
    bool ExportsTextFile() const override { return true; }
    bool ReadyToPrint(bool preview) override;

private:
    const AnalysisKey* Key() const;
    bool OneMaster() const { return m_masterCode1 != 0 && m_masterCode2 == 0; }
    void CheckFormType();
    void SetLayout();
    QString Line(const char* pattern) const;
    QString PeriodLine() const;
    std::optional<clsDisplayAnalysis::Rows> LoadRows() const;
    // With ShowUnmoved: the items or parties of a list that moved nothing, as rows of zeros.
    void AddUnmoved(clsDisplayAnalysis::Rows& rows) const;
    void FillDisplayData(const clsDisplayAnalysis::Rows& rows);
    void FillGroupGrid(const clsDisplayAnalysis::Rows& rows);
    void SetPercentValue();
    void SetFooterTotals();
    void SwitchPercentView();
    void DrillDown();
    void OpenVoucher(qint32 vchType, qint32 vchCode);
    void ChooseFilter(int filter);
    QString RowPath(int gridRow) const;
    qint32 RowCode(int gridRow) const;

    clsDisplayAnalysis m_analysis;
    const AnalysisKey* m_key = nullptr;
    QString m_formType;
    QString m_transFlag;
    QString m_returnFlag;
    QString m_masterName1, m_codeString1, m_masterName2, m_codeString2;
    qint32 m_masterCode1 = 0, m_masterCode2 = 0;
    bool m_showUnmoved = false;
    int m_gridLayout = 0;
    Totals m_totals;
    qint32 m_filters[4] = {0, 0, 0, 0};
    // The group path of each model line's master, and whether the line is marked (red or blue:
    // an approval adjustment or a line of inventory code -1), by the line's index.
    std::vector<QString> m_paths;
    std::vector<bool> m_marks;
    VSFlexGroup* m_group = nullptr;
};
