#pragma once
#include "clsInformation.h"

#include <QStringList>
#include <deque>
#include <vector>

// Scripts the user's answers to the message box for the life of one object:
//
//     MessageScript s({1, 0});        // the first message gets button 1, the second button 0
//     ...code that asks...
//     EXPECT_EQ(s.shown()[0].text, "Do You Want Quit Now ???");
//
// Every message shown meanwhile is recorded. Once the answers run out a message gets the safe
// answer (button 1 when there is one, else 0). An answer of RealWindow shows the real window
// for that message (drive it with keys from a QTimer). Answers left unused at the end, and an
// answer naming a button the message does not have, fail the test.
class MessageScript
{
public:
    static constexpr int RealWindow = clsInformation::ShowWindow;

    explicit MessageScript(std::vector<int> answers = {});
    ~MessageScript();
    MessageScript(const MessageScript&) = delete;
    MessageScript& operator=(const MessageScript&) = delete;

    // Adds answers after those given so far.
    void answer(std::initializer_list<int> answers);
    // Once the answers given run out, every message shows the real window, answered by the
    // keys typed (a clerk typing by rote answers the notices himself).
    void realWindowsAfter() { m_realAfter = true; }

    const std::vector<InformationMessage>& shown() const { return m_shown; }
    QStringList texts() const;
    std::size_t unusedAnswers() const { return m_answers.size(); }

private:
    int Answer(const InformationMessage& message);

    std::deque<int> m_answers;
    bool m_realAfter = false;
    std::vector<InformationMessage> m_shown;
    clsInformation::Answerer m_previous;
};
