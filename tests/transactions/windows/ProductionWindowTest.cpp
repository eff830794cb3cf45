/*
 * Runs the production voucher window against the fixture's database, from opening and calculation
 * to saving, modifying and deleting. Open shows the window modally and returns once it is closed,
 * so the ModalDriver with its steps has to exist before that call. The steps copy what the window
 * shows into locals, which are compared after the window has gone. A MessageScript is likewise in
 * place first; it answers the message boxes and records their texts, and comparing the whole list
 * also shows that no other message came up. The saving tests then read Trans1, Trans2 and the
 * balances, since a success message does not prove what was stored.
 */
#include "ProductionFixture.h"

#include "ui/VSFlexGridModel.h"
#include <gtest/gtest.h>

namespace {

// Three steps follow the modal windows in the order they appear. The number window takes P-7 and
// Return, the production window that this brings up is read and closed, and the last step closes
// the number window left behind it. Without that last step the outer window would stay open and
// Open would not return.
TEST_F(ProductionWindowTest, ModifyOpensTheStoredVoucherWithItsLinesSundriesAndTotals)
{
    const long code = storeProduction();
    MessageScript messages({0});
    struct Seen
    {
        // Starts at a value no stored voucher is expected to have, so a step that never ran cannot
        // pass for a match. The false in deleteEnabled works the same way, because the test
        // expects true.
        long code = -1;
        QString title, heading, number, date;
        QStringList produced, raw;
        QString rawRow3, sundryName, sundryAmount, itemTotal, producedTotal, billAmount;
        bool deleteEnabled = false;
        QStringList marks;
    } seen;
    {
        ModalDriver driver({[&](QWidget* w) {
                                SmartTextBox* field = prodNumberField(w);
                                field->setFocus();
                                field->clear();
                                QTest::keyClicks(field, QStringLiteral("P-7"));
                                QTest::keyClick(field, Qt::Key_Return);
                            },
                            [&](QWidget* w) {
                                auto* window = qobject_cast<frmTransProduction*>(w);
                                // A failing ASSERT inside a step leaves the lambda, not the test.
                                // The comparisons further down still run then, against the
                                // defaults of seen.
                                ASSERT_NE(window, nullptr);
                                seen.code = window->InvoiceCode();
                                seen.title = window->windowTitle();
                                seen.heading = window->Label(prodCol::Label::Heading)->text();
                                seen.number = window->Text(prodCol::Header::VchNo)->text();
                                seen.date = window->Text(prodCol::Header::Date)->text();
                                namespace I = prodGrid::Item;
                                // Grid rows count from 1 here, row 0 being the heading. Joining
                                // the cells of a row with '|' lets one list comparison check both
                                // the values and their order.
                                for (int r = 1; r <= 3; ++r)
                                    seen.produced << window->ItemGrid().TextMatrix(r, I::ItemName) + '|'
                                                         + window->ItemGrid().TextMatrix(r, I::Qty) + '|'
                                                         + window->ItemGrid().TextMatrix(r, I::Price) + '|'
                                                         + window->ItemGrid().TextMatrix(r, I::Amount);
                                for (int r = 1; r <= 2; ++r)
                                    seen.raw << window->RawGrid().TextMatrix(r, I::ItemName) + '|'
                                                    + window->RawGrid().TextMatrix(r, I::Qty) + '|'
                                                    + window->RawGrid().TextMatrix(r, I::Amount);
                                // Two cells are joined so that a single empty string proves both
                                // grids end where they should: the raw grid after two lines and
                                // the produced grid after three.
                                seen.rawRow3 = window->RawGrid().TextMatrix(3, I::ItemName)
                                               + window->ItemGrid().TextMatrix(4, I::ItemName);
                                seen.sundryName = window->SundryGrid().TextMatrix(1, prodCol::Sundry::Name);
                                seen.sundryAmount = window->SundryGrid().TextMatrix(1, prodCol::Sundry::Amount);
                                seen.itemTotal = window->Label(prodGrid::Label::RawAmount)->text();
                                seen.producedTotal = window->ProducedTotal(prodGrid::Label::ProducedAmount)->text();
                                seen.billAmount = window->BillAmountLabel()->text();
                                seen.deleteEnabled = window->Button(1)->isEnabled();
                                // The approval adjustment (line 502) stands out; line 501 does not.
                                for (int r : {1, 2})
                                    seen.marks << QStringLiteral("%1 %2 %3")
                                                      .arg(window->RawGrid().Cell(flexcpForeColor, r, I::ItemName).value<QColor>().name(),
                                                           window->RawGrid().Cell(flexcpFontBold, r, I::ItemName).toString(),
                                                           window->RawGrid().Cell(flexcpFontItalic, r, I::ItemName).toString());
                                w->close();
                            },
                            [&](QWidget* w) { w->close(); }});
        QVariantMap properties{{QStringLiteral("FormType"), 6}};
        EXPECT_TRUE(clsWindowOpener::Open(QStringLiteral("frmTransModify"), properties, nullptr));
    }
    // The number typed by the user has to lead to the same voucher code that the fixture stored.
    EXPECT_EQ(seen.code, code);
    EXPECT_EQ(seen.heading, "Modify Production Invoice");
    EXPECT_EQ(seen.title, "Production - Modify");
    EXPECT_EQ(seen.number, "P-7");
    EXPECT_EQ(seen.date, "09-05-2007");
    EXPECT_EQ(seen.produced, (QStringList{"Item 0|2.00|10.00|20.00", "Item 1|3.00|5.00|15.00", "Item 2|1.00|12.50|12.50"}));
    // Lines 501 onwards are the raw material, in rows 1 onwards of its own grid.
    EXPECT_EQ(seen.raw, (QStringList{"Item 0|4.00|8.00", "Item 1|5.00|5.00"}));
    EXPECT_EQ(seen.rawRow3, "");
    EXPECT_EQ(seen.sundryName, "Freight");
    EXPECT_EQ(seen.sundryAmount, "20.00");
    // The bill is the raw material (8 + 5) with its freight; the produced goods are only totalled.
    EXPECT_EQ(seen.itemTotal, "13.00");
    // The sum of the three produced amounts, 20.00 + 15.00 + 12.50. None of it appears in the
    // bill.
    EXPECT_EQ(seen.producedTotal, "47.50");
    EXPECT_EQ(seen.billAmount, "33.00");
    EXPECT_TRUE(seen.deleteEnabled);
    EXPECT_EQ(seen.marks, (QStringList{"#000000 false false", "#ff0000 true true"}));
    // Two windows were closed but one question is recorded: the production window asks before it
    // quits, the number window does not.
    EXPECT_EQ(messages.texts(), QStringList{"Do You Want Quit Now ???"});
}

// FormType 0 names no voucher type, and the window settles on 6, the type the other tests pass.
// F12 in the date field then tries to save the untouched voucher, which is turned down for its
// missing party before the quit question comes.
TEST_F(ProductionWindowTest, ANewVoucherOfNoNamedTypeIsAProductionAndAnEmptyOneIsRefused)
{
    MessageScript messages({0, 0});
    QString title, heading;
    // Neither the 0 handed in nor the 6 expected, so a window that was never read fails the
    // comparison.
    int type = -1;
    {
        ModalDriver driver({[&](QWidget* w) {
            auto* window = qobject_cast<frmTransProduction*>(w);
            ASSERT_NE(window, nullptr);
            title = window->windowTitle();
            heading = window->Label(prodCol::Label::Heading)->text();
            type = window->FormType();
            QTest::keyClick(window->Text(prodCol::Header::Date), Qt::Key_F12);
            w->close();
        }});
        QVariantMap properties{{QStringLiteral("FormType"), 0}};
        EXPECT_TRUE(clsWindowOpener::Open(QStringLiteral("frmTransProduction"), properties, nullptr));
    }
    EXPECT_EQ(type, 6);
    EXPECT_EQ(heading, "Add Production Invoice");
    EXPECT_EQ(title, "Production - Add");
    EXPECT_EQ(messages.texts(), (QStringList{"Party Name Must Be Enter", "Do You Want Quit Now ???"}));
    // The refusal has to come before anything is written, so not even a header row may exist.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Trans1"), 0);
}

// Both item grids show their amounts of a lakh and more grouped while the cells and the totals
// keep the number.
TEST_F(ProductionWindowTest, AmountsOfALakhAndMoreShowGroupedInBothItemGrids)
{
    MessageScript messages({0});
    QStringList shown, stored;
    QString producedTotal;
    {
        ModalDriver driver({[&](QWidget* w) {
            auto* window = qobject_cast<frmTransProduction*>(w);
            ASSERT_NE(window, nullptr);
            namespace I = prodGrid::Item;
            // Both grids get the same single line. With a quantity of 1 the amount equals the
            // price, so one expected number serves the MRP, price and amount columns alike. The
            // first entry of the list spells out std::pair because the element type is deduced
            // from it; the bare braces after it convert to that type.
            for (VSFlexGrid* g : {&window->ItemGrid(), &window->RawGrid()})
                for (const auto& [c, text] : {std::pair{I::ItemName, "Made"}, {I::Qty, "1"}, {I::Price, "2628200"},
                                              {I::Amount, "2628200"}, {I::MRP, "2628200"}, {I::InventoryCode, "1"}})
                    g->setTextMatrix(1, c, QString::fromLatin1(text));
            window->CalculateProduction();
            for (VSFlexGrid* g : {&window->ItemGrid(), &window->RawGrid()})
                for (int c : {I::MRP, I::Price, I::Amount}) {
                    stored << g->TextMatrix(1, c);
                    // TextMatrix gives the stored cell and the model's display role gives the text
                    // that is painted. The model has no heading row, so grid row 1 is model row 0,
                    // while the column number is the same in both.
                    shown << g->gridModel()->index(0, c).data(Qt::DisplayRole).toString();
                }
            producedTotal = window->ProducedTotal(prodGrid::Label::ProducedAmount)->text();
            w->close();
        }});
        QVariantMap properties{{QStringLiteral("FormType"), 6}};
        EXPECT_TRUE(clsWindowOpener::Open(QStringLiteral("frmTransProduction"), properties, nullptr));
    }
    // Two grids with three columns each. The check is an ASSERT because the loop below indexes
    // both lists up to 5 and would run past the end of shorter ones.
    ASSERT_EQ(shown.size(), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_FALSE(stored[i].contains(u',')) << stored[i].toStdString();
        EXPECT_DOUBLE_EQ(stored[i].toDouble(), 2628200) << i;
        // Grouping takes the last three digits and then pairs, so 2628200 reads 26,28,200.
        // Comparing the start alone leaves the number of decimals in the cell open.
        EXPECT_TRUE(shown[i].startsWith("26,28,200")) << shown[i].toStdString();
    }
    EXPECT_EQ(producedTotal, "26,28,200.00");
}

} // namespace

