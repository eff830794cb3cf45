#include "clsDisplayAnalysis.h"

#include "CodeString.h"
#include "clsCompanySchema.h"
#include "clsMasterPickList.h"
#include "clsSmartSQL.h"
#include "clsTransInvoiceDetail.h"
#include "db/dbConnection.h"
#include "db/dbRecordset.h"
#include "dvError.h"
#include "modAccBooksRead.h"
#include "modStockLine.h"

#include <QSet>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <QVariantList>

namespace {

using Kind = clsDisplayAnalysis::Kind;
using Rows = clsDisplayAnalysis::Rows;

const QString kAnObject = QStringLiteral("clsDisplayAnalysis");
// The length of a master's own code at the end of its group path.
constexpr int kAnCodeLength = 6;

// Invalid procedure call or argument: a kind or selector the loaders do not know.
[[noreturn]] void AnRefuse(const QString& what)
{
    throw dvError(5, QStringLiteral("Invalid procedure call or argument: %1").arg(what), kAnObject);
}

// One select statement of a loader with its bound values in the order of the text.
class AnStatement
{
public:
    explicit AnStatement(const QString& from)
    {
        m_sql.setAutoBracket(false);
        m_sql.setStatementType(clsSmartSQL::Select);
        m_sql.setComplexFromClause(from);
    }
    AnStatement& field(const QString& expression)
    {
        m_sql.AddField(expression);
        return *this;
    }
    AnStatement& where(const QString& condition, const QVariantList& values = {})
    {
        m_sql.AddWhereClauseComplex(condition);
        m_params += values;
        return *this;
    }
    // Only when the code is set: the column equals it.
    AnStatement& whereCode(const QString& column, qint32 code)
    {
        if (code != 0)
            where(column + QStringLiteral(" = ?"), {code});
        return *this;
    }
    // The party's lines, named so that the party index serves them.
    AnStatement& whereParty(qint32 code)
    {
        return where(QStringLiteral("Trans2.CM1 = ?"), {code})
            .where(QStringLiteral("Trans2.") + clsCompanySchema::PartyLines());
    }
    // Only when the code is set: the party's lines.
    AnStatement& whereAnyParty(qint32 code)
    {
        return code != 0 ? whereParty(code) : *this;
    }
    // The column's group path lies under the path (every master when it is empty).
    AnStatement& under(const QString& column, const QString& path)
    {
        if (!path.isEmpty())
            where(QStringLiteral("(%1 >= ? AND %1 < ?)").arg(column), {path, CodeString::RangeEnd(path)});
        return *this;
    }
    // The lines of the period, both days included (which lines: AnTypeCondition).
    AnStatement& linesOf(const QDate& from, const QDate& to)
    {
        return where(QStringLiteral("Trans2.VchDate >= ?"), {from}).where(QStringLiteral("Trans2.VchDate <= ?"), {to});
    }
    AnStatement& groupBy(const QStringList& fields)
    {
        for (const QString& f : fields)
            m_sql.AddGroupBy(f);
        return *this;
    }
    AnStatement& orderBy(const QStringList& fields)
    {
        for (const QString& f : fields)
            m_sql.AddOrderClause(f);
        return *this;
    }
    // Runs the statement and calls each for every record in order.
    void run(dbConnection& db, const std::function<void(const dbRecordset&)>& each)
    {
        modAccBooksRead::ForEach(db, m_sql.SQL(), m_params, each);
    }
    // A statement over this one's rows, named by the alias and followed by the joins; this
    // one's bound values come first, as its text does.
    AnStatement over(const QString& alias, const QString& joins)
    {
        AnStatement outer(QStringLiteral("(%1) AS %2 %3").arg(m_sql.SQL(), alias, joins));
        outer.m_params = m_params;
        return outer;
    }

private:
    clsSmartSQL m_sql;
    QVariantList m_params;
};

// The lines of a kind: the sales or purchases of the company's goods (those billed against an
// approval among them, the approvals' own lines not), or the approvals with the lines billed
// against them. When the lines are those of one item or one party, their own index serves: the
// type is then kept out of the index choice (SQLite's unary "+").
QString AnTypeCondition(Kind kind, bool oneMaster = false)
{
    const QString type = oneMaster ? QStringLiteral("+Trans2.VchType") : QStringLiteral("Trans2.VchType");
    switch (kind) {
    case Kind::Sale: return modStockLine::Sales(QStringLiteral("Trans2"), oneMaster);
    case Kind::Purchase: return modStockLine::Purchases(QStringLiteral("Trans2"), oneMaster);
    case Kind::Issue:
        // Approval issues and receipts, and the invoice lines adjusted against them.
        return QStringLiteral("Trans2.RecType IN (2, 5) AND (%1 IN (11, 4) OR (%1 IN (9, 2, 3, 10) AND Trans2.I1 = -2))")
            .arg(type);
    }
    return {};
}

// The sum of the column's movements in the kind's own direction (out) or the other way, each
// as a positive figure.
QString AnSum(Kind kind, const char* column, bool out)
{
    const QString c = QStringLiteral("Trans2.") + QLatin1String(column);
    const QString negative = QStringLiteral("CASE WHEN %1 < 0 THEN -%1 ELSE 0 END").arg(c);
    const QString positive = QStringLiteral("CASE WHEN %1 > 0 THEN %1 ELSE 0 END").arg(c);
    QString term;
    switch (kind) {
    case Kind::Sale: term = out ? negative : positive; break;
    case Kind::Purchase: term = out ? positive : negative; break;
    case Kind::Issue:
        // An approval adjustment moves the other way from the stock line it settles.
        term = QStringLiteral("CASE WHEN Trans2.RecType = 2 THEN %1 ELSE %2 END")
                   .arg(out ? negative : positive, out ? positive : negative);
        break;
    }
    return QStringLiteral("Total(%1)").arg(term);
}

// The kind's voucher types and, where asked, its four sums (QTY_OUT, QTY_IN, AMT_OUT, AMT_IN).
void AnKind(AnStatement& statement, Kind kind, bool quantities = true, bool oneMaster = false)
{
    statement.where(AnTypeCondition(kind, oneMaster));
    if (quantities)
        statement.field(AnSum(kind, "Value1", true) + QStringLiteral(" AS QTY_OUT"))
            .field(AnSum(kind, "Value1", false) + QStringLiteral(" AS QTY_IN"));
    statement.field(AnSum(kind, "Value3", true) + QStringLiteral(" AS AMT_OUT"))
        .field(AnSum(kind, "Value3", false) + QStringLiteral(" AS AMT_IN"));
}

// The four figures of a record into a row (the quantities only when they were summed).
void AnFigures(const dbRecordset& rs, clsDisplayAnalysis& row, bool quantities = true)
{
    if (quantities) {
        row.setQuantityOut(rs.doubleValue(rs.fieldIndex("QTY_OUT")));
        row.setQuantityIn(rs.doubleValue(rs.fieldIndex("QTY_IN")));
    }
    row.setAmountOut(rs.doubleValue(rs.fieldIndex("AMT_OUT")));
    row.setAmountIn(rs.doubleValue(rs.fieldIndex("AMT_IN")));
}

Kind AnKindOrRefuse(const QString& TransFlag)
{
    const auto kind = clsDisplayAnalysis::KindOf(TransFlag);
    if (!kind)
        AnRefuse(QStringLiteral("the kind \"%1\"").arg(TransFlag));
    return *kind;
}

// A group row: its code, its name and its own path (the first member's path without the
// member's own code).
void AnGroupRow(const dbRecordset& rs, clsDisplayAnalysis& row)
{
    row.setCode(qint32(rs.intValue(rs.fieldIndex("GroupCode"))));
    row.setMasterName(rs.textValue(rs.fieldIndex("GroupName")));
    const QString path = rs.textValue(rs.fieldIndex("MemberPath"));
    row.setCodeString(path.left(std::max(0, int(path.size()) - kAnCodeLength)));
}

std::optional<Rows> AnLoad(const char* procedure, const std::function<void(dbConnection&, Rows&)>& build)
{
    return modAccBooksRead::RunLoader<Rows>(kAnObject, procedure, build);
}

// The classification loaders: which classifications each joins, names and orders by.
struct AnClass
{
    const char* alias;
    const char* join;    // the join condition of the alias
    const char* setter;  // which row property takes the name (see AnSetName)
};
// Every classification the loaders know, in the order of the widest loader's fields.
const AnClass kAnClasses[] = {
    {"Dept", "ItemMaster.CM6 = Dept.Code", "Department"},
    {"Brand", "ItemMaster.CM7 = Brand.Code", "BrandName"},
    {"ProdType", "ItemMaster.CM8 = ProdType.Code", "ProdType"},
    {"Style", "ItemMaster.CM9 = Style.Code", "ProdStyle"},
    {"ItemGroup", "ItemMaster.ParentGrp = ItemGroup.Code", "ItemGroup"},
    {"Shade", "Trans2.CM6 = Shade.Code", "Shade"},
    {"SizeNum", "Trans2.CM7 = SizeNum.Code", "Size"},
    {"Sole", "ItemMaster.CM5 = Sole.Code", "Sole"},
};

void AnSetName(clsDisplayAnalysis& row, const QString& property, const QString& name)
{
    if (property == QLatin1String("Department"))
        row.setDepartment(name);
    else if (property == QLatin1String("BrandName"))
        row.setBrandName(name);
    else if (property == QLatin1String("ProdType"))
        row.setProdType(name);
    else if (property == QLatin1String("ProdStyle"))
        row.setProdStyle(name);
    else if (property == QLatin1String("ItemGroup"))
        row.setItemGroup(name);
    else if (property == QLatin1String("Shade"))
        row.setShade(name);
    else if (property == QLatin1String("Size"))
        row.setSize(name);
    else if (property == QLatin1String("Sole"))
        row.setSole(name);
}

// One loader by classification: the item and the classifications named (aliases of
// kAnClasses), each joined by its equality, so that a line counts only when its item and line
// carry every classification the loader groups by (one not set, or naming no master, would
// come as a row of its own and swell the totals); the item's name placed in the order at
// itemAt.
std::optional<Rows> AnClassLoad(const char* procedure, const QString& TransFlag, const QDate& from, const QDate& to,
                                const qint32 filters[4], const QStringList& aliases, int itemAt)
{
    return AnLoad(procedure, [&](dbConnection& db, Rows& rows) {
        const auto kind = clsDisplayAnalysis::ClassificationKindOf(TransFlag);
        if (!kind)
            AnRefuse(QStringLiteral("the kind \"%1\"").arg(TransFlag));
        QString from_ = QStringLiteral("Trans2 INNER JOIN Master AS ItemMaster ON Trans2.MasterCode1 = ItemMaster.Code");
        std::vector<const AnClass*> used;
        for (const QString& alias : aliases)
            for (const AnClass& c : kAnClasses)
                if (alias == QLatin1String(c.alias)) {
                    used.push_back(&c);
                    from_ += QStringLiteral(" INNER JOIN Master AS %1 ON %2").arg(alias, QLatin1String(c.join));
                }
        AnStatement statement(from_);
        QStringList names, order;
        names << QStringLiteral("ItemMaster.Name");
        for (const AnClass* c : used)
            names << QLatin1String(c->alias) + QStringLiteral(".Name");
        statement.field(QStringLiteral("IFNULL(ItemMaster.Name, '') AS ItemName"));
        for (const AnClass* c : used)
            statement.field(QStringLiteral("IFNULL(%1.Name, '') AS %1Name").arg(QLatin1String(c->alias)));
        const bool sizes = aliases.contains(QStringLiteral("SizeNum"));
        if (sizes) {
            names << QStringLiteral("SizeNum.CM1");
            statement.field(QStringLiteral("SizeNum.CM1 AS SizeValue"));
        }
        statement.field(QStringLiteral("Total(Trans2.Value1) AS Qty")).field(QStringLiteral("Total(Trans2.Value3) AS Amt"));
        static const char* const filterColumns[] = {"ItemMaster.CM6", "ItemMaster.CM7", "ItemMaster.CM8",
                                                    "ItemMaster.CM9"};
        for (int i = 0; i < 4; ++i)
            statement.whereCode(QLatin1String(filterColumns[i]), filters[i]);
        statement.where(QStringLiteral("Trans2.VchDate >= ?"), {from}).where(QStringLiteral("Trans2.VchDate <= ?"), {to});
        statement.where(AnTypeCondition(*kind));
        statement.groupBy(names);
        // Sizes by their number, the others by name; the item's name at its place.
        for (const AnClass* c : used)
            order << (QLatin1String(c->alias) == QLatin1String("SizeNum") ? QStringLiteral("SizeNum.CM1")
                                                                          : QLatin1String(c->alias) + QStringLiteral(".Name"));
        order.insert(std::min<int>(itemAt, int(order.size())), QStringLiteral("ItemMaster.Name"));
        statement.orderBy(order);
        const double sign = *kind == Kind::Sale ? -1.0 : 1.0;
        statement.run(db, [&](const dbRecordset& rs) {
            clsDisplayAnalysis row;
            row.setMasterName(rs.textValue(rs.fieldIndex("ItemName")));
            for (const AnClass* c : used)
                AnSetName(row, QLatin1String(c->setter),
                          rs.textValue(rs.fieldIndex(QLatin1String(c->alias) + QStringLiteral("Name"))));
            row.setQuantityIn(sign * rs.doubleValue(rs.fieldIndex("Qty")));
            row.setAmountIn(sign * rs.doubleValue(rs.fieldIndex("Amt")));
            rows.append(std::move(row));
        });
    });
}

} // namespace

