// Bill-by-bill references of a stored voucher, entered from the keyboard in windows opened by
// name as the menus open them, after the company's bill-by-bill setting was switched off:
// the references stored while it was on stay with the voucher saved again.
#include "BillByBillFixture.h"
#include "TestDates.h"
#include "support/MessageScript.h"
#include "support/WindowByName.h"
#include "support/WindowKeys.h"

#include "SmartTextBox.h"
#include "clsConfigFeatureAccount.h"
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

// In the bill-by-bill window: the whole amount a new reference ("n" picks the method); F12.
ModalDriver::Step NewReference()
{
    return [](QWidget* window) {
        ASSERT_NE(qobject_cast<B*>(window), nullptr);
        TypeAtFocus(QStringLiteral("n"));
        PressAtFocus(Qt::Key_Return);
        PressAtFocus(Qt::Key_F12);
    };
}

using VoucherBillByBillOffTest = VoucherBillByBillTest;

const QString kNoLongerMatch =
    QStringLiteral("Bill By Bill References Of This Voucher\r\nNo Longer Match Its Party Or Amount.\r\n"
                   "They Are Kept As Stored: Switch On Bill By Bill\r\nTo Set Them Right.");

// A receipt from the party kept bill by bill, its 400 a new reference, saved while bill-by-bill
// is on; then the setting is switched off. Saved again unchanged, the reference stays without a
// word; saved with both lines retyped to 500, it stays as stored too and the user is told that it
// no longer fits.
TEST_F(VoucherBillByBillOffTest, AReceiptKeepsItsStoredReferencesAndIsToldWhenTheyNoLongerFit)
{
    const QStringList saved = InWindowByName(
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
        {0, 1, 0}, NewReference());
    ASSERT_TRUE(saved.contains("Voucher Successfully Saved")) << saved.join('|').toStdString();
    const long code = long(db().scalar("SELECT Max(VchCode) FROM Trans1").toLongLong());
    const QStringList stored{QStringLiteral("%1:%2:1:400").arg(code).arg(acc::A)};
    ASSERT_EQ(References(db()), stored);
    company->ConfigAccount()->setBillByBill(false);

    const QStringList unchanged = InWindowByName(
        QStringLiteral("frmTransVoucherAdd"), {{QStringLiteral("FormType"), 14}, {QStringLiteral("InvoiceCode"), int(code)}},
        [](QWidget*) { PressAtFocus(Qt::Key_F12); }, {0, 1});
    EXPECT_EQ(unchanged, (QStringList{"Voucher Successfully Modified", "Do You Want Print Now ???"}));
    EXPECT_EQ(References(db()), stored);

    // A copy (Alt+2) is a new voucher: it takes no reference, or the party would hold two of one
    // name.
    const QStringList copied = InWindowByName(
        QStringLiteral("frmTransVoucherAdd"), {{QStringLiteral("FormType"), 14}, {QStringLiteral("InvoiceCode"), int(code)}},
        [](QWidget*) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_2, Qt::AltModifier);
            PressAtFocus(Qt::Key_F12);
        },
        {0, 0, 1, 0});
    EXPECT_TRUE(copied.contains("Voucher Successfully Saved")) << copied.join('|').toStdString();
    EXPECT_FALSE(copied.contains(kNoLongerMatch)) << copied.join('|').toStdString();
    EXPECT_NE(db().scalar("SELECT Max(VchCode) FROM Trans1").toLongLong(), qint64(code));
    EXPECT_EQ(References(db()), stored);

    const QStringList retyped = InWindowByName(
        QStringLiteral("frmTransVoucherAdd"), {{QStringLiteral("FormType"), 14}, {QStringLiteral("InvoiceCode"), int(code)}},
        [](QWidget* window) {
            auto* w = qobject_cast<frmTransVoucherAdd*>(window);
            ASSERT_NE(w, nullptr);
            VSFlexGrid& g = *w->VoucherGrid();
            for (int i = 0; i < 8 && QApplication::focusWidget() != w->AccountEditor(); ++i)
                PressAtFocus(Qt::Key_Return);
            ASSERT_EQ(QApplication::focusWidget(), w->AccountEditor());
            PressAtFocus(Qt::Key_Return); // the account kept: on to the credit
            ASSERT_EQ(g.Col(), frmTransVoucherAdd::ColCredit);
            TypeAtFocus(QStringLiteral("500"));
            PressAtFocus(Qt::Key_Return);
            PressAtFocus(Qt::Key_Return); // the narration: line 2
            PressAtFocus(Qt::Key_Return); // the side: on to the account
            PressAtFocus(Qt::Key_Return); // the account editor
            PressAtFocus(Qt::Key_Return); // kept: on to the debit
            ASSERT_EQ(g.Col(), frmTransVoucherAdd::ColDebit);
            TypeAtFocus(QStringLiteral("500"));
            PressAtFocus(Qt::Key_Return);
            EXPECT_EQ(g.TextMatrix(1, frmTransVoucherAdd::ColCredit), "500.00");
            EXPECT_EQ(g.TextMatrix(2, frmTransVoucherAdd::ColDebit), "500.00");
            PressAtFocus(Qt::Key_F12);
        },
        {0, 0, 1});
    EXPECT_EQ(retyped, (QStringList{kNoLongerMatch, "Voucher Successfully Modified", "Do You Want Print Now ???"}));
    EXPECT_EQ(References(db()), stored);
    EXPECT_EQ(db().scalar("SELECT Value1 FROM Trans2 WHERE VchCode = ? AND SrNumber = 1", {qint64(code)}).toDouble(), 500);
}

