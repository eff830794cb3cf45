#include "clsPageFormatter.h"

#include "ProgramFolder.h"
#include "clsConstants.h"
#include "clsPrintFile.h"
#include "modCodePage.h"

#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <optional>

namespace {

// The look of one byte of the page while the steps run.
struct Look
{
    static constexpr quint8 Bold = 1;
    static constexpr quint8 Underline = 2;
    static constexpr quint8 Italic = 4;

    quint8 flags = 0;
    qint8 size = clsPrintRun::NormalSize;
    qint8 raise = 0;
    quint16 font = 0;  // 1-based index into the font names
    quint16 image = 0; // 1-based index into the pictures

    bool operator==(const Look& o) const
    {
        return flags == o.flags && size == o.size && raise == o.raise && font == o.font && image == o.image;
    }
};

// A page being formatted: its bytes and the look of each. Codes and tags are found without
// regard to letter case (ESC "g" switches bold on as ESC "G" does), so the page keeps a copy in
// lower case, in step with its bytes, to search in.
class Page
{
public:
    explicit Page(const QByteArray& bytes)
        : m_bytes(bytes), m_low(bytes.toLower()), m_looks(std::size_t(bytes.size()))
    {
    }

    const QByteArray& Bytes() const { return m_bytes; }
    // The bytes in lower case, where searches look.
    const QByteArray& Low() const { return m_low; }
    // Puts a byte in place of the one at `at`.
    void SetByte(qsizetype at, char byte)
    {
        m_bytes[at] = byte;
        m_low[at] = QByteArray(1, byte).toLower().at(0);
    }
    std::vector<Look>& Looks() { return m_looks; }
    std::vector<QString>& Fonts() { return m_fonts; }
    std::vector<QString>& Images() { return m_images; }

    // Deletes every occurrence of `code`, searching on from where each one began, together
    // with the byte after it when the code takes one.
    void Remove(const QByteArray& code, bool takesByte = false)
    {
        const QByteArray low = code.toLower();
        if (low.isEmpty() || m_low.indexOf(low) < 0)
            return;
        const qsizetype n = m_bytes.size();
        const qsizetype len = low.size();
        qsizetype w = 0;
        for (qsizetype r = 0; r < n;) {
            if (r + len <= n && std::memcmp(m_low.constData() + r, low.constData(), std::size_t(len)) == 0) {
                r += len;
                if (takesByte && r < n)
                    ++r;
                continue;
            }
            Keep(w++, r++);
        }
        Truncate(w);
    }

    // Removes the marked bytes.
    void Compact(const std::vector<char>& drop)
    {
        qsizetype w = 0;
        for (qsizetype r = 0; r < m_bytes.size(); ++r) {
            if (drop[std::size_t(r)])
                continue;
            Keep(w++, r);
        }
        Truncate(w);
    }

    // Pairs each opening with the first closing after it that no earlier opening took; the
    // bytes from an opening (itself included) up to its closing take the look. The openings
    // go, paired or not, and the closings they took; a closing nothing took stays.
    void Pair(const std::vector<qsizetype>& opens, qsizetype openLength, const std::vector<qsizetype>& closes,
              qsizetype closeLength, const std::function<void(Look&)>& apply)
    {
        if (opens.empty())
            return;
        const std::size_t n = std::size_t(m_bytes.size());
        std::vector<int> coverage(n + 1, 0);
        std::vector<char> drop(n, 0);
        std::size_t next = 0;
        for (qsizetype open : opens) {
            while (next < closes.size() && closes[next] < open)
                ++next;
            for (qsizetype i = 0; i < openLength; ++i)
                drop[std::size_t(open + i)] = 1;
            if (next >= closes.size())
                continue;
            const qsizetype close = closes[next++];
            ++coverage[std::size_t(open)];
            --coverage[std::size_t(close)];
            for (qsizetype i = 0; i < closeLength; ++i)
                drop[std::size_t(close + i)] = 1;
        }
        int inside = 0;
        for (std::size_t i = 0; i < n; ++i) {
            inside += coverage[i];
            if (inside > 0)
                apply(m_looks[i]);
        }
        Compact(drop);
    }

private:
    // Moves the byte at `from` with its look to `to` (never after it).
    void Keep(qsizetype to, qsizetype from)
    {
        m_bytes[to] = m_bytes[from];
        m_low[to] = m_low[from];
        m_looks[std::size_t(to)] = m_looks[std::size_t(from)];
    }
    void Truncate(qsizetype size)
    {
        m_bytes.truncate(size);
        m_low.truncate(size);
        m_looks.resize(std::size_t(size));
    }

