/*
 * Drives the window that sets the data directory: a path is typed, Return or F12 is pressed, and
 * the message, the hub's directory and the file Path.vs are checked. The fixture first stores a
 * company and closes its connection, then opens the window over that directory. Refused paths must
 * leave both the hub and Path.vs as they were, while an accepted one changes both and is confirmed
 * by filling the company list from the new place.
 */
#include "support/CompanyFixture.h"
#include "support/MessageScript.h"

#include "clsCompany.h"
#include "clsCompanyLocation.h"
#include "clsDataManager.h"
#include "db/dbConnection.h"
#include "db/dbKeyProvider.h"
#include "CompanyListWindow.h"
#include "frmCompanyRestore.h"
#include "SmartTextBox.h"
#include "ui/VSFlexGrid.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

// The data directory window over a data directory holding the company "Shree Traders".
class DataDirectoryWindow : public CompanyTest
{
protected:
    // The company is written and its connection closed before the window opens, so the tests start
    // with a finished file that can be copied. The form type is set before the window is shown.
    void SetUp() override
    {
        CompanyTest::SetUp();
        hub().setCompanyObject(std::make_shared<clsCompany>());
        db().execute(u"INSERT INTO COMPANY_MASTER (COMPANY_CODE, COMPANY_NAME) VALUES (1, 'Shree Traders')"_s);
        hub().closeCompanyConnection();
        window = std::make_unique<frmCompanyRestore>();
        window->setFormType(frmCompanyRestore::DataDirectoryForm);
        window->show();
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        // The window goes before the base fixture is taken down, so it does not outlive what it
        // was opened over.
        window.reset();
        CompanyTest::TearDown();
    }
    // The focus is set first because the tests check whether the field keeps it after a refused
    // path.
    void typePath(const QString& path)
    {
        window->txtSmartText()->setFocus();
        window->txtSmartText()->setText(path);
    }
    std::unique_ptr<frmCompanyRestore> window;
};

TEST_F(DataDirectoryWindow, ShowsTheDataDirectory)
{
    EXPECT_EQ(window->windowTitle(), u"Set Data Directory"_s);
    EXPECT_EQ(window->txtSmartText()->text(), dataDirectory());
    EXPECT_EQ(window->findChild<QLabel*>(u"lblLabel_0"_s)->text(), u"( Data Directory :   "_s + dataDirectory() + u" )"_s);
}

TEST_F(DataDirectoryWindow, AMissingFolderKeepsTheFocus)
{
    typePath(programFile(u"Missing/Data"_s));
    MessageScript script({0});
    QTest::keyClick(window->txtSmartText(), Qt::Key_Return);
    EXPECT_EQ(script.texts(), QStringList{u"Invalid Directory Path"_s});
    EXPECT_TRUE(window->txtSmartText()->hasFocus());

    // A second script keeps the message for F12 apart from the one for Return, so each key is
    // shown to give the message once.
    MessageScript f12({0});
    QTest::keyClick(window->txtSmartText(), Qt::Key_F12);
    EXPECT_EQ(f12.texts(), QStringList{u"Invalid Directory Path"_s});
    EXPECT_TRUE(window->cmdSmartButton()->isEnabled());
    EXPECT_EQ(hub().DataDirectory(), dataDirectory());
    // Path.vs is the lasting record of the choice, so its absence shows that the refused path was
    // not stored.
    EXPECT_FALSE(QFileInfo::exists(programFile(u"Path.vs"_s)));
}

TEST_F(DataDirectoryWindow, AFileLeavesTheButtonInert)
{
    // The temporary object closes at the end of the statement and leaves an empty file behind. The
    // path therefore exists but is no folder, which is a different case from the missing path
    // above: no message, and a disabled button.
    QFile(programFile(u"plain.txt"_s)).open(QIODevice::WriteOnly);
    typePath(programFile(u"plain.txt"_s));
    MessageScript script;
    QTest::keyClick(window->txtSmartText(), Qt::Key_F12);
    EXPECT_TRUE(script.texts().isEmpty());
    EXPECT_FALSE(window->cmdSmartButton()->isEnabled());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(hub().DataDirectory(), dataDirectory());
    EXPECT_FALSE(QFileInfo::exists(programFile(u"Path.vs"_s)));
}

TEST_F(DataDirectoryWindow, AFolderBecomesTheDataDirectoryAndTheListReadsIt)
{
    const QString other = programFile(u"Other"_s);
    // The folder has a number of its own, so that the row found at the end can only have come from
    // the new directory.
    ASSERT_TRUE(QDir().mkpath(other + u"/Comp0007"_s));
    // The company's file, or on the server runs the file naming its place there and the
    // password kept beside the key.
    const clsCompanyLocation company = clsCompanyLocation::OfFile(companyFile());
    if (company.OnServer()) {
        // QFile::copy does not overwrite and returns false when the target exists, which is why
        // the copies go into a newly made folder.
        ASSERT_TRUE(QFile::copy(company.ServerFile(), other + u"/Comp0007/"_s + clsCompanyLocation::ServerFileName));
        ASSERT_TRUE(QFile::copy(QDir(dataDirectory()).filePath(dbKeyProvider::ServerPasswordsFileName),
                                other + u"/"_s + dbKeyProvider::ServerPasswordsFileName));
    } else {
        ASSERT_TRUE(QFile::copy(companyFile(), other + u"/Comp0007/Data.db"_s));
    }
    // The key file lies at the top of the data directory and not in the company's folder, so it is
    // copied to the top of the new directory as well.
    ASSERT_TRUE(QFile::copy(QDir(dataDirectory()).filePath(u"Dovrane.key"_s), other + u"/Dovrane.key"_s));

    // Typed relative to the program folder, stored absolute.
    typePath(u"Other"_s);
    MessageScript script({0});
    QTest::keyClick(window->txtSmartText(), Qt::Key_F12);
    EXPECT_EQ(script.texts(), QStringList{u"Change Data Directory"_s});
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(hub().DataDirectory(), other);
    // The file holds the full path in UTF-8 and one CR LF, although only "Other" was typed.
    EXPECT_EQ(fileBytes(programFile(u"Path.vs"_s)), other.toUtf8() + "\r\n");
    EXPECT_EQ(hub().CompanyConnection(), nullptr);

    frmCompany list;
    showCompanyList(list);
    // The folder name shows which directory was read, and the company name below shows that the
    // copied company could be opened there with the copied key.
    EXPECT_EQ(list.vsfCompany()->TextMatrix(1, 1), u"Comp0007"_s);
    EXPECT_EQ(list.vsfCompany()->TextMatrix(1, 0), u"Shree Traders"_s);
}

// The imports come from the exchange above this window; a program without it says so.
TEST_F(DataDirectoryWindow, AnImportWithoutTheExchangeIsNotAvailable)
{
    frmCompanyRestore import;
    import.setFormType(61);
    MessageScript script({0});
    // Nothing in this test closes the window, so exec() has to come back by itself with Rejected
    // after the message.
    EXPECT_EQ(import.exec(), int(QDialog::Rejected));
    EXPECT_EQ(script.texts(), QStringList{u"\"Import Masters from Tally XML\" is not available yet in this version of Dovrane."_s});
}

} // namespace
