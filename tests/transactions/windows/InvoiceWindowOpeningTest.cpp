/*
 * Opens the invoice window on a test company and checks what it shows, then what it writes when a
 * voucher is saved, modified or deleted. One fixture prepares the window and can store a sample
 * sale; a second one, derived from it, adds what saving needs and fills new sales. Windows are
 * reached in two ways: built directly and loaded without being shown, or opened by name as a modal
 * window whose steps are queued beforehand. Message boxes are answered from a script of button
 * indexes that also records their texts, so a test proves both what was asked and what was not.
 * Database rows are then read back to confirm the effect.
 */
#include "transactions/InvoiceFixture.h"
#include "ui/modTwips.h"
#include "TestDates.h"
#include "support/MessageScript.h"
#include "support/EntryWindowInspect.h"
#include "support/ModalDriver.h"

#include "SmartComboList.h"
#include "SmartStatusBar.h"
#include "SmartTextBox.h"
#include "clsConfigFeatureAccount.h"
#include "clsConfigFeatureInvoice.h"
#include "clsConfigFeatureVoucherEntry.h"
#include "clsConfigInvLabel.h"
#include "clsConfigPrintControl.h"
#include "clsOleColor.h"
#include "clsError.h"
#include "clsWindowOpener.h"
#include "frmTransInvAdd.h"
#include "modPassword.h"
#include "modEntryFunction.h"
#include "modInvoiceColumns.h"
#include "modSetting.h"
#include "ui/VSFlexGrid.h"

#include <QDir>
#include <QFile>
#include <QColorDialog>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QPushButton>
#include <functional>

#include <gtest/gtest.h>

namespace {

namespace col = modInvoiceColumns;
using W = frmTransInvAdd;
// Codes of the two unit masters that storeSale() inserts. They and the conversion row's 9103 are
// fixed numbers, so each test calls storeSale() once and reopens that voucher as often as it
// needs.
constexpr qint32 kOpeningBox = 9101;
constexpr qint32 kOpeningPcs = 9102;

// Keeps the window registered by name for the length of a test and offers two ways in. inspect()
// goes through the registered name and its properties, while opened() uses the setters and
// Form_Load directly and leaves the window hidden.
class InvoiceOpeningTest : public InvoiceTest
{
protected:
    // The base fixture comes first because the steps after it work on the company and database it
    // prepares. Registration has to precede any opening by name, which inspect() and the
    // ModalDriver tests depend on.
    void SetUp() override
    {
        InvoiceTest::SetUp();
        W::Register();
        // The start of the program leaves an empty item list design.
        PrepareForTheWindow();
    }
    // Undoes SetUp in reverse: the name is withdrawn while the base environment still stands, so
    // no later test finds a registration left over from this one.
    void TearDown() override
    {
        clsWindowOpener::Unregister(QStringLiteral("frmTransInvAdd"));
        InvoiceTest::TearDown();
    }

    // `check` receives the typed window once it has been opened with the properties. Expectations
    // that need real focus or the opening by name belong here rather than on a window from
    // opened().
    void inspect(QVariantMap properties, const std::function<void(W&)>& check)
    {
        InspectEntryWindow<W>(QStringLiteral("frmTransInvAdd"), std::move(properties), check);
    }

    // A window set up as it opens, not shown.
    std::unique_ptr<W> opened(int type, int invoiceCode = 0, bool secondCopy = false)
    {
        // Type, voucher code and copy flag are set before Form_Load because loading depends on
        // them: they decide the heading, the operation mode and whether stored contents are read.
        // Code 0 means a new voucher. The caller owns the window and calls show() itself when a
        // test needs it visible.
        auto w = std::make_unique<W>();
        w->setFormType(type);
        w->setInvoiceCode(invoiceCode);
        w->setSecondCopy(secondCopy);
        w->Form_Load();
        return w;
    }

    static QString heading(W& w) { return w.Label(col::Label::Heading)->text(); }
    // Tests the widget's own hidden flag instead of isVisible(). Windows from opened() are not
    // shown, and a child of an unshown window reports isVisible() as false even when the layout
    // meant it to appear. A null widget counts as not shown.
    static bool shown(QWidget* widget) { return widget && !widget->isHidden(); }

    // Deletes before inserting so that exactly one LastInvoice row exists however often a test
    // calls it. The value is stored as text, which lets a test plant something that is not a
    // number.
    void rememberLastInvoice(const QString& value)
    {
        db().execute("DELETE FROM ENTRY_CONFIG WHERE CONFIG_TYPE = 'LastInvoice'");
        db().execute("INSERT INTO ENTRY_CONFIG (CONFIG_TYPE, CONFIG_ON, CONFIG_VALUE) VALUES ('LastInvoice', '', ?)",
                     {value});
    }

