#include "clsStockValuation.h"

#include "clsCompany.h"
#include "clsConfigFeature.h"
#include "clsConfigFeatureInventory.h"
#include "clsConstants.h"
#include "CodeString.h"
#include "clsStock.h"
#include "clsDataManager.h"
#include "db/JetFormat.h"
#include "db/dbConnection.h"
#include "db/dbRecordset.h"
#include "modStockLine.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <tuple>

namespace {


double Round2(double value)
{
    return JetFormat::Round(value, 2, false);
}

// The rate of an opening row: its value over its quantity, or the value itself when it holds
// no quantity. The rate is not cut to paisa: an opening carried from the year before seldom
// divides evenly (70 Kg worth 29,000.00), and the stock of it left untouched must be worth its
// value, not 70 at 414.29 = 29,000.30; the layers' total is rounded once.
double OpeningRate(double qty, double value)
{
    return qty != 0 ? value / qty : value;
}

// Codes as a list of numbers for a statement (numbers, never text), in the order given.
template <typename It> QString NumberList(It first, It last)
{
    QString list;
    list.reserve(int(last - first) * 8);
    for (It code = first; code != last; ++code) {
        if (!list.isEmpty())
            list += QLatin1Char(',');
        list += QString::number(*code);
    }
    return list;
}

// The numbers (AutoVchNo) of the vouchers of the codes given (each once, in order), read a
// few thousand at a time by code; a code of no voucher, or of a voucher without a number, has
// none in the map.
std::unordered_map<qint64, qint64> VoucherNumbers(dbConnection& db, const std::vector<qint64>& codes)
{
    constexpr std::size_t kAtATime = 4000;
    std::unordered_map<qint64, qint64> numbers;
    for (std::size_t from = 0; from < codes.size(); from += kAtATime) {
        const QString list =
            NumberList(codes.begin() + long(from), codes.begin() + long(std::min(codes.size(), from + kAtATime)));
        auto rs = db.query(QStringLiteral("SELECT VchCode, AutoVchNo FROM Trans1 WHERE VchCode IN (%1)").arg(list), {},
                           dbCursor::ForwardOnly);
        for (; !rs->isEOF(); rs->MoveNext())
            if (!rs->isNull(1))
                numbers.emplace(rs->intValue(0), rs->intValue(1));
    }
    return numbers;
}

// Items' codes as a list for a statement, each once, in order.
QString CodeList(const std::vector<qint32>& items)
{
    std::vector<qint32> codes(items.begin(), items.end());
    std::sort(codes.begin(), codes.end());
    codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
    return NumberList(codes.begin(), codes.end());
}

// The rate of an opening line (none for a line without quantity).
double LineRate(double qty, double amount)
{
    return qty != 0 ? amount / qty : 0.0;
}

// Valued for the whole company, a stock transfer's line into its centre moves goods the
// company already holds, at their old cost, and prices nothing of its own.
constexpr int kStockTransfer = modStockLine::StockTransfer;
const QString kNotTransferred = QStringLiteral(" AND Trans2.VchType <> %1").arg(kStockTransfer);

// The order of an item's lines: by date, voucher number, voucher and line (lines alike up to
// there by quantity).
const QString kLineOrder = QStringLiteral("Trans2.VchDate %1, Trans1.AutoVchNo %1, Trans2.VchCode %1, "
                                          "Trans2.SrNumber %1, Trans2.Value1 %1");

// An inward stock line read as a layer, before it is put in its item's order.
struct LayerLine
{
    int item; // the item's place among the items read
    int date; // the date's number as read (LineDates::Id), then its rank (LineDates::Ranks)
    int place;
    // The voucher's number, where it decides the order; a voucher without one (no voucher row,
    // or a Null number) comes first (kNoNumber), as the database sorts a Null.
    qint64 number;
    qint64 voucher;
    qint64 srNumber;
    double qty;
    double rate;
    qint64 row;
};
constexpr qint64 kNoNumber = std::numeric_limits<qint64>::min();

// The lines' dates (a few hundred distinct texts) numbered as read and ranked once in their
// text order, so that the lines sort on numbers.
class LineDates
{
public:
    int Id(QByteArrayView date)
    {
        // Lines come a day's together: the last date is looked up once for all its lines.
        if (m_lastId >= 0 && date == QByteArrayView(m_dates[std::size_t(m_lastId)]))
            return m_lastId;
        auto id = m_ids.constFind(QByteArray::fromRawData(date.data(), date.size()));
        if (id == m_ids.constEnd()) {
            m_dates.push_back(date.toByteArray());
            id = m_ids.insert(m_dates.back(), int(m_dates.size()) - 1);
        }
        m_lastId = *id;
        return m_lastId;
    }
    // The rank in text order of each date by its number.
    std::vector<int> Ranks() const
    {
        std::vector<int> byText(m_dates.size());
        std::iota(byText.begin(), byText.end(), 0);
        std::sort(byText.begin(), byText.end(), [this](int a, int b) { return m_dates[a] < m_dates[b]; });
        std::vector<int> rankOf(m_dates.size());
        for (std::size_t i = 0; i < byText.size(); ++i)
            rankOf[byText[i]] = int(i);
        return rankOf;
    }

private:
    QHash<QByteArray, int> m_ids;
    std::vector<QByteArray> m_dates;
    int m_lastId = -1;
};

// Puts each item's lines (item i's at [starts[i], starts[i + 1]), their dates ranked) in the
// order of its layers: by date, voucher number, voucher, line and quantity, lines alike in all
// of these in the table's order. An item's lines of one day from more than one voucher are
// ordered by the vouchers' numbers: those vouchers' numbers alone are read. Read in date order,
// an item's lines need sorting only among those of one day; lines not in date order are sorted
// whole, by their numbers.
void OrderLayerLines(dbConnection& db, std::vector<LayerLine>& lines, const std::vector<std::size_t>& starts)
{
    const std::size_t items = starts.size() - 1;
    std::vector<bool> whole(items, false);
    std::vector<qint64> numbered;
    auto dayEnd = [](std::vector<LayerLine>::iterator day, std::vector<LayerLine>::iterator last) {
        return std::find_if(day, last, [&](const LayerLine& line) { return line.date != day->date; });
    };
    for (std::size_t i = 0; i < items; ++i) {
        const auto first = lines.begin() + long(starts[i]);
        const auto last = lines.begin() + long(starts[i + 1]);
        whole[i] = !std::is_sorted(first, last, [](const LayerLine& a, const LayerLine& b) { return a.date < b.date; });
        for (auto day = first; day != last;) {
            const auto end = whole[i] ? last : dayEnd(day, last);
            if (std::any_of(day, end, [&](const LayerLine& line) { return line.voucher != day->voucher; }))
                for (auto line = day; line != end; ++line)
                    numbered.push_back(line->voucher);
            day = end;
        }
    }
    std::sort(numbered.begin(), numbered.end());
    numbered.erase(std::unique(numbered.begin(), numbered.end()), numbered.end());
    const std::unordered_map<qint64, qint64> numbers = VoucherNumbers(db, numbered);
    const auto before = [](const LayerLine& a, const LayerLine& b) {
        return std::tie(a.date, a.number, a.voucher, a.srNumber, a.qty, a.row) <
               std::tie(b.date, b.number, b.voucher, b.srNumber, b.qty, b.row);
    };
    for (std::size_t i = 0; i < items; ++i) {
        const auto first = lines.begin() + long(starts[i]);
        const auto last = lines.begin() + long(starts[i + 1]);
        for (auto day = first; day != last;) {
            const auto end = whole[i] ? last : dayEnd(day, last);
            if (end - day > 1) {
                for (auto line = day; line != end; ++line) {
                    const auto number = numbers.find(line->voucher);
                    line->number = number != numbers.end() ? number->second : kNoNumber;
                }
                std::sort(day, end, before);
            }
            day = end;
        }
    }
}

// Adds a statement's first row (a quantity and an amount) to the running sums; no row adds nothing.
void AddQuantityAndAmount(dbRecordset& rs, double& qty, double& amount)
{
    if (rs.isEOF())
        return;
    qty += rs.doubleValue(0);
    amount += rs.doubleValue(1);
}

} // namespace