using InvoiceBillByBillOffTest = InvoiceBillByBillTest;

// A sale to the party kept bill by bill, its bill a new reference, saved while bill-by-bill is
// on; then the setting is switched off. Saved again unchanged the reference stays without a
// word; saved with another party it stays as stored (it was deleted) and the user is told that
// it no longer fits.
TEST_F(InvoiceBillByBillOffTest, ASaleKeepsItsStoredReferencesAndIsToldWhenTheyNoLongerFit)
{
    namespace I = modInvoiceColumns::Item;
    namespace H = modInvoiceColumns::Header;
    const QStringList saved = InWindowByName(
        QStringLiteral("frmTransInvAdd"), {{QStringLiteral("FormType"), 9}},
        [](QWidget* window) {
            auto* w = qobject_cast<frmTransInvAdd*>(window);
            ASSERT_NE(w, nullptr);
            Retype(w->Text(H::Date), QStringLiteral("15-05-2007"));
            PressAtFocus(Qt::Key_Return);
            Retype(w->Combo(H::Party), QStringLiteral("Ram Lal"));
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
        {0}, NewReference());
    ASSERT_TRUE(saved.contains("Invoice Successfully Saved")) << saved.join('|').toStdString();
    const long code = long(db().scalar("SELECT Max(VchCode) FROM Trans1").toLongLong());
    const QStringList stored{QStringLiteral("%1:%2:1:-100").arg(code).arg(kParty)};
    ASSERT_EQ(References(db()), stored);
    company->ConfigAccount()->setBillByBill(false);
    const QVariantMap opened{{QStringLiteral("FormType"), 9}, {QStringLiteral("InvoiceCode"), int(code)}};

    const QStringList unchanged =
        InWindowByName(QStringLiteral("frmTransInvAdd"), opened, [](QWidget*) { PressAtFocus(Qt::Key_F12); }, {0});
    EXPECT_EQ(unchanged, QStringList{"Invoice Successfully Modified"});
    EXPECT_EQ(References(db()), stored);

    // The voucher list's copy of it (Alt+2 there) is a new sale: it takes no reference.
    QVariantMap copy = opened;
    copy.insert(QStringLiteral("SubForm"), true);
    copy.insert(QStringLiteral("SecondCopy"), true);
    const QStringList copied = InWindowByName(
        QStringLiteral("frmTransInvAdd"), copy,
        [](QWidget* window) {
            auto* w = qobject_cast<frmTransInvAdd*>(window);
            ASSERT_NE(w, nullptr);
            Retype(w->Text(H::VchNo), QStringLiteral("2"));
            PressAtFocus(Qt::Key_F12);
        },
        {0});
    EXPECT_TRUE(copied.contains("Invoice Successfully Saved")) << copied.join('|').toStdString();
    EXPECT_NE(db().scalar("SELECT Max(VchCode) FROM Trans1").toLongLong(), qint64(code));
    EXPECT_EQ(References(db()), stored);

    const QStringList otherParty = InWindowByName(
        QStringLiteral("frmTransInvAdd"), opened,
        [](QWidget* window) {
            auto* w = qobject_cast<frmTransInvAdd*>(window);
            ASSERT_NE(w, nullptr);
            Retype(w->Combo(H::Party), QStringLiteral("Account %1").arg(kTaxAcc));
            PressAtFocus(Qt::Key_Return);
            PressAtFocus(Qt::Key_F12);
        },
        {0, 0});
    EXPECT_EQ(otherParty, (QStringList{kNoLongerMatch, "Invoice Successfully Modified"}));
    EXPECT_EQ(db().scalar("SELECT MasterCode1 FROM Trans1 WHERE VchCode = ?", {qint64(code)}).toInt(), kTaxAcc);
    EXPECT_EQ(References(db()), stored);
}

} // namespace
