/*
 * Drives the carrier invoice window as a user would and checks what it shows, what it asks and
 * what reaches the Trans1 and Trans2 tables. A typical case queues answers in a MessageScript,
 * opens the window through carInNewWindow or carInWindow, works on it in a callback and copies
 * what it needs into locals, which are checked once the window call has returned. The answers are
 * button positions: in the questions here 0 is Yes and 1 is No. The message lists are checked
 * whole, so an extra question or notice fails a case as surely as a missing one. Vouchers to be
 * opened again come from carStoreVoucher or from a first save by the case itself, and their
 * VchCode carries them from step to step.
 */
#include "CarrierFixture.h"

#include "clsConfigFeatureInventory.h"
#include "clsConfigFeatureSalesTax.h"
#include "clsConfigFeatureVoucherEntry.h"
#include "SmartStatusBar.h"

#include <gtest/gtest.h>

namespace {

TEST_F(CarrierWindowTest, ANewWindowIsLaidOutByTheSettingsAndOffersTheLastSundries)
{
    // This voucher takes number 1, so the new window must offer 2, and its Freight sundry is the
    // one the window is expected to offer again.
    const long first = carStoreVoucher();
    ASSERT_NE(first, 0);
    // The settings are changed before the window is opened, so the layout checked below is that of
    // a window opening under them.
    company->ConfigSalesTax()->setSepTaxColumn(true);
    company->ConfigVoucherEntry()->setAddQtySystem(3);
    company->ConfigVoucherEntry()->setAddQtyCol(true);
    // The one answer, Yes, goes to the quit question: a window closed without a save asks it even
    // when nothing was keyed.
    MessageScript messages({0});
    // Keeps copies of what the window showed for the checks after it has closed. The flags start
    // as true and the mode as 0, the opposite of what is expected, so a callback that did not run
    // cannot pass.
    struct Seen
    {
        QString title, heading, number, date, weekDay, hints, status;
        QStringList titles;
        QStringList hidden;
        QString sundry, sundryAmount;
        bool deleteEnabled = true, saleTypeShown = true, stockDateShown = true, accountOfShown = true;
        int mode = 0;
    } seen;
    carInNewWindow([&](frmTransCarrier& window) {
        namespace I = carGrid::Item;
        VSFlexGrid& g = window.ItemGrid();
        seen.title = window.windowTitle();
        seen.heading = window.Label(carCol::Label::Heading)->text();
        seen.number = window.Text(carCol::Header::VchNo)->text();
        seen.date = window.Text(carCol::Header::Date)->text();
        seen.weekDay = window.Label(carCol::Label::DateWeekDay)->text();
        // Row 0 of the grid holds the column titles; voucher lines start at row 1, and so do the
        // sundries in their own grid.
        for (int c : {I::ShortNarr1, I::ShortNarr2, I::AddQty, I::TaxPercent, I::TaxAmount})
            seen.titles << g.TextMatrix(0, c);
        // Every column is looked at, not just those expected to be hidden, so a column wrongly
        // shown and one wrongly hidden both change the list.
        for (int c = 0; c < I::Cols; ++c)
            if (g.ColHidden(c))
                seen.hidden << QString::number(c);
        seen.sundry = window.SundryGrid().TextMatrix(1, carCol::Sundry::Name);
        seen.sundryAmount = window.SundryGrid().TextMatrix(1, carCol::Sundry::Amount);
        seen.deleteEnabled = window.Button(1)->isEnabled();
        // isVisibleTo tells whether the field would show if the window itself were shown, so the
        // answer depends on the layout and not on the window being on screen.
        seen.saleTypeShown = window.Combo(carCol::Header::SaleType)->isVisibleTo(&window);
        seen.stockDateShown = window.Text(carCol::Header::StockDate)->isVisibleTo(&window);
        seen.accountOfShown = window.Combo(carCol::Header::AccountOf)->isVisibleTo(&window);
        seen.hints = window.KeyHelp()->text();
        seen.status = window.StatusBar()->Message();
        seen.mode = window.objTransCarrierMaster().OperationMode();
    });
    EXPECT_EQ(seen.title, "Carrier - Add");
    EXPECT_EQ(seen.heading, "Add Carrier Invoice");
    EXPECT_EQ(seen.number, "2");
    EXPECT_EQ(seen.date, "20-05-2007");
    EXPECT_EQ(seen.weekDay, "(Sun)");
    // The free texts carry the names of the size and shade labels.
    EXPECT_EQ(seen.titles, (QStringList{"Marka", "Packing", "*Qty", "VAT%", "VATAmt"}));
    // Bar code, group, MRP, discounts and the codes are hidden; the tax columns are shown.
    EXPECT_EQ(seen.hidden, (QStringList{"1", "2", "4", "10", "12", "13", "14", "15", "19", "20", "21", "22", "23", "24",
                                        "25", "26", "27", "28", "29", "30", "31", "32", "33", "34"}));
    // The last carrier voucher's sundries are offered, without their amounts.
    EXPECT_EQ(seen.sundry, "Freight");
    EXPECT_EQ(seen.sundryAmount, "0.00");
    // There is no stored voucher behind a new window, so Delete is off; the window opened on a
    // stored voucher further down has it on.
    EXPECT_FALSE(seen.deleteEnabled);
    EXPECT_FALSE(seen.saleTypeShown);
    EXPECT_FALSE(seen.stockDateShown);
    EXPECT_FALSE(seen.accountOfShown);
    EXPECT_EQ(seen.mode, 1);
    EXPECT_TRUE(seen.hints.startsWith("Alt+V=>Add Voucher  Alt+L=>Ledger  F4=>StdNarr.\n"));
    EXPECT_TRUE(seen.status.endsWith("F8=>Sales  F9=>Purchase"));
    EXPECT_EQ(messages.texts(), QStringList{"Do You Want Quit Now ???"});
}

TEST_F(CarrierWindowTest, ANewVoucherIsStoredWholeAsACarrierAndPostsNothing)
{
    // The balance is taken before the save because the party may already have one: what must hold
    // is that the save does not change it.
    const double balanceBefore = balance(kParty);
    MessageScript messages({0});
    QString numberAfter, firstLine, party, sundryAmount, billAfter;
    int modeAfter = 0;
    carInNewWindow([&](frmTransCarrier& window) {
        carKeyVoucher(window);
        carPressSave(window);
        // Read in the same window after the save. Saving a new voucher leaves the window open for
        // the next one, whereas saving a modified voucher closes it.
        numberAfter = window.Text(carCol::Header::VchNo)->text();
        firstLine = window.ItemGrid().TextMatrix(1, carGrid::Item::ItemName);
        party = window.Combo(carCol::Header::Party)->text();
        sundryAmount = window.SundryGrid().TextMatrix(1, carCol::Sundry::Amount);
        billAfter = window.Label(carCol::Label::BillTotal)->text();
        modeAfter = window.objTransCarrierMaster().OperationMode();
    });
    // The saved notice is the whole list, so closing the window after a successful save brings no
    // quit question.
    EXPECT_EQ(messages.texts(), QStringList{"Invoice Successfully Saved"});
    // The saved voucher is the sole one of type 34 here, so no further condition is needed to find
    // it. The check on 0 stops the case before the later queries use a useless code.
    const long code = long(db().scalar("SELECT VchCode FROM Trans1 WHERE VchType = 34").toLongLong());
    ASSERT_NE(code, 0);
    auto header = db().query("SELECT MasterCode1, VchNo, D101, D102, D103, Narration1, Narration2 FROM Trans1 "
                             "WHERE VchCode = ?",
                             {qint64(code)});
    ASSERT_FALSE(header->isEOF());
    EXPECT_EQ(header->Value(0).toLongLong(), kParty);
    EXPECT_EQ(header->Value(1).toString(), "1");
    // The bill: 112.50 + 25 + 20 freight.
    EXPECT_DOUBLE_EQ(header->Value(3).toDouble(), 157.5);
    // D103 holds the total quantity: 2 cartons and 1 loading make 3.
    EXPECT_DOUBLE_EQ(header->Value(4).toDouble(), 3);
    EXPECT_EQ(header->Value(5).toString(), "By lorry");
    EXPECT_EQ(header->Value(6).toString(), "At owner's risk");
    // Lines of record type 6 (amounts without their tax) and the sundry: no ledger or stock rows.
    const QStringList stored = carRows(code);
    ASSERT_EQ(stored.size(), 3);
    // The order of the rows matters to these checks: the lines come first by line number and the
    // sundry last.
    EXPECT_EQ(stored[0], "6:1:Cartons:RK/7:Boxes:2:2:50:100:12.5");
    EXPECT_EQ(stored[1], "6:2:Loading:-:Loose:1:1:25:25:0");
    EXPECT_TRUE(stored[2].startsWith("10:"));
    // Counts over the whole table, so a row of these types written under another voucher code
    // would be caught too.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Trans2 WHERE RecType IN (1, 2)")), 0);
    EXPECT_DOUBLE_EQ(balance(kParty), balanceBefore);
    // Cleared for the next voucher.
    EXPECT_EQ(numberAfter, "2");
    EXPECT_EQ(firstLine, "");
    EXPECT_EQ(party, "");
    EXPECT_EQ(sundryAmount, "0.00");
    EXPECT_EQ(billAfter, "0.00");
    EXPECT_EQ(modeAfter, 1);
}

TEST_F(CarrierWindowTest, TheVoucherChooserOpensAStoredVoucherWithItsLinesAndTotals)
{
    const long code = carStoreVoucher();
    MessageScript messages({0});
    // The code starts at -1 and the Delete flag as false, so neither can match the expected values
    // unless the second step below has run.
    struct Seen
    {
        long code = -1;
        QString title, heading, number, party, narration, longNarration;
        QStringList lines;
        QString sundry, itemTotal, taxTotal, billTotal, qtyTotal;
        bool deleteEnabled = false;
    } seen;
    {
        // The steps are handed the modal windows in turn. The first keys number 1 into the chooser
        // and confirms it with Return, the second reads the voucher window that this opens and
        // closes it, and the third closes the window it is given so that Open can return.
        ModalDriver driver({[&](QWidget* w) {
                                auto* field = w->findChild<SmartTextBox*>(QStringLiteral("txtSmartText_1"));
                                field->setFocus();
                                field->clear();
                                QTest::keyClicks(field, QStringLiteral("1"));
                                QTest::keyClick(field, Qt::Key_Return);
                            },
                            [&](QWidget* w) {
                                auto* window = qobject_cast<frmTransCarrier*>(w);
                                // A fatal check inside a lambda leaves the lambda and not the
                                // test; it keeps the lines below from using a null window.
                                ASSERT_NE(window, nullptr);
                                namespace I = carGrid::Item;
                                VSFlexGrid& g = window->ItemGrid();
                                seen.code = window->InvoiceCode();
                                seen.title = window->windowTitle();
                                seen.heading = window->Label(carCol::Label::Heading)->text();
                                seen.number = window->Text(carCol::Header::VchNo)->text();
                                seen.party = window->Combo(carCol::Header::Party)->text();
                                seen.narration = window->Text(carCol::Header::Narration)->text();
                                seen.longNarration = window->Text(0)->text();
                                // The voucher has two lines, and the third row is read as well to
                                // show that nothing follows them: seven empty cells joined give
                                // six bars.
                                for (int r = 1; r <= 3; ++r)
                                    seen.lines << QStringList{g.TextMatrix(r, I::ItemName), g.TextMatrix(r, I::ShortNarr1),
                                                              g.TextMatrix(r, I::ShortNarr2), g.TextMatrix(r, I::Qty),
                                                              g.TextMatrix(r, I::Price), g.TextMatrix(r, I::TaxAmount),
                                                              g.TextMatrix(r, I::Amount)}
                                                      .join('|');
                                seen.sundry = window->SundryGrid().TextMatrix(1, carCol::Sundry::Name) + '|'
                                              + window->SundryGrid().TextMatrix(1, carCol::Sundry::Amount);
                                seen.itemTotal = window->Label(carCol::Label::ItemTotal)->text();
                                seen.taxTotal = window->Label(carCol::Label::TaxTotal)->text();
                                seen.billTotal = window->Label(carCol::Label::BillTotal)->text();
                                seen.qtyTotal = window->Label(carCol::Label::QtyTotal)->text();
                                seen.deleteEnabled = window->Button(1)->isEnabled();
                                w->close();
                            },
                            [&](QWidget* w) { w->close(); }});
        // The chooser is told which kind of voucher to list by the same 34 that Trans1 keeps as
        // VchType.
        QVariantMap properties{{QStringLiteral("FormType"), 34}};
        EXPECT_TRUE(clsWindowOpener::Open(QStringLiteral("frmTransModify"), properties, nullptr));
    }
    EXPECT_EQ(seen.code, code);
    EXPECT_EQ(seen.title, "Carrier - Modify");
    EXPECT_EQ(seen.heading, "Modify Carrier Invoice");
    EXPECT_EQ(seen.number, "1");
    EXPECT_EQ(seen.party, "Ram Lal");
    EXPECT_EQ(seen.narration, "By lorry");
    EXPECT_EQ(seen.longNarration, "At owner's risk");
    EXPECT_EQ(seen.lines, (QStringList{"Cartons|RK/7|Boxes|2.00|50.00|12.50|112.50", "Loading|-|Loose|1.00|25.00|0.00|25.00",
                                       "||||||"}));
    EXPECT_EQ(seen.sundry, "Freight|20.00");
    EXPECT_EQ(seen.itemTotal, "137.50");
    EXPECT_EQ(seen.taxTotal, "12.50");
    // The item total of 137.50 already includes the 12.50 of tax (112.50 + 25.00), so the bill
    // adds just the freight: 137.50 + 20.00 = 157.50. The tax total is shown for information and
    // must not be added again.
    EXPECT_EQ(seen.billTotal, "157.50");
    EXPECT_EQ(seen.qtyTotal, "3.00");
    EXPECT_TRUE(seen.deleteEnabled);
    // The quit question appears once, for the voucher window; closing the chooser asks nothing.
    EXPECT_EQ(messages.texts(), QStringList{"Do You Want Quit Now ???"});
}

// Saving under an existing code must replace the voucher's rows as a whole. One line is dropped
// and another changed, so a line left over from the earlier save would show in the row count.
TEST_F(CarrierWindowTest, AModifiedVoucherReplacesItsRowsAndTheWindowCloses)
{
    const long code = carStoreVoucher();
    MessageScript messages;
    // Starts as true so that the check for a closed window fails if the callback did not get as
    // far as reading it.
    bool open = true;
    carInWindow({{QStringLiteral("FormType"), 34}, {QStringLiteral("InvoiceCode"), int(code)}},
                [&](frmTransCarrier& window) {
                    VSFlexGrid& g = window.ItemGrid();
                    // A line whose item name is blank does not count as a line, so clearing this
                    // one cell takes the whole Loading line off the voucher.
                    g.setTextMatrix(2, carGrid::Item::ItemName, QString());
                    g.setTextMatrix(1, carGrid::Item::ShortNarr1, QStringLiteral("RK/8"));
                    // The cells were set from code and not keyed, so the totals are worked out
                    // again here before the save stores them.
                    window.DoAmountCalculation();
                    carPressSave(window);
                    // Pending events are handled first so that a close still waiting in the queue
                    // has taken effect when visibility is read.
                    QCoreApplication::processEvents();
                    open = window.isVisible();
                });
    EXPECT_FALSE(open);
    EXPECT_EQ(messages.texts(), QStringList{"Invoice Successfully Modified"});
    const QStringList stored = carRows(code);
    // Three rows have become two: the Cartons line and the freight sundry.
    ASSERT_EQ(stored.size(), 2);
    EXPECT_EQ(stored[0], "6:1:Cartons:RK/8:Boxes:2:2:50:100:12.5");
    // Still one header: the voucher was rewritten under its own code and not added a second time.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Trans1 WHERE VchType = 34")), 1);
    // With Loading gone the bill is 112.50 + 20 = 132.50.
    EXPECT_DOUBLE_EQ(db().scalar("SELECT D102 FROM Trans1 WHERE VchCode = ?", {qint64(code)}).toDouble(), 132.5);
}

TEST_F(CarrierWindowTest, DeleteAfterTheQuestionRemovesEveryRowAndClosesWithoutAsking)
{
    const long code = carStoreVoucher();
    // No to the question first: nothing goes; then Yes.
    MessageScript messages({1, 0});
    carInWindow({{QStringLiteral("FormType"), 34}, {QStringLiteral("InvoiceCode"), int(code)}},
                [&](frmTransCarrier& window) {
                    window.Button(1)->click();
                    // After No, the two lines and the sundry must all still be there. This is
                    // checked before the second click, as afterwards the rows are gone either way.
                    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Trans2 WHERE VchCode = %1").arg(code)), 3);
                    window.Button(1)->click();
                    QCoreApplication::processEvents();
                    EXPECT_FALSE(window.isVisible());
                });
    // The question comes once per click and the notice follows the Yes. No quit question follows,
    // as a deleted voucher has nothing left to keep.
    EXPECT_EQ(messages.texts(), (QStringList{"Are You Want Delete\r\nThis Voucher ???", "Are You Want Delete\r\nThis Voucher ???",
                                             "Invoice Successfully Deleted"}));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Trans1 WHERE VchCode = %1").arg(code)), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Trans2 WHERE VchCode = %1").arg(code)), 0);
}

