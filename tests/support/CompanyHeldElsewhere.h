#pragma once
#include <QProcess>
#include <QString>
#include <gtest/gtest.h>

// Another copy of the program, a process of its own, holding the company's lock while it
// saves: from the moment it is made (it waits until the other copy says it holds the lock)
// until Release(). The program's next write meets the lock after its busy wait.
class CompanyHeldElsewhere
{
public:
    explicit CompanyHeldElsewhere(const QString& databaseFile)
    {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QStringLiteral(DOVRANE_HOLD_COMPANY), {databaseFile});
        EXPECT_TRUE(m_process.waitForStarted(-1)) << m_process.errorString().toStdString();
        while (m_process.state() == QProcess::Running && !m_process.canReadLine())
            m_process.waitForReadyRead(-1);
        m_held = m_process.readLine().trimmed() == "held";
        EXPECT_TRUE(m_held) << "the other copy could not hold the company";
    }
    ~CompanyHeldElsewhere() { Release(); }
    CompanyHeldElsewhere(const CompanyHeldElsewhere&) = delete;
    CompanyHeldElsewhere& operator=(const CompanyHeldElsewhere&) = delete;

    bool Held() const { return m_held && m_process.state() == QProcess::Running; }
    // The other copy finishes its save and ends: the company is free again.
    void Release()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.write("\n");
        m_process.closeWriteChannel();
        m_process.waitForFinished(-1);
        m_held = false;
    }

private:
    QProcess m_process;
    bool m_held = false;
};
