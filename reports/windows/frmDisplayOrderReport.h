#pragma once
#include "clsDisplayOrderReport.h"
#include "frmReportWindow.h"

#include <QDate>
#include <QString>
#include <optional>

class QDialog;

// The order status of one party (AccountCode, AccountName), opened for "ORDER_REP_PARTY": one
// line per item with the quantity ordered in the order period (StartingDate to EndingDate),
// the quantity transacted in the transaction period (TransDate1 to TransDate2, the order
// period unless given), the balance and the share supplied, then a grand-total line; the
// ordered total stands under "Order Qty", the transacted total under "Trans Qty".
// OptionValue1: also the items transacted without an order.
//
// Keys: Esc, F10, Alt+E, Alt+V and Alt+P through "BankRecn.tmp", Ctrl+S multi-record
// selection. In the grid: F2 the order period, Alt+F2 the transaction period, Alt+A a new
// contra voucher (the report loads again when one was saved), F12 sorts. A line stands for
// no voucher: Enter and a double click open nothing.
class frmDisplayOrderReport : public frmReportWindow
{
    Q_OBJECT
    Q_PROPERTY(QString FormType READ Mode WRITE setMode)
    Q_PROPERTY(int AccountCode READ AccountCode WRITE setAccountCode)
    Q_PROPERTY(QString AccountName READ AccountName WRITE setAccountName)
    Q_PROPERTY(QVariant TransDate1 READ TransDate1Value WRITE setTransDate1Value)
    Q_PROPERTY(QVariant TransDate2 READ TransDate2Value WRITE setTransDate2Value)
    Q_PROPERTY(bool OptionValue1 READ OptionValue1 WRITE setOptionValue1)
public:
    explicit frmDisplayOrderReport(QWidget* owner = nullptr);
    ~frmDisplayOrderReport() override;
    static QDialog* Create(QWidget* owner) { return new frmDisplayOrderReport(owner); }

    const QString& Mode() const { return m_mode; }
    void setMode(const QString& value) { m_mode = value.toUpper(); }
    qint32 AccountCode() const { return m_accountCode; }
    void setAccountCode(qint32 value) { m_accountCode = value; }
    const QString& AccountName() const { return m_accountName; }
    void setAccountName(const QString& value) { m_accountName = value; }
    const QDate& TransDate1() const { return m_transDate1; }
    const QDate& TransDate2() const { return m_transDate2; }
    QVariant TransDate1Value() const { return m_transDate1; }
    void setTransDate1Value(const QVariant& value);
    QVariant TransDate2Value() const { return m_transDate2; }
    void setTransDate2Value(const QVariant& value);
    bool OptionValue1() const { return m_optionValue1; }
    void setOptionValue1(bool value) { m_optionValue1 = value; }

    void ReLoadDisplayData() { Reload(); }

    enum Column
    {
        ColItem,
        ColUnit,
        ColOrdered,
        ColTransacted,
        ColBalance,
        ColSupply,
        ColHidden
    };

protected:
    bool SetUpReport() override;
    void LoadReport() override;
    QString LoadProcedureName() const override { return QStringLiteral("ReLoadDisplayData"); }
    bool CanPrint() const override { return true; }
    QString PrintFileName() const override;
    bool ReadyToPrint(bool preview) override;
    void WritePrintFile(const PrintOptions& options) override;
    bool ListKey(QKeyEvent* event) override;
    bool ModelSortKey(const clsReportRow& line, int column, double& key) const override;

private:
    void FillDisplayGrid(const std::optional<clsDisplayOrderReport::Rows>& rows);
    void AddContraVoucher();

    clsDisplayOrderReport m_data;
    QString m_mode;
    QString m_accountName;
    QDate m_transDate1;
    QDate m_transDate2;
    qint32 m_accountCode = 0;
    bool m_optionValue1 = false;
};
