/*
 * Compiles a criterion's text once into a tree of Nodes, then tests rows against that tree. The
 * constructor runs a recursive-descent Parser, which resolves field names to indexes and throws
 * through bad() at the first thing it cannot read, so a constructed dbCriteria holds a complete
 * tree. matches() hands the root to evaluate(), which fetches field values through the caller's
 * callback and judges ordinary comparisons with compare(). A criterion moved from has no tree
 * left, so matches() must not be called on it.
 */
#include "db/dbCriteria.h"
#include "db/dbValue.h"
#include "dvError.h"
#include <QDateTime>
#include <QRegularExpression>

// And and Or use only left and right, both set; Compare is a leaf and uses the other members. When
// isNull is set, evaluate() does not look at literal.
struct dbCriteria::Node
{
    enum Kind { And, Or, Compare } kind = Compare;
    std::unique_ptr<Node> left, right;
    int field = -1;
    QString op; // = <> < > <= >= LIKE
    QVariant literal;
    bool isNull = false;
    // Compiled while parsing, for LIKE only, so that testing a row does not build the pattern
    // again.
    QRegularExpression like;
};

namespace {

[[noreturn]] void bad(const QString& criteria, const QString& why)
{
    throw dvError(dvErr::InvalidPropertyValue,
                  QStringLiteral("Arguments are of the wrong type, are out of acceptable range, or are in conflict "
                                 "with one another (%1: %2).")
                      .arg(why, criteria),
                  QStringLiteral("dbRecordset"));
}

// Each level reads one rank of the grammar: orExpr calls andExpr, which calls primary, so AND
// binds tighter than OR. A = 1 OR B = 2 AND C = 3 becomes Or(A, And(B, C)). The position i only
// moves forward, and a method that succeeds leaves it just after what it read.
class Parser
{
public:
    Parser(const QString& text, const std::function<int(const QString&)>& fieldIndex)
        : s(text), index(fieldIndex)
    {
    }

