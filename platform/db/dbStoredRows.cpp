#include "db/dbStoredRows.h"

#include "db/dbCatalog.h"
#include "db/dbConnection.h"
#include "dvError.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <sqlite3.h>

namespace {

const QString kObject = QStringLiteral("dbStoredRows");
// SQLite binds at most 999 values at once.
constexpr size_t kBatch = 500;

const QVariant* ValueOf(const dbStoredRows::Values& values, const QString& column)
{
    for (const auto& [name, value] : values)
        if (column.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return &value;
    return nullptr;
}

} // namespace

std::unique_ptr<dbStoredRows> dbStoredRows::Watch(dbConnection& db, const QString& table,
                                                  const QString& groupColumn, qint64 group,
                                                  std::vector<const char*> lineColumns)
{
    // The watch rests on the row hook of the company file's own SQLite handle: the storage
    // offers it or not, and a company on a server, which has no such handle, gets none.
    if (!db.handle())
        return nullptr;
    return std::unique_ptr<dbStoredRows>(
        new dbStoredRows(db, table, groupColumn, group, std::move(lineColumns)));
}

dbStoredRows::dbStoredRows(dbConnection& db, const QString& table, const QString& groupColumn, qint64 group,
                           std::vector<const char*> lineColumns)
    : m_db(db), m_table(table), m_tableName(table.toUtf8()), m_groupColumn(groupColumn), m_group(group),
      m_lineColumns(std::move(lineColumns))
{
    for (const dbCatalog::Column& column : db.catalog().columns(m_table)) {
        m_columns << column.name;
        m_defaults.push_back(column.defaultValue);
        m_dates.push_back(column.type == dbJetType::Date);
        m_yesNo.push_back(column.type == dbJetType::YesNo);
    }
    if (m_columns.isEmpty())
        throw dvError(dvErr::InvalidProcedureCall,
                      QStringLiteral("The rows of %1 have no table").arg(m_table), kObject);
    for (qint64 rowid : StoredRowIds())
        m_stored.insert(rowid);
    // Every statement on this connection reaches the hook, whoever runs it; the layer installs
    // no other one.
    m_outerHook = sqlite3_update_hook(m_db.handle(), &dbStoredRows::RowChanged, this);
}

void dbStoredRows::RowChanged(void* self, int operation, const char* database, const char* table,
                              qint64 rowid)
{
    auto* rows = static_cast<dbStoredRows*>(self);
    if (operation != SQLITE_UPDATE && std::strcmp(database, "main") == 0 &&
        sqlite3_stricmp(table, rows->m_tableName.constData()) == 0)
        rows->m_stored.remove(rowid);
    if (rows->m_outerHook)
        RowChanged(rows->m_outerHook, operation, database, table, rowid);
}

std::vector<qint64> dbStoredRows::StoredRowIds()
{
    sqlite3_stmt*& stmt = m_statements[QString()];
    if (!stmt)
        stmt = m_db.prepare(QStringLiteral("SELECT rowid FROM %1 WHERE %2 = ?").arg(m_table, m_groupColumn));
    m_db.bind(stmt, {m_group});
    std::vector<qint64> rowids;
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
        rowids.push_back(sqlite3_column_int64(stmt, 0));
    sqlite3_reset(stmt);
    if (rc != SQLITE_DONE)
        m_db.fail(rc);
    return rowids;
}

dbStoredRows::~dbStoredRows()
{
    sqlite3_update_hook(m_db.handle(), m_outerHook ? &dbStoredRows::RowChanged : nullptr, m_outerHook);
    for (sqlite3_stmt* stmt : std::as_const(m_statements))
        sqlite3_finalize(stmt);
}

int dbStoredRows::ColumnIndex(const char* column) const
{
    for (int j = 0; j < m_columns.size(); ++j)
        if (m_columns[j].compare(QLatin1String(column), Qt::CaseInsensitive) == 0)
            return j;
    throw dvError(dvErr::InvalidProcedureCall,
                  QStringLiteral("%1 has no column %2").arg(m_table, QLatin1String(column)), kObject);
}

sqlite3_stmt* dbStoredRows::CompareStatement(const Values& values, QVariantList& params)
{
    // Per column of the table, whether the stored value equals the value as the row would
    // store it: the column's affinity applies to the value compared, dates and truth values
    // are put in their stored form as a write puts them, texts are compared exactly.
    std::vector<const QVariant*> given(size_t(m_columns.size()), nullptr);
    QString key;
    for (const auto& [name, value] : values) {
        given[size_t(ColumnIndex(name))] = &value;
        key += QLatin1String(name) + QLatin1Char(',');
    }
    QStringList tests;
    for (int j = 0; j < m_columns.size(); ++j) {
        const QString& column = m_columns[j];
        QString stored;
        if (given[size_t(j)]) {
            params << *given[size_t(j)];
            stored = m_dates[size_t(j)]   ? QStringLiteral("dv_date(?, '%1')").arg(column)
                     : m_yesNo[size_t(j)] ? QStringLiteral("dv_yesno(?, '%1')").arg(column)
                                          : QStringLiteral("?");
        } else {
            stored = m_defaults[size_t(j)].isEmpty() ? QStringLiteral("NULL")
                                                     : QStringLiteral("(%1)").arg(m_defaults[size_t(j)]);
        }
        tests << QStringLiteral("(%1 IS %2 COLLATE BINARY)").arg(column, stored);
    }
    QString where = QStringLiteral("%1 = ?").arg(m_groupColumn);
    params << m_group;
    for (const char* line : m_lineColumns) {
        if (const QVariant* value = ValueOf(values, QString::fromLatin1(line))) {
            where += QStringLiteral(" AND %1 = ?").arg(QLatin1String(line));
            params << *value;
        }
    }
    sqlite3_stmt*& stmt = m_statements[key];
    if (!stmt)
        stmt = m_db.prepare(QStringLiteral("SELECT rowid, %1 FROM %2 WHERE %3")
                                .arg(tests.join(QStringLiteral(", ")), m_table, where));
    return stmt;
}

bool dbStoredRows::Take(const Values& values)
{
    QVariantList params;
    sqlite3_stmt* stmt = CompareStatement(values, params);
    m_db.bind(stmt, params);
    // The stored rows of the line not yet taken by a row written before: an identical one
    // stays, else the first one is updated.
    qint64 identical = 0;
    std::optional<std::pair<qint64, std::vector<bool>>> changed;
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        const qint64 rowid = sqlite3_column_int64(stmt, 0);
        if (!m_stored.contains(rowid) || m_taken.contains(rowid))
            continue;
        std::vector<bool> same(size_t(m_columns.size()));
        for (int j = 0; j < m_columns.size(); ++j)
            same[size_t(j)] = sqlite3_column_int(stmt, j + 1) != 0;
        if (std::find(same.begin(), same.end(), false) == same.end()) {
            identical = rowid;
            break;
        }
        if (!changed)
            changed.emplace(rowid, std::move(same));
    }
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    if (rc != SQLITE_DONE && rc != SQLITE_ROW)
        m_db.fail(rc);
    if (identical != 0) {
        m_taken.insert(identical);
        return true;
    }
    if (!changed)
        return false;
    // Only the columns that differ: an index none of them is in stays as it is.
    QStringList sets;
    QVariantList update;
    for (int j = 0; j < m_columns.size(); ++j) {
        if (changed->second[size_t(j)])
            continue;
        if (const QVariant* value = ValueOf(values, m_columns[j])) {
            sets << QStringLiteral("%1 = ?").arg(m_columns[j]);
            update << *value;
        } else {
            sets << QStringLiteral("%1 = %2").arg(m_columns[j], m_defaults[size_t(j)].isEmpty()
                                                                    ? QStringLiteral("NULL")
                                                                    : m_defaults[size_t(j)]);
        }
    }
    update << changed->first;
    m_db.executeNative(
        QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?").arg(m_table, sets.join(QStringLiteral(", "))),
        update);
    m_taken.insert(changed->first);
    return true;
}

void dbStoredRows::DeleteLeft()
{
    // The stored rows no row written took. A statement that replaces some of the group's rows
    // itself may have deleted some of them already.
    QStringList marks;
    QVariantList params;
    const auto flush = [&] {
        if (params.isEmpty())
            return;
        m_db.executeNative(
            QStringLiteral("DELETE FROM %1 WHERE rowid IN (%2)").arg(m_table, marks.join(QLatin1Char(','))),
            params);
        marks.clear();
        params.clear();
    };
    for (qint64 rowid : StoredRowIds()) {
        if (!m_stored.contains(rowid) || m_taken.contains(rowid))
            continue;
        marks << QStringLiteral("?");
        params << rowid;
        if (size_t(params.size()) == kBatch)
            flush();
    }
    flush();
    m_taken.clear();
}
