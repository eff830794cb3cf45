/*
 * Writes and removes voucher rows so that the account balances keep matching the stored ledger
 * rows, and guards those changes with rights, the data freeze and checks of each row. New rows
 * pass through InsertRow, which hands them to a running rewrite or inserts them at once; ledger
 * rows also post their amount. Removals take the amounts out of the balances first and delete
 * afterwards. The low-level writers open no transaction of their own, so their caller must hold
 * one, as the row save and the delete functions do.
 */
#include "modVoucherPosting.h"
#include "db/dbValue.h"

#include "modRights.h"

#include "clsRecordColumn.h"

#include "adoUtils.h"
#include "clsCompany.h"
#include "clsConfigFeatureInventory.h"
#include "clsConfigFeatureSalesTax.h"
#include "clsConstants.h"
#include "clsDataManager.h"
#include "clsInformation.h"
#include "clsError.h"
#include "clsMaster.h"
#include "clsTransExiseDetail.h"
#include "clsVoucherChain.h"
#include "clsVoucherRowsRewrite.h"
#include "db/dbConnection.h"
#include "db/dbGroupTransaction.h"
#include "db/dbRecordset.h"
#include "db/dbFieldLimits.h"
#include "db/dvError.h"
#include "modTextCheck.h"
#include "modRecordEvents.h"
#include "modStockLine.h"
#include "modCarriedYear.h"

#include <QLocale>
#include <QStringList>
#include <cmath>
#include <cstring>
#include <limits>

