#pragma once
#include "db/dbCatalog.h"
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class dbConnection;
class dbServer;
struct sqlite3_stmt;

// Where dbCatalog reads the schema and how it writes a change of it, for one storage: the
// company file (sqlite_master and SQLite's pragmas, the definitions parsed from the CREATE text
// SQLite keeps) or a company on a server (pg_catalog, with each table's, column's and index's
// Jet name, type and size kept in its comment). The catalog keeps what was read, checks what
// it is asked and tells the same of both; what differs between them is here. One source a
// catalog, chosen by the storage of the company open (dbCatalog::source), which it outlives
// not; private to the catalog.
class dbCatalogSource
{
public:
    using TableDef = dbCatalog::TableDef;
    using Schema = dbCatalog::Schema;
    using Index = dbCatalog::Index;

    static constexpr long kCommandFailed = -2147217900;
    static constexpr long kNoSuchObject = -2147217865; // 0x80040E37: table or index not found
    [[noreturn]] static void refuse(long number, const QString& message);
    // Names as SQLite compares them (ASCII letters without regard to case), and as the catalog
    // keeps them on either storage.
    static QString asciiLower(const QString& name);

    virtual ~dbCatalogSource() = default;
    dbCatalogSource(const dbCatalogSource&) = delete;
    dbCatalogSource& operator=(const dbCatalogSource&) = delete;

    // Reading. The schema's version as it stands: what was read at one version holds while the
    // version stays the same (-1 is never one).
    virtual qint64 schemaVersion() = 0;
    // The tables' names, as the catalog keeps them (realNames by asciiLower of a name a
    // statement may give, names as told), read afresh into empty lists.
    virtual void readTables(QHash<QString, QString>& realNames, QStringList& names) = 0;
    // A table's definition, by the name it is stored under.
    virtual TableDef readDefinition(const QString& real) = 0;

    // Statement text. The dialect Jet's text (a default, an index's condition) is put in; a
    // name as a statement on this storage writes it, a column's definition (type, collation,
    // CHECKs, default), a table's and an index's making.
    virtual dbStorage dialect() const = 0;
    virtual QString storedName(const QString& name) const = 0;
    virtual QString columnSql(const dbColumnDef& column) const = 0;
    virtual QString createTableSql(const QString& table, const std::vector<dbColumnDef>& columns,
                                   const QStringList& primaryKey, const QString& keyName) const = 0;
    QString createIndexSql(const QString& table, const Index& index) const;
    // Runs a schema statement in the storage's own text, in the open transaction.
    virtual void runSchema(const QString& sql) = 0;

    // What a table or an index just made keeps beside it (in the open transaction).
    virtual void describeTable(const QString& table, const std::vector<dbColumnDef>& columns,
                               const QStringList& primaryKey, const QString& keyName);
    virtual void describeIndex(const QString& table, const QString& indexName, const QString& where);

    // The changes of a table the storages make differently, each asked once the catalog found
    // it fit (`table` as the caller named it, `def` its definition as read).
    virtual void addColumn(const QString& table, TableDef def, const dbColumnDef& column) = 0;
    virtual void addPrimaryKey(const QString& table, TableDef def, const QString& keyName,
                               const QStringList& columns) = 0;
    virtual void dropPrimaryKey(const QString& table, TableDef def) = 0;
    // The table made again as `target` (its fields changed), every row kept.
    virtual void rebuild(const QString& table, const TableDef& target) = 0;
    virtual void remakeIndexesAround(const QString& table, const std::vector<Index>& indexes,
                                     const std::function<void()>& body) = 0;

    // A company on a server: what was read is kept as the connection closes, for the next
    // opening of the same company, and taken there while the server's catalog of it stands as
    // it was. Nothing on the file.
    virtual void keepForNextOpening(const Schema& read);
    virtual bool takeKept(Schema& into);

protected:
    dbCatalogSource(dbCatalog& catalog, dbConnection& connection) : m_catalog(catalog), m_connection(connection) {}

