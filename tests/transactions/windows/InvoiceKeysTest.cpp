#include <QRegularExpression>
#include "transactions/InvoiceFixture.h"
#include "support/MessageScript.h"
#include "support/ModalDriver.h"
#include "support/WindowsOpened.h"
#include "transactions/windows/ProgramPrinting.h"
#include "support/WindowKeys.h"
#include "printing/StandInPrinter.h"

#include "IMainWindow.h"
#include "SmartComboList.h"
#include "SmartTextBox.h"
#include "clsConfigFeatureAccount.h"
#include "clsConfigFeatureInventory.h"
#include "clsConfigFeatureVoucherEntry.h"
#include "clsOleColor.h"
#include "clsOpStockLines.h"
#include "clsPrintFile.h"
#include "clsWindowOpener.h"
#include "frmMasterItemOpStock.h"
#include "frmTransInvAdd.h"
#include "frmTransInvDetail.h"
#include "frmTransVoucherAdd.h"
#include "frmUtilVchType.h"
#include "modEntryFunction.h"
#include "modInvoiceColumns.h"
#include "modVoucherType.h"
#include "modInvoicePrinting.h"
#include "modMasterWindows.h"
#include "modPrintingWindows.h"
#include "modQueryWindows.h"
#include "modReportWindows.h"
#include "modSetting.h"
#include "modWindowRights.h"
#include "ui/VSFlexGrid.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTest>
#include <functional>
#include <set>

#include <QDate>
#include <gtest/gtest.h>

namespace {

namespace col = modInvoiceColumns;
namespace I = col::Item;
using W = frmTransInvAdd;

// A main window whose menus hide the voucher kinds and windows named.
class MenusWithout : public IMainWindow
{
public:
    // The object installs itself on construction, so the refusals apply from its declaration to
    // the end of its scope. Declare it after the steps that need full menus.
    MenusWithout(std::set<int> kinds, std::set<QString> windows) : m_kinds(std::move(kinds)), m_windows(std::move(windows))
    {
        IMainWindow::Install(this);
    }
    // Leaves no main window installed, rather than putting back an earlier one, so two of these
    // must not be nested.
    ~MenusWithout() override { IMainWindow::Install(nullptr); }
    // The second argument is not looked at: a kind in the set is refused whatever the caller
    // passes there.
    bool VoucherAllowed(int voucherType, bool) const override { return !m_kinds.count(voucherType); }
    bool WindowAllowed(const QString& window, int) const override { return !m_windows.count(window); }

private:
    std::set<int> m_kinds;
    std::set<QString> m_windows;
};

// Gives each test the registered windows and a known set of settings. Tests switch on the further
// settings they need before they call shown().
class InvoiceKeysTest : public InvoiceTest
{
protected:
    void SetUp() override
    {
        InvoiceTest::SetUp();
        // The program's windows the keys open, registered as the program registers them.
        W::Register();
        // Created anew for each test and dropped in TearDown before the base fixture is taken
        // down, so printing never outlives the company it was set up with.
        printing = std::make_unique<ProgramPrinting>();
        frmTransVoucherAdd::Register();
        modMasterWindows::Register();
        modReportWindows::Register();
        modQueryWindows::Register();
        // This one window serves two keys: it is the chooser of voucher types for F4 and F5, and
        // the list of print formats for Alt+P.
        clsWindowOpener::Register(QStringLiteral("frmUtilVchType"), [](QWidget* owner) { return new frmUtilVchType(owner); });
        PrepareForTheWindow();
        // A plain starting point with these three features off. With the series off the window
        // does not show that field, which is why a type switch can be expected to put the focus on
        // the date.
        company->ConfigAccount()->setMaintainSalesPurchType(false);
        company->ConfigInventory()->setMaintainMultiGodown(false);
        company->ConfigInventory()->setSalePurchAccountOfVoucher(false);
    }
    void TearDown() override
    {
        clsWindowOpener::Unregister(QStringLiteral("frmTransInvAdd"));
        printing.reset();
        InvoiceTest::TearDown();
    }

    // The window of a type (a stored voucher when code is given), shown and active.
    std::unique_ptr<W> shown(int type, long code = 0)
    {
        // Type and code are set before the window is shown. With code 0 the result is an empty
        // window headed "Add", with a stored code it is the loaded voucher headed "Modify". The
        // caller owns the window, and it goes away at the end of the caller's scope.
        auto w = std::make_unique<W>();
        w->setFormType(type);
        w->setInvoiceCode(int(code));
        // EXPECT and not ASSERT, since a gtest ASSERT returns without a value and does not compile
        // in a function that returns something.
        EXPECT_TRUE(WindowKeys::Show(*w));
        return w;
    }

