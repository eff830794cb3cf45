/*
 * Reads and writes the settings file as fixed-width text lines. Both reading and storing first go
 * through IsFileExist, which creates a missing file, and then load the whole file through
 * readLines. Storing rewrites all lines into a second file that replaces the first by a rename.
 * Errors do not leave the public functions: they are reported, and the caller gets false, an empty
 * text or an unchanged file.
 */
#include "modSetting.h"

#include "ProgramFolder.h"
#include "clsInformation.h"
#include "clsString.h"
#include "dvError.h"
#include "modCommon.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace modGloble {

namespace {

// Width of the key and of the sub-key column; the value therefore starts at index 40.
constexpr int FieldWidth = 20;
const QString Module = QStringLiteral("modGloble");

QString settingsFile()
{
    return ProgramFolder::file(QStringLiteral("Dovrane.ini"));
}

// A file that cannot be used, named so the user can find it.
dvError accessError(const QString& path, const QString& reason)
{
    const QString why = QFileInfo(path).isDir() ? QStringLiteral("it is a folder, not a file") : reason;
    return dvError(dvErr::PathFileAccess, QStringLiteral("Path/File access error: %1 (%2)").arg(path, why), Module);
}

// The lines of the settings file, without their line ends.
QStringList readLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw accessError(path, file.errorString());
    // The line end of the last line leaves one empty element after the split. It is dropped, or
    // each rewrite would add a blank line; an empty file gives an empty list the same way.
    QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QString& line : lines)
        if (line.endsWith(u'\r'))
            line.chop(1);
    return lines;
}

bool matches(const QString& line, const QString& key, const QString& subKey)
{
    // The columns are compared without their padding, and case counts. A key or sub-key must fit
    // in 20 characters and have no blanks at its ends to be found again.
    return clsString::TrimBlanks(line.left(FieldWidth)) == key && clsString::TrimBlanks(line.mid(FieldWidth, FieldWidth)) == subKey;
}

} // namespace

bool IsFileExist(QString& path, bool create)
{
    try {
        if (!path.contains(u'/'))
            path = ProgramFolder::file(path);
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            return true;
        // A file that is there but cannot be read must stop here: opening it for writing below
        // would empty it. The error is caught in this function, so the caller sees false.
        if (QFileInfo::exists(path))
            throw accessError(path, file.errorString());
        if (create) {
            QFile created(path);
            if (!created.open(QIODevice::WriteOnly))
                throw dvError(dvErr::PathNotFound, QStringLiteral("Path not found"), Module);
        }
        return false;
    } catch (...) {
        ReportError(Module, QStringLiteral("IsFileExist"));
        return false;
    }
}

void UpdateSetting(const QString& key, const QString& subKey, const QString& value)
{
    // A line break would split the line and leave the rest of the file unreadable.
    const QRegularExpression lineBreak(QStringLiteral("[\r\n]"));
    if (key.contains(lineBreak) || subKey.contains(lineBreak) || value.contains(lineBreak)) {
        ShowMessage(QStringLiteral("The setting cannot be stored: it holds a line break."), clsInformation::IconStop,
                    clsInformation::StyleOk);
        return;
    }
    // Declared outside the try so that the handler can remove a half-written file. It stays empty
    // until the name is known, and a failure before that removes nothing.
    QString temporary;
    try {

        QString path = QStringLiteral("Dovrane.ini");
        // The result is not needed: on first use the file is created and the answer is still
        // false. The call makes sure readLines finds a file to open.
        IsFileExist(path, true);
        path = settingsFile();

        const clsString text;
        // Key "Print", sub-key "Copies" and value "2" become "Print" with 15 blanks, "Copies" with
        // 14 blanks, then "2" in column 41.
        const QString newLine = text.RPad(key, FieldWidth, QStringLiteral(" "), false) +
                                text.RPad(subKey, FieldWidth, QStringLiteral(" "), false) + value;
        QStringList lines = readLines(path);
        bool found = false;
        // The loop does not stop at the first match, so duplicate lines all get the new value and
        // GetSetting1, which takes the first, cannot return an old one.
        for (QString& line : lines) {
            if (matches(line, key, subKey)) {
                line = newLine;
                found = true;
            }
        }
        if (!found)
            lines.append(newLine);

        // The new file is written beside the old one and renamed over it, so a failure
        // part-way never loses the settings.
        temporary = QFileInfo(path).absolutePath() + QStringLiteral("/Dovrane1.ini");
        QFile out(temporary);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw accessError(temporary, out.errorString());
        QByteArray bytes;
        for (const QString& line : lines)
            bytes += line.toUtf8() + "\r\n";
        // A short write, as on a full disk, or a failed flush throws before the rename, while the
        // old file is still untouched.
        if (out.write(bytes) != bytes.size() || !out.flush())
            throw accessError(temporary, out.errorString());
        out.close();
        // std::rename replaces an existing target on Linux, whereas QFile::rename refuses when the
        // target exists.
        if (std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(path).constData()) != 0)
            throw accessError(path, QString::fromLocal8Bit(std::strerror(errno)));
    } catch (...) {
        if (!temporary.isEmpty())
            QFile::remove(temporary);
        ReportError(Module, QStringLiteral("UpdateSetting"));
    }
}

QString GetSetting1(const QString& key, const QString& subKey)
{
    try {
        QString path = QStringLiteral("Dovrane.ini");
        // A file created just now also gives false; it is empty, so there is nothing to look up.
        if (!IsFileExist(path, true))
            return QString();
        for (const QString& line : readLines(path))
            if (matches(line, key, subKey))
                return clsString::TrimBlanks(line.mid(2 * FieldWidth));
        return QString();
    } catch (...) {
        ReportError(Module, QStringLiteral("GetSetting1"));
        return QString();
    }
}

} // namespace modGloble
