#include "MastersFixture.h"
#include "NewCompanyCodes.h"

#include "CodeString.h"
#include "clsMasterMaterialCenter.h"
#include "support/MessageScript.h"

namespace {

// The material-centre group and the system centre of every new company.
constexpr qint32 kGodowns = 301;

class MaterialCenterRecordTest : public MastersTest
{
protected:
    using Window = RecordWindow<clsMasterMaterialCenter>;

    long addCentre(const QString& name, long group)
    {
        Window w;
        w.record.setOperationMode(1);
        w.record.setName1(name);
        w.record.setParentGrpCode(group);
        EXPECT_TRUE(w.record.Save()) << name.toStdString();
        EXPECT_EQ(w.saved, 1);
        return w.record.Code();
    }
    qint64 rowsOf(long code) const
    {
        return count(QString("SELECT Count(*) FROM Master WHERE Code = %1").arg(code)) +
               count(QString("SELECT Count(*) FROM MasterAddressInfo WHERE MasterCode = %1").arg(code));
    }
    void addAddress(long code)
    {
        db().execute("INSERT INTO MasterAddressInfo (MasterCode, S21) VALUES (?, 'Gate 2')",
                     {qlonglong(code)});
    }
};

TEST_F(MaterialCenterRecordTest, ANewCentreTakesTheNextCodeItsGroupsPathAndIsRemembered)
{
    db().execute("DELETE FROM Master WHERE Code >= 350");
    db().execute("INSERT INTO Master (Code, MasterType, Name) VALUES (350, 8, 'Box')");
    const long code = addCentre("Shop Floor", kGodowns);
    EXPECT_EQ(code, 351);
    EXPECT_EQ(pathOf(351), "000301000351");
    EXPECT_EQ(db().scalar("SELECT MasterType FROM Master WHERE Code = 351").toInt(), 11);
    EXPECT_EQ(hub().GetEntryConfig("LastEntry", "MatAddGrpName"), "301");
}

TEST_F(MaterialCenterRecordTest, ACentreRoundTripsAndMovesWithItsGroup)
{
    addMaster(9000, 10, "Shops", 0);
    Window w;
    w.record.setOperationMode(1);
    w.record.setName1("Baker's Yard");
    w.record.setAliasName("BY");
    w.record.setPrintName("Baker's Yard, Gate 2");
    w.record.setParentGrpCode(kGodowns);
    w.record.setDiscontinueMaster(true);
    ASSERT_TRUE(w.record.Save());
    const long code = w.record.Code();
    db().execute("UPDATE Master SET D1 = 75 WHERE Code = ?", {qlonglong(code)});

    Window loaded;
    loaded.record.setName1("BAKER'S YARD");
    loaded.record.Load2();
    ASSERT_EQ(loaded.shown, 1);
    const clsMasterMaterialCenter& c = loaded.record;
    EXPECT_EQ(c.Code(), code);
    EXPECT_EQ(c.Name1(), "Baker's Yard");
    EXPECT_EQ(c.AliasName(), "BY");
    EXPECT_EQ(c.PrintName(), "Baker's Yard, Gate 2");
    EXPECT_EQ(c.ParentGrpCode(), kGodowns);
    EXPECT_EQ(c.ParentGrpName(), "Godowns");
    EXPECT_EQ(c.CodeString(), "000301" + CodeString::Level(code));
    EXPECT_EQ(c.OpeningBalance(), 75);
    EXPECT_TRUE(c.DiscontinueMaster());
    EXPECT_FALSE(c.System());

    // Another group: a new path from the group's, the same code; the opening is kept.
    loaded.record.setOperationMode(2);
    loaded.record.setParentGrpCode(9000);
    ASSERT_TRUE(loaded.record.Save());
    EXPECT_EQ(pathOf(qint32(code)), pathOf(9000) + CodeString::Level(code));
    EXPECT_EQ(db().scalar("SELECT D1 FROM Master WHERE Code = ?", {qlonglong(code)}).toDouble(), 75);
    EXPECT_EQ(hub().GetEntryConfig("LastEntry", "MatAddGrpName"), "9000");

    // A centre whose group row is gone shows no group name.
    db().execute("DELETE FROM Master WHERE Code = 9000");
    loaded.record.Load1();
    EXPECT_TRUE(loaded.record.ParentGrpName().isEmpty());
}

TEST_F(MaterialCenterRecordTest, ACentreWithVouchersOrASystemCentreIsKeptWithItsAddress)
{
    const long used = addCentre("Shop Floor", kGodowns);
    addAddress(used);
    // Used only by an item's opening rows by shade and size at the centre.
    const long opening = addCentre("Back Store", kGodowns);
    addAddress(opening);
    db().execute("INSERT INTO Trans22 (MasterCode, CM1, CM2, CM3, CM4, D1, S1) VALUES (1, 2, 3, 1, ?, 4, '')",
                 {qlonglong(opening)});
    // The company's own centre has its address row already.
    ASSERT_EQ(rowsOf(kMainGodown), 2);
    const struct
    {
        const char* what;
        long code;
        const char* message;
    } cases[] = {
        // The system flag refuses before any voucher row is counted.
        {"the system centre with vouchers", kMainGodown,
         "This Master Can't Deleted\r\nThis Is System Master"},
        {"a cancelled voucher's row", used, "Material Center Can't Deleted\r\nCenter Have Some Transaction"},
        {"an item's opening row by shade and size", opening,
         "Material Center Can't Deleted\r\nCenter Have Some Transaction"},
    };
    for (const qint32 code : {kMainGodown, qint32(used)})
        db().execute("INSERT INTO Trans2 (RecType, VchCode, MasterCode2) VALUES (102, 5, ?)", {code});
    for (const auto& c : cases) {
        Window w;
        w.record.setCode(c.code);
        MessageScript script;
        EXPECT_FALSE(w.record.Delete()) << c.what;
        EXPECT_EQ(w.deleted, 0);
        ASSERT_EQ(script.shown().size(), 1u) << c.what;
        EXPECT_EQ(script.shown()[0].text, c.message);
        EXPECT_EQ(script.shown()[0].icon, clsInformation::IconStop);
        EXPECT_EQ(rowsOf(c.code), 2) << c.what;
    }

    // Without vouchers the centre and its address go together.
    db().execute("DELETE FROM Trans2");
    Window w;
    w.record.setCode(used);
    qint64 leftWhenDeleted = -1;
    w.record.Events().Deleted = [&] { leftWhenDeleted = rowsOf(used); };
    ASSERT_TRUE(w.record.Delete());
    EXPECT_EQ(leftWhenDeleted, 0);
}

TEST_F(MaterialCenterRecordTest, CentresAreListedUnderAGroupAndPagedInNameOrder)
{
    addMaster(9000, 10, "Shops", 0);
    addCentre("Counter", 9000);
    addCentre("Annexe", kGodowns);

    clsMasterMaterialCenter centre;
    QStringList all;
    for (const auto& c : centre.GetState(QString()))
        all << c->Name1() + "/" + c->ParentGrpName();
    EXPECT_EQ(all, (QStringList{"Annexe/Godowns", "Counter/Shops", "Main Godown/Godowns"}));
    const auto shops = centre.GetState(pathOf(9000));
    ASSERT_EQ(shops.size(), 1u);
    EXPECT_EQ(shops[0]->Name1(), "Counter");
    EXPECT_EQ(shops[0]->ParentGrpCode(), 9000);

    Window w;
    ASSERT_TRUE(w.record.GetLast());
    EXPECT_EQ(w.record.Name1(), "Main Godown");
    ASSERT_TRUE(w.record.GetPrevious());
    EXPECT_EQ(w.record.Name1(), "Counter");
    EXPECT_EQ(w.record.ParentGrpName(), "Shops");
}

} // namespace
