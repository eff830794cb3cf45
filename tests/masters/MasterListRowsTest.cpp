/*
 * Checks the text and numbers that clsMasterListRows puts into the master lists. Each test stores
 * masters with chosen values, loads the list of their kind through Rows() and picks its own rows
 * by code with Find(), since the company's own masters may share the list. Cells are compared by
 * position, and positions depend on both kind and flag: an item's code is in cell 8 of the plain
 * list but in cell 9 of the price list.
 */
#include "MastersFixture.h"

#include "clsConfigFeatureInventory.h"
#include "clsConfigFeatureVoucherEntry.h"
#include "clsMasterListRows.h"
#include "support/NewCompanyCodes.h"
#include "support/QStringPrinter.h"

namespace {

constexpr qint32 kMlrDebtors = 27;

class MasterListRowsTest : public MastersTest
{
protected:
    // The flag picks a variant of the list, such as "LIST" or "PRICE"; left empty it gives the
    // plain one.
    static std::vector<clsMasterListRows::Row> Rows(int formType, const QString& flag = QString(),
                                                    const QString& path = QString())
    {
        clsMasterListRows::Filter filter;
        filter.parentPath = path;
        return clsMasterListRows::Load(formType, flag, filter);
    }
    // The result points into the caller's vector, so the vector must outlive it. A temporary will
    // do only when the row is used within the same expression. Null means the code is not listed.
    static const clsMasterListRows::Row* Find(const std::vector<clsMasterListRows::Row>& rows, long code)
    {
        for (const auto& row : rows)
            if (row.code == code)
                return &row;
        return nullptr;
    }
    // The master has to exist before its unit can be set by the UPDATE and its opening stock added
    // for 2007.
    void addItem(qint32 code, const QString& name, double quantity, double value)
    {
        addMaster(code, 6, name, kGenral);
        db().execute("UPDATE Master SET CM1 = ? WHERE Code = ?", {kPcs, code});
        opening(code, 6, "2007", quantity, value);
    }
};

} // namespace

TEST_F(MasterListRowsTest, AnAccountsOpeningBalanceShowsItsSideAndAZeroShowsNothing)
{
    const struct
    {
        // A positive balance is credit and a negative one debit, with the sign dropped from the
        // text. Digits group in the Indian way, so 1234567.5 becomes 12,34,567.50.
        double balance;
        const char* text;
    } cases[] = {{1234567.5, "12,34,567.50 Cr"}, {-2500, "2,500.00 Dr"}, {0.75, "0.75 Cr"}, {0, ""}};
    qint32 code = 9101;
    for (const auto& c : cases) {
        addMaster(code, 2, QStringLiteral("Account %1").arg(code), kMlrDebtors);
        // The zero account gets no opening row at all, so its empty cell and zero sum come from a
        // missing balance.
        if (c.balance != 0)
            opening(code, 2, "2007", c.balance);
        ++code;
    }
    const auto rows = Rows(2);
    for (qint32 i = 0; i < 4; ++i) {
        const auto* row = Find(rows, 9101 + i);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->cells[4], QString::fromLatin1(cases[i].text)) << cases[i].balance;
        EXPECT_EQ(row->cells[5], QString::number(9101 + i));
        // The sum keeps the signed number behind the text: the account shown as 2,500.00 Dr still
        // holds -2500 here.
        EXPECT_EQ(row->sums[0], cases[i].balance);
    }
    // The look-up list leaves the balance out.
    EXPECT_EQ(Find(Rows(2, "LIST"), 9101)->cells[4], QString());
}

TEST_F(MasterListRowsTest, AnItemsOpeningQuantityFollowsTheCompanysQuantityDecimals)
{
    addItem(9201, QStringLiteral("Bolt"), 12.5, 1234567.5);
    // Only the quantity follows this setting: 12.5 becomes 12.500 while the value in cell 10 keeps
    // two decimals.
    company->ConfigInventory()->setQtyDecimalPlace(3);
    const auto threeRows = Rows(6);
    const auto* three = Find(threeRows, 9201);
    ASSERT_NE(three, nullptr);
    EXPECT_EQ(three->cells[4], "12.500");
    EXPECT_EQ(three->cells[10], "12,34,567.50");
    EXPECT_EQ(three->cells[8], "9201");
    EXPECT_EQ(three->path, pathOf(9201));
    // The text is made while loading, so the list is loaded again. With no decimals 12.5 rounds up
    // to 13, not to the even 12.
    company->ConfigInventory()->setQtyDecimalPlace(0);
    EXPECT_EQ(Find(Rows(6), 9201)->cells[4], "13");
}

TEST_F(MasterListRowsTest, ThePriceListShowsPricesByThePriceDigitsButDiscountAndTaxWithTwo)
{
    addItem(9301, QStringLiteral("Nut"), 0, 0);
    // D3 is the price in cell 3, D11 lands in cell 8 and D1 in cell 12. Stock is zero because it
    // plays no part here.
    db().execute("UPDATE Master SET D3 = 10.5, D11 = 5, D1 = 12.5 WHERE Code = 9301");
    const auto twoRows = Rows(6, "PRICE");
    const auto* two = Find(twoRows, 9301);
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(two->cells[3], "10.50");
    // From here the price gains a digit, 10.50 to 10.500, while cells 8 and 12 must stay at two.
    company->ConfigVoucherEntry()->setPrice3Digit(true);
    const auto threeRows = Rows(6, "PRICE");
    const auto* three = Find(threeRows, 9301);
    ASSERT_NE(three, nullptr);
    EXPECT_EQ(three->cells[3], "10.500");
    EXPECT_EQ(three->cells[8], "5.00");
    EXPECT_EQ(three->cells[12], "12.50");
    EXPECT_EQ(three->cells[9], "9301");
}

