/*
 * Exercises one window that maintains groups of several kinds, with the form type choosing the
 * caption, the message texts and the groups offered as parents. Tests set the form type,
 * optionally load a stored group, show the window and then act on it by keys or through its
 * fields. They check the parent code and the CodeString path in Master, and the saved mode and
 * name that the window leaves in modGloble for its opener. The parent list gets the most
 * attention: what it offers, which choices are refused, and when it is read again.
 */
#include "MasterWindowsFixture.h"
#include "support/WindowsOpened.h"

#include "MasterKind.h"
#include "db/dbRecordset.h"
#include "frmMasterGroupAdd.h"

#include <QApplication>

namespace {

using WindowKeys::Show;
using WindowKeys::Type;

// These values serve twice: as the form type given to the window and as the master type of the
// rows stored for it.
constexpr int kAccountGroups = 1, kItemGroups = 5, kCentreGroups = 10, kEmployeeGroups = 106;
// One index reaches both the parent combo and its drop-down list.
constexpr int kUnder = frmMasterGroupAdd::UnderGroup;
// Default account groups: Current Assets 5 (system, top level), Pre-Operative Expenses 16 (top
// level, not a system group), Sundry Debtors 27 (system, under Current Assets).
constexpr qint32 kCurrentAssets = 5, kPreOperative = 16;

// Holds the steps and lookups shared by the tests: choosing the kind, loading a stored group, and
// reading parents or the whole table back.
class GroupWindowTest : public MasterWindowsTest
{
protected:
    // Has to be called before Show in these tests, since the caption and the parent list depend on
    // the kind.
    static void Kind(frmMasterGroupAdd& window, int formType) { window.setFormType(formType); }
    // Opens the window on a stored group of a kind, as the master list does.
    static void AlterGroup(frmMasterGroupAdd& window, int formType, qint32 code, const QString& name)
    {
        // The kind is set first and the group after it, both before the window is shown.
        window.setFormType(formType);
        Alter(window, code, name);
    }
    static QString Primary() { return frmMasterGroupAdd::PrimaryName(); }
    // Gives 0 for a top-level group, but also for a code that is not stored, because an invalid
    // QVariant converts to 0. Tests therefore check first that the code exists.
    qint32 parentOf(qint32 code) const { return column(code, "ParentGrp").toInt(); }
    // Everything the window could change in the Master table.
    QString masterTable() const
    {
        QStringList rows;
        // Ordered by Code, so two snapshots are equal as text when no listed column has changed. A
        // column that is not selected here would go unnoticed.
        auto rs = db().query("SELECT Code, Name, Alias, ParentGrp, CodeString, CM1, CM2 FROM Master ORDER BY Code");
        for (; !rs->isEOF(); rs->MoveNext()) {
            QStringList cells;
            for (int col = 0; col < 7; ++col)
                cells << rs->Value(col).toString();
            rows << cells.join(u'|');
        }
        return rows.join(u'\n');
    }
};

} // namespace

TEST_F(GroupWindowTest, EachKindHasItsCaptionAndItsGroupsAfterThePrimaryRow)
{
    // Pairs each form type with its caption and with one group that must appear in its list.
    const struct
    {
        int formType;
        const char* caption;
        const char* listed;
    } cases[] = {
        {kAccountGroups, "Account Group Master - Add", "Sundry Debtors"},
        {kItemGroups, "Item Group Master - Add", "Genral"},
        {kCentreGroups, "Material Center Group Master - Add", "Godowns"},
        {kEmployeeGroups, "Employee Group Master - Add", "Sales Man"},
    };
    for (const auto& c : cases) {
        frmMasterGroupAdd window;
        Kind(window, c.formType);
        ASSERT_TRUE(Show(window));
        EXPECT_EQ(window.windowTitle(), c.caption);
        EXPECT_EQ(modGloble::SavedMasterMode(), 0);
        // Nothing is loaded in add mode, so there is nothing to delete.
        EXPECT_FALSE(DeleteButton(window)->isEnabled());
        // The expected length is the number of stored groups plus the Primary row. For account
        // groups two are taken off again, Revenue Accounts and Profit & Loss A/c: with 30 stored
        // groups the list would have 30 + 1 - 2 = 29 rows.
        const QStringList rows = Rows(window.List(kUnder));
        ASSERT_FALSE(rows.isEmpty());
        EXPECT_EQ(rows.first(), Primary());
        // Primary is not a stored group, so its second column stays empty.
        EXPECT_TRUE(window.List(kUnder)->TextMatrix(0, 1).isEmpty());
        EXPECT_TRUE(rows.contains(QString::fromLatin1(c.listed))) << c.caption;
        // Only the kind's own groups.
        EXPECT_EQ(rows.size(), masters(c.formType) + 1 - (c.formType == kAccountGroups ? 2 : 0)) << c.caption;
    }
    // The Revenue Accounts group and the Profit & Loss branch are no parents; the groups under
    // Revenue Accounts are.
    frmMasterGroupAdd window;
    Kind(window, kAccountGroups);
    ASSERT_TRUE(Show(window));
    const QStringList rows = Rows(window.List(kUnder));
    EXPECT_FALSE(rows.contains("Revenue Accounts"));
    EXPECT_FALSE(rows.contains("Profit & Loss A/c"));
    EXPECT_TRUE(rows.contains("Sales Account"));
}

