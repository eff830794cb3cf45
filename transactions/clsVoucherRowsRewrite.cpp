#include "clsVoucherRowsRewrite.h"

#include "db/dbCatalog.h"
#include "db/dbConnection.h"
#include "db/dvError.h"

#include <QSet>
#include <QStringList>
#include <algorithm>
#include <cstring>
#include <optional>
#include <utility>
#include <sqlite3.h>

using modVoucherPosting::ColumnValues;

namespace {

const QString kObject = QStringLiteral("clsVoucherRowsRewrite");
const QString kTable = QStringLiteral("Trans2");
// SQLite binds at most 999 values at once.
constexpr size_t kBatch = 500;

const QVariant* ValueOf(const ColumnValues& values, const QString& column)
{
    for (const auto& [name, value] : values)
        if (column.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return &value;
    return nullptr;
}

} // namespace

clsVoucherRowsRewrite::clsVoucherRowsRewrite(dbConnection& db, long code) : m_db(db), m_code(code)
{
    for (const dbCatalog::Column& column : db.catalog().columns(kTable)) {
        m_columns << column.name;
        m_defaults.push_back(column.defaultValue);
        m_dates.push_back(column.type == dbJetType::Date);
        m_yesNo.push_back(column.type == dbJetType::YesNo);
    }
    if (m_columns.isEmpty())
        throw dvError(dvErr::InvalidProcedureCall, QStringLiteral("The voucher rows have no table"), kObject);
    for (qint64 rowid : StoredRowIds())
        m_stored.insert(rowid);
    // Every statement of the save on this connection reaches the hook, whoever runs it; the
    // program installs no other one.
    m_outerHook = sqlite3_update_hook(m_db.handle(), &clsVoucherRowsRewrite::RowChanged, this);
}

void clsVoucherRowsRewrite::RowChanged(void* self, int operation, const char* database, const char* table,
                                       qint64 rowid)
{
    auto* rewrite = static_cast<clsVoucherRowsRewrite*>(self);
    if (operation != SQLITE_UPDATE && std::strcmp(database, "main") == 0 && sqlite3_stricmp(table, "Trans2") == 0)
        rewrite->m_stored.remove(rowid);
    if (rewrite->m_outerHook)
        RowChanged(rewrite->m_outerHook, operation, database, table, rowid);
}

std::vector<qint64> clsVoucherRowsRewrite::StoredRowIds()
{
    sqlite3_stmt*& stmt = m_statements[QString()];
    if (!stmt)
        stmt = m_db.prepare(QStringLiteral("SELECT rowid FROM Trans2 WHERE VchCode = ?"));
    m_db.bind(stmt, {qint64(m_code)});
    std::vector<qint64> rowids;
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
        rowids.push_back(sqlite3_column_int64(stmt, 0));
    sqlite3_reset(stmt);
    if (rc != SQLITE_DONE)
        m_db.fail(rc);
    return rowids;
}

clsVoucherRowsRewrite::~clsVoucherRowsRewrite()
{
    sqlite3_update_hook(m_db.handle(), m_outerHook ? &clsVoucherRowsRewrite::RowChanged : nullptr, m_outerHook);
    for (sqlite3_stmt* stmt : std::as_const(m_statements))
        sqlite3_finalize(stmt);
}

bool clsVoucherRowsRewrite::Holds(const ColumnValues& values) const
{
    const QVariant* code = ValueOf(values, QStringLiteral("VchCode"));
    return code && code->toLongLong() == m_code;
}

int clsVoucherRowsRewrite::ColumnIndex(const char* column) const
{
    for (int j = 0; j < m_columns.size(); ++j)
        if (m_columns[j].compare(QLatin1String(column), Qt::CaseInsensitive) == 0)
            return j;
    throw dvError(dvErr::InvalidProcedureCall, QStringLiteral("Trans2 has no column %1").arg(QLatin1String(column)),
                  kObject);
}

sqlite3_stmt* clsVoucherRowsRewrite::CompareStatement(const ColumnValues& values, QVariantList& params)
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
            stored = m_defaults[size_t(j)].isEmpty() ? QStringLiteral("NULL") : QStringLiteral("(%1)").arg(m_defaults[size_t(j)]);
        }
        tests << QStringLiteral("(%1 IS %2 COLLATE BINARY)").arg(column, stored);
    }
    QString where = QStringLiteral("VchCode = ?");
    params << qint64(m_code);
    for (const char* line : {"RecType", "SrNumber"}) {
        if (const QVariant* value = ValueOf(values, QString::fromLatin1(line))) {
            where += QStringLiteral(" AND %1 = ?").arg(QLatin1String(line));
            params << *value;
        }
    }
    sqlite3_stmt*& stmt = m_statements[key];
    if (!stmt)
        stmt = m_db.prepare(QStringLiteral("SELECT rowid, %1 FROM Trans2 WHERE %2").arg(tests.join(QStringLiteral(", ")), where));
    return stmt;
}

void clsVoucherRowsRewrite::Write(const ColumnValues& values)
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
        return;
    }
    // Written at once, so that a row the table refuses fails the record that writes it.
    if (!changed) {
        modVoucherPosting::InsertRowNow(m_db, "Trans2", values);
        return;
    }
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
            sets << QStringLiteral("%1 = %2").arg(m_columns[j], m_defaults[size_t(j)].isEmpty() ? QStringLiteral("NULL")
                                                                                             : m_defaults[size_t(j)]);
        }
    }
    update << changed->first;
    m_db.executeNative(QStringLiteral("UPDATE Trans2 SET %1 WHERE rowid = ?").arg(sets.join(QStringLiteral(", "))), update);
    m_taken.insert(changed->first);
}

void clsVoucherRowsRewrite::Apply()
{
    // The stored rows no record wrote again. A record that replaces its own rows with a
    // statement of its own (the carrier lines) has deleted some of them already.
    QStringList marks;
    QVariantList params;
    const auto flush = [&] {
        if (params.isEmpty())
            return;
        m_db.executeNative(QStringLiteral("DELETE FROM Trans2 WHERE rowid IN (%1)").arg(marks.join(QLatin1Char(','))),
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
