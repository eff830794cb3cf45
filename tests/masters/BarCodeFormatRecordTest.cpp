/*
 * Checks the bar code formats, which are kept as rows of Master with MasterType 61, from the first
 * Save through listing, stepping and deletion. A new format needs mode 1 and filled fields; Save
 * then checks the lengths and limits, takes the next code and writes the row. The tests read that
 * row back by column, while a MessageScript collects the messages of a refused Save. Later tests
 * cover a second Save from one record and the rules for widths and texts.
 */
#include "MastersFixture.h"

#include "clsConfigBarCodeMaster.h"
#include "clsMasterListRows.h"
#include "db/dbRecordset.h"
#include "support/MessageScript.h"

namespace {

class BarCodeFormatRecordTest : public MastersTest
{
protected:
    using Window = RecordWindow<clsConfigBarCodeMaster>;

    void SetUp() override
    {
        MastersTest::SetUp();
        // Save stamps rows with this user, so the CreatedBy and ModifiedBy checks need a known
        // name.
        company->UserMaster().setName1(QStringLiteral("Ramesh"));
    }
    // A format of width 12 cut 5, 2, 2, 3 unless told otherwise.
    static void fill(clsConfigBarCodeMaster& r, const QString& name, int width = 12,
                     std::array<int, 4> parts = {5, 2, 2, 3})
    {
        r.setName1(name);
        r.setWidth(width);
        r.setItemName(parts[0]);
        r.setShade(parts[1]);
        r.setSize(parts[2]);
        r.setMRP(parts[3]);
        r.setBarCodeString(QStringLiteral("<MRP><ITEM_NAME><Shade><Size>"));
        r.setPrintForamt(QStringLiteral("<ITEM_NAME>\r\n<BARCODE_STRING>"));
    }
    // Returns the code that Save gave the record. The window is local, so nothing of one format
    // carries over to the next.
    long addFormat(const QString& name)
    {
        Window w;
        w.record.setOperationMode(1);
        fill(w.record, name);
        EXPECT_TRUE(w.record.Save()) << name.toStdString();
        EXPECT_EQ(w.saved, 1);
        return w.record.Code();
    }
    QVariant column(const char* name, long code) const
    {
        // The cast is needed because a plain long matches no single QVariant constructor. The row
        // is found by code alone, whatever its kind.
        return db().scalar(QString("SELECT %1 FROM Master WHERE Code = ?").arg(name), {qlonglong(code)});
    }
};

TEST_F(BarCodeFormatRecordTest, AFormatIsSavedListedSteppedAndDeleted)
{
    // The new code follows the largest of the whole table, whatever kind holds it.
    const qint64 itemCode = count("SELECT Max(Code) FROM Master") + 40;
    db().execute("INSERT INTO Master (Code, MasterType, Name) VALUES (?, 6, 'Last Item')", {itemCode});
    const long mens = addFormat("Men's Wear");
    EXPECT_EQ(mens, itemCode + 1);
    EXPECT_EQ(column("MasterType", mens).toInt(), 61);
    // CM1 holds the width and the part lengths start at CM2: the item name's 5 is there and the
    // MRP's 3 in CM5.
    EXPECT_EQ(column("CM1", mens).toInt(), 12);
    EXPECT_EQ(column("CM2", mens).toInt(), 5);
    EXPECT_EQ(column("CM5", mens).toInt(), 3);
    EXPECT_EQ(column("PrintName", mens).toString(), "<MRP><ITEM_NAME><Shade><Size>");
    EXPECT_EQ(column("C1", mens).toString(), "<ITEM_NAME>\r\n<BARCODE_STRING>");
    EXPECT_EQ(column("CreatedBy", mens).toString(), "Ramesh");
    // Added last but first by name, so a list in code order would fail below.
    const long aaa = addFormat("Aaa");

    // Listed in name order, the company's default format among them.
    clsConfigBarCodeMaster lister;
    QStringList names;
    for (const auto& f : lister.GetState())
        names << f->Name1();
    EXPECT_EQ(names, QStringList({"Aaa", "BarCode", "Men's Wear"}));
    const auto rows = clsMasterListRows::Load(61, QString(), {});
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2].cells[1], "Men's Wear");
    EXPECT_EQ(rows[2].cells[2], "12");

    // Stepped by name; the apostrophe is found again.
    Window w;
    // Load2 searches by name, where Load1 goes by code.
    w.record.setName1("Men's Wear");
    EXPECT_TRUE(w.record.Load2());
    EXPECT_EQ(w.record.Code(), mens);
    EXPECT_EQ(w.record.Width(), 12);
    EXPECT_EQ(w.record.BarCodeString(), "<MRP><ITEM_NAME><Shade><Size>");
    EXPECT_TRUE(w.record.GetPrevious());
    EXPECT_EQ(w.record.Name1(), "BarCode");
    EXPECT_EQ(w.record.Width(), 14);
    EXPECT_TRUE(w.record.GetFirst());
    EXPECT_EQ(w.record.Code(), aaa);
    // At the first format GetPrevious returns false and leaves the record where it was.
    EXPECT_FALSE(w.record.GetPrevious());
    EXPECT_EQ(w.record.Name1(), "Aaa");

    // Changed: the stamp of the change, the creation stamp kept.
    w.record.setOperationMode(2);
    // The MRP part and the width must grow together: 5 + 2 + 2 + 4 makes 13, and Save refuses
    // parts that do not add up.
    w.record.setMRP(4);
    w.record.setWidth(13);
    ASSERT_TRUE(w.record.Save());
    EXPECT_EQ(column("CM1", aaa).toInt(), 13);
    EXPECT_EQ(column("ModifiedBy", aaa).toString(), "Ramesh");
    EXPECT_EQ(column("CreatedBy", aaa).toString(), "Ramesh");

    ASSERT_TRUE(w.record.Delete());
    EXPECT_EQ(w.deleted, 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE Code = " + QString::number(aaa)), 0);

    // Another kind's row is no format.
    Window other;
    // The item's code exists in Master but with type 6, so Load1 must look at the kind too and
    // shows nothing.
    other.record.setCode(long(itemCode));
    other.record.Load1();
    EXPECT_EQ(other.shown, 0);
}

