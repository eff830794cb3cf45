/*
 * Keeps the excise register entries in EXISE_DETAIL: those that belong to vouchers and the dated
 * adjustments that belong to none. One entry can be loaded and saved as a record, while the static
 * functions write and remove voucher entries on a connection the caller supplies. Changes that
 * could overdraw a register follow one order: note the day-end balances, make the change, then
 * compare the balances now with those noted. Deletions are judged beforehand instead, by
 * recomputing the balances in memory without the vouchers concerned. The tables of registers and
 * guarded balances at file level drive all of these checks.
 */
#include "clsTransExiseDetail.h"

#include "adoUtils.h"
#include "clsConstants.h"
#include "clsDataManager.h"
#include "clsError.h"
#include "clsRecordColumn.h"
#include "clsString.h"
#include "db/dbConnection.h"
#include "db/dbGroupTransaction.h"
#include "db/dbRecordset.h"
#include "db/dbValue.h"
#include "db/dvError.h"

#include <cmath>
#include <set>

namespace {

const QString kObject = QStringLiteral("clsTransExiseDetail");
const QString kTable = QStringLiteral("EXISE_DETAIL");

struct RegisterNameCode
{
    const char* name;
    int code;
};

// The names the operations take; RG 23A Part II keeps its BED and its AED under one code.
const RegisterNameCode kRegisters[] = {
    {"PLA", 5},
    {"RG 23A - II (BED)", 2},
    {"RG 23A - II (AED)", 2},
    {"RG 23C - II", 3},
};

// Returns null instead of throwing when there is no data manager or the connection cannot be made.
// Callers choose what that means: Load1 and SaveAdjustment return false, Sums throws.
std::shared_ptr<dbConnection> Connection()
{
    if (!HasDataManager() || !DataManager().Ado().Connect(2))
        return nullptr;
    return DataManager().Ado().GetConnection(2);
}

// An amount as the registers keep it: nothing below the paisa counts.
bool IsZeroAmount(double amount)
{
    // Rounding to whole paise decides: 0.004 becomes 0 and counts as zero, 0.01 becomes 1 and does
    // not.
    return std::llround(amount * 100) == 0;
}

} // namespace

// The base class raises one set of events, and the functions set here pass them on to the handlers
// of the entry's kind. The kind is worked out each time an event is raised, because loading or
// filling the record can change it after construction.
clsTransExiseDetail::clsTransExiseDetail() : clsRecord("clsTransExiseDetail", "EXISE_DETAIL", RowKind::Entity)
{
    // The shared events of the record chain reach the owner as the events of the entry's kind.
    RecordEvents& events = Events();
    events.ValidateControl = [this](bool& Cancel) {
        const auto& handler = EntryKind() == Kind::Modvat ? m_kindEvents.ValidateControlMODVAT
                                                           : m_kindEvents.ValidateControlExise;
        if (handler)
            handler(Cancel);
    };
    events.ControlToClass = [this](bool& Cancel) {
        const auto& handler = EntryKind() == Kind::Modvat ? m_kindEvents.ControlToClassMODVAT
                                                           : m_kindEvents.ControlToClassExise;
        if (handler)
            handler(Cancel);
    };
    events.ClassToControl = [this] {
        const Kind kind = EntryKind();
        // Unlike the two events above, which fall to the Exise handler when the kind is not
        // Modvat, an entry of no kind gets an empty handler here, so nothing is shown for it.
        const auto& handler = kind == Kind::Modvat ? m_kindEvents.ClassToControlMODVAT
                              : kind == Kind::Exise ? m_kindEvents.ClassToControlExise
                                                    : RecordEvents::Handler();
        if (handler)
            handler();
    };
    events.Saved = [this] {
        if (m_kindEvents.Saved)
            m_kindEvents.Saved();
    };
}

// The name must match exactly, case and spaces included. An unknown name gives 0, which no
// register uses, and callers test for it.
int clsTransExiseDetail::RegisterCode(const QString& registerName)
{
    for (const RegisterNameCode& r : kRegisters)
        if (registerName == QLatin1String(r.name))
            return r.code;
    return 0;
}

// The first name in the table with the code is returned. Code 2 belongs to two names, so it comes
// back as the BED name even for an entry made under the AED name.
QString clsTransExiseDetail::RegisterName(int registerCode)
{
    for (const RegisterNameCode& r : kRegisters)
        if (r.code == registerCode)
            return QString::fromLatin1(r.name);
    return QString();
}

