#include "clsVoucherHeader.h"

#include "clsCompany.h"
#include "clsConfigFeatureAccount.h"
#include "clsDataManager.h"
#include "clsError.h"
#include "clsVoucherChain.h"
#include "db/dbConnection.h"
#include "db/dbRecordset.h"
#include "db/dvError.h"

#include <QDateTime>
#include <limits>
#include <optional>
#include <utility>

using namespace modVoucherPosting;

namespace {

// The open company's financial year, or nothing without an open company.
std::optional<std::pair<QDate, QDate>> FinancialYear()
{
    const clsCompany* company = OpenCompany();
    if (!company)
        return std::nullopt;
    return std::pair{company->FinYearFrom(), company->FinYearTo()};
}

} // namespace

bool clsVoucherHeader::NumbersBySeries()
{
    const clsCompany* company = OpenCompany();
    return company && company->ConfigAccount() && company->ConfigAccount()->VchNoBySeries();
}

bool clsVoucherHeader::MoveTo(const char* procedure, const QString& condition, const QVariantList& params,
                              const QString& order, bool last, bool skipLoaded)
{
    try {
        dbConnection* db = Connection();
        const auto year = FinancialYear();
        if (!db || !year)
            return false;
        QVariantList bound{qint64(m_vchType)};
        bound << params << year->first << year->second;
        const auto rs = db->query(QStringLiteral("SELECT VchCode FROM Trans1 WHERE VchType = ?%1 AND VchDate >= ? "
                                                 "AND VchDate <= ? ORDER BY %2")
                                      .arg(condition, order),
                                  bound);
        if (rs->isEOF())
            return false;
        if (last)
            rs->MoveLast();
        const long found = long(rs->Value(0).toLongLong());
        if (skipLoaded && found == m_code)
            return false;
        m_code = found;
        return Load1();
    } catch (...) {
        DataManager().Error().ErrorHandler(ObjectName(), QLatin1String(procedure));
    }
    return false;
}

bool clsVoucherHeader::GetFirst()
{
    return MoveTo("impNavigation_GetFirst", {}, {}, QStringLiteral("VchDate, AutoVchNo, VchCode"), false, true);
}

bool clsVoucherHeader::GetLast()
{
    return MoveTo("impNavigation_GetLast", {}, {}, QStringLiteral("VchDate, AutoVchNo, VchCode"), true, true);
}

bool clsVoucherHeader::GetNext()
{
    const qint64 number = AutoVchNo(m_vchNumber);
    return MoveTo("impNavigation_GetNext", QStringLiteral(" AND VchDate = ? AND AutoVchNo > ?"), {m_vchDate, number},
                  QStringLiteral("AutoVchNo, VchCode"), false, false)
           || MoveTo("impNavigation_GetNext", QStringLiteral(" AND VchDate > ?"), {m_vchDate},
                     QStringLiteral("VchDate, AutoVchNo, VchCode"), false, false);
}

bool clsVoucherHeader::GetPrevious()
{
    const qint64 number = AutoVchNo(m_vchNumber);
    return MoveTo("impNavigation_GetPrevious", QStringLiteral(" AND VchDate = ? AND AutoVchNo < ?"), {m_vchDate, number},
                  QStringLiteral("AutoVchNo, VchCode"), true, false)
           || MoveTo("impNavigation_GetPrevious", QStringLiteral(" AND VchDate < ?"), {m_vchDate},
                     QStringLiteral("VchDate, AutoVchNo, VchCode"), true, false);
}

long clsVoucherHeader::NextVoucherNumber(long VchType, long lngSeriesCode) const
{
    dbConnection* db = Connection();
    const auto year = FinancialYear();
    if (!db || !year)
        return 1;
    QVariantList params{qint64(VchType), year->first, year->second};
    QString condition = QStringLiteral("VchType = ? AND VchDate >= ? AND VchDate <= ?");
    if (NumbersBySeries() && lngSeriesCode != 0) {
        condition += QStringLiteral(" AND VchSeriesCode = ?");
        params << qint64(lngSeriesCode);
    }
    // The largest as the first from the top of the type's numbers (an index walk, not a scan of
    // the year's vouchers).
    return long(db->scalar(QStringLiteral("SELECT TOP 1 AutoVchNo FROM Trans1 WHERE %1 AND AutoVchNo IS NOT NULL "
                                          "ORDER BY AutoVchNo DESC")
                               .arg(condition),
                           params)
                    .toLongLong())
           + 1;
}

