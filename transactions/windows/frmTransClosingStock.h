#pragma once
#include "frmEntryDialog.h"

// "Closing Stock": a form of twelve monthly closing-stock values, April to March, each an
// amount and a Debit/Credit side, under the heading "Closing Stock Value" and the footer
// "Account : <AccountName>". It loads nothing and stores nothing: its Save button has no
// action and F12 does nothing. AccountCode and FormType are accepted and kept. Esc twice
// closes, F10 starts the calculator, any other key forgets the first Esc.
class frmTransClosingStock : public frmEntryDialog
{
    Q_OBJECT
    Q_PROPERTY(QString AccountName READ AccountName WRITE setAccountName)
    Q_PROPERTY(int AccountCode READ AccountCode WRITE setAccountCode)
    Q_PROPERTY(QString FormType READ FormType WRITE setFormType)
public:
    explicit frmTransClosingStock(QWidget* parent = nullptr);

    QString AccountName() const { return m_accountName; }
    void setAccountName(const QString& value) { m_accountName = value; }
    int AccountCode() const { return m_accountCode; }
    void setAccountCode(int value) { m_accountCode = value; }
    QString FormType() const { return m_formType; }
    void setFormType(const QString& value) { m_formType = value; }

    static void Register();

protected:
    bool ConfirmCommand() override { return true; }
    void showEvent(QShowEvent* event) override;

private:
    QString m_accountName;
    int m_accountCode = 0;
    QString m_formType;
};
