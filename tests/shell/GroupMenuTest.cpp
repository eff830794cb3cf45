/*
 * Opens the group entry window in two ways, from the Administration menu and from the keyboard
 * navigators, and checks that the window of the right kind comes up. The menu test also saves a
 * group and a sub-group through the window and follows their parent links in the Master table. The
 * features that offer material centre groups have to be switched on before those entries are used.
 */
#include "MainWindowFixture.h"

#include "SmartComboList.h"
#include "clsConfigFeatureInventory.h"
#include "modFeatureMenus.h"
#include "SmartTextBox.h"
#include "db/dbConnection.h"
#include "frmMasterGroupAdd.h"
#include "modEntryFunction.h"
#include "modMenuAdministration.h"

namespace {

// A company open with its super user logged in.
class GroupMenuTest : public OpenCompanyTest
{
protected:
    void SetUp() override
    {
        OpenCompanyTest::SetUp();
        // Stock kept by material centre: the menus offer the centres and their groups.
        company->ConfigInventory()->setMaintainMultiGodown(true);
        // Run after the setting is changed, so that the menus are built with it on.
        modGloble::BuildFeatureMenus(modGloble::InventoryFeatures);
    }
    // The type belongs in the key: the menu test saves North Zone and Delhi under four kinds, so a
    // name alone would match several masters.
    qint32 codeOf(int type, const char* name) const
    {
        return db().scalar("SELECT Code FROM Master WHERE MasterType = ? AND Name = ?", {type, QString::fromLatin1(name)})
            .toInt();
    }
    qint32 parentOf(qint32 code) const { return db().scalar("SELECT ParentGrp FROM Master WHERE Code = ?", {code}).toInt(); }
};

// Puts the text into the parent box through its list and confirms it with Return. A failed
// assertion here leaves only this function, so the calling step goes on to its next key.
void ChooseParent(QWidget* window, const QString& text)
{
    auto* box = window->findChild<SmartTextBox*>(QStringLiteral("txtSmartCombo_2"));
    auto* list = window->findChild<SmartComboList*>(QStringLiteral("vsfSmartCombo_2"));
    ASSERT_TRUE(box && list);
    box->setFocus();
    modEntryFunction::DataCombo_Let(*box, *list, text);
    QTest::keyClick(box, Qt::Key_Return);
}

} // namespace

// Administration > Masters > (kind) Group > Add: a group under Primary and a sub-group under
// it, in the one window, which then closes with Esc twice.
TEST_F(GroupMenuTest, TheAdministrationMenuCreatesAGroupAndASubGroupOfEachKind)
{
    const struct
    {
        const char* array;
        int formType;
        const char* caption;
    } cases[] = {
        {"mnuAdminMasterAccountGroup", 1, "Account Group Master - Add"},
        {"mnuAdminMasterItemGroup", 5, "Item Group Master - Add"},
        {"mnuAdminMasterMatriealCenterGroup", 10, "Material Center Group Master - Add"},
        {"mnuAdminMasterEmployeeGroup", 106, "Employee Group Master - Add"},
    };
    for (const auto& c : cases) {
        // Two notices and Yes to the quit question.
        MessageScript script({0, 0});
        QString caption;
        {
            ModalDriver driver({[&caption](QWidget* w) {
                caption = w->windowTitle();
                type(w, "txtSmartText_0", QStringLiteral("North Zone"));
                ChooseParent(w, frmMasterGroupAdd::PrimaryName());
                // The first F12 saves and leaves the window open, so the second entry can name the
                // new group as its parent.
                pressKey(w, Qt::Key_F12);
                type(w, "txtSmartText_0", QStringLiteral("Delhi"));
                ChooseParent(w, QStringLiteral("North Zone"));
                pressKey(w, Qt::Key_F12);
                field(w, "txtSmartText_0")->setFocus();
                pressKey(w, Qt::Key_Escape);
                pressKey(w, Qt::Key_Escape);
            }});
            modMenuBar::Click(QString::fromLatin1(c.array), 1, main.get());
        }
        EXPECT_EQ(caption, c.caption);
        const QString word = frmMasterGroupAdd::KindWord(c.formType);
        EXPECT_EQ(shown(script), QStringList({word + " Group Successfully Created", word + " Group Successfully Created"}));
        const qint32 zone = codeOf(c.formType, "North Zone");
        const qint32 delhi = codeOf(c.formType, "Delhi");
        // Checked before the parents, since a code of 0 for a missing group would equal the 0 that
        // stands for Primary.
        ASSERT_TRUE(zone && delhi) << c.array;
        EXPECT_EQ(parentOf(zone), 0);
        EXPECT_EQ(parentOf(delhi), zone);
    }
}

// The keyboard menus' Create entries of the group kinds open the group window of their kind.
TEST_F(GroupMenuTest, TheKeyboardMenusOpenTheGroupWindowOfTheirKind)
{
    MessageScript script;
    QStringList captions;
    const ModalDriver::Step closeIt = [&captions](QWidget* w) {
        captions << w->windowTitle();
        field(w, "txtSmartText_0")->setFocus();
        pressKey(w, Qt::Key_Escape);
        pressKey(w, Qt::Key_Escape);
    };
    {
        ModalDriver driver({closeIt});
        key(1, Qt::Key_A);
        key(2, Qt::Key_G);
        // The number passed to key() is the navigator that gets the key: A in 1 leads to 2, and G
        // there to 4.
        ASSERT_EQ(main->CurrentNavigator(), 4);
        key(4, Qt::Key_C);
    }
    // Back out of 4 and then 2, so that the next path starts from navigator 1 again.
    key(4, Qt::Key_Escape);
    key(2, Qt::Key_Escape);
    {
        ModalDriver driver({closeIt});
        key(1, Qt::Key_I);
        key(3, Qt::Key_G);
        ASSERT_EQ(main->CurrentNavigator(), 6);
        key(6, Qt::Key_C);
    }
    // Only 6 is left, so navigator 3 is still there for the C pressed next.
    key(6, Qt::Key_Escape);
    // Material center groups are offered with several material centres.
    offerEveryFeature();
    {
        ModalDriver driver({closeIt});
        key(3, Qt::Key_C);
        ASSERT_EQ(main->CurrentNavigator(), 8);
        key(8, Qt::Key_C);
    }
    EXPECT_EQ(captions, QStringList({"Account Group Master - Add", "Item Group Master - Add",
                                     "Material Center Group Master - Add"}));
}
