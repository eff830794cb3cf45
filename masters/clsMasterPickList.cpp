/*
 * Builds and runs the Master queries behind the pick lists. Both entry points start a WHERE text
 * with a matching parameter list, and condition extends the two in step with the group family and
 * the caller's filters. Load serves loaders 1 to 5 and leaves ordering, and the alias rows of
 * loaders 3 to 5, to the database. LoadRows serves loader 6, adding alias rows and sorting in
 * memory. An exception goes to the error handler, and the caller gets null or an empty list.
 */
#include "clsMasterPickList.h"

#include "clsConstants.h"
#include "clsDataManager.h"
#include "clsError.h"
#include "db/dbConnection.h"
#include "db/dbRecordset.h"

#include <algorithm>

namespace {

const QString kModule = QStringLiteral("clsMaster");
constexpr int kSize = 51;
constexpr int kShade = 52;
constexpr int kItem = 6;
constexpr int kAccount = 2;

using G = clsMasterPickList::Groups;

// The default account groups (by code) a family keeps; negative families keep the rest.
QList<int> familyGroups(G groups)
{
    switch (groups) {
    case G::Sales: return {22};
    case G::Purchase: return {19};
    case G::Tax: return {7};
    case G::Sundry: return {26, 27};
    case G::SundryCredit: return {26};
    case G::Cash: return {4, 2, 1};
    case G::Bank: return {2, 1};
    case G::SundryCash: return {26, 27, 4};
    case G::SundryCashBank: return {26, 27, 4, 1, 2};
    case G::AllNotStockInHand: return {25};
    case G::AllNotStockSalesPurch: return {25, 22, 19};
    case G::FixAssIncomeSale: return {10, 11, 12, 22};
    case G::FixAssExpensePurchase: return {10, 8, 9, 19};
    default: return {};
    }
}

bool negative(G groups) { return groups == G::AllNotStockInHand || groups == G::AllNotStockSalesPurch; }

// A code path as a LIKE prefix; a group the company lacks matches nothing.
QString prefix(const QString& path) { return path.isEmpty() ? QString(QChar(1)) : path + QLatin1Char('%'); }

// An operator outside the list gives an empty text, which condition takes as a reason to refuse
// the whole request.
QString operatorText(int op)
{
    switch (op) {
    case clsSmartSQL::OpEqual: return QStringLiteral("=");
    case clsSmartSQL::OpGreater: return QStringLiteral(">");
    case clsSmartSQL::OpLess: return QStringLiteral("<");
    case clsSmartSQL::OpGreaterEqual: return QStringLiteral(">=");
    case clsSmartSQL::OpLessEqual: return QStringLiteral("<=");
    case clsSmartSQL::OpNotEqual: return QStringLiteral("<>");
    default: return QString();
    }
}

} // namespace

// Tells which group families a loader accepts. Loaders 2 and 5 fall to the default and so take All
// alone. condition asks this first, so a new family must be admitted here as well as given its
// groups.
bool clsMasterPickList::Knows(int loader, Groups groups)
{
    if (groups == G::All)
        return loader >= 1 && loader <= 6;
    switch (loader) {
    case 1:
        return groups == G::NotPlRevenue || groups == G::Sundry || groups == G::Tax;
    case 3:
        return groups != G::NotPlRevenue && groups != G::SundryCashBank;
    case 4:
    case 6:
        return groups != G::SundryCredit && groups != G::SalesMan;
    default:
        return false;
    }
}

// Appends to text and params together, one value for each "?" and in the same order. A false
// return can come after some parts were added, so the caller must then discard both.
bool clsMasterPickList::condition(int loader, Groups groups, const clsMaster::Conditions& filter, QString& text,
                                  QVariantList& params) const
{
    if (!Knows(loader, groups))
        return false;
    clsMaster& master = MasterObject();
    auto path = [&master](int group) { return master.GetMasterCodeString(1, group); };
    if (groups == G::NotPlRevenue) {
        // The Revenue Accounts group itself and the whole Profit & Loss branch; the groups
        // under Revenue Accounts stay.
        const QString revenue = path(21);
        text += QStringLiteral(" AND NOT (CodeString = ? OR CodeString LIKE ?)");
        params << (revenue.isEmpty() ? QString(QChar(1)) : revenue) << prefix(path(17));
    } else if (groups == G::SalesMan) {
        // The salesman group is found by the code path held in the constants, not by looking up a
        // group code as the other families do.
        text += QStringLiteral(" AND CodeString LIKE ?");
        params << prefix(DataManager().Constants().EMP_GROUP_SALES_MAN());
    } else if (groups != G::All) {
        QStringList alternatives;
        for (int group : familyGroups(groups)) {
            alternatives << QStringLiteral("CodeString LIKE ?");
            params << prefix(path(group));
        }
        // The brackets are needed because AND binds tighter than OR: without them the second
        // alternative would let in masters of other types. Sundry gives " AND (CodeString LIKE ?
        // OR CodeString LIKE ?)" with the paths of groups 26 and 27. In a negative family a group
        // without a path excludes nothing.
        text += (negative(groups) ? QStringLiteral(" AND NOT (") : QStringLiteral(" AND (")) +
                alternatives.join(QStringLiteral(" OR ")) + QLatin1Char(')');
    }
    for (const clsMaster::Condition& c : filter) {
        const QString op = operatorText(c.op);
        // A column name cannot be bound as a parameter and goes into the SQL as text, so it must
        // pass IsPlainName. One unusable condition refuses the list rather than returning it less
        // narrowed. Column I5 with OpGreaterEqual and 3 adds " AND I5 >= ?" and binds 3.
        if (op.isEmpty() || !clsMaster::IsPlainName(c.column))
            return false;
        text += QStringLiteral(" AND %1 %2 ?").arg(c.column, op);
        params << c.value;
    }
    return true;
}

