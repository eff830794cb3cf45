/*
 * Pins what clsConstants hands out: printer control bytes, fixed codes and keywords, and the group
 * paths it reads from a company's Master rows. The fixed values need no company, while the paths
 * stay empty until RefreshConstants runs with a way to read Master. The tests supply that way in
 * three forms: a map held in memory, a query on the fixture's database, and the hub with a company
 * object set. The last test changes Master first, reads it by the second and third way, and
 * compares the results.
 */
#include "clsCompany.h"
#include "clsConstants.h"
#include "db/dbConnection.h"
#include "support/CompanyFixture.h"

#include <QMap>
#include <gtest/gtest.h>

namespace {

// Appends the codes one by one, so a 0 in the list becomes a real byte of the result instead of
// ending it.
QByteArray bytes(std::initializer_list<int> codes)
{
    QByteArray result;
    for (int c : codes)
        result.append(char(c));
    return result;
}

// Each pair holds the constant's bytes and the expected ones. Different names may share a
// sequence: P_INIT_ON and P_NEW_PAGE_STRING are both 27 64, and both script-off codes are 27 84.
TEST(Constants, PrinterCodesAreTheExactBytes)
{
    const clsConstants k;
    // Some arguments are digit characters and some raw numbers: underline on ends in 49, the
    // character '1', while wide on ends in the byte 1. Swapping the two forms changes what the
    // printer receives.
    const QPair<QByteArray, QByteArray> cases[] = {
        {k.P_INIT_ON(), bytes({27, 64})},
        {k.P_NEW_PAGE_STRING(), bytes({27, 64})},
        {k.P_FORM_FEED(), bytes({12})},
        {k.P_LINE_FEED(), bytes({10})},
        {k.P_FONT_BOLD_ON(), bytes({27, 71})},
        {k.P_FONT_BOLD_OFF(), bytes({27, 72})},
        {k.P_FONT_BOLD1_ON(), bytes({27, 69})},
        {k.P_FONT_BOLD1_OFF(), bytes({27, 70})},
        {k.P_FONT_UNDERLINE_ON(), bytes({27, 45, 49})},
        {k.P_FONT_UNDERLINE_OFF(), bytes({27, 45, 48})},
        {k.P_CONDENSE_ON(), bytes({27, 15})},
        {k.P_CONDENSE_OFF(), bytes({18})},
        {k.P_CPI12_ON(), bytes({27, 77})},
        {k.P_CPI12_OFF(), bytes({27, 80})},
        {k.P_CPI10_ON(), bytes({27, 48, 13, 11})},
        {k.P_DRAW_WIDE_ON(), bytes({27, 87, 1})},
        {k.P_DRAW_WIDE_OFF(), bytes({27, 87, 0})},
        {k.P_PAGE_LEN_04(), bytes({27, 67, 0, 4})},
        {k.P_PAGE_LEN_06(), bytes({27, 67, 0, 6})},
        {k.P_PAGE_LEN_12(), bytes({27, 67, 0, 12})},
        {k.P_PAGE_LEN_104(), bytes({27, 67, 24})},
        {k.P_LINE_FEED_INC(), bytes({27, 74})},
        {k.P_LINE_BACK_INC(), bytes({27, 106})},
        {k.P_LINE_BACK(), bytes({27, 106, 50, 7})},
        {k.P_FONT_SUPER_SCRIPT_ON(), bytes({27, 83, 48})},
        {k.P_FONT_SUPER_SCRIPT_OFF(), bytes({27, 84})},
        {k.P_FONT_SUB_SCRIPT_ON(), bytes({27, 83, 49})},
        {k.P_FONT_SUB_SCRIPT_OFF(), bytes({27, 84})},
        {k.P_LINE_SPACE_1_8(), bytes({27, 48})},
        {k.P_LINE_SPACE_7_72(), bytes({27, 49})},
        {k.P_LINE_SPACE_1_6(), bytes({27, 50})},
        {k.P_FONT_ITALIC_ON(), bytes({27, 52})},
        {k.P_FONT_ITALIC_OFF(), bytes({27, 53})},
    };
    int i = 0;
    // Compared as hex text, so a mismatch reads like "1b 43 00 06" instead of unprintable
    // characters.
    for (const auto& c : cases)
        EXPECT_EQ(c.first.toHex(' '), c.second.toHex(' ')) << "code " << i++;
    // NUL travels inside the code; a C string would cut it off.
    EXPECT_EQ(k.P_PAGE_LEN_06().size(), 4);
    // Here the NUL is the last byte (27 87 0), so a size of 3 proves that the end is kept too.
    EXPECT_EQ(k.P_DRAW_WIDE_OFF().size(), 3);
}

// Several of these numbers are codes of Master rows that a new company is created with: 56 is the
// Cash account and 455 a bill sundry that posts to account 69. A constant changed without those
// rows would point at another master.
TEST(Constants, FixedValues)
{
    const clsConstants k;
    EXPECT_EQ(k.GRID_SEPRATOR(), "|");
    // Compared with the other constant, not with a literal, so the two must stay equal if the
    // separator changes.
    EXPECT_EQ(k.PIPE(), k.GRID_SEPRATOR());
    EXPECT_EQ(k.UNDER_LINE(), "_");
    // A number is distinct only within its own family: REC_TYPE_ACCOUNT_LEDGER and
    // REC_TYPE_DETAIL_BILL_BY_BILL are both 1.
    const QPair<int, int> codes[] = {
        {k.REC_TYPE_ACCOUNT_LEDGER(), 1},      {k.REC_TYPE_STOCK_LEDGER(), 2},
        {k.REC_TYPE_APPROVAL_ADJUSTMENT(), 5}, {k.REC_TYPE_CARRIER(), 6},
        {k.REC_TYPE_SUNDRY_DETAIL(), 10},      {k.REC_TYPE_ITEM_ORDERS(), 15},
        {k.REC_TYPE_DETAIL_BILL_BY_BILL(), 1}, {k.REC_TYPE_DETAIL_ITEM_ORDER(), 4},
        {k.ACCOUNT_GROUP_BANK_ACCOUNTS(), 1},  {k.ACCOUNT_GROUP_CURRENT_LIABILITIES(), 6},
        {k.ACCOUNT_GROUP_DIRECT_EXPANCES(), 8}, {k.ACCOUNT_GROUP_PROFIT_AND_LOSS(), 17},
        {k.ACCOUNT_GROUP_PROVISIONS(), 18},    {k.ACCOUNT_GROUP_SALES(), 22},
        {k.ACCOUNT_GROUP_SUNDRY_CREDITOR(), 26}, {k.ACCOUNT_GROUP_CST(), 30},
        {k.ACCOUNT_GROUP_RST(), 31},           {k.ACCOUNT_GROUP_OUTSTANDING_LIABILITIES(), 32},
        {k.ACCOUNT_MASTER_CASH(), 56},         {k.ACCOUNT_MASTER_CENTERAL_SALES_TAX(), 57},
        {k.ACCOUNT_MASTER_LOCAL_SALES_TAX(), 69}, {k.ACCOUNT_MASTER_PROFT_AND_LOSS(), 77},
        {k.ACCOUNT_MASTER_PURCHASE(), 78},     {k.ACCOUNT_MASTER_SALES(), 82},
        {k.ACCOUNT_MASTER_STOCK(), 85},        {k.ACCOUNT_MASTER_SURCHARGE(), 91},
        {k.BILL_SUNDRY_CENTRAL_SALES_TAX(), 451}, {k.BILL_SUNDRY_FREIGHT_FORWARDING(), 454},
        {k.BILL_SUNDRY_LOCAL_SALES_TAX(), 455}, {k.BILL_SUNDRY_SURCHARGE_LOCAL(), 458},
        {k.BILL_SUNDRY_SURCHARGE_CST(), 459},  {k.UNIT_MASTER_CFT(), 408},
        {k.EXISE_REGISTER_RG23_AII(), 2},      {k.EXISE_REGISTER_RG23_CII(), 3},
        {k.EXISE_REGISTER_PLA(), 5},           {k.EXISE_TYPE_RETURN(), 2},
        {k.EXISE_TYPE_PURCHASE(), 3},          {k.EXISE_TYPE_SALES(), 4},
        {k.MASTER_CODE_LENGTH(), 6},
    };
    int i = 0;
    for (const auto& c : codes)
        EXPECT_EQ(c.first, c.second) << "value " << i++;
    // These words are stored in company data: the opening rows in Trans21 carry OPBAL in S2, so a
    // changed word would no longer find them.
    EXPECT_EQ(k.BALANCE_OPENING(), "OPBAL");
    EXPECT_EQ(k.BALANCE_DR_BALANCE(), "DRBAL");
    EXPECT_EQ(k.BALANCE_CR_BALANCE(), "CRBAL");
    EXPECT_EQ(k.BALANCE_BUDGET(), "BUDGET");
    EXPECT_EQ(k.BALANCE_TARGET(), "TARGET");
}

// A company's Master rows as the look-up sees them: code -> code path.
clsConstants::FieldLookup companyLookup(const QMap<int, QString>& paths, QStringList* criteria = nullptr)
{
    // The map is captured by value, so the look-up can outlive the caller's map. The criteria list
    // is captured as a pointer and must live as long as the look-up is called.
    return [paths, criteria](const QString& table, const QString& field, const QString& criterion) {
        EXPECT_EQ(table, "Master");
        EXPECT_EQ(field, "CodeString");
        if (criteria)
            criteria->append(criterion);
        // Takes the number after the fixed prefix: "Code = 27" gives 27.
        const int code = criterion.mid(QString("Code = ").size()).toInt();
        // An invalid QVariant plays the part of a row the company lacks.
        return paths.contains(code) ? QVariant(paths.value(code)) : QVariant();
    };
}

// Follows one object through three states: before any reading, after a first company, and after a
// second one.
TEST(Constants, GroupPathsComeFromTheOpenCompany)
{
    clsConstants k;
    EXPECT_EQ(k.GROUP_STRING_SALES(), "");
    EXPECT_EQ(k.EMP_GROUP_CODE_SALES_MAN(), 0);
    EXPECT_EQ(k.EMP_GROUP_SALES_MAN(), "");

    QStringList criteria;
    k.RefreshConstants(companyLookup({{1, "000005000001"}, {2, "000015000002"}, {6, "000006"},
                                      {15, "000015"}, {21, "000021"}, {22, "000021000022"}, {27, "000005000027"}},
                                     &criteria));
    // The first and last criteria and the count fix the reading at 21 look-ups, one for each group
    // path.
    EXPECT_EQ(criteria.first(), "Code = 1");
    EXPECT_EQ(criteria.size(), 21);
    EXPECT_EQ(criteria.last(), "Code = 31");
    // A path is the parent's path followed by the group's own six digits: group 2 under 15 gives
    // 000015000002, while top-level group 6 gives 000006.
    EXPECT_EQ(k.GROUP_STRING_BANK_ACCOUNTS(), "000005000001");
    EXPECT_EQ(k.GROUP_STRING_BANK_OD_ACCOUNTS(), "000015000002");
    EXPECT_EQ(k.GROUP_STRING_CURRENT_LIABILITY(), "000006");
    EXPECT_EQ(k.GROUP_STRING_LOAN_LIABILITY(), "000015");
    EXPECT_EQ(k.GROUP_STRING_REVENUE_ACCOUNTS(), "000021");
    EXPECT_EQ(k.GROUP_STRING_SALES(), "000021000022");
    EXPECT_EQ(k.GROUP_STRING_SUNDRY_DEBTORS(), "000005000027");
    EXPECT_EQ(k.GROUP_STRING_LST(), "");
    // The map has no row 181, so the salesman group's code and path do not come from the look-up;
    // the refresh still has to set them, as they were 0 and empty before it.
    EXPECT_EQ(k.EMP_GROUP_CODE_SALES_MAN(), 181);
    EXPECT_EQ(k.EMP_GROUP_SALES_MAN(), "000181");

    // A second company replaces every path; a group it lacks is empty, not the first one's.
    k.setFieldLookup(companyLookup({{22, "000099000022"}}));
    // Without an argument the refresh uses the look-up set just before, so setFieldLookup must
    // come first.
    k.RefreshConstants();
    EXPECT_EQ(k.GROUP_STRING_SALES(), "000099000022");
    EXPECT_EQ(k.GROUP_STRING_BANK_ACCOUNTS(), "");
}

// A separate suite name is needed because googletest does not allow TEST and TEST_F to share one,
// and "Constants" is already used with TEST.
class ConstantsCompany : public CompanyTest
{
};

// Reads real rows, with statements such as "Select CodeString From Master Where Code = 1". The
// expected paths are those of the map used above, which ties that map to what company creation
// writes.
TEST_F(ConstantsCompany, GroupPathsOfANewCompany)
{
    clsConstants k;
    // The master look-ups read one field of the first row meeting a constant criterion.
    k.RefreshConstants([this](const QString& table, const QString& field, const QString& criterion) {
        return db().scalar("Select " + field + " From " + table + " Where " + criterion);
    });
    EXPECT_EQ(k.GROUP_STRING_BANK_ACCOUNTS(), "000005000001");
    EXPECT_EQ(k.GROUP_STRING_BANK_OD_ACCOUNTS(), "000015000002");
    EXPECT_EQ(k.GROUP_STRING_SUNDRY_DEBTORS(), "000005000027");
    EXPECT_EQ(k.GROUP_STRING_SALES(), "000021000022");
    EXPECT_EQ(k.GROUP_STRING_CURRENT_LIABILITY(), "000006");
    EXPECT_EQ(k.GROUP_STRING_LOAN_LIABILITY(), "000015");
}

// The program's own reading (every group at once, where the company reads them so) gives each
// group the path a reading of its row alone gives, and a group the company lacks none.
TEST_F(ConstantsCompany, TheOpenCompanysGroupsReadAtOnceAreThoseReadOneByOne)
{
    // Deleted before either reading, so both meet the same missing group; 26 is
    // ACCOUNT_GROUP_SUNDRY_CREDITOR.
    db().execute("DELETE FROM Master WHERE Code = 26");
    clsConstants single;
    single.RefreshConstants([this](const QString& table, const QString& field, const QString& criterion) {
        return db().scalar("Select " + field + " From " + table + " Where " + criterion);
    });
    // The company as the program opens it: the hub reads through it.
    const auto company = std::make_shared<clsCompany>();
    // Must come before the refresh below, which is given no look-up and reads through the company
    // set here.
    hub().setCompanyObject(company);
    // A reference to the hub's own constants, so the refresh changes the object the hub hands out,
    // not a copy.
    clsConstants& program = hub().Constants();
    program.RefreshConstants();
    // Collects all 21 paths in a fixed order, so one comparison covers every group. A new group
    // path has to be added here to be compared.
    const auto paths = [](const clsConstants& k) {
        return QStringList{k.GROUP_STRING_BANK_ACCOUNTS(),    k.GROUP_STRING_BANK_OD_ACCOUNTS(),
                           k.GROUP_STRING_CAPITAL_ACCOUNT(),  k.GROUP_STRING_CASH_IN_HAND(),
                           k.GROUP_STRING_CURRRENT_ASSETS(),  k.GROUP_STRING_CURRENT_LIABILITY(),
                           k.GROUP_STRING_DUTY_AND_TAXES(),   k.GROUP_STRING_DIRECT_EXPANCES(),
                           k.GROUP_STRING_INDIRECT_EXPANCES(), k.GROUP_STRING_FIXED_ASSETS(),
                           k.GROUP_STRING_DIRECT_INCOME(),    k.GROUP_STRING_INDIRECT_INCOME(),
                           k.GROUP_STRING_LOAN_LIABILITY(),   k.GROUP_STRING_PROFIT_AND_LOSS(),
                           k.GROUP_STRING_PURCHASE(),         k.GROUP_STRING_REVENUE_ACCOUNTS(),
                           k.GROUP_STRING_SALES(),            k.GROUP_STRING_STOCK_IN_HAND(),
                           k.GROUP_STRING_SUNDRY_CREDITOR(),  k.GROUP_STRING_SUNDRY_DEBTORS(),
                           k.GROUP_STRING_LST()};
    };
    EXPECT_EQ(paths(program), paths(single));
    // Equal lists could both be wrong in the same way, so a missing group, a present one and the
    // salesman group are also checked against literals.
    EXPECT_EQ(program.GROUP_STRING_SUNDRY_CREDITOR(), "");
    EXPECT_EQ(program.GROUP_STRING_SALES(), "000021000022");
    EXPECT_EQ(program.EMP_GROUP_SALES_MAN(), "000181");
    // Makes the hub let go of the company object before the fixture is torn down.
    hub().setCompanyObject(nullptr);
}

} // namespace
