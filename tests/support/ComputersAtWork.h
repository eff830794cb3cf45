#pragma once
// The computers of a shop at work on one company kept on a server, each a process of its own
// (dovrane_computer, see ComputerAtWork.cpp) with a program folder of its own, and what each
// says it did, read back from its work log.
#include "clsCompanyLocation.h"
#include "modPassword.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <map>
#include <memory>
#include <set>

namespace computers {

// The account of cash in hand the receipts and payments post to, beside the invoices' masters.
constexpr qint32 kCash = 6006;

// A voucher as a computer last stored it: its type, number and rows.
struct Stored
{
    int type = 0;
    QString number;
    QString rows;
    bool operator==(const Stored&) const = default;
};

// A computer's work log, read.
struct Work
{
    std::map<long, Stored> kept; // stored and not deleted since
    std::set<long> deleted;
    int saves = 0;               // saves and deletes done
    int asked = 0;               // lock questions
    int cancelled = 0;           // of them answered Cancel
    int refused = 0;             // saves and deletes that said they were not done
    QStringList told;            // every other message
    QList<std::pair<double, double>> reports; // the trial balance's debit and credit totals
    // The last step begun and not ended ("add 9", "modify 12", "delete 12"; empty: none).
    QString inFlight;
    // Steps refused because the server went away meanwhile: whether a commit whose answer the
    // lost connection took reached the server first is not known.
    QStringList uncertain;
    bool ended = false;
};

inline Work ReadWork(const QString& logFile)
{
    Work work;
    QFile file(logFile);
    if (!file.open(QIODevice::ReadOnly))
        return work;
    bool serverLost = false; // told in the step under way
    for (const QByteArray& raw : file.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw);
        if (line.isEmpty())
            continue;
        const QStringList part = line.split(QLatin1Char(' '));
        const QString& what = part[0];
        if (what == QLatin1String("try")) {
            work.inFlight = part.mid(1).join(QLatin1Char(' '));
            serverLost = false;
        } else if (what == QLatin1String("stored") && part.size() >= 5) {
            work.kept[part[1].toLong()] = Stored{part[2].toInt(), part[3], part[4]};
            ++work.saves;
            work.inFlight.clear();
        } else if (what == QLatin1String("deleted")) {
            work.kept.erase(part[1].toLong());
            work.deleted.insert(part[1].toLong());
            ++work.saves;
            work.inFlight.clear();
        } else if (what == QLatin1String("refused")) {
            ++work.refused;
            if (serverLost)
                work.uncertain << work.inFlight;
            work.inFlight.clear();
        } else if (what == QLatin1String("asked")) {
            ++work.asked;
            work.cancelled += line.endsWith(QLatin1String("cancel"));
        } else if (what == QLatin1String("told")) {
            work.told << line.mid(5);
            serverLost = serverLost || line.contains(QLatin1String("company's server"));
        } else if (what == QLatin1String("report") && part.size() == 3) {
            work.reports << std::pair{part[1].toDouble(), part[2].toDouble()};
        } else if (what == QLatin1String("end")) {
            work.ended = true;
        }
    }
    return work;
}

// One computer of the shop: its program folder (made here, with a data folder and key of its
// own, the company's place on the server and its password sealed with that key), and its
// process once started.
class Computer
{
public:
    Computer(const QString& home, const clsServerPlace& place, const QByteArray& password) : m_home(home)
    {
        QDir().mkpath(QDir(home).filePath(QStringLiteral("Data/Comp0001")));
        clsCompanyLocation::OfFolder(QDir(home).filePath(QStringLiteral("Data/Comp0001"))).PlaceOnServer(place, password);
    }
    ~Computer()
    {
        if (m_process && m_process->state() != QProcess::NotRunning) {
            m_process->kill();
            m_process->waitForFinished(-1);
        }
    }
    // One that works on the company of the program folder `home` already holds (its file, or
    // its place on a server): another copy of the program on the same company.
    explicit Computer(const QString& home) : m_home(home) {}
    Computer(const Computer&) = delete;
    Computer& operator=(const Computer&) = delete;

    // Starts it working for `seconds`, its choices drawn from `seed`.
    void Start(double seconds, quint32 seed)
    {
        QFile::remove(QDir(m_home).filePath(QStringLiteral("stop")));
        m_process = std::make_unique<QProcess>();
        m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process->start(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("dovrane_computer")),
                         {m_home, QString::number(seconds), QString::number(seed)});
        m_process->waitForStarted(-1);
    }
    // Has it do the steps (see ComputerAtWork.cpp: "receipt 6001 500 2007-06-20", "account
    // Sharma Traders", steps joined by " + ") as the user logged in, and waits until it has
    // ended; whether every step was saved.
    bool Do(const QString& user, const QString& password, const QString& steps)
    {
        QProcess process;
        process.setProcessChannelMode(QProcess::ForwardedChannels);
        // The users' passwords are checked with the hashing of the test that made them.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DOVRANE_TEST_ITERATIONS"), QString::number(modPassword::CurrentIterations()));
        process.setProcessEnvironment(environment);
        process.start(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("dovrane_computer")),
                      QStringList{m_home, QStringLiteral("do"), user, password} + steps.split(QLatin1Char(' ')));
        process.waitForFinished(-1);
        return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    }
    // Asks it to end after the step it is in.
    void Stop() const { QFile(QDir(m_home).filePath(QStringLiteral("stop"))).open(QIODevice::WriteOnly); }
    // Whether it ended by itself, its work done.
    bool Finished()
    {
        m_process->waitForFinished(-1);
        return m_process->exitStatus() == QProcess::NormalExit && m_process->exitCode() == 0;
    }
    // Kills it at once (kill -9), wherever it is.
    void Kill()
    {
        m_process->kill();
        m_process->waitForFinished(-1);
    }
    // Its process's id (to stop and continue it, as a program that stops answering).
    qint64 ProcessId() const { return m_process ? m_process->processId() : 0; }
    QString LogFile() const { return QDir(m_home).filePath(QStringLiteral("work.log")); }
    Work ReadLog() const { return ReadWork(LogFile()); }
    // How many lines of its log so far begin with `what` ("try ", "asked").
    int Logged(const QByteArray& what) const
    {
        QFile file(LogFile());
        if (!file.open(QIODevice::ReadOnly))
            return 0;
        int n = 0;
        for (const QByteArray& line : file.readAll().split('\n'))
            n += line.startsWith(what);
        return n;
    }
    // Waits until its log has `count` lines beginning with `what`, or it has ended; whether
    // they came.
    bool WaitForLogged(const QByteArray& what, int count) const
    {
        while (Logged(what) < count) {
            if (m_process->state() == QProcess::NotRunning)
                return Logged(what) >= count;
            m_process->waitForFinished(20);
        }
        return true;
    }

private:
    QString m_home;
    std::unique_ptr<QProcess> m_process;
};

} // namespace computers
