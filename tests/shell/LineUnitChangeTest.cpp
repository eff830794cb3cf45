// A purchase line typed from the keyboard in another unit than its item's, in the invoice window
// the Gateway opens: choosing the unit converts the line as one lot (its quantity and price,
// the amount kept), the stock line under the grid counts the line in the item's unit and names
// it, and the saved line's stock row is in the item's unit.
#include "MainWindowFixture.h"
#include "support/WindowKeys.h"

#include "SmartComboList.h"
#include "SmartTextBox.h"
#include "db/dbRecordset.h"
#include "clsConfigFeatureInventory.h"
#include "frmTransInvAdd.h"
#include "frmTransProduction.h"
#include "modFeatureMenus.h"
#include "modProductionColumns.h"
#include "modInvoiceColumns.h"
#include "ui/VSFlexGrid.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QToolTip>

#include <functional>

namespace line_unit_change {

using namespace WindowKeys;
namespace col = modInvoiceColumns;
namespace I = modInvoiceColumns::Item;

constexpr qint32 kKg = 9201;
constexpr qint32 kTon = 9202;
constexpr qint32 kSheet = 9101;
constexpr qint32 kMills = 9301;

// MS Steel Sheet is kept in Kg (purchase price 58 a Kg), a unit conversion Ton -> Kg of 1000;
// its opening stock 500 Kg.
class LineUnitChangeTest : public OpenCompanyTest
{
protected:
    void SetUp() override
    {
        OpenCompanyTest::SetUp();
        db().execute("INSERT INTO Master (Code, MasterType, Name, PrintName) VALUES (?, 8, 'Kg', 'Kg'), "
                     "(?, 8, 'Ton', 'Ton')",
                     {kKg, kTon});
        db().execute("INSERT INTO Master (Code, MasterType, Name, CM1, CM2, D1) VALUES (9203, 16, '', ?, ?, 1000)",
                     {kTon, kKg});
        db().execute("INSERT INTO Master (Code, MasterType, Name, PrintName, ParentGrp, CM1, D4, B11) "
                     "VALUES (?, 6, 'MS Steel Sheet', 'MS Steel Sheet', ?, ?, 58, 0)",
                     {kSheet, db().scalar("SELECT Code FROM Master WHERE MasterType = 5 ORDER BY Code"), kKg});
        db().execute("INSERT INTO Trans21 (MasterCode, MasterType, S1, S2, D1, D15) "
                     "VALUES (?, 6, ?, 'OPBAL', 500, 27500)",
                     {kSheet, company->CurrentYear()});
        const QString creditors = db().scalar("SELECT CodeString FROM Master WHERE Code = 26").toString();
        db().execute("INSERT INTO Master (Code, MasterType, Name, PrintName, ParentGrp, CodeString, B11) "
                     "VALUES (?, 2, 'Steel Mills', 'Steel Mills', 26, ?, 0)",
                     {kMills, creditors + QStringLiteral("009301")});
    }

