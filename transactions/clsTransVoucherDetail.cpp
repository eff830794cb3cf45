/*
 * Loads, saves, lists and deletes the ledger lines of accounting vouchers. One object stands for
 * one line at a time: Load1 fills the fields and raises an event line by line, while Save hands
 * callbacks over these same fields to SaveVoucherRows, which ends in SaveData for a row. Since a
 * line without an amount has lost its sign, Load1 reads the voucher whole and lets CreditSides
 * work out the sides before the first event. The deletions look at the frozen period first and
 * work in a group transaction, so that lines, balances and header change together.
 */
#include "clsTransVoucherDetail.h"

#include "clsDataManager.h"
#include "clsError.h"
#include "clsInformation.h"
#include "clsRecordColumn.h"
#include "db/dbConnection.h"
#include "db/dbGroupTransaction.h"
#include "db/dbRecordset.h"
#include "db/dvError.h"
#include "modBusy.h"
#include "clsCompany.h"

#include <QStringList>
#include <cmath>

using namespace modVoucherPosting;

namespace {

const QString kObject = QStringLiteral("clsTransVoucherDetail");
// Load1 writes ClearingDate in this form and SaveData reads it back day first; the two have to
// agree, or day and month would change places on the next save.
const QString kDateText = QStringLiteral("dd/MM/yyyy");

// Everything of one voucher: its ledger rows out of the balances, its rows, its header and
// its bill-by-bill references.
void RemoveVoucher(dbConnection& db, long code)
{
    RemoveVoucherRows(db, code);
    db.execute(QStringLiteral("DELETE FROM Trans1 WHERE VchCode = ?"), {qint64(code)});
    // Rows of another RecType under the same voucher code stay in Trans3.
    db.execute(QStringLiteral("DELETE FROM Trans3 WHERE VchCode = ? AND RecType = ?"), {qint64(code), 1});
}

} // namespace

void clsTransVoucherDetail::setSerialNumber(long value)
{
    // Checked while still a long, because the cast would accept numbers the 16-bit column cannot
    // hold. 32767 passes; 32768 throws and leaves the old number in place.
    if (value > MaxSerialNumber || value < -MaxSerialNumber - 1)
        throw dvError(6, QStringLiteral("Overflow"), kObject);
    m_serialNumber = int(value);
}

bool clsTransVoucherDetail::Load1()
{
    // A voucher without lines raises nothing at all: Loaded follows only lines found.
    RecordEvents withoutLoaded = m_events;
    withoutLoaded.Loaded = nullptr;
    const bool found = LoadWith(withoutLoaded, kObject, [this](dbConnection& db) {
        m_state.reset();
        // The LEFT JOIN keeps a line whose account has no Master row; it loads with an empty name.
        // Dropping it would also mislead CreditSides, which judges a line by all the others.
        const auto rs = db.query(QStringLiteral("SELECT Trans2.VchCode, Trans2.SrNumber, Master.Name, Trans2.Value1, "
                                                "Trans2.ShortNarr, Trans2.MasterCode1, Master.CodeString, Master.B2, "
                                                "Trans2.ClearDate, Trans2.CM2 FROM Trans2 LEFT JOIN Master ON "
                                                "Trans2.MasterCode1 = Master.Code WHERE Trans2.VchCode = ? ORDER BY "
                                                "Trans2.SrNumber"),
                                 {qint64(m_code)});
        // Read whole first: the side of a line stored without an amount follows from the others.
        struct Row
        {
            long code;
            int serial;
            QString name;
            QString narration;
            QString codeString;
            bool billByBill;
            QString cleared;
        };
        // The two vectors run in parallel: entry i of each, and of the sides worked out below,
        // belongs to the same stored row.
        std::vector<Row> read;
        std::vector<StoredLine> lines;
        for (; !rs->isEOF(); rs->MoveNext()) {
            const QDate cleared = clsRecordColumn::StoredDate(rs->Value(8));
            read.push_back({long(rs->Value(0).toLongLong()), rs->Value(1).toInt(), rs->Value(2).toString(),
                            rs->Value(4).toString().trimmed(), rs->Value(6).toString(), rs->Value(7).toBool(),
                            cleared.isValid() ? cleared.toString(kDateText) : QString()});
            lines.push_back({long(rs->Value(5).toLongLong()), rs->Value(3).toDouble(), long(rs->Value(9).toLongLong())});
        }
        const std::vector<bool> credit = CreditSides(lines);
        for (std::size_t i = 0; i < read.size(); ++i) {
            m_code = read[i].code;
            m_serialNumber = read[i].serial;
            m_accountName = read[i].name;
            m_amount = lines[i].amount;
            m_creditSide = credit[i];
            m_narration = read[i].narration;
            m_accountCode = lines[i].account;
            m_codeString = read[i].codeString;
            m_billByBill = read[i].billByBill;
            m_clearingDate = read[i].cleared;
            m_events.raiseClassToControl();
        }
        return !read.empty();
    });
    if (found)
        m_events.raiseLoaded();
    return found;
}

