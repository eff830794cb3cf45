/*
 * Lists gaps in voucher numbering, log-ins and items with doubtful opening figures, and carries
 * out three bulk corrections: new voucher numbers, reference numbers copied from voucher numbers,
 * and opening quantities. The listing methods run one query each and turn its records into rows,
 * either directly or through the gap search. The corrections work inside a dbGroupTransaction and
 * commit at the very end. A refusal is found before the first write, so the caller gets a text and
 * the tables stay as they were. Quantities are compared after rounding in the lists, but exactly
 * when they are written.
 */
#include "clsHouseDisplay.h"
#include "db/dbValue.h"

#include "db/dbConnection.h"
#include "db/dbGroupTransaction.h"
#include "modCarriedYear.h"
#include "db/dbRecordset.h"
#include "clsBusyProgress.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <unordered_map>

#include <unordered_set>

// Compares each number with the one just before it in the walk, so the caller's order decides what
// counts as a gap. Numbers 3, 4, 7 give rows for 5 and 6, both with the date of 4 before and the
// date of 7 after. Nothing is reported below the first number or above the last.
clsHouseDisplay::Rows clsHouseDisplay::MissingNumbers(const std::vector<Numbered>& walk, bool skipHeld)
{
    Rows rows;
    if (walk.empty())
        return rows;
    // In a walk by date a number may be passed over and turn up later. For 1, 5, 2 the step from 1
    // to 5 passes 2, 3 and 4; with skipHeld only 3 and 4 are listed, because 2 is held further on.
    std::unordered_set<qint64> held;
    if (skipHeld)
        for (const Numbered& n : walk)
            held.insert(n.number);
    // Starting from the first entry makes the first pass compare it with itself, which can report
    // nothing.
    qint64 previous = walk.front().number;
    QDate previousDate = walk.front().date;
    for (const Numbered& n : walk) {
        // Compared as a difference so that the largest numbers do not overflow.
        if (n.number > previous && n.number - previous > 1) {
            for (qint64 missing = previous + 1; missing < n.number; ++missing) {
                if (skipHeld && held.count(missing))
                    continue;
                clsHouseDisplayRow row;
                row.UserCode = missing;
                row.DateBefore = previousDate;
                row.DateAfter = n.date;
                rows.push_back(row);
            }
        }
        // Moved on even when the number went down or repeated, so the next gap is measured from
        // the neighbour and not from the highest number so far.
        previous = n.number;
        previousDate = n.date;
    }
    return rows;
}

namespace {

// The select must give the number as its first column and the date as its second; its ORDER BY
// becomes the order of the walk.
std::vector<clsHouseDisplay::Numbered> ReadWalk(dbConnection& db, const QString& sql, const QVariantList& params)
{
    std::vector<clsHouseDisplay::Numbered> walk;
    const auto rs = db.query(sql, params);
    for (; !rs->isEOF(); rs->MoveNext()) {
        // A voucher without a number is left out, so the vouchers on either side of it are
        // compared directly.
        if (rs->Value(0).isNull())
            continue;
        walk.push_back({rs->intValue(0), rs->dateValue(1)});
    }
    return walk;
}

} // namespace

// Both dates are included. Within a day the automatic number decides the order, and VchCode comes
// last so that vouchers equal in all else still come in a fixed order.
clsHouseDisplay::Rows clsHouseDisplay::VoucherReordring(dbConnection& db, long eVchType, const QDate& StartingDate,
                                                        const QDate& EndingDate)
{
    Rows rows;
    const auto rs = db.query(QStringLiteral("SELECT VchCode, VchDate, VchNo, RefDate, RefNo FROM Trans1 "
                                            "WHERE VchType = ? AND VchDate >= ? AND VchDate <= ? "
                                            "ORDER BY VchDate, AutoVchNo, VchNo, VchCode"),
                             {qint64(eVchType), StartingDate, EndingDate});
    for (; !rs->isEOF(); rs->MoveNext()) {
        clsHouseDisplayRow row;
        row.UserCode = rs->intValue(0);
        row.RecordDate1 = rs->dateValue(1);
        row.VchNo = rs->textValue(2);
        // A Null reference date is passed on as an invalid QDate.
        row.RefDate = rs->Value(3).isNull() ? QDate() : rs->dateValue(3);
        row.RefNo = rs->textValue(4);
        rows.push_back(row);
    }
    return rows;
}

