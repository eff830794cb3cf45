// Goods issued on approval in another unit than the item's, billed by sales with Alt+A in the
// invoice window the Gateway opens: Shirt is kept in Pcs. (Box -> Pcs. 10); the approval issue
// is typed as 20 Pcs. at 300 and then put in Box (2 Box at 3,000.00). The sales bring what is
// still pending, in Pcs., and a sale that bills the rest leaves nothing pending.
#include "MainWindowFixture.h"
#include "support/WindowKeys.h"
#include "support/XServerKeys.h"

#include "SmartTextBox.h"
#include "clsConfigFeatureInventory.h"
#include "db/dbRecordset.h"
#include "frmTransInvAdd.h"
#include "modFeatureMenus.h"
#include "modInvoiceColumns.h"
#include "ui/VSFlexGrid.h"

#include <QApplication>
#include <QToolTip>

#include <functional>

namespace approval_other_unit {

using namespace WindowKeys;
namespace col = modInvoiceColumns;
namespace I = modInvoiceColumns::Item;

constexpr qint32 kPcs = 405; // the company's own Pcs.
constexpr qint32 kBox = 9212;
constexpr qint32 kShirt = 9111;
constexpr qint32 kRamTraders = 9311;

class ApprovalOtherUnitBillTest : public OpenCompanyTest
{
protected:
    void SetUp() override
    {
        OpenCompanyTest::SetUp();
        company->ConfigInventory()->setEnableMatIssRcpt(true);
        modGloble::BuildFeatureMenus(modGloble::InventoryFeatures);
        db().execute("INSERT INTO Master (Code, MasterType, Name, PrintName) VALUES (?, 8, 'Box', 'Box')", {kBox});
        db().execute("INSERT INTO Master (Code, MasterType, Name, CM1, CM2, D1) VALUES (9213, 16, '', ?, ?, 10)",
                     {kBox, kPcs});
        db().execute("INSERT INTO Master (Code, MasterType, Name, PrintName, ParentGrp, CM1, B11) "
                     "VALUES (?, 6, 'Shirt', 'Shirt', ?, ?, 0)",
                     {kShirt, db().scalar("SELECT Code FROM Master WHERE MasterType = 5 ORDER BY Code"), kPcs});
        db().execute("INSERT INTO Trans21 (MasterCode, MasterType, S1, S2, D1, D15) "
                     "VALUES (?, 6, ?, 'OPBAL', 100, 25000)",
                     {kShirt, company->CurrentYear()});
        const QString debtors = db().scalar("SELECT CodeString FROM Master WHERE Code = 27").toString();
        db().execute("INSERT INTO Master (Code, MasterType, Name, PrintName, ParentGrp, CodeString, B11) "
                     "VALUES (?, 2, 'Ram Traders', 'Ram Traders', 27, ?, 0)",
                     {kRamTraders, debtors + QStringLiteral("009311")});
    }

