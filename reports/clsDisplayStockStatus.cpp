#include "clsDisplayStockStatus.h"

#include "CodeString.h"
#include "clsCompany.h"
#include "clsConstants.h"
#include "clsDataManager.h"
#include "clsError.h"
#include "clsLedgerGather.h"
#include "clsMaster.h"
#include "clsStockValuation.h"
#include "db/JetFormat.h"
#include "db/dbConnection.h"
#include "db/dbRecordset.h"
#include "modStockLine.h"

#include <algorithm>
#include <limits>
#include <map>
#include <set>
#include <tuple>
#include <unordered_map>

namespace {

const QString kObject = QStringLiteral("clsDisplayStockStatus");
constexpr int kItem = 6;
constexpr int kItemGroup = 5;
constexpr int kOpeningStockVoucher = 31;
constexpr int kLevel = 6; // the characters of one level of a code path

// Quantities are summed as numbers and kept at three decimals, so that sums of parts that
// cancel out are 0.
double Qty(double value)
{
    return JetFormat::Round(value, 3, false);
}

bool SameName(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

// Conditions of the program's own columns on values given by the caller, bound in order.
struct Conditions
{
    QString text;
    QVariantList params;
    void Add(qint32 code, const char* column)
    {
        if (code == 0)
            return;
        text += QStringLiteral(" AND %1 = ?").arg(QLatin1String(column));
        params << code;
    }
    void Add(const QString& condition, const QVariantList& values)
    {
        text += condition;
        params << values;
    }
};

// The year's opening quantity of each item that has an opening row (one of a year and kind for
// each item, the table's key), read down the openings' index rather than sought item by item.
std::unordered_map<qint64, double> OpeningQuantities(dbConnection& db, const QString& year)
{
    std::unordered_map<qint64, double> openings;
    auto rs = db.query(QStringLiteral("SELECT MasterCode, D1 FROM Trans21 WHERE S1 = ? AND S2 = ?"),
                       {year, DataManager().Constants().BALANCE_OPENING()}, dbCursor::ForwardOnly);
    for (; !rs->isEOF(); rs->MoveNext())
        openings.emplace(rs->intValue(0), rs->doubleValue(1));
    return openings;
}

// The size breakdown of a run of records: each size with its quantity ("6/12, 7/3.5"),
// sizes whose quantity is 0 left out.
class SizeText
{
public:
    void Add(const QString& size, double balance)
    {
        if (m_started && SameName(size, m_size)) {
            m_qty += balance;
            return;
        }
        Flush();
        m_started = true;
        m_size = size;
        m_qty = balance;
    }
    QString Text()
    {
        Flush();
        return m_text;
    }

private:
    void Flush()
    {
        if (!m_started || Qty(m_qty) == 0)
            return;
        if (!m_text.isEmpty())
            m_text += QStringLiteral(", ");
        m_text += m_size + QLatin1Char('/') + JetFormat::NumberText(Qty(m_qty));
        m_qty = 0;
    }
    bool m_started = false;
    QString m_size;
    double m_qty = 0;
    QString m_text;
};

// The lines of one part of the shade and size summary (item, shade, size, centre and quantity):
// each on its own in the order read, or summed by item, shade, size and centre in the order
// read, as the database's grouping sums them, and then in the order of those. A line without
// an item, size or centre (or a shade, when shades are shown) meets no master and is left out.
struct ShadeSizeLines
{
    struct Sum
    {
        qint64 item;
        qint64 shade;
        qint64 size;
        qint64 centre;
        bool noShade; // a shade of Null
        double qty;
        bool counted; // some line of it has a quantity
    };
    std::vector<Sum> sums;

    static ShadeSizeLines Read(dbConnection& db, const QString& select, const QVariantList& params, bool withShade,
                               bool summed)
    {
        ShadeSizeLines lines;
        // The sums' places (plus one; 0 for none) by their key's hash, a power of two of them
        // kept at most half full: a few thousand sums over hundreds of thousands of lines.
        std::vector<std::uint32_t> table(summed ? 1024 : 0);
        auto slotOf = [&](const Sum& line) {
            std::uint64_t h = std::uint64_t(line.item) * 0x9E3779B97F4A7C15ull;
            for (const qint64 v : {line.shade, line.size, line.centre, qint64(line.noShade)})
                h = (h ^ std::uint64_t(v)) * 0xBF58476D1CE4E5B9ull;
            std::size_t i = (h ^ (h >> 31)) & (table.size() - 1);
            while (table[i] != 0) {
                const Sum& sum = lines.sums[table[i] - 1];
                if (sum.item == line.item && sum.shade == line.shade && sum.size == line.size &&
                    sum.centre == line.centre && sum.noShade == line.noShade)
                    break;
                i = (i + 1) & (table.size() - 1);
            }
            return i;
        };
        auto rs = db.query(select, params, dbCursor::ForwardOnly);
        // A Null reads as 0: only a 0 is asked whether it is Null.
        auto code = [&](int field, bool& null) {
            const qint64 v = rs->intValue(field);
            null = v == 0 && rs->isNull(field);
            return v;
        };
        for (; !rs->isEOF(); rs->MoveNext()) {
            bool noItem = false, noShade = false, noSize = false, noCentre = false;
            Sum line{code(0, noItem), code(1, noShade), code(2, noSize), code(3, noCentre), false, 0, false};
            if (noItem || noSize || noCentre || (noShade && withShade))
                continue;
            line.noShade = noShade;
            line.qty = rs->doubleValue(4);
            line.counted = line.qty != 0 || !rs->isNull(4);
            if (!summed) {
                lines.sums.push_back(line);
                continue;
            }
            std::size_t slot = slotOf(line);
            if (table[slot] == 0) {
                if ((lines.sums.size() + 1) * 2 > table.size()) {
                    table.assign(table.size() * 2, 0);
                    for (std::size_t k = 0; k < lines.sums.size(); ++k)
                        table[slotOf(lines.sums[k])] = std::uint32_t(k + 1);
                    slot = slotOf(line);
                }
                lines.sums.push_back({line.item, line.shade, line.size, line.centre, line.noShade, 0, false});
                table[slot] = std::uint32_t(lines.sums.size());
            }
            Sum& sum = lines.sums[table[slot] - 1];
            if (line.counted) {
                sum.qty += line.qty;
                sum.counted = true;
            }
        }
        // The grouping's order: a Null shade before any code.
        if (summed)
            std::sort(lines.sums.begin(), lines.sums.end(), [](const Sum& a, const Sum& b) {
                return std::make_tuple(a.item, !a.noShade, a.shade, a.size, a.centre) <
                       std::make_tuple(b.item, !b.noShade, b.shade, b.size, b.centre);
            });
        return lines;
    }
};

// Masters read by their codes, each with its rank among them by the keys given (as dbRowOrder
// ranks them: masters alike in every key share one).
class ShadeSizeMasters
{
public:
    static constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();

    // `select` reads the code first, then the other fields, of the masters whose codes are
    // listed at its %1 (numbers read from the lines, never text), bound with `params`.
    static ShadeSizeMasters Read(dbConnection& db, const QString& select, const QVariantList& params,
                                 std::vector<qint64> codes, std::vector<dbRowOrder::Key> keys)
    {
        ShadeSizeMasters masters;
        std::sort(codes.begin(), codes.end());
        codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
        if (codes.empty())
            return masters;
        QString list;
        list.reserve(int(codes.size()) * 8);
        for (const qint64 code : codes) {
            if (!list.isEmpty())
                list += QLatin1Char(',');
            list += QString::number(code);
        }
        dbRowOrder order(keys);
        auto rs = db.query(select.arg(list), params, dbCursor::ForwardOnly);
        masters.m_width = rs->FieldCount();
        for (; !rs->isEOF(); rs->MoveNext()) {
            masters.m_at.emplace(rs->intValue(0), masters.m_codes.size());
            masters.m_codes.push_back(rs->intValue(0));
            for (int i = 0; i < masters.m_width; ++i) {
                masters.m_texts.push_back(rs->textValue(i));
                masters.m_numbers.push_back(rs->doubleValue(i));
            }
            if (!keys.empty())
                order.add(*rs);
        }
        masters.m_ranks = keys.empty() ? std::vector<std::size_t>(masters.m_codes.size()) : order.ranks();
        return masters;
    }
    // The place of a master read, kNone for a code none has.
    std::size_t find(qint64 code) const
    {
        const auto found = m_at.find(code);
        return found == m_at.end() ? kNone : found->second;
    }
    std::size_t rank(std::size_t at) const { return m_ranks[at]; }
    qint64 code(std::size_t at) const { return m_codes[at]; }
    const QString& text(std::size_t at, int field) const { return m_texts[at * std::size_t(m_width) + std::size_t(field)]; }
    double number(std::size_t at, int field) const { return m_numbers[at * std::size_t(m_width) + std::size_t(field)]; }

private:
    int m_width = 0;
    std::unordered_map<qint64, std::size_t> m_at;
    std::vector<qint64> m_codes;
    std::vector<QString> m_texts;
    std::vector<double> m_numbers;
    std::vector<std::size_t> m_ranks;
};

} // namespace

struct clsDisplayStockStatus::ShadeSizeFilter
{
    qint32 group = 0;
    QDate from;
    QDate to;
    bool withShade = false;
    qint32 dept = 0;
    qint32 brand = 0;
    qint32 type = 0;
    qint32 style = 0;
    qint32 sole = 0;
    qint32 shade = 0;
    qint32 size = 0;
    QString matCentre;
    QString year;
};

struct clsDisplayStockStatus::SizeRecord
{
    qint32 item;
    QString itemName;
    QString alias;
    QString shade;
    QString size;
    double sizeValue;
    double balance;
};

std::optional<clsDisplayStockStatus::Rows> clsDisplayStockStatus::LoadClosingStockAlpha(
    const QDate& StartingDate, const QDate& EndingDate, bool ShowStockValue, qint32 lngDeptCode,
    qint32 lngBrandCode, qint32 lngTypeCode, qint32 lngStyleCode, qint32 lngSoleCode, qint32 lngShadeCode,
    qint32 lngSizeCode, qint32 lngGroupCode, double dblFromTax, double dblToTax,
    const QString& strMatCenterString)
{
    try {
        Rows rows;
        dbConnection* open = clsMaster::CompanyDb();
        if (!open)
            return rows;
        Conditions items;
        items.Add(lngDeptCode, "Master.CM6");
        items.Add(lngBrandCode, "Master.CM7");
        items.Add(lngTypeCode, "Master.CM8");
        items.Add(lngStyleCode, "Master.CM9");
        items.Add(lngSoleCode, "Master.CM5");
        items.Add(lngGroupCode, "Master.ParentGrp");
        if (dblFromTax >= 0)
            items.Add(QStringLiteral(" AND Master.D1 >= ?"), {dblFromTax});
        if (dblToTax >= 0)
            items.Add(QStringLiteral(" AND Master.D1 <= ?"), {dblToTax});
        Conditions lines = items;
        lines.Add(lngShadeCode, "Trans2.CM6");
        lines.Add(lngSizeCode, "Trans2.CM7");
        // A material centre (or centre group) chosen: its lines alone.
        const bool centre = !strMatCenterString.isEmpty();
        const QVariantList centreRange{strMatCenterString, CodeString::RangeEnd(strMatCenterString)};
        if (centre)
            lines.Add(modStockLine::CentreWithin(), centreRange);
        // Each item in name order, as the items' index by kind and name gives them (no sort of the
        // rows), with the period's movement of it summed down the item's index, beside its year's
        // opening (with a shade, a size or a centre chosen, the part of it held there, as the
        // movements are kept) and the opening-stock vouchers of the day after the period (dated a
        // day later than the stock they bring in); an item with none of these is left out.
        Conditions shadeSize;
        shadeSize.Add(lngShadeCode, "Trans2.CM6");
        shadeSize.Add(lngSizeCode, "Trans2.CM7");
        if (centre)
            shadeSize.Add(modStockLine::CentreWithin(), centreRange);
        const QString itemsInOrder =
            QStringLiteral("SELECT Master.Code, Master.Name, %1, (SELECT Sum(Trans2.Value1) FROM Trans2 "
                           "WHERE Trans2.MasterCode1 = Master.Code AND %2 "
                           "AND Trans2.VchDate >= ? AND Trans2.VchDate <= ?%3) FROM Master "
                           "WHERE Master.MasterType = %4%5 ORDER BY Master.Name, Master.Code");
        // The items' openings read apart, as their rows are kept (one of a year and kind for each
        // item, the table's key), unless a shade, a size or a centre keeps each to the part held there.
        const bool byLine = centre || lngShadeCode != 0 || lngSizeCode != 0;
        // The opening-stock vouchers of the day after, few beside the items: summed apart.
        const QString nextDay =
            QStringLiteral("SELECT Master.Code, Sum(Trans2.Value1) FROM Trans2 INNER JOIN Master "
                           "ON Trans2.MasterCode1 = Master.Code WHERE Master.MasterType = %1 AND %2 "
                           "AND Trans2.VchDate > ? AND Trans2.VchDate <= ? AND Trans2.VchType = %3%4 "
                           "GROUP BY Master.Code")
                .arg(kItem)
                .arg(modStockLine::Moves())
                .arg(kOpeningStockVoucher)
                .arg(lines.text);

        // Each company's rows valued on its own books with its own year.
        auto load = [&](dbConnection& db, const QString& companyName, const QString& year) {
            std::unordered_map<qint64, double> nextDaySums;
            {
                QVariantList params{EndingDate, EndingDate.addDays(1)};
                params << lines.params;
                auto rs = db.query(nextDay, params, dbCursor::ForwardOnly);
                for (; !rs->isEOF(); rs->MoveNext())
                    nextDaySums[rs->intValue(0)] += rs->doubleValue(1);
            }
            std::unordered_map<qint64, double> openings;
            modStockLine::Opening held{QStringLiteral("0"), {}};
            if (byLine) {
                held = modStockLine::OpeningWithin(QStringLiteral("Master.Code"), year, lngShadeCode, lngSizeCode,
                                                   strMatCenterString);
            } else {
                openings = OpeningQuantities(db, year);
            }
            QVariantList params = held.params;
            params << StartingDate << EndingDate << shadeSize.params << items.params;
            clsStockValuation::Options options = clsStockValuation::CompanyOptions(StartingDate, EndingDate);
            options.yearLabel = year;
            options.openingVouchersNextDay = true;
            // The stock held at the centres chosen is valued as theirs.
            options.centrePath = strMatCenterString;
            const std::size_t first = rows.size();
            {
                // The items' name index holds their codes and names: no item's row is read here.
                auto rs = db.query(itemsInOrder.arg(held.sql, modStockLine::Moves(), shadeSize.text,
                                                    QString::number(kItem), items.text),
                                   params, dbCursor::ForwardOnly);
                for (; !rs->isEOF(); rs->MoveNext()) {
                    const qint64 code = rs->intValue(0);
                    const auto opening = openings.find(code);
                    const auto nextDayFound = nextDaySums.find(code);
                    // The opening, the period and the day after, each as it counts: not 0.
                    const double parts[3] = {byLine ? rs->doubleValue(2)
                                                    : (opening == openings.end() ? 0.0 : opening->second),
                                             rs->doubleValue(3),
                                             nextDayFound == nextDaySums.end() ? 0.0 : nextDayFound->second};
                    if (parts[0] == 0 && parts[1] == 0 && parts[2] == 0)
                        continue;
                    double qty = 0;
                    for (const double part : parts)
                        if (part != 0)
                            qty += part;
                    clsDisplayStockStatus row;
                    row.m_code = qint32(code);
                    row.m_name1 = rs->textValue(1);
                    row.m_quantityIn = Qty(qty);
                    row.m_companyName = companyName;
                    rows.push_back(std::move(row));
                }
            }
            // The units of the items, read down the items' index that holds them (no item's row),
            // and each unit's name once; a unit code of no master (or none at all) names no unit.
            {
                std::unordered_map<qint64, qint64> unitOf;
                auto rs = db.query(QStringLiteral("SELECT Code, CM1 FROM Master WHERE MasterType = %1 AND CM1 IS NOT NULL")
                                       .arg(kItem),
                                   {}, dbCursor::ForwardOnly);
                for (; !rs->isEOF(); rs->MoveNext())
                    unitOf.emplace(rs->intValue(0), rs->intValue(1));
                std::unordered_map<qint64, QString> units;
                for (std::size_t i = first; i < rows.size(); ++i) {
                    const auto unit = unitOf.find(rows[i].m_code);
                    if (unit == unitOf.end())
                        continue;
                    auto name = units.find(unit->second);
                    if (name == units.end()) {
                        auto unitRs = db.query(QStringLiteral("SELECT Name FROM Master WHERE Code = ?"), {unit->second});
                        name = units.emplace(unit->second, unitRs->isEOF() ? QString() : unitRs->textValue(0)).first;
                    }
                    rows[i].m_unitName = name->second;
                }
            }
            if (!ShowStockValue)
                return;
            clsStockValuation valuation(db, options);
            valuation.PrepareFor(rows.size() - first);
            for (std::size_t i = first; i < rows.size(); ++i)
                if (rows[i].m_quantityIn != 0)
                    rows[i].m_quantityOut = valuation.GetStockValue(rows[i].m_code, rows[i].m_quantityIn);
        };
        if (DataManager().SelectedCompanies().isEmpty()) {
            const clsCompany* company = OpenCompany();
            load(*open, company ? company->CompanyShortName() : QString(), clsMaster::CurrentYear());
            return rows;
        }
        clsLedgerGather gather(*open);
        gather.ForEachCompany([&](const clsLedgerGather::Source& company) {
            load(*company.db, company.shortName.isEmpty() ? company.name : company.shortName, company.yearLabel);
        });
        return rows;
    } catch (...) {
        DataManager().Error().ErrorHandler(kObject, QStringLiteral("LoadClosingStockAlpha"));
    }
    return std::nullopt;
}

std::optional<clsDisplayStockStatus::Rows>
clsDisplayStockStatus::LoadClosingStockGroup(const QDate& StartingDate, const QDate& EndingDate, bool ShowStockValue,
                                             const QString& strMatCenterString)
{
    try {
        Rows rows;
        dbConnection* db = clsMaster::CompanyDb();
        if (!db)
            return rows;
        // Each top-level group, and each item with its quantity (the year's opening, the stock
        // lines of the period, approval adjustments aside, and the opening-stock vouchers of the
        // day after it), summed down the items' indexes. A material centre (or centre group)
        // chosen keeps, as the stock by name does, to the opening held there and its own lines.
        const bool centre = !strMatCenterString.isEmpty();
        const QVariantList centreRange{strMatCenterString, CodeString::RangeEnd(strMatCenterString)};
        // The items' openings read apart for the whole company; at some centres the part of each
        // held there, item by item.
        std::unordered_map<qint64, double> openings;
        modStockLine::Opening held{QStringLiteral("0"), {}};
        if (centre)
            held = modStockLine::OpeningWithin(QStringLiteral("Master.Code"), clsMaster::CurrentYear(), 0, 0,
                                               strMatCenterString);
        else
            openings = OpeningQuantities(*db, clsMaster::CurrentYear());
        const QString& opening = held.sql;
        const QString lines = centre ? modStockLine::CentreWithin() : QString();
        // The opening-stock vouchers of the day after, few beside the items: summed apart.
        std::unordered_map<qint64, double> nextDaySums;
        {
            QVariantList params{EndingDate, EndingDate.addDays(1)};
            if (centre)
                params << centreRange;
            auto rs = db->query(QStringLiteral("SELECT Trans2.MasterCode1, Sum(Trans2.Value1) FROM Trans2 WHERE %1 "
                                               "AND Trans2.VchType = %2 AND Trans2.VchDate > ? AND Trans2.VchDate <= ?%3 "
                                               "GROUP BY Trans2.MasterCode1")
                                    .arg(modStockLine::Moves())
                                    .arg(kOpeningStockVoucher)
                                    .arg(lines),
                                params, dbCursor::ForwardOnly);
            for (; !rs->isEOF(); rs->MoveNext())
                nextDaySums[rs->intValue(0)] += rs->doubleValue(1);
        }
        QVariantList params = held.params;
        params << StartingDate << EndingDate;
        if (centre)
            params << centreRange;
        auto rs = db->query(
            QStringLiteral(
                "SELECT Code, Name, CodeString AS CodeStr, 0 AS Op, 0 AS Balance FROM Master "
                "WHERE MasterType = %1 AND Len(CodeString) = %2 "
                "UNION ALL SELECT Code, '', CodeString, 1, %5 + "
                "COALESCE((SELECT Sum(Trans2.Value1) FROM Trans2 WHERE Trans2.MasterCode1 = Master.Code "
                "AND %3 AND Trans2.VchDate >= ? AND Trans2.VchDate <= ?%6), 0) "
                "FROM Master WHERE MasterType = %4")
                .arg(kItemGroup)
                .arg(kLevel)
                .arg(modStockLine::Moves())
                .arg(kItem)
                .arg(opening, lines),
            params, dbCursor::ForwardOnly);
        // The rows as they come, put in code-path order here (groups before their items) as the
        // database orders them: a sort of the keys alone, not of the whole rows. The items of a
        // group then follow it.
        struct Read
        {
            qint64 code;
            QString name;
            QString path;
            bool item;
            double qty;
        };
        std::vector<Read> read;
        dbRowOrder order({{2, true}, {3, false}});
        for (; !rs->isEOF(); rs->MoveNext()) {
            order.add(*rs);
            const bool item = rs->intValue(3) != 0;
            double qty = 0;
            if (item) {
                const auto held = openings.find(rs->intValue(0));
                const auto nextDay = nextDaySums.find(rs->intValue(0));
                qty = (held == openings.end() ? rs->doubleValue(4) : held->second + rs->doubleValue(4)) +
                      (nextDay == nextDaySums.end() ? 0.0 : nextDay->second);
            }
            read.push_back({rs->intValue(0), item ? QString() : rs->textValue(1), rs->textValue(2), item, qty});
        }
        rs.reset();
        std::optional<clsStockValuation> valuation;
        if (ShowStockValue) {
            clsStockValuation::Options options = clsStockValuation::CompanyOptions(StartingDate, EndingDate);
            options.openingVouchersNextDay = true;
            options.centrePath = strMatCenterString;
            valuation.emplace(*db, options);
            valuation->PrepareFor(std::numeric_limits<std::size_t>::max());
        }
        const std::vector<std::size_t> inOrder = order.order();
        std::vector<ItemQuantity> items;
        for (std::size_t at = 0; at < inOrder.size();) {
            clsDisplayStockStatus row;
            const Read& first = read[inOrder[at]];
            row.m_codeString = first.path.left(kLevel);
            if (!first.item) {
                row.m_code = qint32(first.code);
                row.m_name1 = first.name;
            }
            double qty = 0;
            items.clear();
            for (; at < inOrder.size(); ++at) {
                const Read& r = read[inOrder[at]];
                if (QStringView(r.path).left(kLevel) != row.m_codeString)
                    break;
                if (!r.item)
                    continue;
                const double itemQty = Qty(r.qty);
                qty += itemQty;
                if (itemQty != 0)
                    items.push_back({qint32(r.code), itemQty});
            }
            row.m_quantityIn = Qty(qty);
            if (valuation)
                row.m_quantityOut = GetItemGroupStockValue(*valuation, items);
            rows.push_back(std::move(row));
        }
        return rows;
    } catch (...) {
        DataManager().Error().ErrorHandler(QStringLiteral("clsDisplayStockStstus"), QStringLiteral("LoadClosingStockGroup"));
    }
    return std::nullopt;
}

QString clsDisplayStockStatus::CentreName(const QString& strMatCenterString)
{
    try {
        dbConnection* db = clsMaster::CompanyDb();
        if (!db || strMatCenterString.isEmpty())
            return QString();
        return db
            ->scalar(
                QStringLiteral("SELECT Name FROM Master WHERE CodeString = ? AND MasterType IN (10, 11)"),
                {strMatCenterString})
            .toString();
    } catch (...) {
        DataManager().Error().ErrorHandler(kObject, QStringLiteral("CentreName"));
    }
    return QString();
}

double clsDisplayStockStatus::GetItemGroupStockValue(clsStockValuation& valuation, const std::vector<ItemQuantity>& items)
{
    double total = 0;
    try {
        for (const ItemQuantity& item : items)
            total += valuation.GetStockValue(item.code, item.qty);
    } catch (...) {
        DataManager().Error().ErrorHandler(kObject, QStringLiteral("GetItemGroupStockValue"));
    }
    return total;
}

std::vector<clsDisplayStockStatus::SizeRecord> clsDisplayStockStatus::ReadShadeSize(dbConnection& db,
                                                                                   const ShadeSizeFilter& f)
{
    // The same filters on the opening lines (Trans22) and on the movements (Trans2).
    auto lines = [&](const QString& select, const char* shadeColumn, const char* sizeColumn, QVariantList params) {
        Conditions c;
        c.Add(f.shade, shadeColumn);
        c.Add(f.size, sizeColumn);
        params << c.params;
        return std::make_pair(select + c.text, params);
    };
    // The opening lines of the year, each on its own; the movements of the period and the
    // opening-stock vouchers of the day after it (dated a day later than the stock they bring
    // in), summed by item, shade, size and centre. The movements are read in the stock lines'
    // index order and summed here: the database would sort the year's lines for its grouping.
    std::vector<ShadeSizeLines> parts;
    {
        const auto [select, params] = lines(QStringLiteral("SELECT MasterCode, CM1, CM2, %1, D1 FROM Trans22 "
                                                           "WHERE S1 = ? AND D1 <> 0")
                                                .arg(modStockLine::OpeningCentre()),
                                            "CM1", "CM2", {f.year});
        parts.push_back(ShadeSizeLines::Read(db, select, params, f.withShade, false));
    }
    const QString moves = QStringLiteral("SELECT MasterCode1, CM6, CM7, %1, Value1 FROM Trans2 WHERE %2 ")
                              .arg(modStockLine::Centre(), modStockLine::Moves());
    {
        const auto [select, params] =
            lines(moves + QStringLiteral("AND VchDate >= ? AND VchDate <= ?"), "CM6", "CM7", {f.from, f.to});
        parts.push_back(ShadeSizeLines::Read(db, select, params, f.withShade, true));
    }
    {
        const auto [select, params] = lines(moves + QStringLiteral("AND VchType = ? AND VchDate > ? AND VchDate <= ?"),
                                            "CM6", "CM7", {kOpeningStockVoucher, f.to, f.to.addDays(1)});
        parts.push_back(ShadeSizeLines::Read(db, select, params, f.withShade, true));
    }

    // The masters the lines name: an item (within the filters on items), shade, size or
    // material centre (within the centre asked for) that is not there keeps its lines out.
    std::vector<qint64> itemCodes, shadeCodes, sizeCodes, centreCodes;
    for (const ShadeSizeLines& part : parts)
        for (const ShadeSizeLines::Sum& sum : part.sums) {
            itemCodes.push_back(sum.item);
            shadeCodes.push_back(sum.shade);
            sizeCodes.push_back(sum.size);
            centreCodes.push_back(sum.centre);
        }
    Conditions onItems;
    onItems.Add(f.dept, "Master.CM6");
    onItems.Add(f.brand, "Master.CM7");
    onItems.Add(f.type, "Master.CM8");
    onItems.Add(f.style, "Master.CM9");
    onItems.Add(f.sole, "Master.CM5");
    onItems.Add(f.group, "Master.ParentGrp");
    // Items in the report's order (by name, then code), shades by name, sizes by value, then
    // name: names alike but for their case are one, as the report groups and orders them.
    const ShadeSizeMasters items = ShadeSizeMasters::Read(
        db, QStringLiteral("SELECT Master.Code, Master.Name, Master.Alias FROM Master WHERE Master.Code IN (%1)") +
                onItems.text,
        onItems.params, std::move(itemCodes), {{1, true}, {0}});
    const ShadeSizeMasters shades =
        f.withShade ? ShadeSizeMasters::Read(db, QStringLiteral("SELECT Code, Name FROM Master WHERE Code IN (%1)"),
                                             {}, std::move(shadeCodes), {{1, true}})
                    : ShadeSizeMasters();
    const ShadeSizeMasters sizes =
        ShadeSizeMasters::Read(db, QStringLiteral("SELECT Code, Name, CM1 FROM Master WHERE Code IN (%1)"), {},
                               std::move(sizeCodes), {{2}, {1, true}});
    Conditions onCentres;
    if (!f.matCentre.isEmpty())
        onCentres.Add(QStringLiteral(" AND MatCntMaster.CodeString >= ? AND MatCntMaster.CodeString < ?"),
                      {f.matCentre, CodeString::RangeEnd(f.matCentre)});
    const ShadeSizeMasters centres =
        f.matCentre.isEmpty()
            ? ShadeSizeMasters()
            : ShadeSizeMasters::Read(db,
                                     QStringLiteral("SELECT MatCntMaster.Code FROM Master AS MatCntMaster WHERE "
                                                    "MatCntMaster.Code IN (%1)") +
                                         onCentres.text,
                                     onCentres.params, std::move(centreCodes), {});

    // Each part's sums by item, shade name, size name and value, in the order the sums come
    // (the names shown are those of the last); the movements only where they do not cancel
    // out. Then all in the report's order, a part's row before the next part's of the same
    // item, shade and size.
    struct Row
    {
        std::size_t item, shade, size; // the masters' places in `items`, `shades`, `sizes`
        int part;
        double qty = 0;
        bool counted = false;
        std::size_t itemRank, shadeRank, sizeRank;
    };
    std::vector<Row> rows;
    for (int part = 0; part < int(parts.size()); ++part) {
        std::map<std::tuple<std::size_t, std::size_t, std::size_t>, std::size_t> grouped;
        const std::size_t first = rows.size();
        for (const ShadeSizeLines::Sum& sum : parts[std::size_t(part)].sums) {
            const std::size_t item = items.find(sum.item);
            const std::size_t shade = f.withShade ? shades.find(sum.shade) : 0;
            const std::size_t size = sizes.find(sum.size);
            // A centre is asked of a line only when the report keeps to some centres: a line
            // whose centre has no master counts in the whole stock, as in every other reader.
            if (item == ShadeSizeMasters::kNone || shade == ShadeSizeMasters::kNone || size == ShadeSizeMasters::kNone ||
                (!f.matCentre.isEmpty() && centres.find(sum.centre) == ShadeSizeMasters::kNone))
                continue;
            const std::size_t shadeRank = f.withShade ? shades.rank(shade) : 0;
            const auto [at, added] =
                grouped.try_emplace({items.rank(item), shadeRank, sizes.rank(size)}, rows.size());
            if (added)
                rows.push_back({item, shade, size, part, 0, false, items.rank(item), shadeRank, sizes.rank(size)});
            Row& row = rows[at->second];
            row.shade = shade;
            row.size = size;
            if (sum.counted) {
                row.qty += sum.qty;
                row.counted = true;
            }
        }
        if (part > 0)
            rows.erase(std::remove_if(rows.begin() + long(first), rows.end(),
                                      [](const Row& r) { return !r.counted || r.qty == 0; }),
                       rows.end());
    }
    std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
        return std::tie(a.itemRank, a.shadeRank, a.sizeRank, a.part) <
               std::tie(b.itemRank, b.shadeRank, b.sizeRank, b.part);
    });
    std::vector<SizeRecord> records;
    records.reserve(rows.size());
    for (const Row& r : rows)
        records.push_back({qint32(items.code(r.item)), items.text(r.item, 1), items.text(r.item, 2),
                           f.withShade ? shades.text(r.shade, 1) : QString(), sizes.text(r.size, 1),
                           sizes.number(r.size, 2), r.qty});
    return records;
}

