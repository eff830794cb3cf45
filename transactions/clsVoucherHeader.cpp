#include "clsVoucherHeader.h"

#include "clsCompany.h"
#include "clsConfigFeatureAccount.h"
#include "clsDataManager.h"
#include "clsError.h"
#include "clsInformation.h"
#include "clsString.h"
#include "clsVoucherChain.h"
#include "db/dbConnection.h"
#include "db/dbRecordset.h"
#include "db/dbFieldLimits.h"
#include "db/dvError.h"
#include "modTextCheck.h"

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
    // Nothing loaded steps from before the first voucher (a date never stored is bound to no
    // comparison: the server refuses it as no date at all).
    if (!m_vchDate.isValid())
        return MoveTo("impNavigation_GetNext", {}, {}, QStringLiteral("VchDate, AutoVchNo, VchCode"), false, false);
    const qint64 number = AutoVchNo(m_vchNumber);
    return MoveTo("impNavigation_GetNext", QStringLiteral(" AND VchDate = ? AND AutoVchNo > ?"), {m_vchDate, number},
                  QStringLiteral("AutoVchNo, VchCode"), false, false)
           || MoveTo("impNavigation_GetNext", QStringLiteral(" AND VchDate > ?"), {m_vchDate},
                     QStringLiteral("VchDate, AutoVchNo, VchCode"), false, false);
}

bool clsVoucherHeader::GetPrevious()
{
    // Nothing loaded stands before the first voucher: nothing precedes it.
    if (!m_vchDate.isValid())
        return false;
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
    m_proposed = long(db->scalar(QStringLiteral("SELECT TOP 1 AutoVchNo FROM Trans1 WHERE %1 AND AutoVchNo IS NOT "
                                                "NULL ORDER BY AutoVchNo DESC")
                                     .arg(condition),
                                 params)
                          .toLongLong())
                 + 1;
    return m_proposed;
}

bool clsVoucherHeader::KeepsProposedNumber(const QString& number) const
{
    if (m_proposed <= 0)
        return false;
    const QString digits = QString::number(m_proposed);
    // The number itself, or a series prefix followed by it ("A/15").
    return number.endsWith(digits)
           && (number.size() == digits.size() || !number.at(number.size() - digits.size() - 1).isDigit());
}