    QByteArray m_bytes;
    QByteArray m_low;
    std::vector<Look> m_looks;
    std::vector<QString> m_fonts;
    std::vector<QString> m_images;
};

// Every occurrence, each search going on after the one found.
std::vector<qsizetype> Occurrences(const QByteArray& text, const QByteArray& code)
{
    std::vector<qsizetype> found;
    if (code.isEmpty())
        return found;
    for (qsizetype at = text.indexOf(code); at >= 0; at = text.indexOf(code, at + code.size()))
        found.push_back(at);
    return found;
}

void PairCodes(Page& page, const QByteArray& on, const QByteArray& off, const std::function<void(Look&)>& apply)
{
    const QByteArray lowOn = on.toLower();
    if (lowOn.isEmpty() || page.Low().indexOf(lowOn) < 0)
        return;
    page.Pair(Occurrences(page.Low(), lowOn), on.size(), Occurrences(page.Low(), off.toLower()), off.size(), apply);
}

// The first tag of a kind on the page: the prefix ("<font_size_"), its value and the first
// ">" after it. Nothing when no prefix is left, or the first has no ">" after it (that tag and
// the later ones of its kind stay as text).
struct Tag
{
    QByteArray low;  // the page in lower case, where the tag was found
    QByteArray text; // the whole tag, lower case
    QString value;   // as written
};

std::optional<Tag> FirstTag(const Page& page, const QByteArray& lowPrefix)
{
    Tag tag{page.Low(), {}, {}};
    const qsizetype p = tag.low.indexOf(lowPrefix);
    if (p < 0)
        return std::nullopt;
    const qsizetype g = tag.low.indexOf('>', p + lowPrefix.size());
    if (g < 0)
        return std::nullopt;
    tag.text = tag.low.mid(p, g - p + 1);
    tag.value = clsPrintFile::Decode(page.Bytes().mid(p + lowPrefix.size(), g - p - lowPrefix.size()));
    return tag;
}

// The tags of one kind, one value at a time: the first opening tag of the kind names the
// value; its occurrences are paired with its closing tag.
void TagPass(Page& page, const QByteArray& prefix, const std::function<void(Look&, const QString& value)>& apply)
{
    const QByteArray lowPrefix = prefix.toLower();
    while (const std::optional<Tag> tag = FirstTag(page, lowPrefix)) {
        const QByteArray closing = QByteArrayLiteral("</") + tag->text.mid(1);
        page.Pair(Occurrences(tag->low, tag->text), tag->text.size(), Occurrences(tag->low, closing), closing.size(),
                  [&](Look& look) { apply(look, tag->value); });
    }
}

void ImagePass(Page& page)
{
    while (const std::optional<Tag> found = FirstTag(page, QByteArrayLiteral("<image_"))) {
        const QByteArray& tag = found->text;
        const QString file = clsPageFormatter::ImageFileOf(found->value);
        quint16 image = 0;
        if (!file.isEmpty()) {
            page.Images().push_back(file);
            image = quint16(page.Images().size());
        }
        std::vector<char> drop(std::size_t(page.Bytes().size()), 0);
        for (qsizetype at : Occurrences(found->low, tag)) {
            // The tag's first byte stays in its place as the picture; the rest goes.
            for (qsizetype i = 0; i < tag.size(); ++i)
                drop[std::size_t(at + i)] = (i > 0 || image == 0) ? 1 : 0;
            if (image) {
                page.Looks()[std::size_t(at)].image = image;
                page.SetByte(at, ' ');
            }
        }
        page.Compact(drop);
    }
}

QChar Shown(uchar byte, QChar decoded)
{
    if (byte == 9)
        return decoded;
    if (byte < 32)
        return QChar(char16_t(0x2400 + byte));
    if (byte == 127)
        return QChar(char16_t(0x2421));
    return decoded;
}

clsPrintRuns Runs(Page& page)
{
    clsPrintRuns runs;
    const QByteArray& bytes = page.Bytes();
    const std::vector<Look>& looks = page.Looks();
    // Byte by byte, in step with the looks; wide characters are read where they start.
    const QString decoded = modCodePage::FromWindows1252(bytes);
    const qsizetype n = bytes.size();
    const Look* current = nullptr;
    for (qsizetype i = 0; i < n; ++i) {
        const Look& look = looks[std::size_t(i)];
        const uchar byte = uchar(bytes[i]);
        if (look.image) {
            clsPrintRun run;
            run.ImageFile = page.Images()[look.image - 1];
            run.PointSize = look.size;
            runs.push_back(run);
            current = nullptr;
            continue;
        }
        QChar c;
        char16_t wide = 0;
        if (clsPrintFile::WideUnitAt(bytes, i, wide)) {
            c = QChar(wide);
            i += clsPrintFile::WideLength - 1;
        } else if (byte == '\r') {
            if (i + 1 < n && bytes[i + 1] == '\n')
                continue;
            c = QLatin1Char('\n');
        } else if (byte == '\n') {
            c = QLatin1Char('\n');
        } else {
            c = Shown(byte, decoded.at(i));
        }
        if (!current || !(*current == look)) {
            clsPrintRun run;
            run.Bold = look.flags & Look::Bold;
            run.Underline = look.flags & Look::Underline;
            run.Italic = look.flags & Look::Italic;
            run.PointSize = look.size;
            run.RaiseTwips = look.raise * 72;
            if (look.font)
                run.FontName = page.Fonts()[look.font - 1];
            runs.push_back(run);
            current = &look;
        }
        runs.back().Text.append(c);
    }
    return runs;
}

} // namespace

