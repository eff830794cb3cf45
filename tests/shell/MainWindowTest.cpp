#include "support/MessageScript.h"
#include "support/TestEnvironment.h"

#include "Navigator.h"
#include "support/ModalDriver.h"
#include "clsCompany.h"
#include "clsConfigCompanyLink.h"
#include "clsDataManager.h"
#include "clsWindowOpener.h"
#include "frmMain.h"
#include "clsConfigInvLabel.h"
#include "modCreateCompany.h"
#include "modFeatureMenus.h"
#include "modStartup.h"
#include "dvError.h"
#include "frmCompany.h"
#include "frmConfigFeature.h"
#include "ui/VSFlexGrid.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDate>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <memory>

namespace {

// The messages shown, without the one-time warning about the system's date format.
QStringList shown(const MessageScript& script)
{
    QStringList texts;
    for (const QString& text : script.texts())
        if (!text.startsWith(QLatin1String("Please Change Date")))
            texts << text;
    return texts;
}

class MainWindowTest : public DvTest
{
protected:
    void SetUp() override
    {
        DvTest::SetUp();
        QCoreApplication::setApplicationVersion(QStringLiteral("1.0.0"));
        company = std::make_shared<clsCompany>();
        hub().setCompanyObject(company);
        company->InstallHubHooks(hub());
        clsConfigCompanyLink::Install(company.get());
        modCreateCompany::Install();
        modGloble::RegisterWindows();
        main = std::make_unique<frmMain>();
        // The first activation checks the system's date format once; that warning is no part
        // of these tests.
        MessageScript firstActivation;
        main->show();
        QApplication::setActiveWindow(main.get());
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        main.reset();
        hub().closeCompanyConnection();
        clsConfigCompanyLink::Install(nullptr);
        DvTest::TearDown();
    }
    Navigator* nav(int i) const { return main->navigator(i); }
    void key(int screen, Qt::Key k) { QTest::keyClick(nav(screen), k); }
    bool enabled(const char* top) const { return main->TopMenu(QString::fromLatin1(top))->menuAction()->isEnabled(); }
    bool item(int index) const { return main->MenuItem(QStringLiteral("mnuCompanySub"), index)->isEnabled(); }

    // New company "Shree Traders" (year from 1 April 2026) with its super user, from screen 0.
    void createCompany(const QString& name = QStringLiteral("Shree Traders"))
    {
        ModalDriver driver({[name](QWidget* w) {
                                EXPECT_EQ(w->windowTitle(), QStringLiteral("Add New Company"));
                                type(w, "txtSmartText_0", name);
                                type(w, "txtSmartText_2", QStringLiteral("01/04/2026"));
                                type(w, "txtSmartText_3", QStringLiteral("01/04/2026"));
                                pressKey(w, Qt::Key_F12);
                            },
                            [](QWidget* w) {
                                EXPECT_EQ(w->windowTitle(), QStringLiteral("Super User Password Entry"));
                                type(w, "txtSmartText1_0", QStringLiteral("Owner"));
                                type(w, "txtSmartText1_1", QStringLiteral("own#1"));
                                type(w, "txtSmartText1_2", QStringLiteral("own#1"));
                                pressKey(w, Qt::Key_F12);
                            }});
        key(0, Qt::Key_C);
    }
    // Opens the company from the list and logs the super user in.
    void openCompany(const QString& name = QStringLiteral("Shree Traders"), bool stays = false)
    {
        QString listed;
        ModalDriver driver({[&listed, name](QWidget* w) {
                                auto* grid = w->findChild<VSFlexGrid*>(QStringLiteral("vsfCompany"));
                                if (const QString picture = qEnvironmentVariable("DOVRANE_SCREENSHOT"); !picture.isEmpty())
                                    w->grab().save(picture + QStringLiteral(".list.png"));
                                QTest::keyClick(grid, Qt::Key(name.at(0).toUpper().unicode()));
                                listed = grid->TextMatrix(grid->Row(), 0);
                                QTest::keyClick(grid, Qt::Key_Return);
                            },
                            [name, stays](QWidget* w) {
                                EXPECT_EQ(w->windowTitle(), QStringLiteral("Login - ") + name);
                                type(w, "txtSmartText1_0", QStringLiteral("Owner"));
                                type(w, "txtSmartText1_1", QStringLiteral("own#1"));
                                pressKey(w, Qt::Key_F12);
                                if (stays)
                                    QTimer::singleShot(50, [] {
                                        if (QWidget* list = QApplication::activeModalWidget())
                                            list->close();
                                    });
                            }});
        key(0, Qt::Key_S);
        EXPECT_EQ(listed, name);
    }

