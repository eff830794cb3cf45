/*
 * Answers questions about the schema from a cached copy, and checks schema changes before handing
 * them to a dbCatalogSource, which does what differs between a file and a server. Lookups of a
 * table's details go through realTableName(), whose refresh() compares the source's version number
 * with the one last read and starts the cache anew when they differ; definitions and column maps
 * are then filled in table by table as they are asked for. A change looks up the table, refuses
 * what cannot be done, runs its statements through the source, and leaves the cache to be read
 * again.
 */
#include "db/dbCatalog.h"
#include "db/dbCatalogSource.h"
#include "db/dbConnection.h"
#include "db/dbServerEngine.h"
#include "dvError.h"
#include <algorithm>

namespace {

constexpr long kCommandFailed = dbCatalogSource::kCommandFailed;
constexpr long kNoSuchObject = dbCatalogSource::kNoSuchObject;

[[noreturn]] void refuse(long number, const QString& message)
{
    dbCatalogSource::refuse(number, message);
}

// Table names are keyed in m_read in this form: only A to Z change, so "ORDERS" becomes "orders"
// while the first letter of "Ärzte" stays as it is.
QString asciiLower(const QString& name)
{
    return dbCatalogSource::asciiLower(name);
}

} // namespace

dbCatalog::dbCatalog(dbConnection& connection) : m_connection(connection) {}

dbCatalog::~dbCatalog() = default;

dbCatalogSource& dbCatalog::source()
{
    // The choice is kept, except that a source chosen while the connection was closed is replaced
    // at the first call after it opens. The replacement destroys the old source, so a reference to
    // it must not be held across the opening.
    if (!m_source || (!m_sourceOfOpening && m_connection.isOpen())) {
        // The one place the storage is asked: a company on a server has its server engine.
        if (dbServerEngine* engine = m_connection.serverEngine())
            m_source = std::make_unique<dbServerCatalogSource>(*this, m_connection, engine->server());
        else
            m_source = std::make_unique<dbFileCatalogSource>(*this, m_connection);
        m_sourceOfOpening = m_connection.isOpen();
    }
    return *m_source;
}

