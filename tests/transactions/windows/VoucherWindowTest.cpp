/*
 * Checks the voucher window from outside: its captions, numbers, dates, grid, totals, colours,
 * account list and closing question. A test either opens the window by its registered name with a
 * set of properties, or builds it directly, shows it and calls its methods. Settings on the
 * company and rows stored through the fixture go in before the window is shown, because the window
 * reads them as it sets itself up. Results are read back from grid cells and from labels and boxes
 * found by object name, so these tests depend on those names staying as they are.
 */
#include "transactions/VoucherFixture.h"
#include "TestDates.h"
#include "support/MessageScript.h"
#include "support/EntryWindowInspect.h"
#include "support/ModalDriver.h"

#include "SmartComboList.h"
#include "SmartStatusBar.h"
#include "clsConfigFeatureInventory.h"
#include "SmartTextBox.h"
#include "clsConfigFeatureAccount.h"
#include "clsConfigFeatureVoucherEntry.h"
#include "clsOleColor.h"
#include "clsWindowOpener.h"
#include "frmTransVoucherAdd.h"
#include "modSetting.h"
#include "ui/VSFlexGrid.h"
#include "ui/VSFlexGridModel.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <functional>

#include <gtest/gtest.h>

namespace {

using WVoucher = frmTransVoucherAdd;

class VoucherWindowTest : public VoucherTest
{
protected:
    // The base fixture runs first because the company used below comes from it. Registering makes
    // the window openable by name. The fixed working date is the one a new voucher is expected to
    // show, and with series off the series field stays hidden unless a test turns it on.
    void SetUp() override
    {
        VoucherTest::SetUp();
        WVoucher::Register();
        company->setCurrentDate(QStringLiteral("20-05-2007"));
        company->ConfigAccount()->setMaintainVoucherSeries(false);
    }
    // Undoes the set-up in reverse: the name is taken out while the fixture still stands, so that
    // the next test can register it afresh.
    void TearDown() override
    {
        clsWindowOpener::Unregister(QStringLiteral("frmTransVoucherAdd"));
        VoucherTest::TearDown();
    }

    // Opens the window by name with the given properties and runs the check in it. FormType alone
    // gives a new voucher, InvoiceCode a stored one, and SecondCopy added to InvoiceCode a copy of
    // it.
    void inspect(QVariantMap properties, const std::function<void(WVoucher&)>& check)
    {
        InspectEntryWindow<WVoucher>(QStringLiteral("frmTransVoucherAdd"), std::move(properties), check);
    }

