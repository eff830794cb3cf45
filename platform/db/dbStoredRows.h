#pragma once
#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <utility>
#include <vector>

class dbConnection;
struct sqlite3_stmt;

// The rows of one table that hold one value in a column (a voucher's rows by its code), as
// stored when the object is made, for writing the group again without rewriting the rows that
// stay as they were: every row written carries its keys into each of the table's indexes, so a
// group of many rows saved again with one of them changed would otherwise delete and insert
// them all.
//
// Take compares a row to be written, as it would be stored, with the stored rows of its line
// (the same values in the line's columns) that no row taken before took: every column, the
// columns it does not give at their defaults, texts exactly (not without regard to case). An
// identical stored row is left alone; else the columns that differ of the line's first stored
// row are updated at once, so that a row the table refuses fails the call that writes it. When
// the line has no stored row left, the caller inserts the row itself. DeleteLeft then deletes
// the stored rows none took. The group ends with exactly the rows that deleting all of them and
// inserting them again gives (their row numbers aside).
//
// Rows that another statement deletes or adds meanwhile are left to it: every row the
// connection deletes or inserts in the table while the object lives is watched, so a stored
// row another statement deleted is no longer the group's, and a row inserted meanwhile, even
// one that took the number of a row deleted before it, is never taken for a stored row and
// never deleted. Objects of one connection nest (the inner one made and let go inside the
// outer one's life); each sees every row change.
class dbStoredRows
{
public:
    using Values = std::vector<std::pair<const char*, QVariant>>;

    // The group's rows as they stand now, watched from now on. Null where the connection offers
    // no watch of its rows (a company on a server, or no company open): the caller deletes the
    // group's rows and writes them all again there, which leaves the same rows.
    // A row's line is the values it gives of lineColumns.
    static std::unique_ptr<dbStoredRows> Watch(dbConnection& db, const QString& table,
                                               const QString& groupColumn, qint64 group,
                                               std::vector<const char*> lineColumns);
    ~dbStoredRows();
    dbStoredRows(const dbStoredRows&) = delete;
    dbStoredRows& operator=(const dbStoredRows&) = delete;

    // Writes the row given (its columns by name, the group's column among them) through a stored
    // row of its line, in the caller's transaction. False when the line has no stored row left,
    // which the caller then inserts.
    bool Take(const Values& values);
    // Deletes the stored rows no Take took, before the commit. Throws dvError on failure.
    void DeleteLeft();

private:
    dbStoredRows(dbConnection& db, const QString& table, const QString& groupColumn, qint64 group,
                 std::vector<const char*> lineColumns);
    sqlite3_stmt* CompareStatement(const Values& values, QVariantList& params);
    int ColumnIndex(const char* column) const;
    std::vector<qint64> StoredRowIds();
    // The connection's row hook: a row of the table deleted or inserted is no longer a stored row.
    static void RowChanged(void* self, int operation, const char* database, const char* table, qint64 rowid);

    dbConnection& m_db;
    QString m_table;
    QByteArray m_tableName; // as the hook is told it
    QString m_groupColumn;
    qint64 m_group = 0;
    std::vector<const char*> m_lineColumns;
    // The table's columns in their order, with their types and defaults (SQL text, empty: NULL).
    QStringList m_columns;
    std::vector<QString> m_defaults;
    std::vector<bool> m_dates;
    std::vector<bool> m_yesNo;
    // The group's rows as stored when the object was made, and those a row written took.
    QSet<qint64> m_stored;
    QSet<qint64> m_taken;
    QHash<QString, sqlite3_stmt*> m_statements;
    // The row hook's owner before this object (an outer group's), told in turn.
    void* m_outerHook = nullptr;
};
