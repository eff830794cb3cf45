#include "clsDisplayProductAnalysis.h"

#include "clsCompany.h"
#include "clsConfigFeatureInventory.h"
#include "clsDataManager.h"
#include "clsError.h"
#include "clsMaster.h"
#include "clsSmartSQL.h"
#include "db/dbConnection.h"
#include "db/dbRecordset.h"
#include "dvError.h"
#include "modAccBooksRead.h"
#include "modStockLine.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace {

const QString kPaObject = QStringLiteral("clsDisplayProductAnalysis");
constexpr int kPaInvoiceMrp = 11;

// Where each classification code of a family selects: the year-opening branch (Trans22) and
// the stock-line branches (Trans2). Family 0 filters the item master; family 1's size and
// shade select opening rows and stock lines, not items.
struct PaFilterColumns
{
    const char* opening[5];
    const char* lines[5];
};
const PaFilterColumns kPaFilters[2] = {
    {{"ItemMaster.CM6", "ItemMaster.CM7", "ItemMaster.CM8", "ItemMaster.CM9", "ItemMaster.Code"},
     {"ItemMaster.CM6", "ItemMaster.CM7", "ItemMaster.CM8", "ItemMaster.CM9", "ItemMaster.Code"}},
    {{"ItemMaster.ParentGrp", "ItemMaster.CM5", "Trans22.CM2", "Trans22.CM1", "ItemMaster.Code"},
     {"ItemMaster.ParentGrp", "ItemMaster.CM5", "Trans2.CM7", "Trans2.CM6", "ItemMaster.Code"}},
};

QDate PaYearFrom()
{
    const clsCompany* company = OpenCompany();
    return company ? company->FinYearFrom() : QDate();
}

bool PaMrpBasis()
{
    const clsCompany* company = OpenCompany();
    return company && company->ConfigInventory() && company->ConfigInventory()->StockValMethod() == kPaInvoiceMrp;
}

// The statement of one pass: per key (level 0 each item; 1 to 5 the family's classification
// master of the items, "Master") the openings, the movements before the start and those of
// the period, restricted by the classification codes that are not 0.
class PaStatement
{
public:
    PaStatement(int family, int level, const clsDisplayProductAnalysis::Codes& codes, int classLevel = 0)
        : m_family(family), m_level(level), m_classLevel(classLevel), m_codes(codes)
    {
        m_sql.setAutoBracket(false);
    }

    void Branch(bool opening, int opCode, const QStringList& sums, const QStringList& conditions,
                const QVariantList& params)
    {
        const PaFilterColumns& filter = kPaFilters[m_family];
        const QString key = m_level == 0 ? QStringLiteral("ItemMaster") : QStringLiteral("Master");
        m_sql.setStatementType(clsSmartSQL::Select);
        const QString stock = opening ? QStringLiteral("Trans22") : QStringLiteral("Trans2");
        if (m_level == 0 && !opening) {
            // A classification's valuation reads its items' lines through the item index, item
            // by item, rather than every line of the period.
            m_sql.setComplexFromClause(QStringLiteral("Master AS ItemMaster CROSS JOIN Trans2"));
        } else {
            m_sql.AddTable(stock);
            if (m_level != 0)
                m_sql.AddTable(QStringLiteral("Master"));
            m_sql.AddTable(QStringLiteral("Master AS ItemMaster"));
        }
        m_sql.AddField(QStringLiteral("%1 AS OpCode").arg(opCode));
        m_sql.AddField(key + QStringLiteral(".Code AS KeyCode"));
        m_sql.AddField(key + QStringLiteral(".Name AS KeyName"));
        m_sql.AddField(key + QStringLiteral(".CodeString AS KeyPath"));
        // Sizes list by their number first.
        const bool sizes = m_family == 1 && m_level == 3;
        m_sql.AddField(sizes ? QStringLiteral("Master.CM1 AS KeyOrder") : QStringLiteral("0 AS KeyOrder"));
        // An item's stock split by the classification it counts under (a size of its lines).
        const QString classColumn =
            m_classLevel == 0 ? QString()
                              : QLatin1String(opening ? filter.opening[m_classLevel - 1] : filter.lines[m_classLevel - 1]);
        m_sql.AddField(classColumn.isEmpty() ? QStringLiteral("0 AS KeyClass") : classColumn + QStringLiteral(" AS KeyClass"));
        static const char* const names[] = {"Qty1", "Qty2", "Amt1", "Amt2", "OpenQty", "OpenAmt"};
        for (int i = 0; i < 6; ++i)
            m_sql.AddField(QStringLiteral("%1 AS %2").arg(i < sums.size() ? sums[i] : QStringLiteral("0"),
                                                         QLatin1String(names[i])));
        m_sql.AddWhereClauseComplex(opening ? QStringLiteral("Trans22.MasterCode = ItemMaster.Code")
                                            : QStringLiteral("Trans2.MasterCode1 = ItemMaster.Code"));
        for (const QString& c : conditions)
            m_sql.AddWhereClauseComplex(c);
        m_params += params;
        for (int i = 0; i < 5; ++i) {
            if (m_codes.code[i] == 0)
                continue;
            m_sql.AddWhereClauseComplex(QStringLiteral("%1 = ?").arg(
                QLatin1String(opening ? filter.opening[i] : filter.lines[i])));
            m_params << m_codes.code[i];
        }
        if (m_level != 0)
            m_sql.AddWhereClauseComplex(QStringLiteral("%1 = Master.Code").arg(QLatin1String(
                opening ? filter.opening[m_level - 1] : filter.lines[m_level - 1])));
        m_sql.AddGroupBy(key + QStringLiteral(".Code"));
        m_sql.AddGroupBy(key + QStringLiteral(".Name"));
        m_sql.AddGroupBy(key + QStringLiteral(".CodeString"));
        if (sizes)
            m_sql.AddGroupBy(QStringLiteral("Master.CM1"));
        if (!classColumn.isEmpty()) {
            m_sql.AddGroupBy(classColumn);
            m_sql.AddWhereClauseComplex(classColumn + QStringLiteral(" <> 0"));
        }
        if (!m_text.isEmpty())
            m_text += QStringLiteral(" UNION ALL ");
        m_text += m_sql.SQL();
        m_sql.Reset();
    }

