#include "CompanyFixture.h"

#include "clsDataManager.h"
#include "clsString.h"
#include "modReportText.h"

#include <QDate>

#include <cmath>
#include <cstring>
#include <random>

namespace {

using ReportText = CompanyTest;

// The report amounts are the common grouped amounts, written faster: they must agree to the
// character, also where the common formatting rounds.
TEST_F(ReportText, AmountsAreTheCommonGroupedAmounts)
{
    const double values[] = {0,       0.01,     -0.01,       0.5,         1,          99.99,        100,
                             999.99,  1000,     1250.5,      -1250.5,     12345.5,    100000,       150000,
                             1e7,     12345678.9, -12345678.9, 123456789012.34, 1.005, 2.675, 0.125,
                             1234.5678, -0.004, 1e-9};
    const clsString& s = DataManager().String1();
    for (double v : values) {
        SCOPED_TRACE(v);
        EXPECT_EQ(modReportText::Amount(v), s.ChangeInThousand(v, 2, true));
        EXPECT_EQ(modReportText::Amount(v, true), s.ChangeInThousand(v, 2, false));
    }
    EXPECT_EQ(modReportText::Amount(12345678.9), "1,23,45,678.90");
}

TEST_F(ReportText, BalancesDatesAndPeriods)
{
    const struct
    {
        double balance;
        QString label, cell;
    } cases[] = {{-1500, "1,500.00 Dr.", "1,500.00 Dr"}, {250, "250.00 Cr.", "250.00 Cr"}, {0, "0.00", ""},
                 {0.004, "0.00", ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(modReportText::Balance(c.balance, true), c.label);
        EXPECT_EQ(modReportText::Balance(c.balance, false), c.cell);
    }
    EXPECT_EQ(modReportText::CellDate(QDate(2007, 6, 5)), "05-06-2007");
    EXPECT_EQ(modReportText::CellDate(QDate()), "");
    EXPECT_EQ(modReportText::PeriodText(QDate(2006, 4, 1), QDate(2007, 3, 31)), "01-Apr-2006 to 31-Mar-2007");
    EXPECT_EQ(modReportText::Plain(1500), "1500");
    EXPECT_EQ(modReportText::Plain(1500.5), "1500.5");
}

// Plain writes a number as the common conversion to 15 significant digits does, to the
// character: where it turns to an exponent, at the 15th digit and past it, negative and tiny
// values, and random doubles of every scale and of every bit pattern.
TEST(ReportTextPlain, IsTheFifteenDigitConversion)
{
    std::vector<double> values = {0,      -0.0,   1,       -1,       0.5,       0.1,      0.2 + 0.1,  1e-4,
                                  1e-5,   9.99e-5, 0.00012345, 123456789012345.0, 999999999999999.0,
                                  1e15,   1e15 - 1, 1234567890123456.0, 99999999999999.95, 0.30000000000000004,
                                  2000001, 100,    -1250.5, 1e300,  -1e-300,  5e-324,    1.7976931348623157e308,
                                  std::nan(""), INFINITY, -INFINITY};
    std::mt19937_64 random(152);
    for (int i = 0; i < 20000; ++i) {
        const qint64 digits = qint64(random() % 1000000000000000000ULL);
        const int scale = int(random() % 44) - 22;
        values.push_back((i % 2 ? -1.0 : 1.0) * double(digits % (qint64(1) << (random() % 60))) * std::pow(10.0, scale));
        const quint64 bits = random();
        double any = 0;
        std::memcpy(&any, &bits, sizeof any);
        values.push_back(any);
    }
    for (double v : values)
        ASSERT_EQ(modReportText::Plain(v), QString::number(v, 'g', 15)) << v;
}

} // namespace