    // Returns only when the key and the events it posted are dealt with. If the key opens a modal
    // window, that is after the window has closed, so whatever answers it must be set up before
    // the call.
    static void press(QWidget* at, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Lets pending focus and show events land first, so that the key meets the window in its
        // settled state.
        QApplication::processEvents();
        QTest::keyClick(at, key, modifiers);
        QApplication::processEvents();
    }
    // A key at the voucher number field (a header field that takes no function key).
    static void pressInHeader(W& w, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // The focus is moved as well as the key being sent there, so that the window does not take
        // the key for one pressed in the item grid after a test has worked in it.
        w.Text(col::Header::VchNo)->setFocus();
        press(w.Text(col::Header::VchNo), key, modifiers);
    }
    // Fills a row as if an item had been picked and typed. Rows count from 1, as row 0 holds the
    // captions. The item code is that of the first test item whatever name is passed, so another
    // name changes the text only.
    static void line(W& w, int row, double quantity, double price, const QString& item = QStringLiteral("Item 0"))
    {
        VSFlexGrid& g = w.ItemGrid();
        g.setTextMatrix(row, I::ItemName, item);
        g.setTextMatrix(row, I::Size, "None");
        g.setTextMatrix(row, I::Shade, "None");
        g.setTextMatrix(row, I::ItemCode, QString::number(kItem[0]));
        g.setTextMatrix(row, I::UnitCode, QString::number(kUnit));
        g.setTextMatrix(row, I::Qty, QString::number(quantity, 'f', 2));
        g.setTextMatrix(row, I::Price, QString::number(price, 'f', 2));
        g.setTextMatrix(row, I::RateFactor, "1");
        g.setTextMatrix(row, I::InventoryCode, "1");
        // Works out the amount of this one row, for example 2 at 10.5 gives 21.00. The totals
        // below the grid are a separate step, DoAmountCalculation, which the caller runs when it
        // needs them.
        w.DoItemCalculate(row, I::Price);
    }
    static void party(W& w, const QString& name)
    {
        // Passes the field and its list together, so that the text and the chosen list row agree.
        // The name may also be an alias.
        modEntryFunction::DataCombo_Let(*w.Combo(col::Header::Party), *w.ComboList(col::Header::Party), name);
    }
    // A voucher of the type stored through the window itself; its code.
    long store(int type, const QString& number, double amount)
    {
        // Goes through the same window as a user would, so the stored rows are those the window
        // writes itself. The window is closed on return, and later windows read the voucher from
        // the database.
        auto w = shown(type);
        party(*w, "Ram Lal");
        w->Text(col::Header::VchNo)->setText(number);
        line(*w, 1, 1, amount);
        // line() has worked out the row only; the bill's totals are brought up to date here,
        // before the save.
        w->DoAmountCalculation();
        MessageScript script({0});
        EXPECT_TRUE(w->SaveCommand()) << script.texts().join(" / ").toStdString();
        // Takes the highest code as that of the voucher just saved. This holds because the window
        // was opened without a code, so the save adds a voucher and does not change an older one.
        return long(db().scalar("SELECT MAX(VchCode) FROM Trans1").toLongLong());
    }
    static QString heading(W& w) { return w.Label(col::Label::Heading)->text(); }

    std::unique_ptr<ProgramPrinting> printing;
};

// ---- stepping through the stored vouchers ---------------------------------------------------------

TEST_F(InvoiceKeysTest, PageKeysStepThroughTheStoredVouchersOfTheTypeAndStopAtTheEnds)
{
    // Sales and a purchase are stored in mixed order, so stepping by code alone would land on P-9
    // between S-2 and S-3.
    const long first = store(9, "S-1", 100);
    store(9, "S-2", 200);
    store(2, "P-9", 50); // another type is never shown
    store(9, "S-3", 300);
    auto w = shown(9, first);
    SmartTextBox* number = w->Text(col::Header::VchNo);
    ASSERT_EQ(number->text(), "S-1");
    // All steps run in one window, so each starts where the one before it ended: S-1, S-2, S-3,
    // S-3, S-2, S-1, S-1, S-3, S-3. Shift makes no difference to Page Down, but Home needs Ctrl:
    // the plain Home of the last step leaves S-3 where a jump would show S-1.
    const struct
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* shows;
    } steps[] = {{Qt::Key_PageDown, Qt::NoModifier, "S-2"}, {Qt::Key_PageDown, Qt::ShiftModifier, "S-3"},
                 {Qt::Key_PageDown, Qt::NoModifier, "S-3"}, // the year's last voucher stays shown
                 {Qt::Key_PageUp, Qt::NoModifier, "S-2"},   {Qt::Key_Home, Qt::ControlModifier, "S-1"},
                 {Qt::Key_PageUp, Qt::NoModifier, "S-1"},   {Qt::Key_End, Qt::ControlModifier, "S-3"},
                 {Qt::Key_Home, Qt::NoModifier, "S-3"}};
    for (const auto& s : steps) {
        pressInHeader(*w, s.key, s.modifiers);
        EXPECT_EQ(number->text(), s.shows) << s.key;
    }
    // The whole voucher must have been loaded, not just its number: S-3 was stored with one line
    // of 300.
    EXPECT_EQ(w->ItemGrid().TextMatrix(1, I::Amount), "300.00");
    EXPECT_EQ(w->Label(col::Label::ItemTotal)->text(), "300.00");
    EXPECT_EQ(heading(*w), "Modify Sales Invoice");

    // The item grid keeps the keys for itself.
    w->ItemGrid().setFocus();
    press(&w->ItemGrid(), Qt::Key_PageUp);
    // The same key pressed in the header would have shown S-2.
    EXPECT_EQ(number->text(), "S-3");
}

TEST_F(InvoiceKeysTest, ANewVoucherDoesNotStepAndHasNoPrintDeleteOrCancelledMark)
{
    store(9, "S-1", 100);
    auto w = shown(9);
    // No answers are given, as none of these keys may ask anything while the voucher is not
    // stored.
    MessageScript script;
    for (const auto& [key, modifiers] : std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>>{
             {Qt::Key_PageUp, Qt::NoModifier},
             {Qt::Key_Home, Qt::ControlModifier},
             {Qt::Key_P, Qt::AltModifier},
             {Qt::Key_D, Qt::AltModifier},
             {Qt::Key_D, Qt::ControlModifier}})
        pressInHeader(*w, key, modifiers);
    // Code 0 is the mark of a voucher not yet saved; stepping to S-1 would have changed it.
    EXPECT_EQ(w->objTransInvoiceMaster().Code(), 0);
    EXPECT_EQ(heading(*w), "Add Sales Invoice");
    EXPECT_TRUE(w->CancelledLabel()->isHidden());
    EXPECT_TRUE(script.texts().isEmpty()) << script.texts().join(" / ").toStdString();
}

