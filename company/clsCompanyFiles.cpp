#include "clsCompanyFiles.h"

#include "clsCompanyCopy.h"
#include "clsCompanyIdentity.h"
#include "clsCompanyLocation.h"
#include "clsInformation.h"
#include "clsServerCompanies.h"
#include "modBusy.h"
#include "clsUserMaster.h"
#include "daoUtils.h"
#include "db/dbCatalog.h"
#include "db/dbCommitMark.h"
#include "db/dbConnection.h"
#include "db/dbKeyProvider.h"
#include "db/dbServer.h"
#include "dvError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QUuid>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

const QString kSource = QStringLiteral("clsCompanyFiles");
// The failure of a file the key does not open (the database layer's number).
constexpr long kNotReadable = -2147217843;
const QString kDatabase = QString::fromLatin1(clsCompanyLocation::DatabaseName);
const QString kSafetyCopy = QStringLiteral("Data.bak");
// The scratch copy a restore checks before it takes the company database's place.
const QString kRestoreScratch = QString::fromLatin1(clsCompanyLocation::RestoreScratchName);

void removeDatabaseFiles(const QString& file, QStringList& failed)
{
    clsCompanyLocation::RemoveDatabaseFiles(file, failed);
}

std::function<void(const QString&)>& moveStepProbe()
{
    static std::function<void(const QString&)> probe;
    return probe;
}

void moveStep(const char* step)
{
    if (moveStepProbe())
        moveStepProbe()(QString::fromLatin1(step));
}

// Removes a file or a folder with everything in it; what cannot be removed is named (the
// deepest paths only: a folder that keeps them is not named again).
void removeTree(const QString& path, QStringList& failed)
{
    const QFileInfo info(path);
    if (info.isDir() && !info.isSymLink()) {
        const qsizetype before = failed.size();
        const QFileInfoList entries =
            QDir(path).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        for (const QFileInfo& entry : entries)
            removeTree(entry.absoluteFilePath(), failed);
        if (!QDir().rmdir(path) && failed.size() == before)
            failed << path;
    } else if (!QFile::remove(path)) {
        failed << path;
    }
}

void renameOver(const QString& from, const QString& to)
{
    if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0) {
        const int error = errno;
        throw dvError(error == EACCES || error == EPERM ? dvErr::PermissionDenied : dvErr::PathFileAccess,
                      QStringLiteral("%1 cannot take the place of %2: %3")
                          .arg(from, to, QString::fromLocal8Bit(std::strerror(error))),
                      kSource);
    }
}

// A copy that is to become the company database: whole, and a company's.
void checkCompanyCopy(const QString& file, const QByteArray& key)
{
    daoUtils::CheckDatabaseFile(file, key);
    dbConnection copy;
    copy.openReadOnly(file, key);
    if (!copy.catalog().tableExists(QStringLiteral("COMPANY_MASTER")))
        throw dvError(dvErr::DamagedDatabase, QStringLiteral("The database %1 is no company database.").arg(file),
                      kSource);
}

} // namespace

QString clsCompanyFiles::BackUpCompany(const QString& dataFile, const QDateTime& taken, clsBackupFolder::Kind kind)
{
    const clsCompanyLocation company = clsCompanyLocation::OfFile(dataFile);
    if (company.OnServer()) {
        // One moment of the company on its server, copied into the backup's file.
        const std::shared_ptr<dbConnection> from = company.Open();
        return clsBackupFolder::Take(*from, company.Folder(), company.Key(), kind, taken);
    }
    // The mark first, then the file: a commit made meanwhile leaves the file ahead, never behind.
    const dbCommitMark::Mark mark = dbCommitMark::Read(dataFile);
    dbConnection from;
    from.openReadOnly(dataFile, company.Key());
    // A company that lost saves would stand newest among the backups, above the whole ones.
    if (mark.valid && from.commitCount() < mark.count)
        throw dvError(dvErr::DamagedDatabase, dbCommitMark::MissingNotice(dataFile, mark, from.commitCount()), kSource);
    return clsBackupFolder::Take(from, company.Folder(), company.Key(), kind, taken);
}

