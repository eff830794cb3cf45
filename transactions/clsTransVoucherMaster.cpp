/*
 * Loads, saves and deletes the Trans1 header row of an accounting voucher, and answers the entry
 * window's questions about earlier vouchers. Load1 fills the properties and remembers the row's
 * stamp. Save hands its steps to SaveInChain as functions, with SaveData as the one that writes;
 * Delete hands DeleteOnce to DeleteInTurns and reports a lock conflict through a flag. The
 * look-ups query Trans1 and Trans2 directly and leave the loaded properties alone; those bound to
 * the financial year give nothing without an open company. The window takes part through the
 * events in m_events.
 */
#include "clsTransVoucherMaster.h"

#include "clsCompany.h"
#include "clsDataManager.h"
#include "clsError.h"
#include "clsInformation.h"
#include "clsRecordColumn.h"
#include "clsVoucherChain.h"
#include "db/dbConnection.h"
#include "db/dbGroupTransaction.h"
#include "db/dbRecordset.h"
#include "db/dvError.h"
#include "modVoucherType.h"

#include <QDateTime>
#include <cmath>
#include <limits>
#include <optional>

using namespace modVoucherPosting;

namespace {

const QString kObject = QStringLiteral("clsTransVoucherMaster");
// Qt's format letters: "MM" is the month, "mm" would be minutes. 5 March 2024 becomes
// "05/03/2024".
const QString kDateText = QStringLiteral("dd/MM/yyyy");

// The open year's first and last day; invalid dates without an open company.
std::pair<QDate, QDate> Year()
{
    // The look-ups test only the first date of the pair, since without a company both are invalid
    // together.
    const clsCompany* company = OpenCompany();
    return company ? std::pair{company->FinYearFrom(), company->FinYearTo()} : std::pair{QDate(), QDate()};
}

} // namespace

QString clsTransVoucherMaster::ObjectName() const
{
    return kObject;
}

// Clears what Load1 reads from the row. m_code, m_vchType and m_voucherAmount stay as they are:
// the code is the key of the query, and the amount is not among the columns read.
void clsTransVoucherMaster::ResetLoaded()
{
    m_seriesCode = 0;
    m_seriesName.clear();
    m_vchDate = QDate();
    m_vchNumber.clear();
    m_refDate.clear();
    m_refNumber.clear();
    m_narration1.clear();
    m_narration2.clear();
}

bool clsTransVoucherMaster::Load1()
{
    return LoadWith(m_events, kObject, [this](dbConnection& db) {
        // A voucher without a series (or whose series is gone) loads all the same.
        const auto rs = db.query(QStringLiteral("SELECT Trans1.VchCode, Trans1.VchSeriesCode, Master.Name, "
                                                "Trans1.VchDate, Trans1.VchNo, Trans1.RefDate, Trans1.RefNo, "
                                                "Trans1.Narration1, Trans1.Narration2, Trans1.Stamp FROM Trans1 LEFT JOIN Master "
                                                "ON Trans1.VchSeriesCode = Master.Code WHERE Trans1.VchCode = ?"),
                                 {qint64(m_code)});
        // Cleared only after the query has run, so a query that throws leaves the earlier values
        // standing, while a voucher that is gone leaves defaults.
        ResetLoaded();
        if (rs->isEOF())
            return false;
        m_code = long(rs->Value(0).toLongLong());
        // A NULL series code converts to 0, and the LEFT JOIN then gives a NULL name, which
        // becomes "".
        m_seriesCode = long(rs->Value(1).toLongLong());
        m_seriesName = rs->Value(2).toString();
        m_vchDate = clsRecordColumn::StoredDate(rs->Value(3));
        m_vchNumber = rs->Value(4).toString();
        const QDate refDate = clsRecordColumn::StoredDate(rs->Value(5));
        // Kept as day-first text because the property holds what the user types; SaveData parses
        // it back to a date. A NULL date becomes "", which SaveData stores as NULL again.
        m_refDate = refDate.isValid() ? refDate.toString(kDateText) : QString();
        m_refNumber = rs->Value(6).toString();
        m_narration1 = rs->Value(7).toString().trimmed();
        m_narration2 = rs->Value(8).toString().trimmed();
        // The stamp comes from the same SELECT as the values, so it belongs to exactly the row the
        // window is about to show.
        RememberStamp(rs->Value(9));
        m_events.raiseClassToControl();
        return true;
    });
}

