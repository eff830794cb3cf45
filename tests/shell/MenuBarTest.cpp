/*
 * Clicks the main window's menu items and checks which window opens with which properties, which
 * message comes instead, and which items are shown or enabled. The expectations come from the rows
 * of modMenuBar or from tables written out in the tests. WindowsOpened catches the window an item
 * opens, MessageScript the messages, and ModalDriver answers the dialogs, so these are set up
 * before the click they watch. The hub, the window registry and the company object are shared with
 * the code under test. The last test stands apart and times the splash window's own closing.
 */
#include "support/CompanyFixture.h"
#include "support/MessageScript.h"
#include "support/ModalDriver.h"
#include "support/OpenedProperties.h"
#include "support/WindowsOpened.h"
#include "support/TestEnvironment.h"

#include "clsCompany.h"
#include "clsConfigFeatureInventory.h"
#include "clsDataManager.h"
#include "clsWindowOpener.h"
#include "db/dbConnection.h"
#include "frmDate.h"
#include "frmMain.h"
#include "frmUtilGrid.h"
#include "frmSplash.h"
#include "frmUtilVchType.h"
#include "modFeatureMenus.h"
#include "modMenuAdministration.h"
#include "modMenuBar.h"
#include "modPassword.h"
#include "modStartup.h"
#include "SmartTextBox.h"
#include "ui/VSFlexGrid.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QFile>
#include <QMenu>
#include <QSet>
#include <QTest>
#include <QElapsedTimer>
#include <QTimer>
#include <chrono>
#include <thread>

namespace {

using modMenuBar::Row;

// A company with its super user "Admin" (password "adm@123") and an operator "Clerk" logged in
// as the test needs, and the main window over it.
class MenuBarTest : public CompanyTest
{
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        // The low count is set before any password is hashed, as the users are created and logged
        // in for each test and hashing at full strength would slow them all. The hub must hold the
        // company before the users, the login and the main window are made.
        modPassword::SetIterationsForTesting(1000);
        company = std::make_shared<clsCompany>();
        hub().setCompanyObject(company);
        ASSERT_TRUE(company->CreateNewUser(QStringLiteral("Admin"), QStringLiteral("adm@123")));
        // The operator is written straight into the table with CM1 2, and the password goes in
        // hashed, in the form that EnterUserLogin checks.
        db().execute(QStringLiteral("INSERT INTO USER_MASTER (USER_CODE, USER_NAME, USER_PASSWORD, CM1) "
                                    "VALUES (2, 'Clerk', ?, 2)"),
                     {HashPassword(QStringLiteral("clerk1"))});
        company->Load1(); // gives no result of its own
        login(QStringLiteral("Admin"), QStringLiteral("adm@123"));
        main = std::make_unique<frmMain>();
    }
    void TearDown() override
    {
        // The window goes first, while the hub still holds the company it was built over. The
        // iteration count is put back to 0 so that the testing value does not reach other tests.
        main.reset();
        hub().setCompanyObject(nullptr);
        modPassword::SetIterationsForTesting(0);
        CompanyTest::TearDown();
    }
    void login(const QString& name, const QString& password)
    {
        // The user logged in before is cleared first, so a test can change from the super user to
        // the operator midway and keep the same main window.
        company->UserMaster().Clear();
        ASSERT_TRUE(company->EnterUserLogin(name, password));
    }
    void click(const char* array, int index) { main->MenuClick(QString::fromLatin1(array), index); }
    // The password prompt answered with a text.
    static ModalDriver::Step password(const char* typed)
    {
        // The lambda keeps the pointer and not a copy of the text, so the text must live until the
        // prompt has been answered. The string literals passed by the tests do.
        return [typed](QWidget* w) {
            type(w, "txtSmartText_0", QString::fromLatin1(typed));
            QTest::keyClick(field(w, QStringLiteral("txtSmartText_0")), Qt::Key_Return);
        };
    }
    QAction* item(const char* array, int index) const { return main->MenuItem(QString::fromLatin1(array), index); }
    // Whether the user can click the item: shown and enabled under shown, enabled headings.
    bool reachable(const Row& row) const
    {
        QString array = row.array;
        int index = row.index;
        // The walk starts at the item and climbs from heading to heading until an array has none
        // above it. One hidden or disabled step on the way is enough to make the item unreachable,
        // even if its own action is shown and enabled. An item of mnuTransSales, for example, is
        // lost when its heading mnuTransSub 11 is hidden.
        while (!array.isEmpty()) {
            const QAction* action = main->MenuItem(array, index);
            if (!action || !action->isVisible() || !action->isEnabled())
                return false;
            const Row* heading = modMenuBar::HeadingOf(array);
            array = heading ? heading->array : QString();
            index = heading ? heading->index : 0;
        }
        return true;
    }

    // The hub holds this same object, so a setting or user changed here by a test is what the main
    // window sees too.
    std::shared_ptr<clsCompany> company;
    std::unique_ptr<frmMain> main;
};

// A row of the Administration menu, whose items the Administration menu's tests go through.
bool Administration(const Row& row)
{
    // The set is built once, on the first call, and then kept. A row counts by its array name
    // alone, whatever its index.
    static const QSet<QString> arrays = [] {
        QSet<QString> names;
        for (const Row& admin : modMenuAdministration::Rows())
            names.insert(admin.array);
        return names;
    }();
    return arrays.contains(row.array);
}

// What the user knows an item by: its caption without access-key marks.
QString shownCaption(const Row& row)
{
    QString text = row.caption;
    // In a menu caption "&&" stands for one visible ampersand, so "Profit && Loss" is compared as
    // "Profit & Loss", the way a message spells it.
    text.replace(QStringLiteral("&&"), QStringLiteral("&"));
    return text;
}

