/*
 * Gathers the criteria of a voucher or stock-document query and hands them to the result window as
 * named properties. The constructor builds the full design grid, Load trims it once to the form
 * type and the company's settings, and cmdSmartButton_Click checks the rows, asks for the period
 * and opens frmDisplayQuery. One row number ties together a caption, its controls, its check and
 * its criterion. The form type and voucher name must be set before Load first runs, because a
 * later call does not lay the window out again.
 */
#include "frmOptionsQuery.h"

#include "SmartComboList.h"
#include "SmartTextBox.h"
#include "clsCompany.h"
#include "clsConfigFeatureAccount.h"
#include "clsConfigFeatureInventory.h"
#include "clsConfigFeatureSalesTax.h"
#include "clsConfigInvLabel.h"
#include "clsInformation.h"
#include "clsMaster.h"
#include "clsMasterPickList.h"
#include "clsRecordColumn.h"
#include "clsVoucherAccountRules.h"
#include "dvError.h"
#include "frmDate.h"
#include "modBusy.h"
#include "modCommon.h"
#include "modEntryFunction.h"
#include "modPickListField.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace {

using Q = frmQueryCriteria;
using G = clsMasterPickList::Groups;

const QString Module = QStringLiteral("frmOptionsQuery");

constexpr int L = 155;  // the left column
constexpr int R = 5505; // the right column
constexpr int line(int n) { return 960 + 405 * n; }
constexpr int DesignWidth = 10905;
constexpr int DesignHeight = 7600;
constexpr int VoucherWidth = 6000;

constexpr unsigned Master = Q::Caption | Q::Switch | Q::Pick;
constexpr unsigned Named = Master | Q::ShowsName;
// A comparison row has its selector list at the row number, and its operator list and value box
// both at 100 plus that number. The two can share 117 because lists and text boxes are looked up
// separately.
constexpr unsigned Compare = Q::Caption | Q::Switch | Q::Selector | Q::Operator | Q::Value;
constexpr unsigned Narration = Q::Caption | Q::Switch | Q::Selector | Q::Value | Q::ValueLine;
constexpr unsigned RangeRow = Q::Caption | Q::Switch | Q::Range;
constexpr unsigned PlainRow = Q::Caption | Q::Plain;

// clang-format off
const Q::Row Rows[] = {
    {1,  "Series",           Q::Caption | Q::Pick, "",  0, 3615, 420,     2500, 8},
    {2,  "Account",          Named,                "",  3, L,    line(0), 2800, 8},
    {3,  "Acc Group",        Named,                "",  2, L,    line(1), 2800, 8},
    {4,  "MCenter",          Named,                "",  5, L,    line(2), 2800, 8},
    {5,  "MGroup",           Named,                "",  4, L,    line(3), 2800, 8},
    {6,  "Item",             Named,                "",  7, L,    line(4), 2800, 8},
    {7,  "Item Group",       Named,                "",  6, L,    line(5), 2800, 8},
    {14, "Shade Name",       Master,               "",  0, L,    line(6), 2800, 7},
    {15, "Size Name",        Master,               "",  0, L,    line(7), 2800, 6},
    {16, "Sole Number",      Master,               "",  0, L,    line(8), 2800, 5},
    {31, "From Vch No.",     PlainRow,             "N", 0, L,    line(9), 0, 0},
    {32, "To Vch No.",       PlainRow,             "N", 0, 2900, line(9), 0, 0},
    {19, "Ref Number",       PlainRow,             "P", 0, L,    line(10), 0, 0},
    {20, "Ref Date",         PlainRow,             "A", 0, 2900, line(10), 0, 0},
    {27, "Discount %",       RangeRow,             "C", 0, L,    line(11), 0, 0},
    {33, "Disc Amt",         RangeRow,             "C", 0, L,    line(12), 0, 0},
    {8,  "Sale Type",        Master,               "",  0, R,    line(0), 2800, 8},
    {26, "Tax %",            Q::Caption | Q::Switch | Q::Value, "C", 0, R, line(1), 1100, 0},
    {9,  "Broker",           Master,               "",  0, R,    line(2), 2800, 8},
    {10, "Transport Detail", Q::Caption | Q::Switch | Q::Value, "P", 0, R, line(3), 2800, 0},
    {17, "Price",            Compare,              "C", 0, R,    line(4), 1400, 4},
    {18, "M.R.P.",           Compare,              "C", 0, R,    line(5), 1400, 4},
    {11, "Amount",           Compare,              "C", 0, R,    line(6), 1400, 4},
    {12, "Quantity",         Compare,              "C", 0, R,    line(7), 1400, 4},
    {13, "Long Narration",   Narration,            "P", 0, R,    line(8), 1700, 8},
    {25, "Item Narration",   Narration,            "P", 0, R,    line(10), 1700, 8},
    {28, "Add Discount %",   RangeRow,             "C", 0, R,    line(12), 0, 0},
    {34, "Add Disc Amt",     RangeRow,             "C", 0, R,    line(13), 0, 0},
};

