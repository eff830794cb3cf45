/*
 * Checks the account record against the database: adding, changing, loading, deleting and listing.
 * An account is a row in Master, and its opening for a year stands in a Trans21 row marked OPBAL,
 * with the opening in D1 and the year's total in D14. A test fills a record through a Window, sets
 * operation mode 1 to add or 2 to change, calls Save() and then reads both tables with SQL. Window
 * counts the record's events, so a refused save or delete shows as a count of 0.
 */
#include "MastersFixture.h"
#include "NewCompanyCodes.h"

#include "CodeString.h"
#include "clsMasterAccount.h"
#include "db/dbGroupTransaction.h"
#include "support/MessageScript.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

namespace {

constexpr qint32 kCashInHand = 4;
// An account that the record treats as a system master and refuses to delete.
constexpr qint32 kSystemCash = 56;

class AccountRecordTest : public MastersTest
{
protected:
    using Window = RecordWindow<clsMasterAccount>;

    // A new account under a group through the record; its code.
    long addAccount(const QString& name, long group, double opening = 0)
    {
        Window w;
        w.record.setOperationMode(1);
        w.record.setName1(name);
        w.record.setPrintName(name);
        w.record.setParentGrpCode(group);
        w.record.setOpeningBalance(opening);
        // EXPECT and not ASSERT, because this function returns a value. After a failed save the
        // caller still gets whatever code the record holds.
        EXPECT_TRUE(w.record.Save()) << name.toStdString();
        EXPECT_EQ(w.saved, 1);
        return w.record.Code();
    }
    // The opening row of 2007, the year in which these tests save.
    QVariant opbal(long code, const char* column) const { return balance(qint32(code), "2007", "OPBAL", column); }
    QVariant column(const char* name, long code) const
    {
        // A column name cannot be a bound parameter, so it is put into the text; the code is
        // bound.
        return db().scalar(QString("SELECT %1 FROM Master WHERE Code = ?").arg(name), {qlonglong(code)});
    }
    qint64 rowsOf(long code, const char* table, const char* key) const
    {
        return count(QString("SELECT Count(*) FROM %1 WHERE %2 = %3").arg(table, key).arg(code));
    }
};

TEST_F(AccountRecordTest, ANewAccountsPathIsItsGroupsPathAndItsOwnLevel)
{
    // A new code is one above the highest in Master, so clearing everything from 56 up makes the
    // next account 56.
    db().execute("DELETE FROM Master WHERE Code >= 56");
    const long cash = addAccount("Petty Cash", kCashInHand);
    EXPECT_EQ(cash, 56);
    // Six digits a level: 000005, then group 000004 under it, then the account's own 000056.
    EXPECT_EQ(pathOf(56), "000005000004000056");
    EXPECT_EQ(column("ParentGrp", 56).toInt(), kCashInHand);
    EXPECT_EQ(column("MasterType", 56).toInt(), 2);
    // The group is remembered for the next new account.
    EXPECT_EQ(hub().GetEntryConfig("LastEntry", "AccAddGrpName"), "4");

    // A code of more than six digits is appended whole.
    addMaster(1234566, 2, "Far Away", kSundryDebtors);
    const long far = addAccount("Further", kSundryDebtors);
    // The code after 1234566 is 1234567. Its seven digits do not fit a level of six, and they are
    // neither cut nor padded.
    EXPECT_EQ(pathOf(qint32(far)), pathOf(kSundryDebtors) + "1234567");
}

// Accounts saved inside a larger save and gone before it commits (an import's, one record a
// line): what the save leaves to do once the larger one ends must not write into the memory
// the records stood in.
TEST_F(AccountRecordTest, APassingRecordSavedInsideALargerSaveIsNotWrittenToAfterItIsGone)
{
    // Raw storage that outlives the record built in it. The test can end the record's life and
    // still look at the same bytes.
    alignas(clsMasterAccount) unsigned char place[sizeof(clsMasterAccount)];
    {
        dbGroupTransaction run(db(), dbGroupTransaction::Nested::Joined);
        // Built in place, so it is ended by calling the destructor and must not be deleted.
        auto* account = new (place) clsMasterAccount;
        account->setOperationMode(1);
        account->setName1("Passing Traders");
        account->setParentGrpCode(kSundryDebtors);
        EXPECT_TRUE(account->Save());
        account->~clsMasterAccount();
        // The fill has to come after the destructor and before the commit: what the save left to
        // do runs at the commit, and a write through an old pointer would change one of these
        // bytes.
        std::memset(place, 0x5A, sizeof place);
        run.commit();
    }
    EXPECT_EQ(std::count(std::begin(place), std::end(place), 0x5A), qsizetype(sizeof place));
    EXPECT_EQ(count("SELECT Count(*) FROM Master WHERE Name = 'Passing Traders'"), 1);

    // One that lives on takes its stamp as the larger save commits.
    Window w;
    {
        dbGroupTransaction run(db(), dbGroupTransaction::Nested::Joined);
        w.record.setOperationMode(1);
        w.record.setName1("Staying Traders");
        w.record.setParentGrpCode(kSundryDebtors);
        EXPECT_TRUE(w.record.Save());
        run.commit();
    }
    // The same object is saved again without a load in between, so this change relies on the stamp
    // it took at the commit.
    w.record.setOperationMode(2);
    w.record.setAliasName("Stayers");
    EXPECT_TRUE(w.record.Save());
}

TEST_F(AccountRecordTest, EveryColumnRoundTripsAndTheOpeningComesFromTheBalanceRow)
{
    Window w;
    w.record.setOperationMode(1);
    // A code set on a new record is not used; the save assigns its own.
    w.record.setCode(3);
    // The apostrophe has to survive the save and the load by name.
    w.record.setName1("Baker's Lane Stores");
    w.record.setAliasName("BLS");
    w.record.setPrintName("Baker's Lane");
    w.record.setParentGrpCode(kSundryDebtors);
    w.record.setOpeningBalance(-1250.5);
    w.record.setBillByBill(true);
    w.record.setDiscontinueMaster(true);
    w.record.setIncludeInVAT(true);
    w.record.setCreditSaleDay(30);
    w.record.setCreditPurcDay(45);
    w.record.setCreditLimit(50000);
    w.record.setChequeDeposit(700);
    w.record.setChequeIssued(300);
    ASSERT_TRUE(w.record.Save());
    const long code = w.record.Code();
    EXPECT_NE(code, 3);
    // One opening is written to three places: D1 in Master, and D1 and D14 in the balance row. On
    // a new account without postings the year's total equals the opening.
    EXPECT_EQ(column("D1", code).toDouble(), -1250.5);
    EXPECT_EQ(opbal(code, "D1").toDouble(), -1250.5);
    EXPECT_EQ(opbal(code, "D14").toDouble(), -1250.5);

    // The load reads the balance row, not Master's copy.
    db().execute("UPDATE Master SET D1 = 1 WHERE Code = ?", {qlonglong(code)});
    Window loaded;
    loaded.record.setName1("baker's lane stores");
    // Load2() finds the account by name without regard to case, and the record then holds the
    // stored spelling. Load1() below goes by code.
    loaded.record.Load2();
    EXPECT_EQ(loaded.shown, 1);
    const clsMasterAccount& a = loaded.record;
    EXPECT_EQ(a.Code(), code);
    EXPECT_EQ(a.Name1(), "Baker's Lane Stores");
    EXPECT_EQ(a.AliasName(), "BLS");
    EXPECT_EQ(a.PrintName(), "Baker's Lane");
    EXPECT_EQ(a.ParentGrpCode(), kSundryDebtors);
    EXPECT_EQ(a.ParentGrpName(), "Sundry Debtors");
    EXPECT_EQ(a.CodeString(), pathOf(kSundryDebtors) + CodeString::Level(code));
    EXPECT_EQ(a.OpeningBalance(), -1250.5);
    EXPECT_TRUE(a.BillByBill());
    EXPECT_TRUE(a.DiscontinueMaster());
    EXPECT_TRUE(a.IncludeInVAT());
    EXPECT_EQ(a.CreditSaleDay(), 30);
    EXPECT_EQ(a.CreditPurcDay(), 45);
    EXPECT_EQ(a.CreditLimit(), 50000);
    EXPECT_EQ(a.ChequeDeposit(), 700);
    EXPECT_EQ(a.ChequeIssued(), 300);
    EXPECT_FALSE(a.System());

    // Without a row for the year the opening is 0, and the next save makes the row.
    db().execute("DELETE FROM Trans21 WHERE MasterCode = ?", {qlonglong(code)});
    loaded.record.Load1();
    EXPECT_EQ(loaded.record.OpeningBalance(), 0);
    loaded.record.setOperationMode(2);
    ASSERT_TRUE(loaded.record.Save());
    EXPECT_EQ(opbal(code, "D1").toDouble(), 0);
    // A missing row would give an invalid value, so this shows that the save inserted the row and
    // did not merely update nothing.
    EXPECT_TRUE(opbal(code, "D14").isValid());
}

TEST_F(AccountRecordTest, ANewAccountWithNoOpeningStillGetsItsBalanceRow)
{
    const long code = addAccount("Nil Opening", kSundryDebtors);
    // An opening of 0 is written like any other, so later changes find a row to update.
    EXPECT_EQ(rowsOf(code, "Trans21", "MasterCode"), 1);
    EXPECT_EQ(opbal(code, "D1").toDouble(), 0);
    EXPECT_EQ(opbal(code, "D14").toDouble(), 0);
    EXPECT_EQ(opbal(code, "MasterType").toInt(), 2);
}

// An opening of sixteen digits and more is kept as it is given, as a voucher's figure is (one of
// eighteen was written at fifteen, 123,456,789,012,346,000); one that is no number is refused in
// words and nothing is written.
TEST_F(AccountRecordTest, AnOpeningOfSixteenDigitsIsKeptAndOneThatIsNoNumberIsRefused)
{
    // A literal with more digits than a double can hold is rounded before the test sees it:
    // 123456789012345678 is really 123456789012345680. What must come back is the same double,
    // compared without any tolerance.
    const double openings[] = {12345678901234.567, -1234567890123456.0, 1234567890123.45,
                               12345678901234568.0, 123456789012345678.0, -98765432109876543210.0};
    for (const double opening : openings) {
        SCOPED_TRACE(opening);
        // The opening is part of the name, so each pass adds an account with a name of its own.
        const long code = addAccount(QStringLiteral("Crore Party %1").arg(opening, 0, 'f', 3), kSundryDebtors, opening);
        EXPECT_EQ(opbal(code, "D1").toDouble(), opening);
        EXPECT_EQ(opbal(code, "D14").toDouble(), opening);
        EXPECT_EQ(column("D1", code).toDouble(), opening);
        Window w;
        w.record.setCode(code);
        ASSERT_TRUE(w.record.Load1());
        EXPECT_EQ(w.record.OpeningBalance(), opening);
    }
    const qint64 accounts = count("SELECT Count(*) FROM Master");
    // Not-a-number and infinity are both refused. The count taken above shows that neither left a
    // row in Master.
    for (const double opening : {std::nan(""), HUGE_VAL}) {
        Window w;
        w.record.setOperationMode(1);
        w.record.setName1(QStringLiteral("No Number"));
        w.record.setParentGrpCode(kSundryDebtors);
        w.record.setOpeningBalance(opening);
        MessageScript script;
        EXPECT_FALSE(w.record.Save());
        EXPECT_EQ(script.texts(), QStringList{QStringLiteral("Opening Balance Must Be A Number")});
    }
    EXPECT_EQ(count("SELECT Count(*) FROM Master"), accounts);
}

TEST_F(AccountRecordTest, ChangingTheOpeningMovesTheYearsTotalExceptUnderStockInHand)
{
    // The total is first forced to -400 so that it differs from the opening. Going from -100 to 50
    // is a move of 150, which makes the total -400 + 150 = -250 under Sundry Debtors. Under Stock
    // In Hand it stays at -400, while the opening itself changes in both cases.
    const struct
    {
        long group;
        double total;
    } cases[] = {{kSundryDebtors, -250}, {kStockInHand, -400}};
    for (const auto& c : cases) {
        const long code = addAccount(QString("Party %1").arg(c.group), c.group, -100);
        db().execute("UPDATE Trans21 SET D14 = -400 WHERE MasterCode = ? AND S2 = 'OPBAL'", {qlonglong(code)});
        Window w;
        w.record.setCode(code);
        w.record.Load1();
        ASSERT_EQ(w.record.OpeningBalance(), -100);
        w.record.setOperationMode(2);
        w.record.setOpeningBalance(50);
        ASSERT_TRUE(w.record.Save());
        EXPECT_EQ(opbal(code, "D1").toDouble(), 50) << c.group;
        EXPECT_EQ(opbal(code, "D14").toDouble(), c.total) << c.group;
        EXPECT_EQ(column("D1", code).toDouble(), 50) << c.group;
    }
}

TEST_F(AccountRecordTest, AFailedPostingLeavesTheAccountAndItsBalanceAsTheyWere)
{
    const long code = addAccount("Delhi Traders", kSundryDebtors, -100);
    const qint64 accounts = count("SELECT Count(*) FROM Master WHERE MasterType = 2");
    // The change of an account needs the update and a new account needs the insert, so both saves
    // fail at the balance row.
    refuseWrites("Trans21", "UPDATE");
    refuseWrites("Trans21", "INSERT");

    Window modify;
    modify.record.setCode(code);
    modify.record.Load1();
    modify.record.setOperationMode(2);
    modify.record.setName1("Renamed");
    modify.record.setOpeningBalance(50);
    EXPECT_FALSE(modify.record.Save());
    EXPECT_EQ(modify.saved, 0);
    // Name and opening in Master are as before: the account and its balance row are stored
    // together or not at all.
    EXPECT_EQ(column("Name", code).toString(), "Delhi Traders");
    EXPECT_EQ(column("D1", code).toDouble(), -100);
    EXPECT_EQ(opbal(code, "D1").toDouble(), -100);

    Window add;
    add.record.setOperationMode(1);
    add.record.setName1("Never Stored");
    add.record.setParentGrpCode(kSundryDebtors);
    EXPECT_FALSE(add.record.Save());
    EXPECT_EQ(add.saved, 0);
    // The code stays 0 after the failure, so the record does not pass for a stored account.
    EXPECT_EQ(add.record.Code(), 0);
    EXPECT_EQ(count("SELECT Count(*) FROM Master WHERE MasterType = 2"), accounts);
}

TEST_F(AccountRecordTest, OnlyTheFirstReasonToKeepAnAccountIsGiven)
{
    const long used = addAccount("Freight Inward", kSundryDebtors);
    const QString code = QString::number(used);
    // The cases run in order on one database and build on each other, so they cannot be reordered.
    // The second gives the account both a bill sundry and an item, and the sundry is named. The
    // third takes the sundry away, which brings out the item. The fourth swaps the item for a
    // voucher's party, and the last swaps that for a voucher's row.
    const struct
    {
        const char* what;
        long account;
        QStringList setUp;
        const char* reason;
    } cases[] = {
        {"a system account with vouchers", kSystemCash,
         {"INSERT INTO Trans2 (RecType, VchCode, MasterCode1, Value1) VALUES (1, 1, 56, 10)"},
         "This Master Can't Deleted\r\nThis Is System Master"},
        {"a sundry's and an item's account", used,
         {"UPDATE Master SET CM4 = " + code + " WHERE Code = 451",
          "INSERT INTO Master (Code, MasterType, Name, CM3) VALUES (9001, 6, 'Shoe', " + code + ")"},
         "Account Master Can't Deleted\r\nMaster Use In Bill Sundry Master."},
        {"an item's account", used, {"UPDATE Master SET CM4 = 0 WHERE Code = 451"},
         "Account Master Can't Deleted\r\nMaster Use In Item Master."},
        {"a voucher's party", used,
         {"DELETE FROM Master WHERE Code = 9001", "INSERT INTO Trans1 (VchCode, MasterCode1) VALUES (7, " + code + ")"},
         "Account Master Can't Deleted\r\nMaster Have Some Transaction"},
        {"a voucher's row", used,
         {"DELETE FROM Trans1", "INSERT INTO Trans2 (RecType, VchCode, MasterCode1, Value1) VALUES (1, 7, " + code + ", 5)"},
         "Account Master Can't Deleted\r\nMaster Have Some Transaction"},
    };
    for (const auto& c : cases) {
        for (const QString& sql : c.setUp)
            db().execute(sql);
        Window w;
        w.record.setCode(c.account);
        MessageScript script;
        EXPECT_FALSE(w.record.Delete()) << c.what;
        EXPECT_EQ(w.deleted, 0);
        // The whole list is compared, so a second reason or a question before the refusal would
        // fail here.
        ASSERT_EQ(script.texts(), QStringList{c.reason}) << c.what;
        EXPECT_EQ(script.shown()[0].icon, 4);
        EXPECT_EQ(rowsOf(c.account, "Master", "Code"), 1) << c.what;
        EXPECT_EQ(rowsOf(c.account, "Trans21", "MasterCode"), 1) << c.what;
    }
}

TEST_F(AccountRecordTest, DeletingAnAccountRemovesEveryRowThatBelongsToIt)
{
    // The account gets rows of every sort that must go with it: openings of two years, a budget
    // row that is not an opening, an address, and references. An opening reference carries the
    // negative year as its voucher code, such as -2007, while a voucher's reference has a positive
    // one.
    const long code = addAccount("Delhi Traders", kSundryDebtors, -100);
    const qlonglong key = code;
    opening(qint32(code), 2, "2006", -20);
    db().execute("INSERT INTO Trans21 (MasterCode, MasterType, S1, S2, D1) VALUES (?, 2, '2007', 'BUDGET', 900)", {key});
    db().execute("INSERT INTO MasterAddressInfo (MasterCode, S21) VALUES (?, 'Chandni Chowk')", {key});
    // Its opening references of two years, and a voucher's reference of another account.
    for (const int year : {2006, 2007})
        db().execute("INSERT INTO Trans3 (RecType, VchCode, MasterCode1, RefNo) VALUES (1, ?, ?, 'OB')", {-year, key});
    // It belongs to account 56 and must survive, which is why one row is left in Trans3 at the
    // end.
    db().execute("INSERT INTO Trans3 (RecType, VchCode, MasterCode1, RefNo) VALUES (1, 12, 56, 'INV 1')");

    Window w;
    w.record.setCode(code);
    // Stays at -1 if the event never comes, which tells that apart from a clean count of 0.
    int leftWhenDeleted = -1;
    // The rows are counted inside the handler, so the event has to come after they are gone and
    // not before.
    w.record.Events().Deleted = [&] {
        leftWhenDeleted = int(rowsOf(code, "Master", "Code") + rowsOf(code, "Trans21", "MasterCode") +
                              rowsOf(code, "MasterAddressInfo", "MasterCode") + rowsOf(code, "Trans3", "MasterCode1"));
    };
    ASSERT_TRUE(w.record.Delete());
    EXPECT_EQ(leftWhenDeleted, 0);
    EXPECT_EQ(count("SELECT Count(*) FROM Trans3"), 1);
}

TEST_F(AccountRecordTest, TheListGivesTheAccountsUnderAPathWithTheirOpenings)
{
    // Added first and so given the lower code, yet listed second: the list is in order of name.
    const long b = addAccount("Bhatia & Sons", kSundryDebtors, -300);
    const long a = addAccount("Agarwal Traders", kSundryDebtors);
    // An account without a balance row must still be listed, with an opening of 0.
    db().execute("DELETE FROM Trans21 WHERE MasterCode = ?", {qlonglong(a)});

    // This record only serves to call GetState(); the accounts come back as objects of their own.
    clsMasterAccount list;
    const auto debtors = list.GetState(pathOf(kSundryDebtors));
    // Only accounts are returned, not the group whose path was asked for.
    ASSERT_EQ(debtors.size(), 2u);
    EXPECT_EQ(debtors[0]->Code(), a);
    EXPECT_EQ(debtors[0]->OpeningBalance(), 0);
    EXPECT_EQ(debtors[1]->Code(), b);
    EXPECT_EQ(debtors[1]->Name1(), "Bhatia & Sons");
    EXPECT_EQ(debtors[1]->OpeningBalance(), -300);
    EXPECT_EQ(debtors[1]->ParentGrpCode(), kSundryDebtors);
    EXPECT_EQ(debtors[1]->ParentGrpName(), "Sundry Debtors");
    EXPECT_EQ(debtors[1]->CodeString(), pathOf(qint32(b)));

    // An empty path is the start of every path, so all accounts are listed.
    EXPECT_EQ(list.GetState(QString()).size(), std::size_t(count("SELECT Count(*) FROM Master WHERE MasterType = 2")));
    EXPECT_TRUE(list.GetState("999999").empty());
    // The path is taken as plain text. As an SQL wildcard the percent sign would match every
    // account.
    EXPECT_TRUE(list.GetState("%").empty());
}

} // namespace
