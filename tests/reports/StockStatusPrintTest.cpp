/*
 * Fills clsStockStatusSheet from hand-made stock rows and prints the result through
 * clsStockStatusPrint, checking first the cells and totals, then the bytes of the printed file.
 * The sheet tests stop after Fill; the layout tests pass its lines through Grid, which builds the
 * table the printer reads. The printer takes company name and page length from the company that
 * SetUp puts in the hub, so a test changes the page length before it prints. Each print goes to
 * Stock.tmp, and a test that prints in a loop reads the file before the next pass. Golden files
 * fix the whole output, and the text searches beside them name the details that matter.
 */
#include "support/TestEnvironment.h"

#include "clsCompany.h"
#include "clsConfigFeature.h"
#include "clsDataManager.h"
#include "clsReportRows.h"
#include "clsStockStatusPrint.h"
#include "clsStockStatusSheet.h"
#include "dvError.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// The value travels in QuantityOut, beside the stock quantity in QuantityIn. A code of 0 with an
// empty name stands for an item's size line, as the item totals test uses it.
clsDisplayStockStatus SspRow(const QString& name, const QString& shade, const QString& sizes, double qty,
                             double value = 0, qint32 code = 1)
{
    clsDisplayStockStatus r;
    r.setName1(name);
    r.setShadeName(shade);
    r.setSizeDetail(sizes);
    r.setQuantityIn(qty);
    r.setQuantityOut(value);
    r.setCode(code);
    r.setUnitName(QStringLiteral("Pcs"));
    return r;
}

// Empty cells stay visible as adjoining colons, so a line starting with "::Blue" has neither name
// nor alias.
QStringList SspCells(const clsStockStatusSheet& sheet)
{
    QStringList out;
    for (const clsStockStatusSheet::Line& line : sheet.Lines) {
        QStringList cells;
        for (const QString& c : line.cells)
            cells << c;
        out << cells.join(':');
    }
    return out;
}

QByteArray SspGolden(const char* name)
{
    QFile file(QDir(testSourceFolder(QStringLiteral("reports/golden"))).filePath(QString::fromLatin1(name)));
    // The fallback text makes a missing golden file fail the comparison; an empty array would
    // match an empty print.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("missing golden file");
}

// The stock status sheet and its print layouts on a company "Shree Traders" of 20 lines a page.
class StockStatusPrintTest : public DvTest
{
protected:
    void SetUp() override
    {
        DvTest::SetUp();
        company = std::make_shared<clsCompany>();
        company->setName1(QStringLiteral("Shree Traders"));
        company->ConfigGenral()->setLinePerPage(20);
        // The hub is filled only after the base class has set up, and TearDown empties it before
        // the base class takes its part down.
        hub().setCompanyObject(company);
    }
    void TearDown() override
    {
        hub().setCompanyObject(nullptr);
        DvTest::TearDown();
    }

    // The print's view of a sheet as the window fills its grid: headings, cells, hidden rows,
    // the numbers behind the quantity and value cells, and (sizes across) the totals row.
    static clsStockStatusPrint::Sheet Grid(const clsStockStatusSheet& sheet, const QStringList& headings,
                                           const std::vector<bool>& shown, int qtyColumn)
    {
        // Row 0 of the table is the heading row, so quantity, value and itemTotal each get a dummy
        // first entry. Without it every number would belong to the row above its cells.
        clsStockStatusPrint::Sheet grid;
        grid.cells.AddRow(headings);
        grid.quantity.push_back(0);
        grid.value.push_back(0);
        grid.itemTotal.push_back(false);
        for (const clsStockStatusSheet::Line& line : sheet.Lines) {
            QStringList cells;
            for (const QString& c : line.cells)
                cells << c;
            grid.cells.AddRow(cells, line.hidden);
            // Amounts come from the row model and not from the cell text, which is already rounded
            // and may be blank. The quantity's column differs between the form types, hence the
            // parameter.
            grid.quantity.push_back(line.row.Amount(qtyColumn));
            grid.value.push_back(line.row.Amount(clsStockStatusSheet::ListValue));
            grid.itemTotal.push_back(line.row.IsSubtotal());
        }
        grid.columnShown = shown;
        grid.aliasWidth = 1500;
        grid.from = QDate(2007, 4, 1);
        grid.to = QDate(2008, 3, 31);
        grid.dateCaption = QStringLiteral("As On : 31-Mar-2008");
        grid.sizeLabel = QStringLiteral("Size");
        return grid;
    }
    static PrintOptions Options(bool pages = true)
    {
        PrintOptions o;
        o.ReportTitle = QStringLiteral("CLOSING STOCK STATUS - BY NAME");
        o.PrintPageNumber = pages;
        return o;
    }
    QByteArray Printed() const { return fileBytes(programFile(QStringLiteral("Stock.tmp"))); }
    QString PrintedText() const { return clsPrintFile::Decode(Printed()); }

