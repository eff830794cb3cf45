// The carrier window and its records: a stored voucher shown through the records' events
// (header, lines, sundries, party details and other information), and an item's defaults
// brought into the line it was picked for.
#include "frmTransCarrier.h"
#include "modCarrierColumns.h"
#include "modInvoiceCells.h"

#include "SmartComboList.h"
#include "SmartTextBox.h"
#include "clsCompany.h"
#include "clsConfigFeatureInventory.h"
#include "clsConfigFeatureSalesTax.h"
#include "clsConfigFeatureVoucherEntry.h"
#include "clsConstants.h"
#include "clsDataManager.h"
#include "clsEntryNumber.h"
#include "clsInvoiceDialogs.h"
#include "clsMaster.h"
#include "clsString.h"
#include "modEntryFunction.h"
#include "modInvoiceColumns.h"
#include "ui/VSFlexGrid.h"

#include <QColor>
#include <QLabel>
#include <stdexcept>

namespace col = modInvoiceColumns;
namespace car = modCarrierColumns;

namespace {

constexpr int CarrierLongNarration = 0;
constexpr int CarrierPartyCode = 13;

} // namespace

void frmTransCarrier::JoinRecords()
{
    m_master.Events().ClassToControl = [this] {
        m_headerShown = true;
        Guarded("objTransCarrierMaster_ClassToControl", [this] { HeaderToControls(); });
    };
    // Lines load only under a header that was read: a stale header shows no lines.
    m_master.Events().Loaded = [this] {
        if (!m_headerShown)
            return;
        m_lines.setCode(m_master.Code());
        m_lines.setVchType(m_master.VchType());
        m_lines.Load1();
    };
    m_lines.Events().ClassToControl = [this] {
        Guarded("objTransCarrierDetail_ClassToControl", [this] { LineToGrid(); });
    };
    m_lines.Events().Loaded = [this] {
        m_sundry.setCode(m_lines.Code());
        m_sundry.Load1();
    };
    m_lines.Events().LoadItemDetail = [this](long& lngUnitCode, QString& strUnitName, double&, double& dblMRP,
                                             QString& strItemType, long& lngSaleAccCode, long& lngPurcAccCode,
                                             long& lngTaxable, double& dblDiscount, double& dblDefaultQty,
                                             double& dblTax) {
        ItemDetailToRow(lngUnitCode, strUnitName, dblMRP, strItemType, lngSaleAccCode, lngPurcAccCode, lngTaxable,
                        dblDiscount, dblDefaultQty, dblTax);
    };
    m_lines.Events().ValidateControl = [](bool&) {};
    m_lines.Events().ControlToClass = [this](bool& Cancel) {
        try {
            GridRowToLine(Cancel);
        } catch (...) {
            // A row that cannot be collected stops the save: nothing of the voucher stays.
            Cancel = true;
            throw;
        }
    };
    // The lines stored, the sundries follow.
    m_lines.Events().Saved = [this] {
        const clsCompany* company = OpenCompany();
        const bool perItem =
            company && company->ConfigInventory() && company->ConfigInventory()->SalePurchAccountOfItem();
        SaveSundries(perItem ? m_lines.SerialNumber() + 2 : 2);
    };
    m_sundry.Events().ClassToControl = [this] {
        Guarded("objTransCarrierSundry_ClassToControl", [this] { SundryToGrid(false); });
    };
    m_sundry.Events().LastSundryDetail = [this] {
        Guarded("objTransCarrierSundry_LastSundryDetail", [this] { SundryToGrid(true); });
    };
    m_sundry.Events().Loaded = [this] {
        m_party.setCode(m_sundry.Code());
        m_party.Load1();
        m_vchInfo.setCode(m_sundry.Code());
        m_vchInfo.Load1();
        DoAmountCalculation();
    };
}

// The party details and the other information live in the dialogs between loading and saving
// the voucher; the carrier window never shows the order and challan dialog, so a stored voucher
// keeps its references there.
void frmTransCarrier::JoinSideRecords()
{
    m_party.Events().ClassToControl = [this] { m_dialogs->PartyToDialog(m_party); };
    m_party.Events().ControlToClass = [this](bool&) { m_dialogs->DialogToParty(m_party); };
    m_vchInfo.Events().ClassToControl = [this] { m_dialogs->VchInfoToDialogs(m_vchInfo, true, true); };
    m_vchInfo.Events().ControlToClass = [this](bool&) { m_dialogs->DialogsToVchInfo(m_vchInfo); };
}

