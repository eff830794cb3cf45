/*
 * Builds the material centre's entry window and keeps two records in step: the centre itself and
 * its address row. The constructor lays out the fields and installs a handler that copies the four
 * address boxes into objMasterAddress. Showing a centre goes through ClassToControl, which looks
 * the address up by the centre's code. On a save, ValidateKind insists on a group and
 * SaveSideRecords writes the address, whose handler takes the code from the centre's record, so
 * the centre has to be saved first.
 */
#include "frmMasterMaterialCenterAdd.h"

#include "MasterKind.h"
#include "SmartComboList.h"
#include "clsInformation.h"
#include "modEntryFunction.h"

namespace {

// Collects the settings in which this window differs from the common master window. It is a free
// function because the result is needed as a base constructor argument, before any member exists.
frmMasterWindow::Kind CentreKind()
{
    frmMasterWindow::Kind kind;
    kind.masterType = MasterKind::MaterialCenter;
    // An empty name at the save is a notice here.
    kind.saveEmptyNameIcon = clsInformation::IconWarning;
    kind.addCaption = QStringLiteral("Material Center Master - Add");
    kind.modifyCaption = QStringLiteral("Material Center Master - Modify");
    kind.renamed = frmMasterWindow::Renamed::NameOrAlias;
    // One save tells a refused alias and a missing group together.
    kind.kindChecksAfterAlias = true;
    return kind;
}

constexpr int AddressLength = 80;

} // namespace

frmMasterMaterialCenterAdd::frmMasterMaterialCenterAdd(QWidget* parent)
    : frmMasterWindow(parent, "frmMasterMaterialCenterAdd", CentreKind(), "objMaterialCenterMaster")
{
    AddName(0, QStringLiteral("Name"), 0, 0);
    AddAlias(1, QStringLiteral("(Alias)"), 0, 1);
    AddPrintName(2, QStringLiteral("Print Name"), 0, 2);
    SmartTextBox* group =
        AddMasterList(Group, QStringLiteral("Group"), MasterKind::MaterialCenterGroup, 1, 0, Group, 2970);
    // The group is bound by its code; the address boxes have no binding and are moved by the
    // handler below and by ClassToControl.
    Bind(group, "ParentGrp", Entry::Code);
    OfferMaster(Group, QStringLiteral("frmMasterGroupAdd"), {{QStringLiteral("FormType"), MasterKind::MaterialCenterGroup}});

    SmartTextBox* stockLedger = AddText(StockLedger, QStringLiteral("Stock Ledger"), QString(), 0, StockLedger);
    stockLedger->setFixedWidth(group->width());
    ClearForNext(stockLedger);
    SmartTextBox* reflect =
        AddText(Reflect, QStringLiteral("Reflect the Stock In Balance Sheet ?"), QStringLiteral("Y"), 0, Reflect);
    // Starts the box at the false value, and the Validate handler puts the same value back when
    // the box is left blank.
    modEntryFunction::TextBox_Let(*reflect, false);
    connect(reflect, &SmartTextBox::Validate, this, [reflect](bool&) {
        if (reflect->Text().trimmed().isEmpty())
            modEntryFunction::TextBox_Let(*reflect, false);
    });
    // One caption for the four lines.
    AddText(FirstAddressLine, QStringLiteral("Address"), QStringLiteral("P"), 0, FirstAddressLine, AddressLength);
    for (int line = 1; line < AddressLines; ++line)
        AddBox(FirstAddressLine + line, QStringLiteral("P"), FirstAddressLine + line, 1, AddressLength);
    AddDiscontinue(Discontinue, QStringLiteral("Discontinue Master"), 0, Discontinue);
    Finish();

    objMasterAddress.setMasterType(MasterKind::MaterialCenter);
    objMasterAddress.Events().ControlToClass = [this](bool&) {
        // After an insert the centre's code is the new one.
        objMasterAddress.setCode(objMaterialCenterMaster.Code());
        objMasterAddress.setAddress1(Text(FirstAddressLine)->Text());
        objMasterAddress.setAddress2(Text(FirstAddressLine + 1)->Text());
        objMasterAddress.setAddress3(Text(FirstAddressLine + 2)->Text());
        objMasterAddress.setAddress4(Text(FirstAddressLine + 3)->Text());
    };
}

frmMasterMaterialCenterAdd::~frmMasterMaterialCenterAdd()
{
    // The handler captures this window, so it is removed before the members it reads are
    // destroyed.
    objMasterAddress.Events().clear();
}

// Only a new centre gets a proposed group; in modify mode the centre keeps its own.
void frmMasterMaterialCenterAdd::PrepareWindow()
{
    if (WindowMode() == AddMode)
        ProposeLastEntry(Group, QStringLiteral("MatAddGrpName"), MasterKind::MaterialCenterGroup);
}

void frmMasterMaterialCenterAdd::ClassToControl()
{
    frmMasterWindow::ClassToControl();
    // A centre without an address row shows empty lines, so that a save cannot give it the
    // lines of the centre shown before.
    objMasterAddress.Load1(objMaterialCenterMaster.Code());
    // One answer decides for all four lines: either they all come from the row or they are all
    // blanked.
    const bool found = objMasterAddress.RowFound();
    const QString lines[AddressLines] = {objMasterAddress.Address1(), objMasterAddress.Address2(),
                                         objMasterAddress.Address3(), objMasterAddress.Address4()};
    for (int line = 0; line < AddressLines; ++line)
        Text(FirstAddressLine + line)->setText(found ? lines[line] : QString());
}

// An empty entry from the group list means no group is chosen. The user is told, the focus returns
// to the list and false is given back.
bool frmMasterMaterialCenterAdd::ValidateKind()
{
    if (modEntryFunction::DataCombo_Get(*Combo(Group), *List(Group)).isEmpty()) {
        Tell(QStringLiteral("Master Group Name Must Be Enter"), clsInformation::IconWarning);
        Combo(Group)->setFocus();
        return false;
    }
    return true;
}

bool frmMasterMaterialCenterAdd::SaveSideRecords()
{
    // A new centre has no address row yet, whatever the centre saved before it had.
    if (WindowMode() == AddMode)
        objMasterAddress.setOperationMode(1);
    // In modify mode the operation mode is left as it stands, and the result of the address save
    // is passed on to the caller.
    return objMasterAddress.Save();
}
