/*
 * Builds one window that can show any of the account books, the book being picked by the number
 * FormType gives. SetUpReport runs CheckFormType, which settles the period and title and calls the
 * one layout method for the book; LoadReport then queries m_books for that book and hands the rows
 * over in m_loaded to FillDisplayGrid. The layouts, VchTypeColumn and the loading switch are tied
 * together by column positions and book numbers, so a change to one usually needs the others. The
 * parameters set by the opener, such as account, options and group path, act as filters of the
 * queries.
 */
#include "frmDisplayAccountBooks.h"

#include "clsCompany.h"
#include "clsConfigFeatureAccount.h"
#include "clsConstants.h"
#include "clsDataManager.h"
#include "clsMaster.h"
#include "frmUtilGrid.h"
#include "clsError.h"
#include "modBusy.h"
#include "modVoucherType.h"
#include "modReportText.h"
#include "ui/VSFlexGrid.h"

#include <QLabel>
#include <cmath>

namespace {

constexpr int kCentre = flexAlignCenterCenter;
constexpr int kRight = flexAlignRightCenter;
constexpr int kLeft = flexAlignLeftCenter;

const char* const kDayBookHelp =
    "Alt+F1=>Detail/Cond.  F2=>Date  F4=>ChangeVch  Alt+F2=>Period  Alt+A=>AddNew  Alt+D=>Delete";
const char* const kLedgerHelp = "F2=>Date Range  F4=>Ledger  F6=>Daily BrkUp  Alt+A=Add Voucher  Alt+I=Add Invoice";
const char* const kRegisterHelp =
    "Alt+F2=>Period  Alt+A=>AddNew  Alt+D=>Delete  F4=>Account  F5=>AccGrp  F11=>Sales/Purch Type";
const char* const kVoucherRegisterHelp = "Alt+F2=>Period  Alt+A=>AddNew  Alt+D=>Delete";
const char* const kSundryHelp = "Alt+F2=>Period  Alt+A=>AddNew  Alt+D=>Delete  F11=>Sales/Purch Type";
const char* const kAuditMessage = "F7=>Check  Alt+F7=>CheckAll  F8=>UnCheck  Alt+F8=>UnCheckAll";

// Title of each book type (index = FormType); empty: no book.
const char* const kTitles[] = {"",
                               "Day Book",
                               "Account Ledger",
                               "Cash/Bank Books",
                               "Sales Register",
                               "Purchase Register",
                               "Sales Return Register",
                               "Purchase Return Register",
                               "Payment Register",
                               "Receipt Register",
                               "Jornal Register",
                               "Debit Note Register",
                               "Credit Note Register",
                               "Purchase Sundry Register",
                               "Account - Voucher Type Ledger",
                               "Item Type Sales Detail",
                               "",
                               "Sales Sundry Register",
                               "Account Ledger",
                               "Audit Report",
                               "Sales Register",
                               "Purchase Register",
                               "Sales Summary",
                               "Monthly Sales Summary",
                               "Daily Sales Summary"};

// Guards the index into kTitles, which has entries 0 to 24 with 0 and 16 empty. A number outside
// the table or on a gap makes the set-up return false before any title or layout is chosen.
bool HasBook(int type)
{
    return type >= 1 && type <= 24 && type != 16;
}

// The voucher type names of the account - voucher type ledger's heading.
QString VoucherTypeName(qint32 type)
{
    switch (type) {
    case 9: return QStringLiteral("Sales");
    case 2: return QStringLiteral("Purchase");
    case 19: return QStringLiteral("Payment");
    case 14: return QStringLiteral("Receipt");
    case 16: return QStringLiteral("Journal");
    case 17: return QStringLiteral("Debit Note");
    case 18: return QStringLiteral("Credit Note");
    case 3: return QStringLiteral("Sales Return");
    case 10: return QStringLiteral("Purchase Return");
    case 15: return QStringLiteral("Contra");
    case 6: return QStringLiteral("Production");
    default: return QString();
    }
}

// Whole number nearest to a text's value, a half going to the even number (0 for no number).
qint32 RoundedTypeNumber(const QString& text)
{
    // Surrounding blanks are accepted, and text that is no number gives 0. In the default rounding
    // mode a half goes to the even neighbour: "2.5" becomes 2, "3.5" becomes 4 and " 9 " becomes
    // 9.
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    return ok ? qint32(std::nearbyint(v)) : 0;
}

} // namespace

