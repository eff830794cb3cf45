/*
 * Rewrites the text of an INSERT, REPLACE or UPDATE so that values for Date and Yes/No columns
 * reach SQLite in their stored forms, and supplies the two SQL functions the rewritten text calls.
 * make() runs a Planner, which tokenizes the statement once, finds the column behind each value
 * and collects text edits and parameter targets, or for INSERT ... SELECT one wholly new
 * statement. The functions dv_date and dv_yesno then normalise at run time what could not be
 * settled from the text. They must be registered on a connection before it prepares a rewritten
 * statement, or SQLite reports an unknown function.
 */
#include "db/dbWritePlan.h"
#include "db/JetTokenizer.h"
#include "db/dbValue.h"
#include <QHash>
#include <algorithm>
#include <sqlite3.h>

namespace {

using JetTokenizer::Kind;
using JetTokenizer::Kw;
using JetTokenizer::Token;

bool isNormalised(dbJetType type)
{
    return type == dbJetType::Date || type == dbJetType::YesNo;
}

// A column whose bound values are checked against its limits before they are written.
bool isLimited(const dbWritePlan::Column& column)
{
    // A Text column of size 0 carries no length limit, so it is not checked.
    return (column.type == dbJetType::Text && column.size > 0) || column.type == dbJetType::Byte ||
           column.type == dbJetType::Integer;
}

// Wider than isNormalised: a merely limited column matters only for its bound parameters, while
// its literals and expressions stay as written.
bool isPlanned(const dbWritePlan::Column& column)
{
    return isNormalised(column.type) || isLimited(column);
}

// Quotes text as an SQL string literal by doubling inner quotes, so O'Neil becomes 'O''Neil'.
// Column names passed to dv_date and dv_yesno go through here too.
QString sqlText(const QString& text)
{
    return QLatin1Char('\'') + QString(text).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

// Reads one statement's tokens and collects the edits that put its Date and Yes/No values
// in their stored forms.
class Planner
{
public:
    Planner(const QString& sql, const dbWritePlan::ColumnsOf& columnsOf) : m_sql(sql), m_columnsOf(columnsOf)
    {
        JetTokenizer::tokenize(sql, m_t);
        m_n = int(m_t.size());
        // Trailing semicolons end the statement; nothing follows them.
        while (m_n > 0 && isOp(m_n - 1, u';'))
            --m_n;
        // Gives each parameter marker its position in reading order. One numbered or named marker
        // turns off bind-time handling for the whole statement, because its position would no
        // longer tell which bound value it takes; Date and Yes/No values then go through the SQL
        // functions instead.
        for (int i = 0; i < m_n; ++i) {
            if (!isOp(i, u'?') && !isOp(i, u':') && !isOp(i, u'@') && !isOp(i, u'$'))
                continue;
            // ?NNN, :name and the like: parameters are then not numbered by position.
            if (!isOp(i, u'?') || (i + 1 < m_n && m_t[size_t(i + 1)].start == m_t[size_t(i)].end()
                                   && (m_t[size_t(i + 1)].kind == Kind::Number
                                       || m_t[size_t(i + 1)].kind == Kind::Ident)))
                m_plainParameters = false;
            // The size is read before the insertion, so positions start at 0: in VALUES (?, 5, ?)
            // the two markers get 0 and 1.
            m_parameterAt.insert(i, int(m_parameterAt.size()));
        }
    }

    // Works only from the first word. Any other statement collects no edits and sql() gives its
    // text back unchanged.
    void run()
    {
        if (m_n == 0)
            return;
        if (m_t[0].kw == Kw::Insert || word(0, "REPLACE"))
            insert();
        else if (m_t[0].kw == Kw::Update)
            update();
    }

    QString sql() const
    {
        if (m_edits.empty())
            return m_sql;
        QString out = m_sql;
        // Sorting needs a copy, as the method is const and m_edits keeps the order in which the
        // edits were found.
        auto edits = m_edits;
        // From the end, so that earlier positions stay valid; at one position the later
        // edit (an opening) goes in after the earlier one (a closing).
        std::stable_sort(edits.begin(), edits.end(), [](const Edit& a, const Edit& b) { return a.at > b.at; });
        for (const Edit& e : edits)
            out.replace(e.at, e.length, e.text);
        return out;
    }

    // The list is returned whole, Unknown entries included, so that an index in it is the position
    // of the parameter.
    std::vector<dbWritePlan::Column> parameters() const
    {
        for (const auto& p : m_parameters)
            if (isPlanned(p))
                return m_parameters;
        return {};
    }

    const QString& table() const { return m_table; }

    const QString& rewrittenWhole() const { return m_whole; }
    bool oneRow() const { return m_oneRow; }

private:
    // One replacement in the original text. Positions are characters of m_sql, not tokens, and a
    // length of 0 is a pure insertion.
    struct Edit
    {
        int at;
        int length;
        QString text;
    };

    QStringView text(int i) const { return QStringView(m_sql).mid(m_t[size_t(i)].start, m_t[size_t(i)].length); }
    // Reads the token without a bounds check, unlike word() and isName(); the caller must make
    // sure that i is below m_n.
    bool isOp(int i, char16_t c) const
    {
        const Token& t = m_t[size_t(i)];
        return t.kind == Kind::Op && t.length == 1 && m_sql[t.start] == QChar(c);
    }
    bool word(int i, const char* w) const
    {
        return i < m_n && m_t[size_t(i)].kind == Kind::Ident && JetTokenizer::equalsAscii(text(i), w);
    }
    // Quoted text counts as a name because SQLite accepts 'name' where an identifier is expected.
    // Use this only where the grammar calls for a name, since a string value passes as well.
    bool isName(int i) const
    {
        if (i >= m_n)
            return false;
        const Kind k = m_t[size_t(i)].kind;
        return k == Kind::Ident || k == Kind::DqText || k == Kind::Bracket || k == Kind::Text;
    }
    QString nameAt(int i) const
    {
        const QStringView t = text(i);
        switch (m_t[size_t(i)].kind) {
        case Kind::DqText:
            return t.mid(1, t.size() - 2).toString().replace(QStringLiteral("\"\""), QStringLiteral("\""));
        case Kind::Text:
            return t.mid(1, t.size() - 2).toString().replace(QStringLiteral("''"), QStringLiteral("'"));
        case Kind::Bracket:
            // A bracket left unclosed loses only its opening character.
            return t.mid(1, t.size() - (t.endsWith(u']') ? 2 : 1)).toString();
        default:
            return t.toString();
        }
    }
    // A possibly qualified name (schema.table, table.column): the last part; -1 when none.
    int readName(int i, QString& name) const
    {
        if (!isName(i))
            return -1;
        name = nameAt(i);
        while (i + 2 < m_n && m_t[size_t(i + 1)].kind == Kind::Dot && isName(i + 2)) {
            i += 2;
            name = nameAt(i);
        }
        // The index just past the name, where the caller goes on reading.
        return i + 1;
    }
    // Where the expression starting at i ends: at a top-level comma, at the closing
    // parenthesis of its list, or at one of the given keywords.
    int expressionEnd(int i, int limit, bool stopAtWhere) const
    {
        for (; i < limit; ++i) {
            const Token& t = m_t[size_t(i)];
            // Jumping to the matching parenthesis hides the commas inside calls and subqueries: in
            // f(1, 2), 3 the first expression ends at the second comma, not inside the call.
            if (t.kind == Kind::LParen && t.match > i) {
                i = t.match;
                continue;
            }
            if (t.kind == Kind::Comma || t.kind == Kind::RParen)
                return i;
            if (stopAtWhere && (t.kw == Kw::Where || t.kw == Kw::Order || word(i, "LIMIT")))
                return i;
        }
        return limit;
    }

    // Lines columns up with values by position: the table's own order when the statement names
    // none, otherwise the order of the names. A name the table lacks stays in the list as Unknown,
    // since dropping it would shift every later value onto the wrong column.
    std::vector<dbWritePlan::Column> targetColumns(const QString& table, const QStringList& names)
    {
        const std::vector<dbWritePlan::Column> all = m_columnsOf(table);
        if (names.isEmpty())
            return all;
        std::vector<dbWritePlan::Column> chosen;
        for (const QString& n : names) {
            dbWritePlan::Column c{n, dbJetType::Unknown};
            for (const auto& a : all)
                if (a.name.compare(n, Qt::CaseInsensitive) == 0) {
                    c.type = a.type;
                    c.size = a.size;
                    break;
                }
            chosen.push_back(c);
        }
        return chosen;
    }

    void insert()
    {
        int i = 1;
        // Skips OR and the conflict action after it, as in INSERT OR IGNORE.
        if (word(i, "OR"))
            i += 2;
        if (i >= m_n || m_t[size_t(i)].kw != Kw::Into)
            return;
        QString table;
        i = readName(i + 1, table);
        if (i < 0)
            return;
        if (i < m_n && m_t[size_t(i)].kw == Kw::As)
            i += 2;
        QStringList names;
        if (i < m_n && m_t[size_t(i)].kind == Kind::LParen && m_t[size_t(i)].match > i) {
            const int close = m_t[size_t(i)].match;
            for (int j = i + 1; j < close; ++j) {
                QString name;
                const int next = readName(j, name);
                if (next < 0)
                    return;
                names << name;
                j = next;
                if (j < close && m_t[size_t(j)].kind != Kind::Comma)
                    return;
            }
            i = close + 1;
        }
        // True only when the parenthesis of the first row closes on the statement's last token. A
        // second row, as in VALUES (1), (2), or any clause after the row makes it false. It is set
        // before the early returns below, so it also holds for tables with nothing to normalise.
        if (i < m_n && m_t[size_t(i)].kw == Kw::Values && i + 1 < m_n && m_t[size_t(i + 1)].kind == Kind::LParen)
            m_oneRow = m_t[size_t(i + 1)].match == m_n - 1;
        m_table = table;
        const std::vector<dbWritePlan::Column> columns = targetColumns(table, names);
        if (std::none_of(columns.begin(), columns.end(), [](const auto& c) { return isPlanned(c); }))
            return;
        if (i >= m_n || word(i, "DEFAULT"))
            return;
        if (m_t[size_t(i)].kw == Kw::Values) {
            for (++i; i < m_n && m_t[size_t(i)].kind == Kind::LParen && m_t[size_t(i)].match > i;) {
                const int close = m_t[size_t(i)].match;
                size_t k = 0;
                for (int a = i + 1; a < close; ++k) {
                    const int b = expressionEnd(a, close, false);
                    // Surplus values are passed over here; SQLite itself refuses a row whose
                    // number of values does not fit.
                    if (k < columns.size())
                        value(a, b, columns[k]);
                    a = b + 1;
                }
                i = close + 1;
                if (i < m_n && m_t[size_t(i)].kind == Kind::Comma)
                    ++i;
                else
                    break;
            }
            return;
        }
        // The rows of a SELECT are left to the table's own checks for their limits.
        if (std::none_of(columns.begin(), columns.end(), [](const auto& c) { return isNormalised(c.type); }))
            return;
        wrapSelect(i, columns);
    }

    // INSERT ... SELECT: the rows are read through a named subquery, each Date or Yes/No
    // value passing the function that normalises it.
    void wrapSelect(int i, const std::vector<dbWritePlan::Column>& columns)
    {
        const int start = m_t[size_t(i)].start;
        // m_n already excludes trailing semicolons; one left in would end up inside the
        // parentheses of dv_rows.
        const int end = m_t[size_t(m_n - 1)].end();
        QStringList names, values;
        for (size_t k = 0; k < columns.size(); ++k) {
            const QString name = QStringLiteral("dv_c%1").arg(k + 1);
            names << name;
            if (columns[k].type == dbJetType::Date)
                values << QStringLiteral("dv_date(%1, %2)").arg(name, sqlText(columns[k].name));
            else if (columns[k].type == dbJetType::YesNo)
                values << QStringLiteral("dv_yesno(%1, %2)").arg(name, sqlText(columns[k].name));
            else
                values << name;
        }
        // With a Date column d, INSERT INTO t (a, d) SELECT x, y FROM s becomes WITH
        // dv_rows(dv_c1, dv_c2) AS (SELECT x, y FROM s) INSERT INTO t (a, d) SELECT dv_c1,
        // dv_date(dv_c2, 'd') FROM dv_rows. The arguments must go in with a single arg() call:
        // chained calls would also replace a %1 or %2 found in the statement's own text, such as
        // in a LIKE pattern.
        m_whole = QStringLiteral("WITH dv_rows(%1) AS (%2) %3SELECT %4 FROM dv_rows")
                      .arg(names.join(QStringLiteral(", ")), QStringView(m_sql).mid(start, end - start),
                           QStringView(m_sql).left(start), values.join(QStringLiteral(", ")));
    }

    void update()
    {
        int i = 1;
        if (word(i, "OR"))
            i += 2;
        QString table;
        i = readName(i, table);
        if (i < 0)
            return;
        // INDEXED BY name takes three tokens, NOT INDEXED two.
        if (word(i, "INDEXED"))
            i += 3;
        else if (i < m_n && m_t[size_t(i)].kw == Kw::Not)
            i += 2;
        if (i >= m_n || m_t[size_t(i)].kw != Kw::Set)
            return;
        m_table = table;
        const std::vector<dbWritePlan::Column> all = m_columnsOf(table);
        if (std::none_of(all.begin(), all.end(), [](const auto& c) { return isPlanned(c); }))
            return;
        // Each turn reads one assignment, name = expression, and goes on only after a comma.
        for (++i; i < m_n;) {
            QString name;
            i = readName(i, name);
            if (i < 0 || i >= m_n || !isOp(i, u'='))
                return;
            const int a = i + 1;
            const int b = expressionEnd(a, m_n, true);
            for (const auto& c : all)
                if (c.name.compare(name, Qt::CaseInsensitive) == 0) {
                    value(a, b, c);
                    break;
                }
            if (b >= m_n || m_t[size_t(b)].kind != Kind::Comma)
                return;
            i = b + 1;
        }
    }

    // One value written to a column: literals become their stored form, parameters are
    // normalised when bound, anything else passes the normalising function.
    void value(int a, int b, const dbWritePlan::Column& column)
    {
        if (!isPlanned(column) || b <= a)
            return;
        const bool date = column.type == dbJetType::Date;
        // Only a parameter standing alone is left to binding. In ? + 1 the bound value is not what
        // gets stored, so the whole expression goes to the SQL function.
        if (b - a == 1 && m_parameterAt.contains(a) && m_plainParameters) {
            const int index = m_parameterAt.value(a);
            // Sized for all parameters at once, so those not written to a planned column stay
            // Unknown. UPDATE t SET d = ? WHERE id = ? gives d first and an Unknown entry second.
            if (int(m_parameters.size()) <= index)
                m_parameters.resize(size_t(m_parameterAt.size()));
            m_parameters[size_t(index)] = column;
            return;
        }
        // A literal or an expression is left to the table's own checks for its limits.
        if (!isNormalised(column.type))
            return;
        // NULL is stored as it is, so it needs neither an edit nor a call.
        if (b - a == 1 && m_t[size_t(a)].kw == Kw::Null)
            return;
        // Numbers are kept as text, since storedDate and storedYesNo read number-like text as the
        // column would. A sign is a token of its own and is joined on without any space between,
        // so - 1 is read as -1.
        QVariant literal;
        if (b - a == 1 && m_t[size_t(a)].kind == Kind::Text)
            literal = nameAt(a);
        else if (b - a == 1 && m_t[size_t(a)].kind == Kind::Number)
            literal = text(a).toString();
        else if (b - a == 2 && (isOp(a, u'-') || isOp(a, u'+')) && m_t[size_t(a + 1)].kind == Kind::Number)
            literal = text(a).toString() + text(a + 1).toString();
        const int start = m_t[size_t(a)].start;
        const int end = m_t[size_t(b - 1)].end();
        // A literal that has no stored form falls through to the call below. The statement can
        // still be planned, and the refusal comes from SQLite when the function runs.
        if (literal.isValid()) {
            if (date) {
                if (const auto stored = dbValue::storedDate(literal)) {
                    m_edits.push_back({start, end - start, sqlText(*stored)});
                    return;
                }
            } else if (const auto stored = dbValue::storedYesNo(literal)) {
                m_edits.push_back({start, end - start, QString::number(*stored)});
                return;
            }
        }
        // Wraps the expression by two insertions and leaves its own text untouched: for a Date
        // column d, x + 1 becomes dv_date(x + 1, 'd'). The column name is passed only for the
        // error message.
        m_edits.push_back({end, 0, QStringLiteral(", %1)").arg(sqlText(column.name))});
        m_edits.push_back({start, 0, date ? QStringLiteral("dv_date(") : QStringLiteral("dv_yesno(")});
    }

    // Both references must outlive the planner, and the tokens hold positions in this very text.
    // make() meets this by using the planner only within its own call.
    const QString& m_sql;
    const dbWritePlan::ColumnsOf& m_columnsOf;
    std::vector<Token> m_t;
    int m_n = 0;
    QHash<int, int> m_parameterAt; // token index of a parameter -> its position
    bool m_plainParameters = true;
    std::vector<dbWritePlan::Column> m_parameters;
    std::vector<Edit> m_edits;
    QString m_whole; // the whole statement rewritten (INSERT ... SELECT)
    QString m_table;
    bool m_oneRow = false;
};

// Ends the SQL function with an error naming the value and the field. SQLite copies the message,
// so the local buffer may go away on return.
void refuse(sqlite3_context* ctx, sqlite3_value* value, sqlite3_value* column, const char* what)
{
    const char* raw = reinterpret_cast<const char*>(sqlite3_value_text(value));
    const char* name = reinterpret_cast<const char*>(sqlite3_value_text(column));
    const QByteArray message = QStringLiteral("Data type mismatch: '%1' is not %2 for the field %3.")
                                   .arg(QString::fromUtf8(raw ? raw : ""), QLatin1String(what),
                                        QString::fromUtf8(name ? name : ""))
                                   .toUtf8();
    sqlite3_result_error(ctx, message.constData(), int(message.size()));
    // Must follow sqlite3_result_error, which sets the code back to the general SQLITE_ERROR. In
    // this order the message stays and the failure counts as a constraint.
    sqlite3_result_error_code(ctx, SQLITE_CONSTRAINT);
}

// Carries an SQL value over by its storage class, without converting it, so that the dbValue
// functions can tell a number from text that looks like one. NULL becomes an invalid QVariant.
QVariant argument(sqlite3_value* value)
{
    switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER:
        return QVariant(qint64(sqlite3_value_int64(value)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_value_double(value));
    case SQLITE_TEXT:
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(value)), sqlite3_value_bytes(value));
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char*>(sqlite3_value_blob(value)), sqlite3_value_bytes(value));
    default:
        return QVariant();
    }
}

