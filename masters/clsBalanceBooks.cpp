#include "clsBalanceBooks.h"

#include "clsCompany.h"
#include "clsConstants.h"
#include "clsDataManager.h"
#include "clsError.h"
#include "clsInformation.h"
#include "modStockLine.h"
#include "clsMaster.h"
#include "clsStock.h"
#include "db/JetFormat.h"
#include "db/dbConnection.h"
#include "db/dbRecordset.h"
#include "dvError.h"
#include "modBusy.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

namespace {

const QString kModule = QStringLiteral("clsDataManager");
const QString kOpening = QStringLiteral("OPBAL");
const QString kWorkingOpening = QStringLiteral("_OPBAL");
constexpr int kAccount = 2;
constexpr int kItem = 6;
constexpr int kMaterialCentre = 11;
constexpr int kLedger = 1;
constexpr int kStock = 2;
constexpr int kGroupRevenue = 21;
constexpr int kGroupStockInHand = 25;
constexpr int kProfitAndLossAccount = 77;

clsBalanceBooks::ProfitProvider& profitProvider()
{
    static clsBalanceBooks::ProfitProvider provider;
    return provider;
}

// A LIKE pattern for the masters under a default group. A group the company lacks holds
// nothing: its pattern matches no code path.
// Runs one of the rebuild's statements as every statement runs, on the file and on a server:
// a parameter numbered ?N (one value standing at several places) is given at each place it
// stands. Inside the job's one transaction.
void write(dbConnection& db, const QString& sql, const QVariantList& params)
{
    static const QRegularExpression numbered(QStringLiteral("\\?(\\d+)"));
    QString text;
    QVariantList ordered;
    qsizetype last = 0;
    bool anyNumbered = false;
    for (auto it = numbered.globalMatch(sql); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        text += sql.mid(last, m.capturedStart() - last) + QLatin1Char('?');
        ordered << params.value(m.captured(1).toInt() - 1);
        last = m.capturedEnd();
        anyNumbered = true;
    }
    if (!anyNumbered) {
        db.execute(sql, params);
        return;
    }
    text += sql.mid(last);
    db.execute(text, ordered);
}

QString underGroup(int groupCode)
{
    const QString path = MasterObject().GetMasterCodeString(1, groupCode);
    return path.isEmpty() ? QString(QChar(1)) : path + QLatin1Char('%');
}

// "D2, D3, ... D13" with a prefix and suffix around each column.
QString monthColumns(const QString& before = QString(), const QString& after = QString())
{
    QStringList columns;
    for (int d = 2; d <= 13; ++d)
        columns << before + QStringLiteral("D") + QString::number(d) + after;
    return columns.join(QStringLiteral(", "));
}

// The month sums of the joined ledger rows, April (D2) to March (D13).
QString monthSums()
{
    QStringList sums;
    for (int d = 2; d <= 13; ++d) {
        const int month = d <= 10 ? d + 2 : d - 10;
        sums << QStringLiteral("COALESCE(SUM(CASE WHEN Month(T.VchDate) = %1 THEN T.Value1 ELSE 0 END), 0)")
                    .arg(month);
    }
    return sums.join(QStringLiteral(", "));
}

} // namespace

void clsBalanceBooks::setProfitProvider(ProfitProvider provider) { profitProvider() = std::move(provider); }

double clsBalanceBooks::LedgerProfit(const QDate& EndingDate)
{
    dbConnection* db = clsMaster::CompanyDb();
    const clsCompany* company = OpenCompany();
    if (!db || !company)
        return 0;
    const double revenue =
        db->scalar(QStringLiteral("SELECT Sum(Trans2.Value1) FROM Trans2 INNER JOIN Master "
                                  "ON Trans2.MasterCode1 = Master.Code WHERE Master.CodeString LIKE ? "
                                  "AND Trans2.RecType = ? AND Trans2.VchDate >= ? AND Trans2.VchDate <= ?"),
                   {underGroup(kGroupRevenue), kLedger, company->FinYearFrom(), EndingDate})
            .toDouble();
    const double stock = db->scalar(QStringLiteral("SELECT Sum(Trans21.D1) - Sum(Trans21.D13) FROM Trans21 "
                                                   "INNER JOIN Master ON Trans21.MasterCode = Master.Code "
                                                   "WHERE Master.CodeString LIKE ? AND Trans21.S1 = ? "
                                                   "AND Trans21.S2 = ?"),
                                    {underGroup(kGroupStockInHand), company->CurrentYear(), kOpening})
                             .toDouble();
    return revenue + stock +
           MasterObject().GetClosingBalance2(kLedger, kProfitAndLossAccount, company->FinYearTo());
}

