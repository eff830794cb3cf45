#pragma once
#include "support/CompanyFixture.h"
#include "support/MessageScript.h"
#include "support/ModalDriver.h"
#include "support/TestEnvironment.h"
#include "support/TestServer.h"

#include "Navigator.h"
#include "clsCompany.h"
#include "clsConfigFeature.h"
#include "clsConfigFeatureAccount.h"
#include "clsConfigFeatureInventory.h"
#include "clsConfigInvLabel.h"
#include "clsDataManager.h"
#include "db/dbConnection.h"
#include "frmCompanyNew.h"
#include "frmMain.h"
#include "modCreateCompany.h"
#include "modFeatureMenus.h"
#include "modMenuBar.h"
#include "modStartup.h"
#include "ui/VSFlexGrid.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <utility>
#include <variant>
#include <vector>

// The messages shown, without the one-time warning about the system's date format.
inline QStringList shown(const MessageScript& script)
{
    QStringList texts;
    for (const QString& text : script.texts())
        if (!text.startsWith(QLatin1String("Please Change Date")))
            texts << text;
    return texts;
}

// The Add items (array, index) of the Transaction menu's kinds entered in `window`, in the
// menu's order.
inline std::vector<std::pair<QString, int>> TransactionAddItems(const char* window)
{
    std::vector<std::pair<QString, int>> items;
    for (const modMenuBar::Row& row : modMenuBar::Rows()) {
        const auto* open = std::get_if<modMenuBar::OpenWindow>(&row.action);
        if (open && row.index == 1 && row.array.startsWith(QLatin1String("mnuTrans")) &&
            open->window == QLatin1String(window))
            items.emplace_back(row.array, 1);
    }
    return items;
}

// Windows a test expects never to come up: one that does is noted and closed at once, so that
// the test fails instead of waiting on it.
class NeverShown
{
public:
    explicit NeverShown(QStringList names) : m_names(std::move(names))
    {
        QObject::connect(&m_poll, &QTimer::timeout, [this] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible() && m_names.contains(w->objectName())) {
                    m_seen << w->objectName();
                    if (auto* dialog = qobject_cast<QDialog*>(w))
                        dialog->reject();
                    else
                        w->close();
                }
        });
        m_poll.start(5);
    }
    const QStringList& seen() const { return m_seen; }

private:
    QStringList m_names;
    QStringList m_seen;
    QTimer m_poll;
};

// Types a server's host, port, database, user and password into the server fields (txtServer_0
// to txtServer_4) by keys, from the first, each field left with Enter. What is asked of TLS,
// after the port, is left as it is, or `tls` is chosen there and, when it asks for one, the
// root certificate file `root` typed.
inline void TypeServerFields(QWidget* w, const clsServerPlace& server, const QString& port, const QString& database,
                             const QByteArray& password, const QString& tls = QString(),
                             const QString& root = QString())
{
    const auto typeInto = [w](const QString& name, const QString& text) {
        ASSERT_EQ(w->focusWidget()->objectName(), name);
        auto* box = static_cast<SmartTextBox*>(w->focusWidget());
        box->selectAll();
        if (text.isEmpty())
            QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
        pressKey(w, Qt::Key_Return);
    };
    const QString typed[] = {server.host, port, database, server.user, QString::fromUtf8(password)};
    for (int i = 0; i < 5; ++i) {
        if (i == 2) {
            ASSERT_EQ(w->focusWidget()->objectName(), QStringLiteral("txtSmartCombo_1"));
            // A choice is picked by its first letter, as a clerk picks it, and Enter takes it.
            auto* choice = static_cast<SmartTextBox*>(w->focusWidget());
            if (!tls.isEmpty()) {
                choice->selectAll();
                QTest::keyClicks(choice, tls.left(1));
            }
            pressKey(w, Qt::Key_Return);
            if (!tls.isEmpty())
                EXPECT_EQ(choice->text(), tls);
            if (w->focusWidget()->objectName() == QLatin1String("txtRootCertificate"))
                typeInto(QStringLiteral("txtRootCertificate"), root);
            if (::testing::Test::HasFatalFailure())
                return;
        }
        typeInto(QStringLiteral("txtServer_%1").arg(i), typed[i]);
        if (::testing::Test::HasFatalFailure())
            return;
    }
}

