#include "CompanyFixture.h"
#include "clsHouseDisplay.h"
#include "db/dbConnection.h"

#include <QDate>
#include <QDateTime>
#include <QStringList>

namespace {

const QDate kHdYearFrom(2007, 4, 1);
const QDate kHdYearTo(2008, 3, 31);

// The missing numbers with the dates around each gap, as "3 (2-5)" (days of the month).
QStringList HdMissing(const clsHouseDisplay::Rows& rows)
{
    QStringList out;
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
            ++m_code;
            db().execute(QStringLiteral("INSERT INTO Trans1 (VchCode, VchType, VchDate, VchNo, AutoVchNo) "
                                        "VALUES (?, ?, ?, ?, ?)"),
                         {m_code, qint64(type), QDate(2007, 5, day++), n.isNull() ? QString() : n.toString(), n});
        }
    }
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
    EXPECT_EQ(HdMissing(clsHouseDisplay::LoadMissingVoucherDate(db(), 9, kHdYearFrom, kHdYearTo, kHdYearFrom,
                                                                kHdYearTo)),
              QStringList{"11 (3-5)"});
    const auto byNumber = clsHouseDisplay::LoadMissingVoucherCode(db(), 9, 0, 0, kHdYearFrom, kHdYearTo);
    ASSERT_EQ(byNumber.size(), 1u);
    EXPECT_EQ(byNumber[0].UserCode, 11);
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
    const auto rows = clsHouseDisplay::VoucherReordring(db(), 9, QDate(2007, 5, 1), QDate(2007, 5, 2));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].UserCode, 5001);
    EXPECT_EQ(rows[0].VchNo, "1");
    EXPECT_FALSE(rows[0].RefDate.isValid());
    EXPECT_EQ(rows[1].RecordDate1, QDate(2007, 5, 2));
    EXPECT_EQ(rows[1].RefNo, "R7");
    EXPECT_EQ(rows[1].RefDate, QDate(2007, 5, 20));
}

TEST_F(HouseDisplayTest, LogInListTakesTheWholeEndingDay)
{
    db().execute(QStringLiteral("DELETE FROM Login"));
    const QList<QDateTime> times = {QDateTime(QDate(2007, 5, 1), QTime(0, 0)),
                                    QDateTime(QDate(2007, 5, 2), QTime(23, 59, 59)),
                                    QDateTime(QDate(2007, 5, 3), QTime(0, 0))};
    qint64 code = 0;
    for (const QDateTime& t : times)
        db().execute(QStringLiteral("INSERT INTO Login (Code, UserID, S1, DT1) VALUES (?, 1, 'Owner', ?)"),
                     {++code, t});
    const auto rows = clsHouseDisplay::LoadUserLogIn(db(), QDate(2007, 5, 1), QDate(2007, 5, 2));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].LogIn, times[1]);
    EXPECT_FALSE(rows[1].LogOut.isValid());
    EXPECT_EQ(rows[0].UserName, "Owner");
}

} // namespace
