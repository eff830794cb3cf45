/*
 * Fills both kinds of pick list from the rows of a master loader and checks what the lists then
 * show. The fixture adds two sundry debtors, one with an alias; a load from clsMasterPickList goes
 * through modPickListFill::Fill into a list, which is then read back cell by cell.
 */
#include "masters/MastersFixture.h"

#include "SmartComboList.h"
#include "SmartTextBox.h"
#include "VSFlexGrid.h"
#include "VSFlexPickList.h"
#include "clsMasterPickList.h"
#include "db/dbRecordset.h"
#include "modEntryFunction.h"
#include "modPickListFill.h"

namespace {

using G = clsMasterPickList::Groups;

class PickListFillTest : public MastersTest
{
protected:
    void SetUp() override
    {
        MastersTest::SetUp();
        // The alias gives this master two rows in a load, CBC and the full name, both with code
        // 5001.
        addMaster(5001, 2, "City Bank Current Account", kSundryDebtors, "CBC");
        addMaster(5002, 2, "O'Brien & Sons", kSundryDebtors);
    }
    static QStringList texts(const IPickList& list, int col)
    {
        QStringList out;
        for (int r = 0; r < list.Rows(); ++r)
            out << list.TextMatrix(r, col);
        return out;
    }
    clsMasterPickList lists;
};

TEST_F(PickListFillTest, BothListKindsShowTheLoaderRowsAndForgetTheFormerOnes)
{
    const clsMaster::Conditions ours{{"Code", 5000, clsSmartSQL::OpGreaterEqual}};
    SmartComboList combo;
    VSFlexGrid grid;
    VSFlexPickList flex(&grid);
    // A former row, and a selected one, so the fill has to drop both the row and the selection.
    combo.AddItem("stale|1");
    combo.setRow(0);
    for (IPickList* list : {static_cast<IPickList*>(&combo), static_cast<IPickList*>(&flex)}) {
        auto rs = lists.Load(3, 2, G::Sundry, ours);
        ASSERT_TRUE(rs);
        rs->MoveLast(); // the fill reads from the first row whatever the position
        const int n = list == &combo ? modPickListFill::Fill(combo, rs) : modPickListFill::Fill(flex, rs);
        EXPECT_EQ(n, 3);
        EXPECT_EQ(texts(*list, 0), (QStringList{"CBC", "City Bank Current Account", "O'Brien & Sons"}));
        EXPECT_EQ(texts(*list, 1), (QStringList{"5001", "5001", "5002"}));
        EXPECT_EQ(list->Row(), -1);
        EXPECT_EQ(list->FindRow("o'b", 0, 0, false, false), 2);
    }
    // A narrower load leaves nothing of the wider one behind.
    EXPECT_EQ(modPickListFill::Fill(flex, lists.Load(3, 2, G::Sundry, {{"Code", 5002}})), 1);
    EXPECT_EQ(texts(flex, 0), QStringList{"O'Brien & Sons"});
    // A null recordset counts as no rows.
    EXPECT_EQ(modPickListFill::Fill(combo, std::shared_ptr<dbRecordset>()), 0);
}

TEST_F(PickListFillTest, ItemLoaderRowsAndTheFieldPicksFromTheFilledList)
{
    addMaster(5101, 51, "10", 0);
    addMaster(5102, 51, "9", 0);
    const auto rows = lists.LoadRows(51, G::All, {{"Code", 5000, clsSmartSQL::OpGreaterEqual}});
    SmartComboList combo;
    ASSERT_EQ(modPickListFill::Fill(combo, rows), 2);
    EXPECT_EQ(combo.Cols(), 5);
    // Ordered by value: 9 comes before 10, though as text "10" would come first.
    EXPECT_EQ(texts(combo, 1), (QStringList{"5102", "5101"}));

    SmartTextBox box;
    modEntryFunction::DataCombo_Let(box, combo, "10");
    EXPECT_EQ(modEntryFunction::DataCombo_Get(box, combo), "10");
}

TEST_F(PickListFillTest, AFillOfTheFirstColumnsLeavesTheRestOut)
{
    const clsMaster::Conditions ours{{"Code", 5000, clsSmartSQL::OpGreaterEqual}};
    SmartComboList combo;
    // get() hands over a bare pointer; the temporary that owns the recordset lives until the end
    // of the full expression, so it outlasts the fill. The 3 passed to Fill is the number of
    // columns, the expected 3 the number of rows.
    ASSERT_EQ(modPickListFill::Fill(combo, lists.Load(3, 2, G::Sundry, ours).get(), 3), 3);
    EXPECT_EQ(combo.Cols(), 3);
    EXPECT_EQ(texts(combo, 0), (QStringList{"CBC", "City Bank Current Account", "O'Brien & Sons"}));
    // The name behind an alias stays in its column.
    EXPECT_EQ(texts(combo, 2), (QStringList{"City Bank Current Account", "City Bank Current Account", "O'Brien & Sons"}));
    // A column past the filled ones reads as empty text.
    EXPECT_EQ(combo.TextMatrix(0, 3), QString());
}

} // namespace
