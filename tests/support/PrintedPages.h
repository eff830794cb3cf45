#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <ostream>

// The pages of a print file as the paper gets them: each page's lines (a line carrying the
// form feed counts when it prints something before it; the form feed alone that closes the
// file does not) and whether it ends with a continuation line ("contd. on ...").
struct PrintedPage
{
    int lines = 0;
    bool continued = false;
    bool operator==(const PrintedPage&) const = default;
};
inline void PrintTo(const PrintedPage& page, std::ostream* os)
{
    *os << page.lines << " lines" << (page.continued ? ", continued" : "");
}

inline QList<PrintedPage> PrintedPages(const QByteArray& bytes)
{
    QList<PrintedPage> pages;
    QList<QByteArray> lines = bytes.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    PrintedPage page;
    for (QByteArray line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
        const qsizetype feed = line.indexOf('\f');
        if (feed < 0) {
            ++page.lines;
            continue;
        }
        const QByteArray before = line.left(feed);
        if (!before.isEmpty())
            ++page.lines;
        page.continued = before.contains("contd. on ");
        pages << page;
        page = PrintedPage();
    }
    if (page.lines > 0)
        pages << page;
    return pages;
}

// The pages' line counts alone.
inline QList<int> PrintedPageLines(const QByteArray& bytes)
{
    QList<int> counts;
    for (const PrintedPage& page : PrintedPages(bytes))
        counts << page.lines;
    return counts;
}
