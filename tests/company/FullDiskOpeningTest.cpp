// A company whose disk is full when it is opened: opening writes the index of the file's log
// beside the file, which a full disk refuses. The user is told that the disk is full, which
// folder it holds and what to do, as a save on a full disk tells it; once there is room the
// company opens with everything in it. The disk is a small memory file system, filled up.
#include "support/CompanyFixture.h"

#include "clsDataManager.h"
#include "db/dbConnection.h"
#include "support/MessageScript.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

namespace {

class FullDiskOpening : public CompanyTest
{
protected:
    void TearDown() override
    {
        hub().closeCompanyConnection();
        if (mounted)
            ::umount2(QFile::encodeName(companyFolder()).constData(), MNT_DETACH);
        CompanyTest::TearDown();
    }
    // Puts the company folder on a memory file system just big enough for it, then fills that
    // up. False where this system lets no test mount one.
    bool onAFullDisk()
    {
        hub().closeCompanyConnection();
        const QString folder = companyFolder();
        const QString kept = folder + QStringLiteral(".kept");
        if (!QDir().rename(folder, kept) || !QDir().mkpath(folder))
            return false;
        const QByteArray size =
            "size=" + QByteArray::number(QFileInfo(kept + "/Data.db").size() + 256 * 1024);
        if (::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, size.constData()) != 0) {
            QDir(folder).removeRecursively();
            QDir().rename(kept, folder);
            return false;
        }
        mounted = true;
        for (const QString& name : QDir(kept).entryList(QDir::Files))
            if (!QFile::copy(kept + u'/' + name, folder + u'/' + name))
                return false;
        QDir(kept).removeRecursively();
        filler = folder + QStringLiteral("/filler");
        const int fd = ::open(QFile::encodeName(filler).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd < 0)
            return false;
        const QByteArray block(4096, 'x');
        while (::write(fd, block.constData(), block.size()) > 0) {
        }
        while (::write(fd, block.constData(), 1) > 0) {
        }
        const bool full = errno == ENOSPC;
        ::close(fd);
        return full;
    }

    bool mounted = false;
    QString filler;
};

TEST_F(FullDiskOpening, IsToldAsAFullDiskAndTheCompanyOpensOnceThereIsRoom)
{
    const qint64 masters = count(QStringLiteral("SELECT COUNT(*) FROM Master"));
    if (!onAFullDisk()) {
        if (!mounted)
            GTEST_SKIP() << "no memory file system can be mounted here";
        FAIL() << "the disk could not be filled";
    }
    MessageScript script;
    EXPECT_FALSE(hub().ConnectCompanyDataBase(false));
    EXPECT_EQ(script.texts(),
              QStringList{
                  QStringLiteral("The disk holding the folder %1 is full: the company cannot be opened, as "
                                 "opening it writes beside its file.\r\nFree some space on that disk and try "
                                 "again.")
                      .arg(QDir::toNativeSeparators(companyFolder()))});
    EXPECT_EQ(script.shown().at(0).icon, 4);
    EXPECT_FALSE(hub().ConnectDB());

    ASSERT_TRUE(QFile::remove(filler));
    MessageScript quiet;
    ASSERT_TRUE(hub().ConnectCompanyDataBase(false));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Master")), masters);
    EXPECT_EQ(quiet.texts(), QStringList());
}

} // namespace