    // Reads a field by object name whatever its kind: a text box is looked for first, then a
    // label. The name must belong to one of the two, as the label lookup is used without a test
    // for null.
    static QString text(WVoucher& w, const char* name)
    {
        if (auto* box = w.findChild<SmartTextBox*>(QString::fromLatin1(name)))
            return box->text();
        return w.findChild<QLabel*>(QString::fromLatin1(name))->text();
    }
    static QPushButton* deleteButton(WVoucher& w) { return w.findChild<QPushButton*>("cmdSmartButton_1"); }
    // Writes the four visible cells of a line straight into the grid, as text. The account's code
    // is not filled in and nothing is added up here, so a test that depends on the totals calls
    // CalculateTotal or a method that refreshes them.
    static void line(WVoucher& w, int row, const char* side, const char* account, const char* debit, const char* credit)
    {
        VSFlexGrid* g = w.VoucherGrid();
        g->setTextMatrix(row, WVoucher::ColSide, QString::fromLatin1(side));
        g->setTextMatrix(row, WVoucher::ColAccount, QString::fromLatin1(account));
        g->setTextMatrix(row, WVoucher::ColDebit, QString::fromLatin1(debit));
        g->setTextMatrix(row, WVoucher::ColCredit, QString::fromLatin1(credit));
    }
    // The window of a type shown (not modally), set up as it opens.
    std::unique_ptr<WVoucher> shown(int type)
    {
        auto w = std::make_unique<WVoucher>();
        // The type has to be set before show, since the window takes its captions, number and
        // sides from it while opening.
        w->setFormType(type);
        w->show();
        return w;
    }
};

// Runs through the ten accounting types and expects add mode in each: operation mode 1 on both the
// master and the detail object, and no deleting, as nothing is stored yet.
TEST_F(VoucherWindowTest, OpensForEveryAccountingTypeAsANewVoucher)
{
    const struct
    {
        int type;
        const char* name;
    } types[] = {{14, "Receipt"},      {15, "Contra"},   {16, "Journal"},      {17, "Debit Note"},
                 {18, "Credit Note"},  {19, "Payment"},  {27, "Sales"},        {28, "Purchase"},
                 {29, "Sales Return"}, {30, "Purchase Return"}};
    // One stored journal shows that numbers run by type: after J-4 the next journal is offered 5,
    // the prefix dropped, while the other types, with nothing stored, start at 1.
    VoucherWindow stored;
    ASSERT_TRUE(stored.save(1, 16, kMay15, "J-4", {{acc::A, -1}, {acc::B, 1}}));
    for (const auto& t : types) {
        const QString name = QString::fromLatin1(t.name);
        inspect({{"FormType", t.type}}, [&](WVoucher& w) {
            EXPECT_EQ(w.windowTitle(), name + " Voucher - Add");
            EXPECT_EQ(text(w, "lblLabel_3"), "Add " + name + " Voucher");
            EXPECT_EQ(text(w, "txtSmartText_2"), t.type == 16 ? "5" : "1");
            EXPECT_EQ(text(w, "txtSmartText_1"), "20-05-2007");
            // The weekday follows the date box: 20 May 2007 was a Sunday.
            EXPECT_EQ(text(w, "lblLabel_14"), "(Sun)");
            EXPECT_FALSE(deleteButton(w)->isEnabled());
            EXPECT_EQ(w.objTransVoucherMaster().OperationMode(), 1);
            EXPECT_EQ(w.objTransVoucherDetail().OperationMode(), 1);
        });
    }
}

TEST_F(VoucherWindowTest, GridHas150LinesOf13ColumnsWithTheKeptColumnsHidden)
{
    auto w = shown(19);
    VSFlexGrid* g = w->VoucherGrid();
    // Row 0 holds the headings, so 150 lines make 151 rows and the last line is row 150.
    EXPECT_EQ(g->Rows(), 151);
    EXPECT_EQ(g->Cols(), 13);
    const QStringList headings{"SNo", "D/C", "Account Name", "Debit(Rs)", "Credit(Rs)", "Short Narration"};
    for (int col = 0; col < 13; ++col) {
        // Columns 0 to 5 are shown and have headings; 6 to 12 are hidden and hold values kept with
        // the line.
        EXPECT_EQ(g->ColHidden(col), col >= 6) << col;
        if (col < 6) {
            EXPECT_EQ(g->TextMatrix(0, col), headings[col]);
        }
    }
    EXPECT_EQ(g->TextMatrix(1, 0), "1.");
    EXPECT_EQ(g->TextMatrix(150, 0), "150.");
    // At 15 twips to a pixel, 600 is exactly 40 pixels and comes back unchanged. 2200 is 146.67
    // pixels and comes back rounded, hence the tolerance of one pixel on column 5.
    EXPECT_EQ(g->ColWidth(0), 600);
    // Widths in twips, as whole pixels.
    EXPECT_NEAR(g->ColWidth(5), 2200, 15);
    EXPECT_EQ(g->ColAlignment(WVoucher::ColDebit), flexAlignRightCenter);
    EXPECT_EQ(text(*w, "lblLabel_4"), "0.00");
    EXPECT_EQ(text(*w, "lblLabel_7"), "");
    EXPECT_EQ(text(*w, "lblLabel_10"), "()");
    EXPECT_EQ(w->LastVouchers()->Cols(), 5);
    EXPECT_TRUE(w->LastVouchers()->isHidden());
    // Without voucher series the series field and its caption are not shown.
    EXPECT_FALSE(w->Combo(0)->isVisible());
    EXPECT_FALSE(w->Label(0)->isVisible());
}

// The same stored data opens in two ways: to be modified, in operation mode 2 with Delete enabled,
// or as a duplicate, which is a new voucher already filled in.
TEST_F(VoucherWindowTest, StoredVoucherOpensForModifyOrAsADuplicateCopy)
{
    VoucherWindow stored;
    stored.header.setNarration1(QStringLiteral("rent paid"));
    // Stored amounts carry the side in their sign: below zero is a debit, above zero a credit. So
    // -1250.5 comes back as D with 1250.50 in the debit cell and the credit cell empty.
    ASSERT_TRUE(stored.save(1, 19, kMay15, "P/7", {{acc::A, -1250.5, 0, "May rent"}, {acc::Cash, 1250.5}}));
    inspect({{"FormType", 19}, {"InvoiceCode", int(stored.header.Code())}}, [&](WVoucher& w) {
        EXPECT_EQ(w.windowTitle(), "Payment Voucher - Modify");
        EXPECT_EQ(text(w, "lblLabel_3"), "Modify Payment Voucher");
        EXPECT_TRUE(deleteButton(w)->isEnabled());
        EXPECT_EQ(w.objTransVoucherMaster().OperationMode(), 2);
        EXPECT_EQ(text(w, "txtSmartText_2"), "P/7");
        EXPECT_EQ(text(w, "txtSmartText_1"), "15-05-2007");
        EXPECT_EQ(text(w, "txtSmartText_3"), "rent paid");
        VSFlexGrid* g = w.VoucherGrid();
        // Column 9 is one of the hidden ones and holds the account's code, 6101 for Account A,
        // next to the name shown in column 2.
        const QStringList first{g->TextMatrix(1, 1), g->TextMatrix(1, 2), g->TextMatrix(1, 3), g->TextMatrix(1, 4),
                                g->TextMatrix(1, 5), g->TextMatrix(1, 9)};
        EXPECT_EQ(first, (QStringList{"D", "Account A", "1250.50", "", "May rent", "6101"}));
        EXPECT_EQ(g->TextMatrix(2, 1), "C");
        EXPECT_EQ(g->TextMatrix(2, 4), "1250.50");
        // An empty side on row 3 shows that loading stopped after the two stored lines.
        EXPECT_EQ(g->TextMatrix(3, 1), "");
        EXPECT_EQ(text(w, "lblLabel_4"), "1,250.50");
        EXPECT_EQ(text(w, "lblLabel_5"), "1,250.50");
    });
    VoucherWindow journal;
    ASSERT_TRUE(journal.save(1, 16, kMay15, "J1", {{acc::A, -5}, {acc::B, 5}}));
    // SecondCopy turns the stored voucher into a new one: operation mode 1 and no Delete, so that
    // saving adds a voucher instead of changing the original. The copy still shows the original's
    // number, J1.
    inspect({{"FormType", 16}, {"InvoiceCode", int(journal.header.Code())}, {"SecondCopy", true}}, [&](WVoucher& w) {
        EXPECT_EQ(w.windowTitle(), "Journal Voucher - Duplicate Copy");
        EXPECT_EQ(text(w, "lblLabel_3"), "Add Duplicate Journal Voucher");
        EXPECT_FALSE(deleteButton(w)->isEnabled());
        EXPECT_EQ(w.objTransVoucherMaster().OperationMode(), 1);
        EXPECT_EQ(text(w, "txtSmartText_2"), "J1");
    });
}

// A stored voucher of a lakh and more opens with its debit and credit grouped on screen, as the
// program's other amounts are, while the cells and the totals keep the plain figures.
TEST_F(VoucherWindowTest, AmountsOfALakhAndMoreShowGroupedWhileTheCellsKeepTheNumber)
{
    VoucherWindow stored;
    ASSERT_TRUE(stored.save(1, 19, kMay15, "P/8", {{acc::A, -2628200}, {acc::Cash, 2628200}}));
    inspect({{"FormType", 19}, {"InvoiceCode", int(stored.header.Code())}}, [&](WVoucher& w) {
        VSFlexGrid* g = w.VoucherGrid();
        const auto shownAt = [g](int row, int column) {
            return g->gridModel()->index(row - g->FixedRows(), column).data(Qt::DisplayRole).toString();
        };
        // The account cell is in the table to show that grouping leaves text that is not an amount
        // alone.
        const struct
        {
            int row, column;
            const char* stored;
            const char* shown;
        } cells[] = {{1, WVoucher::ColDebit, "2628200.00", "26,28,200.00"},
                     {2, WVoucher::ColCredit, "2628200.00", "26,28,200.00"},
                     {1, WVoucher::ColAccount, "Account A", "Account A"}};
        for (const auto& c : cells) {
            EXPECT_EQ(g->TextMatrix(c.row, c.column), c.stored) << c.row << "," << c.column;
            EXPECT_EQ(shownAt(c.row, c.column), c.shown) << c.row << "," << c.column;
        }
        // The total labels hold the grouped text themselves, the last three digits together and
        // pairs above them: 2628200 reads 26,28,200.00.
        EXPECT_EQ(text(w, "lblLabel_4"), "26,28,200.00");
        EXPECT_EQ(text(w, "lblLabel_5"), "26,28,200.00");
    });
}

TEST_F(VoucherWindowTest, AVoucherThatIsGoneIsReportedAndTheWindowDoesNotOpen)
{
    MessageScript script({0});
    QVariantMap properties{{"FormType", 19}, {"InvoiceCode", 99}};
    // Open returns true here although no window came up, so the result does not tell whether the
    // voucher was found; the message does. No voucher has code 99 in this test.
    EXPECT_TRUE(clsWindowOpener::Open(QStringLiteral("frmTransVoucherAdd"), properties, nullptr));
    EXPECT_EQ(script.texts(), QStringList{"This Voucher Does Not Exist Now !!!"});
}

// FormType 0 means that no type was asked for. The type saved under LastVoucher is then taken, and
// with none saved it is Payment. The window's own FormType becomes the type found, 16 here, and
// does not stay 0.
TEST_F(VoucherWindowTest, WithoutATypeTheLastSavedTypeOpensElsePayment)
{
    inspect({{"FormType", 0}}, [](WVoucher& w) { EXPECT_EQ(w.windowTitle(), "Payment Voucher - Add"); });
    hub().GetEntryConfig(QStringLiteral("LastVoucher"), QString());
    hub().SaveEntryConfig(QStringLiteral("LastVoucher"), QString(), QStringLiteral("16"));
    inspect({{"FormType", 0}}, [](WVoucher& w) {
        EXPECT_EQ(w.windowTitle(), "Journal Voucher - Add");
        EXPECT_EQ(w.FormType(), 16);
    });
}

TEST_F(VoucherWindowTest, DateIsTheLastEntryWhenAskedAndTheDateCanBePassedOver)
{
    // With this setting at 1 a new voucher takes the date of the last entry of its type, not the
    // working date. Skipping the date puts the focus on the number box at opening; without it the
    // focus starts on the date box.
    company->ConfigVoucherEntry()->setDefaultDateVoucher(1);
    company->ConfigVoucherEntry()->setSkipDate(true);
    // No receipt yet: the working date.
    inspect({{"FormType", 14}}, [](WVoucher& w) {
        EXPECT_EQ(text(w, "txtSmartText_1"), "20-05-2007");
        EXPECT_EQ(w.focusWidget(), w.findChild<QWidget*>("txtSmartText_2"));
    });
    VoucherWindow stored;
    // Stored after the first check on purpose: that one needs a type without entries. From here on
    // the last receipt is of 15 May, and a new receipt opens on that date.
    ASSERT_TRUE(stored.save(1, 14, kMay15, "1", {{acc::Cash, -5}, {acc::A, 5}}));
    inspect({{"FormType", 14}}, [](WVoucher& w) { EXPECT_EQ(text(w, "txtSmartText_1"), "15-05-2007"); });
    company->ConfigVoucherEntry()->setSkipDate(false);
    inspect({{"FormType", 14}}, [](WVoucher& w) { EXPECT_EQ(w.focusWidget(), w.findChild<QWidget*>("txtSmartText_1")); });
}

// The two date boxes show their whole date, not its last characters.
TEST_F(VoucherWindowTest, DateBoxesShowTheWholeDate)
{
    inspect({{"FormType", 14}}, [](WVoucher& w) {
        for (const char* name : {"txtSmartText_1", "txtSmartText_8"}) {
            auto* box = w.findChild<SmartTextBox*>(QString::fromLatin1(name));
            ASSERT_NE(box, nullptr) << name;
            box->setText(QStringLiteral("14-04-2026"));
            // The style needs an option describing the box to work out its text area. QLineEdit's
            // own way of filling one is protected, so rectangle, font metrics and state are copied
            // with initFrom.
            const QStyleOptionFrame option = [box] {
                QStyleOptionFrame o;
                o.initFrom(box);
                return o;
            }();
            // The room is the width the style leaves for text, less four pixels. A date wider than
            // that would scroll, and the box would show its end without the first characters.
            const int room = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box).width() - 4;
            EXPECT_LE(box->fontMetrics().horizontalAdvance(box->text()), room) << name;
        }
    });
}