    // The line's item|quantity|unit|price|amount as the grid shows them.
    static QString line(const VSFlexGrid& g, int row = 1)
    {
        return QStringList{g.TextMatrix(row, I::ItemName), g.TextMatrix(row, I::Qty), g.TextMatrix(row, I::Unit),
                           g.TextMatrix(row, I::Price), g.TextMatrix(row, I::Amount)}
            .join('|');
    }
    static void toColumn(VSFlexGrid& g, int column)
    {
        for (int i = 0; i < 8 && g.Col() != column; ++i)
            PressAtFocus(g.Col() > column ? Qt::Key_Left : Qt::Key_Right);
        ASSERT_EQ(g.Col(), column);
    }
    // The header of the voucher of the type key (F6 Approval Issue, F8 Sales): the date, the
    // sale type when the kind has one, Ram Traders (Alt+A in the party field when asked); then
    // on into the item grid.
    static void header(frmTransInvAdd& w, Qt::Key typeKey, bool approvals)
    {
        PressAtFocus(typeKey);
        Retype(w.Text(col::Header::Date), QStringLiteral("10/04/2026"));
        PressAtFocus(Qt::Key_Return);
        if (typeKey == Qt::Key_F8) {
            Retype(w.Combo(col::Header::SaleType), QStringLiteral("VAT/Exempt"));
            PressAtFocus(Qt::Key_Return);
        }
        Retype(w.Combo(col::Header::Party), QStringLiteral("Ram Traders"));
        if (approvals)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::AltModifier);
        PressAtFocus(Qt::Key_Return);
        VSFlexGrid& g = w.ItemGrid();
        for (int i = 0; i < 20 && QApplication::focusWidget() != &g; ++i)
            PressAtFocus(Qt::Key_Return);
        ASSERT_EQ(QApplication::focusWidget(), &g);
    }
    // An approval issue to Ram Traders of 20 Pcs. of Shirt at 300, typed up to its price.
    static void approvalLine(frmTransInvAdd& w)
    {
        VSFlexGrid& g = w.ItemGrid();
        header(w, Qt::Key_F6, false);
        TypeAtFocus(QStringLiteral("Shirt"));
        PressAtFocus(Qt::Key_Return);
        toColumn(g, I::Qty);
        TypeAtFocus(QStringLiteral("20"));
        PressAtFocus(Qt::Key_Return);
        toColumn(g, I::Price);
        TypeAtFocus(QStringLiteral("300"));
        PressAtFocus(Qt::Key_Return);
    }
};

// Sale 1 bills 5 of the 20 Pcs.; Sale 2's Alt+A brings the 15 left and bills them; Sale 3's
// Alt+A brings nothing. Each sale's line is stored in Pcs.
TEST_F(ApprovalOtherUnitBillTest, ASaleBillingTheApprovalLeavesOnlyWhatIsLeftPending)
{
    QStringList seen;
    // Each save told, and printing declined; leaving with the fourth bill's header typed, Yes to
    // quitting.
    MessageScript answers({0, 1, 0, 1, 0, 1, 0});
    {
        ModalDriver driver({[&](QWidget* window) {
            auto* w = qobject_cast<frmTransInvAdd*>(window);
            ASSERT_NE(w, nullptr);
            VSFlexGrid& g = w->ItemGrid();
            // The approval issue: 20 Pcs. at 300, then put in Box.
            approvalLine(*w);
            toColumn(g, I::Unit);
            PressAtFocus(Qt::Key_Space);
            for (int i = 0; i < 6; ++i)
                PressAtFocus(Qt::Key_Backspace);
            TypeAtFocus(QStringLiteral("Box"));
            PressAtFocus(Qt::Key_Return);
            seen << line(g);
            PressAtFocus(Qt::Key_F12);

            // Sale 1: Alt+A brings the 20 Pcs.; 5 of them billed.
            header(*w, Qt::Key_F8, true);
            seen << line(g);
            toColumn(g, I::Qty);
            TypeAtFocus(QStringLiteral("5"));
            PressAtFocus(Qt::Key_Return);
            seen << line(g);
            PressAtFocus(Qt::Key_F12);

            // Sale 2: the 15 left, billed.
            header(*w, Qt::Key_F8, true);
            seen << line(g) + QStringLiteral("|") + g.TextMatrix(2, I::ItemName);
            PressAtFocus(Qt::Key_F12);

            // Sale 3: nothing pending.
            header(*w, Qt::Key_F8, true);
            seen << line(g);
            w->close();
        }});
        ASSERT_EQ(main->CurrentNavigator(), 1);
        key(1, Qt::Key_T);
    }
    EXPECT_EQ(seen, (QStringList{"Shirt|2.00|Box|3000.00|6000.00", "Shirt|20.00|Pcs.|300.00|6000.00",
                                 "Shirt|5.00|Pcs.|300.00|1500.00", "Shirt|15.00|Pcs.|300.00|4500.00|", "||||"}));
    EXPECT_EQ(shown(answers).count("Invoice Successfully Saved"), 3) << shown(answers).join('|').toStdString();
    // The approval's line keeps Box with its 20 Pcs.; the bills' lines the item's unit.
    auto rs = db().query("SELECT RecType, VchType, Value1, CM2 FROM Trans2 WHERE MasterCode1 = ? AND RecType IN (2, 5) "
                         "ORDER BY VchType, Value1",
                         {kShirt});
    QStringList rows;
    for (; !rs->isEOF(); rs->MoveNext())
        rows << QStringLiteral("%1|%2|%3|%4")
                    .arg(rs->Value(0).toInt())
                    .arg(rs->Value(1).toInt())
                    .arg(rs->Value(2).toDouble())
                    .arg(rs->Value(3).toInt() == kBox ? "Box" : rs->Value(3).toInt() == kPcs ? "Pcs." : "?");
    EXPECT_EQ(rows, (QStringList{"5|9|-15|Pcs.", "5|9|-5|Pcs.", "2|11|-20|Box"}));
}

