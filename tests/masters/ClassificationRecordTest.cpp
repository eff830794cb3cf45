/*
 * Runs the same tests over four classification masters, department, brand, product type and
 * product style, which share the base clsMasterClassification and lie in Master under their own
 * MasterType. The table kCls76Kinds holds what differs between them. Each test loops over it and
 * makes its records through Cls76Record, which counts the events. All passes of a loop work on one
 * database, so a later pass meets the rows that earlier ones added, and the checks allow for that.
 */
#include "MastersFixture.h"
#include "NewCompanyCodes.h"

#include "clsConfigInvLabel.h"
#include "clsMasterClassification.h"
#include "support/MessageScript.h"

#include <functional>
#include <memory>

namespace {

// One classification kind: its record, its default master and the refusal of a used one.
struct Cls76Kind
{
    // Printed when a check fails, as the loops run the same line for each kind.
    const char* what;
    int type;
    std::function<std::unique_ptr<clsMasterClassification>()> make;
    // Code of the master named "Genral" that the kind has before a test adds any.
    qint32 genral;
    // Column of an item's row that holds the code of its master of this kind.
    const char* itemColumn;
    const char* refusal;
};

// Hides the concrete record type behind a function that returns a pointer to the base, so the four
// kinds fit in one table. The records are destroyed through that pointer, which needs a virtual
// destructor in the base.
template <class Record> std::function<std::unique_ptr<clsMasterClassification>()> Cls76Make()
{
    return [] { return std::make_unique<Record>(); };
}

// The department's text says "Section" because the refusal test sets that label before it deletes.
// Without the label the text would not match.
const Cls76Kind kCls76Kinds[] = {
    {"department", 104, Cls76Make<clsMasterDepartment>(), kGenralDepartment, "CM6",
     "Section Master Can't Deleted\r\nSection Exist in Item Master"},
    {"brand", 101, Cls76Make<clsMasterProductCompany>(), kGenralBrand, "CM7",
     "Producat Brand/Company Master Can't Deleted\r\nMaster Exist in Item Master"},
    {"product type", 102, Cls76Make<clsMasterProductType>(), kGenralProductType, "CM8",
     "Producat Type Master Can't Deleted\r\nProduct Type Exist in Item Master"},
    {"product style", 103, Cls76Make<clsMasterProductStyle>(), kGenralProductStyle, "CM9",
     "Producat Style Master Can't Deleted\r\nProducat Style Exist in Item Master"},
};

// A record with the events a window would handle, counted.
struct Cls76Record
{
    std::unique_ptr<clsMasterClassification> record;
    int shown = 0;
    int saved = 0;
    int deleted = 0;
    bool cancel = false;
    // The handlers capture this, so the object has to stay where it was built. Moved elsewhere,
    // its record would go on counting in the old place.
    explicit Cls76Record(const Cls76Kind& kind) : record(kind.make())
    {
        record->Events().ClassToControl = [this] { ++shown; };
        record->Events().Saved = [this] { ++saved; };
        record->Events().Deleted = [this] { ++deleted; };
        // The flag is read when the event is raised, so a test can set cancel after the record is
        // built.
        record->Events().ValidateControl = [this](bool& Cancel) { Cancel = cancel; };
    }
};

class ClassificationRecordTest : public MastersTest
{
protected:
    void SetUp() override
    {
        MastersTest::SetUp();
        // The current user's name ends up in CreatedBy of the rows that add() saves.
        company->UserMaster().setName1(QStringLiteral("Ramesh"));
    }
    long add(const Cls76Kind& kind, const QString& name)
    {
        Cls76Record r(kind);
        r.record->setOperationMode(1);
        r.record->setName1(name);
        EXPECT_TRUE(r.record->Save()) << kind.what;
        return r.record->Code();
    }
    QVariant at(long code, const char* column) const
    {
        return db().scalar(QString("SELECT %1 FROM Master WHERE Code = ?").arg(column), {qlonglong(code)});
    }
};

} // namespace

