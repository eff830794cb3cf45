#include "masters/MastersFixture.h"
#include "support/MessageScript.h"
#include "support/ModalDriver.h"
#include "support/WindowKeys.h"
#include "support/WindowsOpened.h"
#include "modMasterWindows.h"

#include "SmartTextBox.h"
#include "clsMasterRecord.h"
#include "frmMasterWindow.h"
#include "modPassword.h"
#include "modRecordEvents.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

namespace {

using WindowKeys::Show;
using WindowKeys::Type;

// A unit as the base sees one: a name, a print name and the discontinued switch.
class clsTestUnit : public clsMasterRecord
{
public:
    clsTestUnit() : clsMasterRecord("clsTestUnit", 8) {}
    bool discontinued = false;

protected:
    std::vector<clsRecordColumn> KindColumns() override { return {PrintNameColumn(), {"B11", discontinued}}; }
};

frmMasterWindow::Kind UnitKind()
{
    frmMasterWindow::Kind kind;
    kind.masterType = 8;
    kind.addCaption = QStringLiteral("Unit Master - Add");
    kind.modifyCaption = QStringLiteral("Unit Master - Modify");
    kind.emptyNameMessage = QStringLiteral("Unit Name Must Be Enter");
    kind.saveEmptyNameIcon = clsInformation::IconWarning;
    kind.createdMessage = QStringLiteral("Unit Successfully Created");
    kind.modifiedMessage = QStringLiteral("Unit Successfully Modified");
    kind.deletedMessage = QStringLiteral("Unit Successfully Deleted");
    return kind;
}

// The plainest master window: the base with three fields and the unit's texts.
class frmTestUnit : public frmMasterWindow
{
public:
    explicit frmTestUnit(QWidget* parent = nullptr) : frmMasterWindow(parent, "frmTestUnit", UnitKind(), "objMasterUnit")
    {
        AddName(0, QStringLiteral("Name"), 0, 0);
        AddPrintName(1, QStringLiteral("Print Name"), 0, 1);
        AddDiscontinue(2, QStringLiteral("Discontinue Master"), 0, 2);
        Finish();
    }
    clsMasterRecord* MasterRecord() override { return &unit; }
    QPushButton* Delete() const { return DeleteButton(); }

    clsTestUnit unit;
};

class MasterWindowBaseTest : public MastersTest
{
protected:
    void SetUp() override
    {
        MastersTest::SetUp();
        modGloble::setSavedMasterName(QStringLiteral("before"));
        modGloble::setSavedMasterMode(7);
    }
    qint64 units() const { return count("SELECT COUNT(*) FROM Master WHERE MasterType = 8"); }
    QVariant unit(qint32 code, const char* column) const
    {
        return db().scalar(QStringLiteral("SELECT %1 FROM Master WHERE Code = ?").arg(QLatin1String(column)), {code});
    }
    // Opens the window on a stored unit, as the master list does.
    static void Alter(frmTestUnit& window, int code, const QString& name)
    {
        window.setCode(code);
        window.setName1(name);
        window.setSubForm(true);
    }
    static void Esc(QWidget* field)
    {
        field->setFocus();
        QTest::keyClick(field, Qt::Key_Escape);
    }
};

} // namespace