    // A sale of one line sold in boxes of twelve pieces (2 boxes, stored as 24 pieces, amount
    // 100 with a tax of 12.50), one returned line and a freight of 20; its voucher code.
    long storeSale(int type = 9, long againstInvoice = 0)
    {
        // The two units and the conversion of twelve between them must exist before the voucher is
        // saved, as the sale is entered in boxes but kept in pieces.
        db().execute("INSERT INTO Master (Code, MasterType, Name, B11) VALUES (?, 8, 'Box', 0)", {kOpeningBox});
        db().execute("INSERT INTO Master (Code, MasterType, Name, B11) VALUES (?, 8, 'Pcs', 0)", {kOpeningPcs});
        db().execute("INSERT INTO Master (Code, MasterType, Name, CM1, CM2, D1, B11) VALUES (9103, 16, 'Box-Pcs', ?, ?, "
                     "12, 0)",
                     {kOpeningBox, kOpeningPcs});
        // Makes Pcs the unit of the first item itself. With the line sold in Box, the stored 24
        // and the shown 2 then differ by the factor 12, which is what the reading tests look for.
        db().execute("UPDATE Master SET CM1 = ? WHERE Code = ?", {kOpeningPcs, kItem[0]});
        InvoiceWindow w;
        // The first line is 24 pieces at 4.1667, about 100. The second is 3 at 10, making 30, and
        // its last argument, -2, is the inventory code that marks it as the returned line when the
        // sale is shown again.
        w.lines = {GridLine(kItem[0], 24, 4.1667, 100), GridLine(kItem[1], 3, 10, 30, 0, -2)};
        w.sundries = {GridSundry(kFreight, "A", 20)};
        auto fill = w.detail.Events().ControlToClass;
        w.detail.Events().ControlToClass = [&](bool& last) {
            fill(last);
            if (w.detail.SerialNumber() == 1) {
                w.detail.setUnitCode(kOpeningBox);
                w.detail.setTaxPercent(12.5);
                w.detail.setTaxAmount(12.5);
            }
        };
        // The totals must agree with the rows above: 100 + 30 = 130 for the items, and 130 + 12.50
        // tax + 20 freight = 162.50 for the bill.
        w.setHeader(type, kMay15, 130, 162.5, QStringLiteral("S-7"));
        // Zero means the voucher stands against no other invoice. The test on clearing passes a
        // made-up code here to see it loaded and then forgotten.
        w.header.setInvoiceCode(againstInvoice);
        w.header.setNarration(QStringLiteral("Diwali order"));
        // EXPECT is used because the method returns a value, and the ASSERT macros only compile in
        // functions returning void. A failed save is therefore reported, but the code is still
        // returned and the test goes on.
        EXPECT_TRUE(w.save(1));
        return w.header.Code();
    }
};

TEST_F(InvoiceOpeningTest, EachTypeOpensWithItsHeadingAndKeyHelp)
{
    // The sale and purchase keys end the help of every non-stock type below, so they are written
    // once and each case adds only what its switches put in front.
    const QString none = QStringLiteral("F8=>Sales  F9=>Purchase");
    const QString stock = QStringLiteral("F6=>Opening Stock  F7=>Shortage Stock  F8=>Excesses Stock");
    const struct
    {
        // Each case pairs a type with the three company switches and the exact key help expected.
        // The labels depend on the combination: a purchase with both orders and returns on reads
        // "Sales Ord/Ret", whereas a sale with returns alone reads "Sales Return". Type 31 has all
        // three on and still shows only the stock keys, so the switches do not leak into the stock
        // types.
        int type;
        const char* caption;
        bool orders, returns, approvals;
        QString keys;
    } cases[] = {
        {9, "Sales", false, true, false, "F4=>Sales Return  F5=>Purch Return  " + none},
        {2, "Purchase", true, true, true,
         "F4=>Sales Ord/Ret  F5=>Purch Ord/Ret  F6=>Approval Issue  F7=>Approval Received  " + none},
        {12, "Sales Order", true, false, false, "F4=>Sales Order  F5=>Purch Order  " + none},
        {13, "Purchase Order", false, false, true, "F6=>Approval Issue  F7=>Approval Received  " + none},
        {3, "Sales Return", false, false, false, none},
        {10, "Purchase Return", false, false, false, none},
        {4, "Approval Receipt", false, false, false, none},
        {11, "Approval Issue", false, false, false, none},
        {5, "Stock Transfer", false, false, false, none},
        {31, "Opening Stock", true, true, true, stock},
        {32, "Excesses Stock", false, false, false, stock},
        {33, "Short Stock", true, false, false, stock},
    };
    for (const auto& c : cases) {
        // All three switches are set for every case, including those that are off, since the
        // company object is shared by the loop and would otherwise carry over the previous case's
        // values.
        company->ConfigInventory()->setOrderProcessing(c.orders);
        company->ConfigInventory()->setEnableReturnGoods(c.returns);
        company->ConfigInventory()->setEnableMatIssRcpt(c.approvals);
        const QString caption = QString::fromLatin1(c.caption);
        inspect({{"FormType", c.type}}, [&](W& w) {
            EXPECT_EQ(w.windowTitle(), caption + " - Add") << c.type;
            EXPECT_EQ(heading(w), "Add " + caption + " Invoice");
            EXPECT_EQ(w.StatusBar()->Message(), c.keys) << c.type;
            EXPECT_EQ(w.KeyHelp()->text().split('\n'),
                      QStringList({"Alt+V=>Add Voucher  Alt+L=>Ledger  F4=>StdNarr.",
                                   "Del=>Delete Row  Alt+D=>Delete  Alt+C,F3=>New Master",
                                   "F12=>Save  Ctrl+R=>Last Narration  Alt+E=>DuplicateItemDetail  Ctrl+D=>Cancelled  "
                                   "Ctrl+F=>Find"}));
            // Button 1 is disabled for a new voucher and enabled for a stored one, as the stored
            // sale test shows. Operation mode 1 likewise goes with a new voucher and 2 with a
            // loaded one.
            EXPECT_FALSE(w.Button(1)->isEnabled());
            EXPECT_EQ(w.objTransInvoiceMaster().OperationMode(), 1);
            EXPECT_EQ(w.objTransVchInfo().OperationMode(), 1);
        });
    }
}

TEST_F(InvoiceOpeningTest, WithoutATypeTheLastInvoiceOfThisWindowOrSales)
{
    // Type 2 keeps its own width of the item name column.
    db().execute("UPDATE GridConfig SET D1 = 4005 WHERE Code = 2 AND SubCode = 1 AND CM1 = 3");
    const struct
    {
        // The null case has to stay first: nothing in the loop removes a remembered row, it is
        // only replaced, so a later null would still find the previous value. "19" and "abc" both
        // fall back to 9, one being a number that is no offered type and the other no number at
        // all, while "33" shows that stock types are remembered too.
        const char* remembered; // null: nothing remembered
        int type;
    } cases[] = {{nullptr, 9}, {"2", 2}, {"19", 9}, {"abc", 9}, {"33", 33}};
    for (const auto& c : cases) {
        if (c.remembered)
            rememberLastInvoice(QString::fromLatin1(c.remembered));
        inspect({}, [&](W& w) {
            EXPECT_EQ(w.FormType(), c.type) << (c.remembered ? c.remembered : "none");
            // Compares two conditions, so it fails both when type 2 lacks its own width and when
            // another type picks it up. This shows the grid was laid out for the type finally
            // resolved, not for one assumed before the remembered value was read.
            EXPECT_EQ(w.ItemGrid().ColWidthAsGiven(col::Item::ItemName) == 4005, c.type == 2);
        });
    }
}

TEST_F(InvoiceOpeningTest, ANewVoucherGetsItsDateAndNumberButAPurchaseNoNumber)
{
    auto sale = opened(9);
    // The weekday label is derived from the date: 20 May 2007 was a Sunday. The sale's number is 1
    // because the database holds no sale yet, while the purchase leaves the field empty for the
    // user to type.
    EXPECT_EQ(sale->Text(col::Header::Date)->text(), "20-05-2007");
    EXPECT_EQ(sale->Label(col::Label::DateWeekDay)->text(), "(Sun)");
    EXPECT_EQ(sale->Text(col::Header::VchNo)->text(), "1");
    auto purchase = opened(2);
    EXPECT_EQ(purchase->Text(col::Header::Date)->text(), "20-05-2007");
    EXPECT_EQ(purchase->Text(col::Header::VchNo)->text(), "");
    EXPECT_EQ(purchase->SpecialKey(1)->text(), "F3=>Purch Return In Purch");
}

TEST_F(InvoiceOpeningTest, StockTypesHaveFifteenLinesNoSundriesAndCentresForParties)
{
    // Both settings are turned on so that centre and sale type would appear on an ordinary bill,
    // as the sale at the end confirms. Their absence on types 31 to 33 is then due to the type and
    // not to a setting that is off.
    company->ConfigInventory()->setMaintainMultiGodown(true);
    company->ConfigAccount()->setMaintainSalesPurchType(true);
    for (int type : {31, 32, 33}) {
        auto w = opened(type);
        EXPECT_FALSE(shown(&w->SundryGrid())) << type;
        // The row height is in twips and the widget's height in pixels, hence the division. The
        // row count is fixed at 15 here because these types have no sundry grid sharing the space.
        EXPECT_EQ(w->ItemGrid().height(), (15 * w->ItemGrid().RowHeight(0) + 45) / modTwips::TwipsPerPixel());
        EXPECT_EQ(w->Label(col::Header::Party)->text(), "Mat.Center");
        for (int hidden : {col::Header::Customer, col::Header::MatCentre, col::Header::SaleType, col::Header::AccountOf,
                           col::Header::StockDate})
            EXPECT_FALSE(shown(w->Label(hidden))) << type << " " << hidden;
        // For stock types the party field lists centres instead of accounts; a row index of 0 or
        // more means that the name was found.
        EXPECT_GE(w->ComboList(col::Header::Party)->FindRow("Centre A", 0, 0, false, true), 0);
    }
    auto transfer = opened(5);
    EXPECT_EQ(transfer->Label(col::Header::Party)->text(), "To Center");
    EXPECT_EQ(transfer->Label(col::Header::MatCentre)->text(), "From");
    EXPECT_TRUE(shown(&transfer->SundryGrid()));
    auto sale = opened(9);
    EXPECT_TRUE(shown(sale->Label(col::Header::SaleType)));
    EXPECT_TRUE(shown(sale->Label(col::Header::MatCentre)));
}

// With Maintain Multi Godowns on, a new sale and a new purchase start on the centre, which heads
// the header, holding the company's own (Main Godown), never the first by name (Centre A); Enter
// goes on to the date, or past it where the company skips the date. A transfer starts on From,
// empty, for the clerk to choose.
TEST_F(InvoiceOpeningTest, ABillKeepingGodownsStartsOnTheCompanysOwnCentre)
{
    company->ConfigInventory()->setMaintainMultiGodown(true);
    const struct
    {
        int type;
        bool skipDate;
        const char* centre;
        // For the transfer this value is not read, as the check returns before Enter is pressed.
        int afterEnter; // the header field Enter moves to
    } cases[] = {{9, false, "Main Godown", col::Header::Date},
                 {2, false, "Main Godown", col::Header::Date},
                 {9, true, "Main Godown", col::Header::VchNo},
                 {5, false, "", col::Header::Date}};
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("type %1, skip date %2").arg(c.type).arg(c.skipDate).toStdString());
        company->ConfigVoucherEntry()->setSkipDate(c.skipDate);
        inspect({{"FormType", c.type}}, [&](W& w) {
            // Focus is read from the application, so this needs a window really opened; one from
            // opened() is hidden and would hold no focus.
            SmartTextBox* centre = w.Combo(col::Header::MatCentre);
            EXPECT_EQ(QApplication::focusWidget(), centre);
            EXPECT_EQ(centre->text(), QString::fromLatin1(c.centre));
            // Leaves only the lambda, and the loop goes on. The transfer starts with an empty
            // centre, so there is no filled field for Enter to move on from.
            if (c.type == 5)
                return;
            QTest::keyClick(centre, Qt::Key_Return);
            EXPECT_EQ(QApplication::focusWidget(), w.Text(c.afterEnter));
        });
    }
    // Puts the switch back, because the loop leaves it at whatever the last case set.
    company->ConfigVoucherEntry()->setSkipDate(false);
}

