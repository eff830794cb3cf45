/*
 * Checks the outstanding reports from the tables up to the cells of the sheet. Helpers write
 * openings, postings and bill lines into the books, clsDisplayOutStanding loads them as rows, and
 * clsOutstandingSheet::Fill turns rows into days, interest, variance and totals. Amounts in the
 * tables are negative for a debit and positive for a credit; the receivable and payable reports
 * show them without a sign and choose the side by the report asked for. Loaders answer with an
 * empty optional on failure, which the helpers turn into the text "failed" so that it can't pass
 * for a report without rows.
 */
#include "BooksFixture.h"

#include "CodeString.h"
#include "MessageScript.h"
#include "clsCompanyLocation.h"
#include "clsDisplayOutStanding.h"
#include "clsOutstandingSheet.h"

#include <QDir>
#include <QFile>

namespace {

// Accounts that single tests add with addMaster. The codes must differ from 6001 and 6005, which
// the expected rows show for Ram Lal and Shyam Traders.
constexpr qint32 kOsCreditDebtor = 6010;
constexpr qint32 kOsSettled = 6011;
constexpr qint32 kOsCancelled = 6012;
constexpr qint32 kOsOther = 6013;

// Outstanding reports on the books company (year from 1 April 2007): openings, postings and
// bill-by-bill lines written straight into the tables; optionally a second company of the
// company list ("TWO").
class OsBooks : public BooksTest
{
protected:
    void SetUp() override
    {
        BooksTest::SetUp();
        // The company list is cut down to one company with the short name ONE, set in the table
        // and in the open company alike, because the expected rows begin with that name.
        db().execute("DELETE FROM COMPANY_MASTER");
        db().execute("INSERT INTO COMPANY_MASTER (COMPANY_CODE, COMPANY_NAME, COMPANY_SHORT_NAME) "
                     "VALUES (1, 'First Co', 'ONE')");
        company->setCompanyShortName(QStringLiteral("ONE"));
    }
    void TearDown() override
    {
        // Closes the second company before the base class clears up. The test of several companies
        // has closed it already, so close() must bear a second call.
        if (second)
            second->close();
        BooksTest::TearDown();
    }
    // S1 is the year the opening belongs to. One account can have openings of several years, and a
    // report must take that of the company's current year.
    static void osOpening(dbConnection& db, qint32 account, double amount, const QString& year = "2007")
    {
        db.execute("INSERT INTO Trans21 (MasterCode, MasterType, S1, S2, D1) VALUES (?, 2, ?, 'OPBAL', ?)",
                   {account, year, amount});
    }
    void osOpening(qint32 account, double amount) { osOpening(db(), account, amount); }
    // One posting of an account with its other side in cash.
    static void osPost(dbConnection& db, qint32 code, const QDate& date, qint32 account, double amount)
    {
        voucher(db, code, 14, date, QString::number(code), {{account, amount}, {kCash, -amount}});
    }
    void osPost(qint32 code, const QDate& date, qint32 account, double amount) { osPost(db(), code, date, account, amount); }
    // A bill-by-bill line: method 1 advance, 2 against a reference, 3 new reference, 4 on account.
    void osRef(qint32 vchCode, int method, qint32 party, const QString& refNo, const QDate& date, const QDate& refDate,
               double value, const QDate& due = QDate(), int recType = 1)
    {
        // Max() over an empty table gives null, which becomes 0, so the first line gets RefCode 1;
        // this also holds after a case has emptied Trans3.
        const qint64 code = db().scalar("SELECT Max(RefCode) FROM Trans3").toLongLong() + 1;
        // The date is the day of the line itself and refDate that of the bill it belongs to. A
        // settlement finds its bill by party, reference number and refDate, so the three must
        // equal the bill's. Without a valid due date, null is stored and the report leaves the due
        // day blank.
        db().execute("INSERT INTO Trans3 (RefCode, RecType, Method, VchCode, VchType, MasterCode1, VchDate, "
                     "VoucherDate, DueDate, RefNo, Value1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                     {code, recType, method, vchCode, method == 3 ? 9 : 19, party, date, refDate,
                      due.isValid() ? QVariant(due) : QVariant(), refNo, value});
    }
    // Copies the open company, so accounts have the same codes in both books, and then empties the
    // transaction tables of the copy. The connection stays open in second until the caller or
    // TearDown() closes it.
    dbConnection& osMakeSecond()
    {
        secondFile = copyCompanyAs("Comp0002");
        EXPECT_FALSE(secondFile.isEmpty());
        second = clsCompanyLocation::OfFile(secondFile).Open();
        second->execute("UPDATE COMPANY_MASTER SET COMPANY_SHORT_NAME = 'TWO', COMPANY_NAME = 'Second Co'");
        for (const char* table : {"Trans1", "Trans2", "Trans21", "Trans3"})
            second->execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
        return *second;
    }