// A line brought by Alt+A from the pending approval takes another unit by keys as any line
// does: "Box" typed on its unit cell puts the 20 Pcs. in Box, the amount kept, and F2 opens the
// unit's list there (the keys went on to the price and the line stayed in Pcs.).
TEST_F(ApprovalOtherUnitBillTest, ALineBroughtFromTheApprovalTakesATypedUnit)
{
    QString brought, typed;
    bool listByF2 = false;
    // The approval's save told, printing declined; the sale left unsaved.
    MessageScript answers({0, 1, 0});
    {
        ModalDriver driver({[&](QWidget* window) {
            auto* w = qobject_cast<frmTransInvAdd*>(window);
            ASSERT_NE(w, nullptr);
            VSFlexGrid& g = w->ItemGrid();
            approvalLine(*w);
            PressAtFocus(Qt::Key_F12);

            header(*w, Qt::Key_F8, true);
            brought = line(g);
            toColumn(g, I::Unit);
            SmartTextBox* editor = w->CellEditor(col::Editor::Unit);
            PressAtFocus(Qt::Key_F2);
            listByF2 = editor->isVisible() && QApplication::focusWidget() == editor;
            PressAtFocus(Qt::Key_Escape);
            toColumn(g, I::Unit);
            TypeAtFocus(QStringLiteral("Box"));
            PressAtFocus(Qt::Key_Return);
            typed = line(g);
            w->close();
            if (w->isVisible()) {
                answers.answer({0});
                w->close();
            }
        }});
        ASSERT_EQ(main->CurrentNavigator(), 1);
        key(1, Qt::Key_T);
    }
    EXPECT_EQ(brought, "Shirt|20.00|Pcs.|300.00|6000.00");
    EXPECT_TRUE(listByF2);
    EXPECT_EQ(typed, "Shirt|2.00|Box|3000.00|6000.00");
}

