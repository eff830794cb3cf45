/*
 * Tests production vouchers through the menu action, the windows it opens and the rows left in
 * Trans1 and Trans2. SetUp makes the menus offer production and inserts two items; both tests then
 * store the same voucher through prodmAddVoucher and open it again with Modify. The window steps
 * are handed to a ModalDriver before the menu action is triggered, since they run while trigger()
 * is still busy, in the order the windows come up. Figures read in the steps go into local
 * variables and are compared after the windows have closed.
 */
#include "LabelSheetStep.h"
#include "MainWindowFixture.h"
#include "modFeatureMenus.h"

#include "SmartTextBox.h"
#include "clsConfigFeatureInventory.h"
#include "db/dbRecordset.h"
#include "frmMasterItemBarCode.h"
#include "frmTransProduction.h"
#include "modProductionColumns.h"

#include <QAction>
#include <QLabel>

namespace {

// Transactions > Production: a voucher added with its header keyed and its lines filled in the
// grids, saved with F12, opened again by Modify and deleted with Alt+D.
class ProductionMenuTest : public OpenCompanyTest
{
protected:
    void SetUp() override
    {
        // The base set-up comes first: the lines below already use the company and its database.
        OpenCompanyTest::SetUp();
        // The company makes goods: the menus offer production vouchers.
        company->ConfigInventory()->setEnableProduction(true);
        // Built after the setting is changed, so that the menus take it in; the tests trigger
        // mnuTransProduction by index, 1 for Add and 2 for Modify.
        modGloble::BuildFeatureMenus(modGloble::InventoryFeatures);
        // Ordering by Code makes the pick repeatable when the company has several masters of the
        // type.
        m_centre = db().scalar("SELECT Name FROM Master WHERE MasterType = 11 ORDER BY Code").toString();
        const QVariant unit = db().scalar("SELECT Code FROM Master WHERE MasterType = 8 ORDER BY Code");
        m_unitName = db().scalar("SELECT Name FROM Master WHERE Code = ?", {unit}).toString();
        const QVariant group = db().scalar("SELECT Code FROM Master WHERE MasterType = 5 ORDER BY Code");
        // Both items share one group and one unit. The codes 9701 and 9702 come back in prodmLine
        // and in the stock rows the first test expects.
        for (const auto& [code, name] : {std::pair{9701, "Bread"}, std::pair{9702, "Flour"}})
            db().execute("INSERT INTO Master (Code, MasterType, Name, ParentGrp, CM1, B11) VALUES (?, 6, ?, ?, ?, 0)",
                         {code, QString::fromLatin1(name), group, unit});
    }
    // Fills row 1 of a grid directly, past the cell editors, so the caller must pass an amount
    // that agrees with quantity and price and have the totals calculated afterwards.
    void prodmLine(VSFlexGrid& grid, int code, const char* name, const char* qty, const char* price, const char* amount)
    {
        namespace I = modProductionColumns::Item;
        // The list's element type is deduced from the first entry, which is why that one names
        // std::pair and the braced ones after it need not.
        for (const auto& [c, text] :
             {std::pair{I::ItemName, QString::fromLatin1(name)}, {I::ItemCode, QString::number(code)},
              {I::Qty, QString::fromLatin1(qty)}, {I::Price, QString::fromLatin1(price)},
              {I::Amount, QString::fromLatin1(amount)}, {I::Unit, m_unitName}, {I::ItemUnitName, m_unitName}})
            grid.setTextMatrix(1, c, text);
    }
    // Transactions > Production > Add: 20 bread made from 10 flour, saved with F12.
    void prodmAddVoucher()
    {
        // A fatal assertion leaves just this helper, not the test that called it.
        ASSERT_FALSE(m_centre.isEmpty());
        MessageScript answers({0});
        ModalDriver driver({[&](QWidget* w) {
            auto* window = qobject_cast<frmTransProduction*>(w);
            ASSERT_NE(window, nullptr);
            chooseIn(w, frmTransProduction::FirstCentreField, m_centre);
            type(w, "txtSmartText_6", QStringLiteral("Morning batch"));
            // The amounts are worked out by hand: 20 x 15 = 300 for the bread, 10 x 25 = 250 for
            // the flour.
            prodmLine(window->ItemGrid(), 9701, "Bread", "20", "15", "300");
            prodmLine(window->RawGrid(), 9702, "Flour", "10", "25", "250");
            // The grid texts were set in code, so the totals are asked for explicitly before the
            // voucher is saved.
            window->CalculateProduction();
            pressKey(w, Qt::Key_F12);
            // The window has to be left after saving, or trigger() below would not return.
            pressEscTwice(w);
        }});
        main->MenuItem(QStringLiteral("mnuTransProduction"), 1)->trigger();
        EXPECT_EQ(shown(answers), QStringList{"Invoice Successfully Saved"});
    }
    QString m_centre, m_unitName;
};

TEST_F(ProductionMenuTest, AVoucherIsAddedModifiedAndDeletedFromTheMenu)
{
    prodmAddVoucher();
    const long code = db().scalar("SELECT VchCode FROM Trans1 WHERE VchType = 6").toLongLong();
    // Also ends the test here when no voucher was stored, as a missing number converts to 0.
    ASSERT_NE(code, 0);
    // The voucher's amount is the raw material's 250, not the 300 of the bread.
    EXPECT_DOUBLE_EQ(db().scalar("SELECT D102 FROM Trans1 WHERE VchCode = ?", {qint64(code)}).toDouble(), 250);
    QStringList stock;
    // Goods made are numbered from 1 and raw material from 501, so this order puts the bread
    // before the flour.
    auto rs = db().query("SELECT SrNumber, MasterCode1, Value1, Value3 FROM Trans2 WHERE VchCode = ? AND RecType = 2 "
                         "ORDER BY SrNumber",
                         {qint64(code)});
    for (; !rs->isEOF(); rs->MoveNext())
        stock << QStringLiteral("%1:%2:%3:%4").arg(rs->Value(0).toInt()).arg(rs->Value(1).toInt())
                     .arg(rs->Value(2).toDouble()).arg(rs->Value(3).toDouble());
    // The bread comes in, the flour goes out.
    EXPECT_EQ(stock, (QStringList{"1:9701:20:300", "501:9702:-10:-250"}));

    // Modify: the number chosen opens the voucher with its figures; Alt+D deletes it.
    QString rawTotal, bill, produced;
    {
        // Two answers for two messages: the question before deleting and the notice after it.
        MessageScript answers({0, 0});
        // Three windows in turn: the one asking for the voucher number, the voucher itself, and
        // the one that is up after the deletion, which is just closed.
        ModalDriver driver({[&](QWidget* w) {
                                type(w, "txtSmartText_1", db().scalar("SELECT VchNo FROM Trans1").toString());
                                pressKey(w, Qt::Key_Return);
                            },
                            [&](QWidget* w) {
                                auto* window = qobject_cast<frmTransProduction*>(w);
                                ASSERT_NE(window, nullptr);
                                // Read before Alt+D, because the voucher is gone afterwards.
                                produced = window->ItemGrid().TextMatrix(1, modProductionColumns::Item::ItemName);
                                rawTotal = window->Label(modProductionColumns::Label::RawAmount)->text();
                                bill = window->BillAmountLabel()->text();
                                window->Text(6)->setFocus();
                                QTest::keyClick(window->Text(6), Qt::Key_D, Qt::AltModifier);
                            },
                            [](QWidget* w) { w->close(); }});
        main->MenuItem(QStringLiteral("mnuTransProduction"), 2)->trigger();
        EXPECT_EQ(shown(answers), (QStringList{"Are You Want Delete\r\nThis Voucher ???", "Invoice Successfully Deleted"}));
    }
    EXPECT_EQ(produced, "Bread");
    EXPECT_EQ(rawTotal, "250.00");
    EXPECT_EQ(bill, "250.00");
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Trans1").toInt(), 0);
    // Uses the code read before the deletion, as the header that held it no longer exists.
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Trans2 WHERE VchCode = ?", {qint64(code)}).toInt(), 0);
}

// Transactions > Production > Modify with item bar coding on: Alt+B in the stored voucher
// opens the item list for labels with a label per unit of its stock lines (goods made and
// material used alike), and F12 there lays them out on the label sheet.
TEST_F(ProductionMenuTest, AltBOfAStoredVoucherListsItsItemsForLabelsAndPrintsThem)
{
    prodmAddVoucher();
    // Switched on before Modify opens the voucher in which Alt+B is pressed.
    CompanyObject().ConfigInventory()->setInvoiceBarCode(true);
    const QString number = db().scalar("SELECT VchNo FROM Trans1 WHERE VchType = 6").toString();
    QString caption;
    QStringList listed;
    QImage page;
    {
        MessageScript answers({0});
        // The windows open one from another, so the item list and the voucher each come up a
        // second time once the window above them has closed. The casts in those later steps check
        // that the windows return in this order.
        ModalDriver driver({[&](QWidget* w) {
                                type(w, "txtSmartText_1", number);
                                pressKey(w, Qt::Key_Return);
                            },
                            [&](QWidget* w) {
                                auto* window = qobject_cast<frmTransProduction*>(w);
                                ASSERT_NE(window, nullptr);
                                window->Text(6)->setFocus();
                                QTest::keyClick(window->Text(6), Qt::Key_B, Qt::AltModifier);
                            },
                            [&](QWidget* w) {
                                auto* items = qobject_cast<frmMasterItemBarCode*>(w);
                                ASSERT_NE(items, nullptr);
                                caption = items->WindowCaption();
                                // Row 0 is the heading; column 2 holds the item name.
                                for (int r = 1; r < items->Grid()->Rows(); ++r)
                                    listed << items->Grid()->TextMatrix(r, 2);
                                pressKey(w, Qt::Key_F12);
                            },
                            LabelSheetStep(page),
                            [&](QWidget* w) {
                                ASSERT_NE(qobject_cast<frmMasterItemBarCode*>(w), nullptr);
                                pressEscTwice(w);
                            },
                            [&](QWidget* w) {
                                ASSERT_NE(qobject_cast<frmTransProduction*>(w), nullptr);
                                w->close();
                            },
                            [](QWidget* w) { w->close(); }});
        main->MenuItem(QStringLiteral("mnuTransProduction"), 2)->trigger();
        EXPECT_EQ(shown(answers), QStringList{"Do You Want Quit Now ???"});
    }
    // The caption has this same wording for a production voucher; the voucher number ends it.
    EXPECT_EQ(caption, "Item Bar Codes of Purchase Bill Number :== " + number);
    // One row for each unit, 20 + 10 = 30 in all. The flour is stored as -10, so its size counts
    // and not its sign.
    EXPECT_EQ(listed, QStringList(20, QStringLiteral("Bread")) + QStringList(10, QStringLiteral("Flour")));
    EXPECT_FALSE(page.isNull());
}

} // namespace
