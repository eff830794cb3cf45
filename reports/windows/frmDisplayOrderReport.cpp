/*
 * Shows how far one party's orders have been supplied, item by item, with a total row at the end.
 * The set-up settles the order period, the transaction period and the columns; each load clears
 * the report, asks m_data for the rows and passes them to FillDisplayGrid. That method keeps a
 * line in two forms, as texts for the cells and as numbers in a clsReportRow, and sorting and the
 * labels work from the numbers. The keys that change a period or save a voucher end in
 * ReLoadDisplayData, so the next load picks up the members as they then stand.
 */
#include "frmDisplayOrderReport.h"

#include "VSFlexGrid.h"
#include "VSFlexGridConstants.h"
#include "clsBankStatmentPrint.h"
#include "clsCompany.h"
#include "clsConfigFeatureInventory.h"
#include "clsDataManager.h"
#include "clsError.h"
#include "clsGridPrintRows.h"
#include "clsInformation.h"
#include "clsRecordColumn.h"
#include "clsReportPrintFile.h"
#include "clsString.h"
#include "clsWindowOpener.h"
#include "modBusy.h"
#include "modCommon.h"
#include "modWindowRights.h"

#include <QKeyEvent>
#include <QLabel>
#include <algorithm>
#include <cmath>

namespace {

// This number serves both the rights check and the FormType of the entry window; the two uses must
// agree, or the right tested would belong to another kind of voucher.
constexpr int kOrderContra = 15;

// Formats the total row and the labels below the grid, so the same sum reads alike in both places.
QString OrderFigure(double value)
{
    return DataManager().String1().ChangeInThousand(value, 2, false);
}

// Rounds halves away from zero: 12.3456 at 2 decimals becomes 1234.56, then 1235, then 12.35.
// Adding 0.0 turns a negative zero into a plain one: -0.001 would otherwise stay -0.0 and could be
// shown with a minus sign.
double OrderRounded(double value, int decimals)
{
    const double factor = std::pow(10.0, decimals);
    return std::round(value * factor) / factor + 0.0;
}

} // namespace

frmDisplayOrderReport::frmDisplayOrderReport(QWidget* owner) : frmReportWindow(owner, "frmDisplayOrderReport")
{
    setWindowTitle(QStringLiteral("Order Status"));
    SortOnHeadingClick(true);
}

frmDisplayOrderReport::~frmDisplayOrderReport() = default;

// A date that is left unset here is filled from the order period in SetUpReport.
void frmDisplayOrderReport::setTransDate1Value(const QVariant& value)
{
    m_transDate1 = clsRecordColumn::StoredDate(value);
}

void frmDisplayOrderReport::setTransDate2Value(const QVariant& value)
{
    m_transDate2 = clsRecordColumn::StoredDate(value);
}

QString frmDisplayOrderReport::PrintFileName() const
{
    return clsBankStatmentPrint::FileName;
}

// ---- set-up and loading ----------------------------------------------------------------------

