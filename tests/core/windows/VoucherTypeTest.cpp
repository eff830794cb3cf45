/*
 * Checks the fixed table of voucher types, the list of types that a company's features switch on,
 * and the valuation methods with their pick list. The table tests call plain functions that
 * convert between number, name and code. The hub tests install a FeatureCompany as the open
 * company and must take it off again, since LoadVoucherName() and CurrentVoucherFeatures() read it
 * from there. Filled grids are read back cell by cell.
 */
#include "support/MessageScript.h"
#include "support/TestEnvironment.h"
#include "IOpenCompany.h"
#include "clsDataManager.h"
#include "dvError.h"
#include "modVoucherTypeLists.h"
#include "ui/VSFlexGrid.h"

#include <gtest/gtest.h>

// GoogleTest finds this by argument-dependent lookup, so it has to stand in the global namespace
// beside QString. Failed comparisons then print readable text.
static void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

using namespace modGloble;

TEST(VoucherTypeTable, NamesAndCodesConvertBothWays)
{
    struct Case
    {
        int number;
        QString name;
        QString code;
    };
    // Numbers 1 and 20 lie inside the table but have no name or code: they give empty text,
    // whereas numbers outside the table throw.
    const Case cases[] = {
        {1, "", ""},
        {2, "Purchase", "Purc"},
        {7, "UnAssamble", "UnAs"},
        {9, "Sales", "Sale"},
        {20, "", ""},
        {23, "Consumpation", "Conp"},
        {24, "Job Work", "JoWr"},
        {29, "Sales Return Vch Type", "SRVo"},
        {30, "Purchase Ret Vch Type", "PRVo"},
        {32, "Excesses Stock", "StEx"},
        {34, "Carrier", "Carr"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VoucherTypeName(c.number), c.name) << c.number;
        EXPECT_EQ(VoucherTypeCode(c.number), c.code) << c.number;
    }

    MessageScript script;
    // Numbers without a code are skipped, because looking up an empty code shows a message and
    // returns 0.
    for (int number = 1; number <= 34; ++number)
        if (!VoucherTypeCode(number).isEmpty()) {
            EXPECT_EQ(VoucherTypeFromCode(VoucherTypeCode(number)), number) << number;
        }
    EXPECT_TRUE(script.shown().empty());
}

TEST(VoucherTypeTable, NumbersOutsideTheTableFailWithError94)
{
    // The neighbours of the valid range 1 to 34, and a negative number.
    for (int number : {0, 35, -1}) {
        try {
            VoucherTypeName(number);
            // Reached only when nothing was thrown. The try block is there so that the error
            // number can be read as well.
            ADD_FAILURE() << number;
        } catch (const dvError& e) {
            EXPECT_EQ(e.Number(), dvErr::InvalidUseOfNull);
        }
        EXPECT_THROW(VoucherTypeCode(number), dvError);
    }
}

TEST(VoucherTypeTable, UnknownCodesAreRefused)
{
    // Codes are compared exactly: "Sale" is type 9, but another case or a trailing space is not
    // accepted.
    for (const QString& code : {QString("sale"), QString(""), QString("SALE"), QString("Sale ")}) {
        // A new script on each pass, so the count of one message holds for this code alone.
        MessageScript script;
        EXPECT_EQ(VoucherTypeFromCode(code), 0) << code.toStdString();
        ASSERT_EQ(script.shown().size(), 1u);
        EXPECT_EQ(script.shown()[0].text, "Invalid Voucher Type");
        EXPECT_EQ(script.shown()[0].icon, 4);
        EXPECT_EQ(script.shown()[0].style, 0);
    }
}

TEST(VoucherTypeList, FollowsTheCompanyFeatures)
{
    // Returns the names in list order and checks on the way that each row's number leads back to
    // its name. The checks are EXPECT because an ASSERT cannot be used in a function that returns
    // a value.
    auto names = [](const VoucherFeatures& f) {
        QStringList result;
        for (const auto& row : VoucherNameRows(f)) {
            EXPECT_EQ(VoucherTypeName(row.second), row.first);
            result << row.first;
        }
        return result;
    };
    EXPECT_EQ(names({}), QStringList({"Sales", "Purchase", "Payment", "Receipt", "Journal", "Contra", "Approval Issue",
                                      "Approval Receipt", "Opening Stock", "Shortage Stock", "Excesses Stock", "Carrier"}));

    // All six features add ten names to the basic twelve, and each lands at its fixed place in the
    // list and not at the end.
    const VoucherFeatures all{true, true, true, true, true, true};
    EXPECT_EQ(names(all),
              QStringList({"Sales Order", "Purchase Order", "Sales", "Purchase", "Sales Return", "Purchase Return",
                           "Payment", "Receipt", "Journal", "Contra", "Debit Note", "Credit Note", "Stock Transfer",
                           "Approval Issue", "Approval Receipt", "Production", "Form Received", "Form Issued",
                           "Opening Stock", "Shortage Stock", "Excesses Stock", "Carrier"}));

    struct Case
    {
        VoucherFeatures features;
        QStringList added;
    };
    // One feature at a time. The size check rules out extra names: production alone must give 12 +
    // 1 = 13.
    const Case cases[] = {
        {{true, false, false, false, false, false}, {"Sales Order", "Purchase Order"}},
        {{false, true, false, false, false, false}, {"Sales Return", "Purchase Return"}},
        {{false, false, true, false, false, false}, {"Debit Note", "Credit Note"}},
        {{false, false, false, true, false, false}, {"Stock Transfer"}},
        {{false, false, false, false, true, false}, {"Production"}},
        {{false, false, false, false, false, true}, {"Form Received", "Form Issued"}},
    };
    for (const Case& c : cases) {
        QStringList got = names(c.features);
        EXPECT_EQ(got.size(), 12 + c.added.size());
        for (const QString& name : c.added)
            EXPECT_TRUE(got.contains(name)) << name.toStdString();
    }
}

