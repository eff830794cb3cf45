// The carrier window's part of storing: the header's checks and fields, the grid's rows into the
// line record, the voucher's side records and what follows a save (the frame runs the chain,
// the sundry rows and the transaction).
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
#include "clsInformation.h"
#include "clsInvoiceDialogs.h"
#include "clsString.h"
#include "modBusy.h"
#include "modCommon.h"
#include "modEntryFunction.h"
#include "modInvoiceColumns.h"
#include "ui/VSFlexGrid.h"

#include <QLabel>
#include <stdexcept>

namespace col = modInvoiceColumns;
namespace car = modCarrierColumns;

namespace {

using modInvoiceCells::Number;
using modInvoiceCells::Whole;

constexpr int CarrierNarration2 = 0;

int CarrierTell(const QString& text, int icon = clsInformation::IconStop)
{
    return modGloble::ShowMessage(text, icon, clsInformation::StyleOk);
}

} // namespace

long frmTransCarrier::AccountOfCode() const
{
    const SmartTextBox* field = Combo(col::Header::AccountOf);
    if (!field || field->isHidden())
        return 0;
    return Whole(PickColumn(col::Header::AccountOf, 1));
}

// The party checked and, for a party kept bill by bill, the bill allocated to its references;
// false stops the save.
bool frmTransCarrier::SaveAccepted()
{
    return m_references.AllocateForParty(*Combo(col::Header::Party), *ComboList(col::Header::Party), true, [this] {
        return clsPartyReferences::Bill{modEntryFunction::TextBox_Get(*Text(col::Header::VchNo)).toString(),
                                        m_master.OperationMode() == 1 ? 0 : m_master.Code(),
                                        -Calculation().Figures().BillTotal,
                                        modEntryFunction::TextBox_Get(*Text(col::Header::Date)).toDate(), m_formType};
    });
}

// The header fields in turn (the first one missing is told and takes the focus), then the lines
// (where the voucher is not made out on an account): each needs its group where items go by
// group, its description and both free texts. A line without group or description ends the
// checks at once; otherwise the voucher number is checked all the same, so the user hears of it
// before correcting.
bool frmTransCarrier::ValidateHeader()
{
    namespace H = col::Header;
    ::HideBusy();
    bool accepted = true;
    auto refuse = [&accepted](const QString& message, QWidget* focus) {
        CarrierTell(message);
        if (focus)
            focus->setFocus();
        accepted = false;
    };
    VSFlexGrid& g = *vsfItemDetail;
    if (!SeriesAndDateAccepted()) {
        accepted = false;
    } else if (Combo(H::Party)->text().trimmed().isEmpty() || Whole(PickColumn(H::Party, 1)) == 0) {
        // A party not chosen from the list would be stored without its code.
        refuse(QStringLiteral("Party Name Must Be Enter"), Combo(H::Party));
    } else if (ShownEmpty(H::MatCentre)) {
        refuse(QStringLiteral("Material Center Name Must Be Enter"), Combo(H::MatCentre));
    } else if (ShownEmpty(H::AccountOf)) {
        refuse(Label(H::AccountOf)->text() + QStringLiteral(" Name Must Be Enter"), Combo(H::AccountOf));
    } else if (g.TextMatrix(1, car::Item::ItemName).isEmpty()) {
        g.Select(1, car::Item::ItemName);
        g.ShowCell(1, car::Item::ItemName);
        refuse(QStringLiteral("Must Be Have One Item Name In Invoice"), &g);
    } else if (AccountOfCode() == 0) {
        bool refused = false;
        // Both free texts are asked for, whether their columns are shown or not.
        if (!ValidateLineCells(g, refused, false))
            return false;
        if (refused)
            accepted = false;
    }
    if (!VoucherNumberAccepted())
        accepted = false;
    return HeaderChecked(accepted);
}