// Chooses the PostgreSQL server in the Add New Company window and types the server's place
// by keys, from the last field of the address on with Enter: host, port, what is asked of TLS
// (TypeServerFields), `database`, user and `password`; the schema the window proposes is left
// as it is.
inline void TypeServerPlace(QWidget* w, const clsServerPlace& server, const QString& database,
                            const QByteArray& password, const QString& tls = QString(),
                            const QString& root = QString())
{
    field(w, QStringLiteral("txtSmartText_11"))->setFocus();
    pressKey(w, Qt::Key_Return);
    ASSERT_EQ(w->focusWidget()->objectName(), "txtSmartCombo_0");
    chooseIn(w, 0, QString::fromLatin1(frmCompanyNew::KeptOnServer));
    ASSERT_EQ(w->focusWidget()->objectName(), "txtServer_0");
    TypeServerFields(w, server, QString::number(server.port > 0 ? server.port : 5432), database, password, tls, root);
    if (::testing::Test::HasFatalFailure())
        return;
    ASSERT_EQ(w->focusWidget()->objectName(), "txtServer_5");
}

// The main window of the program. On the server runs (CompaniesOnServer) the companies the
// tests create from it are made on the tests' PostgreSQL server, each test in a database of
// its own, their place typed into the Add New Company window as a user types it.
class MainWindowTest : public DvTest
{
protected:
    void SetUp() override
    {
        DvTest::SetUp();
        if (CompaniesOnServer()) {
            serverDatabase = QStringLiteral("dvw_") + QUuid::createUuid().toString(QUuid::Id128).left(24);
            ASSERT_TRUE(testserver::run("CREATE DATABASE \"" + serverDatabase.toUtf8() + "\""))
                << "the test's database could not be made on the server";
        }
        QCoreApplication::setApplicationVersion(QStringLiteral("1.0.0"));
        company = std::make_shared<clsCompany>();
        hub().setCompanyObject(company);
        modCreateCompany::Install();
        modGloble::PrepareProgramFolder();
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
        if (!serverDatabase.isEmpty())
            testserver::run("DROP DATABASE IF EXISTS \"" + serverDatabase.toUtf8() + "\" WITH (FORCE)");
        DvTest::TearDown();
    }
    Navigator* nav(int i) const { return main->navigator(i); }
    void key(int screen, Qt::Key k) { QTest::keyClick(nav(screen), k); }
    bool enabled(const char* top) const { return main->TopMenu(QString::fromLatin1(top))->menuAction()->isEnabled(); }
    bool item(int index) const { return main->MenuItem(QStringLiteral("mnuCompanySub"), index)->isEnabled(); }

