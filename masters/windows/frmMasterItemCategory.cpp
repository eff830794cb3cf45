/*
 * Shows one item's four classification levels as pick fields on the shared master window, and
 * copies the codes between those fields and the record that the base window loads and saves.
 */
#include "frmMasterItemCategory.h"

#include "MasterKind.h"

#include <QPushButton>

namespace {

// Its result is an argument to the base constructor, which runs before m_record exists, so it
// stays a free function that needs no window.
frmMasterWindow::Kind CategoryKind()
{
    frmMasterWindow::Kind kind;
    kind.masterType = MasterKind::Item;
    kind.addCaption = QStringLiteral("Item Category - Add");
    kind.modifyCaption = QStringLiteral("Item Category - Modify");
    kind.listProperties = {{QStringLiteral("Flag"), QStringLiteral("LIST")}};
    return kind;
}

} // namespace

frmMasterItemCategory::frmMasterItemCategory(QWidget* parent)
    : frmMasterWindow(parent, "frmMasterItemCategory", CategoryKind(), "objMasterItemCategory"),
      m_record(std::make_unique<clsMasterItemCategory>())
{
    // The lists are added before Finish(), and m_record is already made by the initialisers when
    // either call runs.
    AddClassificationLists(Department, 0, 0, 3930);
    Finish();
}

frmMasterItemCategory::~frmMasterItemCategory() = default;

void frmMasterItemCategory::PrepareWindow()
{
    // An item's classification is changed here, never the item deleted.
    if (QPushButton* remove = DeleteButton())
        remove->hide();
}

bool frmMasterItemCategory::ValidateKind()
{
    return ClassificationChosen(Department);
}

void frmMasterItemCategory::ClassToControl()
{
    frmMasterWindow::ClassToControl();
    const long codes[] = {m_record->LevelCode(0), m_record->LevelCode(1), m_record->LevelCode(2),
                          m_record->LevelCode(3)};
    const QString names[] = {m_record->LevelName(0), m_record->LevelName(1), m_record->LevelName(2),
                             m_record->LevelName(3)};
    ShowClassification(Department, codes, names);
}

bool frmMasterItemCategory::ControlToClass()
{
    // If the base copy refuses, the four level codes in the record stay as they were.
    if (!frmMasterWindow::ControlToClass())
        return false;
    for (int level = 0; level < 4; ++level)
        m_record->setLevelCode(level, long(ClassificationCode(Department, level, m_record->LevelCode(level))));
    return true;
}

QString frmMasterItemCategory::NameForOpener() const
{
    return m_record->Name1();
}