// Walks the vouchers by date, where numbers can run backwards, so held numbers are skipped. Held
// means held by a voucher these dates select: a number used only outside them still counts as
// missing. The period asked for is also cut to the financial year by the second pair of date
// conditions.
clsHouseDisplay::Rows clsHouseDisplay::LoadMissingVoucherDate(dbConnection& db, long eVchType,
                                                              const QDate& StartingDate, const QDate& EndingDate,
                                                              const QDate& yearFrom, const QDate& yearTo)
{
    return MissingNumbers(ReadWalk(db,
                                   QStringLiteral("SELECT AutoVchNo, VchDate FROM Trans1 WHERE VchType = ? "
                                                  "AND VchDate >= ? AND VchDate <= ? AND VchDate >= ? "
                                                  "AND VchDate <= ? ORDER BY VchDate, AutoVchNo, VchNo, VchCode"),
                                   {qint64(eVchType), StartingDate, EndingDate, yearFrom, yearTo}),
                          true);
}

// Walks by number, so a held number can never lie inside a gap and need not be looked up. A limit
// of 0 leaves that end open. The limits choose the vouchers read, and gaps are looked for between
// those: from 10 on, with vouchers 13 and 15, only 14 is listed.
clsHouseDisplay::Rows clsHouseDisplay::LoadMissingVoucherCode(dbConnection& db, long eVchType, qint64 FromNumber,
                                                              qint64 ToNumber, const QDate& yearFrom,
                                                              const QDate& yearTo)
{
    QString sql = QStringLiteral("SELECT AutoVchNo, VchDate FROM Trans1 WHERE VchType = ? AND VchDate >= ? "
                                 "AND VchDate <= ?");
    // The values must be added in the order of the question marks, so each optional condition
    // appends its text and its value together.
    QVariantList params{qint64(eVchType), yearFrom, yearTo};
    if (FromNumber != 0) {
        sql += QStringLiteral(" AND AutoVchNo >= ?");
        params << FromNumber;
    }
    if (ToNumber != 0) {
        sql += QStringLiteral(" AND AutoVchNo <= ?");
        params << ToNumber;
    }
    sql += QStringLiteral(" ORDER BY AutoVchNo, VchNo, VchCode");
    return MissingNumbers(ReadWalk(db, sql, params), false);
}

// The year is trimmed on both sides of the comparison, so padding in the stored text or in the
// argument does not hide a log-in.
clsHouseDisplay::Rows clsHouseDisplay::LoadUserLogIn(dbConnection& db, const QDate& StartingDate,
                                                     const QDate& EndingDate, const QString& year)
{
    Rows rows;
    // The whole ending day: everything before the start of the day after it. Only the log-ins
    // into this financial year (one into another year, in the same file, is that year's);
    // log-ins of the same second by the user's name.
    const auto rs = db.query(QStringLiteral("SELECT UserID, S1, S2, DT1, DT2 FROM LogIn WHERE DT1 >= ? AND DT1 < ? "
                                            "AND Trim(S2) = ? ORDER BY DT1, S1, Code"),
                             {QDateTime(StartingDate, QTime(0, 0)), QDateTime(EndingDate.addDays(1), QTime(0, 0)),
                              year.trimmed()});
    for (; !rs->isEOF(); rs->MoveNext()) {
        clsHouseDisplayRow row;
        row.UserCode = rs->intValue(0);
        row.UserName = rs->textValue(1);
        row.YearText = rs->textValue(2);
        row.LogIn = rs->Value(3).toDateTime();
        // A log-in with no recorded end gets an invalid time here.
        row.LogOut = rs->Value(4).isNull() ? QDateTime() : rs->Value(4).toDateTime();
        rows.push_back(row);
    }
    return rows;
}

