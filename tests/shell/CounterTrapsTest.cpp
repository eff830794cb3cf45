// The traps a day at the counter meets, each walked into by keys: windows opened from the
// menus of a company made by the company creation, every key a real key press, the message
// box answered by script.
#include "MainWindowFixture.h"
#include "support/WindowKeys.h"

#include "SmartComboList.h"
#include "SmartTextBox.h"
#include "clsConfigFeatureInventory.h"
#include "clsConfigFeatureSalesTax.h"
#include "clsInvoiceDialogs.h"
#include "frmTransInvAdd.h"
#include "modFeatureMenus.h"
#include "modCommon.h"
#include "modInvoiceColumns.h"
#include "ui/VSFlexGrid.h"
#include "db/dbRecordset.h"

#include <QAction>
#include <QApplication>
#include <QWindow>
#include <functional>

namespace {

using namespace WindowKeys;
namespace counterCol = modInvoiceColumns;

class CounterTrapsTest : public OpenCompanyTest
{
protected:
    void SetUp() override
    {
        OpenCompanyTest::SetUp();
        company->ConfigInventory()->setEnableReturnGoods(true);
        modGloble::BuildFeatureMenus(modGloble::InventoryFeatures);
        const QVariant unit = db().scalar("SELECT Code FROM Master WHERE MasterType = 8 ORDER BY Code");
        const QVariant group = db().scalar("SELECT Code FROM Master WHERE MasterType = 5 ORDER BY Code");
        db().execute("INSERT INTO Master (Code, MasterType, Name, ParentGrp, CM1, B11) VALUES (9701, 6, 'STEEL5', ?, ?, 0)",
                     {group, unit});
    }
};

// A sales return: the against-invoice box the way into the lines shows takes the item typed
// into it as a sale's number. One Esc leaves it, as does emptying the number with Ctrl+A and
// BackSpace and Enter, or a sale's number; then the keys go on at the first line's item, and
// the item typed again is taken.
TEST_F(CounterTrapsTest, TheAgainstInvoiceBoxOfASalesReturnIsLeftWithEscAnEmptiedNumberOrASale)
{
    db().execute("INSERT INTO Trans1 (VchCode, VchType, VchNo, VchDate, MasterCode1, D102) "
                 "SELECT 7001, 9, 'S-1', ?, Code, 500 FROM Master WHERE MasterType = 2 ORDER BY Code LIMIT 1",
                 {QDate(2026, 4, 1)});
    const struct
    {
        const char* how;
        QString typed; // after Ctrl+A
        std::vector<Qt::Key> keys;
        int sale;
    } cases[] = {{"Esc", QString(), {Qt::Key_Escape}, 0},
                 {"Ctrl+A, BackSpace, Enter", QString(), {Qt::Key_Backspace, Qt::Key_Return}, 0},
                 {"BackSpace to the start, and once more", QString(), std::vector<Qt::Key>(7, Qt::Key_Backspace), 0},
                 {"a sale's number", QStringLiteral("S-1"), {Qt::Key_Return, Qt::Key_Return}, 7001}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        inMenuWindow("mnuTransSaleRt", [&](QWidget* w) {
            auto* window = qobject_cast<frmTransInvAdd*>(w);
            ASSERT_NE(window, nullptr);
            VSFlexGrid& g = window->ItemGrid();
            bool left = false;
            QString box;
            {
                ModalDriver driver({[&](QWidget* d) {
                    box = d->objectName();
                    TypeAtFocus(QStringLiteral("STEEL5"));
                    PressAtFocus(Qt::Key_Return);
                    if (c.keys.size() < 7 && c.keys.front() != Qt::Key_Escape) {
                        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
                        TypeAtFocus(c.typed);
                    }
                    for (Qt::Key k : c.keys)
                        PressAtFocus(k);
                    QApplication::processEvents();
                    left = !d->isVisible();
                    if (!left)
                        d->close();
                }});
                ASSERT_TRUE(EnterUntil(&g));
            }
            EXPECT_EQ(box, "frmTransInvDate");
            EXPECT_TRUE(left);
            EXPECT_EQ(window->Dialogs().ReturnInvoiceCode(), c.sale);
            ASSERT_EQ(QApplication::focusWidget(), &g);
            EXPECT_EQ(g.Row(), 1);
            EXPECT_EQ(g.Col(), counterCol::Item::ItemName);
            TypeAtFocus(QStringLiteral("STEEL5"));
            PressAtFocus(Qt::Key_Return);
            EXPECT_EQ(g.TextMatrix(1, counterCol::Item::ItemName), QStringLiteral("STEEL5"));
        });
    }
}

// Item Master - Add from the menu, in a company that keeps no shade or size of its own: Ctrl+A
// and BackSpace empty the unit (they went back to the print name); Enter on the opening
// quantity goes on without a shade and size grid, and the proposal of the opening value is
// asked as a question.
TEST_F(CounterTrapsTest, TheItemMastersUnitAndOpeningQuantityKeys)
{
    company->ConfigInventory()->setItemPriceDetail(true);
    company->ConfigInventory()->setItemDescription(false);
    company->ConfigInventory()->setMaintainItemSplFeature(false);
    NeverShown grids({QStringLiteral("frmMasterItemOpStock")});
    QString unitAfter, focusAfter, valueAfter;
    // Yes to the proposal, and Yes to quitting.
    MessageScript answers({0, 0});
    {
        ModalDriver driver({[](QWidget* w) {
                                ASSERT_EQ(w->windowTitle(), "Item Master - Add");
                                type(w, "txtSmartText_0", "Cotton");
                                pressKey(w, Qt::Key_Return);
                                chooseIn(w, 3, "Genral");
                                chooseIn(w, 5, "Pcs."); // on to the opening quantity: the prices
                            },
                            [](QWidget* w) {
                                ASSERT_EQ(w->windowTitle(), "Item Price Information");
                                type(w, "txtSmartText1_2", "120");
                                type(w, "txtSmartText_1", "50");
                                pressKey(w, Qt::Key_F12);
                            },
                            [&](QWidget* w) {
                                ASSERT_EQ(w->windowTitle(), "Item Master - Add");
                                SmartTextBox* unit = field(w, "txtSmartCombo_5");
                                unit->setFocus();
                                QApplication::processEvents();
                                QTest::keyClick(unit, Qt::Key_A, Qt::ControlModifier);
                                PressAtFocus(Qt::Key_Backspace);
                                unitAfter = unit->text();
                                focusAfter = QApplication::focusWidget()->objectName();
                                chooseIn(w, 5, "Pcs.");
                                type(w, "txtSmartText_4", "10");
                                PressAtFocus(Qt::Key_Return);
                                valueAfter = field(w, "txtSmartText_6")->text();
                                w->close();
                            }});
        main->MenuItem(QStringLiteral("mnuAdminMasterItem"), 1)->trigger();
    }
    EXPECT_EQ(unitAfter, QString());
    EXPECT_EQ(focusAfter, "txtSmartCombo_5");
    EXPECT_TRUE(grids.seen().isEmpty());
    ASSERT_FALSE(answers.shown().empty());
    EXPECT_EQ(answers.shown()[0].text, "Change Opening Stock Value ???");
    EXPECT_EQ(answers.shown()[0].icon, clsInformation::IconQuestion);
    EXPECT_EQ(valueAfter, "500.00");
}

} // namespace
