#include "support/MessageScript.h"
#include "support/TestEnvironment.h"

#include "IMainWindow.h"
#include "Navigator.h"
#include "clsCompany.h"
#include "clsConfigInvLabel.h"
#include "clsDataManager.h"
#include "clsWindowOpener.h"
#include "dvError.h"
#include "frmCompany.h"
#include "frmConfigFeature.h"
#include "frmMain.h"
#include "modCreateCompany.h"
#include "modFeatureMenus.h"
#include "modMenuBar.h"
#include "modMenuTable.h"
#include "modStartup.h"
#include "support/ModalDriver.h"
#include "support/RecordingWindows.h"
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
#include <QTimer>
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
    struct FailingLink : IMainWindow
    {
        frmMain* main;
        void setMenuVisible(const QString& menu, int index, bool visible) override
        {
            main->setMenuVisible(menu, index, visible);
        }
        bool MenuVisible(const QString& menu, int index) const override { return main->MenuVisible(menu, index); }
        void setMenuCaption(const QString& menu, int index, const QString& caption) override
        {
            main->setMenuCaption(menu, index, caption);
        }
        void setNavigatorText(int index, const QString& text) override { main->setNavigatorText(index, text); }
        void ShowBusy(const QString& text) override { main->ShowBusy(text); }
        void StepBusy(const QString& text) override { main->StepBusy(text); }
        void StepBusyNoText() override { main->StepBusyNoText(); }
        void HideBusy() override { main->HideBusy(); }
        void ApplyUserMenus() override { main->ApplyUserMenus(); }
        void ResetMainCaption() override { main->ResetMainCaption(); }
        void ShowCompanyCaptions() override { throw dvError(3021, QStringLiteral("No current record")); }
        void setUsersMenuVisible(bool visible) override { main->setUsersMenuVisible(visible); }
        void setAutoBackupTimer(int minutes) override { main->setAutoBackupTimer(minutes); }
    } failing;
    failing.main = main.get();
    IMainWindow::Install(&failing);
    openCompany(QStringLiteral("Alpha Stores"), true);
    IMainWindow::Install(main.get());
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
                if (menu->objectName() == QLatin1String("mnuCompany"))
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

namespace {

// Properties as "name=value (type)", so that a difference shows and a changed type counts.
std::string text(const QVariantMap& properties)
{
    QStringList parts;
    for (auto it = properties.cbegin(); it != properties.cend(); ++it)
        parts << QStringLiteral("%1=%2 (%3)")
                     .arg(it.key(), it.value().toString(), QString::fromLatin1(it.value().typeName()));
    return parts.join(QStringLiteral(", ")).toStdString();
}

QString where(const modMenuTable::Item& item)
{
    return QStringLiteral("screen %1 %2 item %3").arg(item.screen).arg(item.tag).arg(item.number);
}

} // namespace

class MenuDispatchTest : public MainWindowTest
{
protected:
    // Shows the screen of an item with the key it holds, through the items that lead there
    // from the Gateway.
    void reach(int screen, const QString& tag)
    {
        std::vector<const modMenuTable::Item*> path;
        for (const modMenuTable::Item* opener = modMenuTable::Opener(screen, tag); opener;
             opener = modMenuTable::Opener(opener->screen, opener->tag))
            path.insert(path.begin(), opener);
        main->ShowNavigatorMenu(1, main->CurrentNavigator());
        for (const modMenuTable::Item* step : path) {
            ASSERT_EQ(main->CurrentNavigator(), step->screen);
            main->Navigator_SelectedIndex(step->screen, step->number);
        }
        ASSERT_EQ(main->CurrentNavigator(), screen);
        ASSERT_EQ(nav(screen)->property("Tag").toString(), tag);
    }
    // The properties a window of the table is given, with the open company's values.
    QVariantMap expectedProperties(const modMenuTable::OpenWindow& open) const
    {
        QVariantMap properties = open.window.properties;
        for (const auto& [name, value] : open.fromCompany)
            properties[name] = value == modMenuTable::CompanyValue::CurrentDate ? company->CurrentDate()
                                                                                : company->LastVoucherDate();
        return properties;
    }
};

