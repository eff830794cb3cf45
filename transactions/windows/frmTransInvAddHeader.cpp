#include "frmTransInvAdd.h"
#include "modInvoiceCells.h"

// The header fields, the entry dialogs and the item's optional fields.

#include "modWindowRights.h"
#include "SmartComboList.h"
#include "SmartTextBox.h"
#include "clsPickListEntry.h"
#include "clsCompany.h"
#include "clsConfigFeatureInventory.h"
#include "clsConfigFeatureInvoice.h"
#include "clsConfigFeatureVoucherEntry.h"
#include "clsConstants.h"
#include "clsDataManager.h"
#include "clsInformation.h"
#include "clsInvoiceDialogs.h"
#include "clsMaster.h"
#include "clsMasterPickList.h"
#include "clsString.h"
#include "clsWindowOpener.h"
#include "frmTransInvDate.h"
#include "frmTransInvDetail.h"
#include "frmTransInvItemDt.h"
#include "frmTransParty.h"
#include "frmTransStdNarration.h"
#include "modBusy.h"
#include "modCommon.h"
#include "modEntryFunction.h"
#include "modInvoiceColumns.h"
#include "modPickListFill.h"
#include "modRecordEvents.h"
#include "modVoucherType.h"
#include "ui/VSFlexGrid.h"

#include <QApplication>
#include <QLabel>
#include <cmath>

namespace col = modInvoiceColumns;
namespace H = col::Header;

namespace {

using modInvoiceCells::NoneRow;
using modInvoiceCells::Whole;

constexpr int KeyEnter = 13;
constexpr int KeyA = 65;
constexpr int KeyC = 67;
constexpr int KeyL = 76;
constexpr int KeyF3 = 114;
constexpr int KeyF4 = 115;
constexpr int CtrlKey = 2;
constexpr int AltKey = 4;

const clsCompany* Company()
{
    return OpenCompany();
}

QString CustomerDetailRow()
{
    return QString(QChar(20)) + QStringLiteral(" Customer Detail");
}

QString WeekDayCaption(const QDate& date)
{
    return QLatin1Char('(') + DataManager().String1().GetWeekDay(date, QStringLiteral("H")) + QLatin1Char(')');
}

} // namespace

// ---- joining the fields and the side records ------------------------------------------------------

void frmTransInvAdd::JoinHeaderFields()
{
    m_dialogs = std::make_unique<clsInvoiceDialogs>(this);

    for (int index : {H::Date, H::VchNo, H::Narration, H::StockDate}) {
        SmartTextBox* field = Text(index);
        if (!field)
            continue;
        connect(field, &SmartTextBox::KeyDown, this,
                [this, index](int& keyCode, int shift) { txtSmartText_KeyDown(index, keyCode, shift); });
        connect(field, &SmartTextBox::KeyPress, this, [this, index](int& keyAscii) { txtSmartText_KeyPress(index, keyAscii); });
        connect(field, &SmartTextBox::LostFocus, this, [this, index] { txtSmartText_LostFocus(index); });
        connect(field, &SmartTextBox::Validate, this, [this, index](bool& Cancel) { txtSmartText_Validate(index, Cancel); });
    }
    for (auto it = txtSmartCombo.cbegin(); it != txtSmartCombo.cend(); ++it) {
        const int index = it.key();
        connect(it.value(), &SmartTextBox::KeyDown, this, [this, index](int& keyCode, int shift) {
            int state = shift;
            txtSmartCombo_KeyDown(index, keyCode, state);
        });
        connect(it.value(), &SmartTextBox::LostFocus, this, [this, index] { txtSmartCombo_LostFocus(index); });
    }
    JoinDialogRecords();
}

