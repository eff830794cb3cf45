#pragma once
#include "clsDisplayAccSummary.h"
#include "clsSaleCalendar.h"
#include "clsWindowOpener.h"
#include "frmReportWindow.h"

#include <QDate>
#include <QString>
#include <memory>
#include <optional>
#include <utility>

class QDialog;
class VSFlexGrid;

// The account summaries: one window shows, by FormType, the daily balances (1), the daily
// summary (2), the monthly summary (3), the consolidated summary (4) and the transaction
// summary (5) of an account or, with Flag "GROUP", of a group; the group summary (8), the
// cash and bank summary (9), the stock-in-hand summary (10: a summary whose group is the
// stock-in-hand group turns into it) and the calendars of the year's daily sales (21) and
// daily purchases (22). The opener sets the parameters and shows it; dates not given become
// the financial year's bounds.
//
// Enter (and a double-click) drills from a row into a finer summary, the account books or, on
// a stock-in-hand account, the closing stock of each month; F2 and F4 change the period and
// the account; Alt+A and Alt+I add a voucher or an invoice; F12 and a heading click sort (a
// real total row stays last, the calendars keep their order); a typed letter finds a month or
// a group row. Alt+V and Alt+P print the summaries that have a layout through "AccSumm.tmp".
class frmDisplayAccountSummary : public frmReportWindow
{
    Q_OBJECT
    Q_PROPERTY(int AccountCode READ AccountCode WRITE setAccountCode)
    Q_PROPERTY(QString AccountName READ AccountName WRITE setAccountName)
    Q_PROPERTY(QString GroupString READ GroupString WRITE setGroupString)
    Q_PROPERTY(QString Flag READ Flag WRITE setFlag)
    Q_PROPERTY(bool ChangeOnly READ ChangeOnly WRITE setChangeOnly)
public:
    explicit frmDisplayAccountSummary(QWidget* owner = nullptr);
    ~frmDisplayAccountSummary() override;
    static QDialog* Create(QWidget* owner) { return new frmDisplayAccountSummary(owner); }

    qint32 AccountCode() const { return m_accountCode; }
    void setAccountCode(qint32 value) { m_accountCode = value; }
    const QString& AccountName() const { return m_accountName; }
    void setAccountName(const QString& value) { m_accountName = value; }
    const QString& GroupString() const { return m_groupString; }
    void setGroupString(const QString& value) { m_groupString = value; }
    // Kept in capitals whatever the opener passes.
    const QString& Flag() const { return m_flag; }
    void setFlag(const QString& value) { m_flag = value.toUpper(); }
    bool ChangeOnly() const { return m_changeOnly; }
    void setChangeOnly(bool value) { m_changeOnly = value; }

    bool IsGroupForm() const { return m_flag == QLatin1String("GROUP"); }
    // The figures of the last fill: the running balance carried over the rows and the debit
    // and credit totals under the grid.
    double RunningBalance() const { return m_runningBalance; }
    double DebitTotal() const { return m_debitTotal; }
    double CreditTotal() const { return m_creditTotal; }
    // The calendar's twin grid: the date ("dd-mm-yyyy") of the day in each day-amount cell.
    VSFlexGrid* DailySaleGrid() const { return m_dailySale; }

    // Loads the summary again for the current parameters.
    void ReLoadDisplayData() { Reload(); }

    // Column 0 of the calendar's quarter rows.
    static QString QuarterCaption() { return clsSaleCalendar::QuarterCaption(); }
    // The opening balance as a grid cell shows it ("1,234.50 Dr", "Nill").
    static QString OpeningText(double balance);
    // The monthly summary's caption of it ("Opening Balance =  Nill").
    static QString OpeningCaption(double balance);

protected:
    bool SetUpReport() override;
    void LoadReport() override;
    QString LoadProcedureName() const override { return QStringLiteral("ReLoadDisplayData"); }
    bool Sortable() const override { return FormType() != 21 && FormType() != 22; }
    bool ModelSortKey(const clsReportRow& line, int column, double& key) const override;
    bool ListKey(QKeyEvent* event) override;
    // Printing through "AccSumm.tmp": the summaries with a layout print, the others say so.
    bool CanPrint() const override;
    bool ReadyToPrint(bool preview) override;
    void PresetPrintOptions(QVariantMap& answers) override;
    void WritePrintFile(const PrintOptions& options) override;
    QString PrintFileName() const override;

private:
    // ---- opening and layouts (frmDisplayAccountSummary.cpp) ------------------------------------
    void CheckFormType();
    void SetDailyBalancesLayout();
    void SetDailySummaryLayout();
    void SetMonthlySummaryLayout();
    void SetConsolidatedLayout();
    void SetTransactionSummaryLayout();
    void SetDailySalesLayout();
    void PlaceTotals();

    // ---- keys (frmDisplayAccountSummaryKeys.cpp) -----------------------------------------------
    // Enter and the double-click: a finer summary, the account books or the closing stock.
    void DrillDown();
    void DrillIntoGroupRow(int row);
    void EnterClosingStock(int row);
    // Opens a window of the drill-down by name over this one; the summary reloads afterwards.
    void OpenChild(const QString& name, clsWindowOpener::PropertyList& properties);
    void ChangePeriod();
    void ChangeAccount();
    // A new voucher of the type the column of the current row holds; the voucher window with
    // its own default type when the cell holds no voucher type.
    void AddVoucher(int column);
    void AddInvoice();
    void FindByLetter(const QString& letter);

    // ---- filling (frmDisplayAccountSummaryFill.cpp) --------------------------------------------
    void FillSummaryGrid(const std::optional<clsDisplayAccSummary::Rows>& rows);
    void FillDailyBalances(const clsDisplayAccSummary::Rows& rows);
    void FillDailySummary(const clsDisplayAccSummary::Rows& rows);
    void FillMonthlySummary(const clsDisplayAccSummary::Rows& rows);
    void DoMonthlySummaryTotal();
    void FillConsolidatedSummary(const clsDisplayAccSummary::Rows& rows);
    void FillTransactionSummary(const clsDisplayAccSummary::Rows& rows);
    void FillGroupSummary(const clsDisplayAccSummary::Rows& rows);
    void FillDailySales(const clsDisplayAccSummary::Rows& rows);
    void ShowTotals();

    clsDisplayAccSummary m_data;
    QString m_accountName;
    QString m_groupString;
    QString m_flag;
    VSFlexGrid* m_dailySale = nullptr;
    std::unique_ptr<clsSaleCalendar> m_calendar;
    double m_runningBalance = 0;
    double m_openingBalance = 0;
    double m_debitTotal = 0;
    double m_creditTotal = 0;
    qint32 m_accountCode = 0;
    bool m_changeOnly = false;
    bool m_calendarFilled = false;
    bool m_stockLayout = false;
    // The title of the last print of a calendar, which its print keeps.
    std::optional<QString> m_calendarTitle;
};
