#pragma once
#include "BooksFixture.h"

#include <cmath>

// The books company (year from 1 April 2007) with a unit "Pcs", an item group "Garments"
// holding the items Shirt and Cap and the sub-group "Hosiery" with Sock, and an item Belt in
// Garments whose unit names no master; openings and stock lines written as the invoice
// posting writes them (Value1 the signed stock quantity, D2 the rate), each voucher with its
// header.
class InvSummaryCompany : public BooksTest
{
protected:
    void SetUp() override
    {
        BooksTest::SetUp();
        addMaster(Unit, 8, "Pcs", 0);
        addMaster(Group, 5, "Garments", 0);
        addMaster(SubGroup, 5, "Hosiery", Group);
        item(Shirt, "Shirt", Group);
        item(Cap, "Cap", Group);
        item(Sock, "Sock", SubGroup);
        item(Belt, "Belt", Group, 9999);
    }
    void item(qint32 code, const QString& name, qint32 group, qint32 unit = Unit)
    {
        addMaster(code, 6, name, group);
        db().execute("UPDATE Master SET CM1 = ? WHERE Code = ?", {unit, code});
    }
    void opening(qint32 code, double qty, double value = 0)
    {
        db().execute("INSERT INTO Trans21 (MasterCode, MasterType, S1, S2, D1, D15) VALUES (?, 6, '2007', 'OPBAL', ?, ?)",
                     {code, qty, value});
    }
    // A voucher of one stock line.
    void stockLine(int type, const QDate& date, qint32 itemCode, double qty, double rate = 10)
    {
        const qint32 code = qint32(db().scalar("SELECT Count(*) FROM Trans1").toInt() + 1);
        db().execute("INSERT INTO Trans1 (VchCode, VchType, VchDate, VchNo, AutoVchNo) VALUES (?, ?, ?, ?, ?)",
                     {code, type, date, QString::number(code), code});
        db().execute("INSERT INTO Trans2 (RecType, VchCode, VchType, VchDate, VchNo, SrNumber, MasterCode1, Value1, "
                     "D1, D2, D5) VALUES (2, ?, ?, ?, ?, 1, ?, ?, ?, ?, ?)",
                     {code, type, date, QString::number(code), itemCode, qty, std::abs(qty), rate, std::abs(qty) * rate});
    }

    static constexpr qint32 Unit = 7601;
    static constexpr qint32 Group = 7611;
    static constexpr qint32 SubGroup = 7612;
    static constexpr qint32 Shirt = 7621;
    static constexpr qint32 Cap = 7622;
    static constexpr qint32 Sock = 7623;
    static constexpr qint32 Belt = 7624;
};