std::vector<clsRecordColumn> clsTransExiseDetail::KeyColumns()
{
    return {clsRecordColumn("EXISE_DETAIL_CODE", m_code).NewCode()};
}

std::vector<clsRecordColumn> clsTransExiseDetail::Columns()
{
    using C = clsRecordColumn;
    return {{"EXISE_DETAIL_VOUCHER_TYPE", m_voucherType},
            {"EXISE_DETAIL_TRANS_CODE", m_transCode},
            {"EXISE_DETAIL_REGISTER_CODE", m_registerCode, 0, RecordRange::IntMin, RecordRange::IntMax},
            {"EXISE_DETAIL_DOCUMENT_NAME", m_documentName},
            {"EXISE_DETAIL_BED_AMOUNT_CREDIT", m_bedCredit},
            {"EXISE_DETAIL_AED_AMOUNT_CREDIT", m_aedCredit},
            // A voucher entry debits nothing: 0 in a new row, an adjusted row keeps its debits.
            C("EXISE_DETAIL_BED_AMOUNT_DEBIT", m_bedDebit).WrittenOn(C::Never),
            C("EXISE_DETAIL_AED_AMOUNT_DEBIT", m_aedDebit).WrittenOn(C::Never),
            {"EXISE_DETAIL_ASSAMBLE_VALUE", m_assambleValue},
            {"EXISE_DETAIL_BED_RATE", m_bedRate},
            {"EXISE_DETAIL_AED_RATE", m_aedRate},
            {"EXISE_DETAIL_DATE_OF_INVOICE", m_dateOfInvoice},
            {"EXISE_DETAIL_DATE_OF_REMOVAL", m_dateOfRemoval},
            {"EXISE_DETAIL_VOUCHER_DATE", m_voucherDate},
            {"EXISE_DETAIL_VOUCHER_NUMBER", m_voucherNumber},
            {"EXISE_DETAIL_APPLY_MODVAT", m_applyModvat},
            {"EXISE_DETAIL_APPLY_EXISE", m_applyExise}};
}

// The kind follows from which of the two texts is filled, whatever it says. Modvat is tested
// first, so an entry with both filled counts as Modvat.
clsTransExiseDetail::Kind clsTransExiseDetail::EntryKind() const
{
    if (!m_applyModvat.isEmpty())
        return Kind::Modvat;
    if (!m_applyExise.isEmpty())
        return Kind::Exise;
    return Kind::None;
}

// Finds the entry by voucher type and transaction code, then lets the base load it by its own
// code. Where a voucher has several entries, the one with the lowest code is taken. When none is
// found, the code and the operation mode stay as they were.
bool clsTransExiseDetail::Load1()
{
    try {
        const std::shared_ptr<dbConnection> db = Connection();
        if (!db)
            return false;
        const auto rs = db->query(QStringLiteral("SELECT EXISE_DETAIL_CODE FROM EXISE_DETAIL WHERE "
                                                 "EXISE_DETAIL_VOUCHER_TYPE = ? AND EXISE_DETAIL_TRANS_CODE = ? "
                                                 "ORDER BY EXISE_DETAIL_CODE"),
                                  {m_voucherType, qint64(m_transCode)});
        if (rs->isEOF())
            return false;
        m_code = long(rs->Value(0).toLongLong());
        rs->Close();
        // The stored entry is modified from now on; the base raises the kind's ClassToControl.
        setOperationMode(2);
        return clsRecord::Load1();
    } catch (...) {
        DataManager().Error().ErrorHandler(kObject, QStringLiteral("impTransaction_Load1"));
    }
    return false;
}

// The register name is not a column, so it is derived again from the code after each load.
void clsTransExiseDetail::AfterLoad()
{
    m_registerName = RegisterName(m_registerCode);
}

// An entry of no kind has nothing to store, yet Saved is raised and true returned, so an owner
// waiting for the event goes on as after a real save.
bool clsTransExiseDetail::Save()
{
    if (EntryKind() == Kind::None) {
        if (m_kindEvents.Saved)
            m_kindEvents.Saved();
        return true;
    }
    // Mode 1 is left alone; any other mode is turned into 2, the mode Load1 sets for a stored
    // entry.
    if (OperationMode() != 1)
        setOperationMode(2);
    return clsRecord::Save();
}

