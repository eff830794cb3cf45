/*
 * Builds the rows of management reports: how many masters and vouchers of each kind exist, which
 * items stand beyond their stock level, and how cash or working funds move month by month. Each
 * loader runs its body through RunLoader, which hands it a database connection and the result set
 * to fill. The statistics loaders turn company settings into a list of lines and count the kept
 * ones one query at a time. The level loader merges levels, openings and movements in one sorted
 * statement and folds each item's rows into one. The flow loader first fixes an opening balance,
 * then nets vouchers into months and carries each closing forward.
 */
#include "clsDisplayMISReport.h"

#include "clsCompany.h"
#include "clsConfigFeatureAccount.h"
#include "clsConfigFeatureInventory.h"
#include "clsConfigInvLabel.h"
#include "clsConstants.h"
#include "clsDataManager.h"
#include "clsDisplayBalanceSheet.h"
#include "clsMaster.h"
#include "clsString.h"
#include "db/dbConnection.h"
#include "db/dbRecordset.h"
#include "modAccBooksRead.h"
#include "modStockLine.h"

#include <algorithm>
#include <cmath>
#include <functional>

using modAccBooksRead::RunLoader;

namespace {

const QString kObject = QStringLiteral("clsDisplayMISReport");
// Item master type and production voucher type are both 6, but they belong to different
// numberings: the first is compared with MasterType, the second with VchType. The level statement
// writes 6 in its SQL text, so changing this constant alone does not change that statement.
constexpr qint32 kItem = 6;
// Not a master type: the negative value marks the line that is counted from the StdNarr table, and
// it also reaches the row's ListCode.
constexpr qint32 kStdNarration = -1;
constexpr qint32 kOpeningStock = 31;
constexpr qint32 kProduction = 6;
constexpr qint32 kFormReceived = 21;
constexpr qint32 kFormIssued = 22;
constexpr qint32 kCarrier = 34;

// One line of a statistics report and when the company's settings keep it.
struct MisStatLine
{
    QString caption;
    qint32 code;
    bool kept;
};

qint32 Count(dbConnection& db, const QString& sql, const QVariantList& params)
{
    // A result with no value converts to 0, so a count without an answer shows as zero.
    return qint32(db.scalar(sql, params).toLongLong());
}

// A row for each line the settings keep, counted.
void AddCounted(clsDisplayMISReport::Rows& rows, const std::vector<MisStatLine>& lines,
                const std::function<qint32(qint32 code)>& count)
{
    // Rows keep the order of the list. A line that is not kept costs no query, while a kept line
    // gets its row even when its count is 0.
    for (const MisStatLine& line : lines) {
        if (!line.kept)
            continue;
        clsDisplayMISReport::Row row;
        row.Name1 = line.caption;
        row.ListCode = line.code;
        row.Total = count(line.code);
        rows.push_back(std::move(row));
    }
}

// The places to which stock and level are rounded before they are compared: the company's setting
// held within 0 to 9, so 12 becomes 9, or 3 when no company is open.
int QtyDecimals()
{
    const clsCompany* company = OpenCompany();
    return company ? std::clamp(company->QtyDecimalPlace(), 0, 9) : 3;
}

double AtDecimals(double value, int decimals)
{
    // Halves round away from zero: 2.345 at 1 place gives 23.45, then 23, then 2.3. A tiny
    // negative such as -0.0004 at 3 places rounds to -0, which the added 0.0 turns into plain 0.
    const double factor = std::pow(10.0, decimals);
    // -0 reads as 0.
    return std::round(value * factor) / factor + 0.0;
}

// The filters of one part of the level statement, each bound.
void AddItemFilter(modAccBooksRead::Statement& sql, const clsDisplayMISReport::ItemFilter& filter)
{
    // Each clause begins with AND and names Master, so the call must come after a WHERE in a part
    // where Master is the item, and before that part's GROUP BY.
    const std::pair<const char*, qint32> codes[] = {{"CM6", filter.Department},
                                                    {"CM7", filter.Brand},
                                                    {"CM8", filter.ProductType},
                                                    {"CM9", filter.ProductStyle},
                                                    {"CM5", filter.Sole}};
    // A code of 0 means no filter on that column. The column names come from the table above and
    // go into the text; the codes go in as bound values.
    for (const auto& [column, code] : codes)
        if (code != 0)
            sql.bind(QStringLiteral(" AND Master.%1 = ?").arg(QLatin1String(column)), {code});
    if (!filter.GroupPath.isEmpty())
        sql.within(QStringLiteral("Master.CodeString"), filter.GroupPath);
}

} // namespace

