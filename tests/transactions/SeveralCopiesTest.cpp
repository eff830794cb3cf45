/*
 * Checks what a voucher save or delete does when a second connection has touched the same books
 * first, by taking the number, raising the voucher's Stamp, deleting it or holding the write lock.
 * Everything runs in one thread, so the other copy's step falls exactly where a test puts it:
 * after the window has looked up a number or loaded a voucher, and before it saves. The other copy
 * writes plain SQL, so the checks under test run only on the window's side. Each test then
 * compares what the user was told with what Trans1 holds.
 */
#include "VoucherFixture.h"
#include "TestDates.h"
#include "support/MessageScript.h"

#include "clsError.h"
#include "clsInformation.h"

#include <gtest/gtest.h>

// Two copies of the program on one company: this test's hub is one, a connection of its own to
// the same file is the other.
namespace {


class SeveralCopiesTest : public VoucherTest
{
protected:
    void SetUp() override
    {
        VoucherTest::SetUp();
        other = anotherCopy();
    }
    void TearDown() override
    {
        // The last test leaves its answerer installed, and that one captures a local vector by
        // reference; cleared here, it cannot be called once the test's frame is gone.
        clsInformation::SetAnswerer({});
        other.reset();
        VoucherTest::TearDown();
    }

    // The other copy saves a voucher of the type with this number.
    void otherSaves(long code, int type, const QString& number)
    {
        // Only a header row in series 0 is written, with no Trans2 lines: enough to take the
        // number.
        other->execute("INSERT INTO Trans1 (VchCode, VchType, VchSeriesCode, VchDate, VchNo, AutoVchNo, Stamp) "
                       "VALUES (?, ?, 0, ?, ?, ?, 1)",
                       {qint64(code), type, kMay15, number, clsVoucherHeader::AutoVchNo(number)});
    }
    QStringList numbers(int type) const
    {
        QStringList out;
        // Ordered by code, not by number: the expected {"1", "2"} also relies on the window's
        // voucher getting a code above the other copy's 50.
        for (auto rs = db().query("SELECT VchNo FROM Trans1 WHERE VchType = ? ORDER BY VchCode", {type}); !rs->isEOF();
             rs->MoveNext())
            out << rs->Value(0).toString();
        return out;
    }
    QString narration(long code) const
    {
        return db().scalar("SELECT Narration1 FROM Trans1 WHERE VchCode = ?", {qint64(code)}).toString();
    }
    // Whether a copy could take the company's write lock right now.
    bool lockFree() const
    {
        // With no wait, a held lock fails at once instead of stalling the probe. The timeout stays
        // 0 on this connection afterwards.
        other->setBusyTimeoutMs(0);
        try {
            other->beginGroup();
            other->rollbackGroup();
            return true;
        } catch (...) {
            return false;
        }
    }

    std::shared_ptr<dbConnection> other;
};

TEST_F(SeveralCopiesTest, AProposedNumberAnotherCopyTookGivesWayToTheNextFreeOne)
{
    VoucherWindow w;
    // Asking for the number makes it a proposal, which the save may replace. In the next test the
    // number is typed and checked with ValidVoucherNumber, and there the save is refused instead.
    ASSERT_EQ(w.header.NextVoucherNumber(19, 0), 1);
    otherSaves(50, 19, "1");
    MessageScript script;
    ASSERT_TRUE(w.save(1, 19, kMay15, "1", {{acc::A, -10}, {acc::Cash, 10}}));
    EXPECT_EQ(w.header.VchNumber(), QStringLiteral("2"));
    EXPECT_EQ(numbers(19), (QStringList{"1", "2"}));
    // The lines carry the number the voucher was saved with.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Trans2 WHERE VchCode = %1 AND VchNo = '2'")
                        .arg(w.header.Code())),
              2);
    EXPECT_EQ(script.texts(), QStringList{"Voucher number 1 was taken by another user while you entered this "
                                          "voucher.\r\nIt is saved as number 2."});
}

TEST_F(SeveralCopiesTest, ANumberTheWindowFoundFreeAndAnotherCopyTookMeanwhileIsRefused)
{
    const struct
    {
        const char* policy;
        bool takenWhenLooked; // the window found it taken and the user went on
        bool saved;
    } cases[] = {
        {"", false, false},          // "Ask for"
        {"Not Allow", false, false}, //
        {"Ask for", true, true},     // the user's own choice stands
        {"Allow", false, true},      // duplicates allowed anyway
    };
    int number = 10;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.policy);
        ASSERT_EQ(db().execute("UPDATE PrintConfig SET S53 = ? WHERE MasterType = 19 AND MasterCode = 1",
                               {QString::fromLatin1(c.policy)}),
                  1);
        // Each case has a number of its own, 11 to 14, and so a code of its own for the other
        // copy's voucher (11 gives 610), because the vouchers of earlier cases stay in the books.
        const QString typed = QString::number(++number);
        VoucherWindow w;
        if (c.takenWhenLooked)
            otherSaves(500 + 10 * number, 19, typed);
        // A result other than 0 means the number was found taken. The other copy's insert comes
        // before this look in one case and after it in the rest.
        EXPECT_EQ(w.header.ValidVoucherNumber(19, 0, typed) != 0, c.takenWhenLooked);
        if (!c.takenWhenLooked)
            otherSaves(500 + 10 * number, 19, typed);
        MessageScript script;
        EXPECT_EQ(w.save(1, 19, kMay15, typed, {{acc::A, -10}, {acc::Cash, 10}}), c.saved);
        // The other copy's voucher is there either way; the second one is the window's.
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Trans1 WHERE VchNo = '%1'").arg(typed)), c.saved ? 2 : 1);
        if (c.saved) {
            EXPECT_TRUE(script.texts().isEmpty());
        } else {
            EXPECT_EQ(script.texts(),
                      QStringList{QStringLiteral("Voucher number %1 was saved by another user while you entered this "
                                                 "voucher.\r\nNothing was saved: give this voucher another number "
                                                 "and save it again.")
                                      .arg(typed)});
        }
    }
}

