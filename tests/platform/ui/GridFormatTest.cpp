#include "ui/VSFlexFormat.h"
#include "db/dbValue.h"
#include "ui/VSFlexGridConstants.h"
#include <QRandomGenerator>
#include <gtest/gtest.h>
#include <cmath>

namespace {

// A stored date reaches the grid's cell in the one form every window shows a date in: day
// first, padded, with dashes, and the time only when it is not midnight.
TEST(GridFormat, AStoredDateIsShownInTheProgramsOneForm)
{
    const struct
    {
        QDateTime stored;
        const char* shown;
    } cases[] = {
        {QDateTime(QDate(2026, 4, 1), QTime(0, 0)), "01-04-2026"},
        {QDateTime(QDate(2026, 4, 20), QTime(0, 0)), "20-04-2026"},
        {QDateTime(QDate(2027, 3, 31), QTime(0, 0)), "31-03-2027"},
        {QDateTime(QDate(2024, 2, 29), QTime(0, 0, 1)), "29-02-2024 00:00:01"},
        {QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59)), "31-12-2024 23:59:59"},
    };
    for (const auto& c : cases) {
        const QByteArray stored = dbValue::dateText(c.stored).toLatin1();
        EXPECT_EQ(VSFlexFormat::storedDateText(stored), c.shown) << stored.constData();
        EXPECT_EQ(dbValue::shownText(c.stored), c.shown) << stored.constData();
        EXPECT_EQ(VSFlexFormat::apply(dbValue::dateText(c.stored.date()), QString(), flexDTDate),
                  dbValue::shownText(c.stored.date()));
    }
    EXPECT_EQ(dbValue::shownText(QDate()), "");
    EXPECT_EQ(dbValue::shownText(QDateTime()), "");
}

// The grid writes a double with up to 15 significant digits; numbers with few decimals take
// a quicker road to the same text.
TEST(GridFormat, NumberTextIsTheFifteenDigitText)
{
    const double fixed[] = {0.1 + 0.2, 1.25, -1.25, 100, 1e10, 1e14, 999999999999999.0, 1e15, 123456789012345.6,
                            0.0001, 0.00012, 0.00009, 1.0 / 3, -2.0 / 3, 45000.75, 1234.5, 0.5, 1e-7, 7e22,
                            12345678.12345678, 0.30000000000000004, 9.999999999999999e2};
    for (double v : fixed)
        EXPECT_EQ(VSFlexFormat::numberText(v), QString::number(v, 'g', 15)) << v;
    EXPECT_EQ(VSFlexFormat::numberText(0.0), "0");
    EXPECT_EQ(VSFlexFormat::numberText(-0.0), "0");
    QRandomGenerator random(13);
    for (int i = 0; i < 200000; ++i) {
        const int decimals = int(random.bounded(10));
        const double whole = double(random.bounded(2000000000)) * (random.bounded(2) ? 1 : -1000);
        const double v = whole / std::pow(10.0, decimals);
        ASSERT_EQ(VSFlexFormat::numberText(v), v == 0 ? QString("0") : QString::number(v, 'g', 15)) << v;
    }
}

} // namespace
