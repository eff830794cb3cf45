/*
 * Checks two separate parts of the interface: the help window, whose grid pairs operations with
 * keys, and Link, a control that draws a text with its bracketed hot key set apart. The help
 * window is tried both on its own and through the menu, where the step that reads it also closes
 * it. Link is judged by the pieces it splits its text into, their positions, the size that follows
 * from them, its clicks and the properties it stores.
 */
#include "MainWindowFixture.h"

#include "Link.h"
#include "frmHelp.h"
#include "ui/VSFlexGrid.h"

#include <QAction>
#include <QFontMetrics>
#include <QSignalSpy>

namespace {

TEST(HelpWindowTest, ListsTheKeysTheWindowsAnswerInOrderAndNothingBelow)
{
    frmHelp help;
    EXPECT_EQ(help.windowTitle(), "Dovrane - Help");
    VSFlexGrid* grid = help.vsfDisplay();
    // One heading row, 26 operations in rows 1 to 26 and 23 blank rows from 27 to 49.
    ASSERT_EQ(grid->Rows(), 50);
    ASSERT_EQ(grid->Cols(), 2);
    EXPECT_EQ(grid->FixedRows(), 1);
    EXPECT_EQ(grid->TextMatrix(0, 0), "Operation Name");
    EXPECT_EQ(grid->TextMatrix(0, 1), "Key");
    const struct
    {
        int row;
        const char* operation;
        const char* key;
    } rows[] = {
        {1, "Help", "F1"},
        {2, "Add New Master", "F3 , {Alt + C}"},
        {3, "Add Transaction At Show List", "F3"},
        {6, "Delete Detail Row From Sheet", "Del"},
        {9, "Save Voucher / Sort Report", "F12"},
        {13, "Exit From Window", "Esc , {Alt + F4}"},
        {15, "Show Account Ledger/Item Ledger", "{Alt + L}"},
        {16, "Delete Master/Voucher/Invoice", "{Alt + D}"},
        {17, "Cancel / Restore Invoice", "{Ctrl + D}"},
        {22, "Add (V)oucher On Enter Invoice", "{Alt + V}"},
        {23, "Add (I)nvoice On Enter Voucher", "{Alt + I}"},
        {25, "Print Pre(V)ew of Display Report", "{Alt + V}"},
        {26, "(P)rint Display Report / Saved Invoice", "{Alt + P}"},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(grid->TextMatrix(r.row, 0), r.operation) << r.row;
        EXPECT_EQ(grid->TextMatrix(r.row, 1), r.key) << r.row;
    }
    // The table above gives the exact text of some rows; this makes sure that none of the others
    // lacks its operation.
    for (int row = 1; row <= 26; ++row)
        EXPECT_FALSE(grid->TextMatrix(row, 0).isEmpty()) << row;
    for (int row = 27; row < 50; ++row) {
        EXPECT_TRUE(grid->TextMatrix(row, 0).isEmpty()) << row;
        EXPECT_TRUE(grid->TextMatrix(row, 1).isEmpty()) << row;
    }
}

TEST(HelpWindowTest, EscClosesFromAnyCellAndOtherKeysDoNothing)
{
    frmHelp help;
    help.show();
    help.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&help));
    VSFlexGrid* grid = help.vsfDisplay();
    grid->setFocus();
    grid->Select(12, 1);
    QTest::keyClick(grid, Qt::Key_Return);
    QTest::keyClick(grid, Qt::Key_F12);
    EXPECT_TRUE(help.isVisible());
    // Sent to the grid, which holds the focus, yet it has to close the window around it.
    QTest::keyClick(grid, Qt::Key_Escape);
    EXPECT_FALSE(help.isVisible());
}

class HelpMenuTest : public MainWindowTest
{
};

TEST_F(HelpMenuTest, KeyboardShortCutOpensTheHelpWindowWithoutACompany)
{
    QString opened;
    {
        MessageScript none;
        ModalDriver driver({[&opened](QWidget* w) {
            opened = w->objectName();
            pressKey(w, Qt::Key_Escape);
        }});
        main->MenuItem(QStringLiteral("mnuHelpSub"), 11)->trigger();
        // The script has no answers ready, and an empty result shows that no message came up.
        EXPECT_TRUE(shown(none).isEmpty());
    }
    EXPECT_EQ(opened, "frmHelp");
}

// Every operation and key the help window lists shows whole: the long operations take the room
// the short keys leave.
TEST_F(HelpMenuTest, TheHelpWindowShowsEveryOperationAndKeyWhole)
{
    QStringList cut;
    {
        MessageScript none;
        ModalDriver driver({[&cut](QWidget* w) {
            // Lets the layout settle, as the widths measured below are those of the shown window.
            QApplication::processEvents();
            auto* grid = w->findChild<VSFlexGrid*>(QStringLiteral("vsfDisplay"));
            ASSERT_NE(grid, nullptr);
            const QFontMetrics metrics(grid->font());
            // A text needs 6 pixels more than its own width: one of 100 in a column of 105 is
            // noted as cut, since 106 exceeds 105. Row 0, the headings, is not measured.
            for (int r = 1; r < grid->Rows(); ++r)
                for (int c = 0; c < grid->Cols(); ++c)
                    if (const QString text = grid->TextMatrix(r, c);
                        !text.isEmpty() && metrics.horizontalAdvance(text) + 6 > grid->columnWidth(c))
                        cut << QStringLiteral("%1 in %2").arg(text).arg(grid->columnWidth(c));
            // Columns wide enough for their texts could still add up to more than the grid shows,
            // so their sum is held against the viewport.
            int columns = 0;
            for (int c = 0; c < grid->Cols(); ++c)
                columns += grid->columnWidth(c);
            if (columns > grid->viewport()->width())
                cut << QStringLiteral("the columns (%1) run past the grid (%2)").arg(columns).arg(grid->viewport()->width());
            pressKey(w, Qt::Key_Escape);
        }});
        main->MenuItem(QStringLiteral("mnuHelpSub"), 11)->trigger();
    }
    EXPECT_TRUE(cut.isEmpty()) << cut.join(QLatin1Char('\n')).toStdString();
}

