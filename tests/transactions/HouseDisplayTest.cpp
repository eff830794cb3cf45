#include "CompanyFixture.h"
#include "IMainWindow.h"
#include "clsHouseDisplay.h"
#include "db/dbConnection.h"
#include "db/dbGroupTransaction.h"
#include "db/dbRecordset.h"

#include <QDate>
#include <QDateTime>
#include <QStringList>
#include <functional>
#include <tuple>

namespace {

// The year most calls are bounded by. Both ends belong to it.
const QDate kHdYearFrom(2007, 4, 1);
const QDate kHdYearTo(2008, 3, 31);

// The missing numbers with the dates around each gap, as "3 (2-5)" (days of the month).
QStringList HdMissing(const clsHouseDisplay::Rows& rows)
{
    QStringList out;
    // Only the day of the month is kept, which is enough because the vouchers behind these gaps
    // are all dated in May.
    for (const auto& r : rows)
        out << QStringLiteral("%1 (%2-%3)").arg(r.UserCode).arg(r.DateBefore.day()).arg(r.DateAfter.day());
    return out;
}

class HouseDisplayTest : public CompanyTest
{
protected:
    // One Sales voucher (type 9) per auto number, on successive days from 1 May 2007.
    void HdVouchers(const std::vector<QVariant>& numbers, long type = 9)
    {
        int day = 1;
        for (const QVariant& n : numbers) {
            // Raised before use, so the first voucher gets code 5001.
            ++m_code;
            db().execute(QStringLiteral("INSERT INTO Trans1 (VchCode, VchType, VchDate, VchNo, AutoVchNo) "
                                        "VALUES (?, ?, ?, ?, ?)"),
                         {m_code, qint64(type), QDate(2007, 5, day++), n.isNull() ? QString() : n.toString(), n});
        }
    }
    // Carries on from one call to the next so that codes stay unique, while the dates start again
    // at 1 May with each call.
    qint64 m_code = 5000;
};

TEST_F(HouseDisplayTest, MissingNumbersTable)
{
    struct Case
    {
        std::vector<qint64> numbers;
        bool byDate;
        QStringList missing;
    };
    // Walking by date, 10, 8, 9, 12 lacks only 11: going back from 10 to 8 is no gap, and of the
    // numbers between 9 and 12 the 10 is present elsewhere. In 3, 3, 5 the repeated 3 is no gap,
    // and the date before the gap is that of the second 3. The last case ends on the largest
    // qint64, where counting one past the end would overflow.
    const std::vector<Case> cases = {
        {{1, 2, 5, 6, 9}, false, {"3 (2-3)", "4 (2-3)", "7 (4-5)", "8 (4-5)"}},
        {{5, 6}, false, {}},
        {{10, 8, 9, 12}, true, {"11 (3-4)"}},
        {{3, 3, 5}, false, {"4 (2-3)"}},
        {{}, true, {}},
        {{9223372036854775805LL, 9223372036854775807LL}, false, {"9223372036854775806 (1-2)"}},
    };
    for (const Case& c : cases) {
        std::vector<clsHouseDisplay::Numbered> walk;
        int day = 1;
        for (qint64 n : c.numbers)
            walk.push_back({n, QDate(2007, 5, day++)});
        EXPECT_EQ(HdMissing(clsHouseDisplay::MissingNumbers(walk, c.byDate)), c.missing) << c.missing.join(',').toStdString();
    }
}

TEST_F(HouseDisplayTest, MissingByDateAndByNumberFromTheCompany)
{
    // Dates 1 to 4 May carry the numbers 10, 8, 9, 12; a Null auto number is skipped.
    HdVouchers({10, 8, 9, QVariant(), 12});
    HdVouchers({3, 7}, 12); // another type is never walked
    // The first two dates are the range asked for, the last two the year. The gap reads 3-5
    // because the voucher with the Null number sits on 4 May and is stepped over.
    EXPECT_EQ(HdMissing(clsHouseDisplay::LoadMissingVoucherDate(db(), 9, kHdYearFrom, kHdYearTo, kHdYearFrom,
                                                                kHdYearTo)),
              QStringList{"11 (3-5)"});
    // Two zeros leave the number range open at both ends.
    const auto byNumber = clsHouseDisplay::LoadMissingVoucherCode(db(), 9, 0, 0, kHdYearFrom, kHdYearTo);
    ASSERT_EQ(byNumber.size(), 1u);
    EXPECT_EQ(byNumber[0].UserCode, 11);
    // From 11 upwards only voucher number 12 is left, and one number alone has no gap before it.
    EXPECT_TRUE(clsHouseDisplay::LoadMissingVoucherCode(db(), 9, 11, 0, kHdYearFrom, kHdYearTo).empty());
    // The year bounds the walk even when the range does not.
    EXPECT_TRUE(clsHouseDisplay::LoadMissingVoucherDate(db(), 9, QDate(2006, 1, 1), QDate(2009, 1, 1),
                                                        QDate(2007, 5, 4), kHdYearTo)
                    .empty());
}

TEST_F(HouseDisplayTest, ReorderListKeepsNumbersAndDates)
{
    HdVouchers({1, 2, 5});
    db().execute(QStringLiteral("UPDATE Trans1 SET RefNo = 'R7', RefDate = ? WHERE VchCode = 5002"),
                 {QDate(2007, 5, 20)});
    // Voucher 5003 is of 3 May, one day past the range, and must stay out.
    const auto rows = clsHouseDisplay::VoucherReordring(db(), 9, QDate(2007, 5, 1), QDate(2007, 5, 2));
    ASSERT_EQ(rows.size(), 2u);
    // Here UserCode carries the voucher's code, while in the lists of missing numbers it carries
    // the missing number.
    EXPECT_EQ(rows[0].UserCode, 5001);
    EXPECT_EQ(rows[0].VchNo, "1");
    // A Null date in the table comes back as an invalid QDate.
    EXPECT_FALSE(rows[0].RefDate.isValid());
    EXPECT_EQ(rows[1].RecordDate1, QDate(2007, 5, 2));
    EXPECT_EQ(rows[1].RefNo, "R7");
    EXPECT_EQ(rows[1].RefDate, QDate(2007, 5, 20));
}

TEST_F(HouseDisplayTest, LogInListTakesTheWholeEndingDay)
{
    // Clears the log-ins already stored, so that the row counts depend only on the rows written
    // here.
    db().execute(QStringLiteral("DELETE FROM Login"));
    // The first and second moments are the edges that belong to the range, the third is the first
    // moment outside it. Comparing the time with the bare ending date would lose the log-in at
    // 23:59:59.
    const QList<QDateTime> times = {QDateTime(QDate(2007, 5, 1), QTime(0, 0)),
                                    QDateTime(QDate(2007, 5, 2), QTime(23, 59, 59)),
                                    QDateTime(QDate(2007, 5, 3), QTime(0, 0))};
    qint64 code = 0;
    for (const QDateTime& t : times)
        db().execute(QStringLiteral("INSERT INTO Login (Code, UserID, S1, S2, DT1) VALUES (?, 1, 'Owner', '2007', ?)"),
                     {++code, t});
    const auto rows = clsHouseDisplay::LoadUserLogIn(db(), QDate(2007, 5, 1), QDate(2007, 5, 2), QStringLiteral("2007"));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].LogIn, times[1]);
    // No DT2 was written, so the log-out time is invalid: no log-out is on record.
    EXPECT_FALSE(rows[1].LogOut.isValid());
    EXPECT_EQ(rows[0].UserName, "Owner");
}

