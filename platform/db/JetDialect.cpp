#include "db/JetDialect.h"
#include "db/JetTokenizer.h"

#include <QDate>
#include <QStringList>
#include <algorithm>
#include <cstdio>

using namespace JetTokenizer;

namespace {

// Jet's operator precedence for the operators the translator has to rebuild; higher binds
// tighter. Comparisons and logic words end an operand run and are not listed.
int binaryPrecedence(const Token& t, QStringView text)
{
    if (t.kind == Kind::Ident)
        return t.kw == Kw::Mod ? 6 : -1;
    if (t.kind != Kind::Op || t.length != 1)
        return -1;
    switch (text[0].unicode()) {
    case u'^':
        return 10;
    case u'*':
    case u'/':
        return 8;
    case u'\\':
        return 7;
    case u'+':
    case u'-':
        return 5;
    case u'&':
        return 4;
    default:
        return -1;
    }
}

bool isComparison(const Token& t, QStringView text)
{
    if (t.kind != Kind::Op)
        return false;
    const char16_t c = text[0].unicode();
    return c == u'=' || c == u'<' || c == u'>' || (c == u'!' && t.length == 2);
}

bool endsWithDate(QStringView name)
{
    return name.size() >= 4 && name.right(4).compare(QLatin1String("date"), Qt::CaseInsensitive) == 0;
}

bool isDateFunction(QStringView name)
{
    return equalsAscii(name, "Date") || equalsAscii(name, "Now") || equalsAscii(name, "DateValue") ||
           equalsAscii(name, "CDate") || equalsAscii(name, "DateSerial") || equalsAscii(name, "Date$");
}

// The Jet functions a server knows by a name of their own (jet_ and the name in lower case):
// several are PostgreSQL built-ins or type names that mean something else there (Format,
// Left, Int, Date, Trim), and the rest are made beside them in the company's schema.
bool isServerJetFunction(QStringView name)
{
    static const char* const names[] = {
        "nz",     "mid",     "left",    "right",   "isnull",   "len",        "trim",  "ltrim", "rtrim",
        "ucase",  "lcase",   "space",   "instr",   "format",   "val",        "int",   "fix",   "sgn",
        "round",  "cstr",    "cdbl",    "csng",    "ccur",     "clng",       "cint",  "cdate", "year",
        "month",  "day",     "hour",    "minute",  "second",   "weekday",    "now",   "date",  "datevalue",
        "dateserial", "first", "last"};
    for (const char* n : names)
        if (equalsAscii(name, n))
            return true;
    return false;
}

QStringView unbracket(QStringView name)
{
    if (name.size() >= 2 && name.front() == QLatin1Char('[') && name.back() == QLatin1Char(']'))
        return name.mid(1, name.size() - 2);
    return name;
}

// One operand of an expression rebuilt by the translator.
struct Operand
{
    QString text;
    bool dateish = false;
    QStringList parts; // the operands of a chain of &, not yet written
};

class Translator
{
public:
    // The token list is kept per thread, so translating allocates only the result.
    Translator(QStringView src, dbStorage target)
        : m_src(src), m_tok(tokenBuffer()), m_server(target == dbStorage::Server)
    {
        tokenize(src, m_tok);
        m_main.reserve(src.size() + 48);
        m_out = &m_main;
    }

    QString run()
    {
        const int n = count();
        if (n == 0)
            return m_src.toString();
        const Kw first = m_tok[0].kw;
        m_ddl = first == Kw::Create || first == Kw::Alter || first == Kw::Drop || first == Kw::Pragma;
        if (first == Kw::Delete) {
            // Jet's "Delete * From t" and "Delete t.* From t" name what to delete; SQLite deletes rows.
            const int from = findAtLevel(1, n, Kw::From);
            if (from > 1) {
                m_out->append(text(0));
                gap(from);
                emitSeq(from, n);
                return m_main;
            }
        }
        // SQLite's INSERT OR IGNORE: on a server, the rows whose key is taken are left out.
        if (m_server && n > 3 && equalsAscii(text(0), "INSERT") && equalsAscii(text(1), "OR") &&
            equalsAscii(text(2), "IGNORE")) {
            m_out->append(text(0));
            gap(3);
            emitSeq(3, n);
            m_out->append(QLatin1String(" ON CONFLICT DO NOTHING"));
            return m_main;
        }
        emitSeq(0, n);
        return m_main;
    }

private:
    QStringView m_src;
    std::vector<Token>& m_tok;
    QString m_main;
    QString* m_out;
    // Written for a PostgreSQL server rather than SQLite: where the two differ, each rule
    // below says which text it gives to which.
    bool m_server;
    bool m_ddl = false;
    // While an ORDER BY term of IIf or Switch is written for a server: the function each value
    // the conditional can give is handed to (a sort key of one type, whatever the value's).
    QLatin1String m_branchKey;
    int m_parameters = 0; // the ? placeholders numbered so far ($1, $2, ... on a server)

    static std::vector<Token>& tokenBuffer()
    {
        static thread_local std::vector<Token> buffer;
        return buffer;
    }

    int count() const { return int(m_tok.size()); }
    QStringView text(int i) const { return m_src.mid(m_tok[i].start, m_tok[i].length); }
    QStringView span(int b, int e) const
    {
        return b >= e ? QStringView() : m_src.mid(m_tok[b].start, m_tok[e - 1].end() - m_tok[b].start);
    }
    // The blanks between token i-1 and token i.
    void gap(int i)
    {
        if (i > 0 && i < count())
            m_out->append(m_src.mid(m_tok[i - 1].end(), m_tok[i].start - m_tok[i - 1].end()));
    }
    bool isGroup(int i) const { return m_tok[i].kind == Kind::LParen && m_tok[i].match > i; }
    int next(int i) const { return isGroup(i) ? m_tok[i].match + 1 : i + 1; }
    bool isKw(int i, Kw kw) const { return i >= 0 && i < count() && m_tok[i].kw == kw; }
    bool isOp(int i, char16_t c) const
    {
        return i >= 0 && i < count() && m_tok[i].kind == Kind::Op && m_tok[i].length == 1 &&
               m_src[m_tok[i].start].unicode() == c;
    }

    int findAtLevel(int b, int e, Kw kw) const
    {
        for (int i = b; i < e; i = next(i)) {
            if (m_tok[i].kw == kw)
                return i;
        }
        return -1;
    }

    template <typename F> QString capture(F&& body)
    {
        QString buffer;
        QString* saved = m_out;
        m_out = &buffer;
        body();
        m_out = saved;
        return buffer;
    }

    // ---- sequences and plain tokens -------------------------------------------------

    void emitSeq(int b, int e)
    {
        const int select = findAtLevel(b, e, Kw::Select);
        if (select < 0) {
            emitExpr(b, e);
            return;
        }
        if (select > b) {
            emitExpr(b, select);
            gap(select);
        }
        emitCompound(select, e);
    }

    void emitGroup(int i)
    {
        const int close = m_tok[i].match;
        m_out->append(QLatin1Char('('));
        if (close > i + 1) {
            gap(i + 1);
            emitSeq(i + 1, close);
            gap(close);
        }
        m_out->append(QLatin1Char(')'));
    }

    // SQLite's "INDEXED BY name", a hint to its planner: a server plans by itself.
    bool isIndexHint(int i) const
    {
        return m_server && i + 2 < count() && m_tok[i].kind == Kind::Ident && equalsAscii(text(i), "INDEXED") &&
               m_tok[i + 1].kw == Kw::By;
    }

