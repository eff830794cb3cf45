/*
 * Saves small grids with SaveGrid and checks the outcome: one test reads the workbook back, the
 * other expects dvError. readCells gives a cell as a type letter and its text, so one comparison
 * covers both how a value was typed and what was stored. Hidden state and styles are matched in
 * the raw XML from readEntry.
 */
#include "support/XlsxRead.h"

#include "dvError.h"
#include "ui/VSFlexGrid.h"
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(GridXlsx, SavesCellsReadableAsAWorkbook)
{
    QTemporaryDir dir;
    VSFlexGrid g;
    g.setFixedCols(0);
    g.setCols(5);
    g.setRows(1);
    g.setTextMatrix(0, 0, "Code");
    g.setTextMatrix(0, 1, "Name");
    g.setTextMatrix(0, 2, "Amount");
    g.setTextMatrix(0, 3, "Paid");
    g.setTextMatrix(0, 4, "Secret");
    g.AddItem("007|Ram & Sons <Ltd>|1,234.50|True|x");
    g.AddItem("12|Shyam|-5|False|y");
    g.setColDataType(3, flexDTBoolean);
    g.setColFormat(2, "#,##0.00");
    g.setColHidden(4, true);
    g.setRowHidden(2, true);
    g.setCell(flexcpBackColor, 1, 1, 1, 1, QColor(Qt::yellow));
    // Row 2 is already hidden, yet its -5 still counts: 1234.5 - 5 = 1229.5. The total becomes
    // grid row 3, sheet row 4.
    g.Subtotal(flexSTSum, -1, 2, "#,##0.00");
    const QString file = dir.filePath("grid.xlsx");
    g.SaveGrid(file);

    const auto cells = readCells(file);
    EXPECT_EQ(cells.value("A1"), "s:Code");
    EXPECT_EQ(cells.value("C1"), "s:Amount");
    EXPECT_EQ(cells.value("A2"), "s:007"); // a code keeps its leading zeros
    // Compared as it stands in the XML, entities still escaped.
    EXPECT_EQ(cells.value("B2"), "s:Ram &amp; Sons &lt;Ltd&gt;");
    EXPECT_EQ(cells.value("C2"), "n:1234.5");
    EXPECT_EQ(cells.value("D2"), "b:1");
    EXPECT_EQ(cells.value("A3"), "n:12");
    EXPECT_EQ(cells.value("C3"), "n:-5");
    EXPECT_EQ(cells.value("D3"), "b:0");
    EXPECT_EQ(cells.value("A4"), "s:Grand Total");
    EXPECT_EQ(cells.value("C4"), "n:1229.5");

    const QString sheet = QString::fromUtf8(readEntry(file, "xl/worksheets/sheet1.xml"));
    // The sheet counts from 1: grid column 4 is column 5, grid row 2 is row 3.
    EXPECT_TRUE(sheet.contains(QRegularExpression("<col min=\"5\" max=\"5\"[^>]*hidden=\"1\"")));
    EXPECT_TRUE(sheet.contains(QRegularExpression("<row r=\"3\"[^>]*hidden=\"1\"")));
    const QString styles = QString::fromUtf8(readEntry(file, "xl/styles.xml"));
    EXPECT_TRUE(styles.contains("FFFFFF00")); // the yellow fill
    EXPECT_TRUE(styles.contains("#,##0.00"));
}

TEST(GridXlsx, UnwritablePathIsAnErrorNotACrash)
{
    VSFlexGrid g;
    try {
        g.SaveGrid("/nonexistent-folder/x/grid.xlsx");
        FAIL() << "no error";
    } catch (const dvError& e) {
        EXPECT_EQ(e.Number(), dvErr::PathFileAccess);
    }
    // Checks the exception's type only, not its number.
    EXPECT_THROW(g.SaveGrid("/tmp/x.csv", flexFileCommaText), dvError);
}