    // New company "Shree Traders" (year and books from 1 April 2026 unless given) with its super
    // user (Owner, own#1 unless given), from screen 0.
    void createCompany(const QString& name = QStringLiteral("Shree Traders"), const QString& user = QStringLiteral("Owner"),
                       const QString& password = QStringLiteral("own#1"),
                       const QString& yearFrom = QStringLiteral("01/04/2026"),
                       const QString& booksFrom = QStringLiteral("01/04/2026"))
    {
        ModalDriver driver({[this, name, yearFrom, booksFrom](QWidget* w) {
                                EXPECT_EQ(w->windowTitle(), QStringLiteral("Add New Company"));
                                type(w, "txtSmartText_0", name);
                                type(w, "txtSmartText_2", yearFrom);
                                type(w, "txtSmartText_3", booksFrom);
                                if (!serverDatabase.isEmpty())
                                    TypeServerPlace(w, clsServerPlace::FromConnection(testserver::connectionText(), {}),
                                                    serverDatabase, testserver::password());
                                pressKey(w, Qt::Key_F12);
                            },
                            [user, password](QWidget* w) {
                                EXPECT_EQ(w->windowTitle(), QStringLiteral("Super User Password Entry"));
                                type(w, "txtSmartText1_0", user);
                                type(w, "txtSmartText1_1", password);
                                type(w, "txtSmartText1_2", password);
                                pressKey(w, Qt::Key_F12);
                            }});
        key(0, Qt::Key_C);
    }
    // Every setting that withdraws a menu item the keyboard menus offer switched on, and the
    // menus rebuilt as saving the settings rebuilds them: several material centres, the items'
    // special features, sale and purchase types, shades, sole numbers and sizes.
    void offerEveryFeature()
    {
        company->ConfigInventory()->setMaintainMultiGodown(true);
        company->ConfigInventory()->setMaintainItemSplFeature(true);
        company->ConfigAccount()->setMaintainSalesPurchType(true);
        company->ConfigInvLabel()->setApply6(true);
        company->ConfigInvLabel()->setApply7(true);
        company->ConfigInvLabel()->setApply11(true);
        for (int group : {modGloble::AccountingFeatures, modGloble::InventoryFeatures, modGloble::InventoryLabels})
            modGloble::BuildFeatureMenus(group);
    }
    // The settings that bring in windows and reports of their own all on (excise, TDS, notes,
    // returns, orders, approvals, production ...), and every feature that withdraws a menu item.
    void offerEveryWindow()
    {
        company->ConfigGenral()->setEnableExcise(true);
        company->ConfigGenral()->setEnableTDS(true);
        company->ConfigAccount()->setDebitCreditNotes(true);
        company->ConfigAccount()->setMaintainSalesPurchVoucher(true);
        const auto inventory = company->ConfigInventory();
        for (auto set : {&clsConfigFeatureInventory::setEnableReturnGoods, &clsConfigFeatureInventory::setOrderProcessing,
                         &clsConfigFeatureInventory::setEnableProduction, &clsConfigFeatureInventory::setMaintainItemSplFeature,
                         &clsConfigFeatureInventory::setItemCreticalLavel, &clsConfigFeatureInventory::setMaintainSalesMan,
                         &clsConfigFeatureInventory::setEnableMatIssRcpt})
            ((*inventory).*set)(true);
        offerEveryFeature();
        for (int group : {modGloble::GeneralFeatures, modGloble::AccountingFeatures, modGloble::InventoryFeatures})
            modGloble::BuildFeatureMenus(group);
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
    // The test's database on the server (server runs): where its companies are made.
    QString serverDatabase;
};

// A company created and opened on the main window, its super user logged in; the company is
// closed from the keyboard menu at the end.
class OpenCompanyTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        MessageScript answers({0, 0});
        createCompany();
        openCompany();
    }
    void TearDown() override
    {
        if (main->CompanyOpen())
            key(1, Qt::Key_Q);
        MainWindowTest::TearDown();
    }
    dbConnection& db() const { return *hub().CompanyConnection(); }
    // The window a menu item opens, with the work done in it; closed after, the messages
    // answered as given (the quit question Yes).
    void inMenuWindow(const char* menu, const std::function<void(QWidget*)>& work, std::vector<int> answers = {0})
    {
        MessageScript script(std::move(answers));
        ModalDriver driver({[&](QWidget* w) {
            work(w);
            if (w->isVisible())
                w->close();
        }});
        main->MenuItem(QString::fromLatin1(menu), 1)->trigger();
    }
    // Withdraws a menu item as the settings withdraw theirs: hidden in the menu bar.
    void withdraw(const char* array, int index) { main->setMenuVisible(QString::fromLatin1(array), index, false); }
    // The company's working day.
    QDate workingDay() const
    {
        const QString today = CompanyObject().CurrentDate();
        const QDate date = QDate::fromString(today, QStringLiteral("dd-MM-yyyy"));
        return date.isValid() ? date : QDate::fromString(today, QStringLiteral("dd/MM/yyyy"));
    }
};
