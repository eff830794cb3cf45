#include "../BooksFixture.h"
#include "MessageScript.h"
#include "ModalDriver.h"
#include "WindowsOpened.h"
#include "printing/StandInPrinter.h"
#include "WindowKeys.h"
#include "XlsxRead.h"

#include "clsConfigFeature.h"
#include "clsPrintFile.h"
#include "clsWindowOpener.h"
#include "dbConnection.h"
#include "frmDisplayAccountBooks.h"
#include "frmUtilitySaveFile.h"
#include "modPrintingWindows.h"
#include "modRecordEvents.h"
#include "ui/VSFlexGrid.h"
#include "ui/VSFlexGridConstants.h"

#include <QLabel>
#include <QPushButton>
#include <QPointer>
#include <QTimer>
#include <memory>

namespace {

// The print, preview and selection keys of the account books window on the books test
// company: the print options answered with keys, the program's own preview watched, the
// text-mode printer's command recording what it was given.
class AccountBooksPrintKeys : public BooksTest
{
protected:
    void SetUp() override
    {
        // The base comes first: the company settings, the database and the vouchers below all work
        // on what it sets up.
        BooksTest::SetUp();
        company->ConfigGenral()->setLinePerPage(60);
        company->ConfigGenral()->setPrintingMode(QStringLiteral("DOS"));
        db().execute("Update PrintConfig Set S51 = 'ONE' Where MasterCode = 1001 And MasterType = 0", {});
        modPrintingWindows::Register();
        // Negative amounts are debits. The two payments debit Rent with 700 + 300, the 1,000.00
        // looked for in the ledger's print, and the single receipt of 250 is what the receipt
        // register has to show. A change to these amounts or days changes the texts expected
        // further down.
        voucher(1, 19, day(12), "1", {{kRent, -700}, {kCash, 700}}, QStringLiteral("paid for June"));
        voucher(2, 14, day(14), "2", {{kCash, -250}, {kParty, 250}});
        voucher(3, 19, day(16), "3", {{kRent, -300}, {kCash, 300}});
    }
    void TearDown() override
    {
        // Closes the book while the company is still there. Left to the fixture's destructor, the
        // window would outlive the base's TearDown.
        window.reset();
        BooksTest::TearDown();
    }

    // Type, account and period are set before the window is shown, so the book comes up already
    // asked for the right data. The period, 10 to 30 June, covers every voucher used here. A
    // second call replaces the window, and references to the earlier one end with it.
    frmDisplayAccountBooks& open(int type, qint32 account = 0, const QString& name = QString())
    {
        window = std::make_unique<frmDisplayAccountBooks>();
        window->setFormType(type);
        window->setAccountCode(account);
        window->setAccountName(name);
        window->setStartingDate(day(10));
        window->setEndingDate(day(30));
        EXPECT_TRUE(WindowKeys::Show(*window));
        return *window;
    }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers)
    {
        // The key goes straight to the grid, with no row selected first, so a selection made by
        // the test is still in place when the book prints.
        QTest::keyClick(window->Grid(), key, modifiers);
    }
    // Alt+key with the print options confirmed by F12.
    void printWith(Qt::Key key)
    {
        // The driver has to exist before the key is pressed: the options dialog is modal, and the
        // key press does not return until something has answered it.
        ModalDriver driver({[](QWidget* dialog) { pressKey(dialog, Qt::Key_F12); }});
        press(key, Qt::AltModifier);
    }
    // Print and preview write the same file name, so this gives the bytes of whichever ran last.
    QByteArray Printed() const { return fileBytes(programFile(QStringLiteral("AccBook.tmp"))); }
    QLabel* lblSelect() const { return window->findChild<QLabel*>(QStringLiteral("lblSelect")); }

    // The print files handed to the printer, by name, one per copy, once every job has ended.
    QStringList Printer() const
    {
        // Without the wait, an empty list could just mean that a job had not ended yet.
        StandInPrinter::WaitForJobs();
        return printer.CallsByName();
    }

    std::unique_ptr<frmDisplayAccountBooks> window;
    StandInPrinter printer;
};

