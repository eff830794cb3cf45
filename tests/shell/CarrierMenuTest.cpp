/*
 * Takes one invoice through the real menus and windows and checks the database after each stage. A
 * stage queues its answers in a MessageScript, gives a ModalDriver the steps for the windows it
 * expects, and only then triggers the menu or the opener, because the steps work inside the
 * windows that this call brings up. The voucher code read after the first stage ties the later
 * ones together, so the stages cannot change places.
 */
#include "MainWindowFixture.h"

#include "SmartTextBox.h"
#include "clsWindowOpener.h"
#include "frmDisplayVoucher.h"
#include "frmTransCarrier.h"
#include "modCarrierColumns.h"
#include "modInvoiceColumns.h"

#include <QAction>
#include <QLabel>

namespace {

// Transactions > Carrier: a carrier invoice added with its party chosen and its lines filled in
// the grid, saved with F12, opened again from the voucher list, and deleted by Modify and Alt+D.
class CarrierMenuTest : public OpenCompanyTest
{
protected:
    // Writes the cells straight into the grid: nothing is typed, and the amount is given, not
    // worked out from quantity and price. The test runs DoAmountCalculation once all lines are in.
    void carmLine(VSFlexGrid& grid, int row, const char* description, const char* qty, const char* price,
                  const char* amount)
    {
        namespace I = modCarrierColumns::Item;
        // Only the first pair spells out its type. The braced ones after it take that type from
        // it, so std::pair must stay on the first element.
        for (const auto& [c, text] : {std::pair{I::ItemName, description}, {I::ShortNarr1, "M"}, {I::ShortNarr2, "Box"},
                                      {I::Qty, qty}, {I::Price, price}, {I::Amount, amount}})
            grid.setTextMatrix(row, c, QString::fromLatin1(text));
    }
};

TEST_F(CarrierMenuTest, AnInvoiceIsAddedListedOpenedAndDeletedFromTheMenus)
{
    const QString cash = db().scalar("SELECT Name FROM Master WHERE Code = 56").toString();
    ASSERT_FALSE(cash.isEmpty());
    {
        MessageScript answers({0});
        ModalDriver driver({[&](QWidget* w) {
            auto* window = qobject_cast<frmTransCarrier*>(w);
            ASSERT_NE(window, nullptr);
            chooseIn(w, modInvoiceColumns::Header::Party, cash);
            carmLine(window->ItemGrid(), 1, "Cartons", "4", "20", "80");
            carmLine(window->ItemGrid(), 2, "Loading", "1", "15", "15");
            // The two lines give 80 + 15 = 95, the figure looked for later in D102 and in the bill
            // label, so the total has to be worked out before F12 saves.
            window->DoAmountCalculation();
            pressKey(w, Qt::Key_F12);
            pressEscTwice(w);
        }});
        main->MenuItem(QStringLiteral("mnuTransCarrier"), 1)->trigger();
        EXPECT_EQ(shown(answers), QStringList{"Invoice Successfully Saved"});
    }
    const long code = db().scalar("SELECT VchCode FROM Trans1 WHERE VchType = 34").toLongLong();
    ASSERT_NE(code, 0);
    // The cast to qint64 picks a QVariant constructor; there is none for long, and a bare long
    // would be ambiguous.
    EXPECT_DOUBLE_EQ(db().scalar("SELECT D102 FROM Trans1 WHERE VchCode = ?", {qint64(code)}).toDouble(), 95);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Trans2 WHERE VchCode = ? AND RecType = 6", {qint64(code)}).toInt(), 2);
    // A carrier invoice posts nothing.
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Trans2 WHERE RecType IN (1, 2)").toInt(), 0);

    // The voucher list: Enter on the row opens the invoice over the list.
    const QDate date = db().scalar("SELECT VchDate FROM Trans1 WHERE VchCode = ?", {qint64(code)}).toDate();
    QString title, line2, bill;
    // Starts at -1 so that an invoice window that does not open cannot pass for the right voucher.
    int opened = -1;
    bool subForm = false;
    {
        MessageScript answers({0});
        ModalDriver driver({[&](QWidget* w) {
                                auto* list = qobject_cast<frmDisplayVoucher*>(w);
                                ASSERT_NE(list, nullptr);
                                list->Grid()->setRow(1);
                                QTest::keyClick(list->Grid(), Qt::Key_Return);
                            },
                            [&](QWidget* w) {
                                auto* window = qobject_cast<frmTransCarrier*>(w);
                                ASSERT_NE(window, nullptr);
                                opened = window->InvoiceCode();
                                subForm = window->SubForm();
                                title = window->windowTitle();
                                line2 = window->ItemGrid().TextMatrix(2, modCarrierColumns::Item::ItemName);
                                bill = window->Label(modInvoiceColumns::Label::BillTotal)->text();
                                w->close();
                            },
                            [&](QWidget* w) { QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Escape); }});
        // FormType 34 is the voucher type queried above, and both ends of the period are the
        // invoice's own date, so row 1 of the list is this invoice.
        QVariantMap properties{{QStringLiteral("FormType"), 34},
                               {QStringLiteral("StartingDate"), date},
                               {QStringLiteral("EndingDate"), date}};
        EXPECT_TRUE(clsWindowOpener::Open(QStringLiteral("frmDisplayVoucher"), properties, main.get()));
        EXPECT_EQ(shown(answers), QStringList{"Do You Want Quit Now ???"});
    }
    EXPECT_EQ(opened, code);
    EXPECT_TRUE(subForm);
    EXPECT_EQ(title, "Carrier - Modify");
    EXPECT_EQ(line2, "Loading");
    EXPECT_EQ(bill, "95.00");

    // Modify: the number chosen opens the voucher; Alt+D deletes it after the question.
    {
        // The first 0 agrees to the delete question, the second closes the notice that follows it.
        MessageScript answers({0, 0});
        ModalDriver driver({[&](QWidget* w) {
                                // The query needs no condition while Trans1 holds a single
                                // voucher.
                                type(w, "txtSmartText_1", db().scalar("SELECT VchNo FROM Trans1").toString());
                                pressKey(w, Qt::Key_Return);
                            },
                            [&](QWidget* w) {
                                auto* window = qobject_cast<frmTransCarrier*>(w);
                                ASSERT_NE(window, nullptr);
                                window->Text(6)->setFocus();
                                QTest::keyClick(window->Text(6), Qt::Key_D, Qt::AltModifier);
                            },
                            [](QWidget* w) { w->close(); }});
        main->MenuItem(QStringLiteral("mnuTransCarrier"), 2)->trigger();
        EXPECT_EQ(shown(answers), (QStringList{"Are You Want Delete\r\nThis Voucher ???", "Invoice Successfully Deleted"}));
    }
    // The header table must be empty again, and no line may stay behind under the deleted code.
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Trans1").toInt(), 0);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Trans2 WHERE VchCode = ?", {qint64(code)}).toInt(), 0);
}

} // namespace
