#include "modAmountColumns.h"

#include <gtest/gtest.h>

// Only a plain number is grouped, with the decimals it has or those asked; everything else an
// amount column may hold shows as stored.
TEST(AmountColumns, APlainNumberIsGroupedAndAnyOtherTextShowsAsStored)
{
    const struct
    {
        const char* stored;
        int decimals;
        const char* shown;
    } cases[] = {
        {"2628200.00", -1, "26,28,200.00"}, {"2628200", -1, "26,28,200"},  {"-2628200.5", -1, "-26,28,200.5"},
        {"1000.000", -1, "1,000.000"},       {"999.99", -1, "999.99"},       {"0.00", -1, "0.00"},
        {"2628200", 2, "26,28,200.00"},      {"999.5", 2, "999.50"},         {"", -1, ""},
        {"", 2, ""},                          {"Total", 2, "Total"},          {"26,28,200.00", 2, "26,28,200.00"},
        {"2628200.00 Dr", -1, "26,28,200.00 Dr"}, {"4800000.00Cr", -1, "48,00,000.00Cr"}, {"Dr", -1, "Dr"}, {"12 Drums", -1, "12 Drums"}, {"12.5.3", -1, "12.5.3"},    {"1e7", -1, "1e7"},
        {"2628200.", -1, "2628200."},        {"-", -1, "-"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(modAmountColumns::Grouped(QString::fromLatin1(c.stored), c.decimals), c.shown)
            << c.stored << " at " << c.decimals;
}
