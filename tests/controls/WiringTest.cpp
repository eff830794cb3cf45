/*
 * Checks that settings and look-ups used across the program follow the company object held by the
 * hub. The fixture puts a clsCompany there, loads it and refreshes the constants; the tests then
 * change the company, its settings or its database and read the effect through the hub,
 * clsEntrySettings::Current and modGloble::CurrentVoucherFeatures. Settings are read through to
 * the company at each call, while the group paths are read by RefreshConstants, which has to be
 * called after a change. Without a company, defaults apply.
 */
#include "support/CompanyFixture.h"
#include "support/MessageScript.h"

#include "clsCompany.h"
#include "clsConfigFeature.h"
#include "clsConfigFeatureAccount.h"
#include "clsConfigFeatureInventory.h"
#include "clsConfigFeatureVoucherEntry.h"
#include "clsConstants.h"
#include "clsDataManager.h"
#include "clsEntrySettings.h"
#include "clsString.h"
#include "db/dbConnection.h"
#include "modVoucherType.h"

#include <QDate>
#include <gtest/gtest.h>

namespace {

// A company made by the real company creation, wired and opened as start-up and the company
// window do it: the company object in the hub, then its opening.
class WiringTest : public CompanyTest
{
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        company = std::make_shared<clsCompany>();
        hub().setCompanyObject(company);
        company->Load1();
        // Comes last because it reads the group paths from the company opened above.
        hub().Constants().RefreshConstants();
    }

    void TearDown() override
    {
        // Takes the company out of the hub first, so nothing in the base tear-down can reach it
        // through there.
        hub().setCompanyObject(nullptr);
        CompanyTest::TearDown();
    }

    std::shared_ptr<clsCompany> company;
    MessageScript messages;
};

TEST_F(WiringTest, ConstantsReadTheGroupPathsOfTheOpenCompany)
{
    const clsConstants& k = hub().Constants();
    // A path joins six-digit codes from the top group down: 000021000022 is group 22 under group
    // 21, and 000015 alone is a top group.
    EXPECT_EQ(k.GROUP_STRING_BANK_ACCOUNTS(), "000005000001");
    EXPECT_EQ(k.GROUP_STRING_BANK_OD_ACCOUNTS(), "000015000002");
    EXPECT_EQ(k.GROUP_STRING_SUNDRY_DEBTORS(), "000005000027");
    EXPECT_EQ(k.GROUP_STRING_SALES(), "000021000022");
    EXPECT_EQ(k.GROUP_STRING_LOAN_LIABILITY(), "000015");

    // A changed path is read again at the next opening, not kept from the first.
    db().execute("Update Master Set CodeString = '000099000022' Where Code = 22");
    hub().Constants().RefreshConstants();
    EXPECT_EQ(k.GROUP_STRING_SALES(), "000099000022");

    // Without a company nothing is read, and nothing stale is left.
    hub().closeCompanyConnection();
    hub().Constants().RefreshConstants();
    EXPECT_EQ(k.GROUP_STRING_SALES(), "");
}

TEST_F(WiringTest, QuantityDecimalsFollowTheSavedSetting)
{
    // The reference is taken once and kept; the later results show that it asks for the current
    // setting at each call.
    const clsString& s = hub().String1();
    EXPECT_EQ(company->ConfigInventory()->QtyDecimalPlace(), 2);
    EXPECT_DOUBLE_EQ(s.ChangeInNormalQty("1.23456"), 1.23);
    EXPECT_EQ(clsEntrySettings::Current().QtyDecimalPlace(), 2);

    // The settings window saves a new object and puts it in the company's place.
    auto saved = std::make_shared<clsConfigFeatureInventory>();
    saved->Load1();
    saved->setQtyDecimalPlace(3);
    ASSERT_TRUE(saved->Save());
    // From here the company uses the saved object, so 1.23456 is rounded to 1.235 with no reload.
    company->setConfigInventory(saved);
    EXPECT_DOUBLE_EQ(s.ChangeInNormalQty("1.23456"), 1.235);
    EXPECT_EQ(clsEntrySettings::Current().QtyDecimalPlace(), 3);

    // Opened again, the company reads the stored value.
    saved->setQtyDecimalPlace(0);
    company->Load1();
    EXPECT_DOUBLE_EQ(s.ChangeInNormalQty("1.23456"), 1.235);
}

