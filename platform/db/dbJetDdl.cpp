/*
 * Reads Jet's table definition statements and carries them out through the connection's catalog.
 * dbJetDdl::apply splits the text into tokens, chooses the statement by its first words and hands
 * the same token position on to a parser for it, which moves forward only. A statement that is not
 * one of these gives false, while one that is recognised but malformed throws dvError. CREATE
 * TABLE is parsed to its end before the catalog is called, and changes made of several catalog
 * calls run inside a transaction.
 */
#include "db/dbJetDdl.h"
#include "db/dbCatalog.h"
#include "db/dbConnection.h"
#include "dvError.h"

namespace {

constexpr long kSyntax = -2147217900;

// A Word stood unquoted and may be a keyword; a Name was quoted and never is, so [Primary] can
// name a column. Number and String keep their SQL spelling. A default-made token is End.
struct Token
{
    enum Kind { Word, Name, Number, String, Symbol, End } kind = End;
    QString text;
};

class Tokens
{
public:
    explicit Tokens(const QString& sql) { split(sql); }

    // Past the last token it gives a shared End token, so parsers need no bounds check. The
    // reference stays good because the list is filled only in the constructor.
    const Token& peek(int ahead = 0) const
    {
        static const Token end;
        return m_pos + ahead < static_cast<int>(m_tokens.size()) ? m_tokens[m_pos + ahead] : end;
    }
    // Returns a copy and stops at the end: further calls keep giving End.
    Token next()
    {
        Token t = peek();
        if (m_pos < static_cast<int>(m_tokens.size()))
            ++m_pos;
        return t;
    }
    bool isWord(const char* word, int ahead = 0) const
    {
        const Token& t = peek(ahead);
        return t.kind == Token::Word && t.text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
    }
    // Moves on only when the word matches, which lets the parsers try one alternative after
    // another from the same place.
    bool accept(const char* word)
    {
        if (!isWord(word))
            return false;
        ++m_pos;
        return true;
    }
    bool acceptSymbol(QChar c)
    {
        if (peek().kind == Token::Symbol && peek().text == c) {
            ++m_pos;
            return true;
        }
        return false;
    }
    void expect(const char* word)
    {
        if (!accept(word))
            fail(QStringLiteral("%1 expected").arg(QLatin1String(word)));
    }
    void expectSymbol(QChar c)
    {
        if (!acceptSymbol(c))
            fail(QStringLiteral("'%1' expected").arg(c));
    }
    // Takes keywords too, so an unquoted Date can be a column name; callers must test for the
    // keywords they care about before asking for a name.
    QString name()
    {
        const Token t = next();
        if (t.kind != Token::Word && t.kind != Token::Name)
            fail(QStringLiteral("a name expected"));
        return t.text;
    }
    // A semicolon counts as the end, and what follows it is not looked at.
    bool atEnd() const
    {
        return peek().kind == Token::End || (peek().kind == Token::Symbol && peek().text == QLatin1String(";"));
    }
    [[noreturn]] void fail(const QString& what) const
    {
        throw dvError(kSyntax, QStringLiteral("Syntax error in the table definition: %1.").arg(what),
                      QStringLiteral("dbJetDdl"));
    }

private:
    // Never fails: an unclosed quote runs to the end of the text, and a character of no other kind
    // becomes a Symbol for the parser to refuse.
    void split(const QString& s)
    {
        int i = 0;
        const int n = s.size();
        while (i < n) {
            const QChar c = s[i];
            if (c.isSpace()) {
                ++i;
            } else if (c == QLatin1Char('[') || c == QLatin1Char('"') || c == QLatin1Char('`')) {
                const QChar close = c == QLatin1Char('[') ? QLatin1Char(']') : c;
                QString text;
                ++i;
                while (i < n) {
                    if (s[i] == close) {
                        // Only " and ` can be doubled to stand for themselves: "a""b" gives a"b.
                        // In brackets the first ] closes the name.
                        if (close != QLatin1Char(']') && i + 1 < n && s[i + 1] == close) {
                            text += close;
                            i += 2;
                            continue;
                        }
                        break;
                    }
                    text += s[i++];
                }
                // Steps over the closing quote. When none was found i ends one past n, which the
                // loop condition takes as the end.
                ++i;
                m_tokens.push_back({Token::Name, text});
            } else if (c == QLatin1Char('\'')) {
                int start = i++;
                while (i < n) {
                    if (s[i] == QLatin1Char('\'')) {
                        if (i + 1 < n && s[i + 1] == QLatin1Char('\'')) {
                            i += 2;
                            continue;
                        }
                        break;
                    }
                    ++i;
                }
                ++i;
                // The quotes stay in the text, inner doubled ones too, so 'O''Brien' can go on as
                // an SQL literal unchanged.
                m_tokens.push_back({Token::String, s.mid(start, i - start)});
            } else if (c.isDigit() || ((c == QLatin1Char('-') || c == QLatin1Char('.')) && i + 1 < n && s[i + 1].isDigit())) {
                // A minus or a point starts a number only with a digit right after it: -5 is one
                // Number, but -.5 becomes the Symbol - and the Number .5, which the DEFAULT clause
                // joins again.
                int start = i++;
                while (i < n && (s[i].isDigit() || s[i] == QLatin1Char('.')))
                    ++i;
                m_tokens.push_back({Token::Number, s.mid(start, i - start)});
            } else if (c.isLetter() || c == QLatin1Char('_')) {
                int start = i;
                while (i < n && (s[i].isLetterOrNumber() || s[i] == QLatin1Char('_') || s[i] == QLatin1Char('$')))
                    ++i;
                m_tokens.push_back({Token::Word, s.mid(start, i - start)});
            } else {
                m_tokens.push_back({Token::Symbol, QString(c)});
                ++i;
            }
        }
    }

