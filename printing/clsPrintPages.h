#pragma once
#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

// A loaded print file cut into pages. A page ends at a form feed; the next one begins after
// it and after the CR LF that ends the form feed's line, when one is there. Page 1 begins
// with the file's first byte. Text after the last form feed, or a whole file without one, is
// the last page too, as it goes to the printer in text mode; a tail of nothing but blanks and
// line ends is no page.
class clsPrintPages
{
public:
    // A page range to print, as both print dialogs hand it in.
    struct Range
    {
        int First = 0;
        int Last = 0;
    };

    clsPrintPages() = default;
    explicit clsPrintPages(QByteArray bytes) { SetBytes(std::move(bytes)); }

    // Reads the whole file. False, with nothing loaded, when it cannot be read.
    bool Load(const QString& path);
    void SetBytes(QByteArray bytes);
    const QByteArray& Bytes() const { return m_bytes; }

    // The number of form feeds in the file.
    int CountPages() const { return int(m_feeds.size()); }
    // The pages shown and printed: at least 1 (an empty file is one empty page).
    int PageCount() const { return int(m_feeds.size()) + (m_tailPage || m_feeds.empty() ? 1 : 0); }
    // The bytes of a page without its form feed; nothing for a page that does not exist.
    std::optional<QByteArray> Page(int page) const;
    // The same bytes without a copy: valid while this file stays loaded and unchanged.
    QByteArray PageInPlace(int page) const;
    // Pages first to last as they stand in the file, from the first byte of the first page
    // through the form feed that ends the last (or the end of the file for a last page without
    // one), then CR LF: what a text-mode print of those pages sends.
    QByteArray PagesBytes(int first, int last) const;

    // The pages a print of first to last may give in a file of `count` pages: a last page
    // before the first or beyond the count becomes the count, a first page below 1 becomes 1;
    // nothing when the first page lies beyond the count.
    static std::optional<Range> Bounded(int first, int last, int count);

private:
    qsizetype Start(int page) const;
    qsizetype End(int page) const;

    QByteArray m_bytes;
    std::vector<qsizetype> m_feeds;
    bool m_tailPage = false;
};
