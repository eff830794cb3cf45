/*
 * Times saving, loading, modifying, numbering and deleting invoices and journals, and reading the
 * item pick list, against one large company. books() makes that company once for the sizes asked
 * and hands the same one to every benchmark, so vouchers saved by one are still there for the
 * next. An Invoice links its header, detail and sundry objects through their events: a Save or
 * Load1 on the header sets off the detail, which sets off the sundries. Journal plays the same
 * part for accounting vouchers. Each benchmark first checks that the company is ready and reports
 * a failure through SkipWithError.
 */
#include "BenchBooks.h"
#include "BenchJournal.h"
#include "clsTransInvoiceDetail.h"
#include "clsTransInvoiceMaster.h"
#include "clsTransInvoiceSundry.h"
#include "clsMaster.h"
#include "db/dbGroupTransaction.h"
#include "clsTransVoucherDetail.h"
#include "clsTransVoucherMaster.h"
#include "db/dbConnection.h"
#include "db/dbRecordset.h"

#include <QFile>
#include <benchmark/benchmark.h>

namespace {

// Sizes: accounts, groups, items, rows (the bench company of the masters benchmarks).
void sizes(benchmark::internal::Benchmark* b) { b->Args({100000, 200, 100000, 1000000}); }

// The code of the Freight master that books() adds. Every sundry line of an Invoice points to it,
// so the insert and the lines must use the same value.
constexpr qint32 kSundry = 900001;
constexpr int kLines = 20;
constexpr int kSundries = 3;

// Returns the company made for the four sizes of this run and builds a new one only when they
// differ from the last. A reference kept from an earlier call is dead once the sizes change.
Books& books(const benchmark::State& state)
{
    static std::unique_ptr<Books> made;
    static std::vector<int64_t> madeFor;
    const std::vector<int64_t> want{state.range(0), state.range(1), state.range(2), state.range(3)};
    if (!made || madeFor != want) {
        // The old company is destroyed before the new one is built, so the two never exist
        // together.
        made.reset();
        made = std::make_unique<Books>(int(want[0]), int(want[1]), int(want[2]), int(want[3]));
        madeFor = want;
        // Done only when a company is made, so the Freight code is inserted once in each.
        if (made->ready)
            made->hub.CompanyConnection()->execute(
                "INSERT INTO Master (Code, MasterType, Name, CM3, CM4) VALUES (?, 9, 'Freight', ?, ?)",
                {kSundry, kFirstAccount + 1, kFirstAccount + 2});
    }
    return *made;
}

// The entry window's part: a cash sale of 20 lines and 3 sundries fed through the events.
struct Invoice
{
    clsTransInvoiceMaster header;
    clsTransInvoiceDetail detail;
    clsTransInvoiceSundry sundry;
    int fed = 0;

