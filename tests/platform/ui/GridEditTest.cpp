/*
 * Drives in-cell editing of a VSFlexGrid in a shown, active window with simulated keys and mouse
 * events, then checks cell texts and the order of the edit events. The fixture fills two data
 * rows, stands on cell (1,1), which holds "b", and logs BeforeEdit, ValidateEdit and AfterEdit as
 * they come. A test first picks an edit mode, opens the editor through the grid, and sends the
 * later keys to the line edit itself. A commit runs before, validate, after; an escape stops after
 * the first of these.
 */
#include "ui/VSFlexGrid.h"
#include "ui/VSFlexGridModel.h"
#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct GridEdit : ::testing::Test
{
    QStringList log; // outlives the window, whose closing may still report an edit
    QWidget w;
    VSFlexGrid* g = nullptr;

    void SetUp() override
    {
        g = new VSFlexGrid(&w);
        // With no fixed column and a row count of 1, which is the heading, the first AddItem lands
        // in row 1 and its first field in column 0.
        g->setFixedCols(0);
        g->setCols(3);
        g->setRows(1);
        g->AddItem("a|b|True");
        g->AddItem("c|d|False");
        g->resize(400, 300);
        w.resize(400, 300);
        w.show();
        w.activateWindow();
        // Key events need an active window. A fatal failure here makes gtest skip the test body.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        g->setFocus();
        g->setRow(1);
        g->setCol(1);
        // Connected after the cell is set and ahead of any handler a test adds. Qt calls handlers
        // in connection order, so an event is logged even when a later handler cancels it.
        QObject::connect(g, &VSFlexGrid::BeforeEdit, [this](int r, int c, bool&) { log << QString("before %1,%2").arg(r).arg(c); });
        QObject::connect(g, &VSFlexGrid::AfterEdit, [this](int r, int c) { log << QString("after %1,%2").arg(r).arg(c); });
        QObject::connect(g, &VSFlexGrid::ValidateEdit, [this](int r, int c, bool&) { log << QString("validate %1,%2").arg(r).arg(c); });
    }
    // Looked up afresh on each call, and null when there is no such child, so a test makes sure
    // the grid is editing before it uses the result.
    QLineEdit* editor() const { return g->findChild<QLineEdit*>("gridEditor"); }
};

// The warnings Qt writes while it lives.
class QtWarnings
{
public:
    // Qt takes a plain function as its handler, so the live object is reached through a static
    // pointer. Only one object may live at a time.
    QtWarnings() { s_current = this, m_previous = qInstallMessageHandler(&QtWarnings::Note); }
    ~QtWarnings() { qInstallMessageHandler(m_previous), s_current = nullptr; }
    QStringList texts;

private:
    // Keeps warnings only; messages of other kinds are dropped and not passed on to the previous
    // handler.
    static void Note(QtMsgType type, const QMessageLogContext&, const QString& text)
    {
        if (s_current && type == QtWarningMsg)
            s_current->texts << text;
    }
    static inline QtWarnings* s_current = nullptr;
    QtMessageHandler m_previous = nullptr;
};

} // namespace

// The grid's editor is closed and committed by the grid alone: the view of its frozen columns,
// which draws with the same delegate, never takes the editor's closing for its own.
TEST_F(GridEdit, EditsByKeysCloseTheEditorInTheGridAloneWithoutWarnings)
{
    g->setEditable(flexEDKbd);
    QtWarnings warnings;
    QTest::keyClick(g, Qt::Key_X);
    ASSERT_TRUE(g->isEditing());
    QTest::keyClick(editor(), Qt::Key_Return);
    QTest::keyClick(g, Qt::Key_F2);
    ASSERT_TRUE(g->isEditing());
    QTest::keyClick(editor(), Qt::Key_Escape);
    QTest::keyClick(g, Qt::Key_Y);
    QTest::keyClick(editor(), Qt::Key_Tab);
    // Lets events posted while the editors closed run, so that their warnings are caught too.
    QApplication::processEvents();
    EXPECT_FALSE(g->isEditing());
    // Tab commits the "y", so "x" can stand here only if the current cell had left (1,1) by then.
    EXPECT_EQ(g->TextMatrix(1, 1), "x");
    EXPECT_EQ(warnings.texts.join('\n').toStdString(), "");
}

