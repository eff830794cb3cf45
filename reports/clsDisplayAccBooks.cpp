#include "clsDisplayAccBooks.h"

#include "CodeString.h"
#include "adoUtils.h"
#include "clsConstants.h"
#include "clsDataManager.h"
#include "clsError.h"
#include "clsLedgerGather.h"
#include "clsSmartSQL.h"
#include "db/dbCatalog.h"
#include "db/dbConnection.h"
#include "db/dbRecordset.h"
#include "modAccBooksRead.h"

#include <algorithm>
#include <future>
#include <limits>

using namespace modAccBooksRead;

namespace {

constexpr int kAccount = 2;
// The simple vouchers' lines from which an account's ledger is read in two halves at once:
// below it a second statement costs more than it saves.
constexpr qint64 kLinesReadInTwo = 2000;

int LedgerLine()
{
    return DataManager().Constants().REC_TYPE_ACCOUNT_LEDGER();
}

// A signed amount (negative a debit) as the row's two non-negative values.
void SetSigned(clsDisplayAccBooks& row, double amount)
{
    row.setDebit(amount < 0 ? -amount : 0);
    row.setCredit(amount > 0 ? amount : 0);
}

// The fields a ledger record is read by, in the order of LedgerField.
enum LedgerField { fRec, fVchCode, fVchDate, fVchType, fVchNo, fName, fBal, fShortNarr, fNarration1, fNarration2,
                   fMasterCode1, fCompCode, fCompIndex, fLedgerFields };

void LedgerFields(const dbRecordset& rs, int* fields)
{
    static const char* const names[fLedgerFields] = {"Rec", "VchCode", "VchDate", "VchType", "VchNo",
                                                      "Name", "Bal", "ShortNarr", "Narration1", "Narration2",
                                                      "MasterCode1", "CompCode", "CompIndex"};
    for (int i = 0; i < fLedgerFields; ++i)
        fields[i] = Field(rs, names[i]);
}

// The period of a hand-written ledger statement on Trans2.VchDate, both days included.
QString Period(QVariantList& params, const QDate& from, const QDate& to)
{
    params << from << to;
    return QStringLiteral(" And Trans2.VchDate >= ? And Trans2.VchDate <= ?");
}

// The vouchers' headers as the simple vouchers' ledger joins them: through the index that holds
// the columns it shows, when the file has it (SQLite would rather fetch each wide row by its key).
QString LedgerHeaders(dbConnection& db)
{
    static const QString table = QStringLiteral("Trans1"), index = QStringLiteral("LEDGER_01");
    if (!db.catalog().indexExists(table, index))
        return table;
    return table + QStringLiteral(" INDEXED BY ") + dbCatalog::storedIndexName(table, index);
}

QString TypeCondition(qint32 eVchType)
{
    return eVchType == 0 ? QString() : QStringLiteral(" And Trans2.VchType = %1").arg(eVchType);
}

} // namespace

const clsDisplayAccBooks::VoucherStamps& clsDisplayAccBooks::Stamps() const
{
    static const VoucherStamps none;
    return m_stamps ? *m_stamps : none;
}

clsDisplayAccBooks::VoucherStamps& clsDisplayAccBooks::EditStamps()
{
    // Stamps shared with another row are copied before they change.
    if (!m_stamps)
        m_stamps = std::make_shared<VoucherStamps>();
    else if (m_stamps.use_count() > 1)
        m_stamps = std::make_shared<VoucherStamps>(*m_stamps);
    return *m_stamps;
}

bool clsDisplayAccBooks::LedgerRow(const dbRecordset& rs, const int* f, LedgerTexts& texts, clsDisplayAccBooks& row)
{
    row.m_transCode = qint32(rs.intValue(f[fVchCode]));
    row.m_vchDate = texts.date.Date(rs, f[fVchDate]);
    row.m_vchType = qint32(rs.intValue(f[fVchType]));
    row.m_vchNumber = texts.vchNo.Text(rs, f[fVchNo]);
    row.m_recType = quint8(rs.intValue(f[fRec]));
    SetSigned(row, rs.doubleValue(f[fBal]));
    row.m_narration = texts.narration.Text(rs, f[fShortNarr]);
    row.m_longNarration1 = texts.narration1.Text(rs, f[fNarration1]);
    row.m_longNarration2 = texts.narration2.Text(rs, f[fNarration2]);
    if (f[fMasterCode1] >= 0)
        row.m_masterAccCode = qint32(rs.intValue(f[fMasterCode1]));
    if (f[fCompCode] >= 0)
        row.m_companyCode = texts.companyCode.Text(rs, f[fCompCode]);
    if (f[fCompIndex] >= 0)
        row.m_companyIndex = int(rs.intValue(f[fCompIndex]));
    // A row of kind 1 or 3 is named after its own account (MasterCode1) and the account's
    // name is made once a company; the account's own total (kind 2) is named after another,
    // and a group ledger's rows carry no account.
    if ((row.m_masterAccCode != 0 || f[fName] < 0) && row.m_recType != 2) {
        const qint64 key = (qint64(row.m_companyIndex) << 32) | quint32(row.m_masterAccCode);
        const QString* found = texts.names.Find(key);
        if (found) {
            row.m_accountName = *found;
        } else if (f[fName] >= 0) {
            row.m_accountName = texts.names.Insert(key, rs.textValue(f[fName]));
        } else {
            const QString* name = texts.byCode ? texts.byCode->Find(row.m_masterAccCode) : nullptr;
            if (!name)
                return false;
            row.m_accountName = *name;
        }
    } else {
        row.m_accountName = texts.name.Text(rs, f[fName]);
    }
    return true;
}

