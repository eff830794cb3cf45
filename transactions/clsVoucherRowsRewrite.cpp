#include "clsVoucherRowsRewrite.h"

#include "db/dbCatalog.h"
#include "db/dbConnection.h"
#include "db/dvError.h"

#include <QSet>
#include <QStringList>
#include <algorithm>
#include <sqlite3.h>

using modVoucherPosting::ColumnValues;

namespace {

const QString kObject = QStringLiteral("clsVoucherRowsRewrite");
const QString kTable = QStringLiteral("Trans2");
// SQLite binds at most 999 values at once.
constexpr size_t kBatch = 500;

const QVariant* ValueOf(const ColumnValues& values, const char* column)
{
    for (const auto& [name, value] : values)
        if (qstricmp(name, column) == 0)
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
    m_stored = StoredRowIds();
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
    for (sqlite3_stmt* stmt : std::as_const(m_statements))
        sqlite3_finalize(stmt);
}

bool clsVoucherRowsRewrite::Holds(const ColumnValues& values) const
{
    const QVariant* code = ValueOf(values, "VchCode");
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
        if (const QVariant* value = ValueOf(values, line)) {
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
    Pending row{values, {}};
    m_db.bind(stmt, params);
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        Candidate candidate{sqlite3_column_int64(stmt, 0), std::vector<bool>(size_t(m_columns.size()))};
        for (int j = 0; j < m_columns.size(); ++j)
            candidate.same[size_t(j)] = sqlite3_column_int(stmt, j + 1) != 0;
        row.candidates.push_back(std::move(candidate));
    }
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    if (rc != SQLITE_DONE)
        m_db.fail(rc);
    m_pending.push_back(std::move(row));
}

void clsVoucherRowsRewrite::Apply()
{
    // A record that replaces its own rows with a statement of its own (the carrier lines)
    // has deleted some of them meanwhile: those are gone, and the rows it added are its own.
    QSet<qint64> present;
    for (qint64 rowid : StoredRowIds())
        present.insert(rowid);
    QHash<qint64, size_t> storedAt;
    for (size_t i = 0; i < m_stored.size(); ++i)
        storedAt.insert(m_stored[i], i);
    std::vector<bool> claimed(m_stored.size(), false);
    // A row already gone counts as taken: nothing is left to do with it.
    for (size_t i = 0; i < m_stored.size(); ++i)
        claimed[i] = !present.contains(m_stored[i]);
    std::vector<const Candidate*> updates(m_pending.size(), nullptr);
    std::vector<bool> kept(m_pending.size(), false);
    const auto identical = [](const Candidate& c) { return std::find(c.same.begin(), c.same.end(), false) == c.same.end(); };
    // Identical rows first, so that a changed line never takes the stored row another row
    // of the same line would have kept.
    for (size_t p = 0; p < m_pending.size(); ++p) {
        for (const Candidate& c : m_pending[p].candidates) {
            const auto at = storedAt.constFind(c.rowid);
            if (at != storedAt.constEnd() && !claimed[*at] && identical(c)) {
                claimed[*at] = true;
                kept[p] = true;
                break;
            }
        }
    }
    for (size_t p = 0; p < m_pending.size(); ++p) {
        if (kept[p])
            continue;
        for (const Candidate& c : m_pending[p].candidates) {
            const auto at = storedAt.constFind(c.rowid);
            if (at != storedAt.constEnd() && !claimed[*at]) {
                claimed[*at] = true;
                updates[p] = &c;
                break;
            }
        }
    }
    std::vector<qint64> removed;
    for (size_t i = 0; i < m_stored.size(); ++i)
        if (!claimed[i])
            removed.push_back(m_stored[i]);
    for (size_t from = 0; from < removed.size(); from += kBatch) {
        QStringList marks;
        QVariantList params;
        for (size_t i = from; i < std::min(removed.size(), from + kBatch); ++i) {
            marks << QStringLiteral("?");
            params << removed[i];
        }
        m_db.executeNative(QStringLiteral("DELETE FROM Trans2 WHERE rowid IN (%1)").arg(marks.join(QLatin1Char(','))), params);
    }
    for (size_t p = 0; p < m_pending.size(); ++p) {
        if (kept[p])
            continue;
        const ColumnValues& values = m_pending[p].values;
        if (!updates[p]) {
            modVoucherPosting::InsertRowNow(m_db, "Trans2", values);
            continue;
        }
        // Only the columns that differ: an index none of them is in stays as it is.
        QStringList sets;
        QVariantList params;
        for (int j = 0; j < m_columns.size(); ++j) {
            if (updates[p]->same[size_t(j)])
                continue;
            const QVariant* value = nullptr;
            for (const auto& [name, v] : values)
                if (m_columns[j].compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
                    value = &v;
            if (value) {
                sets << QStringLiteral("%1 = ?").arg(m_columns[j]);
                params << *value;
            } else {
                sets << QStringLiteral("%1 = %2").arg(m_columns[j], m_defaults[size_t(j)].isEmpty()
                                                                              ? QStringLiteral("NULL")
                                                                              : m_defaults[size_t(j)]);
            }
        }
        params << updates[p]->rowid;
        m_db.executeNative(QStringLiteral("UPDATE Trans2 SET %1 WHERE rowid = ?").arg(sets.join(QStringLiteral(", "))),
                           params);
    }
    m_pending.clear();
    m_stored.clear();
}