TEST_F(GridEdit, NotEditableIgnoresTyping)
{
    // No edit mode is set, so this rests on a new grid not being editable. The empty log shows
    // that BeforeEdit is not raised either.
    QTest::keyClicks(g, "xy");
    QTest::keyClick(g, Qt::Key_F2);
    EXPECT_FALSE(g->isEditing());
    EXPECT_EQ(g->TextMatrix(1, 1), "b");
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(GridEdit, TypingEditsTheCellAndEnterCommits)
{
    g->setEditable(flexEDKbd);
    // The key that opens the editor replaces the old text: "b" gives way to "x", and "yz" makes it
    // "xyz". The cell keeps "b" until Return.
    QTest::keyClick(g, Qt::Key_X);
    ASSERT_TRUE(g->isEditing());
    QTest::keyClicks(editor(), "yz");
    EXPECT_EQ(g->EditText(), "xyz");
    EXPECT_EQ(g->TextMatrix(1, 1), "b");
    QTest::keyClick(editor(), Qt::Key_Return);
    EXPECT_FALSE(g->isEditing());
    EXPECT_EQ(g->TextMatrix(1, 1), "xyz");
    EXPECT_EQ(log, QStringList({"before 1,1", "validate 1,1", "after 1,1"}));
}

TEST_F(GridEdit, F2EditsTheTextInPlaceAndEscapeCancels)
{
    g->setEditable(flexEDKbd);
    QTest::keyClick(g, Qt::Key_F2);
    ASSERT_TRUE(g->isEditing());
    // Unlike a typed character, F2 starts from the cell's own text.
    EXPECT_EQ(editor()->text(), "b");
    QTest::keyClicks(editor(), "zz");
    QTest::keyClick(editor(), Qt::Key_Escape);
    EXPECT_FALSE(g->isEditing());
    EXPECT_EQ(g->TextMatrix(1, 1), "b");
    EXPECT_EQ(log, QStringList({"before 1,1"}));
}

TEST_F(GridEdit, BeforeEditCancelKeepsTheCellClosed)
{
    g->setEditable(flexEDKbdMouse);
    // Refuses column 1 alone; column 0 gets false and may open by the double click below.
    QObject::connect(g, &VSFlexGrid::BeforeEdit, [](int, int c, bool& cancel) { cancel = c == 1; });
    QTest::keyClick(g, Qt::Key_X);
    EXPECT_FALSE(g->isEditing());
    g->setCol(0);
    // The model does not count the heading, so its row 0 is row 1 of the grid.
    const QPoint p = g->visualRect(g->gridModel()->index(0, 0)).center();
    // The events of a real double click: the second press comes before the double click.
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, p);
    QTest::mousePress(g->viewport(), Qt::LeftButton, {}, p);
    QMouseEvent dbl(QEvent::MouseButtonDblClick, p, g->viewport()->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
    QApplication::sendEvent(g->viewport(), &dbl);
    EXPECT_TRUE(g->isEditing()) << log.join(';').toStdString();
}

TEST_F(GridEdit, ValidateEditCancelKeepsTheEditorOpen)
{
    g->setEditable(flexEDKbd);
    QObject::connect(g, &VSFlexGrid::ValidateEdit, [this](int, int, bool& cancel) { cancel = g->EditText() == "bad"; });
    QTest::keyClick(g, Qt::Key_F2);
    // Removes the "b" that F2 brought in; the handler refuses only the exact text "bad".
    editor()->clear();
    QTest::keyClicks(editor(), "bad");
    QTest::keyClick(editor(), Qt::Key_Return);
    EXPECT_TRUE(g->isEditing());
    EXPECT_EQ(g->TextMatrix(1, 1), "b");
    editor()->setText("good");
    QTest::keyClick(editor(), Qt::Key_Return);
    EXPECT_FALSE(g->isEditing());
    EXPECT_EQ(g->TextMatrix(1, 1), "good");
}

TEST_F(GridEdit, KeysInsideTheEditorGoToKeyDownEditFirst)
{
    g->setEditable(flexEDKbd);
    QList<int> keys;
    // The key comes by reference and 0 swallows it. Of "aq5b", q stops here and 5 stops in
    // KeyPressEdit, which leaves "ab".
    QObject::connect(g, &VSFlexGrid::KeyDownEdit, [&](int r, int c, int& key, int) {
        keys << r << c << key;
        if (key == Qt::Key_Q)
            key = 0;
    });
    QObject::connect(g, &VSFlexGrid::KeyPressEdit, [&](int, int, int& ascii) {
        if (ascii == '5')
            ascii = 0;
    });
    QTest::keyClick(g, Qt::Key_F2);
    editor()->clear();
    QTest::keyClicks(editor(), "aq5b");
    EXPECT_EQ(g->EditText(), "ab");
    // Each key adds three numbers, so the first three are row, column and key of the "a".
    EXPECT_EQ(keys.mid(0, 3), QList<int>({1, 1, Qt::Key_A}));
    QTest::keyClick(editor(), Qt::Key_Down);
    EXPECT_EQ(g->TextMatrix(1, 1), "ab");
    EXPECT_EQ(g->Row(), 2); // the arrow commits and moves on
}

TEST_F(GridEdit, SetEditTextAndEditCell)
{
    g->setEditable(flexEDKbd);
    g->EditCell();
    ASSERT_TRUE(g->isEditing());
    // Changes the open editor only; Tab then commits it to the cell.
    g->setEditText("new");
    QTest::keyClick(editor(), Qt::Key_Tab);
    EXPECT_EQ(g->TextMatrix(1, 1), "new");
}

TEST_F(GridEdit, SpaceTogglesABooleanCell)
{
    g->setColDataType(2, flexDTBoolean);
    g->setEditable(flexEDKbd);
    g->setCol(2);
    QTest::keyClick(g, Qt::Key_Space);
    EXPECT_FALSE(g->isEditing());
    EXPECT_EQ(g->TextMatrix(1, 2), "False");
    // The toggle opens no editor, so there is no validate between the two events.
    EXPECT_EQ(log, QStringList({"before 1,2", "after 1,2"}));
    g->setEditable(flexEDNone);
    QTest::keyClick(g, Qt::Key_Space);
    // A toggle here would have turned the cell back to "True".
    EXPECT_EQ(g->TextMatrix(1, 2), "False");
}
