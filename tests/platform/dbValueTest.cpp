#include "db/dbValue.h"
#include <QDate>
#include <gtest/gtest.h>

namespace {

// The stored form is read without Qt's calendar: every day of eight centuries (leap rules of
// 1700, 1900, 2000 included) reads as the day Qt names, and no day that does not exist
// reads at all.
TEST(DbValueStoredForm, ReadsEveryRealDayAndNoOther)
{
    for (QDate day(1600, 1, 1); day <= QDate(2400, 12, 31); day = day.addDays(1)) {
        const QByteArray text = day.toString("yyyy-MM-dd").toLatin1() + " 23:59:59";
        QDate read;
        QTime time;
        ASSERT_TRUE(dbValue::parseStored(text.constData(), text.size(), &read, &time)) << text.constData();
        ASSERT_EQ(read, day) << text.constData();
        ASSERT_EQ(time, QTime(23, 59, 59));
    }
    const char* refused[] = {"1700-02-29 00:00:00", "1900-02-29 00:00:00", "2023-02-29 00:00:00",
                             "2026-04-31 00:00:00", "2026-13-01 00:00:00", "2026-00-10 00:00:00",
                             "2026-01-00 00:00:00", "0000-01-01 00:00:00", "2026-01-01 24:00:00",
                             "2026-01-01 23:60:00", "2026-01-01 23:59:60", "2026-01-01T00:00:00",
                             "2026-1-01 00:00:00 ", "2026-01-01 00:00"};
    for (const char* text : refused)
        EXPECT_FALSE(dbValue::parseStored(text, qsizetype(strlen(text)), nullptr)) << text;
    QDate first;
    ASSERT_TRUE(dbValue::parseStored("0001-01-01 00:00:00", 19, &first));
    EXPECT_EQ(first, QDate(1, 1, 1));
    ASSERT_TRUE(dbValue::parseStored("9999-12-31 00:00:00", 19, &first));
    EXPECT_EQ(first, QDate(9999, 12, 31));
}

} // namespace
