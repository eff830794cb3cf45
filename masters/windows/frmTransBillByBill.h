#pragma once
#include "clsTransRefDetail.h"

#include <QDate>
#include <QDialog>
#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QPushButton;
class SmartComboList;
class SmartStatusBar;
class SmartTextBox;
class VSFlexGrid;

// "Bill by Bill Adjustment of Amount": the window in which the amount of one party line of a
// voucher is split over bill references (advance, against a pending bill, new bill, on
// account). Its opener (the holder of the voucher's reference record) keeps one instance for
// the whole voucher; the one grid of 49 reference rows serves every line, the rows of the
// other lines hidden. Per line the opener fills the pending list (FillPendingRefList), sets
// the properties, calls SetBillDetil and shows the window modally. The window hides itself:
// confirmed, the shared return text is ""; cancelled (Esc, a close request), it is "ESC" and
// the opener abandons its save. The window writes no table: the opener's record reads the
// grid (clsRefDetailBinding).
//
// The window is destroyed with its opener (as a child, or by its owner) without touching the
// return text; only a user's close request counts as a cancel.
class frmTransBillByBill : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(QString VchNumber READ VchNumber WRITE setVchNumber)
    Q_PROPERTY(int GridIndex READ GridIndex WRITE setGridIndex)
    Q_PROPERTY(int VchCode READ VchCode WRITE setVchCode)
    Q_PROPERTY(int VchType READ VchType WRITE setVchType)
    Q_PROPERTY(QDate VchDate READ VchDate WRITE setVchDate)
    Q_PROPERTY(double Amount READ Amount WRITE setAmount)
    Q_PROPERTY(QString AccountName READ AccountName WRITE setAccountName)
    Q_PROPERTY(int AccountCode READ AccountCode WRITE setAccountCode)