// Only the log-ins into the year asked for count, whatever their dates; those of one second
// come by the user's name, not in the order they were written.
TEST_F(HouseDisplayTest, LogInListKeepsToTheYearAndNamesTheUsersOfOneSecond)
{
    db().execute(QStringLiteral("DELETE FROM Login"));
    const QDateTime ten(QDate(2007, 5, 1), QTime(10, 0, 0));
    // Owner and Clerk fall inside the dates asked for and are left out by their year label alone.
    // Mona's label has a trailing space and must still match.
    const struct
    {
        const char* user;
        const char* year;
        QDateTime in;
    } logIns[] = {
        {"Zeta", "2007", ten},
        {"Owner", "2006", ten.addSecs(-60)}, // into the year before, in this period
        {"Alpha", "2007", ten},
        {"Mona", "2007 ", ten},              // the label as stored, with its padding
        {"Clerk", "2008", ten.addSecs(60)},  // into the year after
        {"Early", "2007", ten.addSecs(-30)},
    };
    qint64 code = 0;
    for (const auto& l : logIns)
        db().execute(QStringLiteral("INSERT INTO Login (Code, UserID, S1, S2, DT1, DT2) VALUES (?, 1, ?, ?, ?, ?)"),
                     {++code, QString::fromLatin1(l.user), QString::fromLatin1(l.year), l.in, l.in.addSecs(600)});
    QStringList users;
    for (const auto& r : clsHouseDisplay::LoadUserLogIn(db(), QDate(2007, 4, 1), QDate(2008, 3, 31), QStringLiteral("2007")))
        users << r.UserName;
    // Early comes first by its time, 30 seconds before the others. The three of the same second
    // follow by name, though Zeta was written first.
    EXPECT_EQ(users, (QStringList{"Early", "Alpha", "Mona", "Zeta"}));
}

} // namespace

