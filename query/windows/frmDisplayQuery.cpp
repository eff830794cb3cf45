/*
 * Shows the result of a query as a list: item lines of invoices and stock vouchers, ledger lines
 * of account vouchers, or the current stock. The form type picks the kind of list, which settles
 * the grid layout, the query that is run and the way its rows are filled in. Criteria arrive as
 * properties of the window and are copied into a new query at each load. Each grid row carries a
 * model line with unrounded amounts and its voucher, on which totals, sorting, the summary view
 * and the opening of a voucher rest. Keys open vouchers, switch the summary or change the period,
 * and a reload tries to return to the same voucher.
 */
#include "frmDisplayQuery.h"
#include "ui/modTwips.h"
#include "frmDisplayQueryColumns.h"

#include "clsCompany.h"
#include "clsConfigFeatureAccount.h"
#include "clsConfigFeatureInventory.h"
#include "clsConfigFeatureSalesTax.h"
#include "clsConfigFeatureVoucherEntry.h"
#include "clsConfigInvLabel.h"
#include "clsDataManager.h"
#include "clsInformation.h"
#include "clsMaster.h"
#include "clsString.h"
#include "clsWindowOpener.h"
#include "frmDate.h"
#include "modAmountColumns.h"
#include "modBusy.h"
#include "modCommon.h"
#include "modReportText.h"
#include "modVoucherType.h"
#include "modWindowRights.h"
#include "ui/VSFlexGrid.h"
#include "ui/VSFlexGridConstants.h"

#include <QKeyEvent>
#include <QLabel>
#include <cmath>

namespace {

namespace qcol = queryColumns::qcol;
namespace qvcol = queryColumns::qvcol;
namespace qscol = queryColumns::qscol;

// Transaction lines with inventory code -1 are shown in the first colour and those with -2 in the
// second; the third fills the totals row.
const QColor kQueryBlueLine(0, 0, 255);
const QColor kQueryRedLine(255, 0, 0);
const QColor kQueryTotalLine(255, 192, 128);

// Indian grouping at two decimals, a negative value with its sign after it ("5.00-").
QString QueryGrouped(double value, bool blankZero = false)
{
    // The absolute value is grouped and the sign is added afterwards, so -1234.5 reads 1,234.50-.
    // A blank text, or a small negative that rounds to 0.00, gets no sign.
    const QString text = DataManager().String1().ChangeInThousand(std::fabs(value), 2, blankZero);
    return value < 0 && !text.isEmpty() && text != QLatin1String("0.00") ? text + QLatin1Char('-') : text;
}

QString QueryFixed(double value)
{
    // A line's sign times a zero amount can give negative zero; the test replaces it by a plain 0
    // before formatting.
    return QString::number(value == 0 ? 0.0 : value, 'f', 2);
}

} // namespace

frmDisplayQuery::frmDisplayQuery(QWidget* owner) : frmReportWindow(owner, "frmDisplayQuery")
{
    // Label 2 later holds the series or the material centre (CheckFormType) and label 5 the totals
    // text (WriteTotalsText).
    PlaceAtTopRight(2);
    PlaceAtRight(5, 0);
    for (int i : {2, 5})
        Label(i)->show();
    Label(2)->clear();
    // A double click is passed on as a made-up Return key, so mouse and keyboard open a voucher by
    // one path. Exceptions are caught here because none may leave a slot and pass through Qt's
    // event loop.
    connect(Grid(), &VSFlexGrid::DblClick, this, [this] {
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        try {
            ListKey(&enter);
        } catch (...) {
            modGloble::ReportError(objectName(), QStringLiteral("vsfDisplay_KeyDown"));
        }
    });
}

// ---- form types ----------------------------------------------------------------------------

bool frmDisplayQuery::FormTypeOf(int formType, FormTypeInfo& info)
{
    // One entry for each form type: the title, the kind of list and the window that opens a
    // voucher. NoList types get a title but no grid layout and no query. A null window, as for 23
    // and 24, makes OpenVoucher do nothing. An unknown type clears info and returns false, which
    // CheckFormType keeps in m_known. The texts are literals, so the pointers in info stay valid.
    constexpr const char* invoice = "frmTransInvAdd";
    constexpr const char* voucher = "frmTransVoucherAdd";
    constexpr const char* forms = "frmTransFormsAdd";
    switch (formType) {
    case 0: info = {"List Of All Invoice", TransactionList, invoice}; return true;
    case 2: info = {"List Of Purchase Invoice", TransactionList, invoice}; return true;
    case 3: info = {"List Of Sales Return Invoice", TransactionList, invoice}; return true;
    case 4: info = {"List Of Approval Receipt Vouchers", TransactionList, invoice}; return true;
    case 5: info = {"List Of Stock Transfer Vouchers", TransactionList, invoice}; return true;
    case 6: info = {"List Of Production Vouchers", TransactionList, "frmTransProduction"}; return true;
    case 9: info = {"List Of Sales Invoice", TransactionList, invoice}; return true;
    case 10: info = {"List Of Purchase Return Invoice", TransactionList, invoice}; return true;
    case 11: info = {"List Of Approval Issue Vouchers", TransactionList, invoice}; return true;
    case 12: info = {"List Of Sales Order Vouchers", TransactionList, invoice}; return true;
    case 13: info = {"List Of Purchase Order Vouchers", TransactionList, invoice}; return true;
    case 14: info = {"List Of Receipt Vouchers", VoucherList, voucher}; return true;
    case 15: info = {"List Of Contra Vouchers", VoucherList, voucher}; return true;
    case 16: info = {"List Of Journal Vouchers", VoucherList, voucher}; return true;
    case 17: info = {"List Of Debit Note Vouchers", VoucherList, voucher}; return true;
    case 18: info = {"List Of Credit Note Vouchers", VoucherList, voucher}; return true;
    case 19: info = {"List Of Payment Vouchers", VoucherList, voucher}; return true;
    case 21: info = {"List Of Forms Received Voucher", NoList, forms}; return true;
    case 22: info = {"List Of Forms Issued Voucher", NoList, forms}; return true;
    case 23: info = {"List Of Consumpation Voucher", NoList, nullptr}; return true;
    case 24: info = {"List Of Job Work Voucher", NoList, nullptr}; return true;
    case 27: info = {"List Of Sales Voucher", VoucherList, voucher}; return true;
    case 28: info = {"List Of Purchase Voucher", VoucherList, voucher}; return true;
    case 29: info = {"List Of Sales Return Voucher", VoucherList, voucher}; return true;
    case 30: info = {"List Of Purchase Return Voucher", VoucherList, voucher}; return true;
    case 31: info = {"List Of Opening Stock Vouchers", TransactionList, invoice}; return true;
    case 32: info = {"List Of Excesses Stock Vouchers", TransactionList, invoice}; return true;
    case 33: info = {"List Of Shortage Stock Vouchers", TransactionList, invoice}; return true;
    default: info = {}; return false;
    }
}

