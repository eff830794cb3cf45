#pragma once
#include "clsBalanceSheetGrid.h"
#include "clsDisplayBalanceSheet.h"
#include "frmReportWindow.h"

#include <QDate>
#include <QString>

// The final accounts at a balance date: the balance sheet (FormType "BALANCE_SHEET") with
// liabilities beside assets by top-level group, or the profit and loss account
// ("PROFIT_LOSS") with expenses beside income, the gross and net result carried across.
// F2 changes the date; Enter (or a double click) on a line opens the group's summary, on the
// net result of a balance sheet the profit and loss account at the same date, on the opening
// difference the account list (for a user who may alter accounts); Alt+E exports, Alt+V and
// Alt+P preview and print "BalSheet.tmp".
class frmDisplayBalanceSheet : public frmReportWindow
{
    Q_OBJECT
    // Text here: the sheet's name, kept upper-cased.
    Q_PROPERTY(QString FormType READ SheetType WRITE setSheetType)
    Q_PROPERTY(QDate BalanceDate READ BalanceDate WRITE setBalanceDate)
public:
    explicit frmDisplayBalanceSheet(QWidget* parent = nullptr);
    static QDialog* Create(QWidget* owner) { return new frmDisplayBalanceSheet(owner); }

    static const QString BalanceSheet; // "BALANCE_SHEET"
    static const QString ProfitLoss;   // "PROFIT_LOSS"

    const QString& SheetType() const { return m_sheetType; }
    void setSheetType(const QString& value) { m_sheetType = value.toUpper(); }
    const QDate& BalanceDate() const { return m_balanceDate; }
    void setBalanceDate(const QDate& value) { m_balanceDate = value; }

    // The balance date through the date dialog; the sheet is drawn again when it changed.
    void ChangeDate();
    // The drill-down from the line under the cursor.
    void OpenLine();

protected:
    bool SetUpReport() override;
    void LoadReport() override;
    QString LoadProcedureName() const override;
    bool CanPrint() const override { return true; }
    QString PrintFileName() const override;
    void WritePrintFile(const PrintOptions& options) override;
    bool ReadyToPrint(bool preview) override;
    void PresetPrintOptions(QVariantMap& answers) override;
    bool ListKey(QKeyEvent* event) override;

private:
    bool IsBalanceSheet() const { return m_sheetType == BalanceSheet; }
    bool IsProfitLoss() const { return m_sheetType == ProfitLoss; }
    bool HasLines() const;
    void ShowBalanceSheet_Two();
    void ShowProfitLoss();
    void ShowTotals(double left, double right);
    void ShowStockSource();
    void OpenAccountList();

    QString m_sheetType;
    QDate m_balanceDate;
    clsDisplayBalanceSheet m_data;
    clsBalanceSheetGrid m_sheet;
    bool m_printed = false;
};
