#include "reports/BooksFixture.h"
#include "support/MessageScript.h"
#include "support/WindowKeys.h"

#include "IMainWindow.h"
#include "clsConfigFeatureAccount.h"
#include "frmDisplayAccountBooks.h"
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
        window.reset();
        main.reset();
        BooksTest::TearDown();
    }
    void open()
    {
        window = std::make_unique<frmDisplayAccountBooks>();
        window->setFormType(1);
        window->setStartingDate(day(1));
        window->setEndingDate(day(30));
        EXPECT_TRUE(WindowKeys::Show(*window));
    }
    void press(int row, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        window->Grid()->Select(row, 0);
        window->Grid()->setFocus();
        QTest::keyClick(window->Grid(), key, modifiers);
        QApplication::processEvents();
    }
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
    ASSERT_EQ(window->Grid()->TextMatrix(1, 7).trimmed(), "17");
    {
        MessageScript messages({0, 0, 0});
        press(1, Qt::Key_A, Qt::AltModifier);
        press(1, Qt::Key_Return);
        press(1, Qt::Key_D, Qt::AltModifier);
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
        EXPECT_EQ(messages.texts(), QStringList{"Delete Voucher ???"});
    }
    EXPECT_EQ(stored(1), 0);
}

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
