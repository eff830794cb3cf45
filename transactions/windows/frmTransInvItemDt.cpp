/*
 * Lays out ten caption and text pairs, then LayoutFor shows the leading ones and pulls the Ok
 * button and bottom edge up or down to suit.
 */
#include "frmTransInvItemDt.h"

#include "SmartTextBox.h"

#include <QLabel>
#include <QPushButton>
#include <QStringList>

namespace {
// Tops in twips, one per field; the steps are uneven, so positions are looked up here.
constexpr int kTops[frmTransInvItemDt::Fields] = {195, 600, 1005, 1410, 1830, 2235, 2640, 3045, 3450, 3870};
}

frmTransInvItemDt::frmTransInvItemDt(QWidget* parent)
    : frmTransEntryDialog(parent, "frmTransInvItemDt", 6645, 5280, false, Keys{false, false})
{
    setWindowTitle(QStringLiteral("Item Description"));
    for (int i = 0; i < Fields; ++i) {
        AddLabel(QStringLiteral("lblLabel_%1").arg(i), QStringLiteral("CAPTION"), TwipRect(150, kTops[i], 2100, 270));
        AddText(i, QStringLiteral("P"), TwipRect(2310, kTops[i], 4005, 300));
    }
    AddButton(0, QStringLiteral("&Ok"), TwipRect(2722, 4350, 1200, 420));
}

int frmTransInvItemDt::FieldTop(int index)
{
    return kTops[index];
}

void frmTransInvItemDt::LayoutFor(int count, const QStringList& captions)
{
    // The count is held to 1 to 10, so FieldTop below stays inside the table. Missing captions
    // come out empty.
    count = qBound(1, count, Fields);
    for (int i = 0; i < Fields; ++i) {
        lblLabel(i)->setText(captions.value(i));
        lblLabel(i)->setVisible(i < count);
        txtSmartText(i)->setVisible(i < count);
    }
    // Three fields end at 1005, which puts Ok at 1505 and the height at 2905.
    const int lastTop = FieldTop(count - 1);
    MoveTop(cmdSmartButton(0), lastTop + 500);
    SetClientTwips(WidthTwips(), lastTop + 1900);
}

QWidget* frmTransInvItemDt::FirstField() const
{
    return txtSmartText(0);
}
