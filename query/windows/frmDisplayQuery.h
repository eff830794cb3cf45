#pragma once
#include "clsDisplayQuery.h"
#include "frmReportWindow.h"

#include <QString>

// The query result window: the item lines of the invoices and inventory vouchers of a type (or
// of every type), the postings of the accounting vouchers of a type, or the current stock of
// the items, as the query criteria its opener wrote ask. It shows the list with its count and
// totals, switches the invoice lists between one row per line and one per voucher (Alt+F1),
// changes the period (F2), sorts by the base's F12 and opens a listed voucher in its entry
// window (Enter, Space), loading the list again when that window closes.
//
// Criteria the opener does not write give no condition: codes and numbers 0, texts empty, and
// -1 for the tax percent and the discount bounds.
class frmDisplayQuery : public frmReportWindow
{
    Q_OBJECT
    Q_PROPERTY(QString FormType1 READ FormType1 WRITE setFormType1)
    Q_PROPERTY(QString SeriesName READ SeriesName WRITE setSeriesName)
    Q_PROPERTY(bool DisplayPrice READ DisplayPrice WRITE setDisplayPrice)
    Q_PROPERTY(bool DisplayValue READ DisplayValue WRITE setDisplayValue)
public:
    explicit frmDisplayQuery(QWidget* owner = nullptr);
    static QDialog* Create(QWidget* owner) { return new frmDisplayQuery(owner); }

    // The kinds of list, as the grid filling takes them.
    enum ListKind : quint8 { NoList = 0, TransactionList = 1, VoucherList = 2, StockList = 3 };

    const QString& FormType1() const { return m_formType1; }
    void setFormType1(const QString& value) { m_formType1 = value; }
    const QString& SeriesName() const { return m_seriesName; }
    void setSeriesName(const QString& value) { m_seriesName = value; }
    bool DisplayPrice() const { return m_displayPrice; }
    void setDisplayPrice(bool value) { m_displayPrice = value; }
    bool DisplayValue() const { return m_displayValue; }
    void setDisplayValue(bool value) { m_displayValue = value; }

    // What a form type lists: its title, the kind of list (NoList: a title without a list) and
    // the entry window its vouchers open in. False for a type the window does not know.
    struct FormTypeInfo
    {
        const char* title = nullptr;
        ListKind kind = NoList;
        const char* entryWindow = nullptr;
    };
    static bool FormTypeOf(int formType, FormTypeInfo& info);
    ListKind Kind() const { return m_kind; }

    // Loads the list again with the window's criteria, back on the voucher that was current.
    void ReLoadDisplayData();
    // Writes the result rows of a query of the kind into the grid, with the count, the totals
    // and the grand-total row.
    void FillDisplayGrid(ListKind kind, const clsDisplayQuery::Rows& rows);

    // The count and totals of the last fill.
    int GroupCount() const { return m_groupCount; }
    double SumQuantity() const { return m_sumQuantity; }
    double SumAmount() const { return m_sumAmount; }

protected:
    bool SetUpReport() override;
    void LoadReport() override;
    QString LoadProcedureName() const override { return QStringLiteral("ReLoadDisplayData"); }
    bool ListKey(QKeyEvent* event) override;
    bool ModelSortKey(const clsReportRow& line, int column, double& key) const override;

private:
    bool IsStockList() const { return m_formType1 == QLatin1String("CURRENT_STOCK"); }
    void CheckFormType();
    void SetInvoiceGrid();
    void SetVoucherGrid();
    void SetStockGrid();
    // Hides the invoice layout's optional columns the company's settings switch off.
    void ApplyOptionalColumns();
    void WriteCriteria(clsDisplayQuery& query) const;
    void FillTransactions(const clsDisplayQuery::Rows& rows);
    void FillVouchers(const clsDisplayQuery::Rows& rows);
    void FillStock(const clsDisplayQuery::Rows& rows);
    void WriteTotalsText(ListKind kind);
    void AddGrandTotal();
    void MarkSortHeading();

    // The keys of the grid.
    qint32 CurrentVoucherCode(qint32* vchType = nullptr) const;
    void OpenVoucher();
    void SwitchSummary();
    void ChangePeriod();

    QString m_formType1;
    QString m_seriesName;
    bool m_displayPrice = false;
    bool m_displayValue = false;
    ListKind m_kind = NoList;
    bool m_known = false;
    qint32 m_lastCode = 0;
    int m_groupCount = 0;
    double m_sumQuantity = 0;
    double m_sumAmount = 0;
    double m_sumMRPValue = 0;
    double m_sumPriceValue = 0;
};
