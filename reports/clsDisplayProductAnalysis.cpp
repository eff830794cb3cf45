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

#include <cmath>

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

// One branch of the valuation statement: what every branch shares (the item join, the
// classification conditions) around the columns and conditions the branch gives.
class PaStatement
{
public:
    PaStatement(int family, const clsDisplayProductAnalysis::Codes& codes) : m_family(family), m_codes(codes)
    {
        m_sql.setAutoBracket(false);
    }

    void Branch(bool opening, int opCode, const QStringList& sums, const QStringList& conditions,
                const QVariantList& params)
    {
        m_sql.setStatementType(clsSmartSQL::Select);
        m_sql.AddTable(opening ? QStringLiteral("Trans22") : QStringLiteral("Trans2"));
        m_sql.AddTable(QStringLiteral("Master AS ItemMaster"));
        m_sql.AddField(QStringLiteral("%1 AS OpCode").arg(opCode));
        m_sql.AddField(QStringLiteral("ItemMaster.Code AS ItemCode"));
        m_sql.AddField(QStringLiteral("ItemMaster.Name AS ItemName"));
        static const char* const names[] = {"Qty1", "Qty2", "Amt1", "Amt2"};
        for (int i = 0; i < 4; ++i)
            m_sql.AddField(QStringLiteral("%1 AS %2").arg(sums[i], QLatin1String(names[i])));
        m_sql.AddWhereClauseComplex(opening ? QStringLiteral("Trans22.MasterCode = ItemMaster.Code")
                                            : QStringLiteral("Trans2.MasterCode1 = ItemMaster.Code"));
        for (const QString& c : conditions)
            m_sql.AddWhereClauseComplex(c);
        m_params += params;
        const PaFilterColumns& filter = kPaFilters[m_family];
        for (int i = 0; i < 5; ++i) {
            if (m_codes.code[i] == 0)
                continue;
            m_sql.AddWhereClauseComplex(QStringLiteral("%1 = ?").arg(
                QLatin1String(opening ? filter.opening[i] : filter.lines[i])));
            m_params << m_codes.code[i];
        }
        m_sql.AddGroupBy(QStringLiteral("ItemMaster.Code"));
        m_sql.AddGroupBy(QStringLiteral("ItemMaster.Name"));
        if (!m_text.isEmpty())
            m_text += QStringLiteral(" UNION ALL ");
        m_text += m_sql.SQL();
        m_sql.Reset();
    }

    // The branches in one statement, each item's rows together in OpCode order.
    QString Text() const { return m_text + QStringLiteral(" ORDER BY ItemName, ItemCode, OpCode"); }
    const QVariantList& Params() const { return m_params; }

private:
    int m_family;
    clsDisplayProductAnalysis::Codes m_codes;
    clsSmartSQL m_sql;
    QString m_text;
    QVariantList m_params;
};

// The purchases (types 2, 10) and the sales (9, 3, sign reversed) of stock lines; a Null
// counts 0.
QStringList PaMovementSums(bool mrp)
{
    const QString amount = mrp ? QStringLiteral("Trans2.Value1 * Trans2.D8") : QStringLiteral("Trans2.Value3");
    const QString in = QStringLiteral("Trans2.VchType IN (2, 10)");
    const QString out = QStringLiteral("Trans2.VchType IN (9, 3)");
    return {QStringLiteral("Total(CASE WHEN %1 THEN Trans2.Value1 ELSE 0 END)").arg(in),
            QStringLiteral("Total(CASE WHEN %1 THEN -Trans2.Value1 ELSE 0 END)").arg(out),
            QStringLiteral("Total(CASE WHEN %1 THEN %2 ELSE 0 END)").arg(in, amount),
            QStringLiteral("Total(CASE WHEN %1 THEN -(%2) ELSE 0 END)").arg(out, amount)};
}

const QString kPaStockLines = QStringLiteral("Trans2.RecType IN (2, 5)");

