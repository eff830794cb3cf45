#pragma once
// Sales that wait for their statutory form, for the sales-tax reports and the keys tests.
#include "db/dbConnection.h"

#include <QDate>
#include <QString>
#include <utility>

inline qint32 StMenuCode(dbConnection& db, const char* sql)
{
    return qint32(db.scalar(QString::fromLatin1(sql)).toLongLong());
}

// A party under the debtors' group, a statutory form "C" and, in May of the company's year,
// a credit sale and a cash sale billed to a named buyer, both waiting for form C, and a sale
// whose form came in; the sales are of the company's first sale type.
inline void StMenuSeed(dbConnection& db)
{
    db.execute("INSERT INTO Master (Code, MasterType, Name, ParentGrp, CodeString, B11) "
               "SELECT 9301, 2, 'Jaipur Traders', Code, CodeString || '009301', 0 FROM Master WHERE Code = 27");
    db.execute("INSERT INTO Master (Code, MasterType, Name, B11) VALUES (9302, 12, 'C', 0)");
    const qint32 cash = StMenuCode(db, "SELECT Code FROM Master WHERE MasterType = 2 AND Name = 'Cash'");
    const qint32 sales = StMenuCode(db, "SELECT Code FROM Master WHERE MasterType = 2 AND Name = 'Sales'");
    const qint32 type = StMenuCode(db, "SELECT Min(Code) FROM Master WHERE MasterType = 13");
    const QDate may(2026, 5, 10);
    const struct
    {
        int code;
        qint32 party;
        double amount;
        int status;
    } bills[] = {{1, 9301, 1040, 0}, {2, cash, 520, 0}, {3, 9301, 300, 5}};
    for (const auto& b : bills) {
        db.execute("INSERT INTO Trans1 (VchCode, VchType, VchDate, VchNo, AutoVchNo, MasterCode1, CM1, CM3, FormRecAmt, "
                   "FormRecStatus) VALUES (?, 9, ?, ?, ?, ?, ?, 9302, ?, ?)",
                   {b.code, may.addDays(b.code), QStringLiteral("S-%1").arg(b.code), b.code, b.party, type, b.amount,
                    b.status});
        int line = 0;
        for (const auto& [account, value] : {std::pair{b.party, -b.amount}, std::pair{sales, b.amount}})
            db.execute("INSERT INTO Trans2 (RecType, VchCode, VchType, VchDate, VchNo, SrNumber, MasterCode1, CM1, "
                       "Value1) VALUES (1, ?, 9, ?, ?, ?, ?, ?, ?)",
                       {b.code, may.addDays(b.code), QStringLiteral("S-%1").arg(b.code), ++line, account, type, value});
    }
    db.execute("INSERT INTO BillingDet (VchCode, PartyName) VALUES (2, 'Walk In Buyer')");
}
