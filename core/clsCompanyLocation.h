#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

// Where one company lives: its folder (CompNNNN) inside the data directory, the database file
// in it, and the data directory whose key file opens it. The company list hands a company on
// as its folder; everything that opens a company file finds the data directory and the key
// here, and nowhere else.
class clsCompanyLocation
{
public:
    static constexpr const char* DatabaseName = "Data.db";
    // The scratch copy a restore checks before it takes the database's place, and the one a
    // compaction writes.
    static constexpr const char* RestoreScratchName = "Restore.db";
    static constexpr const char* CompactScratchName = "Temp.db";
    // The scratch file a compact backup archive is written to, beside it ("05_03.zip.part"),
    // and the lock beside it ("05_03.zip.lock") that keeps every other writer off it while its
    // writer runs, so the scratch needs no name of its own.
    static constexpr const char* ArchiveScratchEnding = ".part";
    static constexpr const char* ArchiveLockEnding = ".lock";

    // A company folder ("/data/Comp0001").
    static clsCompanyLocation OfFolder(const QString& companyFolder);
    // A file inside a company folder: its database, or a scratch copy beside it.
    static clsCompanyLocation OfFile(const QString& file);

    const QString& Folder() const { return m_folder; }
    // The folder's name ("Comp0001"), the company's code.
    QString Code() const;
    QString DatabaseFile() const;
    // The folder holding every company folder, and the key file.
    QString DataDirectory() const;
    // The key of the data directory (see dbKeyProvider).
    QByteArray Key() const;
    // Removes what a restore, a backup or a compaction cut short (the program killed half-way)
    // left in the folder beside the database: its scratch copies with their ".part", journal and
    // WAL files, backup folders holding only the part of a copy or nothing, and the scratch
    // files and lock of a compact backup archive (RemoveDeadArchiveFiles); a journal the database's
    // change of its logging left is finished (rolled back by the database, with `key`) and goes.
    // A file another program is still writing (it holds a lock on it) stays, and so does
    // everything while the database itself is missing (a compaction's safety copy may then be
    // the company). Returns the files and folders removed or put right.
    QStringList RemoveLeftovers() const;
    // What the user is told of them: which was cut short, and that the company is as it was.
    QString LeftoversNotice(const QStringList& removed) const;
    // Removes what writers of the compact backup archives in a folder, killed half-way, left:
    // an archive's scratch files (ours, and libzip's of older copies of the program: its name
    // and six more characters) and its lock, when no running program holds that lock. The
    // caller writing `ownArchive` holds its lock: its ".part", which it writes over, stays.
    // Returns the files removed.
    static QStringList RemoveDeadArchiveFiles(const QString& folder, const QString& ownArchive = {});
    // Whether another program holds a lock on the file (SQLite locks a range near 1 GiB).
    static bool LockedByAnother(const QString& path);

private:
    explicit clsCompanyLocation(QString folder) : m_folder(std::move(folder)) {}
    QString m_folder;
};
