/*
 * Drives a small record window over the fruit table with simulated key presses and checks both
 * what its fields show and what reaches the database. frmFruit ties three text fields to the
 * columns of one clsFruit, and the fixture stores three fruits of one kind before each test. A
 * test builds the window in add or modify mode, shows it, types, and reads the rows back with
 * value() and fruits(). MessageScript takes the place of the message boxes: its numbers are the
 * answers given in turn, and to a question 0 means yes and 1 means no.
 */
#include "support/FruitTable.h"
#include "support/MessageScript.h"

#include "SmartTextBox.h"
#include "frmRecordWindow.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "support/WindowKeys.h"

namespace {

using WindowKeys::Show;
using WindowKeys::Type;

// A master window of the fruit kind: name, quantity (typed entry) and price (text as typed).
class frmFruit : public frmRecordWindow
{
public:
    // The code and the mode are set before the fields are bound, and Finish() comes last. In
    // modify mode the record is already in the fields when the constructor returns: the Fig test
    // reads them before it shows the window.
    frmFruit(Mode mode, long code) : frmRecordWindow(nullptr, "frmFruit", QStringLiteral("Fruit Master"), "objFruit")
    {
        fruit.code = code;
        setMode(mode);
        OfferDelete();
        Bind(AddText(0, QStringLiteral("Name"), QStringLiteral("P"), 0, 0, 10), "Name");
        SmartTextBox* qty = AddText(1, QStringLiteral("Quantity"), QStringLiteral("N"), 0, 1);
        RequireNumber(qty, QStringLiteral("Quantity"), 0, 999);
        Bind(qty, "Qty");
        // Bound as text, so a word such as "cheap" can stand in the field; it fails only when the
        // save copies it into the record.
        Bind(AddText(2, QStringLiteral("Price"), QStringLiteral("P"), 0, 2), "Price", Entry::Text);
        Finish();
    }
    clsRecord* Record() override { return &fruit; }
    QPushButton* Delete() const { return DeleteButton(); }
    void AskBeforeClosing() { setConfirmQuit(true); }

    clsFruit fruit;
    // These count the calls of the two hooks below, so a refused save or delete leaves them at 0.
    int saved = 0;
    int deleted = 0;

protected:
    void Saved() override { ++saved; }
    void Deleted() override { ++deleted; }
};

class RecordWindowBaseTest : public FruitTest
{
protected:
    void SetUp() override
    {
        FruitTest::SetUp();
        storePlum();
        // With Plum, which has code 3, the kind holds Fig, Kiwi and Plum in name order, and 6
        // becomes the highest code.
        db->execute("INSERT INTO Fruit (Code, Kind, Name, Qty) VALUES (5, 7, 'Fig', 50)");
        db->execute("INSERT INTO Fruit (Code, Kind, Name, Qty) VALUES (6, 7, 'Kiwi', 60)");
    }
};

} // namespace

TEST_F(RecordWindowBaseTest, AddModeSavesANewRecordFromTheFieldsWithF12)
{
    frmFruit window(frmRecordWindow::AddMode, 0);
    ASSERT_TRUE(Show(window));
    EXPECT_FALSE(window.Delete()->isEnabled());
    EXPECT_TRUE(window.Text(0)->Text().isEmpty());
    // Navigation keys do nothing in add mode.
    QTest::keyClick(window.Text(0), Qt::Key_PageDown);
    EXPECT_TRUE(window.Text(0)->Text().isEmpty());
    Type(window.Text(0), "Mango");
    Type(window.Text(1), "12");
    Type(window.Text(2), "3.5");
    MessageScript script;
    QTest::keyClick(window.Text(2), Qt::Key_F12);
    EXPECT_TRUE(script.shown().empty());
    EXPECT_EQ(window.saved, 1);
    // The save hands out the code: the highest stored is 6, so the new fruit gets 7.
    EXPECT_EQ(window.fruit.code, 7);
    EXPECT_EQ(value("Name", 7).toString(), "Mango");
    EXPECT_EQ(value("Qty", 7).toInt(), 12);
    EXPECT_EQ(value("Price", 7).toDouble(), 3.5);
}

