#pragma once
#include <QString>
#include <QVariant>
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
enum class DateDefault { Design, WorkingDate, FirstOfMonth, StartOfYear, LastVoucher, Hidden };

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
    TrialGroups      // "-ALL-", then the account groups by name and alias
};

// Where a property of the report window takes its value from.
enum class Source {
    Row0,       // the typed value of text row 0 (a date, a number or the text)
    Row1,
    PickName3,  // the shown text of pick list 3's current row
    PickCode3,  // its code column, as text
    PickPath3,  // its group-path column
    PickName4,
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
    AllOrGroup = 8
};

struct ReportKey
{
    const char* key;
    Layout layout = Layout::DateRange;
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
};

// The row of a key (upper case, compared exactly); null when the table has none.
const ReportKey* Find(const QString& key);
const std::vector<ReportKey>& Keys();

// The keys on which F4 offers the material-centre choice.
bool OffersMatCentre(const QString& key);

} // namespace modReportKeys