    // The branches in one statement, each key's rows together in OpCode order.
    QString Text() const { return m_text + QStringLiteral(" ORDER BY KeyOrder, KeyName, KeyCode, KeyClass, OpCode"); }
    const QVariantList& Params() const { return m_params; }

private:
    int m_family;
    int m_level;
    int m_classLevel;
    clsDisplayProductAnalysis::Codes m_codes;
    clsSmartSQL m_sql;
    QString m_text;
    QVariantList m_params;
};

// What was bought (purchases and their returns, as stored) and sold (sales and their returns,
// sign reversed). No other kind trades: a transfer, a stock journal, production, an approval
// moves goods and adds nothing to any column. Before the start date (beforeStart) the
// opening-stock, excess and shortage vouchers are no movement but opening stock: summed apart,
// as stock in (OpenQty, OpenAmt), in the same reading of the lines. A Null counts 0.
QStringList PaMovementSums(bool mrp, bool beforeStart = false)
{
    const QString amount = mrp ? QStringLiteral("Trans2.Value1 * Trans2.D8") : QStringLiteral("Trans2.Value3");
    const QString in = QStringLiteral("Trans2.VchType IN (%1)").arg(modStockLine::PurchaseTypes());
    const QString out = QStringLiteral("Trans2.VchType IN (%1)").arg(modStockLine::SaleTypes());
    QStringList sums{QStringLiteral("Total(CASE WHEN %1 THEN Trans2.Value1 ELSE 0 END)").arg(in),
                     QStringLiteral("Total(CASE WHEN %1 THEN -Trans2.Value1 ELSE 0 END)").arg(out),
                     QStringLiteral("Total(CASE WHEN %1 THEN %2 ELSE 0 END)").arg(in, amount),
                     QStringLiteral("Total(CASE WHEN %1 THEN -(%2) ELSE 0 END)").arg(out, amount)};
    if (beforeStart) {
        const QString opening = QStringLiteral("Trans2.VchType IN (%1)").arg(modStockLine::AdjustmentTypes());
        sums << QStringLiteral("Total(CASE WHEN %1 THEN Trans2.Value1 ELSE 0 END)").arg(opening)
             << QStringLiteral("Total(CASE WHEN %1 THEN %2 ELSE 0 END)").arg(opening, amount);
    }
    return sums;
}

// The lines of the goods the company owns: goods on approval are bought and sold by the bills
// made against the approvals, not by the approvals themselves.
const QString kPaStockLines = modStockLine::Owns();