    std::shared_ptr<clsCompany> company;
    std::unique_ptr<frmMain> main;
};

const QString Caption2026 =
    QStringLiteral("Dovrane v1.0.0 :   Company - Shree Traders    F.Y. (   From 01-04-2026 to 31-03-2027   )");

TEST_F(MainWindowTest, NewCompanyLoginCaptionMenusYearChangeCloseAndReopen)
{
    MessageScript answers;
    answers.answer({0, 0});
    EXPECT_EQ(main->windowTitle(), QStringLiteral("Dovrane v1.0.0"));
    EXPECT_FALSE(nav(0)->isHidden());
    EXPECT_FALSE(enabled("mnuTrans"));
    EXPECT_TRUE(item(1));
    EXPECT_FALSE(item(3));

    createCompany();
    EXPECT_EQ(shown(answers).join(QLatin1Char('|')).toStdString(), "New Company Successfully Created|Super User Created");
    EXPECT_EQ(hub().CompanyConnection(), nullptr);
    EXPECT_TRUE(QFileInfo::exists(dataDirectory() + QStringLiteral("/Comp0001/Data.db")));

    openCompany();
    EXPECT_EQ(main->windowTitle(), Caption2026);
    EXPECT_TRUE(enabled("mnuTrans"));
    EXPECT_TRUE(enabled("mnuAdministration"));
    EXPECT_FALSE(item(1));
    EXPECT_FALSE(item(2));
    EXPECT_TRUE(item(3));
    EXPECT_TRUE(item(18));
    EXPECT_FALSE(item(50));
    EXPECT_TRUE(nav(0)->isHidden());
    EXPECT_FALSE(nav(1)->isHidden());
    EXPECT_EQ(main->lblCaptions(1)->text(), frmMain::LongDateCaption(QDate(2026, 4, 1)));
    EXPECT_EQ(main->lblCaptions(3)->text(), QStringLiteral("1-4-2026 to 31-3-2027"));
    // DOVRANE_SCREENSHOT names a PNG file for a picture of the window with the company open.
    if (const QString picture = qEnvironmentVariable("DOVRANE_SCREENSHOT"); !picture.isEmpty()) {
        main->resize(1280, 800);
        QTest::qWait(200);
        EXPECT_TRUE(main->grab().save(picture));
    }

    // Keyboard menus: hot key into a sub-menu, Esc back, Enter on the highlighted entry.
    key(1, Qt::Key_A);
    EXPECT_EQ(main->CurrentNavigator(), 2);
    EXPECT_EQ(main->lblNavigatorHeadder(2)->text(), QStringLiteral("Gateway of Dovrane . . ."));
    key(2, Qt::Key_B);
    EXPECT_EQ(main->CurrentNavigator(), 8);
    EXPECT_EQ(nav(8)->NavigatorHead(), QStringLiteral("Bill Sundry"));
    key(8, Qt::Key_Escape);
    EXPECT_EQ(main->CurrentNavigator(), 2);
    key(2, Qt::Key_Escape);
    EXPECT_EQ(main->CurrentNavigator(), 1);
    key(1, Qt::Key_End);
    key(1, Qt::Key_Up);
    key(1, Qt::Key_Return); // 32 Multi-Account Printing
    EXPECT_EQ(main->CurrentNavigator(), 16);
    key(16, Qt::Key_Escape);

    // A window that does not exist yet is said to be missing; the company stays open.
    answers.answer({0});
    key(1, Qt::Key_V);
    EXPECT_TRUE(shown(answers).last().contains(QStringLiteral("not available yet")));
    EXPECT_EQ(main->windowTitle(), Caption2026);

    // A new working year needs the super user's password; then back to the first year.
    answers.answer({1});
    {
        ModalDriver driver({[](QWidget* w) {
            type(w, "txtSmartText_0", QStringLiteral("own#1"));
            pressKey(w, Qt::Key_Return);
        }});
        main->mnuChangeFinYear_Click(QStringLiteral("NEW_2027"));
    }
    EXPECT_EQ(shown(answers).last(), QStringLiteral("Closing Balance Carry Forward to Next Year ???"));
    EXPECT_EQ(main->windowTitle(),
              QStringLiteral("Dovrane v1.0.0 :   Company - Shree Traders    F.Y. (   From 01-04-2027 to 31-03-2028   )"));
    main->mnuChangeFinYear_Click(QStringLiteral("2026"));
    EXPECT_EQ(main->windowTitle(), Caption2026);

    // Exit is refused while the company is open.
    answers.answer({0});
    main->close();
    EXPECT_EQ(shown(answers).last(), QStringLiteral("Please Close Company Before Exit From Dovrane"));

    key(1, Qt::Key_Q);
    EXPECT_EQ(main->windowTitle(), QStringLiteral("Dovrane v1.0.0"));
    EXPECT_FALSE(enabled("mnuTrans"));
    EXPECT_TRUE(item(1));
    EXPECT_FALSE(item(3));
    EXPECT_FALSE(nav(0)->isHidden());
    EXPECT_TRUE(nav(1)->isHidden());
    EXPECT_EQ(hub().CompanyConnection(), nullptr);

    openCompany();
    EXPECT_EQ(main->windowTitle(), Caption2026);
    key(1, Qt::Key_Q);

    // No company open: exit asks, and No keeps the program.
    answers.answer({1});
    key(0, Qt::Key_Q);
    EXPECT_EQ(shown(answers).last(), QStringLiteral("Do You Want Exit From Dovrane"));
    EXPECT_TRUE(main->isVisible());
}

TEST_F(MainWindowTest, FailedOpeningLeavesNoCompanyAndTheNextChoiceOpensItsOwnDatabase)
{
    MessageScript answers;
    answers.answer({0, 0, 0, 0});
    createCompany(QStringLiteral("Alpha Stores"));
    createCompany(QStringLiteral("Beta Mills"));
    // The opening of Alpha fails half-way, after the login and the menus.
    struct FailingLink : frmCompany::MainWindowLink
    {
        frmMain* main;
        void ApplyUserMenus() override { main->ApplyUserMenus(); }
        void ResetMainCaption() override { main->ResetMainCaption(); }
        void ShowCompanyCaptions() override { throw dvError(3021, QStringLiteral("No current record")); }
        void setUsersMenuVisible(bool visible) override { main->setUsersMenuVisible(visible); }
        void setAutoBackupTimer(int minutes) override { main->setAutoBackupTimer(minutes); }
    } failing;
    failing.main = main.get();
    frmCompany::MainWindowLink::Install(&failing);
    openCompany(QStringLiteral("Alpha Stores"), true);
    frmCompany::MainWindowLink::Install(main.get());
    EXPECT_TRUE(shown(answers).last().contains(QStringLiteral("No current record")));
    EXPECT_EQ(main->windowTitle(), QStringLiteral("Dovrane v1.0.0"));
    EXPECT_EQ(hub().CompanyConnection(), nullptr);
    EXPECT_FALSE(enabled("mnuTrans"));
    EXPECT_TRUE(item(1));
    EXPECT_FALSE(nav(0)->isHidden());
    EXPECT_TRUE(company->UserMaster().Name1().isEmpty());

    openCompany(QStringLiteral("Beta Mills"));
    EXPECT_TRUE(main->windowTitle().contains(QStringLiteral("Company - Beta Mills")));
    EXPECT_TRUE(hub().DataPath().endsWith(QStringLiteral("Comp0002/Data.db")));
    key(1, Qt::Key_Q);
}

TEST_F(MainWindowTest, AYearWithoutVouchersSaysSoAndReportsRunToTheYearsEnd)
{
    MessageScript answers;
    answers.answer({0, 0});
    createCompany();
    openCompany();
    EXPECT_EQ(main->lblCaptions(5)->text(), QStringLiteral("No Voucher Entered"));
    QVariant asOn;
    clsWindowOpener::Register(QStringLiteral("frmDisplayTrialBalance"), [&asOn](QWidget* owner) {
        auto* report = new QDialog(owner);
        QObject::connect(report, &QDialog::finished, [report, &asOn] { asOn = report->property("EndingDate"); });
        QTimer::singleShot(0, report, &QDialog::accept);
        return report;
    });
    main->Navigator_SelectedIndex(9, 2); // Trial Balance
    clsWindowOpener::Unregister(QStringLiteral("frmDisplayTrialBalance"));
    EXPECT_EQ(asOn.toString(), QStringLiteral("31-03-2027"));
    key(1, Qt::Key_Q);
}

// A style draws a separator's text at its left, as a section title.
TEST_F(MainWindowTest, MenuSeparatorsShowNoText)
{
    int separators = 0;
    for (QMenu* menu : main->findChildren<QMenu*>())
        for (QAction* action : menu->actions())
            if (action->isSeparator()) {
                ++separators;
                EXPECT_TRUE(action->text().isEmpty()) << menu->objectName().toStdString() << " "
                                                      << action->objectName().toStdString();
            }
    EXPECT_EQ(separators, 7); // the Company menu's
}

TEST_F(MainWindowTest, LongDateSuffixesAndClock)
{
    EXPECT_EQ(frmMain::LongDateCaption(QDate(2007, 4, 1)), QStringLiteral("Sunday, 1st Apr, 2007"));
    EXPECT_EQ(frmMain::LongDateCaption(QDate(2007, 4, 22)), QStringLiteral("Sunday, 22nd Apr, 2007"));
    EXPECT_EQ(frmMain::LongDateCaption(QDate(2007, 4, 12)), QStringLiteral("Thursday, 12th Apr, 2007"));
    EXPECT_EQ(frmMain::LongDateCaption(QDate(2007, 4, 23)), QStringLiteral("Monday, 23rd Apr, 2007"));
    EXPECT_EQ(frmMain::ClockText(QDateTime(QDate(2026, 12, 15), QTime(18, 21, 9))),
              QStringLiteral("15 December 2026  06:21:09 PM"));
}

TEST_F(MainWindowTest, FeatureLabelsWithBarOrEqualsDoNotBreakTheMenus)
{
    auto labels = company->ConfigInvLabel();
    labels->setLabel1(QStringLiteral("Dept=Main"));
    labels->setLabel2(QStringLiteral("Brand|Co"));
    modGloble::BuildFeatureMenus(modGloble::InventoryLabels);
    const Navigator* menu = nav(24);
    ASSERT_EQ(menu->Lines().size(), 11) << menu->NavigatorText().toStdString();
    EXPECT_EQ(menu->EntryNumbers()[2], 2);
    EXPECT_EQ(menu->EntryNumbers()[4], 4);
    EXPECT_EQ(menu->HotKeys().at(2), QLatin1Char('D'));
    EXPECT_EQ(menu->HotKeys().at(4), QLatin1Char('B'));
    EXPECT_EQ(menu->HotKeys().at(10), QLatin1Char('Q'));
    EXPECT_EQ(Navigator::Shown(menu->Lines()[2]), QStringLiteral("(D)ept=Main"));
    EXPECT_EQ(Navigator::Shown(menu->Lines()[4]), QStringLiteral("(B)rand|Co"));
    QSignalSpy chosen(nav(24), &Navigator::SelectedIndex);
    QTest::keyClick(nav(24), Qt::Key_B);
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.at(0).at(0).toInt(), 4);
}

