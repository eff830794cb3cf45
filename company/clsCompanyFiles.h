#pragma once
#include "clsBackupFolder.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

struct clsServerPlace;
class clsCompanyLocation;

// The files of the companies in the data directory: the backups of a company database
// (CompNNNN/YYYY_MM_DD_HHMMSS/Data.db, see clsBackupFolder), their restore and deletion, and
// the removal of a whole company, for the company list. They work on companies that no connection of this program
// holds. A database is copied through SQLite's backup API into a scratch file that is renamed
// into place only once it is complete, and a company that another program has open is never
// replaced or removed. Failures are thrown as dvError.
class clsCompanyFiles
{
public:
    // Takes a backup of a company database (Data.db of a company folder) in a new folder named
    // with the moment it was taken; no earlier backup is written over. Returns the new folder.
    // The kind is the user's unless told otherwise.
    static QString BackUpCompany(const QString& dataFile, const QDateTime& taken = QDateTime::currentDateTime(),
                                 clsBackupFolder::Kind kind = clsBackupFolder::Kind::ByUser);
    // The backups of a company folder, newest first (dated folders holding a database).
    static std::vector<clsBackupFolder::Entry> BackupFolders(const QString& companyFolder);
    // Puts the copy of a backup folder in place of the company database once the copy has
    // opened with the key and passed SQLite's quick check; no side file of the old database
    // stays. A copy of another company (by its code and moment of creation, see
    // clsCompanyIdentity), or one whose company cannot be known (made before they were kept,
    // whatever its name), is put in place only when the user says so, asked naming both; false
    // when he does not (nothing changes).
    // What a restore cut short left is put right first, and said. The database it replaces is
    // first kept as a backup of its own ("before a restore"), unless it cannot be read (a
    // damaged company). A failure leaves the company database as it was; a damaged backup is
    // refused naming it and the next good backup (the nearest older one that is whole, else
    // newer).
    static bool RestoreBackup(const QString& dataFile, const QString& backupFolder);
    // Moves a company kept in its file (Data.db of the company folder) to a new company on a
    // server (see clsCompanyCopy): the copy made and checked, the file kept as a backup of its
    // own ("Before a move"), then the folder switched to the server (its Server.ini written,
    // the password kept as the creation keeps it), and only then the company's file removed.
    // The file stays in place, untouched, until the switch is done; a failure at any step
    // leaves the company as it was (the copy on the server dropped) and is thrown in words.
    // A company another copy of the program has open is refused (PermissionDenied). The copy
    // stays unfinished work on the server until the switch (see clsCompanyCopy::ToServer), and
    // the folder keeps the move's note of where it goes (clsCompanyLocation::MoveNote) from
    // before the copy is begun until the move is over: a move killed meanwhile leaves its copy
    // to the company's next opening, or to the next move, which drop it first. The password
    // given is kept for the server once the server took it, before the copy is begun.
    // A move stopped after its copy became the company is finished by the next opening (see
    // clsCompanyLocation::RemoveServerLeftovers).
    static void MoveToServer(const QString& companyFolder, const clsServerPlace& place, const QByteArray& password);
    // For tests: called with the name of each of a move's last steps ("Copy Made The Company",
    // "Folder Names The Server", "File Removed"); it may end the process to stop the move there.
    static void SetMoveStepProbe(std::function<void(const QString& step)> probe);
    // Moves a company kept on a server back to a file: the copy written to Move.db beside the
    // server file and checked, put in place as Data.db, the folder switched (its Server.ini
    // removed), and only then the company's schema dropped from the server. A failure before
    // the switch leaves the company on its server as it was. A company that another computer
    // (or another copy of the program here) has open is refused (PermissionDenied); the move
    // holds the company alone meanwhile, so that none opens it. Returns what is left to tell
    // once the company is on its file (a schema the server did not drop); empty when nothing.
    static QString MoveToFile(const QString& companyFolder);
    // The refusal of a move or a restore (`action`: "move", "restore") of a company that is
    // open elsewhere.
    static QString InUseNotice(const QString& action = QStringLiteral("move"));

    // Deletes the database and Data.bak of a backup folder (and what a copy cut short left), and
    // the folder when nothing else is left in it. Returns the paths that could not be removed.
    static QStringList DeleteBackup(const QString& backupFolder);
    // Removes a company folder with everything in it, its backups included; a company kept on
    // a server loses its books there first, held alone (refused, PermissionDenied, while
    // another computer has it open; one no longer on its server has only its folder left).
    // Returns the paths that could not be removed (empty when the folder is gone).
    static QStringList DeleteCompany(const QString& companyFolder);

    // The stored password of the super user of a database file (a company or one of its
    // copies), read without changing the file; empty when there is none.
    static QString SuperUserStoredPassword(const QString& databaseFile, const QByteArray& key);

    // Whether a folder can hold the companies: it exists and this program can write in it.
    static bool UsableDataDirectory(const QString& path);

    // The refusal of a damaged backup in the user's words: which backup it is (by its date and
    // time), and the next good one to restore instead.
    static QString DamagedBackupNotice(const QString& backupFolder, const QByteArray& key);

private:
    // Puts the checked copy of a backup in place of a company kept on a server (held alone
    // meanwhile; its state first kept as a backup "Before a restore"): made on the server
    // beside it, checked, then given the company's name in one step.
    static void RestoreOnServer(const clsCompanyLocation& company, const QString& copy, const QByteArray& key);
    // Whether the checked copy of a backup holds the company of dataFile, or the user agrees to
    // put the other company it holds in its place.
    static bool OwnCompanyOrAgreed(const QString& dataFile, const QString& copy, const QString& backupFolder,
                                   const QByteArray& key);
};
