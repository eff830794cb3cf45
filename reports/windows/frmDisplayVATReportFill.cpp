// The VAT report window: loading the register of the key, its grid rows and totals, and the
// grid's keys with the drill-down.
#include "frmDisplayVATReport.h"

#include "clsCompany.h"
#include "clsGridPrintRows.h"
#include "clsReportPrintFile.h"
#include "clsVATRegisterPrint.h"
#include "clsDataManager.h"
#include "clsError.h"
#include "dvError.h"
#include "clsInformation.h"
#include "clsRecordColumn.h"
#include "clsWindowOpener.h"
#include "frmUtilGrid.h"
#include "modAmountColumns.h"
#include "modCommon.h"
#include "modReportText.h"
#include "ui/VSFlexGrid.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLocale>

namespace {

// The accounts with postings of the period that a register or the return leaves out, told
// whole: which accounts count, that these do not, and the two ways of counting them.
QString LeftOutAccountsText(const QString& where, const QStringList& accounts)
{
    // The two texts go in with one two-argument arg call, which fills both places in a single
    // pass, so a percent sign followed by a digit in an account's name is not taken for a further
    // place to fill.
    return QStringLiteral(
               "Left out of %1: the postings of %2, accounts not included in the VAT reports (only "
               "accounts with \"Include in VAT Reports ?\" Yes count). Set it to Yes in these accounts, "
               "or, for the accounts a new company starts with, save Administration > Configuration > "
               "Sales Tax Features with \"Enable VAT\" Yes, to count their postings.")
        .arg(where, accounts.join(QStringLiteral(", ")));
}

// The Alt bit of the shift argument vsfDisplay_KeyDown receives. It is compared with the whole
// argument, so Alt together with Shift or Ctrl does not match.
constexpr int kVatAlt = 4;

// What a register cell shows of its row.
enum class VatForm {
    // The number comes from the counter in FillDisplayGrid, not from the record, so it follows the
    // order in which the loader returned the rows.
    Serial,        // the row's position from 1
    SerialPoint,   // the same followed by "."
    Text,          // a text property as it is
    Date,          // the row's date, "dd-mm-yyyy"
    TextDate,      // a text property read as a date, "dd-mm-yyyy"
    Amount,        // "#0.00"
    // Only the text is blank for a zero. FillDisplayGrid still stores the number 0 with the row,
    // as it does for Amount.
    AmountOrEmpty, // empty for zero, else "#0.00"
    Number,        // a whole number
    // Text only: unlike the two amount forms, FillDisplayGrid stores no number with the row for
    // such a cell.
    Fixed,         // the layout's own text
    MonthName,     // the period "yyyy-mm" as the month's name
    Day            // the period "yyyy-mm-dd" as "dd-mm-yyyy"
};

// Names the property of the loaded row that a cell reads. NumberOf resolves the numeric ones and
// TextOf the text ones, so a field must be paired with a form of its own kind: a text field in an
// Amount cell would show 0.00, and a number in a Text cell nothing. VchDate is in neither, because
// the Date form reads the row's date itself.
enum class VatField {
    None, VchCode, VchType, VchNo, VchDate, VchDate1, AccountName, AccountTIN, Value, Tax, Amount,
    Amount1, Amount2, Amount3, Amount4, Amount5, Tax1, Tax2, Tax3, Tax4
};

// One column of a row: how it is shown, what it reads and, for the Fixed form, the text. The later
// members have defaults, so {F::Serial} is complete by itself and {F::Fixed} gives an empty cell.
// The text is held as a bare pointer, so it must be a literal or otherwise outlive the layout.
struct VatCell
{
    VatForm form;
    VatField field = VatField::None;
    const char* fixed = "";
};

// The cells of a layout's row, its totalled columns and whether the labels under the grid
// show the totals of Value, Tax and Amount.
struct VatRowLayout
{
    // The position in this list is the grid column. The order must match the columns the set-up
    // gives the same layout, and DrillDown also counts on column 13 of the monthly and daily
    // lists.
    std::vector<VatCell> cells;
    // Grid columns counted from 0, in the numbering of cells. Inserting or removing a cell shifts
    // them, so both lists have to be changed together.
    std::vector<int> totalled;
    bool labels = false;
};

// Brings the numeric properties to one type, so that CellText and the amounts stored with the grid
// rows read the same figure.
double NumberOf(const clsDisplayVATReport& row, VatField field)
{
    switch (field) {
    case VatField::VchCode: return row.VchCode();
    case VatField::VchType: return row.VchType();
    case VatField::Value: return row.Value();
    case VatField::Tax: return row.Tax();
    case VatField::Amount: return row.Amount();
    case VatField::Amount1: return row.Amount1();
    case VatField::Amount2: return row.Amount2();
    case VatField::Amount3: return row.Amount3();
    case VatField::Amount4: return row.Amount4();
    case VatField::Amount5: return row.Amount5();
    case VatField::Tax1: return row.Tax1();
    case VatField::Tax2: return row.Tax2();
    case VatField::Tax3: return row.Tax3();
    case VatField::Tax4: return row.Tax4();
    // Text fields, the date and None have no number and count as 0.
    default: return 0;
    }
}

// The text counterpart of NumberOf; a field that is not a text gives an empty string.
QString TextOf(const clsDisplayVATReport& row, VatField field)
{
    switch (field) {
    case VatField::VchNo: return row.VchNo();
    case VatField::VchDate1: return row.VchDate1();
    case VatField::AccountName: return row.AccountName();
    case VatField::AccountTIN: return row.AccountTIN();
    default: return QString();
    }
}

// "#0.00": two decimals, no grouping, never "-0.00".
QString PlainAmount(double value)
{
    // The sign is examined after rounding, since only the rounded text shows whether anything is
    // left of the value: -0.004 becomes "-0.00" and is turned into "0.00", while -0.006 stays
    // "-0.01".
    QString text = QString::number(value, 'f', 2);
    if (text == QLatin1String("-0.00"))
        text = QStringLiteral("0.00");
    return text;
}

// Turns one cell of the layout into the text of the grid. It does no totalling: the exact numbers
// travel separately, in the report row FillDisplayGrid builds beside the texts.
QString CellText(const VatCell& cell, const clsDisplayVATReport& row, int serial)
{
    switch (cell.form) {
    case VatForm::Serial: return QString::number(serial);
    case VatForm::SerialPoint: return QString::number(serial) + QLatin1Char('.');
    case VatForm::Text: return TextOf(row, cell.field);
    case VatForm::Date: return modReportText::CellDate(row.VchDate());
    // The property holds the date as text, so it is parsed first and then written in the same form
    // as the real dates of the register.
    case VatForm::TextDate: return modReportText::CellDate(clsRecordColumn::StoredDate(TextOf(row, cell.field)));
    case VatForm::Amount: return PlainAmount(NumberOf(row, cell.field));
    case VatForm::AmountOrEmpty: {
        // The test is on the unrounded value, so an exact zero leaves the cell blank but 0.004
        // shows "0.00".
        const double value = NumberOf(row, cell.field);
        return value == 0 ? QString() : PlainAmount(value);
    }
    // NumberOf returns a double. The cast drops the decimals, so the hidden key columns hold plain
    // digits such as "125" and not "125.00".
    case VatForm::Number: return QString::number(qint64(NumberOf(row, cell.field)));
    case VatForm::Fixed: return QLatin1String(cell.fixed);
    case VatForm::MonthName: {
        // The period arrives in the AccountName property. "2024-04" is completed to "2024-04-01"
        // only to be parsed, and gives "April"; the C locale keeps the name English whatever the
        // user's settings. A text that is no date is shown unchanged.
        const QDate first = QDate::fromString(row.AccountName().left(7) + QStringLiteral("-01"), QStringLiteral("yyyy-MM-dd"));
        return first.isValid() ? QLocale::c().monthName(first.month()) : row.AccountName();
    }
    case VatForm::Day: {
        // Only the first ten characters are parsed, so a time after the date does no harm;
        // "2024-04-15" is shown as "15-04-2024".
        const QDate day = QDate::fromString(row.AccountName().left(10), QStringLiteral("yyyy-MM-dd"));
        return day.isValid() ? modReportText::CellDate(day) : row.AccountName();
    }
    }
    // Each form above returns by itself. This serves only a value outside the enumeration, and a
    // new form without a case would end here as an empty cell.
    return QString();
}

using F = VatForm;
using D = VatField;

// The five opening columns, 0 to 4, shared by the voucher registers. The cells their layouts add
// therefore start at column 5, which the totalled columns rely on.
std::vector<VatCell> VoucherCells(VatForm serial)
{
    return {{serial}, {F::Text, D::VchNo}, {F::Date, D::VchDate}, {F::Text, D::AccountName}, {F::Text, D::AccountTIN}};
}

// Adds eight columns, each amount followed directly by its own tax: Amount1, Tax1, Amount2, Tax2
// and so on to Tax4.
void AddRateCells(std::vector<VatCell>& cells)
{
    for (auto [amount, tax] : {std::pair{D::Amount1, D::Tax1}, std::pair{D::Amount2, D::Tax2},
                               std::pair{D::Amount3, D::Tax3}, std::pair{D::Amount4, D::Tax4}}) {
        cells.push_back({F::Amount, amount});
        cells.push_back({F::Amount, tax});
    }
}

// Both ends are included: Columns(5, 7) gives 5, 6 and 7. A last column below the first gives an
// empty list.
std::vector<int> Columns(int first, int last)
{
    std::vector<int> columns;
    for (int c = first; c <= last; ++c)
        columns.push_back(c);
    return columns;
}

// Describes the rows of a layout as data, so that FillDisplayGrid needs no case for each register.
// The monthly flag matters to MonthDaily alone, where it decides whether column 0 shows a month's
// name or a day.
VatRowLayout RowLayoutOf(frmDisplayVATReport::Layout layout, bool monthly)
{
    using L = frmDisplayVATReport::Layout;
    VatRowLayout r;
    std::vector<VatCell>& c = r.cells;
    switch (layout) {
    case L::MonthDaily:
        // Columns 0 to 3; the four rate pairs then take 4 to 11 and the tax 12. The raw period
        // follows in column 13, where DrillDown reads it, because the month's name in column 0 has
        // lost its year.
        c = {{monthly ? F::MonthName : F::Day}, {F::Amount, D::Amount}, {F::Fixed, D::None, "0.00"},
             {F::Amount, D::Amount5}};
        AddRateCells(c);
        c.push_back({F::Amount, D::Tax});
        c.push_back({F::Text, D::AccountName});
        c.push_back({F::Number, D::VchType});
        r.totalled = Columns(1, 12);
        break;
    case L::Form7:
        // The five voucher cells are followed by Value, Tax and Amount in columns 5, 6 and 7, and
        // the two keys land in 8 and 9.
        c = VoucherCells(F::SerialPoint);
        c.insert(c.end(), {{F::Amount, D::Value}, {F::Amount, D::Tax}, {F::Amount, D::Amount}});
        r.totalled = Columns(5, 7);
        r.labels = true;
        break;
    case L::Form8:
    case L::PurchaseByRate:
        c = VoucherCells(F::SerialPoint);
        c.insert(c.end(), {{F::Amount, D::Value}, {F::Amount, D::Amount}, {F::Fixed, D::None, "0.00"}});
        // The one difference between the two layouts: column 8 shows Amount5 for Form8 and a
        // constant "0.00" for PurchaseByRate. The column exists in both, so the rate pairs start
        // at 9 and the tax stands in 17 either way.
        c.push_back(layout == L::Form8 ? VatCell{F::Amount, D::Amount5} : VatCell{F::Fixed, D::None, "0.00"});
        AddRateCells(c);
        c.push_back({F::Amount, D::Tax});
        r.totalled = Columns(5, 17);
        r.labels = true;
        break;
    case L::Form82:
        c = VoucherCells(F::SerialPoint);
        c.insert(c.end(), {{F::Amount, D::Value}, {F::Amount, D::Amount}, {F::Amount, D::Amount1}, {F::Amount, D::Tax1},
                           {F::Amount, D::Amount2}, {F::Amount, D::Tax2}, {F::Amount, D::Tax}});
        // Two rate pairs here instead of four: Value 5, Amount 6, the pairs 7 to 10 and the tax
        // 11.
        r.totalled = Columns(5, 11);
        r.labels = true;
        break;
    case L::Form9:
        c = VoucherCells(F::SerialPoint);
        c.push_back({F::Amount, D::Value});
        AddRateCells(c);
        c.push_back({F::Amount, D::Tax});
        // Value stands in 5, the four rate pairs in 6 to 13 and the tax in 14. No column shows
        // Amount, yet its total still appears in the labels, as that is summed from the loaded
        // rows.
        r.totalled = Columns(5, 14);
        r.labels = true;
        break;
    case L::Gujarat201:
        c = VoucherCells(F::Serial);
        // The empty fixed cell occupies column 5, which moves the three amounts to 6, 7 and 8.
        c.insert(c.end(), {{F::Fixed}, {F::Amount, D::Value}, {F::Amount, D::Tax}, {F::Amount, D::Amount}});
        r.totalled = Columns(6, 8);
        r.labels = true;
        break;
    case L::Return12:
        c = {{F::Serial},
             {F::Text, D::AccountTIN},
             {F::TextDate, D::VchDate1},
             {F::Text, D::AccountName},
             {F::Fixed},
             {F::AmountOrEmpty, D::Amount1},
             {F::AmountOrEmpty, D::Tax1},
             {F::Text, D::VchNo},
             {F::Date, D::VchDate},
             {F::AmountOrEmpty, D::Amount},
             {F::AmountOrEmpty, D::Tax}};
        // Not one run of columns as in the other layouts: the voucher number and its date stand in
        // 7 and 8, between the two pairs of amounts.
        r.totalled = {5, 6, 9, 10};
        break;
    case L::None:
    case L::Return10:
        // Without cells FillDisplayGrid adds nothing. The quarterly return gets its rows from
        // LoadQuarterlyReturn instead.
        return r;
    }
    // The voucher's keys in the two hidden columns (the sales return register keeps none).
    if (layout != L::MonthDaily && layout != L::Return12) {
        // MonthDaily is excluded because it has already added its own hidden pair, the period and
        // the type. The keys come last so that they do not disturb the numbers of the totalled
        // columns.
        c.push_back({F::Number, D::VchCode});
        c.push_back({F::Number, D::VchType});
    }
    return r;
}

} // namespace

