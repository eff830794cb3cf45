/*
 * Runs form vouchers through clsTransFormData against a test database: add, modify, delete, load,
 * list and the refusals. FvWindow stands in for the entry window. Its save() fills the header and
 * the bill list, and the record's events then pull the bills in one line at a time during Save and
 * push them out again during Load1. The bills live in Trans1, where FormRecStatus and
 * FormIssStatus hold 0 while a bill waits and the covering voucher's code afterwards. Type 21 is
 * used with the received side and form C, type 22 with the issued side and form D. A bill must be
 * stored with fvBill before a voucher can name it.
 */
#include "VoucherFixture.h"

#include "MessageScript.h"
#include "NewCompanyCodes.h"
#include "clsTransFormData.h"

#include <utility>

namespace {

// fvBill writes it to CM2 of each bill, and a type 22 list asked with it finds those bills, as
// kFormC does through CM3 for type 21.
constexpr qint32 kFormD = 432;

// The entry window's side of a form voucher: the header fields and the bills of its grid.
struct FvWindow
{
    // The handlers set in the constructor capture this, so a window must stay where it was built:
    // a copy's events would still act on the first one.
    clsTransFormData record;
    std::vector<std::pair<qint32, double>> bills;
    // One "serial:bill number:amount" text for each loaded line. Nothing empties it, so a second
    // Load1 on the same window adds to what is there.
    std::vector<QString> loaded;
    int saved = 0;
    int deleted = 0;