    std::vector<Token> m_tokens;
    int m_pos = 0;
};

// A column definition: name, type, optional size, then NOT NULL, DEFAULT, PRIMARY KEY,
// UNIQUE, CONSTRAINT name PRIMARY KEY/UNIQUE in any order.
struct ParsedColumn
{
    // An empty keyName or uniqueName means the statement gave none, and the caller chooses one.
    dbColumnDef def;
    bool primaryKey = false;
    QString keyName;
    bool unique = false;
    QString uniqueName;
};

// Reads one column and stops before the comma, the closing bracket or the end, which the caller
// consumes. Nothing is changed in the database here.
ParsedColumn parseColumn(Tokens& t)
{
    ParsedColumn pc;
    pc.def.name = t.name();
    QString typeName = t.name();
    // DOUBLE PRECISION is the one type name of two words; the second is dropped.
    if (typeName.compare(QLatin1String("DOUBLE"), Qt::CaseInsensitive) == 0 && t.isWord("PRECISION"))
        t.next();
    int size = 0;
    bool sizeGiven = false;
    if (t.acceptSymbol(QLatin1Char('('))) {
        const Token n = t.next();
        if (n.kind != Token::Number)
            t.fail(QStringLiteral("a size expected"));
        size = n.text.toInt();
        sizeGiven = true;
        // Only the first number is kept: DECIMAL(10,2) leaves size 10, and the 2 is read and
        // dropped.
        while (t.acceptSymbol(QLatin1Char(','))) // precision and scale of DECIMAL
            t.next();
        t.expectSymbol(QLatin1Char(')'));
    }
    auto type = dbJetDdl::columnType(typeName, size, sizeGiven);
    if (!type)
        t.fail(QStringLiteral("unknown field type %1").arg(typeName));
    // The next assignment replaces the whole definition, so the name already read has to move into
    // the new one first.
    type->name = pc.def.name;
    pc.def = *type;
    // The clauses may come in any order. Each pass consumes at least one token or throws, so the
    // loop ends.
    while (!t.atEnd() && !(t.peek().kind == Token::Symbol && (t.peek().text == QLatin1String(",") || t.peek().text == QLatin1String(")")))) {
        if (t.accept("NOT")) {
            t.expect("NULL");
            pc.def.required = true;
        } else if (t.accept("NULL")) {
        } else if (t.accept("DEFAULT")) {
            // The default is kept as SQL text, so each accepted form is turned into a literal
            // here. A double-quoted it's arrives as a Name and becomes 'it''s'; another bare word
            // than True, False or NULL is refused.
            Token v = t.next();
            // Joins a minus that was split off: - and .5 become -.5.
            if (v.kind == Token::Symbol && v.text == QLatin1String("-")) {
                v = t.next();
                v.text.prepend(QLatin1Char('-'));
            }
            // Jet's True is -1, not 1.
            if (v.kind == Token::Word && (v.text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0))
                v.text = QStringLiteral("-1");
            else if (v.kind == Token::Word && (v.text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0))
                v.text = QStringLiteral("0");
            else if (v.kind == Token::Name) // Jet's "text" default
                v.text = QLatin1Char('\'') + v.text.replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
            else if (v.kind != Token::Number && v.kind != Token::String
                     && !(v.kind == Token::Word && v.text.compare(QLatin1String("NULL"), Qt::CaseInsensitive) == 0))
                t.fail(QStringLiteral("a literal default expected"));
            pc.def.defaultValue = v.text;
        } else if (t.accept("CONSTRAINT")) {
            const QString name = t.name();
            if (t.accept("PRIMARY")) {
                t.expect("KEY");
                pc.primaryKey = true;
                pc.keyName = name;
            } else {
                t.expect("UNIQUE");
                pc.unique = true;
                pc.uniqueName = name;
            }
        } else if (t.accept("PRIMARY")) {
            t.expect("KEY");
            pc.primaryKey = true;
        } else if (t.accept("UNIQUE")) {
            pc.unique = true;
        } else if (t.accept("WITH")) {
            // Read so that the statement passes; it leaves no trace in the definition.
            t.expect("COMPRESSION");
        } else if (t.accept("COMPRESSION")) {
        } else {
            t.fail(QStringLiteral("unexpected %1").arg(t.peek().text));
        }
    }
    // A key column is required even when NOT NULL was not written.
    if (pc.primaryKey)
        pc.def.required = true;
    return pc;
}

// Needs at least one name, since name() refuses the closing bracket of an empty list. ASC and DESC
// are accepted after each name but not returned.
QStringList parseNameList(Tokens& t)
{
    QStringList names;
    t.expectSymbol(QLatin1Char('('));
    do {
        names << t.name();
        if (!t.accept("ASC"))
            t.accept("DESC");
    } while (t.acceptSymbol(QLatin1Char(',')));
    t.expectSymbol(QLatin1Char(')'));
    return names;
}

// Collects columns, key and unique lists first and calls the catalog only after the last token is
// accepted, so a syntax error changes nothing.
void createTable(dbConnection& c, Tokens& t)
{
    const QString table = t.name();
    t.expectSymbol(QLatin1Char('('));
    std::vector<dbColumnDef> columns;
    QStringList key;
    // Used when neither a column nor a table constraint names the key.
    QString keyName = QStringLiteral("PrimaryKey");
    std::vector<std::pair<QString, QStringList>> uniques;
    do {
        // Only unquoted words open a table constraint, so a column called Unique has to be written
        // [Unique].
        if (t.isWord("CONSTRAINT") || t.isWord("PRIMARY") || t.isWord("UNIQUE")) {
            QString name;
            if (t.accept("CONSTRAINT"))
                name = t.name();
            if (t.accept("PRIMARY")) {
                t.expect("KEY");
                key = parseNameList(t);
                if (!name.isEmpty())
                    keyName = name;
            } else {
                t.expect("UNIQUE");
                const QStringList cols = parseNameList(t);
                // An unnamed constraint takes its columns' names run together: UNIQUE (A, B) makes
                // the index AB.
                uniques.emplace_back(name.isEmpty() ? cols.join(QString()) : name, cols);
            }
            // In a do-while loop continue jumps to the condition, so the comma after the
            // constraint is still consumed.
            continue;
        }
        ParsedColumn pc = parseColumn(t);
        if (pc.primaryKey) {
            key = QStringList{pc.def.name};
            if (!pc.keyName.isEmpty())
                keyName = pc.keyName;
        }
        // A unique column becomes an index of its own, named after the column when no constraint
        // name was given.
        if (pc.unique)
            uniques.emplace_back(pc.uniqueName.isEmpty() ? pc.def.name : pc.uniqueName, QStringList{pc.def.name});
        columns.push_back(pc.def);
    } while (t.acceptSymbol(QLatin1Char(',')));
    t.expectSymbol(QLatin1Char(')'));
    if (!t.atEnd())
        t.fail(QStringLiteral("unexpected %1").arg(t.peek().text));
    // The indexes need the table to exist, so it is made first; one transaction holds them
    // together.
    c.transaction([&] {
        c.catalog().createTable(table, columns, key, keyName);
        for (const auto& [name, cols] : uniques)
            c.catalog().createIndex(table, name, cols, true);
    });
}

// Begins after the word INDEX; whether UNIQUE stood before it comes in as the flag.
void createIndex(dbConnection& c, Tokens& t, bool unique)
{
    const QString name = t.name();
    t.expect("ON");
    const QString table = t.name();
    const QStringList columns = parseNameList(t);
    bool primary = false;
    if (t.accept("WITH")) {
        // The options follow one another without commas, and at least one must stand after WITH.
        // The two NULL options are read but not passed on.
        do {
            if (t.accept("PRIMARY"))
                primary = true;
            else if (t.accept("DISALLOW") || t.accept("IGNORE"))
                t.expect("NULL");
            else
                t.fail(QStringLiteral("unexpected %1").arg(t.peek().text));
        } while (!t.atEnd());
    }
    if (!t.atEnd())
        t.fail(QStringLiteral("unexpected %1").arg(t.peek().text));
    // WITH PRIMARY makes the table's key instead of a plain index, and the unique flag then plays
    // no part.
    if (primary)
        c.catalog().addPrimaryKey(table, name, columns);
    else
        c.catalog().createIndex(table, name, columns, unique);
}

void alterTable(dbConnection& c, Tokens& t)
{
    const QString table = t.name();
    if (t.accept("ADD")) {
        if (t.accept("CONSTRAINT")) {
            const QString name = t.name();
            if (t.accept("PRIMARY")) {
                t.expect("KEY");
                c.catalog().addPrimaryKey(table, name, parseNameList(t));
            } else {
                t.expect("UNIQUE");
                c.catalog().createIndex(table, name, parseNameList(t), true);
            }
        } else if (t.accept("PRIMARY")) {
            t.expect("KEY");
            c.catalog().addPrimaryKey(table, QStringLiteral("PrimaryKey"), parseNameList(t));
        } else {
            // COLUMN may be left out, so the result is ignored: ADD Notes MEMO reads like ADD
            // COLUMN Notes MEMO.
            t.accept("COLUMN");
            const ParsedColumn pc = parseColumn(t);
            // The key can be added only once its column exists; the transaction keeps the two
            // steps together.
            c.transaction([&] {
                c.catalog().addColumn(table, pc.def);
                if (pc.primaryKey)
                    c.catalog().addPrimaryKey(table, pc.keyName.isEmpty() ? QStringLiteral("PrimaryKey") : pc.keyName,
                                              {pc.def.name});
            });
        }
    } else if (t.accept("ALTER")) {
        t.accept("COLUMN");
        c.catalog().alterColumn(table, parseColumn(t).def);
    } else if (t.accept("DROP")) {
        if (t.accept("CONSTRAINT"))
            c.catalog().dropConstraint(table, t.name());
        else {
            t.accept("COLUMN");
            c.catalog().dropColumn(table, t.name());
        }
    } else {
        t.fail(QStringLiteral("ADD, ALTER or DROP expected"));
    }
    if (!t.atEnd())
        t.fail(QStringLiteral("unexpected %1").arg(t.peek().text));
}

} // namespace