namespace modVoucherPosting {

namespace {

const QString kModule = QStringLiteral("modVoucherPosting");

bool IsBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n');
}

// The number at the start of text[from...], read as the language's Val reads it: blanks,
// tabs and line feeds skipped wherever they stand, an optional sign (when allowed), digits
// with one decimal point and an optional exponent; 0 when nothing numeric comes first.
double NumberAt(const QString& text, qsizetype from, bool allowSign)
{
    // Blanks are skipped before each character, so digits join across them: "1 234" reads as 1234.
    // A second decimal point ends the number, so "1.2.3" reads as 1.2.
    const qsizetype n = text.size();
    qsizetype i = from;
    const auto skip = [&] {
        while (i < n && IsBlank(text[i]))
            ++i;
    };
    QString digits;
    skip();
    if (allowSign && i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
        digits += text[i++];
    bool point = false;
    bool any = false;
    for (;; ++i) {
        skip();
        if (i >= n)
            break;
        // isDigit also accepts digits of other scripts; the second test keeps to 0 to 9.
        if (text[i].isDigit() && text[i].unicode() < 128) {
            digits += text[i];
            any = true;
        } else if (text[i] == QLatin1Char('.') && !point) {
            digits += text[i];
            point = true;
        } else {
            break;
        }
    }
    if (!any)
        return 0;
    // The exponent counts only when a digit follows it: "12E3" gives 12000, while "12EX" gives 12.
    // A D is read as an E, and blanks are not skipped inside the exponent.
    if (i < n && QStringLiteral("eEdD").contains(text[i])) {
        qsizetype j = i + 1;
        QString exponent = QStringLiteral("e");
        if (j < n && (text[j] == QLatin1Char('+') || text[j] == QLatin1Char('-')))
            exponent += text[j++];
        bool expDigits = false;
        while (j < n && text[j].isDigit() && text[j].unicode() < 128) {
            exponent += text[j++];
            expDigits = true;
        }
        if (expDigits)
            digits += exponent;
    }
    bool ok = false;
    const double value = QLocale::c().toDouble(digits, &ok);
    // A number too large for a double, such as "1e999", gives 0 like a text without a number.
    return ok && std::isfinite(value) ? value : 0;
}

qint32 ToLong(double value)
{
    const double rounded = std::nearbyint(value);
    if (rounded >= double(std::numeric_limits<qint32>::max()))
        return std::numeric_limits<qint32>::max();
    if (rounded <= double(std::numeric_limits<qint32>::min()))
        return std::numeric_limits<qint32>::min();
    return qint32(rounded);
}

} // namespace

// What a removal deletes besides taking the ledger rows out of the balances: whole vouchers,
// their rows, or (a rewrite) only their lines' optional fields.
enum class Removal { Vouchers, Rows, RowsKept };

void RemoveVouchers(dbConnection& db, const QList<qint32>& codes, bool withSideRows, const std::function<void()>& step,
                    Removal removal);

// Null when there is no data manager or the connection cannot be made, so callers test the result
// before using it.
dbConnection* Connection()
{
    if (!HasDataManager() || !DataManager().Ado().Connect(2))
        return nullptr;
    return clsMaster::CompanyDb();
}

void InsertRow(dbConnection& db, const char* table, const ColumnValues& values)
{
    // Rows of Trans1 and Trans2 have their date noted before they are written; rows of other
    // tables go straight to the insert.
    const bool row = std::strcmp(table, "Trans2") == 0;
    if (row || std::strcmp(table, "Trans1") == 0)
        for (const auto& [column, value] : values)
            if (std::strcmp(column, "VchDate") == 0) {
                modCarriedYear::NoteDates(db, {clsRecordColumn::StoredDate(value)});
                break;
            }
    // The rewrite inserts through InsertRowNow when it finds no stored row to use. Calling
    // InsertRow there would lead back to this branch.
    if (row) {
        if (clsVoucherRowsRewrite* rewrite = clsVoucherChain::RewriteOf(values)) {
            rewrite->Write(values);
            return;
        }
    }
    InsertRowNow(db, table, values);
}

// Table and column names become part of the statement's text, so they must be the program's own;
// the values are bound. The three lists grow together, which keeps each mark beside its column.
void InsertRowNow(dbConnection& db, const char* table, const ColumnValues& values)
{
    QStringList columns;
    QStringList marks;
    QVariantList params;
    columns.reserve(qsizetype(values.size()));
    for (const auto& [column, value] : values) {
        columns << QLatin1String(column);
        marks << QStringLiteral("?");
        params << value;
    }
    db.executeUncounted(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(QLatin1String(table), columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
                        params);
}

void WriteLedgerRow(dbConnection& db, const VoucherKeys& keys, const LedgerRow& row, const ColumnValues& extra)
{
    // Checked before the insert, because the same date also goes to the monthly balance: without a
    // valid one nothing is stored or posted.
    if (!keys.VchDate.isValid())
        throw dvError(dvErr::InvalidProcedureCall, QStringLiteral("A ledger row needs the voucher date"), kModule);
    // The type alone marks a cancelled row: ledger type 1 is stored as 101.
    ColumnValues values{{"RecType", row.Cancelled ? RecLedger + Cancelled : RecLedger},
                        {"VchCode", qint64(keys.Code)},
                        {"VchType", qint64(keys.VchType)},
                        {"VchSeriesCode", qint64(keys.SeriesCode)},
                        {"VchDate", keys.VchDate},
                        {"VchNo", keys.VchNumber},
                        {"SrNumber", row.SrNumber},
                        {"MasterCode1", qint64(row.Account)},
                        {"CM1", qint64(row.BillTypeCode)},
                        {"Value1", row.Value1},
                        {"CM2", qint64(row.Contra)},
                        {"CM3", row.DetailRecCount}};
    // The extra columns are appended without a check for repeats, so they should name none of
    // those listed above.
    values.insert(values.end(), extra.begin(), extra.end());
    // The row goes in before its amount is posted, so a row the table refuses throws while the
    // balance is still untouched.
    InsertRow(db, "Trans2", values);
    // Taking a voucher out of the balances counts RecType 1 only, so a cancelled voucher's
    // rows never go in: the balances always equal the rows that will be taken out again.
    if (!row.Cancelled)
        MasterObject().UpdateMonthlyBalance(qint32(row.Account), keys.VchDate, row.Value1);
}

// The voucher's Trans1 header stays; its Trans2 rows and the optional fields of its lines go,
// after the ledger amounts have left the balances.
void RemoveVoucherRows(dbConnection& db, long code)
{
    RemoveVouchers(db, {qint32(code)}, false, {}, Removal::Rows);
}

// After this call the balances no longer contain the voucher although its rows may still be
// stored. The caller must write the rows again within the same transaction, or balances and rows
// would disagree.
void RewriteVoucherRows(dbConnection& db, long code)
{
    // The balances come out while the stored rows are still there to tell them.
    RemoveVouchers(db, {qint32(code)}, false, {}, Removal::RowsKept);
    // With a rewrite running, the stored rows stay for comparison with the new ones. Without it
    // they go now, and each row written afterwards is a plain insert.
    if (!clsVoucherChain::StartRewrite(db, code))
        db.execute(QStringLiteral("DELETE FROM Trans2 WHERE VchCode = ?"), {qint64(code)});
}

void RemoveVouchers(dbConnection& db, const QList<qint32>& codes, bool withSideRows, const std::function<void()>& step)
{
    RemoveVouchers(db, codes, withSideRows, step, Removal::Vouchers);
}

void RemoveVouchers(dbConnection& db, const QList<qint32>& codes, bool withSideRows, const std::function<void()>& step,
                    Removal removal)
{
    // Whole vouchers also lose their header, excise and item serial rows; the other two kinds of
    // removal leave those alone. A throw at any later step leaves the earlier ones done until the
    // caller's transaction is rolled back.
    const bool withHeaders = removal == Removal::Vouchers;
    modCarriedYear::NoteVouchers(db, codes);
    // Their excise register entries go with them: refused before anything goes when that would
    // leave a credit register below nil, whichever road deletes them.
    if (withHeaders)
        clsTransExiseDetail::CheckRemoval(db, codes);
    // Codes go in as bound values, a batch at a time (SQLite binds at most 999 at once).
    constexpr qsizetype kBatch = 500;
    // With 1200 codes the batches hold 500, 500 and 200. All of them leave the balances before the
    // first delete below, and a batch that fails stops the removal by throwing.
    for (qsizetype from = 0; from < codes.size(); from += kBatch) {
        const QList<qint32> batch = codes.mid(from, kBatch);
        if (!MasterObject().UpdateMonthlyBalanceList(batch, false))
            throw dvError(dvErr::InvalidProcedureCall,
                          QStringLiteral("The voucher's balances could not be taken out"), kModule);
    }
    // The step callback runs once for each table, not for each batch: removing whole vouchers with
    // side rows calls it 9 times, without side rows 6 times, however many codes there are. The
    // extra condition is joined to the statement as text, so it must stay a constant.
    const auto each = [&](const QString& table, const QString& key, const QString& also) {
        if (step)
            step();
        for (qsizetype from = 0; from < codes.size(); from += kBatch) {
            const QList<qint32> batch = codes.mid(from, kBatch);
            QStringList marks;
            QVariantList params;
            for (qint32 code : batch) {
                marks << QStringLiteral("?");
                params << code;
            }
            db.executeUncounted(QStringLiteral("DELETE FROM %1 WHERE %2 IN (%3)%4")
                                    .arg(table, key, marks.join(QLatin1Char(',')), also),
                                params);
        }
    };
    const QString vchCode = QStringLiteral("VchCode");
    if (withHeaders) {
        each(QStringLiteral("Trans1"), vchCode, QString());
        each(QStringLiteral("Excise"), vchCode, QString());
        // The vouchers' excise register entries; the adjustments (no voucher type) stay.
        each(QStringLiteral("EXISE_DETAIL"), QStringLiteral("EXISE_DETAIL_TRANS_CODE"),
             QStringLiteral(" AND EXISE_DETAIL_VOUCHER_TYPE IS NOT NULL"));
    }
    if (removal != Removal::RowsKept)
        each(QStringLiteral("Trans2"), vchCode, QString());
    if (withSideRows) {
        each(QStringLiteral("BillingDet"), vchCode, QString());
        each(QStringLiteral("VchOtherInfo"), vchCode, QString());
        // Bill-by-bill (1) and item-order (4) references; references of other kinds stay.
        each(QStringLiteral("Trans3"), vchCode, QStringLiteral(" AND RecType IN (1, 4)"));
    }
    if (withHeaders)
        each(QStringLiteral("ItemSerialDetail"), vchCode, QString());
    // Runs for each kind of removal, a rewrite included. Rows of other detail types under the same
    // code stay.
    each(QStringLiteral("DetailInfo"), QStringLiteral("Code"), QStringLiteral(" AND DetailType = -1"));
}

// Deletes a voucher's rows but keeps its header. Type 0 is passed to the rights check because the
// stored type is meant to decide.
bool DeleteRowsOfVoucher(long code, const QString& object)
{
    try {
        dbConnection* db = Connection();
        if (!db || !ChangeAllowed(*db, code, 0, IMainWindow::Action::Delete))
            return false;
        dbGroupTransaction group(*db);
        // The voucher's dates as stored: its header's and its rows'.
        const QVariantList params{qint64(code)};
        // Either date can refuse the deletion: with a freeze that covers March, a header of 2
        // April does not help when a row is dated 30 March.
        for (const QDate& date :
             {StoredVoucherDate(*db, code),
              clsRecordColumn::StoredDate(db->scalar(QStringLiteral("SELECT MIN(VchDate) FROM Trans2 WHERE VchCode = ?"), params))}) {
            if (Frozen(date)) {
                // The group ends before the message appears, so it is not held open while the user
                // reads.
                group.rollback();
                RefuseFrozen(date);
                return false;
            }
        }
        RemoveVoucherRows(*db, code);
        group.commit();
        return true;
    } catch (...) {
        DataManager().Error().ErrorHandler(object, QStringLiteral("impTransaction_Delete"));
    }
    return false;
}

// Nothing is asked when no company is open or the user has no delete password. Once a password is
// set, a missing callback counts as a refusal.
bool DeleteConfirmed(const std::function<bool()>& confirmDelete)
{
    const clsCompany* company = OpenCompany();
    if (!company || company->UserMaster().DeletePassword().isEmpty())
        return true;
    return confirmDelete && confirmDelete();
}

// Gives each voucher's number and the earlier of its header's date and its rows' earliest date: a
// header of 5 April with a row of 31 March gives 31 March. A code without a Trans1 row is absent
// from the result, even if Trans2 has rows for it.
QHash<qint32, StoredVoucher> StoredVouchers(dbConnection& db, const QList<qint32>& codes)
{
    QHash<qint32, StoredVoucher> stored;
    constexpr qsizetype kBatch = 500;
    for (qsizetype from = 0; from < codes.size(); from += kBatch) {
        const QList<qint32> batch = codes.mid(from, kBatch);
        QVariantList params;
        QStringList marks;
        for (qint32 code : batch) {
            params << code;
            marks << QStringLiteral("?");
        }
        const QString list = marks.join(QLatin1Char(','));
        auto rs = db.query(QStringLiteral("SELECT VchCode, VchNo, VchDate FROM Trans1 WHERE VchCode IN (%1)").arg(list),
                           params);
        for (; !rs->isEOF(); rs->MoveNext())
            stored.insert(qint32(rs->Value(0).toLongLong()),
                          {rs->Value(1).toString(), clsRecordColumn::StoredDate(rs->Value(2))});
        rs = db.query(QStringLiteral("SELECT VchCode, Min(VchDate) FROM Trans2 WHERE VchCode IN (%1) GROUP BY VchCode")
                          .arg(list),
                      params);
        for (; !rs->isEOF(); rs->MoveNext()) {
            auto found = stored.find(qint32(rs->Value(0).toLongLong()));
            const QDate date = clsRecordColumn::StoredDate(rs->Value(1));
            if (found != stored.end() && date.isValid() && date < found->date)
                found->date = date;
        }
    }
    return stored;
}

// The type given counts only for code 0 or a voucher with no stored type. Otherwise the stored
// type decides, so a caller cannot gain a right by naming another type.
bool ChangeAllowed(dbConnection& db, long code, long type, IMainWindow::Action action)
{
    const QVariant stored =
        code != 0 ? db.scalar(QStringLiteral("SELECT VchType FROM Trans1 WHERE VchCode = ?"), {qint64(code)}) : QVariant();
    return modRights::VoucherWriteAllowed(stored.isValid() && !stored.isNull() ? stored.toInt() : int(type), action);
}

// The date is left as it came when the connection or the right is missing, made null when the
// voucher is not stored, and otherwise set even if the deletion is then refused. Exceptions other
// than the excise refusal pass to the caller.
bool DeleteWholeVoucher(long code, QDate& storedDate, const std::function<bool()>& confirmDelete)
{
    dbConnection* db = Connection();
    if (!db || !ChangeAllowed(*db, code, 0, IMainWindow::Action::Delete))
        return false;
    const auto stored = StoredVouchers(*db, {qint32(code)});
    if (stored.isEmpty()) {
        storedDate = QDate();
        return false;
    }
    storedDate = stored.begin()->date;
    // The freeze is tested first, so nobody is asked to confirm a deletion that would be refused
    // anyway. No message is shown here for a frozen date.
    if (Frozen(storedDate) || !DeleteConfirmed(confirmDelete))
        return false;
    try {
        dbGroupTransaction group(*db, dbGroupTransaction::Nested::Joined);
        RemoveVouchers(*db, {qint32(code)}, true);
        group.commit();
    } catch (const clsTransExiseDetail::RemovalRefused& refused) {
        // Nothing was deleted.
        DataManager().Information().Message(refused.Text(QStringLiteral("this voucher")), clsInformation::IconStop,
                                            clsInformation::StyleOk);
        return false;
    }
    return true;
}

// Each condition starts with AND and adds its values in the order of its marks. The caller's text
// must therefore already hold a condition, and its parameters must already match the marks in it.
void VoucherListRange(QString& where, QVariantList& params, long series, long centre, long startNo, long endNo,
                      const QDate& start, const QDate& end, const QString& dateColumn)
{
    if (series != 0) {
        where += QStringLiteral(" AND Trans1.VchSeriesCode = ?");
        params << qint64(series);
    }
    if (centre != 0) {
        where += QStringLiteral(" AND ") + modStockLine::VoucherCentre() + QStringLiteral(" = ?");
        params << qint64(centre);
    }
    // A starting number replaces the date range given. Start 100 with end 0 means from 100 upwards
    // within the financial year; an end number without a start is ignored.
    if (startNo != 0) {
        // Numbers run per financial year: a range of them lies in the open year.
        const clsCompany* company = OpenCompany();
        where += QStringLiteral(" AND Trans1.AutoVchNo >= ?");
        params << qint64(startNo);
        if (endNo != 0) {
            where += QStringLiteral(" AND Trans1.AutoVchNo <= ?");
            params << qint64(endNo);
        }
        where += QStringLiteral(" AND Trans1.VchDate >= ? AND Trans1.VchDate <= ?");
        params << (company ? company->FinYearFrom() : QDate()) << (company ? company->FinYearTo() : QDate());
    } else {
        where += QStringLiteral(" AND %1 >= ? AND %1 <= ?").arg(dateColumn);
        params << start << end;
    }
}

// Saves a set of rows as one group: SaveRows is handed one function that checks and writes the
// current row and another that finishes and commits. Each way out with false also fails the chain
// being saved, so the voucher's other records do not pass as saved without these rows.
bool SaveVoucherRows(const RecordEvents& events, const VoucherRowSave& save)
{
    dbConnection* db = Connection();
    if (!db) {
        clsVoucherChain::FailCurrent();
        return false;
    }
    if (Frozen(save.vchDate)) {
        clsVoucherChain::FailCurrent();
        RefuseFrozen(save.vchDate);
        return false;
    }
    QString refusal;
    try {
        dbGroupTransaction group(*db);
        // Runs inside the group, so whatever it removes comes back if a later row is refused.
        if (save.begin)
            save.begin(*db);
        long lastRow = 0;
        int rows = 0;
        const bool saved = events.SaveRows(
            [&] {
                // The row the window could not fill, or one naming no master of its kind.
                const auto refuseRow = [&](const QString& why) {
                    // The row is named by its expected number: after rows 1 to 3, a refused one is
                    // called 4. The reason has a place of its own for the row's content, filled
                    // before it goes into the message.
                    refusal = QStringLiteral("%1 %2 could not be saved: %3.\r\nNothing of the voucher was saved.")
                                  .arg(save.rowName)
                                  .arg(lastRow + 1)
                                  .arg(why.arg(save.rowContent));
                    return false;
                };
                // Serial numbers must rise: after 3, another 3 or a 2 is refused, while 5 passes.
                // The count of rows includes the current one, so with a maximum of 500 the 501st
                // is refused.
                if (++rows > save.maxRows || save.serialNumber() <= lastRow || !save.filled())
                    return refuseRow(QStringLiteral("the row has no %1 of its own"));
                // The code must exist with the expected master type, so the code of a master of
                // another kind is refused too. The check is skipped when no code getter or no type
                // is given.
                if (save.masterCode && save.masterType != 0
                    && db->scalar(QStringLiteral("SELECT COUNT(*) FROM Master WHERE Code = ? AND MasterType = ?"),
                                  {qint64(save.masterCode()), save.masterType})
                               .toInt()
                           == 0)
                    return refuseRow(QStringLiteral("its %1 is none of the masters"));
                // The first text refused stops the save; an empty answer means the text may be
                // stored.
                if (save.texts) {
                    for (const auto& [column, text] : save.texts()) {
                        refusal = modTextCheck::OneLineRefusal(
                            dbFieldLimits::Caption(QStringLiteral("Trans2"), QLatin1String(column)), *text);
                        if (!refusal.isEmpty()) {
                            refusal += QStringLiteral("\r\nNothing of the voucher was saved.");
                            return false;
                        }
                    }
                }
                save.writeRow(*db);
                // Moved on only after the write, so a refusal names the first row that was not
                // written.
                lastRow = save.serialNumber();
                return true;
            },
            [&] {
                // What this writes is committed together with the rows, and a throw from it skips
                // the commit.
                if (save.finish)
                    save.finish(*db);
                group.commit();
                return true;
            },
            save.validateEnds);
        if (saved)
            return true;
        group.rollback();
    } catch (...) {
        DataManager().Error().ErrorHandler(save.object, QStringLiteral("impTransaction_Save"));
    }
    // Reached after a refused row, a cancelled save and an exception alike; only a refused row
    // leaves a text to show. The message may run after this function has returned, so it takes its
    // own copy of that text.
    clsVoucherChain::FailCurrent();
    // Told once the voucher's whole save has rolled back (its lock released).
    if (!refusal.isEmpty())
        db->whenNoGroup(
            [refusal] { DataManager().Information().Message(refusal, clsInformation::IconStop, clsInformation::StyleOk); });
    return false;
}

// The pointer is borrowed from the open company's configuration, so callers should use it at once
// and not keep it. It is null without a company or an inventory configuration.
const clsConfigFeatureInventory* Inventory()
{
    const clsCompany* company = OpenCompany();
    return company ? company->ConfigInventory().get() : nullptr;
}

bool SalePurchAccountOfItem()
{
    const clsConfigFeatureInventory* inventory = Inventory();
    return inventory && inventory->SalePurchAccountOfItem();
}

// 0 stands for no tax account, also when no company is open or it has no sales tax configuration.
long TaxAccountCode()
{
    const clsCompany* company = OpenCompany();
    if (!company || !company->ConfigSalesTax())
        return 0;
    return company->ConfigSalesTax()->TaxAccountCode();
}

// Compares at two decimals, whatever the sign: 0.004 rounds to 0 hundredths and counts as zero,
// 0.006 rounds to 1 and does not.
bool IsZeroAmount(double amount)
{
    return std::round(amount * 100) == 0;
}

// Reads the header's date alone; StoredVouchers also takes the dates of the rows into account.
QDate StoredVoucherDate(dbConnection& db, long code)
{
    return clsRecordColumn::StoredDate(db.scalar(QStringLiteral("SELECT VchDate FROM Trans1 WHERE VchCode = ?"),
                                                 {qint64(code)}));
}

// Without an open company no date counts as frozen.
bool Frozen(const QDate& date)
{
    const clsCompany* company = OpenCompany();
    return company && company->IsFrozen(date);
}

// Only tells the user; the caller has to stop the change itself.
void RefuseFrozen(const QDate& date)
{
    const clsCompany* company = OpenCompany();
    const QString freeze = company ? dbValue::shownText(company->DataFreezeDate()) : QString();
    DataManager().Information().Message(
        QStringLiteral("Voucher Date %1 is before the Data Freeze Date %2.\r\n"
                       "Vouchers of the frozen period can't be Added, Modified or Deleted.")
            .arg(dbValue::shownText(date), freeze),
        clsInformation::IconStop, clsInformation::StyleOk);
}

// Finds the number in a voucher number in three tries: the whole text (" 45 " gives 45), then its
// start ("12/A" gives 12), then each later position until one gives a number other than 0.
// "INV-0012" gives nothing until position 4, where "0012" reads as 12.
qint32 AutoVchNo(const QString& number)
{
    bool whole = false;
    const QString trimmed = number.trimmed();
    const double asWhole = QLocale::c().toDouble(trimmed, &whole);
    if (whole && std::isfinite(asWhole))
        return ToLong(asWhole);
    // A zero at the start does not settle it: "0/15" goes on to the search below and gives 15.
    const double first = NumberAt(number, 0, true);
    if (first != 0)
        return ToLong(first);
    // Further in, a number is read without a sign: the "-" of "INV-0012" is a separator.
    for (qsizetype i = 1; i < number.size(); ++i) {
        const double found = NumberAt(number, i, false);
        if (found != 0)
            return ToLong(found);
    }
    // Texts without digits end here, as do those whose numbers are all zero, such as "INV-0".
    return 0;
}

} // namespace modVoucherPosting