namespace {

// A forward-only statement read record by record, each row made in the place given.
class LedgerRecords
{
public:
    LedgerRecords(dbConnection& db, const QString& statement, const QVariantList& params,
                  dbCursor cursor = dbCursor::ForwardOnly)
        : m_rs(db.query(statement, params, cursor))
    {
        if (!m_rs->isEOF()) {
            LedgerFields(*m_rs, m_fields);
            m_date = Field(*m_rs, "VchDate");
            m_number = Field(*m_rs, "AutoVchNo");
            m_line = Field(*m_rs, "SrNumber");
            // A statement without the accounts' names (the simple vouchers' lines, which would
            // otherwise read an account row for every line) has them looked up once an account.
            if (m_fields[fName] < 0)
                m_texts.byCode.emplace(db, m_rs.get());
        }
    }
    ~LedgerRecords() { m_rs->Close(); }
    bool atEnd() const { return m_rs->isEOF(); }
    const dbRecordset& record() const { return *m_rs; }
    // The stored date of the record the set stands on.
    const QString& date() { return m_dateText.Text(*m_rs, m_date); }
    int numberField() const { return m_number; }
    int lineField() const { return m_line; }
    const int* fields() const { return m_fields; }
    LedgerTexts& texts() { return m_texts; }
    void next() { m_rs->MoveNext(); }

private:
    std::shared_ptr<dbRecordset> m_rs;
    int m_fields[fLedgerFields] = {};
    int m_date = -1, m_number = -1, m_line = -1;
    KeptText m_dateText;
    LedgerTexts m_texts;
};

} // namespace

// The rows of a statement in its order, a date at a time.
class clsDisplayAccBooks::StatementLedgerReader final : public clsDisplayAccBooks::LedgerReader
{
public:
    StatementLedgerReader(dbConnection& db, const QString& statement, const QVariantList& params)
        : m_records(db, statement, params)
    {
    }
    bool Next() override
    {
        m_rows.clear();
        m_read.clear();
        if (m_records.atEnd())
            return false;
        m_date = m_records.date();
        do {
            const dbRecordset& rs = m_records.record();
            LedgerEntry& entry = m_read.emplace_back();
            if (!LedgerRow(rs, m_records.fields(), m_records.texts(), entry.row)) {
                m_read.pop_back();
                m_records.next();
                continue;
            }
            const int number = m_records.numberField(), line = m_records.lineField();
            entry.autoVchNo = number >= 0 ? rs.intValue(number) : 0;
            entry.srNumber = line >= 0 ? rs.intValue(line) : 0;
            m_records.next();
        } while (!m_records.atEnd() && m_records.date() == m_date);
        for (LedgerEntry& entry : m_read)
            m_rows.push_back(&entry);
        return true;
    }

private:
    LedgerRecords m_records;
    std::vector<LedgerEntry> m_read;
};

// The rows of an account's compound vouchers, in order, with their stored dates.
struct clsDisplayAccBooks::CompoundRows
{
    std::vector<LedgerEntry> entries;
    std::vector<QString> dates;
};

