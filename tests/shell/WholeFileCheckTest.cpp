// A company file with a page zeroed in the middle opens as any other (no opening reads that
// page); the check of the whole file that follows the opening tells the user at once, and what
// to do, while the company stays open for the user. A whole company opens without a word.
#include "MainWindowFixture.h"

#include "support/CompanyFixture.h"

#include "support/NewCompanyCodes.h"

#include "ProgramFolder.h"
#include "adoUtils.h"
#include "clsBackupFolder.h"
#include "clsTransFormData.h"
#include "db/dbCommitMark.h"
#include "db/dbGroupTransaction.h"
#include "db/dbKeyProvider.h"
#include "dvError.h"
#include "modVoucherPosting.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <functional>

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

    static QByteArray bytesOf(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static bool writeBytes(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
    }
    QByteArray fileKey() const { return dbKeyProvider::key(dbKeyProvider::dataDirectoryOf(file)); }
    // The closed company's file as it is now, its log copied in.
    QByteArray closedFile()
    {
        {
            auto db = dbConnection::create();
            db->open(file, fileKey(), false);
            db->query(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        }
        return bytesOf(file);
    }
    // Puts back, in the closed company's file, the copy in `before` of one page that changed
    // since, as a disk that failed to write that page leaves it: the same page number under the
    // same key, so its own check passes. The page taken is the first for which `fits` holds on
    // the file so damaged (tried on a copy beside the company, under the same key). Gives its
    // number, 0 when no page fits.
    int putBackAnOlderPage(const QByteArray& before, const std::function<bool(dbConnection&)>& fits)
    {
        const QByteArray now = closedFile();
        const QString probe =
            QDir(dbKeyProvider::dataDirectoryOf(file)).filePath(QStringLiteral("Probe/Data.db"));
        QDir().mkpath(QFileInfo(probe).absolutePath());
        constexpr int kPage = 4096;
        for (qsizetype page = 1; qsizetype(page) * kPage <= std::min(before.size(), now.size()); ++page) {
            const qsizetype at = (page - 1) * kPage;
            if (page == 1 || before.mid(at, kPage) == now.mid(at, kPage))
                continue;
            QByteArray damaged = now;
            damaged.replace(at, kPage, before.mid(at, kPage));
            if (!writeBytes(probe, damaged))
                return 0;
            bool fitting = false;
            try {
                auto db = dbConnection::create();
                db->openReadOnly(probe, fileKey());
                fitting = fits(*db);
            } catch (const dvError&) {
            }
            if (fitting)
                return writeBytes(file, damaged) ? int(page) : 0;
        }
        return 0;
    }
    QString errorLog() const
    {
        return QString::fromUtf8(bytesOf(ProgramFolder::file(QStringLiteral("Error.log"))));
    }
    // The caption of the newest backup in the company's folder, as the restore lists it.
    QString newestBackup() const
    {
        for (const clsBackupFolder::Entry& backup : clsBackupFolder::List(QFileInfo(file).absolutePath()))
            if (backup.taken.isValid())
                return backup.Caption();
        return QString();
    }
    // What the user is told of the open company found damaged, the newest backup named.
    QString damageNotice() const
    {
        const QString backup = newestBackup();
        return QStringLiteral(
                   "The company \"Shree Traders\" is damaged: a part of its file %1 no longer holds what "
                   "was saved there.\r\n"
                   "Enter nothing more into it, as what is entered now may be lost, and close it "
                   "(Company > Close).\r\n")
                   .arg(QDir::toNativeSeparators(file)) +
               (backup.isEmpty()
                    ? QStringLiteral(
                          "Then restore the company from a backup (Company > Restore): none is kept in its "
                          "folder %1, so copy a backup kept elsewhere into that folder first.\r\n")
                          .arg(QDir::toNativeSeparators(QFileInfo(file).absolutePath()))
                    : QStringLiteral(
                          "Then restore the company from its backup of %1 (Company > Restore).\r\n")
                          .arg(backup)) +
               QStringLiteral("What was found is written in %1.")
                   .arg(QDir::toNativeSeparators(ProgramFolder::file(QStringLiteral("Error.log"))));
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
    // A few lines of what to do; what the check found is in the log.
    EXPECT_EQ(shown(script), QStringList{damageNotice()});
    EXPECT_TRUE(errorLog().contains(QStringLiteral("StartWholeFileCheck,")) &&
                errorLog().contains(QStringLiteral("the check of its whole file found: ")))
        << errorLog().toStdString();
    // The user was not held up: the company is open and takes work.
    EXPECT_TRUE(main->CompanyOpen());
    EXPECT_TRUE(hub().SaveEntryConfig(QStringLiteral("CurrentDate"), QString(), QStringLiteral("10/04/2026")));
}

// The damage met by a read of the user's and found by the check after the opening is one
// damage: told once, whichever comes first.
TEST_F(WholeFileCheckTest, DamageMetByAReadAndFoundByTheCheckIsToldOnce)
{
    ASSERT_GT(ZeroTablePage(file, QStringLiteral("StdNarr")), 1);
    MessageScript script;
    openCompany();
    ASSERT_TRUE(main->CompanyOpen());
    EXPECT_EQ(hub().Ado().GetCount(QStringLiteral("StdNarr")), 0);
    checkEnds();
    EXPECT_EQ(shown(script), QStringList{damageNotice()});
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

// A page the disk failed to write stays as an older copy of itself, same number, same key: its
// own check passes, and so does SQLite's check of the file's structure. The check after the
// opening still finds it and says what to do, once: an index page by comparing every index
// with its table; the lines of form vouchers (a table without an index) by the bills marked
// covered; a month's balance (the second voucher of the month lost from it) by the ledger
// rows posted to it. The same company whole, with the
// same rows, opens without a word.
TEST_F(WholeFileCheckTest, APageLeftAsAnOlderCopyOfItselfIsToldAtOnceAfterTheCompanyOpens)
{
    const struct
    {
        const char* name;
        // Writes the rows of the case into the open company.
        std::function<void(dbConnection&)> write;
        // Whether the file with the older page is as the case needs it.
        std::function<bool(dbConnection&)> fits;
        const char* logged;
    } cases[] = {
        {"a page only the indexes tell",
         [](dbConnection& db) {
             for (int code = 1; code <= 40; ++code)
                 db.execute(QStringLiteral(
                                "INSERT INTO Trans1 (VchCode, VchType, VchDate, VchNo, MasterCode1) VALUES "
                                "(?, 9, ?, ?, ?)"),
                            {800 + code, QDate(2026, 5, 1).addDays(code), QStringLiteral("S-%1").arg(code),
                             qint64(modVoucherPosting::AccountCash)});
         },
         [](dbConnection& db) {
             return db.integrityFailure().isEmpty() && !db.integrityFailure(true).isEmpty();
         },
         "index"},
        {"the lines of form vouchers",
         [](dbConnection& db) {
             for (int bill = 1; bill <= 20; ++bill)
                 db.execute(QStringLiteral(
                                "INSERT INTO Trans1 (VchCode, VchType, VchDate, VchNo, MasterCode1, CM3, "
                                "FormRecAmt, FormRecStatus, CM2, FormIssAmt, FormIssStatus) VALUES (?, 9, ?, "
                                "?, ?, ?, 1000, 0, 0, 0, 0)"),
                            {900 + bill, QDate(2026, 5, 2), QStringLiteral("S-%1").arg(bill),
                             qint64(modVoucherPosting::AccountCash), kFormC});
             // Twenty vouchers of a form received, each covering its bill, saved as the window saves them.
             for (int bill = 1; bill <= 20; ++bill) {
                 clsTransFormData record;
                 int line = 0;
                 record.Events().ValidateControl2 = [&](bool& cancel) { cancel = line >= 1; };
                 record.Events().ControlToClass2 = [&](bool& cancel) {
                     ++line;
                     record.setSrNumber(record.SrNumber() + 1);
                     record.setBillCode(900 + bill);
                     record.setBillAmount(1000);
                     cancel = true;
                 };
                 record.setOperationMode(1);
                 record.setVchType(21);
                 record.setVchDate(QDate(2026, 6, 1));
                 record.setFormNumber(QStringLiteral("C/%1").arg(bill));
                 record.setFormCode(kFormC);
                 record.setAccountCode(modVoucherPosting::AccountCash);
                 ASSERT_TRUE(record.Save());
             }
             ASSERT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM Trans9")).toInt(), 20);
         },
         [](dbConnection& db) {
             return db.integrityFailure(true).isEmpty() &&
                    db.scalar(QStringLiteral("SELECT COUNT(*) FROM Trans9")).toInt() < 20 &&
                    db.scalar(QStringLiteral("SELECT COUNT(*) FROM Trans1 WHERE FormRecStatus <> 0"))
                            .toInt() == 20;
         },
         "which has no line for it"},
        {"a month's balance",
         [](dbConnection& db) {
             // A voucher's ledger rows, posted as the vouchers post them.
             dbGroupTransaction group(db);
             const VoucherKeys keys{7001, 3, 0, QDate(2026, 7, 15), QStringLiteral("R-1")};
             modVoucherPosting::WriteLedgerRow(db, keys,
                                               {1, modVoucherPosting::AccountCash, -2500, 0, 0, 0, false});
             modVoucherPosting::WriteLedgerRow(db, keys,
                                               {2, modVoucherPosting::AccountSales, 2500, 0, 0, 0, false});
             group.commit();
         },
         [](dbConnection& db) {
             return db.integrityFailure(true).isEmpty() &&
                    db.scalar(QStringLiteral("SELECT COUNT(*) FROM Trans2 WHERE VchCode = 7001")).toInt() ==
                        2 &&
                    db.scalar(QStringLiteral("SELECT COUNT(*) FROM Trans21 WHERE S2 = 'OPBAL' AND MasterCode = ? AND "
                                             "D5 = -1000"),
                              {qint64(modVoucherPosting::AccountCash)})
                            .toInt() == 1;
         },
         "ledger rows add up to"},
    };
    // A first voucher of July posted: its month's balance holds an amount.
    {
        MessageScript quiet;
        openCompany();
        checkEnds();
        dbConnection& db = *hub().CompanyConnection();
        dbGroupTransaction group(db);
        const VoucherKeys keys{7000, 3, 0, QDate(2026, 7, 1), QStringLiteral("R-0")};
        modVoucherPosting::WriteLedgerRow(db, keys, {1, modVoucherPosting::AccountCash, -1000, 0, 0, 0, false});
        modVoucherPosting::WriteLedgerRow(db, keys, {2, modVoucherPosting::AccountSales, 1000, 0, 0, 0, false});
        group.commit();
        key(1, Qt::Key_Q);
        ASSERT_EQ(shown(quiet), QStringList());
    }
    const QByteArray before = closedFile();
    // The mark of the last commit beside the file goes with it.
    const QByteArray beforeMark = bytesOf(dbCommitMark::FileOf(file));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        {
            MessageScript quiet;
            openCompany();
            ASSERT_TRUE(main->CompanyOpen());
            checkEnds();
            c.write(*hub().CompanyConnection());
            key(1, Qt::Key_Q);
            // The same rows, whole, tell nothing.
            openCompany();
            checkEnds();
            key(1, Qt::Key_Q);
            ASSERT_EQ(shown(quiet), QStringList());
        }
        ASSERT_GT(putBackAnOlderPage(before, c.fits), 1) << "no page of the case's rows fits";
        QFile::remove(ProgramFolder::file(QStringLiteral("Error.log")));

        MessageScript script;
        openCompany();
        ASSERT_TRUE(main->CompanyOpen());
        checkEnds();
        EXPECT_EQ(shown(script), QStringList{damageNotice()});
        EXPECT_TRUE(errorLog().contains(QLatin1String(c.logged))) << errorLog().toStdString();
        // No backup is made of it at the close: the newest stays the one named.
        const QString named = newestBackup();
        key(1, Qt::Key_Q);
        EXPECT_EQ(newestBackup(), named);
        EXPECT_EQ(shown(script).size(), 1) << shown(script).join('|').toStdString();
        // The next case starts from the whole file again.
        ASSERT_TRUE(writeBytes(file, before));
        ASSERT_TRUE(writeBytes(dbCommitMark::FileOf(file), beforeMark));
    }
}

} // namespace
