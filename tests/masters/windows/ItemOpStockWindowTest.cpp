/*
 * Exercises the window that edits an item's opening stock as lines of shade, size, quantity and
 * MRP. Set up through Alter, it works on stored lines: it loads them from Trans22, and OK writes
 * them back with the opening balance. Without Alter it runs in pick mode, where the lines stay in
 * the window object and the database is not written. Tests either type lines as a user would, with
 * Keys, Key and TypeLine, or place them directly with Put and move the cursor with At. Both ways
 * end in the same line store, which the tests read through Lines().
 */
#include "masters/windows/MasterWindowsFixture.h"
#include "support/WindowsOpened.h"

#include "SmartStatusBar.h"
#include "clsConfigFeatureVoucherEntry.h"
#include "clsConfigInvLabel.h"
#include "frmMasterItemOpStock.h"
#include "modPassword.h"
#include "ui/VSFlexGrid.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>

namespace {

using WindowKeys::Show;

constexpr qint32 kItem = 2001;
constexpr qint32 kRed = 2101;
constexpr qint32 kBlue = 2102;
constexpr qint32 kSize7 = 2201;
constexpr qint32 kSize8 = 2202;
using WOpStock = frmMasterItemOpStock;

class ItemOpStockWindowTest : public MasterWindowsTest
{
protected:
    void SetUp() override
    {
        MasterWindowsTest::SetUp();
        addMaster(kItem, 6, "Sandal", 0);
        addMaster(kRed, 52, "Red", 0);
        addMaster(kBlue, 52, "Blue", 0);
        addMaster(kSize7, 51, "7", 0);
        addMaster(kSize8, 51, "8", 0);
        // CM1 of a size holds the number in its name, so "7" gives 7. A size saved in the size
        // window gets the same, as a later test checks.
        db().execute("UPDATE Master SET CM1 = Val(Name) WHERE MasterType = 51");
    }
    // Writes one opening line as if saved earlier: CM1 is the shade, CM2 the size, CM3 the line
    // number from 1, and D1 the quantity. D6, the line's value, is left out, so a value found
    // there after OK was put there by the window.
    void stored(int line, qint32 shade, qint32 size, double quantity)
    {
        db().execute(
            "INSERT INTO Trans22 (MasterCode, CM1, CM2, CM3, D1, D7, S1) VALUES (?, ?, ?, ?, ?, 0, '2007')",
            {kItem, shade, size, line, quantity});
    }
    QVariant storedLine(int line, const char* column) const
    {
        // A column name cannot be a bound parameter, so it is put into the text. Callers pass
        // literals.
        return db().scalar(QStringLiteral("SELECT %1 FROM Trans22 WHERE MasterCode = ? AND CM3 = ?")
                               .arg(QLatin1String(column)),
                           {kItem, line});
    }
    // Puts the window into stored mode for kItem. Call it before Show, so that the window comes up
    // with the item's lines loaded. Pick mode tests leave setCode out.
    static void Alter(WOpStock& window, double totalQty = 0)
    {
        window.setCode(kItem);
        window.setItemCode(kItem);
        window.setName1(QStringLiteral("Sandal"));
        window.setTotalQty(totalQty);
        window.setSubForm(true);
    }
    // Keys as the user types them, each to the control that has the focus then.
    static void Keys(const QString& text)
    {
        for (const QChar c : text) {
            // The first letter typed on a grid cell opens an editor or picker that takes the
            // focus. Events are handled before each letter so that the next one goes there and not
            // to the grid. Only Latin-1 text works, since toLatin1 gives 0 for other characters.
            QApplication::processEvents();
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
        }
        QApplication::processEvents();
    }
    static void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QApplication::processEvents();
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        // Lets the focus and the cursor settle, so that the caller can check them straight after
        // the key.
        QApplication::processEvents();
    }
    // A shade, a size, a quantity and (in pick mode) an MRP typed on the current row.
    static void TypeLine(const QString& shade, const QString& size, const QString& quantity,
                         const QString& mrp = {})
    {
        // Each Return takes the entry and moves one column on. With no MRP given, the cursor is
        // left on the MRP column and the caller must step to the next row. With one, the last
        // Return starts the next row.
        Keys(shade);
        Key(Qt::Key_Return);
        Keys(size);
        Key(Qt::Key_Return);
        Keys(quantity);
        Key(Qt::Key_Return);
        if (!mrp.isEmpty()) {
            Keys(mrp);
            Key(Qt::Key_Return);
        }
    }
    // Writes a line straight into the window's store, past the key handling and its checks. This
    // makes states that typing would refuse, such as a shade without a size. The total is not
    // refreshed, so a test that depends on it calls ShowTotalQuantity afterwards.
    static void Put(WOpStock& window, int row, const QString& shade, long shadeCode, const QString& size,
                    long sizeCode, double quantity, double mrp = 0)
    {
        OpStockLine line;
        line.shadeName = shade;
        line.shadeCode = shadeCode;
        line.sizeName = size;
        line.sizeCode = sizeCode;
        line.quantity = quantity;
        line.mrp = mrp;
        const_cast<clsOpStockLines&>(window.Lines()).setLine(row, line);
    }
    static void At(WOpStock& window, int row, int col)
    {
        // Keys go to whichever widget has the focus, so the grid must have it before the cell is
        // selected.
        window.ShoeGrid()->setFocus();
        window.ShoeGrid()->Select(row, col);
        QApplication::processEvents();
    }
};

