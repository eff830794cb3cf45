/*
 * Gives the rows of a query as a record set with a current row, either as a snapshot held in
 * memory or as a forward-only set that reads a statement one row at a time. A snapshot copies its
 * values into the cells and text pool of a shared Data, and `m_view` lists the row numbers that
 * pass the filter, in sorted order, with `m_pos` as an index into that list. Assigned values wait
 * in `m_edit` until Update writes them to the table and then to the cells. Clones share one Data
 * but keep their own view, position and edit, so a deletion made through one reaches the others
 * when they next synchronise. A forward-only set may have its statement stepped on a second
 * thread, which passes batches of rows across. The row order class at the end is separate: it
 * collects key values row by row and sorts the row numbers by them.
 */
#include "db/dbRecordset.h"
#include "db/dbCatalog.h"
#include "db/dbConnection.h"
#include "db/dbCriteria.h"
#include "db/dbFields.h"
#include "db/dbValue.h"
#include "dvError.h"
#include <QDateTime>
#include <QHash>
#include <cmath>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <sqlite3.h>
#include <system_error>
#include <thread>
#include <utility>

namespace {

const QString kSource = QStringLiteral("dbRecordset");
constexpr long kNoCurrentRecord = 3021;
// Also the base of another number: a call that a forward-only set cannot serve raises
// kNotUpdatable - 2, which is 3249, so a change here moves both.
constexpr long kNotUpdatable = 3251;
constexpr long kClosed = 3704;
constexpr long kRowNotFound = -2147217864;
constexpr int kMemoSize = 536870910;

[[noreturn]] void raise(long number, const QString& text)
{
    throw dvError(number, text, kSource);
}

// One stored value: compact raw storage, converted to QVariant only when read.
struct Cell
{
    // The byte is stored as it stands in CellStore's kinds and at the head of each value in a
    // ReadAhead batch, and both are read back with a plain cast.
    enum Kind : quint8 { Null, Int, Real, Text, Blob };
    // The members share eight bytes, and CellStore copies them through `i` whichever one was
    // written. A member added here has to fit in those eight bytes or part of it is lost in
    // storage.
    union {
        qint64 i;
        double d;
        struct
        {
            quint32 block;
            quint32 offset;
        } s; // text and blobs: where TextPool keeps them
    };
    Kind kind = Null;
    Cell() : i(0) {}
};

} // namespace

// A stored value as the set holds it, or the statement of a forward-only set gives it:
// text and blobs point into the set's storage (or the statement's current row).
struct dbRawValue
{
    Cell::Kind kind = Cell::Null;
    // Kept apart from `text`, unlike in Cell: here a text is a pointer and a length, not a place
    // in the pool.
    union {
        qint64 i = 0;
        double d;
    };
    // No terminator follows the bytes in the pool or in a read-ahead batch, where the next value
    // begins directly behind them, so a reader has to go by `length`.
    const char* text = nullptr;
    quint32 length = 0;
};

namespace {

// Several types fold into one: Integer and BigInt both become Long, for instance. A type not
// listed becomes Unknown, and the values of such a field are then read by what is stored, not by
// what was declared.
dbJetType jetTypeOfAdo(int type)
{
    switch (type) {
    case adType::VarWChar:
    case adType::WChar: return dbJetType::Text;
    case adType::LongVarWChar: return dbJetType::Memo;
    case adType::UnsignedTinyInt: return dbJetType::Byte;
    case adType::SmallInt: return dbJetType::Integer;
    case adType::Integer:
    case adType::BigInt: return dbJetType::Long;
    case adType::Single: return dbJetType::Single;
    case adType::Double: return dbJetType::Double;
    case adType::Currency: return dbJetType::Currency;
    case adType::Date: return dbJetType::Date;
    case adType::Boolean: return dbJetType::YesNo;
    default: return dbJetType::Unknown;
    }
}

// `textSize` counts for Text alone, and 0 or less there gives 255: a Text of 40 stays 40, a Text
// of 0 becomes 255, a Long with 40 is still 4. Unknown falls into the default and gets 8, which is
// why adoptLayout keeps an Unknown of size 0 away from here.
int sizeOf(dbJetType type, int textSize)
{
    switch (type) {
    case dbJetType::Text: return textSize > 0 ? textSize : 255;
    case dbJetType::Memo: return kMemoSize;
    case dbJetType::Byte: return 1;
    case dbJetType::Integer:
    case dbJetType::YesNo: return 2;
    case dbJetType::Long:
    case dbJetType::Counter:
    case dbJetType::Single: return 4;
    default: return 8;
    }
}

// Memory blocks of snapshots, kept for the next snapshot up to a limit: a report run again
// reuses pages the process already holds. Each first touch of a fresh page costs a fault
// in the kernel, and for a large snapshot those faults cost more than reading the rows.
// The blocks kept go with the pool when the process ends; a block given back after that (the
// rows of a set that a later exit handler frees: a company a bench or a test keeps in a
// static, closed at the exit) is freed at once.
class BlockPool
{
public:
    static constexpr size_t BlockBytes = 256 * 1024;
    // With blocks of 256 KB this limit comes to 1024 blocks kept.
    static constexpr size_t KeptBytes = size_t(256) * 1024 * 1024;

    // Hands out the block given back last, with whatever its last user left in it, so a caller
    // writes before it reads. The allocation is made after the lock is released, so other threads
    // do not wait for it.
    static char* take()
    {
        {
            std::lock_guard<std::mutex> lock(s_mutex);
            if (std::vector<char*>* blocks = kept(); blocks && !blocks->empty()) {
                char* block = blocks->back();
                blocks->pop_back();
                return block;
            }
        }
        return new char[BlockBytes];
    }
    // The block counts itself against the limit: with 1023 kept it becomes the 1024th, and with
    // 1024 kept it is freed instead. The freeing too happens outside the lock.
    static void give(char* block)
    {
        {
            std::lock_guard<std::mutex> lock(s_mutex);
            if (std::vector<char*>* blocks = kept(); blocks && (blocks->size() + 1) * BlockBytes <= KeptBytes) {
                blocks->push_back(block);
                return;
            }
        }
        delete[] block;
    }

private:
    struct Kept
    {
        std::vector<char*> blocks;
        ~Kept()
        {
            std::lock_guard<std::mutex> lock(s_mutex);
            // Set under the lock that take and give hold while they use the vector, so another
            // thread finds either the living vector or null.
            s_ended = true;
            for (char* block : blocks)
                delete[] block;
        }
    };
    // The blocks kept, while the pool lasts (the lock held); null once it ended.
    static std::vector<char*>* kept()
    {
        // Made on the first call. After its destructor has run the vector must not be touched, so
        // `s_ended` is looked at before the address is given out.
        static Kept pool;
        return s_ended ? nullptr : &pool.blocks;
    }
    // Made before any code runs and never destroyed, so that a block given back after the
    // pool's end still finds them.
    static inline constinit std::mutex s_mutex;
    static inline constinit bool s_ended = false;
};

// The deleter that sends a block back to the pool instead of freeing it. A unique_ptr does not
// call its deleter for a null pointer, and TextPool counts on that for the null entries of its
// large texts.
struct PooledBlock
{
    void operator()(char* block) const { BlockPool::give(block); }
};

// A growing array in pooled blocks: what it holds is never copied as it grows.
template <typename T>
class BlockArray
{
public:
    // 32768 entries for the 8-byte payloads and 262144 for the 1-byte kinds.
    static constexpr size_t PerBlock = BlockPool::BlockBytes / sizeof(T);

    size_t size() const { return m_size; }
    void clear()
    {
        m_blocks.clear();
        m_size = 0;
    }
    void push_back(T value)
    {
        // True for an empty array and each time the blocks are exactly full: with 8-byte values
        // the entry of index 32768 opens the second block. Growing moves the block pointers in the
        // vector but not the blocks, so references to entries stay good.
        if (m_size == m_blocks.size() * PerBlock)
            m_blocks.emplace_back(BlockPool::take());
        at(m_size++) = value;
    }
    // No range check: `i` has to be below size(). With 32768 entries a block, index 40000 is entry
    // 7232 of block 1.
    T& at(size_t i) { return reinterpret_cast<T*>(m_blocks[i / PerBlock].get())[i % PerBlock]; }
    const T& at(size_t i) const { return reinterpret_cast<const T*>(m_blocks[i / PerBlock].get())[i % PerBlock]; }

private:
    std::vector<std::unique_ptr<char[], PooledBlock>> m_blocks;
    size_t m_size = 0;
};

// Cells with the 8-byte payloads apart from the 1-byte kinds, so that a snapshot takes 9
// bytes a value.
class CellStore
{
public:
    size_t size() const { return m_payloads.size(); }
    bool empty() const { return size() == 0; }
    void clear()
    {
        m_payloads.clear();
        m_kinds.clear();
    }
    // The two arrays grow together, so one index finds both halves of a cell. The payload goes in
    // as raw bits, whatever the kind, and the kind tells a reader which member they belong to.
    void push_back(const Cell& c)
    {
        m_payloads.push_back(c.i);
        m_kinds.push_back(c.kind);
    }
    // Returns a copy put together from both arrays. Changing it does not change the store; that
    // takes set().
    Cell operator[](size_t i) const
    {
        Cell c;
        c.i = m_payloads.at(i);
        c.kind = static_cast<Cell::Kind>(m_kinds.at(i));
        return c;
    }
    void set(size_t i, const Cell& c)
    {
        m_payloads.at(i) = c.i;
        m_kinds.at(i) = c.kind;
    }

private:
    BlockArray<qint64> m_payloads;
    BlockArray<quint8> m_kinds;
};

// Text and blob bytes, each behind its 4-byte length, in blocks that are never moved.
class TextPool
{
public:
    static constexpr quint32 BlockSize = BlockPool::BlockBytes;

