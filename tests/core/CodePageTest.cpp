#include "modCodePage.h"

#include <QStringDecoder>
#include <gtest/gtest.h>

namespace {

// Every byte reads as the code page's own character (the euro sign at 0x80, the accented
// letters above 0xC0, the control characters as themselves), and text of those characters
// is written back to the same bytes.
TEST(CodePage, EveryByteReadsAsItsCharacterAndIsWrittenBack)
{
    QByteArray all(256, '\0');
    for (int b = 0; b < 256; ++b)
        all[b] = char(b);
    QStringDecoder decoder("windows-1252");
    ASSERT_TRUE(decoder.isValid());
    const QString expected = decoder.decode(all);
    const QString read = modCodePage::FromWindows1252(all);
    ASSERT_EQ(read.size(), 256);
    EXPECT_EQ(read, expected);
    EXPECT_EQ(read.at(0x80), QChar(0x20AC));
    EXPECT_EQ(read.at(0xE9), QChar(0xE9));
    EXPECT_EQ(modCodePage::FromWindows1252("Ram \x80 12\xE9"), QString::fromUtf8("Ram \u20AC 12\u00E9"));
    EXPECT_EQ(modCodePage::ToWindows1252(QString::fromUtf8("Ram \u20AC 12\u00E9")), QByteArray("Ram \x80 12\xE9"));
    EXPECT_TRUE(modCodePage::FromWindows1252(QByteArray()).isEmpty());
}

} // namespace
