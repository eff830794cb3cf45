// The invoice window's part of storing: its checks before a save, the header's fields and
// checks, the grid rows into the line and sundry records, its side records, and what follows a
// save (the frame runs the chain and the transaction).
#include "frmTransInvAdd.h"
#include "modAccountBalance.h"
#include "modInvoiceCells.h"

#include "SmartComboList.h"
#include "SmartTextBox.h"
#include "clsCompany.h"
#include "clsConfigFeatureInventory.h"
#include "clsConfigFeatureInvoice.h"
#include "clsConfigFeatureVoucherEntry.h"
#include "clsConfigFeature.h"
#include "clsConfigFeatureSalesTax.h"
#include "clsConfigGridSetting.h"
#include "clsConfigInvLabel.h"
#include "clsConstants.h"
#include "clsDataManager.h"
#include "clsEntryNumber.h"
#include "clsInformation.h"
#include "clsMaster.h"
#include "clsString.h"
#include "IMainWindow.h"
#include "clsPrintInvoice.h"
#include "clsWindowOpener.h"

#include <QApplication>
#include <utility>
#include "clsRecordColumn.h"
#include "frmTransParty.h"
#include "frmUserPassword.h"
#include "modPrintAfterSave.h"
#include "modPrintQuestion.h"
#include "modBusy.h"
#include "modCommon.h"
#include "modEntryFunction.h"
#include "modInvoiceColumns.h"
#include "modPrintFormatPick.h"
#include "modRecordEvents.h"
#include "db/dbConnection.h"
#include "db/dbGroupTransaction.h"
#include "ui/VSFlexGrid.h"

#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTimer>
#include <cmath>

namespace col = modInvoiceColumns;

namespace {

using modInvoiceCells::Number;
using modInvoiceCells::Whole;

const clsCompany* Company()
{
    return OpenCompany();
}

int Message(const QString& text, int icon, int style)
{
    return modGloble::ShowMessage(text, icon, style);
}

} // namespace

// ---- Save ---------------------------------------------------------------------------------------

bool frmTransInvAdd::SaveAccepted()
{
    if (!LineKindsAllowed() || !CreditLimitAccepted() || !CashBalanceAccepted())
        return false;
    return GetExiseDetail() && GetBillByBillDetail();
}

bool frmTransInvAdd::SaveSideRecords()
{
    return CommenVoucherMasterFunction();
}

bool frmTransInvAdd::LineKindsAllowed()
{
    if (m_formType == 2 || m_formType == 3 || m_formType == 9 || m_formType == 10)
        return true;
    VSFlexGrid& g = *vsfItemDetail;
    for (int r = 1; r < g.Rows() && !g.TextMatrix(r, col::Item::ItemName).isEmpty(); ++r) {
        const long kind = Whole(g.TextMatrix(r, col::Item::InventoryCode));
        const bool refused = (m_formType == 4 || m_formType == 11) ? kind == col::Item::ApprovalAdjustment
                                                                    : kind != col::Item::NormalLine;
        if (refused) {
            Message(QStringLiteral("Transaction format Not\r\nSupported By this Invoice"), clsInformation::IconStop,
                    clsInformation::StyleOk);
            g.Select(r, col::Item::ItemName);
            g.ShowCell(r, col::Item::ItemName);
            g.setFocus();
            return false;
        }
    }
    return true;
}

double frmTransInvAdd::PreviousBillAmount() const
{
    // A new voucher has posted nothing yet: the amount the record kept from the voucher saved
    // before is not this voucher's.
    return m_master.OperationMode() == 2 ? m_master.BillAmount() : 0;
}

bool frmTransInvAdd::CreditLimitAccepted()
{
    if (m_formType == 12 || m_formType == 13)
        return true;
    SmartComboList& parties = *ComboList(col::Header::Party);
    if (parties.Row() < 0)
        return true;
    const double limit = m_master.GetAccountCreditLimit(Whole(parties.TextMatrix(parties.Row(), 1)));
    if (limit == 0)
        return true;
    clsString& text = DataManager().String1();
    const double bill = text.ChangeInNormal(Label(col::Label::BillTotal)->text());
    const double balance = std::fabs(MasterObject().GetClosingBalance1(
        1, 2, modEntryFunction::DataCombo_Get(*Combo(col::Header::Party), parties), Company()->LastVoucherDate()));
    const double projected = std::round((balance - PreviousBillAmount() + bill) * 100) / 100;
    if (projected <= std::round(limit * 100) / 100)
        return true;
    return Message(QStringLiteral("Exceeding Credit Limit\r\nCredit Limit : ") + text.ChangeInThousand(limit, 2, false)
                       + QStringLiteral("\r\nDo you want continue ???"),
                   clsInformation::IconQuestion, clsInformation::StyleYesNo)
           == 0;
}

