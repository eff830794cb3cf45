#include "support/CompanyFixture.h"
#include "support/MessageScript.h"
#include "support/ModalDriver.h"
#include "support/WindowsOpened.h"
#include "printing/StandInPrinter.h"

#include "VSFlexGrid.h"
#include "VSFlexGridConstants.h"
#include "frmReportWindow.h"
#include "clsAccBooksPrintCommand.h"
#include "clsCompany.h"
#include "clsConfigFeature.h"
#include "clsConstants.h"
#include "clsDataManager.h"
#include "dbConnection.h"
#include "clsPrintFile.h"
#include "clsWindowOpener.h"
#include "frmPrintOptions.h"
#include "modPrintingWindows.h"

#include <QDir>
#include <QLabel>
#include <QWidget>

namespace {

// The print command of the account books over a grid of a real company's window, the print
// options driven by keys, the program's own preview watched and the text-mode printer's
// command recording what it was given.
class AccBooksPrintCommandTest : public SuperUserTest
{
protected:
    void SetUp() override
    {
        SuperUserTest::SetUp();
        company->Load1();
        hub().Constants().RefreshConstants();
        company->ConfigGenral()->setLinePerPage(60);
        // Text mode, handed to lp: what reaches the printer is recorded by the stand-in lp.
        company->ConfigGenral()->setPrintingMode(QStringLiteral("DOS"));
        db().execute("Update PrintConfig Set S51 = 'ONE' Where MasterCode = 1001 And MasterType = 0", {});
        modPrintingWindows::Register();
        grid = new VSFlexGrid(&host);
        grid->setSelectionMode(flexSelectionByRow);
        lblSelect = new QLabel(QStringLiteral("Multi Record Selection"), &host);
        lblSelect->hide();
        host.show();
    }
    // The print files handed to the printer, by name, one per copy, once every job has ended.
    QStringList Printer() const
    {
        StandInPrinter::WaitForJobs();
        return printer.CallsByName();
    }
    QString RawJob() const { return QStringLiteral("-o raw AccBook.tmp"); }

    // A sales register of three invoices and the grid's total row.
    void SalesRegister()
    {
        grid->setCols(7);
        grid->setRows(5);
        const QStringList rows[] = {
            {"Date", "Vch/Bill No", "Account", "Sale Amount", "Tax Amt", "Others", "Total Amount"},
            {"16-06-2007", "1", "Ram Lal", "1,000.00", "", "", "1,000.00"},
            {"17-06-2007", "2", "Shyam Lal", "2,000.00", "", "", "2,000.00"},
            {"18-06-2007", "3", "Mohan Lal", "4,000.00", "", "", "4,000.00"},
            {"", "", "", "7,000.00", "", "", "7,000.00"},
        };
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 7; ++c)
                grid->setTextMatrix(r, c, rows[r][c]);
    }
    clsAccBooksPrintCommand::Book Book(int formType, const QString& options = QStringLiteral("Y"))
    {
        clsAccBooksPrintCommand::Book book;
        book.FormType = formType;
        book.AccountName = QStringLiteral("Ram Lal");
        book.Options = options;
        book.StartingDate = QDate(2007, 6, 15);
        book.EndingDate = QDate(2008, 3, 31);
        book.Grid = grid;
        book.Caption = QStringLiteral("Sales Register");
        return book;
    }
    QByteArray Printed() const { return fileBytes(programFile(QStringLiteral("AccBook.tmp"))); }
    void WriteEarlierFile() const
    {
        ASSERT_TRUE(clsPrintFile::WriteWhole(programFile(QStringLiteral("AccBook.tmp")), "earlier print"));
    }

    QWidget host;
    VSFlexGrid* grid = nullptr;
    QLabel* lblSelect = nullptr;
    StandInPrinter printer;
};

} // namespace

TEST_F(AccBooksPrintCommandTest, PreviewWritesTheBookAndShowsItUnderTheWindowsTitle)
{
    SalesRegister();
    WindowsOpened preview({QStringLiteral("frmPrintPreview")});
    clsAccBooksPrintCommand command(&host);
    QString title;
    {
        ModalDriver driver({[&](QWidget* window) {
            title = field(window, QStringLiteral("txtSmartText_0"))->Text();
            pressKey(window, Qt::Key_F12);
        }});
        command.Preview(Book(4));
    }
    EXPECT_EQ(title, QStringLiteral("SALES REGISTER"));
    ASSERT_EQ(preview.opened.size(), 1u);
    EXPECT_EQ(preview.opened[0].properties.value(QStringLiteral("FileName")).toString(), QStringLiteral("AccBook.tmp"));
    EXPECT_EQ(preview.opened[0].properties.value(QStringLiteral("WindowCaption")).toString(),
              QStringLiteral("Sales Register"));
    EXPECT_EQ(preview.opened[0].properties.value(QStringLiteral("NoOfCopies")).toInt(), 1);
    const QByteArray file = Printed();
    EXPECT_TRUE(file.contains("SALES REGISTER"));
    EXPECT_TRUE(file.contains("Mohan Lal"));
    EXPECT_TRUE(file.contains("Grand Total" + QByteArray(5, ' ') + QByteArray(7, ' ') + "7,000.00"));
    EXPECT_TRUE(Printer().isEmpty());
}

