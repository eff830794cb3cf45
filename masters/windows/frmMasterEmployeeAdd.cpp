/*
 * Builds the employee window from one list of fields and leaves loading and saving to the columns
 * given to Bind, so it needs no ClassToControl or ControlToClass of its own. PrepareWindow fills
 * in the proposals for a new employee, and ValidateKind insists on a group.
 */
#include "frmMasterEmployeeAdd.h"

#include "MasterKind.h"
#include "SmartComboList.h"
#include "clsInformation.h"
#include "modEntryFunction.h"

#include <QDate>

namespace {

frmMasterWindow::Kind EmployeeKind()
{
    frmMasterWindow::Kind kind;
    kind.masterType = MasterKind::Employee;
    kind.addCaption = QStringLiteral("Employee Master - Add");
    kind.modifyCaption = QStringLiteral("Employee Master - Modify");
    kind.renamed = frmMasterWindow::Renamed::NameOrAlias;
    return kind;
}

} // namespace

frmMasterEmployeeAdd::frmMasterEmployeeAdd(QWidget* parent)
    : frmMasterWindow(parent, "frmMasterEmployeeAdd", EmployeeKind(), "objMasterEmployee")
{
    AddName(0, QStringLiteral("Name"), 0, 0);
    AddAlias(1, QStringLiteral("(Alias)"), 0, 1);
    AddPrintName(2, QStringLiteral("Print Name"), 0, 2);
    SmartTextBox* group = AddMasterList(Group, QStringLiteral("Group"), MasterKind::EmployeeGroup, 4, 0, Group, 2970);
    Bind(group, "ParentGrp", Entry::Code);
    OfferMaster(Group, QStringLiteral("frmMasterGroupAdd"), {{QStringLiteral("FormType"), MasterKind::EmployeeGroup}});
    // The enum value is both the field's index and its grid row, so BasicSalary = 4 stands on row
    // 4; renumbering a field also moves it. For the next entry, amounts return to 0 and the other
    // fields are emptied.
    const struct
    {
        Field index;
        const char* caption;
        const char* tag;
        const char* column;
        bool amount;
    } fields[] = {{BasicSalary, "Basic Salary", "C", "D1", true}, {Commission, "Commission", "C", "D2", true},
                  {JoinDate, "Joining Date", "A", "S1", false},   {InTime, "In Time", "C", "S2", false},
                  {OutTime, "Out Time", "C", "S3", false}};
    for (const auto& f : fields) {
        SmartTextBox* box = AddText(f.index, QString::fromLatin1(f.caption), QString::fromLatin1(f.tag), 0, f.index);
        // The date and the times are kept as the text the field shows.
        Bind(box, f.column, f.amount ? Entry::Typed : Entry::Text);
        if (f.amount)
            ResetForNext(box, 0.0);
        else
            ClearForNext(box);
    }
    AddDiscontinue(Discontinue, QStringLiteral("Discontinue Master"), 0, Discontinue, true);
    Finish();
}

frmMasterEmployeeAdd::~frmMasterEmployeeAdd() = default;

void frmMasterEmployeeAdd::PrepareWindow()
{
    // An existing employee keeps the stored group and joining date.
    if (WindowMode() != AddMode)
        return;
    // The opener's group must be set before this runs; 0 means that none was given.
    if (m_employeeGroupCode != 0)
        ProposeMaster(Group, m_employeeGroupCode, MasterKind::EmployeeGroup);
    else
        ProposeLastEntry(Group, QStringLiteral("EmpAddGrpName"), MasterKind::EmployeeGroup);
    modEntryFunction::TextBox_Let(*Text(JoinDate), QDate::currentDate());
}

bool frmMasterEmployeeAdd::ValidateKind()
{
    // Asks for the value matched against the list instead of the raw text of the field.
    if (modEntryFunction::DataCombo_Get(*Combo(Group), *List(Group)).isEmpty()) {
        Tell(QStringLiteral("ParentGroup Must Be Enter"), clsInformation::IconStop);
        Combo(Group)->setFocus();
        return false;
    }
    return true;
}