TEST_F(MenuDispatchTest, EveryKeyboardMenuItemDoesWhatTheTableDeclares)
{
    MessageScript answers;
    answers.answer({0, 0});
    createCompany();
    openCompany();
    main->LongDateWithSuffix(QStringLiteral("15-06-2026"));
    for (int n = 1; n <= 7; ++n)
        company->ConfigInvLabel()->setLabel(n, QStringLiteral("Label %1").arg(n));

    int windows = 0, screens = 0, groupLists = 0, commands = 0;
    for (const modMenuTable::Item& item : modMenuTable::Items()) {
        if (item.screen == 0 || std::holds_alternative<modMenuTable::CloseCompany>(item.action))
            continue; // the company commands; see the test of the company's life above
        SCOPED_TRACE(where(item).toStdString());
        reach(item.screen, item.tag);
        if (const auto* open = std::get_if<modMenuTable::OpenWindow>(&item.action)) {
            ++windows;
            // A window that does not exist yet is said to be missing, by its caption.
            const std::size_t before = answers.shown().size();
            main->Navigator_SelectedIndex(item.screen, item.number);
            ASSERT_EQ(answers.shown().size(), before + 1);
            EXPECT_EQ(answers.shown().back().text, clsWindowOpener::NotAvailableText(open->window.caption));
            // Once it exists it opens with the declared properties.
            RecordingWindows window({open->window.name});
            main->Navigator_SelectedIndex(item.screen, item.number);
            ASSERT_EQ(window.opened.size(), 1u);
            EXPECT_EQ(text(window.opened[0].properties), text(expectedProperties(*open)));
            EXPECT_EQ(answers.shown().size(), before + 1);
            EXPECT_EQ(main->CurrentNavigator(), item.screen);
        } else if (const auto* open = std::get_if<modMenuTable::OpenScreen>(&item.action)) {
            ++screens;
            const QString heading = main->lblNavigatorHeadder(open->screen)->text();
            const QString title = nav(open->screen)->NavigatorHead();
            main->Navigator_SelectedIndex(item.screen, item.number);
            EXPECT_EQ(main->CurrentNavigator(), open->screen);
            EXPECT_FALSE(nav(open->screen)->isHidden());
            EXPECT_TRUE(nav(item.screen)->isHidden());
            const QString label = QStringLiteral("Label %1").arg(open->titleLabel);
            const QString wantTitle = open->titleLabel ? label : open->title.isEmpty() ? title : open->title;
            EXPECT_EQ(nav(open->screen)->NavigatorHead(), wantTitle);
            EXPECT_EQ(main->lblNavigatorHeadder(open->screen)->text(),
                      open->heading.isEmpty() ? heading
                      : open->titleInHeading
                          ? open->heading + QStringLiteral("\n") + label + QStringLiteral(" . . .")
                          : open->heading);
            EXPECT_EQ(nav(open->screen)->property("Tag").toString(), open->tag);
            // Esc and Quit both go back.
            QTest::keyClick(nav(open->screen), Qt::Key_Escape);
            EXPECT_EQ(main->CurrentNavigator(), item.screen);
            main->Navigator_SelectedIndex(item.screen, item.number);
            main->Navigator_SelectedIndex(open->screen, modMenuTable::QuitItem);
            EXPECT_EQ(main->CurrentNavigator(), item.screen);
        } else if (const auto* list = std::get_if<modMenuTable::GroupList>(&item.action)) {
            ++groupLists;
            // Without the pick list the user is told so.
            clsWindowOpener::Unregister(QStringLiteral("frmUtilVchType"));
            main->Navigator_SelectedIndex(item.screen, item.number);
            EXPECT_EQ(answers.shown().back().text,
                      clsWindowOpener::NotAvailableText(QStringLiteral("Group List")));
            RecordingWindows pick({QStringLiteral("frmUtilVchType"), QStringLiteral("frmMasterList")});
            main->Navigator_SelectedIndex(item.screen, item.number);
            ASSERT_EQ(pick.opened.size(), 2u);
            EXPECT_EQ(pick.opened[0].name, QStringLiteral("frmUtilVchType"));
            EXPECT_EQ(pick.opened[0].properties.value(QStringLiteral("FormType")), list->pickFormType);
            EXPECT_EQ(pick.opened[0].properties.value(QStringLiteral("FormString")), list->pickFormString);
            EXPECT_EQ(pick.opened[1].name, QStringLiteral("frmMasterList"));
            EXPECT_EQ(text(pick.opened[1].properties),
                      text((QVariantMap{{QStringLiteral("FormType"), list->listFormType},
                                        {QStringLiteral("ParentGrpCode"), qlonglong(7)},
                                        {QStringLiteral("ParentGrpString"), QStringLiteral("1.7")}})));
        } else if (const auto* command = std::get_if<modMenuTable::MenuCommand>(&item.action)) {
            // The menu bar's own item runs: here each opens a report window.
            ++commands;
            const modMenuBar::Row* row = modMenuBar::Find(command->array, command->index);
            ASSERT_NE(row, nullptr);
            const auto* open = std::get_if<modMenuBar::OpenWindow>(&row->action);
            ASSERT_NE(open, nullptr);
            RecordingWindows window({open->window});
            main->Navigator_SelectedIndex(item.screen, item.number);
            ASSERT_EQ(window.opened.size(), 1u);
            QVariantMap expected;
            for (const auto& [name, value] : open->properties)
                expected.insert(name, value);
            EXPECT_EQ(text(window.opened[0].properties), text(expected));
            EXPECT_EQ(main->CurrentNavigator(), item.screen);
        } else {
            ADD_FAILURE() << "an item this test does not know";
        }
    }
    EXPECT_EQ(windows, 64);
    EXPECT_EQ(screens, 35);
    EXPECT_EQ(groupLists, 8);
    EXPECT_EQ(commands, 5);
    key(main->CurrentNavigator(), Qt::Key_Escape);
    main->ShowNavigatorMenu(1, main->CurrentNavigator());
    key(1, Qt::Key_Q);
}

