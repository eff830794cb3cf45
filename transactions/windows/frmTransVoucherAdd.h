#pragma once
#include "clsTransRefDetail.h"
#include "clsTransVoucherDetail.h"
#include "clsTransVoucherMaster.h"
#include "clsVoucherOpener.h"
#include "frmRecordWindow.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <memory>

class QLabel;
class QKeyEvent;
class QMenu;
class clsBackColorMenu;
class SmartComboList;
class clsRefDetailBinding;
class SmartTextBox;
class VSFlexGrid;
class clsConfigFeatureInvoice;
class frmTransBillByBill;

// The entry window of the accounting vouchers: Receipt (14), Contra (15), Journal (16), Debit
// Note (17), Credit Note (18), Payment (19) and the sales, purchase and return vouchers 27
// to 30, one class for all. The opener sets FormType (0: the type saved last, Payment when
// none), and for a stored voucher InvoiceCode (with SecondCopy for a duplicate copy to be
// saved as a new voucher); the window sets itself up when it is first shown.
//
// A voucher is its header (series, date, number, cheque/DD/document reference date and
// number, two narration lines) and up to 150 lines in the grid vsfVoucherDetail, each a side
// ("D" or "C"), an account, a debit or a credit amount and a short narration, with hidden
// columns for what the window keeps of the line. The first line whose side is empty ends
// the voucher. The window keeps the totals, proposes the sides, and offers on each line only
// the accounts its type allows on that side.
//
// A stored voucher that is gone is reported and the window does not open.
class frmTransVoucherAdd : public frmRecordWindow, public clsVoucherOpener
{
    Q_OBJECT
    Q_PROPERTY(int FormType READ FormType WRITE setFormType)
    Q_PROPERTY(int InvoiceCode READ InvoiceCode WRITE setInvoiceCode)
    Q_PROPERTY(bool SubForm READ SubForm WRITE setSubForm)
    Q_PROPERTY(bool SecondCopy READ SecondCopy WRITE setSecondCopy)
public:
    // The lines grid: 150 lines below the heading row, 13 columns.
    static constexpr int GridRows = 151;
    enum Column {
        ColSerial = 0,
        ColSide = 1,
        ColAccount = 2,
        ColDebit = 3,
        ColCredit = 4,
        ColNarration = 5,
        ColBalance = 6,
        ColLoadedDebit = 7,
        ColLoadedCredit = 8,
        ColAccountCode = 9,
        ColCodeString = 10,
        ColBillByBill = 11,
        ColClearDate = 12,
        GridCols = 13
    };
    // The header fields (txtSmartText) and labels (lblLabel) by index.
    enum Field { VchDate = 1, VchNumber = 2, Narration1 = 3, Narration2 = 4, RefDate = 8, RefNumber = 9 };
    enum LabelIndex { Heading = 3, DebitTotal = 4, CreditTotal = 5, BalanceLabel = 7, RefWeekDay = 10, WeekDay = 14 };

    explicit frmTransVoucherAdd(QWidget* parent = nullptr);
    ~frmTransVoucherAdd() override;

    // Registers the window by name with the window opener.
    static void Register();

    clsRecord* Record() override { return nullptr; }
    clsTransVoucherMaster& objTransVoucherMaster() { return m_master; }
    clsTransVoucherDetail& objTransVoucherDetail() { return m_detail; }
    clsTransRefDetail& objBillByBillDetail() { return m_refs; }

    VSFlexGrid* VoucherGrid() const { return m_grid; }
    SmartComboList* AccountList() const { return m_accountList; }
    SmartTextBox* AccountEditor() const { return m_accountEditor; }
    SmartTextBox* AmountEditor() const { return m_amountEditor; }
    VSFlexGrid* LastVouchers() const { return m_display; }
    double DebitTotalAmount() const { return m_debitTotal; }
    double CreditTotalAmount() const { return m_creditTotal; }
    const QString& VoucherName() const { return m_vchTypeName; }
    int EditRow() const { return m_editRow; }
    // The right-click menu of the window's surface (the colour of the current type).
    QMenu* PopupMenu() const;
    int EditCol() const { return m_editCol; }