// What a save is refused with: the spoiling of a keyed voucher and the messages it gives.
struct CarRefusal
{
    const char* name;
    // Runs after the voucher has been keyed in full and just before the save, so that the one
    // thing it changes is the reason for the refusal.
    std::function<void(frmTransCarrier&)> spoil;
    // The texts expected from the save alone, without the quit question the test adds. An empty
    // list means the save is refused without a word.
    QStringList messages;
};

TEST_F(CarrierWindowTest, AnIncompleteVoucherIsRefusedWithItsMessageAndStoresNothing)
{
    namespace I = carGrid::Item;
    // Each case spoils one thing in an otherwise complete voucher. To reach a rule of the save not
    // covered here, add a case; the loop below needs no change.
    const std::vector<CarRefusal> cases = {
        {"no date", [](frmTransCarrier& w) { w.Text(carCol::Header::Date)->clear(); }, {"Voucher Date Must Be Enter"}},
        {"a day after the year",
         [](frmTransCarrier& w) { modEntryFunction::TextBox_Let(*w.Text(carCol::Header::Date), QDate(2008, 4, 1)); },
         {"Invoice Date Not Belongs To\r\nCurrent Finical Year"}},
        {"no party", [](frmTransCarrier& w) { w.Combo(carCol::Header::Party)->clear(); }, {"Party Name Must Be Enter"}},
        // A name no list row holds would store the invoice without its party: the field is
        // emptied to be chosen again.
        {"a party not in the list",
         [](frmTransCarrier& w) {
             // The name is put in through the list as a choice would be, but no row matches it.
             // The save then stores nothing and shows no message.
             modEntryFunction::DataCombo_Let(*w.Combo(carCol::Header::Party), *w.ComboList(carCol::Header::Party),
                                             QStringLiteral("Nobody"));
         },
         {}},
        {"no first line",
         [](frmTransCarrier& w) {
             // Both keyed lines are blanked. With just the first one gone, the second would still
             // be a line standing below an empty row, which is another case in this table.
             w.ItemGrid().setTextMatrix(1, I::ItemName, QString());
             w.ItemGrid().setTextMatrix(2, I::ItemName, QString());
         },
         {"Must Be Have One Item Name In Invoice"}},
        {"no first free text", [](frmTransCarrier& w) { w.ItemGrid().setTextMatrix(2, I::ShortNarr1, QString()); },
         {"Marka Must Be Enter"}},
        {"neither free text",
         [](frmTransCarrier& w) {
             // Both free texts of one line are missing but a single message is expected: the check
             // stops at the first thing it finds, and the first text is looked at before the
             // second.
             w.ItemGrid().setTextMatrix(1, I::ShortNarr1, QString());
             w.ItemGrid().setTextMatrix(1, I::ShortNarr2, QString());
         },
         {"Marka Must Be Enter"}},
        {"no second free text", [](frmTransCarrier& w) { w.ItemGrid().setTextMatrix(1, I::ShortNarr2, QString()); },
         {"Packing Must Be Enter"}},
        // A line below an empty row would be left out of the voucher.
        {"a line after an empty row",
         [](frmTransCarrier& w) { carKeyLines(w.ItemGrid(), {{"Crate", "X", "Y", "1", "5", "0", "5"}}, 4); },
         {"Please Specify Item Name"}},
    };
    // All cases share one database, and each expects it to be still empty at its end, so a voucher
    // stored by one case would also fail those after it.
    for (const CarRefusal& c : cases) {
        // Names the case in the output of a failed check, as the line number is the same for all
        // of them.
        SCOPED_TRACE(c.name);
        // The messages, then Yes to the quit question.
        MessageScript messages(c.messages.isEmpty() ? std::vector<int>{0} : std::vector<int>{0, 0});
        carInNewWindow([&](frmTransCarrier& window) {
            carKeyVoucher(window);
            c.spoil(window);
            carPressSave(window);
            // A refusal must leave the window open with the voucher in it, so that the user can
            // put it right and save again.
            EXPECT_TRUE(window.isVisible());
        });
        // The quit question follows each refusal, because the keyed voucher has not been saved
        // when the window closes.
        QStringList expected = c.messages;
        expected << "Do You Want Quit Now ???";
        EXPECT_EQ(messages.texts(), expected);
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Trans1")), 0);
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Trans2")), 0);
    }
}

