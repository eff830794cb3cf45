#include "InvoiceFixture.h"

namespace {

class PendingApprovalTest : public InvoiceTest
{
protected:
    // One stock (2) or approval-adjustment (5) row of an approval voucher or of a bill against one.
    void row(int recType, int vchType, long code, const QDate& date, qint32 party, double quantity, double price,
             const QString& number = "1", const QString& challan = QString(), const QString& challanDate = QString())
    {
        db().execute("INSERT INTO Trans2 (RecType, VchType, VchCode, VchNo, VchDate, SrNumber, MasterCode1, CM1, CM2, "
                     "CM6, CM7, Value1, Value3, D2, D3, D8, I1, ShortNarr, ShortNarr1, ShortNarr2) "
                     "VALUES (?, ?, ?, ?, ?, 1, ?, ?, ?, 521, 524, ?, ?, ?, 5, 150, ?, 'on approval', ?, ?)",
                     {recType, vchType, qint64(code), number, date, kItem[0], party, kUnit, quantity,
                      quantity * price, price, recType == 5 ? -2 : 1, challan, challanDate});
    }
    // The pending positions raised, as "serial item quantity amount price tax inventory".
    QStringList pending(long type, qint32 party, const QDate& asOn, bool withChallan = false, int* result = nullptr)
    {
        QStringList out;
        lines.Events().ClassToControl = [&] {
            out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                       .arg(lines.SerialNumber())
                       .arg(lines.ItemName())
                       .arg(lines.BilledQuantity())
                       .arg(lines.Amount())
                       .arg(lines.Price())
                       .arg(lines.TaxAmount())
                       .arg(lines.InventoryCode());
            if (withChallan)
                out.last() += " " + lines.ChallanNo() + " " + lines.ChallanDate();
            EXPECT_EQ(lines.ActualQuantity(), lines.BilledQuantity());
            EXPECT_EQ(lines.UnitName(), QStringLiteral("Pcs."));
            EXPECT_EQ(lines.ItemShortNarr(), QStringLiteral("on approval"));
            EXPECT_EQ(lines.RateFactor(), 1);
        };
        const int r = lines.LoadPartyAppro(type, party, asOn, withChallan);
        if (result)
            *result = r;
        return out;
    }
    clsTransInvoiceDetail lines;
};

TEST_F(PendingApprovalTest, IssuedLessBilledUpToTheDay)
{
    // Issued on approval: 10 at 100.33 and 4 at 90; 3 of the first billed in a sale on 5 June.
    row(2, 11, 1, QDate(2007, 6, 1), kParty, -10, 100.33, "A/1");
    row(2, 11, 1, QDate(2007, 6, 1), kParty, -4, 90, "A/1");
    row(5, 9, 2, QDate(2007, 6, 5), kParty, -3, 100.33, "S/1", "A/1", "01/06/2007");
    // Not counted: a cancelled approval, and an ordinary sale.
    row(102, 11, 3, QDate(2007, 6, 1), kParty, -50, 100.33);
    db().execute("INSERT INTO Trans2 (RecType, VchType, VchCode, VchDate, MasterCode1, CM1, CM2, CM6, CM7, Value1, "
                 "D2, I1) VALUES (2, 9, 4, ?, ?, ?, ?, 521, 524, -20, 100.33, 1)",
                 {QDate(2007, 6, 2), kItem[0], kParty, kUnit});

    EXPECT_EQ(pending(9, kParty, QDate(2007, 6, 4)),
              (QStringList{"1 Item 0 4 360 90 18 -2", "2 Item 0 10 1003.3 100.33 50.17 -2"}));
    // A row on the day counts.
    EXPECT_EQ(pending(9, kParty, QDate(2007, 6, 5)),
              (QStringList{"1 Item 0 4 360 90 18 -2", "2 Item 0 7 702.31 100.33 35.12 -2"}));
    // The approval receipt side: an approval receipt (4) sees the same; the other side nothing.
    EXPECT_EQ(pending(4, 0, QDate(2007, 6, 5)).size(), 2);
    int result = 0;
    EXPECT_EQ(pending(2, kParty, QDate(2007, 6, 5), false, &result), QStringList());
    EXPECT_EQ(result, -1);
    EXPECT_EQ(pending(9, kSalesAcc, QDate(2007, 6, 5), false, &result), QStringList());
    EXPECT_EQ(result, 0);
    // Another type has no pending goods.
    EXPECT_EQ(pending(3, kParty, QDate(2007, 6, 5)), QStringList());

    // Per approval document: the sale carries the approval's number and date as its challan.
    EXPECT_EQ(pending(9, kParty, QDate(2007, 6, 5), true),
              (QStringList{"1 Item 0 4 360 90 18 -2 A/1 01-06-2007", "2 Item 0 7 702.31 100.33 35.12 -2 A/1 01-06-2007"}));
}

// Issued on approval in Dozen of an item kept in Pcs. (Dozen -> Pcs. 12): the stock row keeps
// 24 Pcs. at 10 a Pcs.; the pending position is those 24 Pcs. at 10, in Pcs.
TEST_F(PendingApprovalTest, AnApprovalInAnotherUnitIsPendingInTheItemsUnit)
{
    db().execute("INSERT INTO Master (Code, MasterType, Name) VALUES (7795, 8, 'Dozen')");
    db().execute("INSERT INTO Master (Code, MasterType, Name, CM1, CM2, D1) VALUES (7796, 16, '', 7795, ?, 12)",
                 {kUnit});
    row(2, 11, 1, QDate(2007, 6, 1), kParty, -24, 10, "A/1");
    db().execute("UPDATE Trans2 SET CM2 = 7795 WHERE VchCode = 1");
    EXPECT_EQ(pending(9, kParty, QDate(2007, 6, 4)), QStringList{"1 Item 0 24 240 10 12 -2"});
}

// Issued on approval as 2 Box of an item kept in Pcs. (Box -> Pcs. 10): the stock row keeps 20
// Pcs. at 300 under the unit Box; a sale billing it (Alt+A) keeps the item's unit. Billed in
// full nothing is pending, billed in part what is left, and with the bill gone all of it again.
TEST_F(PendingApprovalTest, ABillInTheItemsUnitSettlesAnApprovalTypedInAnother)
{
    db().execute("INSERT INTO Master (Code, MasterType, Name) VALUES (7795, 8, 'Box')");
    db().execute("INSERT INTO Master (Code, MasterType, Name, CM1, CM2, D1) VALUES (7796, 16, '', 7795, ?, 10)",
                 {kUnit});
    row(2, 11, 1, QDate(2007, 6, 1), kParty, -20, 300, "A/1");
    db().execute("UPDATE Trans2 SET CM2 = 7795 WHERE VchCode = 1");
    const struct
    {
        const char* what;
        double billed;
        QStringList pending;
    } cases[] = {
        {"billed in full", -20, {}},
        {"billed in part", -5, {"1 Item 0 15 4500 300 225 -2"}},
        {"the bill deleted", 0, {"1 Item 0 20 6000 300 300 -2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        db().execute("DELETE FROM Trans2 WHERE VchCode = 2");
        if (c.billed != 0)
            row(5, 9, 2, QDate(2007, 6, 5), kParty, c.billed, 300, "S/1");
        EXPECT_EQ(pending(9, kParty, QDate(2007, 6, 30)), c.pending);
    }
}

TEST_F(PendingApprovalTest, ReceivedOnApprovalForAPurchase)
{
    row(2, 4, 1, QDate(2007, 6, 1), kParty, 6, 50);
    row(2, 4, 2, QDate(2007, 6, 2), kSalesAcc, 2, 50);
    row(5, 2, 3, QDate(2007, 6, 3), kParty, 6, 50);
    // Fully billed for the party; the other party's goods are pending, and with all parties netted.
    EXPECT_EQ(pending(2, kParty, QDate(2007, 6, 30)), QStringList());
    EXPECT_EQ(pending(2, kSalesAcc, QDate(2007, 6, 30)), QStringList{"1 Item 0 2 100 50 5 -2"});
    EXPECT_EQ(pending(11, 0, QDate(2007, 6, 30)), QStringList{"1 Item 0 2 100 50 5 1"});
}

} // namespace