// Creates only what the books have in common: the label texts, the title font and the grid's
// signals. Everything that depends on FormType waits for CheckFormType, because the opener sets
// the parameters after construction.
frmDisplayAccountBooks::frmDisplayAccountBooks(QWidget* owner) : frmReportWindow(owner, "frmDisplayAccountBooks")
{
    setWindowTitle(QStringLiteral("Account Books"));
    Label(0)->setText(QStringLiteral("Name"));
    QFont title = Label(0)->font();
    title.setPointSize(12);
    title.setBold(true);
    Label(0)->setFont(title);
    Label(1)->setText(QStringLiteral("Print Name"));
    Label(4)->setText(QStringLiteral("Opening Balance"));
    Label(5)->setText(QStringLiteral("Closing Balance"));
    setSelectionCaption(SelectionCaptionPlace::OverGridRight, true);
    connect(Grid(), &VSFlexGrid::KeyDown, this, &frmDisplayAccountBooks::vsfDisplay_KeyDown);
    connect(Grid(), &VSFlexGrid::DblClick, this, [this] {
        // A double click is passed on as the Enter key, so both open a row through the same code.
        // The key needs a variable of its own because the handler takes it by reference and may
        // change it.
        int key = Qt::Key_Return;
        vsfDisplay_KeyDown(key, 0);
    });
}

frmDisplayAccountBooks::~frmDisplayAccountBooks() = default;

// The three books laid out by SetLedgerLayout: the account ledger, the cash/bank books and the
// ledger of the ledger summary. The group variant is a matter of Options and does not count here.
bool frmDisplayAccountBooks::IsLedger() const
{
    const int type = FormType();
    return type == 2 || type == 3 || type == 18;
}

// The numbers must agree with the hidden columns in the layout methods. The day book, for example,
// shows columns 0 to 5, hides a wide column 6 and has the type in 7; a voucher register shows 0 to
// 5 and has the type in 6. Inserting a visible column before these means changing the number here
// too. Books 15 and 22 to 24 list no single vouchers and give -1.
int frmDisplayAccountBooks::VchTypeColumn(int bookType)
{
    switch (bookType) {
    case 1: case 19: case 2: case 3: case 18: case 4: case 5: case 6: case 7:
        return 7;
    case 8: case 9: case 10: case 11: case 12: case 13: case 17:
        return 6;
    case 14:
        return 4;
    case 20: case 21:
        return 8;
    default:
        return -1;
    }
}

int frmDisplayAccountBooks::VchCodeColumn(int bookType)
{
    // The code sits right after the type in the layouts. The -1 has to be passed on as it is,
    // since adding 1 to it would give column 0, the date or first heading.
    const int col = VchTypeColumn(bookType);
    return col < 0 ? -1 : col + 1;
}

// ---- set-up --------------------------------------------------------------------------------

bool frmDisplayAccountBooks::SetUpReport()
{
    // The busy notice is taken down on both paths, because an exception is caught and reported
    // here instead of leaving the method. After an exception ok is still false, so the caller gets
    // the same answer as for a number without a book.
    ShowBusy(QStringLiteral("Loading . . ."));
    bool ok = false;
    try {
        CheckFormType();
        ok = HasBook(FormType());
    } catch (...) {
        DataManager().Error().ErrorHandler(objectName(), QStringLiteral("CheckFormType"));
    }
    HideBusy();
    return ok;
}