    void clear()
    {
        m_blocks.clear();
        m_large.clear();
        m_blockData.clear();
        m_used = m_capacity = 0;
    }
    // Writes the length and the bytes into the last block and returns their place as a block
    // number and an offset. A text does not span two blocks: if it does not fit, the rest of the
    // block is left unused and a new one begins. Two texts of 10 bytes at the start of a block lie
    // at offsets 0 and 14.
    void add(const char* data, quint32 length, quint32& block, quint32& offset)
    {
        // Lengths come from int sizes, so adding 4 does not overflow 32 bits.
        const quint32 need = length + 4;
        if (m_blocks.empty() || m_capacity - m_used < need) {
            if (need <= BlockSize) {
                m_blocks.emplace_back(BlockPool::take());
                m_blockData.push_back(m_blocks.back().get());
            } else {
                // A text larger than a block gets one of its own size.
                m_large.push_back(std::make_unique_for_overwrite<char[]>(need));
                // The null entry keeps `m_blocks` as long as `m_blockData`, so the block number
                // taken from the one finds the bytes in the other.
                m_blocks.emplace_back(nullptr);
                m_blockData.push_back(m_large.back().get());
            }
            // After a large text nothing is free: 300000 bytes need 300004, which becomes both
            // capacity and used, and the next text opens a block of its own.
            m_capacity = std::max(BlockSize, need);
            m_used = 0;
        }
        char* at = m_blockData.back() + m_used;
        // Copied byte by byte because texts follow each other without padding, so a length may lie
        // at any offset. get() reads it back the same way.
        std::memcpy(at, &length, 4);
        // An empty value may come with a null pointer, which memcpy does not allow even for zero
        // bytes.
        if (length)
            std::memcpy(at + 4, data, length);
        block = static_cast<quint32>(m_blocks.size() - 1);
        offset = m_used;
        m_used += need;
    }
    // The pointer stays good until clear() or the end of the pool, since blocks do not move as
    // others are added. The block and offset have to be a pair that add() returned.
    const char* get(quint32 block, quint32 offset, quint32& length) const
    {
        const char* at = m_blockData[block] + offset;
        std::memcpy(&length, at, 4);
        return at + 4;
    }

private:
    std::vector<std::unique_ptr<char[], PooledBlock>> m_blocks;
    std::vector<std::unique_ptr<char[]>> m_large;
    std::vector<char*> m_blockData; // where each block's bytes are
    quint32 m_used = 0;
    quint32 m_capacity = 0;
};

} // namespace

namespace {

// A column's value as SQLite holds it (one look-up of the column, then the value's own
// accessors); texts point into the statement's row.
dbRawValue rawValueOf(sqlite3_value* v)
{
    // The kind is read before any accessor is called, as an accessor may convert the value.
    // Anything that is not one of the four types below stays Null.
    dbRawValue r;
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
        r.kind = Cell::Int;
        r.i = sqlite3_value_int64(v);
        break;
    case SQLITE_FLOAT:
        r.kind = Cell::Real;
        r.d = sqlite3_value_double(v);
        break;
    case SQLITE_TEXT:
        r.kind = Cell::Text;
        // The text is asked for before its length: the call may convert the value to UTF-8, and
        // the byte count has to be that of the converted text.
        r.text = reinterpret_cast<const char*>(sqlite3_value_text(v));
        r.length = static_cast<quint32>(sqlite3_value_bytes(v));
        break;
    case SQLITE_BLOB:
        r.kind = Cell::Blob;
        r.text = static_cast<const char*>(sqlite3_value_blob(v));
        r.length = static_cast<quint32>(sqlite3_value_bytes(v));
        break;
    default:
        break;
    }
    return r;
}

// The one row a statement of the file stepped to, read value by value while it holds it.
class StatementRow : public dbRowSource
{
public:
    // Takes over the statement, steps it once and keeps it on that row until the destructor
    // finalizes it. A failed step looks the same as no row: rowCount() is 0 in both cases.
    explicit StatementRow(sqlite3_stmt* stmt) : m_stmt(stmt), m_found(sqlite3_step(stmt) == SQLITE_ROW) {}
    ~StatementRow() override { sqlite3_finalize(m_stmt); }
    int rowCount() const override { return m_found ? 1 : 0; }
    // The row argument is ignored, as there is at most one. Text and blob bytes are views into the
    // statement's row, so they last no longer than this object. Call it with rowCount() at 1.
    Value value(int, int column) const override
    {
        const dbRawValue r = rawValueOf(sqlite3_column_value(m_stmt, column));
        Value v;
        if (r.kind == Cell::Int) {
            v.kind = Kind::Int;
            v.i = r.i;
        } else if (r.kind == Cell::Real) {
            v.kind = Kind::Real;
            v.d = r.d;
        } else if (r.kind == Cell::Text || r.kind == Cell::Blob) {
            v.kind = r.kind == Cell::Text ? Kind::Text : Kind::Blob;
            v.bytes = QByteArrayView(r.text, qsizetype(r.length));
        }
        return v;
    }
    // The statement's columns are all taken as values, so there is no row id to give.
    qint64 rowId(int) const override { return 0; }

private:
    sqlite3_stmt* m_stmt;
    bool m_found;
};

} // namespace

std::unique_ptr<dbRowSource> dbRowSource::ofStatement(sqlite3_stmt* stmt)
{
    // Ownership of the statement passes to the object returned.
    return std::make_unique<StatementRow>(stmt);
}

namespace {

// Rows of a statement stepped on a thread of their own, a batch ahead of the reader: while the
// reader makes its rows of one batch, the next is read. The connection is opened for one
// thread at a time, so the stepping thread uses it only holding `m_connection`, and lets go of
// it after the row it is on whenever the reader asks to hold it.
class ReadAhead
{
public:
    // The rows as they were stepped, one after the other, each value a byte of its kind and
    // then its number (8 bytes) or its length (4 bytes) and bytes: a compact copy, as the
    // thread that reads it has it to fetch from the one that wrote it.
    struct Batch
    {
        std::unique_ptr<char[]> bytes;
        // `used` and `rows` go back to 0 when a batch is filled again, while its buffer stays, so
        // after the first batches the thread seldom allocates.
        std::size_t used = 0;
        std::size_t capacity = 0;
        int rows = 0;

        // Returns the start of `more` new bytes. The buffer may move, so a pointer from an earlier
        // call is no longer good; take() therefore asks for a whole value in one call. With 65530
        // of 65536 bytes used, 9 more double the buffer to 131072.
        char* grow(std::size_t more)
        {
            if (used + more > capacity) {
                const std::size_t wanted = std::max(used + more, std::max<std::size_t>(capacity * 2, 64 * 1024));
                auto larger = std::make_unique<char[]>(wanted);
                if (used)
                    std::memcpy(larger.get(), bytes.get(), used);
                bytes = std::move(larger);
                capacity = wanted;
            }
            char* at = bytes.get() + used;
            used += more;
            return at;
        }
        // The values of the row at `at` into row; `at` then stands on the next row.
        void read(std::size_t& at, dbRawValue* row, std::size_t width) const
        {
            // Has to follow the layout that take() writes, byte for byte. A row of 7, the text abc
            // and Null is 9, 8 and 1 bytes, so `at` moves on by 18.
            const char* p = bytes.get() + at;
            for (std::size_t f = 0; f < width; ++f) {
                dbRawValue& r = row[f];
                r = dbRawValue();
                r.kind = static_cast<Cell::Kind>(*p++);
                switch (r.kind) {
                case Cell::Int:
                case Cell::Real:
                    // Serves reals as well, since `d` lies in the same bytes as `i`.
                    std::memcpy(&r.i, p, sizeof r.i);
                    p += sizeof r.i;
                    break;
                case Cell::Text:
                case Cell::Blob:
                    std::memcpy(&r.length, p, sizeof r.length);
                    p += sizeof r.length;
                    // Points into the batch, so the text is good until next() gives this batch
                    // back to be filled again.
                    r.text = p;
                    p += r.length;
                    break;
                default:
                    break;
                }
            }
            at = std::size_t(p - bytes.get());
        }
    };

    // The thread starts in the constructor's body, when the other members are already built, so
    // run() finds them ready. Starting it can throw std::system_error, which openForwardOnly
    // catches.
    ReadAhead(sqlite3_stmt* stmt, int width) : m_stmt(stmt), m_width(width) { m_thread = std::thread([this] { run(); }); }
    // The thread looks at `m_stop` before it begins a batch, not between rows, so the join may
    // wait until the batch in hand is done. The statement has to live until then.
    ~ReadAhead()
    {
        {
            std::lock_guard<std::mutex> state(m_state);
            m_stop = true;
        }
        m_changed.notify_all();
        m_thread.join();
    }
    ReadAhead(const ReadAhead&) = delete;
    ReadAhead& operator=(const ReadAhead&) = delete;

    // The next batch of rows, waited for; null after the last, `rc` then the statement's last
    // result (SQLITE_DONE, or its error). The batch before is given back.
    Batch* next(int& rc)
    {
        std::unique_lock<std::mutex> state(m_state);
        // From here on the texts of the row last read may be overwritten by the other thread, so
        // the caller must have finished with them.
        if (m_current)
            m_free.push_back(std::move(m_current));
        m_changed.notify_all();
        // Queued batches go out even when the statement has ended or failed: the reader gets the
        // rows that came before an error first, and the error after them. `rc` is written in that
        // last case alone, so the caller sets it beforehand.
        m_changed.wait(state, [this] { return !m_full.empty() || m_finished; });
        if (m_full.empty()) {
            rc = m_rc;
            return nullptr;
        }
        m_current = std::move(m_full.front());
        m_full.erase(m_full.begin());
        m_changed.notify_all();
        return m_current.get();
    }

    // Asks first and locks second: the raised count makes the thread end its batch after the row
    // it is on, rather than after up to 512. While the lock is held no further rows are read, so
    // let go of it before moving on, or next() may wait for rows that cannot come. The mutex lives
    // in this object, so the lock also has to go before the set is closed.
    std::unique_lock<std::mutex> hold()
    {
        m_holdWanted.fetch_add(1);
        std::unique_lock<std::mutex> held(m_connection);
        m_holdWanted.fetch_sub(1);
        return held;
    }

private:
    // The first batch small, for the first row to come soon; the others larger.
    static constexpr int kFirstRows = 32;
    static constexpr int kRows = 512;
    // At most 4 batches wait at a time, which is no more than 2048 rows, so a reader that stops
    // early or reads slowly does not have the whole result pile up in memory.
    static constexpr std::size_t kQueued = 4;

    void run()
    {
        int rc = SQLITE_ROW;
        try {
            bool first = true;
            while (rc == SQLITE_ROW) {
                std::unique_ptr<Batch> batch;
                {
                    std::unique_lock<std::mutex> state(m_state);
                    // Waits for room in the queue or for the order to stop. The state lock is
                    // released before the connection is taken below, so this thread does not hold
                    // both at once.
                    m_changed.wait(state, [this] { return m_stop || m_full.size() < kQueued; });
                    if (m_stop)
                        return;
                    if (!m_free.empty()) {
                        batch = std::move(m_free.back());
                        m_free.pop_back();
                    }
                }
                if (!batch)
                    batch = std::make_unique<Batch>();
                batch->used = 0;
                batch->rows = 0;
                const int wanted = first ? kFirstRows : kRows;
                first = false;
                {
                    std::lock_guard<std::mutex> held(m_connection);
                    // The count is no more than a hint to stop early; the mutex is what keeps the
                    // two threads apart, so a relaxed load is enough. If a hold is already wanted
                    // here the batch stays empty and the loop comes round again.
                    while (batch->rows < wanted && m_holdWanted.load(std::memory_order_relaxed) == 0) {
                        rc = sqlite3_step(m_stmt);
                        if (rc != SQLITE_ROW)
                            break;
                        take(*batch);
                    }
                }
                std::lock_guard<std::mutex> state(m_state);
                // An empty batch is not passed on, because stepForward reads a row from a batch as
                // soon as it gets it.
                if (batch->rows > 0)
                    m_full.push_back(std::move(batch));
                else
                    m_free.push_back(std::move(batch));
                // Set under the same lock that queued the last rows, so the reader cannot see the
                // end without also seeing them.
                if (rc != SQLITE_ROW) {
                    m_rc = rc;
                    m_finished = true;
                }
                m_changed.notify_all();
                // A batch cut short for the reader's hold waits for the hold at the next lock.
            }
        } catch (...) {
            // An exception that left the thread's function would end the process. It becomes the
            // statement's result instead, and the reader raises it after the batches already
            // queued; the batch being filled is lost.
            std::lock_guard<std::mutex> state(m_state);
            m_rc = SQLITE_NOMEM;
            m_finished = true;
            m_changed.notify_all();
        }
    }