TEST_F(MasterWindowBaseTest, ACodeWithoutANameOpensInAddModeAndAnEmptyNameSavesNothing)
{
    frmTestUnit window;
    window.setCode(404);
    ASSERT_TRUE(Show(window));
    EXPECT_EQ(window.windowTitle(), "Unit Master - Add");
    EXPECT_TRUE(window.Text(0)->Text().isEmpty());
    EXPECT_EQ(window.Text(2)->Text(), "No");
    EXPECT_FALSE(window.Delete()->isEnabled());
    EXPECT_EQ(modGloble::SavedMasterMode(), 0);
    // Paging is for modify mode only.
    QTest::keyClick(window.Text(0), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(window.Text(0), Qt::Key_PageDown);
    EXPECT_TRUE(window.Text(0)->Text().isEmpty());

    Type(window.Text(0), "   ");
    MessageScript script;
    QTest::keyClick(window.Text(0), Qt::Key_F12);
    ASSERT_EQ(script.texts(), QStringList{"Unit Name Must Be Enter"});
    EXPECT_EQ(script.shown()[0].icon, 1);
    EXPECT_EQ(units(), 3);
    EXPECT_TRUE(window.Text(0)->hasFocus());
    EXPECT_TRUE(window.isVisible());
    // Nor can the field be left empty.
    QTest::keyClick(window.Text(0), Qt::Key_Return);
    EXPECT_EQ(script.texts().last(), "Unit Name Must Be Enter");
    EXPECT_EQ(script.shown().back().icon, 4);
    EXPECT_TRUE(window.Text(0)->hasFocus());
}

TEST_F(MasterWindowBaseTest, ModifyModeLoadsTheMasterAndOffersDeleteUnlessDisabled)
{
    for (const bool disable : {true, false}) {
        frmTestUnit window;
        Alter(window, 405, QStringLiteral("Pcs."));
        window.setDisableDelete(disable);
        ASSERT_TRUE(Show(window));
        EXPECT_EQ(window.windowTitle(), "Unit Master - Modify");
        EXPECT_EQ(window.Text(0)->Text(), "Pcs.");
        EXPECT_EQ(window.Text(1)->Text(), "Pcs.");
        EXPECT_EQ(window.Text(2)->Text(), "No");
        EXPECT_EQ(window.Delete()->isEnabled(), !disable);
        MessageScript script(disable ? std::vector<int>{} : std::vector<int>{0});
        EXPECT_EQ(window.DeleteRecord(), !disable);
        EXPECT_EQ(unit(405, "Code").isValid(), disable);
    }
}

TEST_F(MasterWindowBaseTest, EscTwiceInOneFieldAsksBeforeClosingAWindowWithSomethingEntered)
{
    frmTestUnit window;
    ASSERT_TRUE(Show(window));
    window.Text(2)->setFocus();
    QTest::keyClick(window.Text(2), Qt::Key_Y);
    ASSERT_EQ(window.Text(2)->Text(), "Yes");
    MessageScript script({1, 0});
    Esc(window.Text(0));
    Esc(window.Text(0));
    EXPECT_EQ(script.texts(), QStringList{"Do You Want Quit Now ???"});
    EXPECT_EQ(script.shown()[0].icon, 2);
    EXPECT_TRUE(window.isVisible());

    // After No, two more presses in one field are needed; a key between them, or a press in
    // another field, starts again.
    Esc(window.Text(1));
    QTest::keyClick(window.Text(1), Qt::Key_Return);
    Esc(window.Text(1));
    Esc(window.Text(2));
    EXPECT_EQ(script.shown().size(), 1u);
    EXPECT_TRUE(window.isVisible());
    Esc(window.Text(2));
    EXPECT_EQ(script.shown().size(), 2u);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(units(), 3);
}

// Nothing entered since the window opened, loaded a master or was cleared for the next one:
// Esc twice closes it without the question.
TEST_F(MasterWindowBaseTest, EscTwiceClosesAWindowWithNothingEnteredWithoutAsking)
{
    {
        frmTestUnit window;
        ASSERT_TRUE(Show(window));
        MessageScript script;
        Esc(window.Text(0));
        Esc(window.Text(0));
        EXPECT_TRUE(script.shown().empty());
        EXPECT_FALSE(window.isVisible());
    }
    {
        frmTestUnit window;
        Alter(window, 405, QStringLiteral("Pcs."));
        ASSERT_TRUE(Show(window));
        MessageScript script;
        // Through a field and back, its text as it was: nothing entered.
        QTest::keyClick(window.Text(0), Qt::Key_Return);
        Esc(window.Text(1));
        Esc(window.Text(1));
        EXPECT_TRUE(script.shown().empty());
        EXPECT_FALSE(window.isVisible());
    }
}

TEST_F(MasterWindowBaseTest, F5OpensTheKindsMasterListUnlessOpenedFromAnotherWindow)
{
    // The master list, as the program registers it.
    modMasterWindows::Register();
    WindowsOpened lists({QStringLiteral("frmMasterList")});
    for (const bool subForm : {true, false}) {
        frmTestUnit window;
        window.setSubForm(subForm);
        ASSERT_TRUE(Show(window));
        MessageScript script;
        QTest::keyClick(window.Text(0), Qt::Key_F5);
        EXPECT_TRUE(script.shown().empty());
        EXPECT_TRUE(window.isVisible());
    }
    ASSERT_EQ(lists.opened.size(), 1u);
    EXPECT_EQ(lists.opened[0].properties.value("FormType").toInt(), 8);
}

TEST_F(MasterWindowBaseTest, TwoSavesInAddModeCreateTwoMastersAndHandBackEachName)
{
    frmTestUnit window;
    ASSERT_TRUE(Show(window));
    MessageScript script;
    for (const char* name : {"Box", "Dozen"}) {
        Type(window.Text(0), name);
        QTest::keyClick(window.Text(0), Qt::Key_Return);
        EXPECT_EQ(window.Text(1)->Text(), name);
        QTest::keyClick(window.Text(1), Qt::Key_F12);
        EXPECT_TRUE(window.isVisible());
        EXPECT_TRUE(window.Text(0)->Text().isEmpty());
        EXPECT_TRUE(window.Text(1)->Text().isEmpty());
        EXPECT_TRUE(window.Text(0)->hasFocus());
        EXPECT_EQ(modGloble::SavedMasterName(), name);
        EXPECT_EQ(modGloble::SavedMasterMode(), 1);
    }
    EXPECT_EQ(script.texts(), QStringList({"Unit Successfully Created", "Unit Successfully Created"}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE MasterType = 8 AND Name IN ('Box', 'Dozen')"), 2);
    EXPECT_EQ(units(), 5);
}

TEST_F(MasterWindowBaseTest, AnAddModeSaveFromAnotherWindowClosesIt)
{
    frmTestUnit window;
    window.setSubForm(true);
    ASSERT_TRUE(Show(window));
    Type(window.Text(0), "Box");
    MessageScript script;
    EXPECT_TRUE(window.SaveRecord());
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(modGloble::SavedMasterMode(), 1);
    EXPECT_EQ(modGloble::SavedMasterName(), "Box");
}

// What a save in modify mode hands back: the name, and mode 2 only for a new name (a change
// of letter case is one, and passes the check against other masters' names).
TEST_F(MasterWindowBaseTest, AModificationHandsBackTheNameAndMode2OnlyForANewName)
{
    const struct
    {
        const char* typed;
        int mode;
    } cases[] = {{"Pcs.", 0}, {"Piece", 2}, {"PCS.", 2}};
    for (const auto& c : cases) {
        frmTestUnit window;
        Alter(window, 405, QStringLiteral("Pcs."));
        ASSERT_TRUE(Show(window));
        Type(window.Text(0), c.typed);
        Type(window.Text(2), "y");
        MessageScript script;
        QTest::keyClick(window.Text(2), Qt::Key_F12);
        EXPECT_EQ(script.texts(), QStringList{"Unit Successfully Modified"}) << c.typed;
        EXPECT_FALSE(window.isVisible());
        EXPECT_EQ(modGloble::SavedMasterMode(), c.mode) << c.typed;
        EXPECT_EQ(modGloble::SavedMasterName(), c.typed);
        EXPECT_EQ(unit(405, "Name").toString(), c.typed);
        EXPECT_TRUE(unit(405, "B11").toBool());
        db().execute("UPDATE Master SET Name = 'Pcs.', B11 = 0 WHERE Code = 405");
    }
}

TEST_F(MasterWindowBaseTest, ANameAnotherUnitHasIsRefusedOnLeavingTheFieldAndOnSaving)
{
    db().execute("UPDATE Master SET Alias = 'Metre' WHERE Code = 404");
    frmTestUnit window;
    Alter(window, 405, QStringLiteral("Pcs."));
    ASSERT_TRUE(Show(window));
    MessageScript script;
    window.Text(0)->setFocus();
    for (const char* taken : {"pair", " METRE "}) {
        window.Text(0)->setText(taken);
        QTest::keyClick(window.Text(0), Qt::Key_Return);
        EXPECT_TRUE(window.Text(0)->hasFocus());
        window.SaveRecord();
    }
    EXPECT_EQ(script.texts(), QStringList(4, "Master Name Already Exists"));
    EXPECT_EQ(unit(405, "Name").toString(), "Pcs.");
    EXPECT_TRUE(window.isVisible());
}

TEST_F(MasterWindowBaseTest, DeleteHandsBackABlankNameAndMode3OnlyWhenTheMasterWasRemoved)
{
    {
        frmTestUnit window;
        Alter(window, 410, QStringLiteral("Pair"));
        ASSERT_TRUE(Show(window));
        // Deleted meanwhile by another user: nothing is removed, nothing is reported as done.
        db().execute("DELETE FROM Master WHERE Code = 410");
        MessageScript script({0});
        EXPECT_FALSE(window.DeleteRecord());
        EXPECT_EQ(script.texts(), QStringList{"Are You Want Delete\r\nThis Master ???"});
        EXPECT_EQ(modGloble::SavedMasterMode(), 0);
        EXPECT_EQ(modGloble::SavedMasterName(), "before");
        EXPECT_TRUE(window.isVisible());
    }
    frmTestUnit window;
    Alter(window, 404, QStringLiteral("Mtr"));
    ASSERT_TRUE(Show(window));
    MessageScript script({0});
    QTest::mouseClick(window.Delete(), Qt::LeftButton);
    EXPECT_EQ(script.texts(), QStringList({"Are You Want Delete\r\nThis Master ???", "Unit Successfully Deleted"}));
    EXPECT_EQ(modGloble::SavedMasterMode(), 3);
    EXPECT_EQ(modGloble::SavedMasterName(), " ");
    EXPECT_FALSE(unit(404, "Code").isValid());
    EXPECT_FALSE(window.isVisible());
}

TEST_F(MasterWindowBaseTest, PagingShowsTheNeighboursAndTheShownMasterIsTheOneChecked)
{
    frmTestUnit window;
    Alter(window, 404, QStringLiteral("Mtr"));
    ASSERT_TRUE(Show(window));
    const struct
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* shown;
    } steps[] = {
        {Qt::Key_PageDown, Qt::NoModifier, "Pair"},   {Qt::Key_PageDown, Qt::NoModifier, "Pcs."},
        {Qt::Key_PageDown, Qt::NoModifier, "Pcs."},   {Qt::Key_Home, Qt::ControlModifier, "Mtr"},
        {Qt::Key_PageUp, Qt::NoModifier, "Mtr"},      {Qt::Key_End, Qt::ControlModifier, "Pcs."},
        {Qt::Key_PageUp, Qt::ShiftModifier, "Pcs."},  {Qt::Key_PageUp, Qt::NoModifier, "Pair"},
    };
    for (const auto& s : steps) {
        QTest::keyClick(window.focusWidget(), s.key, s.modifiers);
        EXPECT_EQ(window.Text(0)->Text(), QString::fromLatin1(s.shown));
    }
    EXPECT_EQ(window.Name1(), "Pair");
    // The master shown is the one altered, and its own name is no duplicate.
    Type(window.Text(1), "Pairs");
    MessageScript script;
    EXPECT_TRUE(window.SaveRecord());
    EXPECT_EQ(unit(410, "PrintName").toString(), "Pairs");
    EXPECT_EQ(modGloble::SavedMasterMode(), 0);
    EXPECT_EQ(unit(404, "PrintName").toString(), "Mtr");
}

TEST_F(MasterWindowBaseTest, AWrongModifyPasswordSavesNothingAndSaysNothing)
{
    company->UserMaster().setModifyPassword(HashPassword(QStringLiteral("secret")));
    frmTestUnit window;
    Alter(window, 405, QStringLiteral("Pcs."));
    ASSERT_TRUE(Show(window));
    Type(window.Text(0), "Piece");
    MessageScript script;
    {
        ModalDriver driver({[](QWidget* prompt) {
            EXPECT_EQ(prompt->objectName(), "frmUserPassword");
            type(prompt, "txtSmartText_0", QStringLiteral("Secret"));
            pressKey(prompt, Qt::Key_Return);
        }});
        EXPECT_FALSE(window.SaveRecord());
    }
    EXPECT_TRUE(script.shown().empty());
    EXPECT_EQ(unit(405, "Name").toString(), "Pcs.");
    EXPECT_EQ(modGloble::SavedMasterMode(), 0);
    EXPECT_TRUE(window.isVisible());
    {
        ModalDriver driver({[](QWidget* prompt) {
            type(prompt, "txtSmartText_0", QStringLiteral("secret"));
            pressKey(prompt, Qt::Key_Return);
        }});
        EXPECT_TRUE(window.SaveRecord());
    }
    EXPECT_EQ(unit(405, "Name").toString(), "Piece");
}