clsStockValuation::Options clsStockValuation::CompanyOptions(const QDate& from, const QDate& to)
{
    Options options;
    options.from = from;
    options.to = to;
    if (const clsCompany* company = OpenCompany()) {
        options.yearLabel = company->CurrentYear();
        if (const auto inventory = company->ConfigInventory()) {
            options.method = inventory->StockValMethod();
            options.itemOwnMethod = inventory->SepStkValMethod();
        }
        if (const auto general = company->ConfigGenral())
            options.currencyDecimals = std::clamp(general->CurrencyDecimalPlace().toInt(), 0, 6);
    }
    return options;
}

clsStockValuation::clsStockValuation(dbConnection& db, Options options) : m_db(db), m_options(std::move(options)) {}

clsStockValuation::~clsStockValuation() = default;

// The date bounds of the lines, as conditions with their values.
QString clsStockValuation::DateBounds(const QDate& from, QVariantList& params) const
{
    QString text;
    if (from.isValid()) {
        text += QStringLiteral(" AND Trans2.VchDate >= ?");
        params << from;
    }
    const QDate& to = m_options.to;
    if (to.isValid() && m_options.openingVouchersNextDay) {
        text += QStringLiteral(" AND Trans2.VchDate <= ? AND (Trans2.VchDate <= ? OR Trans2.VchType = 31)");
        params << to.addDays(1) << to;
    } else if (to.isValid()) {
        text += QStringLiteral(" AND Trans2.VchDate <= ?");
        params << to;
    }
    return text;
}

QString clsStockValuation::StockRecTypes() const
{
    return modStockLine::Owns();
}

QString clsStockValuation::LayerLines(QVariantList& params) const
{
    if (!AtCentres())
        return kNotTransferred;
    const QVariantList range{m_options.centrePath, CodeString::RangeEnd(m_options.centrePath)};
    params << range << range;
    return modStockLine::BroughtWithin();
}

QString clsStockValuation::CentreLines(QVariantList& params) const
{
    if (!AtCentres())
        return QString();
    params << m_options.centrePath << CodeString::RangeEnd(m_options.centrePath);
    return modStockLine::CentreWithin();
}

