/*
 * Exercises the keyboard shortcut list of frmHouseKeyShortcut against a test database, from what
 * it lists to how it answers keys. The fixture hands a company to the shared hub before a test
 * builds its window, and rows for KeyShortcut are stored before the window too, so that its list
 * can include them. Keys go to the grid and the results are read back from grid cells, labels,
 * recorded messages and the print file.
 */
#include "support/CompanyFixture.h"
#include "support/MessageScript.h"
#include "support/WindowKeys.h"

#include "clsCompany.h"
#include "clsConfigFeature.h"
#include "clsDataManager.h"
#include "clsWindowOpener.h"
#include "db/dbConnection.h"
#include "frmHouseKeyShortcut.h"
#include "ui/VSFlexGrid.h"

#include <QFile>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class HouseKeyShortcutWindowTest : public CompanyTest
{
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        company = std::make_shared<clsCompany>();
        company->setName1(QStringLiteral("Shree Traders"));
        company->ConfigGenral()->setLinePerPage(72);
        hub().setCompanyObject(company);
    }
    // KeyValue is fixed at 5 for each row, which is why the third grid column is later expected to
    // read "5" throughout.
    void add(long user, const QString& key, const QString& function)
    {
        db().execute(QStringLiteral("INSERT INTO KeyShortcut (UserCode, KeyName, KeyValue, KeyFunction) VALUES (?, ?, 5, ?)"),
                     {qlonglong(user), key, function});
    }
    // Starts below the fixed heading rows, so the texts are data alone; a grid with nothing but
    // headings gives an empty list.
    static QStringList column(const VSFlexGrid& grid, int col)
    {
        QStringList texts;
        for (int r = grid.FixedRows(); r < grid.Rows(); ++r)
            texts << grid.TextMatrix(r, col);
        return texts;
    }
    // Alt is the default modifier, so a plain key such as F12 has to pass Qt::NoModifier. Events
    // are processed before returning, so that queued updates are done when the caller checks the
    // grid.
    static void Press(frmHouseKeyShortcut& window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::AltModifier)
    {
        QTest::keyClick(window.Grid(), key, modifiers);
        QApplication::processEvents();
    }
    // A file that cannot be opened and an empty file both give an empty array, so a test that
    // wants to prove a file untouched must first put some text in it.
    QByteArray Printed() const
    {
        QFile file(programFile(QStringLiteral("VchList.tmp")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    std::shared_ptr<clsCompany> company;
};

} // namespace

TEST_F(HouseKeyShortcutWindowTest, WithoutStoredShortcutsListsTheKeyNamesUncounted)
{
    // Makes the table non-empty without giving user 0 a row: the default names must appear because
    // user 0 has none, not because the table is empty.
    add(7, QStringLiteral("Q"), QStringLiteral("another user's"));
    frmHouseKeyShortcut window;
    EXPECT_EQ(window.windowTitle(), "Keyboard Shortcuts");
    const QStringList names = column(*window.Grid(), 0);
    // Asserted rather than expected, because the indexed reads below need a list of this length.
    ASSERT_EQ(names.size(), 64);
    EXPECT_EQ(names, frmHouseKeyShortcut::DefaultKeyNames());
    EXPECT_EQ(names[26], "Ctrl + A");
    EXPECT_EQ(names.last(), "F12");
    EXPECT_FALSE(column(*window.Grid(), 1).contains("another user's"));
    // The label counts stored shortcuts, so it stays at 0 although 64 default names are listed.
    EXPECT_EQ(window.Label(5)->text(), "No of Display Records : 0");
    EXPECT_EQ(window.Grid()->Row(), 1);
}

TEST_F(HouseKeyShortcutWindowTest, StoredShortcutsOfUserZeroAloneAreListedAndSortWithF12)
{
    // Inserted out of order on purpose. The list comes back sorted as text, where "F10" stands
    // before "F2" because '1' is less than '2'.
    add(0, QStringLiteral("F2"), QStringLiteral("Day Book"));
    add(0, QStringLiteral("C"), QStringLiteral("Cash Book"));
    add(0, QStringLiteral("F10"), QStringLiteral("Ledger"));
    add(3, QStringLiteral("A"), QStringLiteral("of user 3"));
    frmHouseKeyShortcut window;
    ASSERT_TRUE(WindowKeys::Show(window));
    VSFlexGrid& grid = *window.Grid();
    EXPECT_EQ(column(grid, 0), QStringList({"C", "F10", "F2"}));
    EXPECT_EQ(column(grid, 2), QStringList({"5", "5", "5"}));
    EXPECT_EQ(window.Label(5)->text(), "No of Display Records : 3");

    grid.setFocus();
    // F12 sorts by the current column, so column 1 is chosen first; its heading takes the
    // highlight colour while column 0 keeps the ordinary one.
    grid.setCol(1);
    QApplication::processEvents();
    EXPECT_EQ(grid.Cell(flexcpBackColor, 0, 1).value<QColor>(), frmListWindow::CurrentColumnColour());
    EXPECT_EQ(grid.Cell(flexcpBackColor, 0, 0).value<QColor>(), frmListWindow::FixedRowColour());
    Press(window, Qt::Key_F12, Qt::NoModifier);
    EXPECT_EQ(column(grid, 1), QStringList({"Cash Book", "Day Book", "Ledger"}));
    // The same key on the same column turns the order round: ascending, descending, then ascending
    // again.
    Press(window, Qt::Key_F12, Qt::NoModifier);
    EXPECT_EQ(column(grid, 1), QStringList({"Ledger", "Day Book", "Cash Book"}));
    Press(window, Qt::Key_F12, Qt::NoModifier);
    EXPECT_EQ(column(grid, 1), QStringList({"Cash Book", "Day Book", "Ledger"}));
}

TEST_F(HouseKeyShortcutWindowTest, MoreRowsLabelsCountWhatLiesOutsideTheView)
{
    frmHouseKeyShortcut window;
    // Low enough that the 64 names do not fit, which the label for the rows below depends on.
    window.resize(800, 300);
    ASSERT_TRUE(WindowKeys::Show(window));
    VSFlexGrid& grid = *window.Grid();
    QApplication::processEvents();
    EXPECT_EQ(window.Label(3)->text(), QString());
    EXPECT_EQ(window.Label(4)->text(), QStringLiteral("%1 more . . .").arg(grid.Rows() - grid.BottomRow()));
    grid.setTopRow(10);
    QApplication::processEvents();
    // Row 0 is the heading, so with row 10 on top the rows 1 to 9 are hidden and the text is "9
    // more . . .".
    EXPECT_EQ(window.Label(3)->text(), QStringLiteral("%1 more . . .").arg(grid.TopRow() - 1));
    // With the heading at row 0, row 64 is the last name; once it is in view nothing is left below
    // and the label empties.
    grid.ShowCell(64, 0);
    QApplication::processEvents();
    EXPECT_EQ(window.Label(4)->text(), QString());
    // One Esc closes a list.
    QTest::keyClick(&grid, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
}

// This layer has no print options window (the printing layer above it has): Alt+V and Alt+P
// say it is not available and write, preview and print nothing. The real print options,
// preview and printer are driven from the main window (HouseKeyShortcutPrintTest).
TEST_F(HouseKeyShortcutWindowTest, WithoutThePrintOptionsWindowNothingIsWrittenPreviewedOrPrinted)
{
    // Leaves a known text in the print file, so that any writing by the two keys would show as a
    // change.
    QFile older(programFile(QStringLiteral("VchList.tmp")));
    ASSERT_TRUE(older.open(QIODevice::WriteOnly));
    older.write("older print");
    older.close();
    frmHouseKeyShortcut window;
    ASSERT_TRUE(WindowKeys::Show(window));
    MessageScript script;
    Press(window, Qt::Key_V);
    Press(window, Qt::Key_P);
    // The preview and the print to the printer, had they been reached, would have said so too.
    EXPECT_EQ(script.texts(), QStringList(2, clsWindowOpener::NotAvailableText("Print Options")));
    EXPECT_EQ(Printed(), QByteArray("older print"));
    EXPECT_TRUE(window.isVisible());
}
