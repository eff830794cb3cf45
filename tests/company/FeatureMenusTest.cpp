/*
 * Calls modGloble::BuildFeatureMenus with a group number and checks which menu items it shows,
 * which captions it sets and which navigator texts it writes. The fixture's menus object records
 * these by menu name and index, or by navigator number. Features and labels are mostly set on the
 * company objects in memory, and a new build is needed before a change shows in the menus.
 */
#include "config/ConfigFixture.h"

#include "modFeatureMenus.h"

TEST_F(ConfigTest, OtherGroupsChangeNothing)
{
    company.LoadAll();
    // calls must stay at 0, so for these groups even setting an item to the state it already has
    // would fail.
    for (int group : {0, 4, 5, 7})
        modGloble::BuildFeatureMenus(group);
    EXPECT_EQ(menus.calls, 0);
}

TEST_F(ConfigTest, GeneralFeaturesShowExciseAndTdsItems)
{
    company.general()->setEnableExcise(true);
    company.general()->setEnableTDS(false);
    modGloble::BuildFeatureMenus(1);
    EXPECT_TRUE(menus.shown("mnuAdminConf", 15));
    EXPECT_TRUE(menus.shown("mnuDisplaySub", 51));
    EXPECT_FALSE(menus.shown("mnuDisplaySub", 53));
}

// Items 16, 17 and 20 are shown with the voucher feature on, though returns are off; item 18 needs
// returns as well.
TEST_F(ConfigTest, SalesVouchersWithoutReturnsShowTheVouchersButNotTheReturnVouchers)
{
    company.account()->setMaintainSalesPurchVoucher(true);
    company.inventory()->setEnableReturnGoods(false);
    modGloble::BuildFeatureMenus(2);
    EXPECT_TRUE(menus.shown("mnuTransSub", 16));
    EXPECT_TRUE(menus.shown("mnuTransSub", 17));
    EXPECT_FALSE(menus.shown("mnuTransSub", 18));
    EXPECT_FALSE(menus.shown("mnuAdminConfDocAdvanced", 96));
    EXPECT_TRUE(menus.shown("mnuTransSub", 20));
    company.account()->setMaintainSalesPurchVoucher(false);
    modGloble::BuildFeatureMenus(2);
    EXPECT_FALSE(menus.shown("mnuTransSub", 20));
    company.inventory()->setEnableReturnGoods(true);
    company.account()->setMaintainSalesPurchVoucher(true);
    // Built through group 3 this time: item 18 depends on an inventory setting too, so that group
    // must refresh it as well.
    modGloble::BuildFeatureMenus(3);
    EXPECT_TRUE(menus.shown("mnuTransSub", 18));
}

TEST_F(ConfigTest, SalesPaymentDueFollowsTheInvoiceFeatureRow)
{
    modGloble::BuildFeatureMenus(2);
    EXPECT_FALSE(menus.shown("mnuDisplayOutstanding", 45));
    // The switch is changed in the Config table and nothing is reloaded, so the build must read
    // the row itself; -1 stands for on.
    exec("Update Config Set B6 = -1 Where RecType = 8 And Type = 0");
    modGloble::BuildFeatureMenus(2);
    EXPECT_TRUE(menus.shown("mnuDisplayOutstanding", 41));
    EXPECT_TRUE(menus.shown("mnuDisplayOutstanding", 45));
    // A missing row counts as the feature being off and hides the item again.
    exec("Delete From Config Where RecType = 8");
    modGloble::BuildFeatureMenus(2);
    EXPECT_FALSE(menus.shown("mnuDisplayOutstanding", 45));
}

TEST_F(ConfigTest, InventoryMenuKeepsItsEntryNumbersWithoutSpecialFeatures)
{
    company.inventory()->setMaintainItemSplFeature(false);
    modGloble::BuildFeatureMenus(3);
    // Entries are parted by bars. Without special features the place of entry 5 stays empty and
    // Units of Measure keeps number 6, instead of the later entries moving up.
    EXPECT_EQ(menus.navigators.value(3), "||3-Stock (G)roups|4-Stock (I)tems|||6-(U)nits of Measure|7-Unit "
                                         "Con(V)ersion||8-(M)at. Center|9-Mat. (C)enter Group||50-(Q)uit");
    EXPECT_FALSE(menus.shown("mnuAdminMaster", 115));
    company.inventory()->setMaintainItemSplFeature(true);
    modGloble::BuildFeatureMenus(3);
    EXPECT_TRUE(menus.navigators.value(3).contains("|5-(S)pecial Features|"));
    EXPECT_TRUE(menus.shown("mnuAdminMaster", 115));
}

TEST_F(ConfigTest, LabelsNameTheMenusAndTheirSwitchesShowTheEntries)
{
    company.invLabel()->setLabel1("Department");
    company.invLabel()->setLabel5("Sole");
    company.invLabel()->setLabel6("Shade");
    company.invLabel()->setLabel7("Size");
    company.invLabel()->setApply6(true);
    company.invLabel()->setApply7(true);
    company.invLabel()->setApply11(false);
    modGloble::BuildFeatureMenus(6);
    EXPECT_EQ(menus.caption("mnuAdminMaster", 115), "Department");
    EXPECT_EQ(menus.caption("mnuAdminMasterItemError", 3), "No Sole");
    EXPECT_EQ(menus.caption("mnuDisplayStkStatus", 23), "Closing Stock - Shade Size (Hor)");
    EXPECT_EQ(menus.caption("mnuDisplayProdAna", 38), "Shade Wise");
    // The letter in brackets is the first one of the typed label, so Shade and Size both get S and
    // only their numbers differ.
    EXPECT_EQ(menus.navigators.value(23), "|||2-(S)hade|4-(S)ize||50-(Q)uit");
    EXPECT_TRUE(menus.navigators.value(24).startsWith("||2-(D)epartment||"));
    EXPECT_TRUE(menus.shown("mnuAdminMaster", 50));
    EXPECT_FALSE(menus.shown("mnuAdminMaster", 52));
    EXPECT_TRUE(menus.navigators.value(1).contains("2-(I)nventory Info.|3-It(E)m Info.||"));

    company.invLabel()->setApply6(false);
    company.invLabel()->setApply7(false);
    modGloble::BuildFeatureMenus(6);
    // Both label entries are gone but their bars remain, so Quit keeps its place and its number
    // 50.
    EXPECT_EQ(menus.navigators.value(23), "||||50-(Q)uit");
    EXPECT_FALSE(menus.shown("mnuAdminMaster", 50));
    EXPECT_TRUE(menus.navigators.value(1).contains("2-(I)nventory Info.||=Transactions/Vouchers"));
}

TEST_F(ConfigTest, TypedLabelsNeverBreakAMenuText)
{
    company.invLabel()->setLabel1("R&D|Lab");
    company.invLabel()->setLabel2("");
    modGloble::BuildFeatureMenus(6);
    // A single & in a menu caption marks the shortcut letter, so it is doubled to appear as typed;
    // the bar has no meaning here.
    EXPECT_EQ(menus.caption("mnuAdminMaster", 115), "R&&D|Lab");
    const QString text = menus.navigators.value(24);
    // In a navigator text the bar parts the entries, so a typed one becomes the broken bar U+00A6
    // while & stays single. An empty label gives empty brackets.
    EXPECT_TRUE(text.startsWith(QString("||2-(R)&D") + QChar(0x00A6) + "Lab||4-()||")) << qPrintable(text);
}
