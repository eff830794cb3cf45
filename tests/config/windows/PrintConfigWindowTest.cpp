/*
 * Drives the print configuration windows with simulated keys and compares what they show with what
 * they store in PrintConfig. A test may plant a row with SQL, then opens a window on it, types,
 * saves with F12 and reads the row back. The form type and config code of a voucher or invoice
 * window become MasterType and MasterCode of its row, while the control window works on rows 1001
 * and 1002 of type 0. Both are set before the window is shown, and a MessageScript has to be alive
 * during a save to collect its messages.
 */
#include "config/ConfigFixture.h"

#include "SmartComboList.h"
#include "SmartTextBox.h"
#include "clsWindowOpener.h"
#include "frmConfigPrintControl.h"
#include "frmConfigPrintInvoice.h"
#include "frmConfigPrintVoucher.h"
#include "modConfigWindows.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

#include "support/ModalDriver.h"
#include "support/WindowKeys.h"

namespace {

using WindowKeys::Show;
using WindowKeys::Type;

class PrintConfigWindowTest : public ConfigTest
{
protected:
    void SetUp() override
    {
        ConfigTest::SetUp();
        company.LoadAll();
    }
    QVariantMap printRow(int code, int type) const
    {
        // The code comes first and the type second, the reverse of the order in which the tests
        // set them on a window. An empty map means that there is no such row.
        return row(QStringLiteral("Select * From PrintConfig Where MasterCode = %1 And MasterType = %2").arg(code).arg(type));
    }
    static void Save(QWidget* field) { QTest::keyClick(field, Qt::Key_F12); }
    // Chooses the list row that begins with the keys, as a user typing into the pick field.
    static void Choose(SmartTextBox* field, const QString& keys)
    {
        // The keys are only the start of an entry, and Return accepts the match: "W" ends as
        // WithGroup and "De" as DebitCredi.
        Type(field, keys);
        QTest::keyClick(field, Qt::Key_Return);
    }
};

} // namespace

TEST_F(PrintConfigWindowTest, ReceiptOpensFromTheMenuPropertiesWithItsRow)
{
    modConfigWindows::Register();
    // The step is handed over before Open is called, because it deals with the window that Open
    // brings up and closes it again. An ASSERT that fails in here leaves only the lambda, not the
    // test.
    ModalDriver driver({[](QWidget* w) {
        auto* window = qobject_cast<frmConfigPrintVoucher*>(w);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->windowTitle(), "Config Receipt Voucher ( Standrad )");
        EXPECT_EQ(window->Label(101)->text(), "Config Receipt Voucher ( Standrad )");
        EXPECT_EQ(window->Label(2)->text(), "Terms & Conditions");
        EXPECT_EQ(window->Text(1)->Text(), "CASH/BANK RECEIPT VOUCHER");
        EXPECT_EQ(window->Combo(7)->Text(), "Company");
        EXPECT_EQ(window->Combo(6)->Text(), "DebitCredi");
        EXPECT_EQ(window->Combo(8)->Text(), "");
        EXPECT_EQ(window->Text(5)->Text(), "Yes");
        EXPECT_EQ(window->Text(9)->Text(), "No");
        window->close();
    }});
    QVariantMap properties{{"FormType", 14}, {"ConfigCode", 1}};
    EXPECT_TRUE(clsWindowOpener::Open(QStringLiteral("frmConfigPrintVoucher"), properties, nullptr));
}

TEST_F(PrintConfigWindowTest, VoucherTypeWithoutRowAsksForItsChoicesThenInsertsTheRow)
{
    frmConfigPrintVoucher window;
    window.setFormType(27);
    window.setConfigCode(1);
    ASSERT_TRUE(Show(window));
    EXPECT_EQ(window.windowTitle(), "ConfigVoucher ( Standrad )");
    EXPECT_EQ(window.Text(5)->Text(), "Yes");
    Type(window.Text(1), "SALES VOUCHER");
    {
        // Each script lives in its own block, so its texts hold just the message of one save. The
        // save stops at the first missing choice: field 7 is asked for before field 6.
        MessageScript messages;
        Save(window.Text(1));
        EXPECT_EQ(messages.texts(), QStringList{"Printing Voucher Format Must Be Enter"});
    }
    Choose(window.Combo(7), "W");
    {
        MessageScript messages;
        Save(window.Combo(6));
        EXPECT_EQ(messages.texts(), QStringList{"Printing Amount Format Must Be Enter"});
    }
    // The two refused saves must not have left a partly filled row behind.
    EXPECT_TRUE(printRow(1, 27).isEmpty());
    Choose(window.Combo(6), "De");
    MessageScript messages;
    Save(window.Text(9));
    EXPECT_EQ(messages.texts(), QStringList{"Configuration Successfully Changed"});
    const QVariantMap stored = printRow(1, 27);
    EXPECT_EQ(stored.value("S21").toString(), "SALES VOUCHER");
    EXPECT_EQ(stored.value("S52").toString(), "WithGroup");
    EXPECT_EQ(stored.value("S51").toString(), "DebitCredi");
    EXPECT_EQ(stored.value("S53").toString(), "");
    EXPECT_TRUE(stored.value("B1").toBool());
    EXPECT_FALSE(window.isVisible());
}