TEST_F(InvoiceOpeningTest, QuitQuestionAnsweredNoKeepsTheWindowAndYesClosesIt)
{
    // Answers are button indexes taken in order: 1 is No for the first quit question and 0 is Yes
    // for the second. Two recorded texts at the end prove that the question came back after it had
    // been refused.
    MessageScript script({1, 0});
    bool keptOpen = false;
    {
        // Open() does not return until the window has closed, so the steps are handed to the
        // driver first and run while Open() is waiting. Results leave the lambda through captured
        // variables and are checked afterwards.
        ModalDriver driver({[&](QWidget* window) {
            auto* w = qobject_cast<W*>(window);
            ASSERT_NE(w, nullptr);
            w->Text(col::Header::Narration)->setFocus();
            pressEscTwice(w);
            keptOpen = w->isVisible();
            pressEscTwice(w);
        }});
        QVariantMap properties{{"FormType", 9}};
        EXPECT_TRUE(clsWindowOpener::Open(QStringLiteral("frmTransInvAdd"), properties, nullptr));
    }
    EXPECT_TRUE(keptOpen);
    EXPECT_EQ(script.texts(), QStringList({"Do You Want Quit Now ???", "Do You Want Quit Now ???"}));
}

TEST_F(InvoiceOpeningTest, AColourChosenForSalesIsKeptForEverySalesWindowOnly)
{
    const quint32 green = 0x00C000;
    {
        auto w = opened(9);
        // Zero is not taken as a colour to keep. It writes nothing while the setting is empty, and
        // after green has been stored it leaves green in place, which is why it is tried on both
        // sides of the real choice.
        w->SetBackColorForType(0);
        EXPECT_EQ(modGloble::GetSetting1("BackColor", "Sale"), "");
        w->SetBackColorForType(green);
        // The colour is kept as decimal text, so 0x00C000 is stored as 49152. The hexadecimal form
        // tried at the end is therefore not read, and the purchase window keeps the default
        // colour.
        EXPECT_EQ(modGloble::GetSetting1("BackColor", "Sale"), QString::number(green));
        w->SetBackColorForType(0);
        EXPECT_EQ(modGloble::GetSetting1("BackColor", "Sale"), QString::number(green));
    }
    // New windows are opened here because the first one already had the colour applied; only a
    // fresh one proves it is read back from the setting, and only for the type it was chosen for.
    EXPECT_EQ(clsOleColor::FromColor(opened(9)->palette().color(QPalette::Window)), green);
    EXPECT_EQ(clsOleColor::FromColor(opened(2)->palette().color(QPalette::Window)), clsOleColor::FormBackColor);
    // Only a decimal number is a colour.
    modGloble::UpdateSetting("BackColor", "Purc", "&H00FF00");
    EXPECT_EQ(clsOleColor::FromColor(opened(2)->palette().color(QPalette::Window)), clsOleColor::FormBackColor);
}

TEST_F(InvoiceOpeningTest, AStoredSaleShowsItsHeaderLinesAndSundries)
{
    const long code = storeSale();
    auto w = opened(9, int(code));
    EXPECT_EQ(heading(*w), "Modify Sales Invoice");
    EXPECT_EQ(w->windowTitle(), "Sales - Modify");
    EXPECT_TRUE(w->Button(1)->isEnabled());
    EXPECT_EQ(w->objTransInvoiceDetail().OperationMode(), 2);
    EXPECT_EQ(w->Text(col::Header::VchNo)->text(), "S-7");
    EXPECT_EQ(w->Text(col::Header::Date)->text(), "15-05-2007");
    EXPECT_EQ(w->Label(col::Label::DateWeekDay)->text(), "(Tue)");
    EXPECT_EQ(w->Combo(col::Header::Party)->text(), "Ram Lal");
    EXPECT_EQ(w->Text(col::Header::Narration)->text(), "Diwali order");
    VSFlexGrid& g = w->ItemGrid();
    namespace I = col::Item;
    // Two boxes of twelve are stored as 24 pieces.
    const struct
    {
        int row, column;
        const char* text;
    } cells[] = {{1, I::ItemName, "Item 0"}, {1, I::Unit, "Box"},        {1, I::Qty, "2.00"},
                 {1, I::LoadedQty, "24"},    {1, I::Amount, "112.50"},   {1, I::TaxAmount, "12.50"},
                 {1, I::TaxPercent, "12.50"}, {2, I::ItemName, "Item 1"}, {2, I::InventoryCode, "-2"},
                 {3, I::ItemName, ""}};
    for (const auto& c : cells)
        EXPECT_EQ(g.TextMatrix(c.row, c.column), c.text) << c.row << ":" << c.column;
    EXPECT_EQ(g.Cell(flexcpForeColor, 2, I::ItemName).value<QColor>(), QColor(Qt::red));
    EXPECT_TRUE(g.Cell(flexcpFontBold, 2, I::Amount).toBool());
    EXPECT_TRUE(g.Cell(flexcpFontItalic, 2, I::Serial).toBool());
    EXPECT_FALSE(g.Cell(flexcpFontBold, 1, I::Amount).toBool());
    EXPECT_EQ(w->SundryGrid().TextMatrix(1, col::Sundry::Name), "Freight");
    EXPECT_EQ(w->SundryGrid().TextMatrix(1, col::Sundry::Amount), "20.00");
    EXPECT_EQ(w->SundryGrid().TextMatrix(2, col::Sundry::Name), "");
}

