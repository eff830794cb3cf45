// The carrier invoice window's header fields typed from the keyboard: the series, party,
// material centre, account and customer picked from their lists (a new master made from the
// field with F3 or Alt+C), the party's ledger and analysis, what a choice brings with it, the
// date, number and narrations, and the way from the header into the item grid.
#include "frmTransCarrier.h"
#include "modInvoiceCells.h"

#include "SmartComboList.h"
#include "SmartTextBox.h"
#include "clsCompany.h"
#include "clsConfigFeatureInventory.h"
#include "clsConstants.h"
#include "clsDataManager.h"
#include "clsInvoiceDialogs.h"
#include "clsMasterPickList.h"
#include "IPickList.h"
#include "modEntryFunction.h"
#include "modInvoiceColumns.h"
#include "modPickListField.h"
#include "modPickListFill.h"
#include "ui/VSFlexGrid.h"

#include <QApplication>
#include <QLabel>

namespace {

namespace carField = modInvoiceColumns::Header;

// The long narration under the header (a text field without a caption) and the hidden label
// that holds the chosen party's code.
constexpr int CarFieldLongNarration = 0;
constexpr int CarFieldPartyCodeLabel = 13;
constexpr int CarFieldKeyF4 = 115;

} // namespace

void frmTransCarrier::JoinHeaderFields()
{
    JoinHeaderFieldHandlers({carField::Date, carField::VchNo, carField::Narration, CarFieldLongNarration},
                            {[this](int i, int& k, int s) { txtSmartText_KeyDown(i, k, s); },
                             [this](int i) { txtSmartText_LostFocus(i); },
                             [this](int i, bool& Cancel) { txtSmartText_Validate(i, Cancel); },
                             [this](int i, int& k, int s) { txtSmartCombo_KeyDown(i, k, s); },
                             [this](int i) { txtSmartCombo_LostFocus(i); }});
    // The account field with nothing to offer (FillHeaderList) is left empty: nobody could ever
    // choose in it, so the pick fields' rule must not hold the focus there.
    SmartTextBox* accountOf = Combo(carField::AccountOf);
    connect(accountOf, &SmartTextBox::Validate, this, [accountOf](bool& Cancel) {
        if (!accountOf->PickRequired())
            Cancel = false;
    });
}

void frmTransCarrier::FillHeaderList(int Index)
{
    SmartComboList* list = ComboList(Index);
    if (!list)
        return;
    using Groups = clsMasterPickList::Groups;
    using modInvoiceCells::FillList;
    switch (Index) {
    case carField::Series:
        FillList(list, [type = m_formType] { return clsMasterPickList().Load(2, 21, Groups::All, {{QStringLiteral("ParentGrp"), type}}); });
        break;
    case carField::Party:
        FillList(list, [] { return clsMasterPickList().Load(4, 2, Groups::SundryCashBank); });
        break;
    case carField::MatCentre:
        FillList(list, [] { return clsMasterPickList().Load(4, 11); });
        break;
    case carField::AccountOf:
        // The accounts a carrier invoice may be made out on are the sales side's.
        FillList(list, [] { return clsMasterPickList().Load(3, 2, Groups::FixAssIncomeSale); });
        Combo(Index)->setPickRequired(list->Rows() > 0);
        break;
    case carField::Customer: {
        QList<QStringList> rows;
        PickListLayout layout;
        m_master.LoadCustomerList(rows, layout);
        FillList(list, rows, layout);
        break;
    }
    default:
        break;
    }
}

// ---- the pick fields ----------------------------------------------------------------------------------

void frmTransCarrier::txtSmartCombo_KeyDown(int Index, int& KeyCode, int Shift)
{
    SmartTextBox* field = Combo(Index);
    if (!field)
        return;
    if (modPickListField::IsCreateMasterKey(KeyCode, Shift)) {
        KeyCode = 0;
        QString window;
        QVariantMap properties;
        switch (Index) {
        case carField::Series:
            window = QStringLiteral("frmMasterSeriesAdd");
            properties.insert(QStringLiteral("VchType"), m_formType);
            break;
        case carField::Party:
            window = QStringLiteral("frmMasterAccountAdd");
            properties.insert(QStringLiteral("AccountGrpCode"), int(DataManager().Constants().ACCOUNT_GROUP_SUNDRY_CREDITOR()));
            break;
        case carField::MatCentre:
            window = QStringLiteral("frmMasterMaterialCenterAdd");
            break;
        case carField::Customer:
            window = QStringLiteral("frmMasterCustomer");
            break;
        default:
            // The account field makes no master of its own.
            return;
        }
        modPickListField::CreateMaster(this, *field, window, properties, [this, Index, field] {
            FillHeaderList(Index);
            if (field->List())
                field->List()->ShowList();
        }, QStringLiteral("txtSmartCombo_KeyDown"));
        return;
    }
    PartyBookKey(Index, KeyCode, Shift);
}

