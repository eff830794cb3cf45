/*
 * Drives two modal pick windows, frmUtilVchType and frmUtilGrid, with simulated keys and clicks
 * and checks what they hand back. A test sets the mode with setFormType, shows the window with
 * exec and reads the result from the same object: FormType is 0 after a choice and still the mode
 * after a cancel. Because exec blocks, the keys run from a ModalDriver step prepared before it.
 * The company selection tests also work on state held by the hub, its SelectedCompanies list and
 * its data directory.
 */
#include "masters/MastersFixture.h"
#include "support/MessageScript.h"
#include "support/ModalDriver.h"

#include "SmartTextBox.h"
#include "clsConfigFeatureAccount.h"
#include "clsConfigFeatureInventory.h"
#include "clsConfigInvLabel.h"
#include "frmUtilGrid.h"
#include "frmUtilVchType.h"
#include "modCommon.h"
#include "ui/VSFlexGrid.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>

// Readable failures.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

// The company's masters with a few of the tests' own: an account with an alias and two item
// groups.
class UtilDialogsTest : public MastersTest
{
protected:
    void SetUp() override
    {
        MastersTest::SetUp();
        // This name lives in modGloble, outside the fixture, so it is emptied for each test; one
        // left by an earlier test would carry over.
        modGloble::setEscControlName(QString());
        // Type 2 masters show up in the Ledgers mode and type 5 in ItemGroups.
        addMaster(5001, 2, QStringLiteral("Zenith Traders"), kSundryDebtors, QStringLiteral("Apex"));
        // Footwear gets the lower code, so a list in code order instead of name order would fail
        // the group test.
        addMaster(5101, 5, QStringLiteral("Footwear"), 0);
        addMaster(5102, 5, QStringLiteral("Bags"), 0);
    }

    // Shows the pick list and runs the keys on it; the window is then closed (or was).
    static void run(frmUtilVchType& pick, const std::function<void(frmUtilVchType&)>& keys)
    {
        // The step has to exist before exec, which does not return until the window closes. It
        // holds pick and keys by reference; both outlive the call.
        ModalDriver driver({[&pick, &keys](QWidget*) {
            QTRY_VERIFY(pick.txtSmartCombo()->hasFocus());
            keys(pick);
            // Keys that took a row or cancelled have closed the window already. Otherwise reject
            // ends exec, and FormType keeps its mode, so a choice that was not taken shows up in
            // the checks.
            if (pick.isVisible())
                pick.reject();
        }});
        pick.exec();
    }
    // Every key goes to the text box, Down and Return included; the box passes their effect on to
    // the list.
    static void press(frmUtilVchType& pick, Qt::Key key) { QTest::keyClick(pick.txtSmartCombo(), key); }
    static QString current(frmUtilVchType& pick)
    {
        // Row is negative when no row is selected, which gives an empty text instead of a read
        // outside the grid.
        VSFlexGrid* list = pick.vsfSmartCombo();
        return list->Row() < 0 ? QString() : list->TextMatrix(list->Row(), 0);
    }
    static QStringList column(const VSFlexGrid* grid, int col, int from = 0)
    {
        // Reads from the given row to the last, so 1 skips a heading or a fixed first entry. A
        // start past the end gives an empty list.
        QStringList texts;
        for (int r = from; r < grid->Rows(); ++r)
            texts << grid->TextMatrix(r, col);
        return texts;
    }
};

} // namespace

TEST_F(UtilDialogsTest, TakingAllOfVoucherTypesGivesMinusOneAndKeepsTheCallersCodePath)
{
    frmUtilVchType pick;
    pick.setFormType(frmUtilVchType::VoucherTypes);
    // A value set beforehand shows whether the window writes the path: this mode leaves it alone,
    // while taking Primary in the group tree empties it.
    pick.setMasterCodeString1(QStringLiteral("kept"));
    run(pick, [](frmUtilVchType& p) {
        EXPECT_EQ(p.lblLabel()->text(), QStringLiteral("Voucher Type"));
        // The first row is current before any key is pressed, so a single Return takes it.
        EXPECT_EQ(current(p), QStringLiteral("-ALL-"));
        press(p, Qt::Key_Return);
    });
    EXPECT_EQ(pick.FormType(), 0);
    EXPECT_EQ(pick.MasterCode1(), -1);
    EXPECT_EQ(pick.MasterName1(), QStringLiteral("-ALL-"));
    EXPECT_EQ(pick.MasterCodeString1(), QStringLiteral("kept"));
    // The kinds after it are sorted by name.
    QStringList kinds = column(pick.vsfSmartCombo(), 0, 1);
    QStringList sorted = kinds;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(kinds, sorted);
    // An empty list would pass the sorting check, so one known kind is asked for as well.
    EXPECT_TRUE(kinds.contains(QStringLiteral("Sales")));
}

