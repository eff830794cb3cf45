/*
 * Checks that the account and inventory day books obey the main window's menus: a voucher kind
 * whose Add or Modify item is hidden is refused with a message and its stored voucher stays. Both
 * fixtures put frmMain on top of the BooksTest company, and the tests store one voucher, show a
 * books window and send key presses to its grid. MessageScript supplies the answers to the message
 * boxes and keeps their texts, so a test compares what was told and then counts the voucher's rows
 * in Trans1.
 */
#include "reports/BooksFixture.h"
#include "support/MessageScript.h"
#include "support/WindowKeys.h"

#include "IMainWindow.h"
#include "clsConfigFeatureAccount.h"
#include "frmDisplayAccountBooks.h"
#include "frmDisplayInventoryBooks.h"
#include "frmMain.h"
#include "modFeatureMenus.h"
#include "modWindowRights.h"
#include "ui/VSFlexGrid.h"

#include <QApplication>
#include <QTest>
#include <memory>

namespace {

// The day book under the program's main window, whose menus say which voucher kinds the
// logged-in user may enter and modify.
class BooksRights : public BooksTest
{
protected:
    void SetUp() override
    {
        BooksTest::SetUp();
        main = std::make_unique<frmMain>();
    }
    void TearDown() override
    {
        // The books window goes before the main window whose menus it asks, and both go before the
        // base closes down. A pointer never filled resets harmlessly.
        window.reset();
        main.reset();
        BooksTest::TearDown();
    }
    // The kind of book and its period are set before the window is shown. day(10) is 10-06-2007 in
    // the messages below, so the period takes in the voucher.
    void open()
    {
        window = std::make_unique<frmDisplayAccountBooks>();
        window->setFormType(1);
        window->setStartingDate(day(1));
        window->setEndingDate(day(30));
        EXPECT_TRUE(WindowKeys::Show(*window));
    }
    // The keys act on the selected row, so the row is chosen before the key is sent; pending
    // events then run before the test looks at the result.
    void press(int row, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        window->Grid()->Select(row, 0);
        window->Grid()->setFocus();
        QTest::keyClick(window->Grid(), key, modifiers);
        QApplication::processEvents();
    }
    // The menus are rebuilt right after the setting changes, because the rights are read from the
    // menus.
    void debitNotes(bool on)
    {
        company->ConfigAccount()->setDebitCreditNotes(on);
        modGloble::BuildFeatureMenus(modGloble::AccountingFeatures);
    }
    int stored(qint32 code) { return db().scalar("SELECT Count(*) FROM Trans1 WHERE VchCode = ?", {code}).toInt(); }

    std::unique_ptr<frmMain> main;
    std::unique_ptr<frmDisplayAccountBooks> window;
};

TEST_F(BooksRights, AddingOpeningAndDeletingFromTheBooksFollowTheUsersMenus)
{
    voucher(1, 17, day(10), "1", {{kParty, -100}, {kSales, 100}});
    // Debit notes switched off: the Transaction menu hides them, and the books refuse them
    // before asking anything.
    debitNotes(false);
    open();
    // The voucher is still listed with its kind switched off, so the keys have a row to act on.
    ASSERT_EQ(window->Grid()->TextMatrix(1, 7).trimmed(), "17");
    {
        // Answer 0 is Yes to a delete question. Were Alt+D to ask before refusing, the voucher
        // would be gone and the count below would be 0.
        MessageScript messages({0, 0, 0});
        press(1, Qt::Key_A, Qt::AltModifier);
        press(1, Qt::Key_Return);
        press(1, Qt::Key_D, Qt::AltModifier);
        // The second argument is false for entering (Alt+A) and true for modifying; Enter and
        // Alt+D both need the modify right.
        EXPECT_EQ(messages.texts(), (QStringList{modWindowRights::VoucherRefusedText(17, false),
                                                 modWindowRights::VoucherRefusedText(17, true),
                                                 modWindowRights::VoucherRefusedText(17, true)}));
    }
    EXPECT_EQ(stored(1), 1);

    // Offered again: the question comes and Yes deletes it.
    debitNotes(true);
    {
        MessageScript messages({0});
        press(1, Qt::Key_D, Qt::AltModifier);
        EXPECT_EQ(messages.texts(), QStringList{"Delete Voucher ???\r\nDebit Note No. 1 Dated 10-06-2007"});
    }
    EXPECT_EQ(stored(1), 0);
}

// Deleting has no right of its own here: it follows Modify, even while Add is allowed.
TEST_F(BooksRights, AUserWithoutTheKindsModifyItemMayNotDeleteItsVouchers)
{
    voucher(1, 19, day(10), "1", {{kRent, -50}, {kCash, 50}});
    open();
    // The payment kind's Modify item hidden, its Add item still shown.
    ASSERT_TRUE(IMainWindow::MayModifyVoucher(19));
    main->setMenuVisible(QStringLiteral("mnuTransPayment"), 2, false);
    ASSERT_TRUE(IMainWindow::MayEnterVoucher(19));
    ASSERT_FALSE(IMainWindow::MayModifyVoucher(19));
    {
        MessageScript messages({0});
        press(1, Qt::Key_D, Qt::AltModifier);
        EXPECT_EQ(messages.texts(), QStringList{modWindowRights::VoucherRefusedText(19, true)});
    }
    EXPECT_EQ(stored(1), 1);
}

} // namespace