bool clsTransVoucherDetail::Save()
{
    // The window advances the number from here, so the first line becomes 1, the number by which
    // GetState finds a voucher's first line.
    m_serialNumber = 0;
    VoucherRowSave save;
    save.object = kObject;
    save.rowName = QStringLiteral("Line");
    save.rowContent = QStringLiteral("account");
    save.vchDate = m_vchDate;
    save.maxRows = MaxSerialNumber;
    save.serialNumber = [this] { return long(m_serialNumber); };
    // A row counts as filled by its account alone; the amount is not looked at, which is how lines
    // without an amount can come to be stored.
    save.filled = [this] { return m_accountCode != 0; };
    // The old lines go first, new voucher or not (a new one has none).
    save.begin = [this](dbConnection& db) { RemoveVoucherRows(db, m_code); };
    save.writeRow = [this](dbConnection& db) { SaveData(db); };
    save.texts = [this] { return std::vector<std::pair<const char*, QString*>>{{"ShortNarr", &m_narration}}; };
    return SaveVoucherRows(m_events, save);
}

void clsTransVoucherDetail::SaveData(dbConnection& db)
{
    // Stays null when the clearing date is blank, so the column is written without a date. Text
    // that is no date throws instead, which fails the save rather than losing the date silently.
    QVariant cleared;
    if (!m_clearingDate.trimmed().isEmpty()) {
        const QDate date = clsRecordColumn::DayFirstDate(m_clearingDate.trimmed());
        if (!date.isValid())
            throw dvError(dvErr::InvalidProcedureCall,
                          QStringLiteral("Clearing date \"%1\" is not a date").arg(m_clearingDate), kObject);
        cleared = date;
    }
    WriteLedgerRow(db, Keys(), LedgerRow{m_serialNumber, m_accountCode, m_amount, m_ledgerAccCode, 0, m_detailRecCount},
                   {{"ShortNarr", m_narration}, {"ClearDate", cleared}});
}

bool clsTransVoucherDetail::Delete()
{
    try {
        dbConnection* db = Connection();
        if (!db)
            return false;
        dbGroupTransaction group(*db);
        // The date is taken from the lines themselves. MIN gives null when the voucher has none,
        // hence the validity test before the freeze test.
        const QDate stored = clsRecordColumn::StoredDate(
            db->scalar(QStringLiteral("SELECT MIN(VchDate) FROM Trans2 WHERE VchCode = ?"), {qint64(m_code)}));
        if (stored.isValid() && Frozen(stored)) {
            // Rolled back before the refusal is shown, so that no transaction stays open while the
            // user reads it.
            group.rollback();
            RefuseFrozen(stored);
            return false;
        }
        // Only the voucher's rows go; unlike RemoveVoucher, this leaves the header in Trans1 and
        // the references in Trans3.
        RemoveVoucherRows(*db, m_code);
        group.commit();
        m_events.raiseDeleted();
        return true;
    } catch (...) {
        DataManager().Error().ErrorHandler(kObject, QStringLiteral("impTransaction_Delete"));
    }
    return false;
}

std::vector<long> clsTransVoucherDetail::ContraAccounts(const std::vector<std::pair<long, double>>& lines)
{
    long firstDebit = 0;
    long firstCredit = 0;
    // For (10, -500), (20, 300), (30, 200) the first debit is 10 and the first credit 20, so the
    // contras are 20, 10, 10. An amount of exactly 0 counts as a credit here.
    for (const auto& [account, amount] : lines) {
        if (amount < 0 && firstDebit == 0)
            firstDebit = account;
        else if (amount >= 0 && firstCredit == 0)
            firstCredit = account;
    }
    std::vector<long> contras;
    contras.reserve(lines.size());
    for (const auto& line : lines)
        contras.push_back(line.second < 0 ? firstCredit : firstDebit);
    return contras;
}