// Notes add CrNt and DrNt to F7, and sales and purchase vouchers add F8 and F9. Returns add SlRt
// and PrRt, but just where F8 and F9 are offered, as the third case shows. Turning on notes or
// returns also shortens the names, even when returns add no key of their own; with both off the
// names are written in full.
TEST_F(VoucherWindowTest, StatusBarNamesTheTypeKeysOfTheCompanysFeatures)
{
    const struct
    {
        bool notes;
        bool returns;
        bool salesPurchase;
        const char* keys;
    } cases[] = {
        {true, true, true, "F4=>Cont  F5=>Pymt F6=>Rcpt  F7=>Jrnl/ CrNt/ DrNt  F8=>Sale/ SlRt  F9=>Purc/ PrRt"},
        {true, false, true, "F4=>Cont  F5=>Pymt F6=>Rcpt  F7=>Jrnl/ CrNt/ DrNt  F8=>Sale  F9=>Purc"},
        {false, true, false, "F4=>Cont  F5=>Pymt F6=>Rcpt  F7=>Jrnl"},
        {false, false, true, "F4=>Contra  F5=>Payment F6=>Receipt  F7=>Journal  F8=>Sales  F9=>Purchase"},
        {false, false, false, "F4=>Contra  F5=>Payment F6=>Receipt  F7=>Journal"},
    };
    for (const auto& c : cases) {
        company->ConfigAccount()->setDebitCreditNotes(c.notes);
        company->ConfigInventory()->setEnableReturnGoods(c.returns);
        company->ConfigAccount()->setMaintainSalesPurchVoucher(c.salesPurchase);
        // A new window for each case, because the text is made up from the settings as the window
        // opens.
        auto w = shown(19);
        EXPECT_EQ(w->findChild<SmartStatusBar*>("SmartStatusBar1")->Message(), c.keys);
    }
}