TEST_F(BarCodeFormatRecordTest, ASecondNewFormatSavedFromTheSameRecordIsAddedUnderTheNextCode)
{
    const qint64 last = count("SELECT Max(Code) FROM Master") + 10;
    db().execute("INSERT INTO Master (Code, MasterType, Name) VALUES (?, 6, 'Last Item')", {last});
    Window w;
    // Set once for both saves. The second Save must add a row under a fresh code, not write over
    // Shirts.
    w.record.setOperationMode(1);
    fill(w.record, "Shirts");
    ASSERT_TRUE(w.record.Save());
    EXPECT_EQ(w.record.Code(), last + 1);
    // These parts fit the new width: 4 + 3 + 2 + 5 makes 14.
    fill(w.record, "Trousers", 14, {4, 3, 2, 5});
    ASSERT_TRUE(w.record.Save());
    EXPECT_EQ(w.record.Code(), last + 2);
    EXPECT_EQ(w.saved, 2);
    // The first format is kept as it was written.
    EXPECT_EQ(column("Name", last + 1).toString(), "Shirts");
    EXPECT_EQ(column("CM1", last + 1).toInt(), 12);
    EXPECT_EQ(column("Name", last + 2).toString(), "Trousers");
    EXPECT_EQ(column("CM1", last + 2).toInt(), 14);
}