TEST_F(InvoiceKeysTest, CtrlDMarksAStoredVoucherCancelledAndTheSaveKeepsTheMark)
{
    const long code = store(9, "S-1", 100);
    {
        // The block closes this window before the voucher is opened again, so the second window
        // can know of the mark only from the database.
        auto w = shown(9, code);
        pressInHeader(*w, Qt::Key_D, Qt::ControlModifier);
        EXPECT_FALSE(w->CancelledLabel()->isHidden());
        pressInHeader(*w, Qt::Key_D, Qt::ControlModifier);
        EXPECT_TRUE(w->CancelledLabel()->isHidden());
        // Each press turns the mark over. After on and off, this third press leaves it on for the
        // save.
        pressInHeader(*w, Qt::Key_D, Qt::ControlModifier);
        MessageScript script;
        EXPECT_TRUE(w->SaveCommand());
    }
    // The mark is kept in B1 as -1 for true, so a test for 1 would fail.
    EXPECT_EQ(db().scalar("SELECT B1 FROM Trans1 WHERE VchCode = ?", {qint64(code)}).toInt(), -1);
    auto again = shown(9, code);
    EXPECT_FALSE(again->CancelledLabel()->isHidden());
}

TEST_F(InvoiceKeysTest, AltPAsksFirstAndOffersTheDesignedFormatsWhenNoneIsTheDefault)
{
    const long code = store(9, "S-1", 100);
    // Switches the sale type's print setting to designed formats. Alt+P is then tried three times:
    // answered No, answered Yes with no format stored, and answered Yes with one stored.
    db().execute("UPDATE PrintConfig SET B3 = -1 WHERE MasterCode = 11 AND MasterType = 9");
    auto w = shown(9, code);
    {
        // Answer 1 is No, so the key must end at the question without offering any formats.
        MessageScript script({1});
        WindowsOpened formats({QStringLiteral("frmUtilVchType")});
        pressInHeader(*w, Qt::Key_P, Qt::AltModifier);
        EXPECT_EQ(script.texts(), QStringList{"Do You Want Print Now ???"});
        EXPECT_TRUE(formats.opened.empty());
    }
    // Switched to designed formats before any was designed: the built-in layout prints, and
    // no empty list of formats is offered.
    {
        StandInPrinter lp;
        MessageScript script({0});
        WindowsOpened formats({QStringLiteral("frmUtilVchType")});
        pressInHeader(*w, Qt::Key_P, Qt::AltModifier);
        EXPECT_EQ(script.texts(), QStringList{"Do You Want Print Now ???"});
        EXPECT_TRUE(formats.opened.empty());
        // The print job may still be running when the key press returns, so its output is read
        // only after waiting for it.
        StandInPrinter::WaitForJobs();
        EXPECT_TRUE(clsPrintFile::Decode(lp.Printed()).contains(QStringLiteral("S-1")));
    }
    // ParentGrp 9 ties the format to the sale type, the same 9 that the list is later asked for in
    // FormString.
    db().execute("INSERT INTO Master (Code, MasterType, Name, ParentGrp, B2) VALUES (8801, 110, 'Sale Format', 9, 0)");
    // The real list of the type's formats is offered; left without a choice, nothing prints.
    WindowsOpened formats({QStringLiteral("frmUtilVchType")});
    MessageScript script({0});
    pressInHeader(*w, Qt::Key_P, Qt::AltModifier);
    // ASSERT, because the next lines read the first entry and there would be none if the list had
    // not been opened.
    ASSERT_EQ(formats.opened.size(), 1u);
    EXPECT_EQ(formats.opened[0].properties.value("FormType").toInt(), 49);
    EXPECT_EQ(formats.opened[0].properties.value("FormString").toString(), "9");
    EXPECT_EQ(script.texts(), QStringList({"Do You Want Print Now ???"}));
}

// ---- prices to zero -----------------------------------------------------------------------------

TEST_F(InvoiceKeysTest, F9InAStockVoucherAsksAndThenEveryTotalIsRecalculated)
{
    // With this setting prices are shown with three decimals while amounts keep two. That is why
    // the same zero is expected as "0.000" in the price column and "0.00" in the amount column.
    company->ConfigVoucherEntry()->setPrice3Digit(true);
    auto w = shown(31);
    line(*w, 1, 2, 10.5);
    line(*w, 2, 3, 4);
    // Gives the second line a tax, so that its tax amount and the tax total have something to lose
    // when the price goes to zero.
    w->ItemGrid().setTextMatrix(2, I::TaxPercent, "12.50");
    w->DoItemCalculate(2, I::TaxPercent);
    w->DoAmountCalculation();
    // Makes sure the total was filled to begin with; otherwise the zeros expected at the end would
    // prove nothing.
    ASSERT_NE(w->Label(col::Label::ItemTotal)->text(), "0.00");

    {
        // Answered No: the first line keeps its 2 at 10.5, which is 21.00. The type is checked
        // too, since in a sale the same F9 switches the voucher to a purchase.
        MessageScript script({1});
        pressInHeader(*w, Qt::Key_F9);
        EXPECT_EQ(script.texts(), QStringList{"Change Price to Zero\nfor All Items ???"});
        EXPECT_EQ(w->ItemGrid().TextMatrix(1, I::Amount), "21.00");
        EXPECT_EQ(w->FormType(), 31);
    }
    MessageScript script({0});
    pressInHeader(*w, Qt::Key_F9);
    for (int row : {1, 2}) {
        EXPECT_EQ(w->ItemGrid().TextMatrix(row, I::Price), "0.000") << row;
        EXPECT_EQ(w->ItemGrid().TextMatrix(row, I::Amount), "0.00") << row;
    }
    EXPECT_EQ(w->ItemGrid().TextMatrix(2, I::TaxAmount), "0.00");
    EXPECT_EQ(w->Label(col::Label::ItemTotal)->text(), "0.00");
    EXPECT_EQ(w->Label(col::Label::TaxTotal)->text(), "0.00");
    EXPECT_EQ(w->Label(col::Label::BillTotal)->text(), "0.00");
}