void PaCheck(double value)
{
    if (!std::isfinite(value))
        throw dvError(6, QStringLiteral("Overflow"));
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
    const QDate yearFrom = PaYearFrom();
    const bool mrp = PaMrpBasis();
    PaStatement statement(family, codes);
    // The year's opening.
    statement.Branch(true, 1,
                     {QStringLiteral("Total(Trans22.D1)"), QStringLiteral("0"),
                      mrp ? QStringLiteral("Total(Trans22.D1 * Trans22.D7)") : QStringLiteral("Total(Trans22.D6)"),
                      QStringLiteral("0")},
                     {QStringLiteral("Trans22.S1 = ?"), QStringLiteral("ItemMaster.MasterType = 6")},
                     {clsMaster::CurrentYear()});
    // Opening-stock, excess and shortage vouchers up to the start date, both days included.
    statement.Branch(false, 1,
                     {QStringLiteral("Total(Trans2.Value1)"), QStringLiteral("0"),
                      mrp ? QStringLiteral("Total(Trans2.Value1 * Trans2.D8)") : QStringLiteral("Total(Trans2.Value3)"),
                      QStringLiteral("0")},
                     {kPaStockLines, QStringLiteral("Trans2.VchType IN (31, 32, 33)"),
                      QStringLiteral("Trans2.VchDate >= ?"), QStringLiteral("Trans2.VchDate <= ?")},
                     {yearFrom, StartDate});
    const QStringList movements = PaMovementSums(mrp);
    if (StartDate > yearFrom)
        statement.Branch(false, 2, movements,
                         {kPaStockLines, QStringLiteral("Trans2.VchDate >= ?"), QStringLiteral("Trans2.VchDate < ?")},
                         {yearFrom, StartDate});
    statement.Branch(false, 3, movements,
                     {kPaStockLines, QStringLiteral("Trans2.VchDate >= ?"), QStringLiteral("Trans2.VchDate <= ?")},
                     {StartDate, EndDate});

    Valuation result;
    auto rs = db.query(statement.Text(), statement.Params(), dbCursor::ForwardOnly);
    while (!rs->isEOF()) {
        const qint64 item = rs->intValue(1);
        double openingQty = 0, openingAmt = 0;
        // Stock on the start date: the openings, then what was bought and sold before it.
        while (!rs->isEOF() && rs->intValue(1) == item && rs->intValue(0) != 3) {
            const double qty1 = rs->doubleValue(3), qty2 = rs->doubleValue(4);
            const double amt1 = rs->doubleValue(5), amt2 = rs->doubleValue(6);
            if (qty2 == 0 && amt2 == 0) {
                openingQty += qty1;
                openingAmt += amt1;
            } else {
                const double before = openingQty;
                openingQty = before + qty1 - qty2;
                if (openingQty == 0)
                    openingAmt = 0;
                else if (before + qty1 == 0)
                    openingAmt = openingAmt + amt1 - amt2;
                else
                    openingAmt = Round2(Round2((openingAmt + amt1) / (before + qty1)) * openingQty);
            }
            rs->MoveNext();
        }
        double purchaseQty = 0, purchaseAmt = 0, salesQty = 0, salesAmt = 0;
        if (!rs->isEOF() && rs->intValue(1) == item && rs->intValue(0) == 3) {
            purchaseQty = rs->doubleValue(3);
            salesQty = rs->doubleValue(4);
            purchaseAmt = rs->doubleValue(5);
            salesAmt = rs->doubleValue(6);
            rs->MoveNext();
        }
        const double available = purchaseQty + openingQty;
        const double closingQty = available - salesQty;
        double rate = 0;
        if (salesQty == 0 && salesAmt == 0) {
            result.value += openingAmt + purchaseAmt;
        } else if (closingQty == 0) {
            rate = available != 0 ? Round2((purchaseAmt + openingAmt) / available) : 0;
        } else if (available != 0) {
            rate = Round2((purchaseAmt + openingAmt) / available);
            result.value += Round2(rate * closingQty);
        } else {
            // Sold with nothing in hand: a negative stock at the sales value.
            result.value += Round2(-salesAmt);
        }
        result.consumption += Round2(rate * salesQty);
        PaCheck(result.value);
        PaCheck(result.consumption);
    }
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

std::optional<clsDisplayProductAnalysis::Rows>
clsDisplayProductAnalysis::LoadProductAnalysisItem(int bQueryOn, qint32 lngDeptCode, qint32 lngCompCode,
                                                   qint32 lngTypeCode, qint32 lngStleCode, qint32 lngItemCode,
                                                   const QDate& StartingDate, const QDate& EndingDate) const
{
    Q_UNUSED(bQueryOn);
    Q_UNUSED(lngDeptCode);
    Q_UNUSED(lngCompCode);
    Q_UNUSED(lngTypeCode);
    Q_UNUSED(lngStleCode);
    Q_UNUSED(lngItemCode);
    Q_UNUSED(StartingDate);
    Q_UNUSED(EndingDate);
    return Rows();
}

std::optional<clsDisplayProductAnalysis::Rows>
clsDisplayProductAnalysis::LoadProductAnalysisItem1(int bQueryOn, qint32 lngItemGroup, qint32 lngSoleCode,
                                                    qint32 lngSizeCode, qint32 lngShadeCode, qint32 lngItemCode,
                                                    const QDate& StartingDate, const QDate& EndingDate) const
{
    Q_UNUSED(bQueryOn);
    Q_UNUSED(lngItemGroup);
    Q_UNUSED(lngSoleCode);
    Q_UNUSED(lngSizeCode);
    Q_UNUSED(lngShadeCode);
    Q_UNUSED(lngItemCode);
    Q_UNUSED(StartingDate);
    Q_UNUSED(EndingDate);
    return Rows();
}