// An account's ledger: the simple vouchers' rows of a date as their statement gives them (in
// date order only) and the compound vouchers' rows of that date among them, then put in order;
// the compound vouchers' rows come in order from their statement (they are few) and those of a
// date without simple vouchers' rows as they come.
class clsDisplayAccBooks::AccountLedgerReader final : public clsDisplayAccBooks::LedgerReader
{
public:
    // The simple vouchers' lines, most of a ledger, are stepped ahead on their own thread
    // while the rows of the lines before are made.
    AccountLedgerReader(CompoundRows compound, dbConnection& db, const QString& simple, const QVariantList& params)
        : m_compound(std::move(compound.entries)), m_compoundDates(std::move(compound.dates))
    {
        m_simple.emplace(db, simple, params, dbCursor::ReadAhead);
    }
    // The compound vouchers' rows of the statement; their statement names its accounts itself:
    // every record is a row.
    static CompoundRows ReadCompound(dbConnection& db, const LedgerStatements& statements)
    {
        CompoundRows rows;
        if (!statements.compound.isEmpty()) {
            LedgerRecords compound(db, statements.compound, statements.compoundParams);
            for (; !compound.atEnd(); compound.next()) {
                rows.dates.push_back(compound.date());
                read(compound, rows.entries.emplace_back());
            }
        }
        return rows;
    }
    bool Next() override
    {
        m_rows.clear();
        m_day.clear();
        const bool simple = !m_simple->atEnd();
        if (m_nextCompound < m_compound.size() &&
            (!simple || StoredTextCompare(m_compoundDates[m_nextCompound], m_simple->date()) < 0)) {
            m_date = m_compoundDates[m_nextCompound];
            while (m_nextCompound < m_compound.size() && StoredTextCompare(m_compoundDates[m_nextCompound], m_date) == 0)
                m_rows.push_back(&m_compound[m_nextCompound++]);
            return true;
        }
        if (!simple)
            return false;
        m_date = m_simple->date();
        do {
            // A line whose other line names no account gives no row.
            if (!read(*m_simple, m_day.emplace_back()))
                m_day.pop_back();
            m_simple->next();
        } while (!m_simple->atEnd() && m_simple->date() == m_date);
        for (LedgerEntry& entry : m_day)
            m_rows.push_back(&entry);
        while (m_nextCompound < m_compound.size() && StoredTextCompare(m_compoundDates[m_nextCompound], m_date) == 0)
            m_rows.push_back(&m_compound[m_nextCompound++]);
        if (m_rows.empty())
            return Next();
        std::stable_sort(m_rows.begin(), m_rows.end(), [](const LedgerEntry* a, const LedgerEntry* b) {
            auto compare = [](auto x, auto y) { return x < y ? -1 : (y < x ? 1 : 0); };
            int c = compare(a->row.m_vchType, b->row.m_vchType);
            if (c == 0)
                c = compare(a->autoVchNo, b->autoVchNo);
            if (c == 0)
                c = StoredTextCompare(a->row.m_vchNumber, b->row.m_vchNumber, true);
            if (c == 0)
                c = compare(a->row.m_transCode, b->row.m_transCode);
            if (c == 0)
                c = compare(a->row.m_recType, b->row.m_recType);
            if (c == 0)
                c = compare(a->srNumber, b->srNumber);
            return c < 0;
        });
        return true;
    }

private:
    // False when the record's account is no account.
    static bool read(LedgerRecords& records, LedgerEntry& entry)
    {
        const dbRecordset& rs = records.record();
        if (!LedgerRow(rs, records.fields(), records.texts(), entry.row))
            return false;
        const int number = records.numberField(), line = records.lineField();
        entry.autoVchNo = number < 0 || rs.isNull(number) ? std::numeric_limits<qint64>::min() : rs.intValue(number);
        entry.srNumber = line >= 0 ? rs.intValue(line) : 0;
        return true;
    }

    std::vector<LedgerEntry> m_compound;
    std::vector<QString> m_compoundDates;
    std::size_t m_nextCompound = 0;
    std::optional<LedgerRecords> m_simple;
    std::vector<LedgerEntry> m_day;
};

std::unique_ptr<clsDisplayAccBooks::LedgerReader> clsDisplayAccBooks::ReadAccountLedger(dbConnection& db,
                                                                                      const LedgerStatements& statements)
{
    return std::make_unique<AccountLedgerReader>(AccountLedgerReader::ReadCompound(db, statements), db,
                                                 statements.simple, statements.simpleParams);
}

void clsDisplayAccBooks::AppendRows(LedgerReader& reader, Rows& rows)
{
    while (reader.Next())
        for (LedgerEntry* entry : reader.Rows())
            rows.push_back(std::move(entry->row));
}

void clsDisplayAccBooks::ReadAccountLedgerInTwo(dbConnection& db, dbConnection& later,
                                                const LedgerStatements& statements, const QVariant& laterFrom,
                                                Rows& rows)
{
    // The compound vouchers' rows of each half: those of the dates before the later half's.
    CompoundRows compound = AccountLedgerReader::ReadCompound(db, statements);
    const QString from = laterFrom.toString();
    const auto cut = std::size_t(
        std::partition_point(compound.dates.begin(), compound.dates.end(),
                             [&](const QString& date) { return StoredTextCompare(date, from) < 0; }) -
        compound.dates.begin());
    CompoundRows laterCompound;
    laterCompound.entries.assign(std::make_move_iterator(compound.entries.begin() + long(cut)),
                                 std::make_move_iterator(compound.entries.end()));
    laterCompound.dates.assign(compound.dates.begin() + long(cut), compound.dates.end());
    compound.entries.resize(cut);
    compound.dates.resize(cut);

    // The earlier half's lines: the simple vouchers' statement with the period's end bound to
    // the split date and left out.
    QString before = statements.simple;
    before.replace(QStringLiteral(" And OwnLine.VchDate <= ? "), QStringLiteral(" And OwnLine.VchDate < ? "));
    // The later half is read on a thread of its own, its connection used there alone, while the
    // earlier half is read here: each half's statement is run where its rows are made (a
    // server answers a statement whole, as it is run). The thread is waited for before this
    // half's reader is let go.
    Rows laterRows;
    const auto readLater = [&] {
        AccountLedgerReader laterHalf(std::move(laterCompound), later, statements.simple,
                                      {laterFrom, statements.simpleParams.value(1)});
        AppendRows(laterHalf, laterRows);
    };
    std::future<void> made;
    try {
        made = std::async(std::launch::async, readLater);
    } catch (const std::system_error&) {
        // No thread to be had: the later half is read here after the earlier one.
    }
    try {
        AccountLedgerReader earlier(std::move(compound), db, before, {statements.simpleParams.value(0), laterFrom});
        AppendRows(earlier, rows);
    } catch (...) {
        if (made.valid())
            made.wait();
        throw;
    }
    if (made.valid())
        made.get();
    else
        readLater();
    rows.insert(rows.end(), std::make_move_iterator(laterRows.begin()), std::make_move_iterator(laterRows.end()));
}

