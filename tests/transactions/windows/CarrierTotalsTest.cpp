/*
 * Fills the carrier invoice window's grids and fields from code, runs one of its commands, and
 * compares the labels, cells or database rows that result. Settings and stored vouchers are put in
 * place before the window that relies on them opens. A MessageScript is built before its window so
 * that its answers (0 is OK or Yes) are ready up to the quit question at closing, and a
 * ModalDriver is likewise built before the command whose dialog it works. Values checked after
 * closing are copied into the test's own variables. Cases looped over one stored voucher share the
 * database, so their order matters.
 */
#include "CarrierFixture.h"

#include "clsConfigFeatureAccount.h"
#include "clsConstants.h"
#include "clsConfigFeatureInventory.h"
#include "clsInvoiceDialogs.h"
#include "frmTransBillByBill.h"
#include "frmTransInvQuantity.h"
#include "frmTransParty.h"
#include "modPassword.h"
#include "ui/VSFlexGridModel.h"

#include <gtest/gtest.h>

namespace {

namespace S = carCol::Sundry;

// One sundry row: name, type, way (on), base (percent on), the base's name or code, round-off,
// on taxable items, purchase account, share, rate, amount typed.
struct CarSundryRow
{
    // A row with percentOn "S" finds its base by this name.
    const char* name;
    // "A" adds the amount to the bill and "S" takes it off: a discount of 20.00 brings a running
    // total of 1,100.00 down to 1,080.00.
    const char* type;
    // "P" takes the rate as a percent of the base, "Q" multiplies it by the lines' quantity, and
    // "A" uses the amount as typed. "R" serves as a way the calculation leaves alone.
    const char* on;
    // "B" is the item total, "T" the running total so far, "S" another sundry, "A" the sundries of
    // an account and "G" those of an account group. It stays empty where the way is not "P".
    const char* percentOn;
    const char* percentOnName;
    // An account's code for "A", a group's code for "G", and "0" otherwise.
    const char* percentOnCode;
    // Rounds the amount worked out: 10.50 to "Rupees" gives 11.00, and 10.25 to a "Tenth" gives
    // 10.30. With "Ten", 1,234.40 goes down to 1,230 but 1,234.56 goes up to 1,240, so the turn to
    // the next ten lies below 1,235.
    const char* roundOff;
    // "True" narrows the base to the lines whose taxType is "1"; with no such line the base, and
    // so the amount, is zero.
    const char* taxable;
    // The account by which bases "A" and "G" find this row: a freight on 6005 is counted both for
    // that account and for group 27.
    const char* purchAcc;
    // The percent of the base that the rate applies to: half of 1,234.00 is 617.00, and 5 % of
    // that is 30.85. An empty share gives 0.00, not the full base.
    const char* share;
    const char* rate;
    // Kept for the ways "A" and "R", but overwritten for "P": the 7 typed on the row based on the
    // absent "Octroi" ends as 0.00.
    const char* amount;
};

// One bill with its expected results. The lines and sundries are written into the grids from row 1
// down without gaps.
struct CarSundryCase
{
    const char* name;
    // Item lines as "amount,taxType,inventoryCode,qty".
    std::vector<std::array<const char*, 4>> lines;
    // The order counts: a running total takes in only the rows above it, while a sundry based on
    // another by name may stand before it.
    std::vector<CarSundryRow> sundries;
    // The sundry amounts and rate units worked out, then the sundry and bill totals.
    QStringList amounts;
    // Texts as the labels show them, with grouping commas, unlike the sundry cells: 3,000.00 here
    // is 3000.00 in amounts.
    QString sundryTotal, billTotal;
};

// Checks the calculation by itself, without saving: the cells are set directly and
// DoAmountCalculation is called once they are complete.
TEST_F(CarrierWindowTest, SundriesAreWorkedOutByTheirWayBaseShareAndRoundOff)
{
    // Some results traced. Per quantity: 1000 and 500 make 1500, times 2 is 3,000.00. Running
    // total: 1,000 + 100 - 20 is 1,080, 10 % of it is 108.00, and the sundries come to 100 - 20 +
    // 108 = 188.00. An "R" row of type "S" keeps its 7.00 yet counts as -7.00, leaving 93.00 of
    // 100.00. A taxable line of 200.00 with inventory code -1 lowers both the base and the bill:
    // 10 % of 800.00 is 80.00, and 800.00 + 80.00 is 880.00.
    const std::vector<CarSundryCase> cases = {
        {"five per cent of the item total",
         {{"1234.00", "0", "1", "1"}},
         {{"Cess", "A", "P", "B", "", "0", "None", "False", "0", "100", "5", "0"}},
         {"61.70|%"}, "61.70", "1,295.70"},
        {"on taxable items with none taxable",
         {{"1234.00", "0", "1", "1"}},
         {{"Cess", "A", "P", "B", "", "0", "None", "True", "0", "100", "5", "0"}},
         {"0.00|%"}, "0.00", "1,234.00"},
        {"a share of a half",
         {{"1234.00", "1", "1", "1"}},
         {{"Cess", "A", "P", "B", "", "0", "None", "True", "0", "50", "5", "0"}},
         {"30.85|%"}, "30.85", "1,264.85"},
        {"per quantity",
         {{"100.00", "0", "1", "1000"}, {"100.00", "0", "1", "500"}},
         {{"Hamali", "A", "Q", "", "", "0", "None", "False", "0", "100", "2", "0"}},
         {"3000.00|Per Qty"}, "3,000.00", "3,200.00"},
        {"the running total after freight and a discount",
         {{"1000.00", "0", "1", "1"}},
         {{"Freight", "A", "A", "", "", "0", "None", "False", "0", "100", "", "100"},
          {"Discount", "S", "A", "", "", "0", "None", "False", "0", "100", "", "20"},
          {"Cess", "A", "P", "T", "", "0", "None", "False", "0", "100", "10", "0"}},
         {"100.00|", "20.00|", "108.00|%"}, "188.00", "1,188.00"},
        {"another sundry's amount, a later one's from the first pass",
         {{"1000.00", "0", "1", "1"}},
         {{"Cess", "A", "P", "S", "Freight", "0", "None", "False", "0", "100", "10", "0"},
          {"Freight", "A", "A", "", "", "0", "None", "False", "0", "100", "", "50"}},
         {"5.00|%", "50.00|"}, "55.00", "1,055.00"},
        {"a sundry named that is not there",
         {{"1000.00", "0", "1", "1"}},
         {{"Cess", "A", "P", "S", "Octroi", "0", "None", "False", "0", "100", "10", "7"}},
         {"0.00|%"}, "0.00", "1,000.00"},
        {"the sundries of an account",
         {{"1000.00", "0", "1", "1"}},
         {{"Freight", "A", "A", "", "", "0", "None", "False", "6005", "100", "", "40"},
          {"Cess", "A", "P", "A", "", "6005", "None", "False", "0", "100", "50", "0"}},
         {"40.00|", "20.00|%"}, "60.00", "1,060.00"},
        {"the sundries of an account group",
         {{"1000.00", "0", "1", "1"}},
         {{"Freight", "A", "A", "", "", "0", "None", "False", "6005", "100", "", "40"},
          {"Cess", "A", "P", "G", "", "27", "None", "False", "0", "100", "50", "0"}},
         {"40.00|", "20.00|%"}, "60.00", "1,060.00"},
        {"rounded to tens, down", {{"1000.00", "0", "1", "1"}},
         {{"Cess", "A", "P", "B", "", "0", "Ten", "False", "0", "100", "123.44", "0"}}, {"1230.00|%"}, "1,230.00",
         "2,230.00"},
        {"rounded to tens, up", {{"1000.00", "0", "1", "1"}},
         {{"Cess", "A", "P", "B", "", "0", "Ten", "False", "0", "100", "123.456", "0"}}, {"1240.00|%"}, "1,240.00",
         "2,240.00"},
        {"rounded to rupees", {{"100.00", "0", "1", "1"}},
         {{"Cess", "A", "P", "B", "", "0", "Rupees", "False", "0", "100", "10.5", "0"}}, {"11.00|%"}, "11.00", "111.00"},
        {"rounded to a tenth", {{"100.00", "0", "1", "1"}},
         {{"Cess", "A", "P", "B", "", "0", "Tenth", "False", "0", "100", "10.25", "0"}}, {"10.30|%"}, "10.30", "110.30"},
        {"no share", {{"100.00", "0", "1", "1"}},
         {{"Cess", "A", "P", "B", "", "0", "None", "False", "0", "", "10", "0"}}, {"0.00|%"}, "0.00", "100.00"},
        {"a way not worked out keeps its amount and counts by its type", {{"100.00", "0", "1", "1"}},
         {{"Octroi", "S", "R", "", "", "0", "None", "False", "0", "100", "", "7.00"}}, {"7.00|"}, "-7.00", "93.00"},
        {"a line marked -1 counts against the bill",
         {{"1000.00", "1", "1", "2"}, {"200.00", "1", "-1", "1"}},
         {{"Cess", "A", "P", "B", "", "0", "None", "True", "0", "100", "10", "0"}},
         {"80.00|%"}, "80.00", "880.00"},
    };
    for (const CarSundryCase& c : cases) {
        // Names the case in a failure, since the expectations below are shared by the whole table.
        SCOPED_TRACE(c.name);
        MessageScript messages({0});
        carInNewWindow([&](frmTransCarrier& window) {
            namespace I = carGrid::Item;
            VSFlexGrid& g = window.ItemGrid();
            VSFlexGrid& s = window.SundryGrid();
            // Empties the cells below the fixed rows, so that no text already in the new window's
            // sundry grid can add to the case's totals.
            s.Clear(flexClearScrollable, flexClearText);
            int r = 1;
            for (const auto& line : c.lines) {
                // The item needs a name as well as an amount, because a row without one ends the
                // lines; "Goods" serves for that alone.
                for (const auto& [column, text] : {std::pair{I::ItemName, "Goods"}, {I::Amount, line[0]}, {I::TaxType, line[1]},
                                                   {I::InventoryCode, line[2]}, {I::Qty, line[3]}})
                    g.setTextMatrix(r, column, QString::fromLatin1(text));
                ++r;
            }
            r = 1;
            for (const CarSundryRow& row : c.sundries) {
                for (const auto& [column, text] :
                     {std::pair{S::Name, row.name}, {S::Type, row.type}, {S::On, row.on}, {S::PercentOn, row.percentOn},
                      {S::PercentOnName, row.percentOnName}, {S::PercentOnCode, row.percentOnCode},
                      {S::RoundOffIn, row.roundOff}, {S::OnTaxableItem, row.taxable}, {S::PurchAccCode, row.purchAcc},
                      {S::PercentCalculate, row.share}, {S::Percent, row.rate}, {S::Amount, row.amount}})
                    s.setTextMatrix(r, column, QString::fromLatin1(text));
                ++r;
            }
            window.DoAmountCalculation();
            QStringList amounts;
            // r stands one past the last sundry written, so exactly the case's own rows are read
            // back.
            for (int k = 1; k < r; ++k)
                amounts << s.TextMatrix(k, S::Amount) + '|' + s.TextMatrix(k, S::RateUnit);
            EXPECT_EQ(amounts, c.amounts);
            EXPECT_EQ(window.Label(carCol::Label::SundryTotal)->text(), c.sundryTotal);
            EXPECT_EQ(window.Label(carCol::Label::BillTotal)->text(), c.billTotal);
            EXPECT_EQ(window.BillAmountLabel()->text(), c.billTotal);
        });
    }
}

// The quantity, item, tax and price totals are worked from different columns, and a line with
// inventory code -1 is subtracted in each of the four.
TEST_F(CarrierWindowTest, ItemTotalsFollowTheLinesAndAMarkedLineCountsAgainst)
{
    MessageScript messages({0});
    carInNewWindow([&](frmTransCarrier& window) {
        namespace I = carGrid::Item;
        // The first amount, 123456.50, is deliberately not quantity times price plus tax
        // (123450.00 + 10.00), so the item total and the price total cannot be mistaken for one
        // another.
        carKeyLines(window.ItemGrid(), {{"Cartons", "A", "B", "1000", "123.45", "10.00", "123456.50"},
                                        {"Return", "A", "B", "2", "10", "2.00", "22.00"},
                                        {"Crates", "A", "B", "3", "5", "0", "15.00"}});
        // Turns the return into a deduction: the quantity is 1000 - 2 + 3 = 1001 and the item
        // total 123456.50 - 22.00 + 15.00 = 123449.50.
        window.ItemGrid().setTextMatrix(2, I::InventoryCode, QStringLiteral("-1"));
        // A row below the first empty one is no line.
        carKeyLines(window.ItemGrid(), {{"", "", "", "9", "9", "9", "999"}}, 4);
        // Row 4 has figures but no name and ends the lines, so neither it nor this named row 6 is
        // counted. Either one would add 9 to the quantity and 999 to the item total.
        carKeyLines(window.ItemGrid(), {{"Stray", "A", "B", "9", "9", "9", "999"}}, 6);
        window.DoAmountCalculation();
        EXPECT_EQ(window.Label(carCol::Label::QtyTotal)->text(), "1,001.00");
        EXPECT_EQ(window.Label(carCol::Label::ItemTotal)->text(), "1,23,449.50");
        EXPECT_EQ(window.Label(carCol::Label::TaxTotal)->text(), "8.00");
        // Quantity times price over the lines: 123450.00 - 20.00 + 15.00 = 123445.00. The item
        // total less the tax would be 123441.50.
        EXPECT_EQ(window.Label(carCol::Label::PriceTotal)->text(), "1,23,445.00");
        // The money cells of the lines in their shown forms.
        EXPECT_EQ(window.ItemGrid().TextMatrix(2, I::Price), "10.00");
        EXPECT_EQ(window.ItemGrid().TextMatrix(3, I::Amount), "15.00");
    });
}

// The lines' and the freight's amounts of a lakh and more show grouped while their cells keep
// the numbers the totals are worked from.
TEST_F(CarrierWindowTest, AmountsOfALakhAndMoreShowGroupedWhileTheCellsKeepTheNumber)
{
    MessageScript answers({0});
    carInNewWindow([](frmTransCarrier& window) {
        namespace I = carGrid::Item;
        namespace S = carCol::Sundry;
        // The amount is keyed without decimals or commas, and the calculation must leave a cell
        // that still reads as a plain number.
        carKeyLines(window.ItemGrid(), {{"Cartons", "RK/7", "Boxes", "1", "2628200", "0.00", "2628200"}});
        carKeyFreight(window.SundryGrid(), 1, "150000");
        window.DoAmountCalculation();
        // Reads what the grid paints rather than what the cell holds. Row 0 of the model is the
        // grid's row 1, as the heading row is not counted in the model.
        const auto shown = [](VSFlexGrid& g, int column) {
            return g.gridModel()->index(0, column).data(Qt::DisplayRole).toString();
        };
        for (int column : {I::Price, I::Amount}) {
            EXPECT_DOUBLE_EQ(window.ItemGrid().TextMatrix(1, column).toDouble(), 2628200) << column;
            EXPECT_TRUE(shown(window.ItemGrid(), column).startsWith("26,28,200")) << column;
        }
        EXPECT_DOUBLE_EQ(window.SundryGrid().TextMatrix(1, S::Amount).toDouble(), 150000);
        EXPECT_TRUE(shown(window.SundryGrid(), S::Amount).startsWith("1,50,000"));
        // 2628200 + 150000 = 2778200, grouped in lakhs.
        EXPECT_EQ(window.BillAmountLabel()->text(), "27,78,200.00");
    });
}

// The freeze date itself is still open: the voucher of 20-05-2007 is refused with a freeze date of
// the 21st and accepted with one of the 20th.
TEST_F(CarrierWindowTest, AVoucherBeforeTheFreezeDateIsNeitherModifiedNorDeleted)
{
    const long code = carStoreVoucher();
    // The refused case comes first, as it expects the stored narration still to be "By lorry"; the
    // second case overwrites it.
    const struct
    {
        QDate freeze;
        bool changed;
    } cases[] = {{QDate(2007, 5, 21), false}, {QDate(2007, 5, 20), true}};
    for (const auto& c : cases) {
        ASSERT_TRUE(company->SaveDataFreezeDate(c.freeze));
        const QString told = QStringLiteral("Voucher Date 20-05-2007 is before the Data Freeze Date %1.\r\n"
                                            "Vouchers of the frozen period can't be Added, Modified or Deleted.")
                                 .arg(c.freeze.toString(QStringLiteral("dd-MM-yyyy")));
        // Frozen: the save and the delete are refused and told, then Yes to the quit question.
        MessageScript messages(c.changed ? std::vector<int>{0} : std::vector<int>{0, 0, 0});
        carInWindow({{QStringLiteral("FormType"), 34}, {QStringLiteral("InvoiceCode"), int(code)}},
                    [&](frmTransCarrier& window) {
                        // An actual change to the voucher, so that the narration read back
                        // afterwards tells whether the save went through.
                        window.Text(carCol::Header::Narration)->setText(QStringLiteral("Changed"));
                        EXPECT_EQ(window.SaveCommand(), c.changed);
                        // The delete is tried only while frozen. In the open case it would remove
                        // the voucher whose narration is read below.
                        if (!c.changed) {
                            EXPECT_FALSE(window.DeleteCommand());
                        }
                    });
        const QStringList expected =
            c.changed ? QStringList{"Invoice Successfully Modified"} : QStringList{told, told, "Do You Want Quit Now ???"};
        // The same text is expected twice when frozen, once from the save and once from the
        // delete.
        EXPECT_EQ(messages.texts(), expected);
        EXPECT_EQ(db().scalar("SELECT Narration1 FROM Trans1").toString(), c.changed ? "Changed" : "By lorry");
    }
}

// The two passwords are separate and case-sensitive: "MOD9" does not open the modification, and
// the modify password does not open the delete.
TEST_F(CarrierWindowTest, ModifyingAndDeletingAskTheUsersPasswords)
{
    const long code = carStoreVoucher();
    // The user record holds the hashes, while the prompt below is given the plain text.
    company->UserMaster().setModifyPassword(HashPassword("mod9"));
    company->UserMaster().setDeletePassword(HashPassword("del7"));
    // Both refusals run before anything succeeds, and the successful delete comes last because it
    // removes the voucher the other cases open.
    const struct
    {
        bool deleting;
        const char* typed;
        bool done;
    } cases[] = {{false, "MOD9", false}, {true, "mod9", false}, {false, "mod9", true}, {true, "del7", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Done: the success (and for a delete the question first); else Yes to the quit question.
        MessageScript messages(c.done ? (c.deleting ? std::vector<int>{0, 0} : std::vector<int>{0})
                                      : std::vector<int>{0});
        // Starts at the opposite of what is expected, so a command that never ran cannot pass for
        // a right result.
        bool result = !c.done;
        carInWindow({{QStringLiteral("FormType"), 34}, {QStringLiteral("InvoiceCode"), int(code)}},
                    [&](frmTransCarrier& window) {
                        // The command does not return until its password prompt is closed, so the
                        // typing and the Enter must be prepared beforehand.
                        ModalDriver driver({[&](QWidget* prompt) {
                            type(prompt, "txtSmartText_0", QString::fromLatin1(c.typed));
                            QTest::keyClick(field(prompt, QStringLiteral("txtSmartText_0")), Qt::Key_Return);
                        }});
                        result = c.deleting ? window.DeleteCommand() : window.SaveCommand();
                    });
        EXPECT_EQ(result, c.done);
        // The voucher is gone only after the delete with the right password; the other three cases
        // leave it in place.
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Trans1")), c.deleting && c.done ? 0 : 1);
    }
}

// Follows one reference from the allocation dialog into Trans3, back into a reopened window, and
// out again with the delete.
TEST_F(CarrierWindowTest, ABillByBillPartysReferencesAreAllocatedAndStoredWithTheVoucher)
{
    // The company's setting and the party's own B2 mark are both set before the window opens.
    company->ConfigAccount()->setBillByBill(true);
    db().execute("UPDATE Master SET B2 = 1 WHERE Code = ?", {kParty});
    using B = frmTransBillByBill;
    double amount = 0;
    int type = 0;
    // Esc in the allocation stops the save; then a new reference of the whole bill.
    MessageScript messages({0});
    carInNewWindow([&](frmTransCarrier& window) {
        carKeyVoucher(window);
        {
            // The inner block ends this driver before the next is made, so the second save meets a
            // driver that fills the dialog instead of rejecting it.
            ModalDriver driver({[&](QWidget* w) {
                auto* dialog = qobject_cast<B*>(w);
                ASSERT_NE(dialog, nullptr);
                amount = dialog->Amount();
                type = dialog->VchType();
                QMetaObject::invokeMethod(dialog, "reject");
            }});
            EXPECT_FALSE(window.SaveCommand());
        }
        // Giving up the allocation must leave no voucher header behind, not merely make the
        // command return false.
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Trans1")), 0);
        ModalDriver driver({[&](QWidget* w) {
            auto* dialog = qobject_cast<B*>(w);
            ASSERT_NE(dialog, nullptr);
            VSFlexGrid& g = dialog->Grid();
            for (const auto& [column, text] :
                 {std::pair{B::ColMethod, "New Ref"}, {B::ColName, "C-1"}, {B::ColDueDate, "15-06-2007"},
                  {B::ColAmount, "157.50"}, {B::ColSide, "Dr"}, {B::ColLine, "1"}, {B::ColMethodCode, "3"}})
                g.setTextMatrix(1, column, QString::fromLatin1(text));
            // The account is set apart from the other cells because its text is built from a
            // number and is not a literal like theirs.
            g.setTextMatrix(1, B::ColAccount, QString::number(kParty));
            // Called explicitly after the cells are set from code and before F12 accepts the
            // allocation.
            dialog->ShowOnAccount();
            QTest::keyClick(dialog, Qt::Key_F12);
        }});
        EXPECT_TRUE(window.SaveCommand());
    });
    // A debit is negative here: the dialog is handed -157.50, the grid takes 157.50 with the side
    // "Dr", and Trans3 stores -157.50 again.
    EXPECT_DOUBLE_EQ(amount, -157.5);
    EXPECT_EQ(type, 34);
    EXPECT_EQ(messages.texts(), QStringList{"Invoice Successfully Saved"});
    const long code = long(db().scalar("SELECT VchCode FROM Trans1 WHERE VchType = 34").toLongLong());
    auto rs = db().query("SELECT MasterCode1, RefNo, Value1, VchType FROM Trans3 WHERE RecType = 1 AND VchCode = ?",
                         {qint64(code)});
    ASSERT_FALSE(rs->isEOF());
    EXPECT_EQ(rs->Value(0).toLongLong(), kParty);
    EXPECT_EQ(rs->Value(1).toString(), "C-1");
    EXPECT_DOUBLE_EQ(rs->Value(2).toDouble(), -157.5);
    EXPECT_EQ(rs->Value(3).toInt(), 34);

    // Opened again, the reference is in the bill-by-bill window; the delete takes it away.
    QString loaded;
    // One answer for the delete's question and one for its success message.
    MessageScript deleting({0, 0});
    carInWindow({{QStringLiteral("FormType"), 34}, {QStringLiteral("InvoiceCode"), int(code)}},
                [&](frmTransCarrier& window) {
                    // An ASSERT inside a lambda leaves only the lambda; the test then goes on, and
                    // the checks after the window fail as well.
                    ASSERT_NE(window.BillByBillWindow(), nullptr);
                    loaded = window.BillByBillWindow()->Grid().TextMatrix(1, B::ColName);
                    EXPECT_TRUE(window.DeleteCommand());
                });
    EXPECT_EQ(loaded, "C-1");
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Trans3")), 0);
}

// The details are put straight into the party and transport dialogs' fields, without the dialogs
// being worked by a user, and must come back when the voucher is opened again.
TEST_F(CarrierWindowTest, ACashPartysDetailsAndTheTransportAreStoredAndShownAgain)
{
    // The name is read from the database because the party is chosen by name; an empty one would
    // make the choice below meaningless.
    const QString cash = db().scalar("SELECT Name FROM Master WHERE Code = 56").toString();
    ASSERT_FALSE(cash.isEmpty());
    // The group paths, as opening the company refreshes them.
    DataManager().Constants().RefreshConstants();
    MessageScript messages({0});
    carInNewWindow([&](frmTransCarrier& window) {
        carKeyVoucher(window);
        // Chosen after carKeyVoucher, so that the cash account is the party the voucher is saved
        // with.
        carChooseParty(window, cash);
        frmTransParty& party = window.Dialogs().PartyDialog();
        party.findChild<SmartTextBox*>(QStringLiteral("txtSmartText_0"))->setText(QStringLiteral("Mohan Stores"));
        party.findChild<SmartTextBox*>(QStringLiteral("txtSmartText_1"))->setText(QStringLiteral("Station Road"));
        window.Dialogs().TransportDialog().findChild<SmartTextBox*>(QStringLiteral("txtSmartText_0"))
            ->setText(QStringLiteral("Jai Roadways"));
        EXPECT_TRUE(window.SaveCommand());
    });
    const long code = long(db().scalar("SELECT VchCode FROM Trans1 WHERE VchType = 34").toLongLong());
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM BillingDet WHERE VchCode = %1").arg(code)), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM VchOtherInfo WHERE VchCode = %1").arg(code)), 1);
    QString name, transport;
    MessageScript again({0});
    carInWindow({{QStringLiteral("FormType"), 34}, {QStringLiteral("InvoiceCode"), int(code)}},
                [&](frmTransCarrier& window) {
                    // The reopened window must already have these dialogs after loading the
                    // voucher; nothing in this callback asks for them to be filled.
                    ASSERT_NE(window.Dialogs().Party(), nullptr);
                    name = window.Dialogs().Party()->findChild<SmartTextBox*>(QStringLiteral("txtSmartText_0"))->text();
                    ASSERT_NE(window.Dialogs().Transport(), nullptr);
                    transport =
                        window.Dialogs().Transport()->findChild<SmartTextBox*>(QStringLiteral("txtSmartText_0"))->text();
                });
    EXPECT_EQ(name, "Mohan Stores");
    EXPECT_EQ(transport, "Jai Roadways");
}

