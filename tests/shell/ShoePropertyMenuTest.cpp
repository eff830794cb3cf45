/*
 * Creates a shade and a sole number from the Administration menu by keyboard alone, then looks for
 * the new rows in Master. Each test switches on the label it needs, sets up the answers and the
 * window handlers, and then clicks the menu item. The click runs the windows to their end, so the
 * handlers copy titles and field texts into locals and the checks on them follow after it.
 */
#include "MainWindowFixture.h"

#include "SmartTextBox.h"
#include "clsConfigFeatureInventory.h"
#include "clsConfigInvLabel.h"
#include "db/dbConnection.h"
#include "modFeatureMenus.h"
#include "modMenuBar.h"
#include "support/WindowKeys.h"

namespace {

class ShoePropertyMenuTest : public OpenCompanyTest
{
protected:
    void SetUp() override
    {
        OpenCompanyTest::SetUp();
        company->ConfigInventory()->setInvoiceBarCode(true);
        company->ConfigInventory()->setAutoGenrateBarCode(false);
    }
    qint32 shoe77Code(int type, const char* name) const
    {
        // The tests take 0 as the sign that no such master is stored.
        return db().scalar("SELECT Code FROM Master WHERE MasterType = ? AND Name = ?", {type, name}).toInt();
    }
};

} // namespace

TEST_F(ShoePropertyMenuTest, AShadeIsAddedFromTheAdministrationMenuWithTheKeyboard)
{
    // Items have shades: the menus offer the shade master.
    company->ConfigInvLabel()->setApply6(true);
    // Comes after setApply6, so that the menus are built with the shade label already on.
    modGloble::BuildFeatureMenus(modGloble::InventoryLabels);
    // The notice of the save.
    MessageScript answers({0});
    QString title;
    {
        ModalDriver driver({[&title](QWidget* w) {
            title = w->windowTitle();
            WindowKeys::TypeAtFocus(QStringLiteral("Maroon"));
            WindowKeys::PressAtFocus(Qt::Key_Return);
            // Typed at the focus, not into a named field: Return after the name must have moved on
            // to the field kept in I5, or the 12 checked below would land elsewhere.
            WindowKeys::TypeAtFocus(QStringLiteral("12"));
            WindowKeys::PressAtFocus(Qt::Key_F12);
            pressEscTwice(w);
        }});
        modMenuBar::Click(QStringLiteral("mnuAdminShade"), 1, main.get());
    }
    EXPECT_EQ(title, "Shade Master - Add");
    EXPECT_EQ(answers.texts(), QStringList({"Master Successfully Created"}));
    const qint32 code = shoe77Code(52, "Maroon");
    ASSERT_NE(code, 0);
    EXPECT_EQ(db().scalar("SELECT I5 FROM Master WHERE Code = ?", {code}).toInt(), 12);
}

// F3 in the item window's sole number field opens the sole number window; the sole made there
// is chosen in the field.
TEST_F(ShoePropertyMenuTest, TheItemWindowCreatesASoleNumberOnTheSpot)
{
    company->ConfigInvLabel()->setApply11(true);
    QString chosen, soleTitle;
    {
        // The sole's notice.
        MessageScript answers({0});
        // The handlers nest: F3 in the first opens the sole window, and the second fills and saves
        // it before keyClick returns. That is why chosen is read after the key.
        ModalDriver driver({[&chosen](QWidget* w) {
                                ASSERT_EQ(w->objectName(), "frmMasterItemAdd");
                                SmartTextBox* sole = field(w, "txtSmartCombo_7");
                                sole->setFocus();
                                QTest::keyClick(sole, Qt::Key_F3);
                                chosen = sole->Text();
                                pressEscTwice(w);
                            },
                            [&soleTitle](QWidget* w) {
                                ASSERT_EQ(w->objectName(), "frmShoeProperty");
                                soleTitle = w->windowTitle();
                                type(w, "txtSmartText_0", QStringLiteral("PU-7"));
                                pressKey(w, Qt::Key_F12);
                            }});
        modMenuBar::Click(QStringLiteral("mnuAdminMasterItem"), 1, main.get());
        EXPECT_EQ(answers.texts(), QStringList({"Master Successfully Created"}));
    }
    // Compared with the company's own label, not with a fixed word.
    EXPECT_EQ(soleTitle, company->ConfigInvLabel()->Label5() + " Master - Add");
    EXPECT_NE(shoe77Code(53, "PU-7"), 0);
    EXPECT_EQ(chosen, "PU-7");
}