std::string where(const Row& row)
{
    // The text has the form "mnuDisplayIntrest 1". It labels failures and is also what the list of
    // refused items is compared with, so the two must keep the same form.
    return QStringLiteral("%1 %2").arg(row.array).arg(row.index).toStdString();
}

QStringList names(const clsWindowOpener::PropertyList& properties)
{
    // The names keep the order of the property list, which is what the order checks rely on.
    QStringList list;
    for (const auto& property : properties)
        list << property.first;
    return list;
}

} // namespace

TEST_F(MenuBarTest, EveryItemOpensItsWindowWithItsPropertiesInOrderOrSaysItIsNotAvailableYet)
{
    // Each window asked first as not registered, whatever tests before it registered: the
    // item names its caption.
    for (const Row& row : modMenuBar::Rows())
        if (const auto* open = std::get_if<modMenuBar::OpenWindow>(&row.action); open && !Administration(row))
            clsWindowOpener::Unregister(open->window);
    int windows = 0;
    for (const Row& row : modMenuBar::Rows()) {
        const auto* open = std::get_if<modMenuBar::OpenWindow>(&row.action);
        if (!open || Administration(row))
            continue;
        SCOPED_TRACE(where(row));
        ++windows;
        // A new script for each click, so that the texts compared are those of this one item.
        MessageScript answers;
        main->MenuClick(row.array, row.index);
        EXPECT_EQ(answers.texts(), QStringList{clsWindowOpener::NotAvailableText(shownCaption(row))});
    }
    // The count shows that the loop really went through the menu and did not skip its rows. It
    // changes whenever a row that opens a window is added or taken away outside the Administration
    // menu.
    EXPECT_EQ(windows, 337);

    // Then the windows as the program registers them at start (its program folder made and
    // the splash registered by the program itself): the real window of each item opens with
    // the item's properties, each as the window takes it, those it takes undeclared in the
    // item's order; a window the program has not says it is not available yet. An item the
    // user cannot reach (hidden, or under a hidden heading) opens nothing but the window's
    // refusal, unless an item the user reaches offers the same window.
    modGloble::PrepareProgramFolder();
    modGloble::RegisterWindows();
    clsWindowOpener::Register(QStringLiteral("frmSplash"), [](QWidget* owner) { return new frmSplash(owner); });
    // The items are noted in the order of the rows and compared as an exact list at the end. A
    // setting that newly hides an item, or newly offers one of these, therefore shows up there
    // unless another reachable item opens the same window.
    QStringList refused;
    for (const Row& row : modMenuBar::Rows()) {
        const auto* open = std::get_if<modMenuBar::OpenWindow>(&row.action);
        if (!open || Administration(row))
            continue;
        SCOPED_TRACE(where(row) + " " + open->window.toStdString());
        // Both watchers have to be in place before the click. They note the window as it is
        // opened, and orders[0] then belongs to opened[0].
        WindowsOpened window({open->window});
        std::vector<QStringList> orders;
        noteSetOrder(window, orders);
        MessageScript told;
        main->MenuClick(row.array, row.index);
        // A row may name a window that the program does not register. The message alone is checked
        // then, and the caption in it must be the one the user reads in the menu.
        if (!clsWindowOpener::IsRegistered(open->window)) {
            EXPECT_TRUE(window.opened.empty());
            EXPECT_EQ(told.texts(), QStringList{clsWindowOpener::NotAvailableText(shownCaption(row))});
            continue;
        }
        // Both conditions are needed. An unreachable item may still open its window when another
        // item grants the same one, and then it goes on to the property checks below like any
        // other.
        if (!reachable(row) && window.opened.empty()) {
            EXPECT_EQ(told.texts(), QStringList{QStringLiteral("You are not allowed to open this window.")});
            refused << QString::fromStdString(where(row));
            continue;
        }
        // This has to stop the test on failure, since the lines below index the first opened
        // window and its order.
        ASSERT_EQ(window.opened.size(), 1u) << told.texts().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(inOrder(orders[0], names(open->properties)), inOrder(names(open->properties), orders[0]));
        // Values are compared by SameAsGiven and not by plain equality, because a window may hold
        // a property in its own way, such as a key turned into capitals.
        for (const auto& [name, value] : open->properties)
            EXPECT_TRUE(SameAsGiven(window.opened[0].properties.value(name), value))
                << name.toStdString() << ": " << propertiesText(window.opened[0].properties);
        EXPECT_TRUE(told.texts().isEmpty()) << told.texts().join(QLatin1Char('|')).toStdString();
    }
    // The items no setting offers: the group summary's own Group Summary, the interest, the
    // depreciation chart and the excise reports.
    EXPECT_EQ(refused, QStringList({"mnuDisplayAccGrpSumary 81", "mnuDisplayIntrest 1", "mnuDisplayIntrest 2",
                                    "mnuDisplayIntrest 3", "mnuDisplayDepreChart 1", "mnuDisplayDepreChart 2",
                                    "mnuDisplayExiseSub 1", "mnuDisplayExiseSub 2", "mnuDisplayExiseSub 3",
                                    "mnuDisplayExiseSub 4", "mnuDisplayExiseSub 5", "mnuDisplayExiseSub 6",
                                    "mnuDisplayExiseSub 8"}));
}

// One expected opening: the item that is clicked, the window that must come up and the properties
// it must receive. The properties are listed in the order in which they are to be set.
struct Opening
{
    const char* array;
    int index;
    const char* window;
    clsWindowOpener::PropertyList properties;
};

