/*
 * Tests the update of one column across many items at once by clsItemBulkUpdate. A Kind decides
 * which column of Master is written, and Filters narrows the items by department, group, tax and
 * MRP, with an empty member meaning no restriction. Count tells how many items a filter meets and
 * Apply writes the value to them. Each test starts from the four items made in SetUp and compares
 * the complete list of items holding the new value, so a change outside the filter is noticed too.
 */
#include "MastersFixture.h"
#include "NewCompanyCodes.h"

#include "clsItemBulkUpdate.h"
#include "db/dbRecordset.h"
#include "support/MessageScript.h"

namespace {

using K = clsItemBulkUpdate::Kind;

constexpr qint32 kShoes = 2301;
constexpr qint32 kGents = 3001, kLadies = 3002;

class ItemBulkUpdateTest : public MastersTest
{
protected:
    void SetUp() override
    {
        // Has to run first, since the rows added below go into the company that the base class
        // sets up.
        MastersTest::SetUp();
        addMaster(kShoes, 5, "Shoes", 0);
        addMaster(kGents, 104, "Gents", 0);
        addMaster(kLadies, 104, "Ladies", 0);
        // Items: code, group, department, sales tax, MRP.
        item(4001, kShoes, kGents, 5, 100);
        item(4002, kShoes, kGents, 4, 300);
        item(4003, kShoes, kLadies, 12.5, 100);
        item(4004, kGenral, kGents, 8, 50);
    }
    // Adds the item row, then fills the columns that the filters and kinds use. D12 starts at 1
    // and B2 at 0, unlike the 6 and true written later, so an update can be seen.
    void item(qint32 code, qint32 group, qint32 department, double tax, double mrp)
    {
        addMaster(code, 6, QStringLiteral("Item %1").arg(code), group);
        db().execute("UPDATE Master SET CM6 = ?, D1 = ?, D5 = ?, D12 = 1, B2 = 0 WHERE Code = ?",
                     {department, tax, mrp, code});
    }
    // Returns the codes in ascending order, which lets the tests compare them with a fixed list.
    QList<qint32> itemsWith(const char* column, const QVariant& value) const
    {
        QList<qint32> codes;
        auto rs = db().query(QStringLiteral("SELECT Code FROM Master WHERE MasterType = 6 AND %1 = ? ORDER BY Code")
                                 .arg(QLatin1String(column)),
                             {value});
        for (; !rs->isEOF(); rs->MoveNext())
            codes << rs->Value(0).toInt();
        return codes;
    }
};

} // namespace

TEST_F(ItemBulkUpdateTest, OnlyItemsMeetingEveryFilterChange)
{
    using C = clsItemBulkUpdate::Comparison;
    // The filters are filled by position: department first, group sixth, then the comparisons for
    // tax and MRP. "tax = 0" shows that a comparison with 0 is a real filter that matches no item,
    // and that Apply still succeeds then.
    const struct
    {
        const char* what;
        clsItemBulkUpdate::Filters filters;
        QList<qint32> changed;
    } cases[] = {
        {"no filter", {}, {4001, 4002, 4003, 4004}},
        {"department, tax >= 5", {kGents, {}, {}, {}, {}, {}, C{">=", 5}, {}}, {4001, 4004}},
        {"group and MRP", {{}, {}, {}, {}, {}, kShoes, {}, C{"=", 100}}, {4001, 4003}},
        {"tax = 0", {{}, {}, {}, {}, {}, {}, C{"=", 0}, {}}, {}},
        {"department and group", {kGents, {}, {}, {}, {}, kShoes, C{"<>", 4}, C{"<=", 100}}, {4001}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The case before has set some taxes to 12, so the starting values are put back for the
        // filters to work on.
        db().execute("UPDATE Master SET D1 = 5 WHERE Code = 4001");
        db().execute("UPDATE Master SET D1 = 4 WHERE Code = 4002");
        db().execute("UPDATE Master SET D1 = 12.5 WHERE Code = 4003");
        db().execute("UPDATE Master SET D1 = 8 WHERE Code = 4004");
        // Counted before Apply, which changes the very taxes being compared. In the last case
        // Gents and Shoes leave 4001 and 4002, and the tax of 4, excluded by <>, removes 4002.
        EXPECT_EQ(clsItemBulkUpdate::Count(K::Tax, c.filters), c.changed.size());
        ASSERT_TRUE(clsItemBulkUpdate::Apply(K::Tax, c.filters, 12.0));
        // No item starts with a tax of 12, so each one found here was written by Apply.
        EXPECT_EQ(itemsWith("D1", 12.0), c.changed);
    }
}

TEST_F(ItemBulkUpdateTest, EachKindSetsItsOwnColumnAndTheSwitchTakesABoolean)
{
    const struct
    {
        const char* formType;
        const char* column;
        QVariant value;
    } cases[] = {{"PURCH_TAX", "D2", 7.0}, {"DISCOUNT", "D11", 2.5}, {"PURCH_DISCOUNT", "D13", 3.0},
                 {"ITEM_DEFAULT_QTY", "D12", 6.0}, {"ITEM_SERIAL", "B2", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.formType);
        const auto kind = clsItemBulkUpdate::KindOf(QString::fromLatin1(c.formType));
        ASSERT_TRUE(kind.has_value());
        EXPECT_EQ(clsItemBulkUpdate::Column(*kind), QString::fromLatin1(c.column));
        clsItemBulkUpdate::Filters filters;
        // Item 4003 is the only one in Ladies, so every kind must change exactly that row.
        filters.department = kLadies;
        ASSERT_TRUE(clsItemBulkUpdate::Apply(*kind, filters, c.value));
        // A true value is stored as -1 in the switch column, so the search has to use -1 and not
        // the boolean that was passed in.
        EXPECT_EQ(itemsWith(c.column, c.value.typeId() == QMetaType::Bool ? QVariant(-1) : c.value), QList<qint32>{4003});
    }
    EXPECT_FALSE(clsItemBulkUpdate::KindOf("PRICE").has_value());
}

TEST_F(ItemBulkUpdateTest, AnOperatorOutsideTheListRunsNothing)
{
    clsItemBulkUpdate::Filters filters;
    // Placed in the SQL as it stands, this operator would give D1 = 0 OR 1 = 1, which is true for
    // every row.
    filters.value = clsItemBulkUpdate::Comparison{"= 0 OR 1 =", 1};
    // A refused filter counts as -1, which keeps it apart from the 0 of a filter that no item
    // meets.
    EXPECT_EQ(clsItemBulkUpdate::Count(K::Tax, filters), -1);
    EXPECT_FALSE(clsItemBulkUpdate::Apply(K::Tax, filters, 99.0));
    EXPECT_TRUE(itemsWith("D1", 99.0).isEmpty());
}