namespace {

// Vouchers of type 9 with one line and one excise entry each, renumbered from 1.
class HouseCommandTest : public HouseDisplayTest
{
protected:
    void HcVoucher(qint64 code, const QDate& date, const QString& number, qint64 type = 9)
    {
        // AutoVchNo is the number read from the text, so a text that is not a plain number would
        // store 0 here.
        db().execute(QStringLiteral("INSERT INTO Trans1 (VchCode, VchType, VchDate, VchNo, AutoVchNo) VALUES (?, ?, ?, ?, ?)"),
                     {code, type, date, number, number.toLongLong()});
        db().execute(QStringLiteral("INSERT INTO Trans2 (RecType, VchCode, VchType, VchDate, VchNo, SrNumber) "
                                    "VALUES (1, ?, ?, ?, ?, 1)"),
                     {code, type, date, number});
        db().execute(QStringLiteral("INSERT INTO Excise (RecType, VchCode, VchNo, VchDate) VALUES (1, ?, ?, ?)"),
                     {code, number, date});
    }
    // The numbers a voucher carries: header, auto number, line, excise entry.
    QString HcNumbers(qint64 code)
    {
        // Each number is read on its own, so a table the renumbering missed shows up as one
        // differing part, as in "7/7/7/2".
        const auto text = [&](const char* sql) { return db().scalar(QString::fromLatin1(sql), {code}).toString(); };
        return QStringLiteral("%1/%2/%3/%4")
            .arg(text("SELECT VchNo FROM Trans1 WHERE VchCode = ?"), text("SELECT AutoVchNo FROM Trans1 WHERE VchCode = ?"),
                 text("SELECT VchNo FROM Trans2 WHERE VchCode = ?"), text("SELECT VchNo FROM Excise WHERE VchCode = ?"));
    }
    std::vector<clsHouseRenumbering> HcFromOne(const std::vector<qint64>& codes)
    {
        // The position in the list decides the new number: codes {1, 2, 3} become 1, 2 and 3
        // whatever numbers they carried.
        std::vector<clsHouseRenumbering> out;
        qint64 n = 0;
        for (qint64 code : codes)
            out.push_back({code, ++n});
        return out;
    }
    void HcThreeVouchers()
    {
        // Codes 1 and 2 already carry the numbers that HcFromOne gives them; only code 3, with
        // number 5, has to change.
        HcVoucher(1, QDate(2007, 5, 1), "1");
        HcVoucher(2, QDate(2007, 5, 2), "2");
        HcVoucher(3, QDate(2007, 5, 3), "5");
    }
};

} // namespace

