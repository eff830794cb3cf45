/*
 * Drives the region window through its registered name, first adding a region, then trying to
 * delete one that customers still point to. The keys run inside the modal window, and the checks
 * on messages and stored rows follow once it has closed. The deletion is then repeated on the
 * class itself, after the customers are gone.
 */
#include "MasterWindowsFixture.h"

#include "MasterKind.h"
#include "clsMasterClassification.h"

namespace {

// Opens the region window by name as its menu and the master list do, and runs keys on it.
void Reg77Open(QVariantMap properties, const std::function<void(QWidget*)>& keys)
{
    // The driver has to exist before Open, which returns only after the window has closed. A
    // failed assertion leaves just this lambda, so the keys never reach a wrong window.
    ModalDriver driver({[keys](QWidget* w) {
        ASSERT_EQ(w->objectName(), QStringLiteral("frmMasterRegion"));
        keys(w);
    }});
    EXPECT_TRUE(clsWindowOpener::Open(QStringLiteral("frmMasterRegion"), properties, nullptr));
}

using RegionWindowTest = MasterWindowsTest;

} // namespace

TEST_F(RegionWindowTest, ARegionIsAddedUnderItsOwnCaptionAndItsAliasMayNotBeItsName)
{
    QString title, nameLeft;
    // The refusal on leaving the alias, again at the save, the notice, Yes to the quit question.
    MessageScript script({0, 0, 0});
    Reg77Open({}, [&](QWidget* w) {
        title = w->windowTitle();
        type(w, "txtSmartText_1", QStringLiteral("Jaipur Pink City Area"));
        type(w, "txtSmartText_2", QStringLiteral("JAIPUR PIN"));
        type(w, "txtSmartText_1", QStringLiteral("Jaipur Pin"));
        pressKey(w, Qt::Key_Return);
        pressKey(w, Qt::Key_F12);
        type(w, "txtSmartText_2", QStringLiteral("JPR"));
        pressKey(w, Qt::Key_F12);
        nameLeft = field(w, "txtSmartText_1")->Text();
        pressEscTwice(w);
    });
    EXPECT_EQ(title, "Region /Area Master - Add");
    // JAIPUR PIN and Jaipur Pin differ only in letter case, so the comparison of alias and name
    // ignores case.
    EXPECT_EQ(script.texts(),
              QStringList({"Alias Name && Master Name Not Same", "Alias Name && Master Name Not Same",
                           "Master Successfully Created"}));
    EXPECT_TRUE(nameLeft.isEmpty());
    const qint32 code = codeOf(MasterKind::Region, "Jaipur Pin");
    ASSERT_NE(code, 0);
    EXPECT_EQ(column(code, "Alias").toString(), "JPR");
    EXPECT_EQ(modGloble::SavedMasterMode(), 1);
}

TEST_F(RegionWindowTest, ARegionOfCustomersIsNotDeleted)
{
    db().execute("INSERT INTO Master (Code, MasterType, Name) VALUES (9401, 105, 'Jaipur')");
    // The codes run from 9410 to 9412, all pointing to region 9401 through CM4. The last has B11
    // at -1 and still counts towards the 3 in the refusal.
    for (int customer = 0; customer < 3; ++customer)
        db().execute("INSERT INTO Master (Code, MasterType, Name, CM4, B11) VALUES (?, 109, ?, 9401, ?)",
                     {9410 + customer, QString("Customer %1").arg(customer), customer == 2 ? -1 : 0});
    MessageScript script({0, 0});
    QVariantMap picked{{"Code", 9401}, {"Name1", "Jaipur"}, {"SubForm", true}};
    Reg77Open(picked, [](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), "Region /Area Master - Modify");
        DeleteButton(*w)->click();
        pressEscTwice(w);
    });
    EXPECT_EQ(script.texts(),
              QStringList({"Are You Want Delete\r\nThis Master ???",
                           "Master Can't Deleted\r\nMaster Exist In 3 Customer's"}));
    EXPECT_TRUE(column(9401, "Code").isValid());

    // With no customers left the same region can be deleted, so the references alone held it.
    db().execute("DELETE FROM Master WHERE MasterType = 109");
    clsMasterRegion region;
    region.setCode(9401);
    EXPECT_TRUE(region.Delete());
    EXPECT_FALSE(column(9401, "Code").isValid());
}
