#pragma once

#include <QStringList>
#include <sqlite3.h>

// Registers the Jet built-in functions (IIf, Format, Nz, First, Last, ...) on a
// connection so that translated statements can call them.
namespace JetFunctions {
void Register(sqlite3* db);
// The statements that make the same functions on a PostgreSQL server, in the first schema of
// the connection's search path, under the names the dialect gives them there.
QStringList ServerDefinitions();
}