bool frmTransInvAdd::CashBalanceAccepted()
{
    if (m_formType == 12 || m_formType == 13 || !m_invoiceSettings->NatveCashAlrm())
        return true;
    clsString& text = DataManager().String1();
    double projected = modAccountBalance::OfAccountNamed(
        modEntryFunction::DataCombo_Get(*Combo(col::Header::Party), *ComboList(col::Header::Party)), Text(col::Header::Date));
    const double bill = text.ChangeInNormal(Label(col::Label::BillTotal)->text());
    if (m_formType == 2 || m_formType == 3)
        projected = projected - PreviousBillAmount() + bill;
    else if (m_formType == 9 || m_formType == 10)
        projected = projected + PreviousBillAmount() - bill;
    projected = std::round(projected * 100) / 100;
    if (projected <= 0)
        return true;
    const QString amount = text.RoundIt(projected, QStringLiteral("#0.00"), 2) + QStringLiteral(" Cr");
    if (Message(QStringLiteral("Negative Cash !!!\r\n") + text.CPad(amount, 25, QStringLiteral(" "), QStringLiteral(" "), false),
                clsInformation::IconWarning, clsInformation::StyleYesNo)
        == 0)
        return true;
    Combo(col::Header::Party)->setFocus();
    return false;
}

// The header's own checks, in stages: the header fields (the first one missing is told and
// takes the focus), the item lines, the voucher number and the lines' units. A failing header
// field skips the lines; the number and the units are checked all the same, so the user hears
// of them before correcting. A line that is incomplete ends the checks at once.
bool frmTransInvAdd::ValidateHeader()
{
    ::HideBusy();
    namespace H = col::Header;
    bool accepted = true;
    auto refuse = [this, &accepted](const QString& message, QWidget* focus, int icon = clsInformation::IconStop) {
        Message(message, icon, clsInformation::StyleOk);
        if (focus)
            focus->setFocus();
        accepted = false;
    };
    auto shownEmpty = [this](int index) { return ShownEmpty(index); };
    VSFlexGrid& g = *vsfItemDetail;
    if (!SeriesAndDateAccepted()) {
        accepted = false;
    } else if (shownEmpty(H::SaleType)) {
        refuse(Label(H::SaleType)->text() + QStringLiteral(" Must Be Enter"), Combo(H::SaleType));
    } else if (Combo(H::Party)->text().trimmed().isEmpty()) {
        refuse(m_formType == 5                ? QStringLiteral("To Material Center Name Must Be Enter")
               : IsStockAdjustment(m_formType) ? QStringLiteral("Material Center Name Must Be Enter")
                                               : QStringLiteral("Party Name Must Be Enter"),
               Combo(H::Party));
    } else if (shownEmpty(H::MatCentre)) {
        refuse(m_formType == 5 ? QStringLiteral("From Material Center Name Must Be Enter")
                               : QStringLiteral("Material Center Name Must Be Enter"),
               Combo(H::MatCentre));
    } else if (shownEmpty(H::AccountOf)) {
        refuse(Label(H::AccountOf)->text() + QStringLiteral(" Name Must Be Enter"), Combo(H::AccountOf));
    } else if (shownEmpty(H::PayMode) && Combo(H::PayMode)->isEnabled()) {
        refuse(QStringLiteral("Payment Mode Must Be Enter"), Combo(H::PayMode));
    } else if (g.TextMatrix(1, col::Item::ItemName).isEmpty()) {
        g.Select(1, col::Item::ItemName);
        g.ShowCell(1, col::Item::ItemName);
        refuse(QStringLiteral("Must Be Have One\r\nItem Name In Invoice"), &g);
    } else {
        bool lineRefused = false;
        if (!ValidateLines(lineRefused)) {
            ::HideBusy();
            return false;
        }
        if (lineRefused)
            accepted = false;
    }
    if (!VoucherNumberAccepted())
        accepted = false;
    if (!ValidateUnits(*vsfItemDetail))
        accepted = false;
    return HeaderChecked(accepted);
}