// ---- set-up --------------------------------------------------------------------------------

bool frmDisplayQuery::SetUpReport()
{
    // The busy notice is taken down on both ways out, before an error is reported or the window
    // goes on to load.
    ShowBusy(QStringLiteral("Loading . . ."));
    try {
        CheckFormType();
    } catch (...) {
        HideBusy();
        // A window laid out half-way would show a wrong list: it closes instead.
        modGloble::ReportError(objectName(), QStringLiteral("CheckFormType"));
        // The close is queued, so reject runs only when control is back in the event loop and not
        // in the middle of the set-up. With this as context object, the call is dropped if the
        // window is destroyed first.
        QMetaObject::invokeMethod(this, [this] { reject(); }, Qt::QueuedConnection);
        return false;
    }
    HideBusy();
    return true;
}

void frmDisplayQuery::CheckFormType()
{
    setSort(-1, 0);
    ResolvePeriod(false);
    const clsCompany& company = CompanyObject();
    if (!IsStockList()) {
        FormTypeInfo info;
        // Both m_known and m_kind must be set before any load: LoadReport chooses the query by the
        // kind, and an unknown type stops there before a query is run.
        m_known = FormTypeOf(FormType(), info);
        m_kind = info.kind;
        if (!m_known) {
            // The window stays open after this message, with no layout set; LoadReport and
            // OpenVoucher both test m_known and return early.
            modGloble::ShowMessage(QStringLiteral("Invalid Value"), clsInformation::IconStop, clsInformation::StyleOk);
        } else {
            SetTitle(QString::fromLatin1(info.title));
            if (m_kind == TransactionList)
                SetInvoiceGrid();
            else if (m_kind == VoucherList)
                SetVoucherGrid();
        }
        // The window caption repeats label 0, so it is read after the title has been set.
        setWindowTitle(Label(0)->text());
        const bool series = company.ConfigAccount() && company.ConfigAccount()->MaintainVoucherSeries();
        Label(2)->setText(series ? QStringLiteral("Series : ") + m_seriesName : QString());
        const QString invoiceHint =
            m_kind == TransactionList ? QStringLiteral("Alt+F1=> Summary/Detail of Invoice") : QString();
        SetHelpLine(QStringLiteral("F2=>Date Range  ") + invoiceHint);
    } else {
        m_known = true;
        m_kind = StockList;
        SetTitle(QStringLiteral("List Of Current Stock of Items"));
        SetStockGrid();
        setWindowTitle(Label(0)->text());
        const bool centres = company.ConfigInventory() && company.ConfigInventory()->MaintainMultiGodown();
        const qint32 centre = property("MCenterCode").toInt();
        // Centre code 0 means that no single centre was chosen; the heading then shows the caption
        // with no name and no master is looked up.
        Label(2)->setText(centres ? QStringLiteral("Material Center Name : ") +
                                        (centre != 0 ? MasterObject().GetMasterName(11, centre) : QString())
                                  : QString());
        SetHelpLine(QStringLiteral("Alt+B=> Print BarCode"));
    }
    // The label texts have just changed, so the labels are placed again last, for either branch.
    PlaceLabels();
}

// ---- layouts -------------------------------------------------------------------------------

void frmDisplayQuery::SetInvoiceGrid()
{
    const clsCompany& company = CompanyObject();
    const auto labels = company.ConfigInvLabel();
    const QString label7 = labels ? labels->Label7() : QString();
    const QString label6 = labels ? labels->Label6() : QString();
    // The order here must agree with the qcol indexes, since FillTransactions writes its cells and
    // amounts by those. The two unnamed hidden columns hold the voucher's code and type. Bill
    // quantity and bill amount start hidden, and SwitchSummary reads that as the detail view.
    SetColumns({{QStringLiteral("Date"), 1300, flexAlignCenterCenter, false, flexDTDate},
                {QStringLiteral("Type"), 400, flexAlignCenterCenter},
                {QStringLiteral("Vch No"), 1000, flexAlignCenterCenter},
                {QStringLiteral("Particulares"), 1000},
                {QStringLiteral("Item"), 2050, flexAlignLeftCenter},
                {label7, 700, flexAlignLeftCenter},
                {label6, 1000, flexAlignLeftCenter},
                {QStringLiteral("Qty."), 800, flexAlignRightCenter},
                {QStringLiteral("Unit"), 550},
                {QStringLiteral("MRP"), 1100, flexAlignRightCenter},
                {QStringLiteral("Price"), 1100, flexAlignRightCenter},
                {QStringLiteral("Disc"), 800, flexAlignRightCenter},
                {QStringLiteral("AddDisc"), 800, flexAlignRightCenter},
                {QStringLiteral("TAX"), 800, flexAlignRightCenter},
                {QStringLiteral("Amount"), 1500, flexAlignRightCenter},
                {QStringLiteral("Material Center"), 2500, flexAlignLeftCenter},
                {QString(), 0, -1, true},
                {QStringLiteral("Bill Qty."), 1500, flexAlignRightCenter, true},
                {QStringLiteral("Bill Amount"), 1700, flexAlignRightCenter, true},
                {QString(), 0, -1, true}});
    // Only this layout widens the window.
    resize(width() + modTwips::Pixels(800), height());
    // This has to follow SetColumns, which lays out the columns whose visibility it changes.
    ApplyOptionalColumns();
    modAmountColumns::ShowGrouped(*Grid(), {qcol::MRP, qcol::Price, qcol::Disc, qcol::AddDisc, qcol::Tax, qcol::Amount});
    RestoreWidths(QStringLiteral("Query"), true);
}