// ---- loading -------------------------------------------------------------------------------

std::optional<clsDisplayVATReport::Rows> frmDisplayVATReport::LoadRows(bool& available)
{
    // Tells apart the two reasons for an empty result: with available still true a loader failed
    // and has reported it, with false the key has no loader here and LoadReport has to say so.
    available = true;
    const QString& key = m_reportKey;
    const QDate& from = StartingDate();
    const QDate& to = EndingDate();
    // Tested by layout, since four keys share it. The ending of the key gives the grouping, "M" or
    // "D", and the purchase or sale side gives 2 or 9, the same two numbers the Gujarat lists pass
    // below.
    if (LayoutOf() == Layout::MonthDaily)
        return m_data.LoadRegisterMonthDaily(key.endsWith(QLatin1String("MONTHLY")) ? QStringLiteral("M")
                                                                                   : QStringLiteral("D"),
                                             PurchaseKey() ? 2 : 9, from, to, false, m_typeCodeList);
    // Both keys use one loader; the flag is true for the second key alone. The comparisons are
    // exact, so "VAT_PURCHASE_REGISTER" without a suffix is not caught here and reaches the detail
    // loader below.
    if (key == QLatin1String("VAT_PURCHASE_REGISTER_1") || key == QLatin1String("VAT_PURCHASE_REGISTER_2"))
        return m_data.LoadPurchaseRegister(from, to, key == QLatin1String("VAT_PURCHASE_REGISTER_2"), false,
                                           m_typeCodeList);
    if (key == QLatin1String("VAT_PURCHASE_REGISTER"))
        return m_data.LoadPurchaseRegisterDetail(from, to, false, m_typeCodeList);
    if (key == QLatin1String("VAT_SALES_REGISTER_8"))
        return m_data.LoadSalesRegister8(from, to, false, m_typeCodeList);
    if (key == QLatin1String("VAT_SALES_REGISTER_82"))
        return m_data.LoadSalesRegister82(from, to, false, m_typeCodeList);
    if (key == QLatin1String("VAT_SALES_REGISTER_9") || key == QLatin1String("VAT_SALES_REGISTER_91"))
        return m_data.LoadSalesRegister(from, to, false, key == QLatin1String("VAT_SALES_REGISTER_91"), m_typeCodeList);
    // The only registers that pass the window's two options on to their loader; for the other keys
    // the options have no effect on the rows.
    if (key == QLatin1String("GJ_201A") || key == QLatin1String("GJ_201B"))
        return m_data.LoadGujaratRegister(key == QLatin1String("GJ_201A") ? 9 : 2, from, to, m_option1, m_option2,
                                          m_typeCodeList);
    if (key == QLatin1String("VAT_RETURN_12"))
        return m_data.LoadSalesReturnRegister(from, to, m_typeCodeList);
    // The quarterly return comes later.
    available = false;
    return std::nullopt;
}

