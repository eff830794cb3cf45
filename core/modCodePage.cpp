#include "modCodePage.h"

#include <QHash>
#include <QStringDecoder>
#include <array>

namespace {

struct CodePage
{
    std::array<char32_t, 256> toUnicode{};
    QHash<char32_t, uchar> fromUnicode;
};

const CodePage& Windows1252()
{
    static const CodePage table = [] {
        CodePage page;
        QByteArray all(256, '\0');
        for (int b = 0; b < 256; ++b)
            all[b] = char(b);
        QStringDecoder decoder("windows-1252");
        const QString decoded = decoder.isValid() ? decoder.decode(all) : QString::fromLatin1(all);
        const QList<uint> points = decoded.toUcs4();
        for (int b = 0; b < 256 && b < points.size(); ++b) {
            page.toUnicode[size_t(b)] = char32_t(points[b]);
            page.fromUnicode.insert(char32_t(points[b]), uchar(b));
        }
        return page;
    }();
    return table;
}

} // namespace

namespace modCodePage {

bool InWindows1252(char32_t ch)
{
    return Windows1252().fromUnicode.contains(ch);
}

QByteArray ToWindows1252(const QString& text)
{
    const CodePage& page = Windows1252();
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const uint point : text.toUcs4()) {
        const auto found = page.fromUnicode.constFind(char32_t(point));
        bytes.append(found == page.fromUnicode.cend() ? '?' : char(found.value()));
    }
    return bytes;
}

QString FromWindows1252(const QByteArray& bytes)
{
    const CodePage& page = Windows1252();
    // Every character of the code page lies in the basic plane: one UTF-16 unit a byte.
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    for (const char b : bytes) {
        const char32_t point = page.toUnicode[uchar(b)];
        *out++ = point < 0x10000 ? char16_t(point) : char16_t(0xFFFD);
    }
    return text;
}

} // namespace modCodePage

namespace modCodePage {

bool IsAscii(const QByteArray& bytes)
{
    for (const char b : bytes)
        if (uchar(b) >= 0x80)
            return false;
    return true;
}

bool IsUtf8(const QByteArray& bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The decoder finds its errors as it makes the text.
    const QString text = decoder.decode(bytes);
    Q_UNUSED(text);
    return !decoder.hasError();
}

namespace {
const QByteArray& Utf8Mark()
{
    static const QByteArray mark("\xEF\xBB\xBF");
    return mark;
}
} // namespace

bool IsUtf8Text(const QByteArray& bytes)
{
    return bytes.startsWith(Utf8Mark()) || (!IsAscii(bytes) && IsUtf8(bytes));
}

QString FromTextFile(const QByteArray& bytes)
{
    if (bytes.startsWith(Utf8Mark()))
        return QString::fromUtf8(bytes.mid(Utf8Mark().size()));
    return IsUtf8Text(bytes) ? QString::fromUtf8(bytes) : FromWindows1252(bytes);
}

} // namespace modCodePage