    // Gateway > Inventory Invoice > F9 purchase: the date, the tax-free type, the party and the
    // first line's item; then `work` types on in the window; Esc twice leaves it unsaved.
    QStringList purchase(const std::function<void(frmTransInvAdd&)>& work, std::vector<int> answered = {0},
                         bool sale = false)
    {
        MessageScript answers(answered);
        {
            ModalDriver driver({[&](QWidget* window) {
                auto* w = qobject_cast<frmTransInvAdd*>(window);
                ASSERT_NE(w, nullptr);
                if (!sale)
                    PressAtFocus(Qt::Key_F9);
                Retype(w->Text(col::Header::Date), QStringLiteral("10/04/2026"));
                PressAtFocus(Qt::Key_Return);
                Retype(w->Combo(col::Header::SaleType), QStringLiteral("VAT/Exempt"));
                PressAtFocus(Qt::Key_Return);
                Retype(w->Combo(col::Header::Party), sale ? QStringLiteral("Cash") : QStringLiteral("Steel Mills"));
                PressAtFocus(Qt::Key_Return);
                VSFlexGrid& g = w->ItemGrid();
                for (int i = 0; i < 20 && QApplication::focusWidget() != &g; ++i)
                    PressAtFocus(Qt::Key_Return);
                ASSERT_EQ(QApplication::focusWidget(), &g);
                TypeAtFocus(QStringLiteral("MS Steel Sheet"));
                PressAtFocus(Qt::Key_Return);
                work(*w);
                w->close();
            }});
            toScreen(1);
            key(1, Qt::Key_T);
        }
        return answers.texts();
    }
    // The line's quantity|unit|price|amount as the grid shows them.
    static QString line(const VSFlexGrid& g, int row = 1)
    {
        return QStringList{g.TextMatrix(row, I::Qty), g.TextMatrix(row, I::Unit), g.TextMatrix(row, I::Price),
                           g.TextMatrix(row, I::Amount)}
            .join('|');
    }
    void toScreen(int screen)
    {
        for (int i = 0; i < 5 && main->CurrentNavigator() != screen; ++i)
            key(main->CurrentNavigator(), Qt::Key_Escape);
        ASSERT_EQ(main->CurrentNavigator(), screen);
    }
};

// Choosing Ton on the unit cell (Space opens its list, the Kg there rubbed out) after the
// quantity typed: 2,000 Kg at 58 become 2 Ton at 58,000, the amount kept; 2 Kg would be 0.002 Ton,
// nothing at two quantity decimals, so Ton is refused and the line kept. Ton chosen before the
// quantity: the price becomes 58,000 a Ton and the 2 typed then make 1,16,000.00. The stock line
// always counts the line in Kg: 500 Kg in hand and the line's.
TEST_F(LineUnitChangeTest, ChoosingAnotherUnitConvertsTheLineAsOneLotAndTheStockCountsItInKg)
{
    const struct
    {
        const char* typedBefore; // the quantity typed before the unit is chosen
        const char* before;      // the line then, and the stock line
        const char* stockBefore;
        const char* after;       // the line once Ton is chosen, and the stock line
        const char* stockAfter;
        bool refused;
        const char* typedAfter; // the quantity typed after the unit, if any
        const char* last;
        const char* stockLast;
    } cases[] = {
        {"2000", "2000.00|Kg|58.00|116000.00", "Current Stock = 2,500.00 Kg", "2.00|Ton|58000.00|116000.00",
         "Current Stock = 2,500.00 Kg", false, "", "", ""},
        {"2", "2.00|Kg|58.00|116.00", "Current Stock = 502.00 Kg", "2.00|Kg|58.00|116.00", "Current Stock = 502.00 Kg",
         true, "", "", ""},
        // 2,001 Kg are 2.001 Ton, 2.00 at two quantity decimals: the line is worked out again on
        // the quantity it keeps, so the amount is 2.00 Ton at 58,000 and the stock counts 2,000 Kg.
        {"2001", "2001.00|Kg|58.00|116058.00", "Current Stock = 2,501.00 Kg", "2.00|Ton|58000.00|116000.00",
         "Current Stock = 2,500.00 Kg", false, "", "", ""},
        {"", "0.00|Kg|58.00|0.00", "Current Stock = 500.00 Kg", "0.00|Ton|58000.00|0.00", "Current Stock = 500.00 Kg", false, "2",
         "2.00|Ton|58000.00|116000.00", "Current Stock = 2,500.00 Kg"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typedBefore);
        QStringList messages;
        purchase([&](frmTransInvAdd& w) {
            VSFlexGrid& g = w.ItemGrid();
            QLabel* stock = w.Label(col::Label::CurrentStock);
            ASSERT_EQ(g.Col(), I::Qty);
            if (*c.typedBefore)
                TypeAtFocus(QString::fromLatin1(c.typedBefore));
            PressAtFocus(Qt::Key_Return);
            // The cursor goes on to the price; the arrow keys lead back to the unit.
            for (int i = 0; i < 5 && g.Col() != I::Unit; ++i)
                PressAtFocus(g.Col() > I::Unit ? Qt::Key_Left : Qt::Key_Right);
            ASSERT_EQ(g.Col(), I::Unit);
            EXPECT_EQ(line(g), c.before);
            EXPECT_EQ(stock->text(), c.stockBefore);
            MessageScript script;
            PressAtFocus(Qt::Key_Space);
            PressAtFocus(Qt::Key_Backspace);
            PressAtFocus(Qt::Key_Backspace);
            TypeAtFocus(QStringLiteral("Ton"));
            PressAtFocus(Qt::Key_Return);
            messages = script.texts();
            if (c.refused) {
                // The old unit is back in the editor, which keeps the focus: Esc leaves it.
                EXPECT_EQ(QApplication::focusWidget()->objectName(), "txtSmartCombo1_12");
                PressAtFocus(Qt::Key_Return);
            }
            EXPECT_EQ(line(g), c.after);
            EXPECT_EQ(stock->text(), c.stockAfter);
            if (*c.typedAfter) {
                for (int i = 0; i < 5 && g.Col() != I::Qty; ++i)
                    PressAtFocus(Qt::Key_Left);
                ASSERT_EQ(g.Col(), I::Qty);
                TypeAtFocus(QString::fromLatin1(c.typedAfter));
                PressAtFocus(Qt::Key_Return);
                EXPECT_EQ(line(g), c.last);
                EXPECT_EQ(stock->text(), c.stockLast);
            }
        });
        // Said exactly why, not that no conversion exists.
        EXPECT_EQ(messages, c.refused ? QStringList{"2.00 Kg Is 0.002 Ton, Which Shows As 0.00 At 2 Quantity Decimals: "
                                                    "The Line Stays In Kg."}
                                      : QStringList());
    }
}

// The unit list of an MS Steel Sheet line offers only Kg and the units that convert to Kg
// (Ton, and Quintal of 100 Kg), not Box, which has no conversion, nor the company's other
// units. From Ton to Quintal, which have no conversion of their own, the line goes through Kg:
// 2 Ton at 58,000 become 20 Quintal at 5,800, the amount kept.
TEST_F(LineUnitChangeTest, TheUnitListOffersTheUnitsThatConvertAndConvertsThroughTheItemsUnit)
{
    db().execute("INSERT INTO Master (Code, MasterType, Name, PrintName) VALUES (9204, 8, 'Quintal', 'Quintal'), "
                 "(9205, 8, 'Box', 'Box')");
    db().execute("INSERT INTO Master (Code, MasterType, Name, CM1, CM2, D1) VALUES (9206, 16, '', 9204, ?, 100)", {kKg});
    QStringList offered;
    QStringList lines;
    QStringList messages;
    const auto choose = [](VSFlexGrid& g, const QString& unit) {
        for (int i = 0; i < 5 && g.Col() != I::Unit; ++i)
            PressAtFocus(g.Col() > I::Unit ? Qt::Key_Left : Qt::Key_Right);
        ASSERT_EQ(g.Col(), I::Unit);
        PressAtFocus(Qt::Key_Space);
        for (int i = 0; i < 10; ++i)
            PressAtFocus(Qt::Key_Backspace);
        TypeAtFocus(unit);
        PressAtFocus(Qt::Key_Return);
    };
    purchase([&](frmTransInvAdd& w) {
        VSFlexGrid& g = w.ItemGrid();
        TypeAtFocus(QStringLiteral("2000"));
        PressAtFocus(Qt::Key_Return);
        for (int i = 0; i < 5 && g.Col() != I::Unit; ++i)
            PressAtFocus(g.Col() > I::Unit ? Qt::Key_Left : Qt::Key_Right);
        PressAtFocus(Qt::Key_Space);
        SmartComboList& list = *w.CellEditorList(col::Editor::Unit);
        for (int r = 0; r < list.Rows(); ++r)
            if (!list.RowHidden(r))
                offered << list.TextMatrix(r, 0);
        PressAtFocus(Qt::Key_Escape);
        MessageScript script;
        choose(g, QStringLiteral("Ton"));
        lines << line(g);
        choose(g, QStringLiteral("Quintal"));
        lines << line(g);
        messages = script.texts();
    });
    offered.sort();
    EXPECT_EQ(offered, (QStringList{"Kg", "Quintal", "Ton"}));
    EXPECT_EQ(lines, (QStringList{"2.00|Ton|58000.00|116000.00", "20.00|Quintal|5800.00|116000.00"}));
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
}

// The unit cell of a sale line is a pick cell like the others: a unit typed on it is looked up
// in the item's units, and F2, Space and Alt+Down open its list; a unit none begins with is told
// and changes nothing. Its typed keys went on to the price, and F2 and Alt+Down opened nothing.
// The quantity's Enter goes on to the price, past the unit, as it always has.
TEST_F(LineUnitChangeTest, ASaleLinesUnitIsTypedOrPickedByKeys)
{
    db().execute("UPDATE Master SET D3 = 58 WHERE Code = ?", {kSheet});
    const struct
    {
        std::vector<Qt::Key> keys; // pressed on the unit cell before the typed text
        Qt::KeyboardModifiers modifiers;
        const char* typed;
        const char* after;
        bool listOpened;
    } cases[] = {
        {{}, Qt::NoModifier, "Ton", "2.00|Ton|58000.00|116000.00", false},
        {{}, Qt::NoModifier, "ton", "2.00|Ton|58000.00|116000.00", false},
        {{Qt::Key_F2}, Qt::NoModifier, "", "2000.00|Kg|58.00|116000.00", true},
        {{Qt::Key_Space}, Qt::NoModifier, "", "2000.00|Kg|58.00|116000.00", true},
        {{Qt::Key_Down}, Qt::AltModifier, "", "2000.00|Kg|58.00|116000.00", true},
        {{}, Qt::NoModifier, "Tin", "2000.00|Kg|58.00|116000.00", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.keys.empty() ? 0 : int(c.keys[0])).arg(c.typed).toStdString());
        int enteredOn = -1;
        bool listOpened = false;
        QString after;
        QString told;
        const QStringList messages = purchase(
            [&](frmTransInvAdd& w) {
                VSFlexGrid& g = w.ItemGrid();
                ASSERT_EQ(g.Col(), I::Qty);
                TypeAtFocus(QStringLiteral("2000"));
                PressAtFocus(Qt::Key_Return);
                enteredOn = g.Col();
                for (int i = 0; i < 5 && g.Col() != I::Unit; ++i)
                    PressAtFocus(g.Col() > I::Unit ? Qt::Key_Left : Qt::Key_Right);
                ASSERT_EQ(g.Col(), I::Unit);
                SmartTextBox* editor = w.CellEditor(col::Editor::Unit);
                for (Qt::Key k : c.keys) {
                    QTest::keyClick(QApplication::focusWidget(), k, c.modifiers);
                    QApplication::processEvents();
                }
                listOpened = editor->isVisible() && QApplication::focusWidget() == editor;
                if (*c.typed) {
                    TypeAtFocus(QString::fromLatin1(c.typed));
                    told = QToolTip::isVisible() ? QToolTip::text() : QString();
                    PressAtFocus(Qt::Key_Return);
                }
                if (QApplication::focusWidget() == editor)
                    PressAtFocus(Qt::Key_Escape);
                after = line(g);
            },
            {0}, true);
        EXPECT_EQ(enteredOn, I::Price) << messages.join('|').toStdString();
        EXPECT_EQ(listOpened, c.listOpened);
        EXPECT_EQ(after, QString::fromLatin1(c.after));
        if (QString::fromLatin1(c.typed) == "Tin")
            EXPECT_EQ(told, "No Name In The List Begins With \"Tin\"");
    }
}