TEST_F(RecordWindowBaseTest, ModifyModeShowsTheRecordBrowsesTheKindAndSavesIt)
{
    frmFruit window(frmRecordWindow::ModifyMode, 5);
    EXPECT_EQ(window.Text(0)->Text(), "Fig");
    EXPECT_EQ(window.Text(1)->Text(), "50");
    ASSERT_TRUE(Show(window));
    EXPECT_TRUE(window.Delete()->isEnabled());
    // The steps run on one window, each from where the last one ended. PageUp on Fig, the first
    // name, stays there, and PageDown with Shift does not browse. The last step leaves Kiwi
    // showing, so the edit below must reach code 6 although the window was opened on 5.
    const struct
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* shown;
    } steps[] = {
        {Qt::Key_PageDown, Qt::NoModifier, "Kiwi"}, {Qt::Key_Home, Qt::ControlModifier, "Fig"},
        {Qt::Key_PageUp, Qt::NoModifier, "Fig"},    {Qt::Key_End, Qt::ControlModifier, "Plum"},
        {Qt::Key_PageUp, Qt::NoModifier, "Kiwi"},   {Qt::Key_PageDown, Qt::ShiftModifier, "Kiwi"},
    };
    for (const auto& s : steps) {
        QTest::keyClick(window.Text(1), s.key, s.modifiers);
        EXPECT_EQ(window.Text(0)->Text(), QString::fromLatin1(s.shown));
    }
    Type(window.Text(1), "61");
    MessageScript script;
    QTest::keyClick(window.Text(1), Qt::Key_F12);
    EXPECT_EQ(window.saved, 1);
    EXPECT_EQ(value("Qty", 6).toInt(), 61);
    EXPECT_EQ(value("Qty", 5).toInt(), 50);
    EXPECT_EQ(fruits(), 3);
}

TEST_F(RecordWindowBaseTest, AFieldThatCannotBeCopiedRefusesTheSave)
{
    frmFruit window(frmRecordWindow::ModifyMode, 3);
    ASSERT_TRUE(Show(window));
    // This entry is valid, yet the row keeps its 40: one field that fails holds back the whole
    // record.
    Type(window.Text(1), "41");
    window.Text(2)->setText("cheap");
    MessageScript script;
    EXPECT_FALSE(window.SaveRecord());
    EXPECT_EQ(window.saved, 0);
    EXPECT_EQ(value("Qty", 3).toInt(), 40);
    EXPECT_EQ(value("Price", 3).toDouble(), 2.25);
    EXPECT_TRUE(window.Text(2)->hasFocus());
}

TEST_F(RecordWindowBaseTest, DeleteAsksAndDeletesOnlyOnYesWhenNothingDependsOnTheRecord)
{
    frmFruit window(frmRecordWindow::ModifyMode, 3);
    ASSERT_TRUE(Show(window));
    {
        MessageScript no({1});
        EXPECT_FALSE(window.DeleteRecord());
        EXPECT_EQ(no.texts(), QStringList{"Are You Want Delete\r\nThis Master ???"});
        EXPECT_EQ(no.shown()[0].icon, 2);
    }
    db->execute("INSERT INTO Basket VALUES (3)");
    {
        // Yes to the question, then one more answer to dismiss the refusal, which comes only after
        // the yes.
        MessageScript refused({0, 0});
        EXPECT_FALSE(window.DeleteRecord());
        EXPECT_EQ(refused.texts(), QStringList({"Are You Want Delete\r\nThis Master ???",
                                                "Fruit Can't Deleted\r\nFruit Is In A Basket"}));
    }
    EXPECT_EQ(fruits(), 3);
    EXPECT_EQ(window.deleted, 0);
    db->execute("DELETE FROM Basket");
    MessageScript yes({0});
    QTest::mouseClick(window.Delete(), Qt::LeftButton);
    EXPECT_EQ(window.deleted, 1);
    EXPECT_EQ(fruits(), 2);
    EXPECT_FALSE(value("Name", 3).isValid());
}

TEST_F(RecordWindowBaseTest, AWindowThatAsksBeforeClosingStaysOpenOnNo)
{
    frmFruit window(frmRecordWindow::ModifyMode, 3);
    ASSERT_TRUE(Show(window));
    {
        // Without the question the window closes at once.
        MessageScript none;
        window.close();
        EXPECT_FALSE(window.isVisible());
        EXPECT_TRUE(none.shown().empty());
    }
    ASSERT_TRUE(Show(window));
    window.AskBeforeClosing();
    // The first close is answered with no and the second with yes, so the question is put afresh
    // at each close.
    MessageScript answers({1, 0});
    window.close();
    EXPECT_TRUE(window.isVisible());
    window.close();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(answers.texts(), QStringList({"Do You Want Quit Now ???", "Do You Want Quit Now ???"}));
}
