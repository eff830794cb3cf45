// The look-ups the entry windows make on the item-line record while a line is typed: item
// defaults and prices, the item pick list, unit conversions, shade and size balances, pending
// approvals, bar-code masks and serial numbers. They only read.
#include "clsTransInvoiceDetail.h"

#include "ProgramFolder.h"
#include "clsConfigBarCodeMaster.h"
#include "clsCompany.h"
#include "clsCompanySchema.h"
#include "clsConfigFeatureInventory.h"
#include "clsConfigInvLabel.h"
#include "clsDataManager.h"
#include "clsError.h"
#include "clsMaster.h"
#include "clsRecordColumn.h"
#include "db/JetFormat.h"
#include "db/dbConnection.h"
#include "db/dbRecordset.h"
#include "db/dvError.h"
#include "modCodePage.h"
#include "modStockLine.h"

#include <QFile>
#include <QHash>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

using namespace modVoucherPosting;

namespace {

// Shared by the error reports below: each look-up that fetches the connection itself catches what
// fails inside it and reports it under this name plus its own method name. GetLastTransPrice and
// UnitFactor take a connection instead and catch nothing, so a failure there ends in the handler
// of the method that called them.
const QString kObject = QStringLiteral("clsTransInvoiceDetail");

Q_LOGGING_CATEGORY(lcItemList, "dovrane.itemlist")

constexpr int kUnit = 8;
// Items, units and unit conversions are all rows of Master, told apart by MasterType. The pick
// list writes this 6 straight into its SQL, so the two have to stay equal.
constexpr int kItem = 6;
// In a conversion row CM1 is the unit converted from, CM2 the unit converted to and D1 the factor.
constexpr int kUnitConversion = 16;

// Sale price, tax and discount for these; the purchase columns for every other type.
bool SalesSide(long type)
{
    // GetLastTransPrice spells the same four types out in its SQL. A type added in one place only
    // would take its last price from one side and its master price from the other.
    return type == 9 || type == 3 || type == 11 || type == 12;
}

// The comparisons a pick-list filter may make, by clsSmartSQL::Operator (no LIKE forms).
QString OperatorText(int op)
{
    // Indexed by the operator's number, so the order matters: 4 gives ">=", 6 gives "<>". The null
    // at 1 and numbers outside the table give an empty text, which LoadItemMaster4 refuses.
    static const char* const symbols[] = {"=", nullptr, ">", "<", ">=", "<=", "<>"};
    return op >= 0 && op < int(std::size(symbols)) && symbols[op] ? QString::fromLatin1(symbols[op]) : QString();
}

// The Master column of that name as the schema spells it; empty when Master has none.
QString MasterColumn(const QString& name)
{
    // Built once, on the first call, from the schema's own table list. Callers put the result into
    // SQL text, where a column name cannot be a bound parameter, so the name handed back is the
    // schema's spelling and not the text that came in.
    static const QHash<QString, QString> columns = [] {
        QHash<QString, QString> byName;
        for (const auto& table : clsCompanySchema::Tables())
            if (table.name == QLatin1String("Master"))
                for (const auto& column : table.columns)
                    byName.insert(column.name.toLower(), column.name);
        return byName;
    }();
    // Blanks around the name and its case do not matter: " d3 " finds D3.
    return columns.value(name.trimmed().toLower());
}

// Line of the stock position of the balances walk.
constexpr int kRecStock = RecStock;

} // namespace

// ---- item defaults and prices -------------------------------------------------------------

double clsTransInvoiceDetail::GetLastTransPrice(dbConnection& db, long party, long item, long type, long size,
                                                bool mrp) const
{
    // Order, stock and approval lines, those of cancelled vouchers too (not cancelled orders),
    // of the voucher type's own side; the latest stored line wins.
    QString sql = QStringLiteral("SELECT TOP 1 %1 FROM Trans2 WHERE RecType IN (15, 2, 5, 102, 105) "
                                 "AND MasterCode1 = ?")
                      .arg(mrp ? QStringLiteral("D8") : QStringLiteral("D2"));
    // The placeholders are filled by position, so each optional condition below adds its text and
    // its value together, in the same order.
    QVariantList params{qint64(item)};
    if (party != 0) {
        // Named so that the party index serves it.
        sql += QStringLiteral(" AND CM1 = ? AND ") + clsCompanySchema::PartyLines();
        params << qint64(party);
    }
    // Size 0 leaves the condition out and so takes lines of whatever size; it does not look for
    // lines stored without one.
    if (size != 0) {
        sql += QStringLiteral(" AND CM7 = ?");
        params << qint64(size);
    }
    // The two lists complement each other: every type outside the sales side counts as the
    // purchase side, as in SalesSide.
    sql += SalesSide(type) ? QStringLiteral(" AND VchType IN (12, 9, 3, 11)")
                           : QStringLiteral(" AND VchType NOT IN (12, 9, 3, 11)");
    // "Latest" goes by the highest voucher code, then the highest line number within it, not by
    // the voucher date. A back-dated voucher with a higher code therefore wins.
    sql += QStringLiteral(" ORDER BY VchCode DESC, SrNumber DESC");
    // No matching line reads as 0, and so does a latest line whose price is 0. The callers take
    // both as "no last price" and fall back to the item master.
    return db.scalar(sql, params).toDouble();
}