// No rule for duplicate numbers is set here, so the window asks instead of refusing. The case
// after this one covers the two set rules, under which it does not ask.
TEST_F(CarrierWindowTest, ANumberAnotherVoucherCarriesIsAskedForAndNoKeepsTheWindow)
{
    carStoreVoucher();
    // No to the duplicate number, Yes to the quit question.
    MessageScript messages({1, 0});
    carInNewWindow([&](frmTransCarrier& window) {
        carKeyVoucher(window);
        // The new window offers the next free number, so the taken number 1 has to be put in by
        // hand to bring up the question.
        modEntryFunction::TextBox_Let(*window.Text(carCol::Header::VchNo), QStringLiteral("1"));
        carPressSave(window);
    });
    EXPECT_EQ(messages.texts(), (QStringList{"This Invoice Number AllReady Exist !!!\r\nDo you want continue now ???",
                                             "Do You Want Quit Now ???"}));
    // Still the one voucher stored at the start: No stops the save before anything is written.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Trans1")), 1);
}

// Under "Not Allow" the number in any letter case and blanks is the number taken: refused by the
// window before the save, the focus on the number field, nothing stored. A voucher modified
// keeps its own number, even one an older voucher has too (stored while the type allowed it).
TEST_F(CarrierWindowTest, UnderNotAllowTheNumberInAnyLetterCaseAndBlanksIsRefusedAndAVoucherKeepsItsOwn)
{
    // Sets the rule for duplicate numbers. The old row is deleted first, so that one row at most
    // holds the rule however often this is called.
    const auto policy = [this](const char* rule) {
        db().execute("DELETE FROM PrintConfig WHERE MasterType = 34 AND MasterCode = 11");
        db().execute("INSERT INTO PrintConfig (MasterType, MasterCode, S53) VALUES (34, 11, ?)", {QString::fromLatin1(rule)});
    };
    // Saves a voucher numbered CR-1 and returns its code. It expects the saved notice alone, so it
    // can be used just where that number is free or the rule is "Allow". The newest voucher is
    // taken as the one with the highest code.
    const auto store = [this] {
        MessageScript messages({0});
        carInNewWindow([&](frmTransCarrier& window) {
            carKeyVoucher(window);
            modEntryFunction::TextBox_Let(*window.Text(carCol::Header::VchNo), QStringLiteral("CR-1"));
            carPressSave(window);
        });
        EXPECT_EQ(messages.texts(), QStringList{"Invoice Successfully Saved"});
        return long(db().scalar("SELECT MAX(VchCode) FROM Trans1 WHERE VchType = 34").toLongLong());
    };
    const long first = store();
    policy("Not Allow");
    // The stored number is CR-1. The list varies letter case and the blanks before and after it,
    // one at a time and together, and each form must be found equal to it.
    for (const char* number : {"CR-1", "cr-1", "CR-1 ", " cr-1", "  CR-1  "}) {
        SCOPED_TRACE(number);
        // The first answer closes the refusal notice and the second says Yes to quitting.
        MessageScript messages({0, 0});
        bool focused = false;
        carInNewWindow([&](frmTransCarrier& window) {
            carKeyVoucher(window);
            modEntryFunction::TextBox_Let(*window.Text(carCol::Header::VchNo), QString::fromLatin1(number));
            carPressSave(window);
            // The focus is read while the window is open, since closing it would move the focus
            // elsewhere.
            focused = QApplication::focusWidget() == window.Text(carCol::Header::VchNo);
        });
        EXPECT_EQ(messages.texts(), (QStringList{"This Invoice Number\r\nAllReady Exist !!!", "Do You Want Quit Now ???"}));
        EXPECT_TRUE(focused);
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Trans1")), 1);
    }
    // The second CR-1 can be stored only while the rule is relaxed. Turning the rule back on then
    // leaves two vouchers sharing a number, which is the state the last step needs.
    policy("Allow");
    const long second = store();
    ASSERT_NE(second, first);
    policy("Not Allow");
    MessageScript messages({0});
    carInWindow({{QStringLiteral("FormType"), 34}, {QStringLiteral("InvoiceCode"), int(second)}},
                [&](frmTransCarrier& window) { carPressSave(window); });
    EXPECT_EQ(messages.texts(), QStringList{"Invoice Successfully Modified"});
    // Both vouchers still carry the number, so saving the second one neither renumbered it nor
    // touched the first.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Trans1 WHERE VchNo = 'CR-1'")), 2);
}