    std::shared_ptr<clsCompany> company;
};

// ---- the sheet -------------------------------------------------------------------------------

TEST_F(StockStatusPrintTest, ASizeWithoutAColumnGoesToItsOwnRowsOthers)
{
    // Form type 12 spreads the sizes over columns: name, alias, shade, one column for each size in
    // options.sizes, then others and total. Rows of the same item and shade merge into one line,
    // so Shirt in Red shows 2 under size 6, 3 under others and 5 in all.
    clsStockStatusSheet::Options options;
    options.formType = 12;
    options.qtyDecimals = 3;
    options.sizes = {QStringLiteral("6"), QStringLiteral("7")};
    const clsDisplayStockStatus::Rows rows{SspRow("Cap", "Red", "7", 1.25), SspRow("Shirt", "Red", "6", 2),
                                           SspRow("Shirt", "Red", "9", 3), SspRow("Shirt", "Blue", "9", -1)};
    const clsStockStatusSheet sheet = clsStockStatusSheet::Fill(rows, options);
    EXPECT_EQ(SspCells(sheet), (QStringList{"Cap::Red::1.250::1.250", "Shirt::Red:2.000::3.000:5.000",
                                           "::Blue:::-1.000:-1.000"}));
    // A further shade of the same item is a Detail row with a blank name. Column 5 is the others
    // column here: three fixed columns, then the two sizes.
    EXPECT_EQ(sheet.Lines[2].row.RowKind(), clsReportRow::Detail);
    EXPECT_EQ(sheet.Lines[1].row.Amount(5), 3);
}

TEST_F(StockStatusPrintTest, ItemTotalsAreSubtotalsAndEveryItemIsTotalled)
{
    // With itemSizeDetail an item's shades are followed by an Item Total and, if the loader
    // supplied one, by the size line. Item B has no size line and must still be closed by its
    // total at the end of the list.
    clsStockStatusSheet::Options options;
    options.formType = 10;
    options.showValue = true;
    options.itemSizeDetail = true;
    options.qtyDecimals = 1;
    // The last item's only shade totals nothing, so the loader gave it no size line.
    const clsDisplayStockStatus::Rows rows{SspRow("A", "Red", "6/2", 2), SspRow("A", "Blue", "7/1.5", 1.5),
                                           SspRow("", "", "6/2, 7/1.5", 0, 0, 0), SspRow("B", "Red", "6/1, 7/-1", 0)};
    const clsStockStatusSheet sheet = clsStockStatusSheet::Fill(rows, options);
    EXPECT_EQ(SspCells(sheet), (QStringList{"A::Red:6/2:2.0:1", "::Blue:7/1.5:1.5:1", "Item Total::::3.5:1",
                                           ":::6/2, 7/1.5:0.0:0", "B::Red:6/1, 7/-1:0.0:1", "Item Total::::0.0:1"}));
    // For this form type TotalOut holds the quantity, 2 + 1.5 + 0, and not a value.
    EXPECT_DOUBLE_EQ(sheet.TotalOut, 3.5);
    clsReportRows model;
    for (const auto& line : sheet.Lines)
        model.Add(line.row);
    // Sum has to pass over the subtotal rows; adding every row would count item A twice and give
    // 7.
    EXPECT_DOUBLE_EQ(model.Sum(clsStockStatusSheet::ShadeQty), 3.5);
    EXPECT_TRUE(sheet.Lines[2].bold);
    EXPECT_TRUE(sheet.Lines[3].row.IsSubtotal());
    EXPECT_FALSE(sheet.Lines[3].bold);
}

