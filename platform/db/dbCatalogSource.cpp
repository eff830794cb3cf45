#include "db/dbCatalogSource.h"
#include "db/dbConnection.h"
#include "db/dbServer.h"
#include "db/JetDialect.h"
#include "dvError.h"
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <mutex>
#include <sqlite3.h>

namespace {

const QString kSource = QStringLiteral("dbCatalog");

QString quoteName(const QString& name)
{
    return dbCatalog::quoteName(name);
}

QString storedIndexName(const QString& table, const QString& indexName)
{
    return dbCatalog::storedIndexName(table, indexName);
}

} // namespace

void dbCatalogSource::refuse(long number, const QString& message)
{
    throw dvError(number, message, kSource);
}

QString dbCatalogSource::asciiLower(const QString& name)
{
    // Unlike QString::toLower(), which the server's storedName() uses, this leaves letters beyond
    // ASCII alone: "ÄB" becomes "Äb".
    QString lower = name;
    for (QChar& c : lower)
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + ('a' - 'A'));
    return lower;
}

// Builds what follows the type in a column's definition; the callers supply the default's wording
// and the length function of their database. ColumnChecks recognises these CHECKs by their
// wording, so keep the two in step. A CHECK that comes out Null passes, so a field that is not
// required can still be left Null.
QString dbCatalogSource::columnRules(const dbColumnDef& c, const QString& q, const QString& defaultValue,
                                     const QString& length)
{
    QString sql;
    if (c.required)
        sql += QStringLiteral(" NOT NULL");
    if (!c.defaultValue.isEmpty())
        sql += QStringLiteral(" DEFAULT ") + defaultValue;
    // On the file a Text of size 50 gets CHECK (length("Name") <= 50). A size of 0 or less is
    // taken as 255.
    if (c.type == dbJetType::Text)
        sql += QStringLiteral(" CHECK (%1(%2) <= %3)").arg(length, q).arg(c.size > 0 ? c.size : 255);
    if ((c.type == dbJetType::Text || c.type == dbJetType::Memo) && !c.allowZeroLength)
        sql += QStringLiteral(" CHECK (%1 <> '')").arg(q);
    // The column types used for a Byte hold more than 0 to 255, so the range is enforced here. On
    // the file the range is also the only thing that tells a Byte or an Integer from a Long when
    // the table is read back.
    if (c.type == dbJetType::Byte)
        sql += QStringLiteral(" CHECK (%1 BETWEEN 0 AND 255)").arg(q);
    if (c.type == dbJetType::Integer)
        sql += QStringLiteral(" CHECK (%1 BETWEEN -32768 AND 32767)").arg(q);
    return sql;
}

QString dbCatalogSource::createIndexSql(const QString& table, const Index& index) const
{
    QStringList cols;
    for (const auto& c : index.columns)
        cols << storedName(c);
    // On the file, a unique index ByNo of Orders gives CREATE UNIQUE INDEX "Orders__ByNo" ON
    // "Orders" ("No"). The parts are filled in by a single arg() call, so a %1 inside a name is
    // not taken for a placeholder.
    return QStringLiteral("CREATE %1INDEX %2 ON %3 (%4)%5")
        .arg(index.unique ? QStringLiteral("UNIQUE ") : QString(), storedName(storedIndexName(table, index.name)),
             storedName(table), cols.join(QStringLiteral(", ")),
             index.where.isEmpty() ? QString()
                                   : QStringLiteral(" WHERE ") + JetDialect::Translate(index.where, dialect()));
}

// Nothing to write by default: SQLite stores the CREATE statements themselves, and the definition
// is read back from those. The server's source overrides this and describeIndex().
void dbCatalogSource::describeTable(const QString&, const std::vector<dbColumnDef>&, const QStringList&, const QString&)
{}

void dbCatalogSource::describeIndex(const QString&, const QString&, const QString&) {}

void dbCatalogSource::keepForNextOpening(const Schema&) {}

bool dbCatalogSource::takeKept(Schema&)
{
    return false;
}

// ---- the company file ---------------------------------------------------------------------

namespace {

struct StatementGuard
{
    sqlite3_stmt* stmt;
    ~StatementGuard() { sqlite3_finalize(stmt); }
};

QString text(sqlite3_stmt* stmt, int column)
{
    // The bytes are counted after the text is fetched, so the count is that of its UTF-8 form. A
    // Null gives an empty QString.
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    return p ? QString::fromUtf8(p, sqlite3_column_bytes(stmt, column)) : QString();
}

QString unquote(QString name)
{
    // Undoes the doubling of quoteName() on a name captured without its outer quotes: A""B gives
    // A"B.
    return name.replace(QStringLiteral("\"\""), QStringLiteral("\""));
}

// What the CHECKs and AUTOINCREMENT of a CREATE TABLE say about its columns, by lower-case name.
struct ColumnChecks
{
    // The limit n from CHECK (length(..) <= n); a text column with no entry here is a Memo.
    QHash<QString, int> maxLength;
    // The lower bound as text: "0" marks a Byte, and any other bound an Integer.
    QHash<QString, QString> rangeLow;
    QSet<QString> nonEmpty;
    QSet<QString> counters;

