// The voucher window's keys that open other windows or switch the voucher type, stepping
// through the stored vouchers, the rights asked before any of them, and the window's colour.
#include "transactions/VoucherFixture.h"
#include "TestDates.h"
#include "support/MessageScript.h"
#include "support/ModalDriver.h"
#include "support/WindowsOpened.h"
#include "printing/StandInPrinter.h"
#include "transactions/windows/ProgramPrinting.h"
#include "support/WindowKeys.h"

#include "IMainWindow.h"
#include "SmartComboList.h"
#include "SmartTextBox.h"
#include "clsConfigFeatureAccount.h"
#include "clsConfigFeatureInventory.h"
#include "clsConfigFeatureInvoice.h"
#include "clsOleColor.h"
#include "clsPrintFile.h"
#include "clsError.h"
#include "clsWindowOpener.h"
#include "frmTransInvAdd.h"
#include "frmTransVoucherAdd.h"
#include "frmUtilVchType.h"
#include "modCommon.h"
#include "modEntryFunction.h"
#include "modMasterWindows.h"
#include "modQueryWindows.h"
#include "modReportWindows.h"
#include "modPassword.h"
#include "modSetting.h"
#include "modWindowRights.h"
#include "ui/VSFlexGrid.h"

#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QPushButton>
#include <QLabel>
#include <QMenu>
#include <QSet>
#include <QTest>
#include <functional>

#include <QDate>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

using WVoucher = frmTransVoucherAdd;
using namespace WindowKeys;

// A main window whose menus deny what it is told to: windows by name or "name/form type",
// and the Add or Modify items of voucher types.
class RightsMenus : public IMainWindow
{
public:
    // These sets hold what is denied, so an empty object allows everything. Tests that leave the
    // fixture's menus untouched therefore run with full rights, and a test takes one right away by
    // inserting one entry.
    QSet<QString> windows;
    QSet<int> enter;
    QSet<int> modify;

    bool WindowAllowed(const QString& window, int formType) const override
    {
        // A denial can be written two ways. "frmTransList/14" denies that window for form type 14
        // alone, while a bare "frmMasterAccountAdd" denies it for whatever form type is asked.
        return !windows.contains(window) && !windows.contains(window + QLatin1Char('/') + QString::number(formType));
    }
    bool VoucherAllowed(int voucherType, bool modifying) const override
    {
        // Adding and modifying are separate rights of the same voucher type: with 14 in enter, a
        // new receipt is refused but a stored one may still be modified.
        return !(modifying ? modify : enter).contains(voucherType);
    }
};

// Puts a known date, known settings and full rights before each test, and gives the tests their
// ways to open a voucher window, press keys in it and fill its lines. Tests change settings or
// menus first and open the window afterwards. The type numbers used are 14 receipt, 16 journal, 17
// debit note, 19 payment, 27 sales, 29 sales return and 30 purchase return.
class VoucherKeysTest : public VoucherTest
{
public:
    void SetUp() override
    {
        VoucherTest::SetUp();
        WVoucher::Register();
        // The type chooser is the utilities' pick list, opened by name as the program does.
        clsWindowOpener::Register(QStringLiteral("frmUtilVchType"), [](QWidget* owner) { return new frmUtilVchType(owner); });
        // The other windows the keys open, registered as the program registers them.
        frmTransInvAdd::Register();
        modMasterWindows::Register();
        modReportWindows::Register();
        modQueryWindows::Register();
        // The empty item list design the start of the program leaves, for the invoice window.
        QDir().mkpath(programFile(QStringLiteral("Design")));
        // The temporary QFile creates the file empty, or empties one already there, and closes it
        // at the end of the statement. The folder has to be made first, because opening a file for
        // writing does not create its directory.
        QFile(programFile(QStringLiteral("Design/ItemLst.inf"))).open(QIODevice::WriteOnly);
        // Several expected values hang on this working date: the voucher list running from 1 May
        // to 20 May, and the 20-05-2007 that a new voucher's date field starts with. Changing it
        // means changing those too.
        company->setCurrentDate(QStringLiteral("20-05-2007"));
        company->ConfigAccount()->setMaintainVoucherSeries(false);
        company->ConfigAccount()->setBillByBill(false);
        // With debit and credit notes off here and return goods off below, F7, F8 and F9 switch
        // the type at once. With them on, the keys open the modal type chooser, which a test has
        // to answer through a ModalDriver.
        company->ConfigAccount()->setDebitCreditNotes(false);
        company->ConfigAccount()->setMaintainSalesPurchVoucher(true);
        company->ConfigInventory()->setEnableReturnGoods(false);
        // The address of the fixture's own member is installed, not a copy. A test can therefore
        // change menus at any time, even by assigning a fresh RightsMenus, without installing it
        // again.
        IMainWindow::Install(&menus);
    }
    void TearDown() override
    {
        // The installed pointer refers to a member of this fixture, so it is taken out before the
        // fixture goes. Otherwise the next rights question would reach a destroyed object.
        IMainWindow::Install(nullptr);
        clsWindowOpener::Unregister(QStringLiteral("frmTransVoucherAdd"));
        VoucherTest::TearDown();
    }