namespace {

// What the window shows as it opens for a stored voucher: its heading, caption and messages.
struct ProdOpening
{
    QString title, heading, number;
    int mode = 0;
    // True by default, since both opening tests expect the button disabled; a window that was
    // never read would fail them. The 0 in mode does the same against the expected 1.
    bool deleteEnabled = true;
};

class ProductionOpeningTest : public ProductionWindowTest
{
protected:
    // Opens the window directly on a voucher code, without the number window, and returns what it
    // showed before it was closed. The caller creates the script, which therefore outlives the
    // window and can be checked after this returns.
    ProdOpening openStored(long code, bool secondCopy, MessageScript& messages)
    {
        ProdOpening seen;
        (void)messages;
        ModalDriver driver({[&](QWidget* w) {
            auto* window = qobject_cast<frmTransProduction*>(w);
            ASSERT_NE(window, nullptr);
            seen.title = window->windowTitle();
            seen.heading = window->Label(prodCol::Label::Heading)->text();
            seen.number = window->Text(prodCol::Header::VchNo)->text();
            seen.mode = window->objTransInvoiceMaster().OperationMode();
            seen.deleteEnabled = window->Button(1)->isEnabled();
            w->close();
        }});
        // The code is cast to int because QVariant has no constructor for long and the call would
        // be ambiguous.
        QVariantMap properties{{QStringLiteral("FormType"), 6},
                               {QStringLiteral("InvoiceCode"), int(code)},
                               {QStringLiteral("SecondCopy"), secondCopy}};
        EXPECT_TRUE(clsWindowOpener::Open(QStringLiteral("frmTransProduction"), properties, nullptr));
        return seen;
    }
};

// SecondCopy loads the stored voucher but leaves the window in add mode. The contents come from
// the template, down to its number P-7, while the mode is 1 and Delete is disabled because the
// copy itself is not stored yet.
TEST_F(ProductionOpeningTest, AStoredVoucherAsTheTemplateOfANewOneIsADuplicateCopy)
{
    const long code = storeProduction();
    MessageScript messages({0});
    const ProdOpening seen = openStored(code, true, messages);
    EXPECT_EQ(seen.heading, "Add Duplicate Production Invoice");
    EXPECT_EQ(seen.title, "Production - Duplicate Copy");
    EXPECT_EQ(seen.number, "P-7");
    EXPECT_EQ(seen.mode, 1);
    EXPECT_FALSE(seen.deleteEnabled);
    EXPECT_EQ(messages.texts(), QStringList{"Do You Want Quit Now ???"});
}

// Nothing is stored in this test, so code 9999 finds no voucher. The window reports that and
// carries on as an ordinary new voucher instead of refusing to open, which is why the quit
// question still follows.
TEST_F(ProductionOpeningTest, AVoucherThatCannotBeReadLoadsNothingAndIsSaid)
{
    MessageScript messages({0, 0});
    const ProdOpening seen = openStored(9999, false, messages);
    // The next number of a new voucher, not the missing one's.
    EXPECT_EQ(seen.number, "1");
    EXPECT_EQ(seen.heading, "Add Production Invoice");
    EXPECT_EQ(seen.mode, 1);
    EXPECT_FALSE(seen.deleteEnabled);
    EXPECT_EQ(messages.texts(), (QStringList{"Voucher Not Found", "Do You Want Quit Now ???"}));
}

} // namespace