void frmDisplayQuery::ApplyOptionalColumns()
{
    const clsCompany& company = CompanyObject();
    const auto inventory = company.ConfigInventory();
    const auto entry = company.ConfigVoucherEntry();
    const auto tax = company.ConfigSalesTax();
    const auto labels = company.ConfigInvLabel();
    // Read from the database each time, as the invoice window keeps it.
    const bool addDisc = MasterObject()
                             .GetCustomFieldValue(QStringLiteral("Config"), QStringLiteral("B1"),
                                                  clsMaster::Conditions{{QStringLiteral("RecType"), 8},
                                                                        {QStringLiteral("Type"), 0}})
                             .toBool();
    // A missing configuration object hides the centre, discount, tax and label columns, while the
    // unit column then stays visible. SwitchSummary calls this again on its way back to the detail
    // view, so it must set both states, hidden and shown, and not only hide.
    VSFlexGrid* grid = Grid();
    grid->setColHidden(qcol::Centre, !(inventory && inventory->MaintainMultiGodown()));
    // The same rule decides the query's MRP condition, so the column and the comparison agree on
    // whose MRP is meant.
    grid->setColHidden(qcol::MRP, !clsDisplayQuery::MRPShown(entry.get(), FormType()));
    grid->setColHidden(qcol::Disc, !(inventory && inventory->SepDiscountColumn()));
    grid->setColHidden(qcol::AddDisc, !addDisc);
    grid->setColHidden(qcol::Tax, !(tax && tax->SepTaxColumn()));
    grid->setColHidden(qcol::Label7, !(labels && labels->Apply7()));
    grid->setColHidden(qcol::Label6, !(labels && labels->Apply6()));
    grid->setColHidden(qcol::Unit, entry && entry->HideUnitInvVch());
}

void frmDisplayQuery::SetVoucherGrid()
{
    // The order must agree with the qvcol indexes used by FillVouchers. The narration column is
    // hidden and is not filled; the last column holds the voucher's code.
    SetColumns({{QStringLiteral("Date"), 1300, flexAlignCenterCenter, false, flexDTDate},
                {QStringLiteral("Vch/Bill No"), 1200, flexAlignCenterCenter},
                {QStringLiteral("Account"), 3500, flexAlignLeftCenter},
                {QStringLiteral("Debit"), 2100, flexAlignRightCenter},
                {QStringLiteral("Credit"), 2100, flexAlignRightCenter},
                {QStringLiteral("Short Narration"), 4000, flexAlignRightCenter, true},
                {QString(), 0, -1, true}});
    // The voucher lists keep widths of their own: seven columns saved under the invoice
    // layout's name would spoil its widths.
    RestoreWidths(QStringLiteral("QueryVch"), true);
}

void frmDisplayQuery::SetStockGrid()
{
    const auto labels = CompanyObject().ConfigInvLabel();
    struct Widths
    {
        int item, label7, label6, label5, qty, price, value;
    };
    // The first index tells whether prices are shown, the second whether values are. With prices
    // but no values, widths[1][0] gives the item 2800, the quantity 1500, the price 1500 and the
    // value 0, the last being a hidden column.
    static const Widths widths[2][2] = {{{3000, 1500, 2000, 1500, 2000, 0, 0}, {2700, 1200, 1700, 1200, 1500, 0, 1900}},
                                        {{2800, 1400, 1700, 1300, 1500, 1500, 0}, {2500, 900, 1700, 1100, 1100, 1100, 1800}}};
    const Widths& w = widths[m_displayPrice ? 1 : 0][m_displayValue ? 1 : 0];
    std::vector<ReportColumn> columns = {
        {QStringLiteral("Item Name"), w.item, flexAlignLeftCenter},
        {labels ? labels->Label7() : QString(), w.label7, flexAlignLeftCenter},
        {labels ? labels->Label6() : QString(), w.label6, flexAlignLeftCenter},
        {labels ? labels->Label5() : QString(), w.label5, flexAlignLeftCenter},
        {QStringLiteral("Qty."), w.qty, flexAlignRightCenter}};
    // One hidden column is added for each index from ItemCode up to Price, so that Price and Value
    // land on their own indexes. FillStock keeps the item code, the bar-code numbers and the MRP
    // in them.
    for (int c = qscol::ItemCode; c < qscol::Price; ++c)
        columns.push_back({QString(), 0, -1, true});
    // Price and Value keep their place even when hidden, so the column indexes are the same in all
    // four layouts.
    columns.push_back({QStringLiteral("Price"), w.price, flexAlignRightCenter, !m_displayPrice});
    columns.push_back({QStringLiteral("Value"), w.value, flexAlignRightCenter, !m_displayValue});
    SetColumns(columns);
    modAmountColumns::ShowGrouped(*Grid(), {qscol::Price, qscol::Value});
    RestoreWidths(QStringLiteral("FindStk"), true);
}

