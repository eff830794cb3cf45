#pragma once
#include <QObject>
#include <QString>
#include <QStringList>

class QProcess;

// Sends print files as they are, printer codes included, to a text-mode (dot-matrix)
// printer: method "ONE" hands the file to the default printer with `lp -o raw <file>`,
// method "TWO" runs the user's Print.sh in the program folder with /bin/sh and the file's
// full path as its one argument. One command per copy, each started without a shell and
// without waiting; the window goes on at once. Each job is watched: a command that cannot
// start or ends with an error is reported, never taken as printed. A job's temporary file
// is removed when its last command has ended. A file holding characters the code page lacks
// is printed from a copy with "?" in their place, and the user is told which names once per
// job, before it starts.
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
    // Jobs whose commands have not all ended.
    int RunningJobs() const { return m_running; }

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
    void Finished(Job* job, QProcess* process, bool ok, const QString& detail);

    int m_running = 0;
};
