#pragma once
#include <QObject>
#include <QString>
#include <QStringList>

class QProcess;

// Sends print files as they are, printer codes included, to a text-mode (dot-matrix)
// printer: method "ONE" hands the file to the default printer with `lp -o raw <file>`,
// method "TWO" runs the user's Print.sh in the program folder with /bin/sh and the full path
// of the file (the job's copy, below) as its one argument. One command per copy, each started without a shell and
// without waiting; the window goes on at once. Each job prints from a copy of its own, taken
// when it is handed over and named as the file (in a folder of the job's own in the program
// folder), so a print written over the same file meanwhile (the next invoice into "Inv.tmp")
// never reaches the printer in its place; jobs reach the printer one after another, in the
// order they were handed over. Each job is watched: a command that cannot start or ends with
// an error is reported, never taken as printed. The copy, and a temporary file the caller
// hands over for removal, are removed when the job's last command has ended. Characters the
// code page lacks print as "?", and the user is told which names once per job, before it
// starts.
class clsTextModePrinter : public QObject
{
    Q_OBJECT
public:
    enum class Method { Raw, Script };

    // The one printer of the run (made on first use, released with the application).
    static clsTextModePrinter& Instance();

    // Starts the commands of one job: copies below 1 print once. False, reported, when none
    // could be started (the file or the command is missing).
    bool Print(Method method, const QString& file, int copies, bool removeWhenDone = false);
    // Jobs whose commands have not all ended (the one printing and those waiting for it).
    int RunningJobs() const { return m_running; }
    // Lets the jobs handed over end (the ones waiting start in turn), for at most `msecs`; the
    // program waits so at its close, so that a print handed over just before reaches the printer.
    // True when none is left.
    bool WaitForJobs(int msecs);

    // The command line a copy runs: program and arguments.
    static QStringList Command(Method method, const QString& file);
    // The text that tells the user a job failed.
    static QString FailureText(const QString& file, const QString& detail);
    // The text that tells the user, once per job, which names print with "?" in text mode.
    static QString UnprintableText(const QStringList& names);

signals:
    // A job's last command ended; ok when every copy was handed to the printer.
    void JobFinished(const QString& file, bool ok);

private:
    explicit clsTextModePrinter(QObject* parent);
    struct Job;
    void StartNext();
    void Finished(Job* job, QProcess* process, bool ok, const QString& detail);

    int m_running = 0;
    // The job printing, and those handed over after it, first first.
    Job* m_printing = nullptr;
    QList<Job*> m_waiting;
};
