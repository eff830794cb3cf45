#pragma once
#include "db/dbConnection.h"
#include "db/dbGroupTransaction.h"

#include <QDate>

// The voucher-line table the database benchmarks read and write, with rows of every column type.
inline void CreateBenchTrans2(dbConnection& db)
{
    db.execute("CREATE TABLE Trans2 (VchCode Long, SrNumber Integer2, MasterCode1 Long, VchDate Date, "
               "Amount Double, Narration Text(100), Cleared YesNo)");
}

inline void FillBenchTrans2(dbConnection& db, int rows)
{
    dbGroupTransaction group(db);
    const QDate start(2026, 4, 1);
    for (int i = 0; i < rows; ++i)
        db.execute("INSERT INTO Trans2 VALUES (?, ?, ?, ?, ?, ?, ?)",
                   {i / 4, i % 4, i % 97, start.addDays(i % 365), i * 1.25, QString("Narration of line %1").arg(i),
                    i % 2 == 0});
    group.commit();
}
