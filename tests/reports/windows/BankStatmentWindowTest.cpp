/*
 * Drives the bank reconciliation window through key presses and heading clicks, then checks its
 * grid, its total labels and the database. A test stores vouchers first and opens the window
 * after, because the grid shows what was stored when it loaded. Dialogs opened by a key are modal,
 * so the steps that answer them are handed to a ModalDriver before the key is pressed, and message
 * boxes are answered or recorded by a MessageScript that must be alive at that moment. The fixture
 * owns the window, and its helpers work on the one opened last.
 */
#include "reports/BooksFixture.h"
#include "support/GridMouse.h"
#include "support/MessageScript.h"
#include "support/ModalDriver.h"
#include "support/WindowKeys.h"

#include "VSFlexGrid.h"
#include "clsConfigFeature.h"
#include "clsPrintFile.h"
#include "clsWindowOpener.h"
#include "frmDate.h"
#include "frmDisplayBankStatment.h"
#include "frmTransInvAdd.h"
#include "frmTransVoucherAdd.h"
#include "modPrintingWindows.h"
#include "modRecordEvents.h"
#include "modReportWindows.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTest>
#include <memory>

namespace {

using Col = frmDisplayBankStatment::Column;

// The bank reconciliation window of "State Bank" (kBank) for June 2007 on the books company,
// opened with the properties the report options give it and the windows the program registers.
class BankWinTest : public BooksTest
{
protected:
    void SetUp() override
    {
        BooksTest::SetUp();
        company->ConfigGenral()->setLinePerPage(67);
        modReportWindows::Register();
    }
    void TearDown() override
    {
        // The window is destroyed while the base fixture is still set up; the base teardown comes
        // last.
        window.reset();
        // The opener's registrations are static, so they would outlive the test. The list is the
        // same for all tests here, including those that registered none of these names.
        for (const char* name : {"frmPrintPreview", "frmPrintSetting", "frmPrintOptions", "frmTransVoucherAdd",
                                 "frmTransInvAdd"})
            clsWindowOpener::Unregister(QString::fromLatin1(name));
        BooksTest::TearDown();
    }
    frmDisplayBankStatment& open(const QString& mode)
    {
        window = std::make_unique<frmDisplayBankStatment>();
        // The properties go in before Show, so that the window loads with its mode, account and
        // period already known.
        window->setProperty("FormType", mode);
        window->setProperty("AccountName", QStringLiteral("State Bank"));
        window->setProperty("AccountCode", QString::number(kBank));
        window->setProperty("StartingDate", day(1));
        window->setProperty("EndingDate", day(30));
        window->setProperty("ClearingDate", day(30));
        // True just for the uncleared entries; the other modes pass false.
        window->setProperty("OptionValue1", mode == QLatin1String("BANK_RECON_ALL_UNCLEAR"));
        EXPECT_TRUE(WindowKeys::Show(*window));
        QApplication::processEvents();
        return *window;
    }
    // Needs open() first: the window pointer is null until then.
    VSFlexGrid& grid() const { return *window->Grid(); }
    void goTo(int row, int col)
    {
        grid().Select(row, col);
        QApplication::processEvents();
    }
    void press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QTest::keyClick(&grid(), key, mods);
        QApplication::processEvents();
    }
    // Row 0 holds the headings and is left out, so index 0 of the result is grid row 1. The totals
    // row, when there is one, is the last item.
    QStringList column(int col) const
    {
        QStringList out;
        for (int r = 1; r < grid().Rows(); ++r)
            out << grid().TextMatrix(r, col);
        return out;
    }
    // A receipt of 1,000.00 from two parties and a payment of 200.00 by cheque.
    void bankWinVouchers()
    {
        // Negative amounts are debits. The bank's -1000 is listed as one deposit for each opposite
        // account, 600 and 400, so this voucher gives two grid rows.
        voucher(1, 14, day(5), "1", {{kBank, -1000}, {kParty, 600}, {kRent, 400}});
        voucher(2, 19, day(6), "2", {{kBank, 200}, {kRent, -200}});
    }
    // The clearing date dialog answered: the date typed (empty: the one proposed), or "No".
    static ModalDriver::Step bankWinClearing(const QString& date, bool cleared = true)
    {
        // The values are captured by copy because the step runs later, inside the dialog's own
        // event loop, when this function has already returned.
        return [date, cleared](QWidget* w) {
            auto* dates = qobject_cast<frmDate*>(w);
            ASSERT_NE(dates, nullptr);
            if (!cleared) {
                // "No" is answered in field 4, and the early return keeps the date field out of
                // it.
                QTest::keyClicks(dates->txtSmartText(4), "n");
                QTest::keyClick(dates->txtSmartText(4), Qt::Key_Return);
                return;
            }
            if (!date.isEmpty()) {
                // Without clearing, the typed keys would go into the proposed date instead of
                // replacing it.
                dates->txtSmartText(1)->clear();
                QTest::keyClicks(dates->txtSmartText(1), date);
            }
            QTest::keyClick(dates->txtSmartText(1), Qt::Key_Return);
        };
    }

