#include "MastersFixture.h"
#include "support/MessageScript.h"
#include "db/dbRecordset.h"
#include "NewCompanyCodes.h"
#include "clsConfigInvLabel.h"
#include "clsMultiItemCreation.h"

#include <gtest/gtest.h>

namespace {

class MultiItemCreationRunTest : public MastersTest
{
protected:
    static clsMultiItemCreation::Entry mirEntry(long code, const char* name, const char* alias = "", bool marked = true)
    {
        clsMultiItemCreation::Entry e;
        e.code = code;
        e.name = QString::fromLatin1(name);
        e.alias = QString::fromLatin1(alias);
        e.marked = marked;
        return e;
    }
};

} // namespace

TEST_F(MultiItemCreationRunTest, TheNameTakesEachAttachedEntrysAliasElseItsName)
{
    const auto dept = mirEntry(1, "Gents", "G"), brand = mirEntry(2, "Bata"), type = mirEntry(3, "Sandal", "SD"),
               style = mirEntry(4, "Strap"), sole = mirEntry(5, "N/A", " N/A");
    const struct
    {
        std::array<bool, 5> attached;
        const char* name;
    } cases[] = {
        {{true, true, true, true, true}, "G Bata SD Strap  N/A"},
        {{true, true, true, true, false}, "G Bata SD Strap"},
        {{false, true, false, false, false}, "Bata"},
        {{false, false, false, false, false}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(clsMultiItemCreation::ItemName({&dept, &brand, &type, &style, &sole}, c.attached), c.name);
}

TEST_F(MultiItemCreationRunTest, AnItemTheDatabaseRefusesLeavesNeitherRowAndTheRunGoesOn)
{
    const auto labels = company->ConfigInvLabel();
    labels->setApply1(true);
    labels->setApply2(false);
    labels->setApply3(false);
    labels->setApply4(false);
    labels->setApply5(true);
    for (qint32 code : {9751, 9752, 9753})
        addMaster(code, 53, QString::number(code - 9750), 0);
    // The opening row of "Dx 2" is refused after its Master row was written.
    refuseWrites("Trans21", "INSERT", "NEW.MasterCode IN (SELECT Code FROM Master WHERE Name = 'Dx 2')");
    clsMultiItemCreation::Lists lists;
    lists[0] = {mirEntry(kGenralDepartment, "Dx")};
    lists[1] = {mirEntry(kGenralBrand, "B")};
    lists[2] = {mirEntry(kGenralProductType, "T")};
    lists[3] = {mirEntry(kGenralProductStyle, "S")};
    lists[4] = {mirEntry(9751, "1"), mirEntry(9752, "2"), mirEntry(9753, "3"), mirEntry(9753, "4", "", false)};
    const qint32 first = db().scalar("SELECT Max(Code) FROM Master").toInt() + 1;
    MessageScript reported;
    const clsMultiItemCreation::Result result = clsMultiItemCreation::Create(lists, kPcs, kGenral, pathOf(kGenral));
    EXPECT_EQ(result.created, 2);
    EXPECT_EQ(result.failed, 1);
    EXPECT_EQ(result.existing, 0);
    EXPECT_FALSE(reported.shown().empty());
    const auto rows = db().query("SELECT M.Code, M.Name, M.CM5, M.CM6, M.CM7, (SELECT Count(*) FROM Trans21 T "
                                 "WHERE T.MasterCode = M.Code AND T.S2 = 'OPBAL') FROM Master M "
                                 "WHERE M.MasterType = 6 AND M.Code >= ? ORDER BY M.Code",
                                 {first});
    QStringList made;
    for (; !rows->isEOF(); rows->MoveNext())
        made << QString("%1 %2 sole %3 dept %4 brand %5 opening %6")
                    .arg(rows->intValue(0) - first)
                    .arg(rows->textValue(1))
                    .arg(rows->intValue(2))
                    .arg(rows->intValue(3))
                    .arg(rows->intValue(4))
                    .arg(rows->intValue(5));
    EXPECT_EQ(made, QStringList({QString("0 Dx 1 sole 9751 dept %1 brand 0 opening 1").arg(kGenralDepartment),
                                 QString("1 Dx 3 sole 9753 dept %1 brand 0 opening 1").arg(kGenralDepartment)}));
    EXPECT_EQ(db().scalar("SELECT Count(*) FROM Master WHERE Name = 'Dx 2'").toInt(), 0);

    // A second run finds the names taken.
    allowWrites("Trans21", "INSERT");
    const clsMultiItemCreation::Result again = clsMultiItemCreation::Create(lists, kPcs, kGenral, pathOf(kGenral));
    EXPECT_EQ(again.created, 1);
    EXPECT_EQ(again.existing, 2);
}
