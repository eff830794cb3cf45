#include "support/MessageScript.h"
#include "support/TestEnvironment.h"

#include "SmartTextBox.h"
#include "clsCompany.h"
#include "clsDataManager.h"
#include "frmCompanyNew.h"
#include "modCreateCompany.h"

#include <QDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class CompanyNewWindowTest : public DvTest
{
protected:
    void SetUp() override
    {
        DvTest::SetUp();
        company = std::make_shared<clsCompany>();
        hub().setCompanyObject(company);
        modCreateCompany::Install();
    }
    void TearDown() override
    {
        hub().closeCompanyConnection();
        DvTest::TearDown();
    }
    QStringList companyFolders() const
    {
        return QDir(dataDirectory()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    }
    std::shared_ptr<clsCompany> company;
};

TEST_F(CompanyNewWindowTest, DatesAreCheckedBeforeAnythingIsCreated)
{
    struct Case
    {
        const char* name;
        const char* from;
        const char* books;
        const char* message;
    };
    const Case cases[] = {
        {"", "01/04/2026", "01/04/2026", "Company Name Bust Be Enter"},
        {"Shree Traders", "02/04/2026", "02/04/2026", "Financial Year Must Be Starting from 1st April."},
        {"Shree Traders", "31/04/2026", "01/05/2026", "Financial Year Must Be Starting from 1st April."},
        {"Shree Traders", "01/04/2026", "31/03/2026", "Books Comming Date Must Be Gretar Then Financial Year"},
    };
    for (const Case& c : cases) {
        MessageScript answers({0});
        frmCompanyNew window;
        window.setFormType(frmCompanyNew::AddMode);
        window.show();
        window.txtSmartText(frmCompanyNew::Name)->setText(QString::fromLatin1(c.name));
        window.txtSmartText(frmCompanyNew::FinYearFrom)->setText(QString::fromLatin1(c.from));
        window.txtSmartText(frmCompanyNew::BooksFrom)->setText(QString::fromLatin1(c.books));
        EXPECT_FALSE(window.cmdSmartButton_Click()) << c.from;
        EXPECT_EQ(answers.texts(), QStringList({QString::fromLatin1(c.message)})) << c.from;
        EXPECT_TRUE(companyFolders().isEmpty()) << c.from;
        EXPECT_EQ(hub().CompanyConnection(), nullptr);
        window.hide();
    }
}

TEST_F(CompanyNewWindowTest, NewWindowProposesFirstAprilOfThisYearAndAsksBeforeQuitting)
{
    MessageScript answers({1, 0});
    frmCompanyNew window;
    window.setFormType(frmCompanyNew::AddMode);
    window.show();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Add New Company"));
    const QString first = QStringLiteral("01-04-") + QString::number(QDate::currentDate().year());
    EXPECT_EQ(window.txtSmartText(frmCompanyNew::FinYearFrom)->text(), first);
    EXPECT_EQ(window.txtSmartText(frmCompanyNew::BooksFrom)->text(), first);
    window.close();
    EXPECT_TRUE(window.isVisible());
    window.close();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(answers.texts(), QStringList({"Do You Want Quit Now ???", "Do You Want Quit Now ???"}));
}

} // namespace
