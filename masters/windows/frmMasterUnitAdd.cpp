/*
 * Describes the unit window to the base window, which does the work: the kind supplies the texts,
 * the constructor adds three fields, and loading, checking and saving run in frmMasterWindow.
 */
#include "frmMasterUnitAdd.h"

#include "MasterKind.h"

namespace {

frmMasterWindow::Kind UnitKind()
{
    frmMasterWindow::Kind kind;
    kind.masterType = MasterKind::Unit;
    // An empty name at the save is a notice here.
    kind.saveEmptyNameIcon = clsInformation::IconWarning;
    kind.addCaption = QStringLiteral("Unit Master - Add");
    kind.modifyCaption = QStringLiteral("Unit Master - Modify");
    kind.emptyNameMessage = QStringLiteral("Unit Name Must Be Enter");
    kind.createdMessage = QStringLiteral("Unit Successfully Created");
    kind.modifiedMessage = QStringLiteral("Unit Successfully Modified");
    kind.deletedMessage = QStringLiteral("Unit Successfully Deleted");
    return kind;
}

} // namespace

frmMasterUnitAdd::frmMasterUnitAdd(QWidget* parent)
    : frmMasterWindow(parent, "frmMasterUnitAdd", UnitKind(), "objMasterUnit")
{
    AddName(0, QStringLiteral("Name"), 0, 0);
    // Leaving the name field with a new, accepted name copies it here, replacing what was typed
    // before.
    AddPrintName(1, QStringLiteral("Print Name"), 0, 1);
    AddDiscontinue(2, QStringLiteral("Discontinue Master"), 0, 2);
    Finish();
}

frmMasterUnitAdd::~frmMasterUnitAdd() = default;
