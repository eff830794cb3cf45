/*
 * Describes and fills the master list views: for a form type and a flag it supplies the caption
 * and keys, the column layout, the rows, the totals, and the window and record class behind a row.
 * FindMode, Columns and Load are separate lookups on the same pair, and they agree only by
 * position: the n-th cell a loader writes belongs to the n-th column of that layout. Both sides
 * get the serial number put in front at the end, through WithSerial and RowBuilder, so the tables
 * here are written without it. Codes, paths and other values not meant for display travel as
 * hidden columns. Nothing is kept between calls; labels and formats are read from the open company
 * each time.
 */
#include "clsMasterListRows.h"

#include "MasterKind.h"
#include "clsCompany.h"
#include "clsConfigFeatureInventory.h"
#include "clsConfigFeatureVoucherEntry.h"
#include "clsConfigInvLabel.h"
#include "clsDataManager.h"
#include "clsMasterAccount.h"
#include "clsMasterAddress.h"
#include "clsMasterBillSundry.h"
#include "clsMasterCategory.h"
#include "clsMasterClassification.h"
#include "clsMasterCustomer.h"
#include "clsMasterEmployee.h"
#include "clsMasterForms.h"
#include "clsMasterGroups.h"
#include "clsMasterItem.h"
#include "clsMasterItemCategory.h"
#include "clsMultiItemCreation.h"
#include "clsMasterItemInfo.h"
#include "clsMasterMaterialCenter.h"
#include "clsMasterTransType.h"
#include "clsMasterUnit.h"
#include "clsConfigBarCodeMaster.h"
#include "clsConfigDocMaster.h"
#include "clsMasterUnitConversion.h"
#include "clsShoePropertyMaster.h"
#include "clsString.h"

