#include "db/dbServer.h"
#include "db/JetFunctions.h"
#include "db/dbRecordset.h"
#include "dvError.h"
#include <QDateTime>
#include <QRegularExpression>
#include <QTimeZone>
#include <algorithm>
#include <libpq-fe.h>

namespace {

const QString kSource = QStringLiteral("dbServer");
constexpr long kCommandFailed = -2147217900; // the statement itself is wrong
// The server's types the rows are read by.
constexpr Oid kBoolOid = 16;
constexpr Oid kByteaOid = 17;
// The statements kept prepared on one connection before all are let go and prepared again.
constexpr qsizetype kMostPrepared = 2000;
constexpr Oid kInt8Oid = 20;
constexpr Oid kInt2Oid = 21;
constexpr Oid kInt4Oid = 23;
constexpr Oid kOidOid = 26;
constexpr Oid kFloat4Oid = 700;
constexpr Oid kFloat8Oid = 701;
constexpr Oid kNumericOid = 1700;
constexpr Oid kDateOid = 1082;
constexpr Oid kTimestampOid = 1114;
constexpr Oid kTimestampTzOid = 1184;
// The oldest server whose SQL the dialect writes (anycompatible, CREATE OR REPLACE AGGREGATE).
constexpr int kOldestServer = 150000;

QString firstLine(const char* text)
{
    return QString::fromUtf8(text ? text : "").section(QLatin1Char('\n'), 0, 0).trimmed();
}

[[noreturn]] void refuse(long number, const QString& message)
{
    throw dvError(number, message, kSource);
}

QString quoteIdentifier(const QString& name)
{
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

} // namespace

dbServer::Result& dbServer::Result::operator=(Result&& other) noexcept
{
    if (this != &other) {
        PQclear(m_result);
        m_result = other.m_result;
        other.m_result = nullptr;
    }
    return *this;
}

dbServer::Result::~Result()
{
    PQclear(m_result);
}

int dbServer::Result::rows() const
{
    return m_result ? PQntuples(m_result) : 0;
}

int dbServer::Result::columns() const
{
    return m_result ? PQnfields(m_result) : 0;
}

QByteArray dbServer::Result::value(int row, int column) const
{
    if (!m_result || PQgetisnull(m_result, row, column))
        return {};
    return QByteArray(PQgetvalue(m_result, row, column), PQgetlength(m_result, row, column));
}

qint64 dbServer::Result::changed() const
{
    const char* n = m_result ? PQcmdTuples(m_result) : "";
    return n && *n ? QByteArray(n).toLongLong() : 0;
}

dbServer::dbServer(const dbServerAddress& address, int lockTimeoutMs, bool createCompany)
    : m_address(address), m_schema(address.schema), m_lockTimeoutMs(lockTimeoutMs)
{
    if (m_schema.isEmpty())
        refuse(dvErr::InvalidProcedureCall, QStringLiteral("No company is named on the server."));
    connect();
    try {
        const int version = PQserverVersion(m_conn);
        if (version < kOldestServer)
            refuse(dvErr::InvalidProcedureCall,
                   QStringLiteral("The server runs PostgreSQL %1.%2; Dovrane needs version 15 or later.")
                       .arg(version / 10000)
                       .arg(version % 10000));
        const bool exists = run(QStringLiteral("SELECT 1 FROM pg_namespace WHERE nspname = $1"), {m_schema}).rows() > 0;
        if (!exists && !createCompany)
            refuse(dvErr::FileNotFound, QStringLiteral("The server's database holds no company '%1'.").arg(m_schema));
        if (!exists) {
            control("BEGIN");
            try {
                // One computer at a time makes a company in the database: another one making
                // the same company, or the first, waits here and then finds what was made.
                run(QStringLiteral("SELECT pg_advisory_xact_lock(hashtext('Dovrane: a company is made'))"));
                if (run(QStringLiteral("SELECT 1 FROM pg_namespace WHERE nspname = $1"), {m_schema}).rows() == 0) {
                    // Text compared and sorted without regard to case, as Jet does: once a
                    // database, in a schema of its own that no company's removal takes with it.
                    if (run(QStringLiteral("SELECT 1 FROM pg_extension WHERE extname = 'citext'")).rows() == 0) {
                        run(QStringLiteral("CREATE SCHEMA IF NOT EXISTS dovrane_types"));
                        run(QStringLiteral("CREATE EXTENSION citext SCHEMA dovrane_types"));
                    }
                    run(QStringLiteral("CREATE SCHEMA %1").arg(quoteIdentifier(m_schema)));
                    startSession();
                    for (const QString& definition : JetFunctions::ServerDefinitions())
                        run(definition);
                }
                control("COMMIT");
            } catch (...) {
                control("ROLLBACK");
                throw;
            }
        }
        startSession();
        bringUpToDate();
    } catch (...) {
        PQfinish(m_conn);
        m_conn = nullptr;
        throw;
    }
}

void dbServer::dropSchema()
{
    run(QStringLiteral("DROP SCHEMA %1 CASCADE").arg(quoteIdentifier(m_schema)));
}

dbServer::~dbServer()
{
    PQfinish(m_conn);
}

void dbServer::connect()
{
    // The address is read as a connection string; the password goes beside it, never into a
    // text that could be shown.
    const QByteArray connection = m_address.connection.toUtf8();
    std::vector<const char*> keys = {"dbname", "application_name", "connect_timeout", "client_encoding"};
    std::vector<const char*> values = {connection.constData(), "Dovrane", "10", "UTF8"};
    if (!m_address.password.isEmpty()) {
        keys.push_back("password");
        values.push_back(m_address.password.constData());
    }
    keys.push_back(nullptr);
    values.push_back(nullptr);
    m_conn = PQconnectdbParams(keys.data(), values.data(), 1);
    // The server's notices (what a drop took with it, ...) are for its log, not the program's
    // output.
    PQsetNoticeProcessor(m_conn, [](void*, const char*) {}, nullptr);
    if (PQstatus(m_conn) != CONNECTION_OK) {
        const QString why = firstLine(PQerrorMessage(m_conn));
        PQfinish(m_conn);
        m_conn = nullptr;
        refuse(dvErr::Disconnected, QStringLiteral("The company's server could not be reached or refused the sign-in (%1).").arg(why));
    }
}

void dbServer::bringUpToDate()
{
    // Text that an earlier build made with the database's collation (a reader's order, "_"
    // before "'") and no key for sorting an expression as the file does.
    const QString oldText = QStringLiteral("SELECT table_name, column_name FROM information_schema.columns "
                                           "WHERE table_schema = $1 AND udt_name = 'citext' "
                                           "AND collation_name IS DISTINCT FROM 'C'");
    // Whether the company is this build's, asked in one statement of the catalog's own tables
    // (the information schema's views cost more than the rest of an opening): no such text,
    // and the newest of the Jet functions there (jet_group_concat_final; a build that adds or
    // changes one names its own here).
    const QString current = QStringLiteral(
        "SELECT 1 WHERE NOT EXISTS (SELECT 1 FROM pg_attribute a JOIN pg_class c ON c.oid = a.attrelid "
        "JOIN pg_namespace n ON n.oid = c.relnamespace JOIN pg_type t ON t.oid = a.atttypid "
        "WHERE n.nspname = $1 AND c.relkind IN ('r', 'p', 'v', 'f') AND a.attnum > 0 AND NOT a.attisdropped "
        "AND t.typname = 'citext' AND a.attcollation <> 'pg_catalog.\"C\"'::regcollation) "
        "AND EXISTS (SELECT 1 FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace "
        "WHERE n.nspname = $1 AND p.proname = 'jet_group_concat_final')");
    if (run(current, {m_schema}).rows() > 0)
        return;
    control("BEGIN");
    try {
        run(QStringLiteral("SELECT pg_advisory_xact_lock(hashtext('Dovrane: a company is made'))"));
        for (const QString& definition : JetFunctions::ServerDefinitions())
            run(definition);
        const Result columns = run(oldText, {m_schema});
        for (int r = 0; r < columns.rows(); ++r)
            run(QStringLiteral("ALTER TABLE %1.%2 ALTER COLUMN %3 TYPE citext COLLATE \"C\"")
                    .arg(quoteIdentifier(m_schema), quoteIdentifier(QString::fromUtf8(columns.value(r, 0))),
                         quoteIdentifier(QString::fromUtf8(columns.value(r, 1)))));
        control("COMMIT");
    } catch (...) {
        control("ROLLBACK");
        throw;
    }
}

void dbServer::startSession()
{
    // The company's schema first, then where citext lives when another company of the
    // database put it there.
    QString path = quoteIdentifier(m_schema);
    Result where = run(QStringLiteral("SELECT n.nspname FROM pg_extension e JOIN pg_namespace n ON n.oid = e.extnamespace "
                                      "WHERE e.extname = 'citext'"));
    if (where.rows() > 0) {
        const QString citext = QString::fromUtf8(PQgetvalue(where.get(), 0, 0));
        if (citext != m_schema)
            path += QStringLiteral(", ") + quoteIdentifier(citext);
    }
    // A date written as text into a date column is read day first, as the file reads it (the
    // Jet literals #mm/dd/yyyy# reach the server in ISO form).
    // Now() and Date() are this computer's, as on the file: the session keeps its time zone.
    run(QStringLiteral("SELECT set_config('search_path', $1, false), set_config('datestyle', 'ISO, DMY', false)"),
        {path});
    // A zone the server does not know leaves the server's own; it is tried rather than looked
    // up first (the server's list of zones reads every zone file it has). Inside the
    // transaction that makes a company, the try is a savepoint, so that a refusal leaves the
    // transaction as it was.
    const QByteArray zone = QTimeZone::systemTimeZoneId();
    if (!zone.isEmpty()) {
        const bool inside = PQtransactionStatus(m_conn) == PQTRANS_INTRANS;
        if (inside)
            control("SAVEPOINT dv_zone");
        const char* values[] = {zone.constData()};
        Result set(PQexecParams(m_conn, "SELECT set_config('TimeZone', $1, false)", 1, nullptr, values, nullptr,
                                nullptr, 0));
        if (PQresultStatus(set.get()) != PGRES_TUPLES_OK) {
            const char* state = PQresultErrorField(set.get(), PG_DIAG_SQLSTATE);
            if (!state || QByteArrayView(state) != "22023")
                fail(set.get(), QStringLiteral("SET TimeZone"));
            if (inside)
                control("ROLLBACK TO dv_zone");
        }
        if (inside)
            control("RELEASE dv_zone");
    }
    setLockTimeoutMs(m_lockTimeoutMs);
}

void dbServer::setLockTimeoutMs(int ms)
{
    m_lockTimeoutMs = ms;
    if (m_conn)
        run(QStringLiteral("SELECT set_config('lock_timeout', $1, false)"), {QString::number(std::max(ms, 1))});
}

bool dbServer::inTransaction() const
{
    return m_transactionOpen;
}

void dbServer::reconnectIfLost()
{
    if (!m_conn || PQstatus(m_conn) == CONNECTION_OK || m_transactionOpen)
        return;
    PQreset(m_conn);
    if (PQstatus(m_conn) != CONNECTION_OK)
        refuse(dvErr::Disconnected, QStringLiteral("The company's server cannot be reached (%1); nothing was written.")
                                        .arg(firstLine(PQerrorMessage(m_conn))));
    m_origins.clear();
    m_prepared.clear();
    startSession();
}

void dbServer::control(const char* sql)
{
    const QByteArray text(sql);
    const bool begins = text.startsWith("BEGIN");
    const bool ends = text == "COMMIT" || text == "ROLLBACK";
    if (ends && PQstatus(m_conn) != CONNECTION_OK) {
        // What the lost connection held is gone with it: the server rolled it back.
        m_transactionOpen = false;
        if (text == "ROLLBACK")
            return;
    }
    if (begins)
        reconnectIfLost();
    Result r(PQexec(m_conn, sql));
    const ExecStatusType status = PQresultStatus(r.get());
    if (ends)
        m_transactionOpen = false;
    if (status != PGRES_COMMAND_OK)
        fail(r.get(), QString::fromLatin1(sql));
    if (begins)
        m_transactionOpen = true;
}

// A statement's parameters in the forms the server takes them: a number, a text, a date as its
// text, bytes as bytes (bytea), Null.
struct dbServer::Bound
{
    explicit Bound(const QVariantList& params)
        : texts(size_t(params.size())), values(size_t(params.size()), nullptr), lengths(size_t(params.size()), 0),
          formats(size_t(params.size()), 0), types(size_t(params.size()), 0)
    {
        for (qsizetype i = 0; i < params.size(); ++i) {
            const QVariant& v = params.at(i);
            if (!v.isValid() || v.isNull())
                continue;
            QByteArray& t = texts[size_t(i)];
            switch (v.typeId()) {
            case QMetaType::Bool: t = v.toBool() ? "-1" : "0"; break;
            case QMetaType::Double:
            case QMetaType::Float: t = QByteArray::number(v.toDouble(), 'g', 17); break;
            case QMetaType::QDateTime: t = v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8(); break;
            case QMetaType::QDate: t = v.toDate().toString(QStringLiteral("yyyy-MM-dd 00:00:00")).toUtf8(); break;
            case QMetaType::QByteArray:
                t = v.toByteArray();
                formats[size_t(i)] = 1;
                types[size_t(i)] = kByteaOid;
                break;
            default: t = v.toString().toUtf8(); break;
            }
            values[size_t(i)] = t.constData();
            lengths[size_t(i)] = int(t.size());
        }
    }
    int count() const { return int(values.size()); }
    std::vector<QByteArray> texts;
    std::vector<const char*> values;
    std::vector<int> lengths;
    std::vector<int> formats;
    std::vector<Oid> types;
};

dbServer::Result dbServer::run(const QString& sql, const QVariantList& params, const QString& sqlForErrors)
{
    reconnectIfLost();
    const Bound b(params);
    const int n = b.count();
    const QByteArray text = sql.toUtf8();
    Result r;
    const QByteArray name = preparedName(text, b.types);
    if (!name.isEmpty()) {
        r = Result(PQexecPrepared(m_conn, name.constData(), n, b.values.data(), b.lengths.data(), b.formats.data(), 0));
        // Another computer changed the columns the statement gives (the server refuses to give
        // them otherwise than prepared): outside a transaction it is prepared again.
        const char* state = PQresultErrorField(r.get(), PG_DIAG_SQLSTATE);
        if (PQresultStatus(r.get()) == PGRES_FATAL_ERROR && state && QByteArrayView(state) == "0A000" &&
            PQtransactionStatus(m_conn) == PQTRANS_IDLE) {
            forgetPrepared();
            r = Result(PQexecParams(m_conn, text.constData(), n, b.types.data(), b.values.data(), b.lengths.data(),
                                    b.formats.data(), 0));
        }
    } else {
        r = Result(PQexecParams(m_conn, text.constData(), n, b.types.data(), b.values.data(), b.lengths.data(),
                                b.formats.data(), 0));
    }
    const ExecStatusType status = PQresultStatus(r.get());
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        fail(r.get(), sqlForErrors.isEmpty() ? sql : sqlForErrors);
    return r;
}

dbServer::Result dbServer::runInSavepoint(const char* savepoint, const QString& sql, const QVariantList& params,
                                          const QString& sqlForErrors)
{
    const Bound b(params);
    const int n = b.count();
    const QByteArray text = sql.toUtf8();
    const QByteArray name = preparedName(text, b.types);
    const QByteArray begin = QByteArray("SAVEPOINT ") + savepoint;
    const QByteArray release = QByteArray("RELEASE ") + savepoint;
    // The savepoint, the statement and the release go to the server together, in a pipeline
    // of libpq's; their results come back in that order, the pipeline's end after them.
    std::vector<Result> results;
    if (PQenterPipelineMode(m_conn) == 1) {
        const bool sent =
            PQsendQueryParams(m_conn, begin.constData(), 0, nullptr, nullptr, nullptr, nullptr, 0) == 1 &&
            (name.isEmpty() ? PQsendQueryParams(m_conn, text.constData(), n, b.types.data(), b.values.data(),
                                                b.lengths.data(), b.formats.data(), 0)
                            : PQsendQueryPrepared(m_conn, name.constData(), n, b.values.data(), b.lengths.data(),
                                                  b.formats.data(), 0)) == 1 &&
            PQsendQueryParams(m_conn, release.constData(), 0, nullptr, nullptr, nullptr, nullptr, 0) == 1 &&
            PQpipelineSync(m_conn) == 1;
        // Each result is followed by a null; two nulls in a row: nothing more will come (the
        // connection is gone).
        for (int nulls = 0; sent && nulls < 2;) {
            PGresult* got = PQgetResult(m_conn);
            if (!got) {
                ++nulls;
                continue;
            }
            nulls = 0;
            if (PQresultStatus(got) == PGRES_PIPELINE_SYNC) {
                PQclear(got);
                break;
            }
            results.emplace_back(got);
        }
        PQexitPipelineMode(m_conn);
    }
    auto failed = [](const Result& r) {
        const ExecStatusType status = PQresultStatus(r.get());
        return status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK;
    };
    const QString& shown = sqlForErrors.isEmpty() ? sql : sqlForErrors;
    if (results.size() != 3 || failed(results[0])) {
        // The savepoint was not made: the transaction stays as the server left it.
        fail(results.empty() ? nullptr : results[0].get(), results.empty() ? QString::fromLatin1(begin) : shown);
    }
    if (failed(results[1])) {
        // The statement's failure spoiled the transaction: taken back to the savepoint.
        try {
            control(QByteArray("ROLLBACK TO " + QByteArray(savepoint)).constData());
            control(release.constData());
        } catch (const dvError&) {
        }
        fail(results[1].get(), shown);
    }
    if (failed(results[2]))
        fail(results[2].get(), QString::fromLatin1(release));
    return std::move(results[1]);
}

QByteArray dbServer::preparedName(const QByteArray& text, const std::vector<Oid>& types)
{
    // Only the statements a server prepares as they stand: selects and the writes of rows;
    // not one that gives every column of a table (*), whose columns another computer's
    // upgrade may change under it.
    static const QRegularExpression preparable(QStringLiteral("^\\s*(SELECT|INSERT|UPDATE|DELETE|WITH)\\b"),
                                               QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression everyColumn(QStringLiteral("(\\bSELECT|,|\\bDISTINCT)\\s*(\\w+\\.)?\\*"),
                                                QRegularExpression::CaseInsensitiveOption);
    QByteArray key = text;
    key += '\0';
    for (const Oid type : types)
        key += type == kByteaOid ? 'b' : 't';
    const auto found = m_prepared.find(key);
    if (found == m_prepared.end()) {
        if (m_prepared.size() >= kMostPrepared)
            forgetPrepared();
        m_prepared.insert(key, QByteArray());
        return QByteArray();
    }
    if (!found.value().isEmpty())
        return found.value();
    if (!preparable.match(QString::fromUtf8(text.left(16))).hasMatch() ||
        everyColumn.match(QString::fromUtf8(text)).hasMatch())
        return QByteArray();
    const QByteArray name = "dv_" + QByteArray::number(++m_preparedNames);
    Result prepared(PQprepare(m_conn, name.constData(), text.constData(), int(types.size()), types.data()));
    if (PQresultStatus(prepared.get()) != PGRES_COMMAND_OK)
        fail(prepared.get(), QString::fromUtf8(text));
    found.value() = name;
    return name;
}

void dbServer::forgetPrepared()
{
    const bool any = std::any_of(m_prepared.cbegin(), m_prepared.cend(), [](const QByteArray& n) { return !n.isEmpty(); });
    m_prepared.clear();
    // Outside a failed transaction (which refuses every statement but its end) the server lets
    // go of them now; else with the connection.
    if (any && m_conn && PQstatus(m_conn) == CONNECTION_OK && PQtransactionStatus(m_conn) != PQTRANS_INERROR)
        Result(PQexec(m_conn, "DEALLOCATE ALL"));
}

std::pair<QString, QString> dbServer::origin(const Result& result, int field)
{
    const Oid table = PQftable(result.get(), field);
    const int column = PQftablecol(result.get(), field);
    if (table == InvalidOid || column <= 0)
        return {};
    const quint64 key = (quint64(table) << 16) | quint64(column);
    if (const auto found = m_origins.constFind(key); found != m_origins.constEnd())
        return found.value();
    // Every column of the table at once: a set's fields are mostly of one or two tables.
    Result names = run(QStringLiteral("SELECT c.relname, a.attnum, a.attname FROM pg_class c JOIN pg_attribute a "
                                      "ON a.attrelid = c.oid WHERE c.oid = $1 AND a.attnum > 0"),
                       {qint64(table)});
    for (int r = 0; r < names.rows(); ++r)
        m_origins.insert((quint64(table) << 16) | quint64(QByteArray(PQgetvalue(names.get(), r, 1)).toUInt()),
                         {QString::fromUtf8(PQgetvalue(names.get(), r, 0)), QString::fromUtf8(PQgetvalue(names.get(), r, 2))});
    const auto found = m_origins.constFind(key);
    if (found != m_origins.constEnd())
        return found.value();
    m_origins.insert(key, {});
    return {};
}

QString dbServer::fieldName(const Result& result, int field)
{
    return QString::fromUtf8(PQfname(result.get(), field));
}

dbJetType dbServer::fieldType(const Result& result, int field)
{
    switch (PQftype(result.get(), field)) {
    case kBoolOid: return dbJetType::YesNo;
    case kDateOid:
    case kTimestampOid:
    case kTimestampTzOid: return dbJetType::Date;
    default: return dbJetType::Unknown;
    }
}

namespace {

// A result's values as the record set keeps a file's: whole numbers, reals (an exact
// numeric too), a truth value as -1 or 0, a date in its 19-character stored form, bytes.
class ServerRows : public dbRowSource
{
public:
    ServerRows(dbServer::Result result, bool withRowId)
        : m_owned(std::move(result)), m_result(m_owned.get()), m_first(withRowId ? 1 : 0)
    {
        for (int f = 0; f < PQnfields(m_result); ++f)
            m_types.push_back(PQftype(m_result, f));
    }
    int rowCount() const override { return PQntuples(m_result); }
    qint64 rowId(int row) const override
    {
        return m_first ? dbServer::rowNumber(QByteArrayView(PQgetvalue(m_result, row, 0))) : 0;
    }
    Value value(int row, int field) const override
    {
        const int column = field + m_first;
        Value v;
        if (PQgetisnull(m_result, row, column))
            return v;
        const char* text = PQgetvalue(m_result, row, column);
        const int length = PQgetlength(m_result, row, column);
        switch (m_types[size_t(column)]) {
        case kBoolOid:
            v.kind = Kind::Int;
            v.i = text[0] == 't' ? -1 : 0;
            return v;
        case kInt2Oid:
        case kInt4Oid:
        case kInt8Oid:
        case kOidOid:
            v.kind = Kind::Int;
            v.i = std::strtoll(text, nullptr, 10);
            return v;
        case kFloat4Oid:
        case kFloat8Oid:
        case kNumericOid:
            v.kind = Kind::Real;
            v.d = std::strtod(text, nullptr);
            return v;
        case kDateOid:
            m_buffer = QByteArray(text, length) + " 00:00:00";
            v.kind = Kind::Text;
            v.bytes = m_buffer;
            return v;
        case kTimestampOid:
            // Stored to the second; a computed value's fraction is not kept.
            v.kind = Kind::Text;
            v.bytes = QByteArrayView(text, std::min(length, 19));
            return v;
        case kByteaOid: {
            size_t size = 0;
            unsigned char* bytes = PQunescapeBytea(reinterpret_cast<const unsigned char*>(text), &size);
            m_buffer = QByteArray(reinterpret_cast<const char*>(bytes), qsizetype(size));
            PQfreemem(bytes);
            v.kind = Kind::Blob;
            v.bytes = m_buffer;
            return v;
        }
        default:
            v.kind = Kind::Text;
            v.bytes = QByteArrayView(text, length);
            return v;
        }
    }

private:
    dbServer::Result m_owned;
    pg_result* m_result;
    int m_first;
    std::vector<Oid> m_types;
    mutable QByteArray m_buffer;
};

} // namespace

std::unique_ptr<dbRowSource> dbServer::rowsOf(Result result, bool withRowId)
{
    return std::make_unique<ServerRows>(std::move(result), withRowId);
}

qint64 dbServer::rowNumber(QByteArrayView ctid)
{
    // "(block,offset)": an offset within a page is below 2^16.
    const QByteArrayView inner = ctid.sliced(1, std::max<qsizetype>(ctid.size() - 2, 0));
    const qsizetype comma = inner.indexOf(',');
    if (comma < 0)
        return 0;
    return (inner.first(comma).toLongLong() << 16) | inner.sliced(comma + 1).toLongLong();
}

QString dbServer::rowPlace(qint64 number)
{
    return QStringLiteral("(%1,%2)").arg(number >> 16).arg(number & 0xffff);
}

void dbServer::fail(pg_result* result, const QString& sqlForErrors) const
{
    Q_UNUSED(sqlForErrors);
    const char* state = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
    const QByteArray code(state ? state : "");
    const QString message = result && PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY)
                                ? firstLine(PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY))
                                : firstLine(PQerrorMessage(m_conn));
    if (PQstatus(m_conn) != CONNECTION_OK || code.startsWith("08") || code.startsWith("57P"))
        refuse(dvErr::Disconnected,
               QStringLiteral("The connection to the company's server was lost (%1): what was being written was not "
                              "written. Dovrane connects again when the server is back.")
                   .arg(message));
    // Another computer holds the rows: the same Retry or Cancel as a busy file.
    if (code == "40001" || code == "40P01" || code == "55P03" || code == "55006")
        refuse(dvErr::LockConflict,
               QStringLiteral("Another computer is changing the same entries; the change could not be made (%1).").arg(message));
    // The words Jet gives for what its functions refuse.
    if (code == "22004")
        refuse(dvErr::InvalidUseOfNull, message);
    if (code == "22023")
        refuse(dvErr::InvalidProcedureCall, message);
    if (code == "22012")
        refuse(kCommandFailed, QStringLiteral("Division by zero"));
    if (code == "22003" && !(result && PQresultErrorField(result, PG_DIAG_TABLE_NAME)))
        refuse(dvErr::ConstraintFailed, QStringLiteral("Overflow"));
    if (code == "22P02" || code == "22007" || code == "22008")
        refuse(dvErr::ConstraintFailed, QStringLiteral("Data type mismatch in criteria expression."));
    if (code.startsWith("23") || code == "22001" || code == "22003") {
        if (code == "23514" && result) {
            QString table = QString::fromUtf8(PQresultErrorField(result, PG_DIAG_TABLE_NAME));
            if (!table.isEmpty() && m_tableNamer)
                table = m_tableNamer(table);
            refuse(dvErr::ConstraintFailed,
                   QStringLiteral("A value is longer or larger than its field of %1 holds: nothing was written.")
                       .arg(table.isEmpty() ? QStringLiteral("the table") : table));
        }
        refuse(dvErr::ConstraintFailed, message);
    }
    if (code == "53100")
        refuse(dvErr::DiskFull, QStringLiteral("The company's server has no room left on its disk (%1).").arg(message));
    refuse(kCommandFailed, message);
}
