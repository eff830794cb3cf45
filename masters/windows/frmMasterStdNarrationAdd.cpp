/*
 * Adapts the general master window to standard narrations, which have two text lines and are
 * identified by code instead of by name. Bound fields travel between controls and record through
 * the base class; the overrides add the voucher type's name, the check of the first line and the
 * text handed back to the opener.
 */
#include "frmMasterStdNarrationAdd.h"

#include "SmartComboList.h"
#include "SmartTextBox.h"
#include "modEntryFunction.h"

namespace {

// The lines' column width.
constexpr int LineLength = 255;

frmMasterWindow::Kind NarrationKind()
{
    frmMasterWindow::Kind kind;
    kind.addCaption = QStringLiteral("Standrad Narration - Add");
    kind.deletedMessage = QStringLiteral("Std. Narration Successfully Deleted");
    kind.renamed = frmMasterWindow::Renamed::Always;
    // Name1 therefore carries the code as text; setNarrationCode leaves it empty for 0, which
    // means add mode.
    kind.nameIsCode = true;
    kind.listWindow = QStringLiteral("frmMasterStdNarrationList");
    kind.listProperties = {{QStringLiteral("Flag"), QStringLiteral("NARRATION")}};
    kind.listFromSubForm = true;
    kind.deleteKeys = true;
    return kind;
}

} // namespace

frmMasterStdNarrationAdd::frmMasterStdNarrationAdd(QWidget* parent)
    : frmMasterWindow(parent, "frmMasterStdNarrationAdd", NarrationKind(), "objStdNarration")
{
    Bind(AddVoucherTypeList(VoucherType, QStringLiteral("Voucher Type"), 0, 0), "VchType", Entry::Code);
    // The lines are kept as typed, blanks and all.
    Bind(AddText(FirstLine, QStringLiteral("Narration"), QStringLiteral("P"), 0, 1, LineLength), "Narration1",
         Entry::Text);
    Bind(AddBox(SecondLine, QStringLiteral("P"), 2, 1, LineLength), "Narration2", Entry::Text);
    Finish();
}

frmMasterStdNarrationAdd::~frmMasterStdNarrationAdd() = default;

void frmMasterStdNarrationAdd::ClassToControl()
{
    frmMasterWindow::ClassToControl();
    // A voucher type the company no longer uses is shown by name; a save asks for one it uses.
    if (Combo(VoucherType)->Text().isEmpty())
        Combo(VoucherType)->setText(objStdNarration.VoucherName());
}

// Only the first line is required; the second may stay empty. The focus goes to the field that
// needs filling.
bool frmMasterStdNarrationAdd::ValidateKind()
{
    if (Text(FirstLine)->Text().isEmpty()) {
        Tell(QStringLiteral("First Line Of Narration Must Be Enter"), clsInformation::IconStop);
        Text(FirstLine)->setFocus();
        return false;
    }
    return true;
}

bool frmMasterStdNarrationAdd::ControlToClass()
{
    if (!frmMasterWindow::ControlToClass())
        return false;
    // The binding covers only the type's code, so its name is stored here, once the base has
    // accepted the fields.
    objStdNarration.setVoucherName(modEntryFunction::DataCombo_Get(*Combo(VoucherType), *List(VoucherType)));
    return true;
}

// The base version is not called; the two lines are cleared one by one instead.
void frmMasterStdNarrationAdd::ClearControls()
{
    // The voucher type stays for the next narration.
    Text(FirstLine)->clear();
    Text(SecondLine)->clear();
    Combo(VoucherType)->setFocus();
}

// "Paid" and "by cash" give "Paid by cash". With an empty second line the blank still ends the
// text.
QString frmMasterStdNarrationAdd::NameForOpener() const
{
    return objStdNarration.Line1() + QLatin1Char(' ') + objStdNarration.Line2();
}