// Switch number 0 ties the check to visibility: the series must be filled whenever its list is not
// hidden, while account and group are checked only with their switch at Yes.
const Q::Check SeriesAndPartyChecks[] = {
    {0,  1,   "Series Name Must Be Enter", 0},
    {2,  2,   "Account Name Must Be Enter", 0},
    {3,  3,   "Account Group Must Be Enter", 0},
};
// With no message and a label number of -1, the text is made from the row's current caption, which
// CheckFormType has set from the company's labels.
const Q::Check TypeChecks[] = {
    {8,  8,   "Transaction Type Must Be Enter", 0},
    {9,  9,   nullptr, -1},
};
const Q::Check NarrationChecks[] = {
    {13, 13,  "Long Narration Condition Must Be Enter", 0},
    {25, 25,  "Item Narration Condition Must Be Enter", 0},
};

using T = Q::Take;
// Code sends the picked row's code as a number. Path sends the text of the fourth column, which
// LoadPick fills only for loader 4.
const Q::Criterion PartyCriteria[] = {
    {2,  T::Code, 2, "AccountCode"},          {3,  T::Path, 3, "AccountGroupString"},
};
const Q::Criterion TypeCriteria[] = {
    {8,  T::Code, 8, "TransTypeCode"},        {9,  T::Code, 9, "SalesManCode"},
};
const Q::Criterion DocumentCriteria[] = {
    {13, T::Text, 113, "LongNarration"},      {13, T::ListText, 13, "LongNarrationCond"},
    {25, T::Text, 125, "ItemNarration"},      {25, T::ListText, 25, "ItemNarrationCond"},
    {26, T::Number, 126, "TaxPercent", true},
    {27, T::Number, 127, "DiscountFrom", true}, {27, T::Number, 227, "DiscountTo", true},
    {28, T::Number, 128, "AddDiscFrom", true},  {28, T::Number, 228, "AddDiscTo", true},
    {33, T::Number, 133, "DiscAmtFrom", true},  {33, T::Number, 233, "DiscAmtTo", true},
    {34, T::Number, 134, "AddDiscAmtFrom", true}, {34, T::Number, 234, "AddDiscAmtTo", true},
};

// Accounting vouchers list their amount entries here rather than use ComparisonCriteria, since
// their layout hides the price, M.R.P. and quantity rows.
const Q::Criterion VoucherCriteria[] = {
    // The voucher list reads the short narration under this name.
    {10, T::Text, 110, "ItemGroupString"},
    {11, T::ListText, 11, "AmountOn"},    {11, T::ListText, 111, "AmountCond"}, {11, T::Number, 111, "Amount"},
    {13, T::Text, 113, "LongNarration"},  {13, T::ListText, 13, "LongNarrationCond"},
};
// clang-format on

const QStringList Conditions{QStringLiteral("Containing"),     QStringLiteral("Starting With"),
                             QStringLiteral("Ending With"),    QStringLiteral("Equal To"),
                             QStringLiteral("Not Containing"), QStringLiteral("Not Starting With"),
                             QStringLiteral("Not Ending With"), QStringLiteral("Not Equal To")};