TEST_F(ItemOpStockWindowTest, OkValuesTheLinesAtTheOpeningRateAndSetsTheOpeningQuantity)
{
    // The rate is the opening value divided by the total quantity, rounded to two decimals. 1000
    // over 30 + 10 gives 25, so the lines are worth 750 and 250. 100 over 3 gives 33.33, and the
    // line is worth 3 x 33.33 = 99.99, not 100.
    const struct
    {
        double value;
        double first;
        double second;
        double rate;
        double firstValue;
    } cases[] = {{1000, 30, 10, 25, 750}, {100, 3, 0, 33.33, 99.99}};
    for (const auto& c : cases) {
        // Both cases use the same item, so the balance and lines of the first would otherwise
        // count in the second.
        db().execute("DELETE FROM Trans21");
        db().execute("DELETE FROM Trans22");
        opening(kItem, 6, "2007", 0, c.value);
        stored(1, kRed, kSize7, c.first);
        if (c.second != 0)
            stored(2, kBlue, kSize8, c.second);
        WOpStock window;
        Alter(window);
        ASSERT_TRUE(Show(window));
        EXPECT_EQ(window.windowTitle(), "Opening Stock Detail Of Item ===  Sandal");
        EXPECT_EQ(window.ShoeGrid()->TextMatrix(1, WOpStock::ColShade), "Red");
        MessageScript script;
        Key(Qt::Key_F12);
        EXPECT_EQ(script.texts(), QStringList{"Master Successfully Modified"});
        EXPECT_FALSE(window.isVisible());
        EXPECT_EQ(storedLine(1, "D6").toDouble(), c.firstValue) << c.value;
        // OK also replaces the opening quantity, which was 0, with the sum of the lines.
        EXPECT_EQ(balance(kItem, "2007", "OPBAL", "D1").toDouble(), c.first + c.second);
        EXPECT_EQ(modGloble::SavedMasterName(), "Sandal");
        EXPECT_EQ(modGloble::SavedMasterMode(), 2);
        if (c.second != 0) {
            EXPECT_EQ(storedLine(2, "D6").toDouble(), 250);
        }
    }
}