TEST_F(AccountBooksPrintKeys, AltVPreviewsTheLedgerUnderTheWindowsTitleAndLeavesItsTotalsAlone)
{
    open(2, kRent, QStringLiteral("Rent"));
    const double debit = window->TotalDebit();
    const double credit = window->TotalCredit();
    QStringList labels;
    for (int i = 0; i <= 5; ++i)
        labels << window->Label(i)->text();
    WindowsOpened preview({QStringLiteral("frmPrintPreview")});
    printWith(Qt::Key_V);
    ASSERT_EQ(preview.opened.size(), 1u);
    EXPECT_EQ(preview.opened[0].properties.value(QStringLiteral("WindowCaption")).toString(), labels[0]);
    EXPECT_EQ(preview.opened[0].properties.value(QStringLiteral("FileName")).toString(), QStringLiteral("AccBook.tmp"));
    const QByteArray file = Printed();
    // G is not a hex digit, so the escape ends before it. The 4 and 5 of the narration's codes are
    // hex digits and would be read into the escape as \x1b4, which is why that literal is cut in
    // pieces.
    EXPECT_TRUE(file.contains("\x1bGRent\x1bH"));
    EXPECT_TRUE(file.contains("1,000.00"));
    // The long narrations are proposed for the ledger.
    EXPECT_TRUE(file.contains(QByteArray(10, ' ') + "\x1b" "4Narr : paid for June\x1b" "5"));
    // The print keeps totals of its own: the window's stay as they were.
    EXPECT_DOUBLE_EQ(window->TotalDebit(), debit);
    EXPECT_DOUBLE_EQ(window->TotalCredit(), credit);
    for (int i = 0; i <= 5; ++i)
        EXPECT_EQ(window->Label(i)->text(), labels[i]) << i;
    // A preview writes the file but hands nothing to the printer.
    EXPECT_TRUE(Printer().isEmpty());
}

TEST_F(AccountBooksPrintKeys, AltPPrintsTheCashAccountsLedgerAsTheCashBook)
{
    open(2, kCash, QStringLiteral("Cash"));
    printWith(Qt::Key_P);
    EXPECT_EQ(Printer(), QStringList{QStringLiteral("-o raw AccBook.tmp")});
    EXPECT_TRUE(Printed().contains("\x1bG" "CASH BOOK\x1bH"));
    // Balanced daily, each day on a page of its own: 12 June's header alone on the first.
    EXPECT_TRUE(Printed().contains("( From 12-06-2007 to 12-06-2007 )"));
    EXPECT_TRUE(Printed().contains("( From 14-06-2007 to 14-06-2007 )"));
}

TEST_F(AccountBooksPrintKeys, TheDayBookPrintsWithItsSpacedTitle)
{
    open(1);
    printWith(Qt::Key_P);
    // Asking for the calls also waits for the job, so the file is read only after printing has
    // ended.
    ASSERT_EQ(Printer().size(), 1);
    EXPECT_TRUE(Printed().contains("\x1bGD A Y  B O O K\x1bH"));
    EXPECT_TRUE(Printed().contains("Grand Total"));
}

TEST_F(AccountBooksPrintKeys, CtrlSSwitchesMultiRowSelectionAndOnlyTheSelectedRowsPrint)
{
    open(9);
    press(Qt::Key_S, Qt::ControlModifier);
    ASSERT_NE(lblSelect(), nullptr);
    EXPECT_TRUE(lblSelect()->isVisible());
    EXPECT_EQ(window->Grid()->SelectionMode(), int(flexSelectionListBox));
    // The receipt register: the one receipt selected, then printed alone.
    ASSERT_GE(window->Grid()->Rows(), 3);
    // Row 0 is the heading, so the receipt is row 1.
    window->Grid()->setIsSelected(1, true);
    printWith(Qt::Key_P);
    ASSERT_EQ(Printer().size(), 1);
    EXPECT_TRUE(Printed().contains("RECEIPT REGISTER"));
    EXPECT_TRUE(Printed().contains("250.00"));
    press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(lblSelect()->isVisible());
    EXPECT_EQ(window->Grid()->SelectionMode(), int(flexSelectionByRow));
}

