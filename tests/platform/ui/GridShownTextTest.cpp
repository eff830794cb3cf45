// A column shown through its own showing (amounts grouped on screen) keeps its stored text for
// everything that reads the grid: TextMatrix, totals, the workbook and the cell editor.
#include "GridTestSupport.h"
#include "support/XlsxRead.h"
#include "ui/VSFlexGrid.h"
#include "ui/VSFlexGridModel.h"

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Commas put in every two digits before the last three: enough to see the showing at work.
QString Commas(const QString& text)
{
    const qsizetype point = text.indexOf(u'.');
    QString whole = point < 0 ? text : text.left(point);
    const QString rest = point < 0 ? QString() : text.mid(point);
    for (qsizetype at = whole.size() - 3; at > 0; at -= 2)
        whole.insert(at, u',');
    return whole + rest;
}

QString Shown(const VSFlexGrid& g, int row, int col)
{
    return g.gridModel()->index(row - g.FixedRows(), col).data(Qt::DisplayRole).toString();
}

} // namespace

TEST(GridShownText, TheScreenShowsTheColumnsShowingWhileTheCellKeepsItsText)
{
    VSFlexGrid g;
    fill(g, 3, {"Cloth|2628200.00|2628200.00", "Thread|100.00|100.00"});
    g.setColShownText(1, Commas);
    EXPECT_TRUE(g.ColHasShownText(1));
    EXPECT_FALSE(g.ColHasShownText(2));
    EXPECT_EQ(Shown(g, 1, 1), "26,28,200.00");
    EXPECT_EQ(Shown(g, 1, 2), "2628200.00"); // another column as stored
    // What a window measures to fit its columns is what the screen draws.
    EXPECT_EQ(g.ScreenText(1, 1), "26,28,200.00");
    EXPECT_EQ(g.ScreenText(1, 2), "2628200.00");
    EXPECT_EQ(g.TextMatrix(1, 1), "2628200.00");
    EXPECT_EQ(g.Cell(flexcpValue, 1, 1).toDouble(), 2628200.0);
    EXPECT_EQ(g.gridModel()->index(0, 1).data(Qt::EditRole).toString(), "2628200.00");
    // The heading is not an amount.
    g.setTextMatrix(0, 1, "1234567");
    EXPECT_EQ(g.gridModel()->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), "1234567");
    // The totals sum the stored numbers; the total row shows grouped as well.
    g.Subtotal(flexSTSum, -1, 1, "0.00");
    const int total = g.Rows() - 1;
    ASSERT_TRUE(g.IsSubtotal(total));
    EXPECT_EQ(g.TextMatrix(total, 1), "2628300.00");
    EXPECT_EQ(Shown(g, total, 1), "26,28,300.00");
    // Taken off, the column shows as stored again.
    g.setColShownText(1, {});
    EXPECT_EQ(Shown(g, 1, 1), "2628200.00");
}

TEST(GridShownText, TheWorkbookKeepsTheNumbers)
{
    QTemporaryDir dir;
    VSFlexGrid g;
    fill(g, 2, {"Cloth|2628200.00"});
    g.setColShownText(1, Commas);
    const QString file = dir.filePath("grid.xlsx");
    g.SaveGrid(file);
    EXPECT_EQ(readCells(file).value("B2"), "n:2628200");
}

TEST(GridShownText, TheEditorShowsThePlainFigureAndTypingStaysAsItIs)
{
    QWidget w;
    auto* g = new VSFlexGrid(&w);
    fill(*g, 2, {"Cloth|2628200.00"});
    g->setColShownText(1, Commas);
    g->resize(400, 300);
    w.resize(400, 300);
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    g->setFocus();
    g->setRow(1);
    g->setCol(1);
    g->setEditable(flexEDKbd);
    QTest::keyClick(g, Qt::Key_F2);
    ASSERT_TRUE(g->isEditing());
    auto* editor = g->findChild<QLineEdit*>("gridEditor");
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), "2628200.00");
    editor->selectAll();
    QTest::keyClicks(editor, "3500000");
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_FALSE(g->isEditing());
    EXPECT_EQ(g->TextMatrix(1, 1), "3500000");
    EXPECT_EQ(Shown(*g, 1, 1), "35,00,000");
}
