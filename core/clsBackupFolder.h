#pragma once
#include "clsCompanyIdentity.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <vector>

class dbConnection;

// The backups of a company: each one a folder of the company folder holding a copy of its
// database (Data.db), named by the moment it was taken ("2027_03_31_143005"), so a backup is
// never written over, whoever takes it: the user from the company list, or the program when a
// company closes. Folders named by a day alone ("2027_03_31"), as earlier versions made them,
// are backups of that day.
class clsBackupFolder
{
public:
    // How a backup came to be, kept in the small file Backup.inf beside its copy (a restore
    // reads only the copy, so folders made before the file existed restore as they did).
    enum class Kind { NotMarked, ByUser, AtClosing, BeforeRestore, BeforeMove };
    static constexpr const char* MarkFileName = "Backup.inf";
    // What the list shows for a kind: "Made by the user", "Automatic at closing",
    // "Before a restore", "Before a move" (the file a company was moved to a server from);
    // empty for a backup without its mark.
    static QString KindCaption(Kind kind);

    // What a backup holds, read from its copy: the company it names, its count of vouchers
    // and the date of its last voucher, and how it was made (from its mark file).
    struct Contents
    {
        bool readable = false; // false: the copy did not open with the key (its reason in `why`)
        QString why;
        QString company;
        // The company it is a copy of: from the copy, else from the mark file.
        clsCompanyIdentity identity;
        qint64 vouchers = 0;
        QDate lastVoucher; // invalid when it holds no voucher
        Kind kind = Kind::NotMarked;
    };
    static Contents ReadContents(const QString& backupFolder, const QByteArray& key);
    // The question asked before a backup (named by `backup`: "The backup of 31-03-2027") that
    // holds the company `held` is restored in place of the company `company`.
    static QString OtherCompanyQuestion(const QString& backup, const QString& held, const QString& company);
    // The same for two companies known by what makes them themselves (named with their codes
    // and when they were made, so that two of one name are told apart).
    static QString OtherCompanyQuestion(const QString& backup, const clsCompanyIdentity& held,
                                        const clsCompanyIdentity& company);
    // The same when which company the backup is a copy of cannot be known: the copy, or this
    // company, was last written by a release that did not keep what makes a company itself.
    static QString UnknownCompanyQuestion(const QString& backup, const clsCompanyIdentity& held,
                                          const clsCompanyIdentity& company);

    // The name of the folder of a backup taken at `taken`: "2027_03_31_143005".
    static QString NameOf(const QDateTime& taken);

    // Copies the open company `source` (a consistent copy, encrypted with `key`: a company on a
    // server is copied into the file as clsCompanyCopy copies it) into a new
    // backup folder of the company folder and returns that folder. A second backup within the
    // same second gets "_2", "_3", ... after the name. A failure leaves no folder and no part of
    // the copy behind; a disk without room or a write that fails is told in the user's words
    // (dvError DiskFull or DeviceIO).
    // The kind, and the company the copy is of, are written into the folder's mark file once the
    // copy is complete.
    static QString Take(dbConnection& source, const QString& companyFolder, const QByteArray& key, Kind kind,
                        const QDateTime& taken = QDateTime::currentDateTime());

    // One subfolder of a company folder, as the restore lists it.
    struct Entry
    {
        QString path;
        QString name;
        QDateTime taken;       // invalid for a folder that is not named as a backup
        bool hasTime = false;  // false for a backup named by its day alone
        int sequence = 1;      // 2 for the "_2" of a second backup within one second
        // What the list shows: "31-03-2027  14:30:05", "31-03-2027", or the folder's own name.
        QString Caption() const;
    };
    // The backups of a company folder, newest first (one named by its day alone counts as that
    // day's earliest: earlier versions made it): its subfolders named as backups that hold a
    // database (Data.db). Other folders of the company folder are no backups and are left out.
    static std::vector<Entry> List(const QString& companyFolder);
    // Reads a folder's name as a backup's; false for a name that is not one.
    static bool ReadName(const QString& name, Entry& entry);
    // Removes the backups of a company folder that a copy cut short (the program killed
    // half-way) left: a folder named as a backup holding no database, only the part of one
    // (with its mark, written before the copy takes its name), or nothing at all. A part
    // another program is still writing stays. Returns the folders removed.
    static QStringList RemoveCutShort(const QString& companyFolder);
};