bool frmDisplayOrderReport::SetUpReport()
{
    // Whatever is thrown during the set-up is reported and answered with false, like a wrong mode.
    try {
        // setMode stores capitals, so the opener may write the mode in either case; a window
        // opened without a mode is refused here.
        if (m_mode != QLatin1String("ORDER_REP_PARTY")) {
            modGloble::ShowMessage(QStringLiteral("Invalid Value"), clsInformation::IconStop,
                                   clsInformation::StyleOk);
            return false;
        }
        // The order period has to be settled first, because the transaction dates below fall back
        // on it.
        ResolvePeriod(false);
        StepBusy(QStringLiteral("Load Detail . . ."));
        // The transaction period is the order period unless the opener gave one.
        if (IsNoDate(m_transDate1))
            m_transDate1 = StartingDate();
        // Each end is tested on its own, so an opener that gives just the first date gets the
        // order period's end for the second.
        if (IsNoDate(m_transDate2))
            m_transDate2 = EndingDate();
        SetTitle(QStringLiteral("Order Status - Party Wise"));
        // The sequence must follow the Column enum, whose numbers address the cells, the amounts
        // and the labels; the last, hidden column is ColHidden.
        SetColumns({{QStringLiteral("Item Name"), 3200, flexAlignLeftCenter},
                    {QStringLiteral("Unit"), 700, flexAlignLeftCenter},
                    {QStringLiteral("Order Qty"), 1600, flexAlignRightCenter, false, flexDTCurrency},
                    {QStringLiteral("Trans Qty"), 1600, flexAlignRightCenter, false, flexDTCurrency},
                    {QStringLiteral("Balance"), 1600, flexAlignRightCenter, false, flexDTCurrency},
                    {QStringLiteral("Supply(%)"), 1500, flexAlignRightCenter, false, flexDTCurrency},
                    {QString(), 0, -1, true}});
        // The saved widths come before the labels are placed, as a label's place depends on the
        // widths of the columns.
        RestoreWidths(QStringLiteral("OrdStAcc"), true);
        // Each total under its own column.
        PlaceUnderColumn(2, ColOrdered, 0);
        PlaceUnderColumn(3, ColTransacted, 0);
        Label(2)->show();
        Label(3)->show();
        SetHeadingLine(QString());
        SetHelpLine(QStringLiteral("F2=>OrderDate  Alt+F2=>TransDate  Alt+I=>AddInv"));
        return true;
    } catch (...) {
        DataManager().Error().ErrorHandler(objectName(), QStringLiteral("CheckFormType"));
    }
    return false;
}

void frmDisplayOrderReport::LoadReport()
{
    // The old lines and figures go before the load starts: if it fails, FillDisplayGrid returns at
    // once and the grid stays empty above totals of 0.00.
    ClearReport();
    for (int label : {2, 3, 5})
        Label(label)->setText(QStringLiteral("0.00"));
    SetHeadingLine(QStringLiteral("Account Name : ") + m_accountName);
    FillDisplayGrid(m_data.LoadOrderPartyWise(m_accountCode, StartingDate(), EndingDate(), m_transDate1,
                                              m_transDate2, m_optionValue1));
    PlaceLabels();
}

void frmDisplayOrderReport::FillDisplayGrid(const std::optional<clsDisplayOrderReport::Rows>& rows)
{
    // A load that failed has said so and shows nothing.
    if (!rows)
        return;
    const clsCompany& company = CompanyObject();
    // The clamp keeps the power of ten in OrderRounded between 1 and 1,000,000,000, whatever the
    // company's setting holds.
    const int decimals = std::clamp(company.QtyDecimalPlace(), 0, 9);
    const auto inventory = company.ConfigInventory();
    const QString format = inventory ? inventory->QtyFormatString() : QString();
    const clsString& text = DataManager().String1();
    // One more than the rows, for the total line.
    EditRows().Reserve(int(rows->size()) + 1);
    int count = 0;
    for (const clsDisplayOrderReport::Row& row : *rows) {
        // Each line at the quantity decimals, the balance taken before rounding.
        const double ordered = OrderRounded(row.Debit, decimals);
        const double transacted = OrderRounded(row.Credit, decimals);
        // At 0 decimals, 10.4 ordered and 5.6 transacted show as 10 and 6, but the balance is 4.8
        // and shows as 5, not 4. Supplying more than was ordered makes it negative.
        const double balance = OrderRounded(row.Debit - row.Credit, decimals);
        // An item transacted without an order has nothing to divide by and gets 0. With 8 ordered
        // and 3 transacted the share is 37.5; it passes 100 when more is supplied than ordered.
        const double supply = row.Debit != 0 ? OrderRounded(row.Credit / row.Debit * 100, 2) : 0.0;
        clsReportRow line(clsReportRow::Entry, 0, 0);
        line.setAmount(ColOrdered, ordered);
        line.setAmount(ColTransacted, transacted);
        line.setAmount(ColBalance, balance);
        line.setAmount(ColSupply, supply);
        // The texts stand in the order of the Column enum, with an empty one for ColHidden. The
        // quantities go to RoundIt unrounded, so they are rounded once and not twice.
        AddReportRow(std::vector<QString>{row.AccountName, row.UnitName,
                                          text.RoundIt(row.Debit, format, decimals),
                                          text.RoundIt(row.Credit, format, decimals),
                                          text.RoundIt(row.Debit - row.Credit, format, decimals),
                                          row.Debit != 0 ? text.RoundIt(supply, QStringLiteral("#0.00"), 2)
                                                         : QStringLiteral("0.00"),
                                          QString()},
                     std::move(line));
        if (++count % 300 == 0)
            StepBusyNoText();
    }
    const int totals = AddTotalsRow({ColOrdered, ColTransacted, ColBalance, ColSupply});
    // A negative index means that no total row was added, so there are no cells to write.
    if (totals >= 0)
        for (int column : {ColOrdered, ColTransacted, ColBalance, ColSupply})
            Grid()->setTextMatrix(totals, column, OrderFigure(ReportRow(totals)->Amount(column)));
    // The labels from the same numbers as the total line.
    Label(2)->setText(OrderFigure(Rows().Sum(ColOrdered)));
    Label(3)->setText(OrderFigure(Rows().Sum(ColTransacted)));
}