TEST_F(ItemOpStockWindowTest, TheWindowShowsTheCompanysLabelsAndItsKeys)
{
    // The company's labels head the shade and size columns. The headers are checked without
    // showing the window, so they are filled in when it is built.
    company->ConfigInvLabel()->setLabel6(QStringLiteral("Colour"));
    company->ConfigInvLabel()->setLabel7(QStringLiteral("Fit"));
    WOpStock window;
    EXPECT_EQ(window.windowTitle(), "Item Opening Stock");
    EXPECT_EQ(window.ShoeGrid()->TextMatrix(0, WOpStock::ColShade), "Colour");
    EXPECT_EQ(window.ShoeGrid()->TextMatrix(0, WOpStock::ColSize), "Fit");
    EXPECT_EQ(window.ShoeGrid()->TextMatrix(0, WOpStock::ColMRP), "MRP");
    // Column 0 numbers the rows, and row 0 is the header.
    EXPECT_EQ(window.ShoeGrid()->TextMatrix(3, 0), "3.");
    EXPECT_TRUE(window.ShoeGrid()->ColHidden(WOpStock::ColShadeCode));
    EXPECT_EQ(window.PickList(0)->TextMatrix(0, 0), QString(QChar(20)) + " None");
    auto* status = window.findChild<SmartStatusBar*>(QStringLiteral("SmartStatusBar1"));
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->Message(), "Alt+E=>Duplicate Entry   Del=>Delete Line");
}

TEST_F(ItemOpStockWindowTest, AShadeWithoutSizeKeepsTheWindowOpen)
{
    WOpStock window;
    Alter(window);
    ASSERT_TRUE(Show(window));
    Put(window, 1, "Red", kRed, "7", kSize7, 2);
    // A shade with no size is an unfinished line. F12 and close() both check for it, which is why
    // the same message is expected twice.
    Put(window, 2, "Blue", kBlue, "", 0, 1);
    MessageScript script;
    Key(Qt::Key_F12);
    window.close();
    EXPECT_EQ(script.texts(), (QStringList{"Please Enter Size Number", "Please Enter Size Number"}));
    EXPECT_TRUE(window.isVisible());
    // The refusal puts the cursor on the missing size of the second line.
    EXPECT_EQ(window.ShoeGrid()->Row(), 2);
    EXPECT_EQ(window.ShoeGrid()->Col(), WOpStock::ColSize);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Trans22").toInt(), 0);
}

TEST_F(ItemOpStockWindowTest, TheGridRefusesGapsAndDeletesAndDuplicatesRows)
{
    WOpStock window;
    Alter(window);
    ASSERT_TRUE(Show(window));
    // The quantity equals the row number, so the lines hold 1, 2 and 3 and can be told apart after
    // rows move. The total starts at 6.
    for (int row = 1; row <= 3; ++row)
        Put(window, row, row == 2 ? "Blue" : "Red", row == 2 ? kBlue : kRed, "7", kSize7, row);
    window.ShowTotalQuantity();
    // In order: the notice about the empty row, No to the first delete, Yes to the second, and Yes
    // to adding a row.
    MessageScript script({0, 1, 0, 0});

    // Row 4 is still empty, so typing in row 5 would leave a gap. The letter is dropped and the
    // cursor goes back to row 4.
    At(window, 5, WOpStock::ColShade);
    Keys("b");
    EXPECT_EQ(script.texts().value(0), "Empty Row No. 4 Not Allow");
    EXPECT_EQ(window.ShoeGrid()->Row(), 4);
    EXPECT_TRUE(window.ShoeGrid()->TextMatrix(5, WOpStock::ColShade).isEmpty());

    At(window, 2, WOpStock::ColSize);
    Key(Qt::Key_Delete, Qt::ShiftModifier); // no question with a shift key
    Key(Qt::Key_Delete);                    // No
    EXPECT_EQ(window.Lines().Count(), 3);
    Key(Qt::Key_Delete); // Yes
    EXPECT_EQ(script.texts().value(2), "     Delete Row Detail ???");
    EXPECT_EQ(window.Lines().Count(), 2);
    // The line below moves up, so row 2 now holds Red with quantity 3 and the total is 1 + 3 = 4.
    EXPECT_EQ(window.Lines().Line(2).quantity, 3);
    EXPECT_EQ(window.ShoeGrid()->TextMatrix(2, WOpStock::ColShade), "Red");
    EXPECT_EQ(window.TotalQuantity(), 4);

    At(window, 3, WOpStock::ColShade);
    // The lines now hold 1, 3 and 3, and the cursor moves on to row 4.
    Key(Qt::Key_E, Qt::AltModifier); // an empty row under a line: the line is copied
    EXPECT_EQ(window.Lines().Line(3).quantity, 3);
    EXPECT_EQ(window.ShoeGrid()->Row(), 4);
    At(window, 2, WOpStock::ColShade);
    // The copy of row 1 pushes the others down, giving 1, 1, 3 and 3, so the total is 8.
    Key(Qt::Key_E, Qt::AltModifier); // a line: asked, then a copy of the row above goes in
    EXPECT_EQ(script.texts().value(3), "Do You Want Add One More Item In Detail ???");
    EXPECT_EQ(window.Lines().Count(), 4);
    EXPECT_EQ(window.Lines().Line(2).quantity, 1);
    EXPECT_EQ(window.Lines().Line(3).quantity, 3);
    EXPECT_EQ(window.TotalQuantity(), 8);

    // Size and quantity both need a shade first, and each column has its own wording. The cursor
    // is sent back to the shade.
    At(window, 6, WOpStock::ColSize);
    Key(Qt::Key_Space);
    At(window, 6, WOpStock::ColQuantity);
    Keys("5");
    // Skips the four messages already checked above.
    EXPECT_EQ(script.texts().mid(4),
              (QStringList{"Please Enter Shade Name First", "Please Enter Shade Name"}));
    EXPECT_EQ(window.ShoeGrid()->Col(), WOpStock::ColShade);
}

