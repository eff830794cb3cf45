#include "MainWindowFixture.h"

#include "SmartTextBox.h"
#include "db/dbRecordset.h"
#include "clsConfigFeatureInventory.h"
#include "frmTransProduction.h"
#include "modFeatureMenus.h"
#include "modProductionColumns.h"
#include "support/WindowKeys.h"

#include <QAction>
#include <QApplication>
#include <QLabel>

#include <functional>

namespace {

namespace prodleItem = modProductionColumns::Item;

// Transactions > Production > Add: a voucher typed from the keyboard alone, its produced goods
// and raw material line by line through the cell editors, saved with F12.
class ProductionLineEntryTest : public OpenCompanyTest
{
protected:
    void SetUp() override
    {
        OpenCompanyTest::SetUp();
        // The company makes goods: the menus offer production vouchers.
        company->ConfigInventory()->setEnableProduction(true);
        modGloble::BuildFeatureMenus(modGloble::InventoryFeatures);
        m_centre = db().scalar("SELECT Name FROM Master WHERE MasterType = 11 ORDER BY Code").toString();
        const QVariant unit = db().scalar("SELECT Code FROM Master WHERE MasterType = 8 ORDER BY Code");
        m_unitCode = unit.toLongLong();
        m_unitName = db().scalar("SELECT Name FROM Master WHERE Code = ?", {unit}).toString();
        const QVariant group = db().scalar("SELECT Code FROM Master WHERE MasterType = 5 ORDER BY Code");
        for (const auto& [code, name] : {std::pair{9701, "Bread"}, std::pair{9702, "Cake"}, std::pair{9711, "Flour"},
                                         std::pair{9712, "Sugar"}, std::pair{9713, "Yeast"}})
            db().execute("INSERT INTO Master (Code, MasterType, Name, ParentGrp, CM1, B11) VALUES (?, 6, ?, ?, ?, 0)",
                         {code, QString::fromLatin1(name), group, unit});
    }
    static QString prodleFocus()
    {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    }
    static void prodleKeys(const QString& text)
    {
        WindowKeys::TypeAtFocus(text);
        QApplication::processEvents();
    }
    static void prodlePress(Qt::Key key)
    {
        WindowKeys::PressAtFocus(key);
        QApplication::processEvents();
    }
    // One line typed from its item cell: the item's name, Enter, then each number followed by
    // Enter where the cursor has gone.
    static void prodleLine(const char* item, std::initializer_list<const char*> numbers)
    {
        prodleKeys(QString::fromLatin1(item));
        prodlePress(Qt::Key_Return);
        for (const char* number : numbers) {
            if (*number)
                prodleKeys(QString::fromLatin1(number));
            prodlePress(Qt::Key_Return);
        }
    }
    // Transactions > Production > Add: 2 bread from 4 flour, typed and saved with F12.
    void prodleAddBreadFromFlour()
    {
        MessageScript answers({0});
        ModalDriver driver({[&](QWidget* w) {
            chooseIn(w, frmTransProduction::FirstCentreField, m_centre);
            type(w, "txtSmartText_6", QStringLiteral("Batch"));
            prodlePress(Qt::Key_Tab);
            prodleLine("Bread", {"2", "15", ""});
            prodlePress(Qt::Key_Return);
            prodlePress(Qt::Key_Home);
            prodlePress(Qt::Key_Return);
            prodleLine("Flour", {"4", "5", ""});
            pressKey(w, Qt::Key_F12);
            pressEscTwice(w);
        }});
        main->MenuItem(QStringLiteral("mnuTransProduction"), 1)->trigger();
        ASSERT_EQ(shown(answers), QStringList{"Invoice Successfully Saved"});
    }
    // Transactions > Production > Modify: the stored voucher chosen by its number, the work
    // done in its window, then F12; the messages shown.
    QStringList prodleModify(const std::function<void(frmTransProduction&)>& work)
    {
        const QString number = db().scalar("SELECT VchNo FROM Trans1 WHERE VchType = 6").toString();
        MessageScript answers({0});
        ModalDriver driver({[&](QWidget* w) {
                                type(w, "txtSmartText_1", number);
                                pressKey(w, Qt::Key_Return);
                            },
                            [&](QWidget* w) {
                                auto* window = qobject_cast<frmTransProduction*>(w);
                                ASSERT_NE(window, nullptr);
                                work(*window);
                                window->Text(6)->setFocus();
                                pressKey(w, Qt::Key_F12);
                                if (w->isVisible())
                                    pressEscTwice(w);
                            },
                            [](QWidget* w) { w->close(); }});
        main->MenuItem(QStringLiteral("mnuTransProduction"), 2)->trigger();
        return shown(answers);
    }
    // The stored stock lines: line number, item and unit codes, quantity.
    QStringList prodleStoredLines()
    {
        QStringList lines;
        auto rs = db().query("SELECT SrNumber, MasterCode1, CM2, Value1 FROM Trans2 WHERE VchType = 6 AND RecType = 2 "
                             "ORDER BY SrNumber");
        for (; !rs->isEOF(); rs->MoveNext())
            lines << QStringLiteral("%1:%2:%3:%4")
                         .arg(rs->Value(0).toInt())
                         .arg(rs->Value(1).toInt())
                         .arg(rs->Value(2).toLongLong() == m_unitCode ? QStringLiteral("unit") : rs->Value(2).toString())
                         .arg(rs->Value(3).toDouble());
        return lines;
    }
    QString m_centre, m_unitName;
    qint64 m_unitCode = 0;
};

TEST_F(ProductionLineEntryTest, AVoucherOfTwoProducedAndThreeRawLinesIsTypedAndSaved)
{
    ASSERT_FALSE(m_centre.isEmpty());
    QStringList focusTrail;
    QString producedAmount, rawAmount, bill;
    {
        MessageScript answers({0});
        ModalDriver driver({[&](QWidget* w) {
            auto* window = qobject_cast<frmTransProduction*>(w);
            ASSERT_NE(window, nullptr);
            chooseIn(w, frmTransProduction::FirstCentreField, m_centre);
            type(w, "txtSmartText_6", QStringLiteral("Morning batch"));
            // From the narration the cursor goes into the goods produced, line 1.
            prodlePress(Qt::Key_Tab);
            focusTrail << prodleFocus();
            // Quantity, then price; the amount follows; Enter in the amount goes to the next line.
            prodleLine("Bread", {"2", "15", ""});
            prodleLine("Cake", {"3", "10", ""});
            focusTrail << prodleFocus();
            // No item on line 3 (" None", the list's first row) ends the grid: it goes on to the
            // raw material.
            prodlePress(Qt::Key_Return);
            focusTrail << prodleFocus();
            prodlePress(Qt::Key_Home);
            prodlePress(Qt::Key_Return);
            focusTrail << prodleFocus();
            prodleLine("Flour", {"4", "5", ""});
            prodleLine("Sugar", {"1.5", "10.25", ""});
            // An amount typed on a line with a quantity and no price gives the price.
            prodleLine("Yeast", {"3", "", "12"});
            producedAmount = window->ProducedTotal(modProductionColumns::Label::ProducedAmount)->text();
            rawAmount = window->Label(modProductionColumns::Label::RawAmount)->text();
            bill = window->BillAmountLabel()->text();
            pressKey(w, Qt::Key_F12);
            pressEscTwice(w);
        }});
        main->MenuItem(QStringLiteral("mnuTransProduction"), 1)->trigger();
        EXPECT_EQ(shown(answers), QStringList{"Invoice Successfully Saved"});
    }
    EXPECT_EQ(focusTrail, (QStringList{"vsfItemDetail_0", "vsfItemDetail_0", "txtSmartCombo1_11", "vsfItemDetail_1"}));
    EXPECT_EQ(producedAmount, "60.00");
    EXPECT_EQ(rawAmount, "47.38");
    EXPECT_EQ(bill, "47.38");
    const long code = db().scalar("SELECT VchCode FROM Trans1 WHERE VchType = 6").toLongLong();
    ASSERT_NE(code, 0);
    EXPECT_DOUBLE_EQ(db().scalar("SELECT D102 FROM Trans1 WHERE VchCode = ?", {qint64(code)}).toDouble(), 47.38);
    QStringList lines;
    auto rs = db().query("SELECT SrNumber, MasterCode1, Value1, D2, Value3 FROM Trans2 WHERE VchCode = ? AND RecType = 2 "
                         "ORDER BY SrNumber",
                         {qint64(code)});
    for (; !rs->isEOF(); rs->MoveNext())
        lines << QStringLiteral("%1:%2:%3:%4:%5")
                     .arg(rs->Value(0).toInt())
                     .arg(rs->Value(1).toInt())
                     .arg(rs->Value(2).toDouble())
                     .arg(rs->Value(3).toDouble())
                     .arg(rs->Value(4).toDouble());
    EXPECT_EQ(lines, (QStringList{"1:9701:2:15:30", "2:9702:3:10:30", "501:9711:-4:5:-20", "502:9712:-1.5:10.25:-15.38",
                                  "503:9713:-3:4:-12"}));
}

// A production whose goods made have no quantity and no price moves nothing: F12 is refused with
// the reason every such voucher is given, and nothing is stored.
TEST_F(ProductionLineEntryTest, AProductionOfNoQuantityAndNoAmountIsRefused)
{
    MessageScript answers({0, 0});
    ModalDriver driver({[&](QWidget* w) {
        chooseIn(w, frmTransProduction::FirstCentreField, m_centre);
        type(w, "txtSmartText_6", QStringLiteral("Batch"));
        prodlePress(Qt::Key_Tab);
        prodleKeys(QStringLiteral("Bread"));
        prodlePress(Qt::Key_Return);
        pressKey(w, Qt::Key_F12);
        if (w->isVisible())
            pressEscTwice(w);
    }});
    main->MenuItem(QStringLiteral("mnuTransProduction"), 1)->trigger();
    EXPECT_EQ(shown(answers).value(0), "Nothing To Save : The Voucher Has No Quantity Or Amount")
        << shown(answers).join('|').toStdString();
    EXPECT_FALSE(shown(answers).contains("Invoice Successfully Saved"));
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Trans1 WHERE VchType = 6").toLongLong(), 0);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Trans2 WHERE VchType = 6").toLongLong(), 0);
}