    // Copies the row the statement stands on, because the next step makes its texts invalid.
    // Fields begin at column 0: no row id column is skipped, as openSnapshot does when its layout
    // has one.
    void take(Batch& batch)
    {
        for (int f = 0; f < m_width; ++f) {
            const dbRawValue v = rawValueOf(sqlite3_column_value(m_stmt, f));
            switch (v.kind) {
            case Cell::Int:
            case Cell::Real: {
                // Kind and value in one piece. The copy through `i` carries the bits of a real
                // unchanged.
                char* p = batch.grow(1 + sizeof v.i);
                *p = char(v.kind);
                std::memcpy(p + 1, &v.i, sizeof v.i);
                break;
            }
            case Cell::Text:
            case Cell::Blob: {
                char* p = batch.grow(1 + sizeof v.length + v.length);
                *p = char(v.kind);
                std::memcpy(p + 1, &v.length, sizeof v.length);
                if (v.length)
                    std::memcpy(p + 1 + sizeof v.length, v.text, v.length);
                break;
            }
            default:
                *batch.grow(1) = char(v.kind);
                break;
            }
        }
        ++batch.rows;
    }

    sqlite3_stmt* m_stmt;
    const int m_width;
    std::mutex m_connection;
    // A count and not a flag, so that several waiting holders do not clear each other's wish.
    std::atomic<int> m_holdWanted{0};
    // Guards the two lists, the stop and finish marks and `m_rc`, while `m_connection` guards the
    // stepping. The other thread does not touch `m_current`: it is the reader's own.
    std::mutex m_state;
    std::condition_variable m_changed;
    // Batches go round: from `m_free` to the thread that fills them, into `m_full`, to the reader
    // as `m_current`, and back to `m_free` at the next call.
    std::vector<std::unique_ptr<Batch>> m_full, m_free;
    std::unique_ptr<Batch> m_current;
    bool m_stop = false;
    bool m_finished = false;
    int m_rc = SQLITE_OK;
    std::thread m_thread;
};

} // namespace

// What clones have in common. A change to cells, deletion marks or rows made through one set is a
// change for all that share it, while view, position and edit belong to each set. The last of them
// to let go frees it.
struct dbRecordset::Data
{
    using Field = dbFieldInfo;
    std::vector<Field> fields;
    CellStore cells;            // row-major, fields.size() a row
    BlockArray<qint64> rowids;
    // A deleted row is marked and keeps its cells, so the row numbers in views and bookmarks stay
    // as they are.
    std::vector<quint8> deleted;
    // Goes up with each deletion. A set compares it with the count it last saw to learn that its
    // view is out of date.
    int deletions = 0;
    TextPool pool;
    QString baseTable;
    bool hasRowId = false;
    bool forwardOnly = false;
    sqlite3_stmt* stmt = nullptr; // forward-only: the statement being stepped, its row the current one
    std::function<void(sqlite3_stmt*)> giveBack; // takes a kept statement back; else it is finalized
    bool stepDone = false;
    // Read ahead: the rows stepped on their own thread, the batch the current row is in.
    bool readAhead = false;
    std::unique_ptr<ReadAhead> ahead;
    // Belongs to `ahead`. Null until the first batch has come, and again after the last.
    ReadAhead::Batch* batch = nullptr;
    int batchRow = 0;
    std::size_t batchAt = 0; // where the next row of the batch begins
    // Date-times of the stored texts read so far: a local date-time costs a time-zone
    // look-up to build, and a report reads few distinct dates many times.
    mutable QHash<quint64, QDateTime> dateTimes;

    ~Data()
    {
        ahead.reset(); // the thread stops before its statement goes
        releaseStatement();
    }
    void releaseStatement()
    {
        // The pointer is cleared before it is passed on, so the destructor's call after
        // stepForward has released the statement finds null, and finalizing null does nothing.
        sqlite3_stmt* done = std::exchange(stmt, nullptr);
        if (done && giveBack)
            giveBack(done);
        else
            sqlite3_finalize(done);
    }
    int width() const { return static_cast<int>(fields.size()); }
    // Follows from the number of cells: 12 cells in 4 fields are 3 rows. Without fields there is
    // nothing to divide by, and the row ids are counted.
    int rowCount() const { return width() ? static_cast<int>(cells.size() / width()) : static_cast<int>(rowids.size()); }

    // Turns a value into a cell as the database would store it. Null passes for any type. Date and
    // Yes/No columns convert or refuse; for the others the variant's own type decides, so the text
    // 12 given to a Long column is stored as text. Bytes added to the pool stay there for the life
    // of the data, even when the cell is later replaced or, as in setValue's check, thrown away.
    Cell store(const QVariant& v, dbJetType jet)
    {
        Cell c;
        if (!v.isValid() || v.isNull())
            return c;
        if (jet == dbJetType::Date) {
            if (auto text = dbValue::normaliseDate(v))
                return storeText(text->toUtf8());
            raise(dvErr::ConstraintFailed, QStringLiteral("Data type mismatch: '%1' is not a date.").arg(v.toString()));
        }
        if (jet == dbJetType::YesNo) {
            if (auto flag = dbValue::normaliseYesNo(v)) {
                c.kind = Cell::Int;
                c.i = *flag;
                return c;
            }
            raise(dvErr::ConstraintFailed, QStringLiteral("Data type mismatch: '%1' is not Yes or No.").arg(v.toString()));
        }
        switch (v.typeId()) {
        case QMetaType::Bool:
            c.kind = Cell::Int;
            // True is stored as -1. Readers test for nonzero, so a stored 1 is true as well.
            c.i = v.toBool() ? -1 : 0;
            return c;
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Long:
        case QMetaType::ULong:
            c.kind = Cell::Int;
            c.i = v.toLongLong();
            return c;
        case QMetaType::Double:
        case QMetaType::Float:
            c.kind = Cell::Real;
            c.d = v.toDouble();
            return c;
        case QMetaType::QDateTime:
            return storeText(dbValue::dateText(v.toDateTime()).toUtf8());
        case QMetaType::QDate:
            return storeText(dbValue::dateText(v.toDate()).toUtf8());
        case QMetaType::QByteArray: {
            // Blobs and texts lie in the pool in the same form; the kind alone tells them apart.
            Cell b = storeText(v.toByteArray());
            b.kind = Cell::Blob;
            return b;
        }
        default:
            return storeText(v.toString().toUtf8());
        }
    }
    Cell storeText(const QByteArray& bytes) { return storeRaw(bytes.constData(), bytes.size(), Cell::Text); }
    Cell storeRaw(const char* data, int size, Cell::Kind kind)
    {
        Cell c;
        c.kind = kind;
        pool.add(data, static_cast<quint32>(size), c.s.block, c.s.offset);
        return c;
    }
    Cell storeColumn(sqlite3_stmt* st, int column)
    {
        const dbRawValue r = rawValueOf(sqlite3_column_value(st, column));
        Cell c;
        switch (r.kind) {
        case Cell::Int:
        case Cell::Real:
            c.kind = r.kind;
            // Copies the bits, so this serves a real too.
            c.i = r.i;
            return c;
        case Cell::Text:
        case Cell::Blob:
            return storeRaw(r.text, int(r.length), r.kind);
        default:
            return c;
        }
    }
    // The way back from storeRaw and store. Text pointers lead into the pool and stay good as long
    // as the data lives and its pool is not cleared.
    dbRawValue raw(const Cell& c) const
    {
        dbRawValue r;
        r.kind = c.kind;
        if (c.kind == Cell::Text || c.kind == Cell::Blob)
            r.text = pool.get(c.s.block, c.s.offset, r.length);
        else
            r.i = c.i;
        return r;
    }
    // Cells lie row after row: with 5 fields, row 3 and field 2 give cell 17. The row is widened
    // before it is multiplied, as the product of a large set may not fit an int.
    dbRawValue rawCell(int row, int field) const { return raw(cells[static_cast<size_t>(row) * width() + field]); }
    // Forward-only: the row the statement stands on, read once per step into storage that
    // every row reuses (texts stay in the statement until the next step).
    std::vector<dbRawValue> row;
    void readRow()
    {
        row.resize(fields.size());
        // Reading moves `batchAt` on to the next row, so this has to run exactly once for each
        // step; a second call would skip a row.
        if (batch) {
            batch->read(batchAt, row.data(), row.size());
            return;
        }
        for (size_t f = 0; f < row.size(); ++f)
            row[f] = rawValueOf(sqlite3_column_value(stmt, int(f)));
    }
    const dbRawValue& rawColumn(int field) const { return row[size_t(field)]; }
    // The column's type decides how a stored number appears: 1 is true in a Yes/No column, 1.0 in
    // a Currency column and the text 1 in a Text column. In other columns a whole number comes as
    // an int if it fits, else as 64 bits.
    QVariant read(const dbRawValue& c, const Field& f) const
    {
        switch (c.kind) {
        case Cell::Null:
            return QVariant();
        case Cell::Int:
            switch (f.jet) {
            case dbJetType::YesNo: return QVariant(c.i != 0);
            case dbJetType::Single:
            case dbJetType::Double:
            case dbJetType::Currency: return QVariant(static_cast<double>(c.i));
            case dbJetType::Date: return dbValue::fromOleDate(static_cast<double>(c.i));
            case dbJetType::Text:
            case dbJetType::Memo: return QString::number(c.i);
            default:
                if (c.i >= std::numeric_limits<int>::min() && c.i <= std::numeric_limits<int>::max())
                    return QVariant(static_cast<int>(c.i));
                return QVariant(c.i);
            }
        case Cell::Real:
            if (f.jet == dbJetType::Text || f.jet == dbJetType::Memo)
                return QString::number(c.d, 'g', 15);
            return QVariant(c.d);
        case Cell::Text:
            // A computed column has no declared type, so a text in it such as 2024-03-01 08:30:00
            // is taken as a date by its shape. In either case a text that does not parse as a date
            // comes back as plain text.
            if (f.jet == dbJetType::Date || (f.jet == dbJetType::Unknown && c.length == 19 && isStoredDate(c.text)))
                if (auto dt = dateTime(c.text, c.length))
                    return *dt;
            return QString::fromUtf8(c.text, static_cast<int>(c.length));
        case Cell::Blob:
            return QByteArray(c.text, static_cast<int>(c.length));
        }
        return QVariant();
    }