    std::unique_ptr<WVoucher> open(int type, int code = 0, bool subForm = false)
    {
        // The type, the code and the sub window flag are set before the window is shown. Code 0
        // gives a new voucher ("- Add" in the title), a stored voucher's code opens it for
        // modifying. The caller owns the window, which goes at the end of the caller's scope.
        auto w = std::make_unique<WVoucher>();
        w->setFormType(type);
        w->setInvoiceCode(code);
        w->setSubForm(subForm);
        // EXPECT is used because gtest's ASSERT macros need a function returning void. A window
        // that fails to show is reported, but it is still returned to the test.
        EXPECT_TRUE(Show(*w));
        return w;
    }
    static void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        // Events are handled before the key so that pending focus changes settle and the key
        // reaches the right widget, and again after it so that what the key queued is done before
        // the test looks at the result.
        QApplication::processEvents();
        QTest::keyClick(QApplication::focusWidget(), k, m);
        QApplication::processEvents();
    }
    // A key pressed in a field, its window made active again first (a window opened and
    // closed by the key before may have taken the activation with it).
    static void keyAt(QWidget* field, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QApplication::processEvents();
        QWidget* window = field->window();
        // setFocus in a window that is not active only notes which widget gets the focus later.
        // The window has to be active first for the field really to have the focus when the key
        // arrives.
        if (!window->isActiveWindow()) {
            window->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        }
        field->setFocus();
        QTest::keyClick(field, k, m);
        QApplication::processEvents();
    }
    // A line as the account editor leaves it: side, account (name, code and path), amounts.
    void line(WVoucher& w, int row, const char* side, qint32 account, const char* debit, const char* credit)
    {
        // The cells are written straight into the grid, past the editors and their checks. An
        // empty debit or credit text clears that cell, so the helper can also overwrite a line
        // already filled, as the password test does with a stored voucher's lines.
        VSFlexGrid* g = w.VoucherGrid();
        g->setTextMatrix(row, WVoucher::ColSide, QString::fromLatin1(side));
        g->setTextMatrix(row, WVoucher::ColAccount, db().scalar("SELECT Name FROM Master WHERE Code = ?", {account}).toString());
        g->setTextMatrix(row, WVoucher::ColAccountCode, QString::number(account));
        g->setTextMatrix(row, WVoucher::ColCodeString,
                         db().scalar("SELECT CodeString FROM Master WHERE Code = ?", {account}).toString());
        g->setTextMatrix(row, WVoucher::ColDebit, QString::fromLatin1(debit));
        g->setTextMatrix(row, WVoucher::ColCredit, QString::fromLatin1(credit));
        // Cells written directly do not pass through an editor, so the totals are worked out here.
        // Without this the total labels would still show the amounts from before the line was
        // written.
        w.CalculateTotal();
    }
    long vouchers(int type) const
    {
        return db().scalar("SELECT Count(*) FROM Trans1 WHERE VchType = ?", {type}).toLongLong();
    }
    static QString cell(WVoucher& w, int row, int col) { return w.VoucherGrid()->TextMatrix(row, col); }
    // The account editor opened on line 1, as the header's last field is left with Enter.
    static void toFirstAccount(WVoucher& w)
    {
        // A failed ASSERT in this helper leaves only the helper, not the calling test, which goes
        // on with the focus wherever it is.
        w.Text(WVoucher::RefNumber)->setFocus();
        key(Qt::Key_Return);
        ASSERT_EQ(QApplication::focusWidget(), w.AccountEditor());
    }
    // The rows a type chooser offers, and the one typed and taken (or Esc when none).
    static ModalDriver::Step choose(QStringList* offered, const QString& taken)
    {
        // The step runs later, inside the modal chooser, so the text taken is copied into it while
        // the list is held by pointer. The caller's list has to live until the driver is finished.
        return [offered, taken](QWidget* window) {
            auto* picker = qobject_cast<frmUtilVchType*>(window);
            ASSERT_NE(picker, nullptr);
            QTRY_VERIFY(picker->txtSmartCombo()->hasFocus());
            EXPECT_EQ(picker->lblLabel()->text(), "Change Voucher");
            // The chooser's rows count from 0 with no heading row, so row 0 is already a voucher
            // kind. Names are appended to the caller's list, which has to be cleared before it is
            // used for a second chooser.
            for (int r = 0; r < picker->vsfSmartCombo()->Rows(); ++r)
                offered->append(picker->vsfSmartCombo()->TextMatrix(r, 0));
            if (taken.isEmpty()) {
                picker->txtSmartCombo()->clear();
                QTest::keyClick(picker->txtSmartCombo(), Qt::Key_Escape);
            } else {
                // The box is emptied first so that the typed name stands alone and is not added to
                // text the box already holds.
                picker->txtSmartCombo()->clear();
                QTest::keyClicks(picker->txtSmartCombo(), taken);
                QTest::keyClick(picker->txtSmartCombo(), Qt::Key_Return);
            }
            // A chooser that its key did not close would keep its modal loop running, and the key
            // press that opened it would never return. Rejecting it lets the test go on and fail
            // on its checks.
            if (picker->isVisible())
                picker->reject();
        };
    }

    RightsMenus menus;
};


// ---- type switching -----------------------------------------------------------------------------

TEST_F(VoucherKeysTest, SalesAndPurchaseKeysSwitchWhenTheCompanyKeepsThoseVouchers)
{
    // The window is opened as a payment in each case, so the title "Payment Voucher - Add" means
    // that the key switched nothing. With the setting on, F8 gives the sales title with or without
    // Shift; with it off, neither F8 nor F9 changes the window.
    const struct
    {
        bool salesPurchase;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* title;
    } cases[] = {
        {true, Qt::Key_F8, Qt::NoModifier, "Sales Voucher - Add"},
        {true, Qt::Key_F8, Qt::ShiftModifier, "Sales Voucher - Add"},
        {true, Qt::Key_F9, Qt::NoModifier, "Purchase Voucher - Add"},
        // Shift+F9 is no purchase key.
        {true, Qt::Key_F9, Qt::ShiftModifier, "Payment Voucher - Add"},
        {false, Qt::Key_F8, Qt::NoModifier, "Payment Voucher - Add"},
        {false, Qt::Key_F9, Qt::NoModifier, "Payment Voucher - Add"},
    };
    for (const auto& c : cases) {
        company->ConfigAccount()->setMaintainSalesPurchVoucher(c.salesPurchase);
        auto w = open(19);
        key(c.key, c.modifiers);
        EXPECT_EQ(w->windowTitle(), c.title) << c.key << " " << c.salesPurchase;
    }
}

// Every type key of the window, from a new voucher and from a stored one, with voucher series
// and without: the date typed or stored stays.
TEST_F(VoucherKeysTest, EveryTypeKeyKeepsTheDate)
{
    company->ConfigAccount()->setMaintainSalesPurchVoucher(true);
    company->ConfigAccount()->setDebitCreditNotes(false);
    VoucherWindow stored;
    // Stored amounts carry the side in their sign: a debit is negative and a credit positive. Here
    // Account A is debited 500 and Cash credited 500, each line naming the other as its contra
    // account.
    ASSERT_TRUE(stored.save(1, 19, kMay15, "P1", {{acc::A, -500, acc::Cash}, {acc::Cash, 500, acc::A}}));
    for (const bool series : {false, true})
        for (const long code : {0L, stored.header.Code()}) {
            SCOPED_TRACE(QStringLiteral("series %1 code %2").arg(series).arg(code).toStdString());
            company->ConfigAccount()->setMaintainVoucherSeries(series);
            auto w = open(19, code);
            // The typed 16 May and the stored 15 May both differ from the working date of 20 May.
            // A switch that put the working date back into the field would therefore show up in
            // either case.
            if (code == 0) {
                w->Text(WVoucher::VchDate)->setFocus();
                WindowKeys::Retype(w->Text(WVoucher::VchDate), QStringLiteral("16-05-2007"));
            }
            const QString date = code == 0 ? QStringLiteral("16-05-2007") : QStringLiteral("15-05-2007");
            // The stored voucher has its lines: each key asks first, and Yes switches.
            MessageScript answers(std::vector<int>(code == 0 ? 0 : 6, 0));
            QSet<QString> titles;
            // F5 comes last because the window opens as a payment, the type F5 stands for. By then
            // the window has another type, so all six presses are real changes, which gives six
            // different titles and, for the stored voucher, six questions.
            for (const Qt::Key k : {Qt::Key_F4, Qt::Key_F6, Qt::Key_F7, Qt::Key_F8, Qt::Key_F9, Qt::Key_F5}) {
                // The key is pressed in the number field, so for a new voucher the date field just
                // typed in is left first. The date has to survive both that and the switch.
                keyAt(w->Text(WVoucher::VchNumber), k);
                titles.insert(w->windowTitle());
                EXPECT_EQ(w->Text(WVoucher::VchDate)->text(), date) << k << " " << w->windowTitle().toStdString();
            }
            EXPECT_EQ(titles.size(), 6);
            EXPECT_EQ(answers.texts().size(), code == 0 ? 0 : 6);
        }
}

TEST_F(VoucherKeysTest, TypeChooserOffersTheKindsOfTheKeyAndSwitchesToTheOneTaken)
{
    company->ConfigInventory()->setEnableReturnGoods(true);
    company->ConfigAccount()->setDebitCreditNotes(true);
    const struct
    {
        Qt::Key key;
        QStringList offered;
        const char* taken;
        const char* title;
        int type;
    } cases[] = {
        {Qt::Key_F8, {"Sales", "Sales Return"}, "Sales Return", "Sales Return Voucher - Add", 29},
        {Qt::Key_F9, {"Purchase", "Purchase Return"}, "Purchase Return", "Purchase Return Voucher - Add", 30},
        {Qt::Key_F7, {"Credit Note", "Debit Note", "Journal"}, "Debit Note", "Debit Note Voucher - Add", 17},
        // Leaving the chooser with Esc keeps the type.
        {Qt::Key_F8, {"Sales", "Sales Return"}, "", "Payment Voucher - Add", 19},
    };
    for (const auto& c : cases) {
        auto w = open(19);
        QStringList offered;
        {
            // The driver has to exist before the key is pressed: the key opens a modal window and
            // returns only when that window closes, so the answering step has to be waiting
            // already. The inner scope ends the driver before the results are checked.
            ModalDriver driver({choose(&offered, QString::fromLatin1(c.taken))});
            key(c.key);
        }
        // The lists are compared in order as well as in content, so F7 has to offer Credit Note,
        // Debit Note and Journal in just that sequence.
        EXPECT_EQ(offered, c.offered) << c.title;
        EXPECT_EQ(w->windowTitle(), c.title);
        EXPECT_EQ(w->FormType(), c.type) << c.title;
    }
}