TEST_F(MenuDispatchTest, ItemsOpenTodaysWindowsWithTheCompanysDates)
{
    MessageScript answers;
    // Data Directory on the first screen is the Company menu's Set Data Directory.
    main->Navigator_SelectedIndex(0, 10);
    EXPECT_EQ(shown(answers),
              QStringList{clsWindowOpener::NotAvailableText(QStringLiteral("Set Data Directory"))});
    answers.answer({0, 0});
    createCompany();
    openCompany();
    main->LongDateWithSuffix(QStringLiteral("15-06-2026"));
    RecordingWindows windows({QStringLiteral("frmDisplayAccountBooks"),
                              QStringLiteral("frmDisplayTrialBalance"), QStringLiteral("mnuAdminSizes"),
                              QStringLiteral("frmDisplayInDate")});
    key(1, Qt::Key_D);
    key(9, Qt::Key_D); // 23 Day Book
    key(9, Qt::Key_T); // 2 Trial Balance
    key(9, Qt::Key_A);
    key(10, Qt::Key_J); // 24 Journal Register
    key(10, Qt::Key_Escape);
    key(9, Qt::Key_Escape);
    main->Navigator_SelectedIndex(1, 3);
    main->Navigator_SelectedIndex(23, 4); // Sizes
    EXPECT_EQ(nav(8)->NavigatorHead(), company->ConfigInvLabel()->Label7());
    key(8, Qt::Key_D); // 4 Display: the list of sizes
    ASSERT_EQ(windows.opened.size(), 4u);
    EXPECT_EQ(windows.opened[0].name, QStringLiteral("frmDisplayAccountBooks"));
    EXPECT_EQ(text(windows.opened[0].properties),
              text((QVariantMap{{QStringLiteral("FormType"), 1},
                                {QStringLiteral("StartingDate"), QStringLiteral("15-06-2026")},
                                {QStringLiteral("EndingDate"), QStringLiteral("15-06-2026")}})));
    EXPECT_EQ(windows.opened[1].name, QStringLiteral("frmDisplayTrialBalance"));
    EXPECT_EQ(text(windows.opened[1].properties),
              text((QVariantMap{{QStringLiteral("FormType"), 5},
                                {QStringLiteral("AccountName"), QStringLiteral("-ALL-")},
                                // A year without vouchers is shown as on its last day.
                                {QStringLiteral("EndingDate"), QStringLiteral("31-03-2027")}})));
    // Journal Register is the Display menu's Account Books item 101.
    EXPECT_EQ(windows.opened[2].name, QStringLiteral("frmDisplayInDate"));
    EXPECT_EQ(text(windows.opened[2].properties), text((QVariantMap{{QStringLiteral("DisplayForm"), QStringLiteral("Journal")}})));
    EXPECT_EQ(windows.opened[3].name, QStringLiteral("mnuAdminSizes"));
    EXPECT_EQ(text(windows.opened[3].properties), text((QVariantMap{{QStringLiteral("Index"), 3}})));
    key(8, Qt::Key_Q);
    EXPECT_EQ(main->CurrentNavigator(), 23);
    key(23, Qt::Key_Q);
    key(1, Qt::Key_Q);
}

TEST_F(MenuDispatchTest, FunctionKeysOpenTheSettingsWindowsOnlyWithACompanyOpen)
{
    MessageScript answers;
    answers.answer({0, 0});
    createCompany();
    const auto press = [this](Qt::Key k) {
        QString opened;
        ModalDriver driver({[&opened](QWidget* w) {
            opened = w->objectName();
            w->close();
        }});
        QTest::keyClick(main.get(), k);
        return opened;
    };
    // No company open: nothing.
    {
        MessageScript none;
        QTest::keyClick(main.get(), Qt::Key_F8);
        QTest::keyClick(main.get(), Qt::Key_F12);
        EXPECT_TRUE(shown(none).isEmpty());
    }
    openCompany();
    EXPECT_EQ(press(Qt::Key_F8), QStringLiteral("frmConfigFeatureVoucherEntry"));
    EXPECT_EQ(press(Qt::Key_F9), QStringLiteral("frmConfigFeature"));
    EXPECT_EQ(press(Qt::Key_F11), QStringLiteral("frmConfigFeatureAccount"));
    {
        MessageScript missing;
        QTest::keyClick(main.get(), Qt::Key_F12);
        QTest::keyClick(main.get(), Qt::Key_F8, Qt::ShiftModifier);
        EXPECT_EQ(shown(missing),
                  QStringList({clsWindowOpener::NotAvailableText(QStringLiteral("Inventory Features"))}));
    }
    // F3: the selection of companies for the reports over several companies.
    EXPECT_EQ(press(Qt::Key_F3), QStringLiteral("frmUtilGrid"));
    key(1, Qt::Key_Q);
}