std::optional<clsDisplayAnalysis::Kind> clsDisplayAnalysis::KindOf(const QString& TransFlag)
{
    if (TransFlag == QLatin1String("Sale"))
        return Kind::Sale;
    if (TransFlag == QLatin1String("Purc."))
        return Kind::Purchase;
    if (TransFlag == QLatin1String("Issue"))
        return Kind::Issue;
    return std::nullopt;
}

std::optional<clsDisplayAnalysis::Kind> clsDisplayAnalysis::ClassificationKindOf(const QString& TransFlag)
{
    const QString upper = TransFlag.toUpper();
    if (upper == QLatin1String("SALES"))
        return Kind::Sale;
    if (upper == QLatin1String("PURCH"))
        return Kind::Purchase;
    return std::nullopt;
}

std::optional<Rows> clsDisplayAnalysis::LoadAnalysisItem(qint32 lngAccountCode, const QString& strCodeString1,
                                                         const QDate& StartingDate, const QDate& EndingDate,
                                                         const QString& Flag, const QString& TransFlag,
                                                         qint32 lngDeptCode, qint32 lngBrandCode, qint32 lngTypeCode,
                                                         qint32 lngStyleCode) const
{
    return AnLoad("LoadAnalysisItem", [&](dbConnection& db, Rows& rows) {
        const Kind kind = AnKindOrRefuse(TransFlag);
        const bool groups = Flag == QLatin1String("AIG");
        // The lines are summed by item first, and the items then joined to their masters and
        // groups: each item is looked up once instead of on each of its lines.
        AnStatement lines(QStringLiteral("Trans2"));
        lines.field(QStringLiteral("Trans2.MasterCode1 AS ItemCode")).linesOf(StartingDate, EndingDate);
        AnKind(lines, kind, true, lngAccountCode != 0);
        lines.whereAnyParty(lngAccountCode)
            .whereCode(QStringLiteral("Trans2.CM6"), m_shadeCode)
            .whereCode(QStringLiteral("Trans2.CM7"), m_sizeCode)
            .groupBy({QStringLiteral("Trans2.MasterCode1")});
        AnStatement statement = lines.over(
            QStringLiteral("Lines"),
            groups ? QStringLiteral("INNER JOIN Master ON Lines.ItemCode = Master.Code "
                                    "LEFT JOIN Master AS Grp ON Grp.Code = Master.ParentGrp")
                   : QStringLiteral("INNER JOIN Master ON Lines.ItemCode = Master.Code "
                                    "LEFT JOIN Master AS Unit ON Unit.Code = Master.CM1 AND Unit.MasterType = 8"));
        if (groups)
            statement.field(QStringLiteral("Master.ParentGrp AS GroupCode"))
                .field(QStringLiteral("IFNULL(First(Grp.Name), '') AS GroupName"))
                .field(QStringLiteral("First(Master.CodeString) AS MemberPath"));
        else
            statement.field(QStringLiteral("Master.Code AS ItemCode"))
                .field(QStringLiteral("Master.Name AS ItemName"))
                .field(QStringLiteral("IFNULL(First(Unit.Name), '') AS UnitName"));
        for (const char* sum : {"QTY_OUT", "QTY_IN", "AMT_OUT", "AMT_IN"})
            statement.field(QStringLiteral("Total(Lines.%1) AS %1").arg(QLatin1String(sum)));
        statement.under(QStringLiteral("Master.CodeString"), strCodeString1)
            .whereCode(QStringLiteral("Master.CM6"), lngDeptCode)
            .whereCode(QStringLiteral("Master.CM7"), lngBrandCode)
            .whereCode(QStringLiteral("Master.CM8"), lngTypeCode)
            .whereCode(QStringLiteral("Master.CM9"), lngStyleCode)
            .whereCode(QStringLiteral("Master.CM5"), m_soleCode);
        if (groups)
            statement.groupBy({QStringLiteral("Master.ParentGrp")});
        else
            statement.groupBy({QStringLiteral("Master.Code"), QStringLiteral("Master.Name"), QStringLiteral("Master.CM1")})
                .orderBy({QStringLiteral("Master.Name")});
        statement.run(db, [&](const dbRecordset& rs) {
            clsDisplayAnalysis row;
            if (groups) {
                AnGroupRow(rs, row);
                row.setUnitName(QStringLiteral("Units"));
            } else {
                row.setCode(qint32(rs.intValue(rs.fieldIndex("ItemCode"))));
                row.setMasterName(rs.textValue(rs.fieldIndex("ItemName")));
                row.setUnitName(rs.textValue(rs.fieldIndex("UnitName")));
            }
            AnFigures(rs, row);
            rows.append(std::move(row));
        });
    });
}