// Lists the items (MasterType 6) whose CM5 is 0, Null, or a code that no master of type 53 has,
// such as one of another type. Null needs its own test, since in SQL a Null compared by NOT IN is
// not true and the item would drop out.
clsHouseDisplay::Rows clsHouseDisplay::LoadItemOfNoSole(dbConnection& db)
{
    Rows rows;
    // A Null sole is as missing as 0: coalesced, so that it is listed too.
    const auto rs = db.query(QStringLiteral("SELECT Code, Name FROM Master WHERE MasterType = 6 AND "
                                            "(IIf(IsNull(CM5), 0, CM5) = 0 OR CM5 NOT IN "
                                            "(SELECT Code FROM Master WHERE MasterType = 53)) ORDER BY Name, Code"));
    for (; !rs->isEOF(); rs->MoveNext()) {
        clsHouseDisplayRow row;
        row.UserCode = rs->intValue(0);
        row.UserName = rs->textValue(1);
        rows.push_back(row);
    }
    return rows;
}

namespace {

// Rounds halves away from zero, with the decimals held to 0 to 6. Sums of doubles carry tiny
// errors: 0.1 + 0.2 is not exactly 0.3, but at two decimals both round to the same value and
// compare equal.
double HdRounded(double value, int decimals)
{
    const double scale = std::pow(10.0, std::clamp(decimals, 0, 6));
    return std::round(value * scale) / scale;
}

} // namespace

// Sets each item's opening quantity against the sum of its detail records and lists those that
// differ. The joins are outer, and the year and OPBAL conditions stand inside them, so an item
// with only one of the two sides is kept and its other side counts as 0. In the WHERE clause they
// would drop items without an opening record.
clsHouseDisplay::Rows clsHouseDisplay::LoadItemOPeningQtyDetail(dbConnection& db, const QString& year, int qtyDecimals)
{
    Rows rows;
    // The detail is summed once for every item by grouping, then joined.
    const auto rs = db.query(
        QStringLiteral("SELECT M.Code, M.Name, T.D1, G.DetQty FROM (Master AS M LEFT JOIN Trans21 AS T ON "
                       "(T.MasterCode = M.Code AND T.S1 = ? AND T.S2 = 'OPBAL')) LEFT JOIN "
                       "(SELECT MasterCode, Sum(D1) AS DetQty FROM Trans22 WHERE S1 = ? GROUP BY MasterCode) AS G "
                       "ON G.MasterCode = M.Code WHERE M.MasterType = 6 ORDER BY M.Name, M.Code"),
        {year, year});
    for (; !rs->isEOF(); rs->MoveNext()) {
        const double opening = rs->Value(2).isNull() ? 0.0 : rs->doubleValue(2);
        const double detail = rs->Value(3).isNull() ? 0.0 : rs->doubleValue(3);
        // Rounding serves the comparison only: at three decimals 10.0004 and 10 agree and are
        // passed over, while a listed row carries the unrounded figures.
        if (HdRounded(opening, qtyDecimals) == HdRounded(detail, qtyDecimals))
            continue;
        clsHouseDisplayRow row;
        row.UserCode = rs->intValue(0);
        row.UserName = rs->textValue(1);
        row.OpeningQty = opening;
        row.DetailQty = detail;
        rows.push_back(row);
    }
    return rows;
}

// Lists items that have an opening quantity but no opening value. The inner join is enough here,
// because an item without an opening record has no quantity to list.
clsHouseDisplay::Rows clsHouseDisplay::LoadItemOfZeroValue(dbConnection& db, const QString& year, int qtyDecimals)
{
    Rows rows;
    const auto rs = db.query(QStringLiteral("SELECT M.Code, M.Name, T.D1, T.D15 FROM Master AS M INNER JOIN Trans21 AS T "
                                            "ON (T.MasterCode = M.Code AND T.S1 = ? AND T.S2 = 'OPBAL') "
                                            "WHERE M.MasterType = 6 ORDER BY M.Name, M.Code"),
                             {year});
    for (; !rs->isEOF(); rs->MoveNext()) {
        const double opening = rs->Value(2).isNull() ? 0.0 : rs->doubleValue(2);
        const double value = rs->Value(3).isNull() ? 0.0 : rs->doubleValue(3);
        // The value is judged at two decimals whatever the quantity uses: 5 pieces worth 0.004 are
        // listed, 5 worth 0.01 are not. A negative quantity counts as a quantity too.
        if (HdRounded(opening, qtyDecimals) == 0 || HdRounded(value, 2) != 0)
            continue;
        clsHouseDisplayRow row;
        row.UserCode = rs->intValue(0);
        row.UserName = rs->textValue(1);
        row.OpeningQty = opening;
        rows.push_back(row);
    }
    return rows;
}

