// A company file with a page zeroed in the middle opens as any other (no opening reads that
// page); the check of the whole file that follows the opening tells the user at once, and what
// to do, while the company stays open for the user. A whole company opens without a word.
#include "MainWindowFixture.h"

#include "support/CompanyFixture.h"

#include "db/dbKeyProvider.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>

namespace {

class WholeFileCheckTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        MessageScript answers({0, 0});
        createCompany();
        file = QDir(hub().DataDirectory()).filePath(QStringLiteral("Comp0001/Data.db"));
        // Narrations kept by the company: a table with rows that opening the company never reads.
        auto db = dbConnection::create();
        db->open(file, dbKeyProvider::key(dbKeyProvider::dataDirectoryOf(file)), false);
        for (int code = 1; code <= 3; ++code)
            db->execute(QStringLiteral("INSERT INTO StdNarr (Code, Narration1) VALUES (?, ?)"),
                        {code, QStringLiteral("Paid by cheque %1").arg(code)});
    }
    void TearDown() override
    {
        if (main->CompanyOpen())
            key(1, Qt::Key_Q);
        MainWindowTest::TearDown();
    }
    // Lets the window system run until the check started by the opening has told its result.
    void checkEnds()
    {
        while (hub().WholeFileCheckRunning())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::processEvents();
    }

    QString file;
};

TEST_F(WholeFileCheckTest, AZeroedPageInTheMiddleIsToldAtOnceAfterTheCompanyOpens)
{
    const int page = ZeroTablePage(file, QStringLiteral("StdNarr"));
    ASSERT_GT(page, 1);
    ASSERT_LT(qint64(page) * 4096, QFileInfo(file).size()) << "the page is inside the file, not its last";

    MessageScript script;
    openCompany();
    ASSERT_TRUE(main->CompanyOpen()) << shown(script).join('|').toStdString();
    checkEnds();
    const QStringList texts = shown(script);
    ASSERT_EQ(texts.size(), 1) << texts.join('|').toStdString();
    EXPECT_TRUE(texts[0].startsWith(QStringLiteral("The company \"Shree Traders\" is damaged: the check of its whole "
                                                   "file ") +
                                    QDir::toNativeSeparators(file) + QStringLiteral(" found: ")))
        << texts[0].toStdString();
    EXPECT_TRUE(texts[0].endsWith(QStringLiteral("Close the company (Company > Close) and restore it from a backup "
                                                 "(Company > Restore).")))
        << texts[0].toStdString();
    // The user was not held up: the company is open and takes work.
    EXPECT_TRUE(main->CompanyOpen());
    EXPECT_TRUE(hub().SaveEntryConfig(QStringLiteral("CurrentDate"), QString(), QStringLiteral("10/04/2026")));
}

TEST_F(WholeFileCheckTest, AWholeCompanyOpensWithoutAMessage)
{
    MessageScript script;
    openCompany();
    ASSERT_TRUE(main->CompanyOpen());
    checkEnds();
    EXPECT_EQ(shown(script), QStringList());
}

TEST_F(WholeFileCheckTest, ACheckOfACompanyClosedMeanwhileTellsNothing)
{
    ASSERT_GT(ZeroTablePage(file, QStringLiteral("StdNarr")), 1);
    MessageScript script;
    hub().setDataPath(file);
    ASSERT_TRUE(hub().ConnectCompanyDataBase(false));
    hub().StartWholeFileCheck();
    EXPECT_TRUE(hub().WholeFileCheckRunning());
    hub().closeCompanyConnection();
    EXPECT_FALSE(hub().WholeFileCheckRunning());
    QCoreApplication::processEvents();
    EXPECT_EQ(shown(script), QStringList());
}

} // namespace
