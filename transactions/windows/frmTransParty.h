#pragma once
#include "frmTransEntryDialog.h"

#include <memory>

class clsMasterAddress;

// "Party Information" (or "Delivery Detail" when the owner captions it so): the name, four
// address lines and tax numbers printed on a bill whose party account does not carry them
// (txtSmartText 0 Party Name, 1 to 4 the address, 5 TIN, 6 LST number, 7 CST, 8 the LST code).
// The account field (txtSmartCombo 0, an aid that is neither stored nor read) lists the
// sundry debtors and creditors under names and aliases, below a " None" row; picking an
// account while Party Name is blank copies its name, address and tax numbers into the fields.
// The field is left only with a row chosen. Any key but Esc forgets the remembered field;
// F10 starts the calculator.
class frmTransParty : public frmTransEntryDialog
{
    Q_OBJECT
public:
    enum Field { PartyName = 0, Address1 = 1, Address4 = 4, TIN = 5, LST = 6, CST = 7, LSTCode = 8 };
    static constexpr int Fields = 9;

    explicit frmTransParty(QWidget* parent = nullptr);
    ~frmTransParty() override;

    QStringList Texts() const { return FieldTexts(Fields); }
    void setTexts(const QStringList& texts) { setFieldTexts(texts, Fields); }
    void ClearFields() override;

protected:
    QWidget* FirstField() const override;
    void showEvent(QShowEvent* event) override;

private:
    void LoadAccounts();
    void AccountLeft();

    std::unique_ptr<clsMasterAddress> m_address;
    bool m_loaded = false;
};