    FvWindow()
    {
        // Cancels before a line is taken when none is left. With an empty bill list the serial
        // number 0 already reaches size 0, so the voucher is saved without lines.
        record.Events().ValidateControl2 = [this](bool& cancel) {
            cancel = size_t(record.SrNumber()) >= bills.size();
        };
        record.Events().ControlToClass2 = [this](bool& cancel) {
            // The serial number counts from 1 and the list from 0, so the number is raised first
            // and one is taken off for the index. With two bills the first call takes bills[0] and
            // leaves cancel false (1 of 2); the second takes bills[1] and sets it (2 of 2). That
            // last line is still saved: cancel here only ends the asking.
            record.setSrNumber(record.SrNumber() + 1);
            const auto& [bill, amount] = bills.at(size_t(record.SrNumber() - 1));
            record.setBillCode(bill);
            record.setBillAmount(amount);
            cancel = size_t(record.SrNumber()) >= bills.size();
        };
        record.Events().ClassToControl2 = [this] {
            loaded.push_back(QStringLiteral("%1:%2:%3").arg(record.SrNumber()).arg(record.BillNumber())
                             .arg(record.BillAmount()));
        };
        record.Events().Saved = [this] { ++saved; };
        record.Events().Deleted = [this] { ++deleted; };
    }
    bool save(int mode, int type, const QDate& date, const QString& number, qint32 form, qint32 party,
              std::vector<std::pair<qint32, double>> lines)
    {
        // The bills must be in place before Save, because the handlers read them while it runs.
        // Mode 1 adds a voucher. Mode 2 changes the one whose code the record already holds from
        // an earlier save or Load1.
        bills = std::move(lines);
        record.setOperationMode(mode);
        record.setVchType(type);
        record.setVchDate(date);
        record.setFormNumber(number);
        record.setFormCode(form);
        record.setAccountCode(party);
        record.setNarration(QStringLiteral("by post"));
        return record.Save();
    }
};

class FormVoucherTest : public VoucherTest
{
protected:
    // A sales bill of the party waiting for form C to be received for its amount, and for form
    // D to be issued for half of it.
    void fvBill(qint32 code, const QDate& date, const QString& number, qint32 party, double amount)
    {
        // Both statuses start at 0, so one bill waits on both sides at once: a bill of 1000 waits
        // for 1000 of form C and 500 of form D.
        db().execute("INSERT INTO Trans1 (VchCode, VchType, VchDate, VchNo, MasterCode1, CM3, FormRecAmt, "
                     "FormRecStatus, CM2, FormIssAmt, FormIssStatus) VALUES (?, 9, ?, ?, ?, ?, ?, 0, ?, ?, 0)",
                     {code, date, number, party, kFormC, amount, kFormD, amount / 2});
    }
    QStringList fvPending(int type, qint32 form, qint32 party)
    {
        QStringList out;
        clsTransFormData list;
        // The rows are kept in the order the list returns them, so comparing the texts also checks
        // the sorting.
        for (const auto& row : list.LoadPandingFormList(type, form, party))
            out << QStringLiteral("%1:%2").arg(row.BillNumber).arg(row.BillAmount);
        return out;
    }
    qint64 fvStatus(qint32 bill, const char* column)
    {
        // A column name cannot be bound as a parameter, so it is put into the SQL text, while the
        // bill code is bound.
        return db().scalar(QStringLiteral("SELECT %1 FROM Trans1 WHERE VchCode = ?").arg(QLatin1String(column)), {bill})
            .toLongLong();
    }
};

TEST_F(FormVoucherTest, AVoucherOverTwoPendingBillsIsSavedModifiedAndDeleted)
{
    fvBill(501, QDate(2007, 5, 2), "S-1", acc::A, 1000);
    fvBill(502, QDate(2007, 5, 1), "S-2", acc::A, 250.5);
    fvBill(503, QDate(2007, 5, 1), "S-3", acc::A, 75);
    fvBill(504, QDate(2007, 5, 1), "S-4", acc::B, 90);
    // Oldest first, one date by code; another party's bill is not offered.
    EXPECT_EQ(fvPending(21, kFormC, acc::A), (QStringList{"S-2:250.5", "S-3:75", "S-1:1000"}));

    FvWindow window;
    // Bill 502 is given before 501, against the order of their codes, so the load further down can
    // tell line order from code order.
    ASSERT_TRUE(window.save(1, 21, QDate(2007, 6, 1), "C/123", kFormC, acc::A, {{502, 250.5}, {501, 1000}}));
    EXPECT_EQ(window.saved, 1);
    const qint32 code = window.record.Code();
    EXPECT_EQ(code, 1);
    auto header = db().query("SELECT VchType, FormNo, AutoVchNo, Stamp, PartyCode, FormCode, CreatedBy FROM Trans8");
    ASSERT_FALSE(header->isEOF());
    EXPECT_EQ(header->Value(0).toInt(), 21);
    EXPECT_EQ(header->Value(1).toString(), "C/123");
    // The number is read out of the text "C/123".
    EXPECT_EQ(header->Value(2).toInt(), 123);
    EXPECT_EQ(header->Value(3).toInt(), 1);
    EXPECT_EQ(header->Value(6).toString(), "Asha");
    // The status holds the code of the covering voucher, not a plain flag. That is how a bill can
    // later be told to belong to this voucher or to another.
    EXPECT_EQ(fvStatus(502, "FormRecStatus"), code);
    EXPECT_EQ(fvStatus(501, "FormRecStatus"), code);
    // Covered by the received form, the bills still wait for the form to be issued.
    EXPECT_EQ(fvStatus(501, "FormIssStatus"), 0);
    EXPECT_EQ(fvPending(21, kFormC, acc::A), QStringList{"S-3:75"});
    // All three bills of account A still wait for form D; S-4 belongs to account B.
    EXPECT_EQ(fvPending(22, kFormD, acc::A).size(), 3);

    // Loaded back in line order.
    FvWindow reader;
    reader.record.setCode(code);
    reader.record.setVchType(21);
    ASSERT_TRUE(reader.record.Load1());
    EXPECT_EQ(reader.record.FormNumber(), "C/123");
    EXPECT_EQ(reader.record.AccountName(), "Account A");
    EXPECT_EQ(reader.record.FormName(), "C");
    EXPECT_EQ(reader.loaded, (std::vector<QString>{"1:S-2:250.5", "2:S-1:1000"}));

    // Modified without the first bill: that bill waits again.
    ASSERT_TRUE(window.save(2, 21, QDate(2007, 6, 1), "C/123", kFormC, acc::A, {{501, 1000}}));
    // The stamp is 1 after adding and goes up by one with a modification.
    EXPECT_EQ(db().scalar("SELECT Stamp FROM Trans8 WHERE VchCode = ?", {code}).toInt(), 2);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Trans9 WHERE VchCode = ?", {code}).toInt(), 1);
    EXPECT_EQ(fvPending(21, kFormC, acc::A), (QStringList{"S-2:250.5", "S-3:75"}));

    // Listed with the total of its lines.
    clsTransFormData list;
    // Both ends of the period are included, since a single day finds the voucher. A form code of 0
    // lists every form.
    const auto rows = list.GetState(21, 0, QDate(2007, 6, 1), QDate(2007, 6, 1));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].BillAmount, 1000);
    EXPECT_EQ(rows[0].AccountName, "Account A");
    // The voucher carries form C and type 21, so asking for form D, or for type 22, must find
    // nothing even over the whole year.
    EXPECT_TRUE(list.GetState(21, kFormD, QDate(2007, 4, 1), QDate(2008, 3, 31)).empty());
    EXPECT_TRUE(list.GetState(22, 0, QDate(2007, 4, 1), QDate(2008, 3, 31)).empty());

    ASSERT_TRUE(window.record.DeleteVoucher(code, 21));
    EXPECT_EQ(window.deleted, 1);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Trans8").toInt(), 0);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Trans9").toInt(), 0);
    // Deleting puts the covered bill back among the waiting ones, so S-1, S-2 and S-3 are all
    // offered again.
    EXPECT_EQ(fvPending(21, kFormC, acc::A).size(), 3);
    // Deleting what is gone reports no deletion.
    EXPECT_FALSE(window.record.DeleteVoucher(code, 21));
    EXPECT_EQ(window.deleted, 1);
}