TEST_F(ItemOpStockWindowTest, AShadeProposesTheMissingQuantity)
{
    // The proposal is the expected total of 10 less what is entered: 10 - 4 = 6. When 12 is
    // already entered the difference would be -2, and 0 is proposed instead.
    const struct
    {
        double entered;
        double proposed;
    } cases[] = {{4, 6}, {12, 0}};
    for (const auto& c : cases) {
        WOpStock window; // pick mode
        window.setTotalQty(10);
        window.setMRP(499.5);
        ASSERT_TRUE(Show(window));
        Put(window, 1, "Red", kRed, "7", kSize7, c.entered);
        // The proposal counts what is already entered, and Put has not updated the total.
        window.ShowTotalQuantity();
        At(window, 2, WOpStock::ColShade);
        Keys("b");
        Key(Qt::Key_Return);
        EXPECT_EQ(window.Lines().Line(2).shadeName, "Blue");
        EXPECT_EQ(window.Lines().Line(2).quantity, c.proposed) << c.entered;
        // The MRP given to the window is copied to the new line together with the shade.
        EXPECT_EQ(window.Lines().Line(2).mrp, 499.5);
        EXPECT_EQ(window.ShoeGrid()->Col(), WOpStock::ColSize);
        MessageScript script;
        window.close();
    }
}

TEST_F(ItemOpStockWindowTest, WithMrpBySizeTheSizeGivesTheMrpAndTheNoneRowEntersNothing)
{
    // This setting makes the MRP depend on the size. It is written before the window is built, as
    // is the item's own MRP in D5.
    db().execute("UPDATE Config SET B12 = -1 WHERE RecType = 8 AND Type = 0");
    db().execute("UPDATE Master SET D5 = 450 WHERE Code = ?", {kItem});
    WOpStock window;
    window.setItemCode(kItem);
    window.setVchType(9);
    window.setMRP(499.5);
    ASSERT_TRUE(Show(window));
    Keys("r");
    Key(Qt::Key_Return);
    // With MRP by size, the shade no longer brings in the 499.5 set above. The MRP stays 0 until a
    // size is chosen, and then becomes the 450 from the item.
    EXPECT_EQ(window.Lines().Line(1).mrp, 0);
    EXPECT_EQ(window.ShoeGrid()->TextMatrix(1, WOpStock::ColMRP), "0.00");
    Keys("8");
    Key(Qt::Key_Return);
    EXPECT_EQ(window.Lines().Line(1).mrp, 450);
    EXPECT_EQ(window.ShoeGrid()->TextMatrix(1, WOpStock::ColMRP), "450.00");

    At(window, 2, WOpStock::ColShade);
    Key(Qt::Key_Space);
    ASSERT_TRUE(window.Picker(0)->isVisible());
    EXPECT_EQ(window.PickList(0)->Row(), 0); // the None row
    Key(Qt::Key_Return);
    // Taking the None row leaves no line behind, yet the cursor still moves on to the size column.
    EXPECT_FALSE(window.Lines().Line(2).IsLine());
    EXPECT_EQ(window.ShoeGrid()->Col(), WOpStock::ColSize);
    window.close();
}

