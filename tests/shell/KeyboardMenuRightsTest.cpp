#include "MainWindowFixture.h"
#include "support/WindowsOpened.h"

#include "clsVoucherOpener.h"
#include "modMenuBar.h"
#include "modMenuTable.h"
#include "modWindowRights.h"

#include <QAction>
#include <algorithm>
#include <map>
#include <optional>
#include <variant>

namespace {

using Twin = std::pair<QString, int>; // a menu bar item: its array and index

// The company open with every setting on, so that the menu bar offers everything the keyboard
// menus do; a test then withdraws menu bar items and chooses keyboard items by their keys.
class KeyboardMenuRightsTest : public OpenCompanyTest
{
protected:
    void SetUp() override
    {
        OpenCompanyTest::SetUp();
        offerEveryFeature();
    }

    // Shows `screen` (holding `tag`) from the Gateway by the hot keys of the items leading there.
    void goTo(int screen, const QString& tag)
    {
        std::vector<const modMenuTable::Item*> path;
        for (const modMenuTable::Item* opener = modMenuTable::Opener(screen, tag); opener;
             opener = modMenuTable::Opener(opener->screen, opener->tag))
            path.insert(path.begin(), opener);
        for (const modMenuTable::Item* step : path)
            choose(step->screen, step->number);
        ASSERT_EQ(main->CurrentNavigator(), screen);
        ASSERT_EQ(nav(screen)->property("Tag").toString(), tag);
    }
    // Chooses entry `number` of the screen on show by its hot key (and Enter when another entry
    // shares the key).
    void choose(int screen, int number)
    {
        ASSERT_EQ(main->CurrentNavigator(), screen);
        Navigator* menu = nav(screen);
        const auto& numbers = menu->EntryNumbers();
        const auto found = std::find(numbers.begin(), numbers.end(), qint16(number));
        ASSERT_NE(found, numbers.end()) << "screen " << screen << " offers no entry " << number;
        const int line = int(found - numbers.begin());
        const QChar hotKey = menu->HotKeys().at(line);
        ASSERT_NE(hotKey, QLatin1Char(' '));
        const Qt::Key k = Qt::Key(hotKey.unicode());
        if (menu->HotKeys().count(hotKey) == 1) {
            key(screen, k);
            return;
        }
        for (int i = 0; i < menu->HotKeys().count(hotKey) && menu->SelectedLine() != line; ++i)
            key(screen, k);
        ASSERT_EQ(menu->SelectedLine(), line);
        key(screen, Qt::Key_Return);
    }
    // Back to the Gateway with Esc.
    void backToGateway()
    {
        for (int i = 0; i < 5 && main->CurrentNavigator() != 1; ++i)
            key(main->CurrentNavigator(), Qt::Key_Escape);
        ASSERT_EQ(main->CurrentNavigator(), 1);
    }
    // Withdraws a menu bar item (hidden, or shown but disabled), or gives back what it was.
    void withdraw(const Twin& twin, bool withdrawn, bool byDisabling)
    {
        QAction* item = main->MenuItem(twin.first, twin.second);
        ASSERT_NE(item, nullptr) << twin.first.toStdString() << " " << twin.second;
        if (withdrawn) {
            m_before.emplace(twin, std::pair{item->isVisible(), item->isEnabled()});
            if (byDisabling)
                item->setEnabled(false);
            else
                main->setMenuVisible(twin.first, twin.second, false);
            return;
        }
        const auto before = m_before.find(twin);
        ASSERT_NE(before, m_before.end());
        main->setMenuVisible(twin.first, twin.second, before->second.first);
        item->setEnabled(before->second.second);
        m_before.erase(before);
    }
    std::map<Twin, std::pair<bool, bool>> m_before;
    // The windows an item opens, to be recorded.
    static QStringList windowsOf(const modMenuTable::Item& item)
    {
        if (const auto* open = std::get_if<modMenuTable::OpenWindow>(&item.action))
            return {open->window.name};
        if (std::holds_alternative<modMenuTable::GroupList>(item.action))
            return {QStringLiteral("frmUtilVchType"), QStringLiteral("frmMasterList")};
        if (const auto* command = std::get_if<modMenuTable::MenuCommand>(&item.action)) {
            const modMenuBar::Row* row = modMenuBar::Find(command->array, command->index);
            if (const auto* open = row ? std::get_if<modMenuBar::OpenWindow>(&row->action) : nullptr)
                return {open->window};
        }
        return {};
    }
};

// Every Add item of the Transaction menu's kinds entered in `window`.
std::vector<Twin> AddItemsOf(const char* window)
{
    return TransactionAddItems(window);
}

// A keyboard item, the menu bar items whose withdrawal takes it away, and what the user is told.
struct Withdrawn
{
    int screen;
    const char* tag;
    int number;
    std::vector<Twin> twins;
    QString refusal;
};

} // namespace

