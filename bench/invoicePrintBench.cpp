// Printing a range of 1,000 sales invoices of 10 item lines and a sundry into Inv.tmp with
// the first built-in layout must stay under 1 s, on the bench company of the masters
// benchmarks; through a designed format as well. A 300-line invoice through a designed format
// that uses every item-line tag must stay under 50 ms, on one page and on pages of 20 lines
// with their carried-over and brought-forward totals. A range of 1,000 carrier invoices of 10
// lines and a sundry through a designed format must stay under 1 s.
#include "BenchBooks.h"
#include "clsCompany.h"
#include "clsConfigDocDesignInv.h"
#include "clsConfigDocMaster.h"
#include "clsPrintInvoice.h"
#include "db/dbConnection.h"

#include <benchmark/benchmark.h>
#include <functional>

namespace {

// Sizes: accounts, groups, items, rows (the bench company of the masters benchmarks).
void sizes(benchmark::internal::Benchmark* b) { b->Args({100000, 200, 100000, 1000000}); }

constexpr int kInvoices = 1000;
constexpr int kLines = 10;
// The sales take the codes 5,000,000 to 5,000,999, one for each of the kInvoices vouchers, so they
// stay clear of the long invoice at 6,000,000 and the carriers from 7,000,000. More than 1,000,000
// invoices would run into the next block.
constexpr qint64 kFirstVoucher = 5000000;
constexpr qint32 kSundry = 900001;
// The long invoice: a sales return, so that the ranges of sales leave it out.
constexpr qint64 kLongVoucher = 6000000;
constexpr int kLongLines = 300;
// The carrier invoices (34): their own lines (RecType 6) keep description and texts.
constexpr qint64 kFirstCarrier = 7000000;
// Codes of the stored formats, filled by StoreFormats while books() makes the company. 0 means not
// stored yet or failed to store, and the benchmarks that print through a format refuse to run on
// it.
long gRangeFormat = 0, gLineFormat = 0, gPagedFormat = 0, gCarrierFormat = 0;

// A designed format stored as the format records store it; its code.
long StoreFormat(const char* name, const std::function<void(clsConfigDocDesignInv&)>& design, int vchType = 9)
{
    // Two records make one format: the master record is saved first because its code is the key
    // under which the design record is then loaded and saved. A failure of either save gives 0.
    clsConfigDocMaster format;
    format.setOperationMode(1);
    format.setName1(QString::fromLatin1(name));
    format.setFormatType(vchType);
    if (!format.Save())
        return 0;
    clsConfigDocDesignInv record;
    record.setCode(format.Code());
    // Loaded before the callback runs, so the fields a design does not set keep what Load1 left in
    // them.
    record.Load1();
    design(record);
    return record.Save() ? format.Code() : 0;
}

// Each item prints as three text lines, parted by the two line breaks in the string. The page
// length of the paged format depends on that number.
const char* const kEveryLineTag =
    "<ITEM_SERIAL,3,R> <ITEM_NAME,12> <ITEM_PRINT_NAME,8> <ITEM_ALIAS_NAME,5> <ITEM_GROUP_NAME,8> "
    "<ITEM_GROUP_ALIAS_NAME,4> <ITEM_DESCRIPTION_LINE_1,6> <ITEM_OP_FIELD_01,4> <ITEM_OP_FIELD_06,4> "
    "<MFG_DATE_Shade,8> <EXP_DATE_Shade,8> <ITEM_Shade,6> <ITEM_Size,4> <INVOICE_NUMBER,8> <INVOICE_DATE,10>\r\n"
    "    <ITEM_AMOUNT_WITH_TAX,9.2,R> <ITEM_QTY*PRICE,9.2,R> <ITEM_ADDITIONAL_QTY,5.2,R> <ITEM_GROSS_QTY,5.2,R> "
    "<ITEM_LESS_QTY,5.2,R> <ITEM_QTY,6.2,R> <ITEM_FREE_QTY,5.2,R> <ITEM_AMOUNT,9.2,R> <ITEM_UNIT_NAME,5> "
    "<ITEM_UNIT_PRINT_NAME,5> <ITEM_PRICE,8.2,R> <ITEM_TAX_TYPE_1> <ITEM_TAX_TYPE_4,4> <SALES_MAN_NAME,8> "
    "<SALES_MAN_ALIAS,4> <SALES_MAN_PRINT_NAME,6> <ITEM_MASTER_MRP,8.2,R> <ITEM_INVOICE_MRP,8.2,R>\r\n"
    "    <ITEM_DISCOUNT_PERCENT,5.2,R> <ITEM_ADD_DISCOUNT_PERCENT,5.2,R> <ITEM_DISCOUNT_AMOUNT,7.2,R> "
    "<ITEM_ADD_DISCOUNT_AMOUNT,7.2,R> <ITEM_TAX_PERCENT,5.2,R> <ITEM_TAX_AMOUNT,7.2,R> <ITEM_DET_Department,8> "
    "<ITEM_DET_Brand/Comp,8> <ITEM_DET_Prod Type,8> <ITEM_DET_Prod Style,8> <ITEM_DET_Tax Category,8> "
    "<ITEM_RETURN_APPROVAL_CONF,7> <ITEM_SHORT_NARRATION,10> <ITEM_CHALLAN_NO,6> <ITEM_CHALLAN_DATE,10> "
    "<TRANSPORT_NAME,8> <ORDER_NUMBER,6> <CHALLAN_NUMBER,6> <INVOICE_NARRATION,10> <INVOICE_MESSAGE_TEXT,10>";

// Stores the four formats and keeps their codes in the globals. It needs the open company and runs
// once, from books().
void StoreFormats()
{
    gRangeFormat = StoreFormat("Range", [](clsConfigDocDesignInv& d) {
        d.setHeadder(QStringLiteral("<BOLD_ON><COMPANY_NAME,40,C><BOLD_OFF>\r\n<PARTY_NAME,30> <PARTY_ADDRESS_LINE_1,30>\r\n"
                                    "Invoice <INVOICE_NUMBER,10> Date <INVOICE_DATE,10> <CASH_CREDIT_MEMO>"));
        d.setItemDetail(QStringLiteral("<ITEM_SERIAL,3,R> <ITEM_NAME,20> <ITEM_QTY,8.2,R> <ITEM_PRICE,9.2,R> "
                                       "<ITEM_AMOUNT,10.2,R>"));
        // An invoice of the range has 10 items of one text line each, so they fit into these 12
        // lines; the single sundry likewise fits into its 3.
        d.setItemDetailLines(12);
        d.setSubTotal(QStringLiteral("<ITEM_TOTAL_QTY,8.2,R> <ITEM_TOTAL_AMOUNT,10.2,R>"));
        d.setBillSundry(QStringLiteral("<ADD_LESS_TAG,4> <BILL_SUNDRY_NAME,20> <BILL_SUNDRY_AMOUNT,10.2,R>"));
        d.setSundryDetailLines(3);
        d.setGrandTotal(QStringLiteral("<ITEM_TOTAL_BILL_AMOUNT,12.2,R>\r\n<ITEM_TOTAL_BILL_AMOUNT_WORDS>"));
        d.setFooter(QStringLiteral("<FORM_FEED>"));
        d.setTotalDetailLines(20);
    });
    // The part shared by the two long formats. It sets no line counts, which leaves the pages to
    // the format that adds them.
    const auto lines = [](clsConfigDocDesignInv& d) {
        d.setHeadder(QStringLiteral("<COMPANY_NAME,40,C>\r\n<PARTY_NAME,30> <INVOICE_NUMBER>"));
        d.setItemDetail(QString::fromLatin1(kEveryLineTag));
        d.setGrandTotal(QStringLiteral("<ITEM_TOTAL_AMOUNT_WITH_TAX,12.2,R> <ITEM_TOTAL_TAX,10.2,R>"));
    };
    gLineFormat = StoreFormat("Every Line Tag", lines);
    // Capturing by reference holds because StoreFormat calls the design before it returns, while
    // the shared lambda still exists.
    gPagedFormat = StoreFormat("Pages", [&lines](clsConfigDocDesignInv& d) {
        lines(d);
        // Counted in text lines, not items: 60 lines at three per item give 20 items a page, so
        // the 300 lines of the long invoice fill 15 pages. Change this together with the line
        // breaks in kEveryLineTag.
        d.setItemDetailLines(60);
        d.setTotalDetailLines(66);
        d.setTotalCO(QStringLiteral("c/o <ITEM_TOTAL_QTY,8.2,R> <ITEM_TOTAL_AMOUNT,12.2,R> <ITEM_TOTAL_TAX,10.2,R>"));
        d.setTotalBF(QStringLiteral("b/f <ITEM_TOTAL_QTY,8.2,R> <ITEM_TOTAL_AMOUNT,12.2,R> <ITEM_TOTAL_TAX,10.2,R>"));
        d.setSubTotal(QStringLiteral("<ITEM_TOTAL_AMOUNT,12.2,R>\r\n<INVOICE_TAX_DETAIL>"));
        d.setFooter(QStringLiteral("page <PAGE_CURRENT> next <PAGE_NEXT><FORM_FEED>"));
    });
    gCarrierFormat = StoreFormat(
        "Carrier Range",
        [](clsConfigDocDesignInv& d) {
            d.setHeadder(QStringLiteral("<BOLD_ON><COMPANY_NAME,40,C><BOLD_OFF>\r\n<PARTY_NAME,30>\r\n"
                                        "Carrier <INVOICE_NUMBER,10> Date <INVOICE_DATE,10> <INVOICE_NARRATION_2,20>"));
            d.setItemDetail(QStringLiteral("<ITEM_SERIAL,3,R> <ITEM_NAME,20> <ITEM_Size,6> <ITEM_Shade,6> "
                                           "<ITEM_QTY,8.2,R> <ITEM_PRICE,9.2,R> <ITEM_AMOUNT,10.2,R>"));
            d.setItemDetailLines(12);
            d.setSubTotal(QStringLiteral("<ITEM_TOTAL_QTY,8.2,R> <ITEM_TOTAL_AMOUNT,10.2,R>"));
            d.setBillSundry(QStringLiteral("<ADD_LESS_TAG,4> <BILL_SUNDRY_NAME,20> <BILL_SUNDRY_AMOUNT,10.2,R>"));
            d.setSundryDetailLines(3);
            d.setGrandTotal(QStringLiteral("<ITEM_TOTAL_BILL_AMOUNT,12.2,R>\r\n<ITEM_TOTAL_BILL_AMOUNT_WORDS>"));
            d.setFooter(QStringLiteral("<FORM_FEED>"));
            d.setTotalDetailLines(20);
        },
        34);
}

// Makes the bench company on the first call and hands the same one to every later call. Only the
// first caller's sizes count, so all benchmarks here must pass the same first four arguments. A
// company that is not ready is kept as well and not tried again; the callers check ready
// themselves.
Books& books(const benchmark::State& state)
{
    static std::unique_ptr<Books> made;
    if (!made) {
        made = std::make_unique<Books>(int(state.range(0)), int(state.range(1)), int(state.range(2)),
                                       int(state.range(3)));
        if (!made->ready)
            return *made;
        dbConnection& db = *made->hub.CompanyConnection();
        // One transaction around all the inserts, 25,303 in number: the sundry, 13 rows for each
        // of 1,000 sales, 302 for the long return and 12 for each of 1,000 carrier invoices.
        dbGroupTransaction group(db);
        db.executeNative("INSERT INTO Master (Code, MasterType, Name, S2) VALUES (?, 9, 'Freight', 'P')", {kSundry});
        for (int v = 0; v < kInvoices; ++v) {
            const qint64 code = kFirstVoucher + v;
            // Dates run from 1 April 2007 to 30 March 2008 and then start again, so voucher 365
            // has the date of voucher 0 and the vouchers stay within one April to March year.
            const QDate date = QDate(2007, 4, 1).addDays(v % 365);
            // The remainder is taken of v * 7 before the first account is added. The largest
            // offset is 999 * 7 = 6,993, so each sale has a party of its own; the 100,000 matches
            // the account count in sizes().
            const qint32 party = kFirstAccount + v * 7 % 100000;
            const QString number = QStringLiteral("INV-%1").arg(v + 1);
            db.executeNative("INSERT INTO Trans1 (VchCode, VchType, VchDate, VchNo, AutoVchNo, MasterCode1, Narration1) "
                             "VALUES (?, 9, ?, ?, ?, ?, 'Counter sale')",
                             {code, date, number, v + 1, party});
            // Writes one Trans2 row of the current sale. The quantity is fixed at 2 and the price
            // is half the amount, so an item line of 100 is stored as 2 at 50.
            const auto row = [&](int recType, int serial, qint32 master, double amount) {
                db.executeNative("INSERT INTO Trans2 (RecType, VchCode, VchType, VchDate, VchNo, SrNumber, MasterCode1, "
                                 "D1, D2, D5, Value2, Value1, Value3, CM1, I1) VALUES (?, ?, 9, ?, ?, ?, ?, 2, ?, ?, 2, "
                                 "?, 5, 1, 1)",
                                 {recType, code, date, number, serial, master, amount / 2, amount, amount});
            };
            // The party takes the whole bill with the opposite sign: -1050 against ten lines of
            // 100 and a sundry of 50, so the voucher adds up to zero. Changing kLines or an amount
            // means changing this figure too.
            row(1, 1, party, -1050);
            // Sale 0 takes item offsets 1 to 10 and sale 999 takes 9,991 to 10,000, so no item
            // repeats within the range and the printing meets 10,000 different item masters.
            for (int l = 1; l <= kLines; ++l)
                row(2, l, kFirstItem + (v * kLines + l) % 100000, 100);
            row(10, 1, kSundry, 50);
        }
        db.executeNative("INSERT INTO Trans1 (VchCode, VchType, VchDate, VchNo, AutoVchNo, MasterCode1, Narration1) "
                         "VALUES (?, 3, ?, 'RET-1', 1, ?, 'Long return')",
                         {kLongVoucher, QDate(2007, 5, 1), kFirstAccount});
        db.executeNative("INSERT INTO Trans2 (RecType, VchCode, VchType, VchDate, VchNo, SrNumber, MasterCode1, Value1) "
                         "VALUES (1, ?, 3, ?, 'RET-1', 1, ?, 1)",
                         {kLongVoucher, QDate(2007, 5, 1), kFirstAccount});
        // Fills more columns than the rows of the range, for the format with every line tag. I1 is
        // -1 on each tenth line and 1 on the others, so 30 of the 300 lines carry the other value.
        for (int l = 1; l <= kLongLines; ++l)
            db.executeNative("INSERT INTO Trans2 (RecType, VchCode, VchType, VchDate, VchNo, SrNumber, MasterCode1, D1, "
                             "D2, D3, D4, D5, D7, D10, D8, CM2, CM3, I1, ShortNarr) VALUES (2, ?, 3, ?, 'RET-1', ?, ?, 2, "
                             "50, 4, 4, 100, 5, 5, 120, 405, 0, ?, 'gift wrap')",
                             {kLongVoucher, QDate(2007, 5, 1), l, kFirstItem + l * 13, l % 10 == 0 ? -1 : 1});
        // Carrier invoices have no party row in Trans2: the party stands in the Trans1 row, and so
        // does the total, D102 = 1050 for ten lines of 100 and the sundry of 50.
        for (int v = 0; v < kInvoices; ++v) {
            const qint64 code = kFirstCarrier + v;
            const QDate date = QDate(2007, 4, 1).addDays(v % 365);
            const QString number = QStringLiteral("CR-%1").arg(v + 1);
            db.executeNative("INSERT INTO Trans1 (VchCode, VchType, VchDate, VchNo, AutoVchNo, MasterCode1, Narration1, "
                             "Narration2, D102) VALUES (?, 34, ?, ?, ?, ?, 'By lorry', 'At owner''s risk', 1050)",
                             {code, date, number, v + 1, kFirstAccount + v * 11 % 100000});
            // MasterCode1 is 0 because these lines point to no item master; what they describe is
            // in their own three text columns.
            for (int l = 1; l <= kLines; ++l)
                db.executeNative("INSERT INTO Trans2 (RecType, VchCode, VchType, VchDate, VchNo, SrNumber, MasterCode1, "
                                 "ShortNarr, ShortNarr1, ShortNarr2, D1, D6, D2, D5, I1) VALUES (6, ?, 34, ?, ?, ?, 0, "
                                 "'Carton lot', 'RK/7', 'Box', 2, 2, 50, 100, 1)",
                                 {code, date, number, l});
            db.executeNative("INSERT INTO Trans2 (RecType, VchCode, VchType, VchDate, VchNo, SrNumber, MasterCode1, "
                             "Value1, CM1) VALUES (10, ?, 34, ?, ?, 1, ?, 50, 1)",
                             {code, date, number, kSundry});
        }
        // The vouchers are committed before the formats are saved, so the format records are
        // written outside this group. A format that fails to store leaves ready true, which is why
        // the callers test the format code as well.
        group.commit();
        made->company->UserMaster().setName1(QStringLiteral("Bench"));
        StoreFormats();
    }
    return *made;
}

void PrintInvoiceRange(benchmark::State& state)
{
    Books& b = books(state);
    if (!b.ready) {
        state.SkipWithError("the bench company could not be made");
        return;
    }
    clsPrintInvoice printer;
    printer.setView(true);
    printer.setPrintBy(QStringLiteral("CODE"));
    for (auto _ : state) {
        if (!printer.PrintInvoice1(9))
            state.SkipWithError("nothing printed");
    }
    // A plain count shown beside the time, not a rate: with 1,000 invoices per iteration, the
    // milliseconds reported equal the microseconds per invoice.
    state.counters["invoices"] = kInvoices;
}
BENCHMARK(PrintInvoiceRange)->Apply(sizes)->Unit(benchmark::kMillisecond);

// Prints the selection through the format, again and again.
void PrintByFormat(benchmark::State& state, clsPrintInvoice& printer, long vchType, long format)
{
    // The callers drop the result of books(), so readiness is checked here, along with the format
    // code they passed. The selection must already be set on the printer.
    if (!books(state).ready || format == 0) {
        state.SkipWithError("the bench company could not be made");
        return;
    }
    printer.setView(true);
    for (auto _ : state) {
        if (!printer.PrintInvoiceByFormat(vchType, format))
            state.SkipWithError("nothing printed");
    }
}

void PrintInvoiceRangeByFormat(benchmark::State& state)
{
    // Must come before the format code is read below: gRangeFormat is passed by value and stays 0
    // until the first call of books() has stored the formats.
    books(state);
    clsPrintInvoice printer;
    printer.setPrintBy(QStringLiteral("CODE"));
    PrintByFormat(state, printer, 9, gRangeFormat);
    state.counters["invoices"] = kInvoices;
}
BENCHMARK(PrintInvoiceRangeByFormat)->Apply(sizes)->Unit(benchmark::kMillisecond);

void PrintCarrierRangeByFormat(benchmark::State& state)
{
    // The order of the two tests matters, since books() is what fills gCarrierFormat.
    if (!books(state).ready || gCarrierFormat == 0) {
        state.SkipWithError("the bench company could not be made");
        return;
    }
    clsPrintInvoice printer;
    printer.setView(true);
    printer.setPrintBy(QStringLiteral("CODE"));
    for (auto _ : state) {
        if (!printer.PrintInvoiceByFormat_Carrier(34, gCarrierFormat))
            state.SkipWithError("nothing printed");
    }
    state.counters["invoices"] = kInvoices;
}
BENCHMARK(PrintCarrierRangeByFormat)->Apply(sizes)->Unit(benchmark::kMillisecond);

// range(4): 0 every line tag on one page, 1 the same on pages of 20 item lines with totals.
void PrintLongInvoiceByFormat(benchmark::State& state)
{
    // Called first for its effect, so that the two format codes are set before one of them is
    // chosen.
    books(state);
    clsPrintInvoice printer;
    printer.setPrintBy(QStringLiteral("VCHCODE"));
    printer.setVchCode(long(kLongVoucher));
    // Type 3 is that of the long return, which is selected by its voucher code instead of as part
    // of a range.
    PrintByFormat(state, printer, 3, state.range(4) ? gPagedFormat : gLineFormat);
    state.counters["lines"] = kLongLines;
}
// The sizes are written out because sizes() gives only four arguments and this benchmark needs a
// fifth. The first four must equal those in sizes(), or the reported arguments would not describe
// the shared company.
BENCHMARK(PrintLongInvoiceByFormat)
    ->Args({100000, 200, 100000, 1000000, 0})
    ->Args({100000, 200, 100000, 1000000, 1})
    ->Unit(benchmark::kMillisecond);

} // namespace