TEST_F(InvoiceKeysTest, F9StopsAtTheFirstLineWithoutAnItem)
{
    auto w = shown(33);
    line(*w, 1, 2, 10.5);
    // Row 2 is left without an item on purpose. The run down the lines ends there, so row 1 goes
    // to zero and row 3 keeps its 99.00.
    line(*w, 3, 1, 99);
    MessageScript script({0});
    pressInHeader(*w, Qt::Key_F9);
    // Two decimals here, as the three-decimal price setting is not switched on in this test.
    EXPECT_EQ(w->ItemGrid().TextMatrix(1, I::Price), "0.00");
    EXPECT_EQ(w->ItemGrid().TextMatrix(3, I::Price), "99.00");
    EXPECT_EQ(w->ItemGrid().TextMatrix(3, I::Amount), "99.00");
}

// ---- shade and size lines -----------------------------------------------------------------------

class InvoiceShadeKeysTest : public InvoiceKeysTest
{
protected:
    // F6 on the quantity of the item line at `row`; the detail window returns the lines.
    void shadeLines(W& w, int row, const std::vector<OpStockLine>& lines)
    {
        // F6 opens the detail window only from the quantity of an item line, and elsewhere it is a
        // type key, so both cell and focus are set first.
        w.ItemGrid().Select(row, I::Qty);
        w.ItemGrid().setFocus();
        // Set up before the key is pressed, because the detail window is modal and the press does
        // not return until it has closed. The lambda may refer to the arguments since it runs
        // inside this call.
        ModalDriver driver({[&](QWidget* window) {
            auto* detail = qobject_cast<frmMasterItemOpStock*>(window);
            ASSERT_NE(detail, nullptr);
            EXPECT_EQ(detail->ItemName(), "Item 0");
            EXPECT_EQ(detail->VchType(), w.FormType());
            clsOpStockLines entered;
            // Lines in clsOpStockLines count from 1, while the vector counts from 0.
            for (std::size_t i = 0; i < lines.size(); ++i)
                entered.setLine(int(i) + 1, lines[i]);
            // The lines are handed over before the close, as the invoice takes them when the
            // detail window has returned.
            detail->setLines(entered);
            detail->close();
        }});
        press(&w.ItemGrid(), Qt::Key_F6);
    }
    static OpStockLine shade(const char* shadeName, const char* size, double quantity)
    {
        // The codes are the same for all names, and differ from each other and from the MRP, so a
        // value written to the wrong column shows up in the test.
        OpStockLine l;
        l.shadeName = QString::fromLatin1(shadeName);
        l.sizeName = QString::fromLatin1(size);
        l.quantity = quantity;
        l.shadeCode = 11;
        l.sizeCode = 22;
        l.mrp = 15;
        return l;
    }
};

TEST_F(InvoiceShadeKeysTest, ThreeLinesOnRowFourFillRowsFourToSixWithTheirOwnAmounts)
{
    company->ConfigInventory()->setSepDiscountColumn(true);
    auto w = shown(2);
    // Three lines of 10.00 fill the rows above, so the new lines must start at the row of the key
    // and leave 30.00 standing over them.
    for (int row = 1; row < 4; ++row)
        line(*w, row, 1, 10);
    line(*w, 4, 1, 10.30);
    w->ItemGrid().setTextMatrix(4, I::DiscPercent, "10.00");
    w->DoItemCalculate(4, I::DiscPercent);
    shadeLines(*w, 4, {shade("Red", "8", 2.5), shade("Blue", "9", 1), shade("Blue", "10", 4)});
    VSFlexGrid& g = w->ItemGrid();
    // Each row takes the price 10.30 and the 10% discount of row 4 but its own quantity. Row 4:
    // 2.5 x 10.30 = 25.75, the discount 2.575 is rounded to 2.58, and 23.17 remains. Row 5: 10.30
    // less 1.03 is 9.27. Row 6: 41.20 less 4.12 is 37.08.
    const struct
    {
        int row;
        const char *shadeName, *size, *qty, *disc, *amount;
    } rows[] = {{4, "Red", "8", "2.50", "2.58", "23.17"},
                {5, "Blue", "9", "1.00", "1.03", "9.27"},
                {6, "Blue", "10", "4.00", "4.12", "37.08"}};
    for (const auto& r : rows) {
        EXPECT_EQ(g.TextMatrix(r.row, I::ItemName), "Item 0") << r.row;
        EXPECT_EQ(g.TextMatrix(r.row, I::Shade), r.shadeName) << r.row;
        EXPECT_EQ(g.TextMatrix(r.row, I::Size), r.size) << r.row;
        EXPECT_EQ(g.TextMatrix(r.row, I::Qty), r.qty) << r.row;
        EXPECT_EQ(g.TextMatrix(r.row, I::Disc), r.disc) << r.row;
        EXPECT_EQ(g.TextMatrix(r.row, I::Amount), r.amount) << r.row;
        EXPECT_EQ(g.TextMatrix(r.row, I::ShadeCode), "11") << r.row;
        EXPECT_EQ(g.TextMatrix(r.row, I::SizeCode), "22") << r.row;
    }
    // The cursor moves on to the item name of the first free row after the new lines, while
    // GridRow still names row 4, where F6 was pressed.
    EXPECT_EQ(g.Row(), 7);
    EXPECT_EQ(g.Col(), I::ItemName);
    EXPECT_EQ(w->GridRow(), 4);
    // 30.00 from rows 1 to 3, then 23.17 + 9.27 + 37.08 = 69.52, together 99.52. The total is
    // brought up to date by F6 itself, as the test does not ask for it.
    EXPECT_EQ(w->Label(col::Label::ItemTotal)->text(), "99.52");
}

