/*
 * Checks the two records that keep one row beside a voucher: clsTransPartyMaster in BillingDet and
 * clsTransVchInfo in VchOtherInfo. Each test sets a voucher code, fills the record through its
 * setters or from an event handler, then calls Save, Load1 or Delete. The result is compared with
 * the events raised and with the rows read back by plain SQL, so a mistake shared by saving and
 * loading still shows. The last test calls a record's Save from the header's Saved handler, where
 * a failure has to undo the whole voucher.
 */
#include "InvoiceFixture.h"

#include "clsTransPartyMaster.h"
#include "clsTransVchInfo.h"
#include "MessageScript.h"

namespace {

class SideRecordTest : public InvoiceTest
{
protected:
    // Appends five texts for each row found, so a duplicate row gives ten entries and fails a
    // comparison with the five expected ones. A voucher without a row gives an empty list.
    QStringList partyRow(long code) const
    {
        QStringList out;
        auto rs = db().query("SELECT PartyName, Address1, Address4, TIN, LSTCode FROM BillingDet WHERE VchCode = ?",
                             {qint64(code)});
        for (; !rs->isEOF(); rs->MoveNext())
            for (int i = 0; i < 5; ++i)
                out << rs->Value(i).toString();
        return out;
    }
    // A table name can't be bound as a parameter, so it is put into the statement text; pass only
    // fixed names here.
    int count(const char* table, long code) const
    {
        return db().scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE VchCode = ?").arg(QLatin1String(table)),
                           {qint64(code)})
            .toInt();
    }
};

// Leaves the code and Address2 unset; the first test relies on Address2 coming back empty. The
// apostrophe in the address would end an SQL text early if it were written into a statement
// unescaped.
void FillParty(clsTransPartyMaster& p, const QString& name)
{
    p.setName1(name);
    p.setAddress1(QStringLiteral("12 O'Neil Road"));
    p.setAddress4(QStringLiteral("Pune"));
    p.setTIN(QStringLiteral("TIN-1"));
    p.setLSTCode(QStringLiteral("L1"));
}

TEST_F(SideRecordTest, PartySavedFromTheWindowAndReadBackUnchanged)
{
    clsTransPartyMaster party;
    int saved = 0;
    // Nothing is set on the record before Save, so the stored row proves that this handler runs
    // before the write. It leaves its bool alone, which lets the save go on.
    party.Events().ControlToClass = [&](bool&) { FillParty(party, QStringLiteral("D'Souza & Sons")); };
    party.Events().Saved = [&] { ++saved; };
    party.setOperationMode(1);
    party.setCode(41);
    EXPECT_TRUE(party.Save());
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(partyRow(41), (QStringList{"D'Souza & Sons", "12 O'Neil Road", "Pune", "TIN-1", "L1"}));

    // A second object, so that the values checked below can only have come from the table.
    clsTransPartyMaster other;
    int shown = 0;
    other.Events().ClassToControl = [&] { ++shown; };
    other.setCode(41);
    EXPECT_TRUE(other.Load1());
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(other.Name1(), QStringLiteral("D'Souza & Sons"));
    EXPECT_EQ(other.Address1(), QStringLiteral("12 O'Neil Road"));
    EXPECT_EQ(other.Address2(), QString());
    EXPECT_EQ(other.LSTCode(), QStringLiteral("L1"));
}

// The previous voucher's party never shows on a voucher without one.
TEST_F(SideRecordTest, LoadOfAVoucherWithoutARowStartsEmpty)
{
    clsTransPartyMaster party;
    // Filled before the code is set, so Load1 has old values to clear when it finds no row for 77.
    // The code itself must survive that clearing.
    FillParty(party, QStringLiteral("Left over"));
    int shown = 0;
    party.Events().ClassToControl = [&] { ++shown; };
    party.setCode(77);
    EXPECT_FALSE(party.Load1());
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(party.Code(), 77);
    EXPECT_EQ(party.Name1(), QString());
    EXPECT_EQ(party.Address1(), QString());
    EXPECT_EQ(party.TIN(), QString());
}

TEST_F(SideRecordTest, SecondSaveReplacesTheRowInsteadOfFailingOrDuplicating)
{
    clsTransPartyMaster party;
    party.setCode(42);
    FillParty(party, QStringLiteral("First"));
    EXPECT_TRUE(party.Save());
    // Same object and same code, with only the name changed: the second Save has to find the row
    // written by the first.
    party.setName1(QStringLiteral("Second"));
    EXPECT_TRUE(party.Save());
    EXPECT_EQ(count("BillingDet", 42), 1);
    EXPECT_EQ(partyRow(42).value(0), QStringLiteral("Second"));
}

