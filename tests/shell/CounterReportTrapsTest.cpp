// More traps of a day at the counter, each walked into by keys: windows opened from the menus
// of a company made by the company creation, every key a real key press, the message box
// answered by script.
#include "MainWindowFixture.h"
#include "reports/BooksFixture.h"
#include "support/WindowKeys.h"

#include "SmartComboList.h"
#include "SmartTextBox.h"
#include "clsConfigFeature.h"
#include "clsConfigFeatureInventory.h"
#include "clsInformation.h"
#include "frmTransAdjustExise.h"
#include "clsConfigInvLabel.h"
#include "clsMaster.h"
#include "frmDate.h"
#include "frmDisplayTrialBalance.h"
#include "frmTransInvAdd.h"
#include "modInvoiceColumns.h"

#include <QApplication>
#include <QLabel>
#include <functional>

namespace {

using namespace WindowKeys;
namespace counterCol = modInvoiceColumns;

class CounterReportTrapsTest : public OpenCompanyTest
{
protected:
    qint32 code(const char* name) const
    {
        return db().scalar("SELECT Code FROM Master WHERE MasterType = 2 AND Name = ?", {QString::fromLatin1(name)})
            .toInt();
    }
    void toScreen(int screen)
    {
        for (int i = 0; i < 5 && main->CurrentNavigator() != screen; ++i)
            key(main->CurrentNavigator(), Qt::Key_Escape);
        ASSERT_EQ(main->CurrentNavigator(), screen);
    }
    // The cash sales of 1,000.00 on 10 April and 500.00 on 20 April, the last voucher's day.
    void twoCashSales()
    {
        const qint32 cash = code("Cash"), sales = code("Sales");
        ASSERT_TRUE(cash > 0 && sales > 0);
        BooksTest::voucher(db(), 9001, 9, QDate(2026, 4, 10), QStringLiteral("1"), {{cash, -1000}, {sales, 1000}});
        BooksTest::voucher(db(), 9002, 9, QDate(2026, 4, 20), QStringLiteral("2"), {{cash, -500}, {sales, 500}});
        for (qint32 vch : {9001, 9002})
            ASSERT_TRUE(MasterObject().UpdateMonthlyBalance1(vch, true));
        company->setLastVoucherDate(QStringLiteral("20-04-2026"));
    }
};

// The cells of the grid's shown row whose name is `name` (trimmed) as "debit|credit".
QString amountsOf(const VSFlexGrid& g, const QString& name)
{
    for (int r = 1; r < g.Rows(); ++r)
        if (!g.RowHidden(r) && g.TextMatrix(r, 0).trimmed() == name)
            return g.TextMatrix(r, 1) + QLatin1Char('|') + g.TextMatrix(r, 2);
    return QStringLiteral("(no row)");
}

// The date dialog F2 opens: Enter on the start as it stands, the end retyped.
ModalDriver::Step newEndingDate(const char* ending)
{
    return [ending](QWidget* w) {
        auto* dates = qobject_cast<frmDate*>(w);
        ASSERT_NE(dates, nullptr) << w->objectName().toStdString();
        QTest::keyClick(dates->txtSmartText(0), Qt::Key_Return);
        Retype(dates->txtSmartText(1), QString::fromLatin1(ending));
        QTest::keyClick(dates->txtSmartText(1), Qt::Key_Return);
    };
}

// The trial balance of the keyboard menu (Display, T) and of each trial balance of the menu
// bar's Display menu: F2 to the 15th leaves out the sale of the 20th, and the caption that
// names the day shows the new one.
TEST_F(CounterReportTrapsTest, F2ChangesTheTrialBalancesFiguresAndTheDayItsCaptionNames)
{
    twoCashSales();
    struct Case
    {
        const char* how;
        int item;   // of the Display menu's trial balances; 0: the keyboard menu
        int label;  // the caption naming the day
        const char* before;
        const char* after;
    };
    for (const Case& c : {Case{"keyboard menu", 0, 2, "for : 20-04-2026", "for : 15-04-2026"},
                          Case{"Closing Trial - Alphabetical", 2, 1, "As On : 20-Apr-2026", "As On : 15-Apr-2026"},
                          Case{"Opening Trial - Alphabetical", 5, 1, "As On : 20-Apr-2026", "As On : 15-Apr-2026"}}) {
        SCOPED_TRACE(c.how);
        QString captionBefore, captionAfter, cashBefore, cashAfter;
        QDate endAfter;
        const ModalDriver::Step trial = [&](QWidget* w) {
            auto* window = qobject_cast<frmDisplayTrialBalance*>(w);
            ASSERT_NE(window, nullptr) << w->objectName().toStdString();
            captionBefore = window->Label(c.label)->text();
            cashBefore = amountsOf(*window->Grid(), QStringLiteral("Cash"));
            QTest::keyClick(window->Grid(), Qt::Key_F2);
            QApplication::processEvents();
            captionAfter = window->Label(c.label)->text();
            cashAfter = amountsOf(*window->Grid(), QStringLiteral("Cash"));
            endAfter = window->EndingDate();
            QTest::keyClick(window->Grid(), Qt::Key_Escape);
        };
        MessageScript answers;
        if (c.item == 0) {
            ModalDriver driver({trial, newEndingDate("15-04-2026")});
            toScreen(1);
            key(1, Qt::Key_D);
            key(9, Qt::Key_T);
        } else {
            ModalDriver driver({[](QWidget* w) {
                                    // The report options: as on the day proposed, retyped.
                                    auto* day = w->findChild<SmartTextBox*>(QStringLiteral("txtSmartText_0"));
                                    ASSERT_NE(day, nullptr);
                                    Retype(day, QStringLiteral("20-04-2026"));
                                    pressKey(w, Qt::Key_F12);
                                    pressEscTwice(w);
                                },
                                trial, newEndingDate("15-04-2026")});
            toScreen(1);
            main->MenuClick(QStringLiteral("mnuDisplayTrial"), c.item);
        }
        EXPECT_TRUE(shown(answers).isEmpty()) << shown(answers).join('|').toStdString();
        EXPECT_EQ(captionBefore, c.before);
        EXPECT_EQ(captionAfter, c.after);
        EXPECT_EQ(endAfter, QDate(2026, 4, 15));
        if (c.item == 5) {
            // The opening as on a day: the sale of the 10th before the 20th, none before the 15th
            // but the 10th's.
            EXPECT_EQ(cashBefore, "1,000.00|");
            EXPECT_EQ(cashAfter, "1,000.00|");
        } else {
            EXPECT_EQ(cashBefore, "1,500.00|");
            EXPECT_EQ(cashAfter, "1,000.00|");
        }
    }
}

// Two material centres and shades kept; the item Cloth, in Kg, opened the year with 30 Kg of
// the shade Grey: 20 laid in the main centre, 10 in the Shop. A stock transfer out of the main
// centre shows the main centre's 20 Kg in its shade list and its stock line, less the line's 5;
// a sales order at the Shop shows the Shop's 10 Kg; each stock line names the unit.
TEST_F(CounterReportTrapsTest, TheLinesStockAndShadeListAreThoseOfTheVouchersCentreInItsUnit)
{
    company->ConfigInventory()->setMaintainMultiGodown(true);
    company->ConfigInventory()->setOrderProcessing(true);
    company->ConfigInvLabel()->setApply6(true);
    for (int group : {modGloble::InventoryFeatures, modGloble::InventoryLabels})
        modGloble::BuildFeatureMenus(group);
    const QString mainCentre = db().scalar("SELECT Name FROM Master WHERE MasterType = 11 ORDER BY Code").toString();
    const QVariant mainCode = db().scalar("SELECT Code FROM Master WHERE MasterType = 11 ORDER BY Code");
    const QVariant centreGroup = db().scalar("SELECT ParentGrp FROM Master WHERE MasterType = 11 ORDER BY Code");
    db().execute("INSERT INTO Master (Code, MasterType, Name, ParentGrp, B11) VALUES (9751, 11, 'Shop', ?, 0)",
                 {centreGroup});
    db().execute("INSERT INTO Master (Code, MasterType, Name, B11) VALUES (9771, 8, 'Kg', 0)");
    const QVariant kg = 9771;
    const QVariant group = db().scalar("SELECT Code FROM Master WHERE MasterType = 5 ORDER BY Code");
    db().execute("INSERT INTO Master (Code, MasterType, Name, ParentGrp, CM1, B11) VALUES (9701, 6, 'Cloth', ?, ?, 0)",
                 {group, kg});
    db().execute("INSERT INTO Master (Code, MasterType, Name, B11) VALUES (9761, 52, 'Grey', 0)");
    const QString year = company->CurrentYear();
    db().execute("INSERT INTO Trans21 (MasterCode, MasterType, S1, S2, D1, D14) VALUES (9701, 6, ?, 'OPBAL', 30, 0)",
                 {year});
    db().execute("INSERT INTO Trans22 (MasterCode, CM1, CM2, CM3, CM4, D1, S1) VALUES (9701, 9761, 524, 1, ?, 20, ?)",
                 {mainCode, year});
    db().execute("INSERT INTO Trans22 (MasterCode, CM1, CM2, CM3, CM4, D1, S1) VALUES (9701, 9761, 524, 1, 9751, 10, ?)",
                 {year});

    const struct
    {
        const char* menu;
        QString centre;
        const char* shadeList; // the shade list's row as "shade|stock"
        const char* stock;     // the stock line once the quantity is in
    } cases[] = {{"mnuTransStkTransfer", mainCentre, "Grey|20.00", "Current Stock = 15.00 Kg"},
                 {"mnuTransSalesOrder", QStringLiteral("Shop"), "Grey|10.00", "Current Stock = 10.00 Kg"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.menu);
        QString listed, stock;
        inMenuWindow(c.menu, [&](QWidget* w) {
            auto* window = qobject_cast<frmTransInvAdd*>(w);
            ASSERT_NE(window, nullptr);
            chooseIn(w, counterCol::Header::MatCentre, c.centre);
            if (QString(c.menu) == "mnuTransStkTransfer")
                chooseIn(w, counterCol::Header::Party, QStringLiteral("Shop"));
            VSFlexGrid& g = window->ItemGrid();
            ASSERT_TRUE(EnterUntil(&g));
            TypeAtFocus(QStringLiteral("Cloth"));
            PressAtFocus(Qt::Key_Return);
            VSFlexGrid& shades = window->ShadeGrid();
            for (int i = 0; i < 10 && !shades.isVisible() && g.Col() != counterCol::Item::Qty; ++i)
                PressAtFocus(Qt::Key_Return);
            ASSERT_TRUE(shades.isVisible());
            ASSERT_EQ(shades.Rows(), 2);
            listed = shades.TextMatrix(1, counterCol::Shade::Name) + QLatin1Char('|') +
                     shades.TextMatrix(1, counterCol::Shade::Qty);
            PressAtFocus(Qt::Key_Return);
            for (int i = 0; i < 10 && g.Col() != counterCol::Item::Qty; ++i)
                PressAtFocus(Qt::Key_Return);
            ASSERT_EQ(g.Col(), counterCol::Item::Qty);
            TypeAtFocus(QStringLiteral("5"));
            PressAtFocus(Qt::Key_Return);
            g.setRow(1);
            stock = window->Label(counterCol::Label::CurrentStock)->text();
        });
        EXPECT_EQ(listed, c.shadeList);
        EXPECT_EQ(stock, c.stock);
    }
}

// Display, Excise Reports, Excise Adjustment, F12: the save is told as a voucher's is, with the
// information icon, and the window closes.
TEST_F(CounterReportTrapsTest, TheExciseAdjustmentTellsItsSave)
{
    company->ConfigGenral()->setEnableExcise(true);
    modGloble::BuildFeatureMenus(modGloble::GeneralFeatures);
    MessageScript answers;
    bool stayed = true;
    {
        ModalDriver driver({[&](QWidget* w) {
            ASSERT_NE(qobject_cast<frmTransAdjustExise*>(w), nullptr) << w->objectName().toStdString();
            pressKey(w, Qt::Key_F12);
            stayed = w->isVisible();
            if (stayed)
                pressEscTwice(w);
        }});
        main->MenuClick(QStringLiteral("mnuDisplayExiseSub"), 8);
    }
    EXPECT_FALSE(stayed);
    ASSERT_EQ(shown(answers), QStringList{"Adjustment Successfully Saved"});
    for (const auto& message : answers.shown())
        if (message.text == QLatin1String("Adjustment Successfully Saved"))
            EXPECT_EQ(message.icon, clsInformation::IconInformation);
}

// Salesmen kept, the voucher's salesman left at None: a sale's line asks for its salesman, a
// stock transfer's and an opening stock's lines do not (no one sells goods moved between
// centres or counted into stock); the item goes on to its next cell.
TEST_F(CounterReportTrapsTest, OnlyLinesThatAreSoldAskForTheirSalesman)
{
    company->ConfigInventory()->setMaintainMultiGodown(true);
    company->ConfigInventory()->setMaintainSalesMan(true);
    modGloble::BuildFeatureMenus(modGloble::InventoryFeatures);
    for (const auto& [code, name] : {std::pair{9901, "Ramesh"}, std::pair{9902, "Suresh"}})
        db().execute("INSERT INTO Master (Code, MasterType, Name, ParentGrp, CodeString, B11) VALUES (?, 107, ?, 181, ?, 0)",
                     {code, QString::fromLatin1(name), QStringLiteral("000181%1").arg(code, 6, 10, QLatin1Char('0'))});
    const QString mainCentre = db().scalar("SELECT Name FROM Master WHERE MasterType = 11 ORDER BY Code").toString();
    const QVariant centreGroup = db().scalar("SELECT ParentGrp FROM Master WHERE MasterType = 11 ORDER BY Code");
    db().execute("INSERT INTO Master (Code, MasterType, Name, ParentGrp, B11) VALUES (9751, 11, 'Shop', ?, 0)",
                 {centreGroup});
    const QVariant unit = db().scalar("SELECT Code FROM Master WHERE MasterType = 8 ORDER BY Code");
    const QVariant group = db().scalar("SELECT Code FROM Master WHERE MasterType = 5 ORDER BY Code");
    db().execute("INSERT INTO Master (Code, MasterType, Name, ParentGrp, CM1, B11) VALUES (9701, 6, 'Cloth', ?, ?, 0)",
                 {group, unit});
    const struct
    {
        const char* menu;
        const char* party; // empty: as it comes
        bool asked;
    } cases[] = {{"mnuTransStkTransfer", "Shop", false}, {"mnuTransOpStock", "Shop", false}, {"mnuTransSales", "", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.menu);
        bool asked = !c.asked;
        QString salesman;
        inMenuWindow(c.menu, [&](QWidget* w) {
            auto* window = qobject_cast<frmTransInvAdd*>(w);
            ASSERT_NE(window, nullptr);
            if (window->Combo(counterCol::Header::MatCentre)->isVisible())
                chooseIn(w, counterCol::Header::MatCentre, mainCentre);
            if (*c.party)
                chooseIn(w, counterCol::Header::Party, QString::fromLatin1(c.party));
            VSFlexGrid& g = window->ItemGrid();
            ASSERT_TRUE(EnterUntil(&g));
            salesman = window->Combo(counterCol::Header::SalesMan)->text().trimmed();
            TypeAtFocus(QStringLiteral("Cloth"));
            PressAtFocus(Qt::Key_Return);
            asked = window->EmployeeGrid().isVisible();
            if (!asked)
                EXPECT_EQ(QApplication::focusWidget(), &g);
        });
        EXPECT_TRUE(salesman.endsWith(QLatin1String(" None"))) << salesman.toStdString();
        EXPECT_EQ(asked, c.asked);
    }
}

} // namespace