void frmTransInvAdd::JoinDialogRecords()
{
    // The party details and the other information live in the dialogs between loading and
    // saving the voucher.
    m_party.Events().ClassToControl = [this] {
        m_dialogs->PartyToDialog(m_party);
        if (SmartTextBox* customer = Combo(H::Customer))
            modEntryFunction::DataCombo_Let(*customer, *ComboList(H::Customer), CustomerDetailRow());
    };
    m_party.Events().ControlToClass = [this](bool&) { m_dialogs->DialogToParty(m_party); };
    m_vchInfo.Events().ClassToControl = [this] {
        m_dialogs->VchInfoToDialogs(m_vchInfo, m_invoiceSettings->ChallanDetail(), m_invoiceSettings->OrderDetail());
    };
    m_vchInfo.Events().ControlToClass = [this](bool&) {
        m_dialogs->DialogsToVchInfo(m_vchInfo);
    };

    // A stored voucher: its lines keep their serial numbers with them (the row data of their
    // grid line), the grid forgets those of the voucher shown before, and a return shows the
    // sale it was made against.
    auto header = m_master.Events().ClassToControl;
    m_master.Events().ClassToControl = [this, header] {
        if (header)
            header();
        Guarded("objTransInvoiceMaster_ClassToControl", [this] {
            for (int r = 1; r < vsfItemDetail->Rows(); ++r)
                vsfItemDetail->setRowData(r, QVariant());
            if (m_formType == 3 && m_master.InvoiceCode() != 0) {
                const QString number = MasterObject()
                                           .GetCustomFieldValue(QStringLiteral("Trans1"), QStringLiteral("VchNo"),
                                                                clsMaster::Conditions{{QStringLiteral("VchCode"),
                                                                                       qint64(m_master.InvoiceCode())}})
                                           .toString();
                m_dialogs->ReturnLoaded(number);
            }
        });
        // The excise particulars of the voucher live in its type's dialog until it is saved.
        Guarded("objTransInvoiceMaster_ClassToControl", [this] {
            if (ExciseEnabled())
                m_dialogs->ExciseToDialog(m_master, m_formType);
        });
    };
    auto line = m_detail.Events().ClassToControl;
    m_detail.Events().ClassToControl = [this, line] {
        if (line)
            line();
        const int r = m_detail.SerialNumber();
        if (r >= 1 && r < vsfItemDetail->Rows())
            vsfItemDetail->setRowData(r, m_detail.Narration());
    };
    auto collect = m_detail.Events().ControlToClass;
    m_detail.Events().ControlToClass = [this, collect](bool& Cancel) {
        if (collect)
            collect(Cancel);
        const int r = m_detail.SerialNumber();
        if (r >= 1 && r < vsfItemDetail->Rows())
            m_detail.setNarration(vsfItemDetail->RowData(r).toString());
    };
}

void frmTransInvAdd::ClearHeaderDialogs()
{
    if (m_dialogs)
        m_dialogs->ClearAll();
    for (int r = 1; r < vsfItemDetail->Rows(); ++r)
        vsfItemDetail->setRowData(r, QVariant());
}

// ---- small helpers ------------------------------------------------------------------------------------

// ---- the date, number, narration and second date fields -------------------------------------------------

void frmTransInvAdd::txtSmartText_KeyDown(int Index, int& KeyCode, int Shift)
{
    Guarded("txtSmartText_KeyDown", [&] { HeaderTextKey(Index, KeyCode, Shift); });
}

void frmTransInvAdd::txtSmartText_KeyPress(int Index, int& KeyAscii)
{
    HeaderTextKeyPress(Index, KeyAscii);
}

void frmTransInvAdd::txtSmartText_LostFocus(int Index)
{
    Guarded("txtSmartText_LostFocus", [&] {
        QWidget* now = QApplication::focusWidget();
        switch (Index) {
        case H::Date: {
            const QVariant typed = modEntryFunction::TextBox_Get(*Text(H::Date));
            if (typed.typeId() != QMetaType::QDate)
                return;
            if (m_master.OperationMode() == 1) {
                modEntryFunction::TextBox_Let(*Text(H::StockDate), typed);
                const QVariant second = modEntryFunction::TextBox_Get(*Text(H::StockDate));
                if (second.typeId() == QMetaType::QDate)
                    Label(col::Label::StockDateWeekDay)->setText(WeekDayCaption(second.toDate()));
            }
            DateFieldLeft();
            break;
        }
        case H::StockDate: {
            SmartTextBox* second = Text(H::StockDate);
            if (second->text().trimmed().isEmpty()) {
                Label(col::Label::StockDateWeekDay)->clear();
            } else {
                const QVariant typed = modEntryFunction::TextBox_Get(*second);
                if (typed.typeId() == QMetaType::QDate)
                    Label(col::Label::StockDateWeekDay)->setText(WeekDayCaption(typed.toDate()));
            }
            if (now == vsfItemDetail)
                BeginItemEntry();
            break;
        }
        case H::Narration:
            if (now == vsfItemDetail)
                BeginItemEntry();
            break;
        default:
            break;
        }
    });
}