std::unique_ptr<clsDisplayAccBooks::LedgerReader>
clsDisplayAccBooks::ReadLedger(dbConnection& db, const QString& statement, const QVariantList& params)
{
    return std::make_unique<StatementLedgerReader>(db, statement, params);
}

std::optional<clsDisplayAccBooks::Rows> clsDisplayAccBooks::LoadDayBook(const QDate& StartingDate,
                                                                        const QDate& EndingDate)
{
    try {
        Rows rows;
        const auto db = CompanyConnection();
        if (!db)
            return rows;
        // The period's lines are walked in their date index, each with its voucher and account:
        // only the lines of one day are sorted, never the whole period. The number is the
        // voucher's (the date index does not hold it).
        const QString statement = QStringLiteral(
            "SELECT Trans2.VchCode, Trans2.VchDate, Trans2.VchType, Trans1.VchNo, Trans2.MasterCode1, "
            "IIF(Value1>0,Value1,0) as Credit, IIF(Value1<0,-Value1,0) as Debit, Trans1.CreatedBy, "
            "Trans1.CreationTime, Trans1.ModifiedBy, Trans1.ModificationTime, Trans1.AthourisedBy, "
            "Trans1.AthourisationTime FROM Trans2 CROSS JOIN Trans1"
            " WHERE Trans2.VchDate >= ? AND Trans2.VchDate <= ? AND Trans2.RecType = ?"
            " AND Trans1.VchCode = Trans2.VchCode"
            " ORDER BY Trans2.VchDate, Trans2.VchType, Trans1.AutoVchNo, Trans1.VchNo, Trans2.VchCode, "
            "Trans2.SrNumber");
        const QVariantList params = {StartingDate, EndingDate, LedgerLine()};
        int f[14] = {};
        bool first = true;
        // A voucher's number and stamps repeat on each of its lines, an account's name on
        // each of its lines: each is made once.
        KeptText number;
        KeptText stamps[6] = {KeptText(KeptText::Trim), KeptText(KeptText::Stamp), KeptText(KeptText::Trim),
                              KeptText(KeptText::Stamp), KeptText(KeptText::Trim), KeptText(KeptText::Stamp)};
        // The lines name their accounts by code: each account is named once (a line of a code
        // that is no account is left out).
        AccountNamesByCode accountNames(*db);
        ForEach(*db, statement, params, [&](const dbRecordset& rs) {
            if (first) {
                const char* names[14] = {"VchCode", "VchDate", "VchType", "VchNo", "MasterCode1", "", "Debit",
                                         "Credit", "CreatedBy", "CreationTime", "ModifiedBy", "ModificationTime",
                                         "AthourisedBy", "AthourisationTime"};
                for (int i = 0; i < 14; ++i)
                    f[i] = i == 5 ? -1 : Field(rs, names[i]);
                first = false;
            }
            const qint32 account = qint32(rs.intValue(f[4]));
            const QString* name = accountNames.Find(account);
            if (!name)
                return;
            clsDisplayAccBooks row;
            row.m_transCode = qint32(rs.intValue(f[0]));
            row.m_vchDate = rs.dateValue(f[1]);
            row.m_vchType = qint32(rs.intValue(f[2]));
            row.m_vchNumber = number.Text(rs, f[3]);
            row.m_accountCode = account;
            row.m_accountName = *name;
            row.m_debit = rs.doubleValue(f[6]);
            row.m_credit = rs.doubleValue(f[7]);
            // The lines of a voucher come together and carry its one set of stamps.
            if (!rows.empty() && rows.back().m_transCode == row.m_transCode) {
                row.m_stamps = rows.back().m_stamps;
            } else {
                VoucherStamps& s = row.EditStamps();
                s.createdBy = stamps[0].Text(rs, f[8]);
                s.creationTime = stamps[1].Text(rs, f[9]);
                s.modifiedBy = stamps[2].Text(rs, f[10]);
                s.modificationTime = stamps[3].Text(rs, f[11]);
                s.athourisedBy = stamps[4].Text(rs, f[12]);
                s.athourisationTime = stamps[5].Text(rs, f[13]);
            }
            rows.push_back(std::move(row));
        });
        return rows;
    } catch (...) {
        DataManager().Error().ErrorHandler(kObject, QStringLiteral("LoadDayBook"));
    }
    return std::nullopt;
}

