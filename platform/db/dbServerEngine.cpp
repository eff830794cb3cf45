#include "db/dbServerEngine.h"
#include "db/dbCatalog.h"
#include "db/dbConnection.h"
#include "db/dbJetDdl.h"
#include "db/dbRecordset.h"
#include "db/dbStatementText.h"
#include "db/dbStoredRows.h"
#include "db/dbValue.h"
#include "db/dbWritePlan.h"
#include "db/JetDialect.h"
#include "dvError.h"
#include <QRegularExpression>
#include <algorithm>
#include <tuple>

using namespace dbStatementText;

namespace {

const QString kSource = QStringLiteral("dbConnection");
// Statements kept; all of them go when the cache is full.
constexpr int kCachedStatements = 1000;

} // namespace

dbServerEngine::dbServerEngine(dbConnection& owner, std::unique_ptr<dbServer> server)
    : m_owner(owner), m_server(std::move(server))
{
    // Failures naming a table of the server name it as the company knows it.
    m_server->setTableNamer([this](const QString& stored) {
        return m_owner.m_catalog ? m_owner.m_catalog->knownTableName(stored) : stored;
    });
}

std::unique_ptr<dbServerEngine> dbServerEngine::open(dbConnection& owner, const dbServerAddress& address,
                                                     int lockTimeoutMs, dbServer::Making making,
                                                     const QString& unfinishedOf)
{
    auto server = std::make_unique<dbServer>(address, lockTimeoutMs, making, unfinishedOf);
    return std::unique_ptr<dbServerEngine>(new dbServerEngine(owner, std::move(server)));
}

// ---- the company's making, leftovers and lock ------------------------------------------

namespace {

// Drops the companies of the server's database made under their own name whose creation (or
// move there) was cut short and that no one holds any more. One that cannot be dropped stays
// noted, never listed, for the next listing or creation to try again.
void dropCutShort(dbServer& server)
{
    for (const QString& schema : server.unfinishedOfTheirOwn()) {
        try {
            server.dropUnfinished(schema);
        } catch (const dvError&) {
        }
    }
}

} // namespace

QStringList dbServerEngine::companies(const dbServerAddress& database)
{
    dbServer server(database);
    const QStringList names = server.dovraneSchemas();
    dropCutShort(server);
    return names;
}

void dbServerEngine::dropCutShortCompanies(const dbServerAddress& database)
{
    dbServer server(database);
    dropCutShort(server);
}

QStringList dbServerEngine::dropUnfinishedOf(const dbServerAddress& company, QStringList* left)
{
    dbServer server(company);
    const QStringList dropped = server.dropUnfinished(company.schema);
    if (left)
        *left = server.unfinishedOf(company.schema);
    return dropped;
}

void dbServerEngine::finish()
{
    m_server->forgetUnfinished(m_server->schema());
}

void dbServerEngine::drop()
{
    m_server->dropSchema();
}

bool dbServerEngine::holdCompanyAlone()
{
    return m_server->holdCompanyAlone();
}

QStringList dbServerEngine::dropUnfinished()
{
    return m_server->dropUnfinished(m_server->schema());
}

void dbServerEngine::replaceSchema(const QString& restored, const QString& aside)
{
    if (!inTransaction())
        throw dvError(dvErr::InvalidProcedureCall, QStringLiteral("No transaction is open."), kSource);
    const QString company = m_server->schema();
    const auto quoted = [](const QString& name) { return dbCatalog::quoteName(name); };
    m_server->run(QStringLiteral("ALTER SCHEMA %1 RENAME TO %2").arg(quoted(company), quoted(aside)));
    m_server->noteUnfinished(aside, company);
    m_server->run(QStringLiteral("ALTER SCHEMA %1 RENAME TO %2").arg(quoted(restored), quoted(company)));
    m_server->forgetUnfinished(restored);
}

qint64 dbServerEngine::executeNative(const QString& serverSql)
{
    return m_server->run(serverSql).changed();
}

// ---- statements -------------------------------------------------------------------------

