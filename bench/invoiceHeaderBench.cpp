#include "BenchBooks.h"
#include "BenchInvoices.h"
#include "SmartComboList.h"
#include "SmartTextBox.h"
#include "clsConfigFeatureAccount.h"
#include "clsConstants.h"
#include "frmTransInvAdd.h"
#include "modEntryFunction.h"
#include "modInvoiceColumns.h"

#include <QCoreApplication>
#include <QLabel>
#include <benchmark/benchmark.h>

namespace {

constexpr int kAccounts = 2000;
constexpr int kItems = 50000;
constexpr int kRows = 1000000;

// Leaving the party field of a new sale on the bench company: the party looked up by its name
// (argument 0) or its alias (argument 1), the field showing the name and the balance line the
// party's current balance.
void LeavePartyField(benchmark::State& state)
{
    Books books(kAccounts, 20, kItems, kRows);
    if (!books.ready)
        return state.SkipWithError("no books");
    books.hub.Constants().RefreshConstants();
    BenchInvoices::KeepItemListDesign(books);
    books.company->setLastVoucherDate(QStringLiteral("31/03/2008"));
    books.company->ConfigAccount()->setMaintainSalesPurchType(false);
    dbConnection& db = *books.hub.CompanyConnection();
    db.executeNative("UPDATE Master SET Alias = 'RL-1234' WHERE Code = ?", {kFirstAccount + 1234});
    const bool byAlias = state.range(0) == 1;

    frmTransInvAdd window;
    window.setFormType(9);
    window.Form_Load();
    namespace H = modInvoiceColumns::Header;
    SmartTextBox& party = *window.Combo(H::Party);
    SmartComboList& list = *window.ComboList(H::Party);
    const QString typed = byAlias ? QStringLiteral("RL-1234") : QStringLiteral("Account 1234");
    for (auto _ : state) {
        modEntryFunction::DataCombo_Let(party, list, typed);
        modEntryFunction::DataCombo_LostFocuse(party, list);
        window.txtSmartCombo_LostFocus(H::Party);
        if (party.text() != QLatin1String("Account 1234")
            || window.Label(modInvoiceColumns::Label::Balance)->text() == QLatin1String("Current Balance = 0.00"))
            return state.SkipWithError("party not taken");
    }
}
BENCHMARK(LeavePartyField)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(50);

} // namespace