// A group under Primary, then one under it, in one stand-alone window: each save empties the
// names, keeps the Under Group choice and offers the new group as a parent.
TEST_F(GroupWindowTest, AGroupUnderPrimaryAndASubGroupUnderIt)
{
    frmMasterGroupAdd window;
    Kind(window, kEmployeeGroups);
    ASSERT_TRUE(Show(window));
    MessageScript script;
    Type(window.Text(0), "Field Staff");
    Choose(window, kUnder, Primary());
    Save(window.Combo(kUnder));
    EXPECT_EQ(script.texts(), QStringList{"Employee Group Successfully Created"});
    EXPECT_EQ(script.shown()[0].icon, clsInformation::IconInformation);
    EXPECT_EQ(modGloble::SavedMasterMode(), 1);
    EXPECT_EQ(modGloble::SavedMasterName(), "Field Staff");
    const qint32 staff = codeOf(kEmployeeGroups, "Field Staff");
    ASSERT_NE(staff, 0);
    // Choosing Primary is stored as parent 0.
    EXPECT_EQ(parentOf(staff), 0);
    // A top-level path is just the group's own code padded to six digits.
    EXPECT_EQ(pathOf(staff), QString::number(staff).rightJustified(6, '0'));
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.Text(0)->Text().isEmpty());
    EXPECT_TRUE(window.Text(0)->hasFocus());
    EXPECT_EQ(modEntryFunction::DataCombo_Get(*window.Combo(kUnder), *window.List(kUnder)), Primary());
    EXPECT_TRUE(Rows(window.List(kUnder)).contains("Field Staff"));

    Type(window.Text(0), "Drivers");
    Choose(window, kUnder, "Field Staff");
    Save(window.Combo(kUnder));
    const qint32 drivers = codeOf(kEmployeeGroups, "Drivers");
    ASSERT_NE(drivers, 0);
    EXPECT_EQ(parentOf(drivers), staff);
    // A sub-group's path is its parent's path followed by its own six digits, so the path grows by
    // six characters with every level.
    EXPECT_EQ(pathOf(drivers), pathOf(staff) + QString::number(drivers).rightJustified(6, '0'));
    EXPECT_EQ(modGloble::SavedMasterName(), "Drivers");
    // The choice kept is now Field Staff, a group that entered the list through the first save in
    // this same window.
    EXPECT_EQ(modEntryFunction::DataCombo_Get(*window.Combo(kUnder), *window.List(kUnder)), "Field Staff");
}

// F12 while the cursor is still in the name or alias field stores no surrounding blanks.
TEST_F(GroupWindowTest, NamesAndAliasesAreStoredTrimmedWhenF12IsPressedInTheField)
{
    frmMasterGroupAdd window;
    Kind(window, kItemGroups);
    ASSERT_TRUE(Show(window));
    Choose(window, kUnder, "Genral");
    // The alias as a field holds it before it is left.
    window.Text(1)->setText(QStringLiteral("  Shoe Wear "));
    Type(window.Text(0), "  Footwear  ");
    MessageScript script;
    Save(window.Text(0));
    EXPECT_EQ(script.texts(), QStringList{"Item Group Successfully Created"});
    const qint32 code = codeOf(kItemGroups, "Footwear");
    // A code other than 0 means the group is found under the name without its blanks.
    ASSERT_NE(code, 0);
    EXPECT_EQ(column(code, "Alias").toString(), "Shoe Wear");
    EXPECT_EQ(modGloble::SavedMasterName(), "Footwear");
}

