/*
 * Splits a page of runs that is too wide into several pages of runs, each narrow enough to set
 * side by side with the others. Lines measures every character on the device; Parts then finds the
 * block of lines that run too far, marks which columns of that block are blank all the way down,
 * and chooses bands of columns between them. Each part is rebuilt character by character through
 * Append, which gives every character the look of the run it came from. Positions stay in device
 * pixels; only the search for gaps works in columns of one blank's width.
 */
#include "clsPageAcross.h"

#include "clsPageDocument.h"

#include <QFontMetricsF>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace clsPageAcross {

namespace {

// One character of a line at its place: the run it comes from (its look), where it starts
// and how wide it is. A picture is a character of no width.
struct Placed
{
    QChar c;
    // Index into the runs given to Parts; it is only good as long as those runs are unchanged.
    std::size_t run;
    qreal x;
    qreal width;
};
using Line = std::vector<Placed>;

bool Blank(QChar c)
{
    return c.isSpace();
}

// A rule: dashes, equals signs or underscores only. Rules run under every column and say
// nothing about where columns part.
bool IsRule(const Line& line)
{
    bool any = false;
    for (const Placed& p : line) {
        if (Blank(p.c))
            continue;
        if (p.c != QLatin1Char('-') && p.c != QLatin1Char('=') && p.c != QLatin1Char('_'))
            return false;
        any = true;
    }
    return any;
}

qreal TrimmedWidth(const Line& line)
{
    // Blanks at the end of a line do not count, so a line merely padded past the sheet does not
    // cause a split.
    for (auto it = line.rbegin(); it != line.rend(); ++it)
        if (!Blank(it->c))
            return it->x + it->width;
    return 0;
}

std::vector<Line> Lines(const clsPrintRuns& runs, QPaintDevice* device, const QString& family)
{
    // There is one line more than there are newlines: a text ending in a newline leaves an empty
    // last line. Parts therefore ends every line but the last when it rebuilds the page.
    std::vector<Line> lines(1);
    qreal x = 0;
    for (std::size_t r = 0; r < runs.size(); ++r) {
        const clsPrintRun& run = runs[r];
        if (!run.ImageFile.isEmpty()) {
            lines.back().push_back({QChar(QChar::ObjectReplacementCharacter), r, x, 0});
            continue;
        }
        const QFontMetricsF metrics(clsPageDocument::FontOf(run, family), device);
        for (const QChar c : run.Text) {
            if (c == QLatin1Char('\n')) {
                lines.emplace_back();
                x = 0;
                continue;
            }
            // Each character is measured alone, so that its place does not depend on its
            // neighbours and it can be moved to another part.
            const qreal width = metrics.horizontalAdvance(QString(c));
            lines.back().push_back({c, r, x, width});
            x += width;
        }
    }
    return lines;
}

// Appends a character in its run's look, after the runs built so far.
void Append(clsPrintRuns& out, const clsPrintRuns& runs, std::size_t run, QChar c)
{
    const clsPrintRun& look = runs[run];
    if (!look.ImageFile.isEmpty()) {
        out.push_back(look);
        return;
    }
    // A new run starts only where the look changes or after a picture, so a part does not end up
    // with one run per character.
    if (out.empty() || !out.back().ImageFile.isEmpty() || !out.back().SameLook(look)) {
        clsPrintRun piece = look;
        piece.Text.clear();
        out.push_back(piece);
    }
    out.back().Text.append(c);
}

void AppendLine(clsPrintRuns& out, const clsPrintRuns& runs, const Line& line)
{
    for (const Placed& p : line)
        Append(out, runs, p.run, p.c);
}

void EndLine(clsPrintRuns& out)
{
    // A picture's run carries no text, so the newline needs a text run after it.
    if (out.empty() || !out.back().ImageFile.isEmpty())
        out.emplace_back();
    out.back().Text.append(QLatin1Char('\n'));
}

// Blanks in a run's look that bring a line from `from` to about `to`.
void Pad(clsPrintRuns& out, const clsPrintRuns& runs, std::size_t run, qreal from, qreal to, QPaintDevice* device,
         const QString& family)
{
    if (to <= from || !runs[run].ImageFile.isEmpty())
        return;
    const qreal blank = QFontMetricsF(clsPageDocument::FontOf(runs[run], family), device).horizontalAdvance(QStringLiteral(" "));
    if (blank <= 0)
        return;
    // Rounded to the nearest whole blank: a gap of 25 pixels with blanks of 6 gives 4 blanks, one
    // pixel short.
    for (int n = int(std::lround((to - from) / blank)); n > 0; --n)
        Append(out, runs, run, QLatin1Char(' '));
}

} // namespace

