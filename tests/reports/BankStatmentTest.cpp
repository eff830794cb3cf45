/*
 * Checks the bank reconciliation from posted vouchers to the printed page. The data tests post
 * vouchers, let clsDisplayBankStatment pick and add up the uncleared entries, and follow the
 * statement from the ledger balance to the bank's balance. In the posted amounts a debit is
 * negative and a credit positive, so money paid into the bank is a negative bank row and a
 * positive row on the other account. The print tests need no vouchers: they fill a row table by
 * hand, print it through clsBankStatmentPrint and read the decoded file back.
 */
#include "BooksFixture.h"

#include "IPrintRows.h"
#include "clsBankStatmentPrint.h"
#include "clsConfigFeature.h"
#include "clsDisplayBankStatment.h"
#include "clsPrintFile.h"

namespace {

// The bank reconciliation of "State Bank" (kBank) on the books company (year from 1 April 2007).
class BankRecnTest : public BooksTest
{
protected:
    // Entries as "number:account:deposit:withdrawal:clearing date:narration".
    static QStringList bankEntries(const std::optional<clsDisplayBankStatment::Entries>& entries)
    {
        // A failed load becomes the single item "failed", so it cannot pass for a period without
        // entries. A missing clearing date leaves nothing between its colons, and the unused side
        // shows as 0.
        QStringList out;
        if (!entries)
            return {"failed"};
        for (const auto& e : *entries)
            out << QStringLiteral("%1:%2:%3:%4:%5:%6")
                       .arg(e.VchNumber, e.AccountName)
                       .arg(e.Debit)
                       .arg(e.Credit)
                       .arg(e.ClearDate.toString(QStringLiteral("dd-MM-yyyy")), e.Narration);
        return out;
    }
    // The period is June 2007 unless a test calls LoadBankEntry itself; asOn is the day on which
    // an entry is judged cleared or not.
    std::optional<clsDisplayBankStatment::Entries> load(bool unclearOnly = false, const QDate& asOn = day(30))
    {
        return data.LoadBankEntry(kBank, day(1), day(30), unclearOnly, asOn);
    }
    void clear(qint32 code, const QDate& date)
    {
        // Written directly to the table, so the loading tests do not depend on UpdateClearingDate.
        // As there, the date goes on every row of the voucher.
        db().execute("UPDATE Trans2 SET ClearDate = ? WHERE VchCode = ?", {date, code});
    }
    // The statement as "row|details|amount|marker|to".
    QStringList statement(const QDate& from = day(1), const QDate& to = day(30))
    {
        // LoadBankStatment takes only the dates, so the account has to be set on the object first.
        data.setAccountCode(kBank);
        QStringList out;
        for (const auto& line : data.LoadBankStatment(from, to))
            out << QStringLiteral("%1|%2|%3|%4|%5")
                       .arg(line.Row)
                       .arg(line.Details, line.Amount, line.Marker, line.To.toString(QStringLiteral("dd-MM-yyyy")));
        return out;
    }
    clsDisplayBankStatment data;
};

TEST_F(BankRecnTest, EntriesAreTheOtherAccountsRowsEachOnItsOwnSide)
{
    // A receipt of 1,000.00 from two parties, a journal debiting the bank against two accounts,
    // and a sale paid into the bank (its own row, named after the sales account).
    voucher(1, 15, day(5), "R1", {{kBank, -1000}, {kParty, 600, "cheque 11"}, {kRent, 400}});
    // The bank gains 500 net, but the entries show both parts: 700 credited to the party is a
    // deposit and 200 debited to rent is a withdrawal.
    voucher(2, 16, day(6), "J1", {{kBank, -500}, {kParty, 700}, {kRent, -200}});
    voucher(3, 9, day(7), "S1", {{kBank, -300}, {kSales, 300}}, "cash sale");
    // Outside the period, and another bank's voucher.
    voucher(4, 15, day(1, 7), "R2", {{kBank, -50}, {kParty, 50}});
    voucher(5, 15, day(8), "R3", {{kTax, -70}, {kParty, 70}});
    // "cheque 11" belongs to one row and shows only there. "cash sale" was given for the whole
    // voucher and shows on a row without a narration of its own.
    EXPECT_EQ(bankEntries(load()), (QStringList{"R1:Ram Lal:600:0::cheque 11", "R1:Rent:400:0::", "J1:Ram Lal:700:0::",
                                                "J1:Rent:0:200::", "S1:Sales:300:0::cash sale"}));
}

TEST_F(BankRecnTest, UnclearedOnlyCountsADateOnTheDayAsCleared)
{
    voucher(1, 15, day(5), "1", {{kBank, -100}, {kParty, 100}});
    voucher(2, 15, day(6), "2", {{kBank, -200}, {kParty, 200}});
    voucher(3, 15, day(7), "3", {{kBank, -300}, {kParty, 300}});
    clear(1, day(20));
    clear(2, day(21));
    // As on the 20th, the voucher cleared that day drops out, while the one cleared on the 21st is
    // still open and keeps its later date in the list. Without the filter the day makes no
    // difference and all three come back.
    const struct
    {
        bool only;
        QStringList expected;
    } cases[] = {{true, {"2:Ram Lal:200:0:21-06-2007:", "3:Ram Lal:300:0::"}},
                 {false, {"1:Ram Lal:100:0:20-06-2007:", "2:Ram Lal:200:0:21-06-2007:", "3:Ram Lal:300:0::"}}};
    for (const auto& c : cases)
        EXPECT_EQ(bankEntries(load(c.only, day(20))), c.expected) << c.only;
}

TEST_F(BankRecnTest, TwoEqualRowsAreTwoEntriesAndTheStatementCountsBoth)
{
    // Both rows agree in every value shown, so a query that removes duplicates would lose one and
    // report 100 instead of 200.
    voucher(1, 15, day(5), "1", {{kBank, -200}, {kParty, 100}, {kParty, 100}});
    const auto entries = load(true);
    EXPECT_EQ(bankEntries(entries), (QStringList{"1:Ram Lal:100:0::", "1:Ram Lal:100:0::"}));
    EXPECT_DOUBLE_EQ(data.UnClearedChequeBalance("dep", kBank, day(1), day(30), day(30)), 200);
    EXPECT_EQ(statement().at(2), "4|Cheques deposited from 01-06-2007 to 30-06-2007 but not cleared|200.00 Cr|01-06-2007|30-06-2007");
}

TEST_F(BankRecnTest, TheStatementCarriesTheLedgerBalanceToTheBanksBalance)
{
    // 10,000.00 Dr by the books, of which 2,000.00 deposited and 500.00 issued are not cleared.
    openingRow(db(), kBank, -8500);
    voucher(1, 15, day(5), "1", {{kBank, -2000}, {kParty, 2000}});
    voucher(2, 14, day(6), "2", {{kBank, 500}, {kRent, -500}});
    const QStringList lines = statement();
    // Index and row number differ: the six lines are numbered 1, 3, 4, 6, 7 and 9, and the numbers
    // left out are the empty rows between the blocks.
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines.first(), "1|Bank Balance as per Ledger as on 30-06-2007|10,000.00 Dr|LEDGER|");
    EXPECT_EQ(lines.at(2), "4|Cheques deposited from 01-06-2007 to 30-06-2007 but not cleared|2,000.00 Cr|01-06-2007|30-06-2007");
    EXPECT_EQ(lines.at(3), "6|ADD : |||");
    EXPECT_EQ(lines.at(4), "7|Cheques issued from 01-06-2007 to 30-06-2007 but not cleared|500.00 Dr|01-06-2007|30-06-2007");
    EXPECT_EQ(lines.last(), "9|Actual Bank Balance as on 30-06-2007|8,500.00 Dr||");
}