TEST_F(MenuBarTest, ItemsOpenTheirWindowsWithTheKeysAndTypesOfTheirKinds)
{
    // The windows as the program registers them at start (the splash by the program itself).
    modGloble::RegisterWindows();
    clsWindowOpener::Register(QStringLiteral("frmSplash"), [](QWidget* owner) { return new frmSplash(owner); });
    // Texts are turned into QString here because the test also compares the type of each value.
    // The bare numbers in the table become int, so a window given the text "9" in place of the
    // number 9 fails.
    const auto S = [](const char* text) { return QVariant(QString::fromLatin1(text)); };
    const QString F = QStringLiteral("FormType"), D = QStringLiteral("DisplayForm");
    const Opening cases[] = {
        {"mnuTransSales", 1, "frmTransInvAdd", {{F, 9}}},
        {"mnuTransPayment", 1, "frmTransVoucherAdd", {{F, 19}}},
        {"mnuTransSales", 11, "frmOptionsQuery", {{QStringLiteral("VoucherString"), S("Sales Invoice")}, {F, 9}}},
        {"mnuTransPayment", 11, "frmOptionsQuery", {{QStringLiteral("VoucherString"), S("Payment Voucher")}, {F, 19}}},
        {"mnuTransPurch", 21, "frmTransList", {{QStringLiteral("Options"), S("PRINT")}, {F, 2}}},
        {"mnuTransPurch", 3, "frmTransList", {{F, 2}}},
        {"mnuTransOpStock", 27, "frmTransModify", {{QStringLiteral("Flag"), S("BARCODE")}, {F, 31}}},
        {"mnuTransMtRcpt", 2, "frmTransModify", {{F, 4}}},
        {"mnuTransFormsIssued", 1, "frmTransFormsAdd", {{F, 22}}},
        {"mnuTransProduction", 1, "frmTransProduction", {{F, 6}}},
        {"mnuTransCarrier", 21, "frmTransList", {{QStringLiteral("Options"), S("PRINT")}, {F, 34}}},
        {"mnuTransPurchRetVch", 11, "frmOptionsQuery",
         {{QStringLiteral("VoucherString"), S("Purchase Return Voucher")}, {F, 30}}},
        {"mnuDisplaySub", 0, "frmDisplayBalanceSheet", {{F, S("BALANCE_SHEET")}}},
        {"mnuDisplaySaleAna", 1, "frmOptions", {{F, S("SALES_ITEM_WISE")}}},
        {"mnuDisplayPurcAna", 14, "frmOptionsSalePurcAnal", {{F, S("PURCH_ONE_ITEM_GROUP_PARTY")}}},
        {"mnuDisplayIssuAna", 2, "frmOptionsSalePurcAnal", {{F, S("ISRCT_ITEM_GROUP_WISE")}}},
        {"mnuDisplaySaleAna", 36, "frmDisplayInDate", {{D, S("SALES_ITEM_SHADE_SIZE")}}},
        {"mnuDisplaySTRptGJVATForm", 1, "frmDisplayInDate",
         {{D, S("GJ_201A")}, {QStringLiteral("FormHeadding"), S("VAT Form - 201A")}}},
        {"mnuDisplaySTRpt", 18, "frmDisplayInDate",
         {{D, S("VAT_SALES_DETAIL_DAILY")}, {QStringLiteral("FormHeadding"), S("Sales Detail (Daily)")}}},
        {"mnuDisplaySTRptFormIss", 3, "frmDisplayInDate", {{D, S("Form_Iss_All_One")}}},
        {"mnuDisplayAccSumary", 211, "frmDisplayAccountSummary", {{F, 21}}},
        {"mnuDisplayAccGrpSumary", 211, "frmDisplayAccountSummary", {{F, 21}}},
        {"mnuDisplayAccGrpSumary", 51, "frmDisplayInDate", {{D, S("Grp_Trans_Acc_Summary")}}},
        {"mnuDisplayAccBook", 51, "frmDisplayInDate", {{D, S("Purchase")}}},
        {"mnuDisplayOutstanding", 45, "frmTransList", {{F, 9}, {QStringLiteral("Options"), S("PAYMENT_DUE")}}},
        {"mnuDisplayInvSummary", 5, "frmDisplayInventorySummary", {{F, 5}}},
        {"mnuDisplaySalesManAna", 4, "frmDisplaySalesManSummary", {{F, 2}}},
        {"mnuDisplayQrySys", 2, "frmOptionsQuery", {{QStringLiteral("VoucherString"), S("QUERY_ITEM_BALANCE")}}},
        {"mnuHouseKeepingSub", 1, "frmHouseDisplay", {{F, S("USER_LOGIN_DETAIL")}}},
        {"mnuHouseKeepingSub", 5, "frmDisplayInDate", {{D, S("AUDIT_REPORT")}}},
        {"mnuHouseKeepingSub", 43, "frmHouseVoucherReOrder", {{F, S("MISSING_VCH_CODE")}}},
        {"mnuHouseKeepingSub", 64, "frmTransList", {{F, 9}, {QStringLiteral("Options"), S("SERIAL_NUMBER")}}},
        {"mnuHelpSub", 11, "frmHelp", {}},
        {"mnuHelpSub", 31, "frmSplash", {}},
    };
    // Each case watches only its own window, so an item that opened a different one leaves the
    // list empty and fails at the size check, with the messages told instead.
    for (const Opening& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(QString::fromLatin1(c.array)).arg(c.index).toStdString());
        WindowsOpened window({QString::fromLatin1(c.window)});
        std::vector<QStringList> orders;
        noteSetOrder(window, orders);
        MessageScript told;
        click(c.array, c.index);
        ASSERT_EQ(window.opened.size(), 1u) << told.texts().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(inOrder(orders[0], names(c.properties)), inOrder(names(c.properties), orders[0]));
        for (const auto& [name, value] : c.properties) {
            // As the real window takes it (a key in capitals).
            EXPECT_TRUE(SameAsGiven(window.opened[0].properties.value(name), value))
                << name.toStdString() << " " << window.opened[0].properties.value(name).toString().toStdString();
            // Numbers go as whole numbers, keys as text.
            EXPECT_EQ(window.opened[0].properties.value(name).metaType(), value.metaType()) << name.toStdString();
        }
    }
    // The depreciation chart's submenu is never offered: its report refuses to open from it.
    WindowsOpened chart({QStringLiteral("frmDisplayDepreciation")});
    // The script is made after the loop, so that the one refusal expected here does not mix with
    // the messages of the cases above.
    MessageScript told;
    click("mnuDisplayDepreChart", 2);
    EXPECT_TRUE(chart.opened.empty());
    EXPECT_EQ(told.texts(), QStringList{QStringLiteral("You are not allowed to open this window.")});
}