// A known register name overrides the code before the row is written. An empty or unknown name
// leaves the code as it is, so a record filled by code alone still saves.
QString clsTransExiseDetail::CheckValues()
{
    if (const int code = RegisterCode(m_registerName); code != 0)
        m_registerCode = code;
    return QString();
}

// Runs one query for several sums and returns them in the order asked. The expressions and the
// condition go into the SQL as text and must be the program's own constants; dates and codes
// belong in values, where they are bound. A missing connection throws, so that the caller's catch
// reports it.
std::vector<double> clsTransExiseDetail::Sums(const QStringList& sums, const QString& condition,
                                              const QVariantList& values) const
{
    const std::shared_ptr<dbConnection> db = Connection();
    if (!db)
        throw dvError(dvErr::InvalidProcedureCall, QStringLiteral("No company is open"), kObject);
    QStringList fields;
    for (const QString& sum : sums)
        fields << QStringLiteral("Sum(%1)").arg(sum);
    const auto rs =
        db->query(QStringLiteral("SELECT %1 FROM EXISE_DETAIL WHERE %2").arg(fields.join(QStringLiteral(", ")), condition),
                  values);
    // A sum over no rows comes back Null, which reads as 0, so callers can index the result
    // without checking whether anything matched.
    std::vector<double> result(std::size_t(sums.size()), 0.0);
    if (!rs->isEOF())
        for (int i = 0; i < sums.size(); ++i)
            result[std::size_t(i)] = rs->Value(i).toDouble();
    rs->Close();
    return result;
}

// Totals the debits of all registers dated before the given day and leaves them in the two debit
// members. The day itself is excluded: asked for the 10th, an entry of the 9th counts and one of
// the 10th does not.
bool clsTransExiseDetail::LoadPayableAsOnDate(const QDate& dtAsOnDate)
{
    try {
        const auto sums = Sums({QStringLiteral("EXISE_DETAIL_BED_AMOUNT_DEBIT"), QStringLiteral("EXISE_DETAIL_AED_AMOUNT_DEBIT")},
                               QStringLiteral("EXISE_DETAIL_VOUCHER_DATE < ?"), {dtAsOnDate});
        m_bedDebit = sums[0];
        m_aedDebit = sums[1];
        return true;
    } catch (...) {
        DataManager().Error().ErrorHandler(kObject, QStringLiteral("LoadPayableAsOnDate"));
    }
    return false;
}

// Puts a register's figures for one day into members that otherwise hold an entry's own values.
// The two rate members receive the balance before the day plus the day's credits, and the debit
// members the day's debits. With 500 brought forward, 200 credited and 150 debited that day, the
// BED rate member holds 700 and the BED debit member 150. An unknown register or invalid date
// returns false and changes nothing.
bool clsTransExiseDetail::LoadBalanceDetail(const QDate& dtAsOnDate, const QString& strRegisterName)
{
    try {
        const int code = RegisterCode(strRegisterName);
        if (code == 0 || !dtAsOnDate.isValid())
            return false;
        const auto before =
            Sums({QStringLiteral("EXISE_DETAIL_BED_AMOUNT_CREDIT - EXISE_DETAIL_BED_AMOUNT_DEBIT"),
                  QStringLiteral("EXISE_DETAIL_AED_AMOUNT_CREDIT - EXISE_DETAIL_AED_AMOUNT_DEBIT")},
                 QStringLiteral("EXISE_DETAIL_REGISTER_CODE = ? AND EXISE_DETAIL_VOUCHER_DATE < ?"), {code, dtAsOnDate});
        // The range runs from the day up to but not including the next one, so an entry stored
        // with a time of day still belongs to its day.
        const auto onDate =
            Sums({QStringLiteral("EXISE_DETAIL_BED_AMOUNT_CREDIT"), QStringLiteral("EXISE_DETAIL_BED_AMOUNT_DEBIT"),
                  QStringLiteral("EXISE_DETAIL_AED_AMOUNT_CREDIT"), QStringLiteral("EXISE_DETAIL_AED_AMOUNT_DEBIT")},
                 QStringLiteral("EXISE_DETAIL_REGISTER_CODE = ? AND EXISE_DETAIL_VOUCHER_DATE >= ? AND "
                                "EXISE_DETAIL_VOUCHER_DATE < ?"),
                 {code, dtAsOnDate, dtAsOnDate.addDays(1)});
        m_bedRate = before[0] + onDate[0];
        m_aedRate = before[1] + onDate[2];
        m_bedDebit = onDate[1];
        m_aedDebit = onDate[3];
        return true;
    } catch (...) {
        DataManager().Error().ErrorHandler(kObject, QStringLiteral("LoadBalanceDetail"));
    }
    return false;
}

