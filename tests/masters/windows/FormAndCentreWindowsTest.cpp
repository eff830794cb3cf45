/*
 * Runs the sales tax form window and the material centre window against a test database, mostly as
 * objects created in the test and sometimes through clsWindowOpener. A window is prepared with
 * Alter for a stored master or left as it is for a new one, then shown, filled and saved. Results
 * are read from three places: the texts caught by MessageScript, the Master and MasterAddressInfo
 * rows, and the saved mode and name in modGloble. A centre and its address are stored in two
 * tables, so several tests check that both change together.
 */
#include "MasterWindowsFixture.h"
#include "NewCompanyCodes.h"

#include "MasterKind.h"
#include "clsDataManager.h"
#include "db/dbRecordset.h"
#include "frmMasterMaterialCenterAdd.h"
#include "frmMasterSTFormAdd.h"
#include "frmMasterGroupAdd.h"
#include "support/WindowsOpened.h"

namespace {

using WindowKeys::Show;
using WindowKeys::Type;

// Index of the first address field; the four lines are the text fields 6 to 9, in the order of the
// columns S21 to S24.
constexpr int kAddress = 6;

// Adds address helpers that all use a list of four lines, so stored, shown and typed addresses can
// be compared directly.
class FormAndCentreWindowsTest : public MasterWindowsTest
{
protected:
    // Gives an empty list when the centre has no address row and four strings when it has one,
    // even if all are blank. Tests rely on that difference to tell a missing address from an empty
    // one. Just the first row found is read.
    QStringList address(qint32 code) const
    {
        auto rs = db().query("SELECT S21, S22, S23, S24 FROM MasterAddressInfo WHERE MasterCode = ?", {code});
        QStringList lines;
        if (rs->isEOF())
            return lines;
        for (int i = 0; i < 4; ++i)
            lines << rs->Value(i).toString();
        return lines;
    }
    // Reads the fields in the same order as address reads the columns.
    static QStringList shownAddress(frmMasterMaterialCenterAdd& window)
    {
        QStringList lines;
        for (int i = 0; i < 4; ++i)
            lines << window.Text(kAddress + i)->Text();
        return lines;
    }
    // Sets the texts directly, without key events. The list must hold at least four entries, since
    // indexes 0 to 3 are read without a check.
    static void typeAddress(frmMasterMaterialCenterAdd& window, const QStringList& lines)
    {
        for (int i = 0; i < 4; ++i)
            window.Text(kAddress + i)->setText(lines[i]);
    }
    // A second material-centre group and a centre without an address under it.
    void addShops()
    {
        // Codes are fixed so that tests can name them: group 302 at the top level (parent 0) and
        // centre 360 inside it.
        addMaster(302, MasterKind::MaterialCenterGroup, "Shops", 0);
        addMaster(360, MasterKind::MaterialCenter, "Shop One", 302);
    }
};

} // namespace

TEST_F(FormAndCentreWindowsTest, AFormOpensWithItsRegistrationTypeChosen)
{
    frmMasterSTFormAdd window;
    // Alter comes before Show, so the window is already set to modify the stored form when it
    // appears.
    Alter(window, kFormC, QStringLiteral("C"));
    ASSERT_TRUE(Show(window));
    EXPECT_EQ(window.windowTitle(), "Form Master - Modify");
    EXPECT_EQ(window.Text(0)->Text(), "C");
    EXPECT_EQ(window.Combo(2)->Text(), "Centerl");
    EXPECT_EQ(modEntryFunction::ComboBox_Get(*window.Combo(2), *window.List(2)), "Centerl");
    modEntryFunction::ComboBox_Let(*window.Combo(2), *window.List(2), QStringLiteral("Local"));
    MessageScript script;
    EXPECT_TRUE(window.SaveRecord());
    EXPECT_EQ(script.texts(), QStringList{"Master Successfully Modified"});
    // The type is stored as its text in S1, not as a position in the list.
    EXPECT_EQ(column(kFormC, "S1").toString(), "Local");
}

