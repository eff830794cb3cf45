/*
 * Drives the invoice entry window the way a user does and checks what reaches the database tables,
 * the message boxes and the printer. A test opens the window with open(), fills it with header()
 * and then line(), saves through pressSave() and reads the rows back by the code from lastCode().
 * Dialogs raised inside a save are answered by a ModalDriver set up before the key is pressed,
 * while a MessageScript answers and records the messages. The excise and references fixtures build
 * on the same steps and switch on the company setting whose dialog they examine. The fixture holds
 * one window at a time, shared by all its helpers.
 */
#include "transactions/InvoiceFixture.h"
#include "TestDates.h"
#include "support/MessageScript.h"
#include "support/ModalDriver.h"
#include "support/WindowsOpened.h"
#include "transactions/windows/ProgramPrinting.h"
#include "printing/StandInPrinter.h"
#include "support/QStringPrinter.h"

#include "SmartComboList.h"
#include "SmartTextBox.h"
#include "clsConfigDocDesignInv.h"
#include "clsConfigDocMaster.h"
#include "clsConfigFeature.h"
#include "clsConfigFeatureAccount.h"
#include "clsConfigFeatureInvoice.h"
#include "clsConfigFeatureVoucherEntry.h"
#include "clsConfigInvLabel.h"
#include "clsConfigPrintControl.h"
#include "clsTransRefDetail.h"
#include "clsPrintFile.h"
#include "clsWindowOpener.h"
#include "frmTransBillByBill.h"
#include "frmTransExise.h"
#include "WindowKeys.h"
#include "clsConstants.h"
#include "frmTransModvat.h"
#include "frmTransInvAdd.h"
#include "frmTransInvQuantity.h"
#include "frmUtilVchType.h"
#include "modCommon.h"
#include "modEntryFunction.h"
#include "modInvoiceColumns.h"
#include "modInvoicePrinting.h"
#include "modPrintingWindows.h"
#include "ui/VSFlexGrid.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace {

namespace col = modInvoiceColumns;
namespace H = col::Header;
namespace I = col::Item;
using W = frmTransInvAdd;
using B = frmTransBillByBill;
using Q = frmTransInvQuantity;
// A second debtor beside kParty, added to the masters in SetUp as "Shyam Lal". The references
// tests move a stored voucher from one party to the other, so the two codes must differ.
constexpr qint32 kOtherParty = 6006;

// Base fixture for the tests below: it prepares the company, registers the window and offers the
// user's steps as helpers. The helpers work on the member window, so open() has to come before
// pick(), header(), line() or label(), which use the pointer without a null check.
class InvoiceStoreTest : public InvoiceTest
{
protected:
    void SetUp() override
    {
        // The base set-up runs first because the lines after it already use the company and its
        // database. Bill-by-bill is turned off so that an ordinary sale is saved without an
        // allocation dialog; InvoiceReferencesTest turns it on again. With option "N" for types 9,
        // 2 and 12 a save gives no print question, which keeps the expected message lists short. A
        // test of another type that compares messages may have to set its own option.
        InvoiceTest::SetUp();
        W::Register();
        PrepareForTheWindow();
        company->ConfigAccount()->setBillByBill(false);
        company->ConfigInvLabel()->setLabel7(QStringLiteral("Size"));
        company->ConfigInvLabel()->setLabel6(QStringLiteral("Shade"));
        addMaster(kOtherParty, 2, "Shyam Lal", kDebtors);
        printOption(9, "N");
        printOption(2, "N");
        printOption(12, "N");
    }
    // What the window does after saving a voucher of the type: "N", "P", "A".
    void printOption(int type, const char* option)
    {
        // The column name is put together from the type's serial number because SQL cannot bind a
        // column name as a parameter; the option and the row's code are bound. A type for which
        // ItemSerialColumn() gives 0 or less changes nothing, and the helper returns without
        // telling so.
        if (clsConfigPrintControl::ItemSerialColumn(type) > 0)
            db().execute(QStringLiteral("UPDATE PrintConfig SET S%1 = ? WHERE MasterCode = ? AND MasterType = 0")
                         .arg(clsConfigPrintControl::ItemSerialColumn(type)),
                     {QString::fromLatin1(option), qint64(clsConfigPrintControl::PrintingControlCode)});
    }
    void TearDown() override
    {
        // The window goes before the base fixture ends, since it works with the company and
        // database that the base set up. Unregistering undoes W::Register() of SetUp; the registry
        // is static, so an entry left there would reach into later tests.
        window.reset();
        clsWindowOpener::Unregister(QStringLiteral("frmTransInvAdd"));
        InvoiceTest::TearDown();
    }

    // The window as the window opener makes it (its registered maker and its properties),
    // loaded by being shown: new, or the stored voucher of the code.
    W& open(int type, int invoiceCode = 0)
    {
        // The new window is built before the old one is destroyed, and from then on any W& from an
        // earlier open() is dangling. Both properties are set before Show() because loading
        // happens on being shown and reads them: code 0 gives a new voucher, another code brings
        // the stored one up in operation mode 2.
        window = std::make_unique<W>();
        window->setProperty("FormType", type);
        window->setProperty("InvoiceCode", invoiceCode);
        EXPECT_TRUE(WindowKeys::Show(*window));
        return *window;
    }
    // F12 at the focused field of the window, as the user saves. True when the voucher was
    // stored: a new one adds its row; a stored one is written again and its window closes. A
    // refused save stores nothing and leaves the window open.
    bool pressSave(W& w)
    {
        // F12 is sent to the focused widget, so the window must be active and the pending focus
        // events handled first. The expectation on the focus tells apart a save that was refused
        // from a key that never reached this window.
        w.activateWindow();
        QApplication::setActiveWindow(&w);
        QApplication::processEvents();
        QWidget* focused = QApplication::focusWidget();
        EXPECT_TRUE(focused && focused->window() == &w) << (focused ? focused->objectName().toStdString() : "none");
        // Mode, row count and code are read before the key is pressed, because a successful save
        // of a new voucher clears the window for the next one. Afterwards they would describe the
        // empty voucher and not the one just saved.
        const bool adding = w.objTransInvoiceMaster().OperationMode() != 2;
        const qint64 before = vouchers();
        const qint64 code = w.objTransInvoiceMaster().Code();
        WindowKeys::PressAtFocus(Qt::Key_F12);
        // A new voucher counts as stored when Trans1 has exactly one row more than before, so two
        // rows from one key press also give false.
        if (adding)
            return vouchers() == before + 1;
        // For a stored voucher the row count cannot show success, so the closed window is the
        // sign, together with exactly one Trans1 row under the old code. The widget can still be
        // asked after closing because the fixture owns it.
        return !w.isVisible() && count("SELECT COUNT(*) FROM Trans1 WHERE VchCode = " + QString::number(code)) == 1;
    }

    // Picks a name in a header field (its list row current).
    void pick(int index, const QString& name)
    {
        modEntryFunction::DataCombo_Let(*window->Combo(index), *window->ComboList(index), name);
    }
    // A complete header: date, number, party and the first row of every other shown list.
    void header(const QString& number = QStringLiteral("101"), const QString& party = QStringLiteral("Ram Lal"))
    {
        // The date, number and party are set outright on each call, so header() can be used again
        // after a save has cleared the window. It does not touch the salesman or the stock date;
        // tests that need those set them after it.
        modEntryFunction::TextBox_Let(*window->Text(H::Date), kMay15);
        modEntryFunction::TextBox_Let(*window->Text(H::VchNo), number);
        pick(H::Party, party);
        // A field is filled when it exists, is not hidden, is still blank and its list has a row.
        // A value chosen earlier therefore stays, and a field switched off by the company's
        // settings is passed over. isHidden() asks about the field itself, so a parent not yet on
        // screen does not matter.
        for (int index : {H::Series, H::SaleType, H::MatCentre, H::AccountOf, H::PayMode}) {
            SmartTextBox* field = window->Combo(index);
            SmartComboList* list = window->ComboList(index);
            if (field && list && !field->isHidden() && field->text().trimmed().isEmpty() && list->Rows() > 0)
                pick(index, list->TextMatrix(0, 0));
        }
    }
public:
    // An item line of item i: quantity and price, in the item's own unit.
    void line(int row, int item, const char* quantity, const char* price)
    {
        // The cells are written directly, past the grid's editing, so everything that picking an
        // item would bring along has to be put here too: codes, units, factor and accounts. Rows
        // count from 1 for the first line. The call ends with the calculation so that the totals
        // already include the line when the save reads them.
        VSFlexGrid& g = window->ItemGrid();
        auto put = [&](int c, const QString& text) { g.setTextMatrix(row, c, text); };
        put(I::ItemName, QStringLiteral("Item %1").arg(item));
        put(I::ItemCode, QString::number(kItem[item]));
        put(I::Size, QStringLiteral("None"));
        put(I::Shade, QStringLiteral("None"));
        put(I::Unit, QStringLiteral("Pcs"));
        put(I::ItemUnitName, QStringLiteral("Pcs"));
        put(I::UnitCode, QString::number(kUnit));
        put(I::Qty, QString::fromLatin1(quantity));
        put(I::Price, QString::fromLatin1(price));
        // The amount is quantity times price with two decimals and no discount: "2.5" at "10"
        // gives "25.00". A test that changes the quantity cell later has to write the amount
        // itself if it needs it to follow.
        put(I::Amount, QString::number(QString::fromLatin1(quantity).toDouble() * QString::fromLatin1(price).toDouble(), 'f', 2));
        put(I::RateFactor, QStringLiteral("1"));
        put(I::InventoryCode, QStringLiteral("1"));
        put(I::SalesAccCode, QString::number(kItemSales[item]));
        put(I::PurchAccCode, QString::number(kItemPurchase[item]));
        window->DoAmountCalculation();
    }

protected:
    QString label(int index) const { return window->Label(index)->text(); }
    qint64 vouchers() const { return count("SELECT COUNT(*) FROM Trans1"); }
    // Takes the highest code as that of the voucher saved last. Call it straight after the save it
    // belongs to, and not after a refused save, where it would give an older voucher.
    long lastCode() const { return long(count("SELECT MAX(VchCode) FROM Trans1")); }