TEST_F(StockStatusPrintTest, GroupRowsSortByNameAndAHiddenRowsValueStillCounts)
{
    clsStockStatusSheet::Options options;
    options.formType = 1;
    options.qtyDecimals = 2;
    // Sorting is case sensitive: the lower-case beta comes after Gamma. Alpha has no quantity,
    // which hides its row.
    const clsDisplayStockStatus::Rows rows{SspRow("beta", "", "", 5, 50), SspRow("Alpha", "", "", 0, 7),
                                           SspRow("Gamma", "", "", 1.005, 10)};
    const clsStockStatusSheet sheet = clsStockStatusSheet::Fill(rows, options);
    EXPECT_EQ(SspCells(sheet), (QStringList{"Alpha::0.00:Units:1:7.00", "Gamma::1.01:Units:1:10.00",
                                           "beta::5.00:Units:1:50.00"}));
    EXPECT_TRUE(sheet.Lines[0].hidden);
    // 50 + 7 + 10, with the 7 coming from the hidden row. The quantity total adds the rounded
    // figures, 5.00 + 1.01 = 6.01, where the raw ones would give 6.005.
    EXPECT_DOUBLE_EQ(sheet.TotalOut, 67);
    EXPECT_DOUBLE_EQ(sheet.TotalIn, 6.01);
}

// ---- the print layouts -----------------------------------------------------------------------

TEST_F(StockStatusPrintTest, TheListPrintsAsTheGoldenFilesShow)
{
    clsStockStatusSheet::Options options;
    options.formType = 2;
    options.qtyDecimals = 3;
    clsDisplayStockStatus::Rows rows;
    // Item 02 has a value but no quantity, so it becomes the hidden row whose effect on the
    // numbering is checked below. Twenty items on pages of twenty lines also force a page break.
    for (int i = 1; i <= 20; ++i)
        rows.push_back(SspRow(QStringLiteral("Item %1").arg(i, 2, 10, QLatin1Char('0')), "", "", i == 2 ? 0 : i * 1.5,
                              i * 10.0));
    const QStringList headings{"Item / Group", "Company", "Qty.", "Unit", "", "Value"};
    struct Case
    {
        const char* file;
        bool values;
        bool pages;
    };
    for (const Case& c : {Case{"stock_list_values.txt", true, true}, Case{"stock_list_no_pages.txt", false, false}}) {
        SCOPED_TRACE(c.file);
        options.showValue = c.values;
        const clsStockStatusSheet sheet = clsStockStatusSheet::Fill(rows, options);
        // Column 1 (company) and column 4 (the code, without a heading) stay off the paper, and
        // the value column follows the case.
        clsStockStatusPrint::Sheet grid =
            Grid(sheet, headings, {true, false, true, true, false, c.values}, clsStockStatusSheet::ListQty);
        grid.qtyDecimals = 3;
        clsStockStatusPrint(grid, Options(c.pages)).PrintStockList();
        EXPECT_EQ(Printed(), SspGolden(c.file));
        const QString text = PrintedText();
        // The company name in double width, centred in 40.
        const QByteArray name = QByteArray("\x1b@\x1bW\x01") + QByteArray(14, ' ') + "Shree Traders" +
                                QByteArray(13, ' ') + QByteArray("\x1bW\x00\r\n", 5);
        // The name has 13 characters, which leaves 27 of the 40 columns blank: 14 before it and 13
        // after. The closing code contains a zero byte, so its array needs the explicit length of
        // 5; otherwise it would end at that byte.
        EXPECT_TRUE(Printed().startsWith(name)) << text.toStdString();
        // With the value column the layout switches to 96 columns, without it the rule is 80 wide.
        EXPECT_EQ(text.contains(QStringLiteral("\x1bM") + QString(96, '-')), c.values);
        EXPECT_EQ(text.contains(QStringLiteral("\r\n") + QString(80, '-') + QStringLiteral("\r\n")), !c.values);
        // The hidden row keeps its number.
        EXPECT_TRUE(text.contains(QStringLiteral("\r\n  3. Item 03")));
        EXPECT_FALSE(text.contains(QStringLiteral("Item 02")));
        if (!c.pages)
            EXPECT_TRUE(text.contains(QString(47, ' ') + QStringLiteral("contd. on next page ...\f")));
    }
}

