#include "clsCompanyCopy.h"

#include "db/dbCatalog.h"
#include "db/dbConnection.h"
#include "db/dbGroupTransaction.h"
#include "db/dbRecordset.h"
#include "db/dbServer.h"
#include "db/dbValue.h"
#include "dvError.h"
#include "modBusy.h"
#include "modTableWords.h"

#include <QFile>
#include <QFileInfo>
#include <QHashFunctions>
#include <QStringList>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <system_error>
#include <thread>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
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
// A long statement on the copy's file lets the window answer once per this many of SQLite's
// steps (a few thousandths of a second of work).
constexpr int kStatementSteps = 100000;

// What the busy bar tells of a table's rows, in the shop's words.
QString copyingText(const QString& table, qint64 done, qint64 total)
{
    return BusyCount(QStringLiteral("Copying the %1").arg(modTableWords::RowsOf(table)), done, total);
}

QString checkingText(const QString& table, qint64 done, qint64 total)
{
    return BusyCount(QStringLiteral("Checking the copied %1").arg(modTableWords::RowsOf(table)), done, total);
}

QString bracketed(const QString& name)
{
    return QLatin1Char('[') + name + QLatin1Char(']');
}

// The type a column is compared by: money is read as a Double on either storage.
dbJetType comparedType(dbJetType type)
{
    return type == dbJetType::Currency ? dbJetType::Double : type;
}

// The compared form of a row: each value as a tag and its content, the same for the same value
// on either storage: a date to the second, Yes/No as -1 or 0, a number by its double's bits (one
// form per double), a text as its characters, Null apart from all of them. Binary, not text:
// a copy puts each of a million rows so twice, as it is read from the company and from the copy.
void appendRaw(QByteArray& row, char tag, const void* data, qsizetype size)
{
    row.append(tag);
    row.append(static_cast<const char*>(data), size);
}

void appendText(QByteArray& row, char tag, QStringView text)
{
    const quint32 bytes = quint32(text.size()) * 2;
    appendRaw(row, tag, &bytes, sizeof bytes);
    row.append(reinterpret_cast<const char*>(text.utf16()), qsizetype(bytes));
}

void appendValue(QByteArray& row, const QVariant& value, dbJetType type)
{
    if (!value.isValid() || value.isNull()) {
        row.append('N');
        return;
    }
    switch (comparedType(type)) {
    case dbJetType::Text:
    case dbJetType::Memo:
        if (value.typeId() == QMetaType::QString)
            appendText(row, 'T', *static_cast<const QString*>(value.constData()));
        else
            appendText(row, 'T', value.toString());
        return;
    case dbJetType::Date:
        if (const auto stored = dbValue::storedDate(value)) {
            appendText(row, 'D', *stored);
            return;
        }
        break;
    case dbJetType::YesNo:
        if (const auto flag = dbValue::storedYesNo(value)) {
            const qint32 stored = *flag;
            appendRaw(row, 'B', &stored, sizeof stored);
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
            if (std::isnan(read))
                read = std::numeric_limits<double>::quiet_NaN();
            appendRaw(row, 'R', &read, sizeof read);
            return;
        }
        break;
    }
    }
    // A value that is none of its column's kind is compared as the text it reads as.
    appendText(row, '?', value.toString());
}

// A row in the compared form, its values given by `valueOf` (the column's number), into `row`.
template <typename ValueOf>
void comparedRow(QByteArray& row, const std::vector<dbColumnDef>& columns, const ValueOf& valueOf)
{
    row.resize(0);
    for (size_t i = 0; i < columns.size(); ++i)
        appendValue(row, valueOf(int(i)), columns[i].type);
}

// The select of a table's columns in their order, with its condition when given.
QString selectOf(const QString& table, const std::vector<dbColumnDef>& columns, const QString& where = {})
{
    QStringList names;
    for (const dbColumnDef& c : columns)
        names << bracketed(c.name);
    return QStringLiteral("SELECT %1 FROM %2").arg(names.join(QStringLiteral(", ")), bracketed(table)) +
           (where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where);
}

