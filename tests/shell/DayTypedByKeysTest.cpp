// A day typed through the X server from the main window, as a new user types it, on a company
// made by the company creation: from the Gateway's letters a party of 40 characters, an item of
// 50, then a purchase and a sale of that item in crores and a receipt of a crore. Every window of
// the menus is then looked at on it (ctest's desktop.DayTypedByKeys at 1366x768 and 1024x768).
// These run on the desktop (Xvfb with openbox); with no X screen they skip.
#include "MainWindowFixture.h"
#include "WindowFitFaults.h"
#include "WindowSweep.h"

#include "support/GridCutCells.h"
#include "support/XServerKeys.h"

#include "SmartTextBox.h"
#include "db/dbRecordset.h"
#include "frmTransInvAdd.h"
#include "frmTransVoucherAdd.h"
#include "modInvoiceColumns.h"

#include <QApplication>
#include <cmath>
#include <iostream>

namespace {

const QString LongParty = QStringLiteral("Shree Ganesh Traders And Commission Agen");
const QString LongItem = QStringLiteral("Cotton Shirting Fabric Striped Blue Premium Qualit");

class DayTypedByKeysTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        if (!keys.Available())
            GTEST_SKIP() << "no X screen with the test extension";
        MainWindowTest::SetUp();
        {
            MessageScript answers({0, 0});
            createCompany();
        }
        openCompany();
        ASSERT_TRUE(main->CompanyOpen());
        TypeTheDay();
        offerEveryWindow();
    }
    void TearDown() override
    {
        if (!keys.Available())
            return;
        if (main->CompanyOpen())
            key(1, Qt::Key_Q);
        MainWindowTest::TearDown();
    }
    dbConnection& db() const { return *hub().CompanyConnection(); }

    // Enter until the control has the keys (at most 25 times); whether it got there.
    bool EnterUntil(QWidget* target)
    {
        for (int i = 0; i < 25 && target && QApplication::focusWidget() != target; ++i)
            keys.Press(Qt::Key_Return);
        return target && QApplication::focusWidget() == target;
    }
    // The Gateway's letters typed from the Gateway, the window they open worked in by `work`
    // and closed after (a quit question told Yes); the Gateway again by Esc. The windows its
    // save opens over it (`nested`, by their titles) are taken as they stand, with F12.
    void FromGateway(const QString& letters, const std::function<void(QWidget*)>& work, const QStringList& nested = {})
    {
        MessageScript answers;
        std::vector<ModalDriver::Step> steps{[&](QWidget* w) {
            keys.Settle(200);
            work(w);
            w->close();
            // Asked whether to quit (told No, the safe answer): Yes.
            for (int i = 0; i < 2 && w->isVisible(); ++i) {
                answers.answer({0});
                w->close();
            }
        }};
        for (const QString& title : nested)
            steps.push_back([this, title](QWidget* w) {
                EXPECT_TRUE(w->windowTitle().startsWith(title)) << w->windowTitle().toStdString();
                keys.Settle(200);
                keys.Press(Qt::Key_F12);
                keys.Settle(200);
                if (w->isVisible())
                    w->close();
            });
        {
            ModalDriver driver(steps);
            keys.Type(letters);
            keys.Settle(200);
        }
        for (int i = 0; i < 4 && !nav(1)->isVisible(); ++i)
            keys.Press(Qt::Key_Escape);
        told << shown(answers);
    }
    // An invoice of the Gateway's Inventory Invoice (F9 a purchase, F8 a sale): the long party,
    // one line of the long item, F12 (the notice; No to printing).
    void Invoice(Qt::Key kind, const QString& quantity, const QString& price)
    {
        namespace H = modInvoiceColumns::Header;
        FromGateway(QStringLiteral("t"), [&](QWidget* w) {
            auto* window = qobject_cast<frmTransInvAdd*>(w);
            ASSERT_NE(window, nullptr);
            keys.Press(kind);
            keys.Settle(200);
            ASSERT_TRUE(EnterUntil(window->Combo(H::Party))) << w->windowTitle().toStdString();
            keys.Type(LongParty.left(14) + QStringLiteral("\n"));
            ASSERT_TRUE(EnterUntil(&window->ItemGrid())) << w->windowTitle().toStdString();
            keys.Type(LongItem.left(15) + QStringLiteral("\n") + quantity + QStringLiteral("\n") + price +
                      QStringLiteral("\n\n\n"));
            keys.Press(Qt::Key_F12);
            keys.Settle(200);
        });
    }
    void TypeTheDay()
    {
        // Account Info > Ledgers > Create: the party under Sundry Debtors.
        FromGateway(QStringLiteral("alc"), [&](QWidget* w) {
            ASSERT_EQ(w->windowTitle(), QStringLiteral("Account Master - Add"));
            ASSERT_TRUE(EnterUntil(w->findChild<QWidget*>(QStringLiteral("txtSmartText_0"))));
            keys.Type(LongParty);
            ASSERT_TRUE(EnterUntil(w->findChild<QWidget*>(QStringLiteral("txtSmartCombo_3"))));
            keys.Type(QStringLiteral("Sundry Debtors\n"));
            keys.Press(Qt::Key_F12);
            keys.Settle(200);
        }, {QString()});
        // Inventory Info > Stock Items > Create: the item in its group, in the first unit; the
        // price information the group's Enter opens taken as it stands.
        const QString unit = db().scalar("SELECT Name FROM Master WHERE MasterType = 8 ORDER BY Code").toString();
        FromGateway(
            QStringLiteral("iic"),
            [&](QWidget* w) {
                ASSERT_EQ(w->windowTitle(), QStringLiteral("Item Master - Add"));
                ASSERT_TRUE(EnterUntil(w->findChild<QWidget*>(QStringLiteral("txtSmartText_0"))));
                keys.Type(LongItem);
                ASSERT_TRUE(EnterUntil(w->findChild<QWidget*>(QStringLiteral("txtSmartCombo_5"))));
                keys.Type(unit + QStringLiteral("\n"));
                keys.Press(Qt::Key_F12);
                keys.Settle(200);
            },
            {QStringLiteral("Item Price Information")});
        // Transactions: 20 bought at 1,23,45,678.00, 10 sold at 1,50,00,000.00.
        Invoice(Qt::Key_F9, QStringLiteral("20"), QStringLiteral("12345678"));
        Invoice(Qt::Key_F8, QStringLiteral("10"), QStringLiteral("15000000"));
        // A receipt of a crore from the party into Cash (F6 in the Account Vouchers).
        FromGateway(QStringLiteral("v"), [&](QWidget* w) {
            auto* window = qobject_cast<frmTransVoucherAdd*>(w);
            ASSERT_NE(window, nullptr);
            keys.Press(Qt::Key_F6);
            keys.Settle(200);
            ASSERT_TRUE(EnterUntil(window->AccountEditor())) << w->windowTitle().toStdString();
            keys.Type(LongParty.left(14) + QStringLiteral("\n10000000\n\nD\nCash\n\n\n\n"));
            keys.Press(Qt::Key_F12);
            keys.Settle(200);
        });
        // What the keys stored.
        ASSERT_EQ(db().scalar("SELECT COUNT(*) FROM Master WHERE MasterType = 2 AND Name = ?", {LongParty}).toInt(), 1)
            << told.join(" / ").toStdString();
        ASSERT_EQ(db().scalar("SELECT COUNT(*) FROM Master WHERE MasterType = 6 AND Name = ?", {LongItem}).toInt(), 1)
            << told.join(" / ").toStdString();
        // The party's postings, by the vouchers' kinds.
        QStringList stored;
        auto rs = db().query("SELECT v.VchType, ABS(t.Value1) FROM Trans2 t JOIN Trans1 v ON v.VchCode = t.VchCode "
                             "JOIN Master m ON m.Code = t.MasterCode1 WHERE t.RecType = 1 AND m.Name = ? ORDER BY v.VchCode",
                             {LongParty});
        for (; !rs->isEOF(); rs->MoveNext())
            stored << QStringLiteral("%1 %2").arg(rs->intValue(0)).arg(rs->doubleValue(1), 0, 'f', 2);
        EXPECT_EQ(stored, QStringList({"2 246913560.00", "9 150000000.00", "14 10000000.00"}))
            << told.join(" / ").toStdString();
    }
    XServerKeys keys;
    QStringList told; // the messages the typing met
};

} // namespace

// Every window the menu bar opens (a report from its options as they open, with F12; a query's
// options with its list), over the typed day: no cut text, no figure or heading out of view, no
// face below 7 pt, at the screen's size.
TEST_F(DayTypedByKeysTest, EveryWindowShowsTheTypedDayWhole)
{
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry(), WindowSweep::ExpectedScreen());
    const auto look = [](QWidget* window) { return WindowSweep::FitFaults(window) + CutCells(window); };
    const WindowSweep::Sweep sweep = WindowSweep::SweepMenus(*main, [&](const modMenuBar::Row& row) {
        return WindowSweep::Follow([&] { main->MenuClick(row.array, row.index); }, look,
                                   {{QStringLiteral("frmOptionsQuery"), {{Qt::Key_F12}}}});
    });
    // The one report known too wide for a narrow screen keeps only its known faults.
    const QStringList faults = WindowSweep::WithoutTheKnownWideReport(sweep.faults);
    std::cout << sweep.windows << " windows looked at, " << sweep.faults.size() << " faults\n";
    EXPECT_GT(sweep.windows, 300);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}
