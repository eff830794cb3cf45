#include "MasterWindowsFixture.h"

#include "clsConfigFeature.h"
#include "clsWindowOpener.h"
#include "frmMasterStdNarrationList.h"
#include "frmUtilitySaveFile.h"
#include "printing/StandInPrinter.h"
#include "support/WindowsOpened.h"
#include "transactions/windows/ProgramPrinting.h"
#include "ui/VSFlexGrid.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <memory>

namespace {

using WindowKeys::Show;

// The list's prints reach the printing layer's preview and printer, and its export the save
// window, each registered as the program registers it; the text-mode printer's command stands
// in for the system's lp.
class NarrationListWindowTest : public MasterWindowsTest
{
protected:
    void SetUp() override
    {
        // The base comes first: the company whose configuration is set below exists only after it
        // has run.
        MasterWindowsTest::SetUp();
        printing = std::make_unique<ProgramPrinting>();
        clsWindowOpener::Register(QStringLiteral("frmUtilitySaveFile"),
                                  [](QWidget* owner) { return new frmUtilitySaveFile(owner); });
        // The mode is set before a test shows its window, so that its prints take the text path: a
        // plain Master.tmp and a raw job for the printer command.
        company->ConfigGenral()->setPrintingMode(QStringLiteral("DOS"));
    }
    // Undoes SetUp in reverse. Jobs are waited for first, so that none is still reading its file
    // while the fixture is taken down, and the base goes last because the printing layer was built
    // on top of it.
    void TearDown() override
    {
        StandInPrinter::WaitForJobs();
        clsWindowOpener::Unregister(QStringLiteral("frmUtilitySaveFile"));
        printing.reset();
        MasterWindowsTest::TearDown();
    }
    // Writes the row straight into the table, past the narration window and its checks. The type
    // is the voucher type's number, which the list shows by name: 2 as Purchase, 9 as Sales. A
    // second line left out shows as an empty cell.
    void addNarration(int code, int type, const QString& line1, const QString& line2 = QString())
    {
        db().execute("INSERT INTO StdNarr (Code, VchType, Narration1, Narration2) VALUES (?, ?, ?, ?)",
                     {code, type, line1, line2});
    }
    qint64 narrations() const { return count("SELECT COUNT(*) FROM StdNarr"); }
    // Collects one column from row 1 on, since row 0 holds the headings. With two narrations the
    // result has two texts, so comparing it with a full list also checks the number of rows. In
    // this class the name hides the base fixture's column(), which reads a field of the Master
    // table.
    static QStringList column(const frmMasterStdNarrationList& window, int col)
    {
        QStringList texts;
        const VSFlexGrid& grid = *window.Grid();
        for (int row = 1; row < grid.Rows(); ++row)
            texts << grid.TextMatrix(row, col);
        return texts;
    }
    // Alt is the default modifier because the list's commands are Alt keys; Enter has to be sent
    // with NoModifier. The events are processed afterwards so that work the key has only queued is
    // done before the test looks at the result.
    static void Press(frmMasterStdNarrationList& window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::AltModifier)
    {
        window.Grid()->setFocus();
        QTest::keyClick(window.Grid(), key, modifiers);
        QApplication::processEvents();
    }
    // Reads the file a preview or print has left, empty when there is none. Golden gives a marker
    // text for a file it can't open, so two missing files don't compare as equal.
    QByteArray Printed() const
    {
        QFile file(programFile(QStringLiteral("Master.tmp")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static QByteArray Golden(const char* name)
    {
        QFile file(QDir(testSourceFolder(QStringLiteral("masters/windows/golden"))).filePath(QString::fromLatin1(name)));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("missing golden file");
    }
    // Alt+E with the program's save window answered by keys: the format chosen, the name typed, F12.
    static void Export(frmMasterStdNarrationList& window, const QString& format, const QString& name)
    {
        // The driver has to be in place before the key goes out: the save window runs modally
        // inside Press, which comes back only after the F12 in this step has closed it.
        ModalDriver driver({[format, name](QWidget* dialog) {
            EXPECT_EQ(dialog->objectName(), "frmUtilitySaveFile");
            chooseIn(dialog, 1, format);
            type(dialog, "txtSmartText_2", name);
            pressKey(dialog, Qt::Key_F12);
        }});
        Press(window, Qt::Key_E);
    }

    // Held by pointer so that its life lies between the base's SetUp and TearDown and not that of
    // the whole fixture object.
    std::unique_ptr<ProgramPrinting> printing;
    // A plain member, so it stands in from before SetUp until after TearDown, longer than any
    // window or job of a test.
    StandInPrinter lp;
};

} // namespace

// The rows go in as Sales, then Purchase, and are expected the other way round, so the order comes
// from the voucher type and not from the code or the order of insertion.
TEST_F(NarrationListWindowTest, NarrationsAreListedByVoucherTypeWithTheirCodesHidden)
{
    addNarration(1, 9, QStringLiteral("Sold"), QStringLiteral("for cash"));
    addNarration(2, 2, QStringLiteral("Bought | paid"));
    frmMasterStdNarrationList window;
    ASSERT_TRUE(Show(window));
    EXPECT_EQ(window.windowTitle(), "List Of Std. Narration");
    EXPECT_EQ(window.Label(0)->text(), "List Of Standtrad Narrations");
    const VSFlexGrid& grid = *window.Grid();
    EXPECT_EQ(grid.TextMatrix(0, 1), "Narration Line 1");
    EXPECT_EQ(column(window, 0), QStringList({"Purchase", "Sales"}));
    // A "|" typed in a narration stays in its cell.
    EXPECT_EQ(column(window, 1), QStringList({"Bought | paid", "Sold"}));
    EXPECT_EQ(column(window, 2), QStringList({"", "for cash"}));
    // Column 3 carries the code as text. It is hidden from the user but tells which record a row
    // stands for.
    EXPECT_EQ(column(window, 3), QStringList({"2", "1"}));
    EXPECT_TRUE(grid.ColHidden(3));
    EXPECT_FALSE(grid.ColHidden(2));
    EXPECT_EQ(grid.Row(), 1);
}

// The flag selects what is listed and has to be set before Show. A fresh company's series fill 30
// rows under the heading, 31 in all. An unknown flag reads nothing and leaves a grid of 20 rows
// that are blank below the heading.
TEST_F(NarrationListWindowTest, TheSeriesListShowsTypeAndNameAndAnotherFlagListsNothing)
{
    {
        frmMasterStdNarrationList window;
        window.setFlag(QStringLiteral("SERIES"));
        ASSERT_TRUE(Show(window));
        const VSFlexGrid& grid = *window.Grid();
        EXPECT_EQ(grid.Rows(), 31);
        EXPECT_EQ(grid.TextMatrix(0, 1), "Name");
        EXPECT_TRUE(grid.ColHidden(2));
        EXPECT_EQ(grid.TextMatrix(1, 0), "Purchase");
        EXPECT_EQ(grid.TextMatrix(1, 1), "Main");
        EXPECT_EQ(grid.TextMatrix(1, 3), "552");
    }
    frmMasterStdNarrationList window;
    window.setFlag(QStringLiteral("OTHER"));
    ASSERT_TRUE(Show(window));
    const VSFlexGrid& grid = *window.Grid();
    EXPECT_EQ(grid.Rows(), 20);
    EXPECT_EQ(grid.TextMatrix(0, 0), "Voucher Type");
    EXPECT_TRUE(grid.TextMatrix(0, 1).isEmpty());
    EXPECT_TRUE(grid.TextMatrix(1, 0).isEmpty());
}

// With no narration the current row is 0, the heading, and each command has to cope with that.
// Four keys bring just two messages, and neither the delete question nor the print question is
// among them.
TEST_F(NarrationListWindowTest, AnEmptyListOpensNothingDeletesNothingAndPrintsNothing)
{
    WindowsOpened windows({QStringLiteral("frmMasterStdNarrationAdd"), QStringLiteral("frmPrintPreview")});
    frmMasterStdNarrationList window;
    ASSERT_TRUE(Show(window));
    EXPECT_EQ(window.Grid()->Row(), 0);
    MessageScript script;
    Press(window, Qt::Key_Return, Qt::NoModifier);
    Press(window, Qt::Key_D);
    Press(window, Qt::Key_V);
    Press(window, Qt::Key_P);
    EXPECT_EQ(script.texts(), QStringList({"No Data For Printing", "No Master Found"}));
    EXPECT_EQ(script.shown()[0].icon, 4);
    EXPECT_TRUE(windows.opened.empty());
    EXPECT_FALSE(QFile::exists(programFile(QStringLiteral("Master.tmp"))));
    // Waiting first makes the check mean something: a job sent by mistake could otherwise arrive
    // after the calls were read.
    StandInPrinter::WaitForJobs();
    EXPECT_TRUE(lp.Calls().isEmpty());
}

// Row 2 holds code 2, as the types 2, 9 and 19 follow one another. The save adds a row of type 3
// above it, so "Sold again" moves to row 3 while the current row stays 2: the list keeps the row
// number, not the narration.
TEST_F(NarrationListWindowTest, EnterAltersARowAndASaveThereReloadsTheListOnTheSameRow)
{
    addNarration(1, 2, QStringLiteral("Bought"));
    addNarration(2, 9, QStringLiteral("Sold"));
    addNarration(3, 19, QStringLiteral("Paid"));
    WindowsOpened entries({QStringLiteral("frmMasterStdNarrationAdd")});
    frmMasterStdNarrationList window;
    ASSERT_TRUE(Show(window));
    window.Grid()->setRow(2);
    // Closed without saving: nothing is read again.
    Press(window, Qt::Key_Return, Qt::NoModifier);
    ASSERT_EQ(entries.opened.size(), 1u);
    EXPECT_EQ(entries.opened[0].properties.value("NarrationCode").toInt(), 2);
    EXPECT_TRUE(entries.opened[0].properties.value("SubForm").toBool());

    // While the real narration window is up, what its save leaves is written (the narration
    // window's own save is tested with it).
    entries.whenShown = [this](WindowsOpened::Opened&) {
        db().execute("UPDATE StdNarr SET Narration1 = 'Sold again' WHERE Code = 2");
        addNarration(4, 3, QStringLiteral("Returned"));
        modGloble::setSavedMasterName(QStringLiteral("Sold again "));
        return true;
    };
    Press(window, Qt::Key_C);
    ASSERT_EQ(entries.opened.size(), 2u);
    // Alt+C opens the window with code 0, which means a new narration, whatever row is current.
    EXPECT_EQ(entries.opened[1].properties.value("NarrationCode").toInt(), 0);
    EXPECT_EQ(column(window, 1), QStringList({"Bought", "Returned", "Sold again", "Paid"}));
    EXPECT_EQ(window.Grid()->Row(), 2);
    EXPECT_TRUE(modGloble::SavedMasterName().isEmpty());
}

// The answers are button numbers, 1 for No and 0 for Yes, and one is used up by each question.
// From row 2 of three, the first Yes removes Narration 2 and row 2 now shows Narration 3; the next
// removes that and falls back to row 1; the last leaves row 0.
TEST_F(NarrationListWindowTest, DeletingKeepsTheRowNumberOrTakesTheNewLastRow)
{
    for (int code = 1; code <= 3; ++code)
        addNarration(code, 9, QStringLiteral("Narration %1").arg(code));
    frmMasterStdNarrationList window;
    ASSERT_TRUE(Show(window));
    MessageScript script({1, 0, 0, 0});
    window.Grid()->setRow(2);
    // No keeps it.
    Press(window, Qt::Key_D);
    EXPECT_EQ(narrations(), 3);
    Press(window, Qt::Key_D);
    EXPECT_EQ(column(window, 1), QStringList({"Narration 1", "Narration 3"}));
    EXPECT_EQ(window.Grid()->Row(), 2);
    Press(window, Qt::Key_D);
    EXPECT_EQ(column(window, 1), QStringList{"Narration 1"});
    EXPECT_EQ(window.Grid()->Row(), 1);
    Press(window, Qt::Key_D);
    EXPECT_EQ(narrations(), 0);
    EXPECT_EQ(window.Grid()->Row(), 0);
    EXPECT_EQ(script.texts().count("Do You Want Delete Master ???"), 4);
}

TEST_F(NarrationListWindowTest, ASeriesOfAVoucherStaysListedAfterItsRefusal)
{
    // 552 is the code of the Purchase series "Main", which stands in row 1 of the series list, so
    // the delete below hits a series that this voucher uses.
    db().execute("INSERT INTO Trans1 (VchCode, VchType, VchSeriesCode) VALUES (1, 2, 552)");
    frmMasterStdNarrationList window;
    window.setFlag(QStringLiteral("SERIES"));
    ASSERT_TRUE(Show(window));
    MessageScript script({0});
    Press(window, Qt::Key_D);
    EXPECT_EQ(script.texts(), QStringList({"Do You Want Delete Master ???",
                                           "Series Name Can't Deleted\r\nSeries Exist in Some Transactions."}));
    // Nothing has gone: still the heading and 30 series, with the same row current.
    EXPECT_EQ(window.Grid()->Rows(), 31);
    EXPECT_EQ(window.Grid()->Row(), 1);
}

// The same rows are previewed and then printed, and both have to give the same golden text. The
// lines per page are set before the print because they decide where the pages break; the number in
// each narration is padded to three digits, 001 to 110, so the texts are equally long.
TEST_F(NarrationListWindowTest, PreviewWritesMasterTmpAndPrintAsksFirst)
{
    company->setName1(QStringLiteral("Shree Traders"));
    company->ConfigGenral()->setLinePerPage(60);
    // 110 rows of one line, but the last of two: 51 rows on page 1, 56 on page 2, 3 on page 3.
    for (int code = 1; code <= 110; ++code)
        addNarration(code, code <= 60 ? 2 : 9, QStringLiteral("Narration %1").arg(code, 3, 10, QLatin1Char('0')),
                     code == 110 ? QStringLiteral("second line") : QString());
    WindowsOpened previews({QStringLiteral("frmPrintPreview")});
    frmMasterStdNarrationList window;
    ASSERT_TRUE(Show(window));
    Press(window, Qt::Key_V);
    ASSERT_EQ(previews.opened.size(), 1u);
    EXPECT_EQ(previews.opened[0].properties.value("WindowCaption").toString(), "List Of Standtrad Narrations");
    EXPECT_EQ(previews.opened[0].properties.value("NoOfCopies").toInt(), 1);
    EXPECT_EQ(previews.opened[0].properties.value("FileName").toString(), "Master.tmp");
    EXPECT_EQ(Printed(), Golden("narrations_60_lines.txt"));
    // A preview prints nothing.
    StandInPrinter::WaitForJobs();
    EXPECT_TRUE(lp.Calls().isEmpty());

    // The preview's file is removed so that what is found later can only come from the print.
    // After the No it must still be missing, which shows that the question comes before the file
    // is written.
    QFile::remove(programFile(QStringLiteral("Master.tmp")));
    MessageScript script({1, 0});
    Press(window, Qt::Key_P);
    EXPECT_FALSE(QFile::exists(programFile(QStringLiteral("Master.tmp"))));
    Press(window, Qt::Key_P);
    StandInPrinter::WaitForJobs();
    // Asked twice, No then Yes; nothing else is said (a failed print would say so).
    EXPECT_EQ(script.texts(), QStringList({"Print Master List ?", "Print Master List ?"}));
    EXPECT_EQ(Printed(), Golden("narrations_60_lines.txt"));
    // One copy of the list's own file, raw, to the system's printer.
    EXPECT_EQ(lp.CallsByName(), QStringList{QStringLiteral("-o raw Master.tmp")});
    EXPECT_EQ(lp.Printed(), Golden("narrations_60_lines.txt"));
    // A print opens no preview.
    EXPECT_EQ(previews.opened.size(), 1u);
}

// The company's name and its print name are given different texts, so the golden file also settles
// which of them the heading uses.
TEST_F(NarrationListWindowTest, TheSeriesPrintUnderTheNarrationHeading)
{
    company->setName1(QStringLiteral("Shree Traders"));
    company->setPrintName(QStringLiteral("SHREE TRADERS, JAIPUR"));
    company->ConfigGenral()->setLinePerPage(72);
    WindowsOpened previews({QStringLiteral("frmPrintPreview")});
    frmMasterStdNarrationList window;
    window.setFlag(QStringLiteral("SERIES"));
    ASSERT_TRUE(Show(window));
    Press(window, Qt::Key_V);
    EXPECT_EQ(previews.opened.size(), 1u);
    EXPECT_EQ(Printed(), Golden("series_72_lines.txt"));
}

// The error message has to name the list's module, no preview may open on whatever stands at that
// path, and the list has to survive the failure.
TEST_F(NarrationListWindowTest, AFailedPrintNeverShowsAnOlderFile)
{
    addNarration(1, 9, QStringLiteral("Sold"));
    WindowsOpened previews({QStringLiteral("frmPrintPreview")});
    // The file cannot be written where a folder of its name stands.
    ASSERT_TRUE(QDir(programFolder()).mkdir(QStringLiteral("Master.tmp")));
    frmMasterStdNarrationList window;
    ASSERT_TRUE(Show(window));
    MessageScript script;
    Press(window, Qt::Key_V);
    EXPECT_TRUE(script.texts().join('|').contains("Module Name : - frmMasterStdNarrationList"));
    EXPECT_TRUE(previews.opened.empty());
    EXPECT_TRUE(window.isVisible());
}

// The narration holds angle brackets to show that the page escapes its text: "<cash>" has to
// arrive as "&lt;cash&gt;". The text format is offered in the save window but answered with a
// message, and no file is left behind.
TEST_F(NarrationListWindowTest, AltEExportsAWebPageAndTheTextFormatWritesNothing)
{
    addNarration(1, 9, QStringLiteral("Sold <cash>"));
    frmMasterStdNarrationList window;
    ASSERT_TRUE(Show(window));
    {
        MessageScript script;
        Export(window, QStringLiteral("HTML File Format (Web)"), QStringLiteral("narrations.htm"));
        EXPECT_TRUE(script.texts().isEmpty()) << script.texts().join('|').toStdString();
    }
    QFile page(programFile(QStringLiteral("narrations.htm")));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QByteArray html = page.readAll();
    EXPECT_TRUE(html.contains("Sold &lt;cash&gt;"));
    EXPECT_TRUE(html.contains("Sales"));

    MessageScript script;
    Export(window, QStringLiteral("Text File Format"), QStringLiteral("narrations.txt"));
    EXPECT_EQ(script.texts(), QStringList{"\"Text File Format\" is not available for this list."});
    EXPECT_FALSE(QFile::exists(programFile(QStringLiteral("narrations.txt"))));
}