    std::shared_ptr<dbConnection> second;
    QString secondFile;
};

// Rows as "company:name:amount".
QStringList osBalances(const std::optional<clsDisplayOutStanding::Rows>& rows)
{
    QStringList out;
    if (!rows)
        return {"failed"};
    for (const clsDisplayOutStanding& r : *rows)
        out << QStringLiteral("%1:%2:%3").arg(r.CompanyName(), r.Name1()).arg(r.Credit());
    return out;
}

TEST_F(OsBooks, ReceivableAndPayableTakeOpeningAndPostingsOfSundryPartiesOnTheirSide)
{
    addMaster(kOsCreditDebtor, 2, "Credit Debtor", kDebtorsGroup);
    addMaster(kOsSettled, 2, "Settled Debtor", kDebtorsGroup);
    addMaster(kOsCancelled, 2, "Cancelled Debtor", kDebtorsGroup);
    // Opening and postings of the same amount are two amounts, not one.
    osOpening(kParty, -500);
    // The opening and the posting make 1,000.00; a union that dropped equal rows would count
    // 500.00 once.
    osPost(1, day(10), kParty, -500);
    // A creditor in debit is receivable, a debtor in credit payable only.
    osOpening(kSupplier, -200);
    osOpening(kOsCreditDebtor, 300);
    // The two postings cancel out, as do the opening and posting of the next account below: a
    // balance of zero is in neither report.
    osPost(2, day(11), kOsSettled, -80);
    osPost(3, day(12), kOsSettled, 80);
    osOpening(kOsCancelled, -100);
    osPost(4, day(12), kOsCancelled, 100);
    // Not a party; and a posting after the as-on date.
    osOpening(kRent, -50);
    osPost(5, day(25), kParty, -1000);

    clsDisplayOutStanding data;
    EXPECT_EQ(osBalances(data.LoadAmountReceivable(day(1, 4), day(20))),
              (QStringList{"ONE:Ram Lal:1000", "ONE:Shyam Traders:200"}));
    EXPECT_EQ(osBalances(data.LoadAmountPayable(day(1, 4), day(20))), QStringList{"ONE:Credit Debtor:300"});
    // A period starting later leaves the postings before it out, the opening stays.
    EXPECT_EQ(osBalances(data.LoadAmountReceivable(day(11), day(20))),
              (QStringList{"ONE:Ram Lal:500", "ONE:Shyam Traders:200"}));
}

