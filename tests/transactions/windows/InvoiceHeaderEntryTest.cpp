/*
 * Drives the invoice entry window frmTransInvAdd the way a user does, by moving the focus and
 * pressing keys, and checks fields, dialogs, opened windows and database rows. A test sets company
 * or invoice settings and inserts rows, opens the window through opened(), and then acts on it.
 * Settings and rows that the window is to find on loading come before that call. Message boxes and
 * modal dialogs block the code that raises them, so a MessageScript or ModalDriver has to be in
 * place before the key, focus move or save that brings them up. WindowsOpened and RestrictedMain
 * stand in for the rest of the program: one records which windows were asked for, the other
 * refuses some of them.
 */
#include "transactions/InvoiceFixture.h"
#include "support/MessageScript.h"
#include "support/ModalDriver.h"
#include "support/WindowsOpened.h"
#include "support/WindowKeys.h"

#include "IMainWindow.h"
#include "SmartComboList.h"
#include "SmartTextBox.h"
#include "clsConfigFeatureAccount.h"
#include "clsConstants.h"
#include "clsConfigFeatureInvoice.h"
#include "clsConfigPrintControl.h"
#include "clsConfigFeatureVoucherEntry.h"
#include "clsInvoiceDialogs.h"
#include "frmTransInvAdd.h"
#include "modEntryFunction.h"
#include "modInvoiceColumns.h"
#include "modMasterWindows.h"
#include "modReportWindows.h"
#include "modRecordEvents.h"
#include "modVoucherType.h"
#include "ui/VSFlexGrid.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTest>
#include <functional>

#include <QDate>
#include <gtest/gtest.h>

namespace {

namespace col = modInvoiceColumns;
namespace H = col::Header;
using W = frmTransInvAdd;
using WindowKeys::PressAtFocus;

// The menus of a user who may not open some windows.
class RestrictedMain : public IMainWindow
{
public:
    // Both lists name what is refused, so empty lists allow everything. The object installs itself
    // as the current main window and the destructor puts back null, not an earlier instance, so
    // two of them must not overlap. Declare it before the window under test, so that it is
    // destroyed after it.
    explicit RestrictedMain(QStringList refused, QList<int> refusedTypes = {})
        : m_refused(std::move(refused)), m_refusedTypes(std::move(refusedTypes))
    {
        IMainWindow::Install(this);
    }
    ~RestrictedMain() override { IMainWindow::Install(nullptr); }
    // The match is on the exact window name; the second argument plays no part, so a refusal holds
    // for every kind of access.
    bool WindowAllowed(const QString& window, int) const override { return !m_refused.contains(window); }
    bool VoucherAllowed(int type, bool) const override { return !m_refusedTypes.contains(type); }

private:
    QStringList m_refused;
    QList<int> m_refusedTypes;
};

// Adds to the invoice fixture what the header tests share: opening a window, choosing in a combo,
// moving the focus, storing a voucher, and filling a grid row without typing.
class InvoiceHeaderEntryTest : public InvoiceTest
{
protected:
    void SetUp() override
    {
        // The base set-up comes first because the steps below work on what the fixture provides,
        // such as hub().
        InvoiceTest::SetUp();
        // The master and report windows the header's keys open, as the program registers them.
        modMasterWindows::Register();
        modReportWindows::Register();
        hub().Constants().RefreshConstants();
        PrepareForTheWindow();
        PrepareForSaving();
        // The saved master name is global and outlives a test, so a name left behind by an earlier
        // one is cleared here.
        modGloble::setSavedMasterName(QString());
    }