TEST_F(VoucherWindowTest, SeriesOfTheTypeAreOfferedAndNumberedApart)
{
    company->ConfigAccount()->setMaintainVoucherSeries(true);
    company->ConfigAccount()->setVchNoBySeries(true);
    // ParentGrp holds the voucher type a series belongs to: Branch is for payments (19), Other
    // Type for receipts (14), so a payment must not offer the second.
    db().execute("INSERT INTO Master (Code, MasterType, Name, ParentGrp, B11) VALUES (9001, 21, 'Branch', 19, 0), "
                 "(9002, 21, 'Other Type', 14, 0)");
    // Two payments with numbers far apart: 8 in Branch and 20 in no added series. Numbered by
    // series, the next one in Branch is 9; numbered over the whole type it would be 21.
    db().execute("INSERT INTO Trans1 (VchCode, VchType, VchSeriesCode, VchDate, VchNo, AutoVchNo) VALUES "
                 "(1, 19, 9001, '2007-05-01 00:00:00', '8', 8), (2, 19, 0, '2007-05-01 00:00:00', '20', 20)");
    inspect({{"FormType", 19}}, [](WVoucher& w) {
        EXPECT_TRUE(w.Combo(0)->isVisible());
        // The company's own series "Main" of the type and the one added; none of another type.
        EXPECT_EQ(w.List(0)->Rows(), 2);
        EXPECT_EQ(w.Combo(0)->text(), "Branch");
        EXPECT_EQ(text(w, "txtSmartText_2"), "9");
    });
}