TEST_F(GroupWindowTest, ANameOrAliasAnotherGroupHasIsRefusedWithTheKindsTexts)
{
    frmMasterGroupAdd window;
    Kind(window, kAccountGroups);
    ASSERT_TRUE(Show(window));
    // A valid parent is chosen first, so that the refusals below can come from the name and the
    // alias alone.
    Choose(window, kUnder, Primary());
    MessageScript script;
    // The alias of Bank O/D Account, in other letters and with blanks.
    Type(window.Text(0), " bank occ a/c ");
    // The same taken name is tried twice, by leaving the field with Return and then by F12. Both
    // give the same text but with different icons.
    QTest::keyClick(window.Text(0), Qt::Key_Return);
    Save(window.Text(0));
    window.Text(0)->clear();
    Type(window.Text(0), "Branches");
    window.Text(1)->setFocus();
    Type(window.Text(1), "BRANCHES");
    QTest::keyClick(window.Text(1), Qt::Key_Return);
    window.Text(1)->clear();
    Type(window.Text(1), "Sundry Debtors");
    QTest::keyClick(window.Text(1), Qt::Key_Return);
    Save(window.Text(1));
    // The texts follow the order of the keys: Return and F12 on the name, Return on an alias equal
    // to the name, then Return and F12 on an alias that is already in use.
    ASSERT_EQ(script.texts(), QStringList({"Account Group Name Already Exists", "Account Group Name Already Exists",
                                           "Alias Name && Account Group Name Not Same",
                                           "Account Alias Name Already Exists", "Alias Name Already Exists"}));
    // One icon for each text above. In this run the refusals on Return have icon 4 and those on
    // F12 have icon 1.
    const std::vector<int> icons = {4, 1, 4, 4, 1};
    for (std::size_t i = 0; i < icons.size(); ++i)
        EXPECT_EQ(script.shown()[i].icon, icons[i]) << i;
    // codeOf gives 0 when no such master exists, so neither attempt was stored.
    EXPECT_EQ(codeOf(kAccountGroups, "Branches"), 0);
    EXPECT_EQ(codeOf(kAccountGroups, "bank occ a/c"), 0);
}

TEST_F(GroupWindowTest, TheSavedModeTellsARenameFromAParentChangeAndADelete)
{
    // Starts as Travel, alias Tours, under a parent that is not a system group.
    addMaster(900, kAccountGroups, "Travel", kPreOperative, "Tours");
    // The rows run in order on the same group, each compared with what the row before it saved.
    // They change the name, then just its case, then the alias, and last the parent alone. The
    // first three give mode 2, the parent change gives 0.
    const struct
    {
        const char* name;
        const char* alias;
        const char* parent;
        int mode;
    } cases[] = {
        {"Journeys", "Tours", "Pre-Operative Expenses", 2},
        {"JOURNEYS", "Tours", "Pre-Operative Expenses", 2},
        {"JOURNEYS", "Trips", "Pre-Operative Expenses", 2},
        {"JOURNEYS", "Trips", "Current Assets", 0},
    };
    // Each new window must be opened with the name the previous round stored, so this is updated
    // at the end of the loop.
    QString loaded = QStringLiteral("Travel");
    for (const auto& c : cases) {
        frmMasterGroupAdd window;
        AlterGroup(window, kAccountGroups, 900, loaded);
        ASSERT_TRUE(Show(window));
        EXPECT_EQ(window.windowTitle(), "Account Group Master - Modify");
        window.Text(1)->setText(QString::fromLatin1(c.alias));
        Choose(window, kUnder, QString::fromLatin1(c.parent));
        // The name is typed last because Save is then pressed from that field.
        Type(window.Text(0), QString::fromLatin1(c.name));
        MessageScript script;
        Save(window.Text(0));
        EXPECT_EQ(script.texts(), QStringList{"Account Group Successfully Modified"}) << c.name;
        EXPECT_EQ(modGloble::SavedMasterMode(), c.mode) << c.name << c.alias << c.parent;
        EXPECT_EQ(modGloble::SavedMasterName(), c.name);
        // In modify mode the window closes after saving, whereas in add mode it stays open for the
        // next group.
        EXPECT_FALSE(window.isVisible());
        EXPECT_EQ(column(900, "Name").toString(), c.name);
        loaded = QString::fromLatin1(c.name);
    }
    EXPECT_EQ(parentOf(900), kCurrentAssets);
    // The path follows the new parent: 5 gives 000005 and 900 gives 000900.
    EXPECT_EQ(pathOf(900), "000005000900");

    frmMasterGroupAdd window;
    AlterGroup(window, kAccountGroups, 900, loaded);
    ASSERT_TRUE(Show(window));
    MessageScript script({0});
    QTest::mouseClick(DeleteButton(window), Qt::LeftButton);
    EXPECT_EQ(script.texts().last(), "Account Group Successfully Deleted");
    EXPECT_EQ(modGloble::SavedMasterMode(), 3);
    // After a deletion the saved name is a single blank, not an empty string, so an opener that
    // tests for empty would see a difference.
    EXPECT_EQ(modGloble::SavedMasterName(), " ");
    EXPECT_FALSE(column(900, "Code").isValid());
}