    // The window of a voucher type as it opens, shown and active.
    std::unique_ptr<W> opened(int type, long invoiceCode = 0)
    {
        // Type and code are set before Form_Load so that loading can use them; code 0 gives a new
        // voucher, any other opens the stored one. Qt gives keyboard focus only within the active
        // window, hence the activation and the event processing before a test calls setFocus. The
        // caller owns the window.
        auto w = std::make_unique<W>();
        w->setFormType(type);
        w->setInvoiceCode(int(invoiceCode));
        w->Form_Load();
        w->show();
        QApplication::setActiveWindow(w.get());
        QApplication::processEvents();
        return w;
    }
    static void choose(W& w, int index, const QString& name)
    {
        // Sets the combo from code, without key presses. What the window does on leaving the field
        // is not started here; tests that need it move the focus afterwards.
        modEntryFunction::DataCombo_Let(*w.Combo(index), *w.ComboList(index), name);
    }
    static void focus(QWidget* widget)
    {
        // Leaving the previous field can run its checks and open a dialog inside this call, so a
        // test that expects a dialog creates its ModalDriver before calling it.
        widget->setFocus();
        QApplication::processEvents();
    }
    // A stored sale of lines of item 0; its code.
    long storeSale(const QDate& date, const QString& number, int lines = 1, int type = 9)
    {
        // Line i takes kItem[i % 3], so a sale of two lines holds items 0 and 1, and its amounts
        // are 10.0 * 2 = 20. The save is checked with EXPECT because ASSERT cannot be used in a
        // function that returns a value.
        InvoiceWindow w;
        for (int i = 0; i < lines; ++i)
            w.lines.push_back(GridLine(kItem[i % 3]));
        w.setHeader(type, date, 10.0 * lines, 10.0 * lines, number);
        w.header.setAccountCode(kParty);
        EXPECT_TRUE(w.save(1));
        return w.header.Code();
    }
    void putItem(W& w, int row, const QString& name = QStringLiteral("Item 0"))
    {
        namespace I = col::Item;
        // Writes the cells directly, codes included, so no cell editing takes place and the totals
        // are not worked out; callers run DoAmountCalculation before saving. The name changes just
        // the shown text, as the item code is kItem[0] in any case. The amount must agree with 1 x
        // 10.00.
        VSFlexGrid& g = w.ItemGrid();
        g.setTextMatrix(row, I::ItemName, name);
        g.setTextMatrix(row, I::Size, "None");
        g.setTextMatrix(row, I::Shade, "None");
        g.setTextMatrix(row, I::ItemCode, QString::number(kItem[0]));
        g.setTextMatrix(row, I::UnitCode, QString::number(kUnit));
        g.setTextMatrix(row, I::Qty, "1");
        g.setTextMatrix(row, I::Price, "10.00");
        g.setTextMatrix(row, I::Amount, "10.00");
        g.setTextMatrix(row, I::RateFactor, "1");
        g.setTextMatrix(row, I::InventoryCode, "1");
    }
};

// ---- date and number ------------------------------------------------------------------------

TEST_F(InvoiceHeaderEntryTest, TheVoucherDateMustLieInTheFinancialYear)
{
    // The dates sit on the edges of the year: 31 March 2008 is its last day and is accepted, while
    // the day after it and 31 March 2007, the day before the year begins, are refused.
    const struct
    {
        QDate date;
        bool refused;
    } cases[] = {{QDate(2008, 3, 31), false}, {QDate(2008, 4, 1), true}, {QDate(2007, 3, 31), true}};
    for (const auto& c : cases) {
        auto w = opened(9);
        SmartTextBox* date = w->Text(H::Date);
        focus(date);
        modEntryFunction::TextBox_Let(*date, c.date);
        MessageScript script(c.refused ? std::vector<int>{0} : std::vector<int>{});
        // MoveFocus returns whether the focus really left, so false means that the field held the
        // user back after the message.
        const bool left = date->MoveFocus(true);
        EXPECT_EQ(left, !c.refused) << c.date.toString().toStdString();
        EXPECT_EQ(script.texts(), c.refused ? QStringList{"Invoice Date Not Belongs To\r\nCurrent Finical Year"}
                                            : QStringList{});
        if (!c.refused) {
            // A new voucher's second date follows the voucher date, with both weekdays shown.
            EXPECT_EQ(w->Label(col::Label::DateWeekDay)->text(), "(Mon)");
            EXPECT_EQ(modEntryFunction::TextBox_Get(*w->Text(H::StockDate)).toDate(), c.date);
            EXPECT_EQ(w->Label(col::Label::StockDateWeekDay)->text(), "(Mon)");
        }
    }
}

TEST_F(InvoiceHeaderEntryTest, AFrozenVouchersDateTakesNoKeys)
{
    // The freeze date is 31 May 2007. The voucher of 10 May lies before it and is locked; the one
    // dated on the freeze date itself can still be changed, so the limit is exclusive.
    const struct
    {
        QDate stored;
        bool frozen;
    } cases[] = {{QDate(2007, 5, 10), true}, {QDate(2007, 5, 31), false}};
    std::vector<long> codes;
    // Both sales are stored before the freeze date is set, so that the freeze plays no part in
    // storing them.
    for (const auto& c : cases)
        codes.push_back(storeSale(c.stored, QStringLiteral("F-%1").arg(c.stored.day())));
    ASSERT_TRUE(company->SaveDataFreezeDate(QDate(2007, 5, 31)));
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const auto& c = cases[i];
        auto w = opened(9, codes[i]);
        SmartTextBox* date = w->Text(H::Date);
        focus(date);
        const QString before = date->text();
        // With the caret at the start, Delete has a character to remove. In an ordinary text box
        // the 1 is then typed and taken back by Backspace, which leaves the text one character
        // shorter, so an unlocked field ends up different from before.
        date->setCursorPosition(0);
        QTest::keyClick(date, Qt::Key_Delete);
        QTest::keyClick(date, Qt::Key_1);
        QTest::keyClick(date, Qt::Key_Backspace);
        EXPECT_EQ(date->text() == before, c.frozen) << c.stored.toString().toStdString();
    }
}