void clsStockValuation::ReadCentreOpenings(const QString& itemList,
                                           std::unordered_map<qint32, std::vector<Layer>>& into)
{
    const QVariantList range{m_options.centrePath, CodeString::RangeEnd(m_options.centrePath)};
    const QString listed = itemList.isEmpty() ? QString() : QStringLiteral(" AND MasterCode IN (%1)").arg(itemList);
    struct Held
    {
        double rowQty = 0, rowValue = 0;
        double linesQty = 0, linesValue = 0;
        bool linesPriced = false;
        // The lines held at the centres: quantity and value, oldest first.
        std::vector<std::pair<double, double>> within;
    };
    std::unordered_map<qint32, Held> items;
    std::vector<qint32> order;
    const auto heldOf = [&](qint32 item) -> Held& {
        const auto [found, added] = items.try_emplace(item);
        if (added)
            order.push_back(item);
        return found->second;
    };
    {
        // Every opening line of the item counts in what the lines place; those at the centres
        // are layers, in their order (as the year end numbered them, then as written).
        auto rs = m_db.query(QStringLiteral("SELECT MasterCode, D1, D6, CASE WHEN 1 = 1%1 THEN 1 ELSE 0 END "
                                            "FROM Trans22 WHERE S1 = ?%2 ORDER BY MasterCode, CM3, rowid")
                                 .arg(modStockLine::Within(modStockLine::OpeningCentre()), listed),
                             {range.at(0), range.at(1), m_options.yearLabel}, dbCursor::ForwardOnly);
        for (; !rs->isEOF(); rs->MoveNext()) {
            Held& held = heldOf(qint32(rs->intValue(0)));
            const double qty = rs->doubleValue(1);
            const double value = rs->doubleValue(2);
            held.linesQty += qty;
            held.linesValue += value;
            held.linesPriced = held.linesPriced || value != 0;
            if (rs->intValue(3) != 0)
                held.within.emplace_back(qty, value);
        }
    }
    auto rs = m_db.query(QStringLiteral("SELECT MasterCode, D1, D15 FROM Trans21 WHERE S1 = ? AND S2 = ?%1").arg(listed),
                         {m_options.yearLabel, DataManager().Constants().BALANCE_OPENING()}, dbCursor::ForwardOnly);
    for (; !rs->isEOF(); rs->MoveNext()) {
        Held& held = heldOf(qint32(rs->intValue(0)));
        held.rowQty = rs->doubleValue(1);
        held.rowValue = rs->doubleValue(2);
    }
    // What no line places is the home centre's.
    if (m_homeWithin < 0)
        m_homeWithin = m_db.scalar(QStringLiteral("SELECT CASE WHEN 1 = 1%1 THEN 1 ELSE 0 END")
                                       .arg(modStockLine::Within(QString::number(modStockLine::HomeCentre))),
                                   range)
                           .toInt() != 0;
    for (const qint32 item : order) {
        const Held& held = items[item];
        // Lines written without values are priced at the opening row's rate.
        const bool priced = held.linesPriced;
        const double rowRate = OpeningRate(held.rowQty, held.rowValue);
        std::vector<Layer> layers;
        for (const auto& [qty, value] : held.within)
            if (qty > 0.0000001)
                layers.push_back({qty, priced ? LineRate(qty, value) : rowRate});
        const double rest = held.rowQty - held.linesQty;
        if (m_homeWithin > 0 && rest > 0.0000001)
            layers.push_back({rest, priced ? OpeningRate(rest, held.rowValue - held.linesValue) : rowRate});
        if (!layers.empty()) {
            std::vector<Layer>& to = into[item];
            to.insert(to.end(), layers.begin(), layers.end());
        }
    }
}

std::vector<clsStockValuation::Layer> clsStockValuation::CentreOpening(qint32 item)
{
    std::unordered_map<qint32, std::vector<Layer>> read;
    ReadCentreOpenings(QString::number(item), read);
    return std::move(read[item]);
}

QDate clsStockValuation::OpeningDay() const
{
    // The year's opening row holds the stock of the day before the year's first day.
    bool numeric = false;
    const int year = m_options.yearLabel.toInt(&numeric);
    if (numeric && year > 0)
        return QDate(year, 4, 1).addDays(-1);
    return m_options.from.isValid() ? m_options.from.addDays(-1) : QDate();
}

clsStockValuation::Approvals clsStockValuation::ReadApprovals(const QDate& asOn) const
{
    Approvals result;
    const QDate day = asOn.isValid() ? asOn : QDate(9999, 12, 31);
    bool anyReceived = false;
    for (const auto& [item, pending] : clsStock::PendingOnApproval(m_db, day)) {
        result[item] = {pending.receivedQty, 0, pending.issuedQty};
        anyReceived = anyReceived || pending.receivedQty > 0;
    }
    if (!anyReceived)
        return result;
    // The goods held on approval at the suppliers' own prices: the average of the item's
    // approval receipts up to the day.
    auto rs = m_db.query(QStringLiteral("SELECT MasterCode1, Sum(Value1 * D2), Sum(Value1) FROM Trans2 "
                                        "WHERE RecType = %1 AND VchType = 4 AND Value1 > 0 AND VchDate <= ? "
                                        "GROUP BY MasterCode1")
                             .arg(modStockLine::MovingRecType),
                         {day});
    std::unordered_set<qint32> receipts;
    for (; !rs->isEOF(); rs->MoveNext()) {
        const auto found = result.find(qint32(rs->intValue(0)));
        if (found == result.end() || rs->doubleValue(2) == 0)
            continue;
        found->second.receivedRate = rs->doubleValue(1) / rs->doubleValue(2);
        receipts.insert(found->first);
    }
    // Goods are held on approval only by an approval receipt: a bill against an approval with
    // none on record holds nothing of a supplier's.
    for (auto& [item, onApproval] : result)
        if (!receipts.count(item))
            onApproval.received = 0;
    return result;
}

