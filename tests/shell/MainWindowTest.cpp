#include "DealerDayCompany.h"
#include "MainWindowFixture.h"
#include "support/BarLook.h"
#include "support/EveryRow.h"
#include "support/MessageScript.h"
#include "support/OpenedProperties.h"
#include "support/PausePoints.h"
#include "support/TestEnvironment.h"

#include "IMainWindow.h"
#include "Navigator.h"
#include "SmartProgressBar.h"
#include "SmartStatusBar.h"
#include "clsBalanceSheetGrid.h"
#include "clsCompactBackup.h"
#include "clsCompany.h"
#include "clsPrintFile.h"
#include "clsCompanyFiles.h"
#include "clsCompanyLocation.h"
#include "clsConfigFeature.h"
#include "clsConfigInvLabel.h"
#include "clsDataManager.h"
#include "clsWindowOpener.h"
#include "db/dbConnection.h"
#include "db/dbGroupTransaction.h"
#include "clsError.h"
#include "dvError.h"
#include "clsBackupFolder.h"
#include "clsBusyBar.h"
#include "clsOleColor.h"
#include "frmCompany.h"
#include "frmConfigFeature.h"
#include "frmMain.h"
#include "frmUtilVchType.h"
#include "modCreateCompany.h"
#include "modFeatureMenus.h"
#include "modMenuAdministration.h"
#include "modMenuBar.h"
#include "modMenuTable.h"
#include "modStartup.h"
#include "support/ModalDriver.h"
#include "support/WindowsOpened.h"
#include "ui/VSFlexGrid.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDate>
#include <QDialog>
#include <QImage>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include "clsString.h"
#include <QMenu>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <map>
#include <set>
#include <memory>