std::vector<clsPrintRuns> Parts(const clsPrintRuns& runs, qreal room, QPaintDevice* device, const QString& family)
{
    const std::vector<Line> lines = Lines(runs, device, family);
    // Starting past the end marks that no line is too wide; the page then comes back as it was
    // given.
    std::size_t first = lines.size();
    std::size_t last = 0;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (TrimmedWidth(lines[i]) > room) {
            // The block runs from the first line that is too wide to the last. Narrower lines
            // between them are cut too, so that the columns stay under each other.
            first = std::min(first, i);
            last = i;
        }
    if (first == lines.size())
        return {runs};

    // The columns of the table, in the blank width of the widest line's look.
    const Line& widest = lines[first];
    std::size_t look = widest.front().run;
    {
        // The look is that of the run with the most characters in the first line that is too wide,
        // so a short bold or larger piece in it does not set the column width.
        std::vector<int> count(runs.size(), 0);
        for (const Placed& p : widest)
            ++count[p.run];
        look = std::size_t(std::max_element(count.begin(), count.end()) - count.begin());
    }
    const qreal column =
        QFontMetricsF(clsPageDocument::FontOf(runs[look], family), device).horizontalAdvance(QStringLiteral(" "));
    if (column <= 0)
        return {runs};
    int columns = 0;
    for (std::size_t i = first; i <= last; ++i)
        columns = std::max(columns, int(std::ceil(TrimmedWidth(lines[i]) / column)));
    std::vector<char> blank(std::size_t(columns) + 1, 1);
    for (std::size_t i = first; i <= last; ++i) {
        if (IsRule(lines[i]))
            continue;
        for (const Placed& p : lines[i])
            if (!Blank(p.c)) {
                // The small allowance keeps rounding from moving a character into a neighbouring
                // column. With columns of 6 pixels, a character 6 wide at 29.9999999 covers column
                // 5 alone. A picture has no width but still takes one column.
                const int from = int(std::floor(p.x / column + 1e-6));
                const int to = std::max(from + 1, int(std::ceil((p.x + p.width) / column - 1e-6)));
                for (int c = std::max(0, from); c < std::min(to, columns); ++c)
                    blank[std::size_t(c)] = 0;
            }
    }
    const int capacity = int(std::floor(room / column));
    // The row labels: up to the first gap of two blank columns after the first text.
    int labels = 0;
    {
        int c = 0;
        while (c < columns && blank[std::size_t(c)])
            ++c;
        for (; c + 1 < columns; ++c)
            if (blank[std::size_t(c)] && blank[std::size_t(c) + 1])
                break;
        // c is the first column of the gap, so it is also the number of label columns: text in
        // columns 0 to 11 and a gap at 12 and 13 give 12. Without such a gap there are no labels
        // to repeat.
        labels = c + 1 < columns ? c : 0;
        // Labels that would fill more than half of the sheet are not repeated, which leaves the
        // room to the bands.
        if (labels > capacity / 2)
            labels = 0;
    }
    // The parts' columns: each as many as the room leaves beside the labels, ending at a gap of
    // two blank columns where one is (a single blank may stand inside a caption, "Dt Note"),
    // else at a blank column.
    const auto cut = [&](int from, int to, int width) {
        // Searches from the right, so a band takes as many columns as it can. The answer is the
        // gap's first column, which opens the next band; 0 means that there is none, as a cut
        // always lies past from.
        for (int gap = to; gap > from; --gap) {
            bool open = true;
            for (int c = gap; c < gap + width && open; ++c)
                open = c >= columns || blank[std::size_t(c)];
            if (open)
                return gap;
        }
        return 0;
    };
    std::vector<std::pair<int, int>> bands;
    for (int from = labels; from < columns;) {
        // With a capacity of 80 and 12 label columns, the first band reaches from 12 to 80 at
        // most, and the next takes up to 68 columns from where that one ended. Where no blank
        // column is found, the band keeps this full width.
        int to = from + (capacity - labels);
        if (to >= columns) {
            to = columns;
        } else if (const int gap = cut(from, to - 1, 2)) {
            to = gap;
        } else if (const int single = cut(from, to, 1)) {
            to = single;
        }
        bands.emplace_back(from, to);
        from = to;
    }
    if (bands.size() < 2)
        return {runs};

    static const QRegularExpression pageLine(QStringLiteral("Page\\s*(No\\.?\\s*)?:\\s*\\d+"));
    std::vector<clsPrintRuns> parts;
    const int count = int(bands.size());
    for (int part = 0; part < count; ++part) {
        const QString note = QStringLiteral("Part : %1 of %2").arg(part + 1).arg(count);
        clsPrintRuns out;
        bool noted = false;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const Line& line = lines[i];
            if (i < first || i > last) {
                QString text;
                for (const Placed& p : line)
                    text += p.c;
                // Only the first page line above the table takes the note; a later match, or one
                // below the table, is copied as it stands.
                const QRegularExpressionMatch match = i < first && !noted ? pageLine.match(text) : QRegularExpressionMatch();
                if (match.hasMatch()) {
                    // The text holds one character for each entry of the line, pictures included,
                    // so the end of the match is also an index into the line. The note goes in
                    // right after the last digit, in that digit's look.
                    const qsizetype end = match.capturedEnd();
                    for (qsizetype k = 0; k < qsizetype(line.size()); ++k) {
                        Append(out, runs, line[std::size_t(k)].run, line[std::size_t(k)].c);
                        if (k + 1 == end)
                            for (const QChar c : QStringLiteral("  ") + note)
                                Append(out, runs, line[std::size_t(k)].run, c);
                    }
                    noted = true;
                } else {
                    AppendLine(out, runs, line);
                }
                if (i + 1 < lines.size())
                    EndLine(out);
                continue;
            }
            const qreal labelEnd = labels * column;
            const qreal bandFrom = bands[std::size_t(part)].first * column;
            const qreal bandTo = bands[std::size_t(part)].second * column;
            qreal at = 0;
            bool inBand = false;
            for (const Placed& p : line) {
                // The middle of a character decides where it goes. Bands meet without overlap, so
                // a character lying across a border lands in one part, neither doubled nor lost.
                const qreal middle = p.x + p.width / 2;
                if (middle < labelEnd) {
                    Append(out, runs, p.run, p.c);
                    at = p.x + p.width;
                } else if (middle >= bandFrom && middle < bandTo) {
                    // With columns of 6, 12 label columns and a band from column 80, a character
                    // at 492 moves to 492 - 480 + 72 = 84. If the label ended at 48, Pad adds 6
                    // blanks.
                    const qreal placed = p.x - bandFrom + labelEnd;
                    // Only the first character of the band needs padding; the line's own blanks
                    // keep the distances after it.
                    if (!inBand)
                        Pad(out, runs, p.run, at, placed, device, family);
                    inBand = true;
                    Append(out, runs, p.run, p.c);
                }
            }
            if (i + 1 < lines.size())
                EndLine(out);
        }
        if (!noted) {
            clsPrintRun line;
            line.Text = note + QLatin1Char('\n');
            out.insert(out.begin(), line);
        }
        parts.push_back(out);
    }
    return parts;
}

} // namespace clsPageAcross