TEST_F(WiringTest, EntrySettingsAndVoucherKindsReadTheCompany)
{
    const clsEntrySettings& e = clsEntrySettings::Current();
    // If this were the default object, the checks below would say nothing about the company.
    ASSERT_NE(&e, &clsEntrySettings::Default());
    EXPECT_EQ(e.FinYearFrom(), QDate(2007, 4, 1));
    EXPECT_EQ(e.FinYearTo(), QDate(2008, 3, 31));
    // A year without vouchers gives typed entry the year's end, never "No Voucher Entered".
    EXPECT_EQ(e.LastVoucherDate(), "31/03/2008");
    EXPECT_EQ(e.LastVoucherDay(), QDate(2008, 3, 31));

    // The values are set after e was taken, so finding them there shows that e reads the company
    // and holds no copy.
    company->ConfigGenral()->setDateFormat("YYYY/MM/DD");
    company->ConfigGenral()->setDateSeperator(".");
    company->ConfigGenral()->setFormatDisplayNumber("999,999.00");
    company->ConfigGenral()->setCurrencyDecimalPlace("3");
    company->ConfigVoucherEntry()->setDisplayColMaster(true);
    EXPECT_EQ(e.DateFormat(), "YYYY/MM/DD");
    EXPECT_EQ(e.DateSeperator(), ".");
    EXPECT_EQ(e.FormatDisplayNumber(), "999,999.00");
    EXPECT_EQ(e.CurrencyDecimalPlace(), "3");
    EXPECT_TRUE(e.DisplayColMaster());

    EXPECT_FALSE(modGloble::CurrentVoucherFeatures().OrderProcessing);
    company->ConfigInventory()->setOrderProcessing(true);
    company->ConfigInventory()->setEnableProduction(true);
    company->ConfigAccount()->setDebitCreditNotes(true);
    // This is a copy of the switches at this moment, so it is taken after they are set.
    const modGloble::VoucherFeatures f = modGloble::CurrentVoucherFeatures();
    EXPECT_TRUE(f.OrderProcessing);
    EXPECT_TRUE(f.EnableProduction);
    EXPECT_TRUE(f.DebitCreditNotes);
    // Was not switched on above, so it shows that the fields are filled one by one.
    EXPECT_FALSE(f.MaintainMultiGodown);
}

TEST_F(WiringTest, ACompanyThatGoesAwayIsNoLongerRead)
{
    auto other = std::make_shared<clsCompany>();
    hub().setCompanyObject(other);
    ASSERT_NE(&clsEntrySettings::Current(), &clsEntrySettings::Default());
    hub().setCompanyObject(nullptr);
    // Drops the test's own pointer too. Current must now give the defaults and not reach for the
    // company that left.
    other.reset();
    EXPECT_EQ(&clsEntrySettings::Current(), &clsEntrySettings::Default());
    EXPECT_FALSE(modGloble::CurrentVoucherFeatures().OrderProcessing);
    // Without a company, quantities have no decimals.
    EXPECT_DOUBLE_EQ(hub().String1().ChangeInNormalQty("1.6"), 2);
    hub().Constants().RefreshConstants();
    EXPECT_EQ(hub().Constants().GROUP_STRING_SALES(), "");

    hub().setCompanyObject(company);
    // The fixture's company has 2 decimal places, so 1.6 stays as it is; with none it becomes 2.
    EXPECT_DOUBLE_EQ(hub().String1().ChangeInNormalQty("1.6"), 1.6);
    hub().setCompanyObject(nullptr);
    EXPECT_EQ(&clsEntrySettings::Current(), &clsEntrySettings::Default());
    EXPECT_DOUBLE_EQ(hub().String1().ChangeInNormalQty("1.6"), 2);
}

TEST_F(WiringTest, TheLookUpBindsItsValueAndRefusesOtherForms)
{
    struct Case
    {
        const char* table;
        const char* field;
        const char* criterion;
        QVariant expected;
    };
    // A criterion is one field, an equals sign and one number or quoted text. The third row is
    // such a text, with its quotes doubled, and simply matches no record; the fourth adds a second
    // condition and is refused. Table and field must be plain names.
    const Case cases[] = {
        {"Master", "CodeString", "Code = 22", "000021000022"},
        {"Master", "Code", "CodeString = '000021000022'", 22},
        {"Master", "Code", "CodeString = 'x'' Or ''1''=''1'", QVariant()},
        {"Master", "CodeString", "Code = 22 Or 1 = 1", QVariant()},
        {"Master", "CodeString", "Code = 999999", QVariant()},
        {"Master; Drop Table Master", "CodeString", "Code = 22", QVariant()},
        {"Master", "CodeString From Master --", "Code = 22", QVariant()},
    };
    for (const Case& c : cases) {
        const QVariant v = clsCompany::ReadField(&db(), c.table, c.field, c.criterion);
        EXPECT_EQ(v.isValid(), c.expected.isValid()) << c.criterion;
        if (c.expected.isValid()) {
            // Compared as text, since the database may return a number in another integer type
            // than the one written here.
            EXPECT_EQ(v.toString(), c.expected.toString()) << c.criterion;
        }
    }
    EXPECT_FALSE(clsCompany::ReadField(nullptr, "Master", "CodeString", "Code = 22").isValid());
    // The table and its record are still there after the row that tried to add a Drop.
    EXPECT_EQ(count("Select Count(*) From Master Where Code = 22"), 1);
}

} // namespace
