#pragma once
#include "clsTextModePrinter.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

// Stands in for the text-mode printing commands for as long as it lives: an "lp" found first
// on PATH, and user scripts written on request, each appending its arguments as one line to a
// log and the bytes of the file it was given (its last argument) to another. Nothing reaches
// a real printer.
class StandInPrinter
{
public:
    StandInPrinter()
    {
        m_oldPath = qgetenv("PATH");
        WriteScript(m_bin.filePath(QStringLiteral("lp")), 0);
        qputenv("PATH", m_bin.path().toLocal8Bit() + ':' + m_oldPath);
    }
    ~StandInPrinter() { qputenv("PATH", m_oldPath); }
    StandInPrinter(const StandInPrinter&) = delete;
    StandInPrinter& operator=(const StandInPrinter&) = delete;

    // Makes lp fail with an error of its own.
    void Fail() const { WriteScript(m_bin.filePath(QStringLiteral("lp")), 1); }
    void WriteUserScript(const QString& path) const { WriteScript(path, 0); }

    // The arguments of each call, one line per call.
    QStringList Calls() const
    {
        return QString::fromLocal8Bit(Read(QStringLiteral("calls.log"))).split('\n', Qt::SkipEmptyParts);
    }
    // The calls as Calls() gives them, each one's file by its name alone: a job hands the
    // printer a copy of its own of the print file, named as the file, in a folder of its own.
    QStringList CallsByName() const
    {
        QStringList calls = Calls();
        for (QString& call : calls) {
            const qsizetype path = call.indexOf('/');
            if (path >= 0)
                call = call.left(path) + call.mid(call.lastIndexOf('/') + 1);
        }
        return calls;
    }
    // Every byte the calls were given, in the order of the calls.
    QByteArray Printed() const { return Read(QStringLiteral("printed.log")); }

    // Lets the event loop run until every text-mode job has ended.
    static void WaitForJobs() { QTRY_COMPARE_WITH_TIMEOUT(clsTextModePrinter::Instance().RunningJobs(), 0, 20000); }

private:
    QByteArray Read(const QString& name) const
    {
        QFile log(m_bin.filePath(name));
        return log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
    }
    void WriteScript(const QString& path, int exitCode) const
    {
        QFile script(path);
        script.open(QIODevice::WriteOnly | QIODevice::Truncate);
        script.write("#!/bin/sh\n");
        script.write(QStringLiteral("echo \"$*\" >> '%1'\n").arg(m_bin.filePath(QStringLiteral("calls.log"))).toLocal8Bit());
        script.write(QStringLiteral("for last; do :; done\ncat \"$last\" >> '%1'\n")
                         .arg(m_bin.filePath(QStringLiteral("printed.log")))
                         .toLocal8Bit());
        if (exitCode)
            script.write("echo 'lp: Error - no default destination available.' >&2\nexit 1\n");
        script.close();
        script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    QTemporaryDir m_bin;
    QByteArray m_oldPath;
};