TEST_F(InvoiceShadeKeysTest, AQuantityOfTwoAndAHalfAtTenThirtyIsTwentyFiveSeventyFive)
{
    auto w = shown(31);
    // The line starts with quantity 1, so an amount that was not worked out again would still read
    // 10.30.
    line(*w, 1, 1, 10.30);
    shadeLines(*w, 1, {shade("Red", "8", 2.5)});
    EXPECT_EQ(w->ItemGrid().TextMatrix(1, I::Amount), "25.75");
    EXPECT_EQ(w->ItemGrid().Row(), 2);
}

TEST_F(InvoiceShadeKeysTest, LinesStopAtTheLastRowOfTheGridWithAMessage)
{
    auto w = shown(2);
    line(*w, I::LastLine - 1, 1, 5);
    MessageScript script({0});
    // Starting one row before the end leaves room for two of the three lines: size 8 goes to row
    // 299, size 9 to row 300, and size 10 is dropped with the message. The grid does not grow, and
    // the cursor stays on row 300 as there is no row after it.
    shadeLines(*w, I::LastLine - 1, {shade("Red", "8", 1), shade("Red", "9", 2), shade("Red", "10", 3)});
    EXPECT_EQ(w->ItemGrid().Rows(), I::Rows);
    EXPECT_EQ(w->ItemGrid().TextMatrix(I::LastLine, I::Size), "9");
    EXPECT_EQ(w->ItemGrid().Row(), I::LastLine);
    EXPECT_EQ(script.texts(), QStringList{"Only 300 Item Lines Allowed, Remaining Shade/Size Lines Not Entered"});
}

TEST_F(InvoiceShadeKeysTest, F6DoesNotStartWhenTheNextRowIsTakenAndAPurchaseThenBecomesAnApprovalIssue)
{
    company->ConfigInventory()->setEnableMatIssRcpt(true);
    auto w = shown(2);
    line(*w, 1, 1, 5);
    // An item in row 2 leaves no free row for shade lines under row 1. F6 then acts as a type key
    // even in the quantity column, and the purchase, type 2, turns into type 11 after Yes.
    line(*w, 2, 1, 5);
    w->ItemGrid().Select(1, I::Qty);
    w->ItemGrid().setFocus();
    // Only the question is prepared for; no detail window is expected, so there is no ModalDriver.
    MessageScript yes({0});
    press(&w->ItemGrid(), Qt::Key_F6);
    EXPECT_EQ(w->FormType(), 11);
    EXPECT_EQ(w->ItemGrid().TextMatrix(2, I::ItemName), "Item 0");
}

// ---- switching the voucher type -----------------------------------------------------------------

TEST_F(InvoiceKeysTest, TypeKeysSwitchByTheSettingsAndKeepTheLines)
{
    // Each case gives the starting type, the key, the three settings and the type expected; equal
    // types mean the key does nothing. From a sale, F4 leads to the return, type 3, when returns
    // are on and to the order, type 12, when orders are on. With both on a chooser opens instead,
    // which has its own test. The stock types 31 to 33 change among themselves with all three
    // settings off, and F4 does nothing there even with orders and returns on.
    const struct
    {
        int from;
        Qt::Key key;
        bool orders, returns, approvals;
        int to;
    } cases[] = {
        {9, Qt::Key_F4, false, true, false, 3},   {9, Qt::Key_F4, true, false, false, 12},
        {9, Qt::Key_F4, false, false, false, 9},  {2, Qt::Key_F5, false, true, false, 10},
        {10, Qt::Key_F5, false, true, false, 10}, {9, Qt::Key_F9, false, false, false, 2},
        {2, Qt::Key_F8, false, false, false, 9},  {9, Qt::Key_F6, false, false, true, 11},
        {9, Qt::Key_F6, false, false, false, 9},  {9, Qt::Key_F7, false, false, true, 4},
        {31, Qt::Key_F7, false, false, false, 33}, {31, Qt::Key_F8, false, false, false, 32},
        {33, Qt::Key_F6, false, false, false, 31}, {32, Qt::Key_F5, false, false, false, 31},
        {31, Qt::Key_F4, true, true, false, 31},
    };
    // The settings are put in place before each case opens a new window, so no case sees the
    // settings or the type left by another.
    for (const auto& c : cases) {
        company->ConfigInventory()->setOrderProcessing(c.orders);
        company->ConfigInventory()->setEnableReturnGoods(c.returns);
        company->ConfigInventory()->setEnableMatIssRcpt(c.approvals);
        auto w = shown(c.from);
        line(*w, 1, 2, 10);
        // A voucher with lines changes its type on Yes to the question.
        const bool switches = c.to != c.from;
        // The script holds one Yes when a switch is expected and no answer otherwise, so the texts
        // compared below also show that a key without effect asks nothing.
        MessageScript yes(switches ? std::vector<int>{0} : std::vector<int>{});
        pressInHeader(*w, c.key);
        EXPECT_EQ(yes.texts(), switches ? QStringList{"Change This Voucher To\r\n" + modGloble::VoucherTypeName(c.to) + " ???"}
                                        : QStringList{});
        EXPECT_EQ(w->FormType(), c.to) << c.from << " " << c.key;
        // The line's 2 at 10 must come through the switch unchanged.
        EXPECT_EQ(w->ItemGrid().TextMatrix(1, I::Amount), "20.00");
        EXPECT_EQ(heading(*w), "Add " + W::TypeCaption(c.to) + " Invoice");
        EXPECT_EQ(w->windowTitle(), W::TypeCaption(c.to) + " - Add");
    }
}

