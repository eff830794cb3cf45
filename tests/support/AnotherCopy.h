#pragma once
#include "clsCompanyLocation.h"
#include "clsError.h"
#include "clsInformation.h"
#include "db/dbConnection.h"
#include "db/dbKeyProvider.h"

#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

// Another copy of the program with the company open: while it saves, it holds the company's
// lock, and this copy's writes meet it after a wait shortened from the program's 2 s. A company
// kept on a server is opened by its place, which `companyPath` (its database path, as the
// company list gives it) names.
class AnotherCopy
{
public:
    explicit AnotherCopy(dbConnection& db, const QString& companyPath = QString())
    {
        db.setBusyTimeoutMs(50);
        if (db.storage() == dbStorage::Server) {
            if (companyPath.isEmpty())
                throw std::invalid_argument("another copy of a company kept on a server needs the company's path");
            m_connection = clsCompanyLocation::OfFile(companyPath).Open();
            return;
        }
        m_connection = dbConnection::create();
        const QString file = db.filePath();
        m_connection->open(file, dbKeyProvider::key(dbKeyProvider::dataDirectoryOf(file)), false);
    }
    // Begins a save of its own, which holds the lock until Finish.
    void StartSaving(qint64 masterCode = 1)
    {
        m_connection->beginGroup();
        m_connection->execute("UPDATE Master SET Name = 'Held' WHERE Code = ?", {masterCode});
    }
    void Finish()
    {
        if (m_connection->groupDepth() > 0)
            m_connection->rollbackGroup();
    }
    dbConnection& Connection() { return *m_connection; }

private:
    std::shared_ptr<dbConnection> m_connection;
};

// Answers every message with its first button, noting its text; the lock question (whose
// buttons are Retry and Cancel) is answered by `answer`, given how often it has been asked.
inline void AnswerLockQuestions(QStringList& texts, std::function<int(int asked)> answer)
{
    auto asked = std::make_shared<int>(0);
    clsInformation::SetAnswerer([&texts, answer = std::move(answer), asked](const InformationMessage& m) {
        texts << m.text;
        if (m.text != clsError::LockedQuestion())
            return 0;
        EXPECT_EQ(m.captions, (QStringList{"&Retry", "&Cancel"}));
        return answer(++*asked);
    });
}

// The answer of a user who cancels the first lock question, the other copy still saving, and
// answers Retry to the next once it has finished.
inline std::function<int(int asked)> CancelThenRetryOnceFinished(AnotherCopy& other)
{
    return [&other](int asked) {
        if (asked == 1)
            return 1;
        other.Finish();
        return 0;
    };
}