void frmDisplayAccountBooks::CheckFormType()
{
    // A starting date before the year starts the book at the year's first day, as the opening
    // balance counts from there.
    ResolvePeriod(true);
    StepBusy(QStringLiteral("Load Detail . . ."));
    const int type = FormType();
    if (!HasBook(type))
        return;
    // The index is within the table, as HasBook was checked just above. For the ledgers the
    // table's title is replaced when Options is "GROUP"; the other books ignore that option here.
    QString title = QString::fromLatin1(kTitles[type]);
    if (IsGroupBook() && (type == 2 || type == 18))
        title = QStringLiteral("Group Ledger");
    else if (IsGroupBook() && type == 3)
        title = QStringLiteral("Group Cash/Bank Books");
    // The window caption of these two books is set once, because LoadReport does not write one for
    // them; the ledgers and invoice registers get theirs there, with the period added.
    if (type == 1 || type == 19)
        setWindowTitle(title);
    SetTitle(title);
    m_displayFormat = type == 1 || type == 19 ? 1 : 0;

    switch (type) {
    case 1:
    case 19:
        // The label loses its "Opening Balance" text first, as the day book layout shows it.
        // LoadReport later fills it when the list is limited to purchase or sales vouchers.
        Label(4)->setText(QString());
        SetDayBookLayout();
        Label(2)->show();
        Label(3)->show();
        // Columns 4 and 5 are Debit and Credit, so the two labels stand beneath the amounts they
        // total. The layout must have been set before, since the placement depends on the columns.
        PlaceUnderColumn(2, 4, 0);
        PlaceUnderColumn(3, 5, 0);
        if (type == 19) {
            MessageLine()->setText(QString::fromLatin1(kAuditMessage));
            MessageLine()->show();
        }
        break;
    case 2:
    case 3:
    case 18:
        SetLedgerLayout();
        break;
    case 4:
    case 5:
    case 6:
    case 7:
        SetInvoiceRegisterLayout();
        break;
    case 8:
    case 9:
    case 10:
    case 11:
    case 12:
        SetVoucherRegisterLayout();
        break;
    case 13:
    case 17:
        SetSundryRegisterLayout();
        Label(2)->show();
        break;
    case 14:
        SetAccountVoucherTypeLayout();
        break;
    case 15:
        SetItemTypeSalesLayout();
        break;
    case 20:
    case 21:
        SetVatRegisterLayout();
        break;
    default:
        SetSalesSummaryLayout();
        break;
    }
    // Do not mix up the book number and the master type: book 13, the purchase sundry register,
    // gets picker type 14, while book 17, the sales one, gets 13. Book 14 has no picker at all.
    // The sales summaries count as sales.
    switch (type) {
    case 4: case 6: case 17: case 20: case 22: case 23: case 24:
        m_vatPickerType = 13;
        m_vatPickerCaption = QStringLiteral("Sales VAT Type");
        break;
    case 5: case 7: case 13: case 21:
        m_vatPickerType = 14;
        m_vatPickerCaption = QStringLiteral("Purchase VAT Type");
        break;
    default:
        break;
    }
    // For books without a VAT type the picker stays null and m_vatPickerType stays 0, so code
    // using the picker has to test for that.
    if (m_vatPickerType != 0) {
        m_vatPicker = new frmUtilGrid(this);
        m_vatPicker->setMasterType(m_vatPickerType);
        m_vatPicker->setFormCaption(m_vatPickerCaption);
    }
    setRememberedRow(1);
}

void frmDisplayAccountBooks::RestoreLayoutWidths(const QString& key)
{
    // The books whose widths a user's resize keeps (the others restore only).
    const int type = FormType();
    // Books 14, 15, 18 and 22 to 24 are restored without being saved. This matters for 18, which
    // shares the key "AccLed" with 2 and 3: resizing its columns leaves the widths of those
    // ledgers alone.
    const bool save = (type >= 1 && type <= 13) || type == 17 || type == 19 || type == 20 || type == 21;
    RestoreWidths(key, save);
}