TEST_F(VoucherWindowTest, BackColourOfTheTypeIsANumberOnly)
{
    modGloble::UpdateSetting(QStringLiteral("BackColor"), QStringLiteral("Pymt"), QStringLiteral("255"));
    // The same value written in hexadecimal. It is not read as a number, so the receipt keeps the
    // window's own colour; were it read, the receipt would look like the payment.
    modGloble::UpdateSetting(QStringLiteral("BackColor"), QStringLiteral("Rcpt"), QStringLiteral("&HFF"));
    auto payment = shown(19);
    EXPECT_EQ(payment->palette().color(QPalette::Window), clsOleColor::ToColor(255));
    auto receipt = shown(14);
    EXPECT_EQ(receipt->palette().color(QPalette::Window), clsOleColor::ToColor(0xD8E9EC));
    // Switching to a type with a colour takes it; back to one without, the window's own.
    receipt->ReSetVoucher(19);
    EXPECT_EQ(receipt->palette().color(QPalette::Window), clsOleColor::ToColor(255));
    // Journal has no colour saved, so the payment's colour must be taken off again and not left
    // from the switch before.
    receipt->ReSetVoucher(16);
    EXPECT_EQ(receipt->palette().color(QPalette::Window), clsOleColor::ToColor(0xD8E9EC));
}

