#include "MainWindowFixture.h"

#include "db/dbConnection.h"
#include "modMenuBar.h"
#include "support/WindowKeys.h"

namespace {

using PeopleMenuTest = OpenCompanyTest;

} // namespace

TEST_F(PeopleMenuTest, AnEmployeeIsAddedUnderSalesManFromTheAdministrationMenu)
{
    // The notice of the save and Yes to the quit question.
    MessageScript answers({0, 0});
    QString title;
    {
        ModalDriver driver({[&title](QWidget* w) {
            title = w->windowTitle();
            WindowKeys::TypeAtFocus(QStringLiteral("Mohan Lal"));
            for (int field = 0; field < 3; ++field)
                WindowKeys::PressAtFocus(Qt::Key_Return);
            WindowKeys::TypeAtFocus(QStringLiteral("Sales Man"));
            WindowKeys::PressAtFocus(Qt::Key_Return);
            WindowKeys::PressAtFocus(Qt::Key_F12);
            pressEscTwice(w);
        }});
        modMenuBar::Click(QStringLiteral("mnuAdminMasterEmployee"), 1, main.get());
    }
    EXPECT_EQ(title, "Employee Master - Add");
    EXPECT_EQ(answers.texts(), QStringList({"Master Successfully Created", "Do You Want Quit Now ???"}));
    EXPECT_EQ(db().scalar("SELECT ParentGrp FROM Master WHERE MasterType = 107 AND Name = 'Mohan Lal'").toInt(), 181);
}

TEST_F(PeopleMenuTest, ACustomerCategoryIsAddedFromTheAdministrationMenu)
{
    MessageScript answers({0, 0});
    QString title;
    {
        ModalDriver driver({[&title](QWidget* w) {
            title = w->windowTitle();
            WindowKeys::TypeAtFocus(QStringLiteral("Wholesale"));
            WindowKeys::PressAtFocus(Qt::Key_Return);
            WindowKeys::TypeAtFocus(QStringLiteral("WHL"));
            WindowKeys::PressAtFocus(Qt::Key_F12);
            pressEscTwice(w);
        }});
        modMenuBar::Click(QStringLiteral("mnuAdminMasterCustCategory"), 1, main.get());
    }
    EXPECT_EQ(title, "Customer Category - Add");
    EXPECT_EQ(answers.texts(), QStringList({"Master Successfully Created", "Do You Want Quit Now ???"}));
    EXPECT_EQ(db().scalar("SELECT Alias FROM Master WHERE MasterType = 108 AND Name = 'Wholesale'").toString(), "WHL");
}
