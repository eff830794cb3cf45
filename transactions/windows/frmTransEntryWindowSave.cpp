// The entry frame's save and delete: the kind's checks, then the header, its lines and its
// sundries in one chain and with the kind's side records in one transaction.
#include "frmTransEntryWindow.h"
#include "clsUserAction.h"

#include "clsCompany.h"
#include "clsConfigFeatureInventory.h"
#include "clsConfigFeatureInvoice.h"
#include "clsConfigFeatureVoucherEntry.h"
#include "clsConfigInvLabel.h"
#include "clsDataManager.h"
#include "clsError.h"
#include "clsInformation.h"
#include "frmUserPassword.h"
#include "modBusy.h"
#include "modCommon.h"
#include "modInvoiceCells.h"
#include "modVoucherPosting.h"
#include "clsTextEntry.h"
#include "modInvoiceColumns.h"
#include "modEntryFunction.h"
#include "SmartComboList.h"
#include "SmartTextBox.h"
#include "clsMaster.h"
#include "clsRecordColumn.h"
#include "IMainWindow.h"
#include "db/dbConnection.h"
#include "db/dbGroupTransaction.h"
#include "ui/VSFlexGrid.h"
#include "ui/modTypeAhead.h"

#include <QPushButton>
#include <QScopedValueRollback>
#include <QTimer>
#include <stdexcept>

namespace col = modInvoiceColumns;

