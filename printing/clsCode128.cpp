/*
 * Turns a text into a bar code symbol in three steps: Encode checks every character, feeds a
 * Builder that collects values and their weighted sum, then expands the values into bar and space
 * widths through a table. The two pattern functions read the same table for single values.
 * RefusalText runs the same encoding and words its outcome, so both agree on what is accepted.
 */
#include "clsCode128.h"

#include <array>

namespace {

// The bar and space widths of the values 0 to 105 (bar, space, bar, space, bar, space), as
// the symbology publishes them; each adds up to 11 modules.
constexpr std::array<const char*, 106> kWidths = {
    "212222", "222122", "222221", "121223", "121322", "131222", "122213", "122312", "132212", "221213",
    "221312", "231212", "112232", "122132", "122231", "113222", "123122", "123221", "223211", "221132",
    "221231", "213212", "223112", "312131", "311222", "321122", "321221", "312212", "322112", "322211",
    "212123", "212321", "232121", "111323", "131123", "131321", "112313", "132113", "132311", "211313",
    "231113", "231311", "112133", "112331", "132131", "113123", "113321", "133121", "313121", "211331",
    "231131", "213113", "213311", "213131", "311123", "311321", "331121", "312113", "312311", "332111",
    "314111", "221411", "431111", "111224", "111422", "121124", "121421", "141122", "141221", "112214",
    "112412", "122114", "122411", "142112", "142211", "241211", "221114", "413111", "241112", "134111",
    "111242", "121142", "121241", "114212", "124112", "124211", "411212", "421112", "421211", "212141",
    "214121", "412121", "111143", "111341", "131141", "114113", "114311", "411113", "411311", "113141",
    "114131", "311141", "411131", "211412", "211214", "211232"};
// Seven widths where the others have six: the extra one is the bar that closes the symbol.
constexpr const char* kStopWidths = "2331112";

QString Modules(const char* widths)
{
    QString pattern;
    bool bar = true;
    for (const char* w = widths; *w; ++w, bar = !bar)
        pattern += QString(*w - '0', bar ? QLatin1Char('1') : QLatin1Char('0'));
    return pattern;
}

// Tests for ASCII digits alone, as AddC computes with the distance from '0'; QChar::isDigit would
// also accept digits of other scripts.
bool IsDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Builds the values as the encoder adds them, keeping the weighted check sum.
class Builder
{
public:
    // The start value enters the sum at weight 1 without advancing m_weight, so the first data
    // value also has weight 1. For "A": 104 + 33 * 1 = 137, and 137 % 103 gives check value 34.
    void AddB(QChar c)
    {
        if (m_values.empty()) {
            m_values.push_back(clsCode128::StartB);
            m_sum += clsCode128::StartB;
        }
        Add(c.unicode() - 32);
    }
    // An even number of digits in set C.
    void AddC(const QString& digits)
    {
        if (m_values.empty()) {
            m_values.push_back(clsCode128::StartC);
            m_sum += clsCode128::StartC;
        } else {
            // Past the start, the switch to set C is a value like the others and takes a weight of
            // its own.
            Add(clsCode128::CodeC);
        }
        // Each pair becomes one value from 0 to 99, "45" giving 45; a last unpaired digit would be
        // dropped, hence the even length asked for.
        for (qsizetype i = 0; i + 1 < digits.size(); i += 2)
            Add((digits[i].unicode() - '0') * 10 + digits[i + 1].unicode() - '0');
    }
    // Call it once, last: it moves the values out of the builder. The check value is appended
    // directly, since it has no part in its own sum.
    std::vector<int> Finish(int& check)
    {
        check = int(m_sum % 103);
        m_values.push_back(check);
        return std::move(m_values);
    }

private:
    void Add(int value)
    {
        m_values.push_back(value);
        m_sum += qint64(value) * ++m_weight;
    }
    std::vector<int> m_values;
    qint64 m_sum = 0;
    int m_weight = 0;
};

} // namespace

QString clsCode128::Symbol::Pattern() const
{
    // Bars and spaces stay in step across values because each value has six widths, so the next
    // one begins with a bar again.
    QString pattern;
    bool bar = true;
    for (int w : Widths) {
        pattern += QString(w, bar ? QLatin1Char('1') : QLatin1Char('0'));
        bar = !bar;
    }
    return pattern;
}

bool clsCode128::Encode(const QString& text, Symbol& symbol, Refusal* why, int* position)
{
    const auto refuse = [&](Refusal reason, int at) {
        if (why)
            *why = reason;
        if (position)
            *position = at;
        return false;
    };
    if (text.isEmpty())
        return refuse(Refusal::Empty, 0);
    // The whole text is checked before anything is built: a refused text gives no part-symbol.
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text[i] < QLatin1Char(' ') || text[i] > QLatin1Char('~'))
            return refuse(Refusal::Character, int(i));

    Builder builder;
    qsizetype run = 0; // the digits waiting since the last non-digit
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (IsDigit(text[i])) {
            ++run;
            continue;
        }
        // A non-digit shows that the waiting digits do not end the text, so they go out in set B
        // ahead of it.
        for (qsizetype d = i - run; d <= i; ++d)
            builder.AddB(text[d]);
        run = 0;
    }
    qsizetype first = text.size() - run;
    // "AB12345" has a run of 5: "1" goes into set B, then the switch 99, 23 and 45 follow. A run
    // of 3 stays in set B.
    if (run >= 4) {
        if (run % 2 == 1)
            builder.AddB(text[first++]);
        builder.AddC(text.mid(first));
    } else {
        for (qsizetype d = first; d < text.size(); ++d)
            builder.AddB(text[d]);
    }

    Symbol made;
    made.Values = builder.Finish(made.Check);
    // Every value here is within the table: characters give 0 to 94, pairs 0 to 99, the check at
    // most 102, the starts 104 and 105.
    for (int value : made.Values)
        for (const char* w = kWidths[size_t(value)]; *w; ++w)
            made.Widths.push_back(*w - '0');
    for (const char* w = kStopWidths; *w; ++w)
        made.Widths.push_back(*w - '0');
    symbol = std::move(made);
    // Clears the caller's reason and position on success; the false it returns is ignored.
    refuse(Refusal::None, -1);
    return true;
}

QString clsCode128::RefusalText(const QString& text)
{
    Symbol symbol;
    Refusal why = Refusal::None;
    int at = -1;
    if (Encode(text, symbol, &why, &at))
        return QString();
    if (why == Refusal::Empty)
        return QStringLiteral("A Bar Code Cannot Be Printed Without Text");
    // Both texts go in with one arg call, so a "%2" inside the user's text is not taken for a
    // placeholder.
    return QStringLiteral("Bar Code \"%1\" Cannot Be Printed: The Character \"%2\" Is Not Allowed In A Bar Code")
        .arg(text, text.mid(at, 1));
}

QString clsCode128::Pattern(int value)
{
    if (value < 0 || value >= int(kWidths.size()))
        return QString();
    return Modules(kWidths[size_t(value)]);
}

QString clsCode128::StopPattern()
{
    return Modules(kStopWidths);
}