TEST_F(HouseCommandTest, RenumberingWritesEveryTableAndCountsTheChanged)
{
    HcThreeVouchers();
    // The invalid date at the end stands for no freeze date.
    const auto result = clsHouseDisplay::RenumberVouchers(db(), 9, HcFromOne({1, 2, 3}), kHdYearFrom, kHdYearTo, QDate());
    EXPECT_TRUE(result.Refusal.isEmpty()) << result.Refusal.toStdString();
    // The count is of vouchers, not of rows: voucher 3 changes in three tables and counts once.
    EXPECT_EQ(result.Changed, 1);
    EXPECT_EQ(HcNumbers(1), "1/1/1/1");
    EXPECT_EQ(HcNumbers(3), "3/3/3/3");
    // "3B" becoming "3" is a change, though it reads as the number 3.
    db().execute(QStringLiteral("UPDATE Trans1 SET VchNo = '3B' WHERE VchCode = 3"));
    // The comparison has to look at the text number, since AutoVchNo is already 3 and would show
    // no change.
    EXPECT_EQ(clsHouseDisplay::RenumberVouchers(db(), 9, HcFromOne({1, 2, 3}), kHdYearFrom, kHdYearTo, QDate()).Changed, 1);
    EXPECT_EQ(HcNumbers(3), "3/3/3/3");
}

TEST_F(HouseCommandTest, AFailedRenumberingLeavesEveryRowAsItWas)
{
    HcThreeVouchers();
    // The second voucher's excise entry cannot be written.
    refuseWrites("Excise", "UPDATE", "OLD.VchCode = 2");
    // Gives voucher 2 a number that has to change, or the blocked row might not be written at all.
    // Its excise entry cannot be altered here and keeps 2, which is why 7/7/7/2 is expected below.
    db().execute(QStringLiteral("UPDATE Trans1 SET VchNo = '7', AutoVchNo = 7 WHERE VchCode = 2"));
    db().execute(QStringLiteral("UPDATE Trans2 SET VchNo = '7' WHERE VchCode = 2"));
    EXPECT_ANY_THROW(clsHouseDisplay::RenumberVouchers(db(), 9, HcFromOne({1, 2, 3}), kHdYearFrom, kHdYearTo, QDate()));
    EXPECT_EQ(HcNumbers(1), "1/1/1/1");
    EXPECT_EQ(HcNumbers(2), "7/7/7/2");
    // Voucher 3 was due to become 3. It must read 5 whether or not it was written before the
    // failure.
    EXPECT_EQ(HcNumbers(3), "5/5/5/5");
}