const clsStockValuation::OnApproval& clsStockValuation::ApprovalOf(qint32 item, bool atOpening)
{
    static const OnApproval none;
    if (!m_options.approvalsApart || AtCentres())
        return none;
    const int which = atOpening ? 1 : 0;
    if (!m_approvalsRead[which]) {
        m_approvals[which] = ReadApprovals(atOpening ? OpeningDay() : m_options.to);
        m_approvalsRead[which] = true;
    }
    const auto found = m_approvals[which].find(item);
    return found == m_approvals[which].end() ? none : found->second;
}

clsStockValuation::OnApproval clsStockValuation::ApprovalsAt(qint32 item)
{
    return ApprovalOf(item, false);
}

double clsStockValuation::OwnedOpeningValue(qint32 item, double qty, double value)
{
    (void)qty;
    const OnApproval& a = ApprovalOf(item, true);
    return Round2(value - a.received * a.receivedRate);
}

std::vector<clsStockValuation::Layer> clsStockValuation::OwnedOpening(qint32 item, double qty, double value,
                                                                      const std::vector<Layer>& lines)
{
    const OnApproval& a = ApprovalOf(item, true);
    double linesQty = 0;
    double linesValue = 0;
    for (const Layer& line : lines) {
        linesQty += line.qty;
        linesValue += line.qty * line.rate;
    }
    // What the row holds beyond its lines is the value of the goods out on approval then.
    const double beyondLines = value - linesValue;
    const bool byLines = !lines.empty() && std::fabs(linesQty - qty) < 0.0005 &&
                         (a.issued > 0 ? beyondLines > -0.005 : std::fabs(beyondLines) < 0.005);
    std::vector<Layer> layers;
    if (!byLines) {
        const double q = qty - a.received + a.issued;
        const double v = value - a.received * a.receivedRate;
        layers.push_back({q, OpeningRate(q, v)});
        return layers;
    }
    // The lines, in their order, up to the quantity they hold together: lines of no or less
    // than no quantity (a centre or shade given out beyond what came in) and the unpriced rest
    // laid beside them hold no layer of their own.
    double room = linesQty;
    for (const Layer& line : lines) {
        const double taken = std::min(line.qty, room);
        if (taken <= 0.0000001)
            continue;
        layers.push_back({taken, line.rate, line.place});
        room -= taken;
    }
    double left = a.received;
    while (left > 0.0000001 && !layers.empty()) {
        Layer& last = layers.back();
        const double taken = std::min(left, last.qty);
        const double rest = last.qty - taken;
        left -= taken;
        if (rest <= 0.0000001) {
            layers.pop_back();
            continue;
        }
        last.rate = (last.qty * last.rate - taken * a.receivedRate) / rest;
        last.qty = rest;
    }
    if (a.issued > 0) {
        // FIFO kept them as the oldest of the goods owned, LIFO as the newest.
        const Layer out{a.issued, beyondLines / a.issued};
        if (MethodOf(item) == Lifo)
            layers.push_back(out);
        else
            layers.insert(layers.begin(), out);
    }
    return layers;
}

int clsStockValuation::MethodOf(qint32 item)
{
    if (!m_options.itemOwnMethod)
        return m_options.method;
    if (!m_ownMethodsRead) {
        auto rs = m_db.query(QStringLiteral("SELECT Code, CM2 FROM Master WHERE MasterType = 6 AND CM2 <> 0"));
        for (; !rs->isEOF(); rs->MoveNext())
            m_ownMethods.emplace(qint32(rs->intValue(0)), int(rs->intValue(1)));
        m_ownMethodsRead = true;
    }
    const auto found = m_ownMethods.find(item);
    return found == m_ownMethods.end() ? m_options.method : found->second;
}

double clsStockValuation::GetStockValue(qint32 item, double quantity, double* rate)
{
    const OnApproval& a = quantity > 0 ? ApprovalOf(item, false) : OnApproval();
    const double held = std::min(quantity, a.received);
    if (held <= 0)
        return OwnedValue(item, quantity, rate);
    const double value = Round2(OwnedValue(item, quantity - held) + Round2(held * a.receivedRate));
    if (rate)
        *rate = value / quantity;
    return value;
}

double clsStockValuation::OwnedValue(qint32 item, double quantity, double* rate)
{
    return ValueBy(MethodOf(item), item, quantity, rate);
}

