/*
 * Proves for each kind of voucher that modifying it leaves the same rows and balances as entering
 * the final content directly. One parameterised test drives add(), modify() and remove(), which
 * pass the work to the invoice, carrier or accounting window by the kind's family. It stores a
 * voucher, saves it twice unchanged, saves it changed, deletes it and enters the changed content
 * anew, comparing snapshots between the steps. The order matters: the last comparison relies on
 * the deleted voucher's code being given out again.
 */
#include "CarrierRecordsFixture.h"
#include "TestDates.h"
#include "VoucherFixture.h"

#include "MessageScript.h"
#include "clsBalanceBooks.h"
#include "clsConstants.h"
#include "clsMaster.h"

#include <functional>

namespace {

// One voucher content of a kind: what the window's grids hold and the totals it works out.
struct InvoiceContent
{
    std::vector<GridLine> lines;
    std::vector<GridSundry> sundries;
    double amount = 0;
    double bill = 0;
};

// The kinds of voucher whose modify is proven, each saved as its entry window saves it.
enum class Family { Invoice, Carrier, Accounting };
// The type is what the header's setVchType receives. The sundries flag adds one freight row to
// invoice and carrier vouchers; the accounting helpers do not read it.
struct Kind
{
    const char* name;
    Family family;
    int type;
    bool sundries;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Kind;
// failures then show the name instead of the raw bytes.
void PrintTo(const Kind& kind, std::ostream* os)
{
    *os << kind.name;
}

// Names must stay different once spaces are dropped, since the test names are made from them.
// Types 9 and 34 appear twice, with and without sundries, because the two cases save different
// sets of rows.
const Kind kKinds[] = {
    {"Sales", Family::Invoice, 9, true},
    {"Sales without sundries", Family::Invoice, 9, false},
    {"Purchase", Family::Invoice, 2, true},
    {"Sales Return", Family::Invoice, 3, true},
    {"Purchase Return", Family::Invoice, 10, true},
    {"Approval Receipt", Family::Invoice, 4, false},
    {"Approval Issue", Family::Invoice, 11, false},
    {"Stock Transfer", Family::Invoice, 5, false},
    {"Sales Order", Family::Invoice, 12, true},
    {"Purchase Order", Family::Invoice, 13, false},
    {"Opening Stock", Family::Invoice, 31, false},
    {"Excesses Stock", Family::Invoice, 32, false},
    {"Shortage Stock", Family::Invoice, 33, false},
    {"Production", Family::Invoice, 6, true},
    {"Carrier", Family::Carrier, 34, true},
    {"Carrier without sundries", Family::Carrier, 34, false},
    {"Payment", Family::Accounting, 19, false},
    {"Receipt", Family::Accounting, 14, false},
    {"Journal", Family::Accounting, 16, false},
    {"Contra", Family::Accounting, 15, false},
    {"Debit Note", Family::Accounting, 17, false},
    {"Credit Note", Family::Accounting, 18, false},
    {"Sales Voucher", Family::Accounting, 27, false},
    {"Purchase Voucher", Family::Accounting, 28, false},
    {"Sales Return Voucher", Family::Accounting, 29, false},
    {"Purchase Return Voucher", Family::Accounting, 30, false},
};

// CarrierTest is already a GoogleTest fixture, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class VoucherModifyTest : public CarrierTest, public ::testing::WithParamInterface<Kind>
{
protected:
    void SetUp() override
    {
        CarrierTest::SetUp();
        hub().Constants().RefreshConstants();
    }

    // RewriteBooks works on the stored balances themselves, so a caller takes its own balances()
    // first and compares afterwards.
    QStringList rewritten()
    {
        clsBalanceBooks books;
        EXPECT_TRUE(books.RewriteBooks());
        return balances();
    }

    // The first content of a voucher, and the content after a line changed, one removed and one
    // added. Production's materials are numbered from 501.
    InvoiceContent invoice(bool changed) const
    {
        const Kind& kind = GetParam();
        // The base for the serial of the third line. Production gets 1, 2 and 501, then 1, 501 and
        // 502 when changed, so item 1 moves from the made side to the materials. Other types get
        // 1, 2, 3 and then 1, 3, 4: the kept line holds its serial and the removed one's is not
        // reused.
        const int consumed = kind.type == 6 ? 500 : 2;
        InvoiceContent c;
        if (!changed) {
            c.lines = {GridLine{kItem[0], 2, 50, 100, 0, 1, 1}, GridLine{kItem[1], 1, 40, 40, 0, 1, 2},
                       GridLine{kItem[2], 3, 10, 30, 0, 1, consumed + 1}};
            c.amount = 170;
        } else {
            // The line of item 1 is dropped and a new one for the same item added at the end, 5 at
            // 8 instead of 1 at 40. Its amount stays 40, so the total grows only through item 0:
            // 200 + 30 + 40 = 270.
            c.lines = {GridLine{kItem[0], 4, 50, 200, 0, 1, 1}, GridLine{kItem[2], 3, 10, 30, 0, 1, consumed + 1},
                       GridLine{kItem[1], 5, 8, 40, 0, 1, consumed + 2}};
            c.amount = 270;
        }
        if (kind.sundries)
            c.sundries = {GridSundry{kFreight, QStringLiteral("A"), changed ? 25.0 : 20.0}};
        // With sundries the bill is 170 + 20 = 190 at first and 270 + 25 = 295 after the change.
        c.bill = c.amount + (kind.sundries ? c.sundries[0].amount : 0);
        return c;
    }

    // What the invoice window's ControlToClass sets from its grids and fields.
    void invoiceHeader(InvoiceWindow& w, const InvoiceContent& c, bool adding) const
    {
        const Kind& kind = GetParam();
        if (adding)
            w.setHeader(kind.type, kDate, c.amount, c.bill, QStringLiteral("M/7"));
        // Set on a modify too, where setHeader is not called; the date and number then stay as
        // Load1 read them.
        w.header.setAmount(c.amount);
        w.header.setBillAmount(c.bill);
        w.header.setDetailRecCount(int(c.lines.size()));
        double quantity = 0;
        for (const GridLine& line : c.lines)
            quantity += line.quantity;
        // The total is 2 + 1 + 3 = 6 at first and 4 + 3 + 5 = 12 after the change, and serves as
        // both billed and actual quantity.
        w.header.setBillQuantity(quantity);
        w.header.setActualQuantity(quantity);
        if (kind.type == 5 && adding)
            w.header.setAccountCode(kCentreB);
        // Production carries its sundries as the difference between bill and amount, 20 or 25
        // here, and it must be set again on a modify to follow the changed freight.
        if (kind.type == 6) {
            w.header.setSundryAmount(c.bill - c.amount);
            w.header.setPostInLedger(true);
            if (adding)
                w.header.setSalePurcAccountCode(kSalesAcc);
        }
    }

    long addInvoice(const InvoiceContent& c)
    {
        InvoiceWindow w;
        w.lines = c.lines;
        w.sundries = c.sundries;
        invoiceHeader(w, c, true);
        EXPECT_TRUE(w.save(1));
        EXPECT_TRUE(w.linesSaved);
        return w.header.Code();
    }

    // Opened as the window opens a stored voucher, its grids taken as loaded (or changed to
    // another content), and saved.
    bool modifyInvoice(long code, const InvoiceContent* changed)
    {
        InvoiceWindow w;
        w.header.setVchType(GetParam().type);
        w.header.setCode(code);
        if (!w.header.Load1())
            return false;
        EXPECT_EQ(w.loadedLines.size(), invoice(false).lines.size());
        InvoiceContent c = changed ? *changed : invoice(false);
        // Saving back the loaded rows, not the ones first entered, makes a value lost on loading
        // show up as a difference in the stored rows.
        if (!changed) {
            c.lines = w.loadedLines;
            c.sundries = w.loadedSundries;
        }
        w.lines = c.lines;
        w.sundries = c.sundries;
        invoiceHeader(w, c, false);
        MessageScript script;
        // Mode 2 is a modify, mode 1 an addition. The sundries flag is asked for only when there
        // are sundries to save.
        const bool saved = w.save(2) && w.linesSaved && (w.sundries.empty() || w.sundriesSaved);
        EXPECT_TRUE(script.shown().empty()) << script.texts().join(" / ").toStdString();
        return saved;
    }

    // Unchanged, the amounts add up to 100 + 40 + 25 = 165; changed, to 150 + 25 + 18 = 193. The
    // second line has 1.5 and 1 as its two quantities, and its amount of 40 follows the 1. A line
    // without an item carries a text instead, and moves from third to second place when item 1 is
    // removed.
    std::vector<CarrierLine> carrierLines(bool changed) const
    {
        if (!changed)
            return {CarrierLine{kItem[0], 2, 2, 50, 100, QString(), kCarrierShade}, CarrierLine{kItem[1], 1.5, 1, 40, 40},
                    CarrierLine{0, 1, 1, 25, 25, QStringLiteral("Loading charges")}};
        return {CarrierLine{kItem[0], 3, 3, 50, 150, QString(), kCarrierShade},
                CarrierLine{0, 1, 1, 25, 25, QStringLiteral("Loading charges")}, CarrierLine{kItem[2], 2, 2, 9, 18}};
    }
    std::vector<GridSundry> carrierSundries(bool changed) const
    {
        if (!GetParam().sundries)
            return {};
        return {GridSundry{kFreight, QStringLiteral("A"), changed ? 30.0 : 20.0}};
    }
    static double carrierBill(const std::vector<CarrierLine>& lines, const std::vector<GridSundry>& sundries)
    {
        double bill = 0;
        for (const CarrierLine& line : lines)
            bill += line.amount;
        for (const GridSundry& row : sundries)
            bill += row.amount;
        return bill;
    }

    long addCarrier(bool changed)
    {
        CarrierWindow w;
        w.lines = carrierLines(changed);
        w.sundries = carrierSundries(changed);
        // The lines and sundries must be in the window by now, as the bill is added up from them.
        w.setHeader(kDate, QStringLiteral("CR/7"), carrierBill(w.lines, w.sundries));
        EXPECT_TRUE(w.save(1));
        return w.header.Code();
    }

    bool modifyCarrier(long code, bool changed)
    {
        CarrierWindow w;
        w.header.setVchType(34);
        w.header.setCode(code);
        if (!w.header.Load1())
            return false;
        EXPECT_EQ(w.loadedLines.size(), 3u);
        if (changed) {
            w.lines = carrierLines(true);
            w.sundries = carrierSundries(true);
        } else {
            w.lines = w.loadedLines;
            // The sundry grid shows the type and what it is on together.
            for (GridSundry row : w.loadedSundries) {
                // Only the leading letter goes back, the "A" that was entered. The row is a copy,
                // so the loaded sundries stay as they were.
                row.type = row.type.left(1);
                w.sundries.push_back(row);
            }
        }
        const double bill = carrierBill(w.lines, w.sundries);
        // A carrier's amount includes its sundries and equals the bill, unlike an invoice's.
        w.header.setAmount(bill);
        w.header.setBillAmount(bill);
        MessageScript script;
        // Here the sundries flag must be set even for the kind without sundries.
        const bool saved = w.save(2) && w.linesSaved && w.sundriesSaved;
        EXPECT_TRUE(script.shown().empty()) << script.texts().join(" / ").toStdString();
        return saved;
    }

    // Each set adds up to zero: -100 + 60 + 40, and -150 + 40 + 110 once the sales line is
    // replaced by a tax line. The same lines and signs serve every accounting type.
    std::vector<VoucherLine> accountingLines(bool changed) const
    {
        if (!changed)
            return {VoucherLine{kParty, -100, 0, QStringLiteral("rent")}, VoucherLine{kSalesAcc, 60},
                    VoucherLine{kPurchaseAcc, 40}};
        return {VoucherLine{kParty, -150, 0, QStringLiteral("rent and more")}, VoucherLine{kPurchaseAcc, 40},
                VoucherLine{kTaxAcc, 110}};
    }

    long addAccounting(bool changed)
    {
        VoucherWindow w;
        EXPECT_TRUE(w.save(1, GetParam().type, kDate, QStringLiteral("V/7"), accountingLines(changed)));
        EXPECT_TRUE(w.linesSaved);
        return w.header.Code();
    }

    bool modifyAccounting(long code, bool changed)
    {
        VoucherWindow w;
        w.header.setVchType(GetParam().type);
        w.header.setCode(code);
        if (!w.header.Load1())
            return false;
        EXPECT_EQ(w.loaded.size(), 3u);
        std::vector<VoucherLine> lines = changed ? accountingLines(true) : w.loaded;
        // The lines' contra accounts are the record's to work out, as the window leaves them.
        MessageScript script;
        // The window's own save() is passed by: the lines and mode are set by hand, so the header
        // keeps the date and number just loaded.
        w.lines = std::move(lines);
        w.header.setOperationMode(2);
        const bool saved = w.header.Save() && w.linesSaved;
        EXPECT_TRUE(script.shown().empty()) << script.texts().join(" / ").toStdString();
        return saved;
    }

    long add(bool changed)
    {
        switch (GetParam().family) {
        case Family::Invoice: return addInvoice(invoice(changed));
        case Family::Carrier: return addCarrier(changed);
        case Family::Accounting: return addAccounting(changed);
        }
        // A family without a case gives code 0, which the test refuses at once.
        return 0;
    }
    bool modify(long code, bool changed)
    {
        // Built for every family but read only by the invoice one, where a null pointer stands for
        // saving unchanged.
        const InvoiceContent content = invoice(true);
        switch (GetParam().family) {
        case Family::Invoice: return modifyInvoice(code, changed ? &content : nullptr);
        case Family::Carrier: return modifyCarrier(code, changed);
        case Family::Accounting: return modifyAccounting(code, changed);
        }
        return false;
    }
    // The voucher is loaded before it is deleted, and a failed load stops the delete.
    bool remove(long code)
    {
        switch (GetParam().family) {
        case Family::Invoice: {
            InvoiceWindow w;
            w.header.setVchType(GetParam().type);
            w.header.setCode(code);
            return w.header.Load1() && w.header.Delete();
        }
        case Family::Carrier: {
            CarrierWindow w;
            w.header.setVchType(34);
            w.header.setCode(code);
            return w.header.Load1() && w.header.Delete();
        }
        case Family::Accounting: {
            VoucherWindow w;
            w.header.setVchType(GetParam().type);
            w.header.setCode(code);
            return w.header.Load1() && w.header.Delete();
        }
        }
        return false;
    }
    qint64 stamp(long code) const
    {
        return db().scalar("SELECT Stamp FROM Trans1 WHERE VchCode = ?", {qint64(code)}).toLongLong();
    }
};

// A stored voucher opened and saved unchanged keeps every stored value; changed (a line
// changed, one removed, one added) it holds exactly the rows and balances of a voucher
// entered that way from the start.
TEST_P(VoucherModifyTest, OpenAndSaveKeepsEveryRowAndAChangeGivesTheRowsOfAFreshEntry)
{
    const long code = add(false);
    ASSERT_NE(code, 0);
    const QStringList stored = StoredVoucherRows(db());
    const QStringList storedBalances = balances();
    ASSERT_EQ(storedBalances, rewritten());
    // Without stored rows the comparisons below could agree on nothing at all.
    ASSERT_GT(db().scalar("SELECT COUNT(*) FROM Trans2 WHERE VchCode = ?", {qint64(code)}).toLongLong(), 0);

    // Stamp is 1 after the entry, then 2 and 3. The rows compared must therefore leave it out, or
    // an unchanged save could never match.
    for (int again = 1; again <= 2; ++again) {
        ASSERT_TRUE(modify(code, false)) << "saved unchanged, time " << again;
        EXPECT_EQ(StoredVoucherRows(db()), stored) << "saved unchanged, time " << again;
        EXPECT_EQ(balances(), storedBalances);
        EXPECT_EQ(stamp(code), 1 + again);
        EXPECT_EQ(db().scalar("SELECT ModifiedBy FROM Trans1 WHERE VchCode = ?", {qint64(code)}).toString(), "Asha");
    }

    ASSERT_TRUE(modify(code, true));
    const QStringList changed = StoredVoucherRows(db());
    const QStringList changedBalances = balances();
    EXPECT_NE(changed, stored);
    EXPECT_EQ(changedBalances, rewritten());

    // The same content entered afresh, under the same code.
    ASSERT_TRUE(remove(code));
    // This was the only voucher, so the whole table must be empty; a row left behind would also
    // spoil the fresh entry.
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Trans2").toLongLong(), 0);
    // The code has to come out the same, because stored rows that carry it are compared as they
    // stand.
    EXPECT_EQ(add(true), code);
    EXPECT_EQ(StoredVoucherRows(db()), changed);
    EXPECT_EQ(balances(), changedBalances);
}

INSTANTIATE_TEST_SUITE_P(EveryVoucherKind, VoucherModifyTest, ::testing::ValuesIn(kKinds),
                         [](const ::testing::TestParamInfo<Kind>& info) {
                             // GoogleTest takes only letters, digits and underscores in these
                             // names, so "Sales without sundries" becomes "Saleswithoutsundries".
                             // The cast is needed because isalnum is undefined for negative char
                             // values.
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c)))
                                     name += *c;
                             return name;
                         });

} // namespace