TEST_F(HouseCommandTest, RenumberingRefusalsNameTheVoucherAndWriteNothing)
{
    struct Case
    {
        const char* what;
        QDate frozenBefore;
        QDate outsiderDate; // a voucher numbered 3 left out of the list; invalid: none
        QString named;
        // The plan for cases that give no list of their own: voucher 5 becomes 2 and voucher 6
        // becomes 3. It meets the outsider numbered 3 in the first case and the freeze date in the
        // second.
        std::vector<clsHouseRenumbering> list = {{1, 2}, {2, 3}};
    };
    std::vector<Case> cases = {
        {"a new number held outside the list", QDate(), QDate(2007, 9, 1), "Voucher No. 3 is held"},
        {"a changing voucher before the freeze date", QDate(2007, 5, 3), QDate(), "Voucher No. 5 of 01-05-2007"},
        {"one new number given twice", QDate(), QDate(), "New Voucher No. 2 is given to Voucher No. 5 of 01-05-2007 "
                                                         "and to Voucher No. 6 of 02-05-2007.\r\nNothing was Changed.",
         {{1, 2}, {2, 2}}},
        {"a voucher of another type", QDate(), QDate(),
         "Voucher No. 8 of 04-05-2007 is not a voucher of this type.\r\nNothing was Changed.", {{1, 2}, {7, 3}, {2, 4}}},
        {"one voucher listed twice", QDate(), QDate(), "Voucher No. 6 of 02-05-2007 is listed twice.\r\nNothing was Changed.",
         {{1, 2}, {2, 3}, {2, 4}}},
        {"a code no voucher has", QDate(), QDate(),
         "Voucher Code 99 names no stored voucher: it may have been deleted since the list was shown.\r\n"
         "Nothing was Changed.",
         {{1, 2}, {99, 3}, {2, 4}}},
    };
    // Numbers AutoVchNo cannot hold, or that are no voucher's: refused before anything is written.
    for (const qint64 number : {qint64(-5), qint64(0), qint64(1) << 32, qint64(2147483648LL)})
        cases.push_back({"a new number out of range", QDate(), QDate(),
                         QStringLiteral("Voucher No. 6 of 02-05-2007 cannot be given the number %1: voucher numbers "
                                        "run from 1 to 2147483647.\r\nNothing was Changed.")
                             .arg(number),
                         {{1, 2}, {2, number}}});
    for (const Case& c : cases) {
        // Each case starts from empty tables, because the same codes are written again.
        db().execute(QStringLiteral("DELETE FROM Trans1"));
        db().execute(QStringLiteral("DELETE FROM Trans2"));
        db().execute(QStringLiteral("DELETE FROM Excise"));
        HcVoucher(1, QDate(2007, 5, 1), "5");
        HcVoucher(2, QDate(2007, 5, 2), "6");
        if (c.outsiderDate.isValid())
            HcVoucher(9, c.outsiderDate, "3");
        // The outsider is ignored in another year.
        HcVoucher(8, QDate(2006, 5, 2), "1");
        // A purchase of the year.
        HcVoucher(7, QDate(2007, 5, 4), "8", 2);
        const auto result = clsHouseDisplay::RenumberVouchers(db(), 9, c.list, kHdYearFrom, kHdYearTo, c.frozenBefore);
        // Only the beginning is compared, so a case may give the whole message or just the part
        // that names the voucher.
        EXPECT_TRUE(result.Refusal.startsWith(c.named)) << c.what << ": " << result.Refusal.toStdString();
        EXPECT_EQ(result.Changed, 0) << c.what;
        EXPECT_EQ(HcNumbers(1), "5/5/5/5") << c.what;
        EXPECT_EQ(HcNumbers(2), "6/6/6/6") << c.what;
        EXPECT_EQ(HcNumbers(7), "8/8/8/8") << c.what;
    }
    // A voucher before the freeze date whose number stays is no reason to refuse.
    const auto kept = clsHouseDisplay::RenumberVouchers(db(), 9, {{1, 5}, {2, 6}}, kHdYearFrom, kHdYearTo,
                                                        QDate(2007, 5, 3));
    EXPECT_TRUE(kept.Refusal.isEmpty());
    EXPECT_EQ(kept.Changed, 0);
}

TEST_F(HouseCommandTest, ReferenceCopyTakesOnlyTheListedVouchersInChunks)
{
    // More codes than SQLite binds in one statement.
    dbGroupTransaction group(db());
    for (qint64 code = 1; code <= 1200; ++code)
        db().execute(QStringLiteral("INSERT INTO Trans1 (VchCode, VchType, VchDate, VchNo, RefNo) VALUES (?, 9, ?, ?, ?)"),
                     {code, QDate(2007, 6, 1), QString::number(code), code == 5 ? QVariant(QStringLiteral("5")) : QVariant()});
    group.commit();
    std::vector<qint64> codes;
    for (qint64 code = 1; code <= 1100; ++code)
        codes.push_back(code);
    const auto result = clsHouseDisplay::UpdateRefNumbers(db(), codes, QDate());
    EXPECT_TRUE(result.Refusal.isEmpty());
    EXPECT_EQ(result.Changed, 1099); // voucher 5 already carried its number
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Trans1 WHERE RefNo = VchNo")), 1100);
    // Voucher 1101 is stored but not listed, so its reference must stay Null.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT RefNo FROM Trans1 WHERE VchCode = 1101")), QVariant());
    // A frozen voucher without its reference refuses the copy.
    const auto frozen = clsHouseDisplay::UpdateRefNumbers(db(), {1150, 1101}, QDate(2007, 7, 1));
    EXPECT_TRUE(frozen.Refusal.startsWith(QLatin1String("Voucher No. 1150 of 01-06-2007"))) << frozen.Refusal.toStdString();
    // The refusal covers the whole list, so the other voucher was not written either.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT RefNo FROM Trans1 WHERE VchCode = 1101")), QVariant());
}

