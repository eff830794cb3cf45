/*
 * Exercises clsMasterCategory on the Master table: how the category type bounds what a record
 * finds, when a delete is refused, and how CreateItemMaster writes an item together with its
 * opening row in Trans21. Rows are added through addCategory() or by plain SQL and read back with
 * at(), apart from the record's own loading. The operation mode set before Save decides its work:
 * 1 adds a row, 2 modifies the loaded one.
 */
#include "MastersFixture.h"
#include "NewCompanyCodes.h"

#include "clsConfigFeatureInventory.h"
#include "clsMasterCategory.h"
#include "support/MessageScript.h"

namespace {

class CategoryRecordTest : public MastersTest
{
protected:
    using Window = RecordWindow<clsMasterCategory>;

    // Adds a category through the record and returns the code that Save gave it. The alias is the
    // name plus " A", which the load and list checks look for. A failed save is reported but does
    // not stop the test, so the code returned then means nothing.
    long addCategory(const QString& name, int kind = 108)
    {
        Window w;
        w.record.setCategoryType(kind);
        w.record.setOperationMode(1);
        w.record.setName1(name);
        w.record.setAliasName(name + " A");
        EXPECT_TRUE(w.record.Save()) << name.toStdString();
        return w.record.Code();
    }
    // Writes a row past the record, with CM1 naming the category. Type 109 makes it a customer and
    // type 6 an item.
    void addRow(qint32 code, int type, long category)
    {
        db().execute("INSERT INTO Master (Code, MasterType, Name, CM1) VALUES (?, ?, ?, ?)",
                     {code, type, QString("Row %1").arg(code), qlonglong(category)});
    }
    QVariant at(long code, const char* column) const
    {
        return db().scalar(QString("SELECT %1 FROM Master WHERE Code = ?").arg(column), {qlonglong(code)});
    }
};

TEST_F(CategoryRecordTest, ACategoryOfTwoCustomersIsKeptOtherKindsAreNotCounted)
{
    const long used = addCategory("Wholesale");
    const long free = addCategory("Retail");
    addRow(9001, 109, used);
    addRow(9002, 109, used);
    addRow(9003, 6, used); // an item's unit column, not a customer
    addRow(9004, 6, free);

    Window w;
    w.record.setCode(used);
    MessageScript script;
    EXPECT_FALSE(w.record.Delete());
    ASSERT_EQ(script.shown().size(), 1u);
    // Rows 9001 and 9002 are counted and the item 9003 is not, so the text says 2 and not 3.
    EXPECT_EQ(script.shown()[0].text, "Master Can't Deleted\r\nMaster Exist In 2 Customer's");
    EXPECT_EQ(w.deleted, 0);
    EXPECT_EQ(at(used, "MasterType").toInt(), 108);

    // Customers count whatever kind the record works on.
    Window other;
    other.record.setCategoryType(120);
    other.record.setCode(used);
    // The check for customers goes by the category's code alone, so a record set to kind 120 is
    // refused as well.
    EXPECT_FALSE(other.record.Delete());

    Window gone;
    gone.record.setCode(free);
    EXPECT_TRUE(gone.record.Delete());
    EXPECT_EQ(gone.deleted, 1);
    EXPECT_FALSE(at(free, "Code").isValid());
}

TEST_F(CategoryRecordTest, TheKindBoundsLoadsListsAndNavigation)
{
    // Bulk is added before Agents so that the order of adding differs from the order of names. The
    // list below must put Agents first.
    const long b = addCategory("Bulk");
    const long a = addCategory("Agents");
    addCategory("Bulk", 120); // another kind, same name

    Window w;
    w.record.setName1("Bulk");
    // Load2 searches by name. Two rows are called Bulk, and the record's kind, 108 unless it is
    // set, picks the first of them.
    w.record.Load2();
    ASSERT_EQ(w.shown, 1);
    EXPECT_EQ(w.record.Code(), b);
    EXPECT_EQ(w.record.AliasName(), "Bulk A");

    clsMasterCategory lister;
    auto rows = lister.GetState();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->Code(), a);
    EXPECT_EQ(rows[1]->Code(), b);
    EXPECT_EQ(rows[1]->AliasName(), "Bulk A");

