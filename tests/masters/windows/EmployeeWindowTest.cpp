/*
 * Drives the employee window the way the rest of the program reaches it, by name through
 * clsWindowOpener, and then checks the messages it raised and the rows it left in Master.
 * Keystrokes run in a callback while the window is up; what they read is kept in locals and
 * compared after Open has returned. The tests cover the group proposed on opening, what carries
 * over from one save to the next, and a refused deletion.
 */
#include "MasterWindowsFixture.h"

#include "MasterKind.h"
#include "clsMasterEmployee.h"

namespace {

// Opens the employee window by name as its openers do, and runs keys on it.
void Emp78Open(QVariantMap properties, const std::function<void(QWidget*)>& keys)
{
    // The driver has to exist before Open is called, because the window is worked on from this
    // callback.
    ModalDriver driver({[keys](QWidget* w) {
        // A failed ASSERT leaves just this lambda, so the keys are not sent to a wrong window, but
        // the calling test still goes on.
        ASSERT_EQ(w->objectName(), QStringLiteral("frmMasterEmployeeAdd"));
        keys(w);
    }});
    EXPECT_TRUE(clsWindowOpener::Open(QStringLiteral("frmMasterEmployeeAdd"), properties, nullptr));
}

using EmployeeWindowTest = MasterWindowsTest;

} // namespace

TEST_F(EmployeeWindowTest, FromTheMenuAnEmptyGroupIsRefusedThenEmployeesAreAddedUnderTheChosenOne)
{
    QString title, groupShown, dateShown, groupKept;
    bool groupFocused = false;
    // The refusal, two notices, Yes to the quit question.
    MessageScript script({0, 0, 0});
    Emp78Open({}, [&](QWidget* w) {
        title = w->windowTitle();
        groupShown = field(w, "txtSmartCombo_3")->Text();
        dateShown = field(w, "txtSmartText_6")->Text();
        type(w, "txtSmartText_0", QStringLiteral("Ravi Kumar"));
        pressKey(w, Qt::Key_F12);
        groupFocused = field(w, "txtSmartCombo_3")->hasFocus();
        chooseIn(w, 3, QStringLiteral("Cashier"));
        type(w, "txtSmartText_4", QStringLiteral("5000"));
        type(w, "txtSmartText_7", QStringLiteral("9.30"));
        pressKey(w, Qt::Key_F12);
        groupKept = field(w, "txtSmartCombo_3")->Text();
        type(w, "txtSmartText_0", QStringLiteral("Sunil"));
        pressKey(w, Qt::Key_F12);
        pressEscTwice(w);
    });
    EXPECT_EQ(title, "Employee Master - Add");
    EXPECT_TRUE(groupShown.isEmpty());
    EXPECT_FALSE(dateShown.trimmed().isEmpty());
    EXPECT_TRUE(groupFocused);
    EXPECT_EQ(script.texts(), QStringList({"ParentGroup Must Be Enter", "Master Successfully Created",
                                           "Master Successfully Created"}));
    EXPECT_EQ(groupKept, "Cashier");
    const qint32 ravi = codeOf(MasterKind::Employee, "Ravi Kumar");
    ASSERT_NE(ravi, 0);
    EXPECT_EQ(column(ravi, "ParentGrp").toInt(), 182);
    // CodeString is the group's code and then the employee's own, each padded to six digits: group
    // 182 and code 9601 would give 000182009601.
    EXPECT_EQ(column(ravi, "CodeString").toString(), "000182" + QString::number(ravi).rightJustified(6, '0'));
    EXPECT_DOUBLE_EQ(column(ravi, "D1").toDouble(), 5000);
    const qint32 sunil = codeOf(MasterKind::Employee, "Sunil");
    ASSERT_NE(sunil, 0);
    EXPECT_EQ(column(sunil, "ParentGrp").toInt(), 182);
    // Sunil was entered with a name alone. The group came from the previous save, while the 5000
    // typed for Ravi Kumar did not carry over.
    EXPECT_DOUBLE_EQ(column(sunil, "D1").toDouble(), 0);
    EXPECT_EQ(clsMasterEmployee::RememberedGroup(), 182);
}

TEST_F(EmployeeWindowTest, TheSalesmanFieldGivesSalesManWhateverGroupWasLastUsed)
{
    // Remembering Cashier (182) first makes the two openings differ: the given code 181 must win
    // in the first, and the remembered group must appear in the second.
    hub().SaveEntryConfig("LastEntry", "EmpAddGrpName", "182");
    QString fromSalesman, fromMenu;
    MessageScript script;
    Emp78Open({{"EmployeeGroupCode", 181}, {"SubForm", true}}, [&](QWidget* w) {
        fromSalesman = field(w, "txtSmartCombo_3")->Text();
        pressEscTwice(w);
    });
    Emp78Open({}, [&](QWidget* w) {
        fromMenu = field(w, "txtSmartCombo_3")->Text();
        pressEscTwice(w);
    });
    EXPECT_EQ(fromSalesman, "Sales Man");
    EXPECT_EQ(fromMenu, "Cashier");
}

TEST_F(EmployeeWindowTest, AnEmployeeOnASalesVoucherIsNotDeleted)
{
    db().execute("INSERT INTO Master (Code, MasterType, Name, ParentGrp, CodeString) "
                 "VALUES (9601, 107, 'Mohan', 181, '000181009601')");
    // The voucher refers to the employee through CM6, and this one row is enough to block the
    // deletion.
    db().execute("INSERT INTO Trans1 (VchCode, VchType, CM6) VALUES (1, 9, 9601)");
    MessageScript script({0, 0});
    Emp78Open({{"Code", 9601}, {"Name1", "Mohan"}, {"SubForm", true}}, [](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), "Employee Master - Modify");
        EXPECT_EQ(field(w, "txtSmartCombo_3")->Text(), "Sales Man");
        DeleteButton(*w)->click();
        pressEscTwice(w);
    });
    EXPECT_EQ(script.texts(),
              QStringList({"Are You Want Delete\r\nThis Master ???",
                           "Master Can't Deleted\r\nMaster Exist In Some Transaction"}));
    // An invalid value from column means that the row is gone, so a valid one shows the employee
    // is still stored.
    EXPECT_TRUE(column(9601, "Code").isValid());
}