void frmTransInvAdd::txtSmartText_Validate(int Index, bool& Cancel)
{
    Guarded("txtSmartText_Validate", [&] {
        if (Index == H::Date)
            Cancel = !DateFieldAccepted();
        else if (Index == H::VchNo)
            Cancel = !NumberFieldAccepted();
        else if (Index == H::StockDate && !Text(H::StockDate)->text().trimmed().isEmpty()
                 && !modEntryFunction::ValidateDate(*Text(H::StockDate)))
            Cancel = true;
    });
}

// ---- the pick fields --------------------------------------------------------------------------------------

void frmTransInvAdd::txtSmartCombo_KeyDown(int Index, int& KeyCode, int& Shift)
{
    SmartTextBox* field = Combo(Index);
    SmartComboList* list = ComboList(Index);
    if (!field || !list)
        return;
    auto takeBack = [&] {
        if (modGloble::SavedMasterName().isEmpty())
            clsPickListEntry::TakeBack(*field, *list);
        else
            RefreshFieldList(Index);
    };
    try {
        // The keys the window takes are not typed into the field.
        if (KeyCode == KeyF3 || (KeyCode == KeyC && Shift == AltKey)) {
            KeyCode = 0;
            ShowFieldMaster(Index, false);
            takeBack();
        } else if (Index == H::Party && KeyCode == KeyL && Shift == AltKey) {
            KeyCode = 0;
            if (!field->text().isEmpty() && m_formType != 5 && !IsStockAdjustment(m_formType))
                ShowPartyLedger();
        } else if (Index == H::Party && KeyCode == KeyA && Shift == AltKey) {
            KeyCode = 0;
            if (m_formType == 2 || m_formType == 4 || m_formType == 9 || m_formType == 11)
                LoadPendingApprovals();
        } else if (Index == H::Party && KeyCode == KeyL && Shift == CtrlKey) {
            KeyCode = 0;
            if (Whole(PickColumn(H::Party, 1)) != 0)
                ShowPartyAnalysis();
        } else if (KeyCode == KeyEnter && Shift == AltKey) {
            // Nothing chosen, or the None row: the key goes nowhere.
            const bool chosen = list->Row() >= 0 && Whole(PickColumn(Index, 1)) != 0;
            KeyCode = 0;
            Shift = 0;
            if (!chosen)
                return;
            ShowFieldMaster(Index, true);
            takeBack();
        }
    } catch (...) {
        modGloble::setSubMasterOpen(false);
        modGloble::ReportError(QStringLiteral("frmTransInvAdd"), QStringLiteral("txtSmartCombo_KeyDown"));
    }
}

