#pragma once
#include <QFont>
#include <QFontMetrics>
#include <QString>

// The width a font gives a line of text, as QFontMetrics::horizontalAdvance gives it, without
// shaping each text: a text of printable ASCII characters is the sum of its characters'
// advances wherever every pair of neighbours in it is, in this font, the sum of its two (no
// kerning, no ligature). Each character and each pair is shaped once for the font, for the
// whole program; a text with any other character, or a pair that is not such a sum, is shaped
// as it stands. Measuring a column of many thousand rows costs a few steps a character then.
namespace modTextWidth {

class Widths
{
public:
    explicit Widths(const QFont& font);
    // QFontMetrics(font).horizontalAdvance(text).
    int advance(const QString& text) const;
    // The same when the text is made only of printable ASCII characters whose pairs add up
    // (true); false, with `width` untouched, for a text that must be shaped.
    bool sumOfCharacters(const QString& text, int& width) const;

    struct Table;

private:
    QFontMetrics m_metrics;
    QFontMetricsF m_exact;
    Table* m_table;
};

} // namespace modTextWidth
