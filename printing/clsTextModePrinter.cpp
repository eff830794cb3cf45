/*
 * Queues print jobs and runs them one at a time through QProcess, with the results coming back as
 * signals on the event loop. Print checks a job, writes its copy and puts it in m_waiting;
 * StartNext takes the first one and starts a process per copy; Finished counts those processes
 * down, cleans up and calls StartNext again. m_printing blocks a second job while one is active,
 * and m_running counts the active job and the waiting ones together.
 */
#include "clsTextModePrinter.h"

#include "ProgramFolder.h"
#include "clsPrintFile.h"
#include "clsInformation.h"
#include "modCommon.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

// Created in Print and deleted in Finished; between the two, m_waiting or m_printing holds it as a
// raw pointer.
struct clsTextModePrinter::Job
{
    QString file;
    // The job's own folder, holding the copy it prints; removed when the job ends.
    QString folder;
    QStringList command;
    int copies = 1;
    bool removeWhenDone = false;
    // Copies whose process has not ended yet; it stays 0 while the job waits and is set in
    // StartNext.
    int pending = 0;
    QStringList failures;
};

clsTextModePrinter::clsTextModePrinter(QObject* parent) : QObject(parent) {}

clsTextModePrinter& clsTextModePrinter::Instance()
{
    // The application object owns the printer and deletes it, and QPointer then turns null instead
    // of dangling.
    static QPointer<clsTextModePrinter> printer;
    if (!printer)
        printer = new clsTextModePrinter(QCoreApplication::instance());
    return *printer;
}

bool clsTextModePrinter::WaitForJobs(int msecs)
{
    // With no job left no JobFinished would come, and the loop below would run until the time
    // limit.
    if (m_running == 0)
        return true;
    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    // Finished lowers m_running before it emits, so the last job's signal already finds 0 here.
    const auto ended = connect(this, &clsTextModePrinter::JobFinished, &loop, [this, &loop] {
        if (m_running == 0)
            loop.quit();
    });
    limit.start(msecs);
    loop.exec();
    disconnect(ended);
    return m_running == 0;
}

// The program comes first and its arguments after it; Print relies on the script path being at
// index 1. An empty list means that lp was not found.
QStringList clsTextModePrinter::Command(Method method, const QString& file)
{
    if (method == Method::Script)
        return {QStringLiteral("/bin/sh"), ProgramFolder::file(QStringLiteral("Print.sh")), file};
    const QString lp = QStandardPaths::findExecutable(QStringLiteral("lp"));
    if (lp.isEmpty())
        return {};
    return {lp, QStringLiteral("-o"), QStringLiteral("raw"), file};
}

QString clsTextModePrinter::FailureText(const QString& file, const QString& detail)
{
    QString text = QStringLiteral("The print of %1 did not reach the printer.").arg(QFileInfo(file).fileName());
    if (!detail.isEmpty())
        text += QStringLiteral("\r\n") + detail;
    return text;
}

QString clsTextModePrinter::UnprintableText(const QStringList& names)
{
    // With 12 names, 10 are listed and the line "and 2 more" follows; with exactly 10 that line is
    // left out.
    constexpr int Listed = 10;
    QString text = QStringLiteral("Some characters cannot be printed in text mode; they print as \"?\" in:");
    for (int i = 0; i < names.size() && i < Listed; ++i)
        text += QStringLiteral("\r\n    ") + names.at(i);
    if (names.size() > Listed)
        text += QStringLiteral("\r\n    and %1 more").arg(names.size() - Listed);
    text += QStringLiteral("\r\nThe preview shows them as they are. To print them so, choose the WINDOWS printing "
                           "mode (a page printer) in the General Features.");
    return text;
}