std::optional<Rows> clsDisplayAnalysis::LoadAnalysisAccount(qint32 lngItemCode, const QString& strCodeString1,
                                                            const QDate& StartingDate, const QDate& EndingDate,
                                                            const QString& Flag, const QString& TransFlag) const
{
    return AnLoad("LoadAnalysisAccount", [&](dbConnection& db, Rows& rows) {
        const Kind kind = AnKindOrRefuse(TransFlag);
        const bool groups = Flag == QLatin1String("AAG");
        // Quantities of different items do not add up: they are given for one item only.
        const bool quantities = lngItemCode != 0;
        // A party row counts its lines even when the party's master is gone (under an empty
        // name); a group row needs the party's group.
        AnStatement statement(groups ? QStringLiteral("Trans2 INNER JOIN Master ON Trans2.CM1 = Master.Code "
                                                      "LEFT JOIN Master AS Grp ON Grp.Code = Master.ParentGrp")
                                     : QStringLiteral("Trans2 LEFT JOIN Master ON Trans2.CM1 = Master.Code"));
        if (groups)
            statement.field(QStringLiteral("Master.ParentGrp AS GroupCode"))
                .field(QStringLiteral("IFNULL(First(Grp.Name), '') AS GroupName"))
                .field(QStringLiteral("First(Master.CodeString) AS MemberPath"));
        else
            statement.field(QStringLiteral("Trans2.CM1 AS PartyCode"))
                .field(QStringLiteral("IFNULL(Master.Name, '') AS PartyName"));
        statement.linesOf(StartingDate, EndingDate);
        AnKind(statement, kind, quantities, lngItemCode != 0);
        statement.under(QStringLiteral("Master.CodeString"), strCodeString1)
            .whereCode(QStringLiteral("Trans2.MasterCode1"), lngItemCode);
        if (groups)
            statement.groupBy({QStringLiteral("Master.ParentGrp")});
        else
            statement.groupBy({QStringLiteral("Trans2.CM1"), QStringLiteral("Master.Name")})
                .orderBy({QStringLiteral("Master.Name")});
        statement.run(db, [&](const dbRecordset& rs) {
            clsDisplayAnalysis row;
            if (groups) {
                AnGroupRow(rs, row);
            } else {
                row.setCode(qint32(rs.intValue(rs.fieldIndex("PartyCode"))));
                row.setMasterName(rs.textValue(rs.fieldIndex("PartyName")));
            }
            AnFigures(rs, row, quantities);
            rows.append(std::move(row));
        });
    });
}

