// The invoice window and its records: a stored voucher shown (header, item lines, bill
// sundries), the last voucher's sundries proposed, the window cleared for the next voucher and
// the party's balance.
#include "frmTransInvAdd.h"
#include "modInvoiceCells.h"

#include "SmartComboList.h"
#include "SmartTextBox.h"
#include "clsCompany.h"
#include "clsConfigFeatureInventory.h"
#include "clsConfigFeatureInvoice.h"
#include "clsConfigFeatureVoucherEntry.h"
#include "clsConfigInvLabel.h"
#include "clsConstants.h"
#include "clsDataManager.h"
#include "clsEntryNumber.h"
#include "clsMaster.h"
#include "clsString.h"
#include "modCommon.h"
#include "modEntryFunction.h"
#include "modInvoiceColumns.h"
#include "ui/VSFlexGrid.h"

#include <QLabel>
#include <cmath>
#include <stdexcept>

namespace col = modInvoiceColumns;

namespace {

using modInvoiceCells::Money;
using modInvoiceCells::NoneRow;

// Null when no company is open, so each use here tests the result before asking it for settings.
const clsCompany* Company()
{
    return OpenCompany();
}

// Formats a price. The pattern follows the decimals: 3 gives "#0.000" and any other count gives
// "#0.00", so pass 2 or 3 to keep the rounding and the pattern in step.
QString Fixed(double value, int decimals)
{
    const QString pattern = decimals == 3 ? QStringLiteral("#0.000") : QStringLiteral("#0.00");
    return DataManager().String1().RoundIt(value, pattern, decimals);
}


} // namespace

void frmTransInvAdd::ReportHandlerError(const char* procedure)
{
    modGloble::ReportError(QStringLiteral("frmTransInvAdd"), QString::fromLatin1(procedure));
}

// Chains the records through their Loaded events: the header's starts the item lines, the lines'
// starts the sundries, the sundries' starts the party and voucher records, and the totals are
// worked out at the end. Each step hands the voucher's code to the next record before its Load1,
// so the order inside these handlers matters. ClassToControl is the other half: it writes the
// record just read into the window.
void frmTransInvAdd::JoinRecords()
{
    // The flag is raised before the header is written, so it is set even when HeaderToControls
    // fails part way.
    m_master.Events().ClassToControl = [this] {
        m_headerShown = true;
        Guarded("objTransInvoiceMaster_ClassToControl", [this] { HeaderToControls(); });
    };
    // The references are loaded before the lines. The lines need both the code and the voucher
    // type before Load1.
    m_master.Events().Loaded = [this] {
        Guarded("objBillByBillDetail_ClassToControl", [this] { LoadReferences(); });
        m_detail.setCode(m_master.Code());
        m_detail.setVchType(m_master.VchType());
        m_detail.Load1();
    };
    m_detail.Events().ClassToControl = [this] {
        Guarded("objTransInvoiceDetail_ClassToControl", [this] { LineToGrid(); });
    };
    m_detail.Events().Loaded = [this] {
        // With the flag off the chain ends at the lines: the sundries, party and voucher records
        // are not loaded from here, and neither is the DoAmountCalculation that follows them.
        if (!m_loadSundryWithDetail)
            return;
        m_sundry.setCode(m_detail.Code());
        m_sundry.Load1();
    };
    // Stored and proposed sundries share SundryToGrid; the argument is false for a sundry of this
    // voucher and true for one taken from the last voucher.
    m_sundry.Events().ClassToControl = [this] {
        Guarded("objTransInvoiceSundry_ClassToControl", [this] { SundryToGrid(false); });
    };
    m_sundry.Events().LastSundryDetail = [this] {
        Guarded("objTransInvoiceSundry_LastSundryDetail", [this] { SundryToGrid(true); });
    };
    JoinSundryDefaults();
    m_sundry.Events().Loaded = [this] {
        m_party.setCode(m_sundry.Code());
        m_party.Load1();
        m_vchInfo.setCode(m_sundry.Code());
        m_vchInfo.Load1();
        // Comes last because the totals need the item lines and the sundries already in their
        // grids.
        DoAmountCalculation();
    };
}

bool frmTransInvAdd::IsCashParty(const QString& codeString) const
{
    return IsCashOrBankPath(codeString);
}

// ---- the header of a stored voucher -------------------------------------------------------------