    std::unique_ptr<frmDisplayBankStatment> window;
};

TEST_F(BankWinTest, TheEntriesShowWithEachTotalUnderItsOwnColumn)
{
    bankWinVouchers();
    open(QStringLiteral("BANK_RECON_ALL"));
    EXPECT_EQ(window->Label(0)->text(), "Check Bank Entries");
    EXPECT_EQ(window->windowTitle(), "Bank Statment - 01-Jun-2007 to 30-Jun-2007");
    EXPECT_EQ(window->Label(1)->text(), "Account Name : State Bank");
    // One heading row, two rows for the receipt, one for the payment and one for the totals.
    ASSERT_EQ(grid().Rows(), 5);
    EXPECT_EQ(column(Col::ColAccount).mid(0, 3), (QStringList{"Ram Lal", "Rent", "Rent"}));
    EXPECT_EQ(column(Col::ColDeposit), (QStringList{"600.00", "400.00", "", "1,000.00"}));
    EXPECT_EQ(column(Col::ColWithdrawal), (QStringList{"", "", "200.00", "200.00"}));
    EXPECT_EQ(grid().TextMatrix(1, Col::ColType), "Rcpt");
    EXPECT_EQ(grid().TextMatrix(3, Col::ColVchCode), "2");
    // The voucher code and type stay readable through TextMatrix although their columns are
    // hidden.
    EXPECT_TRUE(grid().ColHidden(Col::ColVchCode) && grid().ColHidden(Col::ColVchType));
    EXPECT_EQ(window->Label(2)->text(), "1,000.00");
    EXPECT_EQ(window->Label(3)->text(), "200.00");
    EXPECT_TRUE(window->Label(2)->isVisible());
    EXPECT_TRUE(window->Label(3)->isVisible());
    // The withdrawal total stands to the right of the deposit total, under its own column.
    EXPECT_GT(window->Label(3)->geometry().right(), window->Label(2)->geometry().right() + 50);
}

TEST_F(BankWinTest, AHeadingClickSortsTheEntriesWithTheTotalsLastAndAReloadKeepsIt)
{
    bankWinVouchers();
    open(QStringLiteral("BANK_RECON_ALL"));
    ASSERT_EQ(grid().Rows(), 5);
    GridMouse::ClickHeading(grid(), Col::ColDeposit);
    // Ascending puts the empty deposit of the payment first, and the totals row stays at the
    // bottom.
    EXPECT_EQ(column(Col::ColDeposit), (QStringList{"", "400.00", "600.00", "1,000.00"}));
    EXPECT_TRUE(GridMouse::HeadingShowsSort(grid(), Col::ColDeposit, false));
    GridMouse::ClickHeading(grid(), Col::ColDeposit);
    // Descending shows that the totals row is kept out of the sort: 1,000.00 is the largest figure
    // and would otherwise lead.
    EXPECT_EQ(column(Col::ColDeposit), (QStringList{"600.00", "400.00", "", "1,000.00"}));
    EXPECT_TRUE(GridMouse::HeadingShowsSort(grid(), Col::ColDeposit, true));
    window->ReLoadDisplayData();
    EXPECT_EQ(column(Col::ColDeposit), (QStringList{"600.00", "400.00", "", "1,000.00"}));
    // The descending order equals the order in which the entries load, so the heading colour is
    // what tells that the sort is still on after the reload.
    EXPECT_EQ(grid().Cell(flexcpBackColor, 0, Col::ColDeposit).value<QColor>(), QColor(255, 0, 0));
}