std::optional<Rows> clsDisplayAnalysis::LoadAnalysisMaster(qint32 Master, qint32 lngMasterCode,
                                                           const QDate& StartingDate, const QDate& EndingDate,
                                                           const QString& TransFlag, qint32 lngAccountCode,
                                                           qint32 lngDeptCode, qint32 lngBrandCode,
                                                           qint32 lngTypeCode, qint32 lngStyleCode) const
{
    return AnLoad("LoadAnalysisMaster", [&](dbConnection& db, Rows& rows) {
        const Kind kind = AnKindOrRefuse(TransFlag);
        if (Master != 6 && Master != 2)
            AnRefuse(QStringLiteral("the master type %1").arg(Master));
        const bool item = Master == 6;
        const bool classified = lngDeptCode != 0 || lngBrandCode != 0 || lngTypeCode != 0 || lngStyleCode != 0;
        // The quantity with the unit it is kept in.
        // An item's line keeps its place whatever its party: a party gone shows no name.
        QString from = item ? QStringLiteral("Trans2 LEFT JOIN Master ON Trans2.CM1 = Master.Code "
                                             "LEFT JOIN Master AS LineItem ON LineItem.Code = Trans2.MasterCode1 "
                                             "LEFT JOIN Master AS Unit ON Unit.Code = ") +
                                  clsTransInvoiceDetail::StockUnitCode(QStringLiteral("LineItem")) +
                                  QStringLiteral(" AND Unit.MasterType = 8")
                            : QStringLiteral("Trans2");
        // The classification filters narrow the lines by the item's own classification.
        if (item && classified)
            from += QStringLiteral(" INNER JOIN Master AS ItemMaster ON ItemMaster.Code = Trans2.MasterCode1");
        AnStatement statement(from);
        statement.field(QStringLiteral("Trans2.VchDate AS VchDate"))
            .field(QStringLiteral("Trans2.VchNo AS VchNo"))
            .field(QStringLiteral("Trans2.VchCode AS VchCode"))
            .field(QStringLiteral("Trans2.VchType AS VchType"));
        if (item) {
            statement.field(QStringLiteral("IFNULL(Master.Name, '') AS PartyName"))
                .field(QStringLiteral("IFNULL(Unit.Name, '') AS UnitName"))
                .field(QStringLiteral("Trans2.Value1 AS Qty"))
                .field(QStringLiteral("Trans2.Value3 AS Amt"))
                .field(QStringLiteral("Trans2.I1 AS InvCode"));
            statement.where(QStringLiteral("Trans2.MasterCode1 = ?"), {lngMasterCode}).whereAnyParty(lngAccountCode);
            if (classified)
                statement.whereCode(QStringLiteral("ItemMaster.CM6"), lngDeptCode)
                    .whereCode(QStringLiteral("ItemMaster.CM7"), lngBrandCode)
                    .whereCode(QStringLiteral("ItemMaster.CM8"), lngTypeCode)
                    .whereCode(QStringLiteral("ItemMaster.CM9"), lngStyleCode);
        } else {
            statement.field(QStringLiteral("Total(Trans2.Value3) AS Amt"));
            statement.whereParty(lngMasterCode);
        }
        statement.linesOf(StartingDate, EndingDate).where(AnTypeCondition(kind, true));
        if (item) {
            statement.orderBy({QStringLiteral("Trans2.VchDate"), QStringLiteral("Trans2.VchType"),
                               QStringLiteral("Trans2.VchNo"), QStringLiteral("Trans2.VchCode"),
                               QStringLiteral("Trans2.SrNumber")});
        } else {
            statement.groupBy({QStringLiteral("Trans2.VchCode"), QStringLiteral("Trans2.VchType"),
                               QStringLiteral("Trans2.VchDate"), QStringLiteral("Trans2.VchNo")})
                .orderBy({QStringLiteral("Trans2.VchDate"), QStringLiteral("Trans2.VchType"),
                          QStringLiteral("Trans2.VchNo"), QStringLiteral("Trans2.VchCode")});
        }
        statement.run(db, [&](const dbRecordset& rs) {
            clsDisplayAnalysis row;
            row.setVchDate(rs.dateValue(rs.fieldIndex("VchDate")));
            row.setVchNo(rs.textValue(rs.fieldIndex("VchNo")));
            row.setCode(qint32(rs.intValue(rs.fieldIndex("VchCode"))));
            const qint64 type = rs.intValue(rs.fieldIndex("VchType"));
            row.setVchType(quint8(type));
            // A sale shows positive, a sales return negative.
            const double sign = type == 9 || type == 3 ? -1.0 : 1.0;
            row.setAmountIn(sign * rs.doubleValue(rs.fieldIndex("Amt")));
            if (item) {
                row.setMasterName(rs.textValue(rs.fieldIndex("PartyName")));
                row.setUnitName(rs.textValue(rs.fieldIndex("UnitName")));
                row.setInventoryCode(qint16(rs.intValue(rs.fieldIndex("InvCode"))));
                row.setQuantityIn(sign * rs.doubleValue(rs.fieldIndex("Qty")));
            }
            rows.append(std::move(row));
        });
    });
}

