#include "db/dbGroupTransaction.h"
#include "db/dbConnection.h"

dbGroupTransaction::dbGroupTransaction(dbConnection& connection, Nested nested) : m_connection(connection)
{
    m_connection.beginGroup(nested == Nested::Joined);
    m_active = true;
}

dbGroupTransaction::~dbGroupTransaction()
{
    if (!m_active)
        return;
    try {
        m_connection.rollbackGroup();
    } catch (...) {
        // A destructor may run while an exception unwinds; the rollback's own failure
        // leaves SQLite to roll back when the connection closes.
    }
}

void dbGroupTransaction::commit()
{
    if (!m_active)
        return;
    m_active = false;
    m_connection.commitGroup();
}

void dbGroupTransaction::rollback()
{
    if (!m_active)
        return;
    m_active = false;
    m_connection.rollbackGroup();
}