// Chooses the narrow voucher layout, the criteria tables sent and the fields that get the focus,
// and keeps these kinds from opening the special-features frame.
bool IsVoucherKind(int formType)
{
    return (formType >= 14 && formType <= 19) || (formType >= 27 && formType <= 30);
}

// Kinds in neither this set nor IsVoucherKind, such as 1, 7 or 8, get no result window: the Show
// handler returns after its checks.
bool IsDocumentBranch(int formType)
{
    return formType == 0 || (formType >= 2 && formType <= 6) || (formType >= 9 && formType <= 13) ||
           (formType >= 31 && formType <= 34);
}

// A settings object the layout cannot do without.
template <typename T> const T& Need(const std::shared_ptr<T>& settings)
{
    // Used only during the set-up, so the throw ends the layout: Load catches it, reports it and
    // marks the window as failed.
    if (!settings)
        throw dvError(dvErr::InvalidUseOfNull, QStringLiteral("The company's settings are not loaded"), Module);
    return *settings;
}

// Callers may use the result without a null test. The throw is caught in Load during the set-up
// and in cmdSmartButton_Click when a query is started.
const clsCompany& Company()
{
    const clsCompany* company = OpenCompany();
    if (!company)
        throw dvError(dvErr::InvalidUseOfNull, QStringLiteral("No company is open"), Module);
    return *company;
}

} // namespace

frmOptionsQuery::frmOptionsQuery(QWidget* owner) : frmQueryCriteria(owner, "frmOptionsQuery", DesignWidth, DesignHeight)
{
    setWindowTitle(QStringLiteral("Query System"));
    lblLabel(0);
    // BuildRows has to come before the calls below, which look up the heading, the Show button and
    // the rows it creates.
    BuildRows({Rows, FrameRows()}, {3000, 1500, 4500, 2600});
    lblLabel(0)->setText(QStringLiteral("Group"));
    Place(ShowButton(), {DesignWidth / 2 - 650, 6680, 1200, 420});
    // These optional rows start hidden. Only StockDocumentLayout brings them back, where the
    // company's settings allow, so production and accounting vouchers do not show them.
    for (int hidden : {25, 26, 27, 28, 33, 34})
        ShowRow(hidden, false);
    SetEntryOrder({1, 2, 3, 4, 5, 6, 7, 14, 15, 16, 8, 26, 9, 10, 17, 18, 11, 12, 13, 31, 32, 19, 20, 27, 33, 25, 28, 34},
                  {21, 22, 23, 24});
    // An empty reference date may be left; a typed one must be a date.
    SmartTextBox* refDate = txtSmartText(20);
    connect(refDate, &SmartTextBox::Validate, this, [refDate](bool& cancel) {
        if (!refDate->Text().trimmed().isEmpty() && !modEntryFunction::ValidateDate(*refDate))
            cancel = true;
    });
}

// Names the stock documents itself and leaves the other types to clsVoucherAccountRules.
// CheckFormType asks for it only when no voucher name was set from outside.
QString frmOptionsQuery::GetVoucherString(int formType)
{
    switch (formType) {
    case 2: return QStringLiteral("Purchase Invoice");
    case 3: return QStringLiteral("Sales Return Invoice");
    case 4: return QStringLiteral("Approval Receipt Invoice");
    case 5: return QStringLiteral("Stock Transfer Invoice");
    case 6: return QStringLiteral("Production Voucher");
    case 9: return QStringLiteral("Sales Invoice");
    case 10: return QStringLiteral("Purchase Return Invoice");
    case 11: return QStringLiteral("Approval Issue Invoice");
    case 12: return QStringLiteral("Sales Order Invoice");
    case 13: return QStringLiteral("Purchase Order Invoice");
    case 31: return QStringLiteral("Opening Stock Invoice");
    case 32: return QStringLiteral("Excesses Stock Invoice");
    case 33: return QStringLiteral("Shortage Stock Invoice");
    default: return clsVoucherAccountRules::TypeName(formType); // the accounting vouchers
    }
}