namespace {

// One balance the adjustments may not take below nil: RG 23A-II keeps its BED and its AED apart,
// RG 23C-II is one balance of both.
struct GuardedBalance
{
    const char* name;
    int code;
    const char* amount; // the credit-minus-debit expression of the balance
    bool bed, aed;      // which of an adjustment's amounts it takes
};
// The order matters: the lists of balances are parallel to this table, and a shortfall carries an
// index into it. PLA is not listed, so its balance is not checked against nil.
const GuardedBalance kGuarded[] = {
    {"RG 23A - II (BED)", 2, "EXISE_DETAIL_BED_AMOUNT_CREDIT - EXISE_DETAIL_BED_AMOUNT_DEBIT", true, false},
    {"RG 23A - II (AED)", 2, "EXISE_DETAIL_AED_AMOUNT_CREDIT - EXISE_DETAIL_AED_AMOUNT_DEBIT", false, true},
    {"RG 23C - II", 3,
     "EXISE_DETAIL_BED_AMOUNT_CREDIT - EXISE_DETAIL_BED_AMOUNT_DEBIT + EXISE_DETAIL_AED_AMOUNT_CREDIT - "
     "EXISE_DETAIL_AED_AMOUNT_DEBIT",
     true, true},
};

// What the adjustments of the date take from the guarded balance.
double Taken(const GuardedBalance& g, const std::vector<clsTransExiseDetail::Adjustment>& adjustments)
{
    // An adjustment named RG 23A - II (BED) with 100 BED and 40 AED adds 100 to the first guarded
    // balance and 40 to the second, because matching goes by code and the flags pick the amounts.
    double taken = 0;
    for (const auto& a : adjustments) {
        const int code = clsTransExiseDetail::RegisterCode(a.RegisterName);
        if (code != g.code)
            continue;
        // RG 23A-II's two names share a code: each of them stands for the amounts it is given.
        if (g.bed)
            taken += a.BEDAmount;
        if (g.aed)
            taken += a.AEDAmount;
    }
    return taken;
}

// One entry of a guarded balance: its day, the voucher it is the entry of (0 for an
// adjustment) and what it adds to the balance.
struct GuardedRow
{
    QDate day;
    qint64 voucher = 0;
    double amount = 0;
};

// Reads every entry of the register in date order, which DayEnds relies on for its running
// balance. The balance expression is put into the SQL as text and comes from the table of guarded
// balances.
std::vector<GuardedRow> GuardedRows(dbConnection& db, const GuardedBalance& g)
{
    std::vector<GuardedRow> rows;
    const auto rs = db.query(QStringLiteral("SELECT EXISE_DETAIL_VOUCHER_DATE, EXISE_DETAIL_TRANS_CODE, "
                                            "EXISE_DETAIL_VOUCHER_TYPE, %1 FROM EXISE_DETAIL WHERE "
                                            "EXISE_DETAIL_REGISTER_CODE = ? ORDER BY EXISE_DETAIL_VOUCHER_DATE")
                                 .arg(QString::fromLatin1(g.amount)),
                             {g.code});
    for (; !rs->isEOF(); rs->MoveNext()) {
        // Adjustments carry no voucher type: they go with no voucher.
        const bool ofVoucher = !rs->Value(2).isNull();
        rows.push_back({clsRecordColumn::StoredDate(rs->Value(0)), ofVoucher ? rs->Value(1).toLongLong() : 0,
                        rs->Value(3).toDouble()});
    }
    rs->Close();
    return rows;
}

// The day-end balances of a guarded balance, for each day it has an entry, without the entries
// of the vouchers left out.
std::map<QDate, double> DayEnds(const std::vector<GuardedRow>& rows, const std::set<qint64>& without = {})
{
    std::map<QDate, double> ends;
    double balance = 0;
    for (const GuardedRow& row : rows) {
        if (row.voucher != 0 && without.count(row.voucher))
            continue;
        balance += row.amount;
        // Later entries of a day overwrite its figure, so the last one leaves the day-end balance.
        // Entries of +100 and -30 on the 1st and +50 on the 3rd give 70 for the 1st and 120 for
        // the 3rd.
        ends[row.day] = balance;
    }
    return ends;
}

// The balance at the end of a day: that of the last day with an entry up to it.
double OnDay(const std::map<QDate, double>& ends, const QDate& day)
{
    // upper_bound finds the first day after the one asked for, so the step back lands on that day
    // or the nearest earlier one. With 70 on the 1st and 120 on the 3rd, the 2nd gives 70; a day
    // before the first entry gives 0.
    auto it = ends.upper_bound(day);
    return it == ends.begin() ? 0 : std::prev(it)->second;
}

// Balances are compared in whole paise, so the tiny remainders of adding doubles do not count:
// -0.004 becomes 0 and is not below nil.
qint64 Paise(double amount)
{
    return std::llround(amount * 100);
}

} // namespace

