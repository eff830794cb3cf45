#include "clsCompanySchema.h"
#include "daoUtils.h"
#include "db/dbCatalog.h"
#include "db/dbConnection.h"
#include "db/dbKeyProvider.h"
#include "support/TestServer.h"
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The company's tables, keys and report indexes, made as the company creation makes them (the
// catalog's tables, the key statements, the report indexes), on the company file and on a
// server: the catalog tells the same of both, so every layer above reads the same schema.
namespace {

void makeCompanySchema(dbConnection& connection)
{
    for (const clsCompanySchema::Table& table : clsCompanySchema::Tables()) {
        std::vector<dbColumnDef> columns;
        for (const clsCompanySchema::Column& column : table.columns)
            columns.push_back(daoUtils::FieldDefinition(column.name, column.type, column.size));
        connection.catalog().createTable(table.name, columns);
    }
    for (const clsCompanySchema::Key& key : clsCompanySchema::Keys())
        connection.execute(clsCompanySchema::KeyStatement(key));
    clsCompanySchema::AddReportIndexes(connection);
}

// What the catalog tells of one table, in words that compare.
QStringList describedTable(dbCatalog& catalog, const QString& table)
{
    QStringList out;
    for (const dbCatalog::Column& c : catalog.columns(table))
        out << QStringLiteral("column %1 %2 %3 %4 [%5]")
                   .arg(c.name)
                   .arg(int(c.type))
                   .arg(c.size)
                   .arg(c.required ? "required" : "")
                   .arg(c.defaultValue);
    out << QStringLiteral("key %1").arg(catalog.primaryKeyName(table));
    QStringList indexes;
    for (const dbCatalog::Index& i : catalog.indexes(table))
        indexes << QStringLiteral("index %1 (%2) %3 %4 [%5]")
                       .arg(i.name, i.columns.join(','), i.unique ? "unique" : "", i.primaryKey ? "key" : "", i.where);
    indexes.sort();
    return out + indexes;
}

TEST(CompanySchemaOnServer, TheCatalogTellsTheSameOfEveryTableOnTheFileAndOnAServer)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    dbKeyProvider::forget();
    auto file = dbConnection::create();
    file->open(dir.filePath("Data.db"), dbKeyProvider::key(dir.path()));
    makeCompanySchema(*file);

    testserver::Company company;
    ASSERT_FALSE(testserver::connectionText().isEmpty());
    auto server = company.open();
    makeCompanySchema(*server);

    QStringList fileTables = file->catalog().tables();
    QStringList serverTables = server->catalog().tables();
    fileTables.sort(Qt::CaseInsensitive);
    serverTables.sort(Qt::CaseInsensitive);
    EXPECT_EQ(serverTables, fileTables);
    EXPECT_EQ(fileTables.size(), qsizetype(clsCompanySchema::Tables().size()));
    for (const QString& table : fileTables)
        EXPECT_EQ(describedTable(server->catalog(), table), describedTable(file->catalog(), table)) << qPrintable(table);

    // A company's server is opened again as it is: its report indexes stand, none made again.
    auto again = company.open();
    const auto before = describedTable(again->catalog(), QStringLiteral("Trans2"));
    clsCompanySchema::AddReportIndexes(*again);
    EXPECT_EQ(describedTable(again->catalog(), QStringLiteral("Trans2")), before);
    file->close();
    dbKeyProvider::forget();
}

} // namespace
