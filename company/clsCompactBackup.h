#pragma once
#include <QDate>
#include <QString>

// The compact backup of the open company: every table as the text of clsCompactText, packed
// into an archive in the company's folder (clsCompactArchive, the installation's key text as
// its password), and its restore into the open company. The main window writes one from its
// Compact Backup entry and its auto-backup timer, and the House-Keeping restore reads one.
class clsCompactBackup
{
public:
    // The file the House-Keeping restore reads: Comp.bak in the program folder (a compact
    // backup archive copied there).
    static QString RestoreFile();
    // The archive name a day gives when the caller names none: day and month, "05_03".
    static QString DayArchiveName(const QDate& day);
    // The archive written for strFile in the company folder of a company database: strFile (or
    // the day's name when it is empty) with ".zip" unless it has an ending.
    static QString ArchiveFile(const QString& dataPath, const QString& strFile, const QDate& day);

    // Writes the open company's compact backup under the archive name strFile (empty: the
    // day's name); shows no message of its own. False, with the failure reported, when no
    // archive was written; false without a report while the company is in the middle of a
    // change (the timer tries again later).
    static bool ExportDataInCompact(const QString& strFile, const QDate& day = QDate::currentDate());
    // Replaces the open company's tables with those of the compact backup archive strFileName.
    // The whole archive is read and checked against the database first (tables, fields, the
    // kind of every value); then every table it names is emptied and filled in one group
    // transaction. A bad archive changes nothing and is told with its reason. True when the
    // tables were replaced; an empty file name does nothing.
    static bool RestoreDataFromCompact(const QString& strFileName);

};
