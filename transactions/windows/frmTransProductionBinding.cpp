// The production window and its records: a stored voucher shown through the records' events,
// header, lines of both grids and sundries.
#include "frmTransProduction.h"
#include "modInvoiceCells.h"
#include "modProductionColumns.h"

#include "SmartComboList.h"
#include "SmartTextBox.h"
#include "clsCompany.h"
#include "clsConfigFeatureInventory.h"
#include "clsConfigFeatureVoucherEntry.h"
#include "clsConstants.h"
#include "clsDataManager.h"
#include "clsEntryNumber.h"
#include "clsMaster.h"
#include "clsString.h"
#include "modEntryFunction.h"
#include "modInvoiceColumns.h"
#include "ui/VSFlexGrid.h"

#include <QColor>
#include <QLabel>
#include <stdexcept>

namespace col = modInvoiceColumns;
namespace prod = modProductionColumns;

// Showing a stored voucher runs as a chain of record events, each stage starting the next. The
// header record fills the header controls and empties the grids, its Loaded event starts the
// lines, the end of the lines starts the sundries, and the end of the sundries starts the totals.
// Lines arrive one at a time and are routed by their serial number to the produced or the
// raw-material grid. The handlers must be joined before a record is loaded, since they alone carry
// the data to the window.
void frmTransProduction::JoinRecords()
{
    m_master.Events().ClassToControl = [this] {
        // Set outside the guarded fill, so the flag records that a header arrived, whatever
        // becomes of filling its controls.
        m_headerShown = true;
        Guarded("objTransInvoiceMaster_ClassToControl", [this] {
            HeaderToControls();
            ShowCurrentBalance();
        });
    };
    // Lines load only under a header that was read: a stale header shows no lines.
    m_master.Events().Loaded = [this] {
        if (!m_headerShown)
            return;
        // The lines are found by the header's code and type, so both are handed over before the
        // load starts.
        m_detail.setCode(m_master.Code());
        m_detail.setVchType(m_master.VchType());
        m_detail.Load1();
    };
    m_detail.Events().ClassToControl = [this] {
        Guarded("objTransInvoiceDetail_ClassToControl", [this] { LineToGrid(); });
    };
    m_detail.Events().Loaded = [this] {
        m_sundry.setCode(m_detail.Code());
        m_sundry.Load1();
    };
    // Serves item entry, not the showing of a stored voucher: CommitItem asks the record for an
    // item's defaults and the answer comes back here. The receiving method writes to row m_editRow
    // of the grid in use, so both must be chosen before the request.
    m_detail.Events().LoadItemDetail = [this](long& unitCode, QString& unitName, double& price, double& mrp,
                                              QString& itemType, long& saleAccount, long& purchaseAccount,
                                              long& taxable, double&, double& defaultQty, double&, int&, double&) {
        objTransInvoiceDetail_LoadItemDetail(unitCode, unitName, price, mrp, itemType, saleAccount, purchaseAccount,
                                             taxable, defaultQty);
    };
    m_sundry.Events().ClassToControl = [this] {
        Guarded("objTransInvoiceSundry_ClassToControl", [this] { SundryToGrid(false); });
    };
    m_sundry.Events().LastSundryDetail = [this] {
        Guarded("objTransInvoiceSundry_LastSundryDetail", [this] { SundryToGrid(true); });
    };
    // The bill total includes the sundries, so the totals wait until the last of them is in the
    // grid.
    m_sundry.Events().Loaded = [this] { CalculateProduction(); };
}

void frmTransProduction::HeaderToControls()
{
    namespace H = col::Header;
    clsString& text = DataManager().String1();
    lblCancelled->setVisible(m_master.IsCancelled());
    modEntryFunction::DataCombo_Let(*Combo(H::Series), *ComboList(H::Series), m_master.SeriesName());
    modEntryFunction::TextBox_Let(*Text(H::Date), m_master.VchDate());
    Label(col::Label::DateWeekDay)
        ->setText(QLatin1Char('(') + text.GetWeekDay(m_master.VchDate(), QStringLiteral("H")) + QLatin1Char(')'));
    ShowVoucherNumber(m_master.VchNumber());
    modEntryFunction::DataCombo_Let(*Combo(FirstCentreField), *ComboList(FirstCentreField), m_master.AccountName());
    modEntryFunction::DataCombo_Let(*Combo(H::MatCentre), *ComboList(H::MatCentre), m_master.MatCntName());
    Text(H::Narration)->setText(m_master.Narration());
    // A material centre is no account: its balance line shows nothing owed.
    Label(col::Label::Balance)->setText(QStringLiteral("Current Balance = 0.00"));
    // Emptied while the header is shown, before the first line arrives; clearing any later would
    // wipe lines already placed.
    ClearItemGrids();
    vsfSundryDetail->Clear(flexClearScrollable, flexClearText);
    LayoutSundryGrid();
    vsfSundryDetail->setTopRow(1);
    lblLastBill->setText(m_master.LastBillDetail(m_formType));
}

