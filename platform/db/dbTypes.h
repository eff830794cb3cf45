#pragma once
#include <QString>
#include <vector>

// Where a company's tables are kept: the encrypted file (SQLite) or a PostgreSQL server. The
// dialect translates a Jet statement for the one it is run on; above the database layer
// nothing tells them apart.
enum class dbStorage {
    File,
    Server,
};

// Jet column types as the schema and the catalog name them.
enum class dbJetType {
    Unknown,
    Text,     // Text(n), String(n), Char(n)
    Memo,
    Byte,
    Integer,  // 16-bit
    Long,
    Counter,  // AutoNumber: a Long the database assigns
    Single,
    Double,
    Currency,
    Date,
    YesNo,
};

// ADO field type numbers, as record set fields report them.
namespace adType {
constexpr int Empty = 0;
constexpr int SmallInt = 2;
constexpr int Integer = 3;
constexpr int Single = 4;
constexpr int Double = 5;
constexpr int Currency = 6;
constexpr int Date = 7;
constexpr int Boolean = 11;
constexpr int Variant = 12;
constexpr int UnsignedTinyInt = 17;
constexpr int BigInt = 20;
constexpr int WChar = 130;
constexpr int VarWChar = 202;
constexpr int LongVarWChar = 203;
} // namespace adType

// One column as a table definition gives it.
struct dbColumnDef
{
    QString name;
    dbJetType type = dbJetType::Text;
    int size = 50;                 // Text only: the largest length
    bool required = false;         // NOT NULL
    bool allowZeroLength = true;   // Text/Memo: whether '' is accepted
    QString defaultValue;          // SQL text of the default (a literal), empty for none
};

// How a record set reads its rows.
enum class dbCursor {
    Static,      // a snapshot of every row (ADO's static cursor)
    ForwardOnly, // steps the statement row by row, for loaders that read once
    // As ForwardOnly, its rows stepped a batch ahead on a thread of their own while the reader
    // makes its rows of the batch before. While the set is open the reader leaves the
    // connection alone, but through the set's holdConnection().
    ReadAhead,
};

// One field of a select statement's result as a record set shows it.
struct dbFieldInfo
{
    QString name;
    QString origin; // the base column written back to; empty for a computed value
    dbJetType jet = dbJetType::Unknown;
    int ado = adType::Variant;
    int size = 0;
};

// What a select statement gives, worked out once per statement: its fields and, for a set
// over one table, that table (written back to by rowid, read as a hidden first column).
struct dbQueryLayout
{
    std::vector<dbFieldInfo> fields;
    QString baseTable;
    bool hasRowId = false;
};
