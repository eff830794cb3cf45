/*
 * Tests clsMasterItemCategory, a view of an item that handles only its classification: department,
 * brand, product type and style, held as codes in CM6 to CM9 of the item's Master row. A load adds
 * the names behind the codes, and a save writes the codes back without touching the item's other
 * columns. The lists give all items with their names filled in, or all masters of one kind. SetUp
 * adds two items, one with most codes set and one with a department only.
 */
#include "MastersFixture.h"
#include "NewCompanyCodes.h"

#include "clsMasterItemCategory.h"

namespace {

class ItemCategoryRecordTest : public MastersTest
{
protected:
    void SetUp() override
    {
        MastersTest::SetUp();
        company->UserMaster().setName1(QStringLiteral("Ramesh"));
        // CM1, D3, CodeString and ParentGrp get values only so that a save overwriting them would
        // be noticed. The creator differs from the current user, Ramesh, so the creation and
        // modification stamps can be told apart.
        db().execute("INSERT INTO Master (Code, MasterType, Name, ParentGrp, CodeString, CM1, D3, CM6, CM7, CM8, CM9, "
                     "CreatedBy) VALUES (9101, 6, 'Boot', 201, 'X', 405, 12.5, 0, ?, ?, ?, 'Suresh')",
                     {kGenralBrand, kGenralProductType, kGenralProductStyle});
        db().execute("INSERT INTO Master (Code, MasterType, Name, CM6) VALUES (9102, 6, 'Apron', ?)",
                     {kGenralDepartment});
    }
    QVariant cat77At(const char* column) const
    {
        return db().scalar(QString("SELECT %1 FROM Master WHERE Code = 9101").arg(column));
    }
};

} // namespace

TEST_F(ItemCategoryRecordTest, ALoadFillsTheNamesAndASaveWritesOnlyTheClassification)
{
    clsMasterItemCategory item;
    int shown = 0;
    // Counts the loads that found an item: the handler must stay silent for the brand's code and
    // run once for 9101.
    item.Events().ClassToControl = [&shown] { ++shown; };
    item.setCode(kGenralBrand); // a brand is no item
    EXPECT_FALSE(item.Load1());
    EXPECT_EQ(shown, 0);
    item.setCode(9101);
    item.Load1();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(item.Name1(), "Boot");
    // CM6 is 0 for this item, and a code of 0 gives an empty name.
    EXPECT_EQ(item.DepartmentName(), "");
    EXPECT_EQ(item.ProductBrandName(), "Genral");
    EXPECT_EQ(item.ProductStyleName(), "Genral");
    EXPECT_EQ(item.ProductTypeCode(), kGenralProductType);

    item.setOperationMode(2);
    // One code goes from 0 to a value and another from a value to 0, so clearing has to be written
    // as well as setting. The brand is not touched and must keep its code.
    item.setDepartmentCode(kGenralDepartment);
    item.setProductTypeCode(0);
    ASSERT_TRUE(item.Save());
    EXPECT_EQ(cat77At("CM6").toInt(), kGenralDepartment);
    EXPECT_EQ(cat77At("CM8").toInt(), 0);
    EXPECT_EQ(cat77At("CM7").toInt(), kGenralBrand);
    // The item's other columns and its creation stay.
    EXPECT_EQ(cat77At("CM1").toInt(), 405);
    EXPECT_DOUBLE_EQ(cat77At("D3").toDouble(), 12.5);
    EXPECT_EQ(cat77At("CodeString").toString(), "X");
    EXPECT_EQ(cat77At("ParentGrp").toInt(), 201);
    EXPECT_EQ(cat77At("CreatedBy").toString(), "Suresh");
    EXPECT_EQ(cat77At("ModifiedBy").toString(), "Ramesh");

    // It neither deletes nor pages.
    EXPECT_FALSE(item.Delete());
    EXPECT_FALSE(item.GetPrevious());
    // The row must still be there after the refused Delete.
    EXPECT_TRUE(cat77At("Code").isValid());
}

TEST_F(ItemCategoryRecordTest, TheListsGiveEveryItemAndTheMastersOfAKind)
{
    clsMasterItemCategory lister;
    const auto items = lister.GetState();
    // The list goes by name, so Apron comes first despite its higher code.
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->Name1(), "Apron");
    EXPECT_EQ(items[0]->DepartmentName(), "Genral");
    // The insert gave Apron no brand, so the column has no value, which the record reads as 0.
    EXPECT_EQ(items[0]->ProductBrandCode(), 0);
    EXPECT_EQ(items[1]->Name1(), "Boot");
    EXPECT_EQ(items[1]->DepartmentCode(), 0);
    EXPECT_EQ(items[1]->DepartmentName(), "");
    EXPECT_EQ(items[1]->ProductTypeName(), "Genral");
    EXPECT_EQ(items[1]->CodeString(), "X");

    db().execute("INSERT INTO Master (Code, MasterType, Name, Alias) VALUES (9201, 53, 'Leather', 'LTH')");
    // Besides the new row, kind 53 already has an N/A entry. Its name begins with the control
    // character 20, which sorts before letters and keeps it at the top.
    const auto soles = clsMasterItemCategory::GetMasterList(53);
    QStringList names, aliases;
    for (const auto& sole : soles) {
        names << sole->Name1();
        aliases << sole->AliasName();
    }
    EXPECT_EQ(names, QStringList({QChar(20) + QStringLiteral(" N/A"), "Leather"}));
    EXPECT_EQ(aliases, QStringList({"", "LTH"}));
    db().execute("DELETE FROM Master WHERE MasterType = 103");
    // A kind without masters gives an empty list.
    EXPECT_TRUE(clsMasterItemCategory::GetMasterList(103).empty());
}