TEST_F(FormAndCentreWindowsTest, TheRegistrationTypeCannotBeLeftEmptyAndStaysForTheNextForm)
{
    frmMasterSTFormAdd window;
    ASSERT_TRUE(Show(window));
    EXPECT_EQ(window.windowTitle(), "Form Master - Add");
    // The spelling is part of the data: this text is shown, stored and compared letter for letter.
    EXPECT_EQ(Rows(window.List(2)), QStringList({"Local", "Centerl"}));
    Type(window.Text(0), "F");
    // Return in the name field fills the empty field after it with the same text, which is later
    // stored as PrintName.
    QTest::keyClick(window.Text(0), Qt::Key_Return);
    EXPECT_EQ(window.Text(1)->Text(), "F");
    MessageScript script;
    // Entering the field offers the first type; with none chosen it cannot be left.
    window.Combo(2)->setFocus();
    EXPECT_EQ(modEntryFunction::ComboBox_Get(*window.Combo(2), *window.List(2)), "Local");
    modEntryFunction::ComboBox_Let(*window.Combo(2), *window.List(2), QString());
    // Return and Tab are tried separately because both could move the focus on. The field holds it
    // silently, which is why no message is expected below.
    QTest::keyClick(window.Combo(2), Qt::Key_Return);
    EXPECT_TRUE(window.Combo(2)->hasFocus());
    QTest::keyClick(window.Combo(2), Qt::Key_Tab);
    EXPECT_TRUE(window.Combo(2)->hasFocus());
    EXPECT_TRUE(script.shown().empty());

    modEntryFunction::ComboBox_Let(*window.Combo(2), *window.List(2), QStringLiteral("Centerl"));
    Save(window.Combo(2));
    EXPECT_EQ(script.texts(), QStringList{"Master Successfully Created"});
    const qint32 code = codeOf(MasterKind::SalesTaxForm, "F");
    EXPECT_EQ(column(code, "S1").toString(), "Centerl");
    EXPECT_EQ(column(code, "PrintName").toString(), "F");
    EXPECT_TRUE(window.Text(0)->Text().isEmpty());
    EXPECT_TRUE(window.Text(1)->Text().isEmpty());
    // After a save the two names are emptied but the type remains, ready for a run of forms of the
    // same type.
    EXPECT_EQ(window.Combo(2)->Text(), "Centerl");
    EXPECT_TRUE(window.isVisible());
}