    // Reads 19 bytes without knowing the length, so the caller checks that first. It looks at the
    // shape alone: month 99 passes here and is left to the parser.
    static bool isStoredDate(const char* p)
    {
        static const char shape[] = "dddd-dd-dd dd:dd:dd";
        for (int i = 0; i < 19; ++i) {
            if (shape[i] == 'd' ? (p[i] < '0' || p[i] > '9') : p[i] != shape[i])
                return false;
        }
        return true;
    }
    // The stored form through the cache of distinct texts; other text parsed as written.
    std::optional<QDateTime> dateTime(const char* p, quint32 length) const
    {
        if (length == 19 && isStoredDate(p)) {
            // The 14 digits make the key: 2024-03-01 08:30:00 becomes 20240301083000. As the shape
            // is fixed, two different texts cannot share one. A text that fails to parse is not
            // put in the cache.
            quint64 key = 0;
            for (int i = 0; i < 19; ++i)
                if (p[i] >= '0' && p[i] <= '9')
                    key = key * 10 + quint64(p[i] - '0');
            const auto found = dateTimes.constFind(key);
            if (found != dateTimes.constEnd())
                return found.value();
            QDate d;
            QTime t;
            if (!dbValue::parseStored(p, 19, &d, &t))
                return std::nullopt;
            // Keeps the cache from growing with the number of distinct dates: at 4096 entries it
            // starts afresh. Because reading writes to it, sets that share this data must not be
            // read from two threads at once.
            if (dateTimes.size() >= 4096)
                dateTimes.clear();
            return dateTimes.insert(key, QDateTime(d, t)).value();
        }
        return dbValue::parseDate(QString::fromUtf8(p, static_cast<int>(length)));
    }

};

dbRecordset::dbRecordset() = default;

dbRecordset::~dbRecordset() = default;

// `what` is the name of the member called, for the message.
void dbRecordset::requireOpen(const char* what) const
{
    if (!m_open)
        raise(kClosed, QStringLiteral("Operation is not allowed when the object is closed (%1).").arg(QLatin1String(what)));
}

void dbRecordset::requireRow(const char* what) const
{
    requireOpen(what);
    // A row being added counts as current although it is not stored yet, so its fields can be read
    // back before Update.
    if (m_editMode == EditAdd)
        return;
    if (m_data->forwardOnly) {
        if (m_data->stepDone)
            raise(kNoCurrentRecord, QStringLiteral("Either BOF or EOF is True (%1).").arg(QLatin1String(what)));
        return;
    }
    // After a deletion `m_pos` already stands on the following row, but that row does not count as
    // current until a move, hence the separate flag.
    if (m_afterDelete || m_pos < 0 || m_pos >= static_cast<int>(m_view.size()))
        raise(kNoCurrentRecord,
              QStringLiteral("Either BOF or EOF is True, or the current record has been deleted (%1).").arg(QLatin1String(what)));
}

// Guards the calls that need stored rows: edits, sorting, jumps and moves other than forward.
void dbRecordset::requireStatic(const char* what) const
{
    requireOpen(what);
    if (m_data->forwardOnly)
        raise(kNotUpdatable - 2, QStringLiteral("The record set reads forward only (%1).").arg(QLatin1String(what)));
}

void dbRecordset::adoptLayout(const dbQueryLayout& layout)
{
    Data& d = *m_data;
    d.baseTable = layout.baseTable;
    d.hasRowId = layout.hasRowId;
    d.fields = layout.fields;
    for (Data::Field& f : d.fields) {
        // A computed column keeps size 0 and becomes a Variant, which is the mark
        // settleComputedTypes looks for. A Text of 50 stays 50 and a Text of 0 becomes 255.
        f.size = f.jet == dbJetType::Unknown && f.size == 0 ? 0 : sizeOf(f.jet, f.size);
        f.ado = f.jet == dbJetType::Unknown ? adType::Variant : dbCatalog::adoType(f.jet);
    }
}

void dbRecordset::openSnapshot(std::shared_ptr<dbConnection> connection, sqlite3_stmt* stmt,
                               const dbQueryLayout& layout, const QString& source)
{
    // First of all, as it clears the old rows, sort, filter and any pending edit. The set stays
    // closed until the new rows are all in.
    Close();
    auto data = std::make_shared<Data>();
    m_data = data;
    adoptLayout(layout);
    // If the layout has row ids they are in column 0, and the first field is then column 1.
    const int first = layout.hasRowId ? 1 : 0;
    const int width = data->width();
    const bool hasRowId = layout.hasRowId;
    int rc;
    // Steps the statement to its end but does not finalize it; that stays with the caller.
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        if (hasRowId)
            data->rowids.push_back(sqlite3_column_int64(stmt, 0));
        for (int i = 0; i < width; ++i)
            data->cells.push_back(data->storeColumn(stmt, i + first));
    }
    if (rc != SQLITE_DONE) {
        // A half-read snapshot is dropped, so after the error the set is closed and holds no rows.
        m_data.reset();
        if (connection)
            connection->fail(rc, source);
        raise(-2147217900, QString::fromUtf8(sqlite3_errstr(rc)));
    }
    m_source = source;
    m_connection = std::move(connection);
    m_open = true;
    data->deleted.assign(data->rowCount(), 0);
    settleComputedTypes();
    rebuildView();
}

// The same steps for rows that are already at hand in a row source. Texts and blobs are copied
// into the pool, so the source may go once this returns.
void dbRecordset::openSnapshot(std::shared_ptr<dbConnection> connection, const dbRowSource& rows,
                               const dbQueryLayout& layout, const QString& source)
{
    Close();
    auto data = std::make_shared<Data>();
    m_data = data;
    adoptLayout(layout);
    const int width = data->width();
    const int count = rows.rowCount();
    for (int r = 0; r < count; ++r) {
        if (layout.hasRowId)
            data->rowids.push_back(rows.rowId(r));
        for (int f = 0; f < width; ++f) {
            const dbRowSource::Value v = rows.value(r, f);
            Cell c;
            switch (v.kind) {
            case dbRowSource::Kind::Null: break;
            case dbRowSource::Kind::Int:
                c.kind = Cell::Int;
                c.i = v.i;
                break;
            case dbRowSource::Kind::Real:
                c.kind = Cell::Real;
                c.d = v.d;
                break;
            case dbRowSource::Kind::Text:
                c = data->storeRaw(v.bytes.data(), int(v.bytes.size()), Cell::Text);
                break;
            case dbRowSource::Kind::Blob:
                c = data->storeRaw(v.bytes.data(), int(v.bytes.size()), Cell::Blob);
                break;
            }
            data->cells.push_back(c);
        }
    }
    m_source = source;
    m_connection = std::move(connection);
    m_open = true;
    data->deleted.assign(data->rowCount(), 0);
    settleComputedTypes();
    rebuildView();
}

void dbRecordset::openForwardOnly(std::shared_ptr<dbConnection> connection, sqlite3_stmt* stmt,
                                  const dbQueryLayout& layout, const QString& source, bool readAhead,
                                  std::function<void(sqlite3_stmt*)> giveBack)
{
    Close();
    auto data = std::make_shared<Data>();
    // Given to the data before anything else is done with it, so an exception further on still
    // releases the statement.
    data->stmt = stmt; // released with the set's rows
    data->giveBack = std::move(giveBack);
    data->forwardOnly = true;
    m_data = data;
    adoptLayout(layout);
    m_source = source;
    m_connection = std::move(connection);
    m_open = true;
    m_view.clear();
    m_pos = 0;
    data->readAhead = readAhead;
    if (readAhead) {
        try {
            // From here on the other thread steps the statement, and this one may use it again
            // only after `ahead` is gone.
            data->ahead = std::make_unique<ReadAhead>(stmt, data->width());
        } catch (const std::system_error&) {
            // No thread to be had: the statement is stepped in place.
        }
    }
    // The first row is read at once: the set opens standing on it, or at its end when there is
    // none. The types are settled afterwards because they are taken from this row.
    stepForward();
    settleComputedTypes();
}

// Computed columns have no declared type: take the type of their first value.
void dbRecordset::settleComputedTypes()
{
    const int width = m_data->width();
    // A forward-only set has no more than its first row to judge by, so a computed column that is
    // null there stays a Variant. A snapshot looks on to the first value that is not null.
    const int rows = m_data->forwardOnly ? (m_data->stepDone ? 0 : 1) : m_data->rowCount();
    for (int f = 0; f < width; ++f) {
        auto& field = m_data->fields[f];
        if (field.ado != adType::Variant)
            continue;
        for (int r = 0; r < rows; ++r) {
            const dbRawValue c = m_data->forwardOnly ? m_data->rawColumn(f) : m_data->rawCell(r, f);
            if (c.kind == Cell::Null)
                continue;
            if (c.kind == Cell::Int)
                field.ado = adType::Integer, field.size = 4;
            else if (c.kind == Cell::Real)
                field.ado = adType::Double, field.size = 8;
            else if (c.kind == Cell::Text)
                field.ado = adType::VarWChar, field.size = 255;
            // The first value decides: Null, 3, 2.5 makes an Integer column. A blob ends the
            // search too but leaves the column a Variant. The Jet type stays Unknown throughout,
            // so reading still goes by the kind of each value.
            break;
        }
    }
}

// A forward-only set keeps no copy of its row: the statement's current row is read.
void dbRecordset::stepForward()
{
    Data& d = *m_data;
    if (d.stepDone)
        return;
    // Set here because next() writes `rc` only when no batch is left.
    int rc = SQLITE_ROW;
    if (!d.ahead) {
        // With a batch of 32 rows `batchRow` runs from 0 to 31, and the step that makes it 32
        // fetches the next batch.
        rc = sqlite3_step(d.stmt);
    } else if (!d.batch || ++d.batchRow >= d.batch->rows) {
        // The batch is read: the next one, or the statement's end.
        d.batchRow = 0;
        d.batchAt = 0;
        d.batch = d.ahead->next(rc);
        // Joins the thread, which has to be over before the statement is released below.
        if (!d.batch)
            d.ahead.reset();
    }
    if (rc == SQLITE_ROW) {
        d.readRow();
        ++m_forwardRows;
        return;
    }
    // Marked before any error is raised, so a failed set stands at its end, and a further step
    // does nothing.
    d.stepDone = true;
    d.releaseStatement();
    if (rc != SQLITE_DONE) {
        if (m_connection)
            m_connection->fail(rc, m_source);
        raise(-2147217900, QString::fromUtf8(sqlite3_errstr(rc)));
    }
}