namespace {

const QString Caption2026 =
    QStringLiteral("Dovrane v1.0.0 :   Company - Shree Traders    F.Y. (   From 01-04-2026 to 31-03-2027   )");

// Shree Traders chosen in the company list.
void chooseCompany(QWidget* list)
{
    auto* grid = list->findChild<VSFlexGrid*>(QStringLiteral("vsfCompany"));
    QTest::keyClick(grid, Qt::Key_S);
    QTest::keyClick(grid, Qt::Key_Return);
}

// The super user's password typed into the password window.
void typeOwnersPassword(QWidget* passwordWindow)
{
    type(passwordWindow, "txtSmartText_0", QStringLiteral("own#1"));
    pressKey(passwordWindow, Qt::Key_Return);
}

TEST_F(MainWindowTest, NewCompanyLoginCaptionMenusYearChangeCloseAndReopen)
{
    MessageScript answers;
    answers.answer({0, 0});
    EXPECT_EQ(main->windowTitle(), QStringLiteral("Dovrane v1.0.0"));
    // The footer names the program and its version, and no address the project has not got.
    EXPECT_EQ(main->SmartStatusBar1()->Message(),
              QStringLiteral("Dovrane 1.0.0: accounts and inventory for shops and dealers in India"));
    EXPECT_FALSE(nav(0)->isHidden());
    EXPECT_FALSE(enabled("mnuTrans"));
    EXPECT_TRUE(item(1));
    EXPECT_FALSE(item(3));

    createCompany();
    EXPECT_EQ(shown(answers).join(QLatin1Char('|')).toStdString(), "New Company Successfully Created|Super User Created");
    EXPECT_EQ(hub().CompanyConnection(), nullptr);
    // Made in its file, or on the server runs in its place on the server.
    const clsCompanyLocation made = clsCompanyLocation::OfFolder(dataDirectory() + QStringLiteral("/Comp0001"));
    EXPECT_TRUE(CompaniesOnServer() ? made.OnServer() : QFileInfo::exists(made.DatabaseFile()));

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
    EXPECT_EQ(main->lblCaptions(3)->text(), QStringLiteral("01-04-2026 to 31-03-2027"));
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

    // A window that does not exist yet is said to be missing; the company stays open. (The
    // stock query of "13-(F)ind Stock" stands for one here, taken out of the window opener.)
    clsWindowOpener::Unregister(QStringLiteral("frmOptionsStock"));
    answers.answer({0});
    key(1, Qt::Key_F);
    EXPECT_TRUE(shown(answers).last().contains(QStringLiteral("not available yet")));
    EXPECT_EQ(main->windowTitle(), Caption2026);

    // A new working year needs the super user's password; then back to the first year.
    answers.answer({1});
    {
        ModalDriver driver({typeOwnersPassword});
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

// The company list moves its choice by Home, End, Page Up and Page Down as by the arrows, so
// that Enter logs into the company chosen.
TEST_F(MainWindowTest, TheCompanyListsHomeEndAndPageKeysMoveTheChoice)
{
    MessageScript answers({0, 0, 0, 0, 0, 0});
    createCompany(QStringLiteral("Alpha Stores"));
    createCompany(QStringLiteral("Beta Mills"));
    createCompany(QStringLiteral("Ganga Traders"));
    QStringList chosen;
    QString login;
    ModalDriver driver({[&](QWidget* w) {
                            auto* grid = w->findChild<VSFlexGrid*>(QStringLiteral("vsfCompany"));
                            ASSERT_NE(grid, nullptr);
                            for (const Qt::Key k : {Qt::Key_End, Qt::Key_Home, Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_End}) {
                                QTest::keyClick(grid, k);
                                chosen << grid->TextMatrix(grid->Row(), 0);
                            }
                            QTest::keyClick(grid, Qt::Key_Return);
                        },
                        [&](QWidget* w) {
                            login = w->windowTitle();
                            type(w, "txtSmartText1_0", QStringLiteral("Owner"));
                            type(w, "txtSmartText1_1", QStringLiteral("own#1"));
                            pressKey(w, Qt::Key_F12);
                        }});
    key(0, Qt::Key_S);
    EXPECT_EQ(chosen, QStringList({"Ganga Traders", "Alpha Stores", "Ganga Traders", "Alpha Stores", "Ganga Traders"}));
    EXPECT_EQ(login, QStringLiteral("Login - Ganga Traders"));
    EXPECT_TRUE(main->windowTitle().contains(QStringLiteral("Company - Ganga Traders")));
    if (main->CompanyOpen())
        key(1, Qt::Key_Q);
}

TEST_F(MainWindowTest, AYearWithoutVouchersSaysSoAndReportsRunToTheYearsEnd)
{
    MessageScript answers;
    answers.answer({0, 0});
    createCompany();
    openCompany();
    EXPECT_EQ(main->lblCaptions(5)->text(), QStringLiteral("No Voucher Entered"));
    WindowsOpened report({QStringLiteral("frmDisplayTrialBalance")});
    main->Navigator_SelectedIndex(9, 2); // Trial Balance
    ASSERT_EQ(report.opened.size(), 1u);
    EXPECT_EQ(report.opened[0].properties.value(QStringLiteral("EndingDate")).toDate(), QDate(2027, 3, 31));
    key(1, Qt::Key_Q);
}

// The print of a finished file is the program's own action, registered at start: it is given
// the file by name and tells when there is none.
TEST_F(MainWindowTest, ThePrintActionIsRegisteredAndReadsTheFileItIsGiven)
{
    MessageScript script;
    QVariantMap print{{QStringLiteral("File"), QStringLiteral("NoSuchList.tmp")}, {QStringLiteral("Copies"), 2}};
    EXPECT_TRUE(clsWindowOpener::Run(QStringLiteral("PrintFileToPrinter"), print, main.get(), QStringLiteral("Print")));
    EXPECT_EQ(shown(script),
              QStringList{QStringLiteral("Specified File Not Found\r\n") + clsPrintFile::Resolve(QStringLiteral("NoSuchList.tmp"))});
}

TEST_F(MainWindowTest, ADateThatDoesNotExistIsNeverTheWorkingDate)
{
    MessageScript answers;
    answers.answer({0, 0});
    createCompany();
    openCompany();
    main->LongDateWithSuffix(QStringLiteral("30/04/2026"));
    EXPECT_EQ(CompanyObject().CurrentDate(), QStringLiteral("30/04/2026"));
    for (const char* impossible : {"31/04/2026", "29/02/2027", "not a date"}) {
        main->LongDateWithSuffix(QString::fromLatin1(impossible));
        EXPECT_EQ(CompanyObject().CurrentDate(), QStringLiteral("30/04/2026")) << impossible;
        EXPECT_EQ(main->lblCaptions(1)->text(), frmMain::LongDateCaption(QDate(2026, 4, 30))) << impossible;
    }
    key(1, Qt::Key_Q);
}

// A style draws a separator's text at its left, as a section title.
TEST_F(MainWindowTest, MenuSeparatorsShowNoText)
{
    for (QMenu* menu : main->findChildren<QMenu*>())
        for (QAction* action : menu->actions())
            if (action->isSeparator()) {
                EXPECT_TRUE(action->text().isEmpty()) << menu->objectName().toStdString() << " "
                                                      << action->objectName().toStdString();
            }
    // The Company menu's and the Administration menu's are all there.
    int separators = 0;
    for (const char* top : {"mnuCompany", "mnuAdministration"}) {
        QMenu* menu = main->TopMenu(QString::fromLatin1(top));
        QList<QMenu*> menus = menu->findChildren<QMenu*>();
        menus << menu;
        for (QMenu* m : menus)
            for (QAction* action : m->actions())
                separators += action->isSeparator() ? 1 : 0;
    }
    const auto& admin = modMenuAdministration::Rows();
    const auto adminSeparators =
        std::count_if(admin.begin(), admin.end(), [](const modMenuBar::Row& row) { return row.isSeparator(); });
    EXPECT_GT(adminSeparators, 0);
    EXPECT_EQ(separators, 7 + adminSeparators);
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
        ModalDriver driver({chooseCompany,
                            typeOwnersPassword,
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

// Voucher kinds added after a backup (codes above 900).
qint64 laterVoucherKinds(clsDataManager& hub)
{
    return hub.CompanyConnection()->scalar(QStringLiteral("SELECT COUNT(*) FROM VchMaster WHERE Code > 900")).toLongLong();
}


TEST_F(MainWindowTest, CompanyBackupThenCompanyRestoreBringBackTheEarlierData)
{
    MessageScript answers;
    answers.answer({0, 0});
    createCompany();
    const QString company = dataDirectory() + QStringLiteral("/Comp0001/Data.db");
    answers.answer({0, 0}); // Yes to the question, OK to the notice
    {
        ModalDriver driver({chooseCompany, [](QWidget* w) { w->close(); }});
        main->mnuCompanySub_Click(9);
    }
    EXPECT_EQ(shown(answers).mid(shown(answers).size() - 2),
              (QStringList{QStringLiteral("Do You Want BackUp\r\nThis Company Data ????"),
                           QStringLiteral("Data Backup Successfully\r\nCompleted In Your Data Directory")}));

    hub().setDataPath(company);
    ASSERT_TRUE(hub().ConnectCompanyDataBase(false));
    hub().CompanyConnection()->execute(QStringLiteral("INSERT INTO VchMaster (Code, Name) VALUES (901, 'After the backup')"));
    hub().closeCompanyConnection();

    answers.answer({0, 0}); // Yes to the question, OK to the notice
    {
        ModalDriver driver({[](QWidget* w) {
                                chooseCompany(w);
                                auto* backups = w->findChild<VSFlexGrid*>(QStringLiteral("vsfDisplay"));
                                ASSERT_TRUE(backups->isVisible());
                                EXPECT_EQ(backups->TextMatrix(0, 0), QStringLiteral("From - Shree Traders"));
                                QTest::keyClick(backups, Qt::Key_Return);
                            },
                            typeOwnersPassword,
                            [](QWidget* w) { w->close(); }});
        main->mnuCompanySub_Click(10);
    }
    EXPECT_EQ(shown(answers).last(), QStringLiteral("Data Restoration Successfully Completed"));
    hub().setDataPath(company);
    ASSERT_TRUE(hub().ConnectCompanyDataBase(false));
    EXPECT_EQ(laterVoucherKinds(hub()), 0);
    hub().closeCompanyConnection();
}

// Journals of two lines as the voucher window stores them: a header and two ledger lines each,
// numbered from 1, through the company's year.
void storeJournals(dbConnection& db, int count)
{
    std::vector<QVariantList> headers;
    std::vector<QVariantList> lines;
    for (int i = 1; i <= count; ++i) {
        const QDate day = QDate(2026, 4, 1).addDays(i % 365);
        headers.push_back({i, 16, day, QString::number(i), i, 1});
        lines.push_back({1, i, 16, day, QString::number(i), 1, 1001 + i % 50, 10.0});
        lines.push_back({1, i, 16, day, QString::number(i), 2, 1002 + i % 50, -10.0});
    }
    dbGroupTransaction group(db);
    db.insertRows(QStringLiteral("Trans1"),
                  {QStringLiteral("VchCode"), QStringLiteral("VchType"), QStringLiteral("VchDate"), QStringLiteral("VchNo"),
                   QStringLiteral("AutoVchNo"), QStringLiteral("Stamp")},
                  headers);
    db.insertRows(QStringLiteral("Trans2"),
                  {QStringLiteral("RecType"), QStringLiteral("VchCode"), QStringLiteral("VchType"), QStringLiteral("VchDate"),
                   QStringLiteral("VchNo"), QStringLiteral("SrNumber"), QStringLiteral("MasterCode1"),
                   QStringLiteral("Value1")},
                  lines);
    group.commit();
}

// A company on a server closed from the Company menu with its automatic backup on, as a user
// closes it: while its vouchers are copied from the server into the backup's file and checked,
// the busy bar stands at the share of the whole close done (never going back, full at the
// end), tells in the shop's words what is done to which of his things and how many of them
// (never a table's name, never a table with nothing in it), at every share of a table's rows,
// and its text reads on the fill and beside it. What the bar shows is read by a timer of the
// window's thread, which runs only while the window's events are served.
TEST_F(MainWindowTest, TheCloseOfACompanyOnAServerFillsTheBarByTheShareDoneAndTellsItInTheShopsWords)
{
    if (!CompaniesOnServer())
        GTEST_SKIP() << "a company's file is backed up as one copy of the file, in one step";
    MessageScript answers;
    answers.answer({0, 0});
    createCompany();
    openCompany();
    ASSERT_TRUE(company->ConfigGenral()->EnableAutoBackup());
    constexpr int vouchers = 5000;
    storeJournals(*hub().CompanyConnection(), vouchers);
    const QStringList tables = hub().CompanyConnection()->catalog().tables();
    ASSERT_TRUE(tables.contains(QStringLiteral("Trans2")));

    struct Seen
    {
        QString text;
        int value;
    };
    std::vector<Seen> seen;
    SmartProgressBar* bar = main->SmartProgressBar1();
    BarLook look;
    QString lookText;
    QTimer reader;
    QObject::connect(&reader, &QTimer::timeout, [&] {
        if (!bar->isVisible())
            return;
        const Seen now{bar->Text(), bar->Value()};
        if (!seen.empty() && seen.back().text == now.text && seen.back().value == now.value)
            return;
        seen.push_back(now);
        // The bar's picture once its fill runs through the middle of a long text.
        const QRect fill = bar->BarRect();
        if (lookText.isEmpty() && now.text.startsWith(QLatin1String("Copying the voucher lines")) && fill.width() > 60 &&
            fill.width() < bar->fontMetrics().horizontalAdvance(bar->DisplayText()) - 20) {
            lookText = now.text;
            look = LookOf(bar->grab().toImage(), fill, clsOleColor::ToColor(bar->ForeColor()),
                          clsOleColor::ToColor(bar->BackColor()));
        }
    });
    reader.start(0);
    key(1, Qt::Key_Q);
    reader.stop();
    ASSERT_EQ(hub().CompanyConnection(), nullptr);
    ASSERT_FALSE(seen.empty());

    QStringList texts;
    for (const Seen& s : seen)
        if (texts.isEmpty() || texts.last() != s.text)
            texts << s.text;
    const QString all = texts.join(QLatin1Char('|'));
    // From the close's first word to the copy's last, the bar only fills, and stands full at the
    // end.
    const auto first = std::find_if(seen.begin(), seen.end(),
                                    [](const Seen& s) { return s.text == QLatin1String("Copying the company . . ."); });
    ASSERT_NE(first, seen.end()) << all.toStdString();
    EXPECT_LT(first->value, clsBusyBar::Maximum / 20);
    const auto last = std::find_if(seen.rbegin(), seen.rend(), [](const Seen& s) {
        return s.text.startsWith(QLatin1String("Checking the totals of the copied"));
    });
    ASSERT_NE(last, seen.rend()) << all.toStdString();
    EXPECT_EQ(last->value, clsBusyBar::Maximum);
    std::set<int> values;
    for (auto at = seen.begin(); at != last.base(); ++at) {
        values.insert(at->value);
        if (at != seen.begin())
            EXPECT_GE(at->value, std::prev(at)->value) << at->text.toStdString() << " after " << std::prev(at)->text.toStdString();
    }
    // It moves with the work, not in a few jumps; the copying and the check each take a good
    // share of it.
    EXPECT_GE(values.size(), 8u) << all.toStdString();
    const auto checking = std::find_if(first, last.base(), [](const Seen& s) { return s.text == QLatin1String("Checking the copy . . ."); });
    ASSERT_NE(checking, last.base()) << all.toStdString();
    EXPECT_GT(checking->value, clsBusyBar::Maximum / 4);
    EXPECT_LT(checking->value, clsBusyBar::Maximum * 3 / 4);

    // Every share of the vouchers and their lines is told as it is copied, in order, then as the
    // copy is checked.
    const auto of = [](qint64 n) { return clsString().ChangeInThousand(double(n), 0, false); };
    QStringList told;
    for (qint64 done = 2000; done < vouchers; done += 2000)
        told << QStringLiteral("Copying the vouchers . . . %1 of %2").arg(of(done), of(vouchers));
    told << QStringLiteral("Copying the vouchers . . . %1 of %1").arg(of(vouchers));
    for (qint64 done = 2000; done < 2 * vouchers; done += 2000)
        told << QStringLiteral("Copying the voucher lines . . . %1 of %2").arg(of(done), of(2 * vouchers));
    told << QStringLiteral("Copying the voucher lines . . . %1 of %1").arg(of(2 * vouchers));
    told << QStringLiteral("Checking the copy . . .");
    told << QStringLiteral("Checking the copied voucher lines . . . %1 of %1").arg(of(2 * vouchers));
    told << QStringLiteral("Checking the totals of the copied voucher lines . . .");
    qsizetype from = 0;
    for (const QString& t : told) {
        const qsizetype at = texts.indexOf(t, from);
        EXPECT_GE(at, 0) << t.toStdString() << " not in order in: " << all.toStdString();
        from = at < 0 ? from : at;
    }
    // The masters are told in words too; no text names a table, or a table with nothing in it.
    EXPECT_TRUE(all.contains(QLatin1String("Copying the masters . . . "))) << all.toStdString();
    static const QRegularExpression nothing(QStringLiteral("\\b0 of 0\\b"));
    EXPECT_FALSE(all.contains(nothing)) << all.toStdString();
    EXPECT_FALSE(all.contains(QLatin1String(" rows"))) << all.toStdString();
    for (const QString& table : tables) {
        const QRegularExpression named(QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(table)),
                                       QRegularExpression::CaseInsensitiveOption);
        EXPECT_FALSE(all.contains(named)) << table.toStdString() << " named in: " << all.toStdString();
    }

    // The text reads on the blue fill as well as beside it.
    ASSERT_FALSE(lookText.isEmpty()) << all.toStdString();
    EXPECT_GE(look.onFill, 4.5) << lookText.toStdString();
    EXPECT_GE(look.onEmpty, 4.5) << lookText.toStdString();

    // The backup taken at the close holds every voucher line.
    const QString folder = dataDirectory() + QStringLiteral("/Comp0001");
    QStringList counts;
    for (const clsBackupFolder::Entry& backup : clsCompanyFiles::BackupFolders(folder)) {
        dbConnection copy;
        copy.openReadOnly(backup.path + QStringLiteral("/Data.db"), clsCompanyLocation::OfFolder(folder).Key());
        counts << copy.scalar(QStringLiteral("SELECT COUNT(*) FROM Trans2")).toString();
    }
    EXPECT_TRUE(counts.contains(QString::number(2 * vouchers))) << counts.join(QLatin1Char('|')).toStdString();
}

TEST_F(MainWindowTest, TwoBackupsOfADayAndTheOneAtCloseAreAllKeptAndTheChosenOneIsRestored)
{
    MessageScript answers;
    answers.answer({0, 0});
    createCompany();
    const QString companyFile = dataDirectory() + QStringLiteral("/Comp0001/Data.db");
    const auto addVoucherKind = [&](int code) {
        hub().setDataPath(companyFile);
        ASSERT_TRUE(hub().ConnectCompanyDataBase(false));
        hub().CompanyConnection()->execute(
            QStringLiteral("INSERT INTO VchMaster (Code, Name) VALUES (%1, 'After a backup')").arg(code));
        hub().closeCompanyConnection();
    };
    const auto backUp = [&] {
        answers.answer({0, 0}); // Yes to the question, OK to the notice
        ModalDriver driver({chooseCompany, [](QWidget* w) { w->close(); }});
        main->mnuCompanySub_Click(9);
    };
    const auto backupFolders = [&] {
        return QDir(dataDirectory() + QStringLiteral("/Comp0001")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    };
    // The new company's first close took one already.
    const QStringList atCreation = backupFolders();
    ASSERT_EQ(atCreation.size(), 1);
    backUp();
    QStringList made = backupFolders();
    ASSERT_EQ(made.size(), 2);
    made.removeOne(atCreation.first());
    const QString firstOfTheUser = made.first();
    addVoucherKind(901);
    backUp();
    addVoucherKind(902);
    // Closing the company, with automatic backup on as a new company has it, takes one more.
    openCompany();
    ASSERT_TRUE(company->ConfigGenral()->EnableAutoBackup());
    hub().CompanyConnection()->execute(QStringLiteral("INSERT INTO VchMaster (Code, Name) VALUES (903, 'Before closing')"));
    main->mnuCompanySub_Click(3);
    ASSERT_EQ(hub().CompanyConnection(), nullptr);

    const QRegularExpression caption(
        QStringLiteral("^%1  \\d\\d:\\d\\d:\\d\\d( \\(\\d\\))?$").arg(QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy"))));
    QStringList captions;
    std::vector<qint64> kinds;
    answers.answer({0, 0}); // Yes to the question, OK to the notice
    {
        ModalDriver driver({[&](QWidget* w) {
                                chooseCompany(w);
                                auto* backups = w->findChild<VSFlexGrid*>(QStringLiteral("vsfDisplay"));
                                ASSERT_TRUE(backups->isVisible());
                                for (int r = 1; r < backups->Rows(); ++r) {
                                    captions << backups->TextMatrix(r, 0);
                                    dbConnection copy;
                                    copy.openReadOnly(backups->TextMatrix(r, 1) + QStringLiteral("/Data.db"),
                                                      clsCompanyLocation::OfFile(companyFile).Key());
                                    kinds.push_back(copy.scalar(QStringLiteral("SELECT COUNT(*) FROM VchMaster WHERE Code > 900"))
                                                        .toLongLong());
                                }
                                // The user's first backup.
                                for (int r = 1; r < backups->Rows(); ++r)
                                    if (QFileInfo(backups->TextMatrix(r, 1)).fileName() == firstOfTheUser)
                                        backups->setRow(r);
                                ASSERT_EQ(QFileInfo(backups->TextMatrix(backups->Row(), 1)).fileName(), firstOfTheUser);
                                QTest::keyClick(backups, Qt::Key_Return);
                            },
                            typeOwnersPassword,
                            [](QWidget* w) { w->close(); }});
        main->mnuCompanySub_Click(10);
    }
    ASSERT_EQ(captions.size(), 4) << captions.join(QLatin1Char('|')).toStdString();
    for (const QString& text : captions)
        EXPECT_TRUE(caption.match(text).hasMatch()) << text.toStdString();
    // Newest first: the copy at close, the user's second and first, the new company's.
    EXPECT_EQ(kinds, (std::vector<qint64>{3, 1, 0, 0}));
    EXPECT_EQ(shown(answers).last(), QStringLiteral("Data Restoration Successfully Completed"));
    hub().setDataPath(companyFile);
    ASSERT_TRUE(hub().ConnectCompanyDataBase(false));
    EXPECT_EQ(laterVoucherKinds(hub()), 0);
    hub().closeCompanyConnection();
    // The four, and the company as it was before the restore, kept as a backup of its own.
    const QStringList after = QDir(dataDirectory() + QStringLiteral("/Comp0001")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_EQ(after.size(), 5);
    const clsBackupFolder::Contents kept = clsBackupFolder::ReadContents(
        dataDirectory() + QStringLiteral("/Comp0001/") + after.last(), clsCompanyLocation::OfFile(companyFile).Key());
    EXPECT_EQ(kept.kind, clsBackupFolder::Kind::BeforeRestore);
}

// Vouchers (number, day) written straight into a closed company's file.
void addVouchers(clsDataManager& hub, const QString& file, const std::vector<std::pair<int, QDate>>& vouchers)
{
    hub.setDataPath(file);
    ASSERT_TRUE(hub.ConnectCompanyDataBase(false));
    for (const auto& [number, day] : vouchers)
        hub.CompanyConnection()->execute(
            QStringLiteral("INSERT INTO Trans1 (VchCode, VchType, VchDate, VchNo, AutoVchNo) VALUES (?, 16, ?, ?, ?)"),
            {number, day, QString::number(number), number});
    hub.closeCompanyConnection();
}

// A value read from a company file or a backup's copy, with the installation's key.
QVariant readFrom(const QString& file, const QString& companyFile, const QString& sql)
{
    dbConnection read;
    read.openReadOnly(file, clsCompanyLocation::OfFile(companyFile).Key());
    return read.scalar(sql);
}
qint64 vouchersIn(const QString& file, const QString& companyFile)
{
    return readFrom(file, companyFile, QStringLiteral("SELECT COUNT(*) FROM Trans1")).toLongLong();
}
// A value read from a company, in its file or on its server.
QVariant readCompany(const QString& companyFile, const QString& sql)
{
    return clsCompanyLocation::OfFile(companyFile).OpenForReading()->scalar(sql);
}

// Two companies of the installation, "Shree Traders" (Comp0001) and "Gupta Stores" (Comp0002),
// each made by the real company creation, closed.
class TwoCompaniesTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        MessageScript answers({0, 0, 0, 0});
        createCompany();
        createCompany(QStringLiteral("Gupta Stores"));
    }
};

// The restore list tells each backup by how it was made and what it holds, so the morning's is
// found among the copy the closing of a bad day took; a backup of another company put in this
// company's folder is restored only when the user says so, and a restore keeps what it replaces.
TEST_F(TwoCompaniesTest, TheRestoreListMarksEachBackupAndAnotherCompanysBackupIsNotRestoredUnasked)
{
    MessageScript answers;
    const QString shreeFolder = dataDirectory() + QStringLiteral("/Comp0001");
    const QString shree = shreeFolder + QStringLiteral("/Data.db");
    const QString gupta = dataDirectory() + QStringLiteral("/Comp0002/Data.db");
    ASSERT_TRUE(clsCompanyLocation::OfFile(gupta).Exists());
    addVouchers(hub(), gupta, {{1, QDate(2026, 4, 5)}, {2, QDate(2026, 4, 6)}, {3, QDate(2026, 4, 7)}});
    const QString guptas = clsCompanyFiles::BackUpCompany(gupta, QDateTime(QDate(2099, 1, 1), QTime(12, 0)));
    ASSERT_TRUE(QDir().rename(guptas, shreeFolder + QStringLiteral("/2099_01_01_120000")));

    // The morning: two vouchers and the user's backup; the bad day: one more, then Company > Close.
    addVouchers(hub(), shree, {{1, QDate(2026, 4, 10)}, {2, QDate(2026, 4, 12)}});
    answers.answer({0, 0});
    {
        ModalDriver driver({chooseCompany, [](QWidget* w) { w->close(); }});
        main->mnuCompanySub_Click(9);
    }
    openCompany();
    hub().CompanyConnection()->execute(
        QStringLiteral("INSERT INTO Trans1 (VchCode, VchType, VchDate, VchNo, AutoVchNo) VALUES (3, 16, ?, '3', 3)"),
        {QDate(2026, 4, 15)});
    main->mnuCompanySub_Click(3);
    ASSERT_EQ(hub().CompanyConnection(), nullptr);
    const QByteArray closed = fileBytes(shree);

    QStringList rows;
    QStringList refusal;
    answers.answer({0, 1, 0, 0}); // Yes, No to the other company; Yes, OK for the morning's
    {
        ModalDriver driver({[&](QWidget* w) {
                                chooseCompany(w);
                                auto* backups = w->findChild<VSFlexGrid*>(QStringLiteral("vsfDisplay"));
                                ASSERT_TRUE(backups->isVisible());
                                for (int r = 1; r < backups->Rows(); ++r) {
                                    QStringList cells;
                                    for (int c = frmCompany::BackupKindCol; c < frmCompany::BackupColumns; ++c)
                                        cells << backups->TextMatrix(r, c);
                                    rows << cells.join(QLatin1Char('|'));
                                }
                                backups->setRow(1);
                                const qsizetype before = shown(answers).size();
                                QTest::keyClick(backups, Qt::Key_Return);
                                refusal = shown(answers).mid(before);
                                ASSERT_EQ(backups->Rows(), 5);
                                backups->setRow(3);
                                QTest::keyClick(backups, Qt::Key_Return);
                            },
                            typeOwnersPassword, typeOwnersPassword,
                            [](QWidget* w) { w->close(); }});
        main->mnuCompanySub_Click(10);
    }
    EXPECT_EQ(rows, (QStringList{QStringLiteral("Made by the user|3|07-04-2026|Gupta Stores"),
                                 QStringLiteral("Automatic at closing|3|15-04-2026|Shree Traders"),
                                 QStringLiteral("Made by the user|2|12-04-2026|Shree Traders"),
                                 QStringLiteral("Automatic at closing|0||Shree Traders")}));
    // Asked after the super user's password, naming both companies by their codes.
    ASSERT_EQ(refusal.size(), 2) << refusal.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(refusal[1].startsWith(QStringLiteral("The backup of 01-01-2099  12:00:00 holds the company \"Gupta Stores\" "
                                                     "(Comp0002, made ")))
        << refusal[1].toStdString();
    EXPECT_TRUE(refusal[1].contains(QStringLiteral("not this company, \"Shree Traders\" (Comp0001, made ")))
        << refusal[1].toStdString();
    EXPECT_EQ(shown(answers).last(), QStringLiteral("Data Restoration Successfully Completed"));
    EXPECT_EQ(readCompany(shree, QStringLiteral("SELECT COUNT(*) FROM Trans1")).toLongLong(), 2);
    EXPECT_EQ(readCompany(shree, QStringLiteral("SELECT COMPANY_NAME FROM COMPANY_MASTER")).toString(),
              QStringLiteral("Shree Traders"));
    // The bad day's company, kept by the restore, is the newest backup now.
    const std::vector<clsBackupFolder::Entry> listed = clsBackupFolder::List(shreeFolder);
    ASSERT_EQ(listed.size(), 5u);
    const auto kept = std::find_if(listed.begin(), listed.end(), [&](const clsBackupFolder::Entry& e) {
        return clsBackupFolder::ReadContents(e.path, clsCompanyLocation::OfFile(shree).Key()).kind ==
               clsBackupFolder::Kind::BeforeRestore;
    });
    ASSERT_NE(kept, listed.end());
    // On the file, the copy is the closed company's file itself.
    if (!CompaniesOnServer())
        EXPECT_EQ(fileBytes(kept->path + QStringLiteral("/Data.db")).size(), closed.size());
    EXPECT_EQ(vouchersIn(kept->path + QStringLiteral("/Data.db"), shree), 3);
}

// Vouchers saved one after another, each all or nothing as the voucher window saves it, by a
// copy of the program that is killed (SIGKILL) right after its last save: every save it made
// since its first is still only in the log beside the company (it never had the idle time to
// copy the log into the file).
void SaveVouchersThenGetKilled(clsDataManager& hub, const QString& file, int saves)
{
    hub.setDataPath(file);
    if (!hub.ConnectCompanyDataBase(false))
        std::_Exit(3);
    dbConnection& db = *hub.CompanyConnection();
    for (int i = 1; i <= saves; ++i) {
        dbGroupTransaction save(db);
        db.execute(QStringLiteral("INSERT INTO Trans1 (VchCode, VchType, VchDate, VchNo, AutoVchNo) VALUES (?, 16, ?, ?, ?)"),
                   {1000 + i, QDate(2026, 4, 20), QString::number(i), i});
        for (int line = 1; line <= 2; ++line)
            db.execute(QStringLiteral("INSERT INTO Trans2 (RecType, VchCode, VchType, VchDate, SrNumber, MasterCode1, Value1) "
                                      "VALUES (1, ?, 16, ?, ?, ?, ?)"),
                       {1000 + i, QDate(2026, 4, 20), line, line, line == 1 ? -150.0 * i : 150.0 * i});
        save.commit();
    }
    std::raise(SIGKILL);
}

// Saves that existed only in the log beside the company are lost with it when the log is
// damaged or missing; the opening tells it, naming the newest backup, before it writes
// anything, and a No leaves every file as it was. Company > Backup does not copy such a company.
TEST_F(MainWindowTest, SavesLostWithADamagedOrMissingLogAreToldAtOpeningBeforeAnythingIsWritten)
{
    MessageScript answers;
    answers.answer({0, 0});
    createCompany();
    const QString folder = dataDirectory() + QStringLiteral("/Comp0001");
    const QString file = folder + QStringLiteral("/Data.db");
    const QString log = file + QStringLiteral("-wal");
    const QString newest = clsError::NewestBackup(folder);
    ASSERT_FALSE(newest.isEmpty());
    constexpr int kSaves = 40;
    GTEST_FLAG_SET(death_test_style, "fast");
    EXPECT_EXIT(SaveVouchersThenGetKilled(hub(), file, kSaves), ::testing::KilledBySignal(SIGKILL), "");

    // The company as the kill left it: its file, the log holding the saves, and their mark.
    const QStringList sides{QString(), QStringLiteral("-wal"), QStringLiteral("-shm"), QStringLiteral("-mark")};
    std::map<QString, QByteArray> killed;
    for (const QString& side : sides)
        killed[side] = fileBytes(file + side);
    constexpr qint64 kFrame = 24 + 4096;
    const qint64 frames = (killed[QStringLiteral("-wal")].size() - 32) / kFrame;
    ASSERT_GT(frames, kSaves) << "the saves were not left in the log";
    const qint64 middle = 32 + frames / 2 * kFrame;
    struct Case
    {
        const char* name;
        std::function<void()> damage;
    };
    const Case cases[] = {
        {"one byte flipped", [&] {
             QFile f(log);
             ASSERT_TRUE(f.open(QIODevice::ReadWrite));
             f.seek(middle + 24 + 700);
             const char c = f.peek(1).at(0);
             f.write(QByteArray(1, char(c ^ 0x10)));
         }},
        {"a frame header zeroed", [&] {
             QFile f(log);
             ASSERT_TRUE(f.open(QIODevice::ReadWrite));
             f.seek(middle);
             f.write(QByteArray(24, '\0'));
         }},
        {"cut in the middle of a frame", [&] { ASSERT_TRUE(QFile::resize(log, middle + 2000)); }},
        {"only Data.db copied back", [&] {
             QFile::remove(log);
             QFile::remove(file + QStringLiteral("-shm"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const QString& side : sides) {
            QFile f(file + side);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(killed[side]);
        }
        c.damage();
        std::map<QString, QByteArray> damaged;
        for (const QString& side : {QString(), QStringLiteral("-wal"), QStringLiteral("-mark")})
            damaged[side] = fileBytes(file + side);
        const qsizetype before = shown(answers).size();
        answers.answer({1}); // No: the company is not opened as it is
        {
            ModalDriver driver({[](QWidget* w) {
                chooseCompany(w);
                EXPECT_TRUE(w->isVisible()) << "the list closed";
                w->close();
            }});
            key(0, Qt::Key_S);
        }
        const QStringList told = shown(answers).mid(before);
        ASSERT_EQ(told.size(), 1) << told.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(told[0].startsWith(QStringLiteral("The company database '%1' lacks the last ").arg(file)))
            << told[0].toStdString();
        EXPECT_TRUE(told[0].contains(QStringLiteral("the log beside it (Data.db-wal) that held them is damaged or missing")))
            << told[0].toStdString();
        EXPECT_TRUE(told[0].contains(QStringLiteral("Restore the company from its backup of %1 (Company > Restore)").arg(newest)))
            << told[0].toStdString();
        EXPECT_TRUE(told[0].endsWith(QStringLiteral("Do You Want Open The Company As It Is ???")));
        // Nothing written: the file, the log and the mark are as the damage left them.
        for (const auto& [side, bytes] : damaged)
            EXPECT_EQ(fileBytes(file + side), bytes) << side.toStdString();
        EXPECT_EQ(hub().CompanyConnection(), nullptr);
        EXPECT_FALSE(main->CompanyOpen());
    }

    // The company that lost its saves is not copied as the newest backup.
    const QStringList backups = QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    answers.answer({0, 0});
    {
        ModalDriver driver({chooseCompany, [](QWidget* w) { w->close(); }});
        main->mnuCompanySub_Click(9);
    }
    EXPECT_TRUE(shown(answers).last().startsWith(QStringLiteral("No backup was made of the company \"Shree Traders\"")))
        << shown(answers).last().toStdString();
    EXPECT_EQ(QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot), backups);

    // Taken as it is, the company opens and is marked afresh: the next opening asks nothing.
    answers.answer({0});
    openCompany();
    ASSERT_TRUE(main->CompanyOpen());
    EXPECT_LT(hub().CompanyConnection()->scalar(QStringLiteral("SELECT COUNT(*) FROM Trans1")).toLongLong(), kSaves);
    key(1, Qt::Key_Q);
    const qsizetype before = shown(answers).size();
    openCompany();
    EXPECT_TRUE(main->CompanyOpen());
    EXPECT_EQ(shown(answers).size(), before) << shown(answers).join(QLatin1Char('|')).toStdString();
    key(1, Qt::Key_Q);
}

// The compact restore of House-Keeping asks before it puts another company's books in place of
// the open one's; No leaves the company as it was.
TEST_F(TwoCompaniesTest, CompactRestoreOfAnotherCompanysBackupAsksFirst)
{
    MessageScript answers;
    const QString shree = dataDirectory() + QStringLiteral("/Comp0001/Data.db");
    addVouchers(hub(), dataDirectory() + QStringLiteral("/Comp0002/Data.db"), {{1, QDate(2026, 4, 5)}});
    addVouchers(hub(), shree, {{1, QDate(2026, 4, 10)}, {2, QDate(2026, 4, 12)}});
    openCompany(QStringLiteral("Gupta Stores"));
    ASSERT_TRUE(clsCompactBackup::ExportDataInCompact(QStringLiteral("gupta")));
    key(1, Qt::Key_Q);
    ASSERT_TRUE(QFile::copy(dataDirectory() + QStringLiteral("/Comp0002/gupta.zip"), programFile(QStringLiteral("Comp.bak"))));

    openCompany();
    const qsizetype before = shown(answers).size();
    answers.answer({0, 0, 1}); // Yes, restore; Yes, a current backup is kept; No to the other company
    {
        ModalDriver driver({typeOwnersPassword});
        main->MenuItem(QStringLiteral("mnuHouseKeepingSub"), 50)->trigger();
    }
    const QStringList told = shown(answers).mid(before);
    ASSERT_EQ(told.size(), 3) << told.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(told[2], clsBackupFolder::OtherCompanyQuestion(
                           QStringLiteral("The compact backup %1").arg(programFile(QStringLiteral("Comp.bak"))),
                           QStringLiteral("Gupta Stores"), QStringLiteral("Shree Traders")));
    EXPECT_EQ(hub().CompanyConnection()->scalar(QStringLiteral("SELECT COUNT(*) FROM Trans1")).toLongLong(), 2);
    EXPECT_EQ(hub().CompanyConnection()->scalar(QStringLiteral("SELECT COMPANY_NAME FROM COMPANY_MASTER")).toString(),
              QStringLiteral("Shree Traders"));
    EXPECT_EQ(main->windowTitle(), Caption2026);
    key(1, Qt::Key_Q);
}

// A compact backup taken from the Company menu, put by House-Keeping > Compact Data Restore into a
// company made after it: asked naming both companies, the new company then holds every row of
// every table as the backed-up one held it (its masters, a day's vouchers, stock, balances and
// settings), to the last figure, and the window shows it.
TEST_F(DealerDayCompanyTest, ACompactBackupRestoredIntoANewCompanyHoldsEveryRowOfTheBackedUpOne)
{
    openDealerDay(QStringLiteral("01/04/2007"));
    ASSERT_TRUE(main->CompanyOpen());
    const QString archive = QDir(dataDirectory()).filePath(
        QStringLiteral("Comp0001/") + clsCompactBackup::DayArchiveName(QDate::currentDate()) + QStringLiteral(".zip"));
    main->MenuItem(QStringLiteral("mnuCompanySub"), 18)->trigger();
    ASSERT_TRUE(QFileInfo::exists(archive));
    const QStringList backedUp = EveryRow(*hub().CompanyConnection());
    ASSERT_GT(hub().CompanyConnection()->scalar(QStringLiteral("SELECT COUNT(*) FROM Trans2")).toLongLong(), 0);
    const QString caption = main->windowTitle();
    key(1, Qt::Key_Q);

    MessageScript answers;
    answers.answer({0, 0});
    createCompany(QStringLiteral("Ganesh Stores"));
    openCompany(QStringLiteral("Ganesh Stores"));
    ASSERT_TRUE(main->CompanyOpen());
    ASSERT_NE(EveryRow(*hub().CompanyConnection()), backedUp);
    ASSERT_TRUE(QFile::copy(archive, programFile(QStringLiteral("Comp.bak"))));
    const qsizetype before = shown(answers).size();
    answers.answer({0, 0, 0}); // Yes, restore; Yes, a current backup is kept; Yes to the other company
    {
        ModalDriver driver({typeOwnersPassword});
        main->MenuItem(QStringLiteral("mnuHouseKeepingSub"), 50)->trigger();
    }
    EXPECT_EQ(shown(answers).mid(before),
              (QStringList{QStringLiteral("Please Take Backup Before Any Working !!!!\r\nDo You Want Restore Data Backup ???"),
                           QStringLiteral("Do You Have Current Backup ???"),
                           clsBackupFolder::OtherCompanyQuestion(
                               QStringLiteral("The compact backup %1").arg(programFile(QStringLiteral("Comp.bak"))),
                               QStringLiteral("Shree Traders"), QStringLiteral("Ganesh Stores"))}));
    const QStringList restored = EveryRow(*hub().CompanyConnection());
    EXPECT_TRUE(restored == backedUp) << RowsDifference(backedUp, restored, 20);
    EXPECT_EQ(main->windowTitle(), caption);
    key(1, Qt::Key_Q);
}

TEST_F(MainWindowTest, CompactBackupsFromTheMenuAndTheTimer)
{
    MessageScript answers;
    answers.answer({0, 0});
    createCompany();
    openCompany();
    const qsizetype told = shown(answers).size();
    const QString archive = QDir(dataDirectory()).filePath(
        QStringLiteral("Comp0001/") + clsCompactBackup::DayArchiveName(QDate::currentDate()) + QStringLiteral(".zip"));
    main->MenuItem(QStringLiteral("mnuCompanySub"), 18)->trigger();
    EXPECT_TRUE(QFileInfo::exists(archive));
    EXPECT_FALSE(main->SmartProgressBar1()->isVisible());

    ASSERT_TRUE(QFile::remove(archive));
    company->ConfigGenral()->setAutoBackupTime(1);
    main->setAutoBackupTimer(1);
    // A minute's tick, sooner.
    const_cast<QTimer&>(main->AutoBackup()).start(5);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(archive); }, 5000));
    main->setAutoBackupTimer(0);
    // Written without a word, as a backup in the background should be.
    EXPECT_EQ(shown(answers).size(), told);
    key(1, Qt::Key_Q);
}

TEST_F(MainWindowTest, AFullDiskStopsEveryCompactBackupWithItsOwnWordsAndNoRestoreFollows)
{
    MessageScript answers;
    answers.answer({0, 0});
    createCompany();
    openCompany();
    const QDir folder(QDir(dataDirectory()).filePath(QStringLiteral("Comp0001")));
    const QString day = clsCompactBackup::DayArchiveName(QDate::currentDate()) + QStringLiteral(".zip");
    // Writes to /dev/full fail as on a disk without room.
    if (!QFileInfo::exists(QStringLiteral("/dev/full")))
        GTEST_SKIP() << "no /dev/full here";
    // The archive's scratch file pointing there: a writer left it, and it is written over.
    const auto fillDisk = [&](const QString& name) {
        return QFile::link(QStringLiteral("/dev/full"), folder.filePath(name + QStringLiteral(".part")));
    };
    const auto told = [&](const QString& name) {
        return QStringLiteral("There is not enough free space on the disk that holds the folder %1: the compact backup "
                              "%2 was not written.\r\nFree some space on that disk and try again.")
            .arg(folder.absolutePath(), name);
    };
    const auto nothingLeft = [&](const QString& name) {
        return folder.entryList(QDir::Files | QDir::Hidden | QDir::System).filter(name).isEmpty();
    };

    ASSERT_TRUE(fillDisk(day));
    qsizetype before = shown(answers).size();
    answers.answer({0});
    main->MenuItem(QStringLiteral("mnuCompanySub"), 18)->trigger();
    EXPECT_EQ(shown(answers).mid(before), QStringList{told(day)});
    EXPECT_FALSE(main->SmartProgressBar1()->isVisible());
    EXPECT_TRUE(nothingLeft(day));

    ASSERT_TRUE(fillDisk(day));
    before = shown(answers).size();
    answers.answer({0});
    company->ConfigGenral()->setAutoBackupTime(1);
    main->setAutoBackupTimer(1);
    // A minute's tick, sooner.
    const_cast<QTimer&>(main->AutoBackup()).start(5);
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown(answers).size() > before; }, 5000));
    main->setAutoBackupTimer(0);
    EXPECT_EQ(shown(answers).mid(before), QStringList{told(day)});
    EXPECT_FALSE(main->SmartProgressBar1()->isVisible());
    EXPECT_TRUE(nothingLeft(day));

    // The restore goes ahead only once the current data are kept.
    ASSERT_TRUE(clsCompactBackup::ExportDataInCompact(QStringLiteral("kept")));
    ASSERT_TRUE(QFile::copy(folder.filePath(QStringLiteral("kept.zip")), programFile(QStringLiteral("Comp.bak"))));
    hub().CompanyConnection()->execute(QStringLiteral("INSERT INTO VchMaster (Code, Name) VALUES (901, 'After the backup')"));
    ASSERT_TRUE(fillDisk(QStringLiteral("restore.zip")));
    before = shown(answers).size();
    answers.answer({0, 1, 0}); // Yes, restore; No current backup; OK to the notice
    {
        ModalDriver driver({typeOwnersPassword});
        main->MenuItem(QStringLiteral("mnuHouseKeepingSub"), 50)->trigger();
    }
    EXPECT_EQ(shown(answers).mid(before).last(), told(QStringLiteral("restore.zip")));
    EXPECT_EQ(laterVoucherKinds(hub()), 1);
    EXPECT_TRUE(nothingLeft(QStringLiteral("restore.zip")));
    key(1, Qt::Key_Q);
}

TEST_F(MainWindowTest, CompactDataRestoreFromHouseKeeping)
{
    MessageScript answers;
    answers.answer({0, 0});
    createCompany();
    openCompany();
    QAction* restore = main->MenuItem(QStringLiteral("mnuHouseKeepingSub"), 50);
    ASSERT_NE(restore, nullptr);
    EXPECT_EQ(restore->text(), QStringLiteral("Compact Data Restore"));
    answers.answer({0});
    restore->trigger();
    EXPECT_EQ(shown(answers).last(), QStringLiteral("No Compact Data Backup Found !!!!"));

    ASSERT_TRUE(clsCompactBackup::ExportDataInCompact(QStringLiteral("kept")));
    ASSERT_TRUE(QFile::copy(QDir(dataDirectory()).filePath(QStringLiteral("Comp0001/kept.zip")), programFile(QStringLiteral("Comp.bak"))));
    hub().CompanyConnection()->execute(QStringLiteral("INSERT INTO VchMaster (Code, Name) VALUES (901, 'After the backup')"));
    const qsizetype before = shown(answers).size();
    answers.answer({0, 1}); // Yes, restore; No current backup
    {
        ModalDriver driver({typeOwnersPassword});
        restore->trigger();
    }
    EXPECT_EQ(shown(answers).mid(before),
              (QStringList{QStringLiteral("Please Take Backup Before Any Working !!!!\r\nDo You Want Restore Data Backup ???"),
                           QStringLiteral("Do You Have Current Backup ???")}));
    EXPECT_EQ(laterVoucherKinds(hub()), 0);
    // The data as it was before the restore, kept first.
    EXPECT_TRUE(QFileInfo::exists(QDir(dataDirectory()).filePath(QStringLiteral("Comp0001/restore.zip"))));
    EXPECT_EQ(main->windowTitle(), Caption2026);
    key(1, Qt::Key_Q);
}

// House-Keeping > Compact Data Restore while another copy of the program, a process of its own,
// takes the company before the restore begins or after its commit: the backup's rows are put
// in place whole (as restored undisturbed) or not at all, and the restore says which.
TEST_F(MainWindowTest, WhereverAnotherCopyTakesTheCompanyTheCompactDataRestoreIsWholeOrNothing)
{
    MessageScript answers;
    answers.answer({0, 0});
    createCompany();
    openCompany();
    dbConnection& db = *hub().CompanyConnection();
    const QDir folder(QDir(dataDirectory()).filePath(QStringLiteral("Comp0001")));
    ASSERT_TRUE(clsCompactBackup::ExportDataInCompact(QStringLiteral("kept")));
    ASSERT_TRUE(QFile::copy(folder.filePath(QStringLiteral("kept.zip")), programFile(QStringLiteral("Comp.bak"))));
    // The company as each run finds it: a row more than its backup holds.
    db.execute(QStringLiteral("INSERT INTO VchMaster (Code, Name) VALUES (901, 'After the backup')"));
    ASSERT_TRUE(clsCompactBackup::ExportDataInCompact(QStringLiteral("start")));
    db.setBusyTimeoutMs(100);
    const QStringList questions{
        QStringLiteral("Please Take Backup Before Any Working !!!!\r\nDo You Want Restore Data Backup ???"),
        QStringLiteral("Do You Have Current Backup ???")};
    const auto job = PausePoints::Job{
        hub().DataPath(),
        [&] { ASSERT_TRUE(clsCompactBackup::RestoreDataFromCompact(folder.filePath(QStringLiteral("start.zip")))); },
        [&] { return EveryRowRead(db); },
        [&](const QStringList& told) {
            {
                ModalDriver driver({typeOwnersPassword});
                main->MenuItem(QStringLiteral("mnuHouseKeepingSub"), 50)->trigger();
            }
            // Its questions and the company's in use, and nothing more: no failure told.
            QStringList own = told;
            own.removeAll(clsError::LockedQuestion());
            return own == questions;
        }};
    // The second commit is the opening's look for the bar code formats, after the restore: met
    // by the other copy it is left for the next opening, as at any opening.
    EXPECT_EQ(PausePoints::Table(job), (QStringList{"held after commit 0 of 2: whole, done (1 lock messages)",
                                                    "held after commit 1 of 2: whole, done (0 lock messages)",
                                                    "held after commit 2 of 2: whole, done (0 lock messages)"}));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM VchMaster WHERE Code = 901")).toLongLong(), 0);

    // Cancel while the other copy holds the company: nothing is restored and nothing more told.
    job.backToStart();
    const QStringList before = EveryRowRead(db);
    {
        CompanyHeldElsewhere other(hub().DataPath());
        ASSERT_TRUE(other.Held());
        const qsizetype told = shown(answers).size();
        answers.answer({0, 0, 1}); // Yes, restore; Yes, a current backup is kept; Cancel
        {
            ModalDriver driver({typeOwnersPassword});
            main->MenuItem(QStringLiteral("mnuHouseKeepingSub"), 50)->trigger();
        }
        EXPECT_EQ(shown(answers).mid(told), questions + QStringList{clsError::LockedQuestion()});
    }
    const QStringList after = EveryRowRead(db);
    EXPECT_TRUE(after == before) << RowsDifference(before, after, 12);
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
    // The properties a window of the table is given, with the open company's values: the
    // working date where the window opens at it, else the company's latest voucher (here the
    // year's end).
    QVariantMap expectedProperties(const modMenuTable::OpenWindow& open) const
    {
        QVariantMap properties = open.window.properties;
        for (const auto& [name, value] : open.fromCompany)
            properties[name] = value == modMenuTable::CompanyValue::WorkingDay ? company->CurrentDate()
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
    // Every item is offered: none is withdrawn by a setting.
    offerEveryFeature();

    int windows = 0, screens = 0, groupLists = 0, commands = 0;
    for (const modMenuTable::Item& item : modMenuTable::Items()) {
        if (item.screen == 0 || std::holds_alternative<modMenuTable::CloseCompany>(item.action))
            continue; // the company commands; see the test of the company's life above
        SCOPED_TRACE(where(item).toStdString());
        reach(item.screen, item.tag);
        if (const auto* open = std::get_if<modMenuTable::OpenWindow>(&item.action)) {
            ++windows;
            // A window that does not exist yet is said to be missing, by its caption.
            const bool exists = clsWindowOpener::IsRegistered(open->window.name);
            const std::size_t before = answers.shown().size() + (exists ? 0 : 1);
            if (!exists) {
                main->Navigator_SelectedIndex(item.screen, item.number);
                ASSERT_EQ(answers.shown().size(), before);
                EXPECT_EQ(answers.shown().back().text, clsWindowOpener::NotAvailableText(open->window.caption));
            }
            // Once it exists it opens with the declared properties.
            WindowsOpened window({open->window.name});
            main->Navigator_SelectedIndex(item.screen, item.number);
            ASSERT_EQ(window.opened.size(), 1u);
            EXPECT_TRUE(OpenedWith(window.opened[0].properties, expectedProperties(*open)));
            EXPECT_EQ(answers.shown().size(), before);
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
            // With it, the group chosen (the list's last row, typed and taken with Enter) is listed.
            modGloble::RegisterWindows();
            WindowsOpened masters({QStringLiteral("frmMasterList")});
            int pickFormType = -1;
            QString pickFormString;
            int chosen = 0;
            QString chosenPath;
            {
                ModalDriver driver({[&](QWidget* w) {
                    auto* chooser = qobject_cast<frmUtilVchType*>(w);
                    ASSERT_NE(chooser, nullptr);
                    pickFormType = chooser->FormType();
                    pickFormString = chooser->FormString();
                    const VSFlexGrid* rows = chooser->vsfSmartCombo();
                    QTest::keyClicks(chooser->txtSmartCombo(), rows->TextMatrix(rows->Rows() - 1, 0));
                    QTest::keyClick(chooser->txtSmartCombo(), Qt::Key_Return);
                    chosen = chooser->MasterCode1();
                    chosenPath = chooser->MasterCodeString1();
                    if (chooser->isVisible())
                        chooser->reject();
                }});
                main->Navigator_SelectedIndex(item.screen, item.number);
            }
            EXPECT_EQ(pickFormType, list->pickFormType);
            EXPECT_EQ(pickFormString, list->pickFormString);
            ASSERT_GT(chosen, 0);
            EXPECT_FALSE(chosenPath.isEmpty());
            ASSERT_EQ(masters.opened.size(), 1u);
            EXPECT_TRUE(OpenedWith(masters.opened[0].properties,
                                   QVariantMap{{QStringLiteral("FormType"), list->listFormType},
                                               {QStringLiteral("ParentGrpCode"), qlonglong(chosen)},
                                               {QStringLiteral("ParentGrpString"), chosenPath}}));
        } else if (const auto* command = std::get_if<modMenuTable::MenuCommand>(&item.action)) {
            // The menu bar's own item runs: here each opens a report window.
            ++commands;
            const modMenuBar::Row* row = modMenuBar::Find(command->array, command->index);
            ASSERT_NE(row, nullptr);
            const auto* open = std::get_if<modMenuBar::OpenWindow>(&row->action);
            ASSERT_NE(open, nullptr);
            WindowsOpened window({open->window});
            main->Navigator_SelectedIndex(item.screen, item.number);
            ASSERT_EQ(window.opened.size(), 1u);
            QVariantMap expected;
            for (const auto& [name, value] : open->properties)
                expected.insert(name, value);
            EXPECT_TRUE(OpenedWith(window.opened[0].properties, expected));
            EXPECT_EQ(main->CurrentNavigator(), item.screen);
        } else {
            ADD_FAILURE() << "an item this test does not know";
        }
    }
    EXPECT_EQ(windows, 6);
    EXPECT_EQ(screens, 36);
    EXPECT_EQ(groupLists, 8);
    EXPECT_EQ(commands, 79);
    key(main->CurrentNavigator(), Qt::Key_Escape);
    main->ShowNavigatorMenu(1, main->CurrentNavigator());
    key(1, Qt::Key_Q);
}

namespace {

// What one road to a window showed: the window that came up and the messages told.
struct Opened
{
    QString window;
    QString title;
    QStringList messages;
};

// Runs a road and closes whatever window it opens (and any it opens over it) as it comes up.
Opened Follow(const std::function<void()>& road)
{
    Opened opened;
    MessageScript script;
    QTimer closer;
    closer.setInterval(5);
    QObject::connect(&closer, &QTimer::timeout, [&opened] {
        auto* window = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!window || !window->isVisible())
            return;
        if (opened.window.isEmpty()) {
            opened.window = window->objectName();
            opened.title = window->windowTitle();
        }
        window->done(QDialog::Rejected);
    });
    closer.start();
    road();
    opened.messages = script.texts();
    return opened;
}

} // namespace

// A keyboard item and its twin in the menu bar lead to the same window: pressed by its hot key
// on its screen, it opens what a click on the menu bar's item opens (or says the same).
TEST_F(MenuDispatchTest, KeyboardItemsOpenWhatTheirMenuBarTwinsOpen)
{
    MessageScript answers;
    answers.answer({0, 0});
    createCompany();
    openCompany();
    const struct
    {
        int screen;
        const char* tag;
        int number;
        const char* array;
        int index;
    } twins[] = {
        {1, "", 21, "mnuDisplaySub", 0},               // Balance Sheet
        {1, "", 23, "mnuDisplayStkStatus", 1},         // Stock Summary
        {10, "", 2, "mnuDisplayAccBook", 31},          // Cash/Bank Books
        {10, "", 11, "mnuDisplayAccBook", 21},         // Ledgers
        {10, "", 12, "mnuDisplayAccSumary", 81},       // Group Summary
        {10, "", 21, "mnuDisplayAccBook", 41},         // Sales Register
        {10, "", 22, "mnuDisplayAccBook", 51},         // Purchase Register
        {10, "", 24, "mnuDisplayAccBook", 101},        // Journal Register
        {11, "", 5, "mnuDisplayMIS", 6},               // Master Statistics
        {11, "", 6, "mnuDisplayMIS", 7},               // Voucher Statistics
        {12, "", 2, "mnuDisplayInvBook", 2},           // Stock Item
        {12, "", 3, "mnuDisplayInvSummary", 9},        // Group Summary
        {12, "", 21, "mnuDisplayInvBook", 14},         // Stock Transfers
        {13, "", 14, "mnuDisplayMISCriticalLevel", 3}, // Reorder Status
        {14, "", 3, "mnuDisplayMIS", 1},               // Cash Flow
        {14, "", 5, "mnuDisplayMIS", 2},               // Funds Flow
        {4, "", 2, "mnuAdminMasterAccountGroup", 1},   // Create, Display, Alter of each master
        {4, "", 3, "mnuAdminMasterAccountGroup", 3},
        {4, "", 4, "mnuAdminMasterAccountGroup", 2},
        {5, "", 2, "mnuAdminMasterAccount", 1},
        {5, "", 3, "mnuAdminMasterAccount", 3},
        {5, "", 4, "mnuAdminMasterAccount", 2},
        {6, "", 2, "mnuAdminMasterItemGroup", 1},
        {7, "", 2, "mnuAdminMasterItem", 1},
        {7, "", 3, "mnuAdminMasterItem", 3},
        {8, "Units", 2, "mnuAdminMasterUnit", 1},
        {8, "BillSundry", 2, "mnuAdminMasterBillSundry", 1},
        {8, "SaleType", 4, "mnuAdminSaleType", 3},
    };
    for (const auto& twin : twins) {
        SCOPED_TRACE(QStringLiteral("screen %1 %2 item %3").arg(twin.screen).arg(twin.tag).arg(twin.number).toStdString());
        const QString tag = QString::fromLatin1(twin.tag);
        reach(twin.screen, tag);
        Navigator* screen = nav(twin.screen);
        QChar hotKey;
        for (std::size_t i = 0; i < screen->EntryNumbers().size(); ++i)
            if (screen->EntryNumbers()[i] == twin.number)
                hotKey = screen->HotKeys().at(qsizetype(i));
        ASSERT_FALSE(hotKey.isNull() || hotKey == QLatin1Char(' '));
        const Opened byKeys = Follow([&] { QTest::keyClick(screen, Qt::Key(hotKey.toUpper().unicode())); });
        QAction* item = main->MenuItem(QString::fromLatin1(twin.array), twin.index);
        ASSERT_NE(item, nullptr);
        const Opened byMenu = Follow([item] { item->trigger(); });
        EXPECT_EQ(byKeys.window, byMenu.window);
        EXPECT_EQ(byKeys.title, byMenu.title);
        EXPECT_EQ(byKeys.messages, byMenu.messages);
        EXPECT_FALSE(byKeys.window.isEmpty() && byKeys.messages.isEmpty()) << "nothing happened";
        EXPECT_EQ(main->CurrentNavigator(), twin.screen);
    }
    main->ShowNavigatorMenu(1, main->CurrentNavigator());
    key(1, Qt::Key_Q);
}

// The trial balance and the balance sheet open wide enough for their columns: every line of
// the two sides, amount included, shows whole in the window as it comes up.
TEST_F(MenuDispatchTest, TheFinalAccountsOpenWideEnoughToShowTheirAmounts)
{
    MessageScript answers;
    answers.answer({0, 0});
    createCompany();
    openCompany();
    struct Seen
    {
        int width = 0;
        bool sides = false;
        QStringList hidden; // texts a column or the window cuts off
        int lines = 0;
    };
    const auto look = [](Seen& seen, std::initializer_list<int> columns) {
        return [&seen, columns](QWidget* w) {
            QApplication::processEvents();
            seen.width = w->width();
            auto* grid = w->findChild<VSFlexGrid*>(QStringLiteral("vsfDisplay"));
            ASSERT_NE(grid, nullptr);
            const QFontMetrics metrics(grid->font());
            for (int c : columns) {
                if (grid->columnViewportPosition(c) + grid->columnWidth(c) > grid->viewport()->width())
                    seen.hidden << QStringLiteral("column %1").arg(c);
                // A side's line of the balance sheet: a name and its amount, 47 characters.
                if (seen.sides && metrics.horizontalAdvance(QString(clsBalanceSheetGrid::LineWidth, QLatin1Char('0'))) >
                                      grid->columnWidth(c))
                    seen.hidden << QStringLiteral("a line of column %1").arg(c);
                for (int r = 1; r < grid->Rows(); ++r) {
                    const QString text = grid->TextMatrix(r, c);
                    if (text.trimmed().isEmpty())
                        continue;
                    ++seen.lines;
                    if (metrics.horizontalAdvance(text) > grid->columnWidth(c))
                        seen.hidden << text;
                }
            }
            w->close();
        };
    };
    Seen sheet, trial;
    sheet.sides = true;
    {
        ModalDriver driver({look(sheet, {0, 1})});
        key(1, Qt::Key_B);
    }
    {
        ModalDriver driver({look(trial, {0, 1, 2})});
        key(1, Qt::Key_D);
        key(9, Qt::Key_T);
        key(9, Qt::Key_Escape);
    }
    EXPECT_GE(sheet.width, 2 * 5250 / VSFlexGrid::TwipsPerPixel);
    EXPECT_TRUE(sheet.hidden.isEmpty()) << sheet.hidden.join(" / ").toStdString();
    EXPECT_GE(trial.width, 10200 / VSFlexGrid::TwipsPerPixel);
    EXPECT_TRUE(trial.hidden.isEmpty()) << trial.hidden.join(" / ").toStdString();
    key(1, Qt::Key_Q);
}

// Closing a voucher window opened from the keyboard menus gives the keyboard back to the menu
// screen it was opened from, every time.
TEST_F(MenuDispatchTest, ClosingAVoucherWindowGivesTheKeyboardBackToTheMenu)
{
    MessageScript answers;
    answers.answer({0, 0});
    createCompany();
    openCompany();
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        MessageScript quit({0});
        QString opened;
        {
            ModalDriver driver({[&opened](QWidget* w) {
                opened = w->objectName();
                QApplication::processEvents();
                w->close();
            }});
            key(1, Qt::Key_V);
        }
        QApplication::processEvents();
        EXPECT_EQ(opened, "frmTransVoucherAdd");
        EXPECT_EQ(QApplication::activeWindow(), main.get());
        EXPECT_EQ(QApplication::focusWidget(), nav(1));
    }
    key(1, Qt::Key_Q);
}

TEST_F(MenuDispatchTest, ItemsOpenTodaysWindowsWithTheCompanysDates)
{
    MessageScript answers;
    // Data Directory on the first screen is the Company menu's Set Data Directory.
    {
        QString opened;
        int formType = 0;
        ModalDriver driver({[&opened, &formType](QWidget* w) {
            opened = w->objectName();
            formType = w->property("FormType").toInt();
            w->close();
        }});
        main->Navigator_SelectedIndex(0, 10);
        EXPECT_EQ(opened, QStringLiteral("frmCompanyRestore"));
        EXPECT_EQ(formType, 6);
    }
    EXPECT_TRUE(shown(answers).isEmpty());
    answers.answer({0, 0});
    createCompany();
    openCompany();
    main->LongDateWithSuffix(QStringLiteral("15-06-2026"));
    offerEveryFeature(); // the sizes among them
    WindowsOpened windows({QStringLiteral("frmDisplayAccountBooks"),
                              QStringLiteral("frmDisplayTrialBalance"), QStringLiteral("frmMasterList"),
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
    // The Day Book opens at the working date; the trial balance at the company's latest voucher
    // (a year without vouchers: its last day).
    EXPECT_EQ(windows.opened[0].name, QStringLiteral("frmDisplayAccountBooks"));
    EXPECT_TRUE(OpenedWith(windows.opened[0].properties,
              QVariantMap{{QStringLiteral("FormType"), 1},
                                {QStringLiteral("StartingDate"), QStringLiteral("15-06-2026")},
                                {QStringLiteral("EndingDate"), QStringLiteral("15-06-2026")}}));
    EXPECT_EQ(windows.opened[1].name, QStringLiteral("frmDisplayTrialBalance"));
    EXPECT_TRUE(OpenedWith(windows.opened[1].properties,
              QVariantMap{{QStringLiteral("FormType"), 5},
                                {QStringLiteral("AccountName"), QStringLiteral("-ALL-")},
                                // A year without vouchers is shown as on its last day.
                                {QStringLiteral("EndingDate"), QStringLiteral("31/03/2027")}}));
    // Journal Register is the Display menu's Account Books item 101.
    EXPECT_EQ(windows.opened[2].name, QStringLiteral("frmDisplayInDate"));
    EXPECT_TRUE(OpenedWith(windows.opened[2].properties, QVariantMap{{QStringLiteral("DisplayForm"), QStringLiteral("Journal")}}));
    // The list of the Administration menu's Sizes, with the size master type.
    EXPECT_EQ(windows.opened[3].name, QStringLiteral("frmMasterList"));
    EXPECT_TRUE(OpenedWith(windows.opened[3].properties, QVariantMap{{QStringLiteral("FormType"), 51}}));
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
    EXPECT_EQ(press(Qt::Key_F12), QStringLiteral("frmConfigFeatureInventory"));
    {
        MessageScript missing;
        QTest::keyClick(main.get(), Qt::Key_F8, Qt::ShiftModifier);
        EXPECT_TRUE(shown(missing).isEmpty());
    }
    // F3: the selection of companies for the reports over several companies.
    EXPECT_EQ(press(Qt::Key_F3), QStringLiteral("frmUtilGrid"));
    key(1, Qt::Key_Q);
}

// Company > Restore lists the backups only (not the user's own folders, nor a dated folder
// without a database), and refuses a damaged backup naming it and the next good one.
TEST_F(MainWindowTest, CompanyRestoreListsOnlyBackupsAndRefusesADamagedOneNamingTheNextGood)
{
    MessageScript answers;
    answers.answer({0, 0});
    createCompany();
    const QString folder = dataDirectory() + QStringLiteral("/Comp0001/");
    // The backup the new company's first close took, and a newer copy of it whose disk failed.
    const QStringList atCreation = QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_EQ(atCreation.size(), 1);
    clsBackupFolder::Entry good;
    ASSERT_TRUE(clsBackupFolder::ReadName(atCreation.first(), good));
    ASSERT_TRUE(QDir(folder).mkpath(QStringLiteral("2099_01_01_120000")));
    ASSERT_TRUE(QFile::copy(folder + atCreation.first() + QStringLiteral("/Data.db"),
                            folder + QStringLiteral("2099_01_01_120000/Data.db")));
    {
        QFile damaged(folder + QStringLiteral("2099_01_01_120000/Data.db"));
        ASSERT_TRUE(damaged.open(QIODevice::ReadWrite));
        ASSERT_GT(damaged.size(), qint64(20) * 4096);
        damaged.seek(damaged.size() - 3 * 4096);
        damaged.write(QByteArray(4096, '\0'));
    }
    ASSERT_TRUE(QDir(folder).mkpath(QStringLiteral("Notes")));
    ASSERT_TRUE(QDir(folder).mkpath(QStringLiteral("2098_01_01_000000")));
    QStringList captions;
    answers.answer({0, 0}); // Yes to the question, OK to the refusal
    {
        ModalDriver driver({[&](QWidget* w) {
                                chooseCompany(w);
                                auto* backups = w->findChild<VSFlexGrid*>(QStringLiteral("vsfDisplay"));
                                ASSERT_TRUE(backups->isVisible());
                                for (int r = 1; r < backups->Rows(); ++r)
                                    captions << backups->TextMatrix(r, 0);
                                backups->setRow(1);
                                QTest::keyClick(backups, Qt::Key_Return);
                            },
                            typeOwnersPassword,
                            [](QWidget* w) { w->close(); }});
        main->mnuCompanySub_Click(10);
    }
    EXPECT_EQ(captions, (QStringList{QStringLiteral("01-01-2099  12:00:00"), good.Caption()}));
    const QString refusal = shown(answers).last();
    EXPECT_TRUE(refusal.contains(QStringLiteral("The backup of 01-01-2099  12:00:00 is damaged and cannot be restored.")))
        << refusal.toStdString();
    EXPECT_TRUE(refusal.contains(QStringLiteral("The next good backup is that of %1: restore that one.").arg(good.Caption())))
        << refusal.toStdString();
    EXPECT_FALSE(refusal.contains(QStringLiteral("no backup was made"))) << refusal.toStdString();
}