TEST_F(FormAndCentreWindowsTest, ANewCentreStartsInTheLastSavedGroupAndIsStoredWithItsAddress)
{
    addShops();
    {
        // No centre saved yet: no group proposed, and none may be left out.
        frmMasterMaterialCenterAdd window;
        ASSERT_TRUE(Show(window));
        EXPECT_EQ(window.windowTitle(), "Material Center Master - Add");
        EXPECT_TRUE(window.Combo(3)->Text().isEmpty());
        EXPECT_EQ(Rows(window.List(3)), QStringList({"Godowns", "Shops"}));
        EXPECT_EQ(window.Text(5)->Text(), "No");
        Type(window.Text(0), "Store");
        MessageScript script;
        // The first save is tried with a name but no group. The window must refuse it and move the
        // focus to the group field.
        Save(window.Text(0));
        EXPECT_EQ(script.texts(), QStringList{"Master Group Name Must Be Enter"});
        EXPECT_TRUE(window.Combo(3)->hasFocus());

        Choose(window, 3, "Shops");
        Type(window.Text(4), "Stock of the store");
        Type(window.Text(5), "y");
        const QStringList lines{"12 Hill Road", "Near the Park", "Pune", "411001"};
        typeAddress(window, lines);
        Save(window.Text(5));
        // The same script still holds the earlier refusal, so just the last text is compared from
        // here on.
        EXPECT_EQ(script.texts().last(), "Master Successfully Created");
        const qint32 store = codeOf(MasterKind::MaterialCenter, "Store");
        ASSERT_NE(store, 0);
        EXPECT_EQ(column(store, "ParentGrp").toInt(), 302);
        EXPECT_EQ(address(store), lines);
        EXPECT_EQ(modGloble::SavedMasterName(), "Store");
        // Ready for the next centre: the group and the address stay, the names go.
        EXPECT_TRUE(window.isVisible());
        // Index 3 is missing from this list because the group is a combo, checked on its own
        // below.
        for (int field : {0, 1, 2, 4})
            EXPECT_TRUE(window.Text(field)->Text().isEmpty()) << field;
        EXPECT_EQ(window.Combo(3)->Text(), "Shops");
        EXPECT_EQ(shownAddress(window), lines);
        EXPECT_TRUE(window.Text(0)->hasFocus());

        // A second centre gets an address row of its own.
        Type(window.Text(0), "Annexe");
        // Neither group nor address is entered for Annexe; both come from what the first save left
        // in the window.
        Save(window.Text(0));
        const qint32 annexe = codeOf(MasterKind::MaterialCenter, "Annexe");
        EXPECT_EQ(address(annexe), lines);
        // Store is read again to show that the second save inserted a new address row and did not
        // move or overwrite the first one.
        EXPECT_EQ(address(store), lines);
    }
    // The first window was destroyed at the end of the block, so the proposed group must come from
    // something that outlives the window.
    frmMasterMaterialCenterAdd next;
    ASSERT_TRUE(Show(next));
    EXPECT_EQ(next.Combo(3)->Text(), "Shops");
    const qint32 store = codeOf(MasterKind::MaterialCenter, "Store");
    frmMasterMaterialCenterAdd stored;
    Alter(stored, store, QStringLiteral("Store"));
    ASSERT_TRUE(Show(stored));
    EXPECT_EQ(stored.windowTitle(), "Material Center Master - Modify");
    // What the Stock Ledger and Reflect fields took is kept nowhere.
    EXPECT_TRUE(stored.Text(4)->Text().isEmpty());
    EXPECT_EQ(stored.Text(5)->Text(), "No");
    EXPECT_EQ(stored.Combo(3)->Text(), "Shops");
}

TEST_F(FormAndCentreWindowsTest, PagingToACentreWithoutAnAddressShowsNoLines)
{
    addShops();
    // Any existing address is removed first, so that the row inserted next is the one that gets
    // read. It leaves S23 and S24 unset, and these must show as blank lines.
    db().execute("DELETE FROM MasterAddressInfo WHERE MasterCode = ?", {kMainGodown});
    db().execute("INSERT INTO MasterAddressInfo (MasterCode, S21, S22) VALUES (?, 'Dock Road', 'Mumbai')", {kMainGodown});
    frmMasterMaterialCenterAdd window;
    Alter(window, kMainGodown, QStringLiteral("Main Godown"));
    ASSERT_TRUE(Show(window));
    EXPECT_EQ(shownAddress(window), QStringList({"Dock Road", "Mumbai", "", ""}));
    // Page Down goes from a centre with an address to one without a row. The four fields must be
    // emptied here, or Dock Road would stay on screen and be saved for Shop One.
    QTest::keyClick(window.Text(0), Qt::Key_PageDown);
    ASSERT_EQ(window.Text(0)->Text(), "Shop One");
    EXPECT_EQ(window.Combo(3)->Text(), "Shops");
    EXPECT_EQ(shownAddress(window), QStringList({"", "", "", ""}));
    // Saved as shown: the centre gets an empty address, not the other centre's.
    MessageScript script;
    EXPECT_TRUE(window.SaveRecord());
    // Four blank strings, not an empty list: the save did write an address row for centre 360.
    EXPECT_EQ(address(360), QStringList({"", "", "", ""}));
    EXPECT_EQ(address(kMainGodown), QStringList({"Dock Road", "Mumbai", "", ""}));
}

