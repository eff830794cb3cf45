/*
 * Stores grid column widths as lines of text and reads them back by position: the first line
 * belongs to the first column, and no column name is kept. Saving and loading both check the key
 * before they build a path from it. Saving replaces the whole file or throws; loading is lenient
 * about a line's content and strict only about a file that cannot be opened.
 */
#include "modGridSetting.h"

#include "ProgramFolder.h"
#include "dvError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <climits>
#include <cmath>

namespace modGridSetting {

namespace {

const QString Module = QStringLiteral("modGridSetting");

// The numeric value at the start of a line, as the width files are read: blanks skipped,
// an optional sign, digits and a fraction; anything else ends the number (no number: 0).
double leadingNumber(const QString& line)
{
    // " 1200 \r\n" gives 1200 and "12.5abc" gives 12.5; "abc" or a lone "-" leaves nothing to
    // convert and gives 0.
    qsizetype i = 0;
    while (i < line.size() && line[i] == u' ')
        ++i;
    qsizetype end = i;
    if (end < line.size() && (line[end] == u'-' || line[end] == u'+'))
        ++end;
    while (end < line.size() && line[end].isDigit())
        ++end;
    if (end < line.size() && line[end] == u'.') {
        ++end;
        while (end < line.size() && line[end].isDigit())
            ++end;
    }
    bool ok = false;
    const double value = line.mid(i, end - i).toDouble(&ok);
    return ok ? value : 0;
}

// The key becomes part of a file name, so one that could lead out of the Grid folder is refused:
// "a/b" throws, "a.b" passes.
void checkKey(const QString& layoutKey)
{
    if (layoutKey.contains(u'/') || layoutKey.contains(u'\\') || layoutKey.contains(QLatin1String("..")))
        throw dvError(dvErr::PathFileAccess, QStringLiteral("Path/File access error"), Module);
}

} // namespace

QString WidthFile(const QString& layoutKey)
{
    return ProgramFolder::file(QStringLiteral("Grid/") + layoutKey + QStringLiteral(".ini"));
}

void SaveWidths(const QString& layoutKey, const QList<int>& widthsTwips)
{
    checkKey(layoutKey);
    const QString path = WidthFile(layoutKey);
    QDir().mkpath(QFileInfo(path).absolutePath());
    // The bytes go to a temporary file that takes the old one's place only at commit, so a failed
    // save leaves the earlier widths. A failed write also makes commit return false, which is why
    // commit alone is tested.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw dvError(dvErr::PathFileAccess, file.errorString(), Module);
    QByteArray bytes;
    // 1200 is written as " 1200 " and -1 as "-1 ", each with its line end.
    for (int width : widthsTwips) {
        // A blank stands where a minus sign would, and one follows the digits.
        bytes += (width < 0 ? QByteArray() : QByteArray(" ")) + QByteArray::number(width) + " \r\n";
    }
    file.write(bytes);
    if (!file.commit())
        throw dvError(dvErr::PathFileAccess, file.errorString(), Module);
}

QList<int> LoadWidths(const QString& layoutKey, int maxColumns)
{
    checkKey(layoutKey);
    QList<int> widths;
    QFile file(WidthFile(layoutKey));
    if (!file.exists())
        return widths;
    if (!file.open(QIODevice::ReadOnly))
        throw dvError(dvErr::PathFileAccess, file.errorString(), Module);
    // A shorter file gives a shorter list, without padding. An empty line still adds a 0, which
    // keeps later widths at their columns.
    while (widths.size() < maxColumns && !file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine());
        // Clamped while still a double, because a number beyond int's range could not be
        // converted: 99999999999 becomes 2147483647. Halves round away from zero, 12.5 to 13.
        const double width = std::clamp(leadingNumber(line), double(INT_MIN), double(INT_MAX));
        widths.append(int(std::lround(width)));
    }
    return widths;
}

} // namespace modGridSetting
