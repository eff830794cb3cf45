/*
 * Checks that the keyboard menu's tables agree with themselves and with the menu bar. Screens()
 * gives each screen's text and Items() gives what a number on a screen does, so the tests
 * cross-check the two: numbers against the printed entries, opened screens against declared ones,
 * and Parent() against a fixed list of ways back. Find() looks an item up by screen, key and
 * number, and MenuItems() turns it into menu bar commands that modMenuBar must know. The tests
 * read these tables and open no window, so they can run in any order.
 */
#include "Navigator.h"
#include "clsWindowOpener.h"
#include "modMenuBar.h"
#include "modMenuTable.h"

#include <gtest/gtest.h>
#include <set>

namespace {

using namespace modMenuTable;

// Searches by the declared index rather than by position, so the order of Screens() does not
// matter. Null means that no screen has this index, which the callers test for.
const Screen* screenOf(int index)
{
    for (const Screen& screen : Screens())
        if (screen.index == index)
            return &screen;
    return nullptr;
}

// Collects the numbers a user can see on a screen by reading them out of its text. Being a set, it
// answers whether a number is printed but not whether it is printed twice.
std::set<int> entryNumbers(const Screen& screen)
{
    std::set<int> numbers;
    // The text holds its lines separated by '|'. Empty pieces and lines containing '=' carry no
    // entry and are left out before the number is read.
    for (const QString& line : QString::fromLatin1(screen.text).split(QLatin1Char('|')))
        if (!line.isEmpty() && !line.contains(QLatin1Char('=')))
            numbers.insert(Navigator::EntryNumberOf(line));
    return numbers;
}

TEST(MenuTableTest, EveryItemIsAnEntryOfItsScreenAndLeadsToADeclaredScreen)
{
    for (const Item& item : Items()) {
        const Screen* screen = screenOf(item.screen);
        // A fatal check, because the next line dereferences the screen.
        ASSERT_NE(screen, nullptr) << item.screen;
        EXPECT_TRUE(entryNumbers(*screen).count(item.number)) << item.screen << "/" << item.number;
        // The action is a variant, so get_if gives null for the other kinds and each block runs
        // for its own kind alone.
        if (const auto* open = std::get_if<OpenScreen>(&item.action)) {
            EXPECT_NE(screenOf(open->screen), nullptr) << item.screen << "/" << item.number;
        }
        if (const auto* open = std::get_if<OpenWindow>(&item.action)) {
            EXPECT_FALSE(open->window.name.isEmpty()) << item.screen << "/" << item.number;
            EXPECT_FALSE(open->window.caption.isEmpty()) << item.screen << "/" << item.number;
        }
    }
    // Every screen ends with Quit.
    for (const Screen& screen : Screens())
        EXPECT_TRUE(entryNumbers(screen).count(QuitItem)) << screen.index;
}

TEST(MenuTableTest, EscGoesBackToTheScreenThatOpenedIt)
{
    // Screens 8 and 18 are shared by several openers, so the tag decides the way back: 8 with
    // "Units" returns to 3, but 8 with "Shade" returns to 23. Without a tag, or with an unknown
    // one, they have no parent.
    const struct
    {
        int screen;
        const char* tag;
        // -1 stands for no screen to go back to.
        int parent;
    } cases[] = {
        {0, "", -1},
        {1, "", -1},
        {2, "", 1},
        {3, "", 1},
        {9, "", 1},
        {16, "", 1},
        {23, "", 1},
        {4, "", 2},
        {5, "", 2},
        {6, "", 3},
        {7, "", 3},
        {24, "", 3},
        {10, "", 9},
        {11, "", 9},
        {12, "", 9},
        {13, "", 9},
        {14, "", 9},
        {15, "", 9},
        {21, "", 11},
        {17, "", 16},
        {19, "", 16},
        {20, "", 16},
        {8, "Units", 3},
        {8, "UnitConv", 3},
        {8, "MCenter", 3},
        {8, "MCenterGrp", 3},
        {8, "Shade", 23},
        {8, "Sole", 23},
        {8, "Size", 23},
        {8, "BillSundry", 2},
        {8, "SaleType", 2},
        {8, "PurcType", 2},
        {8, "DEPT", 24},
        {8, "BRAND", 24},
        {8, "PROD_TYPE", 24},
        {8, "PROD_STYLE", 24},
        {18, "AccountBooks", 17},
        {18, "Outstanding", 19},
        {8, "", -1},
        {18, "", -1},
        {8, "Bogus", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Parent(c.screen, QString::fromLatin1(c.tag)), c.parent) << c.screen << " " << c.tag;
}

TEST(MenuTableTest, EachScreenIsOpenedFromOnePlaceAndQuitGoesBackEverywhereButTheFirstTwo)
{
    // The key is the pair of screen and tag, so screen 8 may be opened many times as long as each
    // tag differs. A repeated pair would leave Parent() with two possible answers.
    std::set<std::pair<int, QString>> opened;
    for (const Item& item : Items()) {
        if (const auto* open = std::get_if<OpenScreen>(&item.action)) {
            EXPECT_TRUE(opened.insert({open->screen, open->tag}).second) << open->screen << " opened twice";
        }
    }
    for (const Screen& screen : Screens()) {
        // Quit is looked up with an empty key on each screen, so it has to be found even on screen
        // 8, whose other items need one.
        const Item* quit = modMenuTable::Find(screen.index, QString(), QuitItem);
        ASSERT_NE(quit, nullptr) << screen.index;
        EXPECT_EQ(std::holds_alternative<GoBack>(quit->action), screen.index > 1) << screen.index;
    }
    EXPECT_TRUE(std::holds_alternative<CloseCompany>(modMenuTable::Find(1, QString(), QuitItem)->action));
    // Items a screen does not declare do nothing; on screen 8 that depends on its key.
    EXPECT_EQ(modMenuTable::Find(1, QString(), 24), nullptr);
    // The same number 2 on screen 8 is tried without a key and then with "Size"; only the second
    // gives an item.
    EXPECT_EQ(modMenuTable::Find(8, QString(), 2), nullptr);
    ASSERT_NE(modMenuTable::Find(8, QStringLiteral("Size"), 2), nullptr);
    // Create of sizes is the Administration menu's Sizes > Add.
    const MenuCommand sizes = std::get<MenuCommand>(modMenuTable::Find(8, QStringLiteral("Size"), 2)->action);
    EXPECT_EQ(sizes.array, QStringLiteral("mnuAdminSizes"));
    EXPECT_EQ(sizes.index, 1);
}

TEST(MenuTableTest, FunctionKeysNameTheirWindowsOnce)
{
    const struct
    {
        Qt::Key key;
        const char* name;
    } keys[] = {{Qt::Key_F3, "frmUtilGrid"},
                {Qt::Key_F8, "frmConfigFeatureVoucherEntry"},
                {Qt::Key_F9, "frmConfigFeature"},
                {Qt::Key_F11, "frmConfigFeatureAccount"},
                {Qt::Key_F12, "frmConfigFeatureInventory"}};
    for (const auto& k : keys) {
        const clsWindowOpener::Window* window = clsWindowOpener::ForKey(k.key);
        ASSERT_NE(window, nullptr) << k.name;
        EXPECT_EQ(window->name, QString::fromLatin1(k.name));
    }
    // Null is the answer for a key that opens no window.
    for (Qt::Key none : {Qt::Key_F1, Qt::Key_F2, Qt::Key_F10, Qt::Key_Return})
        EXPECT_EQ(clsWindowOpener::ForKey(none), nullptr) << none;
}

} // namespace

namespace {

// An item the menu bar declares that can be reached (an item that acts or a heading).
bool OfferedByTheMenuBar(const MenuCommand& twin)
{
    // No row and a separator both count as not offered, since neither can be chosen.
    const modMenuBar::Row* row = modMenuBar::Find(twin.array, twin.index);
    return row && !row->isSeparator();
}

} // namespace

// Whatever a keyboard item opens, it stands for menu bar items that exist, so that the user
// reaches it exactly when he reaches one of them; only the items that move between screens or
// go back stand for none.
TEST(MenuTableTest, EveryItemThatOpensSomethingStandsForItemsOfTheMenuBar)
{
    for (const Item& item : Items()) {
        const std::vector<MenuCommand> twins = MenuItems(item);
        // Moving between screens has no counterpart in the menu bar. The comparison below works
        // both ways: a moving item with a twin fails, and so does any other item without one.
        const bool moves = std::holds_alternative<OpenScreen>(item.action) || std::holds_alternative<GoBack>(item.action);
        EXPECT_EQ(twins.empty(), moves) << item.screen << "/" << item.number;
        for (const MenuCommand& twin : twins) {
            if (twin.array == QLatin1String("mnuCompanySub"))
                continue; // the main window's own Company menu
            EXPECT_TRUE(OfferedByTheMenuBar(twin)) << item.screen << "/" << item.number << " " << twin.array.toStdString()
                                                   << " " << twin.index;
        }
    }
    // The voucher entries stand for the Add item of every kind their window enters.
    const Item* vouchers = Find(1, QString(), 11);
    ASSERT_NE(vouchers, nullptr);
    std::set<QString> kinds;
    for (const MenuCommand& twin : MenuItems(*vouchers))
        if (twin.index == 1)
            kinds.insert(twin.array);
    EXPECT_EQ(kinds, (std::set<QString>{"mnuTransSaleVch", "mnuTransPurchVch", "mnuTransSaleRetVch", "mnuTransPurchRetVch",
                                        "mnuTransPayment", "mnuTransReceipt", "mnuTransJournal", "mnuTransContra",
                                        "mnuTransDbNote", "mnuTransCbNote"}));
}