    // A modify keeps the print name it was loaded with.
    db().execute("UPDATE Master SET PrintName = 'Bulk Buyers', B11 = 1 WHERE Code = ?", {qlonglong(b)});
    Window m;
    m.record.setCode(b);
    m.record.Load1();
    EXPECT_TRUE(m.record.DiscontinueMaster());
    m.record.setOperationMode(2);
    m.record.setAliasName("BB");
    ASSERT_TRUE(m.record.Save());
    EXPECT_EQ(at(b, "PrintName").toString(), "Bulk Buyers");
    m.record.GetPrevious();
    // Paging goes by name within the kind, so Agents comes before Bulk. The discontinued flag has
    // to be read anew with it, or the true loaded for Bulk would stay.
    EXPECT_EQ(m.record.Code(), a);
    EXPECT_FALSE(m.record.DiscontinueMaster());
}

TEST_F(CategoryRecordTest, CreateItemMasterWritesTheItemAndItsOpeningRow)
{
    ASSERT_TRUE(company->ConfigInventory());
    company->ConfigInventory()->setItemTaxType("Tax Paid");
    company->UserMaster().setName1("Ramesh");
    clsMasterCategory c;
    const QString group = pathOf(kGenral);
    ASSERT_TRUE(c.CreateItemMaster("Kolhapuri", kGenral, group, kPcs, 0, kGenralDepartment, kGenralBrand, 0, 0,
                                   249.5));
    const long code = c.Code();
    EXPECT_EQ(at(code, "MasterType").toInt(), 6);
    EXPECT_EQ(at(code, "Name").toString(), "Kolhapuri");
    EXPECT_EQ(at(code, "Alias").toString(), "");
    EXPECT_EQ(at(code, "PrintName").toString(), "Kolhapuri");
    EXPECT_EQ(at(code, "ParentGrp").toInt(), kGenral);
    // The path of an item is its group's path followed by its own code, padded to six digits: code
    // 412 would add 000412.
    EXPECT_EQ(at(code, "CodeString").toString(), group + QString::number(code).rightJustified(6, '0'));
    EXPECT_EQ(at(code, "CM1").toInt(), kPcs);
    EXPECT_EQ(at(code, "CM6").toInt(), kGenralDepartment);
    EXPECT_EQ(at(code, "CM7").toInt(), kGenralBrand);
    EXPECT_DOUBLE_EQ(at(code, "D3").toDouble(), 249.5);
    EXPECT_EQ(at(code, "I4").toInt(), 2);
    EXPECT_EQ(at(code, "CreatedBy").toString(), "Ramesh");
    EXPECT_EQ(balance(qint32(code), "2007", "OPBAL", "D1").toDouble(), 0.0);
    EXPECT_EQ(balance(qint32(code), "2007", "OPBAL", "D14").toDouble(), 0.0);
    EXPECT_TRUE(balance(qint32(code), "2007", "OPBAL", "D15").isValid());

    ASSERT_TRUE(c.CreateItemMaster("Mojari", kGenral, group, kPcs, 0, 0, 0, 0, 0, 0));
    // The next item takes the largest code plus 1, and the record holds that new code after the
    // call.
    EXPECT_EQ(c.Code(), code + 1);
}

TEST_F(CategoryRecordTest, CreateItemMasterWritesBothRowsOrNeither)
{
    // An opening row already in the way of the next item makes the second write fail.
    const qlonglong next = db().scalar("SELECT Max(Code) FROM Master").toLongLong() + 1;
    db().execute("CREATE UNIQUE INDEX Cat78Block ON Trans21 (MasterCode, S1, S2)");
    // The row is planted under the code that the next item will take. Under another code the index
    // would let both writes through and the test would show nothing.
    opening(qint32(next), 6, "2007", 0);
    clsMasterCategory c;
    MessageScript script;
    EXPECT_FALSE(c.CreateItemMaster("Juttis", kGenral, pathOf(kGenral), kPcs, 0, 0, 0, 0, 0, 0));
    // The item's own row must be gone too, otherwise an item without an opening row would stay in
    // Master.
    EXPECT_FALSE(at(long(next), "Code").isValid());
}

} // namespace
