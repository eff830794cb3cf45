/*
 * Checks clsMasterAddress against the rows of MasterAddressInfo, reading columns back with plain
 * SQL as well as through the record. Control runs through the record's mode: Load1 sets 1 when the
 * code has no row and 2 when it has one, and Save inserts or updates accordingly, while mode 0
 * writes nothing. A RecordWindow counts the shown, saved and deleted events. The last test turns
 * to GetState, which gives the address book as a list.
 */
#include "MastersFixture.h"
#include "NewCompanyCodes.h"

#include "clsMasterAddress.h"

namespace {


class AddressRecordTest : public MastersTest
{
protected:
    using Window = RecordWindow<clsMasterAddress>;

    QVariant stored(const char* column, qint32 code) const
    {
        // A placeholder can bind a value but not a column name, so the column is put into the text
        // itself.
        return db().scalar(QString("SELECT %1 FROM MasterAddressInfo WHERE MasterCode = ?").arg(column), {code});
    }
    // The rows of the group the tests give an address (the company gives accounts theirs).
    qint64 rows() const { return count("SELECT Count(*) FROM MasterAddressInfo WHERE MasterCode = 27"); }
    // Sets neither code nor mode, so a record must get these from Load1 or the setters before
    // Save.
    static void fill(clsMasterAddress& a)
    {
        a.setAddress1("12, Baker's Lane");
        a.setAddress2("Near Clock Tower");
        a.setAddress3("Ward 4");
        a.setAddress4("Jaipur");
        a.setTelephone("0141-2345678");
        a.setFax("0141-2345679");
        a.setEmail("accounts@example.in");
        a.setContact("Mr. Mehta");
        a.setLST("567");
        a.setCST("CST/88");
        a.setTIN("08123456789");
        a.setITPAN("AAAPM1234Q");
        a.setLSTCode("AB");
    }
};

TEST_F(AddressRecordTest, AMissingRowIsInsertedOnceThenUpdated)
{
    Window w;
    // Text left in the record beforehand shows that Load1 blanks the fields when it finds no row.
    w.record.setAddress1("left over");
    w.record.Load1(kSundryDebtors);
    EXPECT_EQ(w.shown, 0);
    EXPECT_EQ(w.record.OperationMode(), 1);
    EXPECT_EQ(w.record.Address1(), "");

    fill(w.record);
    ASSERT_TRUE(w.record.Save());
    EXPECT_EQ(w.saved, 1);
    EXPECT_EQ(w.record.OperationMode(), 2);
    w.record.setAddress4("Ajmer");
    ASSERT_TRUE(w.record.Save());
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(stored("S24", kSundryDebtors).toString(), "Ajmer");

    // Every field in its column, the single quote kept.
    Window loaded;
    loaded.record.Load1(kSundryDebtors);
    EXPECT_EQ(loaded.shown, 1);
    EXPECT_EQ(loaded.record.OperationMode(), 2);
    clsMasterAddress expected;
    fill(expected);
    expected.setAddress4("Ajmer");
    const clsMasterAddress& a = loaded.record;
    EXPECT_EQ(a.Address1(), "12, Baker's Lane");
    EXPECT_EQ(stored("S21", kSundryDebtors).toString(), "12, Baker's Lane");
    const QStringList got{a.Address1(), a.Address2(), a.Address3(), a.Address4(), a.Telephone(), a.Fax(), a.Email(),
                          a.Contact(), a.LST(), a.CST(), a.TIN(), a.ITPAN(), a.LSTCode()};
    const QStringList want{expected.Address1(), expected.Address2(), expected.Address3(), expected.Address4(),
                           expected.Telephone(), expected.Fax(), expected.Email(), expected.Contact(),
                           expected.LST(), expected.CST(), expected.TIN(), expected.ITPAN(), expected.LSTCode()};
    EXPECT_EQ(got, want);
    // Read straight from the table, since a Save and a Load1 that swapped two columns alike would
    // still give equal lists above.
    EXPECT_EQ(stored("S1", kSundryDebtors).toString(), "567");
    EXPECT_EQ(stored("S5", kSundryDebtors).toString(), "AB");
    EXPECT_EQ(stored("S13", kSundryDebtors).toString(), "accounts@example.in");
}

TEST_F(AddressRecordTest, ASaveWithoutAModeWritesNothing)
{
    Window w;
    // setCode alone leaves the mode at 0, which is why Save refuses here.
    w.record.setCode(kSundryDebtors);
    fill(w.record);
    EXPECT_EQ(w.record.OperationMode(), 0);
    EXPECT_FALSE(w.record.Save());
    EXPECT_EQ(w.saved, 0);
    EXPECT_EQ(rows(), 0);
}

TEST_F(AddressRecordTest, DeletedFollowsOnlyARowThatWasThere)
{
    Window w;
    w.record.Load1(kSundryDebtors);
    fill(w.record);
    ASSERT_TRUE(w.record.Save());
    int leftWhenDeleted = -1;
    // Takes the place of the window's own handler, so it must count the deletion itself. Reading
    // the table inside it proves that the row is gone before the event; a leftover -1 would mean
    // it never ran.
    w.record.Events().Deleted = [&] {
        ++w.deleted;
        leftWhenDeleted = int(rows());
    };
    ASSERT_TRUE(w.record.Delete());
    EXPECT_EQ(w.deleted, 1);
    EXPECT_EQ(leftWhenDeleted, 0);
    EXPECT_FALSE(w.record.Delete());
    EXPECT_EQ(w.deleted, 1);
    // The account window writes it anew as a new row.
    w.record.setOperationMode(1);
    ASSERT_TRUE(w.record.Save());
    EXPECT_EQ(rows(), 1);
}

TEST_F(AddressRecordTest, TheAddressBookListsAccountsAndMaterialCentresWithTheirSalesTaxNumbers)
{
    // The company's own address rows would otherwise join the list and upset its size.
    db().execute("DELETE FROM MasterAddressInfo");
    addMaster(5001, 2, "Chopra Bros", kSundryDebtors);
    addMaster(5002, 2, "Arora Mills", kSundryDebtors);
    addMaster(5003, 109, "A Walk-in Customer", 0);
    const struct
    {
        qint32 code;
        const char* lstCode;
        const char* lst;
    } rowsToWrite[] = {{5001, "AB", "567"}, {5002, "AB", ""}, {5003, "", "999"}, {kMainGodown, "", "1234"}};
    for (const auto& r : rowsToWrite)
        db().execute("INSERT INTO MasterAddressInfo (MasterCode, S1, S5, S24) VALUES (?, ?, ?, 'Jaipur')",
                     {r.code, r.lst, r.lstCode});

    clsMasterAddress book;
    // An empty path sets no group limit. Four rows were written but three come back, as 5003 of
    // type 109 is left out.
    const auto all = book.GetState(QString());
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0]->Name(), "Arora Mills");
    EXPECT_EQ(all[0]->LST(), "");
    EXPECT_EQ(all[1]->Name(), "Chopra Bros");
    // Code AB and number 567 are joined with ST, and the code itself comes back empty. Without a
    // number, AB alone gives an empty text; without a code, 1234 stands as it is.
    EXPECT_EQ(all[1]->LST(), "ABST 567");
    EXPECT_EQ(all[1]->LSTCode(), "");
    EXPECT_EQ(all[1]->Address4(), "Jaipur");
    EXPECT_EQ(all[2]->Code(), kMainGodown);
    EXPECT_EQ(all[2]->LST(), "1234");

    const auto debtors = book.GetState(pathOf(kSundryDebtors));
    ASSERT_EQ(debtors.size(), 2u);
    EXPECT_TRUE(book.GetState("00000_").empty());
}

} // namespace