clsDisplayAccBooks::LedgerLines clsDisplayAccBooks::CountLedgerLines(dbConnection& db, qint32 lngAccountCode,
                                                                     const QDate& StartingDate, const QDate& EndingDate,
                                                                     qint32 eVchType)
{
    LedgerLines lines;
    const QVariantList params = {lngAccountCode, LedgerLine(), StartingDate, EndingDate};
    const QString lineOf = QStringLiteral(" FROM Trans2 WHERE MasterCode1 = ? AND RecType = ? AND VchDate >= ? AND "
                                          "VchDate <= ?");
    // The index holds the kind of voucher (CM3: 2 simple, above 2 compound) and the voucher of
    // each line; the type of voucher only the rows hold, so the compound vouchers of one type
    // are asked apart. A compound voucher's repeated lines are told apart here: the database's
    // distinct list would look up every simple line's null. The simple lines are not counted
    // apart: the index does not lead with the kind, so each line would be tested for it.
    const QString compound = eVchType == 0 ? QStringLiteral(", group_concat(IIf(CM3 > 2, VchCode, Null))") : QString();
    ForEach(db, QStringLiteral("SELECT Count(*)") + compound + lineOf, params, [&](const dbRecordset& rs) {
        lines.all = rs.Value(0).toLongLong();
        if (eVchType == 0 && !rs.Value(1).isNull()) {
            lines.compound = rs.Value(1).toString().split(QLatin1Char(','), Qt::SkipEmptyParts);
            lines.compound.removeDuplicates();
        }
    });
    if (eVchType != 0)
        ForEach(db, QStringLiteral("SELECT DISTINCT VchCode") + lineOf + QStringLiteral(" AND CM3 > 2") +
                        TypeCondition(eVchType),
                params, [&](const dbRecordset& rs) { lines.compound << QString::number(rs.intValue(0)); });
    return lines;
}

clsDisplayAccBooks::LedgerStatements clsDisplayAccBooks::CreateLedgerQuery(dbConnection& db, qint32 lngAccountCode,
                                                                           const QDate& StartingDate,
                                                                           const QDate& EndingDate,
                                                                           bool bGroupNarration, qint32 eVchType,
                                                                           const QStringList& compound)
{
    LedgerStatements statements;
    const QString A = QString::number(lngAccountCode);
    const QString RT = QString::number(LedgerLine());
    const QString T = TypeCondition(eVchType);

    // The other line of each simple voucher in which the account has a line of the period,
    // reached from the account's own line (one pass over the account's lines).
    // The date is the own line's (the same voucher's date): the account's lines come from
    // their index in date order, so only the vouchers of one day are sorted.
    QString q = QStringLiteral(
                    "SELECT 1 as Rec, Trans2.VchCode, OwnLine.VchDate, Trans2.VchType, Trans2.VchNo, "
                    "-1 * Trans2.Value1 as Bal, Trans2.ShortNarr, Trans1.Narration1, Trans1.Narration2, "
                    "Trans1.AutoVchNo, Trans2.SrNumber, Trans2.MasterCode1, '' as CompCode "
                    " From Trans2 AS OwnLine, Trans2, ") +
                LedgerHeaders(db) + QStringLiteral(" Where OwnLine.MasterCode1 = ") +
                A + QStringLiteral(" And OwnLine.RecType = ") + RT +
                QStringLiteral(" And OwnLine.VchDate >= ? And OwnLine.VchDate <= ? And OwnLine.CM3 = 2"
                               " And Trans2.VchCode = OwnLine.VchCode And Trans2.RecType = ") +
                RT +
                // Redundant with the account test below, but decided on the index: the own
                // line is passed over without being read.
                QStringLiteral(" And Trans2.SrNumber <> OwnLine.SrNumber And Trans2.MasterCode1 <> ") + A +
                // The other line's account is named (and known to be an account) by its code,
                // once an account, as the lines are read.
                QStringLiteral(" And Trans1.VchCode = Trans2.VchCode") + T;
    statements.simpleParams << StartingDate << EndingDate;
    // The index gives the dates' order; the lines of one date are ordered as they are read.
    statements.simple = q + QStringLiteral(" ORDER BY OwnLine.VchDate");

    // Without compound vouchers in the period the two parts below have no rows.
    if (!compound.isEmpty()) {
        QVariantList& params = statements.compoundParams;
        // The account's own lines of each compound voucher, summed (per narration when asked).
        q = bGroupNarration
                 ? QStringLiteral("SELECT 2 as Rec, Trans2.VchCode, Trans2.VchDate, Trans2.VchType, Trans2.VchNo, "
                                  "first(Master.Name) as Name, Sum(Value1) as Bal, Trans2.ShortNarr, Trans1.Narration1, "
                                  "Trans1.Narration2, Trans1.AutoVchNo, first(Trans2.SrNumber) as SrNumber, "
                                  "Trans2.MasterCode1, '' as CompCode ")
                 : QStringLiteral("SELECT 2 as Rec, Trans2.VchCode, Trans2.VchDate, Trans2.VchType, Trans2.VchNo, "
                                  "first(Master.Name) as Name, Sum(Value1) as Bal, first(Trans2.ShortNarr) as ShortNarr, "
                                  "Trans1.Narration1, Trans1.Narration2, Trans1.AutoVchNo, "
                                  "first(Trans2.SrNumber) as SrNumber, Trans2.MasterCode1, '' as CompCode ");
        q += QStringLiteral(" From Trans1, Master, Trans2"
                            " WHERE Trans1.VchCode = Trans2.VchCode And Trans2.CM2 = Master.Code "
                            " And MasterType = 2 And RecType = ") +
             RT + Period(params, StartingDate, EndingDate) + QStringLiteral(" And Trans2.CM3 > 2 And Trans2.MasterCode1 = ") +
             A + T;
        q += bGroupNarration ? QStringLiteral(" Group By Trans2.VchCode, Trans2.VchDate, Trans2.VchType, Trans2.VchNo, "
                                              "Trans1.AutoVchNo, Trans2.ShortNarr, Trans1.Narration1, Trans1.Narration2, "
                                              "Trans2.MasterCode1 ")
                             : QStringLiteral(" Group By Trans2.VchCode, Trans2.VchDate, Trans2.VchType, Trans2.VchNo, "
                                              "Trans1.AutoVchNo, Trans1.Narration1, Trans1.Narration2, "
                                              "Trans2.MasterCode1 ");

        // The other accounts of those vouchers, summed per account.
        q += QStringLiteral(" Union All SELECT 3, Trans2.VchCode, Trans2.VchDate, Trans2.VchType, Trans2.VchNo, "
                                "Master.Name, Sum(Value1), first(Trans2.ShortNarr), Trans1.Narration1, "
                                "Trans1.Narration2, Trans1.AutoVchNo, first(Trans2.SrNumber), Trans2.MasterCode1, '' "
                                " From Trans1, Master, Trans2"
                                " WHERE Trans1.VchCode = Trans2.VchCode And Trans2.MasterCode1 = Master.Code "
                                " And MasterType = 2 And RecType = ") +
                 RT + Period(params, StartingDate, EndingDate) + QStringLiteral(" And Trans2.VchCode In (") +
                 compound.join(QLatin1Char(',')) + QStringLiteral(") And Trans2.CM3 > 2 And Trans2.MasterCode1 <> ") + A +
                 T +
                 QStringLiteral(" Group by Trans2.VchCode, Trans2.VchDate, Trans2.VchType, Trans2.VchNo, Master.Name, "
                                "Trans1.AutoVchNo, Trans1.Narration1, Trans1.Narration2, Trans2.MasterCode1 ");
        statements.compound =
            q + QStringLiteral(" ORDER BY Trans2.VchDate, Trans2.VchType, Trans1.AutoVchNo, Trans2.VchNo, "
                               "Trans2.VchCode, Rec, SrNumber");
    }
    return statements;
}

