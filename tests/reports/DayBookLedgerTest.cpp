#include "BooksFixture.h"

#include "MessageScript.h"
#include "modAccBooksRead.h"
#include "db/dbCatalog.h"

namespace {

using Books = BooksTest;

TEST_F(Books, DayBookListsEveryLineOfEachVoucherInVoucherOrderWithItsStamps)
{
    // Number 10 is entered first but follows number 9 by its number value.
    voucher(2, 16, day(20), "10", {{kRent, -50}, {kCash, 50}});
    voucher(1, 16, day(20), "9", {{kRent, -300}, {kBank, 200}, {kCash, 100}});
    voucher(3, 14, day(21), "1", {{kCash, 0}, {kParty, 0}});
    voucher(4, 14, day(30), "2", {{kCash, -5}, {kParty, 5}});
    db().execute("UPDATE Trans1 SET AthourisedBy = 'Mohan', AthourisationTime = ? WHERE VchCode = 1",
                 {QDateTime(day(22), QTime(15, 4, 5))});

    clsDisplayAccBooks books;
    const auto rows = books.LoadDayBook(day(20), day(21));
    ASSERT_TRUE(rows);
    EXPECT_EQ(summary(*rows), (QStringList{"1:0:Rent:300:0", "1:0:State Bank:0:200", "1:0:Cash:0:100",
                                           "2:0:Rent:50:0", "2:0:Cash:0:50", "3:0:Cash:0:0", "3:0:Ram Lal:0:0"}));
    const clsDisplayAccBooks& first = rows->front();
    EXPECT_EQ(first.VchDate(), day(20));
    EXPECT_EQ(first.VchType(), 16);
    EXPECT_EQ(first.VchNumber(), "9");
    EXPECT_EQ(first.AccountCode(), kRent);
    EXPECT_EQ(first.CreatedBy(), "Admin");
    EXPECT_EQ(first.CreationTime(), "20/06/2007 10:30:00 AM");
    EXPECT_EQ(first.AthourisedBy(), "Mohan");
    EXPECT_EQ(first.AthourisationTime(), "22/06/2007 03:04:05 PM");
    EXPECT_EQ((*rows)[3].AthourisedBy(), "");
    EXPECT_EQ((*rows)[3].AthourisationTime(), "");
    EXPECT_TRUE(first.Narration().isEmpty());
}

TEST_F(Books, ABookWithoutRecordsIsAnEmptyListAndTwoLoadsAreIndependent)
{
    voucher(1, 16, day(20), "1", {{kRent, -50}, {kCash, 50}});
    clsDisplayAccBooks books;
    const auto none = books.LoadDayBook(day(1, 7), day(31, 7));
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->empty());

    auto first = books.LoadDayBook(day(20), day(20));
    const auto second = books.LoadDayBook(day(20), day(20));
    ASSERT_TRUE(first && second);
    (*first)[0].setDebit(-7);
    (*first)[0].setAccountName(QString());
    EXPECT_EQ((*first)[0].Debit(), -7);
    EXPECT_EQ((*second)[0].Debit(), 50);
    EXPECT_EQ((*second)[0].AccountName(), "Rent");
}

