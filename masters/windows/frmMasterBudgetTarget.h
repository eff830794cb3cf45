#pragma once
#include "frmRecordWindow.h"

// An annual amount and twelve monthly amounts of one account, in three forms by FormType
// (any case): "BUDGET" and "TARGET" of the account window, and "STOCK", the closing stock at
// the end of each month of a stock-in-hand account, without the annual row. It stores
// nothing: its owner writes and reads the amount fields (Amount: 0 the annual amount, 1 to
// 12 the calendar months; the annual and April fields are standard boxes, txtSmartText1,
// the others windowless, txtSmartText) and keeps the dialog between showings.
//
// Leaving the annual field spreads the annual amount over the months that are still 0, a
// twelfth each, rounded to the currency's decimals and never corrected to add up; months
// that hold an amount stay. Ok (F12) hides it with "" in the shared saved name; Esc twice in
// one field or the close box hides it with "ESC".
class frmMasterBudgetTarget : public frmRecordWindow
{
    Q_OBJECT
    Q_PROPERTY(QString FormType READ FormType WRITE setFormType)
    Q_PROPERTY(QString AccountName READ AccountName WRITE setAccountName)
public:
    explicit frmMasterBudgetTarget(QWidget* parent = nullptr);
    ~frmMasterBudgetTarget() override;

    QString FormType() const { return m_formType; }
    void setFormType(const QString& value) { m_formType = value.toUpper(); }
    QString AccountName() const { return m_accountName; }
    void setAccountName(const QString& value) { m_accountName = value; }

    // The field of the annual amount (0) or of a calendar month (1 January .. 12 December).
    SmartTextBox* Amount(int index) const;

    clsRecord* Record() override { return nullptr; }
    bool MainCommand() override;

    static constexpr int Annual = 0;
    static constexpr int April = 4;

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool IsStock() const { return m_formType == QLatin1String("STOCK"); }
    void Spread();

    QString m_formType;
    QString m_accountName;
    QLabel* m_heading = nullptr;
};