void frmDisplayVATReport::LoadReport()
{
    // What the last load left is removed before anything can end this method early, so rows,
    // totals and messages of an earlier period do not remain under a new one. The totals must
    // start from zero because FillDisplayGrid adds to them.
    ClearReport();
    std::fill(std::begin(m_totals), std::end(m_totals), 0.0);
    MessageLine()->hide();
    if (!KeyLaidOut())
        return;
    // The three totals labels stay hidden unless FillDisplayGrid shows them again, which it does
    // only for a layout with labels. After a failed load they therefore stay away.
    if (LayoutOf() != Layout::None)
        for (int i = 3; i <= 5; ++i)
            Label(i)->hide();
    // Must come before the heading and the loaders, which use the period it settles.
    ResolvePeriod(false);
    SetHeadingLine(QStringLiteral("From ") + PeriodText());
    // The return has a loader, a row copy and messages of its own, so nothing below this branch
    // applies to it.
    if (LayoutOf() == Layout::Return10) {
        LoadQuarterlyReturn();
        return;
    }
    bool available = true;
    const auto rows = LoadRows(available);
    if (!available) {
        MessageLine()->setText(QStringLiteral("This register is not available yet in this version of Dovrane."));
        MessageLine()->show();
        return;
    }
    // A loader that failed has told why; the register stays empty.
    if (!rows)
        return;
    FillDisplayGrid(*rows);
    // A register whose figures miss postings would look right and be wrong (a new company's
    // own accounts count only once VAT is switched on).
    QStringList told;
    // Both warnings are collected and joined, since the message line holds one text and a second
    // setText would replace the first.
    if (!m_data.LeftOutAccounts().isEmpty())
        told << LeftOutAccountsText(QStringLiteral("this register"), m_data.LeftOutAccounts());
    // Vouchers without a sale or purchase type (entered as account vouchers, or imported from a
    // day book, which carries no types) cannot be classed, and would be missed unseen.
    if (m_data.UntypedVouchers() > 0)
        told << QStringLiteral("Left out of this register: %1 voucher(s) of the period without a sale or purchase "
                               "type, which it classes its vouchers by.")
                    .arg(m_data.UntypedVouchers());
    if (!told.isEmpty()) {
        MessageLine()->setText(told.join(QLatin1Char(' ')));
        MessageLine()->show();
    }
    // A reload never leaves the cursor on the totals row: the last data row above it.
    const clsReportRow* line = ReportRow(RememberedRow());
    // With two heading rows and three vouchers the rows are 2 to 4 and the totals row is 5, so a
    // remembered 5 becomes 4. In a register without vouchers the totals row is 2, the row above is
    // a heading, and the remembered row is left as it is.
    if (line && line->RowKind() == clsReportRow::Total && RememberedRow() - 1 >= Grid()->FixedRows())
        setRememberedRow(RememberedRow() - 1);
}