// The comparison is case-sensitive, and any mode other than "MAX" and "ROD", an empty one
// included, selects the minimum level.
clsDisplayMISReport::Level clsDisplayMISReport::LevelOf(const QString& mode)
{
    if (mode == QLatin1String("MAX"))
        return Level::Maximum;
    if (mode == QLatin1String("ROD"))
        return Level::ReOrder;
    return Level::Minimum;
}

// Decides whether an item is listed. A required quantity of 0 counts as no level set; such an item
// is listed only when includeZero is on and its stock lies on the reported side of zero.
bool clsDisplayMISReport::BreaksLevel(Level level, double stock, double required, bool includeZero)
{
    // Strictly above: with a maximum of 50, a stock of 50 is not listed and 51 is. Without a
    // level, any positive stock is an excess.
    if (level == Level::Maximum)
        return required != 0 ? stock > required : includeZero && stock > 0;
    // Minimum and reorder level share this test: with a level of 10, a stock of 10 is not listed
    // and 9 is. Without a level, only negative stock is.
    return required != 0 ? stock < required : includeZero && stock < 0;
}

std::optional<clsDisplayMISReport::Rows> clsDisplayMISReport::LoadMasterStatistics() const
{
    return RunLoader<Rows>(kObject, "LoadMasterStatistics", [](dbConnection& db, Rows& rows) {
        const clsCompany& company = CompanyObject();
        const auto inventory = company.ConfigInventory();
        const auto account = company.ConfigAccount();
        const auto labels = company.ConfigInvLabel();
        const bool godowns = inventory && inventory->MaintainMultiGodown();
        const bool types = account && account->MaintainSalesPurchType();
        // Reads one configured caption through a member pointer. Without a label configuration the
        // caption is empty, but its line is still counted.
        const auto label = [&](QString (clsConfigInvLabel::*name)() const) {
            return labels ? ((*labels).*name)() : QString();
        };
        // The second value is both the MasterType that is counted and the ListCode handed to the
        // caller, so it has to match the stored type. The third drops lines for features the
        // company does not use.
        const std::vector<MisStatLine> lines{
            {QStringLiteral("Accounts"), 2, true},
            {QStringLiteral("Account Group"), 1, true},
            {QStringLiteral("Std. Narration"), kStdNarration, true},
            {QStringLiteral("Items"), kItem, true},
            {QStringLiteral("Item Group"), 5, true},
            {QStringLiteral("Material Center"), 11, godowns},
            {QStringLiteral("Material Center Group"), 10, godowns},
            {QStringLiteral("Unit"), 8, true},
            {QStringLiteral("Unit Conversion"), 16, true},
            {QStringLiteral("Bill Sundry"), 9, true},
            {QStringLiteral("ST Form"), 12, types},
            {QStringLiteral("Sale Type"), 13, types},
            {QStringLiteral("Purchase Type"), 14, types},
            {label(&clsConfigInvLabel::Label6), 52, true},
            {label(&clsConfigInvLabel::Label5), 53, true},
            {label(&clsConfigInvLabel::Label7), 51, true},
            {label(&clsConfigInvLabel::Label1), 104, true},
            {label(&clsConfigInvLabel::Label2), 101, true},
            {label(&clsConfigInvLabel::Label3), 102, true},
            {label(&clsConfigInvLabel::Label4), 103, true},
        };
        // Counted on the master-type index alone.
        AddCounted(rows, lines, [&](qint32 code) {
            return code == kStdNarration
                       ? Count(db, QStringLiteral("SELECT Count(*) FROM StdNarr"), {})
                       : Count(db, QStringLiteral("SELECT Count(*) FROM Master WHERE MasterType = ?"),
                               {code});
        });
    });
}

