/*
 * Splits a Jet SQL string into a flat vector of tokens in one left-to-right pass. Each token
 * records its kind, keyword code, start, length and the index of its partner parenthesis, so its
 * text has to be read back from the original string. Words go through a keyword lookup that
 * ignores ASCII case, while malformed input still yields tokens and no error is reported.
 */
#include "db/JetTokenizer.h"

#include <cstring>

namespace JetTokenizer {

namespace {

struct KeywordEntry
{
    const char* text;
    Kw kw;
};

// Entries must be upper case, because the lookup folds only the input word. Their lengths must
// stay within 2 to 11, the range that the bucket array and the length check in keywordOf allow
// for.
constexpr KeywordEntry kKeywords[] = {
    {"AS", Kw::As},
    {"ON", Kw::On},
    {"OR", Kw::Or},
    {"IS", Kw::Is},
    {"IN", Kw::In},
    {"BY", Kw::By},
    {"ALL", Kw::All},
    {"TOP", Kw::Top},
    {"AND", Kw::And},
    {"NOT", Kw::Not},
    {"MOD", Kw::Mod},
    {"SET", Kw::Set},
    {"END", Kw::End},
    {"ASC", Kw::Asc},
    {"FROM", Kw::From},
    {"JOIN", Kw::Join},
    {"LEFT", Kw::Left},
    {"FULL", Kw::Full},
    {"NULL", Kw::Null},
    {"LIKE", Kw::Like},
    {"TRUE", Kw::True},
    {"INTO", Kw::Into},
    {"DROP", Kw::Drop},
    {"CASE", Kw::Case},
    {"WHEN", Kw::When},
    {"THEN", Kw::Then},
    {"ELSE", Kw::Else},
    {"DESC", Kw::Desc},
    {"WHERE", Kw::Where},
    {"GROUP", Kw::Group},
    {"ORDER", Kw::Order},
    {"UNION", Kw::Union},
    {"INNER", Kw::Inner},
    {"RIGHT", Kw::Right},
    {"OUTER", Kw::Outer},
    {"CROSS", Kw::Cross},
    {"FALSE", Kw::False},
    {"ALTER", Kw::Alter},
    {"SELECT", Kw::Select},
    {"HAVING", Kw::Having},
    {"EXISTS", Kw::Exists},
    {"ESCAPE", Kw::Escape},
    {"DELETE", Kw::Delete},
    {"INSERT", Kw::Insert},
    {"UPDATE", Kw::Update},
    {"VALUES", Kw::Values},
    {"CREATE", Kw::Create},
    {"PRAGMA", Kw::Pragma},
    {"PERCENT", Kw::Percent},
    {"BETWEEN", Kw::Between},
    {"DISTINCT", Kw::Distinct},
    {"DISTINCTROW", Kw::DistinctRow},
    {"@@IDENTITY", Kw::Identity},
};

// Folds a to z only, so 'a' (97) becomes 'A' (65) and everything else, including accented letters,
// comes back unchanged.
inline char16_t upperAscii(char16_t c)
{
    return (c >= u'a' && c <= u'z') ? char16_t(c - 32) : c;
}

// The keywords grouped by length and first letter, so a word is compared with at most a
// few candidates.
struct KeywordIndex
{
    // The first index is the word length, 0 to 11. The second is the first letter, 0 to 25, with
    // slot 26 for words such as @@IDENTITY: SELECT lands in [6][18].
    std::vector<const KeywordEntry*> buckets[12][27];
    KeywordIndex()
    {
        for (const KeywordEntry& entry : kKeywords) {
            const size_t n = std::strlen(entry.text);
            const char c = entry.text[0];
            buckets[n][c >= 'A' && c <= 'Z' ? c - 'A' : 26].push_back(&entry);
        }
    }
};

Kw keywordOf(QStringView word)
{
    // Built once, on the first call; the stored pointers stay valid because the table has static
    // lifetime.
    static const KeywordIndex index;
    const qsizetype n = word.size();
    // This check also keeps n inside the bucket array.
    if (n < 2 || n > 11)
        return Kw::None;
    const char16_t first = upperAscii(word[0].unicode());
    const int letter = (first >= u'A' && first <= u'Z') ? first - u'A' : 26;
    for (const KeywordEntry* entry : index.buckets[n][letter]) {
        const char* k = entry->text;
        qsizetype i = 1;
        while (i < n && upperAscii(word[i].unicode()) == char16_t(k[i]))
            ++i;
        if (i == n)
            return entry->kw;
    }
    return Kw::None;
}

inline bool isWordStart(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 128)
        return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || u == u'_' || u == u'@';
    return c.isLetter();
}

inline bool isWordChar(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 128)
        return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') ||
               u == u'_' || u == u'@';
    return c.isLetterOrNumber();
}

inline bool isDigit(QChar c)
{
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

} // namespace

