#include "MainWindowFixture.h"
#include "StoredVouchers.h"

#include "frmDisplayBalanceSheet.h"
#include "frmDisplayBankStatment.h"
#include "frmDisplayInDate.h"
#include "frmDisplayOrderReport.h"

#include <QLabel>

namespace {

// Windows opened through the main window's menus and keyboard menus, read as the user reads
// them: captions, keys, focus and figures.
class ReadableWindowsTest : public OpenCompanyTest
{
protected:
    // The caption of the window the menu item opens (over the report options, which are
    // shown with F12 when the window comes from them).
    QString captionOf(const char* array, int index, bool options, const QString& account = QString())
    {
        QString caption;
        MessageScript answers;
        std::vector<ModalDriver::Step> steps;
        if (options)
            steps.push_back([account](QWidget* w) {
                EXPECT_NE(qobject_cast<frmDisplayInDate*>(w), nullptr);
                if (!account.isEmpty())
                    chooseIn(w, 3, account);
                pressKey(w, Qt::Key_F12);
                pressEscTwice(w);
            });
        steps.push_back([&caption](QWidget* w) {
            caption = w->windowTitle();
            w->close();
        });
        {
            ModalDriver driver(steps);
            main->MenuClick(QString::fromLatin1(array), index);
        }
        return caption;
    }
};

TEST_F(ReadableWindowsTest, AReportWindowIsCaptionedByWhatItShows)
{
    StoredVouchers::BankReceipt(db(), company->FinYearFrom().addDays(9));
    EXPECT_EQ(captionOf("mnuDisplaySub", 0, false), "Balance Sheet");
    EXPECT_EQ(captionOf("mnuDisplayBankRec", 3, true, QStringLiteral("State Bank")), "Bank Reconsiliation Statment");
    company->ConfigInventory()->setOrderProcessing(true);
    modGloble::BuildFeatureMenus(modGloble::InventoryFeatures);
    EXPECT_EQ(captionOf("mnuDisplayOrderReport", 1, true, QStringLiteral("Ram Lal")), "Order Status");

    // Profit and loss from the keyboard menu of the Gateway.
    QString caption;
    {
        MessageScript answers;
        ModalDriver driver({[&caption](QWidget* w) {
            caption = w->windowTitle();
            w->close();
        }});
        key(1, Qt::Key_P);
    }
    EXPECT_EQ(caption, "Profit & Loss A/c");
}

} // namespace