TEST_F(SeveralCopiesTest, AModifyOrDeleteOfAVoucherAnotherCopyChangedIsRefused)
{
    VoucherWindow first;
    ASSERT_TRUE(first.save(1, 19, kMay15, "1", {{acc::A, -100}, {acc::Cash, 100}}));
    const long code = first.header.Code();
    VoucherWindow mine;
    mine.header.setCode(code);
    ASSERT_TRUE(mine.header.Load1());
    // The raised Stamp no longer matches the one loaded into the window, which is how both the
    // save and the delete below notice the change.
    other->execute("UPDATE Trans1 SET Stamp = Stamp + 1, Narration1 = 'theirs' WHERE VchCode = ?", {qint64(code)});

    const QString changed = "Voucher 1 was changed by another user since you opened it: open it again to see the "
                            "changes, then make yours.\r\nNothing was saved.";
    {
        MessageScript script;
        mine.header.setNarration1("mine");
        EXPECT_FALSE(mine.save(2, 19, kMay15, "1", {{acc::A, -500}, {acc::Cash, 500}}));
        EXPECT_FALSE(mine.header.Delete());
        EXPECT_EQ(script.texts(), (QStringList{changed, changed}));
    }
    EXPECT_EQ(narration(code), QStringLiteral("theirs"));
    // Still the first save's amount: the refused -500 moved no balance.
    EXPECT_EQ(month(acc::A, 3), -100);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Trans1"), 1);

    // Opened again, the change goes through, and so does a second save of the same window.
    ASSERT_TRUE(mine.header.Load1());
    mine.header.setNarration1("mine");
    EXPECT_TRUE(mine.save(2, 19, kMay15, "1", {{acc::A, -500}, {acc::Cash, 500}}));
    EXPECT_TRUE(mine.save(2, 19, kMay15, "1", {{acc::A, -600}, {acc::Cash, 600}}));
    EXPECT_EQ(narration(code), QStringLiteral("mine"));
    // Each modify replaces the voucher's earlier lines: -100, then -500, then -600. Had they been
    // added up, this would be -1200.
    EXPECT_EQ(month(acc::A, 3), -600);

    // Deleted by the other copy meanwhile.
    other->execute("DELETE FROM Trans2 WHERE VchCode = ?", {qint64(code)});
    other->execute("DELETE FROM Trans1 WHERE VchCode = ?", {qint64(code)});
    MessageScript script;
    EXPECT_FALSE(mine.save(2, 19, kMay15, "1", {{acc::A, -700}, {acc::Cash, 700}}));
    EXPECT_EQ(script.texts(),
              QStringList{"Voucher 1 was deleted by another user since you opened it.\r\nNothing was saved."});
    EXPECT_EQ(count("SELECT COUNT(*) FROM Trans1"), 0);
}

TEST_F(SeveralCopiesTest, WhileAnotherCopySavesTheUserMayRetryOrCancelKeepingTheVoucher)
{
    db().setBusyTimeoutMs(50); // the program's 2 s, shortened
    for (const bool retry : {false, true}) {
        SCOPED_TRACE(retry);
        other->beginGroup();
        // The voucher saved below does not use this account: the write lock covers the whole
        // company, not single rows.
        other->execute("UPDATE Master SET Name = 'Held' WHERE Code = ?", {acc::Capital});
        std::vector<InformationMessage> shown;
        clsInformation::SetAnswerer([&](const InformationMessage& m) {
            shown.push_back(m);
            // Let go while the save is still waiting for its answer, so that the retry finds the
            // lock free and the question is asked only once.
            if (retry)
                other->rollbackGroup(); // the other copy finishes before the user answers
            // The answer is the position of the button in the captions: 0 is Retry, 1 is Cancel.
            return retry ? 0 : 1;
        });
        VoucherWindow w;
        EXPECT_EQ(w.save(1, 19, kMay15, "5", {{acc::A, -10}, {acc::Cash, 10}}), retry);
        clsInformation::SetAnswerer({});
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].text, clsError::LockedQuestion());
        EXPECT_EQ(shown[0].captions, (QStringList{"&Retry", "&Cancel"}));
        // Neither way out may leave a transaction open on the program's own connection.
        EXPECT_EQ(db().groupDepth(), 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM Trans1"), retry ? 1 : 0);
        if (!retry)
            other->rollbackGroup();
    }
}

TEST_F(SeveralCopiesTest, AFailureInsideTheSaveIsToldOnceTheLockIsReleased)
{
    std::vector<bool> freeWhenTold;
    clsInformation::SetAnswerer([&](const InformationMessage&) {
        // Tried from the other connection while the message is up, so it is true only if the
        // failed save has already ended its transaction. The single element expected below also
        // proves the user was told just once.
        freeWhenTold.push_back(lockFree());
        return 0;
    });
    VoucherWindow w;
    // A line without its account: the lines refuse, and the whole voucher with them.
    EXPECT_FALSE(w.save(1, 19, kMay15, "1", {{acc::A, -10}, {0, 10}}));
    EXPECT_EQ(freeWhenTold, std::vector<bool>{true});
    EXPECT_EQ(count("SELECT COUNT(*) FROM Trans1"), 0);
}

} // namespace