// Reads the item's master row once, settles each value into a local variable and raises the event
// with those. What the handler changes through the references reaches neither the database nor
// this method's caller.
void clsTransInvoiceDetail::LoadItemDetail(long& lngAccountCode, long& lngItemCode, long& TransType)
{
    try {
        dbConnection* db = Connection();
        if (!db)
            return;
        // The values are read by position below, so a column added in the middle of this list
        // shifts the indexes after it.
        const auto rs = db->query(QStringLiteral("SELECT CM1, D3, D4, D5, CM3, CM4, I4, D11, D12, D1, D2, D13, I6, "
                                                 "D15 FROM Master WHERE Code = ? AND MasterType = ?"),
                                  {qint64(lngItemCode), kItem});
        if (rs->isEOF())
            return;
        // Picks the column for price, discount and tax: D3, D11 and D1 on the sales side, D4, D13
        // and D2 on the other.
        const bool sales = SalesSide(TransType);
        long lngUnitCode = long(rs->Value(0).toLongLong());
        // The MRP is the master's here, whatever the settings say; LoadItemPriceBySize looks at
        // past lines first.
        double dblMRP = rs->Value(3).toDouble();
        long lngSaleAccCode = long(rs->Value(4).toLongLong());
        long lngPurcAccCode = long(rs->Value(5).toLongLong());
        long lngTaxable = long(rs->Value(6).toLongLong());
        double dblDiscount = sales ? rs->Value(7).toDouble() : rs->Value(11).toDouble();
        double dblDefaultQty = rs->Value(8).toDouble();
        double dblTax = sales ? rs->Value(9).toDouble() : rs->Value(10).toDouble();
        int intCalculationOn = rs->Value(12).toInt();
        // A rate factor stored as 0 or left empty goes out as 1, the neutral value for a
        // multiplier. LoadPartyAppro does the same.
        const double factor = rs->Value(13).toDouble();
        double dblRateFactor = factor == 0 ? 1 : factor;
        double dblPrice = 0;
        const clsConfigFeatureInventory* inventory = Inventory();
        // With account code 0 the party condition drops out of the query, and the last price of
        // whichever party comes latest is taken.
        if (inventory && inventory->ShowPartyLastPrice())
            dblPrice = GetLastTransPrice(*db, lngAccountCode, lngItemCode, TransType, 0, false);
        // Reached with 0 when the setting is off, when no earlier line matched or when the latest
        // one had no price.
        if (dblPrice == 0)
            dblPrice = sales ? rs->Value(1).toDouble() : rs->Value(2).toDouble();
        QString strUnitName = MasterObject().GetMasterName(kUnit, qint32(lngUnitCode));
        QString strItemType;
        if (m_events.LoadItemDetail)
            m_events.LoadItemDetail(lngUnitCode, strUnitName, dblPrice, dblMRP, strItemType, lngSaleAccCode,
                                    lngPurcAccCode, lngTaxable, dblDiscount, dblDefaultQty, dblTax, intCalculationOn,
                                    dblRateFactor);
    } catch (...) {
        DataManager().Error().ErrorHandler(kObject, QStringLiteral("LoadItemDetail"));
    }
}

// Price and MRP are looked up and fall back separately, so they can come from different places. If
// the latest line of the size has price 120 and MRP 0, the result is 120 with the MRP taken from
// the item master.
double clsTransInvoiceDetail::LoadItemPriceBySize(long& lngAccountCode, long& lngItemCode, long& lngSizeCode,
                                                  long& TransType, double& dblMRP)
{
    try {
        dbConnection* db = Connection();
        if (!db)
            return 0;
        // Read before the past lines: it proves that the item exists and supplies the fallback
        // values. Returning here leaves dblMRP as the caller passed it.
        const auto rs = db->query(QStringLiteral("SELECT D3, D4, D5 FROM Master WHERE Code = ? AND MasterType = ?"),
                                  {qint64(lngItemCode), kItem});
        if (rs->isEOF())
            return 0;
        const clsConfigFeatureInventory* inventory = Inventory();
        // Without the setting the party becomes 0, which widens the search to all parties.
        // LoadItemDetail, in the same case, does not look at past lines at all.
        const long party = inventory && inventory->ShowPartyLastPrice() ? lngAccountCode : 0;
        double price = GetLastTransPrice(*db, party, lngItemCode, TransType, lngSizeCode, false);
        dblMRP = GetLastTransPrice(*db, party, lngItemCode, TransType, lngSizeCode, true);
        if (price == 0)
            price = SalesSide(TransType) ? rs->Value(0).toDouble() : rs->Value(1).toDouble();
        if (dblMRP == 0)
            dblMRP = rs->Value(2).toDouble();
        return price;
    } catch (...) {
        DataManager().Error().ErrorHandler(kObject, QStringLiteral("LoadItemPriceBySize"));
    }
    // A failure gives the same 0 as an item that is not stored; only the error report tells them
    // apart.
    return 0;
}

// ---- the item pick list ---------------------------------------------------------------------

