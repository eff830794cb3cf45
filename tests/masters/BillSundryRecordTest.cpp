/*
 * Checks how a bill sundry, a Master row of MasterType 9, is numbered, saved, loaded, refused
 * deletion and paged. The tests drive the record through a window that counts what it saved,
 * showed and deleted, and many then read the row by direct SQL, so that a fault shared by saving
 * and loading can't hide. The operation mode is set before a save, 1 to add and 2 to modify; the
 * code is set before a load or a deletion. Rows are also changed behind the record's back to set
 * up cases its own setters would not give.
 */
#include "MastersFixture.h"

#include "clsMasterBillSundry.h"
#include "support/MessageScript.h"

namespace {

// Masters of every new company.
constexpr qint32 kExciseDuty = 453;
// A group, while 56 below is an account. The percentage lookup is tried with the right kind of
// code and with the wrong one.
constexpr qint32 kCashInHandGroup = 4;
constexpr qint32 kCash = 56;

class BillSundryRecordTest : public MastersTest
{
protected:
    using Window = RecordWindow<clsMasterBillSundry>;

    // Adds a sundry in a window of its own, so the saved count must be exactly 1, and returns the
    // code the save gave it.
    long addSundry(const QString& name, bool discontinued = false)
    {
        Window w;
        w.record.setOperationMode(1);
        w.record.setName1(name);
        w.record.setSundryType("A");
        w.record.setSundryOn("A");
        w.record.setDiscontinueMaster(discontinued);
        // EXPECT rather than ASSERT: a GoogleTest ASSERT returns without a value, which doesn't
        // compile in a function returning long. After a failed save the code is therefore still
        // returned.
        EXPECT_TRUE(w.record.Save()) << name.toStdString();
        EXPECT_EQ(w.saved, 1);
        return w.record.Code();
    }
    QVariant column(const char* name, long code) const
    {
        // A placeholder can bind the code but not a column name, so the name is put into the text;
        // pass only literals. A row that is gone yields an invalid QVariant, which the deletion
        // test relies on.
        return db().scalar(QString("SELECT %1 FROM Master WHERE Code = ?").arg(name), {qlonglong(code)});
    }
};

TEST_F(BillSundryRecordTest, ANewSundryTakesTheCodeAfterTheLargestOfAnyKind)
{
    // Clears the way for the row at 600 to hold the largest code. Its type is 8, not 9, so 601 can
    // only come from numbering across all types together.
    db().execute("DELETE FROM Master WHERE Code >= 600");
    db().execute("INSERT INTO Master (Code, MasterType, Name) VALUES (600, 8, 'Box')");
    EXPECT_EQ(addSundry("Octroi"), 601);
    EXPECT_EQ(column("MasterType", 601).toInt(), 9);
}

TEST_F(BillSundryRecordTest, ANewSundryStaysInAddModeAndIsModifiedOnlyWhenItsOwnerSaysSo)
{
    Window w;
    w.record.setOperationMode(1);
    w.record.setName1("Cartage");
    w.record.setSundryType("A");
    w.record.setSundryOn("A");
    w.record.setPercent(50);
    ASSERT_TRUE(w.record.Save());
    const long code = w.record.Code();
    // Still adding: a second save of the same record adds another sundry under a new code.
    EXPECT_EQ(w.record.OperationMode(), 1);
    w.record.setName1("Freight");
    ASSERT_TRUE(w.record.Save());
    EXPECT_EQ(w.record.Code(), code + 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE MasterType = 9 AND Name IN ('Cartage', 'Freight')"), 2);
    // Turned to modify, it updates the row of its code.
    w.record.setOperationMode(2);
    w.record.setPercent(75);
    ASSERT_TRUE(w.record.Save());
    EXPECT_EQ(w.saved, 3);
    EXPECT_EQ(w.record.Code(), code + 1);
    EXPECT_EQ(column("D1", code + 1).toDouble(), 75.0);
    // The first sundry keeps its 50, so the update touched the row of the current code alone.
    EXPECT_EQ(column("D1", code).toDouble(), 50.0);
}

TEST_F(BillSundryRecordTest, EveryColumnRoundTripsWithoutStampsAndTheCodesNamesAreLookedUp)
{
    // Gives a user name that a stamp could record. With a blank user, empty CreatedBy and
    // ModifiedBy columns would prove nothing.
    company->UserMaster().setName1(QStringLiteral("Ramesh"));
    Window w;
    w.record.setOperationMode(1);
    w.record.setName1("Dealer's Commission");
    w.record.setAliasName("DC");
    w.record.setPrintName("Commission");
    w.record.setAccountCode(kCash);
    w.record.setSundryType("S");
    w.record.setSundryOn("P");
    w.record.setPercent(2.5);
    w.record.setPercentOn("G");
    w.record.setPercentCode(kCashInHandGroup);
    w.record.setRoundOffIn("Rupees");
    w.record.setSundryForTaxableItem(true);
    w.record.setAffectCostOfSale(true);
    w.record.setAdjustInSale(true);
    w.record.setSaleAccCode(kCash);
    w.record.setAffectCostOfPurc(true);
    w.record.setAdjustInPurc(true);
    w.record.setPurcAccCode(kCash);
    w.record.setSundryForTax(true);
    w.record.setLedgerPostInSale(true);
    w.record.setLedgerPostInPurc(true);
    w.record.setCanChangeAtInvoicing(true);
    w.record.setDescription("Paid to the dealer");
    w.record.setDiscontinueMaster(true);
    ASSERT_TRUE(w.record.Save());
    const long code = w.record.Code();
    for (const char* audit : {"CreatedBy", "CreationTime", "ModifiedBy", "ModificationTime"})
        EXPECT_TRUE(column(audit, code).toString().isEmpty()) << audit;
    EXPECT_FALSE(column("B1", code).toBool());

    Window loaded;
    // A second window starts without the values set above, so what it shows has come from the
    // database.
    loaded.record.setCode(code);
    loaded.record.Load1();
    ASSERT_EQ(loaded.shown, 1);
    const clsMasterBillSundry& s = loaded.record;
    EXPECT_EQ(s.Name1(), "Dealer's Commission");
    EXPECT_EQ(s.AliasName(), "DC");
    EXPECT_EQ(s.PrintName(), "Commission");
    EXPECT_EQ(s.AccountCode(), kCash);
    EXPECT_EQ(s.AccountName(), "Cash");
    EXPECT_EQ(s.SundryType(), "S");
    EXPECT_EQ(s.SundryOn(), "P");
    EXPECT_EQ(s.Percent(), 2.5);
    EXPECT_EQ(s.PercentOn(), "G");
    EXPECT_EQ(s.PercentCode(), kCashInHandGroup);
    EXPECT_EQ(s.PercentOnName(), "Cash-in-hand");
    EXPECT_EQ(s.RoundOffIn(), "Rupees");
    EXPECT_TRUE(s.SundryForTaxableItem() && s.AffectCostOfSale() && s.AdjustInSale() &&
                s.AffectCostOfPurc() && s.AdjustInPurc() && s.SundryForTax() && s.LedgerPostInSale() &&
                s.LedgerPostInPurc() && s.CanChangeAtInvoicing() && s.DiscontinueMaster());
    EXPECT_EQ(s.SaleAccName(), "Cash");
    EXPECT_EQ(s.PurcAccName(), "Cash");
    EXPECT_EQ(s.Description(), "Paid to the dealer");
    EXPECT_FALSE(s.System());

    // The percentage's master by its kind: an account, another sundry, or nothing.
    const struct
    {
        const char* percentOn;
        qint32 percentCode;
        const char* name;
    } kinds[] = {{"A", kCash, "Cash"}, {"S", kExciseDuty, "Excise Duty"}, {"G", kCash, ""}, {"B", 0, ""}};
    // One record is loaded again for each kind, so a name left from the load before would show:
    // after Excise Duty, the group case must come back empty because 56 is an account, not a
    // group.
    for (const auto& k : kinds) {
        // S3 holds the percentage's kind and CM2 its master's code. C1 holds the description, and
        // NULL there must load as empty text.
        db().execute("UPDATE Master SET S3 = ?, CM2 = ?, C1 = NULL WHERE Code = ?",
                     {k.percentOn, k.percentCode, qlonglong(code)});
        loaded.record.Load1();
        EXPECT_EQ(loaded.record.PercentOnName(), k.name) << k.percentOn;
        EXPECT_TRUE(loaded.record.Description().isEmpty());
    }

    // A modified sundry still carries no stamps.
    loaded.record.setOperationMode(2);
    ASSERT_TRUE(loaded.record.Save());
    EXPECT_TRUE(column("ModifiedBy", code).toString().isEmpty());
}

TEST_F(BillSundryRecordTest, OnlyTheFirstUseOfASundryIsGiven)
{
    const long sundry = addSundry("Octroi");
    const QString code = QString::number(sundry);
    // Used in vouchers all along; each case takes away the use before it.
    db().execute("INSERT INTO Trans2 (RecType, VchCode, MasterCode1) VALUES (10, 3, " + code + ")");
    const struct
    {
        const char* what;
        QStringList setUp;
        const char* reason;
    } cases[] = {
        {"a sale type's tax sundry",
         {"UPDATE Master SET CM3 = " + code + " WHERE Code = 501",
          "UPDATE Master SET CM3 = " + code + " WHERE Code = 531",
          "UPDATE Master SET CM2 = " + code + " WHERE Code = 453"},
         "Sundry Exist In Sales Type"},
        {"a purchase type's",
         {"UPDATE Master SET CM3 = 451 WHERE Code = 501"},
         "Sundry Exist In Purchase Type"},
        {"another sundry's percentage",
         {"UPDATE Master SET CM3 = 451 WHERE Code = 531"},
         "Sundry Exist In Sundry Master Refrence"},
        {"a voucher row", {"UPDATE Master SET CM2 = 0 WHERE Code = 453"}, "Sundry Exist In Some Transaction"},
    };
    // The cases build on one another in the same database, so their order matters. The first sets
    // all the references at once and each later one removes one, which proves the order of the
    // checks: sale type, purchase type, other sundry, voucher.
    for (const auto& c : cases) {
        for (const QString& statement : c.setUp)
            db().execute(statement);
        Window w;
        w.record.setCode(sundry);
        MessageScript script;
        EXPECT_FALSE(w.record.Delete()) << c.what;
        EXPECT_EQ(w.deleted, 0);
        EXPECT_EQ(script.texts(), QStringList{QString("Bill Sundry Master Can't Deleted\r\n") + c.reason})
            << c.what;
        // A refused deletion must leave the row in place.
        EXPECT_EQ(column("Code", sundry).toLongLong(), sundry);
    }

    // The voucher row is the last use left, since the cases have already pointed the other masters
    // elsewhere.
    db().execute("DELETE FROM Trans2");
    Window w;
    w.record.setCode(sundry);
    ASSERT_TRUE(w.record.Delete());
    EXPECT_EQ(w.deleted, 1);
    EXPECT_FALSE(column("Code", sundry).isValid());
}

TEST_F(BillSundryRecordTest, DiscontinuedSundriesAndNamesWithApostrophesAreListedAndPaged)
{
    // The listing is compared whole, so the sundries already there must go first. This also covers
    // the empty list.
    db().execute("DELETE FROM Master WHERE MasterType = 9");
    clsMasterBillSundry sundry;
    EXPECT_TRUE(sundry.GetState().empty());
    addSundry("Packing");
    addSundry("Dealer's Commission", true);
    addSundry("Freight");

    QStringList listed;
    for (const auto& s : sundry.GetState())
        listed << s->Name1();
    // Ordered by name, not by code: Packing was added first and comes last.
    const QStringList expected{"Dealer's Commission", "Freight", "Packing"};
    EXPECT_EQ(listed, expected);

    Window w;
    // Only the name is set, with no code, so paging starts from the name: back to Freight, then to
    // Dealer's Commission, then refused.
    w.record.setName1("Packing");
    ASSERT_TRUE(w.record.GetPrevious());
    ASSERT_TRUE(w.record.GetPrevious());
    EXPECT_EQ(w.record.Name1(), "Dealer's Commission");
    EXPECT_TRUE(w.record.DiscontinueMaster());
    EXPECT_FALSE(w.record.GetPrevious());
    ASSERT_TRUE(w.record.GetNext());
    EXPECT_EQ(w.record.Name1(), "Freight");
    // Already on the first: nothing is loaded again.
    w.record.GetFirst();
    const int shown = w.shown;
    EXPECT_FALSE(w.record.GetFirst());
    EXPECT_EQ(w.shown, shown);
}

} // namespace
