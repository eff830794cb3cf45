/*
 * Builds paths under one base folder: file() starts from path() and looks up each part of a
 * relative name in the folder found for the part before it.
 */
#include "ProgramFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace ProgramFolder {

QString path()
{
    QString home = qEnvironmentVariable("DOVRANE_HOME");
    if (home.isEmpty())
        home = QDir::homePath() + "/.local/share/Dovrane";
    QDir().mkpath(home);
    return QDir::cleanPath(home);
}

QString resolveCaseInsensitive(const QString& folder, const QString& name)
{
    const QString direct = folder + '/' + name;
    // An exact match wins, so the folder is listed only when the name as given is missing.
    if (QFileInfo::exists(direct))
        return direct;
    const QStringList entries = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString& e : entries)
        if (e.compare(name, Qt::CaseInsensitive) == 0)
            return folder + '/' + e;
    return direct;
}

QString file(const QString& relativeName)
{
    QString folder = path();
    const QStringList parts = relativeName.split('/', Qt::SkipEmptyParts);
    for (const QString& p : parts)
        folder = resolveCaseInsensitive(folder, p);
    return folder;
}

QString resolvePath(const QString& userPath)
{
    // An empty path stays empty instead of turning into the program folder.
    if (userPath.isEmpty() || QDir::isAbsolutePath(userPath))
        return userPath;
    return QDir::cleanPath(path() + '/' + userPath);
}

} // namespace ProgramFolder
