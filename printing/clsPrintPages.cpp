/*
 * Cuts a print file's bytes into pages without storing the pages themselves. Load and the
 * constructor both go through SetBytes, which scans the bytes once and keeps the offset of each
 * form feed in m_feeds. Page, PageInPlace and PagesBytes then work out their bounds from those
 * offsets through Start and End, so m_bytes and m_feeds must change together.
 */
#include "clsPrintPages.h"

#include "clsConstants.h"
#include "clsPageFormatter.h"

#include <QFile>
#include <cstring>

bool clsPrintPages::Load(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        SetBytes(QByteArray());
        return false;
    }
    SetBytes(file.readAll());
    return true;
}

void clsPrintPages::SetBytes(QByteArray bytes)
{
    m_bytes = std::move(bytes);
    m_feeds.clear();
    m_tailPage = false;
    const char* data = m_bytes.constData();
    const char* end = data + m_bytes.size();
    for (const char* at = data; at < end;) {
        const void* hit = std::memchr(at, '\f', std::size_t(end - at));
        if (!hit)
            break;
        const char* feed = static_cast<const char*>(hit);
        m_feeds.push_back(feed - data);
        at = feed + 1;
    }
    // Text after the last form feed is formatted as a page to see whether it would show something.
    // "A\fB" gives two pages; "A\f\r\n" gives one, since Start already skips the CR LF and no tail
    // is left.
    if (!m_feeds.empty()) {
        const qsizetype tail = Start(int(m_feeds.size()) + 1);
        if (tail < m_bytes.size())
            m_tailPage = clsPageFormatter::ShowsAnything(
                clsPageFormatter::FormatPage(m_bytes.mid(tail), clsConstants()));
    }
}

// Needs page to be at most one more than the number of form feeds, or the index runs past m_feeds.
// The skipped bytes are CR or LF and never a form feed, so a page's start cannot pass its End.
qsizetype clsPrintPages::Start(int page) const
{
    if (page <= 1)
        return 0;
    qsizetype at = m_feeds[std::size_t(page - 2)] + 1;
    if (at + 1 < m_bytes.size() && m_bytes[at] == '\r' && m_bytes[at + 1] == '\n')
        at += 2;
    else if (at < m_bytes.size() && m_bytes[at] == '\n')
        at += 1;
    return at;
}

qsizetype clsPrintPages::End(int page) const
{
    return page <= int(m_feeds.size()) ? m_feeds[std::size_t(page - 1)] : m_bytes.size();
}

std::optional<QByteArray> clsPrintPages::Page(int page) const
{
    if (page < 1 || page > PageCount())
        return std::nullopt;
    const qsizetype start = Start(page);
    return m_bytes.mid(start, End(page) - start);
}

QByteArray clsPrintPages::PageInPlace(int page) const
{
    if (page < 1 || page > PageCount())
        return QByteArray();
    const qsizetype start = Start(page);
    return QByteArray::fromRawData(m_bytes.constData() + start, End(page) - start);
}

QByteArray clsPrintPages::PagesBytes(int first, int last) const
{
    const std::optional<Range> range = Bounded(first, last, PageCount());
    if (!range)
        return QByteArray();
    const qsizetype start = Start(range->First);
    qsizetype end = End(range->Last);
    if (range->Last <= int(m_feeds.size()))
        ++end; // the form feed that ends the page
    return m_bytes.mid(start, end - start) + QByteArrayLiteral("\r\n");
}

std::optional<clsPrintPages::Range> clsPrintPages::Bounded(int first, int last, int count)
{
    first = std::max(first, 1);
    if (first > count)
        return std::nullopt;
    // With three pages, 0 to 0 first becomes 1 to 0 and then 1 to 3, while 2 to 9 becomes 2 to 3.
    if (first > last || last > count)
        last = count;
    return Range{first, last};
}