// ---- loading -------------------------------------------------------------------------------

void frmDisplayQuery::WriteCriteria(clsDisplayQuery& q) const
{
    // The criteria are read by property name. A property that was not set gives code 0 or an empty
    // text, which the query takes as no condition. A misspelt name would therefore drop its
    // criterion without any error.
    const auto code = [this](const char* name) { return qint32(property(name).toLongLong()); };
    const auto text = [this](const char* name) { return property(name).toString(); };
    // The caller says what a missing number means: 0 for the comparison values, -1 for the tax
    // percent and the discount bounds. A property that is set to 0 stays 0.
    const auto number = [this](const char* name, double none) {
        const QVariant v = property(name);
        return v.isValid() && !v.isNull() ? v.toDouble() : none;
    };
    q.setMCenterCode(code("MCenterCode"));
    q.setMCenterGroupString(text("MCenterGroupString"));
    q.setItemCode(code("ItemCode"));
    q.setItemGroupString(text("ItemGroupString"));
    q.setPriceOn(text("PriceOn"));
    q.setPriceCond(text("PriceCond"));
    q.setPrice(number("Price", 0));
    q.setMRPOn(text("MRPOn"));
    q.setMRPCond(text("MRPCond"));
    q.setMRP(number("MRP", 0));
    q.setAmountOn(text("AmountOn"));
    q.setAmountCond(text("AmountCond"));
    q.setAmount(number("Amount", 0));
    q.setQuantityOn(text("QuantityOn"));
    q.setQuantityCond(text("QuantityCond"));
    q.setQuantity(number("Quantity", 0));
    q.setShadeCode(code("ShadeCode"));
    q.setSizeCode(code("SizeCode"));
    q.setSoleCode(code("SoleCode"));
    q.setDepartmentCode(code("DepartmentCode"));
    q.setProdCompanyCode(code("ProdCompanyCode"));
    q.setProdTypeCode(code("ProdTypeCode"));
    q.setProdStyleCode(code("ProdStyleCode"));
    // These two come from the window's own members, the same ones SetStockGrid used, so the query
    // prices and values the lines exactly when the columns are shown.
    q.setDisplayPrice(m_displayPrice);
    q.setDisplayValue(m_displayValue);
    q.setSeriesCode(code("SeriesCode"));
    q.setAccountCode(code("AccountCode"));
    q.setAccountGroupString(text("AccountGroupString"));
    // The names differ here: the property is TransTypeCode, the query's criterion BillTypeCode.
    q.setBillTypeCode(code("TransTypeCode"));
    q.setSalesManCode(code("SalesManCode"));
    q.setLongNarration(text("LongNarration"));
    q.setLongNarrationCond(text("LongNarrationCond"));
    q.setItemNarration(text("ItemNarration"));
    q.setItemNarrationCond(text("ItemNarrationCond"));
    // A bound an opener leaves out is no bound (0 would be one).
    q.setTaxPercent(number("TaxPercent", -1));
    // A From of -1 leaves the range open below and a To of -1 leaves it open above. A From left at
    // 0 would be a real lower bound.
    q.setDiscountFrom(number("DiscountFrom", -1));
    q.setDiscountTo(number("DiscountTo", -1));
    q.setAddDiscFrom(number("AddDiscFrom", -1));
    q.setAddDiscTo(number("AddDiscTo", -1));
    q.setDiscAmtFrom(number("DiscAmtFrom", -1));
    q.setDiscAmtTo(number("DiscAmtTo", -1));
    q.setAddDiscAmtFrom(number("AddDiscAmtFrom", -1));
    q.setAddDiscAmtTo(number("AddDiscAmtTo", -1));
    q.setFromNumber(code("FromNumber"));
    q.setToNumber(code("ToNumber"));
    // A criteria window gives the reference date as a date; the query reads it day first.
    const QVariant refDate = property("RefDate");
    // 5 March 2024 is passed on as 05/03/2024. Any other type goes through as its text, and a
    // property that was not set gives an empty text, hence no condition.
    q.setRefDate(refDate.typeId() == QMetaType::QDate ? refDate.toDate().toString(QStringLiteral("dd/MM/yyyy"))
                                                      : refDate.toString());
    q.setRefNumber(text("RefNumber"));
}

void frmDisplayQuery::LoadReport()
{
    // The caption is written at each load, so a period changed by ChangePeriod shows at once.
    Label(1)->setText(QStringLiteral("From ") + modReportText::CaptionDate(StartingDate()) + QStringLiteral(" To ") +
                      modReportText::CaptionDate(EndingDate()));
    // Clearing comes before the early return, so a window without a list does not keep old rows.
    ClearReport();
    // No voucher or item code has been seen yet. The fill methods compare each row with this value
    // to find the first line of a group; left over from the last load, it could make the first
    // voucher lose its date and number.
    m_lastCode = 0;
    if (!m_known || m_kind == NoList)
        return;
    // A new query for each load takes the properties as they stand now and carries nothing over
    // from the load before.
    clsDisplayQuery query;
    WriteCriteria(query);
    std::optional<clsDisplayQuery::Rows> rows;
    // The stock query takes the ending date alone, since it gives a balance on a day; the other
    // two work on the whole period.
    if (m_kind == StockList)
        rows = query.GetState3(EndingDate());
    else if (m_kind == TransactionList)
        rows = query.GetState(FormType(), StartingDate(), EndingDate());
    else
        rows = query.GetState1(FormType(), StartingDate(), EndingDate());
    // A failed query (reported by the query) leaves no rows and no totals of an earlier list.
    FillDisplayGrid(m_kind, rows ? *rows : clsDisplayQuery::Rows());
}