// ---- windows opened by keys ---------------------------------------------------------------------

TEST_F(VoucherKeysTest, WindowKeysOpenTheirWindowsWithTheVouchersType)
{
    // The list is of the working date's month up to it (20-05-2007); the ledger runs from that
    // month's first day to the company's last voucher, a later one.
    company->setLastVoucherDate(QStringLiteral("12/06/2007"));
    // The windows are recorded in the order they open, so the order of the key presses below fixes
    // the indices 0 to 3 used in the checks. Adding a key in between shifts them.
    WindowsOpened recorded({"frmDisplayVoucher", "frmTransInvAdd", "frmOptionsQuery", "frmDisplayAccountBooks"});
    auto w = open(14);
    SmartTextBox* date = w->Text(WVoucher::VchDate);
    keyAt(date, Qt::Key_F5, Qt::AltModifier);
    keyAt(date, Qt::Key_I, Qt::AltModifier);
    keyAt(date, Qt::Key_F, Qt::ControlModifier);
    w->VoucherGrid()->setTextMatrix(1, WVoucher::ColSide, QStringLiteral("C"));
    w->VoucherGrid()->setTextMatrix(1, WVoucher::ColAccount, QStringLiteral("Account A"));
    w->VoucherGrid()->setTextMatrix(1, WVoucher::ColAccountCode, QString::number(acc::A));
    w->VoucherGrid()->Select(1, WVoucher::ColNarration);
    keyAt(w->VoucherGrid(), Qt::Key_L, Qt::AltModifier);
    // ASSERT stops the test here if a window is missing, because the lines below index the list
    // and would read past its end.
    ASSERT_EQ(recorded.opened.size(), 4u);

    const WindowsOpened::Opened& list = recorded.opened[0];
    EXPECT_EQ(list.name, "frmDisplayVoucher");
    EXPECT_EQ(list.properties.value("FormType").toInt(), 14);
    EXPECT_EQ(list.properties.value("SeriesName").toString(), w->Combo(0)->text());
    EXPECT_EQ(list.properties.value("StartingDate").toDate(), QDate(2007, 5, 1));
    EXPECT_EQ(list.properties.value("EndingDate").toDate(), QDate(2007, 5, 20));

    const WindowsOpened::Opened& invoice = recorded.opened[1];
    EXPECT_EQ(invoice.name, "frmTransInvAdd");
    // The invoice window gets its own type 9, a sales invoice, and not the voucher's 14 that the
    // list and the query receive. The rights test below asks for the right to enter type 9 for the
    // same key.
    EXPECT_EQ(invoice.properties.value("FormType").toInt(), 9);
    EXPECT_TRUE(invoice.properties.value("SubForm").toBool());

    const WindowsOpened::Opened& query = recorded.opened[2];
    EXPECT_EQ(query.name, "frmOptionsQuery");
    EXPECT_EQ(query.properties.value("FormType").toInt(), 14);

    const WindowsOpened::Opened& ledger = recorded.opened[3];
    EXPECT_EQ(ledger.name, "frmDisplayAccountBooks");
    EXPECT_EQ(ledger.properties.value("AccountCode").toInt(), acc::A);
    EXPECT_EQ(ledger.properties.value("AccountName").toString(), "Account A");
    EXPECT_EQ(ledger.properties.value("StartingDate").toDate(), QDate(2007, 5, 1));
    EXPECT_EQ(ledger.properties.value("EndingDate").toDate(), QDate(2007, 6, 12));

    // A voucher window opened over another lists no vouchers.
    auto sub = open(14, 0, true);
    keyAt(sub->Text(WVoucher::VchDate), Qt::Key_F5, Qt::AltModifier);
    EXPECT_EQ(recorded.opened.size(), 4u);
}

TEST_F(VoucherKeysTest, NewAccountMadeFromTheAccountFieldIsChosenThere)
{
    // While the real account window is up, the account it saves is written as its save leaves
    // it (the account window's own save is tested with it).
    WindowsOpened accounts({QStringLiteral("frmMasterAccountAdd")});
    // This stands for the account window's save. It adds the master row and leaves the new name in
    // modGloble, where the voucher window picks it up once the account window is gone. Both are
    // needed: the name for the field, and the row so that the name leads to code 7001.
    accounts.whenShown = [this](WindowsOpened::Opened&) {
        addMaster(7001, 2, QStringLiteral("Zed Traders"), 27);
        modGloble::setSavedMasterName(QStringLiteral("Zed Traders"));
        return true;
    };
    auto w = open(14);
    toFirstAccount(*w);
    TypeAtFocus(QStringLiteral("Zed"));
    key(Qt::Key_F3);
    ASSERT_EQ(accounts.opened.size(), 1u);
    EXPECT_TRUE(accounts.opened[0].properties.value("SubForm").toBool());
    // The window's own focusWidget is asked, not the application's. It names the child that has or
    // will get the focus even when this window is not the active one, as may happen just after
    // another window has closed.
    EXPECT_EQ(w->focusWidget(), w->AccountEditor());
    EXPECT_EQ(w->AccountEditor()->text(), "Zed Traders");
    keyAt(w->AccountEditor(), Qt::Key_Return);
    EXPECT_EQ(cell(*w, 1, WVoucher::ColAccount), "Zed Traders");
    EXPECT_EQ(cell(*w, 1, WVoucher::ColAccountCode), "7001");
    EXPECT_EQ(w->VoucherGrid()->Col(), WVoucher::ColCredit);
}

// ---- stepping through the stored vouchers -----------------------------------------------------------

