#pragma once
#include "db/dbTypes.h"
#include <QAnyStringView>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class dbConnection;
class dbFields;
class dbField;
struct sqlite3_stmt;
struct dbRawValue;

// ADO record set stand-in. A static set is a snapshot: its rows are read once and kept
// compactly as raw database values, converted to QVariant when read (null is an invalid
// QVariant). Fields are found by name without regard to case, also as Table.Column or
// Alias.Column. A set opened on one table writes AddNew/Update/Delete back to it by rowid.
// A set built in memory: Fields().Append(...), Open(), then AddNew/setValue/Update.
// A forward-only set steps its statement and allows MoveNext only.
class dbRowOrder;

// The rows of a statement that a storage other than SQLite ran, read value by value as the
// record set keeps them: a whole number, a real, a text (UTF-8, a date as
// 'YYYY-MM-DD HH:MM:SS'), bytes, or Null. A text or bytes stays valid until the next value().
class dbRowSource
{
public:
    enum class Kind { Null, Int, Real, Text, Blob };
    struct Value
    {
        Kind kind = Kind::Null;
        qint64 i = 0;
        double d = 0;
        QByteArrayView bytes;
    };
    virtual ~dbRowSource() = default;
    virtual int rowCount() const = 0;
    virtual Value value(int row, int column) const = 0;
    // The number the storage knows a row by, for a set that writes its rows back.
    virtual qint64 rowId(int row) const = 0;
    // The row a statement of the file steps to first (none when it has none), read the same
    // way; the source finalizes the statement.
    static std::unique_ptr<dbRowSource> ofStatement(sqlite3_stmt* stmt);
};

class dbRecordset
{
    friend class dbRowOrder;

public:
    // ADO's AbsolutePosition values off the rows.
    static constexpr int PosUnknown = -1;
    static constexpr int PosBOF = -2;
    static constexpr int PosEOF = -3;
    // Find directions.
    static constexpr int SearchForward = 1;
    static constexpr int SearchBackward = -1;
    // EditMode values.
    static constexpr int EditNone = 0;
    static constexpr int EditInProgress = 1;
    static constexpr int EditAdd = 2;

    dbRecordset();
    ~dbRecordset();
    dbRecordset(const dbRecordset&) = delete;
    dbRecordset& operator=(const dbRecordset&) = delete;

    // Used by dbConnection::query. A snapshot reads every row of the statement now and
    // leaves it to the connection; a forward-only set owns the statement and steps it.
    void openSnapshot(std::shared_ptr<dbConnection> connection, sqlite3_stmt* stmt, const dbQueryLayout& layout,
                      const QString& source);
    // A snapshot of rows read elsewhere (a server's); it writes back, as the file's does, when
    // the layout has the rows' numbers.
    void openSnapshot(std::shared_ptr<dbConnection> connection, const dbRowSource& rows, const dbQueryLayout& layout,
                      const QString& source);
    // readAhead: the statement is stepped on a thread of its own (dbCursor::ReadAhead).
    // giveBack, when set, takes the statement back once its rows are read or the set goes
    // (a statement the connection keeps for reuse); without it the set finalizes it.
    void openForwardOnly(std::shared_ptr<dbConnection> connection, sqlite3_stmt* stmt, const dbQueryLayout& layout,
                         const QString& source, bool readAhead = false,
                         std::function<void(sqlite3_stmt*)> giveBack = {});
    // Opens a set built in memory from its appended fields.
    void Open();
    void Close();
    // Reads the rows again from the set's statement through its connection.
    void Requery();
    int State() const { return m_open ? 1 : 0; }
    QString Source() const { return m_source; }

    dbFields Fields();
    int FieldCount() const;
    QVariant Value(QAnyStringView field) const;
    QVariant Value(int index) const;
    void setValue(QAnyStringView field, const QVariant& value);
    void setValue(int index, const QVariant& value);
    // Index of a field by name (case-insensitive, Table.Col, X.Col falling back to Col); -1.
    // Allocates nothing, so a loop may look its fields up by name.
    int fieldIndex(QAnyStringView name) const;

    // Typed readers of the current row for report loops: no QVariant, and a date read
    // straight from its stored text. A Null reads as 0, empty text or an invalid date;
    // textValue gives stored text as it is (a date as 'YYYY-MM-DD HH:MM:SS') and other
    // values as Value() converts them.
    bool isNull(int index) const;
    qint64 intValue(int index) const;
    double doubleValue(int index) const;
    QString textValue(int index) const;
    // Value(index).toString() without the QVariant: what a pick list or grid cell shows.
    QString stringValue(int index) const;
    QDate dateValue(int index) const;
    QDateTime dateTimeValue(int index) const;
    // The stored bytes of a text value of the current row (a date's 'YYYY-MM-DD HH:MM:SS'),
    // valid until the set moves or changes; an empty view for any other value.
    QByteArrayView storedText(int index) const;
    // Whether the field of the current row holds a stored text (an empty one too); false for
    // any other value and when the set stands on no stored row.
    bool isStoredText(int index) const;
    // The value of a field of the current row as it is stored, without conversion: a whole
    // number, a real, a text (a date's 'YYYY-MM-DD HH:MM:SS') or bytes, valid until the set
    // moves or changes, or Null. Throws for no current row, no such field, or a row being
    // added or edited (whose values are not stored yet).
    dbRowSource::Value storedValue(int index) const;
    QString fieldName(int index) const;
    int fieldType(int index) const;
    int fieldDefinedSize(int index) const;
    void appendField(const QString& name, int adoType, int definedSize = 0);