TEST_F(MenuBarTest, HeadingsSeparatorsAndEntriesWithoutAReportOpenNothingOrSayInvaildIndexValue)
{
    const std::pair<const char*, int> nothing[] = {
        {"mnuDisplaySub", 1},  {"mnuDisplaySub", 5},    {"mnuDisplaySub", 25},   {"mnuDisplaySTRpt", 1},
        {"mnuDisplaySTRpt", 2}, {"mnuDisplaySTRpt", 55}, {"mnuDisplaySTRpt", 65}, {"mnuDisplayMIS", 4},
        {"mnuDisplayAccSumary", 61}, {"mnuDisplayAccGrpSumary", 71}, {"mnuDisplayInvBook", 17},
        {"mnuDisplayConsAna", 1}, {"mnuTransSub", 11}, {"mnuHouseKeepingSub", 99}, {"mnuHelpSub", 14},
    };
    // A heading or separator must do nothing at all: no message appears, not even the one for an
    // invalid index. The items below, by contrast, do reach a report handler that does not know
    // their index.
    for (const auto& [array, index] : nothing) {
        MessageScript answers;
        click(array, index);
        EXPECT_TRUE(answers.texts().isEmpty()) << array << " " << index;
    }
    const std::pair<const char*, int> invalid[] = {
        {"mnuDisplayInvSummary", 6}, {"mnuDisplayInvSummary", 7}, {"mnuDisplayInvSummary", 8},
        {"mnuDisplayInvSummary", 99}, {"mnuDisplaySaleAna", 99}, {"mnuDisplayIssuAna", 19},
    };
    for (const auto& [array, index] : invalid) {
        MessageScript answers;
        click(array, index);
        // The whole list is compared first and stops the test on a mismatch, so shown()[0] on the
        // next line is there to be read.
        ASSERT_EQ(answers.texts(), QStringList{QStringLiteral("Invaild Index Value")}) << array << " " << index;
        EXPECT_EQ(answers.shown()[0].icon, clsInformation::IconStop);
    }
}

TEST_F(MenuBarTest, TdsReportsSayTheyAreNotAvailableAndTheCompanyStaysOpen)
{
    for (int index : {1, 10, 20, 30}) {
        MessageScript answers;
        click("mnuDisplayTDSSub", index);
        ASSERT_EQ(answers.texts().size(), 1);
        EXPECT_TRUE(answers.texts()[0].contains(QStringLiteral("not available yet")));
    }
    // The refusal must have no effect beyond its message: the connection is still there and the
    // main window still takes input.
    EXPECT_NE(hub().CompanyConnection(), nullptr);
    EXPECT_TRUE(main->isEnabled());
}

TEST_F(MenuBarTest, BillToBillByDateStartsOnTheLastVouchersMonthAndOpensNothingOnEsc)
{
    modGloble::RegisterWindows();
    WindowsOpened report({QStringLiteral("frmDisplayOutstanding")});
    std::vector<QStringList> orders;
    noteSetOrder(report, orders);
    // A year without vouchers stands on its last day.
    QDate from, to;
    {
        ModalDriver driver({[&from, &to](QWidget* w) {
            auto* dialog = qobject_cast<frmDate*>(w);
            ASSERT_NE(dialog, nullptr);
            from = dialog->StartingDate();
            to = dialog->EndingDate();
            QTest::keyClick(dialog->txtSmartText(0), Qt::Key_Escape);
            QTest::keyClick(dialog->txtSmartText(0), Qt::Key_Escape);
        }});
        click("mnuDisplayOutstanding", 25);
    }
    // The working year ends on 31 March 2008 and there is no voucher to go by, so the dialog
    // offers that last day's month, from the 1st to the 31st.
    EXPECT_EQ(from, QDate(2008, 3, 1));
    EXPECT_EQ(to, QDate(2008, 3, 31));
    EXPECT_TRUE(report.opened.empty());

    // The date is given as day, month and year. The range then starts on the first of that
    // voucher's month and ends on the voucher's own day, so 20 February gives 1 to 20 February and
    // not the whole month.
    company->setLastVoucherDate(QStringLiteral("20-02-2008"));
    {
        ModalDriver driver({[&from](QWidget* w) {
            auto* dialog = qobject_cast<frmDate*>(w);
            ASSERT_NE(dialog, nullptr);
            from = dialog->StartingDate();
            // Return in each of the two boxes accepts the offered dates unchanged. The report's
            // properties below therefore show what the dialog proposed.
            QTest::keyClick(dialog->txtSmartText(0), Qt::Key_Return);
            QTest::keyClick(dialog->txtSmartText(1), Qt::Key_Return);
        }});
        click("mnuDisplayOutstanding", 25);
    }
    EXPECT_EQ(from, QDate(2008, 2, 1));
    ASSERT_EQ(report.opened.size(), 1u);
    // FormType is expected before the dates. Only the order is judged here, as the values have
    // their own checks below.
    const QStringList set({"FormType", "StartingDate", "EndingDate"});
    EXPECT_EQ(inOrder(orders[0], set), inOrder(set, orders[0]));
    EXPECT_EQ(report.opened[0].properties.value("FormType"), 3);
    EXPECT_EQ(report.opened[0].properties.value("StartingDate"), QDate(2008, 2, 1));
    EXPECT_EQ(report.opened[0].properties.value("EndingDate"), QDate(2008, 2, 20));
}