void frmDisplayVATReport::FillDisplayGrid(const clsDisplayVATReport::Rows& rows)
{
    // Chosen afresh from the key at each load, by the same ending LoadRows uses to pick the
    // grouping, so month names go with monthly rows.
    const VatRowLayout layout = RowLayoutOf(LayoutOf(), m_reportKey.endsWith(QLatin1String("MONTHLY")));
    if (layout.cells.empty())
        return;
    // The amount columns keep the plain figures the forms print, and show them grouped.
    for (int c = 0; c < int(layout.cells.size()); ++c)
        if (layout.cells[size_t(c)].form == VatForm::Amount || layout.cells[size_t(c)].form == VatForm::AmountOrEmpty)
            modAmountColumns::ShowGroupedFrom(*Grid(), c, c);
    // One row more than the vouchers, for the totals row.
    EditRows().Reserve(int(rows.size()) + 1);
    int serial = 0;
    for (const clsDisplayVATReport& row : rows) {
        ++serial;
        std::vector<QString> cells;
        cells.reserve(layout.cells.size());
        // Carries the voucher's type and code behind the grid row. DrillDown opens the invoice
        // from these and not from the hidden columns.
        clsReportRow line(clsReportRow::Entry, row.VchType(), row.VchCode());
        line.setVchDate(row.VchDate());
        for (int c = 0; c < int(layout.cells.size()); ++c) {
            const VatCell& cell = layout.cells[size_t(c)];
            cells.push_back(CellText(cell, row, serial));
            // The number is kept unrounded beside its two-decimal text, under the same column
            // index. The hidden key columns use the Number form and so are not stored as amounts.
            if (cell.form == VatForm::Amount || cell.form == VatForm::AmountOrEmpty)
                line.setAmount(c, NumberOf(row, cell.field));
        }
        // Both objects are moved from here on and must not be read again. The totals below
        // therefore use the loaded row.
        AddReportRow(std::move(cells), std::move(line));
        if (layout.labels) {
            // Taken from the properties and not from grid columns, so the labels do not depend on
            // which columns a layout shows.
            m_totals[0] += row.Value();
            m_totals[1] += row.Tax();
            m_totals[2] += row.Amount();
        }
    }
    // A register with two heading rows shows its total row even for a period without
    // vouchers; one with a single heading row shows none.
    AddTotalsRow(layout.totalled, Grid()->FixedRows() > 1);
    if (layout.labels) {
        // Total i belongs to label 3 + i: Value in 3, Tax in 4 and Amount in 5, the same three
        // labels LoadReport hides.
        for (int i = 0; i < 3; ++i) {
            Label(3 + i)->setText(modReportText::Amount(m_totals[i], true));
            Label(3 + i)->show();
        }
        PlaceLabels();
    }
}