TEST_F(ClassificationRecordTest, NewCodesFollowTheLargestCodeOfAnyKind)
{
    for (const Cls76Kind& kind : kCls76Kinds) {
        const qint64 largest = count("SELECT Max(Code) FROM Master");
        // The default masters have codes from 221 to 224, below the largest code in the table. A
        // record that counted on from its own kind would give genral + 1, which the loop rules
        // out.
        ASSERT_GT(largest, 300);
        const long code = add(kind, "First");
        EXPECT_EQ(code, largest + 1) << kind.what;
        EXPECT_NE(code, kind.genral + 1) << kind.what;
        EXPECT_EQ(at(code, "MasterType").toInt(), kind.type) << kind.what;
    }
    db().execute("DELETE FROM Master");
    for (const Cls76Kind& kind : kCls76Kinds) {
        // The table is emptied again for each kind. Otherwise the second pass would find code 1
        // taken and give 2. With no rows there is no largest code, and numbering has to start at
        // 1.
        db().execute("DELETE FROM Master");
        EXPECT_EQ(add(kind, "Only"), 1) << kind.what;
    }
}

TEST_F(ClassificationRecordTest, LoadsFindOnlyTheirKindAndANameWithAQuote)
{
    for (const Cls76Kind& kind : kCls76Kinds) {
        const long code = add(kind, "Raja's");
        Cls76Record r(kind);
        // The default master of another kind is no master of this one.
        r.record->setCode(kind.genral == kGenralDepartment ? kGenralBrand : kGenralDepartment);
        // A miss is told by the false result alone: ClassToControl is not raised, so a window
        // would keep what it shows.
        EXPECT_FALSE(r.record->Load1()) << kind.what;
        EXPECT_EQ(r.shown, 0) << kind.what;

        r.record->setName1("Raja's");
        EXPECT_TRUE(r.record->Load2()) << kind.what;
        EXPECT_EQ(r.shown, 1) << kind.what;
        EXPECT_EQ(r.record->Code(), code) << kind.what;

        // Paging: after "Raja's" nothing follows; before it "Genral".
        EXPECT_FALSE(r.record->GetNext()) << kind.what;
        // When no row follows, the record stays as it was, with no event and the same code.
        EXPECT_EQ(r.shown, 1) << kind.what;
        EXPECT_EQ(r.record->Code(), code) << kind.what;
        r.record->GetPrevious();
        EXPECT_EQ(r.record->Code(), kind.genral) << kind.what;
        EXPECT_EQ(r.record->Name1(), "Genral") << kind.what;
    }
}

TEST_F(ClassificationRecordTest, ACancelledSaveWritesNothingAndAModifyKeepsTheCreation)
{
    for (const Cls76Kind& kind : kCls76Kinds) {
        // Counted anew in each pass, since the pass before added a row of its own.
        const qint64 before = count("SELECT Count(*) FROM Master");
        Cls76Record r(kind);
        r.cancel = true;
        r.record->setOperationMode(1);
        r.record->setName1("Refused");
        // The cancel from ValidateControl stops Save before it writes, so there is neither a Saved
        // event nor a new row.
        EXPECT_FALSE(r.record->Save()) << kind.what;
        EXPECT_EQ(r.saved, 0) << kind.what;
        EXPECT_EQ(count("SELECT Count(*) FROM Master"), before) << kind.what;

        const long code = add(kind, "Stamped");
        const QVariant created = at(code, "CreationTime");
        // Two missing times would compare equal further down and prove nothing, so the first one
        // must be a real time.
        ASSERT_TRUE(created.toDateTime().isValid());
        // A second user makes the modify, so that CreatedBy and ModifiedBy can be told apart.
        company->UserMaster().setName1(QStringLiteral("Suresh"));
        Cls76Record m(kind);
        m.record->setCode(code);
        m.record->Load1();
        m.record->setOperationMode(2);
        m.record->setName1("Restamped");
        ASSERT_TRUE(m.record->Save()) << kind.what;
        EXPECT_EQ(at(code, "Name").toString(), "Restamped");
        EXPECT_EQ(at(code, "CreatedBy").toString(), "Ramesh") << kind.what;
        EXPECT_EQ(at(code, "CreationTime"), created) << kind.what;
        EXPECT_EQ(at(code, "ModifiedBy").toString(), "Suresh") << kind.what;
        // Back to the first user, or the row of the next kind would be created by Suresh and fail
        // its check.
        company->UserMaster().setName1(QStringLiteral("Ramesh"));
    }
}

