#pragma once
#include <QDialog>

class QLineEdit;
class VSFlexGrid;

// "Select Narration for <voucher type>": the standard narrations of one voucher type, one a
// row (first line, a blank, second line) in the order of their first lines, at least 8 rows.
// Enter hands the current row's text back through the shared answer of modal windows
// (modGloble::SavedMasterName; nothing for an empty row) and closes; Esc or the close box
// closes without a choice; F10 starts the calculator. A new picker serves each pick.
class frmTransStdNarration : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(int VoucherTypeCode READ VoucherTypeCode WRITE setVoucherTypeCode)
public:
    explicit frmTransStdNarration(QWidget* parent = nullptr);

    int VoucherTypeCode() const { return m_voucherTypeCode; }
    void setVoucherTypeCode(int value) { m_voucherTypeCode = value; }
    VSFlexGrid* List() const { return vsfDisplay; }

    // Completes the caption and fills the list (run when the picker is shown).
    void LoadNarrationList();

    // The name the caption gives a voucher type; empty for a type without narrations.
    static QString CaptionName(int voucherType);

    // A pick for a narration field: a new picker for the voucher type over the owner; the text
    // chosen is inserted at the field's caret, which stays before it, and the shared answer
    // is emptied. True when a text was inserted.
    static bool PickInto(QLineEdit& field, int voucherType, QWidget* owner);

    // Registers the picker by name with the window opener.
    static void Register();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    VSFlexGrid* vsfDisplay = nullptr;
    int m_voucherTypeCode = 0;
    bool m_loaded = false;
};
