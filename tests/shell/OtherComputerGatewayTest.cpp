#include "MainWindowFixture.h"
#include "support/ComputersAtWork.h"

#include "clsCompanyLocation.h"
#include "db/dbServer.h"
#include "frmDisplayBalanceSheet.h"

#include <QAction>
#include <memory>

// The Gateway of a computer of the shop while another computer (a process of its own with a
// program folder of its own on the server runs; on the file another copy of the program on the
// same company) switches a feature on and saves a voucher: the menus, the reports the Gateway
// opens and its Account Vouchers follow without logging in again.
namespace {

class OtherComputerAtTheGateway : public OpenCompanyTest
{
protected:
    void SetUp() override
    {
        OpenCompanyTest::SetUp();
        // The accounts the other computer's voucher posts to.
        db().execute("INSERT INTO Master (Code, MasterType, Name, ParentGrp, B11) VALUES (?, 2, 'Ram Lal', 27, 0)",
                     {qint64(6001)});
        db().execute("INSERT INTO Master (Code, MasterType, Name, ParentGrp, B11) VALUES (?, 2, 'Cash Box', 4, 0)",
                     {qint64(computers::kCash)});
        const clsCompanyLocation here = clsCompanyLocation::OfFile(hub().DataPath());
        ASSERT_EQ(here.OnServer(), CompaniesOnServer());
        other = here.OnServer() ? std::make_unique<computers::Computer>(programFile(QStringLiteral("Counter1")),
                                                                         here.ServerPlace(), here.ServerAddress().password)
                                : std::make_unique<computers::Computer>(programFolder());
    }
    void TearDown() override
    {
        other.reset();
        OpenCompanyTest::TearDown();
    }
    void elsewhere(const QString& steps) { ASSERT_TRUE(other->Do("Owner", "own#1", steps)) << qPrintable(steps); }
    // The property of the window the Gateway's key opens, read as it shows; closed after (the
    // quit question answered as given).
    QVariant openedWith(Qt::Key gatewayKey, const char* property, std::vector<int> answered = {})
    {
        MessageScript answers(std::move(answered));
        QVariant value;
        {
            ModalDriver driver({[&](QWidget* w) {
                value = w->property(property);
                w->close();
            }});
            key(1, gatewayKey);
        }
        return value;
    }

    std::unique_ptr<computers::Computer> other;
};

TEST_F(OtherComputerAtTheGateway, ItsMenusReportsAndVouchersFollowWhatTheOtherComputerSaved)
{
    ASSERT_EQ(main->CurrentNavigator(), 1);
    QAction* salesReturn = main->MenuItem(QStringLiteral("mnuTransSub"), 13);
    ASSERT_NE(salesReturn, nullptr);
    EXPECT_FALSE(salesReturn->isVisible());
    // A company without vouchers: the sheet stands at the year's end.
    EXPECT_EQ(openedWith(Qt::Key_B, "BalanceDate").toDate(), QDate(2027, 3, 31));

    elsewhere(QStringLiteral("feature returns + voucher 16 2026-05-10"));
    // The Gateway shown again (Display, then Esc back to it) offers what the settings offer now.
    key(1, Qt::Key_D);
    key(main->CurrentNavigator(), Qt::Key_Escape);
    ASSERT_EQ(main->CurrentNavigator(), 1);
    EXPECT_TRUE(salesReturn->isVisible());
    // The balance sheet stands at the company's last voucher, the other computer's.
    EXPECT_EQ(openedWith(Qt::Key_B, "BalanceDate").toDate(), QDate(2026, 5, 10));
    // Account Vouchers starts on this clerk's last type: none saved at this computer, a payment;
    // on the file the other copy is this computer, the same clerk, and its journal is.
    EXPECT_EQ(openedWith(Qt::Key_V, "FormType", {0}).toInt(), CompaniesOnServer() ? 19 : 16);
}

} // namespace