// For a caller that wants to use the connection while rows are read ahead. Without a reading
// thread there is nothing to keep out, and the lock returned is empty.
std::unique_lock<std::mutex> dbRecordset::holdConnection() const
{
    if (!m_data || !m_data->ahead)
        return {};
    return m_data->ahead->hold();
}

// Opens a set built with appendField, without a connection and at first without rows. Close drops
// the fields, so they have to be appended again before another Open.
void dbRecordset::Open()
{
    if (m_open)
        raise(dvErr::OperationNotAllowedWhenOpen, QStringLiteral("Operation is not allowed when the object is open."));
    if (!m_data || m_data->fields.empty())
        raise(kClosed, QStringLiteral("The record set has no fields to open with."));
    m_open = true;
    rebuildView();
}

void dbRecordset::Close()
{
    m_open = false;
    // The data goes before the connection further down, so a statement still open is released
    // while this set holds its connection. A pending edit is discarded, not written.
    m_data.reset();
    m_view.clear();
    m_pos = -1;
    m_editMode = EditNone;
    m_edit.clear();
    m_editSet.clear();
    m_sort.clear();
    m_filter.clear();
    m_afterDelete = false;
    m_connection.reset();
}

void dbRecordset::Requery()
{
    requireOpen("Requery");
    if (!m_connection || m_source.isEmpty())
        raise(3709, QStringLiteral("The connection cannot be used to perform this operation. It is either closed or "
                                   "invalid in this context."));
    // Asks for the same kind of set again, so a forward-only one does not turn into a snapshot.
    dbCursor cursor = dbCursor::Static;
    if (m_data->forwardOnly)
        cursor = m_data->readAhead ? dbCursor::ReadAhead : dbCursor::ForwardOnly;
    const auto fresh = m_connection->query(m_source, {}, cursor);
    const QString sort = m_sort, filter = m_filter;
    // Shares the data of the new set, which may then go out of scope. Clones made earlier keep the
    // old rows, and bookmarks from before refer to those.
    m_data = fresh->m_data;
    m_editMode = EditNone;
    m_edit.clear();
    m_editSet.clear();
    m_forwardRows = fresh->m_forwardRows;
    m_sort = sort;
    m_filter = filter;
    // Applies the kept sort and filter to the new rows. For a forward-only set this just empties
    // the view.
    rebuildView();
}

dbFields dbRecordset::Fields()
{
    return dbFields(this);
}

int dbRecordset::FieldCount() const
{
    return m_data ? m_data->width() : 0;
}

void dbRecordset::appendField(const QString& name, int adoType, int definedSize)
{
    if (m_open)
        raise(dvErr::OperationNotAllowedWhenOpen, QStringLiteral("Operation is not allowed when the object is open."));
    // The first field of a closed set creates its data.
    if (!m_data)
        m_data = std::make_shared<Data>();
    Data::Field f;
    f.name = name;
    f.ado = adoType;
    f.jet = jetTypeOfAdo(adoType);
    f.size = definedSize > 0 ? definedSize : sizeOf(f.jet, 0);
    m_data->fields.push_back(f);
}

// Looks for the whole name first, without regard to case, and takes the first match. The qualified
// forms are tried only if that fails. Returns -1 when there is no match or when a shortened name
// fits more than one field.
int dbRecordset::fieldIndex(QAnyStringView name) const
{
    if (!m_data)
        return -1;
    const int width = m_data->width();
    const qsizetype size = name.size();
    for (int i = 0; i < width; ++i) {
        const QString& field = m_data->fields[size_t(i)].name;
        // Equal names have near lengths (UTF-8 takes one to three bytes a UTF-16 unit).
        if (size < field.size() || size > 3 * field.size())
            continue;
        if (QAnyStringView::compare(name, field, Qt::CaseInsensitive) == 0)
            return i;
    }
    // "X.Col" falls back to "Col", and "Col" to a single "X.Col", when that is unique.
    const QString key = name.toString();
    const int dot = int(key.lastIndexOf(QLatin1Char('.')));
    const QStringView tail = QStringView(key).mid(dot + 1);
    int match = -1;
    for (int i = 0; i < width; ++i) {
        const QString& field = m_data->fields[size_t(i)].name;
        bool hit;
        // Asked for Orders.ID, a field ID is a hit. Asked for ID, a field Orders.ID is one: the
        // size is tested first, so the index of the dot cannot be negative.
        if (dot >= 0)
            hit = field.compare(tail, Qt::CaseInsensitive) == 0;
        else
            hit = field.size() > key.size() && field[field.size() - key.size() - 1] == QLatin1Char('.')
                  && QStringView(field).right(key.size()).compare(key, Qt::CaseInsensitive) == 0;
        if (!hit)
            continue;
        // With fields A.ID and B.ID, a plain ID is ambiguous and is treated as not found.
        if (match >= 0)
            return -1;
        match = i;
    }
    return match;
}

// This and the two that follow answer a bad index or a set without data with an empty value, where
// Value raises an error.
QString dbRecordset::fieldName(int index) const
{
    return m_data && index >= 0 && index < m_data->width() ? m_data->fields[index].name : QString();
}

int dbRecordset::fieldType(int index) const
{
    return m_data && index >= 0 && index < m_data->width() ? m_data->fields[index].ado : adType::Empty;
}

int dbRecordset::fieldDefinedSize(int index) const
{
    return m_data && index >= 0 && index < m_data->width() ? m_data->fields[index].size : 0;
}

// The form of fieldIndex for callers that need a field: not found and ambiguous both raise.
int dbRecordset::checkedIndex(QAnyStringView field) const
{
    const int index = fieldIndex(field);
    if (index < 0)
        raise(dvErr::InvalidPropertyIndex,
              QStringLiteral("Item cannot be found in the collection corresponding to the requested name or ordinal: %1")
                  .arg(field.toString()));
    return index;
}

QVariant dbRecordset::Value(QAnyStringView field) const
{
    return Value(checkedIndex(field));
}

QVariant dbRecordset::Value(int index) const
{
    requireRow("Value");
    if (index < 0 || index >= m_data->width())
        raise(dvErr::InvalidPropertyIndex, QStringLiteral("Item cannot be found in the collection corresponding to the "
                                                          "requested name or ordinal."));
    // A pending value hides the stored one, so a caller reads back what it just assigned. In a new
    // row a field not yet set reads as null; in an edited row it still shows the stored value.
    if (m_editMode != EditNone && m_editSet[index])
        return m_edit[index];
    if (m_editMode == EditAdd)
        return QVariant();
    return cellValue(rowIndex(), index);
}

// Reads stored values and ignores a pending edit, which is what filter, sort and Find go by. `row`
// is a row number of the data, not a position in the view, and has no effect in a forward-only
// set.
QVariant dbRecordset::cellValue(int row, int field) const
{
    const Data& d = *m_data;
    return d.read(d.forwardOnly ? d.rawColumn(field) : d.rawCell(row, field), d.fields[size_t(field)]);
}

Q_ALWAYS_INLINE bool dbRecordset::currentRaw(int index, dbRawValue& raw) const
{
    // The quick way past QVariant for the typed readers. False does not mean an error: it sends
    // the caller to Value(), which returns the pending value or raises the proper error. Pending
    // values are variants, so an edit in progress rules this way out.
    if (!m_open || m_editMode != EditNone || index < 0 || index >= m_data->width())
        return false;
    if (m_data->forwardOnly) {
        if (m_data->stepDone)
            return false;
        raw = m_data->rawColumn(index);
        return true;
    }
    if (m_afterDelete || m_pos < 0 || m_pos >= static_cast<int>(m_view.size()))
        return false;
    raw = m_data->rawCell(m_view[size_t(m_pos)], index);
    return true;
}

bool dbRecordset::isNull(int index) const
{
    dbRawValue r;
    if (currentRaw(index, r))
        return r.kind == Cell::Null;
    const QVariant v = Value(index);
    return !v.isValid() || v.isNull();
}

qint64 dbRecordset::intValue(int index) const
{
    dbRawValue r;
    // A row in edit, or no row at all, goes through Value(), which also raises where needed.
    if (!currentRaw(index, r))
        return qRound64(Value(index).toDouble());
    switch (r.kind) {
    case Cell::Int:
        return r.i;
    case Cell::Real:
        return qRound64(r.d);
    case Cell::Text: {
        // Looks at the bytes in place instead of copying them first. A whole number is parsed as
        // such, since a double would lose digits above 2^53; other text goes through a double and
        // is rounded, so 12.6 gives 13. Text that is no number gives 0, as do null and blobs.
        const QByteArray text = QByteArray::fromRawData(r.text, qsizetype(r.length)).trimmed();
        bool ok = false;
        const qint64 whole = text.toLongLong(&ok);
        return ok ? whole : qRound64(text.toDouble());
    }
    default:
        return 0;
    }
}

// Null, blobs and text that is no number give 0, so a caller that has to tell null from zero asks
// isNull() first.
double dbRecordset::doubleValue(int index) const
{
    dbRawValue r;
    if (!currentRaw(index, r))
        return Value(index).toDouble();
    switch (r.kind) {
    case Cell::Int:
        return static_cast<double>(r.i);
    case Cell::Real:
        return r.d;
    case Cell::Text:
        return QByteArray::fromRawData(r.text, qsizetype(r.length)).trimmed().toDouble();
    default:
        return 0;
    }
}

// Gives a text as it is stored, so a date column returns its stored form here, while stringValue
// turns it into a date-time first.
QString dbRecordset::textValue(int index) const
{
    dbRawValue r;
    if (!currentRaw(index, r))
        return Value(index).toString();
    switch (r.kind) {
    case Cell::Null:
        return QString();
    case Cell::Text:
    case Cell::Blob:
        return QString::fromUtf8(r.text, qsizetype(r.length));
    default:
        return m_data->read(r, m_data->fields[size_t(index)]).toString();
    }
}