TEST_F(PrintConfigWindowTest, SalesInvoiceShowsItsRowAndStockTransferItsStartingTexts)
{
    frmConfigPrintInvoice sales;
    sales.setFormType(9);
    sales.setConfigCode(11);
    ASSERT_TRUE(Show(sales));
    EXPECT_EQ(sales.windowTitle(), "Config Sales Invoice");
    const QStringList shown{sales.Text(2)->Text(), sales.Text(5)->Text(), sales.Text(6)->Text(), sales.Text(8)->Text(),
                            sales.Combo(9)->Text(), sales.Combo(10)->Text(), sales.Text(11)->Text()};
    EXPECT_EQ(shown, QStringList({"Sales Invoice", "Yes", "0.00", "No", "Not Allow", "1", "Yes"}));
    sales.close();

    frmConfigPrintInvoice transfer;
    transfer.setFormType(5);
    transfer.setConfigCode(11);
    ASSERT_TRUE(Show(transfer));
    EXPECT_EQ(transfer.windowTitle(), "Config Stock Transfer");
    const QStringList starting{transfer.Text(5)->Text(), transfer.Text(6)->Text(), transfer.Text(8)->Text(),
                               transfer.Text(11)->Text(), transfer.Combo(9)->Text(), transfer.Combo(10)->Text()};
    // Both pick fields start empty, so the saves below are refused twice, first for field 9 and
    // then for field 10.
    EXPECT_EQ(starting, QStringList({"Yes", "0.00", "Yes", "No", "", ""}));
    {
        MessageScript messages;
        Save(transfer.Text(1));
        EXPECT_EQ(messages.texts(), QStringList{"On Duplicate Voucher Must Be Enter"});
    }
    Choose(transfer.Combo(9), "A");
    {
        MessageScript messages;
        Save(transfer.Text(1));
        EXPECT_EQ(messages.texts(), QStringList{"Print Format Number Must Be Enter"});
    }
    Choose(transfer.Combo(10), "2");
    transfer.Text(6)->setFocus();
    QTest::keyClicks(transfer.Text(6), "0.5");
    MessageScript messages;
    Save(transfer.Text(11));
    EXPECT_EQ(messages.texts(), QStringList{"Configuration Successfully Changed"});
    const QVariantMap stored = printRow(11, 5);
    EXPECT_EQ(stored.value("I1").toInt(), 2);
    EXPECT_EQ(stored.value("S53").toString(), "Allow");
    EXPECT_DOUBLE_EQ(stored.value("D1").toDouble(), 0.5);
    EXPECT_TRUE(stored.value("B2").toBool());
}