    // The sole owner of the window. Tests call reset() to end it before they compare tables or
    // start the next voucher; references taken from open() are dead from then on.
    std::unique_ptr<W> window;
};

// ---- saving, modifying, deleting ------------------------------------------------------------

TEST_F(InvoiceStoreTest, PrintingAfterSavingUsesTheDesignedFormatsOfTheType)
{
    // The printing and the list of formats, as the program registers them.
    ProgramPrinting printing;
    clsWindowOpener::Register(QStringLiteral("frmUtilVchType"), [](QWidget* owner) { return new frmUtilVchType(owner); });
    StandInPrinter lp;
    // A new company prints its invoices by designed formats; one is designed, none is the default.
    printOption(9, "P");
    // Stores a print format for type 9 and returns its code. The format is saved first because the
    // design record is found by the code that saving gives it. The record is then loaded before
    // its text is set, so the rest of what is stored in it goes back unchanged with Save().
    const auto design = [](const char* name, bool isDefault, const char* text) {
        clsConfigDocMaster format;
        format.setOperationMode(1);
        format.setName1(QString::fromLatin1(name));
        format.setFormatType(9);
        format.setIsDefault(isDefault);
        EXPECT_TRUE(format.Save());
        clsConfigDocDesignInv record;
        record.setCode(format.Code());
        EXPECT_TRUE(record.Load1());
        record.setHeadder(QString::fromLatin1(text));
        EXPECT_TRUE(record.Save());
        return long(format.Code());
    };
    const long plain = design("Plain", false, "PLAIN <INVOICE_NUMBER,6>\r\n");
    // Without a default format the user picks one from the real list.
    WindowsOpened windows({QStringLiteral("frmUtilVchType")});
    // Stands in for the user at the list of formats. The chosen code is set before accept(), so it
    // is in place when the dialog ends and the caller goes on to print. The cast is checked since
    // another window under the hook would otherwise be dereferenced as null.
    windows.whenShown = [plain](WindowsOpened::Opened& o) {
        auto* chooser = qobject_cast<frmUtilVchType*>(o.window.data());
        EXPECT_NE(chooser, nullptr);
        if (!chooser)
            return true;
        chooser->setMasterCode1(int(plain));
        chooser->accept();
        return false;
    };
    W& w = open(9);
    header();
    line(1, 0, "4", "25");
    MessageScript s;
    ASSERT_TRUE(pressSave(w));
    // One chooser was opened for the first save, and its FormString carries the voucher type as
    // text. The count is looked at again after the second save: still 1 means that the default
    // format printed without asking.
    ASSERT_EQ(windows.opened.size(), 1u);
    EXPECT_EQ(windows.opened[0].properties.value("FormType").toInt(), 49);
    EXPECT_EQ(windows.opened[0].properties.value("FormString").toString(), "9");
    // The printed text is read after waiting, because the job need not be finished when the save
    // returns. The same wait is repeated before the second reading.
    StandInPrinter::WaitForJobs();
    EXPECT_TRUE(clsPrintFile::Decode(lp.Printed()).contains(QStringLiteral("PLAIN 101")))
        << clsPrintFile::Decode(lp.Printed()).toStdString();

    // The type's default format prints without a choice.
    design("Bill", true, "BILL <INVOICE_NUMBER,6>\r\n");
    // The first save left the same window empty and ready, so the second voucher is entered into
    // it without open(). The number is given as 102 to tell the two prints apart.
    header(QStringLiteral("102"));
    line(1, 0, "1", "25");
    ASSERT_TRUE(pressSave(w));
    EXPECT_EQ(windows.opened.size(), 1u);
    StandInPrinter::WaitForJobs();
    const QString printed = clsPrintFile::Decode(lp.Printed());
    EXPECT_TRUE(printed.contains(QStringLiteral("BILL 102"))) << printed.toStdString();
    EXPECT_FALSE(printed.contains(QStringLiteral("PLAIN 102"))) << printed.toStdString();
}

TEST_F(InvoiceStoreTest, ThePrintQuestionGivesTheFocusedFieldItsListBack)
{
    // With option "A" the save asks whether to print after it has told of the saving. That
    // question takes the focus away from the window, and this test is about what the field gets
    // back afterwards.
    printOption(9, "A");
    // With a series the cleared window starts again in the series field.
    company->ConfigAccount()->setMaintainVoucherSeries(true);
    db().execute("INSERT INTO Master (Code, MasterType, Name, ParentGrp, PrintName, B11) VALUES (9501, 21, 'Retail', 9, "
                 "'A/', 0)");
    W& w = open(9);
    w.show();
    QApplication::setActiveWindow(&w);
    header();
    line(1, 0, "4", "25");
    SmartTextBox* party = w.Combo(H::Party);
    party->setFocus();
    QApplication::processEvents();
    // The list is hidden by hand before the save, so that a list seen at the end must have been
    // shown again by the window and is not just left over from focusing the party field.
    w.ComboList(H::Party)->hide();
    // Two answers in order: the first closes the message about the saving, the second declines the
    // print question. The expected texts are compared in the same order.
    MessageScript s({0, 1});
    ASSERT_TRUE(pressSave(w));
    EXPECT_EQ(s.texts(), (QStringList{"Invoice Successfully Saved", "Do You Want Print Now ???"}));
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    int field = -1;
    // The field that has the focus after the save need not be the party field, so its index is
    // searched for. Combo() may give null for an index without a combo; focused was checked
    // before, so such an index cannot match. If field stays -1, the focus is on no combo and the
    // assertion stops the test.
    for (int i = 0; i < 20; ++i)
        if (w.Combo(i) == focused)
            field = i;
    ASSERT_GE(field, 0) << focused->objectName().toStdString();
    EXPECT_TRUE(w.ComboList(field)->isVisible()) << field;
}