// "Sales Invoice" gives "Query On Sales Invoice", while a name holding neither word, such as
// "Receipt", gives "Query On Receipt Voucher".
QString frmOptionsQuery::Heading(int formType, const QString& voucherString)
{
    if (formType == 0)
        return QStringLiteral("Query On All Invoice");
    const QString upper = voucherString.toUpper();
    if (upper.contains(QLatin1String("INVOICE")) || upper.contains(QLatin1String("VOUCHER")))
        return QStringLiteral("Query On ") + voucherString;
    return QStringLiteral("Query On ") + voucherString + QStringLiteral(" Voucher");
}

// ---- set-up --------------------------------------------------------------------------------

void frmOptionsQuery::showEvent(QShowEvent* event)
{
    // Laid out before the base class handles the event, so that the window appears in its final
    // shape.
    Load();
    frmQueryCriteria::showEvent(event);
    // The close is queued with a zero timer so that reject runs after this show event has been
    // handled.
    if (m_failed) {
        // A window laid out half-way is never left for the user.
        QTimer::singleShot(0, this, [this] { reject(); });
        return;
    }
    modPickListField::PlaceLists(this);
    FocusAfterList(IsVoucherKind(m_formType));
}

bool frmOptionsQuery::Load()
{
    // A second call repeats the first outcome without another attempt, even after a failure.
    if (m_loaded)
        return !m_failed;
    // Set before the work starts, so a show event arriving during the set-up cannot start it
    // again.
    m_loaded = true;
    ShowBusy(QStringLiteral("Loading . . ."));
    try {
        CheckFormType();
    } catch (...) {
        m_failed = true;
        modGloble::ReportError(Module, QStringLiteral("CheckFormType"));
    }
    // Reached after success and failure alike, since the catch above does not rethrow.
    HideBusy();
    return !m_failed;
}

// Runs in a fixed order: switches to No, heading and captions, the rows of the kind, then the
// closing step, which measures the finished heading and window width.
void frmOptionsQuery::CheckFormType()
{
    // Opening step.
    SwitchesOff();
    if (m_voucherString.isEmpty())
        m_voucherString = GetVoucherString(m_formType);
    lblLabel(0)->setText(Heading(m_formType, m_voucherString));
    const std::pair<int, int> labelled[] = {{21, 1}, {22, 2}, {23, 3}, {24, 4}, {16, 5}, {14, 6}, {15, 7}, {9, 8}};
    const auto& labels = Need(Company().ConfigInvLabel());
    for (const auto& [row, label] : labelled)
        lblLabel(row)->setText(labels.Label(label));

    // Layout step.
    const int f = m_formType;
    if (f == 0 || (f >= 2 && f <= 5) || (f >= 9 && f <= 13) || (f >= 31 && f <= 33))
        StockDocumentLayout();
    else if (f == 6)
        ProductionLayout();
    else if (IsVoucherKind(f))
        VoucherLayout();
    ClosingStep();
}