// ---- the rewrite -------------------------------------------------------------------------

void clsBalanceBooks::addMissingRows(dbConnection& db, const QString& label, int masterType)
{
    write(db, QStringLiteral("INSERT INTO Trans21 (MasterCode, MasterType, S1, S2) "
                             "SELECT M.Code, M.MasterType, ?1, ?2 FROM Master M WHERE M.MasterType = ?3 "
                             "AND NOT EXISTS (SELECT 1 FROM Trans21 t WHERE t.MasterCode = M.Code "
                             "AND t.S1 = ?1 AND t.S2 = ?2)"),
              {label, kOpening, masterType});
}

void clsBalanceBooks::rebuild(dbConnection& db, const Year& year, const QString& kind, int masterType, int recType,
                              const QString& signCondition, bool carryOpening, bool excludeStock)
{
    const QString working = QLatin1Char('_') + kind;
    const QString selection = QStringLiteral("M.MasterType = ?4") +
                              (excludeStock ? QStringLiteral(" AND M.CodeString NOT LIKE ?5") : QString());
    // ?1 year, ?2 kind, ?3 working kind, ?4 master type, ?5 stock-in-hand pattern,
    // ?6 record type, ?7 first day, ?8 last day.
    const QVariantList params{year.label, kind, working, masterType, underGroup(kGroupStockInHand), recType,
                              year.from, year.to};
    const auto carried = [carryOpening](const char* column) {
        return carryOpening ? QStringLiteral("COALESCE((SELECT SUM(o.%1) FROM Trans21 o WHERE o.MasterCode = M.Code "
                                             "AND o.S1 = ?1 AND o.S2 = ?2), 0)")
                                  .arg(QLatin1String(column))
                            : QStringLiteral("0");
    };
    write(db, QStringLiteral("DELETE FROM Trans21 WHERE S2 = ?"), {working});
    StepBusyNoText();
    write(db, QStringLiteral("INSERT INTO Trans21 (MasterCode, MasterType, S1, S2, D1, %1, D14, D15) "
                             "SELECT M.Code, M.MasterType, ?1, ?3, %2, %3, COALESCE(SUM(T.Value1), 0), %4 "
                             "FROM Master M LEFT JOIN Trans2 T ON T.MasterCode1 = M.Code AND T.RecType = ?6 "
                             "AND T.VchDate >= ?7 AND T.VchDate <= ?8 %5 WHERE %6 GROUP BY M.Code")
                  .arg(monthColumns(), carried("D1"), monthSums(), carried("D15"), signCondition, selection),
              params);
    StepBusyNoText();
    // Numbered parameters bind up to the highest number the statement names.
    write(db, QStringLiteral("DELETE FROM Trans21 WHERE S1 = ?1 AND S2 = ?2 AND MasterCode IN "
                             "(SELECT M.Code FROM Master M WHERE %1)")
                  .arg(selection),
              params.mid(0, excludeStock ? 5 : 4));
    StepBusyNoText();
    write(db, QStringLiteral("UPDATE Trans21 SET S2 = ?2, D14 = COALESCE(D14, 0) + COALESCE(D1, 0) "
                             "WHERE S2 = ?1"),
              {working, kind});
    StepBusyNoText();
    if (kind == kOpening) {
        addMissingRows(db, year.label, masterType);
    } else {
        write(db, QStringLiteral("INSERT INTO Trans21 (MasterCode, MasterType, S1, S2) "
                                 "SELECT M.Code, M.MasterType, ?1, ?2 FROM Master M WHERE M.MasterType = ?3 "
                                 "AND M.CodeString NOT LIKE ?4 AND NOT EXISTS (SELECT 1 FROM Trans21 t "
                                 "WHERE t.MasterCode = M.Code AND t.S1 = ?1 AND t.S2 = ?2)"),
                  {year.label, kind, masterType, underGroup(kGroupStockInHand)});
    }
    StepBusyNoText();
}