void frmDisplayVATReport::LoadQuarterlyReturn()
{
    // A return that could not be computed has been reported and shows nothing.
    auto form = m_data.LoadQuarterlyReturn(StartingDate(), EndingDate());
    if (!form)
        return;
    VSFlexGrid* grid = Grid();
    // Makes room for as many rows as the form has, its row 0 included, though that one is not
    // copied.
    EditRows().Reserve(form->cells.Rows());
    // Starts at 1, leaving out row 0 of the computed form. The texts and the report rows are
    // parallel lists under one index, so lines must reach as far as cells does.
    for (int r = 1; r < form->cells.Rows(); ++r) {
        std::vector<QString> cells;
        for (int c = 0; c < 3; ++c)
            cells.push_back(form->cells.TextMatrix(r, c));
        AddReportRow(std::move(cells), form->lines[size_t(r)]);
    }
    // The row numbers are applied to the grid as they are. The copy above must therefore keep each
    // form row at its own grid row; a row skipped or added there would put the bold type on the
    // wrong lines.
    for (int row : form->boldRows)
        grid->setCell(flexcpFontBold, row, 0, row, 0, true);
    // A return that silently left postings out would look right and be wrong.
    QStringList told;
    if (!form->leftOut.isEmpty())
        told << LeftOutAccountsText(QStringLiteral("the tax of this return"), form->leftOut);
    if (!form->leftOutVouchers.empty()) {
        QStringList types;
        double tax = 0;
        for (const auto& v : form->leftOutVouchers) {
            // Each type is named once, while the count and the tax cover all the vouchers: two
            // purchases of one type with taxes 10 and 5 are told as 2 purchases of that type, tax
            // 15.
            if (!types.contains(v.typeName))
                types << v.typeName;
            tax += v.tax;
        }
        told << QStringLiteral("Left out of the input tax: %1 purchase(s) of %2, tax %3, their purchase type not "
                               "marked \"Tax Invoice\" (listed under the return).")
                    .arg(form->leftOutVouchers.size())
                    .arg(types.join(QStringLiteral(", ")))
                    .arg(modReportText::Amount(tax, false));
    }
    if (form->untypedVouchers > 0)
        told << QStringLiteral("Left out of the tax by rate: %1 sale(s), purchase(s) or return(s) of the quarter "
                               "without a sale or purchase type.")
                    .arg(form->untypedVouchers);
    if (!told.isEmpty()) {
        MessageLine()->setText(told.join(QLatin1Char(' ')));
        MessageLine()->show();
    }
}

bool frmDisplayVATReport::Sortable() const
{
    // The bold headings are set by row number, and the return's lines mean something only in their
    // sequence, so sorting would break both.
    return LayoutOf() != Layout::Return10;
}

// ---- keys ----------------------------------------------------------------------------------

void frmDisplayVATReport::vsfDisplay_KeyDown(int& keyCode, int shift)
{
    // Nothing thrown by a command leaves the key handler; it is reported under the handler's own
    // name.
    try {
        if (keyCode == Qt::Key_Return || keyCode == Qt::Key_Enter) {
            // Zero marks the key as used. It is set before the command runs, so the key stays
            // consumed even when the command fails or opens another window.
            keyCode = 0;
            DrillDown();
        } else if (keyCode == Qt::Key_F2 && (shift == 0 || shift == kVatAlt)) {
            keyCode = 0;
            ChangePeriod();
        } else if (keyCode == Qt::Key_F11 && shift == 0) {
            keyCode = 0;
            ChooseTypes();
        }
    } catch (...) {
        DataManager().Error().ErrorHandler(objectName(), QStringLiteral("vsfDisplay_KeyDown"));
    }
}