QStringList clsHouseDisplay::CheckingBooksError()
{
    return {QStringLiteral("Checking Master Names ..."), QStringLiteral("Checking Account Masters ..."),
            QStringLiteral("Account Master Not Repeat ..."), QStringLiteral("Alias Name Not Null ..."),
            QStringLiteral("Print Name Not Null ...")};
}

namespace {

// Codes are bound in chunks well under SQLite's limit of 999 variables a statement.
constexpr size_t kHdChunk = 500;

// A voucher's header as it stood before the change. refNull is kept beside refNo so that a Null
// reference can be told from an empty text.
struct HdVoucher
{
    qint64 type = 0;
    QDate date;
    QString vchNo;
    QString refNo;
    bool refNull = true;
};

// Runs a select whose "IN (%1)" takes the codes, a chunk at a time, handing each row over.
void HdEachRow(dbConnection& db, const std::vector<qint64>& codes, const QString& select,
               const std::function<void(dbRecordset&)>& row)
{
    // 1200 codes make three queries, of 500, 500 and 200; an empty list makes none. Rows arrive
    // chunk by chunk in no promised order, and a code repeated in two chunks brings its row twice.
    for (size_t from = 0; from < codes.size(); from += kHdChunk) {
        const size_t to = std::min(codes.size(), from + kHdChunk);
        QVariantList params;
        QStringList marks;
        for (size_t i = from; i < to; ++i) {
            params << codes[i];
            marks << QStringLiteral("?");
        }
        // Only question marks go into the statement text; the codes themselves are bound. The row
        // function must take what it needs during the call, as the recordset then moves on.
        const auto rs = db.query(select.arg(marks.join(QLatin1Char(','))), params);
        for (; !rs->isEOF(); rs->MoveNext())
            row(*rs);
    }
}

// The headers of the listed vouchers, by code.
std::unordered_map<qint64, HdVoucher> HdReadVouchers(dbConnection& db, const std::vector<qint64>& codes)
{
    // A code with no stored voucher is simply absent from the map, which is how the callers notice
    // it. Repeated codes land on the same entry.
    std::unordered_map<qint64, HdVoucher> read;
    HdEachRow(db, codes,
              QStringLiteral("SELECT VchCode, VchType, VchDate, VchNo, RefNo FROM Trans1 WHERE VchCode IN (%1)"),
              [&read](dbRecordset& rs) {
                  read[rs.intValue(0)] = {rs.intValue(1), rs.dateValue(2), rs.textValue(3), rs.textValue(4),
                                          rs.Value(4).isNull()};
              });
    return read;
}

QString HdDay(const QDate& d)
{
    return dbValue::shownText(d);
}

QString HdFrozenRefusal(const HdVoucher& v, const QDate& frozenBefore)
{
    // The three texts are filled in by one arg call, so a percent sign inside a voucher number is
    // not taken for a place marker.
    return QStringLiteral("Voucher No. %1 of %2 is before the Data Freeze Date %3.\r\nNothing was Changed.")
        .arg(v.vchNo, HdDay(v.date), HdDay(frozenBefore));
}

QString HdNamed(const HdVoucher& v)
{
    return QStringLiteral("Voucher No. %1 of %2").arg(v.vchNo, HdDay(v.date));
}

// Why a renumbering list cannot be written as it stands: a code no voucher has (deleted since
// the list was read), a voucher of another type, one voucher listed twice, a new number that
// is no voucher number (AutoVchNo holds 1 to 2147483647), or one new number given to two
// vouchers. Empty when none of these.
QString HdListRefusal(long eVchType, const std::vector<clsHouseRenumbering>& vouchers,
                      const std::unordered_map<qint64, HdVoucher>& listed)
{
    const QString nothing = QStringLiteral(".\r\nNothing was Changed.");
    std::unordered_set<qint64> seen;
    std::unordered_map<qint64, qint64> givenTo; // new number -> the voucher code given it
    // The first voucher to fail a check decides the message. The lookup has to come first, because
    // the later checks and their texts use the header it finds.
    for (const clsHouseRenumbering& v : vouchers) {
        const auto found = listed.find(v.VchCode);
        if (found == listed.end())
            return QStringLiteral("Voucher Code %1 names no stored voucher: it may have been deleted since the list "
                                  "was shown")
                       .arg(v.VchCode) +
                   nothing;
        if (v.NewNumber < 1 || v.NewNumber > std::numeric_limits<qint32>::max())
            return HdNamed(found->second) +
                   QStringLiteral(" cannot be given the number %1: voucher numbers run from 1 to %2")
                       .arg(QString::number(v.NewNumber), QString::number(std::numeric_limits<qint32>::max())) +
                   nothing;
        if (found->second.type != eVchType)
            return HdNamed(found->second) + QStringLiteral(" is not a voucher of this type") + nothing;
        if (!seen.insert(v.VchCode).second)
            return HdNamed(found->second) + QStringLiteral(" is listed twice") + nothing;
        // emplace keeps the first holder of a number. If codes 11 and 12 are both given 7, the
        // second call returns the entry of 11, and the message can name both. The holder passed
        // the lookup in an earlier round, so at() finds it.
        const auto [holder, first] = givenTo.emplace(v.NewNumber, v.VchCode);
        if (!first)
            return QStringLiteral("New Voucher No. %1 is given to %2 and to %3")
                       .arg(QString::number(v.NewNumber), HdNamed(listed.at(holder->second)), HdNamed(found->second)) +
                   nothing;
    }
    return QString();
}

// The freeze date itself is still open: with 1 April, a voucher of 31 March is frozen and one of 1
// April is not. An invalid freeze date freezes nothing.
bool HdFrozen(const HdVoucher& v, const QDate& frozenBefore)
{
    return frozenBefore.isValid() && v.date.isValid() && v.date < frozenBefore;
}

} // namespace

