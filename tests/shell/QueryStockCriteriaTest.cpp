/*
 * Drives the stock query criteria window by key presses and checks what it passes on. The fixture
 * seeds a second material centre and two items, then opens the window from the menu and hands it
 * to a test's step. That step fills in fields and presses F12 twice, once to show the special
 * features frame and once more to submit. The first two tests record the properties given to
 * frmDisplayQuery, while the last reads the items the query lists. Values read inside a step are
 * kept in locals and checked once the window is done.
 */
#include "MainWindowFixture.h"
#include "support/NewCompanyCodes.h"
#include "support/OpenedProperties.h"
#include "support/WindowsOpened.h"

#include "clsConfigFeatureInventory.h"
#include "clsWindowOpener.h"
#include "QueryCriteriaSteps.h"
#include "frmOptionsStock.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {

// Master rows of every type share the Code column, so these must differ from each other and from
// the codes the base fixture already uses.
constexpr qint32 kQsShopTwo = 9401;
constexpr qint32 kQsBoot = 9411;
constexpr qint32 kQsShoe = 9412;
constexpr qint32 kQsShade = 9421;
constexpr qint32 kQsSize = 9422;
constexpr qint32 kQsSole = 9423;

class QueryStockCriteriaTest : public OpenCompanyTest
{
protected:
    void SetUp() override
    {
        OpenCompanyTest::SetUp();
        // Set before a test can open the window, as the fixture works with two centres,
        // kMainGodown and Shop Two.
        company->ConfigInventory()->setMaintainMultiGodown(true);
        // Shop Two hangs under kGodowns through ParentGrp. Its own CodeString can stay empty
        // because the group test reads the path of kGodowns, not of this row.
        db().execute("INSERT INTO Master (Code, MasterType, Name, CodeString, ParentGrp) VALUES (?, 11, 'Shop Two', '', ?)",
                     {kQsShopTwo, kGodowns});
        for (const auto& [code, type, name] : {std::tuple{kQsShade, 52, "Blue"}, std::tuple{kQsSize, 51, "40"},
                                               std::tuple{kQsSole, 53, "Leather"}})
            db().execute("INSERT INTO Master (Code, MasterType, Name) VALUES (?, ?, ?)", {code, type, QString::fromLatin1(name)});
        // The sole belongs to the item itself, in CM5. Shade and size are given per stock row
        // instead, in CM6 and CM7 of Trans2.
        for (const auto& [code, name] : {std::pair{kQsBoot, "Boot"}, std::pair{kQsShoe, "Shoe"}})
            db().execute("INSERT INTO Master (Code, MasterType, Name, CM1, CM5) VALUES (?, 6, ?, ?, ?)",
                         {code, QString::fromLatin1(name), kPcs, kQsSole});
    }
    // A purchase of the item into the material centre.
    void qsStock(qint32 vch, qint32 item, qint32 centre, double qty)
    {
        // Counted from the start of the financial year, so the voucher falls inside the open year
        // whatever year that is.
        const QDate date = company->FinYearFrom().addDays(5);
        db().execute("INSERT INTO Trans1 (VchCode, VchType, VchDate, VchNo, AutoVchNo, MasterCode2) VALUES (?, 2, ?, ?, ?, ?)",
                     {vch, date, QString::number(vch), vch, centre});
        // The quantity goes into both Value1 and D1, and D5 is the quantity times the 10 in D2: a
        // quantity of 4 gives 40. The centre must match the one in the Trans1 header.
        db().execute("INSERT INTO Trans2 (RecType, VchCode, VchType, VchDate, VchNo, MasterCode1, MasterCode2, CM6, CM7, "
                     "SrNumber, Value1, D1, D2, D5) VALUES (2, ?, 2, ?, ?, ?, ?, ?, ?, 1, ?, ?, 10, ?)",
                     {vch, date, QString::number(vch), item, centre, kQsShade, kQsSize, qty, qty, qty * 10});
    }
    // Opens the window as the keyboard menu's "13-(F)ind Stock" does.
    void qsOpen(std::function<void(frmOptionsStock*)> step, std::vector<ModalDriver::Step> more = {})
    {
        // A failed cast leaves only this lambda, not the test. A step that has not closed the
        // window gets Esc twice afterwards, so the window does not stay open.
        const ModalDriver::Step first = [step](QWidget* w) {
            auto* window = qobject_cast<frmOptionsStock*>(w);
            ASSERT_NE(window, nullptr);
            step(window);
            if (window->isVisible())
                pressEscTwice(window);
        };
        // Created before the key press, because the driver has to be waiting when the window
        // appears. Only the first entry of more is used, as the step for a second window.
        std::unique_ptr<ModalDriver> driver(more.empty() ? new ModalDriver({first}) : new ModalDriver({first, more[0]}));
        key(1, Qt::Key_F);
    }
    static void qsSwitch(frmOptionsStock* w, int index)
    {
        type(w, QStringLiteral("txtSmartText_%1").arg(index).toLatin1().constData(), QStringLiteral("Y"));
    }
};