bool clsTransInvoiceDetail::DesignColumnAllowed(const QString& column)
{
    // Applies the test LoadItemMaster4 makes on each line of the design file, so a name accepted
    // here is one the list will show.
    return !MasterColumn(column).isEmpty();
}

// Works in four steps: read the design file, turn the filter into conditions, run the query, then
// describe the grid columns. The layout is filled after the query has succeeded, and its column
// order has to match the SELECT list.
std::shared_ptr<dbRecordset> clsTransInvoiceDetail::LoadItemMaster4(const clsMaster::Conditions& filter,
                                                                    PickListLayout& layout)
{
    // Emptied first, so that each early return hands back an empty layout and not the one of an
    // earlier call.
    layout = PickListLayout();
    try {
        dbConnection* db = Connection();
        if (!db)
            return nullptr;
        // Read again on every call, so a changed design file takes effect the next time the list
        // is loaded.
        QFile file(ProgramFolder::file(QStringLiteral("Design/ItemLst.inf")));
        if (!file.open(QIODevice::ReadOnly))
            throw dvError(dvErr::FileNotFound, QStringLiteral("File not found: Design/ItemLst.inf"), kObject);
        // "\r\n" has to stand first in the pattern. With "\r" first, a Windows line break would
        // count as two and leave an empty piece after each line, which in the second section would
        // use up a grid column.
        const QStringList lines =
            modCodePage::FromTextFile(file.readAll()).split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
        file.close();

        // Section 1: the extra columns, Master column names only; any other line is left out.
        // Section 2, after the first line beginning with "-": the widths of grid columns 1, 2 ...
        QStringList extra;
        QStringList widths;
        bool second = false;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QString& line = lines.at(i);
            // The split leaves an empty piece after the file's last line break.
            if (i == lines.size() - 1 && line.isEmpty())
                break;
            // Only the first such line divides the file; a later line beginning with "-" is read
            // as a width.
            if (!second && line.startsWith(QLatin1Char('-'))) {
                second = true;
                continue;
            }
            // Kept whatever it holds, blank lines too, because its position decides which grid
            // column it describes.
            if (second) {
                widths << line;
                continue;
            }
            const QString column = MasterColumn(line);
            // An unknown name is dropped and logged instead of failing the whole list. Blank lines
            // are dropped without a message.
            if (column.isEmpty()) {
                if (!line.trimmed().isEmpty())
                    qCWarning(lcItemList) << "Design/ItemLst.inf: not a column of the item master, left out:"
                                          << line;
                continue;
            }
            // File order is kept: it becomes the order of the grid columns after the shown name.
            extra << QStringLiteral("Master.") + column;
        }

        // This text goes into both halves of the query, so each condition added to it counts for
        // the name rows and the alias rows alike.
        QString where = QStringLiteral("MasterType = 6 AND B11 = 0");
        QVariantList filterValues;
        // Column and comparison come from the fixed tables above, while the value is bound as a
        // parameter. A condition that cannot be made stops the list with an error, as leaving it
        // out would show more items than the caller asked for.
        for (const clsMaster::Condition& condition : filter) {
            const QString column = MasterColumn(condition.column);
            const QString op = OperatorText(condition.op);
            if (column.isEmpty() || op.isEmpty())
                throw dvError(dvErr::InvalidProcedureCall,
                              QStringLiteral("The item list cannot be narrowed by %1").arg(condition.column), kObject);
            where += QStringLiteral(" AND Master.%1 %2 ?").arg(column, op);
            filterValues << condition.value;
        }
        // Five fixed columns follow the extra ones. Joining CodeString with an empty text turns a
        // Null into an empty string.
        const QString columns = (extra.isEmpty() ? QString() : extra.join(QStringLiteral(", ")) + QStringLiteral(", "))
                                + QStringLiteral("Code, Name, CodeString & '', 1, I5");
        // An item with an alias gives two rows with the same Code, which differ only in
        // MasterName. Those without an alias are kept out of the second half so that they add no
        // nameless row.
        const QString sql = QStringLiteral("SELECT Name AS MasterName, %1 FROM Master WHERE %2 UNION ALL "
                                           "SELECT Alias AS MasterName, %1 FROM Master WHERE %2 AND Alias <> '' "
                                           "AND Alias IS NOT NULL ORDER BY MasterName")
                                .arg(columns, where);
        // The conditions stand in both halves, so their values are bound twice in the same order:
        // two conditions make four parameters.
        QVariantList params = filterValues;
        params << filterValues;
        // Lets go of the recordset this object holds before the new query runs. The new one goes
        // to the caller and is not kept here.
        m_rs.reset();
        auto rows = db->query(sql, params);

        // The shown name, the extra columns and the five fixed ones: two extra columns make 8,
        // with indexes 0 to 7. It has to change with the SELECT list.
        const int count = 6 + int(extra.size());
        layout.columns.resize(std::size_t(count));
        // The shown name has a fixed width, which is not part of layout.width; that sums the
        // widths from the file only.
        layout.columns[0].width = 4995;
        // Ends as the index of the last column given a width. With 8 columns and two widths it
        // ends at 2: columns 3 to 6 are then hidden and 7, the bar code, is not.
        int listed = 0;
        for (const QString& line : widths) {
            // Widths beyond the last column are ignored; without this stop the index would run
            // past the vector.
            if (listed + 1 >= count)
                break;
            // Counted up before use, because column 0 is the shown name and the file's first width
            // belongs to column 1.
            PickListLayout::Column& column = layout.columns[std::size_t(++listed)];
            // A line such as "1200,R" gives width 1200, aligned right. The letter must follow the
            // comma directly and be a capital; anything else leaves the alignment the column was
            // created with.
            const qsizetype comma = line.indexOf(QLatin1Char(','));
            if (comma >= 0) {
                column.width = int(std::lround(JetFormat::Val(QStringView(line).left(comma))));
                const QChar align = comma + 1 < line.size() ? line.at(comma + 1) : QChar();
                if (align == QLatin1Char('L'))
                    column.align = PickListLayout::Align::Left;
                else if (align == QLatin1Char('R'))
                    column.align = PickListLayout::Align::Right;
                else if (align == QLatin1Char('C'))
                    column.align = PickListLayout::Align::Center;
            } else {
                column.width = int(std::lround(JetFormat::Val(line)));
                column.align = PickListLayout::Align::Left;
            }
            layout.width += column.width;
        }
        // The columns not listed stay hidden, all but the bar code, the last.
        for (int c = listed + 1; c < count - 1; ++c)
            layout.columns[std::size_t(c)].hidden = true;
        return rows;
    } catch (...) {
        // Drops a layout filled only in part, so that a null result comes with an empty layout.
        layout = PickListLayout();
        DataManager().Error().ErrorHandler(kObject, QStringLiteral("LoadItemMaster4"));
    }
    return nullptr;
}

