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
        db().execute(u"INSERT INTO VchMaster (Code, Name) VALUES (901, 'First')"_s);
        ASSERT_TRUE(company->CreateNewUser(u"Admin"_s, u"adm@123"_s));
        hub().closeCompanyConnection();
    }
    void TearDown() override
    {
        list.reset();
        modPassword::SetIterationsForTesting(0);
        CompanyTest::TearDown();
    }

    void showList(int formType)
    {
        list = std::make_unique<frmCompany>();
        list->setFormType(formType);
        list->show();
        QCoreApplication::processEvents();
        list->vsfCompany()->setRow(1);
    }
    VSFlexGrid* backups() const { return list->vsfDisplay(); }

    qint64 voucherKinds()
    {
        return clsCompanyLocation::OfFile(companyFile())
            .OpenForReading()
            ->scalar(u"SELECT COUNT(*) FROM VchMaster WHERE Code > 900"_s)
            .toLongLong();
    }

    void addVoucherKind()
    {
        ASSERT_TRUE(hub().ConnectCompanyDataBase(false));
        db().execute(u"INSERT INTO VchMaster (Code, Name) VALUES (902, 'Since the backup')"_s);
        hub().closeCompanyConnection();
    }

    // The backups of the company listed, with a dated copy of today.
    QString listBackups()
    {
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
    return [password](QWidget* w) {
        EXPECT_EQ(w->objectName(), u"frmUserPassword"_s);
        type(w, "txtSmartText_0", password);
        pressKey(w, Qt::Key_Return);
    };
}

TEST_F(CompanyBackupList, ABackupThenItsRestoreFromTheList)
{
    showList(3);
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
    ASSERT_EQ(backups()->Rows(), 2);
    EXPECT_EQ(backups()->TextMatrix(1, 0), taken.Caption());
    EXPECT_EQ(backups()->TextMatrix(1, 1), QDir(companyFolder()).filePath(made[0]));
    EXPECT_TRUE(backups()->ColHidden(1));

    MessageScript restore({0, 0});
    {
        ModalDriver driver({typePassword(u"adm@123"_s)});
        QTest::keyClick(backups(), Qt::Key_Return);
    }
    EXPECT_EQ(restore.texts(), (QStringList{u"Do You Want Restore\r\nThis Company Data ????"_s,
                                            u"Data Restoration Successfully Completed"_s}));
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
    for (const Case& c : {Case{"wrong", u"guess"_s, true}, Case{"empty", QString(), true}, Case{"none set", QString(), false}}) {
        SCOPED_TRACE(c.name);
        if (!c.passwordSet) {
            ASSERT_TRUE(hub().ConnectCompanyDataBase(false));
            db().execute(u"UPDATE USER_MASTER SET USER_PASSWORD = ''"_s);
            hub().closeCompanyConnection();
        }
        const QByteArray start = fileBytes(companyFile());
        for (bool deleting : {false, true}) {
            QTest::keyClick(list->vsfCompany(), Qt::Key_Return);
            ASSERT_TRUE(backups()->isVisible());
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
            ASSERT_EQ(script.texts().size(), (deleting ? 2 : 1) + (wrong ? 1 : 0))
                << script.texts().join('|').toStdString();
            if (wrong)
                EXPECT_EQ(script.texts().last(),
                          u"The Super User's password is not right: nothing was done and the company is as it was."_s);
            EXPECT_EQ(fileBytes(companyFile()), start);
            EXPECT_TRUE(QFileInfo::exists(QDir(folder).filePath(u"Data.db"_s)));
            EXPECT_EQ(hub().CompanyConnection(), nullptr);
            QTest::keyClick(backups(), Qt::Key_Escape);
        }
    }
}

TEST_F(CompanyBackupList, OtherKeysAndAnEmptyListDoNothing)
{
    const QString folder = listBackups();
    MessageScript script;
    for (Qt::KeyboardModifiers modifiers : {Qt::KeyboardModifiers(Qt::ControlModifier),
                                            Qt::KeyboardModifiers(Qt::AltModifier | Qt::ShiftModifier)})
        QTest::keyClick(backups(), Qt::Key_D, modifiers);
    EXPECT_TRUE(script.texts().isEmpty());
    EXPECT_TRUE(QFileInfo::exists(folder));

    // Esc hides the backups first, then closes the window.
    QTest::keyClick(backups(), Qt::Key_Escape);
    EXPECT_FALSE(backups()->isVisible());
    EXPECT_TRUE(list->isVisible());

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
    MessageScript script({0, 0, 0});
    {
        ModalDriver driver({typePassword(u"adm@123"_s)});
        QTest::keyClick(backups(), Qt::Key_D, Qt::AltModifier);
    }
    EXPECT_EQ(script.texts().last(), u"Backup Successfully Deleted"_s);
    EXPECT_FALSE(QFileInfo::exists(folder));
    EXPECT_FALSE(backups()->isVisible());
    EXPECT_EQ(voucherKinds(), 2);
}

TEST_F(CompanyBackupList, ADamagedCompanyIsRestoredWithThePasswordOfItsBackup)
{
    const QString folder = clsCompanyFiles::BackUpCompany(companyFile());
    QFile::resize(companyFile(), QFileInfo(companyFile()).size() - 100);
    showList(5);
    ASSERT_EQ(list->vsfCompany()->TextMatrix(1, 0), frmCompany::DamagedCaption());
    QTest::keyClick(list->vsfCompany(), Qt::Key_Return);
    ASSERT_TRUE(backups()->isVisible());
    MessageScript script({0, 0});
    {
        ModalDriver driver({typePassword(u"adm@123"_s)});
        QTest::keyClick(backups(), Qt::Key_Return);
    }
    EXPECT_EQ(script.texts().last(), u"Data Restoration Successfully Completed"_s);
    EXPECT_EQ(voucherKinds(), 1);
    EXPECT_EQ(list->vsfCompany()->TextMatrix(1, 0), u"Shree Traders"_s);
    EXPECT_TRUE(QFileInfo::exists(folder));
}

// A company that cannot be opened any more is to be restored from its newest backup, named.
TEST_F(CompanyBackupList, ADamagedCompanyNamesItsNewestBackupToRestore)
{
    const QString older = clsCompanyFiles::BackUpCompany(companyFile());
    const QString newest = clsCompanyFiles::BackUpCompany(companyFile());
    ASSERT_NE(older, newest);
    clsBackupFolder::Entry taken;
    ASSERT_TRUE(clsBackupFolder::ReadName(QFileInfo(newest).fileName(), taken));
    QFile::resize(companyFile(), QFileInfo(companyFile()).size() - 100);
    showList(1);
    ASSERT_EQ(list->vsfCompany()->TextMatrix(1, 0), frmCompany::DamagedCaption());
    MessageScript script;
    QTest::keyClick(list->vsfCompany(), Qt::Key_Return);
    ASSERT_EQ(script.texts().size(), 1);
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