TEST_F(InvoiceStoreTest, NewSaleIsStoredToldAndTheNextNumberProposed)
{
    printOption(9, "A");
    W& w = open(9);
    header();
    line(1, 0, "4", "25");
    // The quantities 4 and 2.5 add up to the 6.5 expected in D104. As they differ, counting the
    // rows with Value2 = 2.5 finds just this line.
    line(2, 1, "2.5", "10");
    MessageScript s;
    ASSERT_TRUE(pressSave(w));
    EXPECT_EQ(s.texts(), (QStringList{"Invoice Successfully Saved", "Do You Want Print Now ???"}));
    ASSERT_EQ(vouchers(), 1);
    const long code = lastCode();
    EXPECT_EQ(db().scalar("SELECT VchNo FROM Trans1 WHERE VchCode = ?", {qint64(code)}).toString(), "101");
    // Without separate actual quantities the actual total is the billed one.
    EXPECT_DOUBLE_EQ(db().scalar("SELECT D104 FROM Trans1 WHERE VchCode = ?", {qint64(code)}).toDouble(), 6.5);
    // Each line keeps its billed quantity.
    EXPECT_DOUBLE_EQ(count("SELECT COUNT(*) FROM Trans2 WHERE VchCode = " + QString::number(code) + " AND Value2 = 2.5"),
                     1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM VchOtherInfo WHERE VchCode = " + QString::number(code)), 1);
    // The window is empty for the next voucher, with its number.
    EXPECT_TRUE(w.ItemGrid().TextMatrix(1, I::ItemName).isEmpty());
    // The number proposed is one above the one just saved, 101 + 1, and the operation mode is back
    // at 1. Together with the emptied first row this shows that the window is ready for another
    // new voucher.
    EXPECT_EQ(modEntryFunction::TextBox_Get(*w.Text(H::VchNo)).toString(), "102");
    // The mode left behind tells what the last command did. In this file a new voucher leaves 1, a
    // modified one 2 and a deleted one 3.
    EXPECT_EQ(modGloble::SavedMasterMode(), 1);
    EXPECT_EQ(w.objTransInvoiceMaster().OperationMode(), 1);
    // The company's last voucher date follows the voucher.
    EXPECT_EQ(company->LastVoucherDateText(), "15/05/2007");

    // The same number again is refused under "Not Allow": the voucher just saved is no
    // longer the one being edited.
    db().execute("DELETE FROM ENTRY_CONFIG WHERE CONFIG_TYPE = 'DupVchNo'");
    w.objTransInvoiceMaster().setOperationMode(1);
    header();
    modEntryFunction::TextBox_Let(*w.Text(H::VchNo), QStringLiteral("101"));
    line(1, 0, "1", "5");
    const QString rule = w.objTransInvoiceMaster().DuplicateVoucherNumber(9);
    if (rule == QLatin1String("Ask for")) {
        MessageScript no({1});
        EXPECT_FALSE(pressSave(w));
        EXPECT_EQ(no.texts(), QStringList{"This Invoice Number AllReady Exist !!!\r\nDo you want continue now ???"});
        EXPECT_EQ(vouchers(), 1);
    }
}

TEST_F(InvoiceStoreTest, StoredSaleIsModifiedInPlaceAndTheWindowCloses)
{
    {
        W& w = open(9);
        header();
        line(1, 0, "4", "25");
        MessageScript s;
        ASSERT_TRUE(pressSave(w));
    }
    // Taken before the second window is opened. The same highest code and a count of one after the
    // second save show that the rows were updated under their old code and that no new voucher was
    // added.
    const long code = lastCode();
    W& w = open(9, int(code));
    ASSERT_EQ(w.objTransInvoiceMaster().OperationMode(), 2);
    EXPECT_EQ(w.ItemGrid().TextMatrix(1, I::ItemName), "Item 0");
    w.ItemGrid().setTextMatrix(1, I::Qty, QStringLiteral("6"));
    // Writing a cell directly does not run the calculation by itself, so it is called before
    // saving. The new quantity 6 must then appear as the stored total D104 in place of 4.
    w.DoAmountCalculation();
    MessageScript s;
    ASSERT_TRUE(pressSave(w));
    EXPECT_EQ(s.texts(), QStringList{"Invoice Successfully Modified"});
    EXPECT_EQ(vouchers(), 1);
    EXPECT_EQ(lastCode(), code);
    EXPECT_DOUBLE_EQ(db().scalar("SELECT D104 FROM Trans1 WHERE VchCode = ?", {qint64(code)}).toDouble(), 6);
    EXPECT_EQ(modGloble::SavedMasterMode(), 2);
    // The window, shown since it opened, has closed.
    EXPECT_FALSE(w.isVisible());
}

// Every kind the invoice window enters, opened and saved again unchanged, keeps every stored
// value; a changed quantity, a line taken away and one added give the rows and the balances of
// the voucher entered that way from the start.
TEST_F(InvoiceStoreTest, EveryKindOpenedAndSavedAgainKeepsOrChangesExactlyItsRows)
{
    // Each type goes through a whole life: entered, saved twice unchanged, edited, deleted,
    // entered again in its edited form and deleted. The last deletion matters for the next type,
    // which uses voucher number 7 again and compares complete table contents.
    for (const int type : {9, 2, 3, 10, 4, 11, 5, 12, 13, 31, 32, 33}) {
        SCOPED_TRACE(type);
        // SetUp gives option "N" to three types and the list has twelve. Without it a print
        // question would add a second text to the message lists, which are expected to hold one.
        printOption(type, "N");
        // Stock is transferred between the centres of a company that keeps several.
        company->ConfigInventory()->setMaintainMultiGodown(type == 5);
        const auto enter = [&](bool changed) {
            W& w = open(type);
            // A transfer is made out to another centre, the stock vouchers to a centre.
            header(QStringLiteral("7"), type == 5                 ? QStringLiteral("Centre B")
                                        : type >= 31 && type <= 33 ? QStringLiteral("Centre A")
                                                                   : QStringLiteral("Ram Lal"));
            if (changed) {
                line(1, 0, "6", "25");
                line(2, 2, "1", "5");
                line(3, 1, "5", "8");
            } else {
                line(1, 0, "4", "25");
                line(2, 1, "2", "10");
                line(3, 2, "1", "5");
            }
            MessageScript s({0});
            EXPECT_TRUE(pressSave(w));
            EXPECT_EQ(s.texts(), QStringList{"Invoice Successfully Saved"});
            window.reset();
            return lastCode();
        };
        const long code = enter(false);
        const QStringList stored = StoredVoucherRows(db());
        const QStringList storedBalances = balances();
        // The second round starts from rows that the first round wrote again. A value that is
        // loaded differently after being rewritten would show up there and not in the first round.
        // The balances are compared too, since a modification has to take back the old effect
        // before adding the new one.
        for (int again = 1; again <= 2; ++again) {
            W& w = open(type, int(code));
            ASSERT_EQ(w.objTransInvoiceMaster().OperationMode(), 2);
            MessageScript s({0});
            ASSERT_TRUE(pressSave(w));
            EXPECT_EQ(s.texts(), QStringList{"Invoice Successfully Modified"});
            window.reset();
            ASSERT_EQ(StoredVoucherRows(db()), stored) << "saved unchanged, time " << again;
            EXPECT_EQ(balances(), storedBalances);
        }

        {
            // Line 1 changed, line 2 deleted by its key, a line added after the last.
            W& w = open(type, int(code));
            ASSERT_TRUE(WindowKeys::Show(w));
            line(1, 0, "6", "25");
            VSFlexGrid& g = w.ItemGrid();
            // The Delete key acts on the grid's current row, so the grid needs the focus and row 2
            // has to be selected before the key is sent.
            g.setFocus(Qt::OtherFocusReason);
            QApplication::processEvents();
            g.Select(2, I::Qty);
            {
                MessageScript yes({0});
                QTest::keyClick(&g, Qt::Key_Delete);
                EXPECT_EQ(yes.texts(), QStringList{"     Delete Row Detail ???"});
            }
            // The rows below the deleted one move up: item 2 goes from row 3 to row 2 and row 3
            // becomes empty. The new line is therefore written to row 3, directly after the last
            // one, because a gap would have the save refused.
            ASSERT_EQ(g.TextMatrix(2, I::ItemName), "Item 2");
            ASSERT_EQ(g.TextMatrix(3, I::ItemName), "");
            line(3, 1, "5", "8");
            MessageScript s({0});
            ASSERT_TRUE(pressSave(w));
            EXPECT_EQ(s.texts(), QStringList{"Invoice Successfully Modified"});
            window.reset();
        }
        const QStringList changed = StoredVoucherRows(db());
        const QStringList changedBalances = balances();
        // Makes sure that the editing really changed the stored rows. If both lists were equal,
        // the comparison with the freshly entered voucher would say nothing about modifying.
        EXPECT_NE(changed, stored);
        {
            W& w = open(type, int(code));
            MessageScript yes({0});
            ASSERT_TRUE(w.DeleteCommand());
            window.reset();
        }
        // The voucher entered again must get the code of the deleted one. The row lists are
        // compared as a whole, so a different code could make them differ although the contents
        // agree.
        ASSERT_EQ(enter(true), code);
        EXPECT_EQ(StoredVoucherRows(db()), changed);
        EXPECT_EQ(balances(), changedBalances);
        W& w = open(type, int(code));
        MessageScript yes({0});
        ASSERT_TRUE(w.DeleteCommand());
        window.reset();
    }
}

// Salesmen switched off after a sale was stored with one: opened and saved, the sale keeps its
// salesman and its lines' and every other stored value.
TEST_F(InvoiceStoreTest, ASaleSavedAgainWithSalesmenOffKeepsItsSalesman)
{
    // The group code of salesmen is read after the constants are refreshed, and it has to be known
    // before the master is added, as Mohan is placed under that group. A code of 0 would leave him
    // outside it and make the pick below meaningless.
    hub().Constants().RefreshConstants();
    const qint32 group = hub().Constants().EMP_GROUP_CODE_SALES_MAN();
    ASSERT_NE(group, 0);
    addMaster(8801, 107, "Mohan", group);
    company->ConfigInventory()->setMaintainSalesMan(true);
    {
        W& w = open(9);
        header();
        // header() leaves the salesman field alone, so he is chosen separately, and the setting
        // was switched on before open() so that the window is loaded with it.
        pick(H::SalesMan, QStringLiteral("Mohan"));
        line(1, 0, "4", "25");
        line(2, 1, "2", "10");
        MessageScript s({0});
        ASSERT_TRUE(pressSave(w));
        window.reset();
    }
    const long code = lastCode();
    // Confirms that the salesman was stored in the first place: once in the header's CM6 and once
    // in CM3 for each of the two item lines. Without this a voucher stored with no salesman would
    // also pass the comparison at the end.
    ASSERT_EQ(count("SELECT COUNT(*) FROM Trans1 WHERE CM6 = 8801"), 1);
    ASSERT_EQ(count("SELECT COUNT(*) FROM Trans2 WHERE RecType = 2 AND CM3 = 8801"), 2);
    const QStringList stored = StoredVoucherRows(db());

    company->ConfigInventory()->setMaintainSalesMan(false);
    W& w = open(9, int(code));
    MessageScript s({0});
    ASSERT_TRUE(pressSave(w));
    EXPECT_EQ(s.texts(), QStringList{"Invoice Successfully Modified"});
    EXPECT_EQ(StoredVoucherRows(db()), stored);
}

// A setting switched off after a voucher was stored under it: opened and saved unchanged, the
// voucher keeps every stored row, the particulars that setting gave it included (the discount on
// MRP flag, the sale or purchase account chosen on the voucher, a purchase's own stock date, the
// lines' descriptions).
TEST_F(InvoiceStoreTest, AVoucherSavedAgainWithASettingSwitchedOffKeepsEveryStoredRow)
{
    auto entry = company->ConfigVoucherEntry();
    auto inventory = company->ConfigInventory();
    // Loads the stored settings, changes one group of them and saves, so the other invoice
    // settings keep their values. A failed assertion in a lambda leaves just the lambda; the test
    // itself goes on.
    auto invoiceSetting = [](const std::function<void(clsConfigFeatureInvoice&)>& set) {
        clsConfigFeatureInvoice settings;
        settings.Load1();
        set(settings);
        ASSERT_TRUE(settings.Save());
    };
    // One entry for each setting. set switches it, fill enters a particular that does not come by
    // itself, and stored is a query that must give 1 while the voucher exists. Entries with an
    // empty fill rely on the setting alone to store something.
    const struct
    {
        const char* name;
        int type;
        std::function<void(bool)> set;
        std::function<void(W&)> fill; // after the header, before the lines
        const char* stored;           // what the setting stored, as a query giving 1
    } cases[] = {
        {"discount on MRP of sales", 9, [&](bool on) { entry->setDiscountOnMRPSale(on); }, {},
         "SELECT COUNT(*) FROM Trans1 WHERE B2 <> 0"},
        {"discount on MRP of purchases", 2, [&](bool on) { entry->setDiscountOnMRPPurch(on); }, {},
         "SELECT COUNT(*) FROM Trans1 WHERE B2 <> 0"},
        {"sale account of the voucher", 9, [&](bool on) { inventory->setSalePurchAccountOfVoucher(on); },
         {}, "SELECT COUNT(*) FROM Trans1 WHERE CM4 <> 0"},
        {"stock date of a purchase", 2,
         [&](bool on) { invoiceSetting([on](clsConfigFeatureInvoice& s) { s.setSepStockDatePurc(on); }); },
         [](W& w) { modEntryFunction::TextBox_Let(*w.Text(H::StockDate), QDate(2007, 5, 18)); },
         "SELECT COUNT(*) FROM Trans1 WHERE StockUpdationDate <> VchDate"},
        {"descriptions of the lines", 9,
         [&](bool on) {
             invoiceSetting([on](clsConfigFeatureInvoice& s) {
                 s.setItemWiseDesc(on);
                 s.setNoOfOpField(on ? 1 : 0);
             });
         },
         [](W& w) { w.ItemGrid().setTextMatrix(1, I::OpField1, QStringLiteral("red box")); },
         "SELECT COUNT(*) FROM DetailInfo WHERE S1 = 'red box'"},
    };
    // The order is the point of the test: the setting is on while the voucher is entered, its
    // effect is confirmed, the rows are noted, and the setting goes off before the voucher is
    // opened again. Turned off later, the reopened window would have been loaded under the old
    // setting.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.set(true);
        {
            W& w = open(c.type);
            header();
            // Calling an empty std::function throws, so the entries written as {} are skipped
            // here. fill runs before line(), which does not write the description column, so "red
            // box" stays in row 1.
            if (c.fill)
                c.fill(w);
            line(1, 0, "4", "25");
            line(2, 1, "2", "10");
            MessageScript s({0});
            ASSERT_TRUE(pressSave(w));
            window.reset();
        }
        const long code = lastCode();
        // The queries count over the whole table and not by voucher code. They give 1 because the
        // voucher of the previous entry was deleted at the end of its turn, so that deletion
        // cannot be left out.
        ASSERT_EQ(count(c.stored), 1);
        const QStringList stored = StoredVoucherRows(db());
        c.set(false);
        {
            W& w = open(c.type, int(code));
            MessageScript s({0});
            ASSERT_TRUE(pressSave(w));
            EXPECT_EQ(s.texts(), QStringList{"Invoice Successfully Modified"});
            window.reset();
        }
        EXPECT_EQ(StoredVoucherRows(db()), stored);
        W& w = open(c.type, int(code));
        MessageScript yes({0});
        ASSERT_TRUE(w.DeleteCommand());
        window.reset();
    }
}