std::vector<clsStockValuation::Layer> clsStockValuation::KeptLayers(qint32 item, double quantity)
{
    std::vector<Layer> kept;
    const int method = MethodOf(item);
    if ((method != Fifo && method != Lifo) || quantity <= 0)
        return kept;
    const std::vector<Layer> layers = LayersOf(item);
    const bool fifo = method == Fifo;
    const std::size_t n = layers.size();
    double left = quantity;
    for (std::size_t i = 0; i < n && left > 0; ++i) {
        const Layer& layer = layers[fifo ? n - 1 - i : i];
        if (layer.qty <= 0)
            continue;
        const double taken = std::min(left, layer.qty);
        kept.push_back({taken, layer.rate, layer.place});
        left -= taken;
    }
    if (left > 0.0000001) {
        const double beyond =
            m_options.beyondLayers && !layers.empty() ? (fifo ? layers.front() : layers.back()).rate : 0.0;
        kept.push_back({left, beyond});
    }
    if (fifo)
        std::reverse(kept.begin(), kept.end());
    return kept;
}

double clsStockValuation::ValueBy(int method, qint32 item, double quantity, double* rate)
{
    switch (method) {
    case Fifo:
        return StockValue_FIFOLIFO(item, quantity, 1, rate);
    case Lifo:
        return StockValue_FIFOLIFO(item, quantity, 2, rate);
    case LastPurchase:
    case LastQtyIn:
    case LastSale:
        return StockValue(item, quantity, method, rate);
    case WeightedAverage:
        return StockValue_Average(item, quantity, rate);
    case InvoiceMrp:
        return StockValue_MRP(item, quantity, rate);
    case SelfEvaluation:
    case ItemPurchasePrice:
    case ItemSalePrice:
    case ItemMrp:
        return StockValue1(item, quantity, method, rate);
    default:
        return 0;
    }
}

const std::vector<clsStockValuation::Layer>& clsStockValuation::LayersOf(qint32 item)
{
    // The layers are handed out, not copied: a report values an item once per line it shows.
    if (m_allLayersRead && InPass(item)) {
        static const std::vector<Layer> none;
        const auto found = m_allLayers.find(item);
        return found == m_allLayers.end() ? none : found->second;
    }
    std::vector<Layer>& layers = m_itemLayers;
    layers.clear();
    if (m_options.openingLayer && m_openingItems.count(item) != 0) {
        const auto found = m_openings.find(item);
        if (found != m_openings.end())
            layers = found->second;
    } else if (m_options.openingLayer && AtCentres()) {
        layers = CentreOpening(item);
    } else if (m_options.openingLayer) {
        auto rs = m_db.query(QStringLiteral("SELECT D1, D15 FROM Trans21 WHERE MasterCode = ? AND S1 = ? AND S2 = ?"),
                             {item, m_options.yearLabel, DataManager().Constants().BALANCE_OPENING()});
        if (!rs->isEOF()) {
            // The opening lines, oldest first, as the year end wrote the layers it carried.
            std::vector<Layer> lines;
            // Where each line is held (its shade, size, centre and MRP) is read only for layers
            // kept by their place.
            auto lineRs = m_db.query(QStringLiteral("SELECT D1, D6, %1 FROM Trans22 WHERE MasterCode = ? "
                                                    "AND S1 = ? ORDER BY CM3, rowid")
                                         .arg(m_options.keyedLayers
                                                  ? QStringLiteral("CM1, CM2, %1, D7").arg(modStockLine::OpeningCentre())
                                                  : QStringLiteral("0, 0, 0, 0")),
                                     {item, m_options.yearLabel});
            for (; !lineRs->isEOF(); lineRs->MoveNext()) {
                const int place = m_options.keyedLayers ? PlaceIndex({lineRs->intValue(2), lineRs->intValue(3),
                                                                      lineRs->intValue(4), lineRs->doubleValue(5)})
                                                        : -1;
                lines.push_back({lineRs->doubleValue(0), LineRate(lineRs->doubleValue(0), lineRs->doubleValue(1)), place});
            }
            const std::vector<Layer> opening = OwnedOpening(item, rs->doubleValue(0), rs->doubleValue(1), lines);
            layers.insert(layers.end(), opening.begin(), opening.end());
        }
    }
    // Only inward lines are layers: an outward line takes stock away and prices none. The lines
    // come in the index's order and are put in the layers' order here (OrderLayerLines), as the
    // one pass puts them; their places only for layers kept by their place.
    QVariantList params{item};
    QString bounds = DateBounds(m_options.from, params);
    bounds += LayerLines(params);
    auto rs = m_db.query(QStringLiteral("SELECT Trans2.VchDate, Trans2.VchCode, Trans2.SrNumber, Trans2.Value1, "
                                        "Trans2.D2, Trans2.rowid, %3 FROM Trans2 WHERE Trans2.MasterCode1 = ? "
                                        "AND %1 AND Trans2.Value1 > 0%2")
                             .arg(StockRecTypes(), bounds,
                                  m_options.keyedLayers
                                      ? QStringLiteral("Trans2.CM6, Trans2.CM7, %1, Trans2.D8").arg(modStockLine::Centre())
                                      : QStringLiteral("0, 0, 0, 0")),
                         params, dbCursor::ForwardOnly);
    LineDates dates;
    std::vector<LayerLine> lines;
    for (; !rs->isEOF(); rs->MoveNext()) {
        const int place = m_options.keyedLayers
                              ? PlaceIndex({rs->intValue(6), rs->intValue(7), rs->intValue(8), rs->doubleValue(9)})
                              : -1;
        lines.push_back({0, dates.Id(rs->storedText(0)), place, 0, rs->intValue(1), rs->intValue(2), rs->doubleValue(3),
                         rs->doubleValue(4), rs->intValue(5)});
    }
    const std::vector<int> rankOf = dates.Ranks();
    for (LayerLine& line : lines)
        line.date = rankOf[std::size_t(line.date)];
    OrderLayerLines(m_db, lines, {0, lines.size()});
    layers.reserve(layers.size() + lines.size());
    for (const LayerLine& line : lines)
        layers.push_back({line.qty, line.rate, line.place});
    return layers;
}