// A raw material line added to a stored voucher takes its item's unit as on a new voucher: its
// unit can be picked, it is saved with that unit, and a later unchanged save keeps it.
TEST_F(ProductionLineEntryTest, ALineAddedToAStoredVoucherTakesItsItemsUnitAndStays)
{
    prodleAddBreadFromFlour();
    if (HasFatalFailure())
        return;
    QString unit, itemUnit, unitEditor;
    const QStringList added = prodleModify([&](frmTransProduction& window) {
        VSFlexGrid& raw = window.RawGrid();
        raw.setFocus();
        raw.Select(2, prodleItem::ItemName);
        QApplication::processEvents();
        prodleLine("Sugar", {"3", "10", ""});
        unit = raw.TextMatrix(2, prodleItem::Unit);
        itemUnit = raw.TextMatrix(2, prodleItem::ItemUnitName);
        // The unit picked from its list for the new line.
        raw.setFocus();
        raw.Select(2, prodleItem::Unit);
        QApplication::processEvents();
        prodlePress(Qt::Key_Space);
        unitEditor = prodleFocus();
        prodleKeys(m_unitName);
        prodlePress(Qt::Key_Return);
    });
    EXPECT_EQ(added, QStringList{"Invoice Successfully Modified"});
    EXPECT_EQ(unit, m_unitName);
    EXPECT_EQ(itemUnit, m_unitName);
    EXPECT_EQ(unitEditor, "txtSmartCombo1_12");
    const QStringList stored{"1:9701:unit:2", "501:9711:unit:-4", "502:9712:unit:-3"};
    EXPECT_EQ(prodleStoredLines(), stored);
    // Opened again and saved unchanged: every line stays.
    EXPECT_EQ(prodleModify([](frmTransProduction&) {}), QStringList{"Invoice Successfully Modified"});
    EXPECT_EQ(prodleStoredLines(), stored);
}