std::shared_ptr<const dbServerEngine::Statement> dbServerEngine::statement(const QString& jetSql)
{
    if (const auto found = m_statements.constFind(jetSql); found != m_statements.constEnd())
        return found.value();
    auto statement = std::make_shared<Statement>();
    statement->sql = m_owner.translated(jetSql);
    // A set over one table writes back by where its rows stand (ctid), asked for as a hidden
    // first field, as the file's asks for rowid; a set of several tables, groups or a
    // subquery, or one ordered by the number of a field, stays read-only.
    static const QRegularExpression oneTable(
        QStringLiteral(R"re(^\s*SELECT\s+(.*?)\s+FROM\s+("(?:[^"]|"")+"|[A-Za-z_][A-Za-z0-9_]*)(\s+(AS\s+)?[A-Za-z_][A-Za-z0-9_]*)?(\s+(WHERE|ORDER)\b.*)?\s*$)re"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression several(
        QStringLiteral(R"re(\b(DISTINCT|GROUP\s+BY|UNION|INTERSECT|EXCEPT|JOIN|LIMIT)\b|\(\s*SELECT\b|)re"
                       R"re(\b(count|sum|avg|min|max|jet_first|jet_last|jet_total|jet_group_concat|stdev|stdevp|var|varp)\s*\()re"),
        QRegularExpression::CaseInsensitiveOption);
    if (startsWithWord(statement->sql, {"SELECT"}) && oneTable.match(statement->sql).hasMatch() &&
        !several.match(statement->sql).hasMatch() && !ordersByPosition(statement->sql)) {
        static const QRegularExpression select(QStringLiteral("SELECT\\s+"), QRegularExpression::CaseInsensitiveOption);
        const QRegularExpressionMatch first = select.match(statement->sql);
        const qsizetype after = first.capturedEnd();
        statement->sql.insert(after, QStringLiteral("ctid AS dv__rowid, "));
        statement->withRowId = true;
    }
    if (isWrite(jetSql)) {
        statement->plan = std::make_shared<dbWritePlan>(
            dbWritePlan::make(JetDialect::Translate(jetSql, dbStorage::File), [this](const QString& table) {
                std::vector<dbWritePlan::Column> columns;
                for (const auto& c : m_owner.catalog().columns(table))
                    columns.push_back({c.name, c.type, c.type == dbJetType::Text ? c.size : 0});
                return columns;
            }));
    }
    if (m_statements.size() >= kCachedStatements)
        m_statements.clear();
    m_statements.insert(jetSql, statement);
    return statement;
}

void dbServerEngine::forgetStatements() noexcept
{
    m_statements.clear();
    m_server->forgetPrepared();
    if (m_owner.m_catalog)
        m_owner.m_catalog->forget();
}

void dbServerEngine::closing() noexcept
{
    if (m_owner.m_catalog)
        m_owner.m_catalog->keepForNextOpening();
}

void dbServerEngine::interrupt() noexcept
{
    // Nothing is sent: a cancel request reaches the server on a connection of its own, and one
    // that arrives as the statement after the running one starts cancels that one instead (a
    // save nobody asked to stop). The work the program stops so is the file's whole-file check.
}

void dbServerEngine::control(Control which)
{
    // The company's write lock taken as it begins, as the file's BEGIN IMMEDIATE takes it.
    if (which == Control::Begin)
        m_server->beginWriting();
    else
        m_server->control(dbControlText(which));
}

void dbServerEngine::runQuietly(const QByteArray& sql) noexcept
{
    try {
        m_server->control(sql.constData());
    } catch (...) {
    }
}

QVariantList dbServerEngine::parameters(const Statement& statement, const QVariantList& params)
{
    const dbWritePlan* plan = statement.plan.get();
    const qsizetype planned = plan ? qsizetype(plan->parameters().size()) : 0;
    QVariantList stored;
    stored.reserve(params.size());
    for (qsizetype i = 0; i < params.size(); ++i) {
        const QVariant& value = params.at(i);
        const dbWritePlan::Column* column = i < planned ? &plan->parameters()[size_t(i)] : nullptr;
        const dbJetType type = column ? column->type : dbJetType::Unknown;
        if (type == dbJetType::Text || type == dbJetType::Byte || type == dbJetType::Integer)
            refuseOutsideLimits(*plan, *column, value);
        if (!value.isValid() || value.isNull() || (type != dbJetType::Date && type != dbJetType::YesNo)) {
            stored << value;
        } else if (type == dbJetType::Date) {
            const auto date = dbValue::storedDate(value);
            if (!date)
                refuseValue(value, *column);
            stored << *date;
        } else {
            const std::optional<int> flag = storedFlag(value);
            if (!flag)
                refuseValue(value, *column);
            stored << *flag;
        }
    }
    return stored;
}

qint64 dbServerEngine::execute(const QString& jetSql, const QVariantList& params)
{
    if (isDdl(jetSql)) {
        if (dbJetDdl::apply(m_owner, jetSql)) {
            m_owner.schemaChanged();
            return 0;
        }
        const qint64 changed = m_owner.ownTransaction(
            [&] { return m_server->run(m_owner.translated(jetSql), params, jetSql).changed(); });
        m_owner.schemaChanged();
        return changed;
    }
    const auto s = statement(jetSql);
    const QVariantList stored = parameters(*s, params);
    return ownStatement(s->sql, stored, jetSql).changed();
}

void dbServerEngine::executeUncounted(const QString& jetSql, const QVariantList& params)
{
    if (!inTransaction() || isDdl(jetSql)) {
        execute(jetSql, params);
        return;
    }
    executeLater(jetSql, params);
}

qint64 dbServerEngine::executeShared(const QString& sql, const QVariantList& params)
{
    return execute(sql, params);
}

void dbServerEngine::executeLater(const QString& jetSql, const QVariantList& params)
{
    const auto s = statement(jetSql);
    m_server->runLater("dv_stmt", s->sql, parameters(*s, params), jetSql);
}

dbServer::Result dbServerEngine::ownStatement(const QString& sql, const QVariantList& params, const QString& jetSql)
{
    // Inside a transaction it is a savepoint sent with the statement, since a failed statement
    // there would otherwise spoil the whole transaction; outside one it is a transaction of its
    // own, which holds the company's write lock while it writes, as every write to the file does.
    m_owner.requireOpenConnection();
    if (!m_owner.inTransactionNow()) {
        dbServer::Result result;
        m_owner.ownTransaction([&] {
            result = m_server->run(sql, params, jetSql);
            return result.changed();
        });
        return result;
    }
    try {
        return m_server->runInSavepoint("dv_stmt", sql, params, jetSql);
    } catch (...) {
        // Inside a joining group the statement that failed fails the group.
        if (m_owner.m_joiningDepth > 0)
            m_owner.m_joinedRolledBack = true;
        throw;
    }
}

QVariant dbServerEngine::scalar(const QString& jetSql, const QVariantList& params)
{
    const auto s = statement(jetSql);
    const auto rows = dbServer::rowsOf(select(*s, params, jetSql), s->withRowId);
    if (rows->rowCount() == 0)
        return QVariant();
    // As the file's scalar gives it: a whole number, a real, a text (a date's stored text), bytes.
    const dbRowSource::Value v = rows->value(0, 0);
    switch (v.kind) {
    case dbRowSource::Kind::Int: return QVariant(v.i);
    case dbRowSource::Kind::Real: return QVariant(v.d);
    case dbRowSource::Kind::Text: return QString::fromUtf8(v.bytes.data(), v.bytes.size());
    case dbRowSource::Kind::Blob: return QByteArray(v.bytes.data(), v.bytes.size());
    case dbRowSource::Kind::Null: break;
    }
    return QVariant();
}

dbServer::Result dbServerEngine::select(const Statement& statement, const QVariantList& params, const QString& jetSql)
{
    const QVariantList stored = parameters(statement, params);
    // A select that fails inside a transaction leaves it as it was, as on the file.
    if (m_owner.inTransactionNow())
        return m_server->runInSavepoint("dv_read", statement.sql, stored, jetSql);
    return m_server->run(statement.sql, stored, jetSql);
}

std::shared_ptr<dbRecordset> dbServerEngine::query(const QString& jetSql, const QVariantList& params, dbCursor)
{
    const auto s = statement(jetSql);
    return recordset(*s, select(*s, params, jetSql), jetSql);
}

bool dbServerEngine::queryInParts(const QString& jetSql, const QVariantList& params, int rows,
                                  const std::function<bool(dbRecordset& part)>& each)
{
    // Outside a transaction the rows come whole, in one part.
    if (!inTransaction())
        return each(*query(jetSql, params, dbCursor::ForwardOnly));
    return readInParts(jetSql, params, rows, each);
}

bool dbServerEngine::readInParts(const QString& jetSql, const QVariantList& params, int rows,
                                 const std::function<bool(dbRecordset& part)>& each)
{
    const auto s = statement(jetSql);
    // One cursor at a time: each part is read before the next is asked for.
    static const QString cursor = QStringLiteral("dv_parts");
    m_server->runInSavepoint("dv_read", QStringLiteral("DECLARE %1 NO SCROLL CURSOR FOR %2").arg(cursor, s->sql),
                             parameters(*s, params), jetSql);
    const QString fetch = QStringLiteral("FETCH FORWARD %1 FROM %2").arg(std::max(rows, 1)).arg(cursor);
    bool all = true;
    try {
        for (;;) {
            dbServer::Result part = m_server->run(fetch, {}, jetSql);
            if (part.rows() == 0)
                break;
            const std::shared_ptr<dbRecordset> rs = recordset(*s, std::move(part), jetSql);
            if (!each(*rs)) {
                all = false;
                break;
            }
        }
    } catch (...) {
        try {
            m_server->run(QStringLiteral("CLOSE ") + cursor);
        } catch (const dvError&) {
            // The failure that stopped the reading is the one told.
        }
        throw;
    }
    m_server->run(QStringLiteral("CLOSE ") + cursor);
    return all;
}

std::shared_ptr<dbRecordset> dbServerEngine::recordset(const Statement& s, dbServer::Result result, const QString& jetSql)
{
    const Statement* statement = &s;
    dbQueryLayout layout;
    QHash<QString, int> nameCount;
    const int count = result.columns();
    const int first = statement->withRowId ? 1 : 0;
    for (int i = first; i < count; ++i)
        ++nameCount[dbServer::fieldName(result, i).toLower()];
    QString baseTable;
    bool oneTable = statement->withRowId;
    for (int i = first; i < count; ++i) {
        dbFieldInfo f;
        f.name = dbServer::fieldName(result, i);
        const auto [table, column] = m_server->origin(result, i);
        if (!table.isEmpty() && oneTable) {
            if (baseTable.isEmpty())
                baseTable = table;
            oneTable = baseTable == table;
            f.origin = column;
        }
        if (!table.isEmpty()) {
            if (nameCount.value(f.name.toLower()) > 1 && !f.name.contains(QLatin1Char('.')))
                f.name = table + QLatin1Char('.') + f.name;
            std::tie(f.jet, f.size) = m_owner.columnFacts(table, column);
            // A column read as it stands is named as the company's schema names it (the
            // server gives its names in lower case).
            if (f.name.compare(column, Qt::CaseInsensitive) == 0)
                if (const auto map = m_owner.catalog().columnMap(table))
                    if (const dbCatalog::Column* known = dbCatalog::findColumn(map.get(), column))
                        f.name = known->name;
        }
        if (f.jet == dbJetType::Unknown)
            f.jet = dbServer::fieldType(result, i);
        layout.fields.push_back(f);
    }
    // A set over one table writes its rows back by where they stand, as the file's by rowid.
    layout.hasRowId = oneTable && !baseTable.isEmpty();
    if (layout.hasRowId)
        layout.baseTable = baseTable;
    else
        for (dbFieldInfo& f : layout.fields)
            f.origin.clear();
    auto rs = std::make_shared<dbRecordset>();
    rs->openSnapshot(m_owner.weak_from_this().lock(), *dbServer::rowsOf(std::move(result), statement->withRowId), layout,
                     jetSql);
    return rs;
}

// ---- read moments -----------------------------------------------------------------------

void dbServerEngine::beginMoment(const QByteArray& snapshot)
{
    m_server->control("BEGIN ISOLATION LEVEL REPEATABLE READ, READ ONLY");
    try {
        if (snapshot.isEmpty()) {
            // The moment is the first statement's.
            m_server->run(QStringLiteral("SELECT 1"));
        } else {
            // The moment another session of this company reads, handed over by the server (a
            // name it made, of digits, letters and dashes alone).
            static const QRegularExpression snapshotName(QStringLiteral("^[0-9A-Za-z-]+$"));
            if (!snapshotName.match(QString::fromLatin1(snapshot)).hasMatch())
                throw dvError(dvErr::InvalidProcedureCall, QStringLiteral("The server named no moment to read."), kSource);
            m_server->run(QStringLiteral("SET TRANSACTION SNAPSHOT '%1'").arg(QString::fromLatin1(snapshot)));
        }
    } catch (...) {
        try {
            m_server->control("ROLLBACK");
        } catch (...) {
        }
        throw;
    }
}

QByteArray dbServerEngine::exportMoment()
{
    // Asked outside any savepoint: a snapshot is handed over only from the transaction itself.
    return m_server->run(QStringLiteral("SELECT pg_export_snapshot()")).value(0, 0);
}

void dbServerEngine::endMoment() noexcept
{
    try {
        m_server->control("ROLLBACK");
    } catch (...) {
    }
}

bool dbServerEngine::beginReadMoment()
{
    beginMoment(QByteArray());
    return false;
}

void dbServerEngine::endReadMoment(bool besideInMoment) noexcept
{
    // The session beside ends its moment before this one's own.
    if (besideInMoment && m_owner.m_beside)
        m_owner.m_beside->endReadMoment();
    endMoment();
}

dbBesideHold dbServerEngine::readBeside()
{
    // A second session of the company reads the read moment held, the server handing it the
    // moment's snapshot; outside a moment none is given.
    return m_owner.m_readMoment && joinMomentBeside() ? dbBesideHold::OfMoment : dbBesideHold::None;
}

bool dbServerEngine::joinMomentBeside()
{
    if (m_owner.m_besideInMoment)
        return true;
    if (!m_owner.openBesideOnce())
        return false;
    // The moment's own snapshot, named by the server for the session beside to read from its
    // first statement on. It stays the beside's until the moment ends.
    const QByteArray snapshot = exportMoment();
    try {
        dbConnection& beside = *m_owner.m_beside;
        beside.m_engine->asServer()->beginMoment(snapshot);
        beside.m_readMoment = true;
    } catch (const dvError&) {
        // The session beside is gone (the server restarted, or ended it): read here alone, and
        // sign in beside again for the next moment.
        m_owner.m_beside.reset();
        return false;
    }
    m_owner.m_besideInMoment = true;
    return true;
}

void dbServerEngine::openBeside(dbConnection& beside)
{
    beside.openServer(m_server->address(), false);
}

// ---- whole rows and identity values -----------------------------------------------------

qint64 dbServerEngine::insertRows(const QString& table, const QString& jet, const QStringList& columns,
                                  const std::vector<QVariantList>& rows)
{
    // The server's text of one row, its values repeated for each row with their numbers on.
    const auto s = statement(jet);
    const qsizetype values = s->sql.lastIndexOf(QLatin1String(" VALUES ("));
    if (values < 0)
        throw dvError(dvErr::InvalidProcedureCall, QStringLiteral("The rows of %1 cannot be written so.").arg(table),
                      kSource);
    const QString head = s->sql.left(values) + QStringLiteral(" VALUES ");
    // PostgreSQL takes at most 65535 parameters in one statement.
    const qsizetype perStatement = std::max<qsizetype>(1, std::min<qsizetype>(500, 30000 / std::max<qsizetype>(1, columns.size())));
    return m_owner.ownTransaction([&] {
        qint64 written = 0;
        for (size_t from = 0; from < rows.size(); from += size_t(perStatement)) {
            const size_t to = std::min(rows.size(), from + size_t(perStatement));
            QString sql = head;
            QVariantList stored;
            stored.reserve(qsizetype((to - from) * size_t(columns.size())));
            for (size_t r = from; r < to; ++r) {
                sql += r == from ? QStringLiteral("(") : QStringLiteral(", (");
                for (qsizetype c = 0; c < columns.size(); ++c)
                    sql += (c == 0 ? QStringLiteral("$") : QStringLiteral(", $")) + QString::number(stored.size() + c + 1);
                sql += QLatin1Char(')');
                stored += parameters(*s, rows[r]);
            }
            written += m_server->run(sql, stored, jet).changed();
        }
        return written;
    });
}

qint64 dbServerEngine::insertStoredRows(const QString& table, const QString& jet, const QStringList& columns,
                                        const dbRowSource& rows)
{
    return insertRows(table, jet, columns, valuesOf(rows, int(columns.size())));
}

std::vector<QVariantList> dbServerEngine::valuesOf(const dbRowSource& rows, int columns)
{
    const int count = rows.rowCount();
    std::vector<QVariantList> values(static_cast<size_t>(count));
    for (int r = 0; r < count; ++r) {
        QVariantList& row = values[size_t(r)];
        row.reserve(columns);
        for (int c = 0; c < columns; ++c) {
            const dbRowSource::Value v = rows.value(r, c);
            switch (v.kind) {
            case dbRowSource::Kind::Null: row << QVariant(); break;
            case dbRowSource::Kind::Int: row << QVariant(v.i); break;
            case dbRowSource::Kind::Real: row << QVariant(v.d); break;
            case dbRowSource::Kind::Text: row << QString::fromUtf8(v.bytes); break;
            case dbRowSource::Kind::Blob: row << v.bytes.toByteArray(); break;
            }
        }
    }
    return values;
}

void dbServerEngine::continueAutoNumbers(const QString& table)
{
    for (const dbColumnDef& c : m_owner.catalog().columnDefinitions(table))
        if (c.type == dbJetType::Counter)
            m_server->run(QStringLiteral("SELECT setval(pg_get_serial_sequence($1, $2), "
                                         "coalesce((SELECT max(%1) FROM %2), 0) + 1, false)")
                              .arg(dbCatalog::quoteName(c.name.toLower()), dbCatalog::quoteName(table.toLower())),
                          {dbCatalog::quoteName(table.toLower()), c.name.toLower()});
}

qint64 dbServerEngine::lastInsertRowId() const
{
    // The number the last insert drew; none drawn yet in this session is 0. Asked inside a
    // savepoint of its own in a transaction, so that its failure leaves the transaction whole.
    const bool open = m_server->inTransaction();
    try {
        if (open)
            m_server->control("SAVEPOINT dv_identity");
        dbServer::Result r = m_server->run(QStringLiteral("SELECT lastval()"));
        const qint64 id = r.value(0, 0).toLongLong();
        if (open)
            m_server->control("RELEASE dv_identity");
        return id;
    } catch (const dvError&) {
        if (open) {
            m_server->control("ROLLBACK TO dv_identity");
            m_server->control("RELEASE dv_identity");
        }
        return 0;
    }
}

// ---- one row of a record set ------------------------------------------------------------

qint64 dbServerEngine::insertRow(const QString& table, const QStringList& columns, const QVariantList& values)
{
    const QString jet = insertText(table, columns, jetName);
    const auto s = statement(jet);
    const QVariantList stored = parameters(*s, values);
    const dbServer::Result r = ownStatement(s->sql + QStringLiteral(" RETURNING ctid"), stored, jet);
    return r.rows() > 0 ? dbServer::rowNumber(r.value(0, 0)) : qint64(0);
}

bool dbServerEngine::updateRow(const QString& table, qint64& row, const QStringList& columns, const QVariantList& values)
{
    QStringList sets;
    for (const QString& c : columns)
        sets << QLatin1Char('[') + c + QLatin1String("] = ?");
    const QString jet = QStringLiteral("UPDATE [%1] SET %2 WHERE ctid = ?").arg(table, sets.join(QStringLiteral(", ")));
    const auto s = statement(jet);
    QVariantList stored = parameters(*s, values);
    stored << dbServer::rowPlace(row);
    const dbServer::Result r = ownStatement(s->sql + QStringLiteral(" RETURNING ctid"), stored, jet);
    const qint64 moved = r.rows() > 0 ? dbServer::rowNumber(r.value(0, 0)) : qint64(-1);
    if (moved < 0)
        return false;
    row = moved;
    return true;
}

void dbServerEngine::deleteRow(const QString& table, qint64 row)
{
    const QString jet = QStringLiteral("DELETE FROM [%1] WHERE ctid = ?").arg(table);
    const auto s = statement(jet);
    ownStatement(s->sql, {dbServer::rowPlace(row)}, jet);
}

std::unique_ptr<dbRowSource> dbServerEngine::readRow(const QString& table, qint64 row, const QStringList& columns)
{
    return dbServer::rowsOf(m_server->run(QStringLiteral("SELECT %1 FROM %2 WHERE ctid = $1")
                                              .arg(columns.join(QStringLiteral(", ")), dbCatalog::quoteName(table)),
                                          {dbServer::rowPlace(row)}));
}