void frmTransInvAdd::ShowFieldMaster(int Index, bool ForModify)
{
    QString window;
    QVariantMap properties;
    int rightsType = -1;
    const bool salesSide = m_formType == 3 || m_formType == 9 || m_formType == 11 || m_formType == 12;
    const clsConstants& constants = DataManager().Constants();
    switch (Index) {
    case H::Series:
        window = QStringLiteral("frmMasterSeriesAdd");
        properties.insert(QStringLiteral("VchType"), m_formType);
        break;
    case H::SaleType:
        window = QStringLiteral("frmMasterTransType");
        if (m_formType == 2 || m_formType == 10 || m_formType == 13)
            rightsType = 2;
        else if (m_formType == 3 || m_formType == 9 || m_formType == 12)
            rightsType = 1;
        if (rightsType > 0)
            properties.insert(QStringLiteral("FormType"), rightsType);
        break;
    case H::Party:
        if (m_formType == 5 || IsStockAdjustment(m_formType)) {
            window = QStringLiteral("frmMasterMaterialCenterAdd");
        } else {
            window = QStringLiteral("frmMasterAccountAdd");
            properties.insert(QStringLiteral("AccountGrpCode"), salesSide ? int(constants.ACCOUNT_GROUP_SUNDRY_DEBTORS())
                                                                          : int(constants.ACCOUNT_GROUP_SUNDRY_CREDITOR()));
        }
        break;
    case H::MatCentre:
        window = QStringLiteral("frmMasterMaterialCenterAdd");
        break;
    case H::AccountOf:
        window = QStringLiteral("frmMasterAccountAdd");
        properties.insert(QStringLiteral("AccountGrpCode"),
                          salesSide ? int(constants.ACCOUNT_GROUP_SALES()) : int(constants.ACCOUNT_GROUP_PURCHASE()));
        break;
    case H::SalesMan:
        window = QStringLiteral("frmMasterEmployeeAdd");
        properties.insert(QStringLiteral("EmployeeGroupCode"), int(constants.EMP_GROUP_CODE_SALES_MAN()));
        break;
    case H::Customer:
        window = QStringLiteral("frmMasterCustomer");
        break;
    default:
        return;
    }
    modGloble::setSavedMasterName(QString());
    if (!MayOpenFromField(window, rightsType))
        return;
    // The cell editors' handlers keep still while the master window is up.
    modGloble::setSubMasterOpen(true);
    if (ForModify) {
        SmartComboList* list = ComboList(Index);
        properties.insert(QStringLiteral("Code"), int(Whole(PickColumn(Index, 1))));
        properties.insert(QStringLiteral("Name1"), PickColumn(Index, list->Cols() > 2 ? 2 : 0));
        properties.insert(QStringLiteral("DisableDelete"), true);
    }
    properties.insert(QStringLiteral("SubForm"), true);
    clsWindowOpener::Open(window, properties, this);
    modGloble::setSubMasterOpen(false);
}

void frmTransInvAdd::RefreshFieldList(int Index)
{
    SmartTextBox* field = Combo(Index);
    SmartComboList* list = ComboList(Index);
    if (!field || !list)
        return;
    clsMasterPickList lists;
    using Groups = clsMasterPickList::Groups;
    switch (Index) {
    case H::Series:
        modPickListFill::Fill(*list, lists.Load(2, 21, Groups::All, {{QStringLiteral("ParentGrp"), m_formType}}));
        break;
    case H::AccountOf: {
        const bool sales = m_formType == 3 || m_formType == 9 || m_formType == 11;
        modPickListFill::Fill(*list, lists.Load(3, 2, sales ? Groups::FixAssIncomeSale : Groups::FixAssExpensePurchase));
        break;
    }
    case H::SaleType: case H::Party: case H::MatCentre: case H::SalesMan: case H::Customer:
        // The lists of the header as the window's opening reads them (the salesman list and
        // grid with their None row at the top).
        LoadHeaderLists();
        break;
    default:
        break;
    }
    if (field->List())
        field->List()->ShowList();
    modEntryFunction::DataCombo_Let(*field, *list, modGloble::SavedMasterName());
    modGloble::setSavedMasterName(QString());
}

// ---- the party's ledger, analysis and pending approvals -----------------------------------------------

void frmTransInvAdd::LoadPendingApprovals()
{
    if (Whole(vsfItemDetail->TextMatrix(1, col::Item::ItemCode)) != 0)
        return;
    const long party = Whole(PickColumn(H::Party, 1));
    if (party == 0)
        return;
    // The lines come from the party's approval vouchers: the user must be one who may enter them.
    const int approvalType = (m_formType == 9 || m_formType == 11) ? 11 : 4;
    if (!modWindowRights::MayEnterVoucher(approvalType))
        return;
    const QVariant date = modEntryFunction::TextBox_Get(*Text(H::Date));
    ::ShowBusy(QStringLiteral("Load Approval Detail ..."));
    m_detail.LoadPartyAppro(m_formType, party, date.toDate(), m_invoiceSettings->ChlWiseItmDtl());
    DoAmountCalculation();
    ::HideBusy();
}