bool clsTransVoucherMaster::Save()
{
    // The first and third functions give the window its say: each starts with Cancel false and
    // returns true when a handler refused. The last two write the row and raise Saved; SaveData
    // reports trouble by throwing, not by a result.
    return SaveInChain({[this] {
                            bool Cancel = false;
                            m_events.raiseValidateControl(Cancel);
                            return Cancel;
                        },
        {},
                        [this] {
                            bool Cancel = false;
                            m_events.raiseControlToClass(Cancel);
                            return Cancel;
                        },
                        [this](dbConnection& db) { SaveData(db); }, [this] { m_events.raiseSaved(); }});
}

void clsTransVoucherMaster::SaveData(dbConnection& db)
{
    // Both date checks stand before AllocateCode and the first write, so a refused date takes no
    // code and touches no row.
    if (!m_vchDate.isValid())
        throw dvError(dvErr::InvalidProcedureCall, QStringLiteral("The voucher needs its date"), kObject);
    // Stays a null QVariant when the text is empty or only spaces, so that RefDate is stored as
    // NULL.
    QVariant refDate;
    if (!m_refDate.trimmed().isEmpty()) {
        const QDate date = clsRecordColumn::DayFirstDate(m_refDate.trimmed());
        // A reference date that does not exist is refused, never stored as something else.
        if (!date.isValid())
            throw dvError(dvErr::InvalidProcedureCall,
                          QStringLiteral("Cheque/ DD/ Doc Ref. Date \"%1\" is not a date").arg(m_refDate), kObject);
        refDate = date;
    }
    // Must come before WriteHeaderRow, because a new voucher has no code for its row until then.
    AllocateCode(db);
    // The voucher date fills both VchDate and StockUpdationDate, so the two move together on every
    // save. AutoVchNo is worked out from m_vchNumber here and not kept in a member, so it follows
    // the number when that is edited.
    const ColumnValues columns{{"VchType", qint64(m_vchType)},
                               {"VchSeriesCode", qint64(m_seriesCode)},
                               {"VchDate", m_vchDate},
                               {"StockUpdationDate", m_vchDate},
                               {"VchNo", m_vchNumber},
                               {"RefDate", refDate},
                               {"RefNo", m_refNumber},
                               {"Narration1", m_narration1},
                               {"Narration2", m_narration2},
                               {"D102", m_voucherAmount},
                               {"AutoVchNo", AutoVchNo(m_vchNumber)}};
    WriteHeaderRow(db, columns);

    // The remembered entries of the voucher type, in one statement inside the save.
    const QString typeCode = modGloble::VoucherTypeCode(int(m_vchType));
    clsDataManager& hub = DataManager();
    // SaveEntryConfigs tells of failure by its result, so it is turned into an exception here;
    // otherwise the save would go on with the header written and the entries missing.
    if (!hub.SaveEntryConfigs({{QStringLiteral("LastEntry"), typeCode, m_vchDate.toString(kDateText)},
                               {QStringLiteral("LastNarration1"), typeCode, m_narration1},
                               {QStringLiteral("LastNarration2"), typeCode, m_narration2},
                               clsCompany::RememberTypeSaved(QStringLiteral("LastVoucher"), int(m_vchType))}))
        throw dvError(dvErr::InvalidProcedureCall, QStringLiteral("The last entries could not be remembered"), kObject);
}

bool clsTransVoucherMaster::Delete()
{
    return DeleteInTurns([this](bool& locked) { return DeleteOnce(locked); });
}

// Gives true only after the commit. False with `locked` set means a lock conflict, on which
// another try makes sense; false without it means the delete was refused or failed, and repeating
// it is not called for.
bool clsTransVoucherMaster::DeleteOnce(bool& locked)
{
    try {
        dbConnection* db = Connection();
        if (!db)
            return false;
        dbGroupTransaction group(*db);
        // Both are read inside the group transaction that also does the deleting, so checks and
        // deletions belong to one unit.
        const QDate stored = StoredVoucherDate(*db, m_code);
        const QString changed = ChangedSinceLoaded(*db);
        if (!stored.isValid() || !changed.isEmpty()) {
            // Rolled back before the message appears, so the transaction is not held open while
            // the user reads it. A voucher without a stored date and without a change text ends in
            // false with no message.
            group.rollback();
            if (!changed.isEmpty())
                DataManager().Information().Message(changed, clsInformation::IconStop, clsInformation::StyleOk);
            return false;
        }
        // Tested on the stored date and not on m_vchDate, which the window may have set to another
        // day since loading.
        if (Frozen(stored)) {
            group.rollback();
            RefuseFrozen(stored);
            return false;
        }
        // The header row goes last, after the rows that hang on its code. All deletions share the
        // transaction, so the voucher goes whole or stays whole.
        RemoveVoucherRows(*db, m_code);
        db->execute(QStringLiteral("DELETE FROM Trans3 WHERE VchCode = ? AND RecType = ?"), {qint64(m_code), 1});
        db->execute(QStringLiteral("DELETE FROM Trans1 WHERE VchCode = ?"), {qint64(m_code)});
        group.commit();
        m_events.raiseDeleted();
        return true;
    } catch (...) {
        // A lock conflict is handed back without a message from here; other errors go to the error
        // handler.
        if (clsError::LockConflictPending()) {
            locked = true;
            return false;
        }
        DataManager().Error().ErrorHandler(kObject, QStringLiteral("impTransaction_Delete"));
    }
    return false;
}

