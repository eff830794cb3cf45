#pragma once

class dbConnection;

// All-or-nothing scope for a save chain: begins a group transaction (BEGIN IMMEDIATE, or a
// savepoint when one is already open) and commits only when commit() is called; leaving
// the scope otherwise (an exception, an early return) rolls everything back.
class dbGroupTransaction
{
public:
    // What becomes of the groups begun inside this one.
    enum class Nested
    {
        // Each a savepoint that can roll back its own part.
        Savepoints,
        // Taken into this one, as are the statements run inside it: for a change of many rows
        // that is kept whole or not at all anyway, where a savepoint for each part would copy
        // every page it touches into the statement journal, encrypted, for nothing. One that
        // rolls back (a statement that fails) fails this group.
        Joined,
    };
    explicit dbGroupTransaction(dbConnection& connection, Nested nested = Nested::Savepoints);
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