    // Token i ends a value: a + after it adds to it.
    bool endsValue(int i) const
    {
        const Token& t = m_tok[i];
        switch (t.kind) {
        case Kind::Number:
        case Kind::Text:
        case Kind::DqText:
        case Kind::Date:
        case Kind::Bracket:
        case Kind::RParen:
            return true;
        case Kind::Ident:
            return t.kw == Kw::None || t.kw == Kw::Null || t.kw == Kw::True || t.kw == Kw::False ||
                   t.kw == Kw::Identity || t.kw == Kw::End;
        case Kind::Op:
            return isOp(i, u'?'); // a bound value
        default:
            return false;
        }
    }

    // A unary + (which SQLite reads as "use no index for this"): a server has none for dates.
    bool isUnaryPlus(int i) const { return m_server && isOp(i, u'+') && (i == 0 || !endsValue(i - 1)); }

    // A subquery of a FROM without a name of its own: a server wants one.
    bool isUnnamedSubquery(int i) const
    {
        if (!m_server || !isGroup(i) || i == 0 || m_tok[i + 1].kw != Kw::Select)
            return false;
        const Kw before = m_tok[i - 1].kw;
        if (before != Kw::From && before != Kw::Join)
            return false;
        const int after = m_tok[i].match + 1;
        return after >= count() || !(m_tok[after].kw == Kw::As ||
                                     ((m_tok[after].kind == Kind::Ident || m_tok[after].kind == Kind::Bracket) &&
                                      m_tok[after].kw == Kw::None));
    }

    void emitPlain(int b, int e)
    {
        for (int i = b; i < e;) {
            if (isIndexHint(i)) {
                i += 3;
                continue;
            }
            if (i > b)
                gap(i);
            if (isUnaryPlus(i)) {
                ++i;
                continue;
            }
            if (isGroup(i)) {
                emitGroup(i);
                if (isUnnamedSubquery(i))
                    m_out->append(QLatin1String(" AS dv_from") + QString::number(i));
                i = m_tok[i].match + 1;
            } else if (emitConditional(i)) {
                i = m_tok[i + 1].match + 1;
            } else {
                emitToken(i);
                ++i;
            }
        }
    }

    // The arguments of the call whose parenthesis is at `open`, split at its commas.
    std::vector<std::pair<int, int>> arguments(int open) const
    {
        std::vector<std::pair<int, int>> args;
        const int close = m_tok[open].match;
        int start = open + 1;
        for (int i = start; i <= close; i = (i < close ? next(i) : close + 1)) {
            if (i == close || m_tok[i].kind == Kind::Comma) {
                args.emplace_back(start, i);
                start = i + 1;
            }
        }
        return args;
    }

    // IIf(c, a, b) and Switch(c1, v1, ...) become CASE, which evaluates only the branch it
    // returns, as Jet does in SQL (a failure in the other branch must not stop the query).
    bool emitConditional(int i)
    {
        if (m_tok[i].kind != Kind::Ident || i + 1 >= count() || !isGroup(i + 1) ||
            (i > 0 && m_tok[i - 1].kind == Kind::Dot))
            return false;
        const bool iif = equalsAscii(text(i), "IIf");
        if (!iif && !equalsAscii(text(i), "Switch"))
            return false;
        const auto args = arguments(i + 1);
        for (const auto& a : args) {
            if (a.first >= a.second)
                return false;
        }
        if (iif ? args.size() != 3 : (args.size() < 2 || args.size() % 2 != 0)) {
            // Switch without its pairs is refused when it is run, as Jet refuses it.
            if (m_server && !iif) {
                m_out->append(QLatin1String("jet_invalid_call()"));
                return true;
            }
            return false;
        }
        const QLatin1String key = m_branchKey;
        m_branchKey = QLatin1String();
        // A value the conditional gives, as a sort key when one is asked for; a branch that is
        // itself a conditional hands the key on to its own values.
        const auto value = [&](const std::pair<int, int>& a) {
            if (key.isEmpty()) {
                emitSeq(a.first, a.second);
                return;
            }
            m_branchKey = key;
            if (isWholeConditional(a.first, a.second) && emitConditional(a.first)) {
                m_branchKey = QLatin1String();
                return;
            }
            m_branchKey = QLatin1String();
            m_out->append(key);
            m_out->append(QLatin1Char('('));
            emitSeq(a.first, a.second);
            m_out->append(QLatin1Char(')'));
        };
        m_out->append(QLatin1String("CASE"));
        const size_t pairs = iif ? 1 : args.size() / 2;
        for (size_t k = 0; k < pairs; ++k) {
            m_out->append(QLatin1String(" WHEN "));
            // A Jet condition may be a number (a Yes/No field, True): a server wants a truth value.
            if (m_server)
                m_out->append(QLatin1String("jet_true("));
            emitSeq(args[2 * k].first, args[2 * k].second);
            if (m_server)
                m_out->append(QLatin1Char(')'));
            m_out->append(QLatin1String(" THEN "));
            value(args[2 * k + 1]);
        }
        if (iif) {
            m_out->append(QLatin1String(" ELSE "));
            value(args[2]);
        } else if (!key.isEmpty()) {
            // No condition held: Null, as Switch gives then.
            m_out->append(QLatin1String(" ELSE "));
            m_out->append(key);
            m_out->append(QLatin1String("(NULL::text)"));
        }
        m_out->append(QLatin1String(" END"));
        return true;
    }

    // Tokens b to e are one call of IIf or Switch and nothing else.
    bool isWholeConditional(int b, int e) const
    {
        return e - b >= 3 && m_tok[b].kind == Kind::Ident && isGroup(b + 1) && m_tok[b + 1].match == e - 1 &&
               (equalsAscii(text(b), "IIf") || equalsAscii(text(b), "Switch"));
    }

