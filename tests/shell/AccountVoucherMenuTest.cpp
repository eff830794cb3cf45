#include "MainWindowFixture.h"

#include <QAction>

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

} // namespace