namespace {

// A sundry worked out on the raw material of a new production voucher: the raw line's price
// (quantity 1) and MRP, and the sundry's cells.
struct ProdSundryCase
{
    // Used for both the price and the amount of the raw line, since the quantity is 1.
    const char* price;
    const char* mrp;
    const char* taxType;
    // R rounds the bill itself and needs no rate: 1234.40 gets -0.40 and 1234.50 gets 0.50, so a
    // half goes up. P takes a percentage given by rate.
    const char* on;
    // B takes the percentage on the line's amount. M takes it out of an MRP that already includes
    // the charge: 12.5 on 1125 gives 1125 x 12.5 / 112.5 = 125.00, not 140.63.
    const char* percentOn;
    const char* rate;
    const char* roundOff;
    // With True, a line without a tax type adds nothing to the base: 5 percent of 1000 gives 0.00,
    // and 50.00 once the line's tax type is 1.
    const char* taxableOnly;
    // The percentage of the line's value that the rate is applied to. With 50, a rate of 5 on 1000
    // gives 25.00 instead of 50.00.
    const char* share;
    // Text of the sundry cell, which is not grouped, whereas the bill label is: 1240.00 here goes
    // with 2,240.00 there.
    const char* amount;
    const char* bill;
};

// The rounding rows fix the behaviour at the edges. Tenth turns 12.34 into 12.30 and Rupees turns
// 12.50 into 13.00. Ten turns 1234.60 into 1240.00 but 1234.00 into 1230.00, which matches
// rounding to the whole rupee first (1235) and then to the ten, halves going up; 5.00 likewise
// becomes 10.00. In all rows the bill is the price plus the amount.
const ProdSundryCase kProdSundryCases[] = {
    {"1234.40", "", "", "R", "", "", "None", "False", "100", "-0.40", "1,234.00"},
    {"1234.50", "", "", "R", "", "", "None", "False", "100", "0.50", "1,235.00"},
    {"1000", "", "", "P", "B", "5", "None", "False", "100", "50.00", "1,050.00"},
    {"1000", "", "", "P", "B", "5", "None", "True", "100", "0.00", "1,000.00"},
    {"1000", "", "1", "P", "B", "5", "None", "True", "100", "50.00", "1,050.00"},
    {"1000", "1125", "", "P", "M", "12.5", "None", "False", "100", "125.00", "1,125.00"},
    {"1000", "", "", "P", "B", "5", "None", "False", "50", "25.00", "1,025.00"},
    {"1000", "", "", "P", "B", "1.234", "Tenth", "False", "100", "12.30", "1,012.30"},
    {"1000", "", "", "P", "B", "1.25", "Rupees", "False", "100", "13.00", "1,013.00"},
    {"1000", "", "", "P", "B", "123.46", "Ten", "False", "100", "1240.00", "2,240.00"},
    {"1000", "", "", "P", "B", "123.4", "Ten", "False", "100", "1230.00", "2,230.00"},
    {"1000", "", "", "P", "B", "0.5", "Ten", "False", "100", "10.00", "1,010.00"},
};

// All cases run in one open window, so each must overwrite whatever the one before left behind.
TEST_F(ProductionWindowTest, SundriesAreWorkedOnTheRawMaterialAndTheProducedGoodsLeaveTheBill)
{
    MessageScript messages({0});
    QStringList amounts, bills, expectedAmounts, expectedBills;
    {
        ModalDriver driver({[&](QWidget* w) {
            auto* window = qobject_cast<frmTransProduction*>(w);
            ASSERT_NE(window, nullptr);
            namespace I = prodGrid::Item;
            namespace S = prodCol::Sundry;
            VSFlexGrid& produced = window->ItemGrid();
            VSFlexGrid& raw = window->RawGrid();
            VSFlexGrid& sundries = window->SundryGrid();
            // A produced line of 500: shown in its own total, never in the bill.
            for (const auto& [c, text] : {std::pair{I::ItemName, "Made"}, {I::Qty, "1"}, {I::Price, "500"},
                                          {I::Amount, "500"}, {I::InventoryCode, "1"}})
                produced.setTextMatrix(1, c, QString::fromLatin1(text));
            for (const ProdSundryCase& k : kProdSundryCases) {
                // Empty MRP and tax type are written as well. Leaving them out would let the 1125
                // or the tax type of an earlier case reach the next one.
                for (const auto& [c, text] : {std::pair{I::ItemName, "Used"}, {I::Qty, "1"}, {I::Price, k.price},
                                              {I::Amount, k.price}, {I::MRP, k.mrp}, {I::TaxType, k.taxType},
                                              {I::InventoryCode, "1"}})
                    raw.setTextMatrix(1, c, QString::fromLatin1(text));
                for (const auto& [c, text] :
                     {std::pair{S::Name, "Charge"}, {S::Percent, k.rate}, {S::Amount, "0.00"}, {S::Type, "A"},
                      {S::On, k.on}, {S::PercentOn, k.percentOn}, {S::RoundOffIn, k.roundOff},
                      {S::OnTaxableItem, k.taxableOnly}, {S::PercentCalculate, k.share}})
                    sundries.setTextMatrix(1, c, QString::fromLatin1(text));
                // The cells were set from code, so the calculation is called explicitly before the
                // amount and the bill are read.
                window->CalculateProduction();
                amounts << sundries.TextMatrix(1, S::Amount);
                bills << window->BillAmountLabel()->text();
                expectedAmounts << QString::fromLatin1(k.amount);
                expectedBills << QString::fromLatin1(k.bill);
            }
            // Checked after the last case: none of the recalculations of the raw side has
            // disturbed the produced total.
            EXPECT_EQ(window->ProducedTotal(prodGrid::Label::ProducedAmount)->text(), "500.00");
            w->close();
        }});
        QVariantMap properties{{QStringLiteral("FormType"), 6}};
        EXPECT_TRUE(clsWindowOpener::Open(QStringLiteral("frmTransProduction"), properties, nullptr));
    }
    // The expected lists are filled in the same loop as the actual ones, so if the step ended
    // early both would be empty and compare equal. Checking the size against the table rules that
    // out.
    ASSERT_EQ(amounts.size(), int(std::size(kProdSundryCases)));
    EXPECT_EQ(amounts, expectedAmounts);
    EXPECT_EQ(bills, expectedBills);
    EXPECT_EQ(messages.texts(), QStringList{"Do You Want Quit Now ???"});
}

} // namespace