    std::unique_ptr<dbCriteria::Node> parse()
    {
        auto node = orExpr();
        skip();
        // Text left over after a whole expression is refused: in Qty = 5 6 the tree ends at 5 and
        // the 6 raises the error.
        if (i < s.size())
            bad(s, QStringLiteral("unexpected text"));
        return node;
    }

private:
    void skip()
    {
        while (i < s.size() && s[i].isSpace())
            ++i;
    }
    // Moves past the word only when all of it matches; a miss skips just the leading spaces, so
    // callers can try one keyword after another.
    bool keyword(const char* word)
    {
        skip();
        const QLatin1String w(word);
        if (s.mid(i, w.size()).compare(w, Qt::CaseInsensitive) != 0)
            return false;
        const int end = i + w.size();
        // The word must end here, or ORDER would be read as OR followed by DER.
        if (end < s.size() && (s[end].isLetterOrNumber() || s[end] == QLatin1Char('_')))
            return false;
        i = end;
        return true;
    }
    std::unique_ptr<dbCriteria::Node> orExpr()
    {
        auto left = andExpr();
        while (keyword("OR")) {
            auto node = std::make_unique<dbCriteria::Node>();
            node->kind = dbCriteria::Node::Or;
            node->left = std::move(left);
            node->right = andExpr();
            left = std::move(node);
        }
        return left;
    }
    std::unique_ptr<dbCriteria::Node> andExpr()
    {
        auto left = primary();
        while (keyword("AND")) {
            auto node = std::make_unique<dbCriteria::Node>();
            node->kind = dbCriteria::Node::And;
            node->left = std::move(left);
            node->right = primary();
            left = std::move(node);
        }
        return left;
    }
    std::unique_ptr<dbCriteria::Node> primary()
    {
        skip();
        if (i < s.size() && s[i] == QLatin1Char('(')) {
            ++i;
            auto node = orExpr();
            skip();
            if (i >= s.size() || s[i] != QLatin1Char(')'))
                bad(s, QStringLiteral("')' expected"));
            ++i;
            return node;
        }
        return comparison();
    }
    QString fieldName()
    {
        skip();
        if (i < s.size() && s[i] == QLatin1Char('[')) {
            const int end = s.indexOf(QLatin1Char(']'), i);
            if (end < 0)
                bad(s, QStringLiteral("']' expected"));
            const QString name = s.mid(i + 1, end - i - 1);
            i = end + 1;
            return name;
        }
        const int start = i;
        while (i < s.size() && (s[i].isLetterOrNumber() || s[i] == QLatin1Char('_') || s[i] == QLatin1Char('.')
                                || s[i] == QLatin1Char('$')))
            ++i;
        if (i == start)
            bad(s, QStringLiteral("a field name expected"));
        return s.mid(start, i - start);
    }
    QString op()
    {
        skip();
        if (keyword("LIKE"))
            return QStringLiteral("LIKE");
        // Two-character operators come first; with < ahead of <=, Qty <= 5 would be read as < and
        // the literal would begin at the = sign.
        static const char* ops[] = {"<>", "<=", ">=", "=", "<", ">"};
        for (const char* o : ops) {
            const QLatin1String w(o);
            if (s.mid(i, w.size()) == w) {
                i += w.size();
                return QString(w);
            }
        }
        bad(s, QStringLiteral("an operator expected"));
    }
    QVariant literal(bool& isNull)
    {
        skip();
        isNull = false;
        if (i >= s.size())
            bad(s, QStringLiteral("a value expected"));
        const QChar c = s[i];
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            QString text;
            ++i;
            while (true) {
                if (i >= s.size())
                    bad(s, QStringLiteral("unterminated text"));
                if (s[i] == c) {
                    // A doubled quote stands for one quote in the text: 'O''Brien' gives O'Brien.
                    // The other kind of quote needs no doubling.
                    if (i + 1 < s.size() && s[i + 1] == c) {
                        text += c;
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                text += s[i++];
            }
            return text;
        }
        if (c == QLatin1Char('#')) {
            const int end = s.indexOf(QLatin1Char('#'), i + 1);
            if (end < 0)
                bad(s, QStringLiteral("'#' expected"));
            const QString body = s.mid(i + 1, end - i - 1).trimmed();
            i = end + 1;
            // ADO reads #...# dates month first, as Jet does.
            static const QRegularExpression us(
                QStringLiteral(R"re(^(\d{1,2})/(\d{1,2})/(\d{2,4})(.*)$)re"));
            // #04/25/2026# is turned to 25/04/2026 before parseDate; a body not in that slashed
            // form goes on unchanged.
            QString dayFirst = body;
            if (auto m = us.match(body); m.hasMatch())
                dayFirst = m.captured(2) + QLatin1Char('/') + m.captured(1) + QLatin1Char('/') + m.captured(3) + m.captured(4);
            auto date = dbValue::parseDate(dayFirst);
            if (!date)
                bad(s, QStringLiteral("not a date"));
            return *date;
        }
        if (keyword("NULL")) {
            isNull = true;
            return QVariant();
        }
        // TRUE is -1 and FALSE 0, the values number() gives a Bool, so Flag = TRUE finds a field
        // holding true.
        if (keyword("TRUE"))
            return -1;
        if (keyword("FALSE"))
            return 0;
        const int start = i;
        if (i < s.size() && (s[i] == QLatin1Char('-') || s[i] == QLatin1Char('+')))
            ++i;
        while (i < s.size() && (s[i].isDigit() || s[i] == QLatin1Char('.')))
            ++i;
        bool ok = false;
        // Only digits and dots are gathered after the sign: 1.2.3 or no digits at all fails here,
        // while 1e5 gives 1 and leaves e5 for parse() to refuse.
        const double number = s.mid(start, i - start).toDouble(&ok);
        if (!ok)
            bad(s, QStringLiteral("a value expected"));
        return number;
    }
    std::unique_ptr<dbCriteria::Node> comparison()
    {
        auto node = std::make_unique<dbCriteria::Node>();
        const QString name = fieldName();
        node->field = index(name);
        if (node->field < 0)
            bad(s, QStringLiteral("no field %1").arg(name));
        if (keyword("IS")) {
            const bool negate = keyword("NOT");
            if (!keyword("NULL"))
                bad(s, QStringLiteral("NULL expected"));
            // IS NULL ends as the same kind of node as = NULL, and IS NOT NULL as <> NULL, so one
            // null test in evaluate() serves both spellings.
            node->op = negate ? QStringLiteral("<>") : QStringLiteral("=");
            node->isNull = true;
            return node;
        }
        node->op = op();
        node->literal = literal(node->isNull);
        if (node->op == QLatin1String("LIKE")) {
            // Escaping first makes characters such as . or + literal; a typed * has then become \*
            // and is turned into .*, and ? likewise into a single dot. LIKE 'Ab*' gives ^Ab.*$,
            // where the anchors make the pattern cover the whole value.
            QString pattern = QRegularExpression::escape(node->literal.toString());
            pattern.replace(QStringLiteral("\\*"), QStringLiteral(".*")).replace(QStringLiteral("%"), QStringLiteral(".*"));
            pattern.replace(QStringLiteral("\\?"), QStringLiteral(".")).replace(QStringLiteral("_"), QStringLiteral("."));
            node->like = QRegularExpression(QLatin1Char('^') + pattern + QLatin1Char('$'),
                                            QRegularExpression::CaseInsensitiveOption
                                                | QRegularExpression::DotMatchesEverythingOption);
        }
        return node;
    }

    const QString& s;
    const std::function<int(const QString&)>& index;
    int i = 0;
};

bool isNumber(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Double:
    case QMetaType::Bool:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return true;
    default:
        return false;
    }
}

bool isDate(const QVariant& v)
{
    return v.typeId() == QMetaType::QDateTime || v.typeId() == QMetaType::QDate;
}

double number(const QVariant& v)
{
    return v.typeId() == QMetaType::Bool ? (v.toBool() ? -1.0 : 0.0) : v.toDouble();
}

} // namespace

