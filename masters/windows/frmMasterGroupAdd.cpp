/*
 * Runs one window for several kinds of group, told apart by m_formType. The constructor builds it
 * before the kind is known, with provisional captions and an empty parent list; PrepareWindow then
 * installs the real captions, the record's group type and the parent rows. The parent list is read
 * by column throughout: 0 is the name, 1 the code and 2 the path in the tree. ValidateKind uses
 * that path to keep a group out of its own branch.
 */
#include "frmMasterGroupAdd.h"

#include "CodeString.h"
#include "SmartComboList.h"
#include "clsInformation.h"
#include "clsMaster.h"
#include "modEntryFunction.h"

#include <cmath>

namespace {

// Most texts are put together from the word of the kind: form type 5 gives "Item Group Master -
// Add" and "Item Group Name Already Exists".
frmMasterWindow::Kind GroupKind(int formType)
{
    const QString word = frmMasterGroupAdd::KindWord(formType);
    frmMasterWindow::Kind kind;
    kind.masterType = formType;
    // An empty name at the save is a notice here.
    kind.saveEmptyNameIcon = clsInformation::IconWarning;
    kind.addCaption = word + QStringLiteral(" Group Master - Add");
    kind.modifyCaption = word + QStringLiteral(" Group Master - Modify");
    kind.emptyNameMessage = word + QStringLiteral(" Group Name Must Be Enter");
    kind.saveEmptyNameMessage = QStringLiteral("Group Name Must Enter");
    kind.nameTakenMessage = word + QStringLiteral(" Group Name Already Exists");
    kind.aliasSameMessage = QStringLiteral("Alias Name && ") + word + QStringLiteral(" Group Name Not Same");
    kind.aliasTakenMessage = word + QStringLiteral(" Alias Name Already Exists");
    kind.aliasTakenSaveMessage = QStringLiteral("Alias Name Already Exists");
    kind.takenIconAtSave = clsInformation::IconWarning;
    kind.createdMessage = word + QStringLiteral(" Group Successfully Created");
    kind.modifiedMessage = word + QStringLiteral(" Group Successfully Modified");
    kind.deletedMessage = word + QStringLiteral(" Group Successfully Deleted");
    kind.renamed = frmMasterWindow::Renamed::NameOrAlias;
    return kind;
}

// Form type 0 has no word, so the add caption would start with a blank; it is replaced by a plain
// one until PrepareWindow sets the real kind.
frmMasterWindow::Kind DesignKind()
{
    frmMasterWindow::Kind kind = GroupKind(0);
    kind.addCaption = QStringLiteral("Group Master - Add");
    return kind;
}

constexpr int ParentListTwips = 4995;

} // namespace

frmMasterGroupAdd::frmMasterGroupAdd(QWidget* parent)
    : frmMasterWindow(parent, "frmMasterGroupAdd", DesignKind(), "objMasterGroups")
{
    AddName(GroupName, QStringLiteral("Group Name"), 0, GroupName);
    AddAlias(Alias, QStringLiteral("(Alias)"), 0, Alias);
    // The kind, and so the groups listed, is known once the opener has set FormType.
    AddMasterList(UnderGroup, QStringLiteral("Under Group"), 0, 1, 0, UnderGroup, ParentListTwips);
    Finish();
}

frmMasterGroupAdd::~frmMasterGroupAdd() = default;

QString frmMasterGroupAdd::PrimaryName()
{
    return QString(QChar(20)) + QStringLiteral(" Primary");
}

QString frmMasterGroupAdd::KindWord(int formType)
{
    switch (formType) {
    case 1: return QStringLiteral("Account");
    case 5: return QStringLiteral("Item");
    case 10: return QStringLiteral("Material Center");
    case 106: return QStringLiteral("Employee");
    default: return QString();
    }
}

void frmMasterGroupAdd::PrepareWindow()
{
    // FormType has to be set before this point, as the captions, the record's type and the list
    // rows are all taken from it.
    EditKind() = GroupKind(m_formType);
    objMasterGroups.setGroupType(m_formType);
    setMasterListRows(UnderGroup, m_formType, clsMasterPickList::Groups::NotPlRevenue,
                      {PrimaryName(), QString(), QString(), QString()});
}

void frmMasterGroupAdd::ClassToControl()
{
    frmMasterWindow::ClassToControl();
    SmartTextBox* parent = Combo(UnderGroup);
    // A top-level group has no parent name and is shown on the Primary row.
    const QString parentName = objMasterGroups.ParentGrpName();
    modEntryFunction::DataCombo_Let(*parent, *List(UnderGroup), parentName.isEmpty() ? PrimaryName() : parentName);
    // A system group's place in the tree is fixed.
    parent->setEnabled(!objMasterGroups.System());
}

bool frmMasterGroupAdd::ControlToClass()
{
    if (!frmMasterWindow::ControlToClass())
        return false;
    objMasterGroups.setGroupType(m_formType);
    const SmartComboList* list = List(UnderGroup);
    // A locked field, or one with no row chosen, leaves the parent in the record untouched. On the
    // Primary row the empty code reads as 0 and the empty path is stored with it, which makes the
    // group top-level.
    if (Combo(UnderGroup)->isEnabled() && list->Row() >= 0) {
        const int row = list->Row();
        objMasterGroups.setParentGrpName(list->TextMatrix(row, 0));
        // The Primary row's empty code: no parent.
        objMasterGroups.setParentGrpCode(long(std::llround(list->TextMatrix(row, 1).toDouble())));
        objMasterGroups.setCodeString(list->TextMatrix(row, 2));
    }
    objMasterGroups.setSalesVchCode(0);
    objMasterGroups.setPurchVchCode(0);
    return true;
}

bool frmMasterGroupAdd::ParentInOwnSubtree() const
{
    const SmartTextBox* parent = Combo(UnderGroup);
    const SmartComboList* list = List(UnderGroup);
    // With no row chosen there is nothing to compare; RequirePicked deals with that case in
    // ValidateKind.
    if (!parent->isEnabled() || list->Row() < 0)
        return false;
    const QString name = parent->Text().trimmed();
    // The parent named as the group is named now (exactly, as the name field holds it).
    if (!name.isEmpty() && name == modEntryFunction::TextBox_Get(*Text(GroupName)).toString())
        return true;
    // A new group has no stored path yet and no groups below it, so the name test is enough.
    if (WindowMode() != ModifyMode)
        return false;
    // By code and path too, so that renaming the group in the same save does not hide it.
    const QString ownPath = MasterObject().GetMasterCodeString(m_formType, qint32(objMasterGroups.Code()));
    // Compares the chosen parent's path with this group's own stored path, which finds sub-groups
    // at whatever depth they lie.
    return CodeString::Within(list->TextMatrix(list->Row(), 2), ownPath);
}

bool frmMasterGroupAdd::ValidateKind()
{
    // Runs before the check for a missing parent, so a circular choice is reported as such and
    // sends the user to the name.
    if (ParentInOwnSubtree()) {
        Tell(QStringLiteral("Group Name Not Comes Under It Self"), clsInformation::IconWarning);
        Text(GroupName)->setFocus();
        return false;
    }
    return RequirePicked(UnderGroup, QStringLiteral("Please Specify Parent Group Name"));
}