bool clsBalanceBooks::RewriteBooks()
{
    const clsCompany* company = OpenCompany();
    if (!company) {
        DataManager().Error().ErrorHandler(kModule, QStringLiteral("RewriteBooks"), dvErr::ObjectNotSet,
                                           QStringLiteral("No company is open"));
        return false;
    }
    const Year year{company->CurrentYear(), company->FinYearFrom(), company->FinYearTo()};
    const clsConstants& k = DataManager().Constants();
    return DataManager().WriteWhole(
        kModule, QStringLiteral("RewriteBooks"), QStringLiteral("The Books Were Not Rewritten."), [&](dbConnection& db) {
            ShowBusy(QStringLiteral("Rewrite Books . . ."));
            // Rows that postings created carry no master kind; they take their master's kind
            // so that the rebuild keeps their openings. Rows without a kind are of no use. A
            // stock-in-hand account's months hold its closing stock, which no posting makes: its
            // posting rows go, and it gets an empty row when it has no other.
            write(db, QStringLiteral("UPDATE Trans21 SET MasterType = COALESCE((SELECT M.MasterType FROM "
                                     "Master M WHERE M.Code = Trans21.MasterCode), 0) "
                                     "WHERE S1 = ? AND (MasterType = 0 OR MasterType IS NULL) AND MasterCode "
                                     "NOT IN (SELECT Code FROM Master WHERE MasterType = ? AND CodeString LIKE ?)"),
                      {year.label, kAccount, underGroup(kGroupStockInHand)});
            write(db, QStringLiteral("DELETE FROM Trans21 WHERE S2 IS NULL OR S2 = '' OR "
                                     "(S1 = ? AND (MasterType = 0 OR MasterType IS NULL))"),
                      {year.label});
            rebuild(db, year, k.BALANCE_OPENING(), kAccount, kLedger, QString(), true, true);
            rebuild(db, year, k.BALANCE_DR_BALANCE(), kAccount, kLedger, QStringLiteral("AND T.Value1 < 0"), false,
                    true);
            rebuild(db, year, k.BALANCE_CR_BALANCE(), kAccount, kLedger, QStringLiteral("AND T.Value1 > 0"), false,
                    true);
            rebuild(db, year, k.BALANCE_OPENING(), kItem, kStock, QString(), true, false);
            write(db, QStringLiteral("INSERT INTO MasterAddressInfo (MasterCode, S21, S22, S23, S24, S11, S12, "
                                     "S13, S14, S1, S2, S3, S4, S5) SELECT Code, '', '', '', '', '', '', '', '', "
                                     "'', '', '', '', '' FROM Master WHERE MasterType IN (?, ?) AND Code NOT IN "
                                     "(SELECT MasterCode FROM MasterAddressInfo WHERE MasterCode IS NOT NULL)"),
                      {kAccount, kMaterialCentre});
        });
}

// ---- the new year ---------------------------------------------------------------------------

