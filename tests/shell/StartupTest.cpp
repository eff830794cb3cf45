#include "support/TestEnvironment.h"

#include "clsDataManager.h"
#include "modStartup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

void write(const QString& path, const QByteArray& content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QByteArray read(const QString& path)
{
    QFile file(path);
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
        {"", QString()},
    };
    for (const Case& c : cases) {
        TemporaryProgramFolder folder;
        write(folder.file(QStringLiteral("Path.vs")), c.content);
        EXPECT_EQ(modGloble::ReadDataDirectory(), c.expected) << c.content.constData();
        EXPECT_EQ(read(folder.file(QStringLiteral("Path.vs"))), c.content);
        EXPECT_FALSE(QFileInfo::exists(c.expected)) << "no folder is created";
    }
}

TEST(StartupTest, InitialiseMakesTheFoldersKeepsItemListAndToleratesAFileNamedGrid)
{
    TemporaryProgramFolder folder;
    QDir().mkdir(folder.file(QStringLiteral("Design")));
    write(folder.file(QStringLiteral("Design/ItemLst.inf")), "Item 1\r\n");
    write(folder.file(QStringLiteral("Grid")), "not a folder");
    auto hub = modGloble::InitialiseApplication();
    ASSERT_TRUE(hub);
    EXPECT_EQ(&DataManager(), hub.get());
    EXPECT_EQ(hub->DataDirectory(), folder.file(QStringLiteral("Data")));
    EXPECT_TRUE(hub->hasCompanyObject());
    EXPECT_EQ(read(folder.file(QStringLiteral("Design/ItemLst.inf"))), QByteArray("Item 1\r\n"));
    EXPECT_TRUE(QFileInfo(folder.file(QStringLiteral("Grid"))).isFile());
    modGloble::CloseApplication(hub);
    EXPECT_FALSE(hub);
    EXPECT_FALSE(HasDataManager());
}

} // namespace