TEST_F(Books, LedgerShowsTheOtherLineOfASimpleVoucherAndTheMakeUpOfACompoundOne)
{
    // Simple: the rent paid in cash, seen from cash: the rent's line with cash's own amount.
    voucher(1, 19, day(10), "1", {{kRent, -50, "june rent"}, {kCash, 50}}, "paid");
    // Compound: cash pays rent and tax; cash has one line; two others.
    voucher(2, 16, day(11), "2", {{kCash, 120, "part a"}, {kRent, -100}, {kTax, -20}});
    // Compound with two cash lines of different narrations.
    voucher(3, 16, day(12), "3", {{kRent, -70}, {kCash, 30, "first"}, {kCash, 40, "second"}});
    // A simple voucher whose two lines both name cash gives no row.
    voucher(4, 15, day(13), "4", {{kCash, -5}, {kCash, 5}});

    clsDisplayAccBooks books;
    const auto rows = books.LoadLedger(kCash, QString(), day(1), day(30), false, 0);
    ASSERT_TRUE(rows);
    EXPECT_EQ(summary(*rows), (QStringList{"1:1:Rent:0:50", "2:2:Rent:0:120", "2:3:Rent:100:0", "2:3:Sales Tax:20:0",
                                           "3:2:Rent:0:70", "3:3:Rent:70:0"}));
    const clsDisplayAccBooks& simple = rows->front();
    EXPECT_EQ(simple.Narration(), "june rent");
    EXPECT_EQ(simple.LongNarration1(), "paid");
    EXPECT_EQ(simple.LongNarration2(), "second");
    EXPECT_EQ(simple.MasterAccCode(), kRent);
    EXPECT_EQ((*rows)[1].MasterAccCode(), kCash);
    EXPECT_TRUE(simple.CompanyCode().isEmpty());
    EXPECT_EQ(simple.CompanyIndex(), 0);

    const auto split = books.LoadLedger(kCash, QString(), day(12), day(12), true, 0);
    ASSERT_TRUE(split);
    EXPECT_EQ(summary(*split), (QStringList{"3:2:Rent:0:30", "3:2:Rent:0:40", "3:3:Rent:70:0"}));
    EXPECT_EQ((*split)[0].Narration(), "first");
    EXPECT_EQ((*split)[1].Narration(), "second");
}

TEST_F(Books, LedgerAndDayBookNameEachAccountOnceAndLeaveOutLinesOfNoAccount)
{
    // The other line names its account by code: the name comes once for every voucher, a
    // renamed account shows its new name in the next load, and a line naming a material
    // centre or a code that is no master gives no row, as it never did.
    voucher(1, 19, day(10), "1", {{kRent, -50}, {kCash, 50}});
    voucher(2, 19, day(11), "2", {{kRent, -60}, {kCash, 60}});
    voucher(3, 14, day(12), "3", {{kCentre, 70}, {kCash, -70}});
    voucher(4, 14, day(13), "4", {{99999, 80}, {kCash, -80}});

    clsDisplayAccBooks books;
    const auto rows = books.LoadLedger(kCash, QString(), day(1), day(30), false, 0);
    ASSERT_TRUE(rows);
    EXPECT_EQ(summary(*rows), (QStringList{"1:1:Rent:0:50", "2:1:Rent:0:60"}));
    db().execute("UPDATE Master SET Name = 'Shop Rent' WHERE Code = ?", {kRent});
    const auto renamed = books.LoadLedger(kCash, QString(), day(1), day(30), false, 0);
    ASSERT_TRUE(renamed);
    EXPECT_EQ(summary(*renamed), (QStringList{"1:1:Shop Rent:0:50", "2:1:Shop Rent:0:60"}));
    // The day book names its accounts the same way and leaves out the same lines.
    const auto days = books.LoadDayBook(day(11), day(13));
    ASSERT_TRUE(days);
    EXPECT_EQ(summary(*days), (QStringList{"2:0:Shop Rent:60:0", "2:0:Cash:0:60", "3:0:Cash:70:0", "4:0:Cash:80:0"}));
}

// A book naming more accounts than are asked for one by one reads every account's name at
// once: each line still carries its own account's name, and the lines of a material centre
// and of a code that is no master, met after that point, still give no row.
TEST_F(Books, LedgerAndDayBookNamingManyAccountsNameEachLineAndLeaveOutLinesOfNoAccount)
{
    const int accounts = modAccBooksRead::AccountNamesByCode::kAskedOneByOne + 40;
    QStringList expected;
    dbGroupTransaction group(db());
    for (int i = 0; i < accounts; ++i) {
        const qint32 code = 70000 + i;
        addMaster(code, 2, QStringLiteral("Party %1").arg(i), kDebtorsGroup);
        voucher(i + 1, 19, day(10), QString::number(i + 1), {{code, -(i + 1.0)}, {kCash, i + 1.0}});
        expected << QStringLiteral("%1:1:Party %2:0:%3").arg(i + 1).arg(i).arg(i + 1);
    }
    voucher(9000, 14, day(11), "c", {{kCentre, 70}, {kCash, -70}});
    voucher(9001, 14, day(11), "n", {{99999, 80}, {kCash, -80}});
    group.commit();
    clsDisplayAccBooks books;
    const auto rows = books.LoadLedger(kCash, QString(), day(1), day(30), false, 0);
    ASSERT_TRUE(rows);
    EXPECT_EQ(summary(*rows), expected);
    // The day book: the parties' vouchers, then the day of the centre's and the no master's.
    const auto days = books.LoadDayBook(day(10), day(11));
    ASSERT_TRUE(days);
    ASSERT_EQ(days->size(), size_t(2 * accounts + 2));
    for (int i = 0; i < accounts; ++i)
        EXPECT_EQ((*days)[size_t(2 * i)].AccountName(), QStringLiteral("Party %1").arg(i));
    for (size_t i = size_t(2 * accounts); i < days->size(); ++i)
        EXPECT_EQ((*days)[i].AccountName(), QStringLiteral("Cash"));
}

