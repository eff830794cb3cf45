/*
 * Works the frmCompany window by key presses through the backup, restore and deletion of a
 * company, and checks the messages shown and the files left on disk. The number given to
 * setFormType decides what Return does on a company: 1 opens it, 2 deletes it, 3 backs it up and 5
 * lists its backups. MessageScript answers the message boxes and keeps their texts, and
 * ModalDriver fills in the password window; both must be in place before the key is sent. The last
 * fixture moves the company folder to a small memory disk that is filled at a chosen moment.
 */
#include "support/CompanyFixture.h"
#include "support/MessageScript.h"
#include "support/ModalDriver.h"

#include "clsBackupFolder.h"
#include "clsCompany.h"
#include "clsCompanyFiles.h"
#include "clsCompanyLocation.h"
#include "clsDataManager.h"
#include "db/dbConnection.h"
#include "frmCompany.h"
#include "modPassword.h"
#include "ui/VSFlexGrid.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

// The company "Shree Traders" with its super user (password "adm@123"), closed, in the list.
class CompanyBackupList : public CompanyTest
{
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        modPassword::SetIterationsForTesting(1000);
        company = std::make_shared<clsCompany>();
        hub().setCompanyObject(company);
        db().execute(u"INSERT INTO COMPANY_MASTER (COMPANY_CODE, COMPANY_NAME) VALUES (1, 'Shree Traders')"_s);
        // voucherKinds() counts the codes above 900: 1 as set up here, 2 after addVoucherKind(),
        // and 1 again when a backup taken before that is restored.
        db().execute(u"INSERT INTO VchMaster (Code, Name) VALUES (901, 'First')"_s);
        ASSERT_TRUE(company->CreateNewUser(u"Admin"_s, u"adm@123"_s));
        // The tests start with no company open in the hub, and several check that it is still so
        // at their end.
        hub().closeCompanyConnection();
    }
    void TearDown() override
    {
        // The window is destroyed before the base fixture cleans up; as a member it would
        // otherwise live on until the fixture itself is destroyed.
        list.reset();
        modPassword::SetIterationsForTesting(0);
        CompanyTest::TearDown();
    }

    void showList(int formType)
    {
        // A second call destroys the earlier window, so pointers to its grids must not be kept
        // across calls. That is why backups() asks the current window each time.
        list = std::make_unique<frmCompany>();
        list->setFormType(formType);
        list->show();
        QCoreApplication::processEvents();
        list->vsfCompany()->setRow(1);
    }
    VSFlexGrid* backups() const { return list->vsfDisplay(); }

    qint64 voucherKinds()
    {
        // Reads the file through a connection of its own, so the count can be taken while the hub
        // has no company open.
        return clsCompanyLocation::OfFile(companyFile())
            .OpenForReading()
            ->scalar(u"SELECT COUNT(*) FROM VchMaster WHERE Code > 900"_s)
            .toLongLong();
    }

    void addVoucherKind()
    {
        // A failed ASSERT returns from this helper only; the test that called it runs on with the
        // failure recorded.
        ASSERT_TRUE(hub().ConnectCompanyDataBase(false));
        db().execute(u"INSERT INTO VchMaster (Code, Name) VALUES (902, 'Since the backup')"_s);
        hub().closeCompanyConnection();
    }

    // The backups of the company listed, with a dated copy of today.
    QString listBackups()
    {
        // The backup is made before the second row is added, so that company and backup differ, 2
        // rows against 1, and a restore that should not have run would show.
        const QString folder = clsCompanyFiles::BackUpCompany(companyFile());
        addVoucherKind();
        showList(5);
        QTest::keyClick(list->vsfCompany(), Qt::Key_Return);
        return folder;
    }

    std::shared_ptr<clsCompany> company;
    std::unique_ptr<frmCompany> list;
};

ModalDriver::Step typePassword(const QString& password)
{
    // Returned as a step to be run later, because the password window exists only while the key
    // press that opens it is being handled. The password is captured by value, so the step does
    // not depend on the caller's string.
    return [password](QWidget* w) {
        EXPECT_EQ(w->objectName(), u"frmUserPassword"_s);
        type(w, "txtSmartText_0", password);
        pressKey(w, Qt::Key_Return);
    };
}