TEST_F(InvoiceHeaderEntryTest, F3InTheNumberGivesTheSeriesPrintNameAndItsNextNumber)
{
    company->ConfigAccount()->setVchNoBySeries(true);
    // The series belongs to voucher type 9 through ParentGrp, and its PrintName is the prefix of
    // its numbers. The highest AutoVchNo stored in it is 14, so F3 gives A/ followed by 14 + 1.
    db().execute("INSERT INTO Master (Code, MasterType, Name, ParentGrp, PrintName, B11) VALUES (9501, 21, 'Retail', 9, "
                 "'A/', 0)");
    db().execute("INSERT INTO Trans1 (VchCode, VchType, VchDate, VchNo, AutoVchNo, VchSeriesCode) VALUES (900, 9, ?, "
                 "'A/14', 14, 9501)",
                 {QDate(2007, 5, 2)});
    // This voucher has no series and a lower number. It tells two ways of counting apart: without
    // a series the next number is taken over the whole type, giving 15, where counting just the
    // vouchers without a series would give 4.
    db().execute("INSERT INTO Trans1 (VchCode, VchType, VchDate, VchNo, AutoVchNo, VchSeriesCode) VALUES (901, 9, ?, "
                 "'3', 3, 0)",
                 {QDate(2007, 5, 2)});
    auto w = opened(9);
    ASSERT_GT(w->ComboList(H::Series)->Rows(), 0);
    choose(*w, H::Series, "Retail");
    SmartTextBox* number = w->Text(H::VchNo);
    focus(number);
    number->clear();
    QTest::keyClick(number, Qt::Key_F3);
    EXPECT_EQ(number->text(), "A/15");

    // Without series the next number of the type, without a prefix.
    w->ComboList(H::Series)->setRows(0);
    number->clear();
    QTest::keyClick(number, Qt::Key_F3);
    EXPECT_EQ(number->text(), "15");
}

TEST_F(InvoiceHeaderEntryTest, ANumberInUseFollowsTheTypesPolicy)
{
    const long stored = storeSale(QDate(2007, 5, 2), QStringLiteral("S-7"));
    // With "Ask for" the answer decides: 1 keeps the focus in the field, 0 lets it go. "Not Allow"
    // shows its message and stays, and "Allow" shows nothing. In each case the typed number is
    // left as it is.
    const struct
    {
        const char* policy;
        int answer;
        bool asked;
        bool stays;
    } cases[] = {{"Ask for", 1, true, true}, {"Ask for", 0, true, false}, {"Not Allow", 0, true, true},
                 {"Allow", 0, false, false}};
    for (const auto& c : cases) {
        // Each round inserts the same MasterCode and MasterType, so the row of the round before is
        // removed first. The window is opened afterwards and so loads under the new policy.
        db().execute("DELETE FROM PrintConfig WHERE MasterType = 9 AND MasterCode = 11");
        db().execute("INSERT INTO PrintConfig (MasterCode, MasterType, S53) VALUES (11, 9, ?)",
                     {QString::fromLatin1(c.policy)});
        auto w = opened(9);
        SmartTextBox* number = w->Text(H::VchNo);
        focus(number);
        modEntryFunction::TextBox_Let(*number, QStringLiteral("S-7"));
        MessageScript script(c.asked ? std::vector<int>{c.answer} : std::vector<int>{});
        EXPECT_EQ(number->MoveFocus(true), !c.stays) << c.policy;
        EXPECT_EQ(script.shown().size(), c.asked ? 1u : 0u) << c.policy;
        EXPECT_EQ(number->text(), "S-7");
    }

    // The voucher being modified keeps its own number unasked.
    auto w = opened(9, stored);
    // S-7 is in use here by the very voucher being edited, so the search for duplicates has to
    // leave that voucher out.
    SmartTextBox* number = w->Text(H::VchNo);
    focus(number);
    MessageScript script;
    EXPECT_TRUE(number->MoveFocus(true));
    EXPECT_TRUE(script.shown().empty());
}