bool frmDisplayVATReport::ListKey(QKeyEvent* event)
{
    // The keypad flag is removed because it tells only where the key sits. The rest is compared as
    // a whole, so Ctrl+Shift+S or Ctrl+Alt+P is not taken here.
    const Qt::KeyboardModifiers shift = event->modifiers() & ~Qt::KeypadModifier;
    if (shift == Qt::ControlModifier && event->key() == Qt::Key_S) {
        SwitchMultiSelection();
        return true;
    }
    if (shift == Qt::AltModifier && (event->key() == Qt::Key_V || event->key() == Qt::Key_P)) {
        PrintRegister(event->key() == Qt::Key_V);
        return true;
    }
    // Tells the caller that the key was not handled here.
    return false;
}

// ---- printing ------------------------------------------------------------------------------

namespace {

// The statutory titles of a register's print: sub-title and the heading above the columns;
// null keeps what the options hold.
struct VatPrintTitles
{
    const char* key;
    const char* reportTitle; // null: the window's heading
    const char* subTitle;
    const char* subHeadder;
};

// Searches by exact key, so the order of the entries does not matter. The table is static, which
// keeps the returned pointer valid; a key without an entry gives null, and PresetPrintOptions then
// leaves the titles alone.
const VatPrintTitles* VatTitlesOf(const QString& key)
{
    static const VatPrintTitles titles[] = {
        {"VAT_SALES_DETAIL_MONTHLY", nullptr, "Sales Register", nullptr},
        {"VAT_SALES_DETAIL_DAILY", nullptr, "Sales Register", nullptr},
        {"VAT_PURCH_DETAIL_MONTHLY", nullptr, "Purchase Register", nullptr},
        {"VAT_PURCH_DETAIL_DAILY", nullptr, "Purchase Register", nullptr},
        {"VAT_PURCHASE_REGISTER_1", nullptr, "[See Rule 18(1)(a),19(3)(c)&36]",
         "Purchase Register/Statement of Purchase against VAT Invoices"},
        {"VAT_PURCHASE_REGISTER_2", nullptr, "[See Rule 18(1)(a),19(3)(c)&36]",
         "Purchase Register/Statement of Purchase against VAT Invoices"},
        {"VAT_SALES_REGISTER_8", nullptr, "[See Rule 18(1)(b)& 36]", "Sales Register"},
        {"VAT_SALES_REGISTER_82", nullptr, "(Sales Other than within State)", "Sales Register"},
        {"VAT_PURCHASE_REGISTER", nullptr, nullptr, nullptr},
        {"VAT_SALES_REGISTER_9", nullptr, "[See Rule 19(3)(e)]        under section 3(2) and (5)(1)",
         "Statement of sales against VAT Invoices to VAT dealer other than dealers"},
        {"VAT_SALES_REGISTER_91", nullptr, "[See Rule 19(3)(e)]        under section 3(2) and (5)(1)",
         "Statement of sales against VAT Invoices to VAT dealer other than dealers"},
        {"GJ_201A", "FORM 201A          APPENDIX TO FORM 201", "LIST OF SALE (See sub-rule (2) of rule 19)",
         "List of sale of goods against tax invoice in the State"},
        {"GJ_201B", "FORM 201B          APPENDIX TO FORM 201", "LIST OF PURCHASE (See sub-rule (2) of rule 19)",
         "List of purchase of goods against tax invoice in the State"},
        {"VAT_RETURN_10", nullptr, "[See Rule 19]", "Quarterly Return"},
        {"VAT_RETURN_12", nullptr, "[See Rule 19(3)(g)]", "Sales Return Register"},
    };
    for (const VatPrintTitles& t : titles)
        if (key == QLatin1String(t.key))
            return &t;
    return nullptr;
}

} // namespace

void frmDisplayVATReport::PresetPrintOptions(QVariantMap& answers)
{
    // The quarterly return starts without the company's name and the date range, the other
    // registers with both.
    const bool quarterly = m_reportKey == QLatin1String("VAT_RETURN_10");
    if (!m_printPreset) {
        // The options the user leaves stay for the window's life; the presets are the first's.
        m_printPreset = true;
        answers[QStringLiteral("PrintCompanyName")] = !quarterly;
        answers[QStringLiteral("PrintDateRange")] = !quarterly;
        answers[QStringLiteral("PrintPageNumber")] = true;
        answers[QStringLiteral("ShowSubHeadder")] = true;
    }
    // Outside the first-time block: the titles are written at each print, so they follow the
    // register's key and current heading even after the user has edited them in an earlier print.
    const VatPrintTitles* titles = VatTitlesOf(m_reportKey);
    if (!titles)
        return;
    answers[QStringLiteral("ReportTitle")] =
        titles->reportTitle ? QString::fromLatin1(titles->reportTitle) : Label(0)->text();
    if (titles->subTitle)
        answers[QStringLiteral("SubTitle")] = QString::fromLatin1(titles->subTitle);
    if (titles->subHeadder)
        answers[QStringLiteral("SubHeadder")] = QString::fromLatin1(titles->subHeadder);
    // Also set at each print, after the presets, so it overrides both the first-time value and a
    // later choice of the user.
    if (m_reportKey == QLatin1String("VAT_RETURN_12"))
        answers[QStringLiteral("PrintCompanyName")] = false;
}

