// A copy of a voucher kept bill by bill, entered from the keyboard in windows opened by name as
// the program opens them: the new reference it brings from the voucher it was copied from is
// the copy's own, named by the copy's number as a new voucher's is (the copied one's name is
// the party's already), and saved as it is proposed; the voucher copied keeps its own reference.
#include "BillByBillFixture.h"
#include "TestDates.h"
#include "support/MessageScript.h"
#include "support/WindowByName.h"
#include "support/WindowKeys.h"

#include "SmartTextBox.h"
#include "clsConfigFeatureAccount.h"
#include "clsConfigFeatureInventory.h"
#include "clsWindowOpener.h"
#include "frmTransBillByBill.h"
#include "frmTransInvAdd.h"
#include "frmTransVoucherAdd.h"
#include "modInvoiceColumns.h"
#include "ui/VSFlexGrid.h"

#include <QApplication>
#include <QTest>
#include <functional>

#include <gtest/gtest.h>

namespace {

using B = frmTransBillByBill;
using namespace WindowKeys;

// The window of the name opened with the properties: `work` runs in it, `then` in the
// bill-by-bill window its save opens.
QStringList inWindows(const QString& name, const QVariantMap& properties, const ModalDriver::Step& work,
                      const ModalDriver::Step& then, std::vector<int> answers)
{
    return InWindowByName(name, properties, work, std::move(answers), then);
}

// In the bill-by-bill window: the whole amount a new reference ("n" picks the method), which
// takes the voucher's number as its name; F12.
ModalDriver::Step NewReference(const QString& name)
{
    return [name](QWidget* window) {
        auto* bills = qobject_cast<B*>(window);
        ASSERT_NE(bills, nullptr);
        TypeAtFocus(QStringLiteral("n"));
        PressAtFocus(Qt::Key_Return);
        EXPECT_EQ(bills->Grid().TextMatrix(1, B::ColName), name);
        PressAtFocus(Qt::Key_F12);
    };
}

// In the bill-by-bill window: the reference brought along as it is proposed (a new reference
// of the name), F12; it is taken (the window closes).
ModalDriver::Step Confirm(const QString& proposed)
{
    return [proposed](QWidget* window) {
        auto* bills = qobject_cast<B*>(window);
        ASSERT_NE(bills, nullptr);
        EXPECT_EQ(bills->Grid().TextMatrix(1, B::ColMethod), "New Ref");
        EXPECT_EQ(bills->Grid().TextMatrix(1, B::ColName), proposed);
        PressAtFocus(Qt::Key_F12);
        EXPECT_FALSE(bills->isVisible());
        if (bills->isVisible())
            bills->close();
    };
}

using VoucherReferenceCopyTest = VoucherBillByBillTest;

TEST_F(VoucherReferenceCopyTest, ACopyOfAReceiptTakesItsOwnNumberAsItsNewReference)
{
    // A receipt from the party typed in: the whole amount a new reference, named by the
    // voucher's number.
    const QStringList saved = inWindows(
        QStringLiteral("frmTransVoucherAdd"), {{QStringLiteral("FormType"), 14}},
        [](QWidget* window) {
            auto* w = qobject_cast<frmTransVoucherAdd*>(window);
            ASSERT_NE(w, nullptr);
            for (int i = 0; i < 6 && QApplication::focusWidget() != w->AccountEditor(); ++i)
                PressAtFocus(Qt::Key_Return);
            TypeAtFocus(QStringLiteral("Account A"));
            PressAtFocus(Qt::Key_Return);
            TypeAtFocus(QStringLiteral("400"));
            PressAtFocus(Qt::Key_Return);
            PressAtFocus(Qt::Key_Return);
            PressAtFocus(Qt::Key_Return);
            TypeAtFocus(QStringLiteral("Petty"));
            PressAtFocus(Qt::Key_Return);
            PressAtFocus(Qt::Key_F12);
        },
        NewReference(QStringLiteral("1")),
        {0, 1, 0});
    ASSERT_TRUE(saved.contains("Voucher Successfully Saved")) << saved.join('|').toStdString();
    const long original = long(db().scalar("SELECT Max(VchCode) FROM Trans1").toLongLong());
    ASSERT_EQ(References(db()), QStringList{QStringLiteral("%1:%2:1:400").arg(original).arg(acc::A)});

    // The receipt opened again and saved unchanged keeps its own reference.
    const QStringList modified = inWindows(
        QStringLiteral("frmTransVoucherAdd"), {{QStringLiteral("FormType"), 14}, {QStringLiteral("InvoiceCode"), int(original)}},
        [](QWidget*) { PressAtFocus(Qt::Key_F12); }, Confirm(QStringLiteral("1")), {0, 1});
    EXPECT_EQ(modified.first(), "Voucher Successfully Modified");
    ASSERT_EQ(References(db()), QStringList{QStringLiteral("%1:%2:1:400").arg(original).arg(acc::A)});

    // Alt+2 makes it a copy, numbered 2: the reference it brings is proposed as the copy's
    // own, named 2, and taken.
    const QStringList copied = inWindows(
        QStringLiteral("frmTransVoucherAdd"), {{QStringLiteral("FormType"), 14}, {QStringLiteral("InvoiceCode"), int(original)}},
        [](QWidget* window) {
            auto* w = qobject_cast<frmTransVoucherAdd*>(window);
            ASSERT_NE(w, nullptr);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_2, Qt::AltModifier);
            Retype(w->Text(frmTransVoucherAdd::VchNumber), QStringLiteral("2"));
            PressAtFocus(Qt::Key_F12);
        },
        Confirm(QStringLiteral("2")),
        {0, 1, 0});
    ASSERT_FALSE(copied.isEmpty());
    EXPECT_EQ(copied.front(), "Voucher Successfully Saved") << copied.join('|').toStdString();
    const long copy = long(db().scalar("SELECT Max(VchCode) FROM Trans1").toLongLong());
    ASSERT_NE(copy, original);
    EXPECT_EQ(References(db()), (QStringList{QStringLiteral("%1:%2:1:400").arg(original).arg(acc::A),
                                        QStringLiteral("%1:%2:2:400").arg(copy).arg(acc::A)}));
}