namespace {

// Follows one voucher through the window, into the tables and on to the cleared form. The values
// after the save are read while the window is still open, because a new voucher leaves it open for
// the next entry.
TEST_F(ProductionSavingTest, ANewVoucherIsSavedWholeAndTheWindowOffersTheNext)
{
    // Nothing is left unsaved after the save: closing asks nothing.
    MessageScript messages({0});
    QString numberAfter, sundryName, sundryAmount, firstLine, centre;
    int modeAfter = 0;
    prodInNewWindow([&](frmTransProduction& window) {
        prodChooseCentre(window, QStringLiteral("Centre A"));
        window.Text(prodCol::Header::Narration)->setText(QStringLiteral("Batch 7"));
        prodKeyLines(window.ItemGrid(), {{kItem[0], "2", "10", "20"}, {kItem[1], "3", "5", "15"}});
        // 10.126 at a price of 1 gives an amount of 10.13: amounts are kept to two decimals,
        // quantities to three.
        prodKeyLines(window.RawGrid(), {{kItem[2], "10.126", "1", "10.13"}});
        prodKeyFreight(window.SundryGrid(), 1, "5");
        window.CalculateProduction();
        prodPressSave(window);
        numberAfter = window.Text(prodCol::Header::VchNo)->text();
        sundryName = window.SundryGrid().TextMatrix(1, prodCol::Sundry::Name);
        sundryAmount = window.SundryGrid().TextMatrix(1, prodCol::Sundry::Amount);
        firstLine = window.ItemGrid().TextMatrix(1, prodGrid::Item::ItemName);
        centre = window.Combo(frmTransProduction::FirstCentreField)->text();
        modeAfter = window.objTransInvoiceMaster().OperationMode();
    });
    EXPECT_EQ(messages.texts(), QStringList{"Invoice Successfully Saved"});
    const long code = db().scalar("SELECT VchCode FROM Trans1 WHERE VchType = 6").toLongLong();
    // An empty result converts to 0. Stopping here keeps the queries below from running for a
    // voucher that does not exist.
    ASSERT_NE(code, 0);
    // Produced goods come in as lines 1 and 2, the raw material goes out as line 501.
    EXPECT_EQ(prodStockRows(code), (QStringList{"1:7001:2:20", "2:7002:3:15", "501:7003:-10.126:-10.13"}));
    auto header = db().query("SELECT MasterCode1, VchNo, D101, D102, D103, Narration1 FROM Trans1 WHERE VchCode = ?",
                             {qint64(code)});
    ASSERT_FALSE(header->isEOF());
    EXPECT_EQ(header->Value(0).toLongLong(), kCentreA);
    EXPECT_EQ(header->Value(1).toString(), "1");
    // The bill is the raw material and its freight; the quantity keeps its three decimals.
    EXPECT_DOUBLE_EQ(header->Value(3).toDouble(), 15.13);
    // The quantity of the raw material alone; the 2 and 3 produced are not added to it.
    EXPECT_DOUBLE_EQ(header->Value(4).toDouble(), 10.126);
    EXPECT_EQ(header->Value(5).toString(), "Batch 7");
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Trans2 WHERE VchCode = %1 AND SrNumber = 1 AND RecType <> 2").arg(code)), 1);
    // Cleared for the next: the sundry kept without its amount, the next number, add mode.
    EXPECT_EQ(numberAfter, "2");
    EXPECT_EQ(sundryName, "Freight");
    EXPECT_EQ(sundryAmount, "0.00");
    EXPECT_EQ(firstLine, "");
    EXPECT_EQ(centre, "");
    EXPECT_EQ(modeAfter, 1);
}

TEST_F(ProductionSavingTest, AnEmptyRawMaterialGridWritesNoLine)
{
    MessageScript messages({0});
    prodInNewWindow([&](frmTransProduction& window) {
        prodChooseCentre(window, QStringLiteral("Centre A"));
        prodKeyLines(window.ItemGrid(), {{kItem[0], "2", "10", "20"}});
        window.CalculateProduction();
        prodPressSave(window);
    });
    const long code = db().scalar("SELECT VchCode FROM Trans1 WHERE VchType = 6").toLongLong();
    EXPECT_EQ(prodStockRows(code), QStringList{"1:7001:2:20"});
}

// What a save is refused with, and what is left out to be refused.
struct ProdRefusal
{
    const char* name;
    // Applied to a voucher that is otherwise complete, so the refusal can be put down to this one
    // change.
    std::function<void(frmTransProduction&)> spoil;
    // What the window says before the quit question, which the test appends itself.
    QStringList messages;
};

TEST_F(ProductionSavingTest, AnIncompleteVoucherIsRefusedWithItsMessageAndStoresNothing)
{
    namespace I = prodGrid::Item;
    // Texts are compared character by character, line breaks included. The cases with an empty row
    // key something into row 3, so that row 2, or rows 1 and 2 of the sundries, stay blank above
    // it: trailing blank rows are allowed, gaps are not. The date is the first day after a year
    // that ends on 31 March 2008.
    const std::vector<ProdRefusal> cases = {
        {"a day after the year",
         [](frmTransProduction& w) { modEntryFunction::TextBox_Let(*w.Text(prodCol::Header::Date), QDate(2008, 4, 1)); },
         {"Invoice Date Not Belongs To\r\nCurrent Finical Year"}},
        {"no first centre", [](frmTransProduction& w) { w.Combo(frmTransProduction::FirstCentreField)->clear(); },
         {"Party Name Must Be Enter"}},
        // A name that no list row holds would store the voucher without its centre.
        {"a first centre not in the list",
         [](frmTransProduction& w) {
             modEntryFunction::DataCombo_Let(*w.Combo(frmTransProduction::FirstCentreField),
                                             *w.ComboList(frmTransProduction::FirstCentreField), QStringLiteral("Nowhere"));
         },
         {"Party Name Must Be Enter"}},
        {"no produced item", [](frmTransProduction& w) { w.ItemGrid().setTextMatrix(1, I::ItemName, QString()); },
         {"Must Be Have One Item Name In Invoice"}},
        {"a produced row left empty above a line",
         [](frmTransProduction& w) { prodKeyLines(w.ItemGrid(), {{kItem[1], "1", "1", "1"}}, 3); },
         {"Please Specify Item Name"}},
        {"a raw-material unit without conversion",
         [](frmTransProduction& w) { w.RawGrid().setTextMatrix(1, I::Unit, QStringLiteral("Box")); },
         {"Unit Conversion Not Posible\r\nFrom : Pcs to Box"}},
        {"a sundry row left empty above a named one",
         [](frmTransProduction& w) { prodKeyFreight(w.SundryGrid(), 3, "4"); }, {"Please Enter Bill Sundry Name"}},
    };
    for (const ProdRefusal& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh script for each case, with one answer for the refusal and one for the quit
        // question. That question comes because the refused voucher is still unsaved in the
        // window.
        MessageScript messages({0, 0});
        prodInNewWindow([&](frmTransProduction& window) {
            prodChooseCentre(window, QStringLiteral("Centre A"));
            prodKeyLines(window.ItemGrid(), {{kItem[0], "2", "10", "20"}});
            prodKeyLines(window.RawGrid(), {{kItem[2], "1", "4", "4"}});
            c.spoil(window);
            window.CalculateProduction();
            prodPressSave(window);
        });
        EXPECT_EQ(messages.texts(), c.messages + QStringList{"Do You Want Quit Now ???"});
        // No case may leave a row behind, so empty tables are expected after each of them and a
        // partial write shows up under the case that caused it.
        EXPECT_EQ(count("SELECT COUNT(*) FROM Trans1"), 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM Trans2"), 0);
    }
}

// The step ends with the save and never closes the window. After a successful modification the
// window closes by itself, unlike after a new voucher, and without that Open would not return.
TEST_F(ProductionSavingTest, AModifiedVoucherIsSavedAndTheWindowClosesWithoutAsking)
{
    const long code = storeProduction();
    MessageScript messages({0});
    {
        ModalDriver driver({[&](QWidget* w) {
            auto* window = qobject_cast<frmTransProduction*>(w);
            ASSERT_NE(window, nullptr);
            prodChooseCentre(*window, QStringLiteral("Centre B"));
            prodPressSave(*window);
        }});
        QVariantMap properties{{QStringLiteral("FormType"), 6}, {QStringLiteral("InvoiceCode"), int(code)}};
        EXPECT_TRUE(clsWindowOpener::Open(QStringLiteral("frmTransProduction"), properties, nullptr));
    }
    EXPECT_EQ(messages.texts(), QStringList{"Invoice Successfully Modified"});
    EXPECT_EQ(modGloble::SavedMasterMode(), 2);
    EXPECT_EQ(db().scalar("SELECT MasterCode1 FROM Trans1 WHERE VchCode = ?", {qint64(code)}).toLongLong(), kCentreB);
    // Changing the centre must not lose any line: three produced and two raw ones remain. DISTINCT
    // counts the line numbers, so a number found on several rows counts once.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(DISTINCT SrNumber) FROM Trans2 WHERE VchCode = %1 AND SrNumber IN "
                                   "(1, 2, 3, 501, 502)")
                        .arg(code)),
              5);
}