// Two copies change one form voucher: the second is told the first changed it and saves
// nothing; after opening it again its change goes through.
TEST_F(FormVoucherTest, AChangeOrDeleteOverAnotherCopysChangeIsRefused)
{
    fvBill(501, QDate(2007, 5, 2), "S-1", acc::A, 1000);
    fvBill(502, QDate(2007, 5, 1), "S-2", acc::A, 250.5);
    FvWindow first;
    ASSERT_TRUE(first.save(1, 21, QDate(2007, 6, 1), "C/123", kFormC, acc::A, {{502, 250.5}, {501, 1000}}));
    const qint32 code = first.record.Code();
    FvWindow mine, theirs;
    // Both copies read the voucher in the same state, before either of them saves.
    for (FvWindow* copy : {&mine, &theirs}) {
        copy->record.setCode(code);
        copy->record.setVchType(21);
        ASSERT_TRUE(copy->record.Load1());
    }
    // This save drops bill 501 and changes the stored voucher, so what the other copy holds is out
    // of date from here on.
    ASSERT_TRUE(theirs.save(2, 21, QDate(2007, 6, 1), "C/123", kFormC, acc::A, {{502, 250.5}}));
    const QString changed = "Voucher C/123 was changed by another user since you opened it: open it again to see the "
                            "changes, then make yours.\r\nNothing was saved.";
    {
        MessageScript script;
        EXPECT_FALSE(mine.save(2, 21, QDate(2007, 6, 1), "C/123", kFormC, acc::A, {{501, 1000}}));
        EXPECT_FALSE(mine.record.Delete());
        // Saving and deleting are refused with the same text, one message for each attempt.
        EXPECT_EQ(script.texts(), (QStringList{changed, changed}));
    }
    EXPECT_EQ(mine.saved, 0);
    EXPECT_EQ(mine.deleted, 0);
    // The stored voucher is the other copy's version: 502 covered, 501 free, one line.
    EXPECT_EQ(fvStatus(502, "FormRecStatus"), code);
    EXPECT_EQ(fvStatus(501, "FormRecStatus"), 0);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Trans9 WHERE VchCode = ?", {code}).toInt(), 1);

    // Opened again, the change goes through, and so does a second save of the same window.
    ASSERT_TRUE(mine.record.Load1());
    EXPECT_TRUE(mine.save(2, 21, QDate(2007, 6, 1), "C/123", kFormC, acc::A, {{501, 1000}}));
    // A successful save must leave the record in step with what it stored. Otherwise this second
    // save would be refused as a change over its own first one.
    EXPECT_TRUE(mine.save(2, 21, QDate(2007, 6, 1), "C/123", kFormC, acc::A, {{501, 1000}, {502, 250.5}}));
    EXPECT_EQ(fvStatus(501, "FormRecStatus"), code);
    EXPECT_EQ(fvStatus(502, "FormRecStatus"), code);

    // Another copy deletes it meanwhile; the other connection of the same company.
    auto other = anotherCopy();
    // The rows are removed by plain SQL on the other connection, so the open record learns nothing
    // of it until it tries to save.
    other->execute("DELETE FROM Trans9 WHERE VchCode = ?", {code});
    other->execute("DELETE FROM Trans8 WHERE VchCode = ?", {code});
    MessageScript script;
    EXPECT_FALSE(mine.save(2, 21, QDate(2007, 6, 1), "C/123", kFormC, acc::A, {{501, 1000}}));
    EXPECT_EQ(script.texts(),
              QStringList{"Voucher C/123 was deleted by another user since you opened it.\r\nNothing was saved."});
    // The refused save must not bring the deleted voucher back as a new one.
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Trans8").toInt(), 0);
}