std::optional<Rows> clsDisplayAnalysis::LoadAnalysisGroup(const QString& strCodeString1, const QString& strCodeString2,
                                                          const QDate& StartingDate, const QDate& EndingDate,
                                                          const QString& Flag, const QString& TransFlag,
                                                          qint32 lngDeptCode, qint32 lngBrandCode, qint32 lngTypeCode,
                                                          qint32 lngStyleCode) const
{
    return AnLoad("LoadAnalysisGroup", [&](dbConnection& db, Rows& rows) {
        const Kind kind = AnKindOrRefuse(TransFlag);
        static const QStringList selectors = {QStringLiteral("GAAI"), QStringLiteral("GAGI"), QStringLiteral("GIAA"),
                                              QStringLiteral("GIGA")};
        if (!selectors.contains(Flag))
            AnRefuse(QStringLiteral("the selector \"%1\"").arg(Flag));
        // Master_1 the item of the line, Master_2 its party.
        const bool items = Flag.startsWith(QLatin1String("GA"));
        const bool second = Flag == QLatin1String("GAGI") || Flag == QLatin1String("GIGA");
        // Item rows count the lines of every party, a party gone included, unless a party group
        // is asked for.
        AnStatement statement(QStringLiteral("Trans2 INNER JOIN Master AS Master_1 ON Trans2.MasterCode1 = Master_1.Code ") +
                              (items ? QStringLiteral("LEFT") : QStringLiteral("INNER")) +
                              QStringLiteral(" JOIN Master AS Master_2 ON Trans2.CM1 = Master_2.Code") +
                              (items ? QStringLiteral(" LEFT JOIN Master AS Unit ON Unit.Code = Master_1.CM1 AND "
                                                      "Unit.MasterType = 8")
                                     : QString()));
        const QString row = items ? QStringLiteral("Master_1") : QStringLiteral("Master_2");
        statement.field(row + QStringLiteral(".Code AS RowCode")).field(row + QStringLiteral(".Name AS RowName"));
        if (items)
            statement.field(QStringLiteral("IFNULL(First(Unit.Name), '') AS UnitName"));
        statement.whereCode(QStringLiteral("Master_1.CM6"), lngDeptCode)
            .whereCode(QStringLiteral("Master_1.CM7"), lngBrandCode)
            .whereCode(QStringLiteral("Master_1.CM8"), lngTypeCode)
            .whereCode(QStringLiteral("Master_1.CM9"), lngStyleCode);
        statement.linesOf(StartingDate, EndingDate);
        AnKind(statement, kind);
        // The first path selects the parties (item rows) or the items (party rows); the second
        // the rows' own masters.
        const QString other = items ? QStringLiteral("Master_2") : QStringLiteral("Master_1");
        statement.under(other + QStringLiteral(".CodeString"), strCodeString1);
        if (second)
            statement.under(row + QStringLiteral(".CodeString"), strCodeString2);
        statement.groupBy({row + QStringLiteral(".Code"), row + QStringLiteral(".Name")})
            .orderBy({row + QStringLiteral(".Name")});
        statement.run(db, [&](const dbRecordset& rs) {
            clsDisplayAnalysis r;
            r.setCode(qint32(rs.intValue(rs.fieldIndex("RowCode"))));
            r.setMasterName(rs.textValue(rs.fieldIndex("RowName")));
            if (items)
                r.setUnitName(rs.textValue(rs.fieldIndex("UnitName")));
            AnFigures(rs, r);
            rows.append(std::move(r));
        });
    });
}