// A line the store refuses (a description longer than its column holds) fails the chain: the
// stored voucher stays as it was and no success is told.
TEST_F(CarrierWindowTest, AFailedLineLeavesTheStoredVoucherAsItWasAndTellsNoSuccess)
{
    const long code = carStoreVoucher();
    // A picture of the stored data before the attempt. Comparing all of it, and not just this
    // voucher's lines, also shows up a changed header or a row left behind.
    const QStringList before = everything();
    MessageScript messages({0, 0});
    carInWindow({{QStringLiteral("FormType"), 34}, {QStringLiteral("InvoiceCode"), int(code)}},
                [&](frmTransCarrier& window) {
                    // The bad text goes into the second line while the first stays good, so a save
                    // that kept the lines before the failing one would be noticed.
                    window.ItemGrid().setTextMatrix(2, carGrid::Item::ItemName, QString(60, QLatin1Char('x')));
                    carPressSave(window);
                    EXPECT_TRUE(window.isVisible());
                });
    // The refusal naming the field and its limit, then the quit question: no success.
    const QStringList texts = messages.texts();
    // Stops here if the count is wrong, since the next checks index into the list; the texts
    // received are printed to show what came instead.
    ASSERT_EQ(texts.size(), 2) << texts.join(" | ").toStdString();
    EXPECT_EQ(texts[0], "Line Description Takes At Most 50 Characters: A Text Of 60 Characters Is Not Taken.");
    EXPECT_EQ(texts[1], "Do You Want Quit Now ???");
    EXPECT_EQ(everything(), before);
}

} // namespace