void frmDisplayVATReport::WritePrintFile(const PrintOptions& options)
{
    // Cleared first, so that an early end or an exception in a layout leaves it false and
    // PrintRegister shows no file.
    m_printWritten = false;
    const Layout layout = LayoutOf();
    if (PrintableLayout()) {
        // The layouts print the grid's texts in its order and take the totals from the rows
        // behind them.
        const clsGridPrintRows cells(*Grid());
        // The sheet only points to the cell reader, so the reader has to stay alive until the
        // print method has returned. Both live in this block for that reason.
        clsVATRegisterPrint::Sheet sheet;
        sheet.cells = &cells;
        sheet.lines.reserve(size_t(Grid()->Rows()));
        // One entry for each grid row, heading rows included, so that an index in lines is the
        // same as the row number in cells.
        for (int r = 0; r < Grid()->Rows(); ++r)
            sheet.lines.push_back(ReportRow(r));
        sheet.formType = m_reportKey;
        sheet.from = StartingDate();
        sheet.to = EndingDate();
        sheet.subHeading = PrintAnswers().value(QStringLiteral("SubHeadder")).toString();
        clsVATRegisterPrint print(sheet, options);
        switch (layout) {
        case Layout::MonthDaily: print.PrintVATMonthDaily(); break;
        case Layout::Form82: print.PrintVATSalesRegister82(); break;
        case Layout::Form9: print.PrintVATSalesRegister9(); break;
        case Layout::Form7: print.PrintVATReport1(); break;
        case Layout::Gujarat201: print.PrintVATReport_GJ201(); break;
        case Layout::Return12: print.PrintVATSalesReturn(); break;
        case Layout::Return10: print.PrintVATReturn10(); break;
        // Of the layouts PrintableLayout admits, Form8 and PurchaseByRate are the two without a
        // case of their own, and they share this one.
        default: print.PrintVATRateRegister(); break;
        }
        m_printWritten = true;
        return;
    }
    // The other registers' layouts are not part of this version yet: nothing is written, and
    // an older "VAT.tmp" is never shown in place of the register.
    modGloble::ShowMessage(QStringLiteral("Printing of this register is not available yet in this version of Dovrane."),
                           clsInformation::IconWarning, clsInformation::StyleOk);
}

bool frmDisplayVATReport::PrintableLayout() const
{
    // Admits each present layout but None. A layout added to this list also needs a case in
    // WritePrintFile, otherwise it would be printed as a rate register.
    const Layout layout = LayoutOf();
    return layout == Layout::MonthDaily || layout == Layout::Form8 || layout == Layout::PurchaseByRate ||
           layout == Layout::Form82 || layout == Layout::Form9 || layout == Layout::Form7 ||
           layout == Layout::Gujarat201 || layout == Layout::Return12 || layout == Layout::Return10;
}

void frmDisplayVATReport::PrintRegister(bool preview)
{
    m_printWritten = false;
    // A return that failed to load leaves the grid short of its full number of rows. This is
    // checked before the user is asked for any options.
    if (LayoutOf() == Layout::Return10 && Grid()->Rows() < VatReturn10::RowCount) {
        modGloble::ShowMessage(QStringLiteral("The return could not be computed for this period: there is nothing to print."),
                               clsInformation::IconWarning, clsInformation::StyleOk);
        return;
    }
    // The return breaks its pages where the form does, whatever the page length.
    if (PrintableLayout() && LayoutOf() != Layout::Return10 &&
        !clsReportPrintFile::PageLengthFits(clsVATRegisterPrint::Reserve)) {
        modGloble::ShowMessage(clsReportPrintFile::PageLengthMessage(clsVATRegisterPrint::Reserve),
                               clsInformation::IconWarning, clsInformation::StyleOk);
        return;
    }
    try {
        // Both conditions count: the print step must have gone through, and WritePrintFile must
        // have reached its end. Otherwise a "VAT.tmp" of an earlier print could be shown as this
        // register.
        if (!PrintStep() || !m_printWritten)
            return;
    } catch (const dvError& failure) {
        // Told under the step of the print that failed (its file's opening or closing).
        const QString prefix = objectName() + QLatin1Char('.');
        // The window's own name is cut from the front of the source, as it is already passed
        // separately: for a window named "frmX" the source "frmX.OpenFile" is reported as
        // "OpenFile". A source that does not start so is reported as PrintRegister.
        DataManager().Error().ErrorHandler(objectName(),
                                           failure.Source().startsWith(prefix) ? failure.Source().mid(prefix.size())
                                                                               : QStringLiteral("PrintRegister"),
                                           failure);
        return;
    }
    if (preview) {
        QVariantMap properties{{QStringLiteral("WindowCaption"), Label(0)->text()},
                               {QStringLiteral("NoOfCopies"), 1},
                               {QStringLiteral("FileName"), PrintFileName()}};
        clsWindowOpener::Open(QStringLiteral("frmPrintPreview"), properties, this, QStringLiteral("Print Preview"));
    } else {
        QVariantMap properties{{QStringLiteral("File"), PrintFileName()}, {QStringLiteral("Copies"), 1}};
        clsWindowOpener::Run(QStringLiteral("PrintFileToPrinter"), properties, this, QStringLiteral("Print"));
    }
}

