/*
 * Tests the window for units and the window for conversions between them, mostly on window objects
 * made in the test, and through the opener where the modal path matters. A conversion is a Master
 * row of type 16 with the main unit in CM1, the sub unit in CM2 and the factor in D1. Units saved
 * in the first window feed the lists of the second, so several tests pass through both. Results
 * are read from the messages, the table and the modGloble values that a window leaves for its
 * opener.
 */
#include "MasterWindowsFixture.h"
#include "NewCompanyCodes.h"

#include "MasterKind.h"
#include "frmMasterUnitAdd.h"
#include "frmMasterUnitConvAdd.h"
#include "IMainWindow.h"

#include <QDialog>

namespace {

using WindowKeys::Show;
using WindowKeys::Type;


// Adds helpers for conversions. The count starts at 0 in a new company, so the tests can expect
// exact numbers after their own additions.
class UnitWindowsTest : public MasterWindowsTest
{
protected:
    // A conversion stored as the window stores one.
    qint32 addConversion(qint32 main, qint32 sub, double factor)
    {
        // Takes the code after the highest in the whole table, whatever the kind. Two calls in a
        // row therefore give neighbouring codes, which the paging test relies on.
        const qint32 code = db().scalar("SELECT MAX(Code) + 1 FROM Master").toInt();
        db().execute("INSERT INTO Master (Code, MasterType, CM1, CM2, D1) VALUES (?, 16, ?, ?, ?)",
                     {code, main, sub, factor});
        return code;
    }
    qint64 conversions() const { return masters(MasterKind::UnitConversion); }
    // Leaves the Sub Unit field as Enter does.
    static void LeaveSubUnit(frmMasterUnitConvAdd& window) { QTest::keyClick(window.Combo(1), Qt::Key_Return); }
};

} // namespace

// Leaving the name field copies the name into the print name only if it differs from the loaded
// one, and letter case does not count as a difference. PCS. against the loaded Pcs. leaves Pieces
// alone, while Piece is copied.
TEST_F(UnitWindowsTest, ANewNameIsCopiedIntoThePrintNameAndTheLoadedNameLeavesItAlone)
{
    frmMasterUnitAdd window;
    Alter(window, kPcs, QStringLiteral("Pcs."));
    ASSERT_TRUE(Show(window));
    // Set to something other than the name, so that an unwanted copy would show.
    window.Text(1)->setText(QStringLiteral("Pieces"));
    Type(window.Text(0), "PCS.");
    QTest::keyClick(window.Text(0), Qt::Key_Return);
    EXPECT_EQ(window.Text(1)->Text(), "Pieces");
    Type(window.Text(0), "Piece");
    QTest::keyClick(window.Text(0), Qt::Key_Return);
    EXPECT_EQ(window.Text(1)->Text(), "Piece");
}

// A name has to be unique among units only, and there in any letter case: pair is refused because
// of Pair.
TEST_F(UnitWindowsTest, AnotherKindsNameIsAcceptedForAUnit)
{
    frmMasterUnitAdd window;
    ASSERT_TRUE(Show(window));
    MessageScript script;
    // "C" is a sales-tax form, "Main Godown" a material centre; "pair" is a unit.
    for (const char* name : {"C", "Main Godown", "pair"}) {
        Type(window.Text(0), name);
        Save(window.Text(0));
    }
    EXPECT_EQ(script.texts(), QStringList({"Unit Successfully Created", "Unit Successfully Created",
                                           "Master Name Already Exists"}));
    EXPECT_NE(codeOf(MasterKind::Unit, "C"), 0);
    EXPECT_NE(codeOf(MasterKind::Unit, "Main Godown"), 0);
    // The three units of a new company, Mtr, Pair and Pcs., and the two just added.
    EXPECT_EQ(masters(MasterKind::Unit), 5);
}

TEST_F(UnitWindowsTest, ADiscontinuedUnitIsStoredSoAndLeavesTheConversionLists)
{
    {
        frmMasterUnitAdd window;
        ASSERT_TRUE(Show(window));
        Type(window.Text(0), "Box");
        // Return is needed here, because leaving the name is what fills the print name checked
        // below.
        QTest::keyClick(window.Text(0), Qt::Key_Return);
        Type(window.Text(2), "y");
        MessageScript script;
        Save(window.Text(2));
        // The next unit starts afresh, not discontinued.
        EXPECT_EQ(window.Text(2)->Text(), "No");
    }
    const qint32 box = codeOf(MasterKind::Unit, "Box");
    EXPECT_TRUE(column(box, "B11").toBool());
    EXPECT_EQ(column(box, "PrintName").toString(), "Box");
    // Made after the unit was saved, so its lists are read from a table that already holds Box.
    // Both have to leave it out.
    frmMasterUnitConvAdd conversion;
    ASSERT_TRUE(Show(conversion));
    for (int field : {0, 1})
        EXPECT_EQ(Rows(conversion.List(field)), QStringList({"Mtr", "Pair", "Pcs."}));
}

