/*
 * Drives the new-company window through its text boxes, button and keys, then checks the messages
 * shown, the folders made on disk and the values stored in the company file. The fixture puts a
 * fresh company object on the hub and installs the creation module, so that a save in the window
 * can run down to the database. MessageScript supplies the answers to message boxes and records
 * their texts, so it has to exist before the window is used.
 */
#include "support/MessageScript.h"
#include "support/ModalDriver.h"
#include "support/TestEnvironment.h"

#include "SmartTextBox.h"
#include "clsCompany.h"
#include "clsDataManager.h"
#include "frmCompanyNew.h"
#include "db/dbConnection.h"
#include "db/dbKeyProvider.h"
#include "modCreateCompany.h"
#include "modPassword.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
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
        // The iteration count is not held by the fixture, so the 1000 set here would outlive the
        // test; TearDown passes 0 to undo it.
        modPassword::SetIterationsForTesting(1000);
    }
    void TearDown() override
    {
        modPassword::SetIterationsForTesting(0);
        hub().closeCompanyConnection();
        DvTest::TearDown();
    }
    QStringList companyFolders() const
    {
        // Without NoDotAndDotDot the two special entries would keep this list from being empty
        // even when no company exists. QDir sorts by name unless told otherwise, which lets a test
        // compare the result with folder names in order.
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
    // Each row breaks one rule and expects the message of that rule. 31/04/2026 is no real date
    // and is refused with the 1st April text. In the last row the year runs from 01-04-2025 to
    // 31-03-2026, so books from 01/04/2026 begin one day too late.
    const Case cases[] = {
        {"", "01/04/2026", "01/04/2026", "Company Name Bust Be Enter"},
        {"Shree Traders", "02/04/2026", "02/04/2026", "Financial Year Must Be Starting from 1st April."},
        {"Shree Traders", "31/04/2026", "01/05/2026", "Financial Year Must Be Starting from 1st April."},
        {"Shree Traders", "01/04/2026", "31/03/2026", "Books Comming Date Must Be Gretar Then Financial Year"},
        {"Shree Traders", "01/04/2025", "01/04/2026",
         "Books Comming Date Must Be Within The First Financial Year (01-04-2025 to 31-03-2026)"},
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

TEST_F(CompanyNewWindowTest, BooksComingAfterTheFirstYearAreRefusedOnLeavingTheField)
{
    MessageScript answers({0});
    frmCompanyNew window;
    window.setFormType(frmCompanyNew::AddMode);
    window.show();
    // hasFocus() can be true only in the active window, so the window is activated before the
    // focus is tested.
    QApplication::setActiveWindow(&window);
    window.txtSmartText(frmCompanyNew::FinYearFrom)->setText(QStringLiteral("01-04-2025"));
    SmartTextBox* books = window.txtSmartText(frmCompanyNew::BooksFrom);
    books->setFocus();
    QTest::keyClick(books, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(books, QStringLiteral("15/06/2031"));
    QTest::keyClick(books, Qt::Key_Return);
    EXPECT_TRUE(books->hasFocus());
    EXPECT_EQ(answers.texts(), QStringList({"Books Comming Date Must Be Within The First Financial Year "
                                            "(01-04-2025 to 31-03-2026)"}));
    QTest::keyClick(books, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(books, QStringLiteral("31/03/2026"));
    QTest::keyClick(books, Qt::Key_Return);
    EXPECT_FALSE(books->hasFocus());
    window.hide();
}

TEST_F(CompanyNewWindowTest, F12StraightFromTheNameGivesThePrintNameAndEnterOnSavePressesIt)
{
    // The first round presses F12 in the name box, the second presses Enter on the button. Both
    // run in the same data directory, so the second company has to get the next folder, Comp0002.
    for (bool byEnterOnTheButton : {false, true}) {
        SCOPED_TRACE(byEnterOnTheButton);
        const QString name = byEnterOnTheButton ? QStringLiteral("Beta Mills") : QStringLiteral("Alpha Stores");
        MessageScript answers({0, 0});
        frmCompanyNew window;
        window.setFormType(frmCompanyNew::AddMode);
        window.show();
        QApplication::setActiveWindow(&window);
        window.txtSmartText(frmCompanyNew::FinYearFrom)->setText(QStringLiteral("01-04-2026"));
        window.txtSmartText(frmCompanyNew::BooksFrom)->setText(QStringLiteral("01-04-2026"));
        SmartTextBox* nameField = window.txtSmartText(frmCompanyNew::Name);
        nameField->setFocus();
        QTest::keyClicks(nameField, name);
        // The driver is set up before the key press, because the super user window opens inside
        // that press and the lines after it do not run until that window is closed.
        ModalDriver superUser({[](QWidget* w) {
            type(w, "txtSmartText1_0", QStringLiteral("Owner"));
            type(w, "txtSmartText1_1", QStringLiteral("own#1"));
            type(w, "txtSmartText1_2", QStringLiteral("own#1"));
            pressKey(w, Qt::Key_F12);
        }});
        if (byEnterOnTheButton) {
            nameField->clearFocus();
            window.txtSmartText(frmCompanyNew::PrintName)->setText(name);
            QPushButton* save = window.findChild<QPushButton*>(QStringLiteral("cmdSmartButton"));
            save->setFocus();
            QTest::keyClick(save, Qt::Key_Return);
        } else {
            // The test has not filled in the print name in this round, so the value checked below
            // must have been taken from the name by the window itself.
            QTest::keyClick(nameField, Qt::Key_F12);
        }
        EXPECT_EQ(answers.texts(), QStringList({"New Company Successfully Created", "Super User Created"}));
        EXPECT_EQ(window.txtSmartText(frmCompanyNew::PrintName)->text(), name);
        // The path is read while the company is still open. The file is then opened again
        // read-only, so the check sees what was stored and not what the window holds.
        const QString file = hub().DataPath();
        hub().closeCompanyConnection();
        auto stored = dbConnection::create();
        stored->openReadOnly(file, dbKeyProvider::key(dataDirectory()));
        EXPECT_EQ(stored->scalar("SELECT COMPANY_PRINT_NAME FROM COMPANY_MASTER").toString(), name);
    }
    EXPECT_EQ(companyFolders(), QStringList({"Comp0001", "Comp0002"}));
}

// The financial year proposed is the one that holds the day: a company made between January
// and March keeps its books from the April before.
TEST(CompanyFinancialYear, TheYearThatHoldsTheDayStartsOnTheAprilBeforeIt)
{
    // The pairs sit on the edges of the year: 31 March 2027 still belongs to the one from 1 April
    // 2026, while 1 April 2027 starts its own.
    for (const auto& [day, start] : {std::pair{QDate(2027, 1, 1), QDate(2026, 4, 1)},
                                     std::pair{QDate(2027, 3, 31), QDate(2026, 4, 1)},
                                     std::pair{QDate(2027, 4, 1), QDate(2027, 4, 1)},
                                     std::pair{QDate(2026, 12, 31), QDate(2026, 4, 1)}})
        EXPECT_EQ(clsCompany::FinancialYearStart(day), start) << day.toString(Qt::ISODate).toStdString();
}

TEST_F(CompanyNewWindowTest, NewWindowProposesTheFinancialYearOfTodayAndAsksBeforeQuitting)
{
    // Answer 1 to the first question keeps the window open, and answer 0 to the second lets it
    // close.
    MessageScript answers({1, 0});
    frmCompanyNew window;
    window.setFormType(frmCompanyNew::AddMode);
    window.show();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Add New Company"));
    const QDate today = QDate::currentDate();
    const QString first = QStringLiteral("01-04-") + QString::number(today.month() >= 4 ? today.year() : today.year() - 1);
    EXPECT_EQ(window.txtSmartText(frmCompanyNew::FinYearFrom)->text(), first);
    EXPECT_EQ(window.txtSmartText(frmCompanyNew::BooksFrom)->text(), first);
    window.close();
    EXPECT_TRUE(window.isVisible());
    window.close();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(answers.texts(), QStringList({"Do You Want Quit Now ???", "Do You Want Quit Now ???"}));
}

} // namespace
