/*
 * Stores tax-form vouchers as one Trans8 header with Trans9 lines, and marks each covered bill in
 * Trans1 with the voucher's code. Data moves between window and record through the event handlers:
 * a load pushes the header and then each line out, while a save pulls the header once and the
 * lines one by one through a single set of line fields. Save and Delete wrap SaveOnce and
 * DeleteOnce, which may run several times when the database is locked. The stamp remembered at
 * load or after a save is compared again inside the next writing transaction. Bill columns depend
 * on the voucher type, so StatusColumn and its two companions must agree with each other.
 */
#include "clsTransFormData.h"

#include "clsCompany.h"
#include "clsDataManager.h"
#include "clsError.h"
#include "clsInformation.h"
#include "clsRecordColumn.h"
#include "db/dbConnection.h"
#include "db/dbGroupTransaction.h"
#include "db/dbRecordset.h"
#include "db/dvError.h"
#include "modVoucherPosting.h"

#include <QDateTime>
#include <cmath>
#include <limits>

namespace {

const QString kObject = QStringLiteral("clsTransFormData");

// A refusal met inside the save: the transaction is rolled back before it is shown.
struct FormRefusal
{
    QString message;
};

// Amounts are compared as whole hundredths, because doubles that print alike can differ in their
// last bits: 0.1 + 0.2 and 0.3 are unequal as doubles, yet both give 30 here. Halves round away
// from zero.
qint64 Paise(double amount)
{
    return qint64(std::llround(amount * 100));
}

} // namespace

// Type 21 has its own column and every other value falls to CM2, so a wrong type is not reported
// here. The name is put into SQL text with arg(), since a column name cannot be a bound parameter;
// it comes from fixed literals, not from input.
QString clsTransFormData::FormCodeColumn(int vchType)
{
    return vchType == 21 ? QStringLiteral("CM3") : QStringLiteral("CM2");
}

QString clsTransFormData::AmountColumn(int vchType)
{
    return vchType == 21 ? QStringLiteral("FormRecAmt") : QStringLiteral("FormIssAmt");
}

QString clsTransFormData::StatusColumn(int vchType)
{
    return vchType == 21 ? QStringLiteral("FormRecStatus") : QStringLiteral("FormIssStatus");
}

// Returns whether the header row exists, and false after an error. The type is not read from the
// row, so m_vchType keeps what the caller set. After the loop the line fields hold the last line,
// not the first.
bool clsTransFormData::Load1()
{
    try {
        dbConnection* db = modVoucherPosting::Connection();
        if (!db)
            return false;
        // A voucher that is not stored shows nothing of the one loaded before.
        m_vchDate = QDate();
        m_formCode = 0;
        m_formName.clear();
        m_formNumber.clear();
        m_accountCode = 0;
        m_accountName.clear();
        m_narration.clear();
        // Both master tables are joined with LEFT JOIN, so a voucher whose form or party master
        // was deleted is still found, with its codes intact and only the name missing.
        const auto header = db->query(
            QStringLiteral("SELECT Trans8.VchDate, FormMaster.Name, Trans8.FormNo, Trans8.PartyCode, Party.Name, "
                           "Trans8.Nar1, Trans8.FormCode, Trans8.Stamp FROM (Trans8 LEFT JOIN Master AS FormMaster ON "
                           "Trans8.FormCode = FormMaster.Code) LEFT JOIN Master AS Party ON Trans8.PartyCode = "
                           "Party.Code WHERE Trans8.VchCode = ?"),
            {qint64(m_code)});
        const bool found = !header->isEOF();
        if (found) {
            m_vchDate = header->dateValue(0);
            m_formName = header->textValue(1);
            m_formNumber = header->textValue(2);
            m_accountCode = qint32(header->intValue(3));
            m_accountName = header->textValue(4);
            m_narration = header->textValue(5);
            m_formCode = qint32(header->intValue(6));
            // Kept together with the code, so that SaveOnce and DeleteOnce can tell whether the
            // row was changed after this moment.
            m_loadedStamp.Remember(m_code, header->Value(7));
            m_events.raiseClassToControl();
        }
        // This is an inner join: a line is returned only while its bill still has a Trans1 row,
        // because number and date are read from there.
        const auto lines = db->query(
            QStringLiteral("SELECT Trans9.SrNo, Trans1.VchNo, Trans1.VchDate, Trans9.Amount, Trans9.BillCode FROM "
                           "Trans9, Trans1 WHERE Trans9.BillCode = Trans1.VchCode AND Trans9.VchCode = ? ORDER BY "
                           "Trans9.SrNo"),
            {qint64(m_code)});
        // Each pass overwrites the same five fields, so the handler must copy what it needs before
        // it returns.
        for (; !lines->isEOF(); lines->MoveNext()) {
            m_srNumber = int(lines->intValue(0));
            m_billNumber = lines->textValue(1);
            m_billDate = lines->dateValue(2);
            m_billAmount = lines->Value(3).toDouble();
            m_billCode = qint32(lines->intValue(4));
            if (m_events.ClassToControl2)
                m_events.ClassToControl2();
        }
        return found;
    } catch (...) {
        DataManager().Error().ErrorHandler(kObject, QStringLiteral("impTransaction_Load1"));
    }
    return false;
}