int frmTransCarrier::CountDetailRecords() const
{
    const clsCompany* company = OpenCompany();
    const bool perItem = company && company->ConfigInventory() && company->ConfigInventory()->SalePurchAccountOfItem();
    int count = 2;
    if (perItem) {
        count = 1;
        const VSFlexGrid& g = *vsfItemDetail;
        for (int r = 1; r < g.Rows() && !g.TextMatrix(r, car::Item::ItemName).isEmpty(); ++r)
            if (Number(g.TextMatrix(r, car::Item::Amount)) != 0)
                ++count;
    }
    if (company && company->ConfigSalesTax() && company->ConfigSalesTax()->SepTaxColumn()
        && Calculation().Figures().TaxTotal != 0)
        ++count;
    return count + SundryRowsWithAmount();
}

void frmTransCarrier::ControlsToHeader()
{
    namespace H = col::Header;
    auto code = [this](int index) -> long { return Whole(PickColumn(index, 1)); };
    auto name = [this](int index) { return modEntryFunction::DataCombo_Get(*Combo(index), *ComboList(index)); };
    clsTransCarrierMaster& header = objTransCarrierMaster();
    // The account chosen on a stored voucher stays while the setting that shows it is off.
    const long storedAccount = header.SalePurcAccountCode();
    header.setIsCancelled(lblCancelled->isVisible());
    header.setVchType(m_formType);
    header.setSeriesName(name(H::Series));
    header.setSeriesCode(code(H::Series));
    header.setVchDate(modEntryFunction::TextBox_Get(*Text(H::Date)).toDate());
    header.setStockDate(Text(H::StockDate)->isHidden() ? header.VchDate()
                                                       : modEntryFunction::TextBox_Get(*Text(H::StockDate)).toDate());
    header.setVchNumber(modEntryFunction::TextBox_Get(*Text(H::VchNo)).toString());
    if (!Combo(H::SaleType)->isHidden()) {
        header.setBillTypeName(name(H::SaleType));
        header.setBillTypeCode(code(H::SaleType));
    }
    header.setAccountName(name(H::Party));
    header.setAccountCode(code(H::Party));
    header.setMatCntName(name(H::MatCentre));
    header.setMatCntCode(code(H::MatCentre));
    header.setNarration(Text(H::Narration)->text());
    header.setLongNarration(Text(CarrierNarration2)->text());
    header.setCustomerCode(header.AccountCode() == DataManager().Constants().ACCOUNT_MASTER_CASH() ? code(H::Customer)
                                                                                                   : 0);
    header.setSalesManCode(0);
    header.setPayMode(0);
    header.setSalePurcAccountCode(Combo(H::AccountOf)->isHidden() && header.OperationMode() == 2 ? storedAccount
                                                                                                 : AccountOfCode());
    if (!SetInvoiceAmounts(header))
        throw std::runtime_error("the carrier invoice's amounts could not be worked out");
    // The quantity as the number it is, not as its label rounds it.
    header.setBillQuantity(Calculation().Figures().QtyTotal);
    // The actual quantity is the quantity detail's where it is kept apart, else the quantity.
    header.setActualQuantity(clsQuantityDetail::SeparateQuantities() && m_quantities->Dialog()
                                 ? m_quantities->ActualTotal()
                                 : header.BillQuantity());
    // A carrier invoice is stored without excise particulars.
    ClearHeaderExcise();
    header.setDetailRecCount(CountDetailRecords());
}