TEST_F(FormAndCentreWindowsTest, AnAliasOnlyChangeHandsBackMode2)
{
    addShops();
    frmMasterMaterialCenterAdd window;
    Alter(window, 360, QStringLiteral("Shop One"));
    ASSERT_TRUE(Show(window));
    MessageScript script;
    // The first alias equals the centre's own name except for case, the second is the name of
    // another centre. Return must refuse both and keep the focus in the field.
    for (const char* alias : {"shop one", "Main Godown"}) {
        window.Text(1)->setFocus();
        window.Text(1)->setText(QString::fromLatin1(alias));
        QTest::keyClick(window.Text(1), Qt::Key_Return);
        EXPECT_TRUE(window.Text(1)->hasFocus());
    }
    EXPECT_EQ(script.texts(), QStringList({"Alias Name && Master Name Not Same", "Alias Name Already Exists"}));
    Type(window.Text(1), "S1");
    Save(window.Text(1));
    EXPECT_EQ(script.texts().last(), "Master Successfully Modified");
    EXPECT_EQ(column(360, "Alias").toString(), "S1");
    // A changed alias gives mode 2 even though the name handed back is the same as before.
    EXPECT_EQ(modGloble::SavedMasterMode(), 2);
    EXPECT_EQ(modGloble::SavedMasterName(), "Shop One");
}

// The centre and its address are one save: when the address cannot be written, neither is.
TEST_F(FormAndCentreWindowsTest, ACentreWhoseAddressCannotBeWrittenIsNotSaved)
{
    // The master row itself could still be written. Failing just the address insert shows whether
    // the two writes stand or fall together.
    refuseWrites("MasterAddressInfo", "INSERT");
    const qint64 before = masters(MasterKind::MaterialCenter);
    frmMasterMaterialCenterAdd window;
    ASSERT_TRUE(Show(window));
    Type(window.Text(0), "Store");
    Choose(window, 3, "Godowns");
    MessageScript script;
    EXPECT_FALSE(window.SaveRecord());
    EXPECT_FALSE(script.texts().contains("Master Successfully Created"));
    // An unchanged count proves that no centre without an address was left behind.
    EXPECT_EQ(masters(MasterKind::MaterialCenter), before);
    EXPECT_EQ(modGloble::SavedMasterMode(), 0);
    EXPECT_EQ(window.Text(0)->Text(), "Store");
    EXPECT_TRUE(window.isVisible());

    // The same window is used for the second try, with nothing typed again, so the refused save
    // must have left its fields intact.
    allowWrites("MasterAddressInfo", "INSERT");
    MessageScript again;
    EXPECT_TRUE(window.SaveRecord());
    EXPECT_EQ(masters(MasterKind::MaterialCenter), before + 1);
    // Size 4 is enough to prove that the row exists, because address returns an empty list without
    // one.
    EXPECT_EQ(address(codeOf(MasterKind::MaterialCenter, "Store")).size(), 4);
}

TEST_F(FormAndCentreWindowsTest, TheSystemCentreIsNotDeletedAndAnotherGoesWithItsAddress)
{
    addShops();
    // addShops gives centre 360 no address, so one is added here for the deletion to remove.
    db().execute("INSERT INTO MasterAddressInfo (MasterCode, S21) VALUES (360, 'Road')");
    {
        frmMasterMaterialCenterAdd window;
        Alter(window, kMainGodown, QStringLiteral("Main Godown"));
        ASSERT_TRUE(Show(window));
        // The one answer is for the question asked before deleting; the refusal comes after it and
        // is therefore the last text.
        MessageScript script({0});
        EXPECT_FALSE(window.DeleteRecord());
        EXPECT_EQ(script.texts().last(), "This Master Can't Deleted\r\nThis Is System Master");
        EXPECT_TRUE(window.isVisible());
    }
    frmMasterMaterialCenterAdd window;
    Alter(window, 360, QStringLiteral("Shop One"));
    ASSERT_TRUE(Show(window));
    MessageScript script({0});
    EXPECT_TRUE(window.DeleteRecord());
    EXPECT_EQ(script.texts().last(), "Master Successfully Deleted");
    EXPECT_FALSE(column(360, "Code").isValid());
    // The address row must go with the centre, or it would remain under a code that no longer
    // exists.
    EXPECT_TRUE(address(360).isEmpty());
    EXPECT_EQ(modGloble::SavedMasterMode(), 3);
}

