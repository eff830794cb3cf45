#pragma once
#include "clsDisplayMISReport.h"
#include "frmReportWindow.h"

#include <QString>
#include <optional>

class QDialog;

// The management information reports, one per FormType:
//  1 Cash Flow and 2 Funds Flow: for each month of the period the opening, the inflow, the
//    outflow and the closing ("NettFlow") of cash and bank or of working capital, with the
//    year's row below (clsDisplayMISReport::LoadFlow says what counts);
//  3, 4, 5 the items below their minimum level, above their maximum level, below their
//    re-order level as on EndingDate (Option1: items without a level too), with a total row;
//  6 the masters of each kind, 7 the vouchers of each type in the period, 8 the vouchers of
//    one type (VoucherCode, named VoucherType) month by month, each with the total below.
// In the grid Enter (or a double click) opens what stands behind the row: an item's stock
// ledger ("Curr Stock") or the item levels (the level column), a kind's master list or the
// standard narrations, a voucher type's months in a nested window, a month's vouchers. F2 the
// period (7, 8), F3 the item group, F4 to F8 the classification filters of the level lists,
// F12 sorts. Alt+V and Alt+P print the level lists and the flows ("MisRep.tmp"); the
// statistics have no print and say so.
class frmDisplayMISReport : public frmReportWindow
{
    Q_OBJECT
    Q_PROPERTY(int VoucherCode READ VoucherCode WRITE setVoucherCode)
    Q_PROPERTY(QString VoucherType READ VoucherType WRITE setVoucherType)
    Q_PROPERTY(bool Option1 READ Option1 WRITE setOption1)
public:
    explicit frmDisplayMISReport(QWidget* owner = nullptr);
    ~frmDisplayMISReport() override;
    static QDialog* Create(QWidget* owner) { return new frmDisplayMISReport(owner); }

    int VoucherCode() const { return m_voucherCode; }
    void setVoucherCode(int value) { m_voucherCode = value; }
    const QString& VoucherType() const { return m_voucherType; }
    void setVoucherType(const QString& value) { m_voucherType = value; }
    bool Option1() const { return m_option1; }
    void setOption1(bool value) { m_option1 = value; }
    const clsDisplayMISReport::ItemFilter& Filter() const { return m_filter; }

    void ReLoadDisplayData() { Reload(); }

    // The grid of the level lists.
    enum Column
    {
        ColItem,
        ColUnit,
        ColLevel,
        ColStock,
        ColDifference,
        ColCode
    };

protected:
    bool SetUpReport() override;
    void LoadReport() override;
    QString LoadProcedureName() const override { return QStringLiteral("ReLoadDisplayData"); }
    bool CanPrint() const override { return IsLevelList() || IsFlow(); }
    QString PrintFileName() const override;
    bool ReadyToPrint(bool preview) override;
    void PresetPrintOptions(QVariantMap& answers) override;
    void WritePrintFile(const PrintOptions& options) override;
    bool ListKey(QKeyEvent* event) override;
    bool ModelSortKey(const clsReportRow& line, int column, double& key) const override;

private:
    bool IsLevelList() const { return FormType() >= 3 && FormType() <= 5; }
    bool IsStatistics() const { return FormType() >= 6 && FormType() <= 8; }
    bool IsFlow() const { return FormType() == 1 || FormType() == 2; }
    void CheckFormType();
    void FillDisplayGrid(const std::optional<clsDisplayMISReport::Rows>& rows);
    void FillItemLevels(const clsDisplayMISReport::Rows& rows);
    void FillStatistics(const clsDisplayMISReport::Rows& rows);
    void FillMonths(const clsDisplayMISReport::Rows& rows);
    void FillFlow(const std::optional<clsDisplayMISReport::FlowMonths>& months);
    QDate MonthOfRow(int month) const;

    // The grid's commands.
    bool GridKey(int key, Qt::KeyboardModifiers mods);
    void DrillDown();
    void ChooseItemGroup();
    void ChooseLabel(const QString& caption, int masterType, qint32& code);

    clsDisplayMISReport m_data;
    clsDisplayMISReport::ItemFilter m_filter;
    qint32 m_groupCode = 0;
    QString m_voucherType;
    int m_voucherCode = 0;
    bool m_option1 = false;
};
