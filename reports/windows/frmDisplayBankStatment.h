#pragma once
#include "clsDisplayBankStatment.h"
#include "frmReportWindow.h"

#include <QDate>
#include <QString>

class QLabel;
struct frmDisplayBankStatmentMode;

// The bank reconciliation of one bank account (AccountCode, AccountName), in the mode the
// opener gives as FormType: "BANK_RECON_ALL" every entry of the period with its clearing date,
// "BANK_RECON_ALL_UNCLEAR" the entries not cleared as on ClearingDate, "BANK_RECON_STATMENT"
// the reconciliation statement. Under the entries stand the deposit total (under "Deposit")
// and the withdrawal total (under "Withdrawls").
//
// Keys: Esc, F10, Alt+E, Alt+V and Alt+P through "BankRecn.tmp", Ctrl+S multi-record
// selection. In the grid: F2 the period; F6 the clearing-as-on date (uncleared entries); F11,
// or Enter on "Clr.Date", the clearing date of the entry's voucher, shown in the row once it is
// stored; Enter and double-click the entry's voucher; Alt+A a new contra voucher, Alt+C a new
// voucher of the entry's type; in the statement Enter opens the ledger, the bank's account or
// the uncleared entries of the line's period; F12 sorts. The window loads again after a child
// window saved (never after one only viewed).
class frmDisplayBankStatment : public frmReportWindow
{
    Q_OBJECT
    Q_PROPERTY(QString FormType READ Mode WRITE setMode)
    Q_PROPERTY(int AccountCode READ AccountCode WRITE setAccountCode)
    Q_PROPERTY(QString AccountName READ AccountName WRITE setAccountName)
    Q_PROPERTY(QVariant ClearingDate READ ClearingDateValue WRITE setClearingDateValue)
    Q_PROPERTY(bool OptionValue1 READ OptionValue1 WRITE setOptionValue1)
public:
    explicit frmDisplayBankStatment(QWidget* owner = nullptr);
    ~frmDisplayBankStatment() override;
    static QDialog* Create(QWidget* owner) { return new frmDisplayBankStatment(owner); }

    const QString& Mode() const { return m_mode; }
    void setMode(const QString& value) { m_mode = value.toUpper(); }
    qint32 AccountCode() const { return m_accountCode; }
    void setAccountCode(qint32 value) { m_accountCode = value; }
    const QString& AccountName() const { return m_accountName; }
    void setAccountName(const QString& value) { m_accountName = value; }
    const QDate& ClearingDate() const { return m_clearingDate; }
    QVariant ClearingDateValue() const { return m_clearingDate; }
    void setClearingDateValue(const QVariant& value);
    bool OptionValue1() const { return m_optionValue1; }
    void setOptionValue1(bool value) { m_optionValue1 = value; }

    void ReLoadDisplayData() { Reload(); }

    // The grid of the entry modes.
    enum Column { ColDate, ColVchNo, ColType, ColAccount, ColDeposit, ColWithdrawal, ColClearDate, ColNarration,
                  ColVchCode, ColVchType };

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
    const frmDisplayBankStatmentMode* CurrentMode() const;
    bool IsStatement() const;
    void FillDisplayGrid(clsDisplayBankStatment::Entries entries);
    void FillStatement();

    // The grid's commands.
    void Enter();
    void ChangePeriod();
    void ChangeClearingAsOn();
    void EnterClearingDate();
    void DisplayVoucher();
    void AddVoucher(int voucherType);
    void StatementDrillDown();
    // The current row when it holds an entry (-1 otherwise).
    int EntryRow() const;

    clsDisplayBankStatment m_data;
    QString m_mode;
    QString m_accountName;
    QDate m_clearingDate;
    qint32 m_accountCode = 0;
    bool m_optionValue1 = false;
};