// Every keyboard item that opens a window or runs a menu bar item is refused, with the reason
// told and nothing opened, while the menu bar item it stands for is withdrawn (hidden, or
// disabled), and opens again once it is given back. The items that open a window of their own
// or a list by group state their menu bar items here; an item that runs a menu bar item stands
// for that item, or here for its heading.
TEST_F(KeyboardMenuRightsTest, EveryKeyboardItemIsRefusedWhileItsMenuBarItemIsWithdrawn)
{
    const QString window = modWindowRights::WindowRefusedText();
    const QString vouchers = modWindowRights::VoucherRefusedText(0, false);
    const std::vector<Withdrawn> stated = {
        {1, "", 11, AddItemsOf("frmTransVoucherAdd"), vouchers}, // Account Vouchers
        {1, "", 12, AddItemsOf("frmTransInvAdd"), vouchers},     // Inventory Invoice
        {1, "", 13, {{"mnuDisplaySub", 30}}, window},            // Find Stock: Stock Status
        {1, "", 21, {{"mnuDisplaySub", 0}}, window},             // Balance Sheet
        {1, "", 22, {{"mnuDisplaySub", 0}}, window},             // Profit & Loss: the Balance Sheet
        {9, "", 2, {{"mnuDisplayTrial", 1}}, window},            // Trial Balance: Closing Trial - Grouped
        {9, "", 23, {{"mnuDisplayAccBook", 11}}, window},        // Day Book
        {10, "", 11, {{"mnuDisplaySub", 8}}, window},            // Ledgers, under Account Books' heading
        {5, "", 2, {{"mnuAdminMaster", 1}}, window},             // Create ledger, under the Account heading
        {4, "", 13, {{"mnuAdminMasterAccountGroup", 3}}, window}, // the lists by group: the kind's List
        {4, "", 14, {{"mnuAdminMasterAccountGroup", 3}}, window},
        {5, "", 13, {{"mnuAdminMasterAccount", 3}}, window},
        {5, "", 14, {{"mnuAdminMasterAccount", 3}}, window},
        {6, "", 13, {{"mnuAdminMasterItemGroup", 3}}, window},
        {6, "", 14, {{"mnuAdminMasterItemGroup", 3}}, window},
        {7, "", 13, {{"mnuAdminMasterItem", 3}}, window},
        {7, "", 14, {{"mnuAdminMasterItem", 3}}, window},
    };
    ASSERT_GT(stated[0].twins.size(), 5u);
    ASSERT_GT(stated[1].twins.size(), 5u);

    int tried = 0;
    bool byDisabling = false;
    for (const modMenuTable::Item& item : modMenuTable::Items()) {
        // Screens and the way back are every user's; the Company menu's commands follow the
        // company being open (the company's own tests).
        if (modMenuTable::MenuItems(item).empty() || item.screen == 0 ||
            std::holds_alternative<modMenuTable::CloseCompany>(item.action))
            continue;
        SCOPED_TRACE(QStringLiteral("screen %1 %2 item %3").arg(item.screen).arg(item.tag).arg(item.number).toStdString());
        const auto own = std::find_if(stated.begin(), stated.end(), [&item](const Withdrawn& w) {
            return w.screen == item.screen && QLatin1String(w.tag) == item.tag && w.number == item.number;
        });
        Withdrawn withdrawn;
        if (own != stated.end()) {
            withdrawn = *own;
        } else if (const auto* command = std::get_if<modMenuTable::MenuCommand>(&item.action)) {
            withdrawn = {item.screen, "", item.number, {{command->array, command->index}}, window};
        } else {
            ADD_FAILURE() << "no menu bar item is stated for this keyboard item";
            continue;
        }
        ++tried;
        byDisabling = !byDisabling;
        WindowsOpened windows(windowsOf(item));
        ASSERT_FALSE(windowsOf(item).isEmpty());

        for (const Twin& twin : withdrawn.twins)
            withdraw(twin, true, byDisabling);
        goTo(item.screen, item.tag);
        {
            MessageScript told;
            choose(item.screen, item.number);
            EXPECT_EQ(shown(told), QStringList{withdrawn.refusal});
        }
        EXPECT_TRUE(windows.opened.empty());
        EXPECT_EQ(main->CurrentNavigator(), item.screen);

        for (const Twin& twin : withdrawn.twins)
            withdraw(twin, false, byDisabling);
        {
            MessageScript told;
            choose(item.screen, item.number);
            EXPECT_TRUE(shown(told).isEmpty()) << shown(told).join('|').toStdString();
        }
        ASSERT_FALSE(windows.opened.empty());
        EXPECT_EQ(windows.opened[0].name, windowsOf(item).front());
        backToGateway();
    }
    EXPECT_EQ(tried, 93);
}