public:
    // Grid columns.
    enum Column {
        ColSerial = 0,
        ColMethod = 1,
        ColName = 2,
        ColDueDate = 3,
        ColAmount = 4,
        ColSide = 5,
        ColLine = 6,
        ColAccount = 7,
        ColRefCode = 8,
        ColMethodCode = 9,
        ColPending = 10,
        ColVoucherDate = 11,
        ColCount = 12
    };
    // The title row and 49 reference rows.
    static constexpr int GridRows = 50;
    // The text left for the opener by a cancel.
    static QString CancelText() { return QStringLiteral("ESC"); }

    explicit frmTransBillByBill(QWidget* owner = nullptr);
    ~frmTransBillByBill() override;
    // Registers the window with the window opener under its name.
    static void Register();

    QString VchNumber() const { return m_vchNumber; }
    void setVchNumber(const QString& v) { m_vchNumber = v; }
    int GridIndex() const { return m_gridIndex; }
    void setGridIndex(int v) { m_gridIndex = v; }
    int VchCode() const { return m_vchCode; }
    void setVchCode(int v) { m_vchCode = v; }
    int VchType() const { return m_vchType; }
    void setVchType(int v) { m_vchType = v; }
    QDate VchDate() const { return m_vchDate; }
    void setVchDate(const QDate& v) { m_vchDate = v; }
    double Amount() const { return m_amount; }
    void setAmount(double v) { m_amount = v; }
    QString AccountName() const { return m_accountName; }
    void setAccountName(const QString& v) { m_accountName = v; }
    int AccountCode() const { return m_accountCode; }
    void setAccountCode(int v) { m_accountCode = v; }

    // Prepares the window for the line the properties name: headings, the rows of the line
    // shown and numbered (the other lines' rows hidden), the cursor on the first, the totals.
    void SetBillDetil();
    // The allocation of one line as its opener asks for it: the window prepared (SetBillDetil)
    // and shown modally; true when the user confirmed it, false on a cancel (the shared return
    // text is left empty again).
    bool Allocate();
    // The line's own new reference follows the line's amount: when the amount changed since
    // its rows were made (a stored voucher modified), the one "New Ref" row of the line takes
    // the difference, so the rows add up again. References that others made against it are
    // theirs and stay. Nothing changes when the line has no such row or several, or when the
    // bill would come to nothing or change its side.
    void FollowAmount();
    // A new voucher's line holding rows stored with another voucher (a copy of it): they are
    // the copy's own now, to be stored anew, and the line's one new reference is named as a
    // new voucher's is, by the voucher's number (the copied one's name is taken). With several
    // new references the user names them.
    void TakeCopiedRows();
    // The pending references of the party, as LoadPandingVchAmtList gives them, into the
    // reference picker's list.
    void FillPendingRefList(const clsTransRefDetail::List& pending);
    // Recomputes the allocated total (lblLabel 2) and the amount left on account (lblLabel 3).
    void ShowOnAccount();
    // Checks the whole allocation of the line; a failure is told, its cell made current.
    bool CheckAllocation();
    // Empties every reference row (after the opener saved its voucher).
    void ClearRows();
    // Whether the reference rows of the line still fit it: none, or all made for the account and
    // totalling its amount (signed, debit negative), to the paisa.
    bool LineMatches(int line, long account, double amount) const;
    // Tells that a voucher saved while bill-by-bill is switched off keeps references that no
    // longer fit it (its voucher then keeps them as stored).
    static void TellReferencesNoLongerMatch();

    // The reference grid (vsfDisplay element 0), the exchange area with the opener's record.
    VSFlexGrid& Grid() const { return *m_grid; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

public slots:
    void reject() override;

private:
    void SetupUi();
    void SetupGrid();
    void Cancel();
    void Confirm();

    // The grid keys.
    void GridKeyDown(int& keyCode, int shift);
    void GridKeyPress(int& keyAscii);
    void DeleteRow();
    void MethodKey();
    void ReferenceKey();
    void SideKey();
    void OpenPicker(SmartTextBox* box, SmartComboList* list, const QString& text, int leftCols);
    void OpenEditor(SmartTextBox* box, const QString& text);
    void PlaceEditor(QWidget* editor, int leftCols, bool setLeft);
    void Notice(const QString& text, int row, int col);
    void TabOut(bool next);

    // The cell editors.
    void MethodChosen();
    void ReferenceChosen();
    void TextTyped(int element);
    void DueDateCheck(bool& cancel);
    double RowBalance() const;
    void HidePicker(SmartTextBox* box, SmartComboList* list);
    // A picker left: the cursor one column on, `take` fills the row, the picker closes and
    // the totals follow.
    void LeavePicker(SmartTextBox* box, SmartComboList* list, const std::function<void(int row)>& take);

    // Rows.
    int LineOf(int row) const;
    bool BelongsHere(int row) const { return LineOf(row) == m_gridIndex; }
    bool IsFree(int row) const { return LineOf(row) == 0; }
    bool HasMethod(int row) const;
    int MethodOf(int row) const;
    double AmountOf(int row) const;
    // The signed total of the shown rows that have a method, leaving out one row.
    double ShownTotal(int leaveOut = -1) const;
    void SelectCell(int row, int col);

    QString m_vchNumber;
    int m_gridIndex = 1;
    int m_vchCode = 0;
    int m_vchType = 0;
    QDate m_vchDate;
    double m_amount = 0;
    QString m_accountName;
    int m_accountCode = 0;

    std::vector<VSFlexGrid*> vsfDisplay;
    VSFlexGrid* m_grid = nullptr;
    // Elements 0 (reference picker) and 3 (method picker).
    SmartTextBox* m_refBox = nullptr;
    SmartComboList* m_refList = nullptr;
    SmartTextBox* m_methodBox = nullptr;
    SmartComboList* m_methodList = nullptr;
    // Elements 4 (name), 5 (due date), 6 (amount).
    SmartTextBox* m_nameBox = nullptr;
    SmartTextBox* m_dueBox = nullptr;
    SmartTextBox* m_amountBox = nullptr;
    std::vector<QLabel*> lblLabel;
    QPushButton* m_okButton = nullptr;
    SmartStatusBar* m_statusBar = nullptr;
    // For the reference checks and the credit days.
    std::unique_ptr<clsTransRefDetail> m_refDetail;
};