TEST_F(InvoiceStoreTest, DeleteAsksThenRemovesEveryRowOfTheVoucher)
{
    // The save below is expected to open no allocation dialog, so no ModalDriver is set up. The
    // bill reference that the deletion has to remove is inserted by hand afterwards.
    company->ConfigAccount()->setBillByBill(true);
    {
        W& w = open(9);
        header();
        line(1, 0, "4", "25");
        MessageScript s;
        ASSERT_TRUE(pressSave(w));
    }
    const long code = lastCode();
    const QString where = QStringLiteral(" WHERE VchCode = ") + QString::number(code);
    // One reference row of -100 for the party, the bill of 4 at 25 on the debit side. It is
    // written before the voucher is opened again, so the window loads the voucher with its
    // reference.
    db().execute("INSERT INTO Trans3 (RecType, VchCode, VchType, MasterCode1, RefCode, SrNumber, Value1) VALUES (1, ?, 9, "
                 "?, 0, 1, -100)",
                 {qint64(code), kParty});
    W& w = open(9, int(code));
    {
        // Answer 1 declines: the question is the one message shown and the voucher stays. Answer 0
        // in the next script confirms, and the message about the deletion follows as a second
        // text.
        MessageScript no({1});
        EXPECT_FALSE(w.DeleteCommand());
        EXPECT_EQ(no.texts(), QStringList{"Are You Want Delete\r\nThis Voucher ???"});
        EXPECT_EQ(vouchers(), 1);
    }
    MessageScript yes({0});
    ASSERT_TRUE(w.DeleteCommand());
    EXPECT_EQ(yes.texts(), (QStringList{"Are You Want Delete\r\nThis Voucher ???", "Invoice Successfully Deleted"}));
    for (const char* table : {"Trans1", "Trans2", "Trans3", "VchOtherInfo", "BillingDet"})
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table) + where), 0) << table;
    EXPECT_EQ(modGloble::SavedMasterMode(), 3);
}

TEST_F(InvoiceStoreTest, AFailureAfterTheLinesLeavesTheStoredVoucherAsItWas)
{
    {
        W& w = open(9);
        header();
        line(1, 0, "4", "25");
        MessageScript s;
        ASSERT_TRUE(pressSave(w));
    }
    const long code = lastCode();
    // The whole database is noted before anything is changed. The line's new quantity and its
    // amount, 9 at 25 or 225.00, are meant to be written earlier in the save than the table that
    // refuses, so an equal picture afterwards shows that those writes were taken back as well.
    const QStringList before = everything();
    W& w = open(9, int(code));
    w.ItemGrid().setTextMatrix(1, I::Qty, QStringLiteral("9"));
    w.ItemGrid().setTextMatrix(1, I::Amount, QStringLiteral("225.00"));
    w.DoAmountCalculation();
    // The other information, stored after the lines and sundries, cannot be written: the file
    // refuses it, and the failure is told.
    for (const char* when : {"INSERT", "UPDATE", "DELETE"})
        refuseWrites(QStringLiteral("VchOtherInfo"), QLatin1String(when));
    MessageScript s({0, 0});
    EXPECT_FALSE(pressSave(w));
    ASSERT_EQ(s.texts().size(), 2) << s.texts().join(" / ").toStdString();
    // The second message must name the class whose write failed and carry the database's own
    // reason. The first text is left unchecked, but it is shown in the output when the count is
    // not two.
    EXPECT_TRUE(s.texts()[1].contains("clsTransVchInfo") && s.texts()[1].contains("refused"))
        << s.texts()[1].toStdString();
    EXPECT_EQ(everything(), before);
    // The window still stands in mode 2 after the failure, so another save would again modify this
    // voucher and not add a new one.
    EXPECT_EQ(w.objTransInvoiceMaster().OperationMode(), 2);
}

// ---- the header's checks --------------------------------------------------------------------

TEST_F(InvoiceStoreTest, HeaderAndLineRefusalsWriteNothing)
{
    // Each entry spoils one thing, or two in the last one, in a voucher that is otherwise
    // complete, so the message can be traced to that change. focusRow 0 means that the grid
    // position is not checked; other entries name the cell where the window has to leave the user.
    const struct
    {
        const char* name;
        std::function<void(InvoiceStoreTest&, W&)> spoil;
        QStringList messages;
        int focusRow;
        int focusCol;
    } cases[] = {
        {"no date", [](InvoiceStoreTest&, W& w) { w.Text(H::Date)->setText(QStringLiteral("99-99-9999")); }, {"Voucher Date Must Be Enter"}, 0, 0},
        {"an emptied date", [](InvoiceStoreTest&, W& w) { w.Text(H::Date)->setText(QString()); }, {"Voucher Date Must Be Enter"}, 0, 0},
        {"date after the year",
         [](InvoiceStoreTest&, W& w) { modEntryFunction::TextBox_Let(*w.Text(H::Date), QDate(2008, 4, 1)); },
         {"Invoice Date Not Belongs To\r\nCurrent Finical Year"}, 0, 0},
        {"no party", [](InvoiceStoreTest&, W& w) { w.Combo(H::Party)->clear(); }, {"Party Name Must Be Enter"}, 0, 0},
        {"no line",
         [](InvoiceStoreTest&, W& w) {
             for (int c = 1; c < I::Cols; ++c)
                 w.ItemGrid().setTextMatrix(1, c, QString());
         },
         {"Must Be Have One\r\nItem Name In Invoice"}, 1, I::ItemName},
        {"a line below an empty row",
         [](InvoiceStoreTest& t, W& w) {
             // Row 3 is filled while row 2 stays empty, and the cell reported is in row 2, the gap
             // itself. line() is public because this lambda calls it through a reference to the
             // base fixture, which C++ does not allow for a protected member.
             t.line(3, 1, "1", "1");
             (void)w;
         },
         {"Please Specify Item Name"}, 2, I::ItemName},
        {"a group without item",
         [](InvoiceStoreTest&, W& w) { w.ItemGrid().setTextMatrix(2, I::Group, QStringLiteral("Group")); },
         {"Please Specify Item Name"}, 2, I::ItemName},
        {"no size", [](InvoiceStoreTest&, W& w) { w.ItemGrid().setTextMatrix(1, I::Size, QString()); },
         {"Size Must Be Enter"}, 1, I::Size},
        {"no shade", [](InvoiceStoreTest&, W& w) { w.ItemGrid().setTextMatrix(1, I::Shade, QString()); },
         {"Shade Must Be Enter"}, 1, I::Shade},
        {"a unit without conversion",
         [](InvoiceStoreTest&, W& w) { w.ItemGrid().setTextMatrix(1, I::Unit, QStringLiteral("Box")); },
         {"Unit Conversion Not Posible\r\nFrom : Pcs to Box"}, 1, I::Unit},
        // A missing header field still lets the unit be told.
        {"no party and a bad unit",
         [](InvoiceStoreTest&, W& w) {
             w.Combo(H::Party)->clear();
             w.ItemGrid().setTextMatrix(1, I::Unit, QStringLiteral("Box"));
         },
         {"Party Name Must Be Enter", "Unit Conversion Not Posible\r\nFrom : Pcs to Box"}, 1, I::Unit},
    };
    // Every entry starts with a new window, so nothing spoiled earlier carries over. The table
    // counts stay 0 through the whole loop because no entry may store anything.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        W& w = open(9);
        header();
        line(1, 0, "4", "25");
        c.spoil(*this, w);
        MessageScript s;
        EXPECT_FALSE(pressSave(w));
        EXPECT_EQ(s.texts(), c.messages);
        if (c.focusRow != 0) {
            EXPECT_EQ(w.ItemGrid().Row(), c.focusRow);
            EXPECT_EQ(w.ItemGrid().Col(), c.focusCol);
        }
        EXPECT_EQ(vouchers(), 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM Trans2"), 0);
    }
}

// ---- excise -----------------------------------------------------------------------------------