TEST_F(VoucherWindowTest, SwitchingTheTypeKeepsTheLinesAndMovesTheFirstAmountToItsSide)
{
    auto w = shown(14);
    line(*w, 1, "D", "Account A", "500.00", "");
    line(*w, 2, "C", "Petty Cash", "", "500.00");
    w->ReSetVoucher(19);
    EXPECT_EQ(w->VoucherGrid()->TextMatrix(1, WVoucher::ColSide), "D");
    EXPECT_EQ(w->VoucherGrid()->TextMatrix(1, WVoucher::ColDebit), "500.00");
    EXPECT_EQ(w->windowTitle(), "Payment Voucher - Add");
    w->ReSetVoucher(15);
    VSFlexGrid* g = w->VoucherGrid();
    EXPECT_EQ(g->TextMatrix(1, WVoucher::ColSide), "C");
    EXPECT_EQ(g->TextMatrix(1, WVoucher::ColCredit), "500.00");
    EXPECT_EQ(g->TextMatrix(1, WVoucher::ColDebit), "");
    EXPECT_EQ(g->TextMatrix(2, WVoucher::ColSide), "C");
    EXPECT_EQ(text(*w, "lblLabel_4"), "0.00");
    EXPECT_EQ(text(*w, "lblLabel_5"), "1,000.00");
    EXPECT_EQ(w->windowTitle(), "Contra Voucher - Add");
    EXPECT_EQ(text(*w, "lblLabel_3"), "Add Contra Voucher");
    EXPECT_EQ(w->FormType(), 15);

    // An empty voucher's first line takes the new type's side.
    auto empty = shown(19);
    empty->ReSetVoucher(14);
    EXPECT_EQ(empty->VoucherGrid()->TextMatrix(1, WVoucher::ColSide), "C");
}

TEST_F(VoucherWindowTest, SwitchingWhileModifyingKeepsTheNumberWithModifyCaptions)
{
    VoucherWindow stored;
    ASSERT_TRUE(stored.save(1, 14, kMay15, "R9", {{acc::Cash, -5}, {acc::A, 5}}));
    auto w = std::make_unique<WVoucher>();
    w->setFormType(14);
    // Type and code are both set before show, which loads the stored voucher. The window is built
    // here by hand because the shown helper sets a type alone.
    w->setInvoiceCode(int(stored.header.Code()));
    w->show();
    w->ReSetVoucher(19);
    EXPECT_EQ(w->windowTitle(), "Payment Voucher - Modify");
    // No payment is stored in this test, so a number taken afresh for the new type would read 1;
    // R9 shows that the stored number is kept.
    EXPECT_EQ(text(*w, "txtSmartText_2"), "R9");
}

TEST_F(VoucherWindowTest, TotalsCountTheLinesDownToTheFirstWithoutASide)
{
    auto w = shown(16);
    line(*w, 1, "D", "Account A", "1234.5", "");
    line(*w, 2, "C", "Account B", "", "1000");
    line(*w, 4, "C", "Account C", "", "99");
    w->CalculateTotal();
    EXPECT_EQ(text(*w, "lblLabel_4"), "1,234.50");
    EXPECT_EQ(text(*w, "lblLabel_5"), "1,000.00");
}