long clsVoucherHeader::ValidVoucherNumber(long VchType, long lngSeriesCode, const QString& strVoucherNumber) const
{
    dbConnection* db = Connection();
    const auto year = FinancialYear();
    if (!db || !year)
        return 0;
    // The number is the user's text: it is bound, never part of the statement. It is looked up
    // as a voucher keeps it, in its one-line form as a name (one blank between words, none at
    // either end).
    const QString number = modTextCheck::NameLineForm(strVoucherNumber);
    QVariantList params{number, qint64(VchType), year->first, year->second};
    // Forms received and issued keep their numbers in their own table, without series, in
    // their one-line form.
    if (VchType == 21 || VchType == 22) {
        params.front() = modTextCheck::OneLineForm(strVoucherNumber);
        return long(db->scalar(QStringLiteral("SELECT VchCode FROM Trans8 WHERE FormNo = ? AND VchType = ? AND "
                                              "VchDate >= ? AND VchDate <= ? ORDER BY VchCode"),
                               params)
                        .toLongLong());
    }
    QString condition = QStringLiteral("VchNo = ? AND VchType = ? AND VchDate >= ? AND VchDate <= ?");
    if (NumbersBySeries() && lngSeriesCode != 0) {
        condition += QStringLiteral(" AND VchSeriesCode = ?");
        params << qint64(lngSeriesCode);
    }
    const long holder = long(
        db->scalar(QStringLiteral("SELECT VchCode FROM Trans1 WHERE %1 ORDER BY VchCode").arg(condition), params)
            .toLongLong());
    m_lookup = Lookup{VchType, lngSeriesCode, number, holder};
    return holder;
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

void clsVoucherHeader::RememberStamp(const QVariant& stamp)
{
    m_loadedStamp.Remember(m_code, stamp);
}

QString clsVoucherHeader::ChangedSinceLoaded(dbConnection& db) const
{
    return m_loadedStamp.ChangedSinceLoaded(db, m_code, m_vchNumber);
}

clsVoucherHeader::NumberStanding clsVoucherHeader::StandingOfNumber(long VchType, long lngSeriesCode,
                                                                   const QString& strVoucherNumber) const
{
    const QString number = modTextCheck::NameLineForm(strVoucherNumber);
    if (number.isEmpty())
        return NumberStanding::Free;
    // A voucher modified keeps the number it has, in any letter case and blanks.
    if (dbConnection* db = Connection(); m_operationMode == 2 && db &&
        clsString::NameKey(db->scalar(QStringLiteral("SELECT VchNo FROM Trans1 WHERE VchCode = ?"), {qint64(m_code)})
                               .toString()) == clsString::NameKey(number))
        return NumberStanding::Free;
    const long holder = ValidVoucherNumber(VchType, lngSeriesCode, strVoucherNumber);
    if (holder == 0 || (m_operationMode == 2 && holder == m_code))
        return NumberStanding::Free;
    if (m_operationMode == 1 && KeepsProposedNumber(number))
        return NumberStanding::Proposed;
    const QString policy = DuplicateVoucherNumber(VchType);
    if (policy == QLatin1String("Not Allow"))
        return NumberStanding::Refused;
    return policy == QLatin1String("Ask for") ? NumberStanding::Ask : NumberStanding::Allowed;
}

bool clsVoucherHeader::NumberMayStand(long VchType, long lngSeriesCode, const QString& strVoucherNumber) const
{
    clsInformation& information = DataManager().Information();
    switch (StandingOfNumber(VchType, lngSeriesCode, strVoucherNumber)) {
    case NumberStanding::Refused:
        information.Message(QStringLiteral("This %1 Number\r\nAllReady Exist !!!").arg(NumberNoun()),
                            clsInformation::IconStop, clsInformation::StyleOk);
        return false;
    case NumberStanding::Ask:
        return information.Message(
                   QStringLiteral("This %1 Number AllReady Exist !!!\r\nDo you want continue now ???").arg(NumberNoun()),
                   clsInformation::IconStop, clsInformation::StyleYesNo)
               == 0;
    default:
        return true;
    }
}

bool clsVoucherHeader::SettleNumber(QString& notice, QString& refusal)
{
    const Lookup seen = m_lookup;
    const bool looked = seen.number == m_vchNumber && seen.type == m_vchType && seen.series == m_seriesCode;
    const NumberStanding standing = StandingOfNumber(m_vchType, m_seriesCode, m_vchNumber);
    // The save's own look-up is none the window made: a later save is not let through by it.
    m_lookup = seen;
    if (standing == NumberStanding::Free || standing == NumberStanding::Allowed)
        return true;
    if (standing == NumberStanding::Proposed) {
        const QString digits = QString::number(m_proposed);
        const QString taken = m_vchNumber;
        const QString prefix = taken.left(taken.size() - digits.size());
        m_vchNumber = prefix + QString::number(NextVoucherNumber(m_vchType, m_seriesCode));
        notice = QStringLiteral("Voucher number %1 was taken by another user while you entered this voucher.\r\n"
                                "It is saved as number %2.")
                     .arg(taken, m_vchNumber);
        return true;
    }
    // Taken when the window looked and let the save go on: the user's choice. Taken since, or
    // by a number no window looked up (a record saved by the program, an import): refused.
    if (looked && seen.holder != 0 && !(m_operationMode == 2 && seen.holder == m_code))
        return true;
    if (!looked)
        refusal = QStringLiteral("Voucher number %1 is already the number of another voucher of this type (another "
                                 "user may have just saved it).\r\nNothing was saved: give this voucher another number "
                                 "and save it again.")
                      .arg(m_vchNumber);
    else
        refusal = QStringLiteral("Voucher number %1 was saved by another user while you entered this voucher.\r\n"
                                 "Nothing was saved: give this voucher another number and save it again.")
                      .arg(m_vchNumber);
    return false;
}

std::vector<std::pair<const char*, QString*>> clsVoucherHeader::OneLineTexts()
{
    return {{"VchNo", &m_vchNumber}};
}

QString clsVoucherHeader::OneLineRefusal()
{
    for (const auto& [column, text] : OneLineTexts()) {
        const QString refusal =
            modTextCheck::OneLineRefusal(dbFieldLimits::Caption(QStringLiteral("Trans1"), QLatin1String(column)), *text);
        if (!refusal.isEmpty())
            return refusal;
    }
    // A number is kept, and so looked up, as a name is: "P-1 " and "P-1" are one number.
    m_vchNumber = clsString::NameLine(m_vchNumber);
    return QString();
}

bool clsVoucherHeader::SaveInChain(const SaveSteps& steps)
{
    if (steps.refusedByValidation() || (m_operationMode != 1 && m_operationMode != 2))
        return false;
    // A modified voucher is changed as the type it is saved as (a switched type included).
    if (dbConnection* db = Connection();
        db && !ChangeAllowed(*db, 0, m_vchType, m_operationMode == 1 ? IMainWindow::Action::Add : IMainWindow::Action::Modify))
        return false;
    // Everything the user typed is still in the window: another try saves it all again.
    return clsError::RetryWhileLocked([&](bool& locked) { return SaveOnce(steps, locked); });
}

bool clsVoucherHeader::DeleteInTurns(const std::function<bool(bool& locked)>& deleteOnce)
{
    try {
        dbConnection* db = Connection();
        if (!db || !ChangeAllowed(*db, m_code, m_vchType, IMainWindow::Action::Delete))
            return false;
    } catch (...) {
        DataManager().Error().ErrorHandler(ObjectName(), QStringLiteral("impTransaction_Delete"));
        return false;
    }
    // Another copy saving when the delete begins: nothing is removed, and Retry begins again.
    return clsError::RetryWhileLocked(deleteOnce);
}

QString clsVoucherHeader::NothingToSave()
{
    return QStringLiteral("Nothing To Save : The Voucher Has No Quantity Or Amount");
}

bool clsVoucherHeader::MovesNothing(dbConnection& db, long code)
{
    // Account and sundry rows carry their amount in Value1; item lines their quantities
    // (Value1, the billed Value2, the actual D1) and their amount (Value3). A header without
    // rows is left to its kind: the entry windows refuse a voucher without lines themselves.
    // One value, read as a scalar inside every save: 1 when there are rows and none moves.
    return db.scalar(QStringLiteral("SELECT IIf(COUNT(*) > 0 AND Sum(IIf((RecType IN (1, 10, 101, 110) AND "
                                    "Abs(Value1) >= 0.005) OR (RecType NOT IN (1, 10, 101, 110) AND "
                                    "(Abs(Value1) >= 0.0005 OR Abs(Nz(Value2, 0)) >= 0.0005 OR "
                                    "Abs(Nz(D1, 0)) >= 0.0005 OR Abs(Value3) >= 0.005)), 1, 0)) = 0, 1, 0) "
                                    "FROM Trans2 WHERE VchCode = ?"),
                     {qint64(code)})
               .toLongLong() == 1;
}

bool clsVoucherHeader::SaveOnce(const SaveSteps& steps, bool& locked)
{
    dbConnection* db = Connection();
    if (!db)
        return false;
    const long code = m_code;
    const QString number = m_vchNumber;
    // What is told once the transaction is gone, so that no other copy waits on the lock
    // while the user reads it.
    QString refusal;
    QString notice;
    std::optional<QDate> refused;
    QVariant written;
    try {
        clsVoucherChain chain(*db);
        try {
            if (m_operationMode == 2) {
                const QDate stored = StoredVoucherDate(*db, m_code);
                refusal = ChangedSinceLoaded(*db);
                if (refusal.isEmpty()) {
                    // Deleted meanwhile: there is nothing to modify.
                    if (!stored.isValid())
                        throw dvError(dvErr::InvalidProcedureCall, QStringLiteral("The voucher is no longer stored"),
                                      ObjectName());
                    if (Frozen(stored))
                        refused = stored;
                    else if (steps.removeStored)
                        steps.removeStored(*db);
                }
            }
            if (!refused && refusal.isEmpty()) {
                if (steps.refusedByWindow()) {
                    chain.Rollback();
                    m_vchNumber = number;
                    return false;
                }
                // The texts are looked up and written as they are kept.
                refusal = OneLineRefusal();
                if (refusal.isEmpty() && Frozen(m_vchDate))
                    refused = m_vchDate;
                else if (refusal.isEmpty())
                    SettleNumber(notice, refusal);
            }
            if (refused || !refusal.isEmpty()) {
                chain.Rollback();
                if (refused)
                    RefuseFrozen(*refused);
                else
                    DataManager().Information().Message(refusal, clsInformation::IconStop, clsInformation::StyleOk);
                return false;
            }
            steps.write(*db);
            if (steps.refusedAfterWrite) {
                refusal = steps.refusedAfterWrite(*db);
                if (!refusal.isEmpty()) {
                    chain.Rollback();
                    m_code = code;
                    m_vchNumber = number;
                    DataManager().Information().Message(refusal, clsInformation::IconStop, clsInformation::StyleOk);
                    return false;
                }
            }
            written = m_loadedStamp.Stored(*db, m_code);
            steps.saved();
            // The whole voucher is written now, lines and sundries included.
            chain.Settle();
            if (!chain.Failed() && MovesNothing(*db, m_code)) {
                chain.Rollback();
                m_code = code;
                m_vchNumber = number;
                DataManager().Information().Message(NothingToSave(), clsInformation::IconStop,
                                                    clsInformation::StyleOk);
                return false;
            }
        } catch (...) {
            chain.Rollback();
            throw;
        }
        if (!chain.Finish()) {
            m_code = code;
            m_vchNumber = number;
            return false;
        }
        // The row exists now: a second save updates it, and is compared with this stamp.
        RememberStamp(written);
        m_operationMode = 2;
        if (!notice.isEmpty())
            DataManager().Information().Message(notice, clsInformation::IconWarning, clsInformation::StyleOk);
        return true;
    } catch (...) {
        m_code = code;
        m_vchNumber = number;
        if (clsError::LockConflictPending()) {
            locked = true;
            return false;
        }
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
