#include "BenchBooks.h"
#include "SmartComboList.h"
#include "SmartTextBox.h"
#include "clsConfigFeatureAccount.h"
#include "clsInformation.h"
#include "clsTransRefDetail.h"
#include "db/dbConnection.h"
#include "frmMasterAccountAdd.h"
#include "frmMasterBudgetTarget.h"
#include "frmTransBillByBill.h"
#include "modEntryFunction.h"
#include "ui/VSFlexGrid.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// 100,000 accounts in 200 groups under Sundry Debtors.
constexpr int kAccounts = 100000;
constexpr qint32 kMiddle = kFirstAccount + kAccounts / 2;

Books& books()
{
    static std::unique_ptr<Books> made;
    if (!made)
        made = std::make_unique<Books>(kAccounts, 200, 10, 0);
    return *made;
}

// Confirms the account window's dialogs as soon as they show: the budget as typed, the
// references after ten rows of 10.00 Dr are put in the grid.
class ConfirmDialogs : public QObject
{
public:
    ConfirmDialogs() { qApp->installEventFilter(this); }
    ~ConfirmDialogs() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show)
            return false;
        if (auto* bills = qobject_cast<frmTransBillByBill*>(watched)) {
            VSFlexGrid& g = bills->Grid();
            for (int row = 1; row <= 10; ++row) {
                g.setTextMatrix(row, frmTransBillByBill::ColMethod, clsTransRefDetail::MethodText(3));
                g.setTextMatrix(row, frmTransBillByBill::ColName, QStringLiteral("B-%1").arg(row));
                g.setTextMatrix(row, frmTransBillByBill::ColDueDate, QStringLiteral("01-04-2007"));
                g.setTextMatrix(row, frmTransBillByBill::ColAmount, QStringLiteral("10.00"));
                g.setTextMatrix(row, frmTransBillByBill::ColSide, QStringLiteral("Dr"));
                g.setTextMatrix(row, frmTransBillByBill::ColLine, QStringLiteral("1"));
                g.setTextMatrix(row, frmTransBillByBill::ColMethodCode, QStringLiteral("3"));
            }
            QTimer::singleShot(0, bills, [bills] { bills->done(QDialog::Accepted); });
        } else if (auto* budget = qobject_cast<frmMasterBudgetTarget*>(watched)) {
            modEntryFunction::Let(*budget->Amount(frmMasterBudgetTarget::Annual), 1200.0);
            QTimer::singleShot(0, budget, [budget] { budget->done(QDialog::Accepted); });
        }
        return false;
    }
};

void OpenTheWindowInModifyMode(benchmark::State& state)
{
    if (!books().ready)
        return state.SkipWithError("no books");
    for (auto _ : state) {
        frmMasterAccountAdd window;
        window.setCode(kMiddle);
        window.setName1(QStringLiteral("Account %1").arg(kMiddle - kFirstAccount));
        window.setSubForm(true);
        window.show();
        benchmark::DoNotOptimize(window.Text(frmMasterAccountAdd::Name)->Text());
    }
}
BENCHMARK(OpenTheWindowInModifyMode)->Unit(benchmark::kMillisecond)->Iterations(10);

// Page Down and Page Up in turn: each loads the neighbouring account with its sub-records.
void PageDown(benchmark::State& state)
{
    if (!books().ready)
        return state.SkipWithError("no books");
    books().company->ConfigAccount()->setSundryAddressDetail(true);
    frmMasterAccountAdd window;
    window.setCode(kMiddle);
    window.setName1(QStringLiteral("Account %1").arg(kMiddle - kFirstAccount));
    window.setSubForm(true);
    window.show();
    bool down = true;
    for (auto _ : state) {
        if (down)
            window.MasterRecord()->GetNext();
        else
            window.MasterRecord()->GetPrevious();
        down = !down;
    }
    books().company->ConfigAccount()->setSundryAddressDetail(false);
}
BENCHMARK(PageDown)->Unit(benchmark::kMillisecond)->Iterations(50);

// A new Fixed Assets account with a budget and ten opening references (and its address row):
// the Save command with its two dialogs shown and confirmed, the checks and the one
// transaction of the account, its balance, budget, address and references.
void SaveWithBudgetAddressAndTenReferences(benchmark::State& state)
{
    if (!books().ready)
        return state.SkipWithError("no books");
    auto features = books().company->ConfigAccount();
    features->setBudgets(true);
    features->setBillByBill(true);
    clsInformation::SetAnswerer([](const InformationMessage&) { return 0; });
    ConfirmDialogs confirm;
    frmMasterAccountAdd window;
    window.show();
    SmartTextBox* group = window.Combo(frmMasterAccountAdd::Group);
    modEntryFunction::DataCombo_Let(*group, *window.List(frmMasterAccountAdd::Group), QStringLiteral("Fixed Assets"));
    int made = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Each new account is kept bill by bill anew: the window carries only the group over
        // to the next account.
        window.Text(frmMasterAccountAdd::Name)->setText(QStringLiteral("Machine %1").arg(++made));
        modEntryFunction::Let(*window.Text(frmMasterAccountAdd::BillByBill), true);
        modEntryFunction::Let(*window.Text(frmMasterAccountAdd::OpeningBalance), 100.0);
        modEntryFunction::Let(*window.Text(frmMasterAccountAdd::DrCr), false);
        state.ResumeTiming();
        if (!window.SaveRecord())
            return state.SkipWithError("not saved");
    }
    // Every save wrote its ten references, its budget and its address row.
    dbConnection& db = *books().hub.CompanyConnection();
    const qint64 refs = db.scalar("SELECT COUNT(*) FROM Trans3 WHERE VchCode = -2007").toLongLong();
    const qint64 budgets = db.scalar("SELECT COUNT(*) FROM Trans21 WHERE S2 = 'BUDGET'").toLongLong();
    const qint64 addresses = db.scalar("SELECT COUNT(*) FROM MasterAddressInfo").toLongLong();
    if (refs != 10 * made || budgets != made || addresses < made)
        state.SkipWithError("the sub-records were not all written");
    clsInformation::SetAnswerer(nullptr);
    features->setBudgets(false);
    features->setBillByBill(false);
}
BENCHMARK(SaveWithBudgetAddressAndTenReferences)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