clsPrintRuns clsPageFormatter::FormatPage(const QByteArray& pageBytes, const clsConstants& k)
{
    Page page(pageBytes);
    page.Remove(QByteArrayLiteral("\r\r"));

    page.Remove(k.P_LINE_BACK());
    page.Remove(k.P_LINE_FEED_INC(), true);
    page.Remove(k.P_LINE_BACK_INC(), true);
    page.Remove(k.P_LINE_SPACE_1_8());
    page.Remove(k.P_LINE_SPACE_7_72());
    page.Remove(k.P_LINE_SPACE_1_6());
    page.Remove(k.P_NEW_PAGE_STRING());
    page.Remove(k.P_PAGE_LEN_04());
    page.Remove(k.P_PAGE_LEN_06());
    page.Remove(k.P_PAGE_LEN_12());
    if (page.Low().contains(QByteArrayLiteral("\x1b" "c"))) {
        for (int inches = 3; inches <= 16; ++inches)
            page.Remove(QByteArray("\x1b" "C", 2) + char(0) + char(inches));
        for (int lines = 18; lines <= 100; ++lines)
            page.Remove(QByteArray("\x1b" "C", 2) + char(lines));
    }

    PairCodes(page, k.P_FONT_BOLD_ON(), k.P_FONT_BOLD_OFF(), [](Look& l) { l.flags |= Look::Bold; });
    PairCodes(page, k.P_FONT_BOLD1_ON(), k.P_FONT_BOLD1_OFF(), [](Look& l) { l.flags |= Look::Bold; });
    PairCodes(page, k.P_FONT_UNDERLINE_ON(), k.P_FONT_UNDERLINE_OFF(), [](Look& l) { l.flags |= Look::Underline; });
    PairCodes(page, k.P_FONT_ITALIC_ON(), k.P_FONT_ITALIC_OFF(), [](Look& l) { l.flags |= Look::Italic; });
    PairCodes(page, k.P_CONDENSE_ON(), k.P_CONDENSE_OFF(), [](Look& l) { l.size = CondensedSize; });
    page.Remove(k.P_FORM_FEED());
    PairCodes(page, k.P_DRAW_WIDE_ON(), k.P_DRAW_WIDE_OFF(), [](Look& l) { l.size = WideSize; });
    PairCodes(page, k.P_CPI12_ON(), k.P_CPI12_OFF(), [](Look& l) { l.size = Cpi12Size; });

    TagPass(page, QByteArrayLiteral("<FONT_NAME_"), [&page](Look& l, const QString& name) {
        std::vector<QString>& fonts = page.Fonts();
        if (fonts.empty() || fonts.back() != name)
            fonts.push_back(name);
        l.font = quint16(fonts.size());
    });
    TagPass(page, QByteArrayLiteral("<FONT_SIZE_"),
            [](Look& l, const QString& value) { l.size = qint8(FontSizeOf(value)); });

    PairCodes(page, k.P_FONT_SUPER_SCRIPT_ON(), k.P_FONT_SUPER_SCRIPT_OFF(), [](Look& l) { l.raise = 1; });
    PairCodes(page, k.P_FONT_SUB_SCRIPT_ON(), k.P_FONT_SUB_SCRIPT_OFF(), [](Look& l) { l.raise = -1; });
    ImagePass(page);
    return Runs(page);
}

