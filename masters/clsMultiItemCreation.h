#pragma once
#include <QString>
#include <array>
#include <vector>

// Items made in one run for every combination of one marked entry from each of five
// classification lists: departments, brands, product types, product styles and soles, in
// that order. An item is named by the entries of the lists whose inventory label is attached
// to item creation (each entry's alias, else its name, blank-joined), gets the sole's code
// and the sale price of the sole's entry, and the codes of the other attached entries. A
// name that an item already holds (as name or alias), or that comes out empty, makes no item.
//
// The whole run is one transaction; each item is written with its opening row in a savepoint
// of its own, so an item that fails leaves neither row and the run goes on with the next.
class clsMultiItemCreation
{
public:
    static constexpr int ListCount = 5;
    struct Entry
    {
        long code = 0;
        QString name;
        QString alias;
        bool marked = false;
        double salePrice = 0; // read from the soles' entries only
    };
    using Lists = std::array<std::vector<Entry>, ListCount>;
    struct Result
    {
        int created = 0;
        int existing = 0; // combinations whose name an item held already (or got in this run)
        int failed = 0;   // items the database refused (each reported by the record)
    };

    // The master kind of list 0 to 4 (104, 101, 102, 103, 53).
    static int ListKind(int list);
    // The five lists of the open company, each in name order, nothing marked.
    static Lists Load();
    // The first list (0 to 4) with no marked entry; -1 when every list has one.
    static int FirstListWithoutMark(const Lists& lists);
    // The item name of one entry per list, with the lists' attach switches.
    static QString ItemName(const std::array<const Entry*, ListCount>& entries,
                            const std::array<bool, ListCount>& attached);
    // The open company's attach switches of its first five inventory labels.
    static std::array<bool, ListCount> AttachedLabels();

    // Creates the items of the marked combinations with the unit, under the item group (code
    // and code path).
    static Result Create(const Lists& lists, long unitCode, long groupCode, const QString& groupPath);
};