TEST_F(UtilDialogsTest, GroupTreeListsAllAndPrimaryFirstAndTakesTheirCodes)
{
    frmUtilVchType pick;
    pick.setFormType(frmUtilVchType::ItemGroups);
    pick.setMasterCodeString1(QStringLiteral("kept"));
    run(pick, [](frmUtilVchType& p) {
        const VSFlexGrid* list = p.vsfSmartCombo();
        EXPECT_EQ(list->TextMatrix(0, 0), QStringLiteral("--   ALL   --"));
        EXPECT_EQ(list->TextMatrix(0, 2), QStringLiteral("--   ALL   --"));
        EXPECT_EQ(list->TextMatrix(1, 0), QStringLiteral("-- Primary --"));
        // Rows 0 and 1 are the fixed entries, so the groups start at row 2. Just two are compared,
        // which leaves room for others after them.
        EXPECT_EQ(column(list, 0, 2).mid(0, 2), QStringList({"Bags", "Footwear"}));
        EXPECT_EQ(current(p), QStringLiteral("--   ALL   --"));
        press(p, Qt::Key_Down);
        EXPECT_EQ(current(p), QStringLiteral("-- Primary --"));
        press(p, Qt::Key_Return);
        press(p, Qt::Key_Return);
    });
    EXPECT_EQ(pick.FormType(), 0);
    // Primary is code 0, the same value SetUp passes as the parent of the two groups.
    EXPECT_EQ(pick.MasterCode1(), 0);
    EXPECT_EQ(pick.MasterName1(), QStringLiteral("-- Primary --"));
    EXPECT_EQ(pick.MasterCodeString1(), QString());
}

TEST_F(UtilDialogsTest, AnAliasIsListedTwiceAndTheMastersOwnRowIsStartedOnAndTaken)
{
    frmUtilVchType pick;
    pick.setFormType(frmUtilVchType::Ledgers);
    pick.setMasterCode1(5001);
    run(pick, [](frmUtilVchType& p) {
        const VSFlexGrid* list = p.vsfSmartCombo();
        // Column 0 holds the shown text, column 1 the code and column 2 the master's own name. For
        // the alias row these are Apex, 5001 and Zenith Traders, and a taken row gives back the
        // name from column 2.
        const int alias = list->FindRow(QStringLiteral("Apex"), 0, 0);
        // A row that is not found is negative. The assertion leaves just this lambda, so run still
        // closes the window.
        ASSERT_GE(alias, 0);
        EXPECT_EQ(list->TextMatrix(alias, 1), QStringLiteral("5001"));
        EXPECT_EQ(list->TextMatrix(alias, 2), QStringLiteral("Zenith Traders"));
        EXPECT_GT(list->FindRow(QStringLiteral("Zenith Traders"), 0, 0), alias);
        // Starting on the code selects the name row, not the alias row before it.
        EXPECT_EQ(current(p), QStringLiteral("Zenith Traders"));
        // Taking the alias row gives the master's own name.
        p.txtSmartCombo()->clear();
        QTest::keyClicks(p.txtSmartCombo(), QStringLiteral("Ape"));
        EXPECT_EQ(current(p), QStringLiteral("Apex"));
        press(p, Qt::Key_Return);
        press(p, Qt::Key_Return);
    });
    EXPECT_EQ(pick.FormType(), 0);
    EXPECT_EQ(pick.MasterCode1(), 5001);
    EXPECT_EQ(pick.MasterName1(), QStringLiteral("Zenith Traders"));
    // For a ledger the path is filled in along with the code and the name.
    EXPECT_EQ(pick.MasterCodeString1(), pathOf(5001));
}

TEST_F(UtilDialogsTest, EscTwiceClosesWithoutAChoiceWhateverTheBoxHolds)
{
    frmUtilVchType pick;
    pick.setFormType(frmUtilVchType::ItemGroups);
    pick.setMasterCode1(5102);
    run(pick, [](frmUtilVchType& p) {
        // Foo leads towards Footwear, code 5101. MasterCode1 still being 5102 afterwards shows
        // that a cancel does not take what was typed.
        QTest::keyClicks(p.txtSmartCombo(), QStringLiteral("Foo"));
        press(p, Qt::Key_Escape);
        EXPECT_TRUE(p.isVisible());
        press(p, Qt::Key_Escape);
        EXPECT_FALSE(p.isVisible());
    });
    EXPECT_EQ(pick.FormType(), frmUtilVchType::ItemGroups);
    EXPECT_EQ(pick.MasterCode1(), 5102);
    EXPECT_EQ(pick.MasterName1(), QString());
}

