/*
 * Exercises clsMasterCustomer, whose data lies in two tables: a row in Master and an address row
 * in MasterAddressInfo that carries the customer's code. Save has to write both or neither, and
 * Delete has to remove both, so rowsOf() adds up the two counts: 2 for a whole customer, 0 for
 * none. The static functions are tested on customers saved beforehand, from which they draw the
 * STD code, PIN and message texts.
 */
#include "MastersFixture.h"

#include "clsMasterCustomer.h"
#include "support/MessageScript.h"

namespace {

class CustomerRecordTest : public MastersTest
{
protected:
    using Window = RecordWindow<clsMasterCustomer>;

    // Adds the category and the two cities that the customers point to. A load has to fetch their
    // names through these codes.
    void SetUp() override
    {
        MastersTest::SetUp();
        db().execute("INSERT INTO Master (Code, MasterType, Name) VALUES (8001, 108, 'Retail')");
        db().execute("INSERT INTO Master (Code, MasterType, Name) VALUES (8002, 105, 'Jaipur')");
        db().execute("INSERT INTO Master (Code, MasterType, Name) VALUES (8003, 105, 'Ajmer')");
    }
    // Saves a new customer of category 8001 and returns its code. Texts that are left out stay
    // empty, so a test can put a customer without a PIN after one that has it.
    long addCustomer(const QString& name, long city, const QString& telephone = QString(),
                     const QString& pin = QString(), const QString& message = QString())
    {
        Window w;
        w.record.setOperationMode(1);
        w.record.setName1(name);
        w.record.setCategoryCode(8001);
        w.record.setAreaCityCode(city);
        w.record.setTelephone1(telephone);
        w.record.setPINNumber(pin);
        w.record.setFirstSpMessage(message);
        EXPECT_TRUE(w.record.Save()) << name.toStdString();
        return w.record.Code();
    }
    qint64 rowsOf(long code) const
    {
        return count(QString("SELECT Count(*) FROM Master WHERE Code = %1").arg(code)) +
               count(QString("SELECT Count(*) FROM MasterAddressInfo WHERE MasterCode = %1").arg(code));
    }
};

TEST_F(CustomerRecordTest, ACustomerIsStoredWithItsAddressAndAModifyKeepsTelephone2)
{
    Window w;
    w.record.setOperationMode(1);
    w.record.setName1("Asha Mehta");
    w.record.setNamePrefix("Mrs.");
    w.record.setCategoryCode(8001);
    w.record.setAreaCityCode(8002);
    w.record.setAddress1("12 MI Road");
    w.record.setTelephone1("0141-2345678");
    w.record.setSize("7");
    ASSERT_TRUE(w.record.Save());
    EXPECT_EQ(w.saved, 1);
    const long code = w.record.Code();
    EXPECT_EQ(rowsOf(code), 2);
    // S12 is the second telephone, written here past the record. A modify that filled the address
    // row only from the fields set below would blank it.
    db().execute("UPDATE MasterAddressInfo SET S12 = '98290' WHERE MasterCode = ?", {qlonglong(code)});

    Window m;
    m.record.setCode(code);
    m.record.Load1();
    ASSERT_EQ(m.shown, 1);
    EXPECT_EQ(m.record.NamePrefix(), "Mrs.");
    EXPECT_EQ(m.record.CategoryName(), "Retail");
    EXPECT_EQ(m.record.AreaCityName(), "Jaipur");
    // No group was set, and a customer without one still loads, with an empty group name.
    EXPECT_EQ(m.record.GroupName(), "");
    EXPECT_EQ(m.record.Address1(), "12 MI Road");
    EXPECT_EQ(m.record.Size(), "7");
    m.record.setOperationMode(2);
    m.record.setCategoryCode(8001);
    m.record.setAreaCityCode(8003);
    m.record.setMobile("99");
    ASSERT_TRUE(m.record.Save());
    EXPECT_EQ(db().scalar("SELECT S12 FROM MasterAddressInfo WHERE MasterCode = ?", {qlonglong(code)}).toString(),
              "98290");
    EXPECT_EQ(db().scalar("SELECT CM4 FROM Master WHERE Code = ?", {qlonglong(code)}).toInt(), 8003);

    // A modified customer that had no address row gets one.
    db().execute("DELETE FROM MasterAddressInfo WHERE MasterCode = ?", {qlonglong(code)});
    // An update alone would touch no row here and the address would be lost without a word, so
    // Save has to insert one.
    ASSERT_TRUE(m.record.Save());
    EXPECT_EQ(rowsOf(code), 2);
}

TEST_F(CustomerRecordTest, AnAddressWriteThatFailsLeavesNeitherRow)
{
    refuseWrites("MasterAddressInfo", "INSERT");
    // The code is worked out beforehand because the failed Save leaves no stored customer to ask
    // for it.
    const qlonglong next = db().scalar("SELECT Max(Code) FROM Master").toLongLong() + 1;
    Window w;
    w.record.setOperationMode(1);
    w.record.setName1("Ravi");
    w.record.setCategoryCode(8001);
    w.record.setAreaCityCode(8002);
    MessageScript script;
    EXPECT_FALSE(w.record.Save());
    EXPECT_EQ(w.saved, 0);
    // A customer row left behind without its address would make this 1.
    EXPECT_EQ(rowsOf(long(next)), 0);
}

TEST_F(CustomerRecordTest, ADeleteRemovesTheCustomerAndItsAddressOnly)
{
    const long code = addCustomer("Kamal", 8002, "0141-1");
    Window other;
    other.record.setCode(8001); // a category: not a customer
    // Delete must keep to its own kind: the code exists in Master, but under type 108.
    other.record.Delete();
    EXPECT_EQ(count("SELECT Count(*) FROM Master WHERE Code = 8001"), 1);
    // One voucher that names the customer in CM5 is enough to refuse the delete.
    db().execute("INSERT INTO Trans1 (VchCode, VchType, CM5) VALUES (7801, 9, ?)", {qlonglong(code)});
    {
        MessageScript script;
        Window w;
        w.record.setCode(code);
        EXPECT_FALSE(w.record.Delete());
        EXPECT_EQ(script.texts(), QStringList{"Master Can't Deleted\r\nMaster Exist In Some Transaction"});
        EXPECT_EQ(rowsOf(code), 2);
    }
    db().execute("DELETE FROM Trans1 WHERE VchCode = 7801");
    Window w;
    w.record.setCode(code);
    EXPECT_TRUE(w.record.Delete());
    EXPECT_EQ(w.deleted, 1);
    EXPECT_EQ(rowsOf(code), 0);
}

// The STD code taken from the newest telephone of a city.
struct Cus78Std
{
    const char* telephone;
    const char* std;
};

TEST_F(CustomerRecordTest, TheCitysStdAndPinComeFromItsNewestCustomerThatHasOne)
{
    // The STD code is the part of the telephone up to and including the hyphen. A number without a
    // hyphen gives nothing, and one that starts with it gives the hyphen alone.
    const Cus78Std cases[] = {{"0141-2345678", "0141-"}, {"2345678", ""}, {"-123", "-"}};
    for (const Cus78Std& c : cases) {
        addCustomer(QString("Std %1").arg(c.telephone), 8002, c.telephone);
        // The customers of earlier passes stay in the city, so each check also shows that the
        // newest telephone decides. The second number gives an empty code although the first
        // customer's has one.
        EXPECT_EQ(clsMasterCustomer::GetCitySTDCode(8002), c.std) << c.telephone;
    }
    EXPECT_EQ(clsMasterCustomer::GetCitySTDCode(8003), "");
    addCustomer("Pin old", 8003, QString(), "305001");
    addCustomer("Pin none", 8003);
    // The newer customer has no PIN and is passed over, so the older one's still counts.
    EXPECT_EQ(clsMasterCustomer::GetCityPINCode(8003), "305001");
    EXPECT_EQ(clsMasterCustomer::GetCityPINCode(8002), "");
}

TEST_F(CustomerRecordTest, TheMessageListOffersEveryStoredMessageOnce)
{
    addCustomer("A", 8002, QString(), QString(), "Happy Birthday");
    addCustomer("B", 8002, QString(), QString(), "Happy Anniversary");
    addCustomer("C", 8002, QString(), QString(), "Happy Birthday");
    addCustomer("D", 8002);
    // The texts come sorted, the one shared by A and C appears once, and the empty one of D is
    // left out.
    EXPECT_EQ(clsMasterCustomer::LoadMessageText(), QStringList({"Happy Anniversary", "Happy Birthday"}));
    clsMasterCustomer lister;
    auto rows = lister.GetState();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0]->Name1(), "A");
    EXPECT_EQ(rows[0]->AreaCityName(), "Jaipur");
}

} // namespace