// The line typed in Ton and saved with F12: its stock row holds 2,000 Kg at 58 a Kg and the
// 2 Ton billed, in the unit Ton.
TEST_F(LineUnitChangeTest, ALineSavedInTonIsStoredInKgAtTheKgPrice)
{
    const auto chooseTon = [](VSFlexGrid& g) {
        for (int i = 0; i < 5 && g.Col() != I::Unit; ++i)
            PressAtFocus(g.Col() > I::Unit ? Qt::Key_Left : Qt::Key_Right);
        ASSERT_EQ(g.Col(), I::Unit);
        PressAtFocus(Qt::Key_Space);
        PressAtFocus(Qt::Key_Backspace);
        PressAtFocus(Qt::Key_Backspace);
        TypeAtFocus(QStringLiteral("Ton"));
        PressAtFocus(Qt::Key_Return);
    };
    const QStringList shown = purchase(
        [&](frmTransInvAdd& w) {
            VSFlexGrid& g = w.ItemGrid();
            chooseTon(g);
            for (int i = 0; i < 5 && g.Col() != I::Qty; ++i)
                PressAtFocus(Qt::Key_Left);
            ASSERT_EQ(g.Col(), I::Qty);
            TypeAtFocus(QStringLiteral("2"));
            PressAtFocus(Qt::Key_Return);
            ASSERT_EQ(line(g), "2.00|Ton|58000.00|116000.00");
            PressAtFocus(Qt::Key_F12);
        },
        {0});
    EXPECT_TRUE(shown.contains("Invoice Successfully Saved")) << shown.join('|').toStdString();
    auto rs = db().query("SELECT D1, Value1, Value2, D2, D5, CM2 FROM Trans2 WHERE RecType = 2 AND MasterCode1 = ?",
                         {kSheet});
    ASSERT_FALSE(rs->isEOF());
    EXPECT_DOUBLE_EQ(rs->Value(0).toDouble(), 2000);
    EXPECT_DOUBLE_EQ(rs->Value(1).toDouble(), 2000);
    EXPECT_DOUBLE_EQ(rs->Value(2).toDouble(), 2);
    EXPECT_DOUBLE_EQ(rs->Value(3).toDouble(), 58);
    EXPECT_DOUBLE_EQ(rs->Value(4).toDouble(), 116000);
    EXPECT_EQ(rs->Value(5).toInt(), kTon);
}