// ---- conversions and balances ---------------------------------------------------------------

double clsTransInvoiceDetail::ValidUnitConversion(const QString& strLineUnit, const QString& strItemUnit)
{
    // Only turns the two names into codes and leaves the search to UnitFactor. The same unit on
    // both sides is looked up like any other pair, so it gives 0 unless a conversion to itself is
    // stored.
    try {
        clsMaster& master = MasterObject();
        const qint32 lineUnit = master.GetMasterCode(kUnit, strLineUnit);
        const qint32 itemUnit = master.GetMasterCode(kUnit, strItemUnit);
        dbConnection* db = Connection();
        if (!db || lineUnit == 0 || itemUnit == 0)
            return 0;
        return UnitFactor(*db, lineUnit, itemUnit);
    } catch (...) {
        DataManager().Error().ErrorHandler(kObject, QStringLiteral("ValidUnitConversion"));
    }
    return 0;
}

std::vector<qint64> clsTransInvoiceDetail::UnitsConvertingTo(const QString& strItemUnit)
{
    std::vector<qint64> units;
    try {
        const qint32 itemUnit = MasterObject().GetMasterCode(kUnit, strItemUnit);
        dbConnection* db = Connection();
        if (!db || itemUnit == 0)
            return units;
        // The item's own unit comes first and is there even when no conversion is stored.
        units.push_back(itemUnit);
        // The unit may stand at either end of a conversion; IIf picks the other end. The first
        // placeholder is the one in the SELECT list. A pair stored in both directions gives its
        // unit twice.
        const auto rs = db->query(QStringLiteral("SELECT IIf(CM1 = ?, CM2, CM1) FROM Master WHERE MasterType = ? AND "
                                                 "(CM1 = ? OR CM2 = ?) AND D1 <> 0"),
                                  {qint64(itemUnit), kUnitConversion, qint64(itemUnit), qint64(itemUnit)});
        for (; !rs->isEOF(); rs->MoveNext())
            units.push_back(rs->intValue(0));
    } catch (...) {
        // A failure halfway returns an empty list, not part of one.
        units.clear();
        DataManager().Error().ErrorHandler(kObject, QStringLiteral("UnitsConvertingTo"));
    }
    return units;
}

double clsTransInvoiceDetail::UnitFactor(dbConnection& db, long lineUnit, long itemUnit)
{
    // The direct conversion is tried first and decides when it exists, even with factor 0. With
    // Box to Pcs. stored as 10, a line in Box for an item in Pcs. gets 10.
    const QString sql = QStringLiteral("SELECT D1 FROM Master WHERE MasterType = ? AND CM1 = ? AND CM2 = ?");
    auto rs = db.query(sql, {kUnitConversion, qint64(lineUnit), qint64(itemUnit)});
    if (!rs->isEOF())
        return rs->Value(0).toDouble();
    // The same pair the other way round: a line in Pcs. for an item kept in Box finds the 10 and
    // gets 1 / 10 = 0.1.
    rs = db.query(sql, {kUnitConversion, qint64(itemUnit), qint64(lineUnit)});
    if (!rs->isEOF()) {
        const double factor = rs->Value(0).toDouble();
        // A stored 0 would otherwise make the reciprocal infinite.
        return factor == 0 ? 0 : 1 / factor;
    }
    return 0;
}

