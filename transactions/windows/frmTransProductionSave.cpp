// The production window's part of storing: the header's checks and fields, the rows of both
// item grids into the line record, and what follows a save (the frame runs the chain, the
// sundry rows and the transaction).
#include "frmTransProduction.h"
#include "modInvoiceCells.h"
#include "modProductionColumns.h"

#include "SmartComboList.h"
#include "SmartTextBox.h"
#include "clsCompany.h"
#include "clsConfigFeatureInventory.h"
#include "clsConfigFeatureInvoice.h"
#include "clsConfigFeatureVoucherEntry.h"
#include "clsDataManager.h"
#include "clsInformation.h"
#include "clsMaster.h"
#include "modBusy.h"
#include "modCommon.h"
#include "modEntryFunction.h"
#include "modInvoiceColumns.h"
#include "ui/VSFlexGrid.h"

#include <QLabel>
#include <QTimer>
#include <stdexcept>

namespace col = modInvoiceColumns;
namespace prod = modProductionColumns;

namespace {

using modInvoiceCells::Number;
using modInvoiceCells::Whole;

int Tell(const QString& text, int icon = clsInformation::IconStop)
{
    return modGloble::ShowMessage(text, icon, clsInformation::StyleOk);
}

} // namespace

// In stages: the header fields (the first one missing is told and takes the focus), the lines
// of both grids, the sundry rows, the voucher number and the units of both grids. A failing
// header field skips the lines; the number and the units are checked all the same, so the user
// hears of them before correcting. An incomplete line or sundry row ends the checks at once.
bool frmTransProduction::ValidateHeader()
{
    namespace H = col::Header;
    ::HideBusy();
    bool accepted = true;
    auto refuse = [&accepted](const QString& message, QWidget* focus, int icon = clsInformation::IconStop) {
        Tell(message, icon);
        if (focus)
            focus->setFocus();
        accepted = false;
    };
    VSFlexGrid& produced = *vsfItemDetail;
    if (!SeriesAndDateAccepted()) {
        accepted = false;
    } else if (Combo(FirstCentreField)->text().trimmed().isEmpty()
               || modInvoiceCells::Whole(PickColumn(FirstCentreField, 1)) == 0) {
        // A centre not chosen from the list would be stored without its code, and the voucher
        // could not be read again.
        refuse(QStringLiteral("Party Name Must Be Enter"), Combo(FirstCentreField));
    } else if (ShownEmpty(H::MatCentre)) {
        refuse(QStringLiteral("Material Center Name Must Be Enter"), Combo(H::MatCentre));
    } else if (produced.TextMatrix(1, prod::Item::ItemName).isEmpty()) {
        produced.Select(1, prod::Item::ItemName);
        produced.ShowCell(1, prod::Item::ItemName);
        refuse(QStringLiteral("Must Be Have One Item Name In Invoice"), &produced);
    } else {
        for (VSFlexGrid* grid : {vsfItemDetail, vsfRawDetail}) {
            bool refused = false;
            // Size and shade are asked for only where their columns are shown.
            if (!ValidateLineCells(*grid, refused, true))
                return false;
            if (refused)
                accepted = false;
        }
        if (!SundryRowsWhole())
            return false;
    }
    if (!VoucherNumberAccepted())
        accepted = false;
    // Both grids' lines are stored in their item's main unit.
    if (!ValidateUnits(*vsfItemDetail) || !ValidateUnits(*vsfRawDetail))
        accepted = false;
    return HeaderChecked(accepted);
}

// The sundries are stored down to the first row without a name: a named row below an empty one
// would be lost, so the empty row is refused.
bool frmTransProduction::SundryRowsWhole()
{
    VSFlexGrid& g = *vsfSundryDetail;
    int r = 1;
    while (r < g.Rows() && !g.TextMatrix(r, col::Sundry::Name).isEmpty())
        ++r;
    for (int below = r + 1; below < g.Rows(); ++below) {
        if (g.TextMatrix(below, col::Sundry::Name).isEmpty())
            continue;
        Tell(QStringLiteral("Please Enter Bill Sundry Name"));
        g.Select(r, col::Sundry::Name);
        g.ShowCell(r, col::Sundry::Name);
        g.setFocus();
        return false;
    }
    return true;
}

void frmTransProduction::ControlsToHeader()
{
    namespace H = col::Header;
    auto code = [this](int index) -> long {
        SmartComboList* list = ComboList(index);
        return list && list->Row() >= 0 ? Whole(list->TextMatrix(list->Row(), 1)) : 0;
    };
    auto name = [this](int index) { return modEntryFunction::DataCombo_Get(*Combo(index), *ComboList(index)); };

    m_master.setIsCancelled(lblCancelled->isVisible());
    m_master.setVchType(m_formType);
    m_master.setSeriesName(name(H::Series));
    m_master.setSeriesCode(code(H::Series));
    m_master.setVchDate(modEntryFunction::TextBox_Get(*Text(H::Date)).toDate());
    m_master.setStockDate(m_master.VchDate());
    m_master.setVchNumber(modEntryFunction::TextBox_Get(*Text(H::VchNo)).toString());
    m_master.setAccountName(name(FirstCentreField));
    m_master.setAccountCode(code(FirstCentreField));
    m_master.setMatCntName(name(H::MatCentre));
    m_master.setMatCntCode(code(H::MatCentre));
    m_master.setNarration(Text(H::Narration)->text());
    // A material centre is never the cash account: no customer, no salesman, no account of
    // the voucher, no payment mode, and the lines carry no tax.
    m_master.setCustomerCode(0);
    m_master.setSalesManCode(0);
    m_master.setSalePurcAccountCode(0);
    m_master.setPayMode(0);
    if (!SetBillAmounts())
        throw std::runtime_error("the production's amounts could not be worked out");
    // The raw material's quantity as the number it is, not as its label rounds it.
    m_master.setBillQuantity(Calculation().Figures().QtyTotal);
    m_master.setActualQuantity(m_master.BillQuantity());
    const bool post = m_invoiceSettings->PostProdSundry();
    m_master.setPostInLedger(post);
    m_sundry.setPostInLedger(post);
    ClearHeaderExcise();
    m_master.setDetailRecCount(2 + SundryRowsWithAmount());
}