class InvoiceExciseTest : public InvoiceStoreTest
{
protected:
    void SetUp() override
    {
        InvoiceStoreTest::SetUp();
        // With this on, saving a sale opens the excise dialog and saving a purchase opens the
        // Modvat one. A test has to keep a ModalDriver ready around such saves. SetUp of the base
        // runs first, since it prepares the company used here.
        company->ConfigGenral()->setEnableExcise(true);
    }
    // Trans1's excise columns of a voucher: applicable, document, value, type, BED, AED.
    QString exciseHeader(long code) const
    {
        // The last two values are the BED and AED rates. "Yes|SALES INVOICE|100|4|16|1500|16|0"
        // thus reads: value 100, type 4, BED 16, AED 1500, BED rate 16, AED rate 0. The first row
        // is read without asking for the end of the set, so the voucher must exist.
        const auto rs = db().query("SELECT ExciseApplicable, ExciseDocName, ExciseValue, ExciseType, ExcisableAmount, "
                                   "ExcisableAmount1, ExciseRate, ExciseRate1 FROM Trans1 WHERE VchCode = ?",
                                   {qint64(code)});
        QStringList v;
        v << (rs->Value(0).toBool() ? "Yes" : "No");
        for (int i = 1; i < 8; ++i)
            v << rs->Value(i).toString();
        return v.join('|');
    }
    // The voucher's Excise rows: type, document, BED, AED.
    QStringList exciseRows(long code) const
    {
        QStringList rows;
        const auto rs = db().query("SELECT RecType, DocName, Value1, Value2 FROM Excise WHERE VchCode = ?", {qint64(code)});
        for (; !rs->isEOF(); rs->MoveNext())
            rows << QStringLiteral("%1|%2|%3|%4")
                        .arg(rs->Value(0).toInt())
                        .arg(rs->Value(1).toString())
                        .arg(rs->Value(2).toDouble())
                        .arg(rs->Value(3).toDouble());
        return rows;
    }
    QString vchInfoTimes(long code) const
    {
        // Two kinds of nothing are kept apart: "none" means that the voucher has no VchOtherInfo
        // row, as after a deletion, and "|" means a row whose two times are empty, as after
        // answering No.
        const auto rs =
            db().query("SELECT InvoicePrepTime, GoodsRemovalTime FROM VchOtherInfo WHERE VchCode = ?", {qint64(code)});
        return rs->isEOF() ? QStringLiteral("none") : rs->Value(0).toString() + '|' + rs->Value(1).toString();
    }
    static void typeInto(QWidget* dialog, int index, const QVariant& value)
    {
        // Fields are found by object name, so one helper serves both the excise and the Modvat
        // dialog. If the field is missing, the assertion ends this helper alone and the driver's
        // lambda carries on.
        SmartTextBox* box = dialog->findChild<SmartTextBox*>(QStringLiteral("txtSmartText_%1").arg(index));
        ASSERT_NE(box, nullptr) << index;
        modEntryFunction::TextBox_Let(*box, value);
    }
    static QString fieldText(QWidget* dialog, int index)
    {
        // Returns the word "missing" for an absent field, so a comparison fails with a readable
        // text where a null pointer would end the whole run.
        SmartTextBox* box = dialog->findChild<SmartTextBox*>(QStringLiteral("txtSmartText_%1").arg(index));
        return box ? box->text() : QStringLiteral("missing");
    }
};

using Ex = frmTransExise;
using Mv = frmTransModvat;

TEST_F(InvoiceExciseTest, AnExciseSaleIsSavedWithItsParticularsThenModifiedAndDeletedWithThem)
{
    {
        W& w = open(9);
        header();
        line(1, 0, "4", "25");
        // The dialog runs inside pressSave(), which does not return until it is closed. The driver
        // therefore has to exist before the save, and the lambda must end with a key that closes
        // the dialog.
        ModalDriver driver{[&](QWidget* window) {
            ASSERT_EQ(window->objectName(), "frmTransExise");
            EXPECT_EQ(window->windowTitle(), "Exise Detail");
            // A new dialog answers Yes and proposes what the invoice gives.
            EXPECT_EQ(fieldText(window, Ex::Applicable), "Yes");
            EXPECT_EQ(fieldText(window, Ex::Document), "SALES INVOICE");
            // The proposed value is the bill amount, 4 at 25. It is read through TextBox_Get so
            // that the comparison is made on the number and not on its formatting.
            EXPECT_EQ(modEntryFunction::TextBox_Get(*window->findChild<SmartTextBox*>("txtSmartText_3")).toDouble(), 100);
            EXPECT_TRUE(fieldText(window, Ex::InvoiceTime).startsWith("15-05-2007 , "));
            EXPECT_EQ(fieldText(window, Ex::RemovalTime), fieldText(window, Ex::InvoiceTime));
            typeInto(window, Ex::BEDRate, 16.0);
            typeInto(window, Ex::BEDAmount, 16.0);
            // Typed with its digit grouping, stored as the number.
            window->findChild<SmartTextBox*>("txtSmartText_7")->setText("1,500.00");
            window->findChild<SmartTextBox*>("txtSmartText_8")->setText("15-05-2007 , 10:30:00 AM");
            window->findChild<SmartTextBox*>("txtSmartText_9")->setText("16-05-2007 , 09:00:00 AM");
            QTest::keyClick(window->focusWidget(), Qt::Key_F12);
        }};
        MessageScript s;
        ASSERT_TRUE(pressSave(w));
    }
    const long code = lastCode();
    // The rates end the header text: 16 was typed for BED and nothing for AED, hence 0. The Excise
    // row repeats the type, document and both amounts without the rates.
    EXPECT_EQ(exciseHeader(code), "Yes|SALES INVOICE|100|4|16|1500|16|0");
    EXPECT_EQ(exciseRows(code), QStringList{"4|SALES INVOICE|16|1500"});
    EXPECT_EQ(vchInfoTimes(code), "15-05-2007 , 10:30:00 AM|16-05-2007 , 09:00:00 AM");

    {
        // Opened again: the stored particulars, no defaults over them; a changed amount
        // replaces the voucher's excise row.
        W& w = open(9, int(code));
        // BED is the one field changed this time. The result must be a single row with 20 and the
        // old 1500: a second row would mean that the earlier one was not replaced, and a lost 1500
        // that the stored particulars were not loaded.
        ModalDriver driver{[&](QWidget* window) {
            EXPECT_EQ(fieldText(window, Ex::Applicable), "Yes");
            EXPECT_EQ(fieldText(window, Ex::AEDAmount), "1,500.00");
            EXPECT_EQ(fieldText(window, Ex::InvoiceTime), "15-05-2007 , 10:30:00 AM");
            typeInto(window, Ex::BEDAmount, 20.0);
            QTest::keyClick(window->focusWidget(), Qt::Key_F12);
        }};
        MessageScript s;
        ASSERT_TRUE(pressSave(w));
    }
    EXPECT_EQ(exciseRows(code), QStringList{"4|SALES INVOICE|20|1500"});

    W& w = open(9, int(code));
    MessageScript yes({0});
    ASSERT_TRUE(w.DeleteCommand());
    EXPECT_EQ(count("SELECT COUNT(*) FROM Excise"), 0);
    EXPECT_EQ(vchInfoTimes(code), "none");
}

TEST_F(InvoiceExciseTest, AnsweringNoTakesTheStoredParticularsAway)
{
    {
        W& w = open(9);
        header();
        line(1, 0, "4", "25");
        // F12 without typing accepts what the dialog proposes, a Yes with the document filled in.
        // That is enough for one Excise row, which the second half of the test then takes away.
        ModalDriver driver{[&](QWidget* window) { QTest::keyClick(window->focusWidget(), Qt::Key_F12); }};
        MessageScript s;
        ASSERT_TRUE(pressSave(w));
    }
    const long code = lastCode();
    ASSERT_EQ(exciseRows(code).size(), 1);
    W& w = open(9, int(code));
    // Holds whether the document field is enabled after No was typed; false is expected. It starts
    // as true, so a dialog that never appeared makes the test fail.
    bool closed = true;
    ModalDriver driver{[&](QWidget* window) {
        typeInto(window, Ex::Applicable, false);
        closed = window->findChild<SmartTextBox*>("txtSmartText_2")->isEnabled();
        QTest::keyClick(window->focusWidget(), Qt::Key_F12);
    }};
    MessageScript s;
    ASSERT_TRUE(pressSave(w));
    EXPECT_FALSE(closed);
    // After No the header keeps its columns with an empty document and zeros, while the row in
    // Excise disappears altogether. The row of other information stays, with its two times
    // emptied.
    EXPECT_EQ(exciseHeader(code), "No||0|0|0|0|0|0");
    EXPECT_TRUE(exciseRows(code).isEmpty());
    EXPECT_EQ(vchInfoTimes(code), "|");
}

TEST_F(InvoiceExciseTest, EscAbandonsTheSaveAndKeepsWhatWasTyped)
{
    W& w = open(9);
    header();
    line(1, 0, "4", "25");
    bool openAfterOneEsc = false;
    {
        ModalDriver driver{[&](QWidget* window) {
            // The document fits the voucher's excise row.
            typeInto(window, Ex::Document, QString(20, 'X'));
            // Of the 20 characters typed 15 remain, so the field itself cuts the text and the save
            // does not have to.
            EXPECT_EQ(fieldText(window, Ex::Document).size(), 15);
            typeInto(window, Ex::Document, QStringLiteral("ARE-1"));
            SmartTextBox* document = window->findChild<SmartTextBox*>("txtSmartText_2");
            // The focus is put on a field other than the one the dialog starts with. From there
            // the first Esc leaves the dialog open and the second closes it, which openAfterOneEsc
            // records in between.
            document->setFocus();
            QTest::keyClick(document, Qt::Key_Escape);
            openAfterOneEsc = window->isVisible();
            QTest::keyClick(document, Qt::Key_Escape);
        }};
        MessageScript s;
        EXPECT_FALSE(pressSave(w));
        EXPECT_TRUE(s.texts().isEmpty());
    }
    EXPECT_TRUE(openAfterOneEsc);
    EXPECT_EQ(vouchers(), 0);
    {
        // Esc straight after showing closes it at once.
        ModalDriver driver{[&](QWidget* window) {
            // The abandoned save did not clear the answers: the document typed before Esc is
            // offered again in the same window. The third save then accepts it, and both amounts
            // are stored as 0 because none was typed.
            EXPECT_EQ(fieldText(window, Ex::Document), "ARE-1");
            QTest::keyClick(window->focusWidget(), Qt::Key_Escape);
        }};
        MessageScript s;
        EXPECT_FALSE(pressSave(w));
    }
    ModalDriver driver{[&](QWidget* window) { QTest::keyClick(window->focusWidget(), Qt::Key_F12); }};
    MessageScript s;
    ASSERT_TRUE(pressSave(w));
    EXPECT_EQ(exciseRows(lastCode()), QStringList{"4|ARE-1|0|0"});
}