namespace {

// Alt+2 of the voucher list opens a stored invoice as the pattern of a new one: saved as a new
// voucher under the next number, and the window over the list closes.
TEST_F(CarrierWindowTest, ADuplicateCopyIsSavedAsANewVoucherAndClosesOverTheList)
{
    // The voucher used as the pattern must be stored first: the window is opened with its code,
    // and SecondCopy makes the difference between copying and modifying it.
    const long code = carStoreVoucher();
    MessageScript messages({0});
    QString title, heading;
    bool deleteEnabled = true, open = true;
    carInWindow({{QStringLiteral("FormType"), 34},
                 {QStringLiteral("InvoiceCode"), int(code)},
                 {QStringLiteral("SubForm"), true},
                 {QStringLiteral("SecondCopy"), true}},
                [&](frmTransCarrier& window) {
                    title = window.windowTitle();
                    heading = window.Label(carCol::Label::Heading)->text();
                    // Delete is off although a stored code was given, since the copy itself is not
                    // stored yet.
                    deleteEnabled = window.Button(1)->isEnabled();
                    // Number 1 belongs to the pattern, so another is put in; a number already
                    // taken would bring up the duplicate question, for which no answer is queued.
                    modEntryFunction::TextBox_Let(*window.Text(carCol::Header::VchNo), QStringLiteral("2"));
                    carPressSave(window);
                    QCoreApplication::processEvents();
                    open = window.isVisible();
                });
    EXPECT_EQ(title, "Carrier - Duplicate Copy");
    EXPECT_EQ(heading, "Add Duplicate Carrier Invoice");
    EXPECT_FALSE(deleteEnabled);
    EXPECT_FALSE(open);
    EXPECT_EQ(messages.texts(), QStringList{"Invoice Successfully Saved"});
    const long copy = long(db().scalar("SELECT MAX(VchCode) FROM Trans1 WHERE VchType = 34").toLongLong());
    // Unequal codes show that a new voucher was added and the pattern was not overwritten.
    ASSERT_NE(copy, code);
    // The rows of two vouchers can be compared directly because the text of carRows starts at the
    // record type and leaves the voucher code out.
    EXPECT_EQ(carRows(copy), carRows(code));
    EXPECT_EQ(db().scalar("SELECT VchNo FROM Trans1 WHERE VchCode = ?", {qint64(copy)}).toString(), "2");
}

// A voucher that is no longer stored is told (a notice with its OK: it had no button, as it was
// given a style the message box does not know) and the window offers a new one.
TEST_F(CarrierWindowTest, AVoucherNoLongerStoredIsToldAndANewOneOffered)
{
    MessageScript messages({0, 0});
    QString title, number;
    // Nothing is stored in this case, so the code 4242 finds no voucher and the new one offered
    // gets number 1.
    carInWindow({{QStringLiteral("FormType"), 34}, {QStringLiteral("InvoiceCode"), 4242}}, [&](frmTransCarrier& window) {
        title = window.windowTitle();
        number = window.Text(carCol::Header::VchNo)->text();
    });
    EXPECT_EQ(title, "Carrier - Add");
    EXPECT_EQ(number, "1");
    EXPECT_EQ(messages.texts(), (QStringList{"Voucher Not Found", "Do You Want Quit Now ???"}));
    // Guards the index below: with no message shown, shown()[0] would read past the end of the
    // list.
    ASSERT_FALSE(messages.shown().empty());
    EXPECT_EQ(messages.shown()[0].captions, QStringList{"&OK"});
}

} // namespace