void frmDisplayVATReport::FindTyped(int& keyAscii)
{
    // Characters without a printed form, such as Escape or Backspace, are not searched for.
    const QChar typed(keyAscii);
    if (!typed.isPrint())
        return;
    try {
        VSFlexGrid* grid = Grid();
        // Searches column 0 from the first row below the headings. In the monthly list that is the
        // month's name, in the voucher registers the serial number. The current column is kept
        // when the row is selected.
        const int row = grid->FindRow(QString(typed), grid->FixedRows(), 0, false, false);
        if (row > 0) {
            grid->Select(row, grid->Col());
            grid->ShowCell(row, 0);
        }
    } catch (...) {
        DataManager().Error().ErrorHandler(objectName(), QStringLiteral("vsfDisplay_KeyPress"));
    }
}

void frmDisplayVATReport::ChangePeriod()
{
    // Reloads only when a new period was accepted; otherwise the rows on screen stay as they are.
    if (AskNewPeriod(true))
        Reload();
}

void frmDisplayVATReport::ChooseTypes()
{
    // No value means the choice was abandoned, and the former types stay. An empty string is a
    // real answer: it replaces the list and brings back the register's own choice.
    const std::optional<QString> codes = PickTypeCodes(m_typeList);
    if (!codes)
        return;
    m_typeCodeList = *codes;
    Reload();
}

void frmDisplayVATReport::OpenRegister(const QString& key, const QString& heading, const QDate& from, const QDate& to)
{
    // The values are set by property name, so these names must match the declared properties;
    // "FormType" reaches setReportKey. The types chosen with F11 are not passed, so the register
    // opened starts with its own choice.
    clsWindowOpener::PropertyList properties{{QStringLiteral("FormType"), key},
                                             {QStringLiteral("FormHeadder"), heading},
                                             {QStringLiteral("StartingDate"), from},
                                             {QStringLiteral("EndingDate"), to}};
    clsWindowOpener::Open(QStringLiteral("frmDisplayVATReport"), properties, this);
}

void frmDisplayVATReport::DrillDown()
{
    const int row = Grid()->Row();
    const clsReportRow* line = ReportRow(row);
    // Headings have no report row and the totals row stands for no single voucher, so neither
    // leads anywhere.
    if (!line || line->RowKind() == clsReportRow::Total)
        return;
    switch (LayoutOf()) {
    case Layout::MonthDaily: {
        const QString period = Grid()->TextMatrix(row, 13).trimmed();
        if (period.isEmpty())
            return;
        // Remembered before the other window opens, so that the reload at the end can return to
        // this line.
        setRememberedRow(row);
        if (m_reportKey.endsWith(QLatin1String("MONTHLY"))) {
            const QDate first = QDate::fromString(period.left(7) + QStringLiteral("-01"), QStringLiteral("yyyy-MM-dd"));
            if (!first.isValid())
                return;
            // Key and heading are both changed by replacing a word: "VAT_SALES_DETAIL_MONTHLY"
            // becomes "VAT_SALES_DETAIL_DAILY". The last day is found by going one month on and
            // one day back, so 2024-02-01 leads to 2024-03-01 and then 2024-02-29.
            OpenRegister(QString(m_reportKey).replace(QLatin1String("MONTHLY"), QLatin1String("DAILY")),
                         QString(m_formHeadder).replace(QLatin1String("Monthly"), QLatin1String("Daily")), first,
                         first.addMonths(1).addDays(-1));
        } else {
            const QDate day = QDate::fromString(period.left(10), QStringLiteral("yyyy-MM-dd"));
            if (!day.isValid())
                return;
            // The day becomes both ends of the period. The sale or purchase side is kept, and the
            // register opened can itself be drilled down to the invoice.
            if (PurchaseKey())
                OpenRegister(QStringLiteral("VAT_PURCHASE_REGISTER"), QStringLiteral("Purchase Register"), day, day);
            else
                OpenRegister(QStringLiteral("VAT_SALES_REGISTER_8"), QStringLiteral("Sales Register"), day, day);
        }
        break;
    }
    case Layout::Form7:
    case Layout::Form8:
    case Layout::PurchaseByRate:
    case Layout::Form82:
    case Layout::Form9:
    case Layout::Gujarat201: {
        // A row without a voucher code has no invoice to open, and returning here also spares the
        // reload.
        if (line->VchCode() == 0)
            return;
        setRememberedRow(row);
        clsWindowOpener::PropertyList properties{{QStringLiteral("FormType"), line->VchType()},
                                                 {QStringLiteral("InvoiceCode"), line->VchCode()},
                                                 {QStringLiteral("SubForm"), true}};
        OpenEntryWindow(QStringLiteral("frmTransInvAdd"), properties);
        break;
    }
    // The sales return register and the quarterly return do not drill down; nothing was opened, so
    // nothing is reloaded.
    default:
        return;
    }
    // The voucher may have been changed or deleted meanwhile.
    Reload();
}