TEST_F(UnitWindowsTest, AUnitInUseIsNotDeletedAndTheWindowStaysOpen)
{
    // The row of another kind refers to Pair through CM1, and that single reference is enough to
    // hold the unit.
    db().execute("INSERT INTO Master (Code, MasterType, Name, CM1) VALUES (900, 6, 'Shirt', ?)", {kPair});
    frmMasterUnitAdd window;
    Alter(window, kPair, QStringLiteral("Pair"));
    ASSERT_TRUE(Show(window));
    MessageScript script({0});
    QTest::mouseClick(DeleteButton(window), Qt::LeftButton);
    ASSERT_EQ(script.texts(), QStringList({"Are You Want Delete\r\nThis Master ???",
                                           "Unit Can't Deleted\r\nUnit Name Use In Masters"}));
    // The messages are kept in the order shown, so index 1 is the refusal that follows the
    // question. The assertion above makes sure that it exists.
    EXPECT_EQ(script.shown()[1].icon, 4);
    EXPECT_TRUE(column(kPair, "Code").isValid());
    EXPECT_TRUE(window.isVisible());
    // A refused deletion leaves the mode at 0, so the opener does not take it for a change.
    EXPECT_EQ(modGloble::SavedMasterMode(), 0);
}

// Goes through the refusals one after the other in a single window, then saves. Mtr to Pcs. is
// already stored, so Pcs. to Mtr counts as the same pair. Each refusal keeps the focus in the
// field to be corrected, and the count of 1 shows that nothing was stored on the way.
TEST_F(UnitWindowsTest, AConversionJoinsTwoDifferentUnitsOnceWithAPositiveFactor)
{
    addConversion(kMtr, kPcs, 10);
    frmMasterUnitConvAdd window;
    ASSERT_TRUE(Show(window));
    EXPECT_EQ(window.windowTitle(), "Unit Conversion - Add");
    EXPECT_EQ(window.Text(2)->Text().toDouble(), 0.0);
    MessageScript script;
    // Leaving the Sub Unit field: the same unit, then the pair the other way round.
    Choose(window, 0, "Pcs.");
    Choose(window, 1, "Pcs.");
    LeaveSubUnit(window);
    EXPECT_TRUE(window.Combo(1)->hasFocus());
    Choose(window, 1, "Mtr");
    LeaveSubUnit(window);
    EXPECT_TRUE(window.Combo(1)->hasFocus());
    ASSERT_EQ(script.texts(), QStringList({"Main Unit Or Sub Unit Not Same", "Unit Conversion Already Exists"}));
    EXPECT_EQ(script.shown()[0].icon, 1);
    EXPECT_EQ(script.shown()[1].icon, 4);

    Choose(window, 1, "Pair");
    LeaveSubUnit(window);
    // Pcs. and Pair are not joined yet, so the focus may now move on to the factor.
    EXPECT_TRUE(window.Text(2)->hasFocus());
    QTest::keyClick(window.Text(2), Qt::Key_Return);
    EXPECT_EQ(script.texts().last(), "Unit Conversion Must Be None Zero Or Positive Value");
    EXPECT_TRUE(window.Text(2)->hasFocus());
    // The factor is still 0. Leaving the field has refused it already, and the save has to refuse
    // it again by itself.
    Save(window.Text(2));
    EXPECT_EQ(script.texts().last(), "Unit Conversion Must Be None Zero Or Positive Value");
    EXPECT_EQ(conversions(), 1);

    Type(window.Text(2), "2");
    Save(window.Text(2));
    EXPECT_EQ(script.texts().last(), "Unit Conversion Successfully Created");
    EXPECT_EQ(conversions(), 2);
    EXPECT_EQ(modGloble::SavedMasterMode(), 1);
    // A conversion has no name of its own; the opener gets the name of its main unit.
    EXPECT_EQ(modGloble::SavedMasterName(), "Pcs.");
    // Emptied for the next one, and still open.
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.Combo(0)->Text().isEmpty());
    EXPECT_TRUE(window.Combo(1)->Text().isEmpty());
    EXPECT_EQ(window.Text(2)->Text().toDouble(), 0.0);
    // The row just saved has the highest code of its kind, which is how it is found without a
    // name.
    const qint32 stored = db().scalar("SELECT MAX(Code) FROM Master WHERE MasterType = 16").toInt();
    EXPECT_EQ(column(stored, "CM1").toInt(), kPcs);
    EXPECT_EQ(column(stored, "CM2").toInt(), kPair);
    EXPECT_EQ(column(stored, "D1").toDouble(), 2.0);
}

