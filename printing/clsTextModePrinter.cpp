#include "clsTextModePrinter.h"

#include "ProgramFolder.h"
#include "clsPrintFile.h"
#include "clsInformation.h"
#include "modCommon.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryFile>

struct clsTextModePrinter::Job
{
    QString file;
    // The copy of the file in text-mode bytes, when the file holds characters the printer
    // lacks; removed when the job ends.
    QString textCopy;
    bool removeWhenDone = false;
    int pending = 0;
    QStringList failures;
};

clsTextModePrinter::clsTextModePrinter(QObject* parent) : QObject(parent) {}

clsTextModePrinter& clsTextModePrinter::Instance()
{
    static QPointer<clsTextModePrinter> printer;
    if (!printer)
        printer = new clsTextModePrinter(QCoreApplication::instance());
    return *printer;
}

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
    const auto refuse = [&](const QString& text) {
        if (removeWhenDone)
            QFile::remove(file);
        modGloble::ShowMessage(text, clsInformation::IconStop, clsInformation::StyleOk);
        return false;
    };
    if (!QFileInfo(file).isFile())
        return refuse(QStringLiteral("Specified File Not Found\r\n") + file);
    const QStringList command = Command(method, file);
    if (command.isEmpty())
        return refuse(QStringLiteral("The printing command lp was not found.\r\n"
                                     "Install the CUPS printing system (package cups-client) to print in text mode."));
    if (method == Method::Script && !QFileInfo(command.at(1)).isFile())
        return refuse(QStringLiteral("The print script was not found:\r\n") + command.at(1));

    // Characters the code page lacks go to the printer as "?", and the user hears it once.
    QString textCopy;
    QStringList replaced;
    {
        QFile source(file);
        if (!source.open(QIODevice::ReadOnly))
            return refuse(QStringLiteral("The print file could not be read:\r\n") + file);
        const QByteArray bytes = source.readAll();
        const QByteArray printable = clsPrintFile::ForTextMode(bytes, &replaced);
        if (!replaced.isEmpty()) {
            QTemporaryFile copy(ProgramFolder::path() + QStringLiteral("/Text-XXXXXX.tmp"));
            copy.setAutoRemove(false);
            if (!copy.open() || copy.write(printable) != printable.size()) {
                copy.remove();
                return refuse(QStringLiteral("Nothing was printed: the print could not be written in the program folder."));
            }
            textCopy = copy.fileName();
        }
    }
    if (!textCopy.isEmpty())
        modGloble::ShowMessage(UnprintableText(replaced), clsInformation::IconWarning, clsInformation::StyleOk);
    const QStringList sent = textCopy.isEmpty() ? command : Command(method, textCopy);

    auto* job = new Job{file, textCopy, removeWhenDone, 0, {}};
    ++m_running;
    const int runs = copies < 1 ? 1 : copies;
    for (int copy = 0; copy < runs; ++copy) {
        auto* process = new QProcess(this);
        process->setProgram(sent.first());
        process->setArguments(sent.mid(1));
        process->setWorkingDirectory(ProgramFolder::path());
        process->setStandardInputFile(QProcess::nullDevice());
        process->setProcessChannelMode(QProcess::MergedChannels);
        ++job->pending;
        connect(process, &QProcess::errorOccurred, this, [this, job, process](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart)
                Finished(job, process, false, process->errorString());
        });
        connect(process, &QProcess::finished, this, [this, job, process](int exitCode, QProcess::ExitStatus status) {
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
    return true;
}

void clsTextModePrinter::Finished(Job* job, QProcess* process, bool ok, const QString& detail)
{
    process->disconnect(this);
    process->deleteLater();
    if (!ok && !job->failures.contains(detail))
        job->failures << detail;
    if (--job->pending > 0)
        return;
    if (job->removeWhenDone)
        QFile::remove(job->file);
    if (!job->textCopy.isEmpty())
        QFile::remove(job->textCopy);
    const QString file = job->file;
    const bool printed = job->failures.isEmpty();
    const QString failure = printed ? QString() : FailureText(file, job->failures.join(QStringLiteral("\r\n")));
    delete job;
    --m_running;
    if (!printed)
        modGloble::ShowMessage(failure, clsInformation::IconStop, clsInformation::StyleOk);
    emit JobFinished(file, printed);
}
