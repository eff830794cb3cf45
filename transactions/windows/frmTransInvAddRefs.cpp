// The invoice's bill-by-bill references (allocated in the bill-by-bill window, stored with the
// voucher), the quantity detail of its lines (actual beside billed quantities) and the excise
// step of the save.
#include "frmTransInvAdd.h"
#include "modInvoiceCells.h"

#include "SmartComboList.h"
#include "SmartTextBox.h"
#include "clsCompany.h"
#include "clsConfigFeature.h"
#include "clsConfigFeatureAccount.h"
#include "clsConfigFeatureInventory.h"
#include "clsConfigFeatureVoucherEntry.h"
#include "clsDataManager.h"
#include "clsEntryNumber.h"
#include "clsInformation.h"
#include "clsInvoiceDialogs.h"
#include "clsRefDetailBinding.h"
#include "clsString.h"
#include "frmTransBillByBill.h"
#include "frmTransInvQuantity.h"
#include "modCommon.h"
#include "modEntryFunction.h"
#include "modInvoiceColumns.h"
#include "ui/VSFlexGrid.h"

#include <QLabel>
#include <cmath>
#include <stdexcept>

namespace col = modInvoiceColumns;

namespace {

using modInvoiceCells::Whole;

// Purchases, sales and their returns keep references.
bool KeepsReferences(int voucherType)
{
    return voucherType == 2 || voucherType == 3 || voucherType == 9 || voucherType == 10;
}

} // namespace

// ---- bill-by-bill references --------------------------------------------------------------------

frmTransBillByBill& frmTransInvAdd::BillByBillDialog()
{
    return m_references.Dialog();
}

bool frmTransInvAdd::GetBillByBillDetail()
{
    return m_references.AllocateForParty(
        *Combo(col::Header::Party), *ComboList(col::Header::Party), KeepsReferences(m_formType), [this] {
            const double bill = DataManager().String1().ChangeInNormal(Label(col::Label::BillTotal)->text());
            return clsPartyReferences::Bill{modEntryFunction::TextBox_Get(*Text(col::Header::VchNo)).toString(),
                                            m_master.OperationMode() == 1 ? 0 : m_master.Code(),
                                            m_formType == 2 || m_formType == 3 ? bill : -bill,
                                            modEntryFunction::TextBox_Get(*Text(col::Header::Date)).toDate(), m_formType};
        });
}

void frmTransInvAdd::LoadReferences()
{
    if (!KeepsReferences(m_formType) || m_master.Code() == 0)
        return;
    m_references.Load(m_master.Code());
}

bool frmTransInvAdd::SaveReferences()
{
    return m_references.Save(m_master.Code(), m_formType, m_master.VchDate(), m_master.VchNumber(),
                             m_master.AccountCode());
}

bool frmTransInvAdd::DeleteReferences()
{
    return m_references.Delete(m_master.Code());
}

// ---- excise ---------------------------------------------------------------------------------------

bool frmTransInvAdd::ExciseEnabled()
{
    return clsInvoiceDialogs::ExciseEnabled();
}

bool frmTransInvAdd::GetExiseDetail()
{
    if (!ExciseEnabled() || !clsInvoiceDialogs::HasExciseDetail(m_formType))
        return true;
    clsInvoiceDialogs::ExciseDefaults defaults;
    try {
        defaults.invoiceDate = modEntryFunction::TextBox_Get(*Text(col::Header::Date)).toDate();
        defaults.itemTotal = DataManager().String1().ChangeInNormal(Label(col::Label::ItemTotal)->text());
    } catch (...) {
        // Without its defaults the dialog is not shown; the save goes on with what it holds.
        ReportHandlerError("GetExiseDetail");
        return true;
    }
    // Left with Esc or the close box, the save stops before anything is written; the typed
    // particulars stay in the dialog for the next save.
    return m_dialogs->AskExciseDetail(m_formType, defaults);
}

void frmTransInvAdd::ExciseToHeader()
{
    if (!ExciseEnabled())
        return;
    m_dialogs->DialogToExcise(m_master, m_formType);
}

// ---- quantity detail --------------------------------------------------------------------------

void frmTransInvAdd::InitQuantityDetail()
{
    m_quantities->Init();
}

double frmTransInvAdd::GetActualQuantityTotal() const
{
    return m_quantities->ActualTotal();
}

bool frmTransInvAdd::ShowQuantityDetail(int Row)
{
    namespace I = col::Item;
    return m_quantities->Ask(Row, {I::Qty, I::Price, I::Amount, I::DiscPercent}, m_master.OperationMode() == 1);
}

void frmTransInvAdd::QuantityToStore(int Row)
{
    m_quantities->ToStore(Row, m_detail);
}

bool frmTransInvAdd::QuantityFromStore(int Row)
{
    return m_quantities->FromStore(Row, m_detail);
}

void frmTransInvAdd::ClearReferencesAndQuantities()
{
    m_references.Clear();
    m_quantities->Clear();
}