// ---- leaving a pick field --------------------------------------------------------------------------------

void frmTransInvAdd::txtSmartCombo_LostFocus(int Index)
{
    Guarded("txtSmartCombo_LostFocus", [&] {
        SmartTextBox* field = Combo(Index);
        SmartComboList* list = ComboList(Index);
        if (!field || !list || list->Row() < 0)
            return;
        const clsCompany* company = Company();
        auto entry = company ? company->ConfigVoucherEntry() : nullptr;
        auto inventory = company ? company->ConfigInventory() : nullptr;
        QWidget* now = QApplication::focusWidget();
        auto showName = [&] {
            const QString name = PickColumn(Index, 2);
            if (!name.isEmpty())
                modEntryFunction::DataCombo_Let(*field, *list, name);
        };
        auto narrationStep = [&] {
            if (QApplication::focusWidget() == Text(H::Narration) && Text(H::Narration)->text().isEmpty() && entry
                && entry->ShowNarrList()) {
                int key = KeyF4;
                txtSmartText_KeyDown(H::Narration, key, 0);
            }
        };
        const long code = Whole(PickColumn(Index, 1));
        switch (Index) {
        case H::Series:
            if (code != m_master.SeriesCode() && m_formType != 2) {
                const QString prefix =
                    MasterObject()
                        .GetCustomFieldValue(QStringLiteral("Master"), QStringLiteral("PrintName"),
                                             clsMaster::Conditions{{QStringLiteral("Code"), qint64(code)}})
                        .toString();
                ShowVoucherNumber(prefix + QString::number(m_master.NextVoucherNumber(m_formType, code)));
            }
            if (entry && entry->SkipDate() && now == Text(H::Date))
                Text(H::Date)->MoveFocus(true);
            break;
        case H::Party: {
            showName();
            ShowCurrentBalance();
            const QString path = PickColumn(H::Party, 3);
            const bool cashOrBank = IsCashParty(path);
            for (QWidget* w : std::initializer_list<QWidget*>{Label(H::Customer), Combo(H::Customer)})
                if (w)
                    w->setEnabled(cashOrBank);
            for (QWidget* w : std::initializer_list<QWidget*>{Label(H::PayMode), Combo(H::PayMode)})
                if (w)
                    w->setEnabled(!cashOrBank);
            if (cashOrBank && now == Text(H::Narration) && Combo(H::Customer) && Combo(H::Customer)->isVisible())
                Combo(H::Customer)->setFocus();
            now = QApplication::focusWidget();
            const QString cashGroup = DataManager().Constants().GROUP_STRING_CASH_IN_HAND();
            const bool cash = !cashGroup.isEmpty() && path.contains(cashGroup);
            if ((now == Combo(H::MatCentre) || now == Text(H::Narration)) && cash && m_formType != 5) {
                if (!(inventory && inventory->PartyDetailInCash()))
                    return;
                m_dialogs->PartyDialog().exec();
                Combo(H::MatCentre)->setFocus();
            }
            narrationStep();
            break;
        }
        case H::MatCentre:
            showName();
            // The centre heads the header where it is shown: the date after it is passed over
            // as after the series.
            if (entry && entry->SkipDate() && now == Text(H::Date))
                Text(H::Date)->MoveFocus(true);
            break;
        case H::SaleType:
            if (ProposeForTaxType())
                DoAmountCalculation();
            break;
        case H::AccountOf:
            showName();
            if (inventory && inventory->ItemMasterTransAccount() && code != m_entry.ItemListAccountCode) {
                QString column;
                if (m_formType == 2 || m_formType == 4 || m_formType == 5 || m_formType == 10)
                    column = QStringLiteral("CM4");
                else if (m_formType == 3 || m_formType == 9 || m_formType == 11)
                    column = QStringLiteral("CM3");
                m_entry.ItemListAccountCode = int(code);
                if (!column.isEmpty()) {
                    m_itemListPending = false;
                    modInvoiceCells::ReadItemList(vsfSmartCombo1.value(col::Editor::Item), m_entry.ItemListRecordset,
                                                  [this, column, code = qint64(code)] {
                                                      PickListLayout layout;
                                                      return m_detail.LoadItemMaster4({{column, code}}, layout);
                                                  });
                }
            }
            if (QApplication::focusWidget() == vsfItemDetail)
                BeginItemEntry();
            break;
        case H::SalesMan:
        case H::PayMode:
            if (now == vsfItemDetail)
                BeginItemEntry();
            break;
        case H::Customer:
            if (PickColumn(H::Customer, 0) == CustomerDetailRow() && now == Text(H::Narration))
                m_dialogs->PartyDialog().exec();
            narrationStep();
            break;
        default:
            break;
        }
    });
}

