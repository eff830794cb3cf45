/*
 * Builds three grouped reports of net sales from the Trans2 lines: by salesman, by month and by
 * item group. A loader hands its work as a lambda to RunLoader, which supplies the connection and
 * turns an exception into a reported failure. Within it, StartSelect begins the statement, the
 * helpers add conditions, and ReadRows runs the finished text and fills a row per record. The
 * statement builder belongs to the data manager, so one statement must be finished and run before
 * another is started. The fill lambdas read columns by position and depend on the order in which
 * fields were added.
 */
#include "clsDisplaySalesManSummary.h"

#include "adoUtils.h"
#include "clsConstants.h"
#include "clsDataManager.h"
#include "clsMaster.h"
#include "clsSmartSQL.h"
#include "db/dbConnection.h"
#include "db/dbRecordset.h"
#include "dvError.h"
#include "modAccBooksRead.h"
#include "modStockLine.h"

#include <functional>

namespace {

const QString kObject = QStringLiteral("clsDisplaySalesManSummary");
constexpr qint32 kSalesMan = 107;

// The frame of every loader: a new list built on the open company's connection. A company
// that cannot be read is a failure like any other, reported and giving no list, so the window
// never shows "nothing sold" for a report it could not read.
std::optional<clsDisplaySalesManSummary::Rows>
RunLoader(const char* procedure, const std::function<void(dbConnection&, clsDisplaySalesManSummary::Rows&)>& build)
{
    try {
        const auto db = modAccBooksRead::CompanyConnection();
        // The throw stays inside the try, so a missing connection takes the same path as a failed
        // query: the catch reports it and the caller gets nullopt.
        if (!db)
            throw dvError(dvErr::InvalidProcedureCall, QStringLiteral("The company's data cannot be read."),
                          kObject);
        // The list is local to the try, so rows read before a failure are dropped and no partial
        // report gets out.
        clsDisplaySalesManSummary::Rows rows;
        build(*db, rows);
        return rows;
    } catch (...) {
        modAccBooksRead::ReportLoaderError(kObject, procedure);
    }
    return std::nullopt;
}

// The builder started on a select of the sales and sales-return lines with their quantity
// and amount sums.
clsSmartSQL& StartSelect(const QStringList& tables, const QStringList& keyFields)
{
    // ReadRows later takes the text of this same builder through MySQL(), so callers must go on
    // adding to the returned reference. The reset comes first, or parts of an earlier statement
    // could remain in this one.
    clsSmartSQL& sql = DataManager().Ado().SmartSQL();
    sql.Reset();
    sql.setStatementType(clsSmartSQL::Select);
    for (const QString& table : tables)
        sql.AddTable(table);
    // Key fields go in before the two sums, which fixes the record positions: one key field puts
    // Qty at 1 and Amt at 2, three put them at 3 and 4.
    for (const QString& field : keyFields)
        sql.AddField(field);
    // Sales go out with negative quantities and amounts: net sales come out positive.
    sql.AddField(QStringLiteral("-1 * Sum(Trans2.Value1) as Qty"));
    sql.AddField(QStringLiteral("-1 * Sum(Trans2.Value3) as Amt"));
    return sql;
}

// Sales and sales returns, their stock and approval-adjustment lines (a sale billed against an
// approval sells; cancelled vouchers' lines carry other record types), both period bounds
// included.
void AddSharedConditions(clsSmartSQL& sql, const QDate& from, const QDate& to)
{
    sql.AddWhereClauseComplex(modStockLine::Sales());
    sql.AddWhereClauseSimple(QStringLiteral("VchDate"), from, QStringLiteral("Trans2"), clsSmartSQL::OpGreaterEqual);
    sql.AddWhereClauseSimple(QStringLiteral("VchDate"), to, QStringLiteral("Trans2"), clsSmartSQL::OpLessEqual);
}

// A code of 0 adds nothing, so dept 12 with the other three at 0 gives the single condition CM6 =
// 12. The table name must be the alias under which the statement joins the item itself, not its
// group.
void AddClassFilters(clsSmartSQL& sql, const QString& itemTable, qint32 dept, qint32 brand, qint32 type, qint32 style)
{
    const std::pair<const char*, qint32> filters[] = {{"CM6", dept}, {"CM7", brand}, {"CM8", type}, {"CM9", style}};
    for (const auto& [column, code] : filters)
        if (code != 0)
            sql.AddWhereClauseSimple(QString::fromLatin1(column), code, itemTable);
}

// -0 (a sum of nothing turned round) reads as 0.
double Net(double value)
{
    // Adding positive zero changes only negative zero: -0.0 + 0.0 is 0.0, while -3.5 stays -3.5.
    // The addition looks redundant but has to stay.
    return value + 0.0;
}

template <typename Fill>
void ReadRows(dbConnection& db, clsDisplaySalesManSummary::Rows& rows, Fill fill)
{
    // The text is copied out before the first record is read, so a fill that uses the data
    // manager, such as a name lookup, cannot change it.
    const QString statement = DataManager().Ado().MySQL();
    auto rs = db.query(statement, {}, dbCursor::ForwardOnly);
    while (!rs->isEOF()) {
        clsDisplaySalesManSummary row;
        fill(*rs, row);
        rows.push_back(std::move(row));
        rs->MoveNext();
    }
    rs->Close();
}

} // namespace

