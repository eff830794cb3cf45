#include "db/dbCatalog.h"
#include "db/dbConnection.h"
#include "db/dbValue.h"
#include "dvError.h"
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <sqlite3.h>

namespace {

const QString kSource = QStringLiteral("dbCatalog");
constexpr long kCommandFailed = -2147217900;
constexpr long kNoSuchObject = -2147217865; // 0x80040E37: table or index not found

struct StatementGuard
{
    sqlite3_stmt* stmt;
    ~StatementGuard() { sqlite3_finalize(stmt); }
};

QString text(sqlite3_stmt* stmt, int column)
{
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    return p ? QString::fromUtf8(p, sqlite3_column_bytes(stmt, column)) : QString();
}

QString unquote(QString name)
{
    return name.replace(QStringLiteral("\"\""), QStringLiteral("\""));
}

// Names as SQLite compares them (ASCII letters without regard to case).
QString asciiLower(const QString& name)
{
    QString lower = name;
    for (QChar& c : lower)
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + ('a' - 'A'));
    return lower;
}

[[noreturn]] void refuse(long number, const QString& message)
{
    throw dvError(number, message, kSource);
}

} // namespace

dbCatalog::dbCatalog(dbConnection& connection) : m_connection(connection) {}

QString dbCatalog::quoteName(const QString& name)
{
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

QString dbCatalog::storedIndexName(const QString& table, const QString& indexName)
{
    return table + QStringLiteral("__") + indexName;
}

int dbCatalog::adoType(dbJetType type)
{
    switch (type) {
    case dbJetType::Text: return adType::VarWChar;
    case dbJetType::Memo: return adType::LongVarWChar;
    case dbJetType::Byte: return adType::UnsignedTinyInt;
    case dbJetType::Integer: return adType::SmallInt;
    case dbJetType::Long:
    case dbJetType::Counter: return adType::Integer;
    case dbJetType::Single: return adType::Single;
    case dbJetType::Double: return adType::Double;
    case dbJetType::Currency: return adType::Currency;
    case dbJetType::Date: return adType::Date;
    case dbJetType::YesNo: return adType::Boolean;
    case dbJetType::Unknown: break;
    }
    return adType::Variant;
}

QString dbCatalog::columnSql(const dbColumnDef& c)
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
    if (c.required)
        sql += QStringLiteral(" NOT NULL");
    if (!c.defaultValue.isEmpty())
        sql += QStringLiteral(" DEFAULT ") + c.defaultValue;
    if (c.type == dbJetType::Text) {
        const int size = c.size > 0 ? c.size : 255;
        sql += QStringLiteral(" CHECK (length(%1) <= %2)").arg(q).arg(size);
    }
    if ((c.type == dbJetType::Text || c.type == dbJetType::Memo) && !c.allowZeroLength)
        sql += QStringLiteral(" CHECK (%1 <> '')").arg(q);
    if (c.type == dbJetType::Byte)
        sql += QStringLiteral(" CHECK (%1 BETWEEN 0 AND 255)").arg(q);
    if (c.type == dbJetType::Integer)
        sql += QStringLiteral(" CHECK (%1 BETWEEN -32768 AND 32767)").arg(q);
    return sql;
}

dbCatalog::~dbCatalog()
{
    sqlite3_finalize(m_versionStatement);
}

void dbCatalog::refresh()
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
    sqlite3_reset(m_versionStatement);
    if (version == m_schemaVersion)
        return;
    m_definitions.clear();
    m_columnMaps.clear();
    m_realNames.clear();
    m_tableNames.clear();
    sqlite3_stmt* stmt =
        m_connection.prepare(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"));
    StatementGuard guard{stmt};
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        const QString name = text(stmt, 0);
        // SQLite compares names without regard to ASCII case only.
        const QString key = asciiLower(name);
        if (!m_realNames.contains(key))
            m_realNames.insert(key, name);
        if (!name.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive))
            m_tableNames << name;
    }
    m_schemaVersion = version;
}

QString dbCatalog::realTableName(const QString& table)
{
    refresh();
    return m_realNames.value(asciiLower(table));
}

bool dbCatalog::tableExists(const QString& table)
{
    return !realTableName(table).isEmpty();
}

QStringList dbCatalog::tables()
{
    refresh();
    return m_tableNames;
}