TEST_F(BankRecnTest, AStatementWithoutEntriesFromTheYearsFirstDay)
{
    // A period starting on the year's first day has no earlier days, so the line for them is
    // missing. A zero balance has no side, but the two uncleared lines keep Cr and Dr even at
    // 0.00.
    EXPECT_EQ(statement(QDate(2007, 4, 1), day(30)),
              (QStringList{"1|Bank Balance as per Ledger as on 30-06-2007|0.00|LEDGER|", "3|LESS : |||",
                           "4|Cheques deposited from 01-04-2007 to 30-06-2007 but not cleared|0.00 Cr|01-04-2007|30-06-2007",
                           "6|ADD : |||",
                           "7|Cheques issued from 01-04-2007 to 30-06-2007 but not cleared|0.00 Dr|01-04-2007|30-06-2007",
                           "9|Actual Bank Balance as on 30-06-2007|0.00||"}));
}

TEST_F(BankRecnTest, OpeningChequesAndEarlierDaysOfTheYearHaveLinesOfTheirOwn)
{
    // D3 supplies the uncleared deposits from before the year. It does not touch the ledger
    // balance, which stays at the 250.00 Dr of the May voucher.
    db().execute("UPDATE Master SET D3 = 500, D4 = 0 WHERE Code = ?", {kBank});
    voucher(1, 15, day(5, 5), "1", {{kBank, -250}, {kParty, 250}});
    const QStringList lines = statement();
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines.at(2), "4|Cheques deposited till 31-03-2007 but not cleared|500.00 Cr|OPENING|");
    EXPECT_EQ(lines.at(3),
              "5|Cheques deposited from 01-04-2007 to 31-05-2007 but not cleared|250.00 Cr|01-04-2007|31-05-2007");
    // Ledger 250.00 Dr, plus the 500.00 and 250.00 deposited but not cleared.
    EXPECT_EQ(lines.last(), "11|Actual Bank Balance as on 30-06-2007|500.00 Cr||");
}