TEST_F(ItemOpStockWindowTest, AQuantityOffersTheNextSize)
{
    // Turns on the offer of the next size after a quantity is entered.
    company->ConfigVoucherEntry()->setAddSizeStock(1);
    for (const int answer : {0, 1}) {
        WOpStock window;
        window.setMRP(499);
        ASSERT_TRUE(Show(window));
        // The line is complete but for its quantity, so typing 3 is the step that raises the
        // question. The size after 7 is 8.
        Put(window, 1, "Red", kRed, "7", kSize7, 0, 499);
        At(window, 1, WOpStock::ColQuantity);
        MessageScript script({answer});
        Keys("3");
        Key(Qt::Key_Return);
        EXPECT_EQ(script.texts(), QStringList{"Add Next Size : 8"});
        EXPECT_EQ(window.Lines().Line(1).quantity, 3);
        EXPECT_EQ(window.ShoeGrid()->Row(), 2);
        // Yes fills row 2 with the same shade and MRP, the next size and quantity 0, and waits on
        // the quantity. No leaves row 2 empty with the cursor on the shade. The quantity typed in
        // row 1 is kept either way.
        if (answer == 0) {
            const OpStockLine& next = window.Lines().Line(2);
            EXPECT_EQ(next.shadeName, "Red");
            EXPECT_EQ(next.sizeName, "8");
            EXPECT_EQ(next.sizeCode, kSize8);
            EXPECT_EQ(next.quantity, 0);
            EXPECT_EQ(next.mrp, 499);
            EXPECT_EQ(window.ShoeGrid()->Col(), WOpStock::ColQuantity);
        } else {
            EXPECT_FALSE(window.Lines().Line(2).IsLine());
            EXPECT_EQ(window.ShoeGrid()->Col(), WOpStock::ColShade);
        }
        window.close();
    }
}

TEST_F(ItemOpStockWindowTest, TheNumberEditorRefusesTextAndStaysOnTheLastRow)
{
    WOpStock window;
    ASSERT_TRUE(Show(window));
    // Fills every row, so that the last one can be edited without leaving a gap above it.
    for (int row = 1; row <= clsOpStockLines::RowCount; ++row)
        Put(window, row, "Red", kRed, "7", kSize7, 1);
    // Return on the MRP normally goes to the next row. There is none after RowCount, so the value
    // is taken and the cursor stays.
    At(window, clsOpStockLines::RowCount, WOpStock::ColMRP);
    Keys("5");
    Key(Qt::Key_Return);
    EXPECT_EQ(window.Lines().Line(clsOpStockLines::RowCount).mrp, 5);
    EXPECT_EQ(window.ShoeGrid()->Row(), clsOpStockLines::RowCount);

    At(window, 1, WOpStock::ColQuantity);
    // A point is accepted as a key but is not a number by itself. Return then keeps the editor
    // open and the line keeps its quantity of 1.
    Keys(".");
    MessageScript script;
    Key(Qt::Key_Return);
    EXPECT_EQ(script.texts(), QStringList{"Please Enter A Number"});
    EXPECT_TRUE(window.NumberEditor()->isVisible());
    EXPECT_EQ(window.Lines().Line(1).quantity, 1);
    window.close();
}