// The values of a row's compared form, each as its tag and its content.
struct ComparedValue
{
    char tag = 'N';
    QByteArrayView content;
};

std::vector<ComparedValue> comparedValues(const QByteArray& row)
{
    std::vector<ComparedValue> values;
    qsizetype at = 0;
    const auto take = [&](qsizetype size) {
        const QByteArrayView part(row.constData() + at, std::min(size, row.size() - at));
        at += part.size();
        return part;
    };
    while (at < row.size()) {
        ComparedValue v;
        v.tag = row[at++];
        switch (v.tag) {
        case 'N': break;
        case 'B': v.content = take(sizeof(qint32)); break;
        case 'R': v.content = take(sizeof(double)); break;
        default: {
            quint32 bytes = 0;
            const QByteArrayView size = take(sizeof bytes);
            if (size.size() == sizeof bytes)
                std::memcpy(&bytes, size.data(), sizeof bytes);
            v.content = take(qsizetype(bytes));
            break;
        }
        }
        values.push_back(v);
    }
    return values;
}

QString shownValue(const ComparedValue& v)
{
    switch (v.tag) {
    case 'N': return QStringLiteral("Null");
    case 'B': {
        qint32 flag = 0;
        std::memcpy(&flag, v.content.data(), std::min<size_t>(sizeof flag, size_t(v.content.size())));
        return QString::number(flag);
    }
    case 'R': {
        double number = 0;
        std::memcpy(&number, v.content.data(), std::min<size_t>(sizeof number, size_t(v.content.size())));
        char digits[32];
        const auto written = std::to_chars(digits, digits + sizeof digits, number);
        return QString::fromLatin1(digits, written.ptr - digits);
    }
    default:
        return QString(reinterpret_cast<const QChar*>(v.content.data()), v.content.size() / 2);
    }
}

