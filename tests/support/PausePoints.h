#pragma once
#include "CompanyHeldElsewhere.h"
#include "EveryRow.h"
#include "clsError.h"
#include "clsInformation.h"
#include "db/dbConnection.h"

#include <QStringList>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

// A job of the program run from the same start again and again while another copy of the
// program (a process of its own) takes the company after each of the job's commits in turn,
// as the database layer counts them (0: before the job begins). Its questions are answered
// as the job says (by default with their first button: Yes, OK), the question of the company
// in use with Retry once the other copy has finished (and a notice of it, which asks nothing,
// lets the other copy finish too). Each run must end whole (as the job left the company run
// undisturbed) or with nothing changed, and say which.
class PausePoints
{
public:
    struct Job
    {
        QString databaseFile;
        // Puts the company back as the job finds it.
        std::function<void()> backToStart;
        // What the job may change, row by row.
        std::function<QStringList()> books;
        // Runs the job, told filling as its messages are shown; whether it says it was done.
        std::function<bool(const QStringList& told)> run;
        // The button a question of the job's own takes (none given: the first).
        std::function<int(const QString& question)> answer = {};
    };

    // One line per pause point ("held after commit 1 of 1: whole, done (0 lock messages)").
    // A run that ends neither whole nor with nothing changed, or says it was done when it was
    // not (or the other way), fails the test.
    static QStringList Table(const Job& job)
    {
        job.backToStart();
        const QStringList before = job.books();
        int commits = 0;
        QStringList told;
        dbConnection::setCommitWatch([&commits] { ++commits; });
        std::unique_ptr<CompanyHeldElsewhere> none;
        EXPECT_TRUE(run(job, none, told));
        dbConnection::setCommitWatch({});
        const QStringList whole = job.books();
        EXPECT_NE(whole, before) << "the job changed nothing";
        EXPECT_EQ(LockMessages(told), 0) << told.join('\n').toStdString();
        QStringList table;
        for (int at = 0; at <= commits; ++at) {
            job.backToStart();
            std::unique_ptr<CompanyHeldElsewhere> other;
            if (at == 0)
                other = std::make_unique<CompanyHeldElsewhere>(job.databaseFile);
            int seen = 0;
            dbConnection::setCommitWatch([&, at] {
                if (++seen == at && !other)
                    other = std::make_unique<CompanyHeldElsewhere>(job.databaseFile);
            });
            const bool done = run(job, other, told);
            dbConnection::setCommitWatch({});
            other.reset();
            const QStringList after = job.books();
            const char* outcome = after == whole ? "whole" : after == before ? "nothing changed" : "WRONG";
            table << QStringLiteral("held after commit %1 of %2: %3, %4 (%5 lock messages)")
                         .arg(at)
                         .arg(commits)
                         .arg(QString::fromLatin1(outcome), done ? QStringLiteral("done") : QStringLiteral("not done"))
                         .arg(LockMessages(told));
            // Printed as it goes, so that a run gives the table of its pause points to read.
            std::printf("[ pause    ] %s\n", qPrintable(table.last()));
            EXPECT_TRUE(after == whole || after == before) << table.last().toStdString() << "\n"
                                                          << Difference(after, whole);
            EXPECT_EQ(done, after == whole) << table.last().toStdString();
        }
        return table;
    }

    static int LockMessages(const QStringList& told)
    {
        return int(told.count(clsError::LockedQuestion()) + told.count(clsError::LockedNotice()));
    }

    // The rows one has and the other lacks (+ got, - wanted), the first few.
    static std::string Difference(const QStringList& got, const QStringList& wanted)
    {
        return RowsDifference(wanted, got, 12);
    }

private:
    static bool run(const Job& job, std::unique_ptr<CompanyHeldElsewhere>& other, QStringList& told)
    {
        told.clear();
        const clsInformation::Answerer previous = clsInformation::CurrentAnswerer();
        clsInformation::SetAnswerer([&told, &other, &job](const InformationMessage& m) {
            told << m.text;
            if (m.text == clsError::LockedQuestion() || m.text == clsError::LockedNotice()) {
                if (other)
                    other->Release();
                return 0;
            }
            return job.answer ? job.answer(m.text) : 0;
        });
        const bool done = job.run(told);
        clsInformation::SetAnswerer(previous);
        return done;
    }
};