TEST_F(InvoiceExciseTest, TheNextNewInvoiceStartsFromAnEmptyAnswer)
{
    W& w = open(9);
    header();
    line(1, 0, "4", "25");
    {
        ModalDriver driver{[&](QWidget* window) { QTest::keyClick(window->focusWidget(), Qt::Key_F12); }};
        MessageScript s;
        ASSERT_TRUE(pressSave(w));
    }
    ASSERT_EQ(exciseRows(lastCode()).size(), 1);
    // Cleared for the next voucher: nothing answered, which reads No until Yes is typed.
    header(QStringLiteral("102"));
    line(1, 0, "1", "10");
    // Both variables start with values opposite to, or different from, what is expected, so the
    // checks after the save fail if the dialog was not shown at all.
    bool documentOpen = true;
    QString answer = QStringLiteral("unset");
    ModalDriver driver{[&](QWidget* window) {
        answer = fieldText(window, Ex::Applicable);
        documentOpen = window->findChild<SmartTextBox*>("txtSmartText_2")->isEnabled();
        QTest::keyClick(window->focusWidget(), Qt::Key_F12);
    }};
    MessageScript s;
    ASSERT_TRUE(pressSave(w));
    EXPECT_EQ(answer, QString());
    EXPECT_FALSE(documentOpen);
    EXPECT_TRUE(exciseRows(lastCode()).isEmpty());
    EXPECT_EQ(vouchers(), 2);
}

TEST_F(InvoiceExciseTest, APurchaseCarriesItsModvatParticulars)
{
    W& w = open(2);
    header();
    line(1, 0, "4", "25");
    // The flags start at the opposite of the expected results, so the checks below also prove that
    // the lambda ran to its end.
    bool aedShownAtFirst = false, aedShownAfterChoice = true;
    ModalDriver driver{[&](QWidget* window) {
        ASSERT_EQ(window->objectName(), "frmTransModvat");
        auto* d = qobject_cast<Mv*>(window);
        ASSERT_NE(d, nullptr);
        // The dialog shows the document in mixed case, while the table holds it in capitals, as
        // the stored texts further down show.
        EXPECT_EQ(fieldText(window, Mv::Document), "Purchase Bill");
        aedShownAtFirst = d->txtSmartText(Mv::AEDAmount)->isVisible();
        // Left empty, the register field takes the first register; RG 23C-II hides the AED.
        SmartTextBox* adjust = d->txtSmartCombo(Mv::AdjustIn);
        // The first register is filled in when the field is left, so the test focuses it and sends
        // Tab. The focus is set once more before the second choice, because the first Tab has
        // moved it on.
        adjust->setFocus();
        QTest::keyClick(adjust, Qt::Key_Tab);
        EXPECT_EQ(d->AdjustInRegister(), "RG 23A-II Register");
        EXPECT_TRUE(d->txtSmartText(Mv::AEDAmount)->isVisible());
        adjust->setFocus();
        modEntryFunction::ComboBox_Let(*adjust, *d->vsfSmartCombo(Mv::AdjustIn), Mv::NoAedRegister());
        QTest::keyClick(adjust, Qt::Key_Tab);
        typeInto(window, Mv::BEDAmount, 200.0);
        typeInto(window, Mv::AEDAmount, 50.0);
        aedShownAfterChoice = d->txtSmartText(Mv::AEDAmount)->isVisible();
        QTest::keyClick(window->focusWidget(), Qt::Key_F12);
    }};
    MessageScript s;
    ASSERT_TRUE(pressSave(w));
    EXPECT_TRUE(aedShownAtFirst);
    EXPECT_FALSE(aedShownAfterChoice);
    // The value is the bill amount; the hidden AED is stored all the same.
    EXPECT_EQ(exciseHeader(lastCode()), "Yes|PURCHASE BILL|100|3|200|50|0|0");
    EXPECT_EQ(exciseRows(lastCode()), QStringList{"3|PURCHASE BILL|200|50"});
}

// The register a purchase's MODVAT credit went into is kept with the voucher: opened again
// the dialog names it, and the credit saved again stays in it.
TEST_F(InvoiceExciseTest, APurchaseKeepsTheRegisterItsCreditWentInto)
{
    // Gives the voucher's rows in the credit register as "register|BED credit". "3|200" is a
    // credit of 200 in register 3, the one chosen through NoAedRegister().
    const auto registerEntry = [this](long code) {
        const auto rs = db().query("SELECT EXISE_DETAIL_REGISTER_CODE, EXISE_DETAIL_BED_AMOUNT_CREDIT FROM EXISE_DETAIL "
                                   "WHERE EXISE_DETAIL_TRANS_CODE = ?",
                                   {qint64(code)});
        QStringList rows;
        for (; !rs->isEOF(); rs->MoveNext())
            rows << QStringLiteral("%1|%2").arg(rs->Value(0).toInt()).arg(rs->Value(1).toDouble());
        return rows;
    };
    {
        W& w = open(2);
        header();
        line(1, 0, "4", "25");
        ModalDriver driver{[&](QWidget* window) {
            auto* d = qobject_cast<Mv*>(window);
            ASSERT_NE(d, nullptr);
            SmartTextBox* adjust = d->txtSmartCombo(Mv::AdjustIn);
            adjust->setFocus();
            modEntryFunction::ComboBox_Let(*adjust, *d->vsfSmartCombo(Mv::AdjustIn), Mv::NoAedRegister());
            QTest::keyClick(adjust, Qt::Key_Tab);
            // Update is answered true here, which the purchase test before this one does not do,
            // and a row in EXISE_DETAIL is expected afterwards.
            typeInto(window, Mv::Update, true);
            typeInto(window, Mv::BEDAmount, 200.0);
            QTest::keyClick(window->focusWidget(), Qt::Key_F12);
        }};
        MessageScript s;
        ASSERT_TRUE(pressSave(w));
    }
    const long code = lastCode();
    EXPECT_EQ(registerEntry(code), QStringList{"3|200"});
    QString shown;
    {
        W& w = open(2, int(code));
        ModalDriver driver{[&](QWidget* window) {
            auto* d = qobject_cast<Mv*>(window);
            ASSERT_NE(d, nullptr);
            shown = d->AdjustInRegister();
            // The register field is left as it was loaded and just the amount is changed. The
            // result must be one row with the same register 3 and the credit replaced by 250, not
            // a second entry beside the 200.
            typeInto(window, Mv::BEDAmount, 250.0);
            QTest::keyClick(window->focusWidget(), Qt::Key_F12);
        }};
        MessageScript s;
        ASSERT_TRUE(pressSave(w));
    }
    EXPECT_EQ(shown, Mv::NoAedRegister());
    EXPECT_EQ(registerEntry(code), QStringList{"3|250"});
}