std::optional<clsDisplayStockStatus::Rows> clsDisplayStockStatus::LoadClosingStockAlphaShadeSize(
    qint32 lngGroupCode, const QDate& StartingDate, const QDate& EndingDate, bool bItemSizeDetail,
    bool bWithShadeDetail, qint32 lngDeptCode, qint32 lngBrandCode, qint32 lngTypeCode, qint32 lngStyleCode,
    qint32 lngSoleCode, qint32 lngShadeCode, qint32 lngSizeCode, const QString& strMatCenterString)
{
    try {
        Rows rows;
        dbConnection* db = clsMaster::CompanyDb();
        if (!db)
            return rows;
        const std::vector<SizeRecord> records =
            ReadShadeSize(*db, {lngGroupCode, StartingDate, EndingDate, bWithShadeDetail, lngDeptCode, lngBrandCode,
                                lngTypeCode, lngStyleCode, lngSoleCode, lngShadeCode, lngSizeCode,
                                strMatCenterString, clsMaster::CurrentYear()});
        std::size_t at = 0;
        while (at < records.size()) {
            const SizeRecord& first = records[at];
            clsDisplayStockStatus row;
            row.m_code = first.item;
            row.m_name1 = first.itemName;
            row.m_alias = first.alias;
            if (bWithShadeDetail)
                row.m_shadeName = first.shade;
            SizeText sizes;
            double qty = 0;
            for (; at < records.size() && records[at].item == row.m_code &&
                   (!bWithShadeDetail || SameName(records[at].shade, row.m_shadeName));
                 ++at) {
                sizes.Add(records[at].size, records[at].balance);
                qty += records[at].balance;
            }
            row.m_sizeDetail = sizes.Text();
            row.m_quantityIn = Qty(qty);
            // Sizes that add up to 0 give no row (nor the item's summary after it).
            if (row.m_quantityIn == 0)
                continue;
            const qint32 item = row.m_code;
            rows.push_back(std::move(row));
            if (bItemSizeDetail && (at == records.size() || records[at].item != item)) {
                clsDisplayStockStatus summary;
                summary.m_sizeDetail = GetItemSizeDetail(*db, item, StartingDate, EndingDate);
                rows.push_back(std::move(summary));
            }
        }
        return rows;
    } catch (...) {
        DataManager().Error().ErrorHandler(kObject, QStringLiteral("LoadClosingStockAlphaShadeSize"));
    }
    return std::nullopt;
}

