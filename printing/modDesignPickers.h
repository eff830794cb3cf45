#pragma once
#include <QString>
#include <vector>

// What the document designers offer to insert: the printer tags of the template language and
// the field tags of each section, every entry a display name and the text it inserts (a
// complete tag with default width and alignment). The designers show them sorted by name.
namespace modDesignPickers {

struct Entry
{
    QString name;
    QString text;
};

// The printer tags, the same in every designer and section.
std::vector<Entry> PrinterTags();

// The voucher designer's sections, by the index of their box.
enum VoucherSection { VchHeadder = 1, VchEntryLine1 = 2, VchEntryLine2 = 3, VchAccountDetail = 4, VchSubTotal = 5,
                      VchFooter = 6, VchTotalCO = 7, VchTotalBF = 8 };
// The field tags of a voucher section; a single "NO_DATA" entry for any other box.
std::vector<Entry> VoucherFields(int section);

// The entries sorted by display name, compared case-sensitively, as the pickers show them.
void SortByName(std::vector<Entry>& entries);

} // namespace modDesignPickers
