#include "MainWindowFixture.h"

#include "clsConfigFeatureAccount.h"
#include "clsConfigFeatureInventory.h"
#include "modFeatureMenus.h"

#include <QAction>
#include <functional>

namespace {

// Transactions > each accounting voucher kind > Add opens the voucher window of its type.
TEST_F(OpenCompanyTest, TransactionsMenuOpensTheVoucherWindowOfEachAccountingType)
{
    const struct
    {
        const char* array;
        const char* title;
    } kinds[] = {{"mnuTransPayment", "Payment Voucher - Add"},
                 {"mnuTransReceipt", "Receipt Voucher - Add"},
                 {"mnuTransJournal", "Journal Voucher - Add"},
                 {"mnuTransContra", "Contra Voucher - Add"},
                 {"mnuTransDbNote", "Debit Note Voucher - Add"},
                 {"mnuTransCbNote", "Credit Note Voucher - Add"},
                 {"mnuTransSaleVch", "Sales Voucher - Add"},
                 {"mnuTransPurchVch", "Purchase Voucher - Add"},
                 {"mnuTransSaleRetVch", "Sales Return Voucher - Add"},
                 {"mnuTransPurchRetVch", "Purchase Return Voucher - Add"}};
    // The settings offer every kind: debit and credit notes, sales and purchase vouchers and
    // their returns.
    company->ConfigAccount()->setDebitCreditNotes(true);
    company->ConfigAccount()->setMaintainSalesPurchVoucher(true);
    company->ConfigInventory()->setEnableReturnGoods(true);
    modGloble::BuildFeatureMenus(modGloble::AccountingFeatures);
    modGloble::BuildFeatureMenus(modGloble::InventoryFeatures);
    for (const auto& kind : kinds) {
        QAction* add = main->MenuItem(QString::fromLatin1(kind.array), 1);
        ASSERT_NE(add, nullptr) << kind.array;
        MessageScript answers({0});
        QString title;
        {
            ModalDriver driver({[&title](QWidget* w) {
                title = w->windowTitle();
                EXPECT_EQ(w->objectName(), QStringLiteral("frmTransVoucherAdd"));
                w->close();
            }});
            add->trigger();
        }
        EXPECT_EQ(title, QString::fromLatin1(kind.title)) << kind.array;
        EXPECT_EQ(shown(answers), QStringList{"Do You Want Quit Now ???"}) << kind.array;
    }
}

// Gateway of Dovrane > Account Vouchers opens the voucher window without a type: the type saved
// last, a payment in a new company.
TEST_F(OpenCompanyTest, AccountVouchersOfTheGatewayOpenThePaymentOfANewCompany)
{
    MessageScript answers({0});
    QString title;
    {
        ModalDriver driver({[&title](QWidget* w) {
            title = w->windowTitle();
            w->close();
        }});
        key(1, Qt::Key_V);
    }
    EXPECT_EQ(title, QStringLiteral("Payment Voucher - Add"));
    EXPECT_EQ(shown(answers), QStringList{"Do You Want Quit Now ???"});
}


// Gateway of Dovrane > Inventory Invoice in a new company, a sale closed at once from the
// header, from a party typed, from either grid or by the window's close: the quit question and
// no error.
TEST_F(OpenCompanyTest, AnInventoryInvoiceOfTheGatewayClosesQuietly)
{
    const auto escapeFrom = [](const char* name, const char* typed) {
        return [name, typed](QWidget* w) {
            auto* at = w->findChild<QWidget*>(QString::fromLatin1(name));
            ASSERT_NE(at, nullptr) << name;
            at->setFocus();
            QTest::keyClicks(at, QString::fromLatin1(typed));
            for (int i = 0; i < 3 && w->isVisible(); ++i)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        };
    };
    const std::pair<const char*, std::function<void(QWidget*)>> ways[] = {
        {"Esc twice", [](QWidget* w) { pressEscTwice(w); }},
        {"close", [](QWidget* w) { w->close(); }},
        {"party typed", escapeFrom("txtSmartCombo_4", "Cash")},
        {"item grid", escapeFrom("vsfItemDetail", "")},
        {"sundry grid", escapeFrom("vsfSundryDetail", "")},
    };
    for (const auto& [way, close] : ways) {
        MessageScript answers({0});
        {
            ModalDriver driver({close});
            key(1, Qt::Key_T);
        }
        EXPECT_EQ(shown(answers), QStringList{"Do You Want Quit Now ???"}) << way;
    }
}

} // namespace