TEST_F(CompanyBackupList, ABackupThenItsRestoreFromTheList)
{
    showList(3);
    // One answer for each box, in order: 0 agrees or closes a notice, and 1, used further down, is
    // No.
    MessageScript script({0, 0});
    QTest::keyClick(list->vsfCompany(), Qt::Key_Return);
    EXPECT_EQ(script.texts(), (QStringList{u"Do You Want BackUp\r\nThis Company Data ????"_s,
                                           u"Data Backup Successfully\r\nCompleted In Your Data Directory"_s}));
    const QStringList made = QDir(companyFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_EQ(made.size(), 1);
    clsBackupFolder::Entry taken;
    ASSERT_TRUE(clsBackupFolder::ReadName(made[0], taken));
    EXPECT_TRUE(taken.hasTime);
    EXPECT_EQ(taken.taken.date(), QDate::currentDate());
    EXPECT_TRUE(QFileInfo::exists(QDir(companyFolder()).filePath(made[0] + u"/Data.db"_s)));
    addVoucherKind();
    ASSERT_EQ(voucherKinds(), 2);

    showList(5);
    QTest::keyClick(list->vsfCompany(), Qt::Key_Space);
    ASSERT_TRUE(backups()->isVisible());
    EXPECT_EQ(backups()->TextMatrix(0, 0), u"From - Shree Traders"_s);
    // Row 0 is the heading, so two rows mean one backup.
    ASSERT_EQ(backups()->Rows(), 2);
    EXPECT_EQ(backups()->TextMatrix(1, 0), taken.Caption());
    // Column 0 shows the caption to the user, while the hidden column 1 carries the full path of
    // the backup's folder.
    EXPECT_EQ(backups()->TextMatrix(1, 1), QDir(companyFolder()).filePath(made[0]));
    EXPECT_TRUE(backups()->ColHidden(1));

    MessageScript restore({0, 0});
    {
        // The key press returns only after the boxes and the password window are done with, so
        // this block covers the whole restore.
        ModalDriver driver({typePassword(u"adm@123"_s)});
        QTest::keyClick(backups(), Qt::Key_Return);
    }
    EXPECT_EQ(restore.texts(), (QStringList{u"Do You Want Restore\r\nThis Company Data ????"_s,
                                            u"Data Restoration Successfully Completed"_s}));
    // Row 902 came after the backup, so a count of 1 shows that the file now holds the backup's
    // data.
    EXPECT_EQ(voucherKinds(), 1);
    EXPECT_FALSE(backups()->isVisible());
    EXPECT_EQ(hub().CompanyConnection(), nullptr);
}

TEST_F(CompanyBackupList, ABackupThatCannotBeMadeSaysWhyAndLeavesNoFolder)
{
    // Damaged deep inside: the list still reads the company's name, the copy's check refuses it.
    damageDeepInside();
    showList(3);
    ASSERT_EQ(list->vsfCompany()->TextMatrix(1, 0), u"Shree Traders"_s);
    MessageScript script({0, 0});
    QTest::keyClick(list->vsfCompany(), Qt::Key_Return);
    ASSERT_EQ(script.texts().size(), 2);
    EXPECT_TRUE(script.texts()[1].startsWith(u"No backup was made of the company \"Shree Traders\":"_s))
        << script.texts()[1].toStdString();
    EXPECT_TRUE(QDir(companyFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
}

// A wrong password is told (on the file and on a server alike); an abandoned prompt is not.
TEST_F(CompanyBackupList, AWrongOrEmptyPasswordOrNoneSetChangesNothing)
{
    const QString folder = listBackups();
    struct Case
    {
        const char* name;
        QString typed;
        bool passwordSet;
    };
    // The order of the cases matters: "none set" clears the stored password for good, and the
    // other two need it still in place.
    for (const Case& c : {Case{"wrong", u"guess"_s, true}, Case{"empty", QString(), true}, Case{"none set", QString(), false}}) {
        SCOPED_TRACE(c.name);
        if (!c.passwordSet) {
            ASSERT_TRUE(hub().ConnectCompanyDataBase(false));
            db().execute(u"UPDATE USER_MASTER SET USER_PASSWORD = ''"_s);
            hub().closeCompanyConnection();
        }
        // Read after the UPDATE above, so that the comparison shows only what the key presses
        // changed.
        const QByteArray start = fileBytes(companyFile());
        for (bool deleting : {false, true}) {
            QTest::keyClick(list->vsfCompany(), Qt::Key_Return);
            ASSERT_TRUE(backups()->isVisible());
            // A deletion asks two questions before the password and a restore asks one.
            MessageScript script(deleting ? std::vector<int>{0, 0} : std::vector<int>{0});
            const auto act = [&] {
                if (deleting)
                    QTest::keyClick(backups(), Qt::Key_D, Qt::AltModifier);
                else
                    QTest::keyClick(backups(), Qt::Key_Return);
            };
            if (c.passwordSet) {
                ModalDriver driver({typePassword(c.typed)});
                act();
            } else {
                act(); // no password is asked for
            }
            // The questions, and for a wrong password that it is wrong: no notice of a success.
            const bool wrong = c.passwordSet && !c.typed.isEmpty();
            // With "guess" a deletion gives 2 + 1 = 3 texts and a restore 1 + 1 = 2. An empty
            // password, or none set, adds no text at all.
            ASSERT_EQ(script.texts().size(), (deleting ? 2 : 1) + (wrong ? 1 : 0))
                << script.texts().join('|').toStdString();
            if (wrong)
                EXPECT_EQ(script.texts().last(),
                          u"The Super User's password is not right: nothing was done and the company is as it was."_s);
            EXPECT_EQ(fileBytes(companyFile()), start);
            EXPECT_TRUE(QFileInfo::exists(QDir(folder).filePath(u"Data.db"_s)));
            EXPECT_EQ(hub().CompanyConnection(), nullptr);
            // Esc puts the backups away, so the next round has to list them anew from the company
            // grid.
            QTest::keyClick(backups(), Qt::Key_Escape);
        }
    }
}

TEST_F(CompanyBackupList, OtherKeysAndAnEmptyListDoNothing)
{
    const QString folder = listBackups();
    // No box is expected in this test, so no answers are given and the list of texts has to stay
    // empty.
    MessageScript script;
    // Deleting is on Alt+D. Ctrl+D and Alt+Shift+D must not trigger it, so one modifier too many
    // or another one in its place does not count.
    for (Qt::KeyboardModifiers modifiers : {Qt::KeyboardModifiers(Qt::ControlModifier),
                                            Qt::KeyboardModifiers(Qt::AltModifier | Qt::ShiftModifier)})
        QTest::keyClick(backups(), Qt::Key_D, modifiers);
    EXPECT_TRUE(script.texts().isEmpty());
    EXPECT_TRUE(QFileInfo::exists(folder));

    // Esc hides the backups first, then closes the window.
    QTest::keyClick(backups(), Qt::Key_Escape);
    EXPECT_FALSE(backups()->isVisible());
    EXPECT_TRUE(list->isVisible());

    // The folder is removed behind the window's back; the next Return reads the disk again and
    // finds no backup. Only the heading row is left, and the keys then have nothing to act on.
    QDir(folder).removeRecursively();
    QTest::keyClick(list->vsfCompany(), Qt::Key_Return);
    ASSERT_TRUE(backups()->isVisible());
    EXPECT_EQ(backups()->Rows(), 1);
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Space})
        QTest::keyClick(backups(), key);
    QTest::keyClick(backups(), Qt::Key_D, Qt::AltModifier);
    EXPECT_TRUE(script.texts().isEmpty());
}

TEST_F(CompanyBackupList, DeletingABackupWithItsPassword)
{
    const QString folder = listBackups();
    // Two questions and the closing notice.
    MessageScript script({0, 0, 0});
    {
        ModalDriver driver({typePassword(u"adm@123"_s)});
        QTest::keyClick(backups(), Qt::Key_D, Qt::AltModifier);
    }
    EXPECT_EQ(script.texts().last(), u"Backup Successfully Deleted"_s);
    EXPECT_FALSE(QFileInfo::exists(folder));
    EXPECT_FALSE(backups()->isVisible());
    // Both rows, 901 and 902, are still there: deleting a backup does not touch the company.
    EXPECT_EQ(voucherKinds(), 2);
}

TEST_F(CompanyBackupList, ADamagedCompanyIsRestoredWithThePasswordOfItsBackup)
{
    const QString folder = clsCompanyFiles::BackUpCompany(companyFile());
    // Losing its last 100 bytes makes the file unreadable even for the company's name, unlike
    // damageDeepInside(), so the list shows the damaged caption instead.
    QFile::resize(companyFile(), QFileInfo(companyFile()).size() - 100);
    showList(5);
    ASSERT_EQ(list->vsfCompany()->TextMatrix(1, 0), frmCompany::DamagedCaption());
    QTest::keyClick(list->vsfCompany(), Qt::Key_Return);
    ASSERT_TRUE(backups()->isVisible());
    MessageScript script({0, 0});
    {
        // The damaged company cannot supply its super user any more, so the password has to be
        // accepted on the strength of the backup.
        ModalDriver driver({typePassword(u"adm@123"_s)});
        QTest::keyClick(backups(), Qt::Key_Return);
    }
    EXPECT_EQ(script.texts().last(), u"Data Restoration Successfully Completed"_s);
    EXPECT_EQ(voucherKinds(), 1);
    // The name is back in place of the damaged caption, so the list was refreshed after the
    // restore.
    EXPECT_EQ(list->vsfCompany()->TextMatrix(1, 0), u"Shree Traders"_s);
    EXPECT_TRUE(QFileInfo::exists(folder));
}

// A company that cannot be opened any more is to be restored from its newest backup, named.
TEST_F(CompanyBackupList, ADamagedCompanyNamesItsNewestBackupToRestore)
{
    const QString older = clsCompanyFiles::BackUpCompany(companyFile());
    const QString newest = clsCompanyFiles::BackUpCompany(companyFile());
    // The two backups are made one right after the other and must still get folders of their own;
    // with a single folder there would be no newest one to name.
    ASSERT_NE(older, newest);
    clsBackupFolder::Entry taken;
    ASSERT_TRUE(clsBackupFolder::ReadName(QFileInfo(newest).fileName(), taken));
    QFile::resize(companyFile(), QFileInfo(companyFile()).size() - 100);
    showList(1);
    ASSERT_EQ(list->vsfCompany()->TextMatrix(1, 0), frmCompany::DamagedCaption());
    MessageScript script;
    QTest::keyClick(list->vsfCompany(), Qt::Key_Return);
    ASSERT_EQ(script.texts().size(), 1);
    // Only the end is compared, because the text before it gives the reason for the failure, which
    // this test leaves open.
    EXPECT_TRUE(script.texts()[0].endsWith(
        QStringLiteral("\r\nRestore the company from its backup of %1 (Company > Restore).")
            .arg(taken.Caption())))
        << script.texts()[0].toStdString();
}

TEST_F(CompanyBackupList, DeletingACompanyRemovesItsFolderWithItsBackups)
{
    clsCompanyFiles::BackUpCompany(companyFile());
    showList(2);
    ASSERT_EQ(list->vsfCompany()->TextMatrix(1, 0), u"Shree Traders"_s);

    // A No to the second question leaves everything in place.
    MessageScript no({0, 1});
    // No ModalDriver is needed here, since the refusal comes before the password would be asked
    // for.
    QTest::keyClick(list->vsfCompany(), Qt::Key_Return);
    EXPECT_TRUE(clsCompanyLocation::OfFile(companyFile()).Exists());

    MessageScript yes({0, 0, 0});
    {
        ModalDriver driver({typePassword(u"adm@123"_s)});
        QTest::keyClick(list->vsfCompany(), Qt::Key_Return);
    }
    EXPECT_EQ(yes.texts().last(), u"Company Successfully Deleted"_s);
    EXPECT_FALSE(QFileInfo::exists(companyFolder()));
    EXPECT_EQ(list->vsfCompany()->TextMatrix(1, 1), QString());
}

} // namespace