bool clsTextModePrinter::Print(Method method, const QString& file, int copies, bool removeWhenDone)
{
    // Every refusal also removes a file handed over for removal, so the caller has nothing to
    // clean up after false.
    const auto refuse = [&](const QString& text) {
        if (removeWhenDone)
            QFile::remove(file);
        modGloble::ShowMessage(text, clsInformation::IconStop, clsInformation::StyleOk);
        return false;
    };
    if (!QFileInfo(file).isFile())
        return refuse(QStringLiteral("Specified File Not Found\r\n") + file);
    // Built on the caller's file for the checks only; the job gets a command of its own that names
    // the copy.
    const QStringList command = Command(method, file);
    if (command.isEmpty())
        return refuse(QStringLiteral("The printing command lp was not found.\r\n"
                                     "Install the CUPS printing system (package cups-client) to print in text mode."));
    if (method == Method::Script && !QFileInfo(command.at(1)).isFile())
        return refuse(QStringLiteral("The print script was not found:\r\n") + command.at(1));

    // The job prints the bytes the file holds now, from a copy of its own that keeps the file's
    // name (a user's Print.sh may go by it): the caller may write the next print over the file
    // before the command has read it. Characters the code page lacks go as "?", and the user
    // hears it once.
    QStringList replaced;
    QByteArray printable;
    {
        QFile source(file);
        if (!source.open(QIODevice::ReadOnly))
            return refuse(QStringLiteral("The print file could not be read:\r\n") + file);
        printable = clsPrintFile::ForTextMode(source.readAll(), &replaced);
    }
    QTemporaryDir folder(ProgramFolder::path() + QStringLiteral("/Print-XXXXXX"));
    // The folder must outlive this function, because the processes read the copy later; Finished
    // removes it, or the failure branch below.
    folder.setAutoRemove(false);
    const QString copy = folder.filePath(QFileInfo(file).fileName());
    if (!folder.isValid() || !clsPrintFile::WriteWhole(copy, printable)) {
        if (folder.isValid())
            folder.remove();
        return refuse(QStringLiteral("Nothing was printed: the print could not be written in the program folder."));
    }
    if (!replaced.isEmpty())
        modGloble::ShowMessage(UnprintableText(replaced), clsInformation::IconWarning, clsInformation::StyleOk);

    // Copies of 0 or less become 1: a job without a process would never reach Finished and would
    // hold up the queue.
    m_waiting.append(new Job{file, folder.path(), Command(method, copy), copies < 1 ? 1 : copies, removeWhenDone, 0, {}});
    ++m_running;
    if (!m_printing)
        StartNext();
    // True means only that the job was queued; JobFinished tells how it ended.
    return true;
}

void clsTextModePrinter::StartNext()
{
    // If a job ends inside start(), Finished has already called StartNext, so both conditions are
    // tested afresh on each round.
    while (!m_printing && !m_waiting.isEmpty()) {
        Job* job = m_waiting.takeFirst();
        m_printing = job;
        // Every copy counts before the first starts, so a copy that ends at once does not end the
        // job; nothing of the job is read once its last copy has started: a command that cannot start
        // may end the job inside start().
        const int copies = job->copies;
        job->pending = copies;
        const QStringList command = job->command;
        for (int copy = 0; copy < copies; ++copy) {
            auto* process = new QProcess(this);
            process->setProgram(command.first());
            process->setArguments(command.mid(1));
            process->setWorkingDirectory(ProgramFolder::path());
            // A command that reads its input gets end of file at once instead of waiting.
            process->setStandardInputFile(QProcess::nullDevice());
            process->setProcessChannelMode(QProcess::MergedChannels);
            connect(process, &QProcess::errorOccurred, this, [this, job, process](QProcess::ProcessError error) {
                // QProcess emits no finished signal after FailedToStart, so the copy is counted
                // here; a crash does emit it, and handling it here too would count that copy
                // twice.
                if (error == QProcess::FailedToStart)
                    Finished(job, process, false, process->errorString());
            });
            connect(process, &QProcess::finished, this, [this, job, process](int exitCode, QProcess::ExitStatus status) {
                // Error output is merged in, so the command's own message becomes the detail, cut
                // to 400 characters.
                const QString output = QString::fromLocal8Bit(process->readAll()).trimmed().left(400);
                if (status != QProcess::NormalExit)
                    Finished(job, process, false, output.isEmpty() ? process->errorString() : output);
                else if (exitCode != 0)
                    Finished(job, process, false,
                             output.isEmpty() ? QStringLiteral("The command ended with code %1.").arg(exitCode) : output);
                else
                    Finished(job, process, true, QString());
            });
            process->start();
        }
    }
}

void clsTextModePrinter::Finished(Job* job, QProcess* process, bool ok, const QString& detail)
{
    // No further signal of this process may lower pending again. Deletion is deferred because this
    // runs inside one of its signals.
    process->disconnect(this);
    process->deleteLater();
    // Three copies failing with the same text give one line in the message.
    if (!ok && !job->failures.contains(detail))
        job->failures << detail;
    if (--job->pending > 0)
        return;
    // All copies read the same file, so it can go only after the last one has ended.
    QDir(job->folder).removeRecursively();
    if (job->removeWhenDone)
        QFile::remove(job->file);
    // Taken out before the job is deleted, for the message and the signal below.
    const QString file = job->file;
    const bool printed = job->failures.isEmpty();
    const QString failure = printed ? QString() : FailureText(file, job->failures.join(QStringLiteral("\r\n")));
    // Must be cleared before StartNext, which starts nothing while a job is set here.
    if (m_printing == job)
        m_printing = nullptr;
    delete job;
    --m_running;
    // The next job goes to the printer before the user reads about this one.
    StartNext();
    if (!printed)
        modGloble::ShowMessage(failure, clsInformation::IconStop, clsInformation::StyleOk);
    emit JobFinished(file, printed);
}