// ---- on the way into the item grid ----------------------------------------------------------------------

void frmTransInvAdd::GetVoucherOtherDetail()
{
    VSFlexGrid& g = *vsfItemDetail;
    const int first = !g.ColHidden(col::Item::BarCode) ? col::Item::BarCode
                      : !g.ColHidden(col::Item::Group) ? col::Item::Group
                                                        : col::Item::ItemName;
    g.Select(1, first);
    g.ShowCell(1, first);

    const clsCompany* company = Company();
    auto inventory = company ? company->ConfigInventory() : nullptr;
    const clsConfigFeatureInvoice& invoice = *m_invoiceSettings;
    const QString path = PickColumn(H::Party, 3);

    if (m_formType != 5 && invoice.DeliveryAddress() && !IsCashParty(path)) {
        frmTransParty& delivery = m_dialogs->PartyDialog();
        delivery.setWindowTitle(QStringLiteral("Delivery Detail"));
        delivery.exec();
    }
    if ((invoice.ChallanDetail() || invoice.OrderDetail()) && (m_formType == 9 || m_formType == 2)) {
        m_dialogs->ChallanOrderDialog(invoice.ChallanDetail(), invoice.OrderDetail()).exec();
        g.setFocus();
    }
    if (m_formType == 3) {
        frmTransInvDate& against = m_dialogs->AgainstInvoiceDialog();
        against.exec();
        // The sale found there; an emptied number makes the return one against no sale, and a
        // stored return left as it was keeps its sale.
        const long found = m_dialogs->ReturnInvoiceCode();
        if (found != 0)
            m_againstInvoiceCode = found;
        else if (against.txtSmartText(frmTransInvDate::Number)->text().trimmed().isEmpty())
            m_againstInvoiceCode = 0;
        g.setFocus();
    }
    if (inventory && inventory->TransportDetail() && m_formType != 12 && m_formType != 13) {
        m_dialogs->ShowTransport(Whole(PickColumn(H::Party, 1)), m_master.OperationMode() == 1);
        g.setFocus();
    }
}

// ---- the item's optional fields -----------------------------------------------------------------------

void frmTransInvAdd::DisplayItemOpField()
{
    try {
        VSFlexGrid& g = *vsfItemDetail;
        const int r = g.Row();
        if (r < 1)
            return;
        QString item = g.TextMatrix(r, col::Item::ItemName);
        if (!g.ColHidden(col::Item::Size))
            item += QStringLiteral(" / ") + g.TextMatrix(r, col::Item::Size);
        if (!g.ColHidden(col::Item::Shade))
            item += QStringLiteral(" / ") + g.TextMatrix(r, col::Item::Shade);
        QStringList texts;
        for (int c = col::Item::OpField1; c <= col::Item::OpField10; ++c)
            texts << g.TextMatrix(r, c);
        const clsConfigFeatureInvoice& invoice = *m_invoiceSettings;
        QStringList captions;
        for (int n = 1; n <= frmTransInvItemDt::Fields; ++n)
            captions << invoice.OpField(n);
        m_dialogs->ItemDescriptionDialog(invoice.NoOfOpField(), captions);
        m_dialogs->EditItemDescription(item, texts);
        g.setFocus();
        const int row = g.Row();
        for (int i = 0; i < frmTransInvItemDt::Fields; ++i)
            g.setTextMatrix(row, col::Item::OpField1 + i, texts.value(i));
    } catch (...) {
        modGloble::ReportError(QStringLiteral("frmTransInvAdd"), QStringLiteral("DisplayItemOpField"));
    }
}