    explicit ColumnChecks(const QString& createSql)
    {
        // Matches a quoted name, doubled quotes inside it included; the capture leaves out the
        // outer quotes.
        static const QString quoted = QStringLiteral(R"re("((?:[^"]|"")+)")re");
        static const QRegularExpression lengthCheck(
            QStringLiteral(R"re(CHECK\s*\(\s*length\(\s*%1\s*\)\s*<=\s*(\d+)\s*\))re").arg(quoted),
            QRegularExpression::CaseInsensitiveOption);
        static const QRegularExpression rangeCheck(
            QStringLiteral(R"re(CHECK\s*\(\s*%1\s+BETWEEN\s+(-?\d+)\s+AND\s+(-?\d+)\s*\))re").arg(quoted),
            QRegularExpression::CaseInsensitiveOption);
        static const QRegularExpression emptyCheck(QStringLiteral(R"re(CHECK\s*\(\s*%1\s*<>\s*''\s*\))re").arg(quoted),
                                                   QRegularExpression::CaseInsensitiveOption);
        // [^,]* keeps the match inside one column's definition; otherwise an INTEGER column could
        // be joined to the AUTOINCREMENT of a later one.
        static const QRegularExpression counter(
            QStringLiteral(R"re(%1\s+INTEGER\b[^,]*\bAUTOINCREMENT\b)re").arg(quoted),
            QRegularExpression::CaseInsensitiveOption);
        for (auto it = lengthCheck.globalMatch(createSql); it.hasNext();) {
            const auto m = it.next();
            const QString key = unquote(m.captured(1)).toLower();
            if (!maxLength.contains(key))
                maxLength.insert(key, m.captured(2).toInt());
        }
        for (auto it = rangeCheck.globalMatch(createSql); it.hasNext();) {
            const auto m = it.next();
            const QString key = unquote(m.captured(1)).toLower();
            if (!rangeLow.contains(key))
                rangeLow.insert(key, m.captured(2));
        }
        for (auto it = emptyCheck.globalMatch(createSql); it.hasNext();)
            nonEmpty.insert(unquote(it.next().captured(1)).toLower());
        for (auto it = counter.globalMatch(createSql); it.hasNext();)
            counters.insert(unquote(it.next().captured(1)).toLower());
    }
};

// Reads the connection's secure_delete, or sets it (set >= 0): SQLCipher builds have it on,
// which wipes, and so writes, every page a drop frees.
int secureDelete(dbConnection& connection, int set = -1)
{
    const QString sql = set < 0 ? QStringLiteral("PRAGMA secure_delete")
                                : QStringLiteral("PRAGMA secure_delete = %1").arg(set);
    sqlite3_stmt* stmt = connection.prepare(sql);
    StatementGuard guard{stmt};
    const int rc = sqlite3_step(stmt);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        connection.fail(rc, sql);
    return rc == SQLITE_ROW ? sqlite3_column_int(stmt, 0) : 0;
}

// Pages freed while it lives are left as they are; the setting comes back after.
struct FreedPagesKept
{
    // The old value is read before the setting goes to 0, because members are initialised before
    // the constructor's body runs.
    explicit FreedPagesKept(dbConnection& c) : connection(c), wiping(secureDelete(c)) { secureDelete(c, 0); }
    ~FreedPagesKept()
    {
        // An exception that leaves a destructor ends the program, so a failure to set the value
        // back is swallowed.
        try {
            secureDelete(connection, wiping);
        } catch (...) {
        }
    }
    dbConnection& connection;
    int wiping;
};

} // namespace

dbFileCatalogSource::~dbFileCatalogSource()
{
    // The pointer is null when no version was ever asked for, which sqlite3_finalize() accepts. An
    // open statement keeps a connection from closing fully, so the source has to go before the
    // connection does.
    sqlite3_finalize(m_versionStatement);
}

qint64 dbFileCatalogSource::schemaVersion()
{
    // The schema cookie moves with every change of the schema, made here or by another
    // program: what was read stays valid while it stands still.
    if (!m_versionStatement)
        m_versionStatement = m_connection.prepare(QStringLiteral("PRAGMA schema_version"));
    sqlite3_reset(m_versionStatement);
    const int rc = sqlite3_step(m_versionStatement);
    if (rc != SQLITE_ROW) {
        sqlite3_reset(m_versionStatement);
        m_connection.fail(rc);
    }
    const qint64 version = sqlite3_column_int64(m_versionStatement, 0);
    // The reset ends the statement's read, which could otherwise keep a lock on the file. The
    // value is copied out first because the row is gone after it.
    sqlite3_reset(m_versionStatement);
    return version;
}

void dbFileCatalogSource::readTables(QHash<QString, QString>& realNames, QStringList& names)
{
    sqlite3_stmt* stmt =
        m_connection.prepare(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"));
    StatementGuard guard{stmt};
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        const QString name = text(stmt, 0);
        // SQLite compares names without regard to ASCII case only.
        const QString key = asciiLower(name);
        if (!realNames.contains(key))
            realNames.insert(key, name);
        // SQLite's own tables stay out of the list but are in realNames, so they can still be
        // looked up. sqlite_sequence, which comes with AUTOINCREMENT, is one of them.
        if (!name.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive))
            names << name;
    }
}

dbCatalogSource::TableDef dbFileCatalogSource::readDefinition(const QString& real)
{
    TableDef def;
    QString createSql;
    {
        sqlite3_stmt* stmt = m_connection.prepare(
            QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?"));
        StatementGuard guard{stmt};
        m_connection.bind(stmt, {real});
        if (sqlite3_step(stmt) == SQLITE_ROW)
            createSql = text(stmt, 0);
    }
    const ColumnChecks checks(createSql);
    std::vector<std::pair<int, QString>> keyColumns;
    {
        sqlite3_stmt* stmt = m_connection.prepare(QStringLiteral("PRAGMA table_info(%1)").arg(quoteName(real)));
        StatementGuard guard{stmt};
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            dbColumnDef c;
            c.name = text(stmt, 1);
            const QString declared = text(stmt, 2).toUpper();
            c.required = sqlite3_column_int(stmt, 3) != 0;
            c.defaultValue = text(stmt, 4);
            // table_info gives 0 for a column outside the key and otherwise its place in the key,
            // counted from 1.
            const int pk = sqlite3_column_int(stmt, 5);
            if (pk > 0)
                keyColumns.emplace_back(pk, c.name);
            const QString key = c.name.toLower();
            // The first word that fits decides. What columnSql() writes comes back so: YESNO as
            // YesNo, DATETIME as Date, INTEGER as Long unless AUTOINCREMENT or a range says
            // otherwise, TEXT as Memo unless it has a length limit, FLOAT as Single and REAL as
            // Double. A Currency is written as REAL too, and so comes back as a Double.
            if (declared.contains(QLatin1String("YESNO")) || declared.contains(QLatin1String("BIT"))
                || declared.contains(QLatin1String("BOOL"))) {
                c.type = dbJetType::YesNo;
            } else if (declared.contains(QLatin1String("DATE")) || declared.contains(QLatin1String("TIME"))) {
                c.type = dbJetType::Date;
            } else if (declared.contains(QLatin1String("INT"))) {
                c.type = dbJetType::Long;
                // INTEGER with CHECK ("No" BETWEEN -32768 AND 32767) has the low bound "-32768"
                // and becomes an Integer; BETWEEN 0 AND 255 makes it a Byte.
                if (checks.counters.contains(key))
                    c.type = dbJetType::Counter;
                else if (auto low = checks.rangeLow.constFind(key); low != checks.rangeLow.constEnd())
                    c.type = low.value() == QLatin1String("0") ? dbJetType::Byte : dbJetType::Integer;
            } else if (declared.contains(QLatin1String("CHAR")) || declared.contains(QLatin1String("TEXT"))
                       || declared.contains(QLatin1String("CLOB")) || declared.isEmpty()) {
                c.type = dbJetType::Memo;
                c.size = 0;
                if (auto size = checks.maxLength.constFind(key); size != checks.maxLength.constEnd()) {
                    c.type = dbJetType::Text;
                    c.size = size.value();
                }
                c.allowZeroLength = !checks.nonEmpty.contains(key);
            } else if (declared.contains(QLatin1String("FLOAT"))) {
                c.type = dbJetType::Single;
            } else if (declared.contains(QLatin1String("REAL")) || declared.contains(QLatin1String("DOUB"))
                       || declared.contains(QLatin1String("NUM")) || declared.contains(QLatin1String("DEC"))) {
                c.type = dbJetType::Double;
            } else {
                c.type = dbJetType::Unknown;
            }
            def.columns.push_back(c);
        }
    }
    // table_info lists the columns in table order, not key order. With columns A and B and the key
    // (B, A), the pairs (2, A) and (1, B) sort to B, A.
    std::sort(keyColumns.begin(), keyColumns.end());
    for (const auto& k : keyColumns)
        def.primaryKey << k.second;
    static const QRegularExpression keyName(QStringLiteral(R"re(CONSTRAINT\s+"((?:[^"]|"")+)"\s+PRIMARY\s+KEY)re"),
                                            QRegularExpression::CaseInsensitiveOption);
    if (!def.primaryKey.isEmpty()) {
        const auto m = keyName.match(createSql);
        def.keyName = m.hasMatch() ? unquote(m.captured(1)) : QStringLiteral("PrimaryKey");
    }
    // Indexes made by CREATE INDEX; the key's own index is described by primaryKey.
    struct Stored
    {
        QString name;
        bool unique;
        bool partial;
    };
    std::vector<Stored> stored;
    {
        sqlite3_stmt* stmt = m_connection.prepare(QStringLiteral("PRAGMA index_list(%1)").arg(quoteName(real)));
        StatementGuard guard{stmt};
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            const QString name = text(stmt, 1);
            if (name.startsWith(QLatin1String("sqlite_autoindex_")))
                continue;
            stored.push_back({name, sqlite3_column_int(stmt, 2) != 0, sqlite3_column_int(stmt, 4) != 0});
        }
    }
    const QString prefix = real + QStringLiteral("__");
    for (const auto& [name, unique, partial] : stored) {
        Index index;
        // Orders__ByDate of the table Orders is reported as ByDate; an index without the prefix
        // keeps its whole name.
        index.name = name.startsWith(prefix, Qt::CaseInsensitive) ? name.mid(prefix.size()) : name;
        index.unique = unique;
        if (partial) {
            // The condition follows the column list in the statement SQLite keeps.
            sqlite3_stmt* stmt =
                m_connection.prepare(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'index' AND name = ?"));
            StatementGuard guard{stmt};
            // SQLITE_STATIC makes SQLite read the buffer where it is, so bound has to live until
            // the step is done.
            const QByteArray bound = name.toUtf8();
            sqlite3_bind_text(stmt, 1, bound.constData(), int(bound.size()), SQLITE_STATIC);
            // Looks for WHERE right after a closing bracket, and lets the dot match line ends so
            // that a condition over several lines is taken whole.
            static const QRegularExpression condition(QStringLiteral(R"re(\)\s*WHERE\s+(.+)$)re"),
                                                      QRegularExpression::CaseInsensitiveOption |
                                                          QRegularExpression::DotMatchesEverythingOption);
            if (sqlite3_step(stmt) == SQLITE_ROW)
                index.where = condition.match(text(stmt, 0)).captured(1).trimmed();
        }
        sqlite3_stmt* stmt = m_connection.prepare(QStringLiteral("PRAGMA index_info(%1)").arg(quoteName(name)));
        StatementGuard guard{stmt};
        while (sqlite3_step(stmt) == SQLITE_ROW)
            index.columns << text(stmt, 2);
        def.indexes.push_back(index);
    }
    return def;
}


dbStorage dbFileCatalogSource::dialect() const
{
    return dbStorage::File;
}

QString dbFileCatalogSource::storedName(const QString& name) const
{
    return quoteName(name);
}

// SQLite keeps the type words as written, and readDefinition() tells the types by them. NOCASE
// compares text without regard to ASCII case. The word must be INTEGER, not INT, for a key column
// to be the rowid itself.
QString dbFileCatalogSource::columnSql(const dbColumnDef& c) const
{
    const QString q = quoteName(c.name);
    QString sql = q + QLatin1Char(' ');
    switch (c.type) {
    case dbJetType::Text:
    case dbJetType::Memo:
        sql += QStringLiteral("TEXT COLLATE NOCASE");
        break;
    case dbJetType::Byte:
    case dbJetType::Integer:
    case dbJetType::Long:
    case dbJetType::Counter:
        sql += QStringLiteral("INTEGER");
        break;
    case dbJetType::Single:
        sql += QStringLiteral("FLOAT");
        break;
    case dbJetType::Double:
    case dbJetType::Currency:
        sql += QStringLiteral("REAL");
        break;
    case dbJetType::Date:
        sql += QStringLiteral("DATETIME");
        break;
    case dbJetType::YesNo:
        sql += QStringLiteral("YESNO");
        break;
    case dbJetType::Unknown:
        refuse(kCommandFailed, QStringLiteral("The field %1 has no type.").arg(c.name));
    }
    return sql + columnRules(c, q, c.defaultValue, QStringLiteral("length"));
}

QString dbFileCatalogSource::createTableSql(const QString& table, const std::vector<dbColumnDef>& columns,
                                            const QStringList& primaryKey, const QString& keyName) const
{
    if (columns.empty())
        refuse(kCommandFailed, QStringLiteral("The table '%1' needs at least one field.").arg(table));
    QStringList parts;
    // True when the key is a single Counter column. The key then has to stand on the column
    // itself, the only place SQLite allows AUTOINCREMENT, and the table gets no separate key
    // constraint.
    const bool counterKey = primaryKey.size() == 1
                            && std::any_of(columns.begin(), columns.end(), [&](const dbColumnDef& c) {
                                   return c.type == dbJetType::Counter
                                          && c.name.compare(primaryKey.first(), Qt::CaseInsensitive) == 0;
                               });
    // SQLite numbers one column per table: in a table without a key, the second Counter becomes a
    // plain INTEGER.
    bool counterDone = false;
    for (const auto& c : columns) {
        QString sql = columnSql(c);
        // An AutoNumber column counts on as Jet's did only as SQLite's rowid key.
        if (c.type == dbJetType::Counter && !counterDone
            && (primaryKey.isEmpty() || (counterKey && c.name.compare(primaryKey.first(), Qt::CaseInsensitive) == 0))) {
            // A Counter Id under the key name PrimaryKey gives "Id" INTEGER CONSTRAINT
            // "PrimaryKey" PRIMARY KEY AUTOINCREMENT. When no key is given, the first Counter
            // becomes the key under that name.
            sql += QStringLiteral(" CONSTRAINT %1 PRIMARY KEY AUTOINCREMENT")
                       .arg(quoteName(primaryKey.isEmpty() ? QStringLiteral("PrimaryKey") : keyName));
            counterDone = true;
        }
        parts << sql;
    }
    // For several key columns, or one that is not a Counter, the key is a constraint of the table,
    // its columns in the order given. A Counter among several stays a plain INTEGER.
    if (!primaryKey.isEmpty() && !counterKey) {
        QStringList keys;
        for (const auto& k : primaryKey)
            keys << quoteName(k);
        parts << QStringLiteral("CONSTRAINT %1 PRIMARY KEY (%2)")
                     .arg(quoteName(keyName.isEmpty() ? QStringLiteral("PrimaryKey") : keyName),
                          keys.join(QStringLiteral(", ")));
    }
    return QStringLiteral("CREATE TABLE %1 (%2)").arg(quoteName(table), parts.join(QStringLiteral(", ")));
}

void dbFileCatalogSource::runSchema(const QString& sql)
{
    m_connection.executeNative(sql);
}

void dbFileCatalogSource::addColumn(const QString& table, TableDef def, const dbColumnDef& column)
{
    // SQLite adds a column in place unless it must fill existing rows it cannot check.
    if (!(column.required && column.defaultValue.isEmpty()) && column.type != dbJetType::Counter) {
        m_connection.transaction([&] {
            m_connection.executeNative(
                QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(quoteName(realTableName(table)), columnSql(column)));
        });
        m_connection.schemaChanged();
        return;
    }
    // SQLite refuses to add a primary key column in place, or a NOT NULL one without a default.
    // The rebuild's copy leaves such a required field Null, so it succeeds only while the table
    // has no rows.
    def.columns.push_back(column);
    rebuild(table, def);
}

void dbFileCatalogSource::addPrimaryKey(const QString& table, TableDef def, const QString& keyName,
                                        const QStringList& columns)
{
    def.primaryKey = columns;
    def.keyName = keyName;
    // Jet's key fields refuse Null.
    for (auto& c : def.columns)
        if (columns.contains(c.name, Qt::CaseInsensitive))
            c.required = true;
    rebuild(table, def);
}

void dbFileCatalogSource::dropPrimaryKey(const QString& table, TableDef def)
{
    def.primaryKey.clear();
    def.keyName.clear();
    // With no key given, createTableSql() would make the first Counter the key again, so it
    // becomes a Long. Its existing numbers stay, but new rows are no longer numbered.
    for (auto& c : def.columns)
        if (c.type == dbJetType::Counter)
            c.type = dbJetType::Long;
    rebuild(table, def);
}

// Makes a new table beside the old one, copies the rows, drops the old table and gives the new one
// its name. The drop takes the old indexes with it and frees their names, which are unique per
// file, so the indexes are made again last.
void dbFileCatalogSource::rebuild(const QString& table, const TableDef& target)
{
    const QString real = realTableName(table);
    const QString scratch = QStringLiteral("dv_rebuild_") + real;
    const TableDef current = definitionOf(real);
    QStringList common;
    // Only fields found in both definitions are copied: going from A, B to A, C copies A, loses B
    // and gives C its default.
    for (const auto& c : target.columns)
        for (const auto& old : current.columns)
            if (old.name.compare(c.name, Qt::CaseInsensitive) == 0)
                common << quoteName(old.name);
    const QString cols = common.join(QStringLiteral(", "));
    // Rows keep their rowids, unless the new key column is the rowid itself.
    const bool integerKey = target.primaryKey.size() == 1
                            && std::any_of(target.columns.begin(), target.columns.end(), [&](const dbColumnDef& c) {
                                   return c.name.compare(target.primaryKey.first(), Qt::CaseInsensitive) == 0
                                          && (c.type == dbJetType::Long || c.type == dbJetType::Counter
                                              || c.type == dbJetType::Integer || c.type == dbJetType::Byte);
                               });
    // A single integer key is another name for the rowid, so copying that column sets the rowid,
    // and listing both would give one thing two values. Otherwise the rowid is copied by itself. A
    // Counter added to a table without a key gets its numbers this way: it becomes the rowid and
    // takes the old ones.
    const QString rowid = integerKey ? QString() : QStringLiteral("rowid, ");
    m_connection.transaction([&] {
        m_connection.executeNative(createTableSql(scratch, target.columns, target.primaryKey, target.keyName));
        // Both lists name the same columns in the same order, as in INSERT INTO
        // "dv_rebuild_Orders" (rowid, "A") SELECT rowid, "A" FROM "Orders".
        m_connection.executeNative(QStringLiteral("INSERT INTO %1 (%4%2) SELECT %4%2 FROM %3")
                                       .arg(quoteName(scratch), cols, quoteName(real), rowid));
        m_connection.executeNative(QStringLiteral("DROP TABLE %1").arg(quoteName(real)));
        m_connection.executeNative(
            QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(quoteName(scratch), quoteName(real)));
        for (const auto& index : target.indexes)
            m_connection.executeNative(createIndexSql(real, index));
    });
    m_connection.schemaChanged();
}

void dbFileCatalogSource::remakeIndexesAround(const QString& table, const std::vector<Index>& indexes,
                                              const std::function<void()>& body)
{
    // Autocommit on means that no transaction is open. The method then calls itself inside one,
    // where this test fails and the work below is done.
    if (sqlite3_get_autocommit(m_connection.handle())) {
        m_connection.transaction([&] { remakeIndexesAround(table, indexes, body); });
        return;
    }
    const QString real = realTableName(table);
    if (real.isEmpty())
        refuse(kNoSuchObject, QStringLiteral("The table '%1' does not exist.").arg(table));
    // The list is checked to its end before the first index is dropped. A key belongs to its
    // table's definition, and DROP INDEX cannot remove it.
    for (const Index& index : indexes)
        if (index.primaryKey)
            refuse(kCommandFailed, QStringLiteral("The key '%1' is not made again.").arg(index.name));
    if (!indexes.empty()) {
        // Wiping is off for the drops only: the setting is back before body runs, so what body
        // deletes is treated as the connection is set.
        const FreedPagesKept kept(m_connection);
        for (const Index& index : indexes)
            m_connection.executeNative(QStringLiteral("DROP INDEX %1").arg(quoteName(storedIndexName(real, index.name))));
    }
    body();
    // Reached only when body returns; if it throws, the rollback has to bring the indexes back.
    for (const Index& index : indexes)
        m_connection.executeNative(createIndexSql(real, index));
}

// ---- a company on a server ----------------------------------------------------------------

namespace {

// The comment a server keeps on a column: "jet:<type>:<size>:<zero length allowed>:<name>".
QString columnComment(const dbColumnDef& c)
{
    // The name comes last because it may hold colons itself: readDefinition() joins all that
    // follows the fourth one. The type is stored as its enum number, so renumbering dbJetType
    // would misread the comments of existing tables.
    return QStringLiteral("jet:%1:%2:%3:%4").arg(int(c.type)).arg(c.size).arg(c.allowZeroLength ? 1 : 0).arg(c.name);
}

QString quoteText(const QString& text)
{
    return QLatin1Char('\'') + QString(text).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

// What a closing keeps (in the program's memory, one company at a time).
struct Kept
{
    QByteArray company; // the server, its user and the schema (dbServer::companyKey)
    QByteArray mark;    // the catalog as the opening found it (dbServer::catalogMark)
    dbCatalogSource::Schema read;
    QHash<quint64, std::pair<QString, QString>> origins;
};

// Guards the single slot of keptSchema(), which is shared across the program; hold it while
// touching the slot.
std::mutex keptLock;

std::unique_ptr<Kept>& keptSchema()
{
    static std::unique_ptr<Kept> kept;
    return kept;
}

} // namespace

qint64 dbServerCatalogSource::schemaVersion()
{
    // A server tells no change of its schema: what was read holds until the connection says
    // it made one (dbCatalog::forget).
    return 0;
}

void dbServerCatalogSource::readTables(QHash<QString, QString>& realNames, QStringList& names)
{
    const dbServer::Result tables = m_server.run(
        QStringLiteral("SELECT c.relname, coalesce(obj_description(c.oid, 'pg_class'), '') FROM pg_class c "
                       "WHERE c.relkind IN ('r', 'p') AND c.relnamespace = "
                       "(SELECT oid FROM pg_namespace WHERE nspname = current_schema()) ORDER BY 1"));
    for (int r = 0; r < tables.rows(); ++r) {
        const QString stored = QString::fromUtf8(tables.value(r, 0));
        const QString comment = QString::fromUtf8(tables.value(r, 1));
        // A table with the comment jet:Orders goes by Orders, the text after the four characters;
        // one without such a comment goes by its stored name.
        const QString name = comment.startsWith(QLatin1String("jet:")) ? comment.mid(4) : stored;
        // Both names lead to the stored one, as they can differ by more than ASCII case: Ärzte is
        // stored as ärzte, but asciiLower() leaves the Ä. Without the second entry, a caller that
        // passes the stored name, as columnMap() does, would not find that table.
        realNames.insert(asciiLower(name), stored);
        realNames.insert(asciiLower(stored), stored);
        names << name;
    }
    names.sort(Qt::CaseInsensitive);
}

dbCatalogSource::TableDef dbServerCatalogSource::readDefinition(const QString& real)
{
    TableDef def;
    // The table's columns (in their order) and then its indexes (by name), in one exchange with
    // the server: part 0 a column's name, comment, Not Null and default; part 1 an index's
    // name, comment, uniqueness, key, condition and columns.
    // A default holds no column (the server refuses one that names a column), so that it is
    // written without the table's columns: given the table, the server reads the names of all
    // its columns again for every default it writes.
    const dbServer::Result rows = m_server.run(
        QStringLiteral(
            "WITH t AS (SELECT c.oid FROM pg_class c WHERE c.relname = $1 AND c.relnamespace = "
            "(SELECT oid FROM pg_namespace WHERE nspname = current_schema())) "
            "SELECT 0 AS part, a.attnum AS place, NULL::name AS index_name, a.attname::text, "
            "coalesce(col_description(a.attrelid, a.attnum), ''), a.attnotnull, coalesce(pg_get_expr(d.adbin, 0), ''), "
            "NULL::boolean, NULL::boolean, NULL::text, NULL::text FROM pg_attribute a "
            "LEFT JOIN pg_attrdef d ON d.adrelid = a.attrelid AND d.adnum = a.attnum "
            "WHERE a.attrelid = (SELECT oid FROM t) AND a.attnum > 0 AND NOT a.attisdropped "
            "UNION ALL SELECT 1, 0, i.relname, i.relname::text, coalesce(obj_description(i.oid, 'pg_class'), ''), "
            "NULL, NULL, ix.indisunique, ix.indisprimary, coalesce(pg_get_expr(ix.indpred, ix.indrelid), ''), "
            "array_to_string(ARRAY(SELECT a.attname FROM unnest(ix.indkey) WITH ORDINALITY AS k(n, o) "
            "JOIN pg_attribute a ON a.attrelid = ix.indrelid AND a.attnum = k.n ORDER BY k.o), ',') "
            "FROM pg_index ix JOIN pg_class i ON i.oid = ix.indexrelid WHERE ix.indrelid = (SELECT oid FROM t) "
            "ORDER BY 1, 2, 3"),
        {real});
    // The rows come sorted by part, so the columns are a run at the start and the indexes are all
    // that follows.
    int columnRows = 0;
    while (columnRows < rows.rows() && rows.value(columnRows, 0) == "0")
        ++columnRows;
    QHash<QString, QString> jetNames; // stored name -> Jet name
    // Takes off the cast a server may put on a default: 'new'::citext gives 'new' with its quotes,
    // and (0)::numeric(19,4) gives 0. A default without such an ending is kept as it is.
    static const QRegularExpression cast(QStringLiteral(R"re(^\(?(.*?)\)?::[a-z ]+(\([0-9,]+\))?$)re"));
    for (int r = 0; r < columnRows; ++r) {
        dbColumnDef c;
        const QString stored = QString::fromUtf8(rows.value(r, 3));
        const QStringList comment = QString::fromUtf8(rows.value(r, 4)).split(QLatin1Char(':'));
        c.name = stored;
        c.type = dbJetType::Unknown;
        // columnComment() writes at least five parts. A column without such a comment keeps its
        // stored name and the type Unknown.
        if (comment.size() >= 5 && comment[0] == QLatin1String("jet")) {
            c.type = dbJetType(comment[1].toInt());
            // Money is kept exact on a server, and told as the file tells it (a Double), so
            // that nothing above reads it otherwise.
            if (c.type == dbJetType::Currency)
                c.type = dbJetType::Double;
            c.size = comment[2].toInt();
            c.allowZeroLength = comment[3] == QLatin1String("1");
            c.name = comment.mid(4).join(QLatin1Char(':'));
        }
        c.required = rows.value(r, 5) == "t";
        const QString defaultValue = QString::fromUtf8(rows.value(r, 6));
        const auto m = cast.match(defaultValue);
        c.defaultValue = m.hasMatch() ? m.captured(1) : defaultValue;
        // The index rows name columns as stored; this map leads them back to the names used in the
        // definition.
        jetNames.insert(stored, c.name);
        def.columns.push_back(c);
    }
    const QString prefix = real + QStringLiteral("__");
    for (int r = columnRows; r < rows.rows(); ++r) {
        Index index;
        const QString name = QString::fromUtf8(rows.value(r, 3));
        index.name = name.startsWith(prefix, Qt::CaseInsensitive) ? name.mid(prefix.size()) : name;
        index.unique = rows.value(r, 7) == "t";
        index.primaryKey = rows.value(r, 8) == "t";
        index.where = QString::fromUtf8(rows.value(r, 9));
        const QString comment = QString::fromUtf8(rows.value(r, 4));
        if (comment.startsWith(QLatin1String("jet:"))) {
            // A comment with the lines "jet:Open" and "Done = 0" gives the name Open and the
            // condition Done = 0. With one line only, the server's own wording of the condition
            // stands.
            index.name = comment.mid(4).section(QLatin1Char('\n'), 0, 0);
            if (comment.contains(QLatin1Char('\n')))
                index.where = comment.section(QLatin1Char('\n'), 1);
        }
        for (const QString& column : QString::fromUtf8(rows.value(r, 10)).split(QLatin1Char(','), Qt::SkipEmptyParts))
            index.columns << jetNames.value(column, column);
        if (index.primaryKey) {
            def.primaryKey = index.columns;
            def.keyName = index.name;
        } else {
            def.indexes.push_back(index);
        }
    }
    return def;
}

dbStorage dbServerCatalogSource::dialect() const
{
    return dbStorage::Server;
}

QString dbServerCatalogSource::storedName(const QString& name) const
{
    // Lower case comes before quoting because PostgreSQL keeps a quoted name exactly as written,
    // while it folds an unquoted Orders to orders.
    return quoteName(name.toLower());
}

QString dbServerCatalogSource::columnSql(const dbColumnDef& c) const
{
    // Text is citext (compared and sorted without regard to case) of collation "C": A to Z
    // read as a to z and then the bytes compared, as NOCASE does on the file, whatever the
    // database's own collation. Money exact, a date to the second, Yes/No -1 or 0 as on
    // the file.
    const QString q = quoteName(c.name.toLower());
    QString sql = q + QLatin1Char(' ');
    switch (c.type) {
    case dbJetType::Text:
    case dbJetType::Memo:
        sql += QStringLiteral("citext COLLATE \"C\"");
        break;
    case dbJetType::Byte:
    case dbJetType::Integer:
    case dbJetType::YesNo: sql += QStringLiteral("smallint"); break;
    case dbJetType::Long: sql += QStringLiteral("integer"); break;
    // BY DEFAULT lets a statement give its own number, as a copy of existing rows has to; ALWAYS
    // would refuse it.
    case dbJetType::Counter: sql += QStringLiteral("integer GENERATED BY DEFAULT AS IDENTITY"); break;
    case dbJetType::Single: sql += QStringLiteral("real"); break;
    case dbJetType::Double: sql += QStringLiteral("double precision"); break;
    case dbJetType::Currency: sql += QStringLiteral("numeric(19,4)"); break;
    case dbJetType::Date: sql += QStringLiteral("timestamp(0)"); break;
    case dbJetType::Unknown: refuse(kCommandFailed, QStringLiteral("The field %1 has no type.").arg(c.name));
    }
    // The default goes through the translator here, while the file takes it as written.
    sql += columnRules(c, q, JetDialect::Translate(c.defaultValue, dialect()), QStringLiteral("char_length"));
    // A Yes/No is a plain smallint here: -1 or 0.
    if (c.type == dbJetType::YesNo)
        sql += QStringLiteral(" CHECK (%1 IN (-1, 0))").arg(q);
    return sql;
}

QString dbServerCatalogSource::createTableSql(const QString& table, const std::vector<dbColumnDef>& columns,
                                              const QStringList& primaryKey, const QString& keyName) const
{
    // A server counts an AutoNumber on by itself, key or not; the key's index is named per
    // schema as every index is.
    if (columns.empty())
        refuse(kCommandFailed, QStringLiteral("The table '%1' needs at least one field.").arg(table));
    QStringList parts;
    for (const auto& c : columns)
        parts << columnSql(c);
    QStringList keys = primaryKey;
    QString name = keyName.isEmpty() ? QStringLiteral("PrimaryKey") : keyName;
    // A table with a Counter but no key gets its first Counter as the key, under the name
    // PrimaryKey, by the same rule as on the file.
    if (keys.isEmpty())
        for (const auto& c : columns)
            if (c.type == dbJetType::Counter && keys.isEmpty()) {
                keys << c.name;
                name = QStringLiteral("PrimaryKey");
            }
    if (!keys.isEmpty()) {
        for (QString& k : keys)
            k = quoteName(k.toLower());
        // The server gives the key's index the constraint's name, here "orders__primarykey" for
        // Orders and PrimaryKey, and describeIndex() relies on that name.
        parts << QStringLiteral("CONSTRAINT %1 PRIMARY KEY (%2)")
                     .arg(quoteName(storedIndexName(table, name).toLower()), keys.join(QStringLiteral(", ")));
    }
    return QStringLiteral("CREATE TABLE %1 (%2)").arg(quoteName(table.toLower()), parts.join(QStringLiteral(", ")));
}

void dbServerCatalogSource::runSchema(const QString& sql)
{
    m_server.run(sql);
}

void dbServerCatalogSource::describeTable(const QString& table, const std::vector<dbColumnDef>& columns,
                                          const QStringList& primaryKey, const QString& keyName)
{
    // Works out the key's name by the same rules as createTableSql(). If the two disagreed,
    // describeIndex() would name an index that does not exist and its statement would fail.
    QString key = primaryKey.isEmpty() ? QString() : (keyName.isEmpty() ? QStringLiteral("PrimaryKey") : keyName);
    if (primaryKey.isEmpty() && std::any_of(columns.begin(), columns.end(),
                                            [](const dbColumnDef& c) { return c.type == dbJetType::Counter; }))
        key = QStringLiteral("PrimaryKey");
    runSchema(QStringLiteral("COMMENT ON TABLE %1 IS %2").arg(storedName(table), quoteText(QStringLiteral("jet:") + table)));
    if (!key.isEmpty())
        describeIndex(table, key, QString());
    for (const dbColumnDef& c : columns)
        runSchema(QStringLiteral("COMMENT ON COLUMN %1.%2 IS %3")
                      .arg(storedName(table), storedName(c.name), quoteText(columnComment(c))));
    normaliseYesNo(table, columns);
}

void dbServerCatalogSource::describeIndex(const QString& table, const QString& indexName, const QString& where)
{
    // The name as made, and the condition of a partial index as it was given (the server
    // keeps it in its own words).
    QString comment = QStringLiteral("jet:") + indexName;
    if (!where.isEmpty())
        comment += QLatin1Char('\n') + where;
    runSchema(QStringLiteral("COMMENT ON INDEX %1 IS %2").arg(storedName(storedIndexName(table, indexName)), quoteText(comment)));
}

// Puts a trigger on the table that turns a non-zero Yes/No into -1 before the row is checked, so a
// 1 is stored as -1 instead of failing CHECK (.. IN (-1, 0)). Zero and Null pass through the ELSE
// unchanged. The function is replaced whole, so the caller must pass all of the table's columns,
// not just a new one.
void dbServerCatalogSource::normaliseYesNo(const QString& table, const std::vector<dbColumnDef>& columns)
{
    QString body;
    for (const dbColumnDef& c : columns)
        if (c.type == dbJetType::YesNo)
            body += QStringLiteral("NEW.%1 := CASE WHEN NEW.%1 <> 0 THEN -1 ELSE NEW.%1 END; ").arg(storedName(c.name));
    if (body.isEmpty())
        return;
    const QString name = storedName(table + QStringLiteral("__yesno"));
    runSchema(QStringLiteral("CREATE OR REPLACE FUNCTION %1() RETURNS trigger LANGUAGE plpgsql AS "
                             "$jet$ BEGIN %2RETURN NEW; END $jet$")
                  .arg(name, body));
    runSchema(QStringLiteral("CREATE OR REPLACE TRIGGER %1 BEFORE INSERT OR UPDATE ON %2 FOR EACH ROW EXECUTE FUNCTION %1()")
                  .arg(name, storedName(table)));
}

void dbServerCatalogSource::addColumn(const QString& table, TableDef def, const dbColumnDef& column)
{
    const QString real = realTableName(table);
    m_connection.transaction([&] {
        // real is the stored name already and is quoted as it is; the new column's name still has
        // to be folded by storedName().
        runSchema(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(quoteName(real), columnSql(column)));
        runSchema(QStringLiteral("COMMENT ON COLUMN %1.%2 IS %3")
                      .arg(quoteName(real), storedName(column.name), quoteText(columnComment(column))));
        if (column.type == dbJetType::YesNo) {
            // With a Yes/No field A in the table and B being added, the new function body has to
            // name both.
            std::vector<dbColumnDef> all = std::move(def.columns);
            all.push_back(column);
            normaliseYesNo(real, all);
        }
    });
    // schemaVersion() stays 0 on a server, so the catalog would go on with the old columns unless
    // told.
    forgetRead();
    m_connection.schemaChanged();
}

void dbServerCatalogSource::addPrimaryKey(const QString& table, TableDef, const QString& keyName,
                                          const QStringList& columns)
{
    // A server adds the key in place; its key fields refuse Null by themselves.
    const QString real = realTableName(table);
    QStringList keys;
    for (const QString& k : columns)
        keys << storedName(k);
    // The constraint is stored under the table's prefix and in lower case; the comment keeps the
    // key's name as given, from which dropPrimaryKey() builds the stored name again.
    m_connection.transaction([&] {
        runSchema(QStringLiteral("ALTER TABLE %1 ADD CONSTRAINT %2 PRIMARY KEY (%3)")
                      .arg(quoteName(real), storedName(storedIndexName(real, keyName)),
                           keys.join(QStringLiteral(", "))));
        describeIndex(real, keyName, QString());
    });
    forgetRead();
    m_connection.schemaChanged();
}

void dbServerCatalogSource::dropPrimaryKey(const QString& table, TableDef def)
{
    const QString real = realTableName(table);
    m_connection.transaction([&] {
        // Only the constraint goes. A Counter stays one, unlike on the file, since an identity
        // column numbers rows without a key.
        runSchema(QStringLiteral("ALTER TABLE %1 DROP CONSTRAINT %2")
                      .arg(quoteName(real), storedName(storedIndexName(real, def.keyName))));
    });
    forgetRead();
    m_connection.schemaChanged();
}

void dbServerCatalogSource::rebuild(const QString& table, const TableDef&)
{
    // alterColumn() and dropColumn() end here on a server once the catalog's own checks have
    // passed; nothing has been changed by then.
    refuse(kCommandFailed, QStringLiteral("The fields of '%1' cannot be changed so on a server yet.").arg(table));
}

// The index list is not looked at, so a key in it is not refused as it is on the file; body still
// runs in a transaction.
void dbServerCatalogSource::remakeIndexesAround(const QString&, const std::vector<Index>&,
                                                const std::function<void()>& body)
{
    // A server keeps its indexes up to date at less cost than dropping and making them again.
    m_connection.transaction(body);
}

void dbServerCatalogSource::keepForNextOpening(const Schema& read)
{
    // Without a mark the next opening would have nothing to compare, so nothing is kept;
    // takeKept() makes the same test.
    if (m_server.catalogMark().isEmpty())
        return;
    // Filled before the lock is taken, so the lock is held only while the slot changes hands.
    // Whatever was kept before, for this company or another, is replaced.
    auto kept = std::make_unique<Kept>();
    kept->company = m_server.companyKey();
    kept->mark = m_server.catalogMark();
    kept->read = read;
    kept->origins = m_server.origins();
    const std::lock_guard<std::mutex> hold(keptLock);
    keptSchema() = std::move(kept);
}

bool dbServerCatalogSource::takeKept(Schema& into)
{
    if (m_server.catalogMark().isEmpty())
        return false;
    std::unique_ptr<Kept> kept;
    {
        const std::lock_guard<std::mutex> hold(keptLock);
        // The slot is emptied whatever it holds: a schema that does not fit is dropped rather than
        // put back, and two openings cannot take the same one.
        kept = std::move(keptSchema());
    }
    if (!kept || kept->company != m_server.companyKey() || kept->mark != m_server.catalogMark())
        return false;
    into = std::move(kept->read);
    m_server.takeOrigins(std::move(kept->origins));
    return true;
}