void frmTransInvAdd::HeaderToControls()
{
    namespace H = col::Header;
    clsString& text = DataManager().String1();
    auto weekDay = [&text](const QDate& date) {
        return QLatin1Char('(') + text.GetWeekDay(date, QStringLiteral("H")) + QLatin1Char(')');
    };
    // The combo and its list share one header index, so a name is set on both through the same
    // number.
    auto pick = [this](int index, const QString& name) {
        modEntryFunction::DataCombo_Let(*Combo(index), *ComboList(index), name);
    };

    lblCancelled->setVisible(m_master.IsCancelled());
    pick(H::Series, m_master.SeriesName());
    modEntryFunction::TextBox_Let(*Text(H::Date), m_master.VchDate());
    Label(col::Label::DateWeekDay)->setText(weekDay(m_master.VchDate()));
    // The stock date box serves two purposes: form type 2 shows the stock date in it and form type
    // 9 the payment due date. Other types leave the box and its weekday as they are.
    if (m_formType == 2) {
        modEntryFunction::TextBox_Let(*Text(H::StockDate), m_master.StockDate());
        Label(col::Label::StockDateWeekDay)->setText(weekDay(m_master.StockDate()));
    } else if (m_formType == 9) {
        // The due date arrives as text and is empty when the voucher has none; the box and the
        // weekday are then cleared together, so nothing stays from the voucher shown before.
        const QString due = m_master.PaymentDueDate();
        if (due.isEmpty()) {
            Text(H::StockDate)->clear();
            Label(col::Label::StockDateWeekDay)->clear();
        } else {
            modEntryFunction::TextBox_Let(*Text(H::StockDate), due);
            // The text is read back through the box to get a real date, and the weekday is written
            // only when that succeeds.
            const QVariant date = modEntryFunction::TextBox_Get(*Text(H::StockDate));
            if (date.typeId() == QMetaType::QDate)
                Label(col::Label::StockDateWeekDay)->setText(weekDay(date.toDate()));
        }
    }
    ShowVoucherNumber(m_master.VchNumber());
    pick(H::SaleType, m_master.BillTypeName());
    // The stored sundries stand for the stored tax type until the user changes it.
    m_sundriesTaxType = ChosenTaxType();
    // A stock transfer keeps the receiving centre in the party's place.
    pick(H::Party, m_formType == 5 ? m_master.MatCntName() : m_master.AccountName());
    // The other half of the swap: for form type 5 the account name goes into the material centre's
    // box, and for the other types the centre's own name does.
    pick(H::MatCentre, m_formType == 5 ? m_master.AccountName() : m_master.MatCntName());
    Text(H::Narration)->setText(m_master.Narration());

    SmartComboList& customers = *ComboList(H::Customer);
    // A voucher without a customer name falls back to the first row of the list. Text and selected
    // row are set together so that they agree; with an empty list the box is left alone.
    if (!m_master.CustomerName().isEmpty()) {
        pick(H::Customer, m_master.CustomerName());
    } else if (customers.Rows() > 0) {
        Combo(H::Customer)->setText(customers.TextMatrix(0, 0));
        customers.Select(0, 0);
    }
    // Customer and payment mode exclude each other: a cash or bank party enables the customer box
    // and disables the payment mode, and any other party does the reverse.
    const bool cash = IsCashParty(m_master.AccountCodeStr());
    Label(H::Customer)->setEnabled(cash);
    Combo(H::Customer)->setEnabled(cash);
    Label(H::PayMode)->setEnabled(!cash);
    Combo(H::PayMode)->setEnabled(!cash);
    // A non-zero stored mode reads as "Cash" and zero as "Credit". For a cash party the disabled
    // box is not written.
    if (!cash)
        pick(H::PayMode, m_master.PayMode() != 0 ? QStringLiteral("Cash") : QStringLiteral("Credit"));
    pick(H::SalesMan, m_master.SalesManName().isEmpty() ? NoneRow() : m_master.SalesManName());
    // A sales return keeps the sale it was made against until the user picks another.
    m_againstInvoiceCode = m_formType == 3 ? m_master.InvoiceCode() : 0;
    pick(H::AccountOf, m_master.SalePurcAccountName());
    ShowCurrentBalance();

    // Both grids are emptied here, so the header has to be shown before the lines and sundries are
    // written, or their rows would be wiped. Headings survive, as only the scrollable cells are
    // cleared.
    for (VSFlexGrid* grid : {vsfItemDetail, vsfSundryDetail}) {
        grid->Clear(flexClearScrollable, flexClearText);
        grid->setTopRow(1);
    }
    const int lastCol = vsfItemDetail->Cols() - 1;
    const int lastRow = vsfItemDetail->Rows() - 1;
    // Clearing the text leaves the cell formatting in place, so colour, bold and italic are reset
    // separately; otherwise the marks of an earlier voucher's rows would show on the new lines.
    vsfItemDetail->setCell(flexcpForeColor, 1, 0, lastRow, lastCol, QColor(Qt::black));
    vsfItemDetail->setCell(flexcpFontBold, 1, 0, lastRow, lastCol, false);
    vsfItemDetail->setCell(flexcpFontItalic, 1, 0, lastRow, lastCol, false);
    lblLastBill->setText(m_master.LastBillDetail(m_formType));
}