// The documents, orders and stock journals: the stock rows, with the party and type rows by
// kind and the optional rows by the company's settings.
void frmOptionsQuery::StockDocumentLayout()
{
    const clsCompany& company = Company();
    const auto& inventory = Need(company.ConfigInventory());
    const auto& account = Need(company.ConfigAccount());
    const auto& salesTax = Need(company.ConfigSalesTax());
    const int f = m_formType;
    if (f >= 31 && f <= 33) {
        ShowRow(2, false);
        ShowRow(3, false);
    } else {
        // Row 2 is filled by loader 3 with three columns and row 3 by loader 4, whose extra column
        // holds the group path that PartyCriteria sends.
        LoadPick(2, 3, 2, int(G::SundryCash));
        LoadPick(3, 4, 1, int(G::Sundry));
    }
    LoadStockRows(inventory);
    // With types kept, 2 and 10 list the purchase types, 3 and 9 the sale types, 12 and 13 show a
    // greyed row, and the remaining kinds hide it. Without the setting the row is hidden for all
    // of them.
    const bool types = account.MaintainSalesPurchType();
    if (types && (f == 2 || f == 10)) {
        lblLabel(8)->setText(QStringLiteral("Purc. Type"));
        LoadPick(8, 3, 14);
    } else if (types && (f == 3 || f == 9)) {
        lblLabel(8)->setText(QStringLiteral("Sale Type"));
        LoadPick(8, 3, 13);
    } else if (types && (f == 12 || f == 13)) {
        // Shown greyed: orders keep no type to query by.
        lblLabel(8)->setText(f == 12 ? QStringLiteral("Sale Type") : QStringLiteral("Purc.Type"));
        // The switch is already at No; greying it keeps the user from turning it on, so no
        // TransTypeCode is sent.
        EnableRow(8, false);
    } else {
        ShowRow(8, false);
    }
    if (inventory.MaintainSalesMan())
        LoadPick(9, 3, 107, int(G::SalesMan));
    else
        ShowRow(9, false);
    // The result list has no transport criterion: a text typed there would be ignored.
    ShowRow(10, false);
    LoadFrameRows();
    ShowRow(25, inventory.ItemNarrForInv());
    ShowRow(26, salesTax.SepTaxColumn());
    ShowRow(27, inventory.SepDiscountColumn());
    ShowRow(33, inventory.SepDiscountColumn());
    // On only for a stored True; a missing row or a Null is off.
    const QVariant additional = MasterObject().GetCustomFieldValue(
        QStringLiteral("Config"), QStringLiteral("B1"),
        clsMaster::Conditions{{QStringLiteral("RecType"), 8}, {QStringLiteral("Type"), 0}});
    // A value that is not Boolean counts as on only at -1, the number Visual Basic uses for True;
    // a stored 1 leaves both rows hidden.
    const bool addDiscount = additional.isValid() && !additional.isNull() &&
                             (additional.typeId() == QMetaType::Bool ? additional.toBool()
                                                                      : additional.toLongLong() == -1);
    ShowRow(28, addDiscount);
    ShowRow(34, addDiscount);
    LoadConditionLists(1);
}

void frmOptionsQuery::LoadStockRows(const clsConfigFeatureInventory& inventory)
{
    if (inventory.MaintainMultiGodown()) {
        LoadPick(4, 3, 11);
        LoadPick(5, 4, 10);
    } else {
        ShowRow(4, false);
        ShowRow(5, false);
    }
    LoadPick(6, 3, 6);
    LoadPick(7, 4, 5);
    LoadPick(14, 2, 52);
    LoadPick(15, 2, 51);
    LoadPick(16, 2, 53);
}

// Fills the lists of the special-features frame while it is still hidden, so opening the frame
// later has nothing to load.
void frmOptionsQuery::LoadFrameRows()
{
    LoadPick(21, 2, 104);
    LoadPick(22, 2, 101);
    LoadPick(23, 2, 102);
    LoadPick(24, 2, 103);
}

void frmOptionsQuery::ProductionLayout()
{
    const auto& inventory = Need(Company().ConfigInventory());
    ShowRow(2, false);
    ShowRow(3, false);
    LoadStockRows(inventory);
    for (int row : {8, 9, 10})
        ShowRow(row, false);
    LoadFrameRows();
    LoadConditionLists(1);
}

