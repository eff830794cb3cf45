/*
 * Drives the report options screen from the Display menu, with the main window and its company
 * coming from the OpenCompanyTest fixture. The first test walks the menu table, takes each entry's
 * report key and heading, and compares the title of the window that opens with the heading the key
 * should give. The others click single entries by array and index, then press F12 and Esc on the
 * screen to follow what opens next and when the screen closes. In each case the scripted messages
 * and window steps are set up before MenuClick, because the windows are handled while that call is
 * still running.
 */
#include "MainWindowFixture.h"
#include "support/OpenedProperties.h"
#include "support/WindowsOpened.h"

#include "clsConfigFeature.h"
#include "clsConfigFeatureAccount.h"
#include "clsConfigFeatureInventory.h"
#include "frmDisplayInDate.h"
#include "modFeatureMenus.h"
#include "modMenuBar.h"
#include "modReportKeys.h"
#include "modWindowRights.h"

#include <QLabel>

namespace {

using DisplayReportOptionsTest = OpenCompanyTest;

// Passed whole to WithLabels to build the expected headings. The result is compared with the
// window title letter by letter, so spelling and capitals such as "Sales man" count.
const QStringList NewCompanyLabels{"Department", "Brand/Comp", "Prod Type", "Prod Style",
                                   "Tax Category", "Shade",      "Size",      "Sales man"};

// Whether the user sees the item: it and every heading above it shown.
bool Offered(const frmMain& main, const QString& array, int index)
{
    // Starts at the item's own row and climbs by asking for the heading of the array each row
    // belongs to. The walk ends when there is no heading left, and one hidden row on the way is
    // enough to answer false.
    for (const modMenuBar::Row* row = modMenuBar::Find(array, index); row; row = modMenuBar::HeadingOf(row->array))
        if (!main.MenuVisible(row->array, row->index))
            return false;
    // Also reached when Find gives no row at all, since the loop then never runs.
    return true;
}

// Every Display menu entry that passes a report key opens the report options laid out for it;
// an entry the menus do not offer (a report no setting brings in) is refused.
TEST_F(DisplayReportOptionsTest, EveryDisplayEntryOfAReportKeyOpensTheReportOptions)
{
    // The settings that bring in reports of their own, all on.
    company->ConfigGenral()->setEnableExcise(true);
    company->ConfigGenral()->setEnableTDS(true);
    company->ConfigAccount()->setDebitCreditNotes(true);
    company->ConfigAccount()->setMaintainSalesPurchVoucher(true);
    const auto inventory = company->ConfigInventory();
    // The setters are listed as member pointers of one type, so a setter added here must take the
    // same argument as the others.
    for (auto set : {&clsConfigFeatureInventory::setEnableReturnGoods, &clsConfigFeatureInventory::setOrderProcessing,
                     &clsConfigFeatureInventory::setEnableProduction, &clsConfigFeatureInventory::setMaintainItemSplFeature,
                     &clsConfigFeatureInventory::setItemCreticalLavel, &clsConfigFeatureInventory::setMaintainSalesMan})
        ((*inventory).*set)(true);
    // Has to follow the setters above, so that the menus are built with the settings already on.
    for (int group : {modGloble::GeneralFeatures, modGloble::AccountingFeatures, modGloble::InventoryFeatures})
        modGloble::BuildFeatureMenus(group);
    QStringList keys;
    int refused = 0;
    for (const modMenuBar::Row& row : modMenuBar::Rows()) {
        // Gives null for a row whose action is of another kind, and the test below then skips that
        // row.
        const auto* open = std::get_if<modMenuBar::OpenWindow>(&row.action);
        if (!open || open->window != QLatin1String("frmDisplayInDate") || !row.array.startsWith(QLatin1String("mnuDisplay")))
            continue;
        QString key, heading;
        for (const auto& [name, value] : open->properties) {
            // Upper case here matters twice: for the lookup in Find and for the case-sensitive
            // contains checks after the loop.
            if (name == QLatin1String("DisplayForm"))
                key = value.toString().toUpper();
            if (name == QLatin1String("FormHeadding"))
                heading = value.toString();
        }
        const modReportKeys::ReportKey* entry = modReportKeys::Find(key);
        // Skipped before the key is noted, so unknown keys and plain date range reports count
        // neither in keys nor in refused.
        if (!entry || entry->layout == modReportKeys::Layout::DateRange)
            continue;
        SCOPED_TRACE(key.toStdString());
        // Noted before the entry is known to be offered, so keys holds the refused entries too,
        // and a key used by two entries appears twice.
        keys << key;
        if (!Offered(*main, row.array, row.index)) {
            MessageScript answers({0});
            main->MenuClick(row.array, row.index);
            EXPECT_EQ(shown(answers), QStringList{modWindowRights::WindowRefusedText()});
            ++refused;
            continue;
        }
        // Kept outside the step because the window is already closed when the title is compared.
        QString title;
        ModalDriver driver({[&title](QWidget* w) {
            title = w->windowTitle();
            EXPECT_NE(qobject_cast<frmDisplayInDate*>(w), nullptr);
            w->close();
        }});
        main->MenuClick(row.array, row.index);
        // Headings name the inventory labels of a new company, or come with the menu entry.
        if (!(entry->flags & modReportKeys::HeadingFromOpener))
            heading = modReportKeys::WithLabels(entry->heading, NewCompanyLabels);
        // Without this, an entry flagged to bring its own heading but carrying none could still
        // match a title with nothing between the brackets.
        EXPECT_FALSE(heading.isEmpty());
        EXPECT_EQ(title, QStringLiteral("Report Options ( %1 )").arg(heading));
    }
    // Guards against a loop that skipped its rows and so checked nothing: these keys must have
    // been met on the way.
    for (const char* key : {"DAYBOOK", "SALES_RETURN", "ACC_REG_PURCHASE_SUNDRY", "MONTHLY_SALES_SUMMARY",
                            "GRP_TRANS_ACC_SUMMARY", "TRIALOPENALPHA", "OUTSTAND_AGEINGPAY", "BANK_RECON_STATMENT",
                            "CREDIT_LIMIT", "STOCKOPENINGSHADESIZEHOR", "IMCLEDGER", "INV_PRODUCTION_REG",
                            "IGROUPSUMMARY", "ORDER_REP_PARTY", "MIS_REORD_LEVEL", "SALES_REGISTER_VAT",
                            "FORM_ISS_ALL_ONE", "VAT_RETURN_10", "GJ_201A", "PROD_ANA_SIZE", "SALES_MAN_DAILY",
                            "PURCH_ITEM_SHADE_SIZE", "BILL_BY_NUMBER", "BILL_BY_ADVANCE"})
        EXPECT_TRUE(keys.contains(QString::fromLatin1(key))) << key;
    // Only entries under headings no setting shows (the consumption analysis) stay refused.
    EXPECT_GT(refused, 0);
    // Whole-number division: with 50 keys the limit is 12, so at most 11 may be refused.
    EXPECT_LT(refused, keys.size() / 4);
}

TEST_F(DisplayReportOptionsTest, ShowOpensTheReportOrSaysItIsNotAvailableYet)
{
    {
        // A report that exists opens over the screen.
        MessageScript answers;
        int bookType = 0;
        // The second step runs inside the first one's F12 press, while the report is open. The
        // lines after that key press therefore see the options screen again.
        ModalDriver driver({[](QWidget* w) {
                                chooseIn(w, 3, QStringLiteral("Cash"));
                                pressKey(w, Qt::Key_F12);
                                // The report closed; the screen stays until Esc twice on the chosen account.
                                EXPECT_TRUE(w->isVisible());
                                pressEscTwice(w);
                            },
                            [&bookType](QWidget* w) {
                                EXPECT_EQ(w->objectName(), QStringLiteral("frmDisplayAccountBooks"));
                                bookType = w->property("FormType").toInt();
                                w->close();
                            }});
        main->MenuClick(QStringLiteral("mnuDisplayAccBook"), 21);
        // Starts at 0, so a report that never opened fails here as well.
        EXPECT_EQ(bookType, 2);
        EXPECT_TRUE(shown(answers).isEmpty());
    }
    {
        // The shade-and-size analysis, once told as not available, opens over the screen.
        MessageScript answers;
        QString key;
        ModalDriver driver({[](QWidget* w) {
                                pressKey(w, Qt::Key_F12);
                                EXPECT_TRUE(w->isVisible());
                                pressEscTwice(w);
                            },
                            [&key](QWidget* w) {
                                EXPECT_EQ(w->objectName(), QStringLiteral("frmDisplayAnalysis"));
                                key = w->property("FormType").toString();
                                w->close();
                            }});
        main->MenuClick(QStringLiteral("mnuDisplaySaleAna"), 36);
        EXPECT_EQ(key, QStringLiteral("SALES_ITEM_SHADE_SIZE"));
        EXPECT_TRUE(shown(answers).isEmpty());
    }
    {
        // The re-order level list, once told as not available, opens over the screen.
        MessageScript answers;
        int kind = 0;
        ModalDriver driver({[](QWidget* w) {
                                pressKey(w, Qt::Key_F12);
                                EXPECT_TRUE(w->isVisible());
                                pressEscTwice(w);
                            },
                            [&kind](QWidget* w) {
                                EXPECT_EQ(w->objectName(), QStringLiteral("frmDisplayMISReport"));
                                kind = w->property("FormType").toInt();
                                w->close();
                            }});
        main->MenuClick(QStringLiteral("mnuDisplayMISCriticalLevel"), 3);
        EXPECT_EQ(kind, 5);
        EXPECT_TRUE(shown(answers).isEmpty());
    }

    WindowsOpened books({QStringLiteral("frmDisplayAccountBooks")});
    std::vector<QStringList> orders;
    noteSetOrder(books, orders);
    {
        ModalDriver driver({[](QWidget* w) {
            pressKey(w, Qt::Key_F12);
            pressKey(w, Qt::Key_Escape);
        }});
        main->MenuClick(QStringLiteral("mnuDisplayAccBook"), 81);
    }
    // Stops the test before opened[0] is read from an empty list.
    ASSERT_EQ(books.opened.size(), 1u);
    EXPECT_EQ(books.opened[0].properties.value(QStringLiteral("FormType")), 8);
    const QStringList set({"FormType", "StartingDate", "EndingDate"});
    EXPECT_EQ(inOrder(orders[0], set), inOrder(set, orders[0]));
}

// Text typed into the pick row of the options screen: the first Esc takes the typing back
// and leaves the screen open; the second closes it.
TEST_F(DisplayReportOptionsTest, TheFirstEscUndoesTheTypedPickRowAndTheSecondCloses)
{
    // Each of the four starts at the opposite of what is expected, so a step that never ran, or
    // left early, cannot pass.
    bool typed = false;
    bool openAfterFirst = false;
    QString afterFirst = QStringLiteral("unread");
    bool openAfterSecond = true;
    {
        ModalDriver driver({[&](QWidget* w) {
            SmartTextBox* pick = field(w, "txtSmartCombo_3");
            // A failed ASSERT here leaves only this step; the test itself goes on to the checks at
            // the end.
            ASSERT_TRUE(pick && pick->hasFocus() && pick->Text().isEmpty());
            QTest::keyClicks(pick, QStringLiteral("Ca"));
            typed = !pick->Text().isEmpty();
            pressKey(w, Qt::Key_Escape);
            openAfterFirst = w->isVisible();
            // Read before the second Esc, while the screen is still open.
            afterFirst = pick->Text();
            pressKey(w, Qt::Key_Escape);
            openAfterSecond = w->isVisible();
            // Lets MenuClick return even if the second Esc left the screen open, so the failure is
            // reported by the check below.
            if (openAfterSecond)
                w->close();
        }});
        main->MenuClick(QStringLiteral("mnuDisplayAccBook"), 21);
    }
    EXPECT_TRUE(typed);
    EXPECT_TRUE(openAfterFirst);
    EXPECT_EQ(afterFirst, QString());
    EXPECT_FALSE(openAfterSecond);
}

} // namespace