// The unit cell of a sale line through the X server, on a line typed on the keyboard (Shirt,
// 20, 300) and on one brought by Alt+A from the pending approval: "Box" or "box" typed on it puts
// the 20 Pcs. in Box, the amount kept; F2, Space and Alt+Down open its list there; "Tin", which
// no unit of Shirt begins, is told and changes nothing. The typed keys went on to the price and
// the line stayed in Pcs.; the keys that open a list opened none. Runs on the desktop (Xvfb with
// openbox); with no X screen it skips.
TEST_F(ApprovalOtherUnitBillTest, AUnitTypedOrPickedOnALineThroughTheXServer)
{
    XServerKeys keys;
    if (!keys.Available())
        GTEST_SKIP() << "no X screen with the test extension";
    // The approval issue of 20 Pcs. at 300, saved (told, printing declined).
    {
        MessageScript answers({0, 1});
        ModalDriver driver({[&](QWidget* window) {
            auto* w = qobject_cast<frmTransInvAdd*>(window);
            ASSERT_NE(w, nullptr);
            approvalLine(*w);
            PressAtFocus(Qt::Key_F12);
            w->close();
        }});
        key(1, Qt::Key_T);
    }
    ASSERT_EQ(db().scalar("SELECT COUNT(*) FROM Trans1 WHERE VchType = 11").toInt(), 1);
    const struct
    {
        bool brought;          // the line brought by Alt+A, or typed
        Qt::Key opener;        // pressed on the unit cell first (Qt::Key_unknown: none)
        Qt::KeyboardModifiers modifiers;
        const char* typed;     // then typed, with Enter
        bool listOpened;
        const char* after;
        const char* told;
    } cases[] = {
        {false, Qt::Key_unknown, Qt::NoModifier, "Box", false, "Shirt|2.00|Box|3000.00|6000.00", ""},
        {false, Qt::Key_unknown, Qt::NoModifier, "box", false, "Shirt|2.00|Box|3000.00|6000.00", ""},
        {false, Qt::Key_F2, Qt::NoModifier, "", true, "Shirt|20.00|Pcs.|300.00|6000.00", ""},
        {false, Qt::Key_Space, Qt::NoModifier, "", true, "Shirt|20.00|Pcs.|300.00|6000.00", ""},
        {false, Qt::Key_Down, Qt::AltModifier, "", true, "Shirt|20.00|Pcs.|300.00|6000.00", ""},
        {false, Qt::Key_unknown, Qt::NoModifier, "Tin", false, "Shirt|20.00|Pcs.|300.00|6000.00",
         "No Name In The List Begins With \"Tin\""},
        {true, Qt::Key_unknown, Qt::NoModifier, "Box", false, "Shirt|2.00|Box|3000.00|6000.00", ""},
        {true, Qt::Key_F2, Qt::NoModifier, "", true, "Shirt|20.00|Pcs.|300.00|6000.00", ""},
        {true, Qt::Key_Space, Qt::NoModifier, "", true, "Shirt|20.00|Pcs.|300.00|6000.00", ""},
        {true, Qt::Key_Down, Qt::AltModifier, "", true, "Shirt|20.00|Pcs.|300.00|6000.00", ""},
        {true, Qt::Key_unknown, Qt::NoModifier, "Tin", false, "Shirt|20.00|Pcs.|300.00|6000.00",
         "No Name In The List Begins With \"Tin\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(c.brought ? "brought" : "typed").arg(int(c.opener)).arg(c.typed).toStdString());
        QString before, after, told;
        bool listOpened = false;
        // The sale left unsaved: Yes to quitting.
        MessageScript answers({0});
        {
            ModalDriver driver({[&](QWidget* window) {
                auto* w = qobject_cast<frmTransInvAdd*>(window);
                ASSERT_NE(w, nullptr);
                VSFlexGrid& g = w->ItemGrid();
                header(*w, Qt::Key_F8, c.brought);
                keys.Settle(200);
                if (!c.brought)
                    keys.Type(QStringLiteral("Shirt\n20\n300\n"));
                before = line(g);
                for (int i = 0; i < 8 && g.Col() != I::Unit; ++i)
                    keys.Press(g.Col() > I::Unit ? Qt::Key_Left : Qt::Key_Right);
                ASSERT_EQ(g.Col(), I::Unit);
                SmartTextBox* editor = w->CellEditor(col::Editor::Unit);
                if (c.opener != Qt::Key_unknown)
                    keys.Press(c.opener, c.modifiers);
                listOpened = editor->isVisible() && QApplication::focusWidget() == editor;
                if (*c.typed) {
                    QToolTip::hideText();
                    keys.Type(QString::fromLatin1(c.typed));
                    told = QToolTip::isVisible() ? QToolTip::text() : QString();
                    keys.Press(Qt::Key_Return);
                }
                if (QApplication::focusWidget() == editor)
                    keys.Press(Qt::Key_Escape);
                after = line(g);
                w->close();
            }});
            key(1, Qt::Key_T);
        }
        EXPECT_EQ(before, "Shirt|20.00|Pcs.|300.00|6000.00");
        EXPECT_EQ(listOpened, c.listOpened);
        EXPECT_EQ(after, QString::fromLatin1(c.after));
        EXPECT_EQ(told, QString::fromLatin1(c.told));
    }
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Trans1 WHERE VchType = 9").toInt(), 0);
}

} // namespace approval_other_unit
