#include "modDesignPickers.h"

#include <algorithm>
#include <initializer_list>

namespace modDesignPickers {

namespace {

// An entry that inserts the name between "<" and ">".
Entry Plain(const char* name)
{
    return {QString::fromLatin1(name), QStringLiteral("<") + QString::fromLatin1(name) + QStringLiteral(">")};
}

// A field tag with its default parameters ("10.2,R").
Entry Field(const char* name, const char* parameters)
{
    const QString n = QString::fromLatin1(name);
    return {n, QStringLiteral("<") + n + QStringLiteral(",") + QString::fromLatin1(parameters) + QStringLiteral(">")};
}

void Append(std::vector<Entry>& to, std::initializer_list<Entry> entries)
{
    to.insert(to.end(), entries);
}

void NarrationAndTerms(std::vector<Entry>& to)
{
    Append(to, {Field("VOUCHER_NARRATION_LINE1", "80,L"), Field("VOUCHER_NARRATION_LINE2", "80,L"),
                Field("VOUCHER_TERMS_1", "80,L"), Field("VOUCHER_TERMS_2", "80,L")});
}

void Pages(std::vector<Entry>& to)
{
    Append(to, {Field("PAGE_CURRENT", "2,R"), Field("PAGE_NEXT", "2,R")});
}

void SystemTags(std::vector<Entry>& to)
{
    Append(to, {Field("SYSTEM_CURRENT_DATE", "10,C"), Field("SYSTEM_CURRENT_TIME", "8,C"),
                Field("SYSTEM_USER_NAME", "20,L"), Field("SYSTEM_ENTRY_DATE", "10,C"),
                Field("SYSTEM_ENTRY_TIME", "8,C")});
}

void VoucherTotals(std::vector<Entry>& to)
{
    Append(to, {Field("ACCOUNT_TOTAL_COUNT", "2,R"), Field("VOUCHER_TOTAL_DEBIT", "10.2,R"),
                Field("VOUCHER_TOTAL_CREDIT", "10.2,R"), Field("ACCOUNT_TOTAL_COUNT_WORDS", "5,L"),
                Field("VOUCHER_TOTAL_DEBIT_WORDS", "40,L"), Field("VOUCHER_TOTAL_CREDIT_WORDS", "40,L")});
}

} // namespace

std::vector<Entry> PrinterTags()
{
    std::vector<Entry> tags;
    for (const char* name : {"PRINTER_INIT", "CPI_10_ON", "CPI_12_ON", "CPI_12_OFF", "BOLD_ON", "BOLD_OFF",
                             "BOLD_DARK_ON", "BOLD_DARK_OFF", "UNDERLINE_ON", "UNDERLINE_OFF", "CONDENSED_ON",
                             "CONDENSED_OFF", "DRAW_WIDE_ON", "DRAW_WIDE_OFF", "FORM_FEED", "LINE_FEED"})
        tags.push_back(Plain(name));
    // These carry a sample value the user edits after inserting them.
    Append(tags, {{QStringLiteral("PAGE_LEN_INCH"), QStringLiteral("<PAGE_LEN_INCH,12>")},
                  {QStringLiteral("PAGE_LEN_LINE"), QStringLiteral("<PAGE_LEN_LINE_72>")},
                  {QStringLiteral("PAGE_FEED_INCH"), QStringLiteral("<PAGE_FEED_INCH_216>")},
                  {QStringLiteral("PAGE_BACK_INCH"), QStringLiteral("<PAGE_BACK_INCH_216>")}});
    for (const char* name : {"LINE_SPACE_1/8", "LINE_SPACE_7/72", "LINE_SPACE_1/6", "SUPER_SCRIPT_ON",
                             "SUPER_SCRIPT_OFF", "SUB_SCRIPT_ON", "SUB_SCRIPT_OFF", "ITALIC_ON", "ITALIC_OFF"})
        tags.push_back(Plain(name));
    Append(tags, {{QStringLiteral("FONT_SIZE_ON"), QStringLiteral("<FONT_SIZE_10>")},
                  {QStringLiteral("FONT_SIZE_OFF"), QStringLiteral("</FONT_SIZE_10>")},
                  {QStringLiteral("FONT_NAME_ON"), QStringLiteral("<FONT_NAME_Courier New>")},
                  {QStringLiteral("FONT_NAME_OFF"), QStringLiteral("</FONT_NAME_Courier New>")},
                  {QStringLiteral("IMAGE"), QStringLiteral("<IMAGE_fullfath>")},
                  {QStringLiteral("CHAR_VALUE_32"), QStringLiteral("<CHAR_VALUE_32,10>")}});
    tags.push_back(Plain("LINE_BACK"));
    return tags;
}

std::vector<Entry> VoucherFields(int section)
{
    std::vector<Entry> fields;
    switch (section) {
    case VchHeadder:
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
    case VchEntryLine1:
    case VchEntryLine2:
    case VchAccountDetail:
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
    case VchTotalCO:
    case VchTotalBF:
        Append(fields, {Field("VOUCHER_TOTAL_DEBIT", "10.2,R"), Field("VOUCHER_TOTAL_CREDIT", "10.2,R")});
        NarrationAndTerms(fields);
        Pages(fields);
        SystemTags(fields);
        break;
    default:
        fields.push_back({QStringLiteral("NO_DATA"), QStringLiteral("NO_DATA")});
        break;
    }
    return fields;
}

void SortByName(std::vector<Entry>& entries)
{
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return QString::compare(a.name, b.name, Qt::CaseSensitive) < 0; });
}

} // namespace modDesignPickers
