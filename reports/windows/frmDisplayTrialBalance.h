#pragma once
#include "clsDisplayTrialBalance.h"
#include "clsTrialBalanceSheet.h"
#include "frmReportWindow.h"

#include <QString>
#include <QVariant>
#include <optional>

class QDialog;

// The trial balance of the open company, in the form FormType chooses:
//  1 closing, by top-level group, for StartingDate to EndingDate;
//  2 closing, by account in name order, as on EndingDate;
//  3 opening, by top-level group, as on EndingDate (the balances at the start of that day);
//  4 opening, by account, as on EndingDate;
//  5 the whole year by group, each group that holds accounts with a balance in bold and its
//    accounts indented under it.
// Under the grid stand the debit and credit totals of the accounts and the difference line.
// Keys: Enter opens the account summary of the row's group or account, Alt+F1 switches
// between forms 1 and 5, F5 between the list of all accounts and the group summary, F2 changes
// the period, F4 shows one group with its accounts, F12 sorts, a letter finds the next row
// whose name begins with it; Esc, F10, Alt+E, Alt+V and Alt+P as in every report.
class frmDisplayTrialBalance : public frmReportWindow
{
    Q_OBJECT
    Q_PROPERTY(QString AccountName READ AccountName WRITE setAccountName)
public:
    explicit frmDisplayTrialBalance(QWidget* owner = nullptr);
    ~frmDisplayTrialBalance() override;
    static QDialog* Create(QWidget* owner) { return new frmDisplayTrialBalance(owner); }

    // Accepted from the openers ("-ALL-"); the window shows nothing of it.
    const QString& AccountName() const { return m_accountName; }
    void setAccountName(const QString& value) { m_accountName = value; }


    // The state the keys change: the F5 switch (true while the list of all accounts shows),
    // the group chosen with F4 (empty: all) and the totals of the last fill.
    bool LedgerView() const { return m_ledgerView; }
    const QString& GroupFilter() const { return m_groupFilter; }
    double DebitTotal() const { return m_debitTotal; }
    double CreditTotal() const { return m_creditTotal; }

    // Loads the rows of the form and period again and shows them.
    void LoadDisplayData() { Reload(); }

protected:
    bool SetUpReport() override;
    void LoadReport() override;
    QString LoadProcedureName() const override { return QStringLiteral("LoadDisplayData"); }
    bool CanPrint() const override { return true; }
    QString PrintFileName() const override;
    bool ReadyToPrint(bool preview) override;
    void PresetPrintOptions(QVariantMap& answers) override;
    void WritePrintFile(const PrintOptions& options) override;
    bool ListKey(QKeyEvent* event) override;

private:
    void CheckFormType();
    // The caption line that names the window's dates, as the form shows them.
    void ShowPeriodCaption();
    void FillGridData(const std::optional<clsDisplayTrialBalance::Rows>& rows,
                      clsTrialBalanceSheet::Mode mode);
    // Shows the rows of the group chosen with F4 (all rows with none) and keeps the cursor on
    // a shown row.
    void ChangeFormat();
    void DrillDown();
    void ChooseGroup();
    void ChangePeriod();
    void SwitchLedgerView();
    void FindByLetter(const QString& letter);
    clsTrialBalanceSheet::Mode FormMode() const;

    QString m_accountName;
    QString m_groupFilter;
    QString m_groupPath;
    clsTrialBalanceSheet::Mode m_shownMode = clsTrialBalanceSheet::Mode::ByList;
    double m_debitTotal = 0;
    double m_creditTotal = 0;
    bool m_ledgerView = false;
};
