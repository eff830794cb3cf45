// The item classification window on the bench company with 1,000 masters of each of its four
// kinds, opened on an item as the category list opens it; and the list of 500 sizes in numeric
// order.
#include "BenchBooks.h"
#include "SmartTextBox.h"
#include "clsShoePropertyMaster.h"
#include "frmMasterItemCategory.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int kCatMasters = 1000;
constexpr int kCatSizes = 500;
constexpr qint32 kCatFirstMaster = 700000;

Books& catBooks()
{
    static std::unique_ptr<Books> made;
    if (!made) {
        made = std::make_unique<Books>(200, 5, 1000, 0);
        if (made->ready) {
            dbConnection& db = *made->hub.CompanyConnection();
            dbGroupTransaction group(db);
            qint32 code = kCatFirstMaster;
            for (const int type : {101, 102, 103, 104})
                for (int m = 0; m < kCatMasters; ++m)
                    db.executeNative("INSERT INTO Master (Code, MasterType, Name, Alias, B11) VALUES (?, ?, ?, ?, 0)",
                                     {code++, type, QString("Kind %1 No %2").arg(type).arg(m),
                                      QString("K%1-%2").arg(type).arg(m)});
            // Sizes stored in the reverse of their numeric order.
            for (int s = kCatSizes; s > 0; --s)
                db.executeNative("INSERT INTO Master (Code, MasterType, Name, I5, CM1, B11) VALUES (?, 51, ?, ?, ?, 0)",
                                 {code++, QString::number(s), s + 1, s});
            group.commit();
        }
    }
    return *made;
}

void OpenTheClassificationWindow(benchmark::State& state)
{
    if (!catBooks().ready)
        return state.SkipWithError("no books");
    for (auto _ : state) {
        frmMasterItemCategory window(nullptr);
        window.setCode(kFirstItem + 7);
        window.setName1(QStringLiteral("Item 7"));
        window.setSubForm(true);
        window.show();
        if (window.Combo(frmMasterItemCategory::Brand)->Text() != QStringLiteral("Class 101-7"))
            return state.SkipWithError("not loaded");
    }
}
BENCHMARK(OpenTheClassificationWindow)->Unit(benchmark::kMillisecond)->Iterations(20);

void ListTheSizesInNumericOrder(benchmark::State& state)
{
    if (!catBooks().ready)
        return state.SkipWithError("no books");
    clsShoePropertyMaster sizes;
    sizes.setMasterType1(clsShoePropertyMaster::Size);
    for (auto _ : state) {
        const auto rows = sizes.GetState();
        // The company's own size, then 1 to 500.
        if (rows.size() != kCatSizes + 1 || rows[1]->Name1() != QStringLiteral("1") ||
            rows.back()->Name1() != QStringLiteral("500"))
            return state.SkipWithError("not in numeric order");
    }
}
BENCHMARK(ListTheSizesInNumericOrder)->Unit(benchmark::kMillisecond)->Iterations(50);

} // namespace
