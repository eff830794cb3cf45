/*
 * Checks the cell side of VSFlexGrid: texts, formatting, sizes, hiding, alignment and filling from
 * a data source. A test sets something through the grid's own calls and reads it back through the
 * same interface, through the Qt model's roles and headers, or through the Qt view. Two row
 * numberings meet here: the grid counts its heading rows, while the model and the view start at
 * the first data row, so grid row 1 is model row 0 when there is one heading row. Sizes differ as
 * well, being twips in the grid's calls and pixels in Qt's.
 */
#include "dvError.h"
#include "ui/modTwips.h"
#include "GridTestSupport.h"
#include "ui/VSFlexGrid.h"
#include "ui/VSFlexGridModel.h"
#include <QDateTime>
#include <QFont>
#include <gtest/gtest.h>

namespace {

// Takes a grid row and reads the model. Only the row is shifted, columns are numbered alike: with
// two heading rows, grid row 3 is model row 1. Heading rows have no model row and are read with
// headerData instead.
QVariant role(const VSFlexGrid& g, int row, int col, int role)
{
    return g.gridModel()->data(g.gridModel()->index(row - g.FixedRows(), col), role);
}

} // namespace

TEST(GridCells, StartsAsANewGridControl)
{
    VSFlexGrid g;
    EXPECT_EQ(g.Rows(), 50);
    EXPECT_EQ(g.Cols(), 10);
    EXPECT_EQ(g.FixedRows(), 1);
    EXPECT_EQ(g.FixedCols(), 1);
    // The 50 rows include the heading row, which the model does not count.
    EXPECT_EQ(g.gridModel()->rowCount(), 49);
}

TEST(GridCells, AddItemSplitsAtBarAtEndOrIndex)
{
    VSFlexGrid g;
    fill(g, 3, {"a|b|c", "d|e"});
    // The index is the grid row the new item takes, pushing later rows down: x goes in at row 1,
    // then the empty item at row 2, so the order is x, empty, a, d. With three columns the fourth
    // part of the text is dropped.
    g.AddItem("x|y|z|overflow", 1);
    g.AddItem("", 2);
    ASSERT_EQ(g.Rows(), 5);
    EXPECT_EQ(column(g, 0), QStringList({"x", "", "a", "d"}));
    EXPECT_EQ(column(g, 2), QStringList({"z", "", "c", ""}));
    EXPECT_EQ(g.TextMatrix(4, 1), "e");
    g.RemoveItem(1);
    EXPECT_EQ(column(g, 0), QStringList({"", "a", "d"}));
    EXPECT_THROW(g.RemoveItem(0), dvError); // a heading row is not an item
    EXPECT_THROW(g.AddItem("q", 9), dvError);
}

// Texts given one per column go in as they are: a bar is part of a text, missing columns
// stay empty and extra ones are dropped, at the end or before a row.
TEST(GridCells, AddItemOfCellsKeepsEachTextWhole)
{
    VSFlexGrid g;
    fill(g, 3, {"a|b|c"});
    // Without an index the row goes to the end; the "x" row then goes in at row 1, so this one
    // moves from row 2 to row 3.
    g.AddItem(std::vector<QString>{"Shah | Sons", "", "7"});
    g.AddItem(std::vector<QString>{"x"}, 1);
    g.AddItem(std::vector<QString>{"p", "q", "r", "overflow"});
    ASSERT_EQ(g.Rows(), 5);
    EXPECT_EQ(column(g, 0), QStringList({"x", "a", "Shah | Sons", "p"}));
    EXPECT_EQ(column(g, 2), QStringList({"", "c", "7", "r"}));
    EXPECT_THROW(g.AddItem(std::vector<QString>{"q"}, 9), dvError);
}

TEST(GridCells, TextMatrixOutOfRangeIsAnError)
{
    VSFlexGrid g;
    fill(g, 2, {"a|b"});
    // Row 0 is the heading row, so its text must also arrive as the model's horizontal header.
    g.setTextMatrix(0, 1, "Amount");
    EXPECT_EQ(g.TextMatrix(0, 1), "Amount");
    EXPECT_EQ(g.gridModel()->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), "Amount");
    try {
        // The grid has rows 0 and 1, which makes 2 the first row out of range.
        g.TextMatrix(2, 0);
        FAIL() << "no error";
    } catch (const dvError& e) {
        EXPECT_EQ(e.Number(), dvErr::InvalidPropertyIndex);
    }
    EXPECT_THROW(g.setTextMatrix(0, 2, "x"), dvError);
    EXPECT_THROW(g.setRows(-1), dvError);
}

