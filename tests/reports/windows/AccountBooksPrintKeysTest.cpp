#include "../BooksFixture.h"
#include "MessageScript.h"
#include "ModalDriver.h"
#include "RecordingWindows.h"
#include "WindowKeys.h"
#include "XlsxRead.h"

#include "clsConfigFeature.h"
#include "clsPrintFile.h"
#include "clsWindowOpener.h"
#include "frmDisplayAccountBooks.h"
#include "modRecordEvents.h"
#include "ui/VSFlexGrid.h"
#include "ui/VSFlexGridConstants.h"

#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <memory>

namespace {

// The print, preview and selection keys of the account books window on the books test
// company: the print options answered with keys, the preview standing in, the printer
// recorded.
class AccountBooksPrintKeys : public BooksTest
{
protected:
    void SetUp() override
    {
        BooksTest::SetUp();
        company->ConfigGenral()->setLinePerPage(60);
        clsWindowOpener::RegisterAction(QStringLiteral("PrintFileToPrinter"), [this](QVariantMap& p, QWidget*) {
            printed.push_back(p);
            return true;
        });
        voucher(1, 19, day(12), "1", {{kRent, -700}, {kCash, 700}}, QStringLiteral("paid for June"));
        voucher(2, 14, day(14), "2", {{kCash, -250}, {kParty, 250}});
        voucher(3, 19, day(16), "3", {{kRent, -300}, {kCash, 300}});
    }
    void TearDown() override
    {
        window.reset();
        clsWindowOpener::Unregister(QStringLiteral("PrintFileToPrinter"));
        BooksTest::TearDown();
    }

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
        QTest::keyClick(window->Grid(), key, modifiers);
    }
    // Alt+key with the print options confirmed by F12.
    void printWith(Qt::Key key)
    {
        ModalDriver driver({[](QWidget* dialog) { pressKey(dialog, Qt::Key_F12); }});
        press(key, Qt::AltModifier);
    }
    QByteArray Printed() const { return fileBytes(programFile(QStringLiteral("AccBook.tmp"))); }
    QLabel* lblSelect() const { return window->findChild<QLabel*>(QStringLiteral("lblSelect")); }

    std::unique_ptr<frmDisplayAccountBooks> window;
    std::vector<QVariantMap> printed;
};

TEST_F(AccountBooksPrintKeys, AltVPreviewsTheLedgerUnderTheWindowsTitleAndLeavesItsTotalsAlone)
{
    open(2, kRent, QStringLiteral("Rent"));
    const double debit = window->TotalDebit();
    const double credit = window->TotalCredit();
    QStringList labels;
    for (int i = 0; i <= 5; ++i)
        labels << window->Label(i)->text();
    RecordingWindows preview({QStringLiteral("frmPrintPreview")});
    printWith(Qt::Key_V);
    ASSERT_EQ(preview.opened.size(), 1u);
    EXPECT_EQ(preview.opened[0].properties.value(QStringLiteral("WindowCaption")).toString(), labels[0]);
    EXPECT_EQ(preview.opened[0].properties.value(QStringLiteral("FileName")).toString(), QStringLiteral("AccBook.tmp"));
    const QByteArray file = Printed();
    EXPECT_TRUE(file.contains("\x1bGRent\x1bH"));
    EXPECT_TRUE(file.contains("1,000.00"));
    // The long narrations are proposed for the ledger.
    EXPECT_TRUE(file.contains(QByteArray(10, ' ') + "\x1b" "4Narr : paid for June\x1b" "5"));
    // The print keeps totals of its own: the window's stay as they were.
    EXPECT_DOUBLE_EQ(window->TotalDebit(), debit);
    EXPECT_DOUBLE_EQ(window->TotalCredit(), credit);
    for (int i = 0; i <= 5; ++i)
        EXPECT_EQ(window->Label(i)->text(), labels[i]) << i;
    EXPECT_TRUE(printed.empty());
}