QString clsDisplayAccBooks::GroupLedgerQuery(const QString& strCodeString, const QDate& StartingDate,
                                             const QDate& EndingDate, QVariantList& params)
{
    const QString RT = QString::number(LedgerLine());
    // The group's subtree as a range of paths: the caller's text is never a wildcard. Each
    // piece that binds values is appended on its own, so the values follow the text's order.
    auto within = [&](const char* column) {
        params << strCodeString << CodeString::RangeEnd(strCodeString);
        return QStringLiteral(" And %1 >= ? And %1 < ?").arg(QLatin1String(column));
    };
    const QString inGroupVouchers =
        QStringLiteral(" And Trans2.VchCode In (Select VchCode from Trans2, Master Where Trans2.MasterCode1 = Master.Code");
    QString q = QStringLiteral(
                    "SELECT 1 as Rec, Trans2.VchCode, Trans2.VchDate, Trans2.VchType, Trans2.VchNo, Master.Name, "
                    "Value1 as Bal, Trans2.ShortNarr, Trans1.AutoVchNo, Trans2.SrNumber, Trans1.Narration1, "
                    "Trans1.Narration2 "
                    " From Trans1, Master, Trans2 "
                    " Where Trans1.VchCode = Trans2.VchCode And Trans2.MasterCode1 = Master.Code "
                    " And Master.MasterType = 2 And RecType = ") +
                RT;
    q += Period(params, StartingDate, EndingDate);
    q += within("Master.CodeString");
    q += QStringLiteral(" And Trans2.CM3 = 2");

    q += QStringLiteral(" Union All SELECT 2, Trans2.VchCode, Trans2.VchDate, Trans2.VchType, Trans2.VchNo, "
                        "First(Master.Name), Sum(Value1), first(Trans2.ShortNarr), Trans1.AutoVchNo, 0, "
                        "Trans1.Narration1, Trans1.Narration2 "
                        " From Trans1, Master, Trans2 "
                        " WHERE Trans1.VchCode = Trans2.VchCode And Trans2.MasterCode1 = Master.Code "
                        " And Master.MasterType = 2 And RecType = ") +
         RT;
    q += Period(params, StartingDate, EndingDate);
    q += inGroupVouchers;
    q += within("CodeString");
    q += QStringLiteral(") And Trans2.CM3 > 2");
    q += within("Master.CodeString");
    q += QStringLiteral(" Group By Trans2.VchCode, Trans2.VchDate, Trans2.VchType, Trans2.VchNo, Trans1.AutoVchNo, "
                        "Trans1.Narration1, Trans1.Narration2 ");

    q += QStringLiteral(" Union All SELECT 3, Trans2.VchCode, Trans2.VchDate, Trans2.VchType, Trans2.VchNo, "
                        "Master.Name, Sum(Value1), first(Trans2.ShortNarr), Trans1.AutoVchNo, first(Trans2.SrNumber), "
                        "Trans1.Narration1, Trans1.Narration2 "
                        " From Trans1, Master, Trans2 "
                        " WHERE Trans1.VchCode = Trans2.VchCode And Trans2.MasterCode1 = Master.Code "
                        " And Master.MasterType = 2 And RecType = ") +
         RT;
    q += Period(params, StartingDate, EndingDate);
    q += inGroupVouchers;
    q += within("CodeString");
    q += QStringLiteral(") And Trans2.CM3 > 2");
    params << strCodeString << CodeString::RangeEnd(strCodeString);
    q += QStringLiteral(" And Not (Master.CodeString >= ? And Master.CodeString < ?)");
    q += QStringLiteral(" Group by Trans2.VchCode, Trans2.VchDate, Trans2.VchType, Trans2.VchNo, Master.Name, "
                        "Trans1.AutoVchNo, Trans1.Narration1, Trans1.Narration2 ");
    q += QStringLiteral(" ORDER BY Trans2.VchDate, Trans2.VchType, Trans1.AutoVchNo, Trans2.VchNo, Trans2.VchCode, "
                        "SrNumber, Rec");
    return q;
}