// Replaces all adjustments of the date with the given ones in one group transaction, then keeps
// the result only if no guarded balance suffers. False can mean a refusal or a failure; a refusal
// leaves its text in m_refused, which is cleared on entry.
bool clsTransExiseDetail::SaveAdjustment(const QDate& dtAsOnDate, const std::vector<Adjustment>& adjustments)
{
    m_refused.clear();
    try {
        const std::shared_ptr<dbConnection> db = Connection();
        if (!db || !dtAsOnDate.isValid())
            return false;
        // The names are checked before the transaction starts, so an unknown one stops the work
        // before any stored entry is deleted.
        for (const Adjustment& a : adjustments)
            if (RegisterCode(a.RegisterName) == 0)
                throw dvError(dvErr::InvalidProcedureCall, QStringLiteral("Unknown register ") + a.RegisterName, kObject);
        dbGroupTransaction group(*db);
        // Adjustment entries carry no voucher (trans code 0); voucher entries of the date stay.
        // The entries written again take the codes of those they replace, in order, so that
        // the date saved again unchanged keeps its rows as they were.
        const QString ofDate = QStringLiteral("EXISE_DETAIL_VOUCHER_DATE >= ? AND EXISE_DETAIL_VOUCHER_DATE < ? AND "
                                              "EXISE_DETAIL_TRANS_CODE = 0");
        const QVariantList dates{dtAsOnDate, dtAsOnDate.addDays(1)};
        // Must be noted before the DELETE. Taken afterwards, the balances would lack the old
        // adjustments, and a smaller new amount could look like a worsening.
        const GuardedBalances before = NoteGuardedBalances(*db);
        std::vector<qint64> replaced;
        for (auto rs = db->query(QStringLiteral("SELECT EXISE_DETAIL_CODE FROM EXISE_DETAIL WHERE %1 ORDER BY "
                                                "EXISE_DETAIL_CODE").arg(ofDate),
                                 dates);
             !rs->isEOF(); rs->MoveNext())
            replaced.push_back(rs->Value(0).toLongLong());
        db->execute(QStringLiteral("DELETE FROM EXISE_DETAIL WHERE %1").arg(ofDate), dates);
        // Counts the old codes handed out again. If 11 and 12 were replaced and three rows are
        // written, they take 11, 12 and the highest code in the table plus 1.
        std::size_t reused = 0;
        const auto insert = [&](int registerCode, const char* document, const char* debitColumn, double amount) {
            const qint64 code = reused < replaced.size()
                                    ? replaced[reused++]
                                    : qint64(DataManager().Ado().GetMax(kTable, QStringLiteral("EXISE_DETAIL_CODE"))) + 1;
            // The texts an adjustment has nothing to say in stay Null: the registers tell
            // adjustments from sales by a missing voucher type.
            db->execute(QStringLiteral("INSERT INTO EXISE_DETAIL (EXISE_DETAIL_CODE, EXISE_DETAIL_VOUCHER_TYPE, "
                                       "EXISE_DETAIL_TRANS_CODE, EXISE_DETAIL_REGISTER_CODE, EXISE_DETAIL_DOCUMENT_NAME, "
                                       "%1, EXISE_DETAIL_DATE_OF_INVOICE, EXISE_DETAIL_DATE_OF_REMOVAL, "
                                       "EXISE_DETAIL_VOUCHER_DATE, EXISE_DETAIL_VOUCHER_NUMBER, "
                                       "EXISE_DETAIL_APPLY_MODVAT, EXISE_DETAIL_APPLY_EXISE) "
                                       "VALUES (?, NULL, 0, ?, ?, ?, NULL, NULL, ?, NULL, NULL, NULL)")
                            .arg(QLatin1String(debitColumn)),
                        {code, registerCode, QString::fromLatin1(document), amount, dtAsOnDate});
            // The record's own code ends as that of the last row written; if no row is written it
            // keeps its earlier value.
            m_code = long(code);
        };
        for (const Adjustment& a : adjustments) {
            const int registerCode = RegisterCode(a.RegisterName);
            // An amount of nil writes no row, so saving a date with nil amounts simply removes its
            // earlier adjustments. BED and AED go into separate rows, each filling its own debit
            // column.
            if (!IsZeroAmount(a.BEDAmount))
                insert(registerCode, "BED Adjusted", "EXISE_DETAIL_BED_AMOUNT_DEBIT", a.BEDAmount);
            if (!IsZeroAmount(a.AEDAmount))
                insert(registerCode, "AED Adjusted", "EXISE_DETAIL_AED_AMOUNT_DEBIT", a.AEDAmount);
        }
        // A register the new amounts take more from may not go below nil on any day from the date
        // on; one left below nil already by what was stored is not held against a smaller amount.
        if (const Shortfall shortfall = BelowNil(*db, before); shortfall.Found) {
            m_refused = ShortfallText(shortfall, QStringLiteral("an adjustment of ") +
                                                     DataManager().String1().RoundIt(
                                                         Taken(kGuarded[shortfall.Guarded], adjustments),
                                                         QStringLiteral("#0.00"), 2));
            // The rollback brings back the adjustments deleted above. The refusal is an ordinary
            // outcome, so it returns false without passing through the error handler.
            group.rollback();
            return false;
        }
        // This comes before the commit so that a failure to remember the date throws past it and
        // the adjustments are not committed either.
        if (!DataManager().SaveEntryConfigs(
                {{QStringLiteral("LastEntry"), QStringLiteral("Exise"), dtAsOnDate.toString(QStringLiteral("dd/MM/yyyy"))}}))
            throw dvError(dvErr::InvalidProcedureCall, QStringLiteral("The adjustment date could not be remembered"),
                          kObject);
        group.commit();
        return true;
    } catch (...) {
        DataManager().Error().ErrorHandler(kObject, QStringLiteral("SaveDataAdjust"));
    }
    return false;
}

