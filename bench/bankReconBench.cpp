// The bank reconciliation on the bench company (a million ledger and stock lines) with a bank
// of 20,000 ledger rows in the year: all its entries of the year, the statement, and a clearing
// date set and removed on a voucher of 50 rows. The plans of the entries' and the statement's
// statements are printed and must read Trans2 by its indexes.
#include "BenchBooks.h"
#include "BenchCalls.h"
#include "BenchPlans.h"
#include "clsDisplayBankStatment.h"
#include "db/dbConnection.h"
#include "db/dbGroupTransaction.h"

#include <benchmark/benchmark.h>

namespace {

constexpr qint32 kReconBank = 900201;
constexpr int kReconBankRows = 20000;
constexpr qint32 kReconFirstCode = 2000000;
// The voucher of 50 rows the clearing date is set on.
constexpr qint32 kReconWide = 2100000;

Books& ReconBooks()
{
    static std::unique_ptr<Books> made;
    if (!made) {
        made = std::make_unique<Books>(100000, 200, 100000, 1000000);
        if (made->ready) {
            dbConnection& db = *made->hub.CompanyConnection();
            db.execute("INSERT INTO Master (Code, MasterType, Name, ParentGrp, B11) VALUES (?, 2, 'Bench Bank', 1, 0)",
                       {kReconBank});
            dbGroupTransaction group(db);
            // Receipts and payments of the bank against an account each; one in ten a sale
            // paid into the bank (its own row names the sales account).
            for (int v = 0; v < kReconBankRows; ++v) {
                const qint32 code = kReconFirstCode + v;
                const QDate date = QDate(2007, 4, 1).addDays(v % 365);
                const bool sale = v % 10 == 0;
                const int type = sale ? 9 : v % 2 ? 14 : 19;
                const double amount = (v % 2 ? -1 : 1) * (100 + v % 50);
                const qint32 other = kFirstAccount + v % 5000;
                if (sale)
                    db.executeNative("INSERT INTO Trans1 (VchCode, VchType, VchDate, VchNo) VALUES (?, 9, ?, ?)",
                                     {code, date, QString::number(v)});
                const QString row = QStringLiteral(
                    "INSERT INTO Trans2 (RecType, VchCode, VchType, VchDate, VchNo, SrNumber, MasterCode1, Value1, CM2, "
                    "ClearDate) VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
                const QVariant cleared = v % 3 ? QVariant(date.addDays(5)) : QVariant();
                db.executeNative(row, {code, type, date, QString::number(v), 1, kReconBank, amount, other, cleared});
                db.executeNative(row, {code, type, date, QString::number(v), 2, sale ? 82 : other, -amount, kReconBank,
                                       cleared});
            }
            for (int r = 0; r < 50; ++r)
                db.executeNative("INSERT INTO Trans2 (RecType, VchCode, VchType, VchDate, VchNo, SrNumber, MasterCode1, "
                                 "Value1) VALUES (1, ?, 16, '2007-06-01 00:00:00', 'W', ?, ?, ?)",
                                 {kReconWide, r + 1, r == 0 ? kReconBank : kFirstAccount + r, r == 0 ? -4900.0 : 100.0});
            group.commit();
        }
    }
    return *made;
}

void AllEntriesOfABankOf20000Rows(benchmark::State& state)
{
    Books& books = ReconBooks();
    if (!books.ready)
        return state.SkipWithError("no books");
    clsDisplayBankStatment data;
    size_t count = 0;
    const auto load = [&] {
        const auto entries = data.LoadBankEntry(kReconBank, QDate(2007, 4, 1), QDate(2008, 3, 31), false,
                                                QDate(2008, 3, 31));
        count = entries ? entries->size() : 0;
    };
    if (!BenchPrintPlans(books.hub.CompanyConnection()->handle(), "bank entries", "Trans2", load))
        return state.SkipWithError("a statement scans Trans2");
    BenchFirstAndMedian(state, 11, nullptr, load);
    if (count != size_t(kReconBankRows + 49))
        state.SkipWithError("wrong entries");
}
BENCHMARK(AllEntriesOfABankOf20000Rows)->Unit(benchmark::kMillisecond)->Iterations(1);

void StatementOfABankOf20000Rows(benchmark::State& state)
{
    Books& books = ReconBooks();
    if (!books.ready)
        return state.SkipWithError("no books");
    clsDisplayBankStatment data;
    data.setAccountCode(kReconBank);
    size_t lines = 0;
    const auto load = [&] { lines = data.LoadBankStatment(QDate(2007, 10, 1), QDate(2008, 3, 31)).size(); };
    if (!BenchPrintPlans(books.hub.CompanyConnection()->handle(), "bank statement", "Trans2", load))
        return state.SkipWithError("a statement scans Trans2");
    BenchFirstAndMedian(state, 11, nullptr, load);
    if (lines < 6)
        state.SkipWithError("the statement was not made");
}
BENCHMARK(StatementOfABankOf20000Rows)->Unit(benchmark::kMillisecond)->Iterations(1);

void ClearingDateOfAVoucherOf50Rows(benchmark::State& state)
{
    if (!ReconBooks().ready)
        return state.SkipWithError("no books");
    clsDisplayBankStatment data;
    int calls = 0;
    bool failed = false;
    BenchFirstAndMedian(state, 21, nullptr, [&] {
        failed = failed || !data.UpdateClearingDate(kReconWide, ++calls % 2 ? QDate(2007, 6, 9) : QDate());
    });
    if (failed)
        state.SkipWithError("not written");
}
BENCHMARK(ClearingDateOfAVoucherOf50Rows)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