// Tries null, dates, numbers and then text, the first kind that fits deciding. Only the sign of
// the result counts, as the text comparison may return values other than -1 and 1.
int dbCriteria::compare(const QVariant& a, const QVariant& b)
{
    const bool an = !a.isValid() || a.isNull();
    const bool bn = !b.isValid() || b.isNull();
    if (an || bn)
        return an == bn ? 0 : (an ? -1 : 1);
    // One date is enough to compare both as dates. A QDate counts as midnight, so it sorts before
    // a QDateTime at 10:00 of that day.
    if (isDate(a) || isDate(b)) {
        auto asDate = [](const QVariant& v) -> QDateTime {
            if (v.typeId() == QMetaType::QDateTime)
                return v.toDateTime();
            if (v.typeId() == QMetaType::QDate)
                return QDateTime(v.toDate(), QTime(0, 0));
            if (auto d = dbValue::parseDate(v.toString()))
                return *d;
            return QDateTime();
        };
        const QDateTime x = asDate(a), y = asDate(b);
        return x < y ? -1 : (y < x ? 1 : 0);
    }
    if (isNumber(a) && isNumber(b)) {
        const double x = number(a), y = number(b);
        return x < y ? -1 : (y < x ? 1 : 0);
    }
    // A number and a text compare as numbers when the text reads as one, so 10 stands above "9";
    // 10 against "abc" goes on to the text comparison.
    if (isNumber(a) || isNumber(b)) {
        bool ok = false;
        const double other = (isNumber(a) ? b : a).toString().trimmed().toDouble(&ok);
        if (ok) {
            const double x = isNumber(a) ? number(a) : other;
            const double y = isNumber(a) ? other : number(b);
            return x < y ? -1 : (y < x ? 1 : 0);
        }
    }
    return QString::compare(a.toString(), b.toString(), Qt::CaseInsensitive);
}

dbCriteria::dbCriteria(const QString& criteria, const std::function<int(const QString&)>& fieldIndex)
{
    Parser parser(criteria, fieldIndex);
    m_root = parser.parse();
}

// Defined here because destroying or moving the unique_ptr needs Node complete, and the header
// only declares it.
dbCriteria::~dbCriteria() = default;
dbCriteria::dbCriteria(dbCriteria&&) noexcept = default;
dbCriteria& dbCriteria::operator=(dbCriteria&&) noexcept = default;

namespace {

bool evaluate(const dbCriteria::Node& n, const std::function<QVariant(int)>& value)
{
    switch (n.kind) {
    case dbCriteria::Node::And:
        return evaluate(*n.left, value) && evaluate(*n.right, value);
    case dbCriteria::Node::Or:
        return evaluate(*n.left, value) || evaluate(*n.right, value);
    case dbCriteria::Node::Compare:
        break;
    }
    const QVariant v = value(n.field);
    const bool vNull = !v.isValid() || v.isNull();
    if (n.isNull)
        return n.op == QLatin1String("=") ? vNull : !vNull;
    // A null field fails every comparison with a value, <> included: Code <> 'A' leaves out rows
    // whose Code is null.
    if (vNull)
        return false;
    if (n.op == QLatin1String("LIKE"))
        return n.like.match(v.toString()).hasMatch();
    const int c = dbCriteria::compare(v, n.literal);
    if (n.op == QLatin1String("="))
        return c == 0;
    if (n.op == QLatin1String("<>"))
        return c != 0;
    if (n.op == QLatin1String("<"))
        return c < 0;
    if (n.op == QLatin1String(">"))
        return c > 0;
    if (n.op == QLatin1String("<="))
        return c <= 0;
    return c >= 0;
}

} // namespace

bool dbCriteria::matches(const std::function<QVariant(int)>& value) const
{
    return evaluate(*m_root, value);
}