void clsCompanyFiles::RestoreOnServer(const clsCompanyLocation& company, const QString& copy, const QByteArray& key)
{
    const dbServerAddress address = company.ServerAddress();
    // Held alone from here on: no other computer works in the company while it is replaced.
    const std::shared_ptr<dbConnection> held = company.OpenAlone(QStringLiteral("restore"));
    dbConnection& holder = *held;
    // What an earlier restore or move of the company cut short left on the server goes first.
    holder.serverEngine()->dropUnfinished();
    // What is replaced can be had back.
    clsBackupFolder::Take(holder, company.Folder(), key, clsBackupFolder::Kind::BeforeRestore);
    // The backup is made a company of its own on the server beside this one (unfinished work
    // of this company until it takes its place), checked, and then takes this one's name in one
    // step; the company it replaces is noted unfinished in that step, and goes after it.
    const QString mark = QUuid::createUuid().toString(QUuid::Id128).left(16);
    const dbServerAddress restored{address.connection, address.password, QStringLiteral("dvr_") + mark};
    const QString aside = QStringLiteral("dvo_") + mark;
    std::shared_ptr<dbConnection> made;
    {
        dbConnection backup;
        backup.openReadOnly(copy, key);
        made = clsCompanyCopy::ToServer(backup, restored, address.schema);
    }
    try {
        holder.transaction([&] { holder.serverEngine()->replaceSchema(restored.schema, aside); });
    } catch (...) {
        try {
            made->dropServerCompany();
        } catch (const dvError&) {
        }
        throw;
    }
    made->close();
    try {
        holder.serverEngine()->dropUnfinished();
    } catch (const dvError&) {
        // The replaced company stays on the server, noted as left over, until the company's
        // next opening or restore takes it; the company is restored.
    }
}

QString clsCompanyFiles::InUseNotice(const QString& action)
{
    return clsCompanyLocation::InUseNotice(action);
}

void clsCompanyFiles::MoveToServer(const QString& companyFolder, const clsServerPlace& place, const QByteArray& password)
{
    const clsCompanyLocation company = clsCompanyLocation::OfFolder(companyFolder);
    const QString dataFile = company.DatabaseFile();
    if (company.OnServer())
        throw dvError(dvErr::InvalidProcedureCall, QStringLiteral("The company is kept on a server already."), kSource);
    if (!QFileInfo(dataFile).isFile())
        throw dvError(dvErr::FileNotFound, QStringLiteral("The company folder %1 holds no company database.")
                                               .arg(QDir::toNativeSeparators(companyFolder)),
                      kSource);
    if (const QString fault = place.Fault(); !fault.isEmpty())
        throw dvError(dvErr::InvalidProcedureCall, fault, kSource);
    if (const QString less = clsServerCompanies::LessTlsThanListed(company.DataDirectory(), place); !less.isEmpty())
        throw dvError(dvErr::PermissionDenied, less, kSource);
    const QByteArray key = company.Key();
    const auto refuseInUse = [&] {
        try {
            daoUtils::TakeSoleUse(dataFile, key);
        } catch (const dvError& failure) {
            if (failure.Number() == dvErr::PermissionDenied)
                throw dvError(dvErr::PermissionDenied, InUseNotice(), kSource);
            throw;
        }
    };
    refuseInUse();
    const dbServerAddress address{place.Connection(),
                                  password.isEmpty()
                                      ? dbKeyProvider::serverPassword(company.DataDirectory(), place.PasswordName())
                                      : password,
                                  place.schema};
    // A company that lost saves (its mark ahead of its file) is not moved: its backups are
    // whole, it is not.
    const dbCommitMark::Mark mark = dbCommitMark::Read(dataFile);
    // A move of the company cut short left its copy on the server its note names (another
    // place, maybe) or on this one, unfinished: it goes.
    company.RemoveServerLeftovers(nullptr);
    if (company.OnServer())
        throw dvError(dvErr::InvalidProcedureCall,
                      QStringLiteral("The company is kept on a server already: a move of it that was stopped had made "
                                     "its copy there the company, and that move is finished now."),
                      kSource);
    dbConnection::dropUnfinishedServerCompanies(address);
    // The server took the password: kept now, so that the next opening can take away what a
    // move cut short from here on leaves there, whose note names where.
    if (!password.isEmpty())
        dbKeyProvider::keepServerPassword(company.DataDirectory(), place.PasswordName(), password);
    clsCompanyLocation::MoveNote note(company, place);
    std::shared_ptr<dbConnection> copy;
    {
        dbConnection source;
        source.openReadOnly(dataFile, key);
        if (mark.valid && source.commitCount() < mark.count)
            throw dvError(dvErr::DamagedDatabase, dbCommitMark::MissingNotice(dataFile, mark, source.commitCount()),
                          kSource);
        daoUtils::CheckWhole(source);
        copy = clsCompanyCopy::ToServer(source, address, address.schema);
    }
    try {
        // The file as it was moved stays among the company's backups.
        {
            dbConnection source;
            source.openReadOnly(dataFile, key);
            clsBackupFolder::Take(source, company.Folder(), key, clsBackupFolder::Kind::BeforeMove);
        }
        // Opened elsewhere meanwhile: not moved from under it.
        refuseInUse();
        // The copy is the company from here on; a move killed before this leaves it unfinished
        // for the next move to take away.
        copy->finishServerCompany();
        moveStep("Copy Made The Company");
        company.PlaceOnServer(place, password);
        moveStep("Folder Names The Server");
    } catch (...) {
        QFile::remove(company.ServerFile());
        try {
            copy->dropServerCompany();
            note.Forget();
        } catch (const dvError&) {
            // A server gone meanwhile keeps the copy; the note names it to the next opening.
        }
        throw;
    }
    copy->close();
    // The folder names the server now: the file is no longer the company. The note goes last,
    // so that a move stopped before the file is gone is finished by the next opening.
    QStringList ignored;
    dbCommitMark::Forget(dataFile);
    removeDatabaseFiles(dataFile, ignored);
    moveStep("File Removed");
    note.Forget();
}