std::vector<bool> clsTransVoucherDetail::CreditSides(const std::vector<StoredLine>& lines)
{
    std::vector<bool> credit;
    std::vector<std::size_t> open;
    credit.reserve(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Compared in whole cents, so a remainder such as 0.004 counts as no amount. Such a line
        // enters the result as a debit and is noted in open for the search below.
        const long cents = std::lround(lines[i].amount * 100);
        credit.push_back(cents > 0);
        if (cents == 0)
            open.push_back(i);
    }
    // A few lines without an amount at most: every choice of their sides is tried.
    if (open.empty() || open.size() > 12)
        return credit;
    // Applies the rule of ContraAccounts to a trial set of sides and compares the outcome with the
    // stored contras. Flags mark a side as found, so an account code of 0 still counts as the
    // first one.
    auto fits = [&](const std::vector<bool>& sides) {
        long firstDebit = 0;
        long firstCredit = 0;
        bool debitSeen = false;
        bool creditSeen = false;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (sides[i] && !creditSeen) {
                firstCredit = lines[i].account;
                creditSeen = true;
            } else if (!sides[i] && !debitSeen) {
                firstDebit = lines[i].account;
                debitSeen = true;
            }
        }
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i].contra != (sides[i] ? firstDebit : firstCredit))
                return false;
        return true;
    };
    std::vector<bool> sides = credit;
    // Bit k of the mask is the side of the k-th open line, 1 for credit; lines with an amount keep
    // theirs. Take (10, -100, contra 20), (20, 100, contra 10), (30, 0, contra 10): mask 0 makes
    // the third a debit, which would need contra 20, while mask 1 makes it a credit with contra 10
    // and fits. The first fit wins, and all debits are tried first.
    for (unsigned mask = 0; mask < (1u << open.size()); ++mask) {
        for (std::size_t k = 0; k < open.size(); ++k)
            sides[open[k]] = (mask >> k) & 1u;
        if (fits(sides))
            return sides;
    }
    return credit;
}

std::shared_ptr<dbRecordset> clsTransVoucherDetail::GetState(long VchType, long SeriesCode, const QDate& StartingDate,
                                                            const QDate& EndingDate, long lngStartingNumber,
                                                            long lngEndingNumber)
{
    try {
        // Dropped at the start, so a failed call does not leave the previous list behind.
        m_state.reset();
        dbConnection* db = Connection();
        const clsCompany* company = OpenCompany();
        if (!db || !company)
            return nullptr;
        QString where = QStringLiteral("Trans2.VchType = ?");
        // Parameters must be added in the order of their question marks. Both branches below
        // therefore add their two dates last, for the date condition appended after them.
        QVariantList params{qint64(VchType)};
        if (SeriesCode != 0) {
            where += QStringLiteral(" AND Trans2.VchSeriesCode = ?");
            params << qint64(SeriesCode);
        }
        // A starting number of 5 with no ending number lists from 5 upwards. An ending number
        // without a starting one is ignored and the given dates apply.
        if (lngStartingNumber != 0) {
            where += QStringLiteral(" AND Trans1.AutoVchNo >= ?");
            params << qint64(lngStartingNumber);
            if (lngEndingNumber != 0) {
                where += QStringLiteral(" AND Trans1.AutoVchNo <= ?");
                params << qint64(lngEndingNumber);
            }
            params << company->FinYearFrom() << company->FinYearTo();
        } else {
            params << StartingDate << EndingDate;
        }
        where += QStringLiteral(" AND Trans2.VchDate >= ? AND Trans2.VchDate <= ?");
        // Sorting uses the date column, not the formatted text, which would put 02-01 of a later
        // year before 15-12. The inner join leaves out a voucher whose first line has an account
        // not found in Master.
        m_state = db->query(
            QStringLiteral("SELECT Format(Trans2.VchDate, 'dd-mm-yyyy') AS VchDate, Trans2.VchNo, Master.Name, "
                           "Format(Abs(Trans2.Value1), '0.00') AS Amount, Trans2.VchCode, 1 AS Flag, Trans1.Narration1 "
                           "FROM Trans1, Trans2, Master WHERE %1 AND Trans2.SrNumber = 1 AND Trans2.MasterCode1 = "
                           "Master.Code AND Trans2.VchCode = Trans1.VchCode ORDER BY Trans2.VchDate, Trans1.AutoVchNo, "
                           "Trans1.VchNo, Trans2.VchCode, Trans2.SrNumber")
                .arg(where),
            params);
        return m_state;
    } catch (...) {
        DataManager().Error().ErrorHandler(kObject, QStringLiteral("GetState"));
    }
    return nullptr;
}