namespace {

// The window's keys on a stored invoice: F11 lists the last invoices, Page Down steps to the
// next one, Ctrl+D marks it cancelled and F12 stores the mark with its rows.
TEST_F(CarrierWindowTest, TheWindowKeysStepMarkCancelledAndSave)
{
    // Two vouchers are needed so that Page Down has somewhere to go, from number 1 to number 2.
    const long first = carStoreVoucher();
    const long second = carStoreVoucher();
    ASSERT_NE(first, second);
    MessageScript messages({0});
    int listed = 0;
    QString numberAfterStep;
    bool marked = false;
    carInWindow({{QStringLiteral("FormType"), 34}, {QStringLiteral("InvoiceCode"), int(first)}},
                [&](frmTransCarrier& window) {
                    SmartTextBox* narration = window.Text(carCol::Header::Narration);
                    narration->setFocus();
                    QTest::keyClick(narration, Qt::Key_F11);
                    listed = window.DisplayGrid().Rows();
                    // The list is put away and the focus returned to the narration, so the next
                    // key is meant for the window and not for the list.
                    window.DisplayGrid().hide();
                    narration->setFocus();
                    QTest::keyClick(narration, Qt::Key_PageDown);
                    numberAfterStep = window.Text(carCol::Header::VchNo)->text();
                    QTest::keyClick(narration, Qt::Key_D, Qt::ControlModifier);
                    // Read before F12, because saving a stored voucher closes the window.
                    marked = window.CancelledLabel()->isVisibleTo(&window);
                    QTest::keyClick(narration, Qt::Key_F12);
                });
    // Two stored invoices give three rows, one more than there are vouchers.
    EXPECT_EQ(listed, 3);
    EXPECT_EQ(numberAfterStep, "2");
    EXPECT_TRUE(marked);
    EXPECT_EQ(messages.texts(), QStringList{"Invoice Successfully Modified"});
    // The cancelled invoice's lines and sundry carry the raised record types.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Trans2 WHERE VchCode = %1 AND RecType IN (106, 110)").arg(second)), 3);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Trans2 WHERE VchCode = %1 AND RecType IN (6, 10)").arg(first)), 3);
}

} // namespace