// An empty Main Unit field names no unit, whichever row its list highlights.
TEST_F(UnitWindowsTest, AnEmptyMainUnitIsAskedForFirst)
{
    const qint64 before = conversions();
    frmMasterUnitConvAdd window;
    ASSERT_TRUE(Show(window));
    MessageScript script;
    Save(window.Combo(0));
    EXPECT_EQ(script.texts(), QStringList{"Main Unit Must Be Enter"});
    EXPECT_TRUE(window.Combo(0)->hasFocus());

    // A sub unit and a factor, and the main unit's text emptied while its list keeps its row.
    Choose(window, 1, "Pcs.");
    window.Text(2)->setText(QStringLiteral("10"));
    window.Text(2)->setFocus();
    window.Combo(0)->setText(QString());
    // A precondition of this case: the list still has a current row while the text is empty.
    // Without such a row the save would not show that the text decides.
    ASSERT_GE(window.List(0)->Row(), 0);
    Save(window.Text(2));
    EXPECT_EQ(script.texts().last(), "Main Unit Must Be Enter");
    EXPECT_TRUE(window.Combo(0)->hasFocus());
    EXPECT_EQ(conversions(), before);
}

// A save does not rely on the Sub Unit field having been left: F12 in it, or a main unit
// chosen after it, cannot store one unit twice or a pair already joined.
TEST_F(UnitWindowsTest, TheSaveChecksThePairAgain)
{
    addConversion(kMtr, kPcs, 10);
    const struct
    {
        const char* main;
        const char* sub;
        const char* refusal;
    } cases[] = {
        {"Pair", "Pair", "Main Unit Or Sub Unit Not Same"},
        {"Pcs.", "Mtr", "Unit Conversion Already Exists"},
    };
    for (const auto& c : cases) {
        frmMasterUnitConvAdd window;
        ASSERT_TRUE(Show(window));
        // Starts with Pair as the main unit, so that Pair and Mtr are a pair not yet joined when
        // the sub unit is chosen. Changing the main unit to Pcs. afterwards makes it the stored
        // pair the other way round.
        Choose(window, 0, "Pair");
        Choose(window, 1, QString::fromLatin1(c.sub));
        window.Text(2)->setText(QStringLiteral("5"));
        // The main unit changed after the sub unit was chosen.
        Choose(window, 0, QString::fromLatin1(c.main));
        MessageScript script;
        window.Combo(1)->setFocus();
        Save(window.Combo(1));
        EXPECT_EQ(script.texts(), QStringList{c.refusal});
        EXPECT_EQ(conversions(), 1);
    }
}

// Only the factor can be changed in a stored conversion, since both unit fields are disabled. The
// caption says Add even here, so it cannot be used to tell the modes apart.
TEST_F(UnitWindowsTest, ModifyModeKeepsTheUnitsAndTheCaptionAndHandsBackMode2)
{
    const qint32 first = addConversion(kMtr, kPcs, 10);
    addConversion(kPair, kPcs, 2);
    frmMasterUnitConvAdd window;
    // A conversion is picked by its code written as text, in the property where other masters have
    // their name.
    window.setName1(QString::number(first));
    window.setSubForm(true);
    ASSERT_TRUE(Show(window));
    EXPECT_EQ(window.windowTitle(), "Unit Conversion - Add");
    EXPECT_EQ(window.Combo(0)->Text(), "Mtr");
    EXPECT_EQ(window.Combo(1)->Text(), "Pcs.");
    EXPECT_EQ(window.Text(2)->Text().toDouble(), 10.0);
    EXPECT_FALSE(window.Combo(0)->isEnabled());
    EXPECT_FALSE(window.Combo(1)->isEnabled());
    EXPECT_TRUE(DeleteButton(window)->isEnabled());
    // A save without a change still counts as a modification.
    MessageScript script;
    window.Text(2)->setFocus();
    Save(window.Text(2));
    EXPECT_EQ(script.texts(), QStringList{"Unit Conversion Successfully Modified"});
    EXPECT_EQ(modGloble::SavedMasterMode(), 2);
    EXPECT_EQ(modGloble::SavedMasterName(), "Mtr");
    // The window closes after a modification, whereas after an add it stays open for the next
    // conversion.
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(conversions(), 2);
}