void clsCompanyFiles::SetMoveStepProbe(std::function<void(const QString& step)> probe)
{
    moveStepProbe() = std::move(probe);
}

QString clsCompanyFiles::MoveToFile(const QString& companyFolder)
{
    const clsCompanyLocation company = clsCompanyLocation::OfFolder(companyFolder);
    if (!company.OnServer())
        throw dvError(dvErr::InvalidProcedureCall, QStringLiteral("The company is kept in a file on this computer already."),
                      kSource);
    const QString dataFile = company.DatabaseFile();
    if (QFileInfo::exists(dataFile))
        throw dvError(dvErr::PathFileAccess,
                      QStringLiteral("The company folder %1 holds a database file beside its server's: it is not "
                                     "written over. Nothing was changed.")
                          .arg(QDir::toNativeSeparators(companyFolder)),
                      kSource);
    const QByteArray key = company.Key();
    const QString scratch = QDir(companyFolder).filePath(QString::fromLatin1(clsCompanyLocation::MoveScratchName));
    QStringList ignored;
    if (clsCompanyLocation::LockedByAnother(scratch))
        throw dvError(dvErr::PermissionDenied, InUseNotice(), kSource);
    removeDatabaseFiles(scratch, ignored);
    const clsServerPlace place = company.ServerPlace();
    // Held alone from here on: no other program opens the company until the move is over.
    const std::shared_ptr<dbConnection> held = company.OpenAlone(QStringLiteral("move"));
    dbConnection& source = *held;
    // What a restore of the company cut short left on the server goes with it.
    source.serverEngine()->dropUnfinished();
    clsCompanyCopy::ToFile(source, scratch, key);
    try {
        renameOver(scratch, dataFile);
        if (!QFile::remove(company.ServerFile()))
            throw dvError(dvErr::PathFileAccess,
                          QStringLiteral("The company's server file %1 cannot be removed.")
                              .arg(QDir::toNativeSeparators(company.ServerFile())),
                          kSource);
    } catch (...) {
        // The server file still names the company's place: the company is where it was.
        removeDatabaseFiles(QFileInfo::exists(scratch) ? scratch : dataFile, ignored);
        throw;
    }
    // The folder names the file now; the schema goes only after that.
    try {
        source.dropServerCompany();
    } catch (const dvError& failure) {
        return QStringLiteral("The company is kept in its file now. Its old copy on the server (the schema %1) could "
                              "not be removed: %2")
            .arg(place.schema, failure.Description());
    }
    return QString();
}

std::vector<clsBackupFolder::Entry> clsCompanyFiles::BackupFolders(const QString& companyFolder)
{
    return clsBackupFolder::List(companyFolder);
}