TEST_F(UtilDialogsTest, AnEmptyListTakesNothingAndARowWithoutAReadableCodeNeverCloses)
{
    frmUtilVchType empty;
    // This mode has no rows here, so Return has nothing to take and must leave the window open.
    empty.setFormType(51);
    run(empty, [](frmUtilVchType& p) {
        press(p, Qt::Key_Return);
        EXPECT_TRUE(p.isVisible());
        // With nothing in the box a single Esc closes the window; the test above, with text typed,
        // needs two.
        press(p, Qt::Key_Escape);
        EXPECT_FALSE(p.isVisible());
    });
    EXPECT_EQ(empty.FormType(), 51);

    // No mode is set on this window: the caller supplies the heading and the rows, each a shown
    // text and its code as text.
    frmUtilVchType own;
    // No row has the code 7, so the list starts on its first row, Broken.
    own.setMasterCode1(7);
    own.setFormHeadder(QStringLiteral("Change Invoice"));
    own.setCols(2);
    // The code x7 is not a number, so Return on this row does nothing. One Down reaches the row
    // with 12, and there a Return closes the window with that code.
    own.AddItem1(QStringLiteral("Broken"), QStringLiteral("x7"));
    own.AddItem1(QStringLiteral("Sales Order"), QStringLiteral("12"));
    run(own, [](frmUtilVchType& p) {
        EXPECT_EQ(p.lblLabel()->text(), QStringLiteral("Change Invoice"));
        press(p, Qt::Key_Return);
        EXPECT_TRUE(p.isVisible());
        press(p, Qt::Key_Down);
        press(p, Qt::Key_Return);
        EXPECT_FALSE(p.isVisible());
    });
    EXPECT_EQ(own.FormType(), 0);
    EXPECT_EQ(own.MasterCode1(), 12);
    EXPECT_EQ(own.MasterName1(), QStringLiteral("Sales Order"));
}

TEST_F(UtilDialogsTest, AHeadingSetBeforeTheModeLoadsTheCallersEmptyList)
{
    frmUtilVchType pick;
    // Setting the heading already loads the window, while no mode is known yet, so the mode set
    // afterwards no longer fills the list. A caller who wants the mode's rows has to set the mode
    // first.
    pick.setFormHeadder(QStringLiteral("Early"));
    pick.setFormType(frmUtilVchType::ItemGroups);
    EXPECT_EQ(pick.vsfSmartCombo()->Rows(), 0);
    EXPECT_EQ(pick.lblLabel()->text(), QStringLiteral("Early"));
}

TEST_F(UtilDialogsTest, FixedListsAndTheirHeadings)
{
    // The settings are changed before any window loads, because lists and headings are built from
    // them. Label 8 turns into the heading "Agent Names", and with return goods off "Sales Return
    // Vch Type" is left out.
    company->ConfigAccount()->setMaintainSalesPurchVoucher(true);
    company->ConfigInventory()->setEnableReturnGoods(false);
    // The bar is part of the label and must come through as plain text, giving the single entry
    // "Colour|Tone Master".
    company->ConfigInvLabel()->setLabel(6, QStringLiteral("Colour|Tone"));
    company->ConfigInvLabel()->setLabel8(QStringLiteral("Agent"));
    struct Case
    {
        int mode;
        const char* heading;
        QStringList firstRows;
    };
    // The number is decimal: character 20 is a control character, which sorts before letters and
    // digits. It stands in front of the fixed entries.
    const QString mark = QString(QChar(20));
    // Month names depend on the system locale, so the expected ones are asked from it too. The
    // list starts at April, month 4.
    const Case cases[] = {
        {frmUtilVchType::PriceUpdate, "Update Item Price", {"SP = MRP - Tax", "SP = MRP"}},
        {frmUtilVchType::PrintingModes, "Printing Mode", {"Dos (Draft) Mode", "Windows Mode"}},
        {frmUtilVchType::Months, "Month Name", {QLocale::system().standaloneMonthName(4), QLocale::system().standaloneMonthName(5)}},
        {frmUtilVchType::Salesmen, "Agent Names", {mark + " Not mentioned"}},
        {frmUtilVchType::MastersWithAll, "Master Names", {mark + " ALL"}},
    };
    for (const Case& c : cases) {
        // Each case gets a new window, since a loaded one keeps its rows and heading.
        frmUtilVchType pick;
        pick.setFormType(c.mode);
        pick.setMasterFormType(5);
        // Load fills the list and the heading without showing the window, so no driver is needed.
        pick.Load();
        EXPECT_EQ(pick.lblLabel()->text(), QString::fromLatin1(c.heading)) << c.mode;
        EXPECT_EQ(column(pick.vsfSmartCombo(), 0).mid(0, c.firstRows.size()), c.firstRows) << c.mode;
    }
    frmUtilVchType kinds;
    kinds.setFormType(frmUtilVchType::AllVoucherTypes);
    kinds.Load();
    const QStringList names = column(kinds.vsfSmartCombo(), 0);
    EXPECT_TRUE(names.contains(QStringLiteral("Sales Vch Type")));
    EXPECT_FALSE(names.contains(QStringLiteral("Sales Return Vch Type")));
    // The entry for all belongs to the VoucherTypes mode and must not appear in this one.
    EXPECT_FALSE(names.contains(QStringLiteral("-ALL-")));

    frmUtilVchType types;
    types.setFormType(frmUtilVchType::MasterTypes);
    types.Load();
    const VSFlexGrid* list = types.vsfSmartCombo();
    const int colour = list->FindRow(QStringLiteral("Colour|Tone Master"), 0, 0);
    ASSERT_GE(colour, 0);
    EXPECT_EQ(list->TextMatrix(colour, 1), QStringLiteral("52"));
    // The count is exact: a kind added to this mode or taken from it has to be changed here as
    // well.
    EXPECT_EQ(list->Rows(), 22);
}