TEST_F(GroupWindowTest, PrimaryIsShownForATopLevelGroupAndASystemGroupKeepsItsParent)
{
    {
        frmMasterGroupAdd window;
        AlterGroup(window, kAccountGroups, kPreOperative, "Pre-Operative Expenses");
        ASSERT_TRUE(Show(window));
        // The stored parent 0 has no group row of its own and is shown as the Primary row.
        EXPECT_EQ(modEntryFunction::DataCombo_Get(*window.Combo(kUnder), *window.List(kUnder)), Primary());
        EXPECT_TRUE(window.Combo(kUnder)->isEnabled());
    }
    frmMasterGroupAdd window;
    AlterGroup(window, kAccountGroups, kSundryDebtors, "Sundry Debtors");
    ASSERT_TRUE(Show(window));
    EXPECT_EQ(window.Combo(kUnder)->Text(), "Current Assets");
    // Sundry Debtors is a system group, so its parent field is locked although its name can still
    // be edited.
    EXPECT_FALSE(window.Combo(kUnder)->isEnabled());
    // Even a parent chosen behind the disabled field is not taken.
    modEntryFunction::DataCombo_Let(*window.Combo(kUnder), *window.List(kUnder), Primary());
    Type(window.Text(0), "Debtors");
    MessageScript script;
    Save(window.Text(0));
    EXPECT_EQ(script.texts(), QStringList{"Account Group Successfully Modified"});
    // The rename goes through while the parent chosen behind the locked field is ignored, so the
    // path keeps its two parts, 000005 and 000027.
    EXPECT_EQ(column(kSundryDebtors, "Name").toString(), "Debtors");
    EXPECT_EQ(parentOf(kSundryDebtors), kCurrentAssets);
    EXPECT_EQ(pathOf(kSundryDebtors), "000005000027");
}

// Neither the group itself nor one of its sub-groups can become its parent; nothing is written.
TEST_F(GroupWindowTest, AGroupCannotGoUnderItselfOrItsOwnSubGroup)
{
    addMaster(900, kItemGroups, "Apparel", 0);
    // Shirts sits directly under Apparel, so putting Apparel under Shirts would close a loop and
    // leave no valid path for either.
    addMaster(901, kItemGroups, "Shirts", 900);
    // Compared after each attempt, so even a partial write to another row would show.
    const QString before = masterTable();
    // The third case renames the group to Clothing while choosing Apparel, its stored name, as
    // parent. Comparing the typed name with the chosen parent would miss that, so the group has to
    // be recognised in another way.
    const struct
    {
        const char* name;
        const char* parent;
    } cases[] = {{"Apparel", "Apparel"}, {"Apparel", "Shirts"}, {"Clothing", "Apparel"}};
    for (const auto& c : cases) {
        frmMasterGroupAdd window;
        AlterGroup(window, kItemGroups, 900, "Apparel");
        ASSERT_TRUE(Show(window));
        Choose(window, kUnder, QString::fromLatin1(c.parent));
        Type(window.Text(0), QString::fromLatin1(c.name));
        MessageScript script;
        Save(window.Text(0));
        EXPECT_EQ(script.texts(), QStringList{"Group Name Not Comes Under It Self"}) << c.name << c.parent;
        EXPECT_TRUE(window.Text(0)->hasFocus());
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(masterTable(), before);
    }
}

TEST_F(GroupWindowTest, ASaveClearsTheDefaultVoucherSeries)
{
    addMaster(900, kItemGroups, "Apparel", 0);
    // Both columns are given values directly in the database, so that finding 0 afterwards can
    // only come from the save.
    db().execute("UPDATE Master SET CM1 = 7, CM2 = 8 WHERE Code = 900");
    frmMasterGroupAdd window;
    AlterGroup(window, kItemGroups, 900, "Apparel");
    ASSERT_TRUE(Show(window));
    MessageScript script;
    // Saved without any edit: the two columns are cleared even when the user changed nothing.
    Save(window.Text(0));
    EXPECT_EQ(script.texts(), QStringList{"Item Group Successfully Modified"});
    EXPECT_EQ(column(900, "CM1").toInt(), 0);
    EXPECT_EQ(column(900, "CM2").toInt(), 0);
    // Name and alias are as they were, so the save succeeds but reports mode 0 to the opener.
    EXPECT_EQ(modGloble::SavedMasterMode(), 0);
}