TEST_F(AccBooksPrintCommandTest, PrintSendsTheBookToThePrinterOnce)
{
    SalesRegister();
    clsAccBooksPrintCommand command(&host);
    {
        ModalDriver driver({[](QWidget* window) { pressKey(window, Qt::Key_F12); }});
        command.Print(Book(4, QStringLiteral("")));
    }
    EXPECT_EQ(Printer(), QStringList{RawJob()});
    // Options other than "Y": the tax layout.
    EXPECT_TRUE(Printed().contains("Sales Amount   Tax Amt."));
}

TEST_F(AccBooksPrintCommandTest, LeavingTheOptionsWithEscWritesShowsAndPrintsNothing)
{
    SalesRegister();
    WriteEarlierFile();
    WindowsOpened preview({QStringLiteral("frmPrintPreview")});
    clsAccBooksPrintCommand command(&host);
    {
        ModalDriver driver({[](QWidget* window) { pressEscTwice(window); },
                            [](QWidget* window) { pressEscTwice(window); }});
        command.Preview(Book(4));
        command.Print(Book(4));
    }
    EXPECT_TRUE(preview.opened.empty());
    EXPECT_TRUE(Printer().isEmpty());
    EXPECT_EQ(Printed(), QByteArray("earlier print"));
}

TEST_F(AccBooksPrintCommandTest, ABookWithoutALayoutIsRefusedAndNoEarlierFileTakesItsPlace)
{
    SalesRegister();
    WriteEarlierFile();
    WindowsOpened preview({QStringLiteral("frmPrintPreview")});
    for (const int formType : {3, 14, 15, 16, 22, 23, 24}) {
        MessageScript messages;
        clsAccBooksPrintCommand command(&host);
        command.Preview(Book(formType));
        command.Print(Book(formType));
        ASSERT_EQ(messages.shown().size(), 2u) << formType;
        EXPECT_EQ(messages.shown()[0].text, QStringLiteral("This book cannot be printed: it has no print layout."));
        EXPECT_EQ(command.Options(), nullptr) << formType;
    }
    EXPECT_TRUE(preview.opened.empty());
    EXPECT_TRUE(Printer().isEmpty());
    EXPECT_EQ(Printed(), QByteArray("earlier print"));
}

TEST_F(AccBooksPrintCommandTest, APageLengthAtOrBelowTheLayoutsMarginRefusesThePrint)
{
    struct Case
    {
        int formType;
        int linesPerPage;
        bool prints;
    };
    // The ledger balances monthly (a party's first choice) and keeps 9 lines; a register 4.
    const Case cases[] = {{2, 9, false}, {2, 10, true}, {4, 4, false}, {4, 5, true}, {4, 0, false}};
    qsizetype printedBefore = 0;
    for (const Case& c : cases) {
        SalesRegister();
        WriteEarlierFile();
        company->ConfigGenral()->setLinePerPage(c.linesPerPage);
        MessageScript messages;
        clsAccBooksPrintCommand command(&host);
        {
            ModalDriver driver({[](QWidget* window) { pressKey(window, Qt::Key_F12); }});
            command.Print(Book(c.formType));
        }
        EXPECT_EQ(Printer().size(), printedBefore + (c.prints ? 1 : 0)) << c.formType << " " << c.linesPerPage;
        EXPECT_EQ(Printed() == QByteArray("earlier print"), !c.prints) << c.formType << " " << c.linesPerPage;
        EXPECT_EQ(messages.shown().size(), c.prints ? 0u : 1u);
        // Each case a window of its own book type.
        delete command.Options();
        if (!c.prints && !messages.shown().empty()) {
            EXPECT_TRUE(messages.shown()[0].text.contains(QStringLiteral("Lines Per Page above %1")
                                                              .arg(c.formType == 2 ? 9 : 4)));
        }
        printedBefore = Printer().size();
    }
}

