/*
 * Checks how the program finds its data folder at start, what starting and closing do to the
 * folders, and that closing waits for pending prints. The folder comes from the first line of
 * Path.vs; when that is missing or blank, the Data folder beside it is used and written back to
 * the file. InitialiseApplication gives the hub that CloseApplication later takes and clears. A
 * fresh temporary program folder for each case keeps one Path.vs from reaching the next.
 */
#include "support/MessageScript.h"
#include "support/TestEnvironment.h"

#include "printing/StandInPrinter.h"

#include "clsDataManager.h"
#include "clsTextModePrinter.h"
#include "modStartup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

void write(const QString& path, const QByteArray& content)
{
    QFile file(path);
    // A failed ASSERT leaves this helper but not the calling test, and it needs a function that
    // returns void.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QByteArray read(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty, so callers cannot tell it from an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(StartupTest, MissingPathFileIsWrittenWithTheDataFolder)
{
    TemporaryProgramFolder folder;
    const QString data = folder.file(QStringLiteral("Data"));
    EXPECT_EQ(modGloble::ReadDataDirectory(), data);
    EXPECT_EQ(read(folder.file(QStringLiteral("Path.vs"))), (data + QStringLiteral("\r\n")).toUtf8());
    EXPECT_TRUE(QFileInfo(data).isDir());
}

TEST(StartupTest, PathFileFirstLineIsTrimmedAndNeverRewritten)
{
    struct Case
    {
        QByteArray content;
        QString expected;
    };
    const Case cases[] = {
        {"   /srv/books  \r\n/other\r\n", QStringLiteral("/srv/books")},
        {"/no/such/folder\n", QStringLiteral("/no/such/folder")},
    };
    for (const Case& c : cases) {
        TemporaryProgramFolder folder;
        write(folder.file(QStringLiteral("Path.vs")), c.content);
        EXPECT_EQ(modGloble::ReadDataDirectory(), c.expected) << c.content.constData();
        EXPECT_EQ(read(folder.file(QStringLiteral("Path.vs"))), c.content);
        // A folder named in the file is returned even if it does not exist, and is not made; the
        // Data fallback, by contrast, is created.
        EXPECT_FALSE(QFileInfo::exists(c.expected)) << "no folder is created";
    }
}

TEST(StartupTest, EmptyPathFileFallsBackToTheDataFolderWithANotice)
{
    // In the second content the first line is blank and the second holds a path: the blank line
    // decides, and /second/line is not used.
    for (const QByteArray& content : {QByteArray(), QByteArray("   \r\n/second/line\r\n")}) {
        TemporaryProgramFolder folder;
        const QString pathFile = folder.file(QStringLiteral("Path.vs"));
        write(pathFile, content);
        MessageScript script;
        const QString data = folder.file(QStringLiteral("Data"));
        EXPECT_EQ(modGloble::ReadDataDirectory(), data);
        EXPECT_TRUE(QFileInfo(data).isDir());
        EXPECT_EQ(read(pathFile), (data + QStringLiteral("\r\n")).toUtf8());
        // An ASSERT, as the checks below index the first text.
        ASSERT_EQ(script.texts().size(), 1);
        EXPECT_TRUE(script.texts()[0].contains(pathFile) && script.texts()[0].contains(data))
            << script.texts()[0].toStdString();
        EXPECT_FALSE(script.texts()[0].contains("Path not found"));
    }
}

TEST(StartupTest, RelativePathIsTakenFromTheProgramFolderNotTheStartingFolder)
{
    TemporaryProgramFolder folder;
    QTemporaryDir started;
    const QString previous = QDir::currentPath();
    // Moves the working folder away from the program folder, so that a path resolved against the
    // wrong one would differ.
    ASSERT_TRUE(QDir::setCurrent(started.path()));
    write(folder.file(QStringLiteral("Path.vs")), "Books/Data\r\n");
    EXPECT_EQ(modGloble::ReadDataDirectory(), folder.file(QStringLiteral("Books/Data")));
    auto hub = modGloble::InitialiseApplication();
    EXPECT_EQ(hub->DataDirectory(), folder.file(QStringLiteral("Books/Data")));
    modGloble::CloseApplication(hub);
    // The working folder belongs to the whole process, so it is put back for the tests that follow
    // and before the temporary folder goes.
    QDir::setCurrent(previous);
    EXPECT_TRUE(QDir(started.path()).isEmpty()) << "nothing is made in the folder the program started from";
}

TEST(StartupTest, InitialiseMakesTheFoldersKeepsItemListAndToleratesAFileNamedGrid)
{
    TemporaryProgramFolder folder;
    QDir().mkdir(folder.file(QStringLiteral("Design")));
    write(folder.file(QStringLiteral("Design/ItemLst.inf")), "Item 1\r\n");
    // A plain file takes the name Grid, so no folder of that name can be made; the start must
    // succeed all the same.
    write(folder.file(QStringLiteral("Grid")), "not a folder");
    auto hub = modGloble::InitialiseApplication();
    ASSERT_TRUE(hub);
    EXPECT_EQ(&DataManager(), hub.get());
    EXPECT_EQ(hub->DataDirectory(), folder.file(QStringLiteral("Data")));
    EXPECT_TRUE(hub->hasCompanyObject());
    EXPECT_EQ(read(folder.file(QStringLiteral("Design/ItemLst.inf"))), QByteArray("Item 1\r\n"));
    EXPECT_TRUE(QFileInfo(folder.file(QStringLiteral("Grid"))).isFile());
    modGloble::CloseApplication(hub);
    // CloseApplication empties the caller's own pointer as well as the global access to the hub.
    EXPECT_FALSE(hub);
    EXPECT_FALSE(HasDataManager());
}

// Prints handed to the text-mode printer just before the program closes all reach it, in turn:
// the close does not cut off the jobs still waiting for the one printing.
TEST(StartupTest, TheCloseLetsThePrintsHandedOverJustBeforeReachThePrinter)
{
    TemporaryProgramFolder folder;
    StandInPrinter lp;
    auto hub = modGloble::InitialiseApplication();
    ASSERT_TRUE(hub);
    QByteArray handed;
    for (int i = 1; i <= 3; ++i) {
        const QByteArray page = "invoice " + QByteArray::number(i) + "\f\r\n";
        // The same Inv.tmp is overwritten on each round while earlier jobs may still wait. The
        // printed bytes can match handed only if each job keeps the page as it was when Print was
        // called.
        write(folder.file(QStringLiteral("Inv.tmp")), page);
        ASSERT_TRUE(clsTextModePrinter::Instance().Print(clsTextModePrinter::Method::Raw,
                                                         folder.file(QStringLiteral("Inv.tmp")), 1));
        handed += page;
    }
    modGloble::CloseApplication(hub);
    EXPECT_EQ(clsTextModePrinter::Instance().RunningJobs(), 0);
    EXPECT_EQ(lp.CallsByName(), QStringList(3, QStringLiteral("-o raw Inv.tmp")));
    EXPECT_EQ(lp.Printed(), handed);
}

} // namespace