TEST_F(InvoiceKeysTest, ASwitchTakesTheNewTypesColumnWidthsColourAndNumber)
{
    company->ConfigInventory()->setEnableReturnGoods(true);
    // Code 3 is the type switched to and CM1 = 3 the item name column, so the new width can show
    // only after the layout of the new type is applied.
    db().execute("UPDATE GridConfig SET D1 = 4005 WHERE Code = 3 AND SubCode = 1 AND CM1 = 3");
    // Colours only the sale window, whose number is in OLE order, blue-green-red. The return has
    // no colour of its own here and must fall back to the standard one rather than keep the
    // sale's.
    modGloble::UpdateSetting("BackColor", "Sale", QString::number(0x00C000));
    // A return numbered 7 makes 8 the next number of that type, which shows that the number is
    // taken anew on the switch.
    store(3, "7", 10);
    auto w = shown(9);
    ASSERT_EQ(clsOleColor::FromColor(w->palette().color(QPalette::Window)), 0x00C000u);
    pressInHeader(*w, Qt::Key_F4);
    ASSERT_EQ(w->FormType(), 3);
    EXPECT_EQ(w->ItemGrid().ColWidthAsGiven(I::ItemName), 4005);
    EXPECT_EQ(clsOleColor::FromColor(w->palette().color(QPalette::Window)), clsOleColor::FormBackColor);
    EXPECT_EQ(w->Text(col::Header::VchNo)->text(), "8");
    EXPECT_EQ(w->SpecialKey(2)->text(), "F3=>Approval Conf. In Sales");
    // The date field takes the focus when the series is not shown.
    EXPECT_EQ(w->focusWidget(), w->Text(col::Header::Date));
}

TEST_F(InvoiceKeysTest, TheChooserOffersOrderAndReturnAndSwitchesToTheChosenType)
{
    company->ConfigInventory()->setOrderProcessing(true);
    company->ConfigInventory()->setEnableReturnGoods(true);
    {
        // The chooser is only recorded here and never shown, which stands for a user who leaves
        // without a choice. The block ends the recording, so that the second half meets the real
        // chooser.
        WindowsOpened chooser({QStringLiteral("frmUtilVchType")});
        auto w = shown(9);
        pressInHeader(*w, Qt::Key_F5);
        ASSERT_EQ(chooser.opened.size(), 1u);
        EXPECT_EQ(chooser.opened[0].properties.value("FormHeadder").toString(), "Change Invoice");
        // Each entry is the caption and the type number joined by a bar, compared as whole text,
        // in the order the chooser offers them.
        EXPECT_EQ(chooser.opened[0].properties.value("Items").toStringList(),
                  QStringList({"Purcahse Order|13", "Purchase Return|10"}));
        EXPECT_EQ(chooser.opened[0].properties.value("Cols").toInt(), 2);
        // Left without a choice: nothing changes.
        EXPECT_EQ(w->FormType(), 9);
    }
    auto w = shown(9);
    // Plays the user's choice in the real chooser: MasterCode1 carries the chosen type back, here
    // 3, and accept() closes the window. No question is scripted, since the voucher has no lines
    // yet.
    ModalDriver driver({[](QWidget* window) {
        auto* chooser = qobject_cast<frmUtilVchType*>(window);
        ASSERT_NE(chooser, nullptr);
        EXPECT_EQ(chooser->FormHeadder(), "Change Invoice");
        chooser->setMasterCode1(3);
        chooser->setFormType(0);
        chooser->accept();
    }});
    pressInHeader(*w, Qt::Key_F4);
    EXPECT_EQ(w->FormType(), 3);
}

TEST_F(InvoiceKeysTest, AnOrderOrApprovalSwitchedToItsInvoiceBecomesItsReference)
{
    company->ConfigInventory()->setOrderProcessing(true);
    company->ConfigInventory()->setEnableMatIssRcpt(true);
    // An order, type 12 or 13, goes into the order number and date of the invoice, and an
    // approval, type 11 or 4, into the challan number and date. Sales end as type 9 and purchases
    // as type 2.
    const struct
    {
        int from;
        Qt::Key key;
        int to;
        int numberField, dateField;
    } cases[] = {{12, Qt::Key_F8, 9, frmTransInvDetail::OrderNumber, frmTransInvDetail::OrderDate},
                 {11, Qt::Key_F8, 9, frmTransInvDetail::ChallanNumber, frmTransInvDetail::ChallanDate},
                 {13, Qt::Key_F9, 2, frmTransInvDetail::OrderNumber, frmTransInvDetail::OrderDate},
                 {4, Qt::Key_F9, 2, frmTransInvDetail::ChallanNumber, frmTransInvDetail::ChallanDate}};
    for (const auto& c : cases) {
        auto w = shown(c.from);
        // Created before the key is pressed, so that the switch finds the dialog to fill. The
        // window is its parent, so Qt deletes it together with the window.
        auto* dialog = new frmTransInvDetail(w.get());
        w->Text(col::Header::VchNo)->setText("ORD-4");
        pressInHeader(*w, c.key);
        ASSERT_EQ(w->FormType(), c.to);
        // Walks through the fields from the order number to the challan date, so the pair that
        // does not belong to the case must be empty as well.
        for (int f = frmTransInvDetail::OrderNumber; f <= frmTransInvDetail::ChallanDate; ++f) {
            const QString expected = f == c.numberField ? "ORD-4" : f == c.dateField ? "20-05-2007" : "";
            EXPECT_EQ(dialog->txtSmartText(f)->text(), expected) << c.from << " " << f;
        }
        if (c.to == 9) {
            EXPECT_EQ(w->SpecialKey(1)->text(), "F3=>Sales Return In Sales");
            EXPECT_EQ(w->SpecialKey(2)->text(), "F3=>Approval Conf. In Sales");
        } else {
            // A purchase takes the supplier's number.
            EXPECT_EQ(w->Text(col::Header::VchNo)->text(), "");
        }
    }
}