bool clsCompanyFiles::RestoreBackup(const QString& dataFile, const QString& backupFolder)
{
    const QString source = QDir(backupFolder).filePath(kDatabase);
    if (!QFileInfo(source).isFile())
        throw dvError(dvErr::FileNotFound,
                      QStringLiteral("The backup %1 holds no company database.").arg(backupFolder), kSource);
    const clsCompanyLocation company = clsCompanyLocation::OfFile(dataFile);
    // What a restore cut short left is put right first, and said.
    if (QFileInfo(dataFile).isFile() || company.OnServer())
        if (const QStringList left = company.RemoveLeftovers(); !left.isEmpty()) {
            HideBusy();
            clsInformation().Message(company.LeftoversNotice(left), clsInformation::IconWarning, clsInformation::StyleOk);
        }
    const QByteArray key = company.Key();
    const QString scratch = QFileInfo(dataFile).absoluteDir().filePath(kRestoreScratch);
    try {
        try {
            daoUtils::CopyDatabaseFile(source, scratch, key);
            checkCompanyCopy(scratch, key);
        } catch (const dvError& failure) {
            if (failure.Number() != dvErr::DamagedDatabase)
                throw;
            // The backup's own copy check speaks of a backup not made: this one cannot be put back.
            throw dvError(dvErr::DamagedDatabase, DamagedBackupNotice(backupFolder, key), kSource);
        }
        if (!OwnCompanyOrAgreed(dataFile, scratch, backupFolder, key)) {
            QStringList ignored;
            removeDatabaseFiles(scratch, ignored);
            return false;
        }
        if (company.OnServer()) {
            RestoreOnServer(company, scratch, key);
            QStringList ignored;
            removeDatabaseFiles(scratch, ignored);
            return true;
        }
        daoUtils::TakeSoleUse(dataFile, key);
        // What is replaced can be had back. A company that cannot be read any more is not
        // copied: its backups are all there is.
        try {
            BackUpCompany(dataFile, QDateTime::currentDateTime(), clsBackupFolder::Kind::BeforeRestore);
        } catch (const dvError& failure) {
            if (failure.Number() != dvErr::DamagedDatabase && failure.Number() != kNotReadable)
                throw;
        }
        // The backup counts its own commits: the company's mark is no measure of it. Forgotten
        // first, so a restore cut short never leaves a mark ahead of the file it restored.
        dbCommitMark::Forget(dataFile);
        renameOver(scratch, dataFile);
    } catch (...) {
        QStringList ignored;
        removeDatabaseFiles(scratch, ignored);
        throw;
    }
    return true;
}

bool clsCompanyFiles::OwnCompanyOrAgreed(const QString& dataFile, const QString& copy, const QString& backupFolder,
                                         const QByteArray& key)
{
    clsCompanyIdentity own;
    try {
        const clsCompanyLocation company = clsCompanyLocation::OfFile(dataFile);
        own = company.OnServer() ? clsCompanyIdentity::Read(*company.OpenForReading())
                                 : clsCompanyIdentity::ReadFile(dataFile, key);
    } catch (const dvError&) {
        // A company that cannot be read names nothing to compare with: the super user's
        // password the restore asked was the backup's own.
        return true;
    }
    const clsCompanyIdentity held = clsCompanyIdentity::ReadFile(copy, key);
    // Asked, naming both, unless the copy is surely this company's: a copy of another, or one
    // whose company cannot be known (a namesake's old copy bears the same name).
    if (!clsCompanyIdentity::Same(held, own)) {
        clsBackupFolder::Entry entry;
        const QString name = QFileInfo(backupFolder).fileName();
        const QString backup =
            QStringLiteral("The backup of %1").arg(clsBackupFolder::ReadName(name, entry) ? entry.Caption() : name);
        HideBusy();
        const QString question = held.Known() && own.Known()
                                     ? clsBackupFolder::OtherCompanyQuestion(backup, held, own)
                                     : clsBackupFolder::UnknownCompanyQuestion(backup, held, own);
        if (clsInformation().Message(question, clsInformation::IconWarning, clsInformation::StyleYesNo) != 0)
            return false;
    }
    // A copy made before companies kept their identity, which the user says is this company's,
    // becomes this company's, so that the backups taken of it after are known as its own.
    if (!held.Known() && own.Known()) {
        dbConnection write;
        write.open(copy, key, false);
        clsCompanyIdentity::Write(write, own);
    }
    return true;
}