TEST_F(AccountBooksPrintKeys, ABookWithoutALayoutSaysSoAndShowsNoEarlierFile)
{
    // A known file is planted first; finding its bytes unchanged at the end proves that neither
    // key wrote a print.
    ASSERT_TRUE(clsPrintFile::WriteWhole(programFile(QStringLiteral("AccBook.tmp")), "earlier print"));
    open(3, kCash, QStringLiteral("Cash"));
    WindowsOpened preview({QStringLiteral("frmPrintPreview")});
    MessageScript messages;
    // No driver answers a dialog here: the refusal comes in place of the print options, once for
    // each of the two keys.
    press(Qt::Key_V, Qt::AltModifier);
    press(Qt::Key_P, Qt::AltModifier);
    EXPECT_EQ(messages.texts(), QStringList(2, QStringLiteral("This book cannot be printed: it has no print layout.")));
    EXPECT_TRUE(preview.opened.empty());
    EXPECT_TRUE(Printer().isEmpty());
    EXPECT_EQ(Printed(), QByteArray("earlier print"));
}

TEST_F(AccountBooksPrintKeys, OtherModifiersAreNotThePrintKeysAndEscWithAnyClosesTheWindow)
{
    open(2, kRent, QStringLiteral("Rent"));
    WindowsOpened preview({QStringLiteral("frmPrintPreview")});
    // Both combinations contain Alt, so a window testing merely whether Alt is down would print
    // here; the modifiers have to match exactly.
    for (const Qt::KeyboardModifiers modifiers :
         {Qt::KeyboardModifiers(Qt::ShiftModifier | Qt::AltModifier), Qt::KeyboardModifiers(Qt::ControlModifier | Qt::AltModifier)}) {
        press(Qt::Key_P, modifiers);
        press(Qt::Key_V, modifiers);
    }
    press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(Printer().isEmpty());
    EXPECT_TRUE(preview.opened.empty());
    EXPECT_FALSE(QFile::exists(programFile(QStringLiteral("AccBook.tmp"))));
    // The label may not exist at all, or exist hidden; either means selection was not switched on.
    EXPECT_TRUE(lblSelect() == nullptr || !lblSelect()->isVisible());
    press(Qt::Key_Escape, Qt::ShiftModifier);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(AccountBooksPrintKeys, AltEWritesTheBookAsAWorkbookOfTextsAndNumbersAndNothingInTheTextFormat)
{
    // An account whose name reads like a formula stays a text in the workbook.
    addMaster(6090, 2, QStringLiteral("=SUM(A1:A9)"), 9);
    voucher(4, 19, day(18), "4", {{6090, -40}, {kCash, 40}});
    open(1);
    const QString file = programFile(QStringLiteral("books.xlsx"));
    // The program's own save window, answered as a user would: the format, the file, Save.
    clsWindowOpener::Register(QStringLiteral("frmUtilitySaveFile"),
                              [](QWidget* owner) { return new frmUtilitySaveFile(owner); });
    // The captures by reference hold because the key press returns only after the save window has
    // closed.
    const auto saveAs = [this](const QString& format, const QString& name) {
        ModalDriver driver({[&](QWidget* dialog) {
            chooseIn(dialog, 1, format);
            type(dialog, "txtSmartText_2", name);
            dialog->findChild<QPushButton*>(QStringLiteral("cmdSmartButton_0"))->click();
        }});
        press(Qt::Key_E, Qt::AltModifier);
    };
    {
        MessageScript messages;
        saveAs(QStringLiteral("Text File Format"), programFile(QStringLiteral("books.txt")));
        EXPECT_TRUE(messages.shown().empty());
        EXPECT_FALSE(QFile::exists(programFile(QStringLiteral("books.txt"))));
    }
    saveAs(QStringLiteral("Excel File Format(Office)"), file);
    // The registration is not tied to the fixture and would otherwise stay for the tests run after
    // this one.
    clsWindowOpener::Unregister(QStringLiteral("frmUtilitySaveFile"));
    const QMap<QString, QString> cells = readCells(file);
    EXPECT_TRUE(cells.values().contains(QStringLiteral("s:=SUM(A1:A9)")));
    // A worksheet keeps a formula in an f element, so its absence shows that the account's name
    // was not stored as one.
    EXPECT_FALSE(readEntry(file, "xl/worksheets/sheet1.xml").contains("<f>"));
}

} // namespace