int clsPageFormatter::FaceSize(Face face)
{
    switch (face) {
    case Condensed:
        return CondensedSize;
    case Cpi12:
        return Cpi12Size;
    case Wide:
        return WideSize;
    default:
        return clsPrintRun::NormalSize;
    }
}

clsPageFormatter::Extent clsPageFormatter::LineExtent(const QByteArray& page, const clsConstants& k)
{
    Extent extent;
    const char* bytes = page.constData();
    const qsizetype n = page.size();
    // Codes and tags are found without regard to letter case, as the formatting finds them.
    const auto at = [&](qsizetype i, const QByteArray& code) {
        return i + code.size() <= n && qstrnicmp(bytes + i, code.constData(), code.size()) == 0;
    };
    for (qsizetype i = page.indexOf('<'); i >= 0; i = page.indexOf('<', i + 1))
        for (const char* tag : {"<font_name_", "<font_size_", "<image_"})
            if (at(i, QByteArray::fromRawData(tag, qsizetype(std::strlen(tag))))) {
                extent.Tagged = true;
                return extent;
            }
    // The stretches of each pitch, paired as the formatting pairs them (removing the other
    // codes first moves no code past another), each from its opening code up to its closing
    // one, as the formatting gives them the look.
    enum Pitch { CondensedPitch, WidePitch, Cpi12Pitch, Pitches };
    const QByteArray codes[Pitches][2] = {{k.P_CONDENSE_ON(), k.P_CONDENSE_OFF()},
                                          {k.P_DRAW_WIDE_ON(), k.P_DRAW_WIDE_OFF()},
                                          {k.P_CPI12_ON(), k.P_CPI12_OFF()}};
    const QByteArray feed = k.P_LINE_FEED_INC();
    const QByteArray back = k.P_LINE_BACK_INC();
    std::vector<qsizetype> found[Pitches][2];
    std::vector<qsizetype> joins; // line feeds taken as an amount
    bool starts[256] = {};
    for (const QByteArray& code : {codes[0][0], codes[0][1], codes[1][0], codes[1][1], codes[2][0], codes[2][1], feed, back}) {
        starts[uchar(QChar::toLower(char16_t(uchar(code.at(0)))))] = true;
        starts[uchar(QChar::toUpper(char16_t(uchar(code.at(0)))))] = true;
    }
    // Each byte that begins a code, found a kind at a time.
    std::vector<qsizetype> candidates;
    for (int byte = 0; byte < 256; ++byte) {
        if (!starts[byte])
            continue;
        for (const char* p = bytes; (p = static_cast<const char*>(std::memchr(p, byte, std::size_t(bytes + n - p))));
             ++p)
            candidates.push_back(p - bytes);
    }
    std::sort(candidates.begin(), candidates.end());
    for (const qsizetype i : candidates) {
        for (int p = 0; p < Pitches; ++p)
            for (int side = 0; side < 2; ++side)
                if (at(i, codes[p][side]))
                    found[p][side].push_back(i);
        for (const QByteArray* code : {&feed, &back})
            if (at(i, *code) && i + code->size() < n && bytes[i + code->size()] == '\n')
                joins.push_back(i + code->size());
    }
    // Where the stretches begin (+1) and end (-1), in order.
    struct Edge
    {
        qsizetype at;
        int pitch;
        int step;
    };
    std::vector<Edge> edges;
    for (int p = 0; p < Pitches; ++p) {
        const std::vector<qsizetype>& opens = found[p][0];
        const std::vector<qsizetype>& closes = found[p][1];
        std::size_t next = 0;
        for (qsizetype open : opens) {
            while (next < closes.size() && closes[next] < open)
                ++next;
            if (next >= closes.size())
                break;
            edges.push_back({open, p, +1});
            edges.push_back({closes[next++], p, -1});
        }
    }
    std::stable_sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.at < b.at; });
    int inside[Pitches] = {};
    std::size_t edge = 0;
    std::size_t join = 0;
    // A line feed taken as the amount of a fine line feed joins its lines, and a carriage
    // return never ends a line here (a pair of them is deleted): no line counted is shorter
    // than the formatted page's.
    LineCount line;
    bool any = false;
    qsizetype from = 0;
    while (from < n) {
        qsizetype end = from;
        for (;;) {
            const void* feedAt = std::memchr(bytes + end, '\n', std::size_t(n - end));
            end = feedAt ? static_cast<const char*>(feedAt) - bytes : n;
            while (join < joins.size() && joins[join] < end)
                ++join;
            if (end < n && join < joins.size() && joins[join] == end) {
                ++end;
                continue;
            }
            break;
        }
        for (qsizetype pos = from; pos < end;) {
            while (edge < edges.size() && edges[edge].at <= pos) {
                inside[edges[edge].pitch] += edges[edge].step;
                ++edge;
            }
            const qsizetype stop = edge < edges.size() ? std::min(end, edges[edge].at) : end;
            // Where stretches overlap the later step wins: 12 per inch over double width over
            // condensed.
            const Face face = inside[Cpi12Pitch] > 0  ? Cpi12
                              : inside[WidePitch] > 0 ? Wide
                              : inside[CondensedPitch] > 0 ? Condensed
                                                           : Normal;
            // Any byte outside printable ASCII, less the carriage returns and joined feeds.
            int other = 0;
            int ends = 0;
            for (qsizetype i = pos; i < stop; ++i) {
                const uchar byte = uchar(bytes[i]);
                other += uchar(byte - 32) >= 95;
                ends += byte == '\r' || byte == '\n';
            }
            other -= ends;
            const int plain = int(stop - pos) - other - ends;
            line.Plain[face] += plain;
            line.Other[face] += other;
            any = any || plain + other > 0;
            pos = stop;
        }
        if (end < n || any) {
            extent.Lines.push_back(line);
            line = LineCount();
            any = false;
        }
        from = end + 1;
    }
    return extent;
}

