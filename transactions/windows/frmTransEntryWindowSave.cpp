// The entry frame's save and delete: the kind's checks, then the header, its lines and its
// sundries in one chain and with the kind's side records in one transaction.
#include "frmTransEntryWindow.h"

#include "clsCompany.h"
#include "clsConfigFeatureInventory.h"
#include "clsConfigFeatureInvoice.h"
#include "clsDataManager.h"
#include "clsInformation.h"
#include "frmUserPassword.h"
#include "modBusy.h"
#include "modCommon.h"
#include "modInvoiceColumns.h"
#include "db/dbConnection.h"
#include "db/dbGroupTransaction.h"
#include "ui/VSFlexGrid.h"

#include <QPushButton>
#include <QScopedValueRollback>
#include <QTimer>

namespace col = modInvoiceColumns;

void frmTransEntryWindow::JoinSaveChain()
{
    connect(Button(0), &QPushButton::clicked, this, [this] { SaveCommand(); });
    connect(Button(1), &QPushButton::clicked, this, [this] { DeleteCommand(); });
    connect(Button(2), &QPushButton::clicked, this, [this] { ApplyCommand(); });

    m_master.Events().ValidateControl = [this](bool& Cancel) { Cancel = !ValidateHeader(); };
    m_master.Events().ControlToClass = [this](bool&) { ControlsToHeader(); };
    m_master.Events().Saved = [this] {
        m_detail.setCode(m_master.Code());
        m_detail.setVchType(m_formType);
        m_detail.setVchDate(m_master.VchDate());
        m_detail.setVchNumber(m_master.VchNumber());
        m_detail.setSeriesCode(m_master.SeriesCode());
        m_detail.setAccountCode(m_master.AccountCode());
        m_detail.setMatCntCode(m_master.MatCntCode());
        m_detail.setBillTypeCode(m_master.BillTypeCode());
        m_detail.setDetailRecCount(m_master.DetailRecCount());
        m_detail.setCustomerCode(m_master.CustomerCode());
        m_detail.setItemTaxAmt(m_master.ItemTaxAmt());
        m_detail.setDiscountOnMRP(m_master.DiscountOnMRP());
        m_detail.setNoOfOpField(quint8(m_invoiceSettings->NoOfOpField()));
        m_detail.setIsCancelled(m_master.IsCancelled());
        m_detail.Save();
    };
    m_detail.Events().ValidateControl = [](bool&) {};
    m_detail.Events().ControlToClass = [this](bool& Cancel) {
        try {
            GridRowToLine(Cancel);
        } catch (...) {
            // A row that cannot be collected stops the save: nothing of the voucher stays.
            Cancel = true;
            m_detail.setSerialNumber(-1);
            throw;
        }
    };
    m_detail.Events().Saved = [this] {
        m_sundry.setCode(m_master.Code());
        m_sundry.setVchType(m_formType);
        m_sundry.setVchDate(m_master.VchDate());
        m_sundry.setVchNumber(m_master.VchNumber());
        m_sundry.setSeriesCode(m_master.SeriesCode());
        m_sundry.setMasterAccCode(m_master.AccountCode());
        m_sundry.setDetailRecCount(m_master.DetailRecCount());
        m_sundry.setBillTypeCode(m_master.BillTypeCode());
        // The sundries' ledger rows are numbered after the party, sale or purchase (or each
        // line's), tax and cash rows.
        const clsCompany* company = OpenCompany();
        const bool perItem = company && company->ConfigInventory() && company->ConfigInventory()->SalePurchAccountOfItem();
        long serial = perItem ? m_detail.SerialNumber() + 2 : 2;
        if (m_detail.ItemTaxAmt() != 0)
            serial += 1;
        if (m_master.PayMode() == 1)
            serial += 2;
        m_sundry.setMasterSerialNumber(serial);
        m_sundry.setSerialNumber(0);
        m_sundry.Save();
    };
    m_sundry.Events().ValidateControl = [this](bool& Cancel) {
        const int next = int(m_sundry.SerialNumber()) + 1;
        Cancel = next >= vsfSundryDetail->Rows() || vsfSundryDetail->TextMatrix(next, col::Sundry::Name).isEmpty()
                 || vsfSundryDetail->isHidden();
    };
    m_sundry.Events().ControlToClass = [this](bool& Cancel) { GridRowToSundry(Cancel); };
    m_sundry.Events().Saved = [this] { m_chainSaved = true; };
    m_detail.Events().Deleted = [this] { m_chainDeleted = true; };
}

bool frmTransEntryWindow::SaveCommand()
{
    // The save's own event pump must not start a second save.
    if (m_saving)
        return false;
    QScopedValueRollback<bool> saving(m_saving, true);
    const clsCompany* company = OpenCompany();
    if (!company)
        return false;
    if (m_secondCopy)
        m_master.setOperationMode(1);
    const bool modifying = m_master.OperationMode() == 2;
    if (modifying && company->IsFrozen(m_master.VchDate()))
        return false;
    if (!SaveAccepted())
        return false;
    if (modifying && !frmUserPassword::ConfirmModify(this))
        return false;

    dbConnection* db = DataManager().CompanyConnection();
    if (!db)
        return false;
    ::ShowBusy(m_kindTexts.saving);
    m_chainSaved = false;
    m_wasAdding = m_master.OperationMode() != 2;
    bool stored = false;
    {
        // The voucher and its side records are stored together or not at all.
        dbGroupTransaction group(*db);
        stored = m_master.Save() && m_chainSaved && SaveSideRecords();
        if (stored)
            group.commit();
    }
    ::HideBusy();
    if (!stored) {
        // The records forget what they were told about a voucher that was not stored.
        SetRecordsOperationMode(m_wasAdding ? 1 : 2);
        return false;
    }
    FinishSave();
    return true;
}

bool frmTransEntryWindow::DeleteCommand()
{
    const clsCompany* company = OpenCompany();
    if (!company || !Button(1)->isEnabled() || m_master.OperationMode() != 2 || m_saving)
        return false;
    if (company->IsFrozen(m_master.VchDate()))
        return false;
    if (!frmUserPassword::ConfirmDelete(this))
        return false;
    if (modGloble::ShowMessage(QStringLiteral("Are You Want Delete\r\nThis Voucher ???"), clsInformation::IconQuestion,
                               clsInformation::StyleYesNo)
        != 0)
        return false;
    dbConnection* db = DataManager().CompanyConnection();
    if (!db)
        return false;
    {
        // The voucher and its side rows go together or not at all.
        dbGroupTransaction group(*db);
        if (!m_master.Delete() || !DeleteSideRecords())
            return false;
        group.commit();
    }
    modGloble::ShowMessage(m_kindTexts.deleted, clsInformation::IconWarning, clsInformation::StyleOk);
    m_confirmQuit = false;
    modGloble::setSavedMasterMode(3);
    QTimer::singleShot(0, this, [this] { close(); });
    return true;
}