namespace {

// The worst of what the balances now are against what they were, as BelowNil tells it.
clsTransExiseDetail::Shortfall Worst(const clsTransExiseDetail::GuardedBalances& before,
                                     const clsTransExiseDetail::GuardedBalances& now)
{
    clsTransExiseDetail::Shortfall worst;
    for (std::size_t i = 0; i < std::size(kGuarded) && i < before.size() && i < now.size(); ++i) {
        // The days of both states are joined, since a removed entry may leave a day that only the
        // earlier state knows. Only the days are used; the balances are looked up again for each.
        std::map<QDate, double> days = now[i];
        days.insert(before[i].begin(), before[i].end());
        for (const auto& entry : days) {
            const QDate& day = entry.first;
            const double is = OnDay(now[i], day), was = OnDay(before[i], day);
            // Only a balance that is below nil and lower than before counts. From 20 to -10 is a
            // shortfall and so is -50 to -80, but -50 to -30 passes because the change improved
            // it.
            if (Paise(is) >= 0 || Paise(is) >= Paise(was))
                continue;
            // The comparison is strict and the days run in ascending order, so of several equally
            // low days the earliest is reported.
            if (!worst.Found || Paise(is) < Paise(worst.Now))
                worst = {true, int(i), QString::fromLatin1(kGuarded[i].name), day, was, is};
        }
        // The first register found below nil is the one told.
        if (worst.Found)
            break;
    }
    return worst;
}

} // namespace

// Returns one map of day-end balances per guarded register, in table order. It reads what the
// given connection sees, so it has to run before the change it is to judge, and on the same
// connection.
clsTransExiseDetail::GuardedBalances clsTransExiseDetail::NoteGuardedBalances(dbConnection& db)
{
    GuardedBalances balances;
    for (const GuardedBalance& g : kGuarded)
        balances.push_back(DayEnds(GuardedRows(db, g)));
    return balances;
}