// Gives the stored number as the sort key of the four figure columns; compared as text, "9.00"
// would come after "10.00". False for the item and the unit means that they have no numeric key.
bool frmDisplayOrderReport::ModelSortKey(const clsReportRow& line, int column, double& key) const
{
    if (column < ColOrdered || column > ColSupply)
        return false;
    key = line.Amount(column);
    return true;
}

// ---- keys ------------------------------------------------------------------------------------

bool frmDisplayOrderReport::ListKey(QKeyEvent* event)
{
    // Keys of the numeric pad carry an extra modifier that would make the comparisons below fail.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    if (mods == Qt::ControlModifier && key == Qt::Key_S) {
        SwitchMultiSelection();
        return true;
    }
    if (key == Qt::Key_F2 && mods == Qt::NoModifier) {
        if (AskNewPeriod())
            ReLoadDisplayData();
        return true;
    }
    if (key == Qt::Key_F2 && mods == Qt::AltModifier) {
        // Changes the transaction period alone; the order period stays as it is.
        if (AskPeriod(m_transDate1, m_transDate2, QStringLiteral("Transaction Period")))
            ReLoadDisplayData();
        return true;
    }
    if (key == Qt::Key_A && mods == Qt::AltModifier) {
        AddContraVoucher();
        return true;
    }
    // An order status line stands for no voucher: Enter opens nothing.
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_F6;
}

void frmDisplayOrderReport::AddContraVoucher()
{
    const QString window = QStringLiteral("frmTransVoucherAdd");
    // The right is asked for before anything opens, so a refusal leaves the report untouched.
    if (!modWindowRights::MayEnterVoucher(kOrderContra))
        return;
    clsWindowOpener::PropertyList properties{{QStringLiteral("FormType"), kOrderContra},
                                             {QStringLiteral("SubForm"), true}};
    // Loads again only after a voucher was saved there.
    if (OpenEntryWindow(window, properties) == 1)
        ReLoadDisplayData();
}

// ---- printing --------------------------------------------------------------------------------

bool frmDisplayOrderReport::ReadyToPrint(bool preview)
{
    Q_UNUSED(preview);
    // The same reserve goes into the test and into the message, so the user is told the limit that
    // was applied.
    if (clsReportPrintFile::PageLengthFits(clsBankStatmentPrint::Reserve))
        return true;
    modGloble::ShowMessage(clsReportPrintFile::PageLengthMessage(clsBankStatmentPrint::Reserve),
                           clsInformation::IconWarning, clsInformation::StyleOk);
    return false;
}

void frmDisplayOrderReport::WritePrintFile(const PrintOptions& options)
{
    // The texts come from the grid, the numbers through the callback from the report's lines. The
    // local must outlive the print object that is built on it.
    const clsGridPrintRows rows(*Grid());
    // The order period on every page, whatever the transaction period.
    clsBankStatmentPrint(rows, options, StartingDate(), EndingDate())
        .PrintBankEntries(
            PrintedRowCount(), [this](int row, int column) { return ModelAmount(row, column); },
            clsBankStatmentPrint::OrderStatus());
}
