#pragma once
#include "db/dbTypes.h"
#include <QString>
#include <functional>
#include <vector>

struct sqlite3;

// How the values of one INSERT, REPLACE or UPDATE reach the table's Date and Yes/No
// columns, worked out once per statement text so that each value is written in its stored
// form straight away ('YYYY-MM-DD HH:MM:SS', -1/0) and nothing is read back:
// - a literal is rewritten in its stored form;
// - a ? parameter is normalised when it is bound (see parameters());
// - any other expression, and the rows of an INSERT ... SELECT, go through the SQL
//   functions dv_date and dv_yesno, which normalise inside SQLite.
// A value that is no date (or no truth value) fails the statement as a refused constraint.
class dbWritePlan
{
public:
    struct Column
    {
        QString name;
        dbJetType type = dbJetType::Unknown;
        int size = 0; // a Text column's largest length
    };
    // The columns of a table in their order; empty when there is no such table.
    using ColumnsOf = std::function<std::vector<Column>(const QString& table)>;

    // The plan of a statement in SQLite's dialect (after translation from Jet).
    static dbWritePlan make(const QString& sqliteSql, const ColumnsOf& columnsOf);

    // The statement as it is run.
    const QString& sql() const { return m_sql; }
    // For each ? parameter in order: the column it is written to when that column is a
    // Date or Yes/No column, a Text column of a length or a Byte or 16-bit column (type
    // Unknown otherwise). Empty when no parameter needs it.
    const std::vector<Column>& parameters() const { return m_parameters; }
    // The table the statement writes (empty when it is no INSERT or UPDATE the plan reads).
    const QString& table() const { return m_table; }
    // An INSERT of one row of values: it writes the row or, failing, nothing at all, so it
    // needs no savepoint of its own inside a transaction.
    bool writesOneRow() const { return m_oneRow; }

    // Registers dv_date and dv_yesno on a connection.
    static void registerFunctions(sqlite3* db);

private:
    QString m_sql;
    std::vector<Column> m_parameters;
    QString m_table;
    bool m_oneRow = false;
};