TEST_F(InvoiceHeaderEntryTest, LeavingANewSeriesProposesItsNumberExceptInAPurchase)
{
    company->ConfigAccount()->setMaintainVoucherSeries(true);
    company->ConfigAccount()->setVchNoBySeries(true);
    // Gives each type a series of the same name under its own code, 9509 for the sale and 9502 for
    // the purchase. The stored number 14 belongs to 9509.
    for (int type : {9, 2})
        db().execute("INSERT INTO Master (Code, MasterType, Name, ParentGrp, PrintName, B11) VALUES (?, 21, 'Retail', ?, "
                     "'A/', 0)",
                     {9500 + type, type});
    db().execute("INSERT INTO Trans1 (VchCode, VchType, VchDate, VchNo, AutoVchNo, VchSeriesCode) VALUES (900, 9, ?, "
                 "'A/14', 14, 9509)",
                 {QDate(2007, 5, 2)});
    const struct
    {
        int type;
        const char* number;
    } cases[] = {{9, "A/15"}, {2, "P-77"}};
    for (const auto& c : cases) {
        auto w = opened(c.type);
        SmartTextBox* series = w->Combo(H::Series);
        ASSERT_TRUE(series->isVisible());
        // The focus enters the series before the choice is made, so that moving on to the date
        // counts as leaving a changed series. P-77 is put in beforehand to show the difference:
        // the sale replaces it with A/15, the purchase keeps it.
        focus(series);
        w->Text(H::VchNo)->setText("P-77");
        choose(*w, H::Series, "Retail");
        focus(w->Text(H::Date));
        EXPECT_EQ(w->Text(H::VchNo)->text(), c.number) << c.type;
    }
}

// ---- narration keys -------------------------------------------------------------------------

TEST_F(InvoiceHeaderEntryTest, F4InTheNarrationInsertsTheChosenStandardNarrationAtTheCaret)
{
    db().execute("INSERT INTO StdNarr (Code, VchType, Narration1, Narration2) VALUES (301, 9, 'xy', '')");
    auto w = opened(9);
    SmartTextBox* narration = w->Text(H::Narration);
    focus(narration);
    narration->setText("ABCDEF");
    narration->setCursorPosition(3);
    // F4 does not return until the picker closes, so the step that presses Return has to be
    // waiting before the key is sent.
    ModalDriver driver({[](QWidget* picker) {
        EXPECT_EQ(picker->windowTitle(), "Select Narration for Sales");
        PressAtFocus(Qt::Key_Return);
    }});
    QTest::keyClick(narration, Qt::Key_F4);
    // The caret stood after ABC, so the text becomes ABC, then xy with a space added, then DEF.
    // The caret stays at 3, in front of the inserted text, and the global name is left empty so
    // that a later picker does not find a stale one.
    EXPECT_EQ(narration->text(), "ABCxy DEF");
    EXPECT_EQ(narration->cursorPosition(), 3);
    EXPECT_EQ(modGloble::SavedMasterName(), "");

    // Ctrl+R: the last narration stored for sales; Alt+R with no party chosen changes nothing.
    hub().SaveEntryConfig(QStringLiteral("LastNarration"), modGloble::VoucherTypeCode(9), QStringLiteral("Last one"));
    QTest::keyClick(narration, Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(narration->text(), "Last one");
    QTest::keyClick(narration, Qt::Key_R, Qt::AltModifier);
    EXPECT_EQ(narration->text(), "Last one");
}

// ---- master, ledger and analysis windows ask the menus ----------------------------------------

TEST_F(InvoiceHeaderEntryTest, PartyKeysOpenTheirWindowsOnlyWhereTheMenusAllowThem)
{
    const struct
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* window;
    } cases[] = {{Qt::Key_L, Qt::AltModifier, "frmDisplayAccountBooks"},
                 {Qt::Key_L, Qt::ControlModifier, "frmDisplayAnalysis"},
                 {Qt::Key_F3, Qt::NoModifier, "frmMasterAccountAdd"},
                 {Qt::Key_Return, Qt::AltModifier, "frmMasterAccountAdd"}};
    for (const auto& c : cases) {
        for (bool allowed : {true, false}) {
            const QString name = QString::fromLatin1(c.window);
            RestrictedMain main(allowed ? QStringList{} : QStringList{name});
            // The three names are watched in each round, so a key that opens the wrong window is
            // noticed as well as one that opens none.
            WindowsOpened windows({QStringLiteral("frmDisplayAccountBooks"), QStringLiteral("frmDisplayAnalysis"),
                                      QStringLiteral("frmMasterAccountAdd")});
            auto w = opened(9);
            choose(*w, H::Party, "Ram Lal");
            focus(w->Combo(H::Party));
            MessageScript script(allowed ? std::vector<int>{} : std::vector<int>{0});
            QTest::keyClick(w->Combo(H::Party), c.key, c.modifiers);
            QApplication::processEvents();
            SCOPED_TRACE(name.toStdString() + (allowed ? " allowed" : " refused"));
            if (allowed) {
                ASSERT_EQ(windows.opened.size(), 1u);
                EXPECT_EQ(windows.opened[0].name, name);
                EXPECT_TRUE(script.shown().empty());
            } else {
                EXPECT_TRUE(windows.opened.empty());
                EXPECT_EQ(script.texts(), QStringList{"You are not allowed to open this window."});
            }
            // Nothing saved there: the field keeps its party.
            EXPECT_EQ(w->Combo(H::Party)->text(), "Ram Lal");
        }
    }
}

