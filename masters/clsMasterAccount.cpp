/*
 * Ties one account to its Master row, the year's opening-balance row and the rows that hang on it.
 * The base class runs a load, save or delete and calls the overrides here for the account's part:
 * columns, the balance read after a load, the posting after a write, the uses that forbid a
 * delete. GetState stands apart and reads a whole list in one statement.
 */
#include "clsMasterAccount.h"

#include "CodeString.h"
#include "adoUtils.h"
#include "clsConstants.h"
#include "clsDataManager.h"
#include "clsMaster.h"
#include "clsSmartSQL.h"
#include "db/dbConnection.h"
#include "db/dbRecordset.h"

namespace {

const char* const kObject = "clsMasterAccount";
constexpr int kAccount = 2;
constexpr int kBillSundry = 9;
constexpr int kItem = 6;

} // namespace

clsMasterAccount::clsMasterAccount() : clsMasterRecord(kObject, kAccount) {}

std::vector<clsRecordColumn> clsMasterAccount::KindColumns()
{
    return {
        AliasColumn(),
        PrintNameColumn(),
        // A copy of the opening balance; a load takes it from the year's balance row.
        {"D1", m_openingBalance},
        {"B2", m_billByBill},
        {"B11", m_discontinueMaster},
        {"B3", m_includeInVAT},
        {"CM1", m_creditSaleDay, 0, RecordRange::IntMin, RecordRange::IntMax},
        {"CM2", m_creditPurcDay, 0, RecordRange::IntMin, RecordRange::IntMax},
        {"D2", m_creditLimit},
        {"D3", m_chequeDeposit},
        {"D4", m_chequeIssued},
    };
}

// Replaces the figure from Master.D1: a Master row holds one opening balance, while each financial
// year has its own balance row.
void clsMasterAccount::AfterKindLoad()
{
    if (!RowFound())
        return;
    m_openingBalance = OpeningRowColumn(QStringLiteral("D1")).toDouble();
}

bool clsMasterAccount::WriteKindSideRows(bool inserted)
{
    Q_UNUSED(inserted);
    // Only the address of this static counts: it is the same on every call and shared with no
    // other object.
    static const char kind = 0;
    RememberLastEntry(&kind, {{QStringLiteral("AccAddGrpName"), QString::number(ParentGrpCode())}});
    return PostOpeningBalance();
}

bool clsMasterAccount::UnderStockInHand(const QString& path)
{
    const QString stockInHand = MasterObject().GetMasterCodeString(
        1, DataManager().Constants().ACCOUNT_GROUP_STOCK_IN_HAND());
    return CodeString::Within(path, stockInHand);
}

// An opening balance changed from 500 to 800 moves D1 and D14 by 300; under stock-in-hand the
// second argument is false and D14 stays.
bool clsMasterAccount::PostOpeningBalance()
{
    // The year's total of a stock-in-hand account is its closing stock, without the opening.
    return PostOpeningRow(m_openingBalance, !UnderStockInHand(WrittenPath()));
}

// Uses are tested in the order listed and the first with a row gives the reason. For code 57 the
// first condition reads MasterType = 9 AND (CM3 = 57 OR CM4 = 57).
QString clsMasterAccount::KindDependantsRefusal()
{
    const QString code = QString::number(Code());
    const struct
    {
        QString table;
        QString condition;
        const char* reason;
    } uses[] = {
        {QStringLiteral("Master"),
         QStringLiteral("MasterType = %1 AND (CM3 = %2 OR CM4 = %2)").arg(kBillSundry).arg(code),
         "Master Use In Bill Sundry Master."},
        {QStringLiteral("Master"), QStringLiteral("MasterType = %1 AND (CM3 = %2 OR CM4 = %2)").arg(kItem).arg(code),
         "Master Use In Item Master."},
        {QStringLiteral("Trans1"), QStringLiteral("MasterCode1 = ") + code, "Master Have Some Transaction"},
        {QStringLiteral("Trans2"), QStringLiteral("MasterCode1 = ") + code, "Master Have Some Transaction"},
    };
    for (const auto& use : uses)
        if (CountRows(use.table, use.condition) > 0)
            return QStringLiteral("Account Master Can't Deleted\r\n") + QString::fromLatin1(use.reason);
    return QString();
}

bool clsMasterAccount::DeleteKindSideRows()
{
    // The opening bill-by-bill references of every year carry minus the year as voucher code.
    adoUtils& ado = DataManager().Ado();
    clsSmartSQL& sql = ado.SmartSQL();
    // The builder is reached through the shared data manager, so anything an earlier statement
    // left in it must go first.
    sql.Reset();
    sql.setStatementType(clsSmartSQL::Delete);
    sql.AddTable(QStringLiteral("Trans3"));
    sql.AddWhereClauseSimple(QStringLiteral("MasterCode1"), qlonglong(Code()));
    sql.AddWhereClauseSimple(QStringLiteral("VchCode"), 0, QString(), clsSmartSQL::OpLess);
    return ado.Execute(ado.MySQL());
}

std::vector<std::shared_ptr<clsMasterAccount>> clsMasterAccount::GetState(const QString& strParentCodeStr)
{
    std::vector<std::shared_ptr<clsMasterAccount>> accounts;
    // Year and kind are tested in the join, not in WHERE, so an account without a balance row
    // stays in the list with a null D1, read as 0. Values are bound in the order of the question
    // marks.
    const bool read = ReadList(
        ObjectName(),
        QStringLiteral("SELECT M.Code, M.Name, M.Alias, M.B1, M.CodeString, G.Code, G.Name, T.D1 "
                       "FROM (Master AS M LEFT JOIN Master AS G ON M.ParentGrp = G.Code) "
                       "LEFT JOIN Trans21 AS T ON (T.MasterCode = M.Code AND T.S1 = ? AND T.S2 = ?) "
                       "WHERE M.MasterType = ?"),
        {clsMaster::CurrentYear(), OpeningKind(), kAccount}, strParentCodeStr, [&](const dbRecordset& row) {
            auto account = std::make_shared<clsMasterAccount>();
            account->setCode(long(row.Value(0).toLongLong()));
            account->setName1(Text(row.Value(1)));
            account->setAliasName(Text(row.Value(2)));
            account->setSystem(row.Value(3).toBool());
            account->setCodeString(Text(row.Value(4)));
            account->setParentGrpCode(long(row.Value(5).toLongLong()));
            account->setParentGrpName(Text(row.Value(6)));
            account->setOpeningBalance(row.Value(7).toDouble());
            accounts.push_back(std::move(account));
        });
    // Rows gathered before a failure are dropped, so the caller gets the whole list or none.
    if (!read)
        accounts.clear();
    return accounts;
}