// Reads the balances as they now stand and compares them with those noted before the change; it
// changes nothing itself, so undoing the change is left to the caller.
clsTransExiseDetail::Shortfall clsTransExiseDetail::BelowNil(dbConnection& db, const GuardedBalances& before)
{
    return Worst(before, NoteGuardedBalances(db));
}

// Decides whether vouchers may be deleted before any of them is, working on rows read once. It
// returns quietly when the deletion may go ahead and throws RemovalRefused when it would leave a
// register short.
void clsTransExiseDetail::CheckRemoval(dbConnection& db, const QList<qint32>& codes)
{
    const std::set<qint64> removing(codes.begin(), codes.end());
    std::vector<std::vector<GuardedRow>> rows;
    // The vouchers among them with entries in a guarded register: only their going changes one.
    std::set<qint64> touching;
    for (const GuardedBalance& g : kGuarded) {
        rows.push_back(GuardedRows(db, g));
        for (const GuardedRow& row : rows.back())
            if (row.voucher != 0 && removing.count(row.voucher))
                touching.insert(row.voucher);
    }
    if (touching.empty())
        return;
    // Recomputes every guarded balance from the rows already read, leaving out the given vouchers,
    // so each trial below costs no further query.
    const auto without = [&rows](const std::set<qint64>& gone) {
        GuardedBalances balances;
        for (const auto& guarded : rows)
            balances.push_back(DayEnds(guarded, gone));
        return balances;
    };
    const GuardedBalances before = without({});
    // The whole selection is judged first, since vouchers deleted together may offset each other.
    // Taking out a credit of 100 and a debit of 100 of the same day changes no day-end balance and
    // passes, though the credit alone might not.
    if (!Worst(before, without(touching)).Found)
        return;
    // The vouchers taken out one after another in the order given: the first whose going
    // leaves a register below nil is the one told.
    std::set<qint64> gone;
    for (qint32 code : codes) {
        // A code given twice is tried once, because the second insert reports that it is already
        // in the set. Vouchers without entries in a guarded register cannot be the cause and are
        // passed over.
        if (!touching.count(code) || !gone.insert(code).second)
            continue;
        const Shortfall shortfall = Worst(before, without(gone));
        if (!shortfall.Found)
            continue;
        RemovalRefused refused;
        refused.shortfall = shortfall;
        const auto rs = db.query(QStringLiteral("SELECT VchNo, VchDate FROM Trans1 WHERE VchCode = ?"), {qint64(code)});
        // If the header row is not found the voucher text stays empty, and Text then speaks of the
        // vouchers in general.
        if (!rs->isEOF())
            refused.voucher = QStringLiteral("%1 of %2")
                                  .arg(rs->Value(0).toString(),
                                       dbValue::shownText(clsRecordColumn::StoredDate(rs->Value(1))));
        rs->Close();
        throw refused;
    }
}

QString clsTransExiseDetail::RemovalRefused::Text() const
{
    return Text(voucher.isEmpty() ? QStringLiteral("deleting these vouchers") : QStringLiteral("deleting voucher ") + voucher);
}

// Builds one sentence from a shortfall and the caller's words for the change, which are set in the
// middle and so must read as its subject. With a balance of 20 falling to -10 and the words for a
// voucher, it ends "is 20.00: this voucher would leave it at -10.00."
QString clsTransExiseDetail::ShortfallText(const Shortfall& s, const QString& what)
{
    clsString& text = DataManager().String1();
    const auto amount = [&text](double v) { return text.RoundIt(v, QStringLiteral("#0.00"), 2); };
    return QStringLiteral("The balance of %1 on %2 is %3: %4 would leave it at %5.")
        .arg(s.RegisterName, dbValue::shownText(s.Day), amount(s.Was), what, amount(s.Now));
}

// Called after the voucher's entries are written, with the balances noted before. An empty text
// means no guarded balance was made worse below nil.
QString clsTransExiseDetail::VoucherRefusal(dbConnection& db, const GuardedBalances& before)
{
    const Shortfall shortfall = BelowNil(db, before);
    return shortfall.Found ? ShortfallText(shortfall, QStringLiteral("this voucher")) : QString();
}

