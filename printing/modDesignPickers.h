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

// What the invoice field lists depend on: the company's settings as they stand, the designed
// document type and the invoice options the designer read when it opened.
struct InvoiceConditions
{
    int formType = 0;
    bool multiGodown = false;      // stock kept by material centre
    bool excise = false;           // excise rules for invoicing
    bool itemDescription = false;  // items keep description lines
    int optionalFields = 0;        // optional invoice fields in use
    bool mfgExpDates = false;      // manufacturing and expiry dates by label 6
    bool additionalQty = false;    // the additional quantity column
    int additionalQtySystem = 0;   // the additional quantity calculation (0 none)
    bool additionalDiscount = false; // the additional discount column
    bool itemFeatures = false;     // the item features of labels 1 to 5
    // The company's names of inventory labels 1 to 7, as stored.
    QString labels[7];
};
// The invoice designer's boxes whose sections have field lists of their own.
enum InvoiceSection { InvHeadder = 1, InvItemLine1 = 2, InvItemLine2 = 3, InvItemDetail = 4, InvSubTotal = 5,
                      InvBillSundry = 6, InvFooter = 7, InvTotalCO = 8, InvTotalBF = 9, InvGrandTotal = 13 };
// The field tags of an invoice section; a single "NO_DATA" entry for any other box.
std::vector<Entry> InvoiceFields(int section, const InvoiceConditions& when);

// The entries sorted by display name, compared case-sensitively, as the pickers show them.
void SortByName(std::vector<Entry>& entries);

} // namespace modDesignPickers