int clsStockValuation::PlaceIndex(const LayerPlace& place)
{
    const auto key = std::make_tuple(place.shade, place.size, place.centre, place.mrp);
    const auto found = m_placeIndex.find(key);
    if (found != m_placeIndex.end())
        return found->second;
    m_places.push_back(place);
    m_placeIndex.emplace(key, int(m_places.size()) - 1);
    return int(m_places.size()) - 1;
}

void clsStockValuation::ReadAllLayers(const std::vector<qint32>* only)
{
    m_allLayers.clear();
    m_passItems.clear();
    // The items as a list of numbers in the statement (codes, never text); an empty list
    // would read every item.
    QString itemList;
    if (only && !only->empty()) {
        m_passItems.insert(only->begin(), only->end());
        itemList = CodeList(*only);
    }
    if (m_options.openingLayer)
        ReadOpeningLayers(itemList, m_allLayers);
    // The stock lines of the period read from the index that holds them whole (no row fetched),
    // in its order, and the inward lines of each item put in their order here.
    LineDates dates;
    std::vector<LayerLine> lines;
    std::unordered_map<qint32, int> itemPlaces;
    std::vector<qint32> items;
    std::vector<std::size_t> itemLines;
    QVariantList params;
    QString bounds = DateBounds(m_options.from, params);
    // The items tested on the lines the stock lines' index gives (the + keeps the planner on
    // that index rather than seeking each item's lines and reading their rows).
    if (!itemList.isEmpty())
        bounds += QStringLiteral(" AND +Trans2.MasterCode1 IN (%1)").arg(itemList);
    // At some centres the lines brought into them (their transfers among them too).
    if (AtCentres())
        bounds += LayerLines(params);
    // The lines of the record types that change what the company owns, their voucher types
    // tested here (StockRecTypes; for the whole company not a stock transfer).
    auto rs = m_db.query(QStringLiteral("SELECT Trans2.MasterCode1, Trans2.VchDate, Trans2.VchCode, Trans2.SrNumber, "
                                        "Trans2.Value1, Trans2.D2, Trans2.rowid, Trans2.VchType FROM Trans2 "
                                        "WHERE %1 AND Trans2.Value1 > 0%2")
                             .arg(modStockLine::OwnedRecTypes(), bounds),
                         params, dbCursor::ForwardOnly);
    for (; !rs->isEOF(); rs->MoveNext()) {
        const qint64 type = rs->intValue(7);
        if (!modStockLine::OwnsType(type) || (type == kStockTransfer && !AtCentres()) || (type == 0 && rs->isNull(7)))
            continue;
        const int date = dates.Id(rs->storedText(1));
        const qint32 item = qint32(rs->intValue(0));
        const auto [place, added] = itemPlaces.try_emplace(item, int(items.size()));
        if (added) {
            items.push_back(item);
            itemLines.push_back(0);
        }
        ++itemLines[std::size_t(place->second)];
        lines.push_back({place->second, date, -1, 0, rs->intValue(2), rs->intValue(3), rs->doubleValue(4),
                         rs->doubleValue(5), rs->intValue(6)});
    }
    const std::vector<int> rankOf = dates.Ranks();
    // Each item's lines together, in the order read (a count of each item's lines, then each
    // line put after the item's lines before it), then in the layers' order.
    std::vector<std::size_t> starts(items.size() + 1, 0);
    for (std::size_t i = 0; i < items.size(); ++i)
        starts[i + 1] = starts[i] + itemLines[i];
    std::vector<LayerLine> byItem(lines.size());
    {
        std::vector<std::size_t> next(starts.begin(), starts.end() - 1);
        for (LayerLine& line : lines) {
            line.date = rankOf[std::size_t(line.date)];
            byItem[next[std::size_t(line.item)]++] = line;
        }
    }
    lines.clear();
    lines.shrink_to_fit();
    OrderLayerLines(m_db, byItem, starts);
    for (std::size_t i = 0; i < items.size(); ++i) {
        std::vector<Layer>& layers = m_allLayers[items[i]];
        layers.reserve(layers.size() + itemLines[i]);
        for (std::size_t l = starts[i]; l < starts[i + 1]; ++l)
            layers.push_back({byItem[l].qty, byItem[l].rate});
    }
    m_allLayersRead = true;
}

namespace {

// About the cost of reading every item's layers, in items read one by one.
constexpr std::size_t kOnePassFrom = 1000;

} // namespace