TEST_F(HouseCommandTest, OpeningRepairMovesTheRunningTotalOrAddsTheRow)
{
    db().execute(QStringLiteral("INSERT INTO Trans21 (MasterCode, MasterType, S1, S2, D1, D2, D14) "
                                "VALUES (501, 6, '2007', 'OPBAL', 10, 15, 25)"));
    db().execute(QStringLiteral("INSERT INTO Trans21 (MasterCode, MasterType, S1, S2, D1, D14) "
                                "VALUES (503, 6, '2007', 'OPBAL', 4, 4)"));
    // Item 501 goes from 10 to 12, and its running total moves by the same 2, from 25 to 27,
    // instead of being overwritten. Item 502 has no row and gets one with 12 in both. Item 503
    // already holds 4, so it is not counted and Changed is 2.
    const auto result = clsHouseDisplay::UpdateOpeningBalances(db(), {{501, 12}, {502, 12}, {503, 4}}, QStringLiteral("2007"));
    EXPECT_EQ(result.Changed, 2);
    const auto row = [&](qint64 item) {
        const auto rs = db().query(QStringLiteral("SELECT D1, D14 FROM Trans21 WHERE MasterCode = ? AND S1 = '2007' "
                                                  "AND S2 = 'OPBAL'"),
                                   {item});
        return rs->isEOF() ? QStringLiteral("none") : QStringLiteral("%1/%2").arg(rs->doubleValue(0)).arg(rs->doubleValue(1));
    };
    EXPECT_EQ(row(501), "12/27");
    EXPECT_EQ(row(502), "12/12");
    EXPECT_EQ(row(503), "4/4");
}

TEST_F(HouseCommandTest, ItemChecksListTheFaultyItems)
{
    const auto master = [&](qint64 code, int type, const char* name, const QVariant& sole) {
        db().execute(QStringLiteral("INSERT INTO Master (Code, MasterType, Name, CM5) VALUES (?, ?, ?, ?)"),
                     {code, type, QString::fromLatin1(name), sole});
    };
    // Only the first of the five items points at a master of the sole's type, 53. The others hold
    // 0, Null, a code without a master, and a master of type 7, and each of these counts as having
    // no sole.
    master(9001, 53, "Leather Sole", 0);
    master(9002, 7, "Size Nine", 0);
    master(9101, 6, "HC Valid", 9001);
    master(9102, 6, "HC Zero", 0);
    master(9103, 6, "HC Null", QVariant());
    master(9104, 6, "HC Deleted Sole", 8999);
    master(9105, 6, "HC Size As Sole", 9002);
    QStringList noSole;
    for (const auto& r : clsHouseDisplay::LoadItemOfNoSole(db()))
        if (r.UserName.startsWith(QLatin1String("HC ")))
            noSole << r.UserName;
    // The names come back in alphabetical order, not in the order of their codes.
    EXPECT_EQ(noSole, QStringList({"HC Deleted Sole", "HC Null", "HC Size As Sole", "HC Zero"}));

    // Opening against detail: (10, 12 as 7 + 5) and (5, 3) listed; 2 against 2.001 agrees at
    // two decimals; detail of another year does not count.
    for (const auto& [item, qty] : {std::pair<qint64, double>{9101, 10}, {9102, 5}, {9103, 2}})
        db().execute(QStringLiteral("INSERT INTO Trans21 (MasterCode, MasterType, S1, S2, D1) VALUES (?, 6, '2007', 'OPBAL', ?)"),
                     {item, qty});
    for (const auto& [item, year, qty] : {std::tuple<qint64, const char*, double>{9101, "2007", 7}, {9101, "2007", 5},
                                          {9102, "2007", 3}, {9103, "2007", 2.001}, {9104, "2006", 8}})
        db().execute(QStringLiteral("INSERT INTO Trans22 (MasterCode, S1, D1) VALUES (?, ?, ?)"),
                     {item, QString::fromLatin1(year), qty});
    QStringList differ;
    double total = 0;
    // The last argument is the number of decimals compared: 2.001 rounds to 2.00 and agrees with
    // 2. Several detail rows of an item are added up first.
    for (const auto& r : clsHouseDisplay::LoadItemOPeningQtyDetail(db(), QStringLiteral("2007"), 2))
        if (r.UserName.startsWith(QLatin1String("HC "))) {
            differ << QStringLiteral("%1 %2/%3").arg(r.UserName).arg(r.OpeningQty).arg(r.DetailQty);
            total += r.DetailQty - r.OpeningQty;
        }
    EXPECT_EQ(differ, QStringList({"HC Valid 10/12", "HC Zero 5/3"}));
    // The differences, detail less opening, cancel out: 12 - 10 = 2 and 3 - 5 = -2. Looking at the
    // overall total alone would therefore hide both faults.
    EXPECT_DOUBLE_EQ(total, 0);
}