TEST_F(BankRecnTest, AClearingDateIsKeptOnEveryRowOfTheVoucherAndCanBeRemoved)
{
    voucher(1, 15, day(5), "1", {{kBank, -1000}, {kParty, 600}, {kRent, 400}});
    ASSERT_TRUE(data.UpdateClearingDate(1, day(10)));
    // All three rows are dated, the bank's own included. The stored value has a midnight time, and
    // the comparison must spell it out to match.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Trans2 WHERE VchCode = 1 AND ClearDate = '2007-06-10 00:00:00'"), 3);
    EXPECT_EQ(bankEntries(load(true)), QStringList());
    EXPECT_DOUBLE_EQ(data.UnClearedChequeBalance("DEP", kBank, day(1), day(30), day(30)), 0);

    // An invalid date is stored as NULL, and the voucher counts as uncleared again. Two entries
    // return, not three, because the bank's own row is not listed.
    ASSERT_TRUE(data.UpdateClearingDate(1, QDate()));
    EXPECT_EQ(count("SELECT COUNT(*) FROM Trans2 WHERE VchCode = 1 AND ClearDate IS NULL"), 3);
    EXPECT_EQ(bankEntries(load(true)).size(), 2);
    // No rows under the code: nothing was written.
    EXPECT_FALSE(data.UpdateClearingDate(99, day(10)));
}

// ---- the print --------------------------------------------------------------------------------

class BankRecnPrintTest : public BankRecnTest
{
protected:
    void SetUp() override
    {
        BankRecnTest::SetUp();
        company->setName1(QStringLiteral("Shree Traders"));
        options.ReportTitle = QStringLiteral("Check Bank Entries");
        // Row 0 of the table holds the headings, so entries are numbered from 1, in the amount
        // callback as well.
        rows.AddRow({"Date", "VchNo", "Type", "Account", "Deposit", "Withdrawls", "Clr.Date", "Narration", "", ""});
    }
    QStringList printed() const
    {
        QStringList out = clsPrintFile::Decode(fileBytes(programFile(clsBankStatmentPrint::FileName)))
                              .split(QStringLiteral("\r\n"));
        // The empty piece after the file's last line end is dropped, so the last item is a printed
        // line.
        if (!out.isEmpty() && out.last().isEmpty())
            out.removeLast();
        return out;
    }
    // Amounts come from the callback, 100 times the row number as deposit and nothing as
    // withdrawal, so totals can be worked out without looking at the cells. dataRows says how many
    // rows after the headings are entries.
    void printEntries(int dataRows)
    {
        clsBankStatmentPrint print(rows, options, day(1), day(30));
        print.PrintBankEntries(dataRows, [](int row, int column) {
            return column == clsBankStatmentPrint::DepositColumn ? 100.0 * row : 0.0;
        });
    }
    clsPrintRowTable rows;
    PrintOptions options;
};

TEST_F(BankRecnPrintTest, AnEmptyPeriodPrintsItsHeadingsAndZeroTotals)
{
    printEntries(0);
    const QStringList lines = printed();
    const QString rule(136, QLatin1Char('-'));
    ASSERT_GE(lines.size(), 6);
    EXPECT_TRUE(lines.join('\n').contains("Check Bank Entries"));
    EXPECT_TRUE(lines.join('\n').contains("Page : 1"));
    // The heading is built by the same EntryLine the print offers, so this finds its place on the
    // page without fixing its column widths.
    const qsizetype head = lines.indexOf(clsBankStatmentPrint::EntryLine(
        {"Date", "VchNo", "Type", "Account", "Deposit", "Withdrawls", "Clr.Date", "Narration"}));
    ASSERT_GT(head, 0);
    EXPECT_TRUE(lines.at(head + 1) == rule);
    // No body: the rule is followed by the closing rule and the grand totals.
    EXPECT_EQ(lines.at(head + 2), rule);
    // The totals are right-aligned in 15 and 16 columns: 11 + 4 and 12 + 4.
    EXPECT_EQ(lines.at(head + 3), QString(59, ' ') + "Grand Total" + QString(11, ' ') + "0.00" + QString(12, ' ') + "0.00");
}

