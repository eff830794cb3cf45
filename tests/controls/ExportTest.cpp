/*
 * Checks the export of a grid as a web page, workbook and text file. Fill builds a five-column
 * grid; the page tests pass it to HtmlPage, which returns the page as bytes, and CellLines picks
 * out the cells to compare. The later tests write files into the program folder and check their
 * content, their access rights, and the messages and leftovers of an export that fails. Cells are
 * found by position, so hidden columns and merged blocks shift the indexes a test must use.
 */
#include "support/MessageScript.h"
#include "support/TestEnvironment.h"
#include "support/XlsxRead.h"

#include "clsExportToExcel.h"
#include "ui/VSFlexGrid.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// A program folder of its own for the files the exports write.
using ExportTest = DvTest;

// Heading row "Name|Amount|Paid|Hidden|Narrow" and data rows as given.
void Fill(VSFlexGrid& g, const QStringList& rows)
{
    g.setFixedCols(0);
    g.setCols(5);
    // Cutting the grid to the heading row makes the first row given become row 1. The equal widths
    // set at the end give each column a fifth of the total unless a test changes them.
    g.setRows(1);
    const QStringList headings{"Name", "Amount", "Paid", "Hidden", "Narrow"};
    for (int c = 0; c < 5; ++c)
        g.setTextMatrix(0, c, headings[c]);
    for (const QString& row : rows)
        g.AddItem(row);
    g.resize(10, 10);
    for (int c = 0; c < 5; ++c)
        g.setColWidth(c, 3000);
}