namespace {

// With accounts chosen per voucher the "Account of" field is shown with the sales side's
// accounts; it must be chosen, and an invoice made out on an account skips the line checks.
TEST_F(CarrierWindowTest, TheAccountOfFieldIsAskedForAndStoredWhenTheSettingsShowIt)
{
    company->ConfigInventory()->setSalePurchAccountOfVoucher(true);
    MessageScript messages({0});
    bool shown = false;
    int rows = 0;
    QString account;
    carInNewWindow([&](frmTransCarrier& window) {
        shown = window.Combo(carCol::Header::AccountOf)->isVisibleTo(&window);
        // The rows of this list count from 0, unlike the voucher grids, whose row 0 holds the
        // titles.
        SmartComboList& list = *window.ComboList(carCol::Header::AccountOf);
        rows = list.Rows();
        carKeyVoucher(window);
        // No free texts: with an account chosen the lines are not checked for them.
        window.ItemGrid().setTextMatrix(1, carGrid::Item::ShortNarr1, QString());
        // The first save is refused for the missing account, although a free text is missing as
        // well: the account is looked at before the lines.
        EXPECT_FALSE(carSaveNewAtFocus(window));
        // An empty list is not read from. The case then goes on without an account and fails on
        // the row count after the window has closed.
        if (rows > 0) {
            account = list.TextMatrix(0, 0).trimmed();
            modEntryFunction::DataCombo_Let(*window.Combo(carCol::Header::AccountOf), list, account);
        }
        // The first answer was used up by the refusal, so another is queued for the saved notice.
        messages.answer({0});
        EXPECT_TRUE(carSaveNewAtFocus(window));
    });
    EXPECT_TRUE(shown);
    ASSERT_GT(rows, 0);
    EXPECT_EQ(messages.texts(), (QStringList{"Account of Name Must Be Enter", "Invoice Successfully Saved"}));
    // CM4 holds the code of the chosen account in Master, so the name is looked up there and
    // compared with the one picked from the list.
    const qint64 stored = db().scalar("SELECT CM4 FROM Trans1 WHERE VchType = 34").toLongLong();
    EXPECT_EQ(db().scalar("SELECT Name FROM Master WHERE Code = ?", {stored}).toString(), account);
}

// A carrier invoice stored with the account of the voucher chosen, saved again after the
// setting was switched off, keeps it and every other stored value.
TEST_F(CarrierWindowTest, TheAccountOfAStoredVoucherStaysWithTheSettingOff)
{
    company->ConfigInventory()->setSalePurchAccountOfVoucher(true);
    {
        MessageScript messages({0});
        carInNewWindow([&](frmTransCarrier& window) {
            carKeyVoucher(window);
            SmartComboList& list = *window.ComboList(carCol::Header::AccountOf);
            // On failure this leaves just the lambda. The check on the messages after the window
            // call then stops the test, as no saved notice will have come.
            ASSERT_GT(list.Rows(), 0);
            modEntryFunction::DataCombo_Let(*window.Combo(carCol::Header::AccountOf), list,
                                            list.TextMatrix(0, 0).trimmed());
            EXPECT_TRUE(carSaveNewAtFocus(window));
        });
        ASSERT_EQ(messages.texts(), QStringList{"Invoice Successfully Saved"});
    }
    const long code = long(db().scalar("SELECT MAX(VchCode) FROM Trans1 WHERE VchType = 34").toLongLong());
    // Makes sure an account was really stored; with 0 here the comparison at the end would prove
    // nothing about keeping it.
    ASSERT_NE(db().scalar("SELECT CM4 FROM Trans1 WHERE VchCode = ?", {qint64(code)}).toLongLong(), 0);
    const QStringList stored = StoredVoucherRows(db());
    // The setting is switched off after the first save, so the second window has to carry along an
    // account it was not set up to ask for.
    company->ConfigInventory()->setSalePurchAccountOfVoucher(false);
    MessageScript messages;
    carInWindow({{QStringLiteral("FormType"), 34}, {QStringLiteral("InvoiceCode"), int(code)}},
                [&](frmTransCarrier& window) { carPressSave(window); });
    EXPECT_EQ(messages.texts(), QStringList{"Invoice Successfully Modified"});
    EXPECT_EQ(StoredVoucherRows(db()), stored);
}

} // namespace