// ---- the menu line control ---------------------------------------------------------------

TEST(LinkTest, TheHotKeyIsDrawnBoldInItsColourAndReported)
{
    Link link;
    EXPECT_EQ(link.Key(), "");
    link.setText("(Q)uit");
    ASSERT_EQ(link.Pieces().size(), 2u);
    EXPECT_EQ(link.Pieces()[0].text, "Q");
    EXPECT_TRUE(link.Pieces()[0].bold);
    EXPECT_EQ(link.Pieces()[0].color, Link::DefaultForeColorKey);
    EXPECT_EQ(link.Pieces()[0].x, 0);
    EXPECT_EQ(link.Pieces()[1].text, "uit");
    EXPECT_FALSE(link.Pieces()[1].bold);
    EXPECT_EQ(link.Pieces()[1].color, 0u);
    const QFontMetrics metrics(link.font());
    // A piece starts where the drawn text before it ends; the brackets take no room.
    EXPECT_EQ(link.Pieces()[1].x, metrics.horizontalAdvance("Q"));
    EXPECT_EQ(link.Key(), "Q");
    EXPECT_EQ(link.width(), metrics.horizontalAdvance("(Q)uit") - metrics.horizontalAdvance("()"));
    EXPECT_EQ(link.height(), metrics.height());

    // Set before the text, whose unmarked first piece is then expected in this colour in place of
    // 0.
    link.setForeColor(0x800000);
    link.setText("2-(d)epartment");
    ASSERT_EQ(link.Pieces().size(), 3u);
    EXPECT_EQ(link.Pieces()[0].text, "2-");
    EXPECT_EQ(link.Pieces()[0].color, 0x800000u);
    EXPECT_EQ(link.Pieces()[1].text, "d");
    EXPECT_EQ(link.Pieces()[1].x, metrics.horizontalAdvance("2-"));
    EXPECT_EQ(link.Pieces()[2].text, "epartment");
    EXPECT_EQ(link.Key(), "D");
}

TEST(LinkTest, TextsWithoutAWholeMarkerAndEmptyText)
{
    Link link;
    const QFontMetrics metrics(link.font());
    link.setText("(Q)uit");
    // A closing bracket before the opening one still marks: its stretch is drawn twice.
    link.setText(")a(bc");
    // The first piece is what stands before the opening bracket, the second the one character
    // after it, and the third everything after the closing bracket at position 0, which takes in
    // a(bc again.
    ASSERT_EQ(link.Pieces().size(), 3u);
    EXPECT_EQ(link.Pieces()[0].text, ")a");
    EXPECT_EQ(link.Pieces()[1].text, "b");
    EXPECT_EQ(link.Pieces()[2].text, "a(bc");
    EXPECT_EQ(link.Key(), "B");
    // No closing bracket: printed whole; the hot key stays the last marked one.
    link.setText("(Quit");
    ASSERT_EQ(link.Pieces().size(), 1u);
    EXPECT_EQ(link.Pieces()[0].text, "(Quit");
    EXPECT_EQ(link.width(), metrics.horizontalAdvance("(Quit"));
    EXPECT_EQ(link.Key(), "B");
    // Kept for the last check: an empty text drops the pieces but leaves the size as it was.
    const QSize size = link.size();
    link.setText("");
    EXPECT_TRUE(link.Pieces().empty());
    EXPECT_EQ(link.size(), size);
}

TEST(LinkTest, ClicksAndStoredPropertiesWithTheirDefaults)
{
    Link link;
    QSignalSpy clicks(&link, &Link::Click);
    QSignalSpy doubles(&link, &Link::DblClick);
    link.setText("(A)dd");
    link.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&link));
    QTest::mouseClick(&link, Qt::LeftButton);
    QTest::mouseDClick(&link, Qt::LeftButton);
    // A double click is sent with ordinary presses and releases too, so the number of single
    // clicks is only bounded from below.
    EXPECT_GE(clicks.count(), 1);
    EXPECT_EQ(doubles.count(), 1);

    Link fresh;
    EXPECT_TRUE(fresh.WriteProperties().isEmpty());
    EXPECT_EQ(fresh.ForeColorKey(), 0xFFu);
    EXPECT_EQ(fresh.BackColor(), 0x8000000Fu);
    EXPECT_FALSE(fresh.PropertyChanged());
    fresh.setKeyIndex(7);
    EXPECT_TRUE(fresh.PropertyChanged());
    // This is the default value, so it is not among the stored properties; keys() comes sorted,
    // which puts Enabled before KeyIndex.
    fresh.setForeColorKey(0xFF);
    fresh.setEnabled(false);
    const QVariantMap stored = fresh.WriteProperties();
    EXPECT_EQ(stored.keys(), QStringList({"Enabled", "KeyIndex"}));

    Link read;
    // The map holds no colour, so the default 0xFF has to come back, and loading must not count as
    // a change.
    read.ReadProperties(stored);
    EXPECT_EQ(read.KeyIndex(), 7);
    EXPECT_FALSE(read.Enabled());
    EXPECT_EQ(read.ForeColorKey(), 0xFFu);
    EXPECT_FALSE(read.PropertyChanged());
}

} // namespace
