/*
 * Gives the rest of the program one connection to a company database, whether that is a local file
 * or a company on a server, and forwards the storage work to the dbEngine held in m_engine. What
 * is the same for both storages is kept here: cached translations of Jet SQL, column facts, the
 * depth of nested groups, the read moment and the calls waiting for a commit or for the end of a
 * group. An opening closes what was open, builds an engine and hands it to adopt(). Statements
 * first check that the connection is open, and then the engine runs them. Groups nest by
 * m_groupDepth: the outermost is a real transaction, and inner ones are savepoints or are merely
 * counted when they join an outer one.
 */
#include "db/dbConnection.h"
#include "db/dbCatalog.h"
#include "db/dbRecordset.h"
#include "db/dbFileEngine.h"
#include "db/dbOwnTransaction.h"
#include "db/dbServerEngine.h"
#include "db/dbStatementText.h"
#include "dvError.h"
#include <QStringList>
#include <atomic>

#include "db/JetDialect.h"

using namespace dbStatementText;

namespace {

const QString kSource = QStringLiteral("dbConnection");
constexpr long kCommandFailed = -2147217900; // the statement itself is wrong
// The limit of one generation of translated(): with the older generation kept beside the current
// one, at most 2000 texts are held.
constexpr int kCachedTranslations = 1000;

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

// Each opening ends here, so the engine comes in already open and each one gets a new serial for
// changeMark().
void dbConnection::adopt(std::unique_ptr<dbEngine> engine)
{
    m_engine = std::move(engine);
    noteOpening();
}

// The new engine stays in a local until its own open has succeeded. If that throws, the former
// database is closed already and the connection is left closed, never holding an engine that is
// half open.
void dbConnection::open(const QString& filePath, const QByteArray& key, bool createIfMissing)
{
    close();
    auto engine = std::make_unique<dbFileEngine>(*this);
    engine->open(filePath, key, createIfMissing);
    m_path = filePath;
    adopt(std::move(engine));
}

void dbConnection::openReadOnly(const QString& filePath, const QByteArray& key)
{
    close();
    auto engine = std::make_unique<dbFileEngine>(*this);
    engine->openReadOnly(filePath, key);
    m_path = filePath;
    adopt(std::move(engine));
}

qint64 dbConnection::commitCountOf(const QString& filePath, const QByteArray& key)
{
    return dbFileEngine::commitCountOf(filePath, key);
}

// ---- what only the file does ------------------------------------------------------------

dbFileEngine* dbConnection::file() const noexcept
{
    // Null both when nothing is open and when the company is on a server; callers that must tell
    // the two apart use requireFile().
    return m_engine ? m_engine->asFile() : nullptr;
}

// Checks for an open connection first, so a closed one gives ObjectNotSet, and only an open server
// company gives the error about statements written for the file.
dbFileEngine& dbConnection::requireFile() const
{
    requireOpenConnection();
    dbFileEngine* engine = file();
    if (!engine)
        throw dvError(kCommandFailed, QStringLiteral("A statement written for the company file cannot run on a server."),
                      kSource);
    return *engine;
}

sqlite3* dbConnection::handle() const
{
    dbFileEngine* engine = file();
    return engine ? engine->handle() : nullptr;
}

QString dbConnection::wholeFileFailure(int cacheKiB, const std::function<QString(dbConnection&)>& more)
{
    return requireFile().wholeFileFailure(cacheKiB, more);
}

void dbConnection::interrupt() noexcept
{
    if (m_engine)
        m_engine->interrupt();
}

QString dbConnection::integrityFailure(bool withIndexes)
{
    return integrityFailure(handle(), withIndexes);
}

// Takes a bare handle, so it needs no dbConnection object of its own. A null handle throws instead
// of returning a text, since a returned text tells of the database's state.
QString dbConnection::integrityFailure(sqlite3* db, bool withIndexes)
{
    if (!db)
        throw dvError(dvErr::ObjectNotSet, QStringLiteral("The database connection is not open."), kSource);
    return dbFileEngine::integrityFailure(db, withIndexes);
}

void dbConnection::markCommits(qint64 markedCount)
{
    requireFile().markCommits(markedCount);
}

void dbConnection::stopMarkingCommits() noexcept
{
    if (dbFileEngine* engine = file())
        engine->stopMarkingCommits();
}

bool dbConnection::marksCommits() const
{
    const dbFileEngine* engine = file();
    return engine && engine->marksCommits();
}

int dbConnection::commitMarkFailure() const noexcept
{
    const dbFileEngine* engine = file();
    return engine ? engine->commitMarkFailure() : 0;
}

qint64 dbConnection::commitCount()
{
    return requireFile().commitCount();
}

int dbConnection::logPages() const
{
    const dbFileEngine* engine = file();
    return engine ? engine->logPages() : 0;
}

qint64 dbConnection::dataVersion()
{
    requireOpenConnection();
    // A server's connection beside reads the read moment held, which no commit changes.
    dbFileEngine* engine = file();
    return engine ? engine->dataVersion() : 0;
}

// The engine is given the address of m_statementStep, not a copy, so the function has to stay a
// member that lives as long as the engine uses it. On a server or a closed connection the step is
// only stored.
void dbConnection::setStatementSteps(std::function<void()> step, int instructions)
{
    m_statementStep = std::move(step);
    if (dbFileEngine* engine = file())
        engine->setStatementSteps(&m_statementStep, instructions);
}

qint64 dbConnection::executeNative(const QString& sqliteSql, const QVariantList& params)
{
    return requireFile().executeNative(sqliteSql, params);
}

void dbConnection::fillWithoutLog()
{
    requireFile().fillWithoutLog();
}

void dbConnection::keepLogAgain()
{
    requireFile().keepLogAgain();
}

sqlite3_stmt* dbConnection::prepare(const QString& sqliteSql, const QString& jetSqlForErrors)
{
    return requireFile().prepare(sqliteSql, jetSqlForErrors);
}

void dbConnection::bind(sqlite3_stmt* stmt, const QVariantList& params)
{
    requireFile().bind(stmt, params);
}

// With a file open its engine reports the failure from its own state. Otherwise there is no handle
// to ask, and the report is made from the path and the result code alone.
void dbConnection::fail(int rc, const QString& sqlForErrors) const
{
    if (const dbFileEngine* engine = file())
        engine->fail(rc, sqlForErrors);
    dbFileEngine::failOf(nullptr, m_path, rc);
}

void dbConnection::releaseCache() noexcept
{
    if (m_engine)
        m_engine->releaseCache();
    if (m_beside)
        m_beside->releaseCache();
}

// ---- a company on a server (dbServerEngine) ---------------------------------------------

dbStorage dbConnection::storage() const
{
    // A closed connection answers File, so a text translated without an engine gets the file's
    // dialect.
    return m_engine ? m_engine->storage() : dbStorage::File;
}

dbServerEngine* dbConnection::serverEngine() const
{
    return m_engine ? m_engine->asServer() : nullptr;
}

void dbConnection::openServer(const dbServerAddress& address, bool createIfMissing)
{
    close();
    adopt(dbServerEngine::open(*this, address, m_busyTimeoutMs,
                               createIfMissing ? dbServer::Making::OpenOrMake : dbServer::Making::OpenOnly));
    // Comes after adopt() because the catalog works through this connection, which must have its
    // engine by then.
    catalog().takeKeptAtOpening();
}

QStringList dbConnection::serverCompanies(const dbServerAddress& database)
{
    return dbServerEngine::companies(database);
}

void dbConnection::finishServerCompany()
{
    dbServerEngine* server = serverEngine();
    if (!server)
        throw dvError(dvErr::InvalidProcedureCall, QStringLiteral("No company on a server is open."), kSource);
    server->finish();
}

// Works from an address and needs no open company, unlike dropUnfinishedServerCopies(), which asks
// the engine open here and returns an empty list for a file.
QStringList dbConnection::dropUnfinishedServerCompanies(const dbServerAddress& company, QStringList* left)
{
    return dbServerEngine::dropUnfinishedOf(company, left);
}

void dbConnection::closeKeptServerConnection()
{
    dbServer::closeKeptConnection();
}

QStringList dbConnection::dropUnfinishedServerCopies()
{
    requireOpenConnection();
    dbServerEngine* server = serverEngine();
    return server ? server->dropUnfinished() : QStringList();
}

// Clears away companies whose making was cut short before it makes the new one. The connection's
// own company is closed only after that, so a failure in the clearing leaves it open.
void dbConnection::createServerCompany(const dbServerAddress& address, const QString& unfinishedOf)
{
    dbServerEngine::dropCutShortCompanies(address);
    // A company of that name there already, or made by another computer while this one waits
    // its turn, is refused by the connection itself, before anything is written.
    close();
    adopt(dbServerEngine::open(*this, address, m_busyTimeoutMs, dbServer::Making::MakeNew, unfinishedOf));
}

void dbConnection::dropServerCompany()
{
    dbServerEngine* server = serverEngine();
    if (!server)
        throw dvError(dvErr::InvalidProcedureCall, QStringLiteral("No company on a server is open."),
                      QStringLiteral("dbConnection"));
    // The engine needs its connection to drop the company, so close() follows it. When the drop
    // throws, the connection stays open.
    server->drop();
    close();
}

// ---- the connection's life --------------------------------------------------------------

// What a connection knew of the database it had open, on either storage.
void dbConnection::forgetOpenDatabase()
{
    m_translations.clear();
    m_olderTranslations.clear();
    m_catalog.reset();
    m_columnCache.clear();
    m_groupDepth = 0;
    m_joiningDepth = 0;
    m_joinedRolledBack = false;
    // Calls still waiting are discarded without being run: the groups they waited for end with the
    // engine, and nothing tells them of a commit.
    m_afterGroup.clear();
    m_afterCommit.clear();
    m_beforeCommit.clear();
}
// Can be called at any time, also twice or before any opening, since it returns early without an
// engine. The read moment's flags are reset before that return, so that a later opening never
// starts inside an old moment.
void dbConnection::close()
{
    m_readMoment = false;
    m_besideInMoment = false;
    // The connection beside goes first: on a server the company's own session is the one kept
    // for the next opening.
    m_beside.reset();
    m_besideRefused = false;
    if (!m_engine)
        return;
    // What the engine lets go of before the rest (the file's key and copier), the catalog kept
    // for the next opening on a server; then what was known of the company, then the engine.
    m_engine->closing();
    forgetOpenDatabase();
    m_engine.reset();
}

QString dbConnection::translate(const QString& jetSql)
{
    return JetDialect::Translate(jetSql);
}

// Returns a reference into m_translations. A later call may insert, move the whole generation away
// or clear it, so a caller that needs the text beyond the next translation or a close has to copy
// it.
const QString& dbConnection::translated(const QString& jetSql)
{
    auto found = m_translations.constFind(jetSql);
    if (found != m_translations.constEnd())
        return found.value();
    // Two generations: a full one becomes the older, so the texts in use stay translated
    // (they are taken over from the older one) while the rest go with it.
    QString text;
    // The text is copied out before the generations change below, because that move replaces the
    // older generation and would take the entry found here with it.
    const auto older = m_olderTranslations.constFind(jetSql);
    if (older != m_olderTranslations.constEnd())
        text = older.value();
    else
        text = JetDialect::Translate(jetSql, storage());
    // With 1000 texts held, the 1001st moves them all to the older generation and becomes the
    // first entry of the new one. A text asked for again is then copied back from the older
    // generation without being translated, and one not asked for is dropped at the next change.
    if (m_translations.size() >= kCachedTranslations) {
        m_olderTranslations = std::move(m_translations);
        m_translations.clear();
    }
    return m_translations.insert(jetSql, text).value();
}

void dbConnection::requireOpenConnection() const
{
    if (!isOpen())
        throw dvError(dvErr::ObjectNotSet,
                      QStringLiteral("The database connection is not open."), kSource);
}

qint64 dbConnection::ownTransaction(const std::function<qint64()>& body)
{
    return inOwnTransaction(body);
}

// ---- read moments and the connection beside ---------------------------------------------

void dbConnection::beginReadMoment()
{
    requireOpenConnection();
    // A read moment and a transaction exclude each other here, and read moments do not nest: a
    // second begin throws.
    if (m_readMoment || inTransactionNow())
        throw dvError(dvErr::InvalidProcedureCall, QStringLiteral("A transaction is open already."), kSource);
    // The flag is set only once the engine has begun the moment. If the engine throws,
    // m_readMoment stays false and endReadMoment() has nothing to end.
    m_besideInMoment = m_engine->beginReadMoment();
    m_readMoment = true;
}

// Opens the second connection on first need and keeps it until close(). A refusal is remembered in
// m_besideRefused, so a failed opening is not tried again at each read; only close() clears it.
// Needs an engine, which it uses unchecked.
bool dbConnection::openBesideOnce()
{
    if (m_besideRefused || !m_engine->opensBeside())
        return false;
    if (m_beside)
        return true;
    try {
        auto beside = create();
        m_engine->openBeside(*beside);
        // Stored only after openBeside() has succeeded, so m_beside is never a connection that
        // failed to open.
        m_beside = std::move(beside);
    } catch (const dvError&) {
        m_besideRefused = true;
        return false;
    }
    return true;
}

void dbConnection::endReadMoment() noexcept
{
    if (!m_readMoment)
        return;
    // Both flags are cleared before the engine is called and before the waiting calls run, because
    // whenNoGroup() looks at m_readMoment: a call made from one of them would otherwise be queued
    // again instead of run.
    m_readMoment = false;
    const bool besideInMoment = m_besideInMoment;
    m_besideInMoment = false;
    if (m_engine)
        m_engine->endReadMoment(besideInMoment);
    // With a group still open the waiting calls stay queued, and the end of the outermost group
    // runs them.
    if (m_groupDepth == 0)
        runAfterGroup();
}

// Null means that there is no connection beside to read on, and the caller has to manage without.
// Any other hold must come with m_beside set, since it is dereferenced here.
std::unique_ptr<dbConnection::Beside> dbConnection::readBeside()
{
    const dbBesideHold hold = m_engine ? m_engine->readBeside() : dbBesideHold::None;
    if (hold == dbBesideHold::None)
        return nullptr;
    return std::make_unique<Beside>(*this, *m_beside, hold == dbBesideHold::OfMoment);
}

dbConnection::Beside::~Beside()
{
    // A hold that belongs to the read moment is not let go of here: endReadMoment() passes it to
    // the engine when the whole moment ends.
    if (m_ofMoment)
        return;
    // The connection may have been closed while this hold was out, and then there is no engine
    // left to tell.
    if (m_own.m_engine)
        m_own.m_engine->letGoOfBeside(m_beside);
}

// ---- statements -------------------------------------------------------------------------

void dbConnection::rebuild()
{
    requireOpenConnection();
    if (inTransactionNow())
        throw dvError(dvErr::InvalidProcedureCall, QStringLiteral("A transaction is open already."), kSource);
    // No statement of the layer's stays prepared over it (the file's VACUUM refuses to run
    // beside one).
    schemaChanged();
    m_engine->rebuild();
    // What the layer kept of the statements' plans and the schema is read again.
    schemaChanged();
}

qint64 dbConnection::execute(const QString& jetSql, const QVariantList& params)
{
    requireOpenConnection();
    return m_engine->execute(jetSql, params);
}

void dbConnection::executeUncounted(const QString& jetSql, const QVariantList& params)
{
    requireOpenConnection();
    m_engine->executeUncounted(jetSql, params);
}

qint64 dbConnection::executeShared(const QString& sql, const QVariantList& params)
{
    requireOpenConnection();
    return m_engine->executeShared(sql, params);
}

std::shared_ptr<dbRecordset> dbConnection::query(const QString& jetSql, const QVariantList& params, dbCursor cursor)
{
    requireOpenConnection();
    return m_engine->query(jetSql, params, cursor);
}

QVariant dbConnection::scalar(const QString& jetSql, const QVariantList& params)
{
    requireOpenConnection();
    return m_engine->scalar(jetSql, params);
}

bool dbConnection::queryInParts(const QString& jetSql, const QVariantList& params, int rows,
                                const std::function<bool(dbRecordset& part)>& each)
{
    requireOpenConnection();
    return m_engine->queryInParts(jetSql, params, rows, each);
}

qint64 dbConnection::lastInsertRowId() const
{
    return m_engine ? m_engine->lastInsertRowId() : 0;
}

qint64 dbConnection::insertStoredRows(const QString& table, const QStringList& columns, const dbRowSource& rows)
{
    requireOpenConnection();
    // No rows means no statement at all, though a closed connection has thrown by then even for an
    // empty source.
    if (rows.rowCount() == 0)
        return 0;
    return m_engine->insertStoredRows(table, insertText(table, columns, jetName), columns, rows);
}

qint64 dbConnection::insertRows(const QString& table, const QStringList& columns, const std::vector<QVariantList>& rows)
{
    requireOpenConnection();
    if (rows.empty())
        return 0;
    return m_engine->insertRows(table, insertText(table, columns, jetName), columns, rows);
}

void dbConnection::continueAutoNumbers(const QString& table)
{
    requireOpenConnection();
    m_engine->continueAutoNumbers(table);
}

void dbConnection::transaction(const std::function<void()>& body)
{
    // The shared helper wants a body that gives a count, so a zero is returned for it and thrown
    // away.
    inOwnTransaction([&] {
        body();
        return qint64(0);
    });
}

// ---- one row of a record set, by where it stands ----------------------------------------

qint64 dbConnection::insertRow(const QString& table, const QStringList& columns, const QVariantList& values)
{
    requireOpenConnection();
    return m_engine->insertRow(table, columns, values);
}

bool dbConnection::updateRow(const QString& table, qint64& row, const QStringList& columns, const QVariantList& values)
{
    requireOpenConnection();
    return m_engine->updateRow(table, row, columns, values);
}

void dbConnection::deleteRow(const QString& table, qint64 row)
{
    requireOpenConnection();
    m_engine->deleteRow(table, row);
}

std::unique_ptr<dbRowSource> dbConnection::readRow(const QString& table, qint64 row, const QStringList& columns)
{
    requireOpenConnection();
    return m_engine->readRow(table, row, columns);
}

// ---- transactions -----------------------------------------------------------------------

bool dbConnection::inTransactionNow() const
{
    return m_engine && m_engine->inTransaction();
}

// Needs an open engine and lets its errors through; controlQuietly() is the form for clean-up,
// where a second error would hide the first or escape while another is unwinding.
void dbConnection::control(dbControl which)
{
    m_engine->control(which);
}

void dbConnection::controlQuietly(dbControl which) noexcept
{
    try {
        if (m_engine)
            m_engine->control(which);
    } catch (...) {
    }
}

// Opens a level, to be ended by one commitGroup() or rollbackGroup(). With joinNested, the groups
// opened inside this one get no savepoint and stand or fall with it.
void dbConnection::beginGroup(bool joinNested)
{
    requireOpenConnection();
    // Inside a joining group only the depth is counted, and no statement is sent.
    if (m_joiningDepth > 0) {
        ++m_groupDepth;
        return;
    }
    if (m_groupDepth == 0) {
        control(dbEngine::Control::Begin);
        m_engine->beganOutermost();
    } else
        m_engine->run("SAVEPOINT dv_group_" + QByteArray::number(m_groupDepth));
    // Raised only after the statement went through, so a failed BEGIN or SAVEPOINT leaves no level
    // to end. The savepoint is named by the depth before the raise: the second level is
    // dv_group_1, the third dv_group_2.
    ++m_groupDepth;
    if (joinNested) {
        // Holds the depth of the joining group itself, so deeper levels are those above it. Begun
        // outermost it is 1: a nested group takes the depth to 2 and its end brings it back to 1.
        m_joiningDepth = m_groupDepth;
        m_joinedRolledBack = false;
    }
}

// Ends the innermost level. When it throws with a group open, that level is already ended, so the
// caller must not roll back again: a failure at depth 2 leaves depth 1, and a second
// rollbackGroup() would undo the outer group too.
void dbConnection::commitGroup()
{
    if (m_groupDepth <= 0)
        throw dvError(dvErr::InvalidProcedureCall, QStringLiteral("No transaction is open."), kSource);
    // Written while the group is still open, so that they join it as its own saves did. One
    // may ask for another: taken until none is left. What fails rolls the group back whole.
    try {
        // The writes the group kept for later fail it, not a group after it.
        m_engine->flushWrites();
        // Only the outermost commit runs these calls; the commit of an inner group leaves them
        // waiting. The list is swapped out first, so a call that registers another fills the empty
        // member and not the vector being walked, and the next round takes it.
        while (m_groupDepth == 1 && !m_beforeCommit.empty()) {
            std::vector<std::pair<const void*, std::function<void()>>> pending;
            pending.swap(m_beforeCommit);
            for (const auto& waiting : pending)
                waiting.second();
        }
    } catch (...) {
        // Cleared before the rollback because calls registered during the failed round would
        // otherwise stay for a later commit.
        m_beforeCommit.clear();
        rollbackGroup();
        throw;
    }
    // A group that joined has no savepoint to release; its changes wait for the joining group's
    // own commit.
    if (m_joiningDepth > 0 && m_groupDepth > m_joiningDepth) {
        --m_groupDepth;
        return;
    }
    // An inner part that was rolled back could not be undone by itself, having no savepoint. The
    // joining group therefore cannot commit the rest: it is rolled back whole and the caller is
    // told by the exception.
    if (m_joiningDepth == m_groupDepth && m_joinedRolledBack) {
        rollbackGroup();
        throw dvError(dvErr::InvalidProcedureCall,
                      QStringLiteral("A part of the change could not be written; nothing was written."), kSource);
    }
    if (m_joiningDepth == m_groupDepth)
        m_joiningDepth = 0;
    // Lowered before the statement, which gives the name used at the begin: from depth 2 to 1,
    // then RELEASE dv_group_1. It also makes the depth 0 before the outermost COMMIT, so calls
    // told afterwards see no group open.
    --m_groupDepth;
    if (m_groupDepth > 0) {
        m_engine->run("RELEASE dv_group_" + QByteArray::number(m_groupDepth));
        return;
    }
    try {
        m_engine->beforeOutermostCommit(true);
        control(dbEngine::Control::Commit);
    } catch (...) {
        // The depth is 0 already, so rollbackGroup() would return at once; the failed outermost
        // commit is undone here by hand. The rollback is quiet so that the commit's own error is
        // the one rethrown.
        m_engine->abandonedOutermost();
        controlQuietly(dbEngine::Control::Rollback);
        m_afterCommit.clear();
        m_beforeCommit.clear();
        // These calls wait for the end of the group, not for its success, so they run after a
        // failed commit as well.
        runAfterGroup();
        throw;
    }
    // The engine learns of the commit first, then the calls that waited for it, then those that
    // waited for no group. The engine's own telling and the commit watch come last, after calls
    // which may have begun saves of their own or closed the connection.
    m_engine->committedOutermost();
    runAfterCommit();
    runAfterGroup();
    tellAfterCommit();
}

void dbConnection::noteOpening() noexcept
{
    // One counter for the whole process, starting at 1 and atomic, so openings on different
    // threads never share a serial.
    static std::atomic<quint64> openings{0};
    m_openingSerial = ++openings;
    m_changeMark.clear();
}

// Gives a text to compare with an earlier one to learn whether the database may have changed. An
// empty result means that no mark can be given now, so it must not be taken for one.
QByteArray dbConnection::changeMark()
{
    if (!isOpen())
        return {};
    // Inside a transaction or group the last mark taken is returned without asking the storage, so
    // the connection's own uncommitted writes do not show as a change. It is empty when none was
    // taken since the opening.
    if (inTransactionNow() || m_groupDepth > 0)
        return m_changeMark;
    try {
        const QByteArray storage = m_engine->storageMark();
        if (storage.isEmpty())
            return {};
        // The serial keeps marks of different openings apart even when the storage gives the same
        // one: on the third opening a storage mark of 7 becomes 3/7, on the fourth 4/7.
        m_changeMark = QByteArray::number(m_openingSerial) + '/' + storage;
    } catch (const dvError&) {
        // Whoever asks reads the company again once it can be reached; meanwhile it keeps what
        // it read.
        return {};
    }
    return m_changeMark;
}

void dbConnection::rollbackGroup()
{
    // Without a group it does nothing, where commitGroup() throws, so clean-up code can call it
    // after a failed outermost commit.
    if (m_groupDepth <= 0)
        return;
    if (m_joiningDepth > 0 && m_groupDepth > m_joiningDepth) {
        --m_groupDepth;
        // Nothing is undone yet: the writes of this part stay in the transaction until the joining
        // group ends, and this flag makes its commit fail.
        m_joinedRolledBack = true;
        return;
    }
    // The joining group itself is ending, so groups opened after it get savepoints again.
    if (m_joiningDepth == m_groupDepth) {
        m_joiningDepth = 0;
        m_joinedRolledBack = false;
    }
    --m_groupDepth;
    if (m_groupDepth > 0) {
        const QByteArray name = "dv_group_" + QByteArray::number(m_groupDepth);
        // ROLLBACK TO undoes the changes but leaves the savepoint standing, so the RELEASE after
        // it is needed to take it off before the same name is used again.
        m_engine->runQuietly("ROLLBACK TO " + name);
        m_engine->runQuietly("RELEASE " + name);
    } else {
        controlQuietly(dbEngine::Control::Rollback);
        m_afterCommit.clear();
        m_beforeCommit.clear();
        runAfterGroup();
    }
}

// Runs the call at once when neither a group nor a read moment is open. Otherwise it waits for the
// end, whichever way the group ends, and calls are neither keyed nor merged: one registered twice
// runs twice.
void dbConnection::whenNoGroup(std::function<void()> told)
{
    if (m_groupDepth == 0 && !m_readMoment) {
        told();
        return;
    }
    m_afterGroup.push_back(std::move(told));
}

void dbConnection::whenCommitted(const void* key, std::function<void()> told)
{
    if (m_groupDepth == 0) {
        told();
        return;
    }
    // The first call registered under a key is kept and later ones are dropped, so ten saves in
    // one group tell a listener once.
    for (const auto& waiting : m_afterCommit)
        if (waiting.first == key)
            return;
    m_afterCommit.emplace_back(key, std::move(told));
}

void dbConnection::whenCommitting(const void* key, std::function<void()> told)
{
    if (m_groupDepth == 0) {
        told();
        return;
    }
    // Here the latest call replaces the earlier one but keeps its place in the order, so what is
    // written at the commit is the newest state. With keys A, B, A the order stays A, B, and A
    // runs its second call.
    for (auto& waiting : m_beforeCommit)
        if (waiting.first == key) {
            waiting.second = std::move(told);
            return;
        }
    m_beforeCommit.emplace_back(key, std::move(told));
}

void dbConnection::runAfterCommit()
{
    std::vector<std::pair<const void*, std::function<void()>>> pending;
    // Taken out first, since a call may begin a group and register new calls in the member while
    // this list is being walked.
    pending.swap(m_afterCommit);
    for (const auto& waiting : pending) {
        try {
            waiting.second();
        } catch (...) {
            // The change is committed: what is told of it cannot undo it.
        }
    }
}

void dbConnection::runAfterGroup()
{
    // A message told may start another save: take the list first.
    std::vector<std::function<void()>> pending;
    pending.swap(m_afterGroup);
    for (const auto& told : pending) {
        try {
            told();
        } catch (...) {
            // Runs from a rollback, possibly while an exception unwinds: nothing may escape.
        }
    }
}

namespace {

std::function<void()>& commitWatch()
{
    // One watch shared by the connections of the whole process, made on first use and so not
    // dependent on the order in which static objects are built.
    static std::function<void()> watch;
    return watch;
}

} // namespace

void dbConnection::setCommitWatch(std::function<void()> watch)
{
    commitWatch() = std::move(watch);
}

void dbConnection::tellAfterCommit() noexcept
{
    // What waited for the commit may have closed the connection.
    if (m_engine)
        m_engine->tellAfterCommit();
    // An empty function counts as no watch, so setting one turns the telling off. What a watch
    // throws is swallowed, because leaving this noexcept method with an exception would end the
    // program.
    if (const std::function<void()>& watch = commitWatch()) {
        try {
            watch();
        } catch (...) {
        }
    }
}

void dbConnection::setBusyTimeoutMs(int ms)
{
    // Kept also while nothing is open, because the server openings pass it to the new engine.
    m_busyTimeoutMs = ms;
    if (m_engine)
        m_engine->setLockTimeoutMs(ms);
}

// Made on first use and dropped at close(), so a reference to it must not be kept beyond the
// opening.
dbCatalog& dbConnection::catalog()
{
    if (!m_catalog)
        m_catalog = std::make_unique<dbCatalog>(*this);
    return *m_catalog;
}

void dbConnection::schemaChanged()
{
    // The connection beside has its own column cache and statements over the same database, so it
    // has to forget them too.
    if (m_beside)
        m_beside->schemaChanged();
    m_columnCache.clear();
    // Write plans and field layouts follow the column types; statements are prepared again.
    if (m_engine)
        m_engine->forgetStatements();
}

// Reads the columns of a table once and keeps them until schemaChanged() or close(), either of
// which ends the returned reference. Names are lowered for the keys, so Orders and ORDERS share
// one entry.
const dbConnection::ColumnFacts& dbConnection::tableColumnFacts(const QString& table)
{
    const QString t = table.toLower();
    if (const auto found = m_columnCache.constFind(t); found != m_columnCache.constEnd())
        return found.value();
    ColumnFacts facts;
    for (const auto& c : catalog().columns(table))
        facts.insert(c.name.toLower(), {c.type, c.size});
    return m_columnCache.insert(t, std::move(facts)).value();
}

std::pair<dbJetType, int> dbConnection::columnFacts(const QString& table, const QString& column)
{
    // A column that the table does not have gives Unknown with size 0 instead of an error.
    return tableColumnFacts(table).value(column.toLower(), {dbJetType::Unknown, 0});
}
