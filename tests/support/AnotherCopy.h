#pragma once
#include "clsCompanyLocation.h"
#include "clsDataManager.h"
#include "clsError.h"
#include "clsInformation.h"
#include "db/dbConnection.h"

#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

// Another copy of the program on the company the hub has open: on a file company a connection
// of its own to the company's file, on a server company another computer's connection to the
// same company. While it saves, it holds the company's write lock, as a save of the program
// does, and this copy's writes meet it after a wait (the file's busy wait, the server's lock
// wait) shortened from the program's 2 s.
class AnotherCopy
{
public:
    explicit AnotherCopy(clsDataManager& hub)
        : m_connection(clsCompanyLocation::OfFile(hub.DataPath()).Open())
    {
        hub.CompanyConnection()->setBusyTimeoutMs(50);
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
