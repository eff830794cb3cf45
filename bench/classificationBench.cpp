// The brand window on the bench company with 5,000 items, each naming one of ten brands:
// opening the window on a brand, paging to the next brand and back, saving a brand, and the
// check that refuses to delete a brand items name.
#include "BenchBooks.h"
#include "SmartTextBox.h"
#include "clsInformation.h"
#include "clsMasterClassification.h"
#include "frmMasterClassification.h"

#include <QApplication>
#include <QKeyEvent>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int kClsItems = 5000;
// The first of the ten brands ("Class 101-0" to "Class 101-9"), each named by 500 items.
constexpr qint32 kClsBrand = kFirstClass + 1010;

Books& clsBooks()
{
    static std::unique_ptr<Books> made;
    if (!made)
        made = std::make_unique<Books>(2000, 20, kClsItems, 0);
    return *made;
}

void OpenABrandWindow(benchmark::State& state)
{
    if (!clsBooks().ready)
        return state.SkipWithError("no books");
    for (auto _ : state) {
        frmMasterClassification window(nullptr, MasterKind::Brand);
        window.setCode(kClsBrand + 4);
        window.setName1(QStringLiteral("Class 101-4"));
        window.setSubForm(true);
        window.show();
        if (window.NameField()->Text() != QStringLiteral("Class 101-4"))
            return state.SkipWithError("not loaded");
    }
}
BENCHMARK(OpenABrandWindow)->Unit(benchmark::kMillisecond)->Iterations(20);

// Page Down and Page Up in turn: each a step to the next brand by name and its load.
void PageToTheNextBrand(benchmark::State& state)
{
    if (!clsBooks().ready)
        return state.SkipWithError("no books");
    frmMasterClassification window(nullptr, MasterKind::Brand);
    window.setCode(kClsBrand + 4);
    window.setName1(QStringLiteral("Class 101-4"));
    window.setSubForm(true);
    window.show();
    window.NameField()->setFocus();
    // One step there and back before timing shows that the keys page.
    for (const auto& [key, name] :
         {std::pair{Qt::Key_PageDown, "Class 101-5"}, std::pair{Qt::Key_PageUp, "Class 101-4"}}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(window.NameField(), &press);
        if (window.NameField()->Text() != QLatin1String(name))
            return state.SkipWithError("the keys do not page");
    }
    bool down = true;
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, down ? Qt::Key_PageDown : Qt::Key_PageUp, Qt::NoModifier);
        QApplication::sendEvent(window.NameField(), &press);
        down = !down;
    }
    if (window.NameField()->Text() != QStringLiteral("Class 101-4"))
        state.SkipWithError("did not page back");
}
BENCHMARK(PageToTheNextBrand)->Unit(benchmark::kMillisecond)->Iterations(50);

// A new brand saved from the window (add mode, which stays open for the next).
void SaveABrand(benchmark::State& state)
{
    if (!clsBooks().ready)
        return state.SkipWithError("no books");
    clsInformation::SetAnswerer([](const InformationMessage&) { return 0; });
    frmMasterClassification window(nullptr, MasterKind::Brand);
    window.show();
    // Names stay new over repetitions.
    static int made = 0;
    for (auto _ : state) {
        state.PauseTiming();
        window.NameField()->setText(QStringLiteral("Brand %1").arg(++made));
        state.ResumeTiming();
        if (!window.SaveRecord())
            return state.SkipWithError("not saved");
    }
    clsInformation::SetAnswerer(nullptr);
}
BENCHMARK(SaveABrand)->Unit(benchmark::kMillisecond)->Iterations(20);

// The refusal of a brand that 500 of the items name.
void RefuseToDeleteAUsedBrand(benchmark::State& state)
{
    if (!clsBooks().ready)
        return state.SkipWithError("no books");
    clsInformation::SetAnswerer([](const InformationMessage&) { return 0; });
    clsMasterProductCompany brand;
    brand.setCode(kClsBrand + 7);
    for (auto _ : state) {
        if (brand.Delete())
            return state.SkipWithError("deleted");
    }
    clsInformation::SetAnswerer(nullptr);
}
BENCHMARK(RefuseToDeleteAUsedBrand)->Unit(benchmark::kMillisecond)->Iterations(50);

} // namespace