TEST_F(Books, LedgerKeepsOneVoucherTypeWhenAskedAndAddsUpTheLinesOfOneAccount)
{
    voucher(1, 14, day(10), "1", {{kCash, -50}, {kParty, 50}});
    voucher(2, 19, day(10), "1", {{kCash, 50}, {kRent, -50}});
    // Two equal lines of one account in a compound voucher add up, never merge into one.
    voucher(3, 16, day(11), "2", {{kCash, 60}, {kRent, -30}, {kRent, -30}});

    clsDisplayAccBooks books;
    const auto receipts = books.LoadLedger(kCash, QString(), day(1), day(30), false, 14);
    ASSERT_TRUE(receipts);
    EXPECT_EQ(summary(*receipts), QStringList{"1:1:Ram Lal:50:0"});
    const auto all = books.LoadLedger(kCash, QString(), day(1), day(30), false, 0);
    ASSERT_TRUE(all);
    EXPECT_EQ(summary(*all), (QStringList{"1:1:Ram Lal:50:0", "2:1:Rent:0:50", "3:2:Rent:0:60", "3:3:Rent:60:0"}));
}

TEST_F(Books, GroupLedgerShowsTheGroupsLinesAndTheAccountsOutsideIt)
{
    addMaster(6101, 2, "Mohan", kDebtorsGroup);
    voucher(1, 14, day(10), "1", {{kCash, -50}, {kParty, 50}});
    voucher(2, 16, day(11), "2", {{kParty, 50}, {kCash, -30}, {kRent, -20}});
    voucher(5, 16, day(11), "5", {{6101, 20}, {kParty, 30}, {kCash, -50}});
    voucher(3, 19, day(12), "3", {{kRent, -9}, {kCash, 9}});
    const QString debtors = db().scalar("SELECT CodeString FROM Master WHERE Code = 27").toString();

    clsDisplayAccBooks books;
    const auto rows = books.LoadLedger(0, debtors, day(1), day(30), false, 0);
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 6u);
    EXPECT_EQ(summary(*rows).mid(0, 4), (QStringList{"1:1:Ram Lal:0:50", "2:2:Ram Lal:0:50", "2:3:Cash:30:0",
                                                     "2:3:Rent:20:0"}));
    // The group's two lines of a voucher in one row, then the accounts outside it.
    EXPECT_EQ((*rows)[4].TransCode(), 5);
    EXPECT_EQ((*rows)[4].Credit(), 50);
    EXPECT_EQ(summary(*rows)[5], "5:3:Cash:50:0");
    EXPECT_EQ((*rows)[0].MasterAccCode(), 0);

    // An empty path takes every account; a "%" in a path is no wildcard.
    const auto every = books.LoadLedger(0, QString(), day(12), day(12), false, 0);
    ASSERT_TRUE(every);
    EXPECT_EQ(summary(*every), (QStringList{"3:1:Rent:9:0", "3:1:Cash:0:9"}));
    const auto wildcard = books.LoadLedger(0, QStringLiteral("%"), day(1), day(30), false, 0);
    ASSERT_TRUE(wildcard);
    EXPECT_TRUE(wildcard->empty());
}

TEST_F(Books, CashBookListsEveryLineOfTheVouchersOfTheAccountBothDaysIncluded)
{
    voucher(1, 14, day(1), "1", {{kCash, -50}, {kParty, 50}});
    voucher(2, 19, day(30), "2", {{kRent, -10}, {kCash, 0}, {kCash, 10}});
    voucher(3, 16, day(15), "3", {{kRent, -10}, {kParty, 10}});
    voucher(4, 14, day(1, 7), "4", {{kCash, -1}, {kParty, 1}});

    clsDisplayAccBooks books;
    const auto rows = books.LoadCashBankBook(kCash, day(1), day(30));
    ASSERT_TRUE(rows);
    EXPECT_EQ(summary(*rows), (QStringList{"1:0:Cash:50:0", "1:0:Ram Lal:0:50", "2:0:Rent:10:0", "2:0:Cash:0:0",
                                           "2:0:Cash:0:10"}));
    const auto none = books.LoadCashBankBook(kBank, day(1), day(30));
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->empty());
}

