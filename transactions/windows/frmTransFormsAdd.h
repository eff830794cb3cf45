#pragma once
#include "clsTransFormData.h"
#include "clsVoucherOpener.h"
#include "frmEntryDialog.h"

class VSFlexGrid;
class SmartStatusBar;

// The entry window of sales-tax form vouchers: a form received from a party (FormType 21) or
// issued to one (22). The user picks the form, types its number, picks the party and a
// narration; leaving the party field of a new voucher lists the party's bills still waiting for
// that kind of form, and the user removes (Delete) the bills the form does not cover before
// saving (F12, Save). A stored voucher (InvoiceCode) is shown for change or deletion (Ctrl+D,
// Alt+D, Delete), after the user's modify or delete password.
//
// A new voucher's window stays open for the next one after a save, unless it was opened over
// another window (SubForm); a stored voucher's closes after its save or deletion. Closing
// otherwise asks "Do You Want Quit Now ???". F5 lists the vouchers of the type.
class frmTransFormsAdd : public frmEntryDialog, public clsVoucherOpener
{
    Q_OBJECT
    Q_PROPERTY(int FormType READ FormType WRITE setFormType)
    Q_PROPERTY(int InvoiceCode READ InvoiceCode WRITE setInvoiceCode)
    Q_PROPERTY(bool SubForm READ SubForm WRITE setSubForm)
public:
    enum Field { VchDate = 0, FormNumber = 1, Party = 2, Narration = 3, Form = 4 };
    // The bill grid's columns.
    enum Column { BillNumber = 1, BillDate = 2, Amount = 3, BillCode = 4 };

    explicit frmTransFormsAdd(QWidget* owner = nullptr);
    ~frmTransFormsAdd() override;
    static void Register();

    VSFlexGrid* Grid() const { return vsfDetail; }
    clsTransFormData& objFormData() { return m_record; }

    // The window's commands, as its keys and buttons run them.
    bool SaveCommand();
    bool DeleteCommand();
    // Lists the party's pending bills in the grid (what leaving the party field does).
    void LoadPendingBills();
    // The total of the bills in the grid, shown under it.
    void ShowTotalAmount();

protected:
    bool ConfirmCommand() override { return SaveCommand(), true; }
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CheckFormType();
    void BindRecord();
    void ClearEntry();
    void FillRow(int row, const QString& number, const QDate& date, double amount, qint32 code);
    void RemoveBill();
    void OpenList();
    bool GridKey(int key, Qt::KeyboardModifiers modifiers);
    qint32 ChosenCode(int field) const;

    clsTransFormData m_record;
    VSFlexGrid* vsfDetail = nullptr;
    SmartStatusBar* SmartStatusBar1 = nullptr;
    bool m_confirmQuit = true;
    bool m_loaded = false;
};