TEST_F(BankRecnPrintTest, PagesCarryTheModelsTotalsAndSayContinuedWithoutPageNumbers)
{
    company->ConfigGenral()->setLinePerPage(20);
    options.PrintPageNumber = false;
    for (int i = 1; i <= 30; ++i)
        rows.AddRow({"05-06-2007", QString::number(i), "Rcpt", "Ram Lal", "cell text ignored", "", "", "", "", ""});
    // This is row 31, standing for the grid's own total line. With 30 entries passed it must
    // neither be printed nor added.
    rows.AddRow({"", "", "", "", "99,99,999.00", "", "", "", "", ""});
    printEntries(30);
    const QString text = printed().join('\n');
    EXPECT_TRUE(text.contains("contd. on next page ..."));
    EXPECT_FALSE(text.contains("Page : "));
    EXPECT_FALSE(text.contains("99,99,999.00"));
    // 100 + 200 + ... + 3,000.
    EXPECT_TRUE(text.contains("Grand Total" + QString(6, ' ') + "46,500.00"));
    EXPECT_TRUE(text.contains("Total c/o"));
    EXPECT_TRUE(text.contains("Total b/d"));
}

// The rule under the carried totals ends the condensed print: both continuation lines print at
// the normal pitch, with nothing but the form feed after their text.
TEST_F(BankRecnPrintTest, TheContinuationLineOfAFullPagePrintsAtTheNormalPitch)
{
    company->ConfigGenral()->setLinePerPage(20);
    for (int i = 1; i <= 30; ++i)
        rows.AddRow({"05-06-2007", QString::number(i), "Rcpt", "Ram Lal", "", "", "", "", "", ""});
    const QString rule(136, QLatin1Char('-'));
    // Each round prints to the same file again, so the second one must find its own continuation
    // text in place of the first.
    for (bool pages : {true, false}) {
        SCOPED_TRACE(pages);
        options.PrintPageNumber = pages;
        printEntries(30);
        const QStringList lines = printed();
        const QString contd = clsPrintFile::LPad(pages ? QStringLiteral("contd. on page 2 ...")
                                                       : QStringLiteral("contd. on next page ..."),
                                                 80) + QChar(12);
        const qsizetype at = lines.indexOf(contd);
        // The lines one and two places before the match are read next, so it must not be at the
        // very top.
        ASSERT_GT(at, 1) << lines.join('\n').toStdString();
        EXPECT_EQ(lines.at(at - 1), rule + QChar(18));
        EXPECT_TRUE(lines.at(at - 2).contains("Total c/o"));
    }
}

} // namespace

namespace {

TEST_F(BankRecnPrintTest, TheStatementPrintsEveryRowOnEightyColumnsUnderTheAccountName)
{
    // Hides the fixture's method of the same name within this test; the rows are typed in and
    // nothing is loaded.
    clsPrintRowTable statement;
    statement.AddRow({"Details", "Amount", "", ""});
    statement.AddRow({"Bank Balance as per Ledger as on 30-06-2007", "10,000.00 Dr", "LEDGER", ""});
    statement.AddRow({"", "", "", ""});
    statement.AddRow({"LESS : ", "", "", ""});
    options.ReportTitle = QStringLiteral("Bank Reconsiliation Statment");
    // The third and fourth columns, the marker and the date, are not printed: "LEDGER" is absent
    // from the expected line.
    clsBankStatmentPrint(statement, options, day(1), day(30)).PrintBankStatment(QStringLiteral("State Bank"));
    const QStringList lines = printed();
    const QString esc(QChar(27));
    // ESC - 1 and ESC - 0 switch underlining on and off, so only the account's name is underlined.
    const qsizetype account = lines.indexOf(QStringLiteral("Account Name : ") + esc + "-1State Bank" + esc + "-0");
    ASSERT_GT(account, 0);
    EXPECT_EQ(lines.at(account + 1), "");
    // Details take 65 columns (7 + 58) and the amount is right-aligned in 15 (9 + 6), which makes
    // 80.
    EXPECT_TRUE(lines.at(account + 2).contains(QStringLiteral("Details") + QString(58, ' ') + QString(9, ' ') + "Amount"));
    EXPECT_EQ(lines.at(account + 4), QStringLiteral("Bank Balance as per Ledger as on 30-06-2007").leftJustified(65) +
                                         QStringLiteral("10,000.00 Dr").rightJustified(15));
    // A row the statement leaves empty prints as 80 blanks.
    EXPECT_EQ(lines.at(account + 5), QString(80, ' '));
    EXPECT_EQ(lines.at(account + 6), QStringLiteral("LESS :").leftJustified(80));
}

} // namespace
