#include "clsUtilityMargeMaster.h"

#include "CodeString.h"
#include "clsCompany.h"
#include "clsConstants.h"
#include "clsDataManager.h"
#include "clsError.h"
#include "clsInformation.h"
#include "clsMaster.h"
#include "db/dbCatalog.h"
#include "db/dbConnection.h"
#include "db/dbGroupTransaction.h"
#include "db/dbRecordset.h"
#include "dvError.h"

#include <QDate>
#include <algorithm>

namespace {

const QString kModule = QStringLiteral("clsUtilityMargeMaster");
constexpr qint32 kAccount = 2;
constexpr qint32 kItem = 6;
constexpr qint32 kSize = 51;
constexpr qint32 kShade = 52;
constexpr qint32 kSole = 53;

// The voucher-row column that names a master of the kind; soles live on the items instead.
QString voucherColumn(qint32 Master)
{
    switch (Master) {
    case kAccount:
    case kItem:
        return QStringLiteral("MasterCode1");
    case kSize:
        return QStringLiteral("CM7");
    case kShade:
        return QStringLiteral("CM6");
    default:
        return QString();
    }
}

// The record type whose amounts the kind's monthly balances hold (0: the kind has none).
int postedRecType(qint32 Master)
{
    const clsConstants& k = DataManager().Constants();
    if (Master == kAccount)
        return k.REC_TYPE_ACCOUNT_LEDGER();
    if (Master == kItem)
        return k.REC_TYPE_STOCK_LEDGER();
    return 0;
}

// The dates a merge may change: the working year from the data-freeze date on (a voucher dated
// on the freeze date itself is not frozen).
struct Period
{
    QDate yearFrom;
    QDate from;
    QDate to;
};

Period workingPeriod()
{
    const clsCompany* company = OpenCompany();
    if (!company || !company->FinYearFrom().isValid() || !company->FinYearTo().isValid())
        throw dvError(dvErr::ObjectNotSet, QStringLiteral("No company is open"), kModule);
    Period p{company->FinYearFrom(), company->FinYearFrom(), company->FinYearTo()};
    const QDate freeze = company->DataFreezeDate();
    if (freeze.isValid())
        p.from = std::max(p.from, freeze);
    return p;
}

qint64 countRows(dbConnection& db, const QString& column, qint32 code, const QDate& from, const QDate& to)
{
    if (from > to)
        return 0;
    return db
        .scalar(QStringLiteral("SELECT Count(*) FROM Trans2 WHERE %1 = ? AND VchDate >= ? AND VchDate <= ?").arg(column),
                {code, from, to})
        .toLongLong();
}

// Sets the column from the source to the target in the table's rows of the period, through the
// typed update (bound values only). False when the statement failed (it has been reported).
bool repoint(const QString& table, const QString& column, qint32 source, qint32 target, const Period& p)
{
    const clsMaster::Conditions where{{column, source},
                                      {QStringLiteral("VchDate"), p.from, clsSmartSQL::OpGreaterEqual},
                                      {QStringLiteral("VchDate"), p.to, clsSmartSQL::OpLessEqual}};
    return MasterObject().Update(table, column, target, where);
}

// Re-pointing rows moves each one's entries in every index that holds the column, from where
// the source's value sorts to where the target's does: a search, a delete and an insert per
// index and row, in the order the rows are found rather than the index's. Making such an index
// again sorts the whole table once, which is cheaper when the rows are a fifth of it or more;
// the indexes are then dropped before the update and made again after it, inside the merge's
// transaction, so a failure leaves them as they were.
class ColumnIndexes
{
public:
    ColumnIndexes(dbConnection& db, const QString& table, const QString& column, qint64 rows) : m_db(db), m_table(table)
    {
        if (rows <= 0)
            return;
        // The largest row id bounds the table's rows and is read without counting them.
        const qint64 tableRows = m_db.scalar(QStringLiteral("SELECT Max(rowid) FROM %1").arg(table)).toLongLong();
        if (rows * 5 < tableRows)
            return;
        for (const dbCatalog::Index& index : m_db.catalog().indexes(table))
            if (!index.primaryKey && index.columns.contains(column, Qt::CaseInsensitive))
                m_dropped.push_back(index);
        for (const dbCatalog::Index& index : m_dropped)
            m_db.catalog().dropIndex(table, index.name);
    }