std::optional<Rows> clsDisplayAnalysis::LoadProductAnalysis1(const QString& TransFlag, const QDate& StartingDate,
                                                             const QDate& EndingDate, qint32 lngDeptCode,
                                                             qint32 lngBrandCode, qint32 lngTypeCode,
                                                             qint32 lngStyleCode) const
{
    const qint32 filters[4] = {lngDeptCode, lngBrandCode, lngTypeCode, lngStyleCode};
    return AnClassLoad("LoadProductAnalysis1", TransFlag, StartingDate, EndingDate, filters,
                       {QStringLiteral("Dept"), QStringLiteral("Brand"), QStringLiteral("ProdType"),
                        QStringLiteral("Style"), QStringLiteral("ItemGroup"), QStringLiteral("Shade"),
                        QStringLiteral("SizeNum"), QStringLiteral("Sole")},
                       5);
}

std::optional<Rows> clsDisplayAnalysis::LoadProductAnalysis2(const QString& TransFlag, const QDate& StartingDate,
                                                             const QDate& EndingDate, qint32 lngDeptCode,
                                                             qint32 lngBrandCode, qint32 lngTypeCode,
                                                             qint32 lngStyleCode) const
{
    const qint32 filters[4] = {lngDeptCode, lngBrandCode, lngTypeCode, lngStyleCode};
    return AnClassLoad("LoadProductAnalysis2", TransFlag, StartingDate, EndingDate, filters,
                       {QStringLiteral("Dept"), QStringLiteral("Brand"), QStringLiteral("ProdType"),
                        QStringLiteral("Style")},
                       0);
}

