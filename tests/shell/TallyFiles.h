#pragma once
// Exchange files that the Tally tests write for the imports to read.
#include "clsTallyFile.h"
#include "modCodePage.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

// The lines as the bytes of a file: Windows-1252, each line ended by end.
inline QByteArray TallyBytes(const QStringList& lines, const QByteArray& end = "\r\n")
{
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += modCodePage::ToWindows1252(line) + end;
    return bytes;
}

// Writes the bytes as the file at path; the path.
inline QString WriteTallyFile(const QString& path, const QByteArray& bytes)
{
    QFile out(path);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes);
    return path;
}

// A day-book line of Tally 4.5: a head line when date is given.
inline QString TallyBookLine(const QString& date, const QString& kind, const QString& number,
                             const QString& account, const QString& amount, const QString& narration = {})
{
    using DayBook = clsTallyFile::DayBook;
    QString line = clsTallyFile::Line()
                       .set(DayBook::Running, "000001")
                       .set(DayBook::Date, date)
                       .set(DayBook::Number, number)
                       .set(DayBook::Account, account)
                       .set(DayBook::Amount, amount)
                       .set(DayBook::Narration, narration)
                       .text();
    // The kind as written, blanks included ("D/N ").
    line.replace(DayBook::Kind.start - 1, kind.size(), kind);
    return line;
}