TEST_F(AccountBooksPrintKeys, AltPPrintsTheCashAccountsLedgerAsTheCashBook)
{
    open(2, kCash, QStringLiteral("Cash"));
    printWith(Qt::Key_P);
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(printed[0].value(QStringLiteral("File")).toString(), QStringLiteral("AccBook.tmp"));
    EXPECT_EQ(printed[0].value(QStringLiteral("Copies")).toInt(), 1);
    EXPECT_TRUE(Printed().contains("\x1bG" "CASH BOOK\x1bH"));
    // Balanced daily, each day on a page of its own: 12 June's header alone on the first.
    EXPECT_TRUE(Printed().contains("( From 12-06-2007 to 12-06-2007 )"));
    EXPECT_TRUE(Printed().contains("( From 14-06-2007 to 14-06-2007 )"));
}

TEST_F(AccountBooksPrintKeys, TheDayBookPrintsWithItsSpacedTitle)
{
    open(1);
    printWith(Qt::Key_P);
    ASSERT_EQ(printed.size(), 1u);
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
    window->Grid()->setIsSelected(1, true);
    printWith(Qt::Key_P);
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_TRUE(Printed().contains("RECEIPT REGISTER"));
    EXPECT_TRUE(Printed().contains("250.00"));
    press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(lblSelect()->isVisible());
    EXPECT_EQ(window->Grid()->SelectionMode(), int(flexSelectionByRow));
}

TEST_F(AccountBooksPrintKeys, ABookWithoutALayoutSaysSoAndShowsNoEarlierFile)
{
    ASSERT_TRUE(clsPrintFile::WriteWhole(programFile(QStringLiteral("AccBook.tmp")), "earlier print"));
    open(3, kCash, QStringLiteral("Cash"));
    RecordingWindows preview({QStringLiteral("frmPrintPreview")});
    MessageScript messages;
    press(Qt::Key_V, Qt::AltModifier);
    press(Qt::Key_P, Qt::AltModifier);
    EXPECT_EQ(messages.texts(), QStringList(2, QStringLiteral("This book cannot be printed: it has no print layout.")));
    EXPECT_TRUE(preview.opened.empty());
    EXPECT_TRUE(printed.empty());
    EXPECT_EQ(Printed(), QByteArray("earlier print"));
}

TEST_F(AccountBooksPrintKeys, OtherModifiersAreNotThePrintKeysAndEscWithAnyClosesTheWindow)
{
    open(2, kRent, QStringLiteral("Rent"));
    RecordingWindows preview({QStringLiteral("frmPrintPreview")});
    for (const Qt::KeyboardModifiers modifiers :
         {Qt::KeyboardModifiers(Qt::ShiftModifier | Qt::AltModifier), Qt::KeyboardModifiers(Qt::ControlModifier | Qt::AltModifier)}) {
        press(Qt::Key_P, modifiers);
        press(Qt::Key_V, modifiers);
    }
    press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(printed.empty());
    EXPECT_TRUE(preview.opened.empty());
    EXPECT_FALSE(QFile::exists(programFile(QStringLiteral("AccBook.tmp"))));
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
    const auto answer = [](const QString& name, int format) {
        clsWindowOpener::Register(QStringLiteral("frmUtilitySaveFile"), [name, format](QWidget* owner) {
            auto* dialog = new QDialog(owner);
            QTimer::singleShot(0, dialog, [dialog, name, format] {
                modGloble::setSavedMasterName(name);
                modGloble::setSavedMasterMode(format);
                dialog->accept();
            });
            return dialog;
        });
    };
    {
        MessageScript messages;
        answer(programFile(QStringLiteral("books.txt")), 1);
        press(Qt::Key_E, Qt::AltModifier);
        EXPECT_TRUE(messages.shown().empty());
        EXPECT_FALSE(QFile::exists(programFile(QStringLiteral("books.txt"))));
    }
    answer(file, 2);
    press(Qt::Key_E, Qt::AltModifier);
    clsWindowOpener::Unregister(QStringLiteral("frmUtilitySaveFile"));
    const QMap<QString, QString> cells = readCells(file);
    EXPECT_TRUE(cells.values().contains(QStringLiteral("s:=SUM(A1:A9)")));
    EXPECT_FALSE(readEntry(file, "xl/worksheets/sheet1.xml").contains("<f>"));
}

} // namespace
