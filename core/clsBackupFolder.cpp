#include "clsBackupFolder.h"
#include "db/dbValue.h"

#include "clsCompanyLocation.h"
#include "daoUtils.h"
#include "db/dbConnection.h"
#include "db/dbFileCheck.h"
#include "dvError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <sys/stat.h>

namespace {

const QString kSource = QStringLiteral("clsBackupFolder");

// Claims a folder name no file or folder of the company folder has; mkdir does it in one step,
// so two programs backing up at the same moment never share one.
QString newFolder(const QString& companyFolder, const QString& name)
{
    const QDir company(companyFolder);
    for (int sequence = 1;; ++sequence) {
        const QString path =
            company.filePath(sequence == 1 ? name : QStringLiteral("%1_%2").arg(name).arg(sequence));
        if (::mkdir(QFile::encodeName(path).constData(), 0777) == 0)
            return path;
        if (errno != EEXIST)
            dbFileCheck::ThrowWriteFailure(company.absolutePath(), QStringLiteral("the backup"), errno, kSource);
    }
}

void removeFolder(const QString& folder)
{
    const QDir dir(folder);
    const QString copy = dir.filePath(QString::fromLatin1(clsCompanyLocation::DatabaseName));
    for (const QString& file : {copy, copy + QStringLiteral(".part")})
        for (const char* suffix : {"", "-wal", "-shm", "-journal"})
            QFile::remove(file + QLatin1String(suffix));
    QFile::remove(dir.filePath(QString::fromLatin1(clsBackupFolder::MarkFileName)));
    QDir().rmdir(folder);
}

struct KindName
{
    clsBackupFolder::Kind kind;
    const char* stored;
    const char* caption;
};
constexpr KindName kKinds[] = {
    {clsBackupFolder::Kind::ByUser, "user", "Made by the user"},
    {clsBackupFolder::Kind::AtClosing, "closing", "Automatic at closing"},
    {clsBackupFolder::Kind::BeforeRestore, "restore", "Before a restore"},
    {clsBackupFolder::Kind::BeforeMove, "move", "Before a move"},
};

// The mark file: "Kind=user" and the like, one setting a line, then the company the copy is of
// ("Code=Comp0001", "Created=2027-03-31 14:30:05.120") when its copy names one.
void writeMark(const QString& folder, clsBackupFolder::Kind kind, const clsCompanyIdentity& of)
{
    for (const KindName& k : kKinds) {
        if (k.kind != kind)
            continue;
        QByteArray text = QByteArray("Kind=") + k.stored + "\n";
        if (of.Known())
            text += "Code=" + of.code.toUtf8() + "\nCreated=" + of.created.toUtf8() + "\n";
        // On the disk before the copy takes its name: a disk that fills meanwhile fails the backup.
        if (const int error =
                dbFileCheck::WriteSynced(QDir(folder).filePath(QString::fromLatin1(clsBackupFolder::MarkFileName)), text))
            dbFileCheck::ThrowWriteFailure(folder, QStringLiteral("the backup"), error, kSource);
    }
}

clsBackupFolder::Kind readMark(const QString& folder, clsCompanyIdentity& of)
{
    QFile mark(QDir(folder).filePath(QString::fromLatin1(clsBackupFolder::MarkFileName)));
    if (!mark.open(QIODevice::ReadOnly))
        return clsBackupFolder::Kind::NotMarked;
    clsBackupFolder::Kind kind = clsBackupFolder::Kind::NotMarked;
    for (const QByteArray& line : mark.read(4096).split('\n')) {
        const QByteArray value = line.trimmed();
        if (value.startsWith("Code="))
            of.code = QString::fromUtf8(value.mid(5));
        else if (value.startsWith("Created="))
            of.created = QString::fromUtf8(value.mid(8));
        else if (value.startsWith("Kind="))
            for (const KindName& k : kKinds)
                if (value.mid(5) == k.stored)
                    kind = k.kind;
    }
    return kind;
}

} // namespace

QString clsBackupFolder::KindCaption(Kind kind)
{
    for (const KindName& k : kKinds)
        if (k.kind == kind)
            return QString::fromLatin1(k.caption);
    return QString();
}

