#pragma once
#include "db/dbTypes.h"
#include <QString>
#include <QStringList>
#include <optional>

class dbConnection;

// Jet DDL statements that SQLite cannot run as written (Jet column types, ALTER COLUMN,
// DROP COLUMN, ADD/DROP CONSTRAINT, index names per table), carried out through the catalog.
class dbJetDdl
{
public:
    // Carries the statement out when it is Jet DDL of that kind; false when it is not, and
    // the statement is then run as it stands.
    static bool apply(dbConnection& connection, const QString& jetSql);
    // A Jet type name with its size ("Text", 50): nothing for an unknown name.
    static std::optional<dbColumnDef> columnType(const QString& typeName, int size, bool sizeGiven);
};