// The hub's open company, holding only the voucher features.
class FeatureCompany : public IOpenCompany
{
public:
    explicit FeatureCompany(modGloble::VoucherFeatures features) : m_features(features) {}
    QString CurrentDateText() const override { return {}; }
    void ForgetLogin() override {}
    void ResetYearMenu() override {}
    bool AutoBackupEnabled() const override { return false; }
    int QtyDecimalPlace() const override { return 0; }
    // Inside this class the bare name now means the method, so the type has to be written with its
    // namespace.
    modGloble::VoucherFeatures VoucherFeatures() const override { return m_features; }
    QVariant ReadField(const QString&, const QString&, const QString&) const override { return {}; }

private:
    modGloble::VoucherFeatures m_features;
};

class VoucherTypeHub : public DvTest
{
};

TEST_F(VoucherTypeHub, ReadsTheOpenCompanysFeatures)
{
    hub().setCompanyObject(std::make_shared<FeatureCompany>(VoucherFeatures{false, false, false, false, true, false}));
    EXPECT_TRUE(CurrentVoucherFeatures().EnableProduction);
    // Without an open company the features read as off. This also clears the hub for later tests.
    hub().setCompanyObject(nullptr);
    EXPECT_FALSE(CurrentVoucherFeatures().EnableProduction);
}

TEST_F(VoucherTypeHub, FillsThePickListGrid)
{
    VSFlexGrid grid;
    // The grid starts with another size and an old text, to show that loading replaces both.
    grid.setRows(5);
    grid.setCols(4);
    grid.setTextMatrix(1, 1, "old");
    LoadVoucherName(grid, false, VoucherFeatures{false, false, false, false, true, false});
    // Twelve basic types and Production make 13 rows. There is no heading row: row 0 is already
    // Sales, with its number as text in column 1.
    ASSERT_EQ(grid.Rows(), 13);
    EXPECT_EQ(grid.Cols(), 2);
    EXPECT_EQ(grid.TextMatrix(0, 0), "Sales");
    EXPECT_EQ(grid.TextMatrix(0, 1), "9");
    EXPECT_EQ(grid.TextMatrix(8, 0), "Production");
    EXPECT_EQ(grid.TextMatrix(8, 1), "6");
    EXPECT_EQ(grid.TextMatrix(12, 0), "Carrier");
    EXPECT_EQ(grid.TextMatrix(12, 1), "34");

    hub().setCompanyObject(std::make_shared<FeatureCompany>(VoucherFeatures{true, true, true, true, true, true}));
    // With no features passed, they are taken from the hub's open company, here with all six on,
    // which gives 22 rows.
    LoadVoucherName(grid, true);
    hub().setCompanyObject(nullptr);
    EXPECT_EQ(grid.Rows(), 22);
    EXPECT_EQ(grid.TextMatrix(0, 0), "Sales Order");
    EXPECT_EQ(grid.SelectionMode(), flexSelectionByRow);
}

TEST(ValuationMethod, PickListGrid)
{
    VSFlexGrid grid;
    grid.setCols(1);
    // Without fixed rows the first method stands in row 0.
    grid.setFixedRows(0);
    LoadValuationMethod(grid);
    ASSERT_EQ(grid.Rows(), 11);
    // Pairs of row and code. The last four methods are not numbered by position: Item MRP in row 7
    // has code 10 and Item Purc. Price in row 10 has code 8, so a code cannot be worked out as row
    // plus one.
    const QPair<int, int> rows[] = {{0, 1}, {7, 10}, {8, 11}, {9, 9}, {10, 8}};
    for (const auto& r : rows) {
        grid.setRow(r.first);
        EXPECT_EQ(GetValuationMethodCode(grid), r.second) << "row " << r.first;
    }
    grid.AddItem("");
    // The added row comes after rows 0 to 10, and its empty name gives code 0.
    grid.setRow(11);
    EXPECT_EQ(GetValuationMethodCode(grid), 0);
}

TEST(ValuationMethod, NamesAndNumbers)
{
    EXPECT_EQ(ValuationMethodNames(),
              QStringList({"FIFO", "LIFO", "Last Purchase", "Last Qty. In", "Last Sale", "Self Evaluation",
                           "Weighted Average", "Item MRP", "Invoice MRP", "Item Sale Price", "Item Purc. Price"}));
    const QPair<QString, int> cases[] = {{"FIFO", 1},        {"Item Purc. Price", 8}, {"Item Sale Price", 9},
                                         {"Item MRP", 10},   {"Invoice MRP", 11},     {"", 0},
                                         {"fifo", 0},        {"Weighted Average", 7}};
    for (const auto& c : cases) {
        EXPECT_EQ(ValuationMethodCode(c.first), c.second) << c.first.toStdString();
        // Code 0 stands for an unknown name and cannot be turned back: "fifo" gives 0, and 0 gives
        // empty text.
        if (c.second) {
            EXPECT_EQ(GetValuationMethodName(c.second), c.first);
        }
    }
    EXPECT_EQ(GetValuationMethodName(0), "");
    // One past the highest code, 11, gives empty text and does not throw, unlike a voucher type
    // outside its table.
    EXPECT_EQ(GetValuationMethodName(12), "");
}

} // namespace
