#pragma once

#include "db/dbTypes.h"
#include <QString>

// Rewrites a statement written in the Jet dialect into SQLite's or PostgreSQL's. Text in
// 'quotes' and [bracketed names] is left alone; the Jet functions it may call are registered
// on each SQLite connection by JetFunctions::Register, and made on a server in the company's
// schema by JetFunctions::ServerDefinitions.
namespace JetDialect {

QString Translate(const QString& jetSql, dbStorage target = dbStorage::File);

// The date part of a Jet date literal (the text between the # signs, month first as Jet
// reads it) in the stored form 'YYYY-MM-DD HH:MM:SS'; empty when it is no valid date.
QString DateLiteralText(QStringView literal);

} // namespace JetDialect