// Places the record's current line in the row its serial number names: serial 3 goes to row 3 of
// the produced goods, serial 503 to row 503 - 500 = 3 of the raw material. Serial 500 still counts
// as produced goods.
void frmTransProduction::LineToGrid()
{
    namespace I = prod::Item;
    using modInvoiceCells::Money;
    const clsCompany* company = OpenCompany();
    auto entry = company ? company->ConfigVoucherEntry() : nullptr;
    clsString& text = DataManager().String1();
    using modInvoiceCells::Quantity;
    auto plain = [](double value) { return clsEntryNumber::Plain(value); };

    // Lines 1 onwards are the goods produced, 501 onwards the raw material used.
    const int serial = m_detail.SerialNumber();
    const bool raw = serial > RawLineBase;
    VSFlexGrid& g = raw ? *vsfRawDetail : *vsfItemDetail;
    const int r = raw ? serial - RawLineBase : serial;
    // Checked before the first cell is written, so a serial outside the grid changes nothing in
    // it.
    if (r < 1 || r >= g.Rows())
        throw std::out_of_range("line number beyond the grid");
    auto put = [&g, r](int column, const QString& value) { g.setTextMatrix(r, column, value); };
    LineIdentityToRow(g, r);
    put(I::AddQty, Quantity(m_detail.AddQuantity()));
    // The line shows its quantity in its own unit (kept as billed); the stored quantity is in
    // the item's main unit.
    const double shown = m_detail.BilledQuantity() != 0 ? m_detail.BilledQuantity() : m_detail.ActualQuantity();
    // With a billed quantity of 0 and an actual one of 12 the cell shows 12; with both 0 it stays
    // blank.
    put(I::Qty, shown == 0 ? QString() : Quantity(shown));
    put(I::Unit, m_detail.UnitName());
    put(I::UnitCode, plain(m_detail.UnitCode()));
    put(I::MRP, Money(m_detail.MRP()));
    const bool threeDigits = entry && entry->Price3Digit();
    put(I::Price, m_detail.Price() == 0
                      ? QString()
                      : text.RoundIt(m_detail.Price(), threeDigits ? QStringLiteral("#0.000") : QStringLiteral("#0.00"),
                                     threeDigits ? 3 : 2));
    // The cell includes tax: an amount of 100 with tax of 5 shows as 105.
    put(I::Amount, Money(m_detail.Amount() + m_detail.TaxAmount()));
    put(I::ClosingStock, plain(LineStock(m_detail)));
    // Keeps the quantity as stored, so that a stock transfer can add it back when stock is shown:
    // with 40 in the centre, 10 loaded and 12 now entered on a positively marked line, 40 - 12 +
    // 10 = 38 remain.
    put(I::LoadedQty, plain(m_detail.ActualQuantity()));
    put(I::SalesAccCode, plain(m_detail.SalesAccountCode()));
    put(I::PurchAccCode, plain(m_detail.PurchAccountCode()));
    put(I::TaxType, plain(m_detail.ItemTaxType()));
    put(I::SalesManCode, plain(m_detail.SalesManCode()));
    put(I::Narration, m_detail.ItemShortNarr());
    put(I::ItemUnitCode, plain(m_detail.ItemUnitCode()));
    put(I::ItemUnitName, m_detail.ItemUnitName());
    put(I::ItemSerial, plain(m_detail.ItemSerial()));
    // The sign matters later: a code below zero turns the line's quantity negative in the stock
    // shown for a transfer.
    put(I::InventoryCode, plain(m_detail.InventoryCode()));
    // A line that counts negatively (blue) and an approval adjustment (red) stand out.
    MarkLineRow(g, r, m_detail.InventoryCode());
}