TEST_F(ClassificationRecordTest, AMasterThatAnItemNamesIsRefusedAndAGoneOneIsNotDeleted)
{
    // The department's refusal speaks of the company's own name for departments.
    company->ConfigInvLabel()->setLabel1(QStringLiteral("Section"));
    for (const Cls76Kind& kind : kCls76Kinds) {
        const long code = add(kind, "Used");
        // A discontinued item still names it.
        db().execute(QString("INSERT INTO Master (Code, MasterType, Name, %1, B11) "
                             "SELECT Max(Code) + 1, 6, 'Shoe', ?, -1 FROM Master")
                         .arg(kind.itemColumn),
                     {qlonglong(code)});
        {
            Cls76Record r(kind);
            r.record->setCode(code);
            // The inner block ends this script before the next one starts, so the check for no
            // messages further down does not meet this refusal.
            MessageScript script;
            EXPECT_FALSE(r.record->Delete()) << kind.what;
            EXPECT_EQ(r.deleted, 0);
            EXPECT_EQ(script.texts(), QStringList{QString::fromLatin1(kind.refusal)}) << kind.what;
            EXPECT_EQ(at(code, "Code").toLongLong(), code) << kind.what;
        }
        // Nothing names the default one: it goes, and a second delete finds no row.
        Cls76Record r(kind);
        r.record->setCode(kind.genral);
        MessageScript script;
        EXPECT_TRUE(r.record->Delete()) << kind.what;
        EXPECT_EQ(r.deleted, 1);
        EXPECT_FALSE(at(kind.genral, "Code").isValid()) << kind.what;
        // Both a refused delete and one that finds no row return false. They differ in the
        // message: the refusal shows one, the missing row shows none.
        EXPECT_FALSE(r.record->Delete()) << kind.what;
        EXPECT_EQ(r.deleted, 1) << kind.what;
        EXPECT_TRUE(script.texts().isEmpty()) << kind.what;
    }
}

TEST_F(ClassificationRecordTest, NullTextsLoadAsEmptyAndTheListCarriesThePercentages)
{
    db().execute("UPDATE Master SET Alias = NULL, PrintName = NULL, D1 = 150, D2 = 2.5, D3 = 7 "
                 "WHERE Code IN (221, 222, 223, 224)");
    for (const Cls76Kind& kind : kCls76Kinds) {
        Cls76Record r(kind);
        // Only the kinds that keep an alias (and a print name) read one.
        const bool alias = kind.type != MasterKind::Department;
        const bool printName = kind.type == MasterKind::Brand || kind.type == MasterKind::ProductType;
        // Marks both fields before the load. A field that the kind reads turns from "old" to
        // empty, and one that it does not read keeps "old". A product style, for example, loses
        // the alias but keeps the print name.
        r.record->setAliasName("old");
        r.record->setPrintName("old");
        r.record->setCode(kind.genral);
        r.record->Load1();
        EXPECT_EQ(r.shown, 1) << kind.what;
        EXPECT_EQ(r.record->Name1(), "Genral");
        EXPECT_EQ(r.record->AliasName(), alias ? "" : "old") << kind.what;
        EXPECT_EQ(r.record->PrintName(), printName ? "" : "old") << kind.what;
    }
    // Code 222 is the default brand, so its list entry must carry an empty name and not drop out.
    db().execute("UPDATE Master SET Name = NULL WHERE Code = 222");
    clsMasterProductCompany brands;
    const auto rows = brands.GetState();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->Name1(), "");
    EXPECT_EQ(rows[0]->Discount(), 150);
    EXPECT_EQ(rows[0]->SaleDiscount(), 2.5);
    EXPECT_EQ(rows[0]->SalesManCommission(), 7);
    clsMasterProductType types;
    const auto typeRows = types.GetState();
    ASSERT_EQ(typeRows.size(), 1u);
    EXPECT_EQ(typeRows[0]->Discount(), 150);
    // The row has 2.5 in D2 like the brand's, but the list of product types takes only the
    // discount from D1, so this field stays at 0.
    EXPECT_EQ(typeRows[0]->SaleDiscount(), 0);
}