void PaCheck(double value)
{
    if (!std::isfinite(value))
        throw dvError(6, QStringLiteral("Overflow"));
}

// What one pass gives for a key: its stock on the start date, the period's movements and the
// closing value and cost of sales of that stock as one item at one average rate.
struct PaFigures
{
    qint32 code = 0;
    qint32 cls = 0;
    QString name;
    QString codeString;
    double openingQty = 0, openingAmt = 0, purchaseQty = 0, purchaseAmt = 0, salesQty = 0, salesAmt = 0;
    double value = 0, consumption = 0;
};

// Builds the statement for the period, reads it once and hands over each key's figures.
void PaPass(dbConnection& db, int family, int level, const clsDisplayProductAnalysis::Codes& codes,
            const QDate& StartDate, const QDate& EndDate, const std::function<void(PaFigures&)>& each,
            int classLevel = 0)
{
    using R = clsDisplayProductAnalysis;
    const QDate yearFrom = PaYearFrom();
    const bool mrp = PaMrpBasis();
    PaStatement statement(family, level, codes, classLevel);
    // The year's opening.
    statement.Branch(true, 1,
                     {QStringLiteral("Total(Trans22.D1)"), QStringLiteral("0"),
                      mrp ? QStringLiteral("Total(Trans22.D1 * Trans22.D7)") : QStringLiteral("Total(Trans22.D6)"),
                      QStringLiteral("0")},
                     {QStringLiteral("Trans22.S1 = ?"), QStringLiteral("ItemMaster.MasterType = 6")},
                     {clsMaster::CurrentYear()});
    // The opening-stock, excess and shortage vouchers from the year's first day to the start
    // date, both days included, are opening stock: those of the start date itself here, as
    // stock in, those before it with the lines before the start (below).
    statement.Branch(false, 1,
                     {QStringLiteral("Total(Trans2.Value1)"), QStringLiteral("0"),
                      mrp ? QStringLiteral("Total(Trans2.Value1 * Trans2.D8)") : QStringLiteral("Total(Trans2.Value3)"),
                      QStringLiteral("0")},
                     {kPaStockLines, QStringLiteral("Trans2.VchType IN (%1)").arg(modStockLine::AdjustmentTypes()),
                      QStringLiteral("Trans2.VchDate >= ?"), QStringLiteral("Trans2.VchDate <= ?")},
                     {std::max(yearFrom, StartDate), StartDate});
    // What was bought and sold before the start date, read once with the openings among them.
    if (StartDate > yearFrom)
        statement.Branch(false, 2, PaMovementSums(mrp, true),
                         {kPaStockLines, QStringLiteral("Trans2.VchDate >= ?"), QStringLiteral("Trans2.VchDate < ?")},
                         {yearFrom, StartDate});
    // The period's movements; the opening, excess and shortage vouchers after the start date
    // list their items, but trade nothing.
    const QString notOpening = QStringLiteral("Trans2.VchType NOT IN (%1)").arg(modStockLine::AdjustmentTypes());
    statement.Branch(false, 3, PaMovementSums(mrp),
                     {kPaStockLines, QStringLiteral("(%1 OR Trans2.VchDate > ?)").arg(notOpening),
                      QStringLiteral("Trans2.VchDate >= ?"), QStringLiteral("Trans2.VchDate <= ?")},
                     {StartDate, StartDate, EndDate});

    auto rs = db.query(statement.Text(), statement.Params(), dbCursor::ForwardOnly);
    while (!rs->isEOF()) {
        PaFigures f;
        f.code = qint32(rs->intValue(1));
        f.cls = qint32(rs->intValue(5));
        f.name = rs->textValue(2);
        f.codeString = rs->textValue(3);
        constexpr int q1 = 6, q2 = 7, a1 = 8, a2 = 9, oq = 10, oa = 11;
        // Stock on the start date: the openings, then what was bought and sold before it.
        while (!rs->isEOF() && rs->intValue(1) == f.code && rs->intValue(5) == f.cls && rs->intValue(0) != 3) {
            const double qty1 = rs->doubleValue(q1), qty2 = rs->doubleValue(q2);
            const double amt1 = rs->doubleValue(a1), amt2 = rs->doubleValue(a2);
            // Openings read with the lines before the start count as openings do, first.
            f.openingQty += rs->doubleValue(oq);
            f.openingAmt += rs->doubleValue(oa);
            if (qty2 == 0 && amt2 == 0) {
                f.openingQty += qty1;
                f.openingAmt += amt1;
            } else {
                const double before = f.openingQty;
                f.openingQty = before + qty1 - qty2;
                if (f.openingQty == 0)
                    f.openingAmt = 0;
                else if (before + qty1 == 0)
                    f.openingAmt = f.openingAmt + amt1 - amt2;
                else
                    f.openingAmt = R::Round2(R::Round2((f.openingAmt + amt1) / (before + qty1)) * f.openingQty);
            }
            rs->MoveNext();
        }
        // The period's purchases and sales.
        while (!rs->isEOF() && rs->intValue(1) == f.code && rs->intValue(5) == f.cls && rs->intValue(0) == 3) {
            f.purchaseQty += rs->doubleValue(q1);
            f.salesQty += rs->doubleValue(q2);
            f.purchaseAmt += rs->doubleValue(a1);
            f.salesAmt += rs->doubleValue(a2);
            rs->MoveNext();
        }
        const double available = f.purchaseQty + f.openingQty;
        const double closingQty = available - f.salesQty;
        double rate = 0;
        if (f.salesQty == 0 && f.salesAmt == 0) {
            f.value = f.openingAmt + f.purchaseAmt;
        } else if (closingQty == 0) {
            rate = available != 0 ? R::Round2((f.purchaseAmt + f.openingAmt) / available) : 0;
        } else if (available != 0) {
            rate = R::Round2((f.purchaseAmt + f.openingAmt) / available);
            f.value = R::Round2(rate * closingQty);
        } else {
            // Sold with nothing in hand: a negative stock at the sales value.
            f.value = R::Round2(-f.salesAmt);
        }
        f.consumption = R::Round2(rate * f.salesQty);
        PaCheck(f.value);
        PaCheck(f.consumption);
        each(f);
    }
}

} // namespace

