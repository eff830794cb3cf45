/*
 * Covers clsMasterForms, whose forms are Master rows of type 12 with the form type in S1 and the
 * system flag in B1. The tests follow a form through save, load by name, modification and listing,
 * then look at what a failed load leaves in the record. The last two deal with deletion, which is
 * refused while a sales or purchase type or a row of Trans8 refers to the form. They start from
 * the forms C and D that a new company has.
 */
#include "MastersFixture.h"
#include "NewCompanyCodes.h"

#include "clsMasterForms.h"
#include "db/dbRecordset.h"
#include "support/MessageScript.h"

namespace {

// The two forms of every new company; the types "C/c-form" issue or receive form "C".
constexpr qint32 kFormD = 432;

class FormsRecordTest : public MastersTest
{
protected:
    using Window = RecordWindow<clsMasterForms>;

    // Also ties the event to the result: deleted is raised once when Delete returns true and not
    // at all when it returns false.
    bool remove(long code)
    {
        Window w;
        w.record.setCode(code);
        const bool deleted = w.record.Delete();
        EXPECT_EQ(w.deleted, deleted ? 1 : 0);
        return deleted;
    }
    bool stored(long code) const
    {
        return count(QString("SELECT Count(*) FROM Master WHERE Code = %1").arg(code)) == 1;
    }
};

TEST_F(FormsRecordTest, AFormRoundTripsWithoutStampsAndIsListedWithItsSystemFlag)
{
    // With a user name set, a save that stamped the row would leave "Ramesh" in it; without one,
    // the empty stamp columns below would prove nothing.
    company->UserMaster().setName1(QStringLiteral("Ramesh"));
    const qint64 largest = count("SELECT Max(Code) FROM Master");
    Window w;
    w.record.setOperationMode(1);
    w.record.setName1("Form 'F'");
    w.record.setPrintName("F");
    ASSERT_TRUE(w.record.Save());
    const long code = w.record.Code();
    EXPECT_EQ(code, largest + 1);
    const auto row = db().query(
        "SELECT MasterType, S1, B1, CreatedBy, CreationTime FROM Master WHERE Code = ?", {qlonglong(code)});
    EXPECT_EQ(row->Value(0).toInt(), 12);
    // No form type was set, so S1 stays empty until the modification below writes "Local".
    EXPECT_TRUE(row->Value(1).toString().isEmpty());
    EXPECT_FALSE(row->Value(2).toBool());
    EXPECT_TRUE(row->Value(3).toString().isEmpty());
    EXPECT_TRUE(row->Value(4).toString().isEmpty());

    Window loaded;
    // The search by name ignores letter case and has to cope with the quotes inside the name.
    loaded.record.setName1("form 'f'");
    loaded.record.Load2();
    ASSERT_EQ(loaded.shown, 1);
    EXPECT_EQ(loaded.record.Code(), code);
    EXPECT_EQ(loaded.record.PrintName(), "F");
    EXPECT_TRUE(loaded.record.FormType().isEmpty());

    loaded.record.setOperationMode(2);
    loaded.record.setFormType("Local");
    ASSERT_TRUE(loaded.record.Save());
    EXPECT_EQ(db().scalar("SELECT S1 FROM Master WHERE Code = ?", {qlonglong(code)}).toString(), "Local");
    EXPECT_TRUE(
        db().scalar("SELECT ModifiedBy FROM Master WHERE Code = ?", {qlonglong(code)}).toString().isEmpty());
    // The flag is written straight to the table, so the list must read it from there; the asterisk
    // then marks this form, while C and D show none.
    db().execute("UPDATE Master SET B1 = -1 WHERE Code = ?", {qlonglong(code)});

    clsMasterForms form;
    QStringList listed;
    for (const auto& f : form.GetState())
        listed << f->Name1() + (f->System() ? "*" : "");
    EXPECT_EQ(listed, (QStringList{"C", "D", "Form 'F'*"}));
}

TEST_F(FormsRecordTest, ANameNoFormHasLeavesNoCodeOfTheFormBefore)
{
    Window w;
    w.record.setCode(kFormC);
    w.record.Load1();
    ASSERT_EQ(w.shown, 1);
    ASSERT_EQ(w.record.Name1(), "C");
    w.record.setName1("E");
    // A failed search must drop the code of form C from the record. If it stayed, the modify-save
    // below would write "Form E" into C's row.
    EXPECT_FALSE(w.record.Load2());
    EXPECT_EQ(w.shown, 1);
    EXPECT_NE(w.record.Code(), kFormC);
    // A modify-save that follows cannot reach form C.
    w.record.setOperationMode(2);
    w.record.setPrintName("Form E");
    MessageScript script;
    EXPECT_FALSE(w.record.Save());
    EXPECT_EQ(w.saved, 0);
    EXPECT_EQ(db().scalar("SELECT Name FROM Master WHERE Code = ?", {kFormC}).toString(), "C");
    // Looks across the whole table, so a row added or changed under some other code would show as
    // well.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE PrintName = 'Form E'"), 0);
}

TEST_F(FormsRecordTest, AFormOfATypeOrOfAFormVoucherIsKept)
{
    // Form C is now used by a voucher as well as by the types, so the reason reported for it shows
    // which check comes first.
    db().execute("INSERT INTO Trans8 (VchCode, FormCode) VALUES (1, ?)", {kFormC});
    db().execute("INSERT INTO Trans8 (VchCode, FormCode) VALUES (2, ?)", {kFormD});
    // The types come first; an account's credit days that equal a form's code are no use.
    db().execute("UPDATE Master SET CM1 = ?, CM2 = ? WHERE Code = 56", {kFormD, kFormD});
    const struct
    {
        qint32 code;
        const char* reason;
    } cases[] = {{kFormC, "Form Used In Sales/Purchase Type"}, {kFormD, "Form Used In Transactions"}};
    // Form D's code also stands in CM1 and CM2 of account 56. A check that ignored the kind of
    // master would blame a sales or purchase type, but the expected reason is the transactions.
    for (const auto& c : cases) {
        MessageScript script;
        EXPECT_FALSE(remove(c.code)) << c.code;
        ASSERT_EQ(script.shown().size(), 1u);
        EXPECT_EQ(script.shown()[0].text, QString("Form Name Can't Deleted\r\n") + c.reason);
        EXPECT_EQ(script.shown()[0].icon, clsInformation::IconStop);
        EXPECT_TRUE(stored(c.code));
    }
}

TEST_F(FormsRecordTest, UnusedFormsAreDeletedTheCompanysOwnToo)
{
    // The types of kinds 13 and 14 refer to their forms through CM1 and CM2; with these at 0 and
    // no rows put into Trans8, nothing holds the forms back.
    db().execute("UPDATE Master SET CM1 = 0, CM2 = 0 WHERE MasterType IN (13, 14)");
    for (const qint32 code : {kFormC, kFormD}) {
        MessageScript script;
        EXPECT_TRUE(remove(code)) << code;
        EXPECT_TRUE(script.texts().isEmpty());
        EXPECT_FALSE(stored(code));
    }
    // Both forms of the new company are gone and none was added, so the list must be empty.
    EXPECT_TRUE(clsMasterForms().GetState().empty());
}

} // namespace