TEST_F(VoucherWindowTest, BalancingAmountIsWhatTheLinesAboveLack)
{
    auto w = shown(16);
    line(*w, 1, "D", "Account A", "500.00", "");
    line(*w, 2, "C", "Account B", "", "300.00");
    // The third line's account has just been chosen.
    line(*w, 3, "C", "Account C", "", "");
    EXPECT_EQ(w->GetBalanceAmount(QStringLiteral("Combo"), 3), 200);
    // From the amount editor on a line without account: every line with a side counts.
    auto other = shown(16);
    line(*other, 1, "D", "Account A", "500.00", "");
    line(*other, 2, "C", "", "", "");
    EXPECT_EQ(other->GetBalanceAmount(QStringLiteral("Text"), 2), 500);
}

// The first line's side depends on the type, and once debit and credit are equal the next line is
// given the opposite side: a receipt starts with C and goes on with D.
TEST_F(VoucherWindowTest, SidesFollowTheTypeAndTheTotals)
{
    const struct
    {
        int type;
        const char* first;
        const char* balanced;
    } cases[] = {{14, "C", "D"}, {19, "D", "C"}, {16, "D", "C"}, {15, "C", "D"}, {27, "D", "C"}, {28, "C", "D"}};
    for (const auto& c : cases) {
        auto w = shown(c.type);
        VSFlexGrid* g = w->VoucherGrid();
        g->Select(1, WVoucher::ColAccount);
        w->SetDefaultDrCr();
        EXPECT_EQ(g->TextMatrix(1, WVoucher::ColSide), c.first) << c.type;
        // A side already chosen stays.
        g->setTextMatrix(1, WVoucher::ColSide, "X");
        w->SetDefaultDrCr();
        EXPECT_EQ(g->TextMatrix(1, WVoucher::ColSide), "X");
        line(*w, 1, "C", "Account A", "", "1000.00");
        line(*w, 2, "D", "Account B", "1000.00", "");
        w->CalculateTotal();
        g->Select(2, WVoucher::ColDebit);
        w->FilterAccountList(true);
        w->SetNextDrCr();
        EXPECT_EQ(g->TextMatrix(3, WVoucher::ColSide), c.balanced) << c.type;
    }
    // Unequal totals: the side of the smaller one.
    auto receipt = shown(14);
    line(*receipt, 1, "C", "Account A", "", "1000.00");
    receipt->CalculateTotal();
    receipt->VoucherGrid()->Select(1, WVoucher::ColCredit);
    receipt->FilterAccountList(true);
    receipt->SetNextDrCr();
    EXPECT_EQ(receipt->VoucherGrid()->TextMatrix(2, WVoucher::ColSide), "D");
}

TEST_F(VoucherWindowTest, AccountListOffersTheAccountsOfTheTypeAndSide)
{
    // Added before the window opens, so that the account list loads it. Its alias CB gets a row of
    // its own in the list.
    addMaster(6120, 2, QStringLiteral("City Bank"), 1, QStringLiteral("CB"));
    auto w = shown(19);
    SmartComboList* list = w->AccountList();
    // Names of the rows not hidden by the filter, limited to codes above 6100. Sorting them keeps
    // the comparisons free of the list's own order.
    const auto offered = [&] {
        QStringList names;
        for (int row = 0; row < list->Rows(); ++row)
            if (!list->RowHidden(row) && list->TextMatrix(row, 1).toInt() > 6100)
                names << list->TextMatrix(row, 0);
        names.sort();
        return names;
    };
    // Loaded: every account, the one with an alias twice.
    EXPECT_EQ(offered().size(), 15);
    VSFlexGrid* g = w->VoucherGrid();
    // The cell first: arriving on a marked line's empty account would open the editor.
    g->Select(2, WVoucher::ColAccount);
    g->setTextMatrix(2, WVoucher::ColSide, "C");
    // With false the list is filtered for the current line and nothing else happens; with true the
    // editor and the list are also opened on the current cell, which EditRow and EditCol then
    // report.
    w->FilterAccountList(false);
    EXPECT_EQ(offered(), (QStringList{"CB", "City Bank", "Overdraft", "Petty Cash", "State Bank"}));
    // The editor is neither moved nor shown without being asked.
    EXPECT_FALSE(w->AccountEditor()->isVisible());
    EXPECT_EQ(w->EditRow(), 0);

    g->setTextMatrix(1, WVoucher::ColSide, "D");
    g->Select(1, WVoucher::ColAccount);
    w->FilterAccountList(true);
    // A payment's debit side offers the accounts its credit side leaves out. The two lists make 14
    // of the 15 entries, so one entry is offered on neither side.
    EXPECT_EQ(offered(), (QStringList{"Account A", "Account B", "Account C", "Capital", "Profit Loss", "Purchase Acc",
                                      "Rent", "Sales Acc", "VAT"}));
    EXPECT_TRUE(w->AccountEditor()->isVisible());
    EXPECT_TRUE(w->AccountList()->isVisible());
    EXPECT_EQ(w->EditRow(), 1);
    EXPECT_EQ(w->EditCol(), WVoucher::ColAccount);

    // A switch to a journal applies the journal's rule at once.
    company->ConfigVoucherEntry()->setAllowCashInJournal(true);
    w->ReSetVoucher(16);
    EXPECT_EQ(offered().size(), 15);
    // A reload shows every account again.
    w->ReSetVoucher(15);
    EXPECT_EQ(offered().size(), 5);
    w->LoadAccountList();
    EXPECT_EQ(offered().size(), 15);
}

