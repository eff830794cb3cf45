/*
 * Creates items in bulk from combinations of marked entries and counts what became of them. Load
 * gives the lists unmarked, the caller marks entries, and FirstListWithoutMark points to a list
 * that would keep Create from making anything. Create names each combination through ItemName,
 * using the switches from AttachedLabels, and writes only names not yet taken. The list index ties
 * these steps together: kinds, switches, marked entries and classification codes all rely on the
 * same order.
 */
#include "clsMultiItemCreation.h"

#include "MasterKind.h"
#include "clsCompany.h"
#include "clsConfigInvLabel.h"
#include "clsMaster.h"
#include "clsMasterCategory.h"
#include "clsMasterItemCategory.h"
#include "db/dbConnection.h"
#include "db/dbGroupTransaction.h"

#include <QSet>
#include <algorithm>

namespace {

constexpr int kSoleKind = 53;

} // namespace

int clsMultiItemCreation::ListKind(int list)
{
    // The order is binding: position k here belongs to label switch k + 1 in AttachedLabels and to
    // code(k) in Create. Reordering the kinds alone would store codes under the wrong
    // classification.
    static constexpr int kinds[ListCount] = {MasterKind::Department, MasterKind::Brand, MasterKind::ProductType,
                                             MasterKind::ProductStyle, kSoleKind};
    return list >= 0 && list < ListCount ? kinds[list] : 0;
}

clsMultiItemCreation::Lists clsMultiItemCreation::Load()
{
    Lists lists;
    for (int k = 0; k < ListCount; ++k) {
        for (const auto& master : clsMasterItemCategory::GetMasterList(ListKind(k))) {
            Entry entry;
            entry.code = master->Code();
            entry.name = master->Name1();
            entry.alias = master->AliasName();
            lists[size_t(k)].push_back(std::move(entry));
        }
    }
    return lists;
}

int clsMultiItemCreation::FirstListWithoutMark(const Lists& lists)
{
    for (int k = 0; k < ListCount; ++k) {
        const auto& list = lists[size_t(k)];
        // none_of is also true for an empty list, so a list without entries is reported like one
        // without marks.
        if (std::none_of(list.begin(), list.end(), [](const Entry& e) { return e.marked; }))
            return k;
    }
    return -1;
}

QString clsMultiItemCreation::ItemName(const std::array<const Entry*, ListCount>& entries,
                                       const std::array<bool, ListCount>& attached)
{
    QString name;
    for (int k = 0; k < ListCount; ++k) {
        const Entry* entry = entries[size_t(k)];
        if (!attached[size_t(k)] || !entry)
            continue;
        // Each part brings its own blank and the last one is trimmed: alias "LD" from list 0 and
        // name "7" from list 4 give "LD 7 ", returned as "LD 7".
        name += (entry->alias.isEmpty() ? entry->name : entry->alias) + QLatin1Char(' ');
    }
    return name.trimmed();
}

std::array<bool, clsMultiItemCreation::ListCount> clsMultiItemCreation::AttachedLabels()
{
    const clsCompany* company = OpenCompany();
    const auto labels = company ? company->ConfigInvLabel() : nullptr;
    // With every switch off ItemName returns an empty name, so a run without labels creates
    // nothing.
    if (!labels)
        return {false, false, false, false, false};
    return {labels->Apply1(), labels->Apply2(), labels->Apply3(), labels->Apply4(), labels->Apply5()};
}

clsMultiItemCreation::Result clsMultiItemCreation::Create(const Lists& lists, long unitCode, long groupCode,
                                                          const QString& groupPath)
{
    Result result;
    dbConnection* db = clsMaster::CompanyDb();
    if (!db)
        return result;
    const std::array<bool, ListCount> attached = AttachedLabels();
    // The marked entries of each list, in list order.
    std::array<std::vector<const Entry*>, ListCount> marked;
    // The pointers refer to the caller's entries, so the lists must stay unchanged until the run
    // ends.
    for (int k = 0; k < ListCount; ++k)
        for (const Entry& e : lists[size_t(k)])
            if (e.marked)
                marked[size_t(k)].push_back(&e);
    // The loop below reads a first entry from every list before it tests any position, so an empty
    // one must end the run here.
    if (std::any_of(marked.begin(), marked.end(), [](const auto& m) { return m.empty(); }))
        return result;

    clsMaster masters;
    clsMasterCategory writer;
    QSet<QString> made;
    dbGroupTransaction run(*db);
    std::array<size_t, ListCount> at{};
    // Every combination, the department outermost and the sole innermost.
    for (;;) {
        std::array<const Entry*, ListCount> chosen{};
        for (int k = 0; k < ListCount; ++k)
            chosen[size_t(k)] = marked[size_t(k)][at[size_t(k)]];
        const QString name = ItemName(chosen, attached);
        // Such a combination is skipped without being counted, so the three counters can add up to
        // less than the number of combinations.
        if (name.isEmpty()) {
            // Nothing of the combination names an item.
        } else if (made.contains(name) || masters.GetMasterCode(MasterKind::Item, name) != 0) {
            ++result.existing;
        } else {
            // A detached list passes code 0. The sole's code and sale price are passed whatever
            // its switch says; that switch affects only the name.
            const auto code = [&](int k) { return attached[size_t(k)] ? chosen[size_t(k)]->code : 0L; };
            const Entry& sole = *chosen[ListCount - 1];
            if (writer.CreateItemMaster(name, groupCode, groupPath, unitCode, sole.code, code(0), code(1), code(2),
                                        code(3), sole.salePrice)) {
                ++result.created;
                made.insert(name);
            } else {
                ++result.failed;
            }
        }
        // Counts on like an odometer: the last position advances, and one that reaches its list's
        // size returns to 0 and carries to the left. With 1, 1, 1, 2 and 3 marks, the last two
        // positions run 0-0, 0-1, 0-2, 1-0, 1-1, 1-2; then the carry passes list 0, k becomes -1
        // and the loop ends.
        int k = ListCount - 1;
        while (k >= 0 && ++at[size_t(k)] == marked[size_t(k)].size()) {
            at[size_t(k)] = 0;
            --k;
        }
        if (k < 0)
            break;
    }
    // Failed items do not prevent the commit; those created beside them are kept.
    run.commit();
    return result;
}