void clsStockValuation::ReadOpeningLayers(const QString& itemList,
                                          std::unordered_map<qint32, std::vector<Layer>>& into)
{
    if (AtCentres()) {
        ReadCentreOpenings(itemList, into);
        return;
    }
    // The year's opening lines of each item by their number (CM3) and as written, put in that
    // order here rather than by the database's sort of them all (as LayersOf has it sort one
    // item's), with where they lie for layers kept by their place.
    const QString listed = itemList.isEmpty() ? QString() : QStringLiteral(" AND MasterCode IN (%1)").arg(itemList);
    struct OpeningLine
    {
        qint32 item;
        bool numbered; // the number is not Null
        qint64 number;
        qint64 row;
        Layer layer;
    };
    std::vector<OpeningLine> read;
    {
        auto rs = m_db.query(QStringLiteral("SELECT MasterCode, CM3, rowid, D1, D6, %1 FROM Trans22 WHERE S1 = ?%2")
                                 .arg(m_options.keyedLayers
                                          ? QStringLiteral("CM1, CM2, %1, D7").arg(modStockLine::OpeningCentre())
                                          : QStringLiteral("0, 0, 0, 0"),
                                      listed),
                             {m_options.yearLabel}, dbCursor::ForwardOnly);
        for (; !rs->isEOF(); rs->MoveNext()) {
            const qint32 item = qint32(rs->intValue(0));
            if (!InPass(item))
                continue;
            const double qty = rs->doubleValue(3);
            const int place = m_options.keyedLayers
                                  ? PlaceIndex({rs->intValue(5), rs->intValue(6), rs->intValue(7), rs->doubleValue(8)})
                                  : -1;
            read.push_back(
                {item, !rs->isNull(1), rs->intValue(1), rs->intValue(2), {qty, LineRate(qty, rs->doubleValue(4)), place}});
        }
    }
    std::sort(read.begin(), read.end(), [](const OpeningLine& a, const OpeningLine& b) {
        return std::tie(a.item, a.numbered, a.number, a.row) < std::tie(b.item, b.numbered, b.number, b.row);
    });
    std::unordered_map<qint32, std::vector<Layer>> lines;
    for (const OpeningLine& line : read)
        lines[line.item].push_back(line.layer);
    static const std::vector<Layer> noLines;
    auto rs = m_db.query(QStringLiteral("SELECT MasterCode, D1, D15 FROM Trans21 WHERE S1 = ? AND S2 = ?%1").arg(listed),
                         {m_options.yearLabel, DataManager().Constants().BALANCE_OPENING()}, dbCursor::ForwardOnly);
    for (; !rs->isEOF(); rs->MoveNext()) {
        const qint32 item = qint32(rs->intValue(0));
        if (!InPass(item))
            continue;
        const auto found = lines.find(item);
        const std::vector<Layer> opening = OwnedOpening(item, rs->doubleValue(1), rs->doubleValue(2),
                                                        found == lines.end() ? noLines : found->second);
        std::vector<Layer>& layers = into[item];
        layers.insert(layers.end(), opening.begin(), opening.end());
    }
}

void clsStockValuation::ReadOpenings(const std::vector<qint32>& items)
{
    const QString itemList = CodeList(items);
    if (itemList.isEmpty())
        return;
    ReadOpeningLayers(itemList, m_openings);
    m_openingItems.insert(items.begin(), items.end());
}

bool clsStockValuation::Layered() const
{
    return m_options.method == Fifo || m_options.method == Lifo || m_options.itemOwnMethod;
}

void clsStockValuation::PrepareFor(std::size_t items)
{
    if (Layered() && items >= kOnePassFrom && !m_allLayersRead)
        ReadAllLayers();
}

void clsStockValuation::PrepareFor(const std::vector<qint32>& items)
{
    if (!Layered() || m_allLayersRead)
        return;
    if (items.size() >= kOnePassFrom)
        ReadAllLayers(&items);
    else if (m_options.openingLayer)
        ReadOpenings(items);
}

double clsStockValuation::TakeLayers(const std::vector<Layer>& layers, bool fifo, double q, bool beyond)
{
    if (layers.empty())
        return 0;
    const bool negative = q < 0;
    double left = std::fabs(q);
    double value = 0;
    const std::size_t n = layers.size();
    for (std::size_t i = 0; i < n && left > 0; ++i) {
        const Layer& layer = layers[fifo ? n - 1 - i : i];
        if (layer.qty <= 0)
            continue;
        const double taken = std::min(left, layer.qty);
        value += taken * layer.rate;
        left -= taken;
    }
    if (left > 0 && beyond) {
        const Layer& end = fifo ? layers.front() : layers.back();
        value += left * end.rate;
    }
    return negative ? -value : value;
}

double clsStockValuation::StockValue_FIFOLIFO(qint32 item, double quantity, int mode, double* rate)
{
    const double value = Round2(TakeLayers(LayersOf(item), mode == 1, quantity, m_options.beyondLayers));
    if (rate && quantity != 0)
        *rate = value / std::fabs(quantity);
    return value;
}

