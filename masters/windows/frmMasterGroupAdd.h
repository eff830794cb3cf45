#pragma once
#include "clsMasterGroups.h"
#include "frmMasterWindow.h"

// The group window of all four group kinds, chosen by FormType (1 account, 5 item, 10
// material-centre, 106 employee groups): a group's name, alias and parent ("Under Group").
// The parent list holds the groups of the kind after the Primary row, which stands for no
// parent (a top-level group); the Revenue Accounts group and the Profit & Loss branch are
// left out. A system group keeps its parent. A group cannot be put under itself nor under
// one of its own sub-groups; saving clears the group's default voucher series.
class frmMasterGroupAdd : public frmMasterWindow
{
    Q_OBJECT
    Q_PROPERTY(int FormType READ FormType WRITE setFormType)
public:
    explicit frmMasterGroupAdd(QWidget* parent = nullptr);
    ~frmMasterGroupAdd() override;

    int FormType() const { return m_formType; }
    void setFormType(int value) { m_formType = value; }

    clsMasterRecord* MasterRecord() override { return &objMasterGroups; }

    // The Primary row's name: a leading character 20 sorts it before every group.
    static QString PrimaryName();
    // The word that names the kind in captions and messages ("Account"); empty for no kind.
    static QString KindWord(int formType);

    enum Field { GroupName = 0, Alias = 1, UnderGroup = 2 };

protected:
    void PrepareWindow() override;
    int RightMasterType() const override { return m_formType; }
    void ClassToControl() override;
    bool ControlToClass() override;
    bool ValidateKind() override;

private:
    // Whether the parent chosen is the group itself or lies below it.
    bool ParentInOwnSubtree() const;

    clsMasterGroups objMasterGroups;
    int m_formType = 0;
};