// Row r of the grid into the line record: its description is the line's short narration, the
// free texts its two short narrations, the amount without its tax.
void frmTransCarrier::GridRowToLine(bool& Cancel)
{
    namespace I = car::Item;
    clsTransCarrierDetail& line = m_lines;
    line.setIsCancelled(m_master.IsCancelled());
    const int r = int(line.SerialNumber()) + 1;
    VSFlexGrid& g = *vsfItemDetail;
    if (r >= g.Rows() || g.TextMatrix(r, I::ItemName).isEmpty())
        throw std::out_of_range("no item grid row left");
    line.setSerialNumber(r);
    auto cell = [&g, r](int c) { return g.TextMatrix(r, c); };
    line.setItemName(cell(I::ItemName));
    line.setItemShortNarr(cell(I::ItemName));
    line.setItemCode(Whole(cell(I::ItemCode)));
    line.setShadeName(cell(I::ShortNarr2));
    line.setShadeCode(Whole(cell(I::ShadeCode)));
    line.setSizeNumber(cell(I::ShortNarr1));
    line.setSizeCode(Whole(cell(I::SizeCode)));
    line.setUnitName(cell(I::Unit));
    line.setUnitCode(Whole(cell(I::UnitCode)));
    line.setMRP(Number(cell(I::MRP)));
    line.setPrice(Number(cell(I::Price)));
    line.setTaxAmount(Number(cell(I::TaxAmount)));
    line.setAmount(Number(cell(I::Amount)) - line.TaxAmount());
    line.setSalesAccountCode(Whole(cell(I::SalesAccCode)));
    line.setPurchAccountCode(Whole(cell(I::PurchAccCode)));
    line.setItemTaxType(Whole(cell(I::TaxType)));
    line.setDiscount(Number(cell(I::DiscPercent)));
    line.setDiscountAmt(Number(cell(I::Disc)));
    line.setAddDiscount(Number(cell(I::AddDiscPercent)));
    line.setAddDiscountAmt(Number(cell(I::AddDisc)));
    line.setSalesManCode(0);
    line.setShortNarr1(cell(I::ShortNarr1));
    line.setShortNarr2(cell(I::ShortNarr2));
    line.setTaxPercent(Number(cell(I::TaxPercent)));
    line.setItemSerial(Whole(cell(I::ItemSerial)));
    line.setInventoryCode(int(Whole(cell(I::InventoryCode))));
    line.setAddQuantity(Number(cell(I::AddQty)));
    // Actual and billed quantities from the quantity detail where the company keeps them apart
    // and the line has one; otherwise both the line's quantity.
    if (!m_quantities->FromStore(r, line)) {
        line.setActualQuantity(Number(cell(I::Qty)));
        line.setBilledQuantity(line.ActualQuantity());
    }
    Cancel = r + 1 >= g.Rows() || g.TextMatrix(r + 1, I::ItemName).isEmpty();
}

// The header's keys into the line record (its lines carry the stock date), then its save; its
// Saved saves the sundries.
void frmTransCarrier::SaveLines()
{
    const clsTransCarrierMaster& header = objTransCarrierMaster();
    clsTransCarrierDetail& line = m_lines;
    line.setCode(header.Code());
    line.setVchType(header.VchType());
    line.setVchDate(header.StockDate());
    line.setVchNumber(header.VchNumber());
    line.setSeriesCode(header.SeriesCode());
    line.setAccountCode(header.AccountCode());
    line.setMatCntCode(header.MatCntCode());
    line.setBillTypeCode(header.BillTypeCode());
    line.setDetailRecCount(header.DetailRecCount());
    line.setCustomerCode(header.CustomerCode());
    line.setItemTaxAmt(header.ItemTaxAmt());
    line.setDiscountOnMRP(header.DiscountOnMRP());
    line.Save();
}

bool frmTransCarrier::CashInHandParty() const
{
    const QString group = DataManager().Constants().GROUP_STRING_CASH_IN_HAND();
    return !group.isEmpty() && PickColumn(col::Header::Party, 3).contains(group);
}

// Within the save's transaction: the party details (replaced when the window holds the party
// dialog: kept for a cash-in-hand party, else removed), the other information, and the
// references (those allocated for the voucher's party, else none).
bool frmTransCarrier::SaveSideRecords()
{
    if (m_dialogs->Party()) {
        m_party.setCode(m_master.Code());
        if (!m_party.Delete())
            return false;
        if (CashInHandParty() && !m_party.Save())
            return false;
    }
    m_vchInfo.setCode(m_master.Code());
    if (!m_vchInfo.Save())
        return false;
    return m_references.Save(m_master.Code(), m_formType, objTransCarrierMaster().StockDate(), m_master.VchNumber(),
                             m_master.AccountCode());
}

bool frmTransCarrier::DeleteSideRecords()
{
    m_party.setCode(m_master.Code());
    m_vchInfo.setCode(m_master.Code());
    return m_party.Delete() && m_vchInfo.Delete() && m_references.Delete(m_master.Code());
}

// After the whole chain was committed: the message, then the window cleared for the next
// voucher or closed. A carrier invoice is never printed after its save.
void frmTransCarrier::FinishSave()
{
    FinishStored([this] { ClearControls(); });
}