#include <atomic>
#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/fanotify.h>
#include <sys/mount.h>
#include <thread>
#include <unistd.h>

namespace {

// A disk that fills up the moment a file of a given name is opened on it: the kernel holds
// that open (fanotify's permission to open) while the disk is filled, so that the writer of
// the file meets a full disk with its file made and nothing of it written.
class DiskFullAtOpen
{
public:
    // A std::thread destroyed while still joinable ends the program, so the thread is joined here
    // at the latest. A second stop() finds nothing left to do.
    ~DiskFullAtOpen() { stop(); }
    // False where this system lets no test watch the disk's opens.
    bool start(const QString& mountPoint, const QString& name, const QString& filler)
    {
        // The slash ties the match to a whole file name: for the name "a", a path ending in "/ba"
        // does not match.
        m_name = u'/' + name;
        // Opened before the watch is set, as an open on the watched disk would be held with no
        // thread yet running to answer it.
        m_filler = ::open(QFile::encodeName(filler).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        // Permission events need a content class group, and setting one up needs administrator
        // rights, so an ordinary user gets false from start().
        m_watch = fanotify_init(FAN_CLASS_CONTENT | FAN_CLOEXEC, O_RDONLY);
        m_stop = ::eventfd(0, EFD_CLOEXEC);
        // Descriptors opened before a failure stay in the members, and stop() closes them.
        if (m_filler < 0 || m_watch < 0 || m_stop < 0 ||
            fanotify_mark(m_watch, FAN_MARK_ADD | FAN_MARK_MOUNT, FAN_OPEN_PERM, AT_FDCWD,
                          QFile::encodeName(mountPoint).constData()) != 0)
            return false;
        m_thread = std::thread([this] { watch(); });
        return true;
    }
    void stop()
    {
        // The thread sits in a poll() without a time limit, and the write to the eventfd wakes it.
        // An eventfd takes an 8-byte integer, hence the quint64. Where start() failed there is no
        // thread to join.
        if (m_thread.joinable()) {
            const quint64 one = 1;
            (void)!::write(m_stop, &one, sizeof one);
            m_thread.join();
        }
        // Closed only after the join, because the thread uses these descriptors until it returns.
        for (int* fd : {&m_watch, &m_stop, &m_filler})
            if (*fd >= 0) {
                ::close(*fd);
                *fd = -1;
            }
    }
    bool filled() const { return m_filled; }

private:
    void watch()
    {
        // The kernel's records are read in place from these raw bytes, so the buffer needs their
        // alignment.
        alignas(fanotify_event_metadata) char buffer[4096];
        for (;;) {
            pollfd fds[2] = {{m_watch, POLLIN, 0}, {m_stop, POLLIN, 0}};
            // An interrupted poll() also ends up here and is simply tried again.
            if (::poll(fds, 2, -1) < 0)
                continue;
            if (fds[1].revents)
                return;
            const ssize_t length = ::read(m_watch, buffer, sizeof buffer);
            auto* event = reinterpret_cast<fanotify_event_metadata*>(buffer);
            // One read can bring several events. A failed read gives -1, for which FAN_EVENT_OK is
            // false at once, and the loop goes back to poll().
            for (ssize_t left = length; FAN_EVENT_OK(event, left); event = FAN_EVENT_NEXT(event, left)) {
                // An event without a descriptor, such as the one for an overflowed queue, has no
                // open waiting for an answer.
                if (event->fd < 0)
                    continue;
                char path[4096];
                // The event carries an open descriptor and no name, so the path is taken from its
                // link under /proc. readlink() adds no closing zero, so the length it returns is
                // used.
                const ssize_t size =
                    ::readlink(QByteArray("/proc/self/fd/" + QByteArray::number(event->fd)).constData(), path, sizeof path);
                // The disk is filled before the answer is sent, while the opener is still held in
                // its open; the other way round it could write first. Once full, later opens of
                // the same name only pass.
                if (!m_filled && size > 0 && QString::fromUtf8(path, size).endsWith(m_name))
                    fill();
                // Each held open needs its answer, whatever the file, or the opener would wait on;
                // the event's descriptor is then closed so that they do not pile up.
                const fanotify_response allow{event->fd, FAN_ALLOW};
                (void)!::write(m_watch, &allow, sizeof allow);
                ::close(event->fd);
            }
        }
    }
    void fill()
    {
        // Whole blocks fill the disk quickly, and single bytes then use up what is left of the
        // last block.
        const QByteArray block(4096, 'x');
        while (::write(m_filler, block.constData(), block.size()) > 0) {
        }
        while (::write(m_filler, block.constData(), 1) > 0) {
        }
        // errno still comes from the write that ended the loop. Only a full disk counts as filled,
        // so another write error leaves filled() false and the test fails there.
        m_filled = errno == ENOSPC;
    }

    QString m_name;
    int m_filler = -1;
    int m_watch = -1;
    int m_stop = -1;
    std::thread m_thread;
    // Set by the watching thread and read by the test's thread, hence atomic.
    std::atomic<bool> m_filled = false;
};

// The company folder on a small memory file system of its own.
class CompanyBackupOnAFullDisk : public CompanyBackupList
{
protected:
    void TearDown() override
    {
        // The order is needed: opens on the disk wait for the watcher while it is active, and the
        // window and the connection are to let go of their files before the disk is taken away.
        full.stop();
        list.reset();
        hub().closeCompanyConnection();
        if (mounted) {
            ::umount2(QFile::encodeName(companyFolder()).constData(), MNT_DETACH);
            // With the disk detached, the bare mount point is back. It has to go, as the rename
            // does not replace an existing folder.
            QDir(companyFolder()).removeRecursively();
            QDir().rename(companyFolder() + u".kept"_s, companyFolder());
        }
        CompanyBackupList::TearDown();
    }
    // False where this system lets no test mount one.
    bool onItsOwnDisk()
    {
        const QString folder = companyFolder();
        const QString kept = folder + u".kept"_s;
        // The real folder is moved aside and not emptied, so that TearDown can put it back as it
        // was.
        if (!QDir().rename(folder, kept) || !QDir().mkpath(folder))
            return false;
        // Four times the database plus 1 MiB: for a file of 200 KiB that is 1824 KiB. The company
        // and a backup of it fit, so the space runs out only when the filler takes it.
        const QByteArray size = "size=" + QByteArray::number(QFileInfo(kept + u"/Data.db"_s).size() * 4 + 1024 * 1024);
        if (::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, size.constData()) != 0) {
            QDir(folder).removeRecursively();
            QDir().rename(kept, folder);
            return false;
        }
        // Set before the copying, so that TearDown unmounts the disk even where a copy fails.
        mounted = true;
        for (const QString& name : QDir(kept).entryList(QDir::Files | QDir::Hidden))
            if (!QFile::copy(kept + u'/' + name, folder + u'/' + name))
                return false;
        return true;
    }