double clsDisplayProductAnalysis::Round2(double value)
{
    // Halves away from zero, as the figures are shown ("#0.00"); the tiny nudge keeps a half
    // that binary fractions store just below it (1.005) a half.
    const double scaled = value * 100.0;
    return std::round(scaled + (scaled >= 0 ? 1e-7 : -1e-7)) / 100.0;
}

clsDisplayProductAnalysis::Valuation clsDisplayProductAnalysis::Value(dbConnection& db, int family,
                                                                      const Codes& codes, const QDate& StartDate,
                                                                      const QDate& EndDate)
{
    Valuation result;
    PaPass(db, family, 0, codes, StartDate, EndDate, [&](PaFigures& f) {
        result.value += f.value;
        result.consumption += f.consumption;
    });
    PaCheck(result.value);
    return result;
}

namespace {

std::optional<clsDisplayProductAnalysis::Valuation> PaValuation(const char* procedure, int family,
                                                                 const clsDisplayProductAnalysis::Codes& codes,
                                                                 const QDate& from, const QDate& to)
{
    try {
        const auto db = modAccBooksRead::CompanyConnection();
        if (!db)
            throw dvError(3704, QStringLiteral("The company's database could not be reached."));
        return clsDisplayProductAnalysis::Value(*db, family, codes, from, to);
    } catch (...) {
        modAccBooksRead::ReportLoaderError(kPaObject, procedure);
    }
    return std::nullopt;
}

} // namespace

std::optional<clsDisplayProductAnalysis::Valuation>
clsDisplayProductAnalysis::GetClosingBalance(const Codes& codes, const QDate& StartDate, const QDate& EndDate) const
{
    return PaValuation("GetClosingBalance", 0, codes, StartDate, EndDate);
}

std::optional<clsDisplayProductAnalysis::Valuation>
clsDisplayProductAnalysis::GetClosingBalance1(const Codes& codes, const QDate& StartDate, const QDate& EndDate) const
{
    return PaValuation("GetClosingBalance1", 1, codes, StartDate, EndDate);
}