// Adds one entry for a voucher, as a credit or as a debit. When both amounts round to nil no row
// is written, so a voucher without duty leaves no trace in the registers.
void clsTransExiseDetail::WriteVoucherEntry(dbConnection& db, const VoucherEntry& e)
{
    if (IsZeroAmount(e.BEDAmount) && IsZeroAmount(e.AEDAmount))
        return;
    // The highest code is read on the caller's connection, so rows just inserted in the same
    // transaction are counted. An empty table gives Null, which reads as 0, and the first code is
    // 1.
    const auto max = db.query(QStringLiteral("SELECT Max(EXISE_DETAIL_CODE) FROM EXISE_DETAIL"));
    const qint64 code = (max->isEOF() ? 0 : max->Value(0).toLongLong()) + 1;
    max->Close();
    // Just one of the two apply columns receives this text and the other stays Null, which is how
    // EntryKind tells the kinds apart when the entry is loaded.
    const QString yes = QStringLiteral("Yes");
    const QVariant none;
    // The amounts go to one side and the other side gets an explicit 0, because a Null there would
    // make the credit-minus-debit expression Null.
    const double bed = e.Debit ? 0 : e.BEDAmount, aed = e.Debit ? 0 : e.AEDAmount;
    const double bedDebit = e.Debit ? e.BEDAmount : 0, aedDebit = e.Debit ? e.AEDAmount : 0;
    db.execute(QStringLiteral("INSERT INTO EXISE_DETAIL (EXISE_DETAIL_CODE, EXISE_DETAIL_VOUCHER_TYPE, "
                              "EXISE_DETAIL_TRANS_CODE, EXISE_DETAIL_REGISTER_CODE, EXISE_DETAIL_DOCUMENT_NAME, "
                              "EXISE_DETAIL_BED_AMOUNT_CREDIT, EXISE_DETAIL_AED_AMOUNT_CREDIT, "
                              "EXISE_DETAIL_BED_AMOUNT_DEBIT, EXISE_DETAIL_AED_AMOUNT_DEBIT, EXISE_DETAIL_ASSAMBLE_VALUE, "
                              "EXISE_DETAIL_BED_RATE, EXISE_DETAIL_AED_RATE, EXISE_DETAIL_VOUCHER_DATE, "
                              "EXISE_DETAIL_VOUCHER_NUMBER, EXISE_DETAIL_APPLY_MODVAT, EXISE_DETAIL_APPLY_EXISE) "
                              "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               {code, e.VoucherType, qint64(e.TransCode), RegisterCode(e.RegisterName), e.DocumentName, bed, aed,
                bedDebit, aedDebit, e.AssambleValue, e.BEDRate, e.AEDRate, e.VoucherDate, e.VoucherNumber,
                e.Modvat ? QVariant(yes) : none, e.Modvat ? none : QVariant(yes)});
}

// WriteVoucherEntry only adds rows, so a voucher being saved again needs its earlier entries
// removed first, or its amounts would count twice.
void clsTransExiseDetail::RemoveVoucherEntries(dbConnection& db, long transCode)
{
    // Adjustments carry trans code 0 and no voucher type.
    if (transCode != 0)
        db.execute(QStringLiteral("DELETE FROM EXISE_DETAIL WHERE EXISE_DETAIL_TRANS_CODE = ? AND "
                                  "EXISE_DETAIL_VOUCHER_TYPE IS NOT NULL"),
                   {qint64(transCode)});
}

// Takes the voucher's entry with the lowest code and gives its register's name, or an empty text
// when there is none. The name comes from the code, so either RG 23A - II register reads as the
// BED one.
QString clsTransExiseDetail::VoucherEntryRegister(dbConnection& db, long transCode)
{
    if (transCode == 0)
        return QString();
    const auto rs = db.query(QStringLiteral("SELECT EXISE_DETAIL_REGISTER_CODE FROM EXISE_DETAIL WHERE "
                                            "EXISE_DETAIL_TRANS_CODE = ? AND EXISE_DETAIL_VOUCHER_TYPE IS NOT NULL "
                                            "ORDER BY EXISE_DETAIL_CODE"),
                             {qint64(transCode)});
    const QString name = rs->isEOF() ? QString() : RegisterName(rs->Value(0).toInt());
    rs->Close();
    return name;
}
