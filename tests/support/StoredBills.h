#pragma once
// The bills of a voucher type as the company stores them, for the tests that type bills by keys:
// "date party quantity+quantity" a bill, in the order stored.
#include "db/dbConnection.h"
#include "db/dbRecordset.h"

#include <QString>
#include <QStringList>
#include <cmath>

inline QStringList StoredBills(dbConnection& db, int vchType, const QString& dateFormat)
{
    QStringList stored;
    for (auto rs = db.query("SELECT v.VchCode, v.VchDate, m.Name FROM Trans1 v JOIN Master m ON m.Code = v.MasterCode1 "
                            "WHERE v.VchType = ? ORDER BY v.VchCode",
                            {vchType});
         !rs->isEOF(); rs->MoveNext()) {
        QStringList quantities;
        for (auto lines = db.query("SELECT Value1 FROM Trans2 WHERE VchCode = ? AND RecType = 2 ORDER BY SrNumber",
                                   {rs->Value(0)});
             !lines->isEOF(); lines->MoveNext())
            quantities << QString::number(std::abs(lines->doubleValue(0)));
        stored << rs->dateValue(1).toString(dateFormat) + QLatin1Char(' ') + rs->stringValue(2) + QLatin1Char(' ') +
                      quantities.join(QLatin1Char('+'));
    }
    return stored;
}
