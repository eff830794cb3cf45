/*
 * Sets up the masters and voucher lines from which the inventory books are read in tests. SetUp
 * adds the masters to the books company, and ivbVoucher then writes a voucher's header and its
 * stock lines straight into the tables. ivbCodes reduces a result to short texts that a test can
 * compare.
 */
#pragma once
#include "BooksFixture.h"
#include "clsDisplayInvBooks.h"

#include <optional>

constexpr qint32 kIvbShirt = 7501;
constexpr qint32 kIvbCap = 7502;
constexpr qint32 kIvbUnit = 7601;
constexpr qint32 kIvbRed = 7701;
constexpr qint32 kIvbSize6 = 7801;
constexpr qint32 kIvbCentreB = 8002;
constexpr qint32 kIvbClothing = 7901;

// A company with two items, a unit, a shade, a size and two material centres; stock lines
// written into the voucher tables as the invoice posting writes them.
class InvBooksTest : public BooksTest
{
protected:
    void SetUp() override
    {
        BooksTest::SetUp();
        addMaster(kIvbUnit, 8, "Pcs", 0);
        addMaster(kIvbRed, 9, "Red", 0);
        addMaster(kIvbSize6, 10, "6", 0);
        addMaster(kIvbCentreB, 11, "Centre B", 0);
        addMaster(kIvbClothing, 5, "Clothing", 0);
        // The last argument puts Shirt under Clothing, so that group is added first. Cap gets 0
        // and belongs to no group.
        addMaster(kIvbShirt, 6, "Shirt", kIvbClothing);
        addMaster(kIvbCap, 6, "Cap", 0);
    }

public:
    struct IvbLine
    {
        qint32 item = kIvbShirt;
        // Not derived from d1: a movement of -2 needs value1 = -2 and d1 = 2, both set by the
        // caller.
        double value1 = 1;  // the signed stock quantity
        double d1 = 1;      // the line's quantity
        double rate = 10;
        // Nothing numbers the lines on insertion, so a voucher with several lines keeps 1 on each
        // unless the caller sets them.
        int srNumber = 1;
        int recType = 2;
        qint32 centre = kCentre;
        double d9 = 0;
        double d6 = 0;
        QString narration = {};
        qint32 shade = kIvbRed;
        qint32 size = kIvbSize6;
    };
    // A voucher of stock lines with the party kParty; its number orders it within a day.
    static void ivbVoucher(dbConnection& db, qint32 code, int type, const QDate& date, const std::vector<IvbLine>& lines,
                           const QString& narration1 = QString())
    {
        db.execute("INSERT INTO Trans1 (VchCode, VchType, VchDate, VchNo, AutoVchNo, Narration1, Narration2) "
                   "VALUES (?, ?, ?, ?, ?, ?, '')",
                   {code, type, date, QString::number(code), code, narration1});
        // Each line repeats the header's code, type, date and number. D5 is worked out as d1 times
        // rate, 1 * 10 = 10 for a default line, while party and unit are the same on every line.
        for (const IvbLine& l : lines)
            db.execute("INSERT INTO Trans2 (RecType, VchCode, VchType, VchDate, VchNo, SrNumber, MasterCode1, "
                       "MasterCode2, CM1, CM2, CM6, CM7, Value1, D1, D2, D5, D6, D9, ShortNarr) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                       {l.recType, code, type, date, QString::number(code), l.srNumber, l.item, l.centre, kParty,
                        kIvbUnit, l.shade, l.size, l.value1, l.d1, l.rate, l.d1 * l.rate, l.d6, l.d9,
                        l.narration});
    }

protected:
    // Writes into the fixture's own database; the static overload takes the database as an
    // argument.
    void ivbVoucher(qint32 code, int type, const QDate& date, const std::vector<IvbLine>& lines,
                    const QString& narration1 = QString())
    {
        ivbVoucher(db(), code, type, date, lines, narration1);
    }
    // Gives one text per row, such as 101/Shirt, with the account name where the item name is
    // empty. A missing result and an empty one both give an empty list, so a test that must tell
    // them apart checks the optional itself.
    static QStringList ivbCodes(const std::optional<clsDisplayInvBooks::Rows>& rows)
    {
        QStringList out;
        if (rows)
            for (const clsDisplayInvBooks& r : *rows)
                out << QStringLiteral("%1/%2").arg(r.TransCode()).arg(r.ItemName().isEmpty() ? r.AccountName() : r.ItemName());
        return out;
    }
};
