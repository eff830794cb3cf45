/*
 * Sets up the sales-tax form window by handing a filled Kind to frmMasterWindow and adding three
 * fields, the last a pick list with two fixed entries. Finish comes after all fields are added and
 * bound.
 */
#include "frmMasterSTFormAdd.h"

#include "MasterKind.h"
#include "SmartComboList.h"

namespace {

frmMasterWindow::Kind FormKind()
{
    frmMasterWindow::Kind kind;
    kind.masterType = MasterKind::SalesTaxForm;
    // An empty name at the save is a notice here.
    kind.saveEmptyNameIcon = clsInformation::IconWarning;
    kind.addCaption = QStringLiteral("Form Master - Add");
    kind.modifyCaption = QStringLiteral("Form Master - Modify");
    return kind;
}

} // namespace

frmMasterSTFormAdd::frmMasterSTFormAdd(QWidget* parent)
    : frmMasterWindow(parent, "frmMasterSTFormAdd", FormKind(), "objMasterForms")
{
    AddName(0, QStringLiteral("Name"), 0, 0);
    AddPrintName(1, QStringLiteral("Print Name"), 0, 1);
    SmartTextBox* registration =
        AddListField(2, QStringLiteral("Reg. Type"), EntryFamily::ComboBox, 0, 2, 2730);
    // The index 2 ties these calls together: it must be the one given to AddListField above.
    FillPickList(2, {QStringLiteral("Local"), QStringLiteral("Centerl")});
    List(2)->setTag(QStringLiteral("2"));
    Bind(registration, "S1");
    Finish();
}

frmMasterSTFormAdd::~frmMasterSTFormAdd() = default;
