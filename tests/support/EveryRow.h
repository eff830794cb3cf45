#pragma once
#include "db/dbCatalog.h"
#include "db/dbConnection.h"

#include <QString>
#include <QStringList>
#include <sqlite3.h>
#include <string>

// Every row of every table of a company database, each value with its storage class, in the
// order they are stored: what a copy of the company must hold to the last figure.
inline QStringList EveryRow(dbConnection& db)
{
    QStringList rows;
    for (const QString& table : db.catalog().tables()) {
        sqlite3_stmt* stmt = db.prepare(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(dbCatalog::quoteName(table)));
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            QString row = table;
            for (int c = 0; c < sqlite3_column_count(stmt); ++c)
                row += QStringLiteral("|%1:%2")
                           .arg(sqlite3_column_type(stmt, c))
                           .arg(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, c))));
            rows << row;
        }
        sqlite3_finalize(stmt);
    }
    return rows;
}

// The rows one list has and the other lacks ("- " only in `a`, "+ " only in `b`), the first
// `limit` of them, for a readable failure.
inline std::string RowsDifference(const QStringList& a, const QStringList& b, qsizetype limit = -1)
{
    QStringList lines;
    for (const QString& row : a)
        if (!b.contains(row))
            lines << QStringLiteral("- ") + row;
    for (const QString& row : b)
        if (!a.contains(row))
            lines << QStringLiteral("+ ") + row;
    return lines.mid(0, limit).join(QLatin1Char('\n')).toStdString();
}