void frmDisplayAccountBooks::SetDayBookLayout()
{
    // The day book and the audit report share one set of 16 columns, so voucher type and code stay
    // in columns 7 and 8 for both. The last six, on who entered, changed and checked a voucher and
    // when, are hidden in the day book and given a width in the audit report.
    const bool audit = FormType() == 19;
    std::vector<ReportColumn> columns{
        {QStringLiteral("Date"), 1300, kCentre, false, flexDTDate},
        {QStringLiteral("Type"), 800, kCentre},
        {audit ? QStringLiteral("Vch No") : QStringLiteral("Vch/Bill No"), 1400, kCentre},
        {QStringLiteral("Account"), 3300},
        {audit ? QStringLiteral("Debit") : QStringLiteral("Debit (Rs)"), 1700, kRight, false, flexDTCurrency},
        {audit ? QStringLiteral("Credit") : QStringLiteral("Credit (Rs)"), 1700, kRight, false, flexDTCurrency},
        {QString(), 5800, -1, true},
        {QString(), 0, -1, true},
        {QString(), 0, -1, true},
        {QString(), 0, -1, true},
        {QStringLiteral("Ent By"), 0, kLeft, !audit},
        {QStringLiteral("Enter Date"), 0, kLeft, !audit, flexDTDate},
        {QStringLiteral("Chg By"), 0, kLeft, !audit},
        {QStringLiteral("ChangeDate"), 0, kLeft, !audit, flexDTDate},
        {QStringLiteral("Chk By"), 0, kLeft, !audit},
        {QStringLiteral("CheckDate"), 0, kLeft, !audit, flexDTDate}};
    if (audit) {
        // One width for each of the 16 columns, in the same order. The loop runs over the columns,
        // so a column added above needs an entry here as well, or the loop would read past the end
        // of this array.
        const int widths[] = {1150, 500, 900, 1700, 1100, 1100, 5800, 0, 0, 0, 750, 1150, 700, 1150, 700, 1150};
        for (size_t c = 0; c < columns.size(); ++c)
            columns[c].width = widths[c];
    }
    SetColumns(columns);
    Grid()->setFixedAlignment(0, kCentre);
    Grid()->setFixedAlignment(1, kCentre);
    SetHelpLine(QString::fromLatin1(kDayBookHelp));
    Label(4)->show();
    if (audit) {
        QFont small = Grid()->font();
        small.setPointSize(8);
        Grid()->setFont(small);
    }
    // The saved widths are applied after the layout's own, so the numbers above serve as defaults.
    // The audit report has a key of its own, as its columns are much narrower.
    RestoreLayoutWidths(audit ? QStringLiteral("AccAudt") : QStringLiteral("AccDayB"));
}

void frmDisplayAccountBooks::SetLedgerLayout()
{
    // A cash book keeps the column positions of a ledger and only renames the amounts: column 5,
    // Debit, is headed Payment and column 6, Credit, is headed Receipt.
    const bool cash = FormType() == 3;
    SetColumns({{QStringLiteral("Date"), 1300, kRight},
                {QStringLiteral("Type"), 800, kCentre},
                {QStringLiteral("Vch No"), 1000, kCentre},
                {QStringLiteral("Account"), 3500},
                {QString(), 1300, -1, true},
                {cash ? QStringLiteral("Payment") : QStringLiteral("Debit (Rs)"), 1800, kRight},
                {cash ? QStringLiteral("Receipt") : QStringLiteral("Credit (Rs)"), 1800, kRight},
                {QString(), 0, -1, true},
                {QString(), 0, -1, true},
                {QString(), 0, -1, true},
                {QString(), 0, -1, true},
                {QString(), 0, -1, true},
                {QString(), 0, -1, true},
                {QString(), 0, -1, true},
                {QString(), 0, -1, true}});
    Grid()->setFixedAlignment(0, kCentre);
    SetHelpLine(QString::fromLatin1(kLedgerHelp));
    // Free merging joins neighbouring cells with equal text. It is switched on for voucher number
    // and account, so repeated entries show as one cell, and explicitly off for the other columns,
    // where equal dates or amounts in successive rows must stay apart.
    Grid()->setMergeCells(flexMergeFree);
    for (int c = 0; c < Grid()->Cols(); ++c)
        Grid()->setMergeCol(c, c == 2 || c == 3);
    RestoreLayoutWidths(QStringLiteral("AccLed"));
}

