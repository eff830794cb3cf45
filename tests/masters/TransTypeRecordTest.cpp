/*
 * Checks clsMasterTransType against a company database by saving, loading, deleting and listing
 * types, then comparing the record with what the Master table holds. A type is a row of Master,
 * and the record's kind, 1 for sale and 2 for purchase, decides which rows loading and deleting
 * can reach, so the tests set it before the call. Window pairs a record with the counts saved,
 * shown and deleted, which tell a finished action from a refused one.
 */
#include "MastersFixture.h"
#include "NewCompanyCodes.h"

#include "clsMasterTransType.h"
#include "db/dbRecordset.h"
#include "support/MessageScript.h"

namespace {

// Types of every new company: "C/10%" as a sale type and as a purchase type, and the sale
// type "C/c-form" that receives form "C" with central sales tax as its tax sundry.
constexpr qint32 kSaleC10 = 501;
constexpr qint32 kPurchaseC10 = 531;
constexpr qint32 kSaleCForm = 503;
constexpr qint32 kCentralSalesTax = 451;

// The user's name set here is the one the stamps CreatedBy and ModifiedBy are compared with.
class TransTypeRecordTest : public MastersTest
{
protected:
    using Window = RecordWindow<clsMasterTransType>;

    void SetUp() override
    {
        MastersTest::SetUp();
        company->UserMaster().setName1(QStringLiteral("Ramesh"));
    }
    // Saves a type in operation mode 1, the mode for a new row, and returns the code Save left in
    // the record. A failed save is reported but does not stop the calling test.
    long addType(int transType, const QString& name)
    {
        Window w;
        w.record.setTransType(transType);
        w.record.setOperationMode(1);
        w.record.setName1(name);
        w.record.setTaxType("T");
        w.record.setRegion("L");
        EXPECT_TRUE(w.record.Save()) << name.toStdString();
        EXPECT_EQ(w.saved, 1);
        return w.record.Code();
    }
    // Reads the table directly, so a check does not lean on the record class under test. The
    // column name is put into the SQL text because a name cannot be bound as a parameter; the code
    // is bound.
    QVariant column(const char* name, long code) const
    {
        return db().scalar(QString("SELECT %1 FROM Master WHERE Code = ?").arg(name), {qlonglong(code)});
    }
};

TEST_F(TransTypeRecordTest, OneNameAsSaleAndPurchaseTypeLoadsByTheKind)
{
    // The lower case name matches the stored "C/10%" twice, and the kind picks the row: 1 gives
    // 501, 2 gives 531.
    for (const auto& [transType, code] : {std::pair{1, kSaleC10}, std::pair{2, kPurchaseC10}}) {
        Window w;
        w.record.setTransType(transType);
        w.record.setName1("c/10%");
        w.record.Load2();
        EXPECT_EQ(w.shown, 1);
        EXPECT_EQ(w.record.Code(), code);
        EXPECT_TRUE(w.record.System());
    }

    Window w;
    w.record.setTransType(1);
    w.record.setCode(kSaleCForm);
    w.record.Load1();
    EXPECT_EQ(w.record.IssueFormCode(), 0);
    EXPECT_TRUE(w.record.IssueFormName().isEmpty());
    EXPECT_EQ(w.record.ReceiveFormCode(), kFormC);
    EXPECT_EQ(w.record.ReceiveFormName(), "C");
    EXPECT_EQ(w.record.TaxSundryCode(), kCentralSalesTax);
    EXPECT_EQ(w.record.TaxSundryName(), "Central Sales Tax");
    EXPECT_EQ(w.record.TaxPercent(), 4);
    EXPECT_EQ(w.record.Region(), "C");
    EXPECT_EQ(w.record.TaxType(), "T");
    EXPECT_EQ(w.record.InvoiceDesc(), "Against 'C' Form");
    EXPECT_FALSE(w.record.AccountName().isEmpty());
    // The account's name must agree with its code, looked up among masters of type 2, so no fixed
    // account is assumed.
    EXPECT_EQ(w.record.AccountName(), master.GetMasterName(2, qint32(w.record.AccountCode())));

    // A purchase type is not found among sale types.
    w.record.setCode(kPurchaseC10);
    EXPECT_FALSE(w.record.Load1());
}

TEST_F(TransTypeRecordTest, ATypeKeepsItsStampsAndItsSystemFlag)
{
    const long code = addType(2, "Import");
    EXPECT_EQ(column("MasterType", code).toInt(), 14);
    EXPECT_EQ(column("CreatedBy", code).toString(), "Ramesh");
    EXPECT_FALSE(column("B1", code).toBool());

    // Another user modifies than the one who created, so a save that overwrote CreatedBy would
    // show.
    company->UserMaster().setName1(QStringLiteral("Suresh"));
    for (const long modified : {code, long(kSaleC10)}) {
        Window w;
        // The kind has to fit the code, or Load1 finds nothing: 2 for the added type, 1 for 501.
        w.record.setTransType(modified == code ? 2 : 1);
        w.record.setCode(modified);
        w.record.Load1();
        w.record.setOperationMode(2);
        // Cleared on purpose: B1 of 501 must still be true after the save, so modifying cannot
        // turn a system type into an ordinary one.
        w.record.setSystem(false);
        w.record.setCapitalPurchase(true);
        w.record.setPercentCalculate(10);
        ASSERT_TRUE(w.record.Save());
        EXPECT_EQ(column("ModifiedBy", modified).toString(), "Suresh");
        EXPECT_TRUE(column("B2", modified).toBool());
        EXPECT_EQ(column("D2", modified).toDouble(), 10);
    }
    EXPECT_EQ(column("CreatedBy", code).toString(), "Ramesh");
    EXPECT_TRUE(column("B1", kSaleC10).toBool());

    // Neither a sale nor a purchase type: nothing is written.
    const qint64 masters = count("SELECT Count(*) FROM Master");
    Window neither;
    neither.record.setOperationMode(1);
    neither.record.setName1("Nowhere");
    EXPECT_FALSE(neither.record.Save());
    EXPECT_EQ(neither.saved, 0);
    EXPECT_EQ(count("SELECT Count(*) FROM Master"), masters);
}

TEST_F(TransTypeRecordTest, ATypeOfTheSystemOrOfAnInvoiceIsKept)
{
    const long used = addType(1, "Local Sale");
    const long unused = addType(1, "Spare");
    // A voucher row with the type's code in CM1 is what puts the type in use.
    db().execute("INSERT INTO Trans1 (VchCode, VchType, CM1) VALUES (1, 9, ?)", {qlonglong(used)});
    const struct
    {
        long code;
        const char* message;
    } cases[] = {
        {kSaleC10, "This Master Can't Deleted\r\nThis Is System Master"},
        {used, "Master Can't Deleted\r\nMaster Use In Some Transaction"},
    };
    for (const auto& c : cases) {
        Window w;
        w.record.setTransType(1);
        w.record.setCode(c.code);
        MessageScript script;
        EXPECT_FALSE(w.record.Delete());
        EXPECT_EQ(w.deleted, 0);
        EXPECT_EQ(script.texts(), QStringList{c.message});
        EXPECT_EQ(column("Code", c.code).toLongLong(), c.code);
    }

    // A sale type's code is no purchase type's: nothing deleted.
    Window w;
    w.record.setTransType(2);
    w.record.setCode(unused);
    EXPECT_FALSE(w.record.Delete());
    // Only the kind changes between the two attempts, so the first refusal came from the kind and
    // not from the code.
    w.record.setTransType(1);
    ASSERT_TRUE(w.record.Delete());
    EXPECT_EQ(w.deleted, 1);
    EXPECT_FALSE(column("Code", unused).isValid());
}

TEST_F(TransTypeRecordTest, TheListHoldsTheTypesOfOneKindWithTheirRegions)
{
    addType(2, "Import");
    clsMasterTransType type;
    type.setTransType(2);
    QStringList listed;
    for (const auto& t : type.GetState()) {
        listed << t->Name1() + "/" + t->Region();
        EXPECT_EQ(t->TransType(), 2);
    }
    // Each entry is name, slash, region: "Import/L" is the added type, sorted in by name and not
    // put last.
    EXPECT_EQ(listed,
              (QStringList{"C/10%/C", "C/c-form/C", "Import/L", "VAT/12.5%/L", "VAT/4%/L", "VAT/Exempt/L"}));
}

// A record whose kind was never set lists the masters of every kind.
TEST_F(TransTypeRecordTest, WithoutAKindTheListHoldsEveryMaster)
{
    clsMasterTransType type;
    ASSERT_EQ(type.TransType(), 0);
    QStringList listed;
    for (const auto& t : type.GetState())
        listed << QString::number(t->Code());
    QStringList codes;
    for (auto rs = db().query("SELECT Code FROM Master"); !rs->isEOF(); rs->MoveNext())
        codes << rs->Value(0).toString();
    // Guards the comparison below, which two empty lists would also pass.
    EXPECT_GT(codes.size(), 100);
    // Neither list has a promised order, so both are sorted as text before they are compared.
    listed.sort();
    codes.sort();
    EXPECT_EQ(listed, codes);
}

} // namespace
