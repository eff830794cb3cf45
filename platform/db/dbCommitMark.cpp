#include "db/dbCommitMark.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char* kHeading = "Dovrane commit mark";
// Every record has this size, so a newer one always covers the older one whole.
constexpr qsizetype kRecordSize = 96;

// FNV-1a: a record whose numbers do not give their check was not written whole.
quint64 checkOf(const QByteArray& text)
{
    quint64 hash = 14695981039346656037ull;
    for (const char c : text) {
        hash ^= quint8(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

QByteArray numbersOf(qint64 count, qint64 msecs)
{
    return QByteArray::number(count) + ' ' + QByteArray::number(msecs);
}

} // namespace

QString dbCommitMark::FileOf(const QString& databaseFile)
{
    return databaseFile + QStringLiteral("-mark");
}

dbCommitMark::Mark dbCommitMark::Read(const QString& databaseFile)
{
    Mark mark;
    QFile file(FileOf(databaseFile));
    if (!file.open(QIODevice::ReadOnly))
        return mark;
    const QList<QByteArray> lines = file.read(kRecordSize).split('\n');
    if (lines.size() < 3 || lines[0] != kHeading)
        return mark;
    const QList<QByteArray> numbers = lines[1].split(' ');
    bool countRead = false, timeRead = false, checkRead = false;
    if (numbers.size() != 2)
        return mark;
    const qint64 count = numbers[0].toLongLong(&countRead);
    const qint64 msecs = numbers[1].toLongLong(&timeRead);
    const quint64 check = lines[2].trimmed().toULongLong(&checkRead, 16);
    if (!countRead || !timeRead || !checkRead || check != checkOf(numbersOf(count, msecs)) || count < 0)
        return mark;
    mark.valid = true;
    mark.count = count;
    mark.time = QDateTime::fromMSecsSinceEpoch(msecs).toLocalTime();
    return mark;
}

void dbCommitMark::Forget(const QString& databaseFile)
{
    dbCommitMark fresh(databaseFile);
    fresh.Write(0, QDateTime::currentMSecsSinceEpoch());
    // A mark that cannot be written again goes: an old count would stand ahead of the new file.
    if (fresh.Failure() != 0)
        QFile::remove(FileOf(databaseFile));
}

QString dbCommitMark::MissingNotice(const QString& databaseFile, const Mark& mark, qint64 held)
{
    const qint64 missing = mark.count - held;
    return QStringLiteral("The company database '%1' lacks %2 made in it, the last of them on %3: the log beside "
                          "it (%4) that held them is damaged or missing.")
        .arg(databaseFile,
             missing == 1 ? QStringLiteral("the last save") : QStringLiteral("the last %1 saves").arg(missing),
             mark.time.toString(QStringLiteral("dd-MM-yyyy 'at' HH:mm:ss")),
             QFileInfo(databaseFile).fileName() + QStringLiteral("-wal"));
}

QString dbCommitMark::LostNotice(const QString& databaseFile)
{
    return QStringLiteral("The mark of the last save beside the company database '%1' (%2) is missing or cannot be "
                          "read: whether saves made in it were lost with the log beside it (%3) cannot be told.")
        .arg(databaseFile, QFileInfo(FileOf(databaseFile)).fileName(),
             QFileInfo(databaseFile).fileName() + QStringLiteral("-wal"));
}

QString dbCommitMark::UnwritableNotice(const QString& databaseFile, int error)
{
    return QStringLiteral("The mark of the last save beside the company database '%1' (%2) cannot be written (%3). "
                          "Saves go on, but should the log beside the company (%4) be lost, the saves lost with it "
                          "could not be told.\r\nMake the file writable again (or free space on its disk), then "
                          "open the company again.")
        .arg(databaseFile, QFileInfo(FileOf(databaseFile)).fileName(), QString::fromLocal8Bit(std::strerror(error)),
             QFileInfo(databaseFile).fileName() + QStringLiteral("-wal"));
}

dbCommitMark::dbCommitMark(const QString& databaseFile) : m_path(QFile::encodeName(FileOf(databaseFile)))
{
    const int fd = openByName();
    if (fd < 0)
        fail(errno);
    m_fd.store(fd);
}

int dbCommitMark::openByName() noexcept
{
    const int fd = ::open(m_path.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    struct stat opened = {};
    if (fd >= 0 && ::fstat(fd, &opened) == 0) {
        m_device = opened.st_dev;
        m_inode = opened.st_ino;
    }
    return fd;
}

bool dbCommitMark::holdsNamedFile() const noexcept
{
    struct stat named = {};
    return ::stat(m_path.constData(), &named) == 0 && named.st_dev == m_device && named.st_ino == m_inode;
}

void dbCommitMark::fail(int error) noexcept
{
    int none = 0;
    m_failure.compare_exchange_strong(none, error == 0 ? EIO : error);
}

dbCommitMark::~dbCommitMark()
{
    if (m_fd.load() >= 0)
        ::close(m_fd.load());
}

void dbCommitMark::Write(qint64 count, const QDateTime& time) noexcept
{
    Write(count, time.toMSecsSinceEpoch());
}

void dbCommitMark::Write(qint64 count, qint64 msecsSinceEpoch) noexcept
{
    if (m_fd.load() < 0)
        return;
    // The mark is the file the folder holds now: one removed meanwhile (a cleaning tool, a user
    // tidying the folder) and made again by another copy would otherwise be written no more,
    // its count falling behind the saves. One stat a save tells it.
    if (!holdsNamedFile()) {
        const int fresh = openByName();
        if (fresh < 0) {
            fail(errno);
            return;
        }
        int old = -1;
        {
            const std::lock_guard<std::mutex> swap(m_swap);
            old = m_fd.exchange(fresh);
        }
        ::close(old);
    }
    const QByteArray numbers = numbersOf(count, msecsSinceEpoch);
    QByteArray record = QByteArray(kHeading) + '\n' + numbers + '\n' + QByteArray::number(checkOf(numbers), 16) + '\n';
    record = record.leftJustified(kRecordSize - 1, ' ') + '\n';
    // One write of the whole record in place: the file never holds less than a record.
    if (::pwrite(m_fd.load(), record.constData(), size_t(record.size()), 0) != record.size()) {
        fail(errno); // the mark stays behind: never an alarm, only a missed one, told once
        return;
    }
    ++m_written;
}

void dbCommitMark::Flush() noexcept
{
    const quint64 written = m_written.load();
    if (m_fd.load() < 0 || written == m_flushed.load())
        return;
    // A file of its own for the flush: the writer may take the mark's new file meanwhile.
    int fd = -1;
    {
        const std::lock_guard<std::mutex> swap(m_swap);
        fd = ::dup(m_fd.load());
    }
    if (fd < 0)
        return;
    // A record written meanwhile is not counted as flushed: the next flush takes it.
    if (::fdatasync(fd) == 0)
        m_flushed.store(written);
    ::close(fd);
}