QString dbCatalog::quoteName(const QString& name)
{
    // A quote inside the name is doubled, so A"B becomes "A""B" and does not end the identifier
    // early.
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

QString dbCatalog::storedIndexName(const QString& table, const QString& indexName)
{
    // Table Orders and index ByDate give Orders__ByDate. The sources cut the same prefix off when
    // they read the indexes, so the two must change together.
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

QString dbCatalog::knownTableName(const QString& stored) const
{
    // Does not call refresh(): before the first read the list is empty and the stored name comes
    // back unchanged.
    for (const QString& name : m_read.tableNames)
        if (asciiLower(name) == asciiLower(stored))
            return name;
    return stored;
}

void dbCatalog::keepForNextOpening()
{
    // m_schemaVersion is -1 while nothing has been read, so an empty cache is not kept as if it
    // were the schema.
    if (m_changedHere || m_schemaVersion == -1 || !m_source)
        return;
    m_source->keepForNextOpening(m_read);
}

// Storing the source's version along with the kept schema makes the next refresh() find equal
// numbers and read nothing.
void dbCatalog::takeKeptAtOpening()
{
    // Once a connection, before anything is read: what the last closing kept, while the
    // schema is as it was.
    if (m_schemaVersion == -1 && !m_changedHere && source().takeKept(m_read))
        m_schemaVersion = source().schemaVersion();
}

void dbCatalog::refresh()
{
    dbCatalogSource& from = source();
    // The first call and the first one after forget() compare with -1 and so read. A server's
    // source gives 0 each time, so there only forget() brings a new read; on a file a moved number
    // does it too.
    const qint64 version = from.schemaVersion();
    if (version == m_schemaVersion)
        return;
    // The version is stored last: if readTables() throws, the old number stays and the next call
    // reads again instead of answering from an empty cache.
    m_read = Schema();
    from.readTables(m_read.realNames, m_read.tableNames);
    m_schemaVersion = version;
}

QString dbCatalog::realTableName(const QString& table)
{
    refresh();
    // An unknown table gives an empty string, which the callers test for. On a server the result
    // is the stored lower-case name, not the one the table was made with.
    return m_read.realNames.value(asciiLower(table));
}

bool dbCatalog::tableExists(const QString& table)
{
    return !realTableName(table).isEmpty();
}

QStringList dbCatalog::tables()
{
    refresh();
    return m_read.tableNames;
}

// The reference points into m_read.definitions. A later insertion, or a refresh() that starts the
// cache anew, can invalidate it, so use it before the next call to the catalog or take a copy with
// readDefinition().
const dbCatalog::TableDef& dbCatalog::definition(const QString& table)
{
    const QString real = realTableName(table);
    if (real.isEmpty())
        refuse(kNoSuchObject, QStringLiteral("The table '%1' does not exist.").arg(table));
    // Keyed by the stored name, so different spellings of a table share one entry.
    const QString key = asciiLower(real);
    auto found = m_read.definitions.constFind(key);
    if (found != m_read.definitions.constEnd())
        return found.value();
    return m_read.definitions.insert(key, source().readDefinition(real)).value();
}

// Gives a copy for the schema changes to edit, which leaves the cached definition as the database
// has it.
dbCatalog::TableDef dbCatalog::readDefinition(const QString& table)
{
    return definition(table);
}

std::vector<dbColumnDef> dbCatalog::columnDefinitions(const QString& table)
{
    return tableExists(table) ? definition(table).columns : std::vector<dbColumnDef>();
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
        // YesNo has no case of its own above, so it arrives here with 8 and is set to 2.
        if (c.type == dbJetType::YesNo)
            column.size = 2;
        result.push_back(column);
    }
    return result;
}

// The map is shared, not lent: a caller's pointer keeps its map alive when a refresh() drops the
// cache's own.
std::shared_ptr<const dbCatalog::ColumnMap> dbCatalog::columnMap(const QString& table)
{
    const QString real = realTableName(table);
    if (real.isEmpty())
        return nullptr;
    const QString key = asciiLower(real);
    if (const auto found = m_read.columnMaps.constFind(key); found != m_read.columnMaps.constEnd())
        return found.value();
    auto map = std::make_shared<ColumnMap>();
    // A field OrderDate is entered as "orderdate" and as "OrderDate"; a name already in lower case
    // gets a single entry.
    for (const Column& column : columns(real))
        for (const QString& name : {column.name.toLower(), column.name})
            if (!map->contains(name))
                map->insert(name, column);
    m_read.columnMaps.insert(key, map);
    return map;
}

bool dbCatalog::columnExists(const QString& table, const QString& column)
{
    // A column whose type could not be told is Unknown, just as a missing one is, so the names are
    // compared before the answer is no.
    return columnType(table, column) != dbJetType::Unknown || [&] {
        for (const auto& c : columns(table))
            if (c.name.compare(column, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    }();
}

// The pointer leads into the map, so the caller must hold the map for as long as it uses the
// column; columnType() and definedSize() keep their shared pointer in a local for that.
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
    // A TableDef holds the key apart from its other indexes. Here it is put first as a unique
    // index, so indexExists() finds the key's name too.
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

void dbCatalog::createTable(const QString& table, const std::vector<dbColumnDef>& columns, const QStringList& primaryKey,
                            const QString& keyName)
{
    if (tableExists(table))
        refuse(kCommandFailed, QStringLiteral("Table '%1' already exists.").arg(table));
    for (const auto& k : primaryKey)
        if (std::none_of(columns.begin(), columns.end(),
                         [&](const dbColumnDef& c) { return c.name.compare(k, Qt::CaseInsensitive) == 0; }))
            refuse(kCommandFailed, QStringLiteral("The key field '%1' is not a field of '%2'.").arg(k, table));
    dbCatalogSource& to = source();
    // The table and its descriptions go in together: on a server the field types are read back
    // from the comments, and a table without them would come back with Unknown types.
    m_connection.transaction([&] {
        to.runSchema(to.createTableSql(table, columns, primaryKey, keyName));
        to.describeTable(table, columns, primaryKey, keyName);
    });
    forget();
    m_connection.schemaChanged();
}

void dbCatalog::dropTable(const QString& table)
{
    const QString real = realTableName(table);
    if (real.isEmpty())
        refuse(kNoSuchObject, QStringLiteral("The table '%1' does not exist.").arg(table));
    // real is the name as stored, so it is quoted without being folded again.
    m_connection.transaction([&] { source().runSchema(QStringLiteral("DROP TABLE %1").arg(quoteName(real))); });
    forget();
    m_connection.schemaChanged();
}

void dbCatalog::addColumn(const QString& table, const dbColumnDef& column)
{
    TableDef def = readDefinition(table);
    for (const auto& c : def.columns)
        if (c.name.compare(column.name, Qt::CaseInsensitive) == 0)
            refuse(kCommandFailed, QStringLiteral("Field '%1' already exists in table '%2'.").arg(column.name, table));
    source().addColumn(table, std::move(def), column);
}

void dbCatalog::alterColumn(const QString& table, const dbColumnDef& column)
{
    TableDef def = readDefinition(table);
    bool found = false;
    for (auto& c : def.columns)
        if (c.name.compare(column.name, Qt::CaseInsensitive) == 0) {
            // The new definition replaces the old one but the stored spelling stays: altering
            // "orderdate" on a field OrderDate does not rename it.
            const QString name = c.name;
            c = column;
            c.name = name;
            found = true;
        }
    if (!found)
        refuse(kNoSuchObject, QStringLiteral("The field '%1' is not in the table '%2'.").arg(column.name, table));
    // On a file the rows are copied into a table with the new rules, so a value that breaks them,
    // such as 12 characters in a Text now limited to 10, makes the copy fail.
    source().rebuild(table, def);
}

void dbCatalog::dropColumn(const QString& table, const QString& column)
{
    TableDef def = readDefinition(table);
    const auto it = std::find_if(def.columns.begin(), def.columns.end(),
                                 [&](const dbColumnDef& c) { return c.name.compare(column, Qt::CaseInsensitive) == 0; });
    if (it == def.columns.end())
        refuse(kNoSuchObject, QStringLiteral("The field '%1' is not in the table '%2'.").arg(column, table));
    // Fields of the key or of an index are refused because the rebuild makes both again from this
    // definition and would name a field no longer there.
    auto inList = [&](const QStringList& list) { return list.contains(column, Qt::CaseInsensitive); };
    if (inList(def.primaryKey))
        refuse(kCommandFailed, QStringLiteral("Cannot delete a field that is part of an index: '%1'.").arg(column));
    for (const auto& index : def.indexes)
        if (inList(index.columns))
            refuse(kCommandFailed, QStringLiteral("Cannot delete a field that is part of an index: '%1'.").arg(column));
    if (def.columns.size() == 1)
        refuse(kCommandFailed, QStringLiteral("A table must keep at least one field."));
    def.columns.erase(it);
    source().rebuild(table, def);
}

void dbCatalog::createIndex(const QString& table, const QString& indexName, const QStringList& columns, bool unique,
                            const QString& where)
{
    const QString real = realTableName(table);
    if (real.isEmpty())
        refuse(kNoSuchObject, QStringLiteral("The table '%1' does not exist.").arg(table));
    // The key is in the list searched here, so an index cannot take the key's name either.
    if (indexExists(real, indexName))
        refuse(kCommandFailed, QStringLiteral("Index '%1' already exists.").arg(indexName));
    Index index;
    index.name = indexName;
    index.columns = columns;
    index.unique = unique;
    index.where = where;
    dbCatalogSource& to = source();
    m_connection.transaction([&] {
        to.runSchema(to.createIndexSql(real, index));
        to.describeIndex(real, indexName, where);
    });
    forget();
}

void dbCatalog::dropIndex(const QString& table, const QString& indexName)
{
    const QString real = realTableName(table);
    TableDef def = readDefinition(table);
    // Ordinary indexes are tried first and the key after them; dropConstraint() goes the other way
    // round. Each hands over only a name it has found in the definition, so the two do not call
    // each other without end.
    for (const auto& index : def.indexes)
        if (index.name.compare(indexName, Qt::CaseInsensitive) == 0) {
            dbCatalogSource& to = source();
            const QString name = to.storedName(storedIndexName(real, index.name));
            m_connection.transaction([&] { to.runSchema(QStringLiteral("DROP INDEX %1").arg(name)); });
            forget();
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
    source().remakeIndexesAround(table, indexes, body);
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
    source().addPrimaryKey(table, std::move(def), keyName, columns);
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
    source().dropPrimaryKey(table, std::move(def));
}