void frmTransCarrier::txtSmartCombo_LostFocus(int Index)
{
    Guarded("txtSmartCombo_LostFocus", [&] {
        SmartTextBox* field = Combo(Index);
        SmartComboList* list = ComboList(Index);
        if (!field || !list || list->Row() < 0)
            return;
        // A master picked by its alias shows its name.
        auto showName = [&] {
            const QString name = PickColumn(Index, 2);
            if (!name.isEmpty())
                modEntryFunction::DataCombo_Let(*field, *list, name);
        };
        switch (Index) {
        case carField::Series:
            SeriesFieldLeft();
            break;
        case carField::Party: {
            showName();
            Label(CarFieldPartyCodeLabel)->setText(PickColumn(carField::Party, 1));
            ShowCurrentBalance();
            // A cash or bank sale names its customer.
            const bool cashOrBank = IsCashOrBankPath(PickColumn(carField::Party, 3));
            Label(carField::Customer)->setEnabled(cashOrBank);
            Combo(carField::Customer)->setEnabled(cashOrBank);
            if (cashOrBank && QApplication::focusWidget() == Text(carField::Narration) && !Combo(carField::Customer)->isHidden())
                Combo(carField::Customer)->setFocus();
            // A cash-in-hand party's details are asked on the way forward, where the settings
            // keep them.
            QWidget* now = QApplication::focusWidget();
            if (CashInHandParty() && (now == Combo(carField::MatCentre) || now == Text(carField::Narration))) {
                const clsCompany* company = OpenCompany();
                if (!(company && company->ConfigInventory() && company->ConfigInventory()->PartyDetailInCash()))
                    return;
                m_dialogs->PartyDialog().exec();
                if (Combo(carField::MatCentre)->isHidden())
                    return;
                Combo(carField::MatCentre)->setFocus();
            }
            NarrationListOnTheWay();
            break;
        }
        case carField::MatCentre:
            showName();
            break;
        case carField::SaleType:
            if (ProposeForTaxType())
                DoAmountCalculation();
            break;
        case carField::Customer:
            NarrationListOnTheWay();
            break;
        default:
            break;
        }
    });
}

// ---- the text fields ----------------------------------------------------------------------------------

void frmTransCarrier::txtSmartText_KeyDown(int Index, int& KeyCode, int Shift)
{
    Guarded("txtSmartText_KeyDown", [&] {
        if (Index != CarFieldLongNarration) {
            HeaderTextKey(Index, KeyCode, Shift);
            return;
        }
        // The long narration takes a standard narration, picked or made, as the narration does.
        SmartTextBox* box = Text(CarFieldLongNarration);
        if (modPickListField::IsCreateMasterKey(KeyCode, Shift)) {
            KeyCode = 0;
            NewNarration(box);
        } else if (KeyCode == CarFieldKeyF4 && Shift == 0) {
            KeyCode = 0;
            PickNarration(box);
        }
    });
}

void frmTransCarrier::txtSmartText_LostFocus(int Index)
{
    Guarded("txtSmartText_LostFocus", [&] {
        if (Index == carField::Date) {
            const QVariant typed = modEntryFunction::TextBox_Get(*Text(carField::Date));
            if (typed.typeId() != QMetaType::QDate)
                return;
            // A new voucher's stock is counted on its date.
            if (m_master.OperationMode() == 1) {
                modEntryFunction::TextBox_Let(*Text(carField::StockDate), typed);
                ShowWeekDay(carField::StockDate, modInvoiceColumns::Label::StockDateWeekDay);
            }
            DateFieldLeft();
        } else if (Index == CarFieldLongNarration && QApplication::focusWidget() == vsfItemDetail) {
            BeginItemEntry();
        }
    });
}

void frmTransCarrier::txtSmartText_Validate(int Index, bool& Cancel)
{
    Guarded("txtSmartText_Validate", [&] {
        if (Index == carField::Date)
            Cancel = !DateFieldAccepted();
        else if (Index == carField::VchNo)
            Cancel = !NumberFieldAccepted();
    });
}

void frmTransCarrier::BeginItemEntry()
{
    VSFlexGrid& g = *vsfItemDetail;
    const int first = FirstEntryColumn(g);
    g.Select(1, first);
    const clsCompany* company = OpenCompany();
    if (company && company->ConfigInventory() && company->ConfigInventory()->TransportDetail()) {
        m_dialogs->ShowTransport(modInvoiceCells::Whole(PickColumn(carField::Party, 1)), m_master.OperationMode() == 1);
        g.setFocus();
    }
    g.ShowCell(1, first);
}