// Account Vouchers and Inventory Invoice stay while the user may enter one kind of their
// window: Payment, or Sales, given is enough.
TEST_F(KeyboardMenuRightsTest, VoucherEntryStaysWhileOneOfItsKindsIsGiven)
{
    const struct
    {
        int number;
        const char* window;
        const char* given;
    } entries[] = {{11, "frmTransVoucherAdd", "mnuTransPayment"}, {12, "frmTransInvAdd", "mnuTransSales"}};
    for (const auto& entry : entries) {
        SCOPED_TRACE(entry.window);
        const std::vector<Twin> kinds = AddItemsOf(entry.window);
        const Twin given{QString::fromLatin1(entry.given), 1};
        ASSERT_NE(std::find(kinds.begin(), kinds.end(), given), kinds.end());
        for (const Twin& kind : kinds)
            if (kind != given)
                withdraw(kind, true, false);
        WindowsOpened windows({QString::fromLatin1(entry.window)});
        {
            MessageScript told;
            choose(1, entry.number);
            EXPECT_TRUE(shown(told).isEmpty()) << shown(told).join('|').toStdString();
        }
        EXPECT_EQ(windows.opened.size(), 1u);
        // That kind withdrawn too: refused.
        withdraw(given, true, false);
        {
            MessageScript told;
            choose(1, entry.number);
            EXPECT_EQ(shown(told), QStringList{QStringLiteral("You are not allowed to enter these vouchers.")});
        }
        EXPECT_EQ(windows.opened.size(), 1u);
        for (const Twin& kind : kinds)
            withdraw(kind, false, false);
    }
}