// The columns of a table as a select names them, and its rows in the compared form, sorted:
// two tables hold the same rows when these are equal, whatever order each storage keeps them in.
std::vector<QByteArray> comparedRows(dbConnection& db, const QString& table, const std::vector<dbColumnDef>& columns,
                                     clsBusyWork& work)
{
    std::vector<QByteArray> rows;
    const auto rs = db.query(selectOf(table, columns), {}, dbCursor::ForwardOnly);
    for (; !rs->isEOF(); rs->MoveNext()) {
        QByteArray row;
        comparedRow(row, columns, [&](int i) { return rs->Value(i); });
        rows.push_back(std::move(row));
        if (rows.size() % kRowsPerStep == 0)
            work.Answer();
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
    RowsDigest& operator+=(const RowsDigest& other)
    {
        rows += other.rows;
        first += other.first;
        second += other.second;
        return *this;
    }
    bool operator==(const RowsDigest&) const = default;
};

// The digest of a table's rows read as comparedRows reads them.
RowsDigest digestOf(dbConnection& db, const QString& table, const std::vector<dbColumnDef>& columns, qint64 total,
                    clsBusyWork& work)
{
    RowsDigest digest;
    QByteArray row;
    const auto rs = db.query(selectOf(table, columns), {}, dbCursor::ForwardOnly);
    for (; !rs->isEOF(); rs->MoveNext()) {
        comparedRow(row, columns, [&](int i) { return rs->Value(i); });
        digest.add(row);
        if (digest.rows % kRowsPerStep == 0)
            work.Done(kRowsPerStep, checkingText(table, digest.rows, total));
    }
    if (digest.rows % kRowsPerStep != 0)
        work.Done(digest.rows % kRowsPerStep, checkingText(table, digest.rows, total));
    return digest;
}

// A row of the compared form as the user reads it: its first numbers and dates after their
// column names (a text is not repeated: it may be a password's hash).
QString shownRow(const QByteArray& row, const std::vector<dbColumnDef>& columns)
{
    QStringList parts;
    const std::vector<ComparedValue> values = comparedValues(row);
    for (size_t i = 0; i < values.size() && i < columns.size() && parts.size() < 6; ++i)
        if (values[i].tag != 'T')
            parts << columns[i].name + QLatin1Char('=') + shownValue(values[i]);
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

// The work of the figures' statements for the busy bar: the rows each sums, on either side
// (`rowsOf` a table's rows, -1 when they are not known).
qint64 figuresWork(const std::function<qint64(const QString& table)>& rowsOf)
{
    qint64 units = 0;
    for (const Figures& f : kFigures)
        units += 2 * std::max<qint64>(rowsOf(QString::fromLatin1(f.table)), 1);
    return units;
}

// The figures of the books compared; `rowsOf` as figuresWork takes it.
void compareFigures(dbConnection& company, dbConnection& copy, QStringList& found, clsBusyWork& work,
                    const std::function<qint64(const QString& table)>& rowsOf)
{
    for (const Figures& f : kFigures) {
        const QString table = QString::fromLatin1(f.table);
        const qint64 units = std::max<qint64>(rowsOf(table), 1);
        if (found.size() >= kShown || !company.catalog().tableExists(table)) {
            work.Done(2 * units, work.text());
            continue;
        }
        const QString sql = QString::fromLatin1(f.sql);
        const int keys = table == QLatin1String("Trans2") ? 4 : 3;
        // A table with nothing in it is not told.
        const QString text = rowsOf(table) != 0
                                 ? QStringLiteral("Checking the totals of the copied %1 . . .").arg(modTableWords::RowsOf(table))
                                 : work.text();
        work.Tell(text);
        const std::vector<QString> own = figureRows(company, sql, keys);
        work.Done(units, text);
        const std::vector<QString> copied = figureRows(copy, sql, keys);
        work.Done(units, text);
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

// A share of a table's rows as read for its copy: at most kRowsPerStep of them, the table's last
// share marked (it may hold none).
struct ReadShare
{
    size_t table = 0;
    qint64 total = 0; // the table's rows
    std::vector<QVariantList> rows;
    bool last = false;
};

// The digest of rows read from a table of these columns.
RowsDigest digestOfRows(const std::vector<QVariantList>& rows, const std::vector<dbColumnDef>& columns)
{
    RowsDigest digest;
    QByteArray compared;
    for (const QVariantList& values : rows) {
        comparedRow(compared, columns, [&](int i) { return values[i]; });
        digest.add(compared);
    }
    return digest;
}

// Reads the rows of a table (`columns` its columns) in shares, each handed on as it is full;
// reading stops when `put` takes no more (false then).
bool readShares(dbConnection& db, size_t index, const QString& table, const std::vector<dbColumnDef>& columns,
                qint64 total, const std::function<bool(ReadShare&&)>& put)
{
    ReadShare share{index, total, {}, false};
    // Read in parts as they are handed on: a server's table is not read whole before its first
    // share is written.
    const bool all = db.queryInParts(selectOf(table, columns), {}, int(kRowsPerStep), [&](dbRecordset& rs) {
        for (; !rs.isEOF(); rs.MoveNext()) {
            QVariantList values;
            values.reserve(qsizetype(columns.size()));
            for (int i = 0; i < int(columns.size()); ++i)
                values << rs.Value(i);
            share.rows.push_back(std::move(values));
            if (qint64(share.rows.size()) == kRowsPerStep) {
                if (!put(std::move(share)))
                    return false;
                share = ReadShare{index, total, {}, false};
            }
        }
        return true;
    });
    if (!all)
        return false;
    share.last = true;
    return put(std::move(share));
}

// The shares read on a thread of their own handed to the thread that writes them, a few ahead
// at most; a failure of the reading is thrown where the next share is taken.
class SharesAhead
{
public:
    bool put(ReadShare&& share)
    {
        std::unique_lock<std::mutex> hold(m_lock);
        m_room.wait(hold, [&] { return m_stopped || m_shares.size() < kAhead; });
        if (m_stopped)
            return false;
        m_shares.push_back(std::move(share));
        m_ready.notify_one();
        return true;
    }
    void fail(std::exception_ptr failure)
    {
        const std::lock_guard<std::mutex> hold(m_lock);
        m_failure = std::move(failure);
        m_ready.notify_one();
    }
    ReadShare take()
    {
        std::unique_lock<std::mutex> hold(m_lock);
        m_ready.wait(hold, [&] { return m_failure || !m_shares.empty(); });
        if (m_shares.empty())
            std::rethrow_exception(m_failure);
        ReadShare share = std::move(m_shares.front());
        m_shares.pop_front();
        m_room.notify_one();
        return share;
    }
    void stop()
    {
        const std::lock_guard<std::mutex> hold(m_lock);
        m_stopped = true;
        m_room.notify_one();
    }

private:
    static constexpr size_t kAhead = 4;
    std::mutex m_lock;
    std::condition_variable m_room;
    std::condition_variable m_ready;
    std::deque<ReadShare> m_shares;
    std::exception_ptr m_failure;
    bool m_stopped = false;
};

// Copies the rows of every table into the target, where they are made already, and gives the
// digest of each table's rows as they were read from the source. Each table's indexes are made
// once its rows are in. Where the source gives a connection beside its own that reads the same
// moment, the rows are read there, on a thread of their own, while the ones read before are
// being written.
QHash<QString, RowsDigest> copyRows(dbConnection& source, dbConnection& target, const QStringList& tables,
                                    const std::vector<qint64>& counts, clsBusyWork& work)
{
    std::vector<std::vector<dbColumnDef>> columns;
    std::vector<QStringList> names;
    for (const QString& table : tables) {
        columns.push_back(source.catalog().columnDefinitions(table));
        QStringList named;
        for (const dbColumnDef& c : columns.back())
            named << c.name;
        names.push_back(named);
    }
    QHash<QString, RowsDigest> copied;
    RowsDigest digest;
    qint64 rows = 0;
    const auto write = [&](ReadShare&& share) {
        const QString& table = tables[share.table];
        if (!share.rows.empty()) {
            // The rows' digest is made on a thread of its own while they are written (both only
            // read them).
            std::future<RowsDigest> digested;
            try {
                digested = std::async(std::launch::async, digestOfRows, std::cref(share.rows),
                                      std::cref(columns[share.table]));
            } catch (const std::system_error&) {
                // No thread to be had: the digest is made here after the writing.
            }
            try {
                target.insertRows(table, names[share.table], share.rows);
            } catch (const dvError& failure) {
                throw dvError(failure.Number(),
                              QStringLiteral("Rows %1 to %2 of the table %3 were refused by the copy: %4")
                                  .arg(rows + 1)
                                  .arg(rows + qint64(share.rows.size()))
                                  .arg(table, failure.Description()),
                              kSource);
            }
            digest += digested.valid() ? digested.get() : digestOfRows(share.rows, columns[share.table]);
            rows += qint64(share.rows.size());
            work.Done(qint64(share.rows.size()), copyingText(table, rows, share.total));
        }
        if (!share.last)
            return;
        // A server counts an AutoNumber on from the highest number copied, as the file does.
        target.continueAutoNumbers(table);
        makeIndexes(source, target, table);
        // A table with no rows is not told.
        work.Done(1, rows > 0 ? copyingText(table, rows, share.total) : work.text());
        copied.insert(table, digest);
        digest = RowsDigest();
        rows = 0;
    };
    const auto readAll = [&](dbConnection& db, const std::function<bool(ReadShare&&)>& put) {
        for (size_t i = 0; i < size_t(tables.size()); ++i)
            if (!readShares(db, i, tables[qsizetype(i)], columns[i], counts[i], put))
                return;
    };

    const std::unique_ptr<dbConnection::Beside> beside = source.readBeside();
    if (beside) {
        SharesAhead ahead;
        std::thread reader;
        try {
            reader = std::thread([&] {
                try {
                    readAll(beside->connection(), [&](ReadShare&& share) { return ahead.put(std::move(share)); });
                } catch (...) {
                    ahead.fail(std::current_exception());
                }
            });
        } catch (const std::system_error&) {
            // No thread to be had: the rows are read here, as they are written.
        }
        if (reader.joinable()) {
            try {
                for (size_t done = 0; done < size_t(tables.size());) {
                    ReadShare share = ahead.take();
                    done += share.last ? 1 : 0;
                    write(std::move(share));
                }
            } catch (...) {
                ahead.stop();
                reader.join();
                throw;
            }
            reader.join();
            return copied;
        }
    }
    readAll(source, [&](ReadShare&& share) {
        write(std::move(share));
        return true;
    });
    return copied;
}

// The digest of a table's rows in the copy, read as digestOf reads them, on several connections
// of the copy's file at once (`open` opens one), each reading shares of a table by rowid: the
// digest of the whole is the sum of its shares'.
using CopyReader = std::function<std::unique_ptr<dbConnection>()>;

struct DigestedTable
{
    QString name;
    std::vector<dbColumnDef> columns;
    qint64 rows; // as copied, for the busy bar
};

QHash<QString, RowsDigest> digestsOnSeveral(dbConnection& copy, const std::vector<DigestedTable>& tables,
                                            const CopyReader& open, clsBusyWork& work)
{
    constexpr qint64 kShare = 25000;
    struct Share
    {
        size_t table;
        qint64 after;   // rowid
        qint64 through; // rowid
        RowsDigest digest;
    };
    std::vector<Share> shares;
    // Of each table: its rows digested so far, and its shares not yet done.
    std::vector<std::atomic<qint64>> done(tables.size());
    std::vector<std::atomic<int>> left(tables.size());
    for (size_t i = 0; i < tables.size(); ++i) {
        const auto rs =
            copy.query(QStringLiteral("SELECT Min(rowid), Max(rowid) FROM %1").arg(bracketed(tables[i].name)));
        int count = 0;
        if (!rs->isEOF() && !rs->isNull(0))
            for (qint64 after = rs->Value(0).toLongLong() - 1, last = rs->Value(1).toLongLong(); after < last;
                 after += kShare, ++count)
                shares.push_back({i, after, std::min(after + kShare, last), {}});
        left[i] = count;
    }
    std::atomic<size_t> next{0};
    std::atomic<bool> failed{false};
    // The readers tell each step of their rows; the bar is told on this thread as they come.
    std::mutex moving;
    std::condition_variable moved;
    qint64 steps = 0;
    size_t running = 0;
    bool here = false; // the shares read on this thread
    std::function<void()> tell;
    const auto stepped = [&] {
        if (here) {
            tell();
            return;
        }
        {
            const std::lock_guard<std::mutex> hold(moving);
            ++steps;
        }
        moved.notify_one();
    };
    const auto digestShares = [&] {
        const std::unique_ptr<dbConnection> db = open();
        for (size_t at = next++; at < shares.size() && !failed; at = next++) {
            Share& share = shares[at];
            const QString& table = tables[share.table].name;
            const std::vector<dbColumnDef>& columns = tables[share.table].columns;
            const auto rs = db->query(selectOf(table, columns, QStringLiteral("rowid > ? AND rowid <= ?")),
                                      {share.after, share.through}, dbCursor::ForwardOnly);
            QByteArray row;
            for (; !rs->isEOF(); rs->MoveNext()) {
                comparedRow(row, columns, [&](int i) { return rs->Value(i); });
                share.digest.add(row);
                if (share.digest.rows % kRowsPerStep == 0) {
                    done[share.table] += kRowsPerStep;
                    stepped();
                }
            }
            done[share.table] += share.digest.rows % kRowsPerStep;
            --left[share.table];
            stepped();
        }
    };
    // The bar: the rows digested of all tables; each table with rows once it is done, and the
    // first one not yet done.
    qint64 told = 0;
    size_t shown = 0;
    tell = [&] {
        qint64 all = 0;
        for (size_t i = 0; i < tables.size(); ++i)
            all += done[i];
        for (; shown < tables.size() && (left[shown] == 0 || tables[shown].rows == 0); ++shown)
            if (left[shown] == 0 && tables[shown].rows > 0) {
                work.Done(all - told, checkingText(tables[shown].name, done[shown], tables[shown].rows));
                told = all;
            }
        if (shown < tables.size())
            work.Done(all - told, checkingText(tables[shown].name, done[shown], tables[shown].rows));
        told = all;
    };
    const unsigned cores = std::thread::hardware_concurrency();
    const size_t readers = std::min<size_t>(shares.size(), std::clamp<unsigned>(cores, 2, 8));
    std::vector<std::future<void>> reading;
    try {
        for (size_t i = 0; i < readers; ++i) {
            {
                const std::lock_guard<std::mutex> hold(moving);
                ++running;
            }
            try {
                reading.push_back(std::async(std::launch::async, [&] {
                    try {
                        digestShares();
                    } catch (...) {
                        failed = true;
                        const std::lock_guard<std::mutex> hold(moving);
                        --running;
                        moved.notify_one();
                        throw;
                    }
                    const std::lock_guard<std::mutex> hold(moving);
                    --running;
                    moved.notify_one();
                }));
            } catch (...) {
                const std::lock_guard<std::mutex> hold(moving);
                --running;
                throw;
            }
        }
    } catch (const std::system_error&) {
        // Fewer threads to be had: those running read every share.
    }
    if (reading.empty()) {
        here = true;
        digestShares();
    }
    // The busy bar is told at each step the readers made, and the window answers meanwhile.
    for (qint64 seen = 0;;) {
        std::unique_lock<std::mutex> hold(moving);
        moved.wait(hold, [&] { return steps != seen || running == 0; });
        seen = steps;
        const bool over = running == 0;
        hold.unlock();
        tell();
        if (over)
            break;
    }
    for (std::future<void>& r : reading)
        r.get();
    QHash<QString, RowsDigest> digests;
    for (const DigestedTable& table : tables)
        digests.insert(table.name, RowsDigest());
    for (const Share& share : shares)
        digests[tables[share.table].name] += share.digest;
    return digests;
}

// Whether the copy holds the table with the company's columns, each of a type compared alike;
// where it does not, what differs is added to `found`.
bool sameColumns(dbConnection& copy, const QString& table, const std::vector<dbColumnDef>& columns,
                 QStringList& found)
{
    if (!copy.catalog().tableExists(table)) {
        found << QStringLiteral("the copy has no table %1").arg(table);
        return false;
    }
    bool same = true;
    for (const dbColumnDef& c : columns) {
        const dbJetType copied = copy.catalog().columnType(table, c.name);
        if (copied == dbJetType::Unknown || comparedType(copied) != comparedType(c.type)) {
            found << QStringLiteral("the field %1 of the table %2 is %3 in the copy")
                         .arg(c.name, table,
                              copied == dbJetType::Unknown ? QStringLiteral("missing") : QStringLiteral("of another type"));
            same = false;
        }
    }
    return same;
}

// Differences, where `read` (when given) holds the digest of each table's rows as they were read
// from the company in this moment: a table whose copy has that digest holds the same rows, and
// only one that has another is compared row by row, to tell where. With `readers` the copy's
// digests are read on several connections of its file at once.
QString differencesOf(dbConnection& company, dbConnection& copy, const QHash<QString, RowsDigest>* read,
                      clsBusyWork& work, const CopyReader& readers = {})
{
    QStringList found;
    const QStringList tables = company.catalog().tables();
    QHash<QString, RowsDigest> copiedDigests;
    if (read && readers) {
        std::vector<DigestedTable> digested;
        QStringList unused;
        for (const QString& table : tables) {
            std::vector<dbColumnDef> columns = company.catalog().columnDefinitions(table);
            if (read->contains(table) && sameColumns(copy, table, columns, unused))
                digested.push_back({table, std::move(columns), read->value(table).rows});
        }
        copiedDigests = digestsOnSeveral(copy, digested, readers, work);
    }
    for (const QString& table : tables) {
        if (found.size() >= kShown)
            break;
        const std::vector<dbColumnDef> columns = company.catalog().columnDefinitions(table);
        if (!sameColumns(copy, table, columns, found))
            continue;
        if (read && read->contains(table)) {
            const RowsDigest& wanted = read->value(table);
            if (copiedDigests.contains(table) ? copiedDigests.value(table) == wanted
                                              : digestOf(copy, table, columns, wanted.rows, work) == wanted)
                continue;
        }
        work.Tell(QStringLiteral("Comparing the copied %1 one by one . . .").arg(modTableWords::RowsOf(table)));
        const std::vector<QByteArray> own = comparedRows(company, table, columns, work);
        const std::vector<QByteArray> copied = comparedRows(copy, table, columns, work);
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
    compareFigures(company, copy, found, work, [read](const QString& table) {
        return read ? read->value(table).rows : qint64(-1);
    });
    return found.join(QStringLiteral("; "));
}

// Copies into the target made by `make`, checks, and takes away what was made when anything
// fails; `remove` removes the target (its connection closed or not). The checked target, open.
// `readers`, when given, opens a connection of the target for reading, for its check.
std::shared_ptr<dbConnection> copyInto(dbConnection& source, const std::function<std::shared_ptr<dbConnection>()>& make,
                                       const std::function<void(dbConnection*)>& remove, const CopyReader& readers = {})
{
    const dbConnection::ReadMoment moment(&source);
    std::shared_ptr<dbConnection> target;
    try {
        // The whole work counted ahead for the busy bar, in this moment: each table's rows
        // copied and read back from the copy, its making and its indexes, and the rows the
        // figures of the books sum on either side.
        const QStringList tables = source.catalog().tables();
        std::vector<qint64> counts;
        QHash<QString, qint64> rowsOf;
        qint64 whole = 0;
        for (const QString& table : tables) {
            counts.push_back(source.scalar(QStringLiteral("SELECT Count(*) FROM %1").arg(bracketed(table))).toLongLong());
            rowsOf.insert(table, counts.back());
            whole += 2 * counts.back() + 1;
        }
        whole += figuresWork([&rowsOf](const QString& table) { return rowsOf.value(table); });
        clsBusyWork work(whole);
        work.Tell(QStringLiteral("Copying the company . . ."));
        target = make();
        // The copy's own long statements (its indexes made, its figures summed) let the window
        // answer as they go.
        target->setStatementSteps([&work] { work.Answer(); }, kStatementSteps);
        QHash<QString, RowsDigest> copied;
        {
            dbGroupTransaction group(*target, dbGroupTransaction::Nested::Joined);
            for (const QString& table : tables)
                makeTable(source, *target, table);
            copied = copyRows(source, *target, tables, counts, work);
            group.commit();
        }
        work.Tell(QStringLiteral("Checking the copy . . ."));
        // The copy's rows against the rows read from the company in this moment, by their
        // digests; a table found to differ is compared row by row, to tell where.
        const QString differences = differencesOf(source, *target, &copied, work, readers);
        target->setStatementSteps({}, 0);
        if (!differences.isEmpty())
            throw dvError(dvErr::DamagedDatabase,
                          QStringLiteral("The copy does not agree with the company: %1.").arg(differences), kSource);
    } catch (...) {
        if (target)
            target->setStatementSteps({}, 0);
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
            target->fillWithoutLog();
            return target;
        },
        removeTarget,
        [&] {
            // Its rows are committed and nothing writes to it while it is checked.
            auto reader = std::make_unique<dbConnection>();
            reader->openReadOnly(file, key);
            return reader;
        });
    try {
        // Kept as every company file is kept (its log beside it), and on the disk before it is
        // handed on.
        copy->keepLogAgain();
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
    clsBusyWork work(0);
    return differencesOf(company, copy, nullptr, work);
}