TEST_F(SideRecordTest, CancelledSaveWritesNothing)
{
    // Covers both places where a save can be cancelled. With true, ValidateControl stops it and
    // ControlToClass is never reached, so copied stays 0. With false, validation passes and
    // ControlToClass cancels after counting itself, so copied is 1. Both passes can use code 43
    // because neither leaves a row.
    for (const bool atValidate : {true, false}) {
        clsTransPartyMaster party;
        party.setCode(43);
        FillParty(party, QStringLiteral("Never"));
        int copied = 0, saved = 0;
        party.Events().ValidateControl = [&](bool& Cancel) { Cancel = atValidate; };
        party.Events().ControlToClass = [&](bool& Cancel) {
            ++copied;
            Cancel = true;
        };
        party.Events().Saved = [&] { ++saved; };
        EXPECT_FALSE(party.Save()) << atValidate;
        EXPECT_EQ(copied, atValidate ? 0 : 1);
        EXPECT_EQ(saved, 0);
        EXPECT_EQ(count("BillingDet", 43), 0);
    }
}

TEST_F(SideRecordTest, DeleteRemovesTheRowAndRaisesDeletedAlsoWithoutOne)
{
    clsTransPartyMaster party;
    party.setCode(44);
    FillParty(party, QStringLiteral("Gone"));
    ASSERT_TRUE(party.Save());
    int deleted = 0;
    party.Events().Deleted = [&] { ++deleted; };
    EXPECT_TRUE(party.Delete());
    EXPECT_EQ(count("BillingDet", 44), 0);
    // The row is already gone here, yet the call still succeeds and raises Deleted, which brings
    // the count to 2.
    EXPECT_TRUE(party.Delete());
    EXPECT_EQ(deleted, 2);
}

// The tag goes into every text except the two dates, so a value found in the wrong column or
// voucher can be recognised: tag A gives "A Roadways" and "A-ORD".
void FillInfo(clsTransVchInfo& info, const QString& tag)
{
    info.setTransport(tag + QStringLiteral(" Roadways"));
    info.setGrNo(tag + QStringLiteral("-GR"));
    info.setNarration1(tag + QStringLiteral("'s note"));
    info.setOrderNumber(tag + QStringLiteral("-ORD"));
    info.setOrderDate(QStringLiteral("01/07/2007"));
    info.setChallanNumber(tag + QStringLiteral("-CH"));
    info.setChallanDate(QStringLiteral("02/07/2007"));
}

TEST_F(SideRecordTest, OtherInformationKeepsOrderAndChallanInTheSpareColumns)
{
    clsTransVchInfo info;
    info.setOperationMode(1);
    info.setCode(51);
    FillInfo(info, QStringLiteral("A"));
    ASSERT_TRUE(info.Save());
    // OF1 to OF4 hold order number, order date, challan number and challan date, in that order,
    // with the dates as the texts that were set. OF5 belongs to none of them and must read as
    // empty.
    auto rs = db().query("SELECT Transport, Narration1, OF1, OF2, OF3, OF4, OF5 FROM VchOtherInfo WHERE VchCode = 51");
    ASSERT_FALSE(rs->isEOF());
    EXPECT_EQ(rs->Value(0).toString(), QStringLiteral("A Roadways"));
    EXPECT_EQ(rs->Value(1).toString(), QStringLiteral("A's note"));
    EXPECT_EQ(rs->Value(2).toString(), QStringLiteral("A-ORD"));
    EXPECT_EQ(rs->Value(3).toString(), QStringLiteral("01/07/2007"));
    EXPECT_EQ(rs->Value(4).toString(), QStringLiteral("A-CH"));
    EXPECT_EQ(rs->Value(5).toString(), QStringLiteral("02/07/2007"));
    EXPECT_EQ(rs->Value(6).toString(), QString());

    clsTransVchInfo other;
    other.setCode(51);
    EXPECT_TRUE(other.Load1());
    EXPECT_EQ(other.OrderNumber(), QStringLiteral("A-ORD"));
    EXPECT_EQ(other.ChallanDate(), QStringLiteral("02/07/2007"));
    EXPECT_EQ(other.Narration1(), QStringLiteral("A's note"));
}

// An older voucher saved before the table had its row gains one when modified.
TEST_F(SideRecordTest, ModifyingAVoucherWithoutARowInsertsIt)
{
    clsTransVchInfo info;
    // Mode 2 is the modify mode, but no row exists for 52. The first Save therefore has to insert,
    // and the second, still in mode 2, has to change that same row.
    info.setOperationMode(2);
    info.setCode(52);
    FillInfo(info, QStringLiteral("B"));
    ASSERT_TRUE(info.Save());
    EXPECT_EQ(count("VchOtherInfo", 52), 1);
    info.setTransport(QStringLiteral("Changed"));
    ASSERT_TRUE(info.Save());
    EXPECT_EQ(count("VchOtherInfo", 52), 1);
    EXPECT_EQ(db().scalar("SELECT Transport FROM VchOtherInfo WHERE VchCode = 52").toString(), QStringLiteral("Changed"));
}