TEST(GridCells, RowsAndColsGrowAndShrinkKeepingTexts)
{
    VSFlexGrid g;
    fill(g, 2, {"a|b", "c|d", "e|f"});
    // The count includes the heading row, so 3 keeps two data rows and drops "e". Growing to 5
    // afterwards brings back empty rows, not the dropped text.
    g.setRows(3);
    EXPECT_EQ(column(g, 0), QStringList({"a", "c"}));
    g.setRows(5);
    EXPECT_EQ(column(g, 0), QStringList({"a", "c", "", ""}));
    g.setCols(1);
    EXPECT_THROW(g.TextMatrix(1, 1), dvError);
    g.setCols(2);
    EXPECT_EQ(g.TextMatrix(1, 1), ""); // a dropped column comes back empty
    g.setRow(4);
    g.setRows(2);
    EXPECT_EQ(g.Row(), 1); // the cursor stays on a row that exists
}

TEST(GridCells, ClearScrollableKeepsHeadingsAndFixedColumn)
{
    VSFlexGrid g;
    g.setCols(3);
    g.setRows(3);
    // The text tells the cell's place: row 2, column 1 holds "21". The fixed row and column are
    // the defaults of a new grid, so the scrollable part is rows and columns 1 to 2.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            g.setTextMatrix(r, c, QString::number(r * 10 + c));
    g.setCell(flexcpFontBold, 1, 1, 2, 2, true);
    g.Clear(flexClearScrollable, flexClearText);
    EXPECT_EQ(g.TextMatrix(0, 1), "1");
    EXPECT_EQ(g.TextMatrix(1, 0), "10");
    EXPECT_EQ(g.TextMatrix(1, 1), "");
    EXPECT_EQ(g.TextMatrix(2, 2), "");
    EXPECT_TRUE(g.Cell(flexcpFontBold, 2, 2).toBool()); // only the text went
    g.Clear(flexClearScrollable, flexClearFormatting);
    EXPECT_FALSE(g.Cell(flexcpFontBold, 2, 2).toBool());
    // With no arguments the headings and the fixed column are emptied too.
    g.Clear();
    EXPECT_EQ(g.TextMatrix(0, 1), "");
    EXPECT_EQ(g.TextMatrix(1, 0), "");
}

// Every second data row takes the alternate colour, counted from the first row under the
// headings; a cell's own colour and the fixed columns keep theirs.
TEST(GridCells, AlternateRowsTakeTheAlternateColour)
{
    VSFlexGrid g;
    fill(g, 3, {"1|2|3", "4|5|6", "7|8|9", "a|b|c"});
    EXPECT_FALSE(role(g, 2, 1, Qt::BackgroundRole).isValid());
    const QColor alternate(251, 227, 251);
    g.setBackColorAlternate(alternate);
    g.setFixedCols(1);
    g.setCell(flexcpBackColor, 4, 2, 4, 2, QColor(Qt::yellow));
    // Row 1 is the first data row and keeps its colour, so with one heading row the even grid
    // rows, 2 and 4, take the alternate one.
    for (int r = 1; r <= 4; ++r)
        EXPECT_EQ(role(g, r, 1, Qt::BackgroundRole).value<QColor>() == alternate, r % 2 == 0) << r;
    EXPECT_NE(role(g, 2, 0, Qt::BackgroundRole).value<QColor>(), alternate);
    EXPECT_EQ(role(g, 4, 2, Qt::BackgroundRole).value<QColor>(), QColor(Qt::yellow));
    // Two heading rows: the second row under them (row 3) is the first alternate one.
    g.setFixedRows(2);
    EXPECT_NE(role(g, 2, 1, Qt::BackgroundRole).value<QColor>(), alternate);
    EXPECT_EQ(role(g, 3, 1, Qt::BackgroundRole).value<QColor>(), alternate);
    EXPECT_NE(role(g, 4, 1, Qt::BackgroundRole).value<QColor>(), alternate);
}