    bool mounted = false;
    DiskFullAtOpen full;
};

// The disk fills while the backup writes its mark beside the complete copy: the backup is told
// as not made, for want of space, and no folder of it is left to be listed.
TEST_F(CompanyBackupOnAFullDisk, ADiskThatFillsAsTheMarkIsWrittenMakesNoBackup)
{
    if (!onItsOwnDisk())
        GTEST_SKIP() << "no memory file system can be mounted here";
    // The filler has to lie on the same disk as the backup, or it would take no space from it.
    const QString filler = companyFolder() + u"/filler"_s;
    if (!full.start(companyFolder(), QString::fromLatin1(clsBackupFolder::MarkFileName), filler))
        GTEST_SKIP() << "the opens of a disk cannot be watched here";
    showList(3);
    MessageScript script({0, 0});
    QTest::keyClick(list->vsfCompany(), Qt::Key_Return);
    // Stopping also closes the filler. A file removed while still open keeps its space, so the
    // second backup below depends on this.
    full.stop();
    // Without this check a mark opened under another name would leave the disk unfilled, and the
    // checks below would not be about a full disk.
    ASSERT_TRUE(full.filled());
    ASSERT_EQ(script.texts().size(), 2) << script.texts().join('|').toStdString();
    EXPECT_EQ(script.texts()[1], u"No backup was made:\r\nThere is not enough free space on the disk that holds the "
                                 "folder %1: the backup was not written.\r\nFree some space on that disk and try again."_s
                                     .arg(QDir::toNativeSeparators(companyFolder())));
    EXPECT_TRUE(clsBackupFolder::List(companyFolder()).empty());
    // Looks at the plain directories too, since List() might pass over a remnant that it does not
    // take for a backup.
    EXPECT_EQ(QDir(companyFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList());

    // With room again the backup is made, its mark whole.
    ASSERT_TRUE(QFile::remove(filler));
    MessageScript again({0, 0});
    QTest::keyClick(list->vsfCompany(), Qt::Key_Return);
    ASSERT_EQ(again.texts().size(), 2);
    EXPECT_EQ(again.texts()[1], u"Data Backup Successfully\r\nCompleted In Your Data Directory"_s);
    const std::vector<clsBackupFolder::Entry> made = clsBackupFolder::List(companyFolder());
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(clsBackupFolder::ReadContents(made[0].path, clsCompanyLocation::OfFile(companyFile()).Key()).kind, clsBackupFolder::Kind::ByUser);
}

} // namespace
