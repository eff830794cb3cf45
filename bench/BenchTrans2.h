#pragma once
#include "db/dbConnection.h"
#include "db/dbGroupTransaction.h"

#include <QDate>

// The voucher-line table the database benchmarks read and write: eight columns of every kind.
inline void CreateBenchTrans2(dbConnection& db)
{
    db.execute("CREATE TABLE Trans2 (VchCode Long, SrNumber Integer2, MasterCode1 Long, VchDate Date, "
               "Amount Double, Narration Text(100), Cleared YesNo, VchNo Text(25))");
}

// One row's values as a voucher line gives them.
inline QVariantList BenchTrans2Row(int i)
{
    static const QDate start(2026, 4, 1);
    return {i / 4, i % 4, i % 97, start.addDays(i % 365), i * 1.25, QString("Narration of line %1").arg(i),
            i % 2 == 0, QString("S/%1").arg(i / 4)};
}

inline void FillBenchTrans2(dbConnection& db, int rows)
{
    dbGroupTransaction group(db);
    for (int i = 0; i < rows; ++i)
        db.execute("INSERT INTO Trans2 VALUES (?, ?, ?, ?, ?, ?, ?, ?)", BenchTrans2Row(i));
    group.commit();
}