// ---- numbering and entry look-ups ---------------------------------------------------------

QString clsTransVoucherMaster::LastCreateVoucherNumber(long VchType, long SeriesCode) const
{
    try {
        dbConnection* db = Connection();
        const auto [from, to] = Year();
        if (!db || !from.isValid())
            return {};
        // The values must follow the order of the question marks; the series condition comes after
        // the dates in the SQL, so its value is added last. Series 0 means vouchers of every
        // series.
        QVariantList params{qint64(VchType), from, to};
        QString series;
        if (SeriesCode != 0) {
            series = QStringLiteral(" AND VchSeriesCode = ?");
            params << qint64(SeriesCode);
        }
        return db->scalar(QStringLiteral("SELECT VchNo FROM Trans1 WHERE VchType = ? AND VchDate >= ? AND VchDate <= ?"
                                         "%1 ORDER BY VchCode DESC LIMIT 1")
                              .arg(series),
                          params)
            .toString();
    } catch (...) {
        DataManager().Error().ErrorHandler(kObject, QStringLiteral("LastCreateVoucherNumber"));
    }
    return {};
}

// Adds this class's texts to those of the base, each under its column name. The pointers lead to
// the members themselves, so a caller can change them in place, and they are good only while this
// object lives.
std::vector<std::pair<const char*, QString*>> clsTransVoucherMaster::OneLineTexts()
{
    std::vector<std::pair<const char*, QString*>> texts = clsVoucherHeader::OneLineTexts();
    texts.insert(texts.end(), {{"RefNo", &m_refNumber}, {"Narration1", &m_narration1}, {"Narration2", &m_narration2}});
    return texts;
}

QString clsTransVoucherMaster::NumberNoun() const
{
    return QStringLiteral("Voucher");
}

QString clsTransVoucherMaster::DuplicateVoucherNumber(long eVchType) const
{
    return DuplicatePolicy(eVchType, 1);
}

QString clsTransVoucherMaster::AccountDefaultName(long lngMasterCode, long VchType, const QString& sType)
{
    try {
        dbConnection* db = Connection();
        const auto [from, to] = Year();
        if (!db || !from.isValid())
            return {};
        // First finds the earliest voucher holding the account, then looks for the other side in
        // that voucher alone. If it has no fitting line, later vouchers are not tried.
        const QVariant first = db->scalar(QStringLiteral("SELECT VchCode FROM Trans2 WHERE VchType = ? AND "
                                                         "MasterCode1 = ? AND VchDate >= ? AND VchDate <= ? ORDER BY "
                                                         "VchDate, VchCode LIMIT 1"),
                                          {qint64(VchType), qint64(lngMasterCode), from, to});
        if (!first.isValid() || first.isNull())
            return {};
        // A line stored without an amount posts nothing and keeps no side: it is proposed on neither.
        const QString side = sType == QLatin1String("C") ? QStringLiteral("Value1 > 0") : QStringLiteral("Value1 < 0");
        const auto rs = db->query(QStringLiteral("SELECT Master.Code, Master.Name, Master.CodeString FROM Trans2, Master "
                                                 "WHERE Trans2.VchCode = ? AND Trans2.MasterCode1 <> ? AND Trans2.%1 AND "
                                                 "Master.Code = Trans2.MasterCode1 ORDER BY Trans2.SrNumber LIMIT 1")
                                      .arg(side),
                                  {first.toLongLong(), qint64(lngMasterCode)});
        if (rs->isEOF())
            return {};
        long code = long(rs->Value(0).toLongLong());
        QString name = rs->Value(1).toString();
        QString codeString = rs->Value(2).toString();
        // Copied before the event because the handler gets `name` by reference; whatever it writes
        // there does not change the returned name.
        const QString result = name;
        if (m_events.AccountDefaultName)
            m_events.AccountDefaultName(code, name, codeString);
        return result;
    } catch (...) {
        DataManager().Error().ErrorHandler(kObject, QStringLiteral("AccountDefaultName"));
    }
    return {};
}

