#pragma once
#include "clsDisplayQuery.h"
#include "frmReportWindow.h"

class clsReportPrintFile;

#include <QString>
#include <QVariantList>

// The query result window: the item lines of the invoices and inventory vouchers of a type (or
// of every type), the postings of the accounting vouchers of a type, or the current stock of
// the items, as the query criteria its opener wrote ask. It shows the list with its count and
// totals, switches the invoice lists between one row per line and one per voucher (Alt+F1),
// changes the period (F2), sorts by the base's F12 and opens a listed voucher in its entry
// window (Enter, Space), loading the list again when that window closes.
//
// Alt+V and Alt+P print the list as the user sees it (its view, order, hidden rows and
// columns) into "Query.tmp" in the layout of its kind: the invoice layout for the invoice and
// inventory lists (also the list of every invoice and the stock transfers), the voucher layout
// for the accounting vouchers and the stock layout for the current stock. On the current stock
// list Alt+B gives a barcode label per unit in stock and opens them in the label window.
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

    // Whether the invoice layout prints its item lines condensed: set by the first print
    // whose item heading is wider than 96 characters, for the rest of the window's life.
    bool PrintCondensed() const { return m_printCondensed; }
    // The item columns of a grid row as the invoice layout prints them (row 0: the heading).
    QString GetItemLine(int row) const;
    // The window's print step: the layout of the list written into the print file.
    void PrintQuery(const PrintOptions& options);
    // Alt+B on the current stock list: a label per unit in stock (the row's quantity rounded
    // half to even; none for a quantity below one half), in the label window.
    void PrintStockBarCodes();
    // The label rows Alt+B hands to the label window: item, shade, size, price, and the item,
    // shade and size bar code numbers.
    QVariantList StockBarCodeLabels() const;

protected:
    bool SetUpReport() override;
    void LoadReport() override;
    QString LoadProcedureName() const override { return QStringLiteral("ReLoadDisplayData"); }
    bool ListKey(QKeyEvent* event) override;
    bool ModelSortKey(const clsReportRow& line, int column, double& key) const override;
    bool CanPrint() const override;
    QString PrintFileName() const override { return QStringLiteral("Query.tmp"); }
    bool ReadyToPrint(bool preview) override;
    void WritePrintFile(const PrintOptions& options) override { PrintQuery(options); }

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

    // The print layouts.
    void PrintInvoiceList(clsReportPrintFile& file, const PrintOptions& options);
    void PrintVoucherList(clsReportPrintFile& file, const PrintOptions& options);
    void PrintStockList(clsReportPrintFile& file, const PrintOptions& options);
    // Whether a row after `row` is shown (the page break then writes its continuation).
    bool ShownAfter(int row) const;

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
    bool m_printCondensed = false;
};
