#pragma once
#include <QChar>
#include <QHash>
#include <QString>
#include <functional>
#include <memory>

class QLabel;
class VSFlexGrid;
class clsConfigFeatureInvoice;
class clsTransInvoiceMaster;

// The figures of an invoice as the last totalling pass left them. The total labels show
// them; every later step (the sundries, the bill total, the amounts the header posts)
// reads them from here, never back from a caption.
struct clsInvoiceFigures
{
    // Column totals of the item grid, each line counted with its sign.
    double SizeTotal = 0;
    double AddQtyTotal = 0;
    double GrossTotal = 0;
    double LessTotal = 0;
    double QtyTotal = 0;
    double MRPValueTotal = 0;
    double PriceValueTotal = 0;
    double DiscTotal = 0;
    double AddDiscTotal = 0;
    double TaxTotal = 0;
    double ItemTotal = 0;
    // The item total and the MRP value of the taxable lines only (tax type 1).
    double TaxableAmount = 0;
    double TaxableMRP = 0;
    // The sundries added less those subtracted, and the bill total.
    double SundryTotal = 0;
    double BillTotal = 0;
};

// The calculation of the invoice window: each item line from its quantity, price or MRP,
// discounts and tax; the column totals under the item grid; the bill sundries; the bill
// total; and the amounts the header record posts. The grids are the input (cells hold
// text, a cell's number is the number its text starts with); the figures are kept here and
// shown in the window's labels.
//
// Settings are read afresh on every call: the company's from the open company, the invoice
// settings from the window's own object (defaults when there is none).
class clsInvoiceCalculation
{
public:
    // Markers of the bar-code templates, matched as characters (Windows-1252 204 and 201).
    static constexpr QChar Marker204 = QChar(0x00CC);
    static constexpr QChar Marker201 = QChar(0x00C9);

    // labels: the window's lblLabel elements by index (those that show figures);
    // billAmount: lblBillAmount.
    clsInvoiceCalculation(VSFlexGrid& items, VSFlexGrid& sundries, QHash<int, QLabel*> labels, QLabel* billAmount);
    ~clsInvoiceCalculation();

    int FormType() const { return m_formType; }
    void setFormType(int voucherType) { m_formType = voucherType; }
    void setInvoiceSettings(std::shared_ptr<clsConfigFeatureInvoice> settings) { m_invoiceSettings = std::move(settings); }
    // Whether an account lies in an account group (the "Sdy Acc Group" base); the master
    // look-up unless replaced.
    void setMasterInGroup(std::function<bool(qint32 group, qint32 account)> lookUp) { m_inGroup = std::move(lookUp); }

    // Recomputes the line in Row after the cell in Col changed (-1: none), by price or by
    // MRP as the voucher type's discount-on-MRP setting says; other voucher types are not
    // calculated. A line that cannot be calculated (a tax percent of -100 or less, an
    // amount typed on a line whose discount is 100 %) is left as it was and the user is told
    // why: then False, and the caller puts back the cell it committed.
    bool DoItemCalculate(int Row, int Col);
    bool DoItemCalculateOnPrice(int Row, int Col);
    bool DoItemCalculateOnMRP(int Row, int Col);
    // True when every cell of the row from column 1 on is empty (hidden ones included).
    bool IsEmptyItemRow(int Row) const;
    // The piece of Text under the span of Template from the first to the last Marker;
    // a Template without the Marker is a dvError for the caller.
    static QString GetFieldByMarker(const QString& Marker, const QString& Text, const QString& Template);

    // The totalling pass: column totals, the lines' display forms, the taxable figures, two
    // sundry passes and the bill amount. False when it failed (reported).
    bool DoAmountCalculation();
    // One pass over the bill sundries, ending in the bill total. False when it failed.
    bool DoSundryCalculation();
    bool DoTotalBillCalculation();
    // The amounts the header posts (Amount, ItemTaxAmt, SundryAmount, BillAmount), from
    // totals recomputed first. False (the header untouched) when the recomputation failed.
    bool SetInvoiceAmounts(clsTransInvoiceMaster& header);

    const clsInvoiceFigures& Figures() const { return m_figures; }
    double TaxableAmount() const { return m_figures.TaxableAmount; }
    double TaxableMRP() const { return m_figures.TaxableMRP; }

private:
    struct Settings;
    struct Line;
    enum class Method { Price, MRP };

    Settings ReadSettings() const;
    bool Calculate(Method method, const char* procedure, int Row, int Col);
    bool LineAllowed(Method method, const Line& line, int Col) const;
    void Recalculate(Method method, const Settings& s, int Row, int Col, bool keepAmount);
    void AmountEntryOnPrice(const Settings& s, Line& line);
    void AmountEntryOnMRP(const Settings& s, Line& line);
    bool ZeroLineEntry(const Settings& s, Line& line, bool zeroChoice);
    void DefaultQuantity(const Settings& s, Line& line);
    bool DiscountsShown() const;

    void RunSundries();
    void TotalBill();
    double SundryBase(int row, int last, const QString& percentOn) const;
    bool IsSalesSide() const;

    double Num(int row, int col) const;
    double SundryNum(int row, int col) const;
    void Put(int row, int col, const QString& text);
    void ShowLabel(int index, const QString& text);

    VSFlexGrid& m_items;
    VSFlexGrid& m_sundries;
    QHash<int, QLabel*> m_labels;
    QLabel* m_billAmount = nullptr;
    int m_formType = 0;
    std::shared_ptr<clsConfigFeatureInvoice> m_invoiceSettings;
    std::function<bool(qint32, qint32)> m_inGroup;
    clsInvoiceFigures m_figures;
};
