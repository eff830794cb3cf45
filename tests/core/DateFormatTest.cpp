/*
 * Checks which date formats modRegister accepts and what it tells the user about the others. A
 * format passes with day, month and year in that order, two digits for day and month, two or four
 * for the year. The second test also tries the notice's advice on the locales it names.
 */
#include "support/MessageScript.h"
#include "modRegister.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

TEST(DateFormatCheck, AcceptsOnlyDayMonthYear)
{
    // Letter case is ignored, so DD/mm/YYYY passes. A third M, a space as separator or anything
    // after the year fails.
    const QPair<QString, bool> cases[] = {
        {"dd/MM/yyyy", true},   {"dd.MM.yy", true},     {"dd-MM-yy", true},    {"DD/mm/YYYY", true},
        {"d/M/yyyy", false},    {"dd/MMM/yyyy", false}, {"MM/dd/yyyy", false}, {"yyyy-MM-dd", false},
        {"", false},            {"dd/MM/yyyy.", false}, {"dd MM yyyy", false}, {"dd/MM/yyy", false},
        {"dd/MM", false},       {"dd/MM/yyyy/", false},
    };
    for (const auto& c : cases) {
        // A new script for each format, so the count of one notice belongs to that format alone.
        MessageScript messages;
        EXPECT_EQ(modRegister::CheckDateFormat(c.first), c.second) << c.first.toStdString();
        if (c.second) {
            EXPECT_TRUE(messages.shown().empty()) << c.first.toStdString();
        } else {
            ASSERT_EQ(messages.shown().size(), 1u) << c.first.toStdString();
            EXPECT_EQ(messages.shown()[0].text, modRegister::DateFormatNotice());
            EXPECT_EQ(messages.shown()[0].icon, 4);
            EXPECT_EQ(messages.shown()[0].style, 0);
        }
    }
}

TEST(DateFormatCheck, TheNoticeTellsALinuxUserWhatToSetAndTheAdviceWorks)
{
    const QString notice = modRegister::DateFormatNotice();
    EXPECT_TRUE(notice.startsWith("Please Change Date format \r\nto DD/MM/YYYY"));
    EXPECT_FALSE(notice.contains("Control Panel"));
    EXPECT_TRUE(notice.contains("LC_TIME=en_IN.UTF-8") && notice.contains("LC_TIME=en_GB.UTF-8"));
    // The locales it names do write the day first.
    for (const char* name : {"en_IN", "en_GB"})
        EXPECT_TRUE(modRegister::IsDayMonthYear(QLocale(QString::fromLatin1(name)).dateFormat(QLocale::ShortFormat)))
            << name << " " << QLocale(QString::fromLatin1(name)).dateFormat(QLocale::ShortFormat).toStdString();
}

} // namespace