// Makes every check first, then writes the numbers to all tables in one group. The checks look at
// the numbers as they will be afterwards, so two listed vouchers may swap numbers. An empty list
// returns no refusal and no changes.
clsHouseCommandResult clsHouseDisplay::RenumberVouchers(dbConnection& db, long eVchType,
                                                        const std::vector<clsHouseRenumbering>& vouchers,
                                                        const QDate& yearFrom, const QDate& yearTo,
                                                        const QDate& frozenBefore)
{
    clsHouseCommandResult result;
    if (vouchers.empty())
        return result;
    dbGroupTransaction group(db);
    std::vector<qint64> codes;
    codes.reserve(vouchers.size());
    // Keyed by text because VchNo is text: a stored 007 does not clash with a new 7.
    std::unordered_map<QString, qint64> newNumbers; // new number text -> voucher code
    for (const clsHouseRenumbering& v : vouchers) {
        codes.push_back(v.VchCode);
        newNumbers[QString::number(v.NewNumber)] = v.VchCode;
    }
    const auto listed = HdReadVouchers(db, codes);
    result.Refusal = HdListRefusal(eVchType, vouchers, listed);
    if (!result.Refusal.isEmpty())
        return result;
    // A number the list hands out must not stay with a voucher of the type left out of it.
    const auto rs = db.query(QStringLiteral("SELECT VchCode, VchNo, VchDate FROM Trans1 WHERE VchType = ? "
                                            "AND VchDate >= ? AND VchDate <= ?"),
                             {qint64(eVchType), yearFrom, yearTo});
    for (; !rs->isEOF(); rs->MoveNext()) {
        const qint64 code = rs->intValue(0);
        // Listed vouchers are passed over, as they give up their present number in this same run.
        if (listed.count(code))
            continue;
        const QString held = rs->textValue(1).trimmed();
        if (newNumbers.count(held)) {
            result.Refusal = QStringLiteral("Voucher No. %1 is held by another voucher of this type, dated %2.\r\n"
                                            "Nothing was Changed.")
                                 .arg(held, HdDay(rs->dateValue(2)));
            return result;
        }
    }
    for (const clsHouseRenumbering& v : vouchers) {
        const auto found = listed.find(v.VchCode);
        if (found == listed.end())
            continue;
        // A frozen voucher may stand in the list as long as it keeps its number, so a list that
        // reaches back before the freeze date is refused only when it would alter a voucher there.
        if (found->second.vchNo != QString::number(v.NewNumber) && HdFrozen(found->second, frozenBefore)) {
            result.Refusal = HdFrozenRefusal(found->second, frozenBefore);
            return result;
        }
    }
    // The new numbers go into a table of the connection's own (a temporary one, on the file and
    // on a server alike), so that one statement a table writes them all; a voucher listed
    // twice takes the last number given it.
    db.executeShared(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS HkRenumber (VchCode INTEGER PRIMARY KEY, "
                                    "NewNo TEXT, NewAuto INTEGER)"));
    // The table may still exist from an earlier call on this connection, so it is emptied before
    // it is filled.
    db.executeShared(QStringLiteral("DELETE FROM HkRenumber"));
    // Half the bar for the new numbers, the rest for the three tables that take them.
    const qint64 count = qint64(vouchers.size());
    clsBusyProgress progress(2 * count);
    std::map<qint64, const clsHouseRenumbering*> numbered; // the last number given each voucher
    for (const clsHouseRenumbering& v : vouchers) {
        progress.Next();
        const auto found = listed.find(v.VchCode);
        if (found == listed.end())
            continue;
        numbered[v.VchCode] = &v;
        // Counts only vouchers whose number text really differs, although the updates below
        // rewrite every listed one.
        if (found->second.vchNo != QString::number(v.NewNumber))
            ++result.Changed;
    }
    // Going through the map gives one insert per voucher code, as the table's primary key demands.
    for (const auto& [code, v] : numbered)
        db.executeShared(QStringLiteral("INSERT INTO HkRenumber VALUES (?, ?, ?)"),
                         {code, QString::number(v->NewNumber), v->NewNumber});
    // The place marker takes the name of the table being updated, which ties the inner select to
    // the row being written.
    const QString newNo = QStringLiteral("(SELECT NewNo FROM HkRenumber AS H WHERE H.VchCode = %1.VchCode)");
    // Without this condition the inner select would find nothing for vouchers outside the list and
    // set their numbers to Null.
    const QString listedOnly = QStringLiteral(" WHERE VchCode IN (SELECT VchCode FROM HkRenumber)");
    // The header takes the number twice, as text and as an integer. Trans2 and Excise hold their
    // own copy of the text, so all three must be updated in the same group or they would disagree.
    db.executeShared(QStringLiteral("UPDATE Trans1 SET VchNo = %1, AutoVchNo = (SELECT NewAuto FROM HkRenumber "
                                    "AS H WHERE H.VchCode = Trans1.VchCode)")
                         .arg(newNo.arg(QLatin1String("Trans1"))) +
                     listedOnly);
    progress.Advance(count / 3);
    db.executeShared(QStringLiteral("UPDATE Trans2 SET VchNo = %1").arg(newNo.arg(QLatin1String("Trans2"))) + listedOnly);
    progress.Advance(count / 3);
    db.executeShared(QStringLiteral("UPDATE Excise SET VchNo = %1").arg(newNo.arg(QLatin1String("Excise"))) + listedOnly);
    // The remainder goes into the last step so that the three add up to the count: for 10 vouchers
    // 3, 3 and 4.
    progress.Advance(count - 2 * (count / 3));
    db.executeShared(QStringLiteral("DELETE FROM HkRenumber"));
    // When at least one number changed, all listed codes are noted, including those that kept
    // theirs. This happens before the commit, inside the group.
    if (result.Changed > 0) {
        QList<qint32> renumbered;
        for (qint64 code : codes)
            renumbered << qint32(code);
        modCarriedYear::NoteVouchers(db, renumbered);
    }
    group.commit();
    return result;
}