std::optional<clsDisplayMISReport::Rows>
clsDisplayMISReport::LoadVoucherStatistics(const QDate& StartingDate, const QDate& EndingDate) const
{
    return RunLoader<Rows>(kObject, "LoadVoucherStatistics", [&](dbConnection& db, Rows& rows) {
        const clsCompany& company = CompanyObject();
        const auto inventory = company.ConfigInventory();
        const auto account = company.ConfigAccount();
        const bool orders = inventory && inventory->OrderProcessing();
        const bool returns = inventory && inventory->EnableReturnGoods();
        const bool approvals = inventory && inventory->EnableMatIssRcpt();
        const bool godowns = inventory && inventory->MaintainMultiGodown();
        const bool vouchers = account && account->MaintainSalesPurchVoucher();
        const bool notes = account && account->DebitCreditNotes();
        const bool production = inventory && inventory->EnableProduction();
        const bool forms = account && account->MaintainSalesPurchType();
        // The codes here are voucher types, a different numbering from the master types above. The
        // return vouchers need two settings at once, separate vouchers and returns, because either
        // one alone leaves them unused.
        const std::vector<MisStatLine> lines{
            {QStringLiteral("Sales Order"), 12, orders},
            {QStringLiteral("Purchase Order"), 13, orders},
            {QStringLiteral("Sales"), 9, true},
            {QStringLiteral("Purchase"), 2, true},
            {QStringLiteral("Sales Return"), 3, returns},
            {QStringLiteral("Purchase Return"), 10, returns},
            {QStringLiteral("Sales Voucher"), 27, vouchers},
            {QStringLiteral("Purchase Voucher"), 28, vouchers},
            {QStringLiteral("Sales Return Voucher"), 29, vouchers && returns},
            {QStringLiteral("Purchase Return Voucher"), 30, vouchers && returns},
            {QStringLiteral("Payment"), 19, true},
            {QStringLiteral("Receipt"), 14, true},
            {QStringLiteral("Journal"), 16, true},
            {QStringLiteral("Contra"), 15, true},
            {QStringLiteral("Debit Note"), 17, notes},
            {QStringLiteral("Credit Note"), 18, notes},
            {QStringLiteral("Approval Issue"), 11, approvals},
            {QStringLiteral("Approval Receipt"), 4, approvals},
            {QStringLiteral("Stock Transfer"), 5, godowns},
            {QStringLiteral("Opening Stock"), kOpeningStock, true},
            {QStringLiteral("Excess Stock"), 32, true},
            {QStringLiteral("Shortage Stock"), 33, true},
            {QStringLiteral("Production"), kProduction, production},
            {QStringLiteral("Carrier"), kCarrier, true},
            {QStringLiteral("Forms Received"), kFormReceived, forms},
            {QStringLiteral("Forms Issued"), kFormIssued, forms},
        };
        // A range of the type-and-date index; the forms keep their vouchers in a table of their
        // own.
        AddCounted(rows, lines, [&](qint32 code) {
            // The table must follow the code: form types are counted in Trans8, all other types in
            // Trans1. Both dates of the period are included.
            const bool form = code == kFormReceived || code == kFormIssued;
            return Count(
                db,
                QStringLiteral("SELECT Count(*) FROM %1 WHERE VchType = ? AND VchDate >= ? AND VchDate <= ?")
                    .arg(form ? QStringLiteral("Trans8") : QStringLiteral("Trans1")),
                {code, StartingDate, EndingDate});
        });
    });
}