TEST_F(InvoiceKeysTest, APartyChosenByItsAliasStaysChosenAcrossASwitch)
{
    db().execute("UPDATE Master SET Alias = 'RL' WHERE Code = ?", {kParty});
    company->ConfigInventory()->setEnableReturnGoods(true);
    company->ConfigInventory()->setEnableMatIssRcpt(true);
    // The text must stay as it was entered: the alias RL is not replaced by the name, though the
    // list row chosen after the switch is that of Ram Lal.
    const struct
    {
        const char* chosen;
        Qt::Key key;
        int to;
        const char* after;
    } cases[] = {{"RL", Qt::Key_F4, 3, "RL"},
                 {"Ram Lal", Qt::Key_F4, 3, "Ram Lal"},
                 {"RL", Qt::Key_F6, 11, "RL"}};
    for (const auto& c : cases) {
        auto w = shown(9);
        party(*w, c.chosen);
        pressInHeader(*w, c.key);
        ASSERT_EQ(w->FormType(), c.to);
        SmartComboList& list = *w->ComboList(col::Header::Party);
        EXPECT_EQ(w->Combo(col::Header::Party)->text(), c.after) << c.chosen;
        // Checked with ASSERT, as the next lines read the cells of this row and a negative row
        // means that nothing is chosen.
        ASSERT_GE(list.Row(), 0) << c.chosen;
        EXPECT_EQ(list.TextMatrix(list.Row(), 1).toLong(), kParty);
        EXPECT_EQ(list.TextMatrix(list.Row(), 2), "Ram Lal");
    }
    // A party the new type's list does not hold is emptied.
    auto w = shown(9);
    party(*w, "Account 6002");
    // Changed after the account was chosen, so it was in the sale's list. The switch builds the
    // list for the return, where the account no longer appears, and the field may not keep a party
    // that is not in it.
    db().execute("UPDATE Master SET B11 = -1 WHERE Code = 6002");
    pressInHeader(*w, Qt::Key_F4);
    EXPECT_EQ(w->Combo(col::Header::Party)->text(), "");
}

TEST_F(InvoiceKeysTest, AStoredOrderSwitchedToASaleIsSavedUnderItsCodeAsASale)
{
    company->ConfigInventory()->setOrderProcessing(true);
    const long code = store(12, "O-5", 250);
    ASSERT_EQ(db().scalar("SELECT COUNT(*) FROM Trans2 WHERE VchCode = ? AND VchType = 12", {qint64(code)}).toInt(), 1);
    // Read after the order was stored, so the difference below is what the change to a sale adds
    // by itself.
    const double partyBefore = balance(kParty);
    auto w = shown(12, code);
    {
        MessageScript yes({0});
        pressInHeader(*w, Qt::Key_F8);
    }
    ASSERT_EQ(w->FormType(), 9);
    EXPECT_EQ(heading(*w), "Modify Sales Invoice");
    EXPECT_EQ(w->windowTitle(), "Sales - Modify");
    // The number is kept because the voucher is already stored. A new voucher takes the next
    // number of the new type instead.
    EXPECT_EQ(w->Text(col::Header::VchNo)->text(), "O-5");
    MessageScript script;
    EXPECT_TRUE(w->SaveCommand()) << script.texts().join(" / ").toStdString();
    // Still one voucher: the save wrote over the order under its old code and did not add a sale
    // beside it. The detail rows must follow too, with none left under type 12.
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Trans1").toInt(), 1);
    EXPECT_EQ(db().scalar("SELECT VchType FROM Trans1 WHERE VchCode = ?", {qint64(code)}).toInt(), 9);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Trans2 WHERE VchCode = ? AND VchType <> 9", {qint64(code)}).toInt(), 0);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Trans2 WHERE VchCode = ? AND RecType = 2", {qint64(code)}).toInt(), 1);
    // The sale now charges the party, and is found again as a sale.
    EXPECT_DOUBLE_EQ(balance(kParty) - partyBefore, -250);
    auto sale = shown(9, code);
    EXPECT_EQ(sale->Text(col::Header::VchNo)->text().toStdString(), "O-5");
    EXPECT_EQ(sale->ItemGrid().TextMatrix(1, I::Amount).toStdString(), "250.00");
}

// ---- rights and other windows ----------------------------------------------------------------------

