#pragma once
#include <QByteArray>
#include <QObject>
#include <QString>
#include <functional>
#include <mutex>
#include <thread>

struct sqlite3;

// The check of a whole company file once it is open: SQLCipher's page check and SQLite's
// structure check read every page of every table and index, which no opening does, so a page
// a failing disk zeroed in the middle of the file is found before more is entered into it.
// It reads on a read-only connection of its own in a thread of its own (the file's log is the
// open company's), so the user works on meanwhile and no save waits for it. What it finds is
// handed to the thread that started it, through its event loop.
class clsWholeFileCheck : public QObject
{
    Q_OBJECT
public:
    // Told on the starting thread when the file is damaged: the file and what is wrong.
    using Found = std::function<void(const QString& filePath, const QString& problems)>;

    explicit clsWholeFileCheck(QObject* parent = nullptr);
    ~clsWholeFileCheck() override;
    clsWholeFileCheck(const clsWholeFileCheck&) = delete;
    clsWholeFileCheck& operator=(const clsWholeFileCheck&) = delete;

    // Checks filePath with the key (stopping a check still running). A whole file, and a
    // check stopped, tell nothing.
    void Start(const QString& filePath, const QByteArray& key, Found found);
    // Stops the running check (its reading is interrupted) and waits for its thread: what it
    // found is never told.
    void Stop();
    // Whether a check was started and what it found has not yet been handed over.
    bool Running() const { return m_running; }

private:
    void Check(quint64 generation, QString filePath, QByteArray key);
    void Deliver(quint64 generation, const QString& filePath, const QString& problems);

    std::thread m_thread;
    std::mutex m_mutex;         // guards m_reading and m_stopping
    sqlite3* m_reading = nullptr; // the worker's connection while it reads
    bool m_stopping = false;
    quint64 m_generation = 0;   // on the starting thread: which check may still tell
    bool m_running = false;
    Found m_found;
};
