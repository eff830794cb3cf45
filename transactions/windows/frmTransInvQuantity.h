#pragma once
#include "frmTransEntryDialog.h"

#include <QString>

class VSFlexGrid;

// "Quantity Detail": the actual quantity, billed quantity, rate, amount and discount of one
// item line of its opener. Leaving a field keeps the amount equal to billed quantity times
// rate less the discount (a percentage), or, when the amount was typed, derives the rate.
//
// Besides its fields the dialog keeps the quantity store: a hidden grid with a row of the five
// values for every line of the opener's item grid (row n for line n; row 0 holds titles). The
// opener writes the line into store row GridIndex, shows the dialog, and reads the fields back
// afterwards; Ok (button, F12) writes the fields into the store row, Esc leaves the store as it
// was. The opener keeps one instance, hidden between uses, so the store lives as long as the
// opener.
//
// FormType chooses the layout, compared without regard to letter case: "DIFFQTY_DISCOUNT"
// shows Discount above Amount, "DISCOUNT" hides Actual Quantity and shows Billed Quantity,
// Rate, Discount, Amount; anything else the plain four fields. The mode is applied when the
// dialog is first shown.
class frmTransInvQuantity : public frmTransEntryDialog
{
    Q_OBJECT
    Q_PROPERTY(int GridIndex READ GridIndex WRITE setGridIndex)
    Q_PROPERTY(QString FormType READ FormType WRITE setFormType)
public:
    enum Field { ActualQuantity = 0, BilledQuantity = 1, Rate = 2, Amount = 3, Discount = 4 };
    static constexpr int FieldCount = 5;

    // lines: the opener's item grid lines; the store has a row for each (and the title row).
    explicit frmTransInvQuantity(QWidget* parent = nullptr, int lines = 300);

    int GridIndex() const { return m_gridIndex; }
    void setGridIndex(int value) { m_gridIndex = value; }
    QString FormType() const { return m_formType; }
    void setFormType(const QString& value) { m_formType = value; }

    // The store (vsfDetail): rows 1.. the opener's lines, columns Field.
    VSFlexGrid& Store() const { return *vsfDetail; }
    // Store row GridIndex into the fields, and the fields' values back into it.
    void GetIndexGridData();
    void SaveIndexGridData();
    // Empties every store row (a new voucher) and the fields.
    void ClearStore();
    // The dialog's layout for its mode (done once, at the first showing; callable earlier).
    void ApplyLayout();

    // The recalculation after the field of that index was left.
    void FieldLeft(int index);

protected:
    QWidget* FirstField() const override;
    bool Ok() override;
    void showEvent(QShowEvent* event) override;

private:
    double Value(int index);
    void setValue(int index, double value);

    int m_gridIndex = 1;
    QString m_formType;
    bool m_laidOut = false;
    VSFlexGrid* vsfDetail = nullptr;
};