namespace {

using Align = clsMasterListRows::Align;
using Column = clsMasterListRows::Column;
using Row = clsMasterListRows::Row;

// Width of the serial column, which comes on top of the widths in the layouts. Many of those add
// up to 9650, such as 4350 + 1800 + 3500 for groups, so widening one column means narrowing
// another to keep that total.
constexpr int SerialWidth = 550;

// The four group kinds share one record class, one layout and one window, told apart by the form
// type alone. The public methods test for them before anything else, so a new group kind has to be
// added here as well as to the catalogue.
bool IsGroupKind(int formType)
{
    return formType == MasterKind::AccountGroup || formType == MasterKind::ItemGroup ||
           formType == MasterKind::MaterialCenterGroup || formType == MasterKind::EmployeeGroup;
}

// The comparison is exact and case-sensitive. An empty flag equals none of the names tested in
// this code, so it falls through to the ordinary view of the kind.
bool Is(const QString& flag, const char* value)
{
    return flag == QLatin1String(value);
}

// Takes a pointer to the label getter, so tables can name a label without reading it. The label is
// read at the call, and so follows the company open at that moment; with no company or no label
// configuration the result is an empty string, never a failed call.
QString Label(QString (clsConfigInvLabel::*label)() const)
{
    const clsCompany* company = OpenCompany();
    return company && company->ConfigInvLabel() ? ((*company->ConfigInvLabel()).*label)() : QString();
}

// Codes become text because every cell is a string; the row's own code field keeps the number for
// use without parsing.
QString Number(long value)
{
    return QString::number(value);
}

// Two decimals in the program's own money format. With blankZero the formatter is asked to leave a
// zero empty, which suits optional figures such as discounts; a conversion factor passes false.
QString Amount(double value, bool blankZero)
{
    return DataManager().String1().ChangeInThousand(value, 2, blankZero);
}

// Plain digits with a point and no thousands separators, whatever the locale: 1234.5 with 3
// decimals gives 1234.500.
QString Fixed(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

// Fixed English words, not translated, so code that reads the hidden cell back can compare against
// them.
QString TrueFalse(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

// The columns of a view: serial, then each given one.
std::vector<Column> WithSerial(std::vector<Column> columns)
{
    // Goes in at index 0 and moves every other column up by one. Code that indexes a layout, as
    // PropertyColumns and ItemColumns do, must therefore run before this call.
    columns.insert(columns.begin(), Column{QStringLiteral("S.No."), SerialWidth});
    return columns;
}

// Headings given here are fixed text; those the company can rename are built directly as a Column
// from Label instead.
Column Shown(const char* heading, int width, Align align = Align::Default)
{
    return Column{QString::fromLatin1(heading), width, align};
}

// A hidden column still takes its place in the order, so the cell at that position is present and
// can be read. Removing one would shift every later cell under the wrong heading.
Column Hidden(const char* heading = "")
{
    Column column{QString::fromLatin1(heading)};
    column.hidden = true;
    return column;
}

// Sets the alignment too, replacing whatever the given column had. A caller that takes the
// currency mark off again must also reset the alignment, as ItemColumns does for its LIST view.
Column Currency(Column column)
{
    column.currency = true;
    column.align = Align::Right;
    return column;
}

// Kinds of one name column, one second column and the hidden code.
bool IsNameAndSecondKind(int formType)
{
    // These kinds must match those LoadOther fills through LoadNameAndSecond. One present here but
    // loaded differently would show its cells under the wrong headings.
    switch (formType) {
    case MasterKind::Unit: case MasterKind::BillSundry: case MasterKind::SalesTaxForm:
    case MasterKind::SaleType: case MasterKind::PurchaseType: case MasterKind::ProductStyle:
    case MasterKind::Region: case MasterKind::CustomerCategory:
        return true;
    default:
        return false;
    }
}

// Kinds 51, 52 and 53 come from one property table class and Department from its own; they are
// together here only because they share a layout.
bool IsPropertyKind(int formType)
{
    return formType == 51 || formType == 52 || formType == 53 || formType == MasterKind::Department;
}

// Five columns are always returned, in the order name, code, bar code and two dates; the flag and
// the company's settings change only their widths and which are hidden. Each branch shares out the
// same 9650.
std::vector<Column> PropertyColumns(int formType, const QString& flag)
{
    std::vector<Column> columns{Shown("Master Name", 9650, Align::Left), Hidden(),
                                Shown("Bar Code", -1), Shown("Mfg Date", -1, Align::Right),
                                Shown("Exp Date", -1, Align::Right)};
    const clsCompany* company = OpenCompany();
    // Dates get room only for kind 52, and only when the company's inventory settings ask for
    // them. With no company open this is false and the plain layout is used.
    const bool shadeDates = formType == 52 && company && company->ConfigInventory() &&
                            company->ConfigInventory()->MfgExpDateShade();
    const bool list = Is(flag, "LIST");
    if (shadeDates) {
        // With dates the widths are 2750 + 2700 + 2100 + 2100 for LIST and 5450 + 2100 + 2100
        // otherwise, 9650 both ways. The bar code is hidden outside LIST, which is what frees the
        // room for the wider name.
        columns[0].width = list ? 2750 : 5450;
        columns[2].width = list ? 2700 : -1;
        columns[2].hidden = !list;
        columns[3].width = columns[4].width = 2100;
    } else if ((formType == 52 || formType == 51) && list) {
        // Without dates, a LIST of kind 51 or 52 splits the 9650 evenly between name and bar code.
        columns[0].width = columns[2].width = 4825;
    } else {
        // In the remaining cases the name keeps the full 9650 and the bar code is hidden, not
        // dropped, so the dates stay at indexes 3 and 4.
        columns[2].hidden = true;
    }
    return WithSerial(columns);
}

// Each flag has a layout of its own, matched by the branch of LoadItems with the same flag. Any
// other flag, LIST and the empty one included, ends in the common layout at the bottom.
std::vector<Column> ItemColumns(const QString& flag)
{
    if (Is(flag, "PRICE")) {
        std::vector<Column> columns{Shown("Name", 2500, Align::Left), Shown("Alias", 1500, Align::Left)};
        for (const char* heading : {"Retail", "Purchase", "M.R.P.", "M.S.P.", "Sefl Value"})
            columns.push_back(Shown(heading, 1100, Align::Right));
        columns.push_back(Shown("Disc.", 900, Align::Right));
        // The three hidden columns hold the item's code, its sales account's code and that
        // account's name. Tax comes after them, so it is the twelfth cell although it shows right
        // beside the discount.
        columns.insert(columns.end(), {Hidden(), Hidden(), Hidden(), Shown("Tax%", 800, Align::Right)});
        return WithSerial(columns);
    }
    if (Is(flag, "CRITICAL_LEVEL"))
        return WithSerial({Shown("Name", 2500, Align::Left), Shown("Alias", 1500, Align::Left),
                           Shown("MinQty", 1100, Align::Right), Shown("ReOrder", 1100, Align::Right),
                           Shown("MaxQty", 1100, Align::Right), Hidden()});
    if (Is(flag, "CATEGORY")) {
        std::vector<Column> columns{Shown("Name", 2200, Align::Left)};
        // The four headings are the company's own names for department, brand, type and style, in
        // that order. The hidden codes behind them run in a different order, with style before
        // type, as LoadItems writes them.
        columns.push_back(Column{Label(&clsConfigInvLabel::Label1), 1700, Align::Left});
        for (auto label : {&clsConfigInvLabel::Label2, &clsConfigInvLabel::Label3, &clsConfigInvLabel::Label4})
            columns.push_back(Column{Label(label), 1900, Align::Left});
        for (int i = 0; i < 6; ++i)
            columns.push_back(Hidden());
        return WithSerial(columns);
    }
    if (Is(flag, "ITEM_CATEGORY")) {
        // Five lists side by side: a tick and a name each, then the hidden codes, the sale
        // price and the hidden aliases.
        static QString (clsConfigInvLabel::*const labels[])() const = {
            &clsConfigInvLabel::Label1, &clsConfigInvLabel::Label2, &clsConfigInvLabel::Label3,
            &clsConfigInvLabel::Label4, &clsConfigInvLabel::Label5};
        // Built in blocks: five pairs of tick and name (10), five codes, one sale price and five
        // aliases make 21 columns, 22 with the serial. LoadItems sizes its rows to the same 21.
        std::vector<Column> columns;
        for (auto label : labels) {
            Column tick{QString(), 200, Align::Left};
            tick.check = true;
            columns.push_back(tick);
            columns.push_back(Column{Label(label), 1530, Align::Left});
        }
        for (int k = 0; k < 5; ++k)
            columns.push_back(Hidden());
        columns.push_back(Currency(Shown("SaleRt", 1000)));
        for (int k = 0; k < 5; ++k)
            columns.push_back(Hidden());
        return WithSerial(columns);
    }
    const bool list = Is(flag, "LIST");
    // The four hidden columns are the parent group's code, an empty cell, the item's code and its
    // code string. The empty one holds the place so that the later positions stay fixed.
    std::vector<Column> columns{Shown("Name", list ? 3500 : 2300, Align::Left),
                                Shown("Alias", list ? 1500 : 1000, Align::Left),
                                Shown("Parent Group", list ? 3500 : 2300),
                                Shown("Opening Stock", 1500),
                                Shown("Unit", 1000),
                                Hidden(), Hidden(), Hidden(), Hidden(),
                                Currency(Shown("Stock Value", 1550)),
                                Shown("Bar Code", -1)};
    if (list) {
        // Indexes count without the serial: 3 is the opening stock, 4 the unit and 9 the stock
        // value. LIST hides them and shows the bar code at 10 instead; LoadItems leaves the same
        // three cells empty.
        for (int col : {3, 4, 9}) {
            columns[size_t(col)].hidden = true;
            columns[size_t(col)].width = -1;
        }
        // Currency set both the mark and the right alignment, so both are put back for the hidden
        // column.
        columns[9].currency = false;
        columns[9].align = Align::Default;
    } else {
        columns[10].hidden = true;
    }
    return WithSerial(columns);
}

// ---- rows -----------------------------------------------------------------------------

class RowBuilder
{
public:
    // Holds a reference to the caller's vector, which must outlive the builder. All loaders of one
    // Load call share one builder, so numbering runs on through the whole list.
    explicit RowBuilder(std::vector<Row>& rows) : m_rows(rows) {}
    // Appends one row, its cells given without the serial. The returned reference is good only
    // until the next Add, since growing the vector may move the rows; callers set the sums on it
    // at once and let it go.
    Row& Add(long code, std::vector<QString> cells, const QString& path = QString())
    {
        Row row;
        row.code = code;
        row.path = path;
        // The number is taken before the row is appended, so the first row gets "1." and the size
        // need not be corrected later.
        cells.insert(cells.begin(), QString::number(m_rows.size() + 1) + QLatin1Char('.'));
        // Moved, not copied; the parameter is the builder's own copy, so the caller's braces or
        // moved vector are not touched afterwards.
        row.cells = std::move(cells);
        m_rows.push_back(std::move(row));
        return m_rows.back();
    }

private:
    std::vector<Row>& m_rows;
};

// The form type given to the record decides which kind of groups is read. The code string goes in
// twice: as a hidden cell and as the row's path, which callers can use without knowing its column.
void LoadGroups(int formType, const QString& path, RowBuilder& add)
{
    clsMasterGroups groups(formType);
    for (const auto& g : groups.GetState(path))
        add.Add(g->Code(), {g->Name1(), g->AliasName(), g->ParentGrpName(), Number(g->Code()),
                            Number(g->ParentGrpCode()), g->CodeString(), TrueFalse(g->System())},
                g->CodeString());
}

void LoadAccounts(const QString& flag, const QString& path, RowBuilder& add)
{
    // LIST leaves the balance cell empty and its sum unset, in line with the hidden column in
    // Columns and with SumsShown, which gives no total for that view.
    const bool list = Is(flag, "LIST");
    clsMasterAccount accounts;
    for (const auto& a : accounts.GetState(path)) {
        Row& row = add.Add(a->Code(), {a->Name1(), a->AliasName(), a->ParentGrpName(),
                                       list ? QString() : clsMasterListRows::BalanceText(a->OpeningBalance()),
                                       Number(a->Code()), Number(a->ParentGrpCode()), TrueFalse(a->System()),
                                       a->CodeString()},
                           a->CodeString());
        // The sum keeps the signed number, positive for credit, because the cell holds only
        // formatted text with Cr or Dr and could not be added up.
        if (!list)
            row.sums[0] = a->OpeningBalance();
    }
}

// Address rows get no path, unlike the other account view, which fits HidesRowsOutsideGroup
// returning false for ADDRESS. The thirteen texts and the code fill the fourteen columns in order.
void LoadAddresses(const QString& path, RowBuilder& add)
{
    clsMasterAddress addresses;
    for (const auto& a : addresses.GetState(path))
        add.Add(a->Code(), {a->Name(), a->Address1(), a->Address2(), a->Address3(), a->Address4(), a->Telephone(),
                            a->Fax(), a->Email(), a->Contact(), a->LST(), a->CST(), a->TIN(), a->ITPAN(),
                            Number(a->Code())});
}

void LoadItems(const QString& flag, const clsMasterListRows::Filter& filter, RowBuilder& add)
{
    const clsCompany* company = OpenCompany();
    if (Is(flag, "PRICE")) {
        // The setting changes only the five prices; discount and tax keep two decimals. A price of
        // 12.5 shows as 12.500 when it is on and as 12.50 when it is off or no configuration is
        // there.
        const bool threeDigits =
            company && company->ConfigVoucherEntry() && company->ConfigVoucherEntry()->Price3Digit();
        const int decimals = threeDigits ? 3 : 2;
        // All ten values are passed on by position, so the filter must hold at least ten in the
        // order the query expects.
        const auto& r = filter.ranges;
        clsMasterItemInfo info;
        // The path of a price row is the name of its sales account, not a group path as in the
        // ordinary item list. Code that compares paths with groups must not be used on this view.
        for (const auto& i :
             info.GetState(filter.parentPath, r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8], r[9]))
            add.Add(i->Code(), {i->Name1(), i->Alias(), Fixed(i->SalesPrice(), decimals),
                                Fixed(i->PurchPrice(), decimals), Fixed(i->MRP(), decimals),
                                Fixed(i->MinSalesPrice(), decimals), Fixed(i->SelfValuePrice(), decimals),
                                Fixed(i->Discount(), 2), Number(i->Code()), Number(i->SalesAccCode()),
                                i->SalesAccName(), Fixed(i->Tax(), 2)},
                    i->SalesAccName());
        return;
    }
    if (Is(flag, "CRITICAL_LEVEL")) {
        clsMasterItemInfo info;
        // Quantities go through QuantityText, so they carry the company's decimals, while the
        // prices above have a rule of their own.
        for (const auto& i : info.GetCriticalLavel(filter.parentPath))
            add.Add(i->Code(), {i->Name1(), i->Alias(), clsMasterListRows::QuantityText(i->MinimumQty()),
                                clsMasterListRows::QuantityText(i->ReOrderQty()),
                                clsMasterListRows::QuantityText(i->MaximumQty()), Number(i->Code())});
        return;
    }
    if (Is(flag, "CATEGORY")) {
        clsMasterItemCategory categories;
        for (const auto& c : categories.GetState())
            add.Add(c->Code(), {c->Name1(), c->DepartmentName(), c->ProductBrandName(), c->ProductTypeName(),
                                c->ProductStyleName(), Number(c->Code()), Number(c->DepartmentCode()),
                                Number(c->ProductBrandCode()), Number(c->ProductStyleCode()),
                                Number(c->ProductTypeCode()), c->CodeString()},
                    c->CodeString());
        return;
    }
    if (Is(flag, "ITEM_CATEGORY")) {
        // Row r holds the r-th master of each list; every tick starts unticked.
        const clsMultiItemCreation::Lists lists = clsMultiItemCreation::Load();
        // The lists differ in length, so there are as many rows as the longest has entries:
        // lengths of 3, 1, 0, 2 and 2 give three rows, and five empty lists give none.
        size_t count = 0;
        for (const auto& list : lists)
            count = std::max(count, list.size());
        for (size_t r = 0; r < count; ++r) {
            // One cell for each of the 21 columns without the serial, empty until filled. The
            // column helpers count the serial as column 0, hence the 1 taken off each result
            // below: view column 1 is cell 0 here.
            std::vector<QString> cells(21);
            for (int k = 0; k < clsMultiItemCreation::ListCount; ++k) {
                // Written before the length check, so a list that has run out still has a valid
                // tick value in each row; its name, code and alias stay empty.
                cells[size_t(clsMasterListRows::TickColumn(k) - 1)] = QStringLiteral("0");
                const auto& list = lists[size_t(k)];
                if (r >= list.size())
                    continue;
                cells[size_t(clsMasterListRows::NameColumn(k) - 1)] = list[r].name;
                cells[size_t(clsMasterListRows::CodeColumn(k) - 1)] = Number(list[r].code);
                cells[size_t(clsMasterListRows::AliasColumn(k) - 1)] = list[r].alias;
            }
            // The row code is 0 because a row joins up to five unrelated masters. Which master is
            // meant can be told only from the hidden code cell of its list.
            add.Add(0, std::move(cells));
        }
        return;
    }
    const bool list = Is(flag, "LIST");
    clsMasterItem items;
    for (const auto& i : items.GetState(filter.parentPath)) {
        // The texts of stock, unit and value are left out for LIST and the bar code otherwise,
        // matching the columns ItemColumns hides. The empty string after the parent code fills the
        // spare hidden column.
        Row& row = add.Add(
            i->Code(),
            {i->Name1(), i->AliasName(), i->ParentGrpName(),
             list ? QString() : clsMasterListRows::QuantityText(i->OpeningBalance()), list ? QString() : i->UnitName(),
             Number(i->ParentGrpCode()), QString(), Number(i->Code()), i->CodeString(),
             list ? QString() : Amount(i->OpeningValue(), true), list ? Number(i->BarCode()) : QString()},
            i->CodeString());
        // The plain numbers are kept beside the formatted cells in the order SumsShown counts
        // them: quantity first, value second. Adding up the rounded texts would lose precision.
        row.sums[0] = i->OpeningBalance();
        row.sums[1] = i->OpeningValue();
    }
}

// Serves the kinds whose records differ only in what the second column shows. Callers write the
// record type out, because it cannot be deduced from a lambda; the lambda must capture nothing, or
// it would not convert to the function pointer.
template <class Record> void LoadNameAndSecond(Record& record, RowBuilder& add,
                                               QString (*second)(const Record&))
{
    for (const auto& r : record.GetState())
        add.Add(r->Code(), {r->Name1(), second(*r), Number(r->Code())});
}

// Handles each kind that is neither a group, an account nor an item. Only material centers and
// employees use the filter's path and only document formats its group code; the rest list
// everything their record returns. An unknown kind adds no rows.
void LoadOther(int formType, const QString& flag, const clsMasterListRows::Filter& filter, RowBuilder& add)
{
    switch (formType) {
    case MasterKind::Unit: {
        clsMasterUnit units;
        LoadNameAndSecond<clsMasterUnit>(units, add, [](const clsMasterUnit& r) { return r.PrintName(); });
        return;
    }
    case MasterKind::SalesTaxForm: {
        clsMasterForms forms;
        LoadNameAndSecond<clsMasterForms>(forms, add, [](const clsMasterForms& r) { return r.PrintName(); });
        return;
    }
    case MasterKind::BillSundry: {
        clsMasterBillSundry sundries;
        LoadNameAndSecond<clsMasterBillSundry>(sundries, add,
                                               [](const clsMasterBillSundry& r) { return r.AliasName(); });
        return;
    }
    case MasterKind::SaleType:
    case MasterKind::PurchaseType: {
        clsMasterTransType types;
        // Sale and purchase types share one class, so the side must be set before GetState reads.
        // RecordOf and MasterWindow use the same 1 and 2; the three have to stay in step.
        types.setTransType(formType == MasterKind::SaleType ? 1 : 2);
        LoadNameAndSecond<clsMasterTransType>(types, add, [](const clsMasterTransType& r) {
            // Only the code "C" itself is a central type.
            return r.Region() == QLatin1String("C") ? QStringLiteral("Central") : QStringLiteral("Local");
        });
        return;
    }
    case MasterKind::ProductStyle: {
        clsMasterProductStyle styles;
        LoadNameAndSecond<clsMasterProductStyle>(styles, add,
                                                 [](const clsMasterProductStyle& r) { return r.AliasName(); });
        return;
    }
    case MasterKind::Region: {
        clsMasterRegion regions;
        LoadNameAndSecond<clsMasterRegion>(regions, add, [](const clsMasterRegion& r) { return r.AliasName(); });
        return;
    }
    case MasterKind::CustomerCategory: {
        clsMasterCategory categories;
        // The class serves categories by type, so the type is set before the read, as RecordOf
        // does for the same kind.
        categories.setCategoryType(MasterKind::CustomerCategory);
        LoadNameAndSecond<clsMasterCategory>(categories, add,
                                             [](const clsMasterCategory& r) { return r.AliasName(); });
        return;
    }
    case MasterKind::MaterialCenter: {
        clsMasterMaterialCenter centres;
        for (const auto& c : centres.GetState(filter.parentPath))
            add.Add(c->Code(), {c->Name1(), c->AliasName(), c->ParentGrpName(), Number(c->Code()),
                                Number(c->ParentGrpCode())},
                    c->CodeString());
        return;
    }
    case MasterKind::Employee: {
        clsMasterEmployee employees;
        for (const auto& e : employees.GetState(filter.parentPath))
            add.Add(e->Code(), {e->Name1(), e->AliasName(), e->ParentGrpName(), Number(e->Code()),
                                Number(e->ParentGrpCode()), e->CodeString()},
                    e->CodeString());
        return;
    }
    case clsConfigBarCodeMaster::Kind: {
        clsConfigBarCodeMaster formats;
        for (const auto& f : formats.GetState())
            add.Add(f->Code(), {f->Name1(), Number(f->Width()), Number(f->Code())});
        return;
    }
    case clsConfigDocMaster::DocFormatKind: {
        clsConfigDocMaster formats;
        // Formats are listed for one document type, and the filter's group code carries that type
        // here. MasterWindow hands the same code to the design window.
        for (const auto& f : formats.GetState(filter.parentGrpCode))
            add.Add(f->Code(), {f->Name1(), f->IsDefault() ? QStringLiteral("Yes") : QString(), Number(f->Code())});
        return;
    }
    case MasterKind::UnitConversion: {
        clsMasterUnitConversion conversions;
        for (const auto& c : conversions.GetState())
            add.Add(c->Code(), {c->MainUnitName(), c->SubUnitName(), Amount(c->ConvFactor(), false), Number(c->Code())});
        return;
    }
    case 51:
    case 52:
    case 53: {
        clsShoePropertyMaster properties;
        // One class reads all three kinds; the form type itself is the selector and has to be set
        // before GetState.
        properties.setMasterType1(formType);
        for (const auto& p : properties.GetState())
            add.Add(p->Code(), {p->Name1(), Number(p->Code()), Number(p->BarCode()), p->MfgDate(), p->ExpDate()});
        return;
    }
    case MasterKind::Department: {
        clsMasterDepartment departments;
        // A department has no bar code or dates, so its row ends after the code and is shorter
        // than the shared property layout. Readers of the later cells must allow for that.
        for (const auto& d : departments.GetState())
            add.Add(d->Code(), {d->Name1(), Number(d->Code())});
        return;
    }
    case MasterKind::Brand: {
        clsMasterProductCompany brands;
        // Zero percentages are left blank here, and the three follow the order of the headings:
        // purchase discount, sale discount, then the salesman's commission.
        for (const auto& b : brands.GetState())
            add.Add(b->Code(), {b->Name1(), b->AliasName(), Amount(b->Discount(), true), Amount(b->SaleDiscount(), true),
                                Amount(b->SalesManCommission(), true), Number(b->Code())});
        return;
    }
    case MasterKind::ProductType: {
        clsMasterProductType types;
        for (const auto& t : types.GetState())
            add.Add(t->Code(), {t->Name1(), t->AliasName(), Amount(t->Discount(), true), Number(t->Code())});
        return;
    }
    case MasterKind::Customer: {
        clsMasterCustomer customers;
        for (const auto& c : customers.GetState()) {
            // Both numbers share one cell, joined by a comma when there is a mobile; without one
            // the telephone stands alone with no trailing comma.
            const QString contact =
                c->Mobile().isEmpty() ? c->Telephone1() : c->Telephone1() + QStringLiteral(", ") + c->Mobile();
            add.Add(c->Code(), {c->Name1(), c->AreaCityName(), contact, Number(c->Code())});
        }
        return;
    }
    default:
        Q_UNUSED(flag);
        return;
    }
}

// One view of a master list. Either the caption or the label is set, never both: kinds the company
// can rename use the label, so their caption is put together when it is asked for.
struct CatalogueRow
{
    int formType;
    const char* flag; // null: any
    const char* caption;
    QString (clsConfigInvLabel::*label)() const; // the caption is "List of " + the label
    // Views may share a key: the four group kinds all use MstGrp, and sale and purchase types both
    // use MstType. Whatever is kept under a key therefore applies to each view that names it.
    const char* layoutKey;
    const char* keyHelp;
};

// Texts used by several rows, kept once so the wording stays the same. They only describe the
// keys; changing one changes no behaviour here.
const char* const kGroupKeys = "F4=>Change Master  F5=>Group Name";
const char* const kChangeKey = "F4=>Change Master";

// Order matters within a form type: rows with a flag come before the row with a null flag, which
// accepts any flag and would otherwise hide them. A new flag for items, for example, must go above
// "List of Items".
const CatalogueRow kCatalogue[] = {
    {1, nullptr, "List of Account Groups", nullptr, "MstGrp", kGroupKeys},
    {2, "ADDRESS", "Address Book", nullptr, "MstAcAdd", kGroupKeys},
    {2, nullptr, "List of Accounts", nullptr, "MstAc", kGroupKeys},
    {5, nullptr, "List of Item Groups", nullptr, "MstGrp", kGroupKeys},
    {6, "PRICE", "Price List of Items", nullptr, "MstItemP", "F4=>Change Master  F5=>Group Name  F6=>Update Price"},
    {6, "CRITICAL_LEVEL", "Item Critical Level's", nullptr, "MstItmCr", kGroupKeys},
    {6, "CATEGORY", "Category List of Items", nullptr, "MstItemC", kGroupKeys},
    {6, "ITEM_CATEGORY", "Multi Item Creation", nullptr, "MstMltIt",
     "F5=>Invert Selection  F6=>ItemGrp  F7=>Sales Price  F8=>UnitName"},
    {6, nullptr, "List of Items", nullptr, "MstItem", "F4=>Change Master  F5=>Group Name  F6=>Opening Stock Detail"},
    {8, nullptr, "List of Item Units", nullptr, "MstUnit", kChangeKey},
    {9, nullptr, "List of Bill Sundry", nullptr, "MstBSun", kChangeKey},
    {10, nullptr, "List of Material Center Groups", nullptr, "MstGrp", kGroupKeys},
    {11, nullptr, "List of Material Centers", nullptr, "MstMCenter", kGroupKeys},
    {12, nullptr, "List of ST Forms", nullptr, "MstSTForm", kChangeKey},
    {13, nullptr, "List of Sales Type", nullptr, "MstType", kChangeKey},
    {14, nullptr, "List of Purchase Type", nullptr, "MstType", kChangeKey},
    {16, nullptr, "List of Unit Conversions", nullptr, "MstUnitConv", kChangeKey},
    {51, nullptr, nullptr, &clsConfigInvLabel::Label7, "MstSize", kChangeKey},
    {52, nullptr, nullptr, &clsConfigInvLabel::Label6, "MstShade", kChangeKey},
    {53, nullptr, nullptr, &clsConfigInvLabel::Label5, "MstSole", kChangeKey},
    {61, nullptr, "List of BarCode Format", nullptr, "MstBar", kChangeKey},
    {101, nullptr, nullptr, &clsConfigInvLabel::Label2, "MstComp", kChangeKey},
    {102, nullptr, nullptr, &clsConfigInvLabel::Label3, "MstPdType", kChangeKey},
    {103, nullptr, nullptr, &clsConfigInvLabel::Label4, "MstStyle", kChangeKey},
    {104, nullptr, nullptr, &clsConfigInvLabel::Label1, "MstDept", kChangeKey},
    {105, nullptr, "List of Region/ City /Area", nullptr, "MstRegion", kChangeKey},
    {106, nullptr, "List of Employee Group", nullptr, "MstGrp", kGroupKeys},
    {107, nullptr, "List of Employee's", nullptr, "MstEmp", kGroupKeys},
    {108, nullptr, "List of Customer's Category", nullptr, "MstCustCat", kChangeKey},
    {109, nullptr, "List of Customer's", nullptr, "MstCust", "F4=>Change Master  F7=>Blank Customer Info Sheet"},
    {110, nullptr, "List of Document Formats", nullptr, "MstDoc", "F4=>Change Master  F7=>Design Document"},
};

} // namespace

// Returns true and fills all three fields of mode on the first matching row. For an unknown form
// type it returns false and leaves mode as the caller passed it, so the result must be checked.
bool clsMasterListRows::FindMode(int formType, const QString& flag, Mode& mode)
{
    for (const CatalogueRow& row : kCatalogue) {
        // Items with LIST skip the four rows with flags of their own and stop at the null one, so
        // they are captioned "List of Items"; PRICE stops at the first.
        if (row.formType != formType || (row.flag && flag != QLatin1String(row.flag)))
            continue;
        // The caption is tested through the label, since a row with a label has a null caption.
        // With no company open such a caption is just "List of ".
        mode.caption = row.label ? QStringLiteral("List of ") + Label(row.label) : QString::fromLatin1(row.caption);
        mode.layoutKey = QString::fromLatin1(row.layoutKey);
        mode.keyHelp = QString::fromLatin1(row.keyHelp);
        return true;
    }
    return false;
}

// The order and number of columns here are the contract for Load; change the two together. An
// unknown kind gets no columns at all, not even the serial. No open company is needed, though
// headings taken from labels are then empty.
std::vector<Column> clsMasterListRows::Columns(int formType, const QString& flag)
{
    if (IsGroupKind(formType))
        return WithSerial({Shown("Name", 4350, Align::Left), Shown("Alias", 1800, Align::Left),
                           Shown("Parent Group", 3500, Align::Left), Hidden(), Hidden(), Hidden(), Hidden()});
    if (formType == MasterKind::Account) {
        if (Is(flag, "ADDRESS")) {
            std::vector<Column> columns{Shown("Name", 3000, Align::Left)};
            for (const char* heading : {"Address", "Address", "Address", "Place", "Telephone", "Fax", "e-mail",
                                        "Contact", "ST No", "CST", "TIN", "IT PAN"})
                columns.push_back(Shown(heading, 2200, Align::Left));
            // The code column is given the width and alignment of the visible ones but stays
            // hidden, so it is ready if it is shown.
            Column code = Hidden();
            code.width = 2200;
            code.align = Align::Left;
            columns.push_back(code);
            return WithSerial(columns);
        }
        const bool list = Is(flag, "LIST");
        Column balance = Currency(Shown("Opening Balance", list ? -1 : 2200));
        // The balance is hidden for LIST instead of being left out, so the four hidden columns
        // after it keep their positions in both views. Its 2200 goes to name, alias and parent
        // group, which together come to 9650 again.
        balance.hidden = list;
        return WithSerial({Shown("Name", list ? 3750 : 3650, Align::Left), Shown("Alias", list ? 2200 : 1000, Align::Left),
                           Shown("Parent Group", list ? 3700 : 2800), balance, Hidden(), Hidden(), Hidden(), Hidden()});
    }
    if (formType == MasterKind::Item)
        return ItemColumns(flag);
    if (IsNameAndSecondKind(formType)) {
        // Most of these kinds show an alias; the two tests below must agree with the getter each
        // kind passes to LoadNameAndSecond, which supplies the print name or the region text.
        const char* second = "Alias Name";
        if (formType == MasterKind::Unit || formType == MasterKind::SalesTaxForm)
            second = "Print Name";
        else if (formType == MasterKind::SaleType || formType == MasterKind::PurchaseType)
            second = "Region";
        return WithSerial({Shown("Name", 4825, Align::Left), Shown(second, 4825, Align::Left), Hidden()});
    }
    if (IsPropertyKind(formType))
        return PropertyColumns(formType, flag);
    switch (formType) {
    case MasterKind::MaterialCenter:
        return WithSerial({Shown("Name", 4000, Align::Left), Shown("Alias", 2200, Align::Left),
                           Shown("Parent Group", 3450), Hidden(), Hidden()});
    case MasterKind::Employee:
        return WithSerial({Shown("Name", 3750, Align::Left), Shown("Alias", 2200, Align::Left),
                           Shown("Parent Group", 3700), Hidden(), Hidden(), Hidden()});
    case MasterKind::UnitConversion:
        return WithSerial({Shown("Main Unit", 3200, Align::Left), Shown("Sub Unit", 3225, Align::Left),
                           Shown("Conv. Factor", 3225, Align::Right), Hidden()});
    case 61:
        return WithSerial({Shown("Name", 3750, Align::Left), Shown("Width", 3750, Align::Left), Hidden()});
    case MasterKind::Brand:
        return WithSerial({Column{Label(&clsConfigInvLabel::Label2), 3500, Align::Left}, Shown("Alias", 2100, Align::Left),
                           Shown("Disc%", 1200, Align::Right), Shown("Sale Dis%", 1300, Align::Right),
                           Shown("SlManComm%", 1500, Align::Right), Hidden()});
    case MasterKind::ProductType:
        return WithSerial({Column{Label(&clsConfigInvLabel::Label3), 3200, Align::Left}, Shown("Alias", 3225, Align::Left),
                           Shown("Discount %", 3225, Align::Right), Hidden()});
    case MasterKind::Customer:
        return WithSerial({Shown("Name", 3750, Align::Left), Shown("City Name", 2200, Align::Left),
                           Shown("Contact", 3700), Hidden()});
    case 110:
        return WithSerial({Shown("Document Format Name", 7400, Align::Left), Shown("Is Default", 2200, Align::Left),
                           Hidden()});
    default:
        return {};
    }
}

// Rows come back complete and numbered from 1. With no open company the list is empty, which looks
// the same to the caller as a kind without masters. The address test must stay ahead of the plain
// account test, which would accept that flag too.
std::vector<Row> clsMasterListRows::Load(int formType, const QString& flag, const Filter& filter)
{
    std::vector<Row> rows;
    if (!OpenCompany())
        return rows;
    RowBuilder add(rows);
    if (IsGroupKind(formType))
        LoadGroups(formType, filter.parentPath, add);
    else if (formType == MasterKind::Account && Is(flag, "ADDRESS"))
        LoadAddresses(filter.parentPath, add);
    else if (formType == MasterKind::Account)
        LoadAccounts(flag, filter.parentPath, add);
    else if (formType == MasterKind::Item)
        LoadItems(flag, filter, add);
    else
        LoadOther(formType, flag, filter, add);
    return rows;
}

// True for the views whose rows carry a code string as path and which belong to a group tree. The
// four special item flags and the address book are left out: their rows have other paths, or none.
bool clsMasterListRows::HidesRowsOutsideGroup(int formType, const QString& flag)
{
    if (IsGroupKind(formType))
        return true;
    if (formType == MasterKind::Account)
        return !Is(flag, "ADDRESS");
    if (formType == MasterKind::Item)
        return !Is(flag, "PRICE") && !Is(flag, "CRITICAL_LEVEL") && !Is(flag, "CATEGORY") &&
               !Is(flag, "ITEM_CATEGORY");
    return false;
}

// Tells how many entries of a row's sums are to be totalled: one for account balances, two for
// item quantity and value. It must not exceed what the loaders fill in.
int clsMasterListRows::SumsShown(int formType, const QString& flag)
{
    if (formType == MasterKind::Account && !Is(flag, "ADDRESS") && !Is(flag, "LIST"))
        return 1;
    // Reuses the group test because it picks out exactly the ordinary item views, the ones that
    // reach the last part of LoadItems, where both sums are set.
    if (formType == MasterKind::Item && HidesRowsOutsideGroup(formType, flag))
        return 2;
    return 0;
}

// A group kind and the masters in it give the same number, since both are narrowed by the same
// tree of groups. 0 means the kind has no groups to choose from.
int clsMasterListRows::GroupListMode(int formType)
{
    switch (formType) {
    case MasterKind::AccountGroup: case MasterKind::Account: return 7;
    case MasterKind::ItemGroup: case MasterKind::Item: return 6;
    case MasterKind::MaterialCenterGroup: case MasterKind::MaterialCenter: return 8;
    case MasterKind::EmployeeGroup: case MasterKind::Employee: return 12;
    default: return 0;
    }
}

// Names the window to open and the properties to set on it first. An empty result means there is
// none: for an unknown kind, and for altering in the multi item view. The flag counts only when
// altering, so adding an item from the price list opens the ordinary item window.
clsMasterListRows::Window clsMasterListRows::MasterWindow(int formType, const QString& flag, long parentGrpCode,
                                                          bool alter)
{
    const QString formTypeName = QStringLiteral("FormType");
    if (IsGroupKind(formType))
        return {QStringLiteral("frmMasterGroupAdd"), {{formTypeName, formType}}};
    switch (formType) {
    case MasterKind::Account:
        // A new account starts in the group being viewed. When altering, no group is passed, and
        // the address book opens its own window for the same account.
        if (!alter)
            return {QStringLiteral("frmMasterAccountAdd"), {{QStringLiteral("AccountGrpCode"), int(parentGrpCode)}}};
        return {Is(flag, "ADDRESS") ? QStringLiteral("frmMasterAccountAddress") : QStringLiteral("frmMasterAccountAdd"), {}};
    case MasterKind::Item:
        if (alter && (Is(flag, "PRICE") || Is(flag, "CRITICAL_LEVEL")))
            return {QStringLiteral("frmMasterItemPrice"), {}};
        if (alter && Is(flag, "CATEGORY"))
            return {QStringLiteral("frmMasterItemCategory"), {}};
        // A row of this view joins several masters and has code 0, so there is no single record a
        // window could open.
        if (alter && Is(flag, "ITEM_CATEGORY"))
            return {};
        return {QStringLiteral("frmMasterItemAdd"), {}};
    case MasterKind::Unit: return {QStringLiteral("frmMasterUnitAdd"), {}};
    case MasterKind::BillSundry: return {QStringLiteral("frmMasterBillSundry"), {}};
    case MasterKind::MaterialCenter: return {QStringLiteral("frmMasterMaterialCenterAdd"), {}};
    case MasterKind::SalesTaxForm: return {QStringLiteral("frmMasterSTFormAdd"), {}};
    case MasterKind::SaleType: return {QStringLiteral("frmMasterTransType"), {{formTypeName, 1}}};
    case MasterKind::PurchaseType: return {QStringLiteral("frmMasterTransType"), {{formTypeName, 2}}};
    case MasterKind::UnitConversion: return {QStringLiteral("frmMasterUnitConvAdd"), {}, true};
    case 51: case 52: case 53: return {QStringLiteral("frmShoeProperty"), {{formTypeName, formType}}};
    case 61: return {QStringLiteral("frmConfigBarCodeMaster"), {}};
    case MasterKind::Brand: return {QStringLiteral("frmMasterProductCompany"), {}};
    case MasterKind::ProductType: return {QStringLiteral("frmMasterProductType"), {}};
    case MasterKind::ProductStyle: return {QStringLiteral("frmMasterProductStyle"), {}};
    case MasterKind::Department: return {QStringLiteral("frmMasterDepartment"), {}};
    case MasterKind::Region: return {QStringLiteral("frmMasterRegion"), {}};
    case MasterKind::Employee: return {QStringLiteral("frmMasterEmployeeAdd"), {}};
    case MasterKind::CustomerCategory: return {QStringLiteral("frmMasterCategory"), {{formTypeName, 108}}};
    case MasterKind::Customer: return {QStringLiteral("frmMasterCustomer"), {}};
    // FormType here carries the group code, that is, the document type being listed, and not the
    // kind 110 itself.
    case 110: return {QStringLiteral("frmConfigDocMaster"), {{formTypeName, int(parentGrpCode)}}};
    default: return {};
    }
}

// Makes a fresh record for the kind, owned by the caller, with the same type settings the loaders
// use, so it works on the same set of masters the list shows. Null for an unknown kind, which the
// caller has to check.
std::unique_ptr<clsMasterRecord> clsMasterListRows::RecordOf(int formType)
{
    if (IsGroupKind(formType))
        return std::make_unique<clsMasterGroups>(formType);
    switch (formType) {
    case MasterKind::Account: return std::make_unique<clsMasterAccount>();
    case MasterKind::Item: return std::make_unique<clsMasterItem>();
    case MasterKind::Unit: return std::make_unique<clsMasterUnit>();
    case MasterKind::BillSundry: return std::make_unique<clsMasterBillSundry>();
    case MasterKind::MaterialCenter: return std::make_unique<clsMasterMaterialCenter>();
    case MasterKind::SalesTaxForm: return std::make_unique<clsMasterForms>();
    case MasterKind::SaleType:
    case MasterKind::PurchaseType: {
        auto types = std::make_unique<clsMasterTransType>();
        // Must be set before the record is handed out, because from outside it is only a
        // clsMasterRecord and the caller cannot tell which side it stands for.
        types->setTransType(formType == MasterKind::SaleType ? 1 : 2);
        return types;
    }
    case MasterKind::UnitConversion: return std::make_unique<clsMasterUnitConversion>();
    case clsConfigBarCodeMaster::Kind: return std::make_unique<clsConfigBarCodeMaster>();
    case clsConfigDocMaster::DocFormatKind: return std::make_unique<clsConfigDocMaster>();
    case 51: case 52: case 53: {
        auto properties = std::make_unique<clsShoePropertyMaster>();
        properties->setMasterType1(formType);
        return properties;
    }
    case MasterKind::Brand: return std::make_unique<clsMasterProductCompany>();
    case MasterKind::ProductType: return std::make_unique<clsMasterProductType>();
    case MasterKind::ProductStyle: return std::make_unique<clsMasterProductStyle>();
    case MasterKind::Department: return std::make_unique<clsMasterDepartment>();
    case MasterKind::Region: return std::make_unique<clsMasterRegion>();
    case MasterKind::Employee: return std::make_unique<clsMasterEmployee>();
    case MasterKind::CustomerCategory: {
        auto categories = std::make_unique<clsMasterCategory>();
        categories->setCategoryType(MasterKind::CustomerCategory);
        return categories;
    }
    case MasterKind::Customer: return std::make_unique<clsMasterCustomer>();
    default: return nullptr;
    }
}

// The sign becomes a suffix: 250 ends in Cr, and -250 is formatted as 250 and ends in Dr. Zero
// gives an empty text, so neither side is named for an account without a balance.
QString clsMasterListRows::BalanceText(double balance)
{
    if (balance > 0)
        return Amount(balance, false) + QStringLiteral(" Cr");
    if (balance < 0)
        return Amount(-balance, false) + QStringLiteral(" Dr");
    return QString();
}

// Uses the company's quantity format and decimals together, so that rounding and display agree.
// Without an inventory configuration it falls back to whole numbers.
QString clsMasterListRows::QuantityText(double quantity)
{
    const clsCompany* company = OpenCompany();
    if (!company || !company->ConfigInventory())
        return DataManager().String1().RoundIt(quantity, QStringLiteral("#0"), 0);
    return DataManager().String1().RoundIt(quantity, company->ConfigInventory()->QtyFormatString(),
                                           company->ConfigInventory()->QtyDecimalPlace());
}