    // ---- set-up and switching by type -----------------------------------------------------
    // Switches the open window to another voucher type, keeping its lines (the first line
    // takes the new type's first side with its amount).
    void ReSetVoucher(int voucherType);
    // Empties the window for the next voucher of the same type, series and date.
    void ClearVoucher();
    // 1 add, 2 modify, for the header and the lines alike.
    void SetOperationMode(int mode);

    // ---- totals and sides -------------------------------------------------------------------
    // Sums the debit and credit columns of the lines and shows them below the grid.
    void CalculateTotal();
    // What the lines above the edited one lack for balance, without sign; the caller is
    // "Combo" (the account editor) or "Text" (the amount editor).
    double GetBalanceAmount(const QString& strCaller, int lngRow);
    // The type's first side for the current line when its side is empty.
    void SetDefaultDrCr();
    // The side of the line below the edited one, when empty, from the totals shown.
    void SetNextDrCr();

    // ---- line entry ---------------------------------------------------------------------------
    // Shows the running balance of the current line's account below the grid.
    void ShowCurrentBalance();
    // The account editor left: the chosen account goes into the edited line with its balance,
    // and the last line gets the amount that balances the voucher.
    void AccountEditorLeft();
    // The amount editor left: the amount goes into the edited cell, the next line gets its
    // side and proposed account, and a new voucher's last line its balancing amount.
    void AmountEditorLeft();
    // Lines move up over the deleted or cut line; a cut line is kept in the cut store with its
    // bill-by-bill references, and pasting puts the first line cut back before the current one
    // (or onto the first free line). References always stay with their lines.
    void DeleteLine(int row);
    void CutLine(int row);
    void PasteLine();
    // The bill-by-bill references the window keeps for its lines (the allocation window's grid;
    // null before the window first needs it).
    VSFlexGrid* ReferenceGrid() const;
    // The window's bill-by-bill allocation window, made the first time it is needed.
    frmTransBillByBill& BillByBillDialog();

    // ---- commands ------------------------------------------------------------------------------
    // The save command (F12, "&Save") and the delete command ("&Delete").
    bool MainCommand() override;
    bool DeleteCommand();