// The vouchers of a day come by type, number value, number and code, whatever order they were
// entered in; a voucher number differing only in case and a repeated account keep their places.
TEST_F(Books, DayBookAndLedgerPutTheVouchersOfADayInVoucherOrder)
{
    voucher(7, 19, day(12), "10", {{kRent, -10}, {kCash, 10}});
    voucher(6, 14, day(12), "10", {{kCash, -1}, {kParty, 1}});
    voucher(5, 14, day(12), "9", {{kCash, -2}, {kParty, 2}});
    voucher(4, 14, day(12), "2b", {{kCash, -3}, {kRent, 3}});
    voucher(3, 14, day(12), "2A", {{kCash, -4}, {kParty, 4}});
    voucher(2, 14, day(11), "30", {{kCash, -5}, {kParty, 5}});
    voucher(1, 16, day(13), "1", {{kCash, 6}, {kRent, -3}, {kParty, -3}});
    voucher(8, 14, day(12), "2a", {{kCash, -7}, {kParty, 7}});

    clsDisplayAccBooks books;
    const auto ledger = books.LoadLedger(kCash, QString(), day(1), day(30), false, 0);
    ASSERT_TRUE(ledger);
    EXPECT_EQ(summary(*ledger), (QStringList{"2:1:Ram Lal:5:0", "3:1:Ram Lal:4:0", "8:1:Ram Lal:7:0",
                                             "4:1:Rent:3:0", "5:1:Ram Lal:2:0", "6:1:Ram Lal:1:0",
                                             "7:1:Rent:0:10", "1:2:Rent:0:6", "1:3:Rent:3:0", "1:3:Ram Lal:3:0"}));

    const auto dayBook = books.LoadDayBook(day(12), day(13));
    ASSERT_TRUE(dayBook);
    QStringList codes;
    for (const clsDisplayAccBooks& row : *dayBook)
        codes << QString::number(row.TransCode());
    EXPECT_EQ(codes, (QStringList{"3", "3", "8", "8", "4", "4", "5", "5", "6", "6", "7", "7", "1", "1", "1"}));
}

// On one day the compound vouchers' rows fall among the simple vouchers' lines by voucher
// type, number value and number; a voucher without a number value comes first of its type.
TEST_F(Books, LedgerPutsCompoundAndSimpleVouchersOfADayInOneOrder)
{
    voucher(1, 19, day(12), "1", {{kRent, -10}, {kCash, 10}});
    voucher(2, 16, day(12), "7", {{kCash, 6}, {kRent, -3}, {kParty, -3}});
    voucher(3, 14, day(12), "5", {{kCash, -2}, {kParty, 2}});
    voucher(4, 16, day(12), "3", {{kCash, -1}, {kRent, 1}});
    voucher(5, 14, day(12), "4", {{kCash, -4}, {kParty, 4}});
    voucher(6, 16, day(11), "8", {{kCash, 5}, {kRent, -2}, {kParty, -3}});
    voucher(7, 14, day(13), "1", {{kCash, -9}, {kParty, 9}});
    voucher(8, 14, day(12), "x", {{kCash, -1}, {kRent, 1}});
    db().execute("UPDATE Trans1 SET AutoVchNo = NULL WHERE VchCode = 8");

    clsDisplayAccBooks books;
    const auto ledger = books.LoadLedger(kCash, QString(), day(1), day(30), false, 0);
    ASSERT_TRUE(ledger);
    EXPECT_EQ(summary(*ledger),
              (QStringList{"6:2:Rent:0:5", "6:3:Rent:2:0", "6:3:Ram Lal:3:0", "8:1:Rent:1:0", "5:1:Ram Lal:4:0",
                           "3:1:Ram Lal:2:0", "4:1:Rent:1:0", "2:2:Rent:0:6", "2:3:Rent:3:0", "2:3:Ram Lal:3:0",
                           "1:1:Rent:0:10", "7:1:Ram Lal:9:0"}));
}