// Widths set in one window are stored by ApplyCommand and read from a second window, so the values
// must pass through the database.
TEST_F(CarrierWindowTest, ApplyStoresEveryColumnWidthOfTheItemGridForTheNextWindow)
{
    MessageScript messages({0, 0});
    bool applyShown = true;
    carInNewWindow([&](frmTransCarrier& window) {
        // Taken before any width is changed: the button is hidden at first, and hidden again once
        // the widths are applied.
        applyShown = window.Button(2)->isVisibleTo(&window);
        window.ItemGrid().setColWidth(carGrid::Item::ItemName, 4320);
        window.ItemGrid().setColWidth(carGrid::Item::Amount, 1770);
        window.ApplyCommand();
        EXPECT_FALSE(window.Button(2)->isVisibleTo(&window));
    });
    EXPECT_FALSE(applyShown);
    // A row is stored for each column, not just for the two changed, so this count moves with the
    // number of columns in the item grid.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM GridConfig WHERE Code = 34 AND SubCode = 1")), 35);
    int name = 0, amount = 0;
    carInNewWindow([&](frmTransCarrier& window) {
        // The name's width as stored; the screen adds the grid's spare width to it.
        name = window.ItemGrid().ColWidthAsGiven(carGrid::Item::ItemName);
        amount = window.ItemGrid().ColWidth(carGrid::Item::Amount);
    });
    EXPECT_EQ(name, 4320);
    EXPECT_EQ(amount, 1770);
}

} // namespace