// F3 in the Group field opens the group window for material-centre groups; the group it
// created is chosen.
TEST_F(FormAndCentreWindowsTest, F3InTheGroupFieldCreatesAGroupAndChoosesIt)
{
    WindowsOpened groups({QStringLiteral("frmMasterGroupAdd")});
    // The group is entered and saved in the real group window, as a user would.
    MessageScript notices({0});
    // Prepared before F3 is pressed, because the group window is opened and filled in while that
    // key is being handled.
    SaveGroupsAs(groups, "Stores", QStringLiteral("Godowns"));
    frmMasterMaterialCenterAdd window;
    ASSERT_TRUE(Show(window));
    // Another group is chosen first, so that finding Stores afterwards shows a real change of
    // choice.
    Choose(window, 3, "Godowns");
    QTest::keyClick(window.Combo(3), Qt::Key_F3);
    ASSERT_EQ(groups.opened.size(), 1u);
    ASSERT_EQ(notices.texts().size(), 1);
    EXPECT_TRUE(notices.texts()[0].endsWith("Group Successfully Created")) << notices.texts()[0].toStdString();
    // The group window serves several kinds of master, so the opener has to pass the kind along.
    // SubForm tells it that another window opened it.
    EXPECT_EQ(groups.opened[0].properties.value("FormType").toInt(), MasterKind::MaterialCenterGroup);
    EXPECT_TRUE(groups.opened[0].properties.value("SubForm").toBool());
    EXPECT_EQ(window.Combo(3)->Text(), "Stores");
    EXPECT_EQ(modEntryFunction::DataCombo_Get(*window.Combo(3), *window.List(3)), "Stores");
    // The new group's name has been used up by now. Left set, it could be taken for the name of a
    // saved centre, though none was saved.
    EXPECT_TRUE(modGloble::SavedMasterName().isEmpty());

    // Closed without creating one: the group chosen before stays.
    groups.whenShown = nullptr;
    // The group window opens again but nothing is saved in it, so there is no new name to choose.
    QTest::keyClick(window.Combo(3), Qt::Key_F3);
    EXPECT_EQ(modEntryFunction::DataCombo_Get(*window.Combo(3), *window.List(3)), "Stores");
}

// Saved with an alias equal to its name and no group, as the menu opens it: both refusals are
// told, the group's last, and the focus waits in the group field; nothing is stored.
TEST_F(FormAndCentreWindowsTest, ASaveTellsTheAliasAndTheMissingGroupTogether)
{
    // Counted before the window opens, so the comparison at the end does not depend on how many
    // centres the test database starts with.
    const qint64 centres = masters(MasterKind::MaterialCenter);
    MessageScript script;
    bool groupHasFocus = false;
    {
        ModalDriver driver({[&](QWidget* w) {
            EXPECT_EQ(w->windowTitle(), "Material Center Master - Add");
            type(w, "txtSmartText_0", QStringLiteral("Store"));
            // Differs from the name in case alone, and is still refused as the same.
            type(w, "txtSmartText_1", QStringLiteral("STORE"));
            pressKey(w, Qt::Key_F12);
            // Read before closing, while the focus is still where the refused save put it.
            groupHasFocus = field(w, "txtSmartCombo_3")->hasFocus();
            // The answer is added just before close, because closing with unsaved entries raises
            // the quit question.
            script.answer({0});
            w->close();
        }});
        EXPECT_TRUE(clsWindowOpener::Open(QStringLiteral("frmMasterMaterialCenterAdd"), nullptr));
    }
    EXPECT_EQ(script.texts(), QStringList({"Alias Name && Master Name Not Same", "Master Group Name Must Be Enter",
                                           "Do You Want Quit Now ???"}));
    EXPECT_TRUE(groupHasFocus);
    EXPECT_EQ(masters(MasterKind::MaterialCenter), centres);
}
