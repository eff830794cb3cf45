#pragma once
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

class dbConnection;

// The tables, primary keys and indexes of a company database, as data. Column kinds are
// the engine's field-type numbers that daoUtils::AddField takes.
class clsCompanySchema
{
public:
    enum FieldType { YesNo = 1, Integer = 3, Long = 4, Double = 7, Date = 8, Text = 10, Memo = 12 };
    enum Group { Masters, Transactions, Configuration };

    struct Column
    {
        QString name;
        int type;
        int size; // Text only; 50 for the kinds that ignore it
    };

    struct Table
    {
        QString name;
        Group group;
        std::vector<Column> columns;
    };

    struct Key
    {
        QString table;
        bool primary;
        QString name;
        QStringList columns;
        // An index that holds only the rows meeting this condition (empty: every row).
        QString where = {};
    };

    // Every table of a company database, in the order of creation.
    static const std::vector<Table>& Tables();
    // Primary keys and indexes, in the order they are added.
    static const std::vector<Key>& Keys();
    // Indexes of our own for the reports: each holds every column the report statements
    // read from its table, so a statement over most of the table reads the index alone
    // instead of fetching its rows one by one.
    static const std::vector<Key>& ReportIndexes();
    // The condition of the lines the party index holds, every line but an account's. A
    // statement over a party's stock or order lines states it beside its own record types:
    // SQLite takes a partial index only for a statement that names its condition word for word.
    static QString PartyLines();
    // The condition of the lines the approval index holds: an approval's own lines (the stock
    // rows of the approval receipt 4 and issue 11) and the lines billed against an approval
    // (record type 5). What is pending on approval is read from these alone; a statement
    // states it word for word, as it states the party lines.
    static QString ApprovalLines();
    // Indexes files were once made with that another index now stands for: dropped when the
    // file is opened.
    static const std::vector<Key>& RetiredIndexes();
    // Columns whose type changed after company files were first made (table, column).
    static const std::vector<std::pair<QString, QString>>& ChangedColumns();
    // Rebuilds each changed column of an older file to its present type, keeping the rows.
    static void UpdateColumnTypes(dbConnection& connection);
    // Columns added after company files were first made (table, column): an older file
    // gets them, with their defaults, when it is opened.
    static const std::vector<std::pair<QString, QString>>& AddedColumns();
    static void AddMissingColumns(dbConnection& connection);
    // Tables added after company files were first made: an older file gets each, with its
    // keys and indexes, when it is opened.
    static const QStringList& AddedTables();
    static void AddMissingTables(dbConnection& connection);
    // Makes one table of today's schema, with its keys and indexes.
    static void CreateTable(dbConnection& connection, const QString& name);
    // Adds one column of today's schema to a table that lacks it.
    static void AddColumn(dbConnection& connection, const QString& table, const QString& column);
    // The Jet statement that adds a key or index.
    static QString KeyStatement(const Key& key);
    // Adds the report indexes a company database lacks (a file made before they existed) and
    // drops the retired ones it still has.
    static void AddReportIndexes(dbConnection& connection);
};