TEST(GridCells, CellPropertiesOverARange)
{
    VSFlexGrid g;
    fill(g, 3, {"1|2|3", "4|5|6", "7|8|9"});
    // A range is first row, first column, last row, last column, both ends included: this one
    // covers rows 1 to 2 of columns 0 and 1, so row 3 must stay as it was.
    g.setCell(flexcpBackColor, 1, 0, 2, 1, QColor(Qt::yellow));
    g.setCell(flexcpForeColor, 2, 2, 2, 2, 0x0000FF); // 0xBBGGRR: red
    g.setCell(flexcpFontBold, 1, 0, 1, 2, true);
    g.setCell(flexcpFontItalic, 3, 0, 3, 0, true);
    g.setCell(flexcpFontSize, 3, 1, 3, 1, 14.0);
    g.setCell(flexcpAlignment, 1, 0, 3, 0, int(flexAlignRightCenter));
    g.setCell(flexcpText, 3, 1, 3, 2, QString("t"));

    EXPECT_EQ(g.Cell(flexcpBackColor, 2, 1).value<QColor>(), QColor(Qt::yellow));
    EXPECT_NE(g.Cell(flexcpBackColor, 3, 1).value<QColor>(), QColor(Qt::yellow));
    EXPECT_EQ(role(g, 2, 1, Qt::BackgroundRole).value<QColor>(), QColor(Qt::yellow));
    EXPECT_EQ(role(g, 2, 2, Qt::ForegroundRole).value<QColor>(), QColor(255, 0, 0));
    EXPECT_TRUE(role(g, 1, 2, Qt::FontRole).value<QFont>().bold());
    EXPECT_FALSE(g.Cell(flexcpFontBold, 2, 2).toBool());
    EXPECT_TRUE(role(g, 3, 0, Qt::FontRole).value<QFont>().italic());
    EXPECT_DOUBLE_EQ(role(g, 3, 1, Qt::FontRole).value<QFont>().pointSizeF(), 14.0);
    EXPECT_EQ(g.Cell(flexcpAlignment, 2, 0).toInt(), int(flexAlignRightCenter));
    // The role carries the vertical alignment in the same value, so only the horizontal bits are
    // compared.
    EXPECT_EQ(role(g, 2, 0, Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignHorizontal_Mask,
              Qt::AlignRight);
    EXPECT_EQ(column(g, 2), QStringList({"3", "6", "t"}));
    EXPECT_EQ(g.TextMatrix(3, 0), "7");

    // No range: the current selection.
    g.Select(1, 0, 2, 0);
    g.setCell(flexcpText, QString("s"));
    EXPECT_EQ(column(g, 0), QStringList({"s", "s", "7"}));
    EXPECT_THROW(g.Cell(flexcpText, 9, 0), dvError);
}

TEST(GridCells, FontNameAndUnderlineOfACellAndColoursOfTheHeading)
{
    VSFlexGrid g;
    fill(g, 2, {"a|b"});
    const QString gridFont = g.font().family();
    g.setCell(flexcpFontName, 1, 1, 1, 1, QString("Arial"));
    g.setCell(flexcpFontUnderline, 1, 1, 1, 1, true);
    EXPECT_EQ(g.Cell(flexcpFontName, 1, 1).toString(), "Arial");
    EXPECT_EQ(g.Cell(flexcpFontName, 1, 0).toString(), gridFont);
    EXPECT_TRUE(g.Cell(flexcpFontUnderline, 1, 1).toBool());
    EXPECT_FALSE(g.Cell(flexcpFontUnderline, 1, 0).toBool());
    const QFont shown = role(g, 1, 1, Qt::FontRole).value<QFont>();
    EXPECT_EQ(shown.family(), "Arial");
    EXPECT_TRUE(shown.underline());
    // A cell with no font setting of its own gives the view no font at all, while Cell still
    // answers with the grid's font for it.
    EXPECT_FALSE(role(g, 1, 0, Qt::FontRole).isValid());

    // A heading cell's own colours reach the heading.
    g.setCell(flexcpBackColor, 0, 1, 0, 1, QColor(Qt::red));
    EXPECT_EQ(g.gridModel()->headerData(1, Qt::Horizontal, Qt::BackgroundRole).value<QColor>(), QColor(Qt::red));
    EXPECT_FALSE(g.gridModel()->headerData(0, Qt::Horizontal, Qt::BackgroundRole).isValid());
}

TEST(GridCells, WidthsAndHeightsInTwips)
{
    VSFlexGrid g;
    fill(g, 3, {"a|b|c"});
    g.setColWidth(1, 1500);
    EXPECT_EQ(g.columnWidth(1), modTwips::Pixels(1500));
    EXPECT_EQ(g.ColWidth(1), 1500);
    g.setRowHeight(1, 450);
    // View row 0 is grid row 1, below the heading row.
    EXPECT_EQ(g.rowHeight(0), modTwips::Pixels(450));
    EXPECT_EQ(g.RowHeight(1), 450);
    g.setColWidth(0, 900);
    // ColPos is in twips, but a column is a whole number of pixels wide. The expected distance is
    // therefore 900 twips turned into pixels and back; at 15 twips per pixel that is 60 pixels and
    // 900 twips again.
    EXPECT_EQ(g.ColPos(1) - g.ColPos(0), modTwips::Pixels(900) * modTwips::TwipsPerPixel());
}

TEST(GridCells, HiddenColumnsAndRowsKeepTheirSize)
{
    VSFlexGrid g;
    fill(g, 3, {"a|1", "b|2", "c|3"});
    g.setColWidth(1, 1200);
    g.setColHidden(1, true);
    EXPECT_TRUE(g.ColHidden(1));
    EXPECT_TRUE(g.isColumnHidden(1));
    // Qt reports a hidden column as 0 pixels wide, so the set width must be remembered apart from
    // the view, or showing the column again would lose it.
    EXPECT_EQ(g.ColWidth(1), 1200);
    g.setColHidden(1, false);
    EXPECT_EQ(g.columnWidth(1), modTwips::Pixels(1200));

    g.setRowHidden(2, true);
    EXPECT_TRUE(g.RowHidden(2));
    EXPECT_TRUE(g.isRowHidden(1));
    // A hidden row stays hidden with its data when the rows are sorted.
    g.Sort(flexSortGenericDescending, 0);
    EXPECT_EQ(column(g, 0), QStringList({"c", "b", "a"}));
    EXPECT_TRUE(g.RowHidden(2));
    EXPECT_TRUE(g.isRowHidden(1));
    EXPECT_FALSE(g.isRowHidden(0));
}

// One formatting case: the text put in the cell and what the cell should show for the column's
// data type and format.
struct FormatCase
{
    int dataType;
    const char* format;
    const char* text;
    const char* shown;
};

class GridFormat : public ::testing::TestWithParam<FormatCase>
{
};

TEST_P(GridFormat, ColumnFormatChangesOnlyTheShownText)
{
    const FormatCase& fc = GetParam();
    VSFlexGrid g;
    fill(g, 1, {fc.text});
    g.setColDataType(0, fc.dataType);
    g.setColFormat(0, fc.format);
    EXPECT_EQ(role(g, 1, 0, Qt::DisplayRole).toString(), QString(fc.shown));
    EXPECT_EQ(g.Cell(flexcpTextDisplay, 1, 0).toString(), QString(fc.shown));
    // The stored text must not change, since code that reads the cell back expects what it put
    // there and not "1,234,567.50".
    EXPECT_EQ(g.TextMatrix(1, 0), QString(fc.text));
}

// Besides plain formatting the cases fix the edges: text that is no number is shown as it is,
// decimals are rounded (2.34567 becomes 2.346), mm in a date format is the month, 05/03/2024 is
// read day first, a date column without a format shows day-month-year, and a string column keeps
// its leading zeros.
INSTANTIATE_TEST_SUITE_P(
    Cases, GridFormat,
    ::testing::Values(FormatCase{flexDTCurrency, "#,##0.00", "1234567.5", "1,234,567.50"},
                      FormatCase{flexDTDouble, "0.00", "5", "5.00"},
                      FormatCase{flexDTDouble, "0.00", "0.5", "0.50"},
                      FormatCase{flexDTDouble, "#,##0.00", "-1234", "-1,234.00"},
                      FormatCase{flexDTDouble, "0.000", "2.34567", "2.346"},
                      FormatCase{flexDTCurrency, "#,##0.00", "abc", "abc"},
                      FormatCase{flexDTDate, "dd/mm/yyyy", "2024-03-05 00:00:00", "05/03/2024"},
                      FormatCase{flexDTDate, "dd-mmm-yyyy", "05/03/2024", "05-Mar-2024"},
                      FormatCase{flexDTDate, "", "2024-12-31", "31-12-2024"},
                      FormatCase{flexDTDate, "Short Date", "2024-03-05", "05-03-2024"},
                      FormatCase{flexDTString, "", "007", "007"}));

TEST(GridCells, BooleanColumnShowsACheckBox)
{
    VSFlexGrid g;
    fill(g, 2, {"True|a", "False|b", "-1|c", "0|d"});
    g.setColDataType(0, flexDTBoolean);
    EXPECT_EQ(role(g, 1, 0, Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(role(g, 2, 0, Qt::CheckStateRole).toInt(), Qt::Unchecked);
    EXPECT_EQ(role(g, 3, 0, Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(role(g, 4, 0, Qt::CheckStateRole).toInt(), Qt::Unchecked);
    // The display text is empty so that the word True is not drawn beside the box.
    EXPECT_EQ(role(g, 1, 0, Qt::DisplayRole).toString(), "");
    EXPECT_FALSE(role(g, 1, 1, Qt::CheckStateRole).isValid());
    // Ticking the box writes the cell's text, so the stored "False" becomes "True".
    g.setCell(flexcpChecked, 2, 0, 2, 0, int(flexChecked));
    EXPECT_EQ(g.TextMatrix(2, 0), "True");
    EXPECT_EQ(g.Cell(flexcpChecked, 2, 0).toInt(), int(flexChecked));
}

TEST(GridCells, AlignmentOfColumnsAndHeadings)
{
    VSFlexGrid g;
    fill(g, 2, {"text|12.5"});
    // Horizontal part of the alignment the model gives for a cell.
    auto h = [&](int row, int col) {
        return role(g, row, col, Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignHorizontal_Mask;
    };
    EXPECT_EQ(h(1, 0), Qt::AlignLeft); // general: text left, numbers right
    EXPECT_EQ(h(1, 1), Qt::AlignRight);
    g.setColAlignment(0, flexAlignCenterCenter);
    EXPECT_EQ(h(1, 0), Qt::AlignHCenter);
    EXPECT_EQ(g.ColAlignment(0), int(flexAlignCenterCenter));
    g.setFixedAlignment(1, flexAlignRightCenter);
    EXPECT_EQ(g.gridModel()->headerData(1, Qt::Horizontal, Qt::TextAlignmentRole).value<Qt::Alignment>() &
                  Qt::AlignHorizontal_Mask,
              Qt::AlignRight);
    EXPECT_EQ(g.FixedAlignment(0), int(flexAlignCenterCenter)); // a heading follows its column until set
    EXPECT_THROW(g.setColAlignment(0, 99), dvError);
}

TEST(GridCells, AutoSizeFitsTheLongestText)
{
    VSFlexGrid g;
    fill(g, 2, {"a|b", QString(40, 'W') + "|c"});
    g.setColWidth(0, 300);
    g.setColWidth(1, 3000);
    g.AutoSize(0, 1);
    const int wide = g.fontMetrics().horizontalAdvance(QString(40, 'W'));
    EXPECT_GE(g.columnWidth(0), wide);
    // The one-letter column has to shrink as well: 3000 twips is 200 pixels at 15 twips per pixel.
    EXPECT_LT(g.columnWidth(1), 3000 / 15);
    // The third argument makes the sized columns equally wide.
    g.AutoSize(0, 1, true);
    EXPECT_EQ(g.ColWidth(0), g.ColWidth(1));
}

namespace {
// A source of four fields and two records. The second record returns an invalid QVariant for every
// field, which stands for null; the first has one value each of text, number, date and boolean, to
// show how the grid turns them into cell text.
class FakeSource : public VSFlexDataSource
{
public:
    int FieldCount() const override { return 4; }
    QString FieldName(int f) const override { return QStringList{"Name", "Amount", "Date", "Paid"}.at(f); }
    int RecordCount() const override { return 2; }
    QVariant Value(int r, int f) const override
    {
        if (r == 1)
            return QVariant();
        switch (f) {
        case 0: return QString("Ram & Co");
        case 1: return 1234.5;
        case 2: return QDateTime(QDate(2024, 4, 1), QTime(0, 0));
        default: return true;
        }
    }
};
} // namespace

TEST(GridCells, DataSourceFillsHeadingsAndRows)
{
    VSFlexGrid g;
    FakeSource src;
    g.setDataSource(&src);
    // The four fields start at column 1, and the two records follow the heading row, which gives
    // five columns and three rows.
    EXPECT_EQ(g.Cols(), 5); // after the one fixed column
    EXPECT_EQ(g.Rows(), 3);
    EXPECT_EQ(g.TextMatrix(0, 1), "Name");
    EXPECT_EQ(g.TextMatrix(0, 4), "Paid");
    EXPECT_EQ(g.TextMatrix(1, 1), "Ram & Co");
    EXPECT_EQ(g.TextMatrix(1, 2), "1234.5");
    EXPECT_EQ(g.TextMatrix(1, 3), "01-04-2024");
    EXPECT_EQ(g.TextMatrix(1, 4), "True");
    EXPECT_EQ(g.TextMatrix(2, 2), ""); // null
    // Detaching the source leaves the filled rows in place. It is done while src still exists: src
    // is declared after g and is therefore destroyed first.
    g.setDataSource(nullptr);
    EXPECT_EQ(g.Rows(), 3);
}