void frmDisplayAccountBooks::SetVoucherRegisterLayout()
{
    SetColumns({{QStringLiteral("Date"), 1300, kCentre},
                {QStringLiteral("Vch No"), 900, kCentre},
                {QStringLiteral("Account"), 3000},
                {QStringLiteral("Debit (Rs)"), 1500, kRight},
                {QStringLiteral("Credit (Rs)"), 1500, kRight},
                {QStringLiteral("Short Narration"), 2000},
                {QString(), 0, -1, true},
                {QString(), 0, -1, true},
                {QString(), 0, -1, true},
                {QString(), 0, -1, true}});
    SetHelpLine(QString::fromLatin1(kVoucherRegisterHelp));
    RestoreLayoutWidths(QStringLiteral("AccPay"));
}

void frmDisplayAccountBooks::SetInvoiceRegisterLayout()
{
    const int type = FormType();
    // Books 6 and 7 are the returns, so the sales return takes the sales heading and the purchase
    // return the purchase heading.
    const bool sales = type == 4 || type == 6;
    SetColumns({{QStringLiteral("Date"), 1300, kCentre},
                {QStringLiteral("Vch/Bill No"), 1500, kCentre},
                {QStringLiteral("Account"), 4000, kLeft},
                {sales ? QStringLiteral("Sale Amount") : QStringLiteral("Purch Amount"), 1800, kRight},
                {QStringLiteral("Tax Amt"), 1800, kRight},
                {QStringLiteral("Others"), 1800, kRight},
                {QStringLiteral("Total Amount"), 0, kRight},
                {QString(), 0, -1, true},
                {QString(), 0, -1, true}});
    SetSeriesLine(m_accountName);
    SetHelpLine(QString::fromLatin1(kRegisterHelp));
    // Must follow SetColumns, which gives Total Amount a width of 0; the real width comes from
    // this call in both variants. It also has to precede the restoring of widths, or it would
    // overwrite the saved ones.
    SetRegisterColumns();
    RestoreLayoutWidths(QStringLiteral("AccSales"));
}

void frmDisplayAccountBooks::SetRegisterColumns()
{
    VSFlexGrid* grid = Grid();
    // Options "Y" asks for the short form: the amount, tax and other columns are hidden, and
    // account and total take over their room. Hiding is set both ways in the loop, so a call in
    // the detailed form brings the columns back.
    const bool summary = m_options == QLatin1String("Y");
    for (int c : {3, 4, 5})
        grid->setColHidden(c, summary);
    if (summary) {
        grid->setColWidth(2, 4200);
        grid->setColWidth(6, 3200);
        Label(2)->hide();
    } else {
        grid->setTextMatrix(0, 1, QStringLiteral("Vch No"));
        // The widths start at column 1, hence the shift by one: the account in column 2 takes
        // widths[1], 2500, and the total in column 6 takes widths[5], 1700. The date column keeps
        // the width from the layout.
        const int widths[] = {900, 2500, 1600, 1200, 1000, 1700};
        for (int c = 1; c <= 6; ++c)
            grid->setColWidth(c, widths[c - 1]);
        Label(2)->show();
    }
}