TEST_F(VoucherKeysTest, PageKeysStepThroughTheStoredVouchersOfTheTypeWhileModifying)
{
    long codes[3] = {};
    const QDate dates[] = {QDate(2007, 5, 10), QDate(2007, 5, 15), QDate(2007, 5, 18)};
    for (int i = 0; i < 3; ++i) {
        VoucherWindow stored;
        // The amounts 100, 200 and 300 belong to numbers 1, 2 and 3, so number and debit together
        // show that the lines changed along with the header.
        const double amount = 100 * (i + 1);
        ASSERT_TRUE(stored.save(1, 19, dates[i], QString::number(i + 1), {{acc::A, -amount}, {acc::Cash, amount}}));
        codes[i] = stored.header.Code();
    }
    // A receipt between them is none of the payments'.
    VoucherWindow receipt;
    // The receipt's date, 16 May, lies between the second and third payments. Stepping by date
    // without regard to type would stop here and show number 9 where 3 is expected.
    ASSERT_TRUE(receipt.save(1, 14, QDate(2007, 5, 16), "9", {{acc::A, 5}, {acc::Cash, -5}}));

    // Opening the middle payment leaves a neighbour on both sides. The number shown then goes from
    // 2 to 3, 2, 1, 3 and 1, and each step starts where the one before ended, so the steps cannot
    // be reordered on their own.
    auto w = open(19, int(codes[1]));
    SmartTextBox* number = w->Text(WVoucher::VchNumber);
    w->Text(WVoucher::Narration1)->setFocus();
    const struct
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* number;
        const char* debit;
    } steps[] = {
        {Qt::Key_PageDown, Qt::NoModifier, "3", "300.00"},
        {Qt::Key_PageUp, Qt::NoModifier, "2", "200.00"},
        {Qt::Key_PageUp, Qt::NoModifier, "1", "100.00"},
        {Qt::Key_End, Qt::ControlModifier, "3", "300.00"},
        {Qt::Key_Home, Qt::ControlModifier, "1", "100.00"},
    };
    for (const auto& s : steps) {
        key(s.key, s.modifiers);
        EXPECT_EQ(number->text(), s.number) << s.key;
        EXPECT_EQ(cell(*w, 1, WVoucher::ColDebit), s.debit) << s.key;
        EXPECT_EQ(cell(*w, 3, WVoucher::ColSide), "") << s.key;
    }
    EXPECT_EQ(w->objTransVoucherMaster().Code(), codes[0]);
    EXPECT_EQ(w->windowTitle(), "Payment Voucher - Modify");
    // In the lines grid Page Down is the grid's own key.
    w->VoucherGrid()->setFocus();
    key(Qt::Key_PageDown);
    EXPECT_EQ(number->text(), "1");

    // A new voucher steps nowhere.
    auto fresh = open(19);
    fresh->Text(WVoucher::Narration1)->setFocus();
    key(Qt::Key_PageUp);
    // The new payment takes number 4, after the three stored payments; the receipt numbered 9 does
    // not count. Page Up leaves both that number and the empty lines as they are.
    EXPECT_EQ(fresh->Text(WVoucher::VchNumber)->text(), "4");
    EXPECT_EQ(cell(*fresh, 1, WVoucher::ColSide), "");
}

// ---- the account editor and the header fields ----------------------------------------------------------

TEST_F(VoucherKeysTest, AccountPickedByItsAliasGoesInByNameWithTheBalancingAmount)
{
    addMaster(7002, 2, QStringLiteral("Ganesh Traders"), 27, QStringLiteral("GTX"));
    auto w = open(14);
    toFirstAccount(*w);
    TypeAtFocus(QStringLiteral("GTX"));
    // Enter looks the typed alias up and writes the account's name and code into the line, so the
    // alias itself never stays in the grid.
    keyAt(w->AccountEditor(), Qt::Key_Return);
    EXPECT_EQ(cell(*w, 1, WVoucher::ColAccount), "Ganesh Traders");
    EXPECT_EQ(cell(*w, 1, WVoucher::ColAccountCode), "7002");
    // Nothing above the first line: the amount proposed is 0.00, in the column of its side.
    EXPECT_EQ(cell(*w, 1, WVoucher::ColCredit), "0.00");
    EXPECT_EQ(cell(*w, 1, WVoucher::ColDebit), "");
    EXPECT_EQ(w->VoucherGrid()->Col(), WVoucher::ColCredit);

    // The last line's account proposes what balances the voucher, over an amount typed before;
    // an earlier line's account changes no amount.
    line(*w, 1, "C", acc::A, "", "250.00");
    line(*w, 2, "D", acc::Cash, "99.00", "");
    VSFlexGrid* g = w->VoucherGrid();
    const struct
    {
        int row;
        const char* typed;
        const char* debit;
        const char* credit;
    } picks[] = {{2, "State", "250.00", "250.00"}, {1, "Account B", "250.00", "250.00"}};
    for (const auto& p : picks) {
        if (p.row == 1)
            g->setTextMatrix(2, WVoucher::ColDebit, QStringLiteral("99.00"));
        g->setFocus();
        g->Select(p.row, WVoucher::ColAccount);
        keyAt(g, Qt::Key_Space);
        ASSERT_EQ(w->focusWidget(), w->AccountEditor()) << p.typed;
        w->AccountEditor()->clear();
        TypeAtFocus(QString::fromLatin1(p.typed));
        keyAt(w->AccountEditor(), Qt::Key_Return);
        EXPECT_EQ(cell(*w, p.row, WVoucher::ColAccount), p.row == 2 ? "State Bank" : "Account B");
        EXPECT_EQ(cell(*w, 2, WVoucher::ColDebit), p.row == 2 ? p.debit : "99.00") << p.typed;
        EXPECT_EQ(cell(*w, 1, WVoucher::ColCredit), p.credit) << p.typed;
    }
}

TEST_F(VoucherKeysTest, DateOfAFrozenVoucherTakesNoKeysWhileModifying)
{
    VoucherWindow stored;
    ASSERT_TRUE(stored.save(1, 19, kMay15, "P1", {{acc::A, -100}, {acc::Cash, 100}}));
    // The freeze date, 1 June, lies after the voucher's 15 May, which makes the stored voucher a
    // frozen one. It is set once the voucher is in place.
    ASSERT_TRUE(company->SaveDataFreezeDate(QDate(2007, 6, 1)));
    auto frozen = open(19, int(stored.header.Code()));
    SmartTextBox* date = frozen->Text(WVoucher::VchDate);
    date->setFocus();
    // With the cursor at the start, a key that got through would change the day, so unchanged text
    // proves that it was refused.
    date->home(false);
    TypeAtFocus(QStringLiteral("2"));
    EXPECT_EQ(date->text(), "15-05-2007");
    // A new voucher's date takes them.
    auto fresh = open(19);
    fresh->Text(WVoucher::VchDate)->setFocus();
    fresh->Text(WVoucher::VchDate)->selectAll();
    TypeAtFocus(QStringLiteral("1"));
    // The new voucher's 20 May also lies before the freeze date, yet its date accepts the key. The
    // field is closed only while a stored voucher is modified.
    EXPECT_NE(fresh->Text(WVoucher::VchDate)->text(), "20-05-2007");
}

// ---- printing after a save ------------------------------------------------------------------------

TEST_F(VoucherKeysTest, PrintingAfterASaveNamesTheSavedVoucherByItsCode)
{
    // The voucher printing, as the program registers it; the printer stands in for lp.
    ProgramPrinting printing;
    StandInPrinter lp;
    // The S7 option decides what follows a save: P prints at once, A asks first and N does not
    // print. The first answer is for the message that the voucher is saved, the second for the
    // print question, where 0 prints and 1 does not. Each case has its own amount, so the printed
    // text shows which voucher it came from.
    const struct
    {
        const char* option;
        std::vector<int> answers;
        QStringList messages;
        bool prints;
        const char* amount;
    } cases[] = {
        {"P", {0}, {"Voucher Successfully Saved"}, true, "71.00"},
        {"A", {0, 0}, {"Voucher Successfully Saved", "Do You Want Print Now ???"}, true, "72.00"},
        {"A", {0, 1}, {"Voucher Successfully Saved", "Do You Want Print Now ???"}, false, "73.00"},
        {"N", {0}, {"Voucher Successfully Saved"}, false, "74.00"},
    };
    const QString printFile = programFile(QStringLiteral("Vch.tmp"));
    for (const auto& c : cases) {
        // execute returns the number of rows changed. Requiring 1 makes sure the option row
        // exists; otherwise the cases would all run with the same old option.
        ASSERT_EQ(db().execute("UPDATE PrintConfig SET S7 = ? WHERE MasterCode = 1001 AND MasterType = 0",
                               {QString::fromLatin1(c.option)}),
                  1);
        // The job of the case before has read its file before the file goes.
        StandInPrinter::WaitForJobs();
        // The file of the case before is removed so that its presence afterwards proves printing
        // in this case. Without this, the answered-No case would find the 72.00 voucher's file and
        // look as if it had printed.
        QFile::remove(printFile);
        auto w = open(19);
        line(*w, 1, "D", acc::A, c.amount, "");
        line(*w, 2, "C", acc::Cash, "", c.amount);
        MessageScript script(c.answers);
        keyAt(w->Text(WVoucher::VchDate), Qt::Key_F12);
        EXPECT_EQ(script.texts(), c.messages) << c.option;
        // The highest code belongs to the newest payment. With no payment stored, Max gives NULL,
        // which reads as 0, so the check below also catches a save that did not happen.
        const qint64 saved = db().scalar("SELECT Max(VchCode) FROM Trans1 WHERE VchType = 19").toLongLong();
        ASSERT_NE(saved, 0);
        // The voucher just saved is the one printed: its own amount.
        QFile file(printFile);
        // Whether the file opens is itself the check: it exists only if this case printed, so
        // opening has to fail for the cases that do not print.
        ASSERT_EQ(file.open(QIODevice::ReadOnly), c.prints) << c.option;
        if (c.prints)
            EXPECT_TRUE(clsPrintFile::Decode(file.readAll()).contains(QString::fromLatin1(c.amount))) << c.option;
    }
    StandInPrinter::WaitForJobs();
    // Two jobs are expected, for 71.00 and 72.00. The count also covers the 74.00 voucher, which
    // the text check below does not mention.
    EXPECT_EQ(lp.Calls().size(), 2);
    const QString sent = clsPrintFile::Decode(lp.Printed());
    EXPECT_TRUE(sent.contains("71.00") && sent.contains("72.00") && !sent.contains("73.00")) << sent.toStdString();
}

