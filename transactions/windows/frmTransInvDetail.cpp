/*
 * Builds the order and challan fields at full size, then fits the dialog to the groups in use.
 * LayoutFor hides one group and closes the gap, FirstField follows whichever group remains, and
 * CheckDate guards both date fields as they are left.
 */
#include "frmTransInvDetail.h"

#include "SmartTextBox.h"
#include "modEntryFunction.h"

#include <QFont>
#include <QLabel>
#include <QPushButton>

frmTransInvDetail::frmTransInvDetail(QWidget* parent)
    : frmTransEntryDialog(parent, "frmTransInvDetail", 3270, 3735, true, Keys{true, false})
{
    QFont bold = font();
    bold.setBold(true);
    AddLabel(QStringLiteral("lblLabel_101"), QStringLiteral("Order Detail"), TwipRect(1148, 120, 1155, 270))
        ->setFont(bold);
    AddLabel(QStringLiteral("lblLabel_0"), QStringLiteral("Order Number"), TwipRect(120, 555, 1335, 270));
    AddText(OrderNumber, QStringLiteral("P"), TwipRect(1665, 555, 1305, 300));
    AddLabel(QStringLiteral("lblLabel_1"), QStringLiteral("Order Date"), TwipRect(120, 1035, 1005, 270));
    AddText(OrderDate, QStringLiteral("A"), TwipRect(1665, 1035, 1305, 300));
    AddLabel(QStringLiteral("lblLabel_102"), QStringLiteral("Challan Detail"), TwipRect(1080, 1470, 1305, 270))
        ->setFont(bold);
    AddLabel(QStringLiteral("lblLabel_2"), QStringLiteral("Challan Number"), TwipRect(120, 1845, 1485, 270));
    AddText(ChallanNumber, QStringLiteral("P"), TwipRect(1665, 1845, 1305, 300));
    AddLabel(QStringLiteral("lblLabel_3"), QStringLiteral("Challan Date"), TwipRect(120, 2325, 1155, 270));
    AddText(ChallanDate, QStringLiteral("A"), TwipRect(1665, 2325, 1305, 300));
    AddButton(0, QStringLiteral("&Ok"), TwipRect(1035, 3015, 1200, 420));
    for (int index : {int(OrderDate), int(ChallanDate)})
        connect(txtSmartText(index), &SmartTextBox::Validate, this,
                [this, index](bool& cancel) { CheckDate(index, cancel); });
}

// The moves are relative to the present positions, so a second call with the same single group
// would shift the controls again. Equal flags leave the full layout.
void frmTransInvDetail::LayoutFor(bool challanDetail, bool orderDetail)
{
    // Widget positions are in pixels while the distances are in twips, hence the division.
    const auto moveUp = [](QWidget* control, int twips) { control->move(control->x(), control->y() - twips / Twips); };
    if (challanDetail && !orderDetail) {
        for (int index : {101, 0, 1})
            lblLabel(index)->hide();
        txtSmartText(OrderNumber)->hide();
        txtSmartText(OrderDate)->hide();
        // The challan number goes from 1845 to 545, about where the order number stood (555); Ok
        // goes from 3015 to 1615.
        for (int index : {102, 2, 3})
            moveUp(lblLabel(index), 1300);
        moveUp(txtSmartText(ChallanNumber), 1300);
        moveUp(txtSmartText(ChallanDate), 1300);
        moveUp(cmdSmartButton(0), 1400);
        SetClientTwips(WidthTwips(), HeightTwips() - 1400);
    } else if (orderDetail && !challanDetail) {
        for (int index : {102, 2, 3})
            lblLabel(index)->hide();
        txtSmartText(ChallanNumber)->hide();
        txtSmartText(ChallanDate)->hide();
        moveUp(cmdSmartButton(0), 1500);
        SetClientTwips(WidthTwips(), HeightTwips() - 1500);
    }
}

QWidget* frmTransInvDetail::FirstField() const
{
    // isHidden tells of a field hidden by LayoutFor even before the dialog is on screen, when
    // isVisible would be false for both groups.
    if (!txtSmartText(OrderNumber)->isHidden())
        return txtSmartText(OrderNumber);
    return txtSmartText(ChallanNumber);
}

// An empty date passes. cancel is only ever set to true, so a refusal already made by the caller
// stands.
void frmTransInvDetail::CheckDate(int index, bool& cancel)
{
    SmartTextBox& field = *txtSmartText(index);
    if (field.Text().trimmed().isEmpty())
        return;
    if (!modEntryFunction::ValidateDate(field))
        cancel = true;
}