// As with a modification, the window closes by itself once the voucher is deleted, so the step has
// no close of its own.
TEST_F(ProductionSavingTest, DeleteRemovesTheVoucherAfterTheQuestion)
{
    const long code = storeProduction();
    MessageScript messages({0, 0});
    {
        ModalDriver driver({[&](QWidget* w) {
            auto* window = qobject_cast<frmTransProduction*>(w);
            ASSERT_NE(window, nullptr);
            window->Button(1)->click();
        }});
        QVariantMap properties{{QStringLiteral("FormType"), 6}, {QStringLiteral("InvoiceCode"), int(code)}};
        EXPECT_TRUE(clsWindowOpener::Open(QStringLiteral("frmTransProduction"), properties, nullptr));
    }
    EXPECT_EQ(messages.texts(), (QStringList{"Are You Want Delete\r\nThis Voucher ???", "Invoice Successfully Deleted"}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM Trans1"), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Trans2 WHERE VchCode = %1").arg(code)), 0);
}

// The delete takes the balances out, then the header and the rows: whichever of them the file
// refuses, nothing of the voucher goes, the failure is told and never called a success.
TEST_F(ProductionSavingTest, ADeleteRefusedOnAnyTableKeepsTheWholeVoucherAndItsBalances)
{
    const long code = storeProduction();
    // Snapshot taken before the first attempt. Both rounds compare against it, so the second also
    // proves that the first left no trace.
    const QStringList before = everything();
    for (const char* table : {"Trans1", "Trans2"}) {
        SCOPED_TRACE(table);
        refuseWrites(QLatin1String(table), QStringLiteral("DELETE"));
        MessageScript messages({0, 0, 0, 0});
        // Starts as true so that the check for false can pass only if DeleteCommand really ran and
        // reported failure.
        bool deleted = true;
        {
            ModalDriver driver({[&](QWidget* w) {
                auto* window = qobject_cast<frmTransProduction*>(w);
                ASSERT_NE(window, nullptr);
                // Called directly instead of through the button, because the test needs its return
                // value. The window stays open after a failed delete and has to be closed here.
                deleted = window->DeleteCommand();
                w->close();
            }});
            QVariantMap properties{{QStringLiteral("FormType"), 6}, {QStringLiteral("InvoiceCode"), int(code)}};
            EXPECT_TRUE(clsWindowOpener::Open(QStringLiteral("frmTransProduction"), properties, nullptr));
        }
        EXPECT_FALSE(deleted);
        const QString told = messages.texts().join(QStringLiteral(" / "));
        // value(0) yields an empty string when no message was recorded, where operator[] would be
        // out of range.
        EXPECT_EQ(messages.texts().value(0), "Are You Want Delete\r\nThis Voucher ???");
        EXPECT_TRUE(told.contains("impTransaction_Delete") && told.contains("refused")) << told.toStdString();
        EXPECT_FALSE(messages.texts().contains("Invoice Successfully Deleted"));
        EXPECT_EQ(everything(), before);
        // The failed delete must also end its transaction. A group left open would put later
        // writes inside it.
        EXPECT_EQ(db().groupDepth(), 0);
        // Lifted before the next round, so that Trans2 is tested with its own refusal alone and
        // not stopped at Trans1 again.
        allowWrites(QLatin1String(table), QStringLiteral("DELETE"));
    }
}

} // namespace