// Excise switched off after the voucher was stored: opened and saved, the voucher keeps its
// excise row, its header's particulars and every other stored value.
TEST_F(InvoiceExciseTest, AVoucherSavedAgainWithExciseOffKeepsItsParticulars)
{
    // The header expected for each voucher type. The fourth value is the excise type: 4 for the
    // sale, 3 for type 2, and 2 for types 3 and 10. The value 100 is in each case the single line
    // of 4 at 25.
    const struct
    {
        int type;
        const char* header;
    } cases[] = {{9, "Yes|SALES INVOICE|100|4|16|1500|16|2"},
                 {2, "Yes|PURCHASE BILL|100|3|200|50|0|0"},
                 {3, "Yes|PURCHASE BILL|100|2|200|50|0|0"},
                 {10, "Yes|PURCHASE BILL|100|2|200|50|0|0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        company->ConfigGenral()->setEnableExcise(true);
        {
            W& w = open(c.type);
            // The vouchers of earlier entries stay in the database, so each gets a number of its
            // own: 309, 302, 303 and 310.
            header(QString::number(300 + c.type));
            line(1, 0, "4", "25");
            ModalDriver driver{[&](QWidget* window) {
                // Type 9 brings up the excise dialog and the others the Modvat one. The field
                // constants belong to different classes, so they must not be mixed between the
                // branches.
                if (c.type == 9) {
                    typeInto(window, Ex::BEDRate, 16.0);
                    typeInto(window, Ex::BEDAmount, 16.0);
                    typeInto(window, Ex::AEDRate, 2.0);
                    typeInto(window, Ex::AEDAmount, 1500.0);
                    window->findChild<SmartTextBox*>("txtSmartText_8")->setText("15-05-2007 , 10:30:00 AM");
                    window->findChild<SmartTextBox*>("txtSmartText_9")->setText("16-05-2007 , 09:00:00 AM");
                } else {
                    typeInto(window, Mv::BEDAmount, 200.0);
                    typeInto(window, Mv::AEDAmount, 50.0);
                }
                QTest::keyClick(window->focusWidget(), Qt::Key_F12);
            }};
            MessageScript s;
            ASSERT_TRUE(pressSave(w));
        }
        const long code = lastCode();
        // Confirms that there are particulars to lose before the setting is switched off; the
        // comparisons after the second save would otherwise hold for a voucher without any.
        ASSERT_EQ(exciseRows(code).size(), 1u);
        EXPECT_EQ(exciseHeader(code), c.header);
        const QString storedHeader = exciseHeader(code);
        const QStringList storedExcise = exciseRows(code);
        const QString storedTimes = vchInfoTimes(code);
        const QStringList stored = StoredVoucherRows(db());

        // Switched off before the voucher is opened. No driver is ready for the save that follows,
        // so it must run through without a dialog and still leave the particulars in place.
        company->ConfigGenral()->setEnableExcise(false);
        W& w = open(c.type, int(code));
        ASSERT_EQ(w.objTransInvoiceMaster().OperationMode(), 2);
        MessageScript s;
        ASSERT_TRUE(pressSave(w));
        EXPECT_EQ(s.texts(), QStringList{"Invoice Successfully Modified"});
        EXPECT_EQ(exciseHeader(code), storedHeader);
        EXPECT_EQ(exciseRows(code), storedExcise);
        EXPECT_EQ(vchInfoTimes(code), storedTimes);
        EXPECT_EQ(StoredVoucherRows(db()), stored);
        window.reset();
    }
}

TEST_F(InvoiceExciseTest, AnOrderOrAnInvoiceWithTheFeatureOffAsksNothing)
{
    for (int type : {12, 9}) {
        SCOPED_TRACE(type);
        // Two reasons for not asking: type 12 is saved with excise on and type 9 with it off. The
        // numbers 212 and 209 keep the two vouchers apart, and neither may leave an Excise row.
        company->ConfigGenral()->setEnableExcise(type == 12);
        W& w = open(type);
        header(QString::number(200 + type));
        line(1, 0, "1", "10");
        MessageScript s;
        EXPECT_TRUE(pressSave(w));
        EXPECT_TRUE(exciseRows(lastCode()).isEmpty());
    }
    EXPECT_EQ(vouchers(), 2);
}

// ---- bill-by-bill references ----------------------------------------------------------------

class InvoiceReferencesTest : public InvoiceStoreTest
{
protected:
    void SetUp() override
    {
        InvoiceStoreTest::SetUp();
        company->ConfigAccount()->setBillByBill(true);
        // Allocation depends on the party as well as on the company setting, so both parties used
        // here are marked. The mark is set before a window is opened.
        db().execute("UPDATE Master SET B2 = 1 WHERE Code IN (?, ?)", {kParty, kOtherParty});
    }
    // A new reference of the whole bill in row 1 of the window's grid, then Ok.
    static void allocate(QWidget* window, qint32 party, const QString& name, double amount)
    {
        // The amount comes with its sign, but the grid takes a positive figure and a side: -100 is
        // written as "100.00" and "Dr". Read back from Trans3 it is -100 again. The cells are
        // written past the editing, so the codes for line, account and method are filled too, and
        // ShowOnAccount() is called before F12.
        auto* dialog = qobject_cast<B*>(window);
        ASSERT_NE(dialog, nullptr);
        VSFlexGrid& g = dialog->Grid();
        g.setTextMatrix(1, B::ColMethod, QStringLiteral("New Ref"));
        g.setTextMatrix(1, B::ColName, name);
        g.setTextMatrix(1, B::ColDueDate, QStringLiteral("15-06-2007"));
        g.setTextMatrix(1, B::ColAmount, QString::number(std::fabs(amount), 'f', 2));
        g.setTextMatrix(1, B::ColSide, amount < 0 ? QStringLiteral("Dr") : QStringLiteral("Cr"));
        g.setTextMatrix(1, B::ColLine, QStringLiteral("1"));
        g.setTextMatrix(1, B::ColAccount, QString::number(party));
        g.setTextMatrix(1, B::ColMethodCode, QStringLiteral("3"));
        dialog->ShowOnAccount();
        QTest::keyClick(dialog, Qt::Key_F12);
    }
    // The parameter is a plain QWidget, which has no reject(). Calling the slot by name closes the
    // dialog without a cast to its class.
    static void escape(QWidget* window) { QMetaObject::invokeMethod(window, "reject"); }
    QStringList references() const
    {
        QStringList out;
        // Each reference becomes "party:name:amount". SrNumber is selected for the order and left
        // out of the text, so the lists can be compared directly.
        auto rs = db().query("SELECT MasterCode1, RefNo, Value1, SrNumber FROM Trans3 WHERE RecType = 1 ORDER BY SrNumber");
        for (; !rs->isEOF(); rs->MoveNext())
            out << QStringLiteral("%1:%2:%3").arg(rs->Value(0).toLongLong()).arg(rs->Value(1).toString()).arg(rs->Value(2).toDouble());
        return out;
    }
};

TEST_F(InvoiceReferencesTest, SaleOfABillByBillPartyIsAllocatedAndStoredWithTheVoucher)
{
    W& w = open(9);
    header();
    line(1, 0, "4", "25");
    // Filled inside the driver and checked after the save, when the dialog is gone. The starting
    // values differ from the expected ones, so a save that shows no dialog fails the test.
    double amount = 0;
    int type = 0, vchCode = -1;
    bool secondSave = true;
    {
        // Esc in the allocation stops the save; nothing is written.
        ModalDriver driver{[&](QWidget* window) {
            auto* dialog = qobject_cast<B*>(window);
            ASSERT_NE(dialog, nullptr);
            amount = dialog->Amount();
            type = dialog->VchType();
            vchCode = dialog->VchCode();
            // No second save from inside the running one: F12 reaching the invoice window
            // meanwhile stores nothing.
            QTest::keyClick(w.focusWidget() ? w.focusWidget() : static_cast<QWidget*>(&w), Qt::Key_F12);
            QApplication::processEvents();
            secondSave = vouchers() != 0;
            escape(window);
        }};
        MessageScript s;
        EXPECT_FALSE(pressSave(w));
        EXPECT_TRUE(s.texts().isEmpty());
    }
    // A sale puts the bill of 4 at 25 on the party's debit side, hence -100. The voucher code is 0
    // because the allocation comes before anything is stored.
    EXPECT_DOUBLE_EQ(amount, -100);
    EXPECT_EQ(type, 9);
    EXPECT_EQ(vchCode, 0);
    EXPECT_FALSE(secondSave);
    EXPECT_EQ(vouchers(), 0);
    {
        ModalDriver driver{[&](QWidget* window) { allocate(window, kParty, QStringLiteral("B-1"), -100); }};
        MessageScript s;
        ASSERT_TRUE(pressSave(w));
    }
    EXPECT_EQ(vouchers(), 1);
    EXPECT_EQ(references(), QStringList{QStringLiteral("%1:B-1:-100").arg(kParty)});
}

TEST_F(InvoiceReferencesTest, ChangedPartyIsAllocatedAgainAndEscKeepsTheOldReferences)
{
    // This pointer is good until the voucher is opened again below, where open() replaces the
    // window.
    W* first = &open(9);
    header();
    line(1, 0, "4", "25");
    {
        ModalDriver driver{[&](QWidget* window) { allocate(window, kParty, QStringLiteral("B-1"), -100); }};
        MessageScript s;
        ASSERT_TRUE(pressSave(*first));
    }
    const long code = lastCode();
    const QStringList before = references();
    ASSERT_EQ(before.size(), 1);

    W& w = open(9, int(code));
    // The allocation window already exists after loading a stored voucher and holds its reference
    // "B-1". Changing the party afterwards has to empty that row before the dialog is shown.
    ASSERT_NE(w.BillByBillWindow(), nullptr);
    EXPECT_EQ(w.BillByBillWindow()->Grid().TextMatrix(1, B::ColName), "B-1");
    pick(H::Party, QStringLiteral("Shyam Lal"));
    QString shownName = QStringLiteral("?");
    int shownCode = 0;
    {
        ModalDriver driver{[&](QWidget* window) {
            auto* dialog = qobject_cast<B*>(window);
            shownName = dialog->Grid().TextMatrix(1, B::ColName);
            shownCode = dialog->VchCode();
            escape(window);
        }};
        MessageScript s;
        EXPECT_FALSE(pressSave(w));
    }
    // The old party's references are not offered for the new one, and stay stored.
    EXPECT_EQ(shownName, "");
    // For a stored voucher the dialog gets the voucher's own code, whereas a new one passes 0.
    EXPECT_EQ(shownCode, int(code));
    EXPECT_EQ(references(), before);
    // Trans1 still names the old party, so Esc stopped the save before the header was written and
    // not merely before the references.
    EXPECT_EQ(db().scalar("SELECT MasterCode1 FROM Trans1 WHERE VchCode = ?", {qint64(code)}).toInt(), kParty);
    {
        ModalDriver driver{[&](QWidget* window) { allocate(window, kOtherParty, QStringLiteral("S-9"), -100); }};
        MessageScript s;
        ASSERT_TRUE(pressSave(w));
    }
    EXPECT_EQ(references(), QStringList{QStringLiteral("%1:S-9:-100").arg(kOtherParty)});
}

// ---- quantity detail --------------------------------------------------------------------------

TEST_F(InvoiceStoreTest, QuantityDialogKeepsTheAmountAndDerivesTheRate)
{
    // Made for 300 item lines. The store gets 301 rows, so that its row numbers match those of the
    // item grid, whose lines start at 1.
    Q dialog(nullptr, 300);
    dialog.setFormType(QStringLiteral("DIFFQTY_DISCOUNT"));
    dialog.ApplyLayout();
    auto set = [&](int k, double v) { modEntryFunction::TextBox_Let(*dialog.txtSmartText(k), v); };
    auto get = [&](int k) { return dialog.txtSmartText(k)->text(); };
    set(Q::BilledQuantity, 4);
    set(Q::Rate, 25);
    set(Q::Discount, 10);
    // Leaving any of the three fields works out the amount anew: 4 at 25 is 100, less 10 percent
    // is 90.00. The amount is set to 0 before each turn, so a result left from the previous turn
    // cannot pass.
    for (int k : {Q::BilledQuantity, Q::Rate, Q::Discount}) {
        set(Q::Amount, 0);
        dialog.FieldLeft(k);
        EXPECT_EQ(get(Q::Amount), "90.00") << k;
    }
    set(Q::Amount, 180);
    // Leaving the amount goes the other way: 180 is what remains after 10 percent, so the full
    // value is 200, and divided by the quantity 4 it gives the rate 50.00. The amount typed is
    // kept.
    dialog.FieldLeft(Q::Amount);
    EXPECT_EQ(get(Q::Rate), "50.00");
    // Billed 0: leaving the amount makes it 1.
    set(Q::BilledQuantity, 0);
    set(Q::Discount, 0);
    set(Q::Amount, 300);
    dialog.FieldLeft(Q::Amount);
    EXPECT_EQ(get(Q::BilledQuantity), "1.00");
    EXPECT_EQ(get(Q::Rate), "300.00");
    // The actual quantity fills an empty billed one only.
    set(Q::BilledQuantity, 0);
    set(Q::ActualQuantity, 12);
    dialog.FieldLeft(Q::ActualQuantity);
    EXPECT_EQ(get(Q::BilledQuantity), "12.00");
    set(Q::BilledQuantity, 10);
    dialog.FieldLeft(Q::ActualQuantity);
    EXPECT_EQ(get(Q::BilledQuantity), "10.00");
    // A store row for every line of the item grid; Ok writes the fields into row GridIndex.
    EXPECT_EQ(dialog.Store().Rows(), 301);
    // Row 300 is the last one the store has, so the upper end of the range is covered. The stored
    // text is "12" although the field shows "12.00".
    dialog.setGridIndex(300);
    dialog.SaveIndexGridData();
    EXPECT_EQ(dialog.Store().TextMatrix(300, Q::ActualQuantity), "12");
    dialog.ClearStore();
    EXPECT_EQ(dialog.Store().TextMatrix(300, Q::ActualQuantity), "");
}

TEST_F(InvoiceStoreTest, QuantityDialogEscHidesAtItsFirstFieldAndWritesNothing)
{
    Q dialog;
    dialog.Store().setTextMatrix(1, Q::BilledQuantity, QStringLiteral("4"));
    bool visibleAfterOneEsc = false;
    {
        // Esc at once: hidden, the store row as it was.
        ModalDriver driver{[&](QWidget* window) {
            auto* d = qobject_cast<Q*>(window);
            ASSERT_NE(d, nullptr);
            // The dialog was given no row index, and it shows the "4" put into store row 1 as
            // "4.00". The 9 typed next stays in the field, because the store is written on Ok and
            // not on Esc.
            EXPECT_EQ(d->txtSmartText(Q::BilledQuantity)->text(), "4.00");
            modEntryFunction::TextBox_Let(*d->txtSmartText(Q::BilledQuantity), 9.0);
            QTest::keyClick(d->focusWidget() ? d->focusWidget() : d, Qt::Key_Escape);
        }};
        dialog.exec();
    }
    EXPECT_EQ(dialog.Store().TextMatrix(1, Q::BilledQuantity), "4");
    {
        // On another field the first Esc only remembers it; the second hides.
        ModalDriver driver{[&](QWidget* window) {
            auto* d = qobject_cast<Q*>(window);
            ASSERT_NE(d, nullptr);
            // Starts from the rate, which is not the first field. The visibility is noted between
            // the two key presses, since after exec() returns the dialog is hidden in any case.
            d->txtSmartText(Q::Rate)->setFocus();
            QTest::keyClick(d->txtSmartText(Q::Rate), Qt::Key_Escape);
            visibleAfterOneEsc = d->isVisible();
            QTest::keyClick(d->txtSmartText(Q::Rate), Qt::Key_Escape);
        }};
        dialog.exec();
    }
    EXPECT_TRUE(visibleAfterOneEsc);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.Store().TextMatrix(1, Q::BilledQuantity), "4");
}