TEST_F(MasterListRowsTest, OnlyRegionCIsCentral)
{
    // The match is exact: a small c or an empty region falls to Local like any other letter.
    const struct
    {
        const char* region;
        const char* shown;
    } cases[] = {{"C", "Central"}, {"c", "Local"}, {"L", "Local"}, {"T", "Local"}, {"", "Local"}};
    qint32 code = 9401;
    for (const auto& c : cases) {
        db().execute("INSERT INTO Master (Code, MasterType, Name, ParentGrp, S3, B11) VALUES (?, 13, ?, 1, ?, 0)",
                     {code, QStringLiteral("Sale %1").arg(code), QString::fromLatin1(c.region)});
        ++code;
    }
    const auto rows = Rows(13);
    for (qint32 i = 0; i < 5; ++i) {
        const auto* row = Find(rows, 9401 + i);
        ASSERT_NE(row, nullptr) << cases[i].region;
        EXPECT_EQ(row->cells[2], QString::fromLatin1(cases[i].shown)) << cases[i].region;
    }
}

TEST_F(MasterListRowsTest, ACustomersContactJoinsTelephoneAndMobile)
{
    // The customers below point to this master through CM4, and its name must appear in their cell
    // 2.
    db().execute("INSERT INTO Master (Code, MasterType, Name, B11) VALUES (9501, 105, 'Jaipur', 0)");
    const struct
    {
        qint32 code;
        const char* telephone;
        const char* mobile;
        // The comma belongs to the mobile number: it stays even when the telephone is empty and
        // goes when there is no mobile.
        const char* contact;
    } cases[] = {{9502, "", "98290", ", 98290"}, {9503, "0141-22", "", "0141-22"}, {9504, "0141-22", "98290", "0141-22, 98290"}};
    for (const auto& c : cases) {
        db().execute("INSERT INTO Master (Code, MasterType, Name, CM4, B11) VALUES (?, 109, ?, 9501, 0)",
                     {c.code, QStringLiteral("Customer %1").arg(c.code)});
        db().execute("INSERT INTO MasterAddressInfo (MasterCode, S11, S14) VALUES (?, ?, ?)",
                     {c.code, QString::fromLatin1(c.telephone), QString::fromLatin1(c.mobile)});
    }
    const auto rows = Rows(109);
    for (const auto& c : cases) {
        const auto* row = Find(rows, c.code);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->cells[3], QString::fromLatin1(c.contact));
        EXPECT_EQ(row->cells[2], "Jaipur");
    }
}

TEST_F(MasterListRowsTest, AConversionFactorIsAnAmountEvenWhenZero)
{
    db().execute("INSERT INTO Master (Code, MasterType, Name, CM1, CM2, D1) VALUES (9601, 16, '9601', ?, ?, 100000)",
                 {kPcs, kMtr});
    // Zero is a real factor here and shows as 0.00, unlike a zero opening balance, whose cell
    // stays empty.
    db().execute("INSERT INTO Master (Code, MasterType, Name, CM1, CM2, D1) VALUES (9602, 16, '9602', ?, ?, 0)",
                 {kMtr, kPair});
    const auto rows = Rows(16);
    ASSERT_NE(Find(rows, 9601), nullptr);
    ASSERT_NE(Find(rows, 9602), nullptr);
    EXPECT_EQ(Find(rows, 9601)->cells[3], "1,00,000.00");
    EXPECT_EQ(Find(rows, 9602)->cells[3], "0.00");
}

TEST_F(MasterListRowsTest, ANameHoldingTheSeparatorStaysInItsOwnCell)
{
    addMaster(9701, 2, QStringLiteral("Shah | Sons"), kMlrDebtors, QStringLiteral("S|S"));
    const auto rows = Rows(2);
    const auto* row = Find(rows, 9701);
    ASSERT_NE(row, nullptr);
    // Were the row joined and split at the separator, the name and alias would add cells and push
    // the code out of cell 5.
    EXPECT_EQ(row->cells.size(), 9u);
    EXPECT_EQ(row->cells[1], "Shah | Sons");
    EXPECT_EQ(row->cells[2], "S|S");
    EXPECT_EQ(row->cells[5], "9701");
}

TEST_F(MasterListRowsTest, EveryCataloguedKindHasColumnsAndAKnownKindHasNone)
{
    for (int kind : {1, 2, 5, 6, 8, 9, 10, 11, 12, 13, 14, 16, 51, 52, 53, 61, 101, 102, 103, 104, 105, 106, 107, 108,
                     109, 110}) {
        clsMasterListRows::Mode mode;
        EXPECT_TRUE(clsMasterListRows::FindMode(kind, QString(), mode)) << kind;
        EXPECT_FALSE(mode.layoutKey.isEmpty()) << kind;
        const auto columns = clsMasterListRows::Columns(kind, QString());
        // Stops the test when there are no columns, since the next line reads the first one.
        ASSERT_FALSE(columns.empty()) << kind;
        EXPECT_EQ(columns[0].heading, "S.No.") << kind;
    }
    clsMasterListRows::Mode mode;
    // A kind outside the catalogue is answered with false and an empty list.
    EXPECT_FALSE(clsMasterListRows::FindMode(77, QString(), mode));
    EXPECT_TRUE(clsMasterListRows::Columns(77, QString()).empty());
    EXPECT_EQ(clsMasterListRows::Columns(6, QStringLiteral("CRITICAL_LEVEL")).size(), 7u);
    // Thirteen columns make cell 12, read by the price list test above, the last one.
    EXPECT_EQ(clsMasterListRows::Columns(6, QStringLiteral("PRICE")).size(), 13u);
}