namespace {

// The busy bar's steps of a command, as the main window takes them.
class HcBusySteps : public IMainWindow
{
public:
    // Registers itself as the main window for as long as it lives, and the destructor takes the
    // pointer out again so that no later call reaches a destroyed object. Only one should exist at
    // a time, because a second would replace the first.
    HcBusySteps() { IMainWindow::Install(this); }
    ~HcBusySteps() override { IMainWindow::Install(nullptr); }
    void StepBusyNoText() override { ++steps; }
    int steps = 0;
};

} // namespace

// A short command steps the busy bar once an item; a long one runs it once from its start
// (10) to full (350, steps of 10), never round again.
TEST_F(HouseCommandTest, CommandsStepTheBusyBarOnceAcross)
{
    {
        HcBusySteps busy;
        clsHouseDisplay::UpdateOpeningBalances(db(), {{601, 1}, {602, 2}, {603, 3}}, QStringLiteral("2007"));
        EXPECT_EQ(busy.steps, 3);
    }
    std::vector<qint64> codes;
    {
        dbGroupTransaction group(db());
        for (qint64 code = 1; code <= 400; ++code) {
            // The stored numbers are 1001 to 1400, so renumbering from 1 changes every voucher and
            // has work to do for each.
            HcVoucher(code, QDate(2007, 6, 1), QString::number(code + 1000));
            codes.push_back(code);
        }
        group.commit();
    }
    // The order matters to the final checks: the reference copy runs after the renumbering and so
    // copies the new numbers.
    const struct
    {
        const char* command;
        std::function<void()> run;
    } longOnes[] = {
        {"renumbering", [&] { clsHouseDisplay::RenumberVouchers(db(), 9, HcFromOne(codes), kHdYearFrom, kHdYearTo, QDate()); }},
        {"reference copy", [&] { clsHouseDisplay::UpdateRefNumbers(db(), codes, QDate()); }},
    };
    for (const auto& c : longOnes) {
        // A new counter for each command, so the steps of one are not added to the next.
        HcBusySteps busy;
        c.run();
        // From 10 to 350 in steps of 10 is 34 steps, the most allowed. Stepping once for each of
        // the 400 vouchers would go far past that, while fewer than 30 would leave the bar well
        // short of full.
        EXPECT_GE(busy.steps, 30) << c.command;
        EXPECT_LE(busy.steps, 34) << c.command;
    }
    // Shows that both commands did their work and were not refused, which a count of steps alone
    // would not tell.
    EXPECT_EQ(HcNumbers(400), "400/400/400/400");
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM Trans1 WHERE RefNo = VchNo")).toInt(), 400);
}
