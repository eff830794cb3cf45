#include "CompanyFixture.h"

#include "clsDataManager.h"
#include "clsString.h"
#include "modReportText.h"

#include <QDate>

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

} // namespace