// ---- one stored item line -------------------------------------------------------------------------

void frmTransInvAdd::LineToGrid()
{
    namespace I = col::Item;
    const clsCompany* company = Company();
    auto inventory = company ? company->ConfigInventory() : nullptr;
    auto entry = company ? company->ConfigVoucherEntry() : nullptr;
    clsString& text = DataManager().String1();
    const QString qtyFormat = inventory ? inventory->QtyFormatString() : QStringLiteral("#0.00");
    const int qtyDecimals = inventory ? inventory->QtyDecimalPlace() : 2;
    auto quantity = [&](double value) { return text.RoundIt(value, qtyFormat, qtyDecimals); };
    auto plain = [](double value) { return clsEntryNumber::Plain(value); };

    // The line's serial number is its grid row. Row 0 is the heading, so a grid of 51 rows takes
    // serials 1 to 50; anything else throws before a cell is written.
    const int r = m_detail.SerialNumber();
    VSFlexGrid& g = *vsfItemDetail;
    if (r < 1 || r >= g.Rows())
        throw std::out_of_range("line number beyond the grid");
    auto put = [&g, r](int column, const QString& value) { g.setTextMatrix(r, column, value); };

    LineIdentityToRow(g, r);
    put(I::AddQty, quantity(m_detail.AddQuantity()));
    put(I::GrossQty, quantity(m_detail.GrossQty()));
    put(I::LessQty, quantity(m_detail.LessQty()));
    put(I::CalculationOn, plain(m_detail.CalculationOn()));
    put(I::RateFactor, plain(m_detail.RateFactor()));

    // The stored quantity is in the item's own unit; the line shows it in the line's unit. The
    // billed quantity, kept in the line's unit, is what the line shows when it was stored.
    const double stored = m_detail.ActualQuantity();
    if (m_detail.BilledQuantity() != 0) {
        put(I::Qty, quantity(m_detail.BilledQuantity()));
    } else if (stored == 0) {
        // A zero quantity leaves the cell blank instead of showing "0.00".
        put(I::Qty, QString());
    } else {
        double shown = stored;
        if (m_detail.UnitName().compare(m_detail.ItemUnitName(), Qt::CaseInsensitive) != 0) {
            // The factor is the number of item units in one line unit. With 24 pieces stored, a
            // line in boxes and a factor of 12, the line shows 24 / 12 = 2. A factor of zero or
            // less leaves the stored quantity unconverted, which also avoids dividing by zero.
            const double factor = m_detail.ValidUnitConversion(m_detail.UnitName(), m_detail.ItemUnitName());
            if (factor > 0)
                shown = stored / factor;
        }
        put(I::Qty, quantity(shown));
    }
    put(I::FreeQty, quantity(m_detail.FreeQuantity()));
    put(I::Unit, m_detail.UnitName());
    put(I::UnitCode, plain(m_detail.UnitCode()));
    put(I::MRP, Money(m_detail.MRP()));
    const bool threeDigits = entry && entry->Price3Digit();
    // A zero price stays blank; others get three decimals when the company's setting asks for
    // them, else two.
    put(I::Price, m_detail.Price() == 0 ? QString() : Fixed(m_detail.Price(), threeDigits ? 3 : 2));
    // The amount cell includes the tax: 100.00 with 18.00 tax shows 118.00. The tax also has its
    // own cell, so adding the two cells would count it twice.
    put(I::Amount, Money(m_detail.Amount() + m_detail.TaxAmount()));

    put(I::ClosingStock, plain(LineStock(m_detail)));
    // Keeps the stored quantity in the item's own unit, before the conversion made for the
    // quantity cell.
    put(I::LoadedQty, plain(stored));
    put(I::SalesAccCode, plain(m_detail.SalesAccountCode()));
    put(I::PurchAccCode, plain(m_detail.PurchAccountCode()));
    put(I::TaxType, plain(m_detail.ItemTaxType()));
    put(I::DiscPercent, Money(m_detail.Discount()));
    put(I::Disc, Money(m_detail.DiscountAmt()));
    put(I::AddDiscPercent, Money(m_detail.AddDiscount()));
    put(I::AddDisc, Money(m_detail.AddDiscountAmt()));
    put(I::SalesManCode, plain(m_detail.SalesManCode()));
    put(I::Narration, m_detail.ItemShortNarr());
    put(I::ChallanNo, m_detail.ChallanNo());
    put(I::ChallanDate, m_detail.ChallanDate());
    put(I::TaxPercent, Money(m_detail.TaxPercent()));
    put(I::TaxAmount, Money(m_detail.TaxAmount()));
    put(I::ItemUnitCode, plain(m_detail.ItemUnitCode()));
    put(I::ItemUnitName, m_detail.ItemUnitName());
    put(I::ItemSerial, plain(m_detail.ItemSerial()));
    put(I::InventoryCode, plain(m_detail.InventoryCode()));

    MarkLineRow(g, r, m_detail.InventoryCode());

    const clsConfigFeatureInvoice& invoice = *m_invoiceSettings;
    // Kept in their (hidden) cells also while the setting is off, to be stored again as they are.
    if ((invoice.ItemWiseDesc() && invoice.NoOfOpField() != 0) || m_detail.LoadedOpFields()) {
        const QString fields[] = {m_detail.OpField1(), m_detail.OpField2(), m_detail.OpField3(), m_detail.OpField4(),
                                  m_detail.OpField5(), m_detail.OpField6(), m_detail.OpField7(), m_detail.OpField8(),
                                  m_detail.OpField9(), m_detail.OpField10()};
        // Relies on the ten optional field columns following OpField1 without a gap, in the order
        // of the array.
        for (int i = 0; i < 10; ++i)
            put(I::OpField1 + i, fields[i]);
    }
    QuantityToStore(r);
}

