#include "db/dbConnection.h"
#include "db/dbCatalog.h"
#include "db/dbJetDdl.h"
#include "db/dbFileCheck.h"
#include "db/dbRecordset.h"
#include "db/dbValue.h"
#include "dvError.h"
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>
#include <sqlite3.h>

#if __has_include("db/JetDialect.h")
#include "db/JetDialect.h"
#define DV_HAS_JET_DIALECT 1
#endif
#if __has_include("db/JetFunctions.h")
#include "db/JetFunctions.h"
#define DV_HAS_JET_FUNCTIONS 1
#endif

namespace {

const QString kSource = QStringLiteral("dbConnection");
// Numbers of failures that ARCHITECTURE's mapping leaves to the layer.
constexpr long kNotADatabase = -2147217843; // wrong key or a file that is not a database
constexpr long kCommandFailed = -2147217900; // the statement itself is wrong
constexpr long kInternal = -2147418113;      // the program's own pending statement locks

struct StatementGuard
{
    sqlite3_stmt* stmt;
    ~StatementGuard() { sqlite3_finalize(stmt); }
};

// The table an INSERT, REPLACE or UPDATE writes to.
QString writeTarget(const QString& sql)
{
    static const QRegularExpression re(
        QStringLiteral(R"re(^\s*(?:INSERT(?:\s+OR\s+\w+)?\s+INTO|REPLACE\s+INTO|UPDATE(?:\s+OR\s+\w+)?)\s+)re"
                       R"re((?:"((?:[^"]|"")+)"|\[([^\]]+)\]|`([^`]+)`|([\w$]+)))re"),
        QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(sql);
    if (!m.hasMatch())
        return QString();
    for (int i = 1; i <= 4; ++i)
        if (m.capturedLength(i) > 0)
            return i == 1 ? m.captured(1).replace(QStringLiteral("\"\""), QStringLiteral("\"")) : m.captured(i);
    return QString();
}

bool isDdl(const QString& sql)
{
    static const QRegularExpression re(QStringLiteral(R"re(^\s*(CREATE|ALTER|DROP)\b)re"),
                                       QRegularExpression::CaseInsensitiveOption);
    return re.match(sql).hasMatch();
}

} // namespace

std::shared_ptr<dbConnection> dbConnection::create()
{
    return std::make_shared<dbConnection>();
}

dbConnection::dbConnection() = default;

dbConnection::~dbConnection()
{
    close();
}

void dbConnection::open(const QString& filePath, const QByteArray& key, bool createIfMissing)
{
    close();
    if (!createIfMissing && !QFileInfo::exists(filePath))
        throw dvError(dvErr::FileNotFound, QStringLiteral("Could not find file '%1'.").arg(filePath), kSource);
    if (!createIfMissing)
        refuseDamagedFile(filePath);
    sqlite3* db = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | (createIfMissing ? SQLITE_OPEN_CREATE : 0) | SQLITE_OPEN_NOMUTEX;
    int rc = sqlite3_open_v2(QFile::encodeName(filePath).constData(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        const QString message = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("out of memory");
        sqlite3_close(db);
        throw dvError(dvErr::PathFileAccess, QStringLiteral("The database '%1' cannot be opened: %2").arg(filePath, message),
                      kSource);
    }
    m_db = db;
    m_path = filePath;
    try {
        rc = sqlite3_key(m_db, key.constData(), key.size());
        if (rc != SQLITE_OK)
            fail(rc);
        sqlite3_busy_timeout(m_db, m_busyTimeoutMs);
        executeNative(QStringLiteral("PRAGMA cipher_page_size = 4096"));
        // Reading the schema is the first access that needs the key: a wrong key or a file
        // that is not a database stops here.
        rc = sqlite3_exec(m_db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) {
            const int primary = rc & 0xff;
            if (primary == SQLITE_NOTADB) {
                refuseDamagedFile(filePath);
                throw dvError(kNotADatabase,
                              QStringLiteral("'%1' is not a database of this program or its key does not match.")
                                  .arg(filePath),
                              kSource);
            }
            fail(rc);
        }
        executeNative(QStringLiteral("PRAGMA journal_mode = WAL"));
        executeNative(QStringLiteral("PRAGMA synchronous = FULL"));
#ifdef DV_HAS_JET_FUNCTIONS
        JetFunctions::Register(m_db);
#endif
        sqlite3_update_hook(m_db, &dbConnection::updateHook, this);
    } catch (...) {
        close();
        throw;
    }
}

void dbConnection::close()
{
    if (!m_db)
        return;
    m_normalised.clear();
    m_catalog.reset();
    // Statements still open in forward-only sets would keep the file open; v2 closes once
    // they are finalized.
    sqlite3_close_v2(m_db);
    m_db = nullptr;
    m_groupDepth = 0;
}

QString dbConnection::translate(const QString& jetSql)
{
#ifdef DV_HAS_JET_DIALECT
    return JetDialect::Translate(jetSql);
#else
    return jetSql;
#endif
}

void dbConnection::fail(int rc, const QString& sqlForErrors) const
{
    Q_UNUSED(sqlForErrors);
    const QString message = m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QString::fromUtf8(sqlite3_errstr(rc));
    switch (rc & 0xff) {
    case SQLITE_BUSY:
        throw dvError(dvErr::LockConflict,
                      QStringLiteral("The database is in use by another program; the change could not be made (%1).")
                          .arg(message),
                      kSource);
    case SQLITE_LOCKED:
        throw dvError(kInternal, QStringLiteral("A statement of this program still holds the table: %1").arg(message),
                      kSource);
    case SQLITE_CONSTRAINT:
    case SQLITE_TOOBIG:
    case SQLITE_MISMATCH:
        throw dvError(dvErr::ConstraintFailed, message, kSource);
    case SQLITE_NOTADB:
        throw dvError(kNotADatabase, message, kSource);
    case SQLITE_CORRUPT:
        throw dvError(dvErr::DamagedDatabase,
                      QStringLiteral("The company database '%1' is damaged (%2).").arg(m_path, message), kSource);
    case SQLITE_READONLY:
        throw dvError(dvErr::ReadOnlyDatabase, dbFileCheck::ReadOnlyNotice(m_path), kSource);
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
    case SQLITE_FULL:
    case SQLITE_PERM:
        throw dvError(dvErr::PathFileAccess, message, kSource);
    default:
        throw dvError(kCommandFailed, message, kSource);
    }
}

void dbConnection::requireOpenConnection() const
{
    if (!m_db)
        throw dvError(dvErr::ObjectNotSet,
                      QStringLiteral("The database connection is not open."), kSource);
}

sqlite3_stmt* dbConnection::prepare(const QString& sqliteSql, const QString& jetSqlForErrors)
{
    requireOpenConnection();
    const QByteArray text = sqliteSql.toUtf8();
    sqlite3_stmt* stmt = nullptr;
    const int rc = sqlite3_prepare_v2(m_db, text.constData(), text.size(), &stmt, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(stmt);
        fail(rc, jetSqlForErrors.isEmpty() ? sqliteSql : jetSqlForErrors);
    }
    if (!stmt)
        throw dvError(kCommandFailed, QStringLiteral("The statement is empty."), kSource);
    return stmt;
}

void dbConnection::bind(sqlite3_stmt* stmt, const QVariantList& params)
{
    const int expected = sqlite3_bind_parameter_count(stmt);
    if (expected != params.size())
        throw dvError(dvErr::InvalidProcedureCall,
                      QStringLiteral("The statement takes %1 values, %2 were given.").arg(expected).arg(params.size()),
                      kSource);
    for (int i = 0; i < params.size(); ++i) {
        const int rc = dbValue::bind(stmt, i + 1, params.at(i));
        if (rc != SQLITE_OK)
            fail(rc);
    }
}

void dbConnection::executeNative(const QString& sqliteSql, const QVariantList& params)
{
    sqlite3_stmt* stmt = prepare(sqliteSql);
    StatementGuard guard{stmt};
    bind(stmt, params);
    stepAction(stmt, sqliteSql);
}

void dbConnection::updateHook(void* self, int op, const char*, const char* table, long long rowid)
{
    auto* conn = static_cast<dbConnection*>(self);
    if (!conn->m_collecting || op == SQLITE_DELETE)
        return;
    if (qstricmp(table, conn->m_collectTable.constData()) != 0)
        return;
    conn->m_pendingRows.push_back(rowid);
}

const dbConnection::NormalisedTable* dbConnection::normalisedTable(const QString& table)
{
    const QString key = table.toLower();
    auto found = m_normalised.constFind(key);
    if (found != m_normalised.constEnd())
        return found.value().get();
    auto entry = std::make_shared<NormalisedTable>();
    for (const auto& column : catalog().columns(table)) {
        if (column.type == dbJetType::Date)
            entry->dateColumns.push_back(column.name);
        else if (column.type == dbJetType::YesNo)
            entry->yesNoColumns.push_back(column.name);
    }
    m_normalised.insert(key, entry);
    return entry.get();
}

void dbConnection::normalisePending(const QString& table, const NormalisedTable& columns)
{
    std::vector<long long> rows;
    rows.swap(m_pendingRows);
    if (rows.empty())
        return;
    QStringList names;
    for (const auto& c : columns.dateColumns)
        names << dbCatalog::quoteName(c);
    for (const auto& c : columns.yesNoColumns)
        names << dbCatalog::quoteName(c);
    const QString quotedTable = dbCatalog::quoteName(table);
    sqlite3_stmt* select =
        prepare(QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?").arg(names.join(QStringLiteral(", ")), quotedTable));
    StatementGuard selectGuard{select};
    QStringList sets;
    for (const auto& n : names)
        sets << n + QStringLiteral(" = ?");
    sqlite3_stmt* update = prepare(
        QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?").arg(quotedTable, sets.join(QStringLiteral(", "))));
    StatementGuard updateGuard{update};
    const int dateCount = static_cast<int>(columns.dateColumns.size());
    const int count = names.size();
    QVariantList values(count);
    for (long long rowid : rows) {
        sqlite3_reset(select);
        sqlite3_bind_int64(select, 1, rowid);
        int rc = sqlite3_step(select);
        if (rc == SQLITE_DONE)
            continue; // written and deleted again by the same statement
        if (rc != SQLITE_ROW)
            fail(rc);
        bool changed = false;
        for (int i = 0; i < count; ++i) {
            const QVariant raw = dbValue::column(select, i);
            values[i] = raw;
            if (!raw.isValid())
                continue;
            if (i < dateCount) {
                const auto stored = dbValue::normaliseDate(raw);
                if (!stored)
                    throw dvError(dvErr::ConstraintFailed,
                                  QStringLiteral("Data type mismatch: '%1' is not a date for the field %2.")
                                      .arg(raw.toString(), names.at(i)),
                                  kSource);
                if (raw.typeId() != QMetaType::QString || *stored != raw.toString()) {
                    values[i] = *stored;
                    changed = true;
                }
            } else {
                const auto stored = dbValue::normaliseYesNo(raw);
                if (!stored)
                    throw dvError(dvErr::ConstraintFailed,
                                  QStringLiteral("Data type mismatch: '%1' is not Yes or No for the field %2.")
                                      .arg(raw.toString(), names.at(i)),
                                  kSource);
                if (raw.typeId() != QMetaType::LongLong || raw.toLongLong() != *stored) {
                    values[i] = *stored;
                    changed = true;
                }
            }
        }
        if (!changed)
            continue;
        sqlite3_reset(update);
        for (int i = 0; i < count; ++i)
            dbValue::bind(update, i + 1, values.at(i));
        sqlite3_bind_int64(update, count + 1, rowid);
        rc = sqlite3_step(update);
        if (rc != SQLITE_DONE)
            fail(rc);
    }
}

qint64 dbConnection::stepAction(sqlite3_stmt* stmt, const QString& sqlForErrors)
{
    const QString target = sqlite3_stmt_readonly(stmt) ? QString() : writeTarget(QString::fromUtf8(sqlite3_sql(stmt)));
    const NormalisedTable* columns = nullptr;
    if (!target.isEmpty()) {
        columns = normalisedTable(target);
        if (columns->dateColumns.empty() && columns->yesNoColumns.empty())
            columns = nullptr;
    }
    m_pendingRows.clear();
    m_collectTable = target.toUtf8();
    m_collecting = columns != nullptr;
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    }
    m_collecting = false;
    if (rc != SQLITE_DONE) {
        m_pendingRows.clear();
        fail(rc, sqlForErrors);
    }
    const qint64 changed = sqlite3_changes(m_db);
    if (columns)
        normalisePending(target, *columns);
    return changed;
}

qint64 dbConnection::runAction(const QString& sqliteSql, const QVariantList& params, const QString& jetSql)
{
    sqlite3_stmt* stmt = prepare(sqliteSql, jetSql);
    StatementGuard guard{stmt};
    bind(stmt, params);
    return stepAction(stmt, jetSql);
}

template <typename Body>
qint64 dbConnection::inOwnTransaction(Body body)
{
    requireOpenConnection();
    if (!sqlite3_get_autocommit(m_db)) {
        const QByteArray name = "dv_stmt_" + QByteArray::number(++m_savepointSeq);
        exec("SAVEPOINT " + name);
        try {
            const qint64 changed = body();
            exec("RELEASE " + name);
            return changed;
        } catch (...) {
            execQuietly("ROLLBACK TO " + name);
            execQuietly("RELEASE " + name);
            throw;
        }
    }
    exec("BEGIN IMMEDIATE");
    try {
        const qint64 changed = body();
        exec("COMMIT");
        return changed;
    } catch (...) {
        execQuietly("ROLLBACK");
        throw;
    }
}

void dbConnection::exec(const QByteArray& sql)
{
    const int rc = sqlite3_exec(m_db, sql.constData(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        fail(rc);
}

void dbConnection::execQuietly(const QByteArray& sql) noexcept
{
    if (m_db)
        sqlite3_exec(m_db, sql.constData(), nullptr, nullptr, nullptr);
}

qint64 dbConnection::execute(const QString& jetSql, const QVariantList& params)
{
    requireOpenConnection();
    if (isDdl(jetSql)) {
        if (dbJetDdl::apply(*this, jetSql)) {
            schemaChanged();
            return 0;
        }
    }
    const QString sql = translate(jetSql);
    const bool ddl = isDdl(sql);
    const qint64 changed = inOwnTransaction([&] { return runAction(sql, params, jetSql); });
    if (ddl)
        schemaChanged();
    return changed;
}

void dbConnection::transaction(const std::function<void()>& body)
{
    inOwnTransaction([&] {
        body();
        return qint64(0);
    });
}

std::shared_ptr<dbRecordset> dbConnection::query(const QString& jetSql, const QVariantList& params, dbCursor cursor)
{
    requireOpenConnection();
    const QString sql = translate(jetSql);
    sqlite3_stmt* stmt = nullptr;
    QString baseTable;
    if (cursor == dbCursor::Static)
        stmt = prepareWithRowId(sql, baseTable);
    if (!stmt)
        stmt = prepare(sql, jetSql);
    try {
        bind(stmt, params);
    } catch (...) {
        sqlite3_finalize(stmt);
        throw;
    }
    auto rs = std::make_shared<dbRecordset>();
    rs->openStatement(weak_from_this().lock(), stmt, cursor, baseTable, !baseTable.isEmpty(), jetSql);
    return rs;
}

sqlite3_stmt* dbConnection::prepareWithRowId(const QString& sql, QString& baseTable)
{
    // A set over one table writes back by rowid, asked for as a hidden first column. When
    // the statement reads several tables (rowid is then ambiguous), a subquery, groups or
    // only computed values, the set stays read-only.
    static const QRegularExpression lead(QStringLiteral(R"re(^\s*SELECT\s+)re"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression grouped(QStringLiteral(R"re(\b(DISTINCT|GROUP\s+BY|UNION|INTERSECT|EXCEPT|JOIN)\b)re"),
                                            QRegularExpression::CaseInsensitiveOption);
    const auto m = lead.match(sql);
    if (!m.hasMatch() || grouped.match(sql).hasMatch())
        return nullptr;
    const QByteArray text =
        (sql.left(m.capturedEnd()) + QStringLiteral("rowid AS \"dv__rowid\", ") + sql.mid(m.capturedEnd())).toUtf8();
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(m_db, text.constData(), text.size(), &stmt, nullptr) != SQLITE_OK || !stmt) {
        sqlite3_finalize(stmt);
        return nullptr;
    }
    const int count = sqlite3_column_count(stmt);
    QString table;
    for (int i = 1; i < count; ++i) {
        const char* name = sqlite3_column_table_name(stmt, i);
        if (!name)
            continue;
        const QString t = QString::fromUtf8(name);
        if (table.isEmpty())
            table = t;
        else if (table.compare(t, Qt::CaseInsensitive) != 0) {
            table.clear();
            break;
        }
    }
    const char* rowidTable = sqlite3_column_table_name(stmt, 0);
    if (table.isEmpty() || !rowidTable || table.compare(QString::fromUtf8(rowidTable), Qt::CaseInsensitive) != 0) {
        sqlite3_finalize(stmt);
        return nullptr;
    }
    baseTable = table;
    return stmt;
}

QVariant dbConnection::scalar(const QString& jetSql, const QVariantList& params)
{
    requireOpenConnection();
    sqlite3_stmt* stmt = prepare(translate(jetSql), jetSql);
    StatementGuard guard{stmt};
    bind(stmt, params);
    const int rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW)
        return sqlite3_column_count(stmt) > 0 ? dbValue::column(stmt, 0) : QVariant();
    if (rc != SQLITE_DONE)
        fail(rc, jetSql);
    return QVariant();
}

qint64 dbConnection::lastInsertRowId() const
{
    return m_db ? sqlite3_last_insert_rowid(m_db) : 0;
}

void dbConnection::beginGroup()
{
    requireOpenConnection();
    if (m_groupDepth == 0)
        exec("BEGIN IMMEDIATE");
    else
        exec("SAVEPOINT dv_group_" + QByteArray::number(m_groupDepth));
    ++m_groupDepth;
}

void dbConnection::commitGroup()
{
    if (m_groupDepth <= 0)
        throw dvError(dvErr::InvalidProcedureCall, QStringLiteral("No transaction is open."), kSource);
    --m_groupDepth;
    if (m_groupDepth > 0) {
        exec("RELEASE dv_group_" + QByteArray::number(m_groupDepth));
        return;
    }
    try {
        exec("COMMIT");
    } catch (...) {
        execQuietly("ROLLBACK");
        throw;
    }
}

void dbConnection::rollbackGroup()
{
    if (m_groupDepth <= 0)
        return;
    --m_groupDepth;
    if (m_groupDepth > 0) {
        const QByteArray name = "dv_group_" + QByteArray::number(m_groupDepth);
        execQuietly("ROLLBACK TO " + name);
        execQuietly("RELEASE " + name);
    } else {
        execQuietly("ROLLBACK");
    }
}

void dbConnection::setBusyTimeoutMs(int ms)
{
    m_busyTimeoutMs = ms;
    if (m_db)
        sqlite3_busy_timeout(m_db, ms);
}

dbCatalog& dbConnection::catalog()
{
    if (!m_catalog)
        m_catalog = std::make_unique<dbCatalog>(*this);
    return *m_catalog;
}

void dbConnection::schemaChanged()
{
    m_normalised.clear();
    m_columnCache.clear();
    m_columnCacheTables.clear();
}

dbJetType dbConnection::columnType(const QString& table, const QString& column)
{
    const QString t = table.toLower();
    if (!m_columnCacheTables.contains(t)) {
        for (const auto& c : catalog().columns(table))
            m_columnCache.insert(t + QLatin1Char('\n') + c.name.toLower(), {c.type, c.size});
        m_columnCacheTables.insert(t, true);
    }
    return m_columnCache.value(t + QLatin1Char('\n') + column.toLower(), {dbJetType::Unknown, 0}).first;
}

int dbConnection::columnSize(const QString& table, const QString& column)
{
    columnType(table, column);
    return m_columnCache.value(table.toLower() + QLatin1Char('\n') + column.toLower(), {dbJetType::Unknown, 0}).second;
}

void dbConnection::refuseDamagedFile(const QString& filePath)
{
    const QString damage = dbFileCheck::Damage(filePath);
    if (!damage.isEmpty())
        throw dvError(dvErr::DamagedDatabase,
                      QStringLiteral("The company database '%1' is damaged: it %2.").arg(filePath, damage), kSource);
}

void dbConnection::openReadOnly(const QString& filePath, const QByteArray& key)
{
    close();
    if (!QFileInfo::exists(filePath))
        throw dvError(dvErr::FileNotFound, QStringLiteral("Could not find file '%1'.").arg(filePath), kSource);
    refuseDamagedFile(filePath);
    // Without a log beside it the file holds every committed change, and "immutable" reads it
    // without making the log's side files; a log present belongs to a program using the file.
    QUrl uri = QUrl::fromLocalFile(QFileInfo(filePath).absoluteFilePath());
    if (!QFileInfo::exists(filePath + QStringLiteral("-wal")))
        uri.setQuery(QStringLiteral("immutable=1"));
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(uri.toEncoded().constData(), &db,
                                   SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        const QString message = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("out of memory");
        sqlite3_close(db);
        throw dvError(dvErr::PathFileAccess, QStringLiteral("The database '%1' cannot be opened: %2").arg(filePath, message),
                      kSource);
    }
    m_db = db;
    m_path = filePath;
    try {
        if (sqlite3_key(m_db, key.constData(), key.size()) != SQLITE_OK)
            fail(sqlite3_errcode(m_db));
        sqlite3_busy_timeout(m_db, m_busyTimeoutMs);
        executeNative(QStringLiteral("PRAGMA cipher_page_size = 4096"));
        const int read = sqlite3_exec(m_db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
        if ((read & 0xff) == SQLITE_NOTADB)
            throw dvError(kNotADatabase,
                          QStringLiteral("'%1' is not a database of this program or its key does not match.").arg(filePath),
                          kSource);
        if (read != SQLITE_OK)
            fail(read);
#ifdef DV_HAS_JET_FUNCTIONS
        JetFunctions::Register(m_db);
#endif
    } catch (...) {
        close();
        throw;
    }
}