TEST_F(MenuBarTest, BillToBillByBillNumberPassesTheNumberRange)
{
    modGloble::RegisterWindows();
    WindowsOpened report({QStringLiteral("frmDisplayOutstanding")});
    std::vector<QStringList> orders;
    noteSetOrder(report, orders);
    {
        ModalDriver driver({[](QWidget* w) {
            auto* dialog = qobject_cast<frmDate*>(w);
            ASSERT_NE(dialog, nullptr);
            // The same dialog class serves for a range of numbers here, with the first box for the
            // lower end and the second for the upper. Both are typed, unlike the dates, which are
            // accepted as offered.
            QTest::keyClicks(dialog->txtSmartText(0), QStringLiteral("3"));
            QTest::keyClick(dialog->txtSmartText(0), Qt::Key_Return);
            QTest::keyClicks(dialog->txtSmartText(1), QStringLiteral("17"));
            QTest::keyClick(dialog->txtSmartText(1), Qt::Key_Return);
        }});
        click("mnuDisplayOutstanding", 30);
    }
    ASSERT_EQ(report.opened.size(), 1u);
    const QStringList set({"FormType", "FromNo", "ToNo"});
    EXPECT_EQ(inOrder(orders[0], set), inOrder(set, orders[0]));
    // The numbers are compared as doubles, so the check does not depend on the numeric type in
    // which the dialog hands them over.
    EXPECT_EQ(report.opened[0].properties.value("FromNo").toDouble(), 3.0);
    EXPECT_EQ(report.opened[0].properties.value("ToNo").toDouble(), 17.0);
}

TEST_F(MenuBarTest, BalanceForwardAndRewriteBooksAreTheSuperUsersWithThePassword)
{
    std::vector<std::tuple<long, bool, bool>> carried;
    int rewrites = 0;
    // The hook notes what it was asked for and reports success, so no new year's books are really
    // made. The test can then check the arguments and how often the call came.
    hub().hooks().createNewYearBooks = [&carried](long year, bool forward, bool books,
                                                  const std::function<void(dbConnection&)>&) {
        carried.emplace_back(year, forward, books);
        return true;
    };
    hub().hooks().rewriteBooks = [&rewrites] { ++rewrites; };
    company->setCurrentYear(QStringLiteral("2006"));
    {
        ModalDriver driver({password("adm@123")});
        click("mnuHouseKeepingSub", 25);
    }
    ASSERT_EQ(carried.size(), 1u);
    // Working year 2006 leads to 2007. The two flags show that balances are carried forward while
    // no new books are asked for.
    EXPECT_EQ(carried[0], std::make_tuple(2007L, true, false));
    {
        MessageScript none;
        ModalDriver driver({password("adm@123")});
        click("mnuHouseKeepingSub", 21);
        EXPECT_TRUE(none.texts().isEmpty());
    }
    EXPECT_EQ(rewrites, 1);
    {
        ModalDriver driver({password("wrong")});
        click("mnuHouseKeepingSub", 21);
    }
    // The wrong password must leave the count at 1: the hook is not reached a second time.
    EXPECT_EQ(rewrites, 1);
    login(QStringLiteral("Clerk"), QStringLiteral("clerk1"));
    {
        // No driver is set up here, because the operator is turned down by the message before any
        // password is asked for. The count checked at the end shows that the first carry forward
        // remained the only one.
        MessageScript refused({0});
        click("mnuHouseKeepingSub", 25);
        EXPECT_EQ(refused.texts(), QStringList{QStringLiteral("Only the Super User can do this")});
    }
    EXPECT_EQ(carried.size(), 1u);
}

TEST_F(MenuBarTest, CompactDataRestoreWithoutABackupSaysSoAndNothingElse)
{
    MessageScript answers;
    click("mnuHouseKeepingSub", 50);
    EXPECT_EQ(answers.texts(), QStringList{QStringLiteral("No Compact Data Backup Found !!!!")});
    EXPECT_EQ(answers.shown()[0].style, clsInformation::StyleOk);
}

TEST_F(MenuBarTest, MergeMastersOpensAtOnceForTheSuperUserAndOnlyWithItsPasswordForAnOperator)
{
    WindowsOpened merge({QStringLiteral("frmUtilityMargeMaster")});
    {
        MessageScript none;
        click("mnuUtilMargeMaster", 13);
        EXPECT_TRUE(none.texts().isEmpty());
    }
    ASSERT_EQ(merge.opened.size(), 1u);
    // The item's index and the form type are separate numbers: item 13 opens type 51, and item 15
    // further down opens type 53.
    EXPECT_EQ(merge.opened[0].properties.value("FormType"), 51);

    login(QStringLiteral("Clerk"), QStringLiteral("clerk1"));
    {
        MessageScript none;
        // The operator's own password is typed here, although it is valid for the login. The item
        // wants the super user's, so nothing opens, and no message is told either.
        ModalDriver driver({password("clerk1")});
        click("mnuUtilMargeMaster", 13);
        EXPECT_TRUE(none.texts().isEmpty());
    }
    EXPECT_EQ(merge.opened.size(), 1u);
    {
        // With the super user's password the operator gets the window, while the operator stays
        // the user who is logged in.
        ModalDriver driver({password("adm@123")});
        click("mnuUtilMargeMaster", 15);
    }
    ASSERT_EQ(merge.opened.size(), 2u);
    EXPECT_EQ(merge.opened[1].properties.value("FormType"), 53);

    // A user of no known type is refused.
    company->UserMaster().setUserType(QStringLiteral("7"));
    MessageScript refused({0});
    click("mnuUtilMargeMaster", 2);
    EXPECT_EQ(refused.texts(), QStringList{QStringLiteral("Only the Super User can do this")});
    EXPECT_EQ(merge.opened.size(), 2u);
}

