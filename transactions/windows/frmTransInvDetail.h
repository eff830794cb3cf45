#pragma once
#include "frmTransEntryDialog.h"

// The order number and date and the challan number and date behind a sales or purchase
// invoice (txtSmartText 0 to 3; 1 and 3 are dates). A company shows one group or both: with
// only challans the order group is hidden and the challan group moves up; with only orders
// the challan group is hidden; the dialog shrinks to what it shows. A date field is left only
// empty or with a date of the company's form (to which it is rewritten); nothing else is
// checked or stored here. Any key but Esc forgets the remembered field, so once the user has
// typed, the first Esc only marks the field; there is no calculator.
class frmTransInvDetail : public frmTransEntryDialog
{
    Q_OBJECT
public:
    enum Field { OrderNumber = 0, OrderDate = 1, ChallanNumber = 2, ChallanDate = 3 };

    explicit frmTransInvDetail(QWidget* parent = nullptr);

    // Lays a new dialog out for the settings (both off counts as both on).
    void LayoutFor(bool challanDetail, bool orderDetail);

protected:
    QWidget* FirstField() const override;

private:
    void CheckDate(int index, bool& cancel);
};
