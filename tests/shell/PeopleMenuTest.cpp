/*
 * Adds an employee, a customer category and a customer through the administration menu, using
 * nothing but the keyboard, and checks what reaches the Master table. Each test sets up its
 * scripted answer and its window step before the menu click, because the step runs while the click
 * is still under way. The step types into whichever field has the focus, so the order of the keys
 * decides where each text lands. Afterwards the window title, the notices shown and the saved row
 * are compared.
 */
#include "MainWindowFixture.h"

#include "db/dbConnection.h"
#include "modMenuBar.h"
#include "support/WindowKeys.h"

namespace {

using PeopleMenuTest = OpenCompanyTest;

} // namespace

TEST_F(PeopleMenuTest, AnEmployeeIsAddedUnderSalesManFromTheAdministrationMenu)
{
    // The notice of the save.
    MessageScript answers({0});
    QString title;
    {
        ModalDriver driver({[&title](QWidget* w) {
            title = w->windowTitle();
            WindowKeys::TypeAtFocus(QStringLiteral("Mohan Lal"));
            // The first Enter leaves the name and the other two pass over fields left as they are,
            // so that the next text typed lands in the group.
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
    EXPECT_EQ(answers.texts(), QStringList({"Master Successfully Created"}));
    // The group is typed by name but stored as a code, 181 here. A row that was not saved would
    // read as 0 and fail as well.
    EXPECT_EQ(db().scalar("SELECT ParentGrp FROM Master WHERE MasterType = 107 AND Name = 'Mohan Lal'").toInt(), 181);
}

TEST_F(PeopleMenuTest, ACustomerCategoryIsAddedFromTheAdministrationMenu)
{
    MessageScript answers({0});
    QString title;
    {
        ModalDriver driver({[&title](QWidget* w) {
            title = w->windowTitle();
            WindowKeys::TypeAtFocus(QStringLiteral("Wholesale"));
            WindowKeys::PressAtFocus(Qt::Key_Return);
            WindowKeys::TypeAtFocus(QStringLiteral("WHL"));
            // F12 comes with the focus still in the alias field, no Enter before it, so the alias
            // check below also covers text not yet left.
            WindowKeys::PressAtFocus(Qt::Key_F12);
            pressEscTwice(w);
        }});
        modMenuBar::Click(QStringLiteral("mnuAdminMasterCustCategory"), 1, main.get());
    }
    EXPECT_EQ(title, "Customer Category - Add");
    EXPECT_EQ(answers.texts(), QStringList({"Master Successfully Created"}));
    EXPECT_EQ(db().scalar("SELECT Alias FROM Master WHERE MasterType = 108 AND Name = 'Wholesale'").toString(), "WHL");
}

TEST_F(PeopleMenuTest, ACustomerIsAddedFromTheAdministrationMenuWithTheKeyboard)
{
    // The category, city and size typed below name these three masters, so they have to be there
    // before the window opens.
    db().execute("INSERT INTO Master (Code, MasterType, Name, B11) VALUES (8201, 108, 'Retail', 0)");
    db().execute("INSERT INTO Master (Code, MasterType, Name, B11) VALUES (8202, 105, 'Jaipur', 0)");
    db().execute("INSERT INTO Master (Code, MasterType, Name, B11, CM1) VALUES (8203, 51, '7', 0, 7)");
    MessageScript answers({0});
    QString title;
    {
        ModalDriver driver({[&title](QWidget* w) {
            title = w->windowTitle();
            const auto enter = [](const QString& text) {
                WindowKeys::TypeAtFocus(text);
                WindowKeys::PressAtFocus(Qt::Key_Return);
            };
            // Name, print name, prefix, category, two address lines (the second left empty
            // moves on to the city, past the third), city, PIN, telephone, mobile, e-mail, blood
            // group, family members, size.
            for (const char* text : {"Asha Mehta", "", "Mrs.", "Retail", "12 MI Road", "", "Jaipur", "302001",
                                     "0141-2345678", "", "", "", "", "7"})
                enter(QString::fromLatin1(text));
            WindowKeys::PressAtFocus(Qt::Key_F12);
            pressEscTwice(w);
        }});
        modMenuBar::Click(QStringLiteral("mnuAdminMasterCustMaster"), 1, main.get());
    }
    EXPECT_EQ(title, "Customer Master - Add");
    EXPECT_EQ(answers.texts(), QStringList({"Master Successfully Created"}));
    const qint32 code =
        db().scalar("SELECT Code FROM Master WHERE MasterType = 109 AND Name = 'Asha Mehta'").toInt();
    // No matching row reads as 0; stopping here keeps the queries below from looking up a customer
    // that was not saved.
    ASSERT_NE(code, 0);
    // The city is kept as its master's code: "Jaipur" typed gives 8202.
    EXPECT_EQ(db().scalar("SELECT CM4 FROM Master WHERE Code = ?", {code}).toInt(), 8202);
    EXPECT_EQ(db().scalar("SELECT S21 FROM MasterAddressInfo WHERE MasterCode = ?", {code}).toString(), "12 MI Road");
    EXPECT_EQ(db().scalar("SELECT S11 FROM MasterAddressInfo WHERE MasterCode = ?", {code}).toString(),
              "0141-2345678");
}
