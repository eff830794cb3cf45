#pragma once
#include "db/dbFieldLimits.h"
#include "db/dbValue.h"
#include "db/dbWritePlan.h"
#include "dvError.h"
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <initializer_list>

// What the connection reads of a statement's text before it runs it, and the refusals of a
// value bound for a column, the same whichever storage holds the company (dbConnection and its
// server's side, dbServerEngine).
namespace dbStatementText {

// Whether a statement starts with one of the words (ASCII, any case).
inline bool startsWithWord(const QString& sql, std::initializer_list<const char*> words)
{
    qsizetype i = 0;
    while (i < sql.size() && sql[i].isSpace())
        ++i;
    for (const char* w : words) {
        qsizetype j = 0;
        while (w[j] && i + j < sql.size() && sql[i + j].toUpper() == QLatin1Char(w[j]))
            ++j;
        if (!w[j] && (i + j == sql.size() || !(sql[i + j].isLetterOrNumber() || sql[i + j] == QLatin1Char('_'))))
            return true;
    }
    return false;
}

inline bool isDdl(const QString& sql)
{
    for (QChar c : sql) {
        if (c.isSpace())
            continue;
        const char16_t u = c.toUpper().unicode();
        return (u == u'C' || u == u'A' || u == u'D') && startsWithWord(sql, {"CREATE", "ALTER", "DROP"});
    }
    return false;
}

inline bool isWrite(const QString& sql)
{
    return startsWithWord(sql, {"INSERT", "REPLACE", "UPDATE"});
}

// Whether a select orders by the number of a field ("ORDER BY 1"): a hidden field asked for
// before the statement's own would take that number.
inline bool ordersByPosition(const QString& sql)
{
    static const QRegularExpression position(QStringLiteral(R"re(\bORDER\s+BY\s+([^()]*,\s*)?\d+\s*(ASC\b|DESC\b|NULLS\b|,|$))re"),
                                             QRegularExpression::CaseInsensitiveOption |
                                                 QRegularExpression::DotMatchesEverythingOption);
    return position.match(sql).hasMatch();
}

// A value bound for a Date or Yes/No column that is none.
[[noreturn]] inline void refuseValue(const QVariant& value, const dbWritePlan::Column& column)
{
    throw dvError(dvErr::ConstraintFailed,
                  QString::fromLatin1(column.type == dbJetType::Date
                                          ? "Data type mismatch: '%1' is not a date for the field %2."
                                          : "Data type mismatch: '%1' is not Yes or No for the field %2.")
                      .arg(value.toString(), column.name),
                  QStringLiteral("dbConnection"));
}

// A value past its column's length or range is refused before it is written, naming the
// field and its limit; the table's own check would only name the table.
inline void refuseOutsideLimits(const dbWritePlan& plan, const dbWritePlan::Column& column, const QVariant& value)
{
    const bool byte = column.type == dbJetType::Byte;
    const bool whole = byte || column.type == dbJetType::Integer;
    const int length = column.type == dbJetType::Text ? column.size : 0;
    // Every bound value passes here: the field's name is worked out only for a refusal.
    const auto refusal = [&](const QString& caption) {
        return dbFieldLimits::Refusal(caption, value, length, whole, byte ? 0 : -32768, byte ? 255 : 32767);
    };
    if (!refusal(QString()).isEmpty())
        throw dvError(dvErr::FieldLimit, refusal(dbFieldLimits::Caption(plan.table(), column.name)),
                      QStringLiteral("dbConnection"));
}

// The stored form of a value bound for a Yes/No column (-1 or 0); none when it is no flag. The
// forms a program binds most are read straight, every other as dbValue reads a flag.
inline std::optional<int> storedFlag(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Bool: return *static_cast<const bool*>(value.constData()) ? -1 : 0;
    case QMetaType::Int: return *static_cast<const int*>(value.constData()) != 0 ? -1 : 0;
    case QMetaType::LongLong: return *static_cast<const qlonglong*>(value.constData()) != 0 ? -1 : 0;
    default: return dbValue::storedYesNo(value);
    }
}

// A name as Jet's text writes it.
inline QString jetName(const QString& name)
{
    return QLatin1Char('[') + name + QLatin1Char(']');
}

// The statement that writes one row into the columns of a table (its defaults when none is
// named), each name as `quoted` writes it: jetName for Jet's text, the catalog's quoting for the
// storage's own.
template <typename Quote>
QString insertText(const QString& table, const QStringList& columns, Quote quoted)
{
    if (columns.isEmpty())
        return QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quoted(table));
    QStringList names;
    QStringList marks;
    for (const QString& c : columns) {
        names << quoted(c);
        marks << QStringLiteral("?");
    }
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(quoted(table), names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
}

} // namespace dbStatementText