TEST_F(MenuBarTest, TheSaleCertificateIsWrittenOnlyWhenItsDialogWasConfirmed)
{
    modGloble::RegisterWindows();
    db().execute("INSERT INTO Master (Code, MasterType, Name, ParentGrp, B11) VALUES (6001, 2, 'Ram Lal', 27, 0)");
    db().execute("INSERT INTO MasterAddressInfo (MasterCode, S21, S22) VALUES (6001, 'S/o Hari Lal', 'Rampur')");
    db().execute("INSERT INTO Master (Code, MasterType, Name, B11) VALUES (6101, 51, 'CH-778', 0)");
    db().execute("INSERT INTO Master (Code, MasterType, Name, B11) VALUES (6102, 52, 'EN-991', 0)");
    db().execute("INSERT INTO Trans1 (VchCode, VchType, VchDate, VchNo, MasterCode1, Narration1) "
                 "VALUES (41, 9, ?, 'S-41', 6001, 'State Bank')",
                 {QDate(2007, 6, 17)});
    // This row links the sale to its two masters: CM7 leads to the chassis number and CM6 to the
    // engine number. The certificate text checked at the end proves that the two are not swapped.
    db().execute("INSERT INTO Trans2 (VchCode, SrNumber, RecType, CM7, CM6) VALUES (41, 1, 2, 6101, 6102)");
    // A second voucher with a number of the same pattern but type 2, so the dialog must look at
    // the kind of voucher and not just at its number.
    db().execute("INSERT INTO Trans1 (VchCode, VchType, VchDate, VchNo) VALUES (40, 2, ?, 'S-40')", {QDate(2007, 6, 1)});
    const QString file = programFile(QStringLiteral("Form.tmp"));
    {
        // Esc straight away: no certificate is written or shown.
        MessageScript none;
        ModalDriver driver({[](QWidget* w) { pressKey(w, Qt::Key_Escape); }});
        click("mnuTransSales", 31);
        EXPECT_TRUE(none.texts().isEmpty());
    }
    EXPECT_FALSE(QFile::exists(file));
    QString date, serial, previewed, caption;
    {
        // The script has one answer, for the one refusal expected when the purchase number is
        // entered.
        MessageScript refusals({0});
        ModalDriver driver({[&](QWidget* w) {
                                EXPECT_EQ(w->windowTitle(), "Form - 21  Detail");
                                // A purchase number names no sale: refused, the focus stays.
                                type(w, "txtSmartText_0", QStringLiteral("S-40"));
                                QTest::keyClick(field(w, QStringLiteral("txtSmartText_0")), Qt::Key_Return);
                                // The number is typed in small letters on purpose. The sale is
                                // still found, and the serial box then shows it as stored, "S-41".
                                type(w, "txtSmartText_0", QStringLiteral("s-41"));
                                QTest::keyClick(field(w, QStringLiteral("txtSmartText_0")), Qt::Key_Return);
                                // Accepting the number fills the date and serial boxes. They are
                                // read here because the dialog is gone once F12 has confirmed it.
                                date = field(w, QStringLiteral("txtSmartText_1"))->text();
                                serial = field(w, QStringLiteral("txtSmartText_2"))->text();
                                type(w, "txtSmartText_3", QStringLiteral("Agricultural Tractor"));
                                pressKey(w, Qt::Key_F12);
                            },
                            [&](QWidget* preview) {
                                previewed = preview->property("FileName").toString();
                                caption = preview->property("WindowCaption").toString();
                                pressKey(preview, Qt::Key_Escape);
                            }});
        click("mnuTransSales", 31);
        EXPECT_EQ(refusals.texts(), QStringList{"Must Be Enter Valid\nVoucher Number"});
    }
    EXPECT_EQ(date, "17-06-2007");
    EXPECT_EQ(serial, "S-41");
    EXPECT_EQ(previewed, "Form.tmp");
    EXPECT_EQ(caption, main->windowTitle());
    // The checks look for single lines and values and not for the whole form, so the layout
    // between them may change without breaking the test.
    const QString text = QString::fromLatin1(fileBytes(file));
    for (const char* expected : {"Wife/Son/Daughter of        :      S/o Hari Lal",
                                 "1. Class of Vehicle                   : Agricultural Tractor",
                                 "3. Chassis Number                     : CH-778",
                                 "4. Engine Number                      : EN-991", "Ram Lal", "State Bank", "S-41",
                                 "17-06-2007"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected;
}

TEST_F(MenuBarTest, TheMenusAreBuiltFromTheRowsWithTheirFirstStates)
{
    QSet<QString> seen;
    for (const Row& row : modMenuBar::Rows()) {
        if (Administration(row))
            continue;
        SCOPED_TRACE(where(row));
        // Items are looked up by array and index, so this pair, as in "mnuTransSales_1", must not
        // occur twice. Of two rows with the same pair, a lookup could not tell which was meant.
        const QString key = row.array + QLatin1Char('_') + QString::number(row.index);
        EXPECT_FALSE(seen.contains(key)) << "twice";
        seen.insert(key);
        QAction* action = main->MenuItem(row.array, row.index);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->isSeparator(), row.isSeparator());
        if (!row.isSeparator()) {
            EXPECT_EQ(action->text(), row.caption);
        }
        // A heading must carry a menu named after its submenu, and that submenu must have rows of
        // its own. Otherwise the user would open an empty menu.
        if (!row.submenu.isEmpty()) {
            ASSERT_NE(action->menu(), nullptr);
            EXPECT_EQ(action->menu()->objectName(), row.submenu);
            EXPECT_FALSE(modMenuBar::RowsOf(row.submenu).empty());
        }
    }
    EXPECT_FALSE(item("mnuDisplaySub", 51)->isVisible());
    EXPECT_FALSE(item("mnuDisplaySub", 76)->isVisible());
    EXPECT_FALSE(item("mnuDisplayAccGrpSumary", 81)->isVisible());
    // Index 81 is shown in the account summary and hidden in the group summary, so the same index
    // in two menus does not share its state.
    EXPECT_TRUE(item("mnuDisplayAccSumary", 81)->isVisible());
    EXPECT_FALSE(item("mnuDisplayQrySys", 2)->isEnabled());
    EXPECT_TRUE(item("mnuDisplayQrySys", 1)->isEnabled());
    EXPECT_EQ(item("mnuDisplayInvBook", 12)->text(), QStringLiteral("Approval Issue Register"));
    EXPECT_EQ(item("mnuHelpSub", 11)->shortcut(), QKeySequence(Qt::Key_F1));
    // No year after the working one: nothing to carry forward to.
    EXPECT_FALSE(item("mnuHouseKeepingSub", 25)->isVisible());
    EXPECT_FALSE(item("mnuHouseKeepingSub", 30)->isVisible());
    // The company gets the year after its working year.
    db().execute(QStringLiteral("INSERT INTO FinYear (Code, YearCode, FinYearFrom, FinYearTo) VALUES "
                                "(1, 2007, #04/01/2007#, #03/31/2008#)"));
    db().execute(QStringLiteral("INSERT INTO FinYear (Code, YearCode, FinYearFrom, FinYearTo) VALUES "
                                "(2, 2008, #04/01/2008#, #03/31/2009#)"));
    // Loading the company again is enough to bring up the two items. The main window is the same
    // one, so it has to follow the company's years without being built anew.
    company->Load1();
    EXPECT_TRUE(item("mnuHouseKeepingSub", 25)->isVisible());
    EXPECT_TRUE(item("mnuHouseKeepingSub", 30)->isVisible());
}

TEST_F(MenuBarTest, KindsFollowTheCompanysFeatures)
{
    auto inventory = company->ConfigInventory();
    inventory->setOrderProcessing(false);
    inventory->setInvoiceBarCode(false);
    // Changed settings reach the menu only when its group is built again, so each change in this
    // test is followed by this call.
    modGloble::BuildFeatureMenus(modGloble::InventoryFeatures);
    for (int index : {1, 2, 3})
        EXPECT_FALSE(item("mnuTransSub", index)->isVisible()) << index;
    // The sales heading stays while the order items above it go, which shows that a feature hides
    // its own kinds and not the whole menu.
    EXPECT_TRUE(item("mnuTransSub", 11)->isVisible());
    EXPECT_FALSE(item("mnuTransOpStock", 27)->isVisible());
    EXPECT_FALSE(item("mnuTransOpStock", 26)->isVisible());
    EXPECT_TRUE(item("mnuTransSales", 31)->isVisible());
    EXPECT_TRUE(item("mnuTransSub", 104)->isVisible());
    // Switching the features back on must show the items again, so hiding them is not a one-way
    // step.
    inventory->setOrderProcessing(true);
    inventory->setInvoiceBarCode(true);
    modGloble::BuildFeatureMenus(modGloble::InventoryFeatures);
    for (int index : {1, 2, 3})
        EXPECT_TRUE(item("mnuTransSub", index)->isVisible()) << index;
    EXPECT_TRUE(item("mnuTransOpStock", 27)->isVisible());
}

TEST_F(MenuBarTest, TheKeyboardGroupListsAndF3UseTheRealPickLists)
{
    modGloble::RegisterWindows();
    WindowsOpened list({QStringLiteral("frmMasterList")});
    {
        ModalDriver driver({[](QWidget* w) {
            auto* pick = qobject_cast<frmUtilVchType*>(w);
            ASSERT_NE(pick, nullptr);
            // The keys are sent only once the box has the focus, which may come a little after the
            // dialog has appeared.
            QTRY_VERIFY(pick->txtSmartCombo()->hasFocus());
            // The beginning of the name is enough for the pick list to find the group with code
            // 27, whose code and CodeString the opened list must receive.
            QTest::keyClicks(pick->txtSmartCombo(), QStringLiteral("Sundry Deb"));
            QTest::keyClick(pick->txtSmartCombo(), Qt::Key_Return);
            QTest::keyClick(pick->txtSmartCombo(), Qt::Key_Return);
        }});
        main->Navigator_SelectedIndex(4, 13); // Account Groups, Display by group
    }
    ASSERT_EQ(list.opened.size(), 1u);
    EXPECT_EQ(list.opened[0].properties.value("FormType"), 1);
    EXPECT_EQ(list.opened[0].properties.value("ParentGrpCode").toInt(), 27);
    EXPECT_EQ(list.opened[0].properties.value("ParentGrpString").toString(),
              db().scalar(QStringLiteral("SELECT CodeString FROM Master WHERE Code = 27")).toString());

    // F3: the companies for the reports over several; OK takes the marked ones.
    db().execute(QStringLiteral("UPDATE COMPANY_MASTER SET COMPANY_NAME = 'Shree Traders'"));
    // The update renames whatever companies are stored, and the insert covers a table with none.
    // Either way the grid has a row with the name that the open company is given next.
    if (count(QStringLiteral("SELECT COUNT(*) FROM COMPANY_MASTER")) == 0)
        db().execute(QStringLiteral("INSERT INTO COMPANY_MASTER (COMPANY_CODE, COMPANY_NAME) VALUES (1, 'Shree Traders')"));
    company->setName1(QStringLiteral("Shree Traders"));
    {
        ModalDriver driver({[](QWidget* w) {
            auto* grid = qobject_cast<frmUtilGrid*>(w);
            ASSERT_NE(grid, nullptr);
            QTRY_VERIFY(grid->vsfGrid()->hasFocus());
            EXPECT_EQ(grid->findChild<QLabel*>(QStringLiteral("lblHeadding"))->text(),
                      QStringLiteral("Select Company Name"));
            // Space marks the row and F12 accepts the grid. The selection then holds the company's
            // file and not the name shown in the grid.
            QTest::keyClick(grid->vsfGrid(), Qt::Key_Space);
            QTest::keyClick(grid->vsfGrid(), Qt::Key_F12);
        }});
        QTest::keyClick(main.get(), Qt::Key_F3);
    }
    EXPECT_EQ(hub().SelectedCompanies(), QStringList{companyFile()});
    // Registrations outlast the test that made them, so the two pick lists used here are taken out
    // again for the tests that follow.
    clsWindowOpener::Unregister(QStringLiteral("frmUtilVchType"));
    clsWindowOpener::Unregister(QStringLiteral("frmUtilGrid"));
}

TEST_F(MenuBarTest, F1OpensTheKeyboardHelpFromTheMainWindow)
{
    modGloble::RegisterWindows();
    // This script takes up anything told while the window is first shown and activated, so that no
    // message box is left waiting for an answer.
    MessageScript firstActivation;
    main->show();
    // F1 is the shortcut of a menu action, and Qt delivers shortcuts to the active window, so the
    // window has to be shown and active before the key is sent.
    QApplication::setActiveWindow(main.get());
    QApplication::processEvents();
    // The watch starts after the activation, so the single opening counted below comes from the
    // key.
    WindowsOpened help({QStringLiteral("frmHelp")});
    std::vector<QStringList> orders;
    noteSetOrder(help, orders);
    QTest::keyClick(main.get(), Qt::Key_F1);
    ASSERT_EQ(help.opened.size(), 1u);
    // Opened with nothing set on it.
    EXPECT_TRUE(orders[0].isEmpty());
}

TEST_F(MenuBarTest, WindowsAndVoucherKindsAreAllowedOnlyWhereTheMenusLetTheUserReachThem)
{
    // The account master's Add item and the sales kind's Add and Modify items.
    EXPECT_TRUE(IMainWindow::MayOpen(QStringLiteral("frmMasterAccountAdd")));
    // These checks are asked without a window at hand and answer from the current state of the
    // menus. They come first to show that what is denied further down was granted before.
    EXPECT_TRUE(IMainWindow::MayEnterVoucher(9));
    EXPECT_TRUE(IMainWindow::MayModifyVoucher(9));
    // A window no menu opens and nothing guards is granted by nothing.
    EXPECT_FALSE(IMainWindow::MayOpen(QStringLiteral("frmNoMenuOpensThis")));

    // Hiding the heading hides what is under it.
    main->setMenuVisible(QStringLiteral("mnuAdminMaster"), 1, false);
    EXPECT_FALSE(IMainWindow::MayOpen(QStringLiteral("frmMasterAccountAdd")));
    main->setMenuVisible(QStringLiteral("mnuAdminMaster"), 1, true);
    EXPECT_TRUE(IMainWindow::MayOpen(QStringLiteral("frmMasterAccountAdd")));

    // The kind's own Modify item decides modifying, its Add item adding.
    main->setMenuVisible(QStringLiteral("mnuTransSales"), 2, false);
    EXPECT_TRUE(IMainWindow::MayEnterVoucher(9));
    EXPECT_FALSE(IMainWindow::MayModifyVoucher(9));
    // Hiding the whole sales heading now takes the Add item too, which hiding Modify alone did
    // not. Voucher kind 2 hangs under a different heading and stays allowed.
    main->setMenuVisible(QStringLiteral("mnuTransSub"), 11, false);
    EXPECT_FALSE(IMainWindow::MayEnterVoucher(9));
    EXPECT_TRUE(IMainWindow::MayEnterVoucher(2));
}

// The About window (the splash) that comes up late, on a busy machine, still closes itself a
// second after it appears: a close while it was still coming up left its wait on a hidden window
// for ever, and the program with it.
TEST(SplashWindow, ClosesItselfASecondAfterItAppearsHoweverLateItComesUp)
{
    frmSplash splash;
    // The wait is longer than the second the window stays up. If that second were counted from the
    // construction, it would be over before exec starts, which is the late arrival this test is
    // about.
    std::this_thread::sleep_for(std::chrono::milliseconds(1200));
    bool stuck = false;
    // This is the way out if the window never closes by itself: after five seconds it ends exec so
    // that the run can go on, and the flag makes the test fail. Having the splash as its context,
    // the timer cannot fire after the window is gone.
    QTimer::singleShot(5000, &splash, [&] {
        stuck = true;
        splash.show();   // the hidden window back, so that its wait can end
        splash.reject();
    });
    // The clock starts just before exec, so the time slept above does not count towards the
    // second.
    QElapsedTimer shown;
    shown.start();
    EXPECT_EQ(splash.exec(), QDialog::Accepted);
    EXPECT_FALSE(stuck);
    // The limit is 900 and not 1000 milliseconds, because Qt's ordinary timers may fire slightly
    // early. A window that closed at once would still fail.
    EXPECT_GE(shown.elapsed(), 900);
}