void frmTransCarrier::HeaderToControls()
{
    namespace H = col::Header;
    clsString& text = DataManager().String1();
    auto weekDay = [&text](const QDate& date) {
        return QLatin1Char('(') + text.GetWeekDay(date, QStringLiteral("H")) + QLatin1Char(')');
    };
    lblCancelled->setVisible(m_master.IsCancelled());
    modEntryFunction::DataCombo_Let(*Combo(H::Series), *ComboList(H::Series), m_master.SeriesName());
    modEntryFunction::TextBox_Let(*Text(H::Date), m_master.VchDate());
    Label(col::Label::DateWeekDay)->setText(weekDay(m_master.VchDate()));
    modEntryFunction::TextBox_Let(*Text(H::StockDate), m_master.StockDate());
    Label(col::Label::StockDateWeekDay)->setText(weekDay(m_master.StockDate()));
    ShowVoucherNumber(m_master.VchNumber());
    modEntryFunction::DataCombo_Let(*Combo(H::SaleType), *ComboList(H::SaleType), m_master.BillTypeName());
    // The stored sundries stand for the stored tax type until the user changes it.
    m_sundriesTaxType = ChosenTaxType();
    modEntryFunction::DataCombo_Let(*Combo(H::Party), *ComboList(H::Party), m_master.AccountName());
    Label(CarrierPartyCode)->setText(QString::number(m_master.AccountCode()));
    modEntryFunction::DataCombo_Let(*Combo(H::MatCentre), *ComboList(H::MatCentre), m_master.MatCntName());
    Text(H::Narration)->setText(m_master.Narration());
    Text(CarrierLongNarration)->setText(objTransCarrierMaster().LongNarration());
    SmartComboList& customers = *ComboList(H::Customer);
    if (!m_master.CustomerName().isEmpty()) {
        modEntryFunction::DataCombo_Let(*Combo(H::Customer), customers, m_master.CustomerName());
    } else if (customers.Rows() > 0) {
        // The list's first row stands for no customer.
        Combo(H::Customer)->setText(customers.TextMatrix(0, 0));
        customers.Select(0, 0);
    }
    // Only a cash sale names its customer.
    const bool cash = m_master.AccountCode() == DataManager().Constants().ACCOUNT_MASTER_CASH();
    Label(H::Customer)->setEnabled(cash);
    Combo(H::Customer)->setEnabled(cash);
    modEntryFunction::DataCombo_Let(*Combo(H::AccountOf), *ComboList(H::AccountOf), m_master.SalePurcAccountName());
    ShowCurrentBalance();
    Guarded("objBillByBillDetail_ClassToControl", [this] { m_references.Load(m_master.Code()); });
    // A carrier invoice carries no excise particulars: whatever a stored header holds, or the
    // voucher shown before left in the dialogs, is not shown.
    if (clsInvoiceDialogs::ExciseEnabled())
        m_dialogs->ClearExcise();
    ClearItemGrid();
    vsfSundryDetail->Clear(flexClearScrollable, flexClearText);
    LayoutSundryGrid();
    vsfSundryDetail->setTopRow(1);
    lblLastBill->setText(m_master.LastBillDetail(m_formType));
}