TEST_F(InvoiceHeaderEntryTest, PendingApprovalsAreLoadedOnlyForAUserWhoMayEnterApprovals)
{
    // No window is refused here, just voucher type 11, so the refusal has to come from
    // VoucherAllowed.
    RestrictedMain main({}, {11});
    auto w = opened(9);
    choose(*w, H::Party, "Ram Lal");
    focus(w->Combo(H::Party));
    MessageScript script({0});
    QTest::keyClick(w->Combo(H::Party), Qt::Key_A, Qt::AltModifier);
    EXPECT_EQ(script.texts(), QStringList{"You are not allowed to enter Approval Issue vouchers."});
    EXPECT_EQ(w->Combo(H::Party)->text(), "Ram Lal");

    // Alt+Enter with the salesman's None row chosen opens nothing.
    WindowsOpened windows({QStringLiteral("frmMasterEmployeeAdd")});
    // The None row's text begins with character 20 and a space, and the choice has to match it in
    // full.
    choose(*w, H::SalesMan, QString(QChar(20)) + " None");
    // The handler is called directly with the key code and shift state of Alt+Enter. It takes the
    // key by reference, and a key set to 0 tells the caller that it has been dealt with.
    int key = 13, shift = 4;
    w->txtSmartCombo_KeyDown(H::SalesMan, key, shift);
    EXPECT_EQ(key, 0);
    EXPECT_TRUE(windows.opened.empty());
}

TEST_F(InvoiceHeaderEntryTest, TheLedgerAndTheNewAccountWindowAreGivenTheirProperties)
{
    // The ledger's period comes from this date: from the first of its month, 1 May 2007, up to the
    // date itself.
    company->setLastVoucherDate(QStringLiteral("31/05/2007"));
    WindowsOpened windows({QStringLiteral("frmDisplayAccountBooks"), QStringLiteral("frmMasterAccountAdd")});
    auto w = opened(9);
    choose(*w, H::Party, "Ram Lal");
    focus(w->Combo(H::Party));
    QTest::keyClick(w->Combo(H::Party), Qt::Key_L, Qt::AltModifier);
    QTest::keyClick(w->Combo(H::Party), Qt::Key_F3);
    ASSERT_EQ(windows.opened.size(), 2u);
    const QVariantMap ledger = windows.opened[0].properties;
    EXPECT_EQ(ledger.value("FormType").toInt(), 2);
    EXPECT_EQ(ledger.value("AccountCode").toString(), QString::number(kParty));
    EXPECT_EQ(ledger.value("AccountName").toString(), "Ram Lal");
    EXPECT_EQ(ledger.value("StartingDate").toDate(), QDate(2007, 5, 1));
    EXPECT_EQ(ledger.value("EndingDate").toDate(), QDate(2007, 5, 31));
    const QVariantMap account = windows.opened[1].properties;
    EXPECT_EQ(account.value("AccountGrpCode").toInt(), 27);
    EXPECT_TRUE(account.value("SubForm").toBool());
    // The flag for an open sub master is global, so it has to be down again once the account
    // window has been dealt with.
    EXPECT_FALSE(modGloble::SubMasterOpen());

    // A stock transfer has no party ledger.
    auto transfer = opened(5);
    // The recorder is still running from the first window, so a count that stays at 2 shows that
    // the key opened nothing here.
    focus(transfer->Combo(H::Party));
    QTest::keyClick(transfer->Combo(H::Party), Qt::Key_L, Qt::AltModifier);
    EXPECT_EQ(windows.opened.size(), 2u);
}

// ---- leaving the party field ------------------------------------------------------------------