clsBackupFolder::Contents clsBackupFolder::ReadContents(const QString& backupFolder, const QByteArray& key)
{
    Contents contents;
    contents.kind = readMark(backupFolder, contents.identity);
    try {
        dbConnection copy;
        copy.openReadOnly(QDir(backupFolder).filePath(QString::fromLatin1(clsCompanyLocation::DatabaseName)), key);
        const clsCompanyIdentity held = clsCompanyIdentity::Read(copy);
        contents.company = held.name;
        contents.identity.name = held.name;
        if (held.Known())
            contents.identity = held;
        contents.vouchers = copy.scalar(QStringLiteral("SELECT COUNT(*) FROM Trans1")).toLongLong();
        const QVariant last = copy.scalar(QStringLiteral("SELECT MAX(VchDate) FROM Trans1"));
        if (last.typeId() == QMetaType::QDateTime || last.typeId() == QMetaType::QDate)
            contents.lastVoucher = last.toDate();
        else if (const auto read = dbValue::parseDate(last.toString()))
            contents.lastVoucher = read->date();
        contents.readable = true;
    } catch (const dvError& failure) {
        contents.why = failure.Description();
    }
    return contents;
}

QString clsBackupFolder::OtherCompanyQuestion(const QString& backup, const QString& held, const QString& company)
{
    return QStringLiteral("%1 holds the company \"%2\", not \"%3\": restoring it puts the books of \"%2\" in "
                          "place of those of \"%3\" and renames the company.\r\n"
                          "Restore it only when this company was named so when the backup was made.\r\n"
                          "Do You Want Restore \"%2\" In Place Of \"%3\" ???")
        .arg(backup, held.isEmpty() ? QStringLiteral("(no name)") : held, company);
}

QString clsBackupFolder::OtherCompanyQuestion(const QString& backup, const clsCompanyIdentity& held,
                                              const clsCompanyIdentity& company)
{
    return QStringLiteral("%1 holds the company %2, not this company, %3: restoring it puts the books of the other "
                          "company in place of this one's.\r\n"
                          "Restore it only when you know it is a copy of this company's books.\r\n"
                          "Do You Want Restore %2 In Place Of %3 ???")
        .arg(backup, held.Described(), company.Described());
}

QString clsBackupFolder::UnknownCompanyQuestion(const QString& backup, const clsCompanyIdentity& held,
                                                const clsCompanyIdentity& company)
{
    const QString why = !held.Known()
                            ? QStringLiteral("%1 was made by an older release, which did not note which company it "
                                             "is a copy of")
                                  .arg(backup)
                            : QStringLiteral("This company was last opened by an older release, which did not note "
                                             "which company it is, so whether %1 is a copy of it cannot be told")
                                  .arg(backup.left(1).toLower() + backup.mid(1));
    return QStringLiteral("%1: it holds the company %2, and this company is %3. Companies of the same name are not "
                          "told apart by their names.\r\n"
                          "Restore it only when you know it is a copy of this company's books.\r\n"
                          "Do You Want Restore %2 In Place Of %3 ???")
        .arg(why, held.Described(), company.Described());
}

QString clsBackupFolder::NameOf(const QDateTime& taken)
{
    return taken.toString(QStringLiteral("yyyy_MM_dd_HHmmss"));
}

QString clsBackupFolder::Take(dbConnection& source, const QString& companyFolder, const QByteArray& key, Kind kind,
                              const QDateTime& taken)
{
    // Checked before its folder is made: a folder stands empty only for the moment before its
    // copy begins (an opening takes an empty one for a backup cut short). A server checks its
    // own pages; its copy is checked against the company by the copier.
    if (source.storage() == dbStorage::File)
        daoUtils::CheckWhole(source);
    // The mark is written beside the complete copy before it takes its name: a backup cut short
    // anywhere is only the part of a copy (removed by the next opening), never a whole copy
    // listed without its kind.
    const auto markCopy = [&](const QString& folder, const QString& copy) {
        clsCompanyIdentity of;
        try {
            of = clsCompanyIdentity::ReadFile(copy, key);
        } catch (const dvError&) {
            // A copy that names no company is marked by its kind alone.
        }
        writeMark(folder, kind, of);
    };
    for (;;) {
        const QString folder = newFolder(companyFolder, NameOf(taken));
        try {
            const QString copy = QDir(folder).filePath(QString::fromLatin1(clsCompanyLocation::DatabaseName));
            daoUtils::BackupDatabase(
                source, copy, key, [&](const QString& part) { markCopy(folder, part); }, true);
            // The copy's name and the folder's own are on the disk before the backup is told as
            // made.
            for (const QString& written : {folder, companyFolder})
                if (const int error = dbFileCheck::SyncFolder(written))
                    dbFileCheck::ThrowWriteFailure(folder, QStringLiteral("the backup"), error, kSource);
            return folder;
        } catch (const dvError& failure) {
            // Taken for a backup cut short by an opening in that moment: another folder is claimed.
            if (!QFileInfo::exists(folder))
                continue;
            removeFolder(folder);
            // The folder of the copy is gone again: the company's folder, on the same disk, is named.
            if (failure.Number() == dvErr::DiskFull)
                dbFileCheck::ThrowWriteFailure(QDir(companyFolder).absolutePath(), QStringLiteral("the backup"),
                                               ENOSPC, kSource);
            throw;
        } catch (...) {
            removeFolder(folder);
            throw;
        }
    }
}