TEST_F(UtilDialogsTest, TheMasterSelectionStartsAllMarkedAndGivesTheMarkedCodes)
{
    // Clears the type first, so the list holds exactly the two masters added next. Orbit has the
    // lower code but comes second by name.
    db().execute(QStringLiteral("DELETE FROM Master WHERE MasterType = 101"));
    addMaster(5201, 101, QStringLiteral("Orbit"), 0);
    addMaster(5202, 101, QStringLiteral("Crest"), 0);
    frmUtilGrid grid;
    grid.setMasterType(101);
    grid.setFormType(frmUtilGrid::MasterList);
    // One grid object is shown three times, so its marks carry over. Unlike run, this helper does
    // not close the window: the keys must end with F12 or with Esc twice.
    const auto show = [&grid](const std::function<void(VSFlexGrid*)>& keys) {
        // An accepted showing leaves FormType at 0, so the mode is set again each time.
        grid.setFormType(frmUtilGrid::MasterList);
        ModalDriver driver({[&grid, &keys](QWidget*) {
            QTRY_VERIFY(grid.vsfGrid()->hasFocus());
            keys(grid.vsfGrid());
        }});
        grid.exec();
    };
    show([](VSFlexGrid* list) {
        // Row 0 is the heading, so reading starts at row 1. A mark is the text -1, no mark is 0.
        EXPECT_EQ(column(list, 0, 1), QStringList({"-1", "-1"}));
        EXPECT_EQ(column(list, 1, 1), QStringList({"Crest", "Orbit"}));
        QTest::keyClick(list, Qt::Key_F12);
    });
    EXPECT_EQ(grid.FormType(), 0);
    // The codes come in list order, Crest before Orbit, not in order of code.
    EXPECT_EQ(grid.CodeString(), QStringLiteral("5202,5201"));

    // The marks stay for the next showing; Esc twice changes nothing.
    show([](VSFlexGrid* list) {
        // Space turns the mark of the current row, which is row 1 at the start.
        QTest::keyClick(list, Qt::Key_Space);
        EXPECT_EQ(list->TextMatrix(1, 0), QStringLiteral("0"));
        QTest::keyClick(list, Qt::Key_Escape);
        QTest::keyClick(list, Qt::Key_Escape);
    });
    EXPECT_EQ(grid.FormType(), frmUtilGrid::MasterList);
    EXPECT_EQ(grid.CodeString(), QStringLiteral("5202,5201"));
    show([](VSFlexGrid* list) {
        EXPECT_EQ(column(list, 0, 1), QStringList({"0", "-1"}));
        // F5 turns every mark round: 0 and -1 become -1 and 0. The two presses below cancel each
        // other, so the click starts from -1 and 0 again.
        QTest::keyClick(list, Qt::Key_F5);
        EXPECT_EQ(column(list, 0, 1), QStringList({"-1", "0"}));
        QTest::keyClick(list, Qt::Key_F5);
        QTest::keyClick(list, Qt::Key_F5);
        // The model does not count the heading, so its row 1 is grid row 2, Orbit. The click marks
        // it, and both rows are then -1.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(list->model()->index(1, 1)).center());
        EXPECT_EQ(column(list, 0, 1), QStringList({"-1", "-1"}));
        // Turns both marks to 0, so F12 accepts an empty choice; FormType 0 tells that apart from
        // a cancel.
        QTest::keyClick(list, Qt::Key_F5);
        QTest::keyClick(list, Qt::Key_F12);
    });
    EXPECT_EQ(grid.FormType(), 0);
    EXPECT_EQ(grid.CodeString(), QString());
}