namespace {

// A production keyed in its window, opened and saved again unchanged, keeps every stored row;
// its lines retyped (a quantity changed, another item in place of one, a material added) give
// the rows and balances of the voucher keyed that way from the start.
TEST_F(ProductionSavingTest, AVoucherOpenedAndSavedAgainKeepsOrChangesExactlyItsRows)
{
    // The changed set writes over the same rows: the first quantity goes from 2 to 3, the second
    // item is replaced, a second raw line is added and the freight rises from 5 to 6. It serves
    // both for editing the stored voucher and for keying the reference voucher, so the two cannot
    // drift apart.
    const auto keyLines = [](frmTransProduction& window, bool changed) {
        if (changed) {
            prodKeyLines(window.ItemGrid(), {{kItem[0], "3", "10", "30"}, {kItem[2], "1", "7", "7"}});
            prodKeyLines(window.RawGrid(), {{kItem[2], "4", "1", "4"}, {kItem[1], "2", "3", "6"}});
        } else {
            prodKeyLines(window.ItemGrid(), {{kItem[0], "2", "10", "20"}, {kItem[1], "3", "5", "15"}});
            prodKeyLines(window.RawGrid(), {{kItem[2], "4", "1", "4"}});
        }
        prodKeyFreight(window.SundryGrid(), 1, changed ? "6" : "5");
        window.CalculateProduction();
    };
    // Keys and saves a new voucher and returns its code. The highest code belongs to it, as no
    // other voucher is stored at either call.
    const auto enter = [&](bool changed) {
        MessageScript messages({0});
        prodInNewWindow([&](frmTransProduction& window) {
            prodChooseCentre(window, QStringLiteral("Centre A"));
            window.Text(prodCol::Header::Narration)->setText(QStringLiteral("Batch 7"));
            keyLines(window, changed);
            prodPressSave(window);
        });
        EXPECT_EQ(messages.texts(), QStringList{"Invoice Successfully Saved"});
        return long(db().scalar("SELECT MAX(VchCode) FROM Trans1").toLongLong());
    };
    // Opens the stored voucher for modification. The work passed in has to end in a successful
    // save, since that is what closes the window.
    const auto inStored = [&](long code, const std::function<void(frmTransProduction&)>& work) {
        ModalDriver driver({[&](QWidget* w) {
            auto* window = qobject_cast<frmTransProduction*>(w);
            ASSERT_NE(window, nullptr);
            work(*window);
        }});
        QVariantMap properties{{QStringLiteral("FormType"), 6}, {QStringLiteral("InvoiceCode"), int(code)}};
        EXPECT_TRUE(clsWindowOpener::Open(QStringLiteral("frmTransProduction"), properties, nullptr));
    };

    const long code = enter(false);
    ASSERT_EQ(prodStockRows(code).size(), 3);
    const QStringList stored = StoredVoucherRows(db());
    const QStringList storedBalances = balances();
    // Saved twice, because a change that builds up, such as a balance posted again or a sign
    // turned round, may not show until the second save.
    for (int again = 1; again <= 2; ++again) {
        MessageScript messages({0});
        inStored(code, [](frmTransProduction& window) { prodPressSave(window); });
        EXPECT_EQ(messages.texts(), QStringList{"Invoice Successfully Modified"});
        ASSERT_EQ(StoredVoucherRows(db()), stored) << "saved unchanged, time " << again;
        EXPECT_EQ(balances(), storedBalances);
    }
    {
        MessageScript messages({0});
        inStored(code, [&](frmTransProduction& window) {
            keyLines(window, true);
            prodPressSave(window);
        });
        EXPECT_EQ(messages.texts(), QStringList{"Invoice Successfully Modified"});
    }
    const QStringList changed = StoredVoucherRows(db());
    const QStringList changedBalances = balances();
    // Guards the comparison at the end: had the edit not reached the tables, the test would not be
    // examining a modification at all.
    EXPECT_NE(changed, stored);
    {
        // The edited voucher is removed through the master object, with type and code set before
        // it is loaded and loaded before it is deleted. The database is then free for the same
        // voucher to be keyed from scratch.
        clsTransInvoiceMaster header;
        header.setVchType(6);
        header.setCode(code);
        ASSERT_TRUE(header.Load1());
        ASSERT_TRUE(header.Delete());
    }
    // With the table empty again the new voucher gets the same code. This is asserted first,
    // because rows stored under another code could not be compared with the saved ones.
    ASSERT_EQ(enter(true), code);
    EXPECT_EQ(StoredVoucherRows(db()), changed);
    // Editing has to take the old quantities out of the balances before the new ones go in;
    // otherwise they would differ from those of a voucher keyed once.
    EXPECT_EQ(balances(), changedBalances);
}

} // namespace