TEST_F(InvoiceHeaderEntryTest, LeavingThePartyShowsItsNameAndForACashSaleTheCustomerAndPartyDetails)
{
    company->ConfigInventory()->setPartyDetailInCash(true);
    company->ConfigInventory()->setMaintainMultiGodown(true);
    // Gives the party a short alias, so that RL typed in the field has to turn into the full name
    // when the field is left.
    db().execute("UPDATE Master SET Alias = 'RL' WHERE Code = ?", {kParty});
    const struct
    {
        const char* typed;
        const char* shown;
        bool cash;
    } cases[] = {{"RL", "Ram Lal", false}, {"Cash", "Cash", true}};
    for (const auto& c : cases) {
        auto w = opened(9);
        SmartTextBox* party = w->Combo(H::Party);
        focus(party);
        choose(*w, H::Party, QString::fromLatin1(c.typed));
        int dialogs = 0;
        // A driver exists just for the cash sale, the one case where a dialog is due. It is
        // declared after the counter that its step captures by reference, and is ended before the
        // results are checked.
        std::unique_ptr<ModalDriver> driver;
        if (c.cash)
            driver = std::make_unique<ModalDriver>(std::initializer_list<ModalDriver::Step>{[&](QWidget* dialog) {
                ++dialogs;
                EXPECT_EQ(dialog->objectName(), "frmTransParty");
                PressAtFocus(Qt::Key_F12);
            }});
        // Qt gives no focus to a hidden field, and without the focus move the party would not be
        // left, so the test stops here if the field is missing.
        ASSERT_TRUE(w->Combo(H::MatCentre)->isVisible());
        focus(w->Combo(H::MatCentre));
        driver.reset();
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(party->text(), c.shown);
        EXPECT_EQ(w->Combo(H::Customer)->isEnabled(), c.cash);
        EXPECT_EQ(w->Combo(H::PayMode)->isEnabled(), !c.cash);
        EXPECT_EQ(dialogs, c.cash ? 1 : 0);
        // The dialog takes the focus while it is open; once it closes, the focus must be in the
        // field the user was heading for.
        EXPECT_EQ(w->focusWidget(), w->Combo(H::MatCentre));
        EXPECT_TRUE(w->Label(col::Label::Balance)->text().startsWith("Current Balance = "));
    }
}

// ---- the dialogs on the way into the item grid ----------------------------------------------

TEST_F(InvoiceHeaderEntryTest, EnteringTheGridShowsTheDialogsTheSettingsAskFor)
{
    company->ConfigInventory()->setTransportDetail(true);
    db().execute("INSERT INTO MasterAddressInfo (MasterCode, S24) VALUES (?, 'Surat')", {kParty});
    const struct
    {
        int type;
        bool delivery;
        bool order;
        // Dialogs are listed in the order they appear: delivery, then order or return date, then
        // transport. Type 3 brings up frmTransInvDate with the order setting off, and type 12
        // shows nothing although order and transport are both switched on.
        QStringList shown;
    } cases[] = {
        {9, true, true, {"Delivery Detail", "frmTransInvDetail", "frmTransTransport"}},
        {9, false, false, {"frmTransTransport"}},
        {3, true, false, {"Delivery Detail", "frmTransInvDate", "frmTransTransport"}},
        {12, false, true, {}},
    };
    for (const auto& c : cases) {
        auto w = opened(c.type);
        w->InvoiceSettings()->setDeliveryAddress(c.delivery);
        w->InvoiceSettings()->setOrderDetail(c.order);
        // Switched off so that frmTransInvDetail can appear on account of the order setting alone.
        w->InvoiceSettings()->setChallanDetail(false);
        choose(*w, H::Party, "Ram Lal");
        QStringList shown;
        QString station;
        auto step = [&](QWidget* dialog) {
            // For frmTransParty the title is recorded instead of the object name, because the same
            // form also serves for the party details of a cash sale.
            shown << (dialog->objectName() == "frmTransParty" ? dialog->windowTitle() : dialog->objectName());
            if (dialog->objectName() == "frmTransTransport")
                station = dialog->findChild<SmartTextBox*>("txtSmartText_3")->text();
            PressAtFocus(Qt::Key_F12);
        };
        std::unique_ptr<ModalDriver> driver;
        // The length of an initializer list is fixed when compiling, so each number of steps is
        // written out, one step per dialog. Type 12 gets no driver.
        switch (c.shown.size()) {
        case 3: driver = std::make_unique<ModalDriver>(std::initializer_list<ModalDriver::Step>{step, step, step}); break;
        case 1: driver = std::make_unique<ModalDriver>(std::initializer_list<ModalDriver::Step>{step}); break;
        default: break;
        }
        w->GetVoucherOtherDetail();
        driver.reset();
        EXPECT_EQ(shown, c.shown) << c.type;
        if (c.shown.contains("frmTransTransport")) {
            EXPECT_EQ(station, "Surat");
        }
        EXPECT_EQ(w->ItemGrid().Row(), 1);
    }
}

TEST_F(InvoiceHeaderEntryTest, LeavingTheNarrationForTheGridAsksTheTransportOfANewSale)
{
    company->ConfigInventory()->setTransportDetail(true);
    auto w = opened(9);
    choose(*w, H::Party, "Ram Lal");
    focus(w->Text(H::Narration));
    QString shown;
    ModalDriver driver({[&](QWidget* dialog) {
        shown = dialog->objectName();
        PressAtFocus(Qt::Key_F12);
    }});
    // Here the grid receives the focus as it would from a user, whereas the test above calls
    // GetVoucherOtherDetail itself. Both ways must end on the first item row.
    focus(&w->ItemGrid());
    EXPECT_EQ(shown, "frmTransTransport");
    EXPECT_EQ(w->ItemGrid().Row(), 1);
}