// The item lines: each needs its item (and group where items are chosen by group), its size
// and shade; with an item list of one sale or purchase account, each item must come under it.
// False ends the header's checks at once; a missing size or shade only sets refused (the
// number and the units are still checked).
bool frmTransInvAdd::ValidateLines(bool& refused)
{
    namespace I = col::Item;
    VSFlexGrid& g = *vsfItemDetail;
    auto point = [&g](int row, int column, const QString& message) {
        ::HideBusy();
        Message(message, clsInformation::IconStop, clsInformation::StyleOk);
        g.Select(row, column);
        g.ShowCell(row, column);
        g.setFocus();
    };
    if (m_entry.ItemListAccountCode != 0) {
        SmartComboList& accounts = *ComboList(col::Header::AccountOf);
        const QString account = accounts.Row() >= 0 ? accounts.TextMatrix(accounts.Row(), 1) : QString();
        int column = 0;
        QString kind;
        if (m_formType == 2 || m_formType == 4 || m_formType == 5 || m_formType == 10) {
            column = I::PurchAccCode;
            kind = QStringLiteral("Purchase");
        } else if (m_formType == 3 || m_formType == 9 || m_formType == 11) {
            column = I::SalesAccCode;
            kind = QStringLiteral("Sales");
        }
        for (int r = 1; column != 0 && r < g.Rows() && !g.TextMatrix(r, I::ItemName).isEmpty(); ++r) {
            if (g.TextMatrix(r, column) != account) {
                point(r, I::ItemName, QStringLiteral("Item Name Not Come Under \r\nVouchers ") + kind
                                          + QStringLiteral(" Account"));
                return false;
            }
        }
        return true;
    }
    // Lines of hidden size and shade columns carry their placeholders.
    return ValidateLineCells(g, refused, false);
}

