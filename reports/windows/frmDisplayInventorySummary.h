#pragma once
#include "clsDisplayInvSummary.h"
#include "clsSaleCalendar.h"
#include "clsWindowOpener.h"
#include "frmReportWindow.h"

#include <QString>
#include <QVariant>
#include <memory>

class VSFlexGrid;

// The inventory summaries, one window for every kind (FormType):
//   1 daily balances of an item, 2 daily summary of an item, 3 monthly summary of an item,
//   4 consolidated summary of all items, 5 the transaction summary layout (nothing loaded),
//   9 item group summary (optionally with stock values), 20 daily sales and 21 daily purchase
//   calendars of the year, 22 raw material consumed, 23 finished goods, 24 production
//   expenses (empty rows).
// Openers set ItemCode and ItemName (the item, or the group of kind 9), the period (not
// given: the financial year) and ShowStockValue. Quantities show at the company's quantity
// decimals. F4 picks another item in the daily summary; typing a letter in the monthly and
// group summaries goes to the first row starting with it. Enter (or a double click) opens the
// stock ledger of a day, a month or an item, the sales or purchase register of a calendar day,
// or the summary of a sub-group or an item, by name, and loads the rows again when it closes;
// F2 and Alt+F2 change the period. Alt+V and Alt+P print the kinds with a layout through
// "InvSumm.tmp" (clsInvSummaryPrint); the others say so and show nothing.
//
// The labels keep the summary's own numbering (lblLabel): 0 the title, 1 the left heading,
// 2 the right heading above the grid, 3 to 6 the totals under the grid.
class frmDisplayInventorySummary : public frmReportWindow
{
    Q_OBJECT
    Q_PROPERTY(QVariant ItemCode READ ItemCodeValue WRITE setItemCodeValue)
    Q_PROPERTY(QString ItemName READ ItemName WRITE setItemName)
    Q_PROPERTY(QVariant ShowStockValue READ ShowStockValueValue WRITE setShowStockValueValue)
public:
    enum Kind {
        DailyBalances = 1,
        DailySummary = 2,
        MonthlySummary = 3,
        ConsolidatedSummary = 4,
        TransactionSummary = 5,
        GroupSummary = 9,
        DailySales = 20,
        DailyPurchase = 21,
        RawMaterial = 22,
        FinishedGoods = 23,
        ProductionExpenses = 24
    };

    explicit frmDisplayInventorySummary(QWidget* parent = nullptr);
    ~frmDisplayInventorySummary() override;
    static QDialog* Create(QWidget* owner) { return new frmDisplayInventorySummary(owner); }

    qint32 ItemCode() const { return m_itemCode; }
    void setItemCode(qint32 value) { m_itemCode = value; }
    QVariant ItemCodeValue() const { return m_itemCode; }
    void setItemCodeValue(const QVariant& value);
    const QString& ItemName() const { return m_itemName; }
    void setItemName(const QString& value) { m_itemName = value; }
    bool ShowStockValue() const { return m_showStockValue; }
    void setShowStockValue(bool value) { m_showStockValue = value; }
    QVariant ShowStockValueValue() const { return m_showStockValue; }
    void setShowStockValueValue(const QVariant& value);

    // The label of the summary's numbering (0 to 6).
    QLabel* lblLabel(int index) const;
    // The hidden date twin of the calendar.
    VSFlexGrid* vsfDailySale() const { return m_dailySale; }
    // The window Enter on the cell opens (name and properties; no name: none, the rows are
    // only loaded again). False when Enter does nothing there, not even a reload.
    bool DrillTarget(int row, int col, clsWindowOpener::Window& target) const;

protected:
    bool SetUpReport() override;
    void LoadReport() override;
    QString LoadProcedureName() const override { return QStringLiteral("ReLoadDisplayData"); }
    bool ReadyToPrint(bool preview) override;
    bool ListKey(QKeyEvent* event) override;
    QString PrintFileName() const override;
    void PresetPrintOptions(QVariantMap& answers) override;
    void WritePrintFile(const PrintOptions& options) override;
    // The calendars keep their order.
    bool Sortable() const override { return FormType() != DailySales && FormType() != DailyPurchase; }

private:
    // ---- layouts (one per grid layout key) ----
    void LayoutDayBalances();   // InvSDayB
    void LayoutDaySummary();    // InvSDayS
    void LayoutMonthly();       // InvSMonS
    void LayoutConsolidated();  // InvSConS, kinds 4 and 9
    void LayoutTransactions();  // InvSTraS
    void LayoutSale();          // InvSSale
    // The calendar of the period, without figures.
    void BuildCalendar();
    void LayoutProduction();    // InvRaw
    // Empty rows under the headings until the rows are loaded.
    void SetLayoutRows(int rows);

    // ---- loading and filling ----
    void FillSummaryGrid(clsDisplayInvSummary::Rows rows);
    void FillRows(const clsDisplayInvSummary::Rows& rows);
    void FillMonths(const clsDisplayInvSummary::Rows& rows);
    void FillCalendar(const clsDisplayInvSummary::Rows& rows);
    void WriteMonthNames();
    void ShowOpeningBalance();
    // The item's stock at the end of the day.
    double StockAt(const QDate& day) const;
    void ClearCellTexts();

    // ---- keys ----
    void PickSummaryItem();
    void TypeAhead(const QString& typed);
    // Enter (and a double click): the stock ledger, a register or a deeper summary of the
    // current row, then the rows again.
    void DrillDown();
    // F2 (one date in the daily balances, else a period) and Alt+F2 (always a period).
    void ChangePeriod(bool period);
    // Alt+V and Alt+P: the print options, the kind's layout into the print file, then the
    // preview or the printer. False when nothing was written (cancelled, no layout, refused
    // or failed).
    bool OpenSummaryPrint(bool preview);

    int Decimals() const;
    QString Qty(double value, bool blankZero) const;

    clsDisplayInvSummary m_data;
    VSFlexGrid* m_dailySale = nullptr;
    std::unique_ptr<clsSaleCalendar> m_calendar;
    qint32 m_itemCode = 0;
    QString m_itemName;
    bool m_showStockValue = false;
    // Kinds 1 and 3: the stock on the day before the period (kind 1 the running balance).
    double m_balance = 0;
    // Kind 2: the stock on the day before the period.
    double m_openingBalance = 0;
    // The rows were loaded once (a reload of the production expenses only empties them).
    bool m_loaded = false;
    // Set by WritePrintFile when the print file was written.
    bool m_printWritten = false;
};