TEST_F(UtilDialogsTest, TheCompanySelectionListsOnlyCompaniesAndReplacesTheChosenOnes)
{
    const QDir data(dataDirectory());
    // Comp0002 has no database file and Comp0003 has one that is no database. Neither may be
    // listed.
    ASSERT_TRUE(data.mkpath(QStringLiteral("Comp0002")));
    ASSERT_TRUE(data.mkpath(QStringLiteral("Comp0003")));
    QFile junk(data.filePath(QStringLiteral("Comp0003/Data.db")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("no database");
    junk.close();
    const QString own = data.filePath(QStringLiteral("Comp0001/Data.db"));
    // The table may or may not have a row already; both branches end with the name checked below.
    if (count(QStringLiteral("SELECT COUNT(*) FROM COMPANY_MASTER")) == 0)
        db().execute(QStringLiteral("INSERT INTO COMPANY_MASTER (COMPANY_CODE, COMPANY_NAME) VALUES (1, 'Shree Traders')"));
    else
        db().execute(QStringLiteral("UPDATE COMPANY_MASTER SET COMPANY_NAME = 'Shree Traders'"));
    const QString gone = data.filePath(QStringLiteral("Comp0009/Data.db"));
    // SelectedCompanies gives a reference, so this replaces the hub's own list. The first path has
    // no company behind it and must be gone after Ok.
    hub().SelectedCompanies() = {gone, own};

    // Catches messages while the list is built: the unreadable file must be passed over silently.
    MessageScript none;
    frmUtilGrid grid;
    grid.setFormCaption(QStringLiteral("Select Company Name"));
    grid.setFormType(frmUtilGrid::Companies);
    {
        ModalDriver driver({[&grid, &own](QWidget*) {
            VSFlexGrid* list = grid.vsfGrid();
            QTRY_VERIFY(list->hasFocus());
            ASSERT_EQ(list->Rows(), 2);
            EXPECT_EQ(list->TextMatrix(0, 1), QStringLiteral("Company Name"));
            EXPECT_EQ(list->TextMatrix(1, 1), QStringLiteral("Shree Traders"));
            // The hidden column 2 carries the path, and that is what Ok puts into
            // SelectedCompanies.
            EXPECT_EQ(list->TextMatrix(1, 2), own);
            EXPECT_EQ(list->TextMatrix(1, 0), QStringLiteral("-1"));
            EXPECT_TRUE(list->ColHidden(2));
            grid.cmdOk()->click();
        }});
        grid.exec();
    }
    EXPECT_TRUE(none.texts().isEmpty());
    EXPECT_EQ(grid.FormType(), 0);
    EXPECT_EQ(hub().SelectedCompanies(), QStringList{own});
}

TEST_F(UtilDialogsTest, NoCompaniesGiveAnEmptyListAndOkEmptiesTheSelection)
{
    ASSERT_TRUE(QDir(programFolder()).mkpath(QStringLiteral("Empty")));
    hub().setDataDirectory(programFile(QStringLiteral("Empty")));
    hub().SelectedCompanies() = {QStringLiteral("/old/Comp0004/Data.db")};
    frmUtilGrid grid;
    grid.setFormType(frmUtilGrid::Companies);
    {
        ModalDriver driver({[&grid](QWidget*) {
            // The one row is the heading. Space and F5 have no company to mark, and Ok must still
            // work after them.
            EXPECT_EQ(grid.vsfGrid()->Rows(), 1);
            QTest::keyClick(grid.vsfGrid(), Qt::Key_Space);
            QTest::keyClick(grid.vsfGrid(), Qt::Key_F5);
            grid.cmdOk()->click();
        }});
        grid.exec();
    }
    EXPECT_TRUE(hub().SelectedCompanies().isEmpty());
    EXPECT_EQ(frmUtilGrid::Toggled(QStringLiteral("0")), QStringLiteral("-1"));
    EXPECT_EQ(frmUtilGrid::Toggled(QStringLiteral("-1")), QStringLiteral("0"));
}