void clsBalanceBooks::carryAccounts(dbConnection& db, const QString& newYear, const QString& oldYear)
{
    const QVariantList params{newYear, oldYear, kOpening, kWorkingOpening, kAccount, underGroup(kGroupRevenue)};
    write(db, QStringLiteral("INSERT INTO Trans21 (MasterCode, MasterType, S1, S2, D1, %1) "
                             "SELECT M.Code, M.MasterType, ?1, ?4, COALESCE((SELECT SUM(o.D14) FROM Trans21 o "
                             "WHERE o.MasterCode = M.Code AND o.S1 = ?2 AND o.S2 = ?3), 0), %2 "
                             "FROM Master M LEFT JOIN Trans21 N ON N.MasterCode = M.Code AND N.S1 = ?1 "
                             "AND N.S2 = ?3 WHERE M.MasterType = ?5 AND M.CodeString NOT LIKE ?6")
                  .arg(monthColumns(), monthColumns(QStringLiteral("COALESCE(N."), QStringLiteral(", 0)"))),
              params);
    StepBusyNoText();
    write(db, QStringLiteral("DELETE FROM Trans21 WHERE S1 = ?1 AND S2 = ?3 AND MasterCode IN (SELECT M.Code "
                             "FROM Master M WHERE M.MasterType = ?5 AND M.CodeString NOT LIKE ?6)"),
              params);
    StepBusyNoText();
}

void clsBalanceBooks::transferStockDetail(dbConnection& db, const QString& newYear, const QString& oldYear,
                                          const ItemValues& values)
{
    const QVariantList params{newYear, oldYear, kOpening, kWorkingOpening, kItem};
    write(db, QStringLiteral("INSERT INTO Trans21 (MasterCode, MasterType, S1, S2, D1, %1, D14, D15) "
                             "SELECT M.Code, M.MasterType, ?1, ?4, COALESCE((SELECT SUM(o.D14) FROM Trans21 o "
                             "WHERE o.MasterCode = M.Code AND o.S1 = ?2 AND o.S2 = ?3), 0), %2, "
                             "COALESCE(N.D14, 0), 0 FROM Master M LEFT JOIN Trans21 N "
                             "ON N.MasterCode = M.Code AND N.S1 = ?1 AND N.S2 = ?3 WHERE M.MasterType = ?5")
                  .arg(monthColumns(), monthColumns(QStringLiteral("COALESCE(N."), QStringLiteral(", 0)"))),
              params);
    write(db, QStringLiteral("DELETE FROM Trans21 WHERE S1 = ?1 AND S2 = ?3 AND MasterCode IN (SELECT Code "
                             "FROM Master WHERE MasterType = ?5)"),
              params);
    write(db, QStringLiteral("UPDATE Trans21 SET S2 = ?, D14 = D1 + %1 WHERE S2 = ?")
                  .arg(monthColumns().replace(QStringLiteral(", "), QStringLiteral(" + "))),
              {kOpening, kWorkingOpening});
    addMissingRows(db, newYear, kItem);
    // The old year's closing value of each item is its opening value, replacing any before.
    for (const auto& [item, carried] : values)
        write(db, QStringLiteral("UPDATE Trans21 SET D15 = ? WHERE MasterCode = ? AND S1 = ? AND S2 = ?"),
                  {carried.value, item, newYear, kOpening});
}