// The header handlers run once, before the first try. The line handlers run inside SaveOnce, so
// they start again from the first line on every retry and must not depend on having been called
// only once.
bool clsTransFormData::Save()
{
    try {
        bool cancel = false;
        m_events.raiseValidateControl(cancel);
        if (cancel)
            return false;
        m_events.raiseControlToClass(cancel);
        if (cancel)
            return false;
    } catch (...) {
        DataManager().Error().ErrorHandler(kObject, QStringLiteral("impTransaction_Save"));
        return false;
    }
    // The window still holds everything the user typed: another try writes it all again.
    return clsError::RetryWhileLocked([this](bool& locked) { return SaveOnce(locked); });
}

// One complete try, with its own transaction. True means committed; false with locked set asks the
// caller to offer another try; false without it means the save is over and the user has been told
// where there was something to tell.
bool clsTransFormData::SaveOnce(bool& locked)
{
    // The insert below assigns m_code before the commit. The outer catch puts this value back, so
    // a retry or a later call does not work with the code of a voucher that was rolled back.
    const qint32 code = m_code;
    try {
        QString refusal;
        dbConnection* db = modVoucherPosting::Connection();
        if (!db)
            return false;
        const bool inserting = m_operationMode == 1;
        // Neither a date of the frozen period nor a stored voucher of one may be written.
        const QDate stored = inserting ? QDate()
                                       : clsRecordColumn::StoredDate(db->scalar(
                                             QStringLiteral("SELECT VchDate FROM Trans8 WHERE VchCode = ?"),
                                             {qint64(m_code)}));
        // Both dates count: moving a stored voucher from a frozen date to an open one is refused
        // just as the opposite move is. When inserting, the stored date is a null QDate, which
        // isValid() passes over.
        for (const QDate& date : {m_vchDate, stored})
            if (date.isValid() && modVoucherPosting::Frozen(date)) {
                modVoucherPosting::RefuseFrozen(date);
                return false;
            }
        QVariant written;
        try {
            dbGroupTransaction group(*db);
            if (!inserting) {
                // Compared inside the transaction that does the writing, and before the first
                // write. A text means the voucher changed or went away, and it becomes the message
                // shown to the user.
                const QString changed = m_loadedStamp.ChangedSinceLoaded(*db, m_code, m_formNumber);
                if (!changed.isEmpty())
                    throw FormRefusal{changed};
            }
            const clsCompany* company = OpenCompany();
            // Without an open company the user name is stored empty instead of stopping the save.
            const QString user = company ? company->UserMaster().Name1() : QString();
            const QDateTime now = QDateTime::currentDateTime();
            const qint32 autoNumber = modVoucherPosting::AutoVchNo(m_formNumber);
            if (inserting) {
                // MAX over an empty table is NULL, which toLongLong() turns into 0, so the first
                // voucher gets code 1; with 41 as the largest, the next is 42.
                const qint64 largest = db->scalar(QStringLiteral("SELECT MAX(VchCode) FROM Trans8")).toLongLong();
                // The sum is formed in 64 bits and then narrowed to 32. At 2147483647 one more
                // would no longer fit, so the save stops with an overflow error.
                if (largest >= std::numeric_limits<qint32>::max())
                    throw dvError(6, QStringLiteral("Overflow"), kObject);
                const qint32 code = qint32(largest + 1);
                db->execute(QStringLiteral("INSERT INTO Trans8 (VchCode, VchType, VchDate, FormRecDate, FormNo, "
                                           "PartyCode, FormCode, Nar1, AutoVchNo, Stamp, CreatedBy, CreationTime) "
                                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 1, ?, ?)"),
                            {qint64(code), m_vchType, m_vchDate, QDate(1899, 12, 30), m_formNumber,
                             qint64(m_accountCode), qint64(m_formCode), m_narration, autoNumber, user, now});
                // Must be set before SaveLines, which writes m_code into each Trans9 row and into
                // the status of each bill.
                m_code = code;
            } else {
                const qint64 changed = db->execute(
                    QStringLiteral("UPDATE Trans8 SET VchType = ?, VchDate = ?, FormNo = ?, PartyCode = ?, FormCode = "
                                   "?, Nar1 = ?, AutoVchNo = ?, Stamp = Stamp + 1, ModifiedBy = ?, ModificationTime = "
                                   "? WHERE VchCode = ?"),
                    {m_vchType, m_vchDate, m_formNumber, qint64(m_accountCode), qint64(m_formCode), m_narration,
                     autoNumber, user, now, qint64(m_code)});
                // No row matched the code, so there is no header to attach lines to. The throw
                // leaves before any line or bill is touched.
                if (changed == 0)
                    throw dvError(dvErr::InvalidProcedureCall, QStringLiteral("The voucher is no longer stored"),
                                  kObject);
                // The stored voucher's bills wait again until its lines cover them anew.
                db->execute(QStringLiteral("UPDATE Trans1 SET %1 = 0 WHERE %1 = ?").arg(StatusColumn(m_vchType)),
                            {qint64(m_code)});
            }
            // Runs for a new voucher too: its code is derived from Trans8 alone, so this also
            // clears any Trans9 rows left under that number.
            db->execute(QStringLiteral("DELETE FROM Trans9 WHERE VchCode = ?"), {qint64(m_code)});
            SaveLines();
            // Read before the commit, so it is the stamp of this write and not of a later one by
            // another copy. It is remembered only after the commit, because a rollback would make
            // it wrong.
            written = m_loadedStamp.Stored(*db, m_code);
            group.commit();
        } catch (const FormRefusal& refused) {
            refusal = refused.message;
        }
        if (!refusal.isEmpty()) {
            // Shown once the transaction is gone.
            DataManager().Information().Message(refusal, clsInformation::IconStop, clsInformation::StyleOk);
            return false;
        }
        // A second save of this voucher is compared with what this one wrote.
        m_loadedStamp.Remember(m_code, written);
        // Raised after the commit and the new stamp, so a handler that reads the voucher or saves
        // it again finds both in place.
        m_events.raiseSaved();
        return true;
    } catch (...) {
        m_code = code;
        // A lock conflict is handed back without a message, since RetryWhileLocked deals with it;
        // reporting it here as well would show an error for a save that may still succeed.
        if (clsError::LockConflictPending()) {
            locked = true;
            return false;
        }
        DataManager().Error().ErrorHandler(kObject, QStringLiteral("impTransaction_Save"));
    }
    return false;
}

