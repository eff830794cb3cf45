#pragma once
#include "clsCompanyLocation.h"
#include "db/dbServer.h"

#include <QDir>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

// Another copy of the program, a process of its own, holding the company's lock while it
// saves: from the moment it is made (it waits until the other copy says it holds the lock)
// until Release(). The program's next write meets the lock after its wait (the file's busy
// wait, the server's lock wait). A company kept on a server is held by another computer: the
// process has a program folder of its own, whose company folder names the company's place on
// the server with its password, as a second computer of the shop lists it.
class CompanyHeldElsewhere
{
public:
    // `databaseFile`: the company's database path, as the company list gives it.
    explicit CompanyHeldElsewhere(const QString& databaseFile)
    {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QStringLiteral(DOVRANE_HOLD_COMPANY), {databasePathElsewhere(databaseFile)});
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
    // The path the other copy opens the company by: the file itself, or the company as the
    // other computer's program folder lists it.
    QString databasePathElsewhere(const QString& databaseFile)
    {
        const clsCompanyLocation company = clsCompanyLocation::OfFile(databaseFile);
        if (!company.OnServer())
            return databaseFile;
        m_home = std::make_unique<QTemporaryDir>();
        const QString folder = QDir(m_home->path()).filePath(QStringLiteral("Data/Comp0001"));
        EXPECT_TRUE(QDir().mkpath(folder));
        clsCompanyLocation::OfFolder(folder).PlaceOnServer(company.ServerPlace(), company.ServerAddress().password);
        return clsCompanyLocation::OfFolder(folder).DatabaseFile();
    }

    std::unique_ptr<QTemporaryDir> m_home;
    QProcess m_process;
    bool m_held = false;
};