void frmDisplayAccountBooks::SetSalesSummaryLayout()
{
    const int type = FormType();
    // The three summaries differ in what one row stands for, a bill (22), a month (23) or a day
    // (24), and in the layout only this first heading shows it.
    const QString first = type == 22 ? QStringLiteral("Bill") : type == 23 ? QStringLiteral("Month") : QStringLiteral("Date");
    SetColumns({{first, 1300, kCentre},
                {QStringLiteral("Cash"), 1400, kRight},
                {QStringLiteral("Credit"), 1300, kRight},
                {QStringLiteral("Card/bank"), 1300, kRight},
                {QStringLiteral("Voucher"), 1000, kRight},
                {QStringLiteral("IDisc"), 750, kRight},
                {QStringLiteral("BDisc"), 750, kRight},
                {QStringLiteral("Total"), 1450, kRight},
                {QStringLiteral("Qty"), 900, kRight}});
    SetSeriesLine(m_accountName);
    SetHelpLine(QString::fromLatin1(kRegisterHelp));
    RestoreLayoutWidths(QStringLiteral("AccSalSm"));
}

void frmDisplayAccountBooks::SetVatRegisterLayout()
{
    const bool sales = FormType() == 20;
    // Quantity comes after the two hidden columns, so the voucher type and code remain in 8 and 9,
    // where VchTypeColumn and VchCodeColumn expect them.
    SetColumns({{QStringLiteral("Date"), 1300, kCentre},
                {QStringLiteral("Vch/Bill No"), 1500, kCentre},
                {QStringLiteral("Account"), 2500, kLeft},
                {QStringLiteral("TIN No"), 1200, kLeft},
                {sales ? QStringLiteral("Sale Amount") : QStringLiteral("Purch Amount"), 1800, kRight},
                {QStringLiteral("Tax Amt"), 1200, kRight},
                {QStringLiteral("Others"), 1200, kRight},
                {QStringLiteral("Total Amount"), 1800, kRight},
                {QString(), 0, -1, true},
                {QString(), 0, -1, true},
                {QStringLiteral("Quantity"), 1200, kRight}});
    SetSeriesLine(m_accountName);
    SetHelpLine(QString::fromLatin1(kRegisterHelp));
    // Unlike the plain registers, the short form here drops just the TIN No column and keeps the
    // amounts.
    if (m_options == QLatin1String("Y")) {
        Grid()->setColHidden(3, true);
        Label(2)->hide();
    } else {
        Grid()->setTextMatrix(0, 1, QStringLiteral("Vch No"));
        Label(2)->show();
    }
    RestoreLayoutWidths(QStringLiteral("AccSaleV"));
}

void frmDisplayAccountBooks::SetSundryRegisterLayout()
{
    SetColumns({{QStringLiteral("Date"), 1300, kCentre},
                {QStringLiteral("Vch/Bill No"), 1500, kCentre},
                {QStringLiteral("Account"), 3000, kLeft},
                {QStringLiteral("Net Bill"), 1800, kRight},
                {QStringLiteral("%/Qty"), 1000, kRight},
                {QStringLiteral("Amount"), 1500, kRight},
                {QString(), 0, -1, true},
                {QString(), 0, -1, true}});
    SetSeriesLine(m_accountName);
    RestoreLayoutWidths(QStringLiteral("AccSund"));
    SetHelpLine(QString::fromLatin1(kSundryHelp));
}

void frmDisplayAccountBooks::SetAccountVoucherTypeLayout()
{
    SetColumns({{QStringLiteral("Date"), 1300, kCentre},
                {QStringLiteral("Vch/Bill No"), 2000, kCentre},
                {QStringLiteral("Amount"), 2500, kRight},
                {QStringLiteral("Short Narration"), 4400, kLeft},
                {QString(), 0, -1, true},
                {QString(), 0, -1, true}});
    RestoreLayoutWidths(QStringLiteral("AccVch"));
}

void frmDisplayAccountBooks::SetItemTypeSalesLayout()
{
    // The rows are item groups, not vouchers, so there are no hidden type and code columns, in
    // line with the -1 from VchTypeColumn.
    SetColumns({{QStringLiteral("Item Group"), 3000, kLeft},
                {QStringLiteral("Taxable"), 1800, kRight},
                {QStringLiteral("Tax Paid"), 1800, kRight},
                {QStringLiteral("Tax Free"), 1800, kRight},
                {QStringLiteral("Total Amount"), 1800, kRight}});
    RestoreLayoutWidths(QStringLiteral("AccItem"));
}