// Copies each voucher's number into its reference number. Codes without a stored voucher are
// passed over, not refused as in the renumbering. One frozen voucher that would change refuses the
// whole set, which is why changes are collected first and written in a second loop.
clsHouseCommandResult clsHouseDisplay::UpdateRefNumbers(dbConnection& db, const std::vector<qint64>& vchCodes,
                                                        const QDate& frozenBefore)
{
    clsHouseCommandResult result;
    if (vchCodes.empty())
        return result;
    dbGroupTransaction group(db);
    const auto listed = HdReadVouchers(db, vchCodes);
    std::vector<qint64> changing;
    for (qint64 code : vchCodes) {
        const auto found = listed.find(code);
        // Vouchers that already match are dropped before the freeze check, so they cannot cause a
        // refusal. The Null test keeps a voucher with a Null reference in the work even if its own
        // number is empty.
        if (found == listed.end() || (!found->second.refNull && found->second.refNo == found->second.vchNo))
            continue;
        if (HdFrozen(found->second, frozenBefore)) {
            result.Refusal = HdFrozenRefusal(found->second, frozenBefore);
            return result;
        }
        changing.push_back(code);
    }
    clsBusyProgress progress(qint64(changing.size()));
    for (qint64 code : changing) {
        result.Changed += db.execute(QStringLiteral("UPDATE Trans1 SET RefNo = VchNo WHERE VchCode = ?"), {code});
        progress.Next();
    }
    group.commit();
    return result;
}