// Leaves the name for the caller to fill in and gives nullopt for an unknown type, so that each
// caller decides how to report it. A size given with a type that is not text is ignored.
std::optional<dbColumnDef> dbJetDdl::columnType(const QString& typeName, int size, bool sizeGiven)
{
    const QString n = typeName.toUpper();
    dbColumnDef d;
    d.size = 0;
    // Compares with the upper-cased name, so the names in the lists below must be written in
    // capitals.
    auto is = [&](std::initializer_list<const char*> names) {
        for (const char* name : names)
            if (n == QLatin1String(name))
                return true;
        return false;
    };
    // TEXT depends on its size: TEXT(50) is a Text of 50, while TEXT alone is a Memo. The other
    // text names without a size become a Text of 255.
    if (is({"TEXT"})) {
        d.type = sizeGiven ? dbJetType::Text : dbJetType::Memo;
        d.size = sizeGiven ? size : 0;
    } else if (is({"CHAR", "VARCHAR", "STRING", "NCHAR", "NVARCHAR", "CHARACTER", "ALPHANUMERIC", "NTEXT_SIZED"})) {
        d.type = dbJetType::Text;
        d.size = sizeGiven ? size : 255;
    } else if (is({"MEMO", "LONGTEXT", "LONGCHAR", "NOTE", "NTEXT"})) {
        d.type = dbJetType::Memo;
    } else if (is({"BYTE", "TINYINT", "INTEGER1"})) {
        d.type = dbJetType::Byte;
    } else if (is({"SHORT", "SMALLINT", "INTEGER2"})) {
        d.type = dbJetType::Integer;
    } else if (is({"LONG", "INTEGER", "INT", "INTEGER4"})) {
        d.type = dbJetType::Long;
    } else if (is({"COUNTER", "AUTOINCREMENT", "IDENTITY", "AUTONUMBER"})) {
        d.type = dbJetType::Counter;
    } else if (is({"SINGLE", "REAL", "FLOAT4", "IEEESINGLE"})) {
        d.type = dbJetType::Single;
    } else if (is({"DOUBLE", "FLOAT", "FLOAT8", "IEEEDOUBLE", "NUMBER", "NUMERIC", "DECIMAL", "DEC"})) {
        // Exact decimal types are held as Double too, without their precision and scale.
        d.type = dbJetType::Double;
    } else if (is({"CURRENCY", "MONEY"})) {
        d.type = dbJetType::Currency;
    } else if (is({"DATE", "DATETIME", "TIME", "TIMESTAMP"})) {
        d.type = dbJetType::Date;
    } else if (is({"YESNO", "BIT", "LOGICAL", "LOGICAL1", "BOOLEAN"})) {
        d.type = dbJetType::YesNo;
    } else {
        return std::nullopt;
    }
    return d;
}

// False means that the statement is not handled here and that nothing was changed; the tokens are
// local, so the caller still has its full text to run another way.
bool dbJetDdl::apply(dbConnection& connection, const QString& jetSql)
{
    Tokens t(jetSql);
    if (t.accept("CREATE")) {
        if (t.accept("TABLE")) {
            createTable(connection, t);
            return true;
        }
        // Read before INDEX is known to follow; if it does not, the statement is left to the
        // caller.
        const bool unique = t.accept("UNIQUE");
        if (t.accept("INDEX")) {
            createIndex(connection, t, unique);
            return true;
        }
        return false;
    }
    if (t.accept("ALTER")) {
        if (!t.accept("TABLE"))
            return false;
        alterTable(connection, t);
        return true;
    }
    // DROP of anything but an index, such as DROP TABLE, falls through to false.
    if (t.accept("DROP") && t.accept("INDEX")) {
        const QString name = t.name();
        if (!t.accept("ON"))
            return false; // SQLite's own DROP INDEX of a stored name
        // The statement names the index first and the table after ON, while the catalog takes the
        // table first.
        connection.catalog().dropIndex(t.name(), name);
        return true;
    }
    return false;
}