std::optional<Rows> clsDisplayAnalysis::LoadProductAnalysis3(const QString& TransFlag, const QDate& StartingDate,
                                                             const QDate& EndingDate, qint32 lngDeptCode,
                                                             qint32 lngBrandCode, qint32 lngTypeCode,
                                                             qint32 lngStyleCode) const
{
    const qint32 filters[4] = {lngDeptCode, lngBrandCode, lngTypeCode, lngStyleCode};
    return AnClassLoad("LoadProductAnalysis3", TransFlag, StartingDate, EndingDate, filters,
                       {QStringLiteral("ItemGroup"), QStringLiteral("Shade"), QStringLiteral("SizeNum"),
                        QStringLiteral("Sole")},
                       1);
}

void clsDisplayAnalysis::AddUnmoved(Rows& rows, qint32 masterType, const QString& path)
{
    QSet<qint32> shown;
    for (const clsDisplayAnalysis& row : rows)
        shown.insert(row.Code());
    const auto groups = masterType == 2 ? clsMasterPickList::Groups::SundryCashBank : clsMasterPickList::Groups::All;
    // Names and aliases: each master once, by its code.
    for (const QStringList& master : clsMasterPickList().LoadRows(masterType, groups)) {
        const qint32 code = master.value(1).toInt();
        if (shown.contains(code) || !master.value(3).startsWith(path))
            continue;
        shown.insert(code);
        clsDisplayAnalysis row;
        row.setCode(code);
        row.setMasterName(master.value(2));
        row.setCodeString(master.value(3));
        rows.append(std::move(row));
    }
    std::stable_sort(rows.begin(), rows.end(), [](const clsDisplayAnalysis& a, const clsDisplayAnalysis& b) {
        return modAccBooksRead::StoredTextCompare(a.MasterName(), b.MasterName(), true) < 0;
    });
}
