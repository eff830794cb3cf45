#pragma once
// Exchange files that the Tally tests write for the imports to read.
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
