#pragma once
#include "frmQueryCriteria.h"

#include <QDate>
#include <QString>

class clsConfigFeatureInventory;

// "Query System": the criteria of a transaction query for one kind of voucher (FormType, the
// voucher type; 0 every kind of stock document), headed by its name (VoucherString, else the
// kind's own name). While it loads it lays itself out for the kind and the company's settings:
// the document, production, order, stock-journal and accounting-voucher layouts; other kinds
// keep every design row with empty lists. Show checks the rows switched on, asks for the period
// and opens the query result list with exactly those criteria; the window stays for further
// queries.
class frmOptionsQuery : public frmQueryCriteria
{
    Q_OBJECT
    Q_PROPERTY(int FormType READ FormType WRITE setFormType)
    Q_PROPERTY(QString VoucherString READ VoucherString WRITE setVoucherString)
public:
    explicit frmOptionsQuery(QWidget* owner = nullptr);
    static QDialog* Create(QWidget* owner) { return new frmOptionsQuery(owner); }

    int FormType() const { return m_formType; }
    void setFormType(int value) { m_formType = value; }
    QString VoucherString() const { return m_voucherString; }
    void setVoucherString(const QString& value) { m_voucherString = value; }

    // The kind's own name; empty for a kind without one.
    static QString GetVoucherString(int formType);
    // The heading of a kind and its name.
    static QString Heading(int formType, const QString& voucherString);
    // The fixed lists: kind 1 for documents, orders and stock journals, 2 for accounting vouchers.
    void LoadConditionLists(quint8 kind);
    // Lays the window out (once; also done when it is first shown). False when the set-up
    // failed: the failure is reported and the window closes.
    bool Load();
    // Checks the rows in their fixed order; true when none is incomplete.
    bool ControlValidation();

protected:
    void cmdSmartButton_Click(int Index) override;
    int FrameEscFocus() const override { return 20; }
    void showEvent(QShowEvent* event) override;

private:
    void CheckFormType();
    void StockDocumentLayout();
    void ProductionLayout();
    void VoucherLayout();
    void LoadStockRows(const clsConfigFeatureInventory& inventory);
    void LoadFrameRows();
    void ClosingStep();
    void LoadSeries();
    void FocusAfterList(bool voucherBranch);
    QDate PeriodEnd() const;

    int m_formType = 0;
    QString m_voucherString;
    bool m_loaded = false;
    bool m_failed = false;
};
