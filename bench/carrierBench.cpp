// Carrier invoices on the bench company (a million ledger and stock lines): the save of a
// voucher of 20 lines and 3 sundries in its one transaction, its load, and the next number
// proposed over 100,000 carrier vouchers of the year (by the number index).
#include "BenchBooks.h"
#include "BenchCalls.h"
#include "clsTransCarrierDetail.h"
#include "clsTransCarrierMaster.h"
#include "clsTransCarrierSundry.h"
#include "db/dbConnection.h"
#include "db/dbGroupTransaction.h"

#include <benchmark/benchmark.h>

namespace {

// Times a save, a load and a number proposal for carrier vouchers on one shared set of books.
// CarrierInvoice chains its records by events: when the header is saved or loaded, its handler
// passes the voucher code to the lines and starts them, and the lines' handler does the same for
// the sundries. Each benchmark checks that the books are ready before it hands its measured call
// to BenchFirstAndMedian.
constexpr qint32 kCarrierSundry = 900101;
constexpr int kCarrierLines = 20;
constexpr int kCarrierSundries = 3;
constexpr int kCarrierVouchers = 100000;

Books& CarrierBooks()
{
    // Built on the first call and kept, so vouchers saved by one benchmark are still there for the
    // next. Books that failed to build are kept too and not tried again, which is why each caller
    // tests ready.
    static std::unique_ptr<Books> made;
    if (!made) {
        made = std::make_unique<Books>(100000, 200, 100000, 1000000);
        if (made->ready) {
            dbConnection& db = *made->hub.CompanyConnection();
            db.execute("INSERT INTO Master (Code, MasterType, Name, CM3, CM4) VALUES (?, 9, 'Freight', ?, ?)",
                       {kCarrierSundry, kFirstAccount + 1, kFirstAccount + 2});
            // The year's carrier vouchers, numbered 1 on, their headers only.
            dbGroupTransaction group(db);
            // Dates repeat after 365 vouchers and accounts after 1,000: v = 365 gets number 366,
            // dated 1 April 2007 again, on account kFirstAccount + 365.
            for (int v = 0; v < kCarrierVouchers; ++v)
                db.executeNative("INSERT INTO Trans1 (VchCode, VchType, VchSeriesCode, VchDate, VchNo, AutoVchNo, "
                                 "MasterCode1) VALUES (?, 34, 584, ?, ?, ?, ?)",
                                 {5000000 + v, QDate(2007, 4, 1).addDays(v % 365), QString::number(v + 1), v + 1,
                                  kFirstAccount + v % 1000});
            group.commit();
        }
    }
    return *made;
}

// The carrier window's part: its three records chained through their events.
struct CarrierInvoice
{
    clsTransCarrierMaster header;
    clsTransCarrierDetail detail;
    clsTransCarrierSundry sundry;
    // Shared by lines and sundries as the count fed so far, so it must return to 0 before each of
    // the two saves.
    int fed = 0;
    int loaded = 0;

    // The handlers capture this, so an invoice must stay where it was constructed: in a copy they
    // would still act on the first object.
    CarrierInvoice()
    {
        header.setVchType(34);
        header.setVchDate(QDate(2007, 9, 1));
        header.setStockDate(QDate(2007, 9, 1));
        header.setVchNumber("C-1");
        header.setSeriesCode(584);
        header.setAccountCode(kFirstAccount + 5);
        // 20 lines of 100 and 3 sundries of 10 make 2030; keep it in step with the line and sundry
        // counts.
        header.setBillAmount(2030);
        header.Events().Saved = [this] {
            detail.setCode(header.Code());
            detail.setVchType(34);
            detail.setVchDate(header.StockDate());
            detail.setVchNumber(header.VchNumber());
            detail.setAccountCode(header.AccountCode());
            fed = 0;
            detail.Save();
        };
        detail.Events().ControlToClass = [this](bool& last) {
            ++fed;
            detail.setSerialNumber(fed);
            detail.setItemCode(kFirstItem + fed * 37);
            detail.setUnitCode(405);
            detail.setActualQuantity(fed);
            detail.setPrice(100.0 / fed);
            detail.setAmount(100);
            last = fed == kCarrierLines;
        };
        detail.Events().Saved = [this] {
            sundry.setCode(header.Code());
            sundry.setVchType(34);
            sundry.setVchDate(header.VchDate());
            sundry.setVchNumber(header.VchNumber());
            // The lines leave 20 here, which would make ValidateControl cancel before the first
            // sundry.
            fed = 0;
            sundry.Save();
        };
        // Sundries end through Cancel, asked before a record is filled, whereas the lines flag
        // their last record while filling it.
        sundry.Events().ValidateControl = [this](bool& Cancel) { Cancel = fed >= kCarrierSundries; };
        sundry.Events().ControlToClass = [this](bool&) {
            ++fed;
            sundry.setSerialNumber(fed);
            sundry.setSundryCode(kCarrierSundry);
            sundry.setSundryType("A");
            sundry.setSundryOn("A");
            sundry.setRoundOffIn("None");
            sundry.setSundryAmount(10);
        };
        header.Events().Loaded = [this] {
            detail.setCode(header.Code());
            detail.Load1();
        };
        detail.Events().ClassToControl = [this] { ++loaded; };
        detail.Events().Loaded = [this] {
            sundry.setCode(header.Code());
            sundry.Load1();
        };
    }
};

void SaveACarrierInvoiceOf20LinesAnd3Sundries(benchmark::State& state)
{
    if (!CarrierBooks().ready)
        return state.SkipWithError("no books");
    CarrierInvoice invoice;
    bool failed = false;
    BenchFirstAndMedian(state, 21, nullptr, [&] {
        // The previous run left its voucher's code in the header, so it is cleared before each
        // save.
        invoice.header.setCode(0);
        invoice.header.setOperationMode(1);
        // After one failure the remaining runs skip Save, and the benchmark ends in an error.
        failed = failed || !invoice.header.Save();
    });
    if (failed)
        state.SkipWithError("a save failed");
}
BENCHMARK(SaveACarrierInvoiceOf20LinesAnd3Sundries)->Unit(benchmark::kMillisecond)->Iterations(1);

void LoadACarrierInvoice(benchmark::State& state)
{
    if (!CarrierBooks().ready)
        return state.SkipWithError("no books");
    CarrierInvoice invoice;
    invoice.header.setOperationMode(1);
    if (!invoice.header.Save())
        return state.SkipWithError("save failed");
    CarrierInvoice reader;
    reader.header.setVchType(34);
    BenchFirstAndMedian(state, 21, nullptr, [&] {
        // Counts the lines of one load only; two loads without this reset would give 40 and fail
        // the check for 20.
        reader.loaded = 0;
        reader.header.setCode(invoice.header.Code());
        reader.header.Load1();
    });
    if (reader.loaded != kCarrierLines)
        state.SkipWithError("the lines were not loaded");
}
BENCHMARK(LoadACarrierInvoice)->Unit(benchmark::kMillisecond)->Iterations(1);

void NextCarrierNumberOver100000Vouchers(benchmark::State& state)
{
    if (!CarrierBooks().ready)
        return state.SkipWithError("no books");
    clsTransCarrierMaster header;
    long next = 0;
    BenchFirstAndMedian(state, 21, nullptr, [&] { next = header.NextVoucherNumber(34, 0); });
    // Numbers 1 to 100000 are taken by the books, so a right proposal is at least 100001.
    if (next <= kCarrierVouchers)
        state.SkipWithError("wrong number");
}
BENCHMARK(NextCarrierNumberOver100000Vouchers)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