TEST_F(InvoiceOpeningTest, ADuplicateCopyIsANewVoucherWithTheStoredContents)
{
    const long code = storeSale();
    // The code says which voucher to read and SecondCopy makes the result a new one: contents load
    // as for a modification, but the modes are 1. The number is copied along with the rest, so
    // "S-7" appears instead of the next free number.
    inspect({{"FormType", 9}, {"InvoiceCode", int(code)}, {"SecondCopy", true}}, [&](W& w) {
        EXPECT_EQ(heading(w), "Add Duplicate Sales Invoice");
        EXPECT_EQ(w.windowTitle(), "Sales - Duplicate Copy");
        EXPECT_FALSE(w.Button(1)->isEnabled());
        EXPECT_EQ(w.objTransInvoiceMaster().OperationMode(), 1);
        EXPECT_EQ(w.objTransInvoiceSundry().OperationMode(), 1);
        EXPECT_EQ(w.ItemGrid().TextMatrix(1, col::Item::ItemName), "Item 0");
        EXPECT_EQ(w.Text(col::Header::VchNo)->text(), "S-7");
    });
}

TEST_F(InvoiceOpeningTest, ANewVoucherIsOfferedTheLastSundriesAtNoAmount)
{
    storeSale();
    auto w = opened(9);
    // Only the choice of sundries is carried over. The stored freight of 20 comes back as 0.00,
    // because the new voucher has no lines to charge it on yet.
    EXPECT_EQ(w->SundryGrid().TextMatrix(1, col::Sundry::Name), "Freight");
    EXPECT_EQ(w->SundryGrid().TextMatrix(1, col::Sundry::Amount), "0.00");
    EXPECT_EQ(w->SundryGrid().TextMatrix(1, col::Sundry::PercentCalculate), "100");
    EXPECT_EQ(w->SundryGrid().TextMatrix(2, col::Sundry::Name), "");
    // A purchase has no sale to take its sundries from.
    EXPECT_EQ(opened(2)->SundryGrid().TextMatrix(1, col::Sundry::Name), "");
}

TEST_F(InvoiceOpeningTest, TheBalanceLineShowsThePartysBalanceWithItsSide)
{
    company->setLastVoucherDate(QStringLiteral("31/05/2007"));
    const struct
    {
        // The sign of the ledger value gives the side and the amount is shown without it: negative
        // is Dr., positive is Cr., and zero has no side. Digits are grouped in the Indian way,
        // 12,34,567.50. "Nobody" is not in the list, so the -50 booked to Ram Lal must not show up
        // under that name.
        const char* party;
        double value;
        const char* caption;
    } cases[] = {{"Ram Lal", -1234567.5, "Current Balance = 12,34,567.50 Dr."},
                 {"Ram Lal", 1234567.5, "Current Balance = 12,34,567.50 Cr."},
                 {"Ram Lal", 0, "Current Balance = 0.00"},
                 {"Nobody", -50, "Current Balance = 0.00"}};
    for (const auto& c : cases) {
        // Voucher 900 is replaced in each round so that the balance is that one value and not a
        // running sum of the cases.
        db().execute("DELETE FROM Trans2 WHERE VchCode = 900");
        db().execute("INSERT INTO Trans2 (RecType, VchCode, MasterCode1, VchDate, VchType, Value1) VALUES (1, 900, ?, ?, "
                     "16, ?)",
                     {kParty, QDate(2007, 5, 1), c.value});
        auto w = opened(9);
        modEntryFunction::DataCombo_Let(*w->Combo(col::Header::Party), *w->ComboList(col::Header::Party),
                                        QString::fromLatin1(c.party));
        w->ShowCurrentBalance();
        EXPECT_EQ(w->Label(col::Label::Balance)->text(), c.caption) << c.value;
    }
}

TEST_F(InvoiceOpeningTest, ClearingEmptiesTheVoucherAndForgetsTheSaleAReturnWasMadeAgainst)
{
    // Type 3 is a sales return, and 4242 stands for the sale it was made against. The code needs
    // no real voucher behind it, as the test only follows the number through loading and clearing.
    const long code = storeSale(3, 4242);
    for (bool fromGrid : {false, true}) {
        auto w = opened(3, int(code));
        EXPECT_EQ(w->AgainstInvoiceCode(), 4242);
        // Must come before ClearControls(), which behaves differently by it: the party is kept
        // when saving from the grid and emptied otherwise. Everything checked below is the same in
        // both cases.
        w->setSaveFromGrid(fromGrid, false);
        w->ClearControls();
        EXPECT_EQ(w->AgainstInvoiceCode(), 0);
        EXPECT_EQ(w->Text(col::Header::VchNo)->text(), "");
        EXPECT_EQ(w->Combo(col::Header::Party)->text(), fromGrid ? "Ram Lal" : "");
        // Clearing keeps the voucher's own date, 15 May, and does not go back to the 20 May that a
        // new voucher gets.
        EXPECT_EQ(w->Text(col::Header::Date)->text(), "15-05-2007");
        EXPECT_EQ(w->ItemGrid().TextMatrix(1, col::Item::ItemName), "");
        // Row 2 was the returned line, so both its code of -2 and its bold type have to go. If the
        // formatting stayed, the next ordinary line typed there would look like a return.
        EXPECT_EQ(w->ItemGrid().TextMatrix(2, col::Item::InventoryCode), "");
        EXPECT_FALSE(w->ItemGrid().Cell(flexcpFontBold, 2, col::Item::Amount).toBool());
        EXPECT_EQ(w->SundryGrid().TextMatrix(1, col::Sundry::Name), "Freight");
        EXPECT_EQ(w->SundryGrid().TextMatrix(1, col::Sundry::Amount), "0.00");
        EXPECT_EQ(w->Label(col::Label::ItemTotal)->text(), "0.00");
        EXPECT_EQ(w->Label(col::Label::QtyTotal)->text(), "0.00");
        EXPECT_EQ(w->Label(col::Label::Balance)->text(), "Current Balance = 0.00");
    }
}