QString clsDisplayStockStatus::GetItemSizeDetail(dbConnection& db, qint32 item, const QDate& StartingDate,
                                                 const QDate& EndingDate)
{
    // The item's sizes over all its shades and material centres, whatever the report's filters
    // (a line without a size counts nowhere); the opening-stock vouchers of the day after count,
    // as in the rows.
    auto rs = db.query(
        QStringLiteral("SELECT SizeMaster.Name AS SizeName, SizeMaster.CM1 AS SizeValue, "
                       "Sum(Trans22.D1) AS Balance FROM Trans22 "
                       "INNER JOIN Master AS SizeMaster ON Trans22.CM2 = SizeMaster.Code "
                       "WHERE Trans22.MasterCode = ? AND Trans22.S1 = ? AND Trans22.D1 <> 0 "
                       "GROUP BY SizeMaster.Name, SizeMaster.CM1 "
                       "UNION ALL SELECT SizeMaster.Name, SizeMaster.CM1, Sum(Trans2.Value1) FROM Trans2 "
                       "INNER JOIN Master AS SizeMaster ON Trans2.CM7 = SizeMaster.Code "
                       "WHERE Trans2.MasterCode1 = ? AND %1 "
                       "AND ((Trans2.VchDate >= ? AND Trans2.VchDate <= ?) OR (Trans2.VchType = ? "
                       "AND Trans2.VchDate > ? AND Trans2.VchDate <= ?)) "
                       "GROUP BY SizeMaster.Name, SizeMaster.CM1 HAVING Sum(Trans2.Value1) <> 0 "
                       "ORDER BY SizeValue, SizeName")
            .arg(modStockLine::Moves()),
        {item, clsMaster::CurrentYear(), item, StartingDate, EndingDate, kOpeningStockVoucher, EndingDate,
         EndingDate.addDays(1)});
    SizeText sizes;
    for (; !rs->isEOF(); rs->MoveNext())
        sizes.Add(rs->textValue(0), rs->doubleValue(2));
    return sizes.Text();
}

