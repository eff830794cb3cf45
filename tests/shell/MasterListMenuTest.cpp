/*
 * Drives the menus and windows for master records through real key presses and checks what opens,
 * what is refused and what reaches the database. A test queues steps in a ModalDriver, one for
 * each window expected in turn, and then clicks a menu item or opens a window by name. Steps can
 * nest: a key pressed in one step may open the next window, whose step runs before the key press
 * returns. The steps write into locals declared outside the driver's block, which are checked once
 * that block has ended. A MessageScript is set up before the driver and gathers the message texts
 * raised meanwhile.
 */
#include "MainWindowFixture.h"

#include "clsWindowOpener.h"
#include "db/dbConnection.h"
#include "modMenuBar.h"
#include "support/QStringPrinter.h"
#include "support/WindowKeys.h"
#include "ui/VSFlexGrid.h"

namespace {

using MasterListMenuTest = OpenCompanyTest;

} // namespace

TEST_F(MasterListMenuTest, AnAccountAddedFromTheAccountListIsSelectedThere)
{
    // One answer is scripted, and the check on the number of texts below expects exactly one
    // message for the whole run.
    MessageScript answers({0});
    QString listTitle, current;
    {
        ModalDriver driver({[&](QWidget* w) {
                                listTitle = w->windowTitle();
                                auto* grid = w->findChild<VSFlexGrid*>(QStringLiteral("vsfDisplay"));
                                grid->setFocus();
                                // F3 opens the window for a new account, and the second step fills
                                // and closes it before this call returns. The row read next is
                                // therefore the one the list selects after the save, which must
                                // hold ABC.
                                QTest::keyClick(grid, Qt::Key_F3);
                                current = grid->TextMatrix(grid->Row(), 1);
                                QTest::keyClick(grid, Qt::Key_Escape);
                            },
                            [](QWidget* w) {
                                WindowKeys::TypeAtFocus(QStringLiteral("ABC"));
                                field(w, "txtSmartCombo_3")->setFocus();
                                WindowKeys::TypeAtFocus(QStringLiteral("Capital Account"));
                                WindowKeys::PressAtFocus(Qt::Key_F12);
                                // F12 is expected to save and close. A window still open is
                                // recorded as a failure and closed by hand, because the click that
                                // started the run would otherwise not return.
                                if (w->isVisible()) {
                                    ADD_FAILURE() << "still open";
                                    w->close();
                                }
                            }});
        modMenuBar::Click(QStringLiteral("mnuAdminMasterAccount"), 3, main.get());
    }
    EXPECT_EQ(listTitle, "List of Accounts");
    EXPECT_EQ(answers.texts().size(), 1u);
    EXPECT_EQ(current, "ABC");
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Master WHERE MasterType = 2 AND Name = 'ABC'").toInt(), 1);
}

TEST_F(MasterListMenuTest, TheUnitPickerOfTheModifyEntryOpensTheChosenUnit)
{
    MessageScript answers;
    QString pickerTitle, unitTitle;
    {
        ModalDriver driver({[&](QWidget* w) {
                                pickerTitle = w->windowTitle();
                                WindowKeys::TypeAtFocus(QStringLiteral("Pcs."));
                                WindowKeys::PressAtFocus(Qt::Key_Return);
                                // The picker is still there after Return has opened the unit, so
                                // its field is emptied and it is left with Escape.
                                field(w, "txtSmartCombo_0")->setText(QString());
                                WindowKeys::PressAtFocus(Qt::Key_Escape);
                            },
                            [&](QWidget* w) {
                                unitTitle = w->windowTitle();
                                pressEscTwice(w);
                            }});
        modMenuBar::Click(QStringLiteral("mnuAdminMasterUnit"), 2, main.get());
    }
    EXPECT_EQ(pickerTitle, "Select Unit");
    EXPECT_TRUE(unitTitle.contains("Modify")) << unitTitle.toStdString();
}

TEST_F(MasterListMenuTest, TheLedgerPickerOpensTheAccountsMonthlySummary)
{
    const qint32 cash = db().scalar("SELECT Code FROM Master WHERE MasterType = 2 AND Name = 'Cash'").toInt();
    // A missing row reads as 0, and account also starts at 0. Without this stop, a missing Cash
    // account and a second step that never ran would compare as equal.
    ASSERT_NE(cash, 0);
    int formType = 0, account = 0;
    {
        ModalDriver driver({[&](QWidget* w) {
                                WindowKeys::TypeAtFocus(QStringLiteral("Cash"));
                                WindowKeys::PressAtFocus(Qt::Key_Return);
                                field(w, "txtSmartCombo_0")->setText(QString());
                                WindowKeys::PressAtFocus(Qt::Key_Escape);
                            },
                            [&](QWidget* w) {
                                formType = w->property("FormType").toInt();
                                account = w->property("AccountCode").toInt();
                                w->close();
                            }});
        QVariantMap properties{{QStringLiteral("FormType"), 2}, {QStringLiteral("ReportType"), QStringLiteral("LEDGER")}};
        clsWindowOpener::Open(QStringLiteral("frmMasterModify"), properties, main.get());
    }
    // The window reached reports its own FormType, 3, not the 2 handed to the picker, so the two
    // cannot be confused.
    EXPECT_EQ(formType, 3);
    EXPECT_EQ(account, cash);
}