double clsStockValuation::StockValue_Average(qint32 item, double quantity, double* rate)
{
    double qty = 0;
    double amount = 0;
    if (m_options.openingLayer && AtCentres()) {
        for (const Layer& layer : CentreOpening(item)) {
            qty += layer.qty;
            amount += layer.qty * layer.rate;
        }
    } else if (m_options.openingLayer) {
        auto rs = m_db.query(QStringLiteral("SELECT D1, D15 FROM Trans21 WHERE MasterCode = ? AND S1 = ? AND S2 = ?"),
                             {item, m_options.yearLabel, DataManager().Constants().BALANCE_OPENING()});
        if (!rs->isEOF()) {
            // The goods the company owned at the opening.
            const OnApproval& a = ApprovalOf(item, true);
            qty += rs->doubleValue(0) - a.received + a.issued;
            amount += rs->doubleValue(1) - a.received * a.receivedRate;
        }
    }
    QVariantList params{item};
    QString bounds = DateBounds(m_options.from, params);
    bounds += LayerLines(params);
    auto rs = m_db.query(QStringLiteral("SELECT Sum(Trans2.Value1), Sum(Trans2.D5) FROM Trans2 WHERE Trans2.MasterCode1 = ? "
                                        "AND %1 AND Trans2.Value1 > 0%2")
                             .arg(StockRecTypes(), bounds),
                         params);
    AddQuantityAndAmount(*rs, qty, amount);
    if (qty == 0)
        return 0;
    const double averageRate = JetFormat::Round(amount / qty, m_options.currencyDecimals, false);
    if (rate)
        *rate = averageRate;
    return Round2(averageRate * quantity);
}

double clsStockValuation::StockValue_MRP(qint32 item, double quantity, double* rate)
{
    // The opening at the item's MRP, each line of the period at its own MRP times its signed
    // quantity; two equal lines are two amounts.
    double qty = 0;
    double amount = 0;
    if (AtCentres()) {
        // The opening held at the centres, at the item's MRP.
        double held = 0;
        for (const Layer& layer : CentreOpening(item))
            held += layer.qty;
        if (held != 0) {
            qty += held;
            amount += held * MasterPrice(item, "D5");
        }
    } else {
        auto opening = m_db.query(QStringLiteral("SELECT Trans21.D1, Master.D5 FROM Trans21 INNER JOIN Master "
                                                 "ON Trans21.MasterCode = Master.Code WHERE Master.Code = ? "
                                                 "AND Trans21.S1 = ? AND Trans21.S2 = ?"),
                                  {item, m_options.yearLabel, DataManager().Constants().BALANCE_OPENING()});
        if (!opening->isEOF()) {
            // The goods the company owned at the opening, at the item's MRP.
            const OnApproval& a = ApprovalOf(item, true);
            const double owned = opening->doubleValue(0) - a.received + a.issued;
            qty += owned;
            amount += owned * opening->doubleValue(1);
        }
    }
    QVariantList params{item};
    QString bounds = DateBounds(m_options.from, params);
    bounds += CentreLines(params);
    auto rs = m_db.query(QStringLiteral("SELECT Sum(Trans2.Value1), Sum(Trans2.Value1 * Trans2.D8) FROM Trans2 "
                                        "WHERE Trans2.MasterCode1 = ? AND %1 "
                                        "AND Trans2.Value1 <> 0%2")
                             .arg(StockRecTypes(), bounds),
                         params);
    AddQuantityAndAmount(*rs, qty, amount);
    if (qty == 0)
        return 0;
    const double mrpRate = Round2(amount / qty);
    if (rate)
        *rate = mrpRate;
    return Round2(JetFormat::Round(mrpRate, m_options.currencyDecimals, false) * quantity);
}

double clsStockValuation::StockValue(qint32 item, double quantity, int method, double* rate)
{
    QVariantList params{item};
    QString kind;
    if (method == LastPurchase)
        kind = QStringLiteral(" AND Trans2.VchType = 2");
    else if (method == LastSale)
        kind = QStringLiteral(" AND Trans2.VchType = 9");
    else
        kind = QStringLiteral(" AND Trans2.Value1 > 0"); // the latest inward line of any voucher type
    // At some centres the latest goods brought into them.
    if (method == LastQtyIn && AtCentres())
        kind += LayerLines(params);
    const QString bounds =
        DateBounds(m_options.lastPriceInPeriod ? m_options.from : QDate(), params);
    auto rs = m_db.query(QStringLiteral("SELECT TOP 1 Trans2.D2 FROM Trans2 LEFT JOIN Trans1 "
                                        "ON Trans1.VchCode = Trans2.VchCode WHERE Trans2.MasterCode1 = ? "
                                        "AND %1%2%3 ORDER BY %4")
                             .arg(StockRecTypes(), kind, bounds, kLineOrder.arg(QStringLiteral("DESC"))),
                         params);
    double price = rs->isEOF() ? 0.0 : rs->doubleValue(0);
    if (price == 0 && m_options.masterPriceFallback)
        price = MasterPrice(item, method == LastSale ? "D3" : "D4");
    if (rate)
        *rate = price;
    return price != 0 ? price * quantity : 0.0;
}

double clsStockValuation::MasterPrice(qint32 item, const char* column)
{
    return m_db.scalar(QStringLiteral("SELECT %1 FROM Master WHERE Code = ?").arg(QLatin1String(column)), {item})
        .toDouble();
}

double clsStockValuation::StockValue1(qint32 item, double quantity, int method, double* rate)
{
    const char* column = method == SelfEvaluation      ? "D7"
                         : method == ItemPurchasePrice ? "D4"
                         : method == ItemSalePrice     ? "D3"
                                                       : "D5";
    const double price = MasterPrice(item, column);
    if (rate)
        *rate = price;
    return price != 0 ? price * quantity : 0.0;
}