std::optional<clsDisplayAccBooks::Rows> clsDisplayAccBooks::LoadLedger(qint32 lngAccountCode,
                                                                       const QString& strCodeString,
                                                                       const QDate& StartingDate,
                                                                       const QDate& EndingDate, bool bGroupNarration,
                                                                       qint32 eVchType)
{
    try {
        Rows rows;
        const auto db = CompanyConnection();
        if (!db)
            return rows;
        if (!DataManager().SelectedCompanies().isEmpty()) {
            clsLedgerGather gather(*db);
            gather.Gather(lngAccountCode, strCodeString, StartingDate, EndingDate, bGroupNarration, eVchType);
            return gather.ReadBack();
        }
        if (lngAccountCode == 0) {
            QVariantList params;
            const QString statement = GroupLedgerQuery(strCodeString, StartingDate, EndingDate, params);
            AppendRows(*ReadLedger(*db, statement, params), rows);
            return rows;
        }
        // An account's ledger has about a row for each of its lines of the period: counted in
        // the index its statement reads (its pages are then at hand), the list is made that
        // large at once.
        const qint64 version = db->dataVersion();
        LedgerLines count = CountLedgerLines(*db, lngAccountCode, StartingDate, EndingDate, eVchType);
        const qint64 lines = count.all;
        rows.reserve(std::size_t(lines));
        // A long ledger's lines are read in two halves at once, the later on a connection
        // beside the company's own that reads the same state of the file; every statement of
        // the ledger then runs while it is held, and the count is made again under it when
        // another program wrote to the file since.
        const std::unique_ptr<dbConnection::Beside> beside = lines >= kLinesReadInTwo ? db->readBeside() : nullptr;
        if (beside && db->dataVersion() != version)
            count = CountLedgerLines(*db, lngAccountCode, StartingDate, EndingDate, eVchType);
        const LedgerStatements statements = CreateLedgerQuery(*db, lngAccountCode, StartingDate, EndingDate,
                                                              bGroupNarration, eVchType, count.compound);
        if (beside) {
            // The date of the middle line as stored; its date's lines all go to the later half.
            // Any of the account's lines: the compound vouchers' rows are split at the same date.
            const QVariant laterFrom =
                db->scalar(QStringLiteral("SELECT VchDate || '' FROM Trans2 WHERE MasterCode1 = ? AND RecType = ? AND "
                                          "VchDate >= ? AND VchDate <= ? ORDER BY VchDate LIMIT 1 OFFSET ?"),
                           {lngAccountCode, LedgerLine(), StartingDate, EndingDate, lines / 2});
            if (!laterFrom.isNull()) {
                ReadAccountLedgerInTwo(*db, beside->connection(), statements, laterFrom, rows);
                return rows;
            }
        }
        AppendRows(*ReadAccountLedger(*db, statements), rows);
        return rows;
    } catch (...) {
        DataManager().Error().ErrorHandler(kObject, QStringLiteral("LoadLedger"));
    }
    return std::nullopt;
}

