#include "modCodePage.h"

#include <QHash>
#include <QStringDecoder>
#include <array>

namespace {

struct CodePage
{
    std::array<char32_t, 256> toUnicode{};
    QHash<char32_t, uchar> fromUnicode;
    // The byte of each character of the basic plane below 0x100 that has one, 0 for none
    // (NUL is told apart by its own entry): the characters of nearly every text, found
    // without a look in the hash.
    std::array<uchar, 256> low{};
    std::array<bool, 256> lowKnown{};
    // Whether ASCII is its own bytes: text of it is copied eight characters at a time.
    bool ascii = false;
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
        for (auto it = page.fromUnicode.cbegin(); it != page.fromUnicode.cend(); ++it)
            if (it.key() < 0x100) {
                page.low[it.key()] = it.value();
                page.lowKnown[it.key()] = true;
            }
        page.ascii = true;
        for (char32_t c = 0; c < 0x80; ++c)
            page.ascii = page.ascii && page.lowKnown[c] && page.low[c] == c;
        return page;
    }();
    return table;
}

} // namespace

namespace modCodePage {

bool InWindows1252(char32_t ch)
{
    const CodePage& page = Windows1252();
    return ch < 0x100 ? page.lowKnown[ch] : page.fromUnicode.contains(ch);
}

void AppendWindows1252(QByteArray& bytes, QStringView text)
{
    const CodePage& page = Windows1252();
    const qsizetype start = bytes.size();
    bytes.resize(start + text.size());
    char* out = bytes.data() + start;
    const char16_t* unit = text.utf16();
    const char16_t* const end = unit + text.size();
    while (unit < end) {
        if (page.ascii && end - unit >= 8) {
            char16_t any = 0;
            for (int i = 0; i < 8; ++i)
                any |= unit[i];
            if (any < 0x80) {
                for (int i = 0; i < 8; ++i)
                    out[i] = char(unit[i]);
                unit += 8;
                out += 8;
                continue;
            }
        }
        char32_t point = *unit++;
        if (point < 0x100) {
            *out++ = page.lowKnown[point] ? char(page.low[point]) : '?';
            continue;
        }
        // A pair of surrogates is one character (and one byte); a lone one is no character.
        if (QChar::isHighSurrogate(point) && unit < end && QChar::isLowSurrogate(*unit))
            point = QChar::surrogateToUcs4(char16_t(point), *unit++);
        else if (QChar::isSurrogate(point))
            point = QChar::ReplacementCharacter;
        const auto found = page.fromUnicode.constFind(point);
        *out++ = found == page.fromUnicode.cend() ? '?' : char(found.value());
    }
    bytes.truncate(out - bytes.constData());
}

QByteArray ToWindows1252(const QString& text)
{
    QByteArray bytes;
    AppendWindows1252(bytes, text);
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