void frmOptionsQuery::VoucherLayout()
{
    // Narrowed first, since the closing step centres the heading and the button on this width.
    SetWindowWidth(VoucherWidth);
    const QRect series = TwipsOf(lblLabel(1));
    // Shifts the series row left to suit the narrower window, from 3615 to 1615, at its present
    // height.
    PlaceRow(1, series.x() - 2000, series.y());
    LoadPick(2, 3, 2, int(G::AllNotStockInHand));
    LoadPick(3, 4, 1);
    for (int row : {4, 5, 6, 7, 8, 9, 14, 15, 16, 17, 18, 12})
        ShowRow(row, false);
    ShowRow(10, true);
    lblLabel(10)->setText(QStringLiteral("Short Narr."));
    // The rows shown stand in the left column, one a line, in their entry order.
    PlaceRow(10, L, line(2), 150);
    // The tighter gap of 100 lets the five parts of this row end at 5485, inside the window's
    // 6000.
    PlaceRow(11, L, line(3), 100);
    PlaceRow(13, L, line(4), 150);
    PlaceRow(31, 60, line(6));
    PlaceRow(32, 3090, line(6));
    PlaceRow(19, 60, line(7));
    PlaceRow(20, 3090, line(7));
    LoadConditionLists(2);
}

void frmOptionsQuery::LoadConditionLists(quint8 kind)
{
    if (kind == 1) {
        FillFixed(17, {QStringLiteral("for One Item")});
        FillFixed(18, {QStringLiteral("for One Item")});
        // The chosen text itself goes to the result window as AmountOn, so a change of wording
        // here changes what that window receives.
        FillFixed(11, {QStringLiteral("for One Item"), QStringLiteral("for All Items"), QStringLiteral("for Voucher")});
        FillFixed(12, {QStringLiteral("One Bill Item"), QStringLiteral("All Bill Items"), QStringLiteral("One Actual Item"),
                       QStringLiteral("All Actual Items")});
    } else if (kind == 2) {
        FillFixed(11, {QStringLiteral("for Account"), QStringLiteral("for Voucher")});
    } else {
        return;
    }
    FillFixed(13, Conditions);
    FillFixed(25, Conditions);
}

void frmOptionsQuery::ClosingStep()
{
    FillOperators({11, 12, 17, 18});
    if (Need(Company().ConfigAccount()).MaintainVoucherSeries())
        LoadSeries();
    else
        ShowRow(1, false);
    lblLabel(0)->setText(lblLabel(0)->text());
    setWindowTitle(QStringLiteral("Query System - ") + lblLabel(0)->text());
    // Measures the heading text, so it must follow the last change to it and to the window width.
    CentreHeadingAndShow();
}

void frmOptionsQuery::LoadSeries()
{
    // The form type is passed as the parent group, which limits the list to the series filed under
    // this kind.
    LoadPick(1, 2, 21, int(G::All), QString::number(m_formType));
    SmartComboList* list = vsfSmartCombo(1);
    // "-ALL-" leads, with no code behind it: no series condition.
    list->AddItem(QStringLiteral("-ALL-"), 0);
}

// ---- Show ----------------------------------------------------------------------------------

bool frmOptionsQuery::ControlValidation()
{
    // RunChecks stops at the first incomplete field, so the order of the tables decides which
    // message comes first. One set of tables serves all layouts, because rows that are hidden and
    // switched off pass.
    return RunChecks({SeriesAndPartyChecks, StockRowChecks(), TypeChecks, ComparisonChecks(), NarrationChecks});
}

QDate frmOptionsQuery::PeriodEnd() const
{
    const clsCompany& company = Company();
    // A company without vouchers has no last voucher date: the end of the year stands in.
    const QDate day = company.ReportDay();
    return day.isValid() ? day : company.FinYearTo();
}