// One query brings the opening balances and the sums of the year's stock lines, at most one row of
// each per shade or size. The loop then adds up the rows of one code and raises a single event for
// it.
void clsTransInvoiceDetail::RaiseBalances(const QString& procedure, bool shades, long item, long size, bool showZero,
                                          long centre)
{
    try {
        dbConnection* db = Connection();
        // The open company supplies the year and its first and last day; without one there is no
        // period to sum over.
        const clsCompany* company = OpenCompany();
        if (!db || !company)
            return;
        // Lines without a size carry the "N/A" size; older ones 0.
        const qint64 sizeA = size;
        // For size 0 the pair is 0 and the "N/A" code; for a real size both are that size. The
        // query can thus keep its two placeholders in either case.
        const qint64 sizeB = size == 0 ? SizeNotApplicable : size;
        // At a centre: its opening lines and the stock lines it holds (as every stock reader
        // takes a line's centre).
        const QString openingAt =
            centre != 0 ? QStringLiteral("AND %1 = ? ").arg(modStockLine::OpeningCentre()) : QString();
        const QString linesAt = centre != 0 ? QStringLiteral("AND %1 = ? ").arg(modStockLine::Centre()) : QString();
        // Both halves are summed, so equal rows must both count.
        QString sql;
        // Kept apart until the end, because the centre's value has to close the parameters of each
        // half.
        QVariantList opening, lines;
        if (shades) {
            // The sort is by position: name, then code. It puts the opening and the movement row
            // of one shade next to each other, which the loop below relies on; two shades of the
            // same name are kept apart by the code.
            sql = QStringLiteral(
                      "SELECT 1 AS Op, Master.Code, Master.Name, Sum(Trans22.D1) AS Balance, Master.S1 AS MfgDate, "
                      "Master.S2 AS ExpDate, Master.D1 AS MRP FROM Trans22, Master WHERE Trans22.CM1 = Master.Code "
                      "AND Trans22.S1 = ? AND Trans22.MasterCode = ? AND Trans22.CM2 IN (?, ?) %1"
                      "GROUP BY Master.Code, Master.Name, Master.S1, Master.S2, Master.D1 UNION ALL "
                      "SELECT 3 AS Op, Master.Code, Master.Name, Sum(Trans2.Value1) AS Balance, Master.S1 AS MfgDate, "
                      "Master.S2 AS ExpDate, Master.D1 AS MRP FROM Trans2, Master WHERE Trans2.CM6 = Master.Code "
                      "AND Trans2.RecType = ? AND Trans2.VchDate >= ? AND Trans2.VchDate <= ? AND Trans2.MasterCode1 = ? "
                      "AND Trans2.CM7 IN (?, ?) %2GROUP BY Master.Code, Master.Name, Master.S1, Master.S2, Master.D1 "
                      "ORDER BY 3, 2")
                      .arg(openingAt, linesAt);
            opening = {company->CurrentYear(), qint64(item), sizeA, sizeB};
            lines = {kRecStock, company->FinYearFrom(), company->FinYearTo(), qint64(item), sizeA, sizeB};
        } else {
            // Carries Master.CM1 as well, to sort by the size's value before its name. That moves
            // the balance from field 3 to field 4.
            sql = QStringLiteral(
                      "SELECT 1 AS Op, Master.Code, Master.Name, Master.CM1, Sum(Trans22.D1) AS Balance FROM Trans22, "
                      "Master WHERE Trans22.CM2 = Master.Code AND Trans22.S1 = ? AND Trans22.MasterCode = ? %1"
                      "GROUP BY Master.Code, Master.Name, Master.CM1 UNION ALL "
                      "SELECT 3 AS Op, Master.Code, Master.Name, Master.CM1, Sum(Trans2.Value1) AS Balance FROM Trans2, "
                      "Master WHERE Trans2.CM7 = Master.Code AND Trans2.RecType = ? AND Trans2.VchDate >= ? "
                      "AND Trans2.VchDate <= ? AND Trans2.MasterCode1 = ? %2GROUP BY Master.Code, Master.Name, Master.CM1 "
                      "ORDER BY 4, 3, 2")
                      .arg(openingAt, linesAt);
            opening = {company->CurrentYear(), qint64(item)};
            lines = {kRecStock, company->FinYearFrom(), company->FinYearTo(), qint64(item)};
        }
        // The centre condition is the last one in each half, so its value goes at the end of both
        // lists.
        if (centre != 0) {
            opening << qint64(centre);
            lines << qint64(centre);
        }
        const QVariantList params = opening + lines;
        const auto rs = db->query(sql, params);
        const int balanceField = shades ? 3 : 4;
        while (!rs->isEOF()) {
            // These are copied before the inner loop, which moves the recordset off the row they
            // come from.
            long code = long(rs->Value(1).toLongLong());
            QString name = rs->Value(2).toString();
            QString made = shades ? rs->Value(4).toString() : QString();
            QString expires = shades ? rs->Value(5).toString() : QString();
            // A shade without an MRP gives an empty text, so the window can tell it from an MRP of
            // 0.
            QString mrp = shades && !rs->isNull(6) ? JetFormat::NumberText(rs->Value(6).toDouble()) : QString();
            double balance = 0;
            // Adds the rows of one code: an opening of 10 and movements of -3 are raised once, as
            // 7. It also moves the outer loop on, which has no step of its own.
            for (; !rs->isEOF() && rs->Value(1).toLongLong() == code; rs->MoveNext())
                balance += rs->Value(balanceField).toDouble();
            // Only a balance of exactly 0 is left out; negative balances are raised.
            if (!showZero && balance == 0)
                continue;
            if (shades) {
                if (m_events.LoadItemShadeDetail)
                    m_events.LoadItemShadeDetail(name, balance, code, made, expires, mrp);
            } else if (m_events.LoadItemSizeDetail) {
                m_events.LoadItemSizeDetail(name, balance, code);
            }
        }
    } catch (...) {
        DataManager().Error().ErrorHandler(kObject, procedure);
    }
}