namespace {

// With actual and billed quantities kept apart, a loaded line's quantities go into the quantity
// detail and come back from it into the stored line; the header carries the actual total.
TEST_F(CarrierWindowTest, SeparateActualQuantitiesGoThroughTheQuantityDetail)
{
    // Set before the voucher is stored and opened, as the quantity detail asserted below belongs
    // to this setting.
    company->ConfigInventory()->setDiffActualBillQty(true);
    const long code = carStoreVoucher();
    using Q = frmTransInvQuantity;
    MessageScript messages({0});
    QString actualShown;
    carInWindow({{QStringLiteral("FormType"), 34}, {QStringLiteral("InvoiceCode"), int(code)}},
                [&](frmTransCarrier& window) {
                    ASSERT_NE(window.QuantityDetail().Dialog(), nullptr);
                    VSFlexGrid& store = window.QuantityDetail().Dialog()->Store();
                    // Read before the cell is overwritten: it shows the stored quantity that
                    // loading placed in the detail.
                    actualShown = store.TextMatrix(1, Q::ActualQuantity);
                    store.setTextMatrix(1, Q::ActualQuantity, QStringLiteral("2.5"));
                    EXPECT_TRUE(window.SaveCommand());
                });
    EXPECT_EQ(actualShown, "2");
    EXPECT_DOUBLE_EQ(db().scalar("SELECT Value1 FROM Trans2 WHERE VchCode = ? AND RecType = 6 AND SrNumber = 1",
                                 {qint64(code)})
                         .toDouble(),
                     2.5);
    // The billed quantity stays at 2 although the actual one became 2.5, so a change in the detail
    // must not spill over into it.
    EXPECT_DOUBLE_EQ(
        db().scalar("SELECT D6 FROM Trans2 WHERE VchCode = ? AND RecType = 6 AND SrNumber = 1", {qint64(code)}).toDouble(),
        2);
    // 2.5 and the second line's 1.
    EXPECT_DOUBLE_EQ(db().scalar("SELECT D104 FROM Trans1 WHERE VchCode = ?", {qint64(code)}).toDouble(), 3.5);
}

} // namespace
