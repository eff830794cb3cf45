/*
 * Tests how invoice headers number vouchers and step through them. The numbering tests insert bare
 * Trans1 rows, so each picks its own code, type, series and date, then ask one header for the next
 * number, the holder of a number and the duplicate policy. The navigation tests save real vouchers
 * through an invoice window, then move a separate header with First, Next, Previous and Last. They
 * check the code reached, the returned flag and how often ClassToControl was raised.
 */
#include "InvoiceFixture.h"

#include "MessageScript.h"
#include "clsConfigFeatureAccount.h"
#include "clsTransCarrierMaster.h"

namespace {

const QDate kDay1(2007, 7, 10);
const QDate kDay2(2007, 7, 11);

class NumberingTest : public InvoiceTest
{
protected:
    // Bypasses the invoice's save. AutoVchNo is filled by the class's own conversion of the number
    // text, so the row agrees with what the class makes of "S/4".
    void add(long code, int type, long series, const QDate& date, const QString& number)
    {
        db().execute("INSERT INTO Trans1 (VchCode, VchType, VchSeriesCode, VchDate, VchNo, AutoVchNo, MasterCode1) "
                     "VALUES (?, ?, ?, ?, ?, ?, ?)",
                     {qint64(code), type, qint64(series), date, number, clsTransInvoiceMaster::AutoVchNo(number), kParty});
    }
    // The setting stays on the company until changed, so the table-driven tests set it again
    // before every case.
    void bySeries(bool on) { company->ConfigAccount()->setVchNoBySeries(on); }
    clsTransInvoiceMaster header;
};

TEST_F(NumberingTest, NextNumberIsTheLargestOfTheTypeInTheYearPlusOne)
{
    // With no voucher at all, numbering starts at 1.
    EXPECT_EQ(header.NextVoucherNumber(9, 0), 1);
    for (int i = 1; i <= 7; ++i)
        add(i, 9, 559, kDay1, QString::number(i));
    // The gap after 7 tells the rules apart: a count or the first free number would give 8, and
    // comparing as text would put "7" above "20". Only the largest numeric value gives 21.
    add(8, 9, 559, kDay1, QStringLiteral("20"));
    // Another type, and the same type in the next year, do not count.
    add(9, 2, 552, kDay1, QStringLiteral("50"));
    // 1 April 2008 already belongs to the next year; if it counted, the answer below would be 61.
    add(10, 9, 559, QDate(2008, 4, 1), QStringLiteral("60"));
    EXPECT_EQ(header.NextVoucherNumber(9, 0), 21);
    EXPECT_EQ(header.NextVoucherNumber(2, 0), 51);
    EXPECT_EQ(header.NextVoucherNumber(3, 0), 1);
}

TEST_F(NumberingTest, SeriesCountApartOnlyWhenNumbersRunBySeries)
{
    // The prefix is ignored: "S/4" counts as 4, so series 559 continues with 5.
    add(1, 9, 559, kDay1, QStringLiteral("S/4"));
    add(2, 9, 600, kDay1, QStringLiteral("9"));
    const struct
    {
        bool bySeries;
        long series;
        // Series 0 means no particular series, so even with numbering by series it sees the 9 of
        // series 600 and gives 10. With the setting off, the series passed makes no difference.
        long next;
    } cases[] = {{true, 559, 5}, {true, 600, 10}, {true, 601, 1}, {true, 0, 10}, {false, 559, 10}, {false, 601, 10}};
    for (const auto& c : cases) {
        bySeries(c.bySeries);
        EXPECT_EQ(header.NextVoucherNumber(9, c.series), c.next) << c.bySeries << " " << c.series;
    }
}

TEST_F(NumberingTest, TakenNumberIsFoundOnlyInItsTypeSeriesAndYear)
{
    add(1, 9, 559, kDay1, QStringLiteral("A'1"));
    add(2, 2, 552, kDay1, QStringLiteral("B1"));
    add(3, 9, 559, QDate(2008, 4, 1), QStringLiteral("C1"));
    add(4, 9, 600, kDay1, QStringLiteral("D1"));
    // Numbers compare as Jet compares text, without regard to letter case.
    const struct
    {
        bool bySeries;
        long series;
        const char* number;
        // Code of the voucher holding the number, or 0 when it is free. The quotes in the second
        // case are part of the number sought; read as SQL, its OR would match some row and give a
        // code other than 0.
        long code;
    } cases[] = {{false, 0, "A'1", 1},   {false, 0, "A'1' OR 'x'='x", 0}, {false, 0, "B1", 0}, {false, 0, "C1", 0},
                 {true, 559, "D1", 0},   {true, 600, "D1", 4},            {true, 0, "D1", 4},  {false, 559, "D1", 4},
                 {false, 0, "a'1", 1}};
    for (const auto& c : cases) {
        bySeries(c.bySeries);
        EXPECT_EQ(header.ValidVoucherNumber(9, c.series, QString::fromLatin1(c.number)), c.code) << c.number;
    }
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Trans1").toInt(), 4);
}

TEST_F(NumberingTest, DuplicatePolicyComesFromTheTypesPrintSettings)
{
    db().execute("DELETE FROM PrintConfig WHERE MasterCode = 11 AND MasterType IN (9, 2)");
    EXPECT_EQ(header.DuplicateVoucherNumber(9), QStringLiteral("Ask for"));
    db().execute("INSERT INTO PrintConfig (MasterCode, MasterType, S53) VALUES (11, 9, 'Not Allow')");
    // A row with an empty S53 must give the same default as no row.
    db().execute("INSERT INTO PrintConfig (MasterCode, MasterType, S53) VALUES (11, 2, '')");
    EXPECT_EQ(header.DuplicateVoucherNumber(9), QStringLiteral("Not Allow"));
    EXPECT_EQ(header.DuplicateVoucherNumber(2), QStringLiteral("Ask for"));
}

class NavigationTest : public InvoiceTest
{
protected:
    long post(int type, const QDate& date, const QString& number)
    {
        InvoiceWindow w;
        w.setHeader(type, date, 100, 100, number);
        // EXPECT rather than ASSERT, since googletest's ASSERT macros can't be used in a function
        // that returns a value.
        EXPECT_TRUE(w.save(1)) << number.toStdString();
        return w.header.Code();
    }
};

// Vouchers of one date with equal number values (INV-3 and 3) are passed together by Next
// and Previous; First and Last reach every voucher in the full order.
TEST_F(NavigationTest, StepsByDateNumberValueAndCodeWithinTheTypeAndYear)
{
    const long c1 = post(9, kDay1, "1");
    const long c2 = post(9, kDay1, "INV-3");
    const long c3 = post(9, kDay1, "3");
    const long c4 = post(9, kDay2, "2");
    // Type 2 vouchers placed to be in the way: without the type filter, Next from c2 would stop at
    // this 5, and Previous from c4 at the 0 below.
    post(2, kDay1, "5");
    post(2, kDay2, "0");

    clsTransInvoiceMaster header;
    int loads = 0;
    header.Events().ClassToControl = [&] { ++loads; };
    header.setVchType(9);
    const struct
    {
        // Each step starts where the one before it ended, so the order of the table matters. Next
        // from c2 skips c3, as both have the value 3, and Previous from c3 skips c2 to reach c1.
        const char* step;
        long code;
        bool loaded;
    } steps[] = {{"first", c1, true},     {"first", c1, false}, {"next", c2, true},  {"next", c4, true},
                 {"next", c4, false},     {"previous", c3, true}, {"previous", c1, true}, {"previous", c1, false},
                 {"last", c4, true},      {"last", c4, false},  {"previous", c3, true}, {"first", c1, true}};
    for (const auto& s : steps) {
        const int before = loads;
        const std::string step = s.step;
        const bool moved = step == "first"  ? header.GetFirst()
                           : step == "last" ? header.GetLast()
                           : step == "next" ? header.GetNext()
                                            : header.GetPrevious();
        EXPECT_EQ(header.Code(), s.code) << step;
        EXPECT_EQ(moved, s.loaded) << step;
        // A move raises the event exactly once; a step that finds nowhere to go raises none and
        // keeps the code.
        EXPECT_EQ(loads - before, s.loaded ? 1 : 0) << step;
    }
    EXPECT_EQ(header.VchNumber(), QStringLiteral("1"));
    EXPECT_EQ(header.VchDate(), kDay1);
}

TEST_F(NavigationTest, NoVoucherOfTheTypeLeavesTheHeaderAsItWas)
{
    post(2, kDay1, "1");
    clsTransInvoiceMaster header;
    int loads = 0;
    header.Events().ClassToControl = [&] { ++loads; };
    header.setVchType(9);
    // Values matching no stored voucher, so any overwrite by a failed step would show.
    header.setCode(99);
    header.setVchDate(kDay1);
    header.setVchNumber(QStringLiteral("4"));
    EXPECT_FALSE(header.GetFirst());
    EXPECT_FALSE(header.GetLast());
    EXPECT_FALSE(header.GetNext());
    EXPECT_FALSE(header.GetPrevious());
    EXPECT_EQ(loads, 0);
    EXPECT_EQ(header.Code(), 99);
    EXPECT_EQ(header.VchNumber(), QStringLiteral("4"));
}

// Nothing loaded (a new voucher's window) stands before the first voucher: Next loads the
// first, Previous nothing, on the file and on a server alike; the carrier invoice's header as
// every invoice's.
TEST_F(NavigationTest, NothingLoadedStandsBeforeTheFirstVoucher)
{
    const long c1 = post(9, kDay1, "1");
    post(9, kDay1, "2");
    post(9, kDay2, "3");
    MessageScript messages;
    clsTransInvoiceMaster invoice;
    clsTransCarrierMaster carrier;
    // Each header starts with nothing loaded, and both walk the same type 9 vouchers.
    for (clsTransInvoiceMaster* header : std::initializer_list<clsTransInvoiceMaster*>{&invoice, &carrier}) {
        header->setVchType(9);
        EXPECT_FALSE(header->GetPrevious());
        EXPECT_EQ(header->Code(), 0);
        EXPECT_TRUE(header->GetNext());
        EXPECT_EQ(header->Code(), c1);
    }
    // Stepping back from nowhere is silent: it returns false without a message to the user.
    EXPECT_EQ(messages.texts(), QStringList());
}

} // namespace
