#pragma once
#include <QDateTime>
#include <QString>

#include <atomic>
#include <mutex>
#include <sys/types.h>

// The mark of a company database's last commit, kept in a small file beside it (Data.db-mark),
// outside its write-ahead log: how many commits the database holds and when the last one was
// made. Each commit that changes rows raises the count the database itself keeps (SQLite's
// user_version) inside that commit, and once the commit is on disk the count is written here.
// Commits still only in the log are lost with it when the log is damaged or missing; the
// database then holds a smaller count than its mark, and the opening tells it.
//
// The mark is written after each commit with one plain write of a fixed-size record (a killed
// program loses nothing written so), into the file its name stands for at that moment, and
// flushed to disk when the log is copied into the database, beside the work. A program killed
// between its commit and the mark leaves the database ahead of its mark, which is no damage;
// only a database behind its mark is. A record cut short or garbled (a power cut) reads as no
// mark.
class dbCommitMark
{
public:
    struct Mark
    {
        bool valid = false;
        qint64 count = 0;
        QDateTime time;
    };

    static QString FileOf(const QString& databaseFile);
    // The mark beside a database; invalid when there is none or it cannot be read as one.
    static Mark Read(const QString& databaseFile);
    // Starts the mark again from no commits: for a database replaced by another file (a
    // restore, a compaction), whose count starts again from that file's own, which is ahead of
    // it. A mark missing beside a database that counted its commits was lost (see LostNotice).
    static void Forget(const QString& databaseFile);
    // What a database behind its mark lacks, in the user's words: the count of saves missing,
    // when the last was made, and the log that held them.
    static QString MissingNotice(const QString& databaseFile, const Mark& mark, qint64 held);
    // What a database that counted its commits, found without its mark or with one that cannot
    // be read, says: whether saves are missing cannot be told.
    static QString LostNotice(const QString& databaseFile);
    // What a mark that cannot be written (the error of the failed open or write) says: saves go
    // on, but a loss of the log could not be told.
    static QString UnwritableNotice(const QString& databaseFile, int error);

    // The writer of a connection that marks its commits. A mark file that cannot be opened
    // leaves the writer marking nothing (the database works on; only this check is lost).
    explicit dbCommitMark(const QString& databaseFile);
    ~dbCommitMark();
    dbCommitMark(const dbCommitMark&) = delete;
    dbCommitMark& operator=(const dbCommitMark&) = delete;

    void Write(qint64 count, const QDateTime& time) noexcept;
    // The same with the time in milliseconds since the epoch (UTC), as a commit writes it.
    void Write(qint64 count, qint64 msecsSinceEpoch) noexcept;
    // Puts what was written on the disk (from any thread); nothing when nothing was written
    // since the last time.
    void Flush() noexcept;
    // The error (errno) of the first open or write of the mark that failed; 0 while none did.
    int Failure() const noexcept { return m_failure.load(); }

private:
    void fail(int error) noexcept;
    // Opens the mark by its name (made when missing), noting which file it is.
    int openByName() noexcept;
    // Whether the mark's name still stands for the file open here.
    bool holdsNamedFile() const noexcept;

    QByteArray m_path;
    std::atomic<int> m_fd{-1};
    // Taken while the writer changes the file it writes and while a flush takes it up.
    std::mutex m_swap;
    dev_t m_device = 0;
    ino_t m_inode = 0;
    std::atomic<int> m_failure{0};
    std::atomic<quint64> m_written{0}; // records written, and of them put on disk
    std::atomic<quint64> m_flushed{0};
};