TEST_F(InvoiceHeaderEntryTest, DialogValuesAreStoredWithTheInvoiceAndShownAgain)
{
    auto w = opened(9);
    w->InvoiceSettings()->setDeliveryAddress(true);
    choose(*w, H::Party, "Ram Lal");
    putItem(*w, 1);
    w->DoAmountCalculation();
    // The dialogs belong to the window and keep their texts without being shown, so they are
    // filled directly. The reference is used again after the save to see that they have been
    // emptied.
    clsInvoiceDialogs& d = w->Dialogs();
    d.TransportDialog().txtSmartText(frmTransTransport::Transporter)->setText("Blue Dart");
    d.TransportDialog().txtSmartText(frmTransTransport::Station)->setText("Pune");
    // The dialog is fetched twice and has to keep the order number between the calls, since PO-5
    // is expected in the database later.
    d.ChallanOrderDialog(true, true).txtSmartText(frmTransInvDetail::OrderNumber)->setText("PO-5");
    d.ChallanOrderDialog(true, true).txtSmartText(frmTransInvDetail::ChallanDate)->setText("02-05-2007");
    d.PartyDialog().setTexts({"Mohan", "12 MG Road"});
    MessageScript script({0});
    ASSERT_TRUE(w->SaveCommand());
    // The query has no condition and so relies on this being the only voucher in the table.
    const long code = db().scalar("SELECT VchCode FROM Trans1").toLongLong();
    EXPECT_EQ(db().scalar("SELECT PartyName FROM BillingDet WHERE VchCode = ?", {qint64(code)}).toString(), "Mohan");
    EXPECT_EQ(db().scalar("SELECT Station FROM VchOtherInfo WHERE VchCode = ?", {qint64(code)}).toString(), "Pune");
    EXPECT_EQ(db().scalar("SELECT OF1 FROM VchOtherInfo WHERE VchCode = ?", {qint64(code)}).toString(), "PO-5");
    // The next voucher starts with empty dialogs.
    EXPECT_EQ(d.TransportDialog().txtSmartText(frmTransTransport::Station)->text(), "");

    // A second window loads the voucher by its code, so what it shows comes from the database and
    // not from texts left in the first window's dialogs.
    auto again = opened(9, code);
    clsInvoiceDialogs& e = again->Dialogs();
    EXPECT_EQ(e.TransportDialog().txtSmartText(frmTransTransport::Transporter)->text(), "Blue Dart");
    EXPECT_EQ(e.ChallanOrderDialog(true, true).txtSmartText(frmTransInvDetail::ChallanDate)->text(), "02-05-2007");
    EXPECT_EQ(e.PartyDialog().Texts().mid(0, 2), (QStringList{"Mohan", "12 MG Road"}));
    // With party details stored, the customer field shows this fixed text, led by character 20, in
    // place of a name.
    EXPECT_EQ(again->Combo(H::Customer)->text(), QString(QChar(20)) + " Customer Detail");
}

TEST_F(InvoiceHeaderEntryTest, AStoredReturnShowsTheSaleItWasMadeAgainst)
{
    const long sale = storeSale(QDate(2007, 5, 2), QStringLiteral("S-21"));
    InvoiceWindow r;
    r.lines = {GridLine{}};
    r.setHeader(3, QDate(2007, 5, 9), 10, 10, QStringLiteral("R-1"));
    r.header.setAccountCode(kParty);
    // The return is tied to the sale by code, not by number. The dialog must therefore look up
    // S-21 from that code, and closing it unchanged must not lose the link.
    r.header.setInvoiceCode(sale);
    ASSERT_TRUE(r.save(1));
    auto w = opened(3, r.header.Code());
    QString number;
    ModalDriver driver({[&](QWidget* dialog) {
        number = dialog->findChild<SmartTextBox*>("txtSmartText_1")->text();
        PressAtFocus(Qt::Key_F12);
    }});
    w->GetVoucherOtherDetail();
    EXPECT_EQ(number, "S-21");
    // Left as it was, the return stays against that sale.
    EXPECT_EQ(w->AgainstInvoiceCode(), sale);
}

// ---- serial numbers of the lines survive a modification --------------------------------------