std::optional<clsDisplaySalesManSummary::Rows>
clsDisplaySalesManSummary::LoadDaySaleReport(qint32 lngDeptCode, qint32 lngCompCode, qint32 lngTypeCode,
                                             qint32 lngStleCode, const QDate& StartingDate, const QDate& EndingDate)
{
    return RunLoader("LoadDaySaleReport", [&](dbConnection& db, Rows& rows) {
        clsSmartSQL& sql = StartSelect({QStringLiteral("Trans2"), QStringLiteral("Master as ItemMaster")},
                                       {QStringLiteral("Trans2.CM3")});
        // AddClassFilters needs this join to reach the item's classification columns.
        sql.AddWhereClauseComplex(QStringLiteral("Trans2.MasterCode1 = ItemMaster.Code"));
        AddSharedConditions(sql, StartingDate, EndingDate);
        AddClassFilters(sql, QStringLiteral("ItemMaster"), lngDeptCode, lngCompCode, lngTypeCode, lngStleCode);
        sql.AddGroupBy(QStringLiteral("CM3"), QStringLiteral("Trans2"));
        sql.AddOrderClause(QStringLiteral("CM3"), 0, QStringLiteral("Trans2"));
        clsMaster& masters = MasterObject();
        ReadRows(db, rows, [&](const dbRecordset& rs, clsDisplaySalesManSummary& row) {
            row.m_code = qint32(rs.intValue(0));
            // Code 0 stands for sales without a salesman, so it gets the fixed name instead of a
            // master lookup.
            row.m_name1 = row.m_code == 0 ? NotMentioned() : masters.GetMasterName(kSalesMan, row.m_code);
            row.m_quantity = Net(rs.doubleValue(1));
            row.m_amount = Net(rs.doubleValue(2));
        });
    });
}

std::optional<clsDisplaySalesManSummary::Rows>
clsDisplaySalesManSummary::LoadMonthlySaleReport(qint32 lngDeptCode, qint32 lngCompCode, qint32 lngTypeCode,
                                                 qint32 lngStleCode, qint32 lngEmployeeCode,
                                                 const QDate& StartingDate, const QDate& EndingDate)
{
    return RunLoader("LoadMonthlySaleReport", [&](dbConnection& db, Rows& rows) {
        // One expression serves the select, the grouping and the ordering, which must agree. Year
        // before month makes text order equal date order: "2023-12" sorts before "2024-01".
        const QString month = QStringLiteral("format(Trans2.VchDate,'yyyy-mm')");
        clsSmartSQL& sql = StartSelect({QStringLiteral("Trans2"), QStringLiteral("Master as ItemMaster")},
                                       {month + QStringLiteral(" as sMONTH")});
        sql.AddWhereClauseComplex(QStringLiteral("Trans2.MasterCode1 = ItemMaster.Code"));
        AddSharedConditions(sql, StartingDate, EndingDate);
        // Unlike the classification codes, 0 is not skipped here: it selects the lines whose CM3
        // is 0, the sales without a salesman.
        sql.AddWhereClauseSimple(QStringLiteral("CM3"), lngEmployeeCode, QStringLiteral("Trans2"));
        AddClassFilters(sql, QStringLiteral("ItemMaster"), lngDeptCode, lngCompCode, lngTypeCode, lngStleCode);
        sql.AddGroupBy(month);
        sql.AddOrderClause(month);
        ReadRows(db, rows, [&](const dbRecordset& rs, clsDisplaySalesManSummary& row) {
            row.m_name1 = rs.textValue(0);
            // "2024-03" becomes "2024-03-01" and then the date 1 March 2024. Qt needs capital MM
            // for months, as mm means minutes there, although the SQL format above uses mm.
            row.m_month = QDate::fromString(row.m_name1 + QStringLiteral("-01"), QStringLiteral("yyyy-MM-dd"));
            row.m_quantity = Net(rs.doubleValue(1));
            row.m_amount = Net(rs.doubleValue(2));
        });
    });
}