// F11 lists the last production vouchers; Enter opens one in a second window, where Ctrl+L
// on a line opens the stock ledger of its item.
TEST_F(ProductionLineEntryTest, ALastVoucherOpensInASecondWindowAndALineShowsItsStockLedger)
{
    prodleAddBreadFromFlour();
    if (HasFatalFailure())
        return;
    QString listed, second, ledgerHeading;
    {
        MessageScript answers({0, 0});
        ModalDriver driver({[&](QWidget* w) {
                                auto* window = qobject_cast<frmTransProduction*>(w);
                                ASSERT_NE(window, nullptr);
                                window->Text(6)->setFocus();
                                prodlePress(Qt::Key_F11);
                                listed = window->DisplayGrid().TextMatrix(1, 2);
                                prodlePress(Qt::Key_Return);
                                pressEscTwice(w);
                            },
                            [&](QWidget* w) {
                                auto* window = qobject_cast<frmTransProduction*>(w);
                                ASSERT_NE(window, nullptr);
                                second = window->RawGrid().TextMatrix(1, prodleItem::ItemName) + "|"
                                         + window->windowTitle();
                                window->RawGrid().setFocus();
                                window->RawGrid().Select(1, prodleItem::Qty);
                                QTest::keyClick(&window->RawGrid(), Qt::Key_L, Qt::ControlModifier);
                                QApplication::processEvents();
                                pressEscTwice(w);
                            },
                            [&](QWidget* w) {
                                EXPECT_EQ(w->objectName(), "frmDisplayInventoryBooks");
                                for (QLabel* label : w->findChildren<QLabel*>())
                                    if (label->text().startsWith(QLatin1String("Item Name : ")))
                                        ledgerHeading = w->windowTitle().section(QLatin1Char('-'), 0, 0) + label->text();
                                w->close();
                            }});
        main->MenuItem(QStringLiteral("mnuTransProduction"), 1)->trigger();
        EXPECT_EQ(shown(answers), (QStringList{"Do You Want Quit Now ???", "Do You Want Quit Now ???"}));
    }
    EXPECT_EQ(listed, m_centre);
    EXPECT_EQ(second, "Flour|Production - Modify");
    EXPECT_EQ(ledgerHeading, "Stock Ledger Item Name : Flour");
}

} // namespace