    // The catalog's own reading, for the changes made here.
    QString realTableName(const QString& table) { return m_catalog.realTableName(table); }
    TableDef definitionOf(const QString& table) { return m_catalog.readDefinition(table); }
    void forgetRead() { m_catalog.forget(); }
    // What every column carries after its type, on either storage: Required, its default (as the
    // storage writes it), and the limits Jet kept (a text's size measured by `length`, an empty
    // text, a Byte's and a 16-bit Integer's range).
    static QString columnRules(const dbColumnDef& c, const QString& quoted, const QString& defaultValue,
                               const QString& length);

    dbCatalog& m_catalog;
    dbConnection& m_connection;
};

// The company file: sqlite_master, PRAGMA table_info / index_list / index_info, the CHECKs and
// AUTOINCREMENT of each CREATE TABLE parsed for the Jet types; changes SQLite lacks are table
// rebuilds.
class dbFileCatalogSource final : public dbCatalogSource
{
public:
    dbFileCatalogSource(dbCatalog& catalog, dbConnection& connection) : dbCatalogSource(catalog, connection) {}
    ~dbFileCatalogSource() override;

    qint64 schemaVersion() override;
    void readTables(QHash<QString, QString>& realNames, QStringList& names) override;
    TableDef readDefinition(const QString& real) override;

    dbStorage dialect() const override;
    QString storedName(const QString& name) const override;
    QString columnSql(const dbColumnDef& column) const override;
    QString createTableSql(const QString& table, const std::vector<dbColumnDef>& columns,
                           const QStringList& primaryKey, const QString& keyName) const override;
    void runSchema(const QString& sql) override;

    void addColumn(const QString& table, TableDef def, const dbColumnDef& column) override;
    void addPrimaryKey(const QString& table, TableDef def, const QString& keyName, const QStringList& columns) override;
    void dropPrimaryKey(const QString& table, TableDef def) override;
    void rebuild(const QString& table, const TableDef& target) override;
    void remakeIndexesAround(const QString& table, const std::vector<Index>& indexes,
                             const std::function<void()>& body) override;

private:
    sqlite3_stmt* m_versionStatement = nullptr;
};

// A company on a server: pg_catalog read in one exchange a table, the Jet names, types and sizes
// in comments, a Yes/No kept -1 or 0 by a trigger of its table; most changes made in place.
class dbServerCatalogSource final : public dbCatalogSource
{
public:
    dbServerCatalogSource(dbCatalog& catalog, dbConnection& connection, dbServer& server)
        : dbCatalogSource(catalog, connection), m_server(server)
    {}

    qint64 schemaVersion() override;
    void readTables(QHash<QString, QString>& realNames, QStringList& names) override;
    TableDef readDefinition(const QString& real) override;

    dbStorage dialect() const override;
    QString storedName(const QString& name) const override;
    QString columnSql(const dbColumnDef& column) const override;
    QString createTableSql(const QString& table, const std::vector<dbColumnDef>& columns,
                           const QStringList& primaryKey, const QString& keyName) const override;
    void runSchema(const QString& sql) override;

    void describeTable(const QString& table, const std::vector<dbColumnDef>& columns, const QStringList& primaryKey,
                       const QString& keyName) override;
    void describeIndex(const QString& table, const QString& indexName, const QString& where) override;

    void addColumn(const QString& table, TableDef def, const dbColumnDef& column) override;
    void addPrimaryKey(const QString& table, TableDef def, const QString& keyName, const QStringList& columns) override;
    void dropPrimaryKey(const QString& table, TableDef def) override;
    void rebuild(const QString& table, const TableDef& target) override;
    void remakeIndexesAround(const QString& table, const std::vector<Index>& indexes,
                             const std::function<void()>& body) override;

    void keepForNextOpening(const Schema& read) override;
    bool takeKept(Schema& into) override;

private:
    // Yes/No columns of a server table take any number, as the file's do: not 0 is kept as
    // -1, by a trigger of the table's own that knows its Yes/No columns.
    void normaliseYesNo(const QString& table, const std::vector<dbColumnDef>& columns);

    dbServer& m_server;
};
