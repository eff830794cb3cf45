/*
 * Drives the classifications of items and customers from one table of kinds instead of a class of
 * code for each. The master type picks a row of the table, and that row decides which columns are
 * stored, which fields a list fills, and where a delete looks for masters still in use. A new kind
 * therefore needs its row here before its columns and its refusal come out right.
 */
#include "clsMasterClassification.h"

#include "clsCompany.h"
#include "clsConfigInvLabel.h"
#include "db/dbRecordset.h"

namespace {

// What tells one classification from another.
struct KindRow
{
    int masterType;
    // Empty for the kinds that customers name; those fill customerColumn instead.
    const char* itemColumn;
    bool alias;
    bool printName;
    // How many of D1 (discount), D2 (sale discount), D3 (salesman commission) it keeps.
    int percentages;
    // The refusal of a delete while items use it; empty texts: the department's, worded by
    // the company's name for departments.
    const char* heading;
    const char* reason;
    // The customer column that names it, for kinds customers name instead of items.
    const char* customerColumn = "";
};

// Department must stay first, since KindOf falls back on the first row. Rows that leave out the
// last field get an empty customerColumn and are looked up among items.
constexpr KindRow kKinds[] = {
    {MasterKind::Department, "CM6", false, false, 0, "", ""},
    {MasterKind::Brand, "CM7", true, true, 3, "Producat Brand/Company Master Can't Deleted",
     "Master Exist in Item Master"},
    {MasterKind::ProductType, "CM8", true, true, 1, "Producat Type Master Can't Deleted",
     "Product Type Exist in Item Master"},
    {MasterKind::ProductStyle, "CM9", true, false, 0, "Producat Style Master Can't Deleted",
     "Producat Style Exist in Item Master"},
    // Customers, not items, name a region: its refusal counts them.
    {MasterKind::Region, "", true, false, 0, "", "", "CM4"},
    {MasterKind::CustomerCategory, "", true, true, 0, "", "", "CM1"},
};

const KindRow& KindOf(int masterType)
{
    for (const KindRow& kind : kKinds)
        if (kind.masterType == masterType)
            return kind;
    // A type that is not in the table is treated as a department: name and discontinued switch
    // only, with its use counted in CM6.
    return kKinds[0];
}

// The company's own word for departments, or "Department" when no company is open, it has no
// labels, or the label is empty.
QString DepartmentLabel()
{
    const clsCompany* company = OpenCompany();
    const auto labels = company ? company->ConfigInvLabel() : nullptr;
    const QString label = labels ? labels->Label1() : QString();
    return label.isEmpty() ? QStringLiteral("Department") : label;
}

} // namespace

clsMasterClassification::clsMasterClassification(const char* objectName, int masterType)
    : clsMasterRecord(objectName, masterType)
{}

// Empty for a region or a customer category, which no item column names; a caller building a
// condition from the result has to allow for that.
QString clsMasterClassification::ItemColumn(int masterType)
{
    return QString::fromLatin1(KindOf(masterType).itemColumn);
}

std::vector<clsRecordColumn> clsMasterClassification::KindColumns()
{
    const KindRow& kind = KindOf(MasterType());
    std::vector<clsRecordColumn> columns;
    if (kind.alias)
        columns.push_back(AliasColumn());
    if (kind.printName)
        columns.push_back(PrintNameColumn());
    // Both arrays run in the same order, and a kind keeps the first entries up to its count: a
    // brand with 3 stores D1 to D3, a product type with 1 stores D1 alone.
    double* percentages[] = {&m_discount, &m_saleDiscount, &m_salesManCommission};
    const char* names[] = {"D1", "D2", "D3"};
    for (int i = 0; i < kind.percentages; ++i)
        columns.emplace_back(names[i], *percentages[i]);
    columns.emplace_back("B11", m_discontinueMaster);
    return columns;
}

QString clsMasterClassification::KindDependantsRefusal()
{
    // The first character is tested, so an empty customerColumn sends the check on to the items.
    // An empty result means the delete may go ahead; other text is the refusal to show.
    const KindRow& kind = KindOf(MasterType());
    if (*kind.customerColumn) {
        // Discontinued customers count as well.
        const qint64 customers = CountRows(QStringLiteral("Master"), QStringLiteral("%1 = %2 AND MasterType = %3")
                                                                         .arg(QLatin1String(kind.customerColumn))
                                                                         .arg(Code())
                                                                         .arg(MasterKind::Customer));
        if (customers == 0)
            return QString();
        return QStringLiteral("Master Can't Deleted\r\nMaster Exist In %1 Customer's").arg(customers);
    }
    // Discontinued items still name their classification.
    const QString used = QStringLiteral("MasterType = %1 AND %2 = %3")
                             .arg(MasterKind::Item)
                             .arg(QLatin1String(kind.itemColumn))
                             .arg(Code());
    // Any count other than 0 refuses the delete.
    if (CountRows(QStringLiteral("Master"), used) == 0)
        return QString();
    if (*kind.heading)
        return QString::fromLatin1(kind.heading) + QStringLiteral("\r\n") + QString::fromLatin1(kind.reason);
    // With the label "Section" the text reads "Section Master Can't Deleted", then "Section Exist
    // in Item Master" on the next line.
    const QString label = DepartmentLabel();
    return label + QStringLiteral(" Master Can't Deleted\r\n") + label +
           QStringLiteral(" Exist in Item Master");
}

bool clsMasterClassification::ReadState(const std::function<void(const StateRow&)>& add)
{
    const KindRow& kind = KindOf(MasterType());
    // The same seven columns are read for every kind, so the positions used below are fixed: 3 to
    // 5 are the percentages and 6 is the print name. A change to the select list must be matched
    // there.
    return ReadList(ObjectName(),
                    QStringLiteral("SELECT M.Code, M.Name, M.Alias, M.D1, M.D2, M.D3, M.PrintName FROM Master AS M "
                                   "WHERE M.MasterType = ?"),
                    {MasterType()}, QString(), [&](const dbRecordset& row) {
                        StateRow item;
                        item.code = long(row.Value(0).toLongLong());
                        item.name = Text(row.Value(1));
                        // Fields the kind does not keep stay empty or 0 even if the row holds
                        // something in them.
                        if (kind.alias)
                            item.alias = Text(row.Value(2));
                        if (kind.printName)
                            item.printName = Text(row.Value(6));
                        for (int i = 0; i < kind.percentages; ++i)
                            item.percentages[i] = row.Value(3 + i).toDouble();
                        add(item);
                    });
}