// ---- reload ------------------------------------------------------------------------------

void frmDisplayAccountBooks::LoadOpeningBalance(bool keep)
{
    // The opening balance is the closing balance of the day before the period: for a period from 1
    // April it is asked for 31 March.
    const QDate before = StartingDate().addDays(-1);
    const quint8 ledger = quint8(DataManager().Constants().REC_TYPE_ACCOUNT_LEDGER());
    double balance = 0;
    // With companies selected, a balance to be kept is asked of m_books, and a missing answer
    // counts as 0. Otherwise it comes from the open company's master data.
    if (keep && !DataManager().SelectedCompanies().isEmpty())
        balance = m_books.GetClosingGroup2(ledger, m_accountCode, before, QDate()).value_or(0);
    else
        balance = MasterObject().GetClosingGroup2(ledger, m_accountCode, before, QDate());
    // Without keep the balance is shown in the label but m_openingBalance is left untouched; the
    // cash/bank books are loaded that way.
    if (keep)
        m_openingBalance = balance;
    Label(4)->setText(QString::number(balance, 'f', 2));
}

void frmDisplayAccountBooks::LoadReport()
{
    // Clears what the previous load left, then runs the query and the filling for the book. The
    // group path is looked up only while it is empty, so a path set by the opener is respected and
    // one found here stays for later loads.
    const int type = FormType();
    // Only a ledger's account gives the group path: a register's account filter or a sundry
    // register's bill sundry must not leave a path behind that filters later loads.
    if (m_groupString.isEmpty() && m_accountCode != 0 && (type == 2 || type == 3 || type == 18))
        m_groupString = MasterObject()
                            .GetCustomFieldValue(QStringLiteral("Master"), QStringLiteral("CodeString"),
                                                 QStringLiteral("Code"), QVariant(m_accountCode))
                            .toString();
    ClearReport();
    m_lastVchCode = 0;
    // The totals start at zero, so a period without rows does not keep the figures of the last
    // one. Label 4 is left out because it holds the opening balance or a heading text, which some
    // of the cases below write.
    for (int i : {5, 3, 2})
        Label(i)->setText(QStringLiteral("0.00"));
    ShowBusy(QStringLiteral("Loading Data ..."));
    const QString period = PeriodText();
    const QDate& from = StartingDate();
    const QDate& to = EndingDate();
    // Emptied before the query as well as after the filling, so rows of an earlier load can never
    // be taken for those of this one.
    m_loaded.reset();
    switch (type) {
    case 1:
    case 19:
        m_loaded = m_books.LoadDayBook(from, to);
        FillDisplayGrid();
        if (m_eVchType == 2)
            Label(4)->setText(QStringLiteral("List of Purchase Vouchers"));
        else if (m_eVchType == 9)
            Label(4)->setText(QStringLiteral("List of Sales Vouchers"));
        break;
    case 2:
    case 3:
    case 18: {
        setWindowTitle((type == 3 ? QStringLiteral("Cash/Bank Books - ") : QStringLiteral("Account Ledger - ")) + period);
        LoadOpeningBalance(type != 3);
        SetHeadingLine(IsGroupBook() ? QStringLiteral("Group Name : ") + m_accountName
                                     : QStringLiteral("Account : ") + m_accountName);
        // The two variants filter in opposite ways: a group book passes account 0 with the group
        // path, a single account passes its code with an empty path. Book 18 is told apart by the
        // flag.
        m_loaded = IsGroupBook() ? m_books.LoadLedger(0, m_groupString, from, to, type == 18, m_eVchType)
                                 : m_books.LoadLedger(m_accountCode, QString(), from, to, type == 18, m_eVchType);
        FillDisplayGrid();
        DoBalanceTotal();
        ShowOpeningBalance();
        break;
    }
    case 4:
    case 5:
    case 6:
    case 7:
    case 20:
    case 21: {
        // Turns the book into the voucher type to read: 4 and 20 give 9 (sales), 5 and 21 give 2
        // (purchase), 6 gives 3 (sales return) and 7 gives 10 (purchase return). These are the
        // numbers VoucherTypeName uses.
        const qint32 vchType = type == 4 || type == 20 ? 9 : type == 5 || type == 21 ? 2 : type == 6 ? 3 : 10;
        const QString names[] = {QStringLiteral("Sales Register - "), QStringLiteral("Purchase Register - "),
                                 QStringLiteral("Sales Return Register - "),
                                 QStringLiteral("Purchase Return Register - ")};
        // Chosen by voucher type and not by book, so the registers with tax numbers share the
        // captions of the plain ones; book 21 gives type 2 and so "Purchase Register - ".
        setWindowTitle(names[vchType == 9 ? 0 : vchType == 2 ? 1 : vchType == 3 ? 2 : 3] + period);
        m_loaded = m_books.LoadInvoiceRegister(vchType, m_transType, m_accountName, from, to, m_options, m_accountCode,
                                               m_groupString, m_vatTypeCodes, m_matCenterString);
        FillDisplayGrid();
        SetLabel();
        break;
    }
    case 8:
    case 9:
    case 10:
    case 11:
    case 12: {
        // In the order of books 8 to 12, so the index is the book less 8: book 10, the journal
        // register, takes types[2], which is 16.
        const qint32 types[] = {19, 14, 16, 17, 18};
        SetHeadingLine(QStringLiteral("From ") + period);
        m_loaded = m_books.LoadVoucherRegister(types[type - 8], QString(), from, to);
        FillDisplayGrid();
        SetLabel();
        break;
    }
    case 13:
    case 17:
        setWindowTitle((type == 13 ? QStringLiteral("Purchase Sundry Register - ")
                                   : QStringLiteral("Sales Sundry Register - ")) +
                       period);
        SetHeadingLine(QStringLiteral("Sundry Name : ") + m_accountName);
        // The account code and name stand for a bill sundry in these two books, not for an
        // account, which is why the heading says "Sundry Name".
        m_loaded = m_books.LoadSundryRegister(m_accountCode, from, to,
                                              type == 13 ? QStringLiteral("PURCHASE") : QStringLiteral("SALES"),
                                              m_vatTypeCodes, m_masterCode1, m_groupString);
        FillDisplayGrid();
        ShowOpeningBalance();
        SetLabel();
        break;
    case 14: {
        setWindowTitle(QStringLiteral("Account - Voucher Type Ledger - ") + period);
        SetHeadingLine(QStringLiteral("Account : ") + m_accountName);
        // In this book TransType carries the voucher type as a number in text form: "14" gives the
        // heading "Voucher Type : Receipt". Text that is no number gives 0, which has no name, so
        // the label keeps its text while the query runs with 0.
        const qint32 vchType = RoundedTypeNumber(m_transType);
        const QString name = VoucherTypeName(vchType);
        if (!name.isEmpty())
            Label(4)->setText(QStringLiteral("Voucher Type : ") + name);
        Label(4)->show();
        m_loaded = m_books.LoadAccVchRegister(vchType, m_accountCode, from, to);
        FillDisplayGrid();
        DoTotal();
        break;
    }
    case 23:
        setWindowTitle(QStringLiteral("Sales Register - ") + period);
        m_loaded = m_books.LoadSalesSummary(QStringLiteral("M"), 9, m_transType, m_accountName, from, to, m_options,
                                            m_accountCode, m_groupString, m_vatTypeCodes, m_matCenterString);
        FillDisplayGrid();
        break;
    default:
        break;
    }
    // The loaded rows are needed only while the grid is filled, so their memory is released here
    // instead of being held for as long as the window is open.
    m_loaded.reset();
    HideBusy();
}