std::optional<clsDisplayMISReport::Rows>
clsDisplayMISReport::LoadMonthlyVoucherStatistics(qint32 VoucherType, const QDate& StartingDate,
                                                  const QDate& EndingDate) const
{
    // The month number alone is the grouping key, so a period reaching from one April into the
    // next puts both in the row "4". Months without vouchers give no row, and without an ORDER BY
    // the caller cannot rely on the order of the rows.
    return RunLoader<Rows>(kObject, "LoadMonthlyVoucherStatistics", [&](dbConnection& db, Rows& rows) {
        modAccBooksRead::ForEach(db,
                                 QStringLiteral("SELECT Month(VchDate) AS sMonth, "
                                                "Count(*) AS RECORD_Count FROM %1 WHERE VchType = ? "
                                                "AND VchDate >= ? AND VchDate <= ? GROUP BY Month(VchDate)")
                                     .arg(VoucherType == kFormReceived || VoucherType == kFormIssued
                                              ? QStringLiteral("Trans8")
                                              : QStringLiteral("Trans1")),
                                 {VoucherType, StartingDate, EndingDate}, [&](const dbRecordset& rs) {
                                     // Name1 carries the month as a number in text, and ListCode
                                     // keeps its default.
                                     Row row;
                                     row.Name1 = QString::number(rs.intValue(0));
                                     row.Total = qint32(rs.intValue(1));
                                     rows.push_back(std::move(row));
                                 });
    });
}

