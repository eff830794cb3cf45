#include "modRoadGuards.h"

namespace modRoadGuards {

namespace {

const QString FormType = QStringLiteral("FormType");

Guard Opened(const char* window, const char* formType, const char* byWindow, const char* byFormType)
{
    return {QString::fromLatin1(window), {{FormType, QString::fromLatin1(formType)}},
            {{QString::fromLatin1(byWindow), {{FormType, QString::fromLatin1(byFormType)}}}}};
}

// Shown as the window of the same kind shows it.
Guard AsKind(const char* window, QVariantMap given, const char* kindWindow)
{
    Guard guard{QString::fromLatin1(window), std::move(given), {{QString::fromLatin1(kindWindow), {}}}};
    guard.sameFormType = true;
    return guard;
}

std::vector<Guard> MakeGuards()
{
    std::vector<Guard> guards{
        // The voucher list of a kind (Alt+F5, the statistics): it asks its kind's List item (or
        // the menu item of its Options) itself as it opens, told in the kind's words.
        []{ Guard list{QStringLiteral("frmDisplayVoucher"), {}, {}}; list.everyone = true; return list; }(),
        // The query of a kind's vouchers: its Find item, or what lists them for a kind without
        // one (the carrier invoices' Ctrl+F); of every kind, the query on transactions; its
        // results are the query's.
        AsKind("frmDisplayQuery", {}, "frmOptionsQuery"),
        {QStringLiteral("frmOptionsQuery"), {{FormType, 0}}, {{QStringLiteral("frmOptions"), {{FormType, QStringLiteral("QUERY_TRANSACTION")}}}}},
        {QStringLiteral("frmOptionsQuery"), {}, {}, Action::List},
        // The list of the vouchers a house-keeping command works on: the command's own item.
        Opened("frmHouseDisplay", "VOUCHER_REORDER", "frmHouseVoucherReOrder", "VOUCHER_REORDER"),
        Opened("frmHouseDisplay", "UPDATE_DOC_REF", "frmHouseVoucherReOrder", "UPDATE_DOC_REF"),
        Opened("frmHouseDisplay", "MISSING_VCH_CODE", "frmHouseVoucherReOrder", "MISSING_VCH_CODE"),
        Opened("frmHouseVoucherReOrder", "ZERO_VALUE_ITEMS", "frmHouseDisplay", "ZERO_VALUE_ITEMS"),
        // The accounts' address book: the account list.
        AsKind("frmMasterList", {{QStringLiteral("Flag"), QStringLiteral("ADDRESS")}}, "frmMasterList"),
        // The plain list of a kind as its master window's F5 opens it, without the balances:
        // the kind's List item (the kinds whose menus open it so, the bar codes, have theirs).
        AsKind("frmMasterList", {{QStringLiteral("Flag"), QStringLiteral("LIST")}}, "frmMasterList"),
        // A voucher's figures from the voucher statistics: the statistics.
        Opened("frmDisplayMISReport", "8", "frmDisplayMISReport", "7"),
        // A salesman's day from his date-wise or monthly summary: either summary.
        {QStringLiteral("frmDisplaySalesManSummary"),
         {{FormType, 3}},
         {{QStringLiteral("frmDisplayInDate"), {{QStringLiteral("DisplayForm"), QStringLiteral("SALES_MAN_DAILY")}}},
          {QStringLiteral("frmDisplaySalesManSummary"), {{FormType, 2}}}}},
    };
    // An analysis: the analysis options that open it, item-wise and party-wise or by groups.
    Guard analyses{QStringLiteral("frmDisplayAnalysis"), {}, {{QStringLiteral("frmOptions"), {}}, {QStringLiteral("frmOptionsSalePurcAnal"), {}}}};
    analyses.sameFormType = true;
    guards.push_back(analyses);
    // Every user's own key shortcuts, and the choice of companies (F3 of the main window).
    Guard shortcuts{QStringLiteral("frmHouseKeyShortcut"), {}, {}};
    shortcuts.everyone = true;
    guards.push_back(shortcuts);
    Guard companies{QStringLiteral("frmUtilGrid"), {{FormType, 1}}, {}};
    companies.everyone = true;
    guards.push_back(companies);
    return guards;
}

} // namespace

bool Gives(const Road& road, const QVariantMap& given)
{
    for (auto it = given.cbegin(); it != given.cend(); ++it) {
        const auto found = road.properties.constFind(it.key());
        if (found == road.properties.cend() ||
            found.value().toString().compare(it.value().toString(), Qt::CaseInsensitive) != 0)
            return false;
    }
    return true;
}

const std::vector<Guard>& Guards()
{
    static const std::vector<Guard> guards = MakeGuards();
    return guards;
}

const Guard* Find(const Road& road)
{
    for (const Guard& guard : Guards())
        if (guard.window == road.window && Gives(road, guard.given))
            return &guard;
    return nullptr;
}

} // namespace modRoadGuards
