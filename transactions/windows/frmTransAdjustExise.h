#pragma once
#include "clsWindowRight.h"
#include "frmEntryDialog.h"

#include <memory>

class VSFlexGrid;
class clsTransExiseDetail;

// "Adjustment of Exise Amount": the excise duty adjusted against the registers on one date.
// For the date (txtSmartText 0) the grid vsfDisplay shows, per register (PLA, RG 23C-II, and
// RG 23A-II for BED and for AED apart), the balance available, the BED and AED adjusted on the
// date, their totals, and the BED and AED payable as on the date. Amounts are typed into an
// editor laid over the cell (txtSmartText 1), opened by a digit typed in an adjustable cell.
// Save (F12) replaces every adjustment entry of the date by the grid's amounts, all or
// nothing, and closes the window; a save that could not be written, or that would take RG 23A-II
// or RG 23C-II below nil (said in a message naming the register and its balance), leaves it open.
//
// AdjustDate, set by the opener, is the date it opens at; empty opens at the date of the last
// adjustment, or the company's last voucher date when none was made. Leaving the date field
// shows the stored amounts of the new date (typed ones are dropped). Closing without saving
// asks "Do You Want Quit Now ???".
class frmTransAdjustExise : public frmEntryDialog, public clsWindowRight
{
    Q_OBJECT
    Q_PROPERTY(QString AdjustDate READ AdjustDate WRITE setAdjustDate)
public:
    // Grid rows and columns.
    enum Row { PLA = 1, RG23C = 2, RG23ABED = 3, RG23AAED = 4, Total = 6, BEDPayable = 8, AEDPayable = 9 };
    enum Col { RegisterName = 0, Available = 1, BEDAdjusted = 2, AEDAdjusted = 3 };

    explicit frmTransAdjustExise(QWidget* parent = nullptr);
    ~frmTransAdjustExise() override;

    QString AdjustDate() const { return m_adjustDate; }
    void setAdjustDate(const QString& value) { m_adjustDate = value; }

    VSFlexGrid& Grid() const { return *vsfDisplay; }
    // The balances and amounts of the date in the date field.
    void LoadAdjustDetail();
    // The save of the "&Save" button and F12; false when nothing was written.
    bool SaveAdjustment();

    static void Register();

protected:
    // Its menu item, whichever register opens it.
    bool AskRight() override;
    bool ConfirmCommand() override { return SaveAdjustment(); }
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    void CheckFormType();
    void SetGridLayout();
    void vsfDisplay_KeyDown(int& KeyCode, int Shift);
    void vsfDisplay_KeyPress(int& KeyAscii);
    void AmountEditorLeft();
    bool Adjustable(int row, int col) const;
    double CellNumber(int row, int col) const;

    QString m_adjustDate;
    VSFlexGrid* vsfDisplay = nullptr;
    std::unique_ptr<clsTransExiseDetail> m_record;
    bool m_confirmQuit = false;
    bool m_loaded = false;
};