TEST_F(VoucherWindowTest, ClearingKeepsTypeAndDateForTheNextVoucher)
{
    auto w = shown(14);
    line(*w, 1, "C", "Account A", "", "10.00");
    line(*w, 2, "D", "Petty Cash", "10.00", "");
    w->CalculateTotal();
    w->findChild<SmartTextBox*>("txtSmartText_3")->setText("narration");
    // Stands in for a voucher loaded from storage. If the code outlived the clearing, the next
    // voucher would still be tied to this one.
    w->objTransVoucherMaster().setCode(5);
    w->ClearVoucher();
    EXPECT_EQ(w->objTransVoucherMaster().Code(), 0);
    EXPECT_EQ(w->objTransVoucherMaster().OperationMode(), 1);
    EXPECT_EQ(w->VoucherGrid()->TextMatrix(1, WVoucher::ColSide), "");
    EXPECT_EQ(w->VoucherGrid()->TextMatrix(2, WVoucher::ColAccount), "");
    // The serial numbers are in the grid too, so clearing the lines must leave them or write them
    // again.
    EXPECT_EQ(w->VoucherGrid()->TextMatrix(2, 0), "2.");
    EXPECT_EQ(w->VoucherGrid()->Row(), 1);
    EXPECT_EQ(text(*w, "lblLabel_4"), "0.00");
    EXPECT_EQ(text(*w, "txtSmartText_3"), "");
    // Clearing leaves the number empty and does not propose the next one, while the date stays.
    EXPECT_EQ(text(*w, "txtSmartText_2"), "");
    EXPECT_EQ(text(*w, "txtSmartText_1"), "20-05-2007");
    EXPECT_EQ(w->windowTitle(), "Receipt Voucher - Add");
}

TEST_F(VoucherWindowTest, ClosingAsksFirstAndNoKeepsTheWindow)
{
    // The answers in the order they are used: 1 refuses the first close and 0 accepts the second.
    MessageScript script({1, 0});
    QVariantMap properties{{"FormType", 19}};
    {
        // The driver has to be in place before Open, which does not return until the window is
        // closed. The second close is therefore needed for the test to end, and the question must
        // come up again for it.
        ModalDriver driver({[](QWidget* window) {
            auto* w = qobject_cast<WVoucher*>(window);
            w->findChild<SmartTextBox*>("txtSmartText_3")->setText("kept");
            w->close();
            EXPECT_TRUE(w->isVisible());
            EXPECT_EQ(w->findChild<SmartTextBox*>("txtSmartText_3")->text(), "kept");
            w->close();
        }});
        EXPECT_TRUE(clsWindowOpener::Open(QStringLiteral("frmTransVoucherAdd"), properties, nullptr));
    }
    EXPECT_EQ(script.texts(), (QStringList{"Do You Want Quit Now ???", "Do You Want Quit Now ???"}));
}

} // namespace