// Works only inside the transaction of SaveOnce, which has already checked the connection and set
// m_code. It reports trouble by throwing, never by returning false, so that the header and the
// earlier lines are given up with the failed one.
bool clsTransFormData::SaveLines()
{
    dbConnection& db = *modVoucherPosting::Connection();
    const QString status = StatusColumn(m_vchType);
    const QString amount = AmountColumn(m_vchType);
    // Starts the numbering again on each try. Without the reset a retry would continue from the
    // last line of the failed try.
    m_srNumber = 0;
    bool cancel = false;
    int lines = 0;
    // The two handlers cancel with different meaning. A cancel from ValidateControl2 ends the loop
    // with nothing more to write; a cancel from ControlToClass2 marks the current line as the
    // last, and that line is still checked and written before the loop ends.
    while (!cancel) {
        if (m_events.ValidateControl2)
            m_events.ValidateControl2(cancel);
        if (cancel)
            break;
        const int before = m_srNumber;
        if (m_events.ControlToClass2)
            m_events.ControlToClass2(cancel);
        // A window that never moves to a further line would repeat the line before it.
        if (m_srNumber <= before || ++lines > 1000)
            throw dvError(dvErr::InvalidProcedureCall, QStringLiteral("The bill lines did not advance"), kObject);
        const auto bill = db.query(QStringLiteral("SELECT VchNo, %1, %2 FROM Trans1 WHERE VchCode = ?")
                                       .arg(status, amount),
                                   {qint64(m_billCode)});
        if (bill->isEOF())
            throw FormRefusal{QStringLiteral("Bill of line %1 is no longer stored").arg(m_srNumber)};
        // Taken from the stored row and not from the window, so the refusals name the bill as it
        // is in the database.
        const QString number = bill->textValue(0);
        const qint64 holder = bill->intValue(1);
        // A bill is covered by one voucher of each kind, for at most the amount it waits for.
        if (holder != 0 && holder != m_code)
            throw FormRefusal{QStringLiteral("Bill %1 is already covered by another form").arg(number)};
        // With 1000.00 waiting, 1000.004 is accepted, as both give 100000, while 1000.01 gives
        // 100001 and is refused. A smaller amount passes, and the bill then counts as covered in
        // full, because only the status decides whether it is still pending.
        if (Paise(m_billAmount) > Paise(bill->Value(2).toDouble()))
            throw FormRefusal{QStringLiteral("Amount of bill %1 is more than the amount waiting for the form").arg(number)};
        // Party, form, type, date and form number are copied from the header into every line. That
        // is why a save rewrites all lines, even when only the header changed.
        db.execute(QStringLiteral("INSERT INTO Trans9 (VchCode, PartyCode, FormCode, SrNo, VchType, VchDate, FormNo, "
                                  "BillCode, Amount) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   {qint64(m_code), qint64(m_accountCode), qint64(m_formCode), m_srNumber, m_vchType, m_vchDate,
                    m_formNumber, qint64(m_billCode), m_billAmount});
        db.execute(QStringLiteral("UPDATE Trans1 SET %1 = ? WHERE VchCode = ?").arg(status),
                   {qint64(m_code), qint64(m_billCode)});
    }
    return true;
}