// The item list is loaded when the item column first needs it, by whichever way it is reached:
// the " None" row first, then every item by name with its code.
TEST_F(InvoiceOpeningTest, TheItemListHoldsEveryItemOnceTheItemColumnNeedsIt)
{
    // The list itself, not through the window's accessor that loads it.
    auto listOf = [](W& w) { return w.findChild<SmartComboList*>(QStringLiteral("vsfSmartCombo1_11")); };
    const std::pair<const char*, std::function<SmartComboList*(W&)>> ways[] = {
        {"editor takes the focus",
         [&](W& w) {
             // The event is sent directly because the window is hidden, and Qt puts off a
             // setFocus() on a hidden widget until it is shown. The editor would then never see
             // the focus arrive.
             QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
             QCoreApplication::sendEvent(w.CellEditor(col::Editor::Item), &in);
             return listOf(w);
         }},
        {"list shown",
         [&](W& w) {
             // The window is shown first, since showing a child of a hidden parent only marks it
             // and delivers no show event to load the list.
             w.show();
             listOf(w)->show();
             return listOf(w);
         }},
        {"editor list asked for", [](W& w) { return w.CellEditorList(col::Editor::Item); }}};
    for (const auto& [way, reach] : ways) {
        // A new window for each way: once loaded the list stays filled, and a second way tried on
        // the same window would pass without doing anything.
        auto w = opened(9);
        SmartComboList* list = reach(*w);
        ASSERT_NE(list, nullptr) << way;
        QStringList rows;
        for (int r = 0; r < list->Rows(); ++r)
            rows << list->TextMatrix(r, 0) + '|' + list->TextMatrix(r, 1);
        // Each row is name and code. The None row carries code 0 and begins with character 20, a
        // control character that is part of the stored text and has to be matched as well.
        EXPECT_EQ(rows, (QStringList{QString(QChar(20)) + " None|0", "Item 0|7001", "Item 1|7002", "Item 2|7003"}))
            << way;
        EXPECT_NE(w->Entry().ItemListRecordset, nullptr) << way;
    }
}

TEST_F(InvoiceOpeningTest, TheWindowsSurfaceOffersTheColourForItsTypeAndFieldsDoNot)
{
    auto w = opened(9);
    w->show();
    // A right click on a field must not bring up the colour menu. The point (2, 2) further down
    // lies on the window's bare surface near the corner, where no field takes the click.
    QTest::mouseClick(w->Text(col::Header::Narration), Qt::RightButton);
    EXPECT_FALSE(w->PopupMenu()->isVisible());
    QTest::mouseClick(w.get(), Qt::RightButton, {}, QPoint(2, 2));
    ASSERT_TRUE(w->PopupMenu()->isVisible());
    QStringList entries;
    for (QAction* action : w->PopupMenu()->actions())
        entries << (action->isSeparator() ? "-" : action->text());
    EXPECT_EQ(entries, QStringList({"Back Color for Current", "-", "Back Color for All Vouchers"}));
    w->PopupMenu()->hide();

    auto* current = w->PopupMenu()->findChild<QAction*>("mnuPopupSub_11");
    ASSERT_NE(current, nullptr);
    const QColor chosen(10, 20, 30);
    // Queued before trigger(), because the colour dialog is modal and trigger() returns only after
    // it has been closed.
    ModalDriver driver({[&](QWidget* window) {
        auto* dialog = qobject_cast<QColorDialog*>(window);
        ASSERT_NE(dialog, nullptr);
        dialog->setCurrentColor(chosen);
        dialog->accept();
    }});
    current->trigger();
    EXPECT_EQ(modGloble::GetSetting1("BackColor", "Sale"), QString::number(clsOleColor::FromColor(chosen)));
    EXPECT_EQ(w->palette().color(QPalette::Window), chosen);
}

// ---- storing from the window ----------------------------------------------------------------------

class InvoiceSaveTest : public InvoiceOpeningTest
{
protected:
    // PrepareForSaving() comes on top of the opening fixture's preparation, so the tests that only
    // open a window run without it.
    void SetUp() override
    {
        InvoiceOpeningTest::SetUp();
        PrepareForSaving();
    }
    // A new sale shown with the party and one line of `amount` per row named.
    std::unique_ptr<W> newSale(std::initializer_list<std::pair<int, double>> lines, const char* party = "Ram Lal")
    {
        // Shown before it is filled, as the saving tests send keys to the window or check whether
        // it is still visible afterwards.
        auto w = opened(9);
        w->show();
        fillSale(*w, lines, party);
        return w;
    }
    // The party and one line of `amount` per row named, in a sale window shown.
    static void fillSale(W& window, std::initializer_list<std::pair<int, double>> lines, const char* party = "Ram Lal")
    {
        W* w = &window;
        modEntryFunction::DataCombo_Let(*w->Combo(col::Header::Party), *w->ComboList(col::Header::Party),
                                        QString::fromLatin1(party));
        VSFlexGrid& g = w->ItemGrid();
        for (const auto& [row, amount] : lines) {
            namespace I = col::Item;
            // Cells are written straight into the grid, so nothing typed or picked from a list
            // supplies the hidden ones. The item and unit codes, rate factor and inventory code
            // therefore have to be given here. With quantity 1, the price equals the amount.
            g.setTextMatrix(row, I::ItemName, "Item 0");
            g.setTextMatrix(row, I::Size, "None");
            g.setTextMatrix(row, I::Shade, "None");
            g.setTextMatrix(row, I::ItemCode, QString::number(kItem[0]));
            g.setTextMatrix(row, I::UnitCode, QString::number(kUnit));
            g.setTextMatrix(row, I::Qty, "1");
            g.setTextMatrix(row, I::Price, QString::number(amount, 'f', 2));
            g.setTextMatrix(row, I::Amount, QString::number(amount, 'f', 2));
            g.setTextMatrix(row, I::RateFactor, "1");
            g.setTextMatrix(row, I::InventoryCode, "1");
        }
        // Comes last because the totals are worked out from the cells. Without it the bill would
        // be saved with the totals of an empty grid.
        w->DoAmountCalculation();
    }
    // Counts one Trans1 row per voucher; the item and ledger rows are in Trans2.
    qint64 vouchers() const { return count("SELECT COUNT(*) FROM Trans1"); }
};

TEST_F(InvoiceSaveTest, ApplyKeepsEveryColumnWidthOfTheType)
{
    auto w = opened(9);
    w->ItemGrid().setColWidth(col::Item::ItemName, 3330);
    // The button is shown beforehand so that finding it hidden afterwards is the work of
    // ApplyCommand() and not its starting state.
    w->Button(2)->show();
    w->ApplyCommand();
    // Every column gets a row, not only the one changed. In these rows Code is the voucher type
    // and CM1 the column, so CM1 = 3 is the item name whose width was set to 3330.
    EXPECT_EQ(count("SELECT COUNT(*) FROM GridConfig WHERE Code = 9 AND SubCode = 1"), 52);
    EXPECT_EQ(count("SELECT D1 FROM GridConfig WHERE Code = 9 AND SubCode = 1 AND CM1 = 3"), 3330);
    EXPECT_TRUE(w->Button(2)->isHidden());
    EXPECT_EQ(opened(9)->ItemGrid().ColWidth(col::Item::ItemName), 3330);
}