void dvDate(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    sqlite3_value* value = argv[0];
    switch (sqlite3_value_type(value)) {
    case SQLITE_NULL:
        sqlite3_result_null(ctx);
        return;
    case SQLITE_TEXT: {
        const char* p = reinterpret_cast<const char*>(sqlite3_value_text(value));
        // Text already in the stored form, such as '2024-01-31 00:00:00', is handed back as it
        // came, which spares the conversion to QString and back for each such row.
        if (dbValue::parseStored(p, sqlite3_value_bytes(value), nullptr)) {
            sqlite3_result_value(ctx, value);
            return;
        }
        break;
    }
    default:
        break;
    }
    const auto stored = dbValue::storedDate(argument(value));
    if (!stored) {
        refuse(ctx, value, argv[1], "a date");
        return;
    }
    const QByteArray text = stored->toUtf8();
    // SQLITE_TRANSIENT makes SQLite take its own copy; the byte array is gone once this function
    // returns.
    sqlite3_result_text(ctx, text.constData(), int(text.size()), SQLITE_TRANSIENT);
}

void dvYesNo(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    sqlite3_value* value = argv[0];
    switch (sqlite3_value_type(value)) {
    case SQLITE_NULL:
        sqlite3_result_null(ctx);
        return;
    case SQLITE_INTEGER:
        // Any whole number but 0 is Yes: both 1 and 5 give -1. Comparing all 64 bits matters, as
        // 4294967296 cut to 32 bits would turn into 0.
        sqlite3_result_int(ctx, sqlite3_value_int64(value) != 0 ? -1 : 0);
        return;
    default:
        break;
    }
    // Real numbers, text and blobs come this far; NULL and whole numbers were answered above.
    const auto stored = dbValue::storedYesNo(argument(value));
    if (!stored) {
        refuse(ctx, value, argv[1], "Yes or No");
        return;
    }
    sqlite3_result_int(ctx, *stored);
}

} // namespace