// Ignores ASCII case and needs both strings to end together: "Left" equals "LEFT" but not "LEFTS".
// b must be a NUL-terminated string.
bool equalsAscii(QStringView a, const char* b)
{
    qsizetype i = 0;
    for (; i < a.size() && b[i]; ++i) {
        if (upperAscii(a[i].unicode()) != upperAscii(char16_t(b[i])))
            return false;
    }
    return i == a.size() && b[i] == '\0';
}

void tokenize(QStringView sql, std::vector<Token>& tokens)
{
    tokens.clear();
    const int n = int(sql.size());
    tokens.reserve(size_t(n / 4 + 8));
    // Indices in tokens of the left parentheses still waiting for a partner, innermost last.
    std::vector<int> open;
    int i = 0;
    while (i < n) {
        const QChar c = sql[i];
        const char16_t u = c.unicode();
        if (u == u' ' || u == u'\t' || u == u'\r' || u == u'\n') {
            ++i;
            continue;
        }
        // Starts as a one-character operator with no partner, which is what a character stays if
        // no branch below claims it.
        Token t{Kind::Op, Kw::None, i, 1, -1};
        if (isWordStart(c)) {
            int j = i + 1;
            while (j < n && isWordChar(sql[j]))
                ++j;
            // The $ is taken in before the keyword lookup, so Left$ is a five-character identifier
            // and does not become the keyword Left.
            if (j < n && sql[j] == QLatin1Char('$')) // Left$, Mid$: VB's text-only forms
                ++j;
            t.kind = Kind::Ident;
            t.length = j - i;
            t.kw = keywordOf(sql.mid(i, t.length));
        } else if (isDigit(c) || (u == u'.' && i + 1 < n && isDigit(sql[i + 1]) &&
                                  (tokens.empty() || (tokens.back().kind != Kind::Ident &&
                                                      tokens.back().kind != Kind::Bracket &&
                                                      tokens.back().kind != Kind::RParen)))) {
            int j = i;
            while (j < n && isDigit(sql[j]))
                ++j;
            if (j < n && sql[j] == QLatin1Char('.')) {
                ++j;
                while (j < n && isDigit(sql[j]))
                    ++j;
            }
            // An exponent counts only if a digit follows: 1e5 is one number, whereas 1e gives the
            // number 1 and then the identifier e.
            if (j < n && (sql[j] == QLatin1Char('e') || sql[j] == QLatin1Char('E'))) {
                int k = j + 1;
                if (k < n && (sql[k] == QLatin1Char('+') || sql[k] == QLatin1Char('-')))
                    ++k;
                if (k < n && isDigit(sql[k])) {
                    while (k < n && isDigit(sql[k]))
                        ++k;
                    j = k;
                }
            }
            t.kind = Kind::Number;
            t.length = j - i;
        } else if (u == u'\'' || u == u'"') {
            int j = i + 1;
            while (j < n) {
                if (sql[j] == c) {
                    // A doubled quote is part of the content, so 'it''s' is one token of seven
                    // characters. Without a closing quote the token runs to the end of the input.
                    if (j + 1 < n && sql[j + 1] == c) {
                        j += 2;
                        continue;
                    }
                    ++j;
                    break;
                }
                ++j;
            }
            t.kind = u == u'\'' ? Kind::Text : Kind::DqText;
            t.length = j - i;
        } else if (u == u'[') {
            int j = i + 1;
            while (j < n && sql[j] != QLatin1Char(']'))
                ++j;
            t.kind = Kind::Bracket;
            // The length includes the closing bracket, or reaches the end of the input if there is
            // none.
            t.length = (j < n ? j + 1 : j) - i;
        } else if (u == u'#') {
            int j = i + 1;
            while (j < n && sql[j] != QLatin1Char('#') && sql[j] != QLatin1Char('\n'))
                ++j;
            // Without a closing # on the same line, the # stays a one-character operator and
            // scanning resumes right after it.
            if (j < n && sql[j] == QLatin1Char('#')) {
                t.kind = Kind::Date;
                t.length = j + 1 - i;
            }
        } else if (u == u'(') {
            t.kind = Kind::LParen;
            // The token is pushed only at the end of the loop, so the current size is its future
            // index. For (a) the parentheses get indices 0 and 2 and point at each other; an
            // unpaired one keeps -1.
            open.push_back(int(tokens.size()));
        } else if (u == u')') {
            t.kind = Kind::RParen;
            if (!open.empty()) {
                t.match = open.back();
                tokens[open.back()].match = int(tokens.size());
                open.pop_back();
            }
        } else if (u == u',') {
            t.kind = Kind::Comma;
        } else if (u == u'.') {
            t.kind = Kind::Dot;
        } else if (i + 1 < n) {
            const char16_t v = sql[i + 1].unicode();
            if ((u == u'<' && (v == u'>' || v == u'=')) || (u == u'>' && v == u'=') ||
                (u == u'!' && v == u'=') || (u == u'|' && v == u'|') || (u == u'=' && v == u'='))
                t.length = 2;
        }
        tokens.push_back(t);
        i = t.end();
    }
}

} // namespace JetTokenizer