// Gives the same as Value(index).toString(), but skips the variant where the result cannot differ.
// A change to how Data::read treats a kind or type has to be matched by the conditions here.
QString dbRecordset::stringValue(int index) const
{
    dbRawValue r;
    if (!currentRaw(index, r))
        return Value(index).toString();
    const Data::Field& f = m_data->fields[size_t(index)];
    switch (r.kind) {
    case Cell::Null:
        return QString();
    case Cell::Int:
        // A whole number shows as its digits unless the column makes it a truth, an amount or
        // a date.
        if (f.jet == dbJetType::YesNo || f.jet == dbJetType::Single || f.jet == dbJetType::Double
            || f.jet == dbJetType::Currency || f.jet == dbJetType::Date)
            break;
        return QString::number(r.i);
    case Cell::Text:
        if (f.jet == dbJetType::Date || (f.jet == dbJetType::Unknown && r.length == 19 && Data::isStoredDate(r.text)))
            break;
        return QString::fromUtf8(r.text, qsizetype(r.length));
    default:
        break;
    }
    return m_data->read(r, f).toString();
}

QDate dbRecordset::dateValue(int index) const
{
    dbRawValue r;
    if (!currentRaw(index, r))
        return Value(index).toDate();
    switch (r.kind) {
    case Cell::Int:
        return dbValue::fromOleDate(static_cast<double>(r.i)).date();
    case Cell::Real:
        return dbValue::fromOleDate(r.d).date();
    case Cell::Text: {
        QDate date;
        // The stored form is parsed for its date alone, which avoids building a local date-time.
        // Other spellings go through the general parser, and what cannot be read gives an invalid
        // date.
        if (dbValue::parseStored(r.text, r.length, &date))
            return date;
        const auto parsed = dbValue::parseDate(QString::fromUtf8(r.text, qsizetype(r.length)));
        return parsed ? parsed->date() : QDate();
    }
    default:
        return QDate();
    }
}

QDateTime dbRecordset::dateTimeValue(int index) const
{
    dbRawValue r;
    if (!currentRaw(index, r))
        return Value(index).toDateTime();
    switch (r.kind) {
    case Cell::Int:
        return dbValue::fromOleDate(static_cast<double>(r.i));
    case Cell::Real:
        return dbValue::fromOleDate(r.d);
    case Cell::Text:
        // Goes through the cache of date-times, unlike dateValue, which has no need to build one.
        return m_data->dateTime(r.text, r.length).value_or(QDateTime());
    default:
        return QDateTime();
    }
}

QByteArrayView dbRecordset::storedText(int index) const
{
    dbRawValue r;
    // A field that is not text and an empty text both give an empty view; isStoredText() tells
    // them apart. The bytes are not copied, so in a forward-only set the view must not be used
    // after the next move.
    if (!currentRaw(index, r) || r.kind != Cell::Text)
        return {};
    return QByteArrayView(r.text, qsizetype(r.length));
}

bool dbRecordset::isStoredText(int index) const
{
    dbRawValue r;
    return currentRaw(index, r) && r.kind == Cell::Text;
}

dbRowSource::Value dbRecordset::storedValue(int index) const
{
    dbRawValue r;
    if (!currentRaw(index, r)) {
        // Called for its errors. If it returns, there is a row but it is being edited, and the
        // raise below reports that, even for a field whose value was not changed.
        Value(index); // no row, or no such field
        raise(dvErr::InvalidProcedureCall, QStringLiteral("The row being edited is not stored yet."));
    }
    dbRowSource::Value v;
    switch (r.kind) {
    case Cell::Null: break;
    case Cell::Int: v.kind = dbRowSource::Kind::Int; v.i = r.i; break;
    case Cell::Real: v.kind = dbRowSource::Kind::Real; v.d = r.d; break;
    case Cell::Text:
    case Cell::Blob:
        v.kind = r.kind == Cell::Text ? dbRowSource::Kind::Text : dbRowSource::Kind::Blob;
        v.bytes = QByteArrayView(r.text, qsizetype(r.length));
        break;
    }
    return v;
}

void dbRecordset::setValue(QAnyStringView field, const QVariant& value)
{
    setValue(checkedIndex(field), value);
}

void dbRecordset::setValue(int index, const QVariant& value)
{
    // The checks up to the first change of `m_edit` leave the edit as it was, so a refused value
    // does not start one or disturb one already begun.
    requireStatic("Value");
    if (m_editMode != EditAdd)
        requireRow("Value");
    if (index < 0 || index >= m_data->width())
        raise(dvErr::InvalidPropertyIndex, QStringLiteral("Item cannot be found in the collection corresponding to the "
                                                          "requested name or ordinal."));
    const auto& f = m_data->fields[index];
    // With a table behind the set, a field without an origin column, such as a computed one, has
    // nowhere to be written. A set without a connection has no such limit: it is changed in
    // memory.
    if (m_connection && !m_data->baseTable.isEmpty() && f.origin.isEmpty())
        raise(kNotUpdatable, QStringLiteral("Field '%1' is not updatable.").arg(f.name));
    if (m_connection && m_data->baseTable.isEmpty())
        raise(kNotUpdatable, QStringLiteral("Current Recordset does not support updating."));
    // Checked here, as Jet refused a wrong value when it was assigned.
    m_data->store(value, f.jet);
    // Counted in UTF-16 units, not bytes. A Text field opened from a layout without a declared
    // size has 255, so 256 characters are refused. Memo fields are not limited here.
    if (f.jet == dbJetType::Text && value.isValid() && !value.isNull() && value.toString().size() > f.size)
        raise(dvErr::ConstraintFailed, QStringLiteral("The field '%1' is too small to accept the amount of data you "
                                                      "attempted to add.")
                                           .arg(f.name));
    // The first assignment to a stored row begins the edit by itself. The cells stay unchanged
    // until Update.
    if (m_editMode == EditNone) {
        m_editMode = EditInProgress;
        m_edit.assign(m_data->width(), QVariant());
        m_editSet.assign(m_data->width(), false);
    }
    m_edit[index] = value;
    m_editSet[index] = true;
}

int dbRecordset::rowIndex() const
{
    if (m_data->forwardOnly)
        return 0;
    // Turns the position in the view into a row number of the data. `m_pos` has to stand inside
    // the view, which is not checked here.
    return m_view[m_pos];
}

void dbRecordset::rebuildView()
{
    m_view.clear();
    m_afterDelete = false;
    if (!m_data || m_data->forwardOnly)
        return;
    // The loop below leaves out the deleted rows, so the view is up to date with this count.
    m_seenDeletions = m_data->deletions;
    const int rows = m_data->rowCount();
    m_view.reserve(size_t(rows));
    std::unique_ptr<dbCriteria> criteria;
    // The criteria get field numbers by name and values on demand. With no filter the pointer
    // stays null and the rows pass unseen.
    if (!m_filter.isEmpty())
        criteria = std::make_unique<dbCriteria>(m_filter, [this](const QString& n) { return fieldIndex(n); });
    for (int r = 0; r < rows; ++r) {
        if (m_data->deleted[r])
            continue;
        if (criteria && !criteria->matches([this, r](int f) { return cellValue(r, f); }))
            continue;
        m_view.push_back(r);
    }
    if (!m_sort.isEmpty()) {
        std::vector<std::pair<int, bool>> keys;
        for (const QString& part : m_sort.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            // A sort of [Last Name] DESC, City gives two keys: Last Name descending and City
            // ascending. The last word counts as a direction only if another stands before it, so
            // a field called Desc can be sorted by its bare name.
            QStringList words = part.trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (words.isEmpty())
                continue;
            bool descending = false;
            if (words.size() > 1 && (words.last().compare(QLatin1String("DESC"), Qt::CaseInsensitive) == 0
                                     || words.last().compare(QLatin1String("ASC"), Qt::CaseInsensitive) == 0)) {
                descending = words.takeLast().compare(QLatin1String("DESC"), Qt::CaseInsensitive) == 0;
            }
            QString name = words.join(QLatin1Char(' '));
            if (name.startsWith(QLatin1Char('[')) && name.endsWith(QLatin1Char(']')))
                name = name.mid(1, name.size() - 2);
            // An unknown field raises here, with the view already refilled but unsorted; setSort
            // then puts the old sort back and builds again.
            keys.emplace_back(checkedIndex(name), descending);
        }
        // Rows with equal keys keep their stored order, for descending keys too, since the sign of
        // the comparison is turned and not the finished list.
        std::stable_sort(m_view.begin(), m_view.end(), [&](int a, int b) {
            for (const auto& [field, descending] : keys) {
                const int c = dbCriteria::compare(cellValue(a, field), cellValue(b, field));
                if (c != 0)
                    return descending ? c > 0 : c < 0;
            }
            return false;
        });
    }
    // The first row becomes current. In an empty view 0 is also the size, so both BOF and EOF
    // hold.
    m_pos = 0;
}

void dbRecordset::syncDeletions()
{
    // The usual case, a set with no deletions since the last look, costs one comparison, so the
    // position queries can afford to call this each time.
    if (!m_data || m_data->forwardOnly || m_seenDeletions == m_data->deletions)
        return;
    m_seenDeletions = m_data->deletions;
    const int current = m_pos >= 0 && m_pos < static_cast<int>(m_view.size()) ? m_view[m_pos] : -1;
    std::vector<int> kept;
    int newPos = -1;
    for (int i = 0; i < static_cast<int>(m_view.size()); ++i) {
        // Noted before the deletion mark is tested, so it is known for a deleted row too. In a
        // view of 4, 7, 9 on row 7, deleting 7 gives position 1, where 9 now stands. If a clone
        // deletes 4 instead, the position becomes 0 and row 7 stays current.
        if (m_view[i] == current)
            newPos = static_cast<int>(kept.size());
        if (!m_data->deleted[m_view[i]])
            kept.push_back(m_view[i]);
    }
    if (current >= 0 && m_data->deleted[current])
        m_afterDelete = true;
    m_view.swap(kept);
    // A position before the first or after the last row had no row to follow and is left alone.
    if (current >= 0)
        m_pos = newPos;
}

bool dbRecordset::isBOF() const
{
    if (!m_open)
        return true;
    // A const query may still have to catch up with deletions made through a clone, hence the
    // cast.
    const_cast<dbRecordset*>(this)->syncDeletions();
    // A forward-only set has no place before its first row, so BOF holds only if it ended without
    // having read one.
    if (m_data->forwardOnly)
        return m_data->stepDone && m_forwardRows == 0;
    return m_view.empty() || m_pos < 0;
}

bool dbRecordset::isEOF() const
{
    if (!m_open)
        return true;
    const_cast<dbRecordset*>(this)->syncDeletions();
    if (m_data->forwardOnly)
        return m_data->stepDone;
    // Holds at once when the last row has been deleted, as the position then equals the shortened
    // size.
    return m_view.empty() || m_pos >= static_cast<int>(m_view.size());
}

// A move stores a pending edit first. If Update raises, the move does not happen and the edit
// remains. The moves call this before syncDeletions, while the position still names the edited
// row; the other way round, a deletion by a clone could send the edit to the next row.
void dbRecordset::flushEdit()
{
    if (m_editMode != EditNone)
        Update();
}

