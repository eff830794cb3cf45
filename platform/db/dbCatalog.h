#pragma once
#include "db/dbTypes.h"
#include <QString>
#include <QHash>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class dbConnection;
class dbCatalogSource;

// What the database holds (tables, columns, their Jet types and sizes, keys and indexes)
// and the schema changes SQLite lacks, done as table rebuilds that keep every row.
// Index and key names are stored as <table>__<name> (SQLite names are unique per file, a
// server's per schema) and reported under the name the caller gave.
// On a server, names are stored in lower case (as the server folds a name the dialect leaves
// unquoted), and each table and column keeps its Jet name, type and size in its comment.
// What differs between the two is its source's (dbCatalogSource); the catalog keeps what was
// read and checks what it is asked alike on both.
class dbCatalog
{
public:
    struct Column
    {
        QString name;
        dbJetType type = dbJetType::Unknown;
        int size = 0; // Text: its largest length; otherwise the type's byte size
        bool required = false;
        QString defaultValue;
    };
    struct Index
    {
        QString name; // as the caller named it
        QStringList columns;
        bool unique = false;
        bool primaryKey = false;
        // A partial index's condition as SQLite reads it (empty: every row of the table).
        QString where;
    };

    explicit dbCatalog(dbConnection& connection);
    ~dbCatalog();
    dbCatalog(const dbCatalog&) = delete;
    dbCatalog& operator=(const dbCatalog&) = delete;

    bool tableExists(const QString& table);
    bool columnExists(const QString& table, const QString& column);
    QStringList tables();
    std::vector<Column> columns(const QString& table);
    // A table's columns as a definition gives them (as createTable takes them), in their order:
    // a copy of the table elsewhere is made from them.
    std::vector<dbColumnDef> columnDefinitions(const QString& table);
    // A table's columns by lower-case name and by the name as stored, read once while the
    // schema stays as it is (null for no such table): a record's save measures each of its
    // values against them with one look at the schema, not one for each column.
    using ColumnMap = QHash<QString, Column>;
    std::shared_ptr<const ColumnMap> columnMap(const QString& table);
    // A column of a table's map by its name in any case; null when the table has none such.
    static const Column* findColumn(const ColumnMap* map, const QString& column);
    dbJetType columnType(const QString& table, const QString& column);
    int definedSize(const QString& table, const QString& column);
    std::vector<Index> indexes(const QString& table);
    bool indexExists(const QString& table, const QString& indexName);
    QString primaryKeyName(const QString& table);

    // Creates a table; primaryKey names its key columns (empty: none), keyName the key.
    void createTable(const QString& table, const std::vector<dbColumnDef>& columns,
                     const QStringList& primaryKey = {}, const QString& keyName = "PrimaryKey");
    void dropTable(const QString& table);
    void addColumn(const QString& table, const dbColumnDef& column);
    void alterColumn(const QString& table, const dbColumnDef& column);
    void dropColumn(const QString& table, const QString& column);
    // where: the condition of a partial index, which holds only the rows that meet it (empty:
    // every row); a statement uses such an index only when it states the same condition.
    void createIndex(const QString& table, const QString& indexName, const QStringList& columns,
                     bool unique = false, const QString& where = {});
    void dropIndex(const QString& table, const QString& indexName);
    // Drops the table's indexes (none a primary key), runs body (a statement that moves many
    // rows' entries in them) and makes them again: sorting the table once per index beats a
    // search, delete and insert per moved row and index. In the open transaction (its own when
    // none is open), which a failure rolls back whole, indexes included: so these statements
    // take no savepoint of their own, and the freed pages, which the indexes made again fill,
    // are not wiped first (either copies every page they touch, encrypted, into the statement
    // journal, for nothing).
    void remakeIndexesAround(const QString& table, const std::vector<Index>& indexes,
                             const std::function<void()>& body);
    void addPrimaryKey(const QString& table, const QString& keyName, const QStringList& columns);
    void dropConstraint(const QString& table, const QString& keyName);

    static QString quoteName(const QString& name);
    static QString storedIndexName(const QString& table, const QString& indexName);
    // The ADO field type number of a Jet type.
    static int adoType(dbJetType type);
    // What was read of the schema is read again when next asked: a server tells no change of
    // its own, so the connection says when it made one.
    void forget()
    {
        m_schemaVersion = -1;
        m_changedHere = true;
    }
    // A company on a server: what was read of its schema is kept, as the connection closes,
    // for the next opening of the same company on the same server by this program, which takes
    // it while the server's catalog of the schema is as the opening before found it (see
    // dbServer::catalogMark); nothing is kept after a change of the schema made here.
    void keepForNextOpening();
    // Takes at once what the last closing kept, when fit (before the first statement asks).
    void takeKeptAtOpening();
    // The name a table was made with, of the names read so far, for the name a server stores
    // (the same when none is known); asks the database nothing.
    QString knownTableName(const QString& stored) const;

private:
    friend class dbCatalogSource;

    // A table's definition as its source reads it.
    struct TableDef
    {
        std::vector<dbColumnDef> columns;
        QStringList primaryKey;
        QString keyName;
        std::vector<Index> indexes;
    };
    // What was read of the schema, kept while it stays as it is.
    struct Schema
    {
        QHash<QString, TableDef> definitions;                        // by lower-case table name
        QHash<QString, std::shared_ptr<const ColumnMap>> columnMaps; // the same
        QHash<QString, QString> realNames;                           // lower-case table name -> stored name
        QStringList tableNames;
    };

    // Each table's definition is read once and kept while the schema stays as it is.
    void refresh();
    const TableDef& definition(const QString& table);
    TableDef readDefinition(const QString& table);
    QString realTableName(const QString& table);
    // The source of the storage of the company open, chosen at the first need: a catalog lives
    // no longer than the opening it was made in, but one first asked while the connection was
    // closed, whose source is chosen again once it is open.
    dbCatalogSource& source();

    dbConnection& m_connection;
    std::unique_ptr<dbCatalogSource> m_source;
    bool m_sourceOfOpening = false;
    bool m_changedHere = false;
    qint64 m_schemaVersion = -1;
    Schema m_read;
};
