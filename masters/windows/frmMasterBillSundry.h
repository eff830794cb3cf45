#pragma once
#include "clsMasterBillSundry.h"
#include "frmMasterWindow.h"

class QGroupBox;

// The bill sundry window: a sundry's names, whether it adds or subtracts, how its amount is
// fed (an absolute amount, a percentage of the bill, of another sundry, an account or a group,
// an amount per quantity, or the bill's round-off), its rounding, and on each side (sale and
// purchase) whether and where it posts to a ledger account.
//
// Choosing an amount option enables only what it needs (the percentage enables the " Of "
// group); the posting switches enable their adjust switch and account, and "Adjust in ...
// Amount" narrows the account list to the Sales (Purchase) group. After a save in add mode the
// description, "Sundry for Tax", the type, the rounding and both options stay for the next
// sundry.
class frmMasterBillSundry : public frmMasterWindow
{
    Q_OBJECT
public:
    explicit frmMasterBillSundry(QWidget* parent = nullptr);
    ~frmMasterBillSundry() override;

    clsMasterRecord* MasterRecord() override { return &objMasterBillSundry; }

    // Indexes of the fields (txtSmartText and txtSmartCombo are numbered apart).
    enum TextIndex {
        NameText = 0,
        AliasText = 1,
        PrintNameText = 2,
        PercentBox = 3,
        AbsoluteBox = 4,
        MainQtyBox = 5,
        SizeQtyBox = 6,
        TaxableItemText = 9,
        AffectSaleText = 10,
        AdjustSaleText = 11,
        AffectPurcText = 13,
        AdjustPurcText = 14,
        SundryForTaxText = 16,
        PostSaleText = 17,
        PostPurcText = 18,
        CanChangeText = 19,
        DiscontinueText = 20,
        DescriptionText = 21,
    };
    enum ComboIndex {
        TypeCombo = 6,
        RoundOffCombo = 8,
        SaleAccountCombo = 12,
        PurcAccountCombo = 15,
        SundryCombo = 17,
        AccountCombo = 18,
        GroupCombo = 19,
    };
    // The options of " Amount Of Bill Sundry to be fed as " (optType) and of " Of " (optOf).
    enum AmountOption { RoundOffOption = 0, SizeQtyOption = 1, AbsoluteOption = 2, PercentOption = 3, MainQtyOption = 4 };
    enum OfOption { SundryOption = 7, AccountOption = 8, GroupOption = 9, AddDiscountOption = 11 };

protected:
    void ClassToControl() override;
    bool ControlToClass() override;
    bool ValidateKind() override;
    void ClearControls() override;

private:
    void AmountChosen();
    void OfChosen();
    void AdjustChanged(int adjustText, int accountCombo, clsMasterPickList::Groups whenYes);
    void PercentCheck(bool& Cancel);
    // A refusal of a save check on a field of the " Of " group: while the group is disabled
    // the focus goes to the option that enables it.
    bool RefuseOf(QWidget* field, const QString& message);

    QGroupBox* m_amountGroup = nullptr;
    QGroupBox* m_ofGroup = nullptr;
    clsMasterBillSundry objMasterBillSundry;
};
