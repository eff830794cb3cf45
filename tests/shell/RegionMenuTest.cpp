/*
 * Adds a region through its Administration menu item, typing at whichever control holds the focus,
 * then checks the window title, the save notice and the stored row.
 */
#include "MainWindowFixture.h"

#include "db/dbConnection.h"
#include "modMenuBar.h"
#include "support/WindowKeys.h"

namespace {

using RegionMenuTest = OpenCompanyTest;

} // namespace

TEST_F(RegionMenuTest, ARegionIsAddedFromTheAdministrationMenuWithTheKeyboard)
{
    // The notice of the save.
    MessageScript answers({0});
    QString title;
    {
        ModalDriver driver({[&title](QWidget* w) {
            title = w->windowTitle();
            WindowKeys::TypeAtFocus(QStringLiteral("Malviya Nagar"));
            // Return moves on from the name, so MN lands in the alias and not after Malviya Nagar.
            WindowKeys::PressAtFocus(Qt::Key_Return);
            WindowKeys::TypeAtFocus(QStringLiteral("MN"));
            WindowKeys::PressAtFocus(Qt::Key_F12);
            pressEscTwice(w);
        }});
        // The driver is set up first because its step runs while this click has the window open.
        modMenuBar::Click(QStringLiteral("mnuAdminMasterCityRegion"), 1, main.get());
    }
    EXPECT_EQ(title, "Region /Area Master - Add");
    EXPECT_EQ(answers.texts(), QStringList({"Master Successfully Created"}));
    EXPECT_EQ(db().scalar("SELECT Alias FROM Master WHERE MasterType = 105 AND Name = 'Malviya Nagar'").toString(),
              "MN");
}
