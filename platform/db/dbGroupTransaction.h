#pragma once

class dbConnection;

// All-or-nothing scope for a save chain: begins a group transaction (BEGIN IMMEDIATE, or a
// savepoint when one is already open) and commits only when commit() is called; leaving
// the scope otherwise (an exception, an early return) rolls everything back.
class dbGroupTransaction
{
public:
    explicit dbGroupTransaction(dbConnection& connection);
    ~dbGroupTransaction();
    dbGroupTransaction(const dbGroupTransaction&) = delete;
    dbGroupTransaction& operator=(const dbGroupTransaction&) = delete;

    void commit();
    void rollback();
    bool isActive() const { return m_active; }

private:
    dbConnection& m_connection;
    bool m_active = false;
};
