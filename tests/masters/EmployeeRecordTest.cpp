/*
 * Checks how clsMasterEmployee stores, reloads, lists and deletes employees, which are Master rows
 * of type 107. An employee's path, CodeString, is the path of its group followed by its own code,
 * and the list selects a group by that path. Saving also records the group used last, which
 * RememberedGroup reads back. Deletion depends on the voucher tables: some uses of an employee
 * block it and others do not. The helpers work through a fresh window each time, so one employee's
 * fields cannot reach the next.
 */
#include "MastersFixture.h"
#include "NewCompanyCodes.h"

#include "clsMasterEmployee.h"
#include "support/MessageScript.h"

namespace {

// The employee groups of every new company.
constexpr qint32 kEmp78SalesMan = 181;
constexpr qint32 kEmp78Cashier = 182;

class EmployeeRecordTest : public MastersTest
{
protected:
    using Window = RecordWindow<clsMasterEmployee>;

    // Reports a failed save with the employee's name but still returns, because the ASSERT macros
    // of GoogleTest cannot be used in a function that returns a value.
    long addEmployee(const QString& name, long group)
    {
        Window w;
        w.record.setOperationMode(1);
        w.record.setName1(name);
        w.record.setParentGrpCode(group);
        EXPECT_TRUE(w.record.Save()) << name.toStdString();
        EXPECT_EQ(w.saved, 1);
        return w.record.Code();
    }
    // Sets the code alone and loads nothing, so Delete has to work out from the tables whether the
    // employee is in use.
    bool deleteEmployee(long code)
    {
        Window w;
        w.record.setCode(code);
        return w.record.Delete();
    }
    bool exists(long code) const
    {
        return count(QString("SELECT Count(*) FROM Master WHERE Code = %1").arg(code)) == 1;
    }
};

TEST_F(EmployeeRecordTest, AnEmployeeTakesItsGroupsPathAndTheGroupIsRemembered)
{
    // Fixes the next code: rows from 1234 up go, and a row of another kind takes 1233, so the
    // employee must get 1234, one above the highest code of the whole table.
    db().execute("DELETE FROM Master WHERE Code >= 1234");
    db().execute("INSERT INTO Master (Code, MasterType, Name) VALUES (1233, 8, 'Box')");
    const long code = addEmployee("Mohan", kEmp78SalesMan);
    EXPECT_EQ(code, 1234);
    // The group's level 000181 is followed by the code padded to six digits, 001234.
    EXPECT_EQ(pathOf(1234), "000181001234");
    EXPECT_EQ(db().scalar("SELECT MasterType FROM Master WHERE Code = 1234").toInt(), 107);
    EXPECT_EQ(hub().GetEntryConfig("LastEntry", "EmpAddGrpName"), "181");
    EXPECT_EQ(clsMasterEmployee::RememberedGroup(), 181);

    // A seven-digit code is appended whole.
    db().execute("INSERT INTO Master (Code, MasterType, Name) VALUES (1234566, 8, 'Crate')");
    const long big = addEmployee("Sohan", kEmp78Cashier);
    EXPECT_EQ(big, 1234567);
    // Six characters of the group and seven of the code give 13, so a path cannot be cut into
    // levels of six once codes pass 999999.
    EXPECT_EQ(pathOf(1234567), "0001821234567");
    EXPECT_EQ(pathOf(1234567).size(), 13);
    EXPECT_EQ(clsMasterEmployee::RememberedGroup(), 182);
}

TEST_F(EmployeeRecordTest, AnEmployeeRoundTripsAndModifyKeepsItsPath)
{
    // The apostrophe in the name has to survive both the save and the search by name, where it
    // would end an SQL string if it were put in unescaped.
    Window w;
    w.record.setOperationMode(1);
    w.record.setName1("D'Souza");
    w.record.setAliasName("DS");
    w.record.setPrintName("A. D'Souza");
    w.record.setParentGrpCode(kEmp78SalesMan);
    w.record.setBasicSalary(5500.5);
    w.record.setCommission(2.5);
    w.record.setJoinDate("01-04-2007");
    w.record.setInTime("09:30");
    w.record.setOutTime("18:00");
    w.record.setDiscontinueMaster(true);
    ASSERT_TRUE(w.record.Save());
    const long code = w.record.Code();
    const QString path = pathOf(qint32(code));

    Window back;
    back.record.setName1("D'Souza");
    back.record.Load2();
    // The result of Load2 is not looked at; one shown event is the proof that the employee was
    // found, and the checks below rest on it.
    ASSERT_EQ(back.shown, 1);
    EXPECT_EQ(back.record.Code(), code);
    EXPECT_EQ(back.record.AliasName(), "DS");
    EXPECT_EQ(back.record.PrintName(), "A. D'Souza");
    // No group name was ever set on the first record: the load has to fetch it from the group's
    // own row.
    EXPECT_EQ(back.record.ParentGrpName(), "Sales Man");
    EXPECT_DOUBLE_EQ(back.record.BasicSalary(), 5500.5);
    EXPECT_DOUBLE_EQ(back.record.Commission(), 2.5);
    EXPECT_EQ(back.record.JoinDate(), "01-04-2007");
    EXPECT_EQ(back.record.InTime(), "09:30");
    EXPECT_EQ(back.record.OutTime(), "18:00");
    EXPECT_TRUE(back.record.DiscontinueMaster());

    // Two saves in the same group catch a path that grows: a save that appended the code to the
    // stored path would lengthen it each time. Commission goes to 3 and then 4, so each save has
    // something to write.
    for (int i = 0; i < 2; ++i) {
        back.record.setOperationMode(2);
        back.record.setParentGrpCode(kEmp78SalesMan);
        back.record.setCommission(3 + i);
        ASSERT_TRUE(back.record.Save());
        EXPECT_EQ(pathOf(qint32(code)), path);
    }
}

TEST_F(EmployeeRecordTest, GetStateListsOneGroupOrAllButNeverTheGroups)
{
    const long a = addEmployee("Zakir", kEmp78SalesMan);
    const long b = addEmployee("Anil", kEmp78Cashier);
    const long c = addEmployee("Mehul", kEmp78SalesMan);
    clsMasterEmployee lister;
    // An empty path means all employees, in name order, so Anil comes first although added second.
    // A size of 3 shows that the groups themselves are left out.
    auto all = lister.GetState(QString());
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0]->Code(), b);
    EXPECT_EQ(all[0]->ParentGrpName(), "Cashier");
    EXPECT_EQ(all[0]->ParentGrpCode(), kEmp78Cashier);
    // The Sales Man group's own path also begins with 000181, so only the kind keeps it out of
    // these two rows.
    auto sales = lister.GetState("000181");
    ASSERT_EQ(sales.size(), 2u);
    EXPECT_EQ(sales[0]->Code(), c);
    EXPECT_EQ(sales[1]->Code(), a);
    for (const auto& e : sales)
        EXPECT_EQ(e->ParentGrpName(), "Sales Man");
}

