// A sale kept bill by bill, typed in and then modified from the keyboard in the invoice window
// opened by name as the program opens it: when its amount changes, its own new reference
// follows the bill, so the bill-by-bill window opens with the rows adding up again.
#include "BillByBillFixture.h"
#include "support/MessageScript.h"
#include "support/WindowByName.h"
#include "support/WindowKeys.h"

#include "SmartTextBox.h"
#include "frmTransBillByBill.h"
#include "frmTransInvAdd.h"
#include "modInvoiceColumns.h"
#include "ui/VSFlexGrid.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using B = frmTransBillByBill;
using namespace WindowKeys;
namespace I = modInvoiceColumns::Item;

QString OnAccount(QWidget* bills)
{
    return bills->findChild<QLabel*>(QStringLiteral("lblLabel_3"))->text();
}

// In the invoice window: the cursor down to the item grid, then to the quantity of line 1,
// `quantity` typed there, and F12.
void TypeQuantity(frmTransInvAdd& w, const QString& quantity, bool newLine)
{
    VSFlexGrid& g = w.ItemGrid();
    for (int i = 0; i < 20 && QApplication::focusWidget() != &g; ++i)
        PressAtFocus(Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), &g);
    if (newLine) {
        TypeAtFocus(QStringLiteral("Item 0"));
        PressAtFocus(Qt::Key_Return);
    }
    for (int i = 0; i < 30 && g.Col() != I::Qty; ++i)
        PressAtFocus(Qt::Key_Return);
    ASSERT_EQ(g.Col(), I::Qty);
    TypeAtFocus(quantity);
    PressAtFocus(Qt::Key_Return);
    if (newLine) {
        for (int i = 0; i < 30 && g.Col() != I::Price; ++i)
            PressAtFocus(Qt::Key_Return);
        TypeAtFocus(QStringLiteral("25"));
        PressAtFocus(Qt::Key_Return);
    }
    PressAtFocus(Qt::Key_F12);
}

using InvoiceReferenceFollowsTest = InvoiceBillByBillTest;

TEST_F(InvoiceReferenceFollowsTest, AModifiedSaleCarriesItsOwnNewReference)
{
    const QStringList saved = InWindowByName(
        QStringLiteral("frmTransInvAdd"), {{QStringLiteral("FormType"), 9}},
        [](QWidget* window) {
            auto* w = qobject_cast<frmTransInvAdd*>(window);
            ASSERT_NE(w, nullptr);
            Retype(w->Text(modInvoiceColumns::Header::Date), QStringLiteral("15-05-2007"));
            PressAtFocus(Qt::Key_Return);
            Retype(w->Combo(modInvoiceColumns::Header::Party), QStringLiteral("Ram Lal"));
            PressAtFocus(Qt::Key_Return);
            TypeQuantity(*w, QStringLiteral("4"), true);
        },
        {0},
        [](QWidget* window) {
            ASSERT_NE(qobject_cast<B*>(window), nullptr);
            TypeAtFocus(QStringLiteral("n"));
            PressAtFocus(Qt::Key_Return);
            PressAtFocus(Qt::Key_F12);
        });
    ASSERT_TRUE(saved.contains("Invoice Successfully Saved")) << saved.join('|').toStdString();
    const long sale = long(db().scalar("SELECT Max(VchCode) FROM Trans1").toLongLong());
    ASSERT_EQ(References(db()), QStringList{QStringLiteral("%1:%2:1:-100").arg(sale).arg(kParty)});

    // The sale cut from 100.00 to 75.00: its new reference is 75.00, nothing left on account.
    QString amount, onAccount;
    const QStringList modified = InWindowByName(
        QStringLiteral("frmTransInvAdd"), {{QStringLiteral("FormType"), 9}, {QStringLiteral("InvoiceCode"), int(sale)}},
        [](QWidget* window) {
            auto* w = qobject_cast<frmTransInvAdd*>(window);
            ASSERT_NE(w, nullptr);
            TypeQuantity(*w, QStringLiteral("3"), false);
        },
        {0},
        [&](QWidget* window) {
            auto* bills = qobject_cast<B*>(window);
            ASSERT_NE(bills, nullptr);
            EXPECT_EQ(bills->Grid().TextMatrix(1, B::ColMethod), "New Ref");
            amount = bills->Grid().TextMatrix(1, B::ColAmount);
            onAccount = OnAccount(bills);
            // Rows that no longer add up are left with Esc, and the save stops.
            PressAtFocus(onAccount.isEmpty() ? Qt::Key_F12 : Qt::Key_Escape);
        });
    EXPECT_EQ(amount, "75.00");
    EXPECT_EQ(onAccount, "");
    EXPECT_TRUE(modified.contains("Invoice Successfully Modified")) << modified.join('|').toStdString();
    EXPECT_EQ(References(db()), QStringList{QStringLiteral("%1:%2:1:-75").arg(sale).arg(kParty)});
}

} // namespace