std::optional<clsDisplayMISReport::Rows>
clsDisplayMISReport::LoadCriticalLavel(Level level, const QDate& StartingDate, const QDate& EndingDate,
                                       bool bIncludeZero, const ItemFilter& filter) const
{
    return RunLoader<Rows>(kObject, "LoadCriticalLavel", [&](dbConnection& db, Rows& rows) {
        // The level column is picked from fixed names by the enum, so no caller's text enters the
        // SQL.
        const char* levelColumn = level == Level::Maximum ? "D10" : level == Level::ReOrder ? "D9" : "D8";
        modAccBooksRead::Statement sql;
        // The levels: every item, with its unit when the unit exists.
        sql << QStringLiteral("SELECT 1 AS OpCode, Master.Code AS ItemCode, Master.Name AS ItemName, "
                              "UnitMaster.Name AS UnitName, Master.%1 AS Balance "
                              "FROM Master LEFT JOIN Master AS UnitMaster ON Master.CM1 = UnitMaster.Code "
                              "WHERE Master.MasterType = 6")
                   .arg(QLatin1String(levelColumn));
        // The same filter has to go into each part of the union. If one part lacked it, items
        // outside the filter would come back with partial figures. The ? markers are positional,
        // so text and values must be added in the same order.
        AddItemFilter(sql, filter);
        // The year's opening quantities.
        sql.bind(QStringLiteral(" UNION ALL SELECT 2, Master.Code, Master.Name, '', Sum(Trans21.D1) "
                                "FROM Trans21 INNER JOIN Master ON Trans21.MasterCode = Master.Code "
                                "WHERE Trans21.S1 = ? AND Master.MasterType = 6 AND Trans21.D1 <> 0"),
                 {clsMaster::CurrentYear()});
        AddItemFilter(sql, filter);
        sql << QStringLiteral(" GROUP BY Master.Code, Master.Name");
        // The movements: lines dated in the period, and those of an opening stock voucher of
        // the next day, whose stock stands from the evening before. Each is a part of its own,
        // so that the period's lines are read from a covering index (the item's rows add up).
        const QString moved =
            QStringLiteral(" UNION ALL SELECT 3, Master.Code, Master.Name, '', Sum(Trans2.Value1) "
                           "FROM Trans2 INNER JOIN Master ON Trans2.MasterCode1 = Master.Code "
                           "WHERE Master.MasterType = 6 AND %1 ").arg(modStockLine::Moves());
        // The sign of Value1 gives the direction, so a plain sum is the net movement: 12 in and 5
        // out arrive as 7. Parts that net to 0 would not change the stock and are dropped.
        sql.bind(moved + QStringLiteral("AND Trans2.VchDate >= ? AND Trans2.VchDate <= ?"),
                 QVariantList{StartingDate, EndingDate});
        AddItemFilter(sql, filter);
        sql << QStringLiteral(" GROUP BY Master.Code, Master.Name HAVING Sum(Trans2.Value1) <> 0");
        // This day lies after EndingDate, so no line falls into both movement parts and is counted
        // twice. The extra bound on StartingDate keeps the voucher out when the period ends well
        // before it starts.
        const QDate nextDay = EndingDate.addDays(1);
        sql.bind(moved +
                     QStringLiteral("AND Trans2.VchType = ? AND Trans2.VchDate = ? AND Trans2.VchDate >= ?"),
                 QVariantList{kOpeningStock, nextDay, StartingDate});
        AddItemFilter(sql, filter);
        // Sorting by name and then code puts an item's rows next to each other, which the single
        // pass below depends on, and keeps two items with the same name apart.
        sql << QStringLiteral(
            " GROUP BY Master.Code, Master.Name HAVING Sum(Trans2.Value1) <> 0 ORDER BY 3, 2, 1");

        const int decimals = QtyDecimals();
        Row current;
        bool open = false;
        // Closes the item being gathered: rounds it, lists it if it breaks the level, and clears
        // it for the next. It does nothing when no item is open, so an empty result adds no row.
        const auto finish = [&] {
            if (!open)
                return;
            // Rounding comes before the comparison because sums of doubles drift: 0.1 + 0.2 is
            // slightly more than 0.3 and would otherwise exceed a maximum of 0.3.
            current.StockQty = AtDecimals(current.StockQty, decimals);
            current.ReqQty = AtDecimals(current.ReqQty, decimals);
            if (BreaksLevel(level, current.StockQty, current.ReqQty, bIncludeZero))
                rows.push_back(std::move(current));
            // Needed on both paths: after a move the row's contents are unspecified, and without a
            // move the old stock would run on into the next item.
            current = Row();
            open = false;
        };
        modAccBooksRead::ForEach(db, sql.text, sql.params, [&](const dbRecordset& rs) {
            const qint32 code = qint32(rs.intValue(1));
            // A change of code ends the previous item. The check must come before the new row's
            // values are added.
            if (open && code != current.ListCode)
                finish();
            if (!open) {
                current.ListCode = code;
                current.Name1 = rs.textValue(2);
                open = true;
            }
            // The unit comes from the level row, wherever it stands among the item's rows.
            if (rs.intValue(0) == 1) {
                current.UnitName = rs.textValue(3);
                current.ReqQty = rs.doubleValue(4);
            } else {
                // Openings and movements simply add up: an opening of 10, a period net of -4 and a
                // next-day opening voucher of 3 give 9.
                current.StockQty += rs.doubleValue(4);
            }
        });
        // No later row triggers the change of code for the last item, so it is closed here.
        finish();
    });
}