void frmDisplayQuery::FillDisplayGrid(ListKind kind, const clsDisplayQuery::Rows& rows)
{
    ClearReport();
    // The count and the sums belong to one fill. They are reset here because the fill methods only
    // add to them.
    m_groupCount = 0;
    m_sumQuantity = m_sumAmount = 0;
    // The extra row is for the grand total that FillTransactions appends.
    EditRows().Reserve(int(rows.size()) + 1);
    switch (kind) {
    case TransactionList: FillTransactions(rows); break;
    case VoucherList: FillVouchers(rows); break;
    case StockList: FillStock(rows); break;
    case NoList: break;
    }
    // The text reads the count and sums, so it must come after the fill; the labels are placed
    // again because its length changes.
    WriteTotalsText(kind);
    PlaceLabels();
}

void frmDisplayQuery::FillTransactions(const clsDisplayQuery::Rows& rows)
{
    const clsCompany& company = CompanyObject();
    const auto inventory = company.ConfigInventory();
    const QString qtyFormat = inventory ? inventory->QtyFormatString() : QStringLiteral("#0.00");
    const int qtyDecimals = company.QtyDecimalPlace();
    const clsString& text = DataManager().String1();
    VSFlexGrid* grid = Grid();
    // The hidden item column is the sign of the summary view. Reading it from the grid lets a
    // reload fill the list in the view the user had chosen.
    const bool summary = grid->ColHidden(qcol::Item);
    const int lastCol = grid->Cols() - 1;
    for (const clsDisplayQuery& r : rows) {
        // A line is a head when its voucher differs from that of the line before. This needs a
        // voucher's lines to be adjacent, as the query orders them; a voucher split up would be
        // headed and counted twice.
        const bool head = r.Code() != m_lastCode;
        // Every type at once adds up what moves stock: in counts up, out down. One type lists
        // its own lines, a line of goods taken back (inventory code -1) against the others.
        const double sign = FormType() == 0 ? double(r.StockDirection()) : r.InventoryCode() == -1 ? -1.0 : 1.0;
        // With every type listed, a sale of 3 for 300 has direction -1 and shows -3 and -300. In a
        // list of one type it shows 3 and 300, and a line of 1 for 100 with inventory code -1
        // shows -1 and -100, so the sums become 2 and 200.
        std::vector<QString> cells(qcol::Count);
        if (head) {
            cells[qcol::Date] = modReportText::CellDate(r.VchDate());
            cells[qcol::Type] = r.VchType() >= 1 && r.VchType() <= 34 ? modGloble::VoucherTypeCode(r.VchType()) : QString();
            cells[qcol::Number] = r.VchNumber();
            cells[qcol::Party] = r.AccountName();
            cells[qcol::BillQty] = QueryFixed(r.TotalQty());
            cells[qcol::BillAmount] = QueryGrouped(r.TotalBillAmount());
        }
        // Every type at once names each line's own centre (a transfer's two sides differ).
        if (head || FormType() == 0)
            cells[qcol::Centre] = r.MCenterName();
        cells[qcol::Item] = r.ItemName();
        cells[qcol::Label7] = r.SizeName();
        cells[qcol::Label6] = r.ShadeName();
        cells[qcol::Qty] = text.RoundIt(sign * r.Quantity(), qtyFormat, qtyDecimals);
        cells[qcol::Unit] = r.UnitName();
        cells[qcol::MRP] = QueryFixed(sign * r.MRP());
        cells[qcol::Price] = QueryFixed(sign * r.Price1());
        cells[qcol::Disc] = QueryFixed(sign * r.DiscountAmt());
        cells[qcol::AddDisc] = QueryFixed(sign * r.AddDiscAmt());
        cells[qcol::Tax] = QueryFixed(sign * r.TaxAmount());
        cells[qcol::Amount] = QueryFixed(sign * r.Amount());
        // Code and type go into every row, not only the head, so a detail line can be traced to
        // its voucher as well.
        cells[qcol::Code] = QString::number(r.Code());
        cells[qcol::VchType] = QString::number(r.VchType());

        // The row kind drives the summary view: Entry lines stay visible and Detail lines are
        // hidden. Type and code are what OpenVoucher later reads from the current row.
        clsReportRow line(head ? clsReportRow::Entry : clsReportRow::Detail, r.VchType(), r.Code());
        line.setVchDate(r.VchDate());
        // The model keeps full precision for the totals, while the cells hold rounded texts. MRP
        // and price are multiplied by the quantity here: at a price of 100 and a quantity of 3 the
        // cell shows 100.00 and the model holds 300. ModelSortKey leaves these two columns out for
        // that reason.
        line.setAmount(qcol::Qty, sign * r.Quantity());
        line.setAmount(qcol::Amount, sign * r.Amount());
        line.setAmount(qcol::MRP, sign * r.MRP() * r.Quantity());
        line.setAmount(qcol::Price, sign * r.Price1() * r.Quantity());
        line.setAmount(qcol::Disc, sign * r.DiscountAmt());
        line.setAmount(qcol::AddDisc, sign * r.AddDiscAmt());
        line.setAmount(qcol::Tax, sign * r.TaxAmount());
        // The bill figures are those of the whole voucher and are recorded on its first line only.
        // A voucher of three lines would otherwise count three times in the totals.
        if (head) {
            line.setAmount(qcol::BillQty, r.TotalQty());
            line.setAmount(qcol::BillAmount, r.TotalBillAmount());
            m_lastCode = r.Code();
            ++m_groupCount;
        }
        // The cells and the line are moved into the report, so neither may be used below this
        // point; the row number is what the hiding and colouring need.
        const int row = AddReportRow(std::move(cells), std::move(line));
        // The summary view shows a voucher's first line only, also after a reload.
        if (!head && summary)
            HideRow(row, true);
        // Code -2 changes only the look of the line. Code -1 also turns its sign in a list of one
        // type, as worked out at the top of the loop.
        if (r.InventoryCode() == -1 || r.InventoryCode() == -2) {
            grid->setCell(flexcpForeColor, row, 0, row, lastCol, r.InventoryCode() == -1 ? kQueryBlueLine : kQueryRedLine);
            grid->setCell(flexcpFontBold, row, 0, row, lastCol, true);
            grid->setCell(flexcpFontItalic, row, 0, row, lastCol, true);
        }
        m_sumQuantity += sign * r.Quantity();
        m_sumAmount += sign * r.Amount();
    }
    AddGrandTotal();
}