std::optional<clsDisplaySalesManSummary::Rows>
clsDisplaySalesManSummary::LoadItemGroupReport(qint32 lngDeptCode, qint32 lngCompCode, qint32 lngTypeCode,
                                               qint32 lngStleCode, qint32 lngEmployeeCode,
                                               const QString& strGroupString, const QDate& StartingDate,
                                               const QDate& EndingDate, bool bWithItemOnly)
{
    return RunLoader("LoadItemGroupReport", [&](dbConnection& db, Rows& rows) {
        QStringList tables{QStringLiteral("Trans2")};
        // With items only, Parent is the item itself. ItemMaster would then have no join condition
        // and would multiply every line by the number of masters, so it is left out.
        if (!bWithItemOnly)
            tables << QStringLiteral("Master as ItemMaster");
        tables << QStringLiteral("Master as Parent");
        clsSmartSQL& sql = StartSelect(tables, {QStringLiteral("Parent.Name"), QStringLiteral("Parent.CodeString"),
                                                QStringLiteral("Parent.MasterType")});
        if (bWithItemOnly) {
            sql.AddWhereClauseComplex(QStringLiteral("Trans2.MasterCode1 = Parent.Code"));
            sql.AddWhereClauseSimple(QStringLiteral("CodeString"), strGroupString, QStringLiteral("Parent"),
                                     clsSmartSQL::OpBeginsWith);
        } else {
            // Each item counts under the master one level below the group on its path: a
            // sub-group, or the item itself when it lies in the group directly.
            const int length = int(strGroupString.size()) + DataManager().Constants().MASTER_CODE_LENGTH();
            sql.AddWhereClauseComplex(QStringLiteral("Trans2.MasterCode1 = ItemMaster.Code"));
            // If the group's path has 10 characters and a code takes 5, the length is 15. An item
            // with a 20-character path counts under the master whose path is its first 15; an item
            // with a 15-character path matches itself.
            sql.AddWhereClauseComplex(QStringLiteral("Parent.CodeString = Left(ItemMaster.CodeString,%1) ").arg(length));
            sql.AddWhereClauseSimple(QStringLiteral("CodeString"), strGroupString, QStringLiteral("ItemMaster"),
                                     clsSmartSQL::OpBeginsWith);
        }
        AddSharedConditions(sql, StartingDate, EndingDate);
        sql.AddWhereClauseSimple(QStringLiteral("CM3"), lngEmployeeCode, QStringLiteral("Trans2"));
        // The filters apply to the item, which is joined as Parent in one mode and as ItemMaster
        // in the other.
        AddClassFilters(sql, bWithItemOnly ? QStringLiteral("Parent") : QStringLiteral("ItemMaster"), lngDeptCode,
                        lngCompCode, lngTypeCode, lngStleCode);
        // Grouping by Code as well keeps masters of the same name in separate rows.
        for (const char* field : {"Code", "Name", "CodeString", "MasterType"})
            sql.AddGroupBy(QString::fromLatin1(field), QStringLiteral("Parent"));
        // Type 5 sorts before type 6, which puts the sub-groups ahead of the items.
        sql.AddOrderClause(QStringLiteral("MasterType"), 0, QStringLiteral("Parent"));
        sql.AddOrderClause(QStringLiteral("Name"), 0, QStringLiteral("Parent"));
        ReadRows(db, rows, [&](const dbRecordset& rs, clsDisplaySalesManSummary& row) {
            row.m_name1 = rs.textValue(0);
            row.m_codeString = rs.textValue(1);
            row.m_master = qint32(rs.intValue(2));
            row.m_quantity = Net(rs.doubleValue(3));
            row.m_amount = Net(rs.doubleValue(4));
        });
    });
}