void clsTransInvoiceDetail::LoadItemShadeDetail(long lngItemCode, long lngSizeCode, bool bShowZeroBal,
                                                long lngCentreCode)
{
    RaiseBalances(QStringLiteral("LoadItemShadeDetail"), true, lngItemCode, lngSizeCode, bShowZeroBal, lngCentreCode);
}

void clsTransInvoiceDetail::LoadItemSizeDetail(long lngItemCode, bool bShowZeroBal, long lngCentreCode)
{
    // The 0 passed as the size has no effect, since the walk by size has no size condition.
    RaiseBalances(QStringLiteral("LoadItemSizeDetail"), false, lngItemCode, 0, bShowZeroBal, lngCentreCode);
}

// ---- pending approvals ------------------------------------------------------------------------

int clsTransInvoiceDetail::LoadPartyAppro(long eVchType, long lngAccountCode, const QDate& dtAsOnDate,
                                          bool bWithChallan)
{
    // One query sums what went out and came in per position; the loop puts each position still
    // pending into this object's properties and raises ClassToControl. Values the object held for
    // another line are overwritten.
    int result = 0;
    try {
        dbConnection* db = Connection();
        if (!db)
            return 0;
        // A stock row counts a negative quantity as out; an approval adjustment (a sale or
        // purchase billed against the approval) the other way round.
        const auto sum = [](const char* field, bool out, const char* name) {
            // Both directions are split into positive columns. A stock row of -20 adds 20 to
            // QTY_OUT, and an adjustment of -5, from a sale billed against it, adds 5 to QTY_IN,
            // which leaves 15 pending.
            const QString neg = QStringLiteral("IIf(Trans2.%1<0,-Trans2.%1,0)").arg(QLatin1String(field));
            const QString pos = QStringLiteral("IIf(Trans2.%1>0,Trans2.%1,0)").arg(QLatin1String(field));
            return QStringLiteral("Sum(IIf(Trans2.RecType = 2, %1, %2)) AS %3")
                .arg(out ? neg : pos, out ? pos : neg, QLatin1String(name));
        };
        // A sale line is listed under the number and date it carries in ShortNarr1 and ShortNarr2,
        // not under its own, so that it falls into the group of that document and nets against it.
        // Other types use their own number and date.
        const QString vno = QStringLiteral("IIf(Trans2.VchType = 9,Trans2.ShortNarr1,Trans2.VchNo)");
        const QString vdate = QStringLiteral("IIf(Trans2.VchType = 9,Format(Trans2.ShortNarr2,'dd-mm-yyyy'),"
                                             "Format(Trans2.VchDate,'dd-mm-yyyy'))");
        // Read by index below, 0 to 23. The two document columns are added after these, as 24 and
        // 25, so the indexes hold with and without them.
        QString sql = QStringLiteral(
                          "SELECT Trans2.MasterCode1, Master.Name, Master.D15, Trans2.D8, First(Trans2.CM2), "
                          "Master.CM1 AS MainUnitCode, First(Trans2.CM3) AS SalesManCode, First(UnitMaster.Name), "
                          "Trans2.D2, "
                          "Master.CM3, Master.CM4, Trans2.CM5, Trans2.CM6, ShadeMaster.Name, Trans2.CM7, "
                          "SizeMaster.Name, Master.ParentGrp, ParentGroup.Name, First(Trans2.ShortNarr) AS Narration, "
                          "Trans2.D3, %1, %2, %3, %4")
                          .arg(sum("Value1", true, "QTY_OUT"), sum("Value1", false, "QTY_IN"),
                               sum("Value3", true, "AMT_OUT"), sum("Value3", false, "AMT_IN"));
        if (bWithChallan)
            sql += QStringLiteral(", %1 AS VNo, %2 AS VDate").arg(vno, vdate);
        // These are inner joins: a line counts only when its unit, shade, size and item group are
        // all found in Master. This is why lines without a shade or size need the "N/A" masters.
        sql += QStringLiteral(
            " FROM Trans2, Master, Master AS UnitMaster, Master AS ParentGroup, Master AS SizeMaster, "
            "Master AS ShadeMaster WHERE Trans2.RecType IN (2, 5) AND Trans2.VchDate <= ? "
            "AND Trans2.MasterCode1 = Master.Code AND Trans2.CM2 = UnitMaster.Code "
            "AND Master.ParentGrp = ParentGroup.Code AND Trans2.CM7 = SizeMaster.Code "
            "AND Trans2.CM6 = ShadeMaster.Code AND (Trans2.VchType = 11 OR Trans2.VchType = 4 "
            "OR (Trans2.VchType IN (9, 2, 3, 10) AND Trans2.I1 = -2))");
        // The date's placeholder comes before the party's in the text, so it is bound first.
        QVariantList params{dtAsOnDate};
        if (lngAccountCode != 0) {
            sql += QStringLiteral(" AND Trans2.CM1 = ? AND Trans2.") + clsCompanySchema::PartyLines();
            params << qint64(lngAccountCode);
        }
        // Every line keeps its quantity, price and MRP in the item's unit, whatever unit it was
        // typed in (an approval issued as 2 Box of 10 Pcs. is 20 Pcs.), and a bill against the
        // approval keeps the item's unit: the lines net in the item's unit, not by their own.
        sql += QStringLiteral(" GROUP BY Master.ParentGrp, ParentGroup.Name, Trans2.MasterCode1, Master.Name, "
                              "Master.D15, Trans2.CM7, SizeMaster.Name, Trans2.CM6, ShadeMaster.Name, "
                              "Master.CM1, Trans2.D8, Trans2.D2, Master.CM3, Master.CM4, Trans2.CM5, Trans2.D3");
        // The grouping repeats the selected expressions word for word, as the query requires, so
        // both places use the same two strings.
        if (bWithChallan)
            sql += QStringLiteral(", %1, %2 ORDER BY %1, %2, Master.Name").arg(vno, vdate);
        else
            sql += QStringLiteral(" ORDER BY Master.Name");
        const auto rs = db->query(sql, params);
        if (rs->isEOF())
            return 0;
        // Set as soon as the query has rows, before the type and the pending quantities are looked
        // at. -1 therefore does not promise that an event was raised, and a failure later on still
        // returns it.
        result = -1;
        // Goods given on approval are pending for a sale or an approval receipt, goods taken
        // on approval for a purchase or an approval issue; no other type has pending goods.
        const bool given = eVchType == 9 || eVchType == 4;
        const bool taken = eVchType == 2 || eVchType == 11;
        if (!given && !taken)
            return result;

        // What a pending position does not carry starts empty.
        m_discount = m_discountAmt = m_addDiscount = m_addDiscountAmt = 0;
        m_freeQuantity = m_addQuantity = m_grossQty = m_lessQty = 0;
        m_calculationOn = 0;
        m_itemSerial = 0;
        ClearItemOptField();
        // Without document columns nothing below fills these two, and the values of an earlier
        // load would stay on every position.
        if (!bWithChallan) {
            m_challanNo.clear();
            m_challanDate.clear();
        }
        // Remembers unit names by code for this call, so each unit is looked up once however many
        // positions share it.
        QHash<long, QString> unitNames;
        // Counts only the positions that are raised; those skipped leave no gap in the numbers.
        m_serialNumber = 0;
        // Price, MRP and tax percentage are part of the grouping, so the same item at two prices
        // makes two positions, each with its own pending quantity.
        for (; !rs->isEOF(); rs->MoveNext()) {
            const double out = rs->Value(20).toDouble();
            const double in = rs->Value(21).toDouble();
            // For goods given, 20 out and 5 back leave 15; for goods taken the subtraction is
            // turned round. Positions settled in full, or beyond, are skipped.
            const double pending = given ? out - in : in - out;
            if (pending <= 0)
                continue;
            const double amountOut = rs->Value(22).toDouble();
            const double amountIn = rs->Value(23).toDouble();
            const auto number = [&](int i) { return long(rs->Value(i).toLongLong()); };
            ++m_serialNumber;
            m_itemCode = number(0);
            m_itemName = rs->Value(1).toString();
            m_billedQuantity = pending;
            m_actualQuantity = pending;
            // Subtracted in the same direction as the quantity, so that both describe the same
            // open part.
            m_amount = given ? amountOut - amountIn : amountIn - amountOut;
            m_unitCode = number(4);
            m_unitName = rs->Value(7).toString();
            // The pending quantity, price and MRP are those of the stock rows, kept in the item's
            // unit: the position is in that unit.
            if (const long itemUnit = number(5); itemUnit != 0 && itemUnit != m_unitCode) {
                if (!unitNames.contains(itemUnit))
                    unitNames.insert(itemUnit, MasterObject().GetMasterName(kUnit, qint32(itemUnit)));
                m_unitCode = itemUnit;
                m_unitName = unitNames.value(itemUnit);
            }
            m_salesManCode = number(6);
            m_mRP = rs->Value(3).toDouble();
            m_price = rs->Value(8).toDouble();
            m_salesAccountCode = number(9);
            m_purchAccountCode = number(10);
            m_itemTaxType = number(11);
            m_parentGrpCode = number(16);
            m_parentGrpName = rs->Value(17).toString();
            m_shadeCode = number(12);
            m_shadeName = rs->Value(13).toString();
            m_sizeCode = number(14);
            m_sizeNumber = rs->Value(15).toString();
            m_inventoryCode = eVchType == 9 || eVchType == 2 ? -2 : 1;
            m_itemShortNarr = rs->Value(18).toString();
            m_taxPercent = rs->Value(19).toDouble();
            // Worked out anew for the pending part: 15 at 200 with 5 percent is 150.00. The amount
            // stored with the original line would cover its whole quantity.
            m_taxAmount = JetFormat::Round(m_billedQuantity * m_price * (m_taxPercent * 0.01), 2, false);
            m_itemUnitCode = number(5);
            if (!unitNames.contains(m_itemUnitCode))
                unitNames.insert(m_itemUnitCode, MasterObject().GetMasterName(kUnit, qint32(m_itemUnitCode)));
            m_itemUnitName = unitNames.value(m_itemUnitCode);
            if (bWithChallan) {
                m_challanNo = rs->Value(24).toString();
                // The query delivers the date as day-first text. Text that does not parse as a
                // date is passed on as it stands instead of being lost.
                const QDate date = clsRecordColumn::DayFirstDate(rs->Value(25).toString());
                m_challanDate = date.isValid() ? date.toString(QStringLiteral("dd-MM-yyyy")) : rs->Value(25).toString();
            }
            const double factor = rs->Value(2).toDouble();
            m_rateFactor = factor == 0 ? 1 : factor;
            // Raised last, when all properties of the position are set. The next pass overwrites
            // them, so the handler has to take what it needs during the call.
            m_events.raiseClassToControl();
        }
    } catch (...) {
        DataManager().Error().ErrorHandler(kObject, QStringLiteral("LoadPartyAppro"));
    }
    return result;
}