void frmTransEntryWindow::JoinSaveChain()
{
    connect(Button(0), &QPushButton::clicked, this, [this] { SaveCommand(); });
    connect(Button(1), &QPushButton::clicked, this, [this] { DeleteCommand(); });
    connect(Button(2), &QPushButton::clicked, this, [this] { ApplyCommand(); });

    m_master.Events().ValidateControl = [this](bool& Cancel) { Cancel = !ValidateHeader(); };
    m_master.Events().ControlToClass = [this](bool&) { ControlsToHeader(); };
    m_master.Events().Saved = [this] { SaveLines(); };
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
        // The sundries' ledger rows are numbered after the party, sale or purchase (or each
        // line's), tax and cash rows.
        const clsCompany* company = OpenCompany();
        const bool perItem = company && company->ConfigInventory() && company->ConfigInventory()->SalePurchAccountOfItem();
        long serial = perItem ? m_detail.SerialNumber() + 2 : 2;
        if (m_detail.ItemTaxAmt() != 0)
            serial += 1;
        if (m_master.PayMode() == 1)
            serial += 2;
        SaveSundries(serial);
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

bool frmTransEntryWindow::KeepsStoredOpFields() const
{
    // Lines stored with their descriptions keep them while the setting is switched off.
    const bool described = m_invoiceSettings->ItemWiseDesc() && m_invoiceSettings->NoOfOpField() != 0;
    return !described && m_master.OperationMode() == 2 && m_detail.LoadedOpFields();
}

void frmTransEntryWindow::SaveLines()
{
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
    m_detail.setNoOfOpField(KeepsStoredOpFields() ? quint8(10) : quint8(m_invoiceSettings->NoOfOpField()));
    m_detail.setIsCancelled(m_master.IsCancelled());
    m_detail.Save();
}

void frmTransEntryWindow::SaveSundries(long masterSerialNumber)
{
    m_sundry.setCode(m_master.Code());
    m_sundry.setVchType(m_formType);
    m_sundry.setVchDate(m_master.VchDate());
    m_sundry.setVchNumber(m_master.VchNumber());
    m_sundry.setSeriesCode(m_master.SeriesCode());
    m_sundry.setMasterAccCode(m_master.AccountCode());
    m_sundry.setDetailRecCount(m_master.DetailRecCount());
    m_sundry.setBillTypeCode(m_master.BillTypeCode());
    m_sundry.setMasterSerialNumber(masterSerialNumber);
    m_sundry.setSerialNumber(0);
    m_sundry.Save();
}

bool frmTransEntryWindow::SaveCommand()
{
    // The keys the clerk types on while the save runs wait for the windows it brings.
    const modTypeAhead::HoldKeysWhileSaving holding;
    // Whatever the command changed is offered to be carried forward again once it is over.
    const clsUserAction userCommand;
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
    if (modifying && company->IsFrozen(m_master.VchDate())) {
        modVoucherPosting::RefuseFrozen(m_master.VchDate());
        return false;
    }
    CommitFocusedNumberEditor();
    if (!SaveAccepted())
        return false;
    if (modifying && !frmUserPassword::ConfirmModify(this)) {
        TellWrongPassword();
        return false;
    }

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
    DropOpenCellEditors();
    FinishSave();
    return true;
}

void frmTransEntryWindow::TellWrongPassword()
{
    if (m_tellWrongPassword)
        modGloble::ShowMessage(QStringLiteral("Password May Be InCorrect"), clsInformation::IconWarning,
                               clsInformation::StyleOk);
}

bool frmTransEntryWindow::DeleteCommand()
{
    // Whatever the command changed is offered to be carried forward again once it is over.
    const clsUserAction userCommand;
    const clsCompany* company = OpenCompany();
    if (!company || !Button(1)->isEnabled() || m_master.OperationMode() != 2 || m_saving)
        return false;
    if (company->IsFrozen(m_master.VchDate())) {
        modVoucherPosting::RefuseFrozen(m_master.VchDate());
        return false;
    }
    if (!frmUserPassword::ConfirmDelete(this)) {
        TellWrongPassword();
        return false;
    }
    if (modGloble::ShowMessage(QStringLiteral("Are You Want Delete\r\nThis Voucher ???"), clsInformation::IconQuestion,
                               clsInformation::StyleYesNo)
        != 0)
        return false;
    dbConnection* db = DataManager().CompanyConnection();
    if (!db)
        return false;
    // Another copy saving when the delete begins: nothing is removed, and Retry begins again.
    const bool deleted = clsError::RetryWhileLocked([&](bool& locked) {
        try {
            // The voucher and its side rows go together or not at all: the records' own groups
            // and statements are taken into this one, which keeps nothing of a part that failed.
            dbGroupTransaction group(*db, dbGroupTransaction::Nested::Joined);
            if (!m_master.Delete() || !DeleteSideRecords())
                return false;
            group.commit();
            return true;
        } catch (...) {
            if (clsError::LockConflictPending()) {
                locked = true;
                return false;
            }
            modGloble::ReportError(objectName(), QStringLiteral("DeleteCommand"));
            return false;
        }
    });
    if (!deleted)
        return false;
    modGloble::ShowMessage(m_kindTexts.deleted, clsInformation::IconInformation, clsInformation::StyleOk);
    modGloble::setSavedMasterMode(3);
    CloseWhenDone();
    return true;
}

// ---- shared by the kinds' checks and rows ---------------------------------------------------------

void frmTransEntryWindow::GridRowToSundry(bool& Cancel)
{
    namespace S = col::Sundry;
    using modInvoiceCells::Number;
    using modInvoiceCells::Whole;
    m_sundry.setIsCancelled(m_master.IsCancelled());
    const int r = int(m_sundry.SerialNumber()) + 1;
    VSFlexGrid& g = *vsfSundryDetail;
    if (r >= g.Rows())
        throw std::out_of_range("no sundry grid row left");
    m_sundry.setSerialNumber(r);
    auto cell = [&g, r](int c) { return g.TextMatrix(r, c); };
    m_sundry.setSundryName(cell(S::Name));
    m_sundry.setSundryCode(Whole(cell(S::Code)));
    m_sundry.setPercent(Number(cell(S::Percent)));
    m_sundry.setSundryAmount(Number(cell(S::Amount)));
    m_sundry.setSundryType(cell(S::Type));
    m_sundry.setSundryOn(cell(S::On));
    m_sundry.setPercentOn(cell(S::PercentOn));
    m_sundry.setPercentOnName(cell(S::PercentOnName));
    m_sundry.setPercentOnCode(Whole(cell(S::PercentOnCode)));
    m_sundry.setRoundOffIn(cell(S::RoundOffIn));
    m_sundry.setAccountCode(Whole(cell(S::AccountCode)));
    m_sundry.setOnTaxableItem(cell(S::OnTaxableItem).compare(QLatin1String("True"), Qt::CaseInsensitive) == 0);
    m_sundry.setSalesAccCode(Whole(cell(S::SalesAccCode)));
    m_sundry.setPurchAccCode(Whole(cell(S::PurchAccCode)));
    m_sundry.setPercentCalculate(Number(cell(S::PercentCalculate)));
    Cancel = r + 1 >= g.Rows() || g.TextMatrix(r + 1, S::Name).isEmpty();
}

void frmTransEntryWindow::ShowVoucherNumber(const QString& number)
{
    Text(col::Header::VchNo)->setText(number.toUpper());
}

// Only the voucher being modified may keep its own number: the record still knows the voucher
// saved before, whose number a new one must not take unasked.
bool frmTransEntryWindow::VoucherNumberAccepted()
{
    // A head text past its column (a number a long series prefix made) is refused at its field.
    for (int index : {col::Header::VchNo, col::Header::Narration}) {
        SmartTextBox* text = Text(index);
        if (!text)
            continue;
        if (const QString refusal = clsTextEntry::Refusal(*text); !refusal.isEmpty()) {
            modGloble::ShowMessage(refusal, clsInformation::IconStop, clsInformation::StyleOk);
            text->setFocus();
            return false;
        }
    }
    SmartTextBox& field = *Text(col::Header::VchNo);
    SmartComboList& series = *ComboList(col::Header::Series);
    const long seriesCode = series.Row() >= 0 ? modInvoiceCells::Whole(series.TextMatrix(series.Row(), 1)) : 0;
    // The record's rule: what the save itself would make of the number.
    if (m_master.NumberMayStand(m_formType, seriesCode, modEntryFunction::TextBox_Get(field).toString()))
        return true;
    field.setFocus();
    return false;
}

bool frmTransEntryWindow::ValidateUnits(VSFlexGrid& g)
{
    const EntryColumns& c = m_columns;
    for (int r = 1; r < g.Rows(); ++r) {
        if (g.TextMatrix(r, c.figures.itemName).isEmpty() && (c.group < 0 || g.TextMatrix(r, c.group).isEmpty()))
            break;
        const QString unit = g.TextMatrix(r, c.unit);
        const QString main = g.TextMatrix(r, c.itemUnitName);
        if (unit.toUpper() == main.toUpper() || m_detail.ValidUnitConversion(main, unit) > 0)
            continue;
        modGloble::ShowMessage(QStringLiteral("Unit Conversion Not Posible\r\nFrom : ") + main + QStringLiteral(" to ") + unit,
                               clsInformation::IconStop, clsInformation::StyleOk);
        g.Select(r, c.unit);
        g.ShowCell(r, c.unit);
        g.setFocus();
        return false;
    }
    return true;
}

QString frmTransEntryWindow::ProposedVoucherNumber(int voucherType, bool showSeries)
{
    SmartComboList& series = *ComboList(col::Header::Series);
    const int row = qMax(series.Row(), 0);
    // The series is chosen for a purchase too: its voucher is stored and found again under it.
    if (showSeries && series.Rows() > 0) {
        series.setRow(row);
        Combo(col::Header::Series)->setText(series.TextMatrix(row, 0).trimmed());
    }
    if (voucherType == 2)
        return QString();
    if (series.Rows() == 0)
        return QString::number(m_master.NextVoucherNumber(voucherType, 0));
    const long code = series.TextMatrix(row, 1).toLong();
    const QString prefix = MasterObject()
                               .GetCustomFieldValue(QStringLiteral("Master"), QStringLiteral("PrintName"),
                                                    clsMaster::Conditions{{QStringLiteral("Code"), qint64(code)}})
                               .toString();
    return prefix + QString::number(m_master.NextVoucherNumber(voucherType, code));
}

// The saved voucher moves the working date, and the last voucher date when it is later.
void frmTransEntryWindow::UpdateLastVoucherDate()
{
    clsCompany* company = OpenCompany();
    const QDate date = m_master.VchDate();
    if (!company || !date.isValid())
        return;
    company->setCurrentDate(date.toString(QStringLiteral("dd-MM-yyyy")));
    company->NoteVoucherDate(date);
    if (IMainWindow* main = IMainWindow::Current())
        main->ShowCompanyCaptions();
}

bool frmTransEntryWindow::ValidateLineCells(VSFlexGrid& g, bool& refused, bool onlyShown)
{
    const clsCompany* company = OpenCompany();
    const bool groupWithItem = company && company->ConfigInventory() && company->ConfigInventory()->GroupWithItem();
    auto labels = company ? company->ConfigInvLabel() : nullptr;
    const EntryColumns& c = m_columns;
    const int itemCol = c.figures.itemName;
    auto point = [&g](int row, int column, const QString& message) {
        ::HideBusy();
        modGloble::ShowMessage(message, clsInformation::IconStop, clsInformation::StyleOk);
        g.Select(row, column);
        g.ShowCell(row, column);
        g.setFocus();
    };
    auto noGroupAt = [&](int r) { return c.group < 0 || g.TextMatrix(r, c.group).isEmpty(); };
    auto missing = [&g, onlyShown](int r, int column) {
        return column >= 0 && !(onlyShown && g.ColHidden(column)) && g.TextMatrix(r, column).isEmpty();
    };
    int r = 1;
    for (; r < g.Rows(); ++r) {
        const bool noItem = g.TextMatrix(r, itemCol).isEmpty();
        const bool noGroup = noGroupAt(r);
        if (noItem && noGroup)
            break;
        if (noGroup && groupWithItem) {
            point(r, c.group, QStringLiteral("Please Specify Group Name"));
            return false;
        }
        if (noItem) {
            point(r, itemCol, QStringLiteral("Please Specify Item Name"));
            return false;
        }
        if (missing(r, c.figures.size)) {
            point(r, c.figures.size, (labels ? labels->Label7() : QString()) + QStringLiteral(" Must Be Enter"));
            refused = true;
            return true;
        }
        if (missing(r, c.shade)) {
            point(r, c.shade, (labels ? labels->Label6() : QString()) + QStringLiteral(" Must Be Enter"));
            refused = true;
            return true;
        }
    }
    const int empty = r;
    for (++r; r < g.Rows(); ++r) {
        if (!g.TextMatrix(r, itemCol).isEmpty() || !noGroupAt(r)) {
            point(empty, groupWithItem && c.group >= 0 ? c.group : itemCol, QStringLiteral("Please Specify Item Name"));
            return false;
        }
    }
    return true;
}

bool frmTransEntryWindow::ShownEmpty(int index) const
{
    const SmartTextBox* field = Combo(index);
    return field && !field->isHidden() && field->text().trimmed().isEmpty();
}

bool frmTransEntryWindow::SeriesAndDateAccepted()
{
    namespace H = col::Header;
    const clsCompany* company = OpenCompany();
    auto refuse = [](const QString& message, QWidget* focus, int icon) {
        modGloble::ShowMessage(message, icon, clsInformation::StyleOk);
        focus->setFocus();
        return false;
    };
    // An emptied date is no date: reading the field would fill it with the date remembered.
    const QVariant date = Text(H::Date)->Text().trimmed().isEmpty() ? QVariant()
                                                                     : modEntryFunction::TextBox_Get(*Text(H::Date));
    if (ShownEmpty(H::Series))
        return refuse(QStringLiteral("Series Name Must Be Enter"), Combo(H::Series), clsInformation::IconStop);
    if (date.typeId() != QMetaType::QDate || !date.toDate().isValid())
        return refuse(QStringLiteral("Voucher Date Must Be Enter"), Text(H::Date), clsInformation::IconStop);
    if (company && (date.toDate() < company->FinYearFrom() || date.toDate() > company->FinYearTo()))
        return refuse(QStringLiteral("Invoice Date Not Belongs To\r\nCurrent Finical Year"), Text(H::Date),
                      clsInformation::IconWarning);
    return true;
}

int frmTransEntryWindow::SundryRowsWithAmount() const
{
    int rows = 0;
    const VSFlexGrid& s = *vsfSundryDetail;
    for (int r = 1; r < s.Rows() && !s.TextMatrix(r, col::Sundry::Name).isEmpty(); ++r)
        if (modInvoiceCells::Number(s.TextMatrix(r, col::Sundry::Amount)) != 0)
            ++rows;
    return rows;
}

void frmTransEntryWindow::ClearHeaderExcise()
{
    m_master.setExciseApplicable(false);
    m_master.setExciseDocName(QString());
    m_master.setExciseValue(0);
    m_master.setExciseType(0);
    m_master.setExcisableAmount(0);
    m_master.setExciseRate(0);
    m_master.setExcisableAmount1(0);
    m_master.setExciseRate1(0);
}

void frmTransEntryWindow::ProposeDate()
{
    const clsCompany* company = OpenCompany();
    auto entry = company ? company->ConfigVoucherEntry() : nullptr;
    SmartTextBox& date = *Text(col::Header::Date);
    QDate last;
    if (entry && entry->DefaultDateVoucher() == 1)
        last = QDate::fromString(m_master.GetLastEntryDate(m_formType), QStringLiteral("dd/MM/yyyy"));
    if (last.isValid())
        modEntryFunction::TextBox_Let(date, last);
    else if (company)
        modEntryFunction::TextBox_Let(date, company->CurrentDate());
}

void frmTransEntryWindow::EndSave()
{
    if (!Combo(col::Header::Series)->isHidden())
        modEntryFunction::DataCombo_Let(*Combo(col::Header::Series), *ComboList(col::Header::Series),
                                        m_master.SeriesName());
    m_master.setSeriesCode(0);
    if (m_wasAdding)
        // The next voucher is a new one again.
        SetRecordsOperationMode(1);
    // Nothing is left unsaved: closing now needs no question, until the clerk types the next
    // voucher.
    m_confirmQuit = false;
    if (m_subForm || !m_wasAdding) {
        modGloble::setSavedMasterName(QStringLiteral(" "));
        CloseWhenDone();
    }
}

void frmTransEntryWindow::CloseWhenDone()
{
    m_confirmQuit = false;
    // A key typed on before the window goes is no voucher of this window's: it closes without
    // the question all the same.
    QTimer::singleShot(0, this, [this] {
        m_confirmQuit = false;
        close();
    });
}

bool frmTransEntryWindow::HeaderChecked(bool accepted)
{
    if (!accepted) {
        ::HideBusy();
        return false;
    }
    ::ShowBusy(QStringLiteral("Saving ..."));
    return true;
}
