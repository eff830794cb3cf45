/*
 * Runs one set of delete checks over a table of master kinds, so a further kind is covered by
 * adding a row to that table. Each test plants a master directly by SQL, then deletes it through a
 * fresh record from the row's factory. The outcome is judged by the returned flag, the number of
 * Deleted events, the messages and the rows left. A planted master has two rows, one in Master and
 * one in MasterAddressInfo, so a count of 2 means untouched and 0 means wholly deleted.
 */
#include "MastersFixture.h"

#include "clsMasterBillSundry.h"
#include "clsMasterForms.h"
#include "clsMasterMaterialCenter.h"
#include "clsMasterTransType.h"
#include "clsMasterUnit.h"
#include "clsMasterUnitConversion.h"
#include "support/MessageScript.h"

#include <functional>
#include <memory>

namespace {

// One master kind of the stock and voucher masters: a record of it, its MasterType and a
// statement that makes a voucher use the master of code %1 (none for conversions, which
// nothing names by code).
struct Kind
{
    const char* name;
    // Goes into the planted row and also tells the cross-kind test which entry to skip as the
    // master's own kind.
    int masterType;
    // Called anew for each delete, so no code or flag carries over from an earlier record.
    std::function<std::unique_ptr<clsMasterRecord>()> make;
    const char* use;
};

// Sale and purchase types share one class and differ by this number: 1 goes with MasterType 13 and
// 2 with 14. It has to be set before the record looks for its row.
std::unique_ptr<clsMasterRecord> transType(int kind)
{
    auto type = std::make_unique<clsMasterTransType>();
    type->setTransType(kind);
    return type;
}

const Kind kKinds[] = {
    {"unit", 8, [] { return std::make_unique<clsMasterUnit>(); },
     "INSERT INTO Trans2 (RecType, VchCode, CM2) VALUES (2, 1, %1)"},
    {"unit conversion", 16, [] { return std::make_unique<clsMasterUnitConversion>(); }, nullptr},
    {"material centre", 11, [] { return std::make_unique<clsMasterMaterialCenter>(); },
     "INSERT INTO Trans2 (RecType, VchCode, MasterCode2) VALUES (2, 1, %1)"},
    {"bill sundry", 9, [] { return std::make_unique<clsMasterBillSundry>(); },
     "INSERT INTO Trans2 (RecType, VchCode, MasterCode1) VALUES (10, 1, %1)"},
    {"sale type", 13, [] { return transType(1); },
     "INSERT INTO Trans1 (VchCode, VchType, CM1) VALUES (1, 9, %1)"},
    {"purchase type", 14, [] { return transType(2); },
     "INSERT INTO Trans1 (VchCode, VchType, CM1) VALUES (2, 2, %1)"},
    {"sales-tax form", 12, [] { return std::make_unique<clsMasterForms>(); },
     "INSERT INTO Trans8 (VchCode, FormCode) VALUES (1, %1)"},
};

class MasterKindDeleteTest : public MastersTest
{
protected:
    // An unused master of the kind with an address row; its code.
    qint32 addUnused(const Kind& kind)
    {
        // The maximum is taken over every kind, so the new code clashes with no master already
        // stored.
        const qint32 code = qint32(count("SELECT Max(Code) FROM Master") + 1);
        // The path is the parent's level followed by the own code padded to six digits: code 1234
        // under 301 gives 000301001234.
        db().execute(
            "INSERT INTO Master (Code, MasterType, Name, ParentGrp, CodeString) VALUES (?, ?, ?, 301, ?)",
            {code, kind.masterType, QString("Spare %1").arg(code),
             "000301" + QString::number(code).rightJustified(6, '0')});
        db().execute("INSERT INTO MasterAddressInfo (MasterCode, S21) VALUES (?, 'Gate 2')", {code});
        return code;
    }
    qint64 rowsOf(qint32 code) const
    {
        return count(QString("SELECT Count(*) FROM Master WHERE Code = %1").arg(code)) +
               count(QString("SELECT Count(*) FROM MasterAddressInfo WHERE MasterCode = %1").arg(code));
    }
    // Deletes the master of the code as its window would: the result and the Deleted events.
    std::pair<bool, int> remove(const Kind& kind, qint32 code)
    {
        const std::unique_ptr<clsMasterRecord> record = kind.make();
        int deleted = 0;
        record->Events().Deleted = [&] { ++deleted; };
        record->setCode(code);
        // Braces evaluate from left to right, so Delete() has finished raising its events before
        // the counter is read.
        return {record->Delete(), deleted};
    }
};

TEST_F(MasterKindDeleteTest, ADeleteWhoseStatementFailsReportsItAndKeepsEveryRow)
{
    // Each table is made to refuse in turn: whichever of the two deletes fails, the row in the
    // other table must survive as well.
    for (const char* table : {"Master", "MasterAddressInfo"}) {
        refuseWrites(table, "DELETE");
        for (const Kind& kind : kKinds) {
            const qint32 code = addUnused(kind);
            MessageScript script;
            const auto [done, deleted] = remove(kind, code);
            EXPECT_FALSE(done) << kind.name << " " << table;
            EXPECT_EQ(deleted, 0) << kind.name;
            EXPECT_FALSE(script.shown().empty()) << kind.name << ": the failure is reported";
            EXPECT_EQ(rowsOf(code), 2) << kind.name << " " << table;
        }
        // Lifted before the next pass, so that there only the other table's statement fails.
        allowWrites(table, "DELETE");
    }
}

TEST_F(MasterKindDeleteTest, EveryKindDeletesOnlyItsOwnMastersAndRaisesDeletedOnce)
{
    for (const Kind& kind : kKinds) {
        const qint32 code = addUnused(kind);
        // A master of another kind under the same code is not found.
        for (const Kind& other : kKinds) {
            if (other.masterType == kind.masterType)
                continue;
            // The code exists, so only the check on the kind can turn these attempts down, and
            // none may raise the event.
            EXPECT_EQ(remove(other, code), std::make_pair(false, 0))
                << other.name << " deleting a " << kind.name;
        }
        EXPECT_EQ(rowsOf(code), 2);
        EXPECT_EQ(remove(kind, code), std::make_pair(true, 1)) << kind.name;
        EXPECT_EQ(rowsOf(code), 0) << kind.name;
        // Gone already: nothing to delete.
        EXPECT_EQ(remove(kind, code), std::make_pair(false, 0)) << kind.name;
    }
}

TEST_F(MasterKindDeleteTest, ASystemMasterStaysOneAndIsRefusedBeforeAnyUseIsCounted)
{
    for (const Kind& kind : kKinds) {
        const qint32 code = addUnused(kind);
        db().execute("UPDATE Master SET B1 = -1 WHERE Code = ?", {code});
        // The master is now both a system master and, where the kind has a statement, in use. A
        // single message about the system flag therefore shows which check comes first.
        if (kind.use)
            db().execute(QString::fromLatin1(kind.use).arg(code));

        // A save never writes the flag, whatever the caller left in it.
        const std::unique_ptr<clsMasterRecord> record = kind.make();
        record->setCode(code);
        ASSERT_TRUE(record->Load1()) << kind.name;
        EXPECT_TRUE(record->System()) << kind.name;
        // Mode 2 changes the loaded row, so the Save below has a real chance to overwrite the
        // flag.
        record->setOperationMode(2);
        record->setSystem(false);
        ASSERT_TRUE(record->Save()) << kind.name;
        EXPECT_TRUE(db().scalar("SELECT B1 FROM Master WHERE Code = ?", {code}).toBool()) << kind.name;

        // Starts after the save, so the one message counted below belongs to the delete.
        MessageScript script;
        EXPECT_EQ(remove(kind, code), std::make_pair(false, 0)) << kind.name;
        ASSERT_EQ(script.shown().size(), 1u) << kind.name;
        EXPECT_EQ(script.shown()[0].text, "This Master Can't Deleted\r\nThis Is System Master") << kind.name;
        EXPECT_EQ(script.shown()[0].icon, clsInformation::IconStop);
        EXPECT_EQ(script.shown()[0].captions, QStringList{"&OK"});
        EXPECT_EQ(rowsOf(code), 2) << kind.name;
    }
}

} // namespace