TEST_F(PrintConfigWindowTest, PrintingControlKeysSetTheActionAndAStoredThirdMethodIsKept)
{
    // Planted before the window is built. No key below touches the method field, so the value has
    // to survive both the load and the save.
    exec("Update PrintConfig Set S51 = 'THREE' Where MasterCode = 1001 And MasterType = 0");
    frmConfigPrintControl window;
    ASSERT_TRUE(Show(window));
    EXPECT_EQ(window.windowTitle(), "Voucher/ Invoice Printing Options");
    EXPECT_EQ(window.Combo(frmConfigPrintControl::PrintMethodField)->Text(), "THREE");
    EXPECT_EQ(window.Text(3)->Text(), "A");
    // The cases share one window and run in order: in box 7 "p" gives P, and the unknown "x" then
    // leaves that P standing. Digits and letters lead to the same actions, as 3 and "a" both give
    // A.
    const struct
    {
        int box;
        const char* keys;
        const char* shown;
    } cases[] = {{4, "2", "P"}, {5, "3", "A"}, {3, "1", "N"}, {6, "a", "A"}, {6, "0", "N"},
                 {7, "p", "P"}, {7, "x", "P"}, {19, "2", "P"}};
    for (const auto& c : cases) {
        Type(window.Text(c.box), QString::fromLatin1(c.keys));
        EXPECT_EQ(window.Text(c.box)->Text(), c.shown) << c.box << " " << c.keys;
    }
    // A box left empty shows "N".
    window.Text(8)->setFocus();
    window.Text(8)->clear();
    // Box 8 was emptied without a key press. Moving the focus to box 9 leaves it, and the events
    // are processed before its text is read.
    window.Text(9)->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(window.Text(8)->Text(), "N");
    MessageScript messages;
    Save(window.Text(9));
    EXPECT_EQ(messages.texts(), QStringList{"Configuration Successfully Changed"});
    const QVariantMap stored = printRow(1001, 0);
    // Column S plus the box number holds the action: S3 is N from key 1, and S8 is N from the
    // emptied box.
    EXPECT_EQ(stored.value("S3").toString(), "N");
    EXPECT_EQ(stored.value("S4").toString(), "P");
    EXPECT_EQ(stored.value("S5").toString(), "A");
    EXPECT_EQ(stored.value("S7").toString(), "P");
    EXPECT_EQ(stored.value("S8").toString(), "N");
    EXPECT_EQ(stored.value("S19").toString(), "P");
    EXPECT_EQ(stored.value("S51").toString(), "THREE");
}

TEST_F(PrintConfigWindowTest, ItemSerialPurposeEditsRow1002OnlyAndHidesTheAccountingRows)
{
    // Box 8 is hidden for this purpose, so the Y planted in S8 must come through the save
    // unchanged.
    exec("Update PrintConfig Set S8 = 'Y' Where MasterCode = 1002 And MasterType = 0");
    // A snapshot of the whole row, compared at the end to show that no column of row 1001 has
    // changed.
    const QVariantMap control = printRow(1001, 0);
    frmConfigPrintControl window;
    window.setFormType(QStringLiteral("GENRATE_ITEM_SERIAL"));
    ASSERT_TRUE(Show(window));
    EXPECT_EQ(window.windowTitle(), "Item Master - Genrate Item Serial");
    EXPECT_EQ(window.Label(0)->text(), "Genrate Item Serial");
    EXPECT_TRUE(window.Combo(frmConfigPrintControl::PrintMethodField)->isHidden());
    EXPECT_TRUE(window.Text(8)->isHidden());
    EXPECT_EQ(window.Text(4)->Text(), "Y");
    // The keys mean yes and no here: 1 gives Y, where the accounting purpose gives N, and 0 gives
    // N. P is not an action of this purpose, so box 4 keeps its N.
    Type(window.Text(3), "1");
    EXPECT_EQ(window.Text(3)->Text(), "Y");
    Type(window.Text(4), "0");
    EXPECT_EQ(window.Text(4)->Text(), "N");
    Type(window.Text(4), "P");
    EXPECT_EQ(window.Text(4)->Text(), "N");
    MessageScript messages;
    Save(window.Text(4));
    EXPECT_EQ(messages.texts(), QStringList{"Configuration Successfully Changed"});
    const QVariantMap stored = printRow(1002, 0);
    EXPECT_EQ(stored.value("S3").toString(), "Y");
    EXPECT_EQ(stored.value("S4").toString(), "N");
    EXPECT_EQ(stored.value("S8").toString(), "Y");
    EXPECT_EQ(printRow(1001, 0), control);
}

TEST_F(PrintConfigWindowTest, RowsOfFeaturesSwitchedOffAreHiddenAndKeptAsStored)
{
    // Switched off on the loaded company before the window exists, so that the window finds them
    // off when it decides which rows to hide.
    company.inventory()->setOrderProcessing(false);
    company.account()->setDebitCreditNotes(false);
    exec("Update PrintConfig Set S1 = 'P', S11 = 'A' Where MasterCode = 1001 And MasterType = 0");
    frmConfigPrintControl window;
    ASSERT_TRUE(Show(window));
    EXPECT_TRUE(window.Text(1)->isHidden());
    EXPECT_TRUE(window.Label(10)->isHidden());
    EXPECT_FALSE(window.Text(3)->isHidden());
    MessageScript messages;
    // The save is sent from a visible box. The hidden rows must keep their stored P and A and not
    // fall back to N, as an emptied box does.
    Save(window.Text(3));
    const QVariantMap stored = printRow(1001, 0);
    EXPECT_EQ(stored.value("S1").toString(), "P");
    EXPECT_EQ(stored.value("S11").toString(), "A");
}