TEST_F(ItemOpStockWindowTest, PickModeOnlyHidesAndKeepsItsLines)
{
    // A QPointer turns null when its object is destroyed, so the check after Escape can tell a
    // hidden window from a deleted one. The test owns the window and deletes it at the end.
    QPointer<WOpStock> window = new WOpStock;
    window->setItemName(QStringLiteral("Sandal"));
    window->setTotalQty(2);
    ASSERT_TRUE(Show(*window));
    EXPECT_EQ(window->windowTitle(), "Opening Stock Detail Of Item ===  Sandal");
    TypeLine("r", "7", "2", "350");
    EXPECT_EQ(window->Lines().Count(), 1);
    EXPECT_EQ(window->ShoeGrid()->Row(), 2);
    Key(Qt::Key_Escape); // on the grid: the window is asked to close
    EXPECT_FALSE(window->isVisible());
    ASSERT_FALSE(window.isNull());
    // The caller reads the picked lines after the window is hidden, so they must outlive closing.
    EXPECT_EQ(window->Lines().Line(1).mrp, 350);
    EXPECT_EQ(window->Lines().Line(1).sizeCode, kSize7);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Trans22").toInt(), 0);
    delete window;
}

TEST_F(ItemOpStockWindowTest, F3InTheSizePickerCreatesASizeAndSelectsIt)
{
    WindowsOpened shoe({"frmShoeProperty"});
    // While the real size window is up, the size it saves is written as its save leaves it (the
    // size window's own save is tested with it).
    shoe.whenShown = [this](WindowsOpened::Opened&) {
        addMaster(2203, 51, "11", 0);
        db().execute("UPDATE Master SET CM1 = 11 WHERE Code = 2203");
        // The window takes the new size from the saved master name, so the picker must show "11"
        // afterwards.
        modGloble::setSavedMasterName(QStringLiteral("11"));
        return true;
    };
    WOpStock window;
    ASSERT_TRUE(Show(window));
    Put(window, 1, "Red", kRed, "", 0, 1);
    At(window, 1, WOpStock::ColSize);
    Key(Qt::Key_Space);
    Key(Qt::Key_F3);
    ASSERT_EQ(shoe.opened.size(), 1u);
    // 51 is the master type of sizes, so the shared property window opens for sizes.
    EXPECT_EQ(shoe.opened[0].properties.value("FormType").toInt(), 51);
    EXPECT_TRUE(shoe.opened[0].properties.value("SubForm").toBool());
    EXPECT_TRUE(window.Picker(1)->isVisible());
    EXPECT_EQ(window.Picker(1)->text(), "11");
    // Another window was up in between, and keys need an active window with a focus widget. Return
    // must reach the size picker to put the size on the line.
    ASSERT_TRUE(Show(window)); // active again after the master window
    ASSERT_EQ(QApplication::focusWidget(), window.Picker(1));
    Key(Qt::Key_Return);
    EXPECT_EQ(window.Lines().Line(1).sizeCode, 2203);
    window.close();
}

TEST_F(ItemOpStockWindowTest, F3InTheSizePickerOpensTheSizeWindowAndSelectsTheSizeSavedThere)
{
    WOpStock window;
    ASSERT_TRUE(Show(window));
    Put(window, 1, "Red", kRed, "", 0, 1);
    At(window, 1, WOpStock::ColSize);
    Key(Qt::Key_Space);
    QString title;
    MessageScript script({0});
    {
        // The driver lives only as long as this block, so its handler serves the window that F3
        // opens and nothing later.
        ModalDriver driver({[&title](QWidget* w) {
            ASSERT_EQ(w->objectName(), "frmShoeProperty");
            title = w->windowTitle();
            type(w, "txtSmartText_0", QStringLiteral("12"));
            pressKey(w, Qt::Key_F12);
        }});
        Key(Qt::Key_F3);
    }
    EXPECT_EQ(title, "Size Master - Add");
    EXPECT_EQ(script.texts(), QStringList{"Master Successfully Created"});
    // The code is assigned by the save, so it is looked up by name. 0 would mean that no such size
    // was stored.
    const qint32 size = codeOf(51, "12");
    ASSERT_NE(size, 0);
    EXPECT_EQ(column(size, "CM1").toInt(), 12);
    EXPECT_EQ(window.Picker(1)->text(), "12");
    ASSERT_TRUE(Show(window));
    ASSERT_EQ(QApplication::focusWidget(), window.Picker(1));
    Key(Qt::Key_Return);
    EXPECT_EQ(window.Lines().Line(1).sizeCode, size);
    window.close();
}

