#pragma once
#include "db/dbCatalog.h"
#include "db/dbConnection.h"
#include "db/dbRecordset.h"

#include <QString>
#include <QStringList>
#include <algorithm>
#include <sqlite3.h>
#include <string>

// Every row of every table of a company as the program reads it, on either storage: each value
// by its column's type (a date to the second, a Yes/No as -1 or 0, a number by its value in 17
// digits, a text as it is, Null apart), the tables by name and each table's rows sorted. Two
// companies, kept on the same storage or not, give the same list when they hold the same rows.
// `only`, when given, names the tables read (letter case aside).
inline QStringList EveryRowRead(dbConnection& db, const QStringList& only = {})
{
    QStringList tables = db.catalog().tables();
    if (!only.isEmpty())
        tables.removeIf([&only](const QString& table) { return !only.contains(table, Qt::CaseInsensitive); });
    std::sort(tables.begin(), tables.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    QStringList rows;
    for (const QString& table : tables) {
        const std::vector<dbCatalog::Column> columns = db.catalog().columns(table);
        QStringList names;
        for (const dbCatalog::Column& c : columns)
            names << QLatin1Char('[') + c.name + QLatin1Char(']');
        QStringList own;
        const auto rs = db.query(QStringLiteral("SELECT %1 FROM [%2]").arg(names.join(QStringLiteral(", ")), table), {},
                                 dbCursor::ForwardOnly);
        for (; !rs->isEOF(); rs->MoveNext()) {
            QString row = table;
            for (int i = 0; i < int(columns.size()); ++i) {
                row += QLatin1Char('|');
                if (rs->isNull(i)) {
                    row += QStringLiteral("Null");
                    continue;
                }
                switch (columns[size_t(i)].type) {
                case dbJetType::Text:
                case dbJetType::Memo:
                case dbJetType::Unknown: row += QStringLiteral("T:") + rs->textValue(i); break;
                case dbJetType::Date:
                    row += QStringLiteral("D:") + rs->dateTimeValue(i).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
                    break;
                case dbJetType::YesNo: row += QStringLiteral("B:") + QString::number(rs->intValue(i)); break;
                default: row += QStringLiteral("N:") + QString::number(rs->doubleValue(i), 'g', 17); break;
                }
            }
            own << row;
        }
        std::sort(own.begin(), own.end());
        rows += own;
    }
    return rows;
}

// Every row of every table of a company database, each value with its storage class, in the
// order they are stored: what a copy of the company must hold to the last figure. A company on
// a server keeps no storage classes nor any order of its own: there its rows as the program
// reads them (EveryRowRead).
inline QStringList EveryRow(dbConnection& db)
{
    if (db.storage() == dbStorage::Server)
        return EveryRowRead(db);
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