TEST_F(StockStatusPrintTest, TheShadeAndSizeDetailPrintsAsTheGoldenFileShows)
{
    // The last letter of each text marks its position: Y is character 35, Z is 36 and E is 175.
    // Where a marker is printed shows where the size text was wrapped.
    const QString s35 = QString(34, 'x') + QLatin1Char('Y');
    const QString s36 = s35 + QLatin1Char('Z');
    const QString s175 = QString(174, 'w') + QLatin1Char('E');
    clsStockStatusSheet::Options options;
    options.formType = 10;
    options.showValue = true;
    options.qtyDecimals = 2;
    // The second Shirt row has an empty shade and must still print as a numbered line of its own.
    const clsDisplayStockStatus::Rows rows{SspRow("Shirt", "Red", s35, 2.5), SspRow("Shirt", "", s36, 1),
                                           SspRow("Trouser", "Blue", s175, 4)};
    const clsStockStatusSheet sheet = clsStockStatusSheet::Fill(rows, options);
    const QStringList headings{"Item Name", "Alias", "Shade", "Size", "Qty.", ""};
    clsStockStatusPrint::Sheet grid = Grid(sheet, headings, {true, true, true, true, true, false},
                                           clsStockStatusSheet::ShadeQty);
    grid.withShade = true;
    grid.qtyDecimals = 2;
    grid.itemCode = 5;
    grid.itemName = QStringLiteral("Garments");
    company->ConfigGenral()->setLinePerPage(22);
    // The two widths lie on either side of the limit: an alias column of 501 is printed on a 96
    // column page, one of 500 is left out and the page is 80 wide. Only the wide form has a golden
    // file; the searches below cover both.
    for (int alias : {501, 500}) {
        SCOPED_TRACE(alias);
        grid.aliasWidth = alias;
        clsStockStatusPrint(grid, Options()).PrintStockSizeDetail(QStringLiteral("At the End of : 31-03-2008"));
        const QString text = PrintedText();
        if (alias == 501)
            EXPECT_EQ(Printed(), SspGolden("stock_size_detail.txt"));
        EXPECT_EQ(text.contains(QStringLiteral("\x1bM") + QString(96, '-')), alias == 501);
        // The shade without a name is an item's line, numbered and counted: 2.50 + 1.00 + 4.00.
        EXPECT_TRUE(text.contains(QStringLiteral("Grand Total\x1bG           7.50"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("  2. ")));
        // The size column starts 16 places further right when the alias is printed, the same 16 by
        // which the page is wider (96 - 80).
        const int indent = alias == 501 ? 51 : 35;
        // 35 characters take one line, 36 two, 175 five.
        EXPECT_FALSE(text.contains(QString(indent, ' ') + QLatin1Char('Y')));
        EXPECT_TRUE(text.contains(QStringLiteral("\r\n") + QString(indent, ' ') + QStringLiteral("Z ")));
        // 175 characters make five lines of 35. The first stands beside the shade, so four lines
        // begin with the indent: three of w alone and the last with 34 w and the E.
        EXPECT_EQ(text.count(QString(indent, ' ') + QLatin1Char('w')), 4);
        EXPECT_TRUE(text.contains(QString(indent, ' ') + QString(34, 'w') + QLatin1Char('E')));
    }
}

TEST_F(StockStatusPrintTest, SizesAcrossPrintAsTheGoldenFileShows)
{
    clsStockStatusSheet::Options options;
    options.formType = 12;
    options.qtyDecimals = 0;
    options.sizes = {QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("Large")};
    clsDisplayStockStatus::Rows rows;
    // XL has no column and is counted under Others. Size 7 never occurs, so its column is switched
    // off when the grid is built.
    for (int i = 1; i <= 8; ++i) {
        const QString name = QStringLiteral("Item %1").arg(i);
        rows.push_back(SspRow(name, "Red", "6", i));
        rows.push_back(SspRow(name, "Red", "Large", 2));
        rows.push_back(SspRow(name, "Red", "XL", 1));
    }
    const clsStockStatusSheet sheet = clsStockStatusSheet::Fill(rows, options);
    const QStringList headings{"Item Name", "Alias", "Shade", "6", "7", "Large", "Others", "Total"};
    clsStockStatusPrint::Sheet grid = Grid(sheet, headings, {true, true, true, true, false, true, true, true}, 7);
    // The grid's totals row.
    grid.cells.AddRow({"Grand Total", "", "", "36", "", "16", "8", "60"});
    // The totals row is added by hand, so the three parallel lists must grow with it to stay
    // aligned with the table. Its figures are the sums of the loop: 1 to 8 makes 36, eight times 2
    // makes 16, eight times 1 makes 8, together 60.
    grid.quantity.push_back(60);
    grid.value.push_back(0);
    grid.itemTotal.push_back(false);
    grid.aliasWidth = 500;
    // Eight items do not fit on 16 lines, which brings out the carried total that is searched for
    // below.
    company->ConfigGenral()->setLinePerPage(16);
    clsStockStatusPrint(grid, Options()).PrintStockSizeHorizontal();
    EXPECT_EQ(Printed(), SspGolden("stock_sizes_across.txt"));
    const QString text = PrintedText();
    // Size headings are cut to five characters, so Others prints as Other while Large just fits.
    EXPECT_TRUE(text.contains(QStringLiteral("|Large|Other|    Total|")));
    EXPECT_TRUE(text.contains(QStringLiteral("\x0f") + QString(134, '-')));
    EXPECT_TRUE(text.contains(QStringLiteral("Total c/o|")));
    // This layout prints the period from the grid's from and to dates.
    EXPECT_TRUE(text.contains(QStringLiteral("( From 01-04-2007 to 31-03-2008 )")));
}

TEST_F(StockStatusPrintTest, APageTooShortForTheLayoutIsRefused)
{
    clsStockStatusPrint::Sheet grid;
    grid.cells.AddRow({"Item Name"});
    grid.cells.AddRow({"Shirt"});
    grid.columnShown = {true};
    // Four lines are too few for the two size layouts. The plain list is tried with a page length
    // of 0 instead.
    company->ConfigGenral()->setLinePerPage(4);
    EXPECT_THROW(clsStockStatusPrint(grid, Options()).PrintStockSizeDetail(QString()), dvError);
    EXPECT_THROW(clsStockStatusPrint(grid, Options()).PrintStockSizeHorizontal(), dvError);
    company->ConfigGenral()->setLinePerPage(0);
    EXPECT_THROW(clsStockStatusPrint(grid, Options()).PrintStockList(), dvError);
    // The refusal must come before the print file is created, so that no empty or half-written
    // report is left behind.
    EXPECT_FALSE(QFile::exists(programFile(QStringLiteral("Stock.tmp"))));
}

} // namespace
