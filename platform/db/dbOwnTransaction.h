#pragma once
#include "db/dbConnection.h"
#include "db/dbEngine.h"

// A transaction of its own around body (a savepoint inside one), as every statement has: a
// template, so that a statement's body is called as it stands.
template <typename Body>
qint64 dbConnection::inOwnTransaction(Body body)
{
    requireOpenConnection();
    if (inTransactionNow() && m_joiningDepth > 0 && !m_engine->savepointsInJoinedGroup()) {
        // Inside a joining group a statement is kept whole or not at all with the group: a
        // savepoint of its own would copy every page it touches into the statement journal,
        // encrypted, for nothing. One that fails fails the group, as a group inside it would.
        try {
            return body();
        } catch (...) {
            m_joinedRolledBack = true;
            throw;
        }
    }
    if (inTransactionNow()) {
        // Savepoints of one name nest: each RELEASE or ROLLBACK TO takes the innermost.
        control(dbEngine::Control::Savepoint);
        try {
            const qint64 changed = body();
            control(dbEngine::Control::Release);
            return changed;
        } catch (...) {
            controlQuietly(dbEngine::Control::RollbackTo);
            controlQuietly(dbEngine::Control::Release);
            if (m_joiningDepth > 0)
                m_joinedRolledBack = true;
            throw;
        }
    }
    control(dbEngine::Control::Begin);
    m_engine->beganOutermost();
    qint64 changed = 0;
    try {
        changed = body();
        m_engine->beforeOutermostCommit(false);
        control(dbEngine::Control::Commit);
        m_engine->committedOutermost();
    } catch (...) {
        m_engine->abandonedOutermost();
        controlQuietly(dbEngine::Control::Rollback);
        throw;
    }
    tellAfterCommit();
    return changed;
}