TEST_F(UnitWindowsTest, AltCInTheSubUnitCreatesAUnitAndChoosesIt)
{
    frmMasterUnitConvAdd window;
    ASSERT_TRUE(Show(window));
    Choose(window, 0, "Mtr");
    window.Combo(1)->setFocus();
    MessageScript script;
    {
        // The driver has to be in place before Alt+C, because the key press does not return until
        // the unit window has closed. No Esc is sent: saving the unit closes that window.
        ModalDriver driver({[](QWidget* unitWindow) {
            EXPECT_EQ(unitWindow->objectName(), "frmMasterUnitAdd");
            EXPECT_TRUE(unitWindow->property("SubForm").toBool());
            type(unitWindow, "txtSmartText_0", QStringLiteral("Box"));
            pressKey(unitWindow, Qt::Key_F12);
        }});
        QTest::keyClick(window.Combo(1), Qt::Key_C, Qt::AltModifier);
    }
    EXPECT_EQ(script.texts(), QStringList{"Unit Successfully Created"});
    EXPECT_EQ(window.Combo(1)->Text(), "Box");
    // Asks for the unit chosen in the list, which has to agree with the text in the field.
    EXPECT_EQ(modEntryFunction::DataCombo_Get(*window.Combo(1), *window.List(1)), "Box");
    // The name handed back by the unit window has been used up and the mark for an open sub window
    // taken off, so nothing is left over for a later opening.
    EXPECT_TRUE(modGloble::SavedMasterName().isEmpty());
    EXPECT_FALSE(modGloble::SubMasterOpen());
    // The main unit's list knows the new unit too.
    EXPECT_TRUE(Rows(window.List(0)).contains("Box"));
    window.Text(2)->setText(QStringLiteral("12"));
    MessageScript save;
    // The new unit can be used at once: Mtr to Box with factor 12 is stored as the only
    // conversion.
    EXPECT_TRUE(window.SaveRecord());
    EXPECT_EQ(conversions(), 1);
}

TEST_F(UnitWindowsTest, PageDownAndPageUpMoveThroughTheConversionsByCode)
{
    const qint32 first = addConversion(kMtr, kPcs, 10);
    addConversion(kPair, kPcs, 2);
    frmMasterUnitConvAdd window;
    window.setName1(QString::number(first));
    ASSERT_TRUE(Show(window));
    window.Text(2)->setFocus();
    QTest::keyClick(window.Text(2), Qt::Key_PageDown);
    EXPECT_EQ(window.Combo(0)->Text(), "Pair");
    EXPECT_EQ(window.Text(2)->Text().toDouble(), 2.0);
    // Name1 follows the page shown, and the second conversion has the code right after the first.
    EXPECT_EQ(window.Name1(), QString::number(first + 1));
    QTest::keyClick(window.Text(2), Qt::Key_PageUp);
    EXPECT_EQ(window.Combo(0)->Text(), "Mtr");
}

// The busy texts of the main window's bar, as the conversion window opens.
struct UnitConvBusyTexts : IMainWindow
{
    UnitConvBusyTexts() { IMainWindow::Install(this); }
    ~UnitConvBusyTexts() override { IMainWindow::Install(nullptr); }
    void ShowBusy(const QString& text) override { shown << "show " + text; }
    void StepBusy(const QString& text) override { shown << "step " + text; }
    void HideBusy() override { shown << "hide"; }
    QStringList shown;
};

TEST_F(UnitWindowsTest, TheConversionWindowTellsItReadsTheUnitsAsItOpens)
{
    db().execute("INSERT INTO Master (Code, MasterType, CM1, CM2, D1) VALUES (9701, 16, 404, 405, 100)");
    for (const bool modify : {false, true}) {
        UnitConvBusyTexts busy;
        MessageScript script;
        {
            // Closes the window as soon as it is shown, so the texts come from the opening alone.
            ModalDriver driver({[](QWidget* w) { static_cast<QDialog*>(w)->done(QDialog::Rejected); }});
            QVariantMap properties;
            if (modify)
                properties = {{"Name1", 9701}, {"SubForm", true}};
            clsWindowOpener::Open(QStringLiteral("frmMasterUnitConvAdd"), properties, nullptr);
        }
        // Reading the units is announced in both modes, and the detail step comes only when a
        // stored conversion is loaded. A single hide at the end has to close both shows.
        QStringList expected{"show Loading . . .", "show Load Master Name . . ."};
        if (modify)
            expected << "step Load Detail . . .";
        expected << "hide";
        EXPECT_EQ(busy.shown, expected) << modify;
    }
}