std::optional<clsDisplayMISReport::FlowMonths>
clsDisplayMISReport::LoadFlow(Flow flow, const QDate& StartingDate, const QDate& EndingDate) const
{
    const char* procedure = flow == Flow::Cash ? "LoadCashFlow" : "LoadFundsFlow";
    return RunLoader<FlowMonths>(kObject, procedure, [&](dbConnection& db, FlowMonths& months) {
        const clsCompany* company = OpenCompany();
        // Without an open company or with an invalid or reversed period, months stays empty. Equal
        // dates are allowed and give one month row.
        if (!company || !StartingDate.isValid() || !EndingDate.isValid() || EndingDate < StartingDate)
            return;
        const clsConstants& k = DataManager().Constants();
        // Looks up the code path of an account group (MasterType 1). Accounts are then matched by
        // path, so those in nested sub-groups count too. An empty result means the group was not
        // found or has no path.
        const auto pathOf = [&](qint32 group) {
            const QVariant path =
                db.scalar(QStringLiteral("SELECT CodeString FROM Master WHERE Code = ? AND MasterType = 1"), {group});
            return path.isValid() && !path.isNull() ? path.toString() : QString();
        };
        QStringList paths;
        // Cash flow follows cash and bank accounts; funds flow follows current assets and current
        // liabilities together, so its balance is their net, the working capital.
        const std::vector<qint32> groups =
            flow == Flow::Cash
                ? std::vector<qint32>{k.ACCOUNT_GROUP_CASH_IN_HAND(), k.ACCOUNT_GROUP_BANK_ACCOUNTS()}
                : std::vector<qint32>{k.ACCOUNT_GROUP_CURRENT_ASSETS(), k.ACCOUNT_GROUP_CURRENT_LIABILITIES()};
        for (qint32 group : groups)
            if (const QString path = pathOf(group); !path.isEmpty())
                paths << path;
        // With no group found there would be nothing to restrict the accounts by, so no months are
        // returned.
        if (paths.isEmpty())
            return;
        // The stock is counted as the balance sheet counts it, not by the stock accounts'
        // opening balances.
        const QString stockPath = flow == Flow::Funds ? pathOf(k.ACCOUNT_GROUP_STOCK_IN_HAND()) : QString();
        // Trans2 holds stock lines as well as account lines, so both sums over it must be limited
        // to the ledger record type.
        const int ledger = k.REC_TYPE_ACCOUNT_LEDGER();
        const QDate yearFrom = company->FinYearFrom();
        const auto round2 = [](double value) { return AtDecimals(value, 2); };

        // Balances are read debit negative, as posted, and turned round once.
        modAccBooksRead::Statement opening;
        opening << QStringLiteral("SELECT Sum(Trans21.D1) FROM Trans21, Master WHERE Trans21.MasterCode = "
                                  "Master.Code AND Master.MasterType = 2");
        opening.bind(QStringLiteral(" AND Trans21.S1 = ? AND Trans21.S2 = ?"),
                     {company->CurrentYear(), k.BALANCE_OPENING()});
        opening << QStringLiteral(" AND ") + opening.withinAnyExpr(QStringLiteral("Master.CodeString"), paths);
        // Takes the stock accounts' openings out of the funds balance, since the stock's value is
        // added separately further down. For cash flow the path is empty and nothing is excluded.
        if (!stockPath.isEmpty())
            opening << QStringLiteral(" AND NOT ") + opening.withinExpr(QStringLiteral("Master.CodeString"), stockPath);
        // With debits stored negative, a debit opening of -1000 becomes 1000. A sum over no rows
        // is null and converts to 0.
        double balance = -db.scalar(opening.text, opening.params).toDouble();
        // Brings the year's opening up to the day before the period: an opening of 1000 and a net
        // credit of 200 posted earlier in the year give 800. StartingDate itself is excluded
        // because its vouchers belong to the first month.
        if (StartingDate > yearFrom) {
            modAccBooksRead::Statement before;
            before << QStringLiteral("SELECT Sum(Trans2.Value1) FROM Trans2, Master WHERE Trans2.MasterCode1 = "
                                     "Master.Code AND Master.MasterType = 2");
            before.bind(QStringLiteral(" AND Trans2.RecType = ?"), {ledger});
            before.bind(QStringLiteral(" AND Trans2.VchDate >= ? AND Trans2.VchDate < ?"), {yearFrom, StartingDate});
            before << QStringLiteral(" AND ") + before.withinAnyExpr(QStringLiteral("Master.CodeString"), paths);
            balance -= db.scalar(before.text, before.params).toDouble();
        }

        // Stepping from the first of the month keeps addMonths from shortening the date, as it
        // would from the 31st. The ends are then cut to the period: 15 April to 10 June gives 15
        // to 30 April, all of May, and 1 to 10 June.
        const QDate first(StartingDate.year(), StartingDate.month(), 1);
        for (QDate month = first; month <= EndingDate; month = month.addMonths(1)) {
            FlowMonth row;
            row.From = std::max(month, StartingDate);
            row.To = std::min(month.addMonths(1).addDays(-1), EndingDate);
            months.push_back(row);
        }
        // Counts calendar months from the first row, across years: from April 2023, February 2024
        // is 12 + 2 - 4 = 10. This equals the row's index because months has one entry for each
        // month without gaps.
        const auto monthOf = [&](const QDate& date) {
            return (date.year() - first.year()) * 12 + date.month() - first.month();
        };

        modAccBooksRead::Statement lines;
        lines << QStringLiteral("SELECT Trans2.VchDate, Sum(Trans2.Value1) FROM Trans2, Master WHERE "
                                "Trans2.MasterCode1 = Master.Code AND Master.MasterType = 2");
        lines.bind(QStringLiteral(" AND Trans2.RecType = ?"), {ledger});
        lines.period(QStringLiteral("Trans2.VchDate"), StartingDate, EndingDate);
        lines << QStringLiteral(" AND ") + lines.withinAnyExpr(QStringLiteral("Master.CodeString"), paths);
        // Grouping by voucher nets its lines within the chosen groups. A transfer of 500 from bank
        // to cash sums to 0 and adds to neither side, while summing line by line would inflate
        // both inflow and outflow by 500.
        lines << QStringLiteral(" GROUP BY Trans2.VchCode, Trans2.VchDate");
        std::vector<double> in(months.size()), out(months.size());
        modAccBooksRead::ForEach(db, lines.text, lines.params, [&](const dbRecordset& rs) {
            const int m = monthOf(rs.dateValue(0));
            // An index outside the months, such as an invalid date produces, must not reach the
            // vectors.
            if (m < 0 || m >= int(months.size()))
                return;
            // Turned to debit positive: a receipt posted as -300 adds 300 to the inflow, and a
            // payment posted as 300 gives -300, whose subtraction raises the outflow by 300.
            const double net = round2(-rs.doubleValue(1));
            if (net > 0)
                in[size_t(m)] += net;
            else
                out[size_t(m)] -= net;
        });

        if (flow == Flow::Funds) {
            clsDisplayBalanceSheet sheet;
            // The stock that stands when the period begins: the closing of the day before, or the
            // year's opening when the period starts with the year. It joins the opening balance,
            // so later months need only the change.
            double stock = StartingDate > yearFrom ? -sheet.ClosingStock(StartingDate.addDays(-1))
                                                   : -sheet.OpeningStock();
            balance += stock;
            for (size_t m = 0; m < months.size(); ++m) {
                const double closing = -sheet.ClosingStock(months[m].To);
                // A rise in stock is an inflow and a fall an outflow: 1000 to 1300 adds 300 in,
                // then 1300 to 1100 adds 200 out.
                const double change = round2(closing - stock);
                if (change > 0)
                    in[m] += change;
                else
                    out[m] -= change;
                // The next month is measured from this closing; otherwise earlier changes would be
                // counted again.
                stock = closing;
            }
        }

        balance = round2(balance);
        for (size_t m = 0; m < months.size(); ++m) {
            FlowMonth& row = months[m];
            row.Opening = balance;
            row.InFlow = round2(in[m]);
            row.OutFlow = round2(out[m]);
            // Each closing is rounded and becomes the next opening, so the printed figures add up
            // from row to row: 800 + 300 - 500 = 600, and the next month opens at 600.
            row.Closing = round2(row.Opening + row.InFlow - row.OutFlow);
            balance = row.Closing;
        }
    });
}