// ---- the invoice -------------------------------------------------------------------------------

using InvoiceReferenceCopyTest = InvoiceBillByBillTest;

// A sale to the party kept bill by bill typed in, its bill a new reference named by its number;
// the voucher list's copy of it (Alt+2 there), numbered 2 and saved from the keyboard, takes
// the reference proposed for it: its own number.
TEST_F(InvoiceReferenceCopyTest, ACopyOfASaleTakesItsOwnNumberAsItsNewReference)
{
    namespace I = modInvoiceColumns::Item;
    const QStringList saved = inWindows(
        QStringLiteral("frmTransInvAdd"), {{QStringLiteral("FormType"), 9}},
        [](QWidget* window) {
            auto* w = qobject_cast<frmTransInvAdd*>(window);
            ASSERT_NE(w, nullptr);
            Retype(w->Text(modInvoiceColumns::Header::Date), QStringLiteral("15-05-2007"));
            PressAtFocus(Qt::Key_Return);
            Retype(w->Combo(modInvoiceColumns::Header::Party), QStringLiteral("Ram Lal"));
            PressAtFocus(Qt::Key_Return);
            VSFlexGrid& g = w->ItemGrid();
            for (int i = 0; i < 20 && QApplication::focusWidget() != &g; ++i)
               PressAtFocus(Qt::Key_Return);
            ASSERT_EQ(QApplication::focusWidget(), &g);
            TypeAtFocus(QStringLiteral("Item 0"));
            PressAtFocus(Qt::Key_Return);
            for (int i = 0; i < 30 && g.Col() != I::Qty; ++i)
               PressAtFocus(Qt::Key_Return);
            TypeAtFocus(QStringLiteral("4"));
            PressAtFocus(Qt::Key_Return);
            for (int i = 0; i < 30 && g.Col() != I::Price; ++i)
               PressAtFocus(Qt::Key_Return);
            TypeAtFocus(QStringLiteral("25"));
            PressAtFocus(Qt::Key_Return);
            PressAtFocus(Qt::Key_F12);
        },
        NewReference(QStringLiteral("1")),
        {0});
    ASSERT_TRUE(saved.contains("Invoice Successfully Saved")) << saved.join('|').toStdString();
    const long original = long(db().scalar("SELECT Max(VchCode) FROM Trans1").toLongLong());
    ASSERT_EQ(References(db()), QStringList{QStringLiteral("%1:%2:1:-100").arg(original).arg(kParty)});

    const QStringList copied = inWindows(
        QStringLiteral("frmTransInvAdd"),
        {{QStringLiteral("FormType"), 9}, {QStringLiteral("InvoiceCode"), int(original)},
         {QStringLiteral("SubForm"), true}, {QStringLiteral("SecondCopy"), true}},
        [](QWidget* window) {
            auto* w = qobject_cast<frmTransInvAdd*>(window);
            ASSERT_NE(w, nullptr);
            EXPECT_EQ(w->windowTitle(), "Sales - Duplicate Copy");
            // A sale's number is never taken twice: the copy gets its own.
            Retype(w->Text(modInvoiceColumns::Header::VchNo), QStringLiteral("2"));
            PressAtFocus(Qt::Key_F12);
        },
        Confirm(QStringLiteral("2")), {0});
    ASSERT_FALSE(copied.isEmpty());
    EXPECT_EQ(copied.front(), "Invoice Successfully Saved") << copied.join('|').toStdString();
    const long copy = long(db().scalar("SELECT Max(VchCode) FROM Trans1").toLongLong());
    ASSERT_NE(copy, original);
    EXPECT_EQ(References(db()), (QStringList{QStringLiteral("%1:%2:1:-100").arg(original).arg(kParty),
                                        QStringLiteral("%1:%2:2:-100").arg(copy).arg(kParty)}));
}

} // namespace