namespace {

// A carrier invoice opened and saved again unchanged, with its freight or without bill
// sundries (the last voucher saved), keeps every stored value and is told modified.
TEST_F(CarrierWindowTest, AVoucherOpenedAndSavedUnchangedKeepsEveryRow)
{
    // The order matters: the voucher without sundries comes second, when an earlier one with
    // freight is already stored. Opening it must not bring that freight in.
    for (const bool freight : {true, false}) {
        SCOPED_TRACE(freight ? "with freight" : "without bill sundries");
        {
            MessageScript messages({0});
            carInNewWindow([&](frmTransCarrier& window) {
                carKeyVoucher(window);
                if (!freight) {
                    // Every cell of the sundry row is cleared, not just the amount, so that no
                    // trace of the sundry is left to be saved as a row.
                    for (int c = 0; c < window.SundryGrid().Cols(); ++c)
                        window.SundryGrid().setTextMatrix(1, c, QString());
                    window.DoAmountCalculation();
                }
                carPressSave(window);
            });
            ASSERT_EQ(messages.texts(), QStringList{"Invoice Successfully Saved"});
        }
        const long code = long(db().scalar("SELECT MAX(VchCode) FROM Trans1 WHERE VchType = 34").toLongLong());
        // Checks the starting point, one sundry row or none, before anything is concluded from the
        // saves that follow.
        ASSERT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Trans2 WHERE VchCode = %1 AND RecType = 10").arg(code)),
                  freight ? 1 : 0);
        const QStringList stored = StoredVoucherRows(db());
        // Saved twice, since the first save works on the rows of a new voucher and the second on
        // rows already rewritten once.
        for (int again = 1; again <= 2; ++again) {
            MessageScript messages;
            carInWindow({{QStringLiteral("FormType"), 34}, {QStringLiteral("InvoiceCode"), int(code)}},
                        [&](frmTransCarrier& window) { carPressSave(window); });
            EXPECT_EQ(messages.texts(), QStringList{"Invoice Successfully Modified"});
            ASSERT_EQ(carRows(code).size(), freight ? 3u : 2u);
            EXPECT_EQ(StoredVoucherRows(db()), stored);
            // The stamp starts at 1 and goes up by one with each save, so it is 2 and then 3. It
            // shows that the voucher was really written again, while the rows compared above stay
            // equal.
            EXPECT_EQ(db().scalar("SELECT Stamp FROM Trans1 WHERE VchCode = ?", {qint64(code)}).toInt(), 1 + again);
        }
    }
}

} // namespace
