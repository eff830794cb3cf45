/*
 * Stands in as the message box's answerer while the object lives: messages are recorded and
 * answered from one queue, and the answerer found at the start is put back at the end, so nested
 * scripts must end in reverse order of their start.
 */
#include "MessageScript.h"

#include <gtest/gtest.h>

MessageScript::MessageScript(std::vector<int> answers) : m_answers(answers.begin(), answers.end())
{
    m_previous = clsInformation::CurrentAnswerer();
    // The answerer keeps this object's address, so it must not outlive the object.
    clsInformation::SetAnswerer([this](const InformationMessage& message) { return Answer(message); });
}

MessageScript::~MessageScript()
{
    clsInformation::SetAnswerer(std::move(m_previous));
    if (!m_answers.empty())
        ADD_FAILURE() << m_answers.size() << " scripted message answer(s) left unused after " << m_shown.size()
                      << " message(s)";
}

void MessageScript::answer(std::initializer_list<int> answers)
{
    m_answers.insert(m_answers.end(), answers.begin(), answers.end());
}

QStringList MessageScript::texts() const
{
    QStringList texts;
    for (const InformationMessage& message : m_shown)
        texts << message.text;
    return texts;
}

int MessageScript::Answer(const InformationMessage& message)
{
    m_shown.push_back(message);
    const int safe = clsInformation::SafeAnswer(int(message.captions.size()));
    if (m_answers.empty())
        return m_realAfter ? RealWindow : safe;
    const int answer = m_answers.front();
    // Taken off before it is checked, so a wrong answer still uses up its turn.
    m_answers.pop_front();
    if (answer == RealWindow)
        return answer;
    // With two captions 0 and 1 pass and 2 fails; without captions only 0 passes.
    const bool valid = message.captions.isEmpty() ? answer == 0 : answer >= 0 && answer < message.captions.size();
    if (!valid) {
        ADD_FAILURE() << "scripted answer " << answer << " names no button of the message \""
                      << message.text.toStdString() << "\" (buttons: " << message.captions.join('|').toStdString()
                      << ")";
        return safe;
    }
    return answer;
}