TEST_F(BankWinTest, APeriodWithoutEntriesShowsTheCaptionRowAndZeroTotals)
{
    open(QStringLiteral("BANK_RECON_ALL"));
    // With no entries there is no totals row either, just the headings; the zero totals appear in
    // the labels.
    EXPECT_EQ(grid().Rows(), 1);
    EXPECT_EQ(grid().Row(), 0);
    EXPECT_EQ(window->Label(2)->text(), "0.00");
    EXPECT_EQ(window->Label(3)->text(), "0.00");
    // Nothing to act on.
    MessageScript messages;
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_F11})
        press(key);
    press(Qt::Key_C, Qt::AltModifier);
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(BankWinTest, F11InTheUnclearedEntriesStoresTheDateAndKeepsTheRowUntilAReload)
{
    bankWinVouchers();
    open(QStringLiteral("BANK_RECON_ALL_UNCLEAR"));
    ASSERT_EQ(grid().Rows(), 5);
    {
        // The driver must exist before F11 is pressed, since the key press does not return until
        // the date dialog has closed.
        ModalDriver driver({bankWinClearing(QStringLiteral("30-06-2007"))});
        goTo(1, Col::ColAccount);
        press(Qt::Key_F11);
    }
    // Both entries of the voucher show the date; the row stays, the totals do not change.
    EXPECT_EQ(column(Col::ColClearDate), (QStringList{"30-06-2007", "30-06-2007", "", ""}));
    EXPECT_EQ(grid().Rows(), 5);
    EXPECT_EQ(window->Label(2)->text(), "1,000.00");
    // Three rows, not two: the date is stored on the voucher's bank line as well as on the two
    // opposite lines the grid lists.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Trans2 WHERE VchCode = 1 AND ClearDate = '2007-06-30 00:00:00'"), 3);

    // Removed again from the "Clr.Date" column with Enter: answered "No".
    {
        ModalDriver driver({bankWinClearing(QString(), false)});
        // Row 2 is the other entry of the same voucher, so removing the date there must empty row
        // 1 too. In this column Enter asks for the date; in the account column it opens the
        // voucher.
        goTo(2, Col::ColClearDate);
        press(Qt::Key_Return);
    }
    EXPECT_EQ(column(Col::ColClearDate), (QStringList{"", "", "", ""}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM Trans2 WHERE VchCode = 1 AND ClearDate IS NULL"), 3);
}

TEST_F(BankWinTest, AClearingDateThatWasNotStoredIsNotShown)
{
    bankWinVouchers();
    open(QStringLiteral("BANK_RECON_ALL"));
    // Another user deleted the voucher meanwhile: nothing can be written.
    db().execute("DELETE FROM Trans2 WHERE VchCode = 2");
    MessageScript messages;
    {
        ModalDriver driver({bankWinClearing(QStringLiteral("30-06-2007"))});
        // Row 3 is the payment. It is still listed because the grid was loaded before the delete.
        goTo(3, Col::ColDate);
        press(Qt::Key_F11);
    }
    EXPECT_EQ(messages.texts(), QStringList{"The Clearing Date could not be saved."});
    EXPECT_EQ(grid().TextMatrix(3, Col::ColClearDate), "");
}

TEST_F(BankWinTest, TheStatementLeadsToTheUnclearedEntriesOfALineAndCountsWhatWasClearedThere)
{
    // The books stand at 8,500 + 1,000 - 200 = 9,300 Dr. Taking off the uncleared deposit and
    // adding back the uncleared cheque gives 9,300 - 1,000 + 200 = 8,500 Dr, the figure in row 9.
    openingRow(db(), kBank, -8500);
    bankWinVouchers();
    open(QStringLiteral("BANK_RECON_STATMENT"));
    EXPECT_EQ(window->Label(0)->text(), "Bank Reconsiliation Statment");
    EXPECT_EQ(window->windowTitle(), "Bank Reconsiliation Statment");
    EXPECT_EQ(window->Label(2)->text(), "0.00");
    ASSERT_EQ(grid().Rows(), 10);
    EXPECT_EQ(grid().TextMatrix(4, 0), "Cheques deposited from 01-06-2007 to 30-06-2007 but not cleared");
    EXPECT_EQ(grid().TextMatrix(4, 1), "1,000.00 Cr");
    EXPECT_EQ(grid().TextMatrix(9, 1), "8,500.00 Dr");

    QStringList childRows;
    QString childMode;
    {
        // The two steps nest: F11 in the child window opens the date dialog, which the second step
        // answers while this one is still waiting in keyClick. Escape then closes the child and
        // control returns to the statement.
        ModalDriver driver({[&](QWidget* w) {
                                auto* child = qobject_cast<frmDisplayBankStatment*>(w);
                                ASSERT_NE(child, nullptr);
                                childMode = child->Mode();
                                for (int r = 1; r < child->Grid()->Rows(); ++r)
                                    childRows << child->Grid()->TextMatrix(r, Col::ColAccount);
                                child->Grid()->Select(1, Col::ColDate);
                                QTest::keyClick(child->Grid(), Qt::Key_F11);
                                QTest::keyClick(child->Grid(), Qt::Key_Escape);
                            },
                            bankWinClearing(QString())});
        goTo(4, 0);
        press(Qt::Key_Return);
    }
    EXPECT_EQ(childMode, "BANK_RECON_ALL_UNCLEAR");
    // The empty last name belongs to the totals row.
    EXPECT_EQ(childRows, (QStringList{"Ram Lal", "Rent", "Rent", ""}));
    // The receipt cleared on its own date: the statement no longer counts it.
    EXPECT_EQ(grid().TextMatrix(4, 1), "0.00 Cr");
    // The deposit is no longer taken off: 8,500 + 1,000 = 9,500.
    EXPECT_EQ(grid().TextMatrix(9, 1), "9,500.00 Dr");
}

TEST_F(BankWinTest, AltCOpensTheEntrysOwnKindOfVoucherWindow)
{
    frmTransInvAdd::Register();
    frmTransVoucherAdd::Register();
    // The empty item list design the start of the program leaves.
    QDir().mkpath(programFile(QStringLiteral("Design")));
    // Opening for writing is enough to create the empty file; the temporary QFile closes it at the
    // end of the statement.
    QFile(programFile(QStringLiteral("Design/ItemLst.inf"))).open(QIODevice::WriteOnly);
    voucher(1, 11, day(5), "1", {{kBank, -300}, {kParty, 300}});
    open(QStringLiteral("BANK_RECON_ALL"));
    ASSERT_EQ(grid().Rows(), 3);
    QString name;
    int type = 0;
    QStringList told;
    {
        // Closing the entry window asks whether to quit, and the scripted 0 answers it.
        MessageScript answers({0});
        ModalDriver driver({[&](QWidget* entry) {
            name = entry->objectName();
            type = entry->property("FormType").toInt();
            entry->close();
        }});
        goTo(1, Col::ColAccount);
        press(Qt::Key_C, Qt::AltModifier);
        // Read here because the script ends with this block.
        told = answers.texts();
    }
    EXPECT_EQ(told, QStringList{"Do You Want Quit Now ???"});
    EXPECT_EQ(name, "frmTransInvAdd");
    EXPECT_EQ(type, 11);
}

TEST_F(BankWinTest, EnterOnAnOpeningExcessOrShortageStockEntryOpensNothing)
{
    frmTransInvAdd::Register();
    frmTransVoucherAdd::Register();
    QDir().mkpath(programFile(QStringLiteral("Design")));
    QFile(programFile(QStringLiteral("Design/ItemLst.inf"))).open(QIODevice::WriteOnly);
    // Opening, excess and shortage stock, then a receipt.
    const int types[] = {31, 32, 33, 14};
    for (int i = 0; i < 4; ++i)
        voucher(i + 1, types[i], day(5 + i), QString::number(i + 1), {{kBank, -100}, {kParty, 100}});
    open(QStringLiteral("BANK_RECON_ALL"));
    // Four items are compared so that the totals row stays out. The vouchers are dated a day
    // apart, which puts them in this order.
    ASSERT_EQ(column(Col::ColVchType).mid(0, 4), (QStringList{"31", "32", "33", "14"}));
    // The first entry window to open is the receipt's: the stock entries open none.
    QString opened;
    {
        MessageScript answers({0});
        // There is a single step, so the first window to open uses it. Had a stock entry opened
        // one, its type would be recorded instead of 14.
        ModalDriver driver({[&](QWidget* entry) {
            opened = entry->objectName() + "|" + entry->property("FormType").toString();
            entry->close();
        }});
        for (int row = 1; row <= 4; ++row) {
            goTo(row, Col::ColAccount);
            press(Qt::Key_Return);
        }
    }
    EXPECT_EQ(opened, "frmTransVoucherAdd|14");
}

TEST_F(BankWinTest, AVoucherOnlyViewedDoesNotReloadWhateverAnEarlierSaveLeft)
{
    frmTransVoucherAdd::Register();
    bankWinVouchers();
    open(QStringLiteral("BANK_RECON_ALL"));
    ASSERT_EQ(grid().Rows(), 5);
    // An earlier save elsewhere left its mode; a voucher entered meanwhile is not shown yet.
    modGloble::setSavedMasterMode(1);
    // Stored after the window loaded, so it works as a marker: a reload would add its one entry
    // and make six rows.
    voucher(3, 15, day(7), "3", {{kBank, -50}, {kParty, 50}});
    QVariant code;
    {
        MessageScript answers({0});
        ModalDriver driver({[&](QWidget* entry) {
            code = entry->property("InvoiceCode");
            entry->close();
        }});
        goTo(3, Col::ColAccount);
        press(Qt::Key_Return);
    }
    // Row 3 is the payment, voucher 2, so the right voucher was opened before the row count is
    // judged.
    EXPECT_EQ(code.toInt(), 2);
    EXPECT_EQ(grid().Rows(), 5);
}

TEST_F(BankWinTest, AltVPreviewsTheEntriesThroughBankRecnTmp)
{
    modPrintingWindows::Register();
    bankWinVouchers();
    open(QStringLiteral("BANK_RECON_ALL"));
    QString previewed;
    {
        // Two dialogs come in turn: F12 accepts the print options, which leads to the preview, and
        // Escape closes that.
        ModalDriver driver({[](QWidget* options) { pressKey(options, Qt::Key_F12); },
                            [&](QWidget* preview) {
                                previewed = preview->property("FileName").toString();
                                pressKey(preview, Qt::Key_Escape);
                            }});
        press(Qt::Key_V, Qt::AltModifier);
    }
    EXPECT_EQ(previewed, "BankRecn.tmp");
    // The print file is still there after the preview has closed, and it must be decoded before
    // its text can be searched.
    const QString text = clsPrintFile::Decode(fileBytes(programFile(QStringLiteral("BankRecn.tmp"))));
    EXPECT_TRUE(text.contains("Check Bank Entries"));
    EXPECT_TRUE(text.contains("Grand Total"));
    EXPECT_TRUE(text.contains("1,000.00"));
}

} // namespace