void frmDisplayQuery::AddGrandTotal()
{
    // A negative result means that there is no totals row, so nothing is left to format.
    const int row = AddTotalsRow({qcol::Qty, qcol::MRP, qcol::Price, qcol::Disc, qcol::AddDisc, qcol::Tax, qcol::Amount,
                                  qcol::BillQty, qcol::BillAmount});
    if (row < 0)
        return;
    const clsCompany& company = CompanyObject();
    const auto inventory = company.ConfigInventory();
    const auto entry = company.ConfigVoucherEntry();
    const clsString& text = DataManager().String1();
    // Three decimals are used for all money totals when the voucher entry settings ask for
    // three-digit prices, and two otherwise or when there are no settings.
    const bool three = entry && entry->Price3Digit();
    const QString format = three ? QStringLiteral("#0.000") : QStringLiteral("#0.00");
    const int decimals = three ? 3 : 2;
    VSFlexGrid* grid = Grid();
    // The totals are the lines' numbers, rounded once for display (never re-read from the
    // rounded or grouped cell texts).
    grid->setTextMatrix(row, qcol::Qty,
                        text.RoundIt(m_sumQuantity, inventory ? inventory->QtyFormatString() : QStringLiteral("#0.00"),
                                     company.QtyDecimalPlace()));
    // The totals come from the model of the totals row; if that is missing, each shows as zero.
    const clsReportRow* totals = ReportRow(row);
    for (int c : {qcol::Disc, qcol::AddDisc, qcol::Tax, qcol::Amount, qcol::BillQty, qcol::BillAmount})
        grid->setTextMatrix(row, c, text.RoundIt(totals ? totals->Amount(c) : 0.0, format, decimals));
    // A price or an MRP is a rate: it has no total. Every type at once lists purchases at cost
    // beside sales at their price, so only the quantity (the stock moved) adds up there.
    std::vector<int> blank{qcol::MRP, qcol::Price, qcol::Centre, qcol::Code, qcol::VchType};
    // These columns were summed above all the same; for every type at once they are emptied
    // afterwards, so this must stay after the loop that writes them.
    if (FormType() == 0)
        blank.insert(blank.end(), {qcol::Disc, qcol::AddDisc, qcol::Tax, qcol::Amount, qcol::BillQty, qcol::BillAmount});
    for (int c : blank)
        grid->setTextMatrix(row, c, QString());
    grid->setCell(flexcpBackColor, row, 0, row, grid->Cols() - 1, kQueryTotalLine);
}

void frmDisplayQuery::FillVouchers(const clsDisplayQuery::Rows& rows)
{
    for (const clsDisplayQuery& r : rows) {
        // As in the invoice list, the first line of a voucher carries the date and number and adds
        // one to the count; the further ledger lines leave both cells blank.
        const bool head = r.Code() != m_lastCode;
        std::vector<QString> cells(qvcol::Count);
        if (head) {
            cells[qvcol::Date] = modReportText::CellDate(r.VchDate());
            cells[qvcol::Number] = r.VchNumber();
            m_lastCode = r.Code();
            ++m_groupCount;
        }
        cells[qvcol::Account] = r.AccountName();
        // The query gives the debit in Amount and the credit in Quantity. Zero is shown as blank,
        // so a line with only a debit leaves its credit cell empty.
        cells[qvcol::Debit] = QueryGrouped(r.Amount(), true);
        cells[qvcol::Credit] = QueryGrouped(r.Quantity(), true);
        cells[qvcol::Code] = QString::number(r.Code());
        // The rows of this query carry no voucher type, so the list's own form type is stored for
        // each line.
        clsReportRow line(head ? clsReportRow::Entry : clsReportRow::Detail, FormType(), r.Code());
        line.setVchDate(r.VchDate());
        line.setAmount(qvcol::Debit, r.Amount());
        line.setAmount(qvcol::Credit, r.Quantity());
        AddReportRow(std::move(cells), std::move(line));
    }
}