TEST_F(InvoiceSaveTest, F12StoresANewSaleAndProposesTheNextNumber)
{
    auto w = newSale({{1, 250}, {2, 50}});
    MessageScript script({0});
    QTest::keyClick(w.get(), Qt::Key_F12);
    EXPECT_EQ(script.texts(), QStringList{"Invoice Successfully Saved"});
    EXPECT_EQ(vouchers(), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Trans2 WHERE RecType = 2"), 2);
    // D102 holds the sum of the two lines, 250 + 50 = 300. After saving, the window stays open and
    // is ready for the next sale: number 2, no party and no lines.
    EXPECT_EQ(count("SELECT D102 FROM Trans1"), 300);
    EXPECT_EQ(w->Text(col::Header::VchNo)->text(), "2");
    EXPECT_EQ(w->ItemGrid().TextMatrix(1, col::Item::ItemName), "");
    EXPECT_EQ(w->Combo(col::Header::Party)->text(), "");
    EXPECT_TRUE(w->isVisible());
}

// A new voucher proposes the sale or purchase type of the last voucher of its own kind saved;
// before any, the field stays empty (the first type of the list, "C/10%", is not proposed).
TEST_F(InvoiceSaveTest, ANewVoucherProposesTheTypeOfTheLastVoucherOfItsKind)
{
    company->ConfigAccount()->setMaintainSalesPurchType(true);
    // Opens a fresh window on every call, so the answer reflects what is stored at that moment.
    // The two calls just below have to come before the save, to show that nothing is proposed
    // while there is nothing to go by.
    const auto typeOf = [this](int type) { return opened(type)->Combo(col::Header::SaleType)->text(); };
    EXPECT_EQ(typeOf(10), "");
    EXPECT_EQ(typeOf(2), "");
    auto w = opened(10);
    w->show();
    modEntryFunction::DataCombo_Let(*w->Combo(col::Header::SaleType), *w->ComboList(col::Header::SaleType),
                                    QStringLiteral("VAT/12.5%"));
    fillSale(*w, {{1, 250}});
    MessageScript script({0});
    QTest::keyClick(w.get(), Qt::Key_F12);
    ASSERT_EQ(script.texts(), QStringList{"Invoice Successfully Saved"});
    // Confirms that the type chosen in the field was stored with the voucher, as code 534; the
    // proposals checked next rest on that row.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Trans1 WHERE VchType = 10 AND CM1 = 534"), 1);
    // The window's next purchase return, and a purchase return opened afresh, propose it; a
    // purchase keeps to its own kind's.
    EXPECT_EQ(w->Combo(col::Header::SaleType)->text(), "VAT/12.5%");
    EXPECT_EQ(typeOf(10), "VAT/12.5%");
    EXPECT_EQ(typeOf(2), "");
}

// A new sale saved leaves nothing to lose: closing the window right after asks nothing.
TEST_F(InvoiceSaveTest, ClosingRightAfterANewSaleIsSavedAsksNothing)
{
    // Only one answer is provided, for the message that the sale was saved. A quit question would
    // add a second text and fail the comparison at the end.
    MessageScript script({0});
    bool closedAtOnce = false;
    {
        ModalDriver driver({[&](QWidget* window) {
            auto* w = qobject_cast<W*>(window);
            ASSERT_NE(w, nullptr);
            fillSale(*w, {{1, 250}});
            QTest::keyClick(w, Qt::Key_F12);
            w->Text(col::Header::Narration)->setFocus();
            pressEscTwice(w);
            closedAtOnce = !w->isVisible();
            // Reached only if the window is still open. Without this close, answered Yes, Open()
            // would keep waiting and the test would hang instead of failing.
            if (!closedAtOnce) {
                script.answer({0});
                w->close();
            }
        }});
        QVariantMap properties{{"FormType", 9}};
        EXPECT_TRUE(clsWindowOpener::Open(QStringLiteral("frmTransInvAdd"), properties, nullptr));
    }
    EXPECT_TRUE(closedAtOnce);
    EXPECT_EQ(script.texts(), QStringList{"Invoice Successfully Saved"});
    EXPECT_EQ(vouchers(), 1);
}

TEST_F(InvoiceSaveTest, AnIncompleteSaleIsRefusedWithItsMessageAndNothingStored)
{
    const struct
    {
        // One fault per case. The last one fills rows 1 and 3, so the gap at row 2 is what gets
        // refused; size and shade are set to "None" on the filled rows to keep them from being the
        // reason.
        const char* party;
        std::vector<std::pair<int, double>> lines;
        const char* message;
    } cases[] = {{"", {{1, 10}}, "Party Name Must Be Enter"},
                 {"Ram Lal", {}, "Must Be Have One\r\nItem Name In Invoice"},
                 {"Ram Lal", {{1, 10}, {3, 10}}, "Please Specify Item Name"}};
    for (const auto& c : cases) {
        auto w = opened(9);
        w->show();
        modEntryFunction::DataCombo_Let(*w->Combo(col::Header::Party), *w->ComboList(col::Header::Party),
                                        QString::fromLatin1(c.party));
        for (const auto& [row, amount] : c.lines) {
            w->ItemGrid().setTextMatrix(row, col::Item::ItemName, "Item 0");
            w->ItemGrid().setTextMatrix(row, col::Item::Size, "None");
            w->ItemGrid().setTextMatrix(row, col::Item::Shade, "None");
            w->ItemGrid().setTextMatrix(row, col::Item::Amount, QString::number(amount));
        }
        MessageScript script({0});
        EXPECT_FALSE(w->SaveCommand());
        EXPECT_EQ(script.texts(), QStringList{QString::fromLatin1(c.message)}) << c.message;
        EXPECT_EQ(vouchers(), 0);
    }
}

TEST_F(InvoiceSaveTest, TheCreditLimitAsksOnlyWhenThisBillGoesBeyondIt)
{
    db().execute("UPDATE Master SET D2 = 50000 WHERE Code = ?", {kParty});
    db().execute("INSERT INTO Trans2 (RecType, VchCode, MasterCode1, VchDate, VchType, Value1) VALUES (1, 900, ?, ?, 16, "
                 "-45000)",
                 {kParty, QDate(2007, 5, 1)});
    company->setLastVoucherDate(QStringLiteral("31/05/2007"));
    const struct
    {
        // The party already owes 45,000 against a limit of 50,000. A bill of 5,000 brings it
        // exactly to the limit and is saved without a question; the question is for going beyond,
        // which the bill of 5,000.01 does.
        double bill;
        bool asked;
    } cases[] = {{5000, false}, {5000.01, true}};
    for (const auto& c : cases) {
        db().execute("DELETE FROM Trans1");
        auto w = newSale({{1, c.bill}});
        // Asked: the answer No keeps the voucher unstored.
        MessageScript script({c.asked ? 1 : 0});
        EXPECT_EQ(w->SaveCommand(), !c.asked) << c.bill;
        const QStringList expected =
            c.asked ? QStringList{"Exceeding Credit Limit\r\nCredit Limit : 50,000.00\r\nDo you want continue ???"}
                    : QStringList{"Invoice Successfully Saved"};
        EXPECT_EQ(script.texts(), expected);
    }
}

TEST_F(InvoiceSaveTest, AModifiedSaleIsStoredAgainAndTheWindowCloses)
{
    const long code = storeSale();
    auto w = opened(9, int(code));
    w->show();
    w->Text(col::Header::Narration)->setText("Changed");
    MessageScript script({0});
    EXPECT_TRUE(w->SaveCommand());
    // Lets pending events run before visibility is checked, since the window may still be closing
    // when SaveCommand() returns.
    QTest::qWait(20);
    EXPECT_EQ(script.texts(), QStringList{"Invoice Successfully Modified"});
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(vouchers(), 1);
    // The same voucher code with a count of 1 shows that the voucher was replaced under its own
    // code and not added a second time.
    EXPECT_EQ(db().scalar("SELECT VchCode FROM Trans1").toLongLong(), code);
    EXPECT_EQ(db().scalar("SELECT Narration1 FROM Trans1").toString(), "Changed");
    // Two boxes are stored as 24 pieces again.
    EXPECT_EQ(count(QStringLiteral("SELECT Abs(Value1) FROM Trans2 WHERE RecType = 2 AND MasterCode1 = %1").arg(kItem[0])),
              24);
}

TEST_F(InvoiceSaveTest, DeleteAsksAndRemovesEveryRowOfTheVoucher)
{
    const long code = storeSale();
    // No is tried before Yes because both rounds use the same stored sale, which the second
    // removes. Yes needs a further answer for the message confirming the deletion; No ends after
    // the question.
    for (int answer : {1, 0}) {
        auto w = opened(9, int(code));
        w->show();
        MessageScript script(answer == 0 ? std::vector<int>{0, 0} : std::vector<int>{1});
        EXPECT_EQ(w->DeleteCommand(), answer == 0);
        QStringList expected{"Are You Want Delete\r\nThis Voucher ???"};
        if (answer == 0)
            expected << "Invoice Successfully Deleted";
        EXPECT_EQ(script.texts(), expected);
        EXPECT_EQ(vouchers(), answer == 0 ? 0 : 1);
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Trans2 WHERE VchCode = %1").arg(code)) == 0, answer == 0);
    }
}

// Alt+D on a stored sale opened as the lists open it, while another copy holds the company in
// a save of its own: the voucher saves' Retry or Cancel. Cancel removes nothing and keeps the
// window; Retry, once the other copy has finished, deletes the sale whole.
TEST_F(InvoiceSaveTest, WhileAnotherCopySavesTheDeleteAsksRetryAndRetryDeletes)
{
    const long code = storeSale();
    db().setBusyTimeoutMs(50); // the program's 2 s, shortened
    auto other = anotherCopy();
    other->beginGroup();
    // The write inside the open group is what holds the lock; rollbackGroup() releases it later
    // and leaves the name unchanged.
    other->execute("UPDATE Master SET Name = 'Held' WHERE Code = ?", {kFreight});
    QStringList texts;
    int asked = 0;
    bool keptAfterCancel = false;
    bool closedByDelete = false;
    // Answers by content, not in a fixed order: every message other than the lock question gets
    // its first button. The first lock question gets Cancel (1). For the second, the other copy is
    // rolled back before Retry (0) is returned, so the retried delete finds the lock gone.
    clsInformation::SetAnswerer([&](const InformationMessage& m) {
        texts << m.text;
        if (m.text != clsError::LockedQuestion())
            return 0;
        EXPECT_EQ(m.captions, (QStringList{"&Retry", "&Cancel"}));
        if (++asked == 1)
            return 1;
        other->rollbackGroup(); // the other copy finishes before the user answers
        return 0;
    });
    {
        ModalDriver driver({[&](QWidget* window) {
            auto* w = qobject_cast<W*>(window);
            ASSERT_NE(w, nullptr);
            // Alt+D goes to the widget that has the focus, as it would from the keyboard. It is
            // pressed twice: the first attempt ends in Cancel and must leave window and voucher
            // alone, the second ends in Retry.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_D, Qt::AltModifier);
            keptAfterCancel = w->isVisible() && vouchers() == 1;
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_D, Qt::AltModifier);
            // A deleted voucher's window closes itself; one left open is closed here.
            QApplication::processEvents();
            closedByDelete = !w->isVisible();
            if (w->isVisible())
                w->close();
        }});
        clsWindowOpener::PropertyList properties{{QStringLiteral("FormType"), 9},
                                                 {QStringLiteral("InvoiceCode"), qint64(code)}};
        clsWindowOpener::Open(QStringLiteral("frmTransInvAdd"), properties, nullptr);
    }
    // The answerer refers to local variables of this test, so it has to be removed before they go
    // out of scope.
    clsInformation::SetAnswerer({});
    EXPECT_TRUE(closedByDelete);
    const QString question = "Are You Want Delete\r\nThis Voucher ???";
    // Each attempt asks to confirm and then meets the lock. Retry goes on with the deletion
    // without asking for confirmation again, so the question appears twice and not three times.
    EXPECT_EQ(texts, (QStringList{question, clsError::LockedQuestion(), question, clsError::LockedQuestion(),
                                  "Invoice Successfully Deleted"}));
    EXPECT_TRUE(keptAfterCancel);
    EXPECT_EQ(vouchers(), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Trans2 WHERE VchCode = %1").arg(code)), 0);
}

TEST_F(InvoiceSaveTest, SundryLedgerRowsAreNumberedAfterThePartyItemTaxAndCashRows)
{
    const struct
    {
        // The plain credit bill gives 3 even with two lines, so without an account per item the
        // number of lines does not matter. Cash payment raises it by two to 5, and five lines with
        // their own sales account raise it by five to 8. A change in how many ledger rows come
        // first has to be matched here, or sundry rows would share serial numbers with others.
        bool perItem;
        int lines;
        const char* payMode;
        long serial;
    } cases[] = {{true, 5, "Credit", 8}, {false, 1, "Cash", 5}, {false, 2, "Credit", 3}};
    for (const auto& c : cases) {
        company->ConfigInventory()->setSalePurchAccountOfItem(c.perItem);
        auto w = opened(9);
        w->show();
        modEntryFunction::DataCombo_Let(*w->Combo(col::Header::Party), *w->ComboList(col::Header::Party), "Ram Lal");
        modEntryFunction::DataCombo_Let(*w->Combo(col::Header::PayMode), *w->ComboList(col::Header::PayMode),
                                        QString::fromLatin1(c.payMode));
        namespace I = col::Item;
        for (int row = 1; row <= c.lines; ++row) {
            VSFlexGrid& g = w->ItemGrid();
            g.setTextMatrix(row, I::ItemName, "Item 0");
            g.setTextMatrix(row, I::Size, "None");
            g.setTextMatrix(row, I::Shade, "None");
            g.setTextMatrix(row, I::ItemCode, QString::number(kItem[0]));
            g.setTextMatrix(row, I::UnitCode, QString::number(kUnit));
            // The line's own sales account is filled in every case, so only the perItem switch
            // decides whether it gets a ledger row of its own.
            g.setTextMatrix(row, I::SalesAccCode, QString::number(kItemSales[0]));
            g.setTextMatrix(row, I::Qty, "1");
            g.setTextMatrix(row, I::Price, "100.00");
            g.setTextMatrix(row, I::TaxPercent, "12.50");
            g.setTextMatrix(row, I::TaxAmount, "12.50");
            g.setTextMatrix(row, I::Amount, "112.50");
            g.setTextMatrix(row, I::RateFactor, "1");
            g.setTextMatrix(row, I::InventoryCode, "1");
        }
        w->DoAmountCalculation();
        MessageScript script({0});
        EXPECT_TRUE(w->SaveCommand()) << c.lines;
        EXPECT_EQ(w->objTransInvoiceSundry().MasterSerialNumber(), c.serial) << c.lines << c.payMode;
    }
}

TEST_F(InvoiceSaveTest, AVoucherBeforeTheFreezeDateIsNeitherModifiedNorDeletedAndTheUserIsTold)
{
    const long code = storeSale();
    const struct
    {
        // The voucher is dated 15 May. A freeze date of 16 May puts it in the frozen period, while
        // a freeze date of 15 May does not, since only earlier dates are frozen. The refused case
        // runs first, so the stored narration is still the original when it is checked.
        QDate freeze;
        bool changed;
    } cases[] = {{kMay15.addDays(1), false}, {kMay15, true}};
    for (const auto& c : cases) {
        ASSERT_TRUE(company->SaveDataFreezeDate(c.freeze));
        auto w = opened(9, int(code));
        w->show();
        w->Text(col::Header::Narration)->setText("Changed");
        // The refused case shows two messages, one for the save and one for the delete, and the
        // script keeps collecting texts across both.
        MessageScript script(c.changed ? std::vector<int>{0} : std::vector<int>{0, 0});
        EXPECT_EQ(w->SaveCommand(), c.changed);
        // A refusal says why: the voucher lies before the data-freeze date.
        const QString frozen = QStringLiteral("Voucher Date %1 is before the Data Freeze Date %2.\r\n"
                                              "Vouchers of the frozen period can't be Added, Modified or Deleted.")
                                   .arg(kMay15.toString("dd-MM-yyyy"), c.freeze.toString("dd-MM-yyyy"));
        if (c.changed) {
            EXPECT_EQ(script.texts().size(), 1);
        } else {
            EXPECT_EQ(script.texts(), QStringList{frozen});
            EXPECT_FALSE(w->DeleteCommand());
            EXPECT_EQ(script.texts(), QStringList({frozen, frozen}));
        }
        EXPECT_EQ(db().scalar("SELECT Narration1 FROM Trans1").toString(), c.changed ? "Changed" : "Diwali order");
    }
}

TEST_F(InvoiceSaveTest, APurchaseThatWouldLeaveCashInCreditAsksFirst)
{
    db().execute("INSERT INTO Trans2 (RecType, VchCode, MasterCode1, VchDate, VchType, Value1) VALUES (1, 900, ?, ?, 16, "
                 "-1000)",
                 {kParty, QDate(2007, 5, 1)});
    company->setLastVoucherDate(QStringLiteral("31/05/2007"));
    auto w = opened(2);
    w->show();
    // Set on the window after opening it, so it holds for this window's save only.
    w->InvoiceSettings()->setNatveCashAlrm(true);
    modEntryFunction::DataCombo_Let(*w->Combo(col::Header::Party), *w->ComboList(col::Header::Party), "Ram Lal");
    namespace I = col::Item;
    VSFlexGrid& g = w->ItemGrid();
    for (const auto& [c, text] : std::initializer_list<std::pair<int, QString>>{
             {I::ItemName, "Item 0"}, {I::ItemCode, QString::number(kItem[0])}, {I::UnitCode, QString::number(kUnit)},
             {I::Qty, "1"}, {I::Price, "1500.00"}, {I::Amount, "1500.00"}, {I::RateFactor, "1"}, {I::InventoryCode, "1"}})
        g.setTextMatrix(1, c, text);
    w->DoAmountCalculation();
    MessageScript script({1});
    EXPECT_FALSE(w->SaveCommand());
    // The account stands at 1,000 on the debit side and the purchase takes 1,500, which leaves
    // 500.00 Cr. Answer 1 declines, so the save returns false and no voucher is stored.
    EXPECT_EQ(script.texts(), QStringList{"Negative Cash !!!\r\n        500.00 Cr        "});
    EXPECT_EQ(count("SELECT COUNT(*) FROM Trans1"), 0);
}

TEST_F(InvoiceSaveTest, ANumberTakenByAnotherVoucherIsRefusedButAModifiedOneKeepsItsOwn)
{
    const long code = storeSale();
    {
        // Saving the stored sale again under "S-7" must not count as a clash with itself.
        auto w = opened(9, int(code));
        w->show();
        MessageScript script({0});
        EXPECT_TRUE(w->SaveCommand());
        EXPECT_EQ(script.texts(), QStringList{"Invoice Successfully Modified"});
    }
    auto w = newSale({{1, 10}});
    // The number of the voucher just saved, typed again for the next one.
    for (const char* number : {"S-7", "1", "1"}) {
        w->Text(col::Header::VchNo)->setText(QString::fromLatin1(number));
        // A refused save leaves the lines in place and a successful one clears them. The grid is
        // therefore refilled only for the third number, after "1" has been stored.
        if (w->ItemGrid().TextMatrix(1, col::Item::ItemName).isEmpty()) {
            modEntryFunction::DataCombo_Let(*w->Combo(col::Header::Party), *w->ComboList(col::Header::Party), "Ram Lal");
            for (const auto& [c, text] : std::initializer_list<std::pair<int, QString>>{
                     {col::Item::ItemName, "Item 0"}, {col::Item::Size, "None"}, {col::Item::Shade, "None"},
                     {col::Item::ItemCode, QString::number(kItem[0])},
                     {col::Item::UnitCode, QString::number(kUnit)}, {col::Item::Qty, "1"}, {col::Item::Amount, "10"},
                     {col::Item::RateFactor, "1"}, {col::Item::InventoryCode, "1"}})
                w->ItemGrid().setTextMatrix(1, c, text);
        }
        // Worked out before the save. "S-7" belongs to the stored sale; the first "1" is free
        // while there is one voucher; the second "1" is taken, because by then there are two.
        const bool taken = QString::fromLatin1(number) == "S-7" || vouchers() == 2;
        // The company's types refuse a number that is taken.
        MessageScript script({0});
        const qint64 before = vouchers();
        EXPECT_EQ(w->SaveCommand(), !taken) << number;
        EXPECT_EQ(script.texts(), QStringList{QString::fromLatin1(taken ? "This Invoice Number\r\nAllReady Exist !!!"
                                                                        : "Invoice Successfully Saved")})
            << number;
        EXPECT_EQ(vouchers(), before + (taken ? 0 : 1));
    }
}

TEST_F(InvoiceSaveTest, ModifyingAndDeletingAskTheUsersPasswords)
{
    const long code = storeSale();
    company->UserMaster().setModifyPassword(HashPassword("mod9"));
    company->UserMaster().setDeletePassword(HashPassword("del7"));
    const struct
    {
        // The order matters, as all four cases share one voucher: two refusals, then a save, and
        // the delete that removes it last. The refusals cover the right password in the wrong
        // case, and the modify password given for a delete.
        bool deleting;
        const char* typed;
        bool done;
    } cases[] = {{false, "MOD9", false}, {true, "mod9", false}, {false, "mod9", true}, {true, "del7", true}};
    for (const auto& c : cases) {
        auto w = opened(9, int(code));
        w->show();
        // A successful delete shows a question and a confirmation, a successful save one message.
        // After a wrong password no answer is provided, as neither is expected to appear.
        MessageScript script(c.done ? (c.deleting ? std::vector<int>{0, 0} : std::vector<int>{0}) : std::vector<int>{});
        // Queued before the command is called, because the password prompt is modal and the
        // command waits for it.
        ModalDriver driver({[&](QWidget* prompt) {
            type(prompt, "txtSmartText_0", QString::fromLatin1(c.typed));
            QTest::keyClick(field(prompt, QStringLiteral("txtSmartText_0")), Qt::Key_Return);
        }});
        EXPECT_EQ(c.deleting ? w->DeleteCommand() : w->SaveCommand(), c.done) << c.typed;
        EXPECT_EQ(vouchers(), c.deleting && c.done ? 0 : 1);
    }
}

} // namespace