TEST_F(MainWindowTest, AutoBackupTicksEveryMinuteOnlyWithATime)
{
    main->setAutoBackupTimer(10);
    EXPECT_TRUE(main->AutoBackup().isActive());
    EXPECT_EQ(main->AutoBackup().interval(), 60000);
    main->setAutoBackupTimer(0);
    EXPECT_FALSE(main->AutoBackup().isActive());
    EXPECT_EQ(main->AutoBackup().interval(), 0);
}

TEST_F(MainWindowTest, UnregisteredWindowsAreNotFaked)
{
    MessageScript answers({0});
    QVariantMap none;
    EXPECT_FALSE(clsWindowOpener::Open(QStringLiteral("frmNoSuchWindow"), none, main.get(), QStringLiteral("Stock Query")));
    EXPECT_EQ(answers.texts(), QStringList({clsWindowOpener::NotAvailableText(QStringLiteral("Stock Query"))}));
}

} // namespace

TEST_F(MainWindowTest, RebuildDatabaseCompactsTheChosenCompanyForItsSuperUser)
{
    MessageScript answers;
    answers.answer({0, 0});
    createCompany();
    const QString folder = dataDirectory() + QStringLiteral("/Comp0001/");
    answers.answer({0, 0}); // Yes to the question, OK to the notice
    {
        ModalDriver driver({[](QWidget* w) {
                                auto* grid = w->findChild<VSFlexGrid*>(QStringLiteral("vsfCompany"));
                                QTest::keyClick(grid, Qt::Key_S);
                                QTest::keyClick(grid, Qt::Key_Return);
                            },
                            [](QWidget* w) {
                                type(w, "txtSmartText_0", QStringLiteral("own#1"));
                                pressKey(w, Qt::Key_Return);
                            },
                            [](QWidget* w) { w->close(); }});
        main->mnuCompanySub_Click(12);
    }
    const QStringList texts = shown(answers);
    ASSERT_GE(texts.size(), 2);
    EXPECT_EQ(texts.at(texts.size() - 2), QStringLiteral("Do You Want Compact Your Data ?"));
    EXPECT_EQ(texts.last(), QStringLiteral("Data Compact Successfully Completed"));
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("Data.db")));
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("Temp.db")));
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("Data.bak")));

    // The compacted company still opens.
    openCompany();
    EXPECT_EQ(main->windowTitle(), Caption2026);
    key(1, Qt::Key_Q);
}

TEST_F(MainWindowTest, GeneralFeaturesFromTheConfigurationMenuShowTheExciseMenuWhenSwitchedOn)
{
    MessageScript answers;
    answers.answer({0, 0});
    createCompany();
    openCompany();
    QAction* excise = main->MenuItem(QStringLiteral("mnuAdminConf"), 15);
    EXPECT_FALSE(excise->isVisible());

    QAction* general = nullptr;
    for (QAction* action : main->findChild<QMenu*>(QStringLiteral("mnuAdminConf"))->actions())
        if (action->text() == QStringLiteral("General Features"))
            general = action;
    ASSERT_NE(general, nullptr);
    answers.answer({0}); // the success notice
    {
        ModalDriver driver({[](QWidget* w) {
            auto* window = qobject_cast<frmConfigFeature*>(w);
            ASSERT_NE(window, nullptr);
            window->Text(7)->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
            QTest::keyClicks(window->Text(7), QStringLiteral("y"));
            QTest::keyClick(window->Text(7), Qt::Key_F12);
        }});
        general->trigger();
    }
    EXPECT_EQ(shown(answers).last(), QStringLiteral("Configuration Successfully Changed"));
    EXPECT_TRUE(excise->isVisible());
    key(1, Qt::Key_Q);
}
