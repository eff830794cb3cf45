#pragma once
#include "clsInvoiceCalculator.h"

#include <QChar>
#include <QHash>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QLabel;
class VSFlexGrid;
class clsConfigFeatureInvoice;
class clsTransInvoiceMaster;

// The invoice window's view of its calculation: the item and sundry grids and the total
// labels show the model that clsInvoiceCalculator works on. The model keeps the lines and
// sundries as numbers; whatever writes a cell (a cell editor's commit, the keys, the loading of
// a voucher, the calculation itself) is heard by the model, which takes again the numbers of
// that line only, or of every line after rows were added, dropped or moved. A step runs the
// calculation over the model and writes back only the figures it set, in the cells' display
// forms; the labels show the model's totals.
//
// The options are made afresh on every call: the company's settings from the open company,
// the invoice settings from the window's own object (defaults when there is none), and what
// the grid lets the user enter (hidden discount and tax columns).
class clsInvoiceCalculation
{
public:
    // The item grid's column of each figure of a line; -1 where the grid has none (the
    // figure reads 0, a rate factor 1, and is never written).
    struct ItemColumns
    {
        int itemName, taxType, size, addQty, grossQty, lessQty, qty, rateFactor, mrp, price, discPercent, disc,
            addDiscPercent, addDisc, taxPercent, taxAmount, amount, inventoryCode, calculationOn;
        // The invoice window's columns.
        static ItemColumns Invoice();
    };
    // The options of a voucher type as the settings stand (the invoice's unless replaced).
    using OptionsOf = std::function<clsInvoiceCalcOptions(int voucherType)>;

    // Markers of the bar-code templates, matched as characters (Windows-1252 204 and 201).
    static constexpr QChar Marker204 = QChar(0x00CC);
    static constexpr QChar Marker201 = QChar(0x00C9);

    // labels: the window's lblLabel elements by index (those that show figures);
    // billAmount: lblBillAmount.
    clsInvoiceCalculation(VSFlexGrid& items, VSFlexGrid& sundries, QHash<int, QLabel*> labels, QLabel* billAmount,
                          ItemColumns columns = ItemColumns::Invoice());
    ~clsInvoiceCalculation();

    int FormType() const { return m_formType; }
    void setFormType(int voucherType) { m_formType = voucherType; }
    void setInvoiceSettings(std::shared_ptr<clsConfigFeatureInvoice> settings) { m_invoiceSettings = std::move(settings); }
    // Whether an account lies in an account group (the "Sdy Acc Group" base); the master
    // look-up unless replaced.
    void setMasterInGroup(std::function<bool(qint32 group, qint32 account)> lookUp) { m_inGroup = std::move(lookUp); }

    // Replaces the invoice's options of a voucher type (the production and carrier vouchers).
    void setOptionsOf(OptionsOf optionsOf) { m_optionsOf = std::move(optionsOf); }
    // The calculation's options for the voucher type as the settings and the grid stand.
    clsInvoiceCalcOptions Options() const;

    // Recomputes the line in Row after the cell in Col changed (-1: none), by price or by
    // MRP as the voucher type's discount-on-MRP setting says; other voucher types are not
    // calculated. A line that cannot be calculated is left as it was and the user is told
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

    const clsInvoiceModel& Model() const { return m_model; }
    const clsInvoiceFigures& Figures() const { return m_model.figures; }
    double TaxableAmount() const { return m_model.figures.TaxableAmount; }
    double TaxableMRP() const { return m_model.figures.TaxableMRP; }

private:
    bool CalculateRow(clsInvoiceCalcOptions options, const char* procedure, int Row, int Col);
    clsInvoiceCalculator Calculator(clsInvoiceCalcOptions options) const;
    unsigned FieldOfColumn(int column) const;

    clsInvoiceLine ReadLine(int row) const;
    void ReadLines();
    void ReadSundries();
    // The model brought up to the grids' latest writes.
    void SyncLines();
    void SyncSundries();
    void ItemTextChanged(int row, int col);
    void WriteLine(int row, const clsInvoiceLine& line, const clsInvoiceCalcOptions& o);
    void ShowLine(int row, const clsInvoiceLine& line, const clsInvoiceCalcOptions& o);
    void WriteSundries();
    void ShowLineTotals(const clsInvoiceCalcOptions& o);
    void ShowBillTotals();

    double Num(int row, int col, double absent = 0) const;
    double SundryNum(int row, int col) const;
    void Put(int row, int col, const QString& text);
    void PutSundry(int row, int col, const QString& text);
    void ShowLabel(int index, const QString& text);

    ItemColumns m_columns;
    OptionsOf m_optionsOf;
    VSFlexGrid& m_items;
    VSFlexGrid& m_sundries;
    QHash<int, QLabel*> m_labels;
    QLabel* m_billAmount = nullptr;
    int m_formType = 0;
    std::shared_ptr<clsConfigFeatureInvoice> m_invoiceSettings;
    std::function<bool(qint32, qint32)> m_inGroup;
    clsInvoiceModel m_model;
    // The item grid's columns the model takes its numbers from.
    std::vector<bool> m_figureColumn;
    // Rows written since the model last took them; every line and every sundry again.
    std::vector<int> m_staleRows;
    bool m_linesStale = true;
    bool m_sundriesStale = true;
};