void clsBalanceBooks::transferShadeSizeDetail(dbConnection& db, const QString& newYear, const QString& oldYear,
                                              const Year& year, const ItemValues& values)
{
    write(db, QStringLiteral("DELETE FROM Trans22 WHERE S1 = ?"), {newYear});
    // A line's centre as the stock reports read it, so that the opening-stock vouchers' stock
    // (their centre named as the party) is carried to its centre, not to none.
    const QString centre = modStockLine::Centre();
    auto rs = db.query(
        QStringLiteral("SELECT MasterCode AS Item, CM1 AS Shade, CM2 AS Size, %3 AS Centre, D7 AS MRP, "
                       "Sum(D1) AS Qty, Sum(D6) AS Amt FROM Trans22 WHERE S1 = ? "
                       "GROUP BY %3, MasterCode, CM1, CM2, D7 HAVING Sum(D1) <> 0 "
                       "UNION ALL SELECT MasterCode1, CM6, CM7, %1, D8, Sum(Value1), 0 FROM Trans2 "
                       "WHERE VchDate >= ? AND VchDate <= ? AND %2 "
                       "GROUP BY %1, MasterCode1, CM6, CM7, D8 HAVING Sum(Value1) <> 0 "
                       "ORDER BY 1, 2, 3, 4, 5")
            .arg(centre, modStockLine::Moves(), modStockLine::OpeningCentre()),
        {oldYear, year.from, year.to});
    struct Line
    {
        qint64 item = 0, shade = 0, size = 0, centre = 0;
        double mrp = 0, qty = 0, amount = 0;
        double rate = -1; // of the layer it carries
        bool sameKey(const Line& o) const
        {
            return item == o.item && shade == o.shade && size == o.size && centre == o.centre && mrp == o.mrp;
        }
    };
    auto readLine = [&rs]() {
        Line l;
        l.item = rs->Value(0).toLongLong();
        l.shade = rs->Value(1).toLongLong();
        l.size = rs->Value(2).toLongLong();
        l.centre = rs->Value(3).toLongLong();
        l.mrp = rs->Value(4).toDouble();
        l.qty = rs->Value(5).toDouble();
        l.amount = rs->Value(6).toDouble();
        return l;
    };
    std::vector<Line> lines;
    if (!rs->isEOF()) {
        Line running = readLine();
        for (rs->MoveNext(); !rs->isEOF(); rs->MoveNext()) {
            const Line row = readLine();
            if (row.sameKey(running)) {
                running.qty += row.qty;
                running.amount += row.amount;
            } else {
                lines.push_back(running);
                running = row;
            }
        }
        lines.push_back(running);
    }
    rs->Close();
    // The layers carried are the whole of what an item holds: stock that no line of the old
    // year placed (an opening typed on the item alone) gets a line of its own, with no shade,
    // size or centre, so that the lines hold the item's quantity.
    std::unordered_map<qint64, double> placed;
    for (const Line& l : lines)
        placed[l.item] += l.qty;
    bool added = false;
    for (const auto& [item, carried] : values) {
        const double unplaced = carried.heldQty - placed[item];
        if (carried.layers.empty() || unplaced < 0.0005)
            continue;
        Line l;
        l.item = item;
        l.qty = unplaced;
        lines.push_back(l);
        added = true;
    }
    if (added)
        std::stable_sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) { return a.item < b.item; });
    // Each item's lines, in the order read (item by item).
    std::vector<Line> out;
    for (std::size_t first = 0; first < lines.size();) {
        std::size_t end = first;
        while (end < lines.size() && lines[end].item == lines[first].item)
            ++end;
        const auto found = values.find(qint32(lines[first].item));
        const Carried carried = found == values.end() ? Carried() : found->second;
        const std::size_t from = out.size();
        double itemQty = 0;
        for (std::size_t i = first; i < end; ++i)
            itemQty += lines[i].qty;
        if (!carried.layers.empty()) {
            // The layers of the goods held, oldest first, each on the line of its own centre,
            // shade, size and MRP as far as that line holds it, the rest over the lines in turn:
            // the new year reads its opening lines in their order as its oldest layers.
            constexpr double eps = 0.0000001;
            std::vector<double> left;
            for (std::size_t i = first; i < end; ++i)
                left.push_back(lines[i].qty > 0 ? lines[i].qty : 0.0);
            struct Share
            {
                std::size_t layer, line;
                double qty;
            };
            std::vector<Share> shares;
            std::vector<double> rest;
            for (const clsStockValuation::Layer& layer : carried.layers)
                rest.push_back(layer.qty);
            for (std::size_t li = 0; li < carried.layers.size(); ++li) {
                const int place = carried.layers[li].place;
                if (place < 0 || std::size_t(place) >= carried.places.size())
                    continue;
                const clsStockValuation::LayerPlace& at = carried.places[place];
                for (std::size_t k = 0; k < left.size() && rest[li] > eps; ++k) {
                    const Line& l = lines[first + k];
                    if (left[k] <= eps || l.shade != at.shade || l.size != at.size || l.centre != at.centre ||
                        l.mrp != at.mrp)
                        continue;
                    const double taken = std::min(rest[li], left[k]);
                    shares.push_back({li, k, taken});
                    left[k] -= taken;
                    rest[li] -= taken;
                }
            }
            std::size_t k = 0;
            for (std::size_t li = 0; li < carried.layers.size(); ++li) {
                while (rest[li] > eps && k < left.size()) {
                    if (left[k] <= eps) {
                        ++k;
                        continue;
                    }
                    const double taken = std::min(rest[li], left[k]);
                    shares.push_back({li, k, taken});
                    left[k] -= taken;
                    rest[li] -= taken;
                }
            }
            std::sort(shares.begin(), shares.end(), [](const Share& a, const Share& b) {
                return std::tie(a.layer, a.line) < std::tie(b.layer, b.line);
            });
            for (const Share& share : shares) {
                const double rate = carried.layers[share.layer].rate;
                // A layer of the rate of the one before it on the same line adds to it.
                if (out.size() > from && out.back().sameKey(lines[first + share.line]) && out.back().rate == rate) {
                    out.back().qty += share.qty;
                    out.back().amount = JetFormat::Round(out.back().qty * rate, 2, false);
                } else {
                    Line part = lines[first + share.line];
                    part.qty = share.qty;
                    part.amount = JetFormat::Round(share.qty * rate, 2, false);
                    part.rate = rate;
                    out.push_back(part);
                }
            }
            // Quantities no layer reached, and lines of no or less than no quantity, at nothing.
            for (std::size_t i = first; i < end; ++i) {
                if (lines[i].qty > 0 && left[i - first] <= 0.0000001)
                    continue;
                Line part = lines[i];
                part.qty = lines[i].qty > 0 ? left[i - first] : lines[i].qty;
                part.amount = 0;
                out.push_back(part);
            }
        } else {
            // One value shared among the lines by quantity.
            for (std::size_t i = first; i < end; ++i) {
                Line part = lines[i];
                part.amount = part.qty == 0 || std::round(itemQty * 1000) == 0
                                  ? 0.0
                                  : JetFormat::Round(carried.heldValue * part.qty / itemQty, 2, false);
                out.push_back(part);
            }
        }
        // The last line of a value takes what the rounding leaves, so that the lines add up to
        // the goods' value.
        if (std::round(itemQty * 1000) != 0) {
            double shared = 0;
            std::size_t last = out.size();
            for (std::size_t i = from; i < out.size(); ++i) {
                shared += out[i].amount;
                if (out[i].amount != 0 || (carried.layers.empty() && out[i].qty != 0))
                    last = i;
            }
            if (last < out.size())
                out[last].amount = JetFormat::Round(out[last].amount + carried.heldValue - shared, 2, false);
        }
        first = end;
    }
    qint64 lastItem = -1;
    int lineNo = 0;
    for (const Line& l : out) {
        lineNo = l.item == lastItem ? lineNo + 1 : 1;
        lastItem = l.item;
        write(db, QStringLiteral("INSERT INTO Trans22 (MasterCode, CM1, CM2, CM3, CM4, D1, S1, D6, D7) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                  {l.item, l.shade, l.size, lineNo, l.centre, l.qty, newYear, l.amount, l.mrp});
    }
}

bool clsBalanceBooks::CreateNewYearBooks(long lngYearCode, bool bBalanceForward, bool bCreateNewBooks,
                                         const std::function<void(dbConnection&)>& alsoWrite)
{
    try {
        const clsCompany* company = OpenCompany();
        if (!clsMaster::CompanyDb() || !company)
            throw dvError(dvErr::ObjectNotSet, QStringLiteral("No company is open"), kModule);
        // The balances carried are the working year's; any other year would mix two years.
        if (company->CurrentYear() != QString::number(lngYearCode - 1))
            throw dvError(dvErr::InvalidProcedureCall,
                          QStringLiteral("The new year must follow the working year"), kModule);
    } catch (...) {
        DataManager().Error().ErrorHandler(kModule, QStringLiteral("CreateNewYearBooks"));
        return false;
    }
    // Asked before the company is taken, so that no other copy waits while it is read.
    const bool stock = bBalanceForward &&
                       DataManager().Information().Message(QStringLiteral("Stock Transfer to Next Year ???"),
                                                           clsInformation::IconQuestion,
                                                           clsInformation::StyleYesNo) == 0;
    // What alsoWrite adds is the year end's new year.
    const QString notDone = alsoWrite ? QStringLiteral("The New Year Was Not Created.")
                                      : QStringLiteral("The Balances Were Not Carried Forward.");
    return DataManager().WriteWhole(kModule, QStringLiteral("CreateNewYearBooks"), notDone, [&](dbConnection& db) {
        if (alsoWrite)
            alsoWrite(db);
        CarryForward(db, lngYearCode, bBalanceForward, stock, bCreateNewBooks);
    });
}

void clsBalanceBooks::CarryForward(dbConnection& db, long lngYearCode, bool bBalanceForward, bool bStockTransfer,
                                   bool bCreateNewBooks)
{
    ShowBusy(QStringLiteral("Balance C/F to Next Year"));
    const clsCompany* company = OpenCompany();
    const QString newYear = QString::number(lngYearCode);
    const QString oldYear = QString::number(lngYearCode - 1);
    write(db, QStringLiteral("DELETE FROM Trans21 WHERE S2 = ?"), {kWorkingOpening});
    addMissingRows(db, newYear, kAccount);
    addMissingRows(db, newYear, kItem);
    StepBusyNoText();
    if (!bBalanceForward)
        return;
    carryAccounts(db, newYear, oldYear);
    write(db, QStringLiteral("UPDATE Trans21 SET S2 = ?, D14 = D1 + %1 WHERE S2 = ?")
                  .arg(monthColumns().replace(QStringLiteral(", "), QStringLiteral(" + "))),
              {kOpening, kWorkingOpening});
    addMissingRows(db, newYear, kAccount);
    const QDate yearEnd = company->FinYearTo();
    const double profit = profitProvider() ? profitProvider()(yearEnd) : LedgerProfit(yearEnd);
    write(db, QStringLiteral("UPDATE Trans21 SET D14 = COALESCE(D14, 0) - COALESCE(D1, 0) + ?1, "
                             "D1 = ?1 WHERE MasterCode = ?2 AND S1 = ?3 AND S2 = ?4"),
              {profit, kProfitAndLossAccount, newYear, kOpening});
    if (bStockTransfer) {
        const Year year{company->CurrentYear(), company->FinYearFrom(), company->FinYearTo()};
        ItemValues values;
        rebuild(db, year, kOpening, kItem, kStock, QString(), true, false);
        // The closing value of each item on the year's last day by the company's method:
        // the goods it owns, those held on approval beside them at their own price, and for
        // FIFO and LIFO the layers that remain, which the new year values on from.
        for (const clsStock::ItemStock& stock : clsStock().GetItemsClosingStock(year.to, true))
            values[stock.item] = {stock.CarriedValue(), stock.heldValue, stock.heldQty, stock.heldLayers, stock.places};
        transferStockDetail(db, newYear, oldYear, values);
        transferShadeSizeDetail(db, newYear, oldYear, year, values);
    }
    if (bCreateNewBooks) {
        const QString path = MasterObject().GetMasterCodeString(1, kGroupStockInHand);
        if (!path.isEmpty()) {
            write(db, QStringLiteral("UPDATE Trans21 SET %1, D14 = D1 WHERE S1 = ? AND S2 = ? AND "
                                     "MasterCode IN (SELECT Code FROM Master WHERE CodeString LIKE ?)")
                          .arg(monthColumns(QString(), QStringLiteral(" = D1"))),
                      {newYear, kOpening, path + QLatin1Char('%')});
        }
    }
}

// ---- installation -------------------------------------------------------------------------

void InstallMasters(clsDataManager& hub)
{
    MasterObject();
    hub.hooks().rewriteBooks = [] { clsBalanceBooks().RewriteBooks(); };
    hub.hooks().createNewYearBooks = [](long lngYearCode, bool bBalanceForward, bool bCreateNewBooks,
                                        const std::function<void(dbConnection&)>& alsoWrite) {
        return clsBalanceBooks().CreateNewYearBooks(lngYearCode, bBalanceForward, bCreateNewBooks, alsoWrite);
    };
}
