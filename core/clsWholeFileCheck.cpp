#include "clsWholeFileCheck.h"

#include "db/dbConnection.h"
#include "dvError.h"

#include <QMetaObject>
#include <memory>

namespace {

// The check reads every page once: a small cache of its own, not the company's large one.
constexpr int kCheckCacheKiB = 2048;

} // namespace

clsWholeFileCheck::clsWholeFileCheck(QObject* parent) : QObject(parent) {}

clsWholeFileCheck::~clsWholeFileCheck()
{
    Stop();
}

void clsWholeFileCheck::Start(const QString& filePath, const QByteArray& key, Found found,
                              Agreement agreement)
{
    Stop();
    m_found = std::move(found);
    m_running = true;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = false;
    }
    const quint64 generation = ++m_generation;
    m_thread = std::thread(
        [this, generation, filePath, key, agreement] { Check(generation, filePath, key, agreement); });
}

void clsWholeFileCheck::Stop()
{
    // A result already on its way is dropped by its generation.
    ++m_generation;
    m_running = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
        if (m_reading)
            m_reading->interrupt();
    }
    if (m_thread.joinable())
        m_thread.join();
}

void clsWholeFileCheck::Check(quint64 generation, QString filePath, QByteArray key, Agreement agreement)
{
    QString problems;
    // Outlives the interruptible part, so that Stop never interrupts a handle closed meanwhile.
    std::shared_ptr<dbConnection> db;
    try {
        db = dbConnection::create();
        // The open company keeps its log beside the file, so this reader sees what it commits;
        // a company that can only be read has none, and nobody writes it.
        db->openReadOnly(filePath, key);
        key.fill('\0');
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_stopping)
                return;
            m_reading = db.get();
        }
        // One snapshot for every part, the file as it was opened: what is saved meanwhile is
        // whole by its own save and is never half seen. The indexes too, though it takes many
        // times longer: nobody waits for this thread.
        problems = db->wholeFileFailure(kCheckCacheKiB, agreement ? std::function<QString(dbConnection&)>(agreement)
                                                                  : std::function<QString(dbConnection&)>());
    } catch (const dvError& failure) {
        // A file the reader cannot take at all is damage when the library says so; any other
        // failure (the file busy or gone meanwhile) proves nothing about its pages.
        if (failure.Number() == dvErr::DamagedDatabase)
            problems = failure.Description();
    } catch (...) {
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_reading = nullptr;
        // What an interrupted check read is no finding.
        if (m_stopping)
            return;
    }
    db.reset();
    QMetaObject::invokeMethod(
        this, [this, generation, filePath, problems] { Deliver(generation, filePath, problems); },
        Qt::QueuedConnection);
}

void clsWholeFileCheck::Deliver(quint64 generation, const QString& filePath, const QString& problems)
{
    if (generation != m_generation)
        return;
    m_running = false;
    if (m_thread.joinable())
        m_thread.join();
    if (!problems.isEmpty() && m_found)
        m_found(filePath, problems);
}
