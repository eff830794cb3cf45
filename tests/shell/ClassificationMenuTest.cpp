/*
 * Tests the classification masters of items from the menus: adding a department, opening its
 * window from the item window, and refusing to delete a brand in use. SetUp switches the feature
 * on before each test. The window steps are prepared ahead of the menu click, and where one window
 * opens another, the steps nest in the same way. Results are read back from the Master table by
 * type and name.
 */
#include "MainWindowFixture.h"

#include "IMainWindow.h"
#include "SmartTextBox.h"
#include "clsConfigFeatureInventory.h"
#include "clsWindowOpener.h"
#include "db/dbConnection.h"
#include "modFeatureMenus.h"
#include "modMenuBar.h"
#include "modWindowRights.h"

#include <QPushButton>

namespace {

class ClassificationMenuTest : public OpenCompanyTest
{
protected:
    // The base SetUp goes first, since the feature is set on the company it opens. The menus are
    // built again after the switch, so that they are made with the feature on.
    void SetUp() override
    {
        OpenCompanyTest::SetUp();
        // Items are classified: the menus offer the four kinds and the item window their fields.
        company->ConfigInventory()->setMaintainItemSplFeature(true);
        modGloble::BuildFeatureMenus(modGloble::InventoryFeatures);
    }
    // Gives 0 when no master of that type has the name, so the tests use 0 for "not there". Type
    // 104 is a department and 101 a brand.
    qint32 cls76Code(int type, const char* name) const
    {
        return db().scalar("SELECT Code FROM Master WHERE MasterType = ? AND Name = ?", {type, name}).toInt();
    }
};

} // namespace

TEST_F(ClassificationMenuTest, ADepartmentIsAddedFromTheAdministrationMenu)
{
    // The notice of the save.
    MessageScript answers({0});
    QString title;
    {
        ModalDriver driver({[&title](QWidget* w) {
            title = w->windowTitle();
            type(w, "txtSmartText_0", QStringLiteral("Ladies Wear"));
            pressKey(w, Qt::Key_F12);
            pressEscTwice(w);
        }});
        modMenuBar::Click(QStringLiteral("mnuAdminMasterDepartment"), 1, main.get());
    }
    EXPECT_EQ(title, "Department Master - Add");
    EXPECT_EQ(answers.texts(), QStringList({"Master Successfully Created"}));
    EXPECT_NE(cls76Code(104, "Ladies Wear"), 0);
}

// F3 in the item window's department field opens the department window only for a user whose
// menus offer departments; the department made there is chosen in the field.
TEST_F(ClassificationMenuTest, TheItemWindowOpensTheDepartmentWindowAsTheMenuAllows)
{
    // The right to open the window follows from the menu entry: hiding entry 115 is enough to make
    // MayOpen refuse, which the next line confirms before the item window is tried.
    main->setMenuVisible(QStringLiteral("mnuAdminMaster"), 115, false);
    ASSERT_FALSE(IMainWindow::MayOpen(QStringLiteral("frmMasterDepartment")));
    QString refusedField;
    {
        // The refusal.
        MessageScript answers({0});
        // One step is enough here, since a refused F3 opens no second window.
        ModalDriver driver({[&refusedField](QWidget* w) {
            ASSERT_EQ(w->objectName(), "frmMasterItemAdd");
            SmartTextBox* department = field(w, "txtSmartCombo_11");
            department->setFocus();
            QTest::keyClick(department, Qt::Key_F3);
            refusedField = department->Text();
            pressEscTwice(w);
        }});
        modMenuBar::Click(QStringLiteral("mnuAdminMasterItem"), 1, main.get());
        EXPECT_EQ(answers.texts(),
                  QStringList({modWindowRights::WindowRefusedText()}));
    }
    EXPECT_EQ(cls76Code(104, "Kids"), 0);

    main->setMenuVisible(QStringLiteral("mnuAdminMaster"), 115, true);
    QString chosen;
    {
        // The department's notice.
        MessageScript answers({0});
        // The steps nest. F3 in the first step does not return until the department window has
        // been dealt with by the second step, so the field read on the next line already holds the
        // new department.
        ModalDriver driver({[&chosen](QWidget* w) {
                                SmartTextBox* department = field(w, "txtSmartCombo_11");
                                department->setFocus();
                                QTest::keyClick(department, Qt::Key_F3);
                                chosen = department->Text();
                                pressEscTwice(w);
                            },
                            [](QWidget* w) {
                                ASSERT_EQ(w->objectName(), "frmMasterDepartment");
                                type(w, "txtSmartText_0", QStringLiteral("Kids"));
                                pressKey(w, Qt::Key_F12);
                            }});
        modMenuBar::Click(QStringLiteral("mnuAdminMasterItem"), 1, main.get());
        EXPECT_EQ(answers.texts(), QStringList({"Master Successfully Created"}));
    }
    EXPECT_NE(cls76Code(104, "Kids"), 0);
    EXPECT_EQ(chosen, "Kids");
}

TEST_F(ClassificationMenuTest, AUsedBrandIsNotDeleted)
{
    const qint32 brand = cls76Code(101, "Genral");
    ASSERT_NE(brand, 0);
    // Makes an item that uses the brand by writing the row directly, with the brand's code in CM7.
    // Max(Code) + 1 gives a free code: if the highest is 500, the item gets 501.
    db().execute(
        "INSERT INTO Master (Code, MasterType, Name, CM7) SELECT Max(Code) + 1, 6, 'Boot', ? FROM Master",
        {brand});
    // Yes to the delete question, the refusal.
    MessageScript answers({0, 0});
    // Opens the window on the existing brand by handing over its code and name, so the test needs
    // no pick list.
    QVariantMap picked{{QStringLiteral("Code"), brand},
                       {QStringLiteral("Name1"), QStringLiteral("Genral")},
                       {QStringLiteral("SubForm"), true}};
    {
        ModalDriver driver({[](QWidget* w) {
            w->findChild<QPushButton*>(QStringLiteral("cmdSmartButton_1"))->click();
            pressEscTwice(w);
        }});
        EXPECT_TRUE(clsWindowOpener::Open(QStringLiteral("frmMasterProductCompany"), picked, main.get()));
    }
    // The question comes first and the refusal second: the use in items is reported only after the
    // user has agreed to the deletion.
    EXPECT_EQ(answers.texts(),
              QStringList({"Are You Want Delete\r\nThis Master ???",
                           "Producat Brand/Company Master Can't Deleted\r\nMaster Exist in Item Master"}));
    // The brand must still be there under the same code, not merely under the same name.
    EXPECT_EQ(cls76Code(101, "Genral"), brand);
}