std::optional<clsDisplayStockStatus::Rows> clsDisplayStockStatus::LoadClosingStockShadeSizeHorizantal(
    qint32 lngGroupCode, const QDate& StartingDate, const QDate& EndingDate, bool, bool bWithShadeDetail,
    qint32 lngDeptCode, qint32 lngBrandCode, qint32 lngTypeCode, qint32 lngStyleCode, qint32 lngSoleCode,
    qint32 lngShadeCode, qint32 lngSizeCode, const QString& strMatCenterString)
{
    try {
        Rows rows;
        dbConnection* db = clsMaster::CompanyDb();
        if (!db)
            return rows;
        const std::vector<SizeRecord> records =
            ReadShadeSize(*db, {lngGroupCode, StartingDate, EndingDate, bWithShadeDetail, lngDeptCode, lngBrandCode,
                                lngTypeCode, lngStyleCode, lngSoleCode, lngShadeCode, lngSizeCode,
                                strMatCenterString, clsMaster::CurrentYear()});
        // The size columns first, in size order (by value, then name), each name once.
        std::vector<std::pair<double, QString>> sizes;
        for (const SizeRecord& r : records)
            sizes.emplace_back(r.sizeValue, r.size);
        std::sort(sizes.begin(), sizes.end());
        std::set<QString> announced;
        for (auto& [value, name] : sizes) {
            if (!announced.insert(name.toUpper()).second)
                continue;
            QString sizeName = name;
            if (m_events.LoadSizeNameHor)
                m_events.LoadSizeNameHor(sizeName);
        }
        // Then one row per item, size and shade, kept whatever its quantity.
        std::size_t at = 0;
        while (at < records.size()) {
            const SizeRecord& first = records[at];
            clsDisplayStockStatus row;
            row.m_code = first.item;
            row.m_name1 = first.itemName;
            row.m_alias = first.alias;
            row.m_sizeDetail = first.size;
            row.m_shadeName = first.shade;
            double qty = 0;
            for (; at < records.size() && records[at].item == row.m_code && SameName(records[at].size, first.size) &&
                   SameName(records[at].shade, row.m_shadeName);
                 ++at)
                qty += records[at].balance;
            row.m_quantityIn = Qty(qty);
            rows.push_back(std::move(row));
        }
        return rows;
    } catch (...) {
        DataManager().Error().ErrorHandler(kObject, QStringLiteral("LoadClosingStockShadeSizeHorizantal"));
    }
    return std::nullopt;
}