// One voucher's values never travel into the next one's row.
TEST_F(SideRecordTest, ValuesAreClearedForEachLoadAndForANewVoucher)
{
    db().execute("INSERT INTO VchOtherInfo (VchCode, Transport) VALUES (53, 'Only transport')");
    clsTransVchInfo info;
    info.setCode(51);
    // These values are set under code 51 and never saved. If Load1 filled only the columns that
    // hold something, the order number and narration of "C" would appear on voucher 53.
    FillInfo(info, QStringLiteral("C"));
    info.setCode(53);
    ASSERT_TRUE(info.Load1());
    EXPECT_EQ(info.Transport(), QStringLiteral("Only transport"));
    // Null spare columns load as empty texts.
    EXPECT_EQ(info.OrderNumber(), QString());
    EXPECT_EQ(info.ChallanDate(), QString());
    EXPECT_EQ(info.Narration1(), QString());

    // Moves the same object to a new voucher without a Load1. The transport loaded for 53 must be
    // gone before Save, or it would be stored under 54.
    info.setOperationMode(1);
    info.setCode(54);
    EXPECT_EQ(info.Transport(), QString());
    ASSERT_TRUE(info.Save());
    EXPECT_EQ(db().scalar("SELECT Transport FROM VchOtherInfo WHERE VchCode = 54").toString(), QString());
}

TEST_F(SideRecordTest, TextLongerThanItsColumnIsRefusedWithAMessage)
{
    // The two sides of the limit: 50 characters fill the column exactly and are saved, 51 are
    // refused.
    const struct
    {
        int length;
        bool saved;
    } cases[] = {{50, true}, {51, false}};
    for (const auto& c : cases) {
        // Both cases use code 60, so the row stored by the 50 character case would otherwise be
        // counted in the next one.
        db().execute("DELETE FROM VchOtherInfo");
        clsTransVchInfo info;
        info.setCode(60);
        info.setTransport(QString(c.length, QLatin1Char('T')));
        int saved = 0;
        info.Events().Saved = [&] { ++saved; };
        MessageScript script;
        EXPECT_EQ(info.Save(), c.saved) << c.length;
        EXPECT_EQ(saved, c.saved ? 1 : 0);
        EXPECT_EQ(count("VchOtherInfo", 60), c.saved ? 1 : 0);
        if (c.saved)
            EXPECT_TRUE(script.shown().empty());
        else {
            ASSERT_EQ(script.shown().size(), 1u);
            EXPECT_EQ(script.shown()[0].text, QStringLiteral("Transport can't be longer than 50 characters."));
        }
    }
}

// Saved from the header's Saved, as the entry window does, the row is part of the voucher:
// a row that cannot be written leaves nothing of the voucher.
TEST_F(SideRecordTest, FailedSideRowFailsTheVoucherSave)
{
    // The intact pass must come first: it stores voucher 1, and the broken pass then drops the
    // table and tries voucher 2. One header is therefore expected after each pass, and its number
    // at the end is still 1.
    for (const bool broken : {false, true}) {
        if (broken)
            db().execute("DROP TABLE VchOtherInfo");
        InvoiceWindow w;
        clsTransVchInfo info;
        bool infoSaved = false;
        // The capture copies the handler already installed before the assignment replaces it, and
        // calls it first, so the window's own work on Saved still takes place.
        w.header.Events().Saved = [&, inner = w.header.Events().Saved] {
            inner();
            // Read inside the handler because a new voucher has its code only once the header is
            // being saved.
            info.setCode(w.header.Code());
            info.setTransport(QStringLiteral("Roadways"));
            // The result is only noted and not handed to the header, yet w.save must still return
            // false when the row could not be written.
            infoSaved = info.Save();
        };
        w.setHeader(9, QDate(2007, 7, 10), 100, 100, broken ? "2" : "1");
        MessageScript script;
        EXPECT_EQ(w.save(1), !broken);
        EXPECT_EQ(infoSaved, !broken);
        // The failure is reported by the record that failed.
        ASSERT_EQ(script.shown().size(), broken ? 2u : 0u);
        if (broken) {
            EXPECT_TRUE(script.shown().back().text.contains(QStringLiteral("clsTransVchInfo")));
        }
        EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Trans1").toInt(), 1);
    }
    EXPECT_EQ(db().scalar("SELECT VchNo FROM Trans1").toString(), QStringLiteral("1"));
}

} // namespace
