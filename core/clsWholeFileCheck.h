#pragma once
#include <QByteArray>
#include <QObject>
#include <QString>
#include <functional>
#include <mutex>
#include <thread>

class dbConnection;

// The check of a whole company file once it is open: SQLCipher's page check and SQLite's
// structure check read every page of every table and index, which no opening does, so a page
// a failing disk zeroed in the middle of the file is found before more is entered into it.
// Every index is compared with its table, and the rows that must agree with each other are
// compared (see Start), so a page the disk left as an older copy of itself is found too.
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

    // What else the file's rows must agree on, run on the check's connection once its pages
    // and indexes are whole: empty when they agree.
    using Agreement = QString (*)(dbConnection& db);

    // Checks filePath with the key (stopping a check still running), then, when given, the
    // agreement of its rows. A whole file, and a check stopped, tell nothing.
    void Start(const QString& filePath, const QByteArray& key, Found found, Agreement agreement = nullptr);
    // Stops the running check (its reading is interrupted) and waits for its thread: what it
    // found is never told.
    void Stop();
    // Whether a check was started and what it found has not yet been handed over.
    bool Running() const { return m_running; }

private:
    void Check(quint64 generation, QString filePath, QByteArray key, Agreement agreement);
    void Deliver(quint64 generation, const QString& filePath, const QString& problems);

    std::thread m_thread;
    std::mutex m_mutex;         // guards m_reading and m_stopping
    dbConnection* m_reading = nullptr; // the worker's connection while it reads
    bool m_stopping = false;
    quint64 m_generation = 0;   // on the starting thread: which check may still tell
    bool m_running = false;
    Found m_found;
};
