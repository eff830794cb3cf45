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
#include "modCarriedYear.h"
#include "dvError.h"

#include <QDate>
#include <algorithm>
#include <vector>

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

// Sets the column from the source to the target in the voucher rows of the period; the rows
// it changed. It runs without a savepoint of its own, which would copy every page it writes,
// encrypted, into the statement journal: the merge's transaction undoes all of it on a failure.
qint64 repoint(dbConnection& db, const QString& column, qint32 source, qint32 target, const Period& p)
{
    if (p.from > p.to)
        return 0;
    return db.executeShared(
        QStringLiteral("UPDATE Trans2 SET %1 = ? WHERE %1 = ? AND VchDate >= ? AND VchDate <= ?").arg(column),
        {target, source, p.from, p.to});
}

// Re-pointing rows moves each one's entries in every index that holds the column, from where
// the source's value sorts to where the target's does: a search, a delete and an insert per
// index and row, in the order the rows are found rather than the index's. Making such an index
// again sorts the whole table once, which is cheaper when the rows are a fifth of it or more:
// those are the indexes to drop before the update and make again after it, inside the merge's
// transaction, so a failure leaves them as they were. Only a fifth or more: moved in place, an
// index whose leading column is another (rows of one account scattered over it) still costs
// about four times its remaking per row.
std::vector<dbCatalog::Index> indexesToRemake(dbConnection& db, const QString& column, qint32 source, const Period& p)
{
    if (p.from > p.to)
        return {};
    // The largest row id bounds the table's rows and is read without counting them; the rows
    // to move are counted only as far as that fifth.
    const qint64 tableRows = db.scalar(QStringLiteral("SELECT Max(rowid) FROM Trans2")).toLongLong();
    const qint64 fifth = (tableRows + 4) / 5;
    const qint64 rows =
        db.scalar(QStringLiteral("SELECT Count(*) FROM (SELECT 1 FROM Trans2 WHERE %1 = ? AND VchDate >= ? AND "
                                 "VchDate <= ? LIMIT ?)")
                      .arg(column),
                  {source, p.from, p.to, fifth})
            .toLongLong();
    if (rows == 0 || rows < fifth)
        return {};
    std::vector<dbCatalog::Index> holding;
    for (const dbCatalog::Index& index : db.catalog().indexes(QStringLiteral("Trans2"))) {
        if (index.primaryKey || !index.columns.contains(column, Qt::CaseInsensitive))
            continue;
        // A partial index holds only the rows that meet its condition (the party index no
        // account's lines): made again only when those of the moved rows are a fifth too.
        if (!index.where.isEmpty()
            && db.scalar(QStringLiteral("SELECT Count(*) FROM (SELECT 1 FROM Trans2 WHERE %1 = ? AND VchDate >= ? AND "
                                        "VchDate <= ? AND (%2) LIMIT ?)")
                             .arg(column, index.where),
                         {source, p.from, p.to, fifth})
                       .toLongLong()
                   < fifth)
            continue;
        holding.push_back(index);
    }
    return holding;
}

// The month-by-month amounts of the source's rows of the period, taken out of the source's
// balance row and added to the target's, as the posting of those rows would have done. Each
// month is summed over its stretch of the account's index, in the index's order: no date
// function per row and no sort of the rows by month.
void moveBalances(dbConnection& db, int recType, qint32 source, qint32 target, const Period& p)
{
    const QString amountOf = QStringLiteral("SELECT Sum(Value1) FROM Trans2 WHERE MasterCode1 = ? AND RecType = ? "
                                            "AND VchDate >= ? AND VchDate %1 ?");
    clsMaster& master = MasterObject();
    for (QDate first(p.from.year(), p.from.month(), 1); first <= p.to; first = first.addMonths(1)) {
        // The period's own ends bound its first and last months; a month ends where the next
        // begins, so a row timed on its last day is its own.
        const QDate next = first.addMonths(1);
        const bool last = next > p.to;
        const double amount = db.scalar(amountOf.arg(last ? QStringLiteral("<=") : QStringLiteral("<")),
                                        {source, recType, std::max(first, p.from), last ? p.to : next})
                                  .toDouble();
        if (amount == 0)
            continue;
        master.UpdateMonthlyBalance(source, first, -amount);
        master.UpdateMonthlyBalance(target, first, amount);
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
        // Found by their codes: the kind's index would be read through all its masters.
        const qint64 masters =
            db->scalar(QStringLiteral("SELECT Count(*) FROM Master WHERE +MasterType = ? AND Code IN (?, ?)"),
                       {Master, lngSourceCode, lngTargetCode})
                .toLongLong();
        if (masters != 2)
            return outcome;

        // Another copy saving meanwhile: nothing was merged, and Retry begins again.
        const bool merged = clsError::RetryOnLock([&] {
            outcome = Outcome();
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
                    return false;
            } else {
                const Period p = workingPeriod();
                const QString column = voucherColumn(Master);
                outcome.frozen = countRows(*db, column, lngSourceCode, p.yearFrom, p.from.addDays(-1));
                const int recType = postedRecType(Master);
                if (recType != 0)
                    moveBalances(*db, recType, lngSourceCode, lngTargetCode, p);
                // The working year's vouchers are most of their table: it is read in its own order
                // (the date index would fetch the vouchers one by one, out of order).
                if (Master == kAccount)
                    db->executeShared(QStringLiteral("UPDATE Trans1 SET MasterCode1 = ? WHERE MasterCode1 = ? "
                                                     "AND +VchDate >= ? AND +VchDate <= ?"),
                                      {lngTargetCode, lngSourceCode, p.from, p.to});
                db->catalog().remakeIndexesAround(QStringLiteral("Trans2"), indexesToRemake(*db, column, lngSourceCode, p),
                                                  [&] { outcome.updated = repoint(*db, column, lngSourceCode, lngTargetCode, p); });
                // The working year's vouchers now name the target.
                modCarriedYear::NoteYear(*db);
            }
            group.commit();
            return true;
        });
        if (!merged)
            return {};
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