// ---- one sundry, stored or proposed ---------------------------------------------------------------

// ---- clearing and the balance line --------------------------------------------------------------

void frmTransInvAdd::ClearControls()
{
    namespace H = col::Header;
    // An exception from any step is reported below and the steps after it are skipped, so the
    // window can be left partly cleared.
    try {
        const clsCompany* company = Company();
        auto inventory = company ? company->ConfigInventory() : nullptr;
        auto entry = company ? company->ConfigVoucherEntry() : nullptr;
        ShowVoucherNumber(QString());
        // The party stays when the save was started from the grid, with or without printing.
        if (!m_saveFromGrid && !m_savePrintFromGrid)
            Combo(H::Party)->setText(QString());
        // Puts the boxes in the state of a party that is not cash: customer disabled, payment mode
        // enabled.
        Label(H::Customer)->setEnabled(false);
        Combo(H::Customer)->setEnabled(false);
        Label(H::PayMode)->setEnabled(true);
        Combo(H::PayMode)->setEnabled(true);
        Label(col::Label::Balance)->setText(QStringLiteral("Current Balance = 0.00"));
        // The narration is kept for the next voucher unless the setting clears it; with no company
        // open it is kept as well.
        if (entry && entry->ClearNarrInv())
            Text(H::Narration)->setText(QString());

        VSFlexGrid& g = *vsfItemDetail;
        g.Clear(flexClearScrollable, flexClearText);
        const int lastCol = g.Cols() - 1;
        const int lastRow = g.Rows() - 1;
        g.setCell(flexcpForeColor, 1, 0, lastRow, lastCol, QColor(Qt::black));
        g.setCell(flexcpFontBold, 1, 0, lastRow, lastCol, false);
        g.setCell(flexcpFontItalic, 1, 0, lastRow, lastCol, false);
        // Entry starts in the group column when items are grouped, else in the item name.
        g.Select(1, inventory && inventory->GroupWithItem() ? col::Item::Group : col::Item::ItemName);
        g.setTopRow(1);

        VSFlexGrid& s = *vsfSundryDetail;
        // Sundry names stay for the next voucher and only their amounts go to zero. The walk stops
        // at the first row without a name, so the named rows must follow each other from row 1.
        for (int r = 1; r < s.Rows() && !s.TextMatrix(r, col::Sundry::Name).isEmpty(); ++r)
            s.setTextMatrix(r, col::Sundry::Amount, QStringLiteral("0.00"));
        s.Select(1, col::Sundry::Name);
        s.setTopRow(1);

        // Quantity totals follow the company's quantity format, while the money totals below are a
        // fixed "0.00".
        const QString zeroQty = DataManager().String1().RoundIt(
            0, inventory ? inventory->QtyFormatString() : QStringLiteral("#0.00"), inventory ? inventory->QtyDecimalPlace() : 2);
        for (int index : {col::Label::SizeTotal, col::Label::AddQtyTotal, col::Label::GrossTotal, col::Label::LessTotal,
                          col::Label::QtyTotal})
            Label(index)->setText(zeroQty);
        for (int index : {col::Label::ItemTotal, col::Label::SundryTotal, col::Label::BillTotal, col::Label::MRPTotal,
                          col::Label::DiscTotal, col::Label::AddDiscTotal, col::Label::TaxTotal, col::Label::PriceTotal})
            Label(index)->setText(QStringLiteral("0.00"));
        lblBillAmount->setText(QStringLiteral("0.00"));
        lblLastBill->setText(m_master.LastBillDetail(m_formType));
        // The next voucher is made against no sale until the user picks one.
        m_againstInvoiceCode = 0;
        ClearReferencesAndQuantities();
        ClearHeaderDialogs();
    } catch (...) {
        modGloble::ReportError(QStringLiteral("frmTransInvAdd"), QStringLiteral("ClearControls"));
    }
}
