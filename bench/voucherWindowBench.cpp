#include "BenchBooks.h"
#include "SmartComboList.h"
#include "clsCompany.h"
#include "clsConfigFeatureAccount.h"
#include "clsConstants.h"
#include "clsInformation.h"
#include "frmTransBillByBill.h"
#include "frmTransVoucherAdd.h"
#include "ui/VSFlexGrid.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <benchmark/benchmark.h>

namespace {

// 10,000 accounts: the accounting voucher window's account list narrowed to the type and the
// side of a line, as it is on every line, side change and type switch.
void FilterAccountList(benchmark::State& state)
{
    Books books(int(state.range(0)), 20, 0, 0);
    if (!books.ready)
        return state.SkipWithError("no books");
    books.hub.Constants().RefreshConstants();
    frmTransVoucherAdd window;
    window.setFormType(14);
    window.LoadAccountList();
    if (window.AccountList()->Rows() < state.range(0))
        return state.SkipWithError("accounts not listed");
    VSFlexGrid* grid = window.VoucherGrid();
    int row = 1;
    for (auto _ : state) {
        // Receipt lines: credit on line 1, cash or bank on line 2, anything but stock below.
        // The side after the cell: arriving on a marked line's empty account opens the editor.
        grid->setTextMatrix(row, frmTransVoucherAdd::ColSide, QString());
        grid->Select(row, frmTransVoucherAdd::ColAccount);
        grid->setTextMatrix(row, frmTransVoucherAdd::ColSide, row == 1 ? "C" : "D");
        window.FilterAccountList(false);
        row = row % 3 + 1;
    }
}
BENCHMARK(FilterAccountList)->Arg(10000)->Unit(benchmark::kMillisecond);

// Messages answered as a user in a hurry would: OK, and No to every question.
void AnswerMessages()
{
    clsInformation::SetAnswerer([](const InformationMessage& message) { return message.style == 0 ? 0 : 1; });
}

// Receipt vouchers of the bench company's year: a party credit and a cash debit each.
void AddReceipts(Books& books, int count)
{
    dbConnection& db = *books.hub.CompanyConnection();
    dbGroupTransaction group(db);
    const qint32 first = 900000;
    for (int v = 0; v < count; ++v) {
        const QDate date = QDate(2007, 4, 1).addDays(v % 365);
        db.executeNative("INSERT INTO Trans1 (VchCode, VchType, VchSeriesCode, VchDate, VchNo, AutoVchNo) VALUES (?, 14, "
                         "0, ?, ?, ?)",
                         {first + v, date, QString::number(v + 1), v + 1});
        db.executeNative("INSERT INTO Trans2 (RecType, VchCode, SrNumber, MasterCode1, VchDate, VchType, VchNo, Value1) "
                         "VALUES (1, ?, 1, ?, ?, 14, ?, ?)",
                         {first + v, kFirstAccount + v % 1000, date, QString::number(v + 1), 100.0 + v % 50});
        db.executeNative("INSERT INTO Trans2 (RecType, VchCode, SrNumber, MasterCode1, VchDate, VchType, VchNo, Value1) "
                         "VALUES (1, ?, 2, 4, ?, 14, ?, ?)",
                         {first + v, date, QString::number(v + 1), -(100.0 + v % 50)});
    }
    group.commit();
}

// F11 in a receipt: the last five receipts of 20,000 listed under the lines.
void RecentVouchers(benchmark::State& state)
{
    Books books(1000, 20, 100, 200000);
    if (!books.ready)
        return state.SkipWithError("no books");
    books.hub.Constants().RefreshConstants();
    AddReceipts(books, 20000);
    AnswerMessages();
    frmTransVoucherAdd window;
    window.setFormType(14);
    window.show();
    QApplication::processEvents();
    for (auto _ : state) {
        QKeyEvent f11(QEvent::KeyPress, Qt::Key_F11, Qt::NoModifier);
        QApplication::sendEvent(window.VoucherGrid(), &f11);
        if (window.LastVouchers()->Rows() != 6)
            return state.SkipWithError("not five vouchers listed");
    }
}
BENCHMARK(RecentVouchers)->Unit(benchmark::kMillisecond);

// A journal of 20 lines over 200,000 ledger rows, five of its party lines with a new
// reference each, saved with F12: lines, balances and references in one transaction.
void SaveVoucher(benchmark::State& state)
{
    Books books(1000, 20, 100, 200000);
    if (!books.ready)
        return state.SkipWithError("no books");
    books.hub.Constants().RefreshConstants();
    books.company->ConfigAccount()->setBillByBill(false);
    AnswerMessages();
    frmTransVoucherAdd window;
    window.setFormType(16);
    window.show();
    QApplication::processEvents();
    VSFlexGrid* grid = window.VoucherGrid();
    dbConnection& db = *books.hub.CompanyConnection();
    const QString path = db.scalar("SELECT CodeString FROM Master WHERE Code = ?", {kFirstAccount}).toString();
    for (auto _ : state) {
        state.PauseTiming();
        for (int line = 1; line <= 20; ++line) {
            const bool debit = line <= 10;
            grid->setTextMatrix(line, frmTransVoucherAdd::ColSide, debit ? "D" : "C");
            grid->setTextMatrix(line, frmTransVoucherAdd::ColAccount, QString("Account %1").arg(line));
            grid->setTextMatrix(line, frmTransVoucherAdd::ColAccountCode, QString::number(kFirstAccount + line));
            grid->setTextMatrix(line, frmTransVoucherAdd::ColCodeString, path);
            grid->setTextMatrix(line, debit ? frmTransVoucherAdd::ColDebit : frmTransVoucherAdd::ColCredit, "100.00");
        }
        window.CalculateTotal();
        VSFlexGrid& refs = window.BillByBillDialog().Grid();
        for (int r = 1; r <= 5; ++r) {
            refs.setTextMatrix(r, frmTransBillByBill::ColMethod, "New Ref");
            refs.setTextMatrix(r, frmTransBillByBill::ColName, QString("BILL-%1").arg(r));
            refs.setTextMatrix(r, frmTransBillByBill::ColDueDate, "30-06-2007");
            refs.setTextMatrix(r, frmTransBillByBill::ColAmount, "100.00");
            refs.setTextMatrix(r, frmTransBillByBill::ColSide, "Dr");
            refs.setTextMatrix(r, frmTransBillByBill::ColLine, QString::number(r));
            refs.setTextMatrix(r, frmTransBillByBill::ColAccount, QString::number(kFirstAccount + r));
            refs.setTextMatrix(r, frmTransBillByBill::ColMethodCode, "3");
        }
        state.ResumeTiming();
        if (!window.MainCommand())
            return state.SkipWithError("not saved");
    }
}
BENCHMARK(SaveVoucher)->Unit(benchmark::kMillisecond);

// Choosing a line's account among 10,000 over 200,000 ledger rows: its balance and the
// running balance shown.
void RunningBalance(benchmark::State& state)
{
    Books books(10000, 20, 100, 200000);
    if (!books.ready)
        return state.SkipWithError("no books");
    books.hub.Constants().RefreshConstants();
    frmTransVoucherAdd window;
    window.setFormType(16);
    window.show();
    QApplication::processEvents();
    VSFlexGrid* grid = window.VoucherGrid();
    int pick = 0;
    for (auto _ : state) {
        state.PauseTiming();
        grid->setTextMatrix(1, frmTransVoucherAdd::ColAccount, QString());
        grid->setTextMatrix(1, frmTransVoucherAdd::ColSide, QString());
        grid->Select(1, frmTransVoucherAdd::ColSide);
        grid->setTextMatrix(1, frmTransVoucherAdd::ColSide, "D");
        grid->Select(1, frmTransVoucherAdd::ColAccount);
        pick = (pick + 7919) % window.AccountList()->Rows();
        window.AccountList()->setRow(pick);
        state.ResumeTiming();
        window.AccountEditorLeft();
    }
    if (window.Label(frmTransVoucherAdd::BalanceLabel)->text().isEmpty())
        state.SkipWithError("no balance shown");
}
BENCHMARK(RunningBalance)->Unit(benchmark::kMillisecond);

} // namespace