namespace {

// What the CHECKs and AUTOINCREMENT of a CREATE TABLE say about its columns, by lower-case name.
struct ColumnChecks
{
    QHash<QString, int> maxLength;
    QHash<QString, QString> rangeLow;
    QSet<QString> nonEmpty;
    QSet<QString> counters;

    explicit ColumnChecks(const QString& createSql)
    {
        static const QString quoted = QStringLiteral(R"re("((?:[^"]|"")+)")re");
        static const QRegularExpression lengthCheck(
            QStringLiteral(R"re(CHECK\s*\(\s*length\(\s*%1\s*\)\s*<=\s*(\d+)\s*\))re").arg(quoted),
            QRegularExpression::CaseInsensitiveOption);
        static const QRegularExpression rangeCheck(
            QStringLiteral(R"re(CHECK\s*\(\s*%1\s+BETWEEN\s+(-?\d+)\s+AND\s+(-?\d+)\s*\))re").arg(quoted),
            QRegularExpression::CaseInsensitiveOption);
        static const QRegularExpression emptyCheck(QStringLiteral(R"re(CHECK\s*\(\s*%1\s*<>\s*''\s*\))re").arg(quoted),
                                                   QRegularExpression::CaseInsensitiveOption);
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

} // namespace

const dbCatalog::TableDef& dbCatalog::definition(const QString& table)
{
    const QString real = realTableName(table);
    if (real.isEmpty())
        refuse(kNoSuchObject, QStringLiteral("The table '%1' does not exist.").arg(table));
    const QString key = asciiLower(real);
    auto found = m_definitions.constFind(key);
    if (found != m_definitions.constEnd())
        return found.value();
    return m_definitions.insert(key, parseDefinition(real)).value();
}

dbCatalog::TableDef dbCatalog::readDefinition(const QString& table)
{
    return definition(table);
}

dbCatalog::TableDef dbCatalog::parseDefinition(const QString& real)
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
            const int pk = sqlite3_column_int(stmt, 5);
            if (pk > 0)
                keyColumns.emplace_back(pk, c.name);
            const QString key = c.name.toLower();
            if (declared.contains(QLatin1String("YESNO")) || declared.contains(QLatin1String("BIT"))
                || declared.contains(QLatin1String("BOOL"))) {
                c.type = dbJetType::YesNo;
            } else if (declared.contains(QLatin1String("DATE")) || declared.contains(QLatin1String("TIME"))) {
                c.type = dbJetType::Date;
            } else if (declared.contains(QLatin1String("INT"))) {
                c.type = dbJetType::Long;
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
        index.name = name.startsWith(prefix, Qt::CaseInsensitive) ? name.mid(prefix.size()) : name;
        index.unique = unique;
        if (partial) {
            // The condition follows the column list in the statement SQLite keeps.
            sqlite3_stmt* stmt =
                m_connection.prepare(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'index' AND name = ?"));
            StatementGuard guard{stmt};
            const QByteArray bound = name.toUtf8();
            sqlite3_bind_text(stmt, 1, bound.constData(), int(bound.size()), SQLITE_STATIC);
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

std::vector<dbCatalog::Column> dbCatalog::columns(const QString& table)
{
    std::vector<Column> result;
    if (!tableExists(table))
        return result;
    for (const auto& c : definition(table).columns) {
        Column column;
        column.name = c.name;
        column.type = c.type;
        column.required = c.required;
        column.defaultValue = c.defaultValue;
        switch (c.type) {
        case dbJetType::Text: column.size = c.size; break;
        case dbJetType::Memo: column.size = 0; break;
        case dbJetType::Byte: column.size = 1; break;
        case dbJetType::Integer: column.size = 2; break;
        case dbJetType::Single:
        case dbJetType::Long:
        case dbJetType::Counter: column.size = 4; break;
        default: column.size = 8; break;
        }
        if (c.type == dbJetType::YesNo)
            column.size = 2;
        result.push_back(column);
    }
    return result;
}

std::shared_ptr<const dbCatalog::ColumnMap> dbCatalog::columnMap(const QString& table)
{
    const QString real = realTableName(table);
    if (real.isEmpty())
        return nullptr;
    const QString key = asciiLower(real);
    if (const auto found = m_columnMaps.constFind(key); found != m_columnMaps.constEnd())
        return found.value();
    auto map = std::make_shared<ColumnMap>();
    for (const Column& column : columns(real))
        for (const QString& name : {column.name.toLower(), column.name})
            if (!map->contains(name))
                map->insert(name, column);
    m_columnMaps.insert(key, map);
    return map;
}

bool dbCatalog::columnExists(const QString& table, const QString& column)
{
    return columnType(table, column) != dbJetType::Unknown || [&] {
        for (const auto& c : columns(table))
            if (c.name.compare(column, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    }();
}

const dbCatalog::Column* dbCatalog::findColumn(const ColumnMap* map, const QString& column)
{
    if (!map)
        return nullptr;
    // Held under its stored and its lower-case name: any other spelling is looked up in lower
    // case, and a name beyond ASCII (never one of this program's) by comparing.
    if (const auto found = map->constFind(column); found != map->constEnd())
        return &found.value();
    if (const auto found = map->constFind(column.toLower()); found != map->constEnd())
        return &found.value();
    for (const Column& c : *map)
        if (c.name.compare(column, Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

dbJetType dbCatalog::columnType(const QString& table, const QString& column)
{
    const std::shared_ptr<const ColumnMap> map = columnMap(table);
    const Column* found = findColumn(map.get(), column);
    return found ? found->type : dbJetType::Unknown;
}

int dbCatalog::definedSize(const QString& table, const QString& column)
{
    const std::shared_ptr<const ColumnMap> map = columnMap(table);
    const Column* found = findColumn(map.get(), column);
    return found ? found->size : 0;
}

std::vector<dbCatalog::Index> dbCatalog::indexes(const QString& table)
{
    if (!tableExists(table))
        return {};
    const TableDef& def = definition(table);
    std::vector<Index> result;
    if (!def.primaryKey.isEmpty()) {
        Index key;
        key.name = def.keyName;
        key.columns = def.primaryKey;
        key.unique = true;
        key.primaryKey = true;
        result.push_back(key);
    }
    result.insert(result.end(), def.indexes.begin(), def.indexes.end());
    return result;
}

bool dbCatalog::indexExists(const QString& table, const QString& indexName)
{
    for (const auto& index : indexes(table))
        if (index.name.compare(indexName, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QString dbCatalog::primaryKeyName(const QString& table)
{
    return tableExists(table) ? definition(table).keyName : QString();
}

namespace {

QString createTableSql(const QString& table, const std::vector<dbColumnDef>& columns, const QStringList& primaryKey,
                       const QString& keyName)
{
    if (columns.empty())
        refuse(kCommandFailed, QStringLiteral("The table '%1' needs at least one field.").arg(table));
    QStringList parts;
    const bool counterKey = primaryKey.size() == 1
                            && std::any_of(columns.begin(), columns.end(), [&](const dbColumnDef& c) {
                                   return c.type == dbJetType::Counter
                                          && c.name.compare(primaryKey.first(), Qt::CaseInsensitive) == 0;
                               });
    bool counterDone = false;
    for (const auto& c : columns) {
        QString sql = dbCatalog::columnSql(c);
        // An AutoNumber column counts on as Jet's did only as SQLite's rowid key.
        if (c.type == dbJetType::Counter && !counterDone
            && (primaryKey.isEmpty() || (counterKey && c.name.compare(primaryKey.first(), Qt::CaseInsensitive) == 0))) {
            sql += QStringLiteral(" CONSTRAINT %1 PRIMARY KEY AUTOINCREMENT")
                       .arg(dbCatalog::quoteName(primaryKey.isEmpty() ? QStringLiteral("PrimaryKey") : keyName));
            counterDone = true;
        }
        parts << sql;
    }
    if (!primaryKey.isEmpty() && !counterKey) {
        QStringList keys;
        for (const auto& k : primaryKey)
            keys << dbCatalog::quoteName(k);
        parts << QStringLiteral("CONSTRAINT %1 PRIMARY KEY (%2)")
                     .arg(dbCatalog::quoteName(keyName.isEmpty() ? QStringLiteral("PrimaryKey") : keyName),
                          keys.join(QStringLiteral(", ")));
    }
    return QStringLiteral("CREATE TABLE %1 (%2)").arg(dbCatalog::quoteName(table), parts.join(QStringLiteral(", ")));
}

QString createIndexSql(const QString& table, const dbCatalog::Index& index)
{
    QStringList cols;
    for (const auto& c : index.columns)
        cols << dbCatalog::quoteName(c);
    return QStringLiteral("CREATE %1INDEX %2 ON %3 (%4)%5")
        .arg(index.unique ? QStringLiteral("UNIQUE ") : QString(),
             dbCatalog::quoteName(dbCatalog::storedIndexName(table, index.name)), dbCatalog::quoteName(table),
             cols.join(QStringLiteral(", ")),
             index.where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + index.where);
}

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
    explicit FreedPagesKept(dbConnection& c) : connection(c), wiping(secureDelete(c)) { secureDelete(c, 0); }
    ~FreedPagesKept()
    {
        try {
            secureDelete(connection, wiping);
        } catch (...) {
        }
    }
    dbConnection& connection;
    int wiping;
};

} // namespace

void dbCatalog::createTable(const QString& table, const std::vector<dbColumnDef>& columns, const QStringList& primaryKey,
                            const QString& keyName)
{
    if (tableExists(table))
        refuse(kCommandFailed, QStringLiteral("Table '%1' already exists.").arg(table));
    for (const auto& k : primaryKey)
        if (std::none_of(columns.begin(), columns.end(),
                         [&](const dbColumnDef& c) { return c.name.compare(k, Qt::CaseInsensitive) == 0; }))
            refuse(kCommandFailed, QStringLiteral("The key field '%1' is not a field of '%2'.").arg(k, table));
    m_connection.transaction([&] { m_connection.executeNative(createTableSql(table, columns, primaryKey, keyName)); });
    m_connection.schemaChanged();
}

void dbCatalog::dropTable(const QString& table)
{
    const QString real = realTableName(table);
    if (real.isEmpty())
        refuse(kNoSuchObject, QStringLiteral("The table '%1' does not exist.").arg(table));
    m_connection.transaction([&] { m_connection.executeNative(QStringLiteral("DROP TABLE %1").arg(quoteName(real))); });
    m_connection.schemaChanged();
}

void dbCatalog::addColumn(const QString& table, const dbColumnDef& column)
{
    TableDef def = readDefinition(table);
    for (const auto& c : def.columns)
        if (c.name.compare(column.name, Qt::CaseInsensitive) == 0)
            refuse(kCommandFailed, QStringLiteral("Field '%1' already exists in table '%2'.").arg(column.name, table));
    // SQLite adds a column in place unless it must fill existing rows it cannot check.
    if (!(column.required && column.defaultValue.isEmpty()) && column.type != dbJetType::Counter) {
        m_connection.transaction([&] {
            m_connection.executeNative(
                QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(quoteName(realTableName(table)), columnSql(column)));
        });
        m_connection.schemaChanged();
        return;
    }
    def.columns.push_back(column);
    rebuild(table, def);
}

void dbCatalog::alterColumn(const QString& table, const dbColumnDef& column)
{
    TableDef def = readDefinition(table);
    bool found = false;
    for (auto& c : def.columns)
        if (c.name.compare(column.name, Qt::CaseInsensitive) == 0) {
            const QString name = c.name;
            c = column;
            c.name = name;
            found = true;
        }
    if (!found)
        refuse(kNoSuchObject, QStringLiteral("The field '%1' is not in the table '%2'.").arg(column.name, table));
    rebuild(table, def);
}

void dbCatalog::dropColumn(const QString& table, const QString& column)
{
    TableDef def = readDefinition(table);
    const auto it = std::find_if(def.columns.begin(), def.columns.end(),
                                 [&](const dbColumnDef& c) { return c.name.compare(column, Qt::CaseInsensitive) == 0; });
    if (it == def.columns.end())
        refuse(kNoSuchObject, QStringLiteral("The field '%1' is not in the table '%2'.").arg(column, table));
    auto inList = [&](const QStringList& list) { return list.contains(column, Qt::CaseInsensitive); };
    if (inList(def.primaryKey))
        refuse(kCommandFailed, QStringLiteral("Cannot delete a field that is part of an index: '%1'.").arg(column));
    for (const auto& index : def.indexes)
        if (inList(index.columns))
            refuse(kCommandFailed, QStringLiteral("Cannot delete a field that is part of an index: '%1'.").arg(column));
    if (def.columns.size() == 1)
        refuse(kCommandFailed, QStringLiteral("A table must keep at least one field."));
    def.columns.erase(it);
    rebuild(table, def);
}

void dbCatalog::createIndex(const QString& table, const QString& indexName, const QStringList& columns, bool unique,
                            const QString& where)
{
    const QString real = realTableName(table);
    if (real.isEmpty())
        refuse(kNoSuchObject, QStringLiteral("The table '%1' does not exist.").arg(table));
    if (indexExists(real, indexName))
        refuse(kCommandFailed, QStringLiteral("Index '%1' already exists.").arg(indexName));
    Index index;
    index.name = indexName;
    index.columns = columns;
    index.unique = unique;
    index.where = where;
    m_connection.transaction([&] { m_connection.executeNative(createIndexSql(real, index)); });
}

void dbCatalog::dropIndex(const QString& table, const QString& indexName)
{
    const QString real = realTableName(table);
    TableDef def = readDefinition(table);
    for (const auto& index : def.indexes)
        if (index.name.compare(indexName, Qt::CaseInsensitive) == 0) {
            m_connection.transaction([&] {
                m_connection.executeNative(
                    QStringLiteral("DROP INDEX %1").arg(quoteName(storedIndexName(real, index.name))));
            });
            return;
        }
    if (!def.primaryKey.isEmpty() && def.keyName.compare(indexName, Qt::CaseInsensitive) == 0) {
        dropConstraint(table, indexName);
        return;
    }
    refuse(kNoSuchObject, QStringLiteral("The index '%1' is not an index of '%2'.").arg(indexName, table));
}

void dbCatalog::remakeIndexesAround(const QString& table, const std::vector<Index>& indexes,
                                    const std::function<void()>& body)
{
    if (sqlite3_get_autocommit(m_connection.handle())) {
        m_connection.transaction([&] { remakeIndexesAround(table, indexes, body); });
        return;
    }
    const QString real = realTableName(table);
    if (real.isEmpty())
        refuse(kNoSuchObject, QStringLiteral("The table '%1' does not exist.").arg(table));
    for (const Index& index : indexes)
        if (index.primaryKey)
            refuse(kCommandFailed, QStringLiteral("The key '%1' is not made again.").arg(index.name));
    if (!indexes.empty()) {
        const FreedPagesKept kept(m_connection);
        for (const Index& index : indexes)
            m_connection.executeNative(QStringLiteral("DROP INDEX %1").arg(quoteName(storedIndexName(real, index.name))));
    }
    body();
    for (const Index& index : indexes)
        m_connection.executeNative(createIndexSql(real, index));
}

void dbCatalog::addPrimaryKey(const QString& table, const QString& keyName, const QStringList& columns)
{
    TableDef def = readDefinition(table);
    if (!def.primaryKey.isEmpty())
        refuse(kCommandFailed, QStringLiteral("Table '%1' already has a primary key.").arg(table));
    for (const auto& k : columns)
        if (std::none_of(def.columns.begin(), def.columns.end(),
                         [&](const dbColumnDef& c) { return c.name.compare(k, Qt::CaseInsensitive) == 0; }))
            refuse(kNoSuchObject, QStringLiteral("The key field '%1' is not a field of '%2'.").arg(k, table));
    def.primaryKey = columns;
    def.keyName = keyName;
    // Jet's key fields refuse Null.
    for (auto& c : def.columns)
        if (columns.contains(c.name, Qt::CaseInsensitive))
            c.required = true;
    rebuild(table, def);
}

void dbCatalog::dropConstraint(const QString& table, const QString& keyName)
{
    TableDef def = readDefinition(table);
    if (def.primaryKey.isEmpty() || def.keyName.compare(keyName, Qt::CaseInsensitive) != 0) {
        for (const auto& index : def.indexes)
            if (index.name.compare(keyName, Qt::CaseInsensitive) == 0) {
                dropIndex(table, keyName);
                return;
            }
        refuse(kNoSuchObject, QStringLiteral("The constraint '%1' is not a constraint of '%2'.").arg(keyName, table));
    }
    def.primaryKey.clear();
    def.keyName.clear();
    for (auto& c : def.columns)
        if (c.type == dbJetType::Counter)
            c.type = dbJetType::Long;
    rebuild(table, def);
}

void dbCatalog::rebuild(const QString& table, const TableDef& target, const QHash<QString, QString>&)
{
    const QString real = realTableName(table);
    const QString scratch = QStringLiteral("dv_rebuild_") + real;
    const TableDef current = readDefinition(real);
    QStringList common;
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
    const QString rowid = integerKey ? QString() : QStringLiteral("rowid, ");
    m_connection.transaction([&] {
        m_connection.executeNative(createTableSql(scratch, target.columns, target.primaryKey, target.keyName));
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