void frmTransInvAdd::ControlsToHeader()
{
    namespace H = col::Header;
    const clsCompany* company = Company();
    auto inventory = company ? company->ConfigInventory() : nullptr;
    auto entry = company ? company->ConfigVoucherEntry() : nullptr;
    auto code = [this](int index) -> long {
        SmartComboList* list = ComboList(index);
        return list && list->Row() >= 0 ? Whole(list->TextMatrix(list->Row(), 1)) : 0;
    };
    auto column = [this](int index, int c) -> QString {
        SmartComboList* list = ComboList(index);
        return list && list->Row() >= 0 ? list->TextMatrix(list->Row(), c) : QString();
    };
    auto name = [this](int index) { return modEntryFunction::DataCombo_Get(*Combo(index), *ComboList(index)); };

    // What a stored voucher holds where a setting switched off since leaves no field to read.
    const bool modifying = m_master.OperationMode() == 2;
    const QDate storedDate = m_master.VchDate();
    const QDate storedStockDate = m_master.StockDate();
    const long storedBillType = m_master.BillTypeCode();
    const long storedSaleAccount = m_master.SalePurcAccountCode();

    m_master.setIsCancelled(lblCancelled->isVisible());
    m_master.setVchType(m_formType);
    m_master.setSeriesName(name(H::Series));
    m_master.setSeriesCode(code(H::Series));
    m_master.setVchDate(modEntryFunction::TextBox_Get(*Text(H::Date)).toDate());
    SmartTextBox* second = Text(H::StockDate);
    if (!second->isHidden()) {
        if (m_formType == 2) {
            m_master.setStockDate(modEntryFunction::TextBox_Get(*second).toDate());
            m_master.setPaymentDueDate(m_master.VchDate().toString(QStringLiteral("dd/MM/yyyy")));
        } else if (m_formType == 9) {
            m_master.setStockDate(m_master.VchDate());
            m_master.setPaymentDueDate(second->text().trimmed().isEmpty() ? QString()
                                                                           : modEntryFunction::TextBox_Get(*second).toString());
        }
    } else if (!(modifying && m_formType == 2 && storedStockDate.isValid() && storedStockDate != storedDate)) {
        // A purchase stored with a stock date of its own keeps it while the field is not shown.
        m_master.setStockDate(m_master.VchDate());
    }
    m_master.setVchNumber(modEntryFunction::TextBox_Get(*Text(H::VchNo)).toString());
    if (!Combo(H::SaleType)->isHidden()) {
        m_master.setBillTypeName(name(H::SaleType));
        m_master.setBillTypeCode(code(H::SaleType));
    }
    const int partyField = m_formType == 5 ? H::MatCentre : H::Party;
    const int centreField = m_formType == 5 ? H::Party : H::MatCentre;
    m_master.setAccountName(name(partyField));
    m_master.setAccountCode(code(partyField));
    m_master.setAccountCodeStr(column(partyField, 3));
    m_master.setMatCntName(name(centreField));
    m_master.setMatCntCode(code(centreField));
    m_master.setNarration(Text(H::Narration)->text());
    if (IsCashParty(m_master.AccountCodeStr())) {
        m_master.setCustomerCode(code(H::Customer));
        m_master.setPayMode(0);
    } else {
        m_master.setCustomerCode(0);
        m_master.setPayMode(code(H::PayMode));
    }
    // Salesmen switched off since the voucher was stored leave its salesman as stored.
    if (inventory && inventory->MaintainSalesMan())
        m_master.setSalesManCode(code(H::SalesMan));
    else if (m_master.OperationMode() != 2)
        m_master.setSalesManCode(0);
    m_master.setInvoiceCode(m_formType == 3 ? m_againstInvoiceCode : 0);
    // An account chosen on the voucher stays while the choice is not shown, unless its sale or
    // purchase type was changed.
    if (inventory && inventory->SalePurchAccountOfVoucher())
        m_master.setSalePurcAccountCode(code(H::AccountOf));
    else if (!modifying || m_master.BillTypeCode() != storedBillType)
        m_master.setSalePurcAccountCode(m_master.GetSalePurchAccCode(m_master.BillTypeCode()));
    else
        m_master.setSalePurcAccountCode(storedSaleAccount);
    // Discount on MRP is the setting a voucher was made under: a modify keeps it.
    if (entry && !modifying) {
        switch (m_formType) {
        case 2: case 10: case 13: m_master.setDiscountOnMRP(entry->DiscountOnMRPPurch()); break;
        case 3: case 9: case 12: m_master.setDiscountOnMRP(entry->DiscountOnMRPSale()); break;
        case 4: case 11: m_master.setDiscountOnMRP(entry->DiscountOnMRPApp()); break;
        case 31: case 33: m_master.setDiscountOnMRP(entry->DiscountOnMRPStock()); break;
        default: break;
        }
    }
    if (!SetInvoiceAmounts(m_master))
        throw std::runtime_error("the invoice's amounts could not be worked out");
    clsString& text = DataManager().String1();
    m_master.setBillQuantity(text.ChangeInNormal(Label(col::Label::QtyTotal)->text()));
    // Without separate actual quantities (or before any line needed them) the billed total is
    // the actual one.
    const bool separate = inventory && inventory->DiffActualBillQty() && QuantityDialog();
    m_master.setActualQuantity(separate ? GetActualQuantityTotal() : m_master.BillQuantity());
    // A voucher modified while excise is switched off keeps the particulars it was stored with.
    if (ExciseEnabled() || m_master.OperationMode() != 2) {
        ClearHeaderExcise();
        ExciseToHeader();
    }

    // The ledger rows the voucher posts.
    VSFlexGrid& g = *vsfItemDetail;
    int rows = 2;
    if (inventory && inventory->SalePurchAccountOfItem()) {
        rows = 1;
        for (int r = 1; r < g.Rows() && !g.TextMatrix(r, col::Item::ItemName).isEmpty(); ++r)
            if (Number(g.TextMatrix(r, col::Item::Amount)) != 0)
                ++rows;
    }
    if (company && company->ConfigSalesTax() && company->ConfigSalesTax()->SepTaxColumn()
        && text.ChangeInNormal(Label(col::Label::TaxTotal)->text()) != 0)
        ++rows;
    if (m_master.PayMode() == 1)
        rows += 2;
    rows += SundryRowsWithAmount();
    m_master.setDetailRecCount(rows);
}