TEST_F(QueryStockCriteriaTest, WithEverySwitchOffOnlyTheKindAndTheDisplaySwitchesGoOver)
{
    WindowsOpened list({QStringLiteral("frmDisplayQuery")});
    std::vector<QStringList> orders;
    noteSetOrder(list, orders);
    QString heading, caption, firstFocus;
    qsOpen([&](frmOptionsStock* w) {
        heading = w->lblLabel(0)->text();
        caption = w->windowTitle();
        firstFocus = w->focusWidget() ? w->focusWidget()->objectName() : QString();
        pressKey(w, Qt::Key_F12);
        EXPECT_TRUE(w->fraSpecialFeatures()->isVisible());
        // Opening the frame moves focus into it, to field 21.
        EXPECT_EQ(w->focusWidget(), w->txtSmartText(21));
        // Esc closes only the frame, back on the balance quantity switch.
        pressKey(w, Qt::Key_Escape);
        EXPECT_FALSE(w->fraSpecialFeatures()->isVisible());
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->focusWidget(), w->txtSmartText(12));
        pressKey(w, Qt::Key_F12);
        // The first F12 shows the frame again and the second submits, which is why exactly one
        // window is recorded below.
        pressKey(w, Qt::Key_F12);
        EXPECT_FALSE(w->fraSpecialFeatures()->isVisible());
    });
    EXPECT_EQ(heading, QStringLiteral("Query On Current Stock"));
    EXPECT_EQ(caption, QStringLiteral("Query System - Query On Current Stock"));
    EXPECT_EQ(firstFocus, QStringLiteral("txtSmartText_4"));
    // Stops the test here if nothing was opened, since the lines below index the first entry.
    ASSERT_EQ(list.opened.size(), 1u);
    const QStringList set({"FormType1", "DisplayPrice", "DisplayValue"});
    EXPECT_EQ(inOrder(orders[0], set), inOrder(set, orders[0]));
    EXPECT_EQ(list.opened[0].properties.value("FormType1").toString(), QStringLiteral("CURRENT_STOCK"));
    EXPECT_FALSE(list.opened[0].properties.value("DisplayPrice").toBool());
    EXPECT_FALSE(list.opened[0].properties.value("DisplayValue").toBool());
}

TEST_F(QueryStockCriteriaTest, AGroupGoesOverByItsPathAndAnEmptyOperatorIsNamed)
{
    const QString path = db().scalar("SELECT CodeString FROM Master WHERE Code = ?", {kGodowns}).toString();
    WindowsOpened list({QStringLiteral("frmDisplayQuery")});
    MessageScript answers({0});
    QString focus;
    qsOpen([&](frmOptionsStock* w) {
        qsSwitch(w, 5);
        // Switching on the group, field 5, disables the single centre, field 4, so the two cannot
        // both be chosen.
        EXPECT_FALSE(w->txtSmartText(4)->isEnabled());
        chooseIn(w, 5, QStringLiteral("Godowns"));
        qsSwitch(w, 17);
        // The applies-to taken without ever entering the operator.
        w->txtSmartCombo(17)->setFocus();
        modEntryFunction::DataCombo_Let(*w->txtSmartCombo(17), *w->vsfSmartCombo(17), QStringLiteral("for One Item"));
        pressKey(w, Qt::Key_F12);
        pressKey(w, Qt::Key_F12);
        // The first attempt is refused with a message and leaves focus on the empty operator.
        // Filling in 117 lets the second attempt through, so one window is opened in all.
        focus = w->focusWidget() ? w->focusWidget()->objectName() : QString();
        chooseIn(w, 117, QStringLiteral(">"));
        qsSwitch(w, 26);
        pressKey(w, Qt::Key_F12);
        pressKey(w, Qt::Key_F12);
    });
    EXPECT_EQ(shown(answers), QStringList({QStringLiteral("Price Condition Must Be Enter")}));
    EXPECT_EQ(focus, QStringLiteral("txtSmartCombo_117"));
    ASSERT_EQ(list.opened.size(), 1u);
    const QVariantMap& p = list.opened[0].properties;
    // Without this, an empty path would equal a missing MCenterGroupString and the next check
    // would prove nothing.
    EXPECT_FALSE(path.isEmpty());
    EXPECT_EQ(p.value("MCenterGroupString").toString(), path);
    EXPECT_FALSE(p.contains("MCenterCode"));
    EXPECT_EQ(p.value("PriceOn").toString(), QStringLiteral("for One Item"));
    EXPECT_EQ(p.value("PriceCond").toString(), QStringLiteral(">"));
    // No price was typed after the operator, and it reads as 0 without a further message.
    EXPECT_EQ(p.value("Price").toDouble(), 0);
    EXPECT_TRUE(p.value("DisplayValue").toBool());
}

// Keyboard menu 13, MCenter Yes, the centre picked, F12 twice: that centre's stock alone.
TEST_F(QueryStockCriteriaTest, FindStockListsTheStockOfTheCentreChosen)
{
    // One item per centre, 4 Boot in the main one and 6 Shoe in Shop Two, so a Boot in the list
    // would mean the centre was ignored.
    qsStock(9501, kQsBoot, kMainGodown, 4);
    qsStock(9502, kQsShoe, kQsShopTwo, 6);
    QStringList items;
    QString centreFocus;
    qsOpen(
        [&centreFocus](frmOptionsStock* w) {
            qsSwitch(w, 4);
            chooseIn(w, 4, QStringLiteral("Shop Two"));
            pressKey(w, Qt::Key_F12);
            pressKey(w, Qt::Key_F12);
            centreFocus = w->focusWidget() ? w->focusWidget()->objectName() : QString();
        },
        {QueryListItems(items, 0)});
    ASSERT_FALSE(items.isEmpty());
    EXPECT_TRUE(items[0].startsWith(QStringLiteral("Shoe"))) << items.join(QLatin1Char(';')).toStdString();
    EXPECT_FALSE(items.join(QLatin1Char(';')).contains(QStringLiteral("Boot")));
    // Focus ends on the same field that had it when the window opened in the first test.
    EXPECT_EQ(centreFocus, QStringLiteral("txtSmartText_4"));
}

} // namespace