TEST_F(ItemOpStockWindowTest, StoredLinesTypedByNameAreThereWhenReopened)
{
    QVariantMap properties{{"Code", kItem}, {"ItemCode", kItem}, {"Name1", "Sandal"}, {"SubForm", true}};
    MessageScript script;
    {
        ModalDriver driver({[](QWidget*) {
            // One letter is enough to find a shade: "r" gives Red and "b" gives Blue. No MRP is
            // typed, so the cursor stops on that column and the Right key leads to the next row.
            TypeLine("r", "7", "5");
            Key(Qt::Key_Right);
            TypeLine("b", "8", "3");
            Key(Qt::Key_Right);
            TypeLine("r", "8", "2");
            Key(Qt::Key_F12);
        }});
        ASSERT_TRUE(clsWindowOpener::Open("frmMasterItemOpStock", properties, nullptr));
    }
    EXPECT_EQ(script.texts(), QStringList{"Master Successfully Modified"});
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Trans22 WHERE S1 = '2007'").toInt(), 3);
    EXPECT_EQ(storedLine(2, "CM1").toInt(), kBlue);
    // 5 + 3 + 2 = 10.
    EXPECT_EQ(balance(kItem, "2007", "OPBAL", "D1").toDouble(), 10);

    // A failure among the inserts keeps the lines stored before.
    refuseWrites("Trans22", "INSERT", "NEW.CM3 = 2");
    QStringList seen;
    // Answers Yes to the delete question in the second run. The failure notice comes after it.
    script.answer({0});
    {
        ModalDriver driver({[&seen](QWidget* w) {
            auto* window = static_cast<WOpStock*>(w);
            for (int row = 1; row <= 3; ++row)
                seen << window->ShoeGrid()->TextMatrix(row, WOpStock::ColShade) + "/" +
                            window->ShoeGrid()->TextMatrix(row, WOpStock::ColSize);
            window->ShoeGrid()->setFocus();
            window->ShoeGrid()->Select(1, WOpStock::ColSize);
            Key(Qt::Key_Delete);
            Key(Qt::Key_F12);
            // A failed save must not close the window, or the user's edit would be lost.
            EXPECT_TRUE(window->isVisible());
            // Escape closes the window when it is pressed on the grid, so the grid gets the focus
            // back first.
            window->ShoeGrid()->setFocus();
            Key(Qt::Key_Escape);
        }});
        ASSERT_TRUE(clsWindowOpener::Open("frmMasterItemOpStock", properties, nullptr));
    }
    EXPECT_EQ(seen, (QStringList{"Red/7", "Blue/8", "Red/8"}));
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Trans22 WHERE S1 = '2007'").toInt(), 3);
    EXPECT_EQ(storedLine(1, "CM1").toInt(), kRed);
    EXPECT_EQ(balance(kItem, "2007", "OPBAL", "D1").toDouble(), 10);
    EXPECT_TRUE(script.texts().contains("Opening Stock Not Saved\r\nThe Stored Lines Are Unchanged"));
}

TEST_F(ItemOpStockWindowTest, StoredModeOkAsksTheModifyPassword)
{
    company->UserMaster().setModifyPassword(HashPassword(QStringLiteral("secret")));
    stored(1, kRed, kSize7, 4);
    WOpStock window;
    Alter(window);
    ASSERT_TRUE(Show(window));
    MessageScript script;
    {
        ModalDriver driver({[](QWidget* prompt) {
            EXPECT_EQ(prompt->objectName(), "frmUserPassword");
            type(prompt, "txtSmartText_0", QStringLiteral("wrong"));
            pressKey(prompt, Qt::Key_Return);
        }});
        // Ok() is called directly to check its result. It waits in the password prompt until the
        // driver's handler has answered it.
        EXPECT_FALSE(window.Ok());
    }
    EXPECT_TRUE(script.shown().empty());
    // No balance row existed before, and the refused OK must not create one. An invalid value
    // means that no row was found, which differs from a stored 0.
    EXPECT_FALSE(balance(kItem, "2007", "OPBAL", "D1").isValid());
    EXPECT_TRUE(window.isVisible());
    window.close();
}

} // namespace
