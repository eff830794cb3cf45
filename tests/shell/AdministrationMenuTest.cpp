/*
 * Checks the Administration menu first as a plain table of rows, without a company, and then as
 * the live menu of an open company. In the live tests an item is triggered and either
 * WindowsOpened records the name and properties of the window asked for, or ModalDriver steps work
 * the real dialogs. Messages are collected by a MessageScript, so a refusal can be told from an
 * item that silently does nothing. Tests about rights first turn the logged-in super user into an
 * operator and then trigger the same items.
 */
#include "MainWindowFixture.h"
#include "support/OpenedProperties.h"
#include "support/WindowsOpened.h"

#include "SmartTextBox.h"
#include "clsConfigFeatureInventory.h"
#include "clsUserMaster.h"
#include "db/dbConnection.h"
#include "frmConfigFeatureInventory.h"
#include "frmConfigFeatureInvoice.h"
#include "frmMasterAccountAdd.h"
#include "modEntryFunction.h"
#include "support/WindowKeys.h"
#include "modMenuAdministration.h"
#include "modPassword.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <map>
#include <set>

namespace {

using modMenuAdministration::Rows;
using modMenuAdministration::TopArray;
using modMenuBar::Click;
using modMenuBar::Find;
using modMenuBar::Row;
using modMenuBar::RowsOf;

// The window an item opens with the caption the user is told; empty for an item that opens none.
clsWindowOpener::Window Window(const QString& array, int index)
{
    // A pair missing from the table and a row with another kind of action both end in a null
    // pointer here, and so in an empty Window.
    const Row* row = Find(array, index);
    const auto* open = row ? std::get_if<modMenuBar::OpenWindow>(&row->action) : nullptr;
    if (!open)
        return {};
    // A row without a window caption of its own uses its menu caption, passed through Shown.
    return {open->window, open->caption.isEmpty() ? modMenuBar::Shown(row->caption) : open->caption, {}};
}

QString Name(const char* text)
{
    return QString::fromLatin1(text);
}

// Items that other code addresses by array and index (the feature menus); the table must hold
// each of them.
const std::map<const char*, std::vector<int>> AddressedItems = {
    {"mnuAdminMaster", {11, 13, 23, 26, 40, 42, 45, 47, 50, 51, 52, 53, 101, 103, 106, 110, 112, 115}},
    {"mnuAdminMasterItem", {10, 11, 19, 22, 37, 40, 49, 52}},
    {"mnuAdminShade", {10, 11}},
    {"mnuAdminSizes", {10, 11}},
    {"mnuAdminMasterItemError", {3}},
    {"mnuAdminConf", {15, 112, 115}},
    {"mnuAdminConfDocStd", {11, 16, 31, 36, 41, 46}},
    {"mnuAdminConfDocAdvanced", {1, 4, 6, 9, 21, 24, 26, 29, 31, 34, 36, 49, 71, 74, 76, 79, 81, 84, 86, 89, 91, 94,
                                 96, 210, 211}},
    {"mnuUtilMargeMaster", {11, 13, 15}},
    {"mnuAdminSub", {3}},
};

// The first loop has to finish before the later ones start: it counts how many rows open each
// submenu, and a submenu may be named by a row anywhere in the table.
TEST(AdministrationTableTest, ArraysHangTogetherAndHoldEveryAddressedItem)
{
    std::map<QString, int> openedFrom;
    std::set<std::pair<QString, int>> seen;
    for (const Row& row : Rows()) {
        // The insertion reports false for a pair already present, so two rows with the same array
        // and index fail here. Find could not tell them apart.
        EXPECT_TRUE(seen.insert({row.array, row.index}).second) << qPrintable(row.array) << " " << row.index;
        if (!row.submenu.isEmpty())
            ++openedFrom[row.submenu];
        if (std::holds_alternative<modMenuBar::OpenWindow>(row.action)) {
            const clsWindowOpener::Window window = Window(row.array, row.index);
            EXPECT_FALSE(window.name.isEmpty()) << qPrintable(row.array) << " " << row.index;
            EXPECT_FALSE(window.caption.isEmpty()) << qPrintable(row.array) << " " << row.index;
            // A caption told to the user may hold an ampersand as a word, as in "Qty & Detail",
            // but not as a shortcut mark, as in "&List".
            EXPECT_FALSE(window.caption.contains(QLatin1Char('&')) && !window.caption.contains(QStringLiteral(" & ")))
                << qPrintable(window.caption);
        }
        if (row.isSeparator()) {
            EXPECT_TRUE(std::holds_alternative<modMenuBar::Nothing>(row.action));
        }
    }
    // Every array but the menu's own is opened from exactly one item, and every submenu has
    // items (the financial years come when a company opens).
    for (const Row& row : Rows())
        if (row.array != TopArray) {
            // An array that no row opens gets a count of 0 from the map lookup and fails; one
            // opened from two places has 2 and fails as well.
            EXPECT_EQ(openedFrom[row.array], 1) << qPrintable(row.array);
        }
    for (const auto& [array, count] : openedFrom)
        if (array != QLatin1String("mnuChangeFinYear")) {
            EXPECT_FALSE(RowsOf(array).empty()) << qPrintable(array);
        }
    for (const auto& [array, indexes] : AddressedItems)
        for (int index : indexes)
            EXPECT_NE(Find(Name(array), index), nullptr) << array << " " << index;
    // A master kind's Add, Modify and List.
    for (const Row* kind : RowsOf(QStringLiteral("mnuAdminMaster")))
        if (!kind->submenu.isEmpty())
            for (int index : {1, 2, 3}) {
                // Kinds without a submenu are skipped; the others must have a named window behind
                // each of the indexes 1, 2 and 3.
                EXPECT_FALSE(Window(kind->submenu, index).name.isEmpty()) << qPrintable(kind->submenu) << index;
            }
    // An index that is not in the table gives null, not a neighbouring row. The window cases below
    // click this same pair and expect nothing to open.
    EXPECT_EQ(Find(Name("mnuAdminMaster"), 2), nullptr);
}

// A company open with its super user logged in, and the Administration menu on the menu bar.
class AdministrationMenuTest : public OpenCompanyTest
{
protected:
    // The logged-in user becomes an operator.
    void becomeOperator()
    {
        // Type "2" marks the operator. The modify password becomes the hash of "clerk", which
        // gives the tests a password that is valid for the operator and must still be refused
        // where the super user's is asked for.
        company->UserMaster().setUserType(QStringLiteral("2"));
        company->UserMaster().setModifyPassword(HashPassword(QStringLiteral("clerk")));
    }
    static ModalDriver::Step password(const QString& typed)
    {
        // The text is captured by copy, because the step runs later, when the argument of this
        // call may be gone.
        return [typed](QWidget* w) {
            EXPECT_EQ(w->objectName(), "frmUserPassword");
            EXPECT_EQ(w->findChild<QLabel*>("lblLabel_3")->text(), "Admin Password");
            type(w, "txtSmartText_0", typed);
            pressKey(w, Qt::Key_Return);
        };
    }
    // The freeze date dialog: types a date and confirms it, or leaves with Esc twice.
    static ModalDriver::Step freezeDate(const QString& typed)
    {
        // An empty text selects the way out by Esc, so one helper serves both confirming and
        // leaving.
        return [typed](QWidget* w) {
            EXPECT_EQ(w->objectName(), "frmDate");
            EXPECT_EQ(w->findChild<QLabel*>("lblLabel_3")->text(), "Data Freeze Before");
            if (typed.isEmpty()) {
                pressKey(w, Qt::Key_Escape);
                pressKey(w, Qt::Key_Escape);
                return;
            }
            type(w, "txtSmartText_0", typed);
            pressKey(w, Qt::Key_Return);
        };
    }
    // Reads the table and not the company object, so that a test can compare the two. With no date
    // stored the result is an invalid QDate. The query relies on the company having a financial
    // year with the code 2026.
    QDate storedFreezeDate() const
    {
        return db().scalar(QStringLiteral("Select DT1 From FinYear Where YearCode = 2026")).toDate();
    }
};

// Runs through a table of menu items and compares the window each one asks for, with its
// properties, to the expected pair. A null window means that the item must open nothing.
TEST_F(AdministrationMenuTest, ItemsOpenTheirWindowsWithTheirProperties)
{
    const struct
    {
        const char* array;
        int index;
        const char* window; // null: nothing opens
        QVariantMap properties;
    } cases[] = {
        {"mnuAdminMasterAccount", 1, "frmMasterAccountAdd", {}},
        {"mnuAdminMasterAccountGroup", 1, "frmMasterGroupAdd", {{"FormType", 1}}},
        {"mnuAdminMasterAccountGroup", 2, "frmMasterModify", {{"FormType", 1}}},
        {"mnuAdminMasterUnitConv", 2, "frmMasterList", {{"FormType", 16}}},
        {"mnuAdminMasterStdNarration", 3, "frmMasterStdNarrationList", {{"Flag", "NARRATION"}}},
        {"mnuAdminMasterAccount", 15, "frmMasterList", {{"FormType", 2}, {"Flag", "ADDRESS"}, {"ParentGrpCode", 27}}},
        {"mnuAdminMasterItem", 26, "frmMasterItemTaxUpdate", {{"FormType", "TAX"}}},
        {"mnuAdminMasterItem", 52, "frmMasterList", {{"FormType", 6}, {"Flag", "ITEM_CATEGORY"}}},
        {"mnuAdminMasterItemError", 6, "frmHouseDisplay", {{"FormType", "OPENING_STOCK_QTY_DETAIL"}}},
        {"mnuAdminMasterItemError", 12, nullptr, {}},
        {"mnuAdminMasterItem", 101, nullptr, {}},
        {"mnuAdminSaleType", 1, "frmMasterTransType", {{"FormType", 1}}},
        {"mnuAdminSizes", 1, "frmShoeProperty", {{"FormType", 51}}},
        {"mnuAdminSizes", 11, "frmMasterList", {{"Flag", "LIST"}, {"FormType", 51}}},
        {"mnuAdminMasterCustCategory", 1, "frmMasterCategory", {{"FormType", 108}}},
        {"mnuAdminConf", 55, "frmConfigPrintControl", {{"FormType", "PRINTING_CONTROL"}}},
        {"mnuAdminConf", 23, nullptr, {}},
        {"mnuAdminConfDocStd", 4, "frmConfigPrintVoucher", {{"FormType", 19}, {"ConfigCode", 1}}},
        {"mnuAdminConfDocStd", 51, "frmConfigPrintInvoice", {{"FormType", 5}, {"ConfigCode", 11}}},
        {"mnuAdminConfDocSale", 3, "frmMasterList", {{"FormType", 110}, {"ParentGrpCode", 9}}},
        {"mnuAdminConfDocCarrier", 2, "frmMasterModify", {{"FormType", 110}, {"NumFlag", 34}}},
        {"mnuAdminConfDocStTr", 1, "frmConfigDocMaster", {{"FormType", 5}}},
        {"mnuAdminConfBarCode", 1, "frmConfigBarCodeMaster", {}},
        {"mnuAdminConfBarCode", 3, "frmMasterList", {{"FormType", 61}}},
        {"mnuAdminConfStdBarCode", 9, "frmMasterItemBarCode", {{"Flag", "SAVE_ONLY"}}},
        {"mnuAdminUser", 15, "frmUserMaster", {{"FormType", 2}, {"SubForm", true}, {"Code", 0}}},
        {"mnuAdminUser", 1, nullptr, {}},
        {"mnuAdminUtil", 5, nullptr, {}},
        {"mnuAdminUtil", 65, "frmCompanyExport45", {{"FormType", 57}}},
        {"mnuAdminUtil", 81, "frmCompanyRestore", {{"FormType", 61}}},
        {"mnuUtilMargeMaster", 2, "frmUtilityMargeMaster", {{"FormType", 2}}},
        {"mnuUtilMargeMaster", 3, "frmUtilityMargeMaster", {{"FormType", 6}}},
        {"mnuUtilMargeMaster", 11, "frmUtilityMargeMaster", {{"FormType", 52}}},
        {"mnuUtilMargeMaster", 13, "frmUtilityMargeMaster", {{"FormType", 51}}},
        {"mnuUtilMargeMaster", 15, "frmUtilityMargeMaster", {{"FormType", 53}}},
        {"mnuAdminUtil", 90, nullptr, {}},
        {"mnuAdminMaster", 2, nullptr, {}},
    };
    // WindowsOpened is given the window names before the first click. Several cases share a
    // window, frmMasterList for one, so repeated names are dropped.
    QStringList names;
    for (const auto& c : cases)
        if (c.window)
            names << Name(c.window);
    names.removeDuplicates();
    // The settings on that offer every item (the multi item creation, the sizes), as their
    // saving does: the real windows refuse what the menus withdraw.
    company->ConfigInventory()->setInvoiceBarCode(true);
    // Comes after the bar code setting and before the loop, which picks its route by whether an
    // item is enabled.
    offerEveryFeature();
    WindowsOpened windows(names);
    MessageScript answers;
    for (const auto& c : cases) {
        // Names the case in a failure; otherwise all cases would report the same line.
        SCOPED_TRACE(std::string(c.array) + " " + std::to_string(c.index));
        // Emptied for each case, so that the size checked below counts the openings of this item
        // alone.
        windows.opened.clear();
        // Through the menu bar where the item can be chosen there.
        QAction* item = main->MenuItem(Name(c.array), c.index);
        // An item that is absent from the bar, disabled or the head of a submenu cannot be chosen
        // there, so it goes to Click directly. That way the table's answer is tested for these
        // items as well.
        if (item && item->isEnabled() && !item->menu())
            item->trigger();
        else
            Click(Name(c.array), c.index, main.get());
        if (!c.window) {
            EXPECT_TRUE(windows.opened.empty());
            continue;
        }
        // An ASSERT, because the next lines read the first element. The messages collected so far
        // are printed with a failure, so a refusal explains the missing window.
        ASSERT_EQ(windows.opened.size(), 1u) << shown(answers).join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(windows.opened[0].name, Name(c.window));
        EXPECT_TRUE(OpenedWith(windows.opened[0].properties, c.properties));
    }
    // A super user is asked nothing.
    EXPECT_TRUE(shown(answers).isEmpty());
}

// Compares the built menu with the table, and then the states that items have in a new company
// before any setting is changed.
TEST_F(AdministrationMenuTest, TheMenuBarHoldsTheTableWithItsStartingStates)
{
    QMenu* error = main->findChild<QMenu*>(QStringLiteral("mnuAdminMasterItemError"));
    ASSERT_NE(error, nullptr);
    // The sizes must match, so a row lost or doubled while the menu is built shows up.
    EXPECT_EQ(error->actions().size(), int(RowsOf(QStringLiteral("mnuAdminMasterItemError")).size()));
    // In a Qt action text a doubled ampersand is displayed as one; a single one would mark a
    // shortcut letter.
    EXPECT_EQ(main->MenuItem(QStringLiteral("mnuAdminMasterItemError"), 6)->text(), "Op.Stock Qty && Detail");
    EXPECT_FALSE(main->MenuItem(QStringLiteral("mnuAdminUser"), 1)->isEnabled());
    EXPECT_FALSE(main->MenuItem(QStringLiteral("mnuAdminConf"), 45)->isEnabled());
    EXPECT_TRUE(main->MenuItem(QStringLiteral("mnuAdminUtil"), 85)->isEnabled());
    EXPECT_TRUE(main->MenuItem(QStringLiteral("mnuAdminConf"), 65)->menu() != nullptr);
    // The new company follows no excise rules and keeps one material centre.
    EXPECT_FALSE(main->MenuItem(QStringLiteral("mnuAdminConf"), 15)->isVisible());
    EXPECT_FALSE(main->MenuItem(QStringLiteral("mnuAdminMaster"), 23)->isVisible());
    // The financial years are the Change Financial Year submenu's.
    EXPECT_EQ(main->mnuChangeFinYear(), main->MenuItem(TopArray, 5)->menu());
    // The line above proves that the accessor and the menu item lead to the same menu; this one
    // that opening the company has filled it.
    EXPECT_FALSE(main->mnuChangeFinYear()->actions().isEmpty());
}

// Goes through the answers to one utility: the operator's own password, the super user's password
// twice, and a user type that is neither.
TEST_F(AdministrationMenuTest, UtilitiesAskAnOperatorForTheSuperUsersPasswordEveryTime)
{
    WindowsOpened windows({QStringLiteral("frmCompanyRestore")});
    QAction* import = main->MenuItem(QStringLiteral("mnuAdminUtil"), 51);
    becomeOperator();
    {
        MessageScript answers;
        // The operator's own modify password does not do.
        ModalDriver driver({password("clerk")});
        import->trigger();
        // A wrong password is refused without a word: no window and no message.
        EXPECT_TRUE(windows.opened.empty());
        EXPECT_TRUE(shown(answers).isEmpty());
    }
    // Each turn has its own driver with one password step, as a password accepted once is not
    // remembered. Two turns give two openings.
    for (int time = 0; time < 2; ++time) {
        ModalDriver driver({password("own#1")});
        import->trigger();
    }
    EXPECT_EQ(windows.opened.size(), 2u);
    // Opening Merge Masters asks nothing.
    {
        MessageScript answers;
        // This item is only the head of a submenu, so reaching it needs no password; the items
        // inside ask for themselves, as the next test shows.
        Click(QStringLiteral("mnuAdminUtil"), 5, main.get());
        EXPECT_TRUE(shown(answers).isEmpty());
    }
    // An unknown user type is refused.
    company->UserMaster().setUserType(QStringLiteral("7"));
    // No dialog step is queued from here on: type "7" is turned away with a message before any
    // password is asked.
    MessageScript answers;
    import->trigger();
    EXPECT_EQ(shown(answers), QStringList{"Only the Super User can do this"});
    // Still the two openings of the loop, so the refused attempt added none.
    EXPECT_EQ(windows.opened.size(), 2u);
}

// The password belongs to the item inside the submenu. The wrong one opens nothing, and the right
// one has to be given again for a second opening.
TEST_F(AdministrationMenuTest, MergeMastersAskAnOperatorForTheSuperUsersPasswordEveryTime)
{
    WindowsOpened windows({QStringLiteral("frmUtilityMargeMaster")});
    QAction* accounts = main->MenuItem(QStringLiteral("mnuUtilMargeMaster"), 2);
    becomeOperator();
    {
        ModalDriver driver({password("clerk")});
        accounts->trigger();
    }
    EXPECT_TRUE(windows.opened.empty());
    // The turn number doubles as the expected total: one opening after the first turn, two after
    // the second.
    for (int time = 1; time <= 2; ++time) {
        ModalDriver driver({password("own#1")});
        accounts->trigger();
        EXPECT_EQ(windows.opened.size(), std::size_t(time));
    }
}

TEST_F(AdministrationMenuTest, OperatorOpensTheOperatorForTheSuperUserOnly)
{
    // The new user has 2 in CM1, the operator's type, and the code 5. The item must find this user
    // and pass Code 5 to the window; in the cases above, where no operator was added, it passes
    // Code 0.
    db().execute(QStringLiteral("Insert Into USER_MASTER (USER_CODE, USER_NAME, USER_PASSWORD, CM1) "
                                "Values (5, 'Clerk', '', 2)"));
    WindowsOpened windows({QStringLiteral("frmUserMaster")});
    QAction* operatorItem = main->MenuItem(QStringLiteral("mnuAdminUser"), 15);
    operatorItem->trigger();
    ASSERT_EQ(windows.opened.size(), 1u);
    EXPECT_EQ(windows.opened[0].properties.value("Code").toInt(), 5);

    // Hidden from an operator, and refused even when reached.
    becomeOperator();
    MessageScript answers;
    operatorItem->trigger();
    EXPECT_EQ(shown(answers), QStringList{"Only the Super User can do this"});
    // The one opening is the super user's from before the change of type.
    EXPECT_EQ(windows.opened.size(), 1u);
}

TEST_F(AdministrationMenuTest, DataFreezingStoresAConfirmedDateAndEscKeepsTheOldOne)
{
    QAction* freezing = main->MenuItem(QStringLiteral("mnuAdminUtil"), 1);
    {
        ModalDriver driver({freezeDate(QStringLiteral("15-06-2026"))});
        freezing->trigger();
    }
    // The date is checked in the table and in the open company, since storing it without updating
    // the company would leave the old date in force until the next opening.
    EXPECT_EQ(storedFreezeDate(), QDate(2026, 6, 15));
    EXPECT_EQ(company->DataFreezeDate(), QDate(2026, 6, 15));
    {
        // Looks at the date offered and then runs the ready-made step with an empty text, which
        // leaves by Esc.
        ModalDriver driver({[](QWidget* w) {
            // The dialog starts from the stored date.
            EXPECT_EQ(w->findChild<SmartTextBox*>("txtSmartText_0")->Text(), "15-06-2026");
            freezeDate(QString())(w);
        }});
        freezing->trigger();
    }
    // Both places must still hold 15 June, so leaving the dialog neither clears nor rewrites the
    // date.
    EXPECT_EQ(storedFreezeDate(), QDate(2026, 6, 15));
    EXPECT_EQ(company->DataFreezeDate(), QDate(2026, 6, 15));
}

TEST_F(AdministrationMenuTest, AnOperatorMovesTheDataFreezeDateOnlyWithTheSuperUsersPassword)
{
    becomeOperator();
    QAction* freezing = main->MenuItem(QStringLiteral("mnuAdminUtil"), 1);
    {
        // Only the password step is queued: an empty password ends the attempt, and the date
        // dialog does not follow.
        ModalDriver driver({password(QString())});
        freezing->trigger();
    }
    // An invalid date means that nothing was stored, the state in which the new company started.
    EXPECT_FALSE(storedFreezeDate().isValid());
    {
        // The order of the steps is part of the test: the password dialog comes first, and the
        // date dialog opens once it is accepted.
        ModalDriver driver({password(QStringLiteral("own#1")), freezeDate(QStringLiteral("30-09-2026"))});
        freezing->trigger();
    }
    EXPECT_EQ(storedFreezeDate(), QDate(2026, 9, 30));
}

// Saves the real settings window twice and looks at the menus after each save, so a change must
// take effect without reopening the company.
TEST_F(AdministrationMenuTest, InventoryFeaturesFromTheMenuHideTheOrdersWhenSwitchedOff)
{
    QAction* inventory = main->MenuItem(QStringLiteral("mnuAdminConf"), 10);
    // Opens the settings from the menu, types one letter for the orders and saves with F12. The
    // message is checked inside, so each call proves that its own save went through.
    const auto save = [inventory](const char* orders) {
        MessageScript answers;
        ModalDriver driver({[orders](QWidget* w) {
            auto* window = qobject_cast<frmConfigFeatureInventory*>(w);
            ASSERT_NE(window, nullptr);
            // Shown over no owner window.
            EXPECT_EQ(window->parentWidget(), nullptr);
            // Pending events are worked off before the letter is typed, so that anything the field
            // queued on getting the focus is done first.
            window->Text(5)->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
            QTest::keyClicks(window->Text(5), QString::fromLatin1(orders));
            QTest::keyClick(window->Text(5), Qt::Key_F12);
        }});
        inventory->trigger();
        EXPECT_EQ(shown(answers), QStringList{"Configuration Successfully Changed"});
    };
    // Switching on first makes the items visible, whatever state they started in; their absence
    // after the second save is then the work of "n".
    save("y");
    EXPECT_TRUE(main->MenuItem(QStringLiteral("mnuAdminConfDocStd"), 11)->isVisible());
    EXPECT_TRUE(main->MenuVisible(QStringLiteral("mnuTransSub"), 1));
    save("n");
    EXPECT_FALSE(main->MenuItem(QStringLiteral("mnuAdminConfDocStd"), 11)->isVisible());
    EXPECT_FALSE(main->MenuItem(QStringLiteral("mnuAdminConfDocAdvanced"), 1)->isVisible());
    EXPECT_FALSE(main->MenuVisible(QStringLiteral("mnuTransSub"), 1));
    EXPECT_FALSE(company->ConfigInventory()->OrderProcessing());
}

// Advance Invoice Features: F3 in the discount account opens the account master, which closed
// unsaved leaves the choice; Alt+C there creates an account that the field then holds and
// the save stores.
TEST_F(AdministrationMenuTest, AdvanceInvoiceF3OpensTheAccountWindowAndChoosesTheAccountSavedThere)
{
    // The steps only collect values here; they are compared after the settings window has closed.
    QVariant subForm;
    // The saved name is expected to be empty, so it starts with a text that would fail if the step
    // stopped early.
    QString afterClosing, afterSaving, savedNameAfter = QStringLiteral("unread");
    // The account's notice, then the settings' own.
    MessageScript answers({0, 0});
    {
        // The second and third steps run inside the F3 and Alt+C presses of the first, so the
        // combo is read just after each account window has closed.
        ModalDriver driver({[&](QWidget* w) {
                                auto* window = qobject_cast<frmConfigFeatureInvoice*>(w);
                                ASSERT_NE(window, nullptr);
                                WindowKeys::Type(window->Text(0), QStringLiteral("y"));
                                window->Combo(1)->setFocus();
                                QApplication::processEvents();
                                // Gives the field a known choice before F3, so that the value read
                                // afterwards shows whether closing unsaved has changed it.
                                modEntryFunction::Let(*window->Combo(1), frmConfigFeatureInvoice::NoneText());
                                QTest::keyClick(window->Combo(1), Qt::Key_F3);
                                afterClosing = window->Combo(1)->Text();
                                QTest::keyClick(window->Combo(1), Qt::Key_C, Qt::AltModifier);
                                afterSaving = window->Combo(1)->Text();
                                // The combo has already taken the new name, and the shared saved
                                // name must be empty again, so nothing is left over for a later
                                // field.
                                savedNameAfter = modGloble::SavedMasterName();
                                QTest::keyClick(window->Combo(1), Qt::Key_F12);
                            },
                            // Closed without saving.
                            [&subForm](QWidget* w) {
                                ASSERT_EQ(w->objectName(), QStringLiteral("frmMasterAccountAdd"));
                                // Read while the window exists. True is the value expected of an
                                // account window opened from another window's field.
                                subForm = w->property("SubForm");
                                qobject_cast<QDialog*>(w)->reject();
                            },
                            [](QWidget* w) {
                                ASSERT_EQ(w->objectName(), QStringLiteral("frmMasterAccountAdd"));
                                type(w, "txtSmartText_0", QStringLiteral("Discount Allowed A/c"));
                                chooseIn(w, frmMasterAccountAdd::Group, QStringLiteral("Expenses (Indirect/Admn.)"));
                                pressKey(w, Qt::Key_F12);
                            }});
        main->MenuItem(QStringLiteral("mnuAdminConf"), 32)->trigger();
    }
    EXPECT_EQ(subForm, QVariant(true));
    EXPECT_EQ(afterClosing, frmConfigFeatureInvoice::NoneText());
    EXPECT_EQ(afterSaving, QStringLiteral("Discount Allowed A/c"));
    EXPECT_TRUE(savedNameAfter.isEmpty());
    EXPECT_EQ(shown(answers), QStringList({"Master Successfully Created", "Configuration Successfully Changed"}));
    // The settings store the account's code, not its name, so the code is looked up first. The
    // ASSERT keeps a missing account, read as 0, from matching an unset L1 below.
    const qint64 account =
        db().scalar(QStringLiteral("Select Code From Master Where Name = 'Discount Allowed A/c' And MasterType = 2")).toLongLong();
    ASSERT_NE(account, 0);
    EXPECT_EQ(db().scalar(QStringLiteral("Select L1 From Config Where RecType = 8 And Type = 0")).toLongLong(), account);
}

// Column 1 of a list's data rows.
QStringList FirstLines(const VSFlexGrid& grid)
{
    QStringList lines;
    // Row 0 is the heading; a list without data gives an empty result.
    for (int row = 1; row < grid.Rows(); ++row)
        lines << grid.TextMatrix(row, 1);
    return lines;
}

// Works the list and its entry window in one run, and reads the grid after each key to see that
// the list refreshes itself.
TEST_F(AdministrationMenuTest, ModifyListsNarrationsWhereAltCAddsOneAndAltDDeletesIt)
{
    // Types 2 and 19 leave room for the sales type between them, so the added narration must land
    // in the middle and not at the end.
    db().execute(QStringLiteral("INSERT INTO StdNarr (Code, VchType, Narration1) VALUES (1, 2, 'Bought')"));
    db().execute(QStringLiteral("INSERT INTO StdNarr (Code, VchType, Narration1) VALUES (2, 19, 'Paid')"));
    // The first answer is for the creation notice, the second for the delete question.
    MessageScript answers({0, 0});
    QStringList afterAdding;
    QStringList afterDeleting;
    // No grid row in use has this number, so a step that stopped early cannot pass.
    int rowAfterAdding = -1;
    {
        ModalDriver driver({[&](QWidget* list) {
                                EXPECT_EQ(list->objectName(), "frmMasterStdNarrationList");
                                auto* grid = list->findChild<VSFlexGrid*>(QStringLiteral("vsfDisplay"));
                                ASSERT_NE(grid, nullptr);
                                grid->setFocus();
                                // "Paid" is current when the entry window opens. After the
                                // addition row 2 holds the new narration.
                                grid->setRow(2);
                                // The entry window runs as the next step, inside this key.
                                QTest::keyClick(grid, Qt::Key_C, Qt::AltModifier);
                                afterAdding = FirstLines(*grid);
                                rowAfterAdding = grid->Row();
                                // Acts on the current row, which is now the added narration, so
                                // the two seeded ones must remain.
                                QTest::keyClick(grid, Qt::Key_D, Qt::AltModifier);
                                afterDeleting = FirstLines(*grid);
                                // Closes the list; the menu action below returns only after that.
                                QTest::keyClick(grid, Qt::Key_Escape);
                            },
                            [](QWidget* entry) {
                                EXPECT_EQ(entry->objectName(), "frmMasterStdNarrationAdd");
                                type(entry, "txtSmartCombo_0", QStringLiteral("Sales"));
                                type(entry, "txtSmartText_1", QStringLiteral("Sold at the counter"));
                                pressKey(entry, Qt::Key_F12);
                            }});
        // Administration > Masters > Std. Narration > Modify.
        QAction* modify = main->MenuItem(QStringLiteral("mnuAdminMasterStdNarration"), 2);
        ASSERT_NE(modify, nullptr);
        modify->trigger();
    }
    // The new narration of the sales type stands between the purchase and the payment ones,
    // on the row that was current.
    EXPECT_EQ(afterAdding, QStringList({"Bought", "Sold at the counter", "Paid"}));
    EXPECT_EQ(rowAfterAdding, 2);
    EXPECT_EQ(afterDeleting, QStringList({"Bought", "Paid"}));
    EXPECT_EQ(shown(answers), QStringList({"Master Successfully Created", "Do You Want Delete Master ???"}));
    // Two seeded, one added, one deleted: the table must hold 2 again, not just the grid.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM StdNarr")).toInt(), 2);
}

} // namespace