TEST_F(InvoiceKeysTest, KeysThatOpenOtherWindowsOrTypesAskTheMenusFirst)
{
    company->ConfigInventory()->setEnableReturnGoods(true);
    // The voucher list is of the working date's month up to it (20-05-2007), a later voucher in
    // the company left out.
    company->setLastVoucherDate(QStringLiteral("12/06/2007"));
    // These windows are recorded with their properties and not really opened, so the keys return
    // at once. The same recorder serves both halves of the test.
    WindowsOpened others({QStringLiteral("frmOptionsQuery"), QStringLiteral("frmTransVoucherAdd"),
                             QStringLiteral("frmDisplayVoucher")});
    {
        auto w = shown(9);
        pressInHeader(*w, Qt::Key_F, Qt::ControlModifier);
        pressInHeader(*w, Qt::Key_V, Qt::AltModifier);
        pressInHeader(*w, Qt::Key_F5, Qt::AltModifier);
        // One entry for each key in the order pressed: Ctrl+F the query window, Alt+V a voucher of
        // type 19 as a sub form, Alt+F5 the voucher list.
        ASSERT_EQ(others.opened.size(), 3u);
        EXPECT_EQ(others.opened[0].name, "frmOptionsQuery");
        EXPECT_EQ(others.opened[0].properties.value("FormType").toInt(), 9);
        EXPECT_EQ(others.opened[1].name, "frmTransVoucherAdd");
        EXPECT_EQ(others.opened[1].properties.value("FormType").toInt(), 19);
        EXPECT_TRUE(others.opened[1].properties.value("SubForm").toBool());
        EXPECT_EQ(others.opened[2].properties.value("StartingDate").toDate(), QDate(2007, 5, 1));
        EXPECT_EQ(others.opened[2].properties.value("EndingDate").toDate(), QDate(2007, 5, 20));
    }
    // Cleared so that the empty list expected at the end speaks for the refused keys only.
    others.opened.clear();
    // Types 3 and 19 are refused as voucher kinds and the two other windows by name, so both ways
    // of asking the menus are covered. Declared before the window, it stays installed until the
    // window is gone.
    MenusWithout menus({3, 19}, {QStringLiteral("frmOptionsQuery"), QStringLiteral("frmDisplayVoucher")});
    auto w = shown(9);
    // One answer for each of the four refusals, which are compared below in the order of the keys.
    // F4 is refused although returns are switched on, and the voucher stays a sale.
    MessageScript script({0, 0, 0, 0});
    pressInHeader(*w, Qt::Key_F4);
    pressInHeader(*w, Qt::Key_F, Qt::ControlModifier);
    pressInHeader(*w, Qt::Key_V, Qt::AltModifier);
    pressInHeader(*w, Qt::Key_F5, Qt::AltModifier);
    EXPECT_EQ(w->FormType(), 9);
    EXPECT_TRUE(others.opened.empty());
    EXPECT_EQ(script.texts(), QStringList({modWindowRights::VoucherRefusedText(3, false),
                                           modWindowRights::WindowRefusedText(),
                                           modWindowRights::VoucherRefusedText(19, false),
                                           modWindowRights::WindowRefusedText()}));
}

TEST_F(InvoiceKeysTest, AltBOpensTheBarCodeLabelsOfAStoredPurchase)
{
    company->ConfigInventory()->setInvoiceBarCode(true);
    const long code = store(2, "P-9", 50);
    WindowsOpened labels({QStringLiteral("frmMasterItemBarCode")});
    // A new purchase has no stored code to print labels for, so the key must do nothing even with
    // the bar code setting on.
    auto fresh = shown(2);
    pressInHeader(*fresh, Qt::Key_B, Qt::AltModifier);
    EXPECT_TRUE(labels.opened.empty());
    // A purchase is stored under the type's series, so it is found again.
    auto w = shown(2, code);
    EXPECT_EQ(w->Text(col::Header::VchNo)->text().toStdString(), "P-9");
    pressInHeader(*w, Qt::Key_B, Qt::AltModifier);
    ASSERT_EQ(labels.opened.size(), 1u);
    EXPECT_EQ(labels.opened[0].properties.value("WindowCaption").toString().toStdString(),
              "Item Bar Codes of Purchase Bill Number :== P-9");
    EXPECT_EQ(labels.opened[0].properties.value("InvoiceCode").toLongLong(), code);
}

TEST_F(InvoiceKeysTest, F11ListsTheLastVouchersOfTheTypeNewestFirst)
{
    store(9, "S-1", 100);
    store(9, "S-2", 200);
    auto w = shown(9);
    pressInHeader(*w, Qt::Key_F11);
    VSFlexGrid& list = w->DisplayGrid();
    EXPECT_FALSE(list.isHidden());
    // The caption row and the two stored sales.
    ASSERT_EQ(list.Rows(), 3);
    EXPECT_EQ(list.TextMatrix(1, col::Display::BillNo), "S-2");
    EXPECT_EQ(list.TextMatrix(2, col::Display::Amount), "100.00");
    // The cursor starts on the newest voucher, S-2, and not on the caption row.
    EXPECT_EQ(list.Row(), 1);
}

TEST_F(InvoiceKeysTest, F11ShowsAtMostFiveVouchersWithDayFirstDatesAndIndianGrouping)
{
    // With S-7 below there are seven sales for five places. The list has six rows with the
    // captions, S-7 comes first and S-3 last, and S-1 and S-2 fall out.
    for (int n = 1; n <= 6; ++n)
        store(9, QStringLiteral("S-%1").arg(n), 10 * n);
    const long last = store(9, "S-7", 123456);
    auto w = shown(9);
    pressInHeader(*w, Qt::Key_F11);
    VSFlexGrid& list = w->DisplayGrid();
    ASSERT_EQ(list.Rows(), 6);
    QStringList first;
    for (int c = 0; c < col::Display::Cols; ++c)
        first << list.TextMatrix(1, c);
    // Only the form of the date is checked, two digits, two digits and four. It is then replaced
    // by a fixed word, so that the rest of the row can be compared in one go.
    EXPECT_TRUE(QRegularExpression("^\\d{2}-\\d{2}-\\d{4}$").match(first[col::Display::VchDate]).hasMatch())
        << first.join('|').toStdString();
    first[col::Display::VchDate] = "date";
    // Indian grouping sets off the last three digits and then pairs, so 123456 becomes
    // 1,23,456.00. The row ends with the voucher's code.
    EXPECT_EQ(first.join('|'), QStringLiteral("date|S-7|Ram Lal|1,23,456.00|%1").arg(last));
    EXPECT_EQ(list.TextMatrix(5, col::Display::BillNo), "S-3");
}

} // namespace
