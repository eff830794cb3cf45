#pragma once

class clsTransRefDetail;
class frmTransBillByBill;

// The one binding of a reference record to the allocation grid of its holder's bill-by-bill
// window, for every window that keeps references (account, accounting voucher, invoice,
// carrier). While it lives it handles the record's events:
//  - ClassToControl: the loaded row goes into the grid row of its serial number (method,
//    name, due date, amount, side, line, account, reference code, method code and the date of
//    the voucher that made the reference), and the window learns the voucher's code and type
//    (and, for a document of one party, the account);
//  - ValidateControl / ControlToClass: Save reads the grid from the current row down, one row
//    per pass with the next serial number; rows of a line without a method are passed over,
//    and the rows end when no row with a line and a method is left.
// An "Agt Ref" row keeps the date of the voucher that made the settled reference; every other
// row takes the record's VchDate.
class clsRefDetailBinding
{
public:
    // singleParty: a document of one party (invoice, carrier invoice, account), whose window
    // takes its account from the loaded rows.
    clsRefDetailBinding(clsTransRefDetail& record, frmTransBillByBill& window, bool singleParty = false);
    ~clsRefDetailBinding();
    clsRefDetailBinding(const clsRefDetailBinding&) = delete;
    clsRefDetailBinding& operator=(const clsRefDetailBinding&) = delete;

    // Loads the record's stored rows into the grid (the record's VchCode, ClassType and, for
    // opening references, MasterCode1 set by the holder).
    void Load();
    // Saves the grid's rows from row 1 on through the record; the holder has set the record's
    // ClassType, VchCode, VchType, VchDate, VchNumber and MasterCode1. True when rows were
    // written; with no row, the stored rows are removed and the result is False.
    bool Save();
    // Whether the grid holds a row to save (a line and a method), so that a holder tells a
    // save of no rows from a failed one.
    bool HasRows() const { return NextReference(1) != 0; }

private:
    void ClassToControl();
    void ValidateControl(bool& Cancel);
    void ControlToClass(bool& Cancel);
    // The first row from `row` on that carries a line and a method; 0 when none.
    int NextReference(int row) const;

    clsTransRefDetail& m_record;
    frmTransBillByBill& m_window;
    bool m_singleParty;
};