bool clsTransFormData::Delete()
{
    return clsError::RetryWhileLocked([this](bool& locked) { return DeleteOnce(locked); });
}

// One try: it checks the stored row, then removes lines, bill marks and header in one transaction.
// The fields of this record are left as they were, and false without locked means nothing was
// deleted.
bool clsTransFormData::DeleteOnce(bool& locked)
{
    try {
        dbConnection* db = modVoucherPosting::Connection();
        if (!db)
            return false;
        // An invalid date serves as the sign that no row exists, so one query answers both whether
        // the voucher is stored and whether its date is frozen.
        const QDate stored = clsRecordColumn::StoredDate(
            db->scalar(QStringLiteral("SELECT VchDate FROM Trans8 WHERE VchCode = ?"), {qint64(m_code)}));
        if (!stored.isValid()) {
            // Gone already: the user is told when another copy deleted the voucher this one showed.
            const QString gone = m_loadedStamp.ChangedSinceLoaded(*db, m_code, m_formNumber);
            if (!gone.isEmpty())
                DataManager().Information().Message(gone, clsInformation::IconStop, clsInformation::StyleOk);
            return false;
        }
        if (modVoucherPosting::Frozen(stored)) {
            modVoucherPosting::RefuseFrozen(stored);
            return false;
        }
        // The type is read from the row: the caller's may be another.
        const int type = int(db->scalar(QStringLiteral("SELECT VchType FROM Trans8 WHERE VchCode = ?"),
                                        {qint64(m_code)})
                                 .toLongLong());
        QString changed;
        {
            dbGroupTransaction group(*db);
            changed = m_loadedStamp.ChangedSinceLoaded(*db, m_code, m_formNumber);
            if (changed.isEmpty()) {
                db->execute(QStringLiteral("DELETE FROM Trans9 WHERE VchCode = ?"), {qint64(m_code)});
                db->execute(QStringLiteral("UPDATE Trans1 SET %1 = 0 WHERE %1 = ?").arg(StatusColumn(type)),
                            {qint64(m_code)});
                // The header was gone after all, so the function leaves without a commit and
                // without raising Deleted.
                if (db->execute(QStringLiteral("DELETE FROM Trans8 WHERE VchCode = ?"), {qint64(m_code)}) == 0)
                    return false;
                group.commit();
            }
        }
        if (!changed.isEmpty()) {
            // Shown once the transaction is gone.
            DataManager().Information().Message(changed, clsInformation::IconStop, clsInformation::StyleOk);
            return false;
        }
        m_events.raiseDeleted();
        return true;
    } catch (...) {
        if (clsError::LockConflictPending()) {
            locked = true;
            return false;
        }
        DataManager().Error().ErrorHandler(kObject, QStringLiteral("impTransaction_Delete"));
    }
    return false;
}

