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

// Every character of the basic plane is one byte: its own when the code page has it (and
// reads back as itself), "?" when not; a character beyond the plane (a pair of surrogates) is
// one "?", and so is a surrogate standing alone. Appended text follows the bytes already there.
TEST(CodePage, EachCharacterIsOneByteItsOwnOrAQuestionMark)
{
    for (char32_t point = 1; point < 0x10000; ++point) {
        if (QChar::isSurrogate(point))
            continue;
        const QString text = QString(QChar(char16_t(point)));
        const QByteArray bytes = modCodePage::ToWindows1252(text);
        ASSERT_EQ(bytes.size(), 1) << "U+" << std::hex << unsigned(point);
        const bool own = modCodePage::FromWindows1252(bytes) == text;
        EXPECT_EQ(modCodePage::InWindows1252(point), own) << "U+" << std::hex << unsigned(point);
        if (!own)
            EXPECT_EQ(bytes, QByteArray("?")) << "U+" << std::hex << unsigned(point);
    }
    const struct
    {
        QString text;
        QByteArray bytes;
    } cases[] = {
        {QString::fromUtf8("a😀b"), "a?b"},
        {QStringLiteral("a") + QChar(char16_t(0xD83D)) + QStringLiteral("b"), "a?b"},
        {QStringLiteral("a") + QChar(char16_t(0xDE00)), "a?"},
        {QString::fromUtf8("€œž Ā"), "\x80\x9C\x9E ?"},
        {QString(), ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(modCodePage::ToWindows1252(c.text), c.bytes) << qPrintable(c.text);
        QByteArray appended("12");
        modCodePage::AppendWindows1252(appended, c.text);
        EXPECT_EQ(appended, "12" + c.bytes) << qPrintable(c.text);
    }
}

} // namespace