// ---- bar codes and serial numbers ---------------------------------------------------------------

QString clsTransInvoiceDetail::GetItemBarCodeString(const QString& strGetBarCode)
{
    // Stays empty on each early return, which tells the window that no format fits.
    QString mask;
    try {
        if (!Connection())
            return mask;
        // The width counts characters: the markers and any scanned text beyond ASCII are one each.
        const qsizetype length = strGetBarCode.size();
        // The company's formats, lowest code first: the first of the scanned text's width cuts it.
        clsConfigBarCodeMaster formats;
        std::shared_ptr<clsConfigBarCodeMaster> format;
        for (const auto& f : formats.GetAll())
            if (f->Width() == length) {
                format = f;
                break;
            }
        if (!format)
            return mask;
        // A part is never wider than the whole text, whatever the format says.
        const auto markers = [&](int width, int code) {
            // A width of 0 or less gives an empty text, so the placeholder simply disappears from
            // the mask.
            return QString(qsizetype(std::clamp<qint64>(width, 0, length)), QChar(code));
        };
        const clsCompany* company = OpenCompany();
        const auto labels = company ? company->ConfigInvLabel() : nullptr;
        // For a scanned text of 10 characters, the template "<ITEM_NAME><MRP>" with widths 6 and 4
        // becomes six characters of code 201 followed by four of code 204. The position of a
        // marker in the mask is then the position of that part in the scanned text.
        mask = format->BarCodeString();
        mask.replace(QStringLiteral("<ITEM_NAME>"), markers(format->ItemName(), 201));
        // The shade and size placeholders are named by the company's own labels, so they can be
        // replaced only when a company is open.
        if (labels) {
            mask.replace(QLatin1Char('<') + labels->Label6() + QLatin1Char('>'), markers(format->Shade(), 202));
            mask.replace(QLatin1Char('<') + labels->Label7() + QLatin1Char('>'), markers(format->Size(), 203));
        }
        mask.replace(QStringLiteral("<MRP>"), markers(format->MRP(), 204));
    } catch (...) {
        DataManager().Error().ErrorHandler(kObject, QStringLiteral("GetItemBarCodeString"));
    }
    return mask;
}