TEST_F(AccBooksPrintCommandTest, TheUsersAnswersStandAtTheNextPrintAndTheTitleIsPresetAgain)
{
    SalesRegister();
    clsAccBooksPrintCommand command(&host);
    {
        ModalDriver driver({[](QWidget* window) {
            type(window, "txtSmartText_0", QStringLiteral("MY REGISTER"));
            type(window, "txtSmartText_2", QStringLiteral("N"));
            pressKey(window, Qt::Key_F12);
        }});
        command.Print(Book(4));
    }
    EXPECT_TRUE(Printed().contains("MY REGISTER"));
    EXPECT_FALSE(Printed().contains("\x1bW\x01"));
    QString title;
    QString companyName;
    {
        ModalDriver driver({[&](QWidget* window) {
            title = field(window, QStringLiteral("txtSmartText_0"))->Text();
            companyName = field(window, QStringLiteral("txtSmartText_2"))->Text();
            pressKey(window, Qt::Key_F12);
        }});
        command.Print(Book(4));
    }
    EXPECT_EQ(title, QStringLiteral("SALES REGISTER"));
    EXPECT_EQ(companyName, QStringLiteral("No"));
    EXPECT_FALSE(Printed().contains("\x1bW\x01"));
}

TEST_F(AccBooksPrintCommandTest, CtrlSSelectionPrintsOnlyTheChosenRowsAndSwitchesBack)
{
    SalesRegister();
    frmReportWindow::SwitchGridSelection(*grid, lblSelect);
    EXPECT_EQ(grid->SelectionMode(), int(flexSelectionListBox));
    EXPECT_TRUE(lblSelect->isVisible());
    grid->setIsSelected(1, true);
    grid->setIsSelected(3, true);
    clsAccBooksPrintCommand command(&host);
    {
        ModalDriver driver({[](QWidget* window) { pressKey(window, Qt::Key_F12); }});
        command.Print(Book(4));
    }
    EXPECT_TRUE(Printed().contains("Ram Lal"));
    EXPECT_FALSE(Printed().contains("Shyam Lal"));
    EXPECT_TRUE(Printed().contains("Mohan Lal"));
    EXPECT_TRUE(Printed().contains("Grand Total" + QByteArray(5, ' ') + QByteArray(7, ' ') + "5,000.00"));
    frmReportWindow::SwitchGridSelection(*grid, lblSelect);
    EXPECT_EQ(grid->SelectionMode(), int(flexSelectionByRow));
    EXPECT_FALSE(lblSelect->isVisible());
}

TEST_F(AccBooksPrintCommandTest, ACashAccountsLedgerIsTheCashBookBalancedDailyFirst)
{
    // The ledger of the company's cash account: its group path begins with cash-in-hand's.
    grid->setCols(15);
    grid->setRows(2);
    grid->setTextMatrix(1, 0, QStringLiteral("16-06-2007"));
    grid->setTextMatrix(1, 1, QStringLiteral("Rcpt"));
    grid->setTextMatrix(1, 3, QStringLiteral("Ram Lal"));
    grid->setTextMatrix(1, 5, QStringLiteral("500.00"));
    clsAccBooksPrintCommand::Book book = Book(2);
    book.AccountName = QStringLiteral("Cash");
    book.GroupString = hub().Constants().GROUP_STRING_CASH_IN_HAND() + QStringLiteral("000056");
    ASSERT_FALSE(hub().Constants().GROUP_STRING_CASH_IN_HAND().isEmpty());
    clsAccBooksPrintCommand command(&host);
    QString title;
    {
        ModalDriver driver({[&](QWidget* window) {
            title = field(window, QStringLiteral("txtSmartText_0"))->Text();
            pressKey(window, Qt::Key_F12);
        }});
        command.Print(book);
    }
    EXPECT_EQ(title, QStringLiteral("CASH BOOK"));
    ASSERT_NE(command.Options(), nullptr);
    EXPECT_EQ(command.Options()->OptionCVal1(), QStringLiteral("Daily"));
    // Short and long narration and page break on balance are proposed.
    EXPECT_TRUE(command.Options()->OptionValue2() && command.Options()->OptionValue3() && command.Options()->OptionValue4());
    EXPECT_TRUE(Printed().contains("CASH BOOK"));
    EXPECT_TRUE(Printed().contains("( From 16-06-2007 to 16-06-2007 )"));
}

TEST_F(AccBooksPrintCommandTest, APrintFileThatCannotBeWrittenIsReportedAndNeverShown)
{
    SalesRegister();
    // A folder where the print file should go: the file cannot be made.
    ASSERT_TRUE(QDir().mkpath(programFile(QStringLiteral("AccBook.tmp"))));
    WindowsOpened preview({QStringLiteral("frmPrintPreview")});
    MessageScript messages;
    clsAccBooksPrintCommand command(&host);
    {
        ModalDriver driver({[](QWidget* window) { pressKey(window, Qt::Key_F12); },
                            [](QWidget* window) { pressKey(window, Qt::Key_F12); }});
        command.Preview(Book(4));
        command.Print(Book(4));
    }
    EXPECT_TRUE(preview.opened.empty());
    EXPECT_TRUE(Printer().isEmpty());
    // Each failure is reported to the user.
    EXPECT_GE(messages.shown().size(), 2u);
}