TEST_F(InvoiceStoreTest, QuantityDialogLayoutFollowsTheMode)
{
    const struct
    {
        const char* mode;
        // Which of the two optional fields a mode shows. "DISCount" checks that capitals do not
        // matter, and an empty mode gives the same layout as "DIFFQTY".
        bool actualShown, discountShown;
    } cases[] = {{"DISCOUNT", false, true}, {"DISCount", false, true}, {"DIFFQTY_DISCOUNT", true, true},
                 {"DIFFQTY", true, false}, {"", true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        Q dialog;
        dialog.setFormType(QString::fromLatin1(c.mode));
        dialog.ApplyLayout();
        // The dialog is laid out but not shown, so isVisible() would be false for every field.
        // isHidden() tells whether the field itself was hidden.
        EXPECT_EQ(!dialog.txtSmartText(Q::ActualQuantity)->isHidden(), c.actualShown);
        EXPECT_EQ(!dialog.txtSmartText(Q::Discount)->isHidden(), c.discountShown);
        // Without the actual quantity the fields have to stand from top to bottom as quantity,
        // rate, discount and amount.
        if (QString::fromLatin1(c.mode).toUpper() == "DISCOUNT") {
            EXPECT_LT(dialog.txtSmartText(Q::BilledQuantity)->y(), dialog.txtSmartText(Q::Rate)->y());
            EXPECT_LT(dialog.txtSmartText(Q::Rate)->y(), dialog.txtSmartText(Q::Discount)->y());
            EXPECT_LT(dialog.txtSmartText(Q::Discount)->y(), dialog.txtSmartText(Q::Amount)->y());
        }
    }
}

TEST_F(InvoiceStoreTest, SeparateActualQuantityIsStoredAndTheBilledOneReloads)
{
    company->ConfigInventory()->setDiffActualBillQty(true);
    W& w = open(9);
    header();
    line(1, 0, "10", "5");
    line(2, 1, "1", "5");
    w.InitQuantityDetail();
    ASSERT_NE(w.QuantityDialog(), nullptr);
    // The reference stays good through the save, which empties the store but keeps the dialog. It
    // ends with the window, so after the next open() the store is fetched again from the new
    // window.
    VSFlexGrid& store = w.QuantityDialog()->Store();
    store.setTextMatrix(1, Q::ActualQuantity, QStringLiteral("12"));
    store.setTextMatrix(1, Q::BilledQuantity, QStringLiteral("10"));
    store.setTextMatrix(2, Q::ActualQuantity, QStringLiteral("2.5"));
    store.setTextMatrix(2, Q::BilledQuantity, QStringLiteral("1"));
    // Row 4 of the item grid has no item, so its 7 does not count: the total is 12 + 2.5 = 14.5.
    // The same figure is expected in D104 after the save.
    store.setTextMatrix(4, Q::ActualQuantity, QStringLiteral("7"));
    EXPECT_DOUBLE_EQ(w.GetActualQuantityTotal(), 14.5);
    MessageScript s;
    ASSERT_TRUE(pressSave(w));
    // The store is emptied with the window.
    EXPECT_EQ(store.TextMatrix(1, Q::ActualQuantity), "");
    const long code = lastCode();
    EXPECT_DOUBLE_EQ(db().scalar("SELECT D104 FROM Trans1 WHERE VchCode = ?", {qint64(code)}).toDouble(), 14.5);
    // The line is found by its billed quantity 10 in Value2, and its actual quantity 12 stands in
    // D1 of the same row.
    EXPECT_DOUBLE_EQ(db().scalar("SELECT D1 FROM Trans2 WHERE VchCode = ? AND Value2 = 10", {qint64(code)}).toDouble(), 12);

    W& again = open(9, int(code));
    EXPECT_EQ(again.ItemGrid().TextMatrix(1, I::Qty), "10.00");
    // The reopened window has its dialog without a call to InitQuantityDetail(), and the store is
    // filled from the saved lines. The grid shows the billed quantity as "10.00", the store holds
    // "10".
    ASSERT_NE(again.QuantityDialog(), nullptr);
    EXPECT_EQ(again.QuantityDialog()->Store().TextMatrix(1, Q::ActualQuantity), "12");
    EXPECT_EQ(again.QuantityDialog()->Store().TextMatrix(1, Q::BilledQuantity), "10");
}

TEST_F(InvoiceStoreTest, ActualQuantityTotalIsNothingWithoutTheDialog)
{
    W& w = open(9);
    line(1, 0, "3", "5");
    // With the setting for separate quantities not switched on, opening the window makes no
    // dialog. The total is then 0 even though the line has quantity 3, and asking for the detail
    // gives false without showing anything.
    EXPECT_EQ(w.QuantityDialog(), nullptr);
    EXPECT_DOUBLE_EQ(w.GetActualQuantityTotal(), 0);
    EXPECT_FALSE(w.ShowQuantityDetail(1));
}

TEST_F(InvoiceStoreTest, QuantityDetailShownFromTheLineComesBackIntoIt)
{
    // Both settings are made before the window is opened. Together they give the mode
    // "DIFFQTY_DISCOUNT" checked at the end, in which the actual quantity and the discount are
    // both shown.
    company->ConfigInventory()->setDiffActualBillQty(true);
    company->ConfigInventory()->setSepDiscountColumn(true);
    W& w = open(9);
    header();
    line(1, 0, "4", "25");
    MessageScript s;
    ModalDriver driver{[&](QWidget* window) {
        auto* dialog = qobject_cast<Q*>(window);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->GridIndex(), 1);
        EXPECT_EQ(dialog->txtSmartText(Q::BilledQuantity)->text(), "4.00");
        modEntryFunction::TextBox_Let(*dialog->txtSmartText(Q::ActualQuantity), 5.0);
        modEntryFunction::TextBox_Let(*dialog->txtSmartText(Q::Discount), 10.0);
        // The values are set from code, which does not count as leaving a field, so the step is
        // called by hand. It brings the amount to 90.00, 4 at 25 less 10 percent, and F12 then
        // carries it into the line.
        dialog->FieldLeft(Q::Discount);
        QTest::keyClick(dialog->txtSmartText(Q::Rate), Qt::Key_F12);
    }};
    ASSERT_TRUE(w.ShowQuantityDetail(1));
    EXPECT_TRUE(s.texts().isEmpty()) << s.texts().join(" / ").toStdString();
    // The line takes the billed quantity, the amount and the discount from the dialog. The actual
    // quantity 5 stays in the dialog's store under the same row number.
    EXPECT_EQ(w.ItemGrid().TextMatrix(1, I::Qty), "4.00");
    EXPECT_EQ(w.ItemGrid().TextMatrix(1, I::Amount), "90.00");
    EXPECT_EQ(w.ItemGrid().TextMatrix(1, I::DiscPercent), "10.00");
    EXPECT_EQ(w.QuantityDialog()->Store().TextMatrix(1, Q::ActualQuantity), "5");
    EXPECT_EQ(w.QuantityDialog()->FormType(), "DIFFQTY_DISCOUNT");
}

} // namespace
