#include "support/CompanyFixture.h"
#include "support/LabelledPurchase.h"

#include "clsItemSerialNumbers.h"
#include "IMainWindow.h"
#include "db/dbRecordset.h"

namespace {

class ItemSerialNumbersTest : public CompanyTest
{
protected:
    QList<qint64> serials(const QString& where) const
    {
        QList<qint64> numbers;
        auto rs = db().query("SELECT CM1 FROM ItemSerialDetail WHERE " + where + " ORDER BY CM1");
        for (; !rs->isEOF(); rs->MoveNext())
            numbers << rs->Value(0).toLongLong();
        return numbers;
    }
};

} // namespace

TEST_F(ItemSerialNumbersTest, ThreeUnitsOfTwoItemsAreNumberedOnceAndNeverAgain)
{
    const QDate date(2007, 7, 1);
    InsertLabelledPurchase(db(), date);
    // Shirts and caps are kept by serial number too: 2.5 shirts give 2 units, and a line of 1 cap.
    db().execute("UPDATE Master SET B2 = True WHERE Code IN (9101, 9102)");
    db().execute("UPDATE Trans2 SET D1 = 1 WHERE VchCode = 700 AND MasterCode1 = 9102");
    db().execute("UPDATE Trans2 SET D1 = 0.4 WHERE VchCode = 700 AND MasterCode1 = 9103");
    int type = 0;
    EXPECT_EQ(clsItemSerialNumbers::Option(type, 700), "Y");
    EXPECT_EQ(type, 2);

    ASSERT_TRUE(clsItemSerialNumbers::Generate(2, 700, {}, {}));
    // The numbers follow the largest the company had (4521); the watch's 0.4 gives none and
    // the line numbered 1000 none.
    EXPECT_EQ(serials("VchCode = 700 AND CM2 = 9101"), QList<qint64>({4522, 4523}));
    EXPECT_EQ(serials("VchCode = 700 AND CM2 = 9102"), QList<qint64>({4524}));
    EXPECT_EQ(db().scalar("SELECT D2 FROM ItemSerialDetail WHERE CM1 = 4524").toDouble(), 99.5);
    EXPECT_TRUE(db().scalar("SELECT B3 FROM Trans1 WHERE VchCode = 700").toBool());

    // A second run, and a run over the period, number nothing again.
    ASSERT_TRUE(clsItemSerialNumbers::Generate(2, 700, {}, {}));
    ASSERT_TRUE(clsItemSerialNumbers::Generate(2, 0, date.addDays(-1), date.addDays(1)));
    EXPECT_EQ(serials("VchCode = 700").size(), 4);

    // Another voucher's units go on from the largest number.
    db().execute("INSERT INTO Trans1 (VchCode, VchType, VchDate, VchNo, AutoVchNo) VALUES (701, 2, ?, 'P-2', 2)", {date});
    db().execute("INSERT INTO Trans2 (RecType, VchCode, VchType, VchDate, VchNo, SrNumber, MasterCode1, CM6, CM7, D1, "
                 "D8) VALUES (2, 701, 2, ?, 'P-2', 1, 9101, 9001, 9002, 2, 250)",
                 {date});
    ASSERT_TRUE(clsItemSerialNumbers::Generate(2, 0, date, date));
    EXPECT_EQ(serials("VchCode = 701"), QList<qint64>({4525, 4526}));
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM ItemSerialDetail").toInt(),
              db().scalar("SELECT COUNT(*) FROM (SELECT DISTINCT CM1 FROM ItemSerialDetail)").toInt());
}

TEST_F(ItemSerialNumbersTest, OnlyTypesWithTheSwitchOnGetNumbers)
{
    const struct
    {
        int type;
        const char* option;
    } cases[] = {{2, "Y"}, {31, "Y"}, {9, "N"}, {5, "N"}, {6, "N"}};
    for (const auto& c : cases) {
        int type = c.type;
        EXPECT_EQ(clsItemSerialNumbers::Option(type, 0), c.option) << c.type;
    }
    // A code without a voucher gives type 0 and no numbers.
    int type = 0;
    EXPECT_EQ(clsItemSerialNumbers::Option(type, 999999), "N");
    EXPECT_EQ(type, 0);
}

// The busy bar of the main window while the units are numbered.
struct SerialBusySteps : IMainWindow
{
    SerialBusySteps() { IMainWindow::Install(this); }
    ~SerialBusySteps() override { IMainWindow::Install(nullptr); }
    void ShowBusy(const QString& text) override { shown << text; }
    void StepBusyNoText() override { ++steps; }
    void HideBusy() override { hidden = true; }
    QStringList shown;
    int steps = 0;
    bool hidden = false;
};

TEST_F(ItemSerialNumbersTest, TheBusyBarTellsTheNumberingAndStepsOncePerUnit)
{
    InsertLabelledPurchase(db(), QDate(2007, 7, 1));
    db().execute("UPDATE Master SET B2 = True WHERE Code IN (9101, 9102)");
    db().execute("UPDATE Trans2 SET D1 = 1 WHERE VchCode = 700 AND MasterCode1 = 9102");
    {
        SerialBusySteps busy;
        ASSERT_TRUE(clsItemSerialNumbers::Generate(2, 700, {}, {}));
        EXPECT_EQ(busy.shown, QStringList{"Genrate Item Serial Number . . ."});
        // Three units, then once more before the vouchers are marked.
        EXPECT_EQ(busy.steps, 4);
        EXPECT_TRUE(busy.hidden);
    }
    // Nothing left to number: no busy text at all.
    SerialBusySteps again;
    ASSERT_TRUE(clsItemSerialNumbers::Generate(2, 700, {}, {}));
    EXPECT_TRUE(again.shown.isEmpty());
}