void frmDisplayQuery::FillStock(const clsDisplayQuery::Rows& rows)
{
    for (const clsDisplayQuery& r : rows) {
        // Lines are grouped by item here. The item name and the sole appear on its first line
        // only, while size, shade and quantity appear on each line.
        const bool head = r.ItemCode() != m_lastCode;
        std::vector<QString> cells(qscol::Count);
        if (head) {
            cells[qscol::Item] = r.ItemName();
            cells[qscol::Label5] = r.AccountGroupString();
            m_lastCode = r.ItemCode();
            ++m_groupCount;
        }
        // The stock query returns the size name in AccountName and the shade name in MCenterName.
        cells[qscol::Label7] = r.AccountName();
        cells[qscol::Label6] = r.MCenterName();
        cells[qscol::Qty] = QueryGrouped(r.Quantity());
        cells[qscol::ItemCode] = QString::number(r.ItemCode());
        // These hidden cells hold the bar-code numbers of item, shade and size, in that order,
        // followed by the MRP. Their indexes lie between ItemCode and Price, where SetStockGrid
        // made room for them.
        cells[6] = QString::number(r.InventoryCode());
        cells[7] = QString::number(r.ShadeCode());
        cells[8] = QString::number(r.SizeCode());
        cells[9] = modReportText::Plain(r.MRP());
        cells[qscol::Price] = QueryFixed(r.Price());
        cells[qscol::Value] = QueryFixed(r.Amount());
        // An item's further sizes and shades sort with it; the line names no voucher.
        clsReportRow line(head ? clsReportRow::Entry : clsReportRow::Detail, 0, 0);
        line.setAmount(qscol::Qty, r.Quantity());
        line.setAmount(qscol::Price, r.Price());
        line.setAmount(qscol::Value, r.Amount());
        AddReportRow(std::move(cells), std::move(line));
        // This list gets no totals row; the sums are shown only in the label text that
        // WriteTotalsText writes.
        m_sumQuantity += r.Quantity();
        m_sumAmount += r.Amount();
    }
}

void frmDisplayQuery::WriteTotalsText(ListKind kind)
{
    const QString five(5, QLatin1Char(' '));
    switch (kind) {
    // The count is that of head lines, so an invoice with several items counts once.
    case TransactionList:
        // Every type at once: no amount, which would net costs against sale values.
        Label(5)->setText(QStringLiteral("No of Display Invoice : %1").arg(m_groupCount) + five +
                          QStringLiteral(" Total Quantity : ") + QueryGrouped(m_sumQuantity) +
                          (FormType() == 0 ? QString()
                                           : five + QStringLiteral(" Total Amount : ") + QueryGrouped(m_sumAmount)));
        break;
    case VoucherList:
        Label(5)->setText(QStringLiteral("No of Display Voucher : %1").arg(m_groupCount));
        break;
    case StockList:
        Label(5)->setText(QStringLiteral("No of Display Items:%1").arg(m_groupCount) + QStringLiteral("  Total Quantity:") +
                          QueryGrouped(m_sumQuantity) + QStringLiteral("  Total Amount:") + QueryGrouped(m_sumAmount));
        break;
    case NoList:
        break;
    }
}

bool frmDisplayQuery::ModelSortKey(const clsReportRow& line, int column, double& key) const
{
    // False means that the model has no key for this cell. The totals line has none, so it is not
    // ranked by its sums.
    if (line.RowKind() == clsReportRow::Total)
        return false;
    if (m_kind != StockList && column == 0 && line.VchDate().isValid()) {
        // The date cell is blank on a voucher's further lines, but each model line has its date.
        // The Julian day gives a number in date order: 1 January 2000 is 2451545 and the next day
        // 2451546.
        key = double(line.VchDate().toJulianDay());
        return true;
    }
    // The invoice layout's MRP and Price columns keep values in the model, not the cells' prices.
    if (m_kind == TransactionList && (column == qcol::MRP || column == qcol::Price))
        return false;
    // A column without a recorded amount falls through to false, for example the bill quantity on
    // a detail line.
    for (const auto& [col, value] : line.Amounts())
        if (col == column) {
            key = value;
            return true;
        }
    return false;
}

// ---- reload --------------------------------------------------------------------------------

void frmDisplayQuery::ReLoadDisplayData()
{
    VSFlexGrid* grid = Grid();
    const int row = grid->Row();
    // The voucher code is read before Reload, because the reload clears the rows and their model
    // lines.
    const qint32 code = CurrentVoucherCode();
    setRememberedRow(row);
    Reload();
    // Back on the voucher that was current while it is still listed (its rows may have moved).
    if (code != 0 && !IsStockList()) {
        const clsReportRow* there = ReportRow(grid->Row());
        // When the row that is current after the reload already belongs to the voucher, the
        // selection is left alone, which keeps the user on the same line of it.
        if (!(there && there->IsVoucher() && there->VchCode() == code)) {
            for (int r = grid->FixedRows(); r < grid->Rows(); ++r) {
                const clsReportRow* line = ReportRow(r);
                // Hidden rows are passed over, so in the summary view the search ends on the
                // voucher's visible first line. If the voucher is no longer listed, the current
                // row stays as the reload left it.
                if (line && line->IsVoucher() && line->VchCode() == code && !grid->RowHidden(r)) {
                    grid->Select(r, grid->Col());
                    grid->ShowCell(r, grid->Col());
                    setRememberedRow(r);
                    break;
                }
            }
        }
    }
    MarkSortHeading();
}

void frmDisplayQuery::MarkSortHeading()
{
    // One red heading: the column the list is on.
    VSFlexGrid* grid = Grid();
    // A window without a layout may have no columns or no heading row, and there is nothing to
    // colour then.
    if (grid->Cols() == 0 || grid->FixedRows() == 0)
        return;
    // The whole heading goes back to its plain colour first, since the column marked last is not
    // remembered.
    grid->setCell(flexcpBackColor, 0, 0, 0, grid->Cols() - 1, FixedRowColour());
    const int col = grid->Col();
    if (col >= 0 && col < grid->Cols())
        grid->setCell(flexcpBackColor, 0, col, 0, col, CurrentColumnColour());
}

// ---- keys ----------------------------------------------------------------------------------