    // Makes the dropped indexes again over the updated rows.
    void Restore()
    {
        for (const dbCatalog::Index& index : m_dropped)
            m_db.catalog().createIndex(m_table, index.name, index.columns, index.unique);
        m_dropped.clear();
    }

private:
    dbConnection& m_db;
    QString m_table;
    std::vector<dbCatalog::Index> m_dropped;
};

// The month-by-month amounts of the source's rows of the period, taken out of the source's
// balance row and added to the target's, as the posting of those rows would have done.
void moveBalances(dbConnection& db, int recType, qint32 source, qint32 target, const Period& p)
{
    auto rs = db.query(QStringLiteral("SELECT Year(VchDate) AS Y, Month(VchDate) AS M, Sum(Value1) AS Amount "
                                      "FROM Trans2 WHERE MasterCode1 = ? AND RecType = ? AND VchDate >= ? "
                                      "AND VchDate <= ? GROUP BY Year(VchDate), Month(VchDate)"),
                       {source, recType, p.from, p.to});
    struct Month
    {
        QDate date;
        double amount;
    };
    std::vector<Month> months;
    for (; !rs->isEOF(); rs->MoveNext()) {
        const QDate first(rs->Value(0).toInt(), rs->Value(1).toInt(), 1);
        if (!first.isValid())
            throw dvError(dvErr::InvalidProcedureCall, QStringLiteral("A voucher row without a valid date"), kModule);
        months.push_back({first, rs->Value(2).toDouble()});
    }
    rs->Close();
    clsMaster& master = MasterObject();
    for (const Month& m : months) {
        if (m.amount == 0)
            continue;
        master.UpdateMonthlyBalance(source, m.date, -m.amount);
        master.UpdateMonthlyBalance(target, m.date, m.amount);
    }
}

} // namespace

bool clsUtilityMargeMaster::Merges(qint32 Master)
{
    return Master == kAccount || Master == kItem || Master == kSize || Master == kShade || Master == kSole;
}

bool clsUtilityMargeMaster::SameParentGroup(const QString& sourcePath, qint64 sourceCode, const QString& targetPath,
                                            qint64 targetCode)
{
    if (sourcePath.isEmpty())
        return true;
    return CodeString::ParentPath(sourcePath, sourceCode) == CodeString::ParentPath(targetPath, targetCode);
}

clsUtilityMargeMaster::Outcome clsUtilityMargeMaster::Merge(qint32 Master, qint32 lngSourceCode, qint32 lngTargetCode)
{
    Outcome outcome;
    try {
        if (!Merges(Master) || lngSourceCode == lngTargetCode || lngSourceCode == 0 || lngTargetCode == 0)
            return outcome;
        dbConnection* db = clsMaster::CompanyDb();
        if (!db)
            return outcome;
        // Both codes must be masters of the kind: a stray code would re-point rows to nothing.
        const qint64 masters =
            db->scalar(QStringLiteral("SELECT Count(*) FROM Master WHERE MasterType = ? AND Code IN (?, ?)"),
                       {Master, lngSourceCode, lngTargetCode})
                .toLongLong();
        if (masters != 2)
            return outcome;

        dbGroupTransaction group(*db);
        if (Master == kSole) {
            // The sole of an item; other kinds use the column for other things.
            outcome.updated =
                db->scalar(QStringLiteral("SELECT Count(*) FROM Master WHERE MasterType = ? AND CM5 = ?"),
                           {kItem, lngSourceCode})
                    .toLongLong();
            const clsMaster::Conditions where{{QStringLiteral("MasterType"), kItem},
                                              {QStringLiteral("CM5"), lngSourceCode}};
            if (!MasterObject().Update(QStringLiteral("Master"), QStringLiteral("CM5"), lngTargetCode, where))
                return {};
        } else {
            const Period p = workingPeriod();
            const QString column = voucherColumn(Master);
            outcome.updated = countRows(*db, column, lngSourceCode, p.from, p.to);
            outcome.frozen = countRows(*db, column, lngSourceCode, p.yearFrom, p.from.addDays(-1));
            const int recType = postedRecType(Master);
            if (recType != 0)
                moveBalances(*db, recType, lngSourceCode, lngTargetCode, p);
            // The working year's vouchers are most of their table: it is read in its own order
            // (the date index would fetch the vouchers one by one, out of order).
            if (Master == kAccount)
                db->executeNative(QStringLiteral("UPDATE Trans1 SET MasterCode1 = ? WHERE MasterCode1 = ? "
                                                 "AND +VchDate >= ? AND +VchDate <= ?"),
                                  {lngTargetCode, lngSourceCode, p.from, p.to});
            ColumnIndexes moved(*db, QStringLiteral("Trans2"), column, outcome.updated);
            if (!repoint(QStringLiteral("Trans2"), column, lngSourceCode, lngTargetCode, p))
                return {};
            moved.Restore();
        }
        group.commit();
        outcome.done = true;
    } catch (...) {
        DataManager().Error().ErrorHandler(kModule, QStringLiteral("MargeMaster"));
        return {};
    }
    return outcome;
}

bool clsUtilityMargeMaster::MargeMaster(qint32& Master, qint32& lngSourceCode, qint32& lngTargetCode)
{
    const Outcome outcome = Merge(Master, lngSourceCode, lngTargetCode);
    if (!outcome.done)
        return false;
    QString text = QStringLiteral("No of Record Updated for Target : ") + QString::number(outcome.updated);
    if (outcome.frozen > 0)
        text += QStringLiteral("\r\nLeft Unchanged in Frozen Period : ") + QString::number(outcome.frozen);
    DataManager().Information().Message(text, clsInformation::IconWarning, clsInformation::StyleOk);
    return true;
}
