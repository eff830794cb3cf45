/*
 * Builds the pick lists of printer tags and field tags that the document designers offer, each
 * entry pairing a display name with the text to insert. A section number selects the list, and
 * shared helpers append the groups that several sections have in common. Voucher tags state their
 * width and alignment where they are listed, while invoice tags take theirs from one table keyed
 * by field name, and the invoice lists also depend on the conditions passed in. Lists come back in
 * the order they were built, so a caller that wants them by name passes them to SortByName
 * afterwards. Apart from the invoice parameter table, which is built once, no state is kept
 * between calls.
 */
#include "modDesignPickers.h"

#include <QHash>
#include <algorithm>
#include <initializer_list>

namespace modDesignPickers {

namespace {

// An entry that inserts the name between "<" and ">".
Entry Plain(const char* name)
{
    // The display name is repeated unchanged inside the brackets, so "BOLD_ON" inserts
    // "<BOLD_ON>". A tag whose text differs from its name can't be made here and is written out as
    // an Entry instead.
    return {QString::fromLatin1(name), QStringLiteral("<") + QString::fromLatin1(name) + QStringLiteral(">")};
}

// A field tag with its default parameters ("10.2,R").
Entry Field(const char* name, const char* parameters)
{
    // Converted once and used twice, so the name shown and the name inside the tag can't drift
    // apart.
    const QString n = QString::fromLatin1(name);
    // The parameters go in as one piece after the first comma: "VOUCHER_TOTAL_DEBIT" with "10.2,R"
    // gives "<VOUCHER_TOTAL_DEBIT,10.2,R>". Nothing checks their form, so a typing mistake here
    // reaches the user's document.
    return {n, QStringLiteral("<") + n + QStringLiteral(",") + QString::fromLatin1(parameters) + QStringLiteral(">")};
}

// Adds at the end and keeps the order given. Nothing is compared with what the list already holds,
// so a name appended twice is offered twice.
void Append(std::vector<Entry>& to, std::initializer_list<Entry> entries)
{
    to.insert(to.end(), entries);
}

// Shared by each voucher section that has a list, so a change here shows up in all of them.
void NarrationAndTerms(std::vector<Entry>& to)
{
    Append(to, {Field("VOUCHER_NARRATION_LINE1", "80,L"), Field("VOUCHER_NARRATION_LINE2", "80,L"),
                Field("VOUCHER_TERMS_1", "80,L"), Field("VOUCHER_TERMS_2", "80,L")});
}

// Used for the footer and the two total sections only; the header, entry lines and subtotal offer
// no page numbers.
void Pages(std::vector<Entry>& to)
{
    Append(to, {Field("PAGE_CURRENT", "2,R"), Field("PAGE_NEXT", "2,R")});
}

// Like the narration group, this goes into each voucher section's list. The invoice lists don't
// use it: they name the same five tags in InvoiceSystem and take the widths from the parameter
// table, so a changed width has to be made in both places.
void SystemTags(std::vector<Entry>& to)
{
    Append(to, {Field("SYSTEM_CURRENT_DATE", "10,C"), Field("SYSTEM_CURRENT_TIME", "8,C"),
                Field("SYSTEM_USER_NAME", "20,L"), Field("SYSTEM_ENTRY_DATE", "10,C"),
                Field("SYSTEM_ENTRY_TIME", "8,C")});
}

// The count and both amounts, first as figures and then in words. The subtotal and the footer take
// the whole group; the carried totals list just the two amounts themselves.
void VoucherTotals(std::vector<Entry>& to)
{
    Append(to, {Field("ACCOUNT_TOTAL_COUNT", "2,R"), Field("VOUCHER_TOTAL_DEBIT", "10.2,R"),
                Field("VOUCHER_TOTAL_CREDIT", "10.2,R"), Field("ACCOUNT_TOTAL_COUNT_WORDS", "5,L"),
                Field("VOUCHER_TOTAL_DEBIT_WORDS", "40,L"), Field("VOUCHER_TOTAL_CREDIT_WORDS", "40,L")});
}

} // namespace

// Takes no section or condition, so the result is the same on each call. The tags are added in
// runs: those whose text is simply the bracketed name go through Plain, the others are spelled out
// because their text carries a value or differs from the name.
std::vector<Entry> PrinterTags()
{
    std::vector<Entry> tags;
    // The literals have different lengths, but in a braced list they all decay to const char*,
    // which lets one loop run over them.
    for (const char* name : {"PRINTER_INIT", "CPI_10_ON", "CPI_12_ON", "CPI_12_OFF", "BOLD_ON", "BOLD_OFF",
                             "BOLD_DARK_ON", "BOLD_DARK_OFF", "UNDERLINE_ON", "UNDERLINE_OFF", "CONDENSED_ON",
                             "CONDENSED_OFF", "DRAW_WIDE_ON", "DRAW_WIDE_OFF", "FORM_FEED", "LINE_FEED"})
        tags.push_back(Plain(name));
    // These carry a sample value the user edits after inserting them.
    Append(tags, {{QStringLiteral("PAGE_LEN_INCH"), QStringLiteral("<PAGE_LEN_INCH,12>")},
                  {QStringLiteral("PAGE_LEN_LINE"), QStringLiteral("<PAGE_LEN_LINE_72>")},
                  {QStringLiteral("PAGE_FEED_INCH"), QStringLiteral("<PAGE_FEED_INCH_216>")},
                  {QStringLiteral("PAGE_BACK_INCH"), QStringLiteral("<PAGE_BACK_INCH_216>")}});
    // The slash is an ordinary character of the name and is inserted as it stands, as in
    // "<LINE_SPACE_1/8>".
    for (const char* name : {"LINE_SPACE_1/8", "LINE_SPACE_7/72", "LINE_SPACE_1/6", "SUPER_SCRIPT_ON",
                             "SUPER_SCRIPT_OFF", "SUB_SCRIPT_ON", "SUB_SCRIPT_OFF", "ITALIC_ON", "ITALIC_OFF"})
        tags.push_back(Plain(name));
    // Here the display name is not the tag. "FONT_SIZE_ON" inserts "<FONT_SIZE_10>" and
    // "FONT_SIZE_OFF" inserts "</FONT_SIZE_10>", so the closing tag repeats the sample value of
    // the opening one; the font name pair works the same way. Keep the samples of a pair equal
    // when changing them.
    Append(tags, {{QStringLiteral("FONT_SIZE_ON"), QStringLiteral("<FONT_SIZE_10>")},
                  {QStringLiteral("FONT_SIZE_OFF"), QStringLiteral("</FONT_SIZE_10>")},
                  {QStringLiteral("FONT_NAME_ON"), QStringLiteral("<FONT_NAME_Courier New>")},
                  {QStringLiteral("FONT_NAME_OFF"), QStringLiteral("</FONT_NAME_Courier New>")},
                  {QStringLiteral("IMAGE"), QStringLiteral("<IMAGE_fullfath>")},
                  {QStringLiteral("CHAR_VALUE_32"), QStringLiteral("<CHAR_VALUE_32,10>")}});
    // The last tag is a plain one again. Its place at the end has no meaning once the list has
    // been sorted.
    tags.push_back(Plain("LINE_BACK"));
    return tags;
}

// Starts from an empty list for each call and adds the section's own fields first, then the shared
// groups. The section arrives as a plain int because it is the index of a designer box, and a box
// without a list is allowed.
std::vector<Entry> VoucherFields(int section)
{
    std::vector<Entry> fields;
    switch (section) {
    case VchHeadder:
        // Company fields are offered in this voucher section alone. Names and addresses default to
        // centred, the contact and registration numbers to left aligned.
        Append(fields, {Field("COMPANY_NAME", "40,C"), Field("COMPANY_PRINT_NAME", "40,C"),
                        Field("COMPANY_ADDRESS_LINE_1", "80,C"), Field("COMPANY_ADDRESS_LINE_2", "80,C"),
                        Field("COMPANY_ADDRESS_LINE_3", "80,C"), Field("COMPANY_ADDRESS_LINE_4", "80,C"),
                        Field("COMPANY_EMAIL", "80,L"), Field("COMPANY_FAX", "40,L"),
                        Field("COMPANY_TELEPHONE", "40,L"), Field("COMPANY_TIN", "40,L"), Field("COMPANY_LST", "40,L"),
                        Field("COMPANY_CST", "40,L"), Field("VOUCHER_SERIES_NAME", "10,L"),
                        Field("VOUCHER_NUMBER", "10,C"), Field("VOUCHER_DATE", "10,C"), Field("REF_NUMBER", "10,C"),
                        Field("REF_DATE", "10,C"), Field("CANCEL_CANCELLED", "10,L")});
        NarrationAndTerms(fields);
        SystemTags(fields);
        break;
    // Both entry lines and the account detail share one list, so a field added here becomes
    // available in all three.
    case VchEntryLine1:
    case VchEntryLine2:
    case VchAccountDetail:
        // Debit and credit have separate amount and words tags. The tags for the side of the entry
        // are just as wide as each other, "7,L", although their texts differ.
        Append(fields, {Field("PARTY_NAME", "40,L"), Field("PARTY_PRINT_NAME", "40,L"), Field("PARTY_ALIAS_NAME", "40,L"),
                        Field("PARTY_ADDRESS_LINE_1", "80,L"), Field("PARTY_ADDRESS_LINE_2", "80,L"),
                        Field("PARTY_ADDRESS_LINE_3", "80,L"), Field("PARTY_ADDRESS_LINE_4", "80,L"),
                        Field("PARTY_EMAIL", "80,L"), Field("PARTY_FAX", "40,L"), Field("PARTY_TELEPHONE", "40,L"),
                        Field("PARTY_TIN", "40,L"), Field("PARTY_LST", "40,L"), Field("PARTY_CST", "40,L"),
                        Field("VOUCHER_NUMBER", "10,C"), Field("VOUCHER_DATE", "10,C"), Field("REF_NUMBER", "10,C"),
                        Field("REF_DATE", "10,C"), Field("VOUCHER_SERIAL", "3,R"),
                        Field("VOUCHER_AMOUNT_DEBIT", "10.2,R"), Field("VOUCHER_AMOUNT_CREDIT", "10.2,R"),
                        Field("VOUCHER_NARRATION", "80,L"), Field("VOUCHER_AMOUNT_WORDS_DEBIT", "80,L"),
                        Field("VOUCHER_AMOUNT_WORDS_CREDIT", "80,L"), Field("AMOUNT_TAG_DR_CR", "7,L"),
                        Field("AMOUNT_TAG_DEBIT_CREDIT", "7,L"), Field("AMOUNT_TAG_BY_TO", "7,L")});
        NarrationAndTerms(fields);
        SystemTags(fields);
        break;
    // Differs from the footer only in having no page numbers.
    case VchSubTotal:
        VoucherTotals(fields);
        NarrationAndTerms(fields);
        SystemTags(fields);
        break;
    case VchFooter:
        VoucherTotals(fields);
        NarrationAndTerms(fields);
        Pages(fields);
        SystemTags(fields);
        break;
    // The two carried totals offer the debit and credit amounts as figures, without the account
    // count or the amounts in words that VoucherTotals would bring along.
    case VchTotalCO:
    case VchTotalBF:
        Append(fields, {Field("VOUCHER_TOTAL_DEBIT", "10.2,R"), Field("VOUCHER_TOTAL_CREDIT", "10.2,R")});
        NarrationAndTerms(fields);
        Pages(fields);
        SystemTags(fields);
        break;
    // Zero, negative and unknown numbers all end here. The list is therefore never empty, but this
    // entry's text has no angle brackets, so it isn't in the form of a tag.
    default:
        fields.push_back({QStringLiteral("NO_DATA"), QStringLiteral("NO_DATA")});
        break;
    }
    return fields;
}

// Sorts in place. The comparison goes by character code and not by the user's language, so
// capitals come before small letters and "-" before "_": "ITEM_MASTER_MRP-SALE" stands ahead of
// "ITEM_MASTER_MRP_TOTAL". Entries with equal names, which a stored label can bring about, keep
// the order in which they were added.
void SortByName(std::vector<Entry>& entries)
{
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return QString::compare(a.name, b.name, Qt::CaseSensitive) < 0; });
}

} // namespace modDesignPickers