TEST_F(MasterListMenuTest, TheListAltersAndCreatesOnlyWhatTheUsersMenusOffer)
{
    // The user's menus offer units to list, but neither to add nor to modify.
    main->setMenuVisible(QStringLiteral("mnuAdminMasterUnit"), 1, false);
    // Item 3 stays as it is, since the click below opens the list through it.
    main->setMenuVisible(QStringLiteral("mnuAdminMasterUnit"), 2, false);
    MessageScript answers;
    {
        // No window opens over the list: a unit window would wait for a step that never comes.
        ModalDriver driver({[&](QWidget* w) {
            auto* grid = w->findChild<VSFlexGrid*>(QStringLiteral("vsfDisplay"));
            grid->setFocus();
            grid->setRow(1);
            // F3 is the key that adds from a list, as in the first test. Each of the three presses
            // must bring one refusal, which gives the three equal texts expected below.
            for (auto [key, modifiers] : {std::pair{Qt::Key_Return, Qt::NoModifier}, std::pair{Qt::Key_F3, Qt::NoModifier},
                                          std::pair{Qt::Key_D, Qt::AltModifier}}) {
                QTest::keyClick(grid, key, modifiers);
            }
            QTest::keyClick(grid, Qt::Key_Escape);
        }});
        modMenuBar::Click(QStringLiteral("mnuAdminMasterUnit"), 3, main.get());
    }
    const QString refused = QStringLiteral("You are not allowed to open this window.");
    EXPECT_EQ(answers.texts(), QStringList({refused, refused, refused}));
    // Three units still stand after the refused keys, so none was added or removed.
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Master WHERE MasterType = 8").toInt(), 3);
}

// F5 in a master window opens the list of its kind to every user the kind's List item lets
// list them, the super user included, and to no other: the list is guarded by the kind's list,
// whatever the window gives it besides.
TEST_F(MasterListMenuTest, F5InAMasterWindowOpensItsKindsListAsTheListItemAllows)
{
    // The option is set before the feature menus are built, so that they are built with it in
    // force.
    company->ConfigInventory()->setMaintainItemSplFeature(true);
    modGloble::BuildFeatureMenus(modGloble::InventoryFeatures);
    // Each menu array is paired with the master type its list must report as FormType, for example
    // 104 for mnuAdminMasterDepartment.
    const struct
    {
        const char* array;
        int masterType;
    } cases[] = {{"mnuAdminMasterAccount", 2},          {"mnuAdminMasterProductCompany", 101},
                 {"mnuAdminMasterProductType", 102},     {"mnuAdminMasterProductStyle", 103},
                 {"mnuAdminMasterDepartment", 104},      {"mnuAdminMasterCityRegion", 105},
                 {"mnuAdminMasterCustCategory", 108}};
    // Seven kinds run once listed and once not, 14 rounds in all.
    for (const bool listed : {true, false}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.array) + (listed ? " listed" : " not listed"));
            main->setMenuVisible(QString::fromLatin1(c.array), 3, listed);
            // A fresh script in each round keeps one kind's messages out of the next kind's check.
            MessageScript answers;
            QString listTitle;
            int listType = 0;
            {
                std::vector<ModalDriver::Step> steps{[&](QWidget* w) {
                    // When the list is allowed, it opens inside this key press and the second step
                    // closes it. Only then do the Escapes reach the master window.
                    pressKey(w, Qt::Key_F5);
                    pressEscTwice(w);
                    if (w->isVisible())
                        w->close();
                }};
                // The step for the list is queued only when a list should open; a refused F5
                // leaves just the master window to handle.
                if (listed)
                    steps.push_back([&](QWidget* list) {
                        listTitle = list->windowTitle();
                        listType = list->property("FormType").toInt();
                        list->close();
                    });
                ModalDriver driver(steps);
                modMenuBar::Click(QString::fromLatin1(c.array), 1, main.get());
            }
            if (listed) {
                EXPECT_EQ(answers.texts(), QStringList()) << listTitle.toStdString();
                // listType starts at 0, which no case uses, so a list that never opened fails
                // here.
                EXPECT_EQ(listType, c.masterType);
            } else {
                EXPECT_EQ(answers.texts(), QStringList{QStringLiteral("You are not allowed to list these masters.")});
            }
            // The main window serves all rounds, so the hidden item is shown again before the next
            // kind. The checks above do not end the test on failure, so this line is still
            // reached.
            main->setMenuVisible(QString::fromLatin1(c.array), 3, true);
        }
    }
}