bool frmDisplayQuery::ListKey(QKeyEvent* event)
{
    // The keypad flag is masked out so that it cannot spoil the exact comparisons with no modifier
    // or with Alt below.
    const Qt::KeyboardModifiers shift = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    // Esc closes the window whatever modifiers are held.
    if (key == Qt::Key_Escape) {
        close();
        return true;
    }
    // Alt+B belongs to the current stock list; on the other lists the key goes on to the grid.
    if (key == Qt::Key_B && shift == Qt::AltModifier) {
        // False tells the caller that the key was not used; true ends its handling here.
        if (!IsStockList())
            return false;
        PrintStockBarCodes();
        return true;
    }
    // Modifiers are not looked at for these three keys. The double click arrives here too, as a
    // Return key.
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
        OpenVoucher();
        return true;
    }
    if (key == Qt::Key_F1 && shift == Qt::AltModifier) {
        SwitchSummary();
        return true;
    }
    if (key == Qt::Key_F2 && (shift == Qt::NoModifier || shift == Qt::AltModifier)) {
        ChangePeriod();
        return true;
    }
    return false;
}

qint32 frmDisplayQuery::CurrentVoucherCode(qint32* vchType) const
{
    const VSFlexGrid* grid = Grid();
    const clsReportRow* line = ReportRow(grid->Row());
    // Rows without a model line and rows that are no voucher, such as the totals, give 0. The type
    // passed by the caller is then left unchanged, so it should be initialised.
    if (!line || !line->IsVoucher())
        return 0;
    if (vchType)
        *vchType = line->VchType();
    return line->VchCode();
}

void frmDisplayQuery::OpenVoucher()
{
    if (IsStockList() || !m_known)
        return;
    FormTypeInfo info;
    // The result need not be tested: m_known already shows that the type is in the table.
    FormTypeOf(FormType(), info);
    qint32 rowType = 0;
    const qint32 code = CurrentVoucherCode(&rowType);
    if (!info.entryWindow || code == 0)
        return;
    // The list of every invoice opens each voucher as its own type.
    const int type = FormType() == 0 ? rowType : FormType();
    // The right to modify is checked for the voucher's own type, which in the list of all invoices
    // can differ from row to row.
    if (!modWindowRights::MayModifyVoucher(type))
        return;
    clsWindowOpener::PropertyList properties{{QStringLiteral("FormType"), type},
                                             {QStringLiteral("InvoiceCode"), code},
                                             {QStringLiteral("SubForm"), true}};
    // The list is reloaded only when Open returns true; otherwise rows and selection stay as they
    // are.
    if (clsWindowOpener::Open(QString::fromLatin1(info.entryWindow), properties, this))
        ReLoadDisplayData();
}

void frmDisplayQuery::SwitchSummary()
{
    if (IsStockList() || m_kind != TransactionList || FormType() == 5)
        return;
    VSFlexGrid* grid = Grid();
    ShowBusy(QStringLiteral("Change Display Setting ..."));
    // The bill columns are visible only in the summary view, so a hidden bill quantity means that
    // the list is in detail view and is to be summarised now.
    const bool toSummary = grid->ColHidden(qcol::BillQty);
    // The loop relies on the qcol indexes from Item to Amount being one unbroken range. Going
    // back, it shows all of them, even those the settings turn off, and ApplyOptionalColumns then
    // hides these again.
    for (int c = qcol::Item; c <= qcol::Amount; ++c)
        grid->setColHidden(c, toSummary);
    grid->setColHidden(qcol::BillQty, !toSummary);
    grid->setColHidden(qcol::BillAmount, !toSummary);
    if (!toSummary)
        ApplyOptionalColumns();
    const int rows = grid->Rows();
    // The earlier redraw state is kept and put back, so a caller that had already switched drawing
    // off does not get it switched on here.
    const bool redraw = grid->Redraw();
    grid->setRedraw(false);
    for (int r = grid->FixedRows(); r < rows; ++r) {
        const clsReportRow* line = ReportRow(r);
        // In the detail view the condition is false for each row, so all of them are shown again.
        // The totals row is no Detail line and stays visible in both views.
        HideRow(r, toSummary && line && line->RowKind() == clsReportRow::Detail);
    }
    grid->setRedraw(redraw);
    // Stay on the current voucher: its first row in the summary view.
    int row = grid->Row();
    const clsReportRow* line = ReportRow(row);
    // A detail row may have just been hidden. The search goes upwards to the Entry line with the
    // same voucher code; from the third line of a voucher it moves up two rows.
    if (line && line->RowKind() == clsReportRow::Detail) {
        for (int r = row - 1; r >= grid->FixedRows(); --r) {
            const clsReportRow* above = ReportRow(r);
            if (above && above->RowKind() == clsReportRow::Entry && above->VchCode() == line->VchCode()) {
                row = r;
                break;
            }
        }
    }
    // If the row is hidden even so, the first row below the heading is taken, or row 0 when the
    // list is empty.
    if (row >= grid->FixedRows() && row < rows && grid->RowHidden(row))
        row = rows > grid->FixedRows() ? grid->FixedRows() : 0;
    if (row < rows && grid->Cols() > 0) {
        int col = grid->Col();
        // The column may have been hidden as well, for example Item in the summary view; the date
        // column is outside the switched range.
        if (grid->ColHidden(col))
            col = qcol::Date;
        grid->Select(row, col);
        grid->ShowCell(row, col);
    }
    HideBusy();
}

void frmDisplayQuery::ChangePeriod()
{
    if (IsStockList()) {
        // A stock list has a single date, its ending date. The dialog is given it as starting date
        // and hands the new one back in the same field.
        frmDate dialog(this);
        dialog.setFormType(frmDate::SingleDate);
        dialog.setStartingDate(EndingDate());
        dialog.Show();
        // A form type other than 0 after Show leaves the date and the list unchanged.
        if (dialog.FormType() != 0)
            return;
        setEndingDate(dialog.StartingDate());
    } else if (!AskNewPeriod()) {
        return;
    }
    // Reached only with a new date or period; the reload runs the query again and looks for the
    // voucher that was current before.
    ReLoadDisplayData();
}
