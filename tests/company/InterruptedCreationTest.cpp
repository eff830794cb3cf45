#include "support/CompanyFixture.h"
#include "support/MessageScript.h"

#include "clsDataManager.h"
#include "db/dbConnection.h"
#include "db/dbKeyProvider.h"
#include "dvError.h"
#include "modCreateCompany.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>

#include <csignal>
#include <gtest/gtest.h>

namespace {

// Every step of creating and publishing a company, in order, as the creation names them.
QStringList allSteps(clsDataManager& hub)
{
    QStringList steps;
    modCreateCompany::SetStepProbe([&](const QString& step) { steps << step; });
    const bool made = CreateTestCompany(hub);
    modCreateCompany::SetStepProbe(nullptr);
    hub.closeCompanyConnection();
    EXPECT_TRUE(made);
    // A creation that failed named no folder (an empty path would be the working folder).
    if (!hub.DataPath().isEmpty())
        QDir(QFileInfo(hub.DataPath()).absolutePath()).removeRecursively();
    hub.setDataPath(QString());
    return steps;
}

class InterruptedCreation : public DvTest
{
protected:
    void TearDown() override
    {
        modCreateCompany::SetStepProbe(nullptr);
        hub().closeCompanyConnection();
        DvTest::TearDown();
    }
    // The data directory's entries besides the key file (and the server passwords kept with
    // it), hidden ones included.
    QStringList leftovers() const
    {
        QStringList names =
            QDir(dataDirectory())
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
        names.removeAll(QStringLiteral("Dovrane.key"));
        names.removeAll(QString::fromLatin1(dbKeyProvider::ServerPasswordsFileName));
        return names;
    }
};

TEST_F(InterruptedCreation, AFailureAtAnyStepLeavesNoFolderOrOnlyTheWholeCompany)
{
    const QStringList steps = allSteps(hub());
    // The stages the user sees and the creation's own steps, publishing included.
    for (const char* expected :
         {"Check Data Directory . . .", "Lock Taken", "Folder Made", "File Created", "Tables Defined",
          "Create Default Accounts . . .", "Rows Written", "Closed", "Renamed", "Connected"})
        EXPECT_TRUE(steps.contains(QString::fromLatin1(expected))) << expected;
    ASSERT_TRUE(leftovers().isEmpty()) << leftovers().join(' ').toStdString();

    const int named = int(steps.indexOf(QStringLiteral("Renamed")));
    for (int i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(steps[i].toStdString());
        modCreateCompany::SetStepProbe([&](const QString& step) {
            if (step == steps[i])
                throw dvError(dvErr::PathFileAccess, QStringLiteral("injected failure"));
        });
        EXPECT_FALSE(CreateTestCompany(hub()));
        modCreateCompany::SetStepProbe(nullptr);
        EXPECT_EQ(hub().CompanyConnection(), nullptr);
        if (i < named) {
            EXPECT_TRUE(leftovers().isEmpty()) << leftovers().join(' ').toStdString();
            EXPECT_TRUE(hub().DataPath().isEmpty());
            continue;
        }
        // Once named the company is whole: it stays, and opens.
        ASSERT_EQ(leftovers(), QStringList{"Comp0001"});
        hub().setDataPath(QDir(dataDirectory()).filePath("Comp0001/Data.db"));
        ASSERT_TRUE(hub().ConnectCompanyDataBase(false));
        EXPECT_GT(hub().CompanyConnection()->scalar("SELECT COUNT(*) FROM Master").toInt(), 100);
        hub().closeCompanyConnection();
        QDir(QDir(dataDirectory()).filePath("Comp0001")).removeRecursively();
    }
}

TEST_F(InterruptedCreation, ACreationKilledAtAStepLeavesNoCompanyAndTheNextOneCleansUp)
{
    GTEST_FLAG_SET(death_test_style, "fast");
    for (const char* at : {"Lock Taken", "Folder Made", "Tables Defined", "Create Default Accounts . . .",
                           "Rows Written", "Closed"}) {
        SCOPED_TRACE(at);
        EXPECT_EXIT(
            {
                modCreateCompany::SetStepProbe([at](const QString& step) {
                    if (step == QLatin1String(at))
                        std::raise(SIGKILL);
                });
                CreateTestCompany(hub());
            },
            ::testing::KilledBySignal(SIGKILL), "");
        // What the killed creation left is no company folder.
        for (const QString& name : leftovers())
            EXPECT_FALSE(name.startsWith("Comp")) << name.toStdString();
    }
    EXPECT_FALSE(leftovers().isEmpty());

    ASSERT_TRUE(CreateTestCompany(hub()));
    EXPECT_EQ(hub().DataPath(), QDir(dataDirectory()).filePath("Comp0001/Data.db"));
    hub().closeCompanyConnection();
    EXPECT_EQ(leftovers(), QStringList{"Comp0001"});
}

TEST_F(InterruptedCreation, ADataDirectoryThatCannotBeMadeIsRefusedNamingItAndPathVs)
{
    QFile file(programFile("Taken"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const QString impossible = programFile("Taken/Data");
    hub().setDataDirectory(impossible);
    MessageScript script;
    EXPECT_FALSE(CreateTestCompany(hub()));
    ASSERT_EQ(script.texts().size(), 1) << script.texts().join('|').toStdString();
    const QString text = script.texts().front();
    EXPECT_TRUE(text.startsWith("The data directory cannot be made:")) << text.toStdString();
    EXPECT_TRUE(text.contains(impossible) && text.contains(programFile("Path.vs"))) << text.toStdString();
    EXPECT_TRUE(QFileInfo(programFile("Taken")).isFile());
}

TEST_F(InterruptedCreation, TheNextCreationRemovesOnlyFoldersWhoseCreatorIsGone)
{
    const QDir data(dataDirectory());
    // A creation still running in another program holds the lock beside its folder.
    QLockFile running(data.filePath(".NewCompany-77-beef.lock"));
    ASSERT_TRUE(running.tryLock(0));
    ASSERT_TRUE(data.mkdir(".NewCompany-77-beef"));
    // One whose program is gone left its folder without a lock.
    ASSERT_TRUE(data.mkpath(".NewCompany-78-cafe/x"));
    ASSERT_TRUE(CreateTestCompany(hub()));
    hub().closeCompanyConnection();
    EXPECT_EQ(leftovers(), (QStringList{".NewCompany-77-beef", ".NewCompany-77-beef.lock", "Comp0001"}));
}

// The creation gives its lock up when the company gets its name: its own removal of the lock
// file finds it and warns of nothing, and nothing of the creation is left besides the company.
TEST_F(InterruptedCreation, APublishedCreationReleasesItsLockWithoutAWarning)
{
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtWarningMsg || type == QtCriticalMsg)
            warnings << text;
    });
    const bool made = CreateTestCompany(hub());
    hub().closeCompanyConnection();
    // A second creation in the same program gives up nothing of the first.
    const bool second = CreateTestCompany(hub());
    hub().closeCompanyConnection();
    qInstallMessageHandler(previous);
    EXPECT_TRUE(made && second);
    EXPECT_TRUE(warnings.filter(QStringLiteral("lock file")).isEmpty()) << warnings.join('|').toStdString();
    EXPECT_EQ(leftovers(), (QStringList{"Comp0001", "Comp0002"}));
}

} // namespace
