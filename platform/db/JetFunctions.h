#pragma once

#include <sqlite3.h>

// Registers the Jet built-in functions (IIf, Format, Nz, First, Last, ...) on a
// connection so that translated statements can call them.
namespace JetFunctions {
void Register(sqlite3* db);
}
