#include "modTextWidth.h"

#include <QFontMetricsF>
#include <array>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace modTextWidth {

namespace {

constexpr int kFirst = 0x20;
constexpr int kLast = 0x7e;
constexpr int kCount = kLast - kFirst + 1;

} // namespace

// In 1/64 of a pixel, as the text engine adds advances up: -1 not measured yet. A pair is 0
// not measured yet, 1 the sum of its two, -1 not.
struct Widths::Table
{
    QFont font;
    std::array<int, kCount> single;
    std::vector<signed char> pairs = std::vector<signed char>(size_t(kCount) * kCount, 0);
    Table(const QFont& f) : font(f) { single.fill(-1); }
};

namespace {

// The fonts measured so far (a program draws its grids in a handful); kept to the end of the
// program, never destroyed after the application that the fonts belong to.
Widths::Table* TableOf(const QFont& font)
{
    static auto& tables = *new std::vector<std::unique_ptr<Widths::Table>>;
    for (const auto& table : tables)
        if (table->font == font && table->font.kerning() == font.kerning())
            return table.get();
    tables.push_back(std::make_unique<Widths::Table>(font));
    return tables.back().get();
}

int Fixed(const QFontMetricsF& metrics, const QString& text)
{
    return int(std::lround(metrics.horizontalAdvance(text) * 64));
}

} // namespace

Widths::Widths(const QFont& font) : m_metrics(font), m_exact(font), m_table(TableOf(font)) {}

bool Widths::sumOfCharacters(const QString& text, int& width) const
{
    Table& table = *m_table;
    int sum = 0;
    int previous = -1;
    for (const QChar ch : text) {
        const int u = ch.unicode();
        if (u < kFirst || u > kLast)
            return false;
        const int i = u - kFirst;
        int& own = table.single[size_t(i)];
        if (own < 0)
            own = Fixed(m_exact, QString(ch));
        if (previous >= 0) {
            signed char& pair = table.pairs[size_t(previous) * kCount + size_t(i)];
            if (pair == 0) {
                const QChar both[2] = {QChar(kFirst + previous), ch};
                pair = Fixed(m_exact, QString(both, 2)) == table.single[size_t(previous)] + own ? 1 : -1;
            }
            if (pair < 0)
                return false;
        }
        sum += own;
        previous = i;
    }
    // Rounded as the metrics round the engine's sum.
    width = ((sum + 32) & -64) >> 6;
    return true;
}

int Widths::advance(const QString& text) const
{
    int width = 0;
    return sumOfCharacters(text, width) ? width : m_metrics.horizontalAdvance(text);
}

} // namespace modTextWidth