// Account Vouchers and Inventory Invoice start a new company on a payment and a sale. With
// that kind's Add withheld but another kind's given, the window opens on the kind given
// instead of being refused; with the first kind given again it opens on that one.
TEST_F(KeyboardMenuRightsTest, VoucherEntryOpensOnAGivenKindWhenTheLastKindIsWithheld)
{
    const struct
    {
        int number;
        const char* window;
        int lastKind;
        Twin last;
        int otherKind;
        Twin other;
    } entries[] = {{11, "frmTransVoucherAdd", 19, {"mnuTransPayment", 1}, 14, {"mnuTransReceipt", 1}},
                   {12, "frmTransInvAdd", 9, {"mnuTransSales", 1}, 2, {"mnuTransPurch", 1}}};
    for (const auto& entry : entries) {
        SCOPED_TRACE(entry.window);
        const std::vector<Twin> kinds = AddItemsOf(entry.window);
        ASSERT_NE(std::find(kinds.begin(), kinds.end(), entry.other), kinds.end());
        // The kind the window opened on, and what the user was told besides the quit question.
        const auto open = [&](int& kind) {
            MessageScript told({0});
            ModalDriver driver({[&kind](QWidget* w) {
                const auto* voucher = dynamic_cast<const clsVoucherOpener*>(w);
                ASSERT_NE(voucher, nullptr);
                kind = voucher->FormType();
                w->close();
            }});
            choose(1, entry.number);
            QStringList texts = shown(told);
            texts.removeAll(QStringLiteral("Do You Want Quit Now ???"));
            return texts;
        };
        for (const Twin& kind : kinds)
            if (kind != entry.other)
                withdraw(kind, true, false);
        int kind = 0;
        EXPECT_EQ(open(kind), QStringList());
        EXPECT_EQ(kind, entry.otherKind);
        withdraw(entry.last, false, false);
        kind = 0;
        EXPECT_EQ(open(kind), QStringList());
        EXPECT_EQ(kind, entry.lastKind);
        EXPECT_EQ(main->CurrentNavigator(), 1);
        for (const Twin& kind : kinds)
            if (kind != entry.other && kind != entry.last)
                withdraw(kind, false, false);
    }
}

// A setting that takes a master away from the menu bar takes it away from the keyboard menus
// too: without several material centres, the Material Center screen creates, lists and alters
// nothing; switched on, it does.
TEST_F(KeyboardMenuRightsTest, TheFeatureSettingsWithdrawTheKeyboardItemsOfWhatTheyWithdraw)
{
    company->ConfigInventory()->setMaintainMultiGodown(false);
    modGloble::BuildFeatureMenus(modGloble::InventoryFeatures);
    WindowsOpened windows({QStringLiteral("frmMasterMaterialCenterAdd"), QStringLiteral("frmMasterList"),
                              QStringLiteral("frmMasterModify")});
    goTo(8, QStringLiteral("MCenter"));
    {
        MessageScript told;
        for (int number : {2, 4, 6})
            choose(8, number);
        EXPECT_EQ(shown(told), QStringList(3, modWindowRights::WindowRefusedText()));
    }
    EXPECT_TRUE(windows.opened.empty());
    company->ConfigInventory()->setMaintainMultiGodown(true);
    modGloble::BuildFeatureMenus(modGloble::InventoryFeatures);
    for (int number : {2, 4, 6})
        choose(8, number);
    ASSERT_EQ(windows.opened.size(), 3u);
    EXPECT_EQ(windows.opened[0].name, QStringLiteral("frmMasterMaterialCenterAdd"));
    EXPECT_EQ(windows.opened[1].name, QStringLiteral("frmMasterList"));
    EXPECT_EQ(windows.opened[2].name, QStringLiteral("frmMasterModify"));
    backToGateway();
}

// The main window's function keys open the settings windows only for a user whom the
// Configuration menu lets open them.
TEST_F(KeyboardMenuRightsTest, FunctionKeysOpenTheirSettingsWindowsOnlyWhereTheMenuDoes)
{
    const struct
    {
        Qt::Key key;
        Twin twin;
        const char* window;
    } keys[] = {
        {Qt::Key_F8, {"mnuAdminConf", 30}, "frmConfigFeatureVoucherEntry"},
        {Qt::Key_F9, {"mnuAdminConf", 1}, "frmConfigFeature"},
        {Qt::Key_F11, {"mnuAdminConf", 5}, "frmConfigFeatureAccount"},
        {Qt::Key_F12, {"mnuAdminConf", 10}, "frmConfigFeatureInventory"},
    };
    for (const auto& k : keys) {
        SCOPED_TRACE(k.window);
        WindowsOpened windows({QString::fromLatin1(k.window)});
        withdraw(k.twin, true, false);
        {
            MessageScript told;
            QTest::keyClick(main.get(), k.key);
            EXPECT_EQ(shown(told), QStringList{modWindowRights::WindowRefusedText()});
        }
        EXPECT_TRUE(windows.opened.empty());
        withdraw(k.twin, false, false);
        QTest::keyClick(main.get(), k.key);
        EXPECT_EQ(windows.opened.size(), 1u);
    }
}