    bool literalNeedsNoCase(int i) const
    {
        if (m_ddl)
            return false;
        if (!((i > 0 && isComparison(m_tok[i - 1], text(i - 1))) ||
              (i + 1 < count() && isComparison(m_tok[i + 1], text(i + 1)))))
            return false;
        for (QChar c : text(i)) {
            const char16_t u = c.unicode();
            if ((u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z'))
                return true;
        }
        return false;
    }

    void emitText(int i, QStringView body)
    {
        const bool likePattern = i > 0 && m_tok[i - 1].kw == Kw::Like;
        QString t;
        t.reserve(body.size() + 2);
        t.append(QLatin1Char('\''));
        // A pattern written with Jet's * and ? alone is read as those wildcards.
        const bool ansi89 = likePattern && !body.contains(QLatin1Char('%')) &&
                            !body.contains(QLatin1Char('_')) &&
                            (body.contains(QLatin1Char('*')) || body.contains(QLatin1Char('?')));
        for (QChar c : body) {
            if (c == QLatin1Char('\''))
                t.append(QLatin1String("''"));
            else if (ansi89 && c == QLatin1Char('*'))
                t.append(QLatin1Char('%'));
            else if (ansi89 && c == QLatin1Char('?'))
                t.append(QLatin1Char('_'));
            else
                t.append(c);
        }
        t.append(QLatin1Char('\''));
        const bool noCase = !likePattern && literalNeedsNoCase(i);
        if (noCase && m_server) {
            // Text columns on a server are citext; a literal compared as one is one too.
            m_out->append(QLatin1String("CAST("));
            m_out->append(t);
            m_out->append(QLatin1String(" AS citext)"));
            return;
        }
        m_out->append(t);
        if (noCase)
            m_out->append(QLatin1String(" COLLATE NOCASE"));
    }

    static QString unquote(QStringView quoted, QChar q)
    {
        QStringView inner = quoted.mid(1);
        if (inner.size() > 0 && inner.back() == q)
            inner.chop(1);
        QString body;
        body.reserve(inner.size());
        for (qsizetype k = 0; k < inner.size(); ++k) {
            body.append(inner[k]);
            if (inner[k] == q && k + 1 < inner.size() && inner[k + 1] == q)
                ++k;
        }
        return body;
    }

    void emitToken(int i)
    {
        const Token& t = m_tok[i];
        const QStringView s = text(i);
        switch (t.kind) {
        case Kind::Date: {
            const QString d = JetDialect::DateLiteralText(s.mid(1, s.size() - 2));
            if (d.isEmpty()) {
                m_out->append(s);
            } else {
                if (m_server)
                    m_out->append(QLatin1String("TIMESTAMP "));
                m_out->append(QLatin1Char('\''));
                m_out->append(d);
                m_out->append(QLatin1Char('\''));
            }
            return;
        }
        case Kind::Text: {
            const bool simple = !(i > 0 && m_tok[i - 1].kw == Kw::Like) && !literalNeedsNoCase(i);
            if (simple)
                m_out->append(s);
            else
                emitText(i, unquote(s, QLatin1Char('\'')));
            return;
        }
        case Kind::DqText:
            emitText(i, unquote(s, QLatin1Char('"')));
            return;
        case Kind::Ident:
            emitWord(i, s);
            return;
        case Kind::Bracket:
            if (m_server) {
                emitServerName(unbracket(s), true);
                return;
            }
            m_out->append(s);
            return;
        case Kind::Op:
            if (t.length == 1 && s[0] == QLatin1Char('/')) {
                m_out->append(realDivision());
                return;
            }
            if (m_server && t.length == 1 && s[0] == QLatin1Char('?')) {
                m_out->append(QLatin1Char('$'));
                m_out->append(QString::number(++m_parameters));
                return;
            }
            m_out->append(s);
            return;
        default:
            m_out->append(s);
        }
    }

    // Jet divides as reals; SQLite and PostgreSQL divide integers as integers (and a
    // server's 1.0 is an exact numeric, not a real).
    QLatin1String realDivision() const
    {
        return m_server ? QLatin1String("* float8 '1' /") : QLatin1String("* 1.0 /");
    }

    // A name on a server: quoted, in the lower case that the server gives an unquoted name,
    // since Jet names are the same in any case. A name the translator gives a result column
    // itself keeps its case, as it is never written again.
    void emitServerName(QStringView name, bool lower)
    {
        m_out->append(QLatin1Char('"'));
        for (QChar c : name) {
            if (c == QLatin1Char('"'))
                m_out->append(QLatin1Char('"'));
            m_out->append(lower ? c.toLower() : c);
        }
        m_out->append(QLatin1Char('"'));
    }

    // Token i is the word rowid, not a call.
    bool isRowId(int i) const
    {
        return i < count() && m_tok[i].kind == Kind::Ident && equalsAscii(text(i), "rowid") &&
               !(i + 1 < count() && m_tok[i + 1].kind == Kind::LParen);
    }

    void emitWord(int i, QStringView s)
    {
        const bool afterDot = i > 0 && m_tok[i - 1].kind == Kind::Dot;
        const bool call = i + 1 < count() && m_tok[i + 1].kind == Kind::LParen;
        // SQLite's rowid, with or without its table: on a server the number of where the row
        // stands (jet_rowid of its ctid), the table's name kept inside the call.
        if (m_server && isRowId(i)) {
            m_out->append(afterDot ? QLatin1String("ctid)") : QLatin1String("jet_rowid(ctid)"));
            return;
        }
        if (m_server && !afterDot && i + 2 < count() && m_tok[i + 1].kind == Kind::Dot && isRowId(i + 2))
            m_out->append(QLatin1String("jet_rowid("));
        if (!afterDot && !call && !(i + 1 < count() && m_tok[i + 1].kind == Kind::Dot)) {
            switch (m_tok[i].kw) {
            case Kw::True:
                m_out->append(QLatin1String("-1"));
                return;
            case Kw::False:
                m_out->append(QLatin1String("0"));
                return;
            case Kw::Identity:
                m_out->append(m_server ? QLatin1String("lastval()") : QLatin1String("last_insert_rowid()"));
                return;
            case Kw::Like:
                // Jet's LIKE ignores case; a server's LIKE of text does not. A column matched
                // against a pattern without letters (a code path's digits) matches it alike
                // with case or without: it is matched as text, which spares the server
                // lowering both texts for every row.
                if (m_server && columnLikeWithoutLetters(i)) {
                    qsizetype end = m_out->size();
                    while (end > 0 && m_out->at(end - 1).isSpace())
                        --end;
                    m_out->insert(end, QLatin1String("::text"));
                    m_out->append(QLatin1String("LIKE"));
                }
                else
                    m_out->append(m_server ? QLatin1String("ILIKE") : QLatin1String("LIKE"));
                return;
            case Kw::Mod:
                m_out->append(QLatin1Char('%'));
                return;
            default:
                break;
            }
        }
        if (call && !afterDot) {
            QStringView name = s;
            if (name.endsWith(QLatin1Char('$')))
                name.chop(1);
            if (m_server && isServerJetFunction(name)) {
                m_out->append(QLatin1String("jet_"));
                m_out->append(name.toString().toLower());
                return;
            }
            // SQLite's own functions that statements call: the server's of the same meaning.
            if (m_server && equalsAscii(name, "IFNULL")) {
                m_out->append(QLatin1String("COALESCE"));
                return;
            }
            if (m_server && equalsAscii(name, "Total")) {
                m_out->append(QLatin1String("jet_total"));
                return;
            }
            if (m_server && equalsAscii(name, "group_concat")) {
                m_out->append(QLatin1String("jet_group_concat"));
                return;
            }
            // SQLite's substr takes any value as the text SQLite keeps it as (a date as
            // yyyy-mm-dd hh:mm:ss).
            if (m_server && equalsAscii(name, "substr")) {
                m_out->append(QLatin1String("jet_substr"));
                return;
            }
            // Names SQLite reads as keywords get a name of their own.
            if (equalsAscii(name, "Left")) {
                m_out->append(QLatin1String("jet_left"));
                return;
            }
            if (equalsAscii(name, "Right")) {
                m_out->append(QLatin1String("jet_right"));
                return;
            }
            if (equalsAscii(name, "IsNull")) {
                m_out->append(QLatin1String("jet_isnull"));
                return;
            }
            m_out->append(name);
            return;
        }
        m_out->append(s);
    }

    // ---- expressions: &, \, Mod, ^ and date arithmetic -------------------------------

    // The operand that ends at token i is a date: a date literal, a column named ...Date,
    // or a call of Date(), Now(), ...
    bool dateEndsAt(int i) const
    {
        if (i < 0)
            return false;
        const Token& t = m_tok[i];
        if (t.kind == Kind::Date)
            return true;
        if (t.kind == Kind::Ident || t.kind == Kind::Bracket)
            return t.kw == Kw::None && endsWithDate(unbracket(text(i)));
        if (t.kind == Kind::RParen && t.match > 0)
            return m_tok[t.match - 1].kind == Kind::Ident && isDateFunction(text(t.match - 1));
        return false;
    }

    bool dateStartsAt(int i) const
    {
        if (i >= count())
            return false;
        if (m_tok[i].kind == Kind::Date)
            return true;
        if (m_tok[i].kind == Kind::Ident && i + 1 < count() && m_tok[i + 1].kind == Kind::LParen)
            return isDateFunction(text(i));
        int j = i;
        while (j + 2 < count() && (m_tok[j].kind == Kind::Ident || m_tok[j].kind == Kind::Bracket) &&
               m_tok[j + 1].kind == Kind::Dot)
            j += 2;
        return (m_tok[j].kind == Kind::Ident || m_tok[j].kind == Kind::Bracket) && m_tok[j].kw == Kw::None &&
               !(j + 1 < count() && m_tok[j + 1].kind == Kind::LParen) && endsWithDate(unbracket(text(j)));
    }

    // The Like at token i matches a column alone (no operator binding it to more on its
    // left) against a text literal that holds no letter.
    bool columnLikeWithoutLetters(int i) const
    {
        if (i < 1 || i + 1 >= count() || (m_tok[i + 1].kind != Kind::Text && m_tok[i + 1].kind != Kind::DqText))
            return false;
        auto isName = [this](int k) {
            return m_tok[k].kind == Kind::Bracket || (m_tok[k].kind == Kind::Ident && m_tok[k].kw == Kw::None);
        };
        int j = i - 1;
        if (!isName(j) || (j + 1 < count() && m_tok[j + 1].kind == Kind::LParen))
            return false;
        while (j >= 2 && m_tok[j - 1].kind == Kind::Dot && isName(j - 2))
            j -= 2;
        if (j > 0 && (binaryPrecedence(m_tok[j - 1], text(j - 1)) >= 0 || m_tok[j - 1].kind == Kind::Op))
            return false;
        const QChar quote = m_tok[i + 1].kind == Kind::Text ? QLatin1Char('\'') : QLatin1Char('"');
        const QString body = unquote(text(i + 1), quote);
        return std::none_of(body.cbegin(), body.cend(), [](QChar c) { return c.isLetter(); });
    }

    bool isSpecialOperator(int i) const
    {
        const Token& t = m_tok[i];
        if (t.kw == Kw::Mod)
            return true;
        if (t.kind != Kind::Op || t.length != 1)
            return false;
        const char16_t c = m_src[t.start].unicode();
        if (c == u'&' || c == u'\\' || c == u'^')
            return true;
        if (c == u'+' || c == u'-')
            return dateEndsAt(i - 1) || dateStartsAt(i + 1);
        return false;
    }

    bool isBarrier(int i) const
    {
        const Token& t = m_tok[i];
        switch (t.kind) {
        case Kind::Comma:
            return true;
        case Kind::Op:
            return binaryPrecedence(t, text(i)) < 0;
        case Kind::Ident:
            if (t.kw == Kw::None || t.kw == Kw::Null || t.kw == Kw::True || t.kw == Kw::False ||
                t.kw == Kw::Mod || t.kw == Kw::Identity)
                return false;
            return !((t.kw == Kw::Left || t.kw == Kw::Right) && i + 1 < count() &&
                     m_tok[i + 1].kind == Kind::LParen);
        default:
            return false;
        }
    }

    void emitExpr(int b, int e)
    {
        bool special = false;
        for (int i = b; i < e && !special; i = next(i))
            special = isSpecialOperator(i);
        if (!special) {
            emitPlain(b, e);
            return;
        }
        int i = b;
        while (i < e) {
            if (i > b)
                gap(i);
            if (isBarrier(i)) {
                emitToken(i);
                ++i;
                continue;
            }
            int r = i;
            bool runSpecial = false;
            while (r < e && !isBarrier(r)) {
                runSpecial = runSpecial || isSpecialOperator(r);
                r = next(r);
            }
            if (runSpecial)
                emitRebuilt(i, r);
            else
                emitPlain(i, r);
            i = r;
        }
    }

    void emitRebuilt(int b, int e)
    {
        int pos = b;
        Operand result = parseOperation(pos, e, 0);
        if (pos != e) {
            emitPlain(b, e);
            return;
        }
        m_out->append(finish(result));
    }

    QString finish(Operand& o) const
    {
        if (!o.parts.isEmpty()) {
            if (m_server) {
                // A server's concatenation takes text: each operand is written as Jet writes it.
                for (QString& part : o.parts)
                    part = QLatin1String("jet_str(") + part + QLatin1Char(')');
            }
            o.text = QLatin1String("jet_concat(") + o.parts.join(QLatin1String(", ")) + QLatin1Char(')');
            o.parts.clear();
        }
        return o.text;
    }

    Operand parseOperation(int& pos, int e, int minPrecedence)
    {
        Operand left = parseUnary(pos, e);
        while (pos < e) {
            const int prec = binaryPrecedence(m_tok[pos], text(pos));
            if (prec < 0 || prec < minPrecedence)
                break;
            const int opIndex = pos++;
            Operand right = parseOperation(pos, e, prec + 1);
            left = combine(opIndex, left, right);
        }
        return left;
    }

    Operand parseUnary(int& pos, int e)
    {
        if (pos < e && (isOp(pos, u'-') || isOp(pos, u'+'))) {
            const QChar sign = m_src[m_tok[pos].start];
            ++pos;
            Operand o = parseUnary(pos, e);
            Operand r;
            // A unary + changes nothing in Jet; a server has none for dates.
            r.text = (m_server && sign == QLatin1Char('+') ? QString() : QString(sign)) + finish(o);
            r.dateish = m_server && sign == QLatin1Char('+') && o.dateish;
            return r;
        }
        return parsePrimary(pos, e);
    }

    Operand parsePrimary(int& pos, int e)
    {
        Operand o;
        if (pos >= e)
            return o;
        const int b = pos;
        if (m_tok[pos].kind == Kind::Ident || m_tok[pos].kind == Kind::Bracket) {
            while (pos + 2 < e && m_tok[pos + 1].kind == Kind::Dot &&
                   (m_tok[pos + 2].kind == Kind::Ident || m_tok[pos + 2].kind == Kind::Bracket))
                pos += 2;
            const int last = pos;
            ++pos;
            if (pos < e && isGroup(pos)) {
                o.dateish = isDateFunction(text(last));
                pos = m_tok[pos].match + 1;
            } else {
                o.dateish = m_tok[last].kw == Kw::None && endsWithDate(unbracket(text(last)));
            }
        } else if (isGroup(pos)) {
            pos = m_tok[pos].match + 1;
        } else {
            o.dateish = m_tok[pos].kind == Kind::Date;
            ++pos;
        }
        o.text = capture([&] { emitPlain(b, pos); });
        return o;
    }

    Operand combine(int opIndex, Operand& l, Operand& r)
    {
        const QChar op = m_src[m_tok[opIndex].start];
        Operand o;
        if (op == QLatin1Char('&')) {
            o.parts = l.parts.isEmpty() ? QStringList{l.text} : l.parts;
            o.parts.append(finish(r));
            return o;
        }
        const QString a = finish(l);
        const QString b = finish(r);
        auto call = [](const char* fn, const QString& x, const QString& y) {
            return QLatin1String(fn) + QLatin1Char('(') + x + QLatin1String(", ") + y + QLatin1Char(')');
        };
        if (m_tok[opIndex].kw == Kw::Mod) {
            o.text = call("jet_mod", a, b);
        } else if (op == QLatin1Char('\\')) {
            o.text = call("jet_idiv", a, b);
        } else if (op == QLatin1Char('^')) {
            o.text = call("jet_pow", a, b);
        } else if (op == QLatin1Char('+') && l.dateish != r.dateish) {
            o.text = l.dateish ? call("jet_dateadd", a, b) : call("jet_dateadd", b, a);
            o.dateish = true;
        } else if (op == QLatin1Char('-') && l.dateish && !r.dateish) {
            o.text = call("jet_dateadd", a, QLatin1String("-(") + b + QLatin1Char(')'));
            o.dateish = true;
        } else if (op == QLatin1Char('-') && l.dateish && r.dateish) {
            o.text = call("jet_datediff", a, b);
        } else if (op == QLatin1Char('/')) {
            o.text = a + QLatin1Char(' ') + realDivision() + QLatin1Char(' ') + b;
        } else {
            o.text = a + QLatin1Char(' ') + op + QLatin1Char(' ') + b;
        }
        return o;
    }

    // ---- SELECT, UNION, TOP, ORDER BY -----------------------------------------------

    struct Branch
    {
        int begin;
        int end;
    };

    void emitCompound(int b, int e)
    {
        std::vector<Branch> branches;
        std::vector<int> unions;
        int start = b;
        for (int i = b; i < e; i = next(i)) {
            if (m_tok[i].kw == Kw::Union) {
                branches.push_back({start, i});
                unions.push_back(i);
                start = (i + 1 < e && m_tok[i + 1].kw == Kw::All) ? i + 2 : i + 1;
            }
        }
        branches.push_back({start, e});
        const bool multi = branches.size() > 1;
        // On a server the ORDER BY of a UNION sorts the union as a subquery, by the same keys
        // an expression is sorted by (jet_order): a text column of the union would otherwise
        // be compared as citext, which reads both texts again for every comparison (a
        // thousand rows sorted in many times the time the rows took).
        int outerOrder = -1;
        if (m_server && multi && m_tok[branches.back().begin].kw == Kw::Select) {
            const Clauses last = parseClauses(branches.back().begin, branches.back().end);
            if (last.order >= 0 && last.top.isEmpty())
                outerOrder = last.order;
        }
        if (outerOrder >= 0)
            m_out->append(QLatin1String("SELECT * FROM ("));
        for (size_t k = 0; k < branches.size(); ++k) {
            const Branch& br = branches[k];
            if (br.begin >= br.end || m_tok[br.begin].kw != Kw::Select)
                emitSeq(br.begin, br.end);
            else
                emitBranch(br.begin, br.end, k + 1 == branches.size(), multi, outerOrder < 0);
            if (k < unions.size()) {
                gap(unions[k]);
                emitPlain(unions[k], branches[k + 1].begin);
                gap(branches[k + 1].begin);
            }
        }
        if (outerOrder >= 0) {
            m_out->append(QLatin1String(") AS dv_union "));
            emitOrderBy(outerOrder, e, true, false, true);
        }
    }

    struct Clauses
    {
        int listBegin = -1;
        int from = -1, where = -1, group = -1, having = -1, order = -1;
        bool distinct = false;
        QStringView top;
    };

    Clauses parseClauses(int b, int e) const
    {
        Clauses c;
        int i = b + 1;
        while (i < e) {
            const Kw kw = m_tok[i].kw;
            if (kw == Kw::All || kw == Kw::DistinctRow) {
                ++i;
            } else if (kw == Kw::Distinct) {
                c.distinct = true;
                ++i;
            } else if (kw == Kw::Top && i + 1 < e && m_tok[i + 1].kind == Kind::Number &&
                       !(i + 2 < e && m_tok[i + 2].kw == Kw::Percent)) {
                c.top = text(i + 1);
                i += 2;
            } else {
                break;
            }
        }
        c.listBegin = i;
        for (; i < e; i = next(i)) {
            switch (m_tok[i].kw) {
            case Kw::From:
                if (c.from < 0)
                    c.from = i;
                break;
            case Kw::Where:
                if (c.where < 0)
                    c.where = i;
                break;
            case Kw::Group:
                if (c.group < 0 && isKw(i + 1, Kw::By))
                    c.group = i;
                break;
            case Kw::Having:
                if (c.having < 0)
                    c.having = i;
                break;
            case Kw::Order:
                if (isKw(i + 1, Kw::By))
                    c.order = i;
                break;
            default:
                break;
            }
        }
        return c;
    }

    static int firstAfter(int from, int e, std::initializer_list<int> candidates)
    {
        int best = e;
        for (int c : candidates) {
            if (c > from && c < best)
                best = c;
        }
        return best;
    }

    // ownOrder false: the union's ORDER BY (of its last branch) is written after the union.
    void emitBranch(int b, int e, bool last, bool multi, bool ownOrder = true)
    {
        const Clauses c = parseClauses(b, e);
        const int bodyEnd = c.order >= 0 ? c.order : e;
        // A server joins FULL itself.
        if (!multi && !m_server && tryFullJoin(e, c))
            return;
        const bool wrap = multi && !c.top.isEmpty();
        // In a UNION only the last ORDER BY counts, and it orders the whole; a branch with
        // TOP keeps its own to choose its rows.
        const bool keepOrder = c.order >= 0 && (!multi || last || wrap) && (ownOrder || wrap);
        if (wrap)
            m_out->append(QLatin1String("SELECT * FROM ("));
        m_out->append(text(b));
        if (c.distinct)
            m_out->append(QLatin1String(" DISTINCT"));
        const int listEnd = firstAfter(c.listBegin - 1, bodyEnd, {c.from, c.where, c.group, c.having});
        if (listEnd > c.listBegin) {
            m_out->append(QLatin1Char(' '));
            // A grouped SELECT on a server: the columns it groups by.
            std::vector<Item> grouped;
            if (m_server && c.group >= 0 && c.group + 2 <= bodyEnd)
                grouped = items(c.group + 2, firstAfter(c.group, bodyEnd, {c.having}));
            emitSelectList(c.listBegin, listEnd, m_server && c.group >= 0 ? &grouped : nullptr);
        }
        int rest = listEnd;
        if (c.from >= 0 && c.from < bodyEnd) {
            gap(c.from);
            m_out->append(text(c.from));
            const int fromEnd = firstAfter(c.from, bodyEnd, {c.where, c.group, c.having});
            if (fromEnd > c.from + 1) {
                gap(c.from + 1);
                emitFrom(c.from + 1, fromEnd);
            }
            rest = fromEnd;
        }
        if (rest < bodyEnd) {
            gap(rest);
            emitSeq(rest, bodyEnd);
        }
        if (keepOrder) {
            gap(c.order);
            emitOrderBy(c.order, e, multi, c.distinct, false, c.group >= 0);
        }
        // Jet, like SQLite, gives groups in the order of their keys; a server in any order.
        if (m_server && c.group >= 0 && c.order < 0 && !multi)
            emitGroupOrder(c.group + 2, firstAfter(c.group, bodyEnd, {c.having}));
        if (!c.top.isEmpty()) {
            m_out->append(QLatin1String(" LIMIT "));
            m_out->append(c.top);
        }
        if (wrap) {
            // A server names every subquery of a FROM.
            m_out->append(m_server ? QLatin1String(") AS dv_top") : QLatin1String(")"));
            if (last && c.order >= 0) {
                m_out->append(QLatin1Char(' '));
                emitOrderBy(c.order, e, true);
            }
        }
    }

    // Jet sorts text without regard to case. A plain column sorts by its own collation
    // (NOCASE for text on the file, citext of collation "C" on a server: both read A to Z as
    // a to z and then compare the bytes); an expression, and any term of a UNION (whose first
    // branch may hold a literal), is given NOCASE on the file. On a server an expression is
    // sorted by jet_order, which gives text the same key and other values as they are; the
    // terms of a UNION or of a DISTINCT, which a server takes only as they stand in the
    // select list, keep the collation their columns give them, unless keyed (a union sorted
    // as a subquery). Numbers sort the same under either collation.
    void emitOrderBy(int b, int e, bool compound, bool distinct = false, bool keyed = false, bool grouped = false)
    {
        m_out->append(text(b));
        gap(b + 1);
        m_out->append(text(b + 1));
        int start = b + 2;
        for (int i = start; i <= e; i = (i < e ? next(i) : e + 1)) {
            if (i < e && m_tok[i].kind != Kind::Comma)
                continue;
            if (i > start) {
                gap(start);
                // A LIMIT written after the last term (SQLite's, in the statement's own text)
                // follows the term's Null order.
                int tail = i;
                for (int k = start; k < i && m_server; k = next(k))
                    if (m_tok[k].kind == Kind::Ident && (equalsAscii(text(k), "LIMIT") || equalsAscii(text(k), "OFFSET"))) {
                        tail = k;
                        break;
                    }
                int termEnd = tail;
                if (termEnd - 1 > start &&
                    (m_tok[termEnd - 1].kw == Kw::Asc || m_tok[termEnd - 1].kw == Kw::Desc))
                    --termEnd;
                const bool noCase = orderNeedsNoCase(start, termEnd, compound);
                const bool orderKey = m_server && noCase && (keyed || (!compound && !distinct));
                // IIf or Switch may give a number on one row and text on another, which SQLite
                // sorts as Null, then the numbers, then the text; a server's CASE takes values
                // of one type. There the term is sorted by three keys, each of one type: the
                // kind of the value, the number, the text's order key. A grouped statement
                // sorts by its groups' own expressions, whose CASE the server has taken already
                // in the GROUP BY: keys made inside its branches would be none of the groups'.
                if (orderKey && !grouped && isWholeConditional(start, termEnd)) {
                    const char* const keys[] = {"jet_sort_kind", "jet_sort_number", "jet_sort_text"};
                    for (const char* key : keys) {
                        if (key != keys[0])
                            m_out->append(QLatin1String(", "));
                        m_branchKey = QLatin1String(key);
                        emitConditional(start);
                        m_branchKey = QLatin1String();
                        const bool descending = termEnd < tail && m_tok[termEnd].kw == Kw::Desc;
                        if (termEnd < tail) {
                            m_out->append(QLatin1Char(' '));
                            emitToken(termEnd);
                        }
                        m_out->append(descending ? QLatin1String(" NULLS LAST") : QLatin1String(" NULLS FIRST"));
                    }
                    if (tail < i) {
                        gap(tail);
                        emitSeq(tail, i);
                    }
                } else {
                    emitOrderTerm(start, termEnd, tail, i, noCase, orderKey, compound);
                }
            }
            if (i < e) {
                gap(i);
                emitToken(i);
            }
            start = i + 1;
        }
    }

    // One term of an ORDER BY as it stands (tokens start to termEnd, its direction to tail, a
    // LIMIT of its own to i), sorted by its order key when it needs one.
    void emitOrderTerm(int start, int termEnd, int tail, int i, bool noCase, bool orderKey, bool compound)
    {
        if (orderKey)
            m_out->append(QLatin1String("jet_order("));
        // The ORDER BY of a UNION names its result columns: a server refuses the
        // table's name before them.
        if (m_server && compound && termEnd - start == 3 && m_tok[start + 1].kind == Kind::Dot &&
            m_tok[start].kw == Kw::None && m_tok[start + 2].kw == Kw::None)
            emitSeq(start + 2, termEnd);
        else
            emitSeq(start, termEnd);
        if (orderKey)
            m_out->append(QLatin1Char(')'));
        if (!m_server && noCase)
            m_out->append(QLatin1String(" COLLATE NOCASE"));
        if (termEnd < tail) {
            gap(termEnd);
            emitToken(termEnd);
        }
        // Jet sorts Null before every value, as SQLite does; a server after them.
        if (m_server)
            m_out->append(termEnd < tail && m_tok[termEnd].kw == Kw::Desc ? QLatin1String(" NULLS LAST")
                                                                          : QLatin1String(" NULLS FIRST"));
        if (tail < i) {
            gap(tail);
            emitSeq(tail, i);
        }
    }

    // ORDER BY the keys of GROUP BY b..e, Null first.
    void emitGroupOrder(int b, int e)
    {
        if (b >= e)
            return;
        m_out->append(QLatin1String(" ORDER BY "));
        int start = b;
        for (int i = b; i <= e; i = (i < e ? next(i) : e + 1)) {
            if (i < e && m_tok[i].kind != Kind::Comma)
                continue;
            if (i > start) {
                if (start > b)
                    m_out->append(QLatin1String(", "));
                emitSeq(start, i);
                m_out->append(QLatin1String(" NULLS FIRST"));
            }
            start = i + 1;
        }
    }

    bool orderNeedsNoCase(int b, int e, bool compound) const
    {
        if (e - b == 1 && m_tok[b].kind == Kind::Number)
            return false;
        bool plainColumn = true;
        for (int i = b; i < e; ++i) {
            if (equalsAscii(text(i), "COLLATE"))
                return false;
            const bool namePosition = (i - b) % 2 == 0;
            const Kind k = m_tok[i].kind;
            if (namePosition ? !(k == Kind::Ident || k == Kind::Bracket) || m_tok[i].kw != Kw::None
                             : k != Kind::Dot)
                plainColumn = false;
        }
        return compound || !plainColumn;
    }

    // ---- select list: Jet's names for joined columns of one name --------------------

    struct Item
    {
        int begin;
        int end;
        QStringView name;       // the result column's name when known
        bool qualified = false; // a bare Table.Column without alias
    };

    Item analyseItem(int b, int e) const
    {
        Item it{b, e, {}, false};
        const int n = e - b;
        if (n >= 2 && m_tok[e - 2].kw == Kw::As) {
            it.name = unbracket(text(e - 1));
            return it;
        }
        if (n >= 2 && (m_tok[e - 1].kind == Kind::Ident || m_tok[e - 1].kind == Kind::Bracket) &&
            m_tok[e - 1].kw == Kw::None && m_tok[e - 2].kind != Kind::Dot && m_tok[e - 2].kind != Kind::Op &&
            m_tok[e - 2].kind != Kind::LParen) {
            it.name = unbracket(text(e - 1));
            return it;
        }
        // Name, or Table.Name
        int i = b;
        while (i < e && (m_tok[i].kind == Kind::Ident || m_tok[i].kind == Kind::Bracket)) {
            if (i + 1 == e) {
                it.name = unbracket(text(i));
                it.qualified = i > b;
                return it;
            }
            if (m_tok[i + 1].kind != Kind::Dot)
                break;
            i += 2;
        }
        return it;
    }

    // The items of a list, split at its commas.
    std::vector<Item> items(int b, int e) const
    {
        std::vector<Item> out;
        int start = b;
        for (int i = b; i <= e; i = (i < e ? next(i) : e + 1)) {
            if (i == e || m_tok[i].kind == Kind::Comma) {
                if (i > start)
                    out.push_back(analyseItem(start, i));
                start = i + 1;
            }
        }
        return out;
    }

    // Where an item's own expression ends: before its AS alias.
    int expressionEnd(const Item& it) const
    {
        return it.end - it.begin >= 3 && m_tok[it.end - 2].kw == Kw::As ? it.end - 2 : it.end;
    }

    // Whether an item's expression is a column and nothing else (Name, or Table.Name); its
    // table (empty when not named) and name.
    bool isBareColumn(const Item& it, QStringView* table = nullptr, QStringView* name = nullptr) const
    {
        const int e = expressionEnd(it);
        if (e - it.begin != 1 && e - it.begin != 3)
            return false;
        for (int i = it.begin; i < e; ++i)
            if ((i - it.begin) % 2 == 0 ? !(m_tok[i].kind == Kind::Ident || m_tok[i].kind == Kind::Bracket) ||
                                              m_tok[i].kw != Kw::None ||
                                              (i + 1 < count() && m_tok[i + 1].kind == Kind::LParen)
                                        : m_tok[i].kind != Kind::Dot)
                return false;
        if (table)
            *table = e - it.begin == 3 ? unbracket(text(it.begin)) : QStringView();
        if (name)
            *name = unbracket(text(e - 1));
        return true;
    }

    // Whether a bare column is one of the columns a SELECT groups by: the same name, and the
    // same table where both name one.
    bool isGroupedBy(const Item& column, const std::vector<Item>& grouped) const
    {
        QStringView table;
        QStringView name;
        if (!isBareColumn(column, &table, &name))
            return true;
        for (const Item& g : grouped) {
            QStringView groupTable;
            QStringView groupName;
            if (!isBareColumn(g, &groupTable, &groupName) || groupName.compare(name, Qt::CaseInsensitive) != 0)
                continue;
            if (groupTable.isEmpty() || table.isEmpty() || groupTable.compare(table, Qt::CaseInsensitive) == 0)
                return true;
        }
        return false;
    }

    // The select list. SQLite takes a column that a grouped SELECT (`grouped`: the columns it
    // groups by) neither groups by nor sums as the value of one of the group's rows, as the
    // program's statements read it (a name beside its code); a server refuses it: there it is
    // the group's first value, under the column's own name.
    void emitSelectList(int b, int e, const std::vector<Item>* grouped = nullptr)
    {
        const std::vector<Item> list = items(b, e);
        // A GROUP BY may name an item by its place in the list (GROUP BY 1).
        std::vector<bool> ungroupedAt(list.size(), false);
        bool anyQualified = false;
        bool anyUngrouped = false;
        for (size_t k = 0; k < list.size(); ++k) {
            bool byPlace = false;
            for (const Item& g : grouped ? *grouped : std::vector<Item>())
                byPlace = byPlace || (g.end - g.begin == 1 && m_tok[g.begin].kind == Kind::Number &&
                                      text(g.begin).toInt() == int(k) + 1);
            ungroupedAt[k] = grouped && !byPlace && !isGroupedBy(list[k], *grouped);
            anyQualified = anyQualified || list[k].qualified;
            anyUngrouped = anyUngrouped || ungroupedAt[k];
        }
        if (!anyQualified && !anyUngrouped) {
            emitSeq(b, e);
            return;
        }
        for (size_t k = 0; k < list.size(); ++k) {
            const Item& it = list[k];
            if (k > 0) {
                gap(it.begin - 1);
                emitToken(it.begin - 1);
                gap(it.begin);
            }
            const bool ungrouped = ungroupedAt[k];
            if (ungrouped) {
                m_out->append(QLatin1String("jet_first("));
                emitSeq(it.begin, expressionEnd(it));
                m_out->append(QLatin1Char(')'));
                if (expressionEnd(it) < it.end) {
                    gap(expressionEnd(it));
                    emitSeq(expressionEnd(it), it.end);
                    continue;
                }
            } else {
                emitSeq(it.begin, it.end);
            }
            bool duplicate = false;
            for (size_t j = 0; j < list.size() && !duplicate && it.qualified; ++j)
                duplicate = j != k && !list[j].name.isEmpty() &&
                            list[j].name.compare(it.name, Qt::CaseInsensitive) == 0;
            if (!duplicate) {
                if (ungrouped) {
                    m_out->append(QLatin1String(" AS "));
                    emitServerName(it.name.toString(), false);
                }
                continue;
            }
            QString name;
            for (int i = it.begin; i < it.end; ++i)
                name += m_tok[i].kind == Kind::Dot ? QStringView(u".") : unbracket(text(i));
            m_out->append(QLatin1String(" AS "));
            if (m_server) {
                emitServerName(name, false);
            } else {
                m_out->append(QLatin1Char('['));
                m_out->append(name);
                m_out->append(QLatin1Char(']'));
            }
        }
    }

    // ---- FROM: RIGHT and FULL joins ----------------------------------------------------

    bool hasOuterJoin(int b, int e, Kw kw) const
    {
        for (int i = b; i + 1 < e; ++i) {
            if (m_tok[i].kw == kw && (m_tok[i + 1].kw == Kw::Join || m_tok[i + 1].kw == Kw::Outer))
                return true;
        }
        return false;
    }

    void emitFrom(int b, int e)
    {
        if (!hasOuterJoin(b, e, Kw::Right)) {
            emitSeq(b, e);
            return;
        }
        int start = b;
        for (int i = b; i <= e; i = (i < e ? next(i) : e + 1)) {
            if (i == e || m_tok[i].kind == Kind::Comma) {
                if (i > start)
                    emitJoinChain(start, i);
                if (i < e) {
                    gap(i);
                    emitToken(i);
                    gap(i + 1);
                }
                start = i + 1;
            }
        }
    }

    bool isJoinWord(int i) const
    {
        const Kw kw = m_tok[i].kw;
        return kw == Kw::Inner || kw == Kw::Left || kw == Kw::Right || kw == Kw::Full || kw == Kw::Outer ||
               kw == Kw::Cross || kw == Kw::Join;
    }

    // A table, (subquery) or (nested join), with its alias; returns the index after it.
    int refEnd(int b, int e) const
    {
        int i = b;
        if (i < e && isGroup(i)) {
            i = m_tok[i].match + 1;
        } else {
            while (i < e && (m_tok[i].kind == Kind::Ident || m_tok[i].kind == Kind::Bracket) &&
                   m_tok[i].kw == Kw::None) {
                ++i;
                if (i < e && m_tok[i].kind == Kind::Dot)
                    ++i;
                else
                    break;
            }
        }
        if (i < e && m_tok[i].kw == Kw::As)
            i += 2;
        else if (i < e && (m_tok[i].kind == Kind::Ident || m_tok[i].kind == Kind::Bracket) &&
                 m_tok[i].kw == Kw::None)
            ++i;
        return std::min(i, e);
    }

    QString refText(int b, int e)
    {
        return capture([&] {
            if (isGroup(b) && m_tok[b + 1].kw != Kw::Select &&
                hasOuterJoin(b + 1, m_tok[b].match, Kw::Right)) {
                m_out->append(QLatin1Char('('));
                emitJoinChain(b + 1, m_tok[b].match);
                m_out->append(QLatin1Char(')'));
                if (m_tok[b].match + 1 < e) {
                    gap(m_tok[b].match + 1);
                    emitPlain(m_tok[b].match + 1, e);
                }
            } else {
                emitSeq(b, e);
            }
        });
    }

    void emitJoinChain(int b, int e)
    {
        int pos = refEnd(b, e);
        if (pos == b) {
            emitSeq(b, e);
            return;
        }
        QString chain = refText(b, pos);
        bool chainIsJoin = false;
        while (pos < e) {
            const int opBegin = pos;
            bool right = false;
            while (pos < e && isJoinWord(pos) && m_tok[pos].kw != Kw::Join) {
                right = right || m_tok[pos].kw == Kw::Right;
                ++pos;
            }
            if (pos >= e || m_tok[pos].kw != Kw::Join) {
                m_out->append(chain);
                m_out->append(QLatin1Char(' '));
                emitSeq(opBegin, e);
                return;
            }
            const int opEnd = ++pos;
            const int refB = pos;
            pos = refEnd(pos, e);
            const QString ref = refText(refB, pos);
            QString condition;
            if (pos < e && m_tok[pos].kw == Kw::On) {
                const int condB = ++pos;
                while (pos < e && !isJoinWord(pos))
                    pos = next(pos);
                condition = capture([&] { emitSeq(condB, pos); });
            }
            QString joined;
            if (right) {
                joined = ref + QLatin1String(" LEFT JOIN ") +
                         (chainIsJoin ? QLatin1Char('(') + chain + QLatin1Char(')') : chain);
            } else {
                joined = chain + QLatin1Char(' ') + span(opBegin, opEnd).toString() + QLatin1Char(' ') + ref;
            }
            if (!condition.isEmpty())
                joined += QLatin1String(" ON ") + condition;
            chain = joined;
            chainIsJoin = true;
        }
        m_out->append(chain);
    }

    // A FULL JOIN of two tables becomes the LEFT JOIN plus the rows of the right-hand table
    // that found no partner. Returns false when the statement is not of that simple form.
    bool tryFullJoin(int e, const Clauses& c)
    {
        if (c.from < 0 || c.group >= 0 || c.having >= 0)
            return false;
        const int bodyEnd = c.order >= 0 ? c.order : e;
        const int fromEnd = firstAfter(c.from, bodyEnd, {c.where});
        const int aB = c.from + 1;
        if (!hasOuterJoin(aB, fromEnd, Kw::Full))
            return false;
        const int aE = refEnd(aB, fromEnd);
        if (aE == aB || isGroup(aB))
            return false;
        int pos = aE;
        if (!isKw(pos, Kw::Full))
            return false;
        ++pos;
        if (isKw(pos, Kw::Outer))
            ++pos;
        if (!isKw(pos, Kw::Join))
            return false;
        const int bB = ++pos;
        const int bE = refEnd(bB, fromEnd);
        if (bE == bB || isGroup(bB) || !isKw(bE, Kw::On))
            return false;
        const int condB = bE + 1;
        for (int i = condB; i < fromEnd; i = next(i)) {
            if (isJoinWord(i) || m_tok[i].kind == Kind::Comma)
                return false;
        }
        // The name a table is known by in the statement: its alias, else its own name.
        const QString aName = unbracket(text(aE - 1)).toString();
        const QString bName = unbracket(text(bE - 1)).toString();
        const int listEnd = c.from;
        QString list;
        if (listEnd - c.listBegin == 1 && isOp(c.listBegin, u'*'))
            list = QLatin1Char('[') + aName + QLatin1String("].*, [") + bName + QLatin1String("].*");
        else
            list = capture([&] { emitSelectList(c.listBegin, listEnd); });
        const QString a = capture([&] { emitSeq(aB, aE); });
        const QString bRef = capture([&] { emitSeq(bB, bE); });
        const QString cond = capture([&] { emitSeq(condB, fromEnd); });
        QString where;
        if (c.where >= 0 && c.where + 1 < bodyEnd)
            where = capture([&] { emitSeq(c.where + 1, bodyEnd); });
        const QString select = c.distinct ? QStringLiteral("SELECT DISTINCT ") : QStringLiteral("SELECT ");
        QString& o = *m_out;
        o += select + list + QLatin1String(" FROM ") + a + QLatin1String(" LEFT JOIN ") + bRef +
             QLatin1String(" ON ") + cond;
        if (!where.isEmpty())
            o += QLatin1String(" WHERE ") + where;
        o += c.distinct ? QLatin1String(" UNION ") : QLatin1String(" UNION ALL ");
        o += select + list + QLatin1String(" FROM ") + bRef + QLatin1String(" LEFT JOIN ") + a +
             QLatin1String(" ON ") + cond + QLatin1String(" WHERE [") + aName +
             QLatin1String("].rowid IS NULL");
        if (!where.isEmpty())
            o += QLatin1String(" AND (") + where + QLatin1Char(')');
        if (c.order >= 0) {
            o += QLatin1Char(' ');
            emitOrderBy(c.order, e, true);
        }
        if (!c.top.isEmpty()) {
            o += QLatin1String(" LIMIT ");
            o += c.top;
        }
        return true;
    }
};

// ---- date literals -------------------------------------------------------------------

struct DateScanner
{
    QStringView s;
    qsizetype i = 0;

    void blanks()
    {
        while (i < s.size() && (s[i] == QLatin1Char(' ') || s[i] == QLatin1Char(',')))
            ++i;
    }
    bool number(int& value, int& digits)
    {
        value = 0;
        digits = 0;
        while (i < s.size() && s[i].isDigit() && digits < 5) {
            value = value * 10 + (s[i].unicode() - u'0');
            ++i;
            ++digits;
        }
        return digits > 0;
    }
    int monthName()
    {
        static const char* const names[] = {"jan", "feb", "mar", "apr", "may", "jun",
                                            "jul", "aug", "sep", "oct", "nov", "dec"};
        const qsizetype b = i;
        while (i < s.size() && s[i].isLetter())
            ++i;
        const QStringView word = s.mid(b, i - b);
        if (word.size() < 3)
            return 0;
        for (int m = 0; m < 12; ++m) {
            if (word.left(3).compare(QLatin1String(names[m]), Qt::CaseInsensitive) == 0)
                return m + 1;
        }
        return 0;
    }
    bool separator()
    {
        if (i < s.size() && (s[i] == QLatin1Char('/') || s[i] == QLatin1Char('-') ||
                             s[i] == QLatin1Char('.') || s[i] == QLatin1Char(' '))) {
            ++i;
            return true;
        }
        return false;
    }
};

int fullYear(int year, int digits)
{
    if (digits <= 2)
        return year < 30 ? 2000 + year : 1900 + year;
    return year;
}

} // namespace

namespace JetDialect {

QString DateLiteralText(QStringView literal)
{
    DateScanner sc{literal.trimmed()};
    int y = 1899, m = 12, d = 30, h = 0, n = 0, sec = 0;
    int a = 0, ad = 0;
    bool haveDate = false;
    const qsizetype save = sc.i;
    if (sc.number(a, ad) && sc.i < sc.s.size() && sc.s[sc.i] != QLatin1Char(':')) {
        int b = 0, bd = 0, c = 0, cd = 0;
        if (!sc.separator())
            return {};
        int month = 0;
        if (sc.i < sc.s.size() && sc.s[sc.i].isLetter()) {
            month = sc.monthName(); // 1-Apr-2007
            if (!month || !sc.separator() || !sc.number(c, cd))
                return {};
            y = fullYear(c, cd), m = month, d = a;
        } else {
            if (!sc.number(b, bd) || !sc.separator() || !sc.number(c, cd))
                return {};
            if (ad == 4) {
                y = a, m = b, d = c;
            } else {
                // Jet reads month first, and day first only when that is the one valid reading.
                y = fullYear(c, cd), m = a, d = b;
                if (!QDate::isValid(y, m, d) && QDate::isValid(y, b, a))
                    m = b, d = a;
            }
        }
        haveDate = true;
    } else if (sc.i == save && sc.i < sc.s.size() && sc.s[sc.i].isLetter()) {
        const int month = sc.monthName(); // Apr 1, 2007
        int b = 0, bd = 0, c = 0, cd = 0;
        sc.blanks();
        if (!month || !sc.number(b, bd))
            return {};
        sc.blanks();
        if (!sc.number(c, cd))
            return {};
        y = fullYear(c, cd), m = month, d = b;
        haveDate = true;
    } else {
        sc.i = save;
    }
    if (!QDate::isValid(y, m, d))
        return {};
    sc.blanks();
    if (sc.i < sc.s.size()) {
        int hd = 0, nd = 0, sd = 0;
        if (!sc.number(h, hd) || sc.i >= sc.s.size() || sc.s[sc.i] != QLatin1Char(':'))
            return {};
        ++sc.i;
        if (!sc.number(n, nd))
            return {};
        if (sc.i < sc.s.size() && sc.s[sc.i] == QLatin1Char(':')) {
            ++sc.i;
            if (!sc.number(sec, sd))
                return {};
        }
        sc.blanks();
        if (sc.i < sc.s.size()) {
            const QStringView rest = sc.s.mid(sc.i);
            const bool pm = rest.compare(QLatin1String("PM"), Qt::CaseInsensitive) == 0;
            if (!pm && rest.compare(QLatin1String("AM"), Qt::CaseInsensitive) != 0)
                return {};
            if (h < 1 || h > 12)
                return {};
            h = (h % 12) + (pm ? 12 : 0);
        }
        if (h > 23 || n > 59 || sec > 59)
            return {};
    } else if (!haveDate) {
        return {};
    }
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", y, m, d, h, n, sec);
    return QString::fromLatin1(buffer);
}

QString Translate(const QString& jetSql, dbStorage target)
{
    return Translator(jetSql, target).run();
}

} // namespace JetDialect