// The ledger reads the vouchers' headers through their own index; a file without it (an older
// file opened read-only is read as it is) gives the same ledger, narrations and order included.
// The day's one compound voucher falls among its simple vouchers, however few they are.
TEST_F(Books, LedgerReadsTheSameWithoutTheHeadersIndex)
{
    voucher(1, 19, day(12), "1", {{kRent, -10, "rent"}, {kCash, 10}}, "paid");
    voucher(2, 16, day(12), "7", {{kCash, 6}, {kRent, -3}, {kParty, -3}});
    voucher(3, 14, day(12), "5", {{kCash, -2}, {kParty, 2}}, "from Ram Lal");
    voucher(5, 14, day(12), "4", {{kCash, -4}, {kParty, 4}});
    voucher(8, 14, day(12), "x", {{kCash, -1}, {kRent, 1}});
    db().execute("UPDATE Trans1 SET AutoVchNo = NULL WHERE VchCode = 8");
    const auto shown = [] {
        clsDisplayAccBooks books;
        const auto rows = books.LoadLedger(kCash, QString(), day(1), day(30), false, 0);
        QStringList out;
        if (rows)
            for (const clsDisplayAccBooks& row : *rows)
                out << row.VchNumber() + "|" + row.Narration() + "|" + row.LongNarration1() + "|" +
                           row.LongNarration2() + "|" + QString::number(row.Debit() - row.Credit());
        return out;
    };
    const QStringList withIndex = shown();
    EXPECT_EQ(withIndex, (QStringList{"x|||second|1", "4|||second|4", "5||from Ram Lal|second|2", "7|||second|-6",
                                      "7|||second|3", "7|||second|3", "1|rent|paid|second|-10"}));
    ASSERT_TRUE(db().catalog().indexExists("Trans1", "LEDGER_01"));
    db().execute("DROP INDEX LEDGER_01 ON Trans1");
    EXPECT_EQ(shown(), withIndex);
}

// The lines of a voucher carry its stamps; a change to one line's stamps is that line's alone.
TEST_F(Books, DayBookLinesOfAVoucherCarryItsStampsEachItsOwn)
{
    voucher(1, 16, day(20), "1", {{kRent, -300}, {kBank, 200}, {kCash, 100}});
    voucher(2, 16, day(20), "2", {{kRent, -50}, {kCash, 50}});
    db().execute("UPDATE Trans1 SET ModifiedBy = 'Mohan' WHERE VchCode = 1");
    clsDisplayAccBooks books;
    auto rows = books.LoadDayBook(day(20), day(20));
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 5u);
    for (int i : {0, 1, 2})
        EXPECT_EQ((*rows)[size_t(i)].ModifiedBy(), "Mohan");
    EXPECT_EQ((*rows)[3].ModifiedBy(), "");
    EXPECT_EQ((*rows)[3].CreatedBy(), "Admin");

    (*rows)[1].setModifiedBy("Sita");
    (*rows)[1].setTinNumber("TIN-1");
    EXPECT_EQ((*rows)[1].ModifiedBy(), "Sita");
    EXPECT_EQ((*rows)[0].ModifiedBy(), "Mohan");
    EXPECT_EQ((*rows)[2].ModifiedBy(), "Mohan");
    EXPECT_EQ((*rows)[0].TinNumber(), "");
    EXPECT_EQ((*rows)[1].CreatedBy(), "Admin");
    const clsDisplayAccBooks copy = (*rows)[1];
    (*rows)[1].setCreatedBy("Ravi");
    EXPECT_EQ(copy.CreatedBy(), "Admin");
    EXPECT_EQ(clsDisplayAccBooks().CreatedBy(), "");
}

TEST_F(Books, ALoaderThatFailsReportsAndGivesNoList)
{
    MessageScript messages;
    db().execute("DROP TABLE Trans1");
    clsDisplayAccBooks books;
    EXPECT_FALSE(books.LoadDayBook(day(1), day(30)));
    EXPECT_FALSE(books.LoadLedger(kCash, QString(), day(1), day(30), false, 0));
    EXPECT_FALSE(messages.shown().empty());
}

} // namespace