// Index 0 is the main Show and 1 the Show inside the special-features frame. A document query in a
// company with special item features takes two presses: the first opens the frame and returns, the
// second runs the query.
void frmOptionsQuery::cmdSmartButton_Click(int Index)
{
    try {
        if (Index == 0 && !IsVoucherKind(m_formType)) {
            const auto inventory = Company().ConfigInventory();
            if (inventory && inventory->MaintainItemSplFeature()) {
                OpenFrame();
                return;
            }
        }
        // Closed before the checks; RunChecks opens it again if the incomplete field lies inside.
        CloseFrame();
        if (!ControlValidation())
            return;
        const bool vouchers = IsVoucherKind(m_formType);
        if (!vouchers && !IsDocumentBranch(m_formType))
            return;
        // A reference date typed but never left is checked here; 31/04 is no date.
        SmartTextBox* refDate = txtSmartText(20);
        const bool hasRefDate = !refDate->Text().trimmed().isEmpty();
        if (hasRefDate && !modEntryFunction::ValidateDate(*refDate)) {
            modGloble::ShowMessage(QStringLiteral("Invalid Reference Date"), clsInformation::IconWarning,
                                   clsInformation::StyleOk);
            refDate->setFocus(Qt::OtherFocusReason);
            return;
        }
        const clsCompany& company = Company();
        // The period; a dialog of its own each time, whose own answer tells a cancel.
        frmDate period(this);
        period.setFormType(frmDate::Period);
        period.setFormHeadder(QStringLiteral("Date Range"));
        period.setStartingDate(company.FinYearFrom());
        period.setEndingDate(PeriodEnd());
        // The dialog runs its own event loop, during which this window may be destroyed. The
        // guarded pointer is then null, and no member may be touched.
        const QPointer<frmOptionsQuery> alive = this;
        if (period.Show() != 0 || !alive)
            return;

        clsWindowOpener::PropertyList properties;
        properties.emplace_back(QStringLiteral("FormType"), m_formType);
        properties.emplace_back(QStringLiteral("StartingDate"), period.StartingDate());
        properties.emplace_back(QStringLiteral("EndingDate"), period.EndingDate());
        properties.emplace_back(QStringLiteral("FromNumber"),
                                qint64(modEntryFunction::TextBox_Get(*txtSmartText(31)).toLongLong()));
        properties.emplace_back(QStringLiteral("ToNumber"),
                                qint64(modEntryFunction::TextBox_Get(*txtSmartText(32)).toLongLong()));
        properties.emplace_back(QStringLiteral("RefNumber"), txtSmartText(19)->Text().trimmed());
        // Added only for a typed date; otherwise the result window receives no RefDate property.
        if (hasRefDate)
            properties.emplace_back(QStringLiteral("RefDate"), modEntryFunction::TextBox_Get(*refDate).toDate());
        if (!txtSmartCombo(1)->isHidden()) {
            SmartComboList* list = vsfSmartCombo(1);
            properties.emplace_back(QStringLiteral("SeriesName"),
                                    modEntryFunction::DataCombo_Get(*txtSmartCombo(1), *list));
            // Code 0 stands for no series condition: it results both when no row is current and
            // for "-ALL-", whose code cell is empty.
            const int r = list->Row();
            properties.emplace_back(QStringLiteral("SeriesCode"),
                                    qint64(r >= 0 ? list->TextMatrix(r, 1).trimmed().toLongLong() : 0));
        }
        // Vouchers take rows 10, 11 and 13 from VoucherCriteria, so the -1 figures of the document
        // rows are not sent for them.
        if (vouchers)
            AddCriteria(properties, {PartyCriteria, VoucherCriteria});
        else
            AddCriteria(properties, {PartyCriteria, StockRowCriteria(), TypeCriteria, ComparisonCriteria(),
                                     DocumentCriteria});
        clsWindowOpener::Open(QStringLiteral("frmDisplayQuery"), properties, this);
        // Opening the list may also have ended this window, hence the second test before the focus
        // moves.
        if (alive)
            FocusAfterList(vouchers);
    } catch (...) {
        modGloble::ReportError(Module, QStringLiteral("cmdSmartButton_Click"));
    }
}

// Vouchers start at the lists and documents at the switches. FocusFirst passes over hidden and
// greyed fields, so a stock journal with neither series nor material centres begins at the item
// switch.
void frmOptionsQuery::FocusAfterList(bool voucherBranch)
{
    if (voucherBranch)
        FocusFirst({txtSmartCombo(1), txtSmartCombo(2), txtSmartCombo(3)});
    else if (!FocusFirst({txtSmartCombo(1), txtSmartText(2), txtSmartText(3), txtSmartText(4), txtSmartText(6)}))
        txtSmartText(7)->setFocus(Qt::OtherFocusReason);
}