void frmTransInvAdd::GridRowToLine(bool& Cancel)
{
    namespace I = col::Item;
    const clsCompany* company = Company();
    auto inventory = company ? company->ConfigInventory() : nullptr;
    m_detail.setIsCancelled(m_master.IsCancelled());
    const int r = m_detail.SerialNumber() + 1;
    VSFlexGrid& g = *vsfItemDetail;
    if (r < 1 || r >= g.Rows())
        throw std::out_of_range("no item grid row left");
    m_detail.setSerialNumber(r);
    auto cell = [&g, r](int c) { return g.TextMatrix(r, c); };
    m_detail.setItemName(cell(I::ItemName));
    m_detail.setItemCode(Whole(cell(I::ItemCode)));
    m_detail.setShadeName(cell(I::Shade));
    m_detail.setShadeCode(Whole(cell(I::ShadeCode)));
    m_detail.setSizeNumber(cell(I::Size));
    m_detail.setSizeCode(Whole(cell(I::SizeCode)));
    m_detail.setUnitName(cell(I::Unit));
    m_detail.setUnitCode(Whole(cell(I::UnitCode)));
    m_detail.setMRP(Number(cell(I::MRP)));
    m_detail.setPrice(Number(cell(I::Price)));
    m_detail.setAmount(Number(cell(I::Amount)) - Number(cell(I::TaxAmount)));
    m_detail.setSalesAccountCode(Whole(cell(I::SalesAccCode)));
    m_detail.setPurchAccountCode(Whole(cell(I::PurchAccCode)));
    m_detail.setItemTaxType(Whole(cell(I::TaxType)));
    m_detail.setDiscount(Number(cell(I::DiscPercent)));
    m_detail.setDiscountAmt(Number(cell(I::Disc)));
    m_detail.setAddDiscount(Number(cell(I::AddDiscPercent)));
    m_detail.setAddDiscountAmt(Number(cell(I::AddDisc)));
    if (inventory && inventory->MaintainSalesMan()) {
        SmartComboList* salesMen = ComboList(col::Header::SalesMan);
        const long header = salesMen && salesMen->Row() >= 0 ? Whole(salesMen->TextMatrix(salesMen->Row(), 1)) : 0;
        m_detail.setSalesManCode(header != 0 ? header : Whole(cell(I::SalesManCode)));
    } else {
        // The line's salesman as it was loaded (none on a line typed meanwhile).
        m_detail.setSalesManCode(Whole(cell(I::SalesManCode)));
    }
    m_detail.setItemShortNarr(cell(I::Narration));
    m_detail.setChallanNo(cell(I::ChallanNo));
    m_detail.setChallanDate(cell(I::ChallanDate));
    m_detail.setTaxPercent(Number(cell(I::TaxPercent)));
    m_detail.setTaxAmount(Number(cell(I::TaxAmount)));
    m_detail.setItemSerial(Whole(cell(I::ItemSerial)));
    m_detail.setInventoryCode(int(Whole(cell(I::InventoryCode))));
    m_detail.setAddQuantity(Number(cell(I::AddQty)));
    m_detail.setGrossQty(Number(cell(I::GrossQty)));
    m_detail.setLessQty(Number(cell(I::LessQty)));
    m_detail.setCalculationOn(int(Whole(cell(I::CalculationOn))));
    m_detail.setRateFactor(Number(cell(I::RateFactor)));
    if (!QuantityFromStore(r)) {
        m_detail.setBilledQuantity(Number(cell(I::Qty)));
        m_detail.setActualQuantity(m_detail.BilledQuantity());
    }
    m_detail.setFreeQuantity(Number(cell(I::FreeQty)));
    if (cell(I::Unit).compare(cell(I::ItemUnitName), Qt::CaseInsensitive) != 0) {
        const double factor = m_detail.ValidUnitConversion(cell(I::Unit), cell(I::ItemUnitName));
        if (factor > 0)
            m_detail.setActualQuantity(Number(cell(I::Qty)) * factor);
    }
    if ((m_invoiceSettings->ItemWiseDesc() && m_invoiceSettings->NoOfOpField() != 0) || KeepsStoredOpFields()) {
        void (clsTransInvoiceDetail::*setters[])(const QString&) = {
            &clsTransInvoiceDetail::setOpField1, &clsTransInvoiceDetail::setOpField2, &clsTransInvoiceDetail::setOpField3,
            &clsTransInvoiceDetail::setOpField4, &clsTransInvoiceDetail::setOpField5, &clsTransInvoiceDetail::setOpField6,
            &clsTransInvoiceDetail::setOpField7, &clsTransInvoiceDetail::setOpField8, &clsTransInvoiceDetail::setOpField9,
            &clsTransInvoiceDetail::setOpField10};
        for (int i = 0; i < 10; ++i)
            (m_detail.*setters[i])(cell(I::OpField1 + i));
    }
    Cancel = r + 1 >= g.Rows() || g.TextMatrix(r + 1, I::ItemName).isEmpty();
}