dbWritePlan dbWritePlan::make(const QString& sqliteSql, const ColumnsOf& columnsOf)
{
    Planner planner(sqliteSql, columnsOf);
    planner.run();
    dbWritePlan plan;
    plan.m_oneRow = planner.oneRow();
    // A rewritten INSERT ... SELECT carries no parameter targets: its values are normalised inside
    // SQLite, so binding has nothing to prepare. Its parameters keep their order, because only the
    // table and column names moved behind the SELECT.
    if (!planner.rewrittenWhole().isEmpty()) {
        plan.m_sql = planner.rewrittenWhole();
        return plan;
    }
    plan.m_sql = planner.sql();
    plan.m_parameters = planner.parameters();
    plan.m_table = planner.table();
    return plan;
}

void dbWritePlan::registerFunctions(sqlite3* db)
{
    // SQLITE_DETERMINISTIC promises the same result for the same arguments and lets SQLite reuse
    // results, so neither function may come to depend on the clock or other changing state.
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    // The names and the two arguments, value and column name, must match the calls that value()
    // and wrapSelect() write.
    sqlite3_create_function_v2(db, "dv_date", 2, flags, nullptr, &dvDate, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "dv_yesno", 2, flags, nullptr, &dvYesNo, nullptr, nullptr, nullptr);
}