    // ADO's BOF and EOF; EOF is a C macro, hence the names.
    bool isBOF() const;
    bool isEOF() const;
    void MoveFirst();
    void MoveLast();
    void MoveNext();
    void MovePrevious();
    void Move(int rows);
    int AbsolutePosition() const;
    void setAbsolutePosition(int position);
    int RecordCount() const;

    void AddNew();
    void Update();
    void CancelUpdate();
    void Delete();
    int EditMode() const;

    QString Sort() const;
    void setSort(const QString& sort);
    QString Filter() const;
    void setFilter(const QString& criteria); // empty text clears it
    // Moves to the next row (skip rows on) meeting the criterion; EOF/BOF when none.
    bool Find(const QString& criterion, int skipRecords = 0, int direction = SearchForward);
    qint64 Bookmark() const;
    void setBookmark(qint64 bookmark);
    // A second cursor over the same rows; changes made through either are seen by both.
    std::shared_ptr<dbRecordset> Clone() const;

    // The connection writes go to; null when detached.
    std::shared_ptr<dbConnection> ActiveConnection() const;
    void setActiveConnection(std::shared_ptr<dbConnection> connection);
    void detach() { setActiveConnection(nullptr); }
    bool isUpdatable() const;
    bool isForwardOnly() const;
    // The connection of a set read ahead, held from the thread stepping the set's statement
    // for as long as the lock lives (the thread stops after the row it is stepping): what the
    // reader asks of the connection while the set is open, it asks holding it, and moves the
    // set on only after letting go. Holds nothing for any other set.
    std::unique_lock<std::mutex> holdConnection() const;

private:
    struct Data;
    void requireOpen(const char* what) const;
    void requireRow(const char* what) const;
    void requireStatic(const char* what) const;
    void rebuildView();
    void stepForward();
    void adoptLayout(const dbQueryLayout& layout);
    int rowIndex() const;
    // The stored value of a field of the current row without conversion; false when the
    // row is being edited or there is none (Value() then gives the answer or the error).
    bool currentRaw(int index, dbRawValue& raw) const;
    void flushEdit();
    void syncDeletions();
    void settleComputedTypes();
    void reloadRow(int row);
    int checkedIndex(QAnyStringView field) const;
    QVariant cellValue(int row, int field) const;

    std::shared_ptr<Data> m_data;
    std::vector<int> m_view;      // row indexes in the order and filter of this cursor
    int m_pos = -1;               // index into m_view; -1 BOF side, m_view.size() EOF side
    bool m_open = false;
    QString m_source;
    QString m_sort;
    QString m_filter;
    std::shared_ptr<dbConnection> m_connection;
    int m_editMode = EditNone;
    std::vector<QVariant> m_edit; // values being edited, invalid+flag when unchanged
    std::vector<bool> m_editSet;
    bool m_afterDelete = false;   // the current row was deleted; the next one is shown
    int m_seenDeletions = 0;      // deletions through any clone already taken out of m_view
    qint64 m_forwardRows = 0;     // rows a forward-only set has moved past
};

// The rows of a record set put in the order an ORDER BY of some of its fields gives them, the
// values compared as the database compares them: Null first, then numbers by value, then texts
// (by their bytes, or with the letters A to Z read as a to z for a field of NOCASE collation),
// then blobs. A statement that reads its rows in an index's order and has them ordered here
// spares the database's sort of whole rows (each with its names and amounts): only the keys
// are sorted. Rows whose keys are all equal keep the order they were read in.
class dbRowOrder
{
public:
    struct Key
    {
        int field;
        bool noCase = false;
    };
    explicit dbRowOrder(std::vector<Key> keys);
    // Keeps the key values of the set's current row; a key field the set has not reads Null.
    void add(const dbRecordset& rs);
    // The rows' numbers in their order, 0 the row added first.
    std::vector<std::size_t> order() const;
    // Each row's place among the distinct keys of the rows in their order, 0 the first: rows
    // whose keys are all equal (as a GROUP BY of the keys takes them together) share one.
    std::vector<std::size_t> ranks() const;

private:
    // A number, or where the text or blob lies in m_text.
    struct Value
    {
        union {
            long long i = 0;
            double d;
            struct
            {
                unsigned offset;
                unsigned length;
            } t;
        };
        unsigned char kind = 0;
    };
    bool before(std::size_t x, std::size_t y, std::size_t fromKey) const;
    int compare(const Value& a, const Value& b, bool noCase) const;

    std::vector<Key> m_keys;
    std::vector<Value> m_values;
    std::string m_text;
};