    // ---- the account pick list --------------------------------------------------------------
    // Reads every account, by name and by alias, into the account list (all shown).
    void LoadAccountList();
    // Shows only the accounts the type allows for the current line's side and row; with
    // bShowEditor, opens the account editor over the current cell.
    void FilterAccountList(bool bShowEditor);

protected:
    void showEvent(QShowEvent* event) override;
    int DefaultType() const override;
    bool WindowKey(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void BuildWindow();
    void SetUpGrid();
    // Settles the type, the series, the records, the captions and the colour, and proposes
    // the number and date of a new voucher or loads the stored one. False when the stored
    // voucher is gone.
    bool CheckFormType();
    void LoadSeriesList();
    long SelectedSeriesCode() const;
    void SetCaptions(int state);
    void ApplyBackColor(bool designWhenNone);
    void ProposeNumber();
    void ShowWeekDays();
    void ShowStatusKeys();
    // The record events that fill the window from a stored voucher.
    void JoinRecords();
    void HeaderToControls();
    void LineToGrid();
    double AccountBalance(long accountCode) const;
    double Amount(int row, int col) const;
    // The balance of the line's account once the voucher's lines are posted.
    double BalanceAfterLines(int row) const;

    // Line entry (the grid's own events and the floating editors).
    void ConnectGrid();
    void GridKeyDown(int& keyCode, int shift);
    void GridKeyPress(int& keyAscii);
    void GridCellMoved(int oldRow, int oldCol, int newRow, int newCol);
    void SpaceAction();
    void OpenAmountEditor(const QString& first);
    void AccountEditorKeyDown(int& keyCode, int shift);
    // A figure typed on the open list of a line that shows its own account whole, which no
    // account begins with: the line keeps its account and the figure is the line's amount.
    void AccountEditorKeyPress(int& keyAscii);
    void ShowLedger();
    void OpenLastVoucher();
    void TabOut(bool next);
    bool EditorOpen() const;
    bool RowHasSide(int row) const;
    bool RowHasAccount(int row) const;
    // The first line whose side is empty (the grid's row count when every line is used).
    int FirstFreeLine() const;
    void MoveLinesUp(int row);
    // The references of the lines from `from` on follow their lines moving by `by` lines.
    void ShiftReferences(int from, int by);
    QList<QStringList> TakeReferences(int line);
    void PutReferences(const QList<QStringList>& references, int line);

    // Header field entry.
    void ConnectHeader();
    void HeaderKeyDown(int index, int& keyCode, int shift);
    void HeaderLeft(int index);
    void HeaderValidate(int index, bool& Cancel);
    void SeriesLeft();
    // Whether the number may stand by the record's rule of a number another voucher holds
    // (clsVoucherHeader::NumberMayStand: told or asked); never by the voucher being modified.
    bool NumberMayStand(const QString& number);

    // Saving.
    void JoinSaveEvents();
    bool ValidVoucher();
    void FirstEntryMessage(const QString& side);
    // The lines at the end of the voucher without an amount taken out (with their references).
    void DropLinesWithoutAmount();
    // Whether the company keeps bill-by-bill references (its setting now).
    static bool BillByBillOn();
    bool BillByBillPass();
    void FillPendingRefList(long accountCode);
    void AfterSave(bool created);
    // The account or amount editor left open over the voucher just stored closes with nothing
    // committed, the focus on the lines: the focus sent to the next voucher's first field would
    // commit it into the cleared lines and take the keys back to them.
    void DropOpenEditors();
    // The type's choice after a save: print the voucher of the code, ask first, or nothing.
    void PrintAfterSave(long code);
    void PrintVoucher(long code);
    void ToggleDuplicateCopy();
    // Whether the user may have the window take the type (a refusal is told).
    bool MayTakeType(int voucherType) const;
    void SwitchType(int voucherType);
    void ChooseType(const QList<QPair<QString, int>>& types);
    void ShowLastVouchers();
    void FocusCell(int row, int col);
    double LabelAmount(int index) const;

    clsTransVoucherMaster m_master;
    clsTransVoucherDetail m_detail;
    clsTransRefDetail m_refs;
    std::unique_ptr<clsConfigFeatureInvoice> m_configInvoice;
    // The bill-by-bill allocation window, a child of this one once the save first needs it.
    frmTransBillByBill* m_billByBill = nullptr;
    std::unique_ptr<clsRefDetailBinding> m_refBinding;
    // The references of the cut lines, in the order of the cut store's rows.
    QList<QList<QStringList>> m_cutReferences;

    VSFlexGrid* m_grid = nullptr;
    VSFlexGrid* m_display = nullptr;
    VSFlexGrid* m_cut = nullptr;
    SmartTextBox* m_accountEditor = nullptr;
    SmartComboList* m_accountList = nullptr;
    SmartTextBox* m_amountEditor = nullptr;
    QLabel* m_keyHelp = nullptr;
    clsBackColorMenu* m_colorMenu = nullptr;

    bool m_opened = false;
    QString m_vchTypeName;
    double m_debitTotal = 0;
    double m_creditTotal = 0;
    int m_editRow = 0;
    int m_editCol = 0;
    // While a save hands the grid's lines to the lines record.
    int m_savingLine = 0;
    bool m_linesSaved = false;
    bool m_committing = false;
    // The account list was opened by the side typed on the line (D or C moves to the account
    // cell, which opens it): the Enter typed after the side by habit is the one that opens the
    // list, and is used up there; the name typed next is the list's search.
    bool m_listOpenedBySide = false;
};
