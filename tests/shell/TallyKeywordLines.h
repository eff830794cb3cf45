#pragma once
// Lines of the Tally 5.4 keyword text for the tests that import it.
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// A line of the keyword text, column by column: record code (1-3), level (4-9), flag (10),
// keyword (11-40), value (41 on). A line without a value ends after its keyword.
inline QString K54Line(const char* code, int level, int flag, const QString& keyword = {}, const QString& value = {})
{
    QString line = QString::fromLatin1(code).leftJustified(3, QLatin1Char(' '), true) +
                   QString::number(level).rightJustified(6, QLatin1Char(' ')) +
                   (flag ? QString::number(flag) : QStringLiteral(" "));
    if (!keyword.isEmpty())
        line += keyword.leftJustified(30, QLatin1Char(' '), true);
    if (!value.isEmpty())
        line += value;
    return line;
}
inline QString K54Field(int level, const char* keyword, const QString& value, int flag = 1)
{
    return K54Line("   ", level, flag, QString::fromLatin1(keyword), value);
}
inline QStringList K54Group(int level, const QString& name, const QString& parent = {})
{
    QStringList lines{K54Line("UGR", level, 0), K54Field(level, "Name", name)};
    if (!parent.isEmpty())
        lines << K54Field(level, "Parent", parent);
    return lines;
}
inline QStringList K54Ledger(int level, const QString& name, const QString& parent, const QString& opening = {})
{
    QStringList lines{K54Line("ULE", level, 0), K54Field(level, "Name", name), K54Field(level, "Parent", parent)};
    if (!opening.isEmpty())
        lines << K54Field(level, "Opening Balance", opening);
    return lines;
}

// A voucher: its head fields, then one ledger entry per (ledger, amount).
inline QStringList K54Voucher(int level, const char* type, const char* date, const QString& number,
                       const QList<QPair<QString, QString>>& entries, const QString& party = {})
{
    QStringList lines{K54Line("VCH", level, 0), K54Field(level, "Voucher Type Name", QString::fromLatin1(type)),
                      K54Field(level, "Date", QString::fromLatin1(date))};
    if (!number.isEmpty())
        lines << K54Field(level, "Voucher Number", number);
    if (!party.isEmpty())
        lines << K54Field(level, "Party Ledger Name", party);
    for (const auto& entry : entries)
        lines << K54Line("   ", level, 1, QStringLiteral("Ledger Entries")) << K54Field(level, "Ledger Name", entry.first, 2)
              << K54Field(level, "Amount", entry.second, 2);
    return lines;
}