bool clsBackupFolder::ReadName(const QString& name, Entry& entry)
{
    static const QRegularExpression pattern(
        QStringLiteral("^(\\d{4})_(\\d{2})_(\\d{2})(?:_(\\d{2})(\\d{2})(\\d{2}))?(?:_(\\d{1,4}))?$"));
    const QRegularExpressionMatch match = pattern.match(name);
    if (!match.hasMatch())
        return false;
    const QDate day(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
    const bool hasTime = !match.captured(4).isEmpty();
    const QTime time = hasTime ? QTime(match.captured(4).toInt(), match.captured(5).toInt(), match.captured(6).toInt())
                               : QTime(0, 0);
    // A sequence belongs to a timed name only ("2027_03_31_2" is no backup's).
    if (!day.isValid() || !time.isValid() || (!hasTime && !match.captured(7).isEmpty()))
        return false;
    entry.name = name;
    entry.taken = QDateTime(day, time);
    entry.hasTime = hasTime;
    entry.sequence = match.captured(7).isEmpty() ? 1 : match.captured(7).toInt();
    return true;
}

QString clsBackupFolder::Entry::Caption() const
{
    if (!taken.isValid())
        return name;
    QString caption = dbValue::shownText(taken.date());
    if (hasTime)
        caption += QStringLiteral("  ") + taken.time().toString(QStringLiteral("HH:mm:ss"));
    if (sequence > 1)
        caption += QStringLiteral(" (%1)").arg(sequence);
    return caption;
}

QStringList clsBackupFolder::RemoveCutShort(const QString& companyFolder)
{
    QStringList removed;
    const QString database = QString::fromLatin1(clsCompanyLocation::DatabaseName);
    for (const QFileInfo& info : QDir(companyFolder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        Entry entry;
        if (!ReadName(info.fileName(), entry))
            continue;
        // Cut short before its copy began; rmdir takes only a folder that is empty still.
        if (QDir().rmdir(info.absoluteFilePath())) {
            removed << info.absoluteFilePath();
            continue;
        }
        const QDir folder(info.absoluteFilePath());
        const QString part = folder.filePath(database + QStringLiteral(".part"));
        if (QFileInfo::exists(folder.filePath(database)) ||
            !(QFileInfo::exists(part) || QFileInfo::exists(part + QStringLiteral("-journal"))) ||
            clsCompanyLocation::LockedByAnother(part))
            continue;
        removeFolder(info.absoluteFilePath());
        removed << info.absoluteFilePath();
    }
    return removed;
}

std::vector<clsBackupFolder::Entry> clsBackupFolder::List(const QString& companyFolder)
{
    std::vector<Entry> entries;
    for (const QFileInfo& info : QDir(companyFolder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        Entry entry;
        // Only a dated folder holding a database is a backup; the user's own folders are not.
        if (!ReadName(info.fileName(), entry) ||
            !QFileInfo(QDir(info.absoluteFilePath()).filePath(QLatin1String(clsCompanyLocation::DatabaseName))).isFile())
            continue;
        entry.path = info.absoluteFilePath();
        entries.push_back(entry);
    }
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.taken.isValid() != b.taken.isValid())
            return a.taken.isValid();
        if (!a.taken.isValid())
            return false; // other folders keep their order by name
        if (a.taken != b.taken)
            return a.taken > b.taken;
        if (a.hasTime != b.hasTime)
            return a.hasTime;
        return a.sequence > b.sequence;
    });
    return entries;
}