std::optional<clsDisplayAccBooks::Rows> clsDisplayAccBooks::LoadCashBankBook(qint32 lngAccountCode,
                                                                             const QDate& StartingDate,
                                                                             const QDate& EndingDate)
{
    try {
        Rows rows;
        const auto db = CompanyConnection();
        if (!db)
            return rows;
        adoUtils& ado = DataManager().Ado();
        clsSmartSQL& sql = ado.SmartSQL();
        sql.Reset();
        sql.setStatementType(clsSmartSQL::Select);
        for (const char* table : {"Trans1", "Master", "Trans2"})
            sql.AddTable(QLatin1String(table));
        for (const char* field : {"VchCode", "VchDate", "VchType", "VchNo"})
            sql.AddField(QLatin1String(field), QStringLiteral("Trans2"));
        sql.AddField(QStringLiteral("Name"), QStringLiteral("Master"));
        sql.AddField(QStringLiteral("IIF(Value1>0,Value1,0) as Credit"));
        sql.AddField(QStringLiteral("IIF(Value1<0,-Value1,0) as Debit"));
        sql.AddWhereClauseComplex(QStringLiteral("Trans1.VchCode = Trans2.VchCode"));
        sql.AddWhereClauseComplex(QStringLiteral("Trans2.MasterCode1 = Master.Code"));
        sql.AddWhereClauseSimple(QStringLiteral("MasterType"), kAccount, QStringLiteral("Master"));
        sql.AddWhereClauseSimple(QStringLiteral("RecType"), LedgerLine(), QStringLiteral("Trans2"));
        sql.AddWhereClauseSimple(QStringLiteral("VchDate"), StartingDate, QStringLiteral("Trans2"),
                                 clsSmartSQL::OpGreaterEqual);
        sql.AddWhereClauseSimple(QStringLiteral("VchDate"), EndingDate, QStringLiteral("Trans2"),
                                 clsSmartSQL::OpLessEqual);
        sql.AddWhereClauseComplex(
            QStringLiteral("Trans2.VchCode In (Select VchCode from Trans2 where MasterCode1 = %1)").arg(lngAccountCode));
        for (const char* field : {"Trans2.VchDate", "Trans2.VchType", "Trans1.AutoVchNo", "Trans2.VchNo",
                                  "Trans2.VchCode", "Trans2.SrNumber"})
            sql.AddOrderClause(QLatin1String(field));
        ForEach(*db, ado.MySQL(), {}, [&](const dbRecordset& rs) {
            clsDisplayAccBooks row;
            row.m_transCode = qint32(rs.intValue(0));
            row.m_vchDate = rs.dateValue(1);
            row.m_vchType = qint32(rs.intValue(2));
            row.m_vchNumber = rs.textValue(3);
            row.m_accountName = rs.textValue(4);
            row.m_credit = rs.doubleValue(5);
            row.m_debit = rs.doubleValue(6);
            rows.push_back(std::move(row));
        });
        return rows;
    } catch (...) {
        DataManager().Error().ErrorHandler(kObject, QStringLiteral("LoadCashBankBook"));
    }
    return std::nullopt;
}

std::optional<clsDisplayAccBooks::Rows> clsDisplayAccBooks::LoadCashBankBook1(qint32 lngAccountCode,
                                                                              const QDate& StartingDate,
                                                                              const QDate& EndingDate)
{
    try {
        Rows rows;
        const auto db = CompanyConnection();
        if (!db)
            return rows;
        struct Line
        {
            qint64 code;
            qint64 serial;
            qint32 type;
        };
        std::vector<Line> lines;
        ForEach(*db,
                QStringLiteral("SELECT VchCode, SrNumber, VchType FROM Trans2 WHERE VchDate >= ? AND VchDate <= ? "
                               "AND MasterCode1 = ? AND RecType = ? ORDER BY VchDate, VchCode, VchNo, SrNumber"),
                {StartingDate, EndingDate, lngAccountCode, LedgerLine()},
                [&](const dbRecordset& rs) { lines.push_back({rs.intValue(0), rs.intValue(1), qint32(rs.intValue(2))}); });
        for (const Line& line : lines)
            ForEach(*db,
                    QStringLiteral("SELECT Trans2.VchCode, Trans2.VchDate, Trans2.VchNo, Master.Name, Trans2.Value1, "
                                   "Trans2.ShortNarr FROM Trans2, Master WHERE Trans2.RecType = ? AND "
                                   "Trans2.VchCode = ? AND Trans2.SrNumber <> ? AND Trans2.MasterCode1 = Master.Code "
                                   "ORDER BY Trans2.SrNumber"),
                    {LedgerLine(), line.code, line.serial}, [&](const dbRecordset& rs) {
                        clsDisplayAccBooks row;
                        row.m_transCode = qint32(rs.intValue(0));
                        row.m_vchDate = rs.dateValue(1);
                        row.m_vchNumber = rs.textValue(2);
                        row.m_accountName = rs.textValue(3);
                        row.m_vchType = line.type;
                        const double value = rs.doubleValue(4);
                        if (value < 0)
                            row.m_debit = -value;
                        else
                            row.m_credit = value;
                        row.m_narration = rs.isNull(5) ? QString() : rs.textValue(5);
                        rows.push_back(std::move(row));
                    });
        return rows;
    } catch (...) {
        DataManager().Error().ErrorHandler(kObject, QStringLiteral("LoadCashBankBook1"));
    }
    return std::nullopt;
}