// Fills only the bill fields of each row; the voucher fields keep their defaults. An error returns
// an empty list instead of a partial one, so the caller cannot tell it from a party with no
// pending bills.
std::vector<clsTransFormData::Row> clsTransFormData::LoadPandingFormList(int VchType, qint32 lngFormCode,
                                                                         qint32 lngAccountCode)
{
    std::vector<Row> rows;
    try {
        dbConnection* db = modVoucherPosting::Connection();
        if (!db)
            return rows;
        // Only column names go in through arg(); form and account are bound. A status that is NULL
        // does not equal 0, so such a bill is not listed.
        const auto rs = db->query(QStringLiteral("SELECT VchCode, VchNo, VchDate, %1 FROM Trans1 WHERE %2 = ? AND %3 = "
                                                 "0 AND MasterCode1 = ? ORDER BY VchDate, VchCode")
                                      .arg(AmountColumn(VchType), FormCodeColumn(VchType), StatusColumn(VchType)),
                                  {qint64(lngFormCode), qint64(lngAccountCode)});
        rows.reserve(size_t(rs->RecordCount()));
        for (; !rs->isEOF(); rs->MoveNext()) {
            Row row;
            row.BillCode = qint32(rs->intValue(0));
            row.BillNumber = rs->textValue(1);
            row.BillDate = rs->dateValue(2);
            row.BillAmount = rs->Value(3).toDouble();
            rows.push_back(std::move(row));
        }
    } catch (...) {
        DataManager().Error().ErrorHandler(kObject, QStringLiteral("LoadPandingFormList"));
        rows.clear();
    }
    return rows;
}

std::vector<clsTransFormData::Row> clsTransFormData::GetState(int VchType, qint32 FormCode,
                                                              const QDate& StartingDate, const QDate& EndingDate)
{
    std::vector<Row> rows;
    try {
        dbConnection* db = modVoucherPosting::Connection();
        if (!db)
            return rows;
        // The values stand in the order of the question marks. The optional form condition comes
        // last in the WHERE clause, so its value can simply be appended.
        QVariantList params{VchType, StartingDate, EndingDate};
        QString condition;
        if (FormCode != 0) {
            condition = QStringLiteral(" AND Trans8.FormCode = ?");
            params << qint64(FormCode);
        }
        // The lines' totals in one pass instead of a query per voucher.
        const auto rs = db->query(
            QStringLiteral("SELECT Trans8.VchCode, Trans8.VchDate, Trans8.FormNo, FormMaster.Name, Party.Name, "
                           "Trans8.Nar1, (SELECT Sum(Amount) FROM Trans9 WHERE Trans9.VchCode = Trans8.VchCode) FROM "
                           "(Trans8 LEFT JOIN Master AS Party ON Trans8.PartyCode = Party.Code) LEFT JOIN Master AS "
                           "FormMaster ON Trans8.FormCode = FormMaster.Code WHERE Trans8.VchType = ? AND "
                           "Trans8.VchDate >= ? AND Trans8.VchDate <= ?%1 ORDER BY Trans8.VchDate, Trans8.VchCode")
                .arg(condition),
            params);
        rows.reserve(size_t(rs->RecordCount()));
        for (; !rs->isEOF(); rs->MoveNext()) {
            Row row;
            row.Code = qint32(rs->intValue(0));
            row.VchDate = rs->dateValue(1);
            row.FormNumber = rs->textValue(2);
            row.FormName = rs->textValue(3);
            row.AccountName = rs->textValue(4);
            row.Narration = rs->textValue(5);
            row.BillAmount = rs->Value(6).toDouble();
            rows.push_back(std::move(row));
        }
    } catch (...) {
        DataManager().Error().ErrorHandler(kObject, QStringLiteral("GetState"));
        rows.clear();
    }
    return rows;
}

// Points this record at the given voucher and leaves it so, whatever the result. The type given
// here does not decide which bills are freed, as DeleteOnce reads it from the stored row.
bool clsTransFormData::DeleteVoucher(qint32 lngVchCode, int FormType)
{
    m_code = lngVchCode;
    m_vchType = FormType;
    return Delete();
}

QString clsTransFormData::LastVoucherEntryDate(int eVchType)
{
    try {
        dbConnection* db = modVoucherPosting::Connection();
        const clsCompany* company = OpenCompany();
        if (!db || !company)
            return QString();
        // MAX gives one row even when no voucher matches; its NULL becomes an invalid date and
        // then the empty text. The text is also empty when no company is open or the query fails.
        const QDate last = clsRecordColumn::StoredDate(
            db->scalar(QStringLiteral("SELECT MAX(VchDate) FROM Trans8 WHERE VchType = ? AND VchDate >= ? AND VchDate "
                                      "<= ?"),
                       {eVchType, company->FinYearFrom(), company->FinYearTo()}));
        return last.isValid() ? last.toString(QStringLiteral("dd/MM/yyyy")) : QString();
    } catch (...) {
        DataManager().Error().ErrorHandler(kObject, QStringLiteral("LastVoucherEntryDate"));
    }
    return QString();
}