// The returned text is empty on every path; the answer lies in whether LoadItemSerialDetail was
// raised.
QString clsTransInvoiceDetail::IsValidItemSerialNumber(long& lngItemSerial)
{
    try {
        dbConnection* db = Connection();
        if (!db)
            return QString();
        // The creation quantity and the lines' movements: equal sums are both counted.
        const auto sums = db->query(QStringLiteral("SELECT Sum(ItemSerialDetail.D1) AS Qty FROM ItemSerialDetail "
                                                   "WHERE ItemSerialDetail.CM1 = ? UNION ALL "
                                                   "SELECT Sum(Trans2.Value1) AS Qty FROM Trans2 WHERE Trans2.CM9 = ?"),
                                    {qint64(lngItemSerial), qint64(lngItemSerial)});
        // A sum over no rows comes back as Null and is read as 0. A unit created with 1 and sold
        // with -1 gives 0 and is no longer in stock.
        double stock = 0;
        for (; !sums->isEOF(); sums->MoveNext())
            stock += sums->Value(0).toDouble();
        if (stock <= 0)
            return QString();
        const auto rs = db->query(QStringLiteral("SELECT CM2, CM3, CM4, D2 FROM ItemSerialDetail WHERE CM1 = ?"),
                                  {qint64(lngItemSerial)});
        if (rs->isEOF())
            return QString();
        long item = long(rs->Value(0).toLongLong());
        long shade = long(rs->Value(1).toLongLong());
        long size = long(rs->Value(2).toLongLong());
        double mrp = rs->Value(3).toDouble();
        // The event takes the size before the shade, while the query reads the shade first. Both
        // are of type long, so the compiler would not notice a swap.
        if (m_events.LoadItemSerialDetail)
            m_events.LoadItemSerialDetail(lngItemSerial, item, size, shade, mrp);
    } catch (...) {
        DataManager().Error().ErrorHandler(kObject, QStringLiteral("IsValidItemSerialNumber"));
    }
    return QString();
}