void dbRecordset::MoveFirst()
{
    requireOpen("MoveFirst");
    if (m_data->forwardOnly) {
        // Still on the first row there is nothing to do, so the common MoveFirst right after
        // opening is allowed.
        if (m_forwardRows > 1)
            raise(kNotUpdatable - 2, QStringLiteral("The record set reads forward only (MoveFirst)."));
        return;
    }
    flushEdit();
    syncDeletions();
    m_afterDelete = false;
    m_pos = 0;
}

void dbRecordset::MoveLast()
{
    requireStatic("MoveLast");
    flushEdit();
    syncDeletions();
    m_afterDelete = false;
    m_pos = static_cast<int>(m_view.size()) - 1;
    // For an empty view the line above gave -1, and 0 puts the set in the same state as after
    // opening.
    if (m_view.empty())
        m_pos = 0;
}

void dbRecordset::MoveNext()
{
    requireOpen("MoveNext");
    if (m_data->forwardOnly) {
        if (m_data->stepDone)
            raise(kNoCurrentRecord, QStringLiteral("Either BOF or EOF is True, or the current record has been deleted."));
        stepForward();
        return;
    }
    flushEdit();
    syncDeletions();
    if (m_afterDelete) {
        m_afterDelete = false; // the row after the deleted one is already current
        return;
    }
    // Moving off the last row is allowed and leads to EOF; moving on from EOF raises.
    if (m_pos >= static_cast<int>(m_view.size()))
        raise(kNoCurrentRecord, QStringLiteral("Either BOF or EOF is True, or the current record has been deleted."));
    ++m_pos;
}

void dbRecordset::MovePrevious()
{
    requireStatic("MovePrevious");
    flushEdit();
    syncDeletions();
    m_afterDelete = false;
    if (m_pos < 0)
        raise(kNoCurrentRecord, QStringLiteral("Either BOF or EOF is True, or the current record has been deleted."));
    // Right for a deleted row too: the position stands on the row after it, so one back is the row
    // before it. From the first row this leads to -1, which is BOF.
    --m_pos;
}

void dbRecordset::Move(int rows)
{
    requireStatic("Move");
    flushEdit();
    syncDeletions();
    // The row after the deleted one already has this position, so reaching it uses up one of the
    // steps: Move 1 stays where it is and Move 2 goes one further.
    if (m_afterDelete && rows > 0)
        --rows;
    m_afterDelete = false;
    const int size = static_cast<int>(m_view.size());
    const long target = static_cast<long>(m_pos) + rows;
    // A move that goes too far stops at BOF or EOF instead of raising: in 3 rows, from position 1,
    // a move of 5 aims at 6 and ends at 3.
    m_pos = static_cast<int>(std::clamp<long>(target, -1, size));
}

// Counts from 1 within the filtered and sorted view, so the number of a row changes with sort,
// filter and deletions. Use a bookmark to find a row again.
int dbRecordset::AbsolutePosition() const
{
    if (!m_open || m_data->forwardOnly)
        return PosUnknown;
    const_cast<dbRecordset*>(this)->syncDeletions();
    if (m_view.empty())
        return PosUnknown;
    if (m_pos < 0)
        return PosBOF;
    if (m_pos >= static_cast<int>(m_view.size()))
        return PosEOF;
    return m_pos + 1;
}

void dbRecordset::setAbsolutePosition(int position)
{
    requireStatic("AbsolutePosition");
    flushEdit();
    syncDeletions();
    if (position < 1 || position > static_cast<int>(m_view.size()))
        raise(dvErr::InvalidPropertyValue, QStringLiteral("The position %1 is not a row of the record set.").arg(position));
    m_afterDelete = false;
    m_pos = position - 1;
}

int dbRecordset::RecordCount() const
{
    // The number of rows is not known before a forward-only set has been read through.
    if (!m_open || m_data->forwardOnly)
        return -1;
    const_cast<dbRecordset*>(this)->syncDeletions();
    // Counts the rows that pass the filter, not all those held.
    return static_cast<int>(m_view.size());
}

int dbRecordset::EditMode() const
{
    return m_editMode;
}

bool dbRecordset::isUpdatable() const
{
    // Without a connection a snapshot can be changed in memory; with one it needs a base table to
    // write to. Single fields may still refuse, see setValue.
    return m_open && !m_data->forwardOnly && (!m_connection || !m_data->baseTable.isEmpty());
}

bool dbRecordset::isForwardOnly() const
{
    return m_data && m_data->forwardOnly;
}

void dbRecordset::AddNew()
{
    requireStatic("AddNew");
    flushEdit();
    if (m_connection && m_data->baseTable.isEmpty())
        raise(kNotUpdatable, QStringLiteral("Current Recordset does not support updating."));
    // No row is made yet and the position does not change, so after CancelUpdate the earlier row
    // is current again.
    m_editMode = EditAdd;
    m_edit.assign(m_data->width(), QVariant());
    m_editSet.assign(m_data->width(), false);
}

// Forgets the pending values without touching the cells. Update calls it too, once the values are
// stored.
void dbRecordset::CancelUpdate()
{
    m_editMode = EditNone;
    m_edit.clear();
    m_editSet.clear();
}

// Reads a written row back from its table, so the set shows what was stored (defaults,
// the AutoNumber, normalised dates).
void dbRecordset::reloadRow(int row)
{
    Data& d = *m_data;
    QStringList cols;
    std::vector<int> fields;
    // Only fields with an origin column are read back; computed ones keep what they had. `fields`
    // maps the columns of the result to the set: with origins in fields 0 and 2, result column 1
    // belongs to field 2.
    for (int f = 0; f < d.width(); ++f)
        if (!d.fields[f].origin.isEmpty()) {
            cols << dbCatalog::quoteName(d.fields[f].origin);
            fields.push_back(f);
        }
    if (fields.empty())
        return;
    const auto rows = m_connection->readRow(d.baseTable, d.rowids.at(row), cols);
    // If the row cannot be read back, the cells keep the values written by Update.
    if (!rows || rows->rowCount() == 0)
        return;
    for (size_t i = 0; i < fields.size(); ++i) {
        const dbRowSource::Value v = rows->value(0, int(i));
        Cell c;
        if (v.kind == dbRowSource::Kind::Int || v.kind == dbRowSource::Kind::Real) {
            c.kind = v.kind == dbRowSource::Kind::Int ? Cell::Int : Cell::Real;
            if (c.kind == Cell::Int)
                c.i = v.i;
            else
                c.d = v.d;
        } else if (v.kind != dbRowSource::Kind::Null) {
            c = d.storeRaw(v.bytes.data(), int(v.bytes.size()), v.kind == dbRowSource::Kind::Blob ? Cell::Blob : Cell::Text);
        }
        // Put in as the table holds it, without the conversions of store(). The bytes of a
        // replaced text stay in the pool.
        d.cells.set(static_cast<size_t>(row) * d.width() + fields[i], c);
    }
}

void dbRecordset::Update()
{
    requireStatic("Update");
    if (m_editMode == EditNone)
        return;
    Data& d = *m_data;
    const int width = d.width();
    // False for a set built in memory and for one whose connection was taken away; the change then
    // stays in the cells.
    const bool writeBack = m_connection && !d.baseTable.isEmpty();
    if (m_editMode == EditAdd) {
        qint64 rowid = 0;
        if (writeBack) {
            QStringList columns;
            QVariantList values;
            for (int f = 0; f < width; ++f)
                if (m_editSet[f]) {
                    columns << d.fields[f].origin;
                    values << m_edit[f];
                }
            // The table comes first: if the insert raises, the set has no new row and the edit is
            // still pending.
            rowid = m_connection->insertRow(d.baseTable, columns, values);
        }
        // Taken before the cells are added, so it is the number the new row will have.
        const int row = d.rowCount();
        for (int f = 0; f < width; ++f)
            d.cells.push_back(m_editSet[f] ? d.store(m_edit[f], d.fields[f].jet) : Cell());
        d.rowids.push_back(rowid);
        d.deleted.push_back(0);
        CancelUpdate();
        if (writeBack)
            reloadRow(row);
        // The new row goes to the end of this set's view and becomes current, whatever sort and
        // filter say, until the view is built again. A clone sees it only when it builds its own
        // view anew.
        m_view.push_back(row);
        m_pos = static_cast<int>(m_view.size()) - 1;
        m_afterDelete = false;
        return;
    }
    const int row = rowIndex();
    if (std::none_of(m_editSet.begin(), m_editSet.end(), [](bool set) { return set; })) {
        CancelUpdate();
        return;
    }
    if (writeBack) {
        QStringList columns;
        QVariantList values;
        for (int f = 0; f < width; ++f)
            if (m_editSet[f]) {
                columns << d.fields[f].origin;
                values << m_edit[f];
            }
        const bool found = m_connection->updateRow(d.baseTable, d.rowids.at(row), columns, values);
        // Raised before the cells or the edit change, so the caller can still cancel or try again.
        if (!found)
            raise(kRowNotFound, QStringLiteral("Row cannot be located for updating. Some values may have been changed "
                                               "since it was last read."));
    }
    for (int f = 0; f < width; ++f)
        if (m_editSet[f])
            d.cells.set(static_cast<size_t>(row) * width + f, d.store(m_edit[f], d.fields[f].jet));
    CancelUpdate();
    if (writeBack)
        reloadRow(row);
}

void dbRecordset::Delete()
{
    requireStatic("Delete");
    if (m_editMode == EditAdd) {
        // Deleting a row not stored yet just drops it.
        CancelUpdate();
        return;
    }
    requireRow("Delete");
    CancelUpdate();
    Data& d = *m_data;
    const int row = rowIndex();
    if (m_connection && !d.baseTable.isEmpty()) {
        // Removed from the table before it is marked here, so if this raises the row stays in the
        // set.
        m_connection->deleteRow(d.baseTable, d.rowids.at(row));
    } else if (m_connection) {
        raise(kNotUpdatable, QStringLiteral("Current Recordset does not support updating."));
    }
    d.deleted[row] = 1;
    ++d.deletions;
    // Takes the row out of this view and sets the after-delete flag: there is no current record
    // until the next move. Clones do the same when they notice the count.
    syncDeletions();
}

QString dbRecordset::Sort() const
{
    return m_sort;
}

void dbRecordset::setSort(const QString& sort)
{
    requireStatic("Sort");
    flushEdit();
    const QString previous = m_sort;
    m_sort = sort.trimmed();
    try {
        // Also moves to the first row. If the sort names an unknown field the old one is restored
        // and the view built again, since the failed attempt left it unsorted; the position is
        // then the first row too.
        rebuildView();
    } catch (...) {
        m_sort = previous;
        rebuildView();
        throw;
    }
}

QString dbRecordset::Filter() const
{
    return m_filter;
}