namespace modDesignPickers {

namespace {

// The default parameters of every invoice field the lists offer; a field keeps them in every
// list.
const QHash<QString, QString>& InvoiceParameters()
{
    // Filled on the first call by a lambda that runs at once, then kept for the life of the
    // program. Being const afterwards, it can be read from then on without being built again.
    static const QHash<QString, QString> parameters = [] {
        QHash<QString, QString> p;
        // Takes the parameters first so that fields of equal width and alignment share one row.
        // Inserting a name a second time replaces its earlier value, so a field listed in two rows
        // would silently get the parameters of the later row.
        const auto put = [&p](const char* params, std::initializer_list<const char*> names) {
            for (const char* name : names)
                p.insert(QString::fromLatin1(name), QString::fromLatin1(params));
        };
        put("1,R", {"ITEM_TAX_TYPE_1"});
        put("2,L", {"PARTY_LST_CODE", "DELIVERY_LST_CODE"});
        put("2,R", {"ITEM_TOTAL_COUNT", "PAGE_CURRENT", "PAGE_NEXT"});
        put("3,R", {"ITEM_SERIAL", "BILL_SUNDRY_SERIAL"});
        put("4,L", {"ITEM_TAX_TYPE_4"});
        put("5,L", {"ITEM_TOTAL_COUNT_WORDS", "ADD_LESS_TAG"});
        put("5.2,R", {"ITEM_ADDITIONAL_QTY", "ITEM_GROSS_QTY", "ITEM_LESS_QTY", "ITEM_QTY", "ITEM_FREE_QTY",
                      "ITEM_DISCOUNT_PERCENT", "ITEM_ADD_DISCOUNT_PERCENT", "ITEM_TAX_PERCENT",
                      "ITEM_TOTAL_ADDITIONAL_QTY", "ITEM_TOTAL_GROSS_QTY", "ITEM_TOTAL_LESS_QTY", "ITEM_TOTAL_QTY",
                      "ITEM_TOTAL_FREE_QTY"});
        put("6.2,R", {"ITEM_PRICE", "ITEM_AMOUNT_WITH_TAX", "ITEM_MASTER_MRP", "ITEM_INVOICE_MRP",
                      "ITEM_DISCOUNT_AMOUNT", "ITEM_ADD_DISCOUNT_AMOUNT", "ITEM_TAX_AMOUNT", "ITEM_MASTER_MRP_TOTAL",
                      "ITEM_INVOICE_MRP_TOTAL", "ITEM_TOTAL_DISCOUNT", "ITEM_MASTER_MRP-SALE", "ITEM_INVOICE_MRP-SALE",
                      "ITEM_TOTAL_ADD_DISCOUNT", "ITEM_TOTAL_OF_DISCOUNTS", "ITEM_TOTAL_TAX", "BILL_SUNDRY_@"});
        put("7,L", {"ITEM_RETURN_APPROVAL_CONF", "BILL_SUNDRY_@TAG"});
        // Dots, slashes, stars and "@" are part of the key. The lookup needs the exact spelling,
        // so "INVOICE_TAX_12.5" here must match the name used in the section lists letter for
        // letter.
        put("7.2,R", {"INVOICE_TAX_4", "INVOICE_TAX_12.5"});
        put("8,C", {"SYSTEM_CURRENT_TIME", "SYSTEM_ENTRY_TIME"});
        put("8.2,R", {"ITEM_QTY*PRICE", "ITEM_AMOUNT", "ITEM_TOTAL_QTY*PRICE", "ITEM_TOTAL_AMOUNT",
                      "ITEM_TOTAL_AMOUNT_WITH_TAX", "ITEM_TOTAL_BILL_AMOUNT", "INVOICE_BILL_AMT_WO_TAX",
                      "INVOICE_TOTAL_TAX", "BILL_SUNDRY_AMOUNT", "BILL_SUNDRY_TOTAL_AMOUNT"});
        put("10,C", {"INVOICE_NUMBER", "INVOICE_DATE", "STOCK_DATE", "REF_DATE", "SYSTEM_CURRENT_DATE",
                     "SYSTEM_ENTRY_DATE", "ITEM_CHALLAN_NO", "ITEM_CHALLAN_DATE"});
        put("10,L", {"TRANS_TYPE_NAME", "FORM_ISSUE_NAME", "FORM_RECEVIED_NAME", "INVOICE_SERIES_NAME",
                     "CANCEL_CANCELLED", "ORDER_NUMBER", "ORDER_DATE", "CHALLAN_NUMBER", "CHALLAN_DATE",
                     "ITEM_UNIT_NAME", "ITEM_UNIT_PRINT_NAME", "ITEM_SHORT_NARRATION"});
        put("10.2,R", {"INVOICE_SALES_4", "INVOICE_SALES_12.5"});
        put("11,C", {"CASH_CREDIT_MEMO"});
        put("15,R", {"PARTY_CURRENT_BALANCE", "EXCISE_VALUE", "EXCISABLE_AMOUNT", "EXCISE_RATE", "EXCISABLE_AMOUNT1",
                     "EXCISE_RATE1"});
        put("20,L", {"SYSTEM_USER_NAME", "EXCISE_TYPE", "ITEM_GROUP_ALIAS_NAME"});
        put("25,L", {"MATERIAL_CENTER_ALIAS", "SALES_MAN_ALIAS", "BILL_SUNDRY_ALIAS_NAME"});
        put("30,L", {"TRANS_TYPE_DESCRIPTION", "ITEM_GROUP_NAME"});
        put("40,C", {"COMPANY_NAME", "COMPANY_PRINT_NAME"});
        // Misspelt names such as "COMP_EXCISE_DEVISION" must stay as they are, because the same
        // spelling is the lookup key and the text that goes into the document.
        put("40,L",
            {"COMPANY_FAX", "COMPANY_TELEPHONE", "COMPANY_TIN", "COMPANY_LST", "COMPANY_CST", "COMPANY_SERVICE_TAX",
             "PARTY_NAME", "PARTY_PRINT_NAME", "PARTY_FAX", "PARTY_TELEPHONE", "PARTY_TIN", "PARTY_LST", "PARTY_CST",
             "DELIVERY_PARTY_NAME", "DELIVERY_TIN", "DELIVERY_LST", "DELIVERY_CST", "CUSTOMER_NAME",
             "CUSTOMER_ADDRESS_LINE_1", "CUSTOMER_ADDRESS_LINE_2", "CUSTOMER_ADDRESS_LINE_3", "CUSTOMER_CITY",
             "CUSTOMER_PIN", "CUSTOMER_TELEPHONE", "CUSTOMER_MOBILE", "CUSTOMER_EMAIL", "MATERIAL_CENTER_NAME",
             "MATERIAL_CENTER_PRINT_NAME", "SALES_MAN_NAME", "SALES_MAN_PRINT_NAME", "TRANSPORT_NAME",
             "TRANSPORT_GR/RR_NUMBER", "TRANSPORT_VEHICLE", "TRANSPORT_STATION", "SALES_PURCHASE_ACCOUNT",
             "EXCISE_DOC_NAME", "EXCISE_INVOICE_PREP_TIME", "EXCISE_GOODS_REMOVAL_TIME", "ITEM_NAME",
             "ITEM_PRINT_NAME", "ITEM_ALIAS_NAME", "ITEM_TOTAL_ADDITIONAL_QTY_WORDS", "ITEM_TOTAL_QTY_WORDS",
             "INVOICE_TAX_DETAIL", "INVOICE_SALES_DETAIL", "INVOICE_SALES_WITH_TAX_DETAIL", "BILL_SUNDRY_NAME",
             "BILL_SUNDRY_PRINT_NAME", "BILL_SUNDRY_DESCRIPTION",
             // The company's excise particulars print through tags the invoice printer knows.
             "COMP_EXCISE_REGNO", "COMP_EXCISE_ECC_CODE", "COMP_EXCISE_PLA_NO", "COMP_EXCISE_RANGE",
             "COMP_EXCISE_RANGE_ADDRESS", "COMP_EXCISE_DEVISION", "COMP_EXCISE_DEVISION_ADDRESS",
             "COMP_EXCISE_COLLECTORATE"});
        put("60,L", {"ITEM_MASTER_MRP_TOTAL_WORDS", "ITEM_INVOICE_MRP_TOTAL_WORDS", "ITEM_MASTER_MRP-SALE_WORDS",
                     "ITEM_INVOICE_MRP-SALE_WORDS", "BILL_SUNDRY_TOT_AMT_WORDS"});
        put("80,C", {"COMPANY_ADDRESS_LINE_1", "COMPANY_ADDRESS_LINE_2", "COMPANY_ADDRESS_LINE_3",
                     "COMPANY_ADDRESS_LINE_4"});
        put("80,L", {"COMPANY_EMAIL", "PARTY_ADDRESS_LINE_1", "PARTY_ADDRESS_LINE_2", "PARTY_ADDRESS_LINE_3",
                     "PARTY_ADDRESS_LINE_4", "PARTY_EMAIL", "DELIVERY_ADDRESS_LINE_1", "DELIVERY_ADDRESS_LINE_2",
                     "DELIVERY_ADDRESS_LINE_3", "DELIVERY_ADDRESS_LINE_4", "MAT_CENTER_ADD_LINE_1",
                     "MAT_CENTER_ADD_LINE_2", "MAT_CENTER_ADD_LINE_3", "MAT_CENTER_ADD_LINE_4", "INVOICE_NARRATION",
                     "INVOICE_MESSAGE_TEXT", "INVOICE_NARRATION_2", "PARTY_CURRENT_BALANCE_WORDS",
                     "ITEM_DESCRIPTION_LINE_1", "ITEM_DESCRIPTION_LINE_2", "ITEM_DESCRIPTION_LINE_3",
                     "ITEM_DESCRIPTION_LINE_4", "ITEM_DESCRIPTION_LINE_5", "ITEM_OP_FIELD_01", "ITEM_OP_FIELD_02",
                     "ITEM_OP_FIELD_03", "ITEM_OP_FIELD_04", "ITEM_OP_FIELD_05", "ITEM_OP_FIELD_06",
                     "ITEM_OP_FIELD_07", "ITEM_OP_FIELD_08", "ITEM_OP_FIELD_09", "ITEM_OP_FIELD_10",
                     "ITEM_TOTAL_QTY*PRICE_WORDS", "ITEM_TOTAL_AMOUNT_WORDS", "ITEM_TOTAL_BILL_AMOUNT_WORDS"});
        return p;
    }();
    // The reference stays valid until the program ends, so callers may look fields up without
    // copying the table.
    return parameters;
}

// Adds the fields by name, each with its default parameters.
class InvoiceList
{
public:
    // Keeps a reference to the caller's vector and writes straight into it. The vector has to
    // outlive this object, which InvoiceFields ensures by declaring it first.
    explicit InvoiceList(std::vector<Entry>& to) : m_to(to) {}
    // The condition covers the whole call, which is why optional fields get a call of their own
    // between unconditional ones. Left out, it counts as true.
    void Add(std::initializer_list<const char*> names, bool when = true)
    {
        if (!when)
            return;
        for (const char* name : names) {
            const QString n = QString::fromLatin1(name);
            // A name that isn't in the parameter table yields an empty string and so a tag like
            // "<NAME,>" with no error raised. Each new field therefore needs a row in
            // InvoiceParameters as well as its place in a section.
            m_to.push_back({n, QStringLiteral("<") + n + QStringLiteral(",") + InvoiceParameters().value(n) +
                                   QStringLiteral(">")});
        }
    }
    // An entry named by an inventory label, the name carried as stored into name and tag.
    void Label(const char* prefix, const QString& label, const char* parameters)
    {
        const QString name = QString::fromLatin1(prefix) + label;
        m_to.push_back({name, QStringLiteral("<") + name + QStringLiteral(",") + QString::fromLatin1(parameters) +
                                  QStringLiteral(">")});
    }

private:
    // Not owned: the entries belong to the function that created the vector.
    std::vector<Entry>& m_to;
};

// Offered wherever the section has a list, except in the two carried totals.
void InvoiceTransport(InvoiceList& add)
{
    add.Add({"TRANSPORT_NAME", "TRANSPORT_GR/RR_NUMBER", "TRANSPORT_VEHICLE", "TRANSPORT_STATION"});
}

// The flag is handed on as the condition of Add, so callers can call this without a test of their
// own and nothing is added when it is false.
void InvoiceOrders(InvoiceList& add, bool sale)
{
    add.Add({"ORDER_NUMBER", "ORDER_DATE", "CHALLAN_NUMBER", "CHALLAN_DATE"}, sale);
}

// The one group that goes into each invoice section with a list.
void InvoiceSystem(InvoiceList& add)
{
    add.Add({"SYSTEM_CURRENT_DATE", "SYSTEM_CURRENT_TIME", "SYSTEM_USER_NAME", "SYSTEM_ENTRY_DATE",
             "SYSTEM_ENTRY_TIME"});
}

// Depends on the calculation setting and not on the additional quantity column, so these totals
// can be offered while "ITEM_TOTAL_ADDITIONAL_QTY" is absent, and the other way round.
void InvoiceLabelTotals(InvoiceList& add, const InvoiceConditions& when)
{
    if (when.additionalQtySystem == 0)
        return;
    // The array counts from 0, so indexes 5 and 6 are labels 6 and 7. A label 6 of "Batch" gives
    // "<ITEM_TOTAL_SPL_Batch,5.2,R>".
    add.Label("ITEM_TOTAL_SPL_", when.labels[5], "5.2,R");
    add.Label("ITEM_TOTAL_SPL_", when.labels[6], "5.2,R");
}

// Used by the header, the footer and the grand total. Without excise the whole group is left out,
// the company's excise particulars included.
void InvoiceExcise(InvoiceList& add, bool excise)
{
    add.Add({"EXCISE_DOC_NAME", "EXCISE_VALUE", "EXCISE_TYPE", "EXCISABLE_AMOUNT", "EXCISE_RATE", "EXCISABLE_AMOUNT1",
             "EXCISE_RATE1", "EXCISE_INVOICE_PREP_TIME", "EXCISE_GOODS_REMOVAL_TIME", "COMP_EXCISE_REGNO",
             "COMP_EXCISE_ECC_CODE", "COMP_EXCISE_PLA_NO", "COMP_EXCISE_RANGE", "COMP_EXCISE_RANGE_ADDRESS",
             "COMP_EXCISE_DEVISION", "COMP_EXCISE_DEVISION_ADDRESS", "COMP_EXCISE_COLLECTORATE"},
            excise);
}

// Goes with the subtotal, the footer and the grand total. The rates 4 and 12.5 are fixed parts of
// the names and aren't read from any setting.
void InvoiceTaxDetail(InvoiceList& add)
{
    add.Add({"INVOICE_TAX_DETAIL", "INVOICE_SALES_DETAIL", "INVOICE_SALES_WITH_TAX_DETAIL", "INVOICE_SALES_4",
             "INVOICE_TAX_4", "INVOICE_SALES_12.5", "INVOICE_TAX_12.5"});
}

// Amounts in words for the same three sections as the tax detail. The carried totals don't call
// this and offer figures only.
void InvoiceMrpWords(InvoiceList& add)
{
    add.Add({"ITEM_TOTAL_QTY_WORDS", "ITEM_TOTAL_QTY*PRICE_WORDS", "ITEM_TOTAL_AMOUNT_WORDS",
             "ITEM_TOTAL_BILL_AMOUNT_WORDS", "ITEM_MASTER_MRP_TOTAL_WORDS", "ITEM_INVOICE_MRP_TOTAL_WORDS",
             "ITEM_MASTER_MRP-SALE_WORDS", "ITEM_INVOICE_MRP-SALE_WORDS"});
}

} // namespace

// Works like VoucherFields, but the conditions decide which optional fields appear. They are only
// read, and the result is a fresh list, so after a setting changes the list must be asked for
// again.
std::vector<Entry> InvoiceFields(int section, const InvoiceConditions& when)
{
    std::vector<Entry> fields;
    InvoiceList add(fields);
    // Both flags come from the document type alone and are worked out once for all sections. Type
    // 34 adds the second narration, types 9 and 2 add the order and challan fields; any other
    // type, including the default 0, gets neither.
    const bool carrier = when.formType == 34;
    const bool sale = when.formType == 9 || when.formType == 2;
    switch (section) {
    case InvHeadder:
        add.Add({"COMPANY_NAME", "COMPANY_PRINT_NAME", "COMPANY_ADDRESS_LINE_1", "COMPANY_ADDRESS_LINE_2",
                 "COMPANY_ADDRESS_LINE_3", "COMPANY_ADDRESS_LINE_4", "COMPANY_EMAIL", "COMPANY_FAX",
                 "COMPANY_TELEPHONE", "COMPANY_TIN", "COMPANY_LST", "COMPANY_CST", "COMPANY_SERVICE_TAX", "PARTY_NAME",
                 "PARTY_PRINT_NAME", "PARTY_ADDRESS_LINE_1", "PARTY_ADDRESS_LINE_2", "PARTY_ADDRESS_LINE_3",
                 "PARTY_ADDRESS_LINE_4", "PARTY_EMAIL", "PARTY_FAX", "PARTY_TELEPHONE", "PARTY_TIN", "PARTY_LST",
                 "PARTY_CST", "PARTY_LST_CODE", "DELIVERY_PARTY_NAME", "DELIVERY_ADDRESS_LINE_1",
                 "DELIVERY_ADDRESS_LINE_2", "DELIVERY_ADDRESS_LINE_3", "DELIVERY_ADDRESS_LINE_4", "DELIVERY_TIN",
                 "DELIVERY_LST", "DELIVERY_CST", "DELIVERY_LST_CODE", "CUSTOMER_NAME", "CUSTOMER_ADDRESS_LINE_1",
                 "CUSTOMER_ADDRESS_LINE_2", "CUSTOMER_ADDRESS_LINE_3", "CUSTOMER_CITY", "CUSTOMER_PIN",
                 "CUSTOMER_TELEPHONE", "CUSTOMER_MOBILE", "CUSTOMER_EMAIL"});
        // Kept apart from the fields around it because it depends on stock being held by material
        // centre.
        add.Add({"MATERIAL_CENTER_NAME", "MATERIAL_CENTER_ALIAS", "MATERIAL_CENTER_PRINT_NAME",
                 "MAT_CENTER_ADD_LINE_1", "MAT_CENTER_ADD_LINE_2", "MAT_CENTER_ADD_LINE_3", "MAT_CENTER_ADD_LINE_4"},
                when.multiGodown);
        add.Add({"TRANS_TYPE_NAME", "TRANS_TYPE_DESCRIPTION", "FORM_ISSUE_NAME", "FORM_RECEVIED_NAME",
                 "INVOICE_SERIES_NAME", "INVOICE_NUMBER", "INVOICE_DATE", "STOCK_DATE", "REF_DATE", "SALES_MAN_NAME",
                 "SALES_MAN_ALIAS", "SALES_MAN_PRINT_NAME", "CANCEL_CANCELLED", "INVOICE_NARRATION",
                 "INVOICE_MESSAGE_TEXT"});
        // The second narration is offered in the header and the item sections, not in the totals.
        add.Add({"INVOICE_NARRATION_2"}, carrier);
        InvoiceTransport(add);
        InvoiceOrders(add, sale);
        InvoiceSystem(add);
        add.Add({"CASH_CREDIT_MEMO", "SALES_PURCHASE_ACCOUNT", "PARTY_CURRENT_BALANCE", "PARTY_CURRENT_BALANCE_WORDS"});
        InvoiceExcise(add, when.excise);
        break;
    // The two item lines and the item detail get an identical list, the same arrangement as the
    // entry lines of a voucher.
    case InvItemLine1:
    case InvItemLine2:
    case InvItemDetail:
        add.Add({"INVOICE_NUMBER", "INVOICE_DATE", "STOCK_DATE", "REF_DATE", "ITEM_SERIAL", "ITEM_NAME",
                 "ITEM_PRINT_NAME", "ITEM_ALIAS_NAME", "ITEM_GROUP_NAME", "ITEM_GROUP_ALIAS_NAME"});
        add.Add({"ITEM_DESCRIPTION_LINE_1", "ITEM_DESCRIPTION_LINE_2", "ITEM_DESCRIPTION_LINE_3",
                 "ITEM_DESCRIPTION_LINE_4", "ITEM_DESCRIPTION_LINE_5"},
                when.itemDescription);
        // The setting is a number, and any value other than 0 brings in all ten fields; it doesn't
        // limit how many are offered.
        add.Add({"ITEM_OP_FIELD_01", "ITEM_OP_FIELD_02", "ITEM_OP_FIELD_03", "ITEM_OP_FIELD_04", "ITEM_OP_FIELD_05",
                 "ITEM_OP_FIELD_06", "ITEM_OP_FIELD_07", "ITEM_OP_FIELD_08", "ITEM_OP_FIELD_09", "ITEM_OP_FIELD_10"},
                when.optionalFields != 0);
        // Both dates are named after label 6, so "Batch" gives "MFG_DATE_Batch" and
        // "EXP_DATE_Batch". Label takes no condition, hence the test around the calls.
        if (when.mfgExpDates) {
            add.Label("MFG_DATE_", when.labels[5], "10,L");
            add.Label("EXP_DATE_", when.labels[5], "10,L");
        }
        // Labels 6 and 7 are offered whatever the settings say; only the dates above and the
        // totals of other sections depend on one.
        add.Label("ITEM_", when.labels[5], "15,L");
        add.Label("ITEM_", when.labels[6], "15,L");
        add.Add({"ITEM_ADDITIONAL_QTY"}, when.additionalQty);
        add.Add({"ITEM_GROSS_QTY", "ITEM_LESS_QTY", "ITEM_QTY", "ITEM_FREE_QTY", "ITEM_UNIT_NAME",
                 "ITEM_UNIT_PRINT_NAME", "ITEM_PRICE", "ITEM_QTY*PRICE", "ITEM_AMOUNT_WITH_TAX", "ITEM_AMOUNT",
                 "SALES_MAN_NAME", "SALES_MAN_ALIAS", "SALES_MAN_PRINT_NAME", "ITEM_MASTER_MRP", "ITEM_INVOICE_MRP",
                 "ITEM_TAX_TYPE_1", "ITEM_TAX_TYPE_4", "ITEM_DISCOUNT_PERCENT", "ITEM_DISCOUNT_AMOUNT"});
        add.Add({"ITEM_ADD_DISCOUNT_PERCENT", "ITEM_ADD_DISCOUNT_AMOUNT"}, when.additionalDiscount);
        add.Add({"ITEM_TAX_PERCENT", "ITEM_TAX_AMOUNT"});
        // Indexes 0 to 4 are labels 1 to 5. The limit of 5 matters, since labels 6 and 7 have
        // already been added above under another prefix and width.
        if (when.itemFeatures)
            for (int label = 0; label < 5; ++label)
                add.Label("ITEM_DET_", when.labels[label], "20,L");
        add.Add({"ITEM_SHORT_NARRATION", "ITEM_CHALLAN_NO", "ITEM_CHALLAN_DATE", "ITEM_RETURN_APPROVAL_CONF",
                 "INVOICE_NARRATION", "INVOICE_MESSAGE_TEXT"});
        add.Add({"INVOICE_NARRATION_2"}, carrier);
        InvoiceTransport(add);
        InvoiceOrders(add, sale);
        InvoiceSystem(add);
        break;
    case InvSubTotal:
        add.Add({"REF_DATE", "ITEM_TOTAL_COUNT"});
        // The quantity and its wording further down use the same flag, so they appear or vanish
        // together. The label totals that follow have a condition of their own.
        add.Add({"ITEM_TOTAL_ADDITIONAL_QTY"}, when.additionalQty);
        InvoiceLabelTotals(add, when);
        add.Add({"ITEM_TOTAL_GROSS_QTY", "ITEM_TOTAL_LESS_QTY", "ITEM_TOTAL_QTY", "ITEM_TOTAL_FREE_QTY",
                 "ITEM_TOTAL_QTY*PRICE", "ITEM_TOTAL_AMOUNT", "ITEM_MASTER_MRP_TOTAL", "ITEM_INVOICE_MRP_TOTAL",
                 "ITEM_TOTAL_DISCOUNT", "ITEM_MASTER_MRP-SALE", "ITEM_INVOICE_MRP-SALE"});
        add.Add({"ITEM_TOTAL_ADD_DISCOUNT", "ITEM_TOTAL_OF_DISCOUNTS"}, when.additionalDiscount);
        add.Add({"ITEM_TOTAL_TAX", "ITEM_TOTAL_AMOUNT_WITH_TAX", "ITEM_TOTAL_COUNT_WORDS"});
        add.Add({"ITEM_TOTAL_ADDITIONAL_QTY_WORDS"}, when.additionalQty);
        InvoiceMrpWords(add);
        add.Add({"INVOICE_NARRATION", "INVOICE_MESSAGE_TEXT"});
        InvoiceTransport(add);
        InvoiceOrders(add, sale);
        InvoiceTaxDetail(add);
        InvoiceSystem(add);
        add.Add({"PARTY_CURRENT_BALANCE", "PARTY_CURRENT_BALANCE_WORDS"});
        break;
    // Describes a single bill sundry line; the sum over them is offered in the grand total
    // instead.
    case InvBillSundry:
        add.Add({"BILL_SUNDRY_SERIAL", "ADD_LESS_TAG", "BILL_SUNDRY_NAME", "BILL_SUNDRY_ALIAS_NAME",
                 "BILL_SUNDRY_PRINT_NAME", "BILL_SUNDRY_@", "BILL_SUNDRY_@TAG", "BILL_SUNDRY_AMOUNT",
                 "BILL_SUNDRY_DESCRIPTION", "INVOICE_NARRATION", "INVOICE_MESSAGE_TEXT"});
        InvoiceTransport(add);
        InvoiceOrders(add, sale);
        InvoiceSystem(add);
        break;
    // Repeats the company fields of the header so they can be printed at the foot too. The lists
    // are written out separately, so a company field added to one must be added to the other if
    // both should offer it.
    case InvFooter:
        add.Add({"COMPANY_NAME", "COMPANY_PRINT_NAME", "COMPANY_ADDRESS_LINE_1", "COMPANY_ADDRESS_LINE_2",
                 "COMPANY_ADDRESS_LINE_3", "COMPANY_ADDRESS_LINE_4", "COMPANY_EMAIL", "COMPANY_FAX",
                 "COMPANY_TELEPHONE", "COMPANY_TIN", "COMPANY_LST", "COMPANY_CST", "COMPANY_SERVICE_TAX",
                 "TRANS_TYPE_NAME", "TRANS_TYPE_DESCRIPTION", "FORM_ISSUE_NAME", "FORM_RECEVIED_NAME",
                 "SALES_MAN_NAME", "SALES_MAN_ALIAS", "SALES_MAN_PRINT_NAME", "ITEM_TOTAL_COUNT"});
        add.Add({"ITEM_TOTAL_ADDITIONAL_QTY"}, when.additionalQty);
        InvoiceLabelTotals(add, when);
        add.Add({"ITEM_TOTAL_GROSS_QTY", "ITEM_TOTAL_LESS_QTY", "ITEM_TOTAL_FREE_QTY", "ITEM_TOTAL_QTY",
                 "ITEM_TOTAL_QTY*PRICE", "ITEM_TOTAL_AMOUNT", "ITEM_TOTAL_BILL_AMOUNT", "INVOICE_BILL_AMT_WO_TAX",
                 "INVOICE_TOTAL_TAX", "ITEM_MASTER_MRP_TOTAL", "ITEM_INVOICE_MRP_TOTAL", "ITEM_MASTER_MRP-SALE",
                 "ITEM_INVOICE_MRP-SALE", "ITEM_TOTAL_DISCOUNT"});
        add.Add({"ITEM_TOTAL_ADD_DISCOUNT", "ITEM_TOTAL_OF_DISCOUNTS"}, when.additionalDiscount);
        add.Add({"ITEM_TOTAL_COUNT_WORDS"});
        add.Add({"ITEM_TOTAL_ADDITIONAL_QTY_WORDS"}, when.additionalQty);
        InvoiceMrpWords(add);
        add.Add({"INVOICE_NARRATION", "INVOICE_MESSAGE_TEXT"});
        InvoiceTransport(add);
        InvoiceOrders(add, sale);
        InvoiceTaxDetail(add);
        add.Add({"PAGE_CURRENT", "PAGE_NEXT"});
        InvoiceSystem(add);
        add.Add({"PARTY_CURRENT_BALANCE", "PARTY_CURRENT_BALANCE_WORDS"});
        InvoiceExcise(add, when.excise);
        break;
    // The shortest of the totals lists: quantities, amounts and page numbers, without wording,
    // transport, orders or balance.
    case InvTotalCO:
    case InvTotalBF:
        add.Add({"ITEM_TOTAL_COUNT"});
        add.Add({"ITEM_TOTAL_ADDITIONAL_QTY"}, when.additionalQty);
        InvoiceLabelTotals(add, when);
        add.Add({"ITEM_TOTAL_GROSS_QTY", "ITEM_TOTAL_LESS_QTY", "ITEM_TOTAL_QTY", "ITEM_TOTAL_FREE_QTY",
                 "ITEM_TOTAL_QTY*PRICE", "ITEM_TOTAL_AMOUNT", "ITEM_MASTER_MRP_TOTAL", "ITEM_INVOICE_MRP_TOTAL",
                 "ITEM_MASTER_MRP-SALE", "ITEM_INVOICE_MRP-SALE", "ITEM_TOTAL_BILL_AMOUNT", "ITEM_TOTAL_DISCOUNT"});
        add.Add({"ITEM_TOTAL_ADD_DISCOUNT", "ITEM_TOTAL_OF_DISCOUNTS"}, when.additionalDiscount);
        add.Add({"ITEM_TOTAL_TAX", "ITEM_TOTAL_AMOUNT_WITH_TAX", "INVOICE_NARRATION", "INVOICE_MESSAGE_TEXT",
                 "PAGE_CURRENT", "PAGE_NEXT"});
        InvoiceSystem(add);
        break;
    // The enumeration jumps from 9 to 13 here, so boxes 10 to 12 fall through to the default
    // entry. This is the only section that offers the bill sundry total and its wording.
    case InvGrandTotal:
        add.Add({"ITEM_TOTAL_COUNT"});
        add.Add({"ITEM_TOTAL_ADDITIONAL_QTY"}, when.additionalQty);
        InvoiceLabelTotals(add, when);
        add.Add({"ITEM_TOTAL_GROSS_QTY", "ITEM_TOTAL_LESS_QTY", "ITEM_TOTAL_QTY", "ITEM_TOTAL_FREE_QTY",
                 "ITEM_TOTAL_QTY*PRICE", "ITEM_TOTAL_AMOUNT", "INVOICE_BILL_AMT_WO_TAX", "INVOICE_TOTAL_TAX",
                 "ITEM_TOTAL_BILL_AMOUNT", "ITEM_MASTER_MRP_TOTAL", "ITEM_INVOICE_MRP_TOTAL", "ITEM_TOTAL_DISCOUNT",
                 "ITEM_MASTER_MRP-SALE", "ITEM_INVOICE_MRP-SALE"});
        add.Add({"ITEM_TOTAL_ADD_DISCOUNT", "ITEM_TOTAL_OF_DISCOUNTS"}, when.additionalDiscount);
        add.Add({"ITEM_TOTAL_TAX", "ITEM_TOTAL_AMOUNT_WITH_TAX", "ITEM_TOTAL_COUNT_WORDS"});
        add.Add({"ITEM_TOTAL_ADDITIONAL_QTY_WORDS"}, when.additionalQty);
        InvoiceMrpWords(add);
        add.Add({"BILL_SUNDRY_TOTAL_AMOUNT", "BILL_SUNDRY_TOT_AMT_WORDS", "INVOICE_NARRATION", "INVOICE_MESSAGE_TEXT"});
        InvoiceTransport(add);
        InvoiceOrders(add, sale);
        InvoiceTaxDetail(add);
        add.Add({"PAGE_CURRENT", "PAGE_NEXT"});
        InvoiceSystem(add);
        add.Add({"PARTY_CURRENT_BALANCE", "PARTY_CURRENT_BALANCE_WORDS"});
        InvoiceExcise(add, when.excise);
        break;
    // The entry is pushed directly, since Add would wrap the name in brackets and look up
    // parameters for it.
    default:
        fields.push_back({QStringLiteral("NO_DATA"), QStringLiteral("NO_DATA")});
        break;
    }
    return fields;
}

} // namespace modDesignPickers