QString clsTransVoucherMaster::GetLastNarrationAcc(long lngAccountCode, long eVchType, int LineNo) const
{
    dbConnection* db = Connection();
    if (!db)
        return {};
    // A column name cannot be a bound parameter, so it is put into the text, always one of two
    // fixed names. Any LineNo other than 1 reads Narration2.
    return db
        ->scalar(QStringLiteral("SELECT %1 FROM Trans1 WHERE VchCode = (SELECT MAX(VchCode) FROM Trans2 WHERE "
                                "RecType = ? AND VchType = ? AND MasterCode1 = ?)")
                     .arg(LineNo == 1 ? QStringLiteral("Narration1") : QStringLiteral("Narration2")),
                 {RecLedger, qint64(eVchType), qint64(lngAccountCode)})
        .toString();
}

QString clsTransVoucherMaster::GetLastEntryDate(long eVchType) const
{
    dbConnection* db = Connection();
    const auto [from, to] = Year();
    if (!db || !from.isValid())
        return {};
    // MAX over no vouchers gives NULL, which becomes an invalid date and so "".
    const QDate last = clsRecordColumn::StoredDate(
        db->scalar(QStringLiteral("SELECT MAX(VchDate) FROM Trans1 WHERE VchType = ? AND VchDate >= ? AND VchDate <= ?"),
                   {qint64(eVchType), from, to}));
    return last.isValid() ? last.toString(kDateText) : QString();
}

void clsTransVoucherMaster::LoadLastVouhcerDetail(long VchType, long SeriesCode, long lngNoOfDetails)
{
    try {
        dbConnection* db = Connection();
        const auto [from, to] = Year();
        if (!db || !from.isValid())
            return;
        // Zero or a negative count becomes 5; a LIMIT of 0 would return no vouchers.
        if (lngNoOfDetails <= 0)
            lngNoOfDetails = 5;
        QVariantList params{qint64(VchType), from, to};
        QString series;
        if (SeriesCode != 0) {
            series = QStringLiteral(" AND Trans2.VchSeriesCode = ?");
            params << qint64(SeriesCode);
        }
        // Added last because LIMIT holds the final question mark, after the optional series.
        params << qint64(lngNoOfDetails);
        // The vouchers are walked from the newest code down until enough are found (the type and
        // the dates are kept off the indexes, which would gather every voucher of the type first);
        // a code names one voucher, so the code alone orders them.
        const auto rs = db->query(
            QStringLiteral("SELECT Trans2.VchCode, Trans2.VchDate, Trans2.VchNo, Master.Name, Trans2.Value1 FROM Trans1 "
                           "CROSS JOIN Trans2 CROSS JOIN Master WHERE +Trans2.VchType = ? AND +Trans1.VchDate >= ? AND +Trans1.VchDate <= ?%1 "
                           "AND Trans2.SrNumber = 1 AND Trans2.MasterCode1 = Master.Code AND Trans2.VchCode = "
                           "Trans1.VchCode ORDER BY Trans1.VchCode DESC LIMIT ?")
                .arg(series),
            params);
        // SrNumber = 1 gives one row per voucher. The variables are new on each turn, so changes a
        // handler makes through its references do not reach the next voucher.
        for (; !rs->isEOF(); rs->MoveNext()) {
            long code = long(rs->Value(0).toLongLong());
            QString date = clsRecordColumn::StoredDate(rs->Value(1)).toString(kDateText);
            QString number = rs->Value(2).toString();
            QString name = rs->Value(3).toString();
            // Value1 is negative for a debit line, so -1500 is handed over as 1500.
            double amount = std::fabs(rs->Value(4).toDouble());
            if (m_events.LoadLastVouhcerDetail)
                m_events.LoadLastVouhcerDetail(date, number, name, amount, code);
        }
    } catch (...) {
        DataManager().Error().ErrorHandler(kObject, QStringLiteral("LoadLastVouhcerDetail"));
    }
}