    // The event handlers capture this, so an Invoice must stay where it was made: a copy or a
    // moved object would still drive the first one.
    Invoice()
    {
        header.setVchType(9);
        header.setVchDate(QDate(2007, 9, 1));
        header.setStockDate(QDate(2007, 9, 1));
        header.setVchNumber("B-1");
        header.setSeriesCode(559);
        header.setAccountCode(kFirstAccount + 5);
        header.setSalePurcAccountCode(kFirstAccount + 6);
        // The totals must agree with the lines fed below: 20 lines of 100 make 2000, the tax adds
        // 100 and three sundries of 10 add 30, which gives the bill of 2130.
        header.setAmount(2000);
        header.setItemTaxAmt(100);
        header.setBillAmount(2130);
        header.setPayMode(1);
        header.setDetailRecCount(kLines);
        // The detail can be saved only from here, since it needs the code the header has after its
        // own save. The counter is set back because the detail and the sundries share it.
        header.Events().Saved = [this] {
            detail.setCode(header.Code());
            detail.setVchType(9);
            detail.setVchDate(header.VchDate());
            detail.setVchNumber(header.VchNumber());
            detail.setSeriesCode(header.SeriesCode());
            detail.setAccountCode(header.AccountCode());
            detail.setDetailRecCount(kLines);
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
            last = fed == kLines;
        };
        // The third link of the save. fed still holds 20 from the detail; left so, ValidateControl
        // would cancel before the first sundry.
        detail.Events().Saved = [this] {
            sundry.setCode(header.Code());
            sundry.setVchType(9);
            sundry.setVchDate(header.VchDate());
            sundry.setVchNumber(header.VchNumber());
            sundry.setSeriesCode(header.SeriesCode());
            sundry.setMasterAccCode(header.AccountCode());
            sundry.setMasterSerialNumber(5);
            fed = 0;
            sundry.Save();
        };
        // The sundries end differently from the detail: the fourth request is cancelled here when
        // fed has reached 3, and the handler below leaves its own flag alone.
        sundry.Events().ValidateControl = [this](bool& Cancel) { Cancel = fed >= kSundries; };
        sundry.Events().ControlToClass = [this](bool&) {
            ++fed;
            sundry.setSerialNumber(fed);
            sundry.setSundryCode(kSundry);
            sundry.setSundryType("A");
            sundry.setSundryOn("A");
            sundry.setRoundOffIn("None");
            sundry.setSundryAmount(10);
            sundry.setSalesAccCode(kFirstAccount + 1);
        };
        // Loading follows the same chain from the code alone, so a reader needs only setCode and
        // Load1 on its header.
        header.Events().Loaded = [this] {
            detail.setCode(header.Code());
            detail.Load1();
        };
        detail.Events().Loaded = [this] {
            sundry.setCode(header.Code());
            sundry.Load1();
        };
    }
};

void SaveInvoice(benchmark::State& state)
{
    if (!books(state).ready)
        return state.SkipWithError("no books");
    Invoice invoice;
    for (auto _ : state) {
        // Mode 1 saves a new voucher, so every iteration adds one more B-1 invoice to the shared
        // company.
        invoice.header.setOperationMode(1);
        if (!invoice.header.Save())
            return state.SkipWithError("save failed");
    }
}
BENCHMARK(SaveInvoice)->Apply(sizes)->Unit(benchmark::kMillisecond);

void LoadInvoice(benchmark::State& state)
{
    if (!books(state).ready)
        return state.SkipWithError("no books");
    Invoice invoice;
    invoice.header.setOperationMode(1);
    if (!invoice.header.Save())
        return state.SkipWithError("save failed");
    // A second object does the loading, so its lines come through the load events and not from
    // what the saving object still holds.
    Invoice reader;
    int lines = 0;
    // Counts the lines handed back. The Invoice constructor leaves this event unset, so nothing is
    // replaced.
    reader.detail.Events().ClassToControl = [&] { ++lines; };
    for (auto _ : state) {
        reader.header.setCode(invoice.header.Code());
        reader.header.Load1();
    }
    // The count runs over all iterations: 5 passes must give 100 lines. A load that stopped at the
    // header would otherwise show up as a very fast result.
    if (lines != kLines * int(state.iterations()))
        state.SkipWithError("lines not loaded");
}
BENCHMARK(LoadInvoice)->Apply(sizes)->Unit(benchmark::kMillisecond);

void ModifyInvoice(benchmark::State& state)
{
    if (!books(state).ready)
        return state.SkipWithError("no books");
    Invoice invoice;
    invoice.header.setOperationMode(1);
    if (!invoice.header.Save())
        return state.SkipWithError("save failed");
    for (auto _ : state) {
        // Mode 2 saves over the voucher made above, feeding the same 20 lines and 3 sundries
        // again.
        invoice.header.setOperationMode(2);
        if (!invoice.header.Save())
            return state.SkipWithError("modify failed");
    }
}
BENCHMARK(ModifyInvoice)->Apply(sizes)->Unit(benchmark::kMillisecond);

// A new invoice as the entry window saves it: the number proposed, looked up, then the save
// (which checks the number again inside its transaction).
void SaveInvoiceAsTheWindowDoes(benchmark::State& state)
{
    if (!books(state).ready)
        return state.SkipWithError("no books");
    Invoice invoice;
    for (auto _ : state) {
        // The proposed number must be fetched in every iteration, because the save below uses it
        // up.
        const QString number = QString::number(invoice.header.NextVoucherNumber(9, 559));
        invoice.header.setVchNumber(number);
        // The lookup gives the code of the voucher that holds the number, and 0 when it is free.
        if (invoice.header.ValidVoucherNumber(9, 559, number) != 0)
            return state.SkipWithError("number taken");
        invoice.header.setOperationMode(1);
        if (!invoice.header.Save())
            return state.SkipWithError("save failed");
    }
}
BENCHMARK(SaveInvoiceAsTheWindowDoes)->Apply(sizes)->Unit(benchmark::kMillisecond);

// 100,000 sales of the first year (codes from kFirstVoucher), made once for the numbering.
constexpr qint64 kFirstVoucher = 5000000;
constexpr int kSales = 100000;

// Fills Trans1 directly, without the invoice classes, and only on the first call for a company;
// later calls return at once.
bool MakeSales(Books& b)
{
    static Books* madeFor = nullptr;
    if (madeFor == &b)
        return true;
    dbConnection& db = *b.hub.CompanyConnection();
    // One transaction around all 100,000 inserts spares a commit for each row.
    dbGroupTransaction group(db);
    // Dates start again every 365 rows while the numbers keep rising. The highest number, 100,000,
    // falls on 20 March 2008 and not on the latest date, so the last voucher by date does not hold
    // the answer.
    for (int i = 0; i < kSales; ++i)
        db.executeNative("INSERT INTO Trans1 (VchCode, VchType, VchSeriesCode, VchDate, VchNo, AutoVchNo, MasterCode1) "
                         "VALUES (?, 9, 559, ?, ?, ?, ?)",
                         {kFirstVoucher + i, QDate(2007, 4, 1).addDays(i % 365), QString("S/%1").arg(i + 1), i + 1,
                          kFirstAccount + i % 1000});
    group.commit();
    madeFor = &b;
    return true;
}

void NextVoucherNumber(benchmark::State& state)
{
    if (!books(state).ready || !MakeSales(books(state)))
        return state.SkipWithError("no books");
    clsTransInvoiceMaster header;
    // Asking for a number saves nothing, so each pass must get 100,001 again. This holds as long
    // as no other voucher counted here has a higher number.
    for (auto _ : state)
        if (header.NextVoucherNumber(9, 0) != kSales + 1)
            return state.SkipWithError("wrong number");
}
BENCHMARK(NextVoucherNumber)->Apply(sizes)->Unit(benchmark::kMillisecond);

// The item pick list of every item with the columns of a design file, read to its end as the
// list shows it.
void LoadItemMaster4(benchmark::State& state)
{
    if (!books(state).ready)
        return state.SkipWithError("no books");
    QFile design(books(state).folder.filePath("Design/ItemLst.inf"));
    // Opening a file for writing does not create its folder, so the folder is made first.
    QDir().mkpath(books(state).folder.filePath("Design"));
    if (!design.open(QIODevice::WriteOnly))
        return state.SkipWithError("no design file");
    design.write("D5\r\n-\r\n900,R\r\n");
    // Closing flushes the text to disk before the list is loaded.
    design.close();
    clsTransInvoiceDetail lines;
    PickListLayout layout;
    qint64 rows = 0;
    for (auto _ : state) {
        const auto rs = lines.LoadItemMaster4({}, layout);
        if (!rs)
            return state.SkipWithError("no list");
        // Walks every row, and DoNotOptimize keeps the compiler from dropping the reads.
        for (rs->MoveFirst(); !rs->isEOF(); rs->MoveNext())
            benchmark::DoNotOptimize(rs->Value(0));
        rows = rs->RecordCount();
    }
    state.counters["rows"] = double(rows);
}
BENCHMARK(LoadItemMaster4)->Apply(sizes)->Unit(benchmark::kMillisecond);

// 1,000 vouchers of 20 lines with 3 ledger rows each (their balances posted), deleted as a list.
void DeleteVoucherList(benchmark::State& state)
{
    if (!books(state).ready)
        return state.SkipWithError("no books");
    Books& b = books(state);
    dbConnection& db = *b.hub.CompanyConnection();
    clsTransInvoiceDetail lines;
    // Goes on rising through all iterations, so no code is used twice. It starts above the sales
    // of MakeSales, which end at 5,099,999.
    qint64 next = 9000000;
    for (auto _ : state) {
        // Building the 1,000 vouchers is left out of the time; only the deletion is measured.
        state.PauseTiming();
        QList<qint32> codes;
        {
            // The inner block ends the transaction object before DeleteVoucherList is called.
            dbGroupTransaction group(db);
            for (int v = 0; v < 1000; ++v, ++next) {
                const QDate date = QDate(2007, 4, 1).addDays(v % 365);
                db.executeNative("INSERT INTO Trans1 (VchCode, VchType, VchDate, VchNo, AutoVchNo, MasterCode1) "
                                 "VALUES (?, 9, ?, 'D', 1, ?)",
                                 {next, date, kFirstAccount + v});
                // Rows 1 to 20 are item rows of -1 each, and rows 21 to 23 are ledger rows of 210,
                // 220 and 230. The remainder keeps accounts within the first 1,000: v = 999 with r
                // = 21 gives offset 20.
                for (int r = 1; r <= 23; ++r) {
                    const bool ledger = r > 20;
                    const qint32 master = ledger ? kFirstAccount + (v + r) % 1000 : kFirstItem + (v * 20 + r) % 100000;
                    db.executeNative("INSERT INTO Trans2 (RecType, VchCode, VchType, VchDate, SrNumber, MasterCode1, "
                                     "Value1) VALUES (?, ?, 9, ?, ?, ?, ?)",
                                     {ledger ? 1 : 2, next, date, r, master, ledger ? 10.0 * r : -1.0});
                    // The rows are inserted directly, so the monthly balance is posted by hand
                    // with the same account, date and amount as the ledger row.
                    if (ledger)
                        MasterObject().UpdateMonthlyBalance(master, date, 10.0 * r);
                }
                codes << qint32(next);
            }
            group.commit();
        }
        state.ResumeTiming();
        if (!lines.DeleteVoucherList(codes))
            return state.SkipWithError("delete failed");
    }
}
// The count is fixed because the library would otherwise choose it from the timed part alone,
// while each pass also inserts 23,000 Trans2 rows off the clock.
BENCHMARK(DeleteVoucherList)->Apply(sizes)->Unit(benchmark::kMillisecond)->Iterations(3);
constexpr int kVoucherLines = 10;

void SaveAccountingVoucher(benchmark::State& state)
{
    if (!books(state).ready)
        return state.SkipWithError("no books");
    Journal journal(kVoucherLines);
    for (auto _ : state) {
        journal.header.setOperationMode(1);
        if (!journal.header.Save())
            return state.SkipWithError("save failed");
    }
}
BENCHMARK(SaveAccountingVoucher)->Apply(sizes)->Unit(benchmark::kMillisecond);

// A journal as the entry window saves it: a typed number looked up, then the save; every
// tenth iteration modifies the voucher saved before (the stamp compared).
void SaveAccountingVoucherAsTheWindowDoes(benchmark::State& state)
{
    if (!books(state).ready)
        return state.SkipWithError("no books");
    Journal journal(kVoucherLines);
    // The benchmark is called again with more iterations on the same company: the numbers
    // go on from the last call's, never meeting one already saved.
    static int saved = 0;
    // Each call makes a new Journal with no saved voucher behind it, so its first iteration must
    // never be a modification. first marks that point.
    const int first = saved;
    for (auto _ : state) {
        // With saved at 0 to 9 the numbers W-1 to W-10 are new; at 10 the voucher W-10 is
        // modified; at 11 the next new one is W-12, so W-11 is never used.
        const bool modify = saved > first && saved % 10 == 0;
        const QString number = modify ? journal.header.VchNumber() : QStringLiteral("W-%1").arg(saved + 1);
        journal.header.setVchNumber(number);
        const long holder = journal.header.ValidVoucherNumber(16, 0, number);
        // A number in use is accepted only when modifying, and only if the holder is the very
        // voucher being modified.
        if (holder != 0 && !(modify && holder == journal.header.Code()))
            return state.SkipWithError("number taken");
        journal.header.setOperationMode(modify ? 2 : 1);
        if (!journal.header.Save())
            return state.SkipWithError("save failed");
        ++saved;
    }
}
BENCHMARK(SaveAccountingVoucherAsTheWindowDoes)->Apply(sizes)->Unit(benchmark::kMillisecond);

void LoadAccountingVoucher(benchmark::State& state)
{
    if (!books(state).ready)
        return state.SkipWithError("no books");
    Journal journal(kVoucherLines);
    journal.header.setOperationMode(1);
    if (!journal.header.Save())
        return state.SkipWithError("save failed");
    Journal reader(kVoucherLines);
    for (auto _ : state) {
        reader.header.setCode(journal.header.Code());
        reader.header.Load1();
    }
    // reader.loaded adds up over all iterations, so each load must bring back its 10 lines.
    if (reader.loaded != kVoucherLines * int(state.iterations()))
        state.SkipWithError("lines not loaded");
}
BENCHMARK(LoadAccountingVoucher)->Apply(sizes)->Unit(benchmark::kMillisecond);

// Next and previous among 1,000 journals of one day and the next.
void NextPreviousAccountingVoucher(benchmark::State& state)
{
    if (!books(state).ready)
        return state.SkipWithError("no books");
    Journal journal(kVoucherLines);
    // Dates alternate, so odd numbers fall on 1 September and even ones on 2 September, 500 on
    // each day. Order by date therefore differs from the order of saving.
    for (int i = 0; i < 1000; ++i) {
        journal.header.setVchNumber(QString("J-%1").arg(i + 1));
        journal.header.setVchDate(QDate(2007, 9, 1 + i % 2));
        journal.header.setOperationMode(1);
        if (!journal.header.Save())
            return state.SkipWithError("save failed");
    }
    Journal reader(kVoucherLines);
    // The reader has loaded nothing yet, so it is given the voucher type before it moves.
    reader.header.setVchType(16);
    reader.header.GetFirst();
    for (auto _ : state) {
        // One step forward and one back end on the voucher the pass began with, so the walk does
        // not run off the end however many iterations there are.
        reader.header.GetNext();
        reader.header.GetPrevious();
    }
}
BENCHMARK(NextPreviousAccountingVoucher)->Apply(sizes)->Unit(benchmark::kMillisecond);

} // namespace
