#pragma once
#include <QString>
#include <QDate>
#include <QStringList>
#include <QVariant>
#include <utility>
#include <vector>

// The report keys of the report options screen as one table: for each key how the screen
// lays itself out (layout routine, heading, captions, pick list, default dates) and which
// report window its Show opens with which FormType and properties. A key without a row is
// the plain date-range dialog; a row without a window has a layout but opens nothing.
namespace modReportKeys {

// The layout routines of the screen; DateRange calls none.
enum class Layout {
    DateRange,
    SetFormatOne,
    SetFormatTwo,
    SetFormatTwo1,
    SetFormatTwo2,
    SetFormatTwo3,
    SetFormatTwo4,
    SetFormatTwo5,
    SetFormatThree,
    SetFormatThree2,
    SetFormatFour,
    SetFormatFour2
};
const char* LayoutName(Layout layout);

// What a date row is preset to; Hidden hides the row (its placeholder date stays in it).
// WorkingDate is this computer's working date (clsCompany::WorkingDay) and FirstOfMonth the
// first day of its month; LastVoucher the company's latest voucher as every computer saved it
// (clsCompany::ReportDay). Quarter proposes the VAT quarter of the working date (row 0 its
// first day, row 1 its last); Number turns the row into an empty number row.
// WorkingOrLastVoucher: the later of the working date and the year's latest voucher (a period's end).
enum class DateDefault { Design, WorkingDate, FirstOfMonth, StartOfYear, LastVoucher, Hidden, Quarter, Number, WorkingOrLastVoucher };

// What pick list 3 holds.
enum class List {
    None,
    Accounts,        // accounts by name and alias
    CashAccounts,    // cash-in-hand, bank and bank OD accounts by name and alias
    BankAccounts,    // bank and bank OD accounts by name and alias
    BillSundries,    // bill sundries by name and alias
    Series,          // "-ALL-", then the voucher series of the key's voucher type
    AccountsByPath,  // accounts by name and alias, with their group paths
    SalesAccounts,   // the all-accounts row (code 0), then the sales accounts with paths
    GroupsByPath,    // account groups by name and alias, with their paths
    PartyGroups,     // Sundry Debtors, Sundry Creditors and their sub-groups, with paths
    TrialGroups,     // "-ALL-", then the account groups by name and alias
    Items,           // items by name and alias
    ItemGroups,      // item groups by name and alias
    ItemGroupsByPath,// item groups by name and alias, with their group paths
    MatCentres,      // material centres by name and alias
    ProductionTypes, // "-ALL-" (code 0), "Job Work Only" (1), "Company Production Only" (2)
    Parties,         // accounts under Sundry Debtors and Sundry Creditors by name and alias
    SundryCashAccounts, // accounts under Sundry Debtors, Sundry Creditors and Cash-in-Hand
    SalesTaxForms,   // sales-tax forms by name and alias
    Departments,     // the item classifications by name and alias (sizes by their value)
    Brands,
    ProductTypes,
    ProductStyles,
    Soles,
    Sizes,
    Shades,
    Status           // chr(20) " ALL", "PENDING", "CLEAR"
};

// The row for all masters put before a list: none, "-ALL-" without a code, or chr(20) " ALL"
// with the code 0.
enum class AllRow { None, Dash, Coded };

// Where a property of the report window takes its value from.
enum class Source {
    Row0,       // the typed value of text row 0 (a date, a number or the text)
    Row1,
    PickName3,  // the shown text of pick list 3's current row
    PickCode3,  // its code column, as text
    PickPath3,  // its group-path column
    PickName4,
    PickCode4,
    PickNumber3,    // the numeric value of pick list 3's code (0 for an empty code)
    PickCodeOrAll3, // 0 for the "-ALL-" row, otherwise pick list 3's code
    Row5,           // the option rows 5 and 6
    Row6,
    Heading,        // the heading the opener gave the screen
    MatCentre,  // the material centres chosen with F4
    GroupFlag,  // "GROUP" for the keys beginning "GRP_", otherwise "Account"
    Fixed       // the value written in the table
};

struct Property
{
    const char* name;
    Source source;
    QVariant value = {};
    // Set only while pick list 3 is shown (keys whose twin shows no list).
    bool onlyWithList = false;
};
using Properties = std::vector<Property>;

// The report window a Show opens: its name, FormType (invalid: the report key itself, as
// text) and its properties in the order they are set.
struct Report
{
    const char* window = nullptr;
    QVariant formType;
    Properties properties;
};

enum Flag : unsigned {
    // The "With Sundry Detail" row stands under the dates, and Show sets Options "Y" unless
    // it is answered Yes.
    SundryDetail = 1,
    OptionsRule = 2,
    // With stock kept by material centre, the status line tells F4's material-centre choice.
    MatCentreHint = 4,
    // The report for pick list 3's "-ALL-" row; any other row opens `group`.
    AllOrGroup = 8,
    // The report for pick list 3's all row (numeric code 0); any other row opens `group`.
    AllOrGroupByCode = 16,
    // The heading is the one the opener gave the screen.
    HeadingFromOpener = 32
};

// A yes/no row a key sets after its layout: its value and, when given, its caption (which may
// name inventory labels as %1 to %8), a place below date row 0 and a move to the right or a
// left edge, in twips.
struct YesNoRow
{
    int row;
    bool yes;
    const char* caption = nullptr;
    int belowRow0 = 0;
    int right = 0;
    int left = 0;
};

struct ReportKey
{
    const char* key;
    Layout layout = Layout::DateRange;
    // May name inventory labels as %1 to %8 (Label1 to Label8 of the open company).
    const char* heading = nullptr;
    // Captions of pick list 3 and of the two date rows (null: as designed).
    const char* caption3 = nullptr;
    const char* caption0 = nullptr;
    const char* caption1 = nullptr;
    List list = List::None;
    int listRows = 5;
    // Voucher type of a series list.
    int voucherType = 0;
    DateDefault first = DateDefault::Design;
    DateDefault second = DateDefault::Design;
    unsigned flags = 0;
    Report report;
    Report group;
    // The row for all masters before list 3.
    AllRow all3 = AllRow::None;
    // Pick list 4 and the captions of rows 4 to 6 a layout routine takes.
    List list4 = List::None;
    const char* caption4 = nullptr;
    const char* caption5 = nullptr;
    const char* caption6 = nullptr;
    // Yes/no rows set after the layout, then moves of the Show button and growth of the window.
    std::vector<YesNoRow> options = {};
    int showMove = 0;
    int growth = 0;
};

// The heading with %1 to %8 replaced by the labels given (Label1 first).
QString WithLabels(const char* text, const QStringList& labels);

// The VAT quarter proposed on a working date: the quarter of the month before it, April
// proposing April to June.
std::pair<QDate, QDate> ProposedQuarter(const QDate& working);

// The row of a key (upper case, compared exactly); null when the table has none.
const ReportKey* Find(const QString& key);
const std::vector<ReportKey>& Keys();

// The keys whose Show opens `window` with `formType` (invalid: any), as their report or as
// their group's: what the user reaches a report window by. `flag` is the window's Flag: an
// account's summary and its group's twin ("GRP_") open the same window, told apart by it
// ("GROUP" for the group's).
QStringList KeysOpening(const QString& window, const QVariant& formType, const QString& flag);

// The keys on which F4 offers the material-centre choice.
bool OffersMatCentre(const QString& key);

} // namespace modReportKeys