std::shared_ptr<dbRecordset> clsMasterPickList::Load(int loader, qint32 tMaster, Groups groups,
                                                     const clsMaster::Conditions& filter)
{
    try {
        dbConnection* db = clsMaster::CompanyDb();
        // B11 is the column that holds the discontinue flag of a material centre; rows where it is
        // set are left out of the list.
        QString where = QStringLiteral(" WHERE MasterType = ? AND B11 = 0");
        QVariantList params{tMaster};
        // Null covers no open company, a loader outside 1 to 5, a family the loader does not take
        // and a refused condition. Loader 6 passes Knows but is served by LoadRows.
        if (!db || loader < 1 || loader > 5 || !condition(loader, groups, filter, where, params))
            return nullptr;
        // Sizes, and shades under loader 2, are ordered by CM1 before the name.
        const bool bySize = tMaster == kSize || (loader == 2 && tMaster == kShade);
        QString sql;
        if (loader == 1 || loader == 2) {
            QString fields = QStringLiteral("Name, Code, CodeString, CM1");
            if (loader == 2)
                fields = (tMaster == kSize || tMaster == kShade) ? QStringLiteral("Name, Code, I5, CM1")
                                                                 : QStringLiteral("Name, Code, CM1");
            sql = QStringLiteral("SELECT %1 FROM Master%2 ORDER BY %3")
                      .arg(fields, where, bySize ? QStringLiteral("CM1, Name") : QStringLiteral("Name"));
        } else {
            QString rest = QStringLiteral("Code, Name, CM1");
            if (loader == 4)
                rest = tMaster == kItem ? QStringLiteral("Code, Name, CodeString, B2, I5, CM1")
                                        : QStringLiteral("Code, Name, CodeString, B2, CM1");
            else if (loader == 5)
                rest = QStringLiteral("Code, Name, Alias, CM1");
            // Every text but the empty one sorts after it: the aliases are read from their index
            // in order, those of no alias skipped.
            sql = QStringLiteral("SELECT Name AS MasterName, %1 FROM Master%2 UNION ALL "
                                 "SELECT Alias AS MasterName, %1 FROM Master%2 AND Alias > '' "
                                 "ORDER BY %3")
                      .arg(rest, where, bySize ? QStringLiteral("CM1, MasterName") : QStringLiteral("MasterName"));
            // The WHERE text stands in both halves of the union, so its values must be bound
            // twice. Sundry without filters has 3 values, the type and two paths, and ends with 6.
            // The list is copied first because it is appended to itself.
            params += QVariantList(params);
        }
        return db->query(sql, params);
    } catch (...) {
        // Both places take the same number, so loader 3 reports "LoadMaster3_3".
        DataManager().Error().ErrorHandler(kModule, QStringLiteral("LoadMaster%1_%1").arg(loader));
    }
    return nullptr;
}

QList<QStringList> clsMasterPickList::LoadRows(qint32 tMaster, Groups groups, const clsMaster::Conditions& filter)
{
    QList<QStringList> rows;
    try {
        dbConnection* db = clsMaster::CompanyDb();
        QString where = QStringLiteral(" WHERE MasterType = ? AND B11 = 0");
        QVariantList params{tMaster};
        if (!db || !condition(6, groups, filter, where, params))
            return rows;
        // No ORDER BY is given, since the alias rows added below have to be sorted in among the
        // names anyway.
        auto rs = db->query(QStringLiteral("SELECT Code, Name, Alias, CodeString, I5, B2 FROM Master") + where, params,
                            dbCursor::ForwardOnly);
        for (; !rs->isEOF(); rs->MoveNext()) {
            const QString name = rs->Value(1).toString();
            const QString alias = rs->Value(2).toString();
            // Cell 0 is the text to sort by, followed by code, name and code path. Cell 4 is
            // filled for accounts alone, from B2, and a sixth cell with I5 exists for items alone,
            // so readers must not expect it for other types.
            QStringList cells{name, rs->Value(0).toString(), name, rs->Value(3).toString()};
            if (tMaster == kItem)
                cells << QString() << rs->Value(4).toString();
            else
                cells << (tMaster == kAccount ? (rs->Value(5).toBool() ? QStringLiteral("True")
                                                                          : QStringLiteral("False"))
                                               : QString());
            rows << cells;
            if (!alias.isEmpty()) {
                // The alias row differs in cell 0 only; cell 2 still gives the real name. A master
                // with an alias thus yields two rows with the same code.
                cells[0] = alias;
                rows << cells;
            }
        }
        if (tMaster == kSize) {
            // Sizes compare as numbers, so "9" comes before "10", which text order would reverse.
            // A text that is no number counts as 0. The stable sort keeps equal keys in the order
            // they were read.
            std::stable_sort(rows.begin(), rows.end(), [](const QStringList& a, const QStringList& b) {
                return a[0].toDouble() < b[0].toDouble();
            });
        } else {
            std::stable_sort(rows.begin(), rows.end(), [](const QStringList& a, const QStringList& b) {
                return QString::compare(a[0], b[0], Qt::CaseSensitive) < 0;
            });
        }
    } catch (...) {
        DataManager().Error().ErrorHandler(kModule, QStringLiteral("LoadMaster6_6"));
        // Rows gathered before the failure are dropped, so the result is either complete or empty.
        rows.clear();
    }
    return rows;
}