// ---- the lines grid's keys at its edges ----------------------------------------------------------------

TEST_F(VoucherKeysTest, DeleteCutAndPasteKeepToTheLinesInUse)
{
    auto w = open(16);
    VSFlexGrid* g = w->VoucherGrid();
    const auto accounts = [&](int last) {
        QStringList names;
        for (int row = 1; row <= last; ++row)
            names << cell(*w, row, WVoucher::ColAccount);
        return names;
    };
    line(*w, 1, "D", acc::A, "10.00", "");
    line(*w, 2, "C", acc::B, "", "10.00");
    // Delete on line 1, with a modifier, or on a line without side does nothing; no question.
    {
        // The script holds no answers and only shows that nothing was asked. A line delete that is
        // carried out does ask, as the next test shows.
        MessageScript script;
        g->Select(1, WVoucher::ColNarration);
        keyAt(g, Qt::Key_Delete);
        g->Select(2, WVoucher::ColNarration);
        keyAt(g, Qt::Key_Delete, Qt::ShiftModifier);
        g->Select(3, WVoucher::ColNarration);
        keyAt(g, Qt::Key_Delete);
        EXPECT_TRUE(script.texts().isEmpty());
        EXPECT_EQ(accounts(3), (QStringList{"Account A", "Account B", ""}));
    }
    // Pasting with nothing cut does nothing.
    g->Select(2, WVoucher::ColNarration);
    keyAt(g, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(accounts(3), (QStringList{"Account A", "Account B", ""}));
    // Line 1 may be cut; pasted on the blank line below the last, it ends the voucher again.
    g->Select(1, WVoucher::ColNarration);
    keyAt(g, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(accounts(2), (QStringList{"Account B", ""}));
    EXPECT_EQ(w->Label(WVoucher::DebitTotal)->text(), "0.00");
    // Not on a blank line below a blank line.
    g->Select(3, WVoucher::ColNarration);
    keyAt(g, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(accounts(3), (QStringList{"Account B", "", ""}));
    g->Select(2, WVoucher::ColNarration);
    keyAt(g, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(accounts(3), (QStringList{"Account B", "Account A", ""}));
    EXPECT_EQ(w->Label(WVoucher::DebitTotal)->text(), "10.00");
}

TEST_F(VoucherKeysTest, EveryLineInUseDeletesAndPastesWithinTheGrid)
{
    auto w = open(16);
    VSFlexGrid* g = w->VoucherGrid();
    // Row 0 is the heading, so the lines run from 1 to GridRows - 1, which is 150. Only side and
    // account are filled, enough for a line to count as in use.
    for (int row = 1; row < WVoucher::GridRows; ++row) {
        g->setTextMatrix(row, WVoucher::ColSide, row % 2 ? QStringLiteral("D") : QStringLiteral("C"));
        g->setTextMatrix(row, WVoucher::ColAccount, QStringLiteral("Line %1").arg(row));
    }
    g->Select(5, WVoucher::ColNarration);
    MessageScript script({0});
    keyAt(g, Qt::Key_Delete);
    EXPECT_EQ(cell(*w, 5, WVoucher::ColAccount), "Line 6");
    EXPECT_EQ(cell(*w, 149, WVoucher::ColAccount), "Line 150");
    EXPECT_EQ(cell(*w, 150, WVoucher::ColSide), "");
    EXPECT_EQ(cell(*w, 150, WVoucher::ColAccount), "");
    // Cut once more and refill the last line: a paste into a full grid does nothing.
    g->Select(1, WVoucher::ColNarration);
    keyAt(g, Qt::Key_X, Qt::ControlModifier);
    // The delete and the cut have each freed a row, so rows 149 and 150 are both blank now. Both
    // are filled so that the grid is full again while a cut line is still held.
    g->setTextMatrix(149, WVoucher::ColSide, QStringLiteral("D"));
    g->setTextMatrix(149, WVoucher::ColAccount, QStringLiteral("Filler"));
    g->setTextMatrix(150, WVoucher::ColSide, QStringLiteral("D"));
    g->setTextMatrix(150, WVoucher::ColAccount, QStringLiteral("Last"));
    g->Select(3, WVoucher::ColNarration);
    keyAt(g, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(cell(*w, 3, WVoucher::ColAccount), "Line 4");
    EXPECT_EQ(cell(*w, 150, WVoucher::ColAccount), "Last");
}

TEST_F(VoucherKeysTest, SideAndAmountKeysFollowTheLinesSide)
{
    // Line 1 of a payment keeps its side; of a journal "t" makes it a credit with its amount.
    {
        auto w = open(19);
        line(*w, 1, "D", acc::A, "40.00", "");
        w->VoucherGrid()->Select(1, WVoucher::ColSide);
        keyAt(w->VoucherGrid(), Qt::Key_T);
        EXPECT_EQ(cell(*w, 1, WVoucher::ColSide), "D");
        EXPECT_EQ(cell(*w, 1, WVoucher::ColDebit), "40.00");
    }
    auto w = open(16);
    VSFlexGrid* g = w->VoucherGrid();
    line(*w, 1, "D", acc::A, "40.00", "");
    g->Select(1, WVoucher::ColSide);
    // Changing the side carries the amount across: 40.00 leaves the debit cell, appears in the
    // credit cell, and the credit total follows.
    keyAt(g, Qt::Key_T);
    EXPECT_EQ(cell(*w, 1, WVoucher::ColSide), "C");
    EXPECT_EQ(cell(*w, 1, WVoucher::ColCredit), "40.00");
    EXPECT_EQ(cell(*w, 1, WVoucher::ColDebit), "");
    EXPECT_EQ(w->Label(WVoucher::CreditTotal)->text(), "40.00");
    // The debit cell of a credit line is passed over; a digit in its credit cell opens the
    // amount editor with that digit.
    g->Select(1, WVoucher::ColAccount);
    // The column is moved from the account to the debit as a cursor key would do it. On a credit
    // line the grid goes straight on to the credit column, so no amount can be entered on the
    // wrong side.
    g->setCol(WVoucher::ColDebit);
    EXPECT_EQ(g->Col(), WVoucher::ColCredit);
    g->Select(1, WVoucher::ColCredit);
    keyAt(g, Qt::Key_7);
    ASSERT_TRUE(w->AmountEditor()->isVisible());
    // The digit starts a new amount: the editor shows "7" alone, not the cell's 40.00 with a 7
    // added.
    EXPECT_EQ(w->AmountEditor()->text(), "7");
}

TEST_F(VoucherKeysTest, SpaceOnALineBelowALineWithoutAccountIsRefused)
{
    auto w = open(16);
    VSFlexGrid* g = w->VoucherGrid();
    line(*w, 1, "D", acc::A, "40.00", "");
    g->setTextMatrix(2, WVoucher::ColSide, QStringLiteral("C"));
    g->setTextMatrix(3, WVoucher::ColSide, QStringLiteral("C"));
    g->setTextMatrix(3, WVoucher::ColAccount, QStringLiteral("x"));
    g->Select(3, WVoucher::ColNarration);
    g->setFocus();
    // The script is in place before the column is moved, so a message raised by the move itself is
    // caught as well as one raised by the Space key.
    MessageScript script({0});
    g->setCol(WVoucher::ColAccount);
    keyAt(g, Qt::Key_Space);
    ASSERT_FALSE(script.texts().isEmpty());
    EXPECT_EQ(script.texts().front(), "Empty Row No. 2 Not Allow");
    EXPECT_EQ(cell(*w, 3, WVoucher::ColAccount), "");
    EXPECT_EQ(g->Row(), 2);
}

TEST_F(VoucherKeysTest, AmountOfAModifiedVoucherProposesNoBalancingAmount)
{
    VoucherWindow stored;
    ASSERT_TRUE(stored.save(1, 16, kMay15, "J1", {{acc::A, -100}, {acc::B, 100}}));
    auto w = open(16, int(stored.header.Code()));
    VSFlexGrid* g = w->VoucherGrid();
    g->Select(1, WVoucher::ColDebit);
    // The key that opens the editor already enters its 1, and the 50 typed next makes 150, written
    // to the cell as 150.00.
    keyAt(g, Qt::Key_1);
    ASSERT_TRUE(w->AmountEditor()->isVisible());
    TypeAtFocus(QStringLiteral("50"));
    keyAt(w->AmountEditor(), Qt::Key_Return);
    EXPECT_EQ(cell(*w, 1, WVoucher::ColDebit), "150.00");
    EXPECT_EQ(cell(*w, 2, WVoucher::ColCredit), "100.00");
    EXPECT_EQ(w->Label(WVoucher::DebitTotal)->text(), "150.00");
    // The last vouchers list only hides while a voucher is modified.
    keyAt(w->Text(WVoucher::VchDate), Qt::Key_F11);
    ASSERT_TRUE(w->LastVouchers()->isVisible());
    WindowsOpened recorded({"frmTransVoucherAdd"});
    // In a new voucher Enter on this list goes on to open the chosen voucher for modifying, which
    // the rights test relies on. Here it closes the list and no second voucher window opens over
    // the one being modified.
    keyAt(w->LastVouchers(), Qt::Key_Return);
    EXPECT_FALSE(w->LastVouchers()->isVisible());
    EXPECT_TRUE(recorded.opened.empty());
}

// ---- saving ----------------------------------------------------------------------------------------

TEST_F(VoucherKeysTest, JournalLinesTakeTheFirstLineOfTheOtherSideAsContra)
{
    // Both debit lines take Account C, the first credit, as contra. The credit line takes Account
    // A, the first debit, and not Account B, although B is nearer to it.
    auto w = open(16);
    line(*w, 1, "D", acc::A, "500.00", "");
    line(*w, 2, "D", acc::B, "300.00", "");
    line(*w, 3, "C", acc::C, "", "800.00");
    MessageScript script;
    keyAt(w->Text(WVoucher::VchDate), Qt::Key_F12);
    ASSERT_FALSE(script.texts().isEmpty());
    EXPECT_EQ(script.texts().front(), "Voucher Successfully Saved");
    // No code is given in the query, so this relies on the journal just saved being the only
    // voucher of type 16 in the database.
    const long code = db().scalar("SELECT VchCode FROM Trans1 WHERE VchType = 16").toLongLong();
    // Line, account, amount and contra account of each row.
    QStringList lines;
    for (const QString& row : rows(code))
        lines << row.section(QLatin1Char(':'), 0, 3);
    EXPECT_EQ(lines, (QStringList{QStringLiteral("1:%1:-500:%2").arg(acc::A).arg(acc::C),
                                  QStringLiteral("2:%1:-300:%2").arg(acc::B).arg(acc::C),
                                  QStringLiteral("3:%1:800:%2").arg(acc::C).arg(acc::A)}));
}

TEST_F(VoucherKeysTest, SavingMovesTheWorkingDateAndTheLastVoucherDateOnlyForward)
{
    // The last voucher date is written with slashes and the working date with dashes, both day
    // first. After the voucher of 10 May the working date goes from 20 May to 10 May while the
    // last voucher date stays 18 May; the voucher of 25 May moves both.
    company->setLastVoucherDate(QStringLiteral("18/05/2007"));
    const struct
    {
        const char* date;
        const char* working;
        const char* last;
    } cases[] = {{"10-05-2007", "10-05-2007", "18/05/2007"}, {"25-05-2007", "25-05-2007", "25/05/2007"}};
    for (const auto& c : cases) {
        auto w = open(16);
        w->Text(WVoucher::VchDate)->setText(QString::fromLatin1(c.date));
        line(*w, 1, "D", acc::A, "5.00", "");
        line(*w, 2, "C", acc::B, "", "5.00");
        MessageScript script;
        keyAt(w->Text(WVoucher::VchNumber), Qt::Key_F12);
        EXPECT_EQ(company->CurrentDate(), c.working) << c.date;
        EXPECT_EQ(company->LastVoucherDateText(), c.last) << c.date;
    }
}

TEST_F(VoucherKeysTest, NewVoucherInASubWindowIsSavedClearedAndClosed)
{
    // Option N keeps the print question out of the save, so the saved message is the only one the
    // script has to answer.
    ASSERT_EQ(db().execute("UPDATE PrintConfig SET S7 = 'N' WHERE MasterCode = 1001 AND MasterType = 0"), 1);
    auto w = open(19, 0, true);
    line(*w, 1, "D", acc::A, "5.00", "");
    line(*w, 2, "C", acc::Cash, "", "5.00");
    MessageScript script;
    keyAt(w->Text(WVoucher::VchDate), Qt::Key_F12);
    EXPECT_EQ(script.texts(), QStringList{"Voucher Successfully Saved"});
    // Closing only hides the window; the test still owns it and can read its cells. The lines are
    // cleared as after any save of a new voucher, before the window goes.
    EXPECT_EQ(cell(*w, 1, WVoucher::ColSide), "");
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(modGloble::SavedMasterMode(), 1);
}

TEST_F(VoucherKeysTest, NegativeCashIsAskedForEveryCashLineAndForAnOverdraftInCredit)
{
    clsConfigFeatureInvoice alarm;
    // The stored settings are loaded before the one alarm is changed, so saving the object writes
    // the others back as they were.
    alarm.Load1();
    alarm.setNatveCashAlrm(true);
    ASSERT_TRUE(alarm.Save());
    {
        // The same cash account credited on two lines: asked twice, each with both lines.
        auto w = open(19);
        line(*w, 1, "D", acc::Expense, "700.00", "");
        line(*w, 2, "C", acc::Cash, "", "300.00");
        line(*w, 3, "C", acc::Cash, "", "400.00");
        MessageScript script({0, 0, 0});
        keyAt(w->Text(WVoucher::VchDate), Qt::Key_F12);
        const QString asked = QStringLiteral("Negative Cash !!!\r\n        700.00 Cr        ");
        ASSERT_GE(script.texts().size(), 2);
        // The check adds up the cash account's lines over the whole voucher: 300.00 and 400.00
        // make 700.00 Cr in both questions, not 300.00 in the first and 700.00 in the second.
        EXPECT_EQ(script.texts()[0], asked);
        EXPECT_EQ(script.texts()[1], asked);
    }
    {
        const long before = vouchers(19);
        auto w = open(19);
        line(*w, 1, "D", acc::Expense, "90.00", "");
        line(*w, 2, "C", acc::OD, "", "90.00");
        MessageScript script({1});
        keyAt(w->Text(WVoucher::VchDate), Qt::Key_F12);
        EXPECT_EQ(script.texts(), QStringList{"Negative Cash !!!\r\n        90.00 Cr         "});
        EXPECT_EQ(vouchers(19), before);
        EXPECT_EQ(w->VoucherGrid()->Row(), 2);
    }
}

TEST_F(VoucherKeysTest, ModifyingAndDeletingAskTheUsersPasswords)
{
    ASSERT_EQ(db().execute("UPDATE PrintConfig SET S7 = 'N' WHERE MasterCode = 1001 AND MasterType = 0"), 1);
    VoucherWindow stored;
    ASSERT_TRUE(stored.save(1, 19, kMay15, "P1", {{acc::A, -100}, {acc::Cash, 100}}));
    company->UserMaster().setModifyPassword(HashPassword("mod9"));
    company->UserMaster().setDeletePassword(HashPassword("del7"));
    // The order matters because all cases share one stored voucher: the two refusals come first,
    // then the change, and the delete last. "MOD9" shows that capitals count, and "mod9" used for
    // deleting shows that one password does not stand in for the other.
    const struct
    {
        bool deleting;
        const char* typed;
        bool done;
        QStringList messages;
    } cases[] = {{false, "MOD9", false, {}},
                 {true, "mod9", false, {}},
                 {false, "mod9", true, {"Voucher Successfully Modified"}},
                 {true, "del7", true, {"Are You Want Delete\r\nThis Voucher ???", "Voucher Successfully Deleted"}}};
    for (const auto& c : cases) {
        auto w = open(19, int(stored.header.Code()));
        line(*w, 1, "D", acc::A, "120.00", "");
        line(*w, 2, "C", acc::Cash, "", "120.00");
        // There is one answer 0 for each message expected, so a refused password, which expects no
        // messages, gets a script without answers.
        MessageScript script(std::vector<int>(c.messages.size(), 0));
        // The password prompt is modal and opens inside the command called below, so the step that
        // types into it has to be set up first.
        ModalDriver driver({[&](QWidget* prompt) {
            type(prompt, "txtSmartText_0", QString::fromLatin1(c.typed));
            QTest::keyClick(field(prompt, QStringLiteral("txtSmartText_0")), Qt::Key_Return);
        }});
        EXPECT_EQ(c.deleting ? w->DeleteCommand() : w->MainCommand(), c.done) << c.typed;
        EXPECT_EQ(script.texts(), c.messages) << c.typed;
        EXPECT_EQ(vouchers(19), c.deleting && c.done ? 0 : 1) << c.typed;
        if (!c.deleting) {
            EXPECT_EQ(db().scalar("SELECT Value1 FROM Trans2 WHERE SrNumber = 1").toDouble(), c.done ? -120 : -100);
        }
    }
}

// The Delete button of a stored payment opened as the lists open it, while another copy holds
// the company in a save of its own: the voucher saves' Retry or Cancel. Cancel removes nothing;
// Retry, once the other copy has finished, deletes the voucher.
TEST_F(VoucherKeysTest, WhileAnotherCopySavesTheDeleteAsksRetryAndRetryDeletes)
{
    ASSERT_EQ(db().execute("UPDATE PrintConfig SET S7 = 'N' WHERE MasterCode = 1001 AND MasterType = 0"), 1);
    VoucherWindow stored;
    ASSERT_TRUE(stored.save(1, 19, kMay15, "P1", {{acc::A, -100}, {acc::Cash, 100}}));
    db().setBusyTimeoutMs(50); // the program's 2 s, shortened
    auto other = anotherCopy();
    other->beginGroup();
    // The group is left open, so this copy's write keeps the database held until rollbackGroup.
    // The rollback also undoes the name, and the Cash account ends up unchanged.
    other->execute("UPDATE Master SET Name = 'Held' WHERE Code = ?", {acc::Cash});
    QStringList texts;
    int asked = 0;
    // A count of vouchers cannot be -1, so this value left at the end would show that the step in
    // the window never got as far as counting.
    int keptAfterCancel = -1;
    bool closedByDelete = false;
    clsInformation::SetAnswerer([&](const InformationMessage& m) {
        texts << m.text;
        // Messages other than the locked question get 0, which confirms the delete and closes the
        // final message. The locked question gets 1, Cancel, the first time and 0, Retry, the
        // second time, after the other copy has let go.
        if (m.text != clsError::LockedQuestion())
            return 0;
        if (++asked == 1)
            return 1;
        other->rollbackGroup(); // the other copy finishes before the user answers
        return 0;
    });
    {
        ModalDriver driver({[&](QWidget* window) {
            auto* w = qobject_cast<WVoucher*>(window);
            ASSERT_NE(w, nullptr);
            // The first click meets the lock and is cancelled, so the voucher has to be counted
            // before the second click deletes it.
            w->findChild<QPushButton*>("cmdSmartButton_1")->click();
            keptAfterCancel = vouchers(19);
            w->findChild<QPushButton*>("cmdSmartButton_1")->click();
            // A deleted voucher's window closes itself; one left open is closed here.
            QApplication::processEvents();
            closedByDelete = !w->isVisible();
            // Open below does not return while the window is up. Closing it here lets the test go
            // on to its checks even if the delete failed.
            if (w->isVisible())
                w->close();
        }});
        clsWindowOpener::PropertyList properties{{QStringLiteral("FormType"), 19},
                                                 {QStringLiteral("InvoiceCode"), qint64(stored.header.Code())}};
        clsWindowOpener::Open(QStringLiteral("frmTransVoucherAdd"), properties, nullptr);
    }
    // The answerer refers to this test's local variables, so it is removed before they go out of
    // scope.
    clsInformation::SetAnswerer({});
    EXPECT_TRUE(closedByDelete);
    const QString question = "Are You Want Delete\r\nThis Voucher ???";
    // The delete question comes twice because the button is clicked twice. After Retry neither
    // question is repeated: the delete runs again by itself and reports success.
    EXPECT_EQ(texts, (QStringList{question, clsError::LockedQuestion(), question, clsError::LockedQuestion(),
                                  "Voucher Successfully Deleted"}));
    EXPECT_EQ(keptAfterCancel, 1);
    EXPECT_EQ(vouchers(19), 0);
}

// ---- rights ----------------------------------------------------------------------------------------

TEST_F(VoucherKeysTest, KeysRefuseWhatTheUsersMenusDoNotOffer)
{
    VoucherWindow stored;
    ASSERT_TRUE(stored.save(1, 14, kMay15, "R1", {{acc::A, 5}, {acc::Cash, -5}}));
    const int storedCode = int(stored.header.Code());

    // Builds a key press to be run later by the case loop, so key and modifiers are copied into
    // it. It starts from the date field, where these keys act on the window and not on the grid.
    const auto atDate = [](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        return [k, m](WVoucher& w) {
            w.Text(WVoucher::VchDate)->setFocus();
            key(k, m);
        };
    };
    const QString window = modWindowRights::WindowRefusedText();
    // A switch asks for the right to the type it leads to, not the one on screen: F6 on a payment
    // needs the right to enter receipts. On a stored voucher the right to modify the new type
    // counts instead, so F5 on a stored receipt needs the right to modify payments.
    const struct
    {
        const char* what;
        std::function<void(RightsMenus&)> deny;
        int type;
        int code; // the stored voucher opened, or none
        std::function<void(WVoucher&)> press;
        QString message;
        const char* title; // the window's title afterwards
    } cases[] = {
        {"F6", [](RightsMenus& m) { m.enter.insert(14); }, 19, 0, atDate(Qt::Key_F6),
         "You are not allowed to enter Receipt vouchers.", "Payment Voucher - Add"},
        {"F5 on a stored receipt", [](RightsMenus& m) { m.modify.insert(19); }, 14, storedCode, atDate(Qt::Key_F5),
         "You are not allowed to modify Payment vouchers.", "Receipt Voucher - Modify"},
        {"F8", [](RightsMenus& m) { m.enter.insert(27); }, 14, 0, atDate(Qt::Key_F8),
         modWindowRights::VoucherRefusedText(27, false), "Receipt Voucher - Add"},
        {"Alt+I", [](RightsMenus& m) { m.enter.insert(9); }, 14, 0, atDate(Qt::Key_I, Qt::AltModifier),
         "You are not allowed to enter Sales vouchers.", "Receipt Voucher - Add"},
        {"Alt+F5", [](RightsMenus& m) { m.windows.insert("frmTransList/14"); }, 14, 0,
         atDate(Qt::Key_F5, Qt::AltModifier), window, "Receipt Voucher - Add"},
        {"Ctrl+F", [](RightsMenus& m) { m.windows.insert("frmOptionsQuery/14"); }, 14, 0,
         atDate(Qt::Key_F, Qt::ControlModifier), window, "Receipt Voucher - Add"},
        {"F11 then Enter", [](RightsMenus& m) { m.modify.insert(14); }, 14, 0,
         [](WVoucher&) {
             // F11 shows the last vouchers, where the receipt stored above is found, and Enter
             // would open it for modifying. The right to modify is therefore asked although the
             // window itself holds a new receipt.
             key(Qt::Key_F11);
             key(Qt::Key_Return);
         },
         "You are not allowed to modify Receipt vouchers.", "Receipt Voucher - Add"},
        {"F3 in the account field", [](RightsMenus& m) { m.windows.insert("frmMasterAccountAdd"); }, 14, 0,
         [](WVoucher& w) {
             toFirstAccount(w);
             key(Qt::Key_F3);
             // After the refusal the user is still in the account field and can go on typing.
             EXPECT_EQ(QApplication::focusWidget(), w.AccountEditor());
         },
         window, "Receipt Voucher - Add"},
        {"Alt+C in a narration", [](RightsMenus& m) { m.windows.insert("frmMasterStdNarrationAdd"); }, 14, 0,
         [](WVoucher& w) {
             w.Text(WVoucher::Narration1)->setFocus();
             key(Qt::Key_C, Qt::AltModifier);
         },
         window, "Receipt Voucher - Add"},
    };
    for (const auto& c : cases) {
        // Starts from full rights again, so that a denial from the case before cannot cause the
        // refusal seen in this one.
        menus = RightsMenus();
        c.deny(menus);
        auto w = open(c.type, c.code);
        // Recording starts after the voucher window itself is open, so that window is not counted.
        // The names are those of the windows that would appear: Alt+F5 is denied under
        // "frmTransList/14", yet the window it opens is frmDisplayVoucher.
        WindowsOpened recorded({"frmDisplayVoucher", "frmTransInvAdd", "frmOptionsQuery", "frmMasterAccountAdd",
                                "frmMasterStdNarrationAdd", "frmTransVoucherAdd"});
        MessageScript script({0});
        c.press(*w);
        QApplication::processEvents();
        EXPECT_EQ(script.texts(), QStringList{c.message}) << c.what;
        EXPECT_TRUE(recorded.opened.empty()) << c.what;
        EXPECT_EQ(w->windowTitle(), c.title) << c.what;
    }
}

TEST_F(VoucherKeysTest, TypeChosenInTheChooserIsRefusedWithoutTheRight)
{
    company->ConfigInventory()->setEnableReturnGoods(true);
    // Only the sales return is denied. The chooser still offers it, and the refusal comes after it
    // has been taken, with the window left as a payment.
    menus.enter.insert(29);
    auto w = open(19);
    QStringList offered;
    MessageScript script({0});
    {
        ModalDriver driver({choose(&offered, QStringLiteral("Sales Return"))});
        keyAt(w->Text(WVoucher::VchDate), Qt::Key_F8);
    }
    EXPECT_EQ(script.texts(), QStringList{modWindowRights::VoucherRefusedText(29, false)});
    EXPECT_EQ(w->FormType(), 19);
    // The kind allowed is taken as before.
    offered.clear();
    {
        ModalDriver driver({choose(&offered, QStringLiteral("Sales"))});
        keyAt(w->Text(WVoucher::VchDate), Qt::Key_F8);
    }
    EXPECT_EQ(w->FormType(), 27);
}

// ---- the window's colour ----------------------------------------------------------------------------

TEST_F(VoucherKeysTest, RightClickOnTheSurfaceSetsTheColourOfTheCurrentType)
{
    auto w = open(19);
    QMenu* menu = w->PopupMenu();
    // The click goes to the viewport, the inner widget that receives the grid's mouse events. A
    // right click among the lines has to leave the colour menu closed.
    QTest::mouseClick(w->VoucherGrid()->viewport(), Qt::RightButton);
    EXPECT_FALSE(menu->isVisible());
    // The point near the corner lies on the window's own surface and not on one of its fields,
    // which is where the menu is offered.
    QTest::mouseClick(w.get(), Qt::RightButton, {}, QPoint(2, 2));
    ASSERT_TRUE(menu->isVisible());
    QStringList entries;
    for (QAction* action : menu->actions())
        entries << (action->isSeparator() ? "-" : action->text());
    EXPECT_EQ(entries, QStringList({"Back Color for Current", "-", "Back Color for All Vouchers"}));
    menu->hide();

    auto* current = menu->findChild<QAction*>("mnuPopupSub_11");
    ASSERT_NE(current, nullptr);
    // The colour is copied into the step because the step runs later, when the colour dialog is
    // open.
    const auto pick = [](const QColor& colour) {
        return [colour](QWidget* window) {
            auto* dialog = qobject_cast<QColorDialog*>(window);
            ASSERT_NE(dialog, nullptr);
            dialog->setCurrentColor(colour);
            dialog->accept();
        };
    };
    // Switched to a receipt, the colour is the receipt's.
    w->ReSetVoucher(14);
    const QColor chosen(10, 20, 30);
    {
        ModalDriver driver({pick(chosen)});
        current->trigger();
    }
    EXPECT_EQ(modGloble::GetSetting1("BackColor", "Rcpt"), QString::number(clsOleColor::FromColor(chosen)));
    EXPECT_TRUE(modGloble::GetSetting1("BackColor", "Pymt").isEmpty());
    EXPECT_EQ(w->palette().color(QPalette::Window), chosen);
    // Black changes nothing.
    {
        // Accepting the dialog with black counts as choosing nothing: neither the stored number
        // nor the window's colour moves from the one chosen before.
        ModalDriver driver({pick(Qt::black)});
        current->trigger();
    }
    EXPECT_EQ(modGloble::GetSetting1("BackColor", "Rcpt"), QString::number(clsOleColor::FromColor(chosen)));
    EXPECT_EQ(w->palette().color(QPalette::Window), chosen);
    // The next receipt window opens in it.
    auto next = open(14);
    EXPECT_EQ(next->palette().color(QPalette::Window), chosen);
}

} // namespace
