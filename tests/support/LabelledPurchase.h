#pragma once
#include "NewCompanyCodes.h"

#include "db/dbConnection.h"

#include <QDate>
#include <QString>

// A purchase "P-1" (voucher code 700) for the label tests: shirts (item bar code 12, alias
// "SHRT", 2.5 of them at MRP 250, giving 2 labels), caps (1, "CAP", 3.5 at 99.50, giving 4)
// in shade "Red" (bar code 3) and size "8" (7), a watch kept by serial number whose one
// numbered unit 4521 gives its own label, and a line numbered 1000, which gives none.
inline void InsertLabelledPurchase(dbConnection& db, const QDate& date, qint32 party = 0)
{
    db.execute("INSERT INTO Master (Code, MasterType, Name, I5) VALUES (9001, 52, 'Red', 3)");
    db.execute("INSERT INTO Master (Code, MasterType, Name, I5) VALUES (9002, 51, '8', 7)");
    const struct
    {
        int code;
        const char* name;
        int barCode;
        const char* alias;
        int serial;
    } items[] = {{9101, "Shirt", 12, "SHRT", 0}, {9102, "Cap", 1, "CAP", 0}, {9103, "Watch", 0, "WTCH", -1}};
    for (const auto& i : items)
        db.execute("INSERT INTO Master (Code, MasterType, Name, Alias, I5, CM1, ParentGrp, B2) "
                   "VALUES (?, 6, ?, ?, ?, ?, ?, ?)",
                   {i.code, QString::fromLatin1(i.name), QString::fromLatin1(i.alias), i.barCode, kPcs, kGenral,
                    i.serial});
    db.execute("INSERT INTO Trans1 (VchCode, VchType, VchDate, VchNo, AutoVchNo, MasterCode1, D102) "
               "VALUES (700, 2, ?, 'P-1', 1, ?, 1000)",
               {date, party});
    const struct
    {
        int sr, item;
        double qty, mrp;
    } lines[] = {{1, 9101, 2.5, 250}, {2, 9102, 3.5, 99.5}, {3, 9103, 1, 1500}, {1000, 9101, 5, 250}};
    for (const auto& l : lines)
        db.execute("INSERT INTO Trans2 (RecType, VchCode, VchType, VchDate, VchNo, SrNumber, MasterCode1, CM2, CM6, "
                   "CM7, D1, D8) VALUES (2, 700, 2, ?, 'P-1', ?, ?, ?, 9001, 9002, ?, ?)",
                   {date, l.sr, l.item, kPcs, l.qty, l.mrp});
    db.execute("INSERT INTO ItemSerialDetail (VchCode, VchType, VchDate, CM1, CM2, CM3, CM4, D1, D2) "
               "VALUES (700, 2, ?, 4521, 9103, 9001, 9002, 1, 1500)",
               {date});
}