// Sets the opening quantity (D1) of each item and shifts the running total (D14) by the same
// difference, adding the opening record where there is none. An item given twice ends with its
// last quantity, since each round reads what the one before wrote.
clsHouseCommandResult clsHouseDisplay::UpdateOpeningBalances(dbConnection& db,
                                                             const std::vector<std::pair<qint64, double>>& items,
                                                             const QString& year)
{
    clsHouseCommandResult result;
    if (items.empty())
        return result;
    dbGroupTransaction group(db);
    clsBusyProgress progress(qint64(items.size()));
    for (const auto& [item, qty] : items) {
        progress.Next();
        // A stored Null is read as 0, so an invalid result can only stand for a missing record,
        // which needs an insert instead of an update.
        const QVariant old = db.scalar(QStringLiteral("SELECT IIf(IsNull(D1), 0, D1) FROM Trans21 WHERE MasterCode = ? "
                                                      "AND S1 = ? AND S2 = 'OPBAL'"),
                                       {item, year});
        if (!old.isValid()) {
            // With no record there is no earlier total to shift, so D14 starts equal to the
            // opening quantity. A quantity of 0 also adds a record and counts as a change.
            db.execute(QStringLiteral("INSERT INTO Trans21 (MasterCode, MasterType, S1, S2, D1, D14) "
                                      "VALUES (?, 6, ?, 'OPBAL', ?, ?)"),
                       {item, year, qty, qty});
            ++result.Changed;
            continue;
        }
        // With D1 at 100, D14 at 130 and a new quantity of 120, the difference is 20 and D14
        // becomes 150; the 30 of movements is kept.
        const double before = old.toDouble();
        if (before == qty)
            continue;
        // The movements stay: the running total moves with the opening quantity.
        db.execute(QStringLiteral("UPDATE Trans21 SET D1 = ?, D14 = IIf(IsNull(D14), 0, D14) + ? WHERE MasterCode = ? "
                                  "AND S1 = ? AND S2 = 'OPBAL'"),
                   {qty, qty - before, item, year});
        ++result.Changed;
    }
    // Noted once for the whole set, and only if some record was added or altered.
    if (result.Changed > 0)
        modCarriedYear::NoteOpenings(db);
    group.commit();
    return result;
}