// The production window shares the unit change and the stock line: MS Steel Sheet made, 2,000
// Kg at 58 becoming 2 Ton at 58,000, the stock (the item's 500 Kg) named in Kg; saved, its stock
// row holds the 2,000 Kg at 58.
TEST_F(LineUnitChangeTest, TheProductionWindowConvertsTheLineAndCountsItInKgAlike)
{
    namespace P = modProductionColumns::Item;
    company->ConfigInventory()->setEnableProduction(true);
    modGloble::BuildFeatureMenus(modGloble::InventoryFeatures);
    const QString centre = db().scalar("SELECT Name FROM Master WHERE MasterType = 11 ORDER BY Code").toString();
    QStringList seen;
    MessageScript answers({0});
    {
        ModalDriver driver({[&](QWidget* w) {
            auto* window = qobject_cast<frmTransProduction*>(w);
            ASSERT_NE(window, nullptr);
            chooseIn(w, frmTransProduction::FirstCentreField, centre);
            type(w, "txtSmartText_6", QStringLiteral("Sheets"));
            PressAtFocus(Qt::Key_Tab);
            auto* grid = qobject_cast<VSFlexGrid*>(QApplication::focusWidget());
            ASSERT_NE(grid, nullptr);
            VSFlexGrid& g = *grid;
            const auto shownLine = [&] {
                return QStringList{g.TextMatrix(1, P::Qty), g.TextMatrix(1, P::Unit), g.TextMatrix(1, P::Price),
                                   g.TextMatrix(1, P::Amount),
                                   window->Label(col::Label::CurrentStock)->text()}
                    .join('|');
            };
            TypeAtFocus(QStringLiteral("MS Steel Sheet"));
            PressAtFocus(Qt::Key_Return);
            ASSERT_EQ(g.Col(), P::Qty);
            TypeAtFocus(QStringLiteral("2000"));
            PressAtFocus(Qt::Key_Return);
            for (int i = 0; i < 5 && g.Col() != P::Unit; ++i)
                PressAtFocus(g.Col() > P::Unit ? Qt::Key_Left : Qt::Key_Right);
            ASSERT_EQ(g.Col(), P::Unit);
            seen << shownLine();
            PressAtFocus(Qt::Key_Space);
            PressAtFocus(Qt::Key_Backspace);
            PressAtFocus(Qt::Key_Backspace);
            TypeAtFocus(QStringLiteral("Ton"));
            PressAtFocus(Qt::Key_Return);
            seen << shownLine();
            pressKey(w, Qt::Key_F12);
            pressEscTwice(w);
        }});
        main->MenuItem(QStringLiteral("mnuTransProduction"), 1)->trigger();
    }
    EXPECT_EQ(seen, (QStringList{"2000.00|Kg|58.00|116000.00|Current Stock = 500.00 Kg",
                                 "2.00|Ton|58000.00|116000.00|Current Stock = 500.00 Kg"}));
    EXPECT_EQ(shown(answers), QStringList{"Invoice Successfully Saved"});
    auto rs = db().query("SELECT Value1, D1, D2, CM2 FROM Trans2 WHERE VchType = 6 AND RecType = 2");
    ASSERT_FALSE(rs->isEOF());
    EXPECT_DOUBLE_EQ(rs->Value(0).toDouble(), 2000);
    EXPECT_DOUBLE_EQ(rs->Value(1).toDouble(), 2000);
    EXPECT_DOUBLE_EQ(rs->Value(2).toDouble(), 58);
    EXPECT_EQ(rs->Value(3).toInt(), kTon);
}

