#pragma once
#include "frmTransInvQuantity.h"

#include <QPointer>

class QWidget;
class VSFlexGrid;
class clsVoucherLineRecord;

// The quantity detail of an entry window's item lines where the company keeps actual and
// billed quantities apart (or a separate discount): the dialog, made on first need and kept,
// hidden, with the window, whose store holds for each line (in the line's row) its actual and
// billed quantities, rate, amount and discount.
class clsQuantityDetail
{
public:
    // lines: the window's item grid; itemColumn: its column whose empty cell ends the lines.
    clsQuantityDetail(QWidget* owner, VSFlexGrid& lines, int itemColumn);

    // Whether the company keeps actual and billed quantities apart.
    static bool SeparateQuantities();
    // The dialog (null until made); Init makes it, laid out by the company's settings.
    frmTransInvQuantity* Dialog() const { return m_dialog; }
    void Init();
    // The actual quantities of the store over the filled lines; 0 without the dialog.
    double ActualTotal() const;
    // Line row of a loaded voucher into the store (with separate quantities).
    void ToStore(int row, const clsVoucherLineRecord& line);
    // The store's actual and billed quantities of line row into the line record, when the
    // company keeps them apart and the dialog exists; false otherwise (also for a line whose
    // detail was never entered).
    bool FromStore(int row, clsVoucherLineRecord& line) const;
    // A new voucher: the store emptied.
    void Clear();
    // A line moved in the item grid (deleted, repeated or pushed down): its store row goes with
    // it; from < 1 empties row to. Nothing without the dialog.
    void MoveRow(int from, int to);

    // The item grid's columns the dialog reads and writes back.
    struct LineColumns
    {
        int qty, price, amount, discountPercent;
    };
    // Line row's quantity, rate and amount (and, on a new voucher whose dialog shows no discount
    // yet, its discount percent) in the dialog, asked modally, and the dialog's billed quantity,
    // rate, amount and discount written back into the line in their forms. False (nothing asked)
    // where the company keeps no separate quantities or for a row outside the lines.
    bool Ask(int row, const LineColumns& columns, bool newVoucher);

private:
    QWidget* m_owner;
    VSFlexGrid& m_lines;
    int m_itemColumn;
    QPointer<frmTransInvQuantity> m_dialog;
};
