// The roads to windows no menu bar item opens as they are asked: each asks what guards what the
// window shows, and a road nothing guards is refused.
#include "MainWindowFixture.h"

#include "clsWindowOpener.h"
#include "modRoadGuards.h"
#include "modWindowRights.h"

namespace {

using GuardedRoad = IMainWindow::Road;

// A road as its guard row names it, the FormType given when the row asks one.
IMainWindow::Road RoadOf(const modRoadGuards::Guard& guard)
{
    GuardedRoad road{guard.window, guard.given};
    if (!road.properties.contains(QStringLiteral("FormType")) && (guard.vouchers || guard.sameFormType))
        road.properties.insert(QStringLiteral("FormType"), guard.window == QLatin1String("frmDisplayAnalysis")
                                                               ? QVariant(QStringLiteral("SALES_ITEM_WISE"))
                                                               : QVariant(34));
    if (guard.window == QLatin1String("frmMasterList"))
        road.properties.insert(QStringLiteral("FormType"), 2);
    return road;
}

bool NamedByMenuBar(const GuardedRoad& road)
{
    for (const modMenuBar::Row& row : modMenuBar::Rows()) {
        const auto* open = std::get_if<modMenuBar::OpenWindow>(&row.action);
        if (!open || open->window != road.window)
            continue;
        QVariantMap given;
        for (const auto& [name, value] : open->properties)
            given.insert(name, value);
        if (modRoadGuards::Gives({road.window, given}, road.properties))
            return true;
    }
    return false;
}

// Every row of the guard table is a road some window asks: its window is one the opener opens,
// no menu bar item opens it so (a row for a named road would never be asked), and its guard's
// roads are the menu bar's (or guarded in turn); the road is let through exactly when its
// guard is.
TEST_F(OpenCompanyTest, EveryGuardedRoadIsAWindowNoMenuItemOpensGuardedByMenuItems)
{
    ASSERT_FALSE(modRoadGuards::Guards().empty());
    for (const modRoadGuards::Guard& guard : modRoadGuards::Guards()) {
        const GuardedRoad road = RoadOf(guard);
        SCOPED_TRACE(road.window.toStdString());
        EXPECT_TRUE(clsWindowOpener::IsRegistered(guard.window));
        EXPECT_FALSE(NamedByMenuBar(road));
        std::vector<GuardedRoad> guards;
        for (GuardedRoad by : guard.roads) {
            if (guard.sameFormType)
                by.properties.insert(QStringLiteral("FormType"), road.properties.value(QStringLiteral("FormType")));
            guards.push_back(by);
        }
        // The guard's roads are alternatives: one of them is a menu bar item's (or guarded).
        EXPECT_TRUE(guard.everyone || guard.vouchers ||
                    std::any_of(guards.begin(), guards.end(),
                                [](const GuardedRoad& by) { return NamedByMenuBar(by) || modRoadGuards::Find(by); }));
        // Let through exactly when what guards it is.
        const bool granted = guard.everyone ? true
                             : guard.vouchers ? IMainWindow::MayVoucher(road.properties.value(QStringLiteral("FormType")).toInt(), *guard.vouchers)
                                              : IMainWindow::MayReach(guards);
        EXPECT_EQ(IMainWindow::MayReach({road}), granted);
    }
}

// Amount Receivable's Enter on a party opens the party's monthly summary: it asks Account
// Summary > Monthly Summary, not the group's twin; a road no item and no guard names is
// refused, with the window refusal.
TEST_F(OpenCompanyTest, AnUnnamedRoadAsksTheItemThatGuardsWhatItShows)
{
    // The guard of a guarded road: withdrawn, the road is refused.
    withdraw("mnuDisplayAccSumary", 31);
    EXPECT_FALSE(IMainWindow::MayOpen(QStringLiteral("frmDisplayAccountSummary"), 3));
    EXPECT_TRUE(IMainWindow::MayReach(
        {{QStringLiteral("frmDisplayAccountSummary"), {{QStringLiteral("FormType"), 3}, {QStringLiteral("Flag"), QStringLiteral("GROUP")}}}}));
    main->setMenuVisible(QStringLiteral("mnuDisplayAccSumary"), 31, true);
    EXPECT_TRUE(IMainWindow::MayOpen(QStringLiteral("frmDisplayAccountSummary"), 3));
    // The house-keeping list of the vouchers renumbered is the renumbering's.
    withdraw("mnuHouseKeepingSub", 33);
    EXPECT_FALSE(IMainWindow::MayReach({{QStringLiteral("frmHouseDisplay"), {{QStringLiteral("FormType"), QStringLiteral("VOUCHER_REORDER")}}}}));
    main->setMenuVisible(QStringLiteral("mnuHouseKeepingSub"), 33, true);
    // Nothing grants a road nothing names.
    MessageScript messages({0});
    EXPECT_FALSE(modWindowRights::MayOpen(QStringLiteral("frmNoMenuOpensThis")));
    EXPECT_EQ(shown(messages), QStringList{modWindowRights::WindowRefusedText()});
}

} // namespace