TEST_F(InvoiceHeaderEntryTest, SerialNumbersOfALineStayWhenTheInvoiceIsModified)
{
    const long code = storeSale(QDate(2007, 5, 2), QStringLiteral("S-30"), 2);
    // The serial numbers of an item line stand as one comma-separated text in the Narration of its
    // RecType 2 row. They are written straight into the rows because storeSale gives none.
    db().execute("UPDATE Trans2 SET Narration = 'X1,X2,X3' WHERE VchCode = ? AND RecType = 2 AND SrNumber = 2",
                 {qint64(code)});
    // The doubled quote is SQL's way of writing one, so the stored text is O'Neil-7. A save that
    // put the text into its SQL unescaped would break on it.
    db().execute("UPDATE Trans2 SET Narration = 'O''Neil-7' WHERE VchCode = ? AND RecType = 2 AND SrNumber = 1",
                 {qint64(code)});
    auto serials = [&](int line) {
        return db().scalar("SELECT Narration FROM Trans2 WHERE VchCode = ? AND RecType = 2 AND SrNumber = ?",
                           {qint64(code), line})
            .toString();
    };
    auto w = opened(9, code);
    // Just the header is changed, so the lines go through the save untouched and must come back
    // with their serial numbers.
    w->Text(H::Narration)->setText("Changed");
    MessageScript script({0});
    ASSERT_TRUE(w->SaveCommand());
    EXPECT_EQ(serials(1), "O'Neil-7");
    EXPECT_EQ(serials(2), "X1,X2,X3");

    // A new voucher made in the window after a modified one takes none of them.
    auto fresh = opened(9);
    choose(*fresh, H::Party, "Ram Lal");
    putItem(*fresh, 1);
    fresh->DoAmountCalculation();
    MessageScript again({0});
    ASSERT_TRUE(fresh->SaveCommand());
    // The two rows are the lines of the first voucher. The new voucher's line has an empty
    // Narration or none at all, and the comparison leaves out both, as NULL <> '' is not true in
    // SQL.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Trans2 WHERE RecType = 2 AND Narration <> ''"), 2);
}

TEST_F(InvoiceHeaderEntryTest, ADeletedLineTakesItsSerialNumbersWithIt)
{
    const long code = storeSale(QDate(2007, 5, 2), QStringLiteral("S-31"), 2);
    db().execute("UPDATE Trans2 SET Narration = 'A1' WHERE VchCode = ? AND RecType = 2 AND SrNumber = 1", {qint64(code)});
    db().execute("UPDATE Trans2 SET Narration = 'X1,X2,X3' WHERE VchCode = ? AND RecType = 2 AND SrNumber = 2",
                 {qint64(code)});
    auto w = opened(9, code);
    w->ItemGrid().Select(1, col::Item::ItemName);
    // The script spans both the deletion and the save, so it holds an answer for each.
    MessageScript script({0, 0});
    int key = Qt::Key_Delete;
    w->vsfItemDetail_KeyDown(key, 0);
    ASSERT_TRUE(w->SaveCommand());
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Trans2 WHERE RecType = 2 AND VchCode = %1").arg(code)), 1);
    EXPECT_EQ(db().scalar("SELECT Narration FROM Trans2 WHERE VchCode = ? AND RecType = 2", {qint64(code)}).toString(),
              "X1,X2,X3");
}

// ---- the line's optional fields -------------------------------------------------------------

TEST_F(InvoiceHeaderEntryTest, TheItemDescriptionNamesTheItemAndGivesEveryFieldBack)
{
    // A hidden column drops out of the caption even though its cell is filled: with Size hidden,
    // Blue is missing and the caption reads Shirt / XL.
    const struct
    {
        bool sizeShown;
        bool shadeShown;
        const char* caption;
    } cases[] = {{true, true, "Item Description - Shirt / Blue / XL"},
                 {false, true, "Item Description - Shirt / XL"},
                 {false, false, "Item Description - Shirt"}};
    for (const auto& c : cases) {
        auto w = opened(9);
        w->InvoiceSettings()->setItemWiseDesc(true);
        // Three optional fields are in use but ten cells are filled, so the check at the end also
        // covers the seven beyond the setting: accepting the dialog must not blank or shift them.
        w->InvoiceSettings()->setNoOfOpField(3);
        VSFlexGrid& g = w->ItemGrid();
        g.setColHidden(col::Item::Size, !c.sizeShown);
        g.setColHidden(col::Item::Shade, !c.shadeShown);
        g.setTextMatrix(1, col::Item::ItemName, "Shirt");
        g.setTextMatrix(1, col::Item::Size, "Blue");
        g.setTextMatrix(1, col::Item::Shade, "XL");
        for (int i = 0; i < 10; ++i)
            g.setTextMatrix(1, col::Item::OpField1 + i, QStringLiteral("o%1").arg(i + 1));
        // DisplayItemOpField takes no row, so the line to describe has to be the grid's current
        // one.
        g.Select(1, col::Item::Qty);
        QString caption;
        ModalDriver driver({[&](QWidget* dialog) {
            caption = dialog->windowTitle();
            PressAtFocus(Qt::Key_F12);
        }});
        w->DisplayItemOpField();
        EXPECT_EQ(caption, c.caption);
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(g.TextMatrix(1, col::Item::OpField1 + i), QStringLiteral("o%1").arg(i + 1));
    }
}

} // namespace