// Where a voucher names a salesman, and whether that use keeps the employee.
struct Emp78Use
{
    // Labels the trace and also goes into the employee's name, which gives every case a name of
    // its own.
    const char* what;
    const char* table;
    // Compared with RecType for a row of Trans2 and with VchType for a row of Trans1.
    int type;
    bool blocks;
};

// The employee's code goes into the same column for every row of a table, CM3 in Trans2 and CM6 in
// Trans1. What decides is the type beside it: lines of type 2 or 5 and headers of type 9 block the
// delete, and the others show that a matching code alone is not enough.
const Emp78Use kEmp78Uses[] = {
    {"item line", "Trans2", 2, true},      {"approval line", "Trans2", 5, true},
    {"ledger line", "Trans2", 1, false},   {"other line", "Trans2", 3, false},
    {"sales header", "Trans1", 9, true},   {"purchase header", "Trans1", 2, false},
    {"sales return header", "Trans1", 4, false},
};

TEST_F(EmployeeRecordTest, ASalesmanOnAVoucherIsKeptOtherUsesDoNotBlock)
{
    qint32 voucher = 7000;
    for (const Emp78Use& use : kEmp78Uses) {
        SCOPED_TRACE(use.what);
        // Each case gets a new employee, so the voucher rows left by earlier cases do not count
        // against it.
        const long code = addEmployee(QString("Salesman %1").arg(use.what), kEmp78SalesMan);
        if (QString(use.table) == "Trans2")
            db().execute("INSERT INTO Trans2 (RecType, VchCode, CM3) VALUES (?, 1, ?)", {use.type, qlonglong(code)});
        else
            db().execute("INSERT INTO Trans1 (VchCode, VchType, CM6) VALUES (?, ?, ?)",
                         {++voucher, use.type, qlonglong(code)});
        // Created after the employee is saved, so it records only what the delete says.
        MessageScript script;
        EXPECT_EQ(deleteEmployee(code), !use.blocks);
        EXPECT_EQ(exists(code), use.blocks);
        if (use.blocks) {
            // Stops the test when no message came, since the next line reads the first entry.
            ASSERT_EQ(script.shown().size(), 1u);
            EXPECT_EQ(script.shown()[0].text, "Master Can't Deleted\r\nMaster Exist In Some Transaction");
        } else {
            EXPECT_TRUE(script.shown().empty());
        }
    }
}

} // namespace