QStringList CellLines(const QByteArray& page)
{
    // Relies on the page starting each cell on a line of its own. Latin-1 maps each byte to one
    // character, so bytes of the page's code page can be compared unchanged; trimming removes the
    // carriage return.
    QStringList cells;
    for (const QByteArray& line : page.split('\n'))
        if (line.startsWith("<TD"))
            cells << QString::fromLatin1(line).trimmed();
    return cells;
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty, so a comparison with its content fails plainly.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST_F(ExportTest, WebPageEscapesTextsAndAlignsNumbersOfGeneralColumns)
{
    VSFlexGrid g;
    Fill(g, {"A<B & C|-1,250.50||x|", "|7||x|", "12-5|+3||x|", "1.2.3|caf\u00e9 \u20b9||x|"});
    const QStringList cells = CellLines(clsExportToExcel::HtmlPage(g));
    // Nothing is hidden or merged here, so a cell's index is row times 5 plus column. value()
    // gives an empty text past the end, so a missing cell fails a check without stopping the run.
    const auto cell = [&](int row, int col) { return cells.value(row * 5 + col); };
    EXPECT_TRUE(cell(1, 0).endsWith(">A&lt;B &amp; C</TD>")) << cell(1, 0).toStdString();
    EXPECT_TRUE(cell(1, 1).contains(" ALIGN=RIGHT>-1,250.50</TD>")) << cell(1, 1).toStdString();
    // An empty text is aligned like a number. Texts such as 12-5, +3 and 1.2.3 look similar to
    // numbers but get no right alignment.
    EXPECT_TRUE(cell(2, 0).endsWith(" ALIGN=RIGHT>&nbsp;</TD>")) << cell(2, 0).toStdString();
    EXPECT_TRUE(cell(2, 1).contains(" ALIGN=RIGHT>7</TD>"));
    for (const QString& text : {cell(3, 0), cell(3, 1), cell(4, 0)})
        EXPECT_FALSE(text.contains("ALIGN=RIGHT")) << text.toStdString();
    // Outside the code page as a character reference, inside it as its byte.
    EXPECT_TRUE(cell(4, 1).endsWith(QString::fromLatin1("caf\xe9 &#8377;</TD>"))) << cell(4, 1).toStdString();
}

TEST_F(ExportTest, WebPageWritesAMergedBlockOnceAndLeavesOutWhatIsNotShown)
{
    VSFlexGrid g;
    Fill(g, {"X|X|X|h|n", "X|X|X|h|n", "gone|1|True|h|n", "last|2|True|h|n", "more|3|False|h|n"});
    g.setMergeCells(flexMergeFree);
    // Equal neighbours join only where merging is switched on for their row or column. With both
    // on, the six X cells of rows 1 and 2 form one block, three columns wide and two rows high.
    for (int r = 1; r <= 2; ++r)
        g.setMergeRow(r, true);
    for (int c = 0; c < 3; ++c)
        g.setMergeCol(c, true);
    g.setColHidden(3, true);
    // Width 0 keeps column 4 off the page and adds nothing to the total. That leaves 4 times 3000,
    // so a column has 3000 of 12,000, or 25%; without the hidden column it would be 33%.
    g.setColWidth(4, 0);
    g.setRowHidden(3, true);
    g.setColDataType(2, flexDTBoolean);
    const QByteArray page = clsExportToExcel::HtmlPage(g);
    const QStringList cells = CellLines(page);
    // Heading 3 cells, the block once, nothing for the rest of rows 1 and 2, the last rows 3 each.
    ASSERT_EQ(cells.size(), 3 + 1 + 3 + 3);
    // Six rows less the hidden one. Row 2 keeps its row tag although the block above covers its
    // cells, because ROWSPAN needs a row to reach into.
    EXPECT_EQ(page.count("<TR>"), 5);
    EXPECT_TRUE(cells[3].contains(" COLSPAN=3 ROWSPAN=2>")) << cells[3].toStdString();
    EXPECT_EQ(page.count("COLSPAN"), 1);
    EXPECT_FALSE(page.contains("gone"));
    EXPECT_FALSE(page.contains(">h<"));
    // A Yes/No column shows "Y" for yes and nothing for no, centred.
    EXPECT_TRUE(cells[6].endsWith(" ALIGN=CENTER>Y</TD>")) << cells[6].toStdString();
    EXPECT_TRUE(cells[9].endsWith(" ALIGN=CENTER>&nbsp;</TD>")) << cells[9].toStdString();
    // Widths are shares of all columns, the hidden one included.
    EXPECT_TRUE(cells[0].startsWith("<TD WIDTH=\"25%\" BGCOLOR=\"#")) << cells[0].toStdString();
}

TEST_F(ExportTest, WebPageCellFontsColoursAndNarrowWidths)
{
    VSFlexGrid g;
    Fill(g, {"styled|1|x|y|z"});
    QFont verdana = g.font();
    // The grid's font is set apart from Arial, so the cell's own font name shows up as FACE. The
    // heading cells keep the grid's font and their tag starts with COLOR.
    verdana.setFamily("Verdana");
    g.setFont(verdana);
    g.setCell(flexcpFontName, 1, 0, 1, 0, QString("Arial"));
    g.setCell(flexcpFontBold, 1, 0, 1, 0, true);
    g.setCell(flexcpFontUnderline, 1, 0, 1, 0, true);
    g.setCell(flexcpForeColor, 1, 0, 1, 0, QColor(255, 0, 0));
    g.setCell(flexcpBackColor, 1, 1, 1, 1, QColor(0, 128, 255));
    // The widths add up to 3000 + 12,000 + 60 + 3000 + 3000 = 21,060 twips, so column 1 has
    // 56.98%, written as 57%.
    g.setColWidth(1, 12000);
    g.setColWidth(2, 60);
    const QStringList cells = CellLines(clsExportToExcel::HtmlPage(g));
    ASSERT_EQ(cells.size(), 10);
    EXPECT_TRUE(cells[5].endsWith("><FONT FACE=\"Arial\" COLOR=\"#FF0000\"><B><U>styled</B></U></FONT></TD>"))
        << cells[5].toStdString();
    EXPECT_TRUE(cells[6].startsWith("<TD WIDTH=\"57%\" BGCOLOR=\"#0080FF\" ALIGN=RIGHT>")) << cells[6].toStdString();
    // 60 of 21,060 twips is below half a percent.
    EXPECT_TRUE(cells[7].startsWith("<TD WIDTH=\"%\">")) << cells[7].toStdString();
    // Heading cells carry the fixed colours.
    EXPECT_TRUE(cells[0].contains(" BORDERCOLOR=\"#")) << cells[0].toStdString();
    EXPECT_TRUE(cells[0].contains("<FONT COLOR=\"#")) << cells[0].toStdString();
}

TEST_F(ExportTest, WebPageFrameAndAnEmptyGrid)
{
    VSFlexGrid g;
    g.setRows(0);
    g.setCols(0);
    const QByteArray page = clsExportToExcel::HtmlPage(g);
    const QList<QByteArray> lines = page.split('\n');
    // A grid without rows or columns still gets the full page frame, its table closing two lines
    // after it opens. Splitting at the line feed leaves the carriage return on each line, hence
    // the \r in the expected texts.
    ASSERT_EQ(lines.size(), 19);
    EXPECT_EQ(lines[0], "<HTML>\r");
    EXPECT_EQ(lines[2], "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html;charset=windows-1252\">\r");
    EXPECT_TRUE(lines[10].startsWith("<TABLE BORDER CELLSPACING=0 CELLPADDING=0 VALIGN=CENTER BGCOLOR=\"#"));
    EXPECT_EQ(lines[12], "</TABLE>\r");
    EXPECT_EQ(lines[15], "</HTML>\r");
}

TEST_F(ExportTest, WebPageIndentsTheOutlineColumnByTheLevelOfTheNodeAbove)
{
    VSFlexGrid g;
    Fill(g, {"Assets|1|||", "Cash|2|||", "Bank|3|||", "Loans|4|||"});
    g.setIsSubtotal(1, true);
    g.setRowOutlineLevel(1, 1);
    // Bank is no subtotal and has no level set: it takes level 2 from Cash, the node above it. One
    // level is four spaces, written in the outline column alone, and with the outline bar off
    // there is no indent.
    g.setIsSubtotal(2, true);
    g.setRowOutlineLevel(2, 2);
    g.setOutlineBar(1);
    g.setOutlineCol(0);
    const QStringList cells = CellLines(clsExportToExcel::HtmlPage(g));
    const QString level1 = QStringLiteral("&nbsp&nbsp&nbsp&nbsp");
    EXPECT_TRUE(cells[5].endsWith(">" + level1 + "Assets</TD>")) << cells[5].toStdString();
    EXPECT_TRUE(cells[10].endsWith(">" + level1 + level1 + "Cash</TD>"));
    EXPECT_TRUE(cells[15].endsWith(">" + level1 + level1 + "Bank</TD>"));
    EXPECT_FALSE(cells[6].contains("&nbsp&nbsp"));
    g.setOutlineBar(0);
    EXPECT_FALSE(clsExportToExcel::HtmlPage(g).contains("&nbsp&nbsp"));
}

TEST_F(ExportTest, ExportsGoIntoTheProgramFolderAndReplaceAnOlderFile)
{
    VSFlexGrid g;
    Fill(g, {"007|=1+2|True|x|y", "hidden|2|False|x|y"});
    g.setRowHidden(2, true);
    clsExportToExcel exporter;
    QFile older(programFile("report.xlsx"));
    ASSERT_TRUE(older.open(QIODevice::WriteOnly));
    older.write("older");
    older.close();

    EXPECT_TRUE(exporter.ExportToExcelFile("report.xlsx", g));
    const auto cells = readCells(programFile("report.xlsx"));
    // Texts reach the workbook as texts: 007 keeps its zeros and =1+2 does not become a formula.
    EXPECT_EQ(cells.value("A2"), "s:007");
    EXPECT_EQ(cells.value("B2"), "s:=1+2");
    // Sheet rows count from 1 with the heading as the first, so grid row 2 is sheet row 3. Unlike
    // the web page, the workbook keeps a hidden row and marks it hidden.
    EXPECT_TRUE(rowHidden(programFile("report.xlsx"), 3));
    EXPECT_FALSE(rowHidden(programFile("report.xlsx"), 2));

    EXPECT_TRUE(exporter.ExportToHTMLFile("report.htm", g));
    EXPECT_TRUE(ReadFile(programFile("report.htm")).startsWith("<HTML>\r\n"));
    const QString absolute = QDir(programFolder()).filePath("sub/abs.htm");
    ASSERT_TRUE(QDir(programFolder()).mkdir("sub"));
    EXPECT_TRUE(exporter.ExportToHTMLFile(absolute, g));
    EXPECT_TRUE(QFile::exists(absolute));
    // The exact list also shows that no working file stays behind. The folder sub is not in it,
    // since only files are listed.
    EXPECT_EQ(QDir(programFolder()).entryList(QDir::Files), QStringList({"report.htm", "report.xlsx"}));
}

// An export holds the company's figures: the user's alone to read, whatever the umask.
TEST_F(ExportTest, AnExportIsReadableByItsOwnerAloneWhateverTheUmask)
{
    VSFlexGrid g;
    Fill(g, {"a|1|||"});
    clsExportToExcel exporter;
    // With this umask an ordinary new file could be group-writable, so 0600 has to come from the
    // export. The umask belongs to the whole process: results are kept in variables and it is put
    // back before the first ASSERT, which might leave the test.
    const mode_t before = ::umask(002);
    const bool html = exporter.ExportToHTMLFile("report.htm", g);
    const bool text = exporter.ExportToTextFile("report.txt", g);
    const bool excel = exporter.ExportToExcelFile("report.xlsx", g);
    ::umask(before);
    ASSERT_TRUE(html && text && excel);
    for (const char* name : {"report.htm", "report.txt", "report.xlsx"}) {
        struct stat info = {};
        ASSERT_EQ(::stat(QFile::encodeName(programFile(name)).constData(), &info), 0) << name;
        EXPECT_EQ(info.st_mode & 0777, 0600u) << name;
    }
}

TEST_F(ExportTest, AFailedExportSaysSoAndLeavesNoFile)
{
    VSFlexGrid g;
    Fill(g, {"a|1|||"});
    clsExportToExcel exporter;
    // The name is taken by a folder: nothing can replace it.
    ASSERT_TRUE(QDir(programFolder()).mkdir("taken.xlsx"));
    ASSERT_TRUE(QDir(programFolder()).mkdir("taken.htm"));
    MessageScript script;
    EXPECT_FALSE(exporter.ExportToExcelFile("taken.xlsx", g));
    EXPECT_FALSE(exporter.ExportToHTMLFile("taken.htm", g));
    ASSERT_EQ(script.shown().size(), 2u);
    EXPECT_EQ(script.shown()[0].text, "File Allready Open !!!\r\nPlease Close this File Before Exporting.");
    EXPECT_TRUE(QDir(programFolder()).entryList(QDir::Files).isEmpty());
    // A folder that does not exist is refused naming it, and writes nothing.
    EXPECT_FALSE(exporter.ExportToHTMLFile(QDir(programFolder()).filePath("missing/x.htm"), g));
    // Guards the look at the last message: without a new one, back() would be the message of an
    // earlier failure.
    ASSERT_GT(script.shown().size(), 2u);
    EXPECT_EQ(script.shown().back().text,
              QStringLiteral("The file %1 cannot be written: the folder %2 does not exist.")
                  .arg(QDir(programFolder()).filePath("missing/x.htm"), QDir(programFolder()).filePath("missing")));
    EXPECT_FALSE(QDir(programFolder()).exists("missing"));
}
