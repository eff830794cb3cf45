#include "clsHouseDisplay.h"

#include "db/dbConnection.h"
#include "db/dbRecordset.h"

#include <unordered_set>

clsHouseDisplay::Rows clsHouseDisplay::MissingNumbers(const std::vector<Numbered>& walk, bool skipHeld)
{
    Rows rows;
    if (walk.empty())
        return rows;
    std::unordered_set<qint64> held;
    if (skipHeld)
        for (const Numbered& n : walk)
            held.insert(n.number);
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
        previous = n.number;
        previousDate = n.date;
    }
    return rows;
}

namespace {

std::vector<clsHouseDisplay::Numbered> ReadWalk(dbConnection& db, const QString& sql, const QVariantList& params)
{
    std::vector<clsHouseDisplay::Numbered> walk;
    const auto rs = db.query(sql, params);
    for (; !rs->isEOF(); rs->MoveNext()) {
        if (rs->Value(0).isNull())
            continue;
        walk.push_back({rs->intValue(0), rs->dateValue(1)});
    }
    return walk;
}

} // namespace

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
        row.RefDate = rs->Value(3).isNull() ? QDate() : rs->dateValue(3);
        row.RefNo = rs->textValue(4);
        rows.push_back(row);
    }
    return rows;
}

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

clsHouseDisplay::Rows clsHouseDisplay::LoadMissingVoucherCode(dbConnection& db, long eVchType, qint64 FromNumber,
                                                              qint64 ToNumber, const QDate& yearFrom,
                                                              const QDate& yearTo)
{
    QString sql = QStringLiteral("SELECT AutoVchNo, VchDate FROM Trans1 WHERE VchType = ? AND VchDate >= ? "
                                 "AND VchDate <= ?");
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

clsHouseDisplay::Rows clsHouseDisplay::LoadUserLogIn(dbConnection& db, const QDate& StartingDate,
                                                     const QDate& EndingDate)
{
    Rows rows;
    // The whole ending day: everything before the start of the day after it.
    const auto rs = db.query(QStringLiteral("SELECT UserID, S1, S2, DT1, DT2 FROM LogIn WHERE DT1 >= ? AND DT1 < ? "
                                            "ORDER BY DT1, Code"),
                             {QDateTime(StartingDate, QTime(0, 0)), QDateTime(EndingDate.addDays(1), QTime(0, 0))});
    for (; !rs->isEOF(); rs->MoveNext()) {
        clsHouseDisplayRow row;
        row.UserCode = rs->intValue(0);
        row.UserName = rs->textValue(1);
        row.YearText = rs->textValue(2);
        row.LogIn = rs->Value(3).toDateTime();
        row.LogOut = rs->Value(4).isNull() ? QDateTime() : rs->Value(4).toDateTime();
        rows.push_back(row);
    }
    return rows;
}