// The goods produced go as lines 1 onwards, then the raw material as 501 onwards; only rows that
// hold an item are handed over, so an empty raw-material grid writes no line.
void frmTransProduction::GridRowToLine(bool& Cancel)
{
    namespace I = prod::Item;
    const long last = m_detail.SerialNumber();
    if (last == 0)
        m_savingRaw = false;
    VSFlexGrid& g = m_savingRaw ? *vsfRawDetail : *vsfItemDetail;
    const int r = m_savingRaw ? int(last > RawLineBase ? last - RawLineBase : 0) + 1 : int(last) + 1;
    if (r < 1 || r >= g.Rows() || g.TextMatrix(r, I::ItemName).isEmpty())
        throw std::out_of_range("no item grid row left");
    auto cell = [&g, r](int c) { return g.TextMatrix(r, c); };
    m_detail.setIsCancelled(m_master.IsCancelled());
    m_detail.setSerialNumber(m_savingRaw ? RawLineBase + r : r);
    // A line keyed by name alone is stored under the masters' codes: a line without them could
    // not be read back.
    auto codeOf = [&cell](int codeColumn, int nameColumn, int masterType) -> long {
        const long code = Whole(cell(codeColumn));
        if (code != 0 || cell(nameColumn).trimmed().isEmpty())
            return code;
        return MasterObject().GetMasterCode(masterType, cell(nameColumn).trimmed());
    };
    m_detail.setItemName(cell(I::ItemName));
    m_detail.setItemCode(codeOf(I::ItemCode, I::ItemName, 6));
    m_detail.setShadeName(cell(I::Shade));
    m_detail.setShadeCode(Whole(cell(I::ShadeCode)));
    m_detail.setSizeNumber(cell(I::Size));
    m_detail.setSizeCode(Whole(cell(I::SizeCode)));
    m_detail.setUnitName(cell(I::Unit));
    m_detail.setUnitCode(codeOf(I::UnitCode, I::Unit, 8));
    m_detail.setMRP(Number(cell(I::MRP)));
    m_detail.setPrice(Number(cell(I::Price)));
    m_detail.setAmount(Number(cell(I::Amount)));
    m_detail.setSalesAccountCode(Whole(cell(I::SalesAccCode)));
    m_detail.setPurchAccountCode(Whole(cell(I::PurchAccCode)));
    m_detail.setItemTaxType(Whole(cell(I::TaxType)));
    m_detail.setSalesManCode(0);
    m_detail.setItemShortNarr(cell(I::Narration));
    m_detail.setItemSerial(Whole(cell(I::ItemSerial)));
    const int kind = int(Whole(cell(I::InventoryCode)));
    m_detail.setInventoryCode(kind == 0 ? col::Item::NormalLine : kind);
    m_detail.setAddQuantity(Number(cell(I::AddQty)));
    m_detail.setActualQuantity(Number(cell(I::Qty)));
    m_detail.setBilledQuantity(m_detail.ActualQuantity());
    // A production line has none of the invoice's discounts, taxes or extra quantities: nothing
    // of the line the record held before is carried into this one.
    m_detail.setDiscount(0);
    m_detail.setDiscountAmt(0);
    m_detail.setAddDiscount(0);
    m_detail.setAddDiscountAmt(0);
    m_detail.setTaxPercent(0);
    m_detail.setTaxAmount(0);
    m_detail.setFreeQuantity(0);
    m_detail.setGrossQty(0);
    m_detail.setLessQty(0);
    m_detail.setRateFactor(1);
    m_detail.setChallanNo(QString());
    m_detail.setChallanDate(QString());
    // The stored quantity's basis is the line's own item's.
    m_detail.setCalculationOn(MasterObject()
                                  .GetCustomFieldValue(QStringLiteral("Master"), QStringLiteral("I6"),
                                                       clsMaster::Conditions{{QStringLiteral("Code"), qint64(m_detail.ItemCode())}})
                                  .toInt());
    if (cell(I::Unit).compare(cell(I::ItemUnitName), Qt::CaseInsensitive) != 0) {
        const double factor = m_detail.ValidUnitConversion(cell(I::Unit), cell(I::ItemUnitName));
        if (factor > 0)
            m_detail.setActualQuantity(Number(cell(I::Qty)) * factor);
    }
    const bool gridEnds = r + 1 >= g.Rows() || g.TextMatrix(r + 1, I::ItemName).isEmpty();
    if (!gridEnds)
        return;
    if (!m_savingRaw && !vsfRawDetail->TextMatrix(1, I::ItemName).isEmpty())
        m_savingRaw = true;
    else
        Cancel = true;
}

// After the whole chain was committed: the message, then the window cleared for the next
// voucher or closed. A production voucher prints nothing after its save.
void frmTransProduction::FinishSave()
{
    FinishStored([this] { ClearControls(); });
}

bool frmTransProduction::SetBillAmounts()
{
    // The lines carry no tax: no item tax of a voucher shown before reaches this one.
    m_master.setItemTaxAmt(0);
    return SetInvoiceAmounts(m_master);
}
