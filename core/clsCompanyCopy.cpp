#include "clsCompanyCopy.h"

#include "db/dbCatalog.h"
#include "db/dbConnection.h"
#include "db/dbGroupTransaction.h"
#include "db/dbRecordset.h"
#include "db/dbServer.h"
#include "db/dbValue.h"
#include "dvError.h"
#include "modBusy.h"

#include <QFile>
#include <QFileInfo>
#include <QHashFunctions>
#include <QStringList>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include <unistd.h>

namespace {

const QString kSource = QStringLiteral("clsCompanyCopy");
// Enough to tell that the copy differs and where.
constexpr int kShown = 5;
// The busy bar moves once per this many rows.
constexpr qint64 kRowsPerStep = 2000;

QString bracketed(const QString& name)
{
    return QLatin1Char('[') + name + QLatin1Char(']');
}

// The type a column is compared by: money is read as a Double on either storage.
dbJetType comparedType(dbJetType type)
{
    return type == dbJetType::Currency ? dbJetType::Double : type;
}

// One value in a form that is the same for the same value on either storage: a date to the
// second, Yes/No as -1 or 0, a number by its value (every double exactly), a text as it is,
// Null apart from all of them.
void appendValue(QByteArray& row, const QVariant& value, dbJetType type)
{
    // Appended piece by piece: a copy puts each of a million rows so twice, as it is read from
    // the company and from the copy.
    if (!value.isValid() || value.isNull()) {
        row.append("\x01N", 2);
        return;
    }
    switch (comparedType(type)) {
    case dbJetType::Text:
    case dbJetType::Memo:
        row.append("\x01T", 2);
        row.append(value.toString().toUtf8());
        return;
    case dbJetType::Date:
        if (const auto stored = dbValue::storedDate(value)) {
            row.append("\x01D", 2);
            row.append(stored->toUtf8());
            return;
        }
        break;
    case dbJetType::YesNo:
        if (const auto flag = dbValue::storedYesNo(value)) {
            char digits[16];
            const auto written = std::to_chars(digits, digits + sizeof digits, *flag);
            row.append("\x01B", 2);
            row.append(digits, written.ptr - digits);
            return;
        }
        break;
    default: {
        // The kinds a number is read as, taken straight rather than converted through Qt's
        // meta types, which cost more than the rest of the value's form.
        bool number = true;
        double read = 0;
        switch (value.typeId()) {
        case QMetaType::Double: read = *static_cast<const double*>(value.constData()); break;
        case QMetaType::LongLong: read = double(*static_cast<const qlonglong*>(value.constData())); break;
        case QMetaType::Int: read = *static_cast<const int*>(value.constData()); break;
        case QMetaType::QString: number = false; break;
        default: read = value.toDouble(&number); break;
        }
        if (number) {
            // The shortest digits that read back as the same double: one text per double.
            char digits[32];
            const auto written = std::to_chars(digits, digits + sizeof digits, read);
            row.append("\x01R", 2);
            row.append(digits, written.ptr - digits);
            return;
        }
        break;
    }
    }
    // A value that is none of its column's kind is compared as the text it reads as.
    row.append("\x01?", 2);
    row.append(value.toString().toUtf8());
}

// The columns of a table as a select names them, and its rows in the compared form, sorted:
// two tables hold the same rows when these are equal, whatever order each storage keeps them in.
std::vector<QByteArray> comparedRows(dbConnection& db, const QString& table, const std::vector<dbColumnDef>& columns)
{
    QStringList names;
    for (const dbColumnDef& c : columns)
        names << bracketed(c.name);
    std::vector<QByteArray> rows;
    const auto rs = db.query(QStringLiteral("SELECT %1 FROM %2").arg(names.join(QStringLiteral(", ")), bracketed(table)),
                             {}, dbCursor::ForwardOnly);
    for (; !rs->isEOF(); rs->MoveNext()) {
        QByteArray row;
        for (int i = 0; i < int(columns.size()); ++i)
            appendValue(row, rs->Value(i), columns[size_t(i)].type);
        rows.push_back(std::move(row));
        if (rows.size() % kRowsPerStep == 0)
            StepBusyNoText();
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

// The rows of a table in the compared form as one figure that does not hang on their order: their
// count and two sums of a 64-bit hash of each row under two seeds. Two tables of the same rows
// have the same figure; tables that differ in any row have another one but by a chance of one
// in 2^128.
struct RowsDigest
{
    qint64 rows = 0;
    quint64 first = 0;
    quint64 second = 0;

    void add(const QByteArray& row)
    {
        ++rows;
        first += quint64(qHashBits(row.constData(), size_t(row.size()), 0x5bd1e9955bd1e995ULL));
        second += quint64(qHashBits(row.constData(), size_t(row.size()), 0x9e3779b97f4a7c15ULL));
    }
    bool operator==(const RowsDigest&) const = default;
};

// The digest of a table's rows read as comparedRows reads them.
RowsDigest digestOf(dbConnection& db, const QString& table, const std::vector<dbColumnDef>& columns, qint64 total)
{
    QStringList names;
    for (const dbColumnDef& c : columns)
        names << bracketed(c.name);
    RowsDigest digest;
    QByteArray row;
    const auto rs = db.query(QStringLiteral("SELECT %1 FROM %2").arg(names.join(QStringLiteral(", ")), bracketed(table)),
                             {}, dbCursor::ForwardOnly);
    for (; !rs->isEOF(); rs->MoveNext()) {
        row.resize(0);
        for (int i = 0; i < int(columns.size()); ++i)
            appendValue(row, rs->Value(i), columns[size_t(i)].type);
        digest.add(row);
        if (digest.rows % kRowsPerStep == 0)
            StepBusyRows(QStringLiteral("Checking %1").arg(table), digest.rows, total);
    }
    return digest;
}

// A row of the compared form as the user reads it: its first numbers and dates after their
// column names (a text is not repeated: it may be a password's hash).
QString shownRow(const QByteArray& row, const std::vector<dbColumnDef>& columns)
{
    QStringList parts;
    const QList<QByteArray> values = row.split('\x01');
    for (qsizetype i = 1; i < values.size() && i <= qsizetype(columns.size()) && parts.size() < 6; ++i) {
        const QByteArray& v = values[i];
        if (!v.startsWith('T'))
            parts << columns[size_t(i - 1)].name + QLatin1Char('=') +
                         (v == "N" ? QStringLiteral("Null") : QString::fromUtf8(v.mid(1)));
    }
    return parts.join(QStringLiteral(", "));
}

// The figures of the books the check compares, each a statement of the program's own run on
// either storage: the ledger's and the stock lines' sums by account or item, voucher kind and
// centre, and the opening balances and stock of every year.
struct Figures
{
    const char* table;
    const char* sql;
    const char* what;
};
constexpr Figures kFigures[] = {
    {"Trans2",
     "SELECT RecType, MasterCode1, MasterCode2, CM1, Count(*), Sum(Value1), Sum(Value1 * D2) FROM Trans2 "
     "GROUP BY RecType, MasterCode1, MasterCode2, CM1 ORDER BY RecType, MasterCode1, MasterCode2, CM1",
     "the ledger and stock lines (kind, account or item, centres)"},
    {"Trans21",
     "SELECT MasterCode, S1, S2, Count(*), Sum(D1), Sum(D15) FROM Trans21 GROUP BY MasterCode, S1, S2 "
     "ORDER BY MasterCode, S1, S2",
     "the opening balances and stock (account or item, year, kind)"},
    {"Trans22",
     "SELECT MasterCode, S1, CM4, Count(*), Sum(D1), Sum(D6) FROM Trans22 GROUP BY MasterCode, S1, CM4 "
     "ORDER BY MasterCode, S1, CM4",
     "the opening stock by shade and size (item, year, centre)"},
};

// The rows of a figures statement: its keys as text, its sums to the paisa.
std::vector<QString> figureRows(dbConnection& db, const QString& sql, int keys)
{
    std::vector<QString> rows;
    const auto rs = db.query(sql);
    for (; !rs->isEOF(); rs->MoveNext()) {
        QStringList parts;
        for (int i = 0; i < rs->FieldCount(); ++i) {
            if (i < keys)
                parts << (rs->isNull(i) ? QStringLiteral("Null") : rs->stringValue(i));
            else
                parts << QString::number(std::llround(rs->doubleValue(i) * 100) / 100.0, 'f', 2);
        }
        rows.push_back(parts.join(QStringLiteral(", ")));
    }
    return rows;
}

void compareFigures(dbConnection& company, dbConnection& copy, QStringList& found)
{
    for (const Figures& f : kFigures) {
        if (found.size() >= kShown)
            return;
        const QString table = QString::fromLatin1(f.table);
        if (!company.catalog().tableExists(table))
            continue;
        const QString sql = QString::fromLatin1(f.sql);
        const int keys = table == QLatin1String("Trans2") ? 4 : 3;
        const std::vector<QString> own = figureRows(company, sql, keys);
        const std::vector<QString> copied = figureRows(copy, sql, keys);
        if (own == copied)
            continue;
        size_t at = 0;
        while (at < own.size() && at < copied.size() && own[at] == copied[at])
            ++at;
        found << QStringLiteral("%1 differ: the company has %2, the copy %3")
                     .arg(QString::fromLatin1(f.what), at < own.size() ? own[at] : QStringLiteral("nothing more"),
                          at < copied.size() ? copied[at] : QStringLiteral("nothing more"));
    }
}

// Makes the table in the target as the source defines it, its key with it; its other indexes
// are made once its rows are in (makeIndexes).
void makeTable(dbConnection& source, dbConnection& target, const QString& table)
{
    QStringList key;
    QString keyName;
    for (const dbCatalog::Index& index : source.catalog().indexes(table))
        if (index.primaryKey) {
            key = index.columns;
            keyName = index.name;
        }
    target.catalog().createTable(table, source.catalog().columnDefinitions(table), key,
                                 keyName.isEmpty() ? QStringLiteral("PrimaryKey") : keyName);
}

void makeIndexes(dbConnection& source, dbConnection& target, const QString& table)
{
    for (const dbCatalog::Index& index : source.catalog().indexes(table))
        if (!index.primaryKey)
            target.catalog().createIndex(table, index.name, index.columns, index.unique, index.where);
}

// Copies the rows of a table, and gives the digest of the rows as they were read from the source.
RowsDigest copyRows(dbConnection& source, dbConnection& target, const QString& table)
{
    const std::vector<dbColumnDef> columns = source.catalog().columnDefinitions(table);
    QStringList names;
    QStringList list;
    for (const dbColumnDef& c : columns) {
        names << c.name;
        list << bracketed(c.name);
    }
    const auto rs =
        source.query(QStringLiteral("SELECT %1 FROM %2").arg(list.join(QStringLiteral(", ")), bracketed(table)), {},
                     dbCursor::ForwardOnly);
    const qint64 total = rs->RecordCount();
    const QString copying = QStringLiteral("Copying %1").arg(table);
    std::vector<QVariantList> batch;
    RowsDigest digest;
    QByteArray compared;
    qint64 rows = 0;
    const auto write = [&] {
        try {
            target.insertRows(table, names, batch);
        } catch (const dvError& failure) {
            throw dvError(failure.Number(),
                          QStringLiteral("Rows %1 to %2 of the table %3 were refused by the copy: %4")
                              .arg(rows - qint64(batch.size()) + 1)
                              .arg(rows)
                              .arg(table, failure.Description()),
                          kSource);
        }
        batch.clear();
        StepBusyRows(copying, rows, total);
    };
    for (; !rs->isEOF(); rs->MoveNext()) {
        QVariantList values;
        values.reserve(qsizetype(columns.size()));
        compared.resize(0);
        for (int i = 0; i < int(columns.size()); ++i) {
            values << rs->Value(i);
            appendValue(compared, values.back(), columns[size_t(i)].type);
        }
        digest.add(compared);
        batch.push_back(std::move(values));
        if (++rows % kRowsPerStep == 0)
            write();
    }
    if (!batch.empty())
        write();
    // A server counts an AutoNumber on from the highest number copied, as the file does.
    target.continueAutoNumbers(table);
    return digest;
}

// Differences, where `read` (when given) holds the digest of each table's rows as they were read
// from the company in this moment: a table whose copy has that digest holds the same rows, and
// only one that has another is compared row by row, to tell where.
QString differencesOf(dbConnection& company, dbConnection& copy, const QHash<QString, RowsDigest>* read)
{
    QStringList found;
    for (const QString& table : company.catalog().tables()) {
        if (found.size() >= kShown)
            break;
        StepBusy(QStringLiteral("Checking %1 . . .").arg(table));
        if (!copy.catalog().tableExists(table)) {
            found << QStringLiteral("the copy has no table %1").arg(table);
            continue;
        }
        const std::vector<dbColumnDef> columns = company.catalog().columnDefinitions(table);
        bool sameColumns = true;
        for (const dbColumnDef& c : columns) {
            const dbJetType copied = copy.catalog().columnType(table, c.name);
            if (copied == dbJetType::Unknown || comparedType(copied) != comparedType(c.type)) {
                found << QStringLiteral("the field %1 of the table %2 is %3 in the copy")
                             .arg(c.name, table,
                                  copied == dbJetType::Unknown ? QStringLiteral("missing") : QStringLiteral("of another type"));
                sameColumns = false;
            }
        }
        if (!sameColumns)
            continue;
        if (read && read->contains(table) &&
            digestOf(copy, table, columns, read->value(table).rows) == read->value(table))
            continue;
        const std::vector<QByteArray> own = comparedRows(company, table, columns);
        const std::vector<QByteArray> copied = comparedRows(copy, table, columns);
        if (own == copied) {
            if (read)
                found << QStringLiteral("the table %1 differs in its copy from the rows copied").arg(table);
            continue;
        }
        if (own.size() != copied.size()) {
            found << QStringLiteral("the table %1 has %2 rows, its copy %3").arg(table).arg(own.size()).arg(copied.size());
            continue;
        }
        // The first row of the company's that the copy does not hold.
        std::vector<QByteArray> missing;
        std::set_difference(own.begin(), own.end(), copied.begin(), copied.end(), std::back_inserter(missing));
        found << QStringLiteral("the table %1 differs in its copy: the row %2 is not there as it was")
                     .arg(table, missing.empty() ? QString() : shownRow(missing.front(), columns));
    }
    if (found.size() < kShown)
        compareFigures(company, copy, found);
    return found.join(QStringLiteral("; "));
}

// Copies into the target made by `make`, checks, and takes away what was made when anything
// fails; `remove` removes the target (its connection closed or not). The checked target, open.
std::shared_ptr<dbConnection> copyInto(dbConnection& source, const std::function<std::shared_ptr<dbConnection>()>& make,
                                       const std::function<void(dbConnection*)>& remove)
{
    const dbConnection::ReadMoment moment(&source);
    std::shared_ptr<dbConnection> target;
    try {
        StepBusy(QStringLiteral("Copying The Company . . ."));
        target = make();
        const QStringList tables = source.catalog().tables();
        QHash<QString, RowsDigest> copied;
        {
            dbGroupTransaction group(*target, dbGroupTransaction::Nested::Joined);
            for (const QString& table : tables) {
                StepBusy(QStringLiteral("Copying %1 . . .").arg(table));
                makeTable(source, *target, table);
                copied.insert(table, copyRows(source, *target, table));
                makeIndexes(source, *target, table);
            }
            group.commit();
        }
        StepBusy(QStringLiteral("Checking The Copy . . ."));
        // The copy's rows against the rows read from the company in this moment, by their
        // digests; a table found to differ is compared row by row, to tell where.
        const QString differences = differencesOf(source, *target, &copied);
        if (!differences.isEmpty())
            throw dvError(dvErr::DamagedDatabase,
                          QStringLiteral("The copy does not agree with the company: %1.").arg(differences), kSource);
    } catch (...) {
        try {
            remove(target.get());
        } catch (...) {
            // The failure that stopped the copy is the one told.
        }
        throw;
    }
    return target;
}

// Waits until the file's content is on the disk.
void syncToDisk(const QString& file)
{
    QFile written(file);
    if (!written.open(QIODevice::ReadOnly) || ::fsync(written.handle()) != 0)
        throw dvError(dvErr::PathFileAccess, QStringLiteral("The copy %1 could not be written to the disk.").arg(file),
                      kSource);
}

void removeFile(const QString& file)
{
    for (const char* side : {"", "-wal", "-shm", "-journal", "-mark"})
        QFile::remove(file + QLatin1String(side));
}

} // namespace

void clsCompanyCopy::ToFile(dbConnection& source, const QString& file, const QByteArray& key)
{
    if (QFileInfo::exists(file))
        throw dvError(dvErr::PathFileAccess, QStringLiteral("The file %1 is there already: nothing was copied.").arg(file),
                      kSource);
    const auto removeTarget = [&](dbConnection* target) {
        if (target)
            target->close();
        removeFile(file);
    };
    const std::shared_ptr<dbConnection> copy = copyInto(
        source,
        [&] {
            auto target = dbConnection::create();
            target->open(file, key, true);
            // A new file that is removed unless the whole copy is in it and checked: no log
            // of its changes is kept on the disk, nor is the disk waited for at each
            // transaction; it is made durable once, at its end.
            target->executeNative(QStringLiteral("PRAGMA journal_mode = MEMORY"));
            target->executeNative(QStringLiteral("PRAGMA synchronous = OFF"));
            return target;
        },
        removeTarget);
    try {
        // Kept as every company file is kept (its log beside it), and on the disk before it is
        // handed on.
        copy->executeNative(QStringLiteral("PRAGMA journal_mode = WAL"));
        copy->close();
        syncToDisk(file);
    } catch (...) {
        removeTarget(nullptr);
        throw;
    }
}

std::shared_ptr<dbConnection> clsCompanyCopy::ToServer(dbConnection& source, const dbServerAddress& server,
                                                       const QString& unfinishedOf)
{
    bool made = false;
    return copyInto(
        source,
        [&] {
            auto target = dbConnection::create();
            target->createServerCompany(server, unfinishedOf);
            made = true;
            return target;
        },
        [&](dbConnection* target) {
            if (!made)
                return;
            if (target && target->isOpen()) {
                if (target->groupDepth() > 0)
                    target->rollbackGroup();
                target->dropServerCompany();
                return;
            }
            dbConnection again;
            again.openServer(server, false);
            again.dropServerCompany();
        });
}

QString clsCompanyCopy::Differences(dbConnection& company, dbConnection& copy)
{
    return differencesOf(company, copy, nullptr);
}