void dbRecordset::setFilter(const QString& criteria)
{
    requireStatic("Filter");
    flushEdit();
    const QString previous = m_filter;
    m_filter = criteria.trimmed();
    // A filter of 0 means no filter, the same as an empty text.
    if (m_filter == QLatin1String("0"))
        m_filter.clear(); // adFilterNone
    try {
        rebuildView();
    } catch (...) {
        m_filter = previous;
        rebuildView();
        throw;
    }
}

bool dbRecordset::Find(const QString& criterion, int skipRecords, int direction)
{
    requireStatic("Find");
    flushEdit();
    syncDeletions();
    // Built before the position changes, so if the criterion is refused the set stays where it is.
    const dbCriteria criteria(criterion, [this](const QString& n) { return fieldIndex(n); });
    const int size = static_cast<int>(m_view.size());
    const int step = direction == SearchBackward ? -1 : 1;
    // After a deletion the search forward starts one place back, because the next row has already
    // moved up: at position 1, skipping 1 record gives 0 + 1, the row after the deleted one.
    int pos = m_afterDelete && step > 0 ? m_pos - 1 : m_pos;
    m_afterDelete = false;
    pos = std::clamp(pos, -1, size) + skipRecords * step;
    // A start outside the view on the near side is moved to the first row in the direction of the
    // search, so searching forward from BOF covers all rows and so does searching backward from
    // EOF. With 0 records skipped the current row is tested as well.
    if (pos < 0 && step > 0)
        pos = 0;
    if (pos >= size && step < 0)
        pos = size - 1;
    for (; pos >= 0 && pos < size; pos += step) {
        const int row = m_view[pos];
        if (criteria.matches([this, row](int f) { return cellValue(row, f); })) {
            m_pos = pos;
            return true;
        }
    }
    // Without a match the set ends at EOF after a forward search and at BOF after a backward one;
    // the old position is lost, so a caller that needs it keeps a bookmark.
    m_pos = step > 0 ? size : -1;
    return false;
}

qint64 dbRecordset::Bookmark() const
{
    requireRow("Bookmark");
    // The row's number in the data, not its position in the view, so it outlives sorting and
    // filtering and also works in a clone. After Requery it no longer refers to the same data.
    return rowIndex();
}

void dbRecordset::setBookmark(qint64 bookmark)
{
    requireStatic("Bookmark");
    flushEdit();
    syncDeletions();
    // Searches the view from the start, which takes time in proportion to its rows. A row that is
    // deleted or filtered out is not found and raises.
    const auto it = std::find(m_view.begin(), m_view.end(), static_cast<int>(bookmark));
    if (it == m_view.end())
        raise(dvErr::InvalidPropertyValue, QStringLiteral("The bookmark is not a row of the record set."));
    m_afterDelete = false;
    m_pos = static_cast<int>(it - m_view.begin());
}

std::shared_ptr<dbRecordset> dbRecordset::Clone() const
{
    requireStatic("Clone");
    auto copy = std::make_shared<dbRecordset>();
    // The rows are shared, not copied, so an edit or deletion through either set shows in both.
    // Sort and filter are not taken over: the clone starts on the first row that is not deleted,
    // in stored order.
    copy->m_data = m_data;
    copy->m_open = true;
    copy->m_source = m_source;
    copy->m_connection = m_connection;
    copy->rebuildView();
    return copy;
}

std::shared_ptr<dbConnection> dbRecordset::ActiveConnection() const
{
    return m_connection;
}

void dbRecordset::setActiveConnection(std::shared_ptr<dbConnection> connection)
{
    // An open statement still needs its connection. A snapshot can be cut loose with null, after
    // which edits stay in memory.
    if (m_open && m_data->forwardOnly && !connection)
        raise(dvErr::OperationNotAllowedWhenOpen, QStringLiteral("Operation is not allowed when the object is open."));
    m_connection = std::move(connection);
}

dbRowOrder::dbRowOrder(std::vector<Key> keys) : m_keys(std::move(keys)) {}

// Call it once for each row as the set moves along. The row numbers that order() and ranks() give
// are the order of these calls, starting at 0.
void dbRowOrder::add(const dbRecordset& rs)
{
    for (const Key& key : m_keys) {
        dbRawValue raw;
        Value v;
        if (rs.currentRaw(key.field, raw)) {
            v.kind = raw.kind;
            if (raw.kind == Cell::Int)
                v.i = raw.i;
            else if (raw.kind == Cell::Real)
                v.d = raw.d;
            else if (raw.kind == Cell::Text || raw.kind == Cell::Blob) {
                // An offset and not a pointer, because the buffer moves as it grows. The bytes
                // have to be copied, as the set's own may go with its next step.
                v.t.offset = unsigned(m_text.size());
                v.t.length = raw.length;
                m_text.append(raw.text, raw.length);
            }
        }
        // One entry for each key, so the keys of row r begin at r times the number of keys.
        m_values.push_back(v);
    }
}

namespace {

// An integer against a real, as the database compares them: exactly, also past the integers a
// double holds.
int compareIntReal(long long i, double r)
{
    if (std::isnan(r))
        return 1;
    // These two tests come before the cast below, which is undefined for a real outside the 64-bit
    // range.
    if (r < -9223372036854775808.0)
        return 1;
    if (r >= 9223372036854775808.0)
        return -1;
    // Cuts off the fraction. For 3 against 3.5 the whole parts are equal and the last comparison
    // decides. For 9007199254740993 against 9007199254740992.0 the whole parts already differ,
    // where turning the integer into a double would make them equal.
    const long long y = static_cast<long long>(r);
    if (i < y)
        return -1;
    if (i > y)
        return 1;
    const double s = static_cast<double>(i);
    return s < r ? -1 : (s > r ? 1 : 0);
}

unsigned char folded(unsigned char c)
{
    // Folds the ASCII letters alone; the bytes of other UTF-8 characters compare as they are, so É
    // and é stay different.
    return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + ('a' - 'A')) : c;
}

} // namespace

int dbRowOrder::compare(const Value& a, const Value& b, bool noCase) const
{
    // Null, then numbers, then texts, then blobs.
    auto rank = [](unsigned char kind) {
        switch (kind) {
        case Cell::Null: return 0;
        case Cell::Int:
        case Cell::Real: return 1;
        case Cell::Text: return 2;
        default: return 3;
        }
    };
    // Kinds of different rank are settled by the rank alone; integers and reals share one and are
    // compared by value.
    const int ra = rank(a.kind), rb = rank(b.kind);
    if (ra != rb)
        return ra < rb ? -1 : 1;
    if (ra == 0)
        return 0;
    if (ra == 1) {
        if (a.kind == Cell::Int && b.kind == Cell::Int)
            return a.i < b.i ? -1 : (a.i > b.i ? 1 : 0);
        if (a.kind == Cell::Real && b.kind == Cell::Real)
            return a.d < b.d ? -1 : (a.d > b.d ? 1 : 0);
        // The helper takes the integer first, so for a real against an integer the arguments
        // change places and the sign is turned.
        return a.kind == Cell::Int ? compareIntReal(a.i, b.d) : -compareIntReal(b.i, a.d);
    }
    const auto* pa = reinterpret_cast<const unsigned char*>(m_text.data() + a.t.offset);
    const auto* pb = reinterpret_cast<const unsigned char*>(m_text.data() + b.t.offset);
    const unsigned n = std::min(a.t.length, b.t.length);
    // Only texts ignore case; blobs are compared byte by byte even under such a key. With case
    // ignored apple comes before Zoo, while by bytes Z, at 90, comes before a, at 97.
    if (ra == 2 && noCase) {
        for (unsigned k = 0; k < n; ++k) {
            const unsigned char ca = folded(pa[k]), cb = folded(pb[k]);
            if (ca != cb)
                return ca < cb ? -1 : 1;
        }
    } else if (n > 0) {
        const int c = std::memcmp(pa, pb, n);
        if (c != 0)
            return c < 0 ? -1 : 1;
    }
    // Equal up to the shorter length, so the shorter comes first: ab before abc.
    return a.t.length < b.t.length ? -1 : (a.t.length > b.t.length ? 1 : 0);
}

// True only if row x comes strictly before row y, as std::stable_sort needs; equal rows give false
// both ways. Keys before `fromKey` are taken to be equal already.
bool dbRowOrder::before(std::size_t x, std::size_t y, std::size_t fromKey) const
{
    const std::size_t width = m_keys.size();
    const Value* a = &m_values[x * width];
    const Value* b = &m_values[y * width];
    for (std::size_t k = fromKey; k < width; ++k) {
        // Two integers are settled here without the call, with the same result as compare().
        if (a[k].kind == Cell::Int && b[k].kind == Cell::Int) {
            if (a[k].i != b[k].i)
                return a[k].i < b[k].i;
            continue;
        }
        if (const int c = compare(a[k], b[k], m_keys[k].noCase); c != 0)
            return c < 0;
    }
    return false;
}

std::vector<std::size_t> dbRowOrder::order() const
{
    const std::size_t width = m_keys.size();
    const std::size_t rows = width == 0 ? 0 : m_values.size() / width;
    std::vector<std::size_t> order(rows);
    for (std::size_t r = 0; r < rows; ++r)
        order[r] = r;
    if (rows < 2)
        return order;
    // Rows read in the order of their first key (an index's, as a book reads its dates) are
    // sorted within each run of one first value alone, by the other keys: a few hundred rows at
    // a time, without comparing the first key again.
    std::vector<std::size_t> runs{0};
    bool byFirst = true;
    for (std::size_t r = 1; r < rows && byFirst; ++r) {
        const int c = compare(m_values[(r - 1) * width], m_values[r * width], m_keys[0].noCase);
        // A single step down means the rows did not come in the order of the first key, and the
        // runs found so far are of no use.
        if (c > 0)
            byFirst = false;
        else if (c < 0)
            runs.push_back(r);
    }
    if (!byFirst) {
        std::stable_sort(order.begin(), order.end(), [this](std::size_t x, std::size_t y) { return before(x, y, 0); });
        return order;
    }
    runs.push_back(rows);
    for (std::size_t k = 0; k + 1 < runs.size(); ++k)
        std::stable_sort(order.begin() + long(runs[k]), order.begin() + long(runs[k + 1]),
                         [this](std::size_t x, std::size_t y) { return before(x, y, 1); });
    return order;
}

std::vector<std::size_t> dbRowOrder::ranks() const
{
    const std::vector<std::size_t> rows = order();
    std::vector<std::size_t> rank(rows.size());
    std::size_t place = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Equal rows share a rank, and the next different one gets the following number without a
        // gap: keys 5, 3, 5 give ranks 1, 0, 1. As the rows are sorted, not being before the next
        // one means being equal to it.
        if (i > 0 && before(rows[i - 1], rows[i], 0))
            ++place;
        rank[rows[i]] = place;
    }
    return rank;
}