namespace {

// The inventory day book under the main window: Enter, Alt+A, Alt+I and Alt+D ask the
// Transaction menu's items of the sale before they open or delete anything.
class InvBooksRights : public BooksTest
{
protected:
    void SetUp() override
    {
        BooksTest::SetUp();
        main = std::make_unique<frmMain>();
        addMaster(7601, 8, "Pcs", 0);
        addMaster(7501, 6, "Shirt", 0);
        db().execute("INSERT INTO Trans1 (VchCode, VchType, VchDate, VchNo, AutoVchNo) VALUES (1, 9, ?, '1', 1)",
                     {day(10)});
        db().execute("INSERT INTO Trans2 (RecType, VchCode, VchType, VchDate, VchNo, SrNumber, MasterCode1, CM1, CM2, "
                     "Value1, D1) VALUES (2, 1, 9, ?, '1', 1, 7501, ?, 7601, -1, 1)",
                     {day(10), kParty});
    }
    void TearDown() override
    {
        window.reset();
        main.reset();
        BooksTest::TearDown();
    }
    std::unique_ptr<frmMain> main;
    std::unique_ptr<frmDisplayInventoryBooks> window;
};

TEST_F(InvBooksRights, TheInventoryBooksFollowTheUsersSalesItems)
{
    window = std::make_unique<frmDisplayInventoryBooks>();
    window->setFormType(1);
    window->setStartingDate(day(1));
    window->setEndingDate(day(30));
    ASSERT_TRUE(WindowKeys::Show(*window));
    VSFlexGrid* grid = window->Grid();
    // This grid keeps the voucher kind in column 9, where the account books have it in column 7.
    ASSERT_EQ(grid->TextMatrix(1, 9), "9");
    main->setMenuVisible(QStringLiteral("mnuTransSales"), 1, false);
    main->setMenuVisible(QStringLiteral("mnuTransSales"), 2, false);
    ASSERT_FALSE(IMainWindow::MayEnterVoucher(9));
    ASSERT_FALSE(IMainWindow::MayModifyVoucher(9));
    MessageScript messages({0, 0, 0, 0});
    // The first pair is spelled out because the list's element type is deduced from it; bare
    // braces give none.
    for (auto [key, modifiers] : {std::pair{Qt::Key_Return, Qt::NoModifier}, {Qt::Key_A, Qt::AltModifier},
                                  {Qt::Key_I, Qt::AltModifier}, {Qt::Key_D, Qt::AltModifier}}) {
        grid->Select(1, 0);
        grid->setFocus();
        QTest::keyClick(grid, key, modifiers);
        QApplication::processEvents();
    }
    EXPECT_EQ(messages.texts(), (QStringList{modWindowRights::VoucherRefusedText(9, true),
                                             modWindowRights::VoucherRefusedText(9, false),
                                             modWindowRights::VoucherRefusedText(9, false),
                                             modWindowRights::VoucherRefusedText(9, true)}));
    EXPECT_EQ(db().scalar("SELECT Count(*) FROM Trans1 WHERE VchCode = 1").toInt(), 1);
}

} // namespace
