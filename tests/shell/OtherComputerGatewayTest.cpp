#include "MainWindowFixture.h"
#include "support/ComputersAtWork.h"

#include "clsCompanyLocation.h"
#include "db/dbServer.h"
#include "frmDisplayBalanceSheet.h"
#include "frmDisplayInDate.h"
#include "modEntryFunction.h"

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

    // The dates of the window the keys open (each key on the screen it is typed on), read as it
    // shows; closed after. A date row of the report options screen is read as its field shows it.
    std::vector<QDate> datesOpened(std::vector<std::pair<int, Qt::Key>> keys, std::vector<const char*> properties)
    {
        std::vector<QDate> dates;
        {
            ModalDriver driver({[&](QWidget* w) {
                for (const char* property : properties)
                    dates.push_back(w->property(property).toDate());
                w->close();
            }});
            for (const auto& [screen, k] : keys)
                key(screen, k);
        }
        return dates;
    }
    // The two date rows of the report options screen the menu bar's item opens.
    std::vector<QDate> optionDates(const char* menu, int index)
    {
        QAction* item = main->MenuItem(QString::fromLatin1(menu), index);
        std::vector<QDate> dates;
        if (!item) {
            ADD_FAILURE() << menu << " " << index;
            return dates;
        }
        {
            ModalDriver driver({[&](QWidget* w) {
                auto* options = qobject_cast<frmDisplayInDate*>(w);
                EXPECT_NE(options, nullptr) << qPrintable(w->objectName());
                if (options)
                    for (int row : {0, 1})
                        dates.push_back(modEntryFunction::TextBox_Get(*options->txtSmartText(row)).toDate());
                w->close();
            }});
            item->trigger();
        }
        return dates;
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

// The other computer saves a voucher later than any this one has, while this computer's clerk
// has set his working date to an earlier day to look at it: the reports of a day or a month
// (the Day Book from the Gateway and from the menu bar, a register, the transaction summary,
// the VAT quarter) open at his working date or its month, as on any computer; the trial balance
// and the balance sheet at the company's latest voucher, the other computer's.
TEST_F(OtherComputerAtTheGateway, ItsReportsOpenAtTheWorkingDateOrTheCompanysLastVoucher)
{
    ASSERT_EQ(main->CurrentNavigator(), 1);
    elsewhere(QStringLiteral("voucher 16 2026-08-10 + voucher 16 2026-08-15"));
    const QDate companys(2026, 8, 15), working(2026, 6, 5);
    // F2 on the Gateway: the working date the clerk chose.
    main->LongDateWithSuffix(QStringLiteral("05-06-2026"));
    ASSERT_EQ(company->WorkingDay(), working);

    // Display (d), Day Book (d), as the Gateway's letters open it; then Trial Balance (t).
    key(1, Qt::Key_D);
    ASSERT_EQ(main->CurrentNavigator(), 9);
    EXPECT_EQ(datesOpened({{9, Qt::Key_D}}, {"StartingDate", "EndingDate"}), (std::vector<QDate>{working, working}));
    EXPECT_EQ(datesOpened({{9, Qt::Key_T}}, {"EndingDate"}), std::vector<QDate>{companys});
    key(9, Qt::Key_Escape);
    ASSERT_EQ(main->CurrentNavigator(), 1);
    EXPECT_EQ(datesOpened({{1, Qt::Key_B}}, {"BalanceDate"}), std::vector<QDate>{companys});
    // From the menu bar: the Day Book and the transaction summary of the working date; the
    // Payment Register from the first of its month, its period reaching the company's latest
    // voucher; the closing trial as on that voucher; the VAT return of the working date's
    // quarter (the one of the month before it: April to June).
    EXPECT_EQ(optionDates("mnuDisplayAccBook", 11), (std::vector<QDate>{working, working}));
    EXPECT_EQ(optionDates("mnuDisplayAccSumary", 51), (std::vector<QDate>{working, working}));
    EXPECT_EQ(optionDates("mnuDisplayAccBook", 81), (std::vector<QDate>{QDate(2026, 6, 1), companys}));
    EXPECT_EQ(optionDates("mnuDisplayTrial", 2).front(), companys);
    EXPECT_EQ(optionDates("mnuDisplaySTRptRJVATForm", 40), (std::vector<QDate>{QDate(2026, 4, 1), QDate(2026, 6, 30)}));

    // An earlier voucher saved at the other computer afterwards leaves the company's day as it
    // is, and the Day Book at the working date.
    elsewhere(QStringLiteral("voucher 16 2026-05-02"));
    key(1, Qt::Key_D);
    EXPECT_EQ(datesOpened({{9, Qt::Key_D}}, {"StartingDate"}), std::vector<QDate>{working});
    EXPECT_EQ(datesOpened({{9, Qt::Key_T}}, {"EndingDate"}), std::vector<QDate>{companys});
    key(9, Qt::Key_Escape);
}

} // namespace