QString clsPageFormatter::PlainText(const clsPrintRuns& runs)
{
    QString text;
    for (const clsPrintRun& run : runs)
        text += run.Text;
    return text;
}

bool clsPageFormatter::ShowsAnything(const clsPrintRuns& runs)
{
    for (const clsPrintRun& run : runs) {
        if (!run.ImageFile.isEmpty())
            return true;
        for (QChar c : run.Text)
            if (!c.isSpace())
                return true;
    }
    return false;
}

QString clsPageFormatter::ImageFileOf(const QString& tagValue)
{
    const QString name = tagValue.trimmed();
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") || name.contains(QLatin1Char('/')) ||
        name.contains(QLatin1Char('\\')) || name.contains(QLatin1Char(':')))
        return QString();
    const QString path = ProgramFolder::file(QStringLiteral("Design/") + name);
    return QFileInfo(path).isFile() ? path : QString();
}

int clsPageFormatter::FontSizeOf(const QString& tagValue)
{
    // The leading number, as the tag writers mean it ("10", " 12.5pt").
    const QString text = tagValue.trimmed();
    qsizetype end = 0;
    if (end < text.size() && (text[end] == QLatin1Char('-') || text[end] == QLatin1Char('+')))
        ++end;
    bool dot = false;
    while (end < text.size() && (text[end].isDigit() || (!dot && text[end] == QLatin1Char('.')))) {
        if (text[end] == QLatin1Char('.'))
            dot = true;
        ++end;
    }
    bool ok = false;
    const double value = text.left(end).toDouble(&ok);
    const double rounded = ok ? std::nearbyint(value) : 0.0;
    return int(std::clamp(rounded, double(MinimumTagSize), double(MaximumTagSize)));
}