TEST_F(FormVoucherTest, ALineIsRefusedWholeWhenItsBillIsCoveredOrGivenMoreThanItWaitsFor)
{
    fvBill(501, QDate(2007, 5, 2), "S-1", acc::A, 1000);
    fvBill(502, QDate(2007, 5, 3), "S-2", acc::A, 200);
    FvWindow first;
    ASSERT_TRUE(first.save(1, 21, QDate(2007, 6, 1), "11", kFormC, acc::A, {{501, 1000}}));

    // In the first case the good bill 502 comes before the covered 501, so 502 is already accepted
    // when the refusal comes and has to be released again. The second asks 200.01 of a bill
    // waiting for 200. The third names a code without a bill, so the message can only give the
    // line number.
    struct Case
    {
        std::vector<std::pair<qint32, double>> lines;
        const char* message;
    } cases[] = {
        {{{502, 200}, {501, 1000}}, "Bill S-1 is already covered by another form"},
        {{{502, 200.01}}, "Amount of bill S-2 is more than the amount waiting for the form"},
        {{{999, 10}}, "Bill of line 1 is no longer stored"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        FvWindow second;
        MessageScript answers({0});
        EXPECT_FALSE(second.save(1, 21, QDate(2007, 6, 2), "12", kFormC, acc::A, c.lines));
        EXPECT_EQ(answers.texts(), QStringList{QString::fromLatin1(c.message)});
        EXPECT_EQ(second.saved, 0);
        // Nothing of the refused voucher stays: no header, no line, no bill covered.
        EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Trans8").toInt(), 1);
        EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Trans9").toInt(), 1);
        EXPECT_EQ(fvStatus(502, "FormRecStatus"), 0);
        EXPECT_EQ(fvStatus(501, "FormRecStatus"), first.record.Code());
    }
    // Exactly the waiting amount, and a voucher without lines, are taken.
    FvWindow third;
    EXPECT_TRUE(third.save(1, 21, QDate(2007, 6, 2), "13", kFormC, acc::A, {{502, 200}}));
    FvWindow empty;
    EXPECT_TRUE(empty.save(1, 22, QDate(2007, 6, 3), "X", kFormD, acc::A, {}));
    EXPECT_EQ(empty.saved, 1);
    // "X" holds no digits, so its automatic number is 0.
    EXPECT_EQ(db().scalar("SELECT AutoVchNo FROM Trans8 WHERE VchCode = ?", {empty.record.Code()}).toInt(), 0);
}

TEST_F(FormVoucherTest, TheFreezeDateGuardsSavingAndDeleting)
{
    fvBill(501, QDate(2007, 5, 2), "S-1", acc::A, 1000);
    FvWindow window;
    // Saved before the freeze date is set, because a voucher of 1 June would be refused
    // afterwards.
    ASSERT_TRUE(window.save(1, 21, QDate(2007, 6, 1), "7", kFormC, acc::A, {{501, 1000}}));
    const qint32 code = window.record.Code();
    ASSERT_TRUE(company->SaveDataFreezeDate(QDate(2007, 6, 2)));
    {
        MessageScript answers({0});
        FvWindow late;
        EXPECT_FALSE(late.save(1, 21, QDate(2007, 6, 1), "8", kFormC, acc::A, {}));
        // The new date, 5 June, lies after the freeze date, but the stored voucher is of 1 June.
        // The stored date has to be checked too, or a frozen voucher could be moved out of the
        // frozen period.
        EXPECT_FALSE(window.save(2, 21, QDate(2007, 6, 5), "7", kFormC, acc::A, {}));
        EXPECT_FALSE(window.record.DeleteVoucher(code, 21));
        EXPECT_EQ(answers.texts().size(), 3);
    }
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Trans8").toInt(), 1);
    EXPECT_EQ(fvStatus(501, "FormRecStatus"), code);
    // On the freeze date itself the voucher may change.
    ASSERT_TRUE(company->SaveDataFreezeDate(QDate(2007, 6, 1)));
    EXPECT_TRUE(window.record.DeleteVoucher(code, 21));
}

TEST_F(FormVoucherTest, AVoucherWhosePartyIsGoneIsStillListedAndLoaded)
{
    fvBill(501, QDate(2007, 5, 2), "S-1", acc::C, 1000);
    FvWindow window;
    ASSERT_TRUE(window.save(1, 21, QDate(2007, 6, 1), "5", kFormC, acc::C, {{501, 1000}}));
    // Removes the party by plain SQL, leaving the voucher pointing at a code without a master row.
    // A list that required the party's row would lose the voucher.
    db().execute("DELETE FROM Master WHERE Code = ?", {acc::C});
    clsTransFormData list;
    const auto rows = list.GetState(21, kFormC, QDate(2007, 6, 1), QDate(2007, 6, 1));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].AccountName, "");
    EXPECT_EQ(rows[0].FormName, "C");
    EXPECT_EQ(rows[0].BillAmount, 1000);
    // So it can still be opened and deleted, freeing its bill.
    FvWindow reader;
    // Only the code is set here, without the type, and that is enough for Load1.
    reader.record.setCode(rows[0].Code);
    EXPECT_TRUE(reader.record.Load1());
    EXPECT_EQ(reader.loaded.size(), 1u);
    EXPECT_TRUE(reader.record.DeleteVoucher(rows[0].Code, 21));
    EXPECT_EQ(fvStatus(501, "FormRecStatus"), 0);
}

TEST_F(FormVoucherTest, TheLastDateIsOfTheTypeInTheOpenYear)
{
    FvWindow a;
    clsTransFormData record;
    EXPECT_EQ(record.LastVoucherEntryDate(22), "");
    // Of the right type, but a day before the year that starts on 1 April 2007, so the answer
    // stays empty. The next voucher is inside the year but of type 21, so it does not count
    // either.
    ASSERT_TRUE(a.save(1, 22, QDate(2007, 3, 31), "1", kFormD, acc::A, {}));
    ASSERT_TRUE(a.save(1, 21, QDate(2007, 9, 9), "2", kFormC, acc::A, {}));
    EXPECT_EQ(record.LastVoucherEntryDate(22), "");
    ASSERT_TRUE(a.save(1, 22, QDate(2007, 8, 1), "3", kFormD, acc::A, {}));
    EXPECT_EQ(record.LastVoucherEntryDate(22), "01/08/2007");
}

} // namespace