namespace {

// One loader for both families: a row per classification master (level 1 to 4) or item (5).
// Item rows are valued by the pass itself. A classification's row is the sum of its items'
// figures from one pass split by the classification each item's stock counts under (under
// every filter the loader got): its quantities and amounts, its opening and closing values and
// its cost of sales are those of its stock valued item by item.
std::optional<clsDisplayProductAnalysis::Rows> PaLoad(const char* procedure, int family, int level,
                                                      const clsDisplayProductAnalysis::Codes& codes,
                                                      const QDate& from, const QDate& to)
{
    using R = clsDisplayProductAnalysis;
    return modAccBooksRead::RunLoader<R::Rows>(kPaObject, procedure, [&](dbConnection& db, R::Rows& rows) {
        if (level < 1 || level > 5)
            return;
        const auto add = [&](const PaFigures& f) {
            R row;
            row.setMasterCode(f.code);
            row.setMasterName(f.name);
            if (family == 1)
                row.setMasterCodeString(f.codeString);
            row.setOpeningQty(f.openingQty);
            row.setOpeningAmt(f.openingAmt);
            row.setPurchaseQty(f.purchaseQty);
            row.setPurchaseAmt(f.purchaseAmt);
            row.setSalesQty(f.salesQty);
            row.setSalesAmt(f.salesAmt);
            row.setClosingAmt(f.value);
            row.setConsumptionAmt(f.consumption);
            rows.push_back(std::move(row));
        };
        if (level == 5) {
            // The items are the item pass's own keys: read item by item, not over the period's
            // lines in date order.
            PaPass(db, family, 0, codes, from, to, add);
            return;
        }
        std::unordered_map<qint32, PaFigures> classes;
        PaPass(
            db, family, 0, codes, from, to,
            [&](PaFigures& f) {
                PaFigures& c = classes[f.cls];
                c.openingQty += f.openingQty;
                c.openingAmt += f.openingAmt;
                c.purchaseQty += f.purchaseQty;
                c.purchaseAmt += f.purchaseAmt;
                c.salesQty += f.salesQty;
                c.salesAmt += f.salesAmt;
                c.value += f.value;
                c.consumption += f.consumption;
            },
            level);
        // The classification masters the items reach, listed by name (sizes by their number
        // first), then code; a code no master holds lists nothing.
        const bool sizes = family == 1 && level == 3;
        struct Listed
        {
            bool ordered;
            double order;
            bool named;
            QByteArray name;
            const PaFigures* figures;
        };
        std::vector<Listed> listed;
        listed.reserve(classes.size());
        for (auto& [code, figures] : classes) {
            auto rs = db.query(QStringLiteral("SELECT Name, CodeString, CM1 FROM Master WHERE Code = ?"), {code});
            if (rs->isEOF())
                continue;
            figures.code = code;
            figures.name = rs->textValue(0);
            figures.codeString = rs->textValue(1);
            listed.push_back({!sizes || !rs->isNull(2), sizes ? rs->doubleValue(2) : 0.0, !rs->isNull(0),
                              figures.name.toUtf8(), &figures});
        }
        // As the database would order them: no value first, numbers by value, texts by their
        // bytes.
        std::sort(listed.begin(), listed.end(), [](const Listed& a, const Listed& b) {
            return std::tie(a.ordered, a.order, a.named, a.name, a.figures->code) <
                   std::tie(b.ordered, b.order, b.named, b.name, b.figures->code);
        });
        rows.reserve(listed.size());
        for (const Listed& l : listed)
            add(*l.figures);
    });
}

} // namespace

std::optional<clsDisplayProductAnalysis::Rows>
clsDisplayProductAnalysis::LoadProductAnalysisItem(int bQueryOn, qint32 lngDeptCode, qint32 lngCompCode,
                                                   qint32 lngTypeCode, qint32 lngStleCode, qint32 lngItemCode,
                                                   const QDate& StartingDate, const QDate& EndingDate) const
{
    return PaLoad("LoadProductAnalysisItem", 0, bQueryOn, {{lngDeptCode, lngCompCode, lngTypeCode, lngStleCode, lngItemCode}},
                  StartingDate, EndingDate);
}

std::optional<clsDisplayProductAnalysis::Rows>
clsDisplayProductAnalysis::LoadProductAnalysisItem1(int bQueryOn, qint32 lngItemGroup, qint32 lngSoleCode,
                                                    qint32 lngSizeCode, qint32 lngShadeCode, qint32 lngItemCode,
                                                    const QDate& StartingDate, const QDate& EndingDate) const
{
    return PaLoad("LoadProductAnalysisItem1", 1, bQueryOn,
                  {{lngItemGroup, lngSoleCode, lngSizeCode, lngShadeCode, lngItemCode}}, StartingDate, EndingDate);
}