QString clsCompanyFiles::DamagedBackupNotice(const QString& backupFolder, const QByteArray& key)
{
    const QFileInfo damaged(backupFolder);
    const auto captionOf = [](const QString& name) {
        clsBackupFolder::Entry entry;
        return clsBackupFolder::ReadName(name, entry) ? entry.Caption() : name;
    };
    const QString notice =
        QStringLiteral("The backup of %1 is damaged and cannot be restored.").arg(captionOf(damaged.fileName()));
    // The nearest older backup that is whole, else the nearest newer one.
    const std::vector<clsBackupFolder::Entry> backups = clsBackupFolder::List(damaged.absolutePath());
    std::ptrdiff_t at = -1;
    for (std::size_t i = 0; i < backups.size(); ++i)
        if (QFileInfo(backups[i].path) == damaged)
            at = std::ptrdiff_t(i);
    std::vector<std::size_t> order;
    for (std::size_t i = std::size_t(at + 1); i < backups.size(); ++i)
        order.push_back(i);
    for (std::ptrdiff_t i = at - 1; i >= 0; --i)
        order.push_back(std::size_t(i));
    for (const std::size_t i : order) {
        try {
            daoUtils::CheckDatabaseFile(QDir(backups[i].path).filePath(kDatabase), key);
            checkCompanyCopy(QDir(backups[i].path).filePath(kDatabase), key);
        } catch (const dvError&) {
            continue;
        }
        return notice + QStringLiteral("\r\nThe next good backup is that of %1: restore that one.").arg(backups[i].Caption());
    }
    return notice + QStringLiteral("\r\nNo other backup of this company is whole.");
}

QStringList clsCompanyFiles::DeleteBackup(const QString& backupFolder)
{
    QStringList failed;
    const QDir folder(backupFolder);
    for (const QString& file : {kSafetyCopy, QString::fromLatin1(clsBackupFolder::MarkFileName)})
        if (QFileInfo::exists(folder.filePath(file)) && !QFile::remove(folder.filePath(file)))
            failed << folder.filePath(file);
    removeDatabaseFiles(folder.filePath(kDatabase), failed);
    // What a copy cut short (the program killed half-way) left.
    removeDatabaseFiles(folder.filePath(kDatabase + QStringLiteral(".part")), failed);
    // A folder that still holds other files stays, with them.
    if (folder.isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        QDir().rmdir(backupFolder);
    return failed;
}

QStringList clsCompanyFiles::DeleteCompany(const QString& companyFolder)
{
    const clsCompanyLocation company = clsCompanyLocation::OfFolder(companyFolder);
    if (company.OnServer()) {
        // Its books on the server go first, held alone: a company another computer has open is
        // refused and nothing is deleted. One no longer on its server leaves only its folder.
        try {
            company.OpenAlone(QStringLiteral("delete"))->dropServerCompany();
        } catch (const dvError& failure) {
            if (failure.Number() != dvErr::FileNotFound)
                throw;
        }
    }
    const QString dataFile = company.DatabaseFile();
    daoUtils::TakeSoleUse(dataFile, company.Key());
    QStringList failed;
    removeTree(QDir(companyFolder).absolutePath(), failed);
    return failed;
}

QString clsCompanyFiles::SuperUserStoredPassword(const QString& databaseFile, const QByteArray& key)
{
    dbConnection database;
    database.openReadOnly(databaseFile, key);
    return database
        .scalar(QStringLiteral("SELECT USER_PASSWORD FROM USER_MASTER WHERE CM1 = ? ORDER BY USER_CODE"),
                {clsUserMaster::SuperUser})
        .toString();
}

bool clsCompanyFiles::UsableDataDirectory(const QString& path)
{
    const QFileInfo info(path);
    if (path.trimmed().isEmpty() || !info.isDir())
        return false;
    // Permissions alone do not tell (a read-only mount): a file is made and removed.
    QTemporaryFile probe(QDir(info.absoluteFilePath()).filePath(QStringLiteral(".dovrane-XXXXXX")));
    return probe.open();
}