bool clsTransVoucherDetail::DeleteVoucher(long lngVchCode, const PasswordCheck& confirm)
{
    dbConnection* db = Connection();
    if (!db)
        return false;
    const QDate stored = StoredVoucherDate(*db, lngVchCode);
    // Tested before the password, so the user is not asked about a voucher that cannot be deleted.
    if (!stored.isValid() || Frozen(stored))
        return false;
    m_vchDate = stored;
    if (confirm && !confirm())
        return false;
    // Another copy saving meanwhile: nothing was removed, and Retry begins again.
    return clsError::RetryOnLock([&] {
        // Opened inside the retried function, so that another attempt starts with a transaction of
        // its own.
        dbGroupTransaction group(*db);
        RemoveVoucher(*db, lngVchCode);
        group.commit();
        return true;
    });
}

bool clsTransVoucherDetail::DeleteVoucherList(const QString& strVchCodeList, const PasswordCheck& confirm)
{
    QList<long> codes;
    const QStringList items = strVchCodeList.split(QLatin1Char(','));
    // The whole list is read before anything is deleted. "12, 15" is accepted because the parts
    // are trimmed; "12,,15" and an empty list fail on the empty part.
    for (const QString& item : items) {
        bool whole = false;
        const long code = item.trimmed().toLong(&whole);
        // Voucher codes are positive: the opening bill-by-bill references of a year are kept
        // under the year's negative code and are no voucher to delete.
        if (!whole || code <= 0)
            return false;
        codes << code;
    }
    dbConnection* db = Connection();
    if (codes.isEmpty() || !db)
        return false;
    if (confirm && !confirm())
        return false;
    ::ShowBusy(QStringLiteral("Deleteing ..."));
    QStringList kept;
    bool deleted = false;
    try {
        // Another copy saving meanwhile: nothing was removed, and Retry begins again.
        const bool ran = clsError::RetryOnLock([&] {
            // Reset on each attempt: otherwise a retry would name the frozen vouchers twice, or
            // count a deletion that was undone.
            kept.clear();
            deleted = false;
            ::ShowBusy(QStringLiteral("Deleteing ..."));
            dbGroupTransaction group(*db);
            for (long code : codes) {
                const QDate stored = StoredVoucherDate(*db, code);
                if (stored.isValid() && Frozen(stored)) {
                    kept << db->scalar(QStringLiteral("SELECT VchNo FROM Trans1 WHERE VchCode = ?"), {qint64(code)})
                                .toString();
                    continue;
                }
                RemoveVoucher(*db, code);
                // A code without a stored voucher date still has its leftover rows removed, but
                // does not count as a deleted voucher.
                deleted = deleted || stored.isValid();
                ::StepBusyNoText();
            }
            group.commit();
            return true;
        });
        if (!ran) {
            ::HideBusy();
            return false;
        }
    } catch (...) {
        ::HideBusy();
        // The busy display is taken down first; the error itself is left to the caller, whereas
        // Delete reports its own.
        throw;
    }
    ::HideBusy();
    // Told after the commit: with one frozen and one open voucher in the list, the frozen one is
    // named here and the result is still true.
    if (!kept.isEmpty())
        DataManager().Information().Message(
            QStringLiteral("Vouchers of the frozen period were not deleted :\r\n%1").arg(kept.join(QStringLiteral(", "))),
            clsInformation::IconStop, clsInformation::StyleOk);
    // Success only when a voucher is really gone: a list of frozen vouchers deleted nothing.
    return deleted;
}