TEST_F(OsBooks, OtherCompaniesAreReadWithTheirOwnYearGroupsAndPeriodAndAnUnreadableOneFailsByName)
{
    osOpening(kParty, -500);
    dbConnection& two = osMakeSecond();
    // There the year is 2006-07, and Sundry Debtors sits elsewhere in the tree.
    two.execute("UPDATE ENTRY_CONFIG SET CONFIG_VALUE = '2006' WHERE CONFIG_TYPE = 'CurrentYear'");
    two.execute("INSERT INTO FinYear (Code, YearCode, FinYearFrom, FinYearTo) VALUES (99, 2006, ?, ?)",
                {QDate(2006, 4, 1), QDate(2007, 3, 31)});
    // Gives the group and what lies below it another prefix in the second company: the old one is
    // cut off by its length and 000088 put in front. A report that used the open company's code
    // string there would miss these debtors.
    const QString debtors = two.scalar("SELECT CodeString FROM Master WHERE Code = 27").toString();
    two.execute("UPDATE Master SET CodeString = '000088' & Mid(CodeString, ?) WHERE CodeString >= ? AND "
                "CodeString < ?",
                {int(debtors.size()) + 1, debtors, CodeString::RangeEnd(debtors)});
    // 300 from the opening of 2006 and 200 posted in February 2007 make TWO's 500. The opening of
    // 2007 must not count, and the posting lies before the period asked for, so the second
    // company's own year has to replace that period.
    osOpening(two, kParty, -300, "2006");
    osOpening(two, kParty, -999, "2007");
    osPost(two, 1, QDate(2007, 2, 10), kParty, -200);
    // The report opens the company by its file, so the test gives up its own connection first.
    second->close();
    clsDisplayAccBooks::setCompanyLogin([](const QString&, const QString&) { return true; });

    hub().SelectedCompanies() = {companyFile(), secondFile};
    clsDisplayOutStanding data;
    EXPECT_EQ(osBalances(data.LoadAmountReceivable(day(1, 4), day(30))),
              (QStringList{"ONE:Ram Lal:500", "TWO:Ram Lal:500"}));
    hub().SelectedCompanies() = {secondFile};
    // The group is named by the open company's code string, although the open company isn't among
    // those selected; it has to be carried over to the group's place in the other tree.
    EXPECT_EQ(osBalances(data.LoadAgeingAnalysis("REC", db().scalar("SELECT CodeString FROM Master WHERE Code = 27")
                                                            .toString(),
                                                  day(30))),
              QStringList{"TWO:Ram Lal:500"});

    // A listed company that cannot be read fails the report, naming it.
    const QDir data3(dataDirectory());
    data3.mkpath("Comp0003");
    QFile damaged(data3.filePath("Comp0003/Data.db"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    // 8,192 bytes of x are no database. Closing the file puts them on disk before the load, which
    // must give up as a whole instead of reporting the readable company alone.
    damaged.write(QByteArray(8192, 'x'));
    damaged.close();
    hub().SelectedCompanies() = {companyFile(), damaged.fileName()};
    MessageScript messages;
    EXPECT_FALSE(data.LoadAmountPayable(day(1, 4), day(30)));
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_TRUE(messages.shown()[0].text.contains(damaged.fileName())) << messages.shown()[0].text.toStdString();
}

// Bill rows as "kind|name|ref|date|amount|due|receipt|received|party".
QStringList osBills(const std::optional<clsDisplayOutStanding::Rows>& rows)
{
    QStringList out;
    if (!rows)
        return {"failed"};
    // arg() fills the lowest number still open, so the calls must follow the order %1 to %9; texts
    // passed together are filled in one go.
    for (const clsDisplayOutStanding& r : *rows)
        out << QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9")
                   .arg(r.IsReference() ? "B" : "R", r.Name1(), r.RefNo(), r.RefDate().toString("dd-MM"))
                   .arg(r.Debit())
                   .arg(r.DueDate().toString("dd-MM"), r.RcptDate().toString("dd-MM"))
                   .arg(r.Credit())
                   .arg(r.AccountCode());
    return out;
}

TEST_F(OsBooks, BillToBillGivesEachPartysReferenceWithItsSettlements)
{
    const QDate april(2007, 4, 1);
    // The settlements of 4,000 and 6,000 clear the bill of 10,000. The first shares the bill's
    // row, the second gets a row of kind R without name and number.
    osRef(1, 3, kParty, "15", april, april, -10000, QDate(2007, 4, 10));
    osRef(2, 2, kParty, "15", QDate(2007, 4, 11), april, 4000);
    osRef(3, 2, kParty, "15", QDate(2007, 4, 21), april, 6000);
    // Another party's bill of the same number and date is a bill of its own.
    osRef(4, 3, kSupplier, "15", april, april, 700);
    // An item-order reference of the same number is no bill.
    osRef(5, 3, kParty, "15", april, april, -99, QDate(), 4);
    // The method decides the reference shown: 1 gives Advance or, with a number, Adv-7; 4 gives On
    // Acc.
    osRef(6, 1, kParty, "", QDate(2007, 4, 2), QDate(2007, 4, 2), 50);
    osRef(7, 1, kParty, "7", QDate(2007, 4, 3), QDate(2007, 4, 3), 60);
    osRef(8, 4, kParty, "", QDate(2007, 4, 4), QDate(2007, 4, 4), 70);
    osRef(9, 3, kParty, "12A", QDate(2007, 5, 1), QDate(2007, 5, 1), -300);
    osRef(10, 3, kParty, "ABC", QDate(2007, 5, 2), QDate(2007, 5, 2), -400);
    osRef(11, 2, kParty, "12A", QDate(2007, 5, 3), QDate(2007, 5, 1), 100);

    // Zero for the party takes in both parties; in the later call the 10 is the lowest number
    // wanted and the 0 after it sets no upper end.
    clsDisplayOutStanding data;
    const QDate from(2007, 4, 1), to(2008, 3, 31);
    EXPECT_EQ(osBills(data.LoadBillToBillDetail(0, from, to, 0, 0, 0, QString(), QString())),
              (QStringList{"B|Ram Lal|15|01-04|-10000|10-04|11-04|4000|6001",
                           "R||||0||21-04|6000|6001",
                           "B|Shyam Traders|15|01-04|700|||0|6005",
                           "B|Ram Lal|Advance|02-04|50|||0|6001",
                           "B|Ram Lal|Adv-7|03-04|60|||0|6001",
                           "B|Ram Lal|On Acc|04-04|70|||0|6001",
                           "B|Ram Lal|12A|01-05|-300||03-05|100|6001",
                           "B|Ram Lal|ABC|02-05|-400|||0|6001"}));
    // "12A" counts as 12; a reference without a leading number is left out of any range.
    EXPECT_EQ(osBills(data.LoadBillToBillDetail(kParty, from, to, 10, 0, 0, QString(), QString())),
              (QStringList{"B|Ram Lal|15|01-04|-10000|10-04|11-04|4000|6001", "R||||0||21-04|6000|6001",
                           "B|Ram Lal|12A|01-05|-300||03-05|100|6001"}));
    // Pending: the settled bill goes (the item-order line of its number counts for nothing), the
    // part-paid one stays; cleared: the other way round.
    EXPECT_EQ(osBills(data.LoadBillToBillDetail(kParty, from, to, 0, 0, 0, "PENDING", QString())),
              (QStringList{"B|Ram Lal|Advance|02-04|50|||0|6001", "B|Ram Lal|Adv-7|03-04|60|||0|6001",
                           "B|Ram Lal|On Acc|04-04|70|||0|6001", "B|Ram Lal|12A|01-05|-300||03-05|100|6001",
                           "B|Ram Lal|ABC|02-05|-400|||0|6001"}));
    EXPECT_EQ(osBills(data.LoadBillToBillDetail(kParty, from, to, 0, 0, 0, "CLEAR", QString())),
              (QStringList{"B|Ram Lal|15|01-04|-10000|10-04|11-04|4000|6001", "R||||0||21-04|6000|6001"}));
    // A group: its parties only, by name.
    const QString creditors = db().scalar("SELECT CodeString FROM Master WHERE Code = 26").toString();
    EXPECT_EQ(osBills(data.LoadBillToBillDetail(0, from, to, 0, 0, 0, QString(), creditors)),
              QStringList{"B|Shyam Traders|15|01-04|700|||0|6005"});
}

// Bills of the year before, carried over: one still pending when the working year began stands
// from the year's first day with all its lines; one settled before it is gone.
TEST_F(OsBooks, BillToBillOfTheYearShowsTheBillsCarriedOverPending)
{
    const QDate billDay(2007, 2, 10);
    // Bill 40 has 3,000 open on 1 April and 2,000 after the receipt of May, so it is pending at
    // both dates. Its receipt of March is shown as well, though it lies before the period. Bill 41
    // was paid in full on 20 March and stays out.
    osRef(1, 3, kParty, "40", billDay, billDay, -5000, QDate(2007, 3, 12));
    osRef(2, 2, kParty, "40", QDate(2007, 3, 1), billDay, 2000);
    osRef(3, 2, kParty, "40", QDate(2007, 5, 1), billDay, 1000);
    osRef(4, 3, kParty, "41", QDate(2007, 3, 5), QDate(2007, 3, 5), -800);
    osRef(5, 2, kParty, "41", QDate(2007, 3, 20), QDate(2007, 3, 5), 800);
    osRef(6, 3, kParty, "42", QDate(2007, 4, 5), QDate(2007, 4, 5), -300);
    clsDisplayOutStanding data;
    const QStringList carried{"B|Ram Lal|40|10-02|-5000|12-03|01-03|2000|6001", "R||||0||01-05|1000|6001",
                              "B|Ram Lal|42|05-04|-300|||0|6001"};
    const QDate to(2008, 3, 31);
    EXPECT_EQ(osBills(data.LoadBillToBillDetail(0, QDate(2007, 4, 1), to, 0, 0, 0, QString(), QString())), carried);
    EXPECT_EQ(osBills(data.LoadBillToBillDetail(0, QDate(2007, 4, 1), to, 0, 0, 0, "PENDING", QString())), carried);
    // A period later in the year starts after the carried bills' day, as for the year's own bills.
    EXPECT_EQ(osBills(data.LoadBillToBillDetail(0, QDate(2007, 4, 2), to, 0, 0, 0, QString(), QString())),
              QStringList{"B|Ram Lal|42|05-04|-300|||0|6001"});
}

// The bill to bill cells of a line: Day, Due, Int. and Balance.
QString osBillCells(const clsOutstandingSheet::Line& line)
{
    using S = clsOutstandingSheet;
    return QStringLiteral("%1/%2/%3/%4").arg(line.cells[S::BillDay], line.cells[S::BillDue], line.cells[S::BillInterest],
                                             line.cells[S::BillBalance]);
}

TEST_F(OsBooks, BillToBillFillWorksOutDaysBalancesAndInterestFromTheRows)
{
    using S = clsOutstandingSheet;
    const QDate due(2007, 4, 1);
    struct Case
    {
        const char* what;
        std::vector<std::pair<QDate, double>> receipts;
        QDate asOn;
        QStringList lines;
        QStringList totals; // Day, Due, Int. of the totals row
        QString amountLabel, receiptLabel, balanceLabel;
    };
    const QDate apr30(2007, 4, 30);
    for (const Case& c : {
             // Interest at 18 percent: 10,000 x 18 x 10 / 36,500 = 49 for the ten days to the
             // first receipt, then 6,000 x 18 x 10 / 36,500 = 30 for the next ten on what is left.
             // The days of the totals row are the mean of 10 and 20.
             Case{"two receipts settle the bill", {{QDate(2007, 4, 11), 4000}, {QDate(2007, 4, 21), 6000}}, apr30,
                  {"10//49/", "20//30/"}, {"15", "", "79"}, "10,000.00 Dr", "10,000.00 Cr", ""},
             Case{"the first receipt only", {{QDate(2007, 4, 11), 4000}}, apr30, {"10/29/105/6,000.00 Dr"},
                  {"10", "29", "105"}, "10,000.00 Dr", "4,000.00 Cr", "6,000.00 Dr"},
             // Paid before the due date: nothing was overdue, so no interest either way.
             Case{"a receipt five days early", {{QDate(2007, 3, 27), 10000}}, apr30, {"-5///"}, {"-5", "", "0"},
                  "10,000.00 Dr", "10,000.00 Cr", ""},
             Case{"no receipt, overdue", {}, apr30, {"/29/143/10,000.00 Dr"}, {"", "29", "143"}, "10,000.00 Dr", "",
                  "10,000.00 Dr"},
             Case{"no receipt, not yet due", {}, QDate(2007, 3, 25), {"/-7//10,000.00 Dr"}, {"", "-7", "0"},
                  "10,000.00 Dr", "", "10,000.00 Dr"},
         }) {
        SCOPED_TRACE(c.what);
        // The cases share the fixture and use the same voucher codes and number, so the lines of
        // the case before must go.
        db().execute("DELETE FROM Trans3");
        osRef(1, 3, kParty, "1", QDate(2007, 3, 20), QDate(2007, 3, 20), -10000, due);
        for (size_t i = 0; i < c.receipts.size(); ++i)
            osRef(qint32(i) + 2, 2, kParty, "1", c.receipts[i].first, QDate(2007, 3, 20), c.receipts[i].second);
        clsDisplayOutStanding data;
        auto rows = data.LoadBillToBillDetail(kParty, QDate(2007, 3, 1), QDate(2008, 3, 31), 0, 0, 0, QString(), QString());
        ASSERT_TRUE(rows);
        // Kind 3 is the bill to bill sheet, 18 the yearly rate in percent, and false stands for a
        // single company.
        const S sheet = S::Fill(*rows, 3, c.asOn, 18, false);
        QStringList lines;
        for (const S::Line& line : sheet.Lines)
            lines << osBillCells(line);
        // In the second case the amounts are rounded before they are added: 49 for the first ten
        // days on 10,000 and 56 for 19 days on 6,000 give 105, where the exact sum of 105.53 would
        // round to 106.
        EXPECT_EQ(lines, c.lines);
        QStringList totals;
        for (int column : {S::BillDay, S::BillDue, S::BillInterest})
            for (const auto& [col, text] : sheet.TotalTexts)
                if (col == column)
                    totals << text;
        EXPECT_EQ(totals, c.totals);
        EXPECT_EQ(sheet.Label2, c.amountLabel);
        EXPECT_EQ(sheet.Label4, c.receiptLabel);
        EXPECT_EQ(sheet.Label5, c.balanceLabel);
        // The receipt rows are the settlements, told by their kind.
        for (size_t i = 1; i < sheet.Lines.size(); ++i)
            EXPECT_EQ(sheet.Lines[i].row.RowKind(), clsReportRow::Detail);
        // No rate, no interest.
        for (const S::Line& line : S::Fill(*rows, 3, c.asOn, 0, false).Lines)
            EXPECT_TRUE(line.cells[S::BillInterest].isEmpty());
    }
}

// Interest runs on what stays owed on the party's bills after their due date: an amount the
// party paid on account or in advance bears none, and a return before the due date neither
// lessens the interest nor moves the start of the later receipts' interest off the due date.
TEST_F(OsBooks, BillToBillInterestRunsOnlyOnWhatStaysUnpaidAfterTheDueDate)
{
    using S = clsOutstandingSheet;
    const QDate due(2007, 4, 1);
    osRef(1, 3, kParty, "1", QDate(2007, 3, 20), QDate(2007, 3, 20), -10000, due);
    osRef(2, 2, kParty, "1", QDate(2007, 3, 27), QDate(2007, 3, 20), 2000);
    osRef(3, 2, kParty, "1", QDate(2007, 4, 11), QDate(2007, 3, 20), 8000);
    // Due counts the days from the due days of this line and the next to 30 April, 40 and 39, yet
    // their interest cells stay blank, since the money is the party's.
    osRef(4, 4, kParty, "", QDate(2007, 3, 21), QDate(2007, 3, 21), 5000, QDate(2007, 3, 21));
    osRef(5, 1, kParty, "", QDate(2007, 3, 22), QDate(2007, 3, 22), 3000, QDate(2007, 3, 22));
    clsDisplayOutStanding data;
    const auto rows = data.LoadBillToBillDetail(kParty, QDate(2007, 3, 1), QDate(2008, 3, 31), 0, 0, 0, "", "");
    ASSERT_TRUE(rows);
    const S sheet = S::Fill(*rows, 3, QDate(2007, 4, 30), 18, false);
    QStringList lines;
    for (const S::Line& line : sheet.Lines)
        lines << line.cells[S::BillRefNo] + ":" + osBillCells(line);
    // The return five days early bears nothing; the receipt of the 8,000.00 left bears 10 days
    // from the due date (8000 x 18 x 10 / 36500 = 39.5).
    EXPECT_EQ(lines, (QStringList{"1:-5///", ":10//39/", "On Acc:/40//5,000.00 Cr", "Advance:/39//3,000.00 Cr"}));
    for (const auto& [col, text] : sheet.TotalTexts)
        if (col == S::BillInterest)
            EXPECT_EQ(text, "39");
}

TEST_F(OsBooks, ABillWithoutANumberIsStillABillAndNotAFurtherReceipt)
{
    using S = clsOutstandingSheet;
    // The two bills agree in party, empty number and due date; the bill date, 20 or 21 March,
    // tells them and their receipts apart.
    osRef(1, 3, kParty, "", QDate(2007, 3, 20), QDate(2007, 3, 20), -10000, QDate(2007, 4, 1));
    osRef(2, 2, kParty, "", QDate(2007, 4, 11), QDate(2007, 3, 20), 10000);
    osRef(3, 3, kParty, "", QDate(2007, 3, 21), QDate(2007, 3, 21), -5000, QDate(2007, 4, 1));
    osRef(4, 2, kParty, "", QDate(2007, 4, 6), QDate(2007, 3, 21), 5000);
    clsDisplayOutStanding data;
    const auto rows = data.LoadBillToBillDetail(kParty, QDate(2007, 3, 1), QDate(2008, 3, 31), 0, 0, 0, "", "");
    ASSERT_TRUE(rows);
    const S sheet = S::Fill(*rows, 3, QDate(2007, 4, 30), 18, false);
    ASSERT_EQ(sheet.Lines.size(), 2u);
    // Each bill's receipt bears interest from the bill's own due date.
    EXPECT_EQ(osBillCells(sheet.Lines[0]), "10//49/");
    // 5,000 x 18 x 5 / 36,500 = 12 for the days from 1 to 6 April.
    EXPECT_EQ(osBillCells(sheet.Lines[1]), "5//12/");
    // Entry marks a bill and Detail a further receipt; deciding that by an empty number would turn
    // this bill into a receipt.
    EXPECT_EQ(sheet.Lines[1].row.RowKind(), clsReportRow::Entry);
}

TEST_F(OsBooks, CreditLimitsListPartiesWithALimitAndTheFillGivesTheVariance)
{
    addMaster(kOsCreditDebtor, 2, "Over Limit", kDebtorsGroup);
    addMaster(kOsSettled, 2, "No Limit", kDebtorsGroup);
    addMaster(kOsOther, 2, "Zero Balance", kDebtorsGroup);
    // D2 of an account is its credit limit; the account left without one must not be listed.
    db().execute("UPDATE Master SET D2 = 50000 WHERE Code = ?", {kParty});
    db().execute("UPDATE Master SET D2 = 10000 WHERE Code IN (?, ?)", {kOsCreditDebtor, kSupplier});
    db().execute("UPDATE Master SET D2 = 100 WHERE Code = ?", {kOsOther});
    osOpening(kParty, -20000);
    osPost(1, day(10), kParty, -45000);
    osOpening(kOsCreditDebtor, -12000);
    osOpening(kSupplier, 8000);
    osOpening(kOsSettled, -5000);
    osOpening(kOsOther, 0);

    clsDisplayOutStanding data;
    const auto rows = data.LoadCreditLimit(day(1, 4), day(30));
    ASSERT_TRUE(rows);
    // The variance is the balance without its side against the limit: (65,000 - 50,000) / 50,000 =
    // 30 percent, and (8,000 - 10,000) / 10,000 = -20 percent for the creditor. A zero balance
    // leaves the balance and variance cells blank, though the party is listed.
    const clsOutstandingSheet sheet = clsOutstandingSheet::Fill(*rows, 4, QDate(), 0, false);
    QStringList shown;
    for (const auto& line : sheet.Lines)
        shown << QStringLiteral("%1:%2:%3:%4:%5").arg(line.cells[0], line.cells[1], line.cells[2], line.cells[3],
                                                      line.cells[4]);
    EXPECT_EQ(shown, (QStringList{"Over Limit:10,000.00:12,000.00::20.00", "Ram Lal:50,000.00:65,000.00::30.00",
                                  "Shyam Traders:10,000.00::8,000.00:-20.00", "Zero Balance:100.00:::"}));
}

TEST_F(OsBooks, AgeingSpreadsTheBalanceOverTheNewestPostingsOfItsSide)
{
    const QDate e(2008, 3, 31);
    const QString debtors = db().scalar("SELECT CodeString FROM Master WHERE Code = 27").toString();
    // The five figures are the age bands up to 30, 60, 90 and 180 days and above; the last one is
    // carried in CreditLimit().
    auto ages = [&](const char* type) {
        clsDisplayOutStanding data;
        const auto rows = data.LoadAgeingAnalysis(type, debtors, e);
        QStringList out;
        if (!rows)
            return QStringList{"failed"};
        for (const clsDisplayOutStanding& r : *rows)
            out << QStringLiteral("%1:%2=%3,%4,%5,%6,%7")
                       .arg(r.Name1())
                       .arg(r.Credit())
                       .arg(r.Amount1())
                       .arg(r.Amount2())
                       .arg(r.Amount3())
                       .arg(r.Amount4())
                       .arg(r.CreditLimit());
        return out;
    };
    // Debits of 3,000 less the credit of 2,500 leave 500. That is laid on the newest debit, 21
    // days old, so the older one of 137 days counts as paid.
    osPost(1, QDate(2008, 3, 10), kParty, -1000);
    osPost(2, QDate(2007, 11, 15), kParty, -2000);
    osPost(3, QDate(2008, 3, 20), kParty, 2500);
    EXPECT_EQ(ages("REC"), QStringList{"Ram Lal:500=500,0,0,0,0"});
    db().execute("DELETE FROM Trans2 WHERE VchCode = 3");
    // With the credit gone, 1,000 falls on the newest debit and 2,000 on the one of November, in
    // the band up to 180 days.
    EXPECT_EQ(ages("REC"), QStringList{"Ram Lal:3000=1000,0,0,2000,0"});
    EXPECT_TRUE(ages("PAY").isEmpty());

    db().execute("DELETE FROM Trans2");
    addMaster(kOsOther, 2, "Opening Only", kDebtorsGroup);
    // What the postings don't cover, here 5,000 - 1,000, falls back on the opening, and an opening
    // goes into the oldest band.
    osOpening(kParty, -4000);
    osPost(4, QDate(2008, 3, 25), kParty, -1000);
    // An opening without postings ages as one with postings does.
    osOpening(kOsOther, -700);
    EXPECT_EQ(ages("REC"), (QStringList{"Opening Only:700=0,0,0,0,700", "Ram Lal:5000=1000,0,0,0,4000"}));

    MessageScript messages;
    EXPECT_EQ(ages("OTHER"), QStringList{"failed"});
}

TEST_F(OsBooks, BalancesOverSeveralCompaniesAreSortedByAccountThenCompany)
{
    clsDisplayOutStanding::Rows rows(3);
    // The small a of amar shows that case is ignored: by character code, Ram Lal would come first.
    // The rows are given unsorted, and Fill, here with its last argument true, has to put them in
    // order.
    const char* names[3][2] = {{"Ram Lal", "TWO"}, {"amar", "TWO"}, {"Ram Lal", "ONE"}};
    for (int i = 0; i < 3; ++i) {
        rows[size_t(i)].setName1(names[i][0]);
        rows[size_t(i)].setCompanyName(names[i][1]);
        rows[size_t(i)].setCredit(10.0 * (i + 1));
    }
    QStringList shown;
    const clsOutstandingSheet sheet = clsOutstandingSheet::Fill(rows, 1, QDate(), 0, true);
    for (const auto& line : sheet.Lines)
        shown << line.cells[0] + "/" + line.cells[1] + "/" + line.cells[2];
    EXPECT_EQ(shown, (QStringList{"amar/TWO/20.00", "Ram Lal/ONE/30.00", "Ram Lal/TWO/10.00"}));
    EXPECT_EQ(sheet.Label2, "60.00");
}

TEST_F(OsBooks, AgeingTotalsAreTheSumsOfTheAmountsShown)
{
    clsDisplayOutStanding a, b;
    a.setName1("A");
    a.setCredit(1234.56);
    a.setAmount1(1234.56);
    b.setName1("B");
    b.setCredit(100.20);
    b.setAmount1(100.20);
    const clsOutstandingSheet sheet = clsOutstandingSheet::Fill({a, b}, 5, QDate(), 0, false);
    // Columns 1 to 6 can bear a total: the balance and the five age bands.
    ASSERT_EQ(sheet.TotalColumns, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    clsReportRows rows;
    for (const auto& line : sheet.Lines)
        rows.Add(line.row);
    EXPECT_DOUBLE_EQ(rows.Sum(2), 1334.76);
    // Columns without amounts show no total.
    std::vector<int> empty;
    // A column without amounts still has its entry in TotalTexts, with an empty text, so the test
    // looks for empty texts and not for missing entries.
    for (const auto& [column, text] : sheet.TotalTexts)
        if (text.isEmpty())
            empty.push_back(column);
    EXPECT_EQ(empty, (std::vector<int>{3, 4, 5, 6}));
}

} // namespace