TEST_F(BarCodeFormatRecordTest, PartLengthsThatDoNotMakeTheWidthAreRefused)
{
    // The parts must add up to the width, as 5 + 2 + 2 + 3 does to 12 but not to 14. With a serial
    // number, parts of zero pass at width 10. A width of 0 is refused though the sum agrees, and
    // so is 8 - 2 = 6, because a part is negative.
    struct Case
    {
        int width;
        std::array<int, 4> parts;
        bool serial;
        bool saves;
    } const cases[] = {
        {12, {5, 2, 2, 3}, false, true},
        {14, {5, 2, 2, 3}, false, false},
        {10, {4, 3, 2, 5}, false, false},
        {10, {0, 0, 0, 0}, true, true},
        {10, {0, 0, 0, 0}, false, false},
        {0, {0, 0, 0, 0}, false, false},
        {6, {8, -2, 0, 0}, false, false},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        // Made anew for every case, so the count of messages below belongs to one Save.
        MessageScript script;
        // The company's default format and the cases saved earlier are already in the table, so
        // the check is on the change in the count.
        const qint64 before = count("SELECT COUNT(*) FROM Master WHERE MasterType = 61");
        Window w;
        w.record.setOperationMode(1);
        fill(w.record, QStringLiteral("Format %1").arg(++n), c.width, c.parts);
        w.record.setItemSerialNumber(c.serial);
        EXPECT_EQ(w.record.Save(), c.saves);
        EXPECT_EQ(w.saved, c.saves ? 1 : 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE MasterType = 61"), before + (c.saves ? 1 : 0));
        // A refusal is told to the user exactly once, and a good Save shows nothing.
        EXPECT_EQ(script.shown().size(), c.saves ? 0u : 1u);
    }
}

// A value past what its column holds is refused by the record before anything is written, in
// the words of the field: a name, a bar code string or a label format too long, a width past
// its range; a value at the limit is stored whole.
TEST_F(BarCodeFormatRecordTest, AValuePastItsColumnIsRefusedNamingTheFieldAndItsLimit)
{
    struct Case
    {
        const char* what;
        std::function<void(clsConfigBarCodeMaster&)> set;
        // Null means that the Save must succeed.
        const char* refusal;
        // Given just where Save changes the text: a tab, and likewise a line break pair, each
        // become one space. A bell is refused instead.
        const char* storedName = nullptr;
    } const cases[] = {
        {"name of 150", [](auto& r) { r.setName1(QString(150, QLatin1Char('n'))); }, nullptr},
        {"name with a tab and a line break", [](auto& r) { r.setName1(QStringLiteral("Shoe\tBox\r\nLarge")); }, nullptr,
         "Shoe Box Large"},
        {"name with a bell", [](auto& r) { r.setName1(QStringLiteral("Shoe\aBox")); },
         "Name Takes No Control Character: The Character U+0007 Is Not Taken."},
        {"name of 300", [](auto& r) { r.setName1(QString(300, QLatin1Char('n'))); },
         "Name Takes At Most 150 Characters: A Text Of 300 Characters Is Not Taken."},
        {"bar code string of 151",
         [](auto& r) { r.setBarCodeString(QStringLiteral("<MRP>") + QString(146, QLatin1Char('s'))); },
         "BarCode String Takes At Most 150 Characters: A Text Of 151 Characters Is Not Taken."},
        {"label format of 256", [](auto& r) { r.setPrintForamt(QString(256, QLatin1Char('f'))); },
         "Label Printing Format Takes At Most 255 Characters: A Text Of 256 Characters Is Not Taken."},
        {"width of 2^31 - 1",
         [](auto& r) {
             // The largest 32-bit value, far past the limit of 32767. The parts are zeroed and the
             // serial number set so that the refusal comes from the range, not from the sum of the
             // parts.
             r.setWidth(2147483647);
             r.setItemName(0);
             r.setShade(0);
             r.setSize(0);
             r.setMRP(0);
             r.setItemSerialNumber(true);
         },
         "Width Must Be Between 0 And 32767"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MessageScript script;
        const qint64 before = count("SELECT COUNT(*) FROM Master WHERE MasterType = 61");
        Window w;
        w.record.setOperationMode(1);
        fill(w.record, QStringLiteral("Limits %1").arg(++n));
        // Comes after fill, which would otherwise overwrite the value under test; the other fields
        // stay valid, so a refusal can be traced to this one.
        c.set(w.record);
        // Taken before Save, so the stored name is compared with what was set and not with what
        // Save may have made of it.
        const QString name = w.record.Name1();
        EXPECT_EQ(w.record.Save(), c.refusal == nullptr);
        EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE MasterType = 61"), before + (c.refusal ? 0 : 1));
        if (c.refusal) {
            // Comparing the whole list checks the wording and also that no second message follows.
            EXPECT_EQ(script.texts(), QStringList{QString::fromLatin1(c.refusal)});
        } else {
            EXPECT_TRUE(script.texts().isEmpty()) << script.texts().join(" | ").toStdString();
            EXPECT_EQ(column("Name", w.record.Code()).toString(), c.storedName ? QString::fromLatin1(c.storedName) : name);
            // The label's format keeps its lines.
            EXPECT_EQ(column("C1", w.record.Code()).toString(), "<ITEM_NAME>\r\n<BARCODE_STRING>");
        }
    }
}

} // namespace