// The voucher's side records, in its transaction: the party details (replaced when the window
// holds the party dialog: kept for a cash party or with delivery addresses, else removed), the
// other information, and the references.
bool frmTransInvAdd::CommenVoucherMasterFunction()
{
    if (findChild<frmTransParty*>(QString(), Qt::FindDirectChildrenOnly)) {
        m_party.setCode(m_master.Code());
        if (!m_party.Delete())
            return false;
        if ((IsCashParty(m_master.AccountCodeStr()) || m_invoiceSettings->DeliveryAddress()) && !m_party.Save())
            return false;
    }
    m_vchInfo.setCode(m_master.Code());
    if (!m_vchInfo.Save())
        return false;
    return SaveReferences();
}

bool frmTransInvAdd::PrintAfterSave()
{
    QString command;
    if (m_savePrintFromGrid)
        command = QStringLiteral("SAVEPRINT");
    else if (m_saveFromGrid)
        command = QStringLiteral("SAVE");
    clsPrintInvoice printer;
    const modPrintAfterSave::Action action =
        modPrintAfterSave::Decide(command, command.isEmpty() ? printer.PrintInvoiceOption(m_formType) : QString());
    // Without the kind's Print item the refusal is told in place of the question.
    const bool mayPrint = action != modPrintAfterSave::Action::None && MayPrint();
    if (mayPrint && action == modPrintAfterSave::Action::Ask) {
        if (modPrintQuestion::WantedAfterSave())
            PrintSavedInvoice();
        return true;
    }
    if (mayPrint)
        PrintSavedInvoice();
    return false;
}

// After the whole chain was committed: the message, then the window cleared for the next
// voucher or closed.
void frmTransInvAdd::FinishSave()
{
    ::HideBusy();
    const bool fromGrid = m_saveFromGrid || m_savePrintFromGrid;
    bool asked = false;
    UpdateLastVoucherDate();
    if (m_wasAdding) {
        // A window opened over another closes once its voucher is saved: the notice says where
        // the keys go next.
        const QString notice = QStringLiteral("Invoice Successfully Saved");
        if (!fromGrid)
            Message(m_subForm ? SavedOverText(notice, this) : notice, clsInformation::IconInformation,
                    clsInformation::StyleOk);
        // Asked while the saved voucher is still shown: keys typed for the next voucher come
        // only once the window has taken it.
        asked = PrintAfterSave();
        ClearControls();
        if (m_formType != 2) {
            SmartComboList& series = *ComboList(col::Header::Series);
            const long seriesCode = series.Rows() > 0 && series.Row() >= 0 ? Whole(series.TextMatrix(series.Row(), 1)) : 0;
            QString prefix;
            if (series.Rows() > 0)
                prefix = MasterObject()
                             .GetCustomFieldValue(QStringLiteral("Master"), QStringLiteral("PrintName"),
                                                  clsMaster::Conditions{{QStringLiteral("Code"), qint64(seriesCode)}})
                             .toString();
            ShowVoucherNumber(prefix + QString::number(m_master.NextVoucherNumber(m_formType, seriesCode)));
        }
        FocusNextVoucher();
        modGloble::setSavedMasterMode(1);
    } else {
        if (!fromGrid)
            Message(QStringLiteral("Invoice Successfully Modified"), clsInformation::IconInformation,
                    clsInformation::StyleOk);
        modGloble::setSavedMasterMode(2);
        asked = PrintAfterSave();
    }
    if (asked)
        GiveFocusedFieldItsList();
    if (m_savePrintFromGrid) {
        vsfItemDetail->Select(1, 1);
        vsfItemDetail->setFocus();
    }
    m_saveFromGrid = m_savePrintFromGrid = false;
    EndSave();
}

// ---- Delete -------------------------------------------------------------------------------------

bool frmTransInvAdd::DeleteSideRecords()
{
    m_party.setCode(m_master.Code());
    m_vchInfo.setCode(m_master.Code());
    return m_party.Delete() && m_vchInfo.Delete() && DeleteReferences();
}