// A bill sundry whose master says No to "Can Change At Invoicing ?" (Packing, fed as an
// amount): a figure typed into its amount cell is refused under the cell, the grid keeping the
// focus and the line its amount; Freight, which may be changed, opens its amount editor.
TEST_F(LineUnitChangeTest, AFigureTypedForASundryThatCannotChangeIsToldUnderItsCell)
{
    db().execute("INSERT INTO Master (Code, MasterType, Name, PrintName, S1, S2, B8, B9, B10, B11) VALUES "
                 "(9401, 9, 'Packing', 'Packing', 'A', 'A', -1, -1, 0, 0), "
                 "(9402, 9, 'Freight', 'Freight', 'A', 'A', -1, -1, -1, 0)");
    QStringList told;
    QString amountAfter;
    bool gridKept = false;
    QString freightEditor;
    const QStringList messages = purchase([&](frmTransInvAdd& w) {
        VSFlexGrid& g = w.ItemGrid();
        TypeAtFocus(QStringLiteral("20"));
        VSFlexGrid& s = w.SundryGrid();
        // Enter through the line and past the empty next one leads to the sundries.
        for (int i = 0; i < 20 && QApplication::focusWidget() != &s; ++i)
            PressAtFocus(Qt::Key_Return);
        ASSERT_EQ(QApplication::focusWidget(), &s);
        ASSERT_EQ(g.TextMatrix(1, I::Qty), "20.00");
        for (const char* sundry : {"Packing", "Freight"}) {
            const int row = told.size() + 1;
            s.Select(row, col::Sundry::Name);
            TypeAtFocus(QString::fromLatin1(sundry));
            PressAtFocus(Qt::Key_Return);
            s.setFocus();
            s.Select(row, col::Sundry::Amount);
            QToolTip::hideText();
            TypeAtFocus(QStringLiteral("5"));
            told << (QToolTip::isVisible() ? QToolTip::text() : QString());
            if (row == 1) {
                gridKept = QApplication::focusWidget() == &s;
                amountAfter = s.TextMatrix(row, col::Sundry::Amount);
            } else {
                freightEditor = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
                PressAtFocus(Qt::Key_Escape);
            }
        }
        QToolTip::hideText();
    });
    EXPECT_EQ(told, (QStringList{"The Amount Of \"Packing\" Cannot Be Changed Here: Its Bill Sundry Says No To "
                                 "\"Can Change At Invoicing ?\".",
                                 QString()}));
    EXPECT_TRUE(gridKept);
    EXPECT_EQ(amountAfter, "0.00");
    EXPECT_EQ(freightEditor, QStringLiteral("txtSmartText1_%1").arg(col::Editor::SundryNumber));
    // No stop box: only the question of leaving the window unsaved.
    EXPECT_EQ(messages, QStringList{"Do You Want Quit Now ???"});
}

} // namespace line_unit_change