void frmTransCarrier::LineToGrid()
{
    namespace I = car::Item;
    using modInvoiceCells::Money;
    using modInvoiceCells::Quantity;
    const clsCompany* company = OpenCompany();
    auto entry = company ? company->ConfigVoucherEntry() : nullptr;
    auto plain = [](double value) { return clsEntryNumber::Plain(value); };
    const clsTransCarrierDetail& line = m_lines;
    VSFlexGrid& g = *vsfItemDetail;
    const int r = int(line.SerialNumber());
    if (r < 1 || r >= g.Rows())
        throw std::out_of_range("line number beyond the grid");
    auto put = [&g, r](int column, const QString& value) { g.setTextMatrix(r, column, value); };
    // The line's description and free texts stand where the item, size and shade names would.
    put(I::GroupCode, plain(line.ParentGrpCode()));
    put(I::Group, line.ParentGrpName());
    put(I::ItemCode, plain(line.ItemCode()));
    put(I::ShadeCode, plain(line.ShadeCode()));
    put(I::SizeCode, plain(line.SizeCode()));
    put(I::AddQty, Quantity(line.AddQuantity()));
    put(I::Qty, line.BilledQuantity() == 0 ? QString() : Quantity(line.BilledQuantity()));
    put(I::Unit, line.UnitName());
    put(I::UnitCode, plain(line.UnitCode()));
    put(I::MRP, Money(line.MRP()));
    const bool threeDigits = entry && entry->Price3Digit();
    put(I::Price, line.Price() == 0
                      ? QString()
                      : DataManager().String1().RoundIt(line.Price(), threeDigits ? QStringLiteral("#0.000")
                                                                                  : QStringLiteral("#0.00"),
                                                        threeDigits ? 3 : 2));
    put(I::Amount, Money(line.Amount() + line.TaxAmount()));
    // A line of a description only has no item in stock.
    put(I::CurrentStock, plain(line.ItemCode() == 0 ? 0 : LineStock(line)));
    put(I::ActualQuantity, plain(line.ActualQuantity()));
    put(I::SalesAccCode, plain(line.SalesAccountCode()));
    put(I::PurchAccCode, plain(line.PurchAccountCode()));
    put(I::TaxType, plain(line.ItemTaxType()));
    put(I::DiscPercent, Money(line.Discount()));
    put(I::Disc, Money(line.DiscountAmt()));
    put(I::AddDiscPercent, Money(line.AddDiscount()));
    put(I::AddDisc, Money(line.AddDiscountAmt()));
    put(I::SalesManCode, plain(line.SalesManCode()));
    put(I::ItemName, line.ItemShortNarr());
    put(I::ShortNarr1, line.ShortNarr1());
    put(I::ShortNarr2, line.ShortNarr2());
    put(I::TaxPercent, Money(line.TaxPercent()));
    put(I::TaxAmount, Money(line.TaxAmount()));
    put(I::ItemUnitCode, plain(line.ItemUnitCode()));
    put(I::ItemUnitName, line.ItemUnitName());
    put(I::ItemSerial, plain(line.ItemSerial()));
    put(I::InventoryCode, plain(line.InventoryCode()));
    MarkLineRow(g, r, line.InventoryCode());
    m_quantities->ToStore(r, line);
}

// The item picked for the line being edited: its unit (where the line has none), MRP,
// accounts and tax type, its default quantity, discount and tax where the line has none.
void frmTransCarrier::ItemDetailToRow(long& lngUnitCode, QString& strUnitName, double& dblMRP, QString& strItemType,
                                      long& lngSaleAccCode, long& lngPurcAccCode, long& lngTaxable,
                                      double& dblDiscount, double& dblDefaultQty, double& dblTax)
{
    namespace I = car::Item;
    using modInvoiceCells::Money;
    using modInvoiceCells::Number;
    const clsCompany* company = OpenCompany();
    auto inventory = company ? company->ConfigInventory() : nullptr;
    auto salesTax = company ? company->ConfigSalesTax() : nullptr;
    VSFlexGrid& g = *vsfItemDetail;
    const int r = m_editRow;
    if (r < 1 || r >= g.Rows())
        return;
    auto put = [&g, r](int column, const QString& value) { g.setTextMatrix(r, column, value); };
    if (Number(g.TextMatrix(r, I::Qty)) == 0)
        put(I::Qty, modInvoiceCells::Quantity(dblDefaultQty));
    put(I::ItemUnitCode, QString::number(lngUnitCode));
    put(I::ItemUnitName, strUnitName);
    if (g.TextMatrix(r, I::Unit).isEmpty()) {
        put(I::Unit, strUnitName);
        put(I::UnitCode, QString::number(lngUnitCode));
    }
    put(I::ItemType, strItemType);
    put(I::MRP, Money(dblMRP));
    put(I::SalesAccCode, QString::number(lngSaleAccCode));
    put(I::PurchAccCode, QString::number(lngPurcAccCode));
    put(I::TaxType, QString::number(lngTaxable));
    if (inventory && inventory->SepDiscountColumn()) {
        if (Number(g.TextMatrix(r, I::DiscPercent)) == 0)
            put(I::DiscPercent, Money(dblDiscount));
    } else {
        put(I::DiscPercent, QStringLiteral("0.00"));
        put(I::Disc, QStringLiteral("0.00"));
    }
    if (salesTax && salesTax->SepTaxColumn()) {
        if (Number(g.TextMatrix(r, I::TaxPercent)) == 0)
            put(I::TaxPercent, Money(dblTax));
    } else {
        put(I::TaxPercent, QStringLiteral("0.00"));
        put(I::TaxAmount, QStringLiteral("0.00"));
    }
    DoAmountCalculation();
}