long clsVoucherHeader::ValidVoucherNumber(long VchType, long lngSeriesCode, const QString& strVoucherNumber) const
{
    dbConnection* db = Connection();
    const auto year = FinancialYear();
    if (!db || !year)
        return 0;
    // The number is the user's text: it is bound, never part of the statement.
    QVariantList params{strVoucherNumber, qint64(VchType), year->first, year->second};
    // Forms received and issued keep their numbers in their own table, without series.
    if (VchType == 21 || VchType == 22)
        return long(db->scalar(QStringLiteral("SELECT VchCode FROM Trans8 WHERE FormNo = ? AND VchType = ? AND "
                                              "VchDate >= ? AND VchDate <= ? ORDER BY VchCode"),
                               params)
                        .toLongLong());
    QString condition = QStringLiteral("VchNo = ? AND VchType = ? AND VchDate >= ? AND VchDate <= ?");
    if (NumbersBySeries() && lngSeriesCode != 0) {
        condition += QStringLiteral(" AND VchSeriesCode = ?");
        params << qint64(lngSeriesCode);
    }
    return long(
        db->scalar(QStringLiteral("SELECT VchCode FROM Trans1 WHERE %1 ORDER BY VchCode").arg(condition), params)
            .toLongLong());
}

QString clsVoucherHeader::DuplicatePolicy(long eVchType, int configCode)
{
    dbConnection* db = Connection();
    const QString policy =
        db ? db->scalar(QStringLiteral("SELECT S53 FROM PrintConfig WHERE MasterType = ? AND MasterCode = ?"),
                        {qint64(eVchType), configCode})
                 .toString()
           : QString();
    return policy.isEmpty() ? QStringLiteral("Ask for") : policy;
}

bool clsVoucherHeader::SaveInChain(const SaveSteps& steps)
{
    if (steps.refusedByValidation() || (m_operationMode != 1 && m_operationMode != 2))
        return false;
    dbConnection* db = Connection();
    if (!db)
        return false;
    const long code = m_code;
    std::optional<QDate> refused;
    try {
        clsVoucherChain chain(*db);
        try {
            if (m_operationMode == 2) {
                const QDate stored = StoredVoucherDate(*db, m_code);
                // Deleted meanwhile: there is nothing to modify.
                if (!stored.isValid())
                    throw dvError(dvErr::InvalidProcedureCall, QStringLiteral("The voucher is no longer stored"),
                                  ObjectName());
                if (Frozen(stored))
                    refused = stored;
                else if (steps.removeStored)
                    steps.removeStored(*db);
            }
            if (!refused) {
                if (steps.refusedByWindow()) {
                    chain.Rollback();
                    return false;
                }
                if (Frozen(m_vchDate))
                    refused = m_vchDate;
            }
            if (refused) {
                chain.Rollback();
                RefuseFrozen(*refused);
                return false;
            }
            steps.write(*db);
            steps.saved();
        } catch (...) {
            chain.Rollback();
            throw;
        }
        if (!chain.Finish()) {
            m_code = code;
            return false;
        }
        // The row exists now: a second save updates it.
        m_operationMode = 2;
        return true;
    } catch (...) {
        m_code = code;
        DataManager().Error().ErrorHandler(ObjectName(), QStringLiteral("impTransaction_Save"));
    }
    return false;
}

void clsVoucherHeader::AllocateCode(dbConnection& db)
{
    if (m_operationMode != 1)
        return;
    // Inside the save's transaction (BEGIN IMMEDIATE): no other program writes meanwhile.
    const qint64 largest = db.scalar(QStringLiteral("SELECT MAX(VchCode) FROM Trans1")).toLongLong();
    if (largest >= std::numeric_limits<qint32>::max())
        throw dvError(6, QStringLiteral("Overflow"), ObjectName());
    m_code = long(largest + 1);
}

void clsVoucherHeader::WriteHeaderRow(dbConnection& db, const ColumnValues& columns)
{
    const clsCompany* company = OpenCompany();
    const QString user = company ? company->UserMaster().Name1() : QString();
    const QDateTime now = QDateTime::currentDateTime();
    if (m_operationMode == 1) {
        ColumnValues row{{"VchCode", qint64(m_code)}, {"Stamp", 1}, {"CreatedBy", user}, {"CreationTime", now}};
        row.insert(row.end(), columns.begin(), columns.end());
        InsertRow(db, "Trans1", row);
        return;
    }
    QString sets;
    QVariantList params{user, now};
    for (const auto& [column, value] : columns) {
        sets += QStringLiteral(", %1 = ?").arg(QLatin1String(column));
        params << value;
    }
    params << qint64(m_code);
    const qint64 changed = db.execute(
        QStringLiteral("UPDATE Trans1 SET Stamp = Stamp + 1, ModifiedBy = ?, ModificationTime = ?%1 WHERE VchCode = ?")
            .arg(sets),
        params);
    if (changed == 0)
        throw dvError(dvErr::InvalidProcedureCall, QStringLiteral("The voucher is no longer stored"), ObjectName());
}