TEST_F(GroupWindowTest, PagingKeysWorkOnlyInModifyModeWithTheParentListClosed)
{
    // With the default group the names sort as Depots, Godowns, Shops, and this is the order in
    // which paging must go through them.
    addMaster(900, kCentreGroups, "Depots", 0);
    addMaster(901, kCentreGroups, "Shops", 900);
    {
        frmMasterGroupAdd window;
        Kind(window, kCentreGroups);
        ASSERT_TRUE(Show(window));
        // In add mode neither key may load a stored group, so the name field has to stay empty.
        for (auto [key, modifier] : {std::pair{Qt::Key_PageDown, Qt::NoModifier}, {Qt::Key_Home, Qt::ControlModifier}})
            QTest::keyClick(window.Text(0), key, modifier);
        EXPECT_TRUE(window.Text(0)->Text().isEmpty());
    }
    frmMasterGroupAdd window;
    AlterGroup(window, kCentreGroups, 900, "Depots");
    ASSERT_TRUE(Show(window));
    // The parent list open: the key moves in the list, no group is loaded.
    window.Combo(kUnder)->setFocus();
    // Emptying the focused field brings up the list; pending events are then processed so that the
    // list is really visible before the key is sent.
    window.Combo(kUnder)->clear();
    QApplication::processEvents();
    ASSERT_TRUE(window.List(kUnder)->isVisible());
    QTest::keyClick(window.Combo(kUnder), Qt::Key_PageDown);
    EXPECT_EQ(window.Text(0)->Text(), "Depots");
    QTest::keyClick(window.Combo(kUnder), Qt::Key_Escape);
    Choose(window, kUnder, Primary());
    // Return accepts the choice and closes the list, which paging between groups depends on.
    QTest::keyClick(window.Combo(kUnder), Qt::Key_Return);
    ASSERT_FALSE(window.List(kUnder)->isVisible());
    // Closed: Page Down shows the next group by name, with its parent.
    QTest::keyClick(window.Text(0), Qt::Key_PageDown);
    EXPECT_EQ(window.Text(0)->Text(), "Godowns");
    QTest::keyClick(window.Text(0), Qt::Key_PageDown);
    EXPECT_EQ(window.Text(0)->Text(), "Shops");
    EXPECT_EQ(window.Combo(kUnder)->Text(), "Depots");
    // The loaded name moves along with paging, so a later edit concerns the group now on screen
    // and not the one first opened.
    EXPECT_EQ(window.Name1(), "Shops");
    QTest::keyClick(window.Text(0), Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(window.Text(0)->Text(), "Depots");
    // Going back to the first group also resets the parent, which was Depots a moment ago and is
    // now Primary.
    EXPECT_EQ(modEntryFunction::DataCombo_Get(*window.Combo(kUnder), *window.List(kUnder)), Primary());
}

TEST_F(GroupWindowTest, F5OpensTheMasterListAndReadsTheParentListAgain)
{
    // Records the openings of the master list, so the test can count them and look at the
    // properties passed.
    WindowsOpened lists({QStringLiteral("frmMasterList")});
    // While the real master list is up a group is made there (the list's own adding is tested
    // with it): the parent list must be read again afterwards.
    lists.whenShown = [this](WindowsOpened::Opened&) {
        addMaster(900, kItemGroups, "Toys", 0);
        return true;
    };
    {
        frmMasterGroupAdd window;
        Kind(window, kItemGroups);
        // As a sub-form the window must ignore F5, so no opening is recorded in this block.
        window.setSubForm(true);
        ASSERT_TRUE(Show(window));
        QTest::keyClick(window.Text(0), Qt::Key_F5);
        EXPECT_TRUE(lists.opened.empty());
    }
    frmMasterGroupAdd window;
    Kind(window, kItemGroups);
    ASSERT_TRUE(Show(window));
    Choose(window, kUnder, "Genral");
    // Confirms that Toys does not exist yet, which also shows that F5 in the sub-form did not run
    // the step that adds it.
    EXPECT_FALSE(Rows(window.List(kUnder)).contains("Toys"));
    QTest::keyClick(window.Text(0), Qt::Key_F5);
    ASSERT_EQ(lists.opened.size(), 1u);
    EXPECT_EQ(lists.opened[0].properties.value("FormType").toInt(), kItemGroups);
    const QStringList rows = Rows(window.List(kUnder));
    EXPECT_EQ(rows.first(), Primary());
    EXPECT_TRUE(rows.contains("Toys"));
    // Reading the list again must not lose the parent chosen before F5, even though a new row has
    // been added.
    EXPECT_EQ(modEntryFunction::DataCombo_Get(*window.Combo(kUnder), *window.List(kUnder)), "Genral");
}
